#pragma once

// The form designer's switches for the design-set import and the text
// export of form data, kept in "qfsettings.ini": the program folder holds
// the delivered template (never written), the data folder the user's copy.
// The one object loads in its constructor and writes all its keys back in
// its destructor.

#include <QString>

class MQFSettings
{
public:
    static inline const QString FileName = QStringLiteral("qfsettings.ini");

    // Defaults first; then, when the program folder holds the template, the
    // template is copied to the data folder unless a copy is there already,
    // and the data folder's copy is read. Without a template the defaults
    // stay, whatever the data folder holds.
    MQFSettings();
    // save().
    ~MQFSettings();
    MQFSettings(const MQFSettings &) = delete;
    MQFSettings &operator=(const MQFSettings &) = delete;

    // Writes all six keys into the data folder's copy (made when missing),
    // keeping whatever else the file holds. False when it could not be
    // written.
    bool save() const;

    int TabPageCache = 100;
    QString ExportDataSeparator = QStringLiteral("; ");
    bool ExcelExportDataStrings = true;
    bool StoreBakFileForDeletedDesigns = true;
    bool CreateMissingTypesInImportDesign = true;
    bool SkipTypeTestOnSingleLayoutImport = true;
    // Not stored: set by the export dialog for each export.
    QString ExportPath;

private:
    void load();
};

MQFSettings *GetQFSettings();
MQFSettings *CreateQFSettings();
void FreeQFSettings();
