/*
 * Instantiates the marshaller template for Component, registers ComponentMarshal after its name is
 * initialised, and offers a factory function that returns a new marshaller by pointer.
 */
#include <Gelmora/Component.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<Component>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ComponentMarshal::DefaultElementName = detail::elementName("ComponentMarshal");
static const detail::Registration<ComponentMarshal> registration;

xmlrt::Marshaller* createGelmoraComponentMarshal()
{
    return ComponentMarshal::createObject();
}

} // namespace Gelmora
