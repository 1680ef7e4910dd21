#pragma once

// The factories, and their entry into the runtime's registries while the library is loaded.

#include "Access.h"

namespace Gelmora::detail {

template <class T>
xmlrt::XmlBindingHandle BasicValue<T>::createObject()
{
    return T();
}

template <class T>
xmlrt::Member BasicValue<T>::createMember()
{
    return xmlrt::makeTypedMember(T());
}

template <class T>
xmlrt::XmlBindingHandleBase BasicMarshaller<T>::newInstance() const
{
    return T();
}

template <class T>
xmlrt::Marshaller* BasicMarshaller<T>::createObject()
{
    return new typename Traits<T>::Marshal;
}

/// Registers the factories of a value or marshaller class; it must stand behind that class's
/// DefaultElementName. It overwrites, since an entry may be left from an earlier load of the library.
template <class Class>
struct Registration {
    Registration()
    {
        if constexpr (std::is_base_of_v<xmlrt::Marshaller, Class>) {
            xmlrt::marshallerFactoryMap()[Class::DefaultElementName] = &Class::createObject;
        } else {
            xmlrt::objectFactoryMap()[Class::DefaultElementName] = &Class::createObject;
            xmlrt::memberFactoryMap()[Class::DefaultElementName] = &Class::createMember;
        }
    }
};

} // namespace Gelmora::detail
