#include "photodoc/app/PictorFolders.h"

#include "common/files/FileUtilities.h"
#include "common/files/ShellFolders.h"
#include "common/plugin/PluginDataFolder.h"
#include "common/system/Dialogs.h"
#include "common/xml/Escaping.h"

QString GetPictorUserDataFolder(bool withSeparator)
{
    return GetPluginDataFolder(QStringLiteral("Tarnwick-software/Quiro/2015/Lumora"), withSeparator);
}

QString GetUserLayoutsFile()
{
    return GetPictorUserDataFolder(true) + QStringLiteral("UserLayouts.xml");
}

QString GetLayoutsFile(bool delivered)
{
    const QString folder = delivered ? GetProgramFolder() : GetPictorUserDataFolder(true);
    return folder + QStringLiteral("Layouts.xml");
}

QString PairedFileFilter(const QString &filter)
{
    QString parts = filter;
    // "a|b|" has two parts, not three.
    if (parts.endsWith(u'|'))
        parts.chop(1);
    if (parts.isEmpty())
        return {};
    QStringList names;
    QStringList masks;
    const int count = SplitFilterPairs(parts, names, masks);
    QStringList pairs;
    for (int i = 0; i < count; ++i)
        pairs << names[i] << masks[i];
    return pairs.join(u'|');
}

bool ExecuteOpenFileDialog(const QString &defaultExtension, const QString &filter, const QString &title,
    QWidget *owner, QString &fileName, const QString &initialFolder)
{
    return ShowOpenFileDialog(
        PairedFileFilter(filter), defaultExtension, title, owner, fileName, initialFolder);
}

QImage Base64ToBitmap(const QString &text)
{
    if (text.isEmpty())
        return {};
    // The default decoding skips every character outside the alphabet, line
    // breaks among them.
    const QByteArray bytes = QByteArray::fromBase64(StringToWindows1252(text));
    return QImage::fromData(bytes);
}
