/*
 * Instantiates the body and value templates for Component, defines the XML names and the set of
 * kinds that go with them, and registers the type. Statics of one unit are initialised from top to
 * bottom, so the names exist before the registration is constructed; keep that order.
 */
#include <Gelmora/Component.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<Component>;
template class detail::BasicValue<Component>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName Component::DefaultElementName = detail::elementName("Component");
const xmlrt::XmlName ComponentImp::TypeOfComponentAttributeName("TypeOfComponent");
const xmlrt::XmlName ComponentImp::IdAttributeName("Id");
// Built from the string, not copied from ComponentGroup::DefaultElementName, because statics of
// another unit may not be initialised yet. The two spellings must stay equal.
const xmlrt::XmlName ComponentImp::ComponentGroupElementName = detail::elementName("ComponentGroup");

// Reservior and Reservoir are separate entries, so dropping either one changes which strings the
// set holds.
const xmlrt::HashSet<std::string> ComponentImp::Kinds = {
    "Armatur",       "Adapter",     "AirServiceUnit", "Axis",      "CableEncoder", "CableMotor",
    "Controller",    "Coupling",    "Distributor",    "Drive",     "DrivePackage", "ExternalForce",
    "ExternalMass",  "FlowControl", "Gear",           "Joint",     "Layer",        "Motor",
    "MountingKit",   "MultiAxis",   "PowerSupply",    "Reservior", "Reservoir",    "Sensor",
    "ShockAbsorber", "Tube",        "Valve",          "Variable"};

static const detail::Registration<Component> registration;

xmlrt::Member makeComponentMember(const Component& value)
{
    return xmlrt::makeTypedMember(value);
}

void memberToComponent(const xmlrt::Member& member, Component& value)
{
    value = xmlrt::memberTo<Component>(member);
}

} // namespace Gelmora
