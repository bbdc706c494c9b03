#include "engine/control/forms/GUIControlFormOutSourced.h"

#include "engine/control/forms/EnhTrackBar.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/control/forms/ToolBarIcons.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace {
enum Kind { Speed, Next, Track, Radio, Check, Image, Label, Edit, Combo };

// The pages show in the main form's navigator column, 190 pixels wide:
// what a page holds fits into that less its margins.
constexpr int kPageMargin = 6;
constexpr int kPageRoom = 190 - 2 * kPageMargin;
constexpr int kColumns = 4;
// A previous/next button's arrow takes the right end; the caption is
// centred over the whole face.
constexpr int kArrowRoom = 2 * 22;
enum Flag { None = 0, Hidden = 1, Disabled = 2, Checked = 4 };

struct Control
{
    int page; // -1: the panels outside the steps
    const char *name;
    Kind kind;
    const char *text; // hint of a speed button, caption otherwise
    int group;
    int flags;
    const char *face; // a speed button's face text
};

// Pages 0 to 5 and the panels outside the steps (-1).
const Control kControls[] = {
    {0, "BildOeffnenSB", Speed, QT_TR_NOOP("Bild öffnen"), 0, None, "Bild"},
    {0, "TabPlusSB", Speed, QT_TR_NOOP("weiteres Bild zum Projekt hinzufügen"), 0, None, "+"},
    {0, "TabMinusSB", Speed, QT_TR_NOOP("aktuelle Bild aus dem Projekt entfernen"), 0, None, "−"},
    {0, "KontrastPlusSB", Speed, QT_TR_NOOP("Kontrast erhöhen"), 0, None, "K+"},
    {0, "KontrastMinusSB", Speed, QT_TR_NOOP("Kontrast verringern"), 0, None, "K−"},
    {0, "HelligkeitPlusSB", Speed, QT_TR_NOOP("Helligkeit erhöhen"), 0, None, "H+"},
    {0, "HelligkeitMinusSB", Speed, QT_TR_NOOP("Helligkeit verringern"), 0, None, "H−"},
    {0, "xxKontrastTB", Track, QT_TR_NOOP("Kontrast"), 0, None, nullptr},
    {0, "xxHelligkeitTB", Track, QT_TR_NOOP("Helligkeit"), 0, None, nullptr},
    {0, "RotateLeftSB", Speed, QT_TR_NOOP("90° Linksdrehung"), 0, None, "↺"},
    {0, "RotateRightSB", Speed, QT_TR_NOOP("90° Rechtsdrehung"), 0, None, "↻"},
    {0, "MirrorVerticalSB", Speed, QT_TR_NOOP("vertikale Spiegelung"), 0, None, "↕"},
    {0, "MirrorHorizontalSB", Speed, QT_TR_NOOP("horizontale Spiegelung"), 0, None, "↔"},
    {0, "BildrandhinzufuegenSB", Speed, QT_TR_NOOP("Bildrand hinzufügen"), 0, None, "Rand"},
    {0, "CancelSB", Next, QT_TR_NOOP("Zurücksetzen"), 0, None, nullptr},
    {0, "ApplyPNB", Next, QT_TR_NOOP("Weiter"), 0, None, nullptr},
    {0, "ApplySB", Speed, QT_TR_NOOP("Übernehmen"), 0, Hidden | Disabled, "Übernehmen"},

    {1, "ObjektivkorrekturKonstruktionslinieSB", Speed, QT_TR_NOOP("Konstruktionslinie"), 1, Disabled,
        "Linie"},
    {1, "ObjektivkorrekturRemoveSB", Speed, QT_TR_NOOP("Element löschen [Entf]"), 0, Disabled, "Löschen"},
    {1, "rechteckigesBildLabel", Label, QT_TR_NOOP("rechteckiges Bild"), 0, None, nullptr},
    {1, "LensCorrectionRectangleYesRB", Radio, QT_TR_NOOP("Ja"), 0, None, nullptr},
    {1, "LensCorrectionRectangleNoRB", Radio, QT_TR_NOOP("Nein"), 0, Checked, nullptr},
    // Buttons without a command in this system are not shown.
    {1, "mehrKorrSB", Speed, nullptr, 0, Hidden, "+"},
    {1, "wenigerKorrSB", Speed, nullptr, 0, Hidden, "−"},
    {1, "KruemmungTB", Track, QT_TR_NOOP("Krümmung"), 0, Disabled, nullptr},
    {1, "zuruecksetzenPNB", Next, QT_TR_NOOP("Zurücksetzen"), 0, None, nullptr},
    {1, "ObjektivkorrweiterPNB", Next, QT_TR_NOOP("Weiter"), 0, None, nullptr},
    {1, "ObjektivKorrekturStartPNB", Next, QT_TR_NOOP("Objektivkorrektur Start"), 0, Hidden, nullptr},
    {1, "CancelPNB", Next, QT_TR_NOOP("Abbruch"), 0, Hidden, nullptr},
    {1, "AcceptPNB", Next, QT_TR_NOOP("Übernehmen"), 0, Hidden, nullptr},
    {1, "ZoomFensterSB", Speed, QT_TR_NOOP("Zoom Fenster [F6]"), 0, Hidden, "Z"},
    {1, "ZoomArbeitsbereichSB", Speed, QT_TR_NOOP("Zoom Arbeitsbereich [F5]"), 0, Hidden, "G"},

    {2, "HG", Image, QT_TR_NOOP("Messebene"), 0, None, nullptr},
    {2, "OLCB", Radio, QT_TR_NOOP("oberen linken Punkt einstellen"), 0, Hidden, nullptr},
    {2, "ORCB", Radio, QT_TR_NOOP("oberen rechten Punkt einstellen"), 0, Hidden, nullptr},
    {2, "ULCB", Radio, QT_TR_NOOP("unteren linken Punkt einstellen"), 0, Hidden, nullptr},
    {2, "URCB", Radio, QT_TR_NOOP("unteren rechten Punkt einstellen"), 0, Hidden, nullptr},
    {2, "CalibrationBy1ValueSB", Speed, QT_TR_NOOP("Kalibrierung mit einem Wert"), 1, Disabled, "1 Wert"},
    {2, "CalibrationBy2ValuesSB", Speed, QT_TR_NOOP("Kalibrierung mit 2 Werten"), 1, Disabled, "2 Werte"},
    {2, "MessebeneByGridSB", Speed, QT_TR_NOOP("Messebene einstellen"), 1, Hidden | Disabled, "Gitter"},
    {2, "CalibrationByScaleSB", Speed, QT_TR_NOOP("Plankalibrierung"), 1, Hidden | Disabled, "Plan"},
    {2, "KalibrierungSetzenPNB", Next, QT_TR_NOOP("Neue Kalibrierung setzen"), 0, None, nullptr},
    {2, "KalibrierungZuruecksetzenPNB", Next, QT_TR_NOOP("Zurücksetzen"), 0, None, nullptr},
    {2, "KalibrierenweiterPNB", Next, QT_TR_NOOP("Weiter"), 0, None, nullptr},

    {3, "HFWandRechteck2PSB", Speed, QT_TR_NOOP("Rechteckige Wand"), 1, None, "Wand"},
    {3, "HFWandRechteck3PSB", Speed, QT_TR_NOOP("Rechteckige Wand"), 1, Hidden, "Wand 3P"},
    {3, "HFWandvxBogenrechteckSB", Speed, QT_TR_NOOP("Rundbogenwand"), 1, None, "Bogen"},
    {3, "HFWandPolygonSB", Speed, QT_TR_NOOP("Wand mit beliebiger Geometrie"), 1, None, "Poly"},
    {3, "HFFensterRechteckSB", Speed, QT_TR_NOOP("Rechteckiges Fenster"), 1, None, "Fenster"},
    {3, "HFFenstervxBogenrechteckSB", Speed, QT_TR_NOOP("Rundbogenfenster"), 1, None, "Bogen"},
    {3, "HFFensterHalbkreisSB", Speed, QT_TR_NOOP("Halbkreisförmiges Fenster"), 1, None, "Halb"},
    {3, "HFFensterKreisSB", Speed, QT_TR_NOOP("Kreisförmiges Fenster"), 1, None, "Kreis"},
    {3, "HFFensterPolygonSB", Speed, QT_TR_NOOP("Fenster mit beliebiger Geometrie"), 1, None, "Poly"},
    // Its down state is its command; a button outside a group never stays
    // down, so it joins the construction buttons.
    {3, "HFRolladenkastenSB", Speed, QT_TR_NOOP("Rollladenkasten"), 1, None, "Kasten"},
    {3, "HFTuerRechteckSB", Speed, QT_TR_NOOP("Rechteckige Tür"), 1, None, "Tür"},
    {3, "HFTuervxBogenrechteckSB", Speed, QT_TR_NOOP("Rundbogentür"), 1, None, "Bogen"},
    {3, "HFTuerPolygonSB", Speed, QT_TR_NOOP("Tür mit beliebiger Geometrie"), 1, None, "Poly"},
    {3, "HFDachPolygonSB", Speed, QT_TR_NOOP("Dachfläche"), 1, None, "Dach"},
    {3, "HFDachRechteckSB", Speed, QT_TR_NOOP("Dachfläche"), 1, None, "Dach ▭"},
    {3, "LinieSB", Speed, QT_TR_NOOP("Linie"), 1, None, "Linie"},
    {3, "MaszlinieSB", Speed, QT_TR_NOOP("Maßlinie"), 1, None, "Maß"},
    {3, "TextSB", Speed, QT_TR_NOOP("Text"), 1, None, "Text"},
    {3, "PunktSB", Speed, QT_TR_NOOP("Punkt"), 1, Hidden, "Punkt"},
    {3, "SoDachRechteckSB", Speed, QT_TR_NOOP("Dachfläche"), 1, None, "Dach"},
    {3, "HFFensterFaschenSB", Speed, QT_TR_NOOP("Fensterfaschen"), 1, None, "Faschen"},
    {3, "MarkierungsElementSB", Speed, QT_TR_NOOP("Punkt"), 1, Hidden, "ME"},
    {3, "KonstruktionslinieSB", Speed, QT_TR_NOOP("Konstruktionslinie"), 1, None, "K-Linie"},
    {3, "KonstruktionsliniengeradeSB", Speed, QT_TR_NOOP("Konstruktionslinien (kartesisch)"), 1, None, "K ┼"},
    {3, "KonstruktionslinienDiagonalSB", Speed, QT_TR_NOOP("Konstruktionslinien (diagonal)"), 1, None, "K ╳"},
    {3, "MesspunktSB", Speed, QT_TR_NOOP("Messpunkt"), 1, None, "Mess"},
    {3, "SoDachPolygonSB", Speed, QT_TR_NOOP("Dachfläche"), 1, None, "Dach"},
    {3, "iekLINE", Check, "iekLINE", 0, Hidden | Checked, nullptr},
    {3, "iekBOX", Check, "iekBOX", 0, Hidden | Checked, nullptr},
    {3, "iekELLIPSE", Check, "iekELLIPSE", 0, Hidden | Checked, nullptr},
    {3, "iekARC", Check, "iekARC", 0, Hidden | Checked, nullptr},
    {3, "iekBITMAP", Check, "iekBITMAP", 0, Hidden | Checked, nullptr},
    {3, "iekTEXT", Check, "iekTEXT", 0, Hidden | Checked, nullptr},
    {3, "iekRULER", Check, "iekRULER", 0, Hidden | Checked, nullptr},
    {3, "iekCIRCLE", Check, "iekCIRCLE", 0, Hidden | Checked, nullptr},
    {3, "iekFILLINGS", Check, "iekFILLINGS", 0, Hidden | Checked, nullptr},
    {3, "iekEXTENDED", Check, "iekEXTENDED", 0, Hidden | Checked, nullptr},
    {3, "iekLINELABEL", Check, "iekLINELABEL", 0, Hidden | Checked, nullptr},
    {3, "iekMEMO", Check, "iekMEMO", 0, Hidden | Checked, nullptr},
    {3, "iekANGLE", Check, "iekANGLE", 0, Hidden | Checked, nullptr},
    {3, "iekPOLYLINE", Check, "iekPOLYLINE", 0, Hidden | Checked, nullptr},

    {4, "ModuleSingleSB", Speed, QT_TR_NOOP("Einzelmodul"), 1, None, "Modul"},
    {4, "ModuleGroupSB", Speed, QT_TR_NOOP("Modulgruppe"), 1, None, "Gruppe"},
    {4, "ModuleFreeSB", Speed, QT_TR_NOOP("Modul freie Geometrie"), 1, None, "Frei"},
    {4, "ModuleOcclusionSB", Speed, QT_TR_NOOP("Modulaussparung, z.B. Verschattung"), 1, None, "Aussp."},
    {4, "ModuleSingleRemoveSB", Speed, QT_TR_NOOP("Einzelmodul aus Modulgruppe löschen"), 1, None, "Lösch."},
    {4, "ModuleAuswertungSB", Speed, QT_TR_NOOP("Modulauswertung"), 0, Hidden, "Ausw."},
    {4, "ModuleFavoriteLibrarySB", Speed, QT_TR_NOOP("Modulbibliothek"), 0, Hidden, "Bibl."},
    {4, "ModuleFavoriteListCB", Combo, QT_TR_NOOP("Modulbibliothek öffnen"), 0, None, nullptr},
    {4, "FavoriteModuleManufacturerLabel", Label, "[...]", 0, None, nullptr},
    {4, "FavoriteModuleWidthHeightLabel", Label, "[...]", 0, None, nullptr},
    {4, "SolarModuleMeasureDXEdit", Edit, QT_TR_NOOP("horizontaler Modulabstand in einer Gruppe"), 0, None,
        nullptr},
    {4, "SolarModuleMeasureDYEdit", Edit, QT_TR_NOOP("Vertikaler Modulabstand in einer Gruppe"), 0, None,
        nullptr},
    {4, "SolarStehendCB", Radio, QT_TR_NOOP("stehend"), 0, Checked, nullptr},
    {4, "SolarLiegendCB", Radio, QT_TR_NOOP("liegend"), 0, None, nullptr},
    {4, "FarbverlaufCB", Check, QT_TR_NOOP("Farbverlauf"), 0, Hidden, nullptr},

    {5, "RechteckBy2PointsFlSB", Speed, QT_TR_NOOP("Rechteck 2 Punkte"), 1, None, "▭ 2P"},
    {5, "RechteckBy3PointsFlSB", Speed, QT_TR_NOOP("Rechteck 3 Punkte"), 1, Hidden, "▭ 3P"},
    {5, "vxBogenrechteckFlSB", Speed, QT_TR_NOOP("vxBogenrechteck"), 1, None, "Bogen▭"},
    {5, "BogenFlSB", Speed, QT_TR_NOOP("Bogen"), 1, None, "Bogen"},
    {5, "PolygonFlSB", Speed, QT_TR_NOOP("Polygon"), 1, None, "Poly"},
    {5, "paralleleKonturFlSB", Speed, QT_TR_NOOP("paralleles Polygon"), 1, None, "Par."},
    {5, "KreisFlSB", Speed, QT_TR_NOOP("Kreis"), 1, None, "Kreis"},
    {5, "SplineFlSB", Speed, QT_TR_NOOP("Spline"), 1, Hidden, "Spline"},
    {5, "RechteckBy2PointsOeSB", Speed, QT_TR_NOOP("Rechteck 2 Punkte"), 1, None, "▭ 2P"},
    {5, "RechteckBy3PointsOeSB", Speed, QT_TR_NOOP("Rechteck 3 Punkte"), 1, Hidden, "▭ 3P"},
    {5, "vxBogenrechteckOeSB", Speed, QT_TR_NOOP("vxBogenrechteck"), 1, None, "Bogen▭"},
    {5, "BogenOeSB", Speed, QT_TR_NOOP("Bogen"), 1, None, "Bogen"},
    {5, "PolygonOeSB", Speed, QT_TR_NOOP("Polygon"), 1, None, "Poly"},
    {5, "paralleleKonturOeSB", Speed, QT_TR_NOOP("paralleles Polygon"), 1, None, "Par."},
    {5, "KreisOeSB", Speed, QT_TR_NOOP("Kreis"), 1, None, "Kreis"},
    {5, "SplineOeSB", Speed, QT_TR_NOOP("Spline"), 1, Hidden, "Spline"},
    {5, "ohneAuswertungCB", Radio, QT_TR_NOOP("ohne Auswertung"), 0, Checked, nullptr},
    {5, "mitAuswertungCB", Radio, QT_TR_NOOP("mit Auswertung"), 0, None, nullptr},

    {-1, "RechteckauswahlSB", Speed, QT_TR_NOOP("Auswahl Rechteck"), 49, None, "▭"},
    {-1, "MoveCardToSB", Speed, QT_TR_NOOP("Kartierung übertragen"), 49, None, "K"},
    {-1, "PointAddSB", Speed, QT_TR_NOOP("Punkt hinzufügen"), 1, None, "P+"},
    {-1, "PointDelSB", Speed, QT_TR_NOOP("Punkt löschen"), 1, None, "P−"},
    {-1, "RemoveSB", Speed, QT_TR_NOOP("Element löschen [Entf]"), 0, None, "✕"},
    {-1, "MirrorSB", Speed, QT_TR_NOOP("Spiegeln"), 48, None, "S"},
    {-1, "MoveAndPasteSB", Speed, QT_TR_NOOP("Kopieren nach"), 48, None, "C"},
    {-1, "MoveSB", Speed, QT_TR_NOOP("Verschieben [Strg+M]"), 48, None, "V"},
    {-1, "RotateSB", Speed, QT_TR_NOOP("Drehen [Strg+R]"), 48, None, "D"},
    {-1, "GruppierungCB", Combo, QT_TR_NOOP("Auswertungsgruppe"), 0, None, nullptr},
    {-1, "LayerControllerSB", Speed, QT_TR_NOOP("Anzeigesteuerung"), 0, None, "A"},
    {-1, "AssistentstartenSB", Speed, QT_TR_NOOP("Assistent starten"), 0, None, "As"},
    {-1, "LensCorrectionSB", Speed, QT_TR_NOOP("Objektivkorrektur"), 0, None, "O"},
    {-1, "BildBearbeitenSB", Speed, QT_TR_NOOP("Bild bearbeiten"), 0, None, "B"},
    {-1, "CADExportSB", Speed, QT_TR_NOOP("CAD Export starten"), 0, None, "CAD"},
    {-1, "BildentzerrungSB", Speed, QT_TR_NOOP("Bildentzerrung starten"), 0, None, "E"},
    {-1, "OrthomodusSB", Speed, QT_TR_NOOP("Orthogonalmodus"), 0, None, "⟂"},
    {-1, "startStitcherSB", Speed, QT_TR_NOOP("Bildmontage starten"), 0, None, "M"},
    {-1, "CalibrationListDialogSB", Speed, QT_TR_NOOP("Kalibrierungsverwaltung"), 0, None, "KV"},
    {-1, "CalibrationNextSB", Speed, QT_TR_NOOP("Kalibrierung wechseln"), 0, None, "KW"},
};

