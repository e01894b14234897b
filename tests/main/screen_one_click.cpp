// The program against the local room, one click acting: a press through the X server on a dialog's
// OK right after another dialog closed acts the first time (the transfer dialog's OK opens its
// confirmation, the confirmation's OK sends the transfer), and so does a table window's button
// after a dialog over the table closed.

#include "cashierflowsupport.h"
#include "lobbyflowsupport.h"
#include "realclicksupport.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/cashier/ccashierbuttoneventprocessor.h"
#include "forms/cashier/ccashierhtmldialog.h"
#include "forms/cashier/ctransferrealmoneyconfirmationdialog.h"
#include "forms/cashier/ctransferrealmoneydialog.h"
#include "forms/options/coptionsdialog.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "gui/ui/cmessageboxdialog.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCompleter>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace screenoneclicktest
{

namespace
{

using programtest::CTableWindows;
using programtest::realClick;
using programtest::topWindow;
using programtest::widgetOf;

// "friend" and "friendsfriend" share the letters the test types, so typing "frie" should bring
// exactly two suggestions, the count the first test waits for.
const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
const roomtest::AccountSpec kFriend{"friend", "fr1endly", "", ""};
// A second nick the completion offers for "friend".
const roomtest::AccountSpec kFriendsFriend{"friendsfriend", "fr1endly2", "", ""};

// The shown, enabled button of the window with that caption (none: nullptr).
QAbstractButton* captionIn(QWidget* window, const QString& caption)
{
    // A null window is accepted, so a caller can pass on the result of a lookup that found
    // nothing.
    if (window == nullptr)
        return nullptr;
    // Qt writes a literal ampersand in a caption as "&&", so "A && B" compares as "A & B". A
    // single mnemonic "&" is kept: a button with the text "&OK" does not match "OK".
    for (QAbstractButton* b : window->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->isEnabled() && b->text().replace("&&", "&").trimmed() == caption)
            return b;
    return nullptr;
}

// Presses through the X server until the condition holds, a press at a time, each given a few
// seconds; the number of presses it took (0: it never held).
int pressesUntil(QWidget* target, const std::function<bool()>& done, int most = 3)
{
    // The condition is first tested after a press, so one that already held would be reported as
    // 1. With the default of three presses the waits add up to 12 seconds at most. The target is
    // not looked up again and has to outlive the call.
    for (int presses = 1; presses <= most; ++presses)
    {
        // A press that couldn't be made gives up at once, with the same 0 as a condition that
        // never held.
        if (!realClick(target))
            return 0;
        if (programtest::waitUntilNow(done, std::chrono::seconds(4)))
            return presses;
    }
    return 0;
}

// The player clicks into the field (through the X server), selects what it holds and types the
// text, key by key.
bool typeByHand(Poker::scl::IWindow* control, const QString& text)
{
    // Fails without typing if the control has no line edit, the press can't be made or focus
    // doesn't arrive within 5 seconds. Focus is waited for because the press travels through the X
    // server and takes effect later.
    QLineEdit* edit = programtest::lineEditOf(control);
    if (edit == nullptr || !realClick(edit) ||
        !programtest::waitUntilNow([edit] { return edit->hasFocus(); }, std::chrono::seconds(5)))
        return false;
    // Unlike the press, the keys are sent straight to the edit by QTest. Selecting everything and
    // deleting it first means the result doesn't depend on earlier text, so a repeated call starts
    // over.
    QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(edit, Qt::Key_Backspace);
    QTest::keyClicks(edit, text);
    // True only if the field holds exactly the typed text; a field that alters its input makes the
    // call fail.
    return edit->text() == text;
}

// Returns the active window itself, or null if there is none; nameOf turns either into text for
// the log.
QWidget* activeName()
{
    return QApplication::activeWindow();
}

// For a window of the program's own toolkit typeid gives the type of the actual object, in the
// compiler's spelling. Other widgets fall back to Qt's class name. The text is meant for the log
// and isn't compared with anything.
std::string nameOf(QWidget* w)
{
    if (w == nullptr)
        return "none";
    Poker::scl::IWindow* window = Poker::scl::IWindow::windowFromQObject(w);
    return window ? typeid(*window).name() : w->metaObject()->className();
}

} // namespace

// The options dialog closed with its OK, then the cashier's transfer dialog, the nick typed at a
// hand's pace so that the room's suggestions open the completion list: one press on OK (beside the
// open list) opens the confirmation, one press on the confirmation's OK sends the money.
TEST(OneClickFlow, ATransferDialogsOkActsOnTheFirstPressWithTheNickListOpenAfterADialogClosed)
{
    programtest::CRoomWithContent setup({}, {kPlayer, kFriend, kFriendsFriend});
    // Puts the web pages that come with the room into the docs directory of this setup. Files
    // already there are kept: without skip_existing the copy would throw on the first one.
    std::filesystem::copy(
        std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www", setup.docs(),
        std::filesystem::copy_options::recursive | std::filesystem::copy_options::skip_existing);
    // One entry per finished step, holding the presses that step took, so its length also shows
    // how far the run got.
    std::vector<int> presses;
    bool listShown = false, optionsClosed = false;
    std::vector<std::string> log;
    int step = 0;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            if (!programtest::logInToLobby(windows, kPlayer))
                return 3;
            // The settings button's options window, closed with its OK.
            realClick(widgetOf(Poker::scl::WIN(lobby.button(12866))));
            programtest::waitUntil([] { return topWindow<Poker::forms::COptionsDialog>(true) != nullptr; },
                                   roomtest::kLimit);
            // The condition does the press itself: it is polled until the OK button can be found
            // and pressed, and stops there. Whether the dialog really closed is checked by the
            // next wait.
            programtest::waitUntil(
                [&]
                {
                    auto* options = topWindow<Poker::forms::COptionsDialog>(true);
                    QWidget* ok = options ? captionIn(widgetOf(options), "OK") : nullptr;
                    return ok != nullptr && realClick(ok);
                },
                roomtest::kLimit);
            optionsClosed = programtest::waitUntilNow(
                [] { return topWindow<Poker::forms::COptionsDialog>(true) == nullptr; }, roomtest::kLimit);
            // The cashier.
            programtest::waitUntil(
                [&]
                {
                    // The operands are in order: the click is tried only once the button is shown
                    // and enabled, and the wait ends when the click succeeds.
                    Poker::scl::IWindow* button = programtest::lobbyCashierButton(lobby);
                    return programtest::shown(button) && button->isEnabled() && programtest::click(button);
                },
                roomtest::kLimit);
            if (!programtest::pageShows("/cashier/main/"))
                return 4;
            // Each step presses once and waits a few seconds for what the press does; a press that did
            // nothing is made again and counted.
            QElapsedTimer sincePress;
            int pressed = 0;
            // Called on each tick of a step. When done is true it stores the count, resets it and
            // moves on; this is tested first, so no press follows a success. Otherwise the first
            // press is made at once and later ones after more than 4000 ms, up to four per step.
            // For example, a first press without effect is followed by a second just after 4
            // seconds, and the step is recorded as 2.
            const auto pressFor = [&](QWidget* target, bool done)
            {
                if (done)
                {
                    presses.push_back(pressed);
                    log.push_back("active " + nameOf(activeName()));
                    pressed = 0;
                    ++step;
                    return;
                }
                // A null target makes no press and isn't counted, which is how the steps wait for
                // a button to become usable.
                if (target != nullptr && (pressed == 0 || sincePress.elapsed() > 4000) && pressed < 4)
                {
                    ++pressed;
                    sincePress.start();
                    realClick(target);
                }
            };
            // The steps are driven by a timer because a dialog opened by a press may run its own
            // modal loop, in which the timer still fires.
            QTimer driver;
            driver.setInterval(50);
            bool busy = false, typed = false;
            QElapsedTimer sinceTyped;
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    // Steps can wait inside this handler, and a tick delivered during such a wait
                    // must not start the same step again. It returns here and leaves the state to
                    // the outer call.
                    if (busy)
                        return;
                    busy = true;
                    using Poker::forms::CTransferRealMoneyConfirmationDialog;
                    using Poker::forms::CTransferRealMoneyDialog;
                    // The dialogs are looked up anew on each tick, since presses open and close
                    // them and an old pointer could dangle.
                    auto* transfer = topWindow<CTransferRealMoneyDialog>(true);
                    auto* confirm = topWindow<CTransferRealMoneyConfirmationDialog>(true);
                    QWidget* modal = QApplication::activeModalWidget();
                    auto* box = modal != nullptr ? dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                                       Poker::scl::IWindow::windowFromQObject(modal))
                                                 : nullptr;
                    switch (step)
                    {
                    case 0: // the transfer button of the cashier
                        pressFor(widgetOf(programtest::cashierActionById(
                                     Poker::forms::CCashierButtonEventProcessor::kTransferId)),
                                 transfer != nullptr);
                        break;
                    case 1:
                        // The player types the amount and the nick; the room's
                        // suggestions open the completion list under the nick.
                        if (transfer != nullptr && !typed)
                        {
                            // The nick at a hand's pace: the room's suggestions for
                            // its first letters come in before the last ones.
                            typed = typeByHand(Poker::scl::WIN(transfer->amountEdit()), "10") &&
                                    typeByHand(Poker::scl::WIN(transfer->nickEdit()), "frie");
                            // Both nicks begin with "frie", hence the two suggestions. The outcome
                            // isn't tested here: after 10 seconds the typing goes on regardless,
                            // and listShown tells later whether the list was there.
                            programtest::waitUntilNow(
                                [&] { return transfer->nickEdit()->suggestionTexts().size() == 2; },
                                std::chrono::seconds(10));
                            // Completes "frie" to "friend", still a beginning of both nicks, so
                            // both remain possible completions.
                            if (QLineEdit* nick =
                                    programtest::lineEditOf(Poker::scl::WIN(transfer->nickEdit())))
                                QTest::keyClicks(nick, "nd");
                            sinceTyped.start();
                        }
                        // Runs only until the first press on OK, so listShown keeps the state seen
                        // just before that press and isn't overwritten when the list closes
                        // afterwards.
                        if (transfer != nullptr && pressed == 0)
                        {
                            QCompleter* completer = transfer->nickEdit()->completer();
                            listShown = completer != nullptr && completer->popup()->isVisible();
                            // Holds the press back for up to 10 seconds while the list is not
                            // open, then presses without it. This has to be a break: a return
                            // would leave busy set and block the later ticks.
                            if (!listShown && sinceTyped.elapsed() < 10000)
                                break;
                            log.push_back("typed " + std::to_string(typed) + " suggestions " +
                                          std::to_string(transfer->nickEdit()->suggestionTexts().size()) +
                                          " focus " + nameOf(QApplication::focusWidget()));
                        }
                        // While OK is disabled the target is null, so the time until the dialog
                        // accepts its input costs no press. The step is over when the confirmation
                        // is up.
                        pressFor(transfer && Poker::scl::WIN(transfer->okButton())->isEnabled()
                                     ? widgetOf(Poker::scl::WIN(transfer->okButton()))
                                     : nullptr,
                                 confirm != nullptr);
                        break;
                    case 2:
                        // Here the disappearance of the dialog is the success. That works because
                        // the previous step ended only with the confirmation showing; otherwise
                        // its absence would finish this step before a press.
                        pressFor(confirm && Poker::scl::WIN(confirm->okButton())->isEnabled()
                                     ? widgetOf(Poker::scl::WIN(confirm->okButton()))
                                     : nullptr,
                                 confirm == nullptr);
                        break;
                    case 3:
                        // The final message box is pressed as long as it is the active modal
                        // window. Its absence counts as done only after at least one press, since
                        // the box may take a while to appear and would otherwise be recorded as 0
                        // presses.
                        if (box != nullptr)
                        {
                            log.push_back("box: " + std::string(box->m_text.c_str()));
                            pressFor(widgetOf(Poker::scl::WIN(&box->okButton())), false);
                        }
                        else if (pressed > 0)
                            pressFor(nullptr, true);
                        break;
                    default:
                        break;
                    }
                    // Reached from each case through its break, which lets the next tick in.
                    busy = false;
                });
            driver.start();
            // If the steps don't finish in a minute, presses has fewer than four entries and the
            // comparison with {1, 1, 1, 1} fails, showing the log.
            programtest::waitUntil([&] { return step >= 4; }, std::chrono::seconds(60));
            // The timer is stopped before the cashier closes, so no tick works on dialogs that are
            // being taken down.
            driver.stop();
            if (Poker::forms::CCashierHTMLDialog::instance() != nullptr)
                Poker::forms::CCashierHTMLDialog::closeCashier();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(optionsClosed);
    EXPECT_TRUE(listShown) << "the nick's completion list was not open at the press on OK: "
                           << ::testing::PrintToString(log);
    EXPECT_EQ(presses, (std::vector<int>{1, 1, 1, 1})) << ::testing::PrintToString(log);
}

