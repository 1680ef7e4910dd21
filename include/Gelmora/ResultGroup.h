#pragma once

#include <Gelmora/ResultGroupSequenceType.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API ResultGroup;
class GELMORA_API ResultGroupImp;
class GELMORA_API ResultGroupMarshal;

namespace detail {
template <>
struct Traits<ResultGroup> : Element<ResultGroupImp, ResultGroupMarshal> {
    static constexpr char name[] = "ResultGroup";
};
extern template class BasicBody<ResultGroup>;
extern template class BasicValue<ResultGroup>;
extern template class BasicMarshaller<ResultGroup>;
} // namespace detail

class GELMORA_API ResultGroupImp : public detail::BasicBody<ResultGroup> {
public:
    static const xmlrt::XmlName TypeOfGroupAttributeName;
    static const xmlrt::XmlName IdAttributeName;
    static const xmlrt::XmlName ParameterElementName;

    std::string getTypeOfGroup() const { return TypeOfGroup; }
    std::string getId() const { return Id; }
    Gelmora::ResultGroupSequenceType getResultGroupSequenceType() const
    {
        return detail::valueOrEmpty<Gelmora::ResultGroupSequenceType>(ResultGroupSequenceType);
    }
    bool isResultGroupSequenceTypeSet() const { return ResultGroupSequenceTypeSet; }

    virtual void setTypeOfGroup(const std::string& text) { TypeOfGroup = text; }
    virtual void setId(const std::string& text) { Id = text; }
    virtual void setResultGroupSequenceType(const Gelmora::ResultGroupSequenceType& value)
    {
        ResultGroupSequenceType = value;
        ResultGroupSequenceTypeSet = true;
    }
    virtual void setResultGroupSequenceTypeSet(bool isSet) { ResultGroupSequenceTypeSet = isSet; }

protected:
    ResultGroupImp() = default;

private:
    friend detail::Access;
    static const xmlrt::HashSet<std::string> Kinds;

    static auto fields()
    {
        return std::make_tuple(
            detail::attribute(TypeOfGroupAttributeName, &ResultGroupImp::TypeOfGroup,
                              &ResultGroupImp::setTypeOfGroup)
                .oneOf(Kinds),
            detail::attribute(IdAttributeName, &ResultGroupImp::Id, &ResultGroupImp::setId).integer(),
            detail::group(
                &ResultGroupImp::ResultGroupSequenceType, &ResultGroupImp::setResultGroupSequenceType,
                &ResultGroupImp::ResultGroupSequenceTypeSet, &ResultGroupImp::setResultGroupSequenceTypeSet));
    }

    std::string TypeOfGroup;
    std::string Id;
    xmlrt::XmlBindingHandle ResultGroupSequenceType;
    bool ResultGroupSequenceTypeSet = false;
};

/// One kind of a result's parameters, which it holds in a content group.
class GELMORA_API ResultGroup : public detail::BasicValue<ResultGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::string getTypeOfGroup() const { return body().getTypeOfGroup(); }
    void setTypeOfGroup(const std::string& text) { body().setTypeOfGroup(text); }

    std::string getId() const { return body().getId(); }
    void setId(const std::string& text) { body().setId(text); }

    /// Optional: it counts only while its flag is set, which its setter does. Without a group the getter
    /// gives a value that has no body.
    ResultGroupSequenceType getResultGroupSequenceType() const { return body().getResultGroupSequenceType(); }
    void setResultGroupSequenceType(const ResultGroupSequenceType& value)
    {
        body().setResultGroupSequenceType(value);
    }
    bool isResultGroupSequenceTypeSet() const { return body().isResultGroupSequenceTypeSet(); }
    void setResultGroupSequenceTypeSet(bool isSet) { body().setResultGroupSequenceTypeSet(isSet); }
};

class GELMORA_API ResultGroupMarshal : public detail::BasicMarshaller<ResultGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeResultGroupMember(const ResultGroup& value);
GELMORA_API void memberToResultGroup(const xmlrt::Member& member, ResultGroup& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraResultGroupMarshal();

} // namespace Gelmora
