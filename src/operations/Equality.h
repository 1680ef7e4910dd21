#pragma once

// Deep comparison. It allocates nothing and stops at the first difference.

#include "Access.h"

#include <algorithm>

namespace Gelmora::detail {

template <class Imp>
bool equal(const Imp& a, const Imp& b, const Attribute<Imp>& field)
{
    return a.*field.member == b.*field.member;
}

template <class Imp>
bool equal(const Imp& a, const Imp& b, const OptionalAttribute<Imp>& field)
{
    return isPresent(a, field) == isPresent(b, field) &&
           (!isPresent(a, field) || a.*field.member == b.*field.member);
}

template <class Imp>
bool equal(const Imp& a, const Imp& b, const Parameters<Imp>& field)
{
    return a.*field.member == b.*field.member;
}

template <class Imp, class C>
bool equal(const Imp& a, const Imp& b, const List<Imp, C>& field)
{
    const std::vector<C>& left = a.*field.member;
    const std::vector<C>& right = b.*field.member;
    return std::equal(left.begin(), left.end(), right.begin(), right.end(),
                      [](const C& x, const C& y) { return x.equals(y); });
}

template <class Imp, class C>
bool equal(const Imp& a, const Imp& b, const Child<Imp, C>& field)
{
    return (a.*field.member).equals(b.*field.member);
}

template <class Imp, class G>
bool hasGroupContent(const Imp& body, const Group<Imp, G>& field)
{
    if (!isPresent(body, field))
        return false;
    const G value(body.*field.member);
    return hasContent(Access::body(value));
}

template <class Imp, class G>
bool equal(const Imp& a, const Imp& b, const Group<Imp, G>& field)
{
    if (a.*field.flag.member != b.*field.flag.member)
        return false;
    if (isPresent(a, field) && isPresent(b, field))
        return (a.*field.member).equals(b.*field.member);
    return !hasGroupContent(a, field) && !hasGroupContent(b, field);
}

template <class T>
bool BasicBody<T>::equals(const xmlrt::XmlBindingBody& other) const
{
    if (other.typeIdChar() != typeIdChar())
        return false;
    using Imp = ImpOf<T>;
    const auto same = [&](const auto& field) {
        return equal(self(*this), static_cast<const Imp&>(other), field);
    };
    return allFields<Imp, Only::Content>(same) && allFields<Imp, Only::Attributes>(same);
}

} // namespace Gelmora::detail
