#pragma once

// Reading the parts of a written .docx (a zip file) with the unzip program.

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

// The bytes of one part; empty when it is missing.
inline QByteArray Unzipped(const QString &zip, const QString &part)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-p"), zip, part});
    unzip.waitForFinished(30000);
    return unzip.readAllStandardOutput();
}

// The names of all parts.
inline QStringList ZipEntries(const QString &zip)
{
    QProcess unzip;
    unzip.start(QStringLiteral("unzip"), {QStringLiteral("-Z1"), zip});
    unzip.waitForFinished(30000);
    return QString::fromUtf8(unzip.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}
