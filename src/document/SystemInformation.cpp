#include <Gelmora/SystemInformation.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<SystemInformation>;
template class detail::BasicValue<SystemInformation>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemInformation::DefaultElementName = detail::elementName("SystemInformation");
const xmlrt::XmlName SystemInformationImp::SystemInformationGroupElementName =
    detail::elementName("SystemInformationGroup");

static const detail::Registration<SystemInformation> registration;

xmlrt::Member makeSystemInformationMember(const SystemInformation& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToSystemInformation(const xmlrt::Member& member, SystemInformation& value)
{
    value = xmlrt::memberTo<SystemInformation>(member);
}

} // namespace Gelmora
