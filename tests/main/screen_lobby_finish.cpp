// The lobbies against the local room as a new player meets them: after the login the first list
// shows what the play-money button on screen says ("lobby-after-login.png"); Rules, Offers and the
// avatar answer with a page or a message when no desktop browser can start; the Casino tab shows the
// room's games under their category tabs ("lobby-casino.png"); the extended lobby's "Hide empty
// tables" box hides the empty table ("extended-hide-empty.png"); German chosen leaves no English
// text in the lobby ("lobby-german.png"); the settings page has its table-looks row
// ("settings-table-skins.png"); Escape and the Chat button close the lobby chat; after the player logs
// out, the main and the extended lobby's status bars name nobody.

#include "tableflowsupport.h"

#include "main/cextendedlobbywindow.h"

#include "config/clocalizedstringbundle.h"
#include "forms/lobbychat/clobbychatdialog.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "forms/login/ilanguageselectionpanel.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbyextended.h"
#include "forms/mainlobby/cmainlobbymoremenupanel.h"
#include "forms/mainlobby/cmainlobbytiled.h"
#include "forms/options/cskinselectionpanel.h"
#include "forms/playeraccount/cplayeraccountpanel.h"
#include "forms/web/casinoforms.h"
#include "forms/web/cwidgetbannereddialog.h"
#include "forms_mobile/imainmenupanel.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace screenlobbyfinishtest
{

namespace
{

using programtest::CTableWindows;
using programtest::loginOpen;
using programtest::widgetOf;

// The account used by the tests in this file. Its login and password go both to the room and to
// the form typer. The German test spells the login out in "Angemeldet als player", so a change of
// login has to be made there as well.
const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};

// Counts over FltCount and FltAt, the rows the tests treat as listed, and not over AllCount. The
// result can therefore be compared directly with the number shown over and under the list.
size_t playMoneyTables(Poker::forms::CMainLobby& lobby)
{
    size_t count = 0;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        count += lobby.tables().FltAt(i).m_moneyType == 'P' ? 1 : 0;
    return count;
}

// Gives "(none)" for a null pointer or a window whose isWindow() is false. A wait can thus ask for
// a control before it exists: "(none)" fails a comparison with a count such as "12", and it reads
// clearly in a failure message.
std::string textOf(Poker::scl::IWindow* window)
{
    lum::base::CStringUtf8 text;
    if (window == nullptr || !window->isWindow())
        return "(none)";
    window->getText(text);
    return text.toStdString();
}

// The shown button of the form with that caption (none: nullptr).
QAbstractButton* captioned(QWidget* form, const QString& caption)
{
    // Hidden buttons are passed over, so nullptr means "not on screen", and tests use it to check
    // absence as well as presence. The caption must match exactly after trimming, mnemonic sign
    // included: "&Chat" would not be found as "Chat". With two matching buttons the first in
    // findChildren order is returned.
    for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
        if (b->isVisible() && b->text().trimmed() == caption)
            return b;
    return nullptr;
}

// Answers every page window and message that shows: notes what it was ("page /web-page",
// "message <text>") and closes it, as the player would after reading it.
class CAnswerRecorder
{
public:
    CAnswerRecorder()
    {
        // The timer fires whenever an event loop runs, and that includes the nested loop of a
        // modal dialog. A click that blocks until its dialog is closed can therefore still be
        // answered from here.
        m_driver.setInterval(20);
        // The connection captures this and needs no separate disconnect: the timer is a member, so
        // it ends together with the recorder.
        QObject::connect(&m_driver, &QTimer::timeout, [this] { look(); });
        m_driver.start();
    }
    const std::vector<std::string>& seen() const { return m_seen; }
    std::string all() const
    {
        std::string text;
        for (const std::string& s : m_seen)
            text += s + "; ";
        return text.empty() ? "nothing" : text;
    }

private:
    // Deals with at most one window per tick and then returns. Closing a window can change or
    // delete top-level widgets, so the list taken for this loop is not used after a close; a
    // second window waits for the next tick, 20 ms later.
    void look()
    {
        for (QWidget* top : QApplication::topLevelWidgets())
        {
            if (!top->isVisible())
                continue;
            // Top-level widgets that are neither of the two dialog types fail both casts below,
            // since dynamic_cast of a null pointer is null again. They are left open and
            // unrecorded.
            Poker::scl::IWindow* window = Poker::scl::IWindow::windowFromQObject(top);
            if (auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(window))
            {
                // The text is stored before the click, because the click may close the box and
                // take its text with it.
                m_seen.push_back("message " + std::string(box->m_text.c_str()));
                QWidget* ok = widgetOf(Poker::scl::WIN(&box->okButton()));
                // A box that shows no OK button is closed through its form instead, so that it
                // cannot stay open and hold up the next click.
                if (ok != nullptr && ok->isVisible())
                    QTest::mouseClick(ok, Qt::LeftButton);
                else
                    box->closeForm(1);
                return;
            }
            if (auto* page = dynamic_cast<Poker::forms::CWidgetBanneredDialog*>(window))
            {
                // The release notes of the first login answer no click.
                if (page->skinPath() != "/release-notes")
                    m_seen.push_back("page " + page->skinPath().toStdString());
                // The release notes are closed too, although they are not noted. Left open, they
                // would keep clickAndWait waiting, since it looks for a moment without any visible
                // page window before it clicks.
                page->closeForm(2);
                return;
            }
        }
    }

    QTimer m_driver;
    // Grows at the end and is not cleared, so its size taken before a click serves as the index of
    // the first answer after that click.
    std::vector<std::string> m_seen;
};

// No desktop browser can start while this lives: no browser variables, no desktop session and a
// search path without "xdg-open".
class CNoDesktopBrowser
{
public:
    // Saves the variables first and clears them afterwards, so the destructor has the complete
    // former state. PATH is in the list too: it is cleared with the others and then set to the
    // empty folder, because with PATH unset a program lookup may fall back to a default search
    // path.
    CNoDesktopBrowser()
    {
        // qgetenv gives a null array for a variable that is not set and an empty one for a
        // variable set to nothing. The destructor relies on that difference to choose between
        // removing a variable and writing it back.
        for (const char* name : kNames)
            m_saved.emplace_back(name, qgetenv(name));
        for (const char* name : kNames)
            qunsetenv(name);
        qputenv("PATH", m_empty.path().toUtf8());
    }
    // The body runs before the members are destroyed, so PATH has its former value again before
    // the temporary folder is deleted.
    ~CNoDesktopBrowser()
    {
        for (const auto& [name, value] : m_saved)
            if (value.isNull())
                qunsetenv(name);
            else
                qputenv(name, value);
    }
    // A copy would restore the environment a second time, perhaps after other code had changed it,
    // so copying is ruled out.
    CNoDesktopBrowser(const CNoDesktopBrowser&) = delete;
    CNoDesktopBrowser& operator=(const CNoDesktopBrowser&) = delete;

private:
    // These are string literals, which live as long as the program. That is why m_saved can keep
    // the bare pointers as names.
    static constexpr const char* kNames[] = {"PATH",
                                             "BROWSER",
                                             "DEFAULT_BROWSER",
                                             "KDE_FULL_SESSION",
                                             "DESKTOP_SESSION",
                                             "XDG_CURRENT_DESKTOP",
                                             "GNOME_DESKTOP_SESSION_ID"};
    // A fresh temporary folder with nothing in it. It must exist for as long as PATH points to it,
    // hence a member and not a local of the constructor.
    QTemporaryDir m_empty;
    std::vector<std::pair<const char*, QByteArray>> m_saved;
};

// The English texts of the client skin that have a German text of their own.
std::set<std::string> englishOnlyTexts()
{
    // Both maps are keyed by the plain id. As a made-up example, "cap:=Cashier" gives
    // english["cap"] and "cap.de:=Kasse" gives german["cap"], and the pair puts "Cashier" in the
    // result.
    std::map<std::string, std::string> english;
    std::map<std::string, std::string> german;
    QFile file(KAV_CONTENT_DIR "/skins/client/base/strings.txt");
    // A file that cannot be opened leaves both maps empty, and the function then returns an empty
    // set.
    if (file.open(QIODevice::ReadOnly))
        while (!file.atEnd())
        {
            const QString line = QString::fromUtf8(file.readLine()).trimmed();
            // The first ":=" splits the line, so a later one stays part of the text. Lines without
            // the sign (-1) and lines with nothing before it (0) are skipped.
            const int at = line.indexOf(":=");
            if (at <= 0)
                continue;
            const QString id = line.left(at);
            const std::string text = line.mid(at + 2).toStdString();
            // The last three characters, ".de", are cut to get the plain id. An id with another
            // suffix, say "cap.fr", goes into the English map under its full name and drops out
            // below, unless the file also holds a "cap.fr.de". An id that ends in a dot is
            // ignored.
            if (id.endsWith(".de"))
                german[id.left(id.size() - 3).toStdString()] = text;
            else if (!id.contains('.') || !id.section('.', -1).isEmpty())
                english[id.toStdString()] = text;
        }
    // A word can be the English text of one id and the German text of another. If one id reads
    // "Bonus" in German, seeing "Bonus" on screen proves nothing, so the German texts are gathered
    // to rule such words out.
    std::set<std::string> germanTexts;
    for (const auto& [id, text] : german)
        germanTexts.insert(text);
    std::set<std::string> texts;
    // A text is kept when its id has a German text that differs, when it is longer than two bytes,
    // and when no id uses it as German. "OK" is dropped by the length test, and an id without a
    // German text is dropped because its English would rightly stay on screen.
    for (const auto& [id, text] : english)
        if (const auto de = german.find(id);
            de != german.end() && de->second != text && text.size() > 2 && germanTexts.count(text) == 0)
            texts.insert(text);
    return texts;
}

// The texts of the window's shown controls (buttons, labels, the skin's statics) and its status bar.
std::vector<std::string> shownTexts(QWidget* form)
{
    // findChildren goes down through the whole tree, so the labels inside the status bar are found
    // without a separate step.
    std::vector<std::string> texts;
    for (QWidget* child : form->findChildren<QWidget*>())
    {
        if (!child->isVisible())
            continue;
        // The kinds are tried in turn and a widget is taken once, by the first that fits. The "&"
        // of a mnemonic is removed from button texts so that "&Options" compares equal to
        // "Options" from the skin's strings.
        if (auto* button = qobject_cast<QAbstractButton*>(child))
            texts.push_back(button->text().remove('&').trimmed().toStdString());
        else if (auto* label = qobject_cast<QLabel*>(child))
            texts.push_back(label->text().trimmed().toStdString());
        else if (Poker::scl::IWindow* window = Poker::scl::IWindow::windowFromQObject(child);
                 window != nullptr && dynamic_cast<Poker::scl::IStatic*>(window) != nullptr)
        {
            lum::base::CStringUtf8 text;
            window->getText(text);
            texts.push_back(QString::fromUtf8(text.c_str()).trimmed().toStdString());
        }
    }
    return texts;
}

// The lines the form's shown pages (its banners) show; a page not yet loaded or drawn shows none.
std::vector<std::string> pageLines(QWidget* form)
{
    std::vector<std::string> lines;
    // A page's answer runs the event loop, which may delete the form's controls.
    std::vector<QPointer<QWidget>> children;
    // The pointers are copied into guarded ones before the first page is asked. A QPointer turns
    // null when its widget is deleted, which the loop below checks before it touches the widget.
    for (QWidget* child : form->findChildren<QWidget*>())
        children.emplace_back(child);
    for (const QPointer<QWidget>& child : children)
    {
        auto* banner =
            child.isNull()
                ? nullptr
                : dynamic_cast<Poker::scl::IBanner*>(Poker::scl::IWindow::windowFromQObject(child.data()));
        // The order of the tests matters: banner is null when the child is gone, so
        // child->isVisible() is reached only for a living widget. A banner without an address has
        // no page to ask.
        if (banner == nullptr || !child->isVisible() || banner->m_currentUrl.empty())
            continue;
        // The page itself is asked for its text, and it answers with an empty string until the
        // document has finished loading. innerText follows what is rendered, so elements hidden by
        // the page's styles stay out of the lines.
        const QString text = QString::fromUtf8(
            banner->evaluateJavaScript("document.readyState === 'complete' ? document.body.innerText : ''")
                .c_str());
        for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
            lines.push_back(line.trimmed().toStdString());
    }
    return lines;
}

// The login form gone and the lobby showing the player logged in (the login form typer stays with
// the caller, to answer the form again should it come back).
bool lobbyLoggedIn(CTableWindows& windows)
{
    // Both halves are needed: the window may report the login while the form is still closing, and
    // later steps click in the lobby behind it. On a timeout the result is false and the caller
    // goes on, so that the test can report what else it saw.
    return programtest::waitUntil([&] { return windows.m_window->isLoggedIn() && !loginOpen(); },
                                  roomtest::kLimit);
}

// The login form gone and the room's session authorized.
bool roomAuthorized(CTableWindows& windows)
{
    // Asks the data model for the session and not the main window for its lobby. The tests that
    // start the tiled or the extended lobby use this form, as does the logout test for both of its
    // lobbies.
    return programtest::waitUntil(
        [&] { return windows.m_manager->dataModel()->isAuthorized() && !loginOpen(); }, roomtest::kLimit);
}

// The room's own pages (the casino page and the banners among them), as ./scripts/run.sh serves them.
void copyRoomPages(programtest::CRoomWithContent& setup)
{
    // The pages are looked for beside the room's executable: "/build/room" is cut at its last
    // slash to "/build", which gives "/build/data/www/". The tests call this before runProgram, so
    // the pages are in place when the lobby first asks for them.
    const std::string room(LOCALROOM_EXECUTABLE);
    programtest::copyFolder(QString::fromStdString(room.substr(0, room.rfind('/')) + "/data/www/"),
                            QString::fromStdString(setup.docs()) + "/");
}

// Whether the widget is drawn over the other: a native window over any plain widget, else the
// later of the two children of their nearest common parent.
bool drawnOver(QWidget* widget, QWidget* other)
{
    // internalWinId() is read because winId() would itself create a native window and so change
    // what is being measured.
    if (widget->internalWinId() != 0 && other->internalWinId() == 0 && widget->window() != widget)
        return true;
    // Climbs from both widgets until two ancestors share a parent. If one widget contains the
    // other, the climb meets on the same child, whose index is not greater than itself, and the
    // answer is false.
    for (QWidget* a = widget; a != nullptr && a->parentWidget() != nullptr; a = a->parentWidget())
        for (QWidget* b = other; b != nullptr && b->parentWidget() != nullptr; b = b->parentWidget())
            if (a->parentWidget() == b->parentWidget())
            {
                // Qt paints siblings in the order of the child list, and raise() moves a widget to
                // its end. With children A, B, C the index of C is 2 and that of A is 0, so
                // something in C is drawn over something in A.
                const QObjectList& order = a->parentWidget()->children();
                return order.indexOf(a) > order.indexOf(b);
            }
    // Reached when the two have no common parent, for instance when they belong to different
    // windows.
    return false;
}

// The texts the status bar shows.
std::string statusBarTexts(QMainWindow* window)
{
    // The texts are put in quotes so that a failure message shows where each one begins and ends.
    // Hidden and empty labels are left out, and a missing bar has its own wording, so it can be
    // told from a bar that shows nothing.
    std::string texts;
    QStatusBar* bar = window ? window->findChild<QStatusBar*>() : nullptr;
    if (bar == nullptr)
        return "(no status bar)";
    for (QLabel* label : bar->findChildren<QLabel*>())
        if (label->isVisible() && !label->text().isEmpty())
            texts += "\"" + label->text().toStdString() + "\" ";
    return texts;
}

} // namespace

