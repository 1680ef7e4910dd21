/*
 * Compiles the templates behind ControlGroup, defines its names and kinds, and registers it.
 */
#include <Gelmora/ControlGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<ControlGroup>;
template class detail::BasicValue<ControlGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ControlGroup::DefaultElementName = detail::elementName("ControlGroup");
// No Id attribute name is defined beside this one, unlike for ComponentGroup, ResultGroup and
// SystemGroup. Code shared between the groups therefore cannot count on an Id.
const xmlrt::XmlName ControlGroupImp::TypeOfGroupAttributeName("TypeOfGroup");
const xmlrt::XmlName ControlGroupImp::ParameterElementName = detail::elementName("Parameter");

const xmlrt::HashSet<std::string> ControlGroupImp::Kinds = {"CircuitDiagram", "Parameter", "Result"};

static const detail::Registration<ControlGroup> registration;

xmlrt::Member makeControlGroupMember(const ControlGroup& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToControlGroup(const xmlrt::Member& member, ControlGroup& value)
{
    value = xmlrt::memberTo<ControlGroup>(member);
}

} // namespace Gelmora
