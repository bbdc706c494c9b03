#include "photodoc/model/FontType.h"

#include "common/system/Utilities.h"
#include "common/xml/XmlArchive.h"

namespace photodoc {

namespace {

using stXMLarchive::MXmlArchive;

constexpr TFontStyle kStyleBits[]
    = {TFontStyle::fsBold, TFontStyle::fsItalic, TFontStyle::fsUnderline, TFontStyle::fsStrikeOut};

// An attribute that is missing or no integer leaves the value as it was.
void readInt(const MXmlArchive &xml, const char *name, std::int32_t &value)
{
    QString text;
    bool ok = false;
    const int read = xml.ReadAttrib(QLatin1String(name), text) ? text.trimmed().toInt(&ok) : 0;
    if (ok)
        value = read;
}

void readColour(const MXmlArchive &xml, const char *prefix, TColor &colour)
{
    const QString base = QLatin1String(prefix);
    std::int32_t r = colour & 0xFF, g = (colour >> 8) & 0xFF, b = (colour >> 16) & 0xFF;
    readInt(xml, (base + QLatin1Char('R')).toLatin1().constData(), r);
    readInt(xml, (base + QLatin1Char('G')).toLatin1().constData(), g);
    readInt(xml, (base + QLatin1Char('B')).toLatin1().constData(), b);
    colour = TColor(r & 0xFF) | (TColor(g & 0xFF) << 8) | (TColor(b & 0xFF) << 16);
}

void writeColour(MXmlArchive &xml, const QString &prefix, TColor colour)
{
    xml.WriteAttrib(prefix + QLatin1Char('R'), int(colour & 0xFF));
    xml.WriteAttrib(prefix + QLatin1Char('G'), int((colour >> 8) & 0xFF));
    xml.WriteAttrib(prefix + QLatin1Char('B'), int((colour >> 16) & 0xFF));
}

} // namespace

TFontType::TFontType() : lGuid(QUuid::createUuid()) { }

TFontType::TFontType(const MXmlArchive &xml) : TFontType()
{
    fromXML(xml);
}

int TFontType::fontStyleToInt(TFontStyles fontStyles)
{
    int value = 0;
    for (int bit = 0; bit < 4; ++bit) {
        if (fontStyles.contains(kStyleBits[bit]))
            value |= 1 << bit;
    }
    return value;
}

TFontStyles TFontType::intToFontStyle(int fontStylesInt)
{
    TFontStyles styles;
    for (int bit = 0; bit < 4; ++bit) {
        if (fontStylesInt & (1 << bit))
            styles.insert(kStyleBits[bit]);
    }
    return styles;
}

void TFontType::fromXML(const MXmlArchive &xml)
{
    QString text;
    if (xml.ReadAttrib(QLatin1String("Guid"), text))
        lGuid = TextToGUID(text);
    if (xml.ReadAttrib(QLatin1String("Name"), text))
        lName = text;
    if (xml.ReadAttrib(QLatin1String("FontName"), text))
        lFontName = text;
    readInt(xml, "Size", lSize);
    std::int32_t style = fontStyleToInt(lFontStyle);
    readInt(xml, "FontStyle", style);
    lFontStyle = intToFontStyle(style);
    std::int32_t alignment = std::int32_t(lAlignment);
    readInt(xml, "Alignment", alignment);
    if (alignment >= 0 && alignment <= int(TIEAlignment::iejJustify))
        lAlignment = TIEAlignment(alignment);
    readColour(xml, "Color", lColor);
    readColour(xml, "BackgroundColor", lBackgroundColor);
    readInt(xml, "Transparency", lTransparency);
}

void TFontType::toXML(MXmlArchive &xml, int No) const
{
    xml.writeElemOpen(QStringLiteral("FontType") + QString::number(No));
    xml.WriteAttrib(QLatin1String("Guid"), lGuid);
    xml.WriteAttrib(QLatin1String("Name"), lName);
    xml.WriteAttrib(QLatin1String("FontName"), lFontName);
    xml.WriteAttrib(QLatin1String("Size"), int(lSize));
    xml.WriteAttrib(QLatin1String("FontStyle"), fontStyleToInt(lFontStyle));
    xml.WriteAttrib(QLatin1String("Alignment"), int(lAlignment));
    writeColour(xml, QStringLiteral("Color"), lColor);
    writeColour(xml, QStringLiteral("BackgroundColor"), lBackgroundColor);
    xml.WriteAttrib(QLatin1String("Transparency"), int(lTransparency));
    xml.WriteAttrib(QLatin1String("BackgroundTransparency"), int(lTransparency));
    xml.writeElemClose();
}

MGuidStringPair NewGuidStringPair(const QUuid &Guid, const QString &Str, const QString &ExtData)
{
    return MGuidStringPair {Guid, Str, ExtData};
}

int IndexOfGuidStringPair(const MGuidStringPairList *list, const QUuid &Guid)
{
    if (!list)
        return -1;
    for (int i = 0; i < list->size(); ++i) {
        if (SameGUID(list->at(i).Guid, Guid))
            return i;
    }
    return -1;
}

bool ContainsGuidStringPair(const MGuidStringPairList *list, const QUuid &Guid)
{
    return IndexOfGuidStringPair(list, Guid) >= 0;
}

MGuidStringPair GetGuidStringPair(const MGuidStringPairList *list, const QUuid &Guid)
{
    const int index = IndexOfGuidStringPair(list, Guid);
    if (index < 0) {
        MGuidStringPair none;
        NullGUID(none.Guid);
        return none;
    }
    return list->at(index);
}

} // namespace photodoc
