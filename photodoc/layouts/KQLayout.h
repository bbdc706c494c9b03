#pragma once

// The free-form layout that the extended layout designer edits: the page's
// headings, pictures with their caption lines, the four header and footer
// items and the two lines, all in designer units of 0.5 mm on an A4
// portrait page (420 x 594), whatever the document's page size.

#include "photodoc/layouts/LayoutList.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace photodoc {

class TPageElementGroup;
class TGraphicalElement;

constexpr int kDesignerPageWidth = 420;
constexpr int kDesignerPageHeight = 594;

// Page fraction to designer units and back (halves round to even).
std::int32_t FractionToUnits(double fraction, bool horizontal);
double UnitsToFraction(std::int32_t units, bool horizontal);
// Points to designer units: size / 12 x 16 (10 pt gives 13).
std::int32_t FontSizeToPixel(std::int32_t fontSize);

enum class TKQPageElementType : std::uint8_t { Heading, PicCaption, Image, Line };
enum class TKQOrientation : std::uint8_t { Portrait, Landscape };
enum class TKQHeaderFooterType : std::uint8_t { HFText, HFImage };

class TKQPageElement
{
public:
    virtual ~TKQPageElement() = default;

    QUuid Guid;
    TKQPageElementType ElementType = TKQPageElementType::Heading;
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    // For a line its thickness (1 to 10).
    std::int32_t Height = 0;
};

class TKQPageElementText : public TKQPageElement
{
public:
    std::shared_ptr<TFont> Font = std::make_shared<TFont>();
};

class TKQPageElementImage : public TKQPageElement
{
public:
    TKQOrientation Orientation = TKQOrientation::Portrait;
    bool ProportionalScale = false;
    // Not owning; Caption[0] is the picture number line.
    QList<TKQPageElementText *> Caption;
};

class TKQPageElementLine : public TKQPageElement
{
public:
    TColor Color = 0x000000;
};

// Copied by value; the font is shared.
struct TKQHeaderFooterElement
{
    std::int32_t X = 0;
    std::int32_t Y = 0;
    std::int32_t Width = 0;
    TKQHeaderFooterType ElementType = TKQHeaderFooterType::HFText;
    std::shared_ptr<TFont> TextFont;
    std::int32_t TextLineSpace = 0;
    std::int32_t ImageHeight = 0;
    bool ContentFromData = false;
    // Text: both lines, each followed by a line break; picture: Base64 text.
    QString FixedData;
};

class TKQLayout
{
public:
    // Keeps the element alive with the layout (until a designer window takes
    // it over); answers it.
    template <class T>
    T *adopt(std::unique_ptr<T> element)
    {
        T *raw = element.get();
        Pool.push_back(std::move(element));
        return raw;
    }

    QString Name;
    std::array<TKQHeaderFooterElement, 4> HeaderFooter;
    TKQPageElementLine *HeaderLine = nullptr;
    TKQPageElementLine *FooterLine = nullptr;
    bool HeaderFooterChanged = false;
    bool PageLayoutChanged = false;
    bool SaveHeaderFooterAsDefault = false;
    // Not owning, in page order; never lines.
    QList<TKQPageElement *> Elements;
    std::vector<std::unique_ptr<TKQPageElement>> Pool;
};

// The header's and footer's items and lines into the layout. pictureFont is
// the font that picture items carry.
void HeaderFooterToLayout(const TPageElementGroup *header, const TPageElementGroup *footer,
    const PageWrapper &wrapper, const std::shared_ptr<TFont> &pictureFont, TKQLayout &layout);
// The group's pictures and headings, then the caption lines of its
// pictures, into the layout's elements.
void PageToLayout(const TPageElementGroup &group, const PageWrapper &wrapper, TKQLayout &layout);

} // namespace photodoc
