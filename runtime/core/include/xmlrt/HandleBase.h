#pragma once

#include <xmlrt/CoreExport.h>

#include <cstddef>
#include <utility>

namespace xmlrt {

/// An object that lives as long as some handle holds it. The count is not atomic: handles that share
/// a body belong to one thread at a time.
class XMLRT_CORE_API BodyBase {
public:
    BodyBase(const BodyBase&) = delete;
    BodyBase& operator=(const BodyBase&) = delete;
    virtual ~BodyBase();

    virtual void addReference() noexcept;
    /// Destroys the body when this was the last reference.
    virtual void removeReference() noexcept;

    /// Whether this is an XmlBindingBody. Every operation on an element asks, so a dynamic_cast won't do.
    bool isElement() const noexcept { return isElement_; }

protected:
    BodyBase() = default;
    explicit BodyBase(bool isElement) noexcept : isElement_(isElement) {}

private:
    std::size_t references_ = 0;
    bool isElement_ = false;
};

/// One counted reference to a body, or none. Copying and assigning share the body. Assigning through a base
/// class can leave a handle with a body of the wrong class: whatever cannot use it raises std::bad_cast.
class XMLRT_CORE_API HandleBase {
public:
    HandleBase() = default;
    explicit HandleBase(BodyBase* body) noexcept : body_(body)
    {
        if (body_)
            body_->addReference();
    }
    HandleBase(const HandleBase& other) noexcept : HandleBase(other.body_) {}

    HandleBase& operator=(const HandleBase& other) noexcept
    {
        // Reference first, release second: `other` may live inside the body being released.
        HandleBase copy(other);
        std::swap(body_, copy.body_);
        return *this;
    }

    virtual ~HandleBase()
    {
        if (body_)
            body_->removeReference();
    }

    /// Whether a body is held.
    bool isValid() const noexcept { return body_ != nullptr; }

protected:
    /// Raises Exception if no body is held.
    BodyBase& heldBody() const
    {
        if (!body_)
            failEmpty();
        return *body_;
    }

private:
    [[noreturn]] static void failEmpty();

    BodyBase* body_ = nullptr;
};

} // namespace xmlrt