const char *const kPageNames[] = {"BildladenNavP", "ObjektivKorrNavP", "KalibrierenNavP", "ZeichnenNavP",
    "SolarZeichnenNavP", "GestaltungNavP"};
const char *const kPageCaptions[]
    = {QT_TR_NOOP("Projekt"), QT_TR_NOOP("Objektivkorrektur"), QT_TR_NOOP("Kalibrieren"),
        QT_TR_NOOP("Hüllflächen"), QT_TR_NOOP("Solarmodule"), QT_TR_NOOP("Gestaltung")};

const char *const kDesignButtons[] = {"RechteckBy2PointsFlSB", "RechteckBy3PointsFlSB", "vxBogenrechteckFlSB",
    "BogenFlSB", "PolygonFlSB", "paralleleKonturFlSB", "KreisFlSB", "SplineFlSB", "RechteckBy2PointsOeSB",
    "RechteckBy3PointsOeSB", "vxBogenrechteckOeSB", "BogenOeSB", "PolygonOeSB", "paralleleKonturOeSB",
    "KreisOeSB", "SplineOeSB", "LinieSB", "MaszlinieSB", "TextSB", "PunktSB", "HFFensterFaschenSB",
    "MesspunktSB", "KonstruktionslinieSB", "KonstruktionsliniengeradeSB", "KonstruktionslinienDiagonalSB"};

