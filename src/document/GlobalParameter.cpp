#include <Gelmora/GlobalParameter.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<GlobalParameter>;
template class detail::BasicValue<GlobalParameter>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName GlobalParameter::DefaultElementName = detail::elementName("GlobalParameter");
const xmlrt::XmlName GlobalParameterImp::GlobalParameterGroupElementName =
    detail::elementName("GlobalParameterGroup");

static const detail::Registration<GlobalParameter> registration;

xmlrt::Member makeGlobalParameterMember(const GlobalParameter& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToGlobalParameter(const xmlrt::Member& member, GlobalParameter& value)
{
    value = xmlrt::memberTo<GlobalParameter>(member);
}

} // namespace Gelmora
