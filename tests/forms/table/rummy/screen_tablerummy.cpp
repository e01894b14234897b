// The rummy table window under Xvfb: "rummy-window-turn.png" (the client's grouped hand with a
// card selected, the decks, the finish slot, the turned wild joker, the rummy action buttons and
// the sort, group, results and score board buttons), "rummy-window-turn-de.png" (the same in
// German), "rummy-window-results.png" (the results panel and the pause count-down) and
// "rummy-window-lost.png" / "rummy-window-lost-de.png" (the lost game server's message).
#include "rummywindowfixture.h"
#include "windowshot.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "gui/ui/iactionbutton.h"

namespace rummywindowtest
{

class RummyWindowScreen : public RummyWindowTest
{
protected:
    static CRummyClientGameState turn()
    {
        CRummyClientGameState s =
            deal({card(11, 0), card(11, 1), card(11, 2), card(0, 0), card(1, 0), card(2, 0), card(3, 0),
                  card(kSeven, 1), card(8, 2), card(9, 2), card(10, 2), card(4, 3), kJoker, card(12, 1)},
                 {31, 32, 35}, 'W');
        Poker::CCardsSet hand(s.m_seats[0].m_cards.cards());
        hand.setGroups({3, 4, 4, 3});
        s.m_seats[0].m_cards = hand;
        for (size_t i = 1; i < s.m_seats.size(); ++i)
        {
            s.m_seats[i].m_cards = Poker::CCardsSet(std::vector<int>(13, -1));
            s.m_seats[i].m_points = int32_t(12 * i);
        }
        s.m_seats[0].m_points = 20;
        s.m_openDeck.push_back({card(6, 2), 3});
        return s;
    }

    void turnPicture(const char* name)
    {
        open('W');
        apply(turn());
        data().selectClientCard(13);
        m_window->SetActionControls(true);
        m_window->parseGraphicData(true);
        m_window->EnableControls();
        EXPECT_NE(m_window->findActionButton(31), nullptr);
        EXPECT_FALSE(formstest::saveWindowShot(m_window, name).isEmpty());
    }
};

TEST_F(RummyWindowScreen, TheClientsTurn)
{
    turnPicture("rummy-window-turn");
}

TEST_F(RummyWindowScreen, TheClientsTurnInGerman)
{
    Poker::CLocalizedStringBundle& skin =
        Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    turnPicture("rummy-window-turn-de");
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

TEST_F(RummyWindowScreen, TheResultsAndThePause)
{
    open('W');
    CRummyClientGameState s = turn();
    s.m_availableActions.clear();
    s.m_rummyTableState = CTableDialogRummy::kStateResults;
    Poker::CRummyHandResults results;
    results.m_handNumber = 1;
    for (uint64_t seat = 0; seat < s.m_seats.size(); ++seat)
    {
        Poker::CRummySeatResult& r = results.m_seats[seat];
        r.m_score = seat == 2 ? 0 : int32_t(10 + 7 * seat);
        r.m_won = seat == 2 ? 1 : 0;
        r.m_funds = seat == 2 ? 5400 : -1800;
    }
    s.m_handResults.push_back(results);
    apply(s);
    s.m_rummyTableState = CTableDialogRummy::kStatePause;
    s.m_pausedSec = 10;
    apply(s);
    m_window->resultsButton()->click();
    m_window->parseGraphicData(true);
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "rummy-window-results").isEmpty());
}

// The window's message shown through its own path.
class CMessageRummy : public CTableDialogRummy
{
public:
    using CTableDialogCommon::showTableMessage;
    using CTableDialogRummy::CTableDialogRummy;
};

// "rummy-window-lost.png" and "rummy-window-lost-de.png": the lost game server's message on the
// felt over the decks, in English and German.
TEST_F(RummyWindowScreen, TheLostServerMessage)
{
    Poker::CLocalizedStringBundle& skin =
        Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings;
    for (const char* language : {"", "de"})
    {
        skin.setSuffix(language);
        Poker::CLocalizedStringBundle::instance().setSuffix(language);
        auto* opened = m_host.openAs<CMessageRummy>(m_host.cashTable(4, 'W', 'F'));
        ASSERT_NE(opened, nullptr);
        m_window = opened;
        apply(turn());
        m_window->parseGraphicData(true);
        opened->showTableMessage(m_window->getString("dlg.table.disconnected"));
        EXPECT_FALSE(
            formstest::saveWindowShot(m_window, *language != 0 ? "rummy-window-lost-de" : "rummy-window-lost")
                .isEmpty());
    }
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

} // namespace rummywindowtest
