/*
 * Binds an XML element with a type attribute, an optional Id and a list of Parameter children kept
 * as text. GlobalParameterGroup forwards to a GlobalParameterGroupImp body, which holds the data.
 * The Id is a pair, the text and the flag IdSet, and presence is decided by the flag and not by
 * whether the text is empty. GlobalParameterGroupImp::fields() hands both halves of the pair, with
 * their setters, to the attribute's description.
 */
#pragma once

#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API GlobalParameterGroup;
class GELMORA_API GlobalParameterGroupImp;
class GELMORA_API GlobalParameterGroupMarshal;

namespace detail {
template <>
struct Traits<GlobalParameterGroup> : Element<GlobalParameterGroupImp, GlobalParameterGroupMarshal> {
    static constexpr char name[] = "GlobalParameterGroup";
};
extern template class BasicBody<GlobalParameterGroup>;
extern template class BasicValue<GlobalParameterGroup>;
extern template class BasicMarshaller<GlobalParameterGroup>;
} // namespace detail

class GELMORA_API GlobalParameterGroupImp : public detail::BasicBody<GlobalParameterGroup> {
public:
    static const xmlrt::XmlName TypeOfGroupAttributeName;
    static const xmlrt::XmlName IdAttributeName;
    static const xmlrt::XmlName ParameterElementName;

    std::string getTypeOfGroup() const { return TypeOfGroup; }
    // Returns the text whatever IdSet says, so check isIdSet() before relying on it.
    std::string getId() const { return Id; }
    bool isIdSet() const { return IdSet; }
    std::vector<std::string>& getParameterVector() { return ParameterVector; }
    const std::vector<std::string>& getParameterVector() const { return ParameterVector; }

    virtual void setTypeOfGroup(const std::string& text) { TypeOfGroup = text; }
    // Sets the flag even for an empty string, so setId("") counts as a present Id. An override has
    // to keep both steps, or the text would be stored without being marked as present.
    virtual void setId(const std::string& text)
    {
        Id = text;
        IdSet = true;
    }
    // Changes the flag alone. After setId("7") and setIdSet(false), isIdSet() gives false but
    // getId() still returns "7", and setIdSet(true) makes that same text count again.
    virtual void setIdSet(bool isSet) { IdSet = isSet; }
    virtual void setParameterVector(const std::vector<std::string>& texts) { ParameterVector = texts; }

protected:
    GlobalParameterGroupImp() = default;

private:
    friend detail::Access;
    static const xmlrt::HashSet<std::string> Kinds;

    // The Id differs from the other two entries in that optional() also names the flag and the
    // flag's setter. Parameter has a minimum of 1, so an empty group does not meet the declared
    // form.
    static auto fields()
    {
        return std::make_tuple(
            detail::attribute(TypeOfGroupAttributeName, &GlobalParameterGroupImp::TypeOfGroup,
                              &GlobalParameterGroupImp::setTypeOfGroup)
                .oneOf(Kinds),
            detail::attribute(IdAttributeName, &GlobalParameterGroupImp::Id, &GlobalParameterGroupImp::setId)
                .integer()
                .optional(&GlobalParameterGroupImp::IdSet, &GlobalParameterGroupImp::setIdSet),
            detail::parameters(ParameterElementName, &GlobalParameterGroupImp::ParameterVector,
                               &GlobalParameterGroupImp::setParameterVector)
                .atLeast(1));
    }

    std::string TypeOfGroup;
    std::string Id;
    // Starts as false, so a new group has no Id until setId or setIdSet(true) is called.
    bool IdSet = false;
    std::vector<std::string> ParameterVector;
};

/// One kind of the parameters that hold for the whole document.
class GELMORA_API GlobalParameterGroup : public detail::BasicValue<GlobalParameterGroup> {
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
    void setIdSet(bool isSet) { body().setIdSet(isSet); }

    /// The XML text of each Parameter element.
    std::vector<std::string>& getParameterVector() { return body().getParameterVector(); }
    const std::vector<std::string>& getParameterVector() const { return body().getParameterVector(); }
    void setParameterVector(const std::vector<std::string>& texts) { body().setParameterVector(texts); }
};

class GELMORA_API GlobalParameterGroupMarshal : public detail::BasicMarshaller<GlobalParameterGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeGlobalParameterGroupMember(const GlobalParameterGroup& value);
GELMORA_API void memberToGlobalParameterGroup(const xmlrt::Member& member, GlobalParameterGroup& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraGlobalParameterGroupMarshal();

} // namespace Gelmora
