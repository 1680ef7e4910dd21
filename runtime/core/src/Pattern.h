#pragma once

#include <string_view>

namespace xmlrt {

enum class Match { Yes, No, NotUnderstood };

/// Matches the whole of `text` against an XML Schema pattern made of literals, character classes, `?`,
/// `*` and `+`, in time proportional to the two lengths multiplied, and without recursion.
Match matchPattern(std::string_view pattern, std::string_view text);

} // namespace xmlrt
