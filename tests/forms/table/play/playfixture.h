#pragma once
// What the player-action and seat-option tests share: the table host with recording bet-size
// controls, a poker window that counts its skin loads, and game states in which the client (seat
// 0) is to act.

#include "tabledialogfixture.h"

#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestate.h"
#include "table/cgamedatahelper.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iwindow.h"

#include <QCoreApplication>
#include <QTest>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace playtest
{

// A poker window that counts the skin loads that reach its controls.
class CCountingTableDialog : public Poker::forms::CTableDialog
{
public:
    using CTableDialog::CTableDialog;
    void afterLoadSkin() override
    {
        ++m_skinLoads;
        CTableDialog::afterLoadSkin();
    }
    int m_skinLoads = 0;
};

class PlayTest : public tabletest::TableDialogTest
{
protected:
    static constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;

    void SetUp() override
    {
        m_host.m_options.animation = false;
        Poker::forms::tableWindowFactory().stakeControls =
            [this](Poker::forms::CTableDialog&, Poker::forms::ITableStakeControls::Kind kind,
                   std::function<bool(int)>) -> std::unique_ptr<Poker::forms::ITableStakeControls>
        {
            auto made = std::make_unique<tabletest::CRecordingStakeControls>(kind, m_stakeLog);
            made->m_kind = m_separate ? Poker::forms::ITableStakeControls::kindSeparate
                                      : Poker::forms::ITableStakeControls::kindEmbedded;
            m_stakes = made.get();
            return made;
        };
    }

    CCountingTableDialog* open(const Poker::CTableInfoPermanent& table)
    {
        m_window = m_host.openAs<CCountingTableDialog>(table);
        return m_window;
    }

    // The client at seat 0 of six to act in a hand of the table's game, 1000 behind, with the
    // actions allowed; no bets yet.
    static Poker::CClientGameState turn(const std::set<int32_t>& allowed, int32_t gameType = 'H',
                                        int32_t potType = 'U')
    {
        Poker::CClientGameState s(6);
        s.m_gameType = gameType;
        s.m_potType = potType;
        s.m_tableId = kTableId;
        s.m_gameId = 4100;
        s.m_roundN = 1;
        s.m_tableState = 2;
        s.m_secPerMove = 15;
        s.m_secRemains = 15;
        for (size_t i = 0; i < s.m_seats.size(); ++i)
        {
            s.m_seats[i].m_playerId = uint32_t(500 + i);
            s.m_seats[i].m_cash = 1000;
            s.m_seats[i].m_stateFlags = Poker::CBaseSeat::kDealt;
        }
        s.m_clientIdx = 0;
        s.m_activeIdx = 0;
        s.m_stepFunds = 20;
        s.m_minRaiseFunds = 30;
        s.m_maxRaiseFunds = 990;
        s.m_availableActions = allowed;
        return s;
    }

    // The state drawn as the window's current one, with move time left.
    void setState(const Poker::CClientGameState& state)
    {
        auto* helper = static_cast<Poker::gui::CGameDataHelper*>(m_window->dataHelper());
        helper->setDrawingState(std::shared_ptr<const Poker::CClientGameStateBase>(state.clone()));
        helper->m_turnTimeLeftMs = 15000;
    }

    // The requests of the window since the last call, from the first "PlayEx" or "PlayerCommand".
    std::vector<std::string> sent()
    {
        std::vector<std::string> out;
        for (const std::string& r : m_host.m_services.m_requests)
            if (r.rfind("PlayEx", 0) == 0 || r.rfind("PlayerCommand", 0) == 0 || r.rfind("sit out", 0) == 0)
                out.push_back(r);
        m_host.m_services.m_requests.clear();
        return out;
    }

    static std::string playEx(int action, int64_t funds, const std::string& cards = "")
    {
        return "PlayEx " + std::to_string(kTableId) + " 0 " + std::to_string(action) + " " +
               std::to_string(funds) + cards;
    }
    static std::string command(int code)
    {
        return "PlayerCommand " + std::to_string(kTableId) + " 0 " + std::to_string(code);
    }

    // The boxes answered so far (each answered on the next turn of the event loop).
    QStringList boxes()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
        return m_host.m_boxes.texts();
    }

    // The window's control with the id (null: none).
    Poker::scl::IWindow* withId(int id)
    {
        for (Poker::scl::IWindow* child : m_window->childWindows())
            if (child->ctrlID() == id)
                return child;
        return nullptr;
    }

    Poker::scl::ICheckBox* box(const char* node)
    {
        return dynamic_cast<Poker::scl::ICheckBox*>(at(*m_window, node));
    }

    CCountingTableDialog* m_window = nullptr;
    tabletest::CRecordingStakeControls::CLog m_stakeLog;
    tabletest::CRecordingStakeControls* m_stakes = nullptr;
    bool m_separate = false;
};

} // namespace playtest
