#pragma once

// A started photo report controller over a project database in a temporary
// folder, with helpers to add a page and press on the page view.

#include "photodoc/app/PictorController.h"

#include "PictorFixture.h"
#include "app/acquisition/ProjektBildstrukturForm.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/PictorFolders.h"
#include "photodoc/app/PictorProgram.h"
#include "photodoc/app/PictorValues.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementGroup.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/MainformStitcher.h"
#include "photodoc/view/PageWrapper.h"
#include "support/QtTestSupport.h"
#include "support/ScriptedPrompt.h"
#include "support/TestShots.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTreeWidget>

#include <gtest/gtest.h>

using photodoc::FreeActionClass;
using photodoc::FreeFrontendClass;
using photodoc::GetFrontendClass;
using photodoc::PageFormat;
using photodoc::PageSize;
using photodoc::PageWrapper;
using photodoc::TMainformStitcher;
using photodoc::TPageElement;
using photodoc::TPageElementGroup;
using photodoc::TPageElementImage;
using photodoc::TPageElementText;

class PictorControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        QDir().mkpath(path(QStringLiteral("db")));
        project = PictorTest::MakeProjectDatabase(path(QStringLiteral("db")), QStringLiteral("BV-1"));
        PictorStartValues().ProjectName = QStringLiteral("Haus Müller");
        PictorStartValues().ProjectDatabase = path(QStringLiteral("db/haus.mdb"));
        PictorStartValues().ProjectGUID = project.Guid.toString(QUuid::WithBraces).toUpper();
        host = std::make_unique<TMainformStitcher>();
    }
    void TearDown() override
    {
        form.reset();
        host.reset();
        FreeFrontendClass();
        FreeActionClass();
        TImageEnVect::doEncapsulateBMP = true;
    }

    QString path(const QString &relative) const { return dir.filePath(relative); }
    QString data(const QString &name) const { return GetPictorUserDataFolder(true) + name; }

    MPictorController &start()
    {
        form = std::make_unique<TAuswertungF>();
        form->resize(1024, 770);
        form->controller()->FormActivate();
        return *form->controller();
    }

    // A page of the document with a picture (left half) and two texts (a
    // caption and a picture number) below it.
    void addPage(MPictorController &c, bool placeholder = false)
    {
        PageWrapper *wrapper = c.PWrapper();
        auto group = std::make_unique<TPageElementGroup>(wrapper);
        auto band = std::make_unique<TPageElement>(wrapper);
        band->setSize(0, 0, PageSize::PS_A4);
        group->addPageElement(std::move(band));
        auto picture = std::make_unique<TPageElementImage>(group->getPage(), QString(), 0.1, 0.25, 0.4, 0.25,
            PageFormat::PF_Landscape, imageview::TIEAlignment::iejLeft);
        picture->SetIsPlaceHolder(placeholder);
        if (!placeholder)
            picture->setImageGuid(QUuid::createUuid());
        group->addPageElement(std::move(picture));
        group->addPageElement(std::make_unique<TPageElementText>(
            group->getPage(), QStringLiteral("Riss"), 0.1, 0.55, 0.4, 0.05, QUuid(), false, false, QUuid()));
        group->addPageElement(std::make_unique<TPageElementText>(
            group->getPage(), QStringLiteral("Abb. 1"), 0.1, 0.62, 0.4, 0.05, QUuid(), true, false, QUuid()));
        c.Doc()->addPage(std::move(group));
        c.Doc()->refresh(false);
        c.SetActivePage(c.Doc()->PageCount() - 1);
    }
    TPageElementGroup &page(MPictorController &c) { return *c.Doc()->Page(); }
    TPageElementImage &picture(MPictorController &c)
    {
        return *static_cast<TPageElementImage *>(page(c).element(1));
    }
    TPageElementText &text(MPictorController &c, int i)
    {
        return *static_cast<TPageElementText *>(page(c).element(2 + i));
    }

    // The control point over the middle of a text object or picture layer.
    QPoint middleOfText(int handle)
    {
        TImageEnVect &view = *GetFrontendClass()->Paintbox();
        const auto &k = view.GetObj(handle)->Koords;
        return {int(view.XBmp2ScrD((k.x1 + k.x2) / 2)), int(view.YBmp2ScrD((k.y1 + k.y2) / 2))};
    }
    QPoint middleOfLayer(const QUuid &guid)
    {
        TImageEnVect &view = *GetFrontendClass()->Paintbox();
        const auto &layer = view.layer(view.LayerIndexOfGUID(guid));
        const int w = layer.ResizedWidth ? layer.ResizedWidth : 10;
        const int h = layer.ResizedHeight ? layer.ResizedHeight : 10;
        return {int(view.XBmp2ScrD(layer.PosX + w / 2.0)), int(view.YBmp2ScrD(layer.PosY + h / 2.0))};
    }
    void press(
        MPictorController &c, QPoint p, Qt::MouseButton button = Qt::LeftButton, bool doubleClick = false)
    {
        c.PaintboxMouseDown(nullptr, button, Qt::NoModifier, p.x(), p.y(), doubleClick);
    }

    QTemporaryDir dir;
    const EnvGuard appData {"QD_COMMON_APPDATA_DIR", dir.filePath(QStringLiteral("daten"))};
    const EnvGuard programDir {"QD_PROGRAM_DIR", QStringLiteral(QD_TEST_DATA_DIR "/../../data/photodoc")};
    ScriptedPromptGuard asked;
    MPictorProgram program; // installs the picture-structure adapter
    MProjectHeader project;
    std::unique_ptr<TMainformStitcher> host;
    std::unique_ptr<TAuswertungF> form;
};
