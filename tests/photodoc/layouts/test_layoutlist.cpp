#include "photodoc/layouts/LayoutList.h"

#include "helpers/ReportFixture.h"

#include <QFile>

using namespace photodoc;

namespace {

const QString kHeadFont = QStringLiteral("{11111111-0000-0000-0000-000000000001}");
const QString kPicFont = QStringLiteral("{11111111-0000-0000-0000-000000000002}");
const QString kNull = QStringLiteral("{00000000-0000-0000-0000-000000000000}");

QString image(const QString &format)
{
    return QStringLiteral("<E ElemType=\"ET_Image\"%1/>")
        .arg(format.isEmpty() ? QString() : QStringLiteral(" Format=\"%1\"").arg(format));
}

QString text(const QString &font, const QString &belongs)
{
    return QStringLiteral("<E ElemType=\"ET_Text\" FontType=\"%1\" IBelongToThisImage=\"%2\"/>")
        .arg(font, belongs);
}

QString page(const QString &guid, const QString &name, const QString &extra, const QString &elements)
{
    return QStringLiteral("<P LayoutType=\"%1\" LayoutName=\"%2\"%3>%4</P>").arg(guid, name, extra, elements);
}

} // namespace

class LayoutListTest : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        ASSERT_TRUE(dir.isValid());
        for (const auto &[guid, name, size] :
            {std::tuple {kHeadFont, "Head", 14}, std::tuple {kPicFont, "Pic", 9}}) {
            auto fontType = std::make_unique<TFontType>();
            fontType->lGuid = QUuid::fromString(guid);
            fontType->lFontName = QString::fromLatin1(name);
            fontType->lSize = size;
            wrapper->FontTypes.append(wrapper->keepFontType(std::move(fontType)));
        }
    }

    QString writeFile(const QString &body, const QString &rootAttributes = {})
    {
        const QString file = dir.filePath(QStringLiteral("UserLayouts.xml"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(QStringLiteral("<?xml version=\"1.0\" encoding=\"UTF-8\"?><kvoLayouts%1>%2</kvoLayouts>")
                      .arg(rootAttributes, body)
                      .toUtf8());
        return file;
    }

    QTemporaryDir dir;
};

TEST_F(LayoutListTest, DeliveredFileGivesTheFourSimpleLayouts)
{
    MLayoutListResult result;
    ReadLayoutList(QStringLiteral(QD_TEST_DATA_DIR "/../../data/photodoc/Layouts.xml"), *wrapper, result);
    ASSERT_EQ(result.layouts.size(), 4);
    EXPECT_EQ(result.picEnumText, QStringLiteral("Abb. ##"));
    EXPECT_EQ(result.pageEnumText, QStringLiteral("Seite ## von ++"));
    for (int i = 0; i < 4; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(result.layouts[i].Name, LayoutStyleText(i));
        EXPECT_EQ(result.layouts[i].LayoutStyle, i);
        EXPECT_FALSE(result.layouts[i].Guid.isNull());
    }
    EXPECT_EQ(result.layouts[0].Guid, QUuid::fromString(u"{C08E85D0-8AC2-5BE8-990B-BD1EC1A6C62C}"));
}

TEST_F(LayoutListTest, PagesKeepWhatTheyDoNotSetFromThePageBefore)
{
    const QString a = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000001}");
    const QString b = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000002}");
    const QString c = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000003}");
    const QString d = QStringLiteral("{AAAAAAAA-0000-0000-0000-000000000004}");
    const QString file = writeFile(QStringLiteral("<usedFontTypes/><Pages>")
        // Four landscape pictures, large, with both kinds of text.
        + page(a, QStringLiteral("Vier"), QStringLiteral(" LargePics=\"-1\""),
            image(QStringLiteral("PF_Landscape")) + image({}) + image({}) + image({}) + text(kHeadFont, kNull)
                + text(kPicFont, a))
        // Five pictures, no LargePics, no texts: style, fonts and the flag stay.
        + page(b, QStringLiteral("Fünf"), {}, image({}) + image({}) + image({}) + image({}) + image({}))
        // Six square pictures, an empty LargePics keeps the flag too.
        + page(c, QStringLiteral("Sechs"), QStringLiteral(" LargePics=\"\""),
            image(QStringLiteral("PF_Square")) + image(QStringLiteral("PF_Landscape")) + image({}) + image({})
                + image({}) + image({}))
        // A text of an unknown font type gives the renderer's default.
        + page(d, QStringLiteral("Eins"), QStringLiteral(" LargePics=\"0\""),
            image({}) + text(QStringLiteral("{99999999-0000-0000-0000-000000000000}"), kNull))
        + QStringLiteral("</Pages>"));
    MLayoutListResult result;
    result.picEnumText = QStringLiteral("kept");
    ReadLayoutList(file, *wrapper, result);
    ASSERT_EQ(result.layouts.size(), 4);
    EXPECT_EQ(result.picEnumText, QStringLiteral("kept")); // the root has none

    const TLayoutDesignerLayout &four = result.layouts[0];
    EXPECT_EQ(four.Name, QStringLiteral("Vier"));
    EXPECT_EQ(four.LayoutStyle, 2);
    EXPECT_EQ(four.Format, PageFormat::PF_Landscape);
    EXPECT_TRUE(four.largePics);
    ASSERT_TRUE(four.HeadlineFont && four.PicTextsFont);
    EXPECT_EQ(four.HeadlineFont->Name, QStringLiteral("Head"));
    EXPECT_EQ(four.PicTextsFont->Name, QStringLiteral("Pic"));
    EXPECT_EQ(four.PicTextsFont->Size, 9);

    const TLayoutDesignerLayout &five = result.layouts[1];
    EXPECT_EQ(five.Guid, QUuid::fromString(b));
    EXPECT_EQ(five.LayoutStyle, 2);
    EXPECT_EQ(five.Format, PageFormat::PF_Square); // first picture without Format
    EXPECT_TRUE(five.largePics);
    EXPECT_EQ(five.HeadlineFont, four.HeadlineFont); // shared, not copied
    EXPECT_EQ(five.PicTextsFont, four.PicTextsFont);

    const TLayoutDesignerLayout &six = result.layouts[2];
    EXPECT_EQ(six.LayoutStyle, 3);
    EXPECT_EQ(six.Format, PageFormat::PF_Square);
    EXPECT_TRUE(six.largePics);

    const TLayoutDesignerLayout &one = result.layouts[3];
    EXPECT_EQ(one.LayoutStyle, 0);
    EXPECT_FALSE(one.largePics);
    ASSERT_TRUE(one.HeadlineFont);
    EXPECT_EQ(one.HeadlineFont->Name, TFontType().lFontName);
    EXPECT_EQ(one.PicTextsFont, four.PicTextsFont);
}

TEST_F(LayoutListTest, MissingOrBrokenFileGivesAnEmptyList)
{
    MLayoutListResult result;
    result.layouts.append(TLayoutDesignerLayout());
    ReadLayoutList(dir.filePath(QStringLiteral("none.xml")), *wrapper, result);
    EXPECT_TRUE(result.layouts.isEmpty());
    // Several Pages elements are all read; other children are not pages.
    const QString file = writeFile(QStringLiteral("<Pages>") + page(kNull, QStringLiteral("A"), {}, image({}))
            + QStringLiteral("</Pages><Header><P LayoutName=\"no\"/></Header><Pages>")
            + page(kNull, QStringLiteral("B"), {}, {}) + QStringLiteral("</Pages>"),
        QStringLiteral(" picEnumText=\"Bild ##\" pageEnumText=\"\""));
    ReadLayoutList(file, *wrapper, result);
    ASSERT_EQ(result.layouts.size(), 2);
    EXPECT_EQ(result.layouts[1].Name, QStringLiteral("B"));
    EXPECT_EQ(result.picEnumText, QStringLiteral("Bild ##"));
    EXPECT_EQ(result.pageEnumText, QString());
}
