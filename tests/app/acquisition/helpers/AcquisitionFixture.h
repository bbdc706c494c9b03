#pragma once

// Pictures made with Qt and tagged with Exiv2, and an open SQLite project
// reached through a data-access object of its own.

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "engine/control/startup/PreviewFacade.h"
#include "engine/view/ImageEnVect.h"
#include "project/db/DBSettings.h"
#include "support/QtTestSupport.h"

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace AcquisitionTest {

// A picture of that size with a gradient and a mark in its top-left corner,
// saved in the format of the file's extension; with orientation non-zero the
// EXIF orientation tag is set to it.
bool MakePicture(const QString &path, int width, int height, int orientation = 0);
// Sets the EXIF orientation tag of the picture file (and a camera model);
// nothing for 0.
bool SetOrientation(const QString &path, int orientation);
QByteArray ReadBytes(const QString &path);
// What md5sum prints for the file (its first word).
QString Md5sumOf(const QString &path);
QImage ReadImage(const QByteArray &bytes);

} // namespace AcquisitionTest

// Records the engine calls and answers set values. calls holds the start,
// stop, load and save calls; all holds every call in order, with its
// arguments. Loading a picture shows it on the surface the engine was
// started on, as the engine does.
class RecordingPreviewFacade : public MPreviewFacade
{
public:
    RecordingPreviewFacade() { m_previous = setPreviewFacade(this); }
    ~RecordingPreviewFacade() override { setPreviewFacade(m_previous); }

