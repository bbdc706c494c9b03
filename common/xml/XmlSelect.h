#pragma once

// XPath selection for the XML archives. Expressions that are only element
// name steps ("a/b" below the context, "/a/b" from the document, "//a/b"
// anywhere) are walked directly, since the loaders ask for little else;
// every other expression is compiled once per thread and kept.

#include <pugixml.hpp>

#include <cstddef>
#include <string_view>
#include <vector>

namespace XmlSelect {

// The element nodes the UTF-8 expression selects on context, in document
// order, at most limit of them (selected attributes are left out). A null
// context selects nothing. An invalid expression throws MXmlError (Dom).
std::vector<pugi::xml_node> select(
    pugi::xml_node context, std::string_view expression, std::size_t limit = std::size_t(-1));

} // namespace XmlSelect
