// Mapping samples on a running engine: a combo box and a list box filled by
// the list forms are drawn item by item through the front end, a row of
// mapping buttons, an image and colour buttons show the project's mappings.

#include "engine/calibration/RenderControlClass.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "helpers/FrontEndFixture.h"
#include "support/TestShots.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

namespace {

class MappingSampleControlsTest : public FrontEndFixture
{
protected:
    vx09Kartierungsverwaltung &mappings() { return *project->Kartierungsverwaltung(); }
    // Mapping nr as a solid plain fill of the colour.
    void paint(int nr, QColor colour)
    {
        MKartierungEintrag k = mappings().GetKartierung(nr);
        k.CommonData.Nr = nr;
        k.CommonData.DisplayMode = MKartierungEintragDisplayMode::GDIView;
        k.GDIDisplay.Fuellmuster = Qt::SolidPattern;
        k.GDIDisplay.Fuellfarbe
            = CommonStructs::TColor(colour.red() | colour.green() << 8 | colour.blue() << 16);
        k.TextureDisplay.TextureIDREF = -1;
        mappings().SetKartierung(nr, k);
    }
};

} // namespace

using K = vx09Kartierungsverwaltung;

TEST_F(MappingSampleControlsTest, ListAndButtonFormsShowTheProjectsMappings)
{
    load();
    paint(30, QColor(200, 0, 0));
    paint(31, QColor(0, 150, 0));
    paint(32, QColor(0, 0, 220));

    QWidget window;
    window.setObjectName(QStringLiteral("MappingSamples"));
    auto *grid = new QGridLayout(&window);
    auto *combo = new QComboBox(&window);
    auto *list = new QListWidget(&window);
    grid->addWidget(combo, 0, 0, 1, 4);
    grid->addWidget(list, 1, 0, 1, 4);
    QList<QAbstractButton *> row;
    for (int i = 0; i < 3; ++i) {
        auto *sb = new MSpeedButton(&window);
        sb->setFixedSize(32, 32);
        grid->addWidget(sb, 2, i);
        row << sb;
    }
    auto *image = new QLabel(&window);
    image->setFixedSize(32, 32);
    grid->addWidget(image, 2, 3);
    auto *colour = new QPushButton(&window);
    colour->setFixedSize(32, 32);
    grid->addWidget(colour, 3, 0);
    auto *framed = new QPushButton(&window);
    framed->setFixedSize(32, 32);
    grid->addWidget(framed, 3, 1);

    K::DrawKartierungComboboxControl(*combo, {30, 31, 32, 105}, true, {31});
    K::DrawKartierungListboxControl(*list, {-1, 30, 31, 32}, true, {32});
    mappings().DrawCardControls(row, {30, 31, 32}, nullptr, true, false);
    K::KartButtonZeichnen(*image, mappings().GetKartierung(32), 0xFFFFFF);
    K::KartButtonZeichnen2(*colour, mappings().GetKartierung(30), false, false);
    K::KartButtonZeichnen2(*framed, mappings().GetKartierung(31), true, false, true);
    window.resize(260, 260);
    window.show();

    EXPECT_EQ(combo->currentText(), QStringLiteral("Darstellung 2"));
    EXPECT_EQ(list->currentRow(), 3);
    // Every list item is drawn as the sample of its mapping, through the
    // front end; the first (-1) as an empty one. The line mode draws no
    // fillings, the colour mode does.
    const auto sampleColour = [&](int row) {
        list->viewport()->repaint();
        const QImage shot = list->viewport()->grab().toImage();
        const QRect r = list->visualItemRect(list->item(row));
        return QColor(shot.pixel(r.left() + r.height() / 2, r.center().y()));
    };
    project->RenderControl()->SetRenderMode(RenderControlClass::LineMode);
    EXPECT_EQ(sampleColour(1), QColor(Qt::white));
    project->RenderControl()->SetRenderMode(RenderControlClass::ColourMode);
    EXPECT_EQ(sampleColour(0), QColor(Qt::white));
    EXPECT_EQ(sampleColour(1), QColor(200, 0, 0));
    EXPECT_EQ(sampleColour(2), QColor(0, 150, 0));
    ASSERT_TRUE(SaveTestShot(window, QStringLiteral("mapping_sample_controls")));
    EXPECT_EQ(row[2]->toolTip(), QStringLiteral("Darstellung 3"));
    EXPECT_EQ(row[1]->icon().pixmap(row[1]->iconSize()).toImage().pixelColor(13, 13), QColor(0, 150, 0));
    EXPECT_EQ(image->pixmap().toImage().pixelColor(16, 16), QColor(0, 0, 220));

    // Drawn when shown: a list item follows the live table.
    paint(30, QColor(250, 250, 0));
    EXPECT_EQ(sampleColour(1), QColor(250, 250, 0));
}
