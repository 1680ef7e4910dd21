/*
 * Decodes attribute values as a text spells them, and keeps a set of attributes that owns its
 * strings. Names are looked up by a linear scan in the order they were added, and adding a name
 * that the set already has replaces that entry in place. Taking over a reader's list decodes each
 * value, so the set no longer depends on the text.
 */
#include "Characters.h"

#include <xmlrt/XmlAttribute.h>

namespace xmlrt {

std::string XmlReaderAttribute::getValue() const
{
    const char* const end = source.data() + source.size();
    const char* p = skip<Unescaped>(source.data(), end);
    std::string value(source.data(), p);
    while (p != end) {
        // A reference is appended as decoded and escapes the blank rule below: &#10; stays a line
        // feed, while a line feed typed in the text becomes a space. Size 0 means that nothing was
        // decoded, and the character is taken as it is.
        const CodePoint reference = *p == '&' ? decodeReference(p, end) : CodePoint{};
        if (reference.size != 0) {
            appendUtf8(value, reference.value);
            p += reference.size;
            continue;
        }
        const char c = *p++;
        if (c == '\r' && p != end && *p == '\n')
            continue; // CR LF is one line end, and so one blank
        value += is<Space>(c) ? ' ' : c;
    }
    return value;
}

// Returns `count` itself if none of the first `count` names matches.
std::size_t XmlAttributeSet::indexOf(const XmlName& name, std::size_t count) const noexcept
{
    std::size_t index = 0;
    while (index < count && attributes_[index].getName() != name)
        ++index;
    return index;
}

void XmlAttributeSet::addAmong(std::size_t count, const XmlName& name, const std::string& value)
{
    const std::size_t index = indexOf(name, count);
    if (index < count)
        attributes_[index] = XmlAttribute(name, value);
    else
        attributes_.emplace_back(name, value);
}

void XmlAttributeSet::add(const XmlName& name, const std::string& value)
{
    if (attributes_.empty()) // or `name` and `value` might be our own, and move
        attributes_.reserve(4);
    addAmong(size(), name, value);
}

void XmlAttributeSet::add(const XmlReaderAttributeList& attributes)
{
    // The list's names are distinct; comparing them with each other again would be quadratic.
    const std::size_t earlier = size();
    for (const XmlReaderAttribute& attribute : attributes) {
        const XmlNamespace space(std::string(attribute.prefix), std::string(attribute.uri));
        addAmong(earlier, XmlName(std::string(attribute.localName), space), attribute.getValue());
    }
}

// An empty prefix gives the name xmlns, and prefix a gives xmlns:a.
void XmlAttributeSet::addNamespaceAttribute(const XmlNamespace& space)
{
    const std::string& prefix = space.getPrefix();
    add(prefix.empty() ? XmlName("xmlns") : XmlName(prefix, XmlNamespace::getXmlns()), space.getURI());
}

bool XmlAttributeSet::find(const XmlName& name, XmlAttribute& attribute) const
{
    const std::size_t index = indexOf(name, size());
    if (index == size())
        return false;
    attribute = attributes_[index];
    return true;
}

// Goes by the name alone; the value may differ, and an absent name changes nothing.
void XmlAttributeSet::remove(const XmlAttribute& attribute)
{
    const std::size_t index = indexOf(attribute.getName(), size());
    if (index < size())
        attributes_.erase(begin() + static_cast<std::ptrdiff_t>(index));
}

} // namespace xmlrt
