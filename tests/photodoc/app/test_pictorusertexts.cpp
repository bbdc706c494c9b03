#include "helpers/PictorControllerFixture.h"

#include "common/files/ShellFolders.h"
#include "photodoc/app/PictorExif.h"
#include "photodoc/app/getStringForm.h"

#include <QImage>
#include <QLocale>
#include <QMenu>
#include <QTime>

#include <exiv2/exiv2.hpp>

using namespace photodoc;
using CommonStructs::IEVect_vx10Command;

namespace {

QStringList items(const QTabWidget &tabs, int tab)
{
    QStringList result;
    if (auto *list = qobject_cast<QListWidget *>(tabs.widget(tab)))
        for (int i = 0; i < list->count(); ++i)
            result << list->item(i)->text();
    return result;
}

QList<int> selected(const QTabWidget &tabs)
{
    QList<int> result;
    if (auto *list = qobject_cast<QListWidget *>(tabs.currentWidget()))
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->isSelected())
                result << i;
    return result;
}

// A small JPEG; with tags it carries keywords, description, comment and model.
QString writeJpeg(const QString &file, bool tagged)
{
    QImage image(8, 8, QImage::Format_RGB32);
    image.fill(Qt::gray);
    EXPECT_TRUE(image.save(file, "JPG"));
    if (tagged) {
        auto jpeg = Exiv2::ImageFactory::open(file.toStdString());
        Exiv2::IptcData iptc;
        Exiv2::StringValue haus("Haus");
        Exiv2::StringValue riss("Riss");
        iptc.add(Exiv2::IptcKey("Iptc.Application2.Keywords"), &haus);
        iptc.add(Exiv2::IptcKey("Iptc.Application2.Keywords"), &riss);
        Exiv2::ExifData exif;
        exif["Exif.Image.ImageDescription"] = "Nordfassade";
        exif["Exif.Photo.UserComment"] = "charset=Ascii nach dem Regen";
        exif["Exif.Image.Model"] = "Kamera X";
        jpeg->setIptcData(iptc);
        jpeg->setExifData(exif);
        jpeg->writeMetadata();
    }
    return file;
}

} // namespace

class PictorUserTextsTest : public PictorControllerTest
{
protected:
    // The active tab becomes that tab, with those texts.
    void useTab(MPictorController &c, int tab, const QStringList &texts)
    {
        c.userTextList()[tab] = QStringList {c.userTextList()[tab].value(0)} + texts;
        c.RebuildUserTextTabs();
        form->PCUserTexts->setCurrentIndex(tab);
    }
};

