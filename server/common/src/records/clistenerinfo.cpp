/*
 * Holds the settings of one listener, which can come from an XML element or from a binary stream
 * and can go back to either. Both inputs work on a copy, pass it through normalize and then
 * replace this object, so a failure changes nothing and the type words are limited to known ones.
 * Certificates are named by file in the XML, loaded during configure and sent over the stream as
 * contents, while the file names stay local. Saving leaves out what configure would fill in by
 * itself.
 */
#include "records/clistenerinfo.h"

#include "historywire.h"
#include "records/recordtext.h"

#include "lum/config/cconfigurator.h"
#include "lum/xml/cxmlattribute.h"

#include <initializer_list>

namespace Poker
{

using namespace historywire;
using lum::base::xml::CXmlAttribute;
using lum::base::xml::CXmlElem;

namespace
{

const char kAnyAddress[] = "::";
const char kDefaultSocketType[] = "Simple";
const char kDefaultProtocolType[] = "Binary";
const char kDefaultSslVersion[] = "TLSv1";

// Leaves value alone if it equals one of the known words and replaces it silently otherwise: a
// socket type of "Foo" becomes "Simple".
void keepKnown(CString& value, std::initializer_list<const char*> known, const char* fallback)
{
    for (const char* word : known)
    {
        if (value == CString(word))
        {
            return;
        }
    }
    value = fallback;
}

// The attribute's value, or fallback when the element has no such attribute.
CString attributeOr(const CXmlElem& element, const char* name, const CString& fallback)
{
    const CXmlAttribute attribute = element.findAttribute(name);
    return attribute.isNull() ? fallback : attribute.value();
}

} // namespace

void CListenerInfo::write(std::ostream& os) const
{
    writeStr(os, m_channel);
    writeStr(os, m_address);
    writeU32(os, m_port);
    writeStr(os, m_listenAddress);
    writeU32(os, m_listenPort);
    writeStr(os, m_socketType);
    writeStr(os, m_protocolType);
    writeStr(os, m_sslVersion);
    writeStr(os, m_frameType);
    writeStr(os, m_certData);
    writeStr(os, m_caData);
}

void CListenerInfo::read(std::istream& is)
{
    // Starts from this object and not from an empty one, because the certificate and CA file names
    // are not in the stream and would otherwise be lost.
    CListenerInfo r(*this);
    readStr(is, r.m_channel);
    readStr(is, r.m_address);
    r.m_port = readU32(is);
    readStr(is, r.m_listenAddress);
    r.m_listenPort = readU32(is);
    readStr(is, r.m_socketType);
    readStr(is, r.m_protocolType);
    readStr(is, r.m_sslVersion);
    readStr(is, r.m_frameType);
    readStr(is, r.m_certData);
    readStr(is, r.m_caData);
    r.normalize();
    *this = std::move(r);
}

std::uint64_t CListenerInfo::size() const
{
    // The two ports, 4 bytes each. The list below must name every string that write sends; the
    // file names are left out since they are not written.
    std::uint64_t total = 4 + 4;
    for (const CString* text : {&m_channel, &m_address, &m_listenAddress, &m_socketType, &m_protocolType,
                                &m_sslVersion, &m_frameType, &m_certData, &m_caData})
    {
        total += sizeStr(*text);
    }
    return total;
}

CString CListenerInfo::toString() const
{
    CString text(kRecordTextReserve);
    text += "CListenerInfo( channel=";
    text += m_channel;
    text += ", socket=";
    text += m_socketType;
    text += ", protocol=";
    text += m_protocolType;
    text += ", ssl-version=";
    text += m_sslVersion;
    text += ", frame-type=";
    text += m_frameType;
    text += ", address=";
    text += m_address;
    text += ", port=";
    appendDecimal(text, m_port);
    text += ", listen-address=";
    text += m_listenAddress;
    text += ", listen-port=";
    appendDecimal(text, m_listenPort);
    text += ", cert-data=";
    // Tells only whether a certificate is loaded, which keeps its contents out of the text. The
    // space after "No" makes both answers equally wide.
    text += m_certData.empty() ? "No " : "Yes";
    text += ", ca-data=";
    text += m_caData.empty() ? "No " : "Yes";
    return text;
}

// Covers just the four fields with a closed set of words; addresses, ports and certificates pass
// unchanged. A new word must be added here, or configure and read will replace it with the
// fallback.
void CListenerInfo::normalize()
{
    keepKnown(m_socketType, {"Simple", "SSL"}, kDefaultSocketType);
    keepKnown(m_protocolType, {"Binary", "XML", "JSON"}, kDefaultProtocolType);
    keepKnown(m_sslVersion, {"TLSv1", "TLSv1_2", "SSLv23"}, kDefaultSslVersion);
    keepKnown(m_frameType, {"", "ws"}, "");
}

// A null element is refused before anything is touched. Attributes fetched through attributeOr or
// findAttribute are optional here; the others are taken with attribute() and have no fallback in
// this code.
void CListenerInfo::configure(const CXmlElem& element)
{
    if (element.isNull())
    {
        throw lum::base::xml::EXmlNullNode();
    }
    // Built in a copy: a failing step leaves this listener as it was.
    CListenerInfo r(*this);
    r.m_channel = attributeOr(element, "channel", CString());
    r.m_address = attributeOr(element, "address", CString());
    r.m_port = element.attribute("port").asUInt();
    r.m_listenAddress = attributeOr(element, "listen-address", kAnyAddress);
    const CXmlAttribute listenPort = element.findAttribute("listen-port");
    // Without its own attribute the listening port follows the public one, so a port of 9000 alone
    // gives 9000 for both. m_port must therefore be set first.
    r.m_listenPort = listenPort.isNull() ? r.m_port : listenPort.asUInt();
    r.m_socketType = element.attribute("socket-type").value();
    r.m_protocolType = element.attribute("protocol-type").value();
    r.m_sslVersion = attributeOr(element, "ssl-version", kDefaultSslVersion);
    r.m_frameType = attributeOr(element, "frame-type", CString());

    // The copy still holds the previous certificate, which would survive if the new element named
    // no file.
    r.m_certFile.clear();
    r.m_certData.clear();
    // The first name present wins: when both attributes exist, "pem-file" is loaded and
    // "cert-file" is ignored.
    for (const char* name : {"pem-file", "cert-file"})
    {
        const CXmlAttribute file = element.findAttribute(name);
        if (!file.isNull())
        {
            r.m_certFile = file.value();
            r.m_certData = lum::base::config::loadFileToString(r.m_certFile);
            break;
        }
    }

    r.m_caFile.clear();
    r.m_caData.clear();
    const CXmlAttribute caFile = element.findAttribute("ca-file");
    if (!caFile.isNull())
    {
        r.m_caFile = caFile.value();
        r.m_caData = lum::base::config::loadFileToString(r.m_caFile);
    }

    r.normalize();
    *this = std::move(r);
}

void CListenerInfo::setDefaults()
{
    *this = CListenerInfo();
}

// Writes attributes only, so the caller must have the element open in the writer. The certificate
// is always saved as "cert-file", even if it was configured through "pem-file"; configure accepts
// either.
void CListenerInfo::save(lum::base::xml::CXmlWriter& writer)
{
    auto decimal = [](uint32_t value)
    {
        CString text;
        appendDecimal(text, value);
        return text;
    };
    if (!m_channel.empty())
    {
        writer.writeAttribute("channel", m_channel);
    }
    if (!m_address.empty())
    {
        writer.writeAttribute("address", m_address);
    }
    writer.writeAttribute("port", decimal(m_port));
    if (m_listenAddress != CString(kAnyAddress))
    {
        writer.writeAttribute("listen-address", m_listenAddress);
    }
    // An absent listen-port means "same as port" to configure, so equal ports lose nothing.
    if (m_listenPort != m_port)
    {
        writer.writeAttribute("listen-port", decimal(m_listenPort));
    }
    writer.writeAttribute("socket-type", m_socketType);
    writer.writeAttribute("protocol-type", m_protocolType);
    if (!m_frameType.empty())
    {
        writer.writeAttribute("frame-type", m_frameType);
    }
    if (m_sslVersion != CString(kDefaultSslVersion))
    {
        writer.writeAttribute("ssl-version", m_sslVersion);
    }
    if (!m_certFile.empty())
    {
        writer.writeAttribute("cert-file", m_certFile);
    }
    if (!m_caFile.empty())
    {
        writer.writeAttribute("ca-file", m_caFile);
    }
}

// File names count as well as contents, so two listeners with the same certificate loaded from
// different files are unequal.
bool CListenerInfo::operator==(const CListenerInfo& other) const
{
    return m_channel == other.m_channel && m_address == other.m_address && m_port == other.m_port &&
           m_listenAddress == other.m_listenAddress && m_listenPort == other.m_listenPort &&
           m_socketType == other.m_socketType && m_protocolType == other.m_protocolType &&
           m_sslVersion == other.m_sslVersion && m_frameType == other.m_frameType &&
           m_certData == other.m_certData && m_caData == other.m_caData && m_certFile == other.m_certFile &&
           m_caFile == other.m_caFile;
}

} // namespace Poker
