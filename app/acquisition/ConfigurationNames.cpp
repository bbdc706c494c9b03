#include "app/acquisition/ConfigurationNames.h"

#include "common/system/Prompt.h"

#include <QCoreApplication>
#include <QUuid>

QString AskNewConfigurationName(
    const QString &caption, const QString &label, const QStringList &titles, QWidget *parent)
{
    QString name;
    for (;;) {
        // A cancel ends the loop as an empty name does: otherwise a user
        // who cancels after a taken name could never leave it.
        if (!prompt().inputText(caption, label, name, parent) || name.isEmpty())
            return {};
        if (!titles.contains(name, Qt::CaseInsensitive))
            return name;
        prompt().error(
            QCoreApplication::translate("ConfigurationNames", "Dieser Bezeichner wurde schon vergeben!"),
            QString(), parent);
    }
}

QString NewConfigurationFileName(const QString &folder, const QString &language)
{
    return folder + QUuid::createUuid().toString(QUuid::WithBraces).toUpper() + QStringLiteral(".")
        + language;
}
