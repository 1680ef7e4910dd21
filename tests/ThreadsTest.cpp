#include "Documents.h"

#include <thread>

namespace {

// Meant for ThreadSanitizer. Each thread starts with a first validation, which shares the allowed values.
TEST(Threads, SeparateTreesDoNotMeet)
{
    const std::string text = sampleText();
    std::vector<std::thread> threads(8);
    for (std::thread& thread : threads) {
        thread = std::thread([&] {
            for (int round = 0; round < 20; ++round) {
                const auto document = read<SystemTool>(text);
                EXPECT_TRUE(document.isValid());
                EXPECT_FALSE(SystemTool().isValid());
                EXPECT_TRUE(document.clone().equals(document));
                EXPECT_EQ(document.get(target("SystemStructure")).size(), 1U);
                EXPECT_EQ(write(document), text);
            }
        });
    }
    for (std::thread& thread : threads)
        thread.join();
}

} // namespace
