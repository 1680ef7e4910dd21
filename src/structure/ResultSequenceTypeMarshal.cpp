#include <Gelmora/ResultSequenceType.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<ResultSequenceType>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ResultSequenceTypeMarshal::DefaultElementName = detail::elementName("Marshal");

// The three content groups share one key, and it makes this marshaller. The other two do not register,
// so that the outcome cannot depend on the order in which a linker has the units initialised.
static const detail::Registration<ResultSequenceTypeMarshal> registration;

xmlrt::Marshaller* createGelmoraResultSequenceTypeMarshal()
{
    return ResultSequenceTypeMarshal::createObject();
}

} // namespace Gelmora
