/*
 * Instantiates the marshaller template for Control, registers ControlMarshal once its name is
 * initialised, and offers a factory function for it.
 */
#include <Gelmora/Control.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<Control>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ControlMarshal::DefaultElementName = detail::elementName("ControlMarshal");
static const detail::Registration<ControlMarshal> registration;

xmlrt::Marshaller* createGelmoraControlMarshal()
{
    return ControlMarshal::createObject();
}

} // namespace Gelmora
