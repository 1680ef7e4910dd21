/*
 * Checks what a handle holds when it is built from a base handle: the new handle shares the body,
 * and a body of the wrong kind raises std::bad_cast, while an empty handle passes.
 */
#include <xmlrt/XmlBindingHandle.h>
#include <xmlrt/XmlBindingSimpleHandle.h>

#include <typeinfo>

namespace xmlrt {

TypeCategory XmlBindingHandleBase::XmlBindingBodyTypeCategory() const
{
    return isValid() ? dynamic_cast<XmlBindingBodyBase&>(heldBody()).XmlBindingBodyTypeCategory()
                     : TypeCategory::None;
}

bool XmlBindingHandleBase::isSimple() const
{
    return isValid() && dynamic_cast<XmlBindingBodyBase&>(heldBody()).isSimple();
}

XmlBindingHandle::XmlBindingHandle(const XmlBindingHandleBase& handle) : XmlBindingHandleBase(handle)
{
    if (isHandleValid() && !holdsElement())
        failCast();
}

void XmlBindingHandle::failCast()
{
    throw std::bad_cast();
}

bool XmlBindingHandle::equals(const XmlBindingHandle& other) const
{
    // Two empty handles are equal, an empty and a filled one are not; only two filled ones compare
    // their bodies.
    if (!isHandleValid() || !other.isHandleValid())
        return isHandleValid() == other.isHandleValid();
    return body().equals(other.body());
}

XmlBindingSimpleHandle::XmlBindingSimpleHandle(const XmlBindingHandleBase& handle)
    : XmlBindingHandleBase(handle)
{
    if (isValid() && !isSimple())
        throw std::bad_cast();
}

XmlBindingSimpleHandle makeSimpleString(const std::string& text)
{
    return XmlBindingSimpleHandle(new XmlBindingSimpleBody<std::string>(text));
}

void simpleStringValue(const XmlBindingHandleBase& value, std::string& out)
{
    // An empty handle or an element leaves `out` as it was.
    if (!value.isSimple())
        return;
    const XmlBindingSimpleHandle simple(value);
    // A simple value of another type than std::string raises std::bad_cast here.
    out = dynamic_cast<const XmlBindingSimpleBody<std::string>&>(simple.body()).getValue();
}

} // namespace xmlrt
