#pragma once

// The archive's document as text, written so that it loads back the same:
// pugixml's raw form (no indentation, empty elements in short form,
// attribute values in double quotes), and in addition
// - a text of blanks only starts with a character reference, and a carriage
//   return in text is a character reference, so the parser keeps both;
// - what XML 1.0 cannot hold in a place (control characters and U+FFFE,
//   U+FFFF anywhere, a carriage return in CDATA, comments and processing
//   instructions, "--" or a last "-" in a comment, leading blanks of a
//   processing instruction's value, "?>" in it) is written as a pair of
//   private-use characters: U+E000 and U+E000 + the character (U+E040 and
//   U+E041 for U+FFFE and U+FFFF, U+E000 itself as two U+E000).
// restorePrivateEscapes undoes the second after a load. A U+E000 that is
// not followed by such a character stays as it is, so texts written before
// read as they did.

#include <QString>

#include <pugixml.hpp>

namespace XmlSerializer {

// The node as text: for the document its declaration and the nodes around
// the root, else the node with everything below it.
QString toText(pugi::xml_node node);
// The same, written into buffer's memory when no other text shares it:
// writing a large document again maps no new pages.
QString toText(pugi::xml_node node, QString buffer);

// Whether a loaded text may hold escape pairs (it holds U+E000).
bool mayHoldPrivateEscapes(QStringView text);
// Every escape pair in the document's values back to its character.
void restorePrivateEscapes(pugi::xml_document &doc);

} // namespace XmlSerializer
