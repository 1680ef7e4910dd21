#include <Gelmora/ProgramInformationGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<ProgramInformationGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ProgramInformationGroupMarshal::DefaultElementName =
    detail::elementName("ProgramInformationGroupMarshal");
static const detail::Registration<ProgramInformationGroupMarshal> registration;

xmlrt::Marshaller* createGelmoraProgramInformationGroupMarshal()
{
    return ProgramInformationGroupMarshal::createObject();
}

} // namespace Gelmora
