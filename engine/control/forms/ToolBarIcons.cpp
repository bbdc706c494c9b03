#include "engine/control/forms/ToolBarIcons.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStandardPaths>

#include <functional>

namespace {
constexpr int kSize = 24;

void useDesktopTheme()
{
    // The offscreen and minimal platforms name no theme and search only
    // the resources: the desktop's icon folders are added.
    static const bool once = [] {
        QStringList paths = QIcon::themeSearchPaths();
        for (const QString &folder : QStandardPaths::locateAll(
                 QStandardPaths::GenericDataLocation, QStringLiteral("icons"), QStandardPaths::LocateDirectory))
            if (!paths.contains(folder))
                paths.append(folder);
        QIcon::setThemeSearchPaths(paths);
        if (QIcon::themeName().isEmpty() || QIcon::themeName() == QLatin1String("hicolor"))
            QIcon::setThemeName(QStringLiteral("Adwaita"));
        return true;
    }();
    Q_UNUSED(once);
}

QIcon drawn(const std::function<void(QPainter &)> &draw)
{
    QPixmap picture(kSize, kSize);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(46, 52, 54), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    draw(p);
    return QIcon(picture);
}

// A picture with a mountain and a sun, drawn at the given strength.
QIcon saturation(int percent)
{
    return drawn([percent](QPainter &p) {
        const int a = 255 * percent / 100;
        p.setBrush(QColor(120, 170, 220, a));
        p.drawRect(QRectF(3, 4, 18, 16));
        p.setBrush(QColor(90, 150, 60, a));
        QPainterPath hill;
        hill.moveTo(3, 20);
        hill.lineTo(10, 11);
        hill.lineTo(15, 16);
        hill.lineTo(21, 9);
        hill.lineTo(21, 20);
        hill.closeSubpath();
        p.drawPath(hill);
        p.setBrush(QColor(245, 200, 40, a));
        p.drawEllipse(QPointF(8, 8), 2, 2);
    });
}

const QHash<QString, std::function<QIcon()>> &ownIcons()
{
    static const QHash<QString, std::function<QIcon()>> icons {
        {QStringLiteral("ZoomFensterSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setPen(QPen(QColor(46, 52, 54), 1.2, Qt::DashLine));
                    p.drawRect(QRectF(2.5, 2.5, 12, 10));
                    p.setPen(QPen(QColor(46, 52, 54), 1.8));
                    p.drawEllipse(QPointF(13, 13), 5, 5);
                    p.drawLine(QPointF(16.5, 16.5), QPointF(21.5, 21.5));
                });
            }},
        {QStringLiteral("AusrichtungSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawEllipse(QPointF(12, 12), 9, 9);
                    p.setBrush(QColor(204, 0, 0));
                    p.drawPolygon(QPolygonF({QPointF(12, 4), QPointF(15, 12), QPointF(9, 12)}));
                    p.setBrush(Qt::white);
                    p.drawPolygon(QPolygonF({QPointF(12, 20), QPointF(15, 12), QPointF(9, 12)}));
                });
            }},
        {QStringLiteral("OrthomodusSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setPen(QPen(QColor(46, 52, 54), 2));
                    p.drawLine(QPointF(5, 3), QPointF(5, 20));
                    p.drawLine(QPointF(5, 20), QPointF(21, 20));
                    p.setPen(QPen(QColor(46, 52, 54), 1.2));
                    p.drawRect(QRectF(5, 15, 5, 5));
                });
            }},
        {QStringLiteral("BildSaettigung100SB"), [] { return saturation(100); }},
        {QStringLiteral("BildSaettigung66SB"), [] { return saturation(66); }},
        {QStringLiteral("BildSaettigung33SB"), [] { return saturation(33); }},
        {QStringLiteral("RenderModeLineSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.drawPolygon(QPolygonF({QPointF(3, 18), QPointF(9, 5), QPointF(21, 8), QPointF(17, 20)}));
                });
            }},
        {QStringLiteral("RenderModeTextureSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(230, 140, 60));
                    p.drawPolygon(QPolygonF({QPointF(3, 18), QPointF(9, 5), QPointF(21, 8), QPointF(17, 20)}));
                });
            }},
        {QStringLiteral("RenderModePresentationSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(250, 250, 250));
                    p.drawRect(QRectF(2.5, 3.5, 19, 13));
                    p.setBrush(QColor(230, 140, 60));
                    p.setPen(Qt::NoPen);
                    p.drawRect(QRectF(6, 7, 12, 7));
                    p.setPen(QPen(QColor(46, 52, 54), 1.6));
                    p.drawLine(QPointF(12, 16.5), QPointF(12, 21));
                    p.drawLine(QPointF(8, 21), QPointF(16, 21));
                });
            }},
        {QStringLiteral("transparenteFlaechenmitRahmenSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(230, 140, 60, 110));
                    p.setPen(QPen(QColor(204, 0, 0), 2.2));
                    p.drawRect(QRectF(4, 5, 16, 14));
                });
            }},
        {QStringLiteral("HFEnergieberaterExportSB"),
            [] {
                return drawn([](QPainter &p) {
                    p.setBrush(QColor(250, 250, 250));
                    p.drawPolygon(QPolygonF(
                        {QPointF(3, 11), QPointF(12, 3), QPointF(21, 11), QPointF(21, 21), QPointF(3, 21)}));
                    p.drawLine(QPointF(12, 9), QPointF(12, 17));
                    p.drawLine(QPointF(9, 14), QPointF(12, 17));
                    p.drawLine(QPointF(15, 14), QPointF(12, 17));
                });
            }},
    };
    return icons;
}

const QHash<QString, QString> &themeNames()
{
    static const QHash<QString, QString> names {
        {QStringLiteral("NewProjectSB"), QStringLiteral("document-new")},
        {QStringLiteral("ProjektOeffnenSB"), QStringLiteral("document-open")},
        {QStringLiteral("ProjectSaveSB"), QStringLiteral("document-save")},
        {QStringLiteral("ExcelExportSB"), QStringLiteral("x-office-spreadsheet")},
        {QStringLiteral("PrintPreviewSB"), QStringLiteral("document-print-preview")},
        {QStringLiteral("UndoSB"), QStringLiteral("edit-undo")},
        {QStringLiteral("RedoSB"), QStringLiteral("edit-redo")},
        {QStringLiteral("ZoomPlusSB"), QStringLiteral("zoom-in")},
        {QStringLiteral("ZoomArbeitsbereichSB"), QStringLiteral("zoom-fit-best")},
        {QStringLiteral("ZoomMinusSB"), QStringLiteral("zoom-out")},
        {QStringLiteral("Zoom11SB"), QStringLiteral("zoom-original")},
        {QStringLiteral("HelpSB"), QStringLiteral("help-contents")},
    };
    return names;
}
} // namespace

QIcon ToolBarIcon(const QString &buttonName)
{
    useDesktopTheme();
    if (const auto own = ownIcons().constFind(buttonName); own != ownIcons().constEnd())
        return (*own)();
    const QString themeName = themeNames().value(buttonName);
    if (themeName.isEmpty())
        return {};
    return QIcon::fromTheme(themeName);
}
