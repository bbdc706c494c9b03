#pragma once

// The printed form data: for each node a section with its path as title
// and one line per cell (caption, value), headlines as sub-titles, laid
// out on the pages of any paged device (printer, PDF, print preview).

#include <QList>
#include <QString>

class QPagedPaintDevice;
class QPainter;
class QRect;

struct MQFPrintRow
{
    QString caption;
    QString value;
    bool headline = false;
};

struct MQFPrintSection
{
    QString title;
    QList<MQFPrintRow> rows;
};

class MQFPrintDocument
{
public:
    QString title;    // above every page
    QString subtitle; // beside it, right-aligned (the date)
    QList<MQFPrintSection> sections;

    bool isEmpty() const { return sections.isEmpty(); }
    // Paints every page, a new page between them; answers the page count
    // (0 when the painter could not start on the device).
    int print(QPagedPaintDevice &device) const;

private:
    struct Item
    {
        int section = 0;
        int row = -1; // -1: the section's title
        int height = 0;
    };
    QList<QList<Item>> paginate(QPainter &painter, const QRect &page) const;
    void paintPage(QPainter &painter, const QRect &page, const QList<Item> &items, int number, int count) const;
};
