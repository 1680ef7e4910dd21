/*
 * Instantiates the marshaller template for ResultGroup and registers ResultGroupMarshal; the
 * definitions stay in this order so that the name precedes its registration.
 */
#include <Gelmora/ResultGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<ResultGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ResultGroupMarshal::DefaultElementName = detail::elementName("ResultGroupMarshal");
static const detail::Registration<ResultGroupMarshal> registration;

xmlrt::Marshaller* createGelmoraResultGroupMarshal()
{
    return ResultGroupMarshal::createObject();
}

} // namespace Gelmora
