#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace xmlrt {

enum class Encoding { Unsupported, Utf8, Utf16Little, Utf16Big, Latin1, Ascii };

/// What the first bytes of a text tell about its encoding.
struct Signature {
    std::string_view bytes;
    std::string_view name;
    Encoding encoding;
    /// Whether the bytes are a byte-order mark, and so not part of the text.
    bool isMark;
};

/// A text with no telling bytes has an empty signature: it is UTF-8 unless it declares otherwise.
const Signature& findSignature(std::string_view text);

/// The encoding of a text with that signature which declares `name`. Unsupported if the two disagree.
Encoding declaredEncoding(const Signature& signature, std::string_view name);

/// Transcodes from any supported encoding but UTF-8. What is not valid there becomes invalid UTF-8, so
/// that it is reported, with its position, only when a reader gets that far.
std::string toUtf8(std::string_view text, Encoding encoding);

} // namespace xmlrt
