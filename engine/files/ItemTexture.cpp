#include "engine/files/ItemTexture.h"

#include "common/xml/VxXmlArchive.h"
#include "engine/files/Kartierungsverwaltung.h"
#include "engine/files/Texture.h"
#include "engine/model/AttributObjekt.h"
#include "engine/view/ProjectManagement.h"

#include <cmath>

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

vmTextureClass *twItemTexture::LibraryTexture() const
{
    if (!m_owner || !isProjectManagementCreated())
        return nullptr;
    twProjectManagementClass *project = getProjectManagement();
    int id = m_owner->TextureIDREF();
    if (id == -1) {
        if (m_owner->hasSonderKartierung()) {
            id = m_owner->getsonderKartierung().TextureDisplay.TextureIDREF;
        } else if (const vx09Kartierungsverwaltung *mappings = project->Kartierungsverwaltung()) {
            id = mappings->GetKartierung(m_owner->getKartierungNr()).TextureDisplay.TextureIDREF;
        }
    }
    return id == -1 ? nullptr : project->Textures().Texture(id);
}

int twItemTexture::Alpha() const
{
    const vmTextureClass *tex = LibraryTexture();
    return tex ? tex->iAlpha : 0;
}

int twItemTexture::Intensity() const
{
    const vmTextureClass *tex = LibraryTexture();
    return tex ? tex->iIntensity : 0;
}

int twItemTexture::Brightness() const
{
    const vmTextureClass *tex = LibraryTexture();
    return tex ? tex->iBrightness : 0;
}

double twItemTexture::ResolutionFactor() const
{
    const vmTextureClass *tex = LibraryTexture();
    return tex ? tex->iResolutionFactor : 1.0;
}

bool twItemTexture::showAlphaCanal() const
{
    const vmTextureClass *tex = LibraryTexture();
    return tex ? tex->lshowAlphaCanal : true;
}

const QImage *twItemTexture::Bitmap() const
{
    vmTextureClass *tex = LibraryTexture();
    if (!tex)
        return nullptr;
    const QImage &picture = tex->GetBitmap();
    return picture.isNull() ? nullptr : &picture;
}

bool twItemTexture::Resample(QImage &bitmap, const MPunkt &minPix, const MPunkt &maxPix,
    const MPunkt &minWorld, const MPunkt &maxWorld) const
{
    vmTextureClass *tex = LibraryTexture();
    if (!tex)
        return false;
    tex->Resample(bitmap, minPix, maxPix, minWorld, maxWorld);
    return true;
}

void twItemTexture::Hue(QImage &bitmap) const
{
    if (const vmTextureClass *tex = LibraryTexture())
        vx09Kartierungsverwaltung::DrawBrightness(
            bitmap, tex->pHueColor, int(std::lround((1.0 - tex->iIntensity / 100.0) * 255.0)));
}

void twItemTexture::doBrightness(QImage &bitmap) const
{
    if (const vmTextureClass *tex = LibraryTexture())
        tex->doBrightness(bitmap);
}
