#pragma once

// The member interface: fields by name. A type's content group, its last field, gets every name that
// the fields before it do not answer to, whether it is switched on or not.

#include "Access.h"

#include <algorithm>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace Gelmora::detail {

// Texts and children, each as a member and as a handle

inline xmlrt::Member toMember(const std::string& text)
{
    return makeStringMember(text);
}

template <class C>
xmlrt::Member toMember(const C& value)
{
    return xmlrt::makeTypedMember(value);
}

inline xmlrt::XmlBindingHandleBase toHandle(const std::string& text)
{
    return xmlrt::makeSimpleString(text);
}

inline xmlrt::XmlBindingHandleBase toHandle(const xmlrt::XmlBindingHandle& value)
{
    return value;
}

template <class Item>
Item fromHandle(const xmlrt::XmlBindingHandleBase& handle)
{
    if constexpr (std::is_same_v<Item, std::string>) {
        std::string text;
        simpleStringValue(handle, text);
        return text;
    } else {
        return Item(xmlrt::XmlBindingHandle(handle));
    }
}

// Lists, counted from 1

[[noreturn]] inline void failIndex()
{
    throw std::out_of_range("invalid vector<T> subscript");
}

template <class Item>
void replaceOrAppend(std::vector<Item>& items, std::size_t index, Item item)
{
    if (index == 0)
        failIndex();
    if (index > items.size())
        items.push_back(std::move(item));
    else
        items[index - 1] = std::move(item);
}

// Content groups. A parent without one answers as an empty group would.

/// Applies `change` to the group. Where there is none, a new one is kept if anything got stored in it,
/// by a change that failed half-way too.
template <class Imp, class G, class Change>
void changeGroup(Imp& body, const Group<Imp, G>& field, Change change)
{
    if ((body.*field.member).isHandleValid())
        return change(body.*field.member);
    G value;
    const auto keep = [&] {
        if (hasContent(Access::body(value)))
            (body.*field.set)(value);
    };
    try {
        change(value);
    } catch (...) {
        keep();
        throw;
    }
    keep();
}

// Finding the field

enum class By { FullName, LocalName };

template <class Field>
bool answersTo(const Field& field, const xmlrt::XmlName& name, By by)
{
    return by == By::FullName ? field.name == name : field.name.getLocalName() == name.getLocalName();
}

template <class Imp, class G>
bool answersTo(const Group<Imp, G>&, const xmlrt::XmlName&, By)
{
    return true;
}

/// Visits the first field that answers to `name`; false if none does.
template <class Imp, Only Which, class Visit>
bool withField(const xmlrt::XmlName& name, By by, Visit visit)
{
    return !allFields<Imp, Which>([&](const auto& field) {
        if (!answersTo(field, name, by))
            return true;
        visit(field);
        return false;
    });
}

// exists

template <class Imp, class Item>
int count(const Imp& body, const List<Imp, Item>& field, const xmlrt::XmlName&)
{
    return toCount((body.*field.member).size());
}

template <class Imp, class C>
int count(const Imp&, const Child<Imp, C>&, const xmlrt::XmlName&)
{
    return 1;
}

template <class Imp, class G>
int count(const Imp& body, const Group<Imp, G>& field, const xmlrt::XmlName& name)
{
    return std::max(groupOrEmpty(body, field).exists(name), -1);
}

template <class T>
int BasicBody<T>::exists(const xmlrt::XmlName& name)
{
    int result = -1;
    withField<ImpOf<T>, Only::Content>(name, By::FullName,
                                       [&](const auto& field) { result = count(self(*this), field, name); });
    return result;
}

// get

template <class Imp>
std::vector<xmlrt::Member> getMembers(const Imp& body, const Attribute<Imp>& field, const xmlrt::XmlName&)
{
    return {toMember(body.*field.member)};
}

template <class Imp, class Item>
std::vector<xmlrt::Member> getMembers(const Imp& body, const List<Imp, Item>& field, const xmlrt::XmlName&)
{
    std::vector<xmlrt::Member> members;
    members.reserve((body.*field.member).size());
    for (const Item& item : body.*field.member)
        members.push_back(toMember(item));
    return members;
}

template <class Imp, class C>
std::vector<xmlrt::Member> getMembers(const Imp& body, const Child<Imp, C>& field, const xmlrt::XmlName&)
{
    return {toMember(valueOrEmpty<C>(body.*field.member))};
}

template <class Imp, class G>
std::vector<xmlrt::Member> getMembers(const Imp& body, const Group<Imp, G>& field, const xmlrt::XmlName& name)
{
    return groupOrEmpty(body, field).get(name);
}

