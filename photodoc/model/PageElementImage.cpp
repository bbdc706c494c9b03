#include "photodoc/model/PageElementImage.h"

#include "common/files/FileUtilities.h"
#include "common/xml/XmlArchive.h"
#include "photodoc/app/PictorFolders.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"

#include <QPainter>

namespace photodoc {

namespace {

const char *formatName(PageFormat format)
{
    switch (format) {
    case PageFormat::PF_Landscape:
        return "PF_Landscape";
    case PageFormat::PF_Portrait:
        return "PF_Portrait";
    default:
        return "PF_Square";
    }
}

// The stored picture as a bitmap file for the outside converter; empty
// when it cannot be written.
QString exportBitmap(const QString &fixedData)
{
    const QImage picture = Base64ToBitmap(fixedData);
    const QString temp = GetTempFileNameDefault();
    if (picture.isNull() || temp.isEmpty())
        return {};
    const QString file = temp + QStringLiteral(".bmp");
    // The empty name-holder goes with the bitmap.
    ExportTempFiles().append(temp);
    if (!picture.save(file, "BMP"))
        return {};
    ExportTempFiles().append(file);
    return file;
}

} // namespace

TPageElementImage::TPageElementImage()
{
    lContent.PageContentType = PageContentType::PC_Picture;
}

TPageElementImage::TPageElementImage(TPageElement *Parent, const QString &Filename, double Left, double Top,
    double Width, double Height, PageFormat Format, TIEAlignment Alignment)
    : TPageElementImage()
{
    lImageFilename = Filename;
    lSmallFilename = Filename;
    lLeft = Left;
    lTop = Top;
    lWidth = Width;
    lHeight = Height;
    lParent = Parent;
    pWrapper = Parent ? Parent->thePageWrapper() : nullptr;
    lImageFormat = Format;
    lAlignment = Alignment;
    WrapperAdd();
}

TPageElementImage::TPageElementImage(TPageElement *Parent, stXMLarchive::MXmlArchive &xml)
    : TPageElementImage()
{
    fromXML(xml);
    lParent = Parent;
    pWrapper = Parent ? Parent->thePageWrapper() : nullptr;
    WrapperAdd();
}

void TPageElementImage::setImageFilename(const QString &value)
{
    if (value != lImageFilename)
        lImageFilename = value;
}

void TPageElementImage::SetQualityMode(bool HighQuality)
{
    if (HighQuality == lHighQualityMode)
        return;
    lHighQualityMode = HighQuality;
    refresh();
}

void TPageElementImage::SetIsPlaceHolder(bool value)
{
    const bool changed = value != lIsPlaceHolder;
    lIsPlaceHolder = value;
    if (value) {
        lSmallFilename = PlaceholderPictureFile();
        lImageFilename = lSmallFilename;
    } else if (changed) {
        refresh();
    }
}

void TPageElementImage::WrapperAdd()
{
    if (!pWrapper)
        return;
    const QRect r = viewRect();
    lContent = pWrapper->addImage(
        lSmallFilename, r.x(), r.y(), r.width(), r.height(), !lIsPlaceHolder, lAlignment, lFixedData);
}

void TPageElementImage::refresh()
{
    if (lContent.LayerIdx.isNull() || !pWrapper)
        return;
    const QRect r = viewRect();
    pWrapper->updateImage(lContent, lHighQualityMode ? lImageFilename : lSmallFilename, r.x(), r.y(),
        r.width(), r.height(), !lIsPlaceHolder || !lFixedData.isEmpty(), lIsHighlighted, lAlignment,
        lIsPlaceHolder ? lFixedData : QString());
}

void TPageElementImage::drawTo(QImage &theBitmap)
{
    QPainter painter(&theBitmap);
    painter.fillRect(bitmapRect(theBitmap.size()), QColor(255, 255, 0));
}

void TPageElementImage::fromXML(stXMLarchive::MXmlArchive &xml)
{
    TGraphicalElement::fromXML(xml);
    lImageGuid = QUuid();
    if (lIsPlaceHolder) {
        lSmallFilename = PlaceholderPictureFile();
        lImageFilename = lSmallFilename;
    } else {
        lImageFilename = docxml::readText(xml, "ImageFilename");
        lSmallFilename = docxml::readText(xml, "SmallFilename");
        const QString alignment = docxml::readText(xml, "Alignment");
        lAlignment = alignment == QLatin1String("1") ? TIEAlignment::iejRight : TIEAlignment::iejLeft;
        if (!docxml::readText(xml, "ImageGuid").isEmpty())
            lImageGuid = docxml::readGuid(xml, "ImageGuid");
        const QString format = docxml::readText(xml, "Format");
        for (PageFormat candidate :
            {PageFormat::PF_Landscape, PageFormat::PF_Portrait, PageFormat::PF_Square}) {
            if (format == QLatin1String(formatName(candidate)))
                lImageFormat = candidate;
        }
    }
    if (docxml::readText(xml, "DataFixed") == QLatin1String("1"))
        lFixedData = xml.read_CDATA(u"data");
}

void TPageElementImage::toXML(stXMLarchive::MXmlArchive &xml, int itemID)
{
    TGraphicalElement::toXML(xml, itemID);
    xml.WriteAttrib(QLatin1String("ImageFilename"), lImageFilename);
    xml.WriteAttrib(QLatin1String("SmallFilename"), lSmallFilename);
    xml.WriteAttrib(QLatin1String("Alignment"), lAlignment == TIEAlignment::iejRight ? 1 : 0);
    xml.WriteAttrib(QLatin1String("ElemType"), QLatin1String("ET_Image"));
    xml.WriteAttrib(QLatin1String("ImageGuid"), lImageGuid);
    xml.WriteAttrib(QLatin1String("Format"), QLatin1String(formatName(lImageFormat)));
    if (!lFixedData.isEmpty()) {
        if (ExportMode()) {
            xml.WriteAttrib(QLatin1String("ImageFilename"), exportBitmap(lFixedData));
            xml.WriteAttrib(QLatin1String("isPlaceHolder"), QLatin1String("0"));
        } else {
            xml.WriteAttrib(QLatin1String("DataFixed"), QLatin1String("1"));
            xml.write_CDATA(u"data", lFixedData);
        }
    }
    xml.writeElemClose();
}

std::unique_ptr<TGraphicalElement> TPageElementImage::Clone() const
{
    // Without Assign's refresh: the copy still holds this element's handle,
    // and would repaint this element's layer with its own (fewer) values.
    auto clone = std::make_unique<TPageElementImage>();
    clone->assignValues(*this);
    return clone;
}

void TPageElementImage::assignValues(const TGraphicalElement &Source)
{
    TGraphicalElement::Assign(Source);
    if (const auto *image = dynamic_cast<const TPageElementImage *>(&Source)) {
        lImageFilename = image->lImageFilename;
        lSmallFilename = image->lSmallFilename;
        lImageGuid = image->lImageGuid;
        lHighQualityMode = image->lHighQualityMode;
    }
}

void TPageElementImage::Assign(const TGraphicalElement &Source)
{
    assignValues(Source);
    refresh();
}

} // namespace photodoc
