#pragma once

#include "tools/export/ExportLayout.h"

// Writes the pages into a PDF at dpi without margins, one page of its own
// extent per report page: pictures scaled to their frames first, texts and
// lines as vectors. False when the file cannot be written.
bool WriteExportPdf(const QList<MExportPage> &pages, const QString &target, int dpi);

// A picture read and scaled to the pixel size its frame has at dpi (never
// enlarged); null when it cannot be read.
QImage ScaledExportPicture(const QString &file, const QRectF &rect, int dpi);