namespace
{

// Must equal the table id in the description below, as the lookups of the table and its window go
// by it.
const uint32_t kTable = 1;
// Six seats with three players leave room for the test's player to sit down.
const char* const kTableRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Sixes" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
</room>
)";

} // namespace

// A free seat taken with a press and the buy-in dialog's OK pressed: once the dialog closed, one
// press on the table window's "Sit out next hand" ticks it.
TEST(OneClickFlow, ATableWindowsCheckBoxActsOnTheFirstPressAfterTheBuyInClosed)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "300"}, {kPlayer},
                                        kTableRoomXml);
    std::vector<std::string> log;
    bool seated = false;
    int presses = 0;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer.login.c_str(), kPlayer.password.c_str()))
                return 3;
            // Switched off before the table window is opened.
            windows.m_manager->gameOptions()->setAnimation(false);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
            // An id of 0 means the wait ended without finding the table; it is tested first so
            // that no window is opened for an empty description.
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 4;
            // Seats are looked for only after the window's drawing state has a game, shown by a
            // nonzero m_gameId.
            programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        kTable, [](Poker::forms::CTableDialog& window)
                        { return window.dataHelper()->drawingStateBase().m_gameId != 0; });
                },
                roomtest::kLimit);
            // Each pass first looks for the buy-in dialog, so a seat is not pressed again once it
            // is up. Otherwise it presses a free seat and gives the dialog 3 seconds to appear
            // before the next pass.
            programtest::waitUntil(
                []
                {
                    if (topWindow<Poker::forms::CSeatCashDialog>(true) != nullptr)
                        return true;
                    programtest::withTableWindow(kTable,
                                                 [](Poker::forms::CTableDialog& window)
                                                 {
                                                     uint64_t seat = 255;
                                                     const Poker::scl::CPoint at =
                                                         programtest::freeSeatPoint(window, seat);
                                                     // A negative x means no free seat was found; this
                                                     // pass makes no press and a later one looks again.
                                                     if (at.x < 0)
                                                         return false;
                                                     // The seat's point is relative to the table window,
                                                     // while the press needs a place on the screen.
                                                     return programtest::realClickAt(
                                                         widgetOf(&window)->mapToGlobal(QPoint(at.x, at.y)));
                                                 });
                    return programtest::waitUntil(
                        [] { return topWindow<Poker::forms::CSeatCashDialog>(true) != nullptr; },
                        std::chrono::seconds(3));
                },
                roomtest::kLimit);
            // A missing dialog counts as closed, whether by an earlier press or because it never
            // opened; the second case shows up later as seated being false.
            programtest::waitUntil(
                [&]
                {
                    auto* dialog = topWindow<Poker::forms::CSeatCashDialog>(true);
                    if (dialog == nullptr)
                        return true;
                    Poker::scl::IWindow* ok = Poker::scl::WIN(dialog->button(1));
                    if (ok != nullptr && ok->isEnabled())
                        realClick(widgetOf(ok));
                    // Allows the dialog 3 seconds to close before OK is pressed again.
                    return programtest::waitUntil(
                        [] { return topWindow<Poker::forms::CSeatCashDialog>(true) == nullptr; },
                        std::chrono::seconds(3));
                },
                roomtest::kLimit);
            // The closed dialog alone doesn't prove a seat, so the table window itself is asked.
            seated = programtest::waitUntil(
                []
                {
                    return programtest::withTableWindow(kTable, [](Poker::forms::CTableDialog& w)
                                                        { return w.isPlayerSeated(); });
                },
                roomtest::kLimit);
            log.push_back("active after buy-in: " + nameOf(QApplication::activeWindow()));
            // Looks the button up on each call and gives null while the table window or a shown,
            // enabled button with that caption is missing.
            const auto box = [](const char* caption) -> QAbstractButton*
            {
                auto* window = programtest::tableWindow(kTable);
                return window ? captionIn(widgetOf(window), caption) : nullptr;
            };
            programtest::waitUntil([&] { return box("Sit out next hand") != nullptr; }, roomtest::kLimit);
            if (QAbstractButton* b = box("Sit out next hand"))
            {
                // Success is a change from this state, so it doesn't matter whether the box starts
                // ticked. If the box never appeared, this part is skipped and presses stays 0,
                // which fails the expectation of 1.
                const bool was = b->isChecked();
                presses = pressesUntil(b,
                                       [&]
                                       {
                                           // The box is fetched again for the comparison; if it
                                           // can't be found at that moment, the press is not yet
                                           // counted as having acted.
                                           QAbstractButton* c = box("Sit out next hand");
                                           return c != nullptr && c->isChecked() != was;
                                       });
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_EQ(presses, 1) << "presses on the table's check box after the buy-in closed (0: none acted); "
                          << ::testing::PrintToString(log);
}

} // namespace screenoneclicktest
