#pragma once

// The user's side of the preview window on the real engine with the photo
// of a 400 x 300 cm rectangle in perspective (PerspectivePhoto): on
// "Zeichnen" the engine's own hidden tool-form controls calibrate it by grid
// (four presses on the preview's surface) and two reference lines, whose
// values are typed into the engine's question; the preview's polygon and
// line tools then draw over the rectangle and along its bottom edge, and
// "übernehmen" and the next picture accept it. What the engine holds is
// measured in world centimetres.

#include "app/acquisition/PreviewPictureF.h"
#include "engine/control/startup/EngineFacade.h"
#include "engine/control/frontend/FrontEndClass.h"
#include "engine/model/GraphicalElement.h"
#include "engine/view/ProjectManagement.h"
#include "support/TestShots.h"

#include "engine/control/helpers/CalibrationWalk.h"

#include <QTabWidget>
#include <QToolButton>

#include <algorithm>

class MPreviewCalibrationRun
{
public:
    using Kind = CommonStructs::MRaumElemente;

    // Answers the prompt's dialogs: the preview window runs the script (or
    // only measures, when drawing is off), the engine's value question
    // takes the next answer.
    void onDialog(QDialog &dialog)
    {
        if (auto *preview = qobject_cast<TPreviewPictureF *>(&dialog)) {
            window = preview;
            if (drawing)
                script();
            else
                measure();
            return;
        }
        answer(dialog);
    }

    bool drawing = true;
    TPreviewPictureF *window = nullptr;
    QList<double> lengths; // every line, shortest first (with the reference lines)
    double drawnLength = 0;
    double polygonArea = 0;

    QList<twGraphicalElement *> elementsOf(Kind kind) const
    {
        QList<twGraphicalElement *> found;
        if (const MOptionalElementList list = getProjectManagement()->getAllItemsfromType(kind))
            for (auto *e : *list)
                if (auto *g = dynamic_cast<twGraphicalElement *>(e))
                    found << g;
        return found;
    }

private:
    TImageEnVect *surface() const { return window->paintbox(); }
    static vxCalibrationAction step() { return getProjectManagement()->Calibration()->CalibrationAction(); }
    static void settle()
    {
        if (LogicalFrontendClass *gui = getLogicalFrontend())
            gui->ControlState(getControlObject()->Aktion(), step());
    }
    static void pressEngine(const char *name)
    {
        MSpeedButton *b = TGUIControlFormOutSourced::instance()->speedButton(QString::fromLatin1(name));
        ASSERT_TRUE(b) << name;
        ASSERT_TRUE(b->isEnabled()) << name << " is disabled";
        b->click();
        settle();
    }
    QToolButton *button(const char *name) const
    {
        return window->findChild<QToolButton *>(QString::fromLatin1(name));
    }
    // A left click on the preview's surface where the picture point
    // (downward pixels) is shown.
    void clickAt(const QPointF &picture) const { ClickSurfaceAt(surface(), picture); }
    void answer(QDialog &dialog)
    {
        ASSERT_FALSE(answers.isEmpty()) << "an unexpected question: " << dialog.metaObject()->className();
        auto *one = dynamic_cast<TCalibrationInputForm *>(&dialog);
        ASSERT_TRUE(one) << "not the value question";
        one->MeasureE->selectAll();
        keys::type(one->MeasureE, answers.takeFirst());
        keys::click(one->MeasureE, Qt::Key_Return);
    }

    static std::vector<MPunkt> worldPoints(const twGraphicalElement *e)
    {
        std::vector<MPunkt> points;
        for (int i = 0; i < e->PointCount(); ++i) {
            CommonStructs::MXPunkt p;
            e->GetPoint(i, p);
            points.push_back(p.Punkt);
        }
        return points;
    }
    static double length(const twGraphicalElement *line)
    {
        const std::vector<MPunkt> p = worldPoints(line);
        return p.size() < 2 ? 0 : std::hypot(p[1].x - p[0].x, p[1].y - p[0].y);
    }
    static double area(const twGraphicalElement *polygon)
    {
        const std::vector<MPunkt> p = worldPoints(polygon);
        double twice = 0;
        for (std::size_t i = 0; i < p.size(); ++i) {
            const MPunkt &a = p[i], &b = p[(i + 1) % p.size()];
            twice += a.x * b.y - b.x * a.y;
        }
        return std::abs(twice) / 2;
    }

    void measure()
    {
        lengths.clear();
        for (twGraphicalElement *line : elementsOf(Kind::reLinie)) {
            lengths.append(length(line));
            if (line == drawnLine)
                drawnLength = length(line);
        }
        std::sort(lengths.begin(), lengths.end());
        const auto polygons = elementsOf(Kind::reNeck);
        polygonArea = polygons.isEmpty() ? 0 : area(polygons.first());
    }

    void script()
    {
        const auto &c = PerspectivePhoto::corners;
        window->resize(1200, 900);
        window->findChild<QTabWidget *>(QStringLiteral("PC"))->setCurrentIndex(2);
        QCoreApplication::processEvents();
        surface()->setZoom(surface()->FitZoom());
        // As the engine's own window does: its controls follow the GUI state.
        if (LogicalFrontendClass *gui = getLogicalFrontend())
            gui->RegisterVisualComponents(
                *TGUIControlForm::instance(), TGUIControlFormOutSourced::instance());
        settle();
        pressEngine("MessebeneByGridSB");
        for (const QPointF &corner : c)
            clickAt(corner);
        settle();
        ASSERT_EQ(step(), vxCalibrationAction::calActMoveGrid);
        pressEngine("CalibrationBy2ValuesSB");
        ASSERT_EQ(step(), vxCalibrationAction::calActAddLine1);
        answers = {QStringLiteral("400"), QStringLiteral("300")};
        clickAt(c[0]);
        clickAt(c[1]);
        settle();
        ASSERT_EQ(step(), vxCalibrationAction::calActAddLine2);
        clickAt(c[0]);
        clickAt(c[3]);
        settle();
        ASSERT_EQ(step(), vxCalibrationAction::calActNone);
        ASSERT_TRUE(answers.isEmpty());

        // The polygon first, closed by Return: the engine's line button
        // stays down after a finished line (see the report), so the polygon
        // tool would build lines after it.
        const QList<twGraphicalElement *> before = elementsOf(Kind::reLinie);
        button("PolygonSB")->click();
        for (const QPointF &corner : c)
            clickAt(corner);
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(surface(), &enter);
        ASSERT_EQ(elementsOf(Kind::reNeck).size(), 1);
        button("LinieSB")->click();
        clickAt(c[3]);
        clickAt(c[2]);
        for (twGraphicalElement *line : elementsOf(Kind::reLinie))
            if (!before.contains(line))
                drawnLine = line;
        ASSERT_NE(drawnLine, nullptr);
        measure();
        SaveTestShot(*window, QStringLiteral("preview_calibrated"));
        button("ProjektanlegenSB")->click();
        button("PageNextSB")->click();
    }

    QStringList answers;
    twGraphicalElement *drawnLine = nullptr;
};
