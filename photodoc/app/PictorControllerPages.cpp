// Pages of the report: inserting pages of the chosen layout, deleting and
// changing pages, the page controls and the numbering of pictures and pages.

#include "photodoc/app/PictorController.h"

#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"
#include "common/xml/XmlArchive.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/PictorFolders.h"
#include "photodoc/app/getIntSpinForm.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElementGroup.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/PageWrapper.h"

#include <QAction>
#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>
#include <QToolButton>

#include <pugixml.hpp>

using namespace photodoc;

namespace {

// The owner of the repaint switch while pages are inserted.
constexpr int kInsertLock = 1410;

// A fresh page shows placeholders only.
void makePlaceholders(TPageElementGroup &group)
{
    const QString back = GetProgramFolder() + QStringLiteral("Images/back.jpg");
    for (int i = 0; i < group.count(); ++i) {
        TGraphicalElement *element = group.element(i);
        if (auto *text = dynamic_cast<TPageElementText *>(element)) {
            text->setText(QStringLiteral("Text"));
            text->SetIsPlaceHolder(true);
        } else if (auto *image = dynamic_cast<TPageElementImage *>(element)) {
            image->setImageFilename(back);
            image->setSmallFilename(back);
            image->SetIsPlaceHolder(true);
        }
    }
}

// The stored page of that layout: the last page node of its GUID, else the
// first page node; null when the file or its pages are missing or empty.
std::unique_ptr<TPageElementGroup> storedLayoutPage(PageWrapper *wrapper, const QString &guid)
{
    if (!QFileInfo::exists(GetUserLayoutsFile()))
        return nullptr;
    bool ok = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(GetUserLayoutsFile(), ok);
    if (!ok || !xa.readElemOpen(u"kvoLayouts"))
        return nullptr;
    const pugi::xml_node pages = xa.GetCurrNode().child("Pages");
    pugi::xml_node chosen;
    pugi::xml_node first;
    for (pugi::xml_node page = pages.first_child(); page; page = page.next_sibling()) {
        if (page.type() != pugi::node_element)
            continue;
        if (!first)
            first = page;
        if (QString::fromUtf8(page.attribute("LayoutType").value()).compare(guid, Qt::CaseInsensitive) == 0)
            chosen = page;
    }
    if (!chosen)
        chosen = first;
    if (!chosen)
        return nullptr;
    auto group = std::make_unique<TPageElementGroup>(wrapper);
    xa.SetCurrNode(chosen);
    group->fromXML(xa);
    return group;
}

} // namespace

// ---- inserting and deleting -----------------------------------------------------------

void MPictorController::insertPagesAt(int position, int count)
{
    if (!m_doc)
        return;
    if (m_doc->PageCount() == 1 && m_doc->isPageEmpty(0))
        m_doc->delPage(0);
    if (m_doc->PageCount() > 0)
        clearSelection();
    if (m_doc->PageCount() == 0 || position < 0)
        position = 0;
    position = std::min(position, m_doc->PageCount());
    const QString guid = chosenLayoutGuid();
    if (guid.isEmpty())
        return;

    FrontendClass *frontend = GetFrontendClass();
    const bool skipped = frontend->SkipRefreshLayerViewer;
    {
        RepaintSuspension suspended(m_wrapper.get(), kInsertLock);
        frontend->SkipRefreshLayerViewer = true;
        TPageElementGroup *made = nullptr;
        for (int i = 0; i < m_doc->PageCount() && !made; ++i) {
            TPageElementGroup *page = m_doc->getPage(i);
            if (page->layoutType.toString(QUuid::WithBraces).toUpper() != guid)
                continue;
            std::unique_ptr<TPageElementGroup> clone = page->Clone();
            m_doc->newGuidsForPage(clone.get());
            makePlaceholders(*clone);
            made = m_doc->insertPageAt(position, std::move(clone));
            made->refresh();
        }
        if (!made) {
            if (std::unique_ptr<TPageElementGroup> stored = storedLayoutPage(m_wrapper.get(), guid)) {
                m_doc->newGuidsForPage(stored.get());
                makePlaceholders(*stored);
                made = m_doc->insertPageAt(position, std::move(stored));
                made->refresh();
            }
        }
        if (made) {
            for (int i = 1; i < count; ++i) {
                std::unique_ptr<TPageElementGroup> clone = made->Clone();
                m_doc->newGuidsForPage(clone.get());
                m_doc->insertPageAt(position, std::move(clone))->refresh();
                made = m_doc->getPage(position + 1);
            }
            UpdateNumberingPanel();
            m_doc->SetActivePage(position);
            UpdatePageUpDown();
        }
    }
    frontend->SkipRefreshLayerViewer = skipped;
    frontend->RefreshLayerViewer();
}

