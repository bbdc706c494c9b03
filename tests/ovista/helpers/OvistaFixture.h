#pragma once

// The real Ovista program, started in this process on a generated photo and
// driven only through its windows: clicks on the navigator, the tool
// buttons, the menu and the surface, keys into the window and the value
// dialogs. The engine's folders lie in a throwaway directory.

#include "engine/calibration/CalibrationInputForm.h"
#include "engine/control/forms/AppMainform.h"
#include "engine/control/forms/GUIControlForm.h"
#include "engine/control/forms/GUIControlFormOutSourced.h"
#include "engine/control/forms/KvoNavBarComponent.h"
#include "engine/control/forms/SpeedButton.h"
#include "engine/calibration/vxCalibrationClass.h"
#include "engine/control/startup/EngineStartup.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ImageEnVect.h"
#include "engine/view/ProjectManagement.h"
#include "ovista/OvistaProgram.h"

#include "../../engine/calibration/helpers/DialogPrompt.h"
#include "../../engine/calibration/helpers/KeyClicks.h"
#include "support/QtTestSupport.h"
#include "support/TestShots.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPolygonF>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <memory>

// A white wall of 400 x 300 cm with a grid of 50 cm, photographed with
// 4000 x 3000 pixels; corners top left, top right, bottom right, bottom
// left in downward pixels. Seen in perspective, or straight on for the
// plan-scale calibration (2.5 pixels per cm there). The perspective view is
// one that a camera with its principal point in the picture centre can
// take of a 400 x 300 wall (within a screen pixel), so that four corners
// and one length give the other side back.
struct WallPhoto
{
    static constexpr QSize size {4000, 3000};
    static constexpr double widthCm = 400, heightCm = 300;
    std::array<QPointF, 4> corners;

    // The window shows the whole photo at 20.5 %: the corners lie on
    // screen pixels there, so that the clicks hit them exactly and the
    // measures test the calibration, not the mouse's resolution.
    static constexpr double fitZoom = 20.5;
    static QPointF onScreenPixel(int x, int y)
    {
        return {x * 100.0 / fitZoom, y * 100.0 / fitZoom + 0.5};
    }
    static WallPhoto perspective()
    {
        return {{onScreenPixel(127, 98), onScreenPixel(687, 144), onScreenPixel(713, 525),
            onScreenPixel(102, 487)}};
    }
    static WallPhoto frontal()
    {
        return {{QPointF(500, 1125), QPointF(1500, 1125), QPointF(1500, 1875), QPointF(500, 1875)}};
    }

    QImage image() const
    {
        QImage photo(size, QImage::Format_RGB32);
        photo.fill(QColor(118, 122, 126));
        QPainter p(&photo);
        p.setRenderHint(QPainter::Antialiasing);
        QTransform wallToPicture;
        const QPolygonF wall({QPointF(0, 0), QPointF(widthCm, 0), QPointF(widthCm, heightCm), QPointF(0, heightCm)});
        const bool mapped = QTransform::quadToQuad(
            wall, QPolygonF({corners[0], corners[1], corners[2], corners[3]}), wallToPicture);
        EXPECT_TRUE(mapped);
        p.setTransform(wallToPicture);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(0, 0, widthCm, heightCm));
        p.setPen(QPen(QColor(40, 40, 40), 1.2));
        for (double x = 0; x <= widthCm; x += 50)
            p.drawLine(QPointF(x, 0), QPointF(x, heightCm));
        for (double y = 0; y <= heightCm; y += 50)
            p.drawLine(QPointF(0, y), QPointF(widthCm, y));
        return photo;
    }
};

class OvistaProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale::c());
        dialogs->onDialog = [this](QDialog &dialog) { answer(dialog); };
    }
    void TearDown() override { stop(); }

    // ---- the program --------------------------------------------------------------
    void start(const QStringList &arguments)
    {
        program = std::make_unique<MOvistaProgram>(arguments);
        ASSERT_TRUE(program->startUp());
        window()->activateWindow();
        // The keys of the menu work in the active window only.
        ASSERT_TRUE(QTest::qWaitForWindowActive(window(), 3000));
    }
    void stop()
    {
        if (program)
            program->shutDown();
        program.reset();
    }
    // What the user does to end the program: "Beenden" of the file menu.
    void quit()
    {
        triggerItem("BeendenMM");
        QApplication::processEvents();
    }
    TAppMainform *window() const { return TAppMainform::instance(); }
    TGUIControlForm *mainForm() const { return TGUIControlForm::instance(); }
    TGUIControlFormOutSourced *tools() const { return TGUIControlFormOutSourced::instance(); }
    TImageEnVect *surface() const { return EngineSurface(); }
    twProjectManagementClass *project() const { return getProjectManagement(); }

    QString writePhoto(const WallPhoto &photo, const QString &name)
    {
        const QString file = work.filePath(name);
        EXPECT_TRUE(photo.image().save(file, "JPG", 92));
        return file;
    }

    // ---- the user's hands -----------------------------------------------------------
    // A click on a navigator step's header.
    void clickStep(int step)
    {
        kvoNavbar *bar = mainForm()->HuellflaecheNavbar;
        for (kvoNav *nav : bar->findChildren<kvoNav *>())
            if (nav->index() == step) {
                QTest::mouseClick(nav, Qt::LeftButton, Qt::NoModifier, QPoint(20, nav->height() / 2));
                QApplication::processEvents();
                return;
            }
        ADD_FAILURE() << "no navigator step " << step;
    }
    // A click on a tool button of the tool panels or the tool bar.
    // A button in a panel the window keeps hidden is clicked the way its
    // menu item or key would click it.
    void press(const char *name, bool shown = true)
    {
        // The one of that name in the window.
        const QString n = QString::fromLatin1(name);
        QWidget *b = nullptr;
        for (QWidget *found : window()->findChildren<QWidget *>(n))
            if (!b || found->isVisibleTo(window()))
                b = found;
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isEnabled()) << name << " is disabled";
        if (shown) {
            ASSERT_TRUE(b->isVisibleTo(window())) << name << " is not shown";
            QTest::mouseClick(b, Qt::LeftButton);
        } else if (auto *button = qobject_cast<QAbstractButton *>(b)) {
            button->click();
        }
        QApplication::processEvents();
    }
    // The menus above an item open from the top down, as the user opens
    // them before choosing it.
    static void openMenusOf(QAction *item)
    {
        QList<QMenu *> path;
        for (QObject *p = item->parent(); p; p = p->parent())
            if (auto *menu = qobject_cast<QMenu *>(p))
                path.prepend(menu);
        for (QMenu *menu : path)
            emit menu->aboutToShow();
    }
    void triggerItem(const char *name)
    {
        QAction *item = mainForm()->menuItem(QString::fromLatin1(name));
        ASSERT_TRUE(item) << name;
        openMenusOf(item);
        ASSERT_TRUE(item->isEnabled()) << name << " is disabled";
        item->trigger();
        QApplication::processEvents();
    }
    // The client point of the surface that shows the picture point.
    QPoint clientOf(const QPointF &picture) const
    {
        const TImageEnVect *s = surface();
        return {int(std::lround((picture.x() - s->ViewX()) * s->Zoom() / 100.0)),
            int(std::lround((picture.y() - 0.5 - s->ViewY()) * s->Zoom() / 100.0))};
    }
    // A left click on the surface where the picture point (downward
    // pixels) is shown.
    void clickAt(const QPointF &picture)
    {
        TImageEnVect *s = surface();
        const QPoint client = clientOf(picture);
        QMouseEvent move(QEvent::MouseMove, QPointF(client), s->mapToGlobal(QPointF(client)), Qt::NoButton,
            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(s, &move);
        QTest::mouseClick(s, Qt::LeftButton, Qt::NoModifier, client);
    }
    void keyInWindow(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        // The window is active again after a value dialog, as the user's
        // click into it makes it.
        if (QApplication::activeWindow() != window()) {
            window()->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window(), 3000));
        }
        QTest::keyClick(surface(), Qt::Key(key), modifiers);
        QApplication::processEvents();
    }
    // Answers the next value question by typing it.
    void answer(QDialog &dialog)
    {
        ASSERT_FALSE(answers.isEmpty()) << "an unexpected dialog " << dialog.metaObject()->className();
        auto *value = dialog.findChild<QLineEdit *>();
        ASSERT_TRUE(value) << "no value field";
        value->selectAll();
        keys::type(value, answers.takeFirst());
        keys::click(value, Qt::Key_Return);
    }

    // The whole photo in view at the window's size.
    void fitPhoto()
    {
        press("ZoomArbeitsbereichSB");
        ASSERT_DOUBLE_EQ(surface()->Zoom(), WallPhoto::fitZoom) << "the window's surface changed its size";
        ASSERT_EQ(surface()->ViewX(), 0);
        ASSERT_EQ(surface()->ViewY(), 0);
    }

    // ---- the user's way through the work steps ---------------------------------------
    vxCalibrationAction step() const { return project()->Calibration()->CalibrationAction(); }

    void startOn(const WallPhoto &photo)
    {
        const QString file = writePhoto(photo, QStringLiteral("wand.jpg"));
        start({file});
        ASSERT_EQ(surface()->picture().size(), WallPhoto::size) << "the photo of the command line is shown";
        fitPhoto();
    }
    // The measuring plane by the four corners, clicked in the "Kalibrieren"
    // step.
    void clickMeasuringPlane(const WallPhoto &photo)
    {
        clickStep(2);
        // Escape leaves whatever was chosen: the calibration ways follow the
        // picture.
        keyInWindow(Qt::Key_Escape);
        press("MessebeneByGridSB", false);
        for (const QPointF &corner : photo.corners)
            clickAt(corner);
        ASSERT_EQ(step(), vxCalibrationAction::calActMoveGrid);
    }
    void calibrateByTwoValues(const WallPhoto &photo, const QString &width, const QString &height)
    {
        const auto &c = photo.corners;
        clickMeasuringPlane(photo);
        press("CalibrationBy2ValuesSB");
        ASSERT_EQ(step(), vxCalibrationAction::calActAddLine1);
        answers = {width, height};
        clickAt(c[0]);
        clickAt(c[1]);
        clickAt(c[0]);
        clickAt(c[3]);
        EXPECT_TRUE(answers.isEmpty()) << "both lengths were asked";
        EXPECT_EQ(step(), vxCalibrationAction::calActNone);
    }
    // The top edge clicked and answered with its length: the calibration
    // step that asked for it is over.
    void answerTopEdge(const WallPhoto &photo, const QString &length)
    {
        answers = {length};
        clickAt(photo.corners[0]);
        clickAt(photo.corners[1]);
        EXPECT_TRUE(answers.isEmpty()) << "the length was asked";
        EXPECT_EQ(step(), vxCalibrationAction::calActNone);
    }
    // A line along the bottom edge and a polygon around the wall, drawn
    // with the tools of the "Hüllflächen" step.
    void drawLineAndPolygon(const WallPhoto &photo)
    {
        const auto &c = photo.corners;
        clickStep(3);
        const int before = project()->NumberOfElementsinRoom();
        press("LinieSB");
        clickAt(c[3]);
        clickAt(c[2]);
        ASSERT_EQ(project()->NumberOfElementsinRoom(), before + 1) << "the line was made";
        line = lastElement();
        clickStep(5);
        press("PolygonFlSB");
        for (const QPointF &corner : c)
            clickAt(corner);
        keyInWindow(Qt::Key_Return);
        ASSERT_EQ(project()->NumberOfElementsinRoom(), before + 2) << "the polygon was made";
        polygon = lastElement();
        ASSERT_TRUE(line && polygon);
        lineCommand = line->getConstructionCommand();
        polygonCommand = polygon->getConstructionCommand();
    }
    // The elements of the room by kind and command, found again after the
    // project was opened.
    QList<twGraphicalElement *> elements(CommonStructs::MRaumElemente kind, CommonStructs::IEVect_vx10Command command) const
    {
        QList<twGraphicalElement *> found;
        const twStructure *room = project()->CurrentWorkspace();
        for (int i = 0; room && i < room->Count(); ++i)
            if (auto *g = dynamic_cast<twGraphicalElement *>(room->GetItem(i));
                g && g->getRaumelementeTyp() == kind && g->getConstructionCommand() == command)
                found << g;
        return found;
    }
    // Both measured elements, one each, as they measure now.
    void expectMeasures(double length, double squareMetres, const char *when)
    {
        const auto lines = elements(CommonStructs::MRaumElemente::reLinie, lineCommand);
        const auto polygons = elements(CommonStructs::MRaumElemente::reNeck, polygonCommand);
        ASSERT_EQ(lines.size(), 1) << when;
        ASSERT_EQ(polygons.size(), 1) << when;
        EXPECT_NEAR(lines.first()->GetLength(), length, length * 0.005) << when << ": line in cm";
        EXPECT_NEAR(polygons.first()->GetBaseArea() / 10000.0, squareMetres, squareMetres * 0.005)
            << when << ": polygon in m²";
    }


    // ---- what the program shows -----------------------------------------------------
    twGraphicalElement *lastElement() const
    {
        return dynamic_cast<twGraphicalElement *>(project()->LastAddedElement());
    }
    QString statusText() const { return mainForm()->StatusLabel->text(); }

    QTemporaryDir dir;
    const EnvGuard program_ {"QD_PROGRAM_DIR", dir.filePath("bin")};
    const EnvGuard commonData_ {"QD_COMMON_APPDATA_DIR", dir.filePath("alle")};
    const EnvGuard documents_ {"QD_DOCUMENTS_DIR", dir.filePath("docs")};
    QTemporaryDir work;
    DialogPromptGuard dialogs;
    QStringList answers;
    std::unique_ptr<MOvistaProgram> program;
    twGraphicalElement *line = nullptr;
    twGraphicalElement *polygon = nullptr;
    CommonStructs::IEVect_vx10Command lineCommand {};
    CommonStructs::IEVect_vx10Command polygonCommand {};
};
