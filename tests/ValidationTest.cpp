/*
 * Checks which values pass validation and how the findings describe those that do not. The helpers
 * run a validator over a value and reduce its findings, or its child validators, to short lists of
 * words. A table gives the rules of each type and drives one generic test; the others change parts
 * of the sample and compare findings, paths and child validators. A validator can be used again,
 * since a new run replaces the results of the one before.
 */
#include "Documents.h"

#include <iterator>
#include <map>
#include <set>

namespace {

// Splits at white space, so an empty string gives an empty list, which the table below relies on
// for types without faults.
Texts words(const std::string& text)
{
    std::istringstream stream(text);
    return {std::istream_iterator<std::string>(stream), {}};
}

/// The attributes and children that the findings of the element itself are about.
Texts faultsOf(const xmlrt::XmlBindingHandle& handle)
{
    xmlrt::XmlValidator validator("v");
    const bool verdict = handle.body().isValid(validator);
    // The three ways to ask must agree: the verdict with a validator, the list of findings and the
    // verdict without one.
    EXPECT_EQ(verdict, validator.getFindings().empty());
    EXPECT_EQ(verdict, handle.body().isValid());
    Texts subjects;
    // A finding with a path is about something further down. The others start with the name of the
    // attribute or child, so "Parameter occurs 0 times" is reduced to Parameter.
    for (const xmlrt::XmlSchemaException& finding : validator.getFindings())
        if (finding.getPath().empty())
            subjects.push_back(words(finding.what()).at(0));
    return subjects;
}

Texts namesOf(const std::vector<xmlrt::XmlValidator>& validators)
{
    Texts names;
    for (const xmlrt::XmlValidator& validator : validators)
        names.push_back(validator.getName());
    return names;
}

const struct {
    const char* type;
    // In the order in which they are reported. Faults inside children are left out: a new
    // SystemTool lists just SystemStructure although its SystemToolGroup has faults too. Where
    // kinds is not empty, the first word must be the attribute that kinds belongs to, because the
    // test sets faults[0].
    const char* faultsWhenNew;
    const char* kinds; // of the first attribute
} Types[] = {
    {"Component", "TypeOfComponent Id ComponentGroup",
     "Armatur Adapter AirServiceUnit Axis CableEncoder CableMotor Controller Coupling Distributor Drive "
     "DrivePackage ExternalForce ExternalMass FlowControl Gear Joint Layer Motor MountingKit MultiAxis "
     "PowerSupply Reservior Reservoir Sensor ShockAbsorber Tube Valve Variable"},
    {"ComponentGroup", "TypeOfGroup Parameter",
     "Attachment CircuitDiagram Database Grafic Guide Info Parameter Port Result Temporary Variable"},
    {"Control", "TypeOfControl Id", "Input ControllerList ControllerPosition Output Program Timer Sarvelix"},
    {"ControlBlock", "Control", ""},
    {"ControlGroup", "TypeOfGroup", "CircuitDiagram Parameter Result"},
    {"GlobalParameter", "GlobalParameterGroup", ""},
    {"GlobalParameterGroup", "TypeOfGroup Parameter", "Environment Time Message"},
    {"ProgramInformation", "ProgramInformationGroup", ""},
    {"ProgramInformationGroup", "TypeOfGroup Id Parameter", "UserInterface Settings Simulation"},
    {"Result", "TypeOfResult Id", "Plot"},
    {"ResultBlock", "", ""},
    {"ResultBlockSequenceType", "", ""},
    {"ResultGroup", "TypeOfGroup Id", "Data Header Optimisation CentreOfGrafity"},
    {"ResultGroupSequenceType", "", ""},
    {"ResultSequenceType", "", ""},
    {"SystemBlock", "SystemGroup Component", ""},
    {"SystemGroup", "TypeOfGroup Id Parameter", "AdditionalData Message Result System"},
    {"SystemInformation", "SystemInformationGroup", ""},
    {"SystemInformationGroup", "TypeOfGroup Id Parameter", "Creator Customer History"},
    {"SystemStructure", "Id Parameter", ""},
    {"SystemTool", "SystemStructure", ""},
    {"SystemToolGroup", "TypeOfGroup Parameter", "System"},
};

TEST(Validation, EachTypeHasItsOwnRules)
{
    // Near misses in case, trailing blank and spelling. The kinds of all types are added, so each
    // type is also tried with values that belong to others.
    std::set<std::string> candidates = {"plot", "System ", "Graphic"};
    for (const auto& type : Types)
        for (const std::string& kind : words(type.kinds))
            candidates.insert(kind);

    for (const auto& type : Types) {
        SCOPED_TRACE(type.type);
        xmlrt::XmlBindingHandle handle = xmlrt::objectFactoryMap().at(target(type.type))();
        const Texts faults = words(type.faultsWhenNew);
        EXPECT_EQ(faultsOf(handle), faults);
        // Such a type has no list of values to try, and some of them have no faults at all, so
        // faults[0] would not exist.
        if (*type.kinds == '\0')
            continue;
        Texts allowed;
        for (const std::string& kind : candidates) {
            handle.object(faults[0], xmlrt::makeSimpleString(kind), 1);
            // The other faults of the new value remain throughout, so a shorter list means that
            // this kind was accepted.
            if (faultsOf(handle).size() < faults.size())
                allowed.push_back(kind);
        }
        EXPECT_THAT(allowed, testing::UnorderedElementsAreArray(words(type.kinds)));
    }
}

template <class Group>
void expectIdCheckedWhileSet(Group group)
{
    // The number of findings for each text. A sign, leading zeros and surrounding white space are
    // accepted, and 1.5 gives two findings.
    const std::map<std::string, std::size_t> findings = {{"-42", 0}, {"+7", 0}, {" 007\n", 0}, {"", 1},
                                                         {"1 2", 1}, {"1.", 1}, {"1.5", 2}};
    for (const auto& [id, count] : findings) {
        // Also switches the Id on again after the previous round switched it off; otherwise the
        // later bad texts would give no findings.
        group.setId(id);
        EXPECT_EQ(faultsOf(group), Texts(count, "Id")) << id;
        // The bad text is still stored, but it is not looked at while the flag is off.
        group.setIdSet(false);
        EXPECT_TRUE(group.isValid());
    }
}

TEST(Validation, AnOptionalIdIsAnIntegerWhileItIsSet)
{
    expectIdCheckedWhileSet(sampleComponent().getComponentGroupVector().at(0));
    expectIdCheckedWhileSet(sample().getGlobalParameter().getGlobalParameterGroupVector().at(0));
}

TEST(Validation, FindingsSayWhereAndWhat)
{
    std::string text = replaceAll(sampleText(), "\"Axis\"", "\"Gaer\"");
    text = replaceAll(text, R"("Data" Id="1")", R"("Data" Id="x")");
    const auto document = read<SystemTool>(text);
    // The document is const, but the child handle shares its body with the tree, so the change is
    // made in the document.
    document.getSystemToolGroup().setParameterVector({});

    xmlrt::XmlValidator validator("document");
    EXPECT_FALSE(document.isValid(validator));
    // Findings come in document order. Repeated children are numbered from 1 in the path, and
    // single ones have no number. Reading accepted both bad values, so judging them is left to
    // validation.
    EXPECT_THAT(
        findingsOf(validator),
        ElementsAre(
            "SystemToolGroup: Parameter occurs 0 times, expected at least 1",
            "SystemStructure[1]/SystemBlock/Component[3]: TypeOfComponent \"Gaer\" is not an allowed value",
            "SystemStructure[1]/ResultBlock/Result[1]/ResultGroup[1]: Id \"x\" does not match the pattern "
            "[\\-+]?[0-9]+"));
    EXPECT_EQ(validator.getFindings().at(1).getPath(), "SystemStructure[1]/SystemBlock/Component[3]");

    // The same validator again: its children are now those of this run, not added to the earlier
    // ones.
    EXPECT_TRUE(sample().isValid(validator));
    EXPECT_THAT(namesOf(validator.getChildren()),
                ElementsAre("SystemToolGroup", "SystemInformation", "ProgramInformation", "GlobalParameter",
                            "SystemStructure"));
}

TEST(Validation, AContentGroupIsCheckedWhileItIsOn)
{
    Result result = sampleResult();
    // Adds a second, new ResultGroup, which is invalid because it has neither a TypeOfGroup nor an
    // Id.
    result.getResultSequenceType().getResultGroupVector().emplace_back();
    xmlrt::XmlValidator validator("v");
    EXPECT_FALSE(result.isValid(validator));
    // The content group has a validator of its own, and the groups in it are one level further
    // down.
    EXPECT_THAT(namesOf(validator.getChildren().at(0).getChildren()),
                ElementsAre("ResultGroup", "ResultGroup"));

    result.setResultSequenceTypeSet(false);
    EXPECT_TRUE(result.isValid(validator));
    // While the group is off it is skipped altogether, so it does not even get a child validator.
    EXPECT_THAT(validator.getChildren(), IsEmpty());

    // The setter switches the group back on. Unlike an element, a content group without a body is
    // valid.
    result.setResultSequenceType(ResultSequenceType(nullptr));
    EXPECT_TRUE(result.isValid(validator));
    EXPECT_THAT(namesOf(validator.getChildren()), ElementsAre("ResultSequenceType"));
}

TEST(Validation, AMissingBodyIsAFinding)
{
    EXPECT_FALSE(Component(nullptr).isValid());
    SystemStructure structure = sampleStructure();
    // Index 1 in the vector is Component[2] in the path.
    structure.getSystemBlock().getComponentVector()[1] = Component(nullptr);
    structure.setControlBlock(ControlBlock(nullptr));
    xmlrt::XmlValidator validator("v");
    EXPECT_FALSE(structure.isValid(validator));
    EXPECT_THAT(findingsOf(validator), ElementsAre("SystemBlock/Component[2]: the value has no body",
                                                   "ControlBlock: the value has no body"));

    EXPECT_FALSE(Component(nullptr).isValid(validator));
    // The value itself has no path, so the message stands without a prefix.
    EXPECT_THAT(findingsOf(validator), ElementsAre("the value has no body"));
}

TEST(Validation, ABodyOfAnotherTypeIsAFinding)
{
    // Kept as base handles so that holding can assign them through the base class and put a body
    // of the wrong type into a Component.
    const xmlrt::HandleBase others[] = {xmlrt::makeSimpleString("x"), makeStringMember("x"), sampleResult()};
    for (const xmlrt::HandleBase& other : others) {
        EXPECT_FALSE(holding(Component(), other).isValid());
        xmlrt::XmlValidator validator("v");
        EXPECT_FALSE(holding(Component(), other).isValid(validator));

        SystemStructure structure = sampleStructure();
        structure.getSystemBlock().getComponentVector()[1] = holding(Component(), other);
        structure.setControlBlock(holding(ControlBlock(), other));
        structure.getResultBlock().setResultBlockSequenceType(holding(ResultBlockSequenceType(), other));
        EXPECT_FALSE(structure.isValid(validator));
        // The wrong content group is reported under ResultBlock, because a group without an
        // element of its own adds no step to the path.
        EXPECT_THAT(findingsOf(validator),
                    ElementsAre("SystemBlock/Component[2]: the value has a body of another type",
                                "ControlBlock: the value has a body of another type",
                                "ResultBlock: the value has a body of another type"));
    }
}

} // namespace
