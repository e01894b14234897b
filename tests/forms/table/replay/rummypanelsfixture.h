/*
 * Lets a test describe a rummy game in m_state and then show it in a real panel. SetUp opens the
 * window and fills the seats, and the test adjusts cards, batch or deals. results() or board()
 * then hands a copy of that state to m_helper and loads a new panel into the window. Later edits
 * to m_state reach the helper only through another such call, and setKind must come before it
 * because it replaces the helper.
 */
#pragma once
// The rummy results panel and score board over a table window of the table host, on a rummy game
// data helper whose drawing state the test writes: four seats (three seated: Ann, Bo, Cy with running
// totals 10, 20, 30), batch 1 of 3, and the deals the test adds.
#include "forms/tablehost.h"

#include "forms/table/rummy/ctablerummyresultspanel.h"
#include "forms/table/rummy/ctablerummyscoreboardpanel.h"
#include "gamestate/crummyclientgamestate.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelperrummy.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <vector>

namespace replaytest
{

using Poker::forms::CTableRummyResultsPanel;
using Poker::forms::CTableRummyScoreBoardPanel;

class RummyPanelsTest : public ::testing::Test
{
protected:
    // A card by rank (0: two .. 12: ace) and suit, the first printed joker, and a hand in groups.
    static constexpr int kJoker = 52;
    // Rank 8 with suit 2 gives 34, the ten of hearts; the highest, rank 12 with suit 3, gives 51,
    // just below kJoker.
    static constexpr int card(int rank, int suit) { return rank * 4 + suit; }
    // Groups are sizes taken in card order: {4, 3, 3, 3} splits thirteen cards into a run of four
    // and three runs of three.
    static Poker::CCardsSet grouped(const std::vector<int>& cards, const std::vector<uint64_t>& groups)
    {
        Poker::CCardsSet set(cards);
        set.setGroups(groups);
        return set;
    }
    void SetUp() override
    {
        m_window = m_host.open(m_host.cashTable(6));
        ASSERT_NE(m_window, nullptr);
        setKind('V');
        m_state = Poker::CRummyClientGameState(4);
        const char* nicks[] = {"Ann", "Bo", "Cy", ""};
        for (size_t i = 0; i < 4; ++i)
        {
            // The fourth seat stays empty through player id 0 and an empty nick, yet it still gets
            // 40 points.
            m_state.m_seats[i].m_playerId = i < 3 ? uint32_t(700 + i) : 0;
            m_state.m_seats[i].m_nick = nicks[i];
            m_state.m_seats[i].m_points = int32_t(10 * (i + 1));
        }
        m_state.m_seats[0].m_cards = Poker::CCardsSet(std::vector<int>{0, 4, 8});
        m_state.m_batchNumber = 1;
        m_state.m_batchCount = 3;
    }
    // Panels hidden by a test are still in m_panels, so they are destroyed here too, before their
    // window closes.
    void TearDown() override
    {
        for (Poker::gui::IPokerPanel* panel : m_panels)
            Poker::gui::IPokerDialog::destroyPanel(panel);
        m_host.closeAll();
    }
    void setKind(int32_t gameType)
    {
        // Works on a copy, so the window's own table info keeps its game type.
        Poker::CTableInfoPermanent table = m_window->dataHelper()->tableInfo();
        table.m_gameType = gameType;
        m_helper = std::make_unique<Poker::gui::CGameDataHelperRummy>(table, 0, false);
    }
    void addDeal(int hand,
                 const std::vector<std::tuple<uint64_t, int32_t, int32_t, long long, int32_t>>& results)
    {
        Poker::CRummyHandResults deal;
        deal.m_handNumber = hand;
        // Seats missing from the list get no result in this deal.
        for (const auto& [seat, score, won, funds, type] : results)
            deal.setSeatResult(seat, score, won, funds, type);
        m_state.m_handResults.push_back(deal);
    }
    template <class TPanel> TPanel& place(TPanel* panel)
    {
        m_helper->setDrawingState(std::make_shared<Poker::CRummyClientGameState>(m_state));
        m_window->resLoader().loadControl(m_window, -1, 0, panel);
        Poker::scl::WIN(panel)->showWindow(true);
        m_panels.push_back(panel);
        return *panel;
    }
    CTableRummyResultsPanel& results()
    {
        return place(new CTableRummyResultsPanel(&m_host.m_session, nullptr, *m_helper));
    }
    CTableRummyScoreBoardPanel& board()
    {
        return place(new CTableRummyScoreBoardPanel(&m_host.m_session, nullptr, nullptr, *m_helper));
    }
    template <class TPanel> std::string cell(TPanel& panel, int row, const char* column)
    {
        return panel.gridRowColData(&panel.grid(), row, column).toStdString();
    }

    kavtest::CTableHost m_host;
    Poker::forms::CTableDialog* m_window = nullptr;
    std::unique_ptr<Poker::gui::CGameDataHelperRummy> m_helper;
    Poker::CRummyClientGameState m_state;
    std::vector<Poker::gui::IPokerPanel*> m_panels;
};

} // namespace replaytest
