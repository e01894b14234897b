#pragma once

#include "serializer/iserializable.h"

#include "lum/base/cstringutf8.h"
#include "lum/config/iconfigurable.h"

#include <cstdint>

namespace Poker
{

// One listening endpoint of a server: channel, the address clients connect to, the address
// the server listens on, socket kind, message protocol, TLS version, framing and the TLS
// certificate data. Also configured from, and saved to, the attributes of an XML element.
class CListenerInfo : public ISerializable, public lum::base::config::IConfigurable
{
public:
    CListenerInfo() = default;
    CListenerInfo(const CListenerInfo&) = default;
    CListenerInfo& operator=(const CListenerInfo&) = default;
    ~CListenerInfo() override = default;

    void write(std::ostream& os) const override;
    // Unknown kinds are replaced by the defaults (see normalize). On failure the record
    // keeps its previous values.
    void read(std::istream& is) override;
    std::uint64_t size() const override;
    // The certificate data are never printed, only whether there are any.
    lum::base::CStringUtf8 toString() const override;

    // Reads the attributes of the element and loads the certificate and CA files it names.
    // Throws on a null element, a missing "port", "socket-type" or "protocol-type", a port
    // that is not a number and an unreadable file; the record then keeps its previous values.
    void configure(const lum::base::xml::CXmlElem& element) override;
    void setDefaults() override;
    // Writes the attributes that differ from what configure assumes when they are absent;
    // never the certificate data themselves.
    void save(lum::base::xml::CXmlWriter& writer) override;

    // Replaces an unknown socket, protocol, TLS or frame kind (exact, case-sensitive
    // comparison) by its default.
    void normalize();

    bool operator==(const CListenerInfo& other) const;
    bool operator!=(const CListenerInfo& other) const { return !(*this == other); }

    lum::base::CStringUtf8 m_channel;
    lum::base::CStringUtf8 m_address;
    uint32_t m_port = 0;
    lum::base::CStringUtf8 m_listenAddress;
    uint32_t m_listenPort = 0;
    lum::base::CStringUtf8 m_socketType = "Simple";
    lum::base::CStringUtf8 m_protocolType = "Binary";
    lum::base::CStringUtf8 m_sslVersion = "TLSv1";
    lum::base::CStringUtf8 m_frameType;
    lum::base::CStringUtf8 m_certData;
    lum::base::CStringUtf8 m_caData;
    // Where the data were loaded from; not serialized.
    lum::base::CStringUtf8 m_certFile;
    lum::base::CStringUtf8 m_caFile;
};

} // namespace Poker
