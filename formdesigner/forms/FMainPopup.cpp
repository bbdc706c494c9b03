// The main window's popup menu over the work area.

#include "formdesigner/forms/FMain.h"

#include "formdesigner/grid/GridControl.h"
#include "formdesigner/templates/QFVorlage.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

#include <functional>

void TFMain::buildPopupMenu()
{
    PopupMenuDesigner = new QMenu(this);
    PopupMenuDesigner->setObjectName(QStringLiteral("PopupMenuDesigner"));
    const auto entry = [this](const QString &text, std::function<void()> run) {
        QAction *action = PopupMenuDesigner->addAction(text);
        connect(action, &QAction::triggered, this, [run = std::move(run)]() { run(); });
        return action;
    };
    PopupCell[0] = entry(tr("Zelle nach oben schieben"), [this]() { MoveLine(-1); });
    PopupCell[1] = entry(tr("Zelle nach unten schieben"), [this]() { MoveLine(1); });
    PopupCell[2] = entry(tr("Zelle nach links schieben"), [this]() { MoveCell(-1); });
    PopupCell[3] = entry(tr("Zelle nach rechts schieben"), [this]() { MoveCell(1); });
    PopupCell[4] = entry(tr("Zelle löschen"), [this]() { DeleteElement(); });
    PopupCell[5] = entry(tr("Zelle editieren"), [this]() { EditCell(); });
    PopupMenuDesigner->addSeparator();
    PopupSurvey[0] = entry(tr("Struktur wählen"), [this]() { sbStruktur->click(); });
    PopupSurvey[1] = entry(tr("Laser verbinden/trennen"), [this]() { LaserCommand(); });
    PopupSurvey[2] = entry(tr("Export"), [this]() { ExportData(); });
    PopupSurvey[3] = entry(tr("Speichern"), [this]() { Save(); });
    PopupSurvey[4] = entry(tr("übergeordnete Struktur"), [this]() { StructureLevelUp(); });
    PopupSurvey[5] = entry(tr("untergeordnete Struktur"), [this]() { StructureLevelDown(); });
    PopupSurvey[6] = entry(tr("Drucken"), [this]() { PrintData(); });
    PopupMenuDesigner->addSeparator();
    PopupLayouts[0] = entry(tr("aktuelles Layout exportieren"), [this]() { ExportLayouts(false); });
    PopupLayouts[1] = entry(tr("alle Layouts exportieren"), [this]() { ExportLayouts(true); });
    PopupLayouts[2] = entry(tr("Layout(s) importieren"), [this]() { ImportLayouts(); });
    PopupDeleteLayouts = entry(tr("alle Layouts löschen"), [this]() { DeleteAllLayouts(); });

    pRight->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(pRight, &QWidget::customContextMenuRequested, this, [this](const QPoint &at) {
        UpdatePopupMenu();
        PopupMenuDesigner->popup(pRight->mapToGlobal(at));
    });
}

void TFMain::UpdatePopupMenu()
{
    const twGridControl *grid = QFVorlage ? QFVorlage->GetActiveGridControl() : nullptr;
    const bool onCell = grid && grid->GetActiveCellElement();
    for (QAction *action : PopupCell) {
        action->setVisible(lDesignerMode);
        action->setEnabled(onCell);
    }
    for (QAction *action : PopupSurvey)
        action->setVisible(!lDesignerMode);
    for (QAction *action : PopupLayouts)
        action->setVisible(lDesignerMode);
    PopupDeleteLayouts->setVisible(true);
}
