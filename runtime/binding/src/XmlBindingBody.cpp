/*
 * Hands out an element's xsi settings, which are allocated only on the first change.
 */
#include <xmlrt/XmlBindingBody.h>

namespace xmlrt {
namespace {

const XsiSettings noSettings;

} // namespace

XmlBindingBodyBase::~XmlBindingBodyBase() = default;

std::string XmlBindingBodyBase::typeId() const
{
    return typeIdChar();
}

XmlBindingBody::~XmlBindingBody() = default;

// A reference to the shared default taken here won't show a later changeXsi().
const XsiSettings& XmlBindingBody::xsi() const noexcept
{
    return xsi_ ? *xsi_ : noSettings;
}

XsiSettings& XmlBindingBody::changeXsi()
{
    if (!xsi_)
        xsi_ = std::make_unique<XsiSettings>();
    return *xsi_;
}

} // namespace xmlrt
