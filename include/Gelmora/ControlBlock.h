/*
 * Binds an XML element that is nothing but a list of Control children. ControlBlock forwards to
 * the vector inside its ControlBlockImp body, and ControlBlockImp::fields() names the child
 * element together with that vector and its setter. Control.h is included in full because the body
 * stores Control objects by value.
 */
#pragma once

#include <Gelmora/Control.h>
#include <Gelmora/detail/Classes.h>

namespace Gelmora {

class GELMORA_API ControlBlock;
class GELMORA_API ControlBlockImp;
class GELMORA_API ControlBlockMarshal;

namespace detail {
template <>
struct Traits<ControlBlock> : Element<ControlBlockImp, ControlBlockMarshal> {
    static constexpr char name[] = "ControlBlock";
};
extern template class BasicBody<ControlBlock>;
extern template class BasicValue<ControlBlock>;
extern template class BasicMarshaller<ControlBlock>;
} // namespace detail

class GELMORA_API ControlBlockImp : public detail::BasicBody<ControlBlock> {
public:
    static const xmlrt::XmlName ControlElementName;

    // The reference leads straight into the body, so edits made through it do not pass through the
    // virtual setControlVector, and an override there does not see them.
    std::vector<Control>& getControlVector() { return ControlVector; }
    const std::vector<Control>& getControlVector() const { return ControlVector; }

    virtual void setControlVector(const std::vector<Control>& values) { ControlVector = values; }

protected:
    ControlBlockImp() = default;

private:
    friend detail::Access;

    // Declares that at least one Control is required. Neither the default constructor nor
    // setControlVector enforces this: a new body starts with an empty vector, and an empty one can
    // be set.
    static auto fields()
    {
        return std::make_tuple(detail::children(ControlElementName, &ControlBlockImp::ControlVector,
                                                &ControlBlockImp::setControlVector)
                                   .atLeast(1));
    }

    std::vector<Control> ControlVector;
};

/// The controls of a system structure.
class GELMORA_API ControlBlock : public detail::BasicValue<ControlBlock> {
public:
    static const xmlrt::XmlName DefaultElementName;

    using BasicValue::BasicValue;
    using BasicValue::operator=;

    std::vector<Control>& getControlVector() { return body().getControlVector(); }
    const std::vector<Control>& getControlVector() const { return body().getControlVector(); }
    void setControlVector(const std::vector<Control>& values) { body().setControlVector(values); }
};

class GELMORA_API ControlBlockMarshal : public detail::BasicMarshaller<ControlBlock> {
public:
    static const xmlrt::XmlName DefaultElementName;
};

GELMORA_API xmlrt::Member makeControlBlockMember(const ControlBlock& value);
// Takes the target by reference and writes into it, so the caller needs an existing ControlBlock.
GELMORA_API void memberToControlBlock(const xmlrt::Member& member, ControlBlock& value);
extern "C" GELMORA_API xmlrt::Marshaller* createGelmoraControlBlockMarshal();

} // namespace Gelmora
