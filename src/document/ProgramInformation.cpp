#include <Gelmora/ProgramInformation.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<ProgramInformation>;
template class detail::BasicValue<ProgramInformation>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ProgramInformation::DefaultElementName = detail::elementName("ProgramInformation");
const xmlrt::XmlName ProgramInformationImp::ProgramInformationGroupElementName =
    detail::elementName("ProgramInformationGroup");

static const detail::Registration<ProgramInformation> registration;

xmlrt::Member makeProgramInformationMember(const ProgramInformation& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToProgramInformation(const xmlrt::Member& member, ProgramInformation& value)
{
    value = xmlrt::memberTo<ProgramInformation>(member);
}

} // namespace Gelmora
