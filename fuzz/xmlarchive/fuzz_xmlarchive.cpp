// Both XML archives on arbitrary file contents: the base application's read
// through OpenFile and the engine's through ReadStrFromFile and LoadDomNode0,
// each walked element by element with every attribute read. The base
// archive's verdict must be that of a conforming parser, Qt's stream reader,
// on the same input, but for what the archive keeps on purpose (below); what
// loads must save and load back to the same document.

#include "common/xml/VxXmlArchive.h"
#include "common/xml/XmlArchive.h"
#include "common/xml/XmlFileText.h"
#include "common/xml/XmlUtf8.h"

#include <QFile>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

QString g_reason; // the archive's last parse error

void writeFile(const QString &path, const uint8_t *data, size_t size)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char *>(data), static_cast<qint64>(size));
}

// Every element through the cursor, without recursion: deep input must not
// overflow the stack here either.
void walk(stXMLarchive::MXmlArchive &archive)
{
    QString value;
    for (int steps = 0; steps < 1000000; ++steps) {
        const pugi::xml_node position = archive.GetCurrChildNode();
        if (!position) {
            if (!archive.readElemClose())
                return;
            continue;
        }
        if (position.type() != pugi::node_element) {
            archive.SetCurrNode(archive.GetCurrNode(), position.next_sibling());
            continue;
        }
        const QString name = XmlUtf8::toQString(position.name());
        if (!archive.readElemOpen(name))
            std::abort(); // the element at the position opens by its own name
        for (pugi::xml_attribute a = position.first_attribute(); a; a = a.next_attribute())
            if (!archive.ReadAttrib(XmlUtf8::toQString(a.name()), value))
                std::abort();
        archive.isChildElem(name);
        archive.read_CDATA(name);
        archive.read_int(name);
        archive.read_bool(name);
    }
}

void walk(vxstXMLarchive::MXmlArchive &archive)
{
    MXmlArchiveBase::NodeList nodes;
    archive.getNodeList(QStringLiteral("//*"), nodes);
    QString text;
    double number = 0;
    int integer = 0;
    bool flag = false;
    for (pugi::xml_node node : nodes) {
        archive.SetCurrNode(node);
        for (pugi::xml_attribute a = node.first_attribute(); a; a = a.next_attribute()) {
            const QString name = XmlUtf8::toQString(a.name());
            archive.readString(name, text);
            archive.readDouble(name, number);
            try {
                archive.readInteger(name, integer);
                archive.readBool(name, flag);
            } catch (const MXmlError &) {
                // a text that is no number or Boolean
            }
        }
    }
}

// ---- the conforming verdict ---------------------------------------------------
//
// What the archive keeps on purpose, and Qt's reader does not:
// - decoding: a byte-order mark (and one more after it or after leading line
//   breaks), else strict UTF-8, else Windows-1252, damaged UTF-8 after a
//   UTF-8 mark; the declared encoding is not followed; leading line breaks
//   are dropped. Qt reads the bytes only where they are UTF-8 that it decodes
//   alike, else the archive's text.
// - character references to U+0001 .. U+001F, and those characters in CDATA
//   sections, comments and processing instructions (earlier archives wrote
//   them).
// - entities and content models nested deeper than 256, and entity
//   expansions past the archive's budget, are refused.
// - names: Qt's reader refuses some characters that XML 1.0's fifth edition
//   allows in names, and colons where they cannot end a prefix (and takes
//   almost any other character: the names it reports are checked here); it
//   also refuses the versions 1.x other than "1.0", which the fifth edition
//   reads as 1.0.
// Three faults of Qt's reader are passed over as well: it checks no names in
// attribute-list and element declarations, it takes a document type
// declaration anywhere (in content too), and it asks for the declaration of
// every entity referred to, which XML 1.0 does not where the internal subset
// refers to a parameter entity.

bool isName(QStringView name)
{
    const QList<uint> characters = name.toUcs4();
    if (characters.isEmpty() || !XmlUtf8::isNameStartChar(characters.front()))
        return false;
    return std::all_of(characters.begin(), characters.end(), [](uint c) { return XmlUtf8::isNameChar(c); });
}

