/*
 * Reads an XML text by pulling: the caller asks for the start, the end or the whole of an element,
 * and a mismatch throws with its position. Calls go to the parser, which looks one tag ahead,
 * resolves its prefixes against the bindings in scope and keeps the result until a read consumes
 * it. Reading a start tag opens an element; reading its end drops the bindings it made. An element
 * taken whole is skipped in one go, noting namespace declarations that its contents use. Views
 * handed out point into the text or into strings that the parser keeps.
 */
#include "NamespaceScope.h"
#include "Scanner.h"

#include <xmlrt/XmlReader.h>
#include <xmlrt/XmlSchemaUtils.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <forward_list>
#include <tuple>
#include <utility>

namespace xmlrt {
namespace {

// Declarations are copied into the elements taken out of a text, so this bounds how far they can grow.
constexpr std::size_t LongestNamespaceName = 1024;

/// Bounds all those copies together. In 64 bits, which a 32-bit build needs from a text of 256 MiB on.
std::uint64_t inheritanceBudget(std::uint64_t textSize)
{
    // A text of 1 MiB may cause 8 + 16 = 24 MiB of copies.
    return (8 << 20) + 16 * textSize;
}

bool isDeclaration(const XmlReaderAttribute& attribute)
{
    return (attribute.prefix.empty() ? attribute.localName : attribute.prefix) == "xmlns";
}

std::string_view declaredPrefix(const XmlReaderAttribute& declaration)
{
    return declaration.prefix.empty() ? declaration.prefix : declaration.localName;
}

std::string_view wholeSource(const XmlReaderAttribute& attribute)
{
    // From the start of the name to the closing quote, which the 1 takes in.
    return between(attribute.prefix.data(), attribute.source.data() + attribute.source.size() + 1);
}

/// An attribute whose expanded name an earlier one has too, or null.
const XmlReaderAttribute* findDuplicate(const XmlReaderAttributeList& attributes)
{
    using Pointer = const XmlReaderAttribute*;
    const auto clash = [](Pointer a, Pointer b) {
        return same(a->localName, b->localName) && same(a->uri, b->uri);
    };

    // Comparing each pair is fastest for the few attributes of a usual tag, but quadratic.
    if (attributes.size() <= 16) {
        for (const XmlReaderAttribute& later : attributes)
            for (Pointer earlier = attributes.data(); earlier != &later; ++earlier)
                if (clash(earlier, &later))
                    return &later;
        return nullptr;
    }
    std::vector<Pointer> sorted;
    sorted.reserve(attributes.size());
    for (const XmlReaderAttribute& attribute : attributes)
        sorted.push_back(&attribute);
    // Equal names end up side by side, and the address as the last key keeps them in the order of
    // the text, so pair[1] is the later one, as in the short way above.
    std::sort(sorted.begin(), sorted.end(), [](Pointer a, Pointer b) {
        return std::tie(a->localName, a->uri, a) < std::tie(b->localName, b->uri, b);
    });
    const auto pair = std::adjacent_find(sorted.begin(), sorted.end(), clash);
    return pair == sorted.end() ? nullptr : pair[1];
}

std::string describeNamespace(std::string_view uri)
{
    return uri.empty() ? " in no namespace" : " in namespace " + std::string(uri);
}

} // namespace

/// Adds nesting and namespaces to the scanner, and one tag of look-ahead: whether an element is the one
/// asked for can depend on any declaration in its start tag.
class XmlReader::Parser {
public:
    // Keeps no copy, so the caller's bytes must stay in place as long as the reader.
    explicit Parser(std::string_view borrowed)
        : scanner_(borrowed), budget_(inheritanceBudget(borrowed.size()))
    {
    }
    // The scanner views copy_, which therefore has to be declared, and so built, before scanner_.
    explicit Parser(std::string text)
        : copy_(std::move(text)), scanner_(copy_), budget_(inheritanceBudget(copy_.size()))
    {
    }

    // Looks ahead but consumes nothing, so it can be asked again for another name. The prefix
    // plays no part, and an end tag or the end of the text gives false; bad syntax throws.
    bool isNext(std::string_view localName, std::string_view uri)
    {
        return peek() == State::StartTag && same(next_->localName, localName) &&
               same(scope_[nextBinding_].uri, uri);
    }

