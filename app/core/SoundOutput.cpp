#include "app/core/SoundOutput.h"

#include <QApplication>
#include <QAudioDevice>
#include <QFileInfo>
#include <QHash>
#include <QMediaDevices>
#include <QPointer>
#include <QSoundEffect>
#include <QUrl>

bool PlaySoundFile(const QString &file)
{
    if (file.isEmpty() || !QFileInfo(file).isFile() || QMediaDevices::audioOutputs().isEmpty()) {
        QApplication::beep();
        return false;
    }
    // One effect per file, kept by the application: a click must not wait
    // for its file to be read again.
    static QHash<QString, QPointer<QSoundEffect>> effects;
    QPointer<QSoundEffect> &effect = effects[file];
    if (!effect) {
        effect = new QSoundEffect(QMediaDevices::defaultAudioOutput(), qApp);
        effect->setSource(QUrl::fromLocalFile(file));
    }
    if (effect->status() == QSoundEffect::Error) {
        QApplication::beep();
        return false;
    }
    effect->play();
    return true;
}
