#include "engine/control/startup/EngineFacade.h"

#include "engine/calibration/RenderControlClass.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineStartup.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/elements/HasTextObject.h"
#include "engine/elements/TextObjektInputForm.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/Settings.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/model/DynamicSettings.h"
#include "engine/model/GraphicalBitmapElement.h"
#include "engine/model/RoomElement.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QFileInfo>
#include <QLabel>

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

// Applies change to the mapping of every selected element, in list order.
template <typename F>
void changeSelected(F &&change)
{
    twProjectManagementClass *project = getProjectManagement();
    const twActiveList *active = project ? project->ActiveList() : nullptr;
    if (!active)
        return;
    for (int i = 0; i < active->Count(); ++i) {
        auto *element = dynamic_cast<twAttributObjekt *>(active->getElement(i));
        if (!element)
            continue;
        MKartierungEintrag mapping = element->getKartierung();
        change(mapping, *element);
        element->setKartierung(mapping);
        element->SetAppearanceChanged(true);
    }
}

QLabel *defaultPanel(QLabel *TGUIControlForm::*panel)
{
    TGUIControlForm *form = TGUIControlForm::instance();
    return form ? form->*panel : nullptr;
}

void setDefaultText(QLabel *TGUIControlForm::*panel, const QString &text)
{
    if (QLabel *label = defaultPanel(panel))
        label->setText(text);
}

void setDefaultColour(QLabel *TGUIControlForm::*panel, CommonStructs::TColor colour)
{
    if (QLabel *label = defaultPanel(panel))
        TGUIControlForm::instance()->setPanelColour(label, imageview::colorOf(colour));
}

// A key of the arrow-key moves, after the move distance.
void moveBy(int n, int key)
{
    twFrontEndClass *front = getFrontEnd();
    if (!front)
        return;
    front->MoveDistance = n;
    front->Hotkey(key, Qt::NoModifier);
}

MSpeedButton *toolButton(const char *name)
{
    TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance();
    return tools ? tools->speedButton(QString::fromLatin1(name)) : nullptr;
}

// The buttons of the host's drawing tools; at most one of them is down.
constexpr const char *kToolButtons[] {
    "LinieSB", "PolygonFlSB", "BogenFlSB", "KreisFlSB", "RechteckBy2PointsFlSB", "MaszlinieSB", "TextSB"};

// The tool button goes down; what it starts is the next press's business.
// The host's other tools come up: they sit on different panels of the tool
// form, so their groups do not release each other, and the next press
// would start the first one still down.
void pressToolButton(const char *name, bool click = false)
{
    if (MSpeedButton *button = toolButton(name)) {
        for (const char *other : kToolButtons)
            if (MSpeedButton *b = toolButton(other); b && b != button)
                b->setDown(false);
        button->setDown(true);
        if (click)
            button->Click();
    }
}

void pressMainFormButton(const char *name)
{
    TGUIControlForm *form = TGUIControlForm::instance();
    if (MSpeedButton *button = form ? form->speedButton(QString::fromLatin1(name)) : nullptr) {
        button->setDown(true);
        button->Click();
    }
}

RenderControlClass *renderControl()
{
    twProjectManagementClass *project = getProjectManagement();
    return project ? project->RenderControl() : nullptr;
}

