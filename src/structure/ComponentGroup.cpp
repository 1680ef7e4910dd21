/*
 * Compiles the templates behind ComponentGroup, gives it its names and kinds, and registers it.
 * The two free functions at the end convert to and from a generic member in opposite directions.
 */
#include <Gelmora/ComponentGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<ComponentGroup>;
template class detail::BasicValue<ComponentGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ComponentGroup::DefaultElementName = detail::elementName("ComponentGroup");
// Attribute names are built directly from the string, while element names go through
// detail::elementName. A new name has to follow the form of its sort.
const xmlrt::XmlName ComponentGroupImp::TypeOfGroupAttributeName("TypeOfGroup");
const xmlrt::XmlName ComponentGroupImp::IdAttributeName("Id");
const xmlrt::XmlName ComponentGroupImp::ParameterElementName = detail::elementName("Parameter");

const xmlrt::HashSet<std::string> ComponentGroupImp::Kinds = {
    "Attachment", "CircuitDiagram", "Database", "Grafic",    "Guide",   "Info",
    "Parameter",  "Port",           "Result",   "Temporary", "Variable"};

static const detail::Registration<ComponentGroup> registration;

xmlrt::Member makeComponentGroupMember(const ComponentGroup& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToComponentGroup(const xmlrt::Member& member, ComponentGroup& value)
{
    // If memberTo throws, the assignment is not reached and value keeps what it held.
    value = xmlrt::memberTo<ComponentGroup>(member);
}

} // namespace Gelmora
