// The commands of the engine main form's menu items and tool-bar buttons
// that go to the action class, the zoom operations, the load/save commands
// and the front end. The menu's captions and the recurring patterns are in
// GUIControlFormMenu.cpp.

#include "common/enginehelpers/EngineFiles.h"
#include "common/files/FileUtilities.h"
#include "common/files/ProgramFolders.h"
#include "common/system/Prompt.h"
#include "engine/control/actions/ActionClass.h"
#include "engine/control/actions/ZoomOperationClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/PreviousNextButton.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/model/ActiveList.h"
#include "engine/model/AttributObjekt.h"
#include "engine/view/DrawObject.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ZoomObject.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QMenu>
#include <QRadioButton>

#include <functional>

namespace {
// Runs f with the engine object Get answers, when there is one.
template <auto Get, typename F>
void with(F &&f)
{
    if (auto *object = Get())
        f(*object);
}

using ZoomCommand = void (twZoomOperationClass::*)();
} // namespace

void TGUIControlForm::onItem(const char *name, std::function<void()> command)
{
    if (QAction *item = menuItem(QString::fromLatin1(name)))
        connect(item, &QAction::triggered, this, [command = std::move(command)] { command(); });
}

void TGUIControlForm::onButton(const char *name, std::function<void()> command)
{
    if (MSpeedButton *button = speedButton(QString::fromLatin1(name)))
        connect(button, &QToolButton::clicked, this, [command = std::move(command)] { command(); });
}

QAbstractButton *TGUIControlForm::toolFormButton(const QString &name) const
{
    // The page of the chosen work step lives in the navigator, and the
    // navigator may live in the host main form.
    if (const auto *tools = qobject_cast<const TGUIControlFormOutSourced *>(m_toolForm.data()))
        if (auto *onToolForm = tools->control<QAbstractButton>(name))
            return onToolForm;
    return qobject_cast<QAbstractButton *>(component(name));
}

vx09PreviousNextButton *TGUIControlForm::toolFormNextButton(const QString &name) const
{
    if (const auto *tools = qobject_cast<const TGUIControlFormOutSourced *>(m_toolForm.data()))
        if (auto *onToolForm = tools->control<vx09PreviousNextButton>(name))
            return onToolForm;
    return qobject_cast<vx09PreviousNextButton *>(component(name));
}

void TGUIControlForm::openExample(const QString &fileName)
{
    twActionClass *a = getActionClass();
    if (!a || a->isMDBVersion())
        return;
    const QString name = QDir(GetProjectDocumentsFolder()).absoluteFilePath(fileName);
    with<getLoadSaveClass>([&](twvxLoadSaveClass &l) { l.LoadContent(name, false); });
}

void TGUIControlForm::connectCommands()
{
    connectFileCommands();
    connectEditCommands();
    connectViewCommands();
    connectExtrasCommands();
    for (const char *logo : {"Image7", "Image9"})
        if (QWidget *image = BannerPanel->findChild<QWidget *>(QString::fromLatin1(logo)))
            image->installEventFilter(this);
}

