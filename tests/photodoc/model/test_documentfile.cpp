// The report's document file: a round trip of a report built in code, the
// page order of the file, font type numbering, the band without format, the
// export form of stored pictures, lenient fractions, the used layouts and
// sections that are broken or missing.

#include "helpers/ReportFixture.h"

#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"
#include "photodoc/app/PictorFolders.h"
#include "support/QtTestSupport.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>

using namespace photodoc;
using stXMLarchive::MXmlArchive;

namespace {

class DocumentFile : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        appData
            = std::make_unique<EnvGuard>("QD_COMMON_APPDATA_DIR", folder.filePath(QStringLiteral("daten")));
    }
    void TearDown() override
    {
        ReportTest::TearDown();
        appData.reset();
        ExportMode() = false;
        ExportTempFiles().clear();
    }

    QString save(TDocumentElement &doc, const QString &name)
    {
        MXmlArchive xml = MXmlArchive::OpenForSave(u"kvoPictodoProject");
        doc.toXML(xml);
        const QString file = folder.filePath(name);
        xml.saveFile(file);
        return file;
    }
    static QByteArray bytes(const QString &file)
    {
        QFile f(file);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static QString text(const QString &file) { return MXmlArchive::ReadStrFromFile(file); }
    // A fresh renderer over the cleaned page view and a document read from
    // the file, as the controller opens a report.
    TDocumentElement &load(const QString &file)
    {
        document.reset();
        wrapper->cleanUp();
        wrapper = std::make_unique<PageWrapper>(host->Paintbox);
        TDocumentElement &doc = makeDocument();
        bool ok = false;
        MXmlArchive xml = MXmlArchive::OpenFile(file, ok);
        EXPECT_TRUE(ok);
        EXPECT_TRUE(xml.readElemOpen(u"kvoPictodoProject"));
        doc.fromXML(xml);
        return doc;
    }
    TFontType *font(const QString &name, int size)
    {
        auto made = std::make_unique<TFontType>();
        made->lName = name;
        made->lFontName = QStringLiteral("DejaVu Sans");
        made->lSize = size;
        TFontType *kept = wrapper->keepFontType(std::move(made));
        wrapper->FontTypes.append(kept);
        return kept;
    }
    static QString storedPicture()
    {
        QImage stored(24, 16, QImage::Format_RGB32);
        stored.fill(QColor(200, 30, 30));
        QByteArray data;
        QBuffer buffer(&data);
        buffer.open(QIODevice::WriteOnly);
        stored.save(&buffer, "PNG");
        return QString::fromLatin1(data.toBase64());
    }

    // Three pages in code: pictures with captions, an empty frame with a
    // stored layout picture, a line; header and footer.
    TDocumentElement &buildReport()
    {
        TDocumentElement &doc = makeDocument();
        TFontType *caption = font(QStringLiteral("Bildunterschrift"), 10);
        TFontType *title = font(QStringLiteral("Titel"), 18);
        title->lFontStyle = {TFontStyle::fsBold};
        doc.lPicEnumStartUp = 4;
        doc.lPageEnumText = QStringLiteral("Seite ## von ++");
        doc.lPlaceholderColor = 0x102030;
        const QString photo = pictureFile(QStringLiteral("foto.png"), 80, 60, Qt::darkGreen);
        auto header = makeGroup(MPageType::ptHeader, PageSize::PS_A4, PageFormat::PF_Landscape);
        addText(*header, QStringLiteral("Objekt: Haus \"Müller\" <Nord>"), 0.05, 0.2, 0.6, 0.4, title->lGuid);
        doc.setHeader(std::move(header));
        auto footer = makeGroup(MPageType::ptFooter, PageSize::PS_A4, PageFormat::PF_Landscape);
        addText(*footer, QString(), 0.4, 0.3, 0.2, 0.4, caption->lGuid, false, true);
        doc.setFooter(std::move(footer));
        for (int p = 0; p < 3; ++p) {
            auto page = makeGroup(MPageType::ptPage, PageSize::PS_A4, PageFormat::PF_Landscape);
            page->layoutName = QStringLiteral("Layout %1").arg(p);
            TPageElementImage *picture = addPicture(*page, photo, 0.05, 0.05 + 0.001 * p, 1.0 / 3, 0.4);
            picture->setImageAlignment(imageview::TIEAlignment::iejRight);
            addText(*page, QString(), 0.05, 0.5, 0.4, 0.05, caption->lGuid, true, false, picture->Guid());
            // An empty frame as layouts make them: the placeholder picture, no format.
            TPageElementImage *frame
                = addPicture(*page, PlaceholderPictureFile(), 0.55, 0.05, 0.4, 0.4, true);
            frame->setImageFormat(PageFormat::PF_Square);
            frame->setFixedData(storedPicture());
            addText(*page, QStringLiteral("Text"), 0.55, 0.5, 0.4, 0.05, caption->lGuid, true, false,
                frame->Guid());
            page->addPageElement(
                std::make_unique<TPageElementLine>(page->getPage(), 0.05, 0.6, 0.9, 0, 2, 0x0000FF));
            doc.addPage(std::move(page));
        }
        doc.SetActivePage(2);
        return doc;
    }

    std::unique_ptr<EnvGuard> appData;
};

