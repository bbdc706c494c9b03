#pragma once

// A project database for the form designer's tests, made with the default
// definitions through the installed data access, and start files naming it.

#include "app/acquisition/ProjektBildstrukturFormDataAquisition.h"
#include "app/core/Project.h"
#include "common/xml/XmlArchive.h"
#include "common/xml/XmlFileText.h"
#include "project/db/DBSettings.h"

#include <QDateTime>
#include <QDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <optional>

namespace QuillformTest {

// The structure configuration the base application ships: an estate with
// buildings, data and project files.
inline QString ShippedConfiguration()
{
    return QDir(QStringLiteral(QD_TEST_DATA_DIR "/../../data/projectconfigs"))
        .absoluteFilePath(QStringLiteral("Gebaeude.deu"));
}

// "<folder>/haus.mdb" holding the project "Haus Müller" made from the
// shipped configuration; its header.
inline MProjectHeader MakeProject(const QString &folder)
{
    if (TDBSettings *settings = GetDBSettings())
        settings->DatabaseType = MDatabaseType::dbMSAccess;
    GetDataAquisition()->getDB().SetProjectPath(folder + u'/');
    const QDateTime created(QDate(2024, 5, 6), QTime(7, 8, 9));
    const std::unique_ptr<MProject> project = MProject::create(QStringLiteral("haus.mdb"),
        ShippedConfiguration(), QStringLiteral("Gebaeude"), ShippedConfiguration(), QStringLiteral("Haus Müller"),
        QStringLiteral("A. Bauer"), QStringLiteral("BV-7"), created);
    EXPECT_EQ(project->lastError, MDBError::errNone);
    return project->Header;
}

struct StartValues
{
    QString database;
    QString guid;
    QString output;
    std::optional<QString> designmode; // no element without
};

// A start file as the base application writes it: CDATA texts, the output
// path nested in "OutputFile", the switches in "Parameters".
inline QString WriteStartFile(const QString &file, const StartValues &values)
{
    stXMLarchive::MXmlArchive xa = stXMLarchive::MXmlArchive::OpenForSave(u"StartParams");
    const auto text = [&](QAnyStringView element, const QString &value) {
        xa.writeElemOpen(element);
        xa.WriteCDATA(value);
        xa.writeElemClose();
    };
    xa.writeElemOpen(u"InputArguments");
    text(u"ProjectName", QStringLiteral("Haus Müller"));
    text(u"ProjectEditor", QStringLiteral("A. Bauer"));
    text(u"ProjectDatabase", values.database);
    text(u"ProjectGUID", values.guid);
    xa.writeElemClose();
    xa.writeElemOpen(u"OutputFile");
    text(u"OutputFile", values.output);
    xa.writeElemClose();
    if (values.designmode) {
        xa.writeElemOpen(u"Parameters");
        text(u"designmode", *values.designmode);
        xa.writeElemClose();
    }
    XmlFileText::writeLine(file, xa.ToString(), MTextEncoding::Utf8);
    return file;
}

inline QString GuidText(const QUuid &guid)
{
    return guid.toString(QUuid::WithBraces).toUpper();
}

} // namespace QuillformTest
