/*
 * Stands in for the services and dialogs the cashier forms call, so a test can set the answers and
 * read back what was asked. CashierTest installs three doubles through process-wide setters and
 * takes them out again in TearDown. A form's call lands in a double, which answers from a plain
 * public field and appends the request as text to a vector. Tests set the answer fields before
 * acting and compare the recorded texts afterwards. No dialog, HTTP request or transfer is started
 * by the doubles themselves.
 */
#pragma once
// Doubles of the cashier forms' tests: the player's state the cashier's actions check and a
// factory that records the windows and dialogs they would open.

#include "messageboxresponder.h"
#include "webformsfixture.h"

#include "clientcore/net/cnetworkrequest.h"
#include "forms/cashier/cashierformsservices.h"
#include "forms/cashier/classiccashierservices.h"
#include "gui/ui/ipokerdialog.h"
#include "records/player/cplayerinfo.h"
#include "utils/widgetutils.h"

#include <memory>

#include <string>
#include <vector>

namespace cashiertest
{

using formstest::str;
using lum::base::CStringUtf8;

// Answers come straight from the public fields at the moment of the call, so a test may change one
// between two steps and the next call sees the new value.
class CRecordingCashierServices : public Poker::forms::ICashierFormsServices
{
public:
    Poker::cdm::IClientSessionState* session() override { return sessionState; }
    Poker::cc::CNotificationPump* pump() override { return notificationPump; }
    bool isPlayerVerified() override { return verified; }
    bool transferOnlyForVerifiedPlayer() override { return onlyVerified; }
    // Only the 'R' code has money: with the default field it gives 100000, while 'P' or any other
    // code gives 0.
    int64_t balance(int32_t moneyType) override { return moneyType == 'R' ? realBalance : 0; }
    CStringUtf8 ownNick() override { return nick.c_str(); }
    CTransferFee transferFee() override { return fee; }
    bool recipientBalanceChangesImmediately() override { return immediately; }
    void requestPlayersByPartOfNick(const CStringUtf8& pattern, const void* requester) override
    {
        searches.push_back(str(pattern));
        lastRequester = requester;
    }
    void requestMoneyTransferToPlayer(int64_t amount, const CStringUtf8& to, int32_t moneyType,
                                      const CStringUtf8& notes, const void* requester) override
    {
        // The money type is written as a number, not a letter: 500 to Ann in 'R' with the notes
        // "gift" is recorded as "500 Ann 82 gift". With empty notes the text still ends in the
        // separating space.
        transfers.push_back(std::to_string(amount) + " " + str(to) + " " + std::to_string(moneyType) + " " +
                            str(notes));
        lastRequester = requester;
    }
    void requestBalance(const void*) override { ++balanceRequests; }
    const Poker::cc::CNetworkRequest* startHttpGet(const CStringUtf8& url,
                                                   Poker::cc::INetworkClientEvents* listener) override
    {
        httpGets.push_back(str(url));
        httpListener = listener;
        // The double owns the request and the caller gets a bare pointer. A second start replaces
        // the first request and destroys it, so only the latest returned pointer stays valid.
        pendingRequest = std::make_unique<Poker::cc::CNetworkRequest>(0, url);
        return pendingRequest.get();
    }
    // Cancelling is only counted. The pending request and the listener stay as they were, so a
    // test can still reach both afterwards.
    void cancelHttpRequests(Poker::cc::INetworkClientEvents*) override { ++cancels; }
    std::vector<Poker::forms::CVipLevel> vipLevels() override { return levels; }
    int32_t vipStatus() override { return status; }
    CStringUtf8 playerRateText(const CStringUtf8& name) override { return "rate " + name; }
    CStringUtf8 utcNow() override { return now.c_str(); }
    bool isLoggedIn() override { return loggedIn; }
    int32_t accountMoneyType() override { return account; }
    std::vector<int32_t> moneyTypes() override { return types; }
    void requestTransactions(const std::vector<int32_t>& moneyTypes, const CStringUtf8& from,
                             const CStringUtf8& to, const void* requester) override
    {
        std::string text;
        // Here the codes are written as letters, unlike in the transfer records: {'P', 'R'}
        // becomes "PR", followed by the two dates, each after a space.
        for (int32_t type : moneyTypes)
            text += char(type);
        historyRequests.push_back(text + " " + str(from) + " " + str(to));
        lastRequester = requester;
    }
    CStringUtf8 saveFileName(QWidget*, const CStringUtf8& startPath, const CStringUtf8& filter,
                             const Poker::utils::CSaveFileTexts& texts) override
    {
        saveCalls.push_back(str(startPath) + "|" + str(filter));
        saveTexts.push_back(texts);
        return saveAnswer.c_str();
    }
    CStringUtf8 documentsFolder() override { return documents.c_str(); }
    void openEndpointPage(const CStringUtf8& key,
                          const std::vector<std::pair<CStringUtf8, CStringUtf8>>& params) override
    {
        std::string text = str(key);
        // The parameters keep the caller's order, so a key "page" with a=1 and b=2 is recorded as
        // "page a=1 b=2".
        for (const auto& [name, value] : params)
            text += " " + str(name) + "=" + str(value);
        pages.push_back(text);
    }

