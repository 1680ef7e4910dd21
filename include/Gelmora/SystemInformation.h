#pragma once

#include <Gelmora/SystemInformationGroup.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API SystemInformation;
class GELMORA_API SystemInformationImp;
class GELMORA_API SystemInformationMarshal;

namespace detail {
template <>
struct Traits<SystemInformation> : Element<SystemInformationImp, SystemInformationMarshal> {
    static constexpr char name[] = "SystemInformation";
};
extern template class BasicBody<SystemInformation>;
extern template class BasicValue<SystemInformation>;
extern template class BasicMarshaller<SystemInformation>;
} // namespace detail

class GELMORA_API SystemInformationImp : public detail::BasicBody<SystemInformation> {
public:
    static const xmlrt::XmlName SystemInformationGroupElementName;

    std::vector<SystemInformationGroup>& getSystemInformationGroupVector()
    {
        return SystemInformationGroupVector;
    }
    const std::vector<SystemInformationGroup>& getSystemInformationGroupVector() const
    {
        return SystemInformationGroupVector;
    }

    virtual void setSystemInformationGroupVector(const std::vector<SystemInformationGroup>& values)
    {
        SystemInformationGroupVector = values;
    }

protected:
    SystemInformationImp() = default;

private:
    friend detail::Access;

    static auto fields()
    {
        return std::make_tuple(detail::children(SystemInformationGroupElementName,
                                                &SystemInformationImp::SystemInformationGroupVector,
                                                &SystemInformationImp::setSystemInformationGroupVector)
                                   .atLeast(1));
    }

    std::vector<SystemInformationGroup> SystemInformationGroupVector;
};

/// The header section that describes the modelled system.
class GELMORA_API SystemInformation : public detail::BasicValue<SystemInformation> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::vector<SystemInformationGroup>& getSystemInformationGroupVector()
    {
        return body().getSystemInformationGroupVector();
    }
    const std::vector<SystemInformationGroup>& getSystemInformationGroupVector() const
    {
        return body().getSystemInformationGroupVector();
    }
    void setSystemInformationGroupVector(const std::vector<SystemInformationGroup>& values)
    {
        body().setSystemInformationGroupVector(values);
    }
};

class GELMORA_API SystemInformationMarshal : public detail::BasicMarshaller<SystemInformation> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeSystemInformationMember(const SystemInformation& value);
GELMORA_API void memberToSystemInformation(const xmlrt::Member& member, SystemInformation& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraSystemInformationMarshal();

} // namespace Gelmora
