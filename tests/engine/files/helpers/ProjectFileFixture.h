#pragma once

// A project object with the measured kinds (lines, help lines, points,
// polygons), the load-save object, the two engine temporary-file handlers
// and a scripted prompt, and a temporary folder for project files.

#include "../../model/helpers/ElementKinds.h"
#include "common/system/Prompt.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/elements/MeasuredKinds.h"
#include "engine/files/LoadSaveClass.h"
#include "engine/files/TempFilenameHandler.h"
#include "engine/files/XMLObject.h"
#include "engine/model/ElementRegistry.h"
#include "engine/model/ElementStructure.h"
#include "engine/model/RoomElement.h"
#include "engine/view/DrawObject.h"
#include "support/ScriptedPrompt.h"

#include <QFile>
#include <QLocale>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace projectfiletest {

using CommonStructs::MRaumElemente;

inline QByteArray bytesOf(const QString &fileName)
{
    QFile f(fileName);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeFile(const QString &fileName, const QByteArray &bytes)
{
    QFile f(fileName);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}

// An element kind whose stored form never loads: "<broken/>".
class Broken : public twRoomelement
{
public:
    using twRoomelement::twRoomelement;
    bool Load(vxstXMLarchive::MXmlArchive &) override { return false; }
};

// The text with a broken element at the start of every room.
inline QString withBrokenElement(QString text)
{
    static const QRegularExpression room(QStringLiteral("(<item [^>]*[^/]>)"));
    return text.replace(room, QStringLiteral("\\1<broken/>"));
}

// A line's point text carries its number as " 1" or "1" depending on how
// the line was made; the same value either way.
inline std::string samePoints(QString text)
{
    return text.replace(QStringLiteral(";0; "), QStringLiteral(";0;")).toStdString();
}

// The same without any GUID.
inline std::string withoutGuids(QString text)
{
    static const QRegularExpression guid(
        QStringLiteral("guid=\"[^\"]*\""), QRegularExpression::CaseInsensitiveOption);
    return samePoints(text.replace(guid, QString()));
}

class ProjectFileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The file tests run with ',' as the locale's decimal separator.
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        RegisterMeasuredKinds();
        twElementRegistry::instance().registerKind<Broken>(QStringLiteral("broken"));
        CreateLoadSaveClass();
        vxTempFilenameHandlerU::CreateEngineTempHandlers();
        auto scripted = std::make_unique<MScriptedPrompt>();
        ask = scripted.get();
        previousPrompt = setPrompt(std::move(scripted));
        engine = std::make_unique<ElementEngine>();
        project().setDrawObj(&draw);
        project().doCreateEmptyProject();
        // Numbered as a table read from a file is.
        for (int nr = 0; nr < int(engine->mappings().Mapping.size()); ++nr)
            engine->mapping(nr);
        ASSERT_TRUE(dir.isValid());
    }
    void TearDown() override
    {
        engine.reset();
        twElementRegistry::instance().unregisterKind(QStringLiteral("broken"));
        vxTempFilenameHandlerU::FreeEngineTempHandlers();
        FreeLoadSaveClass();
        setPrompt(std::move(previousPrompt));
        twXMLObject::isMDBVersion = false;
        QLocale::setDefault(QLocale::c());
    }

    twProjectManagementClass &project() { return engine->project; }
    twZoomObject &zoom() { return *project().ZoomObj(); }
    QString path(const QString &name) const { return dir.filePath(name); }

    // n views, each calibrated on a rectangle of the 800 x 600 picture,
    // with a room of its own; the first current.
    void calibratedViews(int n)
    {
        while (zoom().StretchParamsCount() < n)
            zoom().AddEmptyStretchParams();
        while (project().RoomCount() < n)
            project().AddRoom();
        for (int i = 0; i < n; ++i) {
            zoom().AssignStretchview(i);
            zoom().ApplyStretch(MPunktXY(100, 100), MPunktXY(700, 100), MPunktXY(700, 500),
                MPunktXY(100, 500), 600 + 100 * i, 400, QStringLiteral("Kalibrierung %1").arg(i + 1),
                MCalibrationMethod::CalibrationMethodByRectangle, MCalibrationByValue::calBy2Values);
            MStretchParams sp = zoom().StretchParamsByIndex(i);
            sp.GUID = QUuid::createUuid();
            sp.bVisible = true;
            sp.bActive = true;
            zoom().setStretchParam(i, sp);
        }
        project().setSPGUIDsToRooms();
        project().ActualRoom(0);
        zoom().AssignStretchview(0);
    }

    // An element of the kind with the points in the current room.
    twAttributObjekt *add(MRaumElemente kind, const CommonStructs::MPunktArray &points, int mapping = 30,
        CommonStructs::IEVect_vx10Command cc = CommonStructs::IEVect_vx10Command::vx10_Polygon)
    {
        if (!project().Add(kind, MFlEigenschaften {}, mapping, -1, QString(),
                CommonStructs::MElementKategorie::KatFlaechen, 0, cc))
            return nullptr;
        twAttributObjekt *element = project().LastAddedElement();
        project().UpdateLast(points, element);
        return element;
    }

    // Two calibrated pictures with a line and a closed polygon each.
    void linesAndPolygons()
    {
        calibratedViews(2);
        for (int room = 0; room < 2; ++room) {
            project().ActualRoom(room);
            zoom().AssignStretchview(room);
            const double d = 10 * room;
            add(MRaumElemente::reLinie, {MPunktXY(10 + d, 20), MPunktXY(310.25, 40.5 + d)}, 40,
                CommonStructs::IEVect_vx10Command::vx10_Linie);
            add(MRaumElemente::reNeck,
                {MPunktXY(50, 50), MPunktXY(250.5 + d, 50), MPunktXY(250.5, 150.75), MPunktXY(50, 50)});
        }
        project().ActualRoom(0);
        zoom().AssignStretchview(0);
    }

    // Saves through the shell and answers the file's text.
    QString save(const QString &fileName)
    {
        twXMLObject file;
        EXPECT_TRUE(file.SaveProject(fileName));
        return QString::fromUtf8(bytesOf(fileName));
    }
    bool load(const QString &fileName)
    {
        twXMLObject file;
        file.Filename = fileName;
        return file.LoadProject();
    }

    vxZeichenObjekt_InteractionClass draw;
    std::unique_ptr<ElementEngine> engine;
    MScriptedPrompt *ask = nullptr;
    std::unique_ptr<MPrompt> previousPrompt;
    QTemporaryDir dir;
};

} // namespace projectfiletest