struct ElementSnapshot
{
    int type = 0;
    QUuid guid;
    // At the 15 digits the file keeps.
    QString left, top, width, height;
    bool placeholder = false;
    QString text;
    bool picEnum = false, pageEnum = false;
    QUuid font, belongsTo, imageGuid;
    QString file;
    int alignment = -1;
    bool operator==(const ElementSnapshot &) const = default;
};

std::vector<ElementSnapshot> snapshot(const TPageElementGroup &group)
{
    std::vector<ElementSnapshot> result;
    for (const auto &e : group.elements()) {
        ElementSnapshot s;
        s.type = int(e->contentType());
        s.guid = e->Guid();
        s.left = FractionText(e->Left());
        s.top = FractionText(e->Top());
        s.width = FractionText(e->Width());
        s.height = FractionText(e->Height());
        s.placeholder = e->IsPlaceHolder();
        if (const auto *t = dynamic_cast<const TPageElementText *>(e.get())) {
            s.text = t->Text();
            s.picEnum = t->isPicEnumeration();
            s.pageEnum = t->isPageEnumeration();
            s.font = t->FontType();
            s.belongsTo = t->IBelongToThisImage();
        } else if (const auto *i = dynamic_cast<const TPageElementImage *>(e.get())) {
            s.imageGuid = i->ImageGuid();
            s.file = i->SmallFilename();
            s.alignment = int(i->ImageAlignment());
        }
        result.push_back(s);
    }
    return result;
}

