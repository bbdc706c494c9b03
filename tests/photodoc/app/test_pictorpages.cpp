#include "helpers/PictorControllerFixture.h"

#include "app/core/ExceptionClass.h"
#include "common/files/ShellFolders.h"
#include "photodoc/app/getIntSpinForm.h"

#include <QCheckBox>
#include <QMenu>
#include <QRadioButton>
#include <QSpinBox>

#include <pugixml.hpp>

#include <set>

using namespace photodoc;

namespace {

QString guidText(const QUuid &guid)
{
    return guid.toString(QUuid::WithBraces).toUpper();
}

// Every element GUID of the document's pages.
std::set<QString> elementGuids(const TDocumentElement &doc)
{
    std::set<QString> result;
    for (int p = 0; p < doc.PageCount(); ++p)
        for (int i = 0; i < doc.getPage(p)->count(); ++i)
            result.insert(guidText(doc.getPage(p)->element(i)->Guid()));
    return result;
}

int elementTotal(const TDocumentElement &doc)
{
    int total = 0;
    for (int p = 0; p < doc.PageCount(); ++p)
        total += doc.getPage(p)->count();
    return total;
}

QAction *menuEntry(QObject &owner, const char *name)
{
    return owner.findChild<QAction *>(QString::fromLatin1(name));
}

} // namespace

class PictorPagesTest : public PictorControllerTest
{
protected:
    // Answers the next whole-number dialog with OK and that value.
    void answerNumber(int value)
    {
        asked->dialogResults.append(QDialog::Accepted);
        asked->onDialog = [value](QDialog &dialog) {
            if (auto *spin = qobject_cast<TgetIntSpinForm *>(&dialog))
                spin->setValue(value);
        };
    }
    // Edits the user layouts file in place.
    void editUserLayouts(const std::function<void(pugi::xml_node pages)> &edit)
    {
        pugi::xml_document doc;
        ASSERT_TRUE(doc.load_file(GetUserLayoutsFile().toLocal8Bit().constData()));
        edit(doc.child("kvoLayouts").child("Pages"));
        ASSERT_TRUE(doc.save_file(GetUserLayoutsFile().toLocal8Bit().constData()));
    }
    void typePage(MPictorController &c, const QString &text)
    {
        form->EPageNo->setText(text);
        c.EPageNoKeyUp(Qt::Key_Return);
    }
};

TEST_F(PictorPagesTest, InsertingReplacesAnEmptyOnlyPageWithStoredLayoutPages)
{
    MPictorController &c = start();
    ASSERT_LE(c.PageCount(), 1);
    form->cbLayouts->setCurrentIndex(1);
    const QUuid layout = c.layoutList().at(1).Guid;
    form->LMDSE_NewPagesCount->setValue(3);
    form->sbAddPage->click();

    ASSERT_EQ(c.PageCount(), 3);
    EXPECT_EQ(c.ActivePage(), 0);
    EXPECT_EQ(form->EPageNo->text(), QStringLiteral("1"));
    EXPECT_EQ(form->LPageCount->text(), QStringLiteral("/ 3"));
    EXPECT_TRUE(c.Doc()->HeaderFooterVisible());
    // Fresh GUIDs on every element of every page.
    EXPECT_EQ(int(elementGuids(*c.Doc()).size()), elementTotal(*c.Doc()));
    const QString back = GetProgramFolder() + QStringLiteral("Images/back.jpg");
    for (int p = 0; p < 3; ++p) {
        const TPageElementGroup &page = *c.Doc()->getPage(p);
        EXPECT_EQ(page.layoutType, layout);
        int images = 0;
        for (int i = 0; i < page.count(); ++i) {
            if (auto *image = dynamic_cast<TPageElementImage *>(page.element(i))) {
                ++images;
                EXPECT_TRUE(image->IsPlaceHolder());
                EXPECT_EQ(image->ImageFilename(), back);
                EXPECT_EQ(image->SmallFilename(), back);
            }
            auto *text = dynamic_cast<TPageElementText *>(page.element(i));
            if (text && !text->isPicEnumeration() && !text->isPageEnumeration()) {
                EXPECT_EQ(text->Text(), QStringLiteral("Text"));
            }
        }
        EXPECT_EQ(images, 2) << p;
    }
}

