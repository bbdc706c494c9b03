// The main window's commands: cell tools, moves, cell edit, fonts, layout
// files, navigation, saving, input panels and the laser meter.

#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "formdesigner/forms/FExport.h"
#include "formdesigner/cells/CellKinds.h"
#include "formdesigner/forms/FMain.h"
#include "formdesigner/forms/PrintQFGridF.h"
#include "formdesigner/grid/GridControl.h"
#include "formdesigner/grid/GridView.h"
#include "formdesigner/startup/QFDataFolder.h"
#include "formdesigner/startup/QFSettings.h"
#include "formdesigner/templates/QFVorlage.h"
#include "project/tree/Structure.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFontDialog>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>

namespace {
QStringList linesOf(const QPlainTextEdit *edit)
{
    QStringList lines = edit->toPlainText().split(u'\n');
    lines.removeAll(QString());
    return lines;
}

MQFFont fontFrom(const QFont &font, const MQFFont &base)
{
    MQFFont f = base;
    f.Name = font.family();
    f.Size = font.pointSize();
    f.Bold = font.bold();
    f.Italic = font.italic();
    f.Underline = font.underline();
    f.StrikeOut = font.strikeOut();
    return f;
}

const MFileRequest layoutRequest(MFileRequest::Kind kind, QWidget *owner)
{
    MFileRequest r;
    r.kind = kind;
    r.filter = QCoreApplication::translate("TFMain", "Sachdatenvorlagen (*.twv)");
    r.defaultExtension = QStringLiteral("twv");
    r.fileName = kind == MFileRequest::Kind::Save ? QStringLiteral("Vorlage.twv") : QString();
    r.initialFolder = QFDialogFolder();
    r.overwritePrompt = true;
    r.owner = owner;
    return r;
}
} // namespace

void TFMain::AddCell(int kind, bool AddInSameRow)
{
    const bool enabled = !lDesignerMode;
    if (reElements[kind] && linesOf(reElements[kind]).isEmpty()) {
        prompt().warn(tr("Fügen Sie mindestens ein Element in die Auflistung ein."), QString(), this);
        return;
    }
    switch (kind) {
    case 0:
        QFVorlage->addHeadline(eName[0]->text(), AddInSameRow);
        break;
    case 1: {
        twGridControl *grid = QFVorlage->GetActiveGridControl();
        const int before = grid ? grid->cellCount() : 0;
        QFVorlage->addEdit(
            eName[1]->text(), SEEditLineCount->value(), cbMustHave[1]->isChecked(), enabled, AddInSameRow);
        const QString system = cbSystemVariable->currentData().toString();
        if (grid && !system.isEmpty() && grid->cellCount() > before)
            if (auto *edit = dynamic_cast<twCellElementEdit *>(grid->cell(grid->cellCount() - 1))) {
                edit->setSystemType(system);
                QFVorlage->updateGrid();
            }
        break;
    }
    case 2:
    case 3:
        QFVorlage->addFlow(eName[kind]->text(), linesOf(reElements[kind]), kind == 3,
            cbMustHave[kind]->isChecked(), enabled, cbHasEdit[kind]->isChecked(), AddInSameRow);
        break;
    case 4:
        QFVorlage->addComboBox(
            eName[4]->text(), linesOf(reElements[4]), cbMustHave[4]->isChecked(), enabled, AddInSameRow);
        break;
    case 5: {
        const int pos = cbMultimediaType->currentIndex();
        const MMultimediaType types[4] = {MMultimediaType::MT_Audio, MMultimediaType::MT_Video,
            MMultimediaType::MT_Image, MMultimediaType::MT_Sketch};
        QFVorlage->addMultimedia(eName[5]->text(),
            pos >= 0 && pos < 4 ? types[pos] : MMultimediaType::MT_Audio, cbMustHave[5]->isChecked(), enabled,
            AddInSameRow);
        break;
    }
    case 6:
        QFVorlage->addEmptyLine(seLineHeight->value(), AddInSameRow);
        break;
    default:
        break;
    }
}

void TFMain::gridSelectionChanged()
{
    if (lDesignerMode) {
        const bool can = QFVorlage->canAddToRow();
        for (QPushButton *b : AddSameRow)
            b->setEnabled(can);
    }
    keepSelectionInView();
}

void TFMain::keepSelectionInView()
{
    twGridControl *grid = QFVorlage->GetActiveGridControl();
    if (!grid || !grid->view())
        return;
    QScrollArea *box = nullptr;
    for (QWidget *w = grid->view(); w && !box; w = w->parentWidget())
        box = qobject_cast<QScrollArea *>(w);
    if (!box)
        return;
    int x = 0, y = 0;
    QFVorlage->getSelectionPos(x, y);
    QScrollBar *bar = box->verticalScrollBar();
    bar->setValue(QFKeepInViewPos(y, bar->value(), box->viewport()->height()));
}

