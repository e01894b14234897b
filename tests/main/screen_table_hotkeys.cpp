// The program against the local room with the table hot keys in use: the player buys in at a free
// seat of a no-limit table and plays by the keys alone, pressed on whatever holds the keyboard:
// the check key at a free check, the fold key at the first turn facing a bet. The fold reaches the
// room and the chat field stays empty ("table-hotkey-fold.png"); after a line typed into the chat
// and sent with Return, the next fold key folds again ("table-hotkey-fold-after-chat.png"). Back
// from another window, the player clicks on the felt of the table the program raised at his turn and
// folds by key, the chat field never clicked ("table-hotkey-fold-after-felt-click.png"); then he
// clicks into the chat field at his turn and types "f": the letter stays there and no play is sent
// ("table-hotkey-f-typed-into-chat.png"). F pressed once the table's clock reads "0 s" still folds
// while the room waits for the player ("table-hotkey-fold-at-zero.png").

#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/table/panels/ctablewelcomepanel.h"
#include "gamestate/cclientgamestate.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/irichedit.h"
#include "table/cgamedatahelper.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QGraphicsView>
#include <QLabel>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <typeinfo>

namespace screentablehotkeystest
{

namespace
{

using programtest::CTableWindows;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kTable = 1;
constexpr int kFold = 1;
constexpr int kCheck = 2;

const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem" game="H" pot="U" money="R" sb="1" bb="2" seats="6" players="3"/>
</room>
)";

// The player clicks into the table's chat field; whether it has the keyboard then, else what
// stood in the way (in said).
bool clickIntoChat(Poker::forms::CTableDialog& window, std::string& said)
{
    auto* edit = qobject_cast<QTextEdit*>(widgetOf(window.controlAt("/chatedit")));
    if (edit == nullptr || !edit->isVisible() || !edit->isEnabled())
    {
        said = "no chat field to type in";
        return false;
    }
    QApplication::setActiveWindow(widgetOf(&window));
    QTest::mouseClick(edit->viewport(), Qt::LeftButton, Qt::NoModifier, edit->viewport()->rect().center());
    if (QApplication::focusWidget() != edit)
    {
        said = "the click left the focus elsewhere";
        return false;
    }
    return true;
}

// The text of the window's chat field ("(none)" when the skin has none).
std::string chatText(Poker::forms::CTableDialog& window)
{
    auto* edit = dynamic_cast<Poker::scl::IRichEdit*>(window.controlAt("/chatedit"));
    return edit != nullptr ? edit->textWithImageNames().toStdString() : std::string("(none)");
}

// A field's value in a logged message ("name=[type] value" up to the escaped line break).
std::string field(const std::string& line, const std::string& name)
{
    const std::regex pattern("\\\\n  " + name + "=(\\[\\w\\] )?([^\\\\\"]*)");
    std::smatch match;
    return std::regex_search(line, match, pattern) ? match[2].str() : std::string("(none)");
}

// The seating's welcome while it is on the screen; it is closed with its button, as a player does
// before he looks at the table.
bool welcomeOnScreen(Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (dynamic_cast<Poker::forms::CTableWelcomePanel*>(panel) != nullptr)
            if (QWidget* shown = widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel));
                shown != nullptr && shown->isVisible())
            {
                programtest::closePopUp(window);
                return true;
            }
    return false;
}

// A player back from another window: the program raises the table at his turn, as it does for a
// table waiting for him, and he clicks on the felt (the table's view, where no control lies). True
// once the table is the active window.
bool backToTheFelt(Poker::forms::CTableDialog& window, std::string& seen)
{
    QWidget* form = widgetOf(&window);
    if (form == nullptr)
    {
        seen = "no table window";
        return false;
    }
    // A felt point: toward the window's top middle, where no control lies over the drawn table
    // (the table takes the mouse there itself).
    QPoint felt(-1, -1);
    for (int y = form->height() / 10; y < form->height() && felt.x() < 0; y += 10)
        for (int x = form->width() / 4; x < form->width() * 3 / 4; x += 10)
            if (form->childAt(x, y) == nullptr)
            {
                felt = QPoint(x, y);
                break;
            }
    if (felt.x() < 0)
    {
        seen = "no felt point free of controls";
        return false;
    }
    QWidget elsewhere;
    elsewhere.show();
    QApplication::setActiveWindow(&elsewhere);
    window.bringToFront();
    QApplication::setActiveWindow(form);
    QTest::mouseClick(form, Qt::LeftButton, Qt::NoModifier, felt);
    if (QApplication::activeWindow() != form)
    {
        seen = "the table is not the active window after the click";
        return false;
    }
    QWidget* focus = QApplication::focusWidget();
    seen = std::string("keyboard after the felt click: ") +
           (focus != nullptr ? focus->metaObject()->className() : "none");
    return true;
}

