#pragma once

// A host window with its page surface, and the front end and action object
// freed again after each test.

#include "engine/view/ImageEnVect.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/CBImageOperations.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/LayerView.h"
#include "photodoc/view/MainformStitcher.h"
#include "photodoc/view/PageViewController.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStringList>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

#include <memory>

// Records what reaches the controller.
class RecordingController : public photodoc::TPageViewController
{
public:
    void PaintboxDblClick(QObject *) override { log << "dblclick"; }
    void PaintboxDeactivateTextEdit(QObject *) override { log << "deactivate"; }
    void PaintboxKeyDown(QObject *, int &key, Qt::KeyboardModifiers) override
    {
        log << QStringLiteral("key %1").arg(key);
    }
    void PaintboxMouseDown(QObject *, Qt::MouseButton, Qt::KeyboardModifiers, int x, int y) override
    {
        log << QStringLiteral("down %1,%2").arg(x).arg(y);
    }
    bool isdragOverAccept(int x, int y) override
    {
        log << QStringLiteral("accept? %1,%2").arg(x).arg(y);
        return acceptDrag;
    }
    void DragObjectEnter(const TDragInformation &info) override
    {
        log << QStringLiteral("enter %1").arg(info.ID);
    }
    void DragObjectLeave(const TDragInformation &info) override
    {
        log << QStringLiteral("leave %1").arg(info.ID);
    }
    void DragObjectDrop(const TDragInformation &info, int x, int y) override
    {
        log << QStringLiteral("drop %1 at %2,%3").arg(info.ID).arg(x).arg(y);
    }

    QStringList log;
    bool acceptDrag = false;
};

class PageSurfaceTest : public ::testing::Test
{
protected:
    void SetUp() override { host = std::make_unique<photodoc::TMainformStitcher>(); }
    void TearDown() override
    {
        host.reset();
        photodoc::FreeFrontendClass();
        photodoc::FreeActionClass();
        TImageEnVect::doEncapsulateBMP = true;
    }

    TImageEnVect &surface() { return *host->Paintbox; }
    photodoc::FrontendClass &frontend() { return *photodoc::GetFrontendClass(); }

    static QImage picture(int w, int h, QColor colour)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        return image;
    }
    // Layer 0 gets the first picture; each further one a new layer.
    int placeLayer(const QImage &image, int x, int y)
    {
        int index = 0;
        if (!placedFirst)
            placedFirst = true;
        else
            index = surface().LayersAdd();
        imageview::PictureLayer &layer = surface().layer(index);
        layer.image = image;
        layer.PosX = x;
        layer.PosY = y;
        surface().SetLayersCurrent(index);
        return index;
    }

    std::unique_ptr<photodoc::TMainformStitcher> host;
    bool placedFirst = false;
};