// A new render mode shows once the areas are rendered and drawn again: the
// fillings of the line mode go, those of the other modes come back.
void showRenderMode()
{
    if (RenderControlClass *render = renderControl())
        render->RenderMode_View(static_cast<twBase *>(nullptr), true);
    if (twProjectManagementClass *project = getProjectManagement())
        project->UpdateAllDrawObjects(true);
    if (TImageEnVect *surface = EngineSurface())
        surface->ForceUpdate();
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
    // A start step that refused (the update notice's "exit") has stopped
    // the engine again.
    if (!isEngineRunning())
        return false;
    // The host's window stands for the engine's main window, whose creation
    // opens the mouse road: without it no move reaches the controller, so
    // no rubber band follows the cursor and no click picks an element.
    if (twFrontEndClass *front = getFrontEnd(); front && surface)
        front->Arbeitsbereichinitialisiert = true;
    if (twControlObjectX *control = getControlObject(); control && surface)
        control->SetMouseEnabled(true);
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
    twActionClass *actions = getActionClass();
    return actions
        && actions->saveVectoredPictureFast(Path, NewWidth, NewHeight, JPEGQuality, overwriteFileIfExist);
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

QString MEngineFacade::EngineGetText() const
{
    const auto *text = dynamic_cast<const twhasTextObject *>(firstActive());
    return text ? text->Text() : QString();
}

void MEngineFacade::EngineUpdateAllRooms()
{
    if (twProjectManagementClass *project = getProjectManagement())
        project->UpdateAllDrawObjectsAllRooms(true);
}

void MEngineFacade::EngineForceUpdate()
{
    if (TImageEnVect *surface = EngineSurface())
        surface->ForceUpdate();
}

void MEngineFacade::EngineSetBorderOn(bool on)
{
    changeSelected([on](MKartierungEintrag &m, twAttributObjekt &) { m.CommonData.RandAn = on; });
    EngineUpdateAllRooms();
    EngineForceUpdate();
}

void MEngineFacade::EngineSetBorderColor(CommonStructs::TColor colour)
{
    changeSelected([colour](MKartierungEintrag &m, twAttributObjekt &) { m.CommonData.Randfarbe = colour; });
    EngineUpdateAllRooms();
    EngineForceUpdate();
}

void MEngineFacade::EngineSetFillColor(CommonStructs::TColor colour)
{
    changeSelected([colour](MKartierungEintrag &m, twAttributObjekt &) { m.GDIDisplay.Fuellfarbe = colour; });
    EngineUpdateAllRooms();
    EngineForceUpdate();
}

void MEngineFacade::EngineSetBorderLineStyle(int style)
{
    changeSelected([style](MKartierungEintrag &m, twAttributObjekt &) {
        m.CommonData.RandLinienStil = TPenStyle(style);
    });
    EngineUpdateAllRooms();
    EngineForceUpdate();
}

void MEngineFacade::EngineSetBorderWidth(int width)
{
    changeSelected([width](MKartierungEintrag &m, twAttributObjekt &) { m.CommonData.RandStaerke = width; });
    EngineUpdateAllRooms();
    EngineForceUpdate();
}

void MEngineFacade::EngineSetFontSize(int size)
{
    changeSelected([size](MKartierungEintrag &m, twAttributObjekt &) { m.CommonData.FontSize = size; });
    EngineUpdateAllRooms();
    EngineForceUpdate();
}

void MEngineFacade::EngineSetText(const QString &text)
{
    twProjectManagementClass *project = getProjectManagement();
    const twActiveList *active = project ? project->ActiveList() : nullptr;
    for (int i = 0; active && i < active->Count(); ++i)
        if (auto *element = dynamic_cast<twhasTextObject *>(active->getElement(i)))
            element->setText(text);
    EngineUpdateAllRooms();
    EngineForceUpdate();
}

void MEngineFacade::EngineSetAlpha(double alpha)
{
    const int a = EngineAlphaValue(alpha);
    changeSelected([a](MKartierungEintrag &m, twAttributObjekt &element) {
        m.TransparentDisplay.Alpha = a;
        m.CommonData.DisplayMode = a != 0 ? MKartierungEintragDisplayMode::transparentView
                                          : MKartierungEintragDisplayMode::GDIView;
        if (dynamic_cast<twRoomelement *>(&element))
            if (auto *bitmap = dynamic_cast<twGraphicalBitmapElement *>(&element))
                bitmap->setBitmapExAlpha(a);
    });
}

void MEngineFacade::EngineSetDefaultBorderOn(bool on)
{
    setDefaultText(&TGUIControlForm::mitRahmenPanel, on ? QStringLiteral("1") : QStringLiteral("0"));
}

void MEngineFacade::EngineSetDefaultFontName(const QString &name)
{
    setDefaultText(&TGUIControlForm::TextFontP, name);
}

void MEngineFacade::EngineSetDefaultFontSize(int size)
{
    setDefaultText(&TGUIControlForm::TextFontSizeP, QString::number(size));
}

void MEngineFacade::EngineSetDefaultFontSize(int size, int Nr)
{
    EngineSetDefaultFontSize(size);
    if (TvxTextObjektInputForm *text = getTextObjektInputForm())
        text->setTextHeight(Nr);
}

void MEngineFacade::EngineSetDefaultFillColor(CommonStructs::TColor colour)
{
    setDefaultColour(&TGUIControlForm::SpeziaFlaechenFarbeP, colour);
}

void MEngineFacade::EngineSetDefaultBorderColor(CommonStructs::TColor colour)
{
    setDefaultColour(&TGUIControlForm::SpezialLinienFarbeP, colour);
}

void MEngineFacade::EngineSetDefaultLineStyle(int style)
{
    setDefaultText(&TGUIControlForm::Linienstilpanel, QString::number(style));
}

void MEngineFacade::EngineSetDefaultAlpha(double alpha)
{
    setDefaultText(&TGUIControlForm::TransparentDisplayAlpha, QString::number(EngineAlphaValue(alpha)));
}

void MEngineFacade::EngineSetDefaultBorderWidth(int width)
{
    setDefaultText(&TGUIControlForm::LinienstaerkePanel, QString::number(width));
}

int MEngineFacade::EngineGetAction()
{
    const twControlObjectX *control = getControlObject();
    return control ? int(control->Aktion()) : MPreviewFacade::EngineGetAction();
}

QString MEngineFacade::EngineGetActiveElementClassName() const
{
    const twProjectManagementClass *project = getProjectManagement();
    const twActiveList *active = project ? project->ActiveList() : nullptr;
    return EngineElementClassName(active ? active->getFirstElement() : nullptr);
}

bool MEngineFacade::EngineSaveVectoredPicture(
    const QString &Path, int NewWidth, int NewHeight, int JPEGQuality, bool overwriteFileIfExist)
{
    twActionClass *actions = getActionClass();
    return actions
        && actions->saveVectoredPicture(Path, NewWidth, NewHeight, JPEGQuality, overwriteFileIfExist);
}

void MEngineFacade::EngineZoomFit()
{
    if (twZoomOperationClass *zoom = getZoomOperation())
        zoom->ZoomGrenzen();
}

void MEngineFacade::EngineZoomIn()
{
    if (twZoomOperationClass *zoom = getZoomOperation())
        zoom->ZoomPlus();
}

void MEngineFacade::EngineZoomOut()
{
    if (twZoomOperationClass *zoom = getZoomOperation())
        zoom->ZoomMinus();
}

void MEngineFacade::EngineRenderModeLine()
{
    pressMainFormButton("RenderModeLineSB");
    showRenderMode();
}

void MEngineFacade::EngineRenderModeColor()
{
    pressMainFormButton("RenderModeTextureSB");
    showRenderMode();
}

void MEngineFacade::EngineRenderModePresentation()
{
    if (RenderControlClass *render = renderControl())
        render->RenderMode_View(RenderControlClass::PresentationMode);
    if (twSettings *settings = GetSettings())
        settings->LDisplaySettings.DisplayMode = 2;
    showRenderMode();
}

void MEngineFacade::EngineRenderActiveElements()
{
    if (RenderControlClass *render = renderControl())
        render->RenderMode_View_ActiveElementsOnly();
}

void MEngineFacade::EngineSetMoveDistance(int n)
{
    if (twFrontEndClass *front = getFrontEnd())
        front->MoveDistance = n;
}

void MEngineFacade::EngineMoveUp(int n)
{
    moveBy(n, Qt::Key_Up);
}

void MEngineFacade::EngineMoveDown(int n)
{
    moveBy(n, Qt::Key_Down);
}

void MEngineFacade::EngineMoveLeft(int n)
{
    moveBy(n, Qt::Key_Left);
}

void MEngineFacade::EngineMoveRight(int n)
{
    moveBy(n, Qt::Key_Right);
}

void MEngineFacade::EngineSnapOff()
{
    if (twFrontEndClass *front = getFrontEnd())
        front->FangAus();
}

void MEngineFacade::EngineSnapOn(int FW)
{
    if (twFrontEndClass *front = getFrontEnd())
        front->FangX(FW);
}

void MEngineFacade::EngineSetOrthogonalMode(bool on)
{
    if (twFrontEndClass *front = getFrontEnd())
        front->SetOrthogonalMode(on);
}

void MEngineFacade::EngineESC()
{
    if (twActionClass *actions = getActionClass())
        actions->ESC(2);
}

void MEngineFacade::EngineResetOrtho()
{
    EngineESC();
    EngineSetOrthogonalMode(false);
}

void MEngineFacade::EngineDeleteActiveElements()
{
    if (twFrontEndClass *front = getFrontEnd())
        front->RemoveClick();
}

void MEngineFacade::EngineSelectLineCommand()
{
    pressToolButton("LinieSB");
}

void MEngineFacade::EngineSelectPolygonCommand()
{
    pressToolButton("PolygonFlSB");
}

void MEngineFacade::EngineSelectArcCommand()
{
    pressToolButton("BogenFlSB");
}

void MEngineFacade::EngineSelectCircleCommand()
{
    pressToolButton("KreisFlSB");
}

void MEngineFacade::EngineSelectRectangle2PCommand()
{
    pressToolButton("RechteckBy2PointsFlSB");
}

void MEngineFacade::EngineSelectDimensionLineCommand()
{
    pressToolButton("MaszlinieSB");
}

void MEngineFacade::EngineSelectTextCommand()
{
    pressToolButton("TextSB", true);
}

void installEngineFacade()
{
    static MEngineFacade facade;
    setPreviewFacade(&facade);
}
