// The body of the engine's project file: what the project object writes
// below the root "project" and how its loaders read it back.

#include "engine/view/ProjectManagement.h"

#include "common/enginehelpers/EngineNumbers.h"
#include "common/system/Prompt.h"
#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/calibration/ImageOperations.h"
#include "engine/calibration/StretchParams.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/forms/VorlageForm.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/startup/EngineStartup.h"
#include "engine/files/IDMigrator.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Konstanten.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/OldFileAttributes.h"
#include "engine/files/Settings.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/ElementStructure.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ZoomObject.h"

#include <QDir>
#include <QFileInfo>

#include <exception>

using vxstXMLarchive::MXmlArchive;
using namespace oldfile;

namespace {

const QString kProjectNode = QStringLiteral("project");

// The archive's cursor back where it was when the section is done, since
// several section readers search the whole document and move it.
class CursorKeeper
{
public:
    explicit CursorKeeper(MXmlArchive &xml) : m_xml(xml), m_node(xml.GetCurrNode()) { }
    ~CursorKeeper() { m_xml.SetCurrNode(m_node); }
    CursorKeeper(const CursorKeeper &) = delete;
    CursorKeeper &operator=(const CursorKeeper &) = delete;

private:
    MXmlArchive &m_xml;
    pugi::xml_node m_node;
};

// One section read on its own: a failure leaves its defaults and the next
// sections are still read.
template <typename Read>
bool readSection(MXmlArchive &xml, Read read)
{
    CursorKeeper keep(xml);
    try {
        return read();
    } catch (const std::exception &) {
        return false;
    }
}

} // namespace

// ---- saving ---------------------------------------------------------------

void twProjectManagementClass::Save_2011newStyle(MXmlArchive &xml, bool SaveItems)
{
    setSPGUIDsToRooms();
    const twStructure *workspace = Workspace();
    if (!workspace || !workspace->GetItem(0))
        return;
    const QUuid defaultBuilding = save_2011newStyle_ProjectSettings(xml);
    xml.writeElemOpen(u"measurement");
    if (twZoomObject *zoom = ZoomObj()) {
        for (int nr = 0; nr < zoom->StretchParamsCount(); ++nr) {
            MStretchParams sp = zoom->StretchParamsByIndex(nr);
            if (sp.BuildingGUID.isNull())
                sp.BuildingGUID = defaultBuilding;
            if (sp.GUID.isNull())
                sp.GUID = QUuid::createUuid();
            SaveStretchParams(sp, xml);
            zoom->setStretchParam(nr, sp);
            if (twStructure *room = SaveItems ? GetRoom(nr) : nullptr) {
                room->SPGUID = sp.GUID;
                room->Save(xml);
            }
        }
    }
    xml.writeElemClose();
}

QUuid twProjectManagementClass::save_2011newStyle_ProjectSettings(MXmlArchive &xml)
{
    xml.writeElemOpen(u"projectsettings");
    if (const vx09Kartierungsverwaltung *mappings = Kartierungsverwaltung())
        mappings->Save_mappings(xml, nullptr);
    twSettings *settings = GetSettings();
    QStringList colors;
    if (settings) {
        for (int nr = 1; nr <= twSettings::kUserColors; ++nr)
            colors.append(settings->get_UserDefinedColor(nr));
    }
    twSettings::Save_Groupnames(xml, settings ? settings->getGroupNames() : QStringList());
    twSettings::Save_UserDefinedColors(xml, colors);
    // The project's own textures, which its elements and mappings refer to
    // by ID; a project without any writes no section.
    if (m_textures.Count() > 0)
        twSettings::Save_Textures(xml, &m_textures);
    if (const twvxDynamicSettingsClass *dynamic = DynamicSettings())
        dynamic->saveDynamicProjectSettings(xml);
    const QUuid defaultBuilding = saveBuildingStructure(xml);
    if (temporaryInformationCount() > 0) {
        xml.writeElemOpen(u"tInf");
        temporaryInformationClass::Save(xml);
        xml.writeElemClose();
    }
    saveProjectGUID(xml);
    xml.writeElemClose();
    return defaultBuilding;
}

// ---- loading --------------------------------------------------------------

