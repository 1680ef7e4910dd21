/*
 * Settles the encoding of a text and converts it to UTF-8. The first bytes select a signature, and
 * a declared name is then held against it, because the declaration can only refine what the bytes
 * leave open. Conversion never fails: it plants bytes that decodeUtf8 refuses wherever the input
 * is malformed.
 */
#include "Encoding.h"

#include "Characters.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace xmlrt {
namespace {

using namespace std::string_view_literals;

// The first match counts, and the last entry matches every text.
constexpr Signature Signatures[] = {
    {"\0\0\xFE\xFF"sv, "UTF-32", Encoding::Unsupported, true},
    {"\xFF\xFE\0\0"sv, "UTF-32", Encoding::Unsupported, true},
    {"\0\0\0<"sv, "UTF-32", Encoding::Unsupported, false},
    {"<\0\0\0"sv, "UTF-32", Encoding::Unsupported, false},
    {"\x4C\x6F\xA7\x94"sv, "EBCDIC", Encoding::Unsupported, false},
    {"\xFE\xFF"sv, "UTF-16BE", Encoding::Utf16Big, true},
    {"\xFF\xFE"sv, "UTF-16LE", Encoding::Utf16Little, true},
    {"\0<"sv, "UTF-16BE", Encoding::Utf16Big, false},
    {"<\0"sv, "UTF-16LE", Encoding::Utf16Little, false},
    {"\xEF\xBB\xBF"sv, "UTF-8", Encoding::Utf8, true},
    {""sv, "UTF-8", Encoding::Utf8, false},
};

// This byte occurs nowhere in UTF-8, so decoding is bound to fail where it stands.
constexpr char Invalid = '\xFF';

void appendUtf16(std::string& utf8, std::string_view text, bool bigEndian)
{
    const auto unitAt = [&](std::size_t i) {
        const char32_t first = static_cast<unsigned char>(text[i]);
        const char32_t second = static_cast<unsigned char>(text[i + 1]);
        return bigEndian ? first << 8 | second : second << 8 | first;
    };
    for (std::size_t i = 0; i + 1 < text.size(); i += 2) {
        char32_t c = unitAt(i);
        if ((c & 0xFC00) == 0xD800 && i + 3 < text.size() && (unitAt(i + 2) & 0xFC00) == 0xDC00) {
            i += 2;
            // The low surrogate is consumed here as well. D83D DE00 gives 0x3D << 10 | 0x200 =
            // 0xF600, and so U+1F600.
            c = 0x10000 + ((c & 0x3FF) << 10 | (unitAt(i) & 0x3FF));
        }
        appendUtf8(utf8, c); // a lone surrogate is not valid in UTF-8 either
    }
    if (text.size() % 2 != 0)
        utf8 += Invalid;
}

} // namespace

const Signature& findSignature(std::string_view text)
{
    // Table order matters: the bytes FF FE 00 00 also begin with the shorter mark FF FE. Some
    // entry is found even for an empty text, so the result can be dereferenced.
    return *std::find_if(std::begin(Signatures), std::end(Signatures), [text](const Signature& signature) {
        return text.substr(0, signature.bytes.size()) == signature.bytes;
    });
}

Encoding declaredEncoding(const Signature& signature, std::string_view name)
{
    // Plain "UTF-16" names no byte order, so it agrees with either one and the signature decides.
    if (equalsIgnoringCase(name, signature.name) ||
        (signature.encoding != Encoding::Utf8 && equalsIgnoringCase(name, "UTF-16")))
        return signature.encoding;
    // Telling bytes outweigh any other name; only a text without them may still choose a
    // single-byte encoding.
    if (!signature.bytes.empty())
        return Encoding::Unsupported;
    if (equalsIgnoringCase(name, "ISO-8859-1"))
        return Encoding::Latin1;
    if (equalsIgnoringCase(name, "US-ASCII") || equalsIgnoringCase(name, "ASCII"))
        return Encoding::Ascii;
    return Encoding::Unsupported;
}

std::string toUtf8(std::string_view text, Encoding encoding)
{
    std::string utf8;
    if (encoding == Encoding::Utf16Little || encoding == Encoding::Utf16Big) {
        utf8.reserve(text.size() / 2);
        appendUtf16(utf8, text, encoding == Encoding::Utf16Big);
        return utf8;
    }
    utf8.reserve(text.size());
    for (const char byte : text) {
        const auto c = static_cast<unsigned char>(byte);
        // A Latin-1 byte equals its code point, so 0xE9 becomes 0xC3 0xA9. In ASCII such a byte is
        // an error.
        if (c < 0x80)
            utf8 += byte;
        else if (encoding == Encoding::Latin1)
            appendUtf8(utf8, c);
        else
            utf8 += Invalid;
    }
    return utf8;
}

} // namespace xmlrt
