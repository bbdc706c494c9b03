#include "photodoc/layouts/LayoutDesignerModel.h"

#include "photodoc/view/PageWrapper.h"

namespace photodoc {

MLayoutDesignerModel::MLayoutDesignerModel() : DefaultElementFont(std::make_shared<TFont>())
{
    DefaultElementFont->Name = QStringLiteral("Arial");
    DefaultElementFont->Size = 10;
}

void MLayoutDesignerModel::load(TKQLayout &layout, bool nameChanged)
{
    for (auto &element : layout.Pool)
        m_owned.push_back(std::move(element));
    layout.Pool.clear();
    lHeaderFooterElements = layout.HeaderFooter;
    lHeaderLine = layout.HeaderLine;
    lFooterLine = layout.FooterLine;
    for (TKQPageElementLine *shown : {lHeaderLine, lFooterLine})
        if (shown)
            lPageElements.append(shown);
    lPageElements.append(layout.Elements);
    lAlreadyLoaded = true;
    lHeaderFooterChanged = false;
    lPageLayoutChanged = nameChanged;
}

void MLayoutDesignerModel::commit(TKQLayout &layout, bool headerFooter, bool pageLayout) const
{
    if (headerFooter) {
        layout.HeaderFooter = lHeaderFooterElements;
        layout.HeaderLine = lHeaderLine;
        layout.FooterLine = lFooterLine;
        layout.HeaderFooterChanged = true;
        layout.SaveHeaderFooterAsDefault = lSaveAsDefault;
    }
    layout.Elements.clear();
    if (pageLayout) {
        for (TKQPageElement *element : lPageElements)
            if (element->ElementType != TKQPageElementType::Line)
                layout.Elements.append(element);
        layout.PageLayoutChanged = true;
    }
}

// ---- selection ------------------------------------------------------------------------

void MLayoutDesignerModel::resetSelection()
{
    SelectedElement = nullptr;
    SelectedHeaderFooterItem = -1;
}

TKQPageElement *MLayoutDesignerModel::hitElement(QPoint point) const
{
    TKQPageElement *hit = nullptr;
    for (TKQPageElement *element : lPageElements) {
        QRect rect(element->X, element->Y, element->Width, element->Height);
        if (element->ElementType == TKQPageElementType::Line)
            rect.adjust(-2, -2, 2, 2);
        if (rect.contains(point))
            hit = element;
    }
    return hit;
}

int MLayoutDesignerModel::itemHeight(
    const TKQHeaderFooterElement &item, const std::function<int(int)> &fontPixels) const
{
    if (item.ElementType == TKQHeaderFooterType::HFImage)
        return item.ImageHeight;
    return item.TextLineSpace + 2 * fontPixels(item.TextFont ? item.TextFont->Size : 0);
}

int MLayoutDesignerModel::hitItem(QPoint point, const std::function<int(int)> &fontPixels) const
{
    int hit = -1;
    for (int i = 0; i < 4; ++i) {
        const TKQHeaderFooterElement &item = lHeaderFooterElements[std::size_t(i)];
        if (QRect(item.X, item.Y, item.Width, itemHeight(item, fontPixels)).contains(point))
            hit = i;
    }
    return hit;
}

TKQPageElementImage *MLayoutDesignerModel::selectedImage() const
{
    return SelectedElement && SelectedElement->ElementType == TKQPageElementType::Image
        ? static_cast<TKQPageElementImage *>(SelectedElement)
        : nullptr;
}

TKQHeaderFooterElement *MLayoutDesignerModel::selectedItem()
{
    return SelectedHeaderFooterItem >= 0 ? &lHeaderFooterElements[std::size_t(SelectedHeaderFooterItem)]
                                         : nullptr;
}

// ---- moving and sizing ----------------------------------------------------------------

void MLayoutDesignerModel::step(MStep step, MRatio ratio)
{
    const int s = StepSize;
    TKQHeaderFooterElement *item = SelectedElement ? nullptr : selectedItem();
    if (!SelectedElement && !item)
        return;
    int &x = SelectedElement ? SelectedElement->X : item->X;
    int &y = SelectedElement ? SelectedElement->Y : item->Y;
    int &width = SelectedElement ? SelectedElement->Width : item->Width;
    const bool line = SelectedElement && SelectedElement->ElementType == TKQPageElementType::Line;
    TKQPageElementImage *image = selectedImage();
    const bool proportional = image && image->ProportionalScale;
    const bool pictureItem = item && item->ElementType == TKQHeaderFooterType::HFImage;
    // Only pictures and picture items have a height of their own.
    int *height = image ? &image->Height : pictureItem ? &item->ImageHeight : nullptr;
    const int right = PreviewRect.x() + PreviewRect.width();
    const int bottom = PreviewRect.y() + PreviewRect.height();
    bool applies = true;
    switch (step) {
    case MStep::Left:
        if (x - s > 1)
            x -= s;
        break;
    case MStep::Right:
        if (x + s + 10 < right)
            x += s;
        break;
    case MStep::Up:
        if (y - s > 1)
            y -= s;
        break;
    case MStep::Down:
        if (y + s + 10 < bottom)
            y += s;
        break;
    case MStep::Wider:
        width += s;
        if (proportional)
            applyImageRatio(*image, false, ratio);
        break;
    case MStep::Narrower:
        if (width - s > 10) {
            width -= s;
            if (proportional)
                applyImageRatio(*image, false, ratio);
        }
        break;
    case MStep::Taller:
        applies = height != nullptr;
        if (height) {
            *height += s;
            y -= s;
            if (proportional)
                applyImageRatio(*image, true, ratio);
        }
        break;
    case MStep::Lower:
        applies = height && *height - s > 10;
        if (applies) {
            *height -= s;
            y += s;
            if (proportional)
                applyImageRatio(*image, true, ratio);
        }
        break;
    }
    if (applies)
        (line || item ? lHeaderFooterChanged : lPageLayoutChanged) = true;
}

void MLayoutDesignerModel::applyImageRatio(TKQPageElementImage &image, bool fromHeight, MRatio ratio) const
{
    // The factors of the chosen row: width from height, height from width.
    const bool landscape = ratio.landscape;
    const double widthFactor
        = ratio.fourThree ? (landscape ? 4.0 / 3.0 : 0.75) : (landscape ? 1.5 : 2.0 / 3.0);
    const double heightFactor
        = ratio.fourThree ? (landscape ? 0.75 : 4.0 / 3.0) : (landscape ? 2.0 / 3.0 : 1.5);
    if (fromHeight)
        image.Width = RoundToInt32(image.Height * widthFactor);
    else
        image.Height = RoundToInt32(image.Width * heightFactor);
}

void MLayoutDesignerModel::chooseRatio(TKQPageElementImage &image, bool fourThree)
{
    const double factor = fourThree ? 3.0 / 4.0 : 2.0 / 3.0;
    if (image.Orientation == TKQOrientation::Landscape)
        image.Height = RoundToInt32(image.Width * factor);
    else
        image.Width = RoundToInt32(image.Height * factor);
    lPageLayoutChanged = true;
}

bool MLayoutDesignerModel::swapFits(const TKQPageElementImage &image)
{
    return image.Height <= MaxImageWidth || image.Orientation == TKQOrientation::Landscape;
}

void MLayoutDesignerModel::swapSides(TKQPageElementImage &image, bool fitToWidth)
{
    lPageLayoutChanged = true;
    if (!fitToWidth) {
        std::swap(image.Width, image.Height);
        return;
    }
    image.Height
        = image.ProportionalScale ? int(qint64(image.Width) * MaxImageWidth / image.Height) : image.Width;
    image.Width = MaxImageWidth;
}

void MLayoutDesignerModel::updateOrientation(TKQPageElementImage &image)
{
    if (image.Width < image.Height)
        image.Orientation = TKQOrientation::Portrait;
    else if (image.Height < image.Width)
        image.Orientation = TKQOrientation::Landscape;
}

// ---- new and deleted elements ---------------------------------------------------------

TKQPageElement *MLayoutDesignerModel::newElement(TKQPageElementType kind)
{
    std::unique_ptr<TKQPageElement> element;
    switch (kind) {
    case TKQPageElementType::Heading:
    case TKQPageElementType::PicCaption: {
        auto text = std::make_unique<TKQPageElementText>();
        text->Width = 200;
        text->Height = FontSizeToPixel(10);
        text->Font = std::make_shared<TFont>(*DefaultElementFont);
        element = std::move(text);
        break;
    }
    case TKQPageElementType::Image: {
        auto image = std::make_unique<TKQPageElementImage>();
        image->Width = 300;
        image->Height = 200;
        image->Orientation = TKQOrientation::Landscape;
        image->ProportionalScale = true;
        element = std::move(image);
        break;
    }
    case TKQPageElementType::Line: {
        auto line = std::make_unique<TKQPageElementLine>();
        line->Width = 350;
        line->Height = 2;
        element = std::move(line);
        break;
    }
    }
    element->Guid = QUuid::createUuid();
    element->ElementType = kind;
    element->X = PreviewRect.width() / 2 - RoundToInt32(element->Width / 2.0);
    element->Y = PreviewRect.height() / 2 - RoundToInt32(element->Height / 2.0);
    TKQPageElement *raw = element.get();
    m_owned.push_back(std::move(element));
    if (kind == TKQPageElementType::PicCaption)
        return raw;
    lPageElements.append(raw);
    if (auto *image = dynamic_cast<TKQPageElementImage *>(raw)) {
        const int widths[2] = {35, 260};
        for (int i = 0; i < 2; ++i) {
            auto *caption = static_cast<TKQPageElementText *>(newElement(TKQPageElementType::PicCaption));
            caption->Width = widths[i];
            caption->X = i == 0 ? image->X : image->Caption[0]->X + 40;
            caption->Y = image->Y + image->Height + 5;
            image->Caption.append(caption);
        }
        lPageElements.append(image->Caption[0]);
        lPageElements.append(image->Caption[1]);
    }
    SelectedElement = raw;
    return raw;
}

void MLayoutDesignerModel::removeElement(TKQPageElement *element)
{
    if (SelectedElement == element)
        SelectedElement = nullptr;
    if (auto *image = dynamic_cast<TKQPageElementImage *>(element)) {
        const QList<TKQPageElementText *> captions = image->Caption;
        image->Caption.clear();
        for (TKQPageElementText *caption : captions)
            removeElement(caption);
    }
    if (lHeaderLine == element)
        lHeaderLine = nullptr;
    if (lFooterLine == element)
        lFooterLine = nullptr;
    lPageElements.removeAll(element);
    for (auto it = m_owned.begin(); it != m_owned.end(); ++it) {
        if (it->get() == element) {
            m_owned.erase(it);
            return;
        }
    }
}

void MLayoutDesignerModel::removeLastCaption(TKQPageElementImage &image)
{
    if (image.Caption.isEmpty())
        return;
    TKQPageElementText *last = image.Caption.takeLast();
    removeElement(last);
    lPageLayoutChanged = true;
}

bool MLayoutDesignerModel::addCaption(TKQPageElementImage &image)
{
    lPageLayoutChanged = true;
    if (image.Caption.isEmpty())
        return false;
    const TKQPageElementText *last = image.Caption.last();
    if (PreviewRect.height() < last->Y + 2 * last->Height)
        return false;
    auto *caption = static_cast<TKQPageElementText *>(newElement(TKQPageElementType::PicCaption));
    caption->Width = last->Width;
    caption->X = last->X;
    caption->Y = last->Y + last->Height + 1;
    caption->Font = std::make_shared<TFont>(*last->Font);
    image.Caption.append(caption);
    lPageElements.append(caption);
    return true;
}

TKQPageElementLine *MLayoutDesignerModel::addLine(int which, int thickness)
{
    TKQPageElementLine *&shown = line(which);
    if (!shown) {
        shown = static_cast<TKQPageElementLine *>(newElement(TKQPageElementType::Line));
        shown->Y = which == 0 ? PreviewRect.top() + 60 : PreviewRect.height() - 60;
        shown->Height = thickness;
    }
    SelectedElement = shown;
    lHeaderFooterChanged = true;
    return shown;
}

void MLayoutDesignerModel::removeLine(int which)
{
    if (TKQPageElementLine *shown = line(which))
        removeElement(shown);
    lHeaderFooterChanged = true;
}

} // namespace photodoc
