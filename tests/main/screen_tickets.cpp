// The program against the local room: the cashier's tickets button shows the player's active
// tickets from the room ("tickets.png"); the player picks the convertible one with a click on its
// row and redeems it: the result dialog shows, the ticket leaves the list and the balance rises.

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"

#include "forms/cashier/ccashierbuttoneventprocessor.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/tournamentregistration/cticketredemptionresultdialog.h"
#include "forms/tournamentregistration/ctournamentticketsdialog.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractItemModel>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

namespace screenticketstest
{

namespace
{

using Poker::forms::CTicketRedemptionResultDialog;
using Poker::forms::CTournamentTicketsDialog;
using programtest::lobbyCashierButton;
using programtest::topWindow;
using programtest::waitUntil;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// A click in the middle of the row's first visible cell.
bool clickRow(Poker::scl::CGrid& grid, int row)
{
    QTableView* view = grid.tableView();
    if (view == nullptr || view->model() == nullptr)
        return false;
    for (int column = 0; column < view->model()->columnCount(); ++column)
    {
        const QRect cell = view->visualRect(view->model()->index(row, column));
        if (cell.isValid() && !view->isColumnHidden(column))
        {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
            return true;
        }
    }
    return false;
}

} // namespace

TEST(TicketsFlow, TheCashiersTicketsButtonListsTheRoomsTicketsAndARedeemedOneRaisesTheBalance)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    size_t listed = 0;
    bool shot = false;
    bool selected = false;
    bool resultShown = false;
    size_t left = 0;
    bool stillConvertible = true;
    int64_t before = -1;
    int64_t after = -1;
    std::string conversation;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            const auto balance = [model]
            {
                const int64_t seen = model->account().money('R');
                return seen;
            };
            waitUntil([&] { return balance() > 0; }, roomtest::kLimit);
            before = balance();

            // The lobby's cashier button, found and clicked in one step.
            waitUntil(
                [&]
                {
                    Poker::scl::IWindow* button = lobbyCashierButton(windows.m_window->lobby());
                    return programtest::shown(button) && button->isEnabled() && programtest::click(button);
                },
                roomtest::kLimit);
            if (Poker::forms::CCashierHTMLDialog::instance() == nullptr)
                return 5;
            // The cashier's tickets button, looked up when it is used.
            const auto ticketsButton = []() -> Poker::scl::IWindow*
            {
                Poker::forms::CCashierHTMLDialog* cashier = Poker::forms::CCashierHTMLDialog::instance();
                if (cashier != nullptr)
                    for (const auto& b : cashier->actionButtons())
                        if (Poker::scl::WIN(b.get())->ctrlID() ==
                            Poker::forms::CCashierButtonEventProcessor::kTournamentTicketsId)
                            return Poker::scl::WIN(b.get());
                return nullptr;
            };
            if (!waitUntil([&] { return programtest::shown(ticketsButton()); }, roomtest::kLimit))
                return 6;
            // The tickets dialog runs modally over the cashier, the result dialog over it: the
            // player's steps, one per turn of the event loop.
            int step = 0;
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    auto* tickets = topWindow<CTournamentTicketsDialog>(true);
                    if (step == 0 && tickets != nullptr && tickets->tickets().size() == 2 &&
                        tickets->ticketTournaments().size() == 2)
                    {
                        listed = tickets->tickets().size();
                        shot = programtest::saveShot(tickets, "tickets");
                        int row = -1;
                        for (size_t i = 0; i < tickets->tickets().size(); ++i)
                            if (tickets->tickets()[i].m_isConvertible)
                                row = int(i);
                        step = row >= 0 && clickRow(*tickets->grid(), row) ? 1 : 9;
                    }
                    else if (step == 1 && tickets != nullptr)
                    {
                        Poker::scl::IWindow* redeem =
                            Poker::scl::WIN(tickets->button(CTournamentTicketsDialog::kRedeemId));
                        if (!redeem->isEnabled())
                            return;
                        selected = true;
                        step = 2;
                        programtest::postClick(
                            []() -> Poker::scl::IWindow*
                            {
                                auto* shown = topWindow<CTournamentTicketsDialog>(true);
                                return shown != nullptr ? Poker::scl::WIN(shown->button(
                                                              CTournamentTicketsDialog::kRedeemId))
                                                        : nullptr;
                            });
                    }
                    else if (step == 2)
                    {
                        auto* result = topWindow<CTicketRedemptionResultDialog>(true);
                        if (result == nullptr)
                            return;
                        resultShown = true;
                        step = 3;
                        programtest::postClick(
                            []() -> Poker::scl::IWindow*
                            {
                                auto* shown = topWindow<CTicketRedemptionResultDialog>(true);
                                return shown != nullptr ? Poker::scl::WIN(shown->okButton()) : nullptr;
                            });
                    }
                    else if (step == 3 && tickets != nullptr &&
                             topWindow<CTicketRedemptionResultDialog>(true) == nullptr &&
                             tickets->tickets().size() == 1)
                    {
                        left = tickets->tickets().size();
                        stillConvertible = tickets->tickets()[0].m_isConvertible;
                        step = 4;
                        tickets->closeForm(0);
                    }
                });
            driver.start();
            programtest::postClick(ticketsButton);
            waitUntil([&] { return step >= 4; }, roomtest::kLimit);
            driver.stop();
            if (step != 4)
                return 7;
            model->requestBalance(nullptr);
            waitUntil([&] { return balance() > before; }, roomtest::kLimit);
            after = balance();
            conversation = setup.room().conversation();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_EQ(listed, 2u) << "the room's two active tickets";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(selected) << "a click on the convertible ticket's row enables Redeem";
    EXPECT_TRUE(resultShown) << "the redemption result dialog";
    EXPECT_EQ(left, 1u) << conversation;
    EXPECT_FALSE(stillConvertible);
    EXPECT_GT(after, before) << conversation;
}

} // namespace screenticketstest
