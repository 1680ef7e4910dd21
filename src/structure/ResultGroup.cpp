/*
 * Compiles the templates behind ResultGroup, defines its names and kinds, and registers it. Its
 * parameters are set and read through a ResultGroupSequenceType, which has its own definition of
 * the Parameter element name.
 */
#include <Gelmora/ResultGroup.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<ResultGroup>;
template class detail::BasicValue<ResultGroup>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ResultGroup::DefaultElementName = detail::elementName("ResultGroup");
const xmlrt::XmlName ResultGroupImp::TypeOfGroupAttributeName("TypeOfGroup");
const xmlrt::XmlName ResultGroupImp::IdAttributeName("Id");
const xmlrt::XmlName ResultGroupImp::ParameterElementName = detail::elementName("Parameter");

// The strings are data: a respelled entry is a different kind, and documents that use the present
// spelling would no longer match it.
const xmlrt::HashSet<std::string> ResultGroupImp::Kinds = {"Data", "Header", "Optimisation",
                                                           "CentreOfGrafity"};

static const detail::Registration<ResultGroup> registration;

xmlrt::Member makeResultGroupMember(const ResultGroup& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToResultGroup(const xmlrt::Member& member, ResultGroup& value)
{
    value = xmlrt::memberTo<ResultGroup>(member);
}

} // namespace Gelmora
