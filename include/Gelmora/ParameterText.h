#pragma once

#include <Gelmora/Export.h>

#include <string>

namespace Gelmora {

/// Brings the text of a Parameter element into the form in which reading stores it.
///
/// The element's own two tags get the prefix "Gelmora", unless its start tag needs that prefix for
/// another namespace, and lose the declarations of the target namespace that no name inside relies on.
/// Every other byte stays. Declarations that the element inherited in a document are not in its text, so
/// only unmarshal can add those. A text that does not start with a well-formed Parameter element comes
/// back unchanged.
GELMORA_API std::string normalizeParameterText(const std::string& text);

} // namespace Gelmora
