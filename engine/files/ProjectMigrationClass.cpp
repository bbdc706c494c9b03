#include "engine/files/ProjectMigrationClass.h"

#include "common/system/Prompt.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/calibration/StretchParams.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/startup/EngineSingleton.h"
#include "engine/elements/ArcObject.h"
#include "engine/elements/ArcRectangleObject.h"
#include "engine/elements/ConstructionLineObject.h"
#include "engine/elements/HalfArcObject.h"
#include "engine/elements/HasTextObject.h"
#include "engine/elements/HelpLineObject.h"
#include "engine/elements/PointObject.h"
#include "engine/elements/PolygoneObject.h"
#include "engine/elements/QuadrangleObject.h"
#include "engine/files/CatalogueFile.h"
#include "engine/files/Collector.h"
#include "engine/files/IDMigrator.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/OldFileAttributes.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GroupMigrator.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <initializer_list>
#include <string>

using CommonStructs::IEVect_vx10Command;
using CommonStructs::MElementKategorie;
using CommonStructs::MRaumElemente;
using vxstXMLarchive::MXmlArchive;
using C = IEVect_vx10Command;

namespace {

bool oneOf(C cc, std::initializer_list<C> set)
{
    for (C c : set)
        if (c == cc)
            return true;
    return false;
}

const char *text(pugi::xml_node node, const char *name)
{
    const pugi::xml_attribute a = node.attribute(name);
    return a ? a.value() : nullptr;
}

// Sets value only when the attribute holds a number.
bool readInt(pugi::xml_node node, const char *name, int &value)
{
    bool present = false;
    const QString t = oldfile::attributeText(node, name, present);
    bool ok = false;
    const int read = present ? MXmlArchiveBase::TextToInt(t, &ok) : 0;
    if (ok)
        value = read;
    return ok;
}

using oldfile::attributeBool;
using oldfile::attributeDouble;
using oldfile::attributeInt;
using oldfile::byValueMethod;
using oldfile::pictureBeside;

// The predecessor stored brush styles by their ordinal: solid, clear,
// horizontal, vertical, forward and backward diagonal, cross, diagonal cross.
Qt::BrushStyle brushOfOrdinal(int ordinal)
{
    static constexpr Qt::BrushStyle styles[] = {Qt::SolidPattern, Qt::NoBrush, Qt::HorPattern, Qt::VerPattern,
        Qt::FDiagPattern, Qt::BDiagPattern, Qt::CrossPattern, Qt::DiagCrossPattern};
    return ordinal >= 0 && ordinal < 8 ? styles[ordinal] : Qt::SolidPattern;
}

// Commands that mark an element of the wall, window, door, roof, shutter-box
// and window-reveal set.
bool isFacadeSetCommand(C cc)
{
    return oneOf(cc,
        {C::vx10_HFWandBogenrechteck, C::vx10_HFWandPolygon, C::vx10_HFWandRechteck2P,
            C::vx10_HFWandRechteck3P, C::vx10_HFFensterPolygon, C::vx10_HFFensterKreis,
            C::vx10_HFFensterBogenRechteck, C::vx10_HFFensterRechteck, C::vx10_HFTuerRechteck,
            C::vx10_HFTuerBogenrechteck, C::vx10_HFTuerPolygon, C::vx10_HFDachPolygone,
            C::vx10_HFDachRechteck, C::vx10_HFRolladenkasten, C::vx10_HFFensterfasche,
            C::vx10_HFFensterhalbKreis});
}

// The same set without the wall and roof commands.
bool isOpeningCommand(C cc)
{
    return oneOf(cc,
        {C::vx10_HFFensterPolygon, C::vx10_HFFensterKreis, C::vx10_HFFensterBogenRechteck,
            C::vx10_HFFensterRechteck, C::vx10_HFTuerRechteck, C::vx10_HFTuerBogenrechteck,
            C::vx10_HFTuerPolygon, C::vx10_HFRolladenkasten, C::vx10_HFFensterfasche,
            C::vx10_HFFensterhalbKreis});
}

bool is3DCommand(C cc)
{
    return int(cc) >= int(C::vx10_3DWand) && int(cc) <= int(C::vx10_3DRundbogenDurchgang);
}

// Circles, splines and parallel contours are told by their kind, so that
// their classes need not be known here.
bool isKind(const twAttributObjekt &e, MRaumElemente kind)
{
    return e.getRaumelementeTyp() == kind;
}

template <typename T>
bool is(const twAttributObjekt &e)
{
    return dynamic_cast<const T *>(&e) != nullptr;
}

// Mode 0: the table of second mappings 40, 41, 42 by class, in the order
// arc rectangle, polygon, quadrangle, circle, half arc.
C facadeCommand(const twAttributObjekt &e)
{
    const int column = is<twArcRectangleObject>(e) ? 0
        : is<twPolygoneObject>(e)                  ? 1
        : is<twQuadrangleObject>(e)                ? 2
        : isKind(e, MRaumElemente::reKreis)        ? 3
        : is<twHalfArcObject>(e)                   ? 4
                                                   : 5;
    static constexpr C wall[] = {C::vx10_HFWandBogenrechteck, C::vx10_HFWandPolygon, C::vx10_HFWandRechteck3P,
        C::vx10_unbekannt, C::vx10_unbekannt, C::vx10_unbekannt};
    static constexpr C window[] = {C::vx10_HFFensterBogenRechteck, C::vx10_HFFensterPolygon,
        C::vx10_HFFensterRechteck, C::vx10_HFFensterKreis, C::vx10_HFFensterhalbKreis, C::vx10_unbekannt};
    static constexpr C door[] = {C::vx10_HFTuerBogenrechteck, C::vx10_HFTuerPolygon, C::vx10_HFTuerRechteck,
        C::vx10_unbekannt, C::vx10_unbekannt, C::vx10_unbekannt};
    switch (e.getKartierung2Nr()) {
    case 40:
        return wall[column];
    case 41:
        return window[column];
    case 42:
        return door[column];
    default:
        return e.getConstructionCommand();
    }
}

// Mode 1: by class; a help line is tested before the line it derives from,
// and texts, dimension lines and markers keep their command.
C areaCommand(const twAttributObjekt &e)
{
    if (is<twHelpLineObject>(e))
        return C::vx10_Linie;
    if (is<twhasTextObject>(e))
        return e.getConstructionCommand();
    if (is<twConstructionLineObject>(e))
        return C::vx10_Konstruktionslinie;
    if (is<twPointObject>(e))
        return C::vx10_Punkt;
    if (is<twQuadrangleObject>(e))
        return C::vx10_Rechteckby3P;
    if (is<twArcRectangleObject>(e))
        return C::vx10_BogenRechteck;
    if (is<twArcObject>(e))
        return C::vx10_Bogen;
    if (is<twPolygoneObject>(e))
        return e.getKartierungNr() == 20 ? C::vx10_FLaechensucher : C::vx10_Polygon;
    if (isKind(e, MRaumElemente::reParalleleKontur))
        return C::vx10_Parallelkontur;
    if (isKind(e, MRaumElemente::reKreis))
        return C::vx10_Kreis;
    if (isKind(e, MRaumElemente::reSpline))
        return C::vx10_Spline;
    return e.getConstructionCommand();
}

C solarCommand(const twAttributObjekt &e)
{
    switch (e.getKartierungNr()) {
    case 43:
        return C::vx10_SoDachPolygon;
    case 45:
        if (is<twQuadrangleObject>(e) && !is<twPolygoneObject>(e))
            return e.abzug().Typ == CommonStructs::MSurfaceTypeTyp(1) ? C::vx10_SoModuleFree
                                                                      : C::vx10_SoModuleOcclusion;
        return e.ObsoleteGroupID() < 0 ? C::vx10_SoModuleSingle : C::vx10_SoModuleGroup;
    default:
        return e.getConstructionCommand();
    }
}

bool hasInformation(const twAttributObjekt &e, const QString &key)
{
    return e.isTemporaryInformation(key) || e.isTemporaryInformationValue(key)
        || e.isTemporaryInformationValueBool(key);
}

template <typename Visit>
void forEachElement(twProjectManagementClass &project, Visit visit)
{
    twZoomObject *zoom = project.ZoomObj();
    for (int i = 0; i < project.RoomCount(); ++i) {
        twStructure *room = project.GetRoom(i);
        if (!room)
            continue;
        project.ActualRoom(i);
        if (zoom && i < zoom->StretchParamsCount())
            zoom->AssignStretchview(i);
        for (int k = 0; k < room->Count(); ++k)
            if (twAttributObjekt *element = room->GetItem(k))
                visit(*element);
    }
}

} // namespace