    void expectElement(const XmlName& name)
    {
        if (!isNext(name.getLocalName(), name.getNamespace().getURI()))
            failExpecting(name);
    }

    void readStart(const XmlName& name)
    {
        expectElement(name);
        // A copy, because the slot that next_ points to is overwritten by a later tag.
        last = *next_;
        openNext();
        // A self-closed element has no end tag to scan, so this state stands for its end until
        // readEnd is called.
        state_ = next_->selfClosed ? State::SelfClosed : State::BetweenTags;
        lastNodeType = next_->selfClosed ? SelfClosedTag : StartTag;
    }

    void readEnd(const XmlName& name)
    {
        const State state = peek();
        if (open_.empty() || !same(open_.back().localName, name.getLocalName()) ||
            !same(open_.back().uri, name.getNamespace().getURI()))
            scanner_.fail(nextPosition(), "the end of element " + name.asString(),
                          open_.empty() ? "no open element" : "open element " + std::string(openName()));
        if (state == State::StartTag)
            scanner_.fail(nextPosition(), "end tag </" + std::string(openName()) + '>',
                          "element " + describeNext());
        // The checks above leave the look-ahead intact, but a throw from scanEndTag leaves the
        // reader failed for good. That is also how a text that ends inside an open element is
        // refused.
        state_ = State::Failed;
        if (state != State::SelfClosed)
            scanner_.scanEndTag(openName());
        close();
        state_ = State::BetweenTags;
        lastNodeType = EndTag;
    }

    const XmlElementSource& readSource()
    {
        if (peek() != State::StartTag)
            scanner_.fail(nextPosition(), "an element", describeNext());
        // Splits the bindings by index. With 5 in scope before this tag and 2 declared on it, 0 to
        // 4 are inherited, 5 and 6 are its own, and whatever its descendants declare starts at 7.
        const Source source{nextPosition(), nextOuterScope_, scope_.size()};
        state_ = State::Failed;
        element_.prefix = next_->prefix;
        element_.localName = next_->localName;
        element_.uri = scope_[nextBinding_].uri;
        // Its own declarations must come first in the emptied list, since noteUse finds them by
        // their offset.
        element_.declarations.clear();
        if (next_->hasQualifiedAttributes) {
            listOwnDeclarations(source);
            noteAttributeUses(source);
        }

        // Stays here for a self-closed element, which leaves its end tag empty.
        const char* endTag = scanner_.position();
        if (!next_->selfClosed) {
            // Taken now, because skipElement scans each child into the slot of this very tag: the
            // element itself is not put on open_.
            const std::string_view name = qualifiedName(next_->prefix, next_->localName);
            while (scanner_.skipContent() == Scanner::Next::StartTag)
                skipElement(source);
            endTag = scanner_.position();
            scanner_.scanEndTag(name);
        }
        scope_.popTo(source.firstBinding);
        element_.text = between(source.first, scanner_.position());
        element_.endTag = between(endTag, scanner_.position());
        state_ = State::BetweenTags;
        lastNodeType = EndTag;
        return element_;
    }

    void chargeInherited(std::size_t size)
    {
        // Comparing first keeps the unsigned budget from wrapping below zero.
        if (size > budget_) {
            state_ = State::Failed; // or a caller could read on, and lose the element
            scanner_.fail(element_.text.empty() ? scanner_.position() : element_.text.data(),
                          "copies of inherited namespace declarations within the limit of 8 MiB plus 16 "
                          "times the size of the text",
                          "more; declaring the namespaces on the " + std::string(element_.localName) +
                              "s avoids this");
        }
        budget_ -= size;
    }

    void readDocumentEnd()
    {
        if (!open_.empty())
            scanner_.fail(nextPosition(), "the end of the text", "open element " + std::string(openName()));
        // Right behind an element, peek() would refuse the NULs.
        if (state_ != State::BetweenTags && peek() == State::StartTag)
            scanner_.fail(nextPosition(), "the end of the text", "start tag <" + describeNext() + '>');
        if (lastNodeType == NoNode)
            scanner_.fail(nextPosition(), "an element", describeNext());
        state_ = State::Failed;
        scanner_.scanEpilog();
        state_ = State::EndOfText;
    }