TEST(LobbyFinishFlow, AfterLoginTheListShowsWhatTheMoneyChoiceOnScreenSays)
{
    // Qt WebEngine reads this variable when it starts its processes, so it has to be set before
    // runProgram opens the lobby with its web pages.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    copyRoomPages(setup);
    // The steps run inside runProgram and write to these variables by reference. The checks stand
    // after it, so one run reports all of its results even when an early step fails.
    bool loggedIn = false;
    bool settled = false;
    bool shot = false;
    std::string seen, cutWords;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = lobbyLoggedIn(windows);
            // The first list shown after the login: the play-money button is on screen, the list
            // holds play-money tables exactly when the button says they are shown, and the count
            // over the list is the count under it.
            settled = programtest::waitUntil(
                [&]
                {
                    // The button, the counts and the labels are read afresh at each poll. The list
                    // arrives from the room bit by bit, and one poll must compare values of the
                    // same moment.
                    auto* form = qobject_cast<QWidget*>(lobby.qObject());
                    QAbstractButton* money = captioned(form, "Play money");
                    const bool shownMoney = lobby.playMoneyShown();
                    const size_t play = playMoneyTables(lobby);
                    const std::string footer = textOf(Poker::scl::WIN(lobby.staticAt("/lbltableslist")));
                    const std::string header = textOf(Poker::scl::WIN(lobby.staticAt("/lblcaptables"))) +
                                               " " + textOf(Poker::scl::WIN(lobby.staticAt("/lbltables")));
                    // Rewritten at each poll, so after a timeout it holds the last state looked
                    // at, and the failed check can print it.
                    seen = std::string("button ") + (money ? "shown" : "not shown") + ", play money " +
                           (shownMoney ? "on" : "off") + ", " + std::to_string(play) + " play-money of " +
                           std::to_string(lobby.tables().FltCount()) + " listed, header \"" + header +
                           "\", footer \"" + footer + "\"";
                    const std::string count = std::to_string(lobby.tables().FltCount());
                    // With 12 tables listed, 5 of them play money, and the choice on, this asks
                    // for "Tables: 12" below and "12" above. With the choice off the same list
                    // fails, because play money must then be absent. An empty list does not pass,
                    // since it would agree with nothing but itself.
                    return money != nullptr && lobby.tables().FltCount() > 0 && (play > 0) == shownMoney &&
                           footer == "Tables: " + count &&
                           textOf(Poker::scl::WIN(lobby.staticAt("/lbltables"))) == count;
                },
                std::chrono::seconds(20));
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            // Web pages are painted later than the widgets around them, so a picture taken at once
            // could show blank areas where the banners belong.
            programtest::waitForPagesDrawn([&] { return form; }, "the lobby's pages");
            shot = form->grab().save(programtest::screenshotPath("lobby-after-login"));
            // An empty string means that no label cuts a word; otherwise the text names what was
            // found and the check prints it.
            cutWords = programtest::cutLabelWords(form);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(settled) << seen;
    EXPECT_TRUE(shot);
    EXPECT_EQ(cutWords, "") << "the lobby's labels cut their words";
}

