#pragma once

// "Temporary information": a list of flag texts and key=value entries that
// elements, the project object, the engine settings and buildings keep and
// persist as "tInf_" attributes. A key matches an entry that is the key
// itself (a flag) or the key followed by "=".

#include <QString>
#include <QStringList>

#include <array>

namespace vxstXMLarchive {
class MXmlArchive;
}

class temporaryInformationClass
{
public:
    temporaryInformationClass() = default;
    virtual ~temporaryInformationClass() = default;

    // Appends Value unless an entry equals it, letter case ignored.
    virtual void addTemporaryInformation(const QString &Value);
    // Replaces the entries by those of Source.
    virtual void Assign(const temporaryInformationClass *Source);
    // Reads "tInf" alone when present, else "tInf_0", "tInf_1", ... up to
    // the first missing number; true when something was read.
    virtual bool Load(vxstXMLarchive::MXmlArchive &xml);
    // Writes entry i as the attribute "tInf_i".
    virtual void Save(vxstXMLarchive::MXmlArchive &xml);

    void deleteTemporaryInformation(const QString &Value);
    bool isTemporaryInformation(const QString &Value) const;
    void clearTemporaryInformation();
    int temporaryInformationCount() const;
    // Clears, then adds every entry of aBase through addTemporaryInformation.
    void copytemporaryInformationfrom(const temporaryInformationClass &aBase);

    bool isTemporaryInformationValue(const QString &Key) const;
    // The value of the first entry of Key; empty when there is none.
    QString getTemporaryInformationValue(const QString &Key) const;
    // Replaces the first entry of Key by Key=Value and returns it; without
    // one adds Key=Value and returns the empty text.
    QString setTemporaryInformationValue(const QString &Key, const QString &Value);
    // Nothing when Key has an entry already.
    void addTemporaryInformationValue(const QString &Key, const QString &Value);
    bool deleteTemporaryInformationValue(const QString &Key);

    // The same on the key Key + "bool" with the values "-1" and "0". An
    // empty value reads false; a value that is no Boolean throws
    // std::invalid_argument. get, set and add also fill the key's cache slot.
    bool isTemporaryInformationValueBool(const QString &Key) const;
    bool getTemporaryInformationValueBool(const QString &Key);
    QString setTemporaryInformationValueBool(const QString &Key, bool Value);
    void addTemporaryInformationValueBool(const QString &Key, bool Value);
    bool deleteTemporaryInformationValueBool(const QString &Key);
    // Cache slot IDX (0..15, else std::out_of_range).
    bool getTemporaryInformationValueBool(int IDX);

    const QStringList &temporaryInformation() const { return LTemporaryInformation; }

private:
    qsizetype indexOfKey(const QString &Key) const;
    void cacheBool(const QString &Key, bool Value);

    QStringList LTemporaryInformation;
    std::array<bool, 16> cachedtempBoolInfs {};
};
