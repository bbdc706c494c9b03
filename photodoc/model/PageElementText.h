#pragma once

// A text of a page: its font type, the picture it captions, whether it is a
// picture or page number, and data kept with it (not shown).

#include "photodoc/model/GraphicalElement.h"

#include <QString>

namespace photodoc {

class TPageElementText : public TGraphicalElement
{
public:
    TPageElementText();
    // The values, then the representation.
    TPageElementText(TPageElement *Parent, const QString &Text, double Left, double Top, double Width,
        double Height, const QUuid &fontType, bool isPicEnumeration, bool isPageEnumeration,
        const QUuid &iBelongToThisImage);
    // From the archive's current element, then the representation.
    TPageElementText(TPageElement *Parent, stXMLarchive::MXmlArchive &xml);

    QString Text() const { return lText; }
    // Stores; no refresh.
    void setText(const QString &value);
    bool isPicEnumeration() const { return lIsPicEnumeration; }
    void setPicEnumeration(bool value) { lIsPicEnumeration = value; }
    bool isPageEnumeration() const { return lIsPageEnumeration; }
    void setPageEnumeration(bool value) { lIsPageEnumeration = value; }
    QUuid IBelongToThisImage() const { return lIBelongToThisImage; }
    void setIBelongToThisImage(const QUuid &value) { lIBelongToThisImage = value; }
    QUuid FontType() const { return lFontType; }
    void setFontType(const QUuid &value) { lFontType = value; }
    QString FixedData() const { return lFixedData; }
    void setFixedData(const QString &value) { lFixedData = value; }
    bool isPage() const { return false; }

    void WrapperAdd() override;
    void refresh() override;
    void drawTo(QImage &theBitmap) override;
    void fromXML(stXMLarchive::MXmlArchive &xml) override;
    void toXML(stXMLarchive::MXmlArchive &xml, int itemID) override;
    std::unique_ptr<TGraphicalElement> Clone() const override;
    // Also text, font type, both numbering flags and the caption link; the
    // kept data stays empty.
    void Assign(const TGraphicalElement &Source) override;

private:
    QString lText;
    QUuid lFontType;
    bool lIsPicEnumeration = false;
    bool lIsPageEnumeration = false;
    QUuid lIBelongToThisImage;
    QString lFixedData;
};

} // namespace photodoc
