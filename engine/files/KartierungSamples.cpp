// The mapping manager's samples: one mapping drawn on a canvas, a line
// sample, a combo box item and the sample images of the tool form.

#include "engine/files/ColorCacheUnit.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Texture.h"
#include "engine/view/ProjectManagement.h"

#include "common/enginehelpers/CanvasHelpers.h"
#include "platform/imageview/ImageEnVectBasicClass.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPalette>

#include <algorithm>

namespace {

QColor colorOf(CommonStructs::TColor c)
{
    return imageview::colorOf(imageview::TColor(c));
}

// The brush style's ordinal, as the pattern box takes it.
int patternOrdinal(Qt::BrushStyle style)
{
    switch (style) {
    case Qt::SolidPattern:
        return 0;
    case Qt::HorPattern:
        return 2;
    case Qt::VerPattern:
        return 3;
    case Qt::FDiagPattern:
        return 4;
    case Qt::BDiagPattern:
        return 5;
    case Qt::CrossPattern:
        return 6;
    case Qt::DiagCrossPattern:
        return 7;
    default:
        return 1;
    }
}

// Black on every second pixel of the border of a width x height field.
void dottedFrame(QPainter &canvas, int width, int height)
{
    canvas.save();
    canvas.setPen(QPen(Qt::black, 1));
    for (int x = 0; x < width; x += 2) {
        canvas.drawPoint(x, 0);
        canvas.drawPoint(x, height - 1);
    }
    for (int y = 0; y < height; y += 2) {
        canvas.drawPoint(0, y);
        canvas.drawPoint(width - 1, y);
    }
    canvas.restore();
}

// The project's texture that the mapping shows, or none.
vmTextureClass *mappingTexture(const MKartierungEintrag &Kart)
{
    if (Kart.TextureDisplay.TextureIDREF == -1 || !isProjectManagementCreated())
        return nullptr;
    return getProjectManagement()->Textures().Texture(Kart.TextureDisplay.TextureIDREF);
}

// The sample bitmap: background, then the fill pattern or the mapping's
// texture in a 1-pixel white frame, optionally brightened, with a 1-pixel
// outline inset by 1 in the border colour.
QImage sampleBitmap(int w, int h, const MKartierungEintrag &Kart, Qt::BrushStyle pattern, bool bIntensity,
    CommonStructs::TColor BackgroundColor, int spacing)
{
    QImage bitmap(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    bitmap.fill(colorOf(BackgroundColor));
    if (vmTextureClass *texture = mappingTexture(Kart)) {
        vmTextureUtilityClass::DrawTexture(bitmap, *texture, false, false);
        QPainter frame(&bitmap);
        frame.setPen(Qt::white);
        frame.drawRect(bitmap.rect().adjusted(0, 0, -1, -1));
    } else {
        QPainter p(&bitmap);
        DrawPatternRect(
            p, 0, 0, colorOf(Kart.GDIDisplay.Fuellfarbe), patternOrdinal(pattern), spacing, 2, w, h);
    }
    if (bIntensity) {
        const double factor
            = ColorCacheUnit::checkTransparentDisplayBrightness(Kart.TransparentDisplay.Brightness) / 127.0;
        ScaleBitmapRect(bitmap, 1, w - 2, h - 2, 1, factor);
    }
    QPainter p(&bitmap);
    p.setPen(QPen(colorOf(Kart.CommonData.Randfarbe), 1, ToQtPenStyle(Kart.CommonData.RandLinienStil)));
    p.setBrush(Qt::NoBrush);
    p.drawRect(1, 1, w - 3, h - 3);
    return bitmap;
}

// n nested 1-pixel frames in the border colour, from the outer edge in.
void borderFrames(QImage &bitmap, const MKartierungEintrag &Kart, int n)
{
    QPainter p(&bitmap);
    p.setPen(colorOf(Kart.CommonData.Randfarbe));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < n && 2 * i < std::min(bitmap.width(), bitmap.height()); ++i)
        p.drawRect(i, i, bitmap.width() - 1 - 2 * i, bitmap.height() - 1 - 2 * i);
}

// The frames a bitmap or glyph sample gets: the border width plus 2, or 2.
int frameCount(const MKartierungEintrag &Kart, bool bPaintBorderWidth)
{
    return bPaintBorderWidth ? std::max(0, Kart.CommonData.RandStaerke) + 2 : 2;
}

QImage filled(int w, int h, const QColor &colour)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace

void vx09Kartierungsverwaltung::DrawKartierung2Canvas(QPainter &canvas, int width, int height, int startx,
    int starty, int dx, int dy, const MKartierungEintrag &Kart, bool bselected, bool bFillingState,
    bool bIntensity, CommonStructs::TColor BackgroundColor)
{
    const Qt::BrushStyle pattern = bFillingState ? Kart.GDIDisplay.Fuellmuster : Qt::NoBrush;
    if (bselected) {
        dottedFrame(canvas, width, height);
        startx -= 2;
        starty -= 2;
        dx += 4;
        dy += 4;
    } else {
        canvas.fillRect(0, 0, width, height, colorOf(BackgroundColor));
    }
    canvas.fillRect(startx, starty, dx, dy, colorOf(Kart.GDIDisplay.Fuellfarbe));
    const QImage bitmap
        = sampleBitmap(dx, dy, Kart, pattern, bIntensity, BackgroundColor, std::max(width, height) / 2 + 1);
    canvas.drawImage(startx, starty, bitmap);
}

void vx09Kartierungsverwaltung::DrawLineKartierung2Canvas(QPainter &canvas, int width, int height,
    const MKartierungEintrag &Kart, bool selected, CommonStructs::TColor backColor)
{
    canvas.fillRect(0, 0, width, height, colorOf(backColor));
    canvas.fillRect(2, 2, width - 4, height - 4, colorOf(Kart.CommonData.Randfarbe));
    if (selected)
        dottedFrame(canvas, width, height);
}

void vx09Kartierungsverwaltung::DrawKartierungComboboxControl(QPainter &canvas, const QRect &lRect,
    bool focused, const MKartierungEintrag &Kart, bool bFillingState, bool bIntensity)
{
    const QPalette palette = QApplication::palette();
    canvas.fillRect(lRect, focused ? palette.color(QPalette::Highlight) : palette.color(QPalette::Base));
    const int side = lRect.height();
    const Qt::BrushStyle pattern = bFillingState ? Kart.GDIDisplay.Fuellmuster : Qt::NoBrush;
    QImage sample = sampleBitmap(side, side, Kart, pattern, bIntensity, 0xFFFFFF, 8);
    QPainter p(&sample);
    p.setPen(colorOf(Kart.CommonData.Randfarbe));
    p.drawRect(0, 0, side - 1, side - 1);
    p.end();
    canvas.drawImage(lRect.topLeft(), sample);
    const int nr = Kart.CommonData.Nr;
    const QString text = nr == -1
        ? GetStdNameOfKartierung(nr)
        : GetStdNameOfKartierung(nr) + QStringLiteral(" [") + QString::number(nr) + u']';
    canvas.setPen(focused ? palette.color(QPalette::HighlightedText) : palette.color(QPalette::WindowText));
    canvas.drawText(QRect(lRect.left() + side + 2, lRect.top(), lRect.width() - side - 2, lRect.height()),
        Qt::AlignVCenter | Qt::AlignLeft, text);
}

void vx09Kartierungsverwaltung::DrawBrightness(QImage &oBitmap, CommonStructs::TColor Back, int Brightness)
{
    oBitmap = oBitmap.convertToFormat(QImage::Format_RGB32);
    const int back[] = {Back & 0xFF, (Back >> 8) & 0xFF, (Back >> 16) & 0xFF};
    for (int y = 0; y < oBitmap.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(oBitmap.scanLine(y));
        for (int x = 0; x < oBitmap.width(); ++x) {
            const int c[] = {qRed(line[x]), qGreen(line[x]), qBlue(line[x])};
            int out[3];
            for (int i = 0; i < 3; ++i)
                out[i] = std::clamp(back[i] + (c[i] - back[i]) * Brightness / 255, 0, 255);
            line[x] = qRgb(out[0], out[1], out[2]);
        }
    }
}

QImage vx09Kartierungsverwaltung::MappingAreaImage(int n, int currentAreaNr) const
{
    QImage image = filled(29, 29, Qt::white);
    QPainter p(&image);
    const int nr = MappingAreaNr - 1 + n;
    DrawKartierung2Canvas(
        p, 29, 29, 3, 3, 23, 23, GetKartierung(nr), nr == currentAreaNr, true, false, 0xFFFFFF);
    return image;
}

QImage vx09Kartierungsverwaltung::MappingLineImage(int n, int currentLineNr) const
{
    QImage image = filled(29, 29, Qt::white);
    QPainter p(&image);
    const int nr = MappingLineNr - 1 + n;
    DrawLineKartierung2Canvas(p, 29, 29, GetKartierung(nr), nr == currentLineNr, 0xF2E4D5);
    return image;
}

QImage vx09Kartierungsverwaltung::MappingSolarImage(int mappingNr, int currentNr) const
{
    QImage image = filled(29, 29, QColor(0xCD, 0xE3, 0xFF));
    QPainter p(&image);
    DrawKartierung2Canvas(
        p, 29, 29, 3, 3, 23, 23, GetKartierung(mappingNr), mappingNr == currentNr, true, false, 0xFFE3CD);
    return image;
}

void vx09Kartierungsverwaltung::DrawKartierung2Bitmap(QImage &bit, int w, int h,
    const MKartierungEintrag &Kart, bool bPaintBorderWidth, bool bFillingState, bool bIntensity,
    CommonStructs::TColor BackgroundColor)
{
    bit = QImage(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    bit.fill(colorOf(BackgroundColor));
    if (vmTextureClass *texture = mappingTexture(Kart)) {
        vmTextureUtilityClass::DrawTexture(bit, *texture, false, false);
    } else {
        QPainter p(&bit);
        DrawPatternRect(p, 0, 0, colorOf(Kart.GDIDisplay.Fuellfarbe),
            patternOrdinal(bFillingState ? Kart.GDIDisplay.Fuellmuster : Qt::NoBrush), 8, 2, w, h);
    }
    if (bIntensity)
        ScaleBitmapRect(bit, 1, w - 2, h - 2, 1,
            ColorCacheUnit::checkTransparentDisplayBrightness(Kart.TransparentDisplay.Brightness) / 127.0);
    borderFrames(bit, Kart, frameCount(Kart, bPaintBorderWidth));
}

QImage vx09Kartierungsverwaltung::SpeedbuttonGlyph(const QSize &size, const MKartierungEintrag &Kart,
    bool bEnabled, bool bFillingState, bool bIntensity, bool bPaintBorderWidth)
{
    const QColor face = QApplication::palette().color(QPalette::Button);
    QImage glyph = filled(std::max(size.width(), 1), std::max(size.height(), 1), face);
    if (!bEnabled || glyph.width() <= 8 || glyph.height() <= 8)
        return glyph;
    QImage sample;
    DrawKartierung2Bitmap(sample, glyph.width() - 8, glyph.height() - 8, Kart, bPaintBorderWidth,
        bFillingState, bIntensity, CommonStructs::TColor(imageview::tcolorOf(face)));
    QPainter(&glyph).drawImage(4, 4, sample);
    return glyph;
}

QImage vx09Kartierungsverwaltung::SpeedbuttonGlyph4States(
    const QSize &size, const MKartierungEintrag &Kart, bool bFillingState, bool bIntensity)
{
    const int w = std::max(size.width(), 1), h = std::max(size.height(), 1);
    QImage strip = filled(4 * w, h, Qt::lightGray);
    QPainter p(&strip);
    const QColor shadow = QApplication::palette().color(QPalette::Dark);
    for (int state = 0; state < 4; ++state) {
        const int x = state * w;
        if (state == 1) {
            // Disabled: a plain box in the button-shadow colour.
            p.fillRect(x + 4, 4, w - 8, h - 8, shadow);
            continue;
        }
        const CommonStructs::TColor ground = state == 3 ? 0xFFFFFF : 0xC0C0C0;
        if (state == 3)
            p.fillRect(x, 0, w, h, Qt::white);
        if (w <= 8 || h <= 8)
            continue;
        QImage sample;
        DrawKartierung2Bitmap(sample, w - 8, h - 8, Kart, true, bFillingState, bIntensity, ground);
        p.drawImage(x + 4, 4, sample);
    }
    return strip;
}

QImage vx09Kartierungsverwaltung::KartButtonImage(
    const QSize &size, const MKartierungEintrag &Kart, CommonStructs::TColor backColor)
{
    QImage image = filled(std::max(size.width(), 1), std::max(size.height(), 1), colorOf(backColor));
    const int frames = std::max(0, Kart.CommonData.RandStaerke);
    borderFrames(image, Kart, frames);
    const QRect inner = image.rect().adjusted(frames, frames, -frames, -frames);
    if (inner.isEmpty())
        return image;
    QPainter p(&image);
    DrawPatternRect(p, inner.left(), inner.top(), colorOf(Kart.GDIDisplay.Fuellfarbe),
        patternOrdinal(Kart.GDIDisplay.Fuellmuster), 8, 2, inner.right() + 1, inner.bottom() + 1);
    return image;
}

QImage vx09Kartierungsverwaltung::KartButton2Image(const QSize &size, const MKartierungEintrag &Kart,
    bool used, bool selected, std::optional<bool> drawFrame)
{
    // The short form (no frame switch) grounds in green and marks use in
    // black, the long one in $FFE3CD and yellow.
    const bool longForm = drawFrame.has_value();
    QColor ground = longForm ? QColor(0xCD, 0xE3, 0xFF) : QColor(Qt::green);
    if (selected && !(longForm && *drawFrame))
        ground = Qt::white;
    QImage image = filled(std::max(size.width(), 1), std::max(size.height(), 1), ground);
    const int inset = longForm && *drawFrame ? 3 : 4;
    const QRect inner = image.rect().adjusted(inset, inset, -inset, -inset);
    if (inner.isEmpty())
        return image;
    const QColor fill
        = used ? (longForm ? QColor(Qt::yellow) : QColor(Qt::black)) : colorOf(Kart.GDIDisplay.Fuellfarbe);
    QPainter p(&image);
    DrawPatternRect(p, inner.left(), inner.top(), fill, patternOrdinal(Kart.GDIDisplay.Fuellmuster), 8, 2,
        inner.right() + 1, inner.bottom() + 1);
    return image;
}

QImage vx09Kartierungsverwaltung::TextureGlyph(const QSize &size, const MKartierungEintrag &Kart)
{
    vmTextureClass *texture = mappingTexture(Kart);
    if (!texture)
        return {};
    QImage glyph = filled(std::max(size.width(), 1), std::max(size.height(), 1), Qt::white);
    vmTextureUtilityClass::DrawTexture(glyph, *texture, false, false);
    return glyph;
}
