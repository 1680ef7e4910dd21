#include <Gelmora/GlobalParameterGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<GlobalParameterGroup>;
template class detail::BasicValue<GlobalParameterGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName GlobalParameterGroup::DefaultElementName = detail::elementName("GlobalParameterGroup");
const xmlrt::XmlName GlobalParameterGroupImp::TypeOfGroupAttributeName("TypeOfGroup");
const xmlrt::XmlName GlobalParameterGroupImp::IdAttributeName("Id");
const xmlrt::XmlName GlobalParameterGroupImp::ParameterElementName = detail::elementName("Parameter");

const xmlrt::HashSet<std::string> GlobalParameterGroupImp::Kinds = {"Environment", "Time", "Message"};

static const detail::Registration<GlobalParameterGroup> registration;

xmlrt::Member makeGlobalParameterGroupMember(const GlobalParameterGroup& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToGlobalParameterGroup(const xmlrt::Member& member, GlobalParameterGroup& value)
{
    value = xmlrt::memberTo<GlobalParameterGroup>(member);
}

} // namespace Gelmora
