#include "photodoc/print/PrintPages.h"

#include "engine/view/ImageEnVect.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/view/FrontendClass.h"

#include <algorithm>
#include <cmath>

using photodoc::PageWrapper;

bool photodoc::isEmptyPlaceholder(const TGraphicalElement &element)
{
    const PageContentType type = element.contentType();
    if (type == PageContentType::PC_Page || type == PageContentType::PC_Header
        || type == PageContentType::PC_Footer || type == PageContentType::PC_Line || !element.IsPlaceHolder())
        return false;
    if (auto *image = dynamic_cast<const TPageElementImage *>(&element))
        return image->FixedData().isEmpty();
    // A page number is filled in on every page, placeholder or not.
    if (auto *text = dynamic_cast<const TPageElementText *>(&element))
        return !text->isPageEnumeration() && text->FixedData().isEmpty();
    return true;
}
using photodoc::PageContentType;
using photodoc::TDocumentElement;
using photodoc::TGraphicalElement;
using photodoc::TPageElementImage;
using photodoc::TPageElementText;

bool MPrintPages::start(const QList<QList<QUuid>> &layers, const QList<QList<int>> &objects,
    const QList<int> &pageNumbers, TDocumentElement *doc, int firstPage, int dpi,
    const TPrinterMetrics &metrics, TImageEnVect *view)
{
    finish();
    if (layers.isEmpty() || layers.size() != objects.size())
        return false;
    m_layers = layers;
    m_objects = objects;
    m_pageNumbers = pageNumbers;
    m_doc = doc;
    m_firstPage = firstPage;
    m_dpi = dpi;
    m_metrics = metrics;
    m_view = view;
    m_slots.assign(std::size_t(layers.size() - 1), QImage());
    const QSize band = bandOf(1);
    m_viewSize = captureSize(band.width(), band.height(), dpi, metrics);
    m_scaler = band.width() > 0 ? double(m_viewSize.width()) / band.width() : 0;
    return true;
}

void MPrintPages::finish()
{
    m_slots.clear();
    m_layers.clear();
    m_objects.clear();
    m_pageNumbers.clear();
    m_doc = nullptr;
    m_lastPage = -1;
}

bool MPrintPages::captured(int k) const
{
    return k >= 1 && k <= count() && !m_slots[std::size_t(k - 1)].isNull();
}

void MPrintPages::release(int k)
{
    if (k >= 1 && k <= count())
        m_slots[std::size_t(k - 1)] = QImage();
}

QSize MPrintPages::bandOf(int k) const
{
    // An A4 portrait band where the document has no page of that number.
    const int index = (k - 1) + (m_firstPage - 1);
    if (m_doc)
        if (auto *group = m_doc->getPage(index))
            if (auto *band = group->getPage())
                return {band->Width(), band->Height()};
    return {PageWrapper::getPageWidth(photodoc::PageSize::PS_A4, photodoc::PageFormat::PF_Portrait),
        PageWrapper::getPageHeight(photodoc::PageSize::PS_A4, photodoc::PageFormat::PF_Portrait)};
}

const QImage *MPrintPages::page(int k)
{
    if (k < 1 || k > count())
        return nullptr;
    QImage &slot = m_slots[std::size_t(k - 1)];
    if (!slot.isNull())
        return &slot;
    TImageEnVect *view = m_view.data();
    if (!view)
        return nullptr;
    // The brief highlight of the current layer is a negative: it must not
    // be printed.
    photodoc::GetFrontendClass()->ResetHighlight();
    showOnly(k);
    const QSize band = bandOf(k);
    m_viewSize = captureSize(band.width(), band.height(), m_dpi, m_metrics);
    m_scaler = band.width() > 0 ? double(m_viewSize.width()) / band.width() : 0;
    view->resize(m_viewSize);
    view->setViewXY(0, 0);
    view->setZoom(m_scaler * 100);
    QImage target;
    // Paper is white where no band lies.
    const imageview::TColor background = view->Background;
    view->Background = 0xFFFFFF;
    view->SetBackgroundPictureTarget(&target);
    view->SetdoSaveBackgroundPicture(true);
    view->ForcePaint();
    view->Background = background;
    slot = target.convertToFormat(QImage::Format_RGB32);
    m_lastPage = k;
    ++m_captures;
    return &slot;
}

