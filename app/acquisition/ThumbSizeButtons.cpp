#include "app/acquisition/ThumbSizeButtons.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QCoreApplication>
#include <QToolButton>

std::array<QToolButton *, 3> AddThumbSizeButtons(
    QWidget *parent, QBoxLayout *row, const std::array<int, 3> &sizes, const std::function<void(int)> &onSize)
{
    const struct
    {
        const char *name;
        const char *caption;
        const char *hint;
    } kinds[] = {
        {"SFKlein", "S", QT_TRANSLATE_NOOP("ThumbSizeButtons", "Vorschau klein")},
        {"SFMittel", "M", QT_TRANSLATE_NOOP("ThumbSizeButtons", "Vorschau mittel")},
        {"SFGross", "L", QT_TRANSLATE_NOOP("ThumbSizeButtons", "Vorschau groß")},
    };
    std::array<QToolButton *, 3> buttons {};
    auto *group = new QButtonGroup(parent);
    for (int i = 0; i < 3; ++i) {
        auto *button = new QToolButton(parent);
        button->setObjectName(QString::fromLatin1(kinds[i].name));
        button->setText(QString::fromLatin1(kinds[i].caption));
        button->setToolTip(QCoreApplication::translate("ThumbSizeButtons", kinds[i].hint));
        button->setCheckable(true);
        group->addButton(button);
        const int size = sizes[i];
        QObject::connect(button, &QToolButton::clicked, parent, [onSize, size] { onSize(size); });
        buttons[i] = button;
        row->addWidget(button);
    }
    return buttons;
}
