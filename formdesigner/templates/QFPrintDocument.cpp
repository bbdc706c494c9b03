#include "formdesigner/templates/QFPrintDocument.h"

#include <QCoreApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QRect>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("MQFPrintDocument", text);
}

QFont font(int points, bool bold)
{
    QFont f(QStringLiteral("Verdana"));
    f.setPointSize(points);
    f.setBold(bold);
    return f;
}

const QFont &pageTitleFont()
{
    static const QFont f = font(12, true);
    return f;
}
const QFont &sectionFont()
{
    static const QFont f = font(11, true);
    return f;
}
const QFont &headlineFont()
{
    static const QFont f = font(10, true);
    return f;
}
const QFont &textFont()
{
    static const QFont f = font(10, false);
    return f;
}

constexpr int Flags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// The caption column takes a third of the page.
int captionWidth(const QRect &page)
{
    return page.width() / 3;
}

} // namespace

int MQFPrintDocument::print(QPagedPaintDevice &device) const
{
    QPainter painter;
    if (!painter.begin(&device))
        return 0;
    const QRect page = painter.viewport();
    const QList<QList<Item>> pages = paginate(painter, page);
    for (int p = 0; p < pages.size(); ++p) {
        if (p > 0)
            device.newPage();
        paintPage(painter, page, pages.at(p), p + 1, int(pages.size()));
    }
    painter.end();
    return int(pages.size());
}

QList<QList<MQFPrintDocument::Item>> MQFPrintDocument::paginate(QPainter &painter, const QRect &page) const
{
    const int gap = QFontMetrics(textFont(), painter.device()).height() / 3;
    const int header = QFontMetrics(pageTitleFont(), painter.device()).height() * 2;
    const int footer = QFontMetrics(textFont(), painter.device()).height() * 2;
    const int room = qMax(page.height() - header - footer, 1);
    const int valueWidth = page.width() - captionWidth(page) - gap;
    QList<QList<Item>> pages(1);
    int used = 0;
    const auto place = [&](const Item &item, bool keepWithNext) {
        const int need = item.height + (keepWithNext ? item.height : 0);
        if (used > 0 && used + need > room) {
            pages.append(QList<Item>());
            used = 0;
        }
        pages.last().append(item);
        used += item.height;
    };
    for (int s = 0; s < sections.size(); ++s) {
        const MQFPrintSection &section = sections.at(s);
        QFontMetrics title(sectionFont(), painter.device());
        place({s, -1, title.boundingRect(0, 0, page.width(), room, Flags, section.title).height() + 2 * gap},
            true);
        for (int r = 0; r < section.rows.size(); ++r) {
            const MQFPrintRow &row = section.rows.at(r);
            const QFontMetrics captionMetrics(row.headline ? headlineFont() : textFont(), painter.device());
            const QFontMetrics valueMetrics(textFont(), painter.device());
            const int width = row.headline ? page.width() : captionWidth(page) - gap;
            int height = captionMetrics.boundingRect(0, 0, width, room, Flags, row.caption).height();
            if (!row.headline)
                height = qMax(height, valueMetrics.boundingRect(0, 0, valueWidth, room, Flags, row.value).height());
            place({s, r, qMin(height + gap, room)}, row.headline);
        }
    }
    return pages;
}

void MQFPrintDocument::paintPage(
    QPainter &painter, const QRect &page, const QList<Item> &items, int number, int count) const
{
    const QFontMetrics titleMetrics(pageTitleFont(), painter.device());
    const QFontMetrics textMetrics(textFont(), painter.device());
    const int gap = textMetrics.height() / 3;
    painter.setPen(Qt::black);
    painter.setFont(pageTitleFont());
    painter.drawText(QRect(page.left(), page.top(), page.width(), titleMetrics.height()),
        Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.setFont(textFont());
    painter.drawText(QRect(page.left(), page.top(), page.width(), titleMetrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, subtitle);
    const int lineY = page.top() + titleMetrics.height() + gap;
    painter.drawLine(page.left(), lineY, page.right(), lineY);

    int y = page.top() + titleMetrics.height() * 2;
    const int captionRight = page.left() + captionWidth(page);
    for (const Item &item : items) {
        const MQFPrintSection &section = sections.at(item.section);
        if (item.row < 0) {
            painter.setFont(sectionFont());
            painter.drawText(QRect(page.left(), y + gap, page.width(), item.height - gap), Flags, section.title);
        } else {
            const MQFPrintRow &row = section.rows.at(item.row);
            if (row.headline) {
                painter.setFont(headlineFont());
                painter.drawText(QRect(page.left(), y, page.width(), item.height), Flags, row.caption);
            } else {
                painter.setFont(textFont());
                painter.drawText(QRect(page.left(), y, captionWidth(page) - gap, item.height), Flags, row.caption);
                painter.drawText(
                    QRect(captionRight, y, page.right() - captionRight, item.height), Flags, row.value);
                painter.setPen(QColor(0xC0, 0xC0, 0xC0));
                painter.drawLine(page.left(), y + item.height - 1, page.right(), y + item.height - 1);
                painter.setPen(Qt::black);
            }
        }
        y += item.height;
    }
    painter.setFont(textFont());
    painter.drawText(QRect(page.left(), page.bottom() - textMetrics.height(), page.width(), textMetrics.height()),
        Qt::AlignRight | Qt::AlignVCenter, tr("Seite %1 von %2").arg(number).arg(count));
}