// The names that the reader reports: Qt's reader takes almost any character
// in a name, so they are checked by the rules of XML 1.0's fifth edition.
bool namesAreNames(const QXmlStreamReader &reader)
{
    switch (reader.tokenType()) {
    case QXmlStreamReader::StartElement:
        if (!isName(reader.qualifiedName()))
            return false;
        for (const QXmlStreamAttribute &a : reader.attributes())
            if (!isName(a.qualifiedName()))
                return false;
        return true;
    case QXmlStreamReader::ProcessingInstruction:
        return isName(reader.processingInstructionTarget());
    case QXmlStreamReader::EntityReference:
        return isName(reader.name());
    case QXmlStreamReader::DTD:
        for (const QXmlStreamEntityDeclaration &e : reader.entityDeclarations())
            if (!isName(e.name()))
                return false;
        for (const QXmlStreamNotationDeclaration &n : reader.notationDeclarations())
            if (!isName(n.name()))
                return false;
        return reader.dtdName().isEmpty() || isName(reader.dtdName());
    default:
        return true;
    }
}

bool qtAccepts(QXmlStreamReader &reader, QString *why)
{
    // Prefixes are plain parts of names in XML 1.0.
    reader.setNamespaceProcessing(false);
    reader.setEntityExpansionLimit(1 << 22);
    while (!reader.atEnd()) {
        reader.readNext();
        if (!reader.hasError() && !namesAreNames(reader)) {
            if (why)
                *why = QStringLiteral("a name that is none");
            return false;
        }
    }
    if (reader.hasError() && why)
        *why = reader.errorString();
    return !reader.hasError();
}

bool isControl(char32_t c)
{
    return c >= 1 && c < 0x20 && c != 0x9 && c != 0xA && c != 0xD;
}

// Character references to the tolerated controls become references to a
// blank: the same everywhere a reference is read, nothing elsewhere.
QString withoutControlReferences(const QString &text)
{
    static const QRegularExpression reference(QStringLiteral("&#(x0*([0-9a-fA-F]{1,2})|0*([0-9]{1,2}));"));
    QString out;
    qsizetype last = 0;
    for (auto it = reference.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const uint value = m.capturedLength(2) ? m.captured(2).toUInt(nullptr, 16) : m.captured(3).toUInt();
        if (!isControl(value))
            continue;
        out += QStringView(text).mid(last, m.capturedStart() - last);
        out += QLatin1String("&#32;");
        last = m.capturedEnd();
    }
    if (last == 0)
        return text;
    out += QStringView(text).mid(last);
    return out;
}

QByteArray withoutControlReferences(const QByteArray &bytes)
{
    return withoutControlReferences(XmlUtf8::toQString(bytes.constData(), bytes.size())).toUtf8();
}

// The controls inside CDATA sections, comments and processing instructions
// as blanks, found by a plain scan of the markup.
QString withoutToleratedControls(QString text)
{
    const auto blankUntil = [&text](qsizetype from, QLatin1StringView end) {
        qsizetype to = text.indexOf(end, from);
        if (to < 0)
            to = text.size();
        for (qsizetype i = from; i < to; ++i)
            if (isControl(text[i].unicode()))
                text[i] = u' ';
        return to + end.size();
    };
    const auto skipMarkup = [&text](qsizetype i) {
        QChar quote;
        for (; i < text.size(); ++i) {
            if (!quote.isNull()) {
                if (text[i] == quote)
                    quote = QChar();
            } else if (text[i] == u'"' || text[i] == u'\'') {
                quote = text[i];
            } else if (text[i] == u'>' || text[i] == u'[') {
                return i + 1;
            }
        }
        return i;
    };
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] != u'<') {
            ++i;
        } else if (QStringView(text).mid(i).startsWith(u"<!--")) {
            i = blankUntil(i + 4, QLatin1StringView("-->"));
        } else if (QStringView(text).mid(i).startsWith(u"<![CDATA[")) {
            i = blankUntil(i + 9, QLatin1StringView("]]>"));
        } else if (QStringView(text).mid(i).startsWith(u"<?")) {
            i = blankUntil(i + 2, QLatin1StringView("?>"));
        } else {
            i = skipMarkup(i + 1);
        }
    }
    return text;
}