void TFMain::MoveLine(int step)
{
    QFVorlage->moveLine(step);
    keepSelectionInView();
}

void TFMain::MoveCell(int step)
{
    QFVorlage->moveCell(step);
    keepSelectionInView();
}

void TFMain::DeleteElement()
{
    QFVorlage->deleteSelected();
    keepSelectionInView();
}

void TFMain::DeleteAll()
{
    if (prompt().message(
            tr("Alle bisher eingegebenen Daten gehen verloren. Soll die Seite wirklich gelöscht werden?"),
            QString(), MPromptIcon::Warning, QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Cancel, this)
        != QMessageBox::Ok)
        return;
    QFVorlage->deleteAll();
    showCurrentGrid();
}

void TFMain::SetToolsEnabled(bool on)
{
    for (int i = 0; i < PageControl1->count(); ++i)
        PageControl1->setTabVisible(i, on);
    for (QPushButton *b : {sbSaveAndClose, bDeleteAll, BFontHeadline, BFontText, BMoveUp, BMoveDown,
             BMoveLeft, BMoveRight, bDeleteElement, SBEditCell})
        b->setVisible(on);
    for (int k = 0; k < 7; ++k) {
        AddNewRow[k]->setVisible(on);
        AddSameRow[k]->setVisible(on);
    }
    cbMainType->setEnabled(on);
    cbTypes->setEnabled(on);
    PageControl->setEnabled(on);
    if (twGridControl *grid = QFVorlage->GetActiveGridControl())
        if (grid->view())
            grid->view()->setEnabled(on);
}

void TFMain::EditCell()
{
    twGridControl *grid = QFVorlage->GetActiveGridControl();
    if (!grid)
        return;
    QStringList texts;
    QList<int> ints;
    QList<bool> flags;
    const int kind = grid->GetSelectedCellData(texts, ints, flags);
    if (kind < 0 || kind > 6)
        return;
    SetToolsEnabled(false);
    editedKind = kind;
    if (eName[kind])
        eName[kind]->setText(texts.value(0));
    if (cbMustHave[kind])
        cbMustHave[kind]->setChecked(flags.value(0));
    if (cbHasEdit[kind])
        cbHasEdit[kind]->setChecked(flags.value(2));
    if (reElements[kind])
        reElements[kind]->setPlainText(texts.mid(1).join(u'\n'));
    if (kind == 1)
        SEEditLineCount->setValue(ints.value(0));
    if (kind == 5)
        cbMultimediaType->setCurrentIndex(ints.value(0));
    if (kind == 6)
        seLineHeight->setValue(ints.value(0));
    PageControl1->setTabVisible(kind, true);
    PageControl1->setCurrentIndex(kind);
    BOK->show();
    BAbbrechen->show();
}

void TFMain::ApplyCellEdit()
{
    twGridControl *grid = QFVorlage->GetActiveGridControl();
    const int kind = editedKind;
    if (grid && kind >= 0) {
        const QString name = eName[kind] ? eName[kind]->text() : QString();
        const bool must = cbMustHave[kind] && cbMustHave[kind]->isChecked();
        const bool hasEdit = cbHasEdit[kind] && cbHasEdit[kind]->isChecked();
        const QStringList items = reElements[kind] ? linesOf(reElements[kind]) : QStringList();
        int number = 0;
        if (kind == 1)
            number = SEEditLineCount->value();
        else if (kind == 5)
            number = cbMultimediaType->currentIndex();
        else if (kind == 6)
            number = seLineHeight->value();
        grid->UpdateSelectedCellData(name, must, true, hasEdit, number, items);
        keepSelectionInView();
    }
    CancelCellEdit();
}

void TFMain::CancelCellEdit()
{
    editedKind = -1;
    SetToolsEnabled(true);
    BOK->hide();
    BAbbrechen->hide();
}

void TFMain::ChooseFont(bool headline)
{
    const MQFFont current = headline ? QFVorlage->GetFontHeadline() : QFVorlage->GetFontText();
    QFontDialog dialog(current.toQFont(), this);
    if (prompt().execDialog(dialog) != QDialog::Accepted)
        return;
    const MQFFont chosen = fontFrom(dialog.selectedFont(), current);
    if (headline)
        QFVorlage->SetFontHeadline(chosen);
    else
        QFVorlage->SetFontText(chosen);
    QFVorlage->updateGrid();
}

