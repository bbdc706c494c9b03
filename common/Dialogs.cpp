#include "common/Dialogs.h"

#include "common/FileUtilities.h"

#include <QFileDialog>

QString SelectFolder(const QString &startFolder, QWidget *parent)
{
    return QFileDialog::getExistingDirectory(parent, QString(), NormalizeSeparators(startFolder));
}
