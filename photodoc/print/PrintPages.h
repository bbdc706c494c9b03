#pragma once

// The pages of one print run: which layers and vector objects of the page
// view belong to each printed page, and the page pictures captured from the
// view. Showing page k hides what belongs to the other pages, sets the
// page-number texts and captures the view once at the print resolution;
// the picture is kept until the page has been printed.

#include "photodoc/print/PrinterMetrics.h"

#include <QImage>
#include <QList>
#include <QPointer>
#include <QSize>
#include <QUuid>

#include <vector>

class TImageEnVect;

namespace photodoc {
class TDocumentElement;
class TGraphicalElement;

// An element that neither printing nor export shows: a placeholder without
// a stored picture or text (bands, lines and page numbers never are).
bool isEmptyPlaceholder(const TGraphicalElement &element);
} // namespace photodoc

class MPrintPages
{
public:
    // Entry 0 of layers and objects: hidden on every page; entry k: the
    // k-th printed page. False (nothing kept) when the counts differ or
    // are 0.
    bool start(const QList<QList<QUuid>> &layers, const QList<QList<int>> &objects,
        const QList<int> &pageNumbers, photodoc::TDocumentElement *doc, int firstPage, int dpi,
        const TPrinterMetrics &metrics, TImageEnVect *view);
    // Frees the pictures and forgets the lists.
    void finish();

    bool active() const { return !m_layers.isEmpty(); }
    // Printed pages, and the document number of the first.
    int count() const { return int(m_slots.size()); }
    int firstPage() const { return m_firstPage; }
    int lastPageNumber() const { return m_firstPage + count() - 1; }
    void setMetrics(const TPrinterMetrics &metrics) { m_metrics = metrics; }

    // The picture of printed page k (1-based), captured when there is none;
    // null outside the pages or without a view.
    const QImage *page(int k);
    // Frees page k's picture: the next show captures it again.
    void release(int k);
    bool captured(int k) const;
    int captureCount() const { return m_captures; }
    // The page captured last (-1: none), and the view size and scale used.
    int lastPage() const { return m_lastPage; }
    QSize viewSize() const { return m_viewSize; }
    double lScaler() const { return m_scaler; }

    // The capture of a band of that extent (view units, 0.1 mm) at dpi,
    // scaled down to fit the printer page; dpi 0 or less: the printer page.
    static QSize captureSize(int bandWidth, int bandHeight, int dpi, const TPrinterMetrics &metrics);
    // A bitmap fitted into the printable area, keeping its proportion, and
    // centred on a sheet of that size.
    static QRect previewRect(QSize bitmap, const QRect &printable, QSize sheet);
    // Where the bitmap goes on the printer page: fitted, centred, widened
    // by the unprintable margins.
    static QRect printRect(QSize bitmap, const TPrinterMetrics &metrics);

private:
    QSize bandOf(int k) const;
    void showOnly(int k);

    QList<QList<QUuid>> m_layers;
    QList<QList<int>> m_objects;
    QList<int> m_pageNumbers;
    photodoc::TDocumentElement *m_doc = nullptr;
    QPointer<TImageEnVect> m_view;
    TPrinterMetrics m_metrics;
    std::vector<QImage> m_slots;
    int m_firstPage = 1;
    int m_dpi = 0;
    int m_lastPage = -1;
    int m_captures = 0;
    QSize m_viewSize;
    double m_scaler = 0;
};