void MPictorController::InsertPagesAfter()
{
    if (!m_doc)
        return;
    const int count = form.LMDSE_NewPagesCount->value();
    insertPagesAt(m_doc->PageCount() == 0 ? m_doc->ActivePage() : m_doc->ActivePage() + 1, count);
    if (!m_doc->HeaderFooterVisible())
        m_doc->SetHeaderFooterVisible(true);
    m_doc->checkAllDependingTexts();
    UpdatePageUpDown();
}

void MPictorController::DeletePage()
{
    if (!m_doc || m_doc->PageCount() == 0)
        return;
    if (prompt().message(QObject::tr("Die aktuelle Seite wirklich löschen?"), form.windowTitle(),
            MPromptIcon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, &form)
        != QMessageBox::Yes)
        return;
    DeleteActivePage();
}

void MPictorController::DeleteActivePage()
{
    if (!m_doc || m_doc->PageCount() == 0)
        return;
    clearSelection();
    const int active = m_doc->ActivePage();
    m_doc->delPage(active);
    if (m_doc->PageCount() > 0)
        m_doc->SetActivePage(std::min(active, m_doc->PageCount() - 1));
    UpdatePageUpDown();
}

// ---- changing pages -------------------------------------------------------------------

void MPictorController::SetActivePage(int page)
{
    if (!m_doc || page < 0 || page >= m_doc->PageCount())
        return;
    clearSelection();
    m_doc->SetActivePage(page);
    UpdatePageUpDown();
    SetActiveZoomState(lActiveZoomState);
}

int MPictorController::ActivePage() const
{
    return m_doc ? m_doc->ActivePage() : 0;
}

int MPictorController::PageCount() const
{
    return m_doc ? m_doc->PageCount() : 0;
}

void MPictorController::JumpToAPage()
{
    if (!m_doc)
        return;
    TgetIntSpinForm dialog(&form);
    dialog.setFormCaption(QObject::tr("Seite"));
    dialog.setValue(m_doc->ActivePage() + 1);
    dialog.selectAll();
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return;
    clearSelection();
    SetActivePage(dialog.Value() - 1);
}

void MPictorController::EPageNoKeyUp(int key)
{
    if (key != Qt::Key_Return && key != Qt::Key_Enter && key != 13)
        return;
    clearSelection();
    SetActivePage(ReadPageNumberEntry());
}

int MPictorController::ReadPageNumberEntry()
{
    bool ok = false;
    int value = form.EPageNo->text().trimmed().toInt(&ok);
    if (!ok)
        throw std::invalid_argument(
            QObject::tr("'%1' ist kein gültiger Integerwert").arg(form.EPageNo->text()).toStdString());
    value = std::max(1, std::min(value, PageCount()));
    form.EPageNo->setText(QString::number(value));
    return value - 1;
}

