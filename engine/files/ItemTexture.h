#pragma once

// The texture reference of an attributed element: the picture file that
// fills its area when it is drawn with a texture, and whether that is an
// area (cut-out) texture. Written as a child element "ItemTexture" only
// when a file is set. The values of a library texture come from the
// project's texture list by the element's (or its mapping's) texture ID.

#include "common/records/Punkt.h"

#include <QString>

class QImage;
class twAttributObjekt;
class vmTextureClass;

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

    // The library texture: the project's texture of the element's texture
    // reference, else of its mapping's (its special mapping when it has
    // one); null when neither names a texture of the project's list.
    vmTextureClass *LibraryTexture() const;

    // The library texture's values; without one: alpha, intensity and
    // brightness 0, resolution factor 1, alpha channel shown.
    int Alpha() const;
    int Intensity() const;
    int Brightness() const;
    double ResolutionFactor() const;
    bool showAlphaCanal() const;
    // The library texture's picture (owned by the library); null without.
    const QImage *Bitmap() const;
    // The library texture laid out for the element's bounding box, from
    // minPix to maxPix in picture pixels and minWorld to maxWorld in world
    // coordinates; false, the picture unchanged, without a library texture.
    bool Resample(QImage &bitmap, const MPunkt &minPix, const MPunkt &maxPix, const MPunkt &minWorld,
        const MPunkt &maxWorld) const;
    // Tints towards the hue colour by the intensity, and applies the
    // brightness; unchanged without a library texture.
    void Hue(QImage &bitmap) const;
    void doBrightness(QImage &bitmap) const;

private:
    twAttributObjekt *m_owner; // not owned
    QString LFilename;
    bool LFlaechentextur = false;
};
