// The poker table's boxes and buttons in a real window under Xvfb, over the recorded Hold'em hand
// of the fixtures stored up to a chosen message: "table-preaction.png" (the captioned pre-action
// boxes while another seat acts; "table-preaction-de.png" in German before any bet), "table-turn.png"
// and "table-turn-de.png" (the player's turn with its two-line captions).
#include "autoactionfixture.h"
#include "windowshot.h"

#include "config/clocalizedstringbundle.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"

#include <QTest>

namespace autoactiontest
{

class AutoActionScreen : public AutoActionTest
{
protected:
    using CMessages = std::vector<Poker::testsupport::CRecordedMessage>;

    // The hand's messages up to the first one the test picks, stored (the picked one changed by
    // the test first); false when none fits.
    bool storeUntil(const std::function<bool(const CClientGameState&)>& pick, CClientGameState& picked,
                    const std::function<void(CClientGameState&)>& change = {})
    {
        const CMessages messages = Poker::testsupport::CTableFixtures::dealHoldemHand(
            kTableId, Poker::testsupport::CTableFixtures::kHoldemGameId,
            Poker::testsupport::CTableFixtures::kClientPlayerId);
        for (const auto& m : messages)
        {
            CClientGameState state = m.state;
            const bool last = pick(state);
            if (last && change)
                change(state);
            m_host.m_model.m_games.addGameState(m.events, state);
            if (last)
            {
                picked = state;
                m_host.m_model.m_tables.addTableGame(kTableId, 0, state.m_gameId);
                return true;
            }
        }
        return false;
    }
    static bool clientInHand(const CClientGameState& s)
    {
        return s.m_clientIdx < s.m_seats.size() && s.m_seats[s.m_clientIdx].isDealt() &&
               (s.m_seats[s.m_clientIdx].m_stateFlags & Poker::CBaseSeat::kFolded) == 0 &&
               s.m_tableState == 1;
    }
    // The player still in the hand, another seat to act. The boxes apply after the first round
    // and with the state's flag A, which the recorded hand never reaches while the player is in
    // it: the picked state is moved there (and, unbet, to a round nobody has bet in yet).
    void preActionPicture(const char* name, bool unbet)
    {
        CClientGameState waiting;
        ASSERT_TRUE(storeUntil(
            [](const CClientGameState& s) {
                return clientInHand(s) && s.m_activeIdx != s.m_clientIdx && s.m_maxBet > 0 &&
                       s.m_activeIdx == 4;
            },
            waiting,
            [unbet](CClientGameState& s)
            {
                s.m_roundN = 1;
                s.m_flags |= Poker::CClientGameStateBase::kFlagA;
                if (!unbet)
                    return;
                s.m_maxBet = 0;
                for (Poker::CClientSeat& seat : s.m_seats)
                {
                    seat.m_bet = 0;
                    seat.m_stateFlags &= ~Poker::CBaseSeat::kHasBet;
                }
            }));
        CRecordingTable& window = open(m_host.m_fixtures.addCashTable(kTableId, 'H', 'U', 5, 10, 6));
        window.show(waiting);
        window.parseGraphicData(true);
        window.updateSeatOptionControls();
        window.UpdateAutoActionCheckboxes();
        EXPECT_TRUE(window.shown("/chkcheckcall"));
        EXPECT_TRUE(window.shown("/chkcheckcallany"));
        EXPECT_TRUE(window.shown(unbet ? "/chkcheckfold" : "/chkfold"));
        window.tick("/chkcheckcallany");
        window.EnableControls();
        EXPECT_FALSE(formstest::saveWindowShot(&window, name).isEmpty());
    }
    void turnPicture(const char* name)
    {
        CClientGameState turn;
        ASSERT_TRUE(storeUntil(
            [](const CClientGameState& s)
            { return clientInHand(s) && s.m_activeIdx == s.m_clientIdx && s.m_availableActions.size() > 1; },
            turn));
        CRecordingTable& window = open(m_host.m_fixtures.addCashTable(kTableId, 'H', 'U', 5, 10, 6));
        window.show(turn, true);
        window.parseGraphicData(true);
        window.SetActionControls(true);
        const std::vector<std::string> b = window.buttons();
        EXPECT_GE(b.size(), 2u);
        for (const std::string& caption : b)
            EXPECT_NE(caption.find('|'), std::string::npos) << caption;
        window.updateSeatOptionControls();
        window.EnableControls();
        EXPECT_FALSE(formstest::saveWindowShot(&window, name).isEmpty());
    }
};

TEST_F(AutoActionScreen, ThePreActionBoxesBeforeTheTurn)
{
    preActionPicture("table-preaction", false);
}

TEST_F(AutoActionScreen, ThePreActionBoxesInGermanBeforeAnyBet)
{
    Poker::CLocalizedStringBundle& skin =
        Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    preActionPicture("table-preaction-de", true);
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

TEST_F(AutoActionScreen, ThePlayersTurn)
{
    turnPicture("table-turn");
}

TEST_F(AutoActionScreen, ThePlayersTurnInGerman)
{
    Poker::CLocalizedStringBundle& skin =
        Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    turnPicture("table-turn-de");
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

} // namespace autoactiontest