bool twProjectManagementClass::loadCommonStart(MXmlArchive &xml, const QString &DefaultPath, bool &migrated)
{
    twvxLoadSaveClass *loadSave = getLoadSaveClass();
    if (loadSave)
        loadSave->LwhileLoading = true;
    Reset();
    PrepareNewProject();
    // The textures belong to the project that is read now.
    m_textures.Clear(true);
    QString version;
    if (!MXmlArchiveBase::getAttributeValue(u"version", xml.GetCurrNode(), version))
        version = vxKonstanten::GetProjectFileVersion();
    if (loadSave)
        loadSave->LoadVersion = version;
    if (FileVersionToInt(version, vxKonstanten::ProjectFileVersion) >= vxKonstanten::ProjectFileVersion) {
        // Only the exact current text is read by these loaders.
        migrated = false;
        const bool stop = version != vxKonstanten::GetProjectFileVersion();
        if (stop && loadSave)
            loadSave->LwhileLoading = false;
        return stop;
    }
    // Files of the predecessor go to the migration.
    if (loadSave)
        loadSave->LwhileProjectMigrateLoad = true;
    migrated = loadSave && loadSave->Migration && loadSave->Migration(xml, DefaultPath, *this);
    if (loadSave) {
        loadSave->LwhileProjectMigrateLoad = false;
        loadSave->LwhileLoading = false;
    }
    return true;
}

void twProjectManagementClass::finishLoad()
{
    IDMigrator migrator;
    if (twStructure *workspace = Workspace()) {
        workspace->registerAtIDMigrator(migrator);
        workspace->ResolveOldIds(migrator);
    }
    if (twvxLoadSaveClass *loadSave = getLoadSaveClass())
        loadSave->LwhileLoading = false;
}

bool twProjectManagementClass::Load_2011newStyle(MXmlArchive &xml, const QString &DefaultPath)
{
    bool answer = false;
    if (loadCommonStart(xml, DefaultPath, answer))
        return answer;
    twvxLoadSaveClass *loadSave = getLoadSaveClass();
    pugi::xml_node settingsNode;
    if (!xml.getNode(QStringLiteral("//projectsettings"), settingsNode))
        return false;
    load_2011newStyle_ProjectSettings(xml);

    auto structure = std::make_unique<twStructure>(kProjectNode, DrawObj());
    twStructure *project = structure.get();
    Workspace()->Add(std::move(structure));
    project->init();
    // Element loaders clear the result when one of them fails; it stays
    // cleared so that the caller can tell the user.
    if (loadSave)
        loadSave->LoadingResult = true;
    m_bodyNodes.valid = true;
    xml.getNodeList(QStringLiteral("//measurement/stretchparams"), m_bodyNodes.views);
    xml.getNode(QStringLiteral("//measurement"), m_bodyNodes.measurement);
    const int views = int(m_bodyNodes.views.size());
    for (int i = 0; i < views; ++i) {
        LoadAndApplyStretch(xml, i);
        LoadItems(xml, *project, ZoomObj()->StretchParams());
    }
    m_bodyNodes = BodyNodes();
    if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
        facade->Refresh();
    if (ZoomObj())
        ZoomObj()->checkStretchPicture();
    Load_Post(0);
    finishLoad();
    return true;
}

bool twProjectManagementClass::load_2011newStyle_ProjectSettings(MXmlArchive &xml)
{
    bool all = true;
    all &= readSection(xml, [&] {
        vx09Kartierungsverwaltung *mappings = Kartierungsverwaltung();
        return mappings && mappings->Load_mappings(xml, nullptr);
    });
    all &= Load_GroupNames(xml);
    all &= Load_UserDefinedColors(xml);
    readSection(xml, [&] { return loadProjectTextures(xml); });
    all &= readSection(xml, [&] {
        twvxDynamicSettingsClass *dynamic = DynamicSettings();
        return dynamic && dynamic->loadDynamicProjectSettings(xml);
    });
    all &= readSection(xml, [&] { return loadBuildingStructure(xml); });
    all &= loadTempInformation(xml);
    all &= readSection(xml, [&] { return loadProjectGUID(xml); });
    return all;
}

bool twProjectManagementClass::loadProjectTextures(MXmlArchive &xml)
{
    pugi::xml_node node;
    if (!xml.getNode(QStringLiteral("//projectsettings/textures"), node))
        return false;
    m_textures.Load(xml, node);
    return true;
}

