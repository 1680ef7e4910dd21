#pragma once

#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API SystemInformationGroup;
class GELMORA_API SystemInformationGroupImp;
class GELMORA_API SystemInformationGroupMarshal;

namespace detail {
template <>
struct Traits<SystemInformationGroup> : Element<SystemInformationGroupImp, SystemInformationGroupMarshal> {
    static constexpr char name[] = "SystemInformationGroup";
};
extern template class BasicBody<SystemInformationGroup>;
extern template class BasicValue<SystemInformationGroup>;
extern template class BasicMarshaller<SystemInformationGroup>;
} // namespace detail

class GELMORA_API SystemInformationGroupImp : public detail::BasicBody<SystemInformationGroup> {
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
    SystemInformationGroupImp() = default;

private:
    friend detail::Access;
    static const xmlrt::HashSet<std::string> Kinds;

    static auto fields()
    {
        return std::make_tuple(
            detail::attribute(TypeOfGroupAttributeName, &SystemInformationGroupImp::TypeOfGroup,
                              &SystemInformationGroupImp::setTypeOfGroup)
                .oneOf(Kinds),
            detail::attribute(IdAttributeName, &SystemInformationGroupImp::Id,
                              &SystemInformationGroupImp::setId)
                .integer(),
            detail::parameters(ParameterElementName, &SystemInformationGroupImp::ParameterVector,
                               &SystemInformationGroupImp::setParameterVector)
                .atLeast(1));
    }

    std::string TypeOfGroup;
    std::string Id;
    std::vector<std::string> ParameterVector;
};

/// The creator, the customer or the history of the modelled system.
class GELMORA_API SystemInformationGroup : public detail::BasicValue<SystemInformationGroup> {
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

class GELMORA_API SystemInformationGroupMarshal : public detail::BasicMarshaller<SystemInformationGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeSystemInformationGroupMember(const SystemInformationGroup& value);
GELMORA_API void memberToSystemInformationGroup(const xmlrt::Member& member, SystemInformationGroup& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraSystemInformationGroupMarshal();

} // namespace Gelmora
