/*
 * Instantiates the marshaller template for ResultBlock and registers ResultBlockMarshal, keeping
 * the name above the registration so that it is initialised first.
 */
#include <Gelmora/ResultBlock.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<ResultBlock>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ResultBlockMarshal::DefaultElementName = detail::elementName("ResultBlockMarshal");
static const detail::Registration<ResultBlockMarshal> registration;

xmlrt::Marshaller* createGelmoraResultBlockMarshal()
{
    return ResultBlockMarshal::createObject();
}

} // namespace Gelmora
