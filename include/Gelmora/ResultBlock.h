/*
 * Binds an XML element whose whole content is one optional content group. ResultBlock forwards to
 * a ResultBlockImp body, which stores the group as an xmlrt::XmlBindingHandle next to a presence
 * flag. Setting the group goes through the typed setter, which also raises the flag, and reading
 * it converts the handle back to a ResultBlockSequenceType.
 */
#pragma once

#include <Gelmora/ResultBlockSequenceType.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API ResultBlock;
class GELMORA_API ResultBlockImp;
class GELMORA_API ResultBlockMarshal;

namespace detail {
template <>
struct Traits<ResultBlock> : Element<ResultBlockImp, ResultBlockMarshal> {
    static constexpr char name[] = "ResultBlock";
};
extern template class BasicBody<ResultBlock>;
extern template class BasicValue<ResultBlock>;
extern template class BasicMarshaller<ResultBlock>;
} // namespace detail

class GELMORA_API ResultBlockImp : public detail::BasicBody<ResultBlock> {
public:
    static const xmlrt::XmlName ResultElementName;

    // Returns a value built from the handle, not a reference to the member. To replace the stored
    // group, pass one to setResultBlockSequenceType.
    Gelmora::ResultBlockSequenceType getResultBlockSequenceType() const
    {
        return detail::valueOrEmpty<Gelmora::ResultBlockSequenceType>(ResultBlockSequenceType);
    }
    bool isResultBlockSequenceTypeSet() const { return ResultBlockSequenceTypeSet; }

    virtual void setResultBlockSequenceType(const Gelmora::ResultBlockSequenceType& value)
    {
        ResultBlockSequenceType = value;
        ResultBlockSequenceTypeSet = true;
    }
    // Lets the group be switched off and on without losing it: after a set and then false, the
    // handle is still there, and true makes the same group count again.
    virtual void setResultBlockSequenceTypeSet(bool isSet) { ResultBlockSequenceTypeSet = isSet; }

protected:
    ResultBlockImp() = default;

private:
    friend detail::Access;

    // The only entry is the content group, given by four pointers: the handle, its setter, the
    // flag and the flag's setter. Both setters are virtual, so calls through these pointers
    // respect overrides.
    static auto fields()
    {
        return std::make_tuple(detail::group(
            &ResultBlockImp::ResultBlockSequenceType, &ResultBlockImp::setResultBlockSequenceType,
            &ResultBlockImp::ResultBlockSequenceTypeSet, &ResultBlockImp::setResultBlockSequenceTypeSet));
    }

    xmlrt::XmlBindingHandle ResultBlockSequenceType;
    // Starts as false, so a new result block counts as having no content group.
    bool ResultBlockSequenceTypeSet = false;
};

/// The results of a system structure, which it holds in a content group.
class GELMORA_API ResultBlock : public detail::BasicValue<ResultBlock> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    /// Optional: it counts only while its flag is set, which its setter does. Without a group the getter
    /// gives a value that has no body.
    ResultBlockSequenceType getResultBlockSequenceType() const { return body().getResultBlockSequenceType(); }
    void setResultBlockSequenceType(const ResultBlockSequenceType& value)
    {
        body().setResultBlockSequenceType(value);
    }
    bool isResultBlockSequenceTypeSet() const { return body().isResultBlockSequenceTypeSet(); }
    void setResultBlockSequenceTypeSet(bool isSet) { body().setResultBlockSequenceTypeSet(isSet); }
};

class GELMORA_API ResultBlockMarshal : public detail::BasicMarshaller<ResultBlock> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeResultBlockMember(const ResultBlock& value);
GELMORA_API void memberToResultBlock(const xmlrt::Member& member, ResultBlock& value);
// Returns the marshaller through its base type, so a caller needs no knowledge of
// ResultBlockMarshal.
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraResultBlockMarshal();

} // namespace Gelmora
