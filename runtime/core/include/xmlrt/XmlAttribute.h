#pragma once

#include <xmlrt/XmlName.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xmlrt {

class XMLRT_CORE_API XmlAttribute {
public:
    XmlAttribute() = default;
    XmlAttribute(XmlName name, std::string value) : name_(std::move(name)), value_(std::move(value)) {}

    const XmlName& getName() const noexcept { return name_; }
    const std::string& getValue() const noexcept { return value_; }

private:
    XmlName name_;
    std::string value_;
};

/// An attribute or namespace declaration as a reader met it. The views are valid while the reader lives.
struct XMLRT_CORE_API XmlReaderAttribute {
    std::string_view prefix;
    std::string_view localName;
    std::string_view uri;
    /// What stands between the quotes.
    std::string_view source;

    bool hasName(const XmlName& name) const noexcept
    {
        return uri == name.getNamespace().getURI() && localName == name.getLocalName();
    }

    /// The value, with references decoded and white space normalised.
    std::string getValue() const;
};

/// The attributes of one start tag, in document order; no two have the same name.
using XmlReaderAttributeList = std::vector<XmlReaderAttribute>;

/// Attributes in the order added. Adding a name again replaces its value and keeps its place.
class XMLRT_CORE_API XmlAttributeSet {
public:
    void add(const XmlName& name, const std::string& value);
    void add(const XmlAttribute& attribute) { add(attribute.getName(), attribute.getValue()); }
    void add(const XmlReaderAttributeList& attributes);
    /// Adds the declaration of `space`: xmlns:prefix, or xmlns if it has no prefix.
    void addNamespaceAttribute(const XmlNamespace& space);

    /// Copies the attribute called `name` to `attribute`; false, and no change, if there is none.
    bool find(const XmlName& name, XmlAttribute& attribute) const;
    /// Takes out the attribute of the same name, if there is one.
    void remove(const XmlAttribute& attribute);

    std::size_t size() const noexcept { return attributes_.size(); }
    std::vector<XmlAttribute>::const_iterator begin() const noexcept { return attributes_.begin(); }
    std::vector<XmlAttribute>::const_iterator end() const noexcept { return attributes_.end(); }

private:
    /// The index of `name` among the first `count` attributes, or `count`.
    std::size_t indexOf(const XmlName& name, std::size_t count) const noexcept;
    void addAmong(std::size_t count, const XmlName& name, const std::string& value);

    std::vector<XmlAttribute> attributes_;
};

} // namespace xmlrt
