/*
 * Holds a kind, an optional number and a list of parameters, split into a body with the data, a
 * value class that forwards to it, and a marshaller class. The number is stored as two members, a
 * text and a flag, and the flag decides whether it counts. The parameters are plain strings of
 * XML, not objects with classes of their own. A table in the body ties each XML name to its
 * member, setter and rules for the shared templates.
 */
#pragma once

#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API ComponentGroup;
class GELMORA_API ComponentGroupImp;
class GELMORA_API ComponentGroupMarshal;

namespace detail {
template <>
struct Traits<ComponentGroup> : Element<ComponentGroupImp, ComponentGroupMarshal> {
    static constexpr char name[] = "ComponentGroup";
};
extern template class BasicBody<ComponentGroup>;
extern template class BasicValue<ComponentGroup>;
extern template class BasicMarshaller<ComponentGroup>;
} // namespace detail

class GELMORA_API ComponentGroupImp : public detail::BasicBody<ComponentGroup> {
public:
    static const xmlrt::XmlName TypeOfGroupAttributeName;
    static const xmlrt::XmlName IdAttributeName;
    static const xmlrt::XmlName ParameterElementName;

    std::string getTypeOfGroup() const { return TypeOfGroup; }
    std::string getId() const { return Id; }
    bool isIdSet() const { return IdSet; }
    std::vector<std::string>& getParameterVector() { return ParameterVector; }
    const std::vector<std::string>& getParameterVector() const { return ParameterVector; }

    virtual void setTypeOfGroup(const std::string& text) { TypeOfGroup = text; }
    // Sets the flag along with the text, even if the text is empty, so a caller need not call
    // setIdSet as well.
    virtual void setId(const std::string& text)
    {
        Id = text;
        IdSet = true;
    }
    // Changes the flag alone. After setId("7") and setIdSet(false), getId still returns "7", and
    // setIdSet(true) makes it count again.
    virtual void setIdSet(bool isSet) { IdSet = isSet; }
    virtual void setParameterVector(const std::vector<std::string>& texts) { ParameterVector = texts; }

protected:
    ComponentGroupImp() = default;

private:
    // Opens the private members, the table and the protected constructor to Access.
    friend detail::Access;
    static const xmlrt::HashSet<std::string> Kinds;

    // The optional entry names both the flag and its setter, which ties the presence of Id to
    // IdSet. TypeOfGroup has no such entry, and at least one parameter is required. The entry for
    // the parameters is made by another helper than the one for child elements, since its items
    // are strings.
    static auto fields()
    {
        return std::make_tuple(
            detail::attribute(TypeOfGroupAttributeName, &ComponentGroupImp::TypeOfGroup,
                              &ComponentGroupImp::setTypeOfGroup)
                .oneOf(Kinds),
            detail::attribute(IdAttributeName, &ComponentGroupImp::Id, &ComponentGroupImp::setId)
                .integer()
                .optional(&ComponentGroupImp::IdSet, &ComponentGroupImp::setIdSet),
            detail::parameters(ParameterElementName, &ComponentGroupImp::ParameterVector,
                               &ComponentGroupImp::setParameterVector)
                .atLeast(1));
    }

    std::string TypeOfGroup;
    std::string Id;
    // A new group has no Id until setId or setIdSet(true) is called.
    bool IdSet = false;
    std::vector<std::string> ParameterVector;
};

/// One kind of a component's parameters.
class GELMORA_API ComponentGroup : public detail::BasicValue<ComponentGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::string getTypeOfGroup() const { return body().getTypeOfGroup(); }
    void setTypeOfGroup(const std::string& text) { body().setTypeOfGroup(text); }

    /// Optional: it counts only while isIdSet(), which setId makes true.
    std::string getId() const { return body().getId(); }
    void setId(const std::string& text) { body().setId(text); }
    bool isIdSet() const { return body().isIdSet(); }
    // Setting true without an earlier setId marks an empty Id as present.
    void setIdSet(bool isSet) { body().setIdSet(isSet); }

    /// The XML text of each Parameter element.
    std::vector<std::string>& getParameterVector() { return body().getParameterVector(); }
    // The reference leads into the body, so it must not outlive that body.
    const std::vector<std::string>& getParameterVector() const { return body().getParameterVector(); }
    // Replaces the whole list; to add one parameter, append to the vector from the non-const
    // getter.
    void setParameterVector(const std::vector<std::string>& texts) { body().setParameterVector(texts); }
};

class GELMORA_API ComponentGroupMarshal : public detail::BasicMarshaller<ComponentGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeComponentGroupMember(const ComponentGroup& value);
// Writes the result into an existing value, passed by reference, instead of returning a new one.
GELMORA_API void memberToComponentGroup(const xmlrt::Member& member, ComponentGroup& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraComponentGroupMarshal();

} // namespace Gelmora
