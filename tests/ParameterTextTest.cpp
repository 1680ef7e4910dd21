/*
 * Checks how a Parameter element is kept as a string that means the same outside its document. The
 * element's own tags normally go under the Gelmora prefix, whose declaration is left to the
 * enclosing element, while other bindings the content relies on are written into its start tag.
 * The tests start with the plain text edit, go on to reading through a ControlGroup, and end with
 * a ResultGroup written around such text. The short forms in the strings are expanded by xml()
 * before they are compared.
 */
#include "Documents.h"

#include <utility>

namespace {

TEST(ParameterText, NormalisingEditsOnlyTheElementsOwnTags)
{
    // Dropping a declaration leaves the blanks on both sides of it, hence the two blanks before
    // a="1" in the first result. XMLNS stays because names are case-sensitive, and the nested
    // Parameter keeps its bare name and its own xmlns.
    const std::pair<std::string, std::string> cases[] = {
        {R"(<Parameter xmlns="$URI" a="1">v</Parameter>)", R"(<G:Parameter  a="1">v</G:Parameter>)"},
        {R"(<Parameter xmlns="$URI"/>)", "<G:Parameter />"},
        {R"(<G:Parameter $G a="1"/>)", R"(<G:Parameter  a="1"/>)"},
        {R"(<Parameter a="1">v</Parameter>)", R"(<G:Parameter a="1">v</G:Parameter>)"},
        {"<Parameter/>", "<G:Parameter/>"},
        {"<t:Parameter xsi:a='' p:a='' a=''><p:b/></t:Parameter>",
         "<G:Parameter xsi:a='' p:a='' a=''><p:b/></G:Parameter>"},
        {"<Parameter xmlns = '$URI' $XSI $G XMLNS='x'></Parameter >",
         "<G:Parameter  $XSI  XMLNS='x'></G:Parameter >"},
        {R"(<Parameter a="/Parameter">G: xmlns=</Parameter>)",
         R"(<G:Parameter a="/Parameter">G: xmlns=</G:Parameter>)"},
        {" <Parameter><Parameter xmlns='u'/></Parameter>\n",
         " <G:Parameter><Parameter xmlns='u'/></G:Parameter>\n"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(normalizeParameterText(xml(text)), xml(expected));

    // These come back unchanged: text that is already in the wanted form, text that is not a whole
    // element, another element name, and elements whose declarations bind the bare name or the
    // Gelmora prefix to something else, where a new prefix would change the meaning.
    for (const char* text :
         {"<G:Parameter a=\"1\"/>", "", "xmlns=", "<Parameter>", "<Other/>", "<Parameter xmlns='u'/>",
          "<Parameter xmlns=''/>", "<Parameter xmlns:Gelmora='u'/>"})
        EXPECT_EQ(normalizeParameterText(xml(text)), xml(text));
}

TEST(ParameterText, EveryNameKeepsItsNamespaceOutOfItsDocumentAndBack)
{
    const struct {
        // Declarations for the start tag of the enclosing ControlGroup, in addition to t, which
        // the loop always binds to the target namespace.
        std::string inherited;
        std::string text;
        // Added declarations have double quotes, while those already in the text keep their own.
        // With xmlns:p='u' inherited, a p:c deep inside the content puts xmlns:p="u" on the
        // Parameter. If the content uses Gelmora for namespace u, the element keeps its prefix t
        // and both bindings are spelled out.
        std::string held;
    } cases[] = {
        // The target namespace
        {"xmlns='$URI'", "<Parameter a='1'>\r\n<!-- c -->&#65;</Parameter>",
         "<G:Parameter a='1'>\r\n<!-- c -->&#65;</G:Parameter>"},
        {"", "<t:Parameter>v</t:Parameter>", "<G:Parameter>v</G:Parameter>"},
        {"", "<u:Parameter xmlns:u='$URI'/>", "<G:Parameter />"},
        {"$G", "<G:Parameter G:a=''><G:b/></G:Parameter>", "<G:Parameter G:a=''><G:b/></G:Parameter>"},
        {"xmlns='$URI'", "<Parameter><b/></Parameter>", "<G:Parameter xmlns=\"$URI\"><b/></G:Parameter>"},
        {"", "<Parameter xmlns='$URI'><b/></Parameter>", "<G:Parameter xmlns='$URI'><b/></G:Parameter>"},
        {"", "<t:Parameter t:a=''/>", "<G:Parameter xmlns:t=\"$URI\" t:a=''/>"},
        // Other namespaces: those in use, once, and no others
        {"xmlns:p='&quot;&amp;' xmlns:q='v' xmlns='d'",
         "<t:Parameter><p:a p:b='q:c' xml:lang=''/></t:Parameter>",
         "<G:Parameter xmlns:p=\"&quot;&amp;\"><p:a p:b='q:c' xml:lang=''/></G:Parameter>"},
        {"xmlns:p='u'", "<t:Parameter><p:a xmlns:p='v'/></t:Parameter>",
         "<G:Parameter><p:a xmlns:p='v'/></G:Parameter>"},
        {"xmlns:p='u'", "<t:Parameter><a><b p:c=''/></a></t:Parameter>",
         "<G:Parameter xmlns:p=\"u\"><a><b p:c=''/></a></G:Parameter>"},
        {"xmlns='d'", "<t:Parameter xmlns:q='v'><a/></t:Parameter>",
         "<G:Parameter xmlns=\"d\" xmlns:q='v'><a/></G:Parameter>"},
        {"xmlns=''", "<t:Parameter><a/></t:Parameter>", "<G:Parameter><a/></G:Parameter>"},
        // The value of xsi:type
        {"$XSI xmlns:p='u'", "<t:Parameter xsi:type=' p:T'/>",
         "<G:Parameter $XSI xmlns:p=\"u\" xsi:type=' p:T'/>"},
        {"$XSI xmlns='$URI'", "<Parameter xsi:type='T'/>", "<G:Parameter $XSI xmlns=\"$URI\" xsi:type='T'/>"},
        {"$XSI", "<t:Parameter xsi:type='xsd:int'/>", "<G:Parameter $XSI $XSD xsi:type='xsd:int'/>"},
        // Our prefix, bound to another namespace
        {"xmlns:Gelmora='u'", "<t:Parameter/>", "<G:Parameter/>"},
        {"xmlns:Gelmora='u'", "<t:Parameter G:a=''></t:Parameter>",
         "<t:Parameter xmlns:Gelmora=\"u\" xmlns:t=\"$URI\" G:a=''></t:Parameter>"},
        {"", "<Parameter xmlns='$URI' xmlns:Gelmora='u'/>", "<Parameter xmlns='$URI' xmlns:Gelmora='u'/>"},
    };
    for (const auto& c : cases) {
        // The text goes in twice, so the second copy shows that handling the first used up none of
        // the inherited declarations.
        const auto group = read<ControlGroup>("<t:ControlGroup xmlns:t='$URI' TypeOfGroup='' " + c.inherited +
                                              '>' + c.text + c.text + "</t:ControlGroup>");
        EXPECT_THAT(group.getParameterVector(), ElementsAre(xml(c.held), xml(c.held)));
        expectRoundTrip(group);
    }
}

TEST(ParameterText, ItsOwnDeclarationsEndWithIt)
{
    const auto group =
        read<ControlGroup>("<G:ControlGroup $G TypeOfGroup='' xmlns:p='outer'>"
                           "<G:Parameter xmlns:p='own'/><G:Parameter p:a=''/></G:ControlGroup>");
    // The binding of p to 'own' ended with the first Parameter, so the second must be given
    // 'outer' from the ControlGroup.
    EXPECT_EQ(group.getParameterVector().at(1), xml("<G:Parameter xmlns:p=\"outer\" p:a=''/>"));
}

TEST(ParameterText, TheElementAroundItSuppliesWhatItReliesOn)
{
    const struct {
        xmlrt::XmlName name;
        std::string text;
        // The held text uses the Gelmora prefix without declaring it, so the element around it
        // must. A child b in no namespace needs xmlns="", which rules out a bare name for the
        // outer element and makes it Gelmora:a. A name that wants Gelmora for namespace u gives
        // way and becomes ns1:a.
        std::string start;
    } cases[] = {
        {"a", "<G:Parameter/>", "<a $G "},
        {{"a", {"", xml("$URI")}}, "<G:Parameter/>", "<a xmlns=\"$URI\" $G "},
        {{"a", {"", xml("$URI")}}, "<G:Parameter><b/></G:Parameter>", "<G:a $G xmlns=\"\" "},
        {{"a", {"Gelmora", "u"}}, "<G:Parameter/>", "<ns1:a xmlns:ns1=\"u\" $G "},
    };
    for (const auto& c : cases) {
        ResultGroup group;
        group.set(target("Parameter"), {makeStringMember(xml(c.text))});
        const std::string text = group.marshal(false, c.name, false);
        EXPECT_THAT(text, testing::StartsWith(xml(c.start)));
        // Reading back under the same name must give an equal value, which shows that the
        // declarations in the start tag suffice for the text inside.
        ResultGroup again;
        again.unmarshal(text, c.name);
        EXPECT_TRUE(again.equals(group)) << text;
    }
}

} // namespace
