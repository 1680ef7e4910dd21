/*
 * Holds the xsi, xsd and xmlns namespaces as constants, builds the xsi attribute names from them,
 * and spells names for output and messages. The getters hand out references to these constants, so
 * nothing is built on a call.
 */
#include "Namespaces.h"

#include <xmlrt/Exception.h>
#include <xmlrt/XmlName.h>
#include <xmlrt/XmlSchemaUtils.h>

namespace xmlrt {
namespace {

const XmlNamespace xsi("xsi", std::string(XsiUri));
const XmlNamespace xsd("xsd", std::string(XsdUri));
const XmlNamespace xmlns("xmlns", std::string(XmlnsUri));

} // namespace

// Defined here because they are built from `xsi`, and only within one unit is that order certain.
const XmlName XmlSchemaUtils::XsiTypeAttributeName("type", xsi);
const XmlName XmlSchemaUtils::XsiNilAttributeName("nil", xsi);
const XmlName XmlSchemaUtils::XsiSchemaLocationAttributeName("schemaLocation", xsi);
const XmlName XmlSchemaUtils::XsiNoNamespaceSchemaLocationAttributeName("noNamespaceSchemaLocation", xsi);

// Takes the type name exactly as "boolean"; any other, a prefixed one too, throws.
std::string XmlSchemaUtils::ConvertTypeToString(bool value, const std::string& schemaType)
{
    if (schemaType != "boolean")
        throw Exception("a flag cannot be written as " + schemaType);
    return value ? "true" : "false";
}

const XmlNamespace& XmlNamespace::getXsi() noexcept
{
    return xsi;
}

const XmlNamespace& XmlNamespace::getXsd() noexcept
{
    return xsd;
}

const XmlNamespace& XmlNamespace::getXmlns() noexcept
{
    return xmlns;
}

std::string XmlName::getQualifiedName() const
{
    return namespace_.getPrefix().empty() ? localName_ : namespace_.getPrefix() + ':' + localName_;
}

// The URI decides: without one the local name stands alone, even if there is a prefix. With URI u,
// name n gives {u}n, or p:n if its prefix is p.
std::string XmlName::asString() const
{
    if (namespace_.getURI().empty())
        return localName_;
    return namespace_.getPrefix().empty() ? '{' + namespace_.getURI() + '}' + localName_ : getQualifiedName();
}

} // namespace xmlrt
