#include <Gelmora/SystemTool.h>

#include "operations/Operations.h"

namespace Gelmora {

template class detail::BasicBody<SystemTool>;
template class detail::BasicValue<SystemTool>;

static const xmlrt::DecimalInit decimalInit;
const xmlrt::XmlName SystemTool::DefaultElementName = detail::elementName("SystemTool");
const xmlrt::XmlName SystemToolImp::SystemToolGroupElementName = detail::elementName("SystemToolGroup");
const xmlrt::XmlName SystemToolImp::SystemInformationElementName = detail::elementName("SystemInformation");
const xmlrt::XmlName SystemToolImp::ProgramInformationElementName = detail::elementName("ProgramInformation");
const xmlrt::XmlName SystemToolImp::GlobalParameterElementName = detail::elementName("GlobalParameter");
const xmlrt::XmlName SystemToolImp::SystemStructureElementName = detail::elementName("SystemStructure");

static const detail::Registration<SystemTool> registration;

xmlrt::Member makeSystemToolMember(const SystemTool& value)
{
    return xmlrt::makeTypedMember(value);
}

} // namespace Gelmora
