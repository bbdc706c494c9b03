#include "photodoc/layouts/KQLayout.h"

#include "photodoc/model/PageElementGroup.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementLine.h"
#include "photodoc/model/PageElementText.h"

#include <QStringList>

namespace photodoc {

std::int32_t FractionToUnits(double fraction, bool horizontal)
{
    return PageWrapper::percent2Px(fraction, 2, PageFormat::PF_Portrait, horizontal);
}

double UnitsToFraction(std::int32_t units, bool horizontal)
{
    return PageWrapper::px2Percent(units, 2, PageFormat::PF_Portrait, horizontal);
}

std::int32_t FontSizeToPixel(std::int32_t fontSize)
{
    return RoundToInt32(fontSize / 12.0 * 16.0);
}

namespace {

std::shared_ptr<TFont> fontOf(const TPageElementText &text, const PageWrapper &wrapper)
{
    return std::make_shared<TFont>(FontTypeToFont(wrapper.getFontType(text.FontType())));
}

// One item from the element at p; answers how many elements it took.
int readItem(const TPageElementGroup &group, int p, const PageWrapper &wrapper,
    const std::shared_ptr<TFont> &pictureFont, TKQHeaderFooterElement &item)
{
    if (p < 1 || p >= group.count())
        return 1;
    const TGraphicalElement &e = *group.element(p);
    item.X = FractionToUnits(e.Left(), true);
    item.Y = FractionToUnits(e.Top(), false);
    item.Width = FractionToUnits(e.Width(), true);
    if (auto *text = dynamic_cast<const TPageElementText *>(&e)) {
        const auto *second
            = p + 1 < group.count() ? dynamic_cast<const TPageElementText *>(group.element(p + 1)) : nullptr;
        item.ElementType = TKQHeaderFooterType::HFText;
        item.TextFont = fontOf(*text, wrapper);
        item.TextLineSpace
            = second ? FractionToUnits(second->Top() - text->Top() - text->Height(), false) : 0;
        item.ImageHeight = 60;
        item.ContentFromData = !text->FixedData().isEmpty();
        item.FixedData.clear();
        if (item.ContentFromData) {
            const QStringList lines {text->FixedData(), second ? second->FixedData() : QString()};
            item.FixedData = lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
        }
        return 2;
    }
    item.ElementType = TKQHeaderFooterType::HFImage;
    item.TextFont = pictureFont;
    item.TextLineSpace = 0;
    item.ImageHeight = FractionToUnits(e.Height(), false);
    const auto *picture = dynamic_cast<const TPageElementImage *>(&e);
    item.FixedData = picture ? picture->FixedData() : QString();
    item.ContentFromData = !item.FixedData.isEmpty();
    return 1;
}

TKQPageElementLine *lineOf(const TPageElementGroup *group, TKQLayout &layout)
{
    if (!group || group->count() < 2)
        return nullptr;
    const auto *line = dynamic_cast<const TPageElementLine *>(group->element(group->count() - 1));
    if (!line)
        return nullptr;
    auto result = std::make_unique<TKQPageElementLine>();
    result->ElementType = TKQPageElementType::Line;
    result->Guid = line->Guid();
    result->X = FractionToUnits(line->Left(), true);
    result->Y = FractionToUnits(line->Top(), false);
    result->Width = FractionToUnits(line->Width(), true);
    result->Height = line->Thickness();
    result->Color = line->Color();
    return layout.adopt(std::move(result));
}

void setGeometry(TKQPageElement &element, const TGraphicalElement &source)
{
    element.Guid = source.Guid();
    element.X = FractionToUnits(source.Left(), true);
    element.Y = FractionToUnits(source.Top(), false);
    element.Width = FractionToUnits(source.Width(), true);
    element.Height = FractionToUnits(source.Height(), false);
}

} // namespace

void HeaderFooterToLayout(const TPageElementGroup *header, const TPageElementGroup *footer,
    const PageWrapper &wrapper, const std::shared_ptr<TFont> &pictureFont, TKQLayout &layout)
{
    int p = 1;
    for (int item = 0; item < 4; ++item) {
        TKQHeaderFooterElement &record = layout.HeaderFooter[std::size_t(item)];
        record.TextFont = pictureFont;
        const TPageElementGroup *group = item < 2 ? header : footer;
        const int taken = group ? readItem(*group, p, wrapper, pictureFont, record) : 1;
        p = item == 1 ? 1 : p + taken;
    }
    layout.HeaderLine = lineOf(header, layout);
    layout.FooterLine = lineOf(footer, layout);
}

void PageToLayout(const TPageElementGroup &group, const PageWrapper &wrapper, TKQLayout &layout)
{
    layout.Elements.clear();
    for (int i = 1; i < group.count(); ++i) {
        const TGraphicalElement &e = *group.element(i);
        if (dynamic_cast<const TPageElementImage *>(&e)) {
            auto image = std::make_unique<TKQPageElementImage>();
            setGeometry(*image, e);
            image->ElementType = TKQPageElementType::Image;
            image->Orientation
                = image->Height < image->Width ? TKQOrientation::Landscape : TKQOrientation::Portrait;
            layout.Elements.append(layout.adopt(std::move(image)));
        } else if (auto *text = dynamic_cast<const TPageElementText *>(&e);
                   text && text->IBelongToThisImage().isNull()) {
            auto heading = std::make_unique<TKQPageElementText>();
            setGeometry(*heading, e);
            heading->ElementType = TKQPageElementType::Heading;
            heading->Font = fontOf(*text, wrapper);
            layout.Elements.append(layout.adopt(std::move(heading)));
        }
    }
    const QList<TKQPageElement *> placed = layout.Elements;
    for (int i = 1; i < group.count(); ++i) {
        const auto *text = dynamic_cast<const TPageElementText *>(group.element(i));
        if (!text || text->IBelongToThisImage().isNull())
            continue;
        for (TKQPageElement *element : placed) {
            if (element->ElementType != TKQPageElementType::Image
                || element->Guid != text->IBelongToThisImage())
                continue;
            auto caption = std::make_unique<TKQPageElementText>();
            setGeometry(*caption, *text);
            caption->ElementType = TKQPageElementType::PicCaption;
            caption->Font = fontOf(*text, wrapper);
            TKQPageElementText *added = layout.adopt(std::move(caption));
            layout.Elements.append(added);
            static_cast<TKQPageElementImage *>(element)->Caption.append(added);
        }
    }
}

} // namespace photodoc
