#pragma once

// A project database for the photo report's tests: one SQLite project file
// made through the installed data-access object, and start files naming it.

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "common/xml/XmlArchive.h"
#include "common/xml/XmlFileText.h"
#include "photodoc/app/AuswertungF.h"
#include "photodoc/app/PictorController.h"
#include "photodoc/app/PictorProgram.h"
#include "project/db/DBSettings.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QTimer>
#include <QToolButton>
#include <QUuid>

#include <gtest/gtest.h>

namespace PictorTest {

// "<folder>/haus.mdb" with the project "Haus Müller" of that marker.
inline MProjectHeader MakeProjectDatabase(const QString &folder, const QString &marker)
{
    if (TDBSettings *settings = GetDBSettings())
        settings->DatabaseType = MDatabaseType::dbMSAccess;
    TDBInterface &db = GetDataAquisition()->getDB();
    db.SetProjectPath(folder + u'/');
    const QDateTime created(QDate(2024, 5, 6), QTime(7, 8, 9));
    MProjectHeader header;
    EXPECT_EQ(
        db.NewProjectFile(QDir(folder).filePath(QStringLiteral("haus.mdb")), QStringLiteral("Haus Müller"),
            QStringLiteral("A. Bauer"), marker, created, created, QUuid::createUuid(), header),
        MDBError::errNone);
    db.CloseProject();
    return header;
}

// A start file as the base application writes it (CDATA texts, the output
// path nested in "OutputFile").
inline QString WriteStartFile(const QString &file, const QString &name, const QString &database,
    const QString &guid, const QString &projectFile, const QString &output)
{
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenForSave(u"StartParams");
    const auto text = [&](QAnyStringView element, const QString &value) {
        xa.writeElemOpen(element);
        xa.WriteCDATA(value);
        xa.writeElemClose();
    };
    text(u"DBPath", QFileInfo(database).path());
    xa.writeElemOpen(u"InputArguments");
    text(u"ProjectName", name);
    text(u"ProjectEditor", QStringLiteral("A. Bauer"));
    text(u"ProjectDatabase", database);
    text(u"ProjectGUID", guid);
    text(u"ProjectFilename", projectFile);
    xa.writeElemClose();
    xa.writeElemOpen(u"OutputFile");
    text(u"OutputFile", output);
    xa.writeElemClose();
    XmlFileText::writeLine(file, xa.ToString(), MTextEncoding::Utf8);
    return file;
}

// Clicks "Speichern und Schließen" once the program's first activation has
// finished, as a user ends a run; keep the timer alive for the run.
inline std::unique_ptr<QTimer> CloseWhenReady(MPictorProgram &program)
{
    auto timer = std::make_unique<QTimer>();
    QTimer *t = timer.get();
    QObject::connect(t, &QTimer::timeout, [&program, t] {
        TAuswertungF *main = program.mainWindow();
        if (main && main->controller() && main->controller()->initialized()) {
            t->stop();
            main->sbSaveAndClose->click();
        }
    });
    t->start(20);
    return timer;
}

} // namespace PictorTest
