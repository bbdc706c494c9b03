#include "engine/model/TemporaryInformationClass.h"

#include "common/xml/VxXmlArchive.h"
#include "engine/files/Settings.h"

#include <QLocale>

#include <charconv>
#include <cstring>
#include <stdexcept>

namespace {

const QString kBoolSuffix = QStringLiteral("bool");

QString boolText(bool value)
{
    return value ? QStringLiteral("-1") : QStringLiteral("0");
}

// The text-to-Boolean rule of the stored files: "True" / "False" in any
// letter case, or a number (non-zero is true).
bool textToBool(const QString &text)
{
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = QLocale::c().toDouble(text, &ok);
    if (!ok)
        throw std::invalid_argument("temporary information: not a Boolean");
    return number != 0.0;
}

// "tInf_<i>", written into buffer: every element saved or loaded asks for
// these names.
QLatin1StringView attributeName(int i, char (&buffer)[16])
{
    std::memcpy(buffer, "tInf_", 5);
    const auto end = std::to_chars(buffer + 5, buffer + sizeof buffer, i).ptr;
    return QLatin1StringView(buffer, end - buffer);
}

} // namespace

void temporaryInformationClass::addTemporaryInformation(const QString &Value)
{
    if (!LTemporaryInformation.contains(Value, Qt::CaseInsensitive))
        LTemporaryInformation.append(Value);
}

void temporaryInformationClass::Assign(const temporaryInformationClass *Source)
{
    LTemporaryInformation.clear();
    if (Source)
        LTemporaryInformation = Source->LTemporaryInformation;
}

bool temporaryInformationClass::Load(vxstXMLarchive::MXmlArchive &xml)
{
    QString value;
    if (xml.ReadAttrib("tInf", value)) {
        addTemporaryInformation(value);
        return true;
    }
    int i = 0;
    char name[16];
    while (xml.ReadAttrib(attributeName(i, name), value)) {
        addTemporaryInformation(value);
        ++i;
    }
    return i > 0;
}

void temporaryInformationClass::Save(vxstXMLarchive::MXmlArchive &xml)
{
    char name[16];
    for (int i = 0; i < LTemporaryInformation.size(); ++i)
        xml.saveString(attributeName(i, name), LTemporaryInformation[i], vxstXMLarchive::MWriteMode::Always);
}

void temporaryInformationClass::deleteTemporaryInformation(const QString &Value)
{
    const qsizetype i = LTemporaryInformation.indexOf(Value);
    if (i >= 0)
        LTemporaryInformation.removeAt(i);
}

bool temporaryInformationClass::isTemporaryInformation(const QString &Value) const
{
    return LTemporaryInformation.contains(Value);
}

void temporaryInformationClass::clearTemporaryInformation()
{
    LTemporaryInformation.clear();
}

int temporaryInformationClass::temporaryInformationCount() const
{
    return int(LTemporaryInformation.size());
}

void temporaryInformationClass::copytemporaryInformationfrom(const temporaryInformationClass &aBase)
{
    const QStringList entries = aBase.LTemporaryInformation;
    clearTemporaryInformation();
    for (const QString &entry : entries)
        addTemporaryInformation(entry);
}

qsizetype temporaryInformationClass::indexOfKey(const QString &Key) const
{
    for (qsizetype i = 0; i < LTemporaryInformation.size(); ++i) {
        const QString &entry = LTemporaryInformation[i];
        if (entry == Key || (entry.startsWith(Key) && entry.size() > Key.size() && entry[Key.size()] == u'='))
            return i;
    }
    return -1;
}

bool temporaryInformationClass::isTemporaryInformationValue(const QString &Key) const
{
    return indexOfKey(Key) >= 0;
}

QString temporaryInformationClass::getTemporaryInformationValue(const QString &Key) const
{
    const qsizetype i = indexOfKey(Key);
    return i < 0 ? QString() : LTemporaryInformation[i].mid(Key.size() + 1);
}

QString temporaryInformationClass::setTemporaryInformationValue(const QString &Key, const QString &Value)
{
    const qsizetype i = indexOfKey(Key);
    if (i < 0) {
        addTemporaryInformationValue(Key, Value);
        return QString();
    }
    LTemporaryInformation[i] = Key + u'=' + Value;
    return LTemporaryInformation[i];
}

void temporaryInformationClass::addTemporaryInformationValue(const QString &Key, const QString &Value)
{
    if (indexOfKey(Key) < 0)
        LTemporaryInformation.append(Key + u'=' + Value);
}

bool temporaryInformationClass::deleteTemporaryInformationValue(const QString &Key)
{
    const qsizetype i = indexOfKey(Key);
    if (i < 0)
        return false;
    LTemporaryInformation.removeAt(i);
    return true;
}

void temporaryInformationClass::cacheBool(const QString &Key, bool Value)
{
    const int slot = IndexOfTemporaryInformationKey(Key);
    if (slot >= 0 && slot < int(cachedtempBoolInfs.size()))
        cachedtempBoolInfs[std::size_t(slot)] = Value;
}

bool temporaryInformationClass::isTemporaryInformationValueBool(const QString &Key) const
{
    return isTemporaryInformationValue(Key + kBoolSuffix);
}

bool temporaryInformationClass::getTemporaryInformationValueBool(const QString &Key)
{
    const QString text = getTemporaryInformationValue(Key + kBoolSuffix);
    const bool value = !text.isEmpty() && textToBool(text);
    cacheBool(Key, value);
    return value;
}

QString temporaryInformationClass::setTemporaryInformationValueBool(const QString &Key, bool Value)
{
    cacheBool(Key, Value);
    return setTemporaryInformationValue(Key + kBoolSuffix, boolText(Value));
}

void temporaryInformationClass::addTemporaryInformationValueBool(const QString &Key, bool Value)
{
    cacheBool(Key, Value);
    addTemporaryInformationValue(Key + kBoolSuffix, boolText(Value));
}

bool temporaryInformationClass::deleteTemporaryInformationValueBool(const QString &Key)
{
    return deleteTemporaryInformationValue(Key + kBoolSuffix);
}

bool temporaryInformationClass::getTemporaryInformationValueBool(int IDX)
{
    return cachedtempBoolInfs.at(std::size_t(IDX));
}
