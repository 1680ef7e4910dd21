#pragma once

#include <Gelmora/ControlBlock.h>
#include <Gelmora/ResultBlock.h>
#include <Gelmora/SystemBlock.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API SystemStructure;
class GELMORA_API SystemStructureImp;
class GELMORA_API SystemStructureMarshal;

namespace detail {
template <>
struct Traits<SystemStructure> : Element<SystemStructureImp, SystemStructureMarshal> {
    static constexpr char name[] = "SystemStructure";
};
extern template class BasicBody<SystemStructure>;
extern template class BasicValue<SystemStructure>;
extern template class BasicMarshaller<SystemStructure>;
} // namespace detail

class GELMORA_API SystemStructureImp : public detail::BasicBody<SystemStructure> {
public:
    static const xmlrt::XmlName IdAttributeName;
    static const xmlrt::XmlName ParameterElementName;
    static const xmlrt::XmlName SystemBlockElementName;
    static const xmlrt::XmlName ControlBlockElementName;
    static const xmlrt::XmlName ResultBlockElementName;

    std::string getId() const { return Id; }
    std::vector<std::string>& getParameterVector() { return ParameterVector; }
    const std::vector<std::string>& getParameterVector() const { return ParameterVector; }
    Gelmora::SystemBlock getSystemBlock() const { return SystemBlock; }
    Gelmora::ControlBlock getControlBlock() const { return ControlBlock; }
    Gelmora::ResultBlock getResultBlock() const { return ResultBlock; }

    virtual void setId(const std::string& text) { Id = text; }
    virtual void setParameterVector(const std::vector<std::string>& texts) { ParameterVector = texts; }
    virtual void setSystemBlock(const Gelmora::SystemBlock& value) { SystemBlock = value; }
    virtual void setControlBlock(const Gelmora::ControlBlock& value) { ControlBlock = value; }
    virtual void setResultBlock(const Gelmora::ResultBlock& value) { ResultBlock = value; }

protected:
    SystemStructureImp() = default;

private:
    friend detail::Access;

    static auto fields()
    {
        return std::make_tuple(
            detail::attribute(IdAttributeName, &SystemStructureImp::Id, &SystemStructureImp::setId).integer(),
            detail::parameters(ParameterElementName, &SystemStructureImp::ParameterVector,
                               &SystemStructureImp::setParameterVector)
                .atLeast(1),
            detail::child(SystemBlockElementName, &SystemStructureImp::SystemBlock,
                          &SystemStructureImp::setSystemBlock),
            detail::child(ControlBlockElementName, &SystemStructureImp::ControlBlock,
                          &SystemStructureImp::setControlBlock),
            detail::child(ResultBlockElementName, &SystemStructureImp::ResultBlock,
                          &SystemStructureImp::setResultBlock));
    }

    std::string Id;
    std::vector<std::string> ParameterVector;
    xmlrt::XmlBindingHandle SystemBlock = Gelmora::SystemBlock();
    xmlrt::XmlBindingHandle ControlBlock = Gelmora::ControlBlock();
    xmlrt::XmlBindingHandle ResultBlock = Gelmora::ResultBlock();
};

/// One model of a drive system, with its components, controls and results.
class GELMORA_API SystemStructure : public detail::BasicValue<SystemStructure> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::string getId() const { return body().getId(); }
    void setId(const std::string& text) { body().setId(text); }

    /// The XML text of each Parameter element.
    std::vector<std::string>& getParameterVector() { return body().getParameterVector(); }
    const std::vector<std::string>& getParameterVector() const { return body().getParameterVector(); }
    void setParameterVector(const std::vector<std::string>& texts) { body().setParameterVector(texts); }

    SystemBlock getSystemBlock() const { return body().getSystemBlock(); }
    void setSystemBlock(const SystemBlock& value) { body().setSystemBlock(value); }

    ControlBlock getControlBlock() const { return body().getControlBlock(); }
    void setControlBlock(const ControlBlock& value) { body().setControlBlock(value); }

    ResultBlock getResultBlock() const { return body().getResultBlock(); }
    void setResultBlock(const ResultBlock& value) { body().setResultBlock(value); }
};

class GELMORA_API SystemStructureMarshal : public detail::BasicMarshaller<SystemStructure> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeSystemStructureMember(const SystemStructure& value);
GELMORA_API void memberToSystemStructure(const xmlrt::Member& member, SystemStructure& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraSystemStructureMarshal();

} // namespace Gelmora
