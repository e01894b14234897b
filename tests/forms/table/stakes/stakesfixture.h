#pragma once
// What the stake-controls tests share: the table host with the stake-controls panels made over a
// recording perform callback, scripted game states at the table, and the table skin with a
// vertical layout (a copy of the horizontal one) for the vertical window.

#include "tabledialogfixture.h"

#include "forms/table/play/ctablestakecontrolspanel.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestate.h"
#include "scl/ui/iwindow.h"
#include "table/cgamedatahelper.h"
#include "table/ctabledialogbase.h"

#include <QFile>
#include <QString>

#include <memory>
#include <string>
#include <vector>

namespace stakestest
{

using Poker::forms::CTableStakeControlsPanel;
using Poker::forms::ITableStakeControls;

class StakeControlsTest : public tabletest::TableDialogTest
{
protected:
    void SetUp() override
    {
        Poker::forms::tableWindowFactory().stakeControls =
            [this](Poker::forms::CTableDialog& window, ITableStakeControls::Kind kind,
                   std::function<bool(int)>) -> std::unique_ptr<ITableStakeControls>
        {
            const auto* helper = dynamic_cast<const Poker::gui::CGameDataHelper*>(window.dataHelper());
            return std::make_unique<CTableStakeControlsPanel>(kind == ITableStakeControls::kindSeparate,
                                                              window, *helper,
                                                              [this](int action)
                                                              {
                                                                  m_performed.push_back(action);
                                                                  return m_accept;
                                                              });
        };
    }
    void TearDown() override { Poker::gui::CTableDialogBase::setScreenOrientationSource({}); }

    static CTableStakeControlsPanel* panelOf(Poker::forms::CTableDialog& window)
    {
        return dynamic_cast<CTableStakeControlsPanel*>(window.stakeControls());
    }
    // The table's window opened with its stake panel; a fatal failure where either is missing.
    void openTable(const Poker::CTableInfoPermanent& table, Poker::forms::CTableDialog*& window,
                   CTableStakeControlsPanel*& panel)
    {
        window = m_host.open(table);
        ASSERT_NE(window, nullptr);
        panel = panelOf(*window);
        ASSERT_NE(panel, nullptr);
    }

    // The client (seat 0, 1000 behind) to act before the flop: small and big blind posted by seats
    // 1 and 2, call 10, raise by 20 up to 1000.
    static Poker::CClientGameState preFlop()
    {
        Poker::CClientGameState s(6);
        s.m_gameType = 'H';
        s.m_potType = 'U';
        s.m_tableId = kavtest::CTableHost::kTableId;
        s.m_gameId = 4100;
        s.m_roundN = 1;
        s.m_tableState = 2;
        for (size_t i = 0; i < s.m_seats.size(); ++i)
        {
            s.m_seats[i].m_playerId = uint32_t(500 + i);
            s.m_seats[i].m_cash = 1000;
        }
        s.m_seats[1].m_bet = 5;
        s.m_seats[2].m_bet = 10;
        s.m_clientIdx = 0;
        s.m_activeIdx = 0;
        s.m_callFunds = 10;
        s.m_minRaiseFunds = 20;
        s.m_maxRaiseFunds = 1000;
        s.m_stepFunds = 10;
        s.m_availableActions = {1, 3, 9};
        return s;
    }
    // After the flop: 100 in the pot, no bets, the client may check or bet from 10.
    static Poker::CClientGameState afterFlop()
    {
        Poker::CClientGameState s = preFlop();
        s.m_roundN = 2;
        for (auto& seat : s.m_seats)
            seat.m_bet = 0;
        s.m_desk.m_pot = 100;
        s.m_desk.m_board = {0, 17, 42};
        s.m_callFunds = 0;
        s.m_minRaiseFunds = 0;
        s.m_stepFunds = 10;
        s.m_availableActions = {1, 2, 8};
        return s;
    }
    static void setState(Poker::forms::CTableDialog& window, const Poker::CClientGameState& state)
    {
        static_cast<Poker::gui::CGameDataHelper*>(window.dataHelper())
            ->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
    }
    // The decision as the table window prepares it: slider, presets, the field at the smallest
    // amount, the controls shown.
    static void decide(CTableStakeControlsPanel& panel, int64_t smallest, int64_t roundBet = 0)
    {
        auto& c = panel.stakeControls();
        c.setStakeActive(true);
        c.prepareForDecision(smallest);
        c.setAmount(smallest, roundBet);
        c.show(true);
    }
    static std::string caption(Poker::scl::IWindow* window)
    {
        lum::base::CStringUtf8 text;
        window->getText(text);
        return text.c_str();
    }
    static bool shows(Poker::scl::IWindow* window) { return window->isWindow() && !window->isHidden(); }

    // The base table skin with "/table_vertical", a copy of "/table", so that a window under a
    // portrait screen is vertical.
    static SkinEdits verticalLayout()
    {
        QFile file(QString::fromUtf8(KAV_CONTENT_DIR) + "/skins/table/base/res.xml");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string text = file.readAll().toStdString();
        // The root node keeps its attributes.
        const size_t begin = text.find("\n  <table");
        const size_t openEnd = text.find(">\n", begin) + 2;
        const std::string attributes = text.substr(begin + 9, openEnd - 2 - begin - 9);
        const std::string close = "\n  </table>\n";
        const size_t end = text.find(close, begin);
        const std::string inner = text.substr(openEnd, end + 1 - openEnd);
        const std::string marker = "  <!-- The Chinese-poker table";
        return {
            {marker, "  <table_vertical" + attributes + ">\n" + inner + "  </table_vertical>\n" + marker}};
    }
    // The pop-up's node copied to "/stake_controls_vertical".
    static SkinEdits verticalStakeControls()
    {
        QFile file(QString::fromUtf8(KAV_CONTENT_DIR) + "/skins/table/base/res.xml");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        const std::string text = file.readAll().toStdString();
        const std::string open = "\n  <stake_controls>\n";
        const std::string close = "\n  </stake_controls>\n";
        const size_t begin = text.find(open);
        const size_t end = text.find(close, begin);
        const std::string inner = text.substr(begin + open.size(), end + 1 - begin - open.size());
        return {{"  </tableinformationpanel>\n", "  </tableinformationpanel>\n  <stake_controls_vertical>\n" +
                                                     inner + "  </stake_controls_vertical>\n"}};
    }
    void usePortraitScreen()
    {
        Poker::gui::CTableDialogBase::setScreenOrientationSource([] { return 1; });
    }

    std::vector<int> m_performed;
    bool m_accept = true;
};

} // namespace stakestest
