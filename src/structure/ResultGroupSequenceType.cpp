/*
 * Compiles and registers ResultGroupSequenceType, the value that carries the parameters of a
 * ResultGroup. It has no type attribute or Id here, since those belong to the group.
 */
#include <Gelmora/ResultGroupSequenceType.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<ResultGroupSequenceType>;
template class detail::BasicValue<ResultGroupSequenceType>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ResultGroupSequenceType::DefaultElementName =
    detail::elementName("ResultGroupSequenceType");
// Must stay equal to the name in ResultGroupImp.
const xmlrt::XmlName ResultGroupSequenceTypeImp::ParameterElementName = detail::elementName("Parameter");

static const detail::Registration<ResultGroupSequenceType> registration;

xmlrt::Member makeResultGroupSequenceTypeMember(const ResultGroupSequenceType& value)
{
    return xmlrt::makeTypedMember(value);
}

} // namespace Gelmora
