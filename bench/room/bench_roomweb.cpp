// The room's web calls against the same moves over its binary protocol, on one room process on
// loopback: a balance read (the cashier page's "cashier/deposit/balance" against "GetBalance") and
// a committed money move (the page's "cashier/deposit/credit" against
// "RequestMoneyTransferToPlayer"). Each iteration is one round trip; the web calls go over one
// kept-alive HTTPS connection.
#include "roomtestsupport.h"

#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"

#include <httplib.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace
{

const roomtest::AccountSpec kPayer{"webpayer", "pw-Webpayer-31", "", ""};
const roomtest::AccountSpec kPayee{"webpayee", "pw-Webpayee-31", "", ""};

int portAfter(const std::string& output, const std::string& mark)
{
    const auto at = output.find(mark);
    return at == std::string::npos ? 0 : std::atoi(output.c_str() + at + mark.size());
}

// One room with the payer logged in on its lobby and a web client with his token.
struct CWebRoom
{
    CWebRoom() : docs(), room({"--http-root", docs.path()}, {kPayer, kPayee})
    {
        static lum::base::config::CSocketInitializer sockets;
        static lum::base::config::CSSLInitializer ssl;
        sockets.initialize();
        ssl.initialize();
        lobby = roomtest::loggedInClient(room, room.lobbyPort(), true, kPayer);
        for (const auto& m : lobby->unclaimed())
            if (m->type().name() == "AuthState")
                token = m->get<lum::base::CStringUtf8>("auth").toStdString();
        lobby->unclaimed().clear();
        web = std::make_unique<httplib::SSLClient>("127.0.0.1",
                                                   portAfter(room.output(), "localroom: https 127.0.0.1:"));
        web->set_ca_cert_path((room.dir() + "/ca.pem").c_str());
        web->enable_server_certificate_verification(true);
        web->set_keep_alive(true);
        // As the program's HTTP client does: a request's headers and body go out at once.
        web->set_tcp_nodelay(true);
    }
    // The answer's body when it is a 200, else the status and body after "failed: ".
    bool post(const std::string& path, const httplib::Params& fields, std::string* why = nullptr)
    {
        auto res = web->Post(path, fields);
        // The room ends a kept-alive connection after 2 s unused or 100 requests: once more.
        if (!res)
            res = web->Post(path, fields);
        if (res && res->status == 200)
            return true;
        if (why != nullptr)
            *why = res ? std::to_string(res->status) + " " + res->body : std::string("no answer");
        return false;
    }

    nettest::TempDir docs;
    roomtest::Room room;
    std::unique_ptr<roomtest::Client> lobby;
    std::string token;
    std::unique_ptr<httplib::SSLClient> web;
};

CWebRoom& webRoom()
{
    static CWebRoom made;
    return made;
}

void webBalanceRead(benchmark::State& state)
{
    CWebRoom& r = webRoom();
    for (auto _ : state)
        if (!r.post("/cashier/deposit/balance", {{"auth", r.token}, {"moneyType", "P"}}))
        {
            state.SkipWithError("the balance was not read");
            return;
        }
}

void protocolBalanceRead(benchmark::State& state)
{
    CWebRoom& r = webRoom();
    for (auto _ : state)
    {
        if (!r.lobby->waitForReply(r.lobby->send("GetBalance")))
        {
            state.SkipWithError("no answer");
            return;
        }
        r.lobby->unclaimed().clear();
    }
}

void webDeposit(benchmark::State& state)
{
    CWebRoom& r = webRoom();
    for (auto _ : state)
    {
        std::string why;
        if (!r.post("/cashier/deposit/credit", {{"auth", r.token}, {"moneyType", "P"}, {"amount", "1"}},
                    &why))
        {
            state.SkipWithError(("the deposit was refused: " + why).c_str());
            return;
        }
    }
}

void protocolTransfer(benchmark::State& state)
{
    CWebRoom& r = webRoom();
    for (auto _ : state)
    {
        roomtest::Message ask = r.lobby->make("RequestMoneyTransferToPlayer");
        ask->set<long long>("amount", 1);
        ask->set<int>("moneyType", 'P');
        ask->set("playerNick", lum::base::CStringUtf8(kPayee.login));
        const roomtest::Message reply = r.lobby->waitForReply(r.lobby->send(ask));
        if (!reply || reply->get<int>("resultCode") != 0)
        {
            state.SkipWithError("the transfer was refused");
            return;
        }
        r.lobby->unclaimed().clear();
    }
}

} // namespace

// The room is a process of its own: the times are wall times.
BENCHMARK(protocolBalanceRead)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(webBalanceRead)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(protocolTransfer)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
BENCHMARK(webDeposit)->Unit(benchmark::kMicrosecond)->UseRealTime()->MinTime(1.0);
