// The main window's layout designer command end to end: the start dialog,
// the designer and what reaches the report and the user layouts file.

#include "helpers/PictorControllerFixture.h"

#include "photodoc/layouts/LayoutDesignerExtended.h"
#include "photodoc/layouts/LayoutDesignerOptionDialog.h"

#include <QCheckBox>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QToolButton>

#include <pugixml.hpp>

using namespace photodoc;

namespace {

class LayoutDesignerCommandTest : public PictorControllerTest
{
protected:
    QByteArray userLayouts() const
    {
        QFile file(GetUserLayoutsFile());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    pugi::xml_node pages(pugi::xml_document &doc) const
    {
        EXPECT_TRUE(doc.load_file(QFile::encodeName(GetUserLayoutsFile()).constData()));
        return doc.child("kvoLayouts").child("Pages");
    }
    static int elementCount(pugi::xml_node node)
    {
        int n = 0;
        for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
            n += child.type() == pugi::node_element;
        return n;
    }
    // Answers the start dialog with that choice and runs script in the designer.
    void script(int choice, std::function<void(TLayoutDesignerExtended &)> designer)
    {
        asked->dialogResults = {QDialog::Accepted, QDialog::Accepted};
        asked->onDialog = [choice, designer](QDialog &dialog) {
            if (auto *options = qobject_cast<TLayoutDesignerOptionDialog *>(&dialog))
                options->item(choice)->click();
            else if (auto *window = qobject_cast<TLayoutDesignerExtended *>(&dialog))
                designer(*window);
        };
    }
};

} // namespace

TEST_F(LayoutDesignerCommandTest, AbbrechenInTheStartDialogChangesNothing)
{
    MPictorController &c = start();
    addPage(c);
    const QByteArray before = userLayouts();
    const QUuid layoutType = page(c).layoutType;
    const int layouts = form->cbLayouts->count();
    asked->dialogResults = {TLayoutDesignerOptionDialog::kAbort};
    ASSERT_TRUE(form->sbLayoutDesigner->isEnabled());
    form->sbLayoutDesigner->click();
    ASSERT_EQ(asked->asked.size(), 1);
    EXPECT_EQ(asked->asked[0].text, QStringLiteral("TLayoutDesignerOptionDialog"));
    EXPECT_EQ(userLayouts(), before);
    EXPECT_EQ(page(c).layoutType, layoutType);
    EXPECT_EQ(page(c).count(), 4);
    EXPECT_EQ(form->cbLayouts->count(), layouts);

    // The menu entry runs the same command; a designer left with Abbrechen
    // applies nothing either.
    asked->dialogResults = {QDialog::Accepted, TLayoutDesignerExtended::kAbort};
    asked->onDialog = [](QDialog &dialog) {
        if (auto *window = qobject_cast<TLayoutDesignerExtended *>(&dialog))
            window->bNewImage->click();
    };
    form->findChild<QAction *>(QStringLiteral("miLayoutDesigner"))->trigger();
    EXPECT_EQ(asked->asked.last().text, QStringLiteral("photodoc::TLayoutDesignerExtended"));
    EXPECT_EQ(page(c).count(), 4);
    EXPECT_EQ(page(c).layoutType, layoutType);
}

TEST_F(LayoutDesignerCommandTest, NewLayoutOnAReportWithoutPagesBecomesATemplate)
{
    MPictorController &c = start();
    ASSERT_EQ(c.PageCount(), 0);
    pugi::xml_document before;
    const int stored = elementCount(pages(before));
    const int layouts = form->cbLayouts->count();
    script(3, [this](TLayoutDesignerExtended &d) {
        EXPECT_TRUE(d.eLayoutName->isEnabled());
        EXPECT_EQ(d.eLayoutName->text(), QStringLiteral(">> Neues Layout <<"));
        d.eLayoutName->setText(QStringLiteral("Ein Bild groß"));
        d.bNewImage->click();
        asked->buttons = {QMessageBox::Yes};
        d.bSave->click();
    });
    c.ExecuteExtendedLayoutDesigner();
    EXPECT_EQ(asked->messages(),
        QStringList {QStringLiteral("Sollen die Änderungen am Layout gespeichert werden?")});

    pugi::xml_document after;
    pugi::xml_node list = pages(after);
    ASSERT_EQ(elementCount(list), stored + 1);
    pugi::xml_node added = list.last_child();
    EXPECT_STREQ(added.attribute("LayoutName").value(), "Ein Bild groß");
    EXPECT_STREQ(added.attribute("PageSize").value(), "PS_A4");
    ASSERT_EQ(elementCount(added), 3); // the picture and its two caption lines behind the A4 band
    EXPECT_STREQ(added.first_child().attribute("ElemType").value(), "ET_Image");
    EXPECT_NEAR(added.first_child().attribute("Left").as_double(), 60.0 / 420, 1e-9);
    EXPECT_STREQ(added.last_child().attribute("ElemType").value(), "ET_Text");
    EXPECT_EQ(form->cbLayouts->count(), layouts + 1);
    EXPECT_EQ(form->cbLayouts->itemText(form->cbLayouts->count() - 1), QStringLiteral("Ein Bild groß"));
    EXPECT_EQ(c.PageCount(), 0);
}

TEST_F(LayoutDesignerCommandTest, ChangedHeaderBecomesTheDefaultWithPageNumberOne)
{
    MPictorController &c = start();
    addPage(c);
    const int layouts = form->cbLayouts->count();
    script(1, [this](TLayoutDesignerExtended &d) {
        EXPECT_FALSE(d.eLayoutName->isEnabled());
        const TKQHeaderFooterElement &item = d.headerFooterItem(0);
        d.PreviewClick({item.X + 1, item.Y + 1});
        ASSERT_EQ(d.model().SelectedHeaderFooterItem, 0);
        d.sbStep5->click();
        d.Step(TLayoutDesignerExtended::MStep::Right);
        d.cbSaveAsDefault->setChecked(true);
        asked->buttons = {QMessageBox::Yes, QMessageBox::No};
        d.bSave->click();
    });
    const double left = c.Doc()->getHeader()->element(1)->Left();
    const QUuid layoutType = page(c).layoutType;
    c.ExecuteExtendedLayoutDesigner();
    EXPECT_EQ(
        FractionToUnits(c.Doc()->getHeader()->element(1)->Left(), true), FractionToUnits(left, true) + 10);
    // Only the header was written back: the page keeps its layout.
    EXPECT_EQ(page(c).layoutType, layoutType);
    EXPECT_EQ(form->cbLayouts->count(), layouts);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(QFile::encodeName(GetUserLayoutsFile()).constData()));
    pugi::xml_node header = doc.child("kvoLayouts").child("Header");
    ASSERT_EQ(elementCount(header), 1);
    pugi::xml_node group = header.first_child();
    EXPECT_STREQ(group.name(), "Page1");
    EXPECT_STREQ(group.attribute("PageNo").value(), "1");
    EXPECT_NEAR(group.first_child().attribute("Left").as_double(), left + 10.0 / 420, 1e-5);
    EXPECT_STREQ(doc.child("kvoLayouts").child("Footer").first_child().name(), "Page1");
}

TEST_F(LayoutDesignerCommandTest, WholeReportGivesTheChosenLayoutEntryTheNewGuid)
{
    MPictorController &c = start();
    addPage(c);
    addPage(c);
    c.Doc()->getPage(1)->layoutType = c.Doc()->getPage(0)->layoutType;
    c.SetActivePage(0);
    form->cbLayouts->setCurrentIndex(0);
    const QByteArray before = userLayouts();
    script(0, [this](TLayoutDesignerExtended &d) {
        d.bNewHeading->click();
        asked->buttons = {QMessageBox::Yes};
        d.bSave->click();
    });
    c.ExecuteExtendedLayoutDesigner();
    const QUuid guid = c.Doc()->getPage(0)->layoutType;
    EXPECT_EQ(c.Doc()->getPage(1)->layoutType, guid);
    EXPECT_EQ(c.Doc()->getPage(0)->count(), 5);
    EXPECT_EQ(c.Doc()->getPage(1)->count(), 5);
    EXPECT_EQ(c.layoutList().value(0).Guid, guid);
    EXPECT_EQ(userLayouts(), before);
}
