#pragma once

#include <xmlrt/CoreExport.h>

#include <string>
#include <tuple>
#include <utility>

namespace xmlrt {

/// A namespace URI with the prefix to write it under. An empty URI is no namespace.
class XMLRT_CORE_API XmlNamespace {
public:
    XmlNamespace() = default;
    XmlNamespace(std::string prefix, std::string uri) : prefix_(std::move(prefix)), uri_(std::move(uri)) {}

    const std::string& getPrefix() const noexcept { return prefix_; }
    const std::string& getURI() const noexcept { return uri_; }

    static const XmlNamespace& getXsi() noexcept;
    static const XmlNamespace& getXsd() noexcept;
    static const XmlNamespace& getXmlns() noexcept;

private:
    std::string prefix_;
    std::string uri_;
};

/// The name of an element or attribute. Names compare by URI and local name, never by prefix.
class XMLRT_CORE_API XmlName {
public:
    XmlName() = default;
    XmlName(const char* localName) : localName_(localName) {}
    XmlName(std::string localName) : localName_(std::move(localName)) {}
    XmlName(std::string localName, XmlNamespace space)
        : localName_(std::move(localName)), namespace_(std::move(space))
    {
    }

    const std::string& getLocalName() const noexcept { return localName_; }
    const XmlNamespace& getNamespace() const noexcept { return namespace_; }

    /// "prefix:local", or the local name alone if there is no prefix.
    std::string getQualifiedName() const;
    /// The name for a message: the qualified name, or "{URI}local" where no prefix shows the namespace.
    std::string asString() const;

private:
    std::string localName_;
    XmlNamespace namespace_;
};

inline bool operator==(const XmlName& a, const XmlName& b) noexcept
{
    return a.getLocalName() == b.getLocalName() && a.getNamespace().getURI() == b.getNamespace().getURI();
}

inline bool operator!=(const XmlName& a, const XmlName& b) noexcept
{
    return !(a == b);
}

inline bool operator<(const XmlName& a, const XmlName& b) noexcept
{
    return std::tie(a.getNamespace().getURI(), a.getLocalName()) <
           std::tie(b.getNamespace().getURI(), b.getLocalName());
}

} // namespace xmlrt
