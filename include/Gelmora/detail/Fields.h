#pragma once

// The words in which a body class states its facts. Its fields() lists one field for each attribute and
// each kind of child, in document order, and every operation is a walk over that list.

#include <xmlrt/Binding.h>

#include <string>
#include <tuple>
#include <vector>

namespace Gelmora::detail {

template <class Imp, class Argument>
using Setter = void (Imp::*)(const Argument&);

/// The bool that says whether an optional member is present.
template <class Imp>
struct Flag {
    bool Imp::*member;
    void (Imp::*set)(bool);
};

template <class Imp>
struct OptionalAttribute;

template <class Imp>
struct Attribute {
    const xmlrt::XmlName& name;
    std::string Imp::*member;
    Setter<Imp, std::string> set;
    const xmlrt::HashSet<std::string>* allowed = nullptr;
    bool isInteger = false;

    Attribute oneOf(const xmlrt::HashSet<std::string>& values) const
    {
        return {name, member, set, &values, isInteger};
    }
    Attribute integer() const { return {name, member, set, allowed, true}; }
    OptionalAttribute<Imp> optional(bool Imp::*flag, void (Imp::*setFlag)(bool)) const
    {
        return {*this, {flag, setFlag}};
    }
};

template <class Imp>
struct OptionalAttribute : Attribute<Imp> {
    Flag<Imp> flag;
};

/// A repeated child: values of a type, or Parameter texts if Item is std::string.
template <class Imp, class Item>
struct List {
    const xmlrt::XmlName& name;
    std::vector<Item> Imp::*member;
    Setter<Imp, std::vector<Item>> set;
    int minimum = 0;

    List atLeast(int count) const { return {name, member, set, count}; }
};

template <class Imp>
using Parameters = List<Imp, std::string>;

/// A child that occurs exactly once.
template <class Imp, class C>
struct Child {
    const xmlrt::XmlName& name;
    xmlrt::XmlBindingHandle Imp::*member;
    Setter<Imp, C> set;
};

/// An optional content group, whose children stand directly in the parent's element.
template <class Imp, class G>
struct Group {
    xmlrt::XmlBindingHandle Imp::*member;
    Setter<Imp, G> set;
    Flag<Imp> flag;
};

template <class Imp>
Attribute<Imp> attribute(const xmlrt::XmlName& name, std::string Imp::*member, Setter<Imp, std::string> set)
{
    return {name, member, set};
}

template <class Imp, class C>
List<Imp, C> children(const xmlrt::XmlName& name, std::vector<C> Imp::*member,
                      Setter<Imp, std::vector<C>> set)
{
    return {name, member, set};
}

template <class Imp>
Parameters<Imp> parameters(const xmlrt::XmlName& name, std::vector<std::string> Imp::*member,
                           Setter<Imp, std::vector<std::string>> set)
{
    return children(name, member, set);
}

template <class Imp, class C>
Child<Imp, C> child(const xmlrt::XmlName& name, xmlrt::XmlBindingHandle Imp::*member, Setter<Imp, C> set)
{
    return {name, member, set};
}

template <class Imp, class G>
Group<Imp, G> group(xmlrt::XmlBindingHandle Imp::*member, Setter<Imp, G> set, bool Imp::*flag,
                    void (Imp::*setFlag)(bool))
{
    return {member, set, {flag, setFlag}};
}

} // namespace Gelmora::detail
