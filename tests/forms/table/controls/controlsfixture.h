#pragma once
// What the table controls' tests share: a recording stand-in for the controls' services (away
// and player-command requests, the connection level, the lobby configuration, the sit-out counts
// of the other windows, the anti-bot flag), a poker window that records the steps other parts
// fill, a steady clock the test moves, and the table's connected game server.

#include "tabledialogfixture.h"

#include "forms/table/play/itablecontrolsservices.h"

#include "catalogue/catalogue.h"
#include "gamestate/cclientgamestatebase.h"
#include "table/cgamedatahelperbase.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "serializer/cprotocol.h"

#include "../../../stores/fakeserverworld.h"

#include <chrono>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace tabletest
{

// Requests as "GoToAway <table> <entry>". A sent
// "GoToAway" counts as pending in the table services from then on, as the data model's would.
class CRecordingControlsServices : public Poker::forms::ITableControlsServices
{
public:
    explicit CRecordingControlsServices(kavtest::CRecordingTableServices& table) : m_table(table) {}
    void goToAway(uint32_t tableId, uint32_t entryIdx, const void* /*requester*/) override
    {
        m_requests.push_back("GoToAway " + std::to_string(tableId) + " " + std::to_string(entryIdx));
        m_table.m_pending.insert("16 " + std::to_string(tableId) + " " + std::to_string(entryIdx));
    }
    int connectionQuality() override { return m_quality; }
    bool isLoginPending() override { return m_loginPending; }
    bool lobbyConfigurationReceived() override { return m_configured; }
    int sittingOutTableCount() override { return m_sittingOut; }
    bool hasTableInPlay() override { return m_inPlay; }
    void setAntiBotPassed() override { m_antiBotPassed = true; }

    kavtest::CRecordingTableServices& m_table;
    std::vector<std::string> m_requests;
    int m_quality = 0;
    bool m_loginPending = false;
    bool m_configured = true;
    int m_sittingOut = 0;
    bool m_inPlay = false;
    bool m_antiBotPassed = false;
};

// Records what the later parts of the window are asked to do.
class CControlsTableDialog : public Poker::forms::CTableDialog
{
public:
    using CTableDialog::CTableDialog;

    void updateActionButtonEnabled(Poker::gui::IActionButton* /*button*/) override { ++m_buttonUpdates; }
    void showAutoActionBoxes(bool show) override { record(show ? "auto boxes shown" : "auto boxes hidden"); }
    void returnFromAway(int ctrlId) override { record("return " + std::to_string(ctrlId)); }
    void tournamentHookA() override { record("hook A"); }
    void tournamentHookB() override { record("hook B"); }
    bool performAutoAction() override
    {
        record("auto action");
        return m_autoActionPerformed;
    }
    void UpdateAutoActionCheckboxes() override { record("update auto boxes"); }
    bool isSoundEnabled() const override { return sound(); }
    void playSound(int id) override { record("sound " + std::to_string(id)); }

    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : m_calls)
            n += c == call ? 1 : 0;
        return n;
    }
    void record(const std::string& call) { m_calls.push_back(call); }

    std::vector<std::string> m_calls;
    int m_buttonUpdates = 0;
    bool m_autoActionPerformed = false;
};

class TableControlsTest : public TableDialogTest
{
protected:
    TableControlsTest()
    {
        Poker::catalogue::registerCatalogue(m_protocol);
        Poker::forms::CTableDialogCommon::setControlsServicesSource([this](Poker::cdm::IClientSessionState*)
                                                                    { return &m_controls; });
        Poker::gui::IPokerDialog::setSteadyClock([this] { return m_now; });
        m_host.m_options.sound = true;
    }
    ~TableControlsTest() override
    {
        m_host.closeAll();
        m_host.m_services.m_gameServer.reset();
        m_server.reset();
        Poker::gui::IPokerDialog::setSteadyClock({});
        Poker::forms::CTableDialogCommon::setControlsServicesSource({});
    }

    // The table's game server, connected; windows opened afterwards hold it.
    void connectServer()
    {
        m_server = std::make_shared<Poker::cdm::CServerCB>(&m_world, "game-1");
        m_server->connect(Poker::cdm::CServerAddress{"10.0.0.1", 7001}, false);
        m_host.m_services.m_gameServer = m_server;
    }
    // The table services' "PlayerCommand" requests.
    std::vector<std::string> playerCommands() const
    {
        std::vector<std::string> commands;
        for (const std::string& request : m_host.requests())
            if (request.rfind("PlayerCommand ", 0) == 0)
                commands.push_back(request);
        return commands;
    }
    CControlsTableDialog* open(const Poker::CTableInfoPermanent& table)
    {
        m_window = m_host.openAs<CControlsTableDialog>(table);
        if (m_window != nullptr)
            m_window->m_calls.clear();
        return m_window;
    }
    // The drawing state with six seats, the player at seat 2 with the flags, the table state and
    // the allowed actions (the player's turn when any).
    Poker::CClientGameStateBase& seat(uint32_t flags, int32_t tableState = 1, std::set<int32_t> actions = {})
    {
        Poker::CClientGameStateBase* s = m_window->dataHelper()->detachDrawingState();
        s->m_seats.resize(6);
        for (size_t i = 0; i < s->m_seats.size(); ++i)
            s->m_seats[i].m_playerId = i == 2 || i == 4 ? uint32_t(100 + i) : 0;
        s->m_clientIdx = 2;
        s->m_seats[2].m_stateFlags = flags;
        s->m_tableState = tableState;
        s->m_availableActions = std::move(actions);
        s->m_activeIdx = s->m_availableActions.empty() ? 4 : 2;
        return *s;
    }
    void advance(int ms) { m_now += std::chrono::milliseconds(ms); }
    // Action buttons by their number ("/btnaction3" is the third): the poker window keeps a bet
    // button's caption in its control tag, where other controls keep their node.
    Poker::scl::IWindow* control(const char* node)
    {
        const std::string path(node);
        const std::string prefix = "/btnaction";
        if (path.compare(0, prefix.size(), prefix) == 0 && path.size() > prefix.size())
        {
            const size_t index = std::stoul(path.substr(prefix.size()));
            const auto& buttons = m_window->actionButtons();
            return index >= 1 && index <= buttons.size()
                       ? dynamic_cast<Poker::scl::IWindow*>(buttons[index - 1].get())
                       : nullptr;
        }
        return at(*m_window, node);
    }
    std::string textOf(const char* node)
    {
        lum::base::CStringUtf8 text;
        if (Poker::scl::IWindow* w = control(node))
            w->getText(text);
        return text.toStdString();
    }

    static constexpr uint32_t kTableId = kavtest::CTableHost::kTableId;
    CProtocol m_protocol;
    Poker::cdm::test::CFakeWorld m_world;
    std::shared_ptr<Poker::cdm::CServerCB> m_server;
    CRecordingControlsServices m_controls{m_host.m_services};
    std::chrono::steady_clock::time_point m_now =
        std::chrono::steady_clock::time_point() + std::chrono::hours(48);
    CControlsTableDialog* m_window = nullptr;
};

} // namespace tabletest
