/*
 * Instantiates the marshaller template for SystemGroup and registers SystemGroupMarshal, whose
 * name is initialised before the registration is constructed.
 */
#include <Gelmora/SystemGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<SystemGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemGroupMarshal::DefaultElementName = detail::elementName("SystemGroupMarshal");
static const detail::Registration<SystemGroupMarshal> registration;

xmlrt::Marshaller* createGelmoraSystemGroupMarshal()
{
    return SystemGroupMarshal::createObject();
}

} // namespace Gelmora