    Exception errorAtLast(const std::string& message) const
    {
        // The prefix begins where the name does, so the character before it is the '<' of the tag.
        // Before the first start tag is read there is no position to give.
        return last.localName.empty() ? Exception(message) : scanner_.error(last.prefix.data() - 1, message);
    }

    Tag last;
    NodeType lastNodeType = NoNode;
    bool allowUndeclared = false;

private:
    /// Failed is also the state while scanning, so that whatever is thrown leaves the reader in it.
    enum class State { Unread, BetweenTags, StartTag, EndTag, EndOfText, SelfClosed, Failed };

    struct OpenElement {
        std::string_view prefix;
        std::string_view localName;
        std::string_view uri;
        std::size_t outerScope;
    };

    /// The element that readSource is taking: where it starts, and which bindings its start tag made.
    struct Source {
        const char* first;
        std::size_t firstBinding;
        std::size_t lastBinding;
    };

    // Looking ahead

    State peek()
    {
        // Scanning happens only in Unread and BetweenTags. StartTag, EndTag, EndOfText and
        // SelfClosed are answers already known, returned unchanged until a read moves on.
        if (state_ != State::BetweenTags) {
            if (state_ == State::Failed)
                scanner_.fail(scanner_.position(), "a readable text", "one that has failed before");
            if (state_ != State::Unread)
                return state_;
        }
        if (std::exchange(state_, State::Failed) == State::Unread)
            scanner_.scanProlog();
        const Scanner::Next next = scanner_.skipSpacing();
        if (next == Scanner::Next::StartTag) {
            scanNext();
            return state_ = State::StartTag;
        }
        if (next == Scanner::Next::EndTag && open_.empty())
            scanner_.fail(scanner_.position(), "an element", scanner_.describeNext());
        return state_ = next == Scanner::Next::EndTag ? State::EndTag : State::EndOfText;
    }

    /// Scans a start tag into next_, puts its declarations in force and resolves its names.
    void scanNext()
    {
        // Depth picks the slot, so siblings reuse one. With 8 slots, a tag inside 9 open elements
        // gets slot 1.
        next_ = &tags_[open_.size() % tags_.size()];
        scanner_.scanStartTag(*next_);
        // Must be noted before the declarations are pushed, or closing the element would leave
        // them in force.
        nextOuterScope_ = scope_.size();
        // Plain names that an earlier tag had too mean the same, and are known to be distinct.
        if (next_->hasNewAttributes || next_->hasQualifiedAttributes)
            resolveAttributes();
        // Resolved last, since a tag's declarations apply to its own name too, as in a:x with
        // xmlns:a="u".
        nextBinding_ = resolve(next_->prefix);
    }

    void openNext()
    {
        open_.push_back({next_->prefix, next_->localName, scope_[nextBinding_].uri, nextOuterScope_});
    }

    void close()
    {
        scope_.popTo(open_.back().outerScope);
        open_.pop_back();
    }

    std::string_view openName() const { return qualifiedName(open_.back().prefix, open_.back().localName); }

    // Namespaces

    std::size_t resolve(std::string_view prefix)
    {
        const std::size_t binding = scope_.find(prefix);
        if (binding != NamespaceScope::Unbound)
            return binding;
        if (!allowUndeclared)
            scanner_.fail(prefix.data(), "a declared prefix", prefix);
        return NamespaceScope::Undeclared;
    }

    // Two passes, because a declaration may follow an attribute that uses it. Unprefixed
    // attributes are passed over in the second, as the default namespace does not apply to them.
    void resolveAttributes()
    {
        // Until here the flag may be that of the earlier tag in this slot. scanNext relies on it
        // to send repeated qualified names through here again, as their prefixes may now be bound
        // otherwise.
        next_->hasQualifiedAttributes = false;
        for (const XmlReaderAttribute& attribute : next_->attributes) {
            if (isDeclaration(attribute))
                declare(attribute);
            if (isDeclaration(attribute) || !attribute.prefix.empty())
                next_->hasQualifiedAttributes = true;
        }
        for (XmlReaderAttribute& attribute : next_->attributes) {
            if (attribute.prefix.empty())
                continue;
            attribute.uri = isDeclaration(attribute) ? XmlnsUri : scope_[resolve(attribute.prefix)].uri;
            if (attribute.uri.empty())
                attribute.uri = attribute.prefix; // undeclared: keeps it apart from other prefixes
        }
        // Has to wait for the URIs: a:n and b:n are duplicates if both prefixes are bound to the
        // same one.
        if (const XmlReaderAttribute* duplicate = findDuplicate(next_->attributes))
            scanner_.fail(duplicate->prefix.data(), "each attribute once",
                          "a second " + std::string(qualifiedName(duplicate->prefix, duplicate->localName)));
    }