template <class T>
std::vector<xmlrt::Member> BasicBody<T>::get(const xmlrt::XmlName& name)
{
    std::vector<xmlrt::Member> result;
    withField<ImpOf<T>, Only::All>(name, By::FullName,
                                   [&](const auto& field) { result = getMembers(self(*this), field, name); });
    return result;
}

// set

template <class Imp, class Item>
void setMembers(Imp& body, const List<Imp, Item>& field, const xmlrt::XmlName&,
                const std::vector<xmlrt::Member>& members)
{
    for (std::size_t i = 0; i < members.size(); ++i)
        replaceOrAppend(body.*field.member, i + 1, xmlrt::memberTo<Item>(members[i]));
}

template <class Imp, class C>
void setMembers(Imp& body, const Child<Imp, C>& field, const xmlrt::XmlName&,
                const std::vector<xmlrt::Member>& members)
{
    if (!members.empty())
        body.*field.member = xmlrt::memberTo<C>(members.front());
}

template <class Imp, class G>
void setMembers(Imp& body, const Group<Imp, G>& field, const xmlrt::XmlName& name,
                const std::vector<xmlrt::Member>& members)
{
    changeGroup(body, field, [&](xmlrt::XmlBindingHandle& held) { held.set(name, members); });
}

template <class T>
void BasicBody<T>::set(const xmlrt::XmlName& name, const std::vector<xmlrt::Member>& members)
{
    withField<ImpOf<T>, Only::Content>(
        name, By::FullName, [&](const auto& field) { setMembers(self(*this), field, name, members); });
}

// The object getter

template <class Imp, class Item>
xmlrt::XmlBindingHandleBase getObject(const Imp& body, const List<Imp, Item>& field, const xmlrt::XmlName&,
                                      unsigned int index)
{
    if (index == 0 || index > (body.*field.member).size())
        failIndex();
    return toHandle((body.*field.member)[index - 1]);
}

template <class Imp, class G>
xmlrt::XmlBindingHandleBase getObject(const Imp& body, const Group<Imp, G>& field, const xmlrt::XmlName& name,
                                      unsigned int index)
{
    if (name.getLocalName() == "text()") // the element's own text, which no type has
        return {};
    return groupOrEmpty(body, field).object(name, index);
}

/// An attribute or a single child.
template <class Imp, class Field>
xmlrt::XmlBindingHandleBase getObject(const Imp& body, const Field& field, const xmlrt::XmlName&,
                                      unsigned int)
{
    return toHandle(body.*field.member);
}

template <class T>
xmlrt::XmlBindingHandleBase BasicBody<T>::object(const xmlrt::XmlName& name, unsigned int index)
{
    xmlrt::XmlBindingHandleBase result;
    const auto take = [&](const auto& field) { result = getObject(self(*this), field, name, index); };
    if (!withField<ImpOf<T>, Only::Attributes>(name, By::FullName, take))
        withField<ImpOf<T>, Only::Content>(name, By::LocalName, take);
    return result;
}

// The object setter

// Past the setter, so that the flag of an optional attribute stays as it is.
template <class Imp>
void setObject(Imp& body, const Attribute<Imp>& field, const xmlrt::XmlName&,
               const xmlrt::XmlBindingHandleBase& value, unsigned int)
{
    body.*field.member = fromHandle<std::string>(value);
}

template <class Imp, class Item>
void setObject(Imp& body, const List<Imp, Item>& field, const xmlrt::XmlName&,
               const xmlrt::XmlBindingHandleBase& value, unsigned int index)
{
    replaceOrAppend(body.*field.member, index, fromHandle<Item>(value));
}

template <class Imp, class C>
void setObject(Imp& body, const Child<Imp, C>& field, const xmlrt::XmlName&,
               const xmlrt::XmlBindingHandleBase& value, unsigned int)
{
    body.*field.member = fromHandle<C>(value);
}

template <class Imp, class G>
void setObject(Imp& body, const Group<Imp, G>& field, const xmlrt::XmlName& name,
               const xmlrt::XmlBindingHandleBase& value, unsigned int index)
{
    changeGroup(body, field, [&](xmlrt::XmlBindingHandle& held) { held.object(name, value, index); });
}

template <class T>
void BasicBody<T>::object(const xmlrt::XmlName& name, const xmlrt::XmlBindingHandleBase& value,
                          unsigned int index)
{
    withField<ImpOf<T>, Only::All>(
        name, By::LocalName, [&](const auto& field) { setObject(self(*this), field, name, value, index); });
}

} // namespace Gelmora::detail