TEST(LobbyFinishFlow, RulesOffersAndTheAvatarAnswerWithoutADesktopBrowser)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    bool loggedIn = false;
    std::string rules;
    std::string offers;
    std::string avatar;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = lobbyLoggedIn(windows);
            // Set up after the login and destroyed after the recorder, in reverse order of
            // declaration, so the variables are missing just for the clicks and are back before
            // the program ends.
            CNoDesktopBrowser noBrowser;
            // Must be running before the first click, because a modal answer keeps the click from
            // returning until something closes it.
            CAnswerRecorder answers;
            // Each click, then what answered it (a page window or a message).
            const auto clickAndWait = [&](const std::function<bool()>& clickIt) -> std::string
            {
                // The answer to the last click is gone before the player clicks again.
                programtest::waitUntil(
                    [&]
                    {
                        // The recorder has no memory of windows it has already handled: one that
                        // is still visible at the next tick would be noted again. Waiting until
                        // the windows are gone keeps an old answer from being counted for the next
                        // click.
                        for (QWidget* top : QApplication::topLevelWidgets())
                            if (top->isVisible() &&
                                (dynamic_cast<Poker::forms::CWidgetBanneredDialog*>(
                                     Poker::scl::IWindow::windowFromQObject(top)) != nullptr ||
                                 dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                     Poker::scl::IWindow::windowFromQObject(top)) != nullptr))
                                return false;
                        return QApplication::activeModalWidget() == nullptr;
                    },
                    roomtest::kLimit);
                // The mark is taken before the click, as a modal answer can be recorded while the
                // click is still running. The wait below then finds the larger size at once.
                const size_t before = answers.seen().size();
                if (!clickIt())
                    return "(not on screen)";
                programtest::waitUntil([&] { return answers.seen().size() > before; }, roomtest::kLimit);
                // Takes the first answer after the click and ignores later ones. If nothing came
                // within the limit the word is "nothing", which fails the checks with a readable
                // reason.
                return answers.seen().size() > before ? answers.seen()[before] : "nothing";
            };
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            const auto clickCaption = [&](const char* caption)
            {
                // A disabled button is treated like a missing one, because a click on it could get
                // no answer and would just use up the wait.
                QAbstractButton* b = captioned(form, caption);
                if (b == nullptr || !b->isEnabled())
                    return false;
                QTest::mouseClick(b, Qt::LeftButton);
                return true;
            };
            rules = clickAndWait([&] { return clickCaption("Rules"); });
            offers = clickAndWait([&] { return clickCaption("Offers"); });
            // The avatar is one of the skin's statics and has no caption to look for, so it is
            // clicked through its own window. It must open its page; a message does not count
            // here, unlike for Rules and Offers.
            avatar =
                clickAndWait([&] { return programtest::click(Poker::scl::WIN(lobby.playerStatic(40128))); });
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    // Either outcome tells the player something, so both pass. rfind with position 0 can match at
    // the very start alone, which makes it a prefix test: whatever follows "could not be opened"
    // in the message is left free.
    const auto answered = [](const std::string& what)
    { return what == "page /web-page" || what.rfind("message The page could not be opened", 0) == 0; };
    EXPECT_TRUE(answered(rules)) << rules;
    EXPECT_TRUE(answered(offers)) << offers;
    EXPECT_EQ(avatar, "page /avatar_mngr");
}

