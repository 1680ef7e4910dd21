/*
 * Binds an XML element whose content is a list of ProgramInformationGroup children.
 * ProgramInformation is the class for callers, and the vector itself sits in its
 * ProgramInformationImp body. ProgramInformationImp::fields() describes the list once, as an
 * element name, a data member and a setter.
 */
#pragma once

#include <Gelmora/ProgramInformationGroup.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API ProgramInformation;
class GELMORA_API ProgramInformationImp;
class GELMORA_API ProgramInformationMarshal;

namespace detail {
// Must stand after the forward declarations, whose names it uses, and before the first use that
// would instantiate Traits<ProgramInformation>. A later specialisation would make the program
// ill-formed.
template <>
struct Traits<ProgramInformation> : Element<ProgramInformationImp, ProgramInformationMarshal> {
    static constexpr char name[] = "ProgramInformation";
};
extern template class BasicBody<ProgramInformation>;
extern template class BasicValue<ProgramInformation>;
extern template class BasicMarshaller<ProgramInformation>;
} // namespace detail

class GELMORA_API ProgramInformationImp : public detail::BasicBody<ProgramInformation> {
public:
    static const xmlrt::XmlName ProgramInformationGroupElementName;

    // Returns the stored vector and not a copy, so a group can be appended in place. This bypasses
    // setProgramInformationGroupVector and any override of it.
    std::vector<ProgramInformationGroup>& getProgramInformationGroupVector()
    {
        return ProgramInformationGroupVector;
    }
    const std::vector<ProgramInformationGroup>& getProgramInformationGroupVector() const
    {
        return ProgramInformationGroupVector;
    }

    virtual void setProgramInformationGroupVector(const std::vector<ProgramInformationGroup>& values)
    {
        ProgramInformationGroupVector = values;
    }

protected:
    ProgramInformationImp() = default;

private:
    friend detail::Access;

    // Static, because it describes the class and not one object: the table holds pointers to
    // members, which are applied to a body later. At least one group is required, a rule that the
    // setter does not check.
    static auto fields()
    {
        return std::make_tuple(detail::children(ProgramInformationGroupElementName,
                                                &ProgramInformationImp::ProgramInformationGroupVector,
                                                &ProgramInformationImp::setProgramInformationGroupVector)
                                   .atLeast(1));
    }

    std::vector<ProgramInformationGroup> ProgramInformationGroupVector;
};

/// The header section that holds the application's settings.
class GELMORA_API ProgramInformation : public detail::BasicValue<ProgramInformation> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::vector<ProgramInformationGroup>& getProgramInformationGroupVector()
    {
        return body().getProgramInformationGroupVector();
    }
    const std::vector<ProgramInformationGroup>& getProgramInformationGroupVector() const
    {
        return body().getProgramInformationGroupVector();
    }
    void setProgramInformationGroupVector(const std::vector<ProgramInformationGroup>& values)
    {
        body().setProgramInformationGroupVector(values);
    }
};

class GELMORA_API ProgramInformationMarshal : public detail::BasicMarshaller<ProgramInformation> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeProgramInformationMember(const ProgramInformation& value);
// The reverse direction of makeProgramInformationMember: the result goes into the value passed in
// and is not returned.
GELMORA_API void memberToProgramInformation(const xmlrt::Member& member, ProgramInformation& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraProgramInformationMarshal();

} // namespace Gelmora
