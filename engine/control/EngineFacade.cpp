#include "engine/control/EngineFacade.h"

#include "engine/control/EngineStartup.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/DynamicSettings.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QFileInfo>
#include <QImageWriter>

#include <array>
#include <cmath>

namespace {

constexpr std::array<CommonStructs::TColor, 6> kPalette {
    0x0000FF, 0xFF0000, 0x008000, 0x00FFFF, 0xFFFFFF, 0x808080};

const twAttributObjekt *firstActive()
{
    const twProjectManagementClass *project = getProjectManagement();
    const twActiveList *active = project ? project->ActiveList() : nullptr;
    return active ? dynamic_cast<const twAttributObjekt *>(active->getFirstElement()) : nullptr;
}

template <typename T, typename F>
T readFirst(T none, F &&read)
{
    const twAttributObjekt *element = firstActive();
    return element ? read(element->getKartierung()) : none;
}

} // namespace

CommonStructs::TColor MappingColorIndexToColor(int index)
{
    return index >= 1 && index <= int(kPalette.size()) ? kPalette[std::size_t(index - 1)] : 0;
}

int MappingColorToColorIndex(CommonStructs::TColor colour)
{
    for (std::size_t i = 0; i < kPalette.size(); ++i)
        if (kPalette[i] == colour)
            return int(i) + 1;
    return 0;
}

int EngineAlphaValue(double alpha)
{
    if (!std::isfinite(alpha))
        return alpha > 0 ? 255 : 0;
    return int(std::clamp(std::lround(alpha), 0L, 255L));
}

QString &MEngineFacade::rememberedPicture()
{
    static QString name;
    return name;
}

QString &MEngineFacade::rememberedProject()
{
    static QString name;
    return name;
}

bool MEngineFacade::EngineInitialize(QWidget *surface)
{
    try {
        EngineStart(qobject_cast<TImageEnVect *>(surface));
    } catch (...) {
        return false;
    }
    return true;
}

void MEngineFacade::EngineDeinitialize()
{
    EngineStop(EngineSurface());
}

bool MEngineFacade::EngineLoadProject(const QString &Filename)
{
    twvxLoadSaveClass *files = getLoadSaveClass();
    return files && files->LoadProject(Filename, false, true);
}

bool MEngineFacade::EngineLoadPicture(const QString &Filename)
{
    twvxLoadSaveClass *files = getLoadSaveClass();
    twProjectManagementClass *project = getProjectManagement();
    if (!files || !project || !files->Bildladen(Filename, false))
        return false;
    // The picture is shown on the surface once the stretch names it.
    return project->ZoomObj() && !project->ZoomObj()->checkStretchPicture().isEmpty();
}

bool MEngineFacade::EngineLoadPictureOrProject(const QString &Picture, const QString &ProjectFile)
{
    rememberedPicture() = Picture;
    rememberedProject() = ProjectFile;
    if (QFileInfo::exists(ProjectFile)) {
        if (EngineLoadProject(ProjectFile))
            return true;
        // The sketch exists but does not load: keep it untouched.
        rememberedProject().clear();
    }
    return EngineLoadPicture(Picture);
}

void MEngineFacade::EngineSaveRememberedProject()
{
    if (rememberedPicture().isEmpty() || rememberedProject().isEmpty())
        return;
    twvxLoadSaveClass *files = getLoadSaveClass();
    if (!files)
        return;
    files->SaveProjectAs(rememberedProject());
    rememberedPicture().clear();
    rememberedProject().clear();
}

int MEngineFacade::EngineElementCountInRoom()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project ? project->NumberOfElementsinRoom() : 0;
}

bool MEngineFacade::EngineSaveVectoredPictureFast(
    const QString &Path, int NewWidth, int NewHeight, int JPEGQuality, bool overwriteFileIfExist)
{
    twProjectManagementClass *project = getProjectManagement();
    TImageEnVect *box = project ? project->PaintBox() : nullptr;
    if (!box || box->picture().isNull())
        return false;
    if (!overwriteFileIfExist && QFileInfo::exists(Path))
        return false;
    QImage picture = box->picture().convertToFormat(QImage::Format_RGB32);
    box->DrawVectsTo(picture, picture.rect(), 1.0, true, 1.0, false, false);
    if (NewWidth > 0 && NewHeight > 0 && picture.size() != QSize(NewWidth, NewHeight))
        picture = picture.scaled(NewWidth, NewHeight, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QImageWriter writer(Path, "jpg");
    writer.setQuality(std::clamp(JPEGQuality, 0, 100));
    return writer.write(picture);
}

bool MEngineFacade::EngineProjectChanged() const
{
    const twProjectManagementClass *project = getProjectManagement();
    return project && project->DynamicSettings() && project->DynamicSettings()->ProjectChanged();
}

void MEngineFacade::EngineSetEventsAllowed(bool allowed)
{
    twProjectManagementClass *project = getProjectManagement();
    if (project && project->DynamicSettings())
        project->DynamicSettings()->globalEventsAllowed = allowed;
}

int MEngineFacade::EngineActiveElementCount() const
{
    const twProjectManagementClass *project = getProjectManagement();
    return project && project->ActiveList() ? project->ActiveList()->Count() : 0;
}

CommonStructs::TColor MEngineFacade::EngineGetBorderColor() const
{
    return readFirst<CommonStructs::TColor>(
        0, [](const MKartierungEintrag &m) { return m.CommonData.Randfarbe; });
}

CommonStructs::TColor MEngineFacade::EngineGetFillColor() const
{
    return readFirst<CommonStructs::TColor>(
        0, [](const MKartierungEintrag &m) { return m.GDIDisplay.Fuellfarbe; });
}

int MEngineFacade::EngineGetBorderLineStyle() const
{
    return readFirst(0, [](const MKartierungEintrag &m) { return int(m.CommonData.RandLinienStil); });
}

int MEngineFacade::EngineGetBorderWidth() const
{
    return readFirst(0, [](const MKartierungEintrag &m) { return m.CommonData.RandStaerke; });
}

bool MEngineFacade::EngineGetBorderOn() const
{
    return readFirst(true, [](const MKartierungEintrag &m) { return m.CommonData.RandAn; });
}

double MEngineFacade::EngineGetAlpha() const
{
    return readFirst(0.0, [](const MKartierungEintrag &m) { return double(m.TransparentDisplay.Alpha); });
}

int MEngineFacade::EngineGetFontSize() const
{
    return readFirst(0, [](const MKartierungEintrag &m) { return m.CommonData.FontSize; });
}

void installEngineFacade()
{
    static MEngineFacade facade;
    setPreviewFacade(&facade);
}
