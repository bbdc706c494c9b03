// The extended layout designer window, scripted offscreen: new elements,
// moving and sizing with their bounds, the ratio rules, selection by click,
// deleting, keys, header and footer items and the questions of "Speichern".

#include "photodoc/layouts/LayoutDesignerExtended.h"

#include "photodoc/app/PictorFolders.h"

#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QFile>
#include <QFontDialog>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

using namespace photodoc;
using MStep = TLayoutDesignerExtended::MStep;

namespace {

class DesignerTest : public ::testing::Test
{
protected:
    TKQPageElementText *heading(int x, int y)
    {
        auto text = std::make_unique<TKQPageElementText>();
        text->Guid = QUuid::createUuid();
        text->ElementType = TKQPageElementType::Heading;
        text->X = x;
        text->Y = y;
        text->Width = 200;
        text->Height = 13;
        TKQPageElementText *raw = layout.adopt(std::move(text));
        layout.Elements.append(raw);
        return raw;
    }
    TKQPageElementImage *picture(int x, int y, int w, int h, bool proportional)
    {
        auto image = std::make_unique<TKQPageElementImage>();
        image->Guid = QUuid::createUuid();
        image->ElementType = TKQPageElementType::Image;
        image->X = x;
        image->Y = y;
        image->Width = w;
        image->Height = h;
        image->Orientation = h < w ? TKQOrientation::Landscape : TKQOrientation::Portrait;
        image->ProportionalScale = proportional;
        TKQPageElementImage *raw = layout.adopt(std::move(image));
        layout.Elements.append(raw);
        return raw;
    }
    TKQPageElementText *caption(TKQPageElementImage &image, int x, int y, int w)
    {
        TKQPageElementText *text = heading(x, y);
        text->ElementType = TKQPageElementType::PicCaption;
        text->Width = w;
        image.Caption.append(text);
        return text;
    }
    // Header items: a 10 pt text left, a logo right; footer items empty.
    void headerItems()
    {
        TKQHeaderFooterElement &text = layout.HeaderFooter[0];
        text.X = 20;
        text.Y = 20;
        text.Width = 150;
        text.ElementType = TKQHeaderFooterType::HFText;
        text.TextFont = std::make_shared<TFont>();
        text.TextFont->Name = QStringLiteral("Arial");
        text.TextFont->Size = 10;
        text.TextLineSpace = 3;
        text.ImageHeight = 60;
        TKQHeaderFooterElement &logo = layout.HeaderFooter[1];
        logo.X = 300;
        logo.Y = 10;
        logo.Width = 100;
        logo.ImageHeight = 50;
        logo.ElementType = TKQHeaderFooterType::HFImage;
        logo.TextFont = std::make_shared<TFont>();
    }
    TLayoutDesignerExtended &open(bool nameChanged = false)
    {
        designer = std::make_unique<TLayoutDesignerExtended>();
        designer->SetLayout(&layout, nameChanged);
        return *designer;
    }

    ScriptedPromptGuard asked;
    TKQLayout layout;
    std::unique_ptr<TLayoutDesignerExtended> designer;
};

} // namespace

TEST_F(DesignerTest, ANewPictureComesWithTwoCaptionLinesAndIsSelected)
{
    TLayoutDesignerExtended &d = open();
    EXPECT_EQ(d.PageControl->currentIndex(), 1);
    EXPECT_FALSE(d.bDelete->isEnabled());
    d.bNewImage->click();
    auto *image = dynamic_cast<TKQPageElementImage *>(d.model().SelectedElement);
    ASSERT_TRUE(image);
    EXPECT_EQ(std::tuple(image->X, image->Y, image->Width, image->Height), std::tuple(60, 197, 300, 200));
    EXPECT_EQ(image->Orientation, TKQOrientation::Landscape);
    EXPECT_TRUE(image->ProportionalScale);
    ASSERT_EQ(image->Caption.size(), 2);
    EXPECT_EQ(std::tuple(image->Caption[0]->X, image->Caption[0]->Y, image->Caption[0]->Width),
        std::tuple(60, 402, 35));
    EXPECT_EQ(std::tuple(image->Caption[1]->X, image->Caption[1]->Y, image->Caption[1]->Width),
        std::tuple(100, 402, 260));
    EXPECT_EQ(image->Caption[0]->Font->Name, QStringLiteral("Arial"));
    EXPECT_EQ(d.pageElements().size(), 3);
    EXPECT_EQ(d.seCaptionLines->value(), 1);
    EXPECT_TRUE(d.seCaptionLines->isEnabled());
    EXPECT_TRUE(d.rbLandscape->isChecked());
    EXPECT_TRUE(d.bDelete->isEnabled());
    EXPECT_TRUE(d.pageLayoutChanged());
    ASSERT_TRUE(SaveTestShot(d, QStringLiteral("LayoutDesignerExtended")));

    d.bNewHeading->click();
    auto *text = dynamic_cast<TKQPageElementText *>(d.model().SelectedElement);
    ASSERT_TRUE(text);
    EXPECT_EQ(std::tuple(text->X, text->Y, text->Width, text->Height), std::tuple(110, 291, 200, 13));
    EXPECT_EQ(d.lTextFont->text(), QStringLiteral("Arial, 10pt"));
    EXPECT_TRUE(d.bTextFont->isEnabled());
}

