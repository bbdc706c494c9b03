#pragma once

// Saves a picture of a widget under build/test-shots/, so that a reviewer
// sees each window as a user would.

#include <QCoreApplication>
#include <QDir>
#include <QString>
#include <QWidget>

#ifndef QD_TEST_SHOTS_DIR
#define QD_TEST_SHOTS_DIR "test-shots"
#endif

inline bool SaveTestShot(QWidget &widget, const QString &name)
{
    if (!widget.isVisible())
        widget.show();
    QCoreApplication::processEvents();
    const QDir dir(QStringLiteral(QD_TEST_SHOTS_DIR));
    if (!dir.mkpath(QStringLiteral(".")))
        return false;
    return widget.grab().save(dir.filePath(name + QStringLiteral(".png")));
}
