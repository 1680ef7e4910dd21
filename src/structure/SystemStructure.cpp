/*
 * Compiles and registers SystemStructure, the parent that joins the system, control and result
 * blocks. It has an Id but no type attribute and no set of kinds here.
 */
#include <Gelmora/SystemStructure.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<SystemStructure>;
template class detail::BasicValue<SystemStructure>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemStructure::DefaultElementName = detail::elementName("SystemStructure");
const xmlrt::XmlName SystemStructureImp::IdAttributeName("Id");
const xmlrt::XmlName SystemStructureImp::ParameterElementName = detail::elementName("Parameter");
// The three block names have to agree with the DefaultElementName of SystemBlock, ControlBlock and
// ResultBlock. They are built afresh because the order of initialisation between units is not
// fixed.
const xmlrt::XmlName SystemStructureImp::SystemBlockElementName = detail::elementName("SystemBlock");
const xmlrt::XmlName SystemStructureImp::ControlBlockElementName = detail::elementName("ControlBlock");
const xmlrt::XmlName SystemStructureImp::ResultBlockElementName = detail::elementName("ResultBlock");

static const detail::Registration<SystemStructure> registration;

xmlrt::Member makeSystemStructureMember(const SystemStructure& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToSystemStructure(const xmlrt::Member& member, SystemStructure& value)
{
    value = xmlrt::memberTo<SystemStructure>(member);
}

} // namespace Gelmora
