#pragma once

#include <Gelmora/Component.h>
#include <Gelmora/SystemGroup.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API SystemBlock;
class GELMORA_API SystemBlockImp;
class GELMORA_API SystemBlockMarshal;

namespace detail {
template <>
struct Traits<SystemBlock> : Element<SystemBlockImp, SystemBlockMarshal> {
    static constexpr char name[] = "SystemBlock";
};
extern template class BasicBody<SystemBlock>;
extern template class BasicValue<SystemBlock>;
extern template class BasicMarshaller<SystemBlock>;
} // namespace detail

class GELMORA_API SystemBlockImp : public detail::BasicBody<SystemBlock> {
public:
    static const xmlrt::XmlName SystemGroupElementName;
    static const xmlrt::XmlName ComponentElementName;

    std::vector<SystemGroup>& getSystemGroupVector() { return SystemGroupVector; }
    const std::vector<SystemGroup>& getSystemGroupVector() const { return SystemGroupVector; }
    std::vector<Component>& getComponentVector() { return ComponentVector; }
    const std::vector<Component>& getComponentVector() const { return ComponentVector; }

    virtual void setSystemGroupVector(const std::vector<SystemGroup>& values) { SystemGroupVector = values; }
    virtual void setComponentVector(const std::vector<Component>& values) { ComponentVector = values; }

protected:
    SystemBlockImp() = default;

private:
    friend detail::Access;

    static auto fields()
    {
        return std::make_tuple(detail::children(SystemGroupElementName, &SystemBlockImp::SystemGroupVector,
                                                &SystemBlockImp::setSystemGroupVector)
                                   .atLeast(1),
                               detail::children(ComponentElementName, &SystemBlockImp::ComponentVector,
                                                &SystemBlockImp::setComponentVector)
                                   .atLeast(1));
    }

    std::vector<SystemGroup> SystemGroupVector;
    std::vector<Component> ComponentVector;
};

/// The modelled system itself: its system groups, then its components.
class GELMORA_API SystemBlock : public detail::BasicValue<SystemBlock> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::vector<SystemGroup>& getSystemGroupVector() { return body().getSystemGroupVector(); }
    const std::vector<SystemGroup>& getSystemGroupVector() const { return body().getSystemGroupVector(); }
    void setSystemGroupVector(const std::vector<SystemGroup>& values) { body().setSystemGroupVector(values); }

    std::vector<Component>& getComponentVector() { return body().getComponentVector(); }
    const std::vector<Component>& getComponentVector() const { return body().getComponentVector(); }
    void setComponentVector(const std::vector<Component>& values) { body().setComponentVector(values); }
};

class GELMORA_API SystemBlockMarshal : public detail::BasicMarshaller<SystemBlock> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeSystemBlockMember(const SystemBlock& value);
GELMORA_API void memberToSystemBlock(const xmlrt::Member& member, SystemBlock& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraSystemBlockMarshal();

} // namespace Gelmora
