#pragma once

#include <cstddef>
#include <string_view>

namespace xmlrt {

constexpr std::string_view XmlUri = "http://www.w3.org/XML/1998/namespace";
constexpr std::string_view XmlnsUri = "http://www.w3.org/2000/xmlns/";
constexpr std::string_view XsiUri = "http://www.w3.org/2001/XMLSchema-instance";
constexpr std::string_view XsdUri = "http://www.w3.org/2001/XMLSchema";

/// What stands before the colon of a qualified name; empty if it has none.
constexpr std::string_view prefixOf(std::string_view name)
{
    const std::size_t colon = name.find(':');
    return name.substr(0, colon == name.npos ? 0 : colon);
}

/// Whether a document may bind `prefix` (empty for the default namespace) to `uri`: "xml" and its URI go
/// only together, "xmlns" and its URI are never declared, and only the default can be undeclared.
constexpr bool isLegalDeclaration(std::string_view prefix, std::string_view uri)
{
    return (prefix == "xml") == (uri == XmlUri) && prefix != "xmlns" && uri != XmlnsUri &&
           (prefix.empty() || !uri.empty());
}

} // namespace xmlrt
