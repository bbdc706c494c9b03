#include "common/xml/XmlSelect.h"

#include "common/xml/XmlError.h"

#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

namespace XmlSelect {

namespace {

using NodeList = std::vector<pugi::xml_node>;

// An expression of element name steps only.
struct NameSteps
{
    enum class From { Context, Document, Anywhere } from = From::Context;
    std::vector<std::string> names;
};

bool nameStart(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || c == '_';
}

bool nameChar(char c)
{
    return nameStart(c) || (c >= '0' && c <= '9') || c == '-' || c == '.';
}

// False for anything but ASCII names joined by "/", after an optional
// leading "/" or "//" (axes, predicates, "*", "..", functions, blanks).
bool parseNameSteps(std::string_view text, NameSteps &steps)
{
    if (text.substr(0, 2) == "//") {
        steps.from = NameSteps::From::Anywhere;
        text.remove_prefix(2);
    } else if (text.substr(0, 1) == "/") {
        steps.from = NameSteps::From::Document;
        text.remove_prefix(1);
    }
    while (true) {
        std::size_t n = 0;
        if (n == text.size() || !nameStart(text[n]))
            return false;
        while (n < text.size() && nameChar(text[n]))
            ++n;
        steps.names.emplace_back(text.substr(0, n));
        if (n == text.size())
            return true;
        if (text[n] != '/')
            return false;
        text.remove_prefix(n + 1);
    }
}

bool isNamed(pugi::xml_node node, const std::string &name)
{
    return node.type() == pugi::node_element && std::strcmp(node.name(), name.c_str()) == 0;
}

// Children named by steps[step..] below parent, depth first: document order.
bool collectBelow(pugi::xml_node parent, const NameSteps &steps, std::size_t step, NodeList &out, std::size_t limit)
{
    const std::string &name = steps.names[step];
    for (pugi::xml_node child = parent.first_child(); child; child = child.next_sibling()) {
        if (!isNamed(child, name))
            continue;
        if (step + 1 == steps.names.size()) {
            out.push_back(child);
            if (out.size() >= limit)
                return false;
        } else if (!collectBelow(child, steps, step + 1, out, limit)) {
            return false;
        }
    }
    return true;
}

// Whether the element's ancestors carry the steps before the last, nearest
// first ("//a/b/c": the parent is a b, the grandparent an a).
bool ancestorsMatch(pugi::xml_node element, const NameSteps &steps)
{
    pugi::xml_node ancestor = element.parent();
    for (std::size_t i = steps.names.size() - 1; i-- > 0; ancestor = ancestor.parent())
        if (!isNamed(ancestor, steps.names[i]))
            return false;
    return true;
}

// Every element of the document in document order (preorder), whose name
// and ancestors match.
void collectAnywhere(pugi::xml_node root, const NameSteps &steps, NodeList &out, std::size_t limit)
{
    const std::string &last = steps.names.back();
    pugi::xml_node node = root.first_child();
    while (node) {
        if (node.type() == pugi::node_element) {
            // The whole document is walked: most names differ in their first byte.
            const char *name = node.name();
            if (name[0] == last[0] && std::strcmp(name, last.c_str()) == 0 && ancestorsMatch(node, steps)) {
                out.push_back(node);
                if (out.size() >= limit)
                    return;
            }
            if (const pugi::xml_node child = node.first_child()) {
                node = child;
                continue;
            }
        }
        while (!node.next_sibling()) {
            node = node.parent();
            if (!node || node == root)
                return;
        }
        node = node.next_sibling();
    }
}

[[noreturn]] void throwDom(const char *message)
{
    throw MXmlError(MXmlError::Kind::Dom, QString::fromUtf8(message));
}

// The compiled query of the expression, kept for the thread; a few hundred
// different expressions at most are asked for, so the cache is simply
// emptied when it grows past that.
const pugi::xpath_query &compiled(std::string_view expression)
{
    thread_local std::unordered_map<std::string, std::unique_ptr<pugi::xpath_query>> cache;
    const std::string key(expression);
    if (const auto it = cache.find(key); it != cache.end())
        return *it->second;
    std::unique_ptr<pugi::xpath_query> query;
    try {
        query = std::make_unique<pugi::xpath_query>(key.c_str());
    } catch (const pugi::xpath_exception &e) {
        throwDom(e.what());
    }
    if (!*query)
        throwDom(query->result().description());
    if (cache.size() >= 256)
        cache.clear();
    return *cache.emplace(key, std::move(query)).first->second;
}

} // namespace

NodeList select(pugi::xml_node context, std::string_view expression, std::size_t limit)
{
    NodeList nodes;
    NameSteps steps;
    if (parseNameSteps(expression, steps)) {
        if (!context || limit == 0)
            return nodes;
        switch (steps.from) {
        case NameSteps::From::Context:
            collectBelow(context, steps, 0, nodes, limit);
            break;
        case NameSteps::From::Document:
            collectBelow(context.root(), steps, 0, nodes, limit);
            break;
        case NameSteps::From::Anywhere:
            collectAnywhere(context.root(), steps, nodes, limit);
            break;
        }
        return nodes;
    }
    const pugi::xpath_query &query = compiled(expression);
    if (!context)
        return nodes;
    try {
        pugi::xpath_node_set selected = context.select_nodes(query);
        selected.sort();
        for (const pugi::xpath_node &item : selected) {
            if (!item.node())
                continue;
            if (nodes.size() >= limit)
                break;
            nodes.push_back(item.node());
        }
    } catch (const pugi::xpath_exception &e) {
        throwDom(e.what());
    }
    return nodes;
}

} // namespace XmlSelect
