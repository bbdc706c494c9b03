#pragma once

// A font type: one named text style of the report, identified by a GUID,
// with its XML form; and the GUID-to-file-names records with their
// look-ups, with which the program keeps the pictures it has checked out.

#include "common/records/Enumerations.h"
#include "platform/imageview/ImageEnVectBasicClass.h"

#include <QColor>
#include <QList>
#include <QString>
#include <QUuid>

#include <cstdint>

namespace stXMLarchive {
class MXmlArchive;
}

namespace photodoc {

enum class TFontStyle : std::uint8_t { fsBold, fsItalic, fsUnderline, fsStrikeOut };
using TFontStyles = CommonStructs::MEnumSet<TFontStyle, 8>;
using imageview::TIEAlignment;
// $00BBGGRR, as the files keep colours.
using TColor = imageview::TColor;

// The colour to draw with.
inline QColor toQColor(TColor color)
{
    return imageview::colorOf(color);
}

class TFontType
{
public:
    TFontType();
    // The defaults, then the current element of the archive.
    explicit TFontType(const stXMLarchive::MXmlArchive &xml);

    void fromXML(const stXMLarchive::MXmlArchive &xml);
    // Writes the element "FontType" + No.
    void toXML(stXMLarchive::MXmlArchive &xml, int No) const;

    // fsBold 1, fsItalic 2, fsUnderline 4, fsStrikeOut 8; back from an
    // integer only the low four bits count.
    static int fontStyleToInt(TFontStyles fontStyles);
    static TFontStyles intToFontStyle(int fontStylesInt);

    QUuid lGuid;
    QString lName = QStringLiteral("new");
    QString lFontName = QStringLiteral("Segoe UI");
    std::int32_t lSize = 12;
    TFontStyles lFontStyle;
    TIEAlignment lAlignment = TIEAlignment::iejLeft;
    TColor lColor = 0x000000;
    TColor lBackgroundColor = 0xFFFFFF;
    std::int32_t lTransparency = 0;
};

struct MGuidStringPair
{
    QUuid Guid;
    QString Str;
    QString ExtData;
};
using MGuidStringPairList = QList<MGuidStringPair>;

MGuidStringPair NewGuidStringPair(const QUuid &Guid, const QString &Str, const QString &ExtData);
// -1 when there is none or the list does not exist.
int IndexOfGuidStringPair(const MGuidStringPairList *list, const QUuid &Guid);
bool ContainsGuidStringPair(const MGuidStringPairList *list, const QUuid &Guid);
// A copy of the first entry; the null GUID and two empty texts when none.
MGuidStringPair GetGuidStringPair(const MGuidStringPairList *list, const QUuid &Guid);

} // namespace photodoc
