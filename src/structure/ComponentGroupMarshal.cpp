/*
 * Instantiates the marshaller template for ComponentGroup and registers ComponentGroupMarshal,
 * with the element name defined first so that it is initialised before the registration.
 */
#include <Gelmora/ComponentGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<ComponentGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ComponentGroupMarshal::DefaultElementName = detail::elementName("ComponentGroupMarshal");
static const detail::Registration<ComponentGroupMarshal> registration;

xmlrt::Marshaller* createGelmoraComponentGroupMarshal()
{
    return ComponentGroupMarshal::createObject();
}

} // namespace Gelmora