TEST_F(PictorUserTextsTest, LoadingSkipsChildrenWithoutATitle)
{
    QDir().mkpath(data(QString()));
    QFile file(data(QStringLiteral("UserTexts.xml")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<?xml version=\"1.0\"?><kvoUserTexts>"
               "<Texte0 Text0=\"Eins\" Text1=\"a\" Text2=\"b\"/>"
               "<Texte1 Text1=\"ohne Titel\"/>"
               "<Texte2 Text0=\"Zwei\"/></kvoUserTexts>");
    file.close();
    MPictorController &c = start();
    ASSERT_EQ(c.userTextList().size(), 2);
    EXPECT_EQ(c.userTextList()[0], (QStringList {"Eins", "a", "b"}));
    EXPECT_EQ(form->PCUserTexts->count(), 2);
    EXPECT_EQ(form->PCUserTexts->tabText(1), QStringLiteral("Zwei"));
    EXPECT_EQ(items(*form->PCUserTexts, 0), (QStringList {"a", "b"}));
}

TEST_F(PictorUserTextsTest, AddDeleteMoveAndSortEditTheActiveTab)
{
    MPictorController &c = start();
    useTab(c, 0, {"eins", "zwei", "drei", "vier"});
    c.SelectUserText(2);
    form->ENewText->setText(QStringLiteral("neu"));
    form->SBAdd->click();
    EXPECT_EQ(items(*form->PCUserTexts, 0), (QStringList {"eins", "zwei", "neu", "drei", "vier"}));
    EXPECT_EQ(selected(*form->PCUserTexts), QList<int> {2});
    EXPECT_FALSE(form->SBAdd->isEnabled());
    EXPECT_FALSE(form->miAdd->isEnabled());

    c.SelectUserText(1);
    form->SBDelete->click();
    EXPECT_EQ(items(*form->PCUserTexts, 0), (QStringList {"eins", "neu", "drei", "vier"}));
    EXPECT_FALSE(form->SBDelete->isEnabled());
    c.DeleteUserText(); // nothing selected: the first goes
    EXPECT_EQ(items(*form->PCUserTexts, 0), (QStringList {"neu", "drei", "vier"}));

    c.SelectUserText(0);
    c.MoveText(-1);
    EXPECT_EQ(items(*form->PCUserTexts, 0), (QStringList {"neu", "drei", "vier"}));
    form->sbMoveTextDown->click();
    EXPECT_EQ(items(*form->PCUserTexts, 0), (QStringList {"drei", "neu", "vier"}));
    EXPECT_EQ(selected(*form->PCUserTexts), QList<int> {1});
    c.SelectUserText(2);
    c.MoveText(1);
    EXPECT_EQ(items(*form->PCUserTexts, 0), (QStringList {"drei", "neu", "vier"}));
    c.SelectUserText(-1);
    c.MoveText(1);
    EXPECT_EQ(items(*form->PCUserTexts, 0), (QStringList {"drei", "neu", "vier"}));

    useTab(c, 1, {"Zaun", "apfel", "Birne", "birke"});
    form->sbSortAlpha->click();
    EXPECT_EQ(c.userTextList()[1].value(0), QStringLiteral("Fassade"));
    EXPECT_EQ(items(*form->PCUserTexts, 1), (QStringList {"apfel", "birke", "Birne", "Zaun"}));
}

TEST_F(PictorUserTextsTest, ButtonsMenusAndPopupFollowTabAndSelection)
{
    MPictorController &c = start();
    const int numbering = form->PCUserTexts->count() - 1;
    useTab(c, 0, {"a", "b", "c"});
    const struct
    {
        int tab;
        int item;
        bool remove, up, down;
    } rows[] = {{0, -1, false, false, true}, {0, 0, true, false, true}, {0, 1, true, true, true},
        {0, 2, true, true, false}, {numbering, 1, false, false, false}};
    for (const auto &row : rows) {
        form->PCUserTexts->setCurrentIndex(row.tab);
        c.OnUserTextSelectionChanged(row.item);
        const std::string at = std::to_string(row.tab) + "/" + std::to_string(row.item);
        EXPECT_EQ(form->SBDelete->isEnabled(), row.remove) << at;
        EXPECT_EQ(form->miDelete->isEnabled(), row.remove) << at;
        EXPECT_EQ(form->sbMoveTextUp->isEnabled(), row.up) << at;
        EXPECT_EQ(form->miMoveTextUp->isEnabled(), row.up) << at;
        EXPECT_EQ(form->sbMoveTextDown->isEnabled(), row.down) << at;
        EXPECT_EQ(form->miMoveTextDown->isEnabled(), row.down) << at;
    }
    // The two entries are hidden; shown here to read their enabled state.
    const auto popup = [this](const char *name) {
        QAction *a = form->pmUserTexts->findChild<QAction *>(QString::fromLatin1(name));
        a->setVisible(true);
        const bool enabled = a->isEnabled();
        a->setVisible(false);
        return enabled;
    };
    form->PCUserTexts->setCurrentIndex(numbering);
    c.UpdateUserTextPopup();
    EXPECT_FALSE(popup("pmInsertTab"));
    EXPECT_FALSE(popup("pmDeleteTab"));
    form->PCUserTexts->setCurrentIndex(2);
    c.UpdateUserTextPopup();
    EXPECT_TRUE(popup("pmInsertTab"));
    EXPECT_TRUE(popup("pmDeleteTab"));
}

TEST_F(PictorUserTextsTest, TabsAreInsertedRenamedAndDeletedDownToOne)
{
    MPictorController &c = start();
    const int tabs = form->PCUserTexts->count();
    form->PCUserTexts->setCurrentIndex(1);
    c.InsertPage();
    ASSERT_EQ(form->PCUserTexts->count(), tabs + 1);
    EXPECT_EQ(form->PCUserTexts->tabText(2), QStringLiteral("neu"));
    EXPECT_EQ(c.userTextList()[2], QStringList {"neu"});

    form->PCUserTexts->setCurrentIndex(2);
    asked->dialogResults = {QDialog::Accepted};
    asked->onDialog = [](QDialog &dialog) {
        auto &text = static_cast<TgetStringForm &>(dialog);
        EXPECT_EQ(text.Text(), QStringLiteral("neu"));
        text.setText(QStringLiteral("Garten"));
    };
    c.RenamePage();
    EXPECT_EQ(asked->asked.last().caption, QStringLiteral("neuer Name"));
    EXPECT_EQ(form->PCUserTexts->tabText(2), QStringLiteral("Garten"));
    EXPECT_EQ(c.userTextList()[2].value(0), QStringLiteral("Garten"));
    asked->onDialog = nullptr;
    c.RenamePage(); // cancelled
    EXPECT_EQ(c.userTextList()[2].value(0), QStringLiteral("Garten"));

    while (form->PCUserTexts->count() > 1) {
        form->PCUserTexts->setCurrentIndex(0);
        c.DelUserText();
    }
    EXPECT_EQ(c.userTextList().size(), 1);
    c.DelUserText();
    ASSERT_EQ(c.userTextList().size(), 1);
    EXPECT_EQ(c.userTextList()[0], QStringList {"neu"});
    EXPECT_EQ(form->PCUserTexts->tabText(0), QStringLiteral("neu"));
}

TEST_F(PictorUserTextsTest, DragsFromTheFixedTabsCarryTheirTextsAndRoles)
{
    MPictorController &c = start();
    const int numbering = form->PCUserTexts->count() - 1;
    const struct
    {
        int item;
        const char *text;
        IEVect_vx10Command command;
    } rows[] = {{0, "Abb. ##", IEVect_vx10Command::vx10_BildNummerierung},
        {1, "Bild ##", IEVect_vx10Command::vx10_BildNummerierung},
        {2, "Foto ##", IEVect_vx10Command::vx10_BildNummerierung},
        {3, "Seite ## / ++", IEVect_vx10Command::vx10_SeitenNummerierung},
        {4, "Seite ## von ++", IEVect_vx10Command::vx10_SeitenNummerierung},
        {5, "Seite ##", IEVect_vx10Command::vx10_SeitenNummerierung},
        {6, "## / ++", IEVect_vx10Command::vx10_SeitenNummerierung},
        {7, "## von ++", IEVect_vx10Command::vx10_SeitenNummerierung},
        {8, "##", IEVect_vx10Command::vx10_SeitenNummerierung}};
    for (const auto &row : rows) {
        const auto drag = c.UserTextDrag(numbering, row.item);
        EXPECT_EQ(drag.text, QString::fromUtf8(row.text)) << row.item;
        EXPECT_EQ(drag.command, row.command) << row.item;
    }
    const int date = numbering - 1;
    EXPECT_EQ(c.UserTextDrag(date, 0).text, QLocale().toString(QDate::currentDate(), QLocale::ShortFormat));
    EXPECT_EQ(c.UserTextDrag(date, 1).text.size(), 5);
    EXPECT_EQ(c.UserTextDrag(date, 1).text.mid(2, 1), QStringLiteral(":"));
    EXPECT_EQ(c.UserTextDrag(date, 2).text, QStringLiteral("Haus Müller"));
    EXPECT_EQ(c.UserTextDrag(date, 2).command, IEVect_vx10Command::vx10_Text);
    // A free tab leaves the text to the drop.
    EXPECT_TRUE(c.UserTextDrag(0, 1).text.isEmpty());
    EXPECT_EQ(c.UserTextDrag(0, 1).command, IEVect_vx10Command::vx10_Text);

    form->PCUserTexts->setCurrentIndex(numbering);
    c.SelectUserText(3);
    c.UserTextsStartDrag();
    EXPECT_EQ(c.dropText, QStringLiteral("Seite ## / ++"));
}

TEST_F(PictorUserTextsTest, TheExifTabShowsTheTextsOfThePicture)
{
    MPictorController &c = start();
    c.FillExifTextsFrom(writeJpeg(path(QStringLiteral("tagged.jpg")), true));
    EXPECT_EQ(form->PCUserTexts->currentIndex(), MPictorController::kExifTab);
    EXPECT_EQ(c.userTextList()[MPictorController::kExifTab],
        (QStringList {"EXIF", "Haus; Riss", "Nordfassade", "nach dem Regen", "Kamera X"}));
    EXPECT_EQ(items(*form->PCUserTexts, MPictorController::kExifTab).size(), 4);
    SaveTestShot(*form->PCUserTexts, QStringLiteral("photodoc_user_texts_exif"));

    c.FillExifTextsFrom(writeJpeg(path(QStringLiteral("plain.jpg")), false));
    EXPECT_EQ(c.userTextList()[MPictorController::kExifTab], QStringList {"EXIF"});
    QImage(4, 4, QImage::Format_RGB32).save(path(QStringLiteral("bild.png")));
    EXPECT_TRUE(PictorExif::ExifTexts(path(QStringLiteral("bild.png"))).isEmpty());
    EXPECT_TRUE(PictorExif::ExifTexts(path(QStringLiteral("fehlt.jpg"))).isEmpty());

    form->PCUserTexts->setCurrentIndex(0);
    SaveTestShot(*form->PCUserTexts, QStringLiteral("photodoc_user_texts"));
}
