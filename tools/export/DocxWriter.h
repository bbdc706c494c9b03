#pragma once

// A small WordprocessingML writer: one section per report page with its
// size and zero margins; pictures as page-anchored DrawingML pictures,
// texts as page-positioned frames, lines as page-anchored line shapes. A
// view unit (0.1 mm) is 3600 EMU.

#include "tools/export/ExportLayout.h"

#include <QByteArray>
#include <QMap>

constexpr long long kEmuPerViewUnit = 3600;

// The package's parts by name, as they go into the ZIP.
QMap<QString, QByteArray> BuildExportDocx(const QList<MExportPage> &pages, int dpi);
bool WriteExportDocx(const QList<MExportPage> &pages, const QString &target, int dpi);
// Writes the parts as a ZIP file; false on any failure.
bool WriteZipPackage(const QMap<QString, QByteArray> &parts, const QString &target);
