#pragma once

// What XML 1.0 (fifth edition) says about single characters, over UTF-8. No function here reads at or
// beyond `end`.

#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace xmlrt {

/// Classes of ASCII characters. No other byte is in any class, so a run of one needs no further check.
enum CharClass : unsigned char {
    Space = 1,
    NameStart = 2, // without the colon, which namespaces reserve
    NameRest = 4,
    Legal = 8,
    PlainText = 16,  // means nothing special in character data
    PlainValue = 32, // means nothing special in an attribute value
    Unescaped = 64,  // is written, and read back, as itself wherever it stands
};

constexpr std::array<unsigned char, 256> CharClasses = [] {
    std::array<unsigned char, 256> table{};
    for (std::size_t c = 0; c < 128; ++c) {
        const bool space = c == ' ' || c == '\t' || c == '\n' || c == '\r';
        const bool start = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '_';
        const bool rest = start || (c >= '0' && c <= '9') || c == '-' || c == '.';
        const bool legal = space || c >= ' ';
        const bool plain = legal && c != '<' && c != '&';
        table[c] = static_cast<unsigned char>(
            (space ? Space : 0) | (start ? NameStart : 0) | (rest ? NameRest : 0) | (legal ? Legal : 0) |
            (plain && c != ']' ? PlainText : 0) | (plain && c != '"' && c != '\'' ? PlainValue : 0) |
            (plain && c >= ' ' && c != '"' && c != '>' ? Unescaped : 0));
    }
    return table;
}();

template <CharClass Class>
inline bool is(char c)
{
    return (CharClasses[static_cast<unsigned char>(c)] & Class) != 0;
}

/// The end of the run of `Class` that starts at `p`.
template <CharClass Class>
inline const char* skip(const char* p, const char* end)
{
    // Nearly every byte of a document passes through here: test the bound once for four of them.
    for (; end - p >= 4; p += 4) {
        if (!is<Class>(p[0]))
            return p;
        if (!is<Class>(p[1]))
            return p + 1;
        if (!is<Class>(p[2]))
            return p + 2;
        if (!is<Class>(p[3]))
            return p + 3;
    }
    while (p != end && is<Class>(*p))
        ++p;
    return p;
}

/// skip<Space>, in the shape that suits white space: none at all, or a line end and an indentation.
inline const char* skipSpace(const char* p, const char* end)
{
    while (p != end && is<Space>(*p)) {
        ++p;
        while (end - p >= 4 && std::memcmp(p, "    ", 4) == 0)
            p += 4;
    }
    return p;
}

inline std::string_view between(const char* first, const char* last)
{
    return {first, static_cast<std::size_t>(last - first)};
}

/// a == b, without the library call that costs more than comparing a name does. A comparison of a fixed
/// size compiles to plain loads, and two that overlap cover any length up to twice that size.
inline bool same(std::string_view a, std::string_view b)
{
    const std::size_t size = a.size();
    if (size != b.size())
        return false;
    const auto equalAt = [&](std::size_t i, std::size_t n) { return std::memcmp(&a[i], &b[i], n) == 0; };
    if (size >= 16)
        return size > 32 ? a == b : equalAt(0, 16) && equalAt(size - 16, 16);
    if (size >= 8)
        return equalAt(0, 8) && equalAt(size - 8, 8);
    if (size >= 4)
        return equalAt(0, 4) && equalAt(size - 4, 4);
    return size == 0 || (a[0] == b[0] && a[size / 2] == b[size / 2] && a[size - 1] == b[size - 1]);
}

/// A character and the number of bytes that spell it; a size of 0 means there is no such character.
struct CodePoint {
    char32_t value = 0;
    std::size_t size = 0;
};

/// The character at `p`, if it is well-formed UTF-8.
CodePoint decodeUtf8(const char* p, const char* end);
/// The character at `p`, if it is well-formed UTF-8 and XML allows it.
CodePoint decodeXmlChar(const char* p, const char* end);
/// The character that the reference at `p` (an ampersand) stands for, if XML allows it.
CodePoint decodeReference(const char* p, const char* end);
void appendUtf8(std::string& text, char32_t c);

/// Continues the name that starts at `first` from `p` on, over any characters.
const char* skipWideName(const char* first, const char* p, const char* end);

/// The end of the name without a colon that starts at `first`; `first` itself if none does.
inline const char* skipName(const char* first, const char* end)
{
    const char* p = first != end && is<NameStart>(*first) ? skip<NameRest>(first + 1, end) : first;
    return p != end && static_cast<unsigned char>(*p) >= 0x80 ? skipWideName(first, p, end) : p;
}

bool equalsIgnoringCase(std::string_view text, std::string_view upperCase);

/// `text` without leading and trailing white space, and with one blank for each run within.
std::string collapseWhiteSpace(std::string_view text);

/// Words for what stands at `p`, for a message.
std::string describeCharacter(const char* p, const char* end);

} // namespace xmlrt
