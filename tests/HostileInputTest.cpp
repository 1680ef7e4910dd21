// These sizes overflow the stack of anything recursive. No time is judged: quadratic work shows as a test
// that stands out in the listing, or that does not end.

#include "Documents.h"

namespace {

constexpr int Many = 100'000;

/// `pattern` `count` times, with a running number for each "#".
std::string repeat(const std::string& pattern, int count)
{
    std::string text;
    // Every "#" within one copy gets the same number: "a#" three times gives a0a1a2.
    for (int i = 0; i < count; ++i)
        text += replaceAll(pattern, "#", std::to_string(i));
    return text;
}

// `attributes` goes inside the start tag, so it must begin with a space or be empty.
void expectSurvives(const std::string& attributes, const std::string& content)
{
    ComponentGroup group;
    group.unmarshal(xml("<G:ComponentGroup $G TypeOfGroup='Info'") + attributes + '>' + content +
                        xml("</G:ComponentGroup>"),
                    ComponentGroup::DefaultElementName);
    EXPECT_TRUE(group.isValid());
    expectRoundTrip(group);
}

std::string parameter(const std::string& attributes, const std::string& content)
{
    return "<Gelmora:Parameter" + attributes + '>' + content + "</Gelmora:Parameter>";
}

TEST(HostileInput, DeepNesting)
{
    // One million levels, opened and closed again.
    expectSurvives("", parameter("", repeat("<a>", 10 * Many) + repeat("</a>", 10 * Many)));
}

TEST(HostileInput, ManyAttributes)
{
    const std::string attributes = repeat(" a#=''", 4 * Many);
    expectSurvives(attributes, parameter(attributes, ""));
}

TEST(HostileInput, ManyDeclarationsOnOneTag)
{
    const std::string declarations = repeat(" xmlns:p#='u#'", Many);
    // First one tag uses all the prefixes, then each of many Parameters uses a different one.
    expectSurvives(declarations, parameter(repeat(" p#:a=''", Many), ""));
    expectSurvives(declarations, repeat(parameter("", "<p#:a/>"), Many));
    expectSurvives("", parameter(declarations + repeat(xml(" xmlns:t#='$URI'"), Many), ""));
}

TEST(HostileInput, ManyNestedDeclarations)
{
    // The prefix q is declared on the group but used inside the Parameter, below 100,000 nested
    // declarations.
    expectSurvives(" xmlns:q='v'",
                   parameter("", repeat("<q:a xmlns:p#='u' p#:b=''>", Many) + repeat("</q:a>", Many)));
}

TEST(HostileInput, InheritedDeclarationsHaveOneBudgetForTheWholeText)
{
    // Each Parameter, in a group of its own, stores this once.
    const std::size_t copy = std::string(" xmlns:p=\"\"").size() + 1024 * std::string("&quot;").size();
    // A quote is stored as the six characters of &quot;, so a copy takes 11 + 6144 = 6155 bytes
    // and 2000 copies take 12,310,000.
    const int count = 2000;
    std::string text = xml(
        "<G:Control $G TypeOfControl='' Id='' xmlns:p='" + std::string(1024, '"') + "'>" +
        repeat("<G:ControlGroup TypeOfGroup=''>\n" + parameter(" p:a='' G:a=''", "") + "</G:ControlGroup>",
               count) +
        "</G:Control>");
    // Less the fixed 8 MiB this leaves 3,921,392 bytes, which is 16 times 245,087. Padding the
    // text with spaces to 245,087 bytes therefore meets the limit exactly.
    const std::size_t beyondTheBase = count * copy - (8 << 20);
    ASSERT_TRUE(beyondTheBase % 16 == 0 && beyondTheBase / 16 > text.size());
    text.resize(beyondTheBase / 16, ' ');
    EXPECT_NO_THROW(read<Control>(text));
    Control control;
    EXPECT_NO_THROW(Control::unmarshal(text, control, Control::DefaultElementName));
    expectRoundTrip(control);

    // One byte less lowers the limit by 16, so the last copy no longer fits.
    text.pop_back();
    EXPECT_THROW(read<Control>(text), xmlrt::Exception);
    xmlrt::XmlReader reader(text);
    EXPECT_EQ(
        messageOf([&] { control.unmarshal(reader, Control::DefaultElementName); }),
        "line 2001, column 1: expected copies of inherited namespace declarations within the limit of 8 MiB "
        "plus 16 times the size of the text, found more; declaring the namespaces on the Parameters avoids "
        "this");
    // A reader that has raised this error must go on failing.
    EXPECT_THROW(reader.isElementNext("a"), xmlrt::Exception);
}

TEST(HostileInput, HonestDocumentsStayWithinThatBudget)
{
    // Here the inherited declarations are short, and the text grows along with the copies.
    expectSurvives(xml(" xmlns='$URI' $XSI $XSD"), repeat("<Parameter xsi:type='xsd:int'/>", Many));
    expectSurvives(xml(" xmlns='$URI'") + repeat(" xmlns:p#='" + std::string(120, 'u') + "#'", 3),
                   repeat("<Parameter p0:a='' p1:a='' p2:a=''/>", Many));
}

TEST(HostileInput, AHugeId)
{
    expectSurvives(" Id='" + std::string(10'000'000, '7') + '\'', parameter("", ""));
}

TEST(HostileInput, ADocumentCutOffAnywhereIsAnError)
{
    const std::string text = sampleText();
    // Stopping at the position of the last '>' leaves that character out of even the longest
    // piece.
    for (std::size_t size = 0; size <= text.rfind('>'); ++size) {
        // The buffer holds exactly `size` bytes, with no terminating zero for the reader to rely
        // on.
        const std::vector<unsigned char> bytes(text.data(), text.data() + size);
        xmlrt::XmlReader reader(bytes.data(), size);
        EXPECT_THROW(SystemTool().unmarshal(reader, SystemTool::DefaultElementName), xmlrt::Exception)
            << size;
    }
}

} // namespace
