#pragma once

#include <string>

namespace localroom
{

// The room's own certificate authority and server certificate, made with OpenSSL at first start
// and kept in the room's folder: "ca.pem" (the authority's certificate, for clients to trust),
// "ca-key.pem" and "server.pem" (server certificate and key), both keys readable by the owner only.
// The server certificate names localhost, 127.0.0.1 and ::1. A server certificate that is missing,
// unreadable, not issued by the authority or about to expire is made anew.
class CCertificateAuthority
{
public:
    explicit CCertificateAuthority(const std::string& dir);

    // Creates what is missing; throws std::runtime_error with the reason on failure.
    void ensure();

    std::string caCertificateFile() const { return m_dir + "/ca.pem"; }
    std::string caKeyFile() const { return m_dir + "/ca-key.pem"; }
    std::string serverFile() const { return m_dir + "/server.pem"; }

    // The server's certificate followed by its key, in PEM.
    std::string serverPem() const;
    std::string caPem() const;

    bool createdAuthority() const { return m_createdAuthority; }

private:
    std::string m_dir;
    bool m_createdAuthority = false;
};

} // namespace localroom
