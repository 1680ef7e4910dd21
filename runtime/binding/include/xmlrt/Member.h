#pragma once

#include <xmlrt/BindingExport.h>
#include <xmlrt/Exception.h>
#include <xmlrt/HandleBase.h>
#include <xmlrt/XmlName.h>

#include <string>
#include <utility>
#include <vector>

namespace xmlrt {

class XMLRT_BINDING_API Member;

class XMLRT_BINDING_API MemberImp : public BodyBase {
public:
    ~MemberImp() override;

    virtual std::vector<Member> get(const XmlName& name) = 0;
    virtual void set(const XmlName& name, const std::vector<Member>& members) = 0;
    virtual int exists(const XmlName& name) = 0;
};

/// One value in the member interface: a copy of a text, or a child element, whose own members it then
/// reaches. Every operation raises Exception on an empty member, and std::bad_cast if the body is no
/// member's.
class XMLRT_BINDING_API Member : public HandleBase {
public:
    Member() = default;
    explicit Member(MemberImp* body) noexcept : HandleBase(body) {}

    virtual std::vector<Member> get(const XmlName& name) const;
    virtual void set(const XmlName& name, const std::vector<Member>& members);
    virtual int exists(const XmlName& name) const;

    MemberImp& body() { return dynamic_cast<MemberImp&>(heldBody()); }
    const MemberImp& body() const { return dynamic_cast<const MemberImp&>(heldBody()); }
};

/// The body of a member that holds a T.
template <class T>
class XMLRT_VISIBLE TMemberImp : public MemberImp {
public:
    explicit TMemberImp(T value) : value_(std::move(value)) {}

    T heldValue() const { return value_; }

protected:
    T value_;
};

/// Holds a text, which has no members of its own.
template <class T>
class XMLRT_VISIBLE PrimitiveMemberImp : public TMemberImp<T> {
public:
    using TMemberImp<T>::TMemberImp;

    std::vector<Member> get(const XmlName&) override { return {}; }
    void set(const XmlName&, const std::vector<Member>&) override {}
    int exists(const XmlName&) override { return 0; }
};

/// Holds a handle, and passes every call on to it.
template <class T>
class XMLRT_VISIBLE TypedMemberImp : public TMemberImp<T> {
public:
    using TMemberImp<T>::TMemberImp;

    std::vector<Member> get(const XmlName& name) override { return this->value_.get(name); }
    void set(const XmlName& name, const std::vector<Member>& members) override
    {
        this->value_.set(name, members);
    }
    int exists(const XmlName& name) override { return this->value_.exists(name); }
};

XMLRT_BINDING_API Member makeStringMember(const std::string& text);

/// A member that shares the body of `value`.
template <class T>
Member makeTypedMember(const T& value)
{
    return Member(new TypedMemberImp<T>(value));
}

/// What `member` holds: memberTo<std::string> for a text. Raises Exception if that is no T.
template <class T>
T memberTo(const Member& member)
{
    const auto* body = member.isValid() ? dynamic_cast<const TMemberImp<T>*>(&member.body()) : nullptr;
    if (!body)
        throw Exception("Member::Wrong type");
    return body->heldValue();
}

} // namespace xmlrt
