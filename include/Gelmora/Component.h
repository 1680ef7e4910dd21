/*
 * Splits one XML element into a body that holds the data, a value class that forwards its calls to
 * that body, and a marshaller class. The body also describes itself in a table of fields, which
 * ties each XML name to a member, its setter and its rules. Shared templates supply the rest and
 * are tied to these three classes through a traits specialization. A new attribute or child
 * therefore needs a member, its accessors in both classes and an entry in the table.
 */
#pragma once

#include <Gelmora/ComponentGroup.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API Component;
class GELMORA_API ComponentImp;
class GELMORA_API ComponentMarshal;

namespace detail {
// A specialization must be declared before anything instantiates the template for this type, so it
// stands ahead of the classes built on the shared templates.
template <>
struct Traits<Component> : Element<ComponentImp, ComponentMarshal> {
    static constexpr char name[] = "Component";
};
// Keeps each file that includes this header from instantiating the templates itself; one source
// file has to do so explicitly.
extern template class BasicBody<Component>;
extern template class BasicValue<Component>;
extern template class BasicMarshaller<Component>;
} // namespace detail

class GELMORA_API ComponentImp : public detail::BasicBody<Component> {
public:
    static const xmlrt::XmlName TypeOfComponentAttributeName;
    static const xmlrt::XmlName IdAttributeName;
    static const xmlrt::XmlName ComponentGroupElementName;

    std::string getTypeOfComponent() const { return TypeOfComponent; }
    std::string getId() const { return Id; }
    // Lends the vector itself: changes made through it take effect at once and do not pass through
    // the virtual setter.
    std::vector<ComponentGroup>& getComponentGroupVector() { return ComponentGroupVector; }
    const std::vector<ComponentGroup>& getComponentGroupVector() const { return ComponentGroupVector; }

    // Stores any text unchecked. The permitted kinds and the integer rule for Id appear only in
    // the table of fields.
    virtual void setTypeOfComponent(const std::string& text) { TypeOfComponent = text; }
    virtual void setId(const std::string& text) { Id = text; }
    virtual void setComponentGroupVector(const std::vector<ComponentGroup>& values)
    {
        ComponentGroupVector = values;
    }

protected:
    // Protected, so that only derived classes and the befriended Access can create a body.
    ComponentImp() = default;

private:
    friend detail::Access;
    static const xmlrt::HashSet<std::string> Kinds;

    // Private along with the members it points to; the friend declaration opens both to Access.
    // The minimum of one applies to the groups.
    static auto fields()
    {
        return std::make_tuple(
            detail::attribute(TypeOfComponentAttributeName, &ComponentImp::TypeOfComponent,
                              &ComponentImp::setTypeOfComponent)
                .oneOf(Kinds),
            detail::attribute(IdAttributeName, &ComponentImp::Id, &ComponentImp::setId).integer(),
            detail::children(ComponentGroupElementName, &ComponentImp::ComponentGroupVector,
                             &ComponentImp::setComponentGroupVector)
                .atLeast(1));
    }

    std::string TypeOfComponent;
    // Kept as text, so "007" comes back from the getter as "007" and not as 7.
    std::string Id;
    std::vector<ComponentGroup> ComponentGroupVector;
};

/// One component of the drive system: an axis, a motor, a valve, a sensor and the like.
class GELMORA_API Component : public detail::BasicValue<Component> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::string getTypeOfComponent() const { return body().getTypeOfComponent(); }
    void setTypeOfComponent(const std::string& text) { body().setTypeOfComponent(text); }

    std::string getId() const { return body().getId(); }
    void setId(const std::string& text) { body().setId(text); }

    std::vector<ComponentGroup>& getComponentGroupVector() { return body().getComponentGroupVector(); }
    const std::vector<ComponentGroup>& getComponentGroupVector() const
    {
        return body().getComponentGroupVector();
    }
    void setComponentGroupVector(const std::vector<ComponentGroup>& values)
    {
        body().setComponentGroupVector(values);
    }
};

class GELMORA_API ComponentMarshal : public detail::BasicMarshaller<Component> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeComponentMember(const Component& value);
GELMORA_API void memberToComponent(const xmlrt::Member& member, Component& value);
// C linkage gives the function an unmangled name and ignores the namespace, hence the library's
// name within it.
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraComponentMarshal();

} // namespace Gelmora
