/*
 * Checks the text the writer produces: indentation, namespace declarations, escaping and the
 * refusal of what XML cannot hold. Elements are started from a name and an attribute set built by
 * the helpers, and the output is compared as a string or read back with the reader. Several tests
 * go on using a writer after a refused call, so such a call must leave both output and state as
 * they were.
 */
#include "Support.h"

using namespace std::string_literals;
using xmlrt::XmlAttribute;
using xmlrt::XmlName;

namespace {

// Attributes are added in the given order, and a repeated name replaces the value but keeps its
// first place: z=1, y=2, z=3 is written as z=3, y=2.
xmlrt::XmlAttributeSet setOf(const std::vector<XmlAttribute>& attributes)
{
    xmlrt::XmlAttributeSet set;
    for (const XmlAttribute& attribute : attributes)
        set.add(attribute);
    return set;
}

// Expresses a prefix declaration as an attribute in the xmlns namespace, so prefix q and URI v
// come out as xmlns:q="v".
XmlAttribute declaration(const std::string& prefix, const std::string& uri)
{
    return {{prefix, xmlrt::XmlNamespace::getXmlns()}, uri};
}

TEST(Writer, IndentsAtTheStartOfALineUnlessTold)
{
    for (const bool ignore : {false, true}) {
        xmlrt::XmlStringWriter writer(8);
        writer.setIgnoreWhitespace(ignore);
        writer.writeElementStart("a", setOf({{"z", "1"}, {"y", "2"}, {"z", "3"}}), false, {});
        writer.writeNewLine();
        writer.incrementIndent();
        // Empty text must not trigger the indentation, so this line stays blank. The next write
        // indents, and the two after it continue the same line.
        writer.write("", false);
        writer.writeNewLine();
        writer.write("<b>", false);
        writer.write("<", true);
        writer.write("</b>", false);
        writer.writeNewLine();
        writer.writeElementStart("c", {}, true, {});
        writer.writeNewLine();
        writer.decrementIndent();
        // All three refused calls leave element a open and the output untouched, so the end tag
        // that follows still fits. Element c closed itself and cannot be ended again.
        EXPECT_THROW(writer.write("refused\1", true), xmlrt::Exception);
        EXPECT_THROW(writer.writeElementEnd("c"), xmlrt::Exception);
        EXPECT_THROW(writer.writeElementEnd({"a", {"", "u"}}), xmlrt::Exception);
        writer.writeElementEnd("a");
        EXPECT_THROW(writer.writeElementEnd("a"), xmlrt::Exception);
        EXPECT_EQ(writer.getString(), ignore ? "<a z=\"3\" y=\"2\"><b>&lt;</b><c/></a>"
                                             : "<a z=\"3\" y=\"2\">\n\n  <b>&lt;</b>\n  <c/>\n</a>");
    }
}

TEST(Writer, KeepsEveryNameInItsNamespace)
{
    // Each is written twice inside <p:r xmlns:p="u" xmlns="d">, to show that a declaration ends with its
    // element.
    const struct {
        XmlName name;
        std::vector<XmlAttribute> attributes;
        std::string tag;
    } cases[] = {
        {{"a", {"p", "u"}}, {{{"b", {"p", "u"}}, ""}}, R"(<p:a p:b=""/>)"},
        {{"a", {"q", "v"}}, {{{"b", {"s", "w"}}, ""}}, R"(<q:a xmlns:q="v" xmlns:s="w" s:b=""/>)"},
        {{"a", {"q", "v"}}, {declaration("q", "v")}, R"(<q:a xmlns:q="v"/>)"},
        {{"a", {"p", "v"}}, {}, R"(<p:a xmlns:p="v"/>)"},
        {{"a", {"", "d"}}, {{{"b", {"", "d"}}, ""}}, R"(<a xmlns:ns1="d" ns1:b=""/>)"},
        {"a", {}, R"(<a xmlns=""/>)"},
        {{"a", {"p", "u"}}, {{{"b", {"p", "v"}}, ""}}, R"(<p:a xmlns:ns1="v" ns1:b=""/>)"},
        {{"a", {"q", "u"}}, {declaration("q", "v")}, R"(<p:a xmlns:q="v"/>)"},
        {{"a", {"p", "u"}},
         {{{"lang", {"xml", "http://www.w3.org/XML/1998/namespace"}}, ""}},
         R"(<p:a xml:lang=""/>)"},
    };
    // A wanted prefix is kept if it is free, replaced by one already bound to the same URI if it
    // is taken, and otherwise by a made-up one such as ns1. An attribute in namespace d needs a
    // prefix even where d is the default, as defaults do not apply to attributes. An element in no
    // namespace has to cancel the default with an empty declaration.
    for (const auto& c : cases) {
        xmlrt::XmlStringWriter writer;
        writer.writeElementStart({"r", {"p", "u"}}, setOf({{"xmlns", "d"}}));
        writer.writeElementStart(c.name, setOf(c.attributes), true);
        writer.writeElementStart(c.name, setOf(c.attributes), true);
        EXPECT_EQ(writer.getString(), R"(<p:r xmlns:p="u" xmlns="d">)" + c.tag + c.tag);
    }
}

TEST(Writer, EscapesValuesSoThatTheyReadBack)
{
    // Tab, CR and LF would read back as spaces if written literally, and the text &amp; would
    // shrink to one character if its ampersand were not escaped again.
    const std::string value = " <>&\"'\t\r\n&amp;\xF0\x9F\x98\x80 ";
    xmlrt::XmlStringWriter writer;
    writer.writeElementStart("a", setOf({{"b", value}}), true);
    xmlrt::XmlReader reader(writer.getString());
    reader.readElementStartI("a");
    EXPECT_EQ(reader.getLastAttributesI().at(0).getValue(), value);
}

TEST(Writer, RefusesWhatXmlCannotCarryAndLeavesNoTrace)
{
    const XmlAttribute refused[] = {
        {"b", "\0"s}, {"b", "\x1B"}, {"b", "\xE9"},        {"b", "\xEF\xBF\xBF"},   {"", ""},
        {"b c", ""},  {"p:b", ""},   declaration("q", ""), declaration("xml", "u"), {{"b", {"1", "v"}}, ""},
    };
    const XmlName name("a", {"p", "u"});
    for (const XmlAttribute& attribute : refused) {
        xmlrt::XmlStringWriter writer;
        EXPECT_THROW(writer.writeElementStart(name, setOf({attribute})), xmlrt::Exception);
        // Had the refused call left p marked as declared, its declaration would be missing from
        // this second attempt.
        writer.writeElementStart(name);
        EXPECT_EQ(writer.getString(), R"(<p:a xmlns:p="u">)");
    }
    // The element is in no namespace, while the declaration on it would move it into d.
    EXPECT_THROW(xmlrt::XmlStringWriter().writeElementStart("a", setOf({{"xmlns", "d"}})), xmlrt::Exception);
}

} // namespace
