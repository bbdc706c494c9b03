#include "engine/control/forms/BitmapList.h"
#include "engine/control/forms/EnhTrackBar.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/control/forms/SpeedButton.h"

#include "common/system/Prompt.h"

#include <QAction>
#include <QActionGroup>
#include <QCheckBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QRadioButton>
#include <QTimer>

#include <functional>
#include <utility>

namespace {
QString trForm(const char *text)
{
    return QCoreApplication::translate("TGUIControlFormOutSourced", text);
}

const char *const kCorners[] = {"OLCB", "ORCB", "ULCB", "URCB"};

// The fourteen hidden boxes in the order of the set members 1 to 14.
const char *const kVisibleKinds[]
    = {"iekLINE", "iekBOX", "iekELLIPSE", "iekARC", "iekBITMAP", "iekTEXT", "iekRULER", "iekPOLYLINE",
        "iekANGLE", "iekMEMO", "iekLINELABEL", "iekEXTENDED", "iekFILLINGS", "iekCIRCLE"};

// The toggle buttons and the main-form items that carry their state.
const struct
{
    const char *button;
    const char *item;
} kToggles[] = {{"RechteckauswahlSB", "RechteckauswahlMM"}, {"MoveSB", "MoveMM"}, {"RotateSB", "RotateMM"},
    {"MirrorSB", "MirrorMM"}, {"MoveAndPasteSB", "MoveAndPasteMM"},
    {"ModuleSingleRemoveSB", "ModuleSingleRemoveMM"}};

// The buttons that carry no command of their own on steps 3 to 5.
bool isPlainStateButton(const QString &name)
{
    static const QStringList plain
        = {"HFRolladenkastenSB", "HFFensterFaschenSB", "ModuleSingleSB", "ModuleGroupSB", "ModuleFreeSB",
            "ModuleSingleRemoveSB", "ModuleAuswertungSB", "ModuleFavoriteLibrarySB"};
    return plain.contains(name);
}

// Reports clicks on the measuring-plane picture and keeps the corner
// buttons over its corners as the page lays it out.
class PlaneFilter : public QObject
{
public:
    PlaneFilter(QObject *parent, std::function<void(QMouseEvent *)> onDown, std::function<void()> onGeometry)
        : QObject(parent), m_onDown(std::move(onDown)), m_onGeometry(std::move(onGeometry))
    {
    }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_onDown(static_cast<QMouseEvent *>(event));
        else if (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            m_onGeometry();
        return false;
    }

private:
    std::function<void(QMouseEvent *)> m_onDown;
    std::function<void()> m_onGeometry;
};

// A left click on a mapping image (pressed and released on it).
class ImageClickFilter : public QObject
{
public:
    ImageClickFilter(QObject *parent, std::function<void(QObject *)> onClick)
        : QObject(parent), m_onClick(std::move(onClick))
    {
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::MouseButtonRelease)
            return false;
        const auto *mouse = static_cast<QMouseEvent *>(event);
        const auto *widget = qobject_cast<QWidget *>(watched);
        if (mouse->button() == Qt::LeftButton && widget
            && widget->rect().contains(mouse->position().toPoint()))
            m_onClick(watched);
        return false;
    }

private:
    std::function<void(QObject *)> m_onClick;
};

const char *const kMappingImagePrefixes[] = {"MappingFl", "MappingL", "SolarDach", "SolarModule"};

bool isMappingImage(const QString &name)
{
    for (const char *prefix : kMappingImagePrefixes)
        if (name.startsWith(QLatin1String(prefix)))
            return true;
    return false;
}

QList<QLabel *> mappingImagesOf(const TGUIControlFormOutSourced &form)
{
    QList<QLabel *> images;
    for (int step = 0; step < TGUIControlFormOutSourced::kPages; ++step)
        for (QLabel *label : form.page(step)->findChildren<QLabel *>())
            if (isMappingImage(label->objectName()))
                images << label;
    return images;
}
} // namespace

void TGUIControlFormOutSourced::drawMappingImages()
{
    for (QLabel *image : mappingImagesOf(*this)) {
        const MMappingSample sample = services().mappingSample(image->objectName());
        image->setPixmap(QPixmap::fromImage(sample.image));
        image->setToolTip(sample.hint);
    }
}

void TGUIControlFormOutSourced::setServices(std::unique_ptr<MToolFormServices> services)
{
    m_services = services ? std::move(services) : std::make_unique<MToolFormServices>();
}

QString TGUIControlFormOutSourced::pairedMenuItemName(const QString &buttonName)
{
    QString name = buttonName;
    name.remove(QStringLiteral("SB"));
    return name + QStringLiteral("MI");
}

