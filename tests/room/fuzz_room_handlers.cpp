// libFuzzer target: any body read through the message catalogue, handled by the local room's
// lobby, application or game handlers as come in on a connection of that role. A handler may
// refuse a message (the room answers "Result"); nothing may crash, hang or leak.
//
// Input: byte 0 picks the role (bits 0-1: lobby, application, game) and the session (bit 2: the
// version was announced, bit 3: logged in as the room's test account); the rest is the message
// (type and body, as written on the wire).
//
// With KAV_FUZZ_WRITE_SEEDS=<folder> the program writes its seeds there and ends: one message
// of each handled type per role, sent by a logged-in session.
#include "croom.h"

#include "catalogue/catalogue.h"
#include "serializer/cmemorystream.h"
#include "serializer/cprotocol.h"

#include "lum/base/eexception.h"
#include "lum/config/csocketinitializer.h"
#include "lum/config/csslinitializer.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

namespace
{

constexpr localroom::ERole kRoles[] = {localroom::ERole::Lobby, localroom::ERole::App,
                                       localroom::ERole::Game};

// The room is made anew after this many inputs: what handlers keep (players' purses, ledgers,
// private tables) then stays bounded, and a finding depends on a short history only.
constexpr unsigned kInputsPerRoom = 256;

std::unique_ptr<localroom::CRoom>* g_room = nullptr;
localroom::CRoomSettings g_settings;
unsigned g_inputs = 0;
std::string g_dir;
localroom::CSession g_loggedIn;

std::string wireBytes(const Poker::CMessage& message)
{
    std::string out;
    Poker::CStringOutStream os(out);
    message.write(os);
    return out;
}

void writeSeeds(const std::string& folder)
{
    for (int role = 0; role < 3; ++role)
    {
        for (int type : (*g_room)->handledTypes(kRoles[role]))
        {
            const auto message = CProtocol::instance().createMessage(nullptr, type);
            std::ofstream file(folder + "/" + localroom::roleName(kRoles[role]) + "_" + std::to_string(type),
                               std::ios::binary);
            const std::string bytes = std::string(1, char(role | 4 | 8)) + wireBytes(*message);
            file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    static lum::base::config::CSocketInitializer sockets;
    static lum::base::config::CSSLInitializer ssl;
    sockets.initialize();
    ssl.initialize();
    Poker::catalogue::registerCatalogue(CProtocol::instance());

    // The room's folder (certificates, accounts) lives as long as the process.
    char dir[] = "/tmp/kav-fuzz-room-XXXXXX";
    if (::mkdtemp(dir) == nullptr)
        std::abort();
    g_dir = dir;
    // Registered before the room exists, so it runs after the room is gone.
    std::atexit(
        []
        {
            std::error_code ignored;
            std::filesystem::remove_all(g_dir, ignored);
        });
    g_settings.dir = dir;
    g_settings.dataDir = KAV_ROOM_DATA;
    g_settings.logConversation = false;
    // Runs replay: the room's chance is seeded.
    g_settings.seed = 1;
    static std::unique_ptr<localroom::CRoom> room;
    room = std::make_unique<localroom::CRoom>(g_settings);
    room->start();
    g_room = &room;
    const auto& accounts = room->accounts().accounts();
    if (accounts.empty())
        std::abort();
    g_loggedIn.versionAccepted = true;
    g_loggedIn.loggedIn = true;
    g_loggedIn.login = accounts.begin()->first;
    g_loggedIn.playerId = accounts.begin()->second.playerId;

    if (const char* folder = std::getenv("KAV_FUZZ_WRITE_SEEDS"))
    {
        writeSeeds(folder);
        std::exit(0);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 1 || (data[0] & 3) == 3)
        return 0;
    std::unique_ptr<Poker::CMessage> message;
    try
    {
        Poker::CMemoryInStream is(reinterpret_cast<const char*>(data + 1), size - 1);
        message = CProtocol::instance().readMessage(nullptr, is);
    }
    catch (const lum::base::EException&)
    {
        return 0;
    }
    localroom::CSession session;
    if ((data[0] & 8) != 0)
        session = g_loggedIn;
    else
        session.versionAccepted = (data[0] & 4) != 0;
    if (++g_inputs % kInputsPerRoom == 0)
    {
        g_room->reset();
        // Each start reserves a block of game ids; the ids (and the records) need not outlive a
        // room here, so the next room starts in an empty folder (a folder that kept records of
        // an earlier start, its certificates among them, refuses a missing database).
        std::error_code ignored;
        std::filesystem::remove_all(g_dir, ignored);
        std::filesystem::create_directory(g_dir, ignored);
        std::filesystem::permissions(g_dir, std::filesystem::perms::owner_all, ignored);
        *g_room = std::make_unique<localroom::CRoom>(g_settings);
        (*g_room)->start();
    }
    (*g_room)->handleDetached(kRoles[data[0] & 3], session, *message);
    return 0;
}
