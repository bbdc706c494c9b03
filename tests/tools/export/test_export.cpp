// The report exporter as Lumora runs it: a report saved in its export form
// becomes a PDF or a Word document laid out as the page view lays it out.

#include "photodoc/helpers/ReportFixture.h"
#include "photodoc/helpers/ZipParts.h"

#include "common/xml/XmlArchive.h"
#include "photodoc/print/PrintPages.h"

#include "support/ImageDifference.h"

#include <QPdfDocument>
#include <QProcess>
#include <QStandardPaths>

#include <pugixml.hpp>

#include <cmath>

using namespace photodoc;

namespace {

int runExport(const QStringList &arguments)
{
    QProcess process;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(QD_EXPORT_PROGRAM), arguments);
    if (!process.waitForFinished(120000))
        return -1;
    return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
}

} // namespace

class ExportTest : public ReportTest
{
protected:
    void SetUp() override
    {
        ReportTest::SetUp();
        TDocumentElement &doc = makeDocument();
        doc.lPageEnumText = QStringLiteral("Seite ## von ++");
        auto header = makeGroup(MPageType::ptHeader);
        addText(*header, QStringLiteral("Bautagebuch"), 0.05, 0.02, 0.5, 0.05)->SetIsPlaceHolder(false);
        doc.setHeader(std::move(header));
        const QColor colours[] = {QColor(200, 40, 40), QColor(40, 160, 40), QColor(40, 40, 200)};
        for (int i = 0; i < 3; ++i) {
            auto page = makeGroup(MPageType::ptPage, PageSize::PS_A4,
                i == 2 ? PageFormat::PF_Landscape : PageFormat::PF_Portrait);
            jpegs.append(pictureFile(QStringLiteral("bild%1.jpg").arg(i), 400, 300, colours[i]));
            TPageElementImage *picture = addPicture(*page, jpegs.last(), 0.1, 0.25, 0.4, 0.3);
            picture->setImageFilename(jpegs.last());
            picture->setSmallFilename(jpegs.last());
            addText(*page, QStringLiteral("Ansicht %1").arg(i + 1), 0.1, 0.6, 0.5, 0.05)
                ->SetIsPlaceHolder(false);
            addText(*page, QStringLiteral("Seite"), 0.6, 0.9, 0.3, 0.04, {}, false, true)
                ->SetIsPlaceHolder(false);
            addText(*page, QStringLiteral("leer"), 0.6, 0.7, 0.3, 0.04); // an empty placeholder
            addPicture(*page, QString(), 0.6, 0.25, 0.3, 0.2, true); // an empty frame
            auto line = std::make_unique<TPageElementLine>(page->getPage(), 0.1, 0.7, 0.5, 0.0, 2, 0x000000);
            page->addPageElement(std::move(line));
            doc.addPage(std::move(page));
        }
        doc.refresh(false);
        ExportMode() = true;
        stXMLarchive::MXmlArchive xml = stXMLarchive::MXmlArchive::OpenForSave(u"kvoPictodoProject");
        doc.toXML(xml);
        ExportMode() = false;
        reportFile = folder.filePath(QStringLiteral("bericht.xml"));
        xml.saveFile(reportFile);
        ASSERT_TRUE(QFileInfo::exists(reportFile));
    }
    void TearDown() override
    {
        ExportTempFiles().clear();
        ReportTest::TearDown();
    }
    // The page view's picture of document page n (from 1), as printing
    // captures it, at dpi.
    QImage capture(int n, int dpi)
    {
        document->SetHeaderFooterVisible(true);
        wrapper->TextRectangleWithBox = false;
        document->refresh(false);
        document->SetActivePage(n - 1);
        MPrintPages pages;
        pages.start({{}, {}}, {{}, {}}, {}, document.get(), n, dpi,
            TPrinterMetrics::sheet(100000, 100000, dpi), &surface());
        const QImage *page = pages.page(1);
        return page ? *page : QImage();
    }

    QString reportFile;
    QStringList jpegs;
};

