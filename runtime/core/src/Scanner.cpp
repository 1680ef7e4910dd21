/*
 * Walks through a text from begin_ to end_, checks its markup and hands out names and values as
 * views into it, with references checked but not replaced. The const helpers take a position and
 * return the one behind what they checked; the other methods store their progress in p_. The
 * prolog has to come first, since it may replace the text by a UTF-8 copy in transcoded_. Errors
 * are thrown with a line and column, which are counted only then.
 */
#include "Scanner.h"

#include "Encoding.h"

#include <algorithm>

namespace xmlrt {
namespace {

std::string quoted(std::string_view text)
{
    return '"' + std::string(text) + '"';
}

// Gives the same words at another place, so both places must lie in one text and spell the same.
void shift(std::string_view& view, std::ptrdiff_t distance)
{
    view = {view.data() + distance, view.size()};
}

bool isVersion(std::string_view text)
{
    // More than two characters are required, so that "1." without a digit fails.
    return text.size() > 2 && text.substr(0, 2) == "1." &&
           text.find_first_not_of("0123456789", 2) == text.npos;
}

} // namespace

// Errors

Exception Scanner::error(const char* at, const std::string& message) const
{
    std::size_t line = 1;
    std::size_t column = 1;
    // `at` must lie between begin_ and end_, or the walk never meets it.
    for (const char* p = begin_; p != at; ++p) {
        // A carriage return before a line feed is left to that line feed, so the pair counts as
        // one line end. Continuation bytes add no column: columns count characters, not bytes.
        if (*p == '\n' || (*p == '\r' && (p + 1 == end_ || p[1] != '\n'))) {
            ++line;
            column = 1;
        } else if ((*p & 0xC0) != 0x80) {
            ++column;
        }
    }
    return Exception(message, line, column);
}

void Scanner::fail(const char* at, std::string_view expected, std::string_view found) const
{
    // This exception is built only for its position, which the message has to spell out.
    const Exception place = error(at, {});
    throw Exception("line " + std::to_string(place.getLine()) + ", column " +
                        std::to_string(place.getColumn()) + ": expected " + std::string(expected) +
                        ", found " + std::string(found),
                    place.getLine(), place.getColumn());
}

void Scanner::fail(const char* at, std::string_view expected) const
{
    fail(at, expected, describeCharacter(at, end_));
}

void Scanner::failExpecting(const char* at, char c) const
{
    fail(at, quoted({&c, 1}));
}

std::string Scanner::describeNext() const
{
    const bool isEndTag = next() == Next::EndTag;
    // A `<` without a name behind it is described as a mere character.
    if (!isEndTag && (next() != Next::StartTag || skipName(p_ + 1, end_) == p_ + 1))
        return describeCharacter(p_, end_);
    const char* last = skipName(p_ + (isEndTag ? 2 : 1), end_);
    if (last != end_ && *last == ':')
        last = skipName(last + 1, end_);
    return (isEndTag ? "end tag " : "start tag ") + std::string(between(p_, last)) + '>';
}

// Small pieces

inline bool Scanner::accept(std::string_view literal)
{
    if (between(p_, end_).substr(0, literal.size()) != literal)
        return false;
    p_ += literal.size();
    return true;
}

bool Scanner::acceptSpace()
{
    const char* const first = p_;
    p_ = skipSpace(p_, end_);
    return p_ != first;
}

inline const char* Scanner::expect(const char* p, char c) const
{
    if (p == end_ || *p != c)
        failExpecting(p, c);
    return p + 1;
}

inline const char* Scanner::scanName(const char* p, std::string_view& prefix,
                                     std::string_view& localName) const
{
    // Even an empty prefix must point at the start of the name: scanElementName and scanStartTag
    // use its address to find the earlier markup.
    prefix = between(p, p);
    const char* last = skipName(p, end_);
    if (last != p && last != end_ && *last == ':') {
        prefix = between(p, last);
        p = last + 1;
        last = skipName(p, end_);
    }
    if (last == p)
        fail(p, "a name");
    localName = between(p, last);
    return last;
}

const char* Scanner::skipCharacterOrReference(const char* p) const
{
    if (p != end_ && *p == '&') {
        const CodePoint reference = decodeReference(p, end_);
        if (reference.size != 0)
            return p + reference.size;
        // Takes in what looks like the whole reference, for the message only: "&nbsp;" is quoted
        // with its semicolon.
        const char* const last = skip<NameRest>(p + (between(p, end_).substr(1, 1) == "#" ? 2 : 1), end_);
        fail(p, "a reference to a predefined entity or a legal character",
             quoted(between(p, last != end_ && *last == ';' ? last + 1 : last)));
    }
    const CodePoint c = decodeXmlChar(p, end_);
    if (c.size == 0)
        fail(p, "a legal character");
    return p + c.size;
}

/// From behind an attribute's name to behind its closing quote.
inline const char* Scanner::scanValue(const char* p, std::string_view& source) const
{
    p = skipSpace(expect(skipSpace(p, end_), '='), end_);
    if (p == end_ || (*p != '"' && *p != '\''))
        fail(p, "a quote");
    return scanQuoted(p, source);
}

inline const char* Scanner::scanQuoted(const char* p, std::string_view& source) const
{
    const char quote = *p;
    const char* const first = p + 1;
    // The run also stops at the other kind of quote, at references and at wide characters; the
    // body checks one of these and goes on. At the end of the text the body is entered to report
    // the missing quote.
    for (p = skip<PlainValue>(first, end_); p == end_ || *p != quote; p = skip<PlainValue>(p, end_)) {
        if (p == end_ || *p == '<')
            fail(p, "the closing quote");
        p = skipCharacterOrReference(p);
    }
    source = between(first, p);
    return p + 1;
}

/// Consumes legal characters up to and including the first `terminator`.
void Scanner::skipThrough(std::string_view terminator)
{
    const std::string_view rest = between(p_, end_);
    // Without a terminator, `last` is the end of the text, so an illegal character on the way is
    // reported before the missing terminator.
    const char* const last = p_ + std::min(rest.find(terminator), rest.size());
    // An ampersand is in the class Legal and is passed over here, so it starts no reference. As
    // the terminators are ASCII, no wide character can reach across `last`, and the loop is sure
    // to meet it.
    while ((p_ = skip<Legal>(p_, last)) != last)
        p_ = skipCharacterOrReference(p_);
    if (!accept(terminator))
        fail(p_, quoted(terminator));
}

// The prolog

void Scanner::moveTo(std::string_view text, std::size_t offset)
{
    begin_ = text.data();
    end_ = begin_ + text.size();
    p_ = begin_ + offset;
}

void Scanner::scanProlog()
{
    constexpr std::string_view Supported = "the encoding UTF-8, UTF-16, ISO-8859-1 or US-ASCII";
    const auto transcode = [this](Encoding encoding) {
        // Only ASCII lies behind us, which keeps its length.
        const std::size_t offset = between(begin_, p_).size();
        transcoded_ = toUtf8(between(begin_, end_), encoding);
        moveTo(transcoded_, offset);
    };

    const Signature& signature = findSignature(between(begin_, end_));
    if (signature.encoding == Encoding::Unsupported)
        fail(p_, Supported, signature.name);
    // Moving begin_ behind the mark keeps it out of the column count.
    if (signature.isMark)
        moveTo(between(begin_ + signature.bytes.size(), end_), 0);
    // The declaration is compared byte by byte with ASCII literals, so UTF-16 has to be converted
    // before it can be read.
    if (signature.encoding != Encoding::Utf8)
        transcode(signature.encoding);

    const std::string_view name = scanDeclaration();
    const Encoding encoding = name.empty() ? signature.encoding : declaredEncoding(signature, name);
    if (encoding == Encoding::Unsupported) {
        // A declared UTF-16 of either byte order is a supported name that contradicts the bytes,
        // so it gets the second message.
        if (signature.bytes.empty() && !equalsIgnoringCase(name.substr(0, 6), "UTF-16"))
            fail(name.data(), Supported, name);
        fail(name.data(), "the encoding " + std::string(signature.name) + ", as the first bytes show", name);
    }
    // Reached only by a text without telling bytes, since any other signature yields its own
    // encoding or Unsupported. No text is thus transcoded twice.
    if (encoding != signature.encoding)
        transcode(encoding);
}

/// Consumes the XML declaration, if there is one, and returns the encoding that it names, if any.
std::string_view Scanner::scanDeclaration()
{
    // "<?xml-stylesheet" also begins this way. Without white space behind the literal, p_ goes
    // back and the instruction is left to later scanning.
    if (!accept("<?xml") || !acceptSpace()) {
        p_ = begin_;
        return {};
    }
    if (!accept("version"))
        fail(p_, "\"version\"");
    const std::string_view version = scanDeclarationValue();
    if (!isVersion(version))
        fail(version.data(), "the version 1.x", quoted(version));

    std::string_view encoding;
    // Each further part needs white space before it and has a fixed place, so "standalone" ahead
    // of "encoding" ends in the error for a missing "?>".
    bool spaced = acceptSpace();
    if (spaced && accept("encoding")) {
        encoding = scanDeclarationValue();
        spaced = acceptSpace();
    }
    if (spaced && accept("standalone")) {
        const std::string_view standalone = scanDeclarationValue();
        if (standalone != "yes" && standalone != "no")
            fail(standalone.data(), "yes or no", quoted(standalone));
        acceptSpace();
    }
    if (!accept("?>"))
        fail(p_, "\"?>\"");
    return encoding;
}

std::string_view Scanner::scanDeclarationValue()
{
    std::string_view value;
    p_ = scanValue(p_, value);
    // The quote is not in NameRest, so the run cannot leave the value. If it stops early, `last`
    // is the offending character.
    const char* const last = skip<NameRest>(value.data(), end_);
    if (value.empty() || last != value.data() + value.size())
        fail(last, "a letter or digit");
    return value;
}

// Between tags

bool Scanner::skipCommentOrInstruction()
{
    if (accept("<!--")) {
        // Two hyphens may not occur within a comment, so the first pair has to be the one that
        // closes it.
        skipThrough("--");
        if (!accept(">"))
            fail(p_, "\">\" behind \"--\" in a comment");
        return true;
    }
    if (!accept("<?"))
        return false;
    const std::string_view target = between(p_, skipName(p_, end_));
    if (target.empty())
        fail(p_, "a name");
    // Refused in any mix of cases. A proper declaration has already been consumed by
    // scanDeclaration.
    if (equalsIgnoringCase(target, "XML"))
        fail(p_, "a processing instruction",
             quoted(target) + ", which is reserved for the start of the text");
    p_ += target.size();
    if (acceptSpace())
        skipThrough("?>");
    else if (!accept("?>"))
        fail(p_, "white space or \"?>\"");
    return true;
}

void Scanner::skipOtherSpacing()
{
    const char* const first = p_;
    // Reads p_ without a bound check, so the caller must have ruled out the end of the text.
    if (*first != '<')
        fail(first, "a tag");
    // When this returns false, p_ has not moved, and the literals below are compared from `first`.
    // The last wording fits only if the caller has dealt with tags already.
    if (!skipCommentOrInstruction())
        fail(first, "a tag",
             accept("<!DOCTYPE")   ? "a DOCTYPE, which is not supported"
             : accept("<![CDATA[") ? "a CDATA section"
                                   : "\"<!\"");
}

void Scanner::skipOtherContent()
{
    const char* const first = p_;
    // This sequence is illegal in character data, whereas a lone `]` passes below as an ordinary
    // character.
    if (accept("]]>"))
        fail(first, "character data", "\"]]>\"");
    if (*first != '<')
        p_ = skipCharacterOrReference(first);
    else if (accept("<![CDATA["))
        skipThrough("]]>");
    else if (!skipCommentOrInstruction())
        fail(first + 2, "a comment or a CDATA section");
}

void Scanner::scanEpilog()
{
    acceptSpace();
    while (skipCommentOrInstruction())
        acceptSpace();
    // Zero bytes that pad the end are tolerated; anything else behind them is an error.
    p_ = std::find_if(p_, end_, [](char c) { return c != '\0'; });
    if (p_ != end_)
        fail(p_, "the end of the text", describeNext());
}

// Tags. Siblings mostly differ in their values alone, and to compare a piece of markup with the same piece
// of an earlier tag, which has been checked, is much quicker than to check it again.

inline const char* Scanner::scanElementName(const char* p, Tag& tag) const
{
    // With the character behind it, which shows that the name ends there.
    const char* const earlier = tag.prefix.data();
    // A null address means that there is no earlier tag. After "<item>", the piece compared is
    // "item>", so "<items>" does not pass for a repetition.
    if (!earlier || !repeats(p, {earlier, qualifiedName(tag.prefix, tag.localName).size() + 1}))
        return scanName(p, tag.prefix, tag.localName);
    shift(tag.prefix, p - earlier);
    shift(tag.localName, p - earlier);
    return tag.localName.data() + tag.localName.size();
}

void Scanner::scanStartTag(Tag& tag)
{
    const char* p = scanElementName(p_ + 1, tag);
    const auto last = tag.attributes.end();
    for (auto earlier = tag.attributes.begin(); earlier != last; ++earlier) {
        // The lead of an attribute is all that comes before its value, from the blank to the quote.
        const std::string_view lead = between(earlier->prefix.data() - 1, earlier->source.data());
        // The comparison goes in order. At the first attribute that differs, this one and all
        // later ones are dropped, and scanRestOfTag reads the remainder afresh.
        if (!repeats(p, lead)) {
            tag.attributes.erase(earlier, last);
            break;
        }
        shift(earlier->prefix, p - lead.data());
        shift(earlier->localName, p - lead.data());
        // The value is always checked anew. For the lead ` id="` of 5 characters, scanning starts
        // at offset 4, the quote.
        p = scanQuoted(p + lead.size() - 1, earlier->source);
    }
    // Stays false when the tag merely has fewer attributes than the earlier one, as their names
    // have then been checked before.
    tag.hasNewAttributes = false;
    tag.selfClosed = false;
    p_ = p != end_ && *p == '>' ? p + 1 : scanRestOfTag(p, tag);
}

const char* Scanner::scanRestOfTag(const char* p, Tag& tag) const
{
    for (;;) {
        const char* const next = skipSpace(p, end_);
        if (next != end_ && (*next == '>' || *next == '/')) {
            tag.selfClosed = *next == '/';
            return tag.selfClosed ? expect(next + 1, '>') : next + 1;
        }
        // No white space was skipped, so two attributes that touch, as in a="1"b="2", end up here.
        if (next == p)
            fail(p, "white space or the end of the tag");
        XmlReaderAttribute& attribute = tag.attributes.emplace_back();
        p = scanValue(scanName(next, attribute.prefix, attribute.localName), attribute.source);
        tag.hasNewAttributes = true;
    }
}

void Scanner::scanOtherEndTag(std::string_view name)
{
    if (p_ == end_ || !repeats(p_ + 2, name))
        fail(p_, "end tag </" + std::string(name) + '>', describeNext());
    // A longer name gets past the comparison above: for `item`, "</items>" fails here at the `s`.
    const char* const last = skipSpace(p_ + 2 + name.size(), end_);
    if (last == end_ || *last != '>')
        fail(last, "\">\" to finish end tag </" + std::string(name) + '>');
    p_ = last + 1;
}

} // namespace xmlrt
