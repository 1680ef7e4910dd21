/*
 * Counts the references to a body, which deletes itself with the last one and so must come from
 * new.
 */
#include <xmlrt/Exception.h>
#include <xmlrt/HandleBase.h>

namespace xmlrt {

BodyBase::~BodyBase() = default;

void BodyBase::addReference() noexcept
{
    ++references_;
}

void BodyBase::removeReference() noexcept
{
    if (--references_ == 0)
        delete this;
}

void HandleBase::failEmpty()
{
    throw Exception("the handle holds no body");
}

} // namespace xmlrt
