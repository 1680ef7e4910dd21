#include "Characters.h"
#include "Namespaces.h"

#include <xmlrt/Exception.h>
#include <xmlrt/XmlWriter.h>

#include <algorithm>

namespace xmlrt {
namespace {

const char* referenceFor(char c)
{
    switch (c) {
    case '&':
        return "&amp;";
    case '<':
        return "&lt;";
    case '>':
        return "&gt;";
    case '"':
        return "&quot;";
    case '\t':
        return "&#9;";
    case '\n':
        return "&#10;";
    case '\r':
        return "&#13;";
    default:
        return nullptr;
    }
}

void appendEscaped(std::string& out, std::string_view text)
{
    const char* const end = text.data() + text.size();
    for (const char* p = text.data();;) {
        const std::string_view run = between(p, skip<Unescaped>(p, end));
        out += run;
        p += run.size();
        if (p == end)
            return;
        const CodePoint c = decodeXmlChar(p, end);
        if (c.size == 0)
            throw Exception("XML cannot carry a value with " + describeCharacter(p, end));
        if (const char* reference = referenceFor(*p))
            out += reference;
        else
            out.append(p, c.size);
        p += c.size;
    }
}

void appendValue(std::string& out, std::string_view value)
{
    out += '=';
    out += '"';
    appendEscaped(out, value);
    out += '"';
}

void checkName(const std::string& name)
{
    const char* const end = name.data() + name.size();
    if (name.empty() || skipName(name.data(), end) != end)
        throw Exception("XML cannot carry the name \"" + name + '"');
}

bool isDefaultDeclaration(const XmlName& name)
{
    return name.getNamespace().getURI().empty() && std::string_view(name.getLocalName()) == "xmlns";
}

bool isPrefixDeclaration(const XmlName& name)
{
    return name.getNamespace().getURI() == XmlnsUri;
}

} // namespace

void appendDeclaration(std::string& tag, std::string_view prefix, std::string_view uri)
{
    tag += prefix.empty() ? " xmlns" : " xmlns:";
    tag += prefix;
    appendValue(tag, uri);
}

XmlWriter::XmlWriter(std::size_t initialSize) : scope_{XmlNamespace("xml", std::string(XmlUri))}
{
    text_.reserve(initialSize);
}

XmlWriter::~XmlWriter() = default;

void XmlWriter::writeElementStart(const XmlName& name, const XmlAttributeSet& attributes, bool empty,
                                  const XmlName&)
{
    const std::size_t textSize = text_.size();
    const std::size_t outerScope = scope_.size();
    try {
        const OpenElement element = appendStartTag(name, attributes);
        if (empty)
            text_ += '/';
        text_ += '>';
        if (empty)
            scope_.resize(outerScope);
        else
            open_.push_back(element);
    } catch (...) {
        text_.resize(textSize);
        scope_.resize(outerScope);
        throw;
    }
}

void XmlWriter::writeElementEnd(const XmlName& name)
{
    if (open_.empty())
        throw Exception("cannot end element " + name.asString() + ": none is open");
    const OpenElement element = open_.back();
    const std::string_view written = std::string_view(text_).substr(element.nameOffset, element.nameSize);
    if (written.substr(written.find(':') + 1) != name.getLocalName() ||
        lookUpPrefix(prefixOf(written)) != name.getNamespace().getURI())
        throw Exception("cannot end element " + name.asString() + ": " + std::string(written) + " is open");

    indentLine();
    text_ += '<';
    text_ += '/';
    text_.append(text_, element.nameOffset, element.nameSize);
    text_ += '>';
    scope_.resize(element.outerScope);
    open_.pop_back();
}

void XmlWriter::write(const std::string& text, bool escape)
{
    if (text.empty())
        return;
    std::string escaped; // apart, so that a text that is refused leaves nothing behind
    if (escape)
        appendEscaped(escaped, text);
    indentLine();
    text_ += escape ? escaped : text;
}

void XmlWriter::writeNewLine()
{
    if (!ignoreWhitespace_)
        text_ += '\n';
}

void XmlWriter::indentLine()
{
    if (!ignoreWhitespace_ && (text_.empty() || text_.back() == '\n'))
        text_.append(2 * indent_, ' ');
}

/// Appends all of a start tag but its closing bracket, and puts its declarations in force.
XmlWriter::OpenElement XmlWriter::appendStartTag(const XmlName& name, const XmlAttributeSet& attributes)
{
    // The caller's declarations come first: content that we cannot see may rely on them.
    const std::size_t outerScope = scope_.size();
    for (const XmlAttribute& attribute : attributes) {
        if (isDefaultDeclaration(attribute.getName()))
            declare({}, attribute.getValue());
        else if (isPrefixDeclaration(attribute.getName()))
            declare(attribute.getName().getLocalName(), attribute.getValue());
    }
    const std::size_t firstAdded = scope_.size();

    indentLine();
    text_ += '<';
    const std::size_t nameOffset = text_.size();
    appendName(elementPrefix(name.getNamespace(), outerScope), name.getLocalName());
    const OpenElement element{nameOffset, text_.size() - nameOffset, outerScope};

    for (const XmlAttribute& attribute : attributes)
        attributePrefix(attribute.getName().getNamespace());
    for (std::size_t i = firstAdded; i < scope_.size(); ++i)
        appendDeclaration(text_, scope_[i].getPrefix(), scope_[i].getURI());

    for (const XmlAttribute& attribute : attributes) {
        text_ += ' ';
        appendName(attributePrefix(attribute.getName().getNamespace()), attribute.getName().getLocalName());
        appendValue(text_, attribute.getValue());
    }
    return element;
}

void XmlWriter::appendName(std::string_view prefix, const std::string& localName)
{
    checkName(localName);
    if (!prefix.empty()) {
        text_ += prefix;
        text_ += ':';
    }
    text_ += localName;
}

// Namespaces. The prefixes returned are valid until the next declaration.

std::string_view XmlWriter::lookUpPrefix(std::string_view prefix) const noexcept
{
    const auto found = std::find_if(scope_.rbegin(), scope_.rend(), [prefix](const XmlNamespace& space) {
        return space.getPrefix() == prefix;
    });
    return found == scope_.rend() ? std::string_view() : found->getURI();
}

void XmlWriter::declare(const std::string& prefix, const std::string& uri)
{
    if (!prefix.empty())
        checkName(prefix);
    if (!isLegalDeclaration(prefix, uri))
        throw Exception("XML cannot bind the prefix \"" + prefix + "\" to \"" + uri + '"');
    scope_.emplace_back(prefix, uri);
}

std::string_view XmlWriter::elementPrefix(const XmlNamespace& space, std::size_t outerScope)
{
    const std::string& uri = space.getURI();
    const std::string_view prefix = uri.empty() ? std::string_view() : space.getPrefix();
    if (lookUpPrefix(prefix) == uri)
        return prefix;

    const bool taken = std::any_of(scope_.begin() + static_cast<std::ptrdiff_t>(outerScope), scope_.end(),
                                   [prefix](const XmlNamespace& own) { return own.getPrefix() == prefix; });
    if (taken && uri.empty())
        throw Exception("an element in no namespace cannot declare a default namespace");
    if (taken)
        return anyPrefix(uri);
    declare(std::string(prefix), uri);
    return prefix;
}

std::string_view XmlWriter::attributePrefix(const XmlNamespace& space)
{
    const std::string& uri = space.getURI();
    if (uri.empty())
        return {};
    if (uri == XmlnsUri)
        return "xmlns";

    // An attribute never rebinds a prefix: another name of the same tag may rely on it.
    const std::string& prefix = space.getPrefix();
    if (prefix.empty())
        return anyPrefix(uri);
    if (lookUpPrefix(prefix).empty())
        declare(prefix, uri);
    return lookUpPrefix(prefix) == uri ? prefix : anyPrefix(uri);
}

/// A prefix that stands for `uri` here, made up and declared if there is none.
std::string_view XmlWriter::anyPrefix(const std::string& uri)
{
    for (const XmlNamespace& space : scope_)
        if (!space.getPrefix().empty() && lookUpPrefix(space.getPrefix()) == uri)
            return space.getPrefix();
    for (std::size_t number = 1;; ++number) {
        const std::string prefix = "ns" + std::to_string(number);
        if (lookUpPrefix(prefix).empty()) {
            declare(prefix, uri);
            return scope_.back().getPrefix();
        }
    }
}

} // namespace xmlrt
