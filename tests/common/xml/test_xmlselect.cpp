// Name-step expressions are walked without XPath: they must select what
// XPath selects, in document order, and everything else still goes to XPath.

#include "common/xml/XmlError.h"
#include "common/xml/XmlSelect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Nested and repeated names, a name at several depths, text and comments
// between elements, and names with "-", "." and "_".
const char *const kDocument = R"(<project version="1" n="0">
  <projectsettings><tInf n="1"/><textures><t n="2"/></textures></projectsettings>
  <measurement n="3">
    <stretchparams n="4"/>
    <!-- a comment -->
    <item n="5"><line n="6"><tInf n="7"/></line>text<line n="8"/></item>
    <stretchparams n="9"><stretchparams n="10"/></stretchparams>
    <item n="11"><a-b.c_d n="12"/></item>
  </measurement>
  <tInf n="13"/>
</project>)";

// The n attributes of the nodes, joined.
std::string numbers(const std::vector<pugi::xml_node> &nodes)
{
    std::string text;
    for (const pugi::xml_node &node : nodes)
        text += (text.empty() ? "" : ",") + std::string(node.attribute("n").value());
    return text.empty() ? "-" : text;
}

std::string byXPath(pugi::xml_node context, const char *expression)
{
    pugi::xpath_node_set set = context.select_nodes(expression);
    set.sort();
    std::vector<pugi::xml_node> nodes;
    for (const pugi::xpath_node &n : set)
        if (n.node())
            nodes.push_back(n.node());
    return numbers(nodes);
}

} // namespace

TEST(XmlSelect, NameStepsSelectWhatXPathSelects)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kDocument));
    const pugi::xml_node measurement = doc.child("project").child("measurement");
    struct Case
    {
        pugi::xml_node context;
        const char *expression;
        const char *expected;
    } cases[] = {
        {doc, "//tInf", "1,7,13"},
        {measurement, "//tInf", "1,7,13"}, // "//" starts at the document whatever the context
        {doc, "//measurement/stretchparams", "4,9"},
        {doc, "//stretchparams", "4,9,10"},
        {doc, "//stretchparams/stretchparams", "10"},
        {doc, "//projectsettings/textures/t", "2"},
        {doc, "//item/line/tInf", "7"},
        {doc, "//a-b.c_d", "12"},
        {doc, "//missing", "-"},
        {doc, "/project", "0"},
        {doc, "/project/measurement/item", "5,11"},
        {measurement, "/project/tInf", "13"},
        {measurement, "item", "5,11"},
        {measurement, "item/line", "6,8"},
        {measurement, "stretchparams/stretchparams", "10"},
        {measurement, "tInf", "-"},
        // Not name steps: XPath answers them.
        {doc, "//item[@n='11']/*", "12"},
        {measurement, "./item/line[2]", "8"},
        {doc, "//*[@n='9']//stretchparams", "10"},
        {measurement, "..//textures/t", "2"},
    };
    for (const Case &c : cases) {
        const std::string selected = numbers(XmlSelect::select(c.context, c.expression));
        EXPECT_EQ(selected, byXPath(c.context, c.expression)) << c.expression;
        EXPECT_EQ(selected, c.expected) << c.expression;
    }
    // The first in document order only, and nothing from a null context.
    EXPECT_EQ(numbers(XmlSelect::select(doc, "//tInf", 1)), "1");
    EXPECT_EQ(numbers(XmlSelect::select(measurement, "//item[line]", 1)), "5");
    EXPECT_TRUE(XmlSelect::select(pugi::xml_node(), "//tInf").empty());
}

TEST(XmlSelect, InvalidExpressionsThrowEveryTime)
{
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(kDocument));
    for (const char *expression : {"//", "a/", "/a//", "item[", "//*[@n=]", ""}) {
        // Twice: a failed compilation is not kept as if it had worked.
        for (int round = 0; round < 2; ++round) {
            EXPECT_THROW({ XmlSelect::select(doc, expression); }, MXmlError) << expression;
            EXPECT_THROW({ XmlSelect::select(pugi::xml_node(), expression); }, MXmlError) << expression;
        }
    }
}
