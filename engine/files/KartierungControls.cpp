// The mapping manager's sample controls: speed button glyphs, the list forms
// of combo and list boxes, a row of mapping buttons, image and colour
// buttons, and the owner drawing of one mapping box item.

#include "engine/calibration/RenderControlClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/MappingItemDelegate.h"
#include "engine/view/ProjectManagement.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPixmap>
#include <QToolButton>

#include <algorithm>

namespace {

QSize glyphSize(const QAbstractButton &sb)
{
    return {std::max(sb.width() - 6, 8), std::max(sb.height() - 6, 8)};
}

// A glyph is shown beside the caption, alone when there is none (a tool
// button shows text only until it has a glyph).
void setGlyph(QAbstractButton &sb, const QIcon &icon, const QSize &size)
{
    sb.setIconSize(size);
    sb.setIcon(icon);
    if (auto *tool = qobject_cast<QToolButton *>(&sb))
        tool->setToolButtonStyle(sb.text().isEmpty() ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextBesideIcon);
}

// The item of the list forms: the standard name, the number as its data.
template <typename AddItem>
int fillMappingList(const std::vector<int> &numbers, const std::vector<int> &flagged, AddItem add)
{
    int selected = numbers.empty() ? -1 : 0;
    for (int i = 0; i < int(numbers.size()); ++i) {
        const int nr = numbers[std::size_t(i)];
        add(vx09Kartierungsverwaltung::GetStdNameOfKartierung(nr), nr);
        if (std::find(flagged.begin(), flagged.end(), nr) != flagged.end())
            selected = i;
    }
    return selected;
}

} // namespace

void vx09Kartierungsverwaltung::DrawKartierungSpeedbuttonControl(QAbstractButton &sb,
    const MKartierungEintrag &Kart, bool bEnabled, bool bFillingState, bool bIntensity,
    bool bPaintBorderWidth)
{
    sb.setToolTip(GetStdNameOfKartierung(Kart.CommonData.Nr));
    sb.setEnabled(bEnabled);
    const QSize size = glyphSize(sb);
    setGlyph(sb,
        QIcon(QPixmap::fromImage(
            SpeedbuttonGlyph(size, Kart, bEnabled, bFillingState, bIntensity, bPaintBorderWidth))),
        size);
}

void vx09Kartierungsverwaltung::DrawKartierungSpeedbuttonControl4States(
    QAbstractButton &sb, const MKartierungEintrag &Kart, bool bFillingState, bool bIntensity)
{
    const QSize size = glyphSize(sb);
    const QImage strip = SpeedbuttonGlyph4States(size, Kart, bFillingState, bIntensity);
    const auto state = [&](int n) {
        return QPixmap::fromImage(strip.copy(n * size.width(), 0, size.width(), size.height()));
    };
    QIcon icon;
    icon.addPixmap(state(0), QIcon::Normal, QIcon::Off);
    icon.addPixmap(state(1), QIcon::Disabled, QIcon::Off);
    icon.addPixmap(state(1), QIcon::Disabled, QIcon::On);
    icon.addPixmap(state(2), QIcon::Active, QIcon::Off);
    icon.addPixmap(state(3), QIcon::Normal, QIcon::On);
    icon.addPixmap(state(3), QIcon::Active, QIcon::On);
    sb.setToolTip(GetStdNameOfKartierung(Kart.CommonData.Nr));
    setGlyph(sb, icon, size);
}

void vx09Kartierungsverwaltung::DrawKartierungComboboxControl(
    QComboBox &cb, const std::vector<int> &numbers, bool bEnabled, const std::vector<int> &flagged)
{
    cb.clear();
    if (!qobject_cast<MappingItemDelegate *>(cb.itemDelegate()))
        cb.setItemDelegate(new MappingItemDelegate(&cb, &cb));
    const int selected
        = fillMappingList(numbers, flagged, [&cb](const QString &name, int nr) { cb.addItem(name, nr); });
    cb.setCurrentIndex(selected);
    cb.setEnabled(bEnabled);
}