// ---- mappings -----------------------------------------------------------

MKartierungEintragRAVOK3 ProjectMigartionClass::initialMapping(int i)
{
    MKartierungEintragRAVOK3 m;
    m.Nr = i;
    m.Randfarbe = 0x000000;
    m.Fuellfarbe = 0xFFFFFF;
    m.Fuellmuster = brushOfOrdinal(7);
    m.Fuellung = true;
    m.Staerke = 1;
    m.name = tr("n. init. Kartierung") + u' ' + QString::number(i);
    m.Wichtung = 1.0;
    m.MitText = false;
    m.Textgroesse = 12;
    m.Helligkeit = 255;
    m.Kontrast = 255;
    return m;
}

ProjectMigartionClass::MappingsRAVOK3 ProjectMigartionClass::initialMappings()
{
    MappingsRAVOK3 all;
    for (int i = 0; i < kMappingCount; ++i)
        all[std::size_t(i)] = initialMapping(i + 1);
    return all;
}

void ProjectMigartionClass::Load_MappingsRAVOK3(const MXmlArchive &XmlArch, MappingsRAVOK3 *psms)
{
    MappingsRAVOK3 &target = psms ? *psms : MappingRAVOK3;
    target = initialMappings();
    MXmlArchive::NodeList nodes;
    if (!XmlArch.getNodeList(QStringLiteral("//mappings/mapping"), nodes) || nodes.empty())
        XmlArch.getNodeList(QStringLiteral("//mapping"), nodes);
    // An attribute without default that an element lacks keeps the value of
    // the element before it.
    MKartierungEintragRAVOK3 previous;
    for (std::size_t n = 0; n < nodes.size() && n < target.size(); ++n) {
        const pugi::xml_node node = nodes[n];
        MKartierungEintragRAVOK3 m = previous;
        readInt(node, "nr", m.Nr);
        readInt(node, "map_color1", m.Randfarbe);
        readInt(node, "map_color2", m.Fuellfarbe);
        int pattern = 0;
        if (readInt(node, "map_pattern", pattern))
            m.Fuellmuster = brushOfOrdinal(pattern);
        readInt(node, "map_thickness", m.Staerke);
        if (const char *name = text(node, "map_name"))
            m.name = vx09Kartierungsverwaltung::SetObjectNameOfKartierung(
                MXmlArchiveBase::XML2String(QString::fromUtf8(name)));
        m.Wichtung = attributeDouble(node, "map_weighting", m.Wichtung);
        m.MitText = attributeBool(node, "map_with_text", true);
        m.Textgroesse = attributeInt(node, "map_text_height", 20);
        m.Helligkeit = attributeInt(node, "map_brightness", 255);
        m.Kontrast = attributeInt(node, "map_contrast", 255);
        target[n] = m;
        previous = m;
    }
}

