/*
 * Holds a listener's addresses, kinds and certificate data, and moves them between XML
 * configuration, bytes and text. configure() and read() each fill a copy, pass it through
 * normalize() and then move it into place, so the socket, protocol, TLS and frame kinds hold known
 * words after either. save() writes attributes that configure() can read back and leaves out
 * several that equal their defaults.
 */
#include "records/room/clistenerinfo.h"

#include "../base/recordfields.h"

#include "lum/config/cconfigurator.h"
#include "lum/xml/cxmlattribute.h"

#include <initializer_list>

namespace Poker
{

using namespace recordfields;
using lum::base::xml::CXmlAttribute;
using lum::base::xml::CXmlElem;

namespace
{

// save() leaves out an address or TLS version equal to its constant here, and configure() fills
// the gap from the same constant. Changing one therefore changes the meaning of configuration
// already saved without the attribute.
const char kAnyAddress[] = "::";
const char kDefaultSocketType[] = "Simple";
const char kDefaultProtocolType[] = "Binary";
const char kDefaultSslVersion[] = "TLSv1";

// Leaves value alone if it equals a known word and replaces it otherwise. An empty value is
// replaced too, unless the list holds "". A socket type of "TCP" becomes "Simple".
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

namespace
{

// "Yes" or "No " after whether the data is there.
struct Presence
{
    // The space in "No " makes both words three characters long, and the data itself stays out of
    // the text.
    static void append(CString& text, const CString& v) { text += v.empty() ? "No " : "Yes"; }
};

// The text names the kinds first and the addresses after; the files are compared only.
constexpr std::tuple kListenerInfoFields{
    field<Str>("channel", &CListenerInfo::m_channel),
    textOnly<Text>("socket", &CListenerInfo::m_socketType),
    textOnly<Text>("protocol", &CListenerInfo::m_protocolType),
    textOnly<Text>("ssl-version", &CListenerInfo::m_sslVersion),
    textOnly<Text>("frame-type", &CListenerInfo::m_frameType),
    field<Str>("address", &CListenerInfo::m_address),
    field<U32>("port", &CListenerInfo::m_port),
    field<Str>("listen-address", &CListenerInfo::m_listenAddress),
    field<U32>("listen-port", &CListenerInfo::m_listenPort),
    wire<Str>(&CListenerInfo::m_socketType),
    wire<Str>(&CListenerInfo::m_protocolType),
    wire<Str>(&CListenerInfo::m_sslVersion),
    wire<Str>(&CListenerInfo::m_frameType),
    field<Str, Presence>("cert-data", &CListenerInfo::m_certData),
    field<Str, Presence>("ca-data", &CListenerInfo::m_caData),
    wire<Kept>(&CListenerInfo::m_certFile),
    wire<Kept>(&CListenerInfo::m_caFile),
};

} // namespace

void CListenerInfo::write(std::ostream& os) const
{
    recordfields::write(os, *this, kListenerInfoFields);
}

// Words the listener does not know read as the defaults.
void CListenerInfo::read(std::istream& is)
{
    // The copy starts from this listener, not from an empty one, so the file names, which the
    // bytes do not carry, survive the read. If reading throws, this listener is unchanged.
    CListenerInfo r(*this);
    readInto(is, r, kListenerInfoFields);
    r.normalize();
    *this = std::move(r);
}

std::uint64_t CListenerInfo::size() const
{
    return recordfields::size(*this, kListenerInfoFields);
}

CString CListenerInfo::toString() const
{
    return text("CListenerInfo( ", *this, kListenerInfoFields, "");
}

KAV_RECORD_EQUALITY_FROM_FIELDS(CListenerInfo, kListenerInfoFields)

void CListenerInfo::normalize()
{
    keepKnown(m_socketType, {"Simple", "SSL"}, kDefaultSocketType);
    keepKnown(m_protocolType, {"Binary", "XML", "JSON"}, kDefaultProtocolType);
    keepKnown(m_sslVersion, {"TLSv1", "TLSv1_2", "SSLv23"}, kDefaultSslVersion);
    // Empty is a known frame type of its own, so it passes, while "http" would be turned into it.
    keepKnown(m_frameType, {"", "ws"}, "");
}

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
    // The port, socket type and protocol type are fetched with attribute() and have no fallback
    // here, unlike the attributes that go through attributeOr() or a null check.
    r.m_port = element.attribute("port").asUInt();
    r.m_listenAddress = attributeOr(element, "listen-address", kAnyAddress);
    const CXmlAttribute listenPort = element.findAttribute("listen-port");
    // Relies on m_port being set just above: port 9000 without a listen-port gives 9000 for both.
    r.m_listenPort = listenPort.isNull() ? r.m_port : listenPort.asUInt();
    r.m_socketType = element.attribute("socket-type").value();
    r.m_protocolType = element.attribute("protocol-type").value();
    r.m_sslVersion = attributeOr(element, "ssl-version", kDefaultSslVersion);
    r.m_frameType = attributeOr(element, "frame-type", CString());

    // The copy still holds the earlier certificate, which would stay in use if the element names
    // none.
    r.m_certFile.clear();
    r.m_certData.clear();
    // When both attributes are present pem-file wins, as the loop stops at the first name it
    // finds.
    for (const char* name : {"pem-file", "cert-file"})
    {
        const CXmlAttribute file = element.findAttribute(name);
        if (!file.isNull())
        {
            r.m_certFile = file.value();
            // The contents are loaded along with the name because write() sends the data and not
            // the name.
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

    // An unknown kind is no error: a protocol-type of "TEXT" ends up as "Binary".
    r.normalize();
    *this = std::move(r);
}

void CListenerInfo::setDefaults()
{
    *this = CListenerInfo();
}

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
    // A missing listen-port reads back as the port, so the attribute is needed only when the two
    // differ, as with 9000 and 9001.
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
    // Saved as cert-file even if it was read from pem-file, since configure() accepts both names.
    // Only the name is saved, and the data is loaded from the file again.
    if (!m_certFile.empty())
    {
        writer.writeAttribute("cert-file", m_certFile);
    }
    if (!m_caFile.empty())
    {
        writer.writeAttribute("ca-file", m_caFile);
    }
}

} // namespace Poker
