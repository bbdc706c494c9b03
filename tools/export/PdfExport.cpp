#include "tools/export/PdfExport.h"

#include <QImageReader>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QtConcurrent/QtConcurrentMap>

#include <cmath>

namespace {

// Device pixels per view unit (0.1 mm).
double unitScale(int dpi)
{
    return dpi / 254.0;
}

QFont exportFont(const MExportItem &item, double scale)
{
    QFont font(item.fontFamily);
    font.setPixelSize(std::max(1, int(std::lround(item.fontHeight * scale))));
    font.setBold(item.bold);
    font.setItalic(item.italic);
    font.setUnderline(item.underline);
    font.setStrikeOut(item.strikeOut);
    return font;
}

QRectF scaled(const QRectF &r, double s)
{
    return {r.x() * s, r.y() * s, r.width() * s, r.height() * s};
}

} // namespace

QImage ScaledExportPicture(const QString &file, const QRectF &rect, int dpi)
{
    QImageReader reader(file);
    reader.setAutoTransform(true);
    const QSize want(std::max(1, int(std::lround(rect.width() * unitScale(dpi)))),
        std::max(1, int(std::lround(rect.height() * unitScale(dpi)))));
    const QSize own = reader.size();
    // Decoding large JPEGs straight at the frame's size saves the time.
    if (own.isValid() && own.width() > want.width() && own.height() > want.height())
        reader.setScaledSize(own.scaled(want, Qt::KeepAspectRatioByExpanding));
    QImage image = reader.read();
    if (image.isNull())
        return image;
    if (image.width() > want.width() || image.height() > want.height())
        image = image.scaled(want, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

bool WriteExportPdf(const QList<MExportPage> &pages, const QString &target, int dpi)
{
    if (dpi <= 0)
        dpi = 300;
    QPdfWriter writer(target);
    writer.setResolution(dpi);
    writer.setCreator(QStringLiteral("Lumora"));
    writer.setPageMargins(QMarginsF(0, 0, 0, 0));
    if (pages.isEmpty()) {
        QPainter blank(&writer);
        return blank.isActive();
    }
    const auto pageSize = [](const MExportPage &p) {
        return QPageSize(QSizeF(p.extent.width() / 10.0, p.extent.height() / 10.0), QPageSize::Millimeter);
    };
    writer.setPageSize(pageSize(pages.first()));
    QPainter painter;
    if (!painter.begin(&writer))
        return false;
    const double s = unitScale(dpi);
    for (int i = 0; i < pages.size(); ++i) {
        const MExportPage &page = pages[i];
        if (i > 0) {
            writer.setPageSize(pageSize(page));
            writer.newPage();
        }
        // The page's pictures are decoded side by side; the drawing stays
        // on this thread.
        QList<const MExportItem *> pictures;
        for (const MExportItem &item : page.items)
            if (item.kind == MExportItem::Kind::Picture)
                pictures.append(&item);
        const QList<QImage> decoded = QtConcurrent::blockingMapped(pictures,
            [dpi](const MExportItem *item) { return ScaledExportPicture(item->file, item->rect, dpi); });
        int next = 0;
        for (const MExportItem &item : page.items) {
            switch (item.kind) {
            case MExportItem::Kind::Picture: {
                const QImage &picture = decoded.at(next++);
                if (!picture.isNull())
                    painter.drawImage(scaled(item.rect, s), picture);
                break;
            }
            case MExportItem::Kind::Text:
                painter.setFont(exportFont(item, s));
                painter.setPen(item.colour);
                painter.drawText(
                    scaled(item.rect, s), int(item.alignment | Qt::AlignTop | Qt::TextDontClip), item.text);
                break;
            case MExportItem::Kind::Line: {
                QPen pen(item.colour);
                pen.setWidthF(std::max(1.0, item.lineWidth * s / 10.0));
                painter.setPen(pen);
                painter.drawLine(QLineF(item.line.p1() * s, item.line.p2() * s));
                break;
            }
            }
        }
    }
    return painter.end();
}
