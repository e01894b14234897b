#pragma once

// Helpers of the network tests: throw-away certificates, openssl peer processes and bounded polling.

#include "lum/Net/isocket.h"

#include <chrono>
#include <functional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace nettest
{

// A temporary folder removed with everything in it.
class TempDir
{
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string& path() const { return m_path; }
    std::string file(const std::string& name) const { return m_path + "/" + name; }

private:
    std::string m_path;
};

void writeFile(const std::string& path, const std::string& content);

struct KeyAndCert
{
    std::string keyPem;
    std::string certPem;
    std::string keyFile;
    std::string certFile;
    std::string bothPem() const { return certPem + keyPem; }
};

// A certificate authority and certificates made at run time (EC P-256), written as PEM files.
class TestPki
{
public:
    TestPki();

    static const TestPki& instance();

    std::string dir() const { return m_dir.path(); }

    KeyAndCert ca;          // trusted authority
    KeyAndCert server;      // CN=localhost, DNS:localhost, IP:127.0.0.1, IP:::1, signed by ca
    KeyAndCert otherHost;   // CN=other.example, DNS:other.example, signed by ca
    KeyAndCert rogueCa;     // an authority nobody trusts
    KeyAndCert rogueServer; // CN=localhost like server, signed by rogueCa
    KeyAndCert client;      // CN=kav client, signed by ca
    std::string caCrlPem;   // an empty revocation list of ca
    std::string caFile;     // ca certificate alone

private:
    TempDir m_dir;
};

// A started child process: its pid, the write end of its standard input and the read end of its
// merged standard output and error.
struct ChildPipes
{
    pid_t pid = -1;
    int in = -1;
    int out = -1;
};

// Starts args[0] (searched on PATH unless it holds a '/') with args, its standard input and output
// on pipes. Throws std::runtime_error when the pipes or the process cannot be made.
ChildPipes spawnWithPipes(const std::vector<std::string>& args);

// An external program started with an argument list, its standard input and output on pipes.
class PeerProcess
{
public:
    explicit PeerProcess(const std::vector<std::string>& args);
    ~PeerProcess();
    PeerProcess(const PeerProcess&) = delete;
    PeerProcess& operator=(const PeerProcess&) = delete;

    // Reads output until a line contains the text; returns that line, or "" after the time limit.
    std::string waitForLine(const std::string& text,
                            std::chrono::milliseconds limit = std::chrono::seconds(15));
    // Reads output until it contains the text; false after the time limit or at end of output.
    bool waitForOutput(const std::string& text, std::chrono::milliseconds limit = std::chrono::seconds(15));
    // Waits until the process ended by itself; false after the time limit.
    bool waitForExit(std::chrono::milliseconds limit = std::chrono::seconds(15));
    void writeInput(const std::string& text);
    void closeInput();
    const std::string& output() const { return m_output; }
    pid_t pid() const { return m_pid; }
    // Ends the process (SIGTERM, then SIGKILL) and reaps it.
    void stop();
    // Ends the process at once (SIGKILL), as a crash would, and reaps it.
    void killNow();

private:
    // 1: read some output, 0: nothing yet, -1: end of output.
    int readSome(int timeoutMs);

    pid_t m_pid;
    int m_in;
    int m_out;
    std::string m_output;
    size_t m_scanned;
};

// Waits for the "ACCEPT host:port" line of "openssl s_server -accept <host>:0"; 0 when it did not come.
int waitForAcceptPort(PeerProcess& server);

// Calls step until it returns true, polling the descriptors between calls; bounded in count and time.
bool pumpUntil(const std::function<bool()>& step, const std::vector<int>& fds,
               std::chrono::milliseconds limit = std::chrono::seconds(15));

// The port a bound descriptor got from the system.
int boundPort(int descriptor);

std::string loopback(bool ipv6);

} // namespace nettest
