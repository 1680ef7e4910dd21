#include <xmlrt/Factories.h>

#include <typeinfo>

namespace xmlrt {
namespace {

template <class Product>
std::map<XmlName, Product (*)()>& registry()
{
    using Registry = std::map<XmlName, Product (*)()>;
    void*& entry = getXmlBindingFactorySingletons()[typeid(Product).name()];
    if (!entry)
        entry = new Registry;
    return *static_cast<Registry*>(entry);
}

} // namespace

std::map<std::string, void*>& getXmlBindingFactorySingletons()
{
    // Never destroyed: other libraries may use it from their own static constructors and destructors.
    static auto* const table = new std::map<std::string, void*>;
    return *table;
}

std::map<XmlName, XmlBindingHandle (*)()>& objectFactoryMap()
{
    return registry<XmlBindingHandle>();
}

std::map<XmlName, Member (*)()>& memberFactoryMap()
{
    return registry<Member>();
}

std::map<XmlName, Marshaller* (*)()>& marshallerFactoryMap()
{
    return registry<Marshaller*>();
}

} // namespace xmlrt
