#include "wirehelpers.h"

#include "records/room/clistenerinfo.h"

#include "lum/base/eexception.h"
#include "lum/xml/cxmlelem.h"
#include "lum/xml/cxmlparser.h"
#include "lum/xml/cxmlwriter.h"

#include <gtest/gtest.h>
#include <tinyxml.h>

#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace Poker::test
{
namespace
{

using lum::base::CStringUtf8;
using lum::base::xml::CXmlElem;

std::string str(const CStringUtf8& text)
{
    return std::string(text.c_str(), text.size());
}

std::string fixturesDir()
{
    return KAV_RECORDS_FIXTURES_DIR;
}

// A fixture document with "@FIXTURES@" replaced by the fixture folder, so that the file
// attributes name real files wherever the tests run.
class ListenerXml : public ::testing::Test
{
protected:
    CXmlElem load(const std::string& file)
    {
        std::ifstream in(fixturesDir() + "/" + file);
        EXPECT_TRUE(in.good()) << file;
        std::stringstream content;
        content << in.rdbuf();
        std::string text = content.str();
        const std::string marker = "@FIXTURES@";
        for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at))
        {
            text.replace(at, marker.size(), fixturesDir());
        }
        m_documents.push_back(std::make_unique<TiXmlDocument>());
        lum::base::xml::CXmlParser::parse(*m_documents.back(), CStringUtf8(text));
        return CXmlElem::root(*m_documents.back());
    }

    CXmlElem element(const std::string& file, const std::string& name)
    {
        return load(file).child(name.c_str());
    }

    std::string fixtureFile(const std::string& name) { return fixturesDir() + "/" + name; }

    std::string fileContent(const std::string& name)
    {
        std::ifstream in(fixtureFile(name));
        std::stringstream content;
        content << in.rdbuf();
        return content.str();
    }

    static std::string saved(CListenerInfo& listener)
    {
        lum::base::xml::CXmlWriter writer;
        writer.writeStartElement("listener");
        listener.save(writer);
        writer.writeEndElement();
        return str(writer.text());
    }

    std::vector<std::unique_ptr<TiXmlDocument>> m_documents;
};

TEST_F(ListenerXml, MinimalElementTakesTheFallbacks)
{
    CListenerInfo listener;
    listener.m_channel = "old";
    listener.m_certFile = "old.pem";
    listener.m_certData = "old data";
    listener.configure(element("listeners_good.xml", "minimal"));

    EXPECT_EQ(str(listener.m_channel), "");
    EXPECT_EQ(str(listener.m_address), "");
    EXPECT_EQ(listener.m_port, 20001u);
    EXPECT_EQ(str(listener.m_listenAddress), "::");
    EXPECT_EQ(listener.m_listenPort, 20001u);
    EXPECT_EQ(str(listener.m_socketType), "SSL");
    EXPECT_EQ(str(listener.m_protocolType), "Binary");
    EXPECT_EQ(str(listener.m_sslVersion), "TLSv1");
    EXPECT_EQ(str(listener.m_frameType), "");
    EXPECT_TRUE(listener.m_certFile.empty());
    EXPECT_TRUE(listener.m_certData.empty());
    EXPECT_TRUE(listener.m_caFile.empty());
    EXPECT_TRUE(listener.m_caData.empty());

    EXPECT_EQ(saved(listener), "<listener port=\"20001\" socket-type=\"SSL\" protocol-type=\"Binary\"/>");
}

