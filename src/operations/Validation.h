#pragma once

// The format's rules. A failed check is a finding and never stops the run.

#include "Access.h"
#include "Values.h"

#include <cstddef>
#include <string>
#include <utility>

namespace Gelmora::detail {

template <class T>
bool holdsBodyOf(const xmlrt::XmlBindingHandle& handle)
{
    return handle.holdsElement() && isBodyOfClass<ImpOf<T>>(handle.body());
}

template <class T>
bool validate(xmlrt::XmlValidator& validator, const xmlrt::XmlBindingHandle& handle)
{
    if (holdsBodyOf<T>(handle))
        return handle.body().isValid(validator);
    validator.clear();
    validator.addFinding(handle.isHandleValid() ? "the value has a body of another type"
                                                : "the value has no body");
    return false;
}

template <class C>
void validateChild(xmlrt::XmlValidator& parent, const xmlrt::XmlBindingHandle& handle,
                   const xmlrt::XmlName& name, std::size_t position)
{
    xmlrt::XmlValidator validator(name.getLocalName(), position);
    validate<C>(validator, handle);
    parent.isValid(std::move(validator));
}

template <class Imp>
void checkAttribute(xmlrt::XmlValidator& validator, const Imp& body, const Attribute<Imp>& field)
{
    const std::string& name = field.name.getLocalName();
    const std::string& text = body.*field.member;
    if (field.allowed)
        validator.checkEnumerations(text, Access::enumerations(body).at(name), xmlrt::XmlValidator::Preserve,
                                    name);
    if (field.isInteger) {
        validator.checkFractionDigits(text, "0", xmlrt::XmlValidator::Preserve, name);
        validator.checkPatterns(text, Access::patterns(body).at(name), xmlrt::XmlValidator::Collapse, name);
    }
}

template <class Imp, class Item>
void checkContent(xmlrt::XmlValidator& validator, const Imp& body, const List<Imp, Item>& field)
{
    const std::vector<Item>& items = body.*field.member;
    validator.checkVectorBounds(toCount(items.size()), field.minimum, -1, field.name.getLocalName());
    // Parameter texts are only counted.
    if constexpr (!std::is_same_v<Item, std::string>)
        for (std::size_t i = 0; i < items.size(); ++i)
            validateChild<Item>(validator, items[i], field.name, i + 1);
}

template <class Imp, class C>
void checkContent(xmlrt::XmlValidator& validator, const Imp& body, const Child<Imp, C>& field)
{
    validateChild<C>(validator, body.*field.member, field.name, xmlrt::XmlValidator::Single);
}

template <class Imp, class G>
void checkContent(xmlrt::XmlValidator& validator, const Imp& body, const Group<Imp, G>& field)
{
    if (body.*field.flag.member)
        validateChild<G>(validator, groupOrEmpty(body, field), G::DefaultElementName,
                         xmlrt::XmlValidator::Inline);
}

// Entries are overwritten and the flag comes last, so an attempt that ran out of memory spoils nothing.
template <class T>
void BasicBody<T>::initializePatternsAndEnumerations() const
{
    forEachField<ImpOf<T>, Only::Attributes>([&](const auto& field) {
        if (field.allowed)
            enumerations.insert_or_assign(field.name.getLocalName(), *field.allowed);
        if (field.isInteger)
            patterns[field.name.getLocalName()].assign(1, "[\\-+]?[0-9]+");
    });
    patternsInitialized = true;
}

template <class T>
bool BasicBody<T>::isValid(xmlrt::XmlValidator& validator) const
{
    validator.clear();
    if (!patternsInitialized)
        initializePatternsAndEnumerations();
    const ImpOf<T>& body = self(*this);
    forEachField<ImpOf<T>, Only::Attributes>([&](const auto& field) {
        if (isPresent(body, field))
            checkAttribute(validator, body, field);
    });
    forEachField<ImpOf<T>, Only::Content>([&](const auto& field) { checkContent(validator, body, field); });
    return validator.isValid();
}

template <class T>
bool BasicBody<T>::isValid() const
{
    xmlrt::XmlValidator validator("temp");
    return isValid(validator);
}

template <class T>
bool BasicValue<T>::isValid(xmlrt::XmlValidator& validator) const
{
    return validate<T>(validator, *this);
}

template <class T>
bool BasicValue<T>::isValid() const
{
    return holdsBodyOf<T>(*this) && XmlBindingHandle::body().isValid();
}

} // namespace Gelmora::detail
