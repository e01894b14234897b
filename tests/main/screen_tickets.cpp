// The program against the local room: the cashier's tickets button shows the player's active
// tickets from the room ("tickets.png"); the player picks the convertible one with a click on its
// row and redeems it: the result dialog shows, the ticket leaves the list and the balance rises.
// In German and in English every title and every ticket's name shows whole, and no column stands
// empty ("tickets-words.png", "de-tickets-words.png").

#include "cashierflowsupport.h"
#include "lobbyflowsupport.h"
#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"

#include "forms/cashier/ccashierbuttoneventprocessor.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/lobbypanels/ccashierbuttonpanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/tournamentregistration/cticketredemptionresultdialog.h"
#include "forms/tournamentregistration/ctournamentticketsdialog.h"
#include "scl/ui/widgets/cgrid.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QFontMetrics>
#include <QHeaderView>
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

// Both tests build their room with this one account and log in with the same pair, so the two
// constants must stay in step with the account list passed to CRoomWithContent.
const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// A click in the middle of the row's first visible cell.
bool clickRow(Poker::scl::CGrid& grid, int row)
{
    // visualRect answers in viewport coordinates, and item views take their mouse events on the
    // viewport, so the click goes there and not to the view itself. A row the model does not have
    // gives an empty rectangle for each column, so nothing is clicked and the result is false.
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

// The open cashier's tickets button (null while it is not shown).
Poker::scl::IWindow* cashierTicketsButton()
{
    // There is no instance while no cashier is open. The button is found by its control id, so its
    // caption and its place among the action buttons do not matter. Callers poll this, because the
    // buttons may not be there when the cashier first appears.
    Poker::forms::CCashierHTMLDialog* cashier = Poker::forms::CCashierHTMLDialog::instance();
    if (cashier != nullptr)
        for (const auto& b : cashier->actionButtons())
            if (Poker::scl::WIN(b.get())->ctrlID() ==
                Poker::forms::CCashierButtonEventProcessor::kTournamentTicketsId)
                return Poker::scl::WIN(b.get());
    return nullptr;
}

// What the tickets grid does not show whole, as the player reads it: a title without room for
// itself and the sort arrow a click on it adds, a cell text wider than its column that does not
// wrap into the lines its row holds, a column past the grid's edge, and a column without a word
// (no title, no text and no labelled button in any row: marks that only repeat the row's
// highlight).
std::string unreadableTicketWords(Poker::scl::CGrid& grid)
{
    // Problems are collected instead of stopping at the first, so one failed run names each of
    // them. An empty result is the pass value, which is why a missing view or model must return
    // text.
    std::string found;
    QTableView* view = grid.tableView();
    if (view == nullptr || view->model() == nullptr)
        return "no grid";
    QAbstractItemModel* model = view->model();
    QHeaderView* header = view->horizontalHeader();
    for (int c = 0; c < model->columnCount(); ++c)
    {
        // A column the player cannot see, hidden or squeezed to zero width, is not judged. Without
        // this it would be reported as holding no word or as too narrow.
        if (view->isColumnHidden(c) || header->sectionSize(c) == 0)
            continue;
        const int width = header->sectionSize(c);
        const QString title = model->headerData(c, Qt::Horizontal).toString();
        // A title alone is enough to count as words. A column without one must earn this from some
        // row below, so an untitled column in an empty grid is reported.
        bool showsWords = !title.isEmpty();
        // A title that needs 90 px in an 80 px column is reported as "needs 90 of 80 px"; an exact
        // fit passes.
        if (!title.isEmpty() && grid.headerWidthFor(c) > width)
            found += "title \"" + title.toStdString() + "\" needs " + std::to_string(grid.headerWidthFor(c)) +
                     " of " + std::to_string(width) + " px; ";
        // The section position already takes horizontal scrolling into account. A column at 300
        // that is 120 wide ends at 420 and is reported in a 400 px viewport, while one ending at
        // exactly 400 passes.
        if (header->sectionViewportPosition(c) + width > view->viewport()->width())
            found += "column \"" + title.toStdString() + "\" past the edge; ";
        // The text is measured against the room the grid leaves for it in a column of this width,
        // not against the raw column width.
        const int room = grid.cellTextRoom(width);
        for (int r = 0; r < model->rowCount(); ++r)
        {
            const QModelIndex index = model->index(r, c);
            const QString text = index.data(Qt::DisplayRole).toString();
            // Widgets set on a cell are not part of the model's text, so a column of buttons has
            // to be found through the view. This must come before the empty-text skip below, since
            // such a cell may have no display text at all.
            if (QWidget* cell = view->indexWidget(index); cell != nullptr && cell->isVisible())
                for (QAbstractButton* b : cell->findChildren<QAbstractButton*>())
                    if (b->isVisible() && !b->text().trimmed().isEmpty())
                        showsWords = true;
            if (text.isEmpty())
                continue;
            showsWords = true;
            // A cell may carry its own font, for instance a bold one that runs wider. Measuring
            // with the view's font alone would then give the wrong width.
            const QVariant font = index.data(Qt::FontRole);
            const QFontMetrics metrics(font.isValid() ? font.value<QFont>() : view->font());
            const bool fitsOnOneLine = metrics.horizontalAdvance(text) <= room;
            // The height of 1 << 20 is only a bound too large to matter, so the result tells how
            // high the wrapped text really gets. The width is kept at 1 or more so that the
            // rectangle stays usable when there is no room.
            const QRect wrapped =
                metrics.boundingRect(QRect(0, 0, std::max(1, room), 1 << 20), Qt::TextWordWrap, text);
            // Wrapping breaks only between words, so one long word can still stick out; hence the
            // width check beside the height check. With room 100, a text 180 wide that wraps to
            // two 16 px lines needs 32 px: it fits a row 40 high but not one 24 high. None of this
            // counts when the view does not wrap.
            const bool fitsWrapped =
                view->wordWrap() && wrapped.width() <= room && wrapped.height() <= view->rowHeight(r);
            if (!fitsOnOneLine && !fitsWrapped)
                found += "\"" + text.toStdString() + "\" needs " +
                         std::to_string(metrics.horizontalAdvance(text)) + " of " + std::to_string(room) +
                         " px" +
                         (view->wordWrap() ? " (wrapped " + std::to_string(wrapped.height()) + " of " +
                                                 std::to_string(view->rowHeight(r)) + " px high)"
                                           : std::string()) +
                         "; ";
        }
        // Judged after the last row, because a single row with text or a labelled button is enough
        // to clear the column.
        if (!showsWords)
            found += "column " + std::to_string(c) + " holds no word; ";
    }
    return found;
}

// One language run. The locale is written to the settings and also picks the ticket name expected
// at the end; the shot name differs per language so that one picture does not overwrite the other.
struct CTicketWordsCase
{
    const char* locale;
    const char* shot;
};

class TicketWordsFlow : public ::testing::TestWithParam<CTicketWordsCase>
{
protected:
    // The string bundle is shared by the whole process, so a language suffix left behind would
    // reach the tests that run next. TearDown also runs when the test body has failed.
    void TearDown() override { Poker::CLocalizedStringBundle::instance().setSuffix(""); }
};

} // namespace

