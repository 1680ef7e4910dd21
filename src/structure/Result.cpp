/*
 * Compiles the templates behind Result, defines its names and its single kind, and registers it.
 * Its groups are named here, although callers reach them through a ResultSequenceType.
 */
#include <Gelmora/Result.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<Result>;
template class detail::BasicValue<Result>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName Result::DefaultElementName = detail::elementName("Result");
const xmlrt::XmlName ResultImp::TypeOfResultAttributeName("TypeOfResult");
const xmlrt::XmlName ResultImp::IdAttributeName("Id");
// ResultSequenceTypeImp defines the same element name, so a change of spelling has to be made in
// both.
const xmlrt::XmlName ResultImp::ResultGroupElementName = detail::elementName("ResultGroup");

const xmlrt::HashSet<std::string> ResultImp::Kinds = {"Plot"};

static const detail::Registration<Result> registration;

xmlrt::Member makeResultMember(const Result& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToResult(const xmlrt::Member& member, Result& value)
{
    value = xmlrt::memberTo<Result>(member);
}

} // namespace Gelmora