void MPrintPages::showOnly(int k)
{
    TImageEnVect &view = *m_view;
    if (m_doc)
        for (int handle : std::as_const(m_pageNumbers))
            if (handle >= 0)
                view.SetObjText(handle, m_doc->generatePageEnumText((k - 1) + (m_firstPage - 1)));
    for (int i = 0; i < m_layers.size(); ++i) {
        const bool visible = i == k;
        for (int handle : std::as_const(m_objects[i])) {
            if (handle < 0 || !view.GetObj(handle))
                continue;
            view.SetObjVisible(handle, visible);
            view.SetObjStyle(handle, {imageview::TIEVStyleFlag::ievsVisible});
        }
        for (const QUuid &guid : std::as_const(m_layers[i])) {
            const int index = guid.isNull() ? -1 : view.LayerIndexOfGUID(guid);
            if (index >= 0)
                view.layer(index).Visible = visible;
        }
    }
}

QSize MPrintPages::captureSize(int bandWidth, int bandHeight, int dpi, const TPrinterMetrics &metrics)
{
    if (dpi <= 0 || bandWidth <= 0 || bandHeight <= 0)
        return {metrics.pageWidth, metrics.pageHeight};
    // Band units are tenths of a millimetre.
    double w = std::round(dpi * bandWidth / 254.0);
    double h = std::round(dpi * bandHeight / 254.0);
    if (metrics.pageWidth > 0 && metrics.pageHeight > 0
        && (w > metrics.pageWidth || h > metrics.pageHeight)) {
        const double scale = std::min(metrics.pageWidth / w, metrics.pageHeight / h);
        w = std::min<double>(metrics.pageWidth, std::round(w * scale));
        h = std::min<double>(metrics.pageHeight, std::round(h * scale));
    }
    return {int(w), int(h)};
}

QRect MPrintPages::previewRect(QSize bitmap, const QRect &printable, QSize sheet)
{
    if (printable.width() <= 0 || printable.height() <= 0 || bitmap.isEmpty() || sheet.isEmpty())
        return {};
    const double bw = bitmap.width();
    const double bh = bitmap.height();
    int weite = 0;
    int hoehe = 0;
    // The page's proportion against the printable area's decides the side
    // that fills it.
    if (bw / printable.width() <= bh / printable.height()) {
        hoehe = printable.height();
        weite = int(std::lround(bw / (bh / printable.height())));
    } else {
        weite = printable.width();
        hoehe = int(std::lround(bh / (bw / printable.width())));
    }
    return {(sheet.width() - weite) / 2, (sheet.height() - hoehe) / 2, weite, hoehe};
}

QRect MPrintPages::printRect(QSize bitmap, const TPrinterMetrics &metrics)
{
    const double pw = metrics.pageWidth;
    const double ph = metrics.pageHeight;
    if (bitmap.isEmpty() || pw <= 0 || ph <= 0)
        return {};
    const double bw = bitmap.width();
    const double bh = bitmap.height();
    int weite = 0;
    int hoehe = 0;
    if (bh / ph >= bw / pw) {
        hoehe = int(std::lround(ph));
        weite = int(std::lround(bw / (bh / ph)));
    } else {
        weite = int(std::lround(pw));
        hoehe = int(std::lround(bh / (bw / pw)));
    }
    const int offx = (int(pw) - weite) / 2;
    const int offy = (int(ph) - hoehe) / 2;
    const double sheetW = metrics.sheetWidthMm();
    const double sheetH = metrics.sheetHeightMm();
    if (sheetW > 0)
        weite = int(std::lround(pw * metrics.marginXMm() / sheetW + weite));
    if (sheetH > 0)
        hoehe = int(std::lround(ph * metrics.marginYMm() / sheetH + hoehe));
    return {offx, offy, weite, hoehe};
}
