// The client's data model against the room: registration, account changes, transfers with the
// ledger, balances, limits, player look-ups and the lobby's figures round-trip through the
// requests and handlers the forms use.
#include "../cdm/datamodelharness.h"
#include "roomtestsupport.h"

#include "records/money/ctranshistoryrec.h"
#include "records/player/cplayerlimitsinfo.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace accountsmodel_test
{

using cdmtest::CNotification;
using cdmtest::Harness;
using lum::base::CStringUtf8;

// Both accounts are handed to the room before a test starts. The tests log in as alice; bob is
// only the receiver of her transfer.
const roomtest::AccountSpec kAlice{"alice", "pw-Alice-58", "", ""};
const roomtest::AccountSpec kBob{"bob", "pw-Bob-58", "", ""};

// Each test gets its own room and its own connected model. Requests made with the fixture as
// requester have their replies filed by request type, so a test sends a request and then waits for
// its answer with reply().
class AccountsModel : public ::testing::Test
{
protected:
    // The room comes first because the model needs its port and certificate, and the handler is
    // set before create() so that no early notification goes by unseen.
    void SetUp() override
    {
        m_room = std::make_unique<roomtest::Room>(std::vector<std::string>{},
                                                  std::vector<roomtest::AccountSpec>{kAlice, kBob});
        m_h.onNotification = [this](const CNotification& n)
        {
            // The second message is the request, the first its answer. Replies to other requesters
            // are dropped, such as the one to logIn(), which passes a null requester.
            if (n.kind() == CNotification::ntResponse && n.requester() == this && n.message() != nullptr &&
                n.secondMessage() != nullptr)
                m_replies[n.secondMessage()->type().name().c_str()] = n.message()->clone();
        };
        m_h.create(m_room->lobbyPort(), m_room->caPem());
        // A fatal failure here makes the test framework skip the test body, so tests can rely on a
        // model that has started up.
        ASSERT_TRUE(m_h.until([&] { return cdmtest::startedUp(m_h); }));
    }

    // An ASSERT in a helper leaves only the helper, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop the test as well.
    void logIn(const std::string& login, const std::string& password)
    {
        m_h.model().login(CStringUtf8(login), CStringUtf8(password), CStringUtf8(), '_', nullptr);
        ASSERT_TRUE(
            m_h.until([&] { return m_h.model().isAuthorized() && !m_h.model().hasPendingRequests(0); }));
        // Authorization alone does not show that the account's data is there; a nick name that is
        // no longer empty does.
        ASSERT_TRUE(m_h.until([&] { return !m_h.model().account().info().nickName.empty(); }));
    }

    // The reply to this test's request of the type, once it came.
    const Poker::CMessage* reply(const char* requestType)
    {
        // Looks with count() because operator[] would insert an empty entry while polling. Entries
        // are never removed, so a second request of the same type in one test would get the first
        // reply at once.
        if (!m_h.until([&] { return m_replies.count(requestType) != 0; }))
            return nullptr;
        // The map keeps ownership: the pointer holds until another reply to the same request type
        // replaces it.
        return m_replies[requestType].get();
    }

    // Gives -1 for a missing reply or one of another type, so a comparison with 0 also proves that
    // a Result came.
    static int resultCode(const Poker::CMessage* m)
    {
        return m != nullptr && m->type().name() == CStringUtf8("Result") ? m->get<int>("resultCode") : -1;
    }

    // Declared before the harness and so destroyed after it: the room outlives the client
    // connected to it.
    std::unique_ptr<roomtest::Room> m_room;
    Harness m_h;
    std::map<std::string, std::unique_ptr<Poker::CMessage>> m_replies;
};

TEST_F(AccountsModel, ARegisteredAccountLogsInAndItsChangedMailReachesTheAccount)
{
    Poker::cdm::CAccountInfo info;
    info.nickName = "modeler";
    info.eMail = "modeler@example.org";
    info.city = "Oban";
    info.firstName = "Mo";
    // Sent before any login: registering works on a connection that is not yet authorized.
    m_h.model().requestRegister(info, "pw-Model-1", this);
    const Poker::CMessage* registered = reply("Register");
    ASSERT_EQ(resultCode(registered), 0);
    // The pointer cannot be null here, since a null reply would have given -1 above.
    const std::string text = registered->get<CStringUtf8>("text").c_str();
    EXPECT_NE(text.find(" modeler"), std::string::npos) << text;

    ASSERT_NO_FATAL_FAILURE(logIn("modeler", "pw-Model-1"));
    // A copy taken now; the later checks read the model again to see the changes arrive.
    Poker::cdm::CAccountInfo account = m_h.model().account().info();
    EXPECT_EQ(account.eMail, CStringUtf8("modeler@example.org"));
    EXPECT_EQ(account.city, CStringUtf8("Oban"));
    EXPECT_EQ(account.firstName, CStringUtf8("Mo"));

    m_h.model().requestChangeEMail("moved@example.org", this);
    EXPECT_EQ(resultCode(reply("ChangeEMail")), 0);
    EXPECT_TRUE(
        m_h.until([&] { return m_h.model().account().info().eMail == CStringUtf8("moved@example.org"); }));
    m_h.model().requestChangeNotificationDetails(CStringUtf8(), false, true, this);
    EXPECT_EQ(resultCode(reply("ChangeNotificationDetails")), 0);
    // The request named no language, and the account is expected to end up with "en".
    EXPECT_TRUE(
        m_h.until([&] { return m_h.model().account().info().notificationLang == CStringUtf8("en"); }));
    EXPECT_TRUE(m_h.until([&] { return !m_h.model().account().info().sendInfoNotifications; }));

    m_h.model().requestChangePassword("pw-Model-1", "pw-Model-2", this);
    EXPECT_EQ(resultCode(reply("ChangePassword")), 0);
    m_h.model().requestAppWillBeClosed(this);
    EXPECT_EQ(resultCode(reply("AppWillBeClosed")), 0);
}

TEST_F(AccountsModel, ATransferShowsInTheBalanceAndTheTransactions)
{
    ASSERT_NO_FATAL_FAILURE(logIn("alice", kAlice.password));
    // Taken before the transfer, so the checks below hold whatever sum the room gives a new
    // account.
    const int64_t euro = m_h.model().account().money('f');
    EXPECT_GT(euro, 0);
    EXPECT_GT(m_h.model().account().money('R'), 0);

    m_h.model().requestMoneyTransferToPlayer(500, "bob", 'f', "gift", this);
    ASSERT_EQ(resultCode(reply("RequestMoneyTransferToPlayer")), 0);
    // The transfer's reply is not relied on for the new balance; it is asked for explicitly.
    m_h.model().requestBalance(this);
    // 2.5 % of 5.00 on top, rounded: 0.13.
    EXPECT_TRUE(m_h.until([&] { return m_h.model().account().money('f') == euro - 513; }));

    m_h.model().requestTransactions({'f'}, CStringUtf8(), CStringUtf8(), this);
    const Poker::CMessage* list = reply("GetTransactions");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->type().name(), CStringUtf8("Transactions"));
    const auto& recs = list->elements<Poker::CTransHistoryRec>("recs");
    // Guards the count() - 2 below, and expects at least one record older than the transfer and
    // its fee.
    ASSERT_GE(recs.count(), 3u);
    // The newest records come last: the transfer, then its fee. The balance after each runs on,
    // from euro - 500 to euro - 513.
    const Poker::CTransHistoryRec& moved = recs.at(recs.count() - 2);
    EXPECT_EQ(moved.m_type, 'M');
    EXPECT_EQ(moved.m_amount, -500);
    EXPECT_EQ(moved.m_ba, euro - 500);
    EXPECT_EQ(moved.m_notes, CStringUtf8("bob: gift"));
    const Poker::CTransHistoryRec& fee = recs.at(recs.count() - 1);
    EXPECT_EQ(fee.m_amount, -13);
    EXPECT_EQ(fee.m_ba, euro - 513);
}

