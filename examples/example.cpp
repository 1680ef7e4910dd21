// A small host to copy from: it reads a document, lists and validates it, and writes a changed copy.

#include <Gelmora/SystemTool.h>

#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>

using namespace Gelmora;

namespace {

// Binary mode keeps the bytes as they are, line ends included, so the parser sees the file's own
// encoding.
std::string readFile(const char* path)
{
    std::ifstream file(path, std::ios::binary);
    std::string text;
    char buffer[4096];
    // The last read usually fails for want of bytes but still delivers some. A file of 5000 bytes
    // gives 4096, then 904 from a failed read, then 0, which ends the loop.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0)
        text.append(buffer, static_cast<std::size_t>(file.gcount()));
    // A file that cannot be opened stops the loop without reaching its end. An empty file does
    // reach it and yields an empty string.
    if (!file.eof())
        throw std::runtime_error("cannot read the file");
    return text;
}

void list(const SystemTool& document)
{
    for (const SystemStructure& structure : document.getSystemStructureVector()) {
        std::cout << "System structure " << structure.getId() << '\n';

        // A named block stays alive for the whole loop. Before C++23, a temporary inside the range
        // expression would be destroyed before the first pass.
        const SystemBlock system = structure.getSystemBlock();
        for (const Component& component : system.getComponentVector()) {
            std::cout << "  Component " << component.getId() << ": " << component.getTypeOfComponent()
                      << '\n';
            for (const ComponentGroup& group : component.getComponentGroupVector())
                for (const std::string& parameter : group.getParameterVector())
                    std::cout << "    " << parameter << '\n';
        }

        const ControlBlock controls = structure.getControlBlock();
        for (const Control& control : controls.getControlVector())
            std::cout << "  Control " << control.getId() << ": " << control.getTypeOfControl() << '\n';

        // Results stand in an optional content group: ask for its flag first.
        if (structure.getResultBlock().isResultBlockSequenceTypeSet()) {
            const ResultBlockSequenceType results = structure.getResultBlock().getResultBlockSequenceType();
            for (const Result& result : results.getResultVector())
                std::cout << "  Result " << result.getId() << ": " << result.getTypeOfResult() << '\n';
        }
    }
}

void run(const std::string& text)
{
    SystemTool document;
    document.unmarshal(text, SystemTool::DefaultElementName);
    list(document);

    // The validator gathers the findings during isValid, so they can be listed only after that
    // call.
    xmlrt::XmlValidator validator("document");
    std::cout << (document.isValid(validator) ? "The document is valid.\n" : "The document is not valid:\n");
    for (const xmlrt::XmlSchemaException& finding : validator.getFindings())
        std::cout << "  " << finding.what() << '\n';

    // The clone takes the change, so that the document keeps what was read.
    SystemTool copy = document.clone();
    // The vector is changed in place through the getters. A parameter is raw XML text, and this
    // one uses the Gelmora prefix without declaring it, so it relies on a declaration around it.
    copy.getSystemToolGroup().getParameterVector().emplace_back(
        R"(<Gelmora:Parameter Name="Reviewed">true</Gelmora:Parameter>)");
    std::cout << "\nA copy, marked as reviewed:\n"
              << copy.marshal(false, SystemTool::DefaultElementName, false);
}

} // namespace

// Returns 0 on success, 1 if reading or processing fails and 2 for a wrong call.
int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: gelmora_example FILE\n";
        return 2;
    }
    try {
        run(readFile(argv[1]));
        return 0;
    } catch (const xmlrt::Exception& error) {
        // Most messages start with their position; the one for a missing attribute does not.
        const std::string message = error.what();
        std::cerr << argv[1] << ": ";
        if (error.getLine() != 0 && message.rfind("line ", 0) != 0)
            std::cerr << "line " << error.getLine() << ", column " << error.getColumn() << ": ";
        std::cerr << message << '\n';
    } catch (const std::exception& error) {
        std::cerr << argv[1] << ": " << error.what() << '\n';
    }
    return 1;
}