void ProjectMigartionClass::LoadDynamicProjectSettingsRavok3(MXmlArchive &Xml)
{
    oldRavok3Settings.Programmmodus = 0;
    MXmlArchive::NodeList modes;
    Xml.getNodeList(QStringLiteral("//ProgramMode"), modes);
    for (const pugi::xml_node &node : modes) {
        bool ok = false;
        const int mode = MXmlArchiveBase::TextToInt(QString::fromUtf8(node.text().get()).trimmed(), &ok);
        if (ok)
            oldRavok3Settings.Programmmodus = mode;
    }
    // The solar planning's groups and favourites, read where they stand.
    vmCatalogueLists &lists = CatalogueLists();
    const pugi::xml_node cursor = Xml.GetCurrNode();
    pugi::xml_node found;
    if (lists.ModuleGroups && Xml.getNode(QStringLiteral("//modulegroups"), found)) {
        Xml.SetCurrNode(found.parent());
        vmCatalogueFile::loadGroups(Xml, *lists.ModuleGroups);
    }
    if (lists.Favorites && Xml.getNode(QStringLiteral("//modules"), found)) {
        Xml.SetCurrNode(found.parent());
        vmCatalogueFile::loadFavoriteModules(Xml, *lists.Favorites);
    }
    Xml.SetCurrNode(cursor);
    if (twActionClass *actions = getActionClass())
        actions->ModuleLibraryFavoritesUpdated(true);
}