int twProjectManagementClass::getNrOfStretchViews(const MXmlArchive &xml)
{
    MXmlArchive::NodeList nodes;
    xml.getNodeList(QStringLiteral("//measurement/stretchparams"), nodes);
    return int(nodes.size());
}

bool twProjectManagementClass::LoadAndApplyStretch(MXmlArchive &xml, int idx)
{
    twZoomObject *zoom = ZoomObj();
    if (!zoom || idx < 0)
        return false;
    zoom->SetNrofStretchViews(idx + 1);
    zoom->AssignStretchview(idx);
    MStretchParams sp = zoom->StretchParams();
    sp.KalibName = tr("Kalibrierung") + u' ' + QString::number(idx + 1);
    sp.BuildingGUID = GetBuidlingGUID();
    bool result = true;
    MXmlArchive::NodeList found;
    if (!m_bodyNodes.valid)
        xml.getNodeList(QStringLiteral("//measurement/stretchparams"), found);
    const MXmlArchive::NodeList &nodes = m_bodyNodes.valid ? m_bodyNodes.views : found;
    if (int(nodes.size()) > idx) {
        CursorKeeper keep(xml);
        xml.SetCurrNode(nodes[std::size_t(idx)]);
        try {
            result = LoadStretchParams(sp, xml);
        } catch (const std::exception &) {
            result = false;
        }
    }
    if (sp.bActive)
        ProjectControlVars.LActStretchIndex = idx;
    zoom->setStretchParam(idx, sp);
    if (result)
        ApplyStretch(sp);
    return result;
}

bool twProjectManagementClass::ApplyStretch(const MStretchParams &sp)
{
    twZoomObject *zoom = ZoomObj();
    if (!zoom)
        return true;
    const MCalibrationMethod method = calibrationMethod(sp.CalibrationMethod);
    const MCalibrationByValue m = sp.CalibrationByValueMethod;
    const bool belowTwoOrThree = m == MCalibrationByValue::calBy1Value
        || m == MCalibrationByValue::calBy2Values || m == MCalibrationByValue::calByStitcher;
    const MPunkt origin = MPunktXY(0, 0);
    const std::vector<MPunkt> &q = sp.deprecatedOriginalPoints;
    if (!q.empty()) {
        if (belowTwoOrThree && q.size() >= 8)
            zoom->ApplyStretch(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], origin, origin, sp.OBreite,
                sp.OHoehe, 0, sp.KalibName, method, m);
        else if (m == MCalibrationByValue::calByScale && q.size() == 10)
            zoom->ApplyStretch(q[0], q[1], q[2], q[3], q[4], q[5], q[6], q[7], q[8], q[9], sp.OBreite,
                sp.OHoehe, sp.OLaenge, sp.KalibName, method, m);
        else
            zoom->ApplyStretch(sp.p1, sp.p2, sp.p3, sp.P4, sp.OBreite, sp.OHoehe, sp.KalibName, method, m);
        return true;
    }
    if (belowTwoOrThree)
        zoom->ApplyStretch(sp.p1, sp.p2, sp.p3, sp.P4, sp.BreiteP1, sp.BreiteP2, sp.HoeheP1, sp.HoeheP2,
            origin, origin, sp.OBreite, sp.OHoehe, 0, sp.KalibName, method, m);
    else
        zoom->ApplyStretch(sp.p1, sp.p2, sp.p3, sp.P4, sp.BreiteP1, sp.BreiteP2, sp.HoeheP1, sp.HoeheP2,
            sp.DiaP1, sp.DiaP2, sp.OBreite, sp.OHoehe, sp.OLaenge, sp.KalibName, method, m);
    return true;
}

bool twProjectManagementClass::LoadItems(MXmlArchive &xml, twStructure &Item, const MStretchParams &sp)
{
    auto *floor = dynamic_cast<twStructure *>(Item.GetItem(0));
    auto *area = floor ? dynamic_cast<twStructure *>(floor->GetItem(0)) : nullptr;
    pugi::xml_node measurement = m_bodyNodes.measurement;
    if (!m_bodyNodes.valid)
        xml.getNode(QStringLiteral("//measurement"), measurement);
    if (!area || !measurement)
        return false;
    CursorKeeper keep(xml);
    xml.SetCurrNode(measurement);
    return area->LoadRoom(xml, nullptr, sp) > 0;
}

