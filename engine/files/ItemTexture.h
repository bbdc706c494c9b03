#pragma once

// The texture reference of an attributed element: the picture file that
// fills its area when it is drawn with a texture, and whether that is an
// area (cut-out) texture. Written as a child element "ItemTexture" only
// when a file is set.

#include <QString>

class twAttributObjekt;

namespace vxstXMLarchive {
class MXmlArchive;
}

class twItemTexture
{
public:
    explicit twItemTexture(twAttributObjekt *owner = nullptr) : m_owner(owner) { }

    void Assign(const twItemTexture &src);
    void save(vxstXMLarchive::MXmlArchive &xml) const;
    // Reads the next element when it is "ItemTexture"; else false and
    // nothing changes.
    bool load(vxstXMLarchive::MXmlArchive &xml);

    bool isFlaechenTextur() const { return LFlaechentextur; }
    const QString &GetFilename() const { return LFilename; }
    void setFilename(const QString &fileName) { LFilename = fileName; }
    void setFlaechenTextur(bool value) { LFlaechentextur = value; }
    twAttributObjekt *owner() const { return m_owner; }

private:
    twAttributObjekt *m_owner; // not owned
    QString LFilename;
    bool LFlaechentextur = false;
};