TEST_F(DocumentFile, ThreePagesComeBackTheSameAndWriteAgainByteForByte)
{
    TDocumentElement &original = buildReport();
    std::vector<std::vector<ElementSnapshot>> pages;
    for (int i = 0; i < original.PageCount(); ++i)
        pages.push_back(snapshot(*original.getPage(i)));
    const auto header = snapshot(*original.getHeader());
    auto footer = snapshot(*original.getFooter());
    footer[1].text = QStringLiteral("Seite 1 von 3"); // numbered again on page 0
    QList<TFontType> fonts;
    for (const TFontType *f : wrapper->FontTypes)
        fonts.append(*f);
    const QString first = save(original, QStringLiteral("bericht.xml"));
    EXPECT_TRUE(text(first).contains(QStringLiteral("activePage=\"2\"")));

    TDocumentElement &loaded = load(first);
    EXPECT_TRUE(promptLog->messages().isEmpty()) << promptLog->messages().join(u'\n').toStdString();
    EXPECT_EQ(loaded.ActivePage(), 0);
    ASSERT_EQ(loaded.PageCount(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(snapshot(*loaded.getPage(i)) == pages[std::size_t(i)]) << "page " << i;
        EXPECT_EQ(loaded.getPage(i)->layoutName, QStringLiteral("Layout %1").arg(i));
        EXPECT_EQ(loaded.getPage(i)->getPage()->Format(), PageFormat::PF_Landscape);
    }
    EXPECT_TRUE(snapshot(*loaded.getHeader()) == header);
    EXPECT_TRUE(snapshot(*loaded.getFooter()) == footer);
    EXPECT_EQ(loaded.lPicEnumStartUp, 4);
    EXPECT_EQ(loaded.lPageEnumText, QStringLiteral("Seite ## von ++"));
    EXPECT_EQ(wrapper->PlaceHolderColor, 0x102030u);
    ASSERT_EQ(wrapper->FontTypes.size(), 2);
    for (int i = 0; i < 2; ++i) {
        EXPECT_EQ(wrapper->FontTypes[i]->lGuid, fonts[i].lGuid);
        EXPECT_EQ(wrapper->FontTypes[i]->lName, fonts[i].lName);
        EXPECT_EQ(wrapper->FontTypes[i]->lFontStyle, fonts[i].lFontStyle);
    }
    // Only page 0 shows; its numbering and the stored picture are there.
    EXPECT_TRUE(layerOf(loaded.getPage(0)->getPage()->ImgGuid())->Visible);
    EXPECT_FALSE(layerOf(loaded.getPage(2)->getPage()->ImgGuid())->Visible);
    EXPECT_EQ(
        static_cast<TPageElementText *>(loaded.getPage(1)->element(2))->Text(), QStringLiteral("Abb. 6"));
    EXPECT_EQ(static_cast<TPageElementImage *>(loaded.getPage(0)->element(3))->FixedData(), storedPicture());
    EXPECT_EQ(static_cast<TPageElementText *>(loaded.getFooter()->element(1))->Text(),
        QStringLiteral("Seite 1 von 3"));

    const QString second = save(loaded, QStringLiteral("wieder.xml"));
    const QString again = text(second);
    QString expected = text(first);
    expected.replace(QStringLiteral("activePage=\"2\""), QStringLiteral("activePage=\"0\""));
    expected.replace(QStringLiteral("Seite 3 von 3"), QStringLiteral("Seite 1 von 3"));
    EXPECT_EQ(again, expected);
    const QString third = save(load(second), QStringLiteral("nochmal.xml"));
    EXPECT_EQ(bytes(third), bytes(second));
}

TEST_F(DocumentFile, PagesLoadInFileOrderAndBadSectionsShowTheirMessage)
{
    TDocumentElement &doc = load(QStringLiteral(QD_TEST_DATA_DIR "/photodoc/report_sections.xml"));
    ASSERT_EQ(doc.PageCount(), 3);
    const QStringList names {QStringLiteral("zwei"), QStringLiteral("null"), QStringLiteral("eins")};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(doc.getPage(i)->layoutName, names[i]) << i;
    // The header's bad colour stops that group, the page's bad flag the
    // pages; what was read before stays.
    EXPECT_EQ(promptLog->messages(),
        QStringList({QStringLiteral("newPage.fromXML(xml);  ---  '256' is no valid colour value for ColorG"),
            QStringLiteral("Seiten konnten nicht geladen werden.  ---  "
                           "'vielleicht' is no valid Boolean value for isPlaceHolder")}));
    EXPECT_EQ(doc.getPage(2)->count(), 2); // the band and the text before the bad one
    ASSERT_NE(doc.getFooter(), nullptr);
    EXPECT_EQ(doc.getFooter()->count(), 2);
    ASSERT_NE(doc.getHeader(), nullptr);
    EXPECT_EQ(doc.getHeader()->count(), 1); // the band; reading stopped at the line
    // "0,25" and "0.25" read alike; a square band reads back portrait.
    EXPECT_DOUBLE_EQ(doc.getPage(1)->element(1)->Left(), 0.25);
    EXPECT_DOUBLE_EQ(doc.getPage(1)->element(1)->Top(), 0.25);
    EXPECT_EQ(doc.getPage(2)->getPage()->Format(), PageFormat::PF_Portrait);
    EXPECT_EQ(doc.getPage(0)->getPage()->Size(), PageSize::PS_A5);
    // A placeholder picture is read without GUID, alignment and format.
    const auto *frame = dynamic_cast<const TPageElementImage *>(doc.getPage(0)->element(1));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->ImageGuid().isNull());
    EXPECT_EQ(frame->ImageAlignment(), imageview::TIEAlignment::iejLeft);
    EXPECT_EQ(frame->ImageFormat(), PageFormat::PF_Square);
    EXPECT_EQ(frame->SmallFilename(), PlaceholderPictureFile());
}

