#include "photodoc/print/PrinterMetrics.h"

#include <QPrinter>

#include <algorithm>
#include <cmath>

TPrinterMetrics TPrinterMetrics::of(QPrinter &printer)
{
    TPrinterMetrics m;
    m.name = printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF") : printer.printerName();
    const QRect paper = printer.paperRect(QPrinter::DevicePixel).toRect();
    const QRect page = printer.pageRect(QPrinter::DevicePixel).toRect();
    m.pageWidth = printer.width();
    m.pageHeight = printer.height();
    m.physicalWidth = paper.width();
    m.physicalHeight = paper.height();
    m.offsetX = page.left() - paper.left();
    m.offsetY = page.top() - paper.top();
    m.dpiX = printer.logicalDpiX();
    m.dpiY = printer.logicalDpiY();
    m.horzSizeMm = printer.widthMM();
    m.vertSizeMm = printer.heightMM();
    return m;
}

TPrinterMetrics TPrinterMetrics::sheet(int width, int height, int dpi, const QString &name)
{
    TPrinterMetrics m;
    m.name = name;
    m.pageWidth = m.physicalWidth = width;
    m.pageHeight = m.physicalHeight = height;
    m.dpiX = m.dpiY = dpi;
    m.horzSizeMm = int(std::lround(width * 25.4 / dpi));
    m.vertSizeMm = int(std::lround(height * 25.4 / dpi));
    return m;
}

double TPrinterMetrics::marginXMm() const
{
    return std::round(offsetX * mmPerPixelX());
}

double TPrinterMetrics::marginYMm() const
{
    return std::round(offsetY * mmPerPixelY());
}

QRect TPrinterMetrics::printableArea(int sheetWidth, int sheetHeight) const
{
    const double w = sheetWidthMm();
    const double h = sheetHeightMm();
    if (w <= 0 || h <= 0)
        return {};
    const int x1 = int(std::lround(marginXMm() / w * sheetWidth));
    const int x2 = int(std::lround((marginXMm() + horzSizeMm) / w * sheetWidth));
    const int y1 = int(std::lround(marginYMm() / h * sheetHeight));
    const int y2 = int(std::lround((marginYMm() + vertSizeMm) / h * sheetHeight));
    return QRect(x1, y1, std::max(0, x2 - x1), std::max(0, y2 - y1));
}
