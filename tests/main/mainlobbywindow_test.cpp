// The lobby window's services over a manager with a recording session model and UI: a tapped
// control reaches the session's analytics as a click only while logged in, and an id names an open
// dialog when it is the exact decimal id of an open tournament lobby window.

#include "../clientcore/appmanagertestsupport.h"
#include "../clientcore/sessionfakes.h"

#include "main/cmainlobbywindow.h"

#include "clientcore/appmanager/cappmanager.h"
#include "forms/mainlobby/imainlobbyservices.h"

#include <gtest/gtest.h>

namespace mainlobbywindowtest
{

namespace
{

// The services alone: no lobby window is built.
class CServicesWindow : public Poker::main::CMainLobbyWindow
{
public:
    explicit CServicesWindow(Poker::cc::CAppManager& manager) : CMainLobbyWindow(manager, CServicesOnly()) {}
};

class MainLobbyWindowServices : public ::testing::Test
{
protected:
    MainLobbyWindowServices()
    {
        m_manager.setSessionModel(&m_model);
        m_manager.setSessionUi(&m_ui);
    }

    sessiontest::Log m_log;
    sessiontest::CRecordingSessionModel m_model{m_log};
    sessiontest::CFakeSessionUi m_ui{m_log};
    Poker::cc::CAppManager m_manager{nullptr};
    CServicesWindow m_window{m_manager};
};

} // namespace

TEST_F(MainLobbyWindowServices, ATappedControlIsAnAnalyticsClickWhileLoggedIn)
{
    // The lobby's controls reach the window through the installed services.
    Poker::forms::IMainLobbyManager* manager = Poker::forms::mainLobbyManager();
    ASSERT_EQ(manager, &m_window);
    manager->trackClick("cashier");
    manager->trackClick("openaccount");
    m_model.authorized = false;
    manager->trackClick("cashier");
    EXPECT_EQ(m_log, (sessiontest::Log{"event cashier/click", "event openaccount/click"}));
}

TEST_F(MainLobbyWindowServices, AnOpenTournamentLobbyWindowIsADialogOfItsDecimalId)
{
    m_ui.lobbies = {42, 4294967295u};
    const struct
    {
        const char* id;
        bool open;
    } cases[] = {{"42", true},   {"4294967295", true}, {"43", false},  {"042", false},
                 {"+42", false}, {" 42", false},       {"42 ", false}, {"4294967296", false},
                 {"-42", false}, {"", false},          {"0", false},   {"abc", false}};
    for (const auto& c : cases)
        EXPECT_EQ(m_window.hasDialog(c.id), c.open) << "'" << c.id << "'";
    // Closing the window ends it.
    m_ui.lobbies.erase(42);
    EXPECT_FALSE(m_window.hasDialog("42"));
}

} // namespace mainlobbywindowtest