void vx09Kartierungsverwaltung::DrawKartierungListboxControl(
    QListWidget &lb, const std::vector<int> &numbers, bool bEnabled, const std::vector<int> &flagged)
{
    lb.clear();
    if (!qobject_cast<MappingItemDelegate *>(lb.itemDelegate()))
        lb.setItemDelegate(new MappingItemDelegate(&lb, &lb));
    const int selected = fillMappingList(numbers, flagged, [&lb](const QString &name, int nr) {
        auto *item = new QListWidgetItem(name, &lb);
        item->setData(Qt::UserRole, nr);
    });
    lb.setCurrentRow(selected);
    lb.setEnabled(bEnabled);
}

void vx09Kartierungsverwaltung::DrawCardControls(const QList<QAbstractButton *> &buttons,
    const std::vector<int> &numbers, QListWidget *lb, bool bFillingState, bool bIntensity) const
{
    for (int i = 0; i < int(buttons.size()) && i < int(numbers.size()); ++i) {
        QAbstractButton *sb = buttons[i];
        if (!sb)
            continue;
        const MKartierungEintrag k = GetKartierung(numbers[std::size_t(i)]);
        if (const QImage glyph = TextureGlyph(glyphSize(*sb), k); !glyph.isNull()) {
            sb->setToolTip(GetStdNameOfKartierung(k.CommonData.Nr));
            setGlyph(*sb, QIcon(QPixmap::fromImage(glyph)), glyph.size());
        } else {
            DrawKartierungSpeedbuttonControl4States(*sb, k, bFillingState, bIntensity);
        }
    }
    if (lb)
        DrawKartierungListboxControl(*lb, numbers, true);
}

void vx09Kartierungsverwaltung::KartButtonZeichnen(
    QLabel &im, const MKartierungEintrag &Kart, CommonStructs::TColor backColor)
{
    im.setToolTip(GetStdNameOfKartierung(Kart.CommonData.Nr));
    im.setPixmap(QPixmap::fromImage(KartButtonImage(im.size(), Kart, backColor)));
}

void vx09Kartierungsverwaltung::KartButtonZeichnen2(
    QAbstractButton &Button, const MKartierungEintrag &Kart, bool used, bool selected)
{
    const QSize size = glyphSize(Button);
    setGlyph(Button, QIcon(QPixmap::fromImage(KartButton2Image(size, Kart, used, selected))), size);
}

void vx09Kartierungsverwaltung::KartButtonZeichnen2(
    QAbstractButton &Button, const MKartierungEintrag &Kart, bool used, bool selected, bool drawFrame)
{
    const QSize size = glyphSize(Button);
    setGlyph(
        Button, QIcon(QPixmap::fromImage(KartButton2Image(size, Kart, used, selected, drawFrame))), size);
}

void vx09Kartierungsverwaltung::DrawKartierungControls(
    QPainter &canvas, const QObject *Control, int index, const QRect &Rect, bool focused) const
{
    QVariant data;
    if (const auto *combo = qobject_cast<const QComboBox *>(Control)) {
        if (index < 0 || index >= combo->count())
            return;
        data = combo->itemData(index);
    } else if (const auto *list = qobject_cast<const QListWidget *>(Control)) {
        const QListWidgetItem *item = list->item(index);
        if (!item)
            return;
        data = item->data(Qt::UserRole);
    } else {
        return;
    }
    bool ok = false;
    const int nr = data.toInt(&ok);
    const MKartierungEintrag k = ok && nr != -1 ? GetKartierung(nr) : emptySpecialMapping();
    const twFrontEndClass *front = getFrontEnd();
    const bool filling = front ? front->GetFillingOn() : true;
    const RenderControlClass *render
        = isProjectManagementCreated() ? getProjectManagement()->RenderControl() : nullptr;
    const bool intensity = render && render->isTexturRenderMode() && (isFarbKart(k) || isTextureKart(k));
    DrawKartierungComboboxControl(canvas, Rect, focused, k, filling, intensity);
}