QAction *TGUIControlFormOutSourced::assignedMenuItem(const QString &name) const
{
    // Letter case is ignored and the last match wins.
    QAction *found = nullptr;
    const TGUIControlForm *form = TGUIControlForm::instance();
    // The host main form may have taken the main menu over.
    const QObject *menu
        = form && form->MainMenu && form->MainMenu->parent() != form ? form->MainMenu : nullptr;
    for (const QObject *owner :
        {static_cast<const QObject *>(form), menu, static_cast<const QObject *>(this)})
        if (owner)
            for (QAction *a : owner->findChildren<QAction *>())
                if (a->objectName().compare(name, Qt::CaseInsensitive) == 0)
                    found = a;
    return found;
}

int TGUIControlFormOutSourced::trackBarValue(const QSlider &bar)
{
    return bar.maximum() - bar.value();
}

void TGUIControlFormOutSourced::stepTrackBar(const QString &barName, int delta)
{
    auto *bar = control<QSlider>(barName);
    if (!bar)
        return;
    // QSlider keeps the position within its range.
    bar->setValue(bar->maximum() - (trackBarValue(*bar) + delta));
}

void TGUIControlFormOutSourced::buildHGPictures()
{
    HGBitmapList = new MBitmapList(this);
    drawHGPictures(QSize(120, 90), QPoint(0, 0));
}

void TGUIControlFormOutSourced::drawHGPictures(const QSize &size, const QPoint &contentOffset)
{
    // The corners are drawn where their hidden buttons lie, so that a click
    // on a drawn corner picks it.
    const std::array<QRect, 4> areas
        = hgCornerAreas(QRect(QPoint(0, 0), size + QSize(2 * contentOffset.x(), 2 * contentOffset.y())));
    std::array<QPointF, 4> corners;
    for (int corner = 0; corner < 4; ++corner)
        corners[std::size_t(corner)] = QRectF(areas[std::size_t(corner)]).center() - QPointF(contentOffset);
    HGBitmapList->bitmaps.clear();
    for (int picture = 0; picture < 5; ++picture) {
        QPixmap pixmap(size);
        pixmap.fill(Qt::white);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor plane(0x5E, 0x30, 0x00);
        p.setPen(QPen(plane, 2));
        p.setBrush(QColor(0xF3, 0xEA, 0xDF));
        p.drawPolygon(QPolygonF({corners[0], corners[1], corners[3], corners[2]}));
        // Every corner is a mark to click; the chosen one is filled red.
        for (int corner = 0; corner < 4; ++corner) {
            const bool chosen = corner == picture;
            p.setPen(QPen(chosen ? QColor(0x90, 0x10, 0x10) : plane, 2));
            p.setBrush(chosen ? QColor(0xD0, 0x20, 0x20) : QColor(Qt::white));
            const double radius = chosen ? 7 : 5;
            p.drawEllipse(corners[std::size_t(corner)], radius, radius);
        }
        HGBitmapList->bitmaps.append(pixmap);
    }
}

std::array<QRect, 4> TGUIControlFormOutSourced::hgCornerAreas(const QRect &image)
{
    const QSize area(24, 24);
    return {QRect(image.topLeft(), area), QRect(QPoint(image.right() - 23, image.top()), area),
        QRect(QPoint(image.left(), image.bottom() - 23), area),
        QRect(QPoint(image.right() - 23, image.bottom() - 23), area)};
}

void TGUIControlFormOutSourced::checkHG()
{
    m_hgPicture = 4;
    for (int corner = 0; corner < 4; ++corner)
        if (const auto *b = control<QRadioButton>(QString::fromLatin1(kCorners[corner]));
            b && b->isChecked()) {
            m_hgPicture = corner;
            break;
        }
    if (auto *hg = control<QLabel>(QStringLiteral("HG")))
        hg->setPixmap(HGBitmapList->bitmap(m_hgPicture));
    services().focusSurface();
}

void TGUIControlFormOutSourced::HGMouseDown(int x, int y)
{
    const auto *hg = control<QLabel>(QStringLiteral("HG"));
    if (!hg)
        return;
    const QPoint p(x + hg->x(), y + hg->y());
    for (const char *name : kCorners) {
        auto *b = control<QRadioButton>(QString::fromLatin1(name));
        if (!b)
            continue;
        const QRect r = b->geometry();
        // Both bounds belong to the corner.
        if (p.x() >= r.left() && p.x() <= r.left() + r.width() && p.y() >= r.top()
            && p.y() <= r.top() + r.height()) {
            b->setChecked(true);
            break;
        }
    }
    checkHG();
}

