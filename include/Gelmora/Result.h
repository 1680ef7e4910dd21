/*
 * Binds an XML element with two attributes and an optional content group. Result forwards to a
 * ResultImp body, which keeps the content group behind an untyped handle plus a flag that says
 * whether it counts. The typed setter fills both, and the typed getter rebuilds a
 * ResultSequenceType from the handle. ResultImp::fields() passes the handle, the flag and their
 * setters to detail::group, which takes no element name.
 */
#pragma once

#include <Gelmora/ResultSequenceType.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API Result;
class GELMORA_API ResultImp;
class GELMORA_API ResultMarshal;

namespace detail {
template <>
struct Traits<Result> : Element<ResultImp, ResultMarshal> {
    static constexpr char name[] = "Result";
};
extern template class BasicBody<Result>;
extern template class BasicValue<Result>;
extern template class BasicMarshaller<Result>;
} // namespace detail

class GELMORA_API ResultImp : public detail::BasicBody<Result> {
public:
    static const xmlrt::XmlName TypeOfResultAttributeName;
    static const xmlrt::XmlName IdAttributeName;
    static const xmlrt::XmlName ResultGroupElementName;

    std::string getTypeOfResult() const { return TypeOfResult; }
    std::string getId() const { return Id; }
    // The type is written with its namespace because the data member ResultSequenceType hides the
    // type's name inside this class. The getter looks only at the handle and not at the flag.
    Gelmora::ResultSequenceType getResultSequenceType() const
    {
        return detail::valueOrEmpty<Gelmora::ResultSequenceType>(ResultSequenceType);
    }
    bool isResultSequenceTypeSet() const { return ResultSequenceTypeSet; }

    virtual void setTypeOfResult(const std::string& text) { TypeOfResult = text; }
    virtual void setId(const std::string& text) { Id = text; }
    // Stores the group and marks it as present in one call. An override must do both, or the new
    // group would not count.
    virtual void setResultSequenceType(const Gelmora::ResultSequenceType& value)
    {
        ResultSequenceType = value;
        ResultSequenceTypeSet = true;
    }
    // Does not touch the handle. Clearing the flag therefore keeps the stored group, and setting
    // it without an earlier setResultSequenceType leaves a flag with no group behind it.
    virtual void setResultSequenceTypeSet(bool isSet) { ResultSequenceTypeSet = isSet; }

protected:
    ResultImp() = default;

private:
    friend detail::Access;
    static const xmlrt::HashSet<std::string> Kinds;

    // The first two entries describe attributes by name, with a set of allowed values for the type
    // and an integer rule for the Id. The third needs the flag as well, since the content group is
    // optional.
    static auto fields()
    {
        return std::make_tuple(
            detail::attribute(TypeOfResultAttributeName, &ResultImp::TypeOfResult,
                              &ResultImp::setTypeOfResult)
                .oneOf(Kinds),
            detail::attribute(IdAttributeName, &ResultImp::Id, &ResultImp::setId).integer(),
            detail::group(&ResultImp::ResultSequenceType, &ResultImp::setResultSequenceType,
                          &ResultImp::ResultSequenceTypeSet, &ResultImp::setResultSequenceTypeSet));
    }

    std::string TypeOfResult;
    std::string Id;
    xmlrt::XmlBindingHandle ResultSequenceType;
    bool ResultSequenceTypeSet = false;
};

/// One result of a system structure. It holds its result groups in a content group.
class GELMORA_API Result : public detail::BasicValue<Result> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::string getTypeOfResult() const { return body().getTypeOfResult(); }
    void setTypeOfResult(const std::string& text) { body().setTypeOfResult(text); }

    std::string getId() const { return body().getId(); }
    void setId(const std::string& text) { body().setId(text); }

    /// Optional: it counts only while its flag is set, which its setter does. Without a group the getter
    /// gives a value that has no body.
    ResultSequenceType getResultSequenceType() const { return body().getResultSequenceType(); }
    void setResultSequenceType(const ResultSequenceType& value) { body().setResultSequenceType(value); }
    bool isResultSequenceTypeSet() const { return body().isResultSequenceTypeSet(); }
    void setResultSequenceTypeSet(bool isSet) { body().setResultSequenceTypeSet(isSet); }
};

class GELMORA_API ResultMarshal : public detail::BasicMarshaller<Result> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeResultMember(const Result& value);
GELMORA_API void memberToResult(const xmlrt::Member& member, Result& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraResultMarshal();

} // namespace Gelmora
