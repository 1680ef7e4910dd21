#pragma once

#include <xmlrt/XmlName.h>

#include <string>

namespace xmlrt {

/// The names and texts that XML Schema fixes for instance documents.
struct XMLRT_CORE_API XmlSchemaUtils {
    static const XmlName XsiTypeAttributeName;
    static const XmlName XsiNilAttributeName;
    static const XmlName XsiSchemaLocationAttributeName;
    static const XmlName XsiNoNamespaceSchemaLocationAttributeName;

    /// "true" or "false". Raises Exception for any `schemaType` but "boolean".
    static std::string ConvertTypeToString(bool value, const std::string& schemaType);
};

} // namespace xmlrt
