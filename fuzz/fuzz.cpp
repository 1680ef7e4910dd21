// Any input either raises xmlrt::Exception or reads. What reads can be validated, cloned and written, and
// reads back equal. Expat is the second opinion, on what is well-formed and on what a text means.

#include "Opinion.h"

#include <Gelmora/SystemTool.h>

#include <strings.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>

namespace {

void require(bool condition, const char* what, const std::string& detail = {})
{
    if (!condition) {
        std::fprintf(stderr, "failed: %s\n%s\n", what, detail.c_str());
        std::abort();
    }
}

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

bool declares(const Opinion& expat, const char* encoding)
{
    return strcasecmp(expat.encoding.c_str(), encoding) == 0;
}

/// The code unit at `offset` if the text is UTF-16, else 0.
char32_t utf16At(std::string_view text, std::size_t offset)
{
    if (offset + 2 > text.size())
        return 0;
    const char32_t first = static_cast<unsigned char>(text[offset]);
    const char32_t second = static_cast<unsigned char>(text[offset + 1]);
    if (text.substr(0, 2) == "\xFF\xFE" || text[1] == '\0')
        return second << 8 | first;
    return text.substr(0, 2) == "\xFE\xFF" || text[0] == '\0' ? first << 8 | second : 0;
}

/// Some releases of Expat take any unit for the second half of a surrogate pair.
bool hasBrokenPair(std::string_view text)
{
    for (std::size_t i = 0; i < text.size(); i += 2)
        if ((utf16At(text, i) & 0xFC00) == 0xD800 && (utf16At(text, i + 2) & 0xFC00) != 0xDC00)
            return true;
    return false;
}

/// The character at which Expat stopped; of a surrogate pair, the first half.
char32_t characterAtError(std::string_view text, const Opinion& expat)
{
    if (utf16At(text, 0) != 0)
        return utf16At(text, expat.errorOffset);
    const auto byte = [&](std::size_t i) -> char32_t {
        return expat.errorOffset + i < text.size() ? static_cast<unsigned char>(text[expat.errorOffset + i])
                                                   : 0;
    };
    const std::size_t size = byte(0) >= 0xF0 ? 4 : byte(0) >= 0xE0 ? 3 : 2;
    if (!Opinion("<a>" + std::string(text.substr(expat.errorOffset, size)) + "</a>").wellFormed ||
        byte(0) < 0x80)
        return 0;
    char32_t c = byte(0) & (0x7FU >> size);
    for (std::size_t i = 1; i < size; ++i)
        c = c << 6 | (byte(i) & 0x3F);
    return c;
}

/// Whether we read on purpose what Expat refuses: the encoding name ASCII, or a character that the fifth
/// edition added to names. Stated by what names exclude, so as not to share a slip with the reader's table.
bool isWiderByDesign(std::string_view text, const Opinion& expat)
{
    if (expat.error == XML_ERROR_UNKNOWN_ENCODING)
        return declares(expat, "ASCII");
    if (expat.error != XML_ERROR_INVALID_TOKEN)
        return false;
    constexpr char32_t Excluded[][2] = {{0, 0xFF},        {0x37E, 0x37E},     {0x2000, 0x200B},
                                        {0x200E, 0x203E}, {0x2041, 0x206F},   {0x2190, 0x2BFF},
                                        {0x2FF0, 0x3000}, {0xDB80, 0xF8FF},   {0xFDD0, 0xFDEF},
                                        {0xFFFE, 0xFFFF}, {0xF0000, 0x10FFFF}};
    const char32_t c = characterAtError(text, expat);
    return std::none_of(std::begin(Excluded), std::end(Excluded),
                        [c](const auto& range) { return range[0] <= c && c <= range[1]; });
}

/// Whether we refuse on purpose what Expat lets through.
bool isStricterByDesign(std::string_view text, const Opinion& expat, std::string_view message)
{
    const bool markContradicted =
        text.substr(0, 3) == "\xEF\xBB\xBF" && !expat.encoding.empty() && !declares(expat, "UTF-8");
    const bool utf16Guessed = contains(text.substr(0, 2), {"\0", 1}) && !contains(text.substr(0, 2), "<");
    // Expat overlooks it behind a last carriage return.
    const bool endsInHalfAUnit =
        utf16At(text, 0) != 0 && text.size() % 2 != 0 && contains(message, "not valid");
    // The three characters are in no name of the fifth edition.
    for (const char* reason : {"a namespace name of at most", "expected the version 1.x", "found U+00AA",
                               "found U+00B5", "found U+00BA"})
        if (contains(message, reason))
            return true;
    return markContradicted || utf16Guessed || endsInHalfAUnit || hasBrokenPair(text);
}

void requireWellFormed(std::string_view text, const Opinion& expat)
{
    if (!expat.wellFormed)
        require(isWiderByDesign(text, expat), "we refuse what Expat refuses", XML_ErrorString(expat.error));
}

template <class Read>
void compareVerdicts(std::string_view text, const Opinion& expat, Read read)
{
    try {
        read();
    } catch (const xmlrt::Exception& error) {
        require(error.getLine() > 0 && error.getColumn() > 0, "an error has a position", error.what());
        require(!expat.wellFormed || isStricterByDesign(text, expat, error.what()),
                "we read what Expat reads", error.what());
        return;
    }
    requireWellFormed(text, expat);
}

/// The string form answers for a document to its end, but for the NUL characters there.
void checkDocument(const std::string& text)
{
    const std::string_view nul("\0\0", utf16At(text, 0) != 0 ? 2 : 1);
    std::string_view bare = text;
    while (bare.size() % nul.size() == 0 && bare.substr(bare.size() - nul.size()) == nul)
        bare.remove_suffix(nul.size());
    compareVerdicts(bare, Opinion(bare, Opinion::WholeText),
                    [&] { Gelmora::SystemTool().unmarshal(text, Gelmora::SystemTool::DefaultElementName); });
}

std::string write(const xmlrt::XmlBindingHandle& value, const xmlrt::XmlName& name, bool declareNamespaces)
{
    xmlrt::XmlStringWriter writer;
    value.body().marshal(writer, declareNamespaces, name, false, false);
    return writer.getString();
}

void checkValue(xmlrt::Marshaller& marshaller, const xmlrt::XmlBindingHandle& value, const Opinion& expat)
{
    xmlrt::XmlValidator validator("fuzz");
    const bool valid = value.body().isValid(validator);
    require(valid == validator.getFindings().empty(), "the verdict follows the findings");
    const xmlrt::XmlBindingHandle clone(value.body().doClone());
    require(clone.equals(value) && clone.body().isValid() == valid, "a clone is like its source");

    const xmlrt::XmlName own = value.body().xmlType();
    const xmlrt::XmlName unprefixed(own.getLocalName(), {"", Gelmora::TargetUri});
    for (const xmlrt::XmlName& name : {own, unprefixed}) {
        for (const bool declareNamespaces : {false, true}) {
            const std::string text = write(value, name, declareNamespaces);
            xmlrt::XmlReader reader(text);
            const xmlrt::XmlBindingHandle again = marshaller.unmarshal(reader, name);
            require(again.equals(value), "what is written reads back equal", text);
            require(write(again, name, declareNamespaces) == text, "and is written alike", text);
            if (expat.wellFormed) {
                const Opinion written(text);
                require(written.wellFormed && written.meaning == expat.meaning,
                        "what is written means what was read", text);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Opinion expat(text);
    compareVerdicts(text, expat, [&] { xmlrt::XmlReader(data, size).readElementSource(); });

    std::unique_ptr<xmlrt::Marshaller> marshaller;
    xmlrt::XmlBindingHandle value;
    try {
        // The input's first element picks the type; any other name is read as a document, and fails.
        xmlrt::XmlName name = Gelmora::SystemTool::DefaultElementName;
        xmlrt::XmlReader reader(data, size);
        for (const auto& [type, create] : xmlrt::objectFactoryMap())
            if (reader.isElementNext(type) && create().body().xmlType() == type)
                name = type;
        marshaller.reset(
            xmlrt::marshallerFactoryMap().at({name.getLocalName() + "Marshal", name.getNamespace()})());
        value = marshaller->unmarshal(reader, name);
    } catch (const xmlrt::Exception&) {
        return 0;
    }
    requireWellFormed(text, expat);
    if (value.body().xmlType() == Gelmora::SystemTool::DefaultElementName)
        checkDocument(std::string(text));
    checkValue(*marshaller, value, expat);
    return 0;
}
