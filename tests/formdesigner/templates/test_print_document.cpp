// The printed form data on paper: sections flow over as many pages as
// they need, every line printed once, each page numbered "Seite n von m".

#include "formdesigner/templates/QFPrintDocument.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <QPrinter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList PageTexts(const QString &pdf)
{
    QPdfDocument document;
    EXPECT_EQ(document.load(pdf), QPdfDocument::Error::None);
    QStringList pages;
    for (int p = 0; p < document.pageCount(); ++p)
        pages << document.getAllText(p).text();
    return pages;
}

TEST(PrintDocument, LongFormsFlowOverNumberedPagesWithEveryLineOnce)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    MQFPrintDocument document;
    document.title = QStringLiteral("Sachdaten - Haus Müller");
    document.subtitle = QStringLiteral("01.01.2027");
    for (int s = 0; s < 3; ++s) {
        MQFPrintSection section;
        section.title = QStringLiteral("Raum %1").arg(s + 1);
        section.rows.append({QStringLiteral("Raumbuch"), QString(), true});
        for (int r = 0; r < 30; ++r)
            section.rows.append({QStringLiteral("Feld %1-%2").arg(s + 1).arg(r), QStringLiteral("Wert %1.%2 Ende").arg(s + 1).arg(r)});
        document.sections.append(section);
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(dir.filePath(QStringLiteral("lang.pdf")));
    const int pages = document.print(printer);
    ASSERT_GE(pages, 2);
    const QStringList texts = PageTexts(printer.outputFileName());
    ASSERT_EQ(texts.size(), pages);
    const QString all = texts.join(u'\n');
    for (int p = 0; p < pages; ++p) {
        EXPECT_TRUE(texts[p].contains(QStringLiteral("Seite %1 von %2").arg(p + 1).arg(pages))) << p;
        EXPECT_TRUE(texts[p].contains(document.title)) << p;
    }
    for (int s = 1; s <= 3; ++s)
        for (int r = 0; r < 30; ++r) {
            const QString value = QStringLiteral("Wert %1.%2 Ende").arg(s).arg(r);
            EXPECT_EQ(all.count(value), 1) << value.toStdString();
        }
    // A section's title is never left alone at the foot of a page.
    for (int p = 0; p + 1 < pages; ++p) {
        const QStringList lines = texts[p].split(u'\n', Qt::SkipEmptyParts);
        for (int s = 1; s <= 3; ++s)
            if (lines.size() > 2)
                EXPECT_NE(lines.at(lines.size() - 2).trimmed(), QStringLiteral("Raum %1").arg(s)) << p;
    }
}

TEST(PrintDocument, AnEmptyDocumentPrintsOneTitledPage)
{
    QTemporaryDir dir;
    MQFPrintDocument document;
    document.title = QStringLiteral("Sachdaten");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("leer.pdf")));
    EXPECT_EQ(document.print(printer), 1);
    const QStringList texts = PageTexts(printer.outputFileName());
    ASSERT_EQ(texts.size(), 1);
    EXPECT_TRUE(texts[0].contains(QStringLiteral("Seite 1 von 1")));
}

} // namespace
