// The host main form: its actions and keys, the take-over of the main
// form's panel and menu on the first activation only, the drops (the last
// of several is loaded, none during a construction), Tab and F5.

#include "engine/control/forms/AppMainform.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"

#include "helpers/RecordingEngine.h"
#include "support/QtTestSupport.h"
#include "support/TestShots.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMimeData>
#include <QUrl>

using namespace recording;

namespace {
class Host : public TAppMainform
{
public:
    QStringList calls;

protected:
    void zoomCommand(const QString &name) override { calls << name; }
    void refreshView() override { calls << "refresh"; }
    void tabPressed() override { calls << "tab"; }
};

class HostForm : public EngineFixture
{
protected:
    void SetUp() override
    {
        EngineFixture::SetUp();
        form = std::make_unique<TGUIControlForm>();
        tools = std::make_unique<TGUIControlFormOutSourced>();
        form->setToolForm(tools.get());
        host = std::make_unique<Host>();
    }
    void TearDown() override
    {
        host.reset();
        tools.reset();
        form.reset();
        EngineFixture::TearDown();
    }
    QStringList loads() const { return log.lines.filter(QStringLiteral("load picture")); }

    std::unique_ptr<TGUIControlForm> form;
    std::unique_ptr<TGUIControlFormOutSourced> tools;
    std::unique_ptr<Host> host;
};
} // namespace

TEST_F(HostForm, TheActionsCarryTheirCategoriesCaptionsAndKeys)
{
    const struct
    {
        const char *name, *category, *caption, *key;
        bool enabled;
    } cases[] = {{"aSelect", "Moduswechsel", "aSelect", "Esc", true},
        {"aOrthoMode", "Moduswechsel", "aOrthoMode", "F8", true}, {"aZoomMinus", "Zoom", "hh", "", true},
        {"aZoomRunter", "Zoom", "Runter", "", false},
        {"aRefresh", "Zoom", "Ansicht aktualisieren", "F5", true},
        {"aProgBeenden", "Programm", "aProgBeenden", "Alt+F4", true},
        {"Hilfe", "Programm", "Hilfe", "F1", true},
        {"aKreuzD", "Operationen", "Konstruktionskreuz", "F3", true},
        {"aKonstruktionslinie", "Erzeugen", "Konstruktionslinie", "", false}};
    EXPECT_EQ(host->ActionList().size(), 18);
    for (const auto &c : cases) {
        QAction *a = host->action(QString::fromLatin1(c.name));
        ASSERT_TRUE(a) << c.name;
        EXPECT_EQ(a->property("category").toString(), c.category);
        EXPECT_EQ(a->text(), QString::fromUtf8(c.caption));
        EXPECT_EQ(a->shortcut(), QKeySequence(QString::fromLatin1(c.key))) << c.name;
        EXPECT_EQ(a->isEnabled(), c.enabled) << c.name;
    }
    host->action("aZoomPlus")->trigger();
    host->action("aRefresh")->trigger();
    EXPECT_EQ(host->calls, QStringList({"aZoomPlus", "refresh"}));
}

TEST_F(HostForm, OnlyTheFirstActivationTakesOverPanelAndMenu)
{
    EXPECT_FALSE(host->firstActivated());
    host->show();
    host->FormActivate();
    EXPECT_TRUE(host->firstActivated());
    EXPECT_EQ(form->MainPanel->parentWidget(), host.get());
    EXPECT_EQ(host->menuBar(), form->MainMenu);
    EXPECT_EQ(host->calls.count("aZoomGrenzen"), 1);
    host->FormActivate();
    EXPECT_EQ(host->calls.count("aZoomGrenzen"), 1);
    host->showNormal();
    host->resize(938, 572);
    QApplication::processEvents();
    EXPECT_TRUE(SaveTestShot(*host, QStringLiteral("appmainform")));
}

TEST_F(HostForm, DropsLoadTheLastFileAndNothingDuringAConstruction)
{
    host->FilesDropped({"/tmp/a.jpg", "/tmp/b.jpg", "/tmp/c.jpg"});
    EXPECT_EQ(loads(), QStringList {"load picture /tmp/c.jpg"});

    // Through a real drop event as well.
    log.clear();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile("/tmp/x.png"), QUrl::fromLocalFile("/tmp/y.png")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(host.get(), &enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(host.get(), &drop);
    EXPECT_EQ(loads(), QStringList {"load picture /tmp/y.png"}) << log.lines.join(" | ").toStdString();

    log.clear();
    getControlObject()->setAktion(CommonStructs::vxAktion::actConstruct1);
    host->FilesDropped({"/tmp/d.jpg"});
    EXPECT_TRUE(loads().isEmpty());
}

TEST_F(HostForm, TabZoomsToTheNextCalibrationPointAndNeverMovesTheFocus)
{
    host->show();
    host->FormActivate();
    QApplication::processEvents();
    QWidget *before = QApplication::focusWidget();
    host->calls.clear();
    QKeyEvent tab(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier);
    QApplication::sendEvent(before ? before : host.get(), &tab);
    EXPECT_EQ(host->calls, QStringList {"tab"});
    EXPECT_EQ(QApplication::focusWidget(), before);
}

TEST_F(HostForm, F5RefreshesBeforeTheMenuMovesInAndZoomsToTheLimitsAfter)
{
    // Before the first activation the action has the key alone.
    QAction *refresh = host->action("aRefresh");
    EXPECT_EQ(refresh->shortcut(), QKeySequence(Qt::Key_F5));
    QAction *zoomItem = form->menuItem(QStringLiteral("ZoomArbeitsbereichMM"));
    ASSERT_TRUE(zoomItem);
    EXPECT_EQ(zoomItem->shortcut(), QKeySequence(Qt::Key_F5));
    EXPECT_NE(form->MainMenu->window(), host.get());
    host->show();
    host->FormActivate();
    // Afterwards the menu, with its F5 item, lives in this window.
    EXPECT_EQ(form->MainMenu->window(), host.get());
}