// Characters outside ASCII that XML 1.0's fifth edition allows in names, as
// ASCII names of the same kind (start or not) that keep them apart, and
// colons as such names too (Qt's reader reads a colon as the end of a
// prefix, namespaces or not); elsewhere they are plain text either way.
QString withAsciiNames(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char32_t c = text[i].unicode();
        qsizetype units = 1;
        if (text[i].isHighSurrogate() && i + 1 < text.size() && text[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(text[i], text[i + 1]);
            units = 2;
        }
        if (c == u':' || (c >= 0x80 && XmlUtf8::isNameStartChar(c)))
            out += u'a' + QString::number(uint(c), 16) + u'z';
        else if (c >= 0x80 && XmlUtf8::isNameChar(c))
            out += u'0' + QString::number(uint(c), 16) + u'z';
        else
            out += QStringView(text).mid(i, units);
        i += units - 1;
    }
    return out;
}

// A declared version 1.x as 1.0.
QString asVersion10(const QString &text)
{
    static const QRegularExpression version(
        QStringLiteral("^<\\?xml\\s+version\\s*=\\s*[\"'](1\\.[0-9]+)[\"']"));
    const QRegularExpressionMatch m = version.match(text);
    if (!m.hasMatch())
        return text;
    QString out = text;
    return out.replace(m.capturedStart(1), m.capturedLength(1), QStringLiteral("1.0"));
}

// What Qt's reader is given: the bytes where the archive decodes them as Qt
// does (valid UTF-8 declared as such or not at all), else the archive's text.
struct QtInput
{
    bool bytes = false;
    QByteArray data;
    QString text;
};

QtInput qtInput(const QByteArray &raw, const QString &text)
{
    static const QRegularExpression declared(
        QStringLiteral("^<\\?xml[^>]*?encoding\\s*=\\s*[\"']([^\"']*)[\"']"));
    QtInput input;
    // The archive's parser reads one U+FEFF at the start of its text as a
    // mark. Qt's reader drops every U+FEFF at the start of a text: one
    // more is a character, and no character may stand before the root.
    input.text = withoutControlReferences(text);
    if (input.text.startsWith(u'\uFEFF'))
        input.text.remove(0, 1);
    if (input.text.startsWith(u'\uFEFF'))
        input.text[0] = u'x';
    // Qt's reader gets a text as UTF-8, where a lone surrogate becomes "?"
    // (which can end a declaration), and it may take U+0000 for the end of
    // its input: neither is a character, nor is U+0001 outside the places
    // that the archive tolerates it in.
    for (qsizetype i = 0; i < input.text.size(); ++i) {
        const QChar c = input.text[i];
        if (c.isHighSurrogate() && i + 1 < input.text.size() && input.text[i + 1].isLowSurrogate())
            ++i;
        else if (c.isSurrogate() || c.isNull())
            input.text[i] = QChar(1);
    }
    const bool marked = raw.startsWith("\xEF\xBB\xBF");
    QByteArray body = marked ? raw.mid(3) : raw;
    qsizetype breaks = 0;
    while (breaks < body.size() && (body[breaks] == '\r' || body[breaks] == '\n'))
        ++breaks;
    body.remove(0, breaks);
    QStringDecoder strict(
        QStringDecoder::Utf8, QStringDecoder::Flag::Stateless | QStringDecoder::Flag::ConvertInitialBom);
    const QString decoded = strict(body);
    const QRegularExpressionMatch m = declared.match(text);
    const bool utf8
        = !m.hasMatch() || m.captured(1).compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
    if (!strict.hasError() && utf8 && decoded == text && !text.startsWith(u'\uFEFF')) {
        input.bytes = true;
        input.data = (marked ? QByteArray("\xEF\xBB\xBF") : QByteArray()) + withoutControlReferences(body);
        input.data.replace('\0', '\x01');
    }
    return input;
}

bool qtAccepts(const QtInput &input, QString *why)
{
    if (input.bytes) {
        QXmlStreamReader reader(input.data);
        return qtAccepts(reader, why);
    }
    QXmlStreamReader reader(input.text);
    return qtAccepts(reader, why);
}

