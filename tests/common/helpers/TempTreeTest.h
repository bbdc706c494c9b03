#pragma once

// A fixture with a temporary folder of its own and helpers that write, read
// and name the files below it.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

class TempTreeTest : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }

    QString path(const QString &relative) const { return dir_.filePath(relative); }
    // The folder with its trailing "/".
    QString root() const { return dir_.path() + u'/'; }

    // Writes a file below the folder; answers its full path.
    QString write(const QString &relative, const QByteArray &content = {}) const
    {
        return writeFile(path(relative), content);
    }

    // Writes a file at a full path, creating the folders it needs.
    static QString writeFile(const QString &file, const QByteArray &content = {})
    {
        QDir().mkpath(QFileInfo(file).path());
        QFile out(file);
        if (!out.open(QIODevice::WriteOnly) || out.write(content) != content.size())
            ADD_FAILURE() << "cannot write " << file.toStdString();
        return file;
    }

    static QByteArray read(const QString &file)
    {
        QFile in(file);
        return in.open(QIODevice::ReadOnly) ? in.readAll() : QByteArray("<missing>");
    }

    // A temporary file as handed out: new, empty, "$....tmp" in folder, and
    // closed to group and others.
    static void expectNewTempFile(const QString &name, const QString &folder)
    {
        const QFileInfo info(name);
        EXPECT_TRUE(info.isFile()) << name.toStdString();
        EXPECT_EQ(info.size(), 0) << name.toStdString();
        EXPECT_TRUE(info.fileName().startsWith(u'$')) << name.toStdString();
        EXPECT_EQ(info.suffix(), QStringLiteral("tmp")) << name.toStdString();
        EXPECT_EQ(QDir::cleanPath(info.absolutePath()), QDir::cleanPath(QFileInfo(folder).absoluteFilePath()));
        EXPECT_EQ(info.permissions() & kGroupOrOther, QFile::Permissions()) << name.toStdString();
    }

    static constexpr QFile::Permissions kGroupOrOther = QFile::ReadGroup | QFile::WriteGroup
                                                        | QFile::ExeGroup | QFile::ReadOther
                                                        | QFile::WriteOther | QFile::ExeOther;

    // The paths relative to the folder, for readable comparisons.
    QStringList relative(const QStringList &paths) const
    {
        QStringList result;
        for (const QString &p : paths)
            result.append(p.startsWith(root()) ? p.mid(root().size()) : p);
        return result;
    }

    QTemporaryDir dir_;
};