void TFMain::ExportLayouts(bool all)
{
    MFileRequest request = layoutRequest(MFileRequest::Kind::Save, this);
    if (!prompt().fileName(request))
        return;
    int index = -1;
    if (!all) {
        const twGridControl *active = QFVorlage->GetActiveGridControl();
        for (std::size_t i = 0; i < QFVorlage->GridControls.size(); ++i)
            if (QFVorlage->GridControls[i].get() == active)
                index = int(i);
        if (index < 0)
            return;
    }
    QFVorlage->SaveDesigns(request.fileName, index);
}

void TFMain::ImportLayouts()
{
    MFileRequest request = layoutRequest(MFileRequest::Kind::Open, this);
    if (!prompt().fileName(request))
        return;
    if (!loadDesigns(request.fileName))
        return;
    showCurrentGrid();
}

void TFMain::DeleteAllLayouts()
{
    if (prompt().message(tr("Wenn Sie fortfahren, werden alle Daten in allen Strukturstufen gelöscht!")
                + u'\n' + tr("Sind Sie sicher, dass Sie diesen Vorgang fortsetzen wollen?"),
            QString(), MPromptIcon::Warning, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Cancel,
            this)
        != QMessageBox::Yes)
        return;
    const MQFSettings *settings = GetQFSettings();
    if (!settings || settings->StoreBakFileForDeletedDesigns) {
        const QString file = QDir(QFVorlage->dataFolder()).filePath(QStringLiteral("Designs.txt"));
        // The short date can hold path separators.
        QString date = QLocale().toString(QDate::currentDate(), QLocale::ShortFormat);
        date.replace(u'/', u'-').replace(u'\\', u'-');
        QString bak = file + u'.' + date + QStringLiteral(".bak");
        for (int n = 2; QFile::exists(bak); ++n)
            bak = file + u'.' + date + u'_' + QString::number(n) + QStringLiteral(".bak");
        QFile::rename(file, bak); // failures are ignored
    }
    QFVorlage->cleanupTabs();
    QFVorlage->cleanupGridControls();
    if (!loadDesigns(QString()))
        return;
    showCurrentGrid();
}

void TFMain::SaveAndClose()
{
    QFVorlage->SaveDesigns(QString(), -1);
    forceClose = true;
    savedOnClose = true;
    close();
}

void TFMain::closeEvent(QCloseEvent *event)
{
    if (!forceClose) {
        const auto answer
            = prompt().message(tr("Aktuelle Daten speichern?"), QString(), MPromptIcon::Question,
                QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Cancel, this);
        if (answer == QMessageBox::Cancel) {
            event->ignore();
            return;
        }
        if (answer == QMessageBox::Yes) {
            if (lDesignerMode)
                QFVorlage->SaveDesigns(QString(), -1);
            else
                QFVorlage->SaveData(false);
            savedOnClose = true;
        }
    }
    QDialog::closeEvent(event);
}

MStructure *TFMain::selectedNode() const
{
    return Project ? Project->selectedNode() : nullptr;
}

void TFMain::selectNode(MStructure *node)
{
    if (Project && node)
        Project->selectNode(node);
}

QString TFMain::captionPath(MStructure *node) const
{
    QStringList parts;
    for (MStructure *n = node; n; n = n->Parent)
        parts.prepend(
            n->Parent || !Project || Project->projectName().isEmpty() ? n->Title : Project->projectName());
    return parts.join(QStringLiteral(" - "));
}

void TFMain::RefreshTabsAfterNodeSelect(bool skip)
{
    MStructure *node = selectedNode();
    if (node) {
        PageControl->hide();
        QCoreApplication::processEvents();
        if (!skip)
            QFVorlage->setAllGridsInvisible();
        if (MStructure *parent = node->Parent) {
            for (MStructure *child : parent->getChildren())
                if (!child->Definition || child->Definition->state != MStructureState::stateInvisible)
                    QFVorlage->updateTabAndSetVisible(child);
        } else {
            QFVorlage->updateTabAndSetVisible(node);
        }
        QFVorlage->cleanupTabs();
        QFVorlage->selectTab(twQFVorlage::tabNameOf(node), node->Title, GUIDToString(node->Guid));
        PageControl->show();
    }
    setWindowTitle(
        tr("Sachdaten erfassen") + (node ? QStringLiteral(" [") + captionPath(node) + u']' : QString()));
}

void TFMain::ProjektBildstrukturTreeItemClicked(TProjektBildstrukturFormDataAquisitionQuillform *)
{
    RefreshTabsAfterNodeSelect(false);
}

void TFMain::StructureLevelUp()
{
    QFVorlage->SaveData(true);
    MStructure *node = selectedNode();
    if (node && node->Parent && node->Parent->Parent) {
        selectNode(node->Parent);
        RefreshTabsAfterNodeSelect(false);
    }
}

