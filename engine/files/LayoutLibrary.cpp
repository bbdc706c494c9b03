#include "engine/files/LayoutLibrary.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QIcon>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QPixmap>
#include <QResource>
#include <QWidget>

namespace {

const QString kRoot = QStringLiteral("/engine-layout");

// The picture of a control, by the form's name or its short form.
QImage pictureFor(const QString &form, const QString &control)
{
    const QString shortForm = form.contains(u'_') ? form.section(u'_', 1) : form;
    for (const QString &owner : {form, shortForm}) {
        const QString path = MLayoutLibrary::resourcePath((owner + u'.' + control).toUpper());
        if (QFile::exists(path)) {
            QImage image(path);
            if (!image.isNull())
                return image;
        }
    }
    return {};
}

} // namespace

QString MLayoutLibrary::resourcePath(const QString &name)
{
    return u':' + kRoot + u'/' + name;
}

bool MLayoutLibrary::load(const QString &fileName)
{
    unload();
    if (!QResource::registerResource(fileName, kRoot))
        return false;
    m_file = fileName;
    for (QWidget *form : QApplication::topLevelWidgets())
        apply(*form);
    return true;
}

void MLayoutLibrary::unload()
{
    if (m_file.isEmpty())
        return;
    QResource::unregisterResource(m_file, kRoot);
    m_file.clear();
}

void MLayoutLibrary::apply(QWidget &form) const
{
    if (!isLoaded() || form.objectName().isEmpty())
        return;
    const QString formName = form.objectName();
    for (QMenu *menu : form.findChildren<QMenu *>())
        for (QAction *action : menu->actions())
            if (!action->icon().isNull())
                action->setIcon(QIcon());
    for (QAction *action : form.findChildren<QAction *>()) {
        const QImage image = pictureFor(formName, action->objectName());
        if (!action->objectName().isEmpty() && !image.isNull())
            action->setIcon(QIcon(QPixmap::fromImage(image)));
    }
    for (QAbstractButton *button : form.findChildren<QAbstractButton *>()) {
        const QImage image = pictureFor(formName, button->objectName());
        if (!button->objectName().isEmpty() && !image.isNull())
            button->setIcon(QIcon(QPixmap::fromImage(image)));
    }
    for (QLabel *label : form.findChildren<QLabel *>()) {
        const QImage image = pictureFor(formName, label->objectName());
        if (!label->objectName().isEmpty() && !image.isNull())
            label->setPixmap(QPixmap::fromImage(image));
    }
}