QWidget *makeControl(const Control &c, QWidget *parent)
{
    const QString text
        = c.text ? QCoreApplication::translate("TGUIControlFormOutSourced", c.text) : QString();
    QWidget *w = nullptr;
    switch (c.kind) {
    case Speed: {
        auto *b = new MSpeedButton(parent);
        b->setGroupIndex(c.group);
        b->AllowAllUp = c.group > 0;
        b->setToolTip(text);
        b->setObjectName(QString::fromLatin1(c.name));
        ShowToolBarIcon(*b, QString::fromUtf8(c.face), 24);
        b->setMinimumSize(34, 32);
        w = b;
        break;
    }
    case Next: {
        auto *b = new vx09PreviousNextButton(parent);
        b->setCaption(text);
        // A caption too long for the page is set smaller rather than cut off.
        QFont font = b->font();
        while (QFontMetrics(font).horizontalAdvance(text) > kPageRoom - kArrowRoom && font.pointSizeF() > 6)
            font.setPointSizeF(font.pointSizeF() - 0.5);
        b->setFont(font);
        b->setMinimumSize(qMin(kPageRoom, qMax(120, QFontMetrics(font).horizontalAdvance(text) + kArrowRoom)), 32);
        w = b;
        break;
    }
    case Track: {
        auto *t = new MTrackBar(parent);
        t->setOrientation(Qt::Vertical);
        const bool curvature = QByteArray(c.name) == "KruemmungTB";
        t->setRange(0, curvature ? 256 : 20);
        t->setValue(curvature ? 128 : 10);
        t->setTickPosition(curvature ? QSlider::TicksRight : QSlider::NoTicks);
        t->setTickInterval(curvature ? 8 : 0);
        t->setToolTip(text);
        t->setMinimumHeight(80);
        w = t;
        break;
    }
    case Radio: {
        auto *r = new QRadioButton(c.page == 2 ? QString() : text, parent);
        r->setChecked(c.flags & Checked);
        if (c.page == 2)
            r->setToolTip(text);
        w = r;
        break;
    }
    case Check: {
        auto *box = new QCheckBox(text, parent);
        box->setChecked(c.flags & Checked);
        w = box;
        break;
    }
    case Image: {
        auto *image = new QLabel(parent);
        image->setToolTip(text);
        image->setMinimumSize(120, 90);
        image->setFrameShape(QFrame::Box);
        w = image;
        break;
    }
    case Label:
        w = new QLabel(text, parent);
        break;
    case Edit: {
        auto *edit = new QLineEdit(parent);
        edit->setToolTip(text);
        w = edit;
        break;
    }
    case Combo: {
        auto *combo = new QComboBox(parent);
        combo->setToolTip(text);
        w = combo;
        break;
    }
    }
    w->setObjectName(QString::fromLatin1(c.name));
    w->setEnabled(!(c.flags & Disabled));
    if (c.flags & Hidden)
        w->hide();
    return w;
}
} // namespace

