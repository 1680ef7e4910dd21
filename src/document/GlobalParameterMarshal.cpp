#include <Gelmora/GlobalParameter.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<GlobalParameter>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName GlobalParameterMarshal::DefaultElementName =
    detail::elementName("GlobalParameterMarshal");
static const detail::Registration<GlobalParameterMarshal> registration;

xmlrt::Marshaller* createGelmoraGlobalParameterMarshal()
{
    return GlobalParameterMarshal::createObject();
}

} // namespace Gelmora
