// The ovista program as the user starts it: a process of its own on a
// picture of the command line, offscreen, that comes up and keeps running
// until it is ended.

#include "support/QtTestSupport.h"

#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(OvistaProcess, StartsOnAPictureOfTheCommandLineAndKeepsRunning)
{
    QTemporaryDir dir;
    const QString picture = dir.filePath(QStringLiteral("wand.jpg"));
    QImage image(640, 480, QImage::Format_RGB32);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(picture, "JPG"));

    QProcess program;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("QD_COMMON_APPDATA_DIR"), dir.filePath(QStringLiteral("alle")));
    env.insert(QStringLiteral("QD_DOCUMENTS_DIR"), dir.filePath(QStringLiteral("docs")));
    env.insert(QStringLiteral("HOME"), dir.path());
    program.setProcessEnvironment(env);
    program.start(QStringLiteral(QD_OVISTA_PROGRAM), {picture});
    ASSERT_TRUE(program.waitForStarted(10000));
    EXPECT_FALSE(program.waitForFinished(4000))
        << "ended early: " << program.readAllStandardError().toStdString();
    program.terminate();
    program.waitForFinished(5000);
    if (program.state() != QProcess::NotRunning) {
        program.kill();
        program.waitForFinished(5000);
    }
    EXPECT_FALSE(program.readAllStandardError().contains("GlobalOnException"));
}
