#pragma once

// A Parameter is held as the XML text of the whole element. The text must mean the same wherever it is
// written, so it carries every declaration that it uses and relies on its surroundings for two things
// only: "Gelmora" stands for the target namespace, and there is no default namespace.

#include <xmlrt/Core.h>

#include <string>
#include <vector>

namespace Gelmora::detail {

/// Appends the text of each element called `name` that comes next.
void readParameterTexts(xmlrt::XmlReader& reader, const xmlrt::XmlName& name,
                        std::vector<std::string>& texts);

/// Adds the declarations that the element `name`, about to be written, needs in order to hold `texts`.
void declareForTexts(const xmlrt::XmlWriter& writer, const xmlrt::XmlName& name,
                     const std::vector<std::string>& texts, xmlrt::XmlAttributeSet& attributes);

} // namespace Gelmora::detail
