#pragma once

// A running engine with its forms, a picture of a chosen size, and the
// steps a user takes: tool buttons pressed, surface clicks and keys.

#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ProjectManagement.h"
#include "engine/view/ProjectManagementQueries.h"
#include "helpers/RunningEngine.h"

class FrontEndFixture : public RunningEngineTest
{
protected:
    void SetUp() override
    {
        RunningEngineTest::SetUp();
        EngineStart(&host);
        tools = TGUIControlFormOutSourced::instance();
        main = TGUIControlForm::instance();
        front = getFrontEnd();
        control = getControlObject();
        project = getProjectManagement();
        ASSERT_TRUE(tools && main && front && control && project);
    }
    using MRaumElemente = CommonStructs::MRaumElemente;
    using vxAktion = CommonStructs::vxAktion;

    void load(QSize size = QSize(400, 300))
    {
        MEngineFacade facade;
        ASSERT_TRUE(facade.EngineLoadPicture(writePicture(QStringLiteral("house.jpg"), size)));
    }
    MSpeedButton *button(const char *name) const { return tools->speedButton(QString::fromLatin1(name)); }
    bool down(const char *name) const { return button(name) && button(name)->Down(); }
    // What a host does to start a command: the button down, then clicked.
    MSpeedButton *press(const char *name)
    {
        MSpeedButton *b = button(name);
        EXPECT_TRUE(b) << name;
        if (b) {
            b->setDown(true);
            b->Click();
        }
        return b;
    }
    void allUp()
    {
        for (MSpeedButton *b : tools->findChildren<MSpeedButton *>())
            b->setDown(false);
        control->SetAction(vxAktion::actSelect);
    }
    void click(int x, int y)
    {
        front->MouseDown(&host, Qt::LeftButton, Qt::NoModifier, x, y);
        front->MouseUp(&host, Qt::LeftButton, Qt::NoModifier, x, y);
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        int code = k;
        front->Hotkey(code, mods);
    }
    QList<twGraphicalElement *> elementsOf(MRaumElemente kind) const
    {
        QList<twGraphicalElement *> found;
        if (const MOptionalElementList list = project->getAllItemsfromType(kind))
            for (auto *e : *list)
                if (auto *g = dynamic_cast<twGraphicalElement *>(e))
                    found << g;
        return found;
    }
    twGraphicalElement *drawPolygon(const char *buttonName = "PolygonFlSB")
    {
        press(buttonName);
        for (const QPoint p : {QPoint(30, 30), QPoint(150, 30), QPoint(150, 150), QPoint(30, 150)})
            click(p.x(), p.y());
        key(Qt::Key_Return);
        const auto polygons = elementsOf(MRaumElemente::reNeck);
        return polygons.isEmpty() ? nullptr : polygons.last();
    }
    bool askedSettings() const
    {
        for (const auto &a : prompt->asked)
            if (a.kind == MScriptedPrompt::Asked::Kind::Dialog
                && a.caption.contains(QLatin1String("Einstellungen")))
                return true;
        return false;
    }
    bool askedFile() const
    {
        for (const auto &a : prompt->asked)
            if (a.kind == MScriptedPrompt::Asked::Kind::File)
                return true;
        return false;
    }

    TGUIControlFormOutSourced *tools = nullptr;
    TGUIControlForm *main = nullptr;
    twFrontEndClass *front = nullptr;
    twControlObjectX *control = nullptr;
    twProjectManagementClass *project = nullptr;
};
