#include "helpers/PictorControllerFixture.h"

#include <pugixml.hpp>

using namespace photodoc;

namespace {

pugi::xml_node loadRoot(pugi::xml_document &doc, const QString &file, const char *root)
{
    EXPECT_TRUE(doc.load_file(file.toLocal8Bit().constData())) << file.toStdString();
    return doc.child(root);
}

} // namespace

TEST_F(PictorControllerTest, FirstActivationBuildsTheWorkingStateOnce)
{
    MPictorController &c = start();
    EXPECT_TRUE(c.initialized());
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pictorum - Haus Müller"));
    ASSERT_NE(c.ProjektBildstruktur(), nullptr);
    QTreeWidget *tree = c.ProjektBildstruktur()->getTree();
    ASSERT_GT(tree->topLevelItemCount(), 0);
    QStringList titles;
    for (QTreeWidgetItemIterator it(tree); *it; ++it)
        titles << (*it)->text(0);
    for (const char *hidden : {"Daten", "Datum", "Fotos"})
        EXPECT_FALSE(titles.contains(QString::fromUtf8(hidden))) << titles.join(u',').toStdString();
    EXPECT_TRUE(form->LDBSize->text().startsWith(QStringLiteral("Datenbankgröße: ")));
    // A new document from the delivered layouts, header and footer hidden.
    ASSERT_NE(c.Doc(), nullptr);
    EXPECT_FALSE(c.Doc()->HeaderFooterVisible());
    EXPECT_NE(c.Doc()->getHeader(), nullptr);
    EXPECT_EQ(form->cbLayouts->count(), 4);
    EXPECT_EQ(form->cbLayouts->currentIndex(), 0);
    EXPECT_EQ(c.Doc()->lPicEnumText, QStringLiteral("Abb. ##"));
    // The document path: "Pictorum.xml" in a new, empty temporary folder.
    const QFileInfo document(c.DocumentFileName());
    EXPECT_EQ(document.fileName(), QStringLiteral("Pictorum.xml"));
    EXPECT_TRUE(QDir(document.path()).exists());
    EXPECT_TRUE(QDir(document.path()).isEmpty());
    EXPECT_GT(form->PCUserTexts->count(), 5);
    EXPECT_TRUE(c.AttachTexts());
    EXPECT_TRUE(asked->asked.isEmpty());

    const TDocumentElement *doc = c.Doc();
    const QString file = c.DocumentFileName();
    c.FormActivate();
    EXPECT_EQ(c.Doc(), doc);
    EXPECT_EQ(c.DocumentFileName(), file);
    EXPECT_EQ(form->windowTitle(), QStringLiteral("Pictorum - Haus Müller"));
    c.ForceClose = true;
    c.CloseWithoutSaving();
}

TEST_F(PictorControllerTest, ClosingWritesTheUserFilesAndTheResultTwiceSafely)
{
    MPictorController &c = start();
    auto extra = std::make_unique<TFontType>();
    extra->lGuid = QUuid::createUuid();
    extra->lName = QStringLiteral("Zusatz");
    c.PWrapper()->FontTypes.append(c.PWrapper()->keepFontType(std::move(extra)));
    const QString guid = c.PWrapper()->FontTypes.last()->lGuid.toString(QUuid::WithBraces).toUpper();
    const QString document = c.DocumentFileName();

    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        c.CloseWithoutSaving();
        EXPECT_EQ(c.Doc(), nullptr);
        EXPECT_EQ(c.ProjektBildstruktur(), nullptr);
        EXPECT_EQ(PictorResultValues().ProjectFile, document);

        pugi::xml_document texts;
        const pugi::xml_node root = loadRoot(texts, data(QStringLiteral("UserTexts.xml")), "kvoUserTexts");
        const pugi::xml_node exif = root.child("Texte5");
        ASSERT_TRUE(exif);
        EXPECT_TRUE(exif.attribute("Text0"));
        EXPECT_FALSE(exif.attribute("Text1"));
        EXPECT_TRUE(root.child("Texte0").attribute("Text1"));

        pugi::xml_document settings;
        const pugi::xml_node s = loadRoot(settings, data(QStringLiteral("Settings.xml")), "kvoSettings");
        for (const char *name :
            {"splitterLeftPos", "splitterUserTextsPos", "splitterTreePos", "thumbWidth"}) {
            bool ok = false;
            QString::fromUtf8(s.attribute(name).value()).toInt(&ok);
            EXPECT_TRUE(ok) << name;
        }

        pugi::xml_document layouts;
        const pugi::xml_node used
            = loadRoot(layouts, GetUserLayoutsFile(), "kvoLayouts").child("usedFontTypes");
        int found = 0;
        int count = 0;
        for (pugi::xml_node f : used.children()) {
            ++count;
            if (QString::fromUtf8(f.attribute("Guid").value()) == guid) {
                ++found;
                EXPECT_EQ(QString::fromUtf8(f.name()), QStringLiteral("FontType%1").arg(count - 1));
            }
        }
        EXPECT_EQ(found, 1);
        EXPECT_EQ(count, 4); // the three delivered ones and the new one
    }
}