bool twProjectManagementClass::Load_GroupNames(MXmlArchive &xml)
{
    QStringList names;
    const bool found = readSection(xml, [&] { return twSettings::Load_Groupnames(xml, names); });
    if (names.size() < twSettings::kGroupNames) {
        names.clear();
        for (int nr = 1; nr <= twSettings::kGroupNames; ++nr)
            names.append(tr("Gruppe") + QStringLiteral(" %1").arg(nr));
    }
    if (twSettings *settings = GetSettings()) {
        for (int nr = 1; nr <= twSettings::kGroupNames; ++nr)
            settings->SetGroupName(nr, names[nr - 1]);
    }
    if (twFrontEndClass *frontEnd = getFrontEnd())
        frontEnd->setGroupNames(names);
    return found;
}

bool twProjectManagementClass::Load_UserDefinedColors(MXmlArchive &xml)
{
    QStringList colors;
    const bool found = readSection(xml, [&] { return twSettings::Load_UserDefinedColors(xml, colors); });
    twSettings *settings = GetSettings();
    if (!settings)
        return found;
    if (found) {
        for (int nr = 1; nr <= twSettings::kUserColors && nr <= colors.size(); ++nr)
            settings->set_UserDefinedColor(nr, colors[nr - 1]);
    } else {
        settings->initdefault_UserDefinedColor();
    }
    return found;
}

bool twProjectManagementClass::loadTempInformation(MXmlArchive &xml)
{
    return readSection(xml, [&] {
        pugi::xml_node node;
        if (!xml.getNode(QStringLiteral("//tInf"), node))
            return false;
        xml.SetCurrNode(node);
        temporaryInformationClass::Load(xml);
        return true;
    });
}

void twProjectManagementClass::loadPictureOperations(const MXmlArchive &xml, const QString &picture)
{
    twImageOperations *ops = ImageOps();
    if (!ops)
        return;
    ops->Reset(picture);
    const std::unique_ptr<twImageOperations> before = ops->Duplicate();
    ops->Load(xml);
    if (!ops->IsEqualTo(*before))
        if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
            facade->SetLastDisplayedImage(QString());
}

void twProjectManagementClass::showTemplatePicture(const QString &picture)
{
    if (picture.isEmpty())
        return;
    if (TvxVorlageForm *vorlage = getVorlageForm())
        vorlage->Add(picture, true, this);
    TImageEnVect *box = PaintBox();
    if (!ImageOps() || !box)
        return;
    // Replayed on the picture as shown: the view's picture goes onto the
    // surface first.
    if (twZoomObject *zoom = ZoomObj())
        zoom->checkStretchPicture();
    ImageOps()->Apply(box, false, false);
}