void TGUIControlForm::connectFileCommands()
{
    onItem("NeuesProjekt1", [this] {
        with<getLoadSaveClass>([this](twvxLoadSaveClass &l) {
            if (!l.NewProject())
                return;
            // Without a start picture to show, the photo of the closed
            // project must not stay on the surface.
            if (TImageEnVect *box = currentPaintBox();
                box && !QFileInfo::exists(ExpandFileName(GetStartPicturePath())))
                box->setPicture(QImage());
            // The caption no longer names the photo or project that was open.
            with<getFrontEnd>([](twFrontEndClass &f) { f.Caption(true); });
        });
    });
    onItem("BildOeffnenMM", [] { with<getFrontEnd>([](twFrontEndClass &f) { f.BildOeffnenSBClick(); }); });
    onItem("BildOeffnenByClippboardMM", [] { with<getActionClass>([](twActionClass &a) { a.Paste(); }); });
    onItem("BildScanSourceMM", [this] {
        QAction *scan = menuItem(QStringLiteral("BildScanMM"));
        twActionClass *a = getActionClass();
        if (a && a->AcquireSource()) {
            scan->setEnabled(true);
            scan->trigger();
        } else {
            scan->setEnabled(false);
        }
    });
    onItem("BildScanMM", [this] {
        twActionClass *a = getActionClass();
        menuItem(QStringLiteral("BildScanMM"))->setEnabled(a && a->AcquireScan());
    });
    const auto open = [this] {
        if (twActionClass *a = getActionClass())
            a->ProjektOeffnen(this);
    };
    onItem("ProjektOeffnenMM", open);
    onButton("ProjektOeffnenSB", open);
    onItem("BeispielHllflche1", [this] { openExample(QStringLiteral("Bsp 1.ovz")); });
    onItem("BeispielSolarmodule1", [this] { openExample(QStringLiteral("Bsp 3.ovz")); });
    onItem("BeispielFarbgestaltung1", [this] { openExample(QStringLiteral("Bsp 2.ovz")); });
}

void TGUIControlForm::connectEditCommands()
{
    onButton("UndoSB", [] { with<getActionClass>([](twActionClass &a) { a.Undo(); }); });
    onButton("RedoSB", [] { with<getActionClass>([](twActionClass &a) { a.Redo(); }); });
    onItem("CutMM", [] { with<getActionClass>([](twActionClass &a) { a.CutClp(); }); });
    onItem("CopyMM", [] { with<getActionClass>([](twActionClass &a) { a.CopyClp(); }); });
    onItem("PasteMM", [] { with<getActionClass>([](twActionClass &a) { a.PasteClp(); }); });
    onItem("RemoveMM", [] { with<getFrontEnd>([](twFrontEndClass &f) { f.RemoveClick(); }); });
    onItem("RemoveConstructionLineMM",
        [] { with<getFrontEnd>([](twFrontEndClass &f) { f.RemoveConstructionLineClick(); }); });
    onItem("BildbearbeitenMM", [] { with<getZoomOperation>([](twZoomOperationClass &z) { z.ZoomGrenzen(); }); });
    onItem("Gruppierungauflsen1", [] {
        const QList<twBase *> active = twActionClass::activeElements();
        if (active.isEmpty() || !isProjectManagementCreated())
            return;
        if (auto *first = dynamic_cast<twAttributObjekt *>(active.first()))
            getProjectManagement()->releaseGroup(first);
    });
}

