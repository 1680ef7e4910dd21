// Times the library beside pugixml on one generated document, and prints the ratios of the medians.
//
//   gelmora_bench [Google Benchmark's options] [COMPONENTS]

#include <Gelmora/SystemTool.h>

#include <benchmark/benchmark.h>
#include <malloc.h>
#include <pugixml.hpp>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

using Gelmora::SystemTool;

namespace {

// An odd count makes the median one of the measured times, not the mean of two.
constexpr int Repetitions = 21;

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "failed: %s\n", what);
        std::exit(1);
    }
}

/// A valid, indented document whose components have 4 groups of 8 parameters each. Without a prefix, the
/// target namespace is the default one.
std::string generate(int components, const std::string& prefix)
{
    // The generator keeps its default seed, so one component count gives the same values in every
    // run. The prefix takes no part in the draws, which is why the prefixed and the unprefixed
    // text can be compared as equal documents in main.
    std::string text;
    std::size_t depth = 0;
    std::minstd_rand random;
    const std::string qualifier = prefix.empty() ? "" : prefix + ':';
    // Two spaces per level. The layout has to match what marshal writes to the last character,
    // because main compares the two texts.
    const auto line = [&](const std::string& content) { text.append(2 * depth, ' ') += content + '\n'; };
    // The attributes are put straight after the name, so a non-empty string must bring its own
    // leading space, as typed does. Empty content still gives a start tag and an end tag on two
    // lines.
    const auto element = [&](const std::string& name, const std::string& attributes, const auto& content) {
        line('<' + qualifier + name + attributes + '>');
        ++depth;
        content();
        --depth;
        line("</" + qualifier + name + '>');
    };
    const auto parameters = [&] {
        for (int i = 0; i < 8; ++i) {
            // Name and whole number are drawn in statements of their own, since the operands of +
            // have no fixed order of evaluation and the text could then differ between compilers.
            // The fraction starts at 1000 to get four digits: draws of 12 and 345 give 12.1345.
            const std::string name = "Value" + std::to_string(random() % 1000);
            const std::string whole = std::to_string(random() % 1000);
            line('<' + qualifier + "Parameter Name=\"" + name + "\" Unit=\"mm\">" + whole + '.' +
                 std::to_string(1000 + random() % 9000) + "</" + qualifier + "Parameter>");
        }
    };
    const auto typed = [](const std::string& what, const std::string& kind, int id) {
        return " TypeOf" + what + "=\"" + kind + "\" Id=\"" + std::to_string(id) + '"';
    };
    const auto section = [&](const std::string& name, const std::string& kind) {
        element(name, "", [&] { element(name + "Group", typed("Group", kind, 1), parameters); });
    };
    const auto systemBlock = [&] {
        element("SystemGroup", typed("Group", "System", 1), parameters);
        const char* const componentKinds[] = {"Axis", "Motor", "Gear", "Sensor", "Valve"};
        const char* const groupKinds[] = {"Parameter", "Info", "Port", "Result"};
        for (int id = 1; id <= components; ++id)
            element("Component", typed("Component", componentKinds[random() % 5], id), [&] {
                for (int group = 0; group < 4; ++group)
                    element("ComponentGroup", typed("Group", groupKinds[group], group + 1), parameters);
            });
    };

    std::string declaration;
    xmlrt::appendDeclaration(declaration, prefix, Gelmora::TargetUri);
    element("SystemTool", declaration, [&] {
        element("SystemToolGroup", " TypeOfGroup=\"System\"", parameters);
        section("SystemInformation", "Creator");
        section("ProgramInformation", "Settings");
        section("GlobalParameter", "Environment");
        element("SystemStructure", " Id=\"1\"", [&] {
            parameters();
            element("SystemBlock", "", systemBlock);
            element("ControlBlock", "", [&] { element("Control", typed("Control", "Timer", 1), [] {}); });
            element("ResultBlock", "", [] {});
        });
    });
    return text;
}

SystemTool read(const std::string& text)
{
    SystemTool document;
    document.unmarshal(text, SystemTool::DefaultElementName);
    return document;
}