TEST_F(DesignerTest, MovesStopAtTheirBoundsAndStillMarkTheLayoutChanged)
{
    struct Case
    {
        int step;
        MStep move;
        int x, y;
        int endX, endY;
    };
    const Case cases[] = {{10, MStep::Left, 12, 100, 2, 100}, {10, MStep::Left, 2, 100, 2, 100},
        {1, MStep::Left, 3, 100, 2, 100}, {1, MStep::Left, 2, 100, 2, 100},
        {2, MStep::Right, 406, 100, 408, 100}, {2, MStep::Right, 408, 100, 408, 100},
        {10, MStep::Up, 50, 11, 50, 11}, {10, MStep::Up, 50, 12, 50, 2}, {2, MStep::Down, 50, 580, 50, 582},
        {2, MStep::Down, 50, 582, 50, 582}};
    for (const Case &c : cases) {
        layout = TKQLayout();
        TKQPageElementText *text = heading(c.x, c.y);
        TLayoutDesignerExtended &d = open();
        d.PreviewClick({c.x + 1, c.y + 1});
        ASSERT_EQ(d.model().SelectedElement, text);
        (c.step == 10 ? d.sbStep5 : c.step == 1 ? d.sbStep05 : d.sbStep1)->click();
        d.Step(c.move);
        EXPECT_EQ(std::pair(text->X, text->Y), std::pair(c.endX, c.endY)) << c.x << "," << c.y;
        EXPECT_TRUE(d.pageLayoutChanged());
        EXPECT_FALSE(d.headerFooterChanged());
    }
    // The buttons themselves: "5 mm" and left twice from X 12.
    layout = TKQLayout();
    TKQPageElementText *text = heading(12, 100);
    TLayoutDesignerExtended &d = open();
    d.PreviewClick({20, 105});
    d.sbStep5->click();
    d.stepButtons[0]->click();
    EXPECT_EQ(text->X, 2);
    d.stepButtons[0]->click();
    EXPECT_EQ(text->X, 2);
    EXPECT_EQ(d.valueLabels[0]->text(), QLocale().toString(1.0, 'f', 2));
}

TEST_F(DesignerTest, SizingFollowsTheKindAndTheRatioRules)
{
    TKQPageElementImage *image = picture(60, 197, 300, 200, true);
    TKQPageElementText *text = heading(60, 450);
    TLayoutDesignerExtended &d = open();
    d.PreviewClick({70, 210});
    ASSERT_EQ(d.model().SelectedElement, image);
    EXPECT_TRUE(d.rb23->isChecked());
    d.sbDimensions->click();
    EXPECT_FALSE(d.stepButtons[0]->isEnabled());
    EXPECT_TRUE(d.stepButtons[4]->isEnabled());
    d.stepButtons[4]->click(); // wider by 2: 302 x 2/3 = 201.33
    EXPECT_EQ(std::pair(image->Width, image->Height), std::pair(302, 201));
    d.Step(MStep::Taller); // the bottom edge stays, the width follows: 203 x 1.5
    EXPECT_EQ(std::tuple(image->Height, image->Y, image->Width), std::tuple(203, 195, 304));
    d.rb43->click(); // 4:3 on a landscape picture: height = width / 4 x 3
    EXPECT_EQ(image->Height, 228);
    d.Step(MStep::Narrower); // 302 x 0.75 = 226.5 to even
    EXPECT_EQ(std::pair(image->Width, image->Height), std::pair(302, 226));

    d.PreviewClick({70, 455});
    ASSERT_EQ(d.model().SelectedElement, text);
    d.Step(MStep::Taller);
    d.Step(MStep::Lower);
    EXPECT_EQ(std::tuple(text->Y, text->Height), std::tuple(450, 13));
    d.Step(MStep::Wider);
    EXPECT_EQ(text->Width, 202);
    layout.Elements.clear();
}

