#include "ParameterTexts.h"

#include "Identity.h"

#include <Gelmora/ParameterText.h>

#include <algorithm>
#include <string_view>

namespace Gelmora {
namespace {

using Source = xmlrt::XmlElementSource;
using Declaration = Source::Declaration;

constexpr std::string_view Prefix = TargetPrefix;
constexpr std::string_view Uri = TargetUri;

/// The prefix that the element's own tags get.
std::string_view tagPrefix(const Source& element)
{
    const bool taken = std::any_of(element.declarations.begin(), element.declarations.end(),
                                   [](const Declaration& d) { return d.prefix == Prefix && d.uri != Uri; });
    return taken ? element.prefix : Prefix;
}

/// Whether a text whose own tags have `prefix` carries this declaration.
bool isKept(const Declaration& declaration, std::string_view prefix)
{
    if (declaration.uri == Uri)
        return declaration.prefix != Prefix && (declaration.used || declaration.prefix == prefix);
    return !declaration.source.empty() || !declaration.uri.empty();
}

/// The declarations that the start tag takes over from its ancestors, as attributes.
std::string inheritedDeclarations(const Source& element, std::string_view prefix)
{
    std::string attributes;
    bool prefixDeclared = prefix == Prefix;
    for (const Declaration& declaration : element.declarations) {
        prefixDeclared = prefixDeclared || declaration.prefix == prefix;
        if (declaration.source.empty() && isKept(declaration, prefix))
            xmlrt::appendDeclaration(attributes, declaration.prefix, declaration.uri);
    }
    if (!prefixDeclared)
        xmlrt::appendDeclaration(attributes, prefix, element.uri);
    return attributes;
}

/// The text to hold for `element`, which `reader` has just read.
std::string normalize(xmlrt::XmlReader& reader, const Source& element)
{
    const std::string_view prefix = tagPrefix(element);
    const std::string inherited = inheritedDeclarations(element, prefix);
    if (!inherited.empty())
        reader.chargeInheritedDeclarations(inherited.size());
    const auto withColon = [](std::string_view p) { return p.empty() ? 0 : p.size() + 1; };
    const std::size_t tags = element.endTag.empty() ? 1 : 2;

    // Sized once and filled through a pointer: under a default namespace every Parameter comes through here.
    std::string text(element.text.size() + inherited.size() + tags * withColon(prefix) -
                         tags * withColon(element.prefix),
                     '\0');
    char* out = text.data();
    const char* in = element.text.data();
    const auto copyUpTo = [&](const char* last) {
        out = std::copy(in, last, out);
        in = last;
    };
    const auto replacePrefixBehind = [&](std::string_view opening) {
        out = std::copy(opening.begin(), opening.end(), out);
        in += opening.size() + withColon(element.prefix);
        if (!prefix.empty()) {
            out = std::copy(prefix.begin(), prefix.end(), out);
            *out++ = ':';
        }
    };

    replacePrefixBehind("<");
    if (!inherited.empty()) {
        copyUpTo(in + element.localName.size());
        out = std::copy(inherited.begin(), inherited.end(), out);
    }
    for (const Declaration& declaration : element.declarations) {
        if (!declaration.source.empty() && !isKept(declaration, prefix)) {
            copyUpTo(declaration.source.data());
            in += declaration.source.size();
        }
    }
    if (!element.endTag.empty()) {
        copyUpTo(element.endTag.data());
        replacePrefixBehind("</");
    }
    copyUpTo(element.text.data() + element.text.size());
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

/// Visits the element that `text` starts with, read as it will stand once written, and its offset there.
template <class Visit>
void withElement(const std::string& text, Visit visit)
{
    std::string document = "<_";
    xmlrt::appendDeclaration(document, Prefix, Uri);
    const std::size_t offset = document.size() + 1;
    document += '>' + text + "</_>";
    try {
        xmlrt::XmlReader reader(reinterpret_cast<const unsigned char*>(document.data()), document.size());
        reader.allowUndeclaredPrefixes();
        reader.readElementStartI("_");
        const Source& element = reader.readElementSource();
        visit(reader, element, static_cast<std::size_t>(element.text.data() - document.data()) - offset);
    } catch (const xmlrt::Exception&) {
        // A host may store any text. One that is no element has nothing to visit.
    }
}

bool reliesOnNoDefault(const std::string& text)
{
    bool relies = false;
    withElement(text, [&](xmlrt::XmlReader&, const Source& element, std::size_t) {
        relies = std::any_of(element.declarations.begin(), element.declarations.end(),
                             [](const Declaration& d) { return d.source.empty() && d.uri.empty(); });
    });
    return relies;
}

} // namespace

std::string normalizeParameterText(const std::string& text)
{
    std::string result = text;
    withElement(text, [&](xmlrt::XmlReader& reader, const Source& element, std::size_t offset) {
        // An element cut out of a document may have left the declaration for its tags behind.
        const bool undeclared =
            element.uri.empty() && tagPrefix(element) == Prefix &&
            std::none_of(element.declarations.begin(), element.declarations.end(), [&](const Declaration& d) {
                return d.prefix == element.prefix && !d.source.empty();
            });
        if (element.localName == "Parameter" && (element.uri == Uri || undeclared))
            result.replace(offset, element.text.size(), normalize(reader, element));
    });
    return result;
}

void detail::readParameterTexts(xmlrt::XmlReader& reader, const xmlrt::XmlName& name,
                                std::vector<std::string>& texts)
{
    while (reader.isElementNext(name)) {
        const Source& element = reader.readElementSource();
        if (element.declarations.empty() && element.prefix == Prefix)
            append(texts, element.text);
        else
            append(texts, normalize(reader, element));
    }
}

void detail::declareForTexts(const xmlrt::XmlWriter& writer, const xmlrt::XmlName& name,
                             const std::vector<std::string>& texts, xmlrt::XmlAttributeSet& attributes)
{
    if (texts.empty())
        return;
    const xmlrt::XmlNamespace& own = name.getNamespace();
    const std::string_view ownPrefix = own.getURI().empty() ? std::string_view() : own.getPrefix();
    const auto uriInside = [&](std::string_view prefix) {
        return prefix == ownPrefix ? std::string_view(own.getURI()) : writer.lookUpPrefix(prefix);
    };
    if (uriInside(Prefix) != Uri)
        attributes.addNamespaceAttribute(targetNamespace());
    // Only a name of the host's choosing brings in a default namespace, so the texts are rarely read here.
    if (!uriInside({}).empty() && std::any_of(texts.begin(), texts.end(), reliesOnNoDefault))
        attributes.addNamespaceAttribute({});
}

} // namespace Gelmora