// The player's plays the room logged as received.
std::vector<std::string> loggedPlays(const std::string& conversation)
{
    std::vector<std::string> lines;
    std::istringstream log(conversation);
    for (std::string line; std::getline(log, line);)
        if (line.find("\"dir\":\"in\",\"type\":\"PlayEx\"") != std::string::npos)
            lines.push_back(line);
    return lines;
}

// Whether the window offers the action's button: shown and enabled.
bool actionButtonShown(Poker::forms::CTableDialog& window, int action)
{
    for (const auto& button : window.actionButtons())
        if (button && button->action() == action && widgetOf(button.get()) != nullptr &&
            widgetOf(button.get())->isVisible() && widgetOf(button.get())->isEnabled())
            return true;
    return false;
}

// The act run at the table's window with its game data helper while the table's welcome is off
// the screen (on it, seen says so and the act waits for a later look); the act's answer.
template <class TAct> bool withWelcomeGone(std::string& seen, TAct&& act)
{
    return programtest::withTableWindow(
        kTable,
        [&](Poker::forms::CTableDialog& window)
        {
            const auto& helper = static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper());
            if (welcomeOnScreen(window))
            {
                seen = "the welcome on the screen";
                return false;
            }
            return act(window, helper);
        });
}

// Whether the X server offers the keys pressed through it; why says so when not.
bool xtestKeyboard(std::string& why)
{
    if (programtest::realinput::xtest().display != nullptr && programtest::realinput::xtest().key != nullptr)
        return true;
    why = "no XTEST keyboard";
    return false;
}

// The player logged in (the caller's closer keeps the login form shut), the table's animations off
// and the game options set as asked, the window of table kTable opened the lobby's way; the window,
// or nullptr with why saying which step failed.
Poker::forms::CTableDialog*
openTableLoggedIn(CTableWindows& windows, std::string& why,
                  const std::function<void(Poker::cc::CAppGameOptions&)>& options = {})
{
    Poker::cc::CAppManager& manager = *windows.m_manager;
    if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
    {
        why = "no login";
        return nullptr;
    }
    manager.gameOptions()->setAnimation(false);
    if (options)
        options(*manager.gameOptions());
    const Poker::CTableInfoPermanent table = programtest::waitForTable(
        windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTable; });
    Poker::forms::CTableDialog* opened = programtest::openTableWindow(windows, table);
    if (opened == nullptr)
        why = "no window";
    return opened;
}

// The player sits with the mouse: a free seat, the buy-in dialog's OK; whether he did (why says
// what was seen when not).
bool boughtIn(std::string& why)
{
    const programtest::SSeatBuyIn buyIn = programtest::buyInAtFreeSeat(kTable);
    if (!buyIn.okPressed)
        why = "no buy-in: " + buyIn.seen;
    return buyIn.okPressed;
}

} // namespace

