/*
 * Replaces the global operator new and delete so that tests can make one chosen allocation fail
 * and count the blocks still held. failEachAllocation runs an operation again and again, failing
 * its first allocation, then its second, until a run completes. After a failure the source must be
 * unchanged, the operation must still work, and no block may be left behind. The countdown also
 * serves to count allocations, and to show that comparing makes none.
 */
#include "Documents.h"

#include <cstdlib>
#include <new>

namespace {

long liveBlocks = 0;
// Each call to operator new lowers it by one, so a negative value only moves further from 0 and
// nothing fails.
long untilFailure = -1; // the allocation that finds this at 0 fails

} // namespace

// Out of line, or the compiler pairs our malloc with its own idea of delete and warns.
[[gnu::noinline]] void* operator new(std::size_t size)
{
    // malloc may return null for a size of 0, which would pass for a failure, so one byte is
    // requested instead.
    void* const block = untilFailure-- == 0 ? nullptr : std::malloc(size == 0 ? 1 : size);
    if (!block)
        throw std::bad_alloc();
    ++liveBlocks;
    return block;
}

[[gnu::noinline]] void operator delete(void* block) noexcept
{
    // Deleting null is allowed and releases nothing, so it must not lower the count.
    liveBlocks -= block ? 1 : 0;
    std::free(block);
}

// The sized form forwards to the plain one, which keeps the counting in one place.
void operator delete(void* block, std::size_t) noexcept
{
    operator delete(block);
}

namespace {

/// The sample, with Parameter texts that need editing, xsi settings and a finding.
std::string awkwardText()
{
    std::string text =
        replaceAll(sampleText(), "<Gelmora:SystemTool ",
                   xml("<G:SystemTool $XSI xmlns='u&amp;' xsi:schemaLocation='a rather long text' "));
    return replaceAll(text, "\"Gear\"", "\"Gaer\"");
}

/// Fails each allocation of `operation` in turn, on a document that has never been validated.
template <class Operation>
void failEachAllocation(Operation operation)
{
    const std::string text = awkwardText();
    const std::string written = write(read<SystemTool>(text));
    const std::string expected = operation(read<SystemTool>(text));
    for (long allocation = 0;; ++allocation) {
        const long before = liveBlocks;
        {
            const auto source = read<SystemTool>(text);
            // Armed only after the source has been read, so that the failure falls inside the
            // operation.
            untilFailure = allocation;
            try {
                operation(source);
                // With 5 allocations, starting at 4 makes the fifth fail and leaves -1, so
                // returning normally means bad_alloc was swallowed. Starting at 5 leaves 0:
                // nothing failed, and the loop is done.
                const bool swallowed = untilFailure < 0;
                untilFailure = -1;
                ASSERT_FALSE(swallowed) << allocation;
                // An operation that allocates nothing would finish at once and prove nothing.
                ASSERT_GT(allocation, 0);
                return;
            } catch (const std::bad_alloc&) {
                // The countdown has passed 0, so these calls can allocate again.
                ASSERT_EQ(write(source), written) << allocation;
                ASSERT_EQ(operation(source), expected) << allocation;
            }
        }
        // The inner block has destroyed the source by now, so a difference is a leak in the failed
        // run.
        ASSERT_EQ(liveBlocks, before) << allocation;
    }
}

TEST(OutOfMemory, WhileReading)
{
    failEachAllocation([text = awkwardText()](const SystemTool&) { return write(read<SystemTool>(text)); });
}

TEST(OutOfMemory, WhileValidating)
{
    failEachAllocation([](const SystemTool& source) {
        xmlrt::XmlValidator validator("document");
        std::string report = source.isValid(validator) ? "valid" : "";
        for (const std::string& finding : findingsOf(validator))
            report += finding;
        return report;
    });
}

TEST(OutOfMemory, WhileCloningAndWriting)
{
    failEachAllocation([](const SystemTool& source) { return write(source.clone()) + write(source, true); });
}

TEST(Cloning, CopiesEachListOnce)
{
    Component component;
    component.getComponentGroupVector().resize(1000);
    component.getComponentGroupVector()[0].setParameterVector(
        Texts(1000, "a text too long to lie in its string"));
    const long before = untilFailure; // it counts down with each allocation
    const Component clone = component.clone();
    // The 1000 groups give 1000 bodies and the first group 1000 texts, hence 2000. Copying a list
    // twice would go far beyond the 10 to spare.
    EXPECT_LE(before - untilFailure, 2000 + 10) << "one for each body and each text, and a few for the lists";
}

TEST(OutOfMemory, CannotHappenWhileComparing)
{
    const SystemTool source = sample();
    const SystemTool clone = source.clone();
    // The very first allocation inside equals would throw.
    untilFailure = 0;
    const bool equal = source.equals(clone);
    // Disarmed before the expectation, since the test framework may allocate.
    untilFailure = -1;
    EXPECT_TRUE(equal);
}

} // namespace
