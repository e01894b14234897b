#pragma once
// What the rummy window's tests share: the window open at a rummy table of the host, rummy states
// in which the client (seat 0 of four) holds a hand, and the requests the window sent.

#include "tabledialogfixture.h"

#include "forms/table/window/ctabledialogrummy.h"
#include "gamestate/crummyclientgamestate.h"
#include "table/cgamedatahelperrummy.h"
#include "table/ctablegraphicsdatarummy.h"
#include "scl/ui/ibutton.h"
#include "timerdriver.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace rummywindowtest
{

using Poker::CRummyClientGameState;
using Poker::forms::CTableDialogRummy;

constexpr int card(int rank, int suit)
{
    return rank * 4 + suit;
}
constexpr int kJoker = 52;
constexpr int kAce = 12;
constexpr int kSeven = 5;
constexpr uint64_t kNoSeat = 255;

class RummyWindowTest : public tabletest::TableDialogTest
{
protected:
    static constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;

    void SetUp() override
    {
        m_host.m_options.animation = false;
        CTableDialogRummy::setWallClockSource([this] { return m_nowUs; });
    }
    void TearDown() override
    {
        m_host.closeAll();
        CTableDialogRummy::setWallClockSource(nullptr);
    }

    CTableDialogRummy& open(int32_t gameType = 'A')
    {
        m_window = m_host.openAs<CTableDialogRummy>(m_host.cashTable(4, gameType, 'F'));
        EXPECT_NE(m_window, nullptr);
        return *m_window;
    }

    // The client (seat 0) in a deal in play with the hand, to act with the actions; the wild
    // joker a seven of spades.
    static CRummyClientGameState deal(const std::vector<int>& hand, const std::set<int32_t>& allowed,
                                      int32_t gameType = 'A')
    {
        CRummyClientGameState s(4);
        s.m_gameType = gameType;
        s.m_potType = 'F';
        s.m_tableId = kTableId;
        s.m_gameId = 900;
        s.m_tableState = 1;
        s.m_rummyTableState = 2;
        s.m_secPerMove = 30;
        s.m_secRemains = 30;
        for (size_t i = 0; i < s.m_seats.size(); ++i)
        {
            Poker::CClientSeat& seat = s.m_seats[i];
            seat.m_playerId = uint32_t(700 + i);
            seat.m_nick = lum::base::CStringUtf8("Player " + std::to_string(i));
            seat.m_cash = 1000;
            seat.m_stateFlags = CTableDialogRummy::kSeatInDeal;
            seat.m_cards = Poker::CCardsSet(i == 0 ? hand : std::vector<int>(hand.size(), -1));
        }
        s.m_clientIdx = 0;
        s.m_activeIdx = 0;
        s.m_availableActions = allowed;
        s.m_wildJoker = card(kSeven, 3);
        s.m_openDeck.push_back({card(3, 1), 2});
        return s;
    }

    // The state drawn as the window's current one: the hand parsed, the reactions and controls run.
    void apply(const CRummyClientGameState& state)
    {
        auto* helper = m_window->rummyDataHelper();
        helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
        helper->m_turnTimeLeftMs = 30000;
        m_window->parseGraphicData(false);
        m_window->updateWithDrawingGameState(false, false);
        m_window->enableControlsNow();
        m_window->EnableControls();
    }

    Poker::gui::CTableGraphicsDataRummy& data() { return *m_window->rummyGraphicsData(); }

    // A point inside the hand's card i (its left edge: the next card covers the right part).
    Poker::scl::CPoint cardPoint(size_t i)
    {
        const Poker::scl::CPosition& p = data().m_clientCards.at(i).position;
        return Poker::scl::CPoint(p.x + 4, p.y + p.height / 2);
    }
    static Poker::scl::CPoint inside(const Poker::scl::CImageWithPoint& picture)
    {
        return Poker::scl::CPoint(picture.x + picture.width() / 2, picture.y + picture.height() / 2);
    }

    // "PlayEx"/"PlayerCommand" requests since the last call.
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const std::string& r : m_host.m_services.m_requests)
            if (r.rfind("PlayEx", 0) == 0 || r.rfind("PlayerCommand", 0) == 0 || r.rfind("StandUp", 0) == 0)
                out.push_back(r);
        m_host.m_services.m_requests.clear();
        return out;
    }
    static std::string playEx(int action, const std::string& cards = "")
    {
        return "PlayEx " + std::to_string(kTableId) + " 0 " + std::to_string(action) + " 0" + cards;
    }

    static bool shown(Poker::scl::IButton* button)
    {
        Poker::scl::IWindow* w = Poker::scl::WIN(button);
        return w != nullptr && w->isWindow() && !w->isHidden();
    }
    static bool enabled(Poker::scl::IButton* button)
    {
        return shown(button) && Poker::scl::WIN(button)->isEnabled();
    }

    // Lets the message boxes answer.
    void settle()
    {
        for (int i = 0; i < 5; ++i)
        {
            QCoreApplication::processEvents();
            QTest::qWait(5);
        }
    }

    CTableDialogRummy* m_window = nullptr;
    int64_t m_nowUs = 1000000000;
};

} // namespace rummywindowtest
