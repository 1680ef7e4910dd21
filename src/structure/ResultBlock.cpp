/*
 * Compiles and registers ResultBlock, which names its Result children here although callers set
 * and get them through a ResultBlockSequenceType.
 */
#include <Gelmora/ResultBlock.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<ResultBlock>;
template class detail::BasicValue<ResultBlock>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ResultBlock::DefaultElementName = detail::elementName("ResultBlock");
// The same name is defined for ResultBlockSequenceTypeImp; both have to agree with
// Result::DefaultElementName.
const xmlrt::XmlName ResultBlockImp::ResultElementName = detail::elementName("Result");

static const detail::Registration<ResultBlock> registration;

xmlrt::Member makeResultBlockMember(const ResultBlock& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToResultBlock(const xmlrt::Member& member, ResultBlock& value)
{
    value = xmlrt::memberTo<ResultBlock>(member);
}

} // namespace Gelmora