bool twProjectManagementClass::Load_2011oldStyle(MXmlArchive &xml, const QString &DefaultPath)
{
    bool answer = false;
    if (loadCommonStart(xml, DefaultPath, answer))
        return answer;
    twvxLoadSaveClass *loadSave = getLoadSaveClass();
    twZoomObject *zoom = ZoomObj();

    QString templatePicture;
    pugi::xml_node templateNode;
    if (xml.getNode(QStringLiteral("//template"), templateNode)) {
        bool present = false;
        const QString name = attributeText(templateNode, "name", present);
        if (present && !name.isEmpty())
            templatePicture = pictureBeside(name, DefaultPath);
    }

    MXmlArchive::NodeList views;
    xml.getNodeList(QStringLiteral("//stretchparams"), views);
    const bool single = views.size() == 1;
    int active = views.empty() ? 0 : -1;
    QString firstPicture;
    for (std::size_t n = 0; zoom && n < views.size(); ++n) {
        const int i = int(n);
        const pugi::xml_node v = views[n];
        zoom->SetNrofStretchViews(i + 1);
        zoom->AssignStretchview(i);
        MStretchParams sp = zoom->StretchParams();
        bool present = false;
        QString picture = attributeText(v, "name", present);
        picture = present && !picture.isEmpty() ? pictureBeside(picture, DefaultPath) : QString();
        if (!QFileInfo::exists(picture))
            picture = templatePicture;
        if (n == 0) {
            if (vxZeichenObjekt_InteractionClass *facade = DrawObj())
                facade->Refresh();
            loadPictureOperations(xml, picture);
            firstPicture = picture;
        }
        const QString building = attributeText(v, "BldgGUID", present);
        sp.BuildingGUID = present ? TextToGUID(building) : GetBuidlingGUID();
        const QString guid = attributeText(v, "StrtchPrmGUID", present);
        sp.GUID = present && !TextToGUID(guid).isNull() ? TextToGUID(guid) : QUuid::createUuid();
        zoom->setStretchParam(i, sp);
        std::vector<MPunkt> corners;
        for (const char *name : {"point1", "point2", "point3", "point4"})
            corners.push_back(StrToMPunkt(attributeText(v, name, present)));
        sp.p1 = corners[0];
        sp.p2 = corners[1];
        sp.p3 = corners[2];
        sp.P4 = corners[3];
        sp.CalibrationMethod = attributeInt(v, "cal_method", 1);
        sp.CalibrationByValueMethod = byValueMethod(attributeInt(v, "cal_byvaluemethod", 1));
        const int count = attributeInt(v, "cal_pt_count", -1);
        std::vector<MPunkt> points = corners;
        if (count >= 0) {
            points.clear();
            for (int k = 1; k <= count; ++k)
                points.push_back(
                    StrToMPunkt(attributeText(v, ("constpoint" + std::to_string(k)).c_str(), present)));
        }
        sp.OBreite = attributeDouble(v, "width", 0);
        sp.OHoehe = attributeDouble(v, "height", 0);
        sp.OLaenge = attributeDouble(v, "length", 0);
        const QString caption = attributeText(v, "s_name", present);
        sp.KalibName = present ? caption : tr("Kalibrierung") + u' ' + QString::number(i + 1);
        sp.bBaseAddiction = attributeBool(v, "b_base_addiction", single);
        sp.bVisible = attributeBool(v, "b_visible", true);
        sp.bActive = attributeBool(v, "b_active", true);
        sp.bWorking = attributeBool(v, "b_working", single);
        sp.dAddictionOfBase = attributeDouble(v, "d_AddictionOfBase", 0);
        sp.dAddictionOfCameraToArea = attributeDouble(v, "d_AddictionOfCameraToArea", 0);
        sp.dAddictionOfAreaToBase = attributeDouble(v, "d_AddictionOfAreaToBase", 0);
        if (attributeBool(v, "StrtchAppld", true)) {
            MStretchParams calibration = sp;
            calibration.deprecatedOriginalPoints = points;
            ApplyStretch(calibration);
        }
        MStretchParams stored = zoom->StretchParams();
        SetStretchSourcePicture(stored, picture);
        stored.KalibName = sp.KalibName;
        stored.bBaseAddiction = sp.bBaseAddiction;
        stored.bVisible = sp.bVisible;
        stored.bActive = sp.bActive;
        stored.bWorking = sp.bWorking;
        stored.dAddictionOfBase = sp.dAddictionOfBase;
        stored.dAddictionOfCameraToArea = sp.dAddictionOfCameraToArea;
        stored.dAddictionOfAreaToBase = sp.dAddictionOfAreaToBase;
        stored.CalibrationMethod = sp.CalibrationMethod;
        stored.CalibrationByValueMethod = sp.CalibrationByValueMethod;
        stored.BuildingGUID = sp.BuildingGUID;
        stored.GUID = sp.GUID;
        LoadRichtung(stored.Richtung, xml);
        zoom->setStretchParam(i, stored);
        if (sp.bWorking)
            active = i;
    }
    showTemplatePicture(firstPicture);
    readSection(xml, [&] {
        vx09Kartierungsverwaltung *mappings = Kartierungsverwaltung();
        return mappings && mappings->Load_mappings(xml, nullptr);
    });
    Load_GroupNames(xml);
    Load_UserDefinedColors(xml);

    auto structure = std::make_unique<twStructure>(kProjectNode, DrawObj());
    twStructure *project = structure.get();
    Workspace()->Add(std::move(structure));
    if (loadSave)
        loadSave->LoadingResult = true;
    {
        CursorKeeper keep(xml);
        project->Load(xml);
    }
    if (loadSave && !loadSave->LoadingResult) {
        prompt().error(tr("Projektelemente sind fehlerhaft! Das Laden wird abgebrochen."));
        doCreateEmptyProject();
        if (loadSave)
            loadSave->LwhileLoading = false;
        return false;
    }
    readSection(xml, [&] {
        twvxDynamicSettingsClass *dynamic = DynamicSettings();
        return dynamic && dynamic->loadDynamicProjectSettings(xml);
    });
    readSection(xml, [&] { return loadBuildingStructure(xml); });
    Load_Post(active);
    finishLoad();
    return true;
}

