/*
 * Compiles and registers ResultSequenceType, the value that carries the ResultGroup list of a
 * Result. The type attribute and the Id stay with the Result.
 */
#include <Gelmora/ResultSequenceType.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<ResultSequenceType>;
template class detail::BasicValue<ResultSequenceType>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ResultSequenceType::DefaultElementName = detail::elementName("ResultSequenceType");
// Must stay equal to the name in ResultImp and to ResultGroup::DefaultElementName.
const xmlrt::XmlName ResultSequenceTypeImp::ResultGroupElementName = detail::elementName("ResultGroup");

static const detail::Registration<ResultSequenceType> registration;

xmlrt::Member makeResultSequenceTypeMember(const ResultSequenceType& value)
{
    return xmlrt::makeTypedMember(value);
}

} // namespace Gelmora
