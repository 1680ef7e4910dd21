/*
 * Binds an XML element that holds a list of GlobalParameterGroup children and has no attributes.
 * GlobalParameter passes its calls on to a GlobalParameterImp body, which stores the groups by
 * value in a vector. GlobalParameterImp::fields() connects the child element's name with that
 * vector and its setter.
 */
#pragma once

#include <Gelmora/GlobalParameterGroup.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API GlobalParameter;
class GELMORA_API GlobalParameterImp;
class GELMORA_API GlobalParameterMarshal;

namespace detail {
template <>
struct Traits<GlobalParameter> : Element<GlobalParameterImp, GlobalParameterMarshal> {
    static constexpr char name[] = "GlobalParameter";
};
extern template class BasicBody<GlobalParameter>;
extern template class BasicValue<GlobalParameter>;
extern template class BasicMarshaller<GlobalParameter>;
} // namespace detail

class GELMORA_API GlobalParameterImp : public detail::BasicBody<GlobalParameter> {
public:
    static const xmlrt::XmlName GlobalParameterGroupElementName;

    std::vector<GlobalParameterGroup>& getGlobalParameterGroupVector() { return GlobalParameterGroupVector; }
    const std::vector<GlobalParameterGroup>& getGlobalParameterGroupVector() const
    {
        return GlobalParameterGroupVector;
    }

    // Replaces the whole list by copying. References to the old groups, and iterators over them,
    // must not be used afterwards, while a reference to the vector itself stays good as long as
    // the body lives.
    virtual void setGlobalParameterGroupVector(const std::vector<GlobalParameterGroup>& values)
    {
        GlobalParameterGroupVector = values;
    }

protected:
    // Protected, so that only derived classes and the friend detail::Access can construct a body
    // directly.
    GlobalParameterImp() = default;

private:
    friend detail::Access;

    // A minimum of 1 means that an element without groups does not meet the declared form,
    // although a newly constructed body has none. Fill the vector before the value is written.
    static auto fields()
    {
        return std::make_tuple(detail::children(GlobalParameterGroupElementName,
                                                &GlobalParameterImp::GlobalParameterGroupVector,
                                                &GlobalParameterImp::setGlobalParameterGroupVector)
                                   .atLeast(1));
    }

    std::vector<GlobalParameterGroup> GlobalParameterGroupVector;
};

/// The header section that holds the global parameters.
class GELMORA_API GlobalParameter : public detail::BasicValue<GlobalParameter> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::vector<GlobalParameterGroup>& getGlobalParameterGroupVector()
    {
        return body().getGlobalParameterGroupVector();
    }
    const std::vector<GlobalParameterGroup>& getGlobalParameterGroupVector() const
    {
        return body().getGlobalParameterGroupVector();
    }
    void setGlobalParameterGroupVector(const std::vector<GlobalParameterGroup>& values)
    {
        body().setGlobalParameterGroupVector(values);
    }
};

class GELMORA_API GlobalParameterMarshal : public detail::BasicMarshaller<GlobalParameter> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeGlobalParameterMember(const GlobalParameter& value);
GELMORA_API void memberToGlobalParameter(const xmlrt::Member& member, GlobalParameter& value);
// C linkage leaves the namespace out of the symbol, so the function's own name has to be unique in
// the program. That is why it carries both the library's and the class's name.
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraGlobalParameterMarshal();

} // namespace Gelmora
