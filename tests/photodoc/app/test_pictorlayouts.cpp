#include "helpers/PictorControllerFixture.h"

#include "photodoc/model/FontType.h"

#include <pugixml.hpp>

using namespace photodoc;

namespace {

QString guidText(const QUuid &guid)
{
    return guid.toString(QUuid::WithBraces).toUpper();
}

QList<pugi::xml_node> children(pugi::xml_node node)
{
    QList<pugi::xml_node> result;
    for (pugi::xml_node child = node.first_child(); child; child = child.next_sibling())
        if (child.type() == pugi::node_element)
            result << child;
    return result;
}

QString attribute(pugi::xml_node node, const char *name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

} // namespace

class PictorLayoutsTest : public PictorControllerTest
{
protected:
    pugi::xml_node pagesOf(pugi::xml_document &doc)
    {
        EXPECT_TRUE(doc.load_file(GetUserLayoutsFile().toLocal8Bit().constData()));
        return doc.child("kvoLayouts").child("Pages");
    }
    void save(pugi::xml_document &doc)
    {
        ASSERT_TRUE(doc.save_file(GetUserLayoutsFile().toLocal8Bit().constData()));
    }
    QStringList layoutNames(pugi::xml_node pages)
    {
        QStringList names;
        for (pugi::xml_node page : children(pages))
            names << attribute(page, "LayoutName");
        return names;
    }
};

TEST_F(PictorLayoutsTest, DeletingTheOnlyLayoutIsRefused)
{
    MPictorController &c = start();
    {
        pugi::xml_document doc;
        pugi::xml_node pages = pagesOf(doc);
        while (children(pages).size() > 1)
            pages.remove_child(children(pages).last());
        save(doc);
    }
    c.RefillLayoutChoice();
    ASSERT_EQ(form->cbLayouts->count(), 1);
    form->sbDeleteUserLayout->click();
    EXPECT_EQ(asked->messages(), QStringList {"Es muss mindestens ein Layout vorhanden sein!"});
    pugi::xml_document doc;
    EXPECT_EQ(children(pagesOf(doc)).size(), 1);
}

TEST_F(PictorLayoutsTest, WithTwoLayoutsOfOneGuidDeleteTakesTheLastAndRenameTheFirst)
{
    MPictorController &c = start();
    const auto duplicateFirst = [this] {
        pugi::xml_document doc;
        pugi::xml_node pages = pagesOf(doc);
        pugi::xml_node copy = pages.append_copy(children(pages).first());
        copy.attribute("LayoutName").set_value("Kopie");
        save(doc);
    };
    duplicateFirst();
    c.RefillLayoutChoice();
    form->cbLayouts->setCurrentIndex(0);
    const int layouts = form->cbLayouts->count();
    QString first;
    {
        pugi::xml_document doc;
        first = layoutNames(pagesOf(doc)).first();
    }

    asked->buttons = {QMessageBox::No};
    form->sbDeleteUserLayout->click();
    EXPECT_EQ(form->cbLayouts->count(), layouts);
    EXPECT_TRUE(asked->messages().value(0).startsWith(QStringLiteral(
        "Achtung: Soll dieses Layout wirklich gelöscht werden?\n\nEs steht für neue Projekte")));

    asked->buttons = {QMessageBox::Yes};
    form->sbDeleteUserLayout->click();
    {
        pugi::xml_document doc;
        const QStringList names = layoutNames(pagesOf(doc));
        EXPECT_EQ(names.first(), first);
        EXPECT_FALSE(names.contains(QStringLiteral("Kopie")));
    }
    EXPECT_EQ(form->cbLayouts->count(), layouts - 1);

    duplicateFirst();
    asked->texts = {QStringLiteral("Erster")};
    c.RenameCurrentLayout();
    EXPECT_EQ(asked->asked.last().caption, QStringLiteral("Layout-Name ändern"));
    EXPECT_EQ(asked->asked.last().text, QStringLiteral("Neuer Name:"));
    pugi::xml_document doc;
    const QStringList names = layoutNames(pagesOf(doc));
    EXPECT_EQ(names.first(), QStringLiteral("Erster"));
    EXPECT_EQ(names.last(), QStringLiteral("Kopie"));
    EXPECT_EQ(form->cbLayouts->itemText(0), QStringLiteral("Erster"));
    c.RenameCurrentLayout(); // cancelled: the name stays
    pugi::xml_document again;
    EXPECT_EQ(layoutNames(pagesOf(again)).first(), QStringLiteral("Erster"));
}

TEST_F(PictorLayoutsTest, StoringADesignedPageWritesItAndSwitchesLookAlikeFonts)
{
    MPictorController &c = start();
    // A font type that looks like the stored "Bildtext" under another GUID.
    pugi::xml_document file;
    pugi::xml_node used = [&] {
        EXPECT_TRUE(file.load_file(GetUserLayoutsFile().toLocal8Bit().constData()));
        return file.child("kvoLayouts").child("usedFontTypes");
    }();
    const QList<pugi::xml_node> storedNodes = children(used);
    ASSERT_EQ(storedNodes.size(), 3);
    const QString stored = attribute(storedNodes[1], "Guid");
    bool ok = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(GetUserLayoutsFile(), ok);
    ASSERT_TRUE(ok && xa.readElemOpen(u"kvoLayouts"));
    xa.SetCurrNode(xa.GetCurrNode().child("usedFontTypes").child("FontType1"));
    TFontType lookAlike(xa);
    lookAlike.lGuid = QUuid::createUuid();
    TFontType other;
    other.lGuid = QUuid::createUuid();
    other.lName = QStringLiteral("anders");
    QList<TFontType *> fontTypes {&lookAlike, &other};

    PageWrapper *wrapper = c.PWrapper();
    TPageElementGroup group(wrapper);
    group.layoutType = QUuid::createUuid();
    group.layoutName = QStringLiteral("Mein Layout");
    group.addPageElement(std::make_unique<TPageElement>(wrapper));
    auto *caption = static_cast<TPageElementText *>(
        group.addPageElement(std::make_unique<TPageElementText>(group.getPage(), QStringLiteral("Riss"), 0.1,
            0.5, 0.4, 0.05, lookAlike.lGuid, true, false, QUuid())));
    auto *plain = static_cast<TPageElementText *>(group.addPageElement(std::make_unique<TPageElementText>(
        group.getPage(), QStringLiteral("x"), 0.1, 0.6, 0.4, 0.05, other.lGuid, false, false, QUuid())));
    group.addPageElement(std::make_unique<TPageElementImage>(group.getPage(), QString(), 0.1, 0.1, 0.8, 0.3,
        PageFormat::PF_Square, imageview::TIEAlignment::iejLeft));

    c.SaveLayoutToUserLayouts(group, fontTypes);

    EXPECT_EQ(guidText(caption->FontType()), stored);
    EXPECT_EQ(plain->FontType(), other.lGuid);
    ASSERT_EQ(fontTypes.size(), 5);
    EXPECT_EQ(c.PWrapper()->FontTypes, fontTypes);

    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_file(GetUserLayoutsFile().toLocal8Bit().constData()));
    const pugi::xml_node root = doc.child("kvoLayouts");
    const QList<pugi::xml_node> written = children(root.child("usedFontTypes"));
    ASSERT_EQ(written.size(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(QString::fromUtf8(written[i].name()), QStringLiteral("FontType%1").arg(i));
        EXPECT_EQ(attribute(written[i], "Guid"), guidText(fontTypes[i]->lGuid));
    }
    const pugi::xml_node page = children(root.child("Pages")).last();
    EXPECT_STREQ(page.name(), "Page");
    const struct
    {
        const char *name;
        QString value;
    } pageAttributes[] = {{"LayoutType", guidText(group.layoutType)}, {"LayoutName", "Mein Layout"},
        {"PageType", "ptPage"}, {"LargePics", "-1"}, {"Left", "0"}, {"Width", "0"}, {"isPlaceHolder", "-1"},
        {"PageSize", "PS_A4"}, {"PageFormat", "PF_Portrait"}};
    for (const auto &a : pageAttributes)
        EXPECT_EQ(attribute(page, a.name), a.value) << a.name;
    EXPECT_FALSE(QUuid::fromString(attribute(page, "Guid")).isNull());
    const QList<pugi::xml_node> elements = children(page);
    ASSERT_EQ(elements.size(), 3);
    EXPECT_STREQ(elements[0].name(), "Element");
    EXPECT_EQ(attribute(elements[0], "ElemType"), QStringLiteral("ET_Text"));
    EXPECT_EQ(attribute(elements[0], "Text"), QStringLiteral("Text"));
    EXPECT_EQ(attribute(elements[0], "FontType"), stored);
    EXPECT_EQ(attribute(elements[0], "isPicEnum"), QStringLiteral("-1"));
    EXPECT_EQ(attribute(elements[0], "isPageEnum"), QStringLiteral("0"));
    EXPECT_EQ(attribute(elements[0], "Top"), QStringLiteral("0.5"));
    EXPECT_EQ(attribute(elements[0], "IBelongToThisImage"), guidText(QUuid()));
    EXPECT_EQ(attribute(elements[2], "ElemType"), QStringLiteral("ET_Image"));
    EXPECT_EQ(attribute(elements[2], "Format"), QStringLiteral("PF_Square"));
    EXPECT_EQ(attribute(elements[2], "LargePics"), QStringLiteral("-1"));
    EXPECT_TRUE(elements[2].attribute("imageFilename"));
    // The stored page is offered like any other.
    c.RefillLayoutChoice();
    EXPECT_EQ(form->cbLayouts->itemText(form->cbLayouts->count() - 1), QStringLiteral("Mein Layout"));
}

TEST_F(PictorLayoutsTest, TheFactoryResetRestoresDeliveredFilesAndGeometry)
{
    MPictorController &c = start();
    form->cbLayouts->setCurrentIndex(0);
    c.insertPagesAt(0, 1);
    ASSERT_EQ(c.PageCount(), 1);
    TPageElementGroup &p = page(c);
    const int n = p.count();
    auto *firstText = dynamic_cast<TPageElementText *>(p.element(n - 6));
    ASSERT_TRUE(firstText);
    const double left = firstText->Left();
    firstText->setLeft(0.5);
    firstText->setText(QStringLiteral("Meine Überschrift"));
    TPageElementGroup *header = c.Doc()->getHeader();
    ASSERT_TRUE(header && header->count() > 1);
    const double headerLeft = header->element(1)->Left();
    header->element(1)->setLeft(0.7);
    c.InsertPage();
    const int tabs = int(c.userTextList().size());
    c.SaveUserTexts();
    {
        pugi::xml_document doc;
        pugi::xml_node pages = pagesOf(doc);
        pages.remove_child(children(pages).last());
        save(doc);
    }

    asked->buttons = {QMessageBox::No};
    c.Werkseinstellungen();
    EXPECT_EQ(int(c.userTextList().size()), tabs);

    asked->buttons = {QMessageBox::Yes};
    form->findChild<QAction *>(QStringLiteral("miFactoryReset"))->trigger();
    EXPECT_EQ(int(c.userTextList().size()), tabs - 1);
    EXPECT_EQ(form->PCUserTexts->count(), tabs - 1);
    QFile delivered(GetLayoutsFile(true));
    QFile user(GetUserLayoutsFile());
    ASSERT_TRUE(delivered.open(QIODevice::ReadOnly) && user.open(QIODevice::ReadOnly));
    EXPECT_EQ(user.readAll(), delivered.readAll());
    EXPECT_TRUE(QFileInfo::exists(GetLayoutsFile(false)));
    EXPECT_DOUBLE_EQ(firstText->Left(), left);
    EXPECT_EQ(firstText->Text(), QStringLiteral("Meine Überschrift"));
    EXPECT_DOUBLE_EQ(header->element(1)->Left(), headerLeft);
}
