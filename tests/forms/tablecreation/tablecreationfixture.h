/*
 * Lets the table creation forms run without a room by replacing the services they call with
 * recorders. A test sets the answers in the recording services, opens a form and operates it; the
 * form's requests land in lists that the test then compares. To play the room's part, it builds a
 * notification with reply(), addressed to the requester recorded last, and hands it to the form.
 * The fixture installs the services through a global pointer before each test and clears it
 * afterwards, so forms must be opened and closed in between.
 */
#pragma once
// The table creation forms' doubles: the data model's answers and requests recorded, a host
// panel that records how it was closed, the room's replies and the box responder.

#include "../editedskin.h"
#include "../loginfixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "forms/tablecreation/tablecreationservices.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "records/money/ccurrencyinfo.h"
#include "records/table/ctableinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"
#include "utils/formservices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace tablecreationtest
{

using logintest::str;
using lum::base::CStringUtf8;

// Answers come from public fields that a test may change at will; requests are written down and
// have no other effect, so nothing follows a request until the test supplies a reply.
class CRecordingTableCreationServices : public Poker::forms::ITableCreationServices
{
public:
    // Small lists with known first entries, because tests rely on what an untouched form sends:
    // the first seats entry is 2 and the first speed is 2.
    CRecordingTableCreationServices()
    {
        cfg.lowBets = {10, 25, 100};
        cfg.speeds = {2, 3, 5, 8};
        cfg.seats = {2, 6, 9};
        cfg.buyInsInBB = {50, 100};
        cfg.playTimeSeconds = {3600, 7200};
        cfg.scoringMethods = {'O', 'T', 'W'};
        cfg.mixes = {"HORSE", "8-Game"};
    }

    // Returns a copy, so a change to cfg reaches a form that asks afterwards and not one that
    // already holds its configuration. Change cfg before opening the form.
    Poker::forms::CTableCreationConfig config() override { return cfg; }
    int32_t defaultMoneyType() override { return moneyType; }
    std::set<int> moneyTypes() override { return types; }
    bool mayCreate() override { return may; }
    // Notes the type asked for before answering; the answer is the same for whichever type it is.
    bool hasPendingLobbyRequest(const char* type) override
    {
        pendingAsked.push_back(type);
        return pending;
    }
    bool isAppServerConnected() override { return appServer; }
    uint32_t playerId() override { return 42; }
    // The log gets just the word "create"; the details go to created and passwords, which grow
    // together, so the same index in both belongs to the same request.
    void requestCreateTable(const Poker::CTableInfo& table, const CStringUtf8& password,
                            const void* requester) override
    {
        created.push_back(table);
        passwords.push_back(str(password));
        // Needed to address a reply to the form that sent the request.
        lastRequester = requester;
        log.push_back("create");
    }
    void requestTablesList(int32_t gameType, bool force, const void*) override
    {
        // The cast writes the game type as its letter: 'H' with force gives "tables H forced",
        // without it "tables H".
        log.push_back(std::string("tables ") + char(gameType) + (force ? " forced" : ""));
    }
    void requestOwnerClubsList(bool force, const void*) override
    {
        log.push_back(std::string("owner clubs") + (force ? " forced" : ""));
    }
    void requestClubTablesList(uint32_t clubId, bool force, const void*) override
    {
        log.push_back("club tables " + std::to_string(clubId) + (force ? " forced" : ""));
    }
    void requestResumeClubTableByOwner(uint32_t clubId, uint32_t tableId, const void*) override
    {
        log.push_back("resume " + std::to_string(clubId) + " " + std::to_string(tableId));
    }
    void storeTable(const Poker::CTableInfo& table) override
    {
        log.push_back("store " + std::to_string(table.m_tableId));
    }
    void addClubTable(uint32_t clubId, uint32_t tableId) override
    {
        // Club first, then table: club 5 and table 17 give "club table 5 17". setTableClub logs
        // the reverse order, "table club 17 5".
        log.push_back("club table " + std::to_string(clubId) + " " + std::to_string(tableId));
    }
    void setTableClub(uint32_t tableId, uint32_t clubId) override
    {
        log.push_back("table club " + std::to_string(tableId) + " " + std::to_string(clubId));
    }
    void showTableWindow(const Poker::CTableInfo& table, Poker::gui::IPokerDialog*) override
    {
        // Opens nothing; the dialog passed along is not recorded.
        log.push_back("window " + std::to_string(table.m_tableId));
    }

    Poker::forms::CTableCreationConfig cfg;
    int32_t moneyType = 'R';
    // 'P' is offered as well, though CCreationFormServices does not allow tables in it, so forms
    // have something to filter out.
    std::set<int> types{'P', 'R'};
    bool may = true;
    bool pending = false;
    bool appServer = true;
    std::vector<Poker::CTableInfo> created;
    std::vector<std::string> passwords;
    std::vector<std::string> pendingAsked;
    const void* lastRequester = nullptr;
    // One list for all kinds of request, in the order of the calls, so a test can check the
    // sequence and also that nothing else was asked.
    std::vector<std::string> log;
};

// Only 'R' may host created tables.
class CCreationFormServices : public Poker::utils::IFormServices
{
public:
    bool allowOnlyAlphanumericPlayerName() const override { return true; }
    Poker::CMixedGamesConfig mixedGames() const override { return {}; }
    Poker::CTableCashTableConfig tableCashTable() const override { return {}; }
    Poker::CChineseTableCashTableConfig chineseTableCashTable() const override { return {}; }
    uint32_t currencyFlags(int32_t moneyType) const override
    {
        // Any other money type gets no flags at all, so of the default types 'P' and 'R' just 'R'
        // remains.
        return moneyType == 'R' ? Poker::CCurrencyInfo::flagAllowTableCreation : 0u;
    }
    int32_t updateInterval(const lum::base::CStringUtf8&, int32_t defaultValue) const override
    {
        return defaultValue;
    }
};

// A host that is a panel: it records the results it was closed with.
class CRecordingHostPanel : public Poker::gui::CWidgetPokerPanel
{
public:
    CRecordingHostPanel(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump)
        : Poker::gui::CWidgetPokerPanel(session, pump, nullptr, true)
    {
    }
    // Does not call the base class, so the host stays as it is after being closed and can record
    // further results.
    void ClosePanel(int result) override { results.push_back(result); }
    CStringUtf8 skinPath() const override { return "/createtable"; }
    CStringUtf8 placementKey() const override { return "/createtable"; }
    Poker::gui::CResLoader& resLoader() const override { return Poker::forms::clientResLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return Poker::forms::clientStrings(); }

    // In order of closing; empty means that the host was never closed.
    std::vector<int> results;
};

// The room's "Result" (or another reply) to a request of the type the requester sent.
inline std::unique_ptr<Poker::cdm::CNotification> reply(const char* requestType, const void* requester,
                                                        int resultCode, const char* text = "",
                                                        const char* replyType = "Result")
{
    CProtocol& protocol = CProtocol::instance();
    // The protocol is a singleton shared by all tests in the process. Finding no type 7 is taken
    // to mean that the catalogue has yet to be registered, so it is registered at the first reply.
    if (protocol.messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(protocol);
    auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
    auto answer = protocol.createMessage(nullptr, protocol.messageType(replyType)->id());
    // The code and text belong to "Result"; for another reply type both arguments are ignored and
    // the message keeps its initial fields.
    if (std::string(replyType) == "Result")
    {
        answer->set<int>("resultCode", resultCode);
        answer->set("text", CStringUtf8(text));
    }
    n->setMessage(std::move(answer));
    // The second message stands for the request being answered. It carries its type and no values,
    // which tells the form what the reply is about.
    n->setSecondMessage(protocol.createMessage(nullptr, protocol.messageType(requestType)->id()));
    n->setRequester(requester);
    return n;
}

class TableCreationTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A global pointer to a member of this fixture: it must be set before a form is opened and
        // cleared in TearDown, before the member dies.
        Poker::forms::setTableCreationServices(&services);
        // Reset here and in TearDown, so a language chosen in one test does not carry over to the
        // next.
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        Poker::setDefaultConverters();
    }
    void TearDown() override
    {
        Poker::forms::setTableCreationServices(nullptr);
        Poker::CLocalizedStringBundle::instance().setSuffix("");
    }

    CRecordingTableCreationServices services;
    logintest::CLoginSession session;
    // Holds the address of session, so session has to stay declared before it.
    Poker::cc::CNotificationPump pump{&session, false};
    Poker::testsupport::CMessageBoxResponder boxes;
};

} // namespace tablecreationtest
