#include <Gelmora/ProgramInformation.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicMarshaller<ProgramInformation>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ProgramInformationMarshal::DefaultElementName =
    detail::elementName("ProgramInformationMarshal");
static const detail::Registration<ProgramInformationMarshal> registration;

xmlrt::Marshaller* createGelmoraProgramInformationMarshal()
{
    return ProgramInformationMarshal::createObject();
}

} // namespace Gelmora
