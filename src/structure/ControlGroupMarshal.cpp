/*
 * Instantiates the marshaller template for ControlGroup and registers ControlGroupMarshal under a
 * name of its own, so it does not compete with another marshaller here.
 */
#include <Gelmora/ControlGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<ControlGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ControlGroupMarshal::DefaultElementName = detail::elementName("ControlGroupMarshal");
static const detail::Registration<ControlGroupMarshal> registration;

xmlrt::Marshaller* createGelmoraControlGroupMarshal()
{
    return ControlGroupMarshal::createObject();
}

} // namespace Gelmora