TEST_F(DesignerTest, SwappingATallPictureAsksAndFitsItToThePageWidth)
{
    TKQPageElementImage *image = picture(60, 40, 200, 500, true);
    TLayoutDesignerExtended &d = open();
    d.PreviewClick({70, 50});
    ASSERT_EQ(d.model().SelectedElement, image);
    EXPECT_TRUE(d.rbPortrait->isChecked());

    asked->buttons = {QMessageBox::No};
    d.rbLandscape->click();
    EXPECT_EQ(std::pair(image->Width, image->Height), std::pair(200, 500));
    EXPECT_EQ(asked->messages(),
        QStringList {QStringLiteral("Durch den Tausch wird das Bild zu breit. Auf Seitenbreite einpassen?")});
    EXPECT_TRUE(d.rbPortrait->isChecked());

    asked->buttons = {QMessageBox::Yes};
    d.rbLandscape->click();
    EXPECT_EQ(std::pair(image->Width, image->Height), std::pair(410, 164));
    EXPECT_EQ(image->Orientation, TKQOrientation::Landscape);
    EXPECT_TRUE(d.rbLandscape->isChecked());

    // Landscape back to portrait swaps without a question.
    asked->asked.clear();
    d.rbPortrait->click();
    EXPECT_EQ(std::pair(image->Width, image->Height), std::pair(164, 410));
    EXPECT_TRUE(asked->asked.isEmpty());
}

TEST_F(DesignerTest, ClickingWhereElementsOverlapSelectsTheLaterOne)
{
    TKQPageElementImage *image = picture(60, 197, 300, 200, false);
    TKQPageElementText *line = caption(*image, 60, 390, 100);
    TLayoutDesignerExtended &d = open();
    d.PreviewClick({70, 392});
    EXPECT_EQ(d.model().SelectedElement, line);
    d.PreviewClick({70, 389});
    EXPECT_EQ(d.model().SelectedElement, image);
    // Right and bottom edges do not belong to an element.
    d.PreviewClick({360, 250});
    EXPECT_EQ(d.model().SelectedElement, nullptr);
    d.PreviewClick({60, 197});
    EXPECT_EQ(d.model().SelectedElement, image);
    d.PreviewClick({500, 100});
    EXPECT_EQ(d.model().SelectedElement, nullptr);
    EXPECT_FALSE(d.bDelete->isEnabled());
}

TEST_F(DesignerTest, DeletingFollowsTheKindOfTheSelectedElement)
{
    TKQPageElementImage *image = picture(60, 197, 300, 200, false);
    TKQPageElementText *first = caption(*image, 60, 402, 35);
    caption(*image, 100, 402, 260);
    caption(*image, 100, 416, 260);
    heading(110, 20);
    TLayoutDesignerExtended &d = open();

    d.PreviewClick({70, 405});
    ASSERT_EQ(d.model().SelectedElement, first);
    d.bDelete->click();
    EXPECT_EQ(asked->messages(), QStringList {QStringLiteral("Zum Löschen bitte Zeilenanzahl reduzieren.")});
    EXPECT_EQ(d.pageElements().size(), 5);

    d.PreviewClick({70, 210});
    EXPECT_EQ(d.seCaptionLines->value(), 2);
    d.seCaptionLines->setValue(1);
    EXPECT_EQ(image->Caption.size(), 2);
    EXPECT_EQ(d.pageElements().size(), 4);

    asked->asked.clear();
    asked->buttons = {QMessageBox::No};
    d.bDelete->click();
    EXPECT_TRUE(
        asked->messages().value(0).startsWith(QStringLiteral("Achtung: Das Löschen von Bildplatzhaltern")));
    EXPECT_EQ(d.pageElements().size(), 4);
    asked->buttons = {QMessageBox::Yes};
    d.bDelete->click();
    EXPECT_EQ(d.pageElements().size(), 1);
    EXPECT_EQ(d.model().SelectedElement, nullptr);

    d.PreviewClick({120, 25});
    d.bDelete->click();
    EXPECT_TRUE(d.pageElements().isEmpty());
    EXPECT_TRUE(d.pageLayoutChanged());
    layout.Elements.clear();
}

