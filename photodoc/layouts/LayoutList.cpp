#include "photodoc/layouts/LayoutList.h"

#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace photodoc {

TFont FontTypeToFont(const TFontType &fontType)
{
    TFont font;
    font.Name = fontType.lFontName;
    font.Size = fontType.lSize;
    font.Style = fontType.lFontStyle;
    font.Color = fontType.lColor;
    return font;
}

TFontType FontToFontType(const TFont &font)
{
    TFontType fontType;
    fontType.lFontName = font.Name;
    fontType.lSize = font.Size;
    fontType.lFontStyle = font.Style;
    fontType.lColor = font.Color;
    fontType.lGuid = QUuid::createUuid();
    fontType.lAlignment = TIEAlignment::iejLeft;
    return fontType;
}

QString LayoutStyleText(int layoutStyle)
{
    switch (layoutStyle) {
    case 0:
        return QCoreApplication::translate("LayoutList", "1 Bild");
    case 1:
        return QCoreApplication::translate("LayoutList", "2 Bilder untereinander");
    case 2:
        return QCoreApplication::translate("LayoutList", "2 mal 2 Bilder");
    case 3:
        return QCoreApplication::translate("LayoutList", "3 mal 2 Bilder nebeneinander");
    default:
        return {};
    }
}

int LayoutStylePictures(int layoutStyle)
{
    static constexpr int pictures[] = {1, 2, 4, 6};
    return layoutStyle >= 0 && layoutStyle < 4 ? pictures[layoutStyle] : -1;
}

namespace {

QString attribute(pugi::xml_node node, const char *name)
{
    return QString::fromUtf8(node.attribute(name).value());
}

int styleOfPictureCount(int count)
{
    for (int style = 0; style < 4; ++style)
        if (LayoutStylePictures(style) == count)
            return style;
    return -1;
}

} // namespace

void ReadLayoutList(const QString &fileName, const PageWrapper &wrapper, MLayoutListResult &result)
{
    result.layouts.clear();
    if (!QFileInfo::exists(fileName))
        return;
    bool ok = false;
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenFile(fileName, ok);
    if (!ok || !xa.readElemOpen(u"kvoLayouts"))
        return;
    const pugi::xml_node root = xa.GetCurrNode();
    if (root.attribute("picEnumText"))
        result.picEnumText = attribute(root, "picEnumText");
    if (root.attribute("pageEnumText"))
        result.pageEnumText = attribute(root, "pageEnumText");

    // One record for the whole file: what a page leaves unset stays as the
    // page before set it.
    TLayoutDesignerLayout layout;
    for (pugi::xml_node pages = root.child("Pages"); pages; pages = pages.next_sibling("Pages")) {
        for (pugi::xml_node page = pages.first_child(); page; page = page.next_sibling()) {
            if (page.type() != pugi::node_element)
                continue;
            layout.Guid = TextToGUID(attribute(page, "LayoutType"));
            layout.Name = attribute(page, "LayoutName");
            const QString large = attribute(page, "LargePics");
            if (!large.isEmpty()) {
                bool isBool = false;
                const bool value = MXmlArchiveBase::TextToBool(large, &isBool);
                if (isBool)
                    layout.largePics = value;
            }
            int pictures = 0;
            for (pugi::xml_node element = page.first_child(); element; element = element.next_sibling()) {
                if (element.type() != pugi::node_element)
                    continue;
                const QString kind = attribute(element, "ElemType");
                if (kind == u"ET_Image") {
                    if (pictures == 0)
                        layout.Format = attribute(element, "Format") == u"PF_Landscape"
                            ? PageFormat::PF_Landscape
                            : PageFormat::PF_Square;
                    ++pictures;
                } else if (kind == u"ET_Text") {
                    const TFontType &fontType
                        = wrapper.getFontType(TextToGUID(attribute(element, "FontType")));
                    auto font = std::make_shared<TFont>(FontTypeToFont(fontType));
                    if (!TextToGUID(attribute(element, "IBelongToThisImage")).isNull())
                        layout.PicTextsFont = font;
                    else
                        layout.HeadlineFont = font;
                }
            }
            if (const int style = styleOfPictureCount(pictures); style >= 0)
                layout.LayoutStyle = style;
            result.layouts.append(layout);
        }
    }
}

} // namespace photodoc
