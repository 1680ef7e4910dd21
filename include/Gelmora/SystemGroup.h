#pragma once

#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API SystemGroup;
class GELMORA_API SystemGroupImp;
class GELMORA_API SystemGroupMarshal;

namespace detail {
template <>
struct Traits<SystemGroup> : Element<SystemGroupImp, SystemGroupMarshal> {
    static constexpr char name[] = "SystemGroup";
};
extern template class BasicBody<SystemGroup>;
extern template class BasicValue<SystemGroup>;
extern template class BasicMarshaller<SystemGroup>;
} // namespace detail

class GELMORA_API SystemGroupImp : public detail::BasicBody<SystemGroup> {
public:
    static const xmlrt::XmlName TypeOfGroupAttributeName;
    static const xmlrt::XmlName IdAttributeName;
    static const xmlrt::XmlName ParameterElementName;

    std::string getTypeOfGroup() const { return TypeOfGroup; }
    std::string getId() const { return Id; }
    std::vector<std::string>& getParameterVector() { return ParameterVector; }
    const std::vector<std::string>& getParameterVector() const { return ParameterVector; }

    virtual void setTypeOfGroup(const std::string& text) { TypeOfGroup = text; }
    virtual void setId(const std::string& text) { Id = text; }
    virtual void setParameterVector(const std::vector<std::string>& texts) { ParameterVector = texts; }

protected:
    SystemGroupImp() = default;

private:
    friend detail::Access;
    static const xmlrt::HashSet<std::string> Kinds;

    static auto fields()
    {
        return std::make_tuple(
            detail::attribute(TypeOfGroupAttributeName, &SystemGroupImp::TypeOfGroup,
                              &SystemGroupImp::setTypeOfGroup)
                .oneOf(Kinds),
            detail::attribute(IdAttributeName, &SystemGroupImp::Id, &SystemGroupImp::setId).integer(),
            detail::parameters(ParameterElementName, &SystemGroupImp::ParameterVector,
                               &SystemGroupImp::setParameterVector)
                .atLeast(1));
    }

    std::string TypeOfGroup;
    std::string Id;
    std::vector<std::string> ParameterVector;
};

/// Parameters that belong to a system block as a whole.
class GELMORA_API SystemGroup : public detail::BasicValue<SystemGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::string getTypeOfGroup() const { return body().getTypeOfGroup(); }
    void setTypeOfGroup(const std::string& text) { body().setTypeOfGroup(text); }

    std::string getId() const { return body().getId(); }
    void setId(const std::string& text) { body().setId(text); }

    /// The XML text of each Parameter element.
    std::vector<std::string>& getParameterVector() { return body().getParameterVector(); }
    const std::vector<std::string>& getParameterVector() const { return body().getParameterVector(); }
    void setParameterVector(const std::vector<std::string>& texts) { body().setParameterVector(texts); }
};

class GELMORA_API SystemGroupMarshal : public detail::BasicMarshaller<SystemGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeSystemGroupMember(const SystemGroup& value);
GELMORA_API void memberToSystemGroup(const xmlrt::Member& member, SystemGroup& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraSystemGroupMarshal();

} // namespace Gelmora