bool TGUIControlFormOutSourced::setzeKalibrierung()
{
    if (services().actRoomCalibratedOrFilled()
        && !prompt().confirm(
            trForm(
                "Wollen Sie die aktuelle Kalibrierung wirklich löchen?\n\r(alle Vektoren werden gelöscht)"),
            QString(), this))
        return false;
    services().resetCalibration();
    for (const char *name : kCorners)
        if (auto *b = control<QRadioButton>(QString::fromLatin1(name))) {
            // Radio buttons of one parent exclude each other; uncheck all of them.
            b->setAutoExclusive(false);
            b->setChecked(false);
            b->setAutoExclusive(true);
        }
    checkHG();
    if (services().isStartPictureLoaded())
        return true;
    if (!services().isFirstAndNotFinishedCalibration())
        return false;
    services().addCalibrationGrid(25.0);
    if (auto *reset = previousNextButton(QStringLiteral("KalibrierungZuruecksetzenPNB")))
        reset->SetEnabled(!services().isStartPictureLoaded());
    services().forceUpdate();
    return true;
}

bool TGUIControlFormOutSourced::HandleActionFromButtons()
{
    const MSpeedButton *line = speedButton(QStringLiteral("ObjektivkorrekturKonstruktionslinieSB"));
    if (!line || !line->Down())
        return false;
    services().addHelpLine();
    return true;
}

void TGUIControlFormOutSourced::PastElementConstruction(twBase *)
{
    if (MSpeedButton *line = speedButton(QStringLiteral("ObjektivkorrekturKonstruktionslinieSB")))
        line->setDown(false);
    services().setActSelect();
}

void TGUIControlFormOutSourced::LinieSBClick(MSpeedButton *button)
{
    if (!button)
        return;
    if (QAction *item = assignedMenuItem(pairedMenuItemName(button->objectName())))
        services().commandElementButtonClick(button->Down(), button, item);
}

void TGUIControlFormOutSourced::toggleClick(MSpeedButton *button, const char *itemName)
{
    QAction *item = TGUIControlForm::instance()
        ? TGUIControlForm::instance()->menuItem(QString::fromLatin1(itemName))
        : nullptr;
    if (item)
        item->setChecked(button->Down());
    services().toggleButtonClick(button->objectName(), button->Down(), item);
}

void TGUIControlFormOutSourced::AssistentObjektivkorrekturCheckSelectNav(int step)
{
    services().navStepSelected(step);
}

unsigned TGUIControlFormOutSourced::visibleElementKinds() const
{
    unsigned kinds = 0;
    for (int member = 0; member < 14; ++member)
        if (const auto *box = control<QCheckBox>(QString::fromLatin1(kVisibleKinds[member]));
            box && box->isChecked())
            kinds |= 1u << (member + 1);
    return kinds;
}

