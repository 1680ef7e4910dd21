#include <Gelmora/SystemToolGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<SystemToolGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemToolGroupMarshal::DefaultElementName =
    detail::elementName("SystemToolGroupMarshal");
static const detail::Registration<SystemToolGroupMarshal> registration;

xmlrt::Marshaller* createGelmoraSystemToolGroupMarshal()
{
    return SystemToolGroupMarshal::createObject();
}

} // namespace Gelmora