TEST(LobbyFinishFlow, TheCasinoTabShowsTheRoomsGamesWithTheirCategoryTabs)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    copyRoomPages(setup);
    bool loggedIn = false;
    bool pressed = false;
    bool tabs = false;
    bool pokerShown = false;
    bool tabsAgain = false;
    bool shot = false;
    std::string seen;
    std::string seenAgain;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = lobbyLoggedIn(windows);
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            // Whether the casino page is on screen with its categories as the lobby's tabs right over
            // it; what it saw goes to what.
            const auto pageUnderTabs = [&](std::string& what)
            {
                // Two flags and not one, so that the failure text can tell a panel that was not
                // made ("none") from one that exists but is covered or closed ("hidden").
                bool panelShown = false;
                bool panelMade = false;
                QRect page;
                for (QWidget* child : form->findChildren<QWidget*>())
                    if (dynamic_cast<Poker::forms::CCasinoGamesListHTMLPanel*>(
                            Poker::scl::IWindow::windowFromQObject(child)) != nullptr)
                    {
                        panelMade = true;
                        panelShown = panelShown || child->isVisible();
                        // The view is recognised by the class name in its meta-object, which needs
                        // no WebEngine header here. The QByteArray makes the comparison one of
                        // characters and not of pointers.
                        for (QWidget* view : child->findChildren<QWidget*>())
                            if (view->isVisible() &&
                                QByteArray(view->metaObject()->className()) == "QWebEngineView")
                                page = QRect(view->mapTo(form, QPoint(0, 0)), view->size());
                    }
                what = std::string("panel ") + (panelMade ? (panelShown ? "shown" : "hidden") : "none");
                for (const char* caption : {"All games", "Table games", "Live casino"})
                    what += std::string(", ") + caption + (captioned(form, caption) ? " shown" : " missing");
                // The page starts right under the category tabs, at their left edge.
                QAbstractButton* all = captioned(form, "All games");
                // Both rectangles are mapped to the lobby's form, since the tab and the web view
                // have different parents and their own positions could not be compared.
                const QRect tabs = all ? QRect(all->mapTo(form, QPoint(0, 0)), all->size()) : QRect();
                // QRect::bottom() is top + height - 1. For a tab at top 100 with height 30 it is
                // 129, so a page whose top lies from 129 to 145 passes, provided that its left
                // edge equals the tab's.
                const bool underTabs = all != nullptr && page.isValid() && page.top() >= tabs.bottom() &&
                                       page.top() - tabs.bottom() <= 16 && page.left() == tabs.left();
                what += ", tabs at " + std::to_string(tabs.left()) + "," + std::to_string(tabs.top()) + "-" +
                        std::to_string(tabs.bottom()) + ", page at " + std::to_string(page.left()) + "," +
                        std::to_string(page.top());
                // The verdict comes after the description is complete, so a failing poll still
                // leaves a full account in the caller's string.
                return panelShown && all && captioned(form, "Table games") &&
                       captioned(form, "Live casino") && underTabs;
            };
            const auto clickCaption = [&](const char* caption)
            {
                QAbstractButton* button = captioned(form, caption);
                if (button == nullptr || !button->isEnabled())
                    return false;
                QTest::mouseClick(button, Qt::LeftButton);
                return true;
            };
            pressed = clickCaption("Casino");
            // The room's casino page is on screen and its categories became the lobby's tabs.
            tabs = programtest::waitUntil([&] { return pageUnderTabs(seen); }, roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return form; }, "the lobby's casino page");
            shot = form->grab().save(programtest::screenshotPath("lobby-casino"));
            // Back to the poker lobby and to the casino again: the lobby lays its sections out anew,
            // and the tabs stay over the page.
            pokerShown = clickCaption("Poker") &&
                         programtest::waitUntil([&] { return captioned(form, "Live casino") == nullptr; },
                                                roomtest::kLimit);
            // Tried after a successful return to poker. Otherwise the category tabs could be those
            // of the first visit, and finding them would say nothing about a new layout; seenAgain
            // then stays empty.
            if (pokerShown && clickCaption("Casino"))
                tabsAgain =
                    programtest::waitUntil([&] { return pageUnderTabs(seenAgain); }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(pressed) << "the Casino tab is on screen";
    EXPECT_TRUE(tabs) << seen;
    EXPECT_TRUE(shot);
    EXPECT_TRUE(pokerShown) << "the Poker tab took the lobby back from the casino";
    EXPECT_TRUE(tabsAgain) << seenAgain;
}

// One press on More opens its menu, and the room's banners leave every row and the version line
// unobscured ("lobby-more-menu.png").
TEST(LobbyFinishFlow, OnePressOpensTheMoreMenuWithEveryRowUnobscured)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    copyRoomPages(setup);
    bool loggedIn = false;
    bool pressed = false;
    bool open = false;
    bool clear = false;
    bool shot = false;
    std::string seen;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = lobbyLoggedIn(windows);
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            // The room's banner is on screen before the player opens the menu.
            programtest::waitUntil(
                [&]
                {
                    for (QWidget* view : form->findChildren<QWidget*>())
                        if (view->isVisible() &&
                            QByteArray(view->metaObject()->className()) == "QWebEngineView")
                            return true;
                    return false;
                },
                roomtest::kLimit);
            // Pressed once and not repeated in the wait below: the test is about a single press
            // being enough, and a second one could close the menu again.
            pressed = programtest::click(lobby.findChildWindow(12868));
            // The menu stands still with its rows; then each row's middle and the version line's
            // are the menu's own.
            QRect last;
            // The rectangle kept in "last" outlives a single poll. It starts empty, so the first
            // poll that finds the menu reports it as moving, and the menu counts as still when two
            // polls in a row find it at the same place with the same size.
            open = programtest::waitUntil(
                [&]
                {
                    auto* panel = dynamic_cast<Poker::forms::CMainLobbyMoreMenuPanel*>(lobby.moreMenuPanel());
                    QWidget* menu = panel ? widgetOf(Poker::scl::WIN(panel)) : nullptr;
                    QWidget* list = panel ? widgetOf(Poker::scl::WIN(&panel->menuList())) : nullptr;
                    if (menu == nullptr || list == nullptr || !list->isVisible() ||
                        panel->menuItemHandlers().empty())
                    {
                        seen = "no menu";
                        return false;
                    }
                    const QRect place(menu->mapTo(menu->window(), QPoint(0, 0)), menu->size());
                    const bool still = place == last;
                    last = place;
                    if (!still)
                    {
                        seen = "menu moving";
                        return false;
                    }
                    seen.clear();
                    // The rows are drawn by the list and are not widgets, so their places are
                    // worked out from the cell height. With a height of 40, row 2 has its middle
                    // at 2 * 40 + 20 = 100.
                    const int height = panel->menuList().defaultCellDesc().size.height;
                    // Looks for a foreign widget over one point of the menu. Ancestors and
                    // descendants of the widget and everything inside the menu are left out, as
                    // they belong there. What remains must contain the point and be drawn over the
                    // menu to be noted; a widget lying beneath it does no harm.
                    const auto mine = [&](QWidget* own, const QPoint& local, const std::string& what)
                    {
                        QWidget* top = own->window();
                        const QPoint at = own->mapTo(top, local);
                        for (QWidget* other : top->findChildren<QWidget*>())
                            if (other->isVisible() && !other->isAncestorOf(own) && other != own &&
                                !own->isAncestorOf(other) && !menu->isAncestorOf(other) &&
                                QRect(other->mapTo(top, QPoint(0, 0)), other->size()).contains(at) &&
                                drawnOver(other, menu))
                                seen += what + " under " + other->metaObject()->className() + "; ";
                    };
                    for (size_t row = 0; row < panel->menuItemHandlers().size(); ++row)
                        mine(list, QPoint(list->width() / 2, int(row) * height + height / 2),
                             "row " + std::to_string(row));
                    QWidget* version = widgetOf(Poker::scl::WIN(&panel->versionLine()));
                    // The version line is checked through its own widget, as it is not one of the
                    // list's rows. Its absence goes into the same text and so fails the test like
                    // a covered row does.
                    if (version == nullptr || !version->isVisible())
                        seen += "no version line; ";
                    else
                        mine(version, version->rect().center(), "version line");
                    // The two results are kept apart: "open" says that the menu came to rest,
                    // "clear" that nothing covered it at that moment. The poll ends here either
                    // way, and the text names the rows that were covered.
                    clear = seen.empty();
                    return true;
                },
                roomtest::kLimit);
            // The condition cannot come true, so this simply lets the program run on for 300 ms
            // before the picture is taken.
            programtest::waitUntil([] { return false; }, std::chrono::milliseconds(300));
            shot = form->window()->grab().save(programtest::screenshotPath("lobby-more-menu"));
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(pressed) << "the More button is on screen";
    EXPECT_TRUE(open) << seen;
    EXPECT_TRUE(clear) << seen;
    EXPECT_TRUE(shot);
}

