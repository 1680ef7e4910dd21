#pragma once

#include <xmlrt/XmlAttribute.h>
#include <xmlrt/XmlName.h>

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace xmlrt {

/// Appends ` xmlns:prefix="uri"`, or ` xmlns="uri"` for an empty prefix, to a start tag being built.
XMLRT_CORE_API void appendDeclaration(std::string& tag, std::string_view prefix, std::string_view uri);

/// Writes UTF-8 XML, indented by two blanks a level, without an XML declaration.
///
/// The tags it writes are always namespace-well-formed: it declares a namespace on the first element
/// that uses it, and gives a name another prefix where its own is needed for another namespace. A name
/// or value that XML cannot carry raises Exception.
class XMLRT_CORE_API XmlWriter {
public:
    XmlWriter(const XmlWriter&) = delete;
    XmlWriter& operator=(const XmlWriter&) = delete;
    virtual ~XmlWriter();

    /// Writes a start tag, or with `empty` a self-closed one, whole or not at all. The last name is
    /// not used.
    void writeElementStart(const XmlName& name, const XmlAttributeSet& attributes = {}, bool empty = false,
                           const XmlName& = {});
    /// Closes the innermost open element, which must be `name`.
    void writeElementEnd(const XmlName& name);
    /// Writes `text` unchanged and unchecked, or with `escape` as character data.
    void write(const std::string& text, bool escape);
    void writeNewLine();

    void incrementIndent() noexcept { ++indent_; }
    void decrementIndent() noexcept { indent_ -= indent_ > 0 ? 1 : 0; }
    /// While on, the writer adds neither indentation nor line ends.
    void setIgnoreWhitespace(bool ignore) noexcept { ignoreWhitespace_ = ignore; }

    /// The URI that `prefix` stands for at this point; empty if none.
    std::string_view lookUpPrefix(std::string_view prefix) const noexcept;

protected:
    explicit XmlWriter(std::size_t initialSize);

    std::string text_;

private:
    struct OpenElement {
        std::size_t nameOffset; // in text_
        std::size_t nameSize;
        std::size_t outerScope; // the size of scope_ outside the element
    };

    void indentLine();
    OpenElement appendStartTag(const XmlName& name, const XmlAttributeSet& attributes);
    void appendName(std::string_view prefix, const std::string& localName);
    void declare(const std::string& prefix, const std::string& uri);
    std::string_view elementPrefix(const XmlNamespace& space, std::size_t outerScope);
    std::string_view attributePrefix(const XmlNamespace& space);
    std::string_view anyPrefix(const std::string& uri);

    std::vector<XmlNamespace> scope_;
    std::vector<OpenElement> open_;
    std::size_t indent_ = 0;
    bool ignoreWhitespace_ = false;
};

/// The writer whose output is a string.
class XMLRT_CORE_API XmlStringWriter : public XmlWriter {
public:
    explicit XmlStringWriter(std::size_t initialSize = 4096) : XmlWriter(initialSize) {}

    const std::string& getString() const& noexcept { return text_; }
    std::string getString() && noexcept { return std::move(text_); }
};

} // namespace xmlrt
