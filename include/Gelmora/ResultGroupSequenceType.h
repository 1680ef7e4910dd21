#pragma once

#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API ResultGroupSequenceType;
class GELMORA_API ResultGroupSequenceTypeImp;
class GELMORA_API ResultGroupSequenceTypeMarshal;

namespace detail {
template <>
struct Traits<ResultGroupSequenceType>
    : ContentGroup<ResultGroupSequenceTypeImp, ResultGroupSequenceTypeMarshal> {
    static constexpr char name[] = "ResultGroupSequenceType";
};
extern template class BasicBody<ResultGroupSequenceType>;
extern template class BasicValue<ResultGroupSequenceType>;
extern template class BasicMarshaller<ResultGroupSequenceType>;
} // namespace detail

class GELMORA_API ResultGroupSequenceTypeImp : public detail::BasicBody<ResultGroupSequenceType> {
public:
    static const xmlrt::XmlName ParameterElementName;

    std::vector<std::string>& getParameterVector() { return ParameterVector; }
    const std::vector<std::string>& getParameterVector() const { return ParameterVector; }

    virtual void setParameterVector(const std::vector<std::string>& texts) { ParameterVector = texts; }

protected:
    ResultGroupSequenceTypeImp() = default;

private:
    friend detail::Access;

    static auto fields()
    {
        return std::make_tuple(detail::parameters(ParameterElementName,
                                                  &ResultGroupSequenceTypeImp::ParameterVector,
                                                  &ResultGroupSequenceTypeImp::setParameterVector)
                                   .atLeast(0));
    }

    std::vector<std::string> ParameterVector;
};

/// The content group of a ResultGroup: its Parameter texts.
class GELMORA_API ResultGroupSequenceType : public detail::BasicValue<ResultGroupSequenceType> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    /// The XML text of each Parameter element.
    std::vector<std::string>& getParameterVector() { return body().getParameterVector(); }
    const std::vector<std::string>& getParameterVector() const { return body().getParameterVector(); }
    void setParameterVector(const std::vector<std::string>& texts) { body().setParameterVector(texts); }
};

class GELMORA_API ResultGroupSequenceTypeMarshal : public detail::BasicMarshaller<ResultGroupSequenceType> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeResultGroupSequenceTypeMember(const ResultGroupSequenceType& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraResultGroupSequenceTypeMarshal();

} // namespace Gelmora
