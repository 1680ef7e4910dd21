/*
 * Turns UTF-8 bytes and character references into code points and back, and tests them against the
 * character rules of XML. A decoder that fails gives a CodePoint whose value and size are both 0.
 * Since 0 lies in none of the range tables, decodeXmlChar and skipWideName can look up the value
 * without testing the size first. Names run through the quick ASCII classes, to which skipWideName
 * returns after each wide character.
 */
#include "Characters.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace xmlrt {
namespace {

using Range = std::pair<char32_t, char32_t>;

constexpr Range WideNameStart[] = {{0xC0, 0xD6},     {0xD8, 0xF6},     {0xF8, 0x2FF},    {0x370, 0x37D},
                                   {0x37F, 0x1FFF},  {0x200C, 0x200D}, {0x2070, 0x218F}, {0x2C00, 0x2FEF},
                                   {0x3001, 0xD7FF}, {0xF900, 0xFDCF}, {0xFDF0, 0xFFFD}, {0x10000, 0xEFFFF}};
constexpr Range WideNameRest[] = {{0xB7, 0xB7}, {0x300, 0x36F}, {0x203F, 0x2040}};
constexpr Range XmlChars[] = {{0x20, 0xD7FF}, {0x9, 0xA}, {0xD, 0xD}, {0xE000, 0xFFFD}, {0x10000, 0x10FFFF}};

template <std::size_t N>
bool isIn(const Range (&ranges)[N], char32_t c)
{
    return std::any_of(ranges, ranges + N,
                       [c](Range range) { return range.first <= c && c <= range.second; });
}

} // namespace

CodePoint decodeUtf8(const char* p, const char* end)
{
    if (p == end)
        return {};
    const auto lead = static_cast<unsigned char>(*p);
    if (lead < 0x80)
        return {lead, 1};
    const std::size_t size = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2;
    if (lead < 0xC0 || lead >= 0xF8 || between(p, end).size() < size)
        return {};

    // The mask keeps the payload bits of the lead byte: for 0xE2, size is 3, the mask 0x0F and the
    // first value 2.
    char32_t c = lead & (0x7FU >> size);
    for (std::size_t i = 1; i < size; ++i) {
        const auto next = static_cast<unsigned char>(p[i]);
        if ((next & 0xC0) != 0x80)
            return {};
        c = c << 6 | (next & 0x3FU);
    }
    // Indexed by size, so that overlong spellings fail: 0xC0 0xAF decodes to 0x2F, below the 0x80
    // that two bytes must reach.
    constexpr char32_t Smallest[] = {0, 0, 0x80, 0x800, 0x10000};
    if (c < Smallest[size] || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return {};
    return {c, size};
}

CodePoint decodeXmlChar(const char* p, const char* end)
{
    const CodePoint c = decodeUtf8(p, end);
    return isIn(XmlChars, c.value) ? c : CodePoint{};
}

CodePoint decodeReference(const char* p, const char* end)
{
    constexpr std::pair<std::string_view, char32_t> Entities[] = {
        {"&amp;", '&'}, {"&lt;", '<'}, {"&gt;", '>'}, {"&quot;", '"'}, {"&apos;", '\''}};
    const std::string_view text = between(p, end);
    for (const auto& [entity, c] : Entities)
        if (text.substr(0, entity.size()) == entity)
            return {c, entity.size()};

    if (text.substr(0, 2) != "&#")
        return {};
    const bool hex = text.substr(2, 1) == "x";
    std::uint32_t c = 0;
    // from_chars accepts no sign, and reports missing digits or a number beyond 32 bits as an
    // error. For "&#x41;" it starts at offset 3 and stops at the semicolon, which gives a size of
    // 6.
    const auto [last, error] = std::from_chars(p + (hex ? 3 : 2), end, c, hex ? 16 : 10);
    if (error != std::errc() || last == end || *last != ';' || !isIn(XmlChars, c))
        return {};
    return {c, between(p, last + 1).size()};
}

void appendUtf8(std::string& text, char32_t c)
{
    const unsigned trailing = c < 0x80 ? 0 : c < 0x800 ? 1 : c < 0x10000 ? 2 : 3;
    constexpr char32_t Lead[] = {0, 0xC0, 0xE0, 0xF0};
    // For U+20AC, trailing is 2: the lead becomes 0xE0 | 0x2 = 0xE2, and the loop adds 0x82 and
    // 0xAC. Surrogates are encoded unchecked.
    text += static_cast<char>(Lead[trailing] | c >> (6 * trailing));
    for (unsigned i = trailing; i-- > 0;)
        text += static_cast<char>(0x80 | (c >> (6 * i) & 0x3F));
}

const char* skipWideName(const char* first, const char* p, const char* end)
{
    for (;;) {
        const CodePoint c = decodeUtf8(p, end);
        // A character that may only continue a name is refused in first place. At `end` or at
        // malformed bytes the value is 0, which ends the name too.
        if (!isIn(WideNameStart, c.value) && (p == first || !isIn(WideNameRest, c.value)))
            return p;
        p = skip<NameRest>(p + c.size, end);
    }
}

bool equalsIgnoringCase(std::string_view text, std::string_view upperCase)
{
    // Folds `text` only, so `upperCase` must hold no small letters.
    return std::equal(text.begin(), text.end(), upperCase.begin(), upperCase.end(),
                      [](char c, char upper) { return (c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c) == upper; });
}

std::string collapseWhiteSpace(std::string_view text)
{
    std::string collapsed;
    bool blank = false;
    for (const char c : text) {
        if (!is<Space>(c)) {
            // The blank waits for the next visible character, so none is left at the end: " a \n b
            // " becomes "a b".
            if (blank && !collapsed.empty())
                collapsed += ' ';
            collapsed += c;
        }
        blank = is<Space>(c);
    }
    return collapsed;
}

std::string describeCharacter(const char* p, const char* end)
{
    if (p == end)
        return "the end of the text";
    const CodePoint c = decodeUtf8(p, end);
    if (c.size == 0)
        return "bytes that are not valid in the text's encoding";
    if (c.value >= ' ' && c.value <= '~')
        return {'"', *p, '"'};
    char code[16];
    std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(c.value));
    return code;
}

} // namespace xmlrt
