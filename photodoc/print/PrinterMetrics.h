#pragma once

// What printing needs to know of a printer: its printable page and sheet in
// device pixels, the unprintable offset, its resolution and printable size
// in millimetres. Read from a QPrinter, or filled by hand (tests).

#include <QRect>
#include <QString>

class QPrinter;

struct TPrinterMetrics
{
    QString name;
    int pageWidth = 0; // printable page, pixels
    int pageHeight = 0;
    int physicalWidth = 0; // whole sheet, pixels
    int physicalHeight = 0;
    int offsetX = 0; // unprintable left and top margin, pixels
    int offsetY = 0;
    int dpiX = 0;
    int dpiY = 0;
    int horzSizeMm = 0; // printable size, mm
    int vertSizeMm = 0;

    static TPrinterMetrics of(QPrinter &printer);
    // A sheet without margins of that many pixels at dpi.
    static TPrinterMetrics sheet(int width, int height, int dpi, const QString &name = QString());

    // Millimetres per pixel, the sheet in mm and the margins in whole mm.
    double mmPerPixelX() const { return dpiX > 0 ? 25.4 / dpiX : 0; }
    double mmPerPixelY() const { return dpiY > 0 ? 25.4 / dpiY : 0; }
    double sheetWidthMm() const { return physicalWidth * mmPerPixelX(); }
    double sheetHeightMm() const { return physicalHeight * mmPerPixelY(); }
    double marginXMm() const;
    double marginYMm() const;
    // The printable area drawn on a sheet picture of that size.
    QRect printableArea(int sheetWidth, int sheetHeight) const;
};