std::string write(const SystemTool& document)
{
    return document.marshal(false, SystemTool::DefaultElementName, false);
}

std::unique_ptr<pugi::xml_document> load(const std::string& text)
{
    auto document = std::make_unique<pugi::xml_document>();
    require(document->load_buffer(text.data(), text.size()), "pugixml reads the document");
    return document;
}

// Collects the pieces that pugixml hands to the writer. The indent is the same two spaces that
// generate uses.
std::string save(const pugi::xml_document& document)
{
    struct : pugi::xml_writer {
        void write(const void* data, std::size_t size) override
        {
            text.append(static_cast<const char*>(data), size);
        }
        std::string text;
    } writer;
    document.save(writer, "  ");
    // A member of a local object is not moved by a plain return; without std::move the timed
    // operation would include a copy of the whole text.
    return std::move(writer.text);
}

/// Registers a benchmark of `operation` on what `prepare` returns. Preparing and destroying are not timed.
template <class Prepare, class Operation>
void measure(const char* name, Prepare prepare, Operation operation)
{
    // Captures by value, because the benchmark runs long after measure has returned.
    const auto run = [=](benchmark::State& state) {
        operation(prepare()); // warms the heap
        for ([[maybe_unused]] const auto iteration : state) {
            // The reference binds to an object that outlives the run, or extends the life of a
            // value that prepare has just made. One line serves both kinds of input.
            const auto& input = prepare();
            const auto start = std::chrono::steady_clock::now();
            // The result has a name so that it is destroyed at the end of the loop body, after the
            // clock has been read.
            const auto result = operation(input);
            const std::chrono::duration<double> time = std::chrono::steady_clock::now() - start;
            benchmark::DoNotOptimize(&result);
            state.SetIterationTime(time.count());
        }
    };
    // One iteration per repetition makes every sample a single timed call, and stops the library
    // from choosing a count itself. The reported time is the one passed to SetIterationTime.
    benchmark::RegisterBenchmark(name, run)
        ->UseManualTime()
        ->Iterations(1)
        ->Repetitions(Repetitions)
        ->Unit(benchmark::kMillisecond);
}

// Lends an existing object as the input, without copying it. The object must live until the
// benchmarks have run, so pass a named variable and not a temporary.
template <class Input>
auto given(const Input& input)
{
    return [&input]() -> const Input& { return input; };
}

/// Shows the medians alone, and keeps them.
struct Medians : benchmark::ConsoleReporter {
    Medians() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            if (run.aggregate_name == "median") {
                // The key is the name as registered, without the suffixes for iterations and
                // repetitions that the full run name carries; printRatio looks times up by that
                // name.
                times[run.run_name.function_name] = run.GetAdjustedRealTime();
                ConsoleReporter::ReportRuns({run});
            }
        }
    }

    // Prints nothing if either benchmark has no median, for instance because a filter left it out.
    // The scale corrects for different text sizes: if a tenth of the text takes 5 ms and the whole
    // 60 ms, 10 * 5 / 60 gives 0.83, so the small text is cheaper per byte.
    void printRatio(const char* ours, const char* yardstick, double scale = 1) const
    {
        if (times.count(ours) != 0 && times.count(yardstick) != 0)
            std::printf("%-34s %5.2f x %s%s\n", ours, scale * times.at(ours) / times.at(yardstick), yardstick,
                        scale == 1 ? "" : ", per byte");
    }

    std::map<std::string, double> times;
};

// glibc counts blocks obtained by mmap in another field, so this figure includes large blocks only
// because main turns mmap off first.
double heapInUse()
{
    return static_cast<double>(mallinfo2().uordblks);
}

double sizeOf(const std::string& text)
{
    return static_cast<double>(text.size());
}

} // namespace