TEST_F(PictorControllerTest, ALoadedReportMergesItsUnknownLayoutsOnce)
{
    // A report that uses a delivered layout and one of its own.
    const QString file = path(QStringLiteral("Bericht.xml"));
    {
        MPictorController &c = start();
        addPage(c);
        c.SaveDocument(file);
        c.ForceClose = true;
        c.CloseWithoutSaving();
        // The page view went with the window: the next run starts afresh.
        TearDown();
        host = std::make_unique<TMainformStitcher>();
        pugi::xml_document doc;
        pugi::xml_node root = loadRoot(doc, file, "kvoPictodoProject");
        pugi::xml_node used = root.child("usedLayouts");
        if (!used)
            used = root.append_child("usedLayouts");
        pugi::xml_node known = used.append_child("Page0");
        known.append_attribute("LayoutType") = "{C08E85D0-8AC2-5BE8-990B-BD1EC1A6C62C}";
        known.append_attribute("LayoutName") = "1 Bild";
        pugi::xml_node own = used.append_child("Page1");
        own.append_attribute("LayoutType") = "{12345678-1234-1234-1234-123456789ABC}";
        own.append_attribute("LayoutName") = "Eigenes";
        ASSERT_TRUE(doc.save_file(file.toLocal8Bit().constData()));
    }
    PictorStartValues().ProjectFilename = file;
    MPictorController &c = start();
    ASSERT_NE(c.Doc(), nullptr);
    EXPECT_EQ(c.Doc()->PageCount(), 1);
    EXPECT_EQ(c.Doc()->ActivePage(), 0);
    EXPECT_EQ(c.DocumentFileName(), file);
    EXPECT_EQ(form->LPageCount->text(), QStringLiteral("/ 1"));

    const auto names = [] {
        QStringList result;
        pugi::xml_document layouts;
        for (pugi::xml_node p :
            loadRoot(layouts, GetUserLayoutsFile(), "kvoLayouts").child("Pages").children())
            result << QString::fromUtf8(p.attribute("LayoutName").value());
        return result;
    };
    const QStringList expected = {QStringLiteral("1 Bild"), QStringLiteral("2 Bilder untereinander"),
        QStringLiteral("2 mal 2 Bilder"), QStringLiteral("3 mal 2 Bilder nebeneinander"),
        QStringLiteral("Eigenes (*)")};
    EXPECT_EQ(names(), expected);
    EXPECT_EQ(form->cbLayouts->count(), 5);
    c.MergeUsedLayouts(file);
    EXPECT_EQ(names(), expected);
    c.ForceClose = true;
    c.CloseWithoutSaving();
}