TEST_F(ListenerXml, FullElementLoadsTheFilesAndSavesTheirNames)
{
    CListenerInfo listener;
    listener.configure(element("listeners_good.xml", "full"));

    EXPECT_EQ(str(listener.m_channel), "game");
    EXPECT_EQ(str(listener.m_address), "play.example");
    EXPECT_EQ(listener.m_port, 443u);
    EXPECT_EQ(str(listener.m_listenAddress), "127.0.0.1");
    EXPECT_EQ(listener.m_listenPort, 20443u);
    EXPECT_EQ(str(listener.m_socketType), "SSL");
    EXPECT_EQ(str(listener.m_protocolType), "JSON");
    EXPECT_EQ(str(listener.m_sslVersion), "TLSv1_2");
    EXPECT_EQ(str(listener.m_frameType), "ws");
    EXPECT_EQ(str(listener.m_certFile), fixtureFile("listener_cert.pem"));
    EXPECT_EQ(str(listener.m_certData), fileContent("listener_cert.pem"));
    EXPECT_EQ(str(listener.m_caFile), fixtureFile("listener_ca.pem"));
    EXPECT_EQ(str(listener.m_caData), fileContent("listener_ca.pem"));
    ASSERT_FALSE(listener.m_certData.empty());

    // The data are never saved; the certificate read through "pem-file" is saved as "cert-file".
    const std::string xml = saved(listener);
    EXPECT_EQ(xml,
              "<listener channel=\"game\" address=\"play.example\" port=\"443\" listen-address=\"127.0.0.1\" "
              "listen-port=\"20443\" socket-type=\"SSL\" protocol-type=\"JSON\" frame-type=\"ws\" "
              "ssl-version=\"TLSv1_2\" cert-file=\"" +
                  fixtureFile("listener_cert.pem") + "\" ca-file=\"" + fixtureFile("listener_ca.pem") +
                  "\"/>");

    // What was saved configures an equal listener.
    TiXmlDocument again;
    lum::base::xml::CXmlParser::parse(again, CStringUtf8(xml));
    CListenerInfo reloaded;
    reloaded.configure(CXmlElem::root(again));
    EXPECT_TRUE(reloaded == listener);
}

TEST_F(ListenerXml, CertificateComesFromPemFileBeforeCertFile)
{
    CListenerInfo certOnly;
    certOnly.configure(element("listeners_good.xml", "certOnly"));
    EXPECT_EQ(str(certOnly.m_certFile), fixtureFile("listener_cert.pem"));
    EXPECT_EQ(str(certOnly.m_certData), fileContent("listener_cert.pem"));
    EXPECT_EQ(str(certOnly.m_protocolType), "XML");

    CListenerInfo both;
    both.configure(element("listeners_good.xml", "pemBeforeCert"));
    EXPECT_EQ(str(both.m_certFile), fixtureFile("listener_ca.pem"));
    EXPECT_EQ(str(both.m_certData), fileContent("listener_ca.pem"));
}

TEST_F(ListenerXml, UnknownKindsFallBackToTheDefaults)
{
    CListenerInfo listener;
    listener.configure(element("listeners_good.xml", "unknownKinds"));
    EXPECT_EQ(str(listener.m_socketType), "Simple");
    EXPECT_EQ(str(listener.m_protocolType), "Binary");
    EXPECT_EQ(str(listener.m_sslVersion), "TLSv1");
    EXPECT_EQ(str(listener.m_frameType), "");
}

// A bad element of listeners_bad.xml and a part of the error text it must give.
struct BadElementCase
{
    const char* element;
    const char* error;
};

class ListenerXmlFailure : public ListenerXml, public ::testing::WithParamInterface<BadElementCase>
{
};

TEST_P(ListenerXmlFailure, ThrowsAndKeepsThePreviousSettings)
{
    CListenerInfo before;
    before.configure(element("listeners_good.xml", "full"));
    CListenerInfo listener = before;
    const CXmlElem bad = element("listeners_bad.xml", GetParam().element);
    try
    {
        listener.configure(bad);
        ADD_FAILURE() << "no exception";
    }
    catch (const lum::base::EException& error)
    {
        EXPECT_NE(std::string(error.what()).find(GetParam().error), std::string::npos) << error.what();
    }
    EXPECT_TRUE(listener == before) << listener.toString().c_str();
}

INSTANTIATE_TEST_SUITE_P(Listener, ListenerXmlFailure,
                         ::testing::Values(BadElementCase{"noPort", "Attribute port not found"},
                                           BadElementCase{"noSocketType", "Attribute socket-type not found"},
                                           BadElementCase{"noProtocolType",
                                                          "Attribute protocol-type not found"},
                                           BadElementCase{"portNotANumber", "'12x' has bad format"},
                                           BadElementCase{"listenPortNotANumber", "'-5' has bad format"},
                                           BadElementCase{"missingCertFile", "no_such_cert.pem"},
                                           BadElementCase{"missingCaFile", "no_such_ca.pem"}),
                         [](const auto& info) { return std::string(info.param.element); });

TEST(ListenerInfo, NullElementThrowsTheNullNodeError)
{
    CListenerInfo listener;
    try
    {
        listener.configure(CXmlElem());
        FAIL() << "no exception";
    }
    catch (const lum::base::xml::EXmlNullNode& error)
    {
        EXPECT_STREQ(error.what(), "Access to Null Xml Node");
    }
}