void ProjectMigartionClass::CopyMappings(vx09Kartierungsverwaltung &mappings) const
{
    const auto copy = [&](int from, int to) {
        const MKartierungEintragRAVOK3 &old = MappingRAVOK3[std::size_t(from)];
        MKartierungEintrag entry = mappings.GetKartierung(to);
        MKartierungEintragCommonData &c = entry.CommonData;
        c.Nr = old.Nr;
        c.RandAn = true;
        c.Textdarstellung = old.MitText;
        c.FontSize = old.Textgroesse;
        c.Randfarbe = old.Randfarbe;
        c.RandStaerke = old.Staerke;
        c.RandLinienStil = TPenStyle::psSolid;
        c.iswriteable = true;
        c.DisplayMode = oldRavok3Settings.Programmmodus == 1 ? MKartierungEintragDisplayMode::transparentView
                                                             : MKartierungEintragDisplayMode::GDIView;
        entry.GDIDisplay.FuellungAn = old.Fuellung;
        entry.GDIDisplay.Fuellfarbe = old.Fuellfarbe;
        entry.GDIDisplay.Fuellmuster = old.Fuellmuster;
        entry.TransparentDisplay.Brightness = old.Helligkeit;
        entry.TransparentDisplay.Alpha = old.Kontrast;
        mappings.SetKartierung(to, entry);
    };
    copy(1, 1);
    copy(0, 0);
    for (int k = 10; k <= 17; ++k)
        copy(k, k + 20);
    copy(40, 105);
    copy(41, 106);
    copy(42, 107);
}

// ---- elements -----------------------------------------------------------

C ProjectMigartionClass::ConvertedCommand(const twAttributObjekt &e, int mode)
{
    if (hasInformation(e, QStringLiteral("CalibrationHelpLine")))
        return C::vx10_Kalibrierung_Helpline;
    if (hasInformation(e, QStringLiteral("Calibration Axis X")))
        return C::vx10_Kalibrierung_X;
    if (hasInformation(e, QStringLiteral("Calibration Axis Y")))
        return C::vx10_Kalibrierung_Y;
    if (hasInformation(e, QStringLiteral("Calibration Scale Line")))
        return C::vx10_Kalibrierung_ScaleLine;
    if (twAttributObjekt::isCalibrationElement(e.getConstructionCommand())
        || e.getConstructionCommand() == C::vx10_Kalibrierung)
        return e.getConstructionCommand();
    switch (mode) {
    case 0:
        return facadeCommand(e);
    case 1:
        return areaCommand(e);
    case 2:
        return solarCommand(e);
    default:
        return e.getConstructionCommand();
    }
}

int ProjectMigartionClass::ConvertedMappingNr(int oldNr, C cc)
{
    if (twAttributObjekt::isCalibrationLine(cc))
        return 1;
    if (twAttributObjekt::isCalibrationElement(cc) || cc == C::vx10_Kalibrierung)
        return 0;
    switch (oldNr) {
    case 40:
        if (oneOf(cc,
                {C::vx10_HFFensterPolygon, C::vx10_HFFensterKreis, C::vx10_HFFensterhalbKreis,
                    C::vx10_HFFensterBogenRechteck, C::vx10_HFFensterRechteck}))
            return 106;
        if (oneOf(cc, {C::vx10_HFTuerRechteck, C::vx10_HFTuerBogenrechteck, C::vx10_HFTuerPolygon}))
            return 107;
        if (oneOf(cc,
                {C::vx10_HFWandBogenrechteck, C::vx10_HFWandPolygon, C::vx10_HFWandRechteck2P,
                    C::vx10_HFWandRechteck3P}))
            return 105;
        return 40;
    case 41:
        return 106;
    case 42:
        return 107;
    case 43:
        return 108;
    case 45:
        return 111;
    default:
        return 29 + std::clamp(oldNr - 9, 1, 9);
    }
}

