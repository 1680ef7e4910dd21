/*
 * Instantiates the marshaller template for SystemStructure, registers SystemStructureMarshal once
 * its name is initialised, and offers a factory function that returns a new one by pointer.
 */
#include <Gelmora/SystemStructure.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<SystemStructure>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemStructureMarshal::DefaultElementName =
    detail::elementName("SystemStructureMarshal");
static const detail::Registration<SystemStructureMarshal> registration;

xmlrt::Marshaller* createGelmoraSystemStructureMarshal()
{
    return SystemStructureMarshal::createObject();
}

} // namespace Gelmora
