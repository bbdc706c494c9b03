// The grid on screen: every cell kind while designing and while filling in,
// and what the widgets write back into the cells.

#include "formdesigner/cells/BoxControls.h"
#include "formdesigner/cells/CellPanel.h"
#include "formdesigner/cells/CellServices.h"
#include "formdesigner/grid/GridControl.h"
#include "formdesigner/grid/GridView.h"
#include "support/TestShots.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QScrollArea>
#include <QToolButton>

#include <gtest/gtest.h>

namespace {
void fillWithEveryKind(twGridControl &grid)
{
    grid.addGridElementHeadline(0, 0, QStringLiteral("Raumdaten"), false);
    grid.addGridElementEdit(0, 1, QStringLiteral("Länge"), 1, true, true, false);
    grid.addGridElementEdit(0, 1, QStringLiteral("Breite"), 1, false, true, true);
    grid.addGridElementCombobox(6, 1, QStringLiteral("Bodenbelag"),
        {QStringLiteral("Parkett"), QStringLiteral("Fliesen"), QStringLiteral("Teppich")}, true, true, true);
    grid.addGridElementCheckboxFlow(0, 2, QStringLiteral("Mängel"),
        {QStringLiteral("Riss"), QStringLiteral("Feuchte"), QStringLiteral("Schimmel"),
            QStringLiteral("Sonstiges")},
        true, true, true, false);
    grid.addGridElementRadiobuttonFlow(0, 3, QStringLiteral("Zustand"),
        {QStringLiteral("gut"), QStringLiteral("ausreichend"), QStringLiteral("mangelhaft")}, false, false,
        true, false);
    grid.addGridElementEmptyLine(0, 4, 12, false);
    grid.addGridElementHeadline(0, 5, QStringLiteral("Medien"), false);
    grid.addGridElementMultimedia(
        0, 6, QStringLiteral("Foto"), MMultimediaType::MT_Image, false, true, false);
    grid.addGridElementMultimedia(
        0, 6, QStringLiteral("Sprachnotiz"), MMultimediaType::MT_Audio, false, true, true);
    grid.addGridElementMultimedia(
        6, 6, QStringLiteral("Video"), MMultimediaType::MT_Video, false, true, true);
    grid.addGridElementMultimedia(
        9, 6, QStringLiteral("Skizze"), MMultimediaType::MT_Sketch, false, true, true);
    grid.addGridElementEdit(0, 7, QStringLiteral("Bemerkung"), 3, false, true, false);
}

class FakeForms : public MCellMediaForms
{
public:
    MMultimediaFile result;
    int runs = 0;
    bool RunMediaForm(MMultimediaType, MMultimediaFile &file, QWidget *) override
    {
        ++runs;
        file = result;
        return true;
    }
    QString NotesImageFile(const QString &) override { return {}; }
};

template <typename T>
T *widgetOf(twGridView &view, const twCellElement &cell, const char *name = nullptr)
{
    twCellPanel *panel = view.panelOf(cell);
    if (!panel)
        return nullptr;
    return name ? panel->findChild<T *>(QLatin1String(name)) : panel->findChild<T *>();
}
} // namespace

