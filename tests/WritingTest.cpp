/*
 * Checks the text that values produce: indentation, namespace declarations, xsi settings and the
 * cases in which something is left out. Most tests build or change a value and compare its output
 * with a literal or with the output of another value. The flags passed to marshal apply to one
 * call, while the xsi settings stored in a value show up whenever it is written.
 */
#include "Documents.h"

#include <memory>

namespace {

TEST(Writing, ANewDocumentHasItsSingleChildren)
{
    EXPECT_EQ(write(SystemTool()), xml("<G:SystemTool $G>\n"
                                       "  <G:SystemToolGroup TypeOfGroup=\"\">\n  </G:SystemToolGroup>\n"
                                       "  <G:SystemInformation>\n  </G:SystemInformation>\n"
                                       "  <G:ProgramInformation>\n  </G:ProgramInformation>\n"
                                       "  <G:GlobalParameter>\n  </G:GlobalParameter>\n"
                                       "</G:SystemTool>\n"));
}

TEST(Writing, OnlyTheNamespaceFlagReachesTheChildren)
{
    const struct {
        // Reaches the children: in the first case the ControlGroup repeats the declarations, while
        // in the second it relies on Gelmora being declared on a.
        bool declareNamespaces;
        bool writeXsiType;
        // Leaves out the content, so the ControlGroup held by the control is missing from the
        // third text.
        bool asNil;
        std::string text;
    } cases[] = {
        {true, false, false,
         "<a $XSI $XSD TypeOfControl=\"\" Id=\"\">\n"
         "  <G:ControlGroup $G $XSI $XSD TypeOfGroup=\"\">\n  </G:ControlGroup>\n</a>\n"},
        {false, true, false,
         "<a $XSI $XSD $G xsi:type=\"G:Control\" TypeOfControl=\"\" Id=\"\">\n"
         "  <G:ControlGroup TypeOfGroup=\"\">\n  </G:ControlGroup>\n</a>\n"},
        {false, false, true, "<a $XSI TypeOfControl=\"\" Id=\"\" xsi:nil=\"true\"/>\n"},
    };
    Control control;
    control.setControlGroupVector({ControlGroup()});
    for (const auto& c : cases) {
        xmlrt::XmlStringWriter writer;
        control.marshal(writer, c.declareNamespaces, "a", c.writeXsiType, c.asNil);
        EXPECT_EQ(writer.getString(), xml(c.text));
    }
    // In this string form the true after the name does not ask for xsi:type, unlike the last flags
    // of the writer form above.
    EXPECT_THAT(ControlMarshal::marshal(control, false, "a", true, false), Not(HasSubstr("xsi")));

    const std::string structure = write(sampleStructure(), true);
    EXPECT_THAT(structure, HasSubstr(xml("<G:ControlBlock $XSI $XSD>"))) << "a single child";
    EXPECT_THAT(structure, HasSubstr(xml("<G:Result $XSI $XSD "))) << "the child of a content group";
}

TEST(Writing, PutsOutTheValuesOwnXsiSettings)
{
    ComponentGroup group;
    group.setId("7");
    group.setMarshalXsiType(true);
    group.setXsiNil(true);
    group.setXsiSchemaLocation("a b");
    group.setXsiNoNamespaceSchemaLocation("c");
    const std::string tag = xml("<G:ComponentGroup $XSI $G xsi:type=\"G:ComponentGroup\" xsi:nil=\"true\" "
                                "xsi:schemaLocation=\"a b\" xsi:noNamespaceSchemaLocation=\"c\" "
                                "TypeOfGroup=\"\" Id=\"7\"/>");
    EXPECT_EQ(write(group), tag + '\n');

    xmlrt::XmlAttributeSet attributes;
    // For a host that writes the start tag itself: the collected attributes must give the same tag
    // as write does, apart from the line break.
    group.populateAttributes(attributes);
    xmlrt::XmlStringWriter writer;
    writer.writeElementStart(ComponentGroup::DefaultElementName, attributes, true);
    EXPECT_EQ(writer.getString(), tag);
}

template <class T>
void expectNilOnlyWhileEmpty(T filled)
{
    T empty;
    // A new SystemTool counts as empty although it has its single children, since there is nothing
    // in them yet.
    empty.setXsiNil(true);
    EXPECT_THAT(write(empty), testing::ContainsRegex("^<[^<]* xsi:nil=\"true\"[^<]*/>\n$"));
    expectRoundTrip(empty);

    const std::string text = write(filled);
    filled.setXsiNil(true);
    // With content present the setting is ignored, and the output does not change.
    EXPECT_EQ(write(filled), text);

    xmlrt::XmlAttributeSet attributes;
    attributes.add(xmlrt::XmlSchemaUtils::XsiNilAttributeName, "the host's");
    filled.populateAttributes(attributes);
    // An xsi:nil that the host had put into the set stays as it was, because a filled value adds
    // none of its own.
    EXPECT_EQ(attributes.begin()->getValue(), "the host's");
}

TEST(Writing, ContentWinsOverTheNilSetting)
{
    expectNilOnlyWhileEmpty(sampleComponent());
    expectNilOnlyWhileEmpty(sampleResult());
    const SystemTool document;
    // One attribute on a child is enough to count as content.
    document.getSystemToolGroup().setTypeOfGroup("System");
    expectNilOnlyWhileEmpty(document);
}

TEST(Writing, AHostsTextsGoOutAsStored)
{
    // The length is given because the text contains a NUL, at which a plain literal would end
    // after three characters.
    const std::string odd("not\0XML", 7);
    ResultGroupSequenceType group;
    group.setParameterVector({odd, "", "<"});
    // Each text gets a line of its own, unescaped and unchecked, and the empty one leaves a blank
    // line.
    EXPECT_EQ(write(group), odd + "\n\n<\n");

    ResultGroup parent;
    parent.setResultGroupSequenceType(group);
    // Inside a parent the texts are indented by two blanks, but the empty one is not.
    EXPECT_THAT(write(parent), testing::EndsWith("  " + odd + xml("\n\n  <\n</G:ResultGroup>\n")));
    parent.setId(odd);
    // An attribute is not passed through like that: the same text as an Id raises an exception.
    EXPECT_THROW(write(parent), xmlrt::Exception);
}

TEST(Writing, AGroupThatIsOffOrHasNoBodyWritesNothing)
{
    // Still holds its results; just the flag keeps them from being written.
    ResultBlock off = sampleStructure().getResultBlock();
    off.setResultBlockSequenceTypeSet(false);
    ResultBlock on;
    // Switched on without anything having been put into the group.
    on.setResultBlockSequenceTypeSet(true);
    EXPECT_EQ(write(off), write(ResultBlock()));
    EXPECT_EQ(write(on), write(ResultBlock()));
}

TEST(Writing, ABodyThatNoValueHoldsSurvivesIt)
{
    const xmlrt::XmlBindingHandle component = sampleComponent();
    // The clone belongs to the caller and no handle holds it. Writing or comparing it must not
    // destroy it, since it is used again afterwards and deleted by the pointer at the end.
    const std::unique_ptr<xmlrt::XmlBindingBody> body(component.body().cloneBody());
    xmlrt::XmlStringWriter writer;
    body->marshal(writer, false, Component::DefaultElementName, false, false);
    EXPECT_EQ(writer.getString(), write(sampleComponent()));
    EXPECT_TRUE(body->equals(component.body()));
}

} // namespace
