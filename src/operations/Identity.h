#pragma once

// The names by which a type is known.

#include "Access.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>

namespace Gelmora::detail {

inline xmlrt::XmlNamespace targetNamespace()
{
    return {TargetPrefix, TargetUri};
}

inline xmlrt::XmlName elementName(std::string localName)
{
    return {std::move(localName), targetNamespace()};
}

/// Joins string literals at compile time.
template <std::size_t... Sizes>
constexpr auto join(const char (&... parts)[Sizes])
{
    std::array<char, (Sizes + ...)> text{};
    std::size_t size = 0;
    for (const std::string_view part : {std::string_view(parts)...})
        for (const char c : part)
            text[size++] = c;
    return text;
}

/// A content group is a type without a name.
template <class T>
constexpr auto& schemaName()
{
    if constexpr (Traits<T>::hasTags)
        return Traits<T>::name;
    else
        return "";
}

template <class T>
constexpr auto XsiTypeText = join(TargetPrefix, ":", schemaName<T>());

template <class T>
const char* BasicBody<T>::typeIdChar() const
{
    static constexpr auto text = join("Gelmora::", Traits<T>::name);
    return text.data();
}

template <class T>
const char* BasicBody<T>::xsiTypeChar() const
{
    return XsiTypeText<T>.data();
}

template <class T>
xmlrt::XmlName BasicBody<T>::xmlType() const
{
    return elementName(schemaName<T>());
}

template <class T>
bool BasicBody<T>::isA(const std::string& xsiType) const
{
    return xsiType == xsiTypeChar();
}

template <class T>
const char* BasicMarshaller<T>::typeIdChar() const
{
    static constexpr auto text = join("Gelmora::", Traits<T>::name, "Marshal");
    return text.data();
}

} // namespace Gelmora::detail
