// The account pages in real windows under Xvfb: "account-table-cash.png" and
// "account-table-tournament.png" over a table window, "account-lobby.png" in a host window; the
// player search with two rows: "player-search.png".
#include "accountfixture.h"
#include "playersearch/playersearchfixture.h"
#include "windowshot.h"

namespace accounttest
{

namespace
{

// Waits out a slide-in: the window's place stays the same over three looks.
void waitUntilPlaced(Poker::scl::IWindow* panel)
{
    // Counts the looks in a row that found the same left and top edge; one move sets it back to 0.
    // With 40 ms between looks, a panel must rest for about 120 ms to pass. The size is not
    // compared.
    int still = 0;
    Poker::scl::CPosition last = panel->windowRect();
    const bool placed = QTest::qWaitFor(
        [&]
        {
            QTest::qWait(40);
            const Poker::scl::CPosition now = panel->windowRect();
            still = now.left() == last.left() && now.top() == last.top() ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        5000);
    // After five seconds without rest the test is marked as failed but goes on, so a picture is
    // still taken.
    EXPECT_TRUE(placed) << "the panel came to rest";
}

} // namespace

class AccountScreen : public AccountFixture
{
};

TEST_F(AccountScreen, TheAccountPagesOverACashAndATournamentTable)
{
    // Both tables are shot in one test, so the panel and the windows are closed at the end of each
    // pass, before the next table opens.
    for (bool tournament : {false, true})
    {
        CAccountTableWindow& window = openTable(tournament, 1);
        openPanel();
        waitUntilPlaced(m_panel);
        // Refreshes the controls again after the slide, so the picture shows their latest states.
        page().enableControlsNow();
        EXPECT_FALSE(
            formstest::saveWindowShot(&window, tournament ? "account-table-tournament" : "account-table-cash")
                .isEmpty());
        closePanel();
        m_host.closeAll();
    }
}

TEST_F(AccountScreen, TheLobbysAccountPage)
{
    kavtest::CHostWindow host(0, &m_host.m_session, nullptr);
    CPlayerAccountNavControllerPanel* frame = nullptr;
    host.addPanel(
        [&]
        {
            // The factory keeps the frame in a local variable, which shows after addPanel whether
            // it was run at all.
            frame = new CPlayerAccountNavControllerPanel(&m_host.m_session, nullptr, nullptr);
            return frame;
        });
    ASSERT_NE(frame, nullptr);
    host.show();
    QTest::qWait(100);
    EXPECT_FALSE(host.saveScreenshot("account-lobby").isEmpty());
}

} // namespace accounttest

namespace playersearchtest
{

class PlayerSearchScreen : public PlayerSearchFixture
{
};

TEST_F(PlayerSearchScreen, TwoTablesOfAFoundPlayer)
{
    Poker::CTableInfo first = table(5, "Andromeda");
    Poker::CTableInfo second = table(6, "Betelgeuse 6-max");
    // Only the second table gets its own game type, blinds and player count, so the two rows can
    // be told apart in the picture.
    second.m_gameType = 'O';
    second.m_smallBlind = 25;
    second.m_bigBlind = 50;
    second.m_plrs = 5;
    m_services.tables = {{5, first}, {6, second}};
    open("Orion");
    settle();
    // The answer must carry the id of the dialog's own request, so it can be given only after
    // open() has sent the search. Table ids 5 and 6 are the keys set in the services above.
    m_services.answer(m_dialog->requestId(), 4242, {5, 6});
    deliver(m_dialog->requestId());
    select(0);
    EXPECT_FALSE(formstest::saveWindowShot(m_dialog.get(), "player-search").isEmpty());
}

} // namespace playersearchtest
