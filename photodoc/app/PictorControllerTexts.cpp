// The user-text tabs: editing the texts and tabs, the enable rules, the EXIF
// tab and what a drag from a tab carries.

#include "photodoc/app/PictorController.h"

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "common/files/ShellFolders.h"
#include "common/system/Prompt.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/PictorExif.h"
#include "photodoc/app/PictorValues.h"
#include "photodoc/app/getStringForm.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/view/FrontendClass.h"

#include <QAction>
#include <QCollator>
#include <QDate>
#include <QFileInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QMenu>
#include <QTabWidget>
#include <QTime>
#include <QToolButton>

#include <algorithm>

using namespace photodoc;
using CommonStructs::IEVect_vx10Command;

namespace {

QListWidget *activeList(const TAuswertungF &form)
{
    return qobject_cast<QListWidget *>(form.PCUserTexts->currentWidget());
}

int firstSelected(const QListWidget *list)
{
    if (list)
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                return i;
    return -1;
}

int lastSelected(const QListWidget *list)
{
    if (list)
        for (int i = list->count() - 1; i >= 0; --i)
            if (list->item(i)->isSelected())
                return i;
    return -1;
}

} // namespace

void MPictorController::SelectUserText(int index)
{
    QListWidget *list = activeList(form);
    if (!list)
        return;
    list->clearSelection();
    if (index >= 0 && index < list->count()) {
        list->item(index)->setSelected(true);
        list->setCurrentRow(index);
    }
    OnUserTextSelectionChanged(firstSelected(list));
}

void MPictorController::OnUserTextSelectionChanged(int itemIdx)
{
    const QListWidget *list = activeList(form);
    const int items = list ? list->count() : 0;
    const bool free = userTextTab() != form.PCUserTexts->count() - 1;
    const bool remove = itemIdx >= 0 && free;
    const bool down = itemIdx < items - 1 && items > 1 && free;
    const bool up = itemIdx > 0 && free;
    form.SBDelete->setEnabled(remove);
    form.miDelete->setEnabled(remove);
    form.sbMoveTextDown->setEnabled(down);
    form.miMoveTextDown->setEnabled(down);
    form.sbMoveTextUp->setEnabled(up);
    form.miMoveTextUp->setEnabled(up);
}

void MPictorController::UpdateUserTextPopup()
{
    const bool free = userTextTab() != form.PCUserTexts->count() - 1;
    for (const char *name : {"pmInsertTab", "pmDeleteTab"})
        if (auto *a = form.pmUserTexts->findChild<QAction *>(QString::fromLatin1(name)))
            a->setEnabled(free);
}

void MPictorController::AddUserText()
{
    const int tab = userTextTab();
    if (tab < 0 || tab >= m_userTexts.size())
        return;
    const int position = std::max(0, firstSelected(activeList(form)));
    QStringList &texts = m_userTexts[tab];
    texts.insert(std::min(position + 1, int(texts.size())), form.ENewText->text());
    RebuildUserTextTabs();
    SelectUserText(position);
    form.SBAdd->setEnabled(false);
    form.miAdd->setEnabled(false);
}

void MPictorController::DeleteUserText()
{
    const int tab = userTextTab();
    if (tab < 0 || tab >= m_userTexts.size() || m_userTexts[tab].size() < 2)
        return;
    const int position = std::max(0, firstSelected(activeList(form)));
    m_userTexts[tab].removeAt(position + 1);
    RebuildUserTextTabs();
    SelectUserText(-1);
}

void MPictorController::MoveText(int delta)
{
    const int tab = userTextTab();
    QListWidget *list = activeList(form);
    const int from = lastSelected(list);
    const int to = from + delta;
    if (tab < 0 || tab >= m_userTexts.size() || from < 0 || to < 0 || to >= list->count())
        return;
    m_userTexts[tab].swapItemsAt(from + 1, to + 1);
    RebuildUserTextTabs();
    SelectUserText(to);
}

