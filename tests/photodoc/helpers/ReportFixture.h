#pragma once

// A page view in its host window, started as the program starts it, with a
// renderer over it, picture files in a temporary folder and a scripted
// prompt; everything freed again after each test.

#include "common/system/Prompt.h"
#include "engine/view/ImageEnVect.h"
#include "photodoc/model/DocumentElement.h"
#include "photodoc/model/DocumentValues.h"
#include "photodoc/model/PageElement.h"
#include "photodoc/model/PageElementImage.h"
#include "photodoc/model/PageElementLine.h"
#include "photodoc/model/PageElementText.h"
#include "photodoc/view/ActionClass.h"
#include "photodoc/view/FrontendClass.h"
#include "photodoc/view/MainformStitcher.h"
#include "photodoc/view/PageWrapper.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class ReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        auto scripted = std::make_unique<MScriptedPrompt>();
        promptLog = scripted.get();
        oldPrompt = setPrompt(std::move(scripted));
        host = std::make_unique<photodoc::TMainformStitcher>();
        photodoc::GetActionClass()->startProgram();
        wrapper = std::make_unique<photodoc::PageWrapper>(host->Paintbox);
    }
    void TearDown() override
    {
        document.reset();
        wrapper.reset();
        host.reset();
        photodoc::FreeFrontendClass();
        photodoc::FreeActionClass();
        TImageEnVect::doEncapsulateBMP = true;
        setPrompt(std::move(oldPrompt));
    }

    TImageEnVect &surface() { return *host->Paintbox; }
    photodoc::TDocumentElement &makeDocument()
    {
        document = std::make_unique<photodoc::TDocumentElement>(wrapper.get());
        return *document;
    }
    const imageview::PictureLayer *layerOf(const QUuid &guid)
    {
        const int index = surface().LayerIndexOfGUID(guid);
        return index >= 0 ? &surface().layer(index) : nullptr;
    }

    // A picture file of that size: a colour gradient with a dark frame.
    QString pictureFile(const QString &name, int w, int h, QColor colour)
    {
        QImage image(w, h, QImage::Format_RGB32);
        image.fill(colour);
        QPainter painter(&image);
        for (int y = 0; y < h; y += 8)
            painter.fillRect(0, y, w, 4, colour.darker(100 + 60 * y / std::max(1, h)));
        painter.setPen(QPen(Qt::black, 4));
        painter.drawRect(2, 2, w - 4, h - 4);
        painter.end();
        const QString file = QDir(folder.path()).filePath(name);
        image.save(file);
        return file;
    }

    // A group with its band (shown) on the renderer.
    std::unique_ptr<photodoc::TPageElementGroup> makeGroup(photodoc::MPageType type,
        photodoc::PageSize size = photodoc::PageSize::PS_A4,
        photodoc::PageFormat format = photodoc::PageFormat::PF_Portrait)
    {
        auto group = std::make_unique<photodoc::TPageElementGroup>(wrapper.get());
        group->pageType = type;
        auto band = std::make_unique<photodoc::TPageElement>(wrapper.get());
        band->setOwnerPageElementGroupType(type);
        band->setFormat(format);
        band->setSize(0, 0, size);
        group->addPageElement(std::move(band));
        return group;
    }
    photodoc::TPageElementImage *addPicture(photodoc::TPageElementGroup &group, const QString &file,
        double left, double top, double width, double height, bool placeholder = false)
    {
        auto picture = std::make_unique<photodoc::TPageElementImage>(group.getPage(), file, left, top, width,
            height, photodoc::PageFormat::PF_Landscape, imageview::TIEAlignment::iejLeft);
        auto *added = static_cast<photodoc::TPageElementImage *>(group.addPageElement(std::move(picture)));
        if (!placeholder) {
            added->setImageGuid(QUuid::createUuid());
            added->SetIsPlaceHolder(false);
        }
        return added;
    }
    photodoc::TPageElementText *addText(photodoc::TPageElementGroup &group, const QString &text, double left,
        double top, double width, double height, const QUuid &font = {}, bool picEnum = false,
        bool pageEnum = false, const QUuid &belongsTo = {})
    {
        auto element = std::make_unique<photodoc::TPageElementText>(
            group.getPage(), text, left, top, width, height, font, picEnum, pageEnum, belongsTo);
        return static_cast<photodoc::TPageElementText *>(group.addPageElement(std::move(element)));
    }

    QTemporaryDir folder;
    MScriptedPrompt *promptLog = nullptr;
    std::unique_ptr<MPrompt> oldPrompt;
    std::unique_ptr<photodoc::TMainformStitcher> host;
    std::unique_ptr<photodoc::PageWrapper> wrapper;
    std::unique_ptr<photodoc::TDocumentElement> document;
};
