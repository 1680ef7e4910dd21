/*
 * Instantiates the marshaller template for Result, registers ResultMarshal after its name is
 * initialised, and offers a factory function for it.
 */
#include <Gelmora/Result.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<Result>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ResultMarshal::DefaultElementName = detail::elementName("ResultMarshal");
static const detail::Registration<ResultMarshal> registration;

xmlrt::Marshaller* createGelmoraResultMarshal()
{
    return ResultMarshal::createObject();
}

} // namespace Gelmora