void TGUIControlForm::connectViewCommands()
{
    // Tool-bar buttons and menu items of the zoom commands.
    static const std::pair<const char *, ZoomCommand> zoomCommands[] = {
        {"ZoomFensterSB", &twZoomOperationClass::ZoomArea},
        {"ZoomPlusSB", &twZoomOperationClass::ZoomPlus},
        {"ZoomArbeitsbereichSB", &twZoomOperationClass::ZoomGrenzen},
        {"ZoomMinusSB", &twZoomOperationClass::ZoomMinus},
        {"Zoom11SB", &twZoomOperationClass::Zoom100},
        {"ZoomArbeitsbereichMM", &twZoomOperationClass::ZoomGrenzen},
        {"ZoomFensterMM", &twZoomOperationClass::ZoomArea},
        {"Zoom100", &twZoomOperationClass::Zoom100},
        {"ZoomPlusMM", &twZoomOperationClass::ZoomPlus},
        {"ZoomMinusMM", &twZoomOperationClass::ZoomMinus},
    };
    for (const auto &[name, command] : zoomCommands) {
        const ZoomCommand c = command;
        const auto run = [c] { with<getZoomOperation>([c](twZoomOperationClass &z) { (z.*c)(); }); };
        if (QByteArray(name).endsWith("SB"))
            onButton(name, run);
        else
            onItem(name, run);
    }
    onItem("ZoomArbeitsbereichFensterMM", [this] {
        clickSpeedButton(QStringLiteral("ZoomArbeitsbereichSB"));
        clickSpeedButton(QStringLiteral("ZoomFensterSB"));
    });
    onButton("AusrichtungSB", [] { with<getFrontEnd>([](twFrontEndClass &f) { f.Ausrichtung(); }); });
    onButton("OrthomodusSB", [this] {
        const bool down = speedButton(QStringLiteral("OrthomodusSB"))->Down();
        with<getFrontEnd>([down](twFrontEndClass &f) { f.SetOrthogonalMode(down); });
    });
    for (const auto &[name, alpha] : {std::pair {"BildSaettigung100SB", 100}, std::pair {"BildSaettigung66SB", 66},
             std::pair {"BildSaettigung33SB", 33}}) {
        const int value = alpha;
        onButton(name, [value] { with<getActionClass>([value](twActionClass &a) { a.SetAlphaVal(value); }); });
    }
    onItem("FangKleinMM", [] { with<getFrontEnd>([](twFrontEndClass &f) { f.FangKlein(); }); });
    onItem("FangXMM", [] { with<getFrontEnd>([](twFrontEndClass &f) { f.FangX(-1); }); });
    onItem("FangAusMM", [] { with<getFrontEnd>([](twFrontEndClass &f) { f.FangAus(); }); });
    // Area and opening mode exclude each other.
    for (const auto &[mine, other] :
        {std::pair {"FlaechenModeMM", "LochModeMM"}, std::pair {"LochModeMM", "FlaechenModeMM"}}) {
        const QString self = QString::fromLatin1(mine), partner = QString::fromLatin1(other);
        menuItem(self)->setCheckable(true);
        onItem(mine, [this, self, partner] {
            menuItem(self)->setChecked(true);
            menuItem(partner)->setChecked(false);
        });
    }
    // The plan display only flips its mark: the plan view draws nothing of
    // its own.
    menuItem(QStringLiteral("Plandarstellung1"))->setCheckable(true);
    QAction *buffered = menuItem(QStringLiteral("DoublebufferedMI"));
    buffered->setCheckable(true);
    connect(buffered, &QAction::triggered, this, [](bool checked) {
        if (vxZeichenObjekt_InteractionClass *draw = vxZeichenObjekt_InteractionClass::instance())
            draw->setPaintBoxDoublebuffered(checked);
    });
    onItem("Anzeigeaktualisieren1", [] {
        if (vxZeichenObjekt_InteractionClass *draw = vxZeichenObjekt_InteractionClass::instance())
            draw->Refresh();
    });
}

void TGUIControlForm::connectExtrasCommands()
{
    onItem("PropertiesMM", [this] {
        with<getFrontEnd>([this](twFrontEndClass &f) {
            f.ElementeigenschaftenClick(menuItem(QStringLiteral("PropertiesMM")));
        });
    });
    onItem("ElementToFrontMM", [] { with<getActionClass>([](twActionClass &a) { a.BringToFront(); }); });
    onItem("ElementToBackMM", [] { with<getActionClass>([](twActionClass &a) { a.MoveToBack(); }); });
    onItem("vxEinstellungen1", [] { with<getActionClass>([](twActionClass &a) { a.ShowSettingsDialog(); }); });
    onItem("Stitcherstarten1", [] { with<getActionClass>([](twActionClass &a) { a.startStitcher(); }); });
    onItem("HomePageMM", [] { with<getActionClass>([](twActionClass &a) { a.showHomepage(nullptr, QString()); }); });
    // The test menu never shows; its entries still do what they say.
    onItem("updatePicturesPC", [] { with<getFrontEnd>([](twFrontEndClass &f) { f.updatePageControl(); }); });
    onItem("Kalibrierungkopieren1", [] { with<getFrontEnd>([](twFrontEndClass &f) { f.CopyCalibration(); }); });
    onItem("neueKalibrierungsetzen1", [] {
        with<getFrontEnd>([](twFrontEndClass &f) {
            if (f.NewCalibration() && isProjectManagementCreated())
                f.SetKalibrierung(getProjectManagement()->RoomCount() - 1, true);
        });
    });
    onItem("Kalibrierunglschen1", [this] { deleteCalibration(); });
    onItem("checkStretchPicture1", [] {
        if (isProjectManagementCreated() && getProjectManagement()->ZoomObj())
            getProjectManagement()->ZoomObj()->checkStretchPicture();
    });
}