// The lobby's headings stand over what they name: "Details" over the chosen table's name (not
// over empty rows before a table is chosen), "Announcements" right over the announcements box.
TEST(LobbyFinishFlow, TheHeadingsStandOverWhatTheyName)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    bool loggedIn = false;
    bool beforeChoice = false;
    bool announcements = false;
    bool chosen = false;
    std::string seen;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = lobbyLoggedIn(windows);
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            const auto shownAt = [&](const char* node) -> QRect
            {
                // A missing or hidden control gives an empty QRect, whose isValid() is false. One
                // value thus answers both whether the heading is shown and where it is.
                QWidget* w = widgetOf(Poker::scl::WIN(lobby.staticAt(node)));
                return w != nullptr && w->isVisible() ? QRect(w->mapTo(form, QPoint(0, 0)), w->size())
                                                      : QRect();
            };
            // The list is in and no table is chosen: no "Details" over the empty name rows.
            beforeChoice = programtest::waitUntil(
                [&]
                {
                    seen =
                        "details " + std::string(shownAt("/lbltabledetails").isValid() ? "shown" : "hidden") +
                        ", table name \"" + textOf(Poker::scl::WIN(lobby.staticAt("/lbltablename"))) + "\"";
                    // The list must hold tables first. Before it arrives the heading could be
                    // hidden for lack of any data, which would not show that it stays away until a
                    // table is chosen.
                    return lobby.tables().FltCount() > 0 && !shownAt("/lbltabledetails").isValid();
                },
                roomtest::kLimit);
            // "Announcements" right over its box.
            const QRect heading = shownAt("/lblannouncements");
            QWidget* boxWidget = widgetOf(Poker::scl::WIN(lobby.findChildWindow(10807)));
            const QRect box = boxWidget != nullptr && boxWidget->isVisible()
                                  ? QRect(boxWidget->mapTo(form, QPoint(0, 0)), boxWidget->size())
                                  : QRect();
            // The box must begin below the heading with at most 8 between them. If the heading's
            // bottom is 219, a box top from 220 to 227 passes and 228 does not. The left edges
            // must be equal.
            announcements = heading.isValid() && box.isValid() && heading.left() == box.left() &&
                            box.top() > heading.bottom() && box.top() - heading.bottom() <= 8;
            seen += "; announcements at " + std::to_string(heading.left()) + "," +
                    std::to_string(heading.top()) + "-" + std::to_string(heading.bottom()) + ", box at " +
                    std::to_string(box.left()) + "," + std::to_string(box.top());
            // The player chooses the first table: "Details" comes over its name.
            Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
            auto* view = grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
            // A non-zero result ends the steps early and fails the check on the status. The steps
            // after this need the view and its model.
            if (view == nullptr || view->model() == nullptr)
                return 4;
            // The name is taken before the click, so it is the one of the table the player saw in
            // the first row. The check relies on row 0 of the grid showing FltAt(0).
            const std::string first = lobby.tables().FltAt(0).m_name.toStdString();
            // An item view gets its mouse events on the viewport, and visualRect is in the
            // viewport's coordinates. Sent to the view itself, the click would miss by the height
            // of the header.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->visualRect(view->model()->index(0, 0)).center());
            chosen = programtest::waitUntil(
                [&]
                {
                    const QRect details = shownAt("/lbltabledetails");
                    const QRect name = shownAt("/lbltablename");
                    // The name is compared as well as the places, since a heading over the name of
                    // some other table would mean that the click chose the wrong row.
                    return details.isValid() && name.isValid() && name.top() >= details.bottom() &&
                           textOf(Poker::scl::WIN(lobby.staticAt("/lbltablename"))) == first;
                },
                std::chrono::seconds(10));
            if (!chosen)
                seen += "; after the choice: details " +
                        std::string(shownAt("/lbltabledetails").isValid() ? "shown" : "hidden") +
                        ", name \"" + textOf(Poker::scl::WIN(lobby.staticAt("/lbltablename"))) +
                        "\", first \"" + first + "\"";
            programtest::saveShot(&lobby, "lobby-headings");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(beforeChoice) << seen;
    EXPECT_TRUE(announcements) << seen;
    EXPECT_TRUE(chosen) << seen;
}

// The tiled lobby opens on a tab that lists tables, counted alike over and under the list, and no
// two of its tabs overlap ("tiled-first-tab.png").
TEST(LobbyFinishFlow, TheTiledLobbyOpensOnATabWithTablesAndNoTabsOverlap)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    bool loggedIn = false;
    bool listed = false;
    std::string overlaps;
    bool shot = false;
    std::string seen;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
            // Without the command-line choice at the end of this call there might be no tiled
            // lobby, and the steps below all work on it.
            if (lobby == nullptr)
                return 4;
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = roomAuthorized(windows);
            auto* form = qobject_cast<QWidget*>(lobby->qObject());
            // The first list shown holds tables.
            listed = programtest::waitUntil(
                [&]
                {
                    // The count over the list is the count under it.
                    const std::string count = std::to_string(lobby->tables().FltCount());
                    const std::string header = textOf(lobby->findChildWindow(10816));
                    bool footer = false;
                    // The line under the list is looked for among the shown texts by its wording,
                    // while the count over it is read from its own control. Both must agree with
                    // the same FltCount().
                    for (const std::string& text : shownTexts(form))
                        footer = footer || text == "Tables: " + count;
                    seen = count + " listed of " + std::to_string(lobby->tables().AllCount()) +
                           ", header \"" + header + "\", footer " + (footer ? "agrees" : "differs");
                    return lobby->tables().FltCount() > 0 && header == count && footer;
                },
                roomtest::kLimit);
            // No two shown buttons of one row of tabs share a pixel.
            std::vector<QAbstractButton*> buttons;
            // Limited to the form's direct children, because geometry() is relative to the parent:
            // rectangles under different parents cannot be compared with one another.
            for (QAbstractButton* b : form->findChildren<QAbstractButton*>())
                if (b->isVisible() && b->parentWidget() == form)
                    buttons.push_back(b);
            // Starting j at i + 1 takes each pair once and no button with itself. Buttons that
            // merely touch do not count: one that ends at pixel 99 and a neighbour that starts at
            // 100 have no pixel in common.
            for (size_t i = 0; i < buttons.size(); ++i)
                for (size_t j = i + 1; j < buttons.size(); ++j)
                    if (buttons[i]->geometry().intersects(buttons[j]->geometry()))
                        overlaps += "\"" + buttons[i]->text().toStdString() + "\" and \"" +
                                    buttons[j]->text().toStdString() + "\"; ";
            shot = programtest::saveShot(lobby, "tiled-first-tab");
            return 0;
        },
        {"--lobby=tiled"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(listed) << seen;
    EXPECT_EQ(overlaps, "");
    EXPECT_TRUE(shot);
}

// The extended lobby's "Hide empty tables" box ticked by the player takes the empty table out of
// the Hold'em list ("extended-hide-empty.png").
TEST(LobbyFinishFlow, TheExtendedLobbysHideEmptyTablesBoxHidesTheEmptyTable)
{
    // Both tables are Hold'em with the same kind of money and the same number of seats, so that
    // the Hold'em tab can list both. One has 3 players and the other none, which is what the box
    // is to tell apart.
    const char* const roomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem Busy" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
  <table id="2" name="Holdem Empty" game="H" pot="U" money="R" sb="10" bb="20" seats="6" players="0"/>
</room>
)";
    programtest::CRoomWithContent setup({}, {kPlayer}, roomXml);
    bool loggedIn = false;
    bool bothListed = false;
    bool ticked = false;
    bool hidden = false;
    bool shot = false;
    std::string seen;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            auto* window = dynamic_cast<Poker::main::CExtendedLobbyWindow*>(windows.m_window);
            if (window == nullptr)
                return 4;
            Poker::forms::CMainLobbyExtended& lobby = window->extendedLobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = roomAuthorized(windows);
            // Joins the names in the order listed. The result serves the waits, which search it
            // for a name, and the failure messages, which print it.
            const auto listed = [&]
            {
                std::string names;
                for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
                    names += lobby.tables().FltAt(i).m_name.toStdString() + ";";
                return names;
            };
            programtest::click(Poker::scl::WIN(lobby.button(Poker::forms::CMainLobbyExtended::kHoldemTabId)));
            // Both tables must be seen before the box is ticked. Otherwise the empty table's
            // absence afterwards could mean that it had not arrived yet.
            bothListed = programtest::waitUntil(
                [&]
                {
                    seen = listed();
                    return seen.find("Holdem Busy") != std::string::npos &&
                           seen.find("Holdem Empty") != std::string::npos;
                },
                roomtest::kLimit);
            ticked = programtest::click(Poker::scl::WIN(lobby.checkBox(10821)));
            hidden = programtest::waitUntil(
                [&]
                {
                    seen = listed();
                    // The busy table must still be there, so a list that went empty altogether, or
                    // is just being refilled, does not pass for a filtered one.
                    return seen.find("Holdem Busy") != std::string::npos &&
                           seen.find("Holdem Empty") == std::string::npos;
                },
                roomtest::kLimit);
            shot = programtest::saveShot(&lobby, "extended-hide-empty");
            // Untick: the next test of this home starts as the player found it.
            programtest::click(Poker::scl::WIN(lobby.checkBox(10821)));
            return 0;
        },
        {"--lobby=extended"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(bothListed) << seen;
    EXPECT_TRUE(ticked) << "the box is on screen";
    EXPECT_TRUE(hidden) << seen;
    EXPECT_TRUE(shot);
}

