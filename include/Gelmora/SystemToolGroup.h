#pragma once

#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API SystemToolGroup;
class GELMORA_API SystemToolGroupImp;
class GELMORA_API SystemToolGroupMarshal;

namespace detail {
template <>
struct Traits<SystemToolGroup> : Element<SystemToolGroupImp, SystemToolGroupMarshal> {
    static constexpr char name[] = "SystemToolGroup";
};
extern template class BasicBody<SystemToolGroup>;
extern template class BasicValue<SystemToolGroup>;
extern template class BasicMarshaller<SystemToolGroup>;
} // namespace detail

class GELMORA_API SystemToolGroupImp : public detail::BasicBody<SystemToolGroup> {
public:
    static const xmlrt::XmlName TypeOfGroupAttributeName;
    static const xmlrt::XmlName ParameterElementName;

    std::string getTypeOfGroup() const { return TypeOfGroup; }
    std::vector<std::string>& getParameterVector() { return ParameterVector; }
    const std::vector<std::string>& getParameterVector() const { return ParameterVector; }

    virtual void setTypeOfGroup(const std::string& text) { TypeOfGroup = text; }
    virtual void setParameterVector(const std::vector<std::string>& texts) { ParameterVector = texts; }

protected:
    SystemToolGroupImp() = default;

private:
    friend detail::Access;
    static const xmlrt::HashSet<std::string> Kinds;

    static auto fields()
    {
        return std::make_tuple(detail::attribute(TypeOfGroupAttributeName, &SystemToolGroupImp::TypeOfGroup,
                                                 &SystemToolGroupImp::setTypeOfGroup)
                                   .oneOf(Kinds),
                               detail::parameters(ParameterElementName, &SystemToolGroupImp::ParameterVector,
                                                  &SystemToolGroupImp::setParameterVector)
                                   .atLeast(1));
    }

    std::string TypeOfGroup;
    std::vector<std::string> ParameterVector;
};

/// The parameters of the document itself.
class GELMORA_API SystemToolGroup : public detail::BasicValue<SystemToolGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::string getTypeOfGroup() const { return body().getTypeOfGroup(); }
    void setTypeOfGroup(const std::string& text) { body().setTypeOfGroup(text); }

    /// The XML text of each Parameter element.
    std::vector<std::string>& getParameterVector() { return body().getParameterVector(); }
    const std::vector<std::string>& getParameterVector() const { return body().getParameterVector(); }
    void setParameterVector(const std::vector<std::string>& texts) { body().setParameterVector(texts); }
};

class GELMORA_API SystemToolGroupMarshal : public detail::BasicMarshaller<SystemToolGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeSystemToolGroupMember(const SystemToolGroup& value);
GELMORA_API void memberToSystemToolGroup(const xmlrt::Member& member, SystemToolGroup& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraSystemToolGroupMarshal();

} // namespace Gelmora
