#pragma once

#include <Gelmora/GlobalParameter.h>
#include <Gelmora/ProgramInformation.h>
#include <Gelmora/SystemInformation.h>
#include <Gelmora/SystemStructure.h>
#include <Gelmora/SystemToolGroup.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API SystemTool;
class GELMORA_API SystemToolImp;
class GELMORA_API SystemToolMarshal;

namespace detail {
template <>
struct Traits<SystemTool> : Document<SystemToolImp, SystemToolMarshal> {
    static constexpr char name[] = "SystemTool";
};
extern template class BasicBody<SystemTool>;
extern template class BasicValue<SystemTool>;
extern template class BasicMarshaller<SystemTool>;
} // namespace detail

class GELMORA_API SystemToolImp : public detail::BasicBody<SystemTool> {
public:
    static const xmlrt::XmlName SystemToolGroupElementName;
    static const xmlrt::XmlName SystemInformationElementName;
    static const xmlrt::XmlName ProgramInformationElementName;
    static const xmlrt::XmlName GlobalParameterElementName;
    static const xmlrt::XmlName SystemStructureElementName;

    Gelmora::SystemToolGroup getSystemToolGroup() const { return SystemToolGroup; }
    Gelmora::SystemInformation getSystemInformation() const { return SystemInformation; }
    Gelmora::ProgramInformation getProgramInformation() const { return ProgramInformation; }
    Gelmora::GlobalParameter getGlobalParameter() const { return GlobalParameter; }
    std::vector<SystemStructure>& getSystemStructureVector() { return SystemStructureVector; }
    const std::vector<SystemStructure>& getSystemStructureVector() const { return SystemStructureVector; }

    virtual void setSystemToolGroup(const Gelmora::SystemToolGroup& value) { SystemToolGroup = value; }
    virtual void setSystemInformation(const Gelmora::SystemInformation& value) { SystemInformation = value; }
    virtual void setProgramInformation(const Gelmora::ProgramInformation& value)
    {
        ProgramInformation = value;
    }
    virtual void setGlobalParameter(const Gelmora::GlobalParameter& value) { GlobalParameter = value; }
    virtual void setSystemStructureVector(const std::vector<SystemStructure>& values)
    {
        SystemStructureVector = values;
    }

protected:
    SystemToolImp() = default;

private:
    friend detail::Access;

    static auto fields()
    {
        return std::make_tuple(
            detail::child(SystemToolGroupElementName, &SystemToolImp::SystemToolGroup,
                          &SystemToolImp::setSystemToolGroup),
            detail::child(SystemInformationElementName, &SystemToolImp::SystemInformation,
                          &SystemToolImp::setSystemInformation),
            detail::child(ProgramInformationElementName, &SystemToolImp::ProgramInformation,
                          &SystemToolImp::setProgramInformation),
            detail::child(GlobalParameterElementName, &SystemToolImp::GlobalParameter,
                          &SystemToolImp::setGlobalParameter),
            detail::children(SystemStructureElementName, &SystemToolImp::SystemStructureVector,
                             &SystemToolImp::setSystemStructureVector)
                .atLeast(1));
    }

    xmlrt::XmlBindingHandle SystemToolGroup = Gelmora::SystemToolGroup();
    xmlrt::XmlBindingHandle SystemInformation = Gelmora::SystemInformation();
    xmlrt::XmlBindingHandle ProgramInformation = Gelmora::ProgramInformation();
    xmlrt::XmlBindingHandle GlobalParameter = Gelmora::GlobalParameter();
    std::vector<SystemStructure> SystemStructureVector;
};

/// The root of a document: its header sections, then its system structures.
class GELMORA_API SystemTool : public detail::BasicValue<SystemTool> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    SystemToolGroup getSystemToolGroup() const { return body().getSystemToolGroup(); }
    void setSystemToolGroup(const SystemToolGroup& value) { body().setSystemToolGroup(value); }

    SystemInformation getSystemInformation() const { return body().getSystemInformation(); }
    void setSystemInformation(const SystemInformation& value) { body().setSystemInformation(value); }

    ProgramInformation getProgramInformation() const { return body().getProgramInformation(); }
    void setProgramInformation(const ProgramInformation& value) { body().setProgramInformation(value); }

    GlobalParameter getGlobalParameter() const { return body().getGlobalParameter(); }
    void setGlobalParameter(const GlobalParameter& value) { body().setGlobalParameter(value); }

    std::vector<SystemStructure>& getSystemStructureVector() { return body().getSystemStructureVector(); }
    const std::vector<SystemStructure>& getSystemStructureVector() const
    {
        return body().getSystemStructureVector();
    }
    void setSystemStructureVector(const std::vector<SystemStructure>& values)
    {
        body().setSystemStructureVector(values);
    }
};

class GELMORA_API SystemToolMarshal : public detail::BasicMarshaller<SystemTool> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeSystemToolMember(const SystemTool& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraSystemToolMarshal();

} // namespace Gelmora
