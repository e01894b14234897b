#pragma once
// The combinations panel of a classic Chinese-poker table window of the table host: the client
// (seat 0) arranges the cards the test puts in the window's drawing data.

#include "forms/tablehost.h"

#include "forms/table/chinese/ctablechinesecombinationspanel.h"
#include "forms/table/chinese/ctablechinesehandsresultspanel.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "gamestate/cclientgamestate.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscene.h"
#include "logic/cardutils.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace replaytest
{

using Poker::forms::CTableChineseCombinationsPanel;

class ChineseCombinationsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Poker::forms::registerChinesePanels(Poker::forms::tableWindowFactory());
        m_window = m_host.open(m_host.cashTable(3, 'N', 'F'));
        ASSERT_NE(m_window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
        m_helper = dynamic_cast<Poker::gui::CGameDataHelper*>(m_window->dataHelper());
        m_graphics = dynamic_cast<Poker::gui::CTableGraphicsData*>(m_window->graphicsData());
        ASSERT_NE(m_helper, nullptr);
        ASSERT_NE(m_graphics, nullptr);
        m_state = Poker::testsupport::CTableFixtures::classicChineseDeal();
        m_state.m_activeIdx = 0;
        m_helper->setDrawingState(std::make_shared<Poker::CClientGameState>(m_state));
    }
    void TearDown() override { m_host.closeAll(); }

    // The window's own panel (null when it made none).
    CTableChineseCombinationsPanel* panel() const
    {
        return dynamic_cast<CTableChineseCombinationsPanel*>(m_window->chineseCombinationsPanel());
    }

    // The client's unplaced cards become the given ones; the panel follows them as the window
    // asks it to.
    void holdCards(const std::vector<int>& cards)
    {
        m_graphics->m_unplacedCards = cards;
        panel()->updateCombinations();
        panel()->updateButtons();
    }

    static int card(int rank, int suit) { return Poker::makeCard(rank, suit); }

    kavtest::CTableHost m_host;
    Poker::forms::CTableDialog* m_window = nullptr;
    Poker::gui::CGameDataHelper* m_helper = nullptr;
    Poker::gui::CTableGraphicsData* m_graphics = nullptr;
    Poker::CClientGameState m_state;
};

} // namespace replaytest
