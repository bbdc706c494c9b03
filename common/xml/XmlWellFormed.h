#pragma once

// Whether a text is a well-formed XML 1.0 document (fifth edition), checked
// in one pass before pugixml builds the tree: pugixml accepts much that a
// conforming parser refuses (duplicate attributes, undefined entities,
// malformed declarations, forbidden characters ...).
//
// The internal DTD subset is read: its entities are checked where they are
// referenced (declared, not recursive, parsed, balanced content, no "<" in
// attribute values) and internal parameter entities between declarations
// are read. External entities are not loaded; as XML allows, references to
// undeclared entities are then no error unless the document is standalone.
//
// Two forms that XML 1.0 refuses are taken on purpose, because earlier
// versions of the archive wrote them: character references to the control
// characters U+0001 to U+001F, and those characters themselves in CDATA
// sections, comments and processing instructions. Entities and content models nested deeper
// than kMaxNesting are refused rather than followed (elements may nest to
// any depth).

#include <QByteArrayView>
#include <QString>
#include <QStringView>

namespace XmlWellFormed {

constexpr int kMaxNesting = 256;

struct Error
{
    QString reason;
    qsizetype offset = 0; // in UTF-16 units from the start of the text
};

// True when the text is well-formed; else false and, when error is given,
// why and where.
bool check(QStringView text, Error *error);
// The same for text that is valid UTF-8 (the caller has made sure of it),
// with the same answers as for its UTF-16 form: offsets in UTF-16 units.
bool checkUtf8(QByteArrayView text, Error *error);

} // namespace XmlWellFormed
