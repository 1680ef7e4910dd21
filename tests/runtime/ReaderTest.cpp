/*
 * Feeds XML texts to the reader and compares either the bytes it hands back or the message of the
 * exception it raises. The first tests push whole elements through readWhole, with tables of texts
 * that must pass or fail and with helpers that build UTF-16 and long attribute lists. Later ones
 * drive a single reader step by step through start tags, lookahead, end tags and the end of the
 * document. There the order of calls matters, since each step depends on where the one before left
 * the reader.
 */
#include "Support.h"

#include <utility>

using namespace std::string_literals;
using xmlrt::XmlName;
using xmlrt::XmlReader;

namespace {

/// Reads from a buffer of the exact size, so that a sanitizer sees any step beyond it.
std::string readWhole(const std::string& text)
{
    const std::vector<unsigned char> bytes(text.begin(), text.end());
    // NullName accepts an element of whatever name, so one helper serves all the tables.
    return XmlReader(bytes.data(), bytes.size()).readElement(XmlReader::NullName);
}

// Splits each 16-bit unit into two bytes in the order asked for: U+00E9 becomes 00 E9 in
// big-endian order and E9 00 otherwise. No byte order mark is added, so a test that wants one puts
// U+FEFF into the text. Lone surrogates pass through unchanged, which the tests for invalid input
// need.
std::string utf16(const std::u16string& text, bool bigEndian)
{
    std::string bytes;
    for (const char16_t unit : text)
        bytes +=
            {static_cast<char>(unit >> (bigEndian ? 8 : 0)), static_cast<char>(unit >> (bigEndian ? 0 : 8))};
    return bytes;
}

// Yields a0 to a39, each with a space in front, so the result can follow a tag name directly and
// one more attribute can follow it. The table of refusals repeats a7 behind them to show that a
// duplicate is also found in a long list.
std::string manyAttributes()
{
    std::string attributes;
    for (int i = 0; i < 40; ++i)
        attributes += " a" + std::to_string(i) + "=''";
    return attributes;
}

TEST(Reader, GivesWellFormedElementsBackByteForByte)
{
    // The reader must return the source text itself, so quotes, line ends, references and spacing
    // inside tags have to survive. The URI of 1024 bytes is the longest allowed; the table of
    // refusals has its neighbour of 1025. The last row puts tags that begin alike next to each
    // other, where names, attributes or quotes then differ.
    const std::string elements[] = {
        "<a/>",
        "<a\r\n b = '\"' c=\"'>\"\t></a\n>",
        "<a>]] > ]>&lt;&gt;&amp;&apos;&quot;&#9;&#x10FFFF;&#00065;\r\n\x7F</a>",
        "<a><![CDATA[<&]]]]><!----><!-- - & --><?p?><?xml-x ? > ?></a>",
        "<_a-1.b \xC3\xA9\xC2\xB7='\xF0\x9F\x98\x80'><\xF0\x90\x80\x80\xCC\x80/>\xEF\xBF\xBD</_a-1.b>",
        "<p:a p:b='' b='' q:b='' xmlns:p='u' xmlns:q='v' xml:lang='en'/>",
        "<a xmlns='u' xmlns:p='u' b='' p:b=''><b xmlns=''/></a>",
        "<a xmlns:xml='http://www.w3.org/XML/1998/namespace' xmlns:xmlfoo='u'/>",
        "<a xmlns:p='" + std::string(1024, 'u') + "'/>",
        "<a" + manyAttributes() + "/>",
        "<r><a b='1' c='2'/><a b='1'/><ab b=\"'\" cd=''/><a c='' b=''/></r>",
    };
    for (const std::string& element : elements) {
        EXPECT_EQ(readWhole(element), element);
        // A declaration, comment and instruction in front are skipped and not returned. Reading
        // stops at the end of the element, so the stray opening bracket in the tail raises
        // nothing.
        EXPECT_EQ(readWhole("<?xml version='1.0'?>\n<!-- c --><?p d?> " + element + "not looked at<"),
                  element);
        // Cuts the element at every length from zero to one byte short. No such piece is a
        // complete element, so each must raise an exception instead of giving a partial result or
        // reading past the buffer.
        for (std::size_t size = 0; size < element.size(); ++size)
            EXPECT_THROW(readWhole(element.substr(0, size)), xmlrt::Exception) << element.substr(0, size);
    }
}

TEST(Reader, RefusesMalformedTextsAndSaysWhy)
{
    // Pairs a text with a fragment that its message must contain. Texts with a zero byte carry the
    // s suffix, as a plain literal would end there. Some rows aim at one slip: 4294967361 is 2 to
    // the power of 32 plus 65, so it would pass for the letter A if the sum wrapped, and the bytes
    // C1 81 are an overlong form of the same letter. In the row with &#117; both prefixes stand
    // for u, which makes q:b a duplicate of p:b.
    const std::pair<std::string, const char*> cases[] = {
        {"", "expected an element, found the end of the text"},
        {"x<a/>", "expected a tag, found \"x\""},
        {"</a>", "expected an element, found end tag </a>"},
        {"<![CDATA[]]><a/>", "found a CDATA section"},
        {"<!DOCTYPE a [<!ENTITY e 'x'>]><a>&e;</a>", "found a DOCTYPE"},
        {"<a><!DOCTYPE a></a>", "a comment or a CDATA section"},
        // Names and tags
        {"<1a/>", "a name"},
        {"< a/>", "a name"},
        {"<:a/>", "a name"},
        {"<p:1 xmlns:p='u'/>", "a name"},
        {"<\xCC\x80/>", "a name"},
        {"<a\xC3\x97/>", "found U+00D7"},
        {"<p:a:b xmlns:p='u'/>", "found \":\""},
        {"<a/ >", "expected \">\""},
        {"<a></b>", "expected end tag </a>, found end tag </b>"},
        {"<a></ab>", "finish end tag </a>"},
        {"<a><b></a></b>", "expected end tag </b>"},
        {"<p:a xmlns:p='u' xmlns:q='u'></q:a>", "expected end tag </p:a>, found end tag </q:a>"},
        // Attributes, also where a tag begins like the one before
        {"<a b/>", "expected \"=\""},
        {"<a b=1/>", "a quote"},
        {"<a b='<'/>", "the closing quote"},
        {"<a b=''c=''/>", "white space"},
        {"<a b='' b=''/>", "found a second b"},
        {"<a" + manyAttributes() + " a7=''/>", "found a second a7"},
        {"<a xmlns:p='u' xmlns:q='&#117;' p:b='' q:b=''/>", "found a second q:b"},
        {"<a xmlns:p='u' xmlns:p='u'/>", "found a second xmlns:p"},
        {"<r><a b=''/><a b='' b=''/></r>", "found a second b"},
        {"<r><a b='' c=''/><a b=''c=''/></r>", "white space"},
        {"<r><a b=''/><a b='<'/></r>", "the closing quote"},
        {"<r xmlns:p='u' xmlns:q='v'><a p:b='' q:b='' xmlns:q='w'/><a p:b='' q:b='' xmlns:q='u'/></r>",
         "a second"},
        // Namespaces
        {"<p:a/>", "expected a declared prefix, found p"},
        {"<a xsi:nil='1'/>", "expected a declared prefix, found xsi"},
        {"<r><a p:b='' xmlns:p='u'/><a p:b=''/></r>", "a declared prefix"},
        {"<xmlns:a/>", "a declared prefix"},
        {"<a xmlns:p=''/>", "neither reserved nor empty"},
        {"<a xmlns:xml='u'/>", "neither reserved nor empty"},
        {"<a xmlns:xmlns='u'/>", "neither reserved nor empty"},
        {"<a xmlns='http://www.w3.org/XML/1998/namespace'/>", "neither reserved nor empty"},
        {"<a xmlns:p='http://www.w3.org/2000/xmlns/'/>", "neither reserved nor empty"},
        {"<a xmlns:p='" + std::string(1025, 'u') + "'/>", "at most 1024 bytes"},
        // References and characters
        {"<a>&nbsp;</a>", "found \"&nbsp;\""},
        {"<a b='&amp'/>", "a reference"},
        {"<a>&#;</a>", "a reference"},
        {"<a>&#X41;</a>", "a reference"},
        {"<a>&#0;</a>", "a reference"},
        {"<a>&#xD800;</a>", "a reference"},
        {"<a>&#x110000;</a>", "a reference"},
        {"<a>&#4294967361;</a>", "a reference"},
        {"<a>]]></a>", "found \"]]>\""},
        {"<a>\0</a>"s, "found U+0000"},
        {"<a b='\x1F'/>", "found U+001F"},
        {"<a>\xEF\xBF\xBE</a>", "found U+FFFE"},
        {"<a>\x80</a>", "not valid"},
        {"<a>\xC3</a>", "not valid"},
        {"<a>\xC1\x81</a>", "not valid"},
        {"<a>\xE0\x9F\xBF</a>", "not valid"},
        {"<a>\xED\xA0\x80</a>", "not valid"},
        {"<a>\xF4\x90\x80\x80</a>", "not valid"},
        // Comments, sections, instructions
        {"<a><!-- -- --></a>", "in a comment"},
        {"<a><!-- ---></a>", "in a comment"},
        {"<!--\x01--><a/>", "found U+0001"},
        {"<a><![CDATA[\xFF]]></a>", "not valid"},
        {"<a><? p?></a>", "a name"},
        {"<a><?p:q?></a>", "white space"},
        {"<a><?XmL ?></a>", "reserved"},
        // The declaration and encodings
        {" <?xml version='1.0'?><a/>", "reserved"},
        {"<?xml encoding='UTF-8'?><a/>", "\"version\""},
        {"<?xml version='2.0'?><a/>", "the version 1.x"},
        {"<?xml version='1.0'encoding='UTF-8'?><a/>", "\"?>\""},
        {"<?xml version='1.0' encoding=''?><a/>", "a letter"},
        {"<?xml version='1.0' standalone='maybe'?><a/>", "yes or no"},
        {"<?xml version='1.0' standalone='no' encoding='UTF-8'?><a/>", "\"?>\""},
        {"<?xml version='1.0' encoding='windows-1252'?><a/>", "found windows-1252"},
        {"<?xml version='1.0' encoding='UTF-16'?><a/>", "as the first bytes show, found UTF-16"},
        {"\xEF\xBB\xBF<?xml version='1.0' encoding='ISO-8859-1'?><a/>", "found ISO-8859-1"},
        {"<?xml version='1.0' encoding='ASCII'?><a>\xC3\xA9</a>", "not valid"},
        {"\xFF\xFE\0\0<\0\0\0"s, "found UTF-32"},
        {utf16(u"\uFEFF<?xml version='1.0' encoding='UTF-8'?><a/>", true), "found UTF-8"},
        {utf16(u"\uFEFF<a>\xD800</a>", false), "not valid"},
    };
    // The lambda names its own reference to text because C++17 does not let a lambda capture a
    // structured binding directly.
    for (const auto& [text, reason] : cases)
        EXPECT_THAT(messageOf([&text = text] { readWhole(text); }), HasSubstr(reason)) << text;
}

TEST(Reader, HandsOutUtf8WhateverItReads)
{
    const std::string wide = "<a>\xC3\xA9\xF0\x9F\x98\x80</a>";
    EXPECT_EQ(readWhole("\xEF\xBB\xBF<?xml version=\"1.1\" encoding=\"utf-8\" standalone=\"yes\" ?>" + wide),
              wide);
    for (const bool bigEndian : {false, true}) {
        // The lone surrogate behind the end tag would be invalid if it were decoded, so this also
        // shows that conversion does not run ahead into an error past the element.
        EXPECT_EQ(readWhole(utf16(u"\uFEFF<a>\u00E9\U0001F600</a>\xDC00", bigEndian)), wide);
        // Without a byte order mark the encoding has to be recognised from the zero bytes beside
        // the first characters, before the declaration can be read.
        EXPECT_EQ(
            readWhole(utf16(u"<?xml version='1.0' encoding='UTF-16'?><a>\u00E9\U0001F600</a>", bigEndian)),
            wide);
    }
    // The single byte E9 comes back as the two bytes C3 A9.
    EXPECT_EQ(readWhole("<?xml version='1.0' encoding='iso-8859-1'?><a>\xE9</a>"), "<a>\xC3\xA9</a>");
    EXPECT_EQ(readWhole("<?xml version='1.0' encoding='US-ASCII'?><a/>\xE9"), "<a/>");
}

TEST(Reader, KeepsTheCharactersAroundEachChangeOfLengthInUtf8)
{
    // Holds U+007F, U+0080, U+07FF, U+0800, U+FFFD and U+10000, the characters on either side of
    // each step from one to four bytes. U+FFFD stands in for the last one of three bytes, because
    // XML forbids U+FFFE and U+FFFF. Literal text, references and UTF-16 must all give the same
    // bytes.
    const std::string characters = "\x7F\xC2\x80\xDF\xBF\xE0\xA0\x80\xEF\xBF\xBD\xF0\x90\x80\x80";
    for (const std::string& text :
         {"<a b='" + characters + "'/>", "<a b='&#x7F;&#x80;&#x7FF;&#x800;&#xFFFD;&#x10000;'/>"s,
          utf16(u"<a b='\x7F\x80\u07FF\u0800\uFFFD\U00010000'/>", false)}) {
        XmlReader reader(text);
        reader.readElementStartI("a");
        EXPECT_EQ(reader.getLastAttributesI().at(0).getValue(), characters) << text;
    }
}

TEST(Reader, TellsNamesAndUrisApartByAnyOneByte)
{
    // Changes one byte at each position in names of 1 to 70 bytes, so that a comparison which
    // skips a position at some length is caught. Name and URI are the same string, and swapping
    // the altered one between them tests both. Looking ahead consumes nothing, which lets one
    // reader answer all the questions.
    for (std::size_t size = 1; size <= 70; ++size) {
        const std::string name(size, 'a');
        XmlReader reader('<' + name + " xmlns='" + name + "'/>");
        EXPECT_TRUE(reader.isElementNextI(name, name));
        for (std::size_t i = 0; i < size; ++i) {
            std::string other = name;
            other[i] = 'b';
            EXPECT_FALSE(reader.isElementNextI(other, name) || reader.isElementNextI(name, other)) << other;
        }
    }
}

TEST(Reader, CountsLinesAndColumnsInCharacters)
{
    try {
        readWhole("\xEF\xBB\xBF<a>\r\n\r\n\r\xC3\xA9\xC3\xA9</b>");
        FAIL();
    } catch (const xmlrt::Exception& error) {
        EXPECT_STREQ(error.what(), "line 4, column 3: expected end tag </a>, found end tag </b>");
        EXPECT_EQ(error.getLine(), 4U);
        EXPECT_EQ(error.getColumn(), 3U);
    }
}

TEST(Reader, WalksElementsByExpandedName)
{
    const XmlName a("a", {"other", "u"});
    XmlReader reader("<a xmlns='u' k='1'> <!-- c --> <a/><?p?><a xmlns='v' k='2'>t</a></a><b/>"s);
    // From here on, one reader walks the whole text, and each check relies on the position left by
    // the calls above it.
    reader.readElementStartI(XmlReader::asXmlReaderName(a));
    EXPECT_EQ(reader.getLastNodeType(), XmlReader::StartTag);
    EXPECT_TRUE(reader.isElementNext(a));
    // A name without a namespace does not match an element that inherits the default namespace u.
    EXPECT_FALSE(reader.isElementNext("a"));
    EXPECT_EQ(reader.getLastAttributesI().back().getValue(), "1") << "looking ahead must not disturb them";

    reader.readElementStartI(a);
    EXPECT_EQ(reader.getLastNodeType(), 2);
    EXPECT_FALSE(reader.isElementNextI("a", "v")) << "a sibling is no child of a self-closed element";
    EXPECT_THROW(reader.readElement(XmlReader::NullName), xmlrt::Exception);
    // A self-closed element has no end tag in the text, yet it must be ended like any other before
    // its siblings can be reached.
    reader.readElementEnd(a);

    // The refused calls below consume nothing: the same element is still there to be read once the
    // right namespace is asked for.
    EXPECT_THAT(messageOf([&] { reader.readElementStartI(a); }),
                HasSubstr("expected element a in namespace u, found a in namespace v"));
    EXPECT_THAT(messageOf([&] { reader.readElementEnd(a); }),
                HasSubstr("expected end tag </a>, found element a"));
    EXPECT_THROW(reader.readElement(a), xmlrt::Exception);
    EXPECT_EQ(reader.readElement({"a", {"", "v"}}), "<a xmlns='v' k='2'>t</a>");
    EXPECT_THROW(reader.readElementEnd("b"), xmlrt::Exception);
    reader.readElementEnd(a);

    // The reader accepts a further element behind the root; insisting on the end of the text is
    // left to readDocumentEnd.
    EXPECT_EQ(reader.readElement("b"), "<b/>");
    EXPECT_FALSE(reader.isElementNext("b"));
    EXPECT_THROW(reader.readElementEnd("b"), xmlrt::Exception);
    // A null pointer with size zero counts as an empty text, and looking ahead in it gives false
    // instead of an exception.
    EXPECT_FALSE(XmlReader(nullptr, 0).isElementNext("a"));
}

TEST(Reader, DropsNoTextBetweenElementsAndStaysFailed)
{
    for (const std::string content : {"text<b/>", "<![CDATA[x]]>", "&amp;", "<b c='' c=''/>"}) {
        XmlReader reader("<a>" + content + "</a>");
        reader.readElementStartI("a");
        // Text, a CDATA section or a reference where an element or end tag is due must not be
        // skipped silently, and a malformed tag fails already on lookahead. The second call shows
        // that such a failure lasts, unlike a mere mismatch of names.
        EXPECT_THROW(reader.isElementNext("b"), xmlrt::Exception) << content;
        EXPECT_THROW(reader.readElementEnd("a"), xmlrt::Exception) << content;
    }
}

TEST(Reader, AllowsOnlySpacingAndTerminatorsBehindADocument)
{
    const auto verdictOn = [](const std::string& text) {
        const std::vector<unsigned char> bytes(text.begin(), text.end());
        XmlReader reader(bytes.data(), bytes.size());
        reader.readElement("a");
        return messageOf([&] { reader.readDocumentEnd(); });
    };
    // Behind the root, white space, comments and instructions may be followed by zero bytes, but
    // once a zero byte has come only more of them are accepted. Hence a space in front of the
    // zeros passes and one behind them fails. Columns include the root: 4 characters for it and 7
    // for the empty comment put the next tag at column 12.
    const std::pair<std::string, const char*> cases[] = {
        {"", "nothing was raised"},
        {"\0"s, "nothing was raised"},
        {" <!-- c --><?p d?>\r\n<!---->\t\0\0\0"s, "nothing was raised"},
        {"\n x", "line 2, column 2: expected the end of the text, found \"x\""},
        {"<!----><p:b/>", "column 12: expected the end of the text, found start tag <p:b>"},
        {"</a>", "found end tag </a>"},
        {"<", "found \"<\""},
        {"<![CDATA[]]>", "found \"<\""},
        {"&#32;", "found \"&\""},
        {"\0 "s, "found \" \""},
        {"\0<!---->"s, "found \"<\""},
        {"<!-- c", "expected \"--\""},
        {"<!--\0-->"s, "found U+0000"},
        {"<?xml version='1.0'?>", "reserved"},
    };
    for (const auto& [rest, verdict] : cases) {
        const std::string text = "<a/>" + rest;
        // Widening character by character is right only because these texts are pure ASCII.
        const std::u16string wide(text.begin(), text.end());
        for (const std::string& bytes : {text, utf16(wide, false), utf16(wide, true)})
            EXPECT_THAT(verdictOn(bytes), HasSubstr(verdict)) << rest;
    }
    // A single byte left over cannot form a UTF-16 unit, so it is refused even though it is zero.
    EXPECT_THAT(verdictOn(utf16(u"<a/>", false) + '\0'), HasSubstr("not valid")) << "half a character";
}

TEST(Reader, SeesNoDocumentEndInsideAnElementOrPastOneItLookedAt)
{
    XmlReader reader("<a/><b/>"s);
    const auto verdict = [&] { return messageOf([&] { reader.readDocumentEnd(); }); };
    reader.readElementStartI("a");
    EXPECT_THAT(verdict(), HasSubstr("found open element a"));
    reader.readElementEnd("a");
    // Lookahead has already gone over the tag of b, but the error must still name that tag and its
    // start, column 5 right behind the 4 characters of the first element.
    reader.isElementNext("a");
    EXPECT_THAT(verdict(), HasSubstr("column 5: expected the end of the text, found start tag <b>"));
    reader.readElement("b");
    // Having looked ahead at the end of the text must not spoil the check that follows.
    reader.isElementNext("a");
    EXPECT_NO_THROW(reader.readDocumentEnd());

    // Comments may follow a root but cannot replace it.
    EXPECT_THROW(XmlReader("<!-- no root -->"s).readDocumentEnd(), xmlrt::Exception);
}

TEST(Reader, DecodesAndNormalisesAttributeValues)
{
    XmlReader reader(
        "<a xmlns:p='u&amp;' p:b=' &lt;&gt;&quot;&apos;&#x20AC;\t\r\n\r&#9;&#13;&#10;\"\xC3\xA9'/>"s);
    reader.readElementStartI("a");
    xmlrt::XmlAttributeSet attributes;
    attributes.add(reader.getLastAttributesI());
    xmlrt::XmlAttribute found;
    EXPECT_FALSE(attributes.find("b", found));
    ASSERT_TRUE(attributes.find({"b", {"", "u&"}}, found));
    // Literal white space turns into spaces, with CR LF as one, so tab, CR LF and CR give three.
    // Tab, CR and LF written as references stay as they are.
    EXPECT_EQ(found.getValue(), " <>\"'\xE2\x82\xAC   \t\r\n\"\xC3\xA9");
    attributes.remove(found);
    // The declaration of p is still in the set, since declarations are listed among the
    // attributes.
    EXPECT_EQ(attributes.size(), 1U);
    EXPECT_FALSE(attributes.find(found.getName(), found));
}

} // namespace
