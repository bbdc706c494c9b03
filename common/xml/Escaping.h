#pragma once

// Text encodings of the suite's files: byte-order marks, the system code
// page (Windows-1252, by a table of our own, so no platform codec decides),
// tolerant UTF-8 decoding, and the "&KVO#n;" escaping of special characters.

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

// Encoding of a text file. None: no byte-order mark (as a detection result)
// or "decide by the mark, else the system code page" (as a reading choice).
enum class MTextEncoding {
    None,
    Utf8,
    Utf16LE,
    Utf16BE,
    Ansi, // the system code page, Windows-1252
};

// Windows-1252 to text. The five bytes that the code page leaves undefined
// (81, 8D, 8F, 90, 9D) become the control characters of the same number, so
// every byte sequence decodes and encodes back unchanged.
QString Windows1252ToString(QByteArrayView bytes);
// Text to Windows-1252; characters the code page cannot hold become "?".
QByteArray StringToWindows1252(QStringView text);

// Strict UTF-8: ok is false when the bytes are not valid UTF-8 (the result
// is then empty). A leading byte-order mark is skipped.
QString DecodeUtf8Strict(QByteArrayView bytes, bool *ok);
// UTF-8 that may hold stray bytes of the system code page: every valid UTF-8
// sequence gives its character, every other byte its Windows-1252 character.
QString DecodeUtf8Lenient(QByteArrayView bytes);

// The 64 pairs (table text, entity) of the escaping, "&KVO#1;" ...
// "&KVO#376;", in table order; built on first use.
using MEscapePair = std::pair<QString, QString>;
const QList<MEscapePair> &SpecialCharPairs();

// Every table text replaced by its entity, pair by pair in table order.
QString EscapeSpecialChars(const QString &text);
// Every entity replaced by its table text, pair by pair in table order.
QString UnescapeSpecialChars(const QString &text);

// The encoding of a file by its byte-order mark. Throws MXmlError
// (InputOutput) when the file cannot be opened or read.
MTextEncoding DetectFileEncoding(const QString &fileName);
// UTF-8, UTF-16 LE, UTF-16 BE (tested in this order) or None, for a text
// whose characters are the file's bytes read through the system code page.
MTextEncoding DetectEncodingByPreamble(QStringView text);
// True when the low 8 bits of the first characters are the encoding's mark.
bool HasPreamble(QStringView text, MTextEncoding encoding);
// The byte-order mark of an encoding; empty for None and Ansi.
QByteArrayView Preamble(MTextEncoding encoding);