TEST(GridView, EveryCellKindDesigningAndFillingIn)
{
    twGridView view;
    twGridControl grid(&view);
    fillWithEveryKind(grid);
    grid.setCellsEnabled(false);
    ASSERT_EQ(grid.RowCount(), 8);
    EXPECT_EQ(view.rowCount(), 8);
    EXPECT_EQ(view.columnSpan(1, 0), 4);
    EXPECT_EQ(view.columnSpan(6, 3), 3);
    EXPECT_EQ(view.rowHeight(4), 12);
    grid.selectCell(4, 1);
    SaveTestShot(view, QStringLiteral("formdesigner-grid-designing"));
    // While designing the controls are disabled and the mandatory cells marked.
    EXPECT_FALSE(widgetOf<QLineEdit>(view, *grid.cellAt(0, 1), "CellEdit")->isEnabled());
    EXPECT_EQ(grid.cellAt(0, 1)->LabelFont().Color, GridColors::MustHave);

    grid.setCellsEnabled(true);
    auto *length = widgetOf<QLineEdit>(view, *grid.cellAt(0, 1), "CellEdit");
    ASSERT_NE(length, nullptr);
    ASSERT_TRUE(length->isEnabled());
    length->setText(QStringLiteral("4,35"));
    EXPECT_EQ(static_cast<twCellElementEdit *>(grid.cellAt(0, 1))->EditText(), QStringLiteral("4,35"));
    EXPECT_EQ(grid.cellAt(0, 1)->LabelFont().Color, grid.lFontElements.Color);
    EXPECT_EQ(widgetOf<QLineEdit>(view, *grid.cellAt(0, 1), "CellEdit"), length); // kept while typing

    auto *combo = widgetOf<QComboBox>(view, *grid.cellAt(8, 1));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->itemText(0), QStringLiteral("Keine Auswahl"));
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(static_cast<twCellElementCombobox *>(grid.cellAt(8, 1))->selected(), 2);

    twCellPanel *checks = view.panelOf(*grid.cellAt(0, 2));
    const QList<mCheckBox *> boxes = checks->findChildren<mCheckBox *>();
    ASSERT_EQ(boxes.size(), 4);
    boxes.at(1)->box()->click();
    EXPECT_TRUE(static_cast<twCellElementCheckboxFlow *>(grid.cellAt(0, 2))->CheckBoxMode(1));
    checks->findChild<QLineEdit *>(QStringLiteral("FreeTextEdit"))->setText(QStringLiteral("am Fenster"));

    twCellPanel *radios = view.panelOf(*grid.cellAt(0, 3));
    const QList<mRadioButton *> buttons = radios->findChildren<mRadioButton *>();
    ASSERT_EQ(buttons.size(), 3);
    buttons.at(2)->box()->click();
    auto *radioCell = static_cast<twCellElementRadiobuttonFlow *>(grid.cellAt(0, 3));
    EXPECT_EQ(radioCell->selected(), 2);
    buttons.at(2)->box()->click(); // a click that would leave none checked
    EXPECT_EQ(radioCell->selected(), 2);
    EXPECT_TRUE(buttons.at(2)->Checked());
    EXPECT_FALSE(buttons.at(0)->Checked());

    EXPECT_EQ(widgetOf<QLabel>(view, *grid.cellAt(0, 6), "FileLabel")->text(), QStringLiteral("<leer>"));
    grid.selectCell(0, 2);
    SaveTestShot(view, QStringLiteral("formdesigner-grid-filling-in"));
    EXPECT_TRUE(grid.CheckMustHave());
}

TEST(GridView, EnterGoesToTheCellBelowAndMediaButtonRecords)
{
    twGridView view;
    twGridControl grid(&view);
    fillWithEveryKind(grid);
    grid.setCellsEnabled(true);
    view.show();
    grid.selectCell(0, 1);
    auto *edit = widgetOf<QLineEdit>(view, *grid.cellAt(0, 1), "CellEdit");
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(edit, &enter);
    EXPECT_EQ(grid.lGrid.selRow, 2);
    EXPECT_EQ(grid.lGrid.selCol, 0);
    QKeyEvent back(QEvent::KeyPress, Qt::Key_Up, Qt::ControlModifier);
    QApplication::sendEvent(view.panelOf(*grid.cellAt(0, 2))->activeEdit(), &back);
    EXPECT_EQ(grid.lGrid.selRow, 1);

    FakeForms forms;
    forms.result
        = {QStringLiteral("Nordwand"), QStringLiteral(QD_TEST_DATA_DIR "/formdesigner/Designs.txt"), false};
    SetCellMediaForms(&forms);
    widgetOf<QToolButton>(view, *grid.cellAt(0, 6), "RecordButton")->click();
    SetCellMediaForms(nullptr);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(forms.runs, 1);
    EXPECT_EQ(static_cast<twCellElementMultimedia *>(grid.cellAt(0, 6))->Filename().Caption,
        QStringLiteral("Nordwand"));
    EXPECT_EQ(widgetOf<QLabel>(view, *grid.cellAt(0, 6), "FileLabel")->text(), QStringLiteral("Nordwand"));

    // A deleted cell takes its panel off the grid at once.
    grid.selectCell(0, 6);
    grid.deleteSelected();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view.findChildren<twCellPanel *>().size(), qsizetype(grid.cellCount()));
    grid.updateGrid(true);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(view.findChildren<twCellPanel *>().size(), qsizetype(grid.cellCount()));
    EXPECT_EQ(view.columnSpan(6, 0), 4);
}

TEST(GridView, CreateCellGridPlacesAHiddenGridInTheBox)
{
    QScrollArea box;
    twGridView *view = CreateCellGrid(&box);
    EXPECT_EQ(box.widget(), view);
    EXPECT_FALSE(view->isVisible());
    EXPECT_EQ(view->width(), 1000);
    EXPECT_EQ(view->height(), 1410);
    // The view outlives no control and a control outlives no view.
    {
        twGridControl grid(view);
        grid.addGridElementHeadline(0, 0, QStringLiteral("x"), false);
        grid.updateGrid(false);
        EXPECT_EQ(view->rowCount(), 1);
    }
    EXPECT_EQ(view->control(), nullptr);
}
