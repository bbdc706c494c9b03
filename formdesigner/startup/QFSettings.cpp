#include "formdesigner/startup/QFSettings.h"

#include "app/core/ShellGlobal.h"
#include "common/files/IniFile.h"
#include "common/files/ShellFolders.h"
#include "formdesigner/startup/QFDataFolder.h"

#include <QFile>
#include <QFileInfo>

namespace {

MShellGlobal<MQFSettings> g_settings;

const QString Common = QStringLiteral("common");
const QString Export = QStringLiteral("export");

// A Boolean as the profile functions read it: any whole number, non-zero
// is true; anything else keeps the default.
bool boolValue(const MIniFile &ini, const QString &section, const QString &key, bool def)
{
    return ini.intValue(section, key, def ? 1 : 0) != 0;
}

QString boolText(bool value)
{
    return value ? QStringLiteral("1") : QStringLiteral("0");
}

QString userFile()
{
    return GetQFDataFolder(true) + MQFSettings::FileName;
}

} // namespace

MQFSettings::MQFSettings() : ExportPath(GetSystemTempFolder())
{
    load();
}

MQFSettings::~MQFSettings()
{
    save();
}

void MQFSettings::load()
{
    const QString program = GetProgramFolder();
    const QString data = GetQFDataFolder(true);
    const QString templateFile = program + FileName;
    if (!QFileInfo(templateFile).isFile())
        return;
    const QString user = data + FileName;
    // A user's copy is never overwritten; a failed copy is not reported.
    if (!QFileInfo::exists(user))
        QFile::copy(templateFile, user);
    MIniFile ini;
    if (!ini.load(user))
        return;
    TabPageCache = ini.intValue(Common, QStringLiteral("TabPageCache"), TabPageCache);
    StoreBakFileForDeletedDesigns
        = boolValue(ini, Common, QStringLiteral("StoreBakFileForDeletedDesigns"), StoreBakFileForDeletedDesigns);
    CreateMissingTypesInImportDesign = boolValue(
        ini, Common, QStringLiteral("CreateMissingTypesInImportDesign"), CreateMissingTypesInImportDesign);
    SkipTypeTestOnSingleLayoutImport = boolValue(
        ini, Common, QStringLiteral("SkipTypeTestOnSingleLayoutImport"), SkipTypeTestOnSingleLayoutImport);
    ExportDataSeparator = ini.value(Export, QStringLiteral("DataSeparator"), ExportDataSeparator);
    ExcelExportDataStrings
        = boolValue(ini, Export, QStringLiteral("ExportDataStrings"), ExcelExportDataStrings);
}

bool MQFSettings::save() const
{
    const QString file = userFile();
    MIniFile ini;
    ini.load(file);
    ini.setValue(Common, QStringLiteral("TabPageCache"), TabPageCache);
    ini.setValue(Common, QStringLiteral("StoreBakFileForDeletedDesigns"), boolText(StoreBakFileForDeletedDesigns));
    ini.setValue(
        Common, QStringLiteral("CreateMissingTypesInImportDesign"), boolText(CreateMissingTypesInImportDesign));
    ini.setValue(
        Common, QStringLiteral("SkipTypeTestOnSingleLayoutImport"), boolText(SkipTypeTestOnSingleLayoutImport));
    ini.setValue(Export, QStringLiteral("DataSeparator"), ExportDataSeparator);
    ini.setValue(Export, QStringLiteral("ExportDataStrings"), boolText(ExcelExportDataStrings));
    return ini.save(file, MIniFile::LineEnding::CRLF);
}

MQFSettings *GetQFSettings()
{
    return g_settings.get();
}

MQFSettings *CreateQFSettings()
{
    return g_settings.create();
}

void FreeQFSettings()
{
    g_settings.free();
}
