#pragma once

// Pictures made with Qt and tagged with Exiv2, and an open SQLite project
// reached through a data-access object of its own.

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "engine/control/PreviewFacade.h"
#include "project/db/DBSettings.h"
#include "support/QtTestSupport.h"

#include <QByteArray>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace AcquisitionTest {

// A picture of that size with a gradient and a mark in its top-left corner,
// saved in the format of the file's extension; with orientation non-zero the
// EXIF orientation tag is set to it.
bool MakePicture(const QString &path, int width, int height, int orientation = 0);
QByteArray ReadBytes(const QString &path);
// What md5sum prints for the file (its first word).
QString Md5sumOf(const QString &path);
QImage ReadImage(const QByteArray &bytes);

} // namespace AcquisitionTest

// Records the engine calls and answers a set element count.
class RecordingPreviewFacade : public MPreviewFacade
{
public:
    RecordingPreviewFacade() { m_previous = setPreviewFacade(this); }
    ~RecordingPreviewFacade() override { setPreviewFacade(m_previous); }

    bool EngineInitialize(QWidget *) override { return calls.append(QStringLiteral("init")), true; }
    void EngineDeinitialize() override { calls.append(QStringLiteral("deinit")); }
    bool EngineLoadProject(const QString &Filename) override
    {
        calls.append(QStringLiteral("load ") + QFileInfo(Filename).fileName());
        return true;
    }
    bool EngineLoadPictureOrProject(const QString &Picture, const QString &) override
    {
        calls.append(QStringLiteral("loadPicture ") + QFileInfo(Picture).fileName());
        return true;
    }
    int EngineElementCountInRoom() override { return elements; }
    bool EngineSaveVectoredPictureFast(const QString &Path, int, int, int, bool) override
    {
        calls.append(QStringLiteral("save ") + QFileInfo(Path).fileName());
        return true;
    }

    int elements = 0;
    QStringList calls;

private:
    MPreviewFacade *m_previous = nullptr;
};

class AcquisitionProjectTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // A picture file in the source folder.
    QString picture(const QString &name, int width, int height, int orientation = 0);
    QString sourcePath(const QString &name) const;
    // Stores a sketch file and makes it the picture's only attachment; true
    // when stored.
    bool attachSketch(const MFileHeader &picture);

    QTemporaryDir folder; // project database
    QTemporaryDir source; // pictures to import
    QTemporaryDir checkout;
    std::unique_ptr<TProjektBildstrukturFormDataAquisition> access;
    MProjectHeader project;
};