namespace {
QPointer<TGUIControlFormOutSourced> &theToolForm()
{
    static QPointer<TGUIControlFormOutSourced> form;
    return form;
}
} // namespace

TGUIControlFormOutSourced *TGUIControlFormOutSourced::instance()
{
    return theToolForm();
}

TGUIControlFormOutSourced::~TGUIControlFormOutSourced()
{
    if (theToolForm() == this)
        theToolForm() = nullptr;
}

TGUIControlFormOutSourced::TGUIControlFormOutSourced(QWidget *parent) : QWidget(parent)
{
    theToolForm() = this;
    m_services = std::make_unique<MToolFormServices>();
    setObjectName(QStringLiteral("GUIControlFormOutSourced"));
    for (int step = 0; step < kPages; ++step)
        buildPage(step);
    buildOtherPanels();
    buildOrientationImages();
    buildMappingPanels();
    buildHGPictures();
    buildPopups();
    connectHandlers();
}

QString TGUIControlFormOutSourced::pageCaption(int step)
{
    return step >= 0 && step < kPages
        ? QCoreApplication::translate("TGUIControlFormOutSourced", kPageCaptions[step])
        : QString();
}

QWidget *TGUIControlFormOutSourced::page(int step) const
{
    return step >= 0 && step < kPages ? m_pages[step] : nullptr;
}