TEST_F(PictorPagesTest, AStoredLayoutIsTheLastPageOfItsGuidElseTheFirstPage)
{
    MPictorController &c = start();
    const QString chosen = guidText(c.layoutList().at(1).Guid);
    const QString missing = guidText(c.layoutList().at(2).Guid);
    // A second page of the chosen GUID with one element fewer, and the
    // third layout gone from the file (it stays in the choice).
    editUserLayouts([&](pugi::xml_node pages) {
        for (pugi::xml_node page = pages.first_child(); page; page = page.next_sibling()) {
            if (chosen == QString::fromUtf8(page.attribute("LayoutType").value())) {
                pugi::xml_node copy = pages.append_copy(page);
                copy.remove_child(copy.last_child());
                break;
            }
        }
        for (pugi::xml_node page = pages.first_child(); page; page = page.next_sibling()) {
            if (missing == QString::fromUtf8(page.attribute("LayoutType").value())) {
                pages.remove_child(page);
                break;
            }
        }
    });
    pugi::xml_document file;
    ASSERT_TRUE(file.load_file(GetUserLayoutsFile().toLocal8Bit().constData()));
    const pugi::xml_node pages = file.child("kvoLayouts").child("Pages");
    const auto elementsOf = [](pugi::xml_node page) { return int(std::distance(page.begin(), page.end())); };

    form->cbLayouts->setCurrentIndex(1);
    c.insertPagesAt(0, 1);
    ASSERT_EQ(c.PageCount(), 1);
    // The band plus one element per node of the last page.
    EXPECT_EQ(c.Doc()->getPage(0)->count(), 1 + elementsOf(pages.last_child()));

    form->cbLayouts->setCurrentIndex(2);
    c.insertPagesAt(1, 1);
    ASSERT_EQ(c.PageCount(), 2);
    EXPECT_EQ(c.ActivePage(), 1);
    EXPECT_EQ(guidText(c.Doc()->getPage(1)->layoutType),
        QString::fromUtf8(pages.first_child().attribute("LayoutType").value()));

    // Without the file nothing is inserted.
    QFile::remove(GetUserLayoutsFile());
    c.insertPagesAt(0, 2);
    EXPECT_EQ(c.PageCount(), 2);
    EXPECT_EQ(c.ActivePage(), 1);
}

TEST_F(PictorPagesTest, AUsedLayoutIsClonedWithPlaceholdersAndInsertedFirstFromTheMenu)
{
    MPictorController &c = start();
    addPage(c);
    page(c).layoutType = c.layoutList().at(0).Guid;
    const QUuid original = picture(c).Guid();
    const double width = picture(c).Width();
    form->cbLayouts->setCurrentIndex(0);
    form->LMDSE_NewPagesCount->setValue(2);
    menuEntry(*form, "miInsertFirstPages")->trigger();

    ASSERT_EQ(c.PageCount(), 3);
    EXPECT_EQ(c.ActivePage(), 0);
    // The picture page stays last; the copies carry its structure.
    EXPECT_EQ(c.Doc()->getPage(2)->element(1)->Guid(), original);
    for (int p = 0; p < 2; ++p) {
        const TPageElementGroup &copy = *c.Doc()->getPage(p);
        ASSERT_EQ(copy.count(), 4);
        auto *image = dynamic_cast<TPageElementImage *>(copy.element(1));
        ASSERT_TRUE(image);
        EXPECT_TRUE(image->IsPlaceHolder());
        EXPECT_DOUBLE_EQ(image->Width(), width);
        EXPECT_EQ(static_cast<TPageElementText *>(copy.element(2))->Text(), QStringLiteral("Text"));
    }
    EXPECT_EQ(int(elementGuids(*c.Doc()).size()), elementTotal(*c.Doc()));
    EXPECT_EQ(
        static_cast<TPageElementText *>(c.Doc()->getPage(2)->element(2))->Text(), QStringLiteral("Riss"));
}

TEST_F(PictorPagesTest, ThePageBoxClampsAndRejectsText)
{
    MPictorController &c = start();
    for (int i = 0; i < 5; ++i)
        addPage(c);
    ASSERT_EQ(c.PageCount(), 5);
    const struct
    {
        const char *typed;
        int active;
        const char *shown;
    } rows[] = {{"99", 4, "5"}, {"0", 0, "1"}, {"3", 2, "3"}, {"-7", 0, "1"}};
    for (const auto &row : rows) {
        typePage(c, QString::fromLatin1(row.typed));
        EXPECT_EQ(c.ActivePage(), row.active) << row.typed;
        EXPECT_EQ(form->EPageNo->text(), QString::fromLatin1(row.shown)) << row.typed;
    }
    form->EPageNo->setText(QStringLiteral("drei"));
    EXPECT_THROW(c.EPageNoKeyUp(Qt::Key_Return), std::invalid_argument);
    // Through the window it reaches the global handler, whose Yes closes.
    bool closed = false;
    CreateExceptionHandler([&closed] { closed = true; });
    asked->buttons = {QMessageBox::Yes};
    emit form->EPageNo->returnPressed();
    FreeExceptionHandler();
    EXPECT_TRUE(closed);
    ASSERT_FALSE(asked->messages().isEmpty());
    EXPECT_TRUE(asked->messages().last().endsWith(QStringLiteral("Anwendung schließen?")));
    EXPECT_EQ(c.ActivePage(), 0);
    // Other keys leave the page alone.
    form->EPageNo->setText(QStringLiteral("4"));
    c.EPageNoKeyUp(Qt::Key_4);
    EXPECT_EQ(c.ActivePage(), 0);
}

