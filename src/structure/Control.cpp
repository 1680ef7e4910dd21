/*
 * Compiles the templates behind Control, defines its names and kinds, and registers it once they
 * are initialised. Conversion to and from a generic member is delegated to xmlrt.
 */
#include <Gelmora/Control.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<Control>;
template class detail::BasicValue<Control>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName Control::DefaultElementName = detail::elementName("Control");
const xmlrt::XmlName ControlImp::TypeOfControlAttributeName("TypeOfControl");
const xmlrt::XmlName ControlImp::IdAttributeName("Id");
// Must be spelled like ControlGroup::DefaultElementName, which is built by the same call in
// another unit.
const xmlrt::XmlName ControlImp::ControlGroupElementName = detail::elementName("ControlGroup");

const xmlrt::HashSet<std::string> ControlImp::Kinds = {
    "Input", "ControllerList", "ControllerPosition", "Output", "Program", "Timer", "Sarvelix"};

static const detail::Registration<Control> registration;

xmlrt::Member makeControlMember(const Control& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToControl(const xmlrt::Member& member, Control& value)
{
    value = xmlrt::memberTo<Control>(member);
}

} // namespace Gelmora
