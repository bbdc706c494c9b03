#include "tools/export/ExportLayout.h"

#include "common/xml/XmlArchive.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementGroup.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementLine.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/print/PrintPages.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/MainformStitcher.h"
#include "photodoc/view/PageWrapper.h"

#include <QFileInfo>

using namespace photodoc;

struct MExportLayout::Parts
{
    std::unique_ptr<TMainformStitcher> host;
    std::unique_ptr<PageWrapper> wrapper;
    std::unique_ptr<TDocumentElement> doc;
};

MExportLayout::MExportLayout() : m(std::make_unique<Parts>())
{
    m->host = std::make_unique<TMainformStitcher>();
    GetActionClass()->startProgram();
    m->wrapper = std::make_unique<PageWrapper>(m->host->Paintbox);
}

MExportLayout::~MExportLayout()
{
    m->doc.reset();
    m->wrapper.reset();
    m->host.reset();
    FreeFrontendClass();
    FreeActionClass();
}

bool MExportLayout::load(const QString &documentFile)
{
    m->doc.reset();
    if (!QFileInfo(documentFile).isFile())
        return false;
    bool ok = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(documentFile, ok);
    if (!ok || !xa.readElemOpen(u"kvoPictodoProject"))
        return false;
    try {
        m->doc = std::make_unique<TDocumentElement>(m->wrapper.get());
        m->doc->fromXML(xa);
    } catch (const std::exception &) {
        m->doc.reset();
        return false;
    }
    m->wrapper->TextRectangleWithBox = false;
    m->doc->SetHeaderFooterVisible(true);
    m->doc->refresh(false);
    m->doc->updatePicEnumTexts();
    return true;
}

int MExportLayout::pageCount() const
{
    return m->doc ? m->doc->PageCount() : 0;
}

namespace {

Qt::Alignment alignmentOf(imageview::TIEAlignment a)
{
    if (a == imageview::TIEAlignment::iejRight)
        return Qt::AlignRight;
    if (a == imageview::TIEAlignment::iejCenter)
        return Qt::AlignHCenter;
    return Qt::AlignLeft;
}

} // namespace

QList<MExportPage> MExportLayout::pages(int first, int last)
{
    QList<MExportPage> result;
    TDocumentElement *doc = m->doc.get();
    if (!doc)
        return result;
    if (first <= 0 || last <= 0) {
        first = 1;
        last = doc->PageCount();
    }
    first = std::max(first, 1);
    last = std::min(last, doc->PageCount());
    TImageEnVect &view = *m->host->Paintbox;
    for (int n = first; n <= last; ++n) {
        TPageElementGroup *page = doc->getPage(n - 1);
        TPageElement *band = page ? page->getPage() : nullptr;
        if (!band)
            continue;
        MExportPage out;
        out.number = n;
        out.extent = QSizeF(band->Width(), band->Height());
        const QString pageNumber = doc->generatePageEnumText(n - 1);
        for (TPageElementGroup *group : {doc->getHeader(), page, doc->getFooter()}) {
            if (!group)
                continue;
            for (const auto &element : group->elements()) {
                const PageContentType type = element->contentType();
                if (type == PageContentType::PC_Page || type == PageContentType::PC_Header
                    || type == PageContentType::PC_Footer || isEmptyPlaceholder(*element))
                    continue;
                if (auto *image = dynamic_cast<TPageElementImage *>(element.get())) {
                    image->SetQualityMode(true);
                    const int index = view.LayerIndexOfGUID(image->ImgGuid());
                    MExportItem item;
                    item.kind = MExportItem::Kind::Picture;
                    item.file = index >= 0 ? view.layer(index).LFilename : image->ImageFilename();
                    item.rect = index >= 0 ? view.layer(index).pictureRect() : QRectF(image->viewRect());
                    if (QFileInfo(item.file).isFile())
                        out.items.append(item);
                } else if (auto *text = dynamic_cast<TPageElementText *>(element.get())) {
                    const imageview::VectObject *object = text->ID() >= 0 ? view.GetObj(text->ID()) : nullptr;
                    if (!object)
                        continue;
                    const imageview::TIEVObjectStyle &s = object->ObjStyle;
                    MExportItem item;
                    item.kind = MExportItem::Kind::Text;
                    item.rect = QRectF(QPointF(object->Koords.x1, object->Koords.y1),
                        QPointF(object->Koords.x2 + 1, object->Koords.y2 + 1))
                                    .normalized();
                    item.text = text->isPageEnumeration() ? pageNumber : s.Text;
                    item.fontFamily = s.FontName;
                    item.fontHeight = s.FontHeight;
                    item.bold = s.FontStyles & 1;
                    item.italic = s.FontStyles & 2;
                    item.underline = s.FontStyles & 4;
                    item.strikeOut = s.FontStyles & 8;
                    item.alignment = alignmentOf(s.TextAlign);
                    item.colour = imageview::colorOf(s.PenColor);
                    if (!item.text.isEmpty())
                        out.items.append(item);
                } else if (auto *line = dynamic_cast<TPageElementLine *>(element.get())) {
                    const QRect r = line->viewRect();
                    MExportItem item;
                    item.kind = MExportItem::Kind::Line;
                    item.line = QLineF(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
                    item.rect = QRectF(item.line.p1(), item.line.p2()).normalized();
                    item.lineWidth = 2.0 * line->Thickness();
                    item.colour = imageview::colorOf(line->Color());
                    out.items.append(item);
                }
            }
        }
        result.append(out);
    }
    return result;
}