void TGUIControlFormOutSourced::buildPopups()
{
    FangTimer = new QTimer(this);
    FangTimer->setObjectName(QStringLiteral("FangTimer"));
    FangTimer->setInterval(55);
    FangTimer->setSingleShot(false);
    connect(FangTimer, &QTimer::timeout, this, [this] { services().fangTimerTimer(); });

    PUM = new QMenu(this);
    PUM->setObjectName(QStringLiteral("PUM"));
    const auto add = [](QMenu *menu, const char *name, const QString &caption) {
        QAction *a = menu->addAction(caption);
        a->setObjectName(QString::fromLatin1(name));
        a->setParent(menu);
        return a;
    };
    // Items that click an item of the main form.
    const auto relay = [this](QAction *a, const char *mainItem) {
        const QString target = QString::fromLatin1(mainItem);
        connect(a, &QAction::triggered, this, [target] {
            if (TGUIControlForm *form = TGUIControlForm::instance())
                if (QAction *item = form->menuItem(target))
                    item->trigger();
        });
    };
    const auto command = [this](QAction *a) {
        const QString name = a->objectName();
        connect(a, &QAction::triggered, this,
            [this, name] { services().popupCommand(name, m_popupComponent.data()); });
    };
    add(PUM, "PointPUM", QStringLiteral("(0; 0)"));
    PUM->addSeparator();
    struct Radio
    {
        const char *name, *caption, *mainItem;
    };
    // A radio group of items relayed to the main form; the first is checked.
    const auto radioGroup = [&](std::initializer_list<Radio> radios) {
        auto *group = new QActionGroup(PUM);
        for (const Radio &r : radios) {
            QAction *a = add(PUM, r.name, trForm(r.caption));
            a->setCheckable(true);
            group->addAction(a);
            relay(a, r.mainItem);
        }
        group->actions().first()->setChecked(true);
    };
    radioGroup({{"FangkleinPUM", QT_TR_NOOP("Fang 2 Pixel"), "FangKleinMM"},
        {"FangXPUM", QT_TR_NOOP("Eingestellter Wert"), "FangXMM"},
        {"FangausPUM", QT_TR_NOOP("Fang aus"), "FangAusMM"}});
    QAction *ortho = add(PUM, "OrthomodusPUM", trForm(QT_TR_NOOP("Orthogonalmodus")));
    ortho->setCheckable(true);
    relay(ortho, "OrthoModusMM");
    PUM->addSeparator();
    radioGroup({{"Bildsttigung100PUM", QT_TR_NOOP("Bildsättigung 100%"), "BildSaettigung100MM"},
        {"Bildsttigung66PUM", QT_TR_NOOP("Bildsättigung 66%"), "BildSaettigung66MM"},
        {"Bildsttigung33PUM", QT_TR_NOOP("Bildsättigung 33%"), "BildSaettigung33MM"}});
    PUM->addSeparator();
    command(add(PUM, "PropertiesPM", trForm(QT_TR_NOOP("Eigenschaften Auswahl"))));
    // Its command has no effect in this system: hidden like the main menu's
    // "Projekteigenschaften".
    add(PUM, "EigenschaftenProjekt1", trForm(QT_TR_NOOP("Projekteigenschaften")))->setVisible(false);
    relay(add(PUM, "ElementLoeschenPUM", trForm(QT_TR_NOOP("Element Löschen"))), "RemoveMM");
    command(add(PUM, "HFRolladenkastenLoeschenPUM", trForm(QT_TR_NOOP("Rollladenkasten Löschen"))));
    command(add(PUM, "HFFensterfascheLoeschenPUM", trForm(QT_TR_NOOP("Fensterfasche Löschen"))));

    KartierungOwnerDrawPM = new QMenu(this);
    KartierungOwnerDrawPM->setObjectName(QStringLiteral("KartierungOwnerDrawPM"));
    command(add(
        KartierungOwnerDrawPM, "KartierungseigenschaftenPM", trForm(QT_TR_NOOP("Kartierungseigenschaften"))));
    command(
        add(KartierungOwnerDrawPM, "KartierungAufAuswahlPM", trForm(QT_TR_NOOP("Kartierung auf Auswahl"))));
    connect(KartierungOwnerDrawPM, &QMenu::aboutToShow, this, [this] {
        services().popupCommand(QStringLiteral("KartierungOwnerDrawPMPopup"), m_popupComponent.data());
    });

    SnapPM = new QMenu(this);
    SnapPM->setObjectName(QStringLiteral("SnapPM"));
    add(SnapPM, "SnapBildZoomPM", trForm(QT_TR_NOOP("Bild, Zoom")));
    add(SnapPM, "SnapFangPM", trForm(QT_TR_NOOP("Fang")));
    add(SnapPM, "SnapFlaechenfinderPM", trForm(QT_TR_NOOP("Flächenfinder")));
    add(SnapPM, "SnapVerschiebenPM", trForm(QT_TR_NOOP("Verschieben, Drehen, ...")));
    GruppenNamenPopup = new QMenu(this);
    GruppenNamenPopup->setObjectName(QStringLiteral("GruppenNamenPopup"));
    add(GruppenNamenPopup, "GruppenNamenEditierenPM", trForm(QT_TR_NOOP("Editieren")));
}

