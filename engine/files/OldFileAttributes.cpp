#include "engine/files/OldFileAttributes.h"

#include "common/xml/XmlArchiveBase.h"

#include <QDir>
#include <QFileInfo>

namespace oldfile {

QString attributeText(pugi::xml_node node, const char *name, bool &present)
{
    const pugi::xml_attribute a = node.attribute(name);
    present = bool(a);
    return a ? QString::fromUtf8(a.value()) : QString();
}

double attributeDouble(pugi::xml_node node, const char *name, double fallback)
{
    bool present = false;
    const QString text = attributeText(node, name, present);
    return present ? MXmlArchiveBase::TextToDouble(text) : fallback;
}

int attributeInt(pugi::xml_node node, const char *name, int fallback)
{
    bool present = false;
    const QString text = attributeText(node, name, present);
    bool ok = false;
    const int value = present ? MXmlArchiveBase::TextToInt(text, &ok) : 0;
    return ok ? value : fallback;
}

bool attributeBool(pugi::xml_node node, const char *name, bool fallback)
{
    bool present = false;
    const QString text = attributeText(node, name, present);
    bool ok = false;
    const bool value = present && MXmlArchiveBase::TextToBool(text, &ok);
    return ok ? value : fallback;
}

// A picture file of an old file: where it is named, else beside the
// project file.
QString pictureBeside(const QString &name, const QString &DefaultPath)
{
    const QString normal = QDir::fromNativeSeparators(QString(name).replace(u'\\', u'/'));
    const QFileInfo info(normal);
    if (info.exists() && normal.contains(u'/'))
        return normal;
    return QDir(DefaultPath).filePath(info.fileName());
}

MCalibrationMethod calibrationMethod(int value)
{
    return value >= 0 && value <= 2 ? MCalibrationMethod(value) : MCalibrationMethod::CalibrationMethodByGrid;
}

MCalibrationByValue byValueMethod(int value)
{
    return value >= 0 && value <= 3 ? MCalibrationByValue(value) : MCalibrationByValue::calBy2Values;
}

} // namespace oldfile
