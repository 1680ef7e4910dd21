/*
 * Passes calls by name from a handle to its body. In get and exists, an empty handle raises
 * Exception and a body of another class std::bad_cast.
 */
#include <xmlrt/Member.h>

namespace xmlrt {

MemberImp::~MemberImp() = default;

std::vector<Member> Member::get(const XmlName& name) const
{
    return dynamic_cast<MemberImp&>(heldBody()).get(name);
}

void Member::set(const XmlName& name, const std::vector<Member>& members)
{
    body().set(name, members);
}

int Member::exists(const XmlName& name) const
{
    return dynamic_cast<MemberImp&>(heldBody()).exists(name);
}

Member makeStringMember(const std::string& text)
{
    return Member(new PrimitiveMemberImp<std::string>(text));
}

} // namespace xmlrt
