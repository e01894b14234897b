// Session, account, money, options and limits requests as the room receives them.
#include "../room/roomtestsupport.h"
#include "datamodelharness.h"

#include <gtest/gtest.h>

#include <functional>

namespace accountrequeststest
{

using namespace cdmtest;
using lum::base::CStringUtf8;
using Poker::cdm::CClientDataModel;

// One row of the table: the call made on the model, the message type it must produce at the room,
// and pieces of text that must or must not appear in that message.
struct RequestCase
{
    const char* name;
    std::function<void(CClientDataModel&)> call;
    const char* type;
    std::vector<const char*> parts; // pieces of the message's text, in any order
    // Passwords and the activation code given to the call are listed here: the text the room
    // records must not show them.
    std::vector<const char*> absent;
};

// The text of the first message of the type the room received on the lobby.
std::string receivedText(const roomtest::Room& room, const std::string& type)
{
    // Walks the whole recorded conversation anew on each call, so it can be polled while messages
    // are still arriving; "in" is the direction seen from the room.
    for (const ConversationLine& l : parseConversation(room.conversation()))
        if (l.role == "lobby" && l.dir == "in" && l.type == type)
            return l.text;
    // An empty text means that the message has not come yet, which is what the waits below test
    // for.
    return std::string();
}

class AccountRequest : public ::testing::TestWithParam<RequestCase>
{
};

TEST_P(AccountRequest, CarriesItsFields)
{
    // Declared before the harness, so it is destroyed after it and the lobby outlives the model
    // connected to it.
    roomtest::Room room;
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    // The request is made after startup has finished, and a failed wait ends the test before the
    // call.
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));
    GetParam().call(h.model());
    // Waits for the message itself, so the checks below never run on an empty text, in which each
    // absent piece would pass.
    ASSERT_TRUE(h.until([&] { return !receivedText(room, GetParam().type).empty(); }));
    const std::string text = receivedText(room, GetParam().type);
    for (const char* part : GetParam().parts)
        EXPECT_NE(text.find(part), std::string::npos) << part << " in " << text;
    for (const char* part : GetParam().absent)
        EXPECT_EQ(text.find(part), std::string::npos) << part << " in " << text;
}

// Leaves most fields at their defaults; the Register row still expects sendInfoNotifications=true,
// which is not set here.
Poker::cdm::CAccountInfo newPlayer()
{
    Poker::cdm::CAccountInfo info;
    info.nickName = "carol";
    info.city = "Leeds";
    info.eMail = "carol@example.invalid";
    info.gender = 'F';
    info.pro = true;
    return info;
}

