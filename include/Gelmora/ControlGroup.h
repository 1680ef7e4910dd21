/*
 * Binds an XML element that has one attribute from a fixed set of values and a list of Parameter
 * children kept as text. ControlGroup forwards to a ControlGroupImp body, which owns the strings.
 * The parameters get no class of their own: ControlGroupImp::fields() describes them with
 * detail::parameters, where element types that have a class use detail::children.
 */
#pragma once

#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API ControlGroup;
class GELMORA_API ControlGroupImp;
class GELMORA_API ControlGroupMarshal;

namespace detail {
template <>
struct Traits<ControlGroup> : Element<ControlGroupImp, ControlGroupMarshal> {
    static constexpr char name[] = "ControlGroup";
};
// These declarations keep source files that include the header from instantiating the non-inline
// members again. Each needs one matching instantiation definition in the library.
extern template class BasicBody<ControlGroup>;
extern template class BasicValue<ControlGroup>;
extern template class BasicMarshaller<ControlGroup>;
} // namespace detail

class GELMORA_API ControlGroupImp : public detail::BasicBody<ControlGroup> {
public:
    static const xmlrt::XmlName TypeOfGroupAttributeName;
    static const xmlrt::XmlName ParameterElementName;

    std::string getTypeOfGroup() const { return TypeOfGroup; }
    std::vector<std::string>& getParameterVector() { return ParameterVector; }
    const std::vector<std::string>& getParameterVector() const { return ParameterVector; }

    virtual void setTypeOfGroup(const std::string& text) { TypeOfGroup = text; }
    // Copies the texts as they are and does not call normalizeParameterText. A caller that wants
    // to compare them with texts that were read has to normalise them first.
    virtual void setParameterVector(const std::vector<std::string>& texts) { ParameterVector = texts; }

protected:
    ControlGroupImp() = default;

private:
    friend detail::Access;
    // The values that fields() allows for TypeOfGroup. The set belongs to this class alone, and
    // other group classes have their own Kinds.
    static const xmlrt::HashSet<std::string> Kinds;

    // The table lists the attribute first and the children after it. A minimum of 0 makes a group
    // without any Parameter acceptable.
    static auto fields()
    {
        return std::make_tuple(detail::attribute(TypeOfGroupAttributeName, &ControlGroupImp::TypeOfGroup,
                                                 &ControlGroupImp::setTypeOfGroup)
                                   .oneOf(Kinds),
                               detail::parameters(ParameterElementName, &ControlGroupImp::ParameterVector,
                                                  &ControlGroupImp::setParameterVector)
                                   .atLeast(0));
    }

    std::string TypeOfGroup;
    std::vector<std::string> ParameterVector;
};

/// One kind of a control's parameters.
class GELMORA_API ControlGroup : public detail::BasicValue<ControlGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::string getTypeOfGroup() const { return body().getTypeOfGroup(); }
    void setTypeOfGroup(const std::string& text) { body().setTypeOfGroup(text); }

    /// The XML text of each Parameter element.
    std::vector<std::string>& getParameterVector() { return body().getParameterVector(); }
    const std::vector<std::string>& getParameterVector() const { return body().getParameterVector(); }
    void setParameterVector(const std::vector<std::string>& texts) { body().setParameterVector(texts); }
};

class GELMORA_API ControlGroupMarshal : public detail::BasicMarshaller<ControlGroup> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeControlGroupMember(const ControlGroup& value);
GELMORA_API void memberToControlGroup(const xmlrt::Member& member, ControlGroup& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraControlGroupMarshal();

} // namespace Gelmora
