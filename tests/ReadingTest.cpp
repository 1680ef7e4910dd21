/*
 * Checks how XML text becomes a tree of values, and what happens to a value that already held
 * something. Most tests read a variation of the sample document and compare either single
 * properties or the text written back. Handles share their body when copied, so several tests read
 * through one handle and look at the result through another. The rest cover the position given
 * with an error, the setters that reading calls on a derived body, the xsi settings and groups
 * without an element of their own.
 */
#include "Documents.h"

#include <functional>
#include <utility>

namespace {

TEST(Reading, FillsEveryTypeFromADocument)
{
    const SystemTool document = sample();
    EXPECT_EQ(document.getSystemToolGroup().getTypeOfGroup(), "System");
    EXPECT_EQ(document.getSystemInformation().getSystemInformationGroupVector().at(1).getId(), "2");
    EXPECT_FALSE(document.getGlobalParameter().getGlobalParameterGroupVector().at(0).isIdSet());
    EXPECT_THAT(sampleComponent().getComponentGroupVector().at(1).getParameterVector(),
                ElementsAre(xml("<G:Parameter Name=\"DrivenBy\">2</G:Parameter>")));
    EXPECT_EQ(write(document), sampleText());

    // The inner call must run first: it strips the prefix from the names but misses the
    // declaration, where Gelmora is followed by an equals sign. The outer call then turns that
    // declaration into the default namespace.
    const std::string unprefixed =
        replaceAll(replaceAll(sampleText(), "Gelmora:", ""), "xmlns:Gelmora", "xmlns");
    EXPECT_EQ(write(read<SystemTool>(unprefixed)),
              replaceAll(sampleText(), " Name=\"Position", xml(" xmlns=\"$URI\" Name=\"Position")))
        << "only the Parameter with elements inside needs the default namespace";
}

// A form that gets a value with a body fills that body in place, and one that gets a value without
// a body gives it a new one.
TEST(Reading, EveryEntryPointReusesABodyOrSuppliesOne)
{
    const std::string text = write(sampleComponent());
    const xmlrt::XmlName& name = Component::DefaultElementName;
    const std::function<void(xmlrt::XmlReader&, Component&)> forms[] = {
        [&](auto&, auto& value) { value.unmarshal(text + text, name); },
        [&](auto&, auto& value) { Component::unmarshal(text + text, value, name); },
        [&](auto& reader, auto& value) { value.unmarshal(reader, name); },
        [&](auto& reader, auto& value) { Component::unmarshal(reader, value, name); },
        [&](auto& reader, xmlrt::XmlBindingHandle& handle) {
            ComponentMarshal().unmarshal(reader, handle, name);
        },
    };
    for (const auto& form : forms) {
        xmlrt::XmlReader reader(text + text);
        Component used;
        // Shares the body of used. If a form swapped in a new body instead of filling the old one,
        // sharer would still be empty below.
        const Component sharer = used;
        Component none(nullptr);
        // For the forms that take the reader, this call consumes the first copy of the text and
        // the next call the second, so they also show that the reader is left just after the
        // element.
        form(reader, used);
        form(reader, none);
        EXPECT_EQ(write(sharer), text);
        EXPECT_EQ(write(none), text);
    }

    xmlrt::XmlReader reader(text);
    Component inner;
    // unmarshalInner handles what lies between the tags, so the caller has to read the start tag
    // before it and the end tag after it.
    reader.readElementStartI(name);
    inner.unmarshalInner(reader, name);
    reader.readElementEnd(name);
    EXPECT_EQ(write(inner), text);
}

TEST(Reading, OnlyTheStringFormsGoOnToTheEndOfADocument)
{
    const std::string text = sample().marshal(false, "a", false);
    const std::function<void(const std::string&, SystemTool&)> forms[] = {
        [](auto& from, auto& value) { value.unmarshal(from, "a"); },
        [](auto& from, auto& value) { SystemTool::unmarshal(from, value, "a"); },
        [](auto& from, auto& value) { SystemToolMarshal::unmarshal(from, value, "a"); },
    };
    for (const auto& form : forms) {
        SystemTool document(nullptr);
        EXPECT_THROW(form(text + "junk", document), xmlrt::Exception);
        // The element itself was complete, yet the value stays without a body because the text
        // after it was refused.
        EXPECT_FALSE(document.isHandleValid());
        // A comment and a NUL character are accepted after the end of the document.
        form(text + "<!-- c -->" + '\0', document);
        EXPECT_TRUE(document.equals(sample()));
    }

    // With a reader, what follows the element is the caller's business, so the same junk raises
    // nothing.
    xmlrt::XmlReader reader(text + "junk");
    EXPECT_NO_THROW(SystemTool().unmarshal(reader, "a"));
}

TEST(Reading, TheStaticFormMayReplaceTheTextItReads)
{
    Component component = sampleComponent();
    const std::string expected = write(component);
    // Stores the whole document as one of the component's own Parameter texts and binds text to
    // that string. Reading replaces the groups that own it, so the static form must not rely on
    // the string once it starts storing.
    std::string& text = component.getComponentGroupVector()[0].getParameterVector()[0] = expected;
    Component::unmarshal(text, component, Component::DefaultElementName);
    EXPECT_EQ(write(component), expected);
}

TEST(Reading, SaysWhatIsWrongAndWhere)
{
    const struct {
        std::string from;
        std::string to;
        // Two of these messages name the missing attribute without a position; the others begin
        // with the line and column.
        std::string message;
        std::size_t line;
        // Lines and columns count from 1, in the expanded text. Four blanks and the 22 characters
        // of the ControlBlock start tag put the stray t at column 27. A missing attribute is
        // reported at the start of its tag.
        std::size_t column;
    } cases[] = {
        {" TypeOfComponent=\"Gear\" Id=\"2\"", "", "Required attribute TypeOfComponent not found", 35, 7},
        {"\"Gear\" Id", "\"Gear\" G:Id", "Required attribute Id not found", 35, 7},
        {"G:ControlBlock", "G:Controls",
         "line 50, column 5: expected element G:ControlBlock, found G:Controls", 50, 5},
        {"</G:SystemBlock>", "<G:SystemGroup/></G:SystemBlock>",
         "line 49, column 5: expected end tag </G:SystemBlock>, found element G:SystemGroup", 49, 5},
        {"<G:ControlBlock>", "<G:ControlBlock>text", "line 50, column 27: expected a tag, found \"t\"", 50,
         27},
        {"<G:ControlBlock>", "<G:ControlBlock $XSI xsi:nil='1'>",
         "line 51, column 7: expected end tag </G:ControlBlock>, found element G:Control", 51, 7},
        {"</G:SystemStructure>", "</G:SystemStructure></G:SystemTool>\n<G:SystemStructure Id='2'/>",
         "line 65, column 1: expected the end of the text, found start tag <G:SystemStructure>", 65, 1},
        {"$G>", "$G/>", "line 2, column 3: expected the end of the text, found start tag <G:SystemToolGroup>",
         2, 3},
    };
    for (const auto& c : cases) {
        try {
            // The text to look for is expanded here because the sample holds the long forms. The
            // replacement can keep its short forms, as read expands them.
            read<SystemTool>(replaceAll(sampleText(), xml(c.from), c.to));
            ADD_FAILURE() << c.message;
        } catch (const xmlrt::Exception& error) {
            EXPECT_EQ(error.what(), xml(c.message));
            EXPECT_EQ(std::pair(error.getLine(), error.getColumn()), std::pair(c.line, c.column))
                << c.message;
        }
    }
}

TEST(Reading, AFailureLeavesWhatWasStoredInABodyThatWasHeld)
{
    // The second ComponentGroup lacks TypeOfGroup, so reading fails after the Id and the first
    // group have been stored. Nothing is rolled back in a body that was already there.
    const std::string text = xml("<G:Component $G TypeOfComponent='Axis' Id='4'>"
                                 "<G:ComponentGroup TypeOfGroup='Info'/><G:ComponentGroup/></G:Component>");
    Component used;
    EXPECT_THROW(used.unmarshal(text, Component::DefaultElementName), xmlrt::Exception);
    EXPECT_EQ(used.getId(), "4");
    EXPECT_EQ(used.getComponentGroupVector().size(), 1U);

    Component none(nullptr);
    EXPECT_THROW(none.unmarshal(text, Component::DefaultElementName), xmlrt::Exception);
    EXPECT_FALSE(none.isHandleValid());
}

TEST(Reading, AUsedValueKeepsWhatTheElementDoesNotReplace)
{
    auto group = read<ComponentGroup>(
        "<G:ComponentGroup $G TypeOfGroup='Info' Id='3'><G:Parameter/></G:ComponentGroup>");
    readInto(
        group,
        "<G:ComponentGroup $G TypeOfGroup='Port' Name='n'><G:Parameter>2</G:Parameter></G:ComponentGroup>");
    // A missing optional attribute switches its flag off but leaves the old text, so getId still
    // returns 3 while isIdSet is false.
    EXPECT_FALSE(group.isIdSet());
    EXPECT_EQ(group.getId(), "3");
    // Parameter texts are appended to those already held, unlike the child elements of a
    // Component, which are replaced below.
    EXPECT_THAT(group.getParameterVector(),
                ElementsAre(xml("<G:Parameter/>"), xml("<G:Parameter>2</G:Parameter>")));

    // The number of groups left in a component that held two. An empty tag or a true xsi:nil
    // leaves them alone, while a start tag with a separate end tag clears them even if nothing
    // stands between.
    const std::pair<std::string, std::size_t> endings[] = {
        {"/>", 2},
        {" $XSI xsi:nil='true'></G:Component>", 2},
        {"></G:Component>", 0},
        {"><G:ComponentGroup TypeOfGroup=''/></G:Component>", 1},
    };
    for (const auto& [ending, groups] : endings) {
        const Component component =
            readInto(sampleComponent(), "<G:Component $G TypeOfComponent='' Id=''" + ending);
        EXPECT_EQ(component.getComponentGroupVector().size(), groups) << ending;
    }

    const std::string empty = "<G:Result $G TypeOfResult='' Id=''></G:Result>";
    // Reading no group content does not switch the content group on in a new value, and does not
    // switch it off in a used one.
    EXPECT_FALSE(read<Result>(empty).isResultSequenceTypeSet());
    EXPECT_TRUE(readInto(sampleResult(), empty).isResultSequenceTypeSet());
    EXPECT_EQ(write(readInto(sample(), sampleText())), sampleText()) << "single children are replaced";
}

TEST(Reading, CallsTheSettersOfAHostsOwnBody)
{
    // Records the calls without passing them on, so the body never stores an Id.
    struct Group : ComponentGroupImp {
        void setId(const std::string& text) override { calls.push_back(text); }
        void setIdSet(bool isSet) override { calls.emplace_back(isSet ? "on" : "off"); }
        Texts calls;
    };
    auto* const body = new Group;
    const ComponentGroup group(body);
    readInto(group, "<G:ComponentGroup $G TypeOfGroup='' Id='7'/>");
    readInto(group, "<G:ComponentGroup $G TypeOfGroup=''/>");
    // Each read first switches the flag off. The first one then finds an Id, switches the flag on
    // and passes the text 7; the second finds none and stops at off.
    EXPECT_THAT(body->calls, ElementsAre("off", "on", "7", "off"));

    struct Block : ControlBlockImp {
        void setControlVector(const std::vector<Control>& values) override
        {
            // Notes how many Controls are held at the time of the call and how many are passed in.
            sizes.insert(sizes.end(), {getControlVector().size(), values.size()});
        }
        std::vector<std::size_t> sizes;
    };
    auto* const blockBody = new Block;
    ControlBlock block(blockBody);
    block.getControlVector().resize(2);
    readInto(block, "<G:ControlBlock $G><G:Control TypeOfControl='' Id=''/></G:ControlBlock>");
    // Two numbers mean one call. The two Controls from the resize were already gone by then, and
    // the vector passed in was empty, so the Control in the text did not come through this setter.
    EXPECT_THAT(blockBody->sizes, ElementsAre(0U, 0U));
}

TEST(Reading, EachStartTagReplacesTheXsiSettings)
{
    const auto block = read<ResultBlock>(
        "<G:ResultBlock $G $XSI xsi:type='x' xsi:nil='false' xsi:schemaLocation='a b' "
        "xsi:noNamespaceSchemaLocation=''><G:Result TypeOfResult='' Id=''/></G:ResultBlock>");
    EXPECT_TRUE(block.isMarshalXsiTypeSet() && block.isXsiNoNamespaceSchemaLocationSet());
    // An xsi:nil of false counts as not set.
    EXPECT_FALSE(block.isXsiNilSet());
    EXPECT_EQ(block.getXsiSchemaLocation(), "a b");
    EXPECT_EQ(block.getXsiNoNamespaceSchemaLocation(), "");
    // The content group has no tag of its own and takes the settings from the tag of its parent.
    EXPECT_EQ(block.getResultBlockSequenceType().getXsiSchemaLocation(), "a b");
    expectRoundTrip(block);

    xmlrt::XmlReader reader(xml("<a $XSI xsi:nil='1' b='2'/>"));
    reader.readElementStartI("a");
    xmlrt::XmlAttributeSet others;
    // This handle shares the body of block, so what is set through it shows up in block. Settings
    // that the tag does not mention are reset, and attributes outside xsi are passed on in others.
    xmlrt::XmlBindingHandle handle = block;
    xmlrt::XmlMarshaller::unmarshalXsiAttributes(reader.getLastAttributesI(), others, handle);
    EXPECT_TRUE(block.getXsiNil());
    EXPECT_FALSE(block.isMarshalXsiTypeSet() || block.isXsiSchemaLocationSet() ||
                 block.isXsiNoNamespaceSchemaLocationSet());
    xmlrt::XmlAttribute found;
    EXPECT_TRUE(others.find("b", found));
    EXPECT_FALSE(others.find(xmlrt::XmlSchemaUtils::XsiNilAttributeName, found));

    readInto(block, "<G:ResultBlock $G $XSI xsi:noNamespaceSchemaLocation='c'/>");
    EXPECT_FALSE(block.getXsiNil() || block.isXsiSchemaLocationSet());
    EXPECT_TRUE(block.isXsiNoNamespaceSchemaLocationSet());
    EXPECT_EQ(block.getXsiNoNamespaceSchemaLocation(), "c");
}

TEST(Reading, AContentGroupIsARunOfSiblings)
{
    const std::string one = xml("<G:ResultGroup $G TypeOfGroup=\"Data\" Id=\"1\">\n</G:ResultGroup>\n");
    const auto groups = read<ResultSequenceType>(one + one);
    // The group writes just its members, so the name it is given appears nowhere.
    EXPECT_EQ(groups.marshal(false, "ignored", true), one + one);
    // Empty text is a run of no siblings, and it replaces the two groups held before.
    EXPECT_EQ(write(readInto(groups, "")), "");
}

} // namespace