// The extended lobby's menus hold the main lobby's "Find tournament" and responsible-gaming
// commands, and the player's click on "Find tournament" opens the tournament search.
TEST(LobbyFinishFlow, TheExtendedLobbysMenusFindTournamentsAndSetLimits)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    bool loggedIn = false;
    std::string items;
    bool clicked = false;
    std::string opened = "nothing";
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            auto* window = dynamic_cast<Poker::main::CExtendedLobbyWindow*>(windows.m_window);
            if (window == nullptr)
                return 4;
            Poker::forms::CMainLobbyExtended& lobby = window->extendedLobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = roomAuthorized(windows);
            auto* main = qobject_cast<QMainWindow*>(lobby.qObject());
            QMenuBar* bar = main ? main->menuBar() : nullptr;
            // The toolkit's menu bar finds a command by its id, while Qt's bar holds the titles
            // that are clicked. The steps below need both.
            if (bar == nullptr || lobby.menuBar() == nullptr)
                return 5;
            // Each command's item in one of the bar's menus, shown and enabled once logged in.
            const auto actionOf = [&](int id) -> QAction*
            {
                Poker::scl::IMenuItem* item = lobby.menuBar()->findItem(id);
                return item ? qobject_cast<QAction*>(item->qObject()) : nullptr;
            };
            const auto titleOf = [&](QAction* action) -> QAction*
            {
                // Looks at the actions directly in each title's menu. A command in a submenu would
                // be reported as "in no menu".
                for (QAction* title : bar->actions())
                    if (title->menu() != nullptr && title->menu()->actions().contains(action))
                        return title;
                return nullptr;
            };
            programtest::waitUntil(
                [&]
                {
                    // The text is both the condition and the report: the wait goes on while it
                    // holds one of the three failure words, and the checks after the run search it
                    // for the same words. The commands may become enabled some time after the
                    // login, hence the wait.
                    items.clear();
                    for (int id : {40120, 40193})
                    {
                        QAction* action = actionOf(id);
                        items += std::to_string(id) +
                                 (action == nullptr            ? " missing"
                                  : titleOf(action) == nullptr ? " in no menu"
                                  : !action->isEnabled()       ? " disabled"
                                                         : " \"" + action->text().toStdString() + "\"") +
                                 "; ";
                    }
                    return items.find("missing") == std::string::npos &&
                           items.find("in no menu") == std::string::npos &&
                           items.find("disabled") == std::string::npos;
                },
                roomtest::kLimit);
            // The search opens modal: noted and closed as the player would.
            QTimer closer;
            // Started before the click, since a modal search window keeps the click from
            // returning. The timer goes on firing in the window's own event loop and closes it
            // from there.
            closer.setInterval(50);
            QObject::connect(&closer, &QTimer::timeout,
                             [&]
                             {
                                 QWidget* modal = QApplication::activeModalWidget();
                                 if (modal == nullptr || modal == main || !modal->isVisible())
                                     return;
                                 // The class name is noted before close(), which may delete the
                                 // window. It is what the last check compares with "nothing".
                                 opened = modal->metaObject()->className();
                                 modal->close();
                             });
            closer.start();
            QAction* find = actionOf(40120);
            QAction* title = find ? titleOf(find) : nullptr;
            // The menu has to be open before the click, because actionGeometry gives a usable
            // place once the menu is laid out. openBarMenu stands before isEnabled(), so the state
            // asked for is the one in the opened menu.
            if (title != nullptr && programtest::openBarMenu(*bar, *title) && find->isEnabled())
            {
                QTest::mouseClick(title->menu(), Qt::LeftButton, Qt::NoModifier,
                                  title->menu()->actionGeometry(find).center());
                clicked = true;
            }
            // If the click opened a modal window, it has been closed by now and this returns at
            // once. The wait covers a window that opens some time after the click.
            programtest::waitUntil([&] { return opened != "nothing"; }, std::chrono::seconds(10));
            return 0;
        },
        {"--lobby=extended"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(items.find("missing"), std::string::npos) << items;
    EXPECT_EQ(items.find("in no menu"), std::string::npos) << items;
    EXPECT_EQ(items.find("disabled"), std::string::npos) << items;
    EXPECT_TRUE(clicked) << "Find tournament on the menu";
    EXPECT_NE(opened, "nothing");
}

// German chosen on the lobby's language button turns every label, button and status text of the
// lobby German, and nothing comes to stand over the clock ("lobby-german.png").
TEST(LobbyFinishFlow, AfterChoosingGermanTheLobbyShowsNoEnglishText)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    copyRoomPages(setup);
    bool loggedIn = false;
    bool chosen = false;
    bool german = false;
    bool clockClear = false;
    bool shot = false;
    std::string english, cutWords;
    const std::set<std::string> englishTexts = englishOnlyTexts();
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = lobbyLoggedIn(windows);
            auto* button = dynamic_cast<Poker::forms::ILanguageButtonPanel*>(lobby.languageButtonPanel());
            if (button == nullptr || !programtest::click(Poker::scl::WIN(button->languageButton())))
                return 4;
            // The selection panel is made after the button's click, so it is looked up at each
            // poll. The click on the German box is part of the condition: the wait ends when one
            // has been delivered.
            chosen = programtest::waitUntil(
                [&]
                {
                    auto* list =
                        dynamic_cast<Poker::forms::ILanguageSelectionPanel*>(button->selectionPanel());
                    if (list == nullptr)
                        return false;
                    for (const auto& box : list->languageBoxes())
                        if (Poker::scl::WIN(box.get())->ctrlTag() == "de")
                            return programtest::click(Poker::scl::WIN(box.get()));
                    return false;
                },
                roomtest::kLimit);
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            german = programtest::waitUntil(
                [&]
                {
                    english.clear();
                    // Whole texts are compared with the set, not parts of them, so an English word
                    // inside a longer German sentence is not reported.
                    for (const std::string& text : shownTexts(form))
                        if (englishTexts.count(text) != 0)
                            english += "\"" + text + "\" ";
                    // The room's pages in the lobby (its banners) speak German too: asked once the
                    // lobby's own texts are German (the pages are made anew with the skin).
                    if (!english.empty() || captioned(form, "Turniere") == nullptr)
                        return false;
                    const std::vector<std::string> lines = pageLines(form);
                    // Page lines are compared whole as well, but "guaranteed" is searched for
                    // within the line, as it stands beside amounts and names that differ from one
                    // tournament to the next.
                    for (const std::string& line : lines)
                        if (englishTexts.count(line) != 0 || line.find("guaranteed") != std::string::npos)
                            english += "page \"" + line + "\" ";
                    // Pages without any lines count as not ready. The note makes the text
                    // non-empty, which keeps the wait going and names the reason if it runs out.
                    if (lines.empty())
                        english += "(no page shown yet) ";
                    // Nothing stands over the clock after the switch.
                    QWidget* clock = widgetOf(Poker::scl::WIN(lobby.staticAt("/lbltime")));
                    // childAt gives the topmost visible child at the middle of the clock, as a
                    // click there would find it. It is null when nothing is there, and then the
                    // clock does not count as clear.
                    QWidget* over = clock != nullptr
                                        ? form->childAt(clock->mapTo(form, clock->rect().center()))
                                        : nullptr;
                    // The clock itself or something inside it may be on top. Any other widget
                    // found there covers it and is named in the report.
                    clockClear = clock != nullptr && (over == clock || clock->isAncestorOf(over));
                    if (!clockClear && over != nullptr)
                        english += std::string("; over the clock: ") + over->metaObject()->className();
                    // The status bar still names the logged-in player, in German.
                    QStatusBar* bar = form->findChild<QStatusBar*>();
                    bool named = false;
                    for (QLabel* label : bar ? bar->findChildren<QLabel*>() : QList<QLabel*>())
                        named = named ||
                                (label->isVisible() && label->text().trimmed() == "Angemeldet als player");
                    // This is added to the same text, so a missing or untranslated login line
                    // keeps the wait going just like an English label does.
                    if (!named)
                        english += "; the status bar: " + statusBarTexts(qobject_cast<QMainWindow*>(form));
                    return captioned(form, "Turniere") != nullptr && english.empty() && clockClear;
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return form; }, "the lobby's pages");
            shot = form->grab().save(programtest::screenshotPath("lobby-german"));
            cutWords = programtest::cutLabelWords(form);
            return 0;
        });
    // The bundle is one object for the whole process and the program runs in this process, so
    // German would stay in force for the tests that follow. It is set back before the checks,
    // after the program has ended.
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(chosen) << "German on the language list";
    EXPECT_TRUE(german) << "English on screen: " << english;
    EXPECT_TRUE(clockClear) << "the clock is covered";
    EXPECT_TRUE(shot);
    EXPECT_EQ(cutWords, "") << "the German lobby's labels cut their words";
}

