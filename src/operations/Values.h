#pragma once

// How a value comes by its body.

#include "Access.h"

#include <typeinfo>

namespace Gelmora::detail {

template <class Imp>
bool isBodyOfClass(const xmlrt::XmlBindingBody& body)
{
    // Every accessor comes through here, and the exact class is much the quicker test.
    return typeid(body) == typeid(Imp) || dynamic_cast<const Imp*>(&body);
}

/// Raises std::bad_cast unless `body` is an Imp.
template <class Imp>
const Imp& bodyCast(const xmlrt::XmlBindingBody& body)
{
    if (!isBodyOfClass<Imp>(body))
        throw std::bad_cast();
    return static_cast<const Imp&>(body);
}

template <class T>
BasicValue<T>::BasicValue() : BasicValue(Access::create<ImpOf<T>>())
{
}

template <class T>
BasicValue<T>::BasicValue(ImpOf<T>* body) : XmlBindingHandle(body)
{
}

template <class T>
BasicValue<T>::BasicValue(const xmlrt::XmlBindingHandle& handle) : XmlBindingHandle(handle)
{
    if (!isHandleValid())
        throw std::bad_cast();
    bodyCast<ImpOf<T>>(handle.body());
}

template <class T>
T& BasicValue<T>::operator=(const xmlrt::XmlBindingHandle& handle)
{
    return static_cast<T&>(*this) = T(handle);
}

// Checked, because a value passed as a plain handle can come back with the body of another type.
template <class T>
const ImpOf<T>& BasicValue<T>::body() const
{
    return bodyCast<ImpOf<T>>(XmlBindingHandle::body());
}

template <class T>
ImpOf<T>& BasicValue<T>::body()
{
    return const_cast<ImpOf<T>&>(bodyCast<ImpOf<T>>(XmlBindingHandle::body()));
}

} // namespace Gelmora::detail
