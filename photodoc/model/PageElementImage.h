#pragma once

// A picture frame of a page: the full-size file, the mid-resolution copy
// shown while editing, the project picture's GUID, and a picture stored with
// the layout (Base64 text of an image file) shown while the frame is empty.

#include "photodoc/model/GraphicalElement.h"

#include <QString>

namespace photodoc {

class TPageElementImage : public TGraphicalElement
{
public:
    TPageElementImage();
    // An empty frame showing Filename.
    TPageElementImage(TPageElement *Parent, const QString &Filename, double Left, double Top, double Width,
        double Height, PageFormat Format, TIEAlignment Alignment);
    TPageElementImage(TPageElement *Parent, stXMLarchive::MXmlArchive &xml);

    QString ImageFilename() const { return lImageFilename; }
    // Stores; no refresh.
    void setImageFilename(const QString &value);
    QString SmallFilename() const { return lSmallFilename; }
    void setSmallFilename(const QString &value) { lSmallFilename = value; }
    QUuid ImageGuid() const { return lImageGuid; }
    void setImageGuid(const QUuid &value) { lImageGuid = value; }
    PageFormat ImageFormat() const { return lImageFormat; }
    void setImageFormat(PageFormat value) { lImageFormat = value; }
    TIEAlignment ImageAlignment() const { return lAlignment; }
    void setImageAlignment(TIEAlignment value) { lAlignment = value; }
    QString FixedData() const { return lFixedData; }
    void setFixedData(const QString &value) { lFixedData = value; }
    bool highQualityMode() const { return lHighQualityMode; }
    // Refreshes when the mode changes.
    void SetQualityMode(bool HighQuality);

    // True: both file names become the placeholder picture (no refresh);
    // a change to false refreshes.
    void SetIsPlaceHolder(bool value) override;
    void WrapperAdd() override;
    void refresh() override;
    void drawTo(QImage &theBitmap) override;
    // A placeholder reads only the common part and the stored data.
    void fromXML(stXMLarchive::MXmlArchive &xml) override;
    void toXML(stXMLarchive::MXmlArchive &xml, int itemID) override;
    std::unique_ptr<TGraphicalElement> Clone() const override;
    // Also both file names, the picture GUID and the quality mode, then a
    // refresh; alignment, format and stored data stay at their defaults.
    void Assign(const TGraphicalElement &Source) override;

private:
    void assignValues(const TGraphicalElement &Source);

    QString lImageFilename;
    QString lSmallFilename;
    QUuid lImageGuid;
    bool lHighQualityMode = false;
    PageFormat lImageFormat = PageFormat::PF_Square;
    TIEAlignment lAlignment = TIEAlignment::iejLeft;
    QString lFixedData;
};

} // namespace photodoc
