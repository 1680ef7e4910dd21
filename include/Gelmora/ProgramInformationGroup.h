/*
 * Binds an XML element with two attributes, a type from a fixed set and an integer Id, and a list
 * of Parameter children kept as text. ProgramInformationGroup forwards to the
 * ProgramInformationGroupImp body that stores them. There is no flag for the Id, so an Id that was
 * never set cannot be told apart from one set to an empty string.
 * ProgramInformationGroupImp::fields() holds the rules for the values, while the setters only
 * store.
 */
#pragma once

#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API ProgramInformationGroup;
class GELMORA_API ProgramInformationGroupImp;
class GELMORA_API ProgramInformationGroupMarshal;

namespace detail {
template <>
struct Traits<ProgramInformationGroup> : Element<ProgramInformationGroupImp, ProgramInformationGroupMarshal> {
    static constexpr char name[] = "ProgramInformationGroup";
};
extern template class BasicBody<ProgramInformationGroup>;
extern template class BasicValue<ProgramInformationGroup>;
extern template class BasicMarshaller<ProgramInformationGroup>;
} // namespace detail

class GELMORA_API ProgramInformationGroupImp : public detail::BasicBody<ProgramInformationGroup> {
public:
    static const xmlrt::XmlName TypeOfGroupAttributeName;
    static const xmlrt::XmlName IdAttributeName;
    static const xmlrt::XmlName ParameterElementName;

    // Returns a copy, so changing the result does not change the group. Use setTypeOfGroup for
    // that.
    std::string getTypeOfGroup() const { return TypeOfGroup; }
    std::string getId() const { return Id; }
    std::vector<std::string>& getParameterVector() { return ParameterVector; }
    const std::vector<std::string>& getParameterVector() const { return ParameterVector; }

    virtual void setTypeOfGroup(const std::string& text) { TypeOfGroup = text; }
    // Accepts any text, even one that is not a number, since integer() is part of the attribute's
    // description in fields() and is not applied here.
    virtual void setId(const std::string& text) { Id = text; }
    virtual void setParameterVector(const std::vector<std::string>& texts) { ParameterVector = texts; }

protected:
    ProgramInformationGroupImp() = default;

private:
    // Gives detail::Access the way to the private fields() and to the protected constructor, both
    // of which are closed to other code.
    friend detail::Access;
    static const xmlrt::HashSet<std::string> Kinds;

    // A new body does not yet meet these rules: both strings are empty and there is no Parameter,
    // while at least one is required. Set the attributes and the parameters before the group is
    // written.
    static auto fields()
    {
        return std::make_tuple(
            detail::attribute(TypeOfGroupAttributeName, &ProgramInformationGroupImp::TypeOfGroup,
                              &ProgramInformationGroupImp::setTypeOfGroup)
                .oneOf(Kinds),
            detail::attribute(IdAttributeName, &ProgramInformationGroupImp::Id,
                              &ProgramInformationGroupImp::setId)
                .integer(),
            detail::parameters(ParameterElementName, &ProgramInformationGroupImp::ParameterVector,
                               &ProgramInformationGroupImp::setParameterVector)
                .atLeast(1));
    }

    std::string TypeOfGroup;
    std::string Id;
    std::vector<std::string> ParameterVector;
};

/// One kind of the application's settings.
class GELMORA_API ProgramInformationGroup : public detail::BasicValue<ProgramInformationGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::string getTypeOfGroup() const { return body().getTypeOfGroup(); }
    void setTypeOfGroup(const std::string& text) { body().setTypeOfGroup(text); }

    std::string getId() const { return body().getId(); }
    void setId(const std::string& text) { body().setId(text); }

    /// The XML text of each Parameter element.
    std::vector<std::string>& getParameterVector() { return body().getParameterVector(); }
    const std::vector<std::string>& getParameterVector() const { return body().getParameterVector(); }
    void setParameterVector(const std::vector<std::string>& texts) { body().setParameterVector(texts); }
};

class GELMORA_API ProgramInformationGroupMarshal : public detail::BasicMarshaller<ProgramInformationGroup> {
public:
    // Separate from the member of the same name in ProgramInformationGroup. Both are static and
    // need their own definitions.
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeProgramInformationGroupMember(const ProgramInformationGroup& value);
GELMORA_API void memberToProgramInformationGroup(const xmlrt::Member& member, ProgramInformationGroup& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraProgramInformationGroupMarshal();

} // namespace Gelmora
