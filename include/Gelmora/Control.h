/*
 * Binds an XML element with two attributes and a list of child groups to C++ classes. Control is
 * the value that callers hold, and its accessors forward to a ControlImp body, where the strings
 * and the vector live. ControlImp::fields() ties each XML name to a data member and its setter,
 * and detail::Access is the friend that can reach this private table. Traits links the value class
 * to its body and marshaller classes.
 */
#pragma once

#include <Gelmora/ControlGroup.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API Control;
class GELMORA_API ControlImp;
class GELMORA_API ControlMarshal;

namespace detail {
// Element is instantiated here as a base while ControlImp and ControlMarshal are only declared, so
// its class definition cannot need their size or members. The specialisation must come before the
// first use that would instantiate Traits<Control>.
template <>
struct Traits<Control> : Element<ControlImp, ControlMarshal> {
    static constexpr char name[] = "Control";
};
extern template class BasicBody<Control>;
extern template class BasicValue<Control>;
extern template class BasicMarshaller<Control>;
} // namespace detail

class GELMORA_API ControlImp : public detail::BasicBody<Control> {
public:
    static const xmlrt::XmlName TypeOfControlAttributeName;
    static const xmlrt::XmlName IdAttributeName;
    static const xmlrt::XmlName ControlGroupElementName;

    std::string getTypeOfControl() const { return TypeOfControl; }
    std::string getId() const { return Id; }
    std::vector<ControlGroup>& getControlGroupVector() { return ControlGroupVector; }
    const std::vector<ControlGroup>& getControlGroupVector() const { return ControlGroupVector; }

    // Stores the text without looking at Kinds. The set of allowed values is attached to the
    // attribute in fields() only.
    virtual void setTypeOfControl(const std::string& text) { TypeOfControl = text; }
    virtual void setId(const std::string& text) { Id = text; }
    virtual void setControlGroupVector(const std::vector<ControlGroup>& values)
    {
        ControlGroupVector = values;
    }

protected:
    ControlImp() = default;

private:
    friend detail::Access;
    static const xmlrt::HashSet<std::string> Kinds;

    // The setters go in as pointers to virtual members, so a call through them reaches an override
    // in a class derived from ControlImp. A minimum of 0 lets a control have no ControlGroup.
    static auto fields()
    {
        return std::make_tuple(
            detail::attribute(TypeOfControlAttributeName, &ControlImp::TypeOfControl,
                              &ControlImp::setTypeOfControl)
                .oneOf(Kinds),
            detail::attribute(IdAttributeName, &ControlImp::Id, &ControlImp::setId).integer(),
            detail::children(ControlGroupElementName, &ControlImp::ControlGroupVector,
                             &ControlImp::setControlGroupVector)
                .atLeast(0));
    }

    std::string TypeOfControl;
    // Held as text although fields() marks it as an integer, so setId("007") is read back as
    // "007", zeros included.
    std::string Id;
    std::vector<ControlGroup> ControlGroupVector;
};

/// One control of a system structure: an input, a controller, a timer and the like.
class GELMORA_API Control : public detail::BasicValue<Control> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::string getTypeOfControl() const { return body().getTypeOfControl(); }
    void setTypeOfControl(const std::string& text) { body().setTypeOfControl(text); }

    std::string getId() const { return body().getId(); }
    void setId(const std::string& text) { body().setId(text); }

    std::vector<ControlGroup>& getControlGroupVector() { return body().getControlGroupVector(); }
    const std::vector<ControlGroup>& getControlGroupVector() const { return body().getControlGroupVector(); }
    void setControlGroupVector(const std::vector<ControlGroup>& values)
    {
        body().setControlGroupVector(values);
    }
};

class GELMORA_API ControlMarshal : public detail::BasicMarshaller<Control> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeControlMember(const Control& value);
GELMORA_API void memberToControl(const xmlrt::Member& member, Control& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraControlMarshal();

} // namespace Gelmora
