// The engine main form's main menu: captions, keys and design states of its
// items, and the three recurring patterns (acts as a button, toggles with a
// button, drives a command button).

#include "engine/calibration/RenderControlClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/view/ProjectManagement.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>

namespace {
enum Flag { None = 0, Hidden = 1, Checked = 2, Disabled = 4, Separator = 8 };

struct Item
{
    const char *name;
    const char *caption;
    const char *key;
    int flags;
};

QKeySequence keyOf(const char *key)
{
    return key ? QKeySequence(QString::fromLatin1(key)) : QKeySequence();
}
} // namespace

QAction *TGUIControlForm::addItem(QMenu *menu, const char *name, const char *caption, const QKeySequence &key)
{
    QAction *item = menu->addAction(tr(caption));
    item->setObjectName(QString::fromLatin1(name));
    item->setShortcut(key);
    item->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(item);
    return item;
}

QAction *TGUIControlForm::menuItem(const QString &name) const
{
    // The host main form may have taken the menu over.
    if (QAction *item = findChild<QAction *>(name))
        return item;
    return MainMenu ? MainMenu->findChild<QAction *>(name) : nullptr;
}

namespace {
// Adds the items of a table to a menu; a separator entry has no name.
template <typename Form>
void addItems(Form *form, QMenu *menu, std::initializer_list<Item> items,
    QAction *(Form::*add)(QMenu *, const char *, const char *, const QKeySequence &))
{
    for (const Item &i : items) {
        if (i.flags & Separator) {
            menu->addSeparator();
            continue;
        }
        QAction *item = (form->*add)(menu, i.name, i.caption, keyOf(i.key));
        item->setCheckable(i.flags & Checked);
        item->setChecked(i.flags & Checked);
        item->setVisible(!(i.flags & Hidden));
        item->setEnabled(!(i.flags & Disabled));
    }
}

QMenu *submenu(QMenu *parent, const char *name, const char *caption, bool hidden = false)
{
    QMenu *menu = parent->addMenu(QCoreApplication::translate("TGUIControlForm", caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setVisible(!hidden);
    return menu;
}

QMenu *topMenu(QMenuBar *bar, const char *name, const char *caption, bool hidden = false)
{
    QMenu *menu = bar->addMenu(QCoreApplication::translate("TGUIControlForm", caption));
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setVisible(!hidden);
    return menu;
}
} // namespace

void TGUIControlForm::buildMenu()
{
    buildFileMenu();
    buildEditMenu();
    buildCalibrationMenu();
    buildCreateMenu();
    buildViewMenu();
    buildExtrasMenu();
    buildHelpMenus();
}

void TGUIControlForm::buildFileMenu()
{
    QMenu *m = topMenu(MainMenu, "DateiMM", QT_TR_NOOP("Datei"));
    addItems(this, m,
        {{"NeuesProjekt1", QT_TR_NOOP("Neues Projekt"), "Ctrl+N", None},
            {"BildOeffnenMM", QT_TR_NOOP("Bild öffnen ..."), nullptr, None},
            {"BildOeffnenByClippboardMM", QT_TR_NOOP("Bild aus Zwischenablage einfügen"), nullptr, None},
            {"BildSpeichernMM", QT_TR_NOOP("Bild speichern unter (mit Elementen) ..."), nullptr, None},
            {"BildspeichernuntermitElementen1", QT_TR_NOOP("Bild speichern unter (ohne Elemente) ..."),
                nullptr, None},
            {"BildScanSourceMM", QT_TR_NOOP("Bildquelle wählen und einlesen ..."), nullptr, Hidden},
            {"BildScanMM", QT_TR_NOOP("Bild einlesen ..."), nullptr, Hidden | Disabled},
            {nullptr, nullptr, nullptr, Separator},
            {"ProjektOeffnenMM", QT_TR_NOOP("Projekt öffnen"), "Ctrl+O", None},
            {"ProjectSaveMM", QT_TR_NOOP("Projekt speichern"), "Ctrl+S", None},
            {"ProjektSaveAsMM", QT_TR_NOOP("Projekt speichern unter ..."), nullptr, None},
            {nullptr, nullptr, nullptr, Separator}},
        &TGUIControlForm::addItem);
    QMenu *exportMenu = submenu(m, "ExportMM", QT_TR_NOOP("Export"), true);
    addItems(this, exportMenu,
        {{"CADExportMM", QT_TR_NOOP("CAD"), nullptr, Hidden},
            {"BildentzerrungMM", QT_TR_NOOP("Bildentzerrung"), nullptr, Hidden},
            {"ProjektExportMM", QT_TR_NOOP("Projekt"), nullptr, None}},
        &TGUIControlForm::addItem);
    addItems(this, m,
        {{nullptr, nullptr, nullptr, Separator},
            {"PrintPreviewMM", QT_TR_NOOP("Druckvorschau..."), nullptr, None},
            {nullptr, nullptr, nullptr, Separator},
            {"BeispielHllflche1", QT_TR_NOOP("Beispiel Hüllfläche"), nullptr, None},
            {"BeispielSolarmodule1", QT_TR_NOOP("Beispiel Solarmodule"), nullptr, None},
            {"BeispielFarbgestaltung1", QT_TR_NOOP("Beispiel Farbgestaltung"), nullptr, None},
            {nullptr, nullptr, nullptr, Separator}, {"BeispielMM", QT_TR_NOOP("Beispiel"), nullptr, None},
            {nullptr, nullptr, nullptr, Separator}, {"File1", "F1", nullptr, Hidden},
            {"File2", "F2", nullptr, Hidden}, {"File3", "F3", nullptr, Hidden},
            {"File4", "F4", nullptr, Hidden}, {"File5", "F5", nullptr, Hidden},
            {"BeendenMM", QT_TR_NOOP("&Beenden"), "Alt+F4", None}},
        &TGUIControlForm::addItem);
    menuItem(QStringLiteral("PrintPreviewMM"))->setToolTip(tr("Drucken"));
    // The application's main window: the engine's own when it is shown.
    connect(menuItem(QStringLiteral("BeendenMM")), &QAction::triggered, this, [this] {
        QWidget *main = window() != this ? window() : QApplication::activeWindow();
        if (MainMenu && MainMenu->window() != this)
            main = MainMenu->window();
        if (main)
            main->close();
    });
    connect(menuItem(QStringLiteral("ProjectSaveMM")), &QAction::triggered, this,
        &TGUIControlForm::ProjectSaveSBClick);
    connect(speedButton(QStringLiteral("ProjectSaveSB")), &QToolButton::clicked, this,
        &TGUIControlForm::ProjectSaveSBClick);
    connect(menuItem(QStringLiteral("ProjektSaveAsMM")), &QAction::triggered, this, [] {
        if (twvxLoadSaveClass *loadSave = getLoadSaveClass())
            loadSave->ProjektSpeichernUnter();
    });
    connect(menuItem(QStringLiteral("ProjektExportMM")), &QAction::triggered, this, [] {
        if (twvxLoadSaveClass *loadSave = getLoadSaveClass())
            loadSave->ExportProject(true);
    });
    for (const char *name : {"BildSpeichernMM", "BildspeichernuntermitElementen1"}) {
        const bool withElements = QByteArray(name) == "BildSpeichernMM";
        connect(menuItem(QString::fromLatin1(name)), &QAction::triggered, this, [withElements] {
            if (twvxLoadSaveClass *loadSave = getLoadSaveClass())
                loadSave->BilddateiSpeichern(withElements);
        });
    }
    connect(speedButton(QStringLiteral("NewProjectSB")), &QToolButton::clicked,
        menuItem(QStringLiteral("NeuesProjekt1")), &QAction::trigger);
}

void TGUIControlForm::buildEditMenu()
{
    QMenu *m = topMenu(MainMenu, "Befehle1", QT_TR_NOOP("Bearbeiten"));
    addItems(this, m,
        {{"UndoMM", QT_TR_NOOP("Rückgängig"), "Ctrl+Z", None},
            {"RedoMM", QT_TR_NOOP("Wiederherstellen"), "Ctrl+Y", None},
            {nullptr, nullptr, nullptr, Separator}, {"CutMM", QT_TR_NOOP("Ausschneiden"), "Ctrl+X", None},
            {"CopyMM", QT_TR_NOOP("Kopieren"), "Ctrl+C", None},
            {"MoveAndPasteMM", QT_TR_NOOP("Kopieren nach"), nullptr, Hidden},
            {"PasteMM", QT_TR_NOOP("Einfügen"), "Ctrl+V", None},
            {"MoveCardToMM", QT_TR_NOOP("Kartierung übertragen nach ..."), nullptr, Hidden},
            {nullptr, nullptr, nullptr, Separator}, {"RemoveMM", QT_TR_NOOP("Löschen"), nullptr, None},
            {"RemoveConstructionLineMM", QT_TR_NOOP("Konstruktionslinien löschen"), nullptr, None},
            {nullptr, nullptr, nullptr, Separator},
            {"RechteckauswahlMM", QT_TR_NOOP("Rechteckauswahl"), nullptr, None},
            {"ElementauswahlMM", QT_TR_NOOP("Elementauswahl"), nullptr, Hidden},
            {nullptr, nullptr, nullptr, Separator}, {"MoveMM", QT_TR_NOOP("Verschieben"), nullptr, None},
            {"RotateMM", QT_TR_NOOP("Drehen"), nullptr, None},
            {"MirrorMM", QT_TR_NOOP("Spiegeln"), nullptr, None},
            {"WallCutMM", QT_TR_NOOP("Wand verschneiden"), nullptr, Hidden},
            {"BildbearbeitenMM", QT_TR_NOOP("Bild bearbeiten"), nullptr, Hidden},
            {"letztenBefehlwiederholen1", QT_TR_NOOP("letzten Befehl wiederholen"), nullptr, Disabled},
            {nullptr, nullptr, nullptr, Separator},
            {"Gruppierungauflsen1", QT_TR_NOOP("Gruppierung auflösen"), nullptr, None}},
        &TGUIControlForm::addItem);
    connect(menuItem(QStringLiteral("UndoMM")), &QAction::triggered, this,
        [this] { clickSpeedButton(QStringLiteral("UndoSB")); });
    connect(menuItem(QStringLiteral("RedoMM")), &QAction::triggered, this,
        [this] { clickSpeedButton(QStringLiteral("RedoSB")); });
    static const std::pair<const char *, ToggleHandler> toggles[] = {
        {"RechteckauswahlMM", &twFrontEndClass::RechteckauswahlClick}, {"MoveMM", &twFrontEndClass::MoveClick},
        {"RotateMM", &twFrontEndClass::RotateClick}, {"MirrorMM", &twFrontEndClass::MirrorClick},
        {"MoveAndPasteMM", &twFrontEndClass::MoveAndPasteClick}};
    for (const auto &[name, handler] : toggles) {
        QString button = QString::fromLatin1(name);
        button.replace(button.size() - 2, 2, QStringLiteral("SB"));
        toggleWith(menuItem(QString::fromLatin1(name)), button, handler);
    }
    connect(menuItem(QStringLiteral("letztenBefehlwiederholen1")), &QAction::triggered, this, [] {
        int key = Qt::Key_Return;
        if (twFrontEndClass *front = getFrontEnd())
            front->Hotkey(key, Qt::NoModifier);
    });
}

void TGUIControlForm::buildCalibrationMenu()
{
    QMenu *m = topMenu(MainMenu, "EinmessenMM", QT_TR_NOOP("Einmessen"));
    QMenu *picture = submenu(m, "BildvxEinstellungen1", QT_TR_NOOP("BildvxEinstellungen"));
    addItems(this, picture,
        {{"Tabhinzufgen1", QT_TR_NOOP("Tab hinzufügen"), nullptr, None},
            {"Tablschen1", QT_TR_NOOP("Tab löschen"), nullptr, None},
            {"BildlinksrotierenMI", QT_TR_NOOP("Bild links rotieren"), nullptr, None},
            {"BildrechtsrotierenMI", QT_TR_NOOP("Bild rechts rotieren"), nullptr, None},
            {"BildhorizontalspiegelnMI", QT_TR_NOOP("Bild horizontal spiegeln"), nullptr, None},
            {"BildvertikalspiegelnMI", QT_TR_NOOP("Bild vertikal spiegeln"), nullptr, None},
            {"BildrandhinzufuegenMI", QT_TR_NOOP("Bildrand hinzufügen"), nullptr, None}},
        &TGUIControlForm::addItem);
    QMenu *contrast = submenu(picture, "KontrastMI", QT_TR_NOOP("Kontrast"));
    addItems(this, contrast,
        {{"KontrastPlusMI", QT_TR_NOOP("erhöhen"), nullptr, None},
            {"KontrastMinusMI", QT_TR_NOOP("verringern"), nullptr, None}},
        &TGUIControlForm::addItem);
    QMenu *brightness = submenu(picture, "HelligkeitMI", QT_TR_NOOP("Helligkeit"));
    addItems(this, brightness,
        {{"HelligkeitPlusMI", QT_TR_NOOP("erhöhen"), nullptr, None},
            {"HelligkeitMinusMI", QT_TR_NOOP("verringern"), nullptr, None}},
        &TGUIControlForm::addItem);
    addItems(this, picture,
        {{"BildvxEinstellungenZuruecksetzenMI", QT_TR_NOOP("Zurücksetzen"), nullptr, None},
            {"BildvxEinstellungenWeiterMI", QT_TR_NOOP("Weiter"), nullptr, None}},
        &TGUIControlForm::addItem);
    QMenu *lens = submenu(m, "LensCorrectionMM", QT_TR_NOOP("Objektivkorrektur"));
    lens->menuAction()->setCheckable(true);
    addItems(this, lens,
        {{"Konstruktionsliniezeichnen1", QT_TR_NOOP("Konstruktionslinie zeichnen"), nullptr, None},
            {"Konstruktionslinielschen1", QT_TR_NOOP("Konstruktionslinie löschen"), nullptr, None},
            {"rechteckigesBild1", QT_TR_NOOP("Rechteckiges Bild"), nullptr, None},
            {"Objektivkorrekturvergrern1", QT_TR_NOOP("Objektivkorrektur vergrößern"), nullptr, None},
            {"Objektivkorrekturverkleinern1", QT_TR_NOOP("Objektivkorrektur verkleinern"), nullptr, None},
            {"Zurcksetzen1", QT_TR_NOOP("Zurücksetzen"), nullptr, None},
            {"Weiter1", QT_TR_NOOP("Weiter"), nullptr, None}},
        &TGUIControlForm::addItem);
    QMenu *grid = submenu(m, "MessebeneByGridMM", QT_TR_NOOP("Messebene"));
    grid->menuAction()->setCheckable(true);
    addItems(this, grid,
        {{"Punktobenlinks1", QT_TR_NOOP("Punkt oben links"), nullptr, None},
            {"Punktobenrechts1", QT_TR_NOOP("Punkt oben rechts"), nullptr, None},
            {"Punktuntenlinks1", QT_TR_NOOP("Punkt unten links"), nullptr, None},
            {"Punktuntenrechts1", QT_TR_NOOP("Punkt unten rechts"), nullptr, None},
            {"Kalibrieren11", QT_TR_NOOP("Kalibrieren 1"), nullptr, None},
            {"Kalibrieren21", QT_TR_NOOP("Kalibrieren 2"), nullptr, None},
            {"Kalibrierungsetzen1", QT_TR_NOOP("Kalibrierung setzen"), nullptr, None},
            {"Kalibrierungzurcksetzen1", QT_TR_NOOP("Kalibrierung zurücksetzen"), nullptr, None},
            {"weiter2", QT_TR_NOOP("weiter"), nullptr, None}},
        &TGUIControlForm::addItem);
    addItems(this, m,
        {{"CalibrationBy2ValuesMM", QT_TR_NOOP("Kalibrierung mit 2 Werten"), nullptr, Hidden},
            {"CalibrationBy1ValueMM", QT_TR_NOOP("Kalibrierung mit 1 Wert"), nullptr, Hidden},
            {"CalibrationByScaleMM", QT_TR_NOOP("Plankalibrierung"), nullptr, Hidden},
            {"CalibrationNextMM", QT_TR_NOOP("Kalibrierung wechseln"), nullptr, Hidden},
            {"CalibrationListDialogMM", QT_TR_NOOP("Kalibrierungsverwaltung"), nullptr, Hidden}},
        &TGUIControlForm::addItem);
    // "acts as": the item clicks the tool form's button of that name.
    static const std::pair<const char *, const char *> actsAs[] = {{"Tabhinzufgen1", "TabPlusSB"},
        {"Tablschen1", "TabMinusSB"}, {"BildlinksrotierenMI", "RotateLeftSB"},
        {"BildrechtsrotierenMI", "RotateRightSB"}, {"BildhorizontalspiegelnMI", "MirrorHorizontalSB"},
        {"BildvertikalspiegelnMI", "MirrorVerticalSB"}, {"BildrandhinzufuegenMI", "BildrandhinzufuegenSB"},
        {"KontrastPlusMI", "KontrastPlusSB"}, {"KontrastMinusMI", "KontrastMinusSB"},
        {"HelligkeitPlusMI", "HelligkeitPlusSB"}, {"HelligkeitMinusMI", "HelligkeitMinusSB"},
        {"BildvxEinstellungenZuruecksetzenMI", "CancelSB"}, {"BildvxEinstellungenWeiterMI", "ApplyPNB"},
        {"Objektivkorrekturvergrern1", "mehrKorrSB"}, {"Objektivkorrekturverkleinern1", "wenigerKorrSB"},
        {"Zurcksetzen1", "zuruecksetzenPNB"}, {"Weiter1", "ObjektivkorrweiterPNB"},
        {"Kalibrieren11", "CalibrationBy1ValueSB"}, {"Kalibrieren21", "CalibrationBy2ValuesSB"},
        {"Kalibrierungsetzen1", "KalibrierungSetzenPNB"},
        {"Kalibrierungzurcksetzen1", "KalibrierungZuruecksetzenPNB"}, {"weiter2", "KalibrierenweiterPNB"}};
    for (const auto &[item, button] : actsAs) {
        const QString name = QString::fromLatin1(button);
        connect(menuItem(QString::fromLatin1(item)), &QAction::triggered, this, [this, name] {
            QAbstractButton *target = toolFormButton(name);
            if (auto *speed = qobject_cast<MSpeedButton *>(target))
                speed->Click();
            else if (target)
                target->click();
            // The work steps' "Weiter" and "Zurücksetzen" are no plain buttons.
            else if (auto *next = toolFormNextButton(name))
                next->Click();
        });
    }
    connectCalibrationWayItems();
    connectCalibrationCommands();
}

void TGUIControlForm::buildCreateMenu()
{
    QMenu *m = topMenu(MainMenu, "OperationM", QT_TR_NOOP("Erzeugen"));
    addItems(this, m, {{"OrthoModusMM", QT_TR_NOOP("Orthogonalmodus"), nullptr, Checked}},
        &TGUIControlForm::addItem);
    QMenu *general = submenu(m, "AllgemeinMM", QT_TR_NOOP("Flächenelemente"));
    QMenu *area = submenu(general, "FlaecheMI", QT_TR_NOOP("Fläche"));
    QMenu *opening = submenu(general, "OeffnungMI", QT_TR_NOOP("Öffnung"));
    static const std::tuple<const char *, const char *, const char *, int> shapes[]
        = {{QT_TR_NOOP("Rechteck 2 Punkte"), "RechteckBy2PointsFLMI", "RechteckBy2PointsOEMI", None},
            {QT_TR_NOOP("Rechteck 3 Punkte"), "RechteckBy3PointsFLMI", "RechteckBy3PointsOEMI", Hidden},
            {QT_TR_NOOP("vxBogenrechteck"), "vxBogenrechteckFLMI", "vxBogenrechteckOEMI", None},
            {QT_TR_NOOP("Bogen"), "BogenFLMI", "BogenOEMI", None},
            {QT_TR_NOOP("Polygon"), "PolygonFLMI", "PolygonOEMI", None},
            {QT_TR_NOOP("Paralleles Polygon"), "paralleleKonturFLMI", "paralleleKonturOEMI", None},
            {QT_TR_NOOP("Kreis"), "KreisFLMI", "KreisOEMI", None},
            {QT_TR_NOOP("Spline"), "SplineFLMI", "SplineOEMI", Hidden}};
    for (const auto &[caption, fl, oe, flags] : shapes) {
        addItems(this, area, {{fl, caption, nullptr, flags}}, &TGUIControlForm::addItem);
        addItems(this, opening, {{oe, caption, nullptr, flags}}, &TGUIControlForm::addItem);
    }
    addItems(this, general, {{"HFFensterfaschenMI", QT_TR_NOOP("Fensterfaschen"), nullptr, None}},
        &TGUIControlForm::addItem);
    QMenu *construction = submenu(general, "KonstruktionselementeMI", QT_TR_NOOP("Konstruktionselemente"));
    addItems(this, construction,
        {{"LinieMI", QT_TR_NOOP("Linie"), nullptr, None},
            {"MaszlinieMI", QT_TR_NOOP("Maßlinie"), nullptr, None},
            {"TextMI", QT_TR_NOOP("Text"), nullptr, None}, {"PunktMI", QT_TR_NOOP("Punkt"), nullptr, None},
            {"KonstruktionslinieMI", QT_TR_NOOP("Konstruktionslinie"), nullptr, None},
            {"KonstruktionslinienDiagonalMI", QT_TR_NOOP("Konstruktionslinien (diagonal)"), nullptr, None},
            {"KonstruktionsliniengeradeMI", QT_TR_NOOP("Konstruktionslinien (karthesisch)"), nullptr, None},
            {"MesspunktMI", QT_TR_NOOP("Messpunkt"), nullptr, None},
            {"MarkierungsElementMI", QT_TR_NOOP("Markierungselement"), nullptr, Hidden}},
        &TGUIControlForm::addItem);
    QMenu *hull = submenu(m, "HuellflaecheMM", QT_TR_NOOP("Hüllflächen"));
    addItems(this, hull,
        {{"HFWandRechteck2PMI", QT_TR_NOOP("Rechteckige Wand (2P)"), nullptr, None},
            {"HFWandRechteck3PMI", QT_TR_NOOP("Rechteckige Wand (3P)"), nullptr, Hidden},
            {"HFWandvxBogenrechteckMI", QT_TR_NOOP("Rundbogenwand"), nullptr, None},
            {"HFWandPolygonMI", QT_TR_NOOP("Wand mit beliebiger Geometrie"), nullptr, None},
            {nullptr, nullptr, nullptr, Separator},
            {"HFFensterRechteckMI", QT_TR_NOOP("Rechteckiges Fenster"), nullptr, None},
            {"HFFenstervxBogenrechteckMI", QT_TR_NOOP("Rundbogenfenster"), nullptr, None},
            {"HFFensterPolygonMI", QT_TR_NOOP("Fenster mit beliebiger Geometrie"), nullptr, None},
            {"HFFensterKreisMI", QT_TR_NOOP("Kreisförmiges Fenster"), nullptr, None},
            {"HFFensterHalbKreisMI", QT_TR_NOOP("Halbkreisförmiges Fenster"), nullptr, None},
            {nullptr, nullptr, nullptr, Separator},
            {"HFTuerRechteckMI", QT_TR_NOOP("Rechteckige Tür"), nullptr, None},
            {"HFTuervxBogenrechteckMI", QT_TR_NOOP("Rundbogentür"), nullptr, None},
            {"HFTuerPolygonMI", QT_TR_NOOP("Tür mit beliebiger Geometrie"), nullptr, None},
            {nullptr, nullptr, nullptr, Separator},
            {"HFDachPolygonMI", QT_TR_NOOP("Dach (Polygon)"), nullptr, None},
            {"HFDachRechteckMI", QT_TR_NOOP("Dach (Rechteck)"), nullptr, None},
            {nullptr, nullptr, nullptr, Separator},
            {"HFRolladenkastenMI", QT_TR_NOOP("Rollladenkasten"), nullptr, None},
            {"HFEnergieberaterExportMI", QT_TR_NOOP("ExportvxEinstellungen"), nullptr, Hidden}},
        &TGUIControlForm::addItem);
    submenu(m, "GrundrissMM", QT_TR_NOOP("3D-Bauteile"), true);
    QMenu *solar = submenu(m, "SolarMM", QT_TR_NOOP("Solarmodule"));
    addItems(this, solar,
        {{"SoDachPolygonMI", QT_TR_NOOP("Dach (Polygon)"), nullptr, None},
            {"SoDachRechteckMI", QT_TR_NOOP("Dach (Rechteck)"), nullptr, None},
            {nullptr, nullptr, nullptr, Separator},
            {"ModuleGroupMI", QT_TR_NOOP("Modulgruppe"), nullptr, None},
            {"ModuleSingleMI", QT_TR_NOOP("Einzelmodul"), nullptr, None},
            {"ModuleFreeMI", QT_TR_NOOP("Modul (angepasst)"), nullptr, Hidden},
            {"ModuleOcclusionMI", QT_TR_NOOP("Modulverdeckung"), nullptr, None},
            {nullptr, nullptr, nullptr, Separator},
            {"ModuleSingleRemoveMM", QT_TR_NOOP("Modul löschen"), nullptr, None}},
        &TGUIControlForm::addItem);
    addItems(this, m,
        {{"KonstruktionslinieParallelMM", QT_TR_NOOP("Konstruktionslinie (parallel)"), nullptr, Hidden}},
        &TGUIControlForm::addItem);
    toggleWith(menuItem(QStringLiteral("ModuleSingleRemoveMM")), QStringLiteral("ModuleSingleRemoveSB"),
        &twFrontEndClass::SolarModuleRemoveSingleClick);
    connect(menuItem(QStringLiteral("OrthoModusMM")), &QAction::triggered, this, [](bool checked) {
        if (twFrontEndClass *front = getFrontEnd())
            front->SetOrthogonalMode(checked);
    });
    // Every item whose name ends in "MI" and has no submenu drives its
    // command button.
    for (QMenu *menu : {area, opening, general, construction, hull, solar}) {
        for (QAction *item : menu->actions()) {
            if (item->menu() || item->isSeparator() || !item->objectName().endsWith(QLatin1String("MI")))
                continue;
            item->setCheckable(true);
            connect(item, &QAction::triggered, this, [this, item] { commandItemClicked(item); });
        }
    }
}

void TGUIControlForm::buildViewMenu()
{
    QMenu *m = topMenu(MainMenu, "AnsichtMainMM", QT_TR_NOOP("Ansicht"));
    addItems(this, m,
        {{"BildSaettigung100MM", QT_TR_NOOP("Bildsättigung 100%"), nullptr, Checked},
            {"BildSaettigung66MM", QT_TR_NOOP("Bildsättigung  66%"), nullptr, None},
            {"BildSaettigung33MM", QT_TR_NOOP("Bildsättigung  33%"), nullptr, None}},
        &TGUIControlForm::addItem);
    QMenu *zoom = submenu(m, "ZoomMM", QT_TR_NOOP("Zoom"));
    addItems(this, zoom,
        {{"ZoomArbeitsbereichMM", QT_TR_NOOP("Zoom Arbeitsbereich"), "F5", None},
            {"ZoomArbeitsbereichFensterMM", QT_TR_NOOP("Zoom Arbeitsbereich / Fenster"), nullptr, None},
            {"ZoomFensterMM", QT_TR_NOOP("Zoom Fenster"), "F6", None},
            {"Zoom100", QT_TR_NOOP("Vergrößern auf 100%"), nullptr, None},
            {"ZoomPlusMM", QT_TR_NOOP("Zoom +"), nullptr, None},
            {"ZoomMinusMM", QT_TR_NOOP("Zoom -"), nullptr, None}},
        &TGUIControlForm::addItem);
    QMenu *fang = submenu(m, "Fang", QT_TR_NOOP("Fang"));
    addItems(this, fang,
        {{"FangKleinMM", QT_TR_NOOP("Fang 2 Pixel"), nullptr, Checked},
            {"FangXMM", QT_TR_NOOP("Eingestellter Wert"), nullptr, None},
            {"FangAusMM", QT_TR_NOOP("Fang aus"), nullptr, None}},
        &TGUIControlForm::addItem);
    addItems(this, m,
        {{"FillingModeLineMM", QT_TR_NOOP("Linienmodus"), nullptr, None},
            {"FillingModeColorMM", QT_TR_NOOP("Flächenmodus"), nullptr, Checked},
            {"FillingModeTextureAAMM", QT_TR_NOOP("Präsentationsmodus"), nullptr, None},
            {"Umrandungzeichnen1", QT_TR_NOOP("Umrandung zeichnen"), nullptr, None},
            {"FlaechenModeMM", QT_TR_NOOP("Flächenmodus"), nullptr, Hidden | Checked},
            {"LochModeMM", QT_TR_NOOP("Öffnungsmodus"), nullptr, Hidden},
            {"LayerControllerMM", QT_TR_NOOP("Anzeigesteuerung"), nullptr, Hidden},
            {"N3DAnsicht11", QT_TR_NOOP("3D Ansicht Modus 1"), nullptr, Hidden},
            {"N3DAnsicht21", QT_TR_NOOP("3D Ansicht Modus 2"), nullptr, Hidden},
            {"N3DAnsicht31", QT_TR_NOOP("3D Ansicht Modus 3"), nullptr, Hidden},
            {"BanneranzeigenMI", QT_TR_NOOP("Banner anzeigen"), nullptr, Checked},
            {"AssistentanzeigenMI", QT_TR_NOOP("Assistent anzeigen"), nullptr, Checked},
            {"SchaltflchenlinksMI", QT_TR_NOOP("Schaltflächen links"), nullptr, Checked},
            {"Plandarstellung1", QT_TR_NOOP("Plandarstellung"), nullptr, Hidden},
            {"Konstruktionslinie1", QT_TR_NOOP("Konstruktionslinie"), nullptr, Hidden},
            {"DoublebufferedMI", QT_TR_NOOP("Doublebuffered"), nullptr, Hidden | Checked},
            {"Anzeigeaktualisieren1", QT_TR_NOOP("Anzeige aktualisieren"), nullptr, Hidden}},
        &TGUIControlForm::addItem);
    // Radio groups 1 and 2 of the menu follow their buttons.
    const auto radio = [this](std::initializer_list<std::pair<const char *, const char *>> pairs) {
        auto *group = new QActionGroup(this);
        for (const auto &[item, button] : pairs) {
            QAction *a = menuItem(QString::fromLatin1(item));
            a->setCheckable(true);
            group->addAction(a);
            const QString name = QString::fromLatin1(button);
            connect(a, &QAction::triggered, this, [this, name] {
                if (MSpeedButton *b = speedButton(name)) {
                    b->setDown(true);
                    b->Click();
                }
            });
        }
    };
    radio({{"BildSaettigung100MM", "BildSaettigung100SB"}, {"BildSaettigung66MM", "BildSaettigung66SB"},
        {"BildSaettigung33MM", "BildSaettigung33SB"}});
    radio({{"FillingModeLineMM", "RenderModeLineSB"}, {"FillingModeColorMM", "RenderModeTextureSB"},
        {"FillingModeTextureAAMM", "RenderModePresentationSB"}});
    connect(menuItem(QStringLiteral("Umrandungzeichnen1")), &QAction::triggered, this, [this] {
        MSpeedButton *b = speedButton(QStringLiteral("transparenteFlaechenmitRahmenSB"));
        b->setDown(!b->Down());
        if (twFrontEndClass *front = getFrontEnd())
            front->transparenteFlaechenmitRahmenSwitched();
    });
    // The render-mode buttons switch the view's mode; the border button
    // tells the front end.
    for (const auto &[button, mode] : {std::pair {"RenderModeLineSB", 0},
             std::pair {"RenderModeTextureSB", 2}, std::pair {"RenderModePresentationSB", 4}}) {
        const int requested = mode;
        connect(speedButton(QString::fromLatin1(button)), &QToolButton::clicked, this, [requested] {
            if (RenderControlClass *render
                = isProjectManagementCreated() ? getProjectManagement()->RenderControl() : nullptr)
                render->RenderMode_View(requested);
        });
    }
    connect(speedButton(QStringLiteral("transparenteFlaechenmitRahmenSB")), &QToolButton::clicked, this, [] {
        if (twFrontEndClass *front = getFrontEnd())
            front->transparenteFlaechenmitRahmenSwitched();
    });
    for (const auto &[item, button] : {std::pair {"BanneranzeigenMI", "hideshowBannerSB"},
             std::pair {"AssistentanzeigenMI", "hideshowAssistentSB"},
             std::pair {"SchaltflchenlinksMI", "CommandPanelLeftRightSB"}}) {
        const QString name = QString::fromLatin1(button);
        connect(menuItem(QString::fromLatin1(item)), &QAction::triggered, this,
            [this, name] { clickSpeedButton(name); });
    }
}

void TGUIControlForm::buildExtrasMenu()
{
    QMenu *m = topMenu(MainMenu, "Extras1", QT_TR_NOOP("Extras"));
    addItems(this, m, {{"PropertiesMM", QT_TR_NOOP("Elementeigenschaften"), nullptr, None}},
        &TGUIControlForm::addItem);
    QMenu *element = submenu(m, "ElementMM", QT_TR_NOOP("Element"), true);
    addItems(this, element,
        {{"ElementToFrontMM", QT_TR_NOOP("Nach vorne setzen"), nullptr, Hidden},
            {"ElementToBackMM", QT_TR_NOOP("Nach hinten setzen"), nullptr, Hidden}},
        &TGUIControlForm::addItem);
    addItems(this, m,
        {{"ElementverwaltungMM", QT_TR_NOOP("Projekteigenschaften"), nullptr, Hidden},
            {"KartierungsverwaltungMM", QT_TR_NOOP("Kartierungsverwaltung"), nullptr, Hidden},
            {"TexturverwaltungMM", QT_TR_NOOP("Texturverwaltung"), nullptr, Hidden},
            {"vxEinstellungen1", QT_TR_NOOP("vxEinstellungen"), nullptr, None},
            {"Stitcherstarten1", QT_TR_NOOP("Bildmontage starten"), nullptr, Hidden},
            {"Flchensucher1", QT_TR_NOOP("Flächensucher"), nullptr, Hidden},
            {"Ex1", QT_TR_NOOP("Excel online"), nullptr, Hidden},
            {"ExcelExport1", QT_TR_NOOP("Excel Export"), nullptr, Hidden}},
        &TGUIControlForm::addItem);
}

void TGUIControlForm::buildHelpMenus()
{
    QMenu *evaluation = topMenu(MainMenu, "Auswertung1", QT_TR_NOOP("Auswertung"));
    addItems(this, evaluation,
        {{"HFEnergieberaterExportMM", QT_TR_NOOP("Projektstruktur"), nullptr, None},
            {"ExcelExportMM", QT_TR_NOOP("Auswertung Excel"), nullptr, None},
            {"ModuleAuswertungMM", QT_TR_NOOP("Auswertung Solar"), nullptr, None}},
        &TGUIControlForm::addItem);
    // The evaluation menu stands between "Erzeugen" and "Ansicht".
    MainMenu->removeAction(evaluation->menuAction());
    MainMenu->insertAction(
        findChild<QMenu *>(QStringLiteral("AnsichtMainMM"))->menuAction(), evaluation->menuAction());
    QMenu *help = topMenu(MainMenu, "HilfeMM", "?");
    addItems(this, help,
        {{"ManualMM", QT_TR_NOOP("Handbuch"), "F1", None},
            {"HomePageMM", QT_TR_NOOP("%s1 Homepage"), nullptr, None},
            {"InfoMM", QT_TR_NOOP("Info"), nullptr, None}},
        &TGUIControlForm::addItem);
    QMenu *test = topMenu(MainMenu, "test1", "test", true);
    addItems(this, test,
        {{"updatePicturesPC", "updatePicturesPC", nullptr, None},
            {"Kalibrierungkopieren1", QT_TR_NOOP("Kalibrierung kopieren"), nullptr, None},
            {"neueKalibrierungsetzen1", QT_TR_NOOP("neue Kalibrierung setzen"), nullptr, None},
            {"Kalibrierunglschen1", QT_TR_NOOP("Kalibrierung löschen"), nullptr, None},
            {"checkStretchPicture1", QT_TR_NOOP("check Stretch Picture"), nullptr, None}},
        &TGUIControlForm::addItem);
    connect(speedButton(QStringLiteral("HelpSB")), &QToolButton::clicked,
        menuItem(QStringLiteral("ManualMM")), &QAction::trigger);
}

void TGUIControlForm::toggleWith(QAction *item, const QString &buttonName, ToggleHandler handler)
{
    item->setCheckable(true);
    connect(item, &QAction::triggered, this, [this, item, buttonName, handler](bool checked) {
        auto *button = qobject_cast<MSpeedButton *>(toolFormButton(buttonName));
        if (button)
            button->setDown(checked);
        if (twFrontEndClass *front = getFrontEnd())
            (front->*handler)(button ? button->Down() : checked, button, item);
    });
}

MSpeedButton *TGUIControlForm::getAssignedSpeedButton(const QString &itemName) const
{
    if (!itemName.endsWith(QLatin1String("MI"), Qt::CaseInsensitive))
        return nullptr;
    const QString wanted = itemName.left(itemName.size() - 2) + QStringLiteral("SB");
    for (const QWidget *root : {static_cast<const QWidget *>(m_toolForm.data()),
             static_cast<const QWidget *>(this), static_cast<const QWidget *>(MainPanel)}) {
        if (!root)
            continue;
        for (MSpeedButton *button : root->findChildren<MSpeedButton *>())
            if (button->objectName().compare(wanted, Qt::CaseInsensitive) == 0)
                return button;
    }
    return nullptr;
}

void TGUIControlForm::commandItemClicked(QAction *item)
{
    MSpeedButton *button = getAssignedSpeedButton(item->objectName());
    if (!button) {
        item->setChecked(false);
        return;
    }
    // QAction flipped its check mark already: the state before the choice
    // is the opposite.
    const bool wasChecked = !item->isChecked();
    if (wasChecked) {
        getActionClass()->ESC(1);
        item->setChecked(false);
        return;
    }
    item->setChecked(!button->Down());
    button->setDown(true);
    button->Click();
}
