#pragma once

// A list of equally wide glyphs cut from one picture strip of the program's
// data folder, in place of a form's image list.

#include <QPixmap>
#include <QString>

#include <vector>

namespace photodoc {

class TGlyphList
{
public:
    TGlyphList() = default;
    // The strip "data/photodoc/glyphs/<name>.png" beside the program, cut
    // into count glyphs; a missing file gives empty glyphs.
    TGlyphList(const QString &name, int count);

    int Count() const { return int(m_glyphs.size()); }
    // An empty pixmap for an index outside the list.
    QPixmap glyph(int index) const;

    static QString glyphFolder();

private:
    std::vector<QPixmap> m_glyphs;
};

} // namespace photodoc
