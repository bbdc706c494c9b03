#include "common/xml/VxXmlArchive.h"

namespace vxstXMLarchive {

MXmlArchive::MXmlArchive() : MXmlArchiveBase(true) {}

void MXmlArchive::saveFile(const QString &name)
{
    LastFilename = name;
    MXmlArchiveBase::saveFile(name);
}

void MXmlArchive::saveToFile(pugi::xml_node node, const QString &fileName)
{
    LastFilename = fileName;
    MXmlArchiveBase::saveToFile(node, fileName);
}

QString MXmlArchive::ReadStrFromFile(const QString &fileName)
{
    LastFilename = fileName;
    return MXmlArchiveBase::ReadStrFromFile(fileName);
}

bool MXmlArchive::LoadFile0(const QString &fileName, bool SkipDTDErrors)
{
    LastFilename = fileName;
    return MXmlArchiveBase::LoadFile0(fileName, SkipDTDErrors);
}

QString MXmlArchive::ReadStrFromFile(const QString &fileName, MTextEncoding encoding)
{
    LastFilename = fileName;
    return MXmlArchiveBase::ReadStrFromFile(fileName, encoding);
}

void MXmlArchive::saveDouble(QAnyStringView Tag, double Value, MWriteMode mode)
{
    if (Value != 0 || mode == MWriteMode::Always)
        MXmlArchiveBase::saveDouble(Tag, Value);
}

bool MXmlArchive::saveString(QAnyStringView Tag, QAnyStringView Value, MWriteMode mode)
{
    if (Value.isEmpty() && mode != MWriteMode::Always)
        return false;
    return MXmlArchiveBase::saveString(Tag, Value);
}

bool MXmlArchive::saveInteger(QAnyStringView Tag, int Value, MWriteMode mode)
{
    if (Value == 0 && mode != MWriteMode::Always)
        return false;
    return MXmlArchiveBase::saveInteger(Tag, Value);
}

bool MXmlArchive::readDouble(QAnyStringView Tag, double &Value) const
{
    if (MXmlArchiveBase::readDouble(Tag, Value))
        return true;
    Value = 0;
    return false;
}

bool MXmlArchive::readString(QAnyStringView Tag, QString &Value) const
{
    if (MXmlArchiveBase::readString(Tag, Value))
        return true;
    Value.clear();
    return false;
}

bool MXmlArchive::readInteger(QAnyStringView Tag, int &Value) const
{
    if (MXmlArchiveBase::readInteger(Tag, Value))
        return true;
    Value = 0;
    return false;
}

} // namespace vxstXMLarchive
