// The mapping samples on bitmaps, speed buttons, images and colour buttons,
// and the list forms that fill mapping combo and list boxes.

#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/MappingItemDelegate.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QToolButton>

#include <gtest/gtest.h>

using K = vx09Kartierungsverwaltung;

namespace {

// Red solid fill in a blue border of width 3.
MKartierungEintrag redArea(Qt::BrushStyle pattern = Qt::SolidPattern)
{
    MKartierungEintrag k;
    k.CommonData.Nr = 31;
    k.CommonData.Randfarbe = 0xFF0000; // blue
    k.CommonData.RandStaerke = 3;
    k.GDIDisplay.Fuellfarbe = 0x0000FF; // red
    k.GDIDisplay.Fuellmuster = pattern;
    k.TextureDisplay.TextureIDREF = -1;
    return k;
}

constexpr QRgb kRed = qRgb(255, 0, 0);
constexpr QRgb kBlue = qRgb(0, 0, 255);
constexpr QRgb kWhite = qRgb(255, 255, 255);

} // namespace

TEST(MappingSampleImages, BitmapFramesFollowTheBorderWidthSwitch)
{
    struct Case
    {
        bool borderWidth;
        int frames;
    } cases[] = {{true, 5}, {false, 2}};
    for (const Case &c : cases) {
        QImage bit;
        K::DrawKartierung2Bitmap(bit, 30, 20, redArea(), c.borderWidth, true, false, 0xFFFFFF);
        ASSERT_EQ(bit.size(), QSize(30, 20));
        for (int i = 0; i < c.frames; ++i)
            EXPECT_EQ(bit.pixel(i, 10), kBlue) << c.frames << " frame " << i;
        EXPECT_EQ(bit.pixel(c.frames, 10), kRed) << "the fill inside the frames";
        EXPECT_EQ(bit.pixel(15, 10), kRed);
    }
    // Without filling the pattern is clear: background inside the frames.
    QImage clear;
    K::DrawKartierung2Bitmap(clear, 30, 20, redArea(), false, false, false, 0xFFFFFF);
    EXPECT_EQ(clear.pixel(15, 10), kWhite);
    // The brightness factor 128 / 127 lifts a dark fill, never past 255.
    MKartierungEintrag dark = redArea();
    dark.GDIDisplay.Fuellfarbe = 0x000064; // red 100
    QImage lifted;
    K::DrawKartierung2Bitmap(lifted, 30, 20, dark, false, true, true, 0xFFFFFF);
    EXPECT_EQ(qRed(lifted.pixel(15, 10)), qRound(100 * 128 / 127.0));
}

TEST(MappingSampleImages, SpeedButtonGlyphs)
{
    const QRgb face = QApplication::palette().color(QPalette::Button).rgb();
    const QImage enabled = K::SpeedbuttonGlyph(QSize(24, 24), redArea(), true, true, false, false);
    EXPECT_EQ(enabled.pixel(2, 12), face) << "the button face around the inset sample";
    EXPECT_EQ(enabled.pixel(4, 12), kBlue);
    EXPECT_EQ(enabled.pixel(12, 12), kRed);
    const QImage disabled = K::SpeedbuttonGlyph(QSize(24, 24), redArea(), false, true, false, false);
    EXPECT_EQ(disabled.pixel(12, 12), face) << "a disabled button shows no sample";

    // Four states side by side: up, disabled, down, exclusive on white.
    const QImage strip = K::SpeedbuttonGlyph4States(QSize(20, 20), redArea(), true, false);
    ASSERT_EQ(strip.size(), QSize(80, 20));
    const QRgb grey = QColor(Qt::lightGray).rgb();
    const QRgb shadow = QApplication::palette().color(QPalette::Dark).rgb();
    EXPECT_EQ(strip.pixel(10, 10), kRed);
    EXPECT_EQ(strip.pixel(1, 1), grey);
    EXPECT_EQ(strip.pixel(30, 10), shadow);
    EXPECT_EQ(strip.pixel(21, 1), grey);
    EXPECT_EQ(strip.pixel(50, 10), kRed);
    EXPECT_EQ(strip.pixel(70, 10), kRed);
    EXPECT_EQ(strip.pixel(61, 1), kWhite);
}