int main(int argc, char** argv)
{
    // Keep freed memory in the process. Page faults would otherwise slow pugixml far more than us.
    mallopt(M_MMAP_MAX, 0);
    // A threshold of -1 turns trimming off, so the top of the heap is not handed back to the
    // system between samples.
    mallopt(M_TRIM_THRESHOLD, -1);

    // Interleaved, so that a busy spell of the machine falls on both sides of a ratio.
    char interleave[] = "--benchmark_enable_random_interleaving=true";
    std::vector<char*> arguments(argv, argv + argc);
    // Placed ahead of the user's own options, so that one given on the command line is parsed
    // later and wins.
    arguments.insert(arguments.begin() + 1, interleave);
    int count = argc + 1;
    benchmark::Initialize(&count, arguments.data());
    // Initialize has removed the options it knows, so a remaining first argument is taken as
    // COMPONENTS. Text that is no number becomes 0 and is refused below.
    const int components = count > 1 ? std::atoi(arguments[1]) : 10'000;
    // The small document has a tenth of the components; with 9, the integer division would leave
    // it none.
    require(components >= 10, "COMPONENTS is a number, at least 10");
    const std::string text = generate(components, Gelmora::TargetPrefix);
    const std::string unprefixed = generate(components, "");
    const std::string small = generate(components / 10, Gelmora::TargetPrefix);
    const std::string large = generate(components * 10, Gelmora::TargetPrefix);

    // Taken after all the texts exist, so that the differences below hold only what the document
    // adds.
    const double heapBefore = heapInUse();
    const SystemTool document = read(text);
    const double heapRead = heapInUse() - heapBefore;
    require(document.isValid(), "the document is valid");
    // Still measured from heapBefore, so it includes the cost of reading. It has to follow isValid
    // and precede the clone, which would otherwise be counted too.
    const double heapValidated = heapInUse() - heapBefore;

    const SystemTool clone = document.clone();
    const auto yardstick = load(text);
    // Checks the work before timing it: a fast result on a wrong document would mean nothing.
    require(write(document) == text, "the document is written as it was read");
    require(read(unprefixed).equals(document) && clone.equals(document), "the copies are equal");

    measure("pugixml load_buffer", given(text), load);
    measure("unmarshal", given(text), read);
    measure("unmarshal, default namespace", given(unprefixed), read);
    measure("pugixml save", given(*yardstick), save);
    measure("marshal", given(document), write);
    measure("pugixml deep copy", given(*yardstick), [](const pugi::xml_document& source) {
        auto copy = std::make_unique<pugi::xml_document>();
        copy->reset(source);
        return copy;
    });
    measure("clone", given(document), [](const SystemTool& source) { return source.clone(); });
    // Compares two separate documents with equal content, since a difference could let the
    // comparison end early.
    measure("equals", given(clone), [&](const SystemTool& other) { return document.equals(other); });
    // Every timed call gets a freshly read document, so that it is the first validation of that
    // object. The reading is part of prepare and is not timed.
    measure(
        "first isValid", [&] { return read(text); }, [](const SystemTool& fresh) { return fresh.isValid(); });
    measure("unmarshal, a tenth the size", given(small), read);
    measure("unmarshal, ten times the size", given(large), read);

    Medians medians;
    // The calls above only register; everything runs here, while the texts and documents they
    // refer to are still alive.
    benchmark::RunSpecifiedBenchmarks(&medians);

    std::printf("\n%d components, %.1f MB\n", components, sizeOf(text) / 1e6);
    medians.printRatio("unmarshal", "pugixml load_buffer");
    medians.printRatio("marshal", "pugixml save");
    medians.printRatio("clone", "pugixml deep copy");
    // Comparing and validating have no pugixml benchmark here, so loading serves as their
    // yardstick.
    medians.printRatio("equals", "pugixml load_buffer");
    medians.printRatio("first isValid", "pugixml load_buffer");
    medians.printRatio("unmarshal, default namespace", "unmarshal");
    medians.printRatio("unmarshal, a tenth the size", "unmarshal", sizeOf(text) / sizeOf(small));
    medians.printRatio("unmarshal, ten times the size", "unmarshal", sizeOf(text) / sizeOf(large));
    std::printf("%-34s %5.2f x the text\n", "heap after reading", heapRead / sizeOf(text));
    std::printf("%-34s %5.2f x the text\n", "heap after validating", heapValidated / sizeOf(text));
}