TEST_F(DocumentFile, MissingSectionsAreSkippedAndAMissingFontListGetsTheDefault)
{
    const QString file = folder.filePath(QStringLiteral("kurz.xml"));
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(
        "<kvoPictodoProject activePage=\"0\" picEnumText=\"Bild ##\" picEnumStartUp=\"0\" pageEnumText=\"S. "
        "##\" "
        "pageEnumStartUp=\"1\" placeHolderColorR=\"1\" placeHolderColorG=\"2\" placeHolderColorB=\"3\">"
        "<Pages><Page0 PageNo=\"0\" LayoutType=\"{6A1E4C2B-7D3F-4E8A-9B10-0C2D3E4F5A6B}\" LayoutName=\"x\" "
        "PageType=\"ptPage\" Guid=\"{11111111-2222-3333-4444-555555555555}\" Left=\"0\" Top=\"0\" "
        "Width=\"0\" "
        "Height=\"0\" isPlaceHolder=\"True\" PageSize=\"PS_A4\"/></Pages></kvoPictodoProject>");
    f.close();
    TDocumentElement &doc = load(file);
    EXPECT_TRUE(promptLog->messages().isEmpty()) << promptLog->messages().join(u'\n').toStdString();
    EXPECT_EQ(doc.PageCount(), 1);
    EXPECT_EQ(doc.getHeader(), nullptr);
    EXPECT_EQ(doc.getFooter(), nullptr);
    ASSERT_EQ(wrapper->FontTypes.size(), 1);
    EXPECT_EQ(wrapper->FontTypes[0]->lFontName, QStringLiteral("Segoe UI"));
    EXPECT_EQ(doc.lPicEnumText, QStringLiteral("Bild ##"));
    EXPECT_EQ(doc.lPlaceholderColor, 0x030201u);
}

TEST_F(DocumentFile, ADocumentWithoutRendererMakesOneOverThePageView)
{
    TDocumentElement &original = buildReport();
    const QString file = save(original, QStringLiteral("ohne.xml"));
    document.reset();
    wrapper->cleanUp();
    wrapper.reset();
    TDocumentElement doc(nullptr);
    bool ok = false;
    MXmlArchive xml = MXmlArchive::OpenFile(file, ok);
    ASSERT_TRUE(xml.readElemOpen(u"kvoPictodoProject"));
    doc.fromXML(xml);
    ASSERT_NE(doc.wrapper(), nullptr);
    EXPECT_EQ(doc.wrapper()->thePage, host->Paintbox);
    EXPECT_EQ(doc.PageCount(), 3);
    EXPECT_EQ(doc.wrapper()->FontTypes.size(), 2);
    EXPECT_EQ(doc.wrapper()->HighlightingColor, doc.lHighlightingColor);
    EXPECT_NE(layerOf(doc.getPage(0)->getPage()->ImgGuid()), nullptr);
}

TEST_F(DocumentFile, FontTypesAreNumberedByTheirListPosition)
{
    TDocumentElement &doc = makeDocument();
    std::vector<TFontType *> fonts;
    for (int i = 0; i < 4; ++i)
        fonts.push_back(font(QStringLiteral("F%1").arg(i), 10 + i));
    auto page = makeGroup(MPageType::ptPage);
    addText(*page, QStringLiteral("a"), 0.1, 0.1, 0.2, 0.1, fonts[3]->lGuid);
    addText(*page, QStringLiteral("b"), 0.1, 0.3, 0.2, 0.1, fonts[1]->lGuid);
    addText(*page, QStringLiteral("c"), 0.1, 0.5, 0.2, 0.1, fonts[3]->lGuid);
    doc.addPage(std::move(page));
    EXPECT_EQ(
        doc.getUsedFontTypes(), QStringList({GUIDToString(fonts[3]->lGuid), GUIDToString(fonts[1]->lGuid)}));
    const QString written = text(save(doc, QStringLiteral("fonts.xml")));
    EXPECT_TRUE(written.contains(QStringLiteral("<FontType1 ")));
    EXPECT_TRUE(written.contains(QStringLiteral("<FontType3 ")));
    EXPECT_FALSE(written.contains(QStringLiteral("<FontType0 ")));
    EXPECT_FALSE(written.contains(QStringLiteral("<FontType2 ")));
}

