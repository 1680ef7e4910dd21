#pragma once

// From XML to bodies.

#include "Access.h"
#include "Identity.h"
#include "ParameterTexts.h"

#include <cstring>
#include <string>

namespace Gelmora::detail {

inline const xmlrt::XmlReaderAttribute* findAttribute(const xmlrt::XmlReader& reader,
                                                      const xmlrt::XmlName& name)
{
    for (const xmlrt::XmlReaderAttribute& attribute : reader.getLastAttributesI())
        if (attribute.hasName(name))
            return &attribute;
    return nullptr;
}

template <class Imp>
void read(xmlrt::XmlReader& reader, Imp& body, const Attribute<Imp>& field)
{
    const xmlrt::XmlReaderAttribute* attribute = findAttribute(reader, field.name);
    if (!attribute)
        throw reader.errorAtLastStartTag("Required attribute " + field.name.asString() + " not found");
    (body.*field.set)(attribute->getValue());
}

// A host's subclass may override the setters, so which are called, and in what order, is a promise.
template <class Imp>
void read(xmlrt::XmlReader& reader, Imp& body, const OptionalAttribute<Imp>& field)
{
    (body.*field.flag.set)(false);
    if (const xmlrt::XmlReaderAttribute* attribute = findAttribute(reader, field.name)) {
        const std::string text = attribute->getValue();
        (body.*field.flag.set)(true);
        (body.*field.set)(text);
    }
}

// Unlike a list of children, the texts are added to those held.
template <class Imp>
void read(xmlrt::XmlReader& reader, Imp& body, const Parameters<Imp>& field)
{
    readParameterTexts(reader, field.name, body.*field.member);
}

template <class C>
C readNew(xmlrt::XmlReader& reader, const xmlrt::XmlName& name)
{
    C value;
    BasicMarshaller<C>::unmarshal(reader, value, name);
    return value;
}

template <class Imp, class C>
void read(xmlrt::XmlReader& reader, Imp& body, const List<Imp, C>& field)
{
    (body.*field.member).clear(); // a host's override of the setter need not do it
    (body.*field.set)({});
    while (reader.isElementNext(field.name))
        append(body.*field.member, readNew<C>(reader, field.name));
}

template <class Imp, class C>
void read(xmlrt::XmlReader& reader, Imp& body, const Child<Imp, C>& field)
{
    (body.*field.set)(readNew<C>(reader, field.name));
}

// A group is there if its first child is.
template <class Imp, class G>
void read(xmlrt::XmlReader& reader, Imp& body, const Group<Imp, G>& field)
{
    if (reader.isElementNext(std::get<0>(Access::fields<ImpOf<G>>()).name))
        (body.*field.set)(readNew<G>(reader, {}));
}

/// Whether reading keeps the body that `handle` holds.
template <class T>
bool isReusable(const xmlrt::XmlBindingHandle& handle)
{
    return handle.isHandleValid() && std::strcmp(handle.body().xsiTypeChar(), XsiTypeText<T>.data()) == 0;
}

template <class T>
void BasicMarshaller<T>::unmarshalInner(xmlrt::XmlReader& reader, T& value, const xmlrt::XmlName&)
{
    using Imp = ImpOf<T>;
    Imp& body = Access::body(value);
    const auto readField = [&](const auto& field) { read(reader, body, field); };

    unmarshalXsiAttributes(reader.getLastAttributesI(), value);
    forEachField<Imp, Only::Attributes>(readField);
    const bool selfClosed = Traits<T>::hasTags && reader.getLastNodeType() == xmlrt::XmlReader::SelfClosedTag;
    if (!value.getXsiNil() && !selfClosed)
        forEachField<Imp, Only::Content>(readField);
}

template <class T>
void BasicMarshaller<T>::unmarshalInner(xmlrt::XmlReader& reader, xmlrt::XmlBindingHandle& handle,
                                        const xmlrt::XmlName& name)
{
    T value(handle);
    unmarshalInner(reader, value, name);
}

template <class T>
void BasicMarshaller<T>::unmarshal(xmlrt::XmlReader& reader, xmlrt::XmlBindingHandle& handle,
                                   const xmlrt::XmlName& name)
{
    if constexpr (Traits<T>::hasTags)
        reader.readElementStartI(xmlrt::XmlReader::asXmlReaderName(name));
    if (!isReusable<T>(handle))
        handle = T();
    BasicMarshaller::unmarshalInner(reader, handle, name);
    if constexpr (Traits<T>::hasTags)
        reader.readElementEnd(name);
}

template <class T>
xmlrt::XmlBindingHandle BasicMarshaller<T>::unmarshal(xmlrt::XmlReader& reader, const xmlrt::XmlName& name)
{
    xmlrt::XmlBindingHandle handle;
    unmarshal(reader, handle, name);
    return handle;
}

// A new body reaches `value` only once it has been read whole.
template <class T>
void BasicMarshaller<T>::unmarshal(xmlrt::XmlReader& reader, T& value, const xmlrt::XmlName& name)
{
    xmlrt::XmlBindingHandle handle = value;
    BasicMarshaller().unmarshal(reader, handle, name);
    value.xmlrt::XmlBindingHandle::operator=(handle);
}

/// What the string forms do with their reader. A new body reaches `value` only if all of it succeeds.
template <class T>
void readText(xmlrt::XmlReader& reader, T& value, const xmlrt::XmlName& name)
{
    T result = value;
    BasicMarshaller<T>::unmarshal(reader, result, name);
    if constexpr (Traits<T>::isDocument)
        reader.readDocumentEnd();
    value = result;
}

template <class T>
void BasicMarshaller<T>::unmarshal(const std::string& text, T& value, const xmlrt::XmlName& name)
{
    xmlrt::XmlReader reader(reinterpret_cast<const unsigned char*>(text.data()), text.size());
    readText(reader, value, name);
}

template <class T>
void BasicValue<T>::unmarshal(const std::string& text, const xmlrt::XmlName& name)
{
    BasicMarshaller<T>::unmarshal(text, static_cast<T&>(*this), name);
}

template <class T>
void BasicValue<T>::unmarshal(xmlrt::XmlReader& reader, const xmlrt::XmlName& name)
{
    unmarshal(reader, static_cast<T&>(*this), name);
}

template <class T>
void BasicValue<T>::unmarshal(const std::string& text, T& value, const xmlrt::XmlName& name)
{
    xmlrt::XmlReader reader(text);
    readText(reader, value, name);
}

template <class T>
void BasicValue<T>::unmarshal(xmlrt::XmlReader& reader, T& value, const xmlrt::XmlName& name)
{
    BasicMarshaller<T>::unmarshal(reader, value, name);
}

template <class T>
void BasicValue<T>::unmarshalInner(xmlrt::XmlReader& reader, const xmlrt::XmlName& name)
{
    BasicMarshaller<T>::unmarshalInner(reader, static_cast<T&>(*this), name);
}

} // namespace Gelmora::detail
