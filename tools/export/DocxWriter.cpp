#include "tools/export/DocxWriter.h"

#include "common/files/AtomicFile.h"
#include "tools/export/PdfExport.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include <archive.h>
#include <archive_entry.h>
#include <pugixml.hpp>

#include <cmath>
#include <sstream>

namespace {

const char *const kW = "http://schemas.openxmlformats.org/wordprocessingml/2006/main";
const char *const kR = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";
const char *const kWp = "http://schemas.openxmlformats.org/drawingml/2006/wordprocessingDrawing";
const char *const kA = "http://schemas.openxmlformats.org/drawingml/2006/main";
const char *const kPic = "http://schemas.openxmlformats.org/drawingml/2006/picture";
const char *const kWps = "http://schemas.microsoft.com/office/word/2010/wordprocessingShape";

// A view unit (0.1 mm) in twentieths of a point.
long long twips(double units)
{
    return std::llround(units * 1440.0 / 254.0);
}

long long emu(double units)
{
    return std::llround(units * kEmuPerViewUnit);
}

std::string num(long long v)
{
    return std::to_string(v);
}

QByteArray serialised(const pugi::xml_document &doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

std::string utf8(const QString &s)
{
    return s.toStdString();
}

std::string hexColour(const QColor &c)
{
    return utf8(c.name(QColor::HexRgb).mid(1).toUpper());
}

// The picture's bytes: a JPEG's own when it needs no scaling, otherwise
// the picture scaled to its frame at dpi.
QByteArray pictureBytes(const QString &file, const QRectF &rect, int dpi, QString &extension)
{
    QImageReader reader(file);
    const QByteArray format = reader.format();
    const QSize own = reader.size();
    const QSize want(
        int(std::lround(rect.width() * dpi / 254.0)), int(std::lround(rect.height() * dpi / 254.0)));
    if (format == "jpeg" && own.isValid() && own.width() <= want.width() && own.height() <= want.height()) {
        QFile in(file);
        if (in.open(QIODevice::ReadOnly)) {
            extension = QStringLiteral("jpeg");
            return in.readAll();
        }
    }
    const QImage image = ScaledExportPicture(file, rect, dpi);
    if (image.isNull())
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (format == "jpeg") {
        extension = QStringLiteral("jpeg");
        image.save(&buffer, "JPG", 92);
    } else {
        extension = QStringLiteral("png");
        image.save(&buffer, "PNG");
    }
    return bytes;
}

pugi::xml_node anchor(pugi::xml_node run, const MExportItem &item, int id, const char *name)
{
    pugi::xml_node drawing = run.append_child("w:drawing");
    pugi::xml_node a = drawing.append_child("wp:anchor");
    for (const char *attr : {"distT", "distB", "distL", "distR"})
        a.append_attribute(attr) = "0";
    a.append_attribute("simplePos") = "0";
    a.append_attribute("relativeHeight") = num(id).c_str();
    a.append_attribute("behindDoc") = "0";
    a.append_attribute("locked") = "0";
    a.append_attribute("layoutInCell") = "1";
    a.append_attribute("allowOverlap") = "1";
    pugi::xml_node simple = a.append_child("wp:simplePos");
    simple.append_attribute("x") = "0";
    simple.append_attribute("y") = "0";
    pugi::xml_node h = a.append_child("wp:positionH");
    h.append_attribute("relativeFrom") = "page";
    h.append_child("wp:posOffset").text() = num(emu(item.rect.left())).c_str();
    pugi::xml_node v = a.append_child("wp:positionV");
    v.append_attribute("relativeFrom") = "page";
    v.append_child("wp:posOffset").text() = num(emu(item.rect.top())).c_str();
    pugi::xml_node extent = a.append_child("wp:extent");
    extent.append_attribute("cx") = num(emu(item.rect.width())).c_str();
    extent.append_attribute("cy") = num(emu(item.rect.height())).c_str();
    a.append_child("wp:wrapNone");
    pugi::xml_node pr = a.append_child("wp:docPr");
    pr.append_attribute("id") = num(id).c_str();
    pr.append_attribute("name") = (std::string(name) + " " + num(id)).c_str();
    return a;
}

// The shape's box at the anchor, and its geometry. A line runs from one
// corner of its box to the other.
void shapeProperties(pugi::xml_node sp, const MExportItem &item, const char *geometry)
{
    pugi::xml_node xfrm = sp.append_child("a:xfrm");
    if (item.kind == MExportItem::Kind::Line && item.line.dx() < 0)
        xfrm.append_attribute("flipH") = "1";
    if (item.kind == MExportItem::Kind::Line && item.line.dy() < 0)
        xfrm.append_attribute("flipV") = "1";
    pugi::xml_node off = xfrm.append_child("a:off");
    off.append_attribute("x") = "0";
    off.append_attribute("y") = "0";
    pugi::xml_node ext = xfrm.append_child("a:ext");
    ext.append_attribute("cx") = num(emu(item.rect.width())).c_str();
    ext.append_attribute("cy") = num(emu(item.rect.height())).c_str();
    sp.append_child("a:prstGeom").append_attribute("prst") = geometry;
}

void addPicture(pugi::xml_node paragraph, const MExportItem &item, int id, const QString &rid)
{
    pugi::xml_node a = anchor(paragraph.append_child("w:r"), item, id, "Bild");
    pugi::xml_node data = a.append_child("a:graphic").append_child("a:graphicData");
    data.append_attribute("uri") = kPic;
    pugi::xml_node pic = data.append_child("pic:pic");
    pugi::xml_node nv = pic.append_child("pic:nvPicPr");
    pugi::xml_node c = nv.append_child("pic:cNvPr");
    c.append_attribute("id") = num(id).c_str();
    c.append_attribute("name") = ("Bild " + num(id)).c_str();
    nv.append_child("pic:cNvPicPr");
    pugi::xml_node fill = pic.append_child("pic:blipFill");
    fill.append_child("a:blip").append_attribute("r:embed") = utf8(rid).c_str();
    fill.append_child("a:stretch").append_child("a:fillRect");
    shapeProperties(pic.append_child("pic:spPr"), item, "rect");
}

void addLine(pugi::xml_node paragraph, const MExportItem &item, int id)
{
    pugi::xml_node a = anchor(paragraph.append_child("w:r"), item, id, "Linie");
    pugi::xml_node data = a.append_child("a:graphic").append_child("a:graphicData");
    data.append_attribute("uri") = kWps;
    pugi::xml_node shape = data.append_child("wps:wsp");
    shape.append_child("wps:cNvCnPr");
    pugi::xml_node sp = shape.append_child("wps:spPr");
    shapeProperties(sp, item, "line");
    pugi::xml_node ln = sp.append_child("a:ln");
    ln.append_attribute("w") = num(emu(item.lineWidth / 10.0)).c_str();
    ln.append_child("a:solidFill").append_child("a:srgbClr").append_attribute("val")
        = hexColour(item.colour).c_str();
    shape.append_child("wps:bodyPr");
}

void addText(pugi::xml_node body, const MExportItem &item)
{
    // Each text is a frame of its own at its place on the page.
    pugi::xml_node p = body.append_child("w:p");
    pugi::xml_node pPr = p.append_child("w:pPr");
    pugi::xml_node frame = pPr.append_child("w:framePr");
    frame.append_attribute("w:w") = num(twips(item.rect.width())).c_str();
    frame.append_attribute("w:h") = num(twips(item.rect.height())).c_str();
    frame.append_attribute("w:hRule") = "exact";
    frame.append_attribute("w:hAnchor") = "page";
    frame.append_attribute("w:vAnchor") = "page";
    frame.append_attribute("w:x") = num(twips(item.rect.left())).c_str();
    frame.append_attribute("w:y") = num(twips(item.rect.top())).c_str();
    frame.append_attribute("w:wrap") = "around";
    pugi::xml_node spacing = pPr.append_child("w:spacing");
    spacing.append_attribute("w:before") = "0";
    spacing.append_attribute("w:after") = "0";
    spacing.append_attribute("w:line") = "240";
    spacing.append_attribute("w:lineRule") = "auto";
    const char *jc = item.alignment & Qt::AlignRight ? "right"
        : item.alignment & Qt::AlignHCenter          ? "center"
                                                     : "left";
    pPr.append_child("w:jc").append_attribute("w:val") = jc;
    const QStringList lines = item.text.split(QLatin1Char('\n'));
    // The face's pixel size in view units, in half points.
    const long long halfPoints = std::max<long long>(2, std::llround(item.fontHeight / 254.0 * 72.0 * 2.0));
    for (int i = 0; i < lines.size(); ++i) {
        pugi::xml_node r = p.append_child("w:r");
        pugi::xml_node rPr = r.append_child("w:rPr");
        pugi::xml_node fonts = rPr.append_child("w:rFonts");
        for (const char *attr : {"w:ascii", "w:hAnsi", "w:cs"})
            fonts.append_attribute(attr) = utf8(item.fontFamily).c_str();
        if (item.bold)
            rPr.append_child("w:b");
        if (item.italic)
            rPr.append_child("w:i");
        if (item.strikeOut)
            rPr.append_child("w:strike");
        rPr.append_child("w:color").append_attribute("w:val") = hexColour(item.colour).c_str();
        rPr.append_child("w:sz").append_attribute("w:val") = num(halfPoints).c_str();
        if (item.underline)
            rPr.append_child("w:u").append_attribute("w:val") = "single";
        if (i > 0)
            r.append_child("w:br");
        pugi::xml_node t = r.append_child("w:t");
        t.append_attribute("xml:space") = "preserve";
        t.text() = utf8(lines[i]).c_str();
    }
}

void sectionProperties(pugi::xml_node parent, const MExportPage &page)
{
    pugi::xml_node sect = parent.append_child("w:sectPr");
    pugi::xml_node size = sect.append_child("w:pgSz");
    size.append_attribute("w:w") = num(twips(page.extent.width())).c_str();
    size.append_attribute("w:h") = num(twips(page.extent.height())).c_str();
    if (page.extent.width() > page.extent.height())
        size.append_attribute("w:orient") = "landscape";
    pugi::xml_node margins = sect.append_child("w:pgMar");
    for (const char *attr : {"w:top", "w:right", "w:bottom", "w:left", "w:header", "w:footer", "w:gutter"})
        margins.append_attribute(attr) = "0";
    sect.append_child("w:type").append_attribute("w:val") = "nextPage";
}

} // namespace

QMap<QString, QByteArray> BuildExportDocx(const QList<MExportPage> &pages, int dpi)
{
    if (dpi <= 0)
        dpi = 300;
    QMap<QString, QByteArray> parts;
    pugi::xml_document document;
    pugi::xml_node root = document.append_child("w:document");
    root.append_attribute("xmlns:w") = kW;
    root.append_attribute("xmlns:r") = kR;
    root.append_attribute("xmlns:wp") = kWp;
    root.append_attribute("xmlns:a") = kA;
    root.append_attribute("xmlns:pic") = kPic;
    root.append_attribute("xmlns:wps") = kWps;
    pugi::xml_node body = root.append_child("w:body");

    pugi::xml_document rels;
    pugi::xml_node relRoot = rels.append_child("Relationships");
    relRoot.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
    int nextId = 1;
    int nextMedia = 1;
    bool jpeg = false;
    bool png = false;
    for (int i = 0; i < pages.size(); ++i) {
        const MExportPage &page = pages[i];
        for (const MExportItem &item : page.items)
            if (item.kind == MExportItem::Kind::Text)
                addText(body, item);
        // The drawings of the page hang at its last paragraph, which ends
        // its section.
        pugi::xml_node last = body.append_child("w:p");
        pugi::xml_node lastPr = last.append_child("w:pPr");
        for (const MExportItem &item : page.items) {
            if (item.kind == MExportItem::Kind::Picture) {
                QString extension;
                const QByteArray bytes = pictureBytes(item.file, item.rect, dpi, extension);
                if (bytes.isEmpty())
                    continue;
                const QString media = QStringLiteral("media/image%1.%2").arg(nextMedia++).arg(extension);
                parts.insert(QStringLiteral("word/") + media, bytes);
                (extension == QLatin1String("png") ? png : jpeg) = true;
                const QString rid = QStringLiteral("rId%1").arg(nextId + 100);
                pugi::xml_node rel = relRoot.append_child("Relationship");
                rel.append_attribute("Id") = utf8(rid).c_str();
                rel.append_attribute("Type")
                    = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/image";
                rel.append_attribute("Target") = utf8(media).c_str();
                addPicture(last, item, nextId++, rid);
            } else if (item.kind == MExportItem::Kind::Line) {
                addLine(last, item, nextId++);
            }
        }
        if (i + 1 < pages.size())
            sectionProperties(lastPr, page);
        else
            sectionProperties(body, page);
    }
    if (pages.isEmpty())
        body.append_child("w:p");
    parts.insert(QStringLiteral("word/document.xml"), serialised(document));
    parts.insert(QStringLiteral("word/_rels/document.xml.rels"), serialised(rels));

    pugi::xml_document types;
    pugi::xml_node t = types.append_child("Types");
    t.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/content-types";
    const auto def = [&t](const char *ext, const char *type) {
        pugi::xml_node d = t.append_child("Default");
        d.append_attribute("Extension") = ext;
        d.append_attribute("ContentType") = type;
    };
    def("rels", "application/vnd.openxmlformats-package.relationships+xml");
    def("xml", "application/xml");
    if (jpeg)
        def("jpeg", "image/jpeg");
    if (png)
        def("png", "image/png");
    pugi::xml_node o = t.append_child("Override");
    o.append_attribute("PartName") = "/word/document.xml";
    o.append_attribute("ContentType")
        = "application/vnd.openxmlformats-officedocument.wordprocessingml.document.main+xml";
    parts.insert(QStringLiteral("[Content_Types].xml"), serialised(types));

    pugi::xml_document packageRels;
    pugi::xml_node pr = packageRels.append_child("Relationships");
    pr.append_attribute("xmlns") = "http://schemas.openxmlformats.org/package/2006/relationships";
    pugi::xml_node r = pr.append_child("Relationship");
    r.append_attribute("Id") = "rId1";
    r.append_attribute("Type")
        = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument";
    r.append_attribute("Target") = "word/document.xml";
    parts.insert(QStringLiteral("_rels/.rels"), serialised(packageRels));
    return parts;
}

bool WriteExportDocx(const QList<MExportPage> &pages, const QString &target, int dpi)
{
    return WriteZipPackage(BuildExportDocx(pages, dpi), target);
}

bool WriteZipPackage(const QMap<QString, QByteArray> &parts, const QString &target)
{
    MAtomicFile out(target);
    if (!out.open())
        return false;
    archive *zip = archive_write_new();
    archive_write_set_format_zip(zip);
    struct Sink
    {
        MAtomicFile *file;
    } sink {&out};
    const auto write = [](archive *, void *data, const void *bytes, size_t length) -> la_ssize_t {
        auto *s = static_cast<Sink *>(data);
        return s->file->write(QByteArrayView(static_cast<const char *>(bytes), qsizetype(length)))
            ? la_ssize_t(length)
            : -1;
    };
    bool ok = archive_write_open(zip, &sink, nullptr, write, nullptr) == ARCHIVE_OK;
    // The content types come first, as readers expect.
    QStringList names = parts.keys();
    names.removeOne(QStringLiteral("[Content_Types].xml"));
    names.prepend(QStringLiteral("[Content_Types].xml"));
    for (const QString &name : std::as_const(names)) {
        if (!ok)
            break;
        const QByteArray &bytes = parts.value(name);
        archive_entry *entry = archive_entry_new();
        archive_entry_set_pathname(entry, name.toUtf8().constData());
        archive_entry_set_size(entry, bytes.size());
        archive_entry_set_filetype(entry, AE_IFREG);
        archive_entry_set_perm(entry, 0644);
        ok = archive_write_header(zip, entry) == ARCHIVE_OK
            && archive_write_data(zip, bytes.constData(), size_t(bytes.size())) == la_ssize_t(bytes.size());
        archive_entry_free(entry);
    }
    ok = archive_write_close(zip) == ARCHIVE_OK && ok;
    archive_write_free(zip);
    if (!ok) {
        out.cancel();
        return false;
    }
    return out.commit();
}
