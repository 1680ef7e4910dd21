/*
 * Checks values against patterns, enumerations, digit limits and occurrence bounds, and looks at
 * both the returned verdict and the findings the validator gathers. A failed check adds a finding,
 * and validity of the whole follows from what has been gathered until it is cleared. A last test
 * covers the hash set's handling of duplicates and copies.
 */
#include "Support.h"

using xmlrt::XmlValidator;

namespace {

TEST(Validator, MatchesPatternsAgainstTheWholeText)
{
    // The second pattern needs backtracking: on "ab" the starred a must give back the only a it
    // took. In the third, the two bytes of the accented letter must count as one character.
    const struct {
        std::string pattern;
        Texts matching;
        Texts others;
    } cases[] = {
        {"[\\-+]?[0-9]+", {"0", "-12", "+007"}, {"", "-", "+-1", "1a", "a1", "1 ", "1\xFF"}},
        {"a*a?ab+", {"ab", "aaaabb"}, {"b", "aa", "aba"}},
        {"[^a-c\\]]\\.[x-]", {"d.x", "\xC3\xA9.-"}, {"b.x", "].x", "dax"}},
        {"", {""}, {"a"}},
    };
    for (const auto& c : cases) {
        XmlValidator validator("v");
        for (const std::string& text : c.matching)
            EXPECT_TRUE(validator.checkPatterns(text, {c.pattern}, XmlValidator::Preserve)) << text;
        for (const std::string& text : c.others)
            EXPECT_FALSE(validator.checkPatterns(text, {c.pattern}, XmlValidator::Preserve)) << text;
        // Each mismatch leaves one finding and a match leaves none.
        EXPECT_EQ(validator.getFindings().size(), c.others.size());
    }
}

TEST(Validator, NeverPassesAPatternItDoesNotUnderstand)
{
    // Under a fuller pattern syntax several of these would match "a". The validator must report a
    // pattern outside its subset instead of guessing a verdict.
    for (const char* pattern :
         {"(a)", "a|b", "a{1}", ".", "\\w", "a**", "*", "[a", "[]", "[z-a]", "[a-z-[b]]", "a\\"}) {
        XmlValidator validator("v");
        validator.checkPatterns("a", {pattern}, XmlValidator::Preserve);
        EXPECT_THAT(findingsOf(validator), ElementsAre(HasSubstr("is not understood"))) << pattern;
    }
}

TEST(Validator, ChecksWhiteSpaceFractionsAndBounds)
{
    XmlValidator v("v");
    // Collapse trims the ends and shrinks inner runs to one space, which gives "a b". Preserve
    // leaves the trailing space that makes the enumeration below fail.
    EXPECT_TRUE(v.checkEnumerations("\t a \r\n b ", {"a b"}, XmlValidator::Collapse));
    EXPECT_TRUE(v.checkFractionDigits<std::string>("1.25", "2", XmlValidator::Preserve));
    EXPECT_TRUE(v.checkVectorBounds(2, 2, 2));
    // An upper bound of -1 means no limit; otherwise both bounds are inclusive, as 2 within 2 to 2
    // shows.
    EXPECT_TRUE(v.checkVectorBounds(9, 0, -1));
    EXPECT_TRUE(v.isValid());

    EXPECT_FALSE(v.checkEnumerations("a ", {"a"}, XmlValidator::Preserve, "Kind"));
    EXPECT_FALSE(v.checkFractionDigits<std::string>("1.25", "1", XmlValidator::Preserve, "Size"));
    EXPECT_FALSE(v.checkVectorBounds(3, 0, 2, "Item"));
    EXPECT_THAT(findingsOf(v), ElementsAre("Kind \"a \" is not an allowed value",
                                           "Size \"1.25\" has more than 1 fraction digits",
                                           "Item occurs 3 times, expected at most 2"));

    XmlValidator parent("p");
    // Asking the parent about an invalid child makes the parent invalid too, until clear drops its
    // children.
    EXPECT_FALSE(parent.isValid(v));
    EXPECT_FALSE(parent.isValid());
    parent.clear();
    EXPECT_TRUE(parent.isValid());
    EXPECT_THAT(parent.getChildren(), IsEmpty());
}

TEST(HashSet, RefusesDuplicatesAndKeepsCopiesApart)
{
    xmlrt::HashSet<std::string> first(64, xmlrt::stringHash);
    EXPECT_TRUE(first.insert("a"));
    EXPECT_FALSE(first.insert("a"));
    // Each set gets an insertion after the copy, so shared storage would show up in either
    // direction.
    xmlrt::HashSet<std::string> second = first;
    second.insert("b");
    first.insert("c");
    EXPECT_TRUE(second.contains("a") && second.contains("b") && !second.contains("c"));
    EXPECT_FALSE(first.contains("b"));
    EXPECT_EQ(first.size(), 2U);
}

} // namespace
