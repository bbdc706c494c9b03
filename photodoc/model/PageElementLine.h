#pragma once

// A line of a page, from (x, y) to (x + w, y + h) of its view rectangle.

#include "photodoc/model/GraphicalElement.h"

namespace photodoc {

class TPageElementLine : public TGraphicalElement
{
public:
    TPageElementLine();
    TPageElementLine(TPageElement *Parent, double Left, double Top, double Width, double Height,
        std::int32_t Thickness, TColor Color);
    TPageElementLine(TPageElement *Parent, stXMLarchive::MXmlArchive &xml);

    std::int32_t Thickness() const { return lThickness; }
    void setThickness(std::int32_t value) { lThickness = value; }
    TColor Color() const { return lColor; }
    void setColor(TColor value) { lColor = value; }

    void WrapperAdd() override;
    void refresh() override;
    void drawTo(QImage &theBitmap) override;
    void fromXML(stXMLarchive::MXmlArchive &xml) override;
    void toXML(stXMLarchive::MXmlArchive &xml, int itemID) override;
    std::unique_ptr<TGraphicalElement> Clone() const override;
    void Assign(const TGraphicalElement &Source) override;

private:
    std::int32_t lThickness = 1;
    TColor lColor = 0;
};

} // namespace photodoc