void MPictorController::UpdatePageUpDown()
{
    const auto action = [](QObject *owner, const char *name) {
        return owner->findChild<QAction *>(QString::fromLatin1(name));
    };
    const auto enable = [](QAction *a, bool on) {
        if (a)
            a->setEnabled(on);
    };
    QAction *prevMenu = action(form.pmLayout, "pmPreviousPage");
    QAction *nextMenu = action(form.pmLayout, "pmNextPage");
    if (m_doc) {
        const int count = m_doc->PageCount();
        const int active = m_doc->ActivePage();
        const bool previous = active > 0;
        const bool next = active < count - 1;
        form.SBPageDown->setEnabled(previous);
        form.sbFirstPage->setEnabled(previous);
        enable(prevMenu, previous);
        form.SBPageUp->setEnabled(next);
        form.sbLastPage->setEnabled(next);
        enable(nextMenu, next);
        form.EPageNo->setEnabled(count > 0);
        form.EPageNo->setText(count > 0 ? QString::number(active + 1) : QStringLiteral("0"));
        form.LPageCount->setText(QStringLiteral("/ %1").arg(count));
        form.sbDeletePage->setEnabled(count > 0);
        form.sbLayoutDesigner->setEnabled(count > 0);
        enable(action(&form, "miLayoutDesigner"), count > 0);
    } else {
        for (QToolButton *b : {form.SBPageDown, form.sbFirstPage, form.SBPageUp, form.sbLastPage})
            b->setEnabled(false);
        enable(prevMenu, false);
        enable(nextMenu, false);
        form.EPageNo->setEnabled(false);
        form.EPageNo->clear();
        form.sbDeletePage->setEnabled(false);
    }
    const bool element = !lselectedLayerObjectID.isNull() || lselectedGraphObjectID >= 0;
    const bool object = lselectedGraphObjectID >= 0;
    form.sbDeleteElement->setEnabled(element);
    enable(form.miResetElement, element);
    enable(action(form.pmLayout, "pmReset"), element);
    enable(action(form.pmLayout, "pmEdit"), element);
    for (QAction *a : {form.miCopy, form.miCut, form.miPaste, form.miEditElement})
        enable(a, object);
    for (const char *name : {"pmCopy", "pmCut", "pmPaste"})
        enable(action(form.pmLayout, name), object);
}

// ---- numbering ------------------------------------------------------------------------

void MPictorController::setStartPage()
{
    if (!m_doc)
        return;
    TgetIntSpinForm dialog(&form);
    dialog.setFormCaption(QObject::tr("Nummer der ersten Seite"));
    dialog.setValue(m_doc->lPageEnumStartUp);
    dialog.selectAll();
    if (prompt().execDialog(dialog) == QDialog::Accepted)
        m_doc->lPageEnumStartUp = dialog.Value();
    m_doc->updatePageEnumTexts();
}

void MPictorController::setStartImageNo()
{
    if (!m_doc)
        return;
    TgetIntSpinForm dialog(&form);
    dialog.setFormCaption(QObject::tr("Nummer des ersten Bildes"));
    dialog.setValue(m_doc->lPicEnumStartUp + 1);
    dialog.selectAll();
    if (prompt().execDialog(dialog) == QDialog::Accepted)
        m_doc->lPicEnumStartUp = dialog.Value() - 1;
    m_doc->updatePicEnumTexts();
}

void MPictorController::UpdateNumberingPanel()
{
    if (!m_doc)
        return;
    const QString pattern = m_doc->lPicEnumText;
    const bool left = pattern.startsWith(QStringLiteral("##"));
    form.rbNumberLeft->setChecked(left);
    form.rbNumberRight->setChecked(!left);
    form.ePicEnumText->setText(QString(pattern).remove(QStringLiteral("##")));
    form.LMDSE_PicEnumStartUp->setValue(m_doc->lPicEnumStartUp + 1);
}

void MPictorController::bApplyClick()
{
    if (!m_doc)
        return;
    m_doc->lPicEnumStartUp = form.LMDSE_PicEnumStartUp->value() - 1;
    const QString text = form.ePicEnumText->text();
    m_doc->lPicEnumText
        = form.rbNumberLeft->isChecked() ? QStringLiteral("##") + text : text + QStringLiteral("##");
    m_doc->updatePicEnumTexts();
    m_doc->updatePageEnumTexts();
}

void MPictorController::SwitchFormat(PageFormat newFormat)
{
    if (m_doc && m_doc->Page())
        m_doc->setPageFormat(m_doc->Page(), newFormat);
}
