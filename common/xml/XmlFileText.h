#pragma once

// How the XML archive reads and writes its files as text: the tolerant
// reading (byte-order mark, UTF-8, the system code page, damaged UTF-8) and
// the atomic writing of one line with its mark. Every function throws
// MXmlError (InputOutput) when a file cannot be opened, read or written.

#include "common/xml/Escaping.h"

#include <QAnyStringView>
#include <QByteArrayView>
#include <QString>

namespace XmlFileText {

// The file's text decoded tolerantly, its lines each followed by CR LF,
// leading empty lines dropped. Empty for a missing or empty file or a
// folder.
QString readTolerantly(const QString &fileName);
// The bytes readTolerantly decodes (empty for a missing or empty file or a
// folder), and its text made from them.
QByteArray readTolerantBytes(const QString &fileName);
QString tolerantText(QByteArrayView bytes);
// tolerantText's text as UTF-8 bytes, when the bytes are valid UTF-8 whose
// lines all end in CR LF (as the archive writes them): a view into the
// bytes. Null otherwise, and for a text that is empty.
QByteArrayView utf8AsTolerantText(QByteArrayView bytes);
// readTolerantly's text for the parser, which reads every line break as
// one: only the leading empty lines are dropped, so that a document of one
// long line is not copied.
QString readForParser(const QString &fileName);
// The same for bytes already read (a stream): a view into the bytes when
// they are UTF-16 in the host's order already, else into storage, which
// receives the decoded text. Valid while both live unchanged.
QStringView viewForParser(QByteArrayView bytes, QString &storage);
// viewForParser's text as UTF-8 bytes, for bytes that are valid UTF-8
// (with or without a mark): a view into the bytes, the marks the decoding
// drops and the leading empty lines left out. Null otherwise (UTF-16, the
// system code page, damaged UTF-8): those take viewForParser.
QByteArrayView utf8ForParser(QByteArrayView bytes);
// The file decoded in the given encoding (None: by its mark, else the
// system code page), lines as above. Invalid UTF-8 gives empty text.
QString readAs(const QString &fileName, MTextEncoding encoding);
// A file with a UTF-8 mark: valid UTF-8 kept, other bytes read as
// Windows-1252, lines as above but leading empty ones kept. Empty without
// the mark.
QString recoverUtf8(const QString &fileName);
// Gives every declaration <?xml version="1.0"?> of the file the encoding,
// rewriting the file in the encoding it was found in. A missing file, a
// folder or a file without such a declaration stays as it is.
void appendEncoding(const QString &fileName, QAnyStringView encoding);
// Replaces the file atomically by the text and CR LF, in the encoding with
// its mark.
void writeLine(const QString &fileName, const QString &text, MTextEncoding encoding);
// The same for head followed by text, without joining them first. The two
// must not split a surrogate pair.
void writeLine(const QString &fileName, const QString &head, const QString &text, MTextEncoding encoding);

} // namespace XmlFileText