// Characters appear in the text as their codes: 'F' is 70, 'D' is 68 and 'R' is 82. The Limits row
// expects money type 82 although its call passes none. Pieces such as "value=0.1 )" include the
// closing bracket, so that a longer number like 0.10000000000000001 would not match.
INSTANTIATE_TEST_SUITE_P(
    Requests, AccountRequest,
    ::testing::Values(
        RequestCase{"Register",
                    [](CClientDataModel& m) { m.requestRegister(newPlayer(), "pw-Reg-5521", nullptr); },
                    "Register",
                    {"nickName=carol", "city=Leeds", "eMail=carol@example.invalid",
                     "sendInfoNotifications=true", "gender=[i] 70", "tag2="},
                    {"pw-Reg-5521"}},
        RequestCase{"Activate",
                    [](CClientDataModel& m) { m.requestActivateAccountByNick("carol", "778899", nullptr); },
                    "ActivateAccountByNick",
                    {"nick=carol"},
                    {"778899"}},
        RequestCase{"SetPassword",
                    [](CClientDataModel& m) { m.requestSetPassword(7, "pw-New-1234", nullptr); },
                    "SetPassword",
                    {"playerId=[j] 7"},
                    {"pw-New-1234"}},
        RequestCase{
            "MailingAddress",
            [](CClientDataModel& m) {
                // The country "GB" and the empty argument after it are passed but are not among
                // the pieces looked for.
                m.requestChangeMailingAddress("Ann", "Lee", "1 Road", "York", "Y1", "GB", "", "555", nullptr);
            },
            "ChangeMailingAddress",
            {"firstName=Ann", "lastName=Lee", "address=1 Road", "city=York", "zipCode=Y1", "phoneNumber=555"},
            {}},
        RequestCase{
            "Transactions",
            [](CClientDataModel& m) {
                // The two types are looked for as separate codes, 82 for 'R' and 80 for 'P', so
                // their order in the message is free.
                m.requestTransactions({'R', 'P'}, "2026-01-01 00:00:00", "2026-02-01 00:00:00", nullptr);
            },
            "GetTransactions",
            {"82", "80", "fromStamp=2026-01-01 00:00:00", "toStamp=2026-02-01 00:00:00"},
            {}},
        RequestCase{"Transfer",
                    [](CClientDataModel& m)
                    { m.requestMoneyTransferToPlayer(1500, "bob", 'R', "rent", nullptr); },
                    "RequestMoneyTransferToPlayer",
                    {"playerNick=bob", "playerCity=", "amount=1500", "moneyType=[i] 82", "notes=rent"},
                    {}},
        RequestCase{"OptionTrue",
                    [](CClientDataModel& m) { m.setPlayerOption("sound", true, nullptr); },
                    "CustomOptionsQuery",
                    {"operation=[j] 73", "key=sound, value=1 )"},
                    {}},
        RequestCase{"OptionDouble",
                    [](CClientDataModel& m) { m.setPlayerOption("zoom", 0.1, nullptr); },
                    "CustomOptionsQuery",
                    {"operation=[j] 73", "key=zoom, value=0.1 )"},
                    {}},
        RequestCase{"RemoveOptions",
                    [](CClientDataModel& m) {
                        // Three keys must travel in one message: the array length is checked
                        // together with the first and last key, each with an empty value.
                        m.removePlayerOptions({"a", "b", "c"}, nullptr);
                    },
                    "CustomOptionsQuery",
                    {"operation=[j] 82", "array[ 3 ]", "key=a, value= )", "key=c, value= )"},
                    {}},
        RequestCase{"Limits",
                    [](CClientDataModel& m) { m.requestChangePlayerLimits('D', true, 5000, nullptr); },
                    "ClientChangePlayerLimits",
                    {"operation=[i] 68", "active=true", "value=5000", "moneyType=[i] 82"},
                    {}}),
    [](const auto& info) { return std::string(info.param.name); });

// Coordinates go nowhere until they are known; then the login carries them to the lobby first.
TEST(DeviceCoordinates, SentOnlyOnceKnown)
{
    roomtest::Room room;
    Harness h;
    h.create(room.lobbyPort(), room.caPem());
    ASSERT_TRUE(h.until([&] { return startedUp(h); }));
    // Nothing is known yet, so this call must send nothing. Had it sent a message, the list of
    // types below would begin with the coordinates instead of the login.
    h.model().sendDeviceCoordinatesToLobby();
    h.model().setLocation(51.5, -0.25);
    // The test does not wait for the login to succeed; it needs just the two messages and their
    // order.
    h.model().login("alice", "unknown-here", CStringUtf8(), '_', nullptr);
    ASSERT_TRUE(h.until([&] { return !receivedText(room, "SetDeviceGPSCoordinates").empty(); }));
    std::vector<std::string> types;
    // Keeps these two types in order of arrival and drops the rest, so the exact comparison
    // catches a wrong order as well as a repeated message recorded by then.
    for (const ConversationLine& l : parseConversation(room.conversation()))
        if (l.role == "lobby" && l.dir == "in" && (l.type == "Login" || l.type == "SetDeviceGPSCoordinates"))
            types.push_back(l.type);
    EXPECT_EQ(types, (std::vector<std::string>{"Login", "SetDeviceGPSCoordinates"}));
    const std::string text = receivedText(room, "SetDeviceGPSCoordinates");
    EXPECT_NE(text.find("51.5"), std::string::npos) << text;
}

} // namespace accountrequeststest
