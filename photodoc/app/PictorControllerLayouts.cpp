// The user layouts file: storing a designed page, deleting and renaming
// layouts, and the factory reset that re-applies the delivered layouts.

#include "photodoc/app/PictorController.h"

#include "common/system/Prompt.h"
#include "common/xml/XmlArchive.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/PictorFolders.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElementGroup.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementLine.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/view/PageWrapper.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>

#include <pugixml.hpp>

using namespace photodoc;

namespace {

// The owner of the repaint switch during the factory reset.
constexpr int kResetLock = 1415;

QString guidText(const QUuid &guid)
{
    return guid.toString(QUuid::WithBraces).toUpper();
}

bool sameGuid(pugi::xml_node node, const QString &guid)
{
    return QString::fromUtf8(node.attribute("LayoutType").value()).compare(guid, Qt::CaseInsensitive) == 0;
}

QList<pugi::xml_node> elementChildren(pugi::xml_node node)
{
    QList<pugi::xml_node> result;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            result << child;
    return result;
}

void applyGeometry(stXMLarchive::MXmlArchive &xa, TGraphicalElement &element)
{
    element.setLeft(docxml::readFraction(xa, "Left"));
    element.setTop(docxml::readFraction(xa, "Top"));
    element.setWidth(docxml::readFraction(xa, "Width"));
    element.setHeight(docxml::readFraction(xa, "Height"));
}

void saveUserLayouts(const pugi::xml_document &doc)
{
    doc.save_file(
        QFile::encodeName(GetUserLayoutsFile()).constData(), "  ", pugi::format_default, pugi::encoding_utf8);
}

} // namespace

QString MPictorController::chosenLayoutGuid() const
{
    const int index = form.cbLayouts->currentIndex();
    return index >= 0 && index < m_layouts.layouts.size() ? guidText(m_layouts.layouts[index].Guid)
                                                          : QString();
}

void MPictorController::repaintPages()
{
    if (m_wrapper && m_wrapper->thePage)
        m_wrapper->thePage->update();
}

// ---- storing a designed page ----------------------------------------------------------

void MPictorController::SaveLayoutToUserLayouts(TPageElementGroup &group, QList<TFontType *> &fontTypes)
{
    bool ok = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(GetUserLayoutsFile(), ok);
    if (!m_wrapper || !ok || !xa.readElemOpen(u"kvoLayouts"))
        return;
    const pugi::xml_node root = xa.GetCurrNode();
    if (pugi::xml_node used = root.child("usedFontTypes")) {
        // The look-alike is searched among the font types given, before the
        // stored one joins them: else it would always find itself.
        const QList<TFontType *> given = fontTypes;
        const QList<pugi::xml_node> nodes = elementChildren(used);
        for (auto it = nodes.rbegin(); it != nodes.rend(); ++it) {
            xa.SetCurrNode(*it);
            TFontType *stored = m_wrapper->keepFontType(std::make_unique<TFontType>(xa));
            used.remove_child(*it);
            const QUuid same = PageWrapper::getSameLookingFontGuidFromList(*stored, given);
            if (!same.isNull()) {
                for (int i = 0; i < group.count(); ++i)
                    if (auto *text = dynamic_cast<TPageElementText *>(group.element(i)))
                        if (text->FontType() == same)
                            text->setFontType(stored->lGuid);
            }
            fontTypes.append(stored);
        }
        m_wrapper->FontTypes.clear();
        for (int i = 0; i < fontTypes.size(); ++i) {
            xa.SetCurrNode(used, pugi::xml_node());
            fontTypes[i]->toXML(xa, i);
            m_wrapper->FontTypes.append(fontTypes[i]);
        }
    }
    if (pugi::xml_node pages = root.child("Pages")) {
        xa.SetCurrNode(pages, pugi::xml_node());
        xa.writeElemOpen(u"Page");
        xa.WriteAttrib(u"LayoutType", guidText(group.layoutType));
        xa.WriteAttrib(u"LayoutName", group.layoutName);
        xa.WriteAttrib(u"PageType", QStringLiteral("ptPage"));
        xa.WriteAttrib(u"LargePics", QStringLiteral("-1"));
        xa.WriteAttrib(u"Guid", guidText(QUuid::createUuid()));
        for (const char *name : {"Left", "Top", "Width", "Height"})
            xa.WriteAttrib(QLatin1StringView(name), QStringLiteral("0"));
        xa.WriteAttrib(u"isPlaceHolder", QStringLiteral("-1"));
        xa.WriteAttrib(u"PageSize", QStringLiteral("PS_A4"));
        xa.WriteAttrib(u"PageFormat", QStringLiteral("PF_Portrait"));
        for (int i = 1; i < group.count(); ++i) {
            const TGraphicalElement &element = *group.element(i);
            xa.writeElemOpen(u"Element");
            xa.WriteAttrib(u"Guid", guidText(element.Guid()));
            docxml::writeFraction(xa, "Left", element.Left());
            docxml::writeFraction(xa, "Top", element.Top());
            docxml::writeFraction(xa, "Width", element.Width());
            docxml::writeFraction(xa, "Height", element.Height());
            docxml::writeBoolean(xa, "isPlaceHolder", element.IsPlaceHolder());
            if (auto *text = dynamic_cast<const TPageElementText *>(&element)) {
                xa.WriteAttrib(u"ElemType", QStringLiteral("ET_Text"));
                xa.WriteAttrib(u"Text", QStringLiteral("Text"));
                xa.WriteAttrib(u"FontType", guidText(text->FontType()));
                docxml::writeBoolean(xa, "isPicEnum", text->isPicEnumeration());
                docxml::writeBoolean(xa, "isPageEnum", text->isPageEnumeration());
                xa.WriteAttrib(u"IBelongToThisImage", guidText(text->IBelongToThisImage()));
            } else {
                xa.WriteAttrib(u"ElemType", QStringLiteral("ET_Image"));
                xa.WriteAttrib(u"LargePics", QStringLiteral("-1"));
                xa.WriteAttrib(u"imageFilename", QString());
                if (auto *image = dynamic_cast<const TPageElementImage *>(&element)) {
                    switch (image->ImageFormat()) {
                    case PageFormat::PF_Landscape:
                        xa.WriteAttrib(u"Format", QStringLiteral("PF_Landscape"));
                        break;
                    case PageFormat::PF_Portrait:
                        xa.WriteAttrib(u"Format", QStringLiteral("PF_Portrait"));
                        break;
                    case PageFormat::PF_Square:
                        xa.WriteAttrib(u"Format", QStringLiteral("PF_Square"));
                        break;
                    }
                }
            }
            xa.writeElemClose();
        }
        xa.writeElemClose();
    }
    xa.saveFile(GetUserLayoutsFile());
}

