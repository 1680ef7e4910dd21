#pragma once

// How the operations reach a body and walk its fields.

#include <Gelmora/detail/Classes.h>

#include <algorithm>
#include <climits>
#include <cstddef>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

namespace Gelmora::detail {

struct Access {
    template <class Imp>
    static auto fields()
    {
        return Imp::fields();
    }

    template <class Imp>
    static Imp* create()
    {
        return new Imp;
    }

    template <class T>
    static auto& body(T& value)
    {
        return value.body();
    }

    template <class T>
    static const auto& patterns(const BasicBody<T>& body)
    {
        return body.patterns;
    }

    template <class T>
    static const auto& enumerations(const BasicBody<T>& body)
    {
        return body.enumerations;
    }
};

template <class T>
ImpOf<T>& self(BasicBody<T>& body)
{
    return static_cast<ImpOf<T>&>(body);
}

template <class T>
const ImpOf<T>& self(const BasicBody<T>& body)
{
    return static_cast<const ImpOf<T>&>(body);
}

/// Which of a type's fields a walk visits.
enum class Only { Attributes, Content, All };

/// Visits the fields in order until `visit` returns false; true if it never does.
template <class Imp, Only Which = Only::All, class Visit>
bool allFields(Visit visit)
{
    const auto step = [&]([[maybe_unused]] const auto& field) {
        constexpr bool isAttribute = std::is_base_of_v<Attribute<Imp>, std::decay_t<decltype(field)>>;
        if constexpr (Which == Only::All || isAttribute == (Which == Only::Attributes))
            return visit(field);
        else
            return true;
    };
    return std::apply([&](const auto&... fields) { return (step(fields) && ...); }, Access::fields<Imp>());
}

template <class Imp, Only Which = Only::All, class Visit>
void forEachField(Visit visit)
{
    allFields<Imp, Which>([&](const auto& field) {
        visit(field);
        return true;
    });
}

template <class Imp>
bool isPresent(const Imp&, const Attribute<Imp>&)
{
    return true;
}

template <class Imp>
bool isPresent(const Imp& body, const OptionalAttribute<Imp>& field)
{
    return body.*field.flag.member;
}

/// Whether the group is switched on and has a body. One that is on without a body counts as empty.
template <class Imp, class G>
bool isPresent(const Imp& body, const Group<Imp, G>& field)
{
    return body.*field.flag.member && (body.*field.member).isHandleValid();
}

/// The group that is held, on or off, or else a new one that the parent does not get.
template <class Imp, class G>
xmlrt::XmlBindingHandle groupOrEmpty(const Imp& body, const Group<Imp, G>& field)
{
    return (body.*field.member).isHandleValid() ? body.*field.member : G::createObject();
}

template <class Imp, class Item>
bool isBlank(const Imp& body, const List<Imp, Item>& field)
{
    return (body.*field.member).empty();
}

template <class Imp, class C>
bool isBlank(const Imp& body, const Child<Imp, C>& field)
{
    return (body.*field.member).equals(C());
}

template <class Imp, class G>
bool isBlank(const Imp& body, const Group<Imp, G>& field)
{
    return !(body.*field.flag.member);
}

/// Whether anything below the element differs from what a new body holds.
template <class Imp>
bool hasContent(const Imp& body)
{
    return !allFields<Imp, Only::Content>([&](const auto& field) { return isBlank(body, field); });
}

/// Appends an item that was read. Starting at four spares most lists two reallocations.
template <class Item, class Argument>
void append(std::vector<Item>& items, Argument&& item)
{
    if (items.empty())
        items.reserve(4);
    items.emplace_back(std::forward<Argument>(item));
}

/// The runtime counts children in an int.
inline int toCount(std::size_t size)
{
    return static_cast<int>(std::min<std::size_t>(size, INT_MAX));
}

} // namespace Gelmora::detail