bool twProjectManagementClass::Load_Ravok3Style(MXmlArchive &xml, const QString &DefaultPath)
{
    bool migrated = false;
    loadCommonStart(xml, DefaultPath, migrated);
    // A file of the current version is no predecessor file.
    return migrated;
}

void twProjectManagementClass::Load_Post(int iWorkingStretch)
{
    // The visits below make every view current in turn; which one is
    // working stays as the file (or iWorkingStretch) says.
    std::vector<bool> working;
    if (const twZoomObject *z = ZoomObj()) {
        for (int i = 0; i < z->StretchParamsCount(); ++i)
            working.push_back(
                iWorkingStretch >= 0 ? i == iWorkingStretch : z->StretchParamsByIndex(i).bWorking);
    }
    if (RoomNr() != -1)
        UpdateAllDrawObjects(false);
    AssignRoomFromStretchVisibilityAndActivation();
    twZoomObject *zoom = ZoomObj();
    if (iWorkingStretch >= 0 && ActualRoom(iWorkingStretch) && zoom
        && iWorkingStretch < zoom->StretchParamsCount())
        zoom->AssignStretchview(iWorkingStretch);

    Load_Post_IndexCounter();
    Load_Post_Textures();
    const int current = zoom ? zoom->StretchIndex() : -1;
    const int currentRoom = RoomNr();
    for (int i = 0; i < RoomCount(); ++i) {
        Browse(0, 0, 0, i);
        if (zoom && i < zoom->StretchParamsCount())
            zoom->AssignStretchview(i);
        MergeHelpLines(true);
        twStructure *room = GetRoom(i);
        for (int k = 0; room && k < room->Count(); ++k) {
            twAttributObjekt *element = room->GetItem(k);
            if (element->isTemporaryInformation(QStringLiteral("im")))
                element->CreateMirror();
            element->UpdateDrawObject(false);
        }
    }
    if (currentRoom >= 0)
        ActualRoom(currentRoom);
    if (zoom && current >= 0 && current < zoom->StretchParamsCount())
        zoom->AssignStretchview(current);
    for (int i = 0; zoom && i < int(working.size()) && i < zoom->StretchParamsCount(); ++i) {
        MStretchParams sp = zoom->StretchParamsByIndex(i);
        sp.bWorking = working[std::size_t(i)];
        zoom->setStretchParam(i, sp);
    }
}

void twProjectManagementClass::Load_Post_IndexCounter()
{
    twSettings *settings = GetSettings();
    for (int i = 0; settings && i < RoomCount(); ++i) {
        const twStructure *room = GetRoom(i);
        for (int k = 0; k < room->Count(); ++k)
            settings->IncIndexCounter(room->GetItem(k)->getRaumelementeTyp());
    }
}

void twProjectManagementClass::Load_Post_Textures()
{
    vx09Kartierungsverwaltung *mappings = Kartierungsverwaltung();
    for (int i = 0; mappings && i < RoomCount(); ++i) {
        twStructure *room = GetRoom(i);
        for (int k = 0; k < room->Count(); ++k) {
            twAttributObjekt *element = room->GetItem(k);
            MKartierungEintrag mapping = mappings->GetKartierung(element->getKartierungNr());
            if (mapping.TextureDisplay.TextureIDREF != -1 && element->TextureIDREF() != -1) {
                mapping.TextureDisplay.TextureIDREF = -1;
                mappings->SetKartierung(element->getKartierungNr(), mapping);
                element->setTextureIDREF(-1);
            }
        }
    }
}
