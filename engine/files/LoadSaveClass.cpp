#include "engine/files/LoadSaveClass.h"

#include "common/system/Prompt.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/files/Settings.h"

#include <array>
#include <charconv>
#include <optional>
#include <string_view>

twvxLoadSaveClass *getLoadSaveClass()
{
    return MEngineSingleton<twvxLoadSaveClass>::get();
}

twvxLoadSaveClass *CreateLoadSaveClass()
{
    return MEngineSingleton<twvxLoadSaveClass>::create();
}

void FreeLoadSaveClass()
{
    MEngineSingleton<twvxLoadSaveClass>::free();
}

namespace {

using vxstXMLarchive::MWriteMode;
using vxstXMLarchive::MXmlArchive;

const QString kDefaultFont = QStringLiteral("Arial");

// A mapping's attributes, gathered in one pass over the element: a table
// holds many mappings and most leave attributes out (defaults are not
// written), so a look-up per name would walk each element again and again.
class Attributes
{
public:
    enum Name {
        Nr,
        DisplayMode,
        Color1,
        Color2,
        BfColor1,
        BfColor2,
        Pattern,
        PenStyle,
        Thickness,
        Border,
        WithText,
        TextHeight,
        TextFont,
        Brightness,
        Alpha,
        Writeable,
        TextureIDRef,
        TextureOnOff,
        Count
    };

    explicit Attributes(pugi::xml_node node)
    {
        // Written in the order of the table: the search starts after the
        // name found last, so it nearly always matches at once.
        std::size_t next = 0;
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
            const std::string_view name = a.name();
            for (std::size_t k = 0; k < kNames.size(); ++k) {
                const std::size_t i = (next + k) % kNames.size();
                if (name == kNames[i]) {
                    if (!m_values[i]) // the first of a repeated name counts
                        m_values[i] = a.value();
                    next = i + 1;
                    break;
                }
            }
        }
    }

    // The attribute's text straight from the tree, or nothing when it is
    // missing. A mapping table is read often (every project load), so the
    // common forms are converted without a detour through QString.
    std::optional<std::string_view> operator()(Name name) const
    {
        const char *value = m_values[std::size_t(name)];
        return value ? std::optional<std::string_view>(value) : std::nullopt;
    }

private:
    static constexpr std::array<std::string_view, Count> kNames {"map_nr", "map_displayMode", "map_color1",
        "map_color2", "map_bfcolor1", "map_bfcolor2", "map_pattern", "pen_style", "map_thickness",
        "map_border", "map_with_text", "map_text_height", "map_text_font", "map_brightness", "map_alpha",
        "map_writeable", "map_textureidref", "map_textureonoff"};
    std::array<const char *, Count> m_values {};
};

int readInt(const Attributes &attribute, Attributes::Name name, int fallback)
{
    const std::optional<std::string_view> text = attribute(name);
    if (!text)
        return fallback;
    int value = 0;
    const auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), value);
    if (ec == std::errc() && end == text->data() + text->size() && !text->empty())
        return value;
    bool ok = false;
    value = MXmlArchiveBase::TextToInt(QString::fromUtf8(text->data(), qsizetype(text->size())), &ok);
    return ok ? value : fallback;
}

bool readBool(const Attributes &attribute, Attributes::Name name, bool fallback)
{
    const std::optional<std::string_view> text = attribute(name);
    if (!text)
        return fallback;
    if (*text == "True")
        return true;
    if (*text == "False")
        return false;
    bool ok = false;
    const bool value
        = MXmlArchiveBase::TextToBool(QString::fromUtf8(text->data(), qsizetype(text->size())), &ok);
    return ok ? value : fallback;
}

} // namespace