void MPictorController::SortAlpha()
{
    const int tab = userTextTab();
    if (tab < 0 || tab >= m_userTexts.size() || m_userTexts[tab].isEmpty())
        return;
    QStringList &texts = m_userTexts[tab];
    const QString title = texts.takeFirst();
    QCollator collator;
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::stable_sort(texts.begin(), texts.end(),
        [&collator](const QString &a, const QString &b) { return collator.compare(a, b) < 0; });
    texts.prepend(title);
    RebuildUserTextTabs();
}

void MPictorController::InsertPage()
{
    const int tab = userTextTab();
    m_userTexts.insert(std::clamp(tab + 1, 0, int(m_userTexts.size())), QStringList {QObject::tr("neu")});
    RebuildUserTextTabs();
}

void MPictorController::DelUserText()
{
    const int tab = userTextTab();
    if (tab >= 0 && tab < m_userTexts.size())
        m_userTexts.removeAt(tab);
    if (m_userTexts.isEmpty())
        m_userTexts.append(QStringList {QObject::tr("neu")});
    RebuildUserTextTabs();
}

void MPictorController::RenamePage()
{
    const int tab = userTextTab();
    if (tab < 0 || tab >= m_userTexts.size())
        return;
    TgetStringForm dialog(&form);
    dialog.setWindowTitle(QObject::tr("neuer Name"));
    dialog.setText(m_userTexts[tab].value(0));
    dialog.selectAll();
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return;
    m_userTexts[tab][0] = dialog.Text();
    form.PCUserTexts->setTabText(tab, dialog.Text());
}

void MPictorController::FillExifTexts()
{
    if (!m_doc)
        return;
    auto *image = dynamic_cast<TPageElementImage *>(m_doc->getHighlightedPageElement());
    TProjektBildstrukturFormDataAquisition *data = GetDataAquisition();
    if (!image || !data)
        return;
    const QString file
        = data->checkOut_File(GetSystemTempFolder(), image->ImageGuid(), MFileResolution::resFull);
    if (file.isEmpty() || !QFileInfo::exists(file))
        return;
    FillExifTextsFrom(file);
}

void MPictorController::FillExifTextsFrom(const QString &fileName)
{
    if (m_userTexts.size() <= kExifTab)
        return;
    m_userTexts[kExifTab] = QStringList {QStringLiteral("EXIF")} + PictorExif::ExifTexts(fileName);
    RebuildUserTextTabs();
    form.PCUserTexts->setCurrentIndex(kExifTab);
}

MPictorController::MUserTextDrag MPictorController::UserTextDrag(int tab, int item) const
{
    const int tabs = int(m_userTexts.size());
    MUserTextDrag drag;
    if (tab == tabs - 1 && tabs > 0) {
        static const char *const numbering[] = {"Abb. ##", "Bild ##", "Foto ##", "Seite ## / ++",
            "Seite ## von ++", "Seite ##", "## / ++", "## von ++", "##"};
        if (item >= 0 && item < int(std::size(numbering))) {
            drag.text = QObject::tr(numbering[item]);
            drag.command = item < 3 ? IEVect_vx10Command::vx10_BildNummerierung
                                    : IEVect_vx10Command::vx10_SeitenNummerierung;
        }
    } else if (tab == tabs - 2 && tabs > 1) {
        if (item == 0)
            drag.text = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        else if (item == 1)
            drag.text = QTime::currentTime().toString(QStringLiteral("hh:mm"));
        else if (item == 2)
            drag.text = PictorStartValues().ProjectName;
    }
    return drag;
}

void MPictorController::UserTextsStartDrag()
{
    const MUserTextDrag drag = UserTextDrag(userTextTab(), firstSelected(activeList(form)));
    dropText = drag.text;
    activeDragItemKind = TIEVObjectKind::iekTEXT;
    if (TImageEnVect *view = GetFrontendClass()->Paintbox())
        view->SetObjConstructionCommand(-1, drag.command);
}
