#include "engine/files/Texture.h"

#include "common/enginehelpers/NumberText.h"
#include "common/files/FilerClass.h"
#include "common/files/ProgramFolders.h"
#include "common/xml/VxXmlArchive.h"
#include "engine/control/controller/ControlObjectX.h"
#include "engine/view/ProjectManagement.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <cmath>
#include <set>
#include <stdexcept>

using vxstXMLarchive::MXmlArchive;

namespace {

// Texture folders and their groups, in the order the group search tries them.
struct GroupFolder
{
    const char *folder;
    const char *group;
};
constexpr GroupFolder kGroups[] = {
    {"fire", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Feuer")},
    {"glass", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Glas")},
    {"ground", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Boden")},
    {"metal", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Metall")},
    {"muster", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Muster")},
    {"natur", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Natur")},
    {"paper", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Papier")},
    {"plastic", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Plastik")},
    {"relief", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Relief")},
    {"skin", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Leder")},
    {"sky", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Himmel")},
    {"stone", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Stein")},
    {"synthetisch", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Synthetisch")},
    {"technical", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Technisch")},
    {"textile", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Textil")},
    {"tiles", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Kacheln")},
    {"verschiedenes", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Verschiedenes")},
    {"wall", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Wand")},
    {"water", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Wasser")},
    {"wood", QT_TRANSLATE_NOOP("vmTextureUtilityClass", "Holz")},
};

QString groupText(const GroupFolder &g)
{
    return QCoreApplication::translate("vmTextureUtilityClass", g.group);
}

QString number(double value)
{
    return GeneralFloatText(value);
}

QString boolWord(bool value)
{
    return value ? QStringLiteral("True") : QStringLiteral("False");
}

QString childText(pugi::xml_node node, const char *name)
{
    return QString::fromUtf8(node.child(name).child_value());
}

int toInt(const QString &text)
{
    bool ok = false;
    const int value = MXmlArchive::TextToInt(text, &ok);
    if (!ok)
        throw std::invalid_argument("no whole number");
    return value;
}

bool toBool(const QString &text)
{
    bool ok = false;
    const bool value = MXmlArchive::TextToBool(text, &ok);
    if (!ok)
        throw std::invalid_argument("no Boolean");
    return value;
}

QString projectFolder()
{
    const twProjectManagementClass *project = getProjectManagement();
    return project && !project->ProjektFilename().isEmpty()
        ? QFileInfo(project->ProjektFilename()).absolutePath()
        : QString();
}

QString folderOf(const QString &path)
{
    return QDir::cleanPath(QFileInfo(QString(path).replace(u'\\', u'/')).absolutePath());
}

} // namespace

// ---- texture ----------------------------------------------------------------

vmTextureClass::vmTextureClass() : lGroup(tr("Textur (Benutzer)")) { }

vmTextureClass::vmTextureClass(int lID, const QString &lName, const QString &lFilename)
    : vmElementClass(lID, -1, lName, true), bTiled(false), sFilename(lFilename)
{
}

vmTextureClass::vmTextureClass(const QString &lFilename) : vmTextureClass(-1, QString(), lFilename) { }

vmTextureClass::vmTextureClass(const vmTextureClass &tex) : vmElementClass(tex)
{
    Assign(tex, true);
}

void vmTextureClass::Assign(const vmTextureClass &tex, bool bReload)
{
    vmElementClass::Assign(tex);
    iWidth = tex.iWidth;
    iHeight = tex.iHeight;
    iDpiX = tex.iDpiX;
    iDpiY = tex.iDpiY;
    iAlpha = tex.iAlpha;
    iIntensity = tex.iIntensity;
    iBrightness = tex.iBrightness;
    iResolutionFactor = tex.iResolutionFactor;
    tWidth = tex.tWidth;
    tHeight = tex.tHeight;
    dWidth = tex.dWidth;
    dHeight = tex.dHeight;
    lshowAlphaCanal = tex.lshowAlphaCanal;
    bTiled = tex.bTiled;
    bStretched = tex.bStretched;
    pHueColor = tex.pHueColor;
    rP = tex.rP;
    iFilter = tex.iFilter;
    lGroup = tex.lGroup;
    SetFilename(tex.sFilename);
    if (bReload && QFileInfo(sFilename).isFile())
        LoadBitmap();
}

bool vmTextureClass::Load(MXmlArchive &, pugi::xml_node aNode)
{
    try {
        if (!aNode.first_child())
            return false;
        QString file = childText(aNode, "filename");
        if (!QFileInfo(file).isFile()) {
            const QString folder = projectFolder();
            const QString beside = folder.isEmpty()
                ? QString()
                : QDir(folder).filePath(QFileInfo(QString(file).replace(u'\\', u'/')).fileName());
            if (beside.isEmpty() || !QFileInfo(beside).isFile())
                return false;
            file = beside;
        }
        SetFilename(file);
        QString text;
        if (MXmlArchive::getAttributeValue("id", aNode, text))
            iID = toInt(text);
        if (MXmlArchive::getAttributeValue("writeable", aNode, text))
            bWriteable = toBool(text);
        if (aNode.child("stamp"))
            iStamp = toInt(childText(aNode, "stamp"));
        sName = childText(aNode, "name");
        lGroup = vmTextureUtilityClass::getTexturePathDescription(file);

        auto optionalInt = [&](const char *name, int &field, int fallback, bool hasFallback) {
            if (aNode.child(name))
                field = toInt(childText(aNode, name));
            else if (hasFallback)
                field = fallback;
        };
        auto optionalDouble = [&](pugi::xml_node node, const char *name, double &field, double fallback) {
            field = node.child(name) ? MXmlArchive::TextToDouble(childText(node, name)) : fallback;
        };
        optionalInt("transparency", iAlpha, 0, false);
        optionalInt("intensity", iIntensity, 0, false);
        optionalInt("brightness", iBrightness, 128, true);
        optionalInt("resolutionfactor", iResolutionFactor, 1, false);
        if (!aNode.child("color"))
            return false;
        pHueColor = toInt(childText(aNode, "color"));
        optionalDouble(aNode, "dwidth", dWidth, -1);
        optionalDouble(aNode, "dheight", dHeight, -1);
        optionalInt("iwidth", iWidth, 0, true);
        optionalInt("iheight", iHeight, 0, true);
        if (aNode.child("tiled"))
            bTiled = toBool(childText(aNode, "tiled"));
        if (aNode.child("stretched"))
            bStretched = toBool(childText(aNode, "stretched"));
        if (const pugi::xml_node tiling = aNode.child("tiling")) {
            optionalDouble(tiling, "twidth", tWidth, 0);
            optionalDouble(tiling, "theight", tHeight, 0);
        }
        if (const pugi::xml_node p = aNode.child("p")) {
            optionalDouble(p, "x", rP.x, rP.x);
            optionalDouble(p, "y", rP.y, rP.y);
        }
        lGroup = childText(aNode, "group");
        lshowAlphaCanal = aNode.child("alphacanal") ? toBool(childText(aNode, "alphacanal")) : true;
        return true;
    } catch (const std::exception &) {
        return false;
    }
}

void vmTextureClass::Save(QStringList &pSL) const
{
    auto line = [&](const char *name, const QString &value) {
        pSL.append(QStringLiteral("\t\t<%1>%2</%1>").arg(QLatin1String(name), value));
    };
    auto cdata = [&](const char *name, const QString &value) {
        pSL.append(QStringLiteral("\t\t<%1><![CDATA[%2]]></%1>").arg(QLatin1String(name), value));
    };
    pSL.append(QStringLiteral("\t<texture id=\"%1\" writeable=\"%2\">").arg(iID).arg(boolWord(bWriteable)));
    line("stamp", QString::number(iStamp));
    cdata("filename", sFilename);
    cdata("name", sName);
    line("intensity", QString::number(iIntensity));
    line("transparency", QString::number(iAlpha));
    line("brightness", QString::number(iBrightness));
    line("resolutionfactor", QString::number(iResolutionFactor));
    line("tiled", boolWord(bTiled));
    line("stretched", boolWord(bStretched));
    pSL.append(QStringLiteral("\t\t<tiling>"));
    pSL.append(QStringLiteral("\t\t  <twidth>%1</twidth>").arg(number(tWidth)));
    pSL.append(QStringLiteral("\t\t  <theight>%1</theight>").arg(number(tHeight)));
    pSL.append(QStringLiteral("\t\t</tiling>"));
    line("color", QString::number(pHueColor));
    line("dwidth", number(dWidth));
    line("dheight", number(dHeight));
    line("iwidth", QString::number(iWidth));
    line("iheight", QString::number(iHeight));
    pSL.append(QStringLiteral("\t\t<p><x>%1</x><y>%2</y></p>").arg(number(rP.x), number(rP.y)));
    line("group", MXmlArchive::String2XML(lGroup));
    line("alphacanal", boolWord(lshowAlphaCanal));
    pSL.append(QStringLiteral("\t</texture>"));
}

void vmTextureClass::Save(MXmlArchive &xa) const
{
    auto text = [&](const char *name, const QString &value) {
        xa.writeElemOpen(name);
        xa.writeElemText(value);
        xa.writeElemClose();
    };
    xa.writeElemOpen("texture");
    xa.WriteAttrib("id", iID);
    xa.WriteAttrib("writeable", bWriteable);
    text("stamp", QString::number(iStamp));
    text("filename", sFilename);
    text("name", sName);
    text("intensity", QString::number(iIntensity));
    text("transparency", QString::number(iAlpha));
    text("brightness", QString::number(iBrightness));
    text("resolutionfactor", QString::number(iResolutionFactor));
    text("tiled", boolWord(bTiled));
    text("stretched", boolWord(bStretched));
    xa.writeElemOpen("tiling");
    text("twidth", number(tWidth));
    text("theight", number(tHeight));
    xa.writeElemClose();
    text("color", QString::number(pHueColor));
    text("dwidth", number(dWidth));
    text("dheight", number(dHeight));
    text("iwidth", QString::number(iWidth));
    text("iheight", QString::number(iHeight));
    xa.writeElemOpen("p");
    text("x", number(rP.x));
    text("y", number(rP.y));
    xa.writeElemClose();
    text("group", lGroup);
    text("alphacanal", boolWord(lshowAlphaCanal));
    xa.writeElemClose();
}

bool vmTextureClass::EqualByValues(const vmTextureClass &tex) const
{
    if (iID != tex.iID || iID == -1 || tex.iID == -1)
        return false;
    return sName == tex.sName && sFilename == tex.sFilename && iAlpha == tex.iAlpha
        && iIntensity == tex.iIntensity && iBrightness == tex.iBrightness
        && iResolutionFactor == tex.iResolutionFactor && bTiled == tex.bTiled && bStretched == tex.bStretched
        && tWidth == tex.tWidth && tHeight == tex.tHeight && dWidth == tex.dWidth && dHeight == tex.dHeight
        && pHueColor == tex.pHueColor && lshowAlphaCanal == tex.lshowAlphaCanal;
}

void vmTextureClass::GetWidthHeightFromFilename(double &dw, double &dh) const
{
    const QString name = QFileInfo(QString(sFilename).replace(u'\\', u'/')).fileName();
    QString width, height, unit;
    bool phaseTwo = false;
    for (qsizetype i = name.size() - 1; i >= 0; --i) {
        const QChar c = name[i];
        if (!phaseTwo) {
            if (c.isDigit() && c.unicode() < 128)
                height.prepend(c);
            else if (c == u'x' && !height.isEmpty())
                phaseTwo = true;
            continue;
        }
        if (c.isDigit() && c.unicode() < 128)
            width.prepend(c);
        else if (c == u'_')
            break;
        else
            unit.prepend(c);
    }
    dw = dh = 0;
    if (!phaseTwo)
        return;
    dw = width.toDouble();
    dh = height.toDouble();
    if (unit == QLatin1String("in")) {
        dw = std::round(dw * 2.54);
        dh = std::round(dh * 2.54);
    }
}

void vmTextureClass::checkWidthHeight()
{
    SetWorldWidth(0);
    SetWorldHeight(0);
}

// A value above 0 is the world size; otherwise the file name's, unless that
// gives 0 where a size was set before. The tiling size follows when unset.
static void setWorldSize(double a, double fromName, double &world, double &tiling)
{
    if (a > 0)
        world = a;
    else if (fromName != 0 || world <= 0)
        world = fromName;
    if (tiling == 0)
        tiling = world;
}

void vmTextureClass::SetWorldWidth(double a)
{
    double w = 0, h = 0;
    GetWidthHeightFromFilename(w, h);
    setWorldSize(a, w, dWidth, tWidth);
}

void vmTextureClass::SetWorldHeight(double a)
{
    double w = 0, h = 0;
    GetWidthHeightFromFilename(w, h);
    setWorldSize(a, h, dHeight, tHeight);
}

void vmTextureClass::SetTilingWidth(double a)
{
    if (a > 0)
        tWidth = a;
}

void vmTextureClass::SetTilingHeight(double a)
{
    if (a > 0)
        tHeight = a;
}

void vmTextureClass::SetFilename(const QString &name)
{
    if (name == sFilename)
        return;
    sFilename = name;
    oBitmap = QImage();
    oThumb = QImage();
}

QString vmTextureClass::GetGroup() const
{
    if (!lGroup.isEmpty())
        return lGroup;
    const QString derived = vmTextureUtilityClass::getGroupFromPath(sFilename);
    return derived.isEmpty() ? tr("Textur (Benutzer)") : derived;
}

bool vmTextureClass::LoadBitmap(const QString &lFilename)
{
    if (!lFilename.isEmpty() && QFileInfo(lFilename).isFile())
        SetFilename(lFilename);
    QString file = sFilename;
    if (!QFileInfo(file).isFile()) {
        file = GetDefaultTexturePath();
        if (!QFileInfo(file).isFile())
            return false;
    }
    QImage picture(file);
    if (picture.isNull()) {
        oBitmap = QImage();
        oThumb = QImage();
        return false;
    }
    iDpiX = int(std::lround(picture.dotsPerMeterX() * 0.0254));
    iDpiY = int(std::lround(picture.dotsPerMeterY() * 0.0254));
    if (iWidth <= 0 || iHeight <= 0) {
        iWidth = picture.width();
        iHeight = picture.height();
    } else if (picture.size() != QSize(iWidth, iHeight)) {
        const double r = std::max(double(iHeight) / picture.height(), double(iWidth) / picture.width());
        picture = picture.scaled(int(std::lround(picture.width() * r)),
            int(std::lround(picture.height() * r)), Qt::IgnoreAspectRatio, iFilter);
    }
    oBitmap = picture;
    LoadThumb();
    return true;
}

void vmTextureClass::LoadThumb()
{
    if (oBitmap.isNull()) {
        oThumb = QImage();
        return;
    }
    const int longer = std::max(oBitmap.width(), oBitmap.height());
    const int shorter = std::max(1, std::min(oBitmap.width(), oBitmap.height()));
    oThumb = oBitmap.scaled(120, int(std::lround(120.0 * longer / shorter)), Qt::IgnoreAspectRatio, iFilter);
}

const QImage &vmTextureClass::GetBitmap()
{
    if (oBitmap.isNull())
        LoadBitmap();
    return oBitmap;
}

bool vmTextureClass::GetBitmapLoaded() const
{
    return !oBitmap.isNull() && QFileInfo(sFilename).isFile();
}

int vmTextureClass::GethRepeat() const
{
    if (dWidth == 0)
        return 1;
    const int n = int(tWidth / dWidth);
    return n == 0 ? 1 : n;
}

int vmTextureClass::GetvRepeat() const
{
    if (dHeight == 0)
        return 1;
    const int n = int(tHeight / dHeight);
    return n == 0 ? 1 : n;
}

int vmTextureClass::GethRes() const
{
    return int(std::lround(iDpiX / 2.54 * 100));
}

int vmTextureClass::GetvRes() const
{
    return int(std::lround(iDpiY / 2.54 * 100));
}

void vmTextureClass::doBrightness(QImage &picture) const
{
    const int delta = iBrightness - 128;
    if (delta == 0 || picture.isNull())
        return;
    picture = picture.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < picture.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb c = line[x];
            line[x] = qRgba(std::clamp(qRed(c) + delta, 0, 255), std::clamp(qGreen(c) + delta, 0, 255),
                std::clamp(qBlue(c) + delta, 0, 255), qAlpha(c));
        }
    }
}

void vmTextureClass::Resample(QImage &lBitmap, int w, int h, Qt::TransformationMode lFilter)
{
    if (lBitmap.isNull() || w <= 0 || h <= 0)
        return;
    lBitmap = lBitmap.scaled(w, h, Qt::IgnoreAspectRatio, lFilter);
}

void vmTextureClass::Resample(double r)
{
    if (GetBitmap().isNull())
        return;
    Resample(oBitmap, int(std::lround(oBitmap.width() * r)), int(std::lround(oBitmap.height() * r)), iFilter);
    iWidth = oBitmap.width();
    iHeight = oBitmap.height();
    LoadThumb();
}

QSize vmTextureClass::Tiles(
    const MPunkt &minPixP, const MPunkt &maxPixP, const MPunkt &minWorldP, const MPunkt &maxWorldP) const
{
    if (!bTiled || bStretched || dWidth <= 0 || dHeight <= 0)
        return {1, 1};
    // One tile shows dWidth x dHeight of the world.
    const double worldW = std::abs(maxWorldP.x - minWorldP.x), worldH = std::abs(maxWorldP.y - minWorldP.y);
    const double pixW = std::abs(maxPixP.x - minPixP.x), pixH = std::abs(maxPixP.y - minPixP.y);
    const double tileW = worldW > 0 ? pixW * dWidth / worldW : pixW;
    const double tileH = worldH > 0 ? pixH * dHeight / worldH : pixH;
    return {std::max(1, int(std::ceil(pixW / std::max(1.0, tileW)))),
        std::max(1, int(std::ceil(pixH / std::max(1.0, tileH))))};
}

void vmTextureClass::Resample(QImage &Bitmap, const MPunkt &minPixP, const MPunkt &maxPixP,
    const MPunkt &minWorldP, const MPunkt &maxWorldP)
{
    const int w = std::max(1, int(std::lround(std::abs(maxPixP.x - minPixP.x))));
    const int h = std::max(1, int(std::lround(std::abs(maxPixP.y - minPixP.y))));
    // The given picture (a tinted copy, say) is laid out; without one the
    // texture's own.
    const QImage picture = Bitmap.isNull() ? GetBitmap() : Bitmap;
    QImage target(w, h, QImage::Format_RGB32);
    target.fill(Qt::white);
    if (!picture.isNull()) {
        QPainter painter(&target);
        painter.setRenderHint(QPainter::SmoothPixmapTransform, iFilter == Qt::SmoothTransformation);
        if (bStretched && !bTiled) {
            painter.drawImage(QRect(0, 0, w, h), picture);
        } else {
            const QSize tiles = Tiles(minPixP, maxPixP, minWorldP, maxWorldP);
            const double tileW = double(w) / tiles.width(), tileH = double(h) / tiles.height();
            for (int ty = 0; ty < tiles.height(); ++ty)
                for (int tx = 0; tx < tiles.width(); ++tx)
                    painter.drawImage(QRectF(tx * tileW, ty * tileH, tileW, tileH), picture);
        }
    }
    Bitmap = target;
}

// ---- texture list -----------------------------------------------------------

void vmTextureListClass::Assign(const vmTextureListClass &texz)
{
    for (int i = 0; i < texz.Count(); ++i)
        Add(std::make_unique<vmTextureClass>(*texz.TextureAt(i)));
}

void vmTextureListClass::Load(MXmlArchive &xa, pugi::xml_node aNode)
{
    for (pugi::xml_node node : aNode.children("texture")) {
        auto texture = std::make_unique<vmTextureClass>();
        if (!texture->Load(xa, node))
            continue;
        int id = -1;
        if (!contains(*texture, id))
            Add(std::move(texture));
    }
}

void vmTextureListClass::Save(QStringList &pSL) const
{
    pSL.append(QStringLiteral("<textures version=\"%1\">").arg(QDateTime::currentSecsSinceEpoch()));
    for (int i = 0; i < Count(); ++i)
        TextureAt(i)->Save(pSL);
    pSL.append(QStringLiteral("</textures>"));
}

void vmTextureListClass::Save(MXmlArchive &xa, bool bAppend) const
{
    if (bAppend) {
        xa.writeElemOpen("textures");
    } else {
        xa.LoadDomNode(QStringLiteral("<textures/>"));
        xa.encoding("xml", "version=\"1.0\" encoding=\"UTF-8\"");
    }
    xa.WriteAttrib("version", QString::number(QDateTime::currentSecsSinceEpoch()));
    for (int i = 0; i < Count(); ++i)
        TextureAt(i)->Save(xa);
    if (bAppend)
        xa.writeElemClose();
}

bool vmTextureListClass::contains(const vmTextureClass &tex, int &iID) const
{
    for (int i = 0; i < Count(); ++i)
        if (TextureAt(i)->EqualByValues(tex)) {
            iID = TextureAt(i)->iID;
            return true;
        }
    return false;
}

vmTextureClass *vmTextureListClass::Texture(int iID) const
{
    auto *texture = static_cast<vmTextureClass *>(Element(iID));
    if (!texture || !getControlObject())
        return texture;
    // A copy in the project's data folder takes precedence.
    const twProjectManagementClass *project = getProjectManagement();
    if (project && !project->ProjektFilename().isEmpty()) {
        const QString copy
            = QDir(twFilerClass::GetPrjDataPath())
                  .filePath(QFileInfo(QString(texture->Filename()).replace(u'\\', u'/')).fileName());
        if (QFileInfo(copy).isFile())
            texture->SetFilename(copy);
    }
    return texture;
}

vmTextureClass *vmTextureListClass::Texture(const QString &sFilename) const
{
    for (int i = 0; i < Count(); ++i)
        if (TextureAt(i)->Filename() == sFilename)
            return TextureAt(i);
    return nullptr;
}

void vmTextureListClass::SetResolutionFactor(int Value)
{
    for (int i = 0; i < Count(); ++i)
        TextureAt(i)->iResolutionFactor = Value;
}

// ---- utility ----------------------------------------------------------------

int vmTextureUtilityClass::GetUniqueID(const vmTextureListClass &texz)
{
    std::set<int> used;
    for (int i = 0; i < texz.Count(); ++i)
        used.insert(texz.At(i)->iID);
    int id = 1;
    while (used.count(id))
        ++id;
    return id;
}

bool vmTextureUtilityClass::Load(MXmlArchive &xa)
{
    pugi::xml_node node;
    (void)xa.getNode(QStringLiteral("//textures"), node);
    return false;
}

bool vmTextureUtilityClass::Save(MXmlArchive &xa, const vmTextureListClass *oTextures, bool bAppend)
{
    if (!oTextures)
        return false;
    oTextures->Save(xa, bAppend);
    return true;
}

void vmTextureUtilityClass::DrawTexture(QImage &bit, vmTextureClass &tex)
{
    if (bit.isNull())
        return;
    tex.GetBitmap();
    bit.fill(Qt::gray);
    if (tex.Thumb().isNull())
        return;
    QPainter painter(&bit);
    painter.drawImage(bit.rect(), tex.Thumb());
}

void vmTextureUtilityClass::DrawTexture(QImage &bit, vmTextureClass &tex, bool bTiled, bool bFramed)
{
    if (bit.isNull())
        return;
    const QImage &picture = tex.GetBitmap();
    bit.fill(Qt::gray);
    QPainter painter(&bit);
    if (!picture.isNull()) {
        if (bTiled)
            painter.fillRect(bit.rect(), QBrush(picture));
        else
            painter.drawImage(bit.rect(), picture);
    }
    if (bFramed) {
        painter.setPen(Qt::black);
        painter.drawRect(bit.rect().adjusted(0, 0, -1, -1));
    }
}

void vmTextureUtilityClass::ClearTexture(QImage &bit)
{
    bit.fill(QColor(0xF0, 0xF0, 0xF0));
}

QString vmTextureUtilityClass::getGroupFromPath(const QString &path)
{
    const QString lower = path.toLower();
    for (const GroupFolder &g : kGroups) {
        const QString word = QLatin1String(g.folder);
        // "tile" and "tiles" both mean tiles.
        if (lower.contains(word == QLatin1String("tiles") ? QStringLiteral("tile") : word))
            return groupText(g);
    }
    return QString();
}

QString vmTextureUtilityClass::getPathFromGroup(const QString &Group)
{
    for (const GroupFolder &g : kGroups)
        if (groupText(g) == Group)
            return GetTexturesFolder() + QLatin1String(g.folder);
    return QString();
}

QString vmTextureUtilityClass::getTexturePathDescription(const QString &path)
{
    if (!isSystemTexture(path))
        return QString();
    const QString textures = QDir::cleanPath(QFileInfo(GetTexturesFolder()).absoluteFilePath());
    const QString folder = folderOf(path);
    if (!folder.startsWith(textures + u'/'))
        return QString();
    const QString word = folder.mid(textures.size() + 1).section(u'/', 0, 0);
    for (const GroupFolder &g : kGroups)
        if (word.compare(QLatin1String(g.folder), Qt::CaseInsensitive) == 0)
            return groupText(g);
    return QString();
}

bool vmTextureUtilityClass::isSystemTexture(const QString &path)
{
    const QString folder = folderOf(path);
    if (getControlObject()) {
        const QString project = projectFolder();
        return project.isEmpty() || QDir::cleanPath(project) != folder;
    }
    const QDir textures(GetTexturesFolder());
    const QString parent = QDir::cleanPath(textures.absoluteFilePath(QStringLiteral("..")));
    const QString above = QDir::cleanPath(textures.absoluteFilePath(QStringLiteral("../..")));
    const QString documents = QDir::cleanPath(QFileInfo(GetProjectDocumentsFolder()).absoluteFilePath());
    return !(folder == parent && folder == above && folder == documents);
}

QStringList vmTextureUtilityClass::SubDirectories()
{
    QStringList folders;
    const QDir textures(GetTexturesFolder());
    for (const QFileInfo &entry : textures.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name))
        if (!entry.fileName().startsWith(u'.'))
            folders.append(entry.absoluteFilePath());
    return folders;
}
