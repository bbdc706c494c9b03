#pragma once

// A running engine on the main form's own surface with a generated photo of
// a rectangle seen in perspective, and the user's side of calibrating it:
// clicks on the surface at picture points, the tool form's buttons, and the
// GUI state the front end asks for after each step.

#include "engine/calibration/CalibrationInputForm.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/control/controller/LogicalFrontendClass.h"
#include "engine/control/forms/AppMainform.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"

#include "../../calibration/helpers/DialogPrompt.h"
#include "../../calibration/helpers/KeyClicks.h"
#include "RunningEngine.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>

#include <array>
#include <cmath>
#include <memory>

// The photo: 1000 x 750 pixels, a plain grey wall and on it a brick-red
// rectangle of 400 x 300 cm seen from below left, corners top left, top
// right, bottom right, bottom left (downward pixels).
struct PerspectivePhoto
{
    static constexpr QSize size {1000, 750};
    static inline const std::array<QPointF, 4> corners {
        QPointF(240, 170), QPointF(790, 230), QPointF(830, 600), QPointF(190, 570)};

    static QImage image()
    {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(QColor(205, 205, 200));
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(170, 70, 50));
        p.drawPolygon(QPolygonF({corners[0], corners[1], corners[2], corners[3]}));
        return photo;
    }
};

// A left click on the surface where the picture point (downward pixels) is
// shown.
inline void ClickSurfaceAt(TImageEnVect *surface, const QPointF &picture)
{
    const QPoint client(int(std::lround((picture.x() - surface->ViewX()) * surface->Zoom() / 100.0)),
        int(std::lround((picture.y() - 0.5 - surface->ViewY()) * surface->Zoom() / 100.0)));
    const auto send = [surface, client](QEvent::Type type, Qt::MouseButton b, Qt::MouseButtons held) {
        QMouseEvent e(type, QPointF(client), surface->mapToGlobal(QPointF(client)), b, held, Qt::NoModifier);
        QApplication::sendEvent(surface, &e);
    };
    send(QEvent::MouseMove, Qt::NoButton, Qt::NoButton);
    send(QEvent::MouseButtonPress, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::LeftButton, Qt::NoButton);
}

class CalibrationWalkTest : public RunningEngineTest
{
protected:
    void SetUp() override
    {
        RunningEngineTest::SetUp();
        QLocale::setDefault(QLocale::c());
        EngineStart(nullptr);
        main = TGUIControlForm::instance();
        tools = TGUIControlFormOutSourced::instance();
        ASSERT_TRUE(main && tools);
        surface()->resize(900, 680);
        if (LogicalFrontendClass *gui = getLogicalFrontend())
            gui->RegisterVisualComponents(*main, tools);
        dialogs->onDialog = [this](QDialog &dialog) { answer(dialog); };
    }
    void TearDown() override
    {
        EngineStop(nullptr);
        RunningEngineTest::TearDown();
    }

    TImageEnVect *surface() const { return EngineSurface(); }
    twProjectManagementClass *project() const { return getProjectManagement(); }
    twvxCalibrationClass *calibration() const { return project()->Calibration(); }
    vxCalibrationAction step() const { return calibration()->CalibrationAction(); }

    QString writePhoto(const QString &name = QStringLiteral("wall.jpg"))
    {
        const QString file = work.filePath(name);
        EXPECT_TRUE(PerspectivePhoto::image().save(file, "JPG", 95));
        return file;
    }
    bool loadPhoto()
    {
        const bool loaded = getLoadSaveClass()->BildLadenX(writePhoto());
        settle();
        return loaded;
    }

    // What the front end's reset asks of the GUI state after each step.
    void settle()
    {
        if (LogicalFrontendClass *gui = getLogicalFrontend())
            gui->ControlState(getControlObject()->Aktion(), step());
    }

    MSpeedButton *button(const char *name) const { return tools->speedButton(QString::fromLatin1(name)); }
    QAction *item(const char *name) const { return main->menuItem(QString::fromLatin1(name)); }
    // A user's click: the button toggles by its group's rules, then its
    // handler runs. A disabled button takes no click. The GUI state is not
    // asked yet, so the button's own state can be read.
    void press(const char *name)
    {
        MSpeedButton *b = button(name);
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isEnabled()) << name << " is disabled";
        b->click();
    }

    // A left click on the surface where the picture point (downward
    // pixels) is shown.
    void clickAt(const QPointF &picture) { ClickSurfaceAt(surface(), picture); }
    void clickCorners()
    {
        for (const QPointF &corner : PerspectivePhoto::corners)
            clickAt(corner);
        settle();
    }

    // The measuring plane by its four corners, then the top edge answered
    // with 400 and the left edge with 300: a finished calibration.
    void calibrateTheWall()
    {
        const auto &c = PerspectivePhoto::corners;
        press("MessebeneByGridSB");
        settle();
        clickCorners();
        press("CalibrationBy2ValuesSB");
        settle();
        answers = {QStringLiteral("400"), QStringLiteral("300")};
        clickAt(c[0]);
        clickAt(c[1]);
        settle();
        clickAt(c[0]);
        clickAt(c[3]);
        settle();
    }

    // A key pressed and released on the surface.
    void key(int k)
    {
        QKeyEvent press(QEvent::KeyPress, k, Qt::NoModifier);
        QApplication::sendEvent(surface(), &press);
        QKeyEvent release(QEvent::KeyRelease, k, Qt::NoModifier);
        QApplication::sendEvent(surface(), &release);
    }
    // The element a tool-form command built from the clicks (closed with
    // Enter when asked); null when the room did not get one more element.
    twGraphicalElement *draw(const char *buttonName, std::initializer_list<QPointF> points, bool close)
    {
        const int before = project()->NumberOfElementsinRoom();
        press(buttonName);
        for (const QPointF &p : points)
            clickAt(p);
        if (close)
            key(Qt::Key_Return);
        if (project()->NumberOfElementsinRoom() != before + 1)
            return nullptr;
        return dynamic_cast<twGraphicalElement *>(project()->LastAddedElement());
    }

    // Answers the next calibration question with a value.
    void answer(QDialog &dialog)
    {
        ASSERT_FALSE(answers.isEmpty()) << "an unexpected question";
        auto *one = dynamic_cast<TCalibrationInputForm *>(&dialog);
        ASSERT_TRUE(one) << "not the value question";
        one->MeasureE->selectAll();
        keys::type(one->MeasureE, answers.takeFirst());
        keys::click(one->MeasureE, Qt::Key_Return);
    }

    DialogPromptGuard dialogs;
    QStringList answers;
    TGUIControlForm *main = nullptr;
    TGUIControlFormOutSourced *tools = nullptr;
};

// The same inside the host main form, which takes the engine's panel and
// menu over and holds its key commands.
class HostedCalibrationWalkTest : public CalibrationWalkTest
{
protected:
    void SetUp() override
    {
        CalibrationWalkTest::SetUp();
        host = std::make_unique<TAppMainform>();
        host->show();
        host->FormActivate();
    }
    void TearDown() override
    {
        // The window holds the engine's panel and surface: the engine stops
        // first.
        EngineStop(nullptr);
        host.reset();
        CalibrationWalkTest::TearDown();
    }

    std::unique_ptr<TAppMainform> host;
};
