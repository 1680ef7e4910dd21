/*
 * Runs Expat over a text inside the constructor and leaves the outcome in public fields: a
 * verdict, the error with its place, the declared encoding and a string that stands for the
 * content. Expat's callbacks reach the object through the user data pointer. Start and end tags
 * move two depth counters, which decide what goes into that string and when parsing may stop.
 * Namespace declarations are kept as one stack per prefix, which start consults for type names.
 * The parser is freed before the constructor returns.
 */
#pragma once

#include <Gelmora/Namespace.h>

#include <expat.h>

#include <map>
#include <string>
#include <string_view>
#include <vector>

/// What Expat makes of a text, or of its start up to the end of the first element. A DOCTYPE is a failure.
class Opinion {
public:
    enum Extent { FirstElement, WholeText };

    // Expat joins namespace and local name with the character 1, which XML 1.0 text cannot
    // contain, so splitting at it is unambiguous.
    explicit Opinion(std::string_view text, Extent extent = FirstElement)
        : parser_(XML_ParserCreateNS(nullptr, '\1')), extent_(extent)
    {
        XML_SetUserData(parser_, this);
        XML_SetElementHandler(
            parser_,
            [](void* self, const char* name, const char** attributes) { of(self).start(name, attributes); },
            [](void* self, const char*) { of(self).end(); });
        XML_SetCharacterDataHandler(parser_, [](void* self, const char* data, int size) {
            of(self).note({data, static_cast<std::size_t>(size)});
        });
        XML_SetCommentHandler(parser_, [](void* self, const char* data) { of(self).note(data); });
        XML_SetProcessingInstructionHandler(parser_, [](void* self, const char* target, const char* data) {
            of(self).note(std::string(target) + ' ' + data);
        });
        // Expat reports declarations before the start tag that carries them and their end after
        // its end tag, so the stacks are current whenever start looks up a prefix.
        XML_SetNamespaceDeclHandler(
            parser_,
            [](void* self, const char* prefix, const char* uri) {
                of(self).uris_[orEmpty(prefix)].push_back(orEmpty(uri));
            },
            [](void* self, const char* prefix) { of(self).uris_[orEmpty(prefix)].pop_back(); });
        XML_SetXmlDeclHandler(parser_, [](void* self, const char*, const char* name, int) {
            of(self).encoding = orEmpty(name);
        });
        // Stopping here makes XML_Parse fail before any element has ended, so wellFormed stays
        // false.
        XML_SetStartDoctypeDeclHandler(parser_, [](void* self, const char*, const char*, const char*, int) {
            XML_StopParser(of(self).parser_, XML_FALSE);
        });
        // Only ever sets the flag to true. When end() stops the parser after the first element,
        // XML_Parse reports an error although the verdict is already positive.
        if (XML_Parse(parser_, text.data(), static_cast<int>(text.size()), XML_TRUE) == XML_STATUS_OK)
            wellFormed = true;
        error = XML_GetErrorCode(parser_);
        errorOffset = static_cast<std::size_t>(XML_GetCurrentByteIndex(parser_));
        XML_ParserFree(parser_);
    }

    bool wellFormed = false;
    XML_Error error;
    std::size_t errorOffset;
    /// As declared.
    std::string encoding;
    /// All that writing must keep: each Parameter with its names expanded, and the attributes of the format.
    std::string meaning;

private:
    static Opinion& of(void* self) { return *static_cast<Opinion*>(self); }
    static std::string orEmpty(const char* text) { return text ? text : ""; }

    void note(std::string_view text)
    {
        if (parameterDepth_ > 0)
            meaning += text;
    }

    void start(const std::string& name, const char** attributes)
    {
        ++depth_;
        // A name without a namespace has no separator; npos + 1 is 0, so the whole name is kept.
        const std::string localName = name.substr(name.find('\1') + 1);
        // Counts every element inside a Parameter as well, so that the end of a nested one does
        // not close the Parameter.
        if (parameterDepth_ > 0 || name == std::string(Gelmora::TargetUri) + "\1Parameter")
            ++parameterDepth_;
        // The characters 2 to 5 mark the parts of an element. XML 1.0 text cannot contain them, so
        // different structures cannot run together into the same string.
        note('\2' + name);
        std::map<std::string, std::string> values;
        for (; *attributes; attributes += 2) {
            note(std::string("\3") + attributes[0] + '\3' + attributes[1]);
            if (attributes[0] == std::string_view("http://www.w3.org/2001/XMLSchema-instance\1type"))
                note(uriOfType(attributes[1]));
            values[attributes[0]] = attributes[1];
        }
        note("\4");
        // Outside a Parameter only the listed attributes count, in the list's order and not the
        // text's. A missing one adds nothing, just like an empty one.
        if (parameterDepth_ == 0)
            for (const std::string& attribute : attributesOf(localName))
                meaning += values[attribute];
    }

    void end()
    {
        // Noted before the depth drops, so that the end of the Parameter itself is recorded too.
        note("\5");
        parameterDepth_ -= parameterDepth_ > 0 ? 1 : 0;
        wellFormed = --depth_ == 0 && extent_ == FirstElement;
        if (wellFormed)
            XML_StopParser(parser_, XML_FALSE);
    }

    static std::vector<std::string> attributesOf(const std::string& element)
    {
        // Must come before the search for "Group", which these two names would also match and
        // which adds an Id.
        if (element == "ControlGroup" || element == "SystemToolGroup")
            return {"TypeOfGroup"};
        if (element.find("Group") != element.npos)
            return {"TypeOfGroup", "Id"};
        if (element == "Component" || element == "Control" || element == "Result")
            return {"TypeOf" + element, "Id"};
        if (element == "SystemStructure")
            return {"Id"};
        return {};
    }

    /// Writing may declare three prefixes that the text left undeclared, so those count as declared.
    std::string uriOfType(std::string type)
    {
        type.erase(0, type.find_first_not_of(" \t\r\n"));
        const std::size_t colon = type.find(':');
        // Without a colon the prefix is empty and the default namespace applies; "xsd:double"
        // looks up "xsd". An unknown prefix gives an empty stack and so an empty result.
        const std::vector<std::string>& uris = uris_[type.substr(0, colon == type.npos ? 0 : colon)];
        return uris.empty() ? "" : uris.back();
    }

    XML_Parser parser_;
    Extent extent_;
    int depth_ = 0;
    int parameterDepth_ = 0;
    // The presets lie at the bottom of their stacks: a declaration in the text covers one until
    // its element ends.
    std::map<std::string, std::vector<std::string>> uris_ = {
        {"xsi", {"http://www.w3.org/2001/XMLSchema-instance"}},
        {"xsd", {"http://www.w3.org/2001/XMLSchema"}},
        {Gelmora::TargetPrefix, {Gelmora::TargetUri}}};
};
