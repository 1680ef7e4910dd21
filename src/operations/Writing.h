#pragma once

// From bodies to XML. Nothing is validated on the way.

#include "Access.h"
#include "ParameterTexts.h"

#include <string>
#include <utility>
#include <vector>

namespace Gelmora::detail {

template <class Imp>
void write(xmlrt::XmlWriter& writer, const Imp& body, const Parameters<Imp>& field, bool)
{
    for (const std::string& text : body.*field.member) {
        writer.write(text, false);
        writer.writeNewLine();
    }
}

template <class Imp, class C>
void write(xmlrt::XmlWriter& writer, const Imp& body, const List<Imp, C>& field, bool declareNamespaces)
{
    for (const C& value : body.*field.member)
        BasicMarshaller<C>::marshal(writer, value, declareNamespaces, field.name, false, false);
}

template <class Imp, class C>
void write(xmlrt::XmlWriter& writer, const Imp& body, const Child<Imp, C>& field, bool declareNamespaces)
{
    const C value = valueOrEmpty<C>(body.*field.member);
    BasicMarshaller<C>::marshal(writer, value, declareNamespaces, field.name, false, false);
}

template <class Imp, class G>
void write(xmlrt::XmlWriter& writer, const Imp& body, const Group<Imp, G>& field, bool declareNamespaces)
{
    if (isPresent(body, field))
        BasicMarshaller<G>::marshalInner(writer, G(body.*field.member), declareNamespaces);
}

template <class Imp>
void writeContent(xmlrt::XmlWriter& writer, const Imp& body, bool declareNamespaces)
{
    forEachField<Imp, Only::Content>(
        [&](const auto& field) { write(writer, body, field, declareNamespaces); });
}

/// A nil element with content could not be read back, so content wins over the body's setting.
template <class Imp>
bool isNil(const Imp& body)
{
    return body.xsi().nil && !hasContent(body);
}

template <class T>
void addAttributes(const ImpOf<T>& body, xmlrt::XmlAttributeSet& attributes)
{
    if (body.xsi().nil) { // rare, and a copy for every element would show in the time
        xmlrt::XsiSettings settings = body.xsi();
        settings.nil = isNil(body);
        xmlrt::XmlMarshaller::addXsiAttributes(settings, T::DefaultElementName, attributes);
    } else {
        xmlrt::XmlMarshaller::addXsiAttributes(body.xsi(), T::DefaultElementName, attributes);
    }
    forEachField<ImpOf<T>, Only::Attributes>([&](const auto& field) {
        if (isPresent(body, field))
            attributes.add(field.name, body.*field.member);
    });
}

// forParameterTexts visits the texts that stand directly in an element: its own, or its content group's.

template <class Imp, class Field, class Visit>
void forParameterTexts(const Imp&, const Field&, const Visit&)
{
}

template <class Imp, class Visit>
void forParameterTexts(const Imp& body, const Parameters<Imp>& field, const Visit& visit)
{
    visit(body.*field.member);
}

template <class Imp, class Visit>
void forParameterTexts(const Imp& body, const Visit& visit);

template <class Imp, class G, class Visit>
void forParameterTexts(const Imp& body, const Group<Imp, G>& field, const Visit& visit)
{
    if (isPresent(body, field)) {
        const G value(body.*field.member);
        forParameterTexts(Access::body(value), visit);
    }
}

template <class Imp, class Visit>
void forParameterTexts(const Imp& body, const Visit& visit)
{
    forEachField<Imp>([&](const auto& field) { forParameterTexts(body, field, visit); });
}

template <class T>
void BasicMarshaller<T>::marshalBody(xmlrt::XmlWriter& writer, const ImpOf<T>& body, bool declareNamespaces,
                                     const xmlrt::XmlName& name, bool writeXsiType, bool asNil)
{
    if (!Traits<T>::hasTags)
        return writeContent(writer, body, declareNamespaces);

    const bool nil = asNil || isNil(body);
    xmlrt::XmlAttributeSet attributes;
    if (declareNamespaces || writeXsiType) {
        attributes.addNamespaceAttribute(xmlrt::XmlNamespace::getXsi());
        attributes.addNamespaceAttribute(xmlrt::XmlNamespace::getXsd());
    }
    if (writeXsiType || body.xsi().marshalType)
        addXsiType(T::DefaultElementName, attributes);
    if (!nil)
        forParameterTexts(body, [&](const auto& texts) { declareForTexts(writer, name, texts, attributes); });
    addAttributes<T>(body, attributes);
    if (asNil)
        attributes.add(xmlrt::XmlSchemaUtils::XsiNilAttributeName, "true");

    writer.writeElementStart(name, attributes, nil);
    if (!nil) {
        writer.writeNewLine();
        writer.incrementIndent();
        writeContent(writer, body, declareNamespaces);
        writer.decrementIndent();
        writer.writeElementEnd(name);
    }
    writer.writeNewLine();
}

template <class T>
void BasicMarshaller<T>::marshal(xmlrt::XmlWriter& writer, const T& value, bool declareNamespaces,
                                 const xmlrt::XmlName& name, bool writeXsiType, bool asNil)
{
    marshalBody(writer, Access::body(value), declareNamespaces, name, writeXsiType, asNil);
}

template <class T>
void BasicMarshaller<T>::marshal(xmlrt::XmlWriter& writer, const xmlrt::XmlBindingHandle& handle,
                                 bool declareNamespaces, const xmlrt::XmlName& name, bool writeXsiType,
                                 bool asNil)
{
    marshal(writer, T(handle), declareNamespaces, name, writeXsiType, asNil);
}

template <class T>
std::string BasicMarshaller<T>::marshal(const T& value, bool declareNamespaces, const xmlrt::XmlName& name,
                                        bool /*writeXsiType*/, bool asNil)
{
    xmlrt::XmlStringWriter writer(4096);
    marshal(writer, value, declareNamespaces, name, false, asNil);
    return std::move(writer).getString();
}

template <class T>
void BasicMarshaller<T>::marshalInner(xmlrt::XmlWriter& writer, const T& value, bool declareNamespaces)
{
    writeContent(writer, Access::body(value), declareNamespaces);
}

template <class T>
void BasicMarshaller<T>::populateAttributes(const T& value, xmlrt::XmlAttributeSet& attributes)
{
    addAttributes<T>(Access::body(value), attributes);
}

template <class T>
void BasicBody<T>::marshal(xmlrt::XmlWriter& writer, bool declareNamespaces, const xmlrt::XmlName& name,
                           bool writeXsiType, bool asNil) const
{
    BasicMarshaller<T>::marshalBody(writer, self(*this), declareNamespaces, name, writeXsiType, asNil);
}

template <class T>
std::string BasicValue<T>::marshal(bool declareNamespaces, const xmlrt::XmlName& name, bool asNil) const
{
    return BasicMarshaller<T>::marshal(static_cast<const T&>(*this), declareNamespaces, name, false, asNil);
}

template <class T>
void BasicValue<T>::marshal(xmlrt::XmlWriter& writer, bool declareNamespaces, const xmlrt::XmlName& name,
                            bool writeXsiType, bool asNil) const
{
    BasicMarshaller<T>::marshal(writer, static_cast<const T&>(*this), declareNamespaces, name, writeXsiType,
                                asNil);
}

template <class T>
void BasicValue<T>::marshalInner(xmlrt::XmlWriter& writer, bool declareNamespaces) const
{
    BasicMarshaller<T>::marshalInner(writer, static_cast<const T&>(*this), declareNamespaces);
}

template <class T>
void BasicValue<T>::populateAttributes(xmlrt::XmlAttributeSet& attributes) const
{
    BasicMarshaller<T>::populateAttributes(static_cast<const T&>(*this), attributes);
}

} // namespace Gelmora::detail
