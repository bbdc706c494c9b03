#include "common/xml/XmlFileText.h"

#include "common/files/AtomicFile.h"
#include "common/xml/XmlError.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QUtf8StringView>
#include <QSysInfo>

#include <algorithm>
#include <cstring>
#include <initializer_list>

namespace XmlFileText {

namespace {

constexpr bool kLittleEndianHost = QSysInfo::ByteOrder == QSysInfo::LittleEndian;

[[noreturn]] void throwIo(const char *message, const QString &fileName, const QString &reason)
{
    throw MXmlError(MXmlError::Kind::InputOutput,
                    QCoreApplication::translate("MXmlArchive", message).arg(fileName, reason));
}

QByteArray readBytes(const QString &fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throwIo("Die Datei %1 kann nicht geöffnet werden: %2", fileName, file.errorString());
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throwIo("Die Datei %1 kann nicht gelesen werden: %2", fileName, file.errorString());
    return bytes;
}

// A failed write leaves the old file as it was.
void writeAtomically(const QString &fileName, std::initializer_list<QByteArrayView> parts)
{
    const char *const cannotWrite = "Die Datei %1 kann nicht geschrieben werden: %2";
    MAtomicFile file(fileName);
    if (!file.open())
        throwIo(cannotWrite, fileName, file.errorString());
    for (QByteArrayView part : parts)
        if (!file.write(part))
            throwIo(cannotWrite, fileName, file.errorString());
    if (!file.commit())
        throwIo(cannotWrite, fileName, file.errorString());
}

MTextEncoding markOf(QByteArrayView bytes)
{
    return DetectEncodingByPreamble(Windows1252ToString(bytes.first(std::min<qsizetype>(3, bytes.size()))));
}

// UTF-16 bytes without their leading mark and a stray last byte, which is
// no character.
QByteArrayView utf16Units(QByteArrayView bytes, MTextEncoding encoding)
{
    if (bytes.startsWith(Preamble(encoding)))
        bytes = bytes.sliced(2);
    bytes.truncate(bytes.size() & ~qsizetype(1));
    return bytes;
}

// UTF-16 LE bytes as the host's own text, when they are and sit aligned.
bool isHostUtf16(QByteArrayView units, MTextEncoding encoding)
{
    return encoding == MTextEncoding::Utf16LE && kLittleEndianHost
           && reinterpret_cast<quintptr>(units.data()) % alignof(char16_t) == 0;
}

QStringView hostUtf16(QByteArrayView units)
{
    return QStringView(reinterpret_cast<const char16_t *>(units.data()), units.size() / 2);
}

// Bytes in one encoding, a leading mark of it skipped; invalid UTF-8 gives
// empty text.
QString decode(QByteArrayView bytes, MTextEncoding encoding)
{
    switch (encoding) {
    case MTextEncoding::Utf16LE:
    case MTextEncoding::Utf16BE: {
        bytes = utf16Units(bytes, encoding);
        if (isHostUtf16(bytes, encoding))
            return hostUtf16(bytes).toString();
        QStringDecoder decoder(encoding == MTextEncoding::Utf16LE ? QStringDecoder::Utf16LE
                                                                  : QStringDecoder::Utf16BE,
                               QStringDecoder::Flag::Stateless);
        return decoder.decode(bytes);
    }
    case MTextEncoding::Utf8: {
        bool ok = false;
        return DecodeUtf8Strict(bytes, &ok);
    }
    case MTextEncoding::None:
    case MTextEncoding::Ansi:
        break;
    }
    return Windows1252ToString(bytes);
}

QByteArray encode(const QString &text, MTextEncoding encoding, bool withMark)
{
    QByteArray bytes = withMark ? Preamble(encoding).toByteArray() : QByteArray();
    switch (encoding) {
    case MTextEncoding::Utf16LE:
    case MTextEncoding::Utf16BE: {
        QStringEncoder encoder(encoding == MTextEncoding::Utf16LE ? QStringEncoder::Utf16LE
                                                                  : QStringEncoder::Utf16BE,
                               QStringEncoder::Flag::Stateless);
        bytes += encoder.encode(text);
        break;
    }
    case MTextEncoding::Utf8:
        bytes += text.toUtf8();
        break;
    case MTextEncoding::None:
    case MTextEncoding::Ansi:
        bytes += StringToWindows1252(text);
        break;
    }
    return bytes;
}

// A file's text as the tolerant reading decodes it, and the encoding it was
// found in, so that a rewrite can keep it.
struct DecodedText
{
    QString text;
    MTextEncoding encoding = MTextEncoding::Ansi;
    bool withMark = false;
};

DecodedText decodeTolerantly(QByteArrayView bytes)
{
    const MTextEncoding mark = markOf(bytes);
    DecodedText result{{}, mark, mark != MTextEncoding::None};
    if (mark == MTextEncoding::Utf16LE || mark == MTextEncoding::Utf16BE) {
        result.text = decode(bytes, mark); // UTF-8 never starts with FE or FF
        return result;
    }
    bool ok = false;
    result.text = DecodeUtf8Strict(bytes, &ok);
    if (ok) {
        result.encoding = MTextEncoding::Utf8;
    } else if (mark == MTextEncoding::Utf8) {
        result.text = DecodeUtf8Lenient(bytes); // damaged UTF-8
    } else {
        result.encoding = MTextEncoding::Ansi;
        result.text = Windows1252ToString(bytes);
    }
    return result;
}

// The text split at CR LF, CR or LF and joined again, each line followed by
// CR LF; leading empty lines dropped when asked.
QString joinLines(const QString &text, bool dropLeadingEmpty)
{
    const qsizetype n = text.size();
    const QStringView v(text);
    // What the archive writes, one line and CR LF, stays as it is.
    if (n > 2 && v.indexOf(u'\r') == n - 2 && v.indexOf(u'\n') == n - 1)
        return text;
    QString out;
    out.reserve(n + 2);
    bool leading = dropLeadingEmpty;
    for (qsizetype i = 0; i < n;) {
        qsizetype j = i;
        while (j < n && v[j] != u'\r' && v[j] != u'\n')
            ++j;
        if (!leading || j > i) {
            out.append(v.sliced(i, j - i));
            out.append(u"\r\n");
            leading = false;
        }
        i = (j + 1 < n && v[j] == u'\r' && v[j + 1] == u'\n') ? j + 2 : j + 1;
    }
    return out;
}

qsizetype leadingLineBreaks(QStringView text)
{
    const auto blank = std::find_if(text.cbegin(), text.cend(), [](QChar c) { return c != u'\r' && c != u'\n'; });
    return blank - text.cbegin();
}

QString withoutLeadingLineBreaks(QString text)
{
    text.remove(0, leadingLineBreaks(text));
    return text;
}

} // namespace

// A folder counts as missing: it has no text.
QByteArray readTolerantBytes(const QString &fileName)
{
    const QFileInfo info(fileName);
    if (!info.isFile() || info.size() == 0)
        return {};
    return readBytes(info.absoluteFilePath());
}

QString readTolerantly(const QString &fileName)
{
    return tolerantText(readTolerantBytes(fileName));
}

QString tolerantText(QByteArrayView bytes)
{
    return joinLines(decodeTolerantly(bytes).text, true);
}

QByteArrayView utf8AsTolerantText(QByteArrayView bytes)
{
    // utf8ForParser leaves out what the joining drops in front (marks and
    // empty lines); the joining changes nothing else when every line ends
    // in CR LF.
    const QByteArrayView text = utf8ForParser(bytes);
    if (text.size() < 2 || !text.endsWith("\r\n"))
        return {};
    const char *const begin = text.data();
    const char *const end = begin + text.size();
    const auto each = [begin, end](char c, auto paired) {
        for (const char *p = begin; (p = static_cast<const char *>(std::memchr(p, c, size_t(end - p)))); ++p)
            if (!paired(p))
                return false;
        return true;
    };
    // A CR without its LF or an LF without its CR is a line break of its own.
    if (!each('\n', [begin](const char *p) { return p != begin && p[-1] == '\r'; })
        || !each('\r', [end](const char *p) { return p + 1 != end && p[1] == '\n'; }))
        return {};
    return text;
}

QString readForParser(const QString &fileName)
{
    return withoutLeadingLineBreaks(decodeTolerantly(readTolerantBytes(fileName)).text);
}

QStringView viewForParser(QByteArrayView bytes, QString &storage)
{
    QStringView text;
    const MTextEncoding mark = markOf(bytes);
    const QByteArrayView units = mark == MTextEncoding::Utf16LE ? utf16Units(bytes, mark) : QByteArrayView();
    if (isHostUtf16(units, mark)) {
        text = hostUtf16(units);
    } else {
        storage = decodeTolerantly(bytes).text;
        text = storage;
    }
    return text.sliced(leadingLineBreaks(text));
}

QByteArrayView utf8ForParser(QByteArrayView bytes)
{
    const MTextEncoding mark = markOf(bytes);
    if (mark == MTextEncoding::Utf16LE || mark == MTextEncoding::Utf16BE || !QUtf8StringView(bytes).isValidUtf8())
        return {};
    // decodeTolerantly's strict decoding drops the mark, and its decoder a
    // second one.
    const QByteArrayView utf8Mark("\xEF\xBB\xBF", 3);
    for (int i = 0; i < 2 && bytes.startsWith(utf8Mark); ++i)
        bytes = bytes.sliced(3);
    const auto text = std::find_if(bytes.cbegin(), bytes.cend(), [](char c) { return c != '\r' && c != '\n'; });
    return QByteArrayView(text, bytes.cend() - text);
}

QString readAs(const QString &fileName, MTextEncoding encoding)
{
    const QByteArray bytes = readBytes(QFileInfo(fileName).absoluteFilePath());
    if (encoding == MTextEncoding::None)
        encoding = markOf(bytes);
    return joinLines(decode(bytes, encoding), true);
}

QString recoverUtf8(const QString &fileName)
{
    const QByteArray bytes = readBytes(fileName);
    if (markOf(bytes) != MTextEncoding::Utf8)
        return {};
    return joinLines(DecodeUtf8Lenient(bytes), false);
}

void appendEncoding(const QString &fileName, QAnyStringView encoding)
{
    if (!QFileInfo(fileName).isFile())
        return;
    const DecodedText decoded = decodeTolerantly(readBytes(fileName));
    const QString plain = QStringLiteral("<?xml version=\"1.0\"?>");
    if (!decoded.text.contains(plain))
        return;
    QString text = joinLines(decoded.text, false);
    text.replace(plain, QStringLiteral("<?xml version=\"1.0\" encoding=\"%1\"?>").arg(encoding.toString()));
    writeAtomically(fileName, {QByteArrayView(encode(text, decoded.encoding, decoded.withMark))});
}

void writeLine(const QString &fileName, const QString &text, MTextEncoding encoding)
{
    writeLine(fileName, QString(), text, encoding);
}

void writeLine(const QString &fileName, const QString &head, const QString &text, MTextEncoding encoding)
{
    if (encoding == MTextEncoding::Utf16LE && kLittleEndianHost) {
        // The text's own units are the bytes to write: no copy of a large
        // document.
        static const char16_t lineEnd[] = u"\r\n";
        const auto units = [](const QString &t) {
            return QByteArrayView(reinterpret_cast<const char *>(t.utf16()), t.size() * 2);
        };
        writeAtomically(fileName,
            {Preamble(encoding), units(head), units(text), QByteArrayView(reinterpret_cast<const char *>(lineEnd), 4)});
        return;
    }
    // Each part encoded on its own: the document is not copied to append
    // the line end.
    writeAtomically(fileName,
        {Preamble(encoding), encode(head, encoding, false), encode(text, encoding, false),
            encode(QStringLiteral("\r\n"), encoding, false)});
}

} // namespace XmlFileText
