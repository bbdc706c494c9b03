#pragma once

// The base application's user settings and their file "Settings.xml": the
// project folder, picture source folders, Dropbox folder, option flags, the
// key-click sound, user type names per structure element type and the
// speech output parameters. Loaded when created; every setter saves at once,
// and freeing saves once more (only with write rights).

#include "common/records/Records.h"

#include <QString>
#include <QStringList>

#include <array>
#include <memory>

class Settings
{
public:
    static constexpr int StructureTypeCount = 26;

    Settings();
    ~Settings();
    Settings(const Settings &) = delete;
    Settings &operator=(const Settings &) = delete;

    // False when the file cannot be opened or has no "Settings" root; the
    // values read so far stay, the rest keep their defaults.
    bool load();
    // False without write rights (the file is not touched) or when writing
    // fails; nothing is reported to the user.
    bool save();

    void setDropBoxPath(const QString &value);
    void setUSBPath(const QString &value);
    void setCameraPath(const QString &value);
    void setHDDPath(const QString &value);
    void setCardSlotPath(const QString &value);
    void setIndividualPath(const QString &value);
    void setDatabaseProjectPath(const QString &value);
    void setTastenTonAn(bool value);
    // nr 1 .. 10; other numbers change nothing.
    void setBool(int nr, bool value);
    bool getBool(int nr) const;
    void setkopierteBilderLoeschen(bool value);
    void setTastenTon(int value);
    void setZielSystem(int value);
    void setStandardFilter(int value);
    void setBildabgleichZeitspanne(int value);

    QString lDropBoxPath;
    QString lUSBPath;
    QString lCameraPath;
    QString lHDDPath;
    QString lCardSlotPath;
    QString lIndividualPath;
    QString lDatabaseProjectPath;
    bool lTastenTonAn = false;
    std::array<bool, 10> lBools {}; // lBool1 .. lBool10
    bool lkopierteBilderLoeschen = false;
    int lTastenTon = 0;
    int lZielSystem = 0;
    int lStandardFilter = 0;
    int lBildabgleichZeitspanne = 0;
    // By the ordinal of the structure element type.
    std::array<QStringList, StructureTypeCount> StructureTypes;
    CommonStructs::SpeechEngineParametersP SpeechEngineParameters;

private:
    template <typename T>
    void store(T &field, const T &value)
    {
        field = value;
        save();
    }
};

// The one settings object, created at start-up and freed at shut-down
// (which saves it). Null in between.
Settings *GetQuiroSettings();
// Creates it when still missing (loading the file); answers it.
Settings *CreateQuiroSettings();
void FreeQuiroSettings();