TEST_F(AccountsModel, LimitsLookUpsAndTheLobbysFiguresReachTheModel)
{
    ASSERT_NO_FATAL_FAILURE(logIn("alice", kAlice.password));
    m_h.model().requestChangePlayerLimits(4, true, 7000, this);
    ASSERT_EQ(resultCode(reply("ClientChangePlayerLimits")), 0);
    m_h.model().requestPlayerLimits(this);
    const Poker::CMessage* limits = reply("GetPlayerLimits");
    ASSERT_NE(limits, nullptr);
    ASSERT_EQ(limits->type().name(), CStringUtf8("PlayerLimits"));
    // Only the amount of 7000 is read back; the other two arguments of the change are not checked.
    EXPECT_EQ(limits->get<Poker::CPlayerLimitsInfo>("playerLimits").m_mttBuyinLimitAmount, 7000);

    // The shipped room seats bots at its first table.
    const uint32_t id = m_h.model().requestPlayerTablesByNick("Bot1", this);
    ASSERT_NE(id, 0u);
    // The result is looked up by the request's id, and a player id other than 0 marks it as
    // answered.
    ASSERT_TRUE(m_h.until([&] { return m_h.model().playerTablesRequests().result(id).playerId != 0; }));
    bool atTableOne = false;
    for (const auto& t : m_h.model().playerTablesRequests().result(id).tables)
        atTableOne = atTableOne || t.tableId == 1;
    // One match is enough, so the bot may sit at other tables too.
    EXPECT_TRUE(atTableOne);

    // The lobby sends its state when the connection opens.
    ASSERT_TRUE(m_h.until([&] { return !m_h.model().credentials().lobbyState().lobbyStatDetails.empty(); }));
    const auto state = m_h.model().credentials().lobbyState();
    // SetUp starts the room without extra arguments, so these are the jackpots it shows by
    // default.
    EXPECT_EQ(state.badBeatJackpot, 2500000);
    EXPECT_EQ(state.monteCarloBoardJackpot, 120000);
    EXPECT_EQ(state.smartJackpot, 45000);
}

} // namespace accountsmodel_test