// The tiled lobby's account pages: Table settings opens the settings page, whose first row is the
// table skins' row "Table looks…" ("settings-table-skins.png"); a tap on it opens the skin selection
// ("settings-skin-selection.png").
TEST(LobbyFinishFlow, TheSettingsPageShowsTheTableLooksRow)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    bool loggedIn = false;
    bool account = false;
    bool settings = false;
    std::string firstRow = "(no row)";
    bool shot = false;
    bool selection = false;
    bool selectionShot = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobbyTiled* lobby = windows.m_window->tiledLobby();
            if (lobby == nullptr)
                return 4;
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = roomAuthorized(windows);
            // The early returns carry different numbers, so a failed status tells at which step
            // the run stopped.
            if (!programtest::click(Poker::scl::WIN(&lobby->accountButton())))
                return 5;
            // The account pages, then their table settings button.
            account = programtest::waitUntil(
                [&]
                {
                    // The page is searched for among all widgets of the application by its type.
                    // The click is part of the search: a page whose button cannot be clicked yet
                    // is tried again at the next poll.
                    for (QWidget* w : QApplication::allWidgets())
                        if (auto* pages = dynamic_cast<Poker::forms::CPlayerAccountPanelBase*>(
                                Poker::scl::IWindow::windowFromQObject(w));
                            pages != nullptr && w->isVisible() &&
                            programtest::click(Poker::scl::WIN(pages->tableSettingsButton())))
                            return true;
                    return false;
                },
                roomtest::kLimit);
            // The settings page, looked up at each use: the lobby's pages come and go.
            const auto settingsPage = []() -> Poker::forms::IMainMenuPanel*
            {
                // The panel type serves several pages, so the page's kind is compared too. A page
                // without a list is not ready and is passed over, which lets the callers use
                // list() without a check of their own.
                for (QWidget* w : QApplication::allWidgets())
                    if (auto* page = dynamic_cast<Poker::forms::IMainMenuPanel*>(
                            Poker::scl::IWindow::windowFromQObject(w));
                        page != nullptr && w->isVisible() &&
                        page->page() == Poker::forms::IMainMenuPanel::mpSettings && page->list() != nullptr)
                        return page;
                return nullptr;
            };
            settings = programtest::waitUntil([&] { return settingsPage() != nullptr; }, roomtest::kLimit);
            if (!settings)
                return 6;
            // The settings page's list has its rows: the first names the table looks.
            programtest::waitUntil(
                [&]
                {
                    Poker::forms::IMainMenuPanel* menu = settingsPage();
                    if (menu == nullptr)
                        return false;
                    // The row is asked from the menu as the list's data source and not read from
                    // the screen. The wait repeats the question until the first row has its text.
                    Poker::scl::CTouchedListViewCellData row;
                    menu->listViewCellData(menu->list(), 0, 0, false, row);
                    firstRow = row.leftText.toStdString();
                    return firstRow == "Table looks…";
                },
                roomtest::kLimit);
            shot = programtest::saveShot(lobby, "settings-table-skins");
            // A tap on the row pushes the skin selection with the table backgrounds.
            const auto settingsList = [&]() -> Poker::scl::CWidgetTouchedListView*
            {
                Poker::forms::IMainMenuPanel* menu = settingsPage();
                return menu != nullptr ? dynamic_cast<Poker::scl::CWidgetTouchedListView*>(menu->list())
                                       : nullptr;
            };
            // The page stack drops a push while a page still slides: the player taps once the
            // settings page stands still.
            const auto restingSettingsList = [&]() -> Poker::scl::CWidgetTouchedListView*
            {
                // Returns null while the stack is sliding, which tells tapListCell that there is
                // no list to tap yet.
                Poker::forms::IMainMenuPanel* menu = settingsPage();
                const bool sliding = menu != nullptr && menu->stackController() != nullptr &&
                                     menu->stackController()->isAnimating();
                return sliding ? nullptr : settingsList();
            };
            // The function is handed over and not the list, so the list is looked up when the tap
            // is tried and not once beforehand.
            if (!programtest::tapListCell(restingSettingsList, 0, 0))
                return 7;
            selection = programtest::waitUntil(
                []
                {
                    for (QWidget* w : QApplication::allWidgets())
                        if (dynamic_cast<Poker::forms::CSkinSelectionPanel*>(
                                Poker::scl::IWindow::windowFromQObject(w)) != nullptr &&
                            w->isVisible())
                            return true;
                    return false;
                },
                roomtest::kLimit);
            // The picture once the pushed page has slid over the settings list.
            programtest::waitUntil(
                [&]
                {
                    // The settings list being gone or hidden is the sign that the new page has
                    // arrived. Before that the picture would show two pages side by side.
                    Poker::scl::CWidgetTouchedListView* list = settingsList();
                    QWidget* rows = list != nullptr ? programtest::widgetOf(Poker::scl::WIN(list)) : nullptr;
                    return rows == nullptr || !rows->isVisible();
                },
                roomtest::kLimit);
            selectionShot = selection && programtest::saveShot(lobby, "settings-skin-selection");
            return 0;
        },
        {"--lobby=tiled"});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(account) << "the account pages' table settings button";
    EXPECT_TRUE(settings) << "the settings page";
    EXPECT_EQ(firstRow, "Table looks…");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(selection) << "the row's tap opened no skin selection";
    EXPECT_TRUE(selectionShot);
}

