#pragma once

#include "Characters.h"

#include <xmlrt/Exception.h>
#include <xmlrt/XmlAttribute.h>

#include <string>
#include <string_view>

namespace xmlrt {

/// A start tag as spelt. Every prefix, an empty one too, begins where its name does.
struct Tag {
    std::string_view prefix;
    std::string_view localName;
    XmlReaderAttributeList attributes;
    bool selfClosed = false;
    /// False if the attributes are named like the first ones of the tag that this object held before.
    bool hasNewAttributes = false;
    /// Whether an attribute may have a prefix or be a namespace declaration. Most tags have none.
    bool hasQualifiedAttributes = false;
};

inline std::string_view qualifiedName(std::string_view prefix, std::string_view localName)
{
    return between(prefix.data(), localName.data() + localName.size());
}

/// Moves through a text one construct at a time and checks the syntax of each. It knows nothing of
/// nesting or of what prefixes mean. The views it hands out are valid while it lives.
class Scanner {
public:
    /// Other is never handed out.
    enum class Next { StartTag, EndTag, EndOfText, Other };

    explicit Scanner(std::string_view bytes) { moveTo(bytes, 0); }
    Scanner(const Scanner&) = delete;
    Scanner& operator=(const Scanner&) = delete;

    /// Consumes the byte-order mark and the XML declaration, and goes on in UTF-8. Must come first.
    void scanProlog();
    /// Consumes white space, comments and processing instructions. Throws at any other text.
    Next skipSpacing();
    /// Consumes everything up to the next tag.
    Next skipContent();
    /// Consumes the start tag that comes next into `tag`, which is new or holds an earlier tag of this text.
    /// It leaves to the caller what depends on namespaces: the attributes' URIs and hasQualifiedAttributes.
    void scanStartTag(Tag& tag);
    /// Consumes the end tag that comes next, which must spell `name`.
    void scanEndTag(std::string_view name);
    /// Consumes the rest of the text: white space, comments and processing instructions, then NULs.
    void scanEpilog();

    const char* position() const { return p_; }
    /// Words for what comes next: a tag, a character or the end of the text.
    std::string describeNext() const;

    /// An exception with exactly this message and the line and column of `at`.
    Exception error(const char* at, const std::string& message) const;
    [[noreturn]] void fail(const char* at, std::string_view expected, std::string_view found) const;

private:
    [[noreturn]] void fail(const char* at, std::string_view expected) const;
    [[noreturn]] void failExpecting(const char* at, char c) const;

    void moveTo(std::string_view text, std::size_t offset);
    bool accept(std::string_view literal);
    bool acceptSpace();

    std::string_view scanDeclaration();
    std::string_view scanDeclarationValue();
    bool skipCommentOrInstruction();
    void skipThrough(std::string_view terminator);

    Next next() const;
    bool repeats(const char* p, std::string_view earlier) const;
    void skipOtherSpacing();
    void skipOtherContent();
    void scanOtherEndTag(std::string_view name);

    // These take and return the position, which lets it stay in a register through a whole tag.
    const char* expect(const char* p, char c) const;
    const char* scanName(const char* p, std::string_view& prefix, std::string_view& localName) const;
    const char* scanElementName(const char* p, Tag& tag) const;
    const char* scanRestOfTag(const char* p, Tag& tag) const;
    const char* scanQuoted(const char* p, std::string_view& source) const;
    const char* scanValue(const char* p, std::string_view& source) const;
    const char* skipCharacterOrReference(const char* p) const;

    std::string transcoded_;
    const char* begin_ = nullptr;
    const char* end_ = nullptr;
    const char* p_ = nullptr;
};

// What happens at every element is inline; the "other" functions take the rarer cases.

inline Scanner::Next Scanner::next() const
{
    if (p_ == end_)
        return Next::EndOfText;
    const char kind = p_ + 1 != end_ ? p_[1] : '\0';
    if (*p_ != '<' || kind == '!' || kind == '?')
        return Next::Other;
    return kind == '/' ? Next::EndTag : Next::StartTag;
}

inline bool Scanner::repeats(const char* p, std::string_view earlier) const
{
    return between(p, end_).size() >= earlier.size() && same({p, earlier.size()}, earlier);
}

inline Scanner::Next Scanner::skipSpacing()
{
    for (;; skipOtherSpacing()) {
        p_ = skipSpace(p_, end_);
        if (const Next kind = next(); kind != Next::Other)
            return kind;
    }
}

inline Scanner::Next Scanner::skipContent()
{
    for (;; skipOtherContent()) {
        p_ = skip<PlainText>(p_, end_);
        if (const Next kind = next(); kind != Next::Other)
            return kind;
    }
}

inline void Scanner::scanEndTag(std::string_view name)
{
    const std::size_t size = name.size() + 3;
    if (between(p_, end_).size() >= size && p_[size - 1] == '>' && same({p_ + 2, name.size()}, name))
        p_ += size;
    else
        scanOtherEndTag(name);
}

} // namespace xmlrt
