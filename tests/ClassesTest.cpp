/*
 * Checks what the generated classes have in common. expectType takes one class through its names,
 * its factories, its marshaller, cloning, a round trip and its conversions to and from a Member,
 * and is run for all the types in the list. The other tests cover the exported name constants, the
 * sharing of bodies between copies, and the errors raised when a handle holds a body of another
 * class or none. A handle is only a reference to a body, so its C++ type and the class of its body
 * can differ, and several tests depend on that.
 */
#include "Documents.h"

#include <memory>
#include <typeinfo>
#include <utility>

namespace {

// T is the class and Marshal its marshaller. `make` wraps a value in a Member and `take` stores a
// Member's value in an existing T; `take` may be null. SCOPED_TRACE adds the type name to any
// failure, since all types share these lines.
template <class T, class Marshal>
void expectType(const std::string& name, xmlrt::Member (*make)(const T&),
                void (*take)(const xmlrt::Member&, T&))
{
    SCOPED_TRACE(name);
    // Content groups have no name of their own in the schema. For ResultSequenceType schemaName is
    // empty, so the xsi type expected below is just "Gelmora:" and the marshaller's name just
    // "Marshal", while typeIdChar and DefaultElementName keep the full class name.
    const bool isGroup = name.find("SequenceType") != name.npos;
    const std::string schemaName = isGroup ? "" : name;

    // Looked up by the full class name, as the empty schema name would be the same for all three
    // content groups.
    const xmlrt::XmlBindingHandle handle = xmlrt::objectFactoryMap().at(target(name))();
    const xmlrt::XmlBindingBody& body = handle.body();
    EXPECT_EQ(body.typeIdChar(), "Gelmora::" + name);
    EXPECT_EQ(handle.xsiType(), "Gelmora:" + schemaName);
    // The second half shows that the prefix is compared with regard to case.
    EXPECT_TRUE(body.isA("Gelmora:" + schemaName) && !body.isA("gelmora:" + schemaName));
    EXPECT_EQ(body.xmlType(), target(schemaName));
    EXPECT_EQ(T::DefaultElementName.getQualifiedName(), "Gelmora:" + name);
    EXPECT_EQ(Marshal::DefaultElementName, target(schemaName + "Marshal"));

    // createObject returns a raw pointer which the caller owns.
    const std::unique_ptr<xmlrt::Marshaller> marshaller(Marshal::createObject());
    EXPECT_NE(dynamic_cast<Marshal*>(marshaller.get()), nullptr);
    // The object factory, the marshaller, the member factory and clone must all yield the same
    // default value.
    EXPECT_TRUE(handle.equals(marshaller->newInstance()));
    EXPECT_TRUE(handle.equals(xmlrt::memberTo<T>(xmlrt::memberFactoryMap().at(target(name))())));
    EXPECT_TRUE(handle.equals(T(handle).clone()));
    // Even a value with nothing filled in must survive being written and read.
    expectRoundTrip(T(handle));

    // The way through memberTo is open to every type. Where a `take` function is given, `taken` is
    // first reset to a fresh T, so that the check below can only succeed if `take` itself brought
    // the body over.
    T taken = xmlrt::memberTo<T>(make(handle));
    if (take) {
        taken = T();
        take(make(handle), taken);
    }
    // Compares addresses, not values: passing through a Member must hand on the same body and not
    // an equal copy.
    EXPECT_EQ(&xmlrt::XmlBindingHandle(taken).body(), &body);
}

TEST(Classes, EachTypeKnowsItsNamesAndFactories)
{
    expectType<Component, ComponentMarshal>("Component", makeComponentMember, memberToComponent);
    expectType<ComponentGroup, ComponentGroupMarshal>("ComponentGroup", makeComponentGroupMember,
                                                      memberToComponentGroup);
    expectType<Control, ControlMarshal>("Control", makeControlMember, memberToControl);
    expectType<ControlBlock, ControlBlockMarshal>("ControlBlock", makeControlBlockMember,
                                                  memberToControlBlock);
    expectType<ControlGroup, ControlGroupMarshal>("ControlGroup", makeControlGroupMember,
                                                  memberToControlGroup);
    expectType<GlobalParameter, GlobalParameterMarshal>("GlobalParameter", makeGlobalParameterMember,
                                                        memberToGlobalParameter);
    expectType<GlobalParameterGroup, GlobalParameterGroupMarshal>(
        "GlobalParameterGroup", makeGlobalParameterGroupMember, memberToGlobalParameterGroup);
    expectType<ProgramInformation, ProgramInformationMarshal>(
        "ProgramInformation", makeProgramInformationMember, memberToProgramInformation);
    expectType<ProgramInformationGroup, ProgramInformationGroupMarshal>(
        "ProgramInformationGroup", makeProgramInformationGroupMember, memberToProgramInformationGroup);
    expectType<Result, ResultMarshal>("Result", makeResultMember, memberToResult);
    expectType<ResultBlock, ResultBlockMarshal>("ResultBlock", makeResultBlockMember, memberToResultBlock);
    // The content groups and SystemTool are run without a `take` function, so only memberTo is
    // checked for them.
    expectType<ResultBlockSequenceType, ResultBlockSequenceTypeMarshal>(
        "ResultBlockSequenceType", makeResultBlockSequenceTypeMember, nullptr);
    expectType<ResultGroup, ResultGroupMarshal>("ResultGroup", makeResultGroupMember, memberToResultGroup);
    expectType<ResultGroupSequenceType, ResultGroupSequenceTypeMarshal>(
        "ResultGroupSequenceType", makeResultGroupSequenceTypeMember, nullptr);
    expectType<ResultSequenceType, ResultSequenceTypeMarshal>("ResultSequenceType",
                                                              makeResultSequenceTypeMember, nullptr);
    expectType<SystemBlock, SystemBlockMarshal>("SystemBlock", makeSystemBlockMember, memberToSystemBlock);
    expectType<SystemGroup, SystemGroupMarshal>("SystemGroup", makeSystemGroupMember, memberToSystemGroup);
    expectType<SystemInformation, SystemInformationMarshal>("SystemInformation", makeSystemInformationMember,
                                                            memberToSystemInformation);
    expectType<SystemInformationGroup, SystemInformationGroupMarshal>(
        "SystemInformationGroup", makeSystemInformationGroupMember, memberToSystemInformationGroup);
    expectType<SystemStructure, SystemStructureMarshal>("SystemStructure", makeSystemStructureMember,
                                                        memberToSystemStructure);
    expectType<SystemTool, SystemToolMarshal>("SystemTool", makeSystemToolMember, nullptr);
    expectType<SystemToolGroup, SystemToolGroupMarshal>("SystemToolGroup", makeSystemToolGroupMember,
                                                        memberToSystemToolGroup);
}

TEST(Classes, ExportTheNamesOfTheirAttributesAndChildren)
{
    using Constant = std::pair<const xmlrt::XmlName*, const char*>;
    // Attribute names are compared with plain text, so they must carry no namespace. Id and
    // TypeOfGroup recur because each class exports constants of its own.
    const Constant attributes[] = {{&ComponentImp::TypeOfComponentAttributeName, "TypeOfComponent"},
                                   {&ComponentImp::IdAttributeName, "Id"},
                                   {&ComponentGroupImp::TypeOfGroupAttributeName, "TypeOfGroup"},
                                   {&ComponentGroupImp::IdAttributeName, "Id"},
                                   {&ControlImp::TypeOfControlAttributeName, "TypeOfControl"},
                                   {&ControlImp::IdAttributeName, "Id"},
                                   {&ControlGroupImp::TypeOfGroupAttributeName, "TypeOfGroup"},
                                   {&GlobalParameterGroupImp::TypeOfGroupAttributeName, "TypeOfGroup"},
                                   {&GlobalParameterGroupImp::IdAttributeName, "Id"},
                                   {&ProgramInformationGroupImp::TypeOfGroupAttributeName, "TypeOfGroup"},
                                   {&ProgramInformationGroupImp::IdAttributeName, "Id"},
                                   {&ResultImp::TypeOfResultAttributeName, "TypeOfResult"},
                                   {&ResultImp::IdAttributeName, "Id"},
                                   {&ResultGroupImp::TypeOfGroupAttributeName, "TypeOfGroup"},
                                   {&ResultGroupImp::IdAttributeName, "Id"},
                                   {&SystemGroupImp::TypeOfGroupAttributeName, "TypeOfGroup"},
                                   {&SystemGroupImp::IdAttributeName, "Id"},
                                   {&SystemInformationGroupImp::TypeOfGroupAttributeName, "TypeOfGroup"},
                                   {&SystemInformationGroupImp::IdAttributeName, "Id"},
                                   {&SystemStructureImp::IdAttributeName, "Id"},
                                   {&SystemToolGroupImp::TypeOfGroupAttributeName, "TypeOfGroup"}};
    // Child elements, unlike attributes, belong to the target namespace, so the loop below wraps
    // each name in target(). ResultBlock and ResultBlockSequenceType both export Result, because a
    // parent also answers for the children in its content group.
    const Constant elements[] = {
        {&ComponentImp::ComponentGroupElementName, "ComponentGroup"},
        {&ComponentGroupImp::ParameterElementName, "Parameter"},
        {&ControlImp::ControlGroupElementName, "ControlGroup"},
        {&ControlBlockImp::ControlElementName, "Control"},
        {&ControlGroupImp::ParameterElementName, "Parameter"},
        {&GlobalParameterImp::GlobalParameterGroupElementName, "GlobalParameterGroup"},
        {&GlobalParameterGroupImp::ParameterElementName, "Parameter"},
        {&ProgramInformationImp::ProgramInformationGroupElementName, "ProgramInformationGroup"},
        {&ProgramInformationGroupImp::ParameterElementName, "Parameter"},
        {&ResultImp::ResultGroupElementName, "ResultGroup"},
        {&ResultBlockImp::ResultElementName, "Result"},
        {&ResultBlockSequenceTypeImp::ResultElementName, "Result"},
        {&ResultGroupImp::ParameterElementName, "Parameter"},
        {&ResultGroupSequenceTypeImp::ParameterElementName, "Parameter"},
        {&ResultSequenceTypeImp::ResultGroupElementName, "ResultGroup"},
        {&SystemBlockImp::SystemGroupElementName, "SystemGroup"},
        {&SystemBlockImp::ComponentElementName, "Component"},
        {&SystemGroupImp::ParameterElementName, "Parameter"},
        {&SystemInformationImp::SystemInformationGroupElementName, "SystemInformationGroup"},
        {&SystemInformationGroupImp::ParameterElementName, "Parameter"},
        {&SystemStructureImp::ParameterElementName, "Parameter"},
        {&SystemStructureImp::SystemBlockElementName, "SystemBlock"},
        {&SystemStructureImp::ControlBlockElementName, "ControlBlock"},
        {&SystemStructureImp::ResultBlockElementName, "ResultBlock"},
        {&SystemToolImp::SystemToolGroupElementName, "SystemToolGroup"},
        {&SystemToolImp::SystemInformationElementName, "SystemInformation"},
        {&SystemToolImp::ProgramInformationElementName, "ProgramInformation"},
        {&SystemToolImp::GlobalParameterElementName, "GlobalParameter"},
        {&SystemToolImp::SystemStructureElementName, "SystemStructure"},
        {&SystemToolGroupImp::ParameterElementName, "Parameter"}};
    // The table stores addresses, so each constant is read here and not while the table is built.
    for (const auto& [constant, name] : attributes)
        EXPECT_EQ(*constant, name);
    for (const auto& [constant, name] : elements)
        EXPECT_EQ(*constant, target(name));
}

TEST(Classes, CopiesShareABodyAndSettersSetFlags)
{
    // Being const protects only the handle. The body is shared, so setting the Id through `copy`
    // shows in `group` as well.
    const ComponentGroup group;
    ComponentGroup copy = group;
    copy.setId("7");
    EXPECT_TRUE(group.isIdSet());
    // Switching the flag off keeps the text, so "7" can still be read afterwards.
    copy.setIdSet(false);
    EXPECT_EQ(group.getId(), "7");

    Component component;
    // The list stores handles, so its first entry shares the body of `group`, and the text added
    // through the component on the next line appears in `group` too.
    component.setComponentGroupVector({group});
    component.getComponentGroupVector()[0].getParameterVector().emplace_back("t");
    EXPECT_THAT(group.getParameterVector(), ElementsAre("t"));

    ResultBlock block;
    // A new ResultBlock has no content group body at all. Passing {} to the setter supplies a
    // default group and also turns the flag on, although the group has no results in it.
    EXPECT_FALSE(block.getResultBlockSequenceType().isHandleValid());
    block.setResultBlockSequenceType({});
    EXPECT_TRUE(block.isResultBlockSequenceTypeSet());
}

TEST(Classes, NeverTakeABodyOfAnotherTypeForTheirOwn)
{
    xmlrt::XmlStringWriter writer;
    // The reader is shared by the failing calls below and by the successful read of a Component
    // further down, so a failing call must not consume the element.
    xmlrt::XmlReader reader(xml("<G:Component $G TypeOfComponent='' Id=''/>"));
    ComponentGroup group;
    group.setId("7");
    // Two kinds of wrong handle: one with the body of another class, and one with no body. Both
    // must be refused with bad_cast by the constructor, by assignment, and by the marshaller in
    // both directions.
    for (xmlrt::XmlBindingHandle wrong : {Component::createObject(), xmlrt::XmlBindingHandle()}) {
        EXPECT_THROW(ComponentGroup{wrong}, std::bad_cast);
        EXPECT_THROW(group = wrong, std::bad_cast);
        EXPECT_THROW(ComponentGroupMarshal().marshal(writer, wrong, false, "a", false, false), std::bad_cast);
        EXPECT_THROW(ComponentGroupMarshal().unmarshalInner(reader, wrong, "a"), std::bad_cast);
    }
    // The refused assignments must have left the old body in place.
    EXPECT_EQ(group.getId(), "7");

    // The content groups share their xsi type, which makes each look reusable to the others.
    xmlrt::XmlBindingHandle results = ResultBlockSequenceType();
    // Here `results` holds a ResultBlockSequenceType body. The marshaller of ResultSequenceType
    // must check the class of the body itself, since the xsi type cannot tell the two apart.
    EXPECT_THROW(ResultSequenceTypeMarshal().unmarshal(reader, results, ""), std::bad_cast);
    EXPECT_THROW(xmlrt::XmlBindingSimpleHandle{results}, std::bad_cast);

    // Reading through the marshaller of Component puts a Component body into a variable declared
    // as ComponentGroup. The read itself succeeds; the mismatch must surface at the first access,
    // as bad_cast and not as a wrong use of memory.
    ComponentMarshal().unmarshal(reader, group, Component::DefaultElementName);
    EXPECT_THROW(group.getParameterVector(), std::bad_cast);

    // Assigning through the base class bypasses the check in ComponentGroup's own assignment and
    // leaves a simple string as the body. Calls that any binding body would answer, such as exists
    // and setXsiNil, must then fail too.
    static_cast<xmlrt::XmlBindingHandleBase&>(group) = xmlrt::makeSimpleString("x");
    EXPECT_THROW(group.exists("a"), std::bad_cast);
    EXPECT_THROW(group.equals(ComponentGroup()), std::bad_cast);
    // equals is tried from both sides, since either the object or the argument may hold the wrong
    // body.
    EXPECT_THROW(ComponentGroup().equals(group), std::bad_cast);
    EXPECT_THROW(group.setXsiNil(true), std::bad_cast);
}

TEST(Classes, AValueWithoutABodyRaises)
{
    // Built from a null pointer, this handle has no body, unlike a default Component, which has an
    // empty one. Reading, setting and cloning must raise the runtime's exception.
    Component none(nullptr);
    EXPECT_THROW(none.getId(), xmlrt::Exception);
    EXPECT_THROW(none.setId("1"), xmlrt::Exception);
    EXPECT_THROW(none.clone(), xmlrt::Exception);

    SystemStructure structure;
    // The setter accepts a child without a body. The error appears only when the whole structure
    // is cloned or written and the child is reached.
    structure.setControlBlock(ControlBlock(nullptr));
    EXPECT_THROW(structure.clone(), xmlrt::Exception);
    EXPECT_THROW(write(structure), xmlrt::Exception);
}

} // namespace
