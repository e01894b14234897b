/*
 * Runs the extended main lobby against doubles and gives tests a window they can start on demand.
 * The constructor installs the manager, factory, model, quit handler and dialog services, and
 * clears the shared filters; start() then creates the lobby, which asks the factory for its
 * embedded panels. What the lobby tells its panels, and the screen views it reports, are collected
 * in vectors. The destructor destroys the lobby first and only then removes what it was using.
 */
#pragma once
// The extended lobby's tests: the main lobby's manager and factory doubles, with the embedded panels
// of the extended lobby (a real treasure chest corner, cash-games and spin-and-go stand-ins).

#include "mainlobbymodel.h"

#include "forms/mainlobby/cmainlobbyextended.h"
#include "forms/web/chestforms.h"
#include "gui/ui/idialogservices.h"

namespace lobbytest
{

// The cash-games panel's stand-in: placed from the lobby's node, it records what the lobby tells it.
class CCashGamesPanel : public CPathPanel, public Poker::forms::ICashGamesMainPanel
{
public:
    using CPathPanel::CPathPanel;
    void setMoneyType(int32_t moneyType) override { moneyTypes.push_back(moneyType); }
    void setGameLetter(int32_t letter) override { letters.push_back(letter); }

    std::vector<int32_t> moneyTypes;
    std::vector<int32_t> letters;
};

// The other panels come from the base factory; only these three are replaced. Each method returns
// a new panel to its caller and keeps no ownership.
class CExtendedFactory : public CFactory
{
public:
    Poker::gui::IPokerPanel* createGiftPanel(Poker::gui::IPokerDialog&) override
    {
        ++giftPanels;
        return new Poker::forms::CGiftPanel(session, pump);
    }
    Poker::gui::IPokerPanel* createCashGamesMainPanel(Poker::gui::IPokerDialog&) override
    {
        cashPanel = new CCashGamesPanel(session, pump, "/mainlobby_extended/cash_games_main_panel");
        return cashPanel;
    }
    Poker::gui::IPokerPanel* createSpinAndGoMainPanel(Poker::gui::IPokerDialog&) override
    {
        return new CPathPanel(session, pump, "/mainlobby_extended/spin_and_go_main_panel");
    }

    int giftPanels = 0;
    CCashGamesPanel* cashPanel = nullptr;
};

// Records the names of the reported screens in order; the other services do nothing and the player
// level is 0.
class CScreenViews : public Poker::gui::IDialogServices
{
public:
    void reportScreenView(const lum::base::CStringUtf8& name) override
    {
        views.push_back(name.toStdString());
    }
    void setActiveFormTag(int) override {}
    void formActivationHook() override {}
    void reloadSkinsAndResources() override {}
    int playerLevel() const override { return 0; }

    std::vector<std::string> views;
};

class ExtendedLobby : public ::testing::Test
{
protected:
    using CLobby = Poker::forms::CMainLobbyExtended;

    ExtendedLobby() : m_pump(&m_session, false)
    {
        Poker::setDefaultConverters();
        // The factory builds panels on this session and pump, so both are set before the factory
        // is installed and long before start() can ask for a panel.
        m_factory.session = &m_session;
        m_factory.pump = &m_pump;
        Poker::forms::setMainLobbyServices(&m_manager, &m_factory);
        Poker::forms::setMainLobbyQuit([] {});
        Poker::gui::IPokerDialog::setServices(&m_views);
        Poker::forms::setMainLobbyModel(&m_model);
        // The process-wide filters start every case empty.
        for (Poker::utils::TTFilter* f : std::initializer_list<Poker::utils::TTFilter*>{
                 &Poker::utils::tablesFilter(), &Poker::utils::chineseTablesFilter(),
                 &Poker::utils::chineseOFTablesFilter(), &Poker::utils::tournamentsFilter(),
                 &Poker::utils::sitAndGoTournamentsFilter(), &Poker::utils::spinAndGoTournamentsFilter(),
                 &Poker::utils::playerTournamentsFilter()})
        {
            f->reset();
            // Cleared on its own line so that the advanced options are off whatever reset() does
            // with that flag.
            f->m_useAdvancedOptions = false;
        }
    }
    ~ExtendedLobby() override
    {
        // The lobby goes while the services, model and manager are still installed, since its
        // teardown may still call them.
        m_lobby.reset();
        // Panels that close through posted calls go now, while the pump they are attached to lives.
        QCoreApplication::sendPostedEvents();
        Poker::forms::setMainLobbyModel(nullptr);
        Poker::gui::IPokerDialog::setServices(nullptr);
        Poker::forms::setMainLobbyServices(nullptr, nullptr);
        Poker::forms::setMainLobbyQuit(nullptr);
        // Qt deletes objects passed to deleteLater() on a DeferredDelete event. No event loop is
        // running here to deliver it, so those events are sent by type, while the session and pump
        // members still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    // The window made and created: the framework's start loads the skin.
    CLobby& start()
    {
        // On a second call the new lobby is constructed before the old one is destroyed, so for a
        // moment both exist.
        m_lobby = std::make_unique<CLobby>(&m_session, &m_pump);
        m_lobby->createTopLevelForm(nullptr);
        return *m_lobby;
    }
    static void store(const char* key, int value) { Poker::cc::CAppSettings().setInt(key, value); }
    // A missing key and a stored 0 both read as 0.
    static int stored(const char* key) { return Poker::cc::CAppSettings().getInt(key, 0); }
    static bool hasWindow(const Poker::scl::IWindow* window) { return window && window->isWindow(); }
    static int idOf(const Poker::scl::IButton* button)
    {
        // A button without a live window gives -1 in place of an id.
        return hasWindow(Poker::scl::WIN(button)) ? Poker::scl::WIN(button)->ctrlID() : -1;
    }

    // Counts both kinds together: two table requests and one tournament request give 3. Comparing
    // the sum before and after a step shows whether it asked for anything.
    size_t requestCount() const { return m_model.tablesRequests.size() + m_model.tournamentsRequests.size(); }

    // Declared first, so the settings are in place before the other members are built and are
    // destroyed after all of them, the lobby included.
    Poker::testsupport::CTempSettings m_settings;
    CListModel m_model;
    CSession m_session;
    Poker::cc::CNotificationPump m_pump;
    CManager m_manager;
    CExtendedFactory m_factory;
    CScreenViews m_views;
    Poker::testsupport::CMessageBoxResponder m_boxes;
    std::unique_ptr<CLobby> m_lobby;
};

} // namespace lobbytest
