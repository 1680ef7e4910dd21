#pragma once

// What tests of the runtime and of the library share.

#include <xmlrt/Binding.h>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using Texts = std::vector<std::string>;

inline std::string replaceAll(std::string text, const std::string& from, const std::string& to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != text.npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

/// Spells out the short forms that keep the tests' XML readable.
inline std::string xml(std::string text)
{
    text = replaceAll(text, "$G", "xmlns:Gelmora=\"$URI\"");
    text = replaceAll(text, "$XSI", "xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"");
    text = replaceAll(text, "$XSD", "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\"");
    text = replaceAll(text, "$URI", "http://example.org/Gelmora");
    return replaceAll(text, "G:", "Gelmora:");
}

inline xmlrt::XmlName target(const std::string& localName)
{
    return {localName, {"Gelmora", xml("$URI")}};
}

/// The example's document, which uses every element, as the library writes it.
inline std::string sampleText()
{
    std::ifstream file(SAMPLE_FILE, std::ios::binary);
    std::string declaration;
    std::getline(file, declaration);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

/// `handle` with the body of `other`, assigned through the base class, past every check of its own.
template <class Handle>
Handle holding(Handle handle, const xmlrt::HandleBase& other)
{
    static_cast<xmlrt::HandleBase&>(handle) = other;
    return handle;
}

/// What `action` raises.
template <class Error = xmlrt::Exception, class Action>
std::string messageOf(Action action)
{
    try {
        action();
    } catch (const Error& error) {
        return error.what();
    }
    return "(nothing was raised)";
}

inline Texts findingsOf(const xmlrt::XmlValidator& validator)
{
    Texts findings;
    for (const xmlrt::XmlSchemaException& finding : validator.getFindings())
        findings.emplace_back(finding.what());
    return findings;
}