    void declare(const XmlReaderAttribute& declaration)
    {
        // A value with nothing to decode is viewed in the text; otherwise the binding views the
        // decoded copy in decodedUris_. The limit below counts decoded bytes: 1024 pass, 1025 do
        // not.
        std::string_view uri = declaration.source;
        if (!std::all_of(uri.begin(), uri.end(), is<Unescaped>))
            uri = decodedUris_.emplace_front(declaration.getValue());
        if (uri.size() > LongestNamespaceName)
            scanner_.fail(declaration.source.data(),
                          "a namespace name of at most " + std::to_string(LongestNamespaceName) + " bytes",
                          "one of " + std::to_string(uri.size()));
        if (!isLegalDeclaration(declaredPrefix(declaration), uri))
            scanner_.fail(declaration.prefix.data(), "a declaration that is neither reserved nor empty",
                          std::string(qualifiedName(declaration.prefix, declaration.localName)));
        scope_.push(declaredPrefix(declaration), uri);
    }

    // Taking an element whole

    /// Consumes a child of the element being taken, however deeply it nests.
    void skipElement(const Source& source)
    {
        // Walks with open_ instead of recursion, so deep nesting costs no call stack. From depth
        // 2, an element b holding a self-closed c goes 3, 4, 3, 2 and returns. The caller has
        // already found the first start tag, hence the initial value of `next`.
        const std::size_t depth = open_.size();
        for (auto next = Scanner::Next::StartTag;; next = scanner_.skipContent()) {
            if (next == Scanner::Next::StartTag) {
                scanNext();
                noteUse(source, nextBinding_);
                noteAttributeUses(source);
                openNext();
                if (next_->selfClosed)
                    close();
            } else {
                // Also reached at the end of the text, where scanEndTag fails.
                scanner_.scanEndTag(openName());
                close();
            }
            if (open_.size() == depth)
                return;
        }
    }

    // declare() pushed one binding for each declaration in the same order, so the index can run
    // along, and entry i of the list stands for binding firstBinding + i.
    void listOwnDeclarations(const Source& source)
    {
        std::size_t binding = source.firstBinding;
        for (const XmlReaderAttribute& attribute : next_->attributes)
            if (isDeclaration(attribute))
                element_.declarations.push_back(
                    {declaredPrefix(attribute), scope_[binding++].uri, wholeSource(attribute), false});
    }

    void noteAttributeUses(const Source& source)
    {
        for (const XmlReaderAttribute& attribute : next_->attributes) {
            if (attribute.prefix.empty() || isDeclaration(attribute))
                continue;
            noteUse(source, scope_.find(attribute.prefix));
            // The value of xsi:type is itself a name, so its prefix needs a declaration just like
            // the prefix of a tag.
            if (attribute.hasName(XmlSchemaUtils::XsiTypeAttributeName))
                noteUse(source, bindingOfType(collapseWhiteSpace(attribute.getValue())));
        }
    }

    // A declaration in scope wins; only an unbound prefix is tried against the usual xsi and xsd
    // bindings.
    std::size_t bindingOfType(std::string_view type)
    {
        const std::string_view prefix = prefixOf(type);
        const std::size_t binding = scope_.find(prefix);
        if (binding == NamespaceScope::Unbound)
            for (const std::size_t usual : {NamespaceScope::UsualXsi, NamespaceScope::UsualXsd})
                if (scope_[usual].prefix == prefix)
                    return usual;
        return binding;
    }