void TFMain::StructureLevelDown()
{
    QFVorlage->SaveData(true);
    MStructure *node = selectedNode();
    if (!node)
        return;
    if (MStructure *parent = node->Parent) {
        const int active = QFVorlage->activeTabIndex();
        const QString hint = active >= 0 && active < QFVorlage->tabPages().size()
            ? QFVorlage->tabPages().at(active).hint
            : QString();
        for (MStructure *child : parent->getChildren())
            if (GUIDToString(child->Guid) == hint)
                node = child;
    }
    if (node->Count() > 0) {
        selectNode(node->GetChildByIndex(0));
        RefreshTabsAfterNodeSelect(false);
    }
}

void TFMain::Save()
{
    QFVorlage->SaveData(false);
}

void TFMain::SaveAndCloseSurvey()
{
    QFVorlage->SaveData(false);
    forceClose = true;
    close();
}

void TFMain::ExportData()
{
    QFVorlage->SaveData(false);
    if (ExportDialog)
        ExportDialog->Execute();
}

void TFMain::PrintData()
{
    QFVorlage->SaveData(true);
    // The form on the page shown, else the level the user went to.
    const twGridControl *grid = QFVorlage->GetActiveGridControl();
    const int tab = QFVorlage->activeTabIndex();
    const bool shown = tab >= 0 && tab < QFVorlage->tabPages().size() && QFVorlage->tabPages().at(tab).visible;
    MStructure *node = shown && grid && grid->lStructureRef ? grid->lStructureRef : selectedNode();
    if (!node || !PrintDialog)
        return;
    const QUuid guid = node->Guid;
    PrintDialog->MakeDocument = [this, guid](bool withChildren) {
        MStructure *root = Project ? Project->projectRoot() : nullptr;
        return QFVorlage->printDocument(root ? root->find(guid) : nullptr, withChildren);
    };
    PrintDialog->Execute(QFVorlage->nodePath(node));
    PrintDialog->MakeDocument = nullptr;
}

void TFMain::LaserCommand()
{
    try {
        if (!LaserDevicesForm1) {
            std::unique_ptr<MLaserDevice> device = LaserFactory ? LaserFactory() : nullptr;
            if (!device)
                throw ELaserError("no laser device");
            device->Connect();
            device->OnLaserConnectionChanged = [this](bool connected) {
                LaserConnectionAvail = connected;
                sbLaser->setText(connected ? tr("Laser trennen") : tr("Laser verbinden"));
            };
            device->OnLaserValueReceived = [this](double value) {
                if (QFVorlage) {
                    QFVorlage->sendValue2ActiveEdit(value);
                    QFVorlage->speakValueOnActiveEdit();
                }
            };
            device->OnLaserKeyPressed = nullptr;
            device->setAutoConnect(false);
            device->init(QString());
            LaserDevicesForm1 = std::move(device);
            QCoreApplication::processEvents();
            LaserDevicesForm1->LaserExecute(-1);
        } else if (!LaserConnectionAvail) {
            LaserDevicesForm1->LaserExecute(-1);
        } else if (sbLaser->text() == tr("Laser trennen")) {
            LaserDevicesForm1->LaserDisconnect();
        } else {
            LaserConnectionAvail = false;
            LaserDevicesForm1->LaserReconnect();
        }
    } catch (const std::exception &) {
        prompt().error(tr("Ein Kommunikationsfehler mit der Lasermessgeräte-Schnittstelle ist aufgetreten!"),
            QString(), this);
    }
}

void TFMain::togglePanel(QWidget *panel, QWidget *other, QAction *otherAction, bool on)
{
    if (on) {
        if (other->isVisible()) {
            otherAction->setChecked(false);
            togglePanel(other, panel, nullptr, false);
        }
        panelHeight = pRight->height() / 5;
        panel->setFixedHeight(panelHeight);
        pRight->setFixedHeight(pRight->height() - panelHeight);
        panel->show();
    } else if (panel->isVisible()) {
        panel->hide();
        pRight->setFixedHeight(pRight->height() + panelHeight);
        pRight->setMinimumHeight(0);
        pRight->setMaximumHeight(QWIDGETSIZE_MAX);
        panelHeight = 0;
    }
}

void TFMain::ShowKeyboard(bool on)
{
    ShowKeyboardAction->setChecked(on);
    togglePanel(pKeyboard, pInkWindow, ShowInkWindowAction, on);
}

void TFMain::ShowInkWindow(bool on)
{
    ShowInkWindowAction->setChecked(on);
    togglePanel(pInkWindow, pKeyboard, ShowKeyboardAction, on);
}
