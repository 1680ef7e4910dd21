/*
 * Matches a text against a simple pattern by advancing all partial matches side by side. Parsing
 * makes a row of atoms, each owning a slice of one shared vector of ranges; matching then passes
 * every character over the row and keeps its progress in the atoms themselves. Nothing resets that
 * progress or the row, so a Pattern serves for one parse and one match.
 */
#include "Pattern.h"

#include "Characters.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

namespace xmlrt {
namespace {

/// A pattern is a row of atoms, each a set of characters that may be optional and may repeat.
class Pattern {
public:
    /// False if `pattern` uses anything that is not understood.
    bool parse(std::string_view pattern)
    {
        rest_ = pattern;
        atoms_.reserve(pattern.size());
        // Each atom and each range uses up at least one character of the pattern, so neither
        // vector has to grow later.
        ranges_.reserve(pattern.size());
        while (!rest_.empty()) {
            Atom& atom = atoms_.emplace_back();
            atom.firstRange = ranges_.size();
            if (!(accept('[') ? parseClass(atom) : parseLiteral()))
                return false;
            atom.lastRange = ranges_.size();
            // Only one quantifier is taken. In "a**" the second star reaches parseLiteral, which
            // refuses it.
            if (accept('*'))
                atom.optional = atom.repeats = true;
            else if (accept('+'))
                atom.repeats = true;
            else
                atom.optional = accept('?');
        }
        return true;
    }

    /// Follows every way through the atoms at once, so that nothing is ever tried twice.
    bool matches(std::string_view text)
    {
        const char* const end = text.data() + text.size();
        for (const char* p = text.data();;) {
            const CodePoint c = decodeUtf8(p, end);
            bool reached = p == text.data(); // whether the text so far can end just before this atom
            for (Atom& atom : atoms_) {
                // The old flag is saved because the next line overwrites it, while `reached` for
                // the following atom depends on it.
                const bool tookPrevious = atom.tookCharacter;
                atom.tookCharacter = (reached || (tookPrevious && atom.repeats)) && contains(atom, c.value);
                reached = tookPrevious || (reached && atom.optional);
            }
            // Decoding gives size 0 at the end and at malformed bytes alike, but only the end can
            // be a match. The pass just made was needed to settle `reached`: for "ab?" and "a", it
            // sees that `a` took the last character and steps over the optional `b`.
            if (c.size == 0)
                return p == end && reached;
            p += c.size;
        }
    }

private:
    struct Atom {
        std::size_t firstRange = 0;
        std::size_t lastRange = 0;
        bool negated = false;
        bool optional = false;
        bool repeats = false;
        bool tookCharacter = false;
    };

    bool contains(const Atom& atom, char32_t c) const
    {
        const auto holds = [c](const auto& range) { return range.first <= c && c <= range.second; };
        return std::any_of(ranges_.data() + atom.firstRange, ranges_.data() + atom.lastRange, holds) !=
               atom.negated;
    }

    bool accept(char c)
    {
        if (rest_.empty() || rest_.front() != c)
            return false;
        rest_.remove_prefix(1);
        return true;
    }

    /// One character, escaped or not among `special`.
    std::optional<char32_t> parseCharacter(std::string_view special)
    {
        const bool escaped = accept('\\');
        const CodePoint c = decodeUtf8(rest_.data(), rest_.data() + rest_.size());
        if (c.size == 0)
            return {};
        // A successful decode proves that rest_ is not empty. The lead byte of a wide character is
        // in none of the ASCII lists, so comparing one byte is enough.
        const char first = rest_.front();
        rest_.remove_prefix(c.size);
        if (!escaped)
            return special.find(first) == special.npos ? std::optional(c.value) : std::nullopt;

        // The two strings run in parallel: `n` is at index 0, where Meanings has the line feed.
        // Other escapes, such as \d, make the pattern not understood.
        constexpr std::string_view Escapes = "nrt\\|.?*+(){}-[]^";
        constexpr std::string_view Meanings = "\n\r\t\\|.?*+(){}-[]^";
        const std::size_t index = Escapes.find(first);
        return index == Escapes.npos ? std::nullopt : std::optional<char32_t>(Meanings[index]);
    }

    bool parseLiteral()
    {
        // An opening bracket is not listed because parse() has already taken it.
        const std::optional<char32_t> c = parseCharacter(".?*+(){}|]");
        if (c)
            ranges_.emplace_back(*c, *c);
        return c.has_value();
    }

    bool parseClass(Atom& atom)
    {
        atom.negated = accept('^');
        do {
            const std::optional<char32_t> low = parseCharacter("[]");
            // A hyphen just before the closing bracket is no range operator: "[a-]" holds `a` and,
            // from the next round, the hyphen itself.
            const bool isRange = rest_.substr(0, 2) != "-]" && accept('-');
            const std::optional<char32_t> high = isRange ? parseCharacter("[]") : low;
            if (!low || !high || *low > *high)
                return false;
            ranges_.emplace_back(*low, *high);
        } while (!accept(']'));
        return true;
    }

    std::string_view rest_;
    std::vector<Atom> atoms_;
    std::vector<std::pair<char32_t, char32_t>> ranges_;
};

} // namespace

Match matchPattern(std::string_view pattern, std::string_view text)
{
    Pattern parsed;
    if (!parsed.parse(pattern))
        return Match::NotUnderstood;
    return parsed.matches(text) ? Match::Yes : Match::No;
}

} // namespace xmlrt
