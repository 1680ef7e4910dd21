#include <Gelmora/GlobalParameterGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<GlobalParameterGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName GlobalParameterGroupMarshal::DefaultElementName =
    detail::elementName("GlobalParameterGroupMarshal");
static const detail::Registration<GlobalParameterGroupMarshal> registration;

xmlrt::Marshaller* createGelmoraGlobalParameterGroupMarshal()
{
    return GlobalParameterGroupMarshal::createObject();
}

} // namespace Gelmora
