#include "helpers/PictorControllerFixture.h"

#include "photodoc/print/DruckVorschauF.h"
#include "photodoc/print/PrintPages.h"

#include "support/ImageDifference.h"
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>

#include <QPdfDocument>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSpinBox>

using namespace photodoc;

TEST(PrintPagesGeometry, CaptureSizeAtTheDpiCappedAtThePrinterPage)
{
    const TPrinterMetrics a4At600 = TPrinterMetrics::sheet(4960, 7016, 600);
    const TPrinterMetrics a4At300 = TPrinterMetrics::sheet(2480, 3508, 300);
    struct Case
    {
        const char *what;
        int bandW, bandH, dpi;
        TPrinterMetrics printer;
        QSize want;
    } const cases[] = {
        {"A4 portrait at 300 dpi", 2100, 2970, 300, a4At600, {2480, 3508}},
        {"A4 portrait at 96 dpi", 2100, 2970, 96, a4At600, {794, 1123}},
        {"no dpi: the printer page", 2100, 2970, 0, a4At600, {4960, 7016}},
        {"A4 landscape is fitted, not clipped", 2970, 2100, 300, a4At300, {2480, 1753}},
        {"A3 portrait is fitted", 2970, 4200, 300, a4At300, {2480, 3507}},
        {"A5 keeps its own extent", 1480, 2100, 300, a4At300, {1748, 2480}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(MPrintPages::captureSize(c.bandW, c.bandH, c.dpi, c.printer), c.want) << c.what;

    // 600 dpi asks for more than the printer page has.
    const QSize capped = MPrintPages::captureSize(2100, 2970, 600, a4At600);
    EXPECT_EQ(capped.width(), 4960);
    EXPECT_LE(capped.height(), 7016);
    EXPECT_GE(capped.height(), 7014);
}

TEST(PrintPagesGeometry, PagesAreFittedAndCentred)
{
    // A bitmap wider than the sheet's proportion fills the printable width
    // and is centred vertically.
    const QRect wide = MPrintPages::previewRect({2000, 1000}, QRect(10, 20, 400, 560), {420, 600});
    EXPECT_EQ(wide, QRect(10, 200, 400, 200));
    // A tall one fills the printable height, centred horizontally.
    const QRect tall = MPrintPages::previewRect({1000, 4000}, QRect(10, 20, 400, 560), {420, 600});
    EXPECT_EQ(tall, QRect(140, 20, 140, 560));
    EXPECT_TRUE(MPrintPages::previewRect({100, 100}, QRect(0, 0, 0, 10), {10, 10}).isNull());

    // On the printer: fitted into the page, then widened by the margins.
    TPrinterMetrics printer = TPrinterMetrics::sheet(2400, 3400, 300);
    printer.physicalWidth = 2480;
    printer.physicalHeight = 3508;
    printer.offsetX = 40; // 3.39 mm, rounded to 3
    printer.offsetY = 54; // 4.57 mm, rounded to 5
    const QRect r = MPrintPages::printRect({2480, 3508}, printer);
    // 2480 x 3508 is wider than 2400 x 3400: full width, 3395 high.
    EXPECT_EQ(r.topLeft(), QPoint(0, 2));
    EXPECT_EQ(r.width(), 2400 + 34);
    EXPECT_EQ(r.height(), 3395 + 57);
}

TEST(PrintPagesGeometry, PrintableAreaOnTheSheetPicture)
{
    TPrinterMetrics printer = TPrinterMetrics::sheet(2400, 3400, 300);
    printer.physicalWidth = 2480;
    printer.physicalHeight = 3508;
    printer.offsetX = printer.offsetY = 59; // 5 mm
    printer.horzSizeMm = 200;
    printer.vertSizeMm = 287;
    const QRect area = printer.printableArea(210, 297);
    EXPECT_EQ(area, QRect(5, 5, 200, 287));
    EXPECT_TRUE(TPrinterMetrics().printableArea(210, 297).isEmpty());
}

namespace {

// A file of one colour for a picture frame.
QString colourFile(const QString &folder, const QString &name, QColor colour)
{
    QImage image(80, 60, QImage::Format_RGB32);
    image.fill(colour);
    const QString file = QDir(folder).filePath(name + QStringLiteral(".png"));
    image.save(file);
    return file;
}

bool near(QColor a, QColor b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

} // namespace

class PrintPreviewTest : public PictorControllerTest
{
protected:
    // n pages, each with its own colour in the picture frame and a
    // page-number text at the bottom.
    MPictorController &startWithPages(int n)
    {
        MPictorController &c = start();
        c.Doc()->lPageEnumText = QStringLiteral("Seite ## von ++");
        for (int i = 0; i < n; ++i) {
            addPage(c);
            TPageElementGroup &p = page(c);
            p.addPageElement(std::make_unique<TPageElementText>(p.getPage(), QStringLiteral("Seite"), 0.1,
                                 0.9, 0.5, 0.05, QUuid(), false, true, QUuid()))
                ->SetIsPlaceHolder(false);
            const QString file = colourFile(dir.path(), QString::number(i), colours[i % 3]);
            c.Doc()->updateImage(picture(c).ImgGuid(), file, file, picture(c).ImageGuid());
        }
        c.Doc()->refresh(false);
        c.SetActivePage(0);
        return c;
    }
    // The page-number object of document page index.
    int pageNumberHandle(MPictorController &c, int index)
    {
        TPageElementGroup *p = c.Doc()->getPage(index);
        return p->element(p->count() - 1)->ID();
    }
    QString objectText(int handle) { return GetFrontendClass()->Paintbox()->GetObj(handle)->ObjStyle.Text; }

    const QColor colours[3] = {QColor(220, 0, 0), QColor(0, 200, 0), QColor(0, 0, 230)};
};

TEST_F(PrintPreviewTest, ShowsTheChosenPagesWithTheirNumbersAndCapturesEachOnce)
{
    MPictorController &c = startWithPages(6);
    c.PrinterMetricsOverride = TPrinterMetrics::sheet(4960, 7016, 600, QStringLiteral("Büro"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path(QStringLiteral("out.pdf")));
    bool ran = false;
    asked->onDialog = [&](QDialog &d) {
        auto *preview = qobject_cast<TDruckVorschauF *>(&d);
        if (!preview)
            return;
        ran = true;
        MPrintPages &pages = preview->pages();
        EXPECT_EQ(pages.viewSize(), QSize(2480, 3508));
        EXPECT_DOUBLE_EQ(pages.lScaler(), 2480.0 / 2100.0);
        EXPECT_EQ(preview->SEPage->minimum(), 3);
        EXPECT_EQ(preview->SEPage->maximum(), 5);
        EXPECT_EQ(preview->currentPage(), 3);
        EXPECT_EQ(pages.captureCount(), 1);
        EXPECT_EQ(objectText(pageNumberHandle(c, 2)), QStringLiteral("Seite 3 von 6"));
        EXPECT_EQ(preview->StatusPrinter->text(), QStringLiteral("Drucker : Büro"));

        // Navigation: the menu, the field, the number items.
        EXPECT_TRUE(preview->miVor->isEnabled());
        EXPECT_FALSE(preview->miZurueck->isEnabled());
        preview->miVor->trigger();
        EXPECT_EQ(preview->currentPage(), 4);
        EXPECT_EQ(objectText(pageNumberHandle(c, 3)), QStringLiteral("Seite 4 von 6"));
        const QList<QAction *> numbers = preview->miNr->actions();
        ASSERT_EQ(numbers.size(), 3);
        EXPECT_EQ(numbers[0]->text(), QStringLiteral("3"));
        EXPECT_TRUE(numbers[1]->isChecked());
        EXPECT_FALSE(numbers[0]->isChecked());
        numbers[2]->trigger();
        EXPECT_EQ(preview->currentPage(), 5);
        EXPECT_EQ(objectText(pageNumberHandle(c, 4)), QStringLiteral("Seite 5 von 6"));
        EXPECT_FALSE(preview->miVor->isEnabled());
        preview->setCurrentPage(9);
        EXPECT_EQ(preview->currentPage(), 5) << "the field keeps to the printed pages";
        preview->setCurrentPage(3);
        EXPECT_EQ(pages.captureCount(), 3) << "a page shown again is not captured again";

        // Only the page's own contents show: its colour, not the others'.
        const QImage *shown = pages.page(1);
        ASSERT_NE(shown, nullptr);
        const QRect frame = picture(c).bitmapRect(shown->size()); // same geometry on every page
        EXPECT_TRUE(near(shown->pixelColor(frame.center()), colours[2 % 3]));

        // The page on the sheet: fitted into the printable area, centred.
        const QRect placed = preview->pageRect();
        const QImage sheet = preview->sheet();
        EXPECT_TRUE(preview->printableRect().contains(placed));
        EXPECT_LE(std::abs(placed.center().x() - sheet.width() / 2), 1);
        EXPECT_TRUE(SaveTestShot(*preview, QStringLiteral("photodoc-print-preview")));

        // After printing every page is captured anew; the field stays on
        // the last page printed.
        preview->PrintClick();
        EXPECT_EQ(preview->currentPage(), 5);
        EXPECT_EQ(pages.captureCount(), 4);
        EXPECT_FALSE(pages.captured(1));
        EXPECT_TRUE(pages.captured(3));
        preview->setCurrentPage(3);
        EXPECT_EQ(pages.captureCount(), 5);
    };
    c.PrintPages(printer, 3, 5);
    EXPECT_TRUE(ran);
    // The page view is back: the active page shows, the others are hidden
    // again, the text frames follow the window's setting.
    TImageEnVect &view = *GetFrontendClass()->Paintbox();
    const auto layerVisible = [&](int pageIndex) {
        return view.layer(view.LayerIndexOfGUID(c.Doc()->getPage(pageIndex)->element(1)->ImgGuid())).Visible;
    };
    EXPECT_TRUE(layerVisible(0));
    EXPECT_FALSE(layerVisible(3));
    EXPECT_EQ(c.PWrapper()->TextRectangleWithBox, !form->sbHideFrames->isChecked());
    EXPECT_FALSE(view.isHidden());
}

TEST_F(PrintPreviewTest, ListsHideOtherPagesAndEmptyPlaceholders)
{
    MPictorController &c = startWithPages(3);
    addPage(c, true); // page 4: an empty picture frame
    const auto lists = c.PrintLists(2, 4);
    ASSERT_EQ(lists.layers.size(), 4);
    ASSERT_EQ(lists.objects.size(), 4);
    const auto guidOf = [&](int pageIndex, int element) {
        return c.Doc()->getPage(pageIndex)->element(element)->ImgGuid();
    };
    const auto idOf
        = [&](int pageIndex, int element) { return c.Doc()->getPage(pageIndex)->element(element)->ID(); };
    // Page 1 is hidden on every page: band, picture and texts.
    EXPECT_TRUE(lists.layers[0].contains(guidOf(0, 0)));
    EXPECT_TRUE(lists.layers[0].contains(guidOf(0, 1)));
    EXPECT_TRUE(lists.objects[0].contains(idOf(0, 2)));
    // Page 2 shows its own; its caption, still a placeholder, is hidden.
    EXPECT_TRUE(lists.layers[1].contains(guidOf(1, 1)));
    EXPECT_TRUE(lists.objects[1].contains(idOf(1, 4)));
    EXPECT_TRUE(lists.objects[0].contains(idOf(1, 2)));
    EXPECT_FALSE(lists.objects[1].contains(idOf(1, 2)));
    // The empty frame of page 4 is hidden everywhere, its band shows.
    EXPECT_TRUE(lists.layers[0].contains(guidOf(3, 1)));
    EXPECT_FALSE(lists.layers[3].contains(guidOf(3, 1)));
    EXPECT_TRUE(lists.layers[3].contains(guidOf(3, 0)));
}

TEST_F(PrintPreviewTest, PrintsPagesTwoToThreeOfThreeToPdf)
{
    MPictorController &c = startWithPages(3);
    const QString pdf = path(QStringLiteral("print.pdf"));
    QList<QImage> captured;
    asked->dialogResults = {QDialog::Accepted, QDialog::Rejected};
    asked->onDialog = [&](QDialog &d) {
        if (auto *print = qobject_cast<QPrintDialog *>(&d)) {
            QPrinter *printer = print->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(pdf);
            printer->setResolution(300);
            printer->setPageSize(QPageSize(QPageSize::A4));
            printer->setPageMargins(QMarginsF(0, 0, 0, 0));
            printer->setPrintRange(QPrinter::PageRange);
            printer->setFromTo(2, 3);
            return;
        }
        if (auto *preview = qobject_cast<TDruckVorschauF *>(&d)) {
            for (int k = 1; k <= 2; ++k) {
                preview->setCurrentPage(k + 1);
                EXPECT_EQ(objectText(pageNumberHandle(c, k)), QStringLiteral("Seite %1 von 3").arg(k + 1));
                captured.append(*preview->pages().page(k));
            }
            preview->SBDrucken->click();
        }
    };
    c.Print();
    ASSERT_EQ(captured.size(), 2);

    QPdfDocument document;
    ASSERT_EQ(document.load(pdf), QPdfDocument::Error::None);
    ASSERT_EQ(document.pageCount(), 2);
    const QSize size(248, 351);
    QList<QImage> rendered;
    for (int i = 0; i < 2; ++i) {
        const QImage white = OnWhitePaper(document.render(i, size));
        rendered.append(white);
        const QImage expected = captured[i].scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        EXPECT_LT(ImageDifference(white, expected), 6.0) << "page " << i + 1;
        const QRect frame = picture(c).bitmapRect(size);
        EXPECT_TRUE(near(white.pixelColor(frame.center()), colours[i + 1])) << "page " << i + 1;
    }
    // The page-number texts differ between the two sheets, nothing else.
    const QRect numbers(0, int(size.height() * 0.88), size.width(), int(size.height() * 0.08));
    EXPECT_GT(ImageDifference(rendered[0].copy(numbers), rendered[1].copy(numbers)), 0.02);
    const QRect header(0, 0, size.width(), int(size.height() * 0.15));
    EXPECT_LT(ImageDifference(rendered[0].copy(header), rendered[1].copy(header)), 0.01);
}

TEST_F(PrintPreviewTest, CancelledPrintDialogAndInvalidListsShowNoPreview)
{
    MPictorController &c = startWithPages(2);
    c.Print(); // the scripted prompt cancels the print dialog
    ASSERT_EQ(asked->asked.size(), 1);
    EXPECT_EQ(asked->asked[0].text, QStringLiteral("QPrintDialog"));

    TDruckVorschauF preview;
    EXPECT_FALSE(preview.Execute({}, {}, {}, c.Doc(), 1, 300));
    EXPECT_FALSE(preview.Execute({{}, {}}, {{}}, {}, c.Doc(), 1, 300));
    EXPECT_EQ(asked->asked.size(), 1);

    // Escape closes the window like "Beenden".
    preview.show();
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&preview, &escape);
    EXPECT_FALSE(preview.isVisible());
    EXPECT_EQ(preview.result(), QDialog::Rejected);
}