namespace {
// Lays the shown buttons of a run out four to a row, so that the buttons a
// work step hides leave no gaps.
void layOutButtonRun(QWidget *run)
{
    auto *grid = qobject_cast<QGridLayout *>(run->layout());
    while (QLayoutItem *item = grid->takeAt(0))
        delete item;
    int n = 0;
    for (MSpeedButton *b : run->findChildren<MSpeedButton *>(Qt::FindDirectChildrenOnly))
        if (!b->isHidden()) {
            grid->addWidget(b, n / kColumns, n % kColumns);
            ++n;
        }
    grid->setColumnStretch(kColumns, 1);
}

class ButtonRunFilter : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent)
            if (auto *button = qobject_cast<QWidget *>(watched))
                layOutButtonRun(button->parentWidget());
        return false;
    }
};
} // namespace

void TGUIControlFormOutSourced::buildPage(int step)
{
    auto *page = new QWidget(this);
    page->setObjectName(QString::fromLatin1(kPageNames[step]));
    page->setAutoFillBackground(true);
    auto *grid = new QGridLayout(page);
    grid->setContentsMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
    grid->setSpacing(4);
    auto *filter = new ButtonRunFilter(page);
    // Speed buttons in runs four to a row; everything else across the page.
    QWidget *run = nullptr;
    int row = 0;
    for (const Control &c : kControls) {
        if (c.page != step)
            continue;
        if (c.kind != Speed) {
            run = nullptr;
            QWidget *w = makeControl(c, page);
            if (!(c.flags & Hidden))
                grid->addWidget(w, row++, 0, 1, kColumns);
            continue;
        }
        if (!run) {
            run = new QWidget(page);
            auto *runGrid = new QGridLayout(run);
            runGrid->setContentsMargins(0, 0, 0, 0);
            runGrid->setSpacing(4);
            grid->addWidget(run, row++, 0, 1, kColumns);
        }
        makeControl(c, run)->installEventFilter(filter);
        layOutButtonRun(run);
    }
    grid->setRowStretch(row, 1);
    page->hide();
    m_pages[step] = page;
}

