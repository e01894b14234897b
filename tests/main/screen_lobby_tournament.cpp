// The program against the local room: in the lobby's Sit & Go view a click on the six-seat
// sit-and-go shows its details panel beside the list ("lobby-tournament-details.png"); the panel's
// Register opens the registration dialog, whose OK registers the player, and once the room starts
// the sit-and-go the panel offers the seat. In the Tournaments view the Omaha tournament registers the same
// way and the panel's Unregister withdraws the entry.

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbytournamentdetailspanel.h"
#include "forms/tournamentregistration/cregisterfortournamentdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>

#include <string>

namespace screenlobbytournamenttest
{

namespace
{

using Poker::forms::CMainLobbyTournamentDetailsPanel;
using programtest::clickCaption;
using programtest::CTableWindows;
using programtest::rowOf;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSitAndGo = 202;  // six seats: the room fills it with bots and starts it on a registration
constexpr uint32_t kScheduled = 102; // the real-money Omaha tournament, registering until next year

// A player's click on the tournament's row of the shown list; false when it is not listed.
bool clickRow(Poker::forms::CMainLobby& lobby, uint32_t tournamentId)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    auto* view = grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
    const int row = rowOf(lobby, tournamentId);
    if (!view || !view->model() || row < 0)
        return false;
    QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                      view->visualRect(view->model()->index(row, 0)).center());
    return true;
}

CMainLobbyTournamentDetailsPanel* detailsPanel(Poker::forms::CMainLobby& lobby)
{
    return dynamic_cast<CMainLobbyTournamentDetailsPanel*>(lobby.tournamentDetailsPanel());
}

// The panel's button of the path while the player sees it and may press it.
QWidget* usableButton(Poker::forms::CMainLobby& lobby, const char* path)
{
    CMainLobbyTournamentDetailsPanel* panel = detailsPanel(lobby);
    Poker::scl::IButton* button = panel ? panel->button(path) : nullptr;
    QWidget* widget = button ? widgetOf(Poker::scl::WIN(button)) : nullptr;
    if (widget == nullptr || !widget->isVisible() || !widget->isEnabled())
        return nullptr;
    // Under nothing else of its window: what lies over its middle (a panel sliding in) would take
    // the player's click.
    QWidget* window = widget->window();
    QWidget* at = window->childAt(widget->mapTo(window, widget->rect().center()));
    return at == widget || widget->isAncestorOf(at) ? widget : nullptr;
}

std::string panelText(Poker::forms::CMainLobby& lobby, const char* path)
{
    CMainLobbyTournamentDetailsPanel* panel = detailsPanel(lobby);
    Poker::scl::IStatic* label = panel ? panel->label(path) : nullptr;
    return label ? Poker::scl::WIN(label)->text().toStdString() : std::string();
}

// The registration dialog, each time it shows: the player presses its OK once it is enabled.
class CRegistrationConfirmer
{
public:
    CRegistrationConfirmer()
    {
        m_driver.setInterval(20);
        QObject::connect(&m_driver, &QTimer::timeout,
                         [this]
                         {
                             auto* dialog =
                                 programtest::topWindow<Poker::forms::CRegisterForTournamentDialog>(true);
                             if (dialog == nullptr)
                                 return;
                             m_seen = true;
                             Poker::scl::IWindow* ok = dialog->control("/btn_ok");
                             QWidget* widget = widgetOf(ok);
                             if (widget && widget->isVisible() && widget->isEnabled())
                                 m_pressed = programtest::click(ok);
                         });
        m_driver.start();
    }
    bool seen() const { return m_seen; }
    bool pressed() const { return m_pressed; }

private:
    QTimer m_driver;
    bool m_seen = false;
    bool m_pressed = false;
};

} // namespace

