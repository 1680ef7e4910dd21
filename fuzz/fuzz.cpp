// Any input either raises xmlrt::Exception or reads. What reads can be validated, cloned and written, and
// reads back equal. Expat is the second opinion, on what is well-formed and on what a Parameter means.

#include <Gelmora/SystemTool.h>

#include <expat.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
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

/// What Expat makes of a text up to the end of its first element. A DOCTYPE ends it too, as a failure.
class Opinion {
public:
    explicit Opinion(std::string_view text) : parser_(XML_ParserCreateNS(nullptr, '\1'))
    {
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(parser_, start, end);
        XML_SetCharacterDataHandler(parser_, [](void* self, const char* data, int size) {
            static_cast<Opinion*>(self)->note({data, static_cast<std::size_t>(size)});
        });
        XML_SetCommentHandler(parser_,
                              [](void* self, const char* data) { static_cast<Opinion*>(self)->note(data); });
        XML_SetStartDoctypeDeclHandler(parser_, [](void* self, const char*, const char*, const char*, int) {
            XML_StopParser(static_cast<Opinion*>(self)->parser_, XML_FALSE);
        });
        XML_Parse(parser_, text.data(), static_cast<int>(text.size()), XML_TRUE);
        error = XML_GetErrorCode(parser_);
        errorOffset = static_cast<std::size_t>(XML_GetCurrentByteIndex(parser_));
        XML_ParserFree(parser_);
    }

    bool wellFormed = false;
    XML_Error error;
    std::size_t errorOffset;
    /// The expanded names, the values and the content of all Parameter elements.
    std::string parameters;

private:
    void note(std::string_view text)
    {
        if (parameterDepth_ > 0)
            parameters += text;
    }

    static void start(void* self, const char* name, const char** attributes)
    {
        auto& opinion = *static_cast<Opinion*>(self);
        ++opinion.depth_;
        if (opinion.parameterDepth_ > 0 || name == std::string(Gelmora::TargetUri) + "\1Parameter")
            ++opinion.parameterDepth_;
        opinion.note(std::string("\2") + name);
        for (; *attributes; ++attributes)
            opinion.note(std::string("\3") + *attributes);
        opinion.note("\4");
    }

    static void end(void* self, const char*)
    {
        auto& opinion = *static_cast<Opinion*>(self);
        opinion.note("\5");
        opinion.parameterDepth_ -= opinion.parameterDepth_ > 0 ? 1 : 0;
        opinion.wellFormed = --opinion.depth_ == 0;
        if (opinion.wellFormed)
            XML_StopParser(opinion.parser_, XML_FALSE);
    }

    XML_Parser parser_;
    int depth_ = 0;
    int parameterDepth_ = 0;
};

bool contains(std::string_view text, std::string_view part)
{
    return text.find(part) != text.npos;
}

/// Whether Expat stopped at a character that it accepts as text: its names are those of the fourth edition.
bool stoppedAtWideName(std::string_view text, const Opinion& expat)
{
    if (expat.error != XML_ERROR_INVALID_TOKEN && expat.error != XML_ERROR_SYNTAX)
        return false;
    if (contains(text.substr(0, 4), {"\0", 1}))
        return true; // UTF-16, where we cannot tell as simply
    const auto lead = static_cast<unsigned char>(text.at(expat.errorOffset));
    const std::string character(text.substr(expat.errorOffset, lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : 2));
    return lead >= 0x80 && Opinion("<a>" + character + "</a>").wellFormed;
}

/// Whether we refuse on purpose what Expat lets through.
bool isStricterByDesign(std::string_view message)
{
    for (const char* reason :
         {"a namespace name of at most", "expected the encoding", "expected the version 1.x", "found U+00AA",
          "found U+00B5", "found U+00BA"}) // no fifth-edition name has these
        if (contains(message, reason))
            return true;
    return false;
}

void compareVerdicts(std::string_view text, const Opinion& expat)
{
    try {
        xmlrt::XmlReader(reinterpret_cast<const unsigned char*>(text.data()), text.size())
            .readElementSource();
    } catch (const xmlrt::Exception& error) {
        require(error.getLine() > 0 && error.getColumn() > 0, "an error has a position", error.what());
        const bool guessedUtf16 = contains(text.substr(0, 2), {"\0", 1}) && !contains(text.substr(0, 2), "<");
        require(!expat.wellFormed || guessedUtf16 || isStricterByDesign(error.what()),
                "we read what Expat reads", error.what());
        return;
    }
    require(expat.wellFormed || expat.error == XML_ERROR_UNKNOWN_ENCODING || stoppedAtWideName(text, expat),
            "we refuse what Expat refuses", XML_ErrorString(expat.error));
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
                require(written.wellFormed && written.parameters == expat.parameters,
                        "each Parameter means what it did", text);
            }
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const Opinion expat(text);
    compareVerdicts(text, expat);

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
    checkValue(*marshaller, value, expat);
    return 0;
}
