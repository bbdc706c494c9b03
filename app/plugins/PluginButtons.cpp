#include "app/plugins/PluginButtons.h"

#include "app/core/PlugInManager.h"
#include "app/core/PluginInfo.h"
#include "app/core/ProjectDatabase.h"
#include "app/core/ShellPaths.h"
#include "app/plugins/PluginProjectAccess.h"
#include "common/files/FileUtilities.h"
#include "project/db/DBInterface.h"

#include <QAbstractButton>
#include <QBoxLayout>
#include <QIcon>
#include <QPixmap>
#include <QToolButton>
#include <QVariant>

namespace {

const char *const kTag = "tag";

PluginInfoList buttonPlugIns()
{
    PluginInfoList list;
    if (const PlugInManager *manager = GetPlugInManager()) {
        list = manager->getAllInstalledPlugIns(false);
        list.delSystemPlugins();
    }
    return list;
}

QString databaseFolder()
{
    if (TDBInterface *db = ExistingProjectDatabase())
        return db->ProjectPath();
    return GetProjectFolder(true);
}

} // namespace

QList<int> PluginButtonOrder(const QList<int> &preferredPositions, int buttonCount)
{
    QList<int> order;
    QList<bool> used(preferredPositions.size(), false);
    for (int button = 0; button < buttonCount && order.size() < preferredPositions.size(); ++button) {
        int chosen = -1;
        for (int i = 0; i < preferredPositions.size(); ++i) {
            if (used[i] || preferredPositions[i] == -1)
                continue;
            if (chosen < 0 || preferredPositions[i] < preferredPositions[chosen])
                chosen = i;
        }
        if (chosen < 0)
            chosen = int(used.indexOf(false));
        used[chosen] = true;
        order.append(chosen);
    }
    return order;
}

MPluginButtons::MPluginButtons(QObject *parent) : QObject(parent) { }

void MPluginButtons::initializePlugInS(const QList<QAbstractButton *> &buttons)
{
    for (QAbstractButton *button : buttons)
        if (button)
            button->hide();
    const PluginInfoList list = buttonPlugIns();
    QList<int> positions;
    for (const auto &item : list.items)
        positions.append(item->preferredPositionInList);
    const QList<int> order = PluginButtonOrder(positions, int(buttons.size()));
    for (int button = 0; button < order.size(); ++button)
        Plugin2Button(buttons[button], *list.at(order[button]), order[button]);
}

void MPluginButtons::Plugin2Button(QAbstractButton *aButton, const PluginInfo &APlugin, int favNr)
{
    if (!aButton)
        return;
    aButton->setText(APlugin.getSBName());
    aButton->setToolTip(APlugin.name);
    aButton->setProperty(kTag, favNr);
    // One connection per button, however often it is set up.
    disconnect(aButton, &QAbstractButton::clicked, this, nullptr);
    connect(aButton, &QAbstractButton::clicked, this, &MPluginButtons::clicked);
    aButton->setVisible(true);
    const QString glyph
        = WithTrailingSeparator(NormalizeSeparators(APlugin.installdir())) + QStringLiteral("Glyph.bmp");
    if (IsExistingFile(glyph))
        aButton->setIcon(QIcon(QPixmap(glyph)));
}

bool MPluginButtons::isFMPluginInstalled(QAbstractButton *Button2Assign)
{
    const PluginInfoList list = buttonPlugIns();
    const int i = list.index(FormDesignerGUID());
    if (i < 0)
        return false;
    Plugin2Button(Button2Assign, *list.at(i), i);
    return true;
}

void MPluginButtons::clicked()
{
    PluginButtonClick(sender());
}

void MPluginButtons::PluginButtonClick(QObject *Sender)
{
    if (!Sender)
        return;
    const PluginInfoList list = buttonPlugIns();
    MPluginProjectAccess &project = pluginProjectAccess();
    const bool wasOpen = project.isProjectOpen();
    bool ok = false;
    const int tag = Sender->property(kTag).toInt(&ok);
    if (ok && tag >= 0 && tag < list.count()) {
        QString output;
        list.at(tag)->startPrg(databaseFolder(), GetUserConfigFolder(true), output);
    }
    // The run reopens the project itself; only a failed reopening is tried
    // once more here.
    if (wasOpen && !project.isProjectOpen() && !project.OpenProject() && onReopenFailed)
        onReopenFailed();
}

QList<QToolButton *> AddPluginButtons(QWidget *parent, QBoxLayout *layout)
{
    QList<QToolButton *> buttons;
    for (int i = 1; i <= MPluginButtons::ButtonCount; ++i) {
        auto *button = new QToolButton(parent);
        button->setObjectName(QStringLiteral("Plugin%1SB").arg(i));
        button->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        button->setMinimumSize(96, 64);
        button->hide();
        if (layout)
            layout->addWidget(button);
        buttons.append(button);
    }
    if (layout)
        layout->addStretch();
    return buttons;
}