TEST(LobbyTournamentFlow, TheSelectedTournamentsDetailsPanelRegistersTakesTheSeatAndUnregisters)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    // The room's own pages (the lobby's notes and banners among them) in the folder its web side serves.
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    bool panelShown = false;
    bool shot = false;
    bool registered = false;
    bool takeSeatShown = false;
    bool scheduledShown = false;
    bool scheduledRegistered = false;
    bool unregisterShown = false;
    bool unregistered = false;
    int dialogs = 0;
    std::string name;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            // The Sit & Go view's six-seat sit-and-go: its details beside the list.
            if (!programtest::waitUntil([&] { return clickCaption(lobby, "Sit & Go"); }, roomtest::kLimit) ||
                !programtest::waitUntil([&] { return clickRow(lobby, kSitAndGo); }, roomtest::kLimit))
                return 5;
            panelShown = programtest::waitUntil(
                [&]
                {
                    name = panelText(lobby, "/lbltournamentname");
                    return usableButton(lobby, "/btn_register_for_tournament") != nullptr &&
                           name.find("Six") != std::string::npos;
                },
                roomtest::kLimit);
            if (!panelShown)
                return 6;
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); },
                                           "the lobby with the tournament's details");
            shot = programtest::saveShot(&lobby, "lobby-tournament-details");
            {
                CRegistrationConfirmer confirmer;
                QTest::mouseClick(usableButton(lobby, "/btn_register_for_tournament"), Qt::LeftButton);
                registered = programtest::waitUntil(
                    [&] { return model->isRegisteredInTournament(kSitAndGo); }, roomtest::kLimit);
                dialogs += confirmer.pressed() ? 1 : 0;
            }
            // The room starts the sit-and-go at once: the panel offers the seat.
            takeSeatShown = programtest::waitUntil(
                [&] { return usableButton(lobby, "/btn_take_seat") != nullptr; }, roomtest::kLimit);
            programtest::saveShot(&lobby, "lobby-tournament-take-seat");

            // The Tournaments view's Omaha tournament: registered through the dialog, then unregistered.
            if (!programtest::waitUntil([&] { return clickCaption(lobby, "Tournaments"); },
                                        roomtest::kLimit) ||
                !programtest::waitUntil([&] { return clickRow(lobby, kScheduled); }, roomtest::kLimit))
                return 7;
            scheduledShown = programtest::waitUntil(
                [&]
                {
                    return usableButton(lobby, "/btn_register_for_tournament") != nullptr &&
                           panelText(lobby, "/lbltournamentname").find("Omaha") != std::string::npos;
                },
                roomtest::kLimit);
            if (!scheduledShown)
                return 8;
            {
                CRegistrationConfirmer confirmer;
                QTest::mouseClick(usableButton(lobby, "/btn_register_for_tournament"), Qt::LeftButton);
                scheduledRegistered = programtest::waitUntil(
                    [&] { return model->isRegisteredInTournament(kScheduled); }, roomtest::kLimit);
                dialogs += confirmer.pressed() ? 1 : 0;
            }
            unregisterShown = programtest::waitUntil(
                [&] { return usableButton(lobby, "/btn_unregister_from_tournament") != nullptr; },
                roomtest::kLimit);
            if (!unregisterShown)
                return 9;
            programtest::saveShot(&lobby, "lobby-tournament-registered");
            QTest::mouseClick(usableButton(lobby, "/btn_unregister_from_tournament"), Qt::LeftButton);
            unregistered = programtest::waitUntil(
                [&] { return !model->isRegisteredInTournament(kScheduled); }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(panelShown) << "the details panel with its Register button: " << name;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(registered) << "the sit-and-go";
    EXPECT_TRUE(takeSeatShown) << "the panel's Take seat once the sit-and-go runs";
    EXPECT_TRUE(scheduledShown) << "the Omaha tournament's details";
    EXPECT_TRUE(scheduledRegistered) << "the Omaha tournament";
    EXPECT_EQ(dialogs, 2) << "each registration through the dialog's OK";
    EXPECT_TRUE(unregisterShown) << "the panel's Unregister button";
    EXPECT_TRUE(unregistered);
}

