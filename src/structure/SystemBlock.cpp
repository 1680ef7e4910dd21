/*
 * Compiles and registers SystemBlock, which holds two separate lists, one of groups and one of
 * components, and so defines an element name for each.
 */
#include <Gelmora/SystemBlock.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<SystemBlock>;
template class detail::BasicValue<SystemBlock>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemBlock::DefaultElementName = detail::elementName("SystemBlock");
// Both names repeat the default element names of the child types, which are built in other units
// and may not be initialised yet at this point.
const xmlrt::XmlName SystemBlockImp::SystemGroupElementName = detail::elementName("SystemGroup");
const xmlrt::XmlName SystemBlockImp::ComponentElementName = detail::elementName("Component");

static const detail::Registration<SystemBlock> registration;

xmlrt::Member makeSystemBlockMember(const SystemBlock& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToSystemBlock(const xmlrt::Member& member, SystemBlock& value)
{
    value = xmlrt::memberTo<SystemBlock>(member);
}

} // namespace Gelmora