void TGUIControlForm::connectCalibrationCommands()
{
    // Setting the lens-correction buttons down first, then acting as them.
    for (const auto &[item, button] :
        {std::pair {"Konstruktionsliniezeichnen1", "ObjektivkorrekturKonstruktionslinieSB"},
            std::pair {"Konstruktionslinielschen1", "ObjektivkorrekturRemoveSB"}}) {
        const QString name = QString::fromLatin1(button);
        onItem(item, [this, name] {
            if (auto *b = qobject_cast<MSpeedButton *>(toolFormButton(name))) {
                b->setDown(true);
                b->Click();
            }
        });
    }
    onItem("rechteckigesBild1", [this] {
        auto *yes = qobject_cast<QRadioButton *>(toolFormButton(QStringLiteral("LensCorrectionRectangleYesRB")));
        auto *no = qobject_cast<QRadioButton *>(toolFormButton(QStringLiteral("LensCorrectionRectangleNoRB")));
        if (!yes || !no)
            return;
        (yes->isChecked() ? no : yes)->setChecked(true);
    });
    for (const auto &[item, corner] : {std::pair {"Punktobenlinks1", "OLCB"}, std::pair {"Punktobenrechts1", "ORCB"},
             std::pair {"Punktuntenlinks1", "ULCB"}, std::pair {"Punktuntenrechts1", "URCB"}}) {
        const QString name = QString::fromLatin1(corner);
        onItem(item, [this, name] {
            if (QAbstractButton *b = toolFormButton(name))
                b->setChecked(true);
            if (TGUIControlFormOutSourced *tools = TGUIControlFormOutSourced::instance())
                tools->checkHG();
        });
    }
    onItem("CalibrationNextMM", [] { with<getFrontEnd>([](twFrontEndClass &f) { f.KalibrierungNextClick(); }); });
    QAction *list = menuItem(QStringLiteral("CalibrationListDialogMM"));
    list->setCheckable(true);
    connect(list, &QAction::triggered, this, [this, list](bool checked) {
        QAbstractButton *b = toolFormButton(QStringLiteral("CalibrationListDialogSB"));
        if (auto *sb = qobject_cast<MSpeedButton *>(b))
            sb->setDown(checked);
        with<getFrontEnd>([&](twFrontEndClass &f) { f.KalibrierungListDialogClick(checked, b, list); });
    });
}

void TGUIControlForm::deleteCalibration()
{
    if (!isProjectManagementCreated())
        return;
    const QMessageBox::StandardButton answer = prompt().message(
        tr("Wollen Sie die aktuelle Kalibrierung wirklich löchen?\n\r(alle Vektoren werden gelöscht)"),
        QString(), MPromptIcon::Question, QMessageBox::Yes | QMessageBox::No, QMessageBox::No, this);
    if (answer != QMessageBox::Yes)
        return;
    twProjectManagementClass *p = getProjectManagement();
    twActionClass *a = getActionClass();
    if (!a || !a->KalibrierungLoeschen(p->RoomNr()))
        return;
    if (p->ZoomObj())
        p->ZoomObj()->checkStretchPicture();
    with<getFrontEnd>([](twFrontEndClass &f) { f.updateGUI(); });
}