void TGUIControlFormOutSourced::buildOtherPanels()
{
    auto *panel = new QWidget(this);
    panel->setObjectName(QStringLiteral("TransformationPanel"));
    for (const Control &c : kControls)
        if (c.page == -1)
            makeControl(c, panel);
    panel->hide();
}

void TGUIControlFormOutSourced::buildOrientationImages()
{
    // A module standing and lying, beside the two orientation buttons.
    auto *pageGrid = qobject_cast<QGridLayout *>(m_pages[4]->layout());
    auto *panel = new QWidget(m_pages[4]);
    panel->setObjectName(QStringLiteral("ModulAusrichtungPanel"));
    auto *row = new QHBoxLayout(panel);
    row->setContentsMargins(0, 0, 0, 0);
    for (const auto &[name, size] :
        {std::pair {"Image3", QSize(20, 32)}, std::pair {"Image4", QSize(32, 20)}}) {
        QPixmap module(QSize(36, 36));
        module.fill(Qt::transparent);
        QPainter p(&module);
        p.setPen(QPen(QColor(0x20, 0x30, 0x60), 1));
        p.setBrush(QColor(0x30, 0x60, 0xC0));
        p.drawRect(QRect(QPoint((36 - size.width()) / 2, (36 - size.height()) / 2), size));
        p.end();
        auto *image = new QLabel(panel);
        image->setObjectName(QString::fromLatin1(name));
        image->setPixmap(module);
        image->setFixedSize(36, 36);
        row->addWidget(image);
    }
    row->addStretch(1);
    const int at = pageGrid->rowCount();
    pageGrid->setRowStretch(at - 1, 0);
    pageGrid->addWidget(panel, at, 0, 1, kColumns);
    pageGrid->setRowStretch(at + 1, 1);
}