// The Sunday Starter takes money or its ticket, and the player holds the ticket: the registration
// dialog offers the ticket and beside it the money; the player chooses the money
// ("flow-register-ticket-or-money.png"), and the room takes the entry's $11 from his balance.
TEST(LobbyTournamentFlow, ARegistrationOffersTheTicketAndTheMoneyAndTheMoneyChosenPays)
{
    constexpr uint32_t kSundayStarter = 101;
    constexpr int64_t kEntry = 1100;
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    programtest::CTicketOffer offer;
    bool registered = false;
    int64_t before = -1, after = -1;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](CTableWindows& windows) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            if (!programtest::waitUntil([&] { return clickCaption(lobby, "Tournaments"); },
                                        roomtest::kLimit) ||
                !programtest::waitUntil([&] { return clickRow(lobby, kSundayStarter); }, roomtest::kLimit))
                return 5;
            if (!programtest::waitUntil(
                    [&]
                    {
                        return usableButton(lobby, "/btn_register_for_tournament") != nullptr &&
                               panelText(lobby, "/lbltournamentname").find("Sunday") != std::string::npos;
                    },
                    roomtest::kLimit))
                return 6;
            before = model->account().money('R');
            programtest::CTicketOrMoneyChooser chooser(offer, programtest::CTicketOrMoneyChooser::EPay::Money,
                                                       "register-ticket-or-money");
            QTest::mouseClick(usableButton(lobby, "/btn_register_for_tournament"), Qt::LeftButton);
            registered = programtest::waitUntil(
                [&]
                {
                    after = model->account().money('R');
                    return model->isRegisteredInTournament(kSundayStarter) && after == before - kEntry;
                },
                roomtest::kLimit);
            chooser.stop();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_FALSE(offer.oneWay) << "one way to pay offered, the dialog cancelled";
    EXPECT_TRUE(offer.offered) << "the ticket, and the money beside it";
    EXPECT_NE(offer.ticketText.find("Sunday Starter ticket"), std::string::npos) << offer.ticketText;
    EXPECT_TRUE(offer.shot);
    EXPECT_TRUE(offer.moneyChosen) << "the money chosen";
    EXPECT_EQ(offer.priceText, "$11") << "the entry in money";
    EXPECT_TRUE(offer.pressed) << "Register with the money";
    EXPECT_TRUE(registered) << "balance " << before << " -> " << after;
}

// The Sit&Go Six sells its entry and takes its ticket, which the player holds: the main lobby's
// registration offers the ticket and beside it the money ("flow-register-sng-ticket-or-money.png");
// the player keeps the ticket chosen, and the room takes the ticket and leaves his balance whole.
TEST(LobbyTournamentFlow, ASitAndGoRegistrationOffersItsTicketBesideTheMoneyAndTheTicketPays)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "300", "--hand-pause-ms", "500"},
                                        {{kPlayer, kPassword, "", ""}});
    programtest::CTicketOffer offer;
    bool registered = false;
    int64_t before = -1, after = -1;
    std::string ticketsBefore, ticketsAfter;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](CTableWindows& windows) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            if (!programtest::waitUntil([&] { return clickCaption(lobby, "Sit & Go"); }, roomtest::kLimit) ||
                !programtest::waitUntil([&] { return clickRow(lobby, kSitAndGo); }, roomtest::kLimit))
                return 5;
            if (!programtest::waitUntil(
                    [&]
                    {
                        return usableButton(lobby, "/btn_register_for_tournament") != nullptr &&
                               panelText(lobby, "/lbltournamentname").find("Six") != std::string::npos &&
                               model->account().money('R') > 0;
                    },
                    roomtest::kLimit))
                return 6;
            ticketsBefore = programtest::activeTicketsAtRoom(setup.room(), {kPlayer, kPassword, "", ""});
            before = model->account().money('R');
            programtest::CTicketOrMoneyChooser chooser(
                offer, programtest::CTicketOrMoneyChooser::EPay::Ticket, "register-sng-ticket-or-money");
            QTest::mouseClick(usableButton(lobby, "/btn_register_for_tournament"), Qt::LeftButton);
            registered = programtest::waitUntil(
                             [&] { return offer.oneWay || model->isRegisteredInTournament(kSitAndGo); },
                             roomtest::kLimit) &&
                         !offer.oneWay;
            chooser.stop();
            if (registered)
                programtest::waitUntil(
                    [&]
                    {
                        ticketsAfter =
                            programtest::activeTicketsAtRoom(setup.room(), {kPlayer, kPassword, "", ""});
                        return ticketsAfter.find("Sit&Go Six ticket") == std::string::npos;
                    },
                    roomtest::kLimit);
            after = model->account().money('R');
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_NE(ticketsBefore.find("Sit&Go Six ticket"), std::string::npos) << ticketsBefore;
    EXPECT_FALSE(offer.oneWay) << "one way to pay offered, the dialog cancelled";
    EXPECT_TRUE(offer.offered) << "the ticket, and the money beside it";
    EXPECT_NE(offer.ticketText.find("Sit&Go Six ticket"), std::string::npos) << offer.ticketText;
    EXPECT_NE(offer.moneyText.find("$5.50"), std::string::npos) << offer.moneyText;
    EXPECT_TRUE(offer.shot);
    EXPECT_TRUE(offer.pressed) << "Register with the ticket";
    EXPECT_TRUE(registered);
    EXPECT_EQ(ticketsAfter.find("Sit&Go Six ticket"), std::string::npos)
        << "the ticket used: " << ticketsAfter;
    EXPECT_EQ(after, before) << "the ticket paid, not the money";
}

} // namespace screenlobbytournamenttest