TEST(MappingSampleImages, ImageAndColourButtons)
{
    // RandStaerke nested frames, then the fill.
    const QImage image = K::KartButtonImage(QSize(20, 20), redArea(), 0xFFFFFF);
    EXPECT_EQ(image.pixel(0, 10), kBlue);
    EXPECT_EQ(image.pixel(2, 10), kBlue);
    EXPECT_EQ(image.pixel(10, 10), kRed);

    const QRgb lightBlue = qRgb(0xCD, 0xE3, 0xFF);
    const QRgb green = QColor(Qt::green).rgb();
    struct Case
    {
        const char *name;
        bool used, selected;
        std::optional<bool> drawFrame;
        QRgb ground, fill;
        int inset;
    } cases[] = {
        {"short form", false, false, std::nullopt, green, kRed, 4},
        {"short form used", true, false, std::nullopt, green, qRgb(0, 0, 0), 4},
        {"short form selected", false, true, std::nullopt, kWhite, kRed, 4},
        {"long form used", true, false, false, lightBlue, qRgb(255, 255, 0), 4},
        {"long form selected", false, true, false, kWhite, kRed, 4},
        {"framed selected keeps its ground", false, true, true, lightBlue, kRed, 3},
    };
    for (const Case &c : cases) {
        const QImage b = K::KartButton2Image(QSize(24, 24), redArea(), c.used, c.selected, c.drawFrame);
        EXPECT_EQ(b.pixel(0, 12), c.ground) << c.name;
        EXPECT_EQ(b.pixel(12, 12), c.fill) << c.name;
        // The pattern box lies 2 pixels inside the inner rectangle.
        EXPECT_EQ(b.pixel(c.inset + 2, 12), c.fill) << c.name;
        EXPECT_EQ(b.pixel(c.inset + 1, 12), c.ground) << c.name;
    }
}

TEST(MappingSampleControls, ListFormsFillTheBoxAndSelectTheLastFlagged)
{
    QComboBox cb;
    cb.addItem(QStringLiteral("alt"));
    K::DrawKartierungComboboxControl(cb, {30, 40, 105, 31}, false, {40, 31, 99});
    ASSERT_EQ(cb.count(), 4);
    EXPECT_EQ(cb.itemText(0), QStringLiteral("Darstellung 1"));
    EXPECT_EQ(cb.itemText(1), QStringLiteral("Sonnenkollektor"));
    EXPECT_EQ(cb.itemText(2), QStringLiteral("Wand / Hüllfläche"));
    EXPECT_EQ(cb.itemData(2).toInt(), 105);
    EXPECT_EQ(cb.currentIndex(), 3) << "the last flagged item";
    EXPECT_FALSE(cb.isEnabled());
    EXPECT_TRUE(qobject_cast<MappingItemDelegate *>(cb.itemDelegate()));

    QListWidget lb;
    K::DrawKartierungListboxControl(lb, {-1, 30}, true);
    ASSERT_EQ(lb.count(), 2);
    EXPECT_EQ(lb.item(0)->text(), QStringLiteral("Standard"));
    EXPECT_EQ(lb.item(1)->data(Qt::UserRole).toInt(), 30);
    EXPECT_EQ(lb.currentRow(), 0) << "nothing flagged: the first item";
    EXPECT_TRUE(lb.isEnabled());
    // Filling again replaces the items and keeps the one delegate.
    QAbstractItemDelegate *delegate = lb.itemDelegate();
    K::DrawKartierungListboxControl(lb, {}, true);
    EXPECT_EQ(lb.count(), 0);
    EXPECT_EQ(lb.currentRow(), -1);
    EXPECT_EQ(lb.itemDelegate(), delegate);
}

