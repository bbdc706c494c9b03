#include "engine/files/Gebaeude.h"

#include "common/system/Utilities.h"
#include "common/xml/VxXmlArchive.h"

#include <stdexcept>

void TGebaeude::Save(vxstXMLarchive::MXmlArchive &xml)
{
    xml.writeElemOpen(u"Gbde");
    xml.WriteAttrib(u"name", name);
    xml.WriteAttrib(u"guid", GUID);
    temporaryInformationClass::Save(xml);
    xml.writeElemClose();
}

bool TGebaeude::Load(vxstXMLarchive::MXmlArchive &xml)
{
    if (!xml.readElemOpen(u"Gbde"))
        return false;
    QString text;
    if (xml.ReadAttrib(u"name", text))
        name = text;
    if (xml.ReadAttrib(u"guid", text)) {
        const QUuid guid = TextToGUID(text);
        if (guid.isNull() && !text.isEmpty() && text != GUIDToString(QUuid()))
            throw std::invalid_argument("'" + text.toStdString() + "' is no GUID");
        GUID = guid;
    }
    temporaryInformationClass::Load(xml);
    xml.readElemClose();
    return true;
}