    // Sorts a use by where its binding lies. With own bindings 5 and 6, index 6 marks entry 1 as
    // used, and index 3 is added as inherited.
    void noteUse(const Source& source, std::size_t index)
    {
        if (index >= source.lastBinding || index == NamespaceScope::Undeclared)
            return; // declared further in, or not at all
        NamespaceScope::Binding& binding = scope_[index];
        // listedFor holds the start of the element that last listed the binding, so a second use
        // in the same element adds nothing, and no marks need clearing between elements.
        if (index >= source.firstBinding)
            element_.declarations[index - source.firstBinding].used = true;
        else if (binding.uri != XmlUri && std::exchange(binding.listedFor, source.first) != source.first)
            element_.declarations.push_back({binding.prefix, binding.uri, {}, true});
    }

    // Errors

    const char* nextPosition() const
    {
        // The scanner is already behind a start tag that was looked at, so its place comes from
        // the tag.
        return state_ == State::StartTag ? next_->prefix.data() - 1 : scanner_.position();
    }

    std::string describeNext() const
    {
        if (state_ == State::StartTag)
            return std::string(qualifiedName(next_->prefix, next_->localName));
        return state_ == State::SelfClosed ? "the end of " + std::string(openName())
                                           : scanner_.describeNext();
    }

    [[noreturn]] void failExpecting(const XmlName& name)
    {
        if (state_ == State::StartTag && next_->localName == name.getLocalName())
            scanner_.fail(nextPosition(),
                          "element " + name.getLocalName() + describeNamespace(name.getNamespace().getURI()),
                          describeNext() + describeNamespace(scope_[nextBinding_].uri));
        scanner_.fail(nextPosition(), "element " + name.asString(), describeNext());
    }

    const std::string copy_;
    Scanner scanner_;
    std::uint64_t budget_; // what is left of it
    State state_ = State::Unread;
    std::vector<OpenElement> open_;
    NamespaceScope scope_;
    // A list, because its nodes stay put as it grows, and bindings and handed-out elements view
    // these strings.
    std::forward_list<std::string> decodedUris_;

    // One for each depth, as far as they go: the scanner is quickest on a tag like the one held before.
    std::array<Tag, 8> tags_;
    // Points into this object, which must therefore stay where it is.
    Tag* next_ = tags_.data();
    std::size_t nextBinding_ = 0;
    std::size_t nextOuterScope_ = 0;
    // One object for all calls: each readSource overwrites what the previous one returned.
    XmlElementSource element_;
};

// Passed to readElement, it lets any element be taken.
const XmlName XmlReader::NullName;

XmlReader::XmlReader(const std::string& text) : parser_(std::make_unique<Parser>(text)) {}

XmlReader::XmlReader(const unsigned char* bytes, std::size_t length)
    : parser_(std::make_unique<Parser>(std::string_view(reinterpret_cast<const char*>(bytes), length)))
{
}

// Defined here, where Parser is a complete type, as deleting it requires.
XmlReader::~XmlReader() = default;

void XmlReader::allowUndeclaredPrefixes() noexcept
{
    parser_->allowUndeclared = true;
}

bool XmlReader::isElementNext(const XmlName& name)
{
    return parser_->isNext(name.getLocalName(), name.getNamespace().getURI());
}

bool XmlReader::isElementNextI(const std::string& localName, const std::string& uri)
{
    return parser_->isNext(localName, uri);
}

void XmlReader::readElementStartI(const XmlReaderName& name)
{
    parser_->readStart(name);
}

void XmlReader::readElementEnd(const XmlName& name)
{
    parser_->readEnd(name);
}

void XmlReader::readDocumentEnd()
{
    parser_->readDocumentEnd();
}

// Gives the element's characters as they stand in the text, without adding declarations that it
// inherits.
std::string XmlReader::readElement(const XmlName& name)
{
    if (name != NullName)
        parser_->expectElement(name);
    return std::string(readElementSource().text);
}

const XmlElementSource& XmlReader::readElementSource()
{
    return parser_->readSource();
}

void XmlReader::chargeInheritedDeclarations(std::size_t size)
{
    parser_->chargeInherited(size);
}

XmlReader::NodeType XmlReader::getLastNodeType() const noexcept
{
    return parser_->lastNodeType;
}

// Those of the last start tag that was read; looking ahead or taking an element whole leaves them
// alone.
const XmlReaderAttributeList& XmlReader::getLastAttributesI() const noexcept
{
    return parser_->last.attributes;
}

Exception XmlReader::errorAtLastStartTag(const std::string& message) const
{
    return parser_->errorAtLast(message);
}

} // namespace xmlrt
