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
