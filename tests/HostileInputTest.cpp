// These sizes overflow the stack of anything recursive. No time is judged: quadratic work shows as a test
// that stands out in the listing, or that does not end.

#include "Documents.h"

namespace {

constexpr int Many = 100'000;

/// `pattern` `count` times, with a running number for each "#".
std::string repeat(const std::string& pattern, int count)
{
    std::string text;
    for (int i = 0; i < count; ++i)
        text += replaceAll(pattern, "#", std::to_string(i));
    return text;
}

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
    expectSurvives(declarations, parameter(repeat(" p#:a=''", Many), ""));
    expectSurvives(declarations, repeat(parameter("", "<p#:a/>"), Many));
    expectSurvives("", parameter(declarations + repeat(xml(" xmlns:t#='$URI'"), Many), ""));
}

TEST(HostileInput, ManyNestedDeclarations)
{
    expectSurvives(" xmlns:q='v'",
                   parameter("", repeat("<q:a xmlns:p#='u' p#:b=''>", Many) + repeat("</q:a>", Many)));
}

TEST(HostileInput, AHugeId)
{
    expectSurvives(" Id='" + std::string(10'000'000, '7') + '\'', parameter("", ""));
}

TEST(HostileInput, ADocumentCutOffAnywhereIsAnError)
{
    const std::string text = sampleText();
    for (std::size_t size = 0; size <= text.rfind('>'); ++size) {
        const std::vector<unsigned char> bytes(text.data(), text.data() + size);
        xmlrt::XmlReader reader(bytes.data(), size);
        EXPECT_THROW(SystemTool().unmarshal(reader, SystemTool::DefaultElementName), xmlrt::Exception)
            << size;
    }
}

} // namespace
