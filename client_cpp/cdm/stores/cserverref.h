#pragma once

#include <memory>

namespace lum::base::system
{
class CRecursiveMutex;
}

namespace Poker::cdm
{

class CServerCB;

// A counted reference that keeps a game server wanted. While it points to a server it is
// listed in the server's references; the server object itself lives at least as long as
// any reference points to it. Every reference operation, and the re-pointing of
// references when servers merge, runs under one process-wide mutex, taken after the
// registry's and before any server's.
class CServerRef
{
public:
    CServerRef() = default;
    explicit CServerRef(std::shared_ptr<CServerCB> server);
    CServerRef(const CServerRef& other);
    CServerRef& operator=(const CServerRef& other);
    ~CServerRef();

    // The server, or null; the returned pointer keeps it alive.
    std::shared_ptr<CServerCB> server() const;
    bool empty() const;
    void reset();

    static lum::base::system::CRecursiveMutex& mutex();

private:
    friend class CServerCB;
    void pointTo(std::shared_ptr<CServerCB> server);

    std::shared_ptr<CServerCB> m_server;
};

} // namespace Poker::cdm