TEST_F(PictorControllerTest, AnInvalidProjectGuidLeavesOnlyClosing)
{
    PictorStartValues().ProjectGUID = QStringLiteral("kaputt");
    PictorStartValues().ProjectFilename = path(QStringLiteral("Bericht.xml"));
    form = std::make_unique<TAuswertungF>();
    MPictorController &c = *form->controller();
    EXPECT_THROW(c.FormActivate(), std::exception);
    EXPECT_FALSE(c.initialized());
    EXPECT_EQ(c.Doc(), nullptr);
    // Every command does nothing without the objects of the activation.
    int key = Qt::Key_Delete;
    c.FormKeyUp(key, Qt::NoModifier);
    key = Qt::Key_PageDown;
    c.FormKeyDown(key, Qt::NoModifier);
    c.PaintboxMouseDown(nullptr, Qt::LeftButton, Qt::NoModifier, 10, 10, false);
    c.copyFromSelection();
    c.pasteToSelection();
    c.cutFromSelection();
    c.editElement();
    c.NewProject();
    c.SaveDocument(c.DocumentFileName());
    c.updateHideFrames();
    c.SetActivePage(1);
    // Closing writes the result and none of the user's files.
    c.CloseWithoutSaving();
    c.CloseWithoutSaving();
    EXPECT_EQ(PictorResultValues().ProjectFile, path(QStringLiteral("Bericht.xml")));
    EXPECT_FALSE(QFile::exists(data(QStringLiteral("UserTexts.xml"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("Bericht.xml"))));
}

TEST_F(PictorControllerTest, OnlyTheWindowsOwnCloseAsks)
{
    MPictorController &c = start();
    form->show();
    const QString document = c.DocumentFileName();
    // Cancel keeps the window, No closes without saving.
    asked->buttons = {QMessageBox::Cancel};
    form->close();
    EXPECT_TRUE(form->isVisible());
    ASSERT_EQ(asked->asked.size(), 1);
    EXPECT_EQ(asked->asked[0].text, QStringLiteral("Aktuelle Daten speichern?"));
    EXPECT_NE(c.Doc(), nullptr);
    asked->buttons = {QMessageBox::Yes};
    EXPECT_TRUE(c.FormCloseQuery());
    EXPECT_TRUE(QFile::exists(document));
    QFile::remove(document);
    asked->asked.clear();
    // "Speichern und Schließen" saves and closes without a question.
    form->sbSaveAndClose->click();
    EXPECT_TRUE(asked->asked.isEmpty());
    EXPECT_FALSE(form->isVisible());
    EXPECT_TRUE(QFile::exists(document));
    EXPECT_EQ(c.Doc(), nullptr);
}

TEST_F(PictorControllerTest, PressesSelectHighlightAndEditOnTheActivePage)
{
    MPictorController &c = start();
    form->show();
    addPage(c);
    addPage(c);
    c.SetActivePage(0);
    QApplication::processEvents();
    const int caption = text(c, 0).ID();
    const int number = text(c, 1).ID();
    const QUuid layer = picture(c).ImgGuid();
    ASSERT_GE(caption, 0);
    ASSERT_FALSE(layer.isNull());
    TImageEnVect &view = *GetFrontendClass()->Paintbox();

    // A text: selected, shown in the new-text edit; a second right press keeps it.
    press(c, middleOfText(caption));
    EXPECT_EQ(c.selectedGraphObjectID(), caption);
    EXPECT_EQ(form->ENewText->text(), QStringLiteral("Riss"));
    press(c, middleOfText(caption), Qt::RightButton);
    EXPECT_EQ(c.selectedGraphObjectID(), caption);
    EXPECT_FALSE(view.IsEditMode());
    // A second left press edits it in place; the page keys then rest.
    press(c, middleOfText(caption));
    EXPECT_TRUE(view.IsEditMode());
    EXPECT_TRUE(c.skip_VK_PageDownUP);
    int key = Qt::Key_PageDown;
    c.FormKeyDown(key, Qt::NoModifier);
    EXPECT_EQ(c.Doc()->ActivePage(), 0);
    // Blanks only end the edit with the text reset to "Text".
    view.textEditor()->setPlainText(QStringLiteral("   "));
    c.PaintboxDeactivateTextEdit(nullptr);
    view.EndTextEdit(false);
    EXPECT_FALSE(c.skip_VK_PageDownUP);
    EXPECT_EQ(c.Doc()->getText(caption), QStringLiteral("Text"));

    // A picture-numbering text is selected but never edited.
    press(c, middleOfText(number));
    press(c, middleOfText(number));
    EXPECT_EQ(c.selectedGraphObjectID(), number);
    EXPECT_FALSE(view.IsEditMode());

    // A picture: the layer is selected, the text selection goes.
    press(c, middleOfLayer(layer));
    EXPECT_EQ(c.selectedLayerObjectID(), layer);
    EXPECT_EQ(c.selectedGraphObjectID(), -1);
    // Reset of the selected picture resets the picture, not a text.
    c.DeleteSelected();
    EXPECT_TRUE(picture(c).IsPlaceHolder());
    EXPECT_EQ(c.Doc()->getText(text(c, 0).ID()), QStringLiteral("Text"));
    EXPECT_TRUE(c.selectedLayerObjectID().isNull());
    // A placeholder clears the selection and selects nothing.
    press(c, middleOfText(caption));
    press(c, middleOfLayer(picture(c).ImgGuid()));
    EXPECT_TRUE(c.selectedLayerObjectID().isNull());
    EXPECT_EQ(c.selectedGraphObjectID(), -1);
    // The band, and an empty part of the page, select nothing.
    press(c, middleOfText(caption));
    press(c, QPoint(int(view.XBmp2ScrD(20)), int(view.YBmp2ScrD(20))));
    EXPECT_EQ(c.selectedGraphObjectID(), -1);
    EXPECT_TRUE(c.selectedLayerObjectID().isNull());

    // The page keys move between the pages.
    key = Qt::Key_PageDown;
    c.FormKeyDown(key, Qt::NoModifier);
    EXPECT_EQ(c.Doc()->ActivePage(), 1);
    key = Qt::Key_PageUp;
    c.FormKeyDown(key, Qt::NoModifier);
    EXPECT_EQ(c.Doc()->ActivePage(), 0);
    c.ForceClose = true;
    c.CloseWithoutSaving();
}

TEST_F(PictorControllerTest, ADoubleClickOpensThePictureOfTheFirstClick)
{
    // Counts the openings of the tree's picture.
    struct MOpening : MPictorController
    {
        using MPictorController::MPictorController;
        void OpenTreePicture() override { ++opened; }
        int opened = 0;
    };
    TAuswertungF::controllerFactory()
        = [](TAuswertungF &window) { return std::make_unique<MOpening>(window); };
    MPictorController &c = start();
    TAuswertungF::controllerFactory() = {};
    auto &opening = static_cast<MOpening &>(c);
    form->show();
    addPage(c);
    const QUuid layer = picture(c).ImgGuid();
    // Without a selected picture the double click opens nothing.
    press(c, middleOfLayer(layer), Qt::LeftButton, true);
    EXPECT_EQ(opening.opened, 0);
    // The first click of a double click selects, its second press opens.
    press(c, middleOfLayer(layer));
    press(c, middleOfLayer(layer), Qt::LeftButton, true);
    EXPECT_EQ(opening.opened, 1);
    EXPECT_EQ(c.selectedLayerObjectID(), layer);
    // Enter on a selected picture opens it as well.
    c.editElement();
    EXPECT_EQ(opening.opened, 2);
    c.ForceClose = true;
    c.CloseWithoutSaving();
}

TEST_F(PictorControllerTest, ClipboardKeysCopyCutAndPasteTexts)
{
    MPictorController &c = start();
    form->show();
    addPage(c);
    const int caption = text(c, 0).ID();
    const auto selectCaption = [&] {
        c.setSelectedGraphObjectID(-1);
        press(c, middleOfText(caption));
        ASSERT_EQ(c.selectedGraphObjectID(), caption);
    };
    const auto keys = [&](int letter) {
        int key = Qt::Key_Control;
        c.FormKeyDown(key, Qt::ControlModifier);
        key = letter;
        c.FormKeyDown(key, Qt::ControlModifier);
        key = Qt::Key_Control;
        c.FormKeyUp(key, Qt::NoModifier);
    };
    QClipboard *clipboard = QGuiApplication::clipboard();
    selectCaption();
    keys(Qt::Key_C);
    EXPECT_EQ(clipboard->text(), QStringLiteral("Riss"));
    // Without Ctrl a letter does nothing.
    clipboard->setText(QStringLiteral("x"));
    int key = Qt::Key_C;
    c.FormKeyDown(key, Qt::NoModifier);
    EXPECT_EQ(clipboard->text(), QStringLiteral("x"));

    struct Case
    {
        bool append;
        QString clip;
        QString expected;
    } cases[] = {
        {false, QStringLiteral("Putz"), QStringLiteral("Putz")},
        {true, QStringLiteral("ab"), QStringLiteral("Putz ab")},
        {true, QString(), QStringLiteral("Putz ab")}, // an empty clipboard changes nothing
    };
    for (const Case &test : cases) {
        SCOPED_TRACE(test.clip.toStdString());
        c.SetAttachTexts(test.append);
        EXPECT_EQ(form->sbAttachTexts->isChecked(), test.append);
        EXPECT_EQ(form->miAttachTexts->isChecked(), test.append);
        clipboard->setText(test.clip);
        selectCaption();
        keys(Qt::Key_V);
        EXPECT_EQ(c.Doc()->getText(caption).simplified(), test.expected);
    }
    selectCaption();
    keys(Qt::Key_X);
    EXPECT_EQ(clipboard->text().simplified(), QStringLiteral("Putz ab"));
    EXPECT_EQ(c.Doc()->getText(caption), QStringLiteral("Text"));
    EXPECT_EQ(c.selectedGraphObjectID(), -1);
    c.ForceClose = true;
    c.CloseWithoutSaving();
}

TEST_F(PictorControllerTest, AddingASelectedTextIsOfferedOnlyWhenItIsNew)
{
    MPictorController &c = start();
    form->show();
    addPage(c);
    const int caption = text(c, 0).ID();
    form->PCUserTexts->setCurrentIndex(0);
    struct Case
    {
        int tab;
        bool inList;
        bool enabled;
    } cases[] = {{0, false, true}, {0, true, false}, {form->PCUserTexts->count() - 1, false, false}};
    for (const Case &test : cases) {
        SCOPED_TRACE(test.tab);
        form->PCUserTexts->setCurrentIndex(test.tab);
        QStringList &list = c.userTextList()[test.tab];
        list.removeAll(QStringLiteral("Riss"));
        if (test.inList)
            list << QStringLiteral("Riss");
        c.setSelectedGraphObjectID(-1);
        press(c, middleOfText(caption));
        EXPECT_EQ(form->SBAdd->isEnabled(), test.enabled);
        EXPECT_EQ(form->miAdd->isEnabled(), test.enabled);
    }
    c.ForceClose = true;
    c.CloseWithoutSaving();
}

TEST_F(PictorControllerTest, MainWindowWithAReport)
{
    MPictorController &c = start();
    form->setWindowState(Qt::WindowNoState);
    form->resize(1024, 770);
    form->show();
    addPage(c);
    c.SetActiveZoomState(MZoomState::zsHeight);
    QApplication::processEvents();
    EXPECT_TRUE(SaveTestShot(*form, QStringLiteral("lumora_main_window")));
    c.ForceClose = true;
    c.CloseWithoutSaving();
}

TEST(PictorControllerRules, DatabaseLabelColourFontIndexAndPageBar)
{
    const struct
    {
        qint64 bytes;
        QColor colour;
    } sizes[] = {{1500000000, QColor()}, {1500000001, Qt::yellow}, {1600000000, Qt::yellow},
        {1800000000, Qt::yellow}, {2000000000, Qt::red}, {-1, QColor()}};
    for (const auto &s : sizes)
        EXPECT_EQ(MPictorController::databaseSizeColour(s.bytes), s.colour) << s.bytes;

    const struct
    {
        int previous, count, index;
    } fonts[] = {{2, 5, 2}, {4, 3, 0}, {-1, 3, 0}, {-1, 0, -1}, {3, 3, 3}, {0, 0, 0}};
    for (const auto &f : fonts)
        EXPECT_EQ(MPictorController::fontListIndex(f.previous, f.count), f.index)
            << f.previous << " " << f.count;

    // Centred when there is room, else right of the hide-frames button.
    EXPECT_EQ(TAuswertungF::pageNumberGroupLeft(800, 100, 250), 350);
    EXPECT_EQ(TAuswertungF::pageNumberGroupLeft(500, 100, 250), 260);
    EXPECT_EQ(TAuswertungF::pageNumberGroupLeft(501, 100, 190), 200);
}
