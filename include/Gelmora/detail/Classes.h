#pragma once

// What the value, body and marshaller classes of all types have in common. The templates take the value
// class; the library holds their instances, so a host compiles none of the operations.

#include <Gelmora/Export.h>
#include <Gelmora/Namespace.h>
#include <Gelmora/ParameterText.h>
#include <Gelmora/detail/Fields.h>
#include <xmlrt/Binding.h>

#include <map>
#include <string>
#include <vector>

namespace Gelmora {

using xmlrt::makeStringMember;
using xmlrt::simpleStringValue;

namespace detail {

/// Each type derives its Traits from Element, ContentGroup or Document, and adds its `name`.
template <class T>
struct Traits;

template <class BodyClass, class MarshallerClass>
struct Element {
    using Imp = BodyClass;
    using Marshal = MarshallerClass;
    static constexpr bool hasTags = true;
    static constexpr bool isDocument = false;
};

template <class BodyClass, class MarshallerClass>
struct ContentGroup : Element<BodyClass, MarshallerClass> {
    static constexpr bool hasTags = false;
};

/// The root: a text that holds one holds nothing else.
template <class BodyClass, class MarshallerClass>
struct Document : Element<BodyClass, MarshallerClass> {
    static constexpr bool isDocument = true;
};

template <class T>
using ImpOf = typename Traits<T>::Imp;

/// The operations' key to what the classes keep from hosts.
struct Access;

/// The value on the body of `handle`, or one without a body if there is none.
template <class T>
T valueOrEmpty(const xmlrt::XmlBindingHandle& handle)
{
    return handle.isHandleValid() ? T(handle) : T(nullptr);
}

/// The data of one element. xmlrt::XmlBindingBody describes the operations.
template <class T>
class GELMORA_API BasicBody : public xmlrt::XmlBindingBody {
public:
    const char* typeIdChar() const override;
    xmlrt::XmlName xmlType() const override;
    void marshal(xmlrt::XmlWriter& writer, bool declareNamespaces, const xmlrt::XmlName& name,
                 bool writeXsiType, bool asNil) const override;
    bool equals(const xmlrt::XmlBindingBody& other) const override;
    const char* xsiTypeChar() const override;
    bool isA(const std::string& xsiType) const override;
    xmlrt::XmlBindingBody* doClone() const override;

    std::vector<xmlrt::Member> get(const xmlrt::XmlName& name) override;
    void set(const xmlrt::XmlName& name, const std::vector<xmlrt::Member>& members) override;
    void object(const xmlrt::XmlName& name, const xmlrt::XmlBindingHandleBase& value,
                unsigned int index) override;
    xmlrt::XmlBindingHandleBase object(const xmlrt::XmlName& name, unsigned int index) override;
    int exists(const xmlrt::XmlName& name) override;

    bool isValid(xmlrt::XmlValidator& validator) const override;
    bool isValid() const override;

    /// doClone(), as the body's own class.
    ImpOf<T>* clone() const;

protected:
    BasicBody() = default;

    void initializePatternsAndEnumerations() const;

    // By attribute name; filled by the body's first validation.
    mutable std::map<std::string, std::vector<std::string>> patterns;
    mutable std::map<std::string, xmlrt::HashSet<std::string>> enumerations;
    mutable bool patternsInitialized = false;

private:
    friend Access;
};

/// A handle on a body. Copies share the body; only clone() makes another. On a value without a body,
/// validation gives false and whatever else needs the body raises xmlrt::Exception. On one that was given
/// a body of another type through a base class, validation gives false too, and the accessors raise
/// std::bad_cast.
template <class T>
class GELMORA_API BasicValue : public xmlrt::XmlBindingHandle {
public:
    /// Holds a new body.
    BasicValue();
    /// Holds `body`, or none if that is null.
    explicit BasicValue(ImpOf<T>* body);
    /// Shares the body of `handle`. Raises std::bad_cast if it has none, or one of another type.
    BasicValue(const xmlrt::XmlBindingHandle& handle);
    T& operator=(const xmlrt::XmlBindingHandle& handle);

    /// A deep copy, without the xsi settings.
    T clone() const;

    /// Whether this element and all below it keep the format's rules. Neither reading nor writing asks.
    bool isValid() const;
    /// The same, with the findings left in `validator`.
    bool isValid(xmlrt::XmlValidator& validator) const;

