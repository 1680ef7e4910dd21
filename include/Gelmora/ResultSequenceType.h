#pragma once

#include <Gelmora/ResultGroup.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API ResultSequenceType;
class GELMORA_API ResultSequenceTypeImp;
class GELMORA_API ResultSequenceTypeMarshal;

namespace detail {
template <>
struct Traits<ResultSequenceType> : ContentGroup<ResultSequenceTypeImp, ResultSequenceTypeMarshal> {
    static constexpr char name[] = "ResultSequenceType";
};
extern template class BasicBody<ResultSequenceType>;
extern template class BasicValue<ResultSequenceType>;
extern template class BasicMarshaller<ResultSequenceType>;
} // namespace detail

class GELMORA_API ResultSequenceTypeImp : public detail::BasicBody<ResultSequenceType> {
public:
    static const xmlrt::XmlName ResultGroupElementName;

    std::vector<ResultGroup>& getResultGroupVector() { return ResultGroupVector; }
    const std::vector<ResultGroup>& getResultGroupVector() const { return ResultGroupVector; }

    virtual void setResultGroupVector(const std::vector<ResultGroup>& values) { ResultGroupVector = values; }

protected:
    ResultSequenceTypeImp() = default;

private:
    friend detail::Access;

    static auto fields()
    {
        return std::make_tuple(detail::children(ResultGroupElementName,
                                                &ResultSequenceTypeImp::ResultGroupVector,
                                                &ResultSequenceTypeImp::setResultGroupVector)
                                   .atLeast(0));
    }

    std::vector<ResultGroup> ResultGroupVector;
};

/// The content group of a Result: its result groups.
class GELMORA_API ResultSequenceType : public detail::BasicValue<ResultSequenceType> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::vector<ResultGroup>& getResultGroupVector() { return body().getResultGroupVector(); }
    const std::vector<ResultGroup>& getResultGroupVector() const { return body().getResultGroupVector(); }
    void setResultGroupVector(const std::vector<ResultGroup>& values) { body().setResultGroupVector(values); }
};

class GELMORA_API ResultSequenceTypeMarshal : public detail::BasicMarshaller<ResultSequenceType> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeResultSequenceTypeMember(const ResultSequenceType& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraResultSequenceTypeMarshal();

} // namespace Gelmora
