/*
 * Moves the four xsi attributes between tags and the settings of an element. Reading clears the
 * settings, then applies each attribute that matches; writing turns the settings that are present
 * back into attributes.
 */
#include <xmlrt/XmlMarshaller.h>
#include <xmlrt/XmlSchemaUtils.h>

namespace xmlrt {
namespace {

bool isTrue(const std::string& text)
{
    // Any other text, "TRUE" for instance, counts as false and raises no error.
    return text == "true" || text == "1";
}

/// False if `attribute` is none of the four.
bool applyXsiAttribute(const XmlReaderAttribute& attribute, XmlBindingHandle& handle)
{
    if (attribute.uri.empty())
        return false;
    // Only the presence of xsi:type is recorded; its value is not read here, and addXsiType writes
    // the name its caller passes.
    if (attribute.hasName(XmlSchemaUtils::XsiTypeAttributeName))
        handle.setMarshalXsiType(true);
    else if (attribute.hasName(XmlSchemaUtils::XsiNilAttributeName))
        handle.setXsiNil(isTrue(attribute.getValue()));
    else if (attribute.hasName(XmlSchemaUtils::XsiSchemaLocationAttributeName))
        handle.setXsiSchemaLocation(attribute.getValue());
    else if (attribute.hasName(XmlSchemaUtils::XsiNoNamespaceSchemaLocationAttributeName))
        handle.setXsiNoNamespaceSchemaLocation(attribute.getValue());
    else
        return false;
    return true;
}

} // namespace

Marshaller::~Marshaller() = default;

std::string Marshaller::typeId() const
{
    return typeIdChar();
}

Marshaller::Format XmlMarshaller::getFormat() const
{
    return Format::Xml;
}

void XmlMarshaller::unmarshalXsiAttributes(const XmlReaderAttributeList& attributes, XmlBindingHandle& handle)
{
    // Without the reset, settings from an earlier read would survive where this tag lacks the
    // attribute.
    handle.body().resetXsi();
    for (const XmlReaderAttribute& attribute : attributes)
        applyXsiAttribute(attribute, handle);
}

void XmlMarshaller::unmarshalXsiAttributes(const XmlReaderAttributeList& attributes, XmlAttributeSet& others,
                                           XmlBindingHandle& handle)
{
    handle.body().resetXsi();
    XmlReaderAttributeList rest;
    for (const XmlReaderAttribute& attribute : attributes)
        if (!applyXsiAttribute(attribute, handle))
            rest.push_back(attribute);
    // Attributes already in `others` stay, but one of the same name gets the new value.
    others.add(rest);
}

void XmlMarshaller::addXsiType(const XmlName& type, XmlAttributeSet& attributes)
{
    // The prefix occurs inside the attribute's value, not in a name, so its declaration is added
    // explicitly. Type "Item" with prefix "p" gives xmlns:p and xsi:type="p:Item".
    if (!type.getNamespace().getURI().empty())
        attributes.addNamespaceAttribute(type.getNamespace());
    attributes.add(XmlSchemaUtils::XsiTypeAttributeName, type.getQualifiedName());
}

void XmlMarshaller::addXsiAttributes(const XsiSettings& settings, const XmlName& type,
                                     XmlAttributeSet& attributes)
{
    if (settings.marshalType)
        addXsiType(type, attributes);
    // A nil that isn't set is left out, not written as "false".
    if (settings.nil)
        attributes.add(XmlSchemaUtils::XsiNilAttributeName,
                       XmlSchemaUtils::ConvertTypeToString(true, "boolean"));
    // This tests presence, not content: a location that is set but empty is still written.
    if (settings.schemaLocation)
        attributes.add(XmlSchemaUtils::XsiSchemaLocationAttributeName, *settings.schemaLocation);
    if (settings.noNamespaceSchemaLocation)
        attributes.add(XmlSchemaUtils::XsiNoNamespaceSchemaLocationAttributeName,
                       *settings.noNamespaceSchemaLocation);
}

} // namespace xmlrt