MKartierungEintrag twvxLoadSaveClass::loadaMappingFromXML(pugi::xml_node aNode, int Nr)
{
    const Attributes attributes(aNode);
    MKartierungEintrag k;
    MKartierungEintragCommonData &c = k.CommonData;
    const int stored = readInt(attributes, Attributes::Nr, -1);
    c.Nr = stored > 0 || (stored == 0 && Nr <= 0) ? stored : Nr;
    c.DisplayMode = MKartierungEintragDisplayMode(readInt(attributes, Attributes::DisplayMode, 0));
    c.Randfarbe = readInt(attributes, Attributes::Color1, 0);
    k.GDIDisplay.Fuellfarbe = readInt(attributes, Attributes::Color2, 0);
    c.RavuruzRandfarbe = readBool(attributes, Attributes::BfColor1, false);
    k.GDIDisplay.RavuruzFuellfarbe = readBool(attributes, Attributes::BfColor2, false);
    k.GDIDisplay.Fuellmuster = PatternCodeToBrushStyle(readInt(attributes, Attributes::Pattern, 0));
    c.RandLinienStil = TPenStyle(readInt(attributes, Attributes::PenStyle, 0));
    c.RandStaerke = readInt(attributes, Attributes::Thickness, 1);
    c.RandAn = readBool(attributes, Attributes::Border, true);
    c.Textdarstellung = readBool(attributes, Attributes::WithText, true);
    c.FontSize = readInt(attributes, Attributes::TextHeight, 20);
    const std::optional<std::string_view> font = attributes(Attributes::TextFont);
    c.Fontname
        = font && !font->empty() ? QString::fromUtf8(font->data(), qsizetype(font->size())) : kDefaultFont;
    k.TransparentDisplay.Brightness = readInt(attributes, Attributes::Brightness, 255);
    k.TransparentDisplay.Alpha = readInt(attributes, Attributes::Alpha, 0);
    c.iswriteable = readBool(attributes, Attributes::Writeable, true);
    k.TextureDisplay.TextureIDREF = readInt(attributes, Attributes::TextureIDRef, -1);
    k.TextureDisplay.TextureOn = readBool(attributes, Attributes::TextureOnOff, true);
    return k;
}

void twvxLoadSaveClass::saveaMappingToXML(MXmlArchive &XmlArch, const MKartierungEintrag &aKart)
{
    const MKartierungEintragCommonData &c = aKart.CommonData;
    XmlArch.writeElemOpen(u"mapping");
    // Values whose reader falls back to something other than 0 are always
    // written.
    XmlArch.saveInteger(u"map_nr", c.Nr, MWriteMode::Always);
    XmlArch.saveInteger(u"map_displayMode", int(c.DisplayMode));
    XmlArch.saveInteger(u"map_color1", c.Randfarbe);
    XmlArch.saveInteger(u"map_color2", aKart.GDIDisplay.Fuellfarbe);
    XmlArch.saveBool(u"map_bfcolor1", c.RavuruzRandfarbe);
    XmlArch.saveBool(u"map_bfcolor2", aKart.GDIDisplay.RavuruzFuellfarbe);
    XmlArch.saveInteger(u"map_pattern", BrushStyleToPatternCode(aKart.GDIDisplay.Fuellmuster));
    XmlArch.saveInteger(u"pen_style", PenStyleToCode(c.RandLinienStil));
    XmlArch.saveInteger(u"map_thickness", c.RandStaerke, MWriteMode::Always);
    XmlArch.saveBool(u"map_border", c.RandAn);
    XmlArch.saveString(u"map_name", QString(), MWriteMode::Always);
    XmlArch.saveBool(u"map_with_text", c.Textdarstellung);
    XmlArch.saveInteger(u"map_text_height", c.FontSize, MWriteMode::Always);
    // No font name reads as the default font.
    if (c.Fontname != kDefaultFont)
        XmlArch.saveString(u"map_text_font", c.Fontname);
    // The brightness is always shown at 128.
    XmlArch.saveInteger(u"map_brightness", 128, MWriteMode::Always);
    XmlArch.saveInteger(u"map_alpha", aKart.TransparentDisplay.Alpha);
    XmlArch.saveBool(u"map_writeable", c.iswriteable);
    XmlArch.saveInteger(u"map_textureidref", aKart.TextureDisplay.TextureIDREF, MWriteMode::Always);
    XmlArch.saveBool(u"map_textureonoff", aKart.TextureDisplay.TextureOn);
    XmlArch.writeElemClose();
}

QString twvxLoadSaveClass::PictureFilter()
{
    return tr("Alle (*.jpg;*.jpeg;*.bmp,*.png,*.tif,*.pdf)|*.jpg;*.jpeg;*.bmp;*.png;*.tif;*.pdf|"
              "JPEG-Grafikdatei (*.jpg)|*.jpg|JPEG-Grafikdatei (*.jpeg)|*.jpeg|Bitmaps (*.bmp)|*.bmp|"
              "PNG (*.png)|*.png|TIF (*.tif)|*.tif|(*.pdf)|*.pdf");
}

bool twvxLoadSaveClass::PictureOpenDialog(QString &FileName, const QString &InitialDir)
{
    MFileRequest request;
    request.kind = MFileRequest::Kind::Open;
    request.title = tr("Bild laden");
    request.filter = PictureFilter();
    request.typeIndex = 1;
    request.fileName = FileName;
    request.initialFolder = InitialDir;
    if (request.initialFolder.isEmpty()) {
        if (const twSettings *settings = GetSettings())
            request.initialFolder = settings->sLastPicturePath;
    }
    if (!ShowFileDialog(request))
        return false;
    FileName = request.fileName;
    return true;
}
