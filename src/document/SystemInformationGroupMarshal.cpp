#include <Gelmora/SystemInformationGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<SystemInformationGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemInformationGroupMarshal::DefaultElementName =
    detail::elementName("SystemInformationGroupMarshal");
static const detail::Registration<SystemInformationGroupMarshal> registration;

xmlrt::Marshaller* createGelmoraSystemInformationGroupMarshal()
{
    return SystemInformationGroupMarshal::createObject();
}

} // namespace Gelmora
