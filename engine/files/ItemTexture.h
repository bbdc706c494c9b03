#pragma once

// The texture reference of an attributed element: the picture file that
// fills its area when it is drawn with a texture, and whether that is an
// area (cut-out) texture. Written as a child element "ItemTexture" only
// when a file is set.

#include <QString>

class QImage;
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

    // What a library texture would give; an element refers to its texture
    // by file name only, so these are the values of "no library texture".
    int Alpha() const { return 0; }
    int Intensity() const { return 0; }
    int Brightness() const { return 0; }
    double ResolutionFactor() const { return 1.0; }
    bool showAlphaCanal() const { return true; }
    // No picture: null.
    const QImage *Bitmap() const { return nullptr; }
    // Nothing to resample: false, the picture unchanged.
    bool Resample(QImage &) const { return false; }
    // Leave the picture unchanged.
    void Hue(QImage &) const { }
    void doBrightness(QImage &) const { }

private:
    twAttributObjekt *m_owner; // not owned
    QString LFilename;
    bool LFlaechentextur = false;
};
