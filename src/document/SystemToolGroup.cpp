#include <Gelmora/SystemToolGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<SystemToolGroup>;
template class detail::BasicValue<SystemToolGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemToolGroup::DefaultElementName = detail::elementName("SystemToolGroup");
const xmlrt::XmlName SystemToolGroupImp::TypeOfGroupAttributeName("TypeOfGroup");
const xmlrt::XmlName SystemToolGroupImp::ParameterElementName = detail::elementName("Parameter");

const xmlrt::HashSet<std::string> SystemToolGroupImp::Kinds = {"System"};

static const detail::Registration<SystemToolGroup> registration;

xmlrt::Member makeSystemToolGroupMember(const SystemToolGroup& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToSystemToolGroup(const xmlrt::Member& member, SystemToolGroup& value)
{
    value = xmlrt::memberTo<SystemToolGroup>(member);
}

} // namespace Gelmora