TEST_F(DocumentFile, SquareBandsWriteNoFormat)
{
    TDocumentElement &doc = makeDocument();
    auto page = makeGroup(MPageType::ptPage, PageSize::PS_A4, PageFormat::PF_Square);
    doc.addPage(std::move(page));
    const QString written = text(save(doc, QStringLiteral("square.xml")));
    EXPECT_FALSE(written.contains(QStringLiteral("PageFormat=")));
    EXPECT_TRUE(written.contains(QStringLiteral("PageSize=\"PS_A4\"")));
    EXPECT_EQ(load(folder.filePath(QStringLiteral("square.xml"))).getPage(0)->getPage()->Format(),
        PageFormat::PF_Portrait);
}

TEST_F(DocumentFile, ExportFormWritesStoredPicturesAsBitmapFiles)
{
    TDocumentElement &doc = makeDocument();
    auto page = makeGroup(MPageType::ptPage);
    TPageElementImage *frame = addPicture(*page, QString(), 0.1, 0.1, 0.4, 0.4, true);
    frame->setFixedData(storedPicture());
    doc.addPage(std::move(page));

    const QString normal = text(save(doc, QStringLiteral("normal.xml")));
    EXPECT_TRUE(normal.contains(QStringLiteral("DataFixed=\"1\"")));
    EXPECT_TRUE(normal.contains(QStringLiteral("<data><![CDATA[")));

    ExportMode() = true;
    const QString exported = save(doc, QStringLiteral("export.xml"));
    const QString written = text(exported);
    EXPECT_FALSE(written.contains(QStringLiteral("DataFixed")));
    EXPECT_FALSE(written.contains(QStringLiteral("<data>")));
    bool ok = false;
    MXmlArchive xml = MXmlArchive::OpenFile(exported, ok);
    ASSERT_TRUE(ok);
    pugi::xml_node element;
    ASSERT_TRUE(xml.getNode(QStringLiteral("//Element1"), element));
    const QString bitmap = QString::fromUtf8(element.attribute("ImageFilename").value());
    EXPECT_TRUE(bitmap.endsWith(QStringLiteral(".bmp")));
    EXPECT_STREQ(element.attribute("isPlaceHolder").value(), "0");
    EXPECT_TRUE(QFileInfo::exists(bitmap));
    EXPECT_EQ(QImage(bitmap).size(), QSize(24, 16));
    EXPECT_TRUE(ExportTempFiles().contains(bitmap));
}

TEST_F(DocumentFile, UsedLayoutsAreCopiedFromTheUserLayoutsFile)
{
    TDocumentElement &doc = makeDocument();
    auto page = makeGroup(MPageType::ptPage);
    const QUuid layout = page->layoutType;
    doc.addPage(std::move(page));
    MXmlArchive layouts = MXmlArchive::OpenForSave(u"kvoLayouts");
    layouts.writeElemOpen(u"Pages");
    for (const char *name : {"alt", "neu"}) {
        layouts.writeElemOpen(u"Page0");
        layouts.WriteAttrib(u"LayoutType", layout);
        layouts.WriteAttrib(u"LayoutName", QLatin1String(name));
        layouts.writeElemClose();
    }
    layouts.writeElemClose();
    layouts.saveFile(GetUserLayoutsFile());

    const QString written = text(save(doc, QStringLiteral("layouts.xml")));
    const qsizetype at = written.indexOf(QStringLiteral("<usedLayouts>"));
    ASSERT_GE(at, 0);
    EXPECT_TRUE(written.mid(at).startsWith(
        QStringLiteral("<usedLayouts><Page0 LayoutType=\"%1\" LayoutName=\"neu\"/>")
            .arg(GUIDToString(layout))))
        << written.mid(at, 200).toStdString();
}

TEST(DocumentValues, FractionsWithoutExponentReadBackTheSame)
{
    struct Case
    {
        double value;
        const char *text;
    };
    const Case cases[] = {{0.25, "0.25"}, {1, "1"}, {0, "0"}, {5e-6, "0.000005"}, {-0.125, "-0.125"},
        {1.0 / 3, "0.333333333333333"}, {123.5, "123.5"}, {1e-12, "0.000000000001"}};
    for (const Case &c : cases) {
        const QString text = FractionText(c.value);
        EXPECT_EQ(text, QLatin1String(c.text));
        EXPECT_EQ(FractionText(StrToFloatLenient(text)), text) << c.text;
    }
    EXPECT_DOUBLE_EQ(StrToFloatLenient(QStringLiteral("0,25")), 0.25);
}

} // namespace
