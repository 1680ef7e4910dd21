#include <Gelmora/SystemTool.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<SystemTool>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemToolMarshal::DefaultElementName = detail::elementName("SystemToolMarshal");
static const detail::Registration<SystemToolMarshal> registration;

xmlrt::Marshaller* createGelmoraSystemToolMarshal()
{
    return SystemToolMarshal::createObject();
}

} // namespace Gelmora
