#pragma once

#include <xmlrt/XmlBindingBody.h>

#include <string>
#include <vector>

namespace xmlrt {

/// A handle on an element, on a text or on nothing. To use what it holds, convert it to an
/// XmlBindingHandle or an XmlBindingSimpleHandle.
class XMLRT_BINDING_API XmlBindingHandleBase : public HandleBase {
public:
    XmlBindingHandleBase() = default;
    explicit XmlBindingHandleBase(XmlBindingBodyBase* body) noexcept : HandleBase(body) {}

    virtual TypeCategory XmlBindingBodyTypeCategory() const;
    /// Whether a text is held.
    bool isSimple() const;
};

/// A handle on an element. Whatever needs the body raises Exception if none is held, and std::bad_cast if
/// it is no element's.
class XMLRT_BINDING_API XmlBindingHandle : public XmlBindingHandleBase {
public:
    XmlBindingHandle() = default;
    explicit XmlBindingHandle(XmlBindingBody* body) noexcept : XmlBindingHandleBase(body) {}
    /// Raises std::bad_cast if `handle` holds a text.
    XmlBindingHandle(const XmlBindingHandleBase& handle);

    /// Whether a body is held. Value classes give isValid() another meaning; this one stays.
    bool isHandleValid() const noexcept { return HandleBase::isValid(); }
    /// Whether an element's body is held, so that body() raises nothing.
    bool holdsElement() const { return isHandleValid() && heldBody().isElement(); }
    XmlBindingBody& body() { return element(); }
    const XmlBindingBody& body() const { return element(); }

    /// Compares deeply. Two empty handles are equal.
    bool equals(const XmlBindingHandle& other) const;

    // The xsi settings. Reading a start tag replaces them all; writing puts them out.

    /// The body's own type, whatever xsi:type was read.
    std::string xsiType() const { return body().xsiTypeChar(); }
    bool isMarshalXsiTypeSet() const { return body().xsi().marshalType; }
    void setMarshalXsiType(bool marshalType) { body().changeXsi().marshalType = marshalType; }

    bool getXsiNil() const { return body().xsi().nil; }
    bool isXsiNilSet() const { return getXsiNil(); }
    void setXsiNil(bool nil) { body().changeXsi().nil = nil; }

    bool isXsiSchemaLocationSet() const { return body().xsi().schemaLocation.has_value(); }
    std::string getXsiSchemaLocation() const { return body().xsi().schemaLocation.value_or(""); }
    void setXsiSchemaLocation(const std::string& location) { body().changeXsi().schemaLocation = location; }

    bool isXsiNoNamespaceSchemaLocationSet() const
    {
        return body().xsi().noNamespaceSchemaLocation.has_value();
    }
    std::string getXsiNoNamespaceSchemaLocation() const
    {
        return body().xsi().noNamespaceSchemaLocation.value_or("");
    }
    void setXsiNoNamespaceSchemaLocation(const std::string& location)
    {
        body().changeXsi().noNamespaceSchemaLocation = location;
    }

    // The member interface: attributes and children by name. Children are shared with the tree, texts are
    // copied. Indexes count from 1. A name that the type does not know is never a failure.

    /// The number of children of that name; -1 for any other name, an attribute's too.
    int exists(const XmlName& name) const { return element().exists(name); }
    /// An attribute's text, or the children of that name.
    std::vector<Member> get(const XmlName& name) const { return element().get(name); }
    /// Replaces the children of that name from the first on and appends the rest; never removes one.
    void set(const XmlName& name, const std::vector<Member>& members) { element().set(name, members); }
    /// An attribute's text or one child; an empty handle for any other name.
    XmlBindingHandleBase object(const XmlName& name, unsigned int index) const
    {
        return element().object(name, index);
    }
    /// Replaces an attribute's text or one child; an index beyond the last child appends.
    void object(const XmlName& name, const XmlBindingHandleBase& value, unsigned int index)
    {
        element().object(name, value, index);
    }

private:
    [[noreturn]] static void failCast();

    XmlBindingBody& element() const
    {
        if (!heldBody().isElement())
            failCast();
        return static_cast<XmlBindingBody&>(heldBody());
    }
};

} // namespace xmlrt
