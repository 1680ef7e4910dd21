#pragma once

#include <xmlrt/XmlBindingHandle.h>
#include <xmlrt/XmlReader.h>
#include <xmlrt/XmlWriter.h>

#include <string>

namespace xmlrt {

/// Reads and writes the elements of one type through plain handles. A marshaller holds no data.
class XMLRT_BINDING_API Marshaller {
public:
    enum class Format { Xml };

    virtual ~Marshaller();

    /// A handle on a new body of the type.
    virtual XmlBindingHandleBase newInstance() const = 0;
    virtual Format getFormat() const = 0;
    /// The name of the marshaller's class.
    virtual const char* typeIdChar() const = 0;
    virtual std::string typeId() const;

    /// Reads the element `name` into a new body.
    virtual XmlBindingHandle unmarshal(XmlReader& reader, const XmlName& name) = 0;
    /// Reads it into the body of `handle` if that is of the type, else gives `handle` a new one.
    virtual void unmarshal(XmlReader& reader, XmlBindingHandle& handle, const XmlName& name) = 0;

    // The next two raise std::bad_cast unless `handle` holds a body of the type.

    /// Reads the attributes and content of the element whose start tag has just been read.
    virtual void unmarshalInner(XmlReader& reader, XmlBindingHandle& handle, const XmlName& name) = 0;
    virtual void marshal(XmlWriter& writer, const XmlBindingHandle& handle, bool declareNamespaces,
                         const XmlName& name, bool writeXsiType, bool asNil) = 0;

protected:
    Marshaller() = default;
    Marshaller(const Marshaller&) = default;
    Marshaller& operator=(const Marshaller&) = default;
};

class XMLRT_BINDING_API XmlMarshaller : public Marshaller {
public:
    Format getFormat() const override;

    /// Replaces all xsi settings of `handle` by what `attributes` say.
    static void unmarshalXsiAttributes(const XmlReaderAttributeList& attributes, XmlBindingHandle& handle);
    /// Does the same, and adds every other attribute to `others`.
    static void unmarshalXsiAttributes(const XmlReaderAttributeList& attributes, XmlAttributeSet& others,
                                       XmlBindingHandle& handle);

    /// Adds xsi:type with the value `type`, and before it the declaration that this value needs.
    static void addXsiType(const XmlName& type, XmlAttributeSet& attributes);
    /// Adds the attributes that stand for `settings` on an element of that `type`.
    static void addXsiAttributes(const XsiSettings& settings, const XmlName& type,
                                 XmlAttributeSet& attributes);
};

} // namespace xmlrt