TEST(TableHotKeysFlow, TheFoldKeyFoldsAtTheTurnAndTypesNothingIntoTheChat)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    std::string why;
    std::string chatAfter = "(not looked at)";
    std::string focusName;
    std::string before;
    std::string looked = "no look";
    uint32_t foldedGame = 0;
    bool shot = false;
    std::string conversation;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            programtest::CLoginFormCloser closer;
            // "Use hot keys at the tables" ticked, the default keys (fold: F).
            Poker::forms::CTableDialog* opened = openTableLoggedIn(windows, why,
                                                                   [](Poker::cc::CAppGameOptions& options)
                                                                   {
                                                                       Poker::cc::CTableHotKeys hotKeys;
                                                                       hotKeys.useHotKeys = true;
                                                                       options.setTableHotKeys(hotKeys);
                                                                   });
            if (opened == nullptr)
                return 4;
            QApplication::setActiveWindow(widgetOf(opened));
            // The player sits with the mouse: a free seat, the buy-in dialog's OK.
            if (!boughtIn(why))
                return 4;
            // Turns without a bet to face are checked (or their blind posted) with the mouse; the
            // next turn facing a bet gets the fold key, pressed where the keyboard is; the room
            // hears one more fold.
            std::shared_ptr<const Poker::CClientGameStateBase> checkedOn;
            QElapsedTimer checkedAt;
            size_t foldsBefore = 0;
            // With atFelt the player comes back to the table by a click on its felt first.
            const auto foldByKey = [&](const char* shotName, bool atFelt = false) -> bool
            {
                // Turns without a bet to face are checked (or their blind posted) with the mouse; the
                // first turn facing a bet gets the fold key, pressed where the keyboard is.
                const bool folded = programtest::waitUntil(
                    [&]
                    {
                        return programtest::withTableWindow(
                            kTable,
                            [&](Poker::forms::CTableDialog& window)
                            {
                                const auto& helper =
                                    static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper());
                                Poker::CClientGameState newest;
                                if (!window.isPlayerSeated() || !helper.isClientToAct() ||
                                    helper.isPlayRequestPending() || !helper.latestGameState(newest) ||
                                    !(newest == helper.drawingState()))
                                {
                                    looked = "seated " + std::to_string(window.isPlayerSeated()) +
                                             ", to act " + std::to_string(helper.isClientToAct()) +
                                             ", pending " + std::to_string(helper.isPlayRequestPending());
                                    return false;
                                }
                                const auto& can = helper.drawingState().m_availableActions;
                                if (welcomeOnScreen(window))
                                {
                                    looked = "the welcome on the screen";
                                    return false;
                                }
                                const auto buttonShown = [&window](int action)
                                { return actionButtonShown(window, action); };
                                if (can.count(kCheck) != 0)
                                {
                                    // A free check: the check key once its button is offered, once
                                    // per drawn turn, again if the turn is still his 2 s later.
                                    if (!buttonShown(kCheck))
                                        return false;
                                    if (helper.drawingStatePtr() != checkedOn || checkedAt.elapsed() > 2000)
                                    {
                                        checkedOn = helper.drawingStatePtr();
                                        checkedAt.start();
                                        if (atFelt && !backToTheFelt(window, looked))
                                            return false;
                                        if (atFelt)
                                            before += looked + "; ";
                                        QApplication::setActiveWindow(widgetOf(&window));
                                        QWidget* focus = QApplication::focusWidget();
                                        QTest::keyClick(focus != nullptr ? focus : widgetOf(&window),
                                                        Qt::Key_C);
                                        before += "checked; ";
                                    }
                                    return false;
                                }
                                if (can.count(kFold) == 0)
                                    return false;
                                const bool foldShown = buttonShown(kFold);
                                looked = "at a turn facing a bet";
                                if (!foldShown)
                                    return false;
                                looked = "fold shown";
                                if (welcomeOnScreen(window))
                                {
                                    looked = "the welcome on the screen";
                                    return false;
                                }
                                if (atFelt && !backToTheFelt(window, looked))
                                    return false;
                                QApplication::setActiveWindow(widgetOf(&window));
                                QWidget* focus = QApplication::focusWidget();
                                QWidget* target = focus != nullptr ? focus : widgetOf(&window);
                                focusName = target->metaObject()->className();
                                if (auto* button = qobject_cast<QAbstractButton*>(target))
                                    focusName += " '" + button->text().toStdString() + "'";
                                for (Poker::gui::IPokerPanel* panel : window.panels())
                                    focusName +=
                                        std::string(" panel ") + typeid(*panel).name() +
                                        (dynamic_cast<Poker::scl::IWindow*>(panel) &&
                                                 dynamic_cast<Poker::scl::IWindow*>(panel)->isHidden()
                                             ? " hidden"
                                             : " shown");
                                focusName += " before: " + before;
                                foldedGame = helper.drawingState().m_gameId;
                                QTest::keyClick(target, Qt::Key_F);
                                chatAfter = chatText(window);
                                shot = programtest::saveWithPanels(window, shotName) && shot;
                                return true;
                            });
                    },
                    std::chrono::seconds(60));
                if (!folded)
                {
                    why = std::string(shotName) + ": no turn facing a bet came; " + before +
                          "; last look: " + looked;
                    return false;
                }
                // The room hears the fold.
                const bool heard = programtest::waitUntil(
                    [&]
                    {
                        size_t folds = 0;
                        for (const std::string& line : loggedPlays(setup.room().conversation()))
                            if (field(line, "action") == std::to_string(kFold))
                                ++folds;
                        return folds > foldsBefore;
                    },
                    std::chrono::seconds(20));
                conversation = setup.room().conversation();
                if (!heard)
                {
                    why = std::string(shotName) + ": the room logged no fold of hand " +
                          std::to_string(foldedGame) + " (key sent to " + focusName + ")";
                    return false;
                }
                if (!chatAfter.empty())
                {
                    why = std::string(shotName) + ": the chat field holds \"" + chatAfter + "\"";
                    return false;
                }
                ++foldsBefore;
                return true;
            };
            shot = true;
            // The first turn facing a bet after the seat is taken.
            if (!foldByKey("table-hotkey-fold"))
                return 4;
            // Before any turn, the player says hello: a click into the chat field, the line typed
            // and sent with Return; the room takes it and the field clears.
            std::string said = "no look";
            const bool chatted = programtest::waitUntil(
                [&]
                {
                    return withWelcomeGone(
                        said,
                        [&](Poker::forms::CTableDialog& window, const Poker::gui::CGameDataHelper&)
                        {
                            if (!clickIntoChat(window, said))
                                return false;
                            QTest::keyClicks(QApplication::focusWidget(), "hi");
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                            return true;
                        });
                },
                roomtest::kLimit);
            const bool sent =
                chatted && programtest::waitUntil(
                               [&]
                               {
                                   bool cleared = false;
                                   programtest::withTableWindow(kTable,
                                                                [&](Poker::forms::CTableDialog& window)
                                                                {
                                                                    cleared = chatText(window).empty();
                                                                    return true;
                                                                });
                                   return cleared && setup.room().conversation().find("message=hi,") !=
                                                         std::string::npos;
                               },
                               roomtest::kLimit);
            if (!sent)
            {
                why = "the chat line was not sent: " + said;
                programtest::withTableWindow(
                    kTable, [&](Poker::forms::CTableDialog& window)
                    { return programtest::saveWithPanels(window, "table-hotkey-chat-missed"); });
                return 4;
            }
            // And after a line sent in the chat.
            if (!foldByKey("table-hotkey-fold-after-chat"))
                return 4;
            // And back at the table by a click on its felt, the chat field never clicked into.
            if (!foldByKey("table-hotkey-fold-after-felt-click", true))
                return 4;
            // At a turn facing a bet the player clicks into the chat field and types "f": the letter
            // is his line's, no play goes out. The line sent with Return reaches the room after
            // anything sent before it, and no fold comes before it.
            std::string typedLook = "no look";
            std::string typedIn = "(not looked at)";
            bool playSent = false;
            const bool typed = programtest::waitUntil(
                [&]
                {
                    return withWelcomeGone(
                        typedLook,
                        [&](Poker::forms::CTableDialog& window, const Poker::gui::CGameDataHelper& helper)
                        {
                            const auto& can = helper.drawingState().m_availableActions;
                            if (!window.isPlayerSeated() || !helper.isClientToAct() ||
                                helper.isPlayRequestPending() || can.count(kFold) == 0)
                            {
                                typedLook = "not at a turn";
                                return false;
                            }
                            if (can.count(kCheck) != 0)
                            {
                                // A free check on the way: the check key where the keyboard is, once
                                // per drawn turn, again if the turn is still his 2 s later.
                                typedLook = "at a free check";
                                if (helper.drawingStatePtr() != checkedOn || checkedAt.elapsed() > 2000)
                                {
                                    checkedOn = helper.drawingStatePtr();
                                    checkedAt.start();
                                    QApplication::setActiveWindow(widgetOf(&window));
                                    QWidget* focus = QApplication::focusWidget();
                                    QTest::keyClick(focus != nullptr ? focus : widgetOf(&window), Qt::Key_C);
                                }
                                return false;
                            }
                            if (!clickIntoChat(window, typedLook))
                                return false;
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_F);
                            typedIn = chatText(window);
                            playSent = helper.isPlayRequestPending();
                            shot =
                                programtest::saveWithPanels(window, "table-hotkey-f-typed-into-chat") && shot;
                            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
                            return true;
                        });
                },
                std::chrono::seconds(60));
            if (!typed)
            {
                why = "no turn to type at: " + typedLook;
                return 4;
            }
            if (typedIn != "f" || playSent)
            {
                why = "the typed f: the field holds \"" + typedIn +
                      "\", a play sent: " + std::to_string(playSent);
                return 4;
            }
            const bool lineHeard = programtest::waitUntil(
                [&] { return setup.room().conversation().find("message=f,") != std::string::npos; },
                roomtest::kLimit);
            conversation = setup.room().conversation();
            size_t folds = 0;
            for (const std::string& line :
                 loggedPlays(conversation.substr(0, conversation.find("message=f,"))))
                if (field(line, "action") == std::to_string(kFold))
                    ++folds;
            if (!lineHeard || folds != foldsBefore)
            {
                why = "the line \"f\" heard: " + std::to_string(lineHeard) + ", folds before it " +
                      std::to_string(folds) + " of " + std::to_string(foldsBefore);
                return 4;
            }
            // The sent line leaves the field empty.
            programtest::waitUntil(
                [&]
                {
                    programtest::withTableWindow(kTable,
                                                 [&](Poker::forms::CTableDialog& window)
                                                 {
                                                     chatAfter = chatText(window);
                                                     return true;
                                                 });
                    return chatAfter.empty();
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(shot);
    EXPECT_EQ(chatAfter, "") << "key sent to " << focusName;
    std::cout << "key sent to " << focusName << std::endl;
}

// The same game played with a hand on the mouse and the keyboard, every press going through the X
// server: the player sits by a click on a free seat and the buy-in's OK, checks with C and, facing
// a bet, folds with F wherever the program put the keyboard; the room hears the fold and the chat
// field stays empty ("table-hotkey-real-fold.png"). At the next turn facing a bet he clicks into the
// chat field and types "f": the letter is his line's and no play goes out; a click on the felt then
// takes the keyboard from the field and F folds, the line keeping its one letter
// ("table-hotkey-real-fold-after-felt.png").
TEST(TableHotKeysFlow, RealKeysFoldAtTheTurnAndTypeIntoTheChatOnlyAfterAClickIntoIt)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    std::string why;
    bool shot = true;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            if (!xtestKeyboard(why))
                return 4;
            programtest::CLoginFormCloser closer;
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::forms::CTableDialog* opened = openTableLoggedIn(windows, why);
            if (opened == nullptr)
                return 4;
            // Where the keyboard is: the focus widget and its parents.
            const auto focusChain = []
            {
                std::string chain;
                for (QWidget* w = QApplication::focusWidget(); w != nullptr; w = w->parentWidget())
                    chain += std::string(w->metaObject()->className()) + " '" +
                             w->objectName().toStdString() + "' < ";
                if (auto* label = qobject_cast<QLabel*>(QApplication::focusWidget()))
                    chain += "(label text \"" + label->text().toStdString() + "\")";
                return chain.empty() ? std::string("none") : chain;
            };
            // The X server's keyboard on the table, as a window manager hands it over on a click.
            const auto keyboardOnTable = [&](Poker::forms::CTableDialog& window)
            {
                QWidget* form = widgetOf(&window);
                if (QApplication::activeWindow() == form)
                    return true;
                form->activateWindow();
                return programtest::waitUntil([&] { return QApplication::activeWindow() == form; },
                                              roomtest::kLimit);
            };
            // The player sits with the mouse: a click on a free seat, then the buy-in's OK.
            std::string seen = "no look";
            const bool seated = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(kTable);
                    if (window == nullptr)
                        return false;
                    if (window->isPlayerSeated())
                        return true;
                    if (Poker::forms::CSeatCashDialog* dialog = programtest::shownSeatCashDialog(kTable))
                    {
                        // The OK takes a click once the room's balance and range enabled it.
                        QWidget* ok = widgetOf(Poker::scl::WIN(dialog->button(1)));
                        if (ok == nullptr || !ok->isVisible() || !ok->isEnabled())
                        {
                            seen = "the buy-in's OK not yet enabled";
                            return false;
                        }
                        seen = "OK of the buy-in clicked";
                        programtest::realClick(ok);
                        // He waits to see himself seated; a dialog still open after 3 s did not
                        // take his click, which he makes again.
                        return programtest::waitUntil(
                            []
                            {
                                return programtest::withTableWindow(kTable, [](Poker::forms::CTableDialog& w)
                                                                    { return w.isPlayerSeated(); });
                            },
                            std::chrono::seconds(3));
                    }
                    if (window->buyInForNewSeat() || window->seatCashDialogOpen())
                        return false;
                    uint64_t seat = 255;
                    const Poker::scl::CPoint at = programtest::freeSeatPoint(*window, seat);
                    if (at.x < 0)
                    {
                        seen = "no free seat drawn";
                        return false;
                    }
                    seen = "free seat clicked";
                    keyboardOnTable(*window);
                    programtest::realClickAt(widgetOf(window)->mapToGlobal(QPoint(at.x, at.y)));
                    programtest::waitUntil([&]
                                           { return programtest::shownSeatCashDialog(kTable) != nullptr; },
                                           std::chrono::seconds(3));
                    return false;
                },
                roomtest::kLimit);
            if (!seated)
            {
                why = "not seated: " + seen;
                return 4;
            }
            // The seating's welcome closed with its Close, as he does before he looks at the table.
            programtest::closeTablePopUp(kTable);
            // Seated, he ticks "Use hot keys at the tables" (the stored option the Options dialog
            // hands over), the default keys (check C, fold F).
            Poker::cc::CTableHotKeys hotKeys;
            // The buy-in dialog gone, the table is his window again, as a window manager makes it.
            programtest::withTableWindow(kTable, keyboardOnTable);
            hotKeys.useHotKeys = true;
            manager.gameOptions()->setTableHotKeys(hotKeys);
            std::shared_ptr<const Poker::CClientGameStateBase> checkedOn;
            QElapsedTimer checkedAt;
            // Waits for the player's next turn facing a bet, checking free turns with C, and then
            // runs the act on the window; false when no such turn came.
            const auto atTurnFacingABet = [&](auto&& act) -> bool
            {
                return programtest::waitUntil(
                    [&]
                    {
                        return programtest::withTableWindow(
                            kTable,
                            [&](Poker::forms::CTableDialog& window)
                            {
                                const auto& helper =
                                    static_cast<const Poker::gui::CGameDataHelper&>(*window.dataHelper());
                                Poker::CClientGameState newest;
                                if (welcomeOnScreen(window))
                                    return false;
                                if (!window.isPlayerSeated() || !helper.isClientToAct() ||
                                    helper.isPlayRequestPending() || !helper.latestGameState(newest) ||
                                    !(newest == helper.drawingState()))
                                {
                                    seen = "not at a turn";
                                    return false;
                                }
                                const auto buttonShown = [&window](int action)
                                { return actionButtonShown(window, action); };
                                const auto& can = helper.drawingState().m_availableActions;
                                if (can.count(kCheck) != 0)
                                {
                                    seen = "at a free check";
                                    if (buttonShown(kCheck) &&
                                        (helper.drawingStatePtr() != checkedOn || checkedAt.elapsed() > 2000))
                                    {
                                        checkedOn = helper.drawingStatePtr();
                                        checkedAt.start();
                                        if (keyboardOnTable(window))
                                            programtest::realType("c");
                                    }
                                    seen = "at a free check, C pressed on " + focusChain();
                                    for (Poker::gui::IPokerPanel* panel : window.panels())
                                        seen += std::string(" panel ") + typeid(*panel).name() +
                                                (dynamic_cast<Poker::scl::IWindow*>(panel) &&
                                                         dynamic_cast<Poker::scl::IWindow*>(panel)->isHidden()
                                                     ? " hidden"
                                                     : " shown");
                                    seen += ", chat field \"" + chatText(window) + "\"";
                                    return false;
                                }
                                if (can.count(kFold) == 0 || !buttonShown(kFold))
                                    return false;
                                if (!keyboardOnTable(window))
                                {
                                    seen = "the table never took the keyboard";
                                    return false;
                                }
                                return act(window, helper);
                            });
                    },
                    std::chrono::seconds(60));
            };
            const auto foldsHeard = [&]
            {
                size_t folds = 0;
                for (const std::string& line : loggedPlays(setup.room().conversation()))
                    if (field(line, "action") == std::to_string(kFold))
                        ++folds;
                return folds;
            };
            // F at the first turn facing a bet, wherever the program put the keyboard.
            std::string keyboard;
            const bool pressed = atTurnFacingABet(
                [&](Poker::forms::CTableDialog&, const Poker::gui::CGameDataHelper&)
                {
                    keyboard = focusChain();
                    programtest::realType("f");
                    // The fold heard, the letter typed, or the turn over without either.
                    programtest::waitUntil(
                        [&]
                        {
                            return foldsHeard() > 0 ||
                                   !programtest::withTableWindow(
                                       kTable,
                                       [](Poker::forms::CTableDialog& w)
                                       {
                                           const auto& h = static_cast<const Poker::gui::CGameDataHelper&>(
                                               *w.dataHelper());
                                           return chatText(w).empty() && h.isClientToAct();
                                       });
                        },
                        roomtest::kLimit);
                    return programtest::withTableWindow(
                        kTable,
                        [&](Poker::forms::CTableDialog& w)
                        {
                            shot = programtest::saveWithPanels(w, "table-hotkey-real-fold") && shot;
                            return true;
                        });
                });
            if (!pressed)
            {
                why = "no turn facing a bet: " + seen;
                programtest::withTableWindow(
                    kTable, [](Poker::forms::CTableDialog& w)
                    { return programtest::saveWithPanels(w, "table-hotkey-real-missed"); });
                return 4;
            }
            if (foldsHeard() != 1)
            {
                std::string chat;
                programtest::withTableWindow(kTable, [&](Poker::forms::CTableDialog& w)
                                             { return chat = chatText(w), true; });
                why = "F sent no fold (keyboard in " + keyboard + ", chat field \"" + chat + "\")";
                return 4;
            }
            std::string chat = "(not looked at)";
            programtest::withTableWindow(kTable, [&](Poker::forms::CTableDialog& w)
                                         { return chat = chatText(w), true; });
            if (!chat.empty())
            {
                why = "after F the chat field holds \"" + chat + "\"";
                return 4;
            }
            // Next turn facing a bet: a click into the chat field and "f" typed is a line, no play.
            bool playSent = true;
            std::string typedIn = "(not looked at)";
            std::string afterFelt = "(no felt click)";
            const bool typed = atTurnFacingABet(
                [&](Poker::forms::CTableDialog& window, const Poker::gui::CGameDataHelper& helper)
                {
                    auto* edit = qobject_cast<QTextEdit*>(widgetOf(window.controlAt("/chatedit")));
                    if (edit == nullptr || !programtest::realClick(edit->viewport()) ||
                        !programtest::waitUntil([&] { return QApplication::focusWidget() == edit; },
                                                roomtest::kLimit))
                    {
                        seen = "the click into the chat field left the keyboard in " + focusChain();
                        return false;
                    }
                    programtest::realType("f");
                    programtest::waitUntil([&] { return !chatText(window).empty(); }, roomtest::kLimit);
                    typedIn = chatText(window);
                    playSent = helper.isPlayRequestPending() || foldsHeard() != 1;
                    // A click on the felt, where no control lies, takes the keyboard from the field.
                    QWidget* form = widgetOf(&window);
                    QPoint felt(-1, -1);
                    for (int y = form->height() / 10; y < form->height() && felt.x() < 0; y += 10)
                        for (int x = form->width() / 4; x < form->width() * 3 / 4; x += 10)
                            if (form->childAt(x, y) == nullptr &&
                                window.seatAtPoint(Poker::scl::CPoint(x, y)) == 255)
                            {
                                felt = QPoint(x, y);
                                break;
                            }
                    if (felt.x() < 0)
                    {
                        afterFelt = "no felt point";
                        return true;
                    }
                    programtest::realClickAt(form->mapToGlobal(felt));
                    programtest::waitUntil([&] { return QApplication::focusWidget() != edit; },
                                           roomtest::kLimit);
                    afterFelt = focusChain();
                    if (QApplication::focusWidget() == edit)
                        return true;
                    programtest::realType("f");
                    programtest::waitUntil([&] { return foldsHeard() > 1; }, roomtest::kLimit);
                    shot = programtest::saveWithPanels(window, "table-hotkey-real-fold-after-felt") && shot;
                    return true;
                });
            if (!typed)
            {
                why = "no second turn facing a bet: " + seen;
                return 4;
            }
            if (typedIn != "f" || playSent)
            {
                why = "typed into the chat: the field holds \"" + typedIn +
                      "\", a play sent: " + std::to_string(playSent);
                return 4;
            }
            if (foldsHeard() != 2)
            {
                why = "F after the felt click sent no fold (keyboard after the click: " + afterFelt + ")";
                return 4;
            }
            programtest::withTableWindow(kTable, [&](Poker::forms::CTableDialog& w)
                                         { return chat = chatText(w), true; });
            if (chat != "f")
            {
                why = "after the felt click and F the chat field holds \"" + chat + "\"";
                return 4;
            }
            return 0;
        });
    EXPECT_EQ(status, 0) << why;
    EXPECT_TRUE(shot);
}

