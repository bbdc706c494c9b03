// The media cell with a fake project database and fake media forms: its
// record action, the check-in of its value line and its export.

#include "formdesigner/cells/CellKinds.h"
#include "formdesigner/cells/CellServices.h"
#include "support/ScriptedPrompt.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {
void touch(const QString &path, const QByteArray &content = "data")
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class FakeFileAccess : public MCellFileAccess
{
public:
    QString checkoutFolder;
    QList<QUuid> stored;
    QList<QUuid> deleted;
    QList<CommonStructs::MFileType> checkedInTypes;
    QStringList checkedInCaptions;
    bool failCheckIn = false;
    int checkouts = 0;

    bool CheckInFile(
        const QString &, CommonStructs::MFileType type, const QString &caption, QUuid &guid) override
    {
        if (failCheckIn)
            return false;
        guid = QUuid::createUuid();
        stored.append(guid);
        checkedInTypes.append(type);
        checkedInCaptions.append(caption);
        return true;
    }
    QString CheckOutFile(const QUuid &guid) override
    {
        ++checkouts;
        if (!stored.contains(guid))
            return {};
        const QString path = QDir(checkoutFolder).filePath(QStringLiteral("checked-out.wav"));
        touch(path);
        return path;
    }
    bool DeleteFile(const QUuid &guid) override
    {
        deleted.append(guid);
        return stored.removeAll(guid) > 0;
    }
};

class FakeMediaForms : public MCellMediaForms
{
public:
    bool accept = true;
    MMultimediaFile result;
    QList<MMultimediaType> opened;
    QList<MMultimediaFile> given;
    QString notesPicture;

    bool RunMediaForm(MMultimediaType type, MMultimediaFile &file, QWidget *) override
    {
        opened.append(type);
        given.append(file);
        if (!accept)
            return false;
        file = result;
        return true;
    }
    QString NotesImageFile(const QString &) override { return notesPicture; }
};

class MediaCellTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        access.checkoutFolder = dir.filePath(QStringLiteral("checkout"));
        QDir().mkpath(access.checkoutFolder);
        SetCellFileAccess(&access);
        SetCellMediaForms(&forms);
        cell.setName(QStringLiteral("Ton"));
        cell.OnCellValueChangedProc = [this](int, int) { ++changes; };
    }
    void TearDown() override
    {
        SetCellFileAccess(nullptr);
        SetCellMediaForms(nullptr);
    }
    QString file(const QString &name)
    {
        const QString path = dir.filePath(name);
        touch(path);
        return path;
    }

    QTemporaryDir dir;
    FakeFileAccess access;
    FakeMediaForms forms;
    twCellElementMultimedia cell;
    int changes = 0;
};
} // namespace

TEST_F(MediaCellTest, NewRecordingReplacesTheOldFileWhichLeavesTheDatabase)
{
    const QUuid old = QUuid::createUuid();
    access.stored.append(old);
    cell.setFilename({QStringLiteral("alt"), file(QStringLiteral("alt.wav")), false});
    cell.setFileGuid(old);
    forms.result = {QStringLiteral("neu"), file(QStringLiteral("neu.wav")), true};

    EXPECT_TRUE(cell.recordAction(nullptr));
    EXPECT_EQ(forms.opened, QList<MMultimediaType>({MMultimediaType::MT_Audio}));
    EXPECT_EQ(forms.given.first().Caption, QStringLiteral("alt"));
    EXPECT_EQ(cell.Filename(), forms.result);
    EXPECT_EQ(access.deleted, QList<QUuid>({old}));
    EXPECT_TRUE(access.stored.isEmpty());
    EXPECT_TRUE(cell.FileGuid().isNull());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(cell.fileLabelText(), QStringLiteral("neu"));

    // Saving the form data checks the new file in.
    const QString line = cell.valueToString();
    ASSERT_EQ(access.stored.size(), 1);
    EXPECT_EQ(cell.FileGuid(), access.stored.first());
    EXPECT_TRUE(line.endsWith(
        QStringLiteral("|neu|") + access.stored.first().toString(QUuid::WithBraces).toUpper() + u'|'));
}