// Where the archive's error stands (in UTF-16 units of its text), or -1.
qsizetype errorPosition(const QString &reason)
{
    static const QRegularExpression position(QStringLiteral("\\(Position (\\d+)\\)$"));
    const QRegularExpressionMatch m = position.match(reason);
    return m.hasMatch() ? qsizetype(m.captured(1).toLongLong()) : -1;
}

// Whether the archive's error stands inside an attribute-list or element
// declaration: Qt's reader does not check the names there (nor reports
// them).
bool inAttributeOrElementDeclaration(const QString &text, qsizetype at)
{
    if (at < 0 || text.isEmpty())
        return false;
    const qsizetype start = text.lastIndexOf(QLatin1String("<!"), std::min(at, text.size() - 1));
    if (start < 0
        || !(QStringView(text).mid(start).startsWith(u"<!ATTLIST")
            || QStringView(text).mid(start).startsWith(u"<!ELEMENT")))
        return false;
    QChar quote;
    for (qsizetype i = start; i < at; ++i) {
        if (!quote.isNull())
            quote = text[i] == quote ? QChar() : quote;
        else if (text[i] == u'"' || text[i] == u'\'')
            quote = text[i];
        else if (text[i] == u'>')
            return false;
    }
    return true;
}

// The verdicts agree, but for what the archive keeps on purpose.
void compareVerdicts(
    bool archiveAccepts, const QString &archiveReason, const QByteArray &raw, const QString &text)
{
    const QtInput input = qtInput(raw, text);
    QString qtReason;
    const bool qt = qtAccepts(input, &qtReason);
    if (archiveAccepts == qt)
        return;
    if (archiveAccepts) {
        // Refused by Qt for a tolerated control, a name or a version of the
        // fifth edition.
        QXmlStreamReader retry(asVersion10(withAsciiNames(withoutToleratedControls(input.text))));
        if (qtAccepts(retry, &qtReason))
            return;
        // A document whose internal subset refers to a parameter entity
        // need not declare its entities (a non-validating parser does not
        // read what it cannot reach); Qt's reader asks for them.
        // (Inside the subset: before the first "]" that a ">" follows.)
        static const QRegularExpression parameterReference(
            QStringLiteral("<!DOCTYPE[^\\[>]*\\[(?:(?!\\]\\s*>).)*%[^\\s%;\"']+;"),
            QRegularExpression::DotMatchesEverythingOption);
        if (qtReason.contains(QLatin1String("not declared"))
            && parameterReference.match(input.text).hasMatch())
            return;
    } else {
        // Qt's reader takes a document type declaration anywhere.
        const qsizetype at = errorPosition(archiveReason);
        if (inAttributeOrElementDeclaration(text, at)
            || (at >= 0 && QStringView(text).mid(at).startsWith(u"<!DOCTYPE")))
            return;
        for (const char *limit :
            {"entities nested too deeply", "content model nested too deeply", "entities expand too far"})
            if (archiveReason.contains(QLatin1String(limit)))
                return;
    }
    std::fprintf(stderr, "verdicts differ: archive %s (%s), Qt %s (%s)\n",
        archiveAccepts ? "accepts" : "refuses", qPrintable(archiveReason), qt ? "accepts" : "refuses",
        qPrintable(qtReason));
    std::abort();
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    MXmlArchiveBase::setParseErrorHandler([](const QString &why) { g_reason = why; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    static QTemporaryDir dir;
    static const QString input = dir.filePath(QStringLiteral("input.xml"));
    static const QString saved = dir.filePath(QStringLiteral("saved.xml"));
    writeFile(input, data, size);

    bool erg = false;
    g_reason.clear();
    stXMLarchive::MXmlArchive archive = stXMLarchive::MXmlArchive::OpenFile(input, erg);
    compareVerdicts(erg, g_reason,
        QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)),
        XmlFileText::readForParser(input));
    if (erg) {
        const QString xml = archive.Get_xml();
        archive.saveFile(saved);
        walk(archive);
        bool again = false;
        stXMLarchive::MXmlArchive back = stXMLarchive::MXmlArchive::OpenFile(saved, again);
        if (!again || back.Get_xml() != xml)
            std::abort(); // saved differently from what was loaded
    }

    vxstXMLarchive::MXmlArchive engine;
    if (engine.LoadDomNode0(engine.ReadStrFromFile(input), false))
        walk(engine);
    return 0;
}