    /// Reads the element `name`, usually DefaultElementName, into the body held. Use a new value: a used
    /// one keeps its Parameter texts and whatever else the element does not replace. A failure raises
    /// xmlrt::Exception and leaves what had been stored.
    ///
    /// The string forms of SystemTool go on to the end of the text, as XmlReader::readDocumentEnd does. No
    /// other form looks at anything behind the element.
    ///
    /// This form and the marshaller's borrow `text`: it must not be one of the value's own Parameter texts.
    void unmarshal(const std::string& text, const xmlrt::XmlName& name);
    void unmarshal(xmlrt::XmlReader& reader, const xmlrt::XmlName& name);
    static void unmarshal(xmlrt::XmlReader& reader, T& value, const xmlrt::XmlName& name);
    /// The one form that reads from a copy, so that `text` may be one of the texts within `value`.
    static void unmarshal(const std::string& text, T& value, const xmlrt::XmlName& name);
    /// Reads the attributes and content of the element whose start tag has just been read.
    void unmarshalInner(xmlrt::XmlReader& reader, const xmlrt::XmlName& name);

    /// Writes this value as the element `name`. `declareNamespaces` declares xsi and xsd on every element,
    /// `writeXsiType` adds xsi:type to this one, and `asNil` writes it as nil, without its content.
    std::string marshal(bool declareNamespaces, const xmlrt::XmlName& name, bool asNil) const;
    void marshal(xmlrt::XmlWriter& writer, bool declareNamespaces, const xmlrt::XmlName& name,
                 bool writeXsiType, bool asNil) const;
    /// The two halves of marshal, for a host that writes the tags itself. Around Parameter texts its tags
    /// must bind the prefix "Gelmora" and leave no default namespace in force. Nothing is taken out
    /// of `attributes`.
    void populateAttributes(xmlrt::XmlAttributeSet& attributes) const;
    void marshalInner(xmlrt::XmlWriter& writer, bool declareNamespaces) const;

    static xmlrt::XmlBindingHandle createObject();
    static xmlrt::Member createMember();

protected:
    ImpOf<T>& body();
    const ImpOf<T>& body() const;

private:
    friend Access;
};

/// Reads and writes one type. BasicValue describes the static operations, xmlrt::Marshaller the virtual
/// ones. A content group's marshaller reads and writes its children alone, and ignores the name.
template <class T>
class GELMORA_API BasicMarshaller : public xmlrt::XmlMarshaller {
public:
    xmlrt::XmlBindingHandleBase newInstance() const override;
    const char* typeIdChar() const override;
    xmlrt::XmlBindingHandle unmarshal(xmlrt::XmlReader& reader, const xmlrt::XmlName& name) override;
    void unmarshal(xmlrt::XmlReader& reader, xmlrt::XmlBindingHandle& handle,
                   const xmlrt::XmlName& name) override;
    void unmarshalInner(xmlrt::XmlReader& reader, xmlrt::XmlBindingHandle& handle,
                        const xmlrt::XmlName& name) override;
    void marshal(xmlrt::XmlWriter& writer, const xmlrt::XmlBindingHandle& handle, bool declareNamespaces,
                 const xmlrt::XmlName& name, bool writeXsiType, bool asNil) override;

    static void marshal(xmlrt::XmlWriter& writer, const T& value, bool declareNamespaces,
                        const xmlrt::XmlName& name, bool writeXsiType, bool asNil);
    /// Ignores `writeXsiType`.
    static std::string marshal(const T& value, bool declareNamespaces, const xmlrt::XmlName& name,
                               bool writeXsiType, bool asNil);
    static void marshalInner(xmlrt::XmlWriter& writer, const T& value, bool declareNamespaces);
    static void populateAttributes(const T& value, xmlrt::XmlAttributeSet& attributes);

    static void unmarshal(xmlrt::XmlReader& reader, T& value, const xmlrt::XmlName& name);
    static void unmarshal(const std::string& text, T& value, const xmlrt::XmlName& name);
    static void unmarshalInner(xmlrt::XmlReader& reader, T& value, const xmlrt::XmlName& name);

    /// A new marshaller, which the caller owns.
    static xmlrt::Marshaller* createObject();

private:
    // Takes the body itself: a handle on a body that nobody holds yet would destroy it on its way out.
    static void marshalBody(xmlrt::XmlWriter& writer, const ImpOf<T>& body, bool declareNamespaces,
                            const xmlrt::XmlName& name, bool writeXsiType, bool asNil);

    friend BasicBody<T>;
};

} // namespace detail
} // namespace Gelmora
