#pragma once

// Families of construction commands, actions and surface roles that drawing,
// rendering, the controller and the evaluation ask about, and the German
// display texts of element kinds: command names, kind names in singular and
// plural, category names and default names. Every text passes through tr(),
// so a language file can change it.

#include "common/records/Enumerations.h"

#include <QColor>
#include <QCoreApplication>
#include <QImage>
#include <QString>

#include <array>
#include <optional>

class MSpeedButton;
class QObject;
class twAttributObjekt;

// ---- families -------------------------------------------------------------
// The surface counts as area, not as a deduction.
bool isNormalSurfaceType(CommonStructs::MSurfaceTypeTyp type);
bool is3DElementCommand(CommonStructs::IEVect_vx10Command cc);
bool isArcRectangleCommand(CommonStructs::IEVect_vx10Command cc);
bool isHFWindowCircleCommand(CommonStructs::IEVect_vx10Command cc);
bool isHFBogenrechteckCommand(CommonStructs::IEVect_vx10Command cc);
bool isHFElementCommand(CommonStructs::IEVect_vx10Command cc);
bool isSolarRoofCommand(CommonStructs::IEVect_vx10Command cc);
bool isHFRoofCommand(CommonStructs::IEVect_vx10Command cc);
bool isWallOrRoofCommand(CommonStructs::IEVect_vx10Command cc);
// A solar module command other than the occlusion.
bool isSolarModuleItemCommand(CommonStructs::IEVect_vx10Command cc);
bool isSolarModuleFreeCommand(CommonStructs::IEVect_vx10Command cc);
bool isSolarModuleCommand(CommonStructs::IEVect_vx10Command cc);
bool isPlacementAction(CommonStructs::vxAktion action);
bool isConstructnOrFensterfascheAction(CommonStructs::vxAktion action);
bool isConstructAction(CommonStructs::vxAktion action);
bool isConstruct3OrRolladenkaestenAction(CommonStructs::vxAktion action);

// A standard element type as the tool panels offer it, one byte a field.
struct MStdElement
{
    CommonStructs::MRaumElemente StdRoomElementType = CommonStructs::MRaumElemente::reNone;
    CommonStructs::MElementKategorie StdElementCategory = CommonStructs::MElementKategorie::KatUndefiniert;
    CommonStructs::twRElementFormen StdFormType = CommonStructs::twRElementFormen::ShapeRechteck;
    CommonStructs::IEVect_vx10Command ConstructionCommand = CommonStructs::IEVect_vx10Command::vx10_unbekannt;
};
static_assert(sizeof(MStdElement) == 4);

class ElementClassifyingClass
{
    Q_DECLARE_TR_FUNCTIONS(ElementClassifyingClass)

public:
    static constexpr int kKinds = int(CommonStructs::MRaumElemente::reAll) + 1;

    // Per-kind creation counters and default names, kept by the settings.
    std::array<int, kKinds> LIndexCounter {};
    std::array<QString, kKinds> LDefName;

    // The name of a construction command; the empty text for commands
    // without one.
    QString vx10Command2String(CommonStructs::IEVect_vx10Command cc) const;
    QString vx10Command2String(CommonStructs::IEVect_vx10Command cc, bool mehrzahl) const;
    // Construction lines and rectangles with their kind of construction.
    QString extendedvx10Command2String(CommonStructs::IEVect_vx10Command cc) const;

    // The display name of an element kind. elementCommand is the
    // construction command of the element named, when there is one.
    QString Category_Element_2Name(CommonStructs::MRaumElemente rtype,
        CommonStructs::MElementKategorie ElementCategory,
        CommonStructs::IEVect_vx10Command ConstructionCommand, bool mehrzahl,
        CommonStructs::twRElementFormen Formtyp,
        std::optional<CommonStructs::IEVect_vx10Command> elementCommand = std::nullopt) const;
    // Counts one more element of the kind and returns its singular name.
    QString NameGenerator(CommonStructs::MRaumElemente rtype, CommonStructs::MElementKategorie category,
        CommonStructs::IEVect_vx10Command ConstructionCommand);
    // "<unbekannt>" for a singular without a plural.
    QString getPlural(const QString &Singular) const;
    // The first kind whose display name matches; reNone for none.
    CommonStructs::MRaumElemente Name_2Category_Element(const QString &name) const;
    // The value's identifier; the empty text for reHLinie_by_3P ..
    // reMarkierungsObjekt.
    QString MRaumElemente2String(CommonStructs::MRaumElemente ElementCategory) const;
    QString Category_Name(CommonStructs::MElementKategorie ElementCategory) const;
    CommonStructs::MElementKategorie classifyElementCategory(const twAttributObjekt *elem) const;

    // Preview pictures of element types from a tool button's glyph strip of
    // four equal frames, the first being the command's picture; fuchsia
    // marks transparent pixels.
    static QImage getBitmap(const QImage &glyph);
    // The canvas filled with cl, the glyph's rectangle (0, 0, w, h) painted
    // on it and its fuchsia pixels turned into cl.
    static void InitElementTypePreview(QImage &canvas, int w, int h, const QImage *glyph, const QColor &cl);
    // The glyph's first frame with its background (the colour of pixel 0, 0)
    // turned into fuchsia; without a glyph a picture of the given size filled
    // with cl.
    static QImage InitElementTypePreview(const QSize &size, const QImage *glyph, const QColor &cl);

    // ---- the tool form's buttons of standard elements and their previews ----
    // The name of the tool-form button that builds the standard element;
    // empty when there is none.
    static QString Card2ButtonName(const MStdElement &se);
    // That button on the tool form, null when there is none.
    static MSpeedButton *Card2Button(const MStdElement &se);
    // The front end's command of that button.
    static CommonStructs::IEVect_vx10Command MStdElement2vx10Command(const MStdElement &se);
    // The category a tool button stands for: area, line, facade, solar.
    static CommonStructs::MElementKategorie getKategorieBySB(const QObject *Sender);
    // The glyph's rectangle (0, 0, w, h) copied onto the canvas at the same place.
    static void paint2Canvas(const QImage &glyph, QImage &canvas, int w, int h);
    // A picture of the given size filled with aColor showing the standard
    // element's button face, fuchsia transparent.
    static QImage getElementTypePreview(const MStdElement &se, const QSize &size, const QColor &aColor);
    // A button's glyph strip: its face as the first of four equal frames.
    static QImage glyphOf(const MSpeedButton &button);
};

// The one classification object of the running engine; null before
// CreateElementClassifying and after FreeElementClassifying.
ElementClassifyingClass *getElementClassifying();
ElementClassifyingClass *CreateElementClassifying();
void FreeElementClassifying();