    Poker::cdm::IClientSessionState* sessionState = nullptr;
    Poker::cc::CNotificationPump* notificationPump = nullptr;
    bool verified = true;
    bool onlyVerified = true;
    int64_t realBalance = 100000;
    std::string nick = "Vega";
    CTransferFee fee;
    bool immediately = false;
    std::vector<std::string> searches;
    std::vector<std::string> transfers;
    int balanceRequests = 0;
    // Shared by the player search, the transfer and the history request, so it holds the requester
    // of whichever came last. A balance request does not touch it. The double stores the address
    // and never uses it.
    const void* lastRequester = nullptr;
    std::vector<std::string> httpGets;
    Poker::cc::INetworkClientEvents* httpListener = nullptr;
    std::unique_ptr<Poker::cc::CNetworkRequest> pendingRequest;
    int cancels = 0;
    std::vector<Poker::forms::CVipLevel> levels;
    int32_t status = 0;
    std::string now = "2026-03-05 12:00:00";
    bool loggedIn = true;
    int32_t account = 0;
    std::vector<int32_t> types = {'P', 'R'};
    std::vector<std::string> historyRequests;
    std::vector<std::string> saveCalls;
    std::vector<Poker::utils::CSaveFileTexts> saveTexts;
    std::string saveAnswer;
    std::string documents;
    std::vector<std::string> pages;
};

// Every window or dialog asked for, as "<kind> <address>" or "<kind>", with its owner.
class CRecordingCashierDialogs : public Poker::forms::ICashierDialogs
{
public:
    void openWebWindow(EWebWindow kind, const CStringUtf8& url, Poker::gui::IPokerDialog& owner) override
    {
        // The enumerator's value is the index into this table, so the names must stand in the
        // order of EWebWindow, and a new kind needs its name at the same position.
        static const char* const names[] = {"deposit", "cashout", "store", "bonuses", "withdrawal-requests"};
        events.push_back(std::string(names[kind]) + " " + str(url));
        owners.push_back(&owner);
    }
    void runModal(EModalDialog kind, Poker::gui::IPokerDialog& owner) override
    {
        // Indexed by EModalDialog in the same way; the order of the names has to follow that
        // enumeration.
        static const char* const names[] = {"verification", "transfer", "vip-status", "tickets",
                                            "financial-history"};
        events.push_back(names[kind]);
        owners.push_back(&owner);
    }

    int runTransferConfirmation(Poker::gui::IPokerDialog& owner, const Poker::CPlayerInfoLight& recipient,
                                int64_t amount, const CStringUtf8& notes) override
    {
        // The fields are id, avatar, nick, amount and notes: player 7 with avatar 3, nick Ann, 500
        // and "gift" gives "confirm 7 3 Ann 500 gift".
        events.push_back("confirm " + std::to_string(recipient.m_id) + " " +
                         std::to_string(recipient.m_avatar) + " " + str(recipient.m_nick) + " " +
                         std::to_string(amount) + " " + str(notes));
        owners.push_back(&owner);
        // The answer is returned at once with no dialog run, so a test sets it before the action
        // that asks for confirmation.
        return confirmation;
    }

    std::vector<std::string> events;
    // Grows in step with the events: each call adds one entry to both, so owners[i] is the dialog
    // that asked for events[i].
    std::vector<Poker::gui::IPokerDialog*> owners;
    int confirmation = 1;
};

// The classic cashier's account as the test sets it; every table-stacks request recorded by its
// money type.
class CRecordingClassicCashierServices : public Poker::forms::IClassicCashierServices
{
public:
    Poker::forms::CClassicCashierAccount account() override { return accountState; }
    void requestBalanceWithTableStacks(int32_t moneyType, const void* requester) override
    {
        // Kept as the numeric code, so a request for 'R' compares equal to 82. Repeated requests
        // are all kept, in call order.
        stacksRequests.push_back(moneyType);
        lastRequester = requester;
    }
    int32_t inPlayUpdateSeconds() override { return seconds; }

    Poker::forms::CClassicCashierAccount accountState;
    std::vector<int32_t> stacksRequests;
    const void* lastRequester = nullptr;
    int32_t seconds = 30;
};

// The doubles are members, and GoogleTest builds a new fixture object for each test, so records
// and answers start from their defaults every time.
class CashierTest : public webtest::WebFormsTest
{
protected:
    void SetUp() override
    {
        webtest::WebFormsTest::SetUp();
        // The cashier double must hand out the same session and pump as the rest of the fixture.
        // Both pointers are set before the double is installed, so no form can get null from it.
        cashier.sessionState = &session;
        cashier.notificationPump = &pump;
        Poker::forms::setCashierFormsServices(&cashier);
        Poker::forms::setCashierDialogs(&dialogs);
        Poker::forms::setClassicCashierServices(&classic);
    }
    void TearDown() override
    {
        // Settling comes first, while the three doubles are still installed, so whatever it runs
        // can still reach them. The setters hold addresses of members of this fixture and are
        // cleared before those members are destroyed.
        webtest::settle();
        Poker::forms::setClassicCashierServices(nullptr);
        Poker::forms::setCashierDialogs(nullptr);
        Poker::forms::setCashierFormsServices(nullptr);
        webtest::WebFormsTest::TearDown();
    }

    CRecordingCashierServices cashier;
    CRecordingCashierDialogs dialogs;
    CRecordingClassicCashierServices classic;
};

} // namespace cashiertest