TEST_F(PictorPagesTest, DeletingAsksAndKeepsAValidActivePage)
{
    MPictorController &c = start();
    for (int i = 0; i < 3; ++i)
        addPage(c);
    ASSERT_EQ(c.ActivePage(), 2);

    asked->buttons = {QMessageBox::No};
    form->sbDeletePage->click();
    EXPECT_EQ(c.PageCount(), 3);
    EXPECT_EQ(asked->messages().value(0), QStringLiteral("Die aktuelle Seite wirklich löschen?"));

    asked->buttons = {QMessageBox::Yes};
    form->sbDeletePage->click();
    EXPECT_EQ(c.PageCount(), 2);
    EXPECT_EQ(c.ActivePage(), 1);

    c.SetActivePage(0);
    c.DeleteActivePage();
    EXPECT_EQ(c.PageCount(), 1);
    EXPECT_EQ(c.ActivePage(), 0);

    c.DeleteActivePage();
    EXPECT_EQ(c.PageCount(), 0);
    EXPECT_EQ(form->EPageNo->text(), QStringLiteral("0"));
    EXPECT_EQ(form->LPageCount->text(), QStringLiteral("/ 0"));
    for (QWidget *w : std::initializer_list<QWidget *> {form->EPageNo, form->sbDeletePage, form->sbFirstPage,
             form->SBPageDown, form->SBPageUp, form->sbLastPage, form->sbLayoutDesigner})
        EXPECT_FALSE(w->isEnabled()) << w->objectName().toStdString();
}

TEST_F(PictorPagesTest, PageControlsFollowPagesAndSelection)
{
    MPictorController &c = start();
    for (int i = 0; i < 3; ++i)
        addPage(c);
    const struct
    {
        int active;
        bool layer;
        int object;
        bool previous, next, element, copy;
    } rows[] = {
        {0, false, -1, false, true, false, false},
        {1, true, -1, true, true, true, false},
        {2, false, 5, true, false, true, true},
    };
    for (const auto &row : rows) {
        c.SetActivePage(row.active);
        c.setSelectedLayerObjectID(row.layer ? QUuid::createUuid() : QUuid());
        c.setSelectedGraphObjectID(row.object);
        c.UpdatePageUpDown();
        const std::string at = "active " + std::to_string(row.active);
        EXPECT_EQ(form->SBPageDown->isEnabled(), row.previous) << at;
        EXPECT_EQ(form->sbFirstPage->isEnabled(), row.previous) << at;
        EXPECT_EQ(menuEntry(*form->pmLayout, "pmPreviousPage")->isEnabled(), row.previous) << at;
        EXPECT_EQ(form->SBPageUp->isEnabled(), row.next) << at;
        EXPECT_EQ(form->sbLastPage->isEnabled(), row.next) << at;
        EXPECT_EQ(menuEntry(*form->pmLayout, "pmNextPage")->isEnabled(), row.next) << at;
        EXPECT_EQ(form->EPageNo->text(), QString::number(row.active + 1)) << at;
        EXPECT_TRUE(form->sbDeletePage->isEnabled()) << at;
        EXPECT_TRUE(form->sbLayoutDesigner->isEnabled()) << at;
        for (QAction *a : {form->miResetElement, menuEntry(*form->pmLayout, "pmReset"),
                 menuEntry(*form->pmLayout, "pmEdit")})
            EXPECT_EQ(a->isEnabled(), row.element) << at << a->objectName().toStdString();
        EXPECT_EQ(form->sbDeleteElement->isEnabled(), row.element) << at;
        for (QAction *a : {form->miCopy, form->miCut, form->miPaste, form->miEditElement,
                 menuEntry(*form->pmLayout, "pmCopy"), menuEntry(*form->pmLayout, "pmCut"),
                 menuEntry(*form->pmLayout, "pmPaste")})
            EXPECT_EQ(a->isEnabled(), row.copy) << at << a->objectName().toStdString();
    }
}

