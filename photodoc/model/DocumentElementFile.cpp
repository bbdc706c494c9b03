// The report document's file: the root attributes, the used font types and
// layouts, header, footer and pages. Each section is read on its own: an
// error stops that section with its message, the others still load.

#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/app/PictorFolders.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/view/FrontendClass.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <pugixml.hpp>

namespace photodoc {

namespace {

using stXMLarchive::MXmlArchive;

QString tr(const char *text)
{
    return QCoreApplication::translate("TDocumentElement", text);
}

const QString kSeparator = QStringLiteral("  ---  ");

// The first child element of the root with that name.
pugi::xml_node sectionNode(const MXmlArchive &xml, const char *name)
{
    const pugi::xml_node root = xml.GetCurrNode();
    for (pugi::xml_node child = root.first_child(); child; child = child.next_sibling()) {
        if (child.type() == pugi::node_element && qstrcmp(child.name(), name) == 0)
            return child;
    }
    return {};
}

// Runs read on every child element of the section, with the archive on the
// child, and puts the archive back on the root afterwards (also on errors).
template <typename F>
void forEachItem(MXmlArchive &xml, pugi::xml_node section, F &&read)
{
    const pugi::xml_node root = xml.GetCurrNode();
    struct Back
    {
        MXmlArchive &xml;
        pugi::xml_node root;
        ~Back() { xml.SetCurrNode(root); }
    } back {xml, root};
    for (pugi::xml_node child = section.first_child(); child; child = child.next_sibling()) {
        if (child.type() != pugi::node_element)
            continue;
        xml.SetCurrNode(child);
        read();
        xml.SetCurrNode(section);
    }
}

} // namespace

void TDocumentElement::readError(const QString &message)
{
    m_readErrors.append(message);
    if (!m_quietReading)
        prompt().error(message);
}

void TDocumentElement::section(
    const QString &message, void (TDocumentElement::*read)(MXmlArchive &), MXmlArchive &xml)
{
    const pugi::xml_node root = xml.GetCurrNode();
    try {
        (this->*read)(xml);
    } catch (const std::exception &error) {
        xml.SetCurrNode(root);
        readError(message + kSeparator + QString::fromUtf8(error.what()));
    }
}

void TDocumentElement::fromXML(MXmlArchive &xml)
{
    if (!pWrapper) {
        m_ownWrapper = std::make_unique<PageWrapper>(GetFrontendClass()->Paintbox());
        pWrapper = m_ownWrapper.get();
        pWrapper->PlaceHolderColor = lPlaceholderColor;
        pWrapper->HighlightingColor = lHighlightingColor;
    }
    m_readErrors.clear();
    section(tr("Document Daten konnten nicht geladen werden."), &TDocumentElement::fromXMLDocumentData, xml);
    section(tr("Schriftarten konnten nicht geladen werden."), &TDocumentElement::fromXMLFontTypes, xml);
    section(tr("Formularkopf konnte nicht geladen werden."), &TDocumentElement::fromXMLHeader, xml);
    section(tr("Formularfuss konnte nicht geladen werden."), &TDocumentElement::fromXMLFooter, xml);
    section(tr("Seiten konnten nicht geladen werden."), &TDocumentElement::fromXMLPages, xml);
    try {
        SetActivePage(lActivePage);
    } catch (const std::exception &error) {
        readError(tr("SetActivePage fehlgeschlagen") + kSeparator + QString::fromUtf8(error.what()));
    }
}

void TDocumentElement::fromXMLDocumentData(MXmlArchive &xml)
{
    docxml::readInteger(xml, "activePage");
    lActivePage = 0;
    lPicEnumText = docxml::readText(xml, "picEnumText");
    lPicEnumStartUp = docxml::readInteger(xml, "picEnumStartUp");
    lPageEnumText = docxml::readText(xml, "pageEnumText");
    lPageEnumStartUp = docxml::readInteger(xml, "pageEnumStartUp");
    lPlaceholderColor = docxml::readColour(xml, QStringLiteral("placeHolderColor"));
    if (pWrapper)
        pWrapper->PlaceHolderColor = lPlaceholderColor;
}

void TDocumentElement::fromXMLFontTypes(MXmlArchive &xml)
{
    const pugi::xml_node node = sectionNode(xml, "usedFontTypes");
    if (!node) {
        addFontType(pWrapper->keepFontType(std::make_unique<TFontType>()));
        return;
    }
    forEachItem(xml, node, [&] { addFontType(pWrapper->keepFontType(std::make_unique<TFontType>(xml))); });
}

void TDocumentElement::fromXMLHeader(MXmlArchive &xml)
{
    const pugi::xml_node node = sectionNode(xml, "Header");
    if (!node)
        return;
    if (lHeader)
        lHeader->Delete();
    forEachItem(xml, node, [&] {
        auto group = std::make_unique<TPageElementGroup>(pWrapper);
        try {
            group->fromXML(xml);
        } catch (const std::exception &error) {
            readError(QStringLiteral("newPage.fromXML(xml);") + kSeparator + QString::fromUtf8(error.what()));
        }
        setHeader(std::move(group));
    });
}

void TDocumentElement::fromXMLFooter(MXmlArchive &xml)
{
    const pugi::xml_node node = sectionNode(xml, "Footer");
    if (!node)
        return;
    if (lFooter)
        lFooter->Delete();
    forEachItem(xml, node, [&] {
        auto group = std::make_unique<TPageElementGroup>(pWrapper);
        // Kept as far as it was read when the group fails.
        struct Keep
        {
            TDocumentElement &document;
            std::unique_ptr<TPageElementGroup> &group;
            ~Keep() { document.setFooter(std::move(group)); }
        } keep {*this, group};
        group->fromXML(xml);
    });
}

void TDocumentElement::fromXMLPages(MXmlArchive &xml)
{
    const pugi::xml_node node = sectionNode(xml, "Pages");
    if (!node)
        return;
    Pages.clear();
    forEachItem(xml, node, [&] {
        auto group = std::make_unique<TPageElementGroup>(pWrapper);
        TPageElementGroup *added = addPage(std::move(group));
        added->fromXML(xml);
    });
}

void TDocumentElement::toXML(MXmlArchive &xml)
{
    xml.WriteAttrib(QLatin1String("activePage"), int(lActivePage));
    xml.WriteAttrib(QLatin1String("picEnumText"), lPicEnumText);
    xml.WriteAttrib(QLatin1String("picEnumStartUp"), int(lPicEnumStartUp));
    xml.WriteAttrib(QLatin1String("pageEnumText"), lPageEnumText);
    xml.WriteAttrib(QLatin1String("pageEnumStartUp"), int(lPageEnumStartUp));
    docxml::writeColour(xml, QStringLiteral("placeHolderColor"), lPlaceholderColor);
    toXMLFontTypes(xml);
    toXMLLayouts(xml);
    toXMLHeader(xml);
    toXMLFooter(xml);
    xml.writeElemOpen(u"Pages");
    for (int i = 0; i < PageCount(); ++i)
        Pages[std::size_t(i)]->toXML(xml, i);
    xml.writeElemClose();
}

void TDocumentElement::toXMLFontTypes(MXmlArchive &xml)
{
    xml.writeElemOpen(u"usedFontTypes");
    const QStringList used = getUsedFontTypes();
    if (!used.isEmpty() && pWrapper) {
        for (int No = 0; No < pWrapper->FontTypes.size(); ++No) {
            const TFontType *font = pWrapper->FontTypes.at(No);
            if (font && used.contains(GUIDToString(font->lGuid)))
                font->toXML(xml, No);
        }
    }
    xml.writeElemClose();
}

void TDocumentElement::toXMLLayouts(MXmlArchive &xml)
{
    xml.writeElemOpen(u"usedLayouts");
    pugi::xml_node layouts = xml.GetCurrNode();
    xml.writeElemClose();
    for (const QString &guid : getUsedLayouts()) {
        if (const std::shared_ptr<pugi::xml_document> layout = loadLayoutNode(TextToGUID(guid)))
            layouts.append_copy(layout->first_child());
    }
}

void TDocumentElement::toXMLHeader(MXmlArchive &xml)
{
    if (!lHeader)
        return;
    xml.writeElemOpen(u"Header");
    lHeader->toXML(xml, 0);
    xml.writeElemClose();
}

void TDocumentElement::toXMLFooter(MXmlArchive &xml)
{
    if (!lFooter)
        return;
    xml.writeElemOpen(u"Footer");
    lFooter->toXML(xml, 0);
    xml.writeElemClose();
}

std::shared_ptr<pugi::xml_document> TDocumentElement::loadLayoutNode(const QUuid &layoutGuid) const
{
    const QString file = GetUserLayoutsFile();
    if (!QFileInfo::exists(file))
        return nullptr;
    bool ok = false;
    MXmlArchive layouts = MXmlArchive::OpenFile(file, ok);
    if (!ok)
        return nullptr;
    pugi::xml_node found;
    const pugi::xml_node root = layouts.GetCurrChildNode();
    if (root.type() != pugi::node_element || qstrcmp(root.name(), "kvoLayouts") != 0)
        return nullptr;
    const QByteArray wanted = GUIDToString(layoutGuid).toUtf8();
    for (pugi::xml_node pages = root.child("Pages"); pages; pages = pages.next_sibling("Pages")) {
        for (pugi::xml_node page = pages.first_child(); page; page = page.next_sibling()) {
            if (page.type() == pugi::node_element
                && qstrcmp(page.attribute("LayoutType").value(), wanted) == 0)
                found = page;
        }
    }
    if (!found)
        return nullptr;
    auto copy = std::make_shared<pugi::xml_document>();
    copy->append_copy(found);
    return copy;
}

} // namespace photodoc
