// A host that knows the runtime alone, and no header of the library.

#include "Support.h"

#include <dlfcn.h>

#include <memory>

namespace {

using MarshallerPointer = std::unique_ptr<xmlrt::Marshaller>;

// There are 22 classes but only 20 marshaller names, because the three content groups share the
// key "Marshal": 22 - 3 + 1 = 20.
void expectAllFactories(void* library)
{
    EXPECT_EQ(xmlrt::getXmlBindingFactorySingletons().size(), 3U);
    EXPECT_EQ(xmlrt::objectFactoryMap().size(), 22U);
    EXPECT_EQ(xmlrt::memberFactoryMap().size(), 22U);
    EXPECT_EQ(xmlrt::marshallerFactoryMap().size(), 20U);

    for (const auto& [name, createObject] : xmlrt::objectFactoryMap()) {
        const std::string marshal = name.getLocalName() + "Marshal";
        // The exported function is found by its plain name, such as createGelmoraComponentMarshal.
        void* const function = dlsym(library, ("createGelmora" + marshal).c_str());
        ASSERT_NE(function, nullptr) << marshal;
        const MarshallerPointer marshaller(reinterpret_cast<xmlrt::Marshaller* (*)()>(function)());
        EXPECT_EQ(marshaller->typeId(), "Gelmora::" + marshal);
        EXPECT_TRUE(createObject().equals(marshaller->newInstance())) << marshal;
    }
    for (const auto& [name, create] : xmlrt::marshallerFactoryMap()) {
        const std::string& key = name.getLocalName();
        // Of the three content groups, the shared key must lead to ResultSequenceType.
        EXPECT_EQ(MarshallerPointer(create())->typeId(),
                  "Gelmora::" + (key == "Marshal" ? "ResultSequenceTypeMarshal" : key));
    }
}

void expectADocumentCanBeEdited()
{
    const MarshallerPointer marshaller(xmlrt::marshallerFactoryMap().at(target("SystemToolMarshal"))());
    xmlrt::XmlReader reader(sampleText());
    const xmlrt::XmlBindingHandle document = marshaller->unmarshal(reader, target("SystemTool"));
    EXPECT_TRUE(document.body().isValid());

    // The handle shares its body with the document, so the new Id set through it shows up when the
    // whole document is written.
    xmlrt::XmlBindingHandle structure = document.object("SystemStructure", 1);
    EXPECT_EQ(xmlrt::memberTo<std::string>(structure.get("Id").at(0)), "1");
    structure.object("Id", xmlrt::makeSimpleString("2"), 1);

    xmlrt::XmlStringWriter writer;
    marshaller->marshal(writer, document, false, target("SystemTool"), false, false);
    EXPECT_EQ(writer.getString(), replaceAll(sampleText(), "Structure Id=\"1\"", "Structure Id=\"2\""));
}

TEST(Loading, TheLibraryLoadsUnloadsAndLoadsAgain)
{
    // Shows that the library is not linked into this program, or its factories would be registered
    // already.
    ASSERT_THAT(xmlrt::objectFactoryMap(), IsEmpty());
    for (int round = 0; round < 2; ++round) {
        void* const library = dlopen(LIBRARY_FILE, RTLD_NOW);
        ASSERT_NE(library, nullptr) << dlerror();
        expectAllFactories(library);
        // Everything these helpers create is destroyed before they return, which must happen
        // before dlclose unmaps the code behind it.
        expectADocumentCanBeEdited();
        ASSERT_EQ(dlclose(library), 0);
        // RTLD_NOLOAD loads nothing and returns null unless the library is still in memory.
        ASSERT_EQ(dlopen(LIBRARY_FILE, RTLD_NOW | RTLD_NOLOAD), nullptr) << "it is still loaded";

        // The keys outlive the library. A second load may land elsewhere, so it must replace every factory.
        xmlrt::marshallerFactoryMap().at(target("Marshal")) = nullptr;
        // If the second load kept an old entry, expectAllFactories would meet the null in the next
        // round.
        xmlrt::objectFactoryMap().at(target("Result")) = nullptr;
    }
}

} // namespace