MElementKategorie ProjectMigartionClass::ConvertedCategory(C cc, int mode, MElementKategorie current)
{
    if (twAttributObjekt::isCalibrationElement(cc) || cc == C::vx10_Kalibrierung)
        return MElementKategorie::KatProgrammSteuerung;
    switch (mode) {
    case 0:
        return MElementKategorie::KatFassade;
    case 1:
        return MElementKategorie::KatFlaechen;
    case 2:
        return MElementKategorie::KatSolar;
    default:
        return current;
    }
}

void ProjectMigartionClass::ConvertElement(twAttributObjekt &e) const
{
    const int mode = oldRavok3Settings.Programmmodus;
    const int oldNr = e.getKartierungNr();
    if (oldNr >= 0)
        e.setConstructionCommand(ConvertedCommand(e, mode));
    const C cc = e.getConstructionCommand();
    e.setKartierungNr(ConvertedMappingNr(oldNr, cc));
    e.setKartierung2Nr(-1);
    e.SetElementCategory(ConvertedCategory(cc, mode, e.ElementCategory()));
    if (isOpeningCommand(cc))
        e.setSpecialMapping({4, 105});
    else if (e.referencedElemID() != -1)
        e.setSpecialMapping({2, e.getKartierungNr()});
    e.addTemporaryInformationValueBool(QStringLiteral("doUtlz"), true);
}

bool ProjectMigartionClass::TakesFromReferenced(const twAttributObjekt &e)
{
    const C cc = e.getConstructionCommand();
    return e.abzug().Typ != CommonStructs::MSurfaceTypeTyp(1) && !isFacadeSetCommand(cc) && !is3DCommand(cc);
}

void ProjectMigartionClass::TakeFromReferenced(twAttributObjekt &e, const twAttributObjekt &referenced)
{
    e.SetElementCategory(referenced.ElementCategory());
    e.setKartierungNr(referenced.getKartierungNr());
    e.setKartierung2Nr(referenced.getKartierung2Nr());
    e.setConstructionCommand(referenced.getConstructionCommand());
}

// ---- loading ------------------------------------------------------------

void ProjectMigartionClass::loadStretches(
    MXmlArchive &Xml, const QString &DefaultPath, twProjectManagementClass &project, const QString &picture)
{
    twZoomObject *zoom = project.ZoomObj();
    MXmlArchive::NodeList views;
    Xml.getNodeList(QStringLiteral("//stretchparams"), views);
    m_working.clear();
    for (std::size_t n = 0; zoom && n < views.size(); ++n) {
        const int i = int(n);
        const pugi::xml_node v = views[n];
        zoom->SetNrofStretchViews(i + 1);
        zoom->AssignStretchview(i);
        MStretchParams sp = zoom->StretchParams();
        std::vector<MPunkt> corners;
        for (const char *name : {"point1", "point2", "point3", "point4"}) {
            const char *t = text(v, name);
            corners.push_back(t ? StrToMPunkt(QString::fromUtf8(t)) : MPunktXY(0, 0));
        }
        sp.p1 = corners[0];
        sp.p2 = corners[1];
        sp.p3 = corners[2];
        sp.P4 = corners[3];
        sp.CalibrationMethod = attributeInt(v, "cal_method", sp.CalibrationMethod);
        sp.CalibrationByValueMethod = byValueMethod(attributeInt(v, "cal_byvaluemethod", 1));
        std::vector<MPunkt> points = corners;
        int count = 0;
        if (readInt(v, "cal_pt_count", count)) {
            points.clear();
            for (int k = 1; k <= count; ++k) {
                const char *t = text(v, ("constpoint" + std::to_string(k)).c_str());
                points.push_back(t ? StrToMPunkt(QString::fromUtf8(t)) : MPunktXY(0, 0));
            }
        }
        sp.OBreite = attributeDouble(v, "width", 0);
        sp.OHoehe = attributeDouble(v, "height", 0);
        sp.OLaenge = attributeDouble(v, "length", 0);
        const char *name = text(v, "s_name");
        sp.KalibName = name ? QString::fromUtf8(name) : tr("Kalibrierung") + u' ' + QString::number(i + 1);
        sp.bActive = attributeBool(v, "b_active", false);
        sp.bWorking = attributeBool(v, "b_working", false);
        sp.dAddictionOfBase = attributeDouble(v, "d_AddictionOfBase", 0);
        sp.dAddictionOfCameraToArea = attributeDouble(v, "d_AddictionOfCameraToArea", 0);
        sp.dAddictionOfAreaToBase = attributeDouble(v, "d_AddictionOfAreaToBase", 0);
        sp.BuildingGUID = project.GetBuidlingGUID();
        if (sp.GUID.isNull())
            sp.GUID = QUuid::createUuid();
        zoom->setStretchParam(i, sp);
        // The plain form, the extended one with eight points or the one
        // with ten points, as the value method and the point count choose.
        MStretchParams calibration = sp;
        calibration.deprecatedOriginalPoints = points.size() < 8 ? corners : points;
        project.ApplyStretch(calibration);
        MStretchParams stored = zoom->StretchParams();
        SetStretchSourcePicture(stored, picture.isEmpty() ? QString() : pictureBeside(picture, DefaultPath));
        stored.KalibName = sp.KalibName;
        stored.bActive = sp.bActive;
        stored.bWorking = sp.bWorking;
        stored.dAddictionOfBase = sp.dAddictionOfBase;
        stored.dAddictionOfCameraToArea = sp.dAddictionOfCameraToArea;
        stored.dAddictionOfAreaToBase = sp.dAddictionOfAreaToBase;
        stored.CalibrationMethod = sp.CalibrationMethod;
        stored.CalibrationByValueMethod = sp.CalibrationByValueMethod;
        stored.BuildingGUID = sp.BuildingGUID;
        stored.GUID = sp.GUID;
        stored.Richtung = sp.Richtung;
        zoom->setStretchParam(i, stored);
        m_working.push_back(sp.bWorking);
        if (sp.bActive)
            project.ProjectControlVars.LActStretchIndex = i;
    }
}

