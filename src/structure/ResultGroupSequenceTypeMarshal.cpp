/*
 * Instantiates the marshaller template for ResultGroupSequenceType and leaves creation to the
 * factory function, because its element name is shared with two other marshallers.
 */
#include <Gelmora/ResultGroupSequenceType.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<ResultGroupSequenceType>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ResultGroupSequenceTypeMarshal::DefaultElementName = detail::elementName("Marshal");
// Not registered: this key makes a ResultSequenceTypeMarshal.

xmlrt::Marshaller* createGelmoraResultGroupSequenceTypeMarshal()
{
    return ResultGroupSequenceTypeMarshal::createObject();
}

} // namespace Gelmora
