#include <Gelmora/ProgramInformationGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<ProgramInformationGroup>;
template class detail::BasicValue<ProgramInformationGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ProgramInformationGroup::DefaultElementName =
    detail::elementName("ProgramInformationGroup");
const xmlrt::XmlName ProgramInformationGroupImp::TypeOfGroupAttributeName("TypeOfGroup");
const xmlrt::XmlName ProgramInformationGroupImp::IdAttributeName("Id");
const xmlrt::XmlName ProgramInformationGroupImp::ParameterElementName = detail::elementName("Parameter");

const xmlrt::HashSet<std::string> ProgramInformationGroupImp::Kinds = {"UserInterface", "Settings",
                                                                       "Simulation"};

static const detail::Registration<ProgramInformationGroup> registration;

xmlrt::Member makeProgramInformationGroupMember(const ProgramInformationGroup& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToProgramInformationGroup(const xmlrt::Member& member, ProgramInformationGroup& value)
{
    value = xmlrt::memberTo<ProgramInformationGroup>(member);
}

} // namespace Gelmora