// The player opens the cashier from the lobby and clicks its Tickets button: the room's two active
// tickets with their tournaments are listed, each title and name whole, no column without a word.
TEST_P(TicketWordsFlow, TheTicketsListShowsEveryTitleAndNameWhole)
{
    const CTicketWordsCase& language = GetParam();
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    programtest::copyRoomSite(setup);
    // Qt derives its default settings location from these names, so they are set before the
    // settings object is made. The locale in turn is written before the program runs.
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", language.locale);
    std::string names;
    // Starts as a non-empty text so that the final comparison with "" fails if the grid was never
    // examined.
    std::string unreadable = "(not looked at)";
    bool shot = false;
    const int status = programtest::runLoggedIn(
        setup, kPlayer, kPassword,
        [&](programtest::CTableWindows& windows) -> int
        {
            // The click is the last part of the condition: the wait repeats until the button is
            // shown, enabled and the click succeeds, then ends, so there is one successful click.
            // The distinct return codes tell which stage failed: 5 the lobby button, 6 the tickets
            // button, 7 the click on it, 8 the list.
            if (!waitUntil(
                    [&]
                    {
                        Poker::scl::IWindow* button = lobbyCashierButton(windows.m_window->lobby());
                        return programtest::shown(button) && button->isEnabled() &&
                               programtest::click(button);
                    },
                    roomtest::kLimit))
                return 5;
            if (!waitUntil([] { return programtest::shown(cashierTicketsButton()); }, roomtest::kLimit))
                return 6;
            // The tickets dialog runs modally over the cashier: looked at on the ticks of a timer.
            bool done = false;
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 // The tickets and their tournaments are separate lists, so a tick
                                 // waits until both hold two entries and the dialog is visible.
                                 // Measuring earlier could judge a half-filled grid.
                                 auto* tickets = topWindow<CTournamentTicketsDialog>(true);
                                 if (done || tickets == nullptr || tickets->tickets().size() != 2 ||
                                     tickets->ticketTournaments().size() != 2 ||
                                     !programtest::widgetOf(tickets->dialogWindow())->isVisible())
                                     return;
                                 // Set before the work so that a later tick, arriving while the
                                 // dialog is closing, does not examine it again.
                                 done = true;
                                 // Lets pending layout and paint events run first, so the column
                                 // widths and the picture are those the player sees.
                                 QApplication::processEvents();
                                 names.clear();
                                 for (const Poker::CGrantTicketInfo& t : tickets->tickets())
                                     names += std::string(t.m_name.c_str(), t.m_name.size()) + "; ";
                                 unreadable = unreadableTicketWords(*tickets->grid());
                                 shot = programtest::saveShot(tickets->dialogWindow(), language.shot);
                                 // Comes last, since the grid and the picture need the open
                                 // dialog. It also ends the modal run that the click on the
                                 // tickets button started.
                                 tickets->closeForm(0);
                             });
            // The timer has to run before the click: the modal dialog can hold the click call
            // until it closes, and only the timer's handler closes it.
            driver.start();
            if (!programtest::realClick(programtest::widgetOf(cashierTicketsButton())))
                return 7;
            waitUntil([&] { return done; }, roomtest::kLimit);
            driver.stop();
            return done ? 0 : 8;
        });
    EXPECT_EQ(status, 0);
    // The name is checked in the chosen language too; otherwise a run that fell back to the other
    // language could pass the width checks without testing the right words.
    EXPECT_NE(names.find(std::string(language.locale) == "de" ? "Ticket für Sunday Starter"
                                                              : "Sunday Starter ticket"),
              std::string::npos)
        << names;
    EXPECT_EQ(unreadable, "") << names;
    EXPECT_TRUE(shot);
}