TEST_F(DesignerTest, MoreCaptionLinesThanThePageHoldsAreRefused)
{
    TKQPageElementImage *image = picture(60, 300, 300, 200, false);
    caption(*image, 60, 505, 35);
    caption(*image, 100, 582, 260);
    TLayoutDesignerExtended &d = open();
    d.PreviewClick({70, 310});
    ASSERT_EQ(d.seCaptionLines->value(), 1);
    d.seCaptionLines->setValue(2);
    EXPECT_EQ(
        asked->messages(), QStringList {QStringLiteral("Bildunterschrift überschreitet die Seitenhöhe!")});
    EXPECT_EQ(d.seCaptionLines->value(), 1);
    EXPECT_EQ(image->Caption.size(), 2);

    image->Caption.last()->Y = 420;
    d.seCaptionLines->setValue(2);
    ASSERT_EQ(image->Caption.size(), 3);
    EXPECT_EQ(std::tuple(image->Caption[2]->X, image->Caption[2]->Y, image->Caption[2]->Width),
        std::tuple(100, 434, 260));
}

TEST_F(DesignerTest, KeysWorkOnlyWhileNoControlHasTheFocus)
{
    TKQPageElementText *text = heading(100, 100);
    layout.Name = QStringLiteral("Neu");
    TLayoutDesignerExtended &d = open();
    d.show();
    d.activateWindow();
    QApplication::setActiveWindow(&d);
    EXPECT_FALSE(d.DesignerKey(Qt::Key_Left)); // nothing selected
    d.PreviewClick({110, 105});
    EXPECT_TRUE(d.DesignerKey(Qt::Key_Left));
    EXPECT_EQ(text->X, 98);
    d.sbDimensions->click();
    EXPECT_TRUE(d.DesignerKey(Qt::Key_Right));
    EXPECT_EQ(text->Width, 202);

    d.eLayoutName->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), d.eLayoutName);
    EXPECT_FALSE(d.DesignerKey(Qt::Key_Delete));
    EXPECT_FALSE(d.DesignerKey(Qt::Key_Right));
    d.DeleteSelected();
    EXPECT_EQ(d.pageElements().size(), 1);
    EXPECT_EQ(text->Width, 202);

    d.setFocus();
    EXPECT_TRUE(d.DesignerKey(Qt::Key_Delete));
    EXPECT_TRUE(d.pageElements().isEmpty());
    layout.Elements.clear();
}

TEST_F(DesignerTest, HeaderItemsTakeSpacingTypeAndFont)
{
    headerItems();
    TLayoutDesignerExtended &d = open();
    d.PreviewClick({25, 25});
    ASSERT_EQ(d.model().SelectedHeaderFooterItem, 0);
    EXPECT_EQ(d.PageControl->currentIndex(), 0);
    EXPECT_TRUE(d.cbLineSpace->isEnabled());
    EXPECT_EQ(d.cbLineSpace->currentIndex(), -1);
    EXPECT_EQ(d.cbElementType->currentIndex(), 0);
    EXPECT_EQ(d.lHeaderFooterFont->text(), QStringLiteral("Arial, 10pt"));
    EXPECT_EQ(d.ScreenFontPixels(10), 13);

    const std::pair<int, int> spacings[] = {{2, 6}, {1, 3}, {3, 13}, {0, 0}};
    for (const auto &[choice, space] : spacings) {
        d.cbLineSpace->setCurrentIndex(choice);
        emit d.cbLineSpace->activated(choice);
        EXPECT_EQ(d.headerFooterItem(0).TextLineSpace, space) << choice;
    }
    EXPECT_TRUE(d.headerFooterChanged());
    EXPECT_FALSE(d.pageLayoutChanged());

    d.cbElementType->setCurrentIndex(2);
    emit d.cbElementType->activated(2);
    EXPECT_TRUE(d.headerFooterItem(0).ContentFromData);
    EXPECT_FALSE(d.mFixedText->isHidden());
    d.mFixedText->setPlainText(QStringLiteral("Firma\nOrt"));
    EXPECT_EQ(d.headerFooterItem(0).FixedData, QStringLiteral("Firma\nOrt"));
    ASSERT_TRUE(SaveTestShot(d, QStringLiteral("LayoutDesignerExtendedHeaderFooter")));

    asked->dialogResults = {QDialog::Accepted};
    asked->onDialog = [](QDialog &dialog) {
        QFont font(QStringLiteral("Tahoma"));
        font.setPointSize(12);
        static_cast<QFontDialog &>(dialog).setCurrentFont(font);
    };
    d.cbLineSpace->setCurrentIndex(2);
    d.bHeaderFooterFont->click();
    EXPECT_EQ(d.headerFooterItem(0).TextFont->Size, 12);
    EXPECT_EQ(layout.HeaderFooter[0].TextFont->Size, 12); // the font is shared
    EXPECT_EQ(d.headerFooterItem(0).TextLineSpace, 8); // 16 x 0.5

    d.PreviewClick({310, 20});
    ASSERT_EQ(d.model().SelectedHeaderFooterItem, 1);
    EXPECT_FALSE(d.cbLineSpace->isEnabled());
    EXPECT_FALSE(d.bHeaderFooterFont->isEnabled());
    EXPECT_EQ(d.cbElementType->currentIndex(), 1);
    d.Step(MStep::Taller);
    EXPECT_EQ(std::pair(d.headerFooterItem(1).ImageHeight, d.headerFooterItem(1).Y), std::pair(52, 8));
    d.Step(MStep::Right);
    EXPECT_EQ(d.headerFooterItem(1).X, 302);
}

