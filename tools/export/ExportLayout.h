#pragma once

// The pages of a saved photo report as the exporter lays them out: per
// page its extent and the pictures, texts and lines of the page, its header
// and its footer, placed as the page view places them (view units of
// 0.1 mm). Page numbers are set per page, text frames are off and empty
// placeholders are left out.

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QString>

#include <memory>

struct MExportItem
{
    enum class Kind { Picture, Text, Line };
    Kind kind = Kind::Text;
    QRectF rect; // view units
    QString file; // a picture's file
    QString text;
    QString fontFamily;
    double fontHeight = 0; // view units, the face's pixel size
    bool bold = false;
    bool italic = false;
    bool underline = false;
    bool strikeOut = false;
    Qt::Alignment alignment = Qt::AlignLeft;
    QColor colour = Qt::black;
    QLineF line; // view units
    double lineWidth = 0; // view units
};

struct MExportPage
{
    int number = 0; // from 1
    QSizeF extent; // view units
    QList<MExportItem> items;
};

class MExportLayout
{
public:
    MExportLayout();
    ~MExportLayout();
    MExportLayout(const MExportLayout &) = delete;
    MExportLayout &operator=(const MExportLayout &) = delete;

    // Reads the document; false when it is no report.
    bool load(const QString &documentFile);
    int pageCount() const;
    // Pages first .. last (from 1; 0 for either: all pages).
    QList<MExportPage> pages(int first, int last);

private:
    struct Parts;
    std::unique_ptr<Parts> m;
};
