#include "engine/files/ItemTexture.h"

#include "common/xml/VxXmlArchive.h"

void twItemTexture::Assign(const twItemTexture &src)
{
    LFilename = src.LFilename;
    LFlaechentextur = src.LFlaechentextur;
}

void twItemTexture::save(vxstXMLarchive::MXmlArchive &xml) const
{
    if (LFilename.isEmpty())
        return;
    xml.writeElemOpen(u"ItemTexture");
    xml.saveString(u"texturepath", LFilename);
    xml.saveBool(u"cutout", LFlaechentextur);
    xml.writeElemClose();
}

bool twItemTexture::load(vxstXMLarchive::MXmlArchive &xml)
{
    if (!xml.readElemOpen(u"ItemTexture"))
        return false;
    xml.readString(u"texturepath", LFilename);
    bool cutout = false;
    LFlaechentextur = xml.readBool(u"cutout", cutout) && cutout;
    xml.readElemClose();
    return true;
}
