/*
 * Instantiates the marshaller template for ResultBlockSequenceType and offers a factory function,
 * which reaches this marshaller without going through the registered key.
 */
#include <Gelmora/ResultBlockSequenceType.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<ResultBlockSequenceType>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ResultBlockSequenceTypeMarshal::DefaultElementName = detail::elementName("Marshal");
// Not registered: this key makes a ResultSequenceTypeMarshal.

xmlrt::Marshaller* createGelmoraResultBlockSequenceTypeMarshal()
{
    return ResultBlockSequenceTypeMarshal::createObject();
}

} // namespace Gelmora
