#pragma once

#include <xmlrt/XmlBindingHandle.h>

#include <string>
#include <typeinfo>
#include <utility>

namespace xmlrt {

/// A boxed value of a simple type, in practice a std::string.
template <class T>
class XMLRT_VISIBLE XmlBindingSimpleBody : public XmlBindingBodyBase {
public:
    explicit XmlBindingSimpleBody(T value) : value_(std::move(value)) {}

    const char* typeIdChar() const override { return typeid(XmlBindingSimpleBody).name(); }
    XmlName xmlType() const override { return {"anySimpleType", XmlNamespace::getXsd()}; }
    bool isSimple() const override { return true; }
    TypeCategory XmlBindingBodyTypeCategory() const override { return TypeCategory::Simple; }

    const T& getValue() const noexcept { return value_; }

private:
    T value_;
};

/// A handle on a boxed text, or on nothing.
class XMLRT_BINDING_API XmlBindingSimpleHandle : public XmlBindingHandleBase {
public:
    XmlBindingSimpleHandle() = default;
    explicit XmlBindingSimpleHandle(XmlBindingBodyBase* body) noexcept : XmlBindingHandleBase(body) {}
    /// Raises std::bad_cast if `handle` holds an element.
    XmlBindingSimpleHandle(const XmlBindingHandleBase& handle);

    /// Raises Exception if no body is held, and std::bad_cast if it is no XmlBindingBodyBase.
    XmlBindingBodyBase& body() { return dynamic_cast<XmlBindingBodyBase&>(heldBody()); }
    const XmlBindingBodyBase& body() const { return dynamic_cast<const XmlBindingBodyBase&>(heldBody()); }
};

/// A handle on a boxed copy of `text`.
XMLRT_BINDING_API XmlBindingSimpleHandle makeSimpleString(const std::string& text);

/// Copies the boxed text of `value` to `out`. Leaves `out` alone if `value` holds no text.
XMLRT_BINDING_API void simpleStringValue(const XmlBindingHandleBase& value, std::string& out);

} // namespace xmlrt
