#pragma once
// What the tests of the poker table's pre-action boxes and action controls share: a table window
// that records the actions it would send and the option setters and add-chips calls it makes,
// game states with the player seated in a running hand, and bet-size controls that answer a
// typed amount.

#include "tabledialogfixture.h"

#include "gamestate/cclientgamestate.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "scl/ui/icheckbox.h"
#include "table/cgamedatahelper.h"

#include <memory>
#include <string>
#include <vector>

namespace autoactiontest
{

using Poker::CClientGameState;
using Poker::forms::CTableDialog;

// Records performPlayerAction ("act <action> <confirm> <automatic>"; sent on with m_sendActions),
// the option setters and the add-chips call; plays no sound but records it.
class CRecordingTable : public CTableDialog
{
public:
    using CTableDialog::CTableDialog;

    bool performPlayerAction(int action, bool confirm, bool automatic) override
    {
        m_calls.push_back("act " + std::to_string(action) + (confirm ? " confirm" : "") +
                          (automatic ? " auto" : ""));
        return m_sendActions ? CTableDialog::performPlayerAction(action, confirm, automatic) : true;
    }
    void setMuckLosingHand(bool value) override
    {
        m_calls.push_back(std::string("muck ") + (value ? "on" : "off"));
        CTableDialog::setMuckLosingHand(value);
    }
    void setRunItTwice(bool value) override
    {
        m_calls.push_back(std::string("run it twice ") + (value ? "on" : "off"));
        CTableDialog::setRunItTwice(value);
    }
    void addMoneyButtonClicked() override
    {
        m_calls.push_back("add chips");
        if (m_openAddChips)
            CTableDialog::addMoneyButtonClicked();
    }
    void playSound(int id) override { m_calls.push_back("sound " + std::to_string(id)); }

    // The add-chips calls open the real dialog too.
    bool m_openAddChips = false;

    // The table's own auto-rebuy: the threshold and the amount in big blinds.
    void setTableAutoRebuy(int64_t minimum, int64_t amount)
    {
        m_autoRebuyEnabled = true;
        m_autoRebuyMinLimit = minimum;
        m_autoRebuyAmount = amount;
    }
    void setCheckCallMode(int mode) { m_checkCallMode = mode; }
    int emptyStackGameId() const { return m_emptyStackGameId; }

    // The drawing state replaced; own turn: the helper's move clock gives the seat time.
    void show(const CClientGameState& state, bool ownTurn = false)
    {
        auto* helper = static_cast<Poker::gui::CGameDataHelper*>(dataHelper());
        helper->setDrawingState(std::make_shared<CClientGameState>(state));
        helper->m_turnTimeLeftMs = ownTurn ? 15000 : 0;
    }
    Poker::scl::ICheckBox* box(const char* node) const
    {
        return dynamic_cast<Poker::scl::ICheckBox*>(controlAt(node));
    }
    bool shown(const char* node) const
    {
        Poker::scl::IWindow* w = controlAt(node);
        return w != nullptr && w->isWindow() && !w->isHidden();
    }
    bool ticked(const char* node) const
    {
        Poker::scl::ICheckBox* b = box(node);
        return b != nullptr && b->checkState();
    }
    void tick(const char* node, bool on = true) const
    {
        if (Poker::scl::ICheckBox* b = box(node))
            b->setCheckState(on, false);
    }
    // The visible action buttons as "<action>:<caption with | for the line break>".
    std::vector<std::string> buttons() const
    {
        std::vector<std::string> out;
        for (const auto& b : actionButtons())
            if (b->isWindow() && !b->isHidden())
            {
                std::string text = b->text().toStdString();
                for (char& c : text)
                    if (c == '\n')
                        c = '|';
                out.push_back(std::to_string(b->action()) + ":" + text);
            }
        return out;
    }

    std::vector<std::string> m_calls;
    // The actions recorded also go the window's own way (to the room's services).
    bool m_sendActions = false;
};

class AutoActionTest : public tabletest::TableDialogTest
{
protected:
    static constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;
    static constexpr uint32_t kGameId = 4242;

    AutoActionTest() { m_host.m_model.m_configFlags["WaitBBActionEnabled"] = true; }

    CRecordingTable& open(const Poker::CTableInfoPermanent& table)
    {
        CRecordingTable* window = m_host.openAs<CRecordingTable>(table);
        EXPECT_NE(window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();
        window->m_calls.clear();
        return *window;
    }
    CRecordingTable& openCash(int32_t game = 'H', int32_t pot = 'U')
    {
        return open(m_host.cashTable(6, game, pot));
    }

    // Six seats, the player at seat 0 with 1000, every seat dealt two cards in round 1 of a
    // running hand; seat 1 acts. Blinds 5/10.
    static CClientGameState handState(int32_t game = 'H')
    {
        CClientGameState s(6);
        s.m_gameType = game;
        s.m_tableId = kTableId;
        s.m_gameId = kGameId;
        s.m_tableState = 1;
        s.m_roundN = 1;
        s.m_flags = Poker::CClientGameStateBase::kFlagA;
        s.m_clientIdx = 0;
        s.m_activeIdx = 1;
        s.m_secPerMove = 20;
        for (size_t i = 0; i < s.m_seats.size(); ++i)
        {
            Poker::CClientSeat& seat = s.m_seats[i];
            seat.m_playerId =
                i == 0 ? Poker::testsupport::CTableFixtures::kClientPlayerId : uint32_t(600 + i);
            seat.m_nick = i == 0 ? "Kira" : "Bot" + lum::base::CStringUtf8::fromUInt64(i);
            seat.m_cash = 1000;
            seat.m_stateFlags = Poker::CBaseSeat::kDealt;
            seat.m_cards = Poker::CCardsSet(std::vector<int>{int(2 * i), int(2 * i + 1)});
        }
        return s;
    }
    // The same between hands (state 0, nobody dealt).
    static CClientGameState seatedBetweenHands()
    {
        CClientGameState s = handState();
        s.m_tableState = 0;
        s.m_roundN = 0;
        s.m_flags = 0;
        s.m_activeIdx = Poker::CClientGameStateBase::kNoSeat;
        for (Poker::CClientSeat& seat : s.m_seats)
        {
            seat.m_stateFlags = 0;
            seat.m_cards = Poker::CCardsSet();
        }
        return s;
    }
    // The player's turn with the actions allowed.
    static CClientGameState turnState(std::set<int32_t> actions)
    {
        CClientGameState s = handState();
        s.m_activeIdx = 0;
        s.m_availableActions = std::move(actions);
        return s;
    }
    // The state stored as the newest of its game and the game listed for the table's entry 0, so
    // that it is the window's latest state; also drawn.
    void store(CRecordingTable& window, const CClientGameState& state)
    {
        m_host.m_model.m_games.addGameState({}, state);
        m_host.m_model.m_tables.addTableGame(kTableId, 0, state.m_gameId);
        window.show(state);
    }
    std::vector<std::string> commands() const
    {
        std::vector<std::string> out;
        for (const std::string& r : m_host.requests())
            if (r.rfind("PlayerCommand", 0) == 0)
                out.push_back(r);
        return out;
    }
    static std::string command(int code)
    {
        return "PlayerCommand " + std::to_string(kTableId) + " 0 " + std::to_string(code);
    }
};

} // namespace autoactiontest
