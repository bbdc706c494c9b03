#include "photodoc/view/GlyphList.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>

namespace photodoc {

QString TGlyphList::glyphFolder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("data/photodoc/glyphs"));
}

TGlyphList::TGlyphList(const QString &name, int count)
{
    const QImage strip(QDir(glyphFolder()).filePath(name + QStringLiteral(".png")));
    const int width = count > 0 && !strip.isNull() ? strip.width() / count : 0;
    for (int i = 0; i < count; ++i) {
        m_glyphs.push_back(
            width > 0 ? QPixmap::fromImage(strip.copy(i * width, 0, width, strip.height())) : QPixmap());
    }
}

QPixmap TGlyphList::glyph(int index) const
{
    return index >= 0 && index < Count() ? m_glyphs[std::size_t(index)] : QPixmap();
}

} // namespace photodoc
