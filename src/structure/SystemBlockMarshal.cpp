/*
 * Instantiates the marshaller template for SystemBlock and registers SystemBlockMarshal, with the
 * name placed first so that the registration finds it initialised.
 */
#include <Gelmora/SystemBlock.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<SystemBlock>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemBlockMarshal::DefaultElementName = detail::elementName("SystemBlockMarshal");
static const detail::Registration<SystemBlockMarshal> registration;

xmlrt::Marshaller* createGelmoraSystemBlockMarshal()
{
    return SystemBlockMarshal::createObject();
}

} // namespace Gelmora
