/*
 * Tests the interface that reaches attributes and children by name: get and set work with lists of
 * Members, object reads or stores a single handle by index, and exists gives a count. Indexes
 * start at 1. The operations differ in how they match names and in what they do with a bad index,
 * and these tests pin the differences down. A parent with a content group passes such calls on to
 * it, which the last tests cover.
 */
#include "Documents.h"

#include <stdexcept>
#include <typeinfo>

using xmlrt::makeSimpleString;

namespace {

Texts textsOf(const std::vector<xmlrt::Member>& members)
{
    Texts texts;
    for (const xmlrt::Member& member : members)
        texts.push_back(xmlrt::memberTo<std::string>(member));
    return texts;
}

// Starts from "(none)", which stays when the handle yields no string, so a missing value can be
// told from an empty text.
std::string textOf(const xmlrt::XmlBindingHandleBase& handle)
{
    std::string text = "(none)";
    simpleStringValue(handle, text);
    return text;
}

const xmlrt::XmlName parameter = target("Parameter");

/// A type that holds its texts itself, and one that holds them in a content group.
template <class T>
struct MembersOfAGroup : testing::Test {
    static T withTwoTexts()
    {
        T group;
        group.set(parameter, {makeStringMember("a"), makeStringMember("b")});
        return group;
    }
};
using Groups = testing::Types<ComponentGroup, ResultGroup>;
// The empty last argument keeps strict compilers from warning about a variadic macro called
// without one.
TYPED_TEST_SUITE(MembersOfAGroup, Groups, );

TYPED_TEST(MembersOfAGroup, EachOperationMatchesNamesItsOwnWay)
{
    auto group = TestFixture::withTwoTexts();
    // Storing through object accepts the qualified name and even index 0, while set ignores the
    // plain "Id" on the next line.
    group.object(target("Id"), makeSimpleString("7"), 0);
    group.set("Id", {makeStringMember("ignored")});
    EXPECT_THAT(textsOf(group.get("Id")), ElementsAre("7"));
    EXPECT_EQ(textOf(group.object("Id", 9)), "7");
    // Reading is stricter: the Id is found under its plain name at any index, but not under the
    // qualified one.
    EXPECT_EQ(textOf(group.object(target("Id"), 1)), "(none)");
    EXPECT_EQ(textOf(group.object("text()", 1)), "(none)");
    EXPECT_EQ(group.exists("Id"), -1);

    group.set("Parameter", {makeStringMember("ignored")});
    // For the child element, object also accepts the plain name, whereas get, set and exists need
    // the qualified one.
    EXPECT_EQ(textOf(group.object("Parameter", 1)), "a");
    EXPECT_THAT(group.get("Parameter"), IsEmpty());
    EXPECT_EQ(group.exists("Parameter"), -1);
    EXPECT_EQ(group.exists(parameter), 2);

    // A handle that is not a simple string clears the Id and raises nothing.
    group.object("Id", Component(), 1);
    EXPECT_EQ(group.getId(), "");
}

TYPED_TEST(MembersOfAGroup, ListsGrowButNeitherShrinkNorRollBack)
{
    auto group = TestFixture::withTwoTexts();
    EXPECT_EQ(messageOf([&] {
                  // The first member is stored before the second one fails, so "a" has become "c"
                  // and stays that way.
                  group.set(parameter, {makeStringMember("c"), Component::createMember()});
              }),
              "Member::Wrong type");
    EXPECT_THROW(group.set(parameter, {xmlrt::Member()}), xmlrt::Exception);
    // With two texts, index 9 leaves a gap and is ignored, while index 3 is the next free place
    // and appends. The list ends as c, b, d.
    group.object(parameter, makeSimpleString("e"), 9);
    group.object(parameter, makeSimpleString("d"), 3);
    for (const unsigned index : {0U, 4U})
        EXPECT_EQ(messageOf<std::out_of_range>([&] { group.object(parameter, index); }),
                  "invalid vector<T> subscript");
    EXPECT_THROW(group.object(parameter, makeSimpleString("f"), 0), std::out_of_range);
    EXPECT_THAT(textsOf(group.get(parameter)), ElementsAre("c", "b", "d"));
}

TEST(Members, ChildrenAreSharedWithTheTree)
{
    Component component = sampleComponent();
    const xmlrt::XmlName name = target("ComponentGroup");
    std::vector<xmlrt::Member> groups = component.get(name);
    // The Member refers to the same body as the tree, so this edit reaches the component without
    // being stored back.
    groups.at(1).set(target("Parameter"), {makeStringMember("a")});
    EXPECT_THAT(component.getComponentGroupVector()[1].getParameterVector(), ElementsAre("a"));
    EXPECT_EQ(groups[0].exists(target("Parameter")), 2);

    ComponentGroup added;
    // set overwrites the first group and object appends at index 3, so `added` now sits in the
    // tree twice and its later Id shows in both places.
    component.set(name, {makeComponentGroupMember(added)});
    component.object("ComponentGroup", added, 3);
    added.setId("9");
    EXPECT_EQ(ComponentGroup(component.object(name, 1)).getId(), "9");
    EXPECT_EQ(ComponentGroup(component.object(name, 3)).getId(), "9");

    EXPECT_THROW(component.set(name, {SystemGroup::createMember()}), xmlrt::Exception);
    EXPECT_THROW(component.object(name, SystemGroup(), 1), std::bad_cast);
    EXPECT_THROW(component.object(name, makeSimpleString("a"), 1), std::bad_cast);
    // The refused calls must not have added anything.
    EXPECT_EQ(component.exists(name), 3);
}

TEST(Members, ASingleChildIgnoresIndexesAndAllButTheFirstMember)
{
    SystemStructure structure;
    const xmlrt::XmlName name = target("ControlBlock");
    const ControlBlock block = sampleStructure().getControlBlock();
    // Only the first member is used, so the string after it raises no error, and the empty list on
    // the next line leaves the block in place.
    structure.set(name, {makeControlBlockMember(block), makeStringMember("ignored")});
    structure.set(name, {});
    EXPECT_THROW(structure.set(name, {SystemBlock::createMember()}), xmlrt::Exception);
    EXPECT_THROW(structure.object(name, SystemBlock(), 1), std::bad_cast);
    EXPECT_THROW(structure.object(name, xmlrt::XmlBindingHandle(), 1), std::bad_cast);
    // The index 7 has no effect on a single child.
    EXPECT_TRUE(block.equals(structure.object("ControlBlock", 7)));
    EXPECT_EQ(structure.get(name).at(0).exists(target("Control")), 1);

    // Replacing the block with an empty one makes the structure equal to a new one, and exists
    // still answers 1.
    structure.object("ControlBlock", ControlBlock(), 0);
    EXPECT_TRUE(structure.equals(SystemStructure()));
    EXPECT_EQ(structure.exists(name), 1);
}

TEST(Members, TheObjectSetterLeavesFlagsAlone)
{
    ComponentGroup group;
    group.object("Id", makeSimpleString("7"), 1);
    // The text is stored, but the flag stays off until setId or setIdSet turns it on.
    EXPECT_FALSE(group.isIdSet());

    Result result = sampleResult();
    result.setResultSequenceTypeSet(false);
    // The same holds for a content group: the ResultGroup is stored and counted while the group
    // remains switched off.
    result.object("ResultGroup", ResultGroup(), 2);
    EXPECT_EQ(result.exists(target("ResultGroup")), 2);
    EXPECT_FALSE(result.isResultSequenceTypeSet());
}

TEST(Members, AParentGetsAGroupOnceSomethingIsStoredInIt)
{
    const xmlrt::XmlName name = target("Result");
    ResultBlock block;
    EXPECT_EQ(block.exists(name), 0);
    EXPECT_THAT(block.get(name), IsEmpty());
    EXPECT_THROW(block.object(name, 1), std::out_of_range);
    // An empty list, an unknown name and a refused index store nothing, so the parent must not
    // create a group for them.
    block.set(name, {});
    block.object("Unknown", Result(), 1);
    EXPECT_THROW(block.object(name, Result(), 0), std::out_of_range);
    EXPECT_FALSE(block.isResultBlockSequenceTypeSet() || block.getResultBlockSequenceType().isHandleValid());

    // An index beyond the end still creates the group and turns it on.
    block.object(name, Result(), 5);
    EXPECT_TRUE(block.isResultBlockSequenceTypeSet());
    ResultBlock halfWay;
    // The second member is of the wrong type. The call throws, yet the group it created remains,
    // which makes this block equal to the one above.
    EXPECT_THROW(halfWay.set(name, {Result::createMember(), makeStringMember("")}), xmlrt::Exception);
    EXPECT_TRUE(halfWay.equals(block));
}

TEST(Members, AParentLimitsWhatAHostsOwnGroupAnswers)
{
    // Overriding one overload of object hides the others by name; this keeps them visible.
    struct Group : ResultSequenceTypeImp {
        using ResultSequenceTypeImp::object;
        xmlrt::XmlBindingHandleBase object(const xmlrt::XmlName&, unsigned int) override
        {
            return makeSimpleString("the group's");
        }
        int exists(const xmlrt::XmlName&) override { return -2; }
    };
    Result result;
    result.setResultSequenceType(ResultSequenceType(new Group));
    // The parent passes a name it does not know on to the group.
    EXPECT_EQ(textOf(result.object("Other", 1)), "the group's");
    // The name text() is answered by the parent itself, although the group would return a text for
    // it.
    EXPECT_EQ(textOf(result.object(target("text()"), 1)), "(none)");
    // The group answers -2, which the parent raises to -1.
    EXPECT_EQ(result.exists("Other"), -1);
}

} // namespace