TEST(MappingSampleControls, ButtonsTakeTheirGlyphsHintsAndRowOfMappings)
{
    QToolButton sb;
    sb.resize(30, 30);
    K::DrawKartierungSpeedbuttonControl(sb, redArea(), false, true, false, true);
    EXPECT_EQ(sb.toolTip(), QStringLiteral("Darstellung 2"));
    EXPECT_FALSE(sb.isEnabled());
    EXPECT_EQ(sb.iconSize(), QSize(24, 24));

    QToolButton four;
    four.resize(30, 30);
    K::DrawKartierungSpeedbuttonControl4States(four, redArea(), true, false);
    const QImage up = four.icon().pixmap(QSize(24, 24), QIcon::Normal, QIcon::Off).toImage();
    const QImage exclusive = four.icon().pixmap(QSize(24, 24), QIcon::Normal, QIcon::On).toImage();
    const QImage disabled = four.icon().pixmap(QSize(24, 24), QIcon::Disabled, QIcon::Off).toImage();
    EXPECT_EQ(up.pixel(1, 1), QColor(Qt::lightGray).rgb());
    EXPECT_EQ(exclusive.pixel(1, 1), kWhite);
    EXPECT_EQ(disabled.pixel(12, 12), QApplication::palette().color(QPalette::Dark).rgb());

    // A row of buttons from mapping numbers, and its list box.
    vx09Kartierungsverwaltung manager;
    MKartierungEintrag blue = redArea();
    blue.CommonData.Nr = 32;
    blue.GDIDisplay.Fuellfarbe = 0xFF0000;
    manager.SetKartierung(31, redArea());
    manager.SetKartierung(32, blue);
    QToolButton a, b, spare;
    for (QToolButton *button : {&a, &b, &spare})
        button->resize(30, 30);
    QListWidget lb;
    manager.DrawCardControls({&a, &b, &spare}, {31, 32}, &lb, true, false);
    EXPECT_EQ(a.icon().pixmap(QSize(24, 24)).toImage().pixel(12, 12), kRed);
    EXPECT_EQ(b.icon().pixmap(QSize(24, 24)).toImage().pixel(12, 12), kBlue);
    EXPECT_EQ(b.toolTip(), QStringLiteral("Darstellung 3"));
    EXPECT_TRUE(spare.icon().isNull()) << "more buttons than numbers";
    EXPECT_EQ(lb.count(), 2);

    QLabel image;
    image.resize(20, 20);
    K::KartButtonZeichnen(image, redArea(), 0xFFFFFF);
    EXPECT_EQ(image.toolTip(), QStringLiteral("Darstellung 2"));
    EXPECT_EQ(image.pixmap().toImage().pixel(10, 10), kRed);
    QPushButton colour;
    colour.resize(30, 30);
    K::KartButtonZeichnen2(colour, redArea(), true, false, false);
    EXPECT_EQ(colour.icon().pixmap(QSize(24, 24)).toImage().pixel(12, 12), qRgb(255, 255, 0));
}

TEST(MappingSampleControls, TheItemHandlerDrawsTheStoredMappingOrAnEmptySample)
{
    vx09Kartierungsverwaltung manager;
    manager.SetKartierung(31, redArea());
    QComboBox cb;
    K::DrawKartierungComboboxControl(cb, {31, -1}, true);
    cb.addItem(QStringLiteral("ohne Nummer"));
    const auto item = [&](const QObject *box, int index) {
        QImage canvas(200, 18, QImage::Format_RGB32);
        canvas.fill(Qt::magenta);
        QPainter p(&canvas);
        manager.DrawKartierungControls(p, box, index, canvas.rect(), false);
        return canvas;
    };
    EXPECT_EQ(item(&cb, 0).pixel(9, 9), kRed);
    // -1 and an item without a number: the empty (white) sample.
    EXPECT_EQ(item(&cb, 1).pixel(9, 9), kWhite);
    EXPECT_EQ(item(&cb, 2).pixel(9, 9), kWhite);
    // Outside the items or another control: nothing drawn.
    EXPECT_EQ(item(&cb, 3).pixel(9, 9), QColor(Qt::magenta).rgb());
    QLabel other;
    EXPECT_EQ(item(&other, 0).pixel(9, 9), QColor(Qt::magenta).rgb());
    QListWidget lb;
    K::DrawKartierungListboxControl(lb, {31}, true);
    EXPECT_EQ(item(&lb, 0).pixel(9, 9), kRed);
}