// The last argument names the cases German and English in the test output in place of the default
// indexes 0 and 1.
INSTANTIATE_TEST_SUITE_P(Languages, TicketWordsFlow,
                         ::testing::Values(CTicketWordsCase{"de", "de-tickets-words"},
                                           CTicketWordsCase{"en", "tickets-words"}),
                         [](const ::testing::TestParamInfo<CTicketWordsCase>& info)
                         { return std::string(info.param.locale) == "de" ? "German" : "English"; });

// Follows one redemption from start to end. The timer handler plays the player inside the modal
// dialogs and records what it sees in the locals below; the expectations are checked only after
// the program has returned.
TEST(TicketsFlow, TheCashiersTicketsButtonListsTheRoomsTicketsAndARedeemedOneRaisesTheBalance)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    // Files already in the room's site are kept. Without skip_existing the copy would throw on the
    // first file that exists in both places.
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    // The starting values are ones that fail the checks below, so a run that stops early cannot
    // pass: for instance before and after are both -1, and -1 is not greater than -1.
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
            // Reads the model anew at each call, so the waits see a balance that changes while the
            // event loop turns.
            const auto balance = [model]
            {
                const int64_t seen = model->account().money('R');
                return seen;
            };
            // The baseline is read after the account's money has arrived. From a baseline of 0,
            // the ordinary balance coming in late would look like the gain from the redemption.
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
            // The click is judged by its effect: a cashier must now exist.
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
                    // Looked up on each tick and not kept, since the dialogs open and close
                    // between ticks.
                    auto* tickets = topWindow<CTournamentTicketsDialog>(true);
                    if (step == 0 && tickets != nullptr && tickets->tickets().size() == 2 &&
                        tickets->ticketTournaments().size() == 2)
                    {
                        listed = tickets->tickets().size();
                        shot = programtest::saveShot(tickets, "tickets");
                        int row = -1;
                        // The index in tickets() is used as the grid row, so the two must be in
                        // the same order. If several tickets were convertible, the last would be
                        // taken.
                        for (size_t i = 0; i < tickets->tickets().size(); ++i)
                            if (tickets->tickets()[i].m_isConvertible)
                                row = int(i);
                        // 9 is past the end value, so the wait below stops at once instead of
                        // running to its limit, and the check for exactly 4 then reports the
                        // failure.
                        step = row >= 0 && clickRow(*tickets->grid(), row) ? 1 : 9;
                    }
                    else if (step == 1 && tickets != nullptr)
                    {
                        Poker::scl::IWindow* redeem =
                            Poker::scl::WIN(tickets->button(CTournamentTicketsDialog::kRedeemId));
                        // Redeem becoming enabled is the proof that the row click selected the
                        // ticket; until then the tick does nothing.
                        if (!redeem->isEnabled())
                            return;
                        selected = true;
                        // Moved on before the click is posted, so that the next tick does not post
                        // a second redemption.
                        step = 2;
                        // Posted instead of clicked here, because the result dialog is modal: its
                        // loop would run inside this handler, and Qt does not fire a timer again
                        // while that timer's handler is still running, so step 2 would never be
                        // reached. The button is looked up again when the click is made.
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
                        // Closes the result dialog in the same posted way, which lets this handler
                        // return first.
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
                        // With one ticket left, this tells that the convertible one went and not
                        // the other.
                        stillConvertible = tickets->tickets()[0].m_isConvertible;
                        step = 4;
                        tickets->closeForm(0);
                    }
                });
            driver.start();
            // The timer is already running when this click opens the modal dialog, so the steps go
            // on while that dialog is up.
            programtest::postClick(ticketsButton);
            waitUntil([&] { return step >= 4; }, roomtest::kLimit);
            driver.stop();
            if (step != 4)
                return 7;
            // Asks for the balance explicitly, then waits for it to pass the baseline. If it does
            // not, after is still read and the comparison at the end fails with the real figure.
            model->requestBalance(nullptr);
            waitUntil([&] { return balance() > before; }, roomtest::kLimit);
            after = balance();
            // Copied while the room is at hand, for use in the failure messages after the run.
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
