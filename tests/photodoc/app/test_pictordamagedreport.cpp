// A report file that cannot be read completely: the user is told which file
// and why, and the file is never written over, whatever is done next.

#include "helpers/PictorControllerFixture.h"

#include "photodoc/print/exportPagesDialog.h"
#include "support/RecordingRunner.h"

#include <QFile>

namespace {

QByteArray bytesOf(const QString &file)
{
    QFile f(file);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

} // namespace

class PictorDamagedReport : public PictorControllerTest
{
protected:
    // The report with bad values in its header and on its last page, or
    // only the first half of it.
    QString damaged(bool cutOff)
    {
        QByteArray bytes = bytesOf(QStringLiteral(QD_TEST_DATA_DIR "/photodoc/report_sections.xml"));
        if (cutOff)
            bytes.truncate(bytes.size() / 2);
        const QString file = path(QStringLiteral("bericht/Pictorum.xml"));
        QDir().mkpath(path(QStringLiteral("bericht")));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }
};

TEST_F(PictorDamagedReport, IsToldByNameAndNeverWrittenOver)
{
    struct Case
    {
        const char *what;
        bool cutOff;
        const char *reason;
    } const cases[] = {
        {"cut off", true, "unvollständig oder kein gültiges XML"},
        {"bad values", false, "'vielleicht' is no valid Boolean value for isPlaceHolder"},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        const QString file = damaged(k.cutOff);
        const QByteArray original = bytesOf(file);
        PictorStartValues().ProjectFilename = file;
        asked->asked.clear();
        MPictorController &c = start();

        // One message, naming the file and what was wrong.
        const QStringList told = asked->messages();
        ASSERT_EQ(told.size(), 1) << told.join(u'\n').toStdString();
        EXPECT_TRUE(told[0].contains(QDir::toNativeSeparators(file)));
        EXPECT_TRUE(told[0].contains(QString::fromUtf8(k.reason))) << told[0].toStdString();
        ASSERT_NE(c.Doc(), nullptr) << "an empty or partly read report to work on";

        // Saving without a new name, exporting, closing with saving: the
        // file stays as it was.
        asked->asked.clear();
        addPage(c);
        form->miSaveProject->trigger();
        EXPECT_EQ(bytesOf(file), original);
        ASSERT_GE(asked->asked.size(), 2);
        EXPECT_EQ(asked->asked[1].kind, MScriptedPrompt::Asked::Kind::File);
        {
            RecordingRunnerGuard runner;
            asked->dialogResults = {QDialog::Accepted};
            asked->texts = {path(QStringLiteral("x.pdf"))};
            c.Export2PDF();
            ASSERT_EQ(runner->calls.size(), 1);
            EXPECT_NE(runner->calls[0].arguments.value(1), file) << "the export reads a copy";
        }
        EXPECT_EQ(bytesOf(file), original);

        // A new name takes the report; the file stays, and the result still
        // names it for the base application.
        const QString elsewhere = path(QStringLiteral("bericht/neu.xml"));
        asked->texts = {elsewhere};
        c.CloseWithSaving();
        EXPECT_EQ(bytesOf(file), original);
        EXPECT_TRUE(QFileInfo(elsewhere).isFile());
        EXPECT_EQ(PictorResultValues().ProjectFile, file);
        QFile::remove(elsewhere);
        form.reset();
        FreeFrontendClass();
        FreeActionClass();
        host = std::make_unique<TMainformStitcher>();
    }
}
