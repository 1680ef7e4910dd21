/*
 * Tests what equals compares and what clone copies. The first test changes one text at a time in a
 * clone of the sample, and compares the verdict of equals with whether the written text changed.
 * The others cover class, length, order, flags and content groups without a body.
 */
#include "Documents.h"

namespace {

/// Visits each element below `element` as a handle, through the member interface.
template <class Visit>
void forEachElement(xmlrt::XmlBindingHandle element, const Visit& visit)
{
    // Parents come before their children. The names to try come from the object factories, and a
    // count of 0 or -1 from exists skips the inner loop.
    visit(element);
    for (const auto& [name, factory] : xmlrt::objectFactoryMap())
        for (int i = 1; i <= element.exists(name); ++i)
            forEachElement(element.object(name, static_cast<unsigned>(i)), visit);
}

TEST(Equality, SeesAChangeToAnyTextOfACloneWhichTheSourceDoesNot)
{
    const SystemTool source = sample();
    const SystemTool clone = source.clone();
    EXPECT_EQ(write(clone), sampleText());

    int changes = 0;
    forEachElement(clone, [&](xmlrt::XmlBindingHandle& element) {
        for (const char* name :
             {"TypeOfGroup", "TypeOfComponent", "TypeOfControl", "TypeOfResult", "Id", "Parameter"}) {
            // Keeps the old text for restoring; an element without this attribute or child gives
            // an invalid handle and is skipped.
            const xmlrt::XmlBindingHandleBase old = element.object(name, 1);
            if (!old.isValid())
                continue;
            element.object(name, xmlrt::makeSimpleString("changed"), 1);
            // An Id that is switched off is neither written nor compared.
            const bool changed = write(clone) != sampleText();
            // equals must be false exactly when the written text differs.
            EXPECT_NE(clone.equals(source), changed) << element.xsiType() << ' ' << name;
            EXPECT_EQ(write(source), sampleText());
            // Put back so that the next change is judged alone.
            element.object(name, old, 1);
            changes += changed ? 1 : 0;
        }
    });
    // 31 + 12 + 1 = 44, so a walk that misses elements fails here.
    EXPECT_EQ(changes, 44) << "31 attributes, and the first text of 12 groups and a structure";
}

TEST(Equality, ComparesClassLengthOrderAndFlags)
{
    EXPECT_FALSE(ResultSequenceType().equals(ResultBlockSequenceType()));
    EXPECT_FALSE(Component().equals(Component(nullptr)));

    const Component source = sampleComponent();
    const auto& groups = source.getComponentGroupVector();
    Component other = source.clone();
    other.getComponentGroupVector()[0].setIdSet(false);
    EXPECT_FALSE(source.equals(other));
    // The same two groups, only swapped.
    other.setComponentGroupVector({groups[1], groups[0]});
    EXPECT_FALSE(source.equals(other));
    other.setComponentGroupVector({groups[0]});
    // A shorter list must differ from either side, not just when the longer one is asked.
    EXPECT_FALSE(source.equals(other) || other.equals(source));
}

TEST(Equality, ACloneKeepsASwitchedOffIdButNoXsiSettings)
{
    ComponentGroup group;
    group.setId("3");
    group.setIdSet(false);
    group.setXsiNil(true);
    const ComponentGroup clone = group.clone();
    EXPECT_EQ(clone.getId(), "3");
    EXPECT_FALSE(clone.isIdSet() || clone.getXsiNil());
    // They stay equal although only `group` has xsi:nil, so equals ignores that setting.
    EXPECT_TRUE(clone.equals(group));
}

TEST(Equality, AContentGroupCountsWhileItIsOnAndIsEmptyWithoutABody)
{
    const ResultBlock full = sampleStructure().getResultBlock();
    ResultBlock off = full.clone();
    off.setResultBlockSequenceTypeSet(false);
    // A group that is switched off counts as absent, whatever it holds, and the clone below does
    // not copy it.
    EXPECT_TRUE(off.equals(ResultBlock()));
    EXPECT_FALSE(off.clone().getResultBlockSequenceType().isHandleValid());

    ResultBlock bodiless;
    // The flag is on but there is no body, which must count the same as an empty group.
    bodiless.setResultBlockSequenceTypeSet(true);
    ResultBlock empty;
    empty.setResultBlockSequenceType({});
    EXPECT_TRUE(bodiless.equals(empty) && empty.equals(bodiless) && bodiless.clone().equals(empty));
    EXPECT_FALSE(bodiless.equals(full) || full.equals(bodiless) || bodiless.equals(off));
}

} // namespace
