#pragma once

namespace localroom
{

// How long and how many: what a web client may hold of the HTTP side.
struct CConnectionLimits
{
    int handshakeMs = 2000; // a TLS handshake, from the connection's start
    int headerMs = 2000;    // the request line and headers, from the connection's start or the last answer
    int readIdleMs = 2000;  // the longest pause within a body
    int bodyMs = 60000;     // a whole body
    int writeMs = 5000;     // the longest a write may wait for the client to read
    int keepAliveMs = 2000; // the longest wait for a next request
    int keepAliveRequests = 100;
    int perAddress = 32; // connections open at once from one address
    int most = 1024;     // connections served at once (one thread each)
};

} // namespace localroom
