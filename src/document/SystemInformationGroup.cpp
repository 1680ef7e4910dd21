#include <Gelmora/SystemInformationGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<SystemInformationGroup>;
template class detail::BasicValue<SystemInformationGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemInformationGroup::DefaultElementName =
    detail::elementName("SystemInformationGroup");
const xmlrt::XmlName SystemInformationGroupImp::TypeOfGroupAttributeName("TypeOfGroup");
const xmlrt::XmlName SystemInformationGroupImp::IdAttributeName("Id");
const xmlrt::XmlName SystemInformationGroupImp::ParameterElementName = detail::elementName("Parameter");

const xmlrt::HashSet<std::string> SystemInformationGroupImp::Kinds = {"Creator", "Customer", "History"};

static const detail::Registration<SystemInformationGroup> registration;

xmlrt::Member makeSystemInformationGroupMember(const SystemInformationGroup& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToSystemInformationGroup(const xmlrt::Member& member, SystemInformationGroup& value)
{
    value = xmlrt::memberTo<SystemInformationGroup>(member);
}

} // namespace Gelmora
