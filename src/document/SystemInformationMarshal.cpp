#include <Gelmora/SystemInformation.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<SystemInformation>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemInformationMarshal::DefaultElementName =
    detail::elementName("SystemInformationMarshal");
static const detail::Registration<SystemInformationMarshal> registration;

xmlrt::Marshaller* createGelmoraSystemInformationMarshal()
{
    return SystemInformationMarshal::createObject();
}

} // namespace Gelmora