// The window's clock ends a turn 2 s before the room's. The player lets his clock run down at a
// turn he may fold, and presses F through the X server once the table reads "0 s" while the room
// still waits for him: the fold goes out and the room takes it ("table-hotkey-fold-at-zero.png"),
// rather than folding him by its timer later. The room's timer waits 15 s beyond the time shown,
// so that a loaded machine's slow press still comes while it waits.
TEST(TableHotKeysFlow, TheFoldKeyAtZeroSecondsFoldsWhileTheRoomStillWaits)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "50", "--hand-pause-ms", "200", "--move-seconds", "6", "--move-grace-ms", "15000"},
        {{kPlayer, kPassword, "", ""}}, kRoomXml);
    std::string why;
    std::string looked = "no look";
    uint32_t pressedGame = 0;
    int clockLeftMs = -1;
    bool shot = false;
    std::string conversation;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            if (!xtestKeyboard(why))
                return 4;
            programtest::CLoginFormCloser closer;
            const auto options = [](Poker::cc::CAppGameOptions& options)
            {
                options.setDontConfirmFold(true);
                Poker::cc::CTableHotKeys hotKeys;
                hotKeys.useHotKeys = true;
                options.setTableHotKeys(hotKeys);
            };
            if (openTableLoggedIn(windows, why, options) == nullptr || !boughtIn(why))
                return 4;
            // Blinds are posted with the mouse; at a turn he may fold he waits for his clock to run
            // out, the room's newest state still his turn, and presses F on the table.
            std::set<std::pair<uint32_t, int>> posted;
            const bool pressed = programtest::waitUntil(
                [&]
                {
                    return withWelcomeGone(
                        looked,
                        [&](Poker::forms::CTableDialog& window, const Poker::gui::CGameDataHelper& helper)
                        {
                            const Poker::CClientGameState& drawn = helper.drawingState();
                            Poker::CClientGameState newest;
                            if (!window.isPlayerSeated() || !helper.hasClientTurnIn(drawn) ||
                                !helper.latestGameState(newest) || !(newest == drawn))
                            {
                                looked = "no turn of his drawn as the room's newest";
                                return false;
                            }
                            const auto& can = drawn.m_availableActions;
                            for (int blind : {6, 7})
                                if (can.count(blind) != 0)
                                {
                                    looked = "a blind to post";
                                    for (const auto& button : window.actionButtons())
                                        if (button && button->action() == blind &&
                                            posted.insert({drawn.m_gameId, blind}).second)
                                            programtest::click(button.get());
                                    return false;
                                }
                            if (can.count(kFold) == 0 || !actionButtonShown(window, kFold))
                            {
                                looked = "no fold offered";
                                return false;
                            }
                            if (helper.isClientToAct())
                            {
                                looked = "the clock still running";
                                return false;
                            }
                            QWidget* form = widgetOf(&window);
                            if (QApplication::activeWindow() != form)
                            {
                                looked = "the table without the keyboard";
                                window.bringToFront();
                                form->activateWindow();
                                return false;
                            }
                            clockLeftMs = helper.turnTimeLeftMs(Poker::CClientGameStateBase::kNoSeat);
                            pressedGame = drawn.m_gameId;
                            shot = programtest::saveWithPanels(window, "table-hotkey-fold-at-zero");
                            return programtest::realChord({'f'});
                        });
                },
                std::chrono::seconds(90));
            if (!pressed)
            {
                why = "no turn ran down to 0 s: " + looked;
                return 4;
            }
            // The room hears a fold of that hand, or moves on without one.
            programtest::waitUntil(
                [&]
                {
                    for (const std::string& line : loggedPlays(setup.room().conversation()))
                        if (field(line, "action") == std::to_string(kFold))
                            return true;
                    bool movedOn = false;
                    programtest::withTableWindow(kTable,
                                                 [&](Poker::forms::CTableDialog& window)
                                                 {
                                                     const auto& helper = *window.dataHelper();
                                                     Poker::CClientGameStateBase newest;
                                                     movedOn = helper.latestGameState(newest) &&
                                                               (newest.m_gameId != pressedGame ||
                                                                newest.m_activeIdx != newest.m_clientIdx);
                                                     return true;
                                                 });
                    return movedOn;
                },
                std::chrono::seconds(20));
            conversation = setup.room().conversation();
            return 0;
        });
    EXPECT_EQ(status, 0) << why;
    EXPECT_EQ(clockLeftMs, 0) << "the key was pressed before the window's clock read 0 s";
    bool folded = false;
    for (const std::string& line : loggedPlays(conversation))
        folded = folded || field(line, "action") == std::to_string(kFold);
    EXPECT_TRUE(folded) << "the fold key pressed at 0 s, the room still waiting, sent no fold";
    EXPECT_TRUE(shot);
}

} // namespace screentablehotkeystest