TEST_F(DesignerTest, ChosenLogoIsStoredAsBase64LinesAndSizesTheItem)
{
    QTemporaryDir dir;
    QImage logo(200, 50, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    const QString file = dir.filePath(QStringLiteral("logo.png"));
    ASSERT_TRUE(logo.save(file));
    QFile read(file);
    ASSERT_TRUE(read.open(QIODevice::ReadOnly));
    const QByteArray bytes = read.readAll();

    headerItems();
    TLayoutDesignerExtended &d = open();
    d.PreviewClick({310, 20});
    ASSERT_EQ(d.model().SelectedHeaderFooterItem, 1);
    d.cbElementType->setCurrentIndex(3);
    emit d.cbElementType->activated(3);
    EXPECT_FALSE(d.bChooseImage->isHidden());
    EXPECT_TRUE(d.headerFooterItem(1).ContentFromData);
    asked->texts = {file};
    d.bChooseImage->click();
    EXPECT_EQ(asked->asked.last().text, QStringLiteral("Bild wählen"));

    const QString text = d.headerFooterItem(1).FixedData;
    const QStringList lines = text.split(QLatin1Char('\n'));
    ASSERT_GE(lines.size(), 2);
    EXPECT_TRUE(lines.last().isEmpty()); // every line ends with a break
    for (int i = 0; i + 2 < lines.size(); ++i)
        EXPECT_EQ(lines[i].size(), 76) << i;
    EXPECT_LE(lines[lines.size() - 2].size(), 76);
    EXPECT_EQ(QByteArray::fromBase64(text.toLatin1()), bytes);
    EXPECT_EQ(d.headerFooterItem(1).Width, 200); // 50 x 200 / 50
    EXPECT_TRUE(d.headerFooterChanged());
    EXPECT_FALSE(Base64ToBitmap(text).isNull());
}

TEST_F(DesignerTest, LinesComeAndGoWithTheirCheckBoxes)
{
    TLayoutDesignerExtended &d = open();
    EXPECT_FALSE(d.bLineColor[0]->isEnabled());
    d.cbLine[0]->setChecked(true);
    ASSERT_TRUE(d.headerLine());
    EXPECT_EQ(
        std::tuple(d.headerLine()->X, d.headerLine()->Y, d.headerLine()->Width), std::tuple(35, 60, 350));
    EXPECT_EQ(d.model().SelectedElement, d.headerLine());
    EXPECT_TRUE(d.bLineColor[0]->isEnabled());
    d.seLineWidth[0]->setValue(5);
    EXPECT_EQ(d.headerLine()->Height, 5);
    asked->dialogResults = {QDialog::Accepted};
    asked->onDialog
        = [](QDialog &dialog) { static_cast<QColorDialog &>(dialog).setCurrentColor(QColor(255, 0, 0)); };
    d.bLineColor[0]->click();
    EXPECT_EQ(d.headerLine()->Color, TColor(0x0000FF));

    d.cbLine[1]->setChecked(true);
    ASSERT_TRUE(d.footerLine());
    EXPECT_EQ(d.footerLine()->Y, 534);
    d.PreviewClick({100, 534});
    ASSERT_EQ(d.model().SelectedElement, d.footerLine());
    d.DeleteSelected();
    EXPECT_EQ(d.footerLine(), nullptr);
    EXPECT_FALSE(d.cbLine[1]->isChecked());
    EXPECT_FALSE(d.seLineWidth[1]->isEnabled());
    EXPECT_EQ(d.pageElements().size(), 1);
    EXPECT_TRUE(d.headerFooterChanged());
    EXPECT_FALSE(d.pageLayoutChanged());
}

TEST_F(DesignerTest, SpeichernAsksForEachChangedPartAndNeedsAName)
{
    headerItems();
    heading(100, 100);
    layout.Name = QStringLiteral("Mein Layout");
    {
        TLayoutDesignerExtended &d = open(true);
        d.eLayoutName->clear();
        d.Save();
        EXPECT_EQ(asked->messages(), QStringList {QStringLiteral("Layout muss Namen besitzen!")});
        EXPECT_EQ(asked->asked.last().icon, MPromptIcon::Error);
        EXPECT_NE(d.result(), QDialog::Accepted);
    }
    struct Case
    {
        QMessageBox::StandardButton header, page;
        bool accepted, headerWritten, pageWritten;
    };
    const Case cases[] = {{QMessageBox::No, QMessageBox::Yes, true, false, true},
        {QMessageBox::Yes, QMessageBox::No, true, true, false},
        {QMessageBox::Cancel, QMessageBox::Yes, false, false, true},
        {QMessageBox::Yes, QMessageBox::Cancel, false, true, false}};
    for (const Case &c : cases) {
        asked->asked.clear();
        layout = TKQLayout();
        headerItems();
        heading(100, 100);
        layout.Name = QStringLiteral("Mein Layout");
        TLayoutDesignerExtended &d = open(false);
        d.eLayoutName->setText(QStringLiteral("Neuer Name"));
        d.PreviewClick({25, 25});
        d.Step(MStep::Down);
        asked->buttons = {c.header, c.page};
        d.Save();
        EXPECT_EQ(asked->messages(),
            (QStringList {QStringLiteral("Sollen die Änderungen an Kopf- und Fußzeile gespeichert werden?"),
                QStringLiteral("Sollen die Änderungen am Layout gespeichert werden?")}));
        EXPECT_EQ(d.result() == QDialog::Accepted, c.accepted);
        EXPECT_EQ(layout.Name, QStringLiteral("Neuer Name"));
        EXPECT_EQ(layout.HeaderFooterChanged, c.headerWritten);
        EXPECT_EQ(layout.PageLayoutChanged, c.pageWritten);
        EXPECT_EQ(layout.HeaderFooter[0].Y, c.headerWritten ? 22 : 20);
        EXPECT_EQ(layout.Elements.size(), c.pageWritten ? 1 : 0);
    }
}

TEST_F(DesignerTest, PreviewShowsTheSelectedPictureWithItsCaptionsInRed)
{
    headerItems();
    layout.HeaderFooter[0].ContentFromData = true;
    layout.HeaderFooter[0].FixedData = QStringLiteral("Firma Muster\nHauptstraße 1\n");
    heading(110, 80);
    TLayoutDesignerExtended &d = open();
    d.bNewImage->click();
    QImage shot(420, 594, QImage::Format_RGB32);
    {
        QPainter painter(&shot);
        d.PaintPreview(painter);
    }
    const QDir dir(QStringLiteral(QD_TEST_SHOTS_DIR));
    ASSERT_TRUE(dir.mkpath(QStringLiteral(".")));
    ASSERT_TRUE(shot.save(dir.filePath(QStringLiteral("LayoutDesignerPreview.png"))));
    EXPECT_EQ(QColor(shot.pixel(200, 402)), QColor(Qt::red)); // the caption's top edge
    EXPECT_EQ(QColor(shot.pixel(61, 250)), QColor(Qt::lightGray)); // the selected picture's fill
    EXPECT_EQ(QColor(shot.pixel(5, 5)), QColor(Qt::white));
    layout.Elements.clear();
}
