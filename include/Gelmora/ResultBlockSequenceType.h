#pragma once

#include <Gelmora/Result.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API ResultBlockSequenceType;
class GELMORA_API ResultBlockSequenceTypeImp;
class GELMORA_API ResultBlockSequenceTypeMarshal;

namespace detail {
template <>
struct Traits<ResultBlockSequenceType>
    : ContentGroup<ResultBlockSequenceTypeImp, ResultBlockSequenceTypeMarshal> {
    static constexpr char name[] = "ResultBlockSequenceType";
};
extern template class BasicBody<ResultBlockSequenceType>;
extern template class BasicValue<ResultBlockSequenceType>;
extern template class BasicMarshaller<ResultBlockSequenceType>;
} // namespace detail

class GELMORA_API ResultBlockSequenceTypeImp : public detail::BasicBody<ResultBlockSequenceType> {
public:
    static const xmlrt::XmlName ResultElementName;

    std::vector<Result>& getResultVector() { return ResultVector; }
    const std::vector<Result>& getResultVector() const { return ResultVector; }

    virtual void setResultVector(const std::vector<Result>& values) { ResultVector = values; }

protected:
    ResultBlockSequenceTypeImp() = default;

private:
    friend detail::Access;

    static auto fields()
    {
        return std::make_tuple(detail::children(ResultElementName, &ResultBlockSequenceTypeImp::ResultVector,
                                                &ResultBlockSequenceTypeImp::setResultVector)
                                   .atLeast(0));
    }

    std::vector<Result> ResultVector;
};

/// The content group of a ResultBlock: its results.
class GELMORA_API ResultBlockSequenceType : public detail::BasicValue<ResultBlockSequenceType> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::vector<Result>& getResultVector() { return body().getResultVector(); }
    const std::vector<Result>& getResultVector() const { return body().getResultVector(); }
    void setResultVector(const std::vector<Result>& values) { body().setResultVector(values); }
};

class GELMORA_API ResultBlockSequenceTypeMarshal : public detail::BasicMarshaller<ResultBlockSequenceType> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeResultBlockSequenceTypeMember(const ResultBlockSequenceType& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraResultBlockSequenceTypeMarshal();

} // namespace Gelmora
