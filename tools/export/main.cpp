// Export: turns a saved photo report (in its export form) into a Word
// document or a PDF. Lumora starts it with
//   word|pdf <document> <target> -dpi=N -startpage=N -endpage=N
// (pages from 1, 0 for all). Runs without a display.

#include "tools/export/DocxWriter.h"
#include "tools/export/ExportLayout.h"
#include "tools/export/PdfExport.h"

#include <QApplication>
#include <QStringList>

#include <cstdio>

namespace {

int option(const QStringList &args, const QString &name, int fallback)
{
    for (const QString &a : args)
        if (a.startsWith(name)) {
            bool ok = false;
            const int value = a.mid(name.size()).toInt(&ok);
            return ok ? value : fallback;
        }
    return fallback;
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 3 || (args[0] != QLatin1String("word") && args[0] != QLatin1String("pdf"))) {
        std::fprintf(stderr, "usage: Export word|pdf <document> <target> -dpi=N -startpage=N -endpage=N\n");
        return 1;
    }
    const int dpi = option(args, QStringLiteral("-dpi="), 300);
    const int first = option(args, QStringLiteral("-startpage="), 0);
    const int last = option(args, QStringLiteral("-endpage="), 0);
    MExportLayout layout;
    if (!layout.load(args[1])) {
        std::fprintf(stderr, "Export: %s is no report\n", qPrintable(args[1]));
        return 2;
    }
    const QList<MExportPage> pages = layout.pages(first, last);
    const bool ok = args[0] == QLatin1String("pdf") ? WriteExportPdf(pages, args[2], dpi)
                                                    : WriteExportDocx(pages, args[2], dpi);
    if (!ok) {
        std::fprintf(stderr, "Export: %s cannot be written\n", qPrintable(args[2]));
        return 3;
    }
    return 0;
}