TEST(ListenerInfo, SetDefaultsForgetsEverything)
{
    CListenerInfo listener;
    listener.m_channel = "c";
    listener.m_address = "a";
    listener.m_port = 1;
    listener.m_listenAddress = "l";
    listener.m_listenPort = 2;
    listener.m_socketType = "SSL";
    listener.m_protocolType = "XML";
    listener.m_sslVersion = "SSLv23";
    listener.m_frameType = "ws";
    listener.m_certFile = "f";
    listener.m_certData = "d";
    listener.m_caFile = "g";
    listener.m_caData = "e";
    listener.setDefaults();
    EXPECT_TRUE(listener == CListenerInfo());
    EXPECT_EQ(str(listener.m_socketType), "Simple");
}

// One wire value of a kind field and what reading makes of it (exact, case-sensitive words).
struct KindCase
{
    const char* field;
    const char* sent;
    const char* kept;
};

class ListenerKinds : public ::testing::TestWithParam<KindCase>
{
};

CStringUtf8& kindField(CListenerInfo& listener, const std::string& field)
{
    if (field == "socket")
        return listener.m_socketType;
    if (field == "protocol")
        return listener.m_protocolType;
    if (field == "ssl")
        return listener.m_sslVersion;
    return listener.m_frameType;
}

TEST_P(ListenerKinds, ReadingKeepsKnownWordsAndReplacesOthers)
{
    const KindCase& c = GetParam();
    CListenerInfo sent;
    kindField(sent, c.field) = c.sent;
    CListenerInfo back;
    EXPECT_EQ(readInto(back, wireOf(sent)), 0u);
    EXPECT_EQ(str(kindField(back, c.field)), c.kept);
}

INSTANTIATE_TEST_SUITE_P(
    Listener, ListenerKinds,
    ::testing::Values(KindCase{"socket", "SSL", "SSL"}, KindCase{"socket", "Simple", "Simple"},
                      KindCase{"socket", "ssl", "Simple"}, KindCase{"socket", "TLS", "Simple"},
                      KindCase{"protocol", "JSON", "JSON"}, KindCase{"protocol", "XML", "XML"},
                      KindCase{"protocol", "Json", "Binary"}, KindCase{"protocol", "json", "Binary"},
                      KindCase{"protocol", "", "Binary"}, KindCase{"ssl", "TLSv1_2", "TLSv1_2"},
                      KindCase{"ssl", "SSLv23", "SSLv23"}, KindCase{"ssl", "TLSv1_3", "TLSv1"},
                      KindCase{"ssl", "tlsv1_2", "TLSv1"}, KindCase{"frame", "ws", "ws"},
                      KindCase{"frame", "WS", ""}, KindCase{"frame", "tcp", ""}));

TEST(ListenerInfo, ReadLeavesTheFileNamesAndLongStringsCountTheirWiderPrefix)
{
    CListenerInfo sent;
    sent.m_certData = CStringUtf8(std::string(0x8000, 'c'));
    const std::string bytes = wireOf(sent);
    // 26 fixed bytes, the default kinds "Simple", "Binary", "TLSv1", the data and its wider prefix.
    EXPECT_EQ(sent.size(), 26u + 17u + 0x8000u + 2u);
    EXPECT_EQ(bytes.size(), sent.size());

    CListenerInfo back;
    back.m_certFile = "kept.pem";
    back.m_caFile = "kept-ca.pem";
    EXPECT_EQ(readInto(back, bytes), 0u);
    EXPECT_EQ(back.m_certData.size(), 0x8000u);
    EXPECT_EQ(str(back.m_certFile), "kept.pem");
    EXPECT_EQ(str(back.m_caFile), "kept-ca.pem");
}

TEST(ListenerInfo, TextNeverShowsTheCertificateData)
{
    CListenerInfo listener;
    EXPECT_EQ(
        str(listener.toString()),
        "CListenerInfo( channel=, socket=Simple, protocol=Binary, ssl-version=TLSv1, frame-type=, address=, "
        "port=0, listen-address=, listen-port=0, cert-data=No , ca-data=No ");
    listener.m_certData = "SECRET-KEY-MATERIAL";
    listener.m_caData = "CA-MATERIAL";
    const std::string text = str(listener.toString());
    EXPECT_EQ(text.find("MATERIAL"), std::string::npos);
    EXPECT_NE(text.find("cert-data=Yes, ca-data=Yes"), std::string::npos);
}

} // namespace
} // namespace Poker::test
