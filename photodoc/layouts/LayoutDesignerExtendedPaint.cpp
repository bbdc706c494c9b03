// Painting the designer's preview.

#include "photodoc/layouts/LayoutDesignerExtended.h"

#include "photodoc/app/PictorFolders.h"

#include <QPainter>

namespace photodoc {

namespace {

// A rectangle from (x1, y1) to (x2, y2), the far edges outside, as the
// system draws them.
void box(QPainter &painter, int x1, int y1, int x2, int y2)
{
    painter.drawRect(x1, y1, std::max(0, x2 - x1 - 1), std::max(0, y2 - y1 - 1));
}

QFont fontOf(const TFont &font)
{
    QFont result(font.Name);
    result.setPixelSize(std::max(1, FontSizeToPixel(font.Size)));
    result.setBold(font.Style.contains(TFontStyle::fsBold));
    result.setItalic(font.Style.contains(TFontStyle::fsItalic));
    return result;
}

void clippedText(QPainter &painter, const TKQPageElement &e, const QString &text)
{
    const QRect clip(e.X, e.Y - 2, e.Width + 1, e.Height + 4);
    painter.save();
    painter.setClipRect(clip);
    painter.drawText(QRect(e.X, e.Y, e.Width + 1, e.Height + 2), Qt::AlignLeft | Qt::AlignTop, text);
    painter.restore();
}

} // namespace

void TLayoutDesignerExtended::PaintPreview(QPainter &painter) const
{
    const MLayoutDesignerModel &m = m_model;
    const QRect &PreviewRect = m.PreviewRect;
    const TKQPageElement *SelectedElement = m.SelectedElement;
    painter.fillRect(PreviewRect, Qt::white);
    int counter = 1;
    for (const TKQPageElement *e : m.lPageElements) {
        QColor font = Qt::lightGray;
        painter.setPen(QPen(Qt::lightGray, 1));
        painter.setBrush(Qt::white);
        const bool text = e->ElementType == TKQPageElementType::Heading
            || e->ElementType == TKQPageElementType::PicCaption;
        if (e == SelectedElement) {
            const int bottom = e->Y + e->Height + (text ? 1 : 0);
            painter.drawLine(e->X, 0, e->X, PreviewRect.bottom());
            painter.drawLine(e->X + e->Width, 0, e->X + e->Width, PreviewRect.bottom());
            painter.drawLine(0, e->Y, PreviewRect.right(), e->Y);
            painter.drawLine(0, bottom, PreviewRect.right(), bottom);
            painter.setBrush(Qt::lightGray);
            painter.setPen(QPen(Qt::black, 1));
            font = Qt::black;
        }
        switch (e->ElementType) {
        case TKQPageElementType::Line: {
            const QColor colour = toQColor(static_cast<const TKQPageElementLine *>(e)->Color);
            painter.setPen(QPen(colour, 1));
            painter.setBrush(colour);
            box(painter, e->X, e->Y, e->X + e->Width, e->Y + e->Height);
            break;
        }
        case TKQPageElementType::Image: {
            box(painter, e->X, e->Y, e->X + e->Width + 1, e->Y + e->Height + 1);
            painter.drawLine(e->X, e->Y, e->X + e->Width, e->Y + e->Height);
            painter.drawLine(e->X + e->Width, e->Y, e->X, e->Y + e->Height);
            painter.setBrush(Qt::NoBrush);
            const int size = e->Width / 5;
            if (size > 0) {
                QFont numberFont(QStringLiteral("Arial"));
                numberFont.setPointSize(size);
                painter.setFont(numberFont);
                painter.setPen(font);
                const int ascent = painter.fontMetrics().ascent();
                painter.drawText(e->X + size / 3, e->Y + size / 3 + ascent, QString::number(counter));
            }
            ++counter;
            break;
        }
        case TKQPageElementType::Heading:
        case TKQPageElementType::PicCaption: {
            box(painter, e->X, e->Y, e->X + e->Width + 1, e->Y + e->Height + 2);
            painter.setFont(fontOf(*static_cast<const TKQPageElementText *>(e)->Font));
            painter.setPen(e == SelectedElement
                    ? toQColor(static_cast<const TKQPageElementText *>(e)->Font->Color)
                    : QColor(Qt::lightGray));
            painter.setBrush(Qt::NoBrush);
            clippedText(painter, *e,
                e->ElementType == TKQPageElementType::Heading ? tr("Überschrift") : tr("Bildunterschrift"));
            break;
        }
        }
    }
    if (const TKQPageElementImage *image = m.selectedImage()) {
        for (const TKQPageElementText *caption : image->Caption) {
            painter.setPen(QPen(Qt::red, 1));
            painter.setBrush(Qt::white);
            painter.drawLine(caption->X, caption->Y, caption->X + caption->Width, caption->Y);
            painter.setBrush(Qt::NoBrush);
            painter.setFont(fontOf(*caption->Font));
            clippedText(painter, *caption, tr("Bildunterschrift"));
        }
    }
    for (int i = 0; i < 4; ++i) {
        const TKQHeaderFooterElement &item = m.lHeaderFooterElements[std::size_t(i)];
        painter.setBrush(Qt::white);
        painter.setPen(QPen(Qt::lightGray, 1));
        const bool picture = item.ElementType == TKQHeaderFooterType::HFImage;
        const int h = FontSizeToPixel(item.TextFont ? item.TextFont->Size : 0);
        const int bottom = picture ? item.Y + item.ImageHeight : item.Y + 2 * h + item.TextLineSpace;
        if (i == m.SelectedHeaderFooterItem && !SelectedElement) {
            painter.drawLine(item.X, 0, item.X, PreviewRect.bottom());
            painter.drawLine(item.X + item.Width - 1, 0, item.X + item.Width - 1, PreviewRect.bottom());
            painter.drawLine(0, item.Y, PreviewRect.right(), item.Y);
            painter.drawLine(0, bottom - 1, PreviewRect.right(), bottom - 1);
            painter.setBrush(Qt::lightGray);
            painter.setPen(QPen(Qt::black, 1));
        }
        if (picture) {
            const QImage logo = item.ContentFromData && !item.FixedData.isEmpty()
                ? Base64ToBitmap(item.FixedData)
                : QImage();
            if (!logo.isNull()) {
                painter.drawImage(QRect(item.X, item.Y, item.Width, item.ImageHeight), logo);
            } else {
                box(painter, item.X, item.Y, item.X + item.Width, item.Y + item.ImageHeight);
                painter.drawLine(item.X, item.Y, item.X + item.Width, item.Y + item.ImageHeight - 1);
                painter.drawLine(item.X + item.Width - 1, item.Y, item.X, item.Y + item.ImageHeight - 1);
            }
        } else if (item.ContentFromData && !item.FixedData.isEmpty()) {
            const QStringList lines = item.FixedData.split(QLatin1Char('\n'));
            if (item.TextFont)
                painter.setFont(fontOf(*item.TextFont));
            painter.setPen(item.TextFont ? toQColor(item.TextFont->Color) : QColor(Qt::black));
            painter.drawText(QRect(item.X, item.Y, std::max(item.Width, 1), h), Qt::AlignLeft | Qt::AlignTop,
                lines.value(0).trimmed());
            painter.drawText(QRect(item.X, item.Y + h + item.TextLineSpace, std::max(item.Width, 1), h),
                Qt::AlignLeft | Qt::AlignTop, lines.value(1).trimmed());
        } else {
            box(painter, item.X, item.Y, item.X + item.Width, item.Y + h);
            box(painter, item.X, item.Y + h + item.TextLineSpace, item.X + item.Width,
                item.Y + 2 * h + item.TextLineSpace);
        }
    }
}

} // namespace photodoc