bool ProjectMigartionClass::LoadRAVOK3(
    MXmlArchive &Xml, const QString &DefaultPath, twProjectManagementClass &project)
{
    twvxLoadSaveClass *loadSave = getLoadSaveClass();
    project.clearBuildingStructure();
    project.initEmptyProjectBuildingStructure();
    LwhileProjectMigartionClassLoad = true;
    project.ProjectControlVars.LActStretchIndex = -1;
    if (loadSave)
        loadSave->LwhileLoading = true;
    const pugi::xml_node root = Xml.GetCurrNode();

    QString picture;
    HeightOffsetPoint = MPunkt {};
    const pugi::xml_node first = root.first_child();
    if (first && std::string_view(first.name()) == "template") {
        if (const char *name = text(first, "name"))
            picture = QString::fromUtf8(name);
        if (text(first, "height"))
            HeightOffsetPoint = MPunktXYZ(0, 0, -attributeDouble(first, "height", 0));
        // The roof's inclination and orientation belong to the first view.
        if (text(first, "inclination"))
            project.SetNeigung(attributeDouble(first, "inclination", 0));
        if (const char *orientation = text(first, "orientation"))
            project.setOrientierung(QString::fromUtf8(orientation));
        project.loadPictureOperations(Xml, picture.isEmpty() ? QString() : pictureBeside(picture, DefaultPath));
    }
    // The program mode decides a picture without stretches and every
    // element below.
    LoadDynamicProjectSettingsRavok3(Xml);
    loadStretches(Xml, DefaultPath, project, picture);
    pugi::xml_node anyView;
    twZoomObject *zoom = project.ZoomObj();
    if (zoom && !picture.isEmpty() && oldRavok3Settings.Programmmodus == 1
        && !Xml.getNode(QStringLiteral("//stretchparams"), anyView)) {
        // Shown as it is, without rectification.
        MStretchParams sp = zoom->StretchParams();
        SetStretchSourcePicture(sp, pictureBeside(picture, DefaultPath));
        zoom->setStretchParams(sp);
    }
    project.showTemplatePicture(picture.isEmpty() ? QString() : pictureBeside(picture, DefaultPath));
    Load_MappingsRAVOK3(Xml, nullptr);

    auto structure = std::make_unique<twStructure>(QStringLiteral("project"), project.DrawObj());
    twStructure *container = structure.get();
    project.Workspace()->Add(std::move(structure));
    container->init();
    if (loadSave)
        loadSave->LoadingResult = true;
    // Every "item" of the file's element tree is the room of one stretch.
    auto *floor = dynamic_cast<twStructure *>(container->GetItem(0));
    auto *area = floor ? dynamic_cast<twStructure *>(floor->GetItem(0)) : nullptr;
    const pugi::xml_node elements = root.child("project");
    if (elements && area) {
        const pugi::xml_node cursor = Xml.GetCurrNode();
        Xml.SetCurrNode(elements);
        area->Load(Xml);
        Xml.SetCurrNode(cursor);
    }
    if (loadSave && !loadSave->LoadingResult)
        prompt().error(tr("Es konnte mindestens ein Element nicht geladen werden."));
    project.setSPGUIDsToRooms();

    IDMigrator local;
    IDMigrator &ids = getIDMigrator() ? *getIDMigrator() : local;
    ids.clear();
    if (twStructure *workspace = project.Workspace()) {
        workspace->registerAtIDMigrator(ids);
        workspace->ResolveOldIds(ids);
    }
    convert(project);
    if (GroupMigrator *groups = getGroupMigrator()) {
        groups->Clear();
        if (twStructure *workspace = project.Workspace())
            workspace->registerAtGroupMigrator(*groups);
        groups->registerGroups();
    }
    if (loadSave)
        loadSave->LwhileLoading = false;
    LwhileProjectMigartionClassLoad = false;
    return true;
}

