#pragma once

#include <xmlrt/Exception.h>
#include <xmlrt/XmlAttribute.h>
#include <xmlrt/XmlName.h>

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace xmlrt {

/// The reader compares names as they are, so it needs no form of its own.
using XmlReaderName = XmlName;

/// An element as it stands in the text, with what one must know to move it into another document.
struct XmlElementSource {
    struct Declaration {
        std::string_view prefix;
        /// Empty for a default namespace that is undeclared, or was never declared.
        std::string_view uri;
        /// The attribute within `text`, from its name to its closing quote; empty if it is inherited.
        std::string_view source;
        /// Whether an attribute, a descendant or the value of an xsi:type relies on it.
        bool used;
    };

    std::string_view text;
    std::string_view prefix;
    std::string_view localName;
    std::string_view uri;
    /// The end of `text` from its "</" on; empty if the element is self-closed.
    std::string_view endTag;
    /// Those of the start tag in their order, then the inherited ones that are used. Where an xsi:type
    /// names "xsi" or "xsd" and nothing declares it, the usual declaration counts as inherited.
    std::vector<Declaration> declarations;
};

/// A strict, namespace-aware pull reader of XML 1.0 in UTF-8, UTF-16, ISO-8859-1 or US-ASCII. It hands
/// out UTF-8, refuses a DOCTYPE, and looks no further into the text than it is asked to.
///
/// White space, comments and processing instructions between elements are skipped; other text there is
/// an error. Every error is an Exception with a line and a column. After asking for the wrong element
/// one may ask again; after malformed text every further read fails.
class XMLRT_CORE_API XmlReader {
public:
    enum NodeType { NoNode = 0, StartTag = 1, SelfClosedTag = 2, EndTag = 3 };

    /// Stands for any name in readElement.
    static const XmlName NullName;

    /// Reads its own copy of `text`.
    explicit XmlReader(const std::string& text);
    /// Borrows `length` bytes, which need no terminator and must outlive the reader.
    XmlReader(const unsigned char* bytes, std::size_t length);
    XmlReader(const XmlReader&) = delete;
    XmlReader& operator=(const XmlReader&) = delete;
    ~XmlReader();

    static const XmlReaderName& asXmlReaderName(const XmlName& name) noexcept { return name; }

    /// For a text that was cut out of its document: an undeclared prefix is then no error, and an element
    /// that has one counts as in no namespace.
    void allowUndeclaredPrefixes() noexcept;

    /// Whether the start tag of that element comes next. Consumes nothing.
    bool isElementNext(const XmlName& name);
    bool isElementNextI(const std::string& localName, const std::string& uri);

    /// Consumes the start tag of `name`. Throws if anything else comes next.
    void readElementStartI(const XmlReaderName& name);
    /// Closes the open element `name`, a self-closed one too. Throws if it has a child left.
    void readElementEnd(const XmlName& name);
    /// Consumes all that follows the root element: white space, comments and processing instructions, and
    /// last any NUL characters, which may terminate a buffer. Throws at anything else, and unless the root
    /// has been read to its end.
    void readDocumentEnd();

    /// Consumes the next element and returns its source text, which lacks the declarations that it
    /// inherits. Throws if no such element comes next.
    std::string readElement(const XmlName& name);
    /// readElement(NullName) without the copy, and with those declarations. Valid until the next call.
    const XmlElementSource& readElementSource();
    /// Counts `size` bytes of inherited declarations that the caller copies into that element. Throws, and
    /// fails every further read, if the total would pass 8 MiB plus 16 times the size of the text.
    void chargeInheritedDeclarations(std::size_t size);

    NodeType getLastNodeType() const noexcept;
    /// The attributes of the tag that readElementStartI consumed last.
    const XmlReaderAttributeList& getLastAttributesI() const noexcept;
    /// An exception with exactly this message and the position of that same tag.
    Exception errorAtLastStartTag(const std::string& message) const;

private:
    class Parser;
    std::unique_ptr<Parser> parser_;
};

} // namespace xmlrt
