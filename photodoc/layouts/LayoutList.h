#pragma once

// The layout list: one summary record per layout page of the user layout
// file, as the layout choice and the layout designers use it.

#include "photodoc/model/FontType.h"
#include "photodoc/view/PageWrapper.h"

#include <QList>
#include <QString>
#include <QUuid>

#include <cstdint>
#include <memory>

namespace photodoc {

// A font with its colour, as a font type gives it.
struct TFont
{
    QString Name = QStringLiteral("Segoe UI");
    std::int32_t Size = 12;
    TFontStyles Style;
    TColor Color = 0x000000;
};

TFont FontTypeToFont(const TFontType &fontType);
// A new GUID and left alignment; the rest from the font.
TFontType FontToFontType(const TFont &font);

struct TLayoutDesignerLayout
{
    QString Name;
    QUuid Guid;
    // Shared references: copying a record shares its fonts.
    std::shared_ptr<TFont> HeadlineFont;
    std::shared_ptr<TFont> PicTextsFont;
    std::int32_t LayoutStyle = 0;
    PageFormat Format = PageFormat::PF_Portrait;
    bool largePics = false;
};

// The arrangement's description text ("1 Bild", ...); empty outside 0 to 3.
QString LayoutStyleText(int layoutStyle);
// The picture count of an arrangement, -1 outside 0 to 3.
int LayoutStylePictures(int layoutStyle);

struct MLayoutListResult
{
    QList<TLayoutDesignerLayout> layouts;
    // The numbering texts of the file's root; untouched when it has none.
    QString picEnumText;
    QString pageEnumText;
};

// Reads every page of every "Pages" of the file in file order. Fields that a
// page does not set keep the value of the page read before it. Font types
// are looked up in the renderer's list. No file: an empty list and the
// numbering texts as given.
void ReadLayoutList(const QString &fileName, const PageWrapper &wrapper, MLayoutListResult &result);

} // namespace photodoc