void ProjectMigartionClass::convert(twProjectManagementClass &project)
{
    if (vxZeichenObjekt_InteractionClass *facade = project.DrawObj())
        facade->Refresh();
    const int active = project.ProjectControlVars.LActStretchIndex;
    if (vx09Kartierungsverwaltung *mappings = project.Kartierungsverwaltung())
        CopyMappings(*mappings);
    forEachElement(project, [&](twAttributObjekt &e) { ConvertElement(e); });
    forEachElement(project, [&](twAttributObjekt &e) {
        if (!TakesFromReferenced(e) || e.GetreferencedElemGUID().isNull())
            return;
        if (const twAttributObjekt *referenced = project.GetItemByGUID(e.GetreferencedElemGUID()))
            if (referenced != &e)
                TakeFromReferenced(e, *referenced);
    });
    // Help lines merged, mirrors made and drawings updated room by room;
    // the working flags stay as the file says.
    project.Load_Post(-1);
    twZoomObject *zoom = project.ZoomObj();
    if (active >= 0 && active < project.RoomCount() && zoom && active < zoom->StretchParamsCount()) {
        project.ActualRoom(active);
        zoom->AssignStretchview(active);
    }
    // The stretches belong to the building made anew.
    project.clearBuildingStructure();
    project.initEmptyProjectBuildingStructure();
    if (zoom) {
        for (int i = 0; i < zoom->StretchParamsCount(); ++i) {
            MStretchParams sp = zoom->StretchParamsByIndex(i);
            sp.BuildingGUID = project.GetBuidlingGUID();
            // Making views current moves the working flag along.
            if (i < int(m_working.size()))
                sp.bWorking = m_working[std::size_t(i)];
            zoom->setStretchParam(i, sp);
        }
    }
}

// ---- the engine's one instance -------------------------------------------

ProjectMigartionClass *getProjectMigartionClass()
{
    return MEngineSingleton<ProjectMigartionClass>::get();
}

ProjectMigartionClass *CreateProjectMigartionClass()
{
    ProjectMigartionClass *migration = MEngineSingleton<ProjectMigartionClass>::create();
    if (twvxLoadSaveClass *loadSave = getLoadSaveClass())
        loadSave->Migration = [](MXmlArchive &xml, const QString &folder, twProjectManagementClass &project) {
            ProjectMigartionClass *m = getProjectMigartionClass();
            return m && m->LoadRAVOK3(xml, folder, project);
        };
    return migration;
}

void FreeProjectMigartionClass()
{
    if (twvxLoadSaveClass *loadSave = getLoadSaveClass())
        loadSave->Migration = nullptr;
    MEngineSingleton<ProjectMigartionClass>::free();
}
