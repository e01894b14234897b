// The lobby services' own operations over a stand-in lobby (offscreen): no lobby window is built, only
// a host dialog, a holder and the session and pump the stand-in hands out. The filter panels are made
// on the stand-in's session and pump and load into its dialog; the filter dialogs run modally over it.
#include "hostwindow.h"
#include "mainlobbyfixture.h"

#include "forms/mainlobby/ilobbywindow.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/view_filters/cviewfilterskinnabledialog.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iwindow.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

namespace
{

using Poker::forms::IMainLobbyFactory;

// A lobby as the services see it, made of a host window and a holder: what a lobby hands the forms.
class CStandInLobby : public Poker::forms::ILobbyWindow
{
public:
    CStandInLobby(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump)
        : m_host(0, session, pump, "/mainlobby"), m_session(session), m_pump(pump)
    {
    }
    Poker::gui::IPokerDialog& lobbyDialog() override { return m_host.dialog(); }
    Poker::gui::CPokerDialogsHolder& lobbyHolder() override { return m_holder; }
    Poker::cdm::IClientSessionState* lobbySession() const override { return m_session; }
    Poker::cc::CNotificationPump* lobbyPump() const override { return m_pump; }

    QWidget* widget() const { return qobject_cast<QWidget*>(m_host.window().qObject()); }

private:
    kavtest::CHostWindow m_host;
    Poker::gui::CPokerDialogsHolder m_holder;
    Poker::cdm::IClientSessionState* m_session;
    Poker::cc::CNotificationPump* m_pump;
};

// The factory with nothing of its own: the filter panels and dialogs are the defaults under test.
class CDefaultsFactory : public IMainLobbyFactory
{
public:
    Poker::gui::IPokerPanel* createLanguagePanel(Poker::forms::ILobbyWindow&) override { return nullptr; }
    Poker::gui::IPokerPanel* createCasinoPanel(Poker::forms::ILobbyWindow&) override { return nullptr; }
    std::optional<int> runUnregisterDialog(Poker::forms::ILobbyWindow&, bool) override
    {
        return std::nullopt;
    }
    void openLobbyChat(Poker::forms::ILobbyWindow&) override {}
};

class LobbyWindowServices : public ::testing::Test
{
protected:
    LobbyWindowServices() : m_pump(&m_session, false), m_lobby(&m_session, &m_pump)
    {
        // The filter panels name the game types through the built-in converter items.
        Poker::setDefaultConverters();
    }
    ~LobbyWindowServices() override { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    Poker::testsupport::CTempSettings m_settings;
    lobbytest::CSession m_session;
    Poker::cc::CNotificationPump m_pump;
    CStandInLobby m_lobby;
    CDefaultsFactory m_factory;
};

} // namespace

TEST_F(LobbyWindowServices, EachFilterPanelIsMadeOnTheLobbysSessionAndLoadsIntoItsDialog)
{
    const struct
    {
        IMainLobbyFactory::EFilterPanel kind;
        const char* skinPath;
    } cases[] = {{IMainLobbyFactory::filterTablesCombined, "/tables_filter_combined_panel"},
                 {IMainLobbyFactory::filterTables, "/tables_filter_panel"},
                 {IMainLobbyFactory::filterTournamentsCombined, "/tournaments_filter_combined_panel"},
                 {IMainLobbyFactory::filterTournaments, "/tournaments_filter_panel"},
                 {IMainLobbyFactory::filterChineseTables, "/chinese_tables_filter_panel"},
                 {IMainLobbyFactory::filterSitAndGo, "/sit_and_go_tournaments_filter_panel"},
                 {IMainLobbyFactory::filterRapidTables, "/rapid_tables_filter_panel"}};
    const Poker::testsupport::CMessageBoxResponder boxes;
    Poker::gui::IPokerDialog& dialog = m_lobby.lobbyDialog();
    for (const auto& c : cases)
    {
        // Made and loaded as the lobby makes its filter panels: into its dialog's window.
        Poker::gui::IPokerPanel* panel = dialog.createPanel(
            dialog.dialogWindow(),
            [&]
            {
                return m_factory.createFilterPanel(
                    m_lobby, c.kind, [](Poker::utils::TTFilter*) {}, [](Poker::forms::IFilterPanel*) {});
            },
            true, false);
        ASSERT_NE(panel, nullptr) << c.skinPath;
        auto* made = dynamic_cast<Poker::gui::IPokerDialog*>(panel);
        ASSERT_NE(made, nullptr) << c.skinPath;
        EXPECT_EQ(made->skinPath().toStdString(), c.skinPath);
        EXPECT_EQ(made->notificationSink().dataModelPtr(), &m_session) << c.skinPath;
        EXPECT_EQ(made->notificationPump(), &m_pump) << c.skinPath;
        EXPECT_TRUE(Poker::scl::WIN(panel)->isWindow()) << c.skinPath;
        EXPECT_EQ(Poker::scl::WIN(panel)->parentWindow(true), dialog.dialogWindow()) << c.skinPath;
        Poker::gui::IPokerDialog::destroyPanel(panel);
    }
    EXPECT_TRUE(boxes.texts().empty()) << boxes.texts().join(" | ").toStdString();
}

TEST_F(LobbyWindowServices, EachFilterDialogRunsModallyOverTheLobbysDialogAndGivesItsResult)
{
    Poker::utils::TTFilterTables tables{"Tables", false, '_', false, false, false};
    Poker::utils::TTFilterTournaments tournaments{"Tournaments", false, '_', false, false};
    Poker::utils::TTFilterSitAngGoTournaments sitAndGo{"SitAndGoTournaments", false, '_', false, false};
    const struct
    {
        IMainLobbyFactory::EFilterDialog kind;
        Poker::utils::TTFilter* filter;
        const char* skinPath;
        bool ok;
    } cases[] = {{IMainLobbyFactory::dialogTables, &tables, "/tables_view_filters", true},
                 {IMainLobbyFactory::dialogTables, &tables, "/tables_view_filters", false},
                 {IMainLobbyFactory::dialogTournaments, &tournaments, "/tournaments_view_filters", true},
                 {IMainLobbyFactory::dialogSitAndGo, &sitAndGo, "/sit-and-go_view_filters", true}};
    for (const auto& c : cases)
    {
        // The player's answer once the dialog is the modal window: what it is, then OK or Cancel.
        // Any other modal window (an error box) is noted and closed.
        std::vector<std::string> others;
        std::string seenPath;
        QWidget* seenOwner = nullptr;
        Poker::cdm::IClientSessionState* seenSession = nullptr;
        QTimer player;
        player.setInterval(5);
        QObject::connect(&player, &QTimer::timeout,
                         [&]
                         {
                             QWidget* modal = QApplication::activeModalWidget();
                             auto* shown = modal
                                               ? dynamic_cast<Poker::forms::CViewFilterSkinnableDialogBase*>(
                                                     Poker::scl::IWindow::windowFromQObject(modal))
                                               : nullptr;
                             if (modal && !shown && modal->isVisible())
                             {
                                 others.push_back(modal->windowTitle().toStdString());
                                 modal->close();
                                 return;
                             }
                             if (!shown || !modal->isVisible())
                                 return;
                             player.stop();
                             seenPath = shown->skinPath().toStdString();
                             seenOwner = modal->parentWidget() ? modal->parentWidget()->window() : nullptr;
                             seenSession = shown->notificationSink().dataModelPtr();
                             (c.ok ? shown->okButton() : shown->cancelButton())->click();
                         });
        player.start();
        const int result = m_factory.runFilterDialog(m_lobby, c.kind, c.filter, 'O', false);
        player.stop();
        EXPECT_EQ(seenPath, c.skinPath) << "the dialog that was modal";
        EXPECT_EQ(seenOwner, m_lobby.widget()) << c.skinPath;
        EXPECT_EQ(seenSession, &m_session) << c.skinPath;
        EXPECT_EQ(result, c.ok ? 1 : 0) << c.skinPath;
        EXPECT_TRUE(others.empty()) << c.skinPath << ": " << others.front();
    }
}