void TGUIControlFormOutSourced::buildMappingPanels()
{
    // Area and line samples below the design buttons, roofs and modules
    // below the solar buttons: three to a row, as the mapping numbers run.
    const struct
    {
        int step;
        const char *panel, *prefix;
        int images;
    } rows[] = {{5, "KartierungFlaechenPanel", "MappingFl", 9}, {5, "KartierungLinienPanel", "MappingL", 9},
        {4, "SolarDachPanel", "SolarDach", 3}, {4, "SolarModulePanel", "SolarModule", 3}};
    for (const auto &row : rows) {
        auto *pageGrid = qobject_cast<QGridLayout *>(m_pages[row.step]->layout());
        auto *panel = new QWidget(m_pages[row.step]);
        panel->setObjectName(QString::fromLatin1(row.panel));
        auto *grid = new QGridLayout(panel);
        grid->setContentsMargins(0, 0, 0, 0);
        grid->setSpacing(2);
        for (int n = 1; n <= row.images; ++n) {
            auto *image = new QLabel(panel);
            image->setObjectName(QString::fromLatin1(row.prefix) + QString::number(n));
            image->setFixedSize(29, 29);
            image->setContextMenuPolicy(Qt::CustomContextMenu);
            grid->addWidget(image, (n - 1) / 3, (n - 1) % 3);
        }
        grid->setColumnStretch(3, 1);
        const int at = pageGrid->rowCount();
        pageGrid->setRowStretch(at - 1, 0);
        pageGrid->addWidget(panel, at, 0, 1, kColumns);
        pageGrid->setRowStretch(at + 1, 1);
    }
}


MSpeedButton *TGUIControlFormOutSourced::speedButton(const QString &name) const
{
    return control<MSpeedButton>(name);
}

vx09PreviousNextButton *TGUIControlFormOutSourced::previousNextButton(const QString &name) const
{
    return control<vx09PreviousNextButton>(name);
}

bool TGUIControlFormOutSourced::isDesignToolDown() const
{
    for (const char *name : kDesignButtons)
        if (const MSpeedButton *b = speedButton(QString::fromLatin1(name)); b && b->Down())
            return true;
    return false;
}