// ---- deleting and renaming ------------------------------------------------------------

void MPictorController::DeleteSelectedLayout()
{
    if (form.cbLayouts->count() < 2) {
        prompt().message(QObject::tr("Es muss mindestens ein Layout vorhanden sein!"), form.windowTitle(),
            MPromptIcon::Information, QMessageBox::Ok, QMessageBox::Ok, &form);
        return;
    }
    if (prompt().message(QObject::tr("Achtung: Soll dieses Layout wirklich gelöscht werden?")
                + QStringLiteral("\n\n")
                + QObject::tr(
                    "Es steht für neue Projekte nicht mehr zur Verfügung, das geladene Projekt bleibt "
                    "unverändert."),
            form.windowTitle(), MPromptIcon::Warning, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
            &form)
        != QMessageBox::Yes)
        return;
    const QString guid = chosenLayoutGuid();
    pugi::xml_document doc;
    if (guid.isEmpty() || !doc.load_file(QFile::encodeName(GetUserLayoutsFile()).constData()))
        return;
    const QList<pugi::xml_node> pages = elementChildren(doc.child("kvoLayouts").child("Pages"));
    for (auto it = pages.rbegin(); it != pages.rend(); ++it) {
        if (sameGuid(*it, guid)) {
            it->parent().remove_child(*it);
            break;
        }
    }
    saveUserLayouts(doc);
    RefillLayoutChoice();
}

void MPictorController::RenameCurrentLayout()
{
    RefillLayoutChoice();
    const QString guid = chosenLayoutGuid();
    pugi::xml_document doc;
    if (guid.isEmpty() || !doc.load_file(QFile::encodeName(GetUserLayoutsFile()).constData()))
        return;
    for (pugi::xml_node page : elementChildren(doc.child("kvoLayouts").child("Pages"))) {
        if (!sameGuid(page, guid))
            continue;
        QString name = QString::fromUtf8(page.attribute("LayoutName").value());
        if (prompt().inputText(QObject::tr("Layout-Name ändern"), QObject::tr("Neuer Name:"), name, &form)) {
            pugi::xml_attribute attribute = page.attribute("LayoutName");
            if (!attribute)
                attribute = page.append_attribute("LayoutName");
            attribute.set_value(name.toUtf8().constData());
        }
        saveUserLayouts(doc);
        RefillLayoutChoice();
        return;
    }
}

// ---- factory reset --------------------------------------------------------------------

