// The wallet and the seat cash return in real windows under Xvfb: "wallet.png" (over a lobby-sized
// host, with tickets), "wallet-table.png" and "seat-return.png".
#include "walletfixture.h"

#include "../windowshot.h"

#include "forms/wallet/cseatreturncashdialog.h"
#include "forms/wallet/cwalletpanel.h"

#include "tablefixtures.h"

#include "catalogue/catalogue.h"
#include "cdm/stores/ctablesstore.h"
#include "config/valueconverters.h"
#include "records/table/ctableplayerinfo.h"
#include "records/tournament/cgrantticketinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QImage>

namespace wallettest
{

namespace
{

using Poker::forms::CWalletPanel;

// Hands the panel a finished reply without a server: a response notification carrying the reply,
// the request it answers and the panel as requester, queued straight to the panel.
void answerTickets(CWalletPanel& wallet)
{
    // The message catalogue is shared by the whole process, so it is registered only when a known
    // type is not there yet.
    if (CProtocol::instance().messageType("Result") == nullptr)
        Poker::catalogue::registerCatalogue(CProtocol::instance());
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntResponse);
    auto reply = CProtocol::instance().createMessage(
        nullptr, CProtocol::instance().messageType("GrantTicketListResponse")->id());
    Poker::CGrantTicketInfo t;
    t.m_status = 'A';
    t.m_moneyType = 'R';
    t.m_id = 1;
    t.m_name = "Sunday Major";
    // Amounts are in hundredths, so 2500 is 25 dollars.
    t.m_amount = 2500;
    t.m_expirationDate = "2026-01-08 12:00:00";
    reply->append("items", t);
    // The second ticket expires before the first, so the reply is not in the order of expiry that
    // the panel lists.
    t.m_id = 2;
    t.m_name = "Turbo Satellite";
    t.m_amount = 500;
    t.m_expirationDate = "2026-01-03 18:00:00";
    reply->append("items", t);
    n.setMessage(std::move(reply));
    n.setSecondMessage(CProtocol::instance().createMessage(
        nullptr, CProtocol::instance().messageType("GrantTicketListRequest")->id()));
    // The cast picks the panel's notification sink base, whose address can differ from that of the
    // panel object.
    n.setRequester(static_cast<const Poker::cc::IQueuedNotificationSink*>(&wallet));
    wallet.queueNotification(&n);
}

// A failed ASSERT in here returns from this helper only, so the calling test still goes on to its
// next shot and to its own cleanup.
void shotOfWallet(WalletTest& test, Poker::cdm::IClientSessionState* session,
                  Poker::cc::CNotificationPump* pump, const char* hostPath, const char* path,
                  const char* name)
{
    // The window is local, so each shot starts with a fresh host and the previous panel is gone.
    kavtest::CHostWindow host(0, session, pump, hostPath);
    auto* panel = dynamic_cast<CWalletPanel*>(host.addPanel(
        [&]() -> Poker::gui::IPokerPanel* { return new CWalletPanel(session, pump, nullptr, path); }));
    ASSERT_NE(panel, nullptr);
    host.show();
    // The tickets' reply comes once the panel is on screen.
    answerTickets(*panel);
    // Runs the event loop for a moment so that the new rows are laid out and painted before the
    // capture.
    QTest::qWait(100);
    const QString saved = host.saveScreenshot(name);
    ASSERT_FALSE(saved.isEmpty()) << name;
    // Reading the file back shows that it holds a decodable image, not just that a path was
    // returned.
    EXPECT_FALSE(QImage(saved).isNull());
    (void)test;
}

TEST_F(WalletTest, ScreenshotsOfTheWallets)
{
    // The time is set before the panels are built and lies before both tickets' expiry dates.
    m_clock.setUtc("2026-01-01 09:00:00");
    m_model.install();
    shotOfWallet(*this, &m_session, &m_pump, "/mainlobby", "/wallet_panel", "wallet");
    shotOfWallet(*this, &m_session, &m_pump, "/demo", "/wallet_table_panel", "wallet-table");
    m_model.uninstall();
}

TEST_F(WalletTest, ScreenshotOfTheSeatReturn)
{
    Poker::setDefaultConverters();
    m_model.install();
    Poker::testsupport::CTableFixtures fixtures(m_model);
    const uint32_t table = Poker::testsupport::CTableFixtures::kCashTableId;
    fixtures.addCashTable(table, 'H', 'U', 100, 200, 6, 'R');
    // With a minimum of 20000 and the 51234 seated below, 31234 may go back, which is $312.34.
    m_model.m_tables.setBuyInRange(table, 20000, 100000);
    Poker::CTablePlayerInfo p;
    p.m_playerId = m_model.m_playerId;
    p.m_cash = 51234;
    p.m_entryCnt = 1;
    m_model.m_tables.setSeatedPlayers(table, {p});
    Poker::forms::CSeatReturnCashDialog dialog(&m_session, &m_pump, nullptr, table);
    // The dialog lives on the stack, so it must not delete itself when it closes.
    dialog.m_deleteOnClose = false;
    dialog.createTopLevelForm(nullptr);
    ASSERT_TRUE(dialog.isWindow());
    const QString saved = formstest::saveWindowShot(&dialog, "seat-return");
    ASSERT_FALSE(saved.isEmpty());
    EXPECT_FALSE(QImage(saved).isNull());
    // The window goes before the dialog object and before the model it reads from is uninstalled.
    dialog.destroyWindow();
    m_model.uninstall();
}

} // namespace

} // namespace wallettest
