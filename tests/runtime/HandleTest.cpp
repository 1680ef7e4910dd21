/*
 * Checks when handles release the bodies they hold, and what they do when a body is missing or of
 * the wrong kind. Bodies count themselves through a shared counter, so ownership can be read off
 * as a number. The remaining tests cover the ordering of names and the search and edit calls of
 * CString.
 */
#include "Support.h"

#include <typeinfo>
#include <utility>

using namespace xmlrt;

namespace {

// The counter is held by reference, so it must outlive the Links that refer to it.
struct Link : BodyBase {
    explicit Link(int& counter) : alive(counter) { ++alive; }
    ~Link() override { --alive; }
    int& alive;
    HandleBase next;
};

TEST(Handle, MayBeAssignedFromInsideItsOwnBody)
{
    int alive = 0;
    auto* const first = new Link(alive);
    first->next = HandleBase(new Link(alive));
    HandleBase handle(first);
    // The right side is a field of the body being released, so the new body must be taken up
    // before the old one is let go. The count falls from 2 to 1: the first Link dies together with
    // its next, while handle keeps the second.
    handle = first->next;
    EXPECT_EQ(alive, 1);
    handle = HandleBase();
    EXPECT_EQ(alive, 0);
}

TEST(Handle, ChecksWhatItHolds)
{
    EXPECT_THROW(XmlBindingHandle().body(), Exception);
    EXPECT_THROW(XmlBindingSimpleHandle().body(), Exception);
    EXPECT_THROW(Member().body(), Exception);
    EXPECT_THROW(Member().exists("a"), Exception);
    EXPECT_TRUE(XmlBindingHandle().equals(XmlBindingHandle()));

    const XmlBindingHandleBase text = makeSimpleString("t");
    EXPECT_THROW(XmlBindingHandle{text}, std::bad_cast);
    std::string out = "old";
    // An empty handle is no error here, and out keeps its former value.
    simpleStringValue(XmlBindingSimpleHandle(), out);
    EXPECT_EQ(out, "old");
    simpleStringValue(text, out);
    EXPECT_EQ(out, "t");
}

TEST(Handle, ChecksWhatItWasGivenThroughItsBaseClass)
{
    Member member = holding(Member(), makeSimpleString("t"));
    EXPECT_THROW(member.get("a"), std::bad_cast);
    EXPECT_THROW(member.set("a", {}), std::bad_cast);
    EXPECT_THROW(member.exists("a"), std::bad_cast);
    EXPECT_THROW(memberTo<std::string>(member), std::bad_cast);

    XmlBindingSimpleHandle simple = holding(XmlBindingSimpleHandle(), makeStringMember("t"));
    EXPECT_THROW(simple.body(), std::bad_cast);
    EXPECT_THROW(std::as_const(simple).body(), std::bad_cast);
    EXPECT_THROW(simple.isSimple(), std::bad_cast);
    EXPECT_THROW(simple.XmlBindingBodyTypeCategory(), std::bad_cast);
    EXPECT_THROW(holding(XmlBindingHandle(), makeStringMember("t")).body(), std::bad_cast);
}

TEST(Name, ComparesByUriAndLocalName)
{
    const XmlName name("a", {"p", "u"});
    const XmlName same("a", {"", "u"});
    EXPECT_TRUE(name == same && !(name < same) && !(same < name));
    // Unequal names must be ordered in exactly one direction, as sorted containers require.
    for (const XmlName& other : {XmlName("a"), XmlName("b", {"p", "u"}), XmlName("a", {"p", "v"})})
        EXPECT_TRUE(name != other && (name < other) != (other < name));
    EXPECT_EQ(name.asString() + same.asString() + XmlName("b").asString(), "p:a{u}ab");
}

TEST(CString, FindsRemovesAndInserts)
{
    // The explicit length of 13 keeps the zero byte and the x behind it. After the removal the
    // search from 2 passes over the first P and finds the other at 4, where the insertion goes.
    CString text(std::string("<P xmlns/P>\0x", 13));
    EXPECT_EQ(text.index("XMLNS", 0, 0), static_cast<std::size_t>(-1));
    text.remove(text.index("xmlns", 0, 0), 5);
    text.insert(text.index("P", 2, 0), "G:");
    EXPECT_EQ(std::string(text.data(), text.length()), std::string("<P /G:P>\0x", 10));
}

} // namespace