void TGUIControlFormOutSourced::connectHandlers()
{
    const auto onSpeed = [this](const char *name, auto handler) {
        if (MSpeedButton *b = speedButton(QString::fromLatin1(name)))
            connect(b, &QAbstractButton::clicked, this, handler);
    };
    const auto onNext = [this](const char *name, auto handler) {
        if (vx09PreviousNextButton *b = previousNextButton(QString::fromLatin1(name)))
            connect(b, &vx09PreviousNextButton::OnClick, this, handler);
    };

    onSpeed("BildOeffnenSB", [this] {
        services().bildOeffnen();
        services().focusSurface();
    });
    onSpeed("TabPlusSB", [this] { services().addPicture(false); });
    onSpeed("TabMinusSB", [this] { services().delActPicture(); });
    onSpeed("KontrastPlusSB", [this] { stepTrackBar(QStringLiteral("xxKontrastTB"), +1); });
    onSpeed("KontrastMinusSB", [this] { stepTrackBar(QStringLiteral("xxKontrastTB"), -1); });
    onSpeed("HelligkeitPlusSB", [this] { stepTrackBar(QStringLiteral("xxHelligkeitTB"), +1); });
    onSpeed("HelligkeitMinusSB", [this] { stepTrackBar(QStringLiteral("xxHelligkeitTB"), -1); });
    onNext("ApplyPNB", [this] {
        services().selectNavStep(1);
        services().setProjectChanged(true);
    });
    onSpeed("ObjektivkorrekturRemoveSB", [this] { services().removeClick(); });
    onSpeed("RemoveSB", [this] { services().removeClick(); });
    onNext("ObjektivkorrweiterPNB", [this] { services().selectNavStep(2); });
    onNext("ObjektivKorrekturStartPNB", [this] {
        if (auto *b = previousNextButton(QStringLiteral("ObjektivKorrekturStartPNB")))
            b->SetEnabled(false);
    });
    onSpeed("ZoomFensterSB", [this] { services().zoomArea(); });
    onSpeed("ZoomArbeitsbereichSB", [this] { services().zoomGrenzen(); });
    onSpeed("BildBearbeitenSB", [this] { services().zoomGrenzen(); });
    onNext("KalibrierungSetzenPNB", [this] { setzeKalibrierung(); });
    onNext("KalibrierenweiterPNB", [this] { services().selectNavStep(3); });
    for (const char *name :
        {"CalibrationBy1ValueSB", "CalibrationBy2ValuesSB", "MessebeneByGridSB", "CalibrationByScaleSB"}) {
        const QString button = QString::fromLatin1(name);
        onSpeed(name, [this, button] { services().calibrationButtonClicked(button); });
    }
    for (const auto &t : kToggles) {
        MSpeedButton *b = speedButton(QString::fromLatin1(t.button));
        const char *item = t.item;
        onSpeed(t.button, [this, b, item] { toggleClick(b, item); });
    }
    for (const char *name : {"PointAddSB", "PointDelSB"}) {
        const QString button = QString::fromLatin1(name);
        onSpeed(name, [this, button] {
            if (MSpeedButton *b = speedButton(button))
                services().toggleButtonClick(button, b->Down(), nullptr);
        });
    }
    // The construction buttons of steps 3 to 5.
    for (int step = 3; step <= 5; ++step)
        for (MSpeedButton *b : page(step)->findChildren<MSpeedButton *>())
            if (!isPlainStateButton(b->objectName()))
                connect(b, &QAbstractButton::clicked, this, [this, b] { LinieSBClick(b); });

    for (const char *name : kVisibleKinds)
        if (auto *box = control<QCheckBox>(QString::fromLatin1(name)))
            connect(box, &QAbstractButton::clicked, this,
                [this] { services().setVisibleElementKinds(visibleElementKinds()); });

    // The choice redraws the samples (the front end asks for it).
    auto *clicks
        = new ImageClickFilter(this, [this](QObject *image) { services().mappingImageClicked(image); });
    // The module pictures check their orientation button.
    for (const auto &[picture, button] :
        {std::pair {"Image3", "SolarStehendCB"}, std::pair {"Image4", "SolarLiegendCB"}})
        if (auto *image = control<QLabel>(QString::fromLatin1(picture)))
            if (auto *radio = control<QRadioButton>(QString::fromLatin1(button)))
                image->installEventFilter(
                    new ImageClickFilter(image, [radio](QObject *) { radio->setChecked(true); }));
    for (QLabel *image : mappingImagesOf(*this)) {
        image->installEventFilter(clicks);
        connect(image, &QWidget::customContextMenuRequested, this, [this, image](const QPoint &at) {
            m_popupComponent = image;
            KartierungOwnerDrawPM->popup(image->mapToGlobal(at));
        });
    }

    if (auto *hg = control<QLabel>(QStringLiteral("HG"))) {
        const auto placeCorners = [this, hg] {
            const std::array<QRect, 4> areas = hgCornerAreas(hg->geometry());
            for (int corner = 0; corner < 4; ++corner)
                if (auto *b = control<QRadioButton>(QString::fromLatin1(kCorners[corner])))
                    b->setGeometry(areas[std::size_t(corner)]);
            // The pictures fill the image, their corners on the buttons.
            const QRect content = hg->contentsRect();
            if (HGBitmapList->bitmap(0).size() != content.size()) {
                drawHGPictures(content.size(), content.topLeft());
                hg->setPixmap(HGBitmapList->bitmap(m_hgPicture));
            }
        };
        placeCorners();
        hg->installEventFilter(new PlaneFilter(
            hg,
            [this](QMouseEvent *e) {
                const QPoint p = e->position().toPoint();
                HGMouseDown(p.x(), p.y());
            },
            placeCorners));
        hg->setPixmap(HGBitmapList->bitmap(4));
        hg->setScaledContents(false);
    }
}