TEST_F(PictorPagesTest, JumpingAndStartNumbersGoThroughTheNumberDialog)
{
    MPictorController &c = start();
    for (int i = 0; i < 4; ++i)
        addPage(c);
    answerNumber(2);
    menuEntry(*form, "miJumpToPage")->trigger();
    EXPECT_EQ(c.ActivePage(), 1);
    EXPECT_EQ(asked->asked.last().caption, QStringLiteral("Seite"));
    answerNumber(9); // past the end: nothing changes
    c.JumpToAPage();
    EXPECT_EQ(c.ActivePage(), 1);
    c.JumpToAPage(); // cancelled
    EXPECT_EQ(c.ActivePage(), 1);

    answerNumber(4);
    menuEntry(*form, "miStartPage")->trigger();
    EXPECT_EQ(c.Doc()->lPageEnumStartUp, 4);
    EXPECT_EQ(asked->asked.last().caption, QStringLiteral("Nummer der ersten Seite"));
    answerNumber(7);
    menuEntry(*form, "miStartImage")->trigger();
    EXPECT_EQ(c.Doc()->lPicEnumStartUp, 6);
    EXPECT_EQ(form->LMDSE_PicEnumStartUp->value(), 7);
    EXPECT_EQ(asked->asked.last().caption, QStringLiteral("Nummer des ersten Bildes"));
    c.setStartImageNo(); // cancelled
    EXPECT_EQ(c.Doc()->lPicEnumStartUp, 6);
    // The numbering texts follow the new start: the second picture is 8.
    EXPECT_EQ(text(c, 1).Text(), QStringLiteral("Abb. 8"));
}

TEST_F(PictorPagesTest, TheNumberingPanelShowsAndAppliesThePattern)
{
    MPictorController &c = start();
    addPage(c);
    const struct
    {
        const char *pattern;
        bool left;
        const char *shown;
    } rows[] = {{"Abb. ##", false, "Abb. "}, {"## Foto", true, " Foto"}, {"Bild", false, "Bild"}};
    for (const auto &row : rows) {
        c.Doc()->lPicEnumText = QString::fromUtf8(row.pattern);
        c.Doc()->lPicEnumStartUp = 4;
        c.UpdateNumberingPanel();
        EXPECT_EQ(form->rbNumberLeft->isChecked(), row.left) << row.pattern;
        EXPECT_EQ(form->rbNumberRight->isChecked(), !row.left) << row.pattern;
        EXPECT_EQ(form->ePicEnumText->text(), QString::fromUtf8(row.shown)) << row.pattern;
        EXPECT_EQ(form->LMDSE_PicEnumStartUp->value(), 5);
        form->SpeedButton2->click(); // unchanged
        EXPECT_EQ(c.Doc()->lPicEnumStartUp, 4) << row.pattern;
    }
    form->rbNumberLeft->setChecked(true);
    form->ePicEnumText->setText(QStringLiteral(". Bild"));
    form->LMDSE_PicEnumStartUp->setValue(10);
    c.bApplyClick();
    EXPECT_EQ(c.Doc()->lPicEnumText, QStringLiteral("##. Bild"));
    EXPECT_EQ(c.Doc()->lPicEnumStartUp, 9);
    EXPECT_EQ(text(c, 1).Text(), c.Doc()->generatePicEnumText(1));

    form->pPicEnumConfig->show();
    form->pPicEnumConfig->resize(form->pPicEnumConfig->sizeHint());
    SaveTestShot(*form->pPicEnumConfig, QStringLiteral("photodoc_numbering_panel"));
}

TEST_F(PictorPagesTest, ZoomStatesCheckTheirMenuEntries)
{
    MPictorController &c = start();
    addPage(c);
    for (MZoomState state : {MZoomState::zsWidth, MZoomState::zsHeight, MZoomState::zsWidth}) {
        c.SetActiveZoomState(state);
        EXPECT_EQ(c.ActiveZoomState(), state);
        EXPECT_EQ(form->miPageWidth->isChecked(), state == MZoomState::zsWidth);
        EXPECT_EQ(form->miPageHeight->isChecked(), state == MZoomState::zsHeight);
    }
    menuEntry(*form->pmLayout, "pmZoomHeight")->trigger();
    EXPECT_EQ(c.ActiveZoomState(), MZoomState::zsHeight);
}

TEST_F(PictorPagesTest, TheFormatBoxTurnsTheActivePage)
{
    MPictorController &c = start();
    addPage(c);
    TPageElement *band = page(c).getPage();
    form->CBQuerformat->setChecked(false);
    form->CBQuerformat->click();
    EXPECT_EQ(band->Format(), PageFormat::PF_Landscape);
    form->CBQuerformat->click();
    EXPECT_EQ(band->Format(), PageFormat::PF_Portrait);
}
