#pragma once

// The texture library: picture files with which mapped areas are filled,
// kept as vmTextureClass in a vmTextureListClass, and class operations for
// groups (the sub-folders of the texture folder), unique IDs and previews.
// Lists are written into and read from XML, inside another document or as a
// document of their own, through the archive or as text lines.

#include "common/records/Punkt.h"
#include "common/records/Records.h"
#include "engine/files/CatalogueElement.h"

#include <QCoreApplication>
#include <QImage>
#include <QSize>
#include <QStringList>

#include <pugixml.hpp>

namespace vxstXMLarchive {
class MXmlArchive;
}

class vmTextureClass final : public vmElementClass
{
    Q_DECLARE_TR_FUNCTIONS(vmTextureClass)

public:
    // ID from the base, brightness 128, resolution factor 1, tiled, hue
    // white, alpha channel on, group "Textur (Benutzer)".
    vmTextureClass();
    // Not tiled, not stretched, no filter.
    vmTextureClass(int lID, const QString &lName, const QString &lFilename);
    explicit vmTextureClass(const QString &lFilename);
    // A copy; the picture is loaded anew.
    vmTextureClass(const vmTextureClass &tex);
    vmTextureClass &operator=(const vmTextureClass &) = delete;

    // Reads the texture element; false when it has no children, when its
    // picture file is found neither where it says nor beside the project
    // file, or when reading fails.
    bool Load(vxstXMLarchive::MXmlArchive &xa, pugi::xml_node aNode);
    void Save(QStringList &pSL) const;
    void Save(vxstXMLarchive::MXmlArchive &xa) const;
    void Assign(const vmTextureClass &tex, bool bReload);
    // False when the IDs differ or either is -1; else compares the stored
    // values.
    bool EqualByValues(const vmTextureClass &tex) const;

    // The size in centimetres that the file name gives ("Ziegel_24x11.jpg":
    // 24 x 11; "in" before the width counts inches); 0 x 0 when none.
    void GetWidthHeightFromFilename(double &dw, double &dh) const;
    void checkWidthHeight();
    void SetWorldWidth(double a);
    void SetWorldHeight(double a);
    void SetTilingWidth(double a);
    void SetTilingHeight(double a);
    void SetFilename(const QString &name);
    void SetGroup(const QString &group) { lGroup = group; }
    QString GetGroup() const;

    bool LoadBitmap(const QString &lFilename = {});
    void LoadThumb();
    const QImage &GetBitmap();
    bool GetBitmapLoaded() const;
    const QImage &Thumb() const { return oThumb; }
    int GethRepeat() const;
    int GetvRepeat() const;
    void SethRepeat(int n) { tWidth = n * dWidth; }
    void SetvRepeat(int n) { tHeight = n * dHeight; }
    // Pixels per metre.
    int GethRes() const;
    int GetvRes() const;
    double GetTilingWidth() const { return tWidth; }
    double GetTilingHeight() const { return tHeight; }
    bool GetTiled() const { return bTiled; }
    bool GetStretched() const { return bStretched; }
    const QString &Filename() const { return sFilename; }

    // Picture operations.
    void doBrightness(QImage &TheTextureBitmap) const;
    static void Resample(QImage &lBitmap, int w, int h, Qt::TransformationMode lFilter);
    void Resample(double r);
    // The texture picture filling the pixel rectangle from minPixP to
    // maxPixP that shows the world rectangle from minWorldP to maxWorldP.
    void Resample(QImage &Bitmap, const MPunkt &minPixP, const MPunkt &maxPixP, const MPunkt &minWorldP,
        const MPunkt &maxWorldP);
    // The repeat counts for a tiled, not stretched texture; 1 x 1 otherwise.
    QSize Tiles(
        const MPunkt &minPixP, const MPunkt &maxPixP, const MPunkt &minWorldP, const MPunkt &maxWorldP) const;

    int iWidth = 0;
    int iHeight = 0;
    int iDpiX = 0;
    int iDpiY = 0;
    int iAlpha = 0;
    int iIntensity = 0;
    int iBrightness = 128;
    int iResolutionFactor = 1;
    double tWidth = 0;
    double tHeight = 0;
    double dWidth = -1;
    double dHeight = -1;
    bool lshowAlphaCanal = true;
    bool bTiled = true;
    bool bStretched = false;
    CommonStructs::TColor pHueColor = 0xFFFFFF;
    MPunkt rP;
    Qt::TransformationMode iFilter = Qt::FastTransformation;

private:
    QImage oThumb;
    QImage oBitmap;
    QString lGroup;
    QString sFilename;
};

class vmTextureListClass final : public vmElementListClass
{
public:
    vmTextureListClass() = default;

    vmTextureClass *TextureAt(int i) const { return static_cast<vmTextureClass *>(At(i)); }
    // Appends copies of the textures of texz.
    void Assign(const vmTextureListClass &texz);
    // Adds every "texture" child of the node that loads and that no texture
    // of the list equals.
    void Load(vxstXMLarchive::MXmlArchive &xa, pugi::xml_node aNode);
    void Save(QStringList &pSL) const;
    // Into a new document, or with bAppend as a child of the archive's
    // current element.
    void Save(vxstXMLarchive::MXmlArchive &xa, bool bAppend) const;
    bool contains(const vmTextureClass &tex, int &iID) const;
    using vmElementListClass::contains;
    // The first texture with the ID; a copy of its file in the project's data
    // folder takes precedence.
    vmTextureClass *Texture(int iID) const;
    vmTextureClass *Texture(const QString &sFilename) const;
    void SetResolutionFactor(int Value);
};

class vmTextureUtilityClass
{
    Q_DECLARE_TR_FUNCTIONS(vmTextureUtilityClass)

public:
    vmTextureUtilityClass() = delete;

    // The smallest ID from 1 up that no texture of the list has.
    static int GetUniqueID(const vmTextureListClass &texz);
    static void Init() { }
    static void DeInit() { }
    static bool Load(vxstXMLarchive::MXmlArchive &xa);
    static void Load(const QString &, bool) { }
    static bool Save(const vmTextureListClass *, const QString &) { return false; }
    static bool Save(vxstXMLarchive::MXmlArchive &xa, const vmTextureListClass *oTextures, bool bAppend);

    // The thumbnail, stretched over a grey target.
    static void DrawTexture(QImage &bit, vmTextureClass &tex);
    // The picture repeated at its tiling size, or stretched; framed or not.
    static void DrawTexture(QImage &bit, vmTextureClass &tex, bool bTiled, bool bFramed);
    static void ClearTexture(QImage &bit);

    static QString getTexturePathDescription(const QString &path);
    static QString getGroupFromPath(const QString &path);
    static QString getPathFromGroup(const QString &Group);
    static bool isSystemTexture(const QString &path);
    static QStringList SubDirectories();
};