TEST_F(ExportTest, PdfHasOnePagePerExportedPageMatchingTheCapture)
{
    const QString pdf = folder.filePath(QStringLiteral("bericht.pdf"));
    ASSERT_EQ(runExport({QStringLiteral("pdf"), reportFile, pdf, QStringLiteral("-dpi=100"),
                  QStringLiteral("-startpage=2"), QStringLiteral("-endpage=3")}),
        0);
    QPdfDocument rendered;
    ASSERT_EQ(rendered.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(rendered.pageCount(), 2);
    // Each page in its band's size and orientation: A4 portrait, landscape.
    const QSizeF portrait = rendered.pagePointSize(0);
    const QSizeF landscape = rendered.pagePointSize(1);
    EXPECT_NEAR(portrait.width(), 595.3, 1.0);
    EXPECT_NEAR(portrait.height(), 841.9, 1.0);
    EXPECT_NEAR(landscape.width(), 841.9, 1.0);
    EXPECT_NEAR(landscape.height(), 595.3, 1.0);

    for (int k = 0; k < 2; ++k) {
        const QImage expected = capture(k + 2, 100);
        ASSERT_FALSE(expected.isNull());
        const QImage page = OnWhitePaper(rendered.render(k, expected.size()));
        EXPECT_LT(ImageDifference(page, expected), 4.0) << "page " << k + 2;
    }
    // All pages without a range.
    ASSERT_EQ(runExport({QStringLiteral("pdf"), reportFile, pdf, QStringLiteral("-dpi=96"),
                  QStringLiteral("-startpage=0"), QStringLiteral("-endpage=0")}),
        0);
    QPdfDocument all;
    ASSERT_EQ(all.load(pdf), QPdfDocument::Error::None);
    EXPECT_EQ(all.pageCount(), 3);
}

TEST_F(ExportTest, WordDocumentPlacesPicturesAndTextsWhereThePageViewDoes)
{
    const QString docx = folder.filePath(QStringLiteral("bericht.docx"));
    ASSERT_EQ(runExport({QStringLiteral("word"), reportFile, docx, QStringLiteral("-dpi=300"),
                  QStringLiteral("-startpage=0"), QStringLiteral("-endpage=0")}),
        0);
    QProcess test;
    test.start(QStringLiteral("unzip"), {QStringLiteral("-t"), docx});
    ASSERT_TRUE(test.waitForFinished(30000));
    EXPECT_EQ(test.exitCode(), 0) << test.readAllStandardOutput().toStdString();

    pugi::xml_document xml;
    const QByteArray body = Unzipped(docx, QStringLiteral("word/document.xml"));
    ASSERT_TRUE(xml.load_buffer(body.constData(), size_t(body.size())));

    // One section per page, the last one landscape, without margins.
    const pugi::xpath_node_set sections = xml.select_nodes("//w:sectPr");
    ASSERT_EQ(sections.size(), 3U);
    const pugi::xml_node lastSize = sections[2].node().child("w:pgSz");
    EXPECT_STREQ(lastSize.attribute("w:orient").value(), "landscape");
    EXPECT_GT(lastSize.attribute("w:w").as_int(), lastSize.attribute("w:h").as_int());
    EXPECT_STREQ(sections[0].node().child("w:pgMar").attribute("w:top").value(), "0");

    // Pictures: page-anchored where the layers show them (3600 EMU a unit).
    const pugi::xpath_node_set anchors = xml.select_nodes("//wp:anchor[.//pic:pic]");
    ASSERT_EQ(anchors.size(), 3U) << "empty frames are left out";
    for (int i = 0; i < 3; ++i) {
        const QRectF shown = layerOf(document->getPage(i)->element(1)->ImgGuid())->pictureRect();
        const pugi::xml_node a = anchors[size_t(i)].node();
        EXPECT_STREQ(a.child("wp:positionH").attribute("relativeFrom").value(), "page");
        EXPECT_EQ(a.child("wp:positionH").child("wp:posOffset").text().as_llong(),
            std::llround(shown.left() * 3600));
        EXPECT_EQ(a.child("wp:positionV").child("wp:posOffset").text().as_llong(),
            std::llround(shown.top() * 3600));
        EXPECT_EQ(a.child("wp:extent").attribute("cx").as_llong(), std::llround(shown.width() * 3600));
    }
    // At 300 dpi the JPEG needs no scaling: its own bytes are kept.
    QFile original(jpegs.first());
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(Unzipped(docx, QStringLiteral("word/media/image1.jpeg")), original.readAll());

    // Texts: frames at the text objects' places, in their face; page
    // numbers per page, placeholders left out.
    const pugi::xpath_node_set frames = xml.select_nodes("//w:framePr");
    QStringList texts;
    for (const pugi::xpath_node &f : frames) {
        QString t;
        for (const pugi::xpath_node &run : f.node().parent().parent().select_nodes(".//w:t"))
            t += QString::fromUtf8(run.node().text().get());
        texts.append(t);
    }
    EXPECT_TRUE(texts.contains(QStringLiteral("Ansicht 2")));
    EXPECT_TRUE(texts.contains(QStringLiteral("Seite 3 von 3")));
    EXPECT_EQ(texts.count(QStringLiteral("Bautagebuch")), 3) << "the header on every page";
    EXPECT_FALSE(texts.contains(QStringLiteral("leer")));
    const TGraphicalElement *caption = document->getPage(0)->element(2);
    const auto &k = surface().GetObj(caption->ID())->Koords;
    const int at = texts.indexOf(QStringLiteral("Ansicht 1"));
    ASSERT_GE(at, 0);
    const pugi::xml_node frame = frames[size_t(at)].node();
    EXPECT_EQ(frame.attribute("w:x").as_llong(), std::llround(k.x1 * 1440 / 254.0));
    EXPECT_EQ(frame.attribute("w:y").as_llong(), std::llround(k.y1 * 1440 / 254.0));
    EXPECT_STREQ(frame.attribute("w:hAnchor").value(), "page");
    const pugi::xml_node font = frame.parent().parent().select_node(".//w:rFonts").node();
    EXPECT_EQ(QString::fromUtf8(font.attribute("w:ascii").value()),
        surface().GetObj(caption->ID())->ObjStyle.FontName);
    // The line as a page-anchored line shape.
    EXPECT_EQ(xml.select_nodes("//wp:anchor[.//a:prstGeom[@prst='line']]").size(), 3U);
}

TEST_F(ExportTest, WordDocumentConvertsWithLibreOffice)
{
    const QString office = QStandardPaths::findExecutable(QStringLiteral("soffice"));
    if (office.isEmpty())
        GTEST_SKIP() << "LibreOffice (soffice) is not installed";
    const QString docx = folder.filePath(QStringLiteral("bericht.docx"));
    ASSERT_EQ(runExport({QStringLiteral("word"), reportFile, docx, QStringLiteral("-dpi=100"),
                  QStringLiteral("-startpage=1"), QStringLiteral("-endpage=1")}),
        0);
    QProcess convert;
    convert.start(office,
        {QStringLiteral("--headless"), QStringLiteral("--convert-to"), QStringLiteral("pdf"),
            QStringLiteral("--outdir"), folder.path(), docx});
    ASSERT_TRUE(convert.waitForFinished(180000));
    QPdfDocument rendered;
    ASSERT_EQ(rendered.load(folder.filePath(QStringLiteral("bericht.pdf"))), QPdfDocument::Error::None);
    ASSERT_EQ(rendered.pageCount(), 1);
    const QImage expected = capture(1, 100);
    EXPECT_LT(ImageDifference(OnWhitePaper(rendered.render(0, expected.size())), expected), 8.0);
}

TEST_F(ExportTest, BadCallsFailWithTheirOwnCodes)
{
    EXPECT_EQ(runExport({QStringLiteral("rtf"), reportFile, folder.filePath(QStringLiteral("x.rtf"))}), 1);
    EXPECT_EQ(runExport({QStringLiteral("pdf")}), 1);
    const QString notAReport = folder.filePath(QStringLiteral("kein.xml"));
    QFile file(notAReport);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<other/>");
    file.close();
    EXPECT_EQ(runExport({QStringLiteral("pdf"), notAReport, folder.filePath(QStringLiteral("x.pdf"))}), 2);
    EXPECT_EQ(
        runExport({QStringLiteral("pdf"), reportFile, folder.filePath(QStringLiteral("fehlt/x.pdf"))}), 3);
}
