// The typed accessors are written by hand. One document, with a distinct value in each place, goes in
// through every setter and comes out through every getter.

#include "Documents.h"

#include <type_traits>

namespace {

// Gives a list of one Parameter element around the mark: texts("Port") holds
// <G:Parameter>Port</G:Parameter>. Setters and expectations both use it, so both sides pass
// through xml() alike.
Texts texts(const std::string& mark)
{
    return {xml("<G:Parameter>" + mark + "</G:Parameter>")};
}

// The kind is used twice, as type and as parameter text, so that one string is enough to check a
// group. The Id is left to withId because a ControlGroup is made without one.
template <class Group>
Group makeGroup(const std::string& kind)
{
    Group group;
    group.setTypeOfGroup(kind);
    group.setParameterVector(texts(kind));
    return group;
}

template <class T>
T withId(T value, const std::string& id)
{
    value.setId(id);
    return value;
}

ResultBlock makeResultBlock()
{
    // The value is built from the inside out: each part is complete before it is handed to its
    // parent, so it does not matter whether a setter copies or shares.
    ResultGroupSequenceType parameters;
    parameters.setParameterVector(texts("result"));
    ResultGroup group;
    group.setTypeOfGroup("Data");
    group.setResultGroupSequenceType(parameters);
    ResultSequenceType groups;
    groups.setResultGroupVector({withId(group, "11")});
    Result result;
    result.setTypeOfResult("Plot");
    result.setResultSequenceType(groups);
    ResultBlockSequenceType results;
    results.setResultVector({withId(result, "10")});
    ResultBlock block;
    block.setResultBlockSequenceType(results);
    return block;
}

// Ids 5 to 9 are given here, and 10 and 11 come from makeResultBlock. The control group has no Id
// and is told apart by its kind.
SystemStructure makeStructure()
{
    Component component;
    component.setTypeOfComponent("Gear");
    component.setComponentGroupVector({withId(makeGroup<ComponentGroup>("Port"), "8")});
    SystemBlock system;
    system.setSystemGroupVector({withId(makeGroup<SystemGroup>("Message"), "6")});
    system.setComponentVector({withId(component, "7")});

    Control control;
    control.setTypeOfControl("Timer");
    control.setControlGroupVector({makeGroup<ControlGroup>("CircuitDiagram")});
    ControlBlock controls;
    controls.setControlVector({withId(control, "9")});

    SystemStructure structure;
    structure.setParameterVector(texts("structure"));
    structure.setSystemBlock(system);
    structure.setControlBlock(controls);
    structure.setResultBlock(makeResultBlock());
    return withId(structure, "5");
}

// With Ids 2 to 4 here, the whole document uses 2 to 11 once each, and no kind occurs twice. An
// accessor that reaches the wrong member therefore yields a text that differs from the expected
// one.
SystemTool makeDocument()
{
    SystemInformation system;
    system.setSystemInformationGroupVector({withId(makeGroup<SystemInformationGroup>("Creator"), "2")});
    ProgramInformation program;
    program.setProgramInformationGroupVector({withId(makeGroup<ProgramInformationGroup>("Settings"), "3")});
    GlobalParameter global;
    global.setGlobalParameterGroupVector({withId(makeGroup<GlobalParameterGroup>("Time"), "4")});

    SystemTool document;
    document.setSystemToolGroup(makeGroup<SystemToolGroup>("System"));
    document.setSystemInformation(system);
    document.setProgramInformation(program);
    document.setGlobalParameter(global);
    document.setSystemStructureVector({makeStructure()});
    return document;
}

// Group is deduced as const for a const argument, so the getters called here are the ones that As
// has chosen.
template <class Group>
void expectGroup(Group& group, const std::string& kind)
{
    EXPECT_EQ(group.getTypeOfGroup(), kind);
    EXPECT_EQ(group.getParameterVector(), texts(kind));
}

template <class Group>
void expectGroup(Group& group, const std::string& kind, const std::string& id)
{
    expectGroup(group, kind);
    EXPECT_EQ(group.getId(), id);
}

/// `As` makes each value const or not, which chooses between the two getters of a list.
template <template <class> class As>
void expectEveryPlace(As<SystemTool>& document)
{
    // A named variable is needed because expectGroup takes an lvalue reference, which cannot bind
    // to a non-const temporary.
    As<SystemToolGroup> tool = document.getSystemToolGroup();
    expectGroup(tool, "System");
    As<SystemInformation> information = document.getSystemInformation();
    expectGroup(information.getSystemInformationGroupVector().at(0), "Creator", "2");
    As<ProgramInformation> program = document.getProgramInformation();
    expectGroup(program.getProgramInformationGroupVector().at(0), "Settings", "3");
    As<GlobalParameter> global = document.getGlobalParameter();
    expectGroup(global.getGlobalParameterGroupVector().at(0), "Time", "4");

    auto& structure = document.getSystemStructureVector().at(0);
    EXPECT_EQ(structure.getId(), "5");
    EXPECT_EQ(structure.getParameterVector(), texts("structure"));
    As<SystemBlock> system = structure.getSystemBlock();
    expectGroup(system.getSystemGroupVector().at(0), "Message", "6");
    // auto& takes its constness from system, which must outlive the reference into its list.
    auto& component = system.getComponentVector().at(0);
    // Type and Id are compared as a pair, so getters that have changed places show up as 7, Gear
    // instead of Gear, 7.
    EXPECT_THAT((Texts{component.getTypeOfComponent(), component.getId()}), ElementsAre("Gear", "7"));
    expectGroup(component.getComponentGroupVector().at(0), "Port", "8");

    As<ControlBlock> controls = structure.getControlBlock();
    auto& control = controls.getControlVector().at(0);
    EXPECT_THAT((Texts{control.getTypeOfControl(), control.getId()}), ElementsAre("Timer", "9"));
    expectGroup(control.getControlGroupVector().at(0), "CircuitDiagram");

    As<ResultBlockSequenceType> results = structure.getResultBlock().getResultBlockSequenceType();
    auto& result = results.getResultVector().at(0);
    EXPECT_THAT((Texts{result.getTypeOfResult(), result.getId()}), ElementsAre("Plot", "10"));
    As<ResultSequenceType> groups = result.getResultSequenceType();
    auto& group = groups.getResultGroupVector().at(0);
    EXPECT_THAT((Texts{group.getTypeOfGroup(), group.getId()}), ElementsAre("Data", "11"));
    As<ResultGroupSequenceType> parameters = group.getResultGroupSequenceType();
    EXPECT_EQ(parameters.getParameterVector(), texts("result"));
}

TEST(Accessors, EachReachesItsOwnMember)
{
    SystemTool document = makeDocument();
    expectEveryPlace<std::remove_const_t>(document);
    // The first pass reads the mutable document just built; this one reads a const document that
    // has been written out and read back, which also covers the const getters.
    expectEveryPlace<std::add_const_t>(read<SystemTool>(write(document)));
    // Both passes would agree with such a swap. The component's type would then be 7, which is not
    // among its Kinds.
    EXPECT_TRUE(document.isValid()) << "a kind and an Id have changed places, in getter and setter alike";
}

template <class T>
void expectFlag(T value, bool (T::*isSet)() const, void (T::*set)(bool))
{
    // A clone, so that switching the flag on value leaves the reference unchanged.
    const T on = value.clone();
    // Nothing here has touched the flag yet: the setter of the member must have raised it, so
    // callers pass a value whose member is set.
    EXPECT_TRUE((value.*isSet)());
    (value.*set)(false);
    // Both halves must be false: the flag reads as cleared, and the value no longer equals the
    // clone.
    EXPECT_FALSE((value.*isSet)() || value.equals(on));
    (value.*set)(true);
    // Equality returns only if clearing the flag kept the content. With Id 1, a setter that erased
    // the text would fail here.
    EXPECT_TRUE(value.equals(on));
}

TEST(Accessors, EachFlagIsSetWithItsMemberAndSwitchesItAlone)
{
    expectFlag(withId(ComponentGroup(), "1"), &ComponentGroup::isIdSet, &ComponentGroup::setIdSet);
    expectFlag(withId(GlobalParameterGroup(), "1"), &GlobalParameterGroup::isIdSet,
               &GlobalParameterGroup::setIdSet);
    const ResultBlock block = makeResultBlock();
    expectFlag(block, &ResultBlock::isResultBlockSequenceTypeSet,
               &ResultBlock::setResultBlockSequenceTypeSet);
    // Copied into a named value, since the chain may run through temporaries that end with this
    // statement.
    const Result result = block.getResultBlockSequenceType().getResultVector().at(0);
    expectFlag(result, &Result::isResultSequenceTypeSet, &Result::setResultSequenceTypeSet);
    expectFlag(result.getResultSequenceType().getResultGroupVector().at(0),
               &ResultGroup::isResultGroupSequenceTypeSet, &ResultGroup::setResultGroupSequenceTypeSet);
}

} // namespace