// The lobby chat closes as a player expects: Escape closes it, and the Chat button that opened it
// closes it again.
TEST(LobbyFinishFlow, EscapeAndTheChatButtonCloseTheLobbyChat)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    bool loggedIn = false;
    bool opened = false;
    bool escaped = false;
    bool reopened = false;
    bool toggled = false;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = lobbyLoggedIn(windows);
            auto* form = qobject_cast<QWidget*>(lobby.qObject());
            const auto chatShown = []
            {
                // The chat is reached through its single instance, which may be null before the
                // first opening. Null counts as not shown, so this works both before and after the
                // chat has been made.
                Poker::forms::CLobbyChatDialog* chat = Poker::forms::CLobbyChatDialog::instance();
                return chat != nullptr && chat->isShown();
            };
            const auto clickChat = [&]
            {
                // The button is looked up by caption for each click. If it is missing nothing is
                // clicked, and the wait that follows reports the failure.
                QAbstractButton* button = captioned(form, "Chat");
                if (button != nullptr)
                    QTest::mouseClick(button, Qt::LeftButton);
            };
            clickChat();
            opened = programtest::waitUntil(chatShown, roomtest::kLimit);
            if (opened)
            {
                QWidget* chat = widgetOf(Poker::forms::CLobbyChatDialog::instance());
                // A key press goes to the widget that has the focus within the chat, as it would
                // for a player who has been typing there. If none has it, the chat's own widget
                // takes the key.
                QWidget* focus =
                    chat != nullptr && chat->focusWidget() != nullptr ? chat->focusWidget() : chat;
                if (focus != nullptr)
                    QTest::keyClick(focus, Qt::Key_Escape);
                escaped = programtest::waitUntil([&] { return !chatShown(); }, roomtest::kLimit);
            }
            // The button works as a switch, so the result of each click depends on the step before
            // it. If Escape had left the chat open, this click would close it and not open it.
            clickChat();
            reopened = programtest::waitUntil(chatShown, roomtest::kLimit);
            clickChat();
            toggled = programtest::waitUntil([&] { return !chatShown(); }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(opened) << "the Chat button opens the lobby chat";
    EXPECT_TRUE(escaped) << "Escape closes it";
    EXPECT_TRUE(reopened) << "the Chat button opens it again";
    EXPECT_TRUE(toggled) << "the Chat button closes the shown chat";
}

// Answers each message box of the program while it lives, as a player reads and closes it: its Yes
// when it shows one, else its OK. The texts of the boxes answered, for a failure to name.
class CBoxAnswerer
{
public:
    CBoxAnswerer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             // Looks at the active modal window alone, unlike CAnswerRecorder,
                             // which goes through the visible top-level windows. Other modal
                             // windows, the login form among them, are left to whoever handles
                             // them.
                             QWidget* modal = QApplication::activeModalWidget();
                             auto* box = modal ? dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                                     Poker::scl::IWindow::windowFromQObject(modal))
                                               : nullptr;
                             if (box == nullptr)
                                 return;
                             // Yes is tried before OK, so a question is answered with consent: for
                             // the logout this is what lets it go ahead. A box with neither button
                             // ready is left for a later tick.
                             for (Poker::scl::CWidgetButton* button : {&box->yesButton(), &box->okButton()})
                                 if (QWidget* widget = widgetOf(Poker::scl::WIN(button));
                                     widget != nullptr && widget->isVisible() && widget->isEnabled())
                                 {
                                     // What is noted is the window's title. It is read before the
                                     // click, which may close and delete the box.
                                     m_answered += "\"" + modal->windowTitle().toStdString() + "\" ";
                                     QTest::mouseClick(widget, Qt::LeftButton);
                                     return;
                                 }
                         });
        m_timer.start();
    }
    const std::string& answered() const { return m_answered; }

private:
    QTimer m_timer;
    std::string m_answered;
};

// The parameter names the lobby to start, "main" or "extended". The fixture has no state of its
// own.
class LobbyFinishLogoutFlow : public ::testing::TestWithParam<const char*>
{
};

// After the player logs out (the menu's Log out; a question answered yes), the status bar names
// nobody: in the main lobby and in the extended lobby. Each wait is named for the flows' watchdog.
TEST_P(LobbyFinishLogoutFlow, AfterLoggingOutTheStatusBarNamesNobody)
{
    // Turned into a std::string first, since comparing two const char pointers would compare
    // addresses and not letters.
    const bool extended = std::string(GetParam()) == "extended";
    programtest::traceStep("logout: the room starting");
    programtest::CRoomWithContent setup({}, {kPlayer});
    programtest::traceStep("logout: the room and content set up");
    bool loggedIn = false;
    bool named = false;
    bool clicked = false;
    bool loggedOut = false;
    bool nobody = false;
    std::string seen;
    std::string boxes;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            // The two lobbies have different types and name their menus differently. Both are
            // reduced here to a Qt window and a menu, so that the steps below are the same for
            // either lobby.
            QMainWindow* main = nullptr;
            Poker::scl::IMenu* menu = nullptr;
            if (auto* window = dynamic_cast<Poker::main::CExtendedLobbyWindow*>(windows.m_window))
            {
                main = qobject_cast<QMainWindow*>(window->extendedLobby().qObject());
                menu = window->extendedLobby().menuBar();
            }
            else
            {
                main = qobject_cast<QMainWindow*>(windows.m_window->lobby().qObject());
                menu = windows.m_window->lobby().mainMenu();
            }
            if (main == nullptr || menu == nullptr || main->menuBar() == nullptr)
                return 4;
            programtest::traceStep("logout: lobby up");
            // Any box the program shows on the way is answered (and named if the flow fails).
            const CBoxAnswerer answerer;
            {
                // The typer lives in a block of its own that ends before the logout. Were it still
                // there, it could fill in the login form when that comes back and log the player
                // in again, and the status bar would name the player once more.
                programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
                loggedIn = roomAuthorized(windows);
                programtest::traceStep("logout: logged in");
                const programtest::CWaitNote note("the status bar naming the player", &seen);
                // The name has to be seen before the logout. Without this step a status bar that
                // shows no name at any time would pass the final check.
                named = programtest::waitUntil(
                    [&]
                    {
                        seen = statusBarTexts(main);
                        return seen.find(kPlayer.login) != std::string::npos;
                    },
                    roomtest::kLimit);
            }
            programtest::traceStep("logout: named");
            Poker::scl::IMenuItem* item = menu->findItem(40111);
            auto* logout = item ? qobject_cast<QAction*>(item->qObject()) : nullptr;
            QAction* title = nullptr;
            // The menu title must be found first, as the item can be clicked only in its opened
            // menu. If the item or its title is missing, "title" stays null and "clicked" stays
            // false.
            for (QAction* t : main->menuBar()->actions())
                if (logout != nullptr && t->menu() != nullptr && t->menu()->actions().contains(logout))
                    title = t;
            if (title != nullptr && programtest::openBarMenu(*main->menuBar(), *title) && logout->isEnabled())
            {
                QTest::mouseClick(title->menu(), Qt::LeftButton, Qt::NoModifier,
                                  title->menu()->actionGeometry(logout).center());
                clicked = true;
            }
            programtest::traceStep("logout: clicked");
            {
                const programtest::CWaitNote note("the data model logged out");
                // Waits for the session to end before the status bar is judged. The label follows
                // the session, so the shorter limit below measures the label alone and not the
                // room's answer.
                loggedOut = programtest::waitUntil(
                    [&] { return !windows.m_manager->dataModel()->isAuthorized(); }, roomtest::kLimit);
            }
            programtest::traceStep("logout: logged out");
            const programtest::CWaitNote note("the status bar naming nobody", &seen);
            nobody = programtest::waitUntil(
                [&]
                {
                    seen = statusBarTexts(main);
                    // The phrase is looked for as well as the name: a line reading "Logged in as"
                    // with the name left blank would still claim a login.
                    return seen.find(kPlayer.login) == std::string::npos &&
                           seen.find("Logged in") == std::string::npos;
                },
                std::chrono::seconds(5));
            programtest::traceStep("logout: nobody named");
            // Copied out because the answerer is destroyed when the steps end, while the checks
            // that print the titles come after that.
            boxes = answerer.answered();
            return 0;
        },
        extended ? std::vector<std::string>{"--lobby=extended"} : std::vector<std::string>{});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn) << "boxes answered: " << boxes;
    EXPECT_TRUE(named) << "the status bar names the player: " << seen;
    EXPECT_TRUE(clicked) << "Log out on the menu";
    EXPECT_TRUE(loggedOut) << "boxes answered: " << boxes;
    EXPECT_TRUE(nobody) << "after the logout: " << seen;
}

// The generator uses the parameter itself as the end of the test's name, such as ".../main", where
// the default would be a number. Names must be unique and may hold only letters, digits and
// underscores, so a new parameter has to keep to that.
INSTANTIATE_TEST_SUITE_P(Lobby, LobbyFinishLogoutFlow, ::testing::Values("main", "extended"),
                         [](const ::testing::TestParamInfo<const char*>& info)
                         { return std::string(info.param); });

} // namespace screenlobbyfinishtest
