#pragma once

// Short ways to read and write, for the tests of the library.

#include "Support.h"

#include <Gelmora/SystemTool.h>

using namespace Gelmora;

template <class T>
T readInto(T value, const std::string& text)
{
    value.unmarshal(xml(text), T::DefaultElementName);
    return value;
}

template <class T>
T read(const std::string& text)
{
    return readInto(T(), text);
}

template <class T>
std::string write(const T& value, bool declareNamespaces = false)
{
    return value.marshal(declareNamespaces, T::DefaultElementName, false);
}

inline SystemTool sample()
{
    return read<SystemTool>(sampleText());
}

inline SystemStructure sampleStructure()
{
    return sample().getSystemStructureVector().at(0);
}

/// The sample's axis, which has two groups.
inline Component sampleComponent()
{
    return sampleStructure().getSystemBlock().getComponentVector().at(2);
}

inline Result sampleResult()
{
    return sampleStructure().getResultBlock().getResultBlockSequenceType().getResultVector().at(0);
}

/// What is written must read back to an equal value, and that must write the same bytes.
template <class T>
void expectRoundTrip(const T& value)
{
    for (const bool declareNamespaces : {false, true}) {
        const std::string text = write(value, declareNamespaces);
        T again;
        again.unmarshal(text, T::DefaultElementName);
        // Not EXPECT_EQ: the texts can be huge.
        EXPECT_TRUE(again.equals(value)) << text.substr(0, 2000);
        EXPECT_TRUE(write(again, declareNamespaces) == text) << text.substr(0, 2000);
    }
}
