/*
 * Instantiates the marshaller template for ControlBlock and registers ControlBlockMarshal, whose
 * name is initialised first because it stands above the registration.
 */
#include <Gelmora/ControlBlock.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<ControlBlock>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ControlBlockMarshal::DefaultElementName = detail::elementName("ControlBlockMarshal");
static const detail::Registration<ControlBlockMarshal> registration;

xmlrt::Marshaller* createGelmoraControlBlockMarshal()
{
    return ControlBlockMarshal::createObject();
}

} // namespace Gelmora
