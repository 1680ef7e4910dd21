/*
 * Compiles and registers ControlBlock, a container with neither a type attribute nor a set of
 * kinds here; the one name besides its own is that of its Control children.
 */
#include <Gelmora/ControlBlock.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<ControlBlock>;
template class detail::BasicValue<ControlBlock>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName ControlBlock::DefaultElementName = detail::elementName("ControlBlock");
// Has to match Control::DefaultElementName, or the block and its children would go by different
// names.
const xmlrt::XmlName ControlBlockImp::ControlElementName = detail::elementName("Control");

static const detail::Registration<ControlBlock> registration;

xmlrt::Member makeControlBlockMember(const ControlBlock& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToControlBlock(const xmlrt::Member& member, ControlBlock& value)
{
    value = xmlrt::memberTo<ControlBlock>(member);
}

} // namespace Gelmora
