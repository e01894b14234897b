#include "lum/base/eexception.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"
#include "lum/xml/cxmlwriter.h"

#include <gtest/gtest.h>

#include <ostream>

#include <tinyxml.h>

using lum::base::CStringUtf8;
using namespace lum::base::xml;

namespace
{

class XmlDoc : public ::testing::Test
{
protected:
    CXmlElem parse(const char* text)
    {
        CXmlParser::parse(m_document, CStringUtf8(text));
        return CXmlElem::root(m_document);
    }
    TiXmlDocument m_document;
};

const char* const s_items = "<root>"
                            "<item id=\"1\" flag=\"true\" n=\"42\"><leaf/></item>"
                            "<item id=\"2\" empty=\"\" quoted=\"'5'\"><leaf name=\"b\"/></item>"
                            "<item id=\"3\"/>"
                            "<other>text &amp; more</other>"
                            "</root>";

struct PathErrorCase
{
    const char* path;
    const char* message;
};

void PrintTo(const PathErrorCase& c, std::ostream* out)
{
    *out << c.path;
}

class XmlPathErrors : public ::testing::TestWithParam<PathErrorCase>
{
};

TEST_P(XmlPathErrors, StepSyntax)
{
    TiXmlDocument document;
    CXmlParser::parse(document, "<r><x id=\"1\"/></r>");
    const CXmlElem root = CXmlElem::root(document);
    try
    {
        root.findChild(GetParam().path);
        FAIL() << "accepted " << GetParam().path;
    }
    catch (const EXmlPathError& e)
    {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Steps, XmlPathErrors,
    ::testing::Values(PathErrorCase{"x[id", "CXmlParser::path: = expected in 'x[id'"},
                      PathErrorCase{"x[=1]", "CXmlParser::path: attr name should be not empty in 'x[=1]'"},
                      PathErrorCase{"x[id=1", "CXmlParser::path: ] expected in 'x[id=1'"},
                      PathErrorCase{"[id=1]", "CXmlParser::path: node name should be not empty in '[id=1]'"},
                      PathErrorCase{"", "CXmlParser::path: node name should be not empty in ''"},
                      PathErrorCase{"/x", "CXmlParser::path: node name should be not empty in '/x'"}));

TEST(XmlParserPath, ReadsOneStepAndReturnsThePositionAfterIt)
{
    CStringUtf8 name, attrName, attrValue;
    const CStringUtf8 path("/a[k=v w]/b");
    EXPECT_EQ(CXmlParser::path(path, 1, name, attrName, attrValue), 9u);
    EXPECT_STREQ(name.c_str(), "a");
    EXPECT_STREQ(attrName.c_str(), "k");
    EXPECT_STREQ(attrValue.c_str(), "v w");
    EXPECT_EQ(CXmlParser::path(path, 10, name, attrName, attrValue), 11u);
    EXPECT_STREQ(name.c_str(), "b");
    EXPECT_TRUE(attrName.empty());
    EXPECT_TRUE(attrValue.empty());
}

TEST_F(XmlDoc, OneStepLookupIgnoresTheRestOfThePath)
{
    const CXmlElem root = parse(s_items);
    const CXmlElem found = root.findChild("item/leaf");
    ASSERT_FALSE(found.isNull());
    EXPECT_STREQ(found.name().c_str(), "item");
    EXPECT_STREQ(found.attribute("id").value().c_str(), "1");
    EXPECT_TRUE(root.findChild("leaf/item").isNull());
}

struct FindCase
{
    const char* path;
    const char* id; // nullptr: not found
};

void PrintTo(const FindCase& c, std::ostream* out)
{
    *out << c.path;
}

class XmlFindChild : public XmlDoc, public ::testing::WithParamInterface<FindCase>
{
};

TEST_P(XmlFindChild, AttributeFilters)
{
    const CXmlElem root = parse(s_items);
    const CXmlElem found = root.findChild(GetParam().path);
    if (GetParam().id == nullptr)
    {
        EXPECT_TRUE(found.isNull());
        EXPECT_FALSE(root.hasChild(GetParam().path));
    }
    else
    {
        ASSERT_FALSE(found.isNull());
        EXPECT_STREQ(found.attribute("id").value().c_str(), GetParam().id);
        EXPECT_TRUE(root.hasChild(GetParam().path));
    }
}

INSTANTIATE_TEST_SUITE_P(Filters, XmlFindChild,
                         ::testing::Values(FindCase{"item", "1"}, FindCase{"item[id=2]", "2"},
                                           FindCase{"item[id=3]", "3"}, FindCase{"item[id=4]", nullptr},
                                           FindCase{"item[empty=]", "2"}, FindCase{"item[quoted='5']", "2"},
                                           FindCase{"item[quoted=5]", nullptr},
                                           FindCase{"item[id= 2]", nullptr}, FindCase{"nothing", nullptr}));

TEST_F(XmlDoc, ThreeArgumentLookup)
{
    const CXmlElem root = parse(s_items);
    EXPECT_STREQ(root.child("item", "id", "3").attribute("id").value().c_str(), "3");
    EXPECT_FALSE(root.hasChild("item", "id", "9"));
    try
    {
        root.child("item", "id", "9");
        FAIL();
    }
    catch (const EElementNotFound& e)
    {
        EXPECT_STREQ(e.what(), "CXmlElem: Child node item[id='9'] not found in /root");
    }
}

TEST_F(XmlDoc, PathWalk)
{
    const CXmlElem root = parse(s_items);
    EXPECT_EQ(root.findChildByPath("").element(), root.element());
    EXPECT_EQ(root.findChildByPath("/").element(), root.element());
    EXPECT_STREQ(root.childByPath("/item[id=2]/leaf").attribute("name").value().c_str(), "b");
    EXPECT_TRUE(root.hasChildByPath("/item/leaf/"));
    EXPECT_TRUE(root.findChildByPath("/item[id=3]/leaf").isNull());
    EXPECT_FALSE(root.hasChildByPath("/missing/leaf"));
}

TEST_F(XmlDoc, PathWalkErrors)
{
    const CXmlElem root = parse(s_items);
    try
    {
        root.findChildByPath("a");
        FAIL();
    }
    catch (const EXmlPathError& e)
    {
        EXPECT_STREQ(e.what(), "CXmlParser::path: // expected in 'a'");
    }
    try
    {
        root.findChildByPath("//a");
        FAIL();
    }
    catch (const EXmlPathError& e)
    {
        EXPECT_STREQ(e.what(), "CXmlParser::path: node name should be not empty in '//a'");
    }
    try
    {
        root.childByPath("/item[id=3]/leaf");
        FAIL();
    }
    catch (const EElementNotFound& e)
    {
        EXPECT_STREQ(e.what(), "CXmlElem: Child node /item[id=3]/leaf not found in /root");
    }
}

TEST_F(XmlDoc, FullPathCountsSameNamedSiblings)
{
    const CXmlElem root = parse(s_items);
    const CXmlElem second = root.child("item[id=2]");
    EXPECT_STREQ(second.fullPath().c_str(), "/root/item[2/3]");
    EXPECT_STREQ(second.child("leaf").fullPath().c_str(), "/root/item[2/3]/leaf");
    EXPECT_STREQ(root.child("other").fullPath().c_str(), "/root/other");
    try
    {
        second.child("missing");
        FAIL();
    }
    catch (const EElementNotFound& e)
    {
        EXPECT_STREQ(e.what(), "CXmlElem: Child node missing not found in /root/item[2/3]");
    }
}

TEST(XmlFile, FullPathStartsWithTheFileName)
{
    const std::string path = std::string(::testing::TempDir()) + "lumbase_fullpath.xml";
    {
        TiXmlDocument out;
        out.Parse("<config><logging/></config>");
        ASSERT_TRUE(out.SaveFile(path.c_str()));
    }
    TiXmlDocument document(path.c_str());
    ASSERT_TRUE(document.LoadFile(TIXML_ENCODING_UTF8));
    CXmlParser::checkDocument(document);
    const CXmlElem logging = CXmlElem::root(document).child("logging");
    EXPECT_EQ(std::string(logging.fullPath().c_str()), path + "/config/logging");
    std::remove(path.c_str());
}

TEST_F(XmlDoc, ChildrenTakesNamedElementsOnly)
{
    const CXmlElem root = parse("<r>a<x i=\"1\"/><!-- c --><y/><x i=\"2\"/>b</r>");
    CXmlElemList list{root};
    root.children("x", list);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_STREQ(list[1].attribute("i").value().c_str(), "2");
    root.children("z", list);
    EXPECT_TRUE(list.empty());
}

TEST_F(XmlDoc, Attributes)
{
    const CXmlElem root = parse(s_items);
    const CXmlElem first = root.child("item");
    EXPECT_TRUE(first.attribute("flag").asBool());
    EXPECT_EQ(first.attribute("n").asUInt(), 42u);
    EXPECT_THROW(first.attribute("flag").asUInt(), lum::base::EConversionException);
    try
    {
        first.attribute("nope");
        FAIL();
    }
    catch (const EAttributeNotFound& e)
    {
        EXPECT_STREQ(e.what(), "CXmlElem: Attribute nope not found in /root/item[1/3]");
    }
    EXPECT_STREQ(root.child("other").text().c_str(), "text & more");
}

TEST_F(XmlDoc, AsBoolIsTrueOnlyForTrue)
{
    const CXmlElem root = parse("<r a=\"true\" b=\"TRUE\" c=\"True\" d=\"1\" e=\"yes\" f=\"\"/>");
    EXPECT_TRUE(root.attribute("a").asBool());
    for (const char* name : {"b", "c", "d", "e", "f"})
        EXPECT_FALSE(root.attribute(name).asBool()) << name;
}

TEST(XmlNull, EveryLookupOnANullHandleThrows)
{
    const CXmlElem null;
    const CXmlAttribute nullAttribute;
    const char* expected = "Access to Null Xml Node";
    auto check = [expected](const std::function<void()>& call)
    {
        try
        {
            call();
            ADD_FAILURE() << "no exception";
        }
        catch (const EXmlNullNode& e)
        {
            EXPECT_STREQ(e.what(), expected);
        }
    };
    check([&] { null.findChild("a"); });
    check([&] { null.child("a"); });
    check([&] { null.hasChild("a"); });
    check([&] { null.findChild("a", "b", "c"); });
    check([&] { null.findChildByPath("/a"); });
    check([&] { null.attribute("a"); });
    check([&] { null.fullPath(); });
    CXmlElemList list;
    check([&] { null.children("a", list); });
    check([&] { nullAttribute.value(); });
    check([&] { nullAttribute.asBool(); });
    check([&] { nullAttribute.asUInt(); });
    // Only the walk over the empty path or "/" gives the handle back unchanged.
    EXPECT_TRUE(null.findChildByPath("").isNull());
    EXPECT_TRUE(null.findChildByPath("/").isNull());
    check([&] { null.childByPath(""); });
}

struct CheckCase
{
    const char* text;
    const char* message; // nullptr: the document has no root element
};

void PrintTo(const CheckCase& c, std::ostream* out)
{
    *out << (c.message != nullptr ? c.message : "no root element");
}

class XmlCheckDocument : public ::testing::TestWithParam<CheckCase>
{
};

TEST_P(XmlCheckDocument, ReportsWhereParsingFailed)
{
    TiXmlDocument document;
    document.Parse(GetParam().text, nullptr, TIXML_ENCODING_UTF8);
    if (GetParam().message == nullptr)
    {
        EXPECT_THROW(CXmlParser::checkDocument(document), EXmlNullNode);
        return;
    }
    try
    {
        CXmlParser::checkDocument(document);
        FAIL();
    }
    catch (const EXmlNullNode&)
    {
        FAIL() << "null node in place of a parse error";
    }
    catch (const EXmlException& e)
    {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Documents, XmlCheckDocument,
    ::testing::Values(CheckCase{"<a>\n  <b>\n</a>", "Error reading end tag. at row 3 col 1"},
                      CheckCase{"<a b=\"1\" b=\"2\"/>", "Error parsing Element. at row 1 col 10"},
                      CheckCase{"<a>\n<b c=\"1></a>", "Error parsing Element. at row 2 col 4"},
                      // TinyXML gives no position for an empty document.
                      CheckCase{"", "Error document empty. at row 0 col 0"},
                      CheckCase{"<!-- only a comment -->", nullptr}));

TEST(XmlWriter, DefaultFormatExample)
{
    CXmlWriter writer;
    writer.writeDeclaration();
    writer.writeStartElement("config");
    writer.writeStartElement("logging");
    writer.writeAttribute("level", "info");
    writer.writeEndElement();
    writer.writeEndElement();
    EXPECT_STREQ(writer.text().c_str(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                                        "<config>\n"
                                        "  <logging level=\"info\"/>\n"
                                        "</config>");
}

TEST(XmlWriter, TextCommentsCDataAndNesting)
{
    CXmlWriter writer;
    writer.writeStartElement("a");
    writer.writeComment("note");
    writer.writeStartElement("b");
    writer.writeText("x<y");
    writer.writeEndElement();
    writer.writeStartElement("c");
    writer.writeCData("raw <stuff>");
    writer.writeRaw("&amp;");
    writer.writeEndElement();
    writer.writeEmptyLine();
    writer.writeStartElement("d");
    writer.writeStartElement("e");
    writer.writeEndElement();
    writer.writeEndElement();
    writer.writeEndElement();
    EXPECT_STREQ(writer.text().c_str(), "<a>\n"
                                        "  <!-- note -->\n"
                                        "  <b>x&lt;y</b>\n"
                                        "  <c><![CDATA[raw <stuff>]]>&amp;</c>\n"
                                        "  \n"
                                        "  <d>\n"
                                        "    <e/>\n"
                                        "  </d>\n"
                                        "</a>");
}

TEST(XmlWriter, EscapesAttributeValuesAndText)
{
    CXmlWriter writer;
    writer.writeStartElement("a");
    writer.writeAttribute("v", "it's\n&\r\"<>");
    writer.writeText("'\n");
    writer.writeEndElement();
    EXPECT_STREQ(writer.text().c_str(), "<a v=\"it's&#10;&amp;&#13;&quot;&lt;&gt;\">'&#10;</a>");
}

TEST(XmlWriter, WithoutNewLinesOnlyEmptyLinesBreak)
{
    CXmlWriter writer;
    writer.setFormat(false, ' ', 2);
    writer.writeDeclaration();
    writer.writeStartElement("a");
    writer.writeComment("c");
    writer.writeStartElement("b");
    writer.writeEndElement();
    writer.writeEmptyLine();
    writer.writeIndent(3);
    writer.writeEndElement();
    EXPECT_STREQ(writer.text().c_str(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><!-- c --><b/>\n</a>");
}

TEST(XmlWriter, IndentFormat)
{
    CXmlWriter writer;
    writer.setFormat(true, '\t', 1);
    writer.writeStartElement("a");
    writer.writeStartElement("b");
    writer.writeIndent(2);
    writer.writeEndElement();
    writer.writeEndElement();
    EXPECT_STREQ(writer.text().c_str(), "<a>\n\t<b\t\t/>\n</a>");

    CXmlWriter nul;
    nul.setFormat(true, '\0', 1);
    nul.writeStartElement("a");
    nul.writeStartElement("b");
    nul.writeEndElement();
    nul.writeEndElement();
    EXPECT_STREQ(nul.text().c_str(), "<a>\n\\0<b/>\n</a>");
}

struct MisuseCase
{
    const char* name;
    std::function<void(CXmlWriter&)> prepare;
    std::function<void(CXmlWriter&)> misuse;
    const char* message;
};

void PrintTo(const MisuseCase& c, std::ostream* out)
{
    *out << c.name;
}

class XmlWriterMisuse : public ::testing::TestWithParam<MisuseCase>
{
};

TEST_P(XmlWriterMisuse, ThrowsAndKeepsTheOutput)
{
    CXmlWriter writer;
    GetParam().prepare(writer);
    const std::string before = writer.text().c_str();
    try
    {
        GetParam().misuse(writer);
        FAIL();
    }
    catch (const EXmlException& e)
    {
        EXPECT_STREQ(e.what(), GetParam().message);
    }
    EXPECT_EQ(before, writer.text().c_str());
}

void rootDone(CXmlWriter& w)
{
    w.writeStartElement("r");
    w.writeEndElement();
}

INSTANTIATE_TEST_SUITE_P(
    States, XmlWriterMisuse,
    ::testing::Values(
        MisuseCase{"second_root", rootDone, [](CXmlWriter& w) { w.writeStartElement("s"); },
                   "CXmlWriter: only one root tag allowed"},
        MisuseCase{"declaration_after_root", rootDone, [](CXmlWriter& w) { w.writeDeclaration(); },
                   "CXmlWriter: header shold be written first"},
        MisuseCase{"declaration_twice", [](CXmlWriter& w) { w.writeDeclaration(); },
                   [](CXmlWriter& w) { w.writeDeclaration(); }, "CXmlWriter: header already written"},
        MisuseCase{"attribute_after_text",
                   [](CXmlWriter& w)
                   {
                       w.writeStartElement("r");
                       w.writeText("t");
                   },
                   [](CXmlWriter& w) { w.writeAttribute("a", "b"); },
                   "CXmlWriter: current tag closed to write attributes"},
        MisuseCase{"attribute_without_element", [](CXmlWriter&) {},
                   [](CXmlWriter& w) { w.writeAttribute("a", "b"); },
                   "CXmlWriter: current tag closed to write attributes"},
        MisuseCase{"end_without_start", [](CXmlWriter&) {}, [](CXmlWriter& w) { w.writeEndElement(); },
                   "CXmlWriter: writeEndElement not match with wtiteStartElement"},
        MisuseCase{"cdata_end_marker", [](CXmlWriter& w) { w.writeStartElement("r"); },
                   [](CXmlWriter& w) { w.writeCData("a]]>b"); },
                   "CXmlWriter: ']]>' is not allowed within CData"}),
    [](const ::testing::TestParamInfo<MisuseCase>& info) { return info.param.name; });

TEST(XmlWriter, ResetKeepsTheFormat)
{
    CXmlWriter writer;
    writer.setFormat(false, ' ', 2);
    rootDone(writer);
    writer.reset();
    writer.writeDeclaration();
    writer.writeStartElement("a");
    writer.writeStartElement("b");
    writer.writeEndElement();
    writer.writeEndElement();
    EXPECT_STREQ(writer.text().c_str(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?><a><b/></a>");
}

TEST(XmlWriter, WrittenTextParsesBack)
{
    CXmlWriter writer;
    writer.writeDeclaration();
    writer.writeStartElement("r");
    writer.writeAttribute("v", "a\"b&c\nd<e>'");
    writer.writeEndElement();
    TiXmlDocument document;
    CXmlParser::parse(document, writer.text());
    EXPECT_STREQ(CXmlElem::root(document).attribute("v").value().c_str(), "a\"b&c\nd<e>'");
}

TEST(XmlText, IsControlFree)
{
    EXPECT_TRUE(isControlFree(""));
    EXPECT_TRUE(isControlFree("plain text \xC3\xA9"));
    EXPECT_FALSE(isControlFree("tab\there"));
    EXPECT_FALSE(isControlFree("\x1F"));
}

} // namespace
