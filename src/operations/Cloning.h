#pragma once

// Deep copy. The xsi settings and the validation tables stay behind.

#include "Access.h"

#include <memory>
#include <vector>

namespace Gelmora::detail {

template <class Imp>
void copy(const Imp& from, Imp& to, const Attribute<Imp>& field)
{
    (to.*field.set)(from.*field.member);
}

// The text is copied even while it is switched off.
template <class Imp>
void copy(const Imp& from, Imp& to, const OptionalAttribute<Imp>& field)
{
    (to.*field.set)(from.*field.member);
    (to.*field.flag.set)(from.*field.flag.member);
}

template <class Imp>
void copy(const Imp& from, Imp& to, const Parameters<Imp>& field)
{
    if (!isBlank(from, field))
        (to.*field.set)(from.*field.member);
}

template <class Imp, class C>
void copy(const Imp& from, Imp& to, const List<Imp, C>& field)
{
    if (isBlank(from, field))
        return;
    std::vector<C> clones;
    clones.reserve((from.*field.member).size());
    for (const C& value : from.*field.member)
        clones.push_back(value.clone());
    (to.*field.set)(clones);
}

template <class Imp, class C>
void copy(const Imp& from, Imp& to, const Child<Imp, C>& field)
{
    (to.*field.set)(valueOrEmpty<C>(from.*field.member).clone());
}

// A group that is switched off is not copied.
template <class Imp, class G>
void copy(const Imp& from, Imp& to, const Group<Imp, G>& field)
{
    if (isPresent(from, field))
        (to.*field.set)(G(from.*field.member).clone());
    (to.*field.flag.set)(from.*field.flag.member);
}

template <class T>
xmlrt::XmlBindingBody* BasicBody<T>::doClone() const
{
    using Imp = ImpOf<T>;
    std::unique_ptr<Imp> result(Access::create<Imp>());
    const auto copyField = [&](const auto& field) { copy(self(*this), *result, field); };
    forEachField<Imp, Only::Content>(copyField);
    forEachField<Imp, Only::Attributes>(copyField);
    return result.release();
}

template <class T>
ImpOf<T>* BasicBody<T>::clone() const
{
    return static_cast<ImpOf<T>*>(doClone());
}

template <class T>
T BasicValue<T>::clone() const
{
    return T(body().clone());
}

} // namespace Gelmora::detail
