/*
 * Compiles the templates behind SystemGroup, defines its names and kinds, and registers it after
 * them.
 */
#include <Gelmora/SystemGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<SystemGroup>;
template class detail::BasicValue<SystemGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemGroup::DefaultElementName = detail::elementName("SystemGroup");
const xmlrt::XmlName SystemGroupImp::TypeOfGroupAttributeName("TypeOfGroup");
const xmlrt::XmlName SystemGroupImp::IdAttributeName("Id");
const xmlrt::XmlName SystemGroupImp::ParameterElementName = detail::elementName("Parameter");

// Result and System are kinds here, plain strings that fill the TypeOfGroup attribute. They have
// no tie to the Result element, so renaming that element leaves this set as it is.
const xmlrt::HashSet<std::string> SystemGroupImp::Kinds = {"AdditionalData", "Message", "Result", "System"};

static const detail::Registration<SystemGroup> registration;

xmlrt::Member makeSystemGroupMember(const SystemGroup& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToSystemGroup(const xmlrt::Member& member, SystemGroup& value)
{
    value = xmlrt::memberTo<SystemGroup>(member);
}

} // namespace Gelmora