    bool EngineInitialize(QWidget *surface) override
    {
        this->surface = qobject_cast<TImageEnVect *>(surface);
        lifecycle(QStringLiteral("init"));
        // Whether the host's hooks were there before the engine started.
        if (engineHostHooks().OnActionChanged)
            all.last() += QStringLiteral(" hooked");
        return true;
    }
    void EngineDeinitialize() override { lifecycle(QStringLiteral("deinit")); }
    bool EngineLoadProject(const QString &Filename) override
    {
        lifecycle(QStringLiteral("load ") + QFileInfo(Filename).fileName());
        return true;
    }
    bool EngineLoadPictureOrProject(const QString &Picture, const QString &ProjectFile) override
    {
        lifecycle(QStringLiteral("loadPicture ") + QFileInfo(Picture).fileName());
        all.last() += QStringLiteral(" | ") + QFileInfo(ProjectFile).fileName();
        picture = Picture;
        project = ProjectFile;
        if (surface)
            surface->setPicture(QImage(Picture));
        return true;
    }
    int EngineElementCountInRoom() override { return elements; }
    bool EngineSaveVectoredPictureFast(
        const QString &Path, int NewWidth, int NewHeight, int JPEGQuality, bool overwrite) override
    {
        lifecycle(QStringLiteral("save ") + QFileInfo(Path).fileName());
        all.last()
            += QStringLiteral(" %1x%2 q%3 %4").arg(NewWidth).arg(NewHeight).arg(JPEGQuality).arg(overwrite);
        if (!saveSucceeds)
            return false;
        // A picture of the asked size, so that a caller sees a new file.
        QImage image(std::max(NewWidth, 1), std::max(NewHeight, 1), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        return image.save(Path);
    }
    // Writes a small sketch under the remembered project name, as the
    // engine writes its project.
    void EngineSaveRememberedProject() override
    {
        lifecycle(QStringLiteral("saveProject"));
        if (project.isEmpty())
            return;
        QFile file(project);
        if (file.open(QIODevice::WriteOnly))
            file.write("<project version=\"2013\"/>");
        project.clear();
    }

    int EngineGetAction() override { return record(QStringLiteral("GetAction")), action; }
    int EngineActiveElementCount() const override { return activeCount; }
    QString EngineGetActiveElementClassName() const override { return className; }
    bool EngineProjectChanged() const override { return projectChanged; }
    void EngineSetEventsAllowed(bool on) override { record(QStringLiteral("EventsAllowed %1").arg(on)); }
    void EngineZoomFit() override { record(QStringLiteral("ZoomFit")); }
    void EngineZoomIn() override { record(QStringLiteral("ZoomIn")); }
    void EngineZoomOut() override { record(QStringLiteral("ZoomOut")); }
    void EngineRenderModeLine() override { record(QStringLiteral("RenderLine")); }
    void EngineRenderModeColor() override { record(QStringLiteral("RenderColor")); }
    void EngineRenderModePresentation() override { record(QStringLiteral("RenderPresentation")); }
    void EngineRenderActiveElements() override { record(QStringLiteral("RenderActive")); }
    void EngineSetMoveDistance(int n) override { record(QStringLiteral("MoveDistance %1").arg(n)); }
    void EngineMoveUp(int n) override { record(QStringLiteral("MoveUp %1").arg(n)); }
    void EngineMoveDown(int n) override { record(QStringLiteral("MoveDown %1").arg(n)); }
    void EngineMoveLeft(int n) override { record(QStringLiteral("MoveLeft %1").arg(n)); }
    void EngineMoveRight(int n) override { record(QStringLiteral("MoveRight %1").arg(n)); }
    void EngineSnapOff() override { record(QStringLiteral("SnapOff")); }
    void EngineSnapOn(int width) override { record(QStringLiteral("SnapOn %1").arg(width)); }
    void EngineSetOrthogonalMode(bool on) override { record(QStringLiteral("Ortho %1").arg(on)); }
    void EngineESC() override { record(QStringLiteral("ESC")); }
    void EngineResetOrtho() override { record(QStringLiteral("ResetOrtho")); }
    void EngineDeleteActiveElements() override { record(QStringLiteral("Delete")); }
    void EngineSelectLineCommand() override { record(QStringLiteral("Line")); }
    void EngineSelectPolygonCommand() override { record(QStringLiteral("Polygon")); }
    void EngineSelectArcCommand() override { record(QStringLiteral("Arc")); }
    void EngineSelectCircleCommand() override { record(QStringLiteral("Circle")); }
    void EngineSelectRectangle2PCommand() override { record(QStringLiteral("Rectangle2P")); }
    void EngineSelectDimensionLineCommand() override { record(QStringLiteral("DimensionLine")); }
    void EngineSelectTextCommand() override { record(QStringLiteral("Text")); }

    CommonStructs::TColor EngineGetBorderColor() const override { return borderColour; }
    CommonStructs::TColor EngineGetFillColor() const override { return fillColour; }
    int EngineGetBorderLineStyle() const override { return lineStyle; }
    int EngineGetBorderWidth() const override { return borderWidth; }
    bool EngineGetBorderOn() const override { return borderOn; }
    double EngineGetAlpha() const override { return alpha; }
    int EngineGetFontSize() const override { return fontSize; }
    QString EngineGetText() const override { return text; }

    void EngineSetBorderOn(bool on) override { record(QStringLiteral("BorderOn %1").arg(on)); }
    void EngineSetBorderColor(CommonStructs::TColor c) override
    {
        record(colour(QStringLiteral("BorderColor"), c));
    }
    void EngineSetFillColor(CommonStructs::TColor c) override
    {
        record(colour(QStringLiteral("FillColor"), c));
    }
    void EngineSetBorderLineStyle(int s) override { record(QStringLiteral("LineStyle %1").arg(s)); }
    void EngineSetBorderWidth(int w) override { record(QStringLiteral("BorderWidth %1").arg(w)); }
    void EngineSetFontSize(int s) override { record(QStringLiteral("FontSize %1").arg(s)); }
    void EngineSetText(const QString &t) override { record(QStringLiteral("Text ") + t); }
    void EngineSetAlpha(double a) override { record(QStringLiteral("Alpha %1").arg(a)); }

    void EngineSetDefaultBorderOn(bool on) override { record(QStringLiteral("DefaultBorderOn %1").arg(on)); }
    void EngineSetDefaultFontName(const QString &n) override
    {
        record(QStringLiteral("DefaultFontName ") + n);
    }
    void EngineSetDefaultFontSize(int s, int nr) override
    {
        record(QStringLiteral("DefaultFontSize %1 %2").arg(s).arg(nr));
    }
    void EngineSetDefaultFillColor(CommonStructs::TColor c) override
    {
        record(colour(QStringLiteral("DefaultFillColor"), c));
    }
    void EngineSetDefaultBorderColor(CommonStructs::TColor c) override
    {
        record(colour(QStringLiteral("DefaultBorderColor"), c));
    }
    void EngineSetDefaultLineStyle(int s) override { record(QStringLiteral("DefaultLineStyle %1").arg(s)); }
    void EngineSetDefaultAlpha(double a) override { record(QStringLiteral("DefaultAlpha %1").arg(a)); }
    void EngineSetDefaultBorderWidth(int w) override
    {
        record(QStringLiteral("DefaultBorderWidth %1").arg(w));
    }

    // The calls of all since the mark, and the mark moved to the end.
    QStringList since()
    {
        const QStringList tail = all.mid(m_mark);
        m_mark = all.size();
        return tail;
    }
    void clear()
    {
        calls.clear();
        all.clear();
        m_mark = 0;
    }

    int elements = 0;
    bool saveSucceeds = true;
    int action = 0;
    int activeCount = 0;
    QString className;
    bool projectChanged = false;
    CommonStructs::TColor borderColour = 0;
    CommonStructs::TColor fillColour = 0;
    int lineStyle = 0;
    int borderWidth = 0;
    bool borderOn = true;
    double alpha = 0;
    int fontSize = 0;
    QString text;

    QStringList calls;
    mutable QStringList all;
    TImageEnVect *surface = nullptr;
    QString picture; // the last loaded
    QString project;

private:
    void lifecycle(const QString &call)
    {
        calls.append(call);
        all.append(call);
    }
    void record(const QString &call) const { all.append(call); }
    static QString colour(const QString &name, CommonStructs::TColor c)
    {
        return name + QStringLiteral(" %1").arg(c, 6, 16, QLatin1Char('0'));
    }

    MPreviewFacade *m_previous = nullptr;
    qsizetype m_mark = 0;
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
    // The stored header of the file with its attachments; empty when none.
    MFileHeader stored(const QUuid &guid);
    // The file's content in that resolution, checked out.
    QByteArray content(const QUuid &guid, MFileResolution res);

    QTemporaryDir folder; // project database
    QTemporaryDir source; // pictures to import
    QTemporaryDir checkout;
    std::unique_ptr<TProjektBildstrukturFormDataAquisition> access;
    MProjectHeader project;
};