void MPictorController::Werkseinstellungen()
{
    if (prompt().message(
            QObject::tr("Layouts und Texte werden auf den Auslieferungszustand zurückgesetzt. Alle "
                        "bisherigen Änderungen gehen verloren. Möchten Sie fortfahren?"),
            form.windowTitle(), MPromptIcon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No,
            &form)
        != QMessageBox::Yes)
        return;
    for (const QString &file : {GetLayoutsFile(false), GetUserLayoutsFile(),
             GetPictorUserDataFolder(true) + QStringLiteral("UserTexts.xml")})
        QFile::remove(file);
    LoadUserTexts();
    PrepareLayoutFiles();
    RepaintSuspension suspended(m_wrapper.get(), kResetLock);
    ReapplyUserPageLayouts();
    ReapplyUserHeader();
    ReapplyUserFooter();
}

void MPictorController::ReapplyUserPageLayouts()
{
    if (!m_doc || !QFileInfo::exists(GetUserLayoutsFile()))
        return;
    bool ok = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(GetUserLayoutsFile(), ok);
    if (!ok || !xa.readElemOpen(u"kvoLayouts"))
        return;
    for (pugi::xml_node node : elementChildren(xa.GetCurrNode().child("Pages"))) {
        const QString guid = QString::fromUtf8(node.attribute("LayoutType").value());
        for (int p = 0; p < m_doc->PageCount(); ++p) {
            TPageElementGroup *page = m_doc->getPage(p);
            if (guidText(page->layoutType).compare(guid, Qt::CaseInsensitive) == 0)
                ApplyPageLayout(*page, xa, node);
        }
    }
    repaintPages();
}

void MPictorController::ApplyPageLayout(
    TPageElementGroup &page, stXMLarchive::MXmlArchive &xa, pugi::xml_node node)
{
    const QList<pugi::xml_node> nodes = elementChildren(node);
    const int b = int(nodes.size());
    const int n = page.count();
    for (int k = 0; k < b; ++k) {
        const int index = n - b + k;
        if (index < 0)
            continue;
        TGraphicalElement *element = page.element(index);
        xa.SetCurrNode(nodes[k]);
        const QString kind = docxml::readText(xa, "ElemType");
        if (auto *text = dynamic_cast<TPageElementText *>(element);
            text && kind == QLatin1String("ET_Text")) {
            applyGeometry(xa, *text);
            text->setFontType(docxml::readGuid(xa, "FontType"));
            text->refresh();
        } else if (dynamic_cast<TPageElementImage *>(element) && kind == QLatin1String("ET_Image")) {
            applyGeometry(xa, *element);
            element->refresh();
        }
    }
}

void MPictorController::ReapplyUserHeader()
{
    ReapplyHeaderFooter(true);
}

void MPictorController::ReapplyUserFooter()
{
    ReapplyHeaderFooter(false);
}

void MPictorController::ReapplyHeaderFooter(bool header)
{
    if (!m_doc || !QFileInfo::exists(GetUserLayoutsFile()))
        return;
    TPageElementGroup *group = header ? m_doc->getHeader() : m_doc->getFooter();
    bool ok = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(GetUserLayoutsFile(), ok);
    if (!group || !ok || !xa.readElemOpen(u"kvoLayouts"))
        return;
    const QList<pugi::xml_node> groups
        = elementChildren(xa.GetCurrNode().child(header ? "Header" : "Footer"));
    if (groups.isEmpty())
        return;
    ApplyHeaderFooterLayout(*group, xa, groups.first());
    repaintPages();
}

void MPictorController::ApplyHeaderFooterLayout(
    TPageElementGroup &group, stXMLarchive::MXmlArchive &xa, pugi::xml_node node)
{
    const QList<pugi::xml_node> nodes = elementChildren(node);
    int skip = 0;
    for (int i = 1; i < group.count(); ++i) {
        const int at = i - 1 + skip;
        if (at >= nodes.size())
            break;
        xa.SetCurrNode(nodes[at]);
        TGraphicalElement *element = group.element(i);
        if (dynamic_cast<TPageElementText *>(element)) {
            // The element after the skipped ones takes the text's values.
            if (i + skip >= group.count())
                break;
            auto *target = group.element(i + skip);
            applyGeometry(xa, *target);
            if (auto *text = dynamic_cast<TPageElementText *>(target))
                text->setFontType(docxml::readGuid(xa, "FontType"));
            target->refresh();
        } else if (dynamic_cast<TPageElementImage *>(element)) {
            applyGeometry(xa, *element);
            // Twice the stored height, as the stored bands have always read.
            element->setHeight(2 * docxml::readFraction(xa, "Height"));
            element->refresh();
            ++skip;
        } else if (auto *line = dynamic_cast<TPageElementLine *>(element)) {
            applyGeometry(xa, *line);
            line->setThickness(docxml::readInteger(xa, "Thickness"));
            line->setColor(docxml::readColour(xa, QStringLiteral("Color")));
            line->refresh();
        }
    }
}
