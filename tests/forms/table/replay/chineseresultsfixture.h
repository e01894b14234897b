#pragma once
// The Chinese-poker results panel over a poker table window of the table host, reading a pineapple
// game of three seats whose drawing state the test writes (the batch's hand, the table state and
// the points of each finished hand).

#include "forms/tablehost.h"

#include "forms/table/chinese/ctablechinesehandsresultspanel.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "gamestate/cclientgamestate.h"
#include "gui/base/cresloader.h"
#include "records/game/cchinesehandresults.h"
#include "table/cgamedatahelper.h"

#include <QCoreApplication>

#include <gtest/gtest.h>

#include <memory>

namespace replaytest
{

using Poker::forms::CTableChineseHandsResultsPanel;

class ChineseResultsTest : public ::testing::Test
{
protected:
    static constexpr uint32_t kFirstPlayer = Poker::testsupport::CTableFixtures::kClientPlayerId;

    void SetUp() override
    {
        Poker::forms::registerChinesePanels(Poker::forms::tableWindowFactory());
        // The poker window of the host hosts the panel; the panel reads a pineapple table's game.
        m_window = m_host.open(m_host.cashTable(6));
        ASSERT_NE(m_window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
        Poker::CTableInfoPermanent table = m_window->dataHelper()->tableInfo();
        table.m_gameType = 'I';
        table.m_seats = 3;
        m_helper = std::make_unique<Poker::gui::CGameDataHelper>(table, 0, false);
        m_state = Poker::testsupport::CTableFixtures::chinesePineappleState();
    }
    void TearDown() override
    {
        Poker::gui::IPokerPanel* panel = m_panel;
        m_panel = nullptr;
        Poker::gui::IPokerDialog::destroyPanel(panel);
        m_host.closeAll();
    }

    // The hands' points: hand n gives seat k the points[n - 1][k].
    void setHands(int d, int32_t tableState, const std::vector<std::vector<int32_t>>& points)
    {
        m_state.m_chineseBatchIdx = uint64_t(d);
        m_state.m_tableState = tableState;
        m_state.m_chineseHandResults.clear();
        for (size_t n = 0; n < points.size(); ++n)
        {
            Poker::CChineseHandResults results(int32_t(n + 1));
            for (size_t k = 0; k < points[n].size(); ++k)
                results.setPlayerPoints(kFirstPlayer + uint32_t(k), points[n][k]);
            m_state.m_chineseHandResults.push_back(results);
        }
        m_helper->setDrawingState(std::make_shared<Poker::CClientGameState>(m_state));
    }

    // The panel made and placed in the window as the window places its own.
    CTableChineseHandsResultsPanel& panel()
    {
        if (m_panel == nullptr)
        {
            m_panel = new CTableChineseHandsResultsPanel(&m_host.m_session, nullptr, *m_window, *m_helper);
            m_window->resLoader().loadControl(m_window, -1, 0, m_panel);
            Poker::scl::WIN(m_panel)->showWindowImmediately(true);
        }
        return *m_panel;
    }

    std::vector<std::string> row(int r)
    {
        std::vector<std::string> texts;
        for (int c = 0; c < panel().columnCount(); ++c)
            texts.push_back(panel().cellText(r, c, nullptr).toStdString());
        return texts;
    }

    kavtest::CTableHost m_host;
    Poker::forms::CTableDialog* m_window = nullptr;
    std::unique_ptr<Poker::gui::CGameDataHelper> m_helper;
    Poker::CClientGameState m_state;
    CTableChineseHandsResultsPanel* m_panel = nullptr;
};

} // namespace replaytest
