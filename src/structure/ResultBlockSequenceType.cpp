/*
 * Compiles and registers ResultBlockSequenceType, the value that carries the Result list of a
 * ResultBlock. Conversion goes one way here, from the value to a generic member.
 */
#include <Gelmora/ResultBlockSequenceType.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<ResultBlockSequenceType>;
template class detail::BasicValue<ResultBlockSequenceType>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ResultBlockSequenceType::DefaultElementName =
    detail::elementName("ResultBlockSequenceType");
// Spelled as in ResultBlockImp, since both name the same children.
const xmlrt::XmlName ResultBlockSequenceTypeImp::ResultElementName = detail::elementName("Result");

static const detail::Registration<ResultBlockSequenceType> registration;

xmlrt::Member makeResultBlockSequenceTypeMember(const ResultBlockSequenceType& value)
{
    return xmlrt::makeTypedMember(value);
}

} // namespace Gelmora