TEST_F(MediaCellTest, CancelledFormChangesNothing)
{
    const QUuid old = QUuid::createUuid();
    access.stored.append(old);
    const MMultimediaFile before {QStringLiteral("alt"), file(QStringLiteral("alt.wav")), false};
    cell.setFilename(before);
    cell.setFileGuid(old);
    forms.accept = false;

    EXPECT_FALSE(cell.recordAction(nullptr));
    EXPECT_EQ(cell.Filename(), before);
    EXPECT_EQ(cell.FileGuid(), old);
    EXPECT_TRUE(access.deleted.isEmpty());
    EXPECT_EQ(access.stored, QList<QUuid>({old}));
    EXPECT_EQ(changes, 0);
}

TEST_F(MediaCellTest, FileNotOnDiskIsCheckedOutFirstAndAnEmptyCellShowsLeer)
{
    EXPECT_EQ(cell.fileLabelText(), QStringLiteral("<leer>"));
    forms.accept = false;
    cell.recordAction(nullptr);
    EXPECT_TRUE(forms.given.first().isEmpty());

    const QUuid stored = QUuid::createUuid();
    access.stored.append(stored);
    cell.setFilename({QStringLiteral("Ton"), QStringLiteral("/nirgends/ton.wav"), false});
    cell.setFileGuid(stored);
    cell.recordAction(nullptr);
    EXPECT_EQ(
        forms.given.last().Filename, QDir(access.checkoutFolder).filePath(QStringLiteral("checked-out.wav")));
}

TEST_F(MediaCellTest, CheckInUsesTheKindAndReportsFailures)
{
    cell.setMultimediaType(MMultimediaType::MT_Image);
    cell.setFilename({QStringLiteral("Nordseite"), file(QStringLiteral("bild.jpg")), false});
    cell.valueToString();
    EXPECT_EQ(
        access.checkedInTypes, QList<CommonStructs::MFileType>({CommonStructs::MFileType::fileTypeImage}));
    EXPECT_EQ(access.checkedInCaptions, QStringList({QStringLiteral("Nordseite")}));

    twCellElementMultimedia sketch;
    sketch.setMultimediaType(MMultimediaType::MT_Sketch);
    sketch.setFilename({QStringLiteral("Notiz"), file(QStringLiteral("notiz.ink")), false});
    sketch.valueToString();
    EXPECT_EQ(access.checkedInTypes.last(), CommonStructs::MFileType::fileTypeProjectAdditional);

    ScriptedPromptGuard prompt;
    access.failCheckIn = true;
    const QString line = sketch.valueToString();
    ASSERT_EQ(prompt->messages().size(), 1);
    EXPECT_TRUE(prompt->messages().first().startsWith(QStringLiteral("Fehler beim Speichern der Datei ")));
    EXPECT_TRUE(line.contains(QStringLiteral("|Notiz|")));
}

TEST_F(MediaCellTest, ExportCopiesTheFileUnderAUniqueNameAndNotesGiveTheirPicture)
{
    MCellExportSettings settings;
    settings.ExportPath = dir.filePath(QStringLiteral("export"));
    cell.setFilename({QStringLiteral("Ton"), file(QStringLiteral("ton.wav")), false});
    const QString first = cell.ExportToString(settings);
    const QString second = cell.ExportToString(settings);
    EXPECT_EQ(first,
        QStringLiteral("HREF:") + QDir(settings.ExportPath).filePath(QStringLiteral("ton.wav"))
            + QStringLiteral("|Ton"));
    EXPECT_EQ(second,
        QStringLiteral("HREF:") + QDir(settings.ExportPath).filePath(QStringLiteral("ton2.wav"))
            + QStringLiteral("|Ton"));

    twCellElementMultimedia notes;
    forms.notesPicture = file(QStringLiteral("notiz.png"));
    notes.setFilename({QStringLiteral("Notiz"), file(QStringLiteral("notiz.INK")), false});
    EXPECT_EQ(notes.ExportToString(settings),
        QStringLiteral("HREF:") + QDir(settings.ExportPath).filePath(QStringLiteral("notiz.png"))
            + QStringLiteral("|Notiz"));

    twCellElementMultimedia missing;
    missing.setFilename({QStringLiteral("weg"), QStringLiteral("/nirgends/x.wav"), false});
    EXPECT_EQ(missing.ExportToString(settings), QStringLiteral("weg"));
}
