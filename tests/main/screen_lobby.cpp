// The program against the local room with the lobby as its main window, in real windows.
// A first start shows the lobby ("lobby-first-start.png": the game-type tabs, the grids and the
// status bar at "Ready"); the login opens at the first "Ready" (the player closes it); the skinned
// close question answered yes ends the program with 0.
// A player logs in through the login form, chooses Hold'em ("lobby-cash.png", with the player
// area), switches to tournaments and back; the view left is kept for the next start.

#include "../room/roomtestsupport.h"
#include "lobbyflowsupport.h"
#include "programtestsupport.h"
#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"
#include "main/cwidgetappwindows.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/account/cpassworddialog.h"
#include "forms/login/clogindialog.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/ctableslistitembuiltinpanel.h"
#include "forms/view_filters_extended/filterpanel.h"
#include "forms/view_filters_extended/plainfilterpanels.h"
#include "forms/wallet/cwalletpanel.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/iedit.h"
#include "scl/ui/iform.h"
#include "scl/ui/widgets/cgrid.h"
#include "table/ctabledialogbase.h"

#include <QAbstractButton>
#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QTableView>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <optional>

namespace screenlobbytest
{

namespace
{

// The same pair goes into the room's account list and into the login form, so changing one use
// without the other leaves the login waits to run out their limit.
const char* const kPlayer = "lobbyplayer";
const char* const kPassword = "Lobby-fl0w-pass";

// The program's own windows, keeping the lobby at hand.
class CLobbyWindows : public Poker::main::CWidgetAppWindows
{
public:
    // The returned pointer owns the window; m_window and m_manager only observe. If the base class
    // made a window of another type, the cast gives null and CLobbyProgram::run ends with 3
    // instead of calling its exec.
    std::unique_ptr<Poker::cc::IAppMainWindow> createMainWindow(Poker::cc::CAppManager& manager) override
    {
        auto window = Poker::main::CWidgetAppWindows::createMainWindow(manager);
        m_window = dynamic_cast<Poker::main::CMainLobbyWindow*>(window.get());
        m_manager = &manager;
        return window;
    }
    // Null until the program asks for its main window, so a reader outside exec has to check it.
    // run makes that check before it hands the windows on.
    Poker::main::CMainLobbyWindow* m_window = nullptr;
    Poker::cc::CAppManager* m_manager = nullptr;
};

// A room on loopback and a home whose content names it; the program runs on them.
class CLobbyProgram
{
public:
    // The initialisers rely on the order of the members: m_docs exists before m_room takes its
    // path as an argument. Without arguments the room gets no accounts, which suits the tests that
    // close the login and don't type into it.
    explicit CLobbyProgram(const std::vector<roomtest::AccountSpec>& accounts = {},
                           const std::vector<std::string>& roomArgs = {})
        : m_room(withHttpRoot(m_docs.path(), roomArgs), accounts)
    {
        // The port is read out of the room's printed output. A 0 means none was found; the
        // expectation then fails with that output as its message, but the constructor goes on.
        const int httpsPort = programtest::httpsPortOf(m_room.output());
        EXPECT_NE(httpsPort, 0) << m_room.output();
        // The room's own pages (the lobby's banner among them), as ./scripts/run.sh serves them.
        const std::string room(LOCALROOM_EXECUTABLE);
        // Cutting at the last slash turns an executable such as "/build/room" into "/build", so
        // the pages come from "/build/data/www/". This needs a path with a slash in it.
        programtest::copyFolder(QString::fromStdString(room.substr(0, room.rfind('/')) + "/data/www/"),
                                QString::fromStdString(m_docs.path()) + "/");
        // The room has to be up by now, because its lobby port, CA certificate and HTTPS port are
        // arguments here. The content goes to m_home and the served files to the folder the room
        // was started with.
        programtest::installContentOverRoom(KAV_CONTENT_DIR "/", m_home.bundle(), m_room.lobbyPort(),
                                            m_room.caPem(), httpsPort, QString::fromStdString(m_docs.path()));
    }

    roomtest::Room& room() { return m_room; }

    // Runs the program; exec gets the lobby window and gives the run's exit code.
    int run(const std::function<int(CLobbyWindows&)>& exec)
    {
        // Observes the windows object that the program will own. The lambda below fills it when
        // the program asks for its windows, and exec reads it afterwards. Both capture locals by
        // reference, which holds because Poker::main::run is called before this function returns.
        CLobbyWindows* windows = nullptr;
        Poker::main::CProgramSeams seams;
        seams.windows = [&windows]
        {
            auto made = std::make_unique<CLobbyWindows>();
            windows = made.get();
            return made;
        };
        seams.prepare = programtest::prepareOnHome(m_home, true);
        // The 3 marks a run that got no lobby window. The tests' own lambdas give 0 or other
        // codes, such as 4, 5 and 6 on the Chinese tab, so the exit code tells where a run
        // stopped.
        seams.exec = [&] { return windows && windows->m_window ? exec(*windows) : 3; };
        programtest::checkWindowsLeft(seams);
        // argv wants writable characters and a null pointer after the last argument, hence the
        // array and not a string literal.
        char name[] = "kavpoker";
        char* argv[] = {name, nullptr};
        return Poker::main::run(1, argv, seams);
    }

private:
    static std::vector<std::string> withHttpRoot(const std::string& docs, std::vector<std::string> args)
    {
        // The folder's option goes in front of the test's own: {"--seed", "7"} becomes
        // {"--http-root", docs, "--seed", "7"}. The list is taken by value, so the caller's copy
        // stays as it was.
        args.insert(args.begin(), {"--http-root", docs});
        return args;
    }

    // Keep this order. Members are built from the top and destroyed from the bottom, so the room
    // gets a folder that exists already and is gone itself before m_docs is destroyed.
    nettest::TempDir m_docs;
    roomtest::Room m_room;
    appmanagertest::CManagerHome m_home;
};

QWidget* widgetOf(Poker::scl::IWindow* window)
{
    // Null for a null window and for one whose object is not a QWidget, so callers can test one
    // pointer for both cases.
    return window ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

bool loginOpen()
{
    // True only for a dialog that exists, has its window and is visible. Callers that see true use
    // openDialog() again straight away without a null check, which holds as long as no events run
    // in between.
    Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
    return dialog && dialog->isWindow() && widgetOf(dialog)->isVisible();
}

// The login opens in a loop of its own at the first "Ready": the driver closes it as a player would,
// telling seen first.
void closeLoginsWith(QTimer& driver, const std::function<void()>& seen)
{
    // A polling timer is needed because the dialog's own loop blocks the code that opened it,
    // while Qt timers still fire inside such a loop. The caller owns the timer and must keep it
    // alive as long as logins should be closed.
    driver.setInterval(20);
    QObject::connect(&driver, &QTimer::timeout,
                     [seen]
                     {
                         if (!loginOpen())
                             return;
                         // Called before the close, so whatever it records is set by the time
                         // loginOpen() turns false. The first-start test waits for exactly that
                         // pair.
                         seen();
                         Poker::forms::CLoginDialog::openDialog()->closeForm(2);
                     });
    driver.start();
}

// A click on the lobby's button with that control id, as a player makes it.
void click(Poker::forms::CMainLobby& lobby, int ctrlId)
{
    // A failed ASSERT leaves only this helper. The test's lambda carries on after the call, and
    // its next wait then runs to its limit.
    Poker::scl::IButton* button = lobby.button(ctrlId);
    ASSERT_NE(button, nullptr) << ctrlId;
    QWidget* widget = widgetOf(Poker::scl::WIN(button));
    ASSERT_NE(widget, nullptr);
    // With no position given, QTest clicks the middle of the widget, through the same mouse events
    // a real click makes.
    QTest::mouseClick(widget, Qt::LeftButton);
}

bool shown(Poker::forms::CMainLobby& lobby, int ctrlId)
{
    // An absent button counts as not shown and is no failure, so this can be polled while the
    // lobby still builds its controls.
    Poker::scl::IButton* button = lobby.button(ctrlId);
    return button && Poker::scl::WIN(button)->isVisible();
}

// The login form at the first "Ready", each time it opens: the player types the account and logs
// in. How often it opened.
class CLoginTyper
{
public:
    // The timer starts here and works from the event loop, so an instance has to be made before
    // the wait during which the login opens. The two strings are kept as pointers and must outlive
    // it. The timer ends with the object, at the close of the test's lambda.
    CLoginTyper(const char* player, const char* password)
    {
        m_driver.setInterval(20);
        QObject::connect(&m_driver, &QTimer::timeout,
                         [this, player, password]
                         {
                             // One form, tick by tick: the first tick that sees it stores the
                             // pointer and makes m_openings 1; ticks with the login button
                             // disabled do nothing; the first with it enabled types and presses;
                             // later ones return because m_typed is set.
                             Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
                             if (!loginOpen())
                             {
                                 // Forgetting the closed form matters because a new one may be
                                 // made at the same address. Without the reset it would be taken
                                 // for the old form, neither counted nor filled in.
                                 m_seen = nullptr;
                                 return;
                             }
                             if (dialog != m_seen)
                             {
                                 m_seen = dialog;
                                 ++m_openings;
                                 m_typed = false;
                             }
                             // A disabled button leaves m_typed false, so the next tick, 20 ms
                             // later, tries again.
                             if (m_typed || !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                                 return;
                             // Set before the press, so that a tick arriving while the login is
                             // under way cannot type and press a second time.
                             m_typed = true;
                             Poker::scl::WIN(dialog->loginEdit())->setText(player);
                             Poker::scl::WIN(dialog->passwordEdit())->setText(password);
                             dialog->buttonClicked(dialog->loginButton());
                         });
        m_driver.start();
    }
    int openings() const { return m_openings; }

private:
    QTimer m_driver;
    // Only compared with the current dialog, not dereferenced, so it does no harm if the form
    // behind it is already gone.
    Poker::forms::CLoginDialog* m_seen = nullptr;
    bool m_typed = false;
    int m_openings = 0;
};

// The program's lobby factory, recording the custom texts the lobby is given.
class CRecordingLobbyFactory : public Poker::forms::IMainLobbyFactory
{
public:
    // Holds a reference to the wrapped factory and owns nothing. While an instance is installed as
    // the lobby's service it must stay alive, so the test puts the original back before its lambda
    // ends.
    explicit CRecordingLobbyFactory(Poker::forms::IMainLobbyFactory& program) : m_program(program) {}
    Poker::gui::IPokerPanel* createLanguagePanel(Poker::forms::ILobbyWindow& lobby) override
    {
        return m_program.createLanguagePanel(lobby);
    }
    Poker::gui::IPokerPanel* createCasinoPanel(Poker::forms::ILobbyWindow& lobby) override
    {
        return m_program.createCasinoPanel(lobby);
    }
    std::optional<int> runUnregisterDialog(Poker::forms::ILobbyWindow& lobby, bool quitting) override
    {
        return m_program.runUnregisterDialog(lobby, quitting);
    }
    void openLobbyChat(Poker::forms::ILobbyWindow& lobby) override { m_program.openLobbyChat(lobby); }
    Poker::gui::IPokerPanel* createCustomTextMessagePanel(Poker::forms::ILobbyWindow& lobby,
                                                          const lum::base::CStringUtf8& text,
                                                          int flags) override
    {
        // Recorded before the call is passed on, so the texts stand in the order in which the
        // lobby asked for their panels.
        customTexts.push_back(text.toStdString());
        return m_program.createCustomTextMessagePanel(lobby, text, flags);
    }

    std::vector<std::string> customTexts;

private:
    Poker::forms::IMainLobbyFactory& m_program;
};

// Keystrokes into the lobby's name filter as a player types them.
void typeName(Poker::forms::CMainLobby& lobby, const QString& text)
{
    // The filter's widget may be the line edit itself or a frame around one, so both are tried.
    // Key events are used instead of setText so that the filter reacts to each character as it
    // does under a player's hands.
    QWidget* widget = widgetOf(Poker::scl::WIN(&lobby.nameFilter()));
    if (!widget)
        return;
    auto* edit = qobject_cast<QLineEdit*>(widget);
    QTest::keyClicks(edit ? edit : widget->findChild<QLineEdit*>(), text);
}

} // namespace

// The lambda runs inside the program and only records into locals; the expectations come after the
// program has ended. A step that fails thus doesn't cut the run short with windows open, and the
// later checks still report. The other tests here are built the same way.
TEST(LobbyFlow, TheFirstReadyOpensTheLoginOnceTheListsFillAndANameNarrowsTheTournaments)
{
    roomtest::registerCatalogueOnce();
    CLobbyProgram program({{kPlayer, kPassword, "", ""}});
    int openings = 0;
    bool loggedIn = false;
    size_t holdemTables = 0;
    bool preferredMoney = false;
    size_t tournaments = 0;
    size_t named = 0;
    bool shot = false;
    // Starts with a text that is not empty, because the test expects an empty one: if the lambda
    // stops before the look at the list, the check fails instead of passing unseen.
    std::string cut = "(not looked at)";
    const int code = program.run(
        [&](CLobbyWindows& windows)
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            // Made before the wait below, since the login form opens during that wait.
            CLoginTyper typer(kPlayer, kPassword);
            // Being logged in is not enough: the form must be gone and the lobby visible, or the
            // clicks that follow would meet a window behind the login.
            loggedIn = programtest::waitUntil(
                [&] { return windows.m_window->isLoggedIn() && !loginOpen() && widget->isVisible(); },
                roomtest::kLimit);
            click(lobby, 10845);
            programtest::waitUntil([&] { return lobby.tables().FltCount() > 0; }, roomtest::kLimit);
            holdemTables = lobby.tables().FltCount();
            // The cash view shows the money type the manager chose for the tables filter.
            const Poker::utils::TTFilter* cash = lobby.viewFilter();
            // The filter must be in use and hold something other than '_'. Then each listed table
            // has to carry the same type: with the filter at 'R', one table of another type turns
            // the result false. An empty list adds nothing here, and the check on holdemTables
            // catches that case.
            preferredMoney = cash->m_useMoneyType && cash->m_moneyType != '_';
            for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
                preferredMoney = preferredMoney && lobby.tables().FltAt(i).m_moneyType == cash->m_moneyType;
            // Waiting for more than one tournament gives the name filter something to leave out;
            // with a single entry the list could not get shorter.
            click(lobby, 10854);
            programtest::waitUntil([&] { return lobby.tournaments().FltCount() > 1; }, roomtest::kLimit);
            tournaments = lobby.tournaments().FltCount();
            // Every cell of the whole list (the start times among them) whole in its column.
            cut = programtest::cutLobbyWords(widget);
            // Taken here as well as at the end, so the count is right even when the empty list
            // below ends the lambda early.
            openings = typer.openings();
            if (tournaments == 0)
                return 0;
            // The name is copied into a QString before the first key goes out. That matters,
            // because typing changes the filtered list and with it what FltAt(0) refers to.
            typeName(lobby, QString::fromUtf8(lobby.tournaments().FltAt(0).m_name.c_str()));
            // Read right after the keys, without a wait: the test expects the filter to have
            // worked through the list within the key events.
            named = lobby.tournaments().FltCount();
            // The tournaments' filter panel folded to its button (as it starts), above the list.
            if (auto* panel = dynamic_cast<Poker::forms::CFilterCombinedPanelBase*>(lobby.filterPanel(1)))
                if (!panel->isCollapsed())
                    panel->buttonClicked(panel->collapseButton());
            programtest::waitForPagesDrawn([&] { return widget; }, "the lobby's tournament list");
            shot = widget->grab().save(programtest::screenshotPath("lobby-tournament-list"));
            // Read once more after the filtering and the drawing, so a login form that came back
            // in the meantime shows as 2 where 1 is expected.
            openings = typer.openings();
            return 0;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(openings, 1);
    EXPECT_GT(holdemTables, 0u);
    EXPECT_TRUE(preferredMoney);
    EXPECT_GT(tournaments, 1u);
    // The name came from the list, so at least one entry has to match it, and at least one has to
    // drop out. With 8 tournaments, 1 to 7 pass; 0 means the filter lost its own match and 8 that
    // it did nothing.
    EXPECT_GE(named, 1u);
    EXPECT_LT(named, tournaments);
    EXPECT_TRUE(shot);
    EXPECT_EQ(cut, "") << "cut in the English tournament list";
}

TEST(LobbyFlow, AGeneratedRoomsTablesTournamentsChatAndCustomTextReachTheLobby)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir files;
    const std::string control = files.file("control.txt");
    // Creates the file empty before the room starts, so the path handed over with "--control"
    // exists. The orders are written into it later, once the lobby is ready to receive them.
    std::ofstream(control) << "";
    CLobbyProgram program({{kPlayer, kPassword, "", ""}}, {"--tables", "20000", "--tournaments", "2000",
                                                           "--seed", "7", "--control", control});
    bool loggedIn = false;
    size_t roomHoldem = 0;
    size_t listed = 0;
    size_t notFull = 0;
    size_t tournaments = 0;
    size_t named = 0;
    bool arrived = false;
    std::vector<std::string> customTexts;
    const int code = program.run(
        [&](CLobbyWindows& windows)
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            // The main window is itself the program's lobby factory, so the recorder wraps it and
            // the panels are still made by the real one.
            CRecordingLobbyFactory factory(*windows.m_window);
            // Installed before the room is told to send its text, so the recorder sees the panel
            // request that the text brings.
            Poker::forms::setMainLobbyServices(windows.m_window, &factory);
            CLoginTyper typer(kPlayer, kPassword);
            loggedIn = programtest::waitUntil(
                [&] { return windows.m_window->isLoggedIn() && !loginOpen() && widget->isVisible(); },
                roomtest::kLimit);
            click(lobby, 10845);
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            // What the lobby should list, counted from the client's own store: the 'H' tables
            // without flag 0x100. With 120 tables of which 3 carry the flag, the count is 117, and
            // the lobby's unfiltered list has to match it.
            const auto roomTables = [&]
            {
                size_t count = 0;
                for (const Poker::CTableInfo& t : model->tablesStore()->getTables('H'))
                    count += t.hasFlag(0x100) ? 0 : 1;
                return count;
            };
            // The store is counted anew at each poll because the replies keep filling it. The test
            // for more than 0 comes first, since two empty sides would also be equal.
            programtest::waitUntil(
                [&] { return lobby.tables().AllCount() > 0 && lobby.tables().AllCount() == roomTables(); },
                roomtest::kLimit);
            // Both figures are read after the wait, whatever its outcome, so a timeout shows up
            // below as two differing numbers.
            roomHoldem = roomTables();
            listed = lobby.tables().AllCount();
            // This local hides the helper function of the same name for the rest of the lambda, so
            // a button's visibility can't be asked through it from here on.
            const size_t shown = lobby.tables().FltCount();
            lobby.checkBox(10820).click();
            notFull = lobby.tables().FltCount();
            // Folds two checks into one number: the box has to shorten the list without emptying
            // it. From 150 tables, 90 left gives 90; still 150 gives 0, as does an empty list, and
            // the test wants more than 0.
            notFull = notFull < shown ? notFull : 0;
            // The second click takes the box off again, so the filter does not stay on for the
            // steps that follow.
            lobby.checkBox(10820).click();
            click(lobby, 10854);
            programtest::waitUntil([&] { return lobby.tournaments().FltCount() > 1; }, roomtest::kLimit);
            tournaments = lobby.tournaments().FltCount();
            if (tournaments > 0)
                typeName(lobby, QString::fromUtf8(lobby.tournaments().FltAt(0).m_name.c_str()));
            named = lobby.tournaments().FltCount();
            // The unnamed stream is closed at the end of the statement, so both orders are in the
            // file before the wait begins. Keeping it in a variable would leave them in the buffer
            // until the lambda ended.
            std::ofstream(control) << "bot-chat\nlobby-text@1911\n";
            // The chat line and the custom text may arrive in either order, so the wait asks for
            // both at once.
            arrived = programtest::waitUntil(
                [&]
                {
                    return lobby.chatWindow().textWithImageNames().toStdString().find("Good luck") !=
                               std::string::npos &&
                           !factory.customTexts.empty();
                },
                roomtest::kLimit);
            // Copied out because the recorder is a local of this lambda, while the expectations
            // run after it.
            customTexts = factory.customTexts;
            // Puts the window back as its own factory before the recorder is destroyed; otherwise
            // the lobby would keep a dangling pointer while the program shuts down.
            Poker::forms::setMainLobbyServices(windows.m_window, windows.m_window);
            return 0;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(loggedIn);
    // A floor that shows the comparison ran on a long list. Equality alone would also hold for a
    // handful of tables.
    EXPECT_GT(roomHoldem, 100u);
    EXPECT_EQ(listed, roomHoldem);
    EXPECT_GT(notFull, 0u);
    EXPECT_GT(tournaments, 1u);
    EXPECT_LT(named, tournaments);
    EXPECT_TRUE(arrived);
    // An ASSERT, not an EXPECT, because the next line reads the first element.
    ASSERT_FALSE(customTexts.empty());
    EXPECT_NE(customTexts[0].find("Tonight at the room"), std::string::npos) << customTexts[0];
}

TEST(LobbyFlow, AFirstStartShowsTheLobbyAndYesToTheCloseQuestionEndsWithZero)
{
    roomtest::registerCatalogueOnce();
    // No account is needed: the login form is closed here, not filled in.
    CLobbyProgram program;
    QString status;
    QImage shot;
    bool mainDialog = false;
    bool gridsShown = false;
    bool tabsShown = false;
    bool loginSeen = false;
    int pushedGameType = 0;
    QStringList questions;
    const int code = program.run(
        [&](CLobbyWindows& windows)
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            QTimer driver;
            closeLoginsWith(driver, [&] { loginSeen = true; });
            // "Ready" by itself comes too early, as the login opens on it. The wait therefore also
            // asks that the form was seen and is closed again, which leaves the lobby alone on the
            // screen for the picture.
            programtest::waitUntil(
                [&] {
                    return windows.m_window->statusText() == "Ready" && widget->isVisible() && loginSeen &&
                           !loginOpen();
                },
                roomtest::kLimit);
            status = QString::fromUtf8(windows.m_window->statusText().c_str());
            mainDialog = windows.m_manager->mainDialog() == windows.m_window;
            gridsShown = Poker::scl::WIN(lobby.grid(10989))->isVisible();
            tabsShown =
                shown(lobby, 10932) && shown(lobby, 10853) && shown(lobby, 10844) && shown(lobby, 11998);
            pushedGameType = lobby.gameTypeTabs().getPushedID();
            // Turned into a QImage while the program still runs. A QPixmap needs the application
            // object, whereas the image can be checked and saved after it has ended.
            shot = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
            // From here on the close question is the only dialog to deal with, and the timer below
            // looks after it.
            driver.stop();
            // The player closes the window and answers yes in the skinned question box.
            QTimer answer;
            answer.setInterval(20);
            // The question blocks in a modal loop, so it is answered from a timer too. Each tick
            // looks at the active modal widget and returns unless it is a visible message box with
            // yes and no buttons, so a plain notice is left alone.
            QObject::connect(&answer, &QTimer::timeout,
                             [&]
                             {
                                 QWidget* modal = QApplication::activeModalWidget();
                                 auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                     modal ? Poker::scl::IWindow::windowFromQObject(modal) : nullptr);
                                 if (!box || !modal->isVisible() || box->m_yesNo == 0)
                                     return;
                                 auto* yes = qobject_cast<QAbstractButton*>(
                                     widgetOf(Poker::scl::WIN(&box->yesButton())));
                                 if (!yes || !yes->isVisible())
                                     return;
                                 // Noted before the click, since the box may be gone after it.
                                 // Each question answered adds an entry, so a second one would
                                 // make the list differ from the single text expected.
                                 questions << QString::fromUtf8(box->m_text.c_str()).trimmed();
                                 yes->click();
                             });
            answer.start();
            // Queued so that the close begins inside the exec() below. Asked to quit before its
            // loop runs, Qt ignores the request, and the loop would then not end.
            QTimer::singleShot(0, [&] { windows.m_window->closeWindow(); });
            // The loop's own exit code becomes the program's, so the 0 checked below comes from
            // the real way out and not from the lambda.
            return QApplication::exec();
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(status, QString("Ready"));
    EXPECT_TRUE(mainDialog);
    EXPECT_TRUE(loginSeen);
    EXPECT_TRUE(gridsShown);
    EXPECT_TRUE(tabsShown);
    // A first start opens on the cash games menu's first tab, all games.
    EXPECT_EQ(pushedGameType, 10844);
    // Compares the whole list, which checks the wording and also that the player was asked exactly
    // once.
    EXPECT_EQ(questions, QStringList{"Do you really want to quit Kav Poker?"});
    ASSERT_FALSE(shot.isNull());
    EXPECT_TRUE(shot.save(programtest::screenshotPath("lobby-first-start")));
}

// The last check reads the settings after the run has ended, while the program object and its home
// still exist. Its default of 0 is not the expected value, so a setting that was not written
// fails. The stored number is the control id of the Hold'em button, not the tab index 1.
TEST(LobbyFlow, APlayerLogsInChoosesHoldemVisitsTournamentsAndHoldemIsKeptForTheNextStart)
{
    roomtest::registerCatalogueOnce();
    CLobbyProgram program({{kPlayer, kPassword, "", ""}});
    bool loggedIn = false;
    bool cashShot = false;
    int holdemIndex = -1;
    bool playerArea = false;
    int tournamentsIndex = -1;
    bool tournamentsGrid = false;
    int backIndex = -1;
    int code = program.run(
        [&](CLobbyWindows& windows)
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            // The login form at the first "Ready": the player types the account and logs in.
            bool typed = false;
            QTimer driver;
            driver.setInterval(20);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
                    // The order counts: loginOpen() has to hold before the dialog's button is
                    // touched, because openDialog() can be null. A tick that finds the button
                    // disabled changes nothing and leaves the work to the next.
                    if (typed || !loginOpen() || !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                        return;
                    typed = true;
                    Poker::scl::WIN(dialog->loginEdit())->setText(kPlayer);
                    Poker::scl::WIN(dialog->passwordEdit())->setText(kPassword);
                    dialog->buttonClicked(dialog->loginButton());
                });
            driver.start();
            loggedIn = programtest::waitUntil(
                [&] { return windows.m_window->isLoggedIn() && !loginOpen() && widget->isVisible(); },
                roomtest::kLimit);
            // One login is enough; with the timer stopped nothing else is typed while the views
            // change.
            driver.stop();
            click(lobby, 10845);
            // Control ids and tab indices are separate numbers: button 10845 leads to tab 1,
            // button 10854 to tab 32.
            programtest::waitUntil([&] { return lobby.activeTabIndex() == 1; }, roomtest::kLimit);
            holdemIndex = lobby.activeTabIndex();
            // The picture shows the Hold'em tables once the room's reply has filled the list.
            programtest::waitUntil([&] { return lobby.tables().FltCount() > 0; }, roomtest::kLimit);
            // The static may be absent and the cashier panel null, so each is tested before its
            // visibility is asked. The area counts as shown only if both are visible and there are
            // two currency rows.
            playerArea =
                lobby.playerStatic(40133) && Poker::scl::WIN(lobby.playerStatic(40133))->isVisible() &&
                lobby.cashierButtonPanel() != nullptr &&
                Poker::scl::WIN(lobby.cashierButtonPanel())->isVisible() && lobby.currencyRows().size() == 2;
            cashShot = widget->grab().save(programtest::screenshotPath("lobby-cash"));
            click(lobby, 10854);
            programtest::waitUntil([&] { return lobby.activeTabIndex() == 32; }, roomtest::kLimit);
            tournamentsIndex = lobby.activeTabIndex();
            tournamentsGrid = Poker::scl::WIN(lobby.grid(10937))->isVisible();
            // This is the menu's button and not Hold'em's own 10845, so tab 1 can come back only
            // if the lobby remembered the tab last used there.
            click(lobby, 10853);
            programtest::waitUntil([&] { return lobby.activeTabIndex() == 1; }, roomtest::kLimit);
            backIndex = lobby.activeTabIndex();
            return 0;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_EQ(holdemIndex, 1);
    EXPECT_TRUE(playerArea);
    EXPECT_TRUE(cashShot);
    EXPECT_EQ(tournamentsIndex, 32);
    EXPECT_TRUE(tournamentsGrid);
    // The cash games menu brings the Hold'em tab back.
    EXPECT_EQ(backIndex, 1);
    // The next start opens on the view left: its tab is what the settings store keeps.
    EXPECT_EQ(Poker::cc::CAppSettings().getInt("Lobby/GameType", 0), 10845);
}

// On the Chinese tab the filter panel shows folded under its "More filters" button, as the cash
// tables' panel does ("lobby-chinese-filter-folded.png"); its options show once the player clicks
// that button ("lobby-chinese-filter-open.png"), the list below giving them room, and fold again
// with "Fewer filters". In English and in German.
class LobbyChineseFilterFlow : public ::testing::TestWithParam<bool>
{
protected:
    // Puts English back so that the German choice doesn't reach a later test. GoogleTest calls
    // this even when the body stopped at a failure.
    void TearDown() override { presetLanguage("en"); }
    // The program's language for its next start, in the settings of the run's home.
    static void presetLanguage(const char* locale)
    {
        // Qt keeps both names for the whole process. They are set before the settings object is
        // made, so the locale is written under the product's names, not under those of the test
        // executable.
        QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
        QCoreApplication::setOrganizationDomain(
            QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
        Poker::cc::CAppSettings().setString("Settings/locale", locale);
    }
};

TEST_P(LobbyChineseFilterFlow, TheChineseTabsFilterPanelOpensOnlyWhenThePlayerClicksItsOpener)
{
    const bool german = GetParam();
    // Gives the German pictures names of their own; otherwise the second language would overwrite
    // the pictures of the first.
    const std::string suffix = german ? "-de" : "";
    roomtest::registerCatalogueOnce();
    CLobbyProgram program;
    // This has to come after the program object, whose home holds the settings, and before run, in
    // which the program reads its language.
    presetLanguage(german ? "de" : "en");
    bool tab = false, foldedAtFirst = false, opened = false, foldedAgain = false, shots = false;
    int gridFolded = 0, gridOpen = 0;
    std::string seen;
    int code = program.run(
        [&](CLobbyWindows& windows)
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            QTimer driver;
            closeLoginsWith(driver, [] {});
            programtest::waitUntil([&] { return widget->isVisible() && !loginOpen(); }, roomtest::kLimit);
            // The click helper returns false as long as it has not clicked the caption, so polling
            // it both waits for the tab and presses it. The caption has to be given in the
            // language of the run.
            tab = programtest::waitUntil(
                [&] { return programtest::clickLobbyCaption(lobby, german ? "Chinesisch" : "Chinese"); },
                roomtest::kLimit);
            programtest::waitUntil([&]
                                   { return lobby.activeTabIndex() == 13 && lobby.tables().FltCount() > 0; },
                                   roomtest::kLimit);
            auto* panel = dynamic_cast<Poker::forms::CPlainFilterPanelBase*>(lobby.filterPanel(2));
            // Each early return has its own code (4 for no such panel, 5 and 6 for a button that
            // could not be clicked), and the expectation on the code names the step that failed.
            if (panel == nullptr)
                return 4;
            // One of the panel's buttons stands for them all. A button that doesn't exist counts
            // as hidden, so the folded state holds whether the options are hidden or not yet made.
            const auto optionsShown = [&]
            {
                Poker::scl::IButton* blinds = panel->optionButton("/btn_blinds");
                return blinds != nullptr && Poker::scl::WIN(blinds)->isVisible();
            };
            // Looks the grid up at each call instead of keeping a pointer or a number, because the
            // layout changes between the calls.
            const auto gridHeight = [&]
            { return Poker::scl::WIN(lobby.visibleGrid(13))->windowRect().height; };
            const auto state = [&]
            {
                return std::string("panel shown ") + std::to_string(Poker::scl::WIN(panel)->isVisible()) +
                       ", options shown " + std::to_string(optionsShown()) + ", grid height " +
                       std::to_string(gridHeight());
            };
            programtest::waitForPagesDrawn([&] { return widget; }, "the Chinese tab");
            seen = "at the tab: " + state();
            foldedAtFirst = Poker::scl::WIN(panel)->isVisible() && !optionsShown();
            // The measure for both later checks. If the grid is 400 high now, opening has to bring
            // it under 400, say to 300, and folding has to bring back exactly 400.
            gridFolded = gridHeight();
            shots = widget->grab().save(
                programtest::screenshotPath(("lobby-chinese-filter-folded" + suffix).c_str()));
            if (!programtest::clickLobbyCaption(lobby, german ? "Mehr Filter" : "More filters"))
                return 5;
            // Waits for the options and the lower grid together, since options drawn over a list
            // of unchanged height would not have been given their room.
            opened = programtest::waitUntil([&] { return optionsShown() && gridHeight() < gridFolded; },
                                            roomtest::kLimit);
            gridOpen = gridHeight();
            seen += "; opened: " + state();
            programtest::waitForPagesDrawn([&] { return widget; }, "the Chinese filter open");
            // The save stands to the left of the && so that it runs even if the first picture
            // failed. The other way round, a false value would skip it and the second picture
            // would not be written.
            shots = widget->grab().save(
                        programtest::screenshotPath(("lobby-chinese-filter-open" + suffix).c_str())) &&
                    shots;
            if (!programtest::clickLobbyCaption(lobby, german ? "Weniger Filter" : "Fewer filters"))
                return 6;
            foldedAgain = programtest::waitUntil(
                [&] { return !optionsShown() && gridHeight() == gridFolded; }, roomtest::kLimit);
            seen += "; folded: " + state();
            return 0;
        });
    EXPECT_EQ(code, 0) << seen;
    EXPECT_TRUE(tab);
    EXPECT_TRUE(foldedAtFirst) << seen;
    EXPECT_TRUE(opened) << seen;
    EXPECT_LT(gridOpen, gridFolded) << seen;
    EXPECT_TRUE(foldedAgain) << seen;
    EXPECT_TRUE(shots);
}

// Bool() gives false and then true, so the two runs are named English and German instead of 0 and
// 1.
INSTANTIATE_TEST_SUITE_P(Languages, LobbyChineseFilterFlow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "German" : "English"; });

// A player logs in, chooses Hold'em and double-clicks a table row: the manager opens that table's
// window.
TEST(LobbyFlow, ADoubleClickOnAHoldemRowOpensItsTableWindow)
{
    roomtest::registerCatalogueOnce();
    CLobbyProgram program({{kPlayer, kPassword, "", ""}});
    bool listed = false;
    bool opened = false;
    const int code = program.run(
        [&](CLobbyWindows& windows)
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            CLoginTyper typer(kPlayer, kPassword);
            programtest::waitUntil(
                [&] { return windows.m_window->isLoggedIn() && !loginOpen() && widget->isVisible(); },
                roomtest::kLimit);
            click(lobby, 10845);
            listed = programtest::waitUntil([&] { return lobby.tables().FltCount() > 0; }, roomtest::kLimit);
            // An empty list ends the run with 0 all the same. The expectation on listed reports
            // it, while the exit code is left to tell whether the program ended properly.
            if (!listed)
                return 0;
            // The id is taken before the clicks, so the search below still means the same table if
            // the list is reordered afterwards.
            const uint32_t tableId = lobby.tables().FltAt(0).m_tableId;
            const auto id = Poker::gui::CTableDialogBase::makeTableDialogId(false, tableId, false, 0);
            auto* view = qobject_cast<QTableView*>(widgetOf(Poker::scl::WIN(lobby.visibleGrid(1))));
            if (!view || !view->model())
                return 0;
            // Row 0 of the view is taken to be entry 0 of the filtered list. The rectangle is in
            // the viewport's coordinates, so the clicks go to the viewport and not to the table
            // view around it.
            const QPoint row = view->visualRect(view->model()->index(0, 0)).center();
            // A player's double click: the first press and release, then the second press.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, row);
            // The window opens some time after the click, so the manager is asked again and again
            // for a dialog with the id worked out above.
            opened = programtest::waitUntil(
                [&] { return windows.m_manager->tableDialogs().findPokerDialog(id, false) != nullptr; },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(opened);
}

} // namespace screenlobbytest

namespace screenlobbytest
{

namespace
{
std::string textOf(Poker::scl::IWindow* window)
{
    // A null window gives an empty string, the same as a window without text. The checks here ask
    // for some text, so both count as not there yet.
    lum::base::CStringUtf8 text;
    if (window)
        window->getText(text);
    return text.c_str();
}
} // namespace

// A player logs in and chooses Hold'em: the room's figures, the nick and the balance show, the lobby
// server's state is good; a table selected shows its players ("lobby-tables.png": row panels, icons,
// the selected table with its players), and the row panel's watch opens that table's window.
TEST(LobbyFlow, ASelectedTableShowsItsPlayersAndItsRowPanelsWatchOpensItsWindow)
{
    roomtest::registerCatalogueOnce();
    CLobbyProgram program({{kPlayer, kPassword, "", ""}});
    bool listed = false;
    bool players = false;
    bool figures = false;
    std::string nick;
    std::string stakes;
    bool panelShown = false;
    bool opened = false;
    bool shot = false;
    std::string lobbyState;
    // Starts true because the rounds below are joined with &&, and one wrong order turns it false.
    // The balance beside it starts false, as a single filled row is enough.
    bool sortedBothWays = true;
    bool balance = false;
    const int code = program.run(
        [&](CLobbyWindows& windows)
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            CLoginTyper typer(kPlayer, kPassword);
            programtest::waitUntil(
                [&] { return windows.m_window->isLoggedIn() && !loginOpen() && widget->isVisible(); },
                roomtest::kLimit);
            click(lobby, 10845);
            listed = programtest::waitUntil([&] { return lobby.tables().FltCount() > 0; }, roomtest::kLimit);
            if (!listed)
                return 0;
            // The table with the most players, selected as a player clicks its row.
            size_t best = 0;
            // The strict comparison keeps the first of equals: with 2, 6 and 6 players the second
            // table is chosen. It has to be one with seated players, or there would be no names to
            // show and sort.
            for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
                if (lobby.tables().FltAt(i).m_plrs > lobby.tables().FltAt(best).m_plrs)
                    best = i;
            const uint32_t tableId = lobby.tables().FltAt(best).m_tableId;
            auto* view = qobject_cast<QTableView*>(widgetOf(Poker::scl::WIN(lobby.visibleGrid(1))));
            if (!view || !view->model())
                return 0;
            // The index in the filtered list serves as the row number in the view, so the two have
            // to be in the same order.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier,
                              view->visualRect(view->model()->index(static_cast<int>(best), 0)).center());
            // The selection and its players are waited for together, as the players of a table may
            // arrive after the row is selected.
            players = programtest::waitUntil(
                [&] { return lobby.selectedObjectId() == tableId && !lobby.selectedTablePlayers().empty(); },
                roomtest::kLimit);
            stakes = textOf(Poker::scl::WIN(&lobby.tableInfoLabel()));
            figures = programtest::waitUntil(
                [&] { return !textOf(Poker::scl::WIN(&lobby.statisticLabel(0))).empty(); }, roomtest::kLimit);
            // Ends at once when the lobby has no such control; the nick then stays empty and the
            // comparison with the account's name fails, without spending the whole limit.
            programtest::waitUntil(
                [&] {
                    return !lobby.playerStatic(40132) ||
                           !textOf(Poker::scl::WIN(lobby.playerStatic(40132))).empty();
                },
                roomtest::kLimit);
            if (Poker::scl::IStatic* name = lobby.playerStatic(40132))
                nick = textOf(Poker::scl::WIN(name));
            // The players sort both ways by name (the seated ones before any wait list).
            Poker::scl::CGrid* playersGrid = lobby.grid(10936);
            for (bool ascending : {true, false})
            {
                playersGrid->setSortColumn("player", ascending);
                std::vector<std::string> names;
                // Only rows of kind 0 are compared, because the others stand apart from the sorted
                // names and would spoil the order.
                for (const auto& p : lobby.selectedTablePlayers())
                    if (p.rowKind == 0)
                        names.push_back(p.m_playerNick.c_str());
                std::vector<std::string> expected = names;
                std::sort(expected.begin(), expected.end());
                if (!ascending)
                    std::reverse(expected.begin(), expected.end());
                // At least two names are required, since one alone is in order either way. With
                // "ann" and "bob" the first round expects ann, bob and the second bob, ann; a grid
                // that ignored the direction would fail one of them.
                sortedBothWays = sortedBothWays && names.size() > 1 && names == expected;
            }
            for (const auto& row : lobby.currencyRows())
                balance = balance || !textOf(Poker::scl::WIN(row->value.get())).empty();
            // Without the control the text stays empty, so the failure message tells an absent
            // control ("") from a hidden one ("other").
            if (Poker::scl::IStatic* state = lobby.serverStateControl(2))
                lobbyState = Poker::scl::WIN(state)->isVisible() ? "good" : "other";
            // The row panel of the selected table, placed in its row, with its Watch button; looked
            // up again for the click (the lobby replaces its row panels at each refresh).
            using Row = Poker::forms::CTablesListItemBuiltInPanel;
            panelShown = programtest::waitUntil(
                [&] { return programtest::tableRowButton(lobby, tableId, Row::kWatch) != nullptr; },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return widget; }, "the lobby's tables");
            shot = widget->grab().save(programtest::screenshotPath("lobby-tables"));
            if (!panelShown)
                return 0;
            // The button can vanish between the look-up and the click, so the look-up and click
            // are repeated together until one succeeds. ADD_FAILURE records the miss but doesn't
            // leave the lambda, and the wait for the window still runs.
            if (!programtest::waitUntil(
                    [&] { return programtest::clickTableRowButton(lobby, tableId, Row::kWatch); },
                    roomtest::kLimit))
                ADD_FAILURE() << "waited for the table's row to show its Watch button again";
            const auto id = Poker::gui::CTableDialogBase::makeTableDialogId(false, tableId, false, 0);
            opened = programtest::waitUntil(
                [&] { return windows.m_manager->tableDialogs().findPokerDialog(id, false) != nullptr; },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(players);
    EXPECT_FALSE(stakes.empty());
    EXPECT_TRUE(figures);
    EXPECT_EQ(nick, kPlayer);
    EXPECT_EQ(lobbyState, "good");
    EXPECT_TRUE(sortedBothWays);
    EXPECT_TRUE(balance);
    EXPECT_TRUE(panelShown);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(opened);
}

// The wait list of a protected table, from the lobby's row panel: the program's password prompt
// shows; cancelled, nothing goes to the room; answered, the join reaches the room, which takes the
// password.
TEST(LobbyFlow, AProtectedTablesWaitListAsksItsPasswordAndACancelSendsNothing)
{
    roomtest::registerCatalogueOnce();
    // A second account makes the table, so the player under test comes to it as a stranger who has
    // to give the password.
    const roomtest::AccountSpec creator{"creator", "cr3ator-pw", "", ""};
    const char* const tablePassword = "wait-0ak-9";
    CLobbyProgram program({{kPlayer, kPassword, "", ""}, creator});
    uint32_t tableId = 0;
    {
        // Runs before the program starts, so the table is already in the room when the lobby asks
        // for its list. The block lets go of the client before the player's run begins.
        auto client = roomtest::loggedInClient(program.room(), program.room().lobbyPort(), true, creator);
        auto m = client->make("CreateTable");
        Poker::CTableInfo info;
        info.m_name = "Quiet Oak";
        info.m_gameType = 'H';
        info.m_potType = 'U';
        info.m_moneyType = 'R';
        info.m_smallBlind = 10;
        info.m_bigBlind = 20;
        info.m_seats = 6;
        m->set("info", info);
        m->set("password", lum::base::CStringUtf8(tablePassword));
        const roomtest::Message made = client->waitForReply(client->send(m));
        // Outside the lambda an ASSERT leaves the test itself, so a refused table ends it here,
        // before the program starts.
        ASSERT_TRUE(made && made->get<int>("resultCode") == 0);
        // The reply's text holds the new table's id in decimal digits, "123" becoming 123. It is
        // read only after result code 0, since stoul throws on a text that is not a number.
        tableId = static_cast<uint32_t>(std::stoul(made->get<lum::base::CStringUtf8>("text").c_str()));
    }
    bool listed = false;
    bool firstPrompt = false;
    bool cancelled = false;
    // Starts true because the test expects false: a run that stops before the cancel has been
    // looked at must not pass.
    bool sentAfterCancel = true;
    bool secondPrompt = false;
    bool joined = false;
    std::string conversation;
    const int code = program.run(
        [&](CLobbyWindows& windows)
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            CLoginTyper typer(kPlayer, kPassword);
            programtest::waitUntil([&] { return windows.m_window->isLoggedIn() && !loginOpen(); },
                                   roomtest::kLimit);
            click(lobby, 10845);
            // Waits for the one table made above and not just for a filled list, which may hold
            // other tables as well.
            listed = programtest::waitUntil(
                [&]
                {
                    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
                        if (lobby.tables().FltAt(i).m_tableId == tableId)
                            return true;
                    return false;
                },
                roomtest::kLimit);
            if (!listed)
                return 0;
            // Gives the dialog only while it is visible, so a null means either that it has not
            // opened yet or that it has closed. The waits below use it for both.
            const auto prompt = []
            {
                Poker::forms::CPasswordDialog* dialog = Poker::forms::CPasswordDialog::openDialog();
                QWidget* widget = dialog ? widgetOf(Poker::scl::WIN(dialog)) : nullptr;
                return widget && widget->isVisible() ? dialog : nullptr;
            };
            // The row panel's join posts its action to the lobby with the table id.
            lobby.tableItemAction(tableId, Poker::forms::CTablesListItemBuiltInPanel::kJoinWaitList);
            firstPrompt = programtest::waitUntil([&] { return prompt() != nullptr; }, roomtest::kLimit);
            if (!firstPrompt)
                return 0;
            prompt()->closeForm(2);
            cancelled = programtest::waitUntil([&] { return prompt() == nullptr; }, roomtest::kLimit);
            // The condition can't come true, so this is a plain half second in which a join sent
            // by mistake would reach the room. Checking at once could miss it.
            programtest::waitUntil([] { return false; }, std::chrono::milliseconds(500));
            // The conversation is the room's whole record. No join has been answered yet, so any
            // mention of one up to here would come from the cancelled prompt.
            sentAfterCancel = program.room().conversation().find("JoinWaitList") != std::string::npos;

            // Nothing was sent the first time, so the first join found in the record below has to
            // belong to this attempt.
            lobby.tableItemAction(tableId, Poker::forms::CTablesListItemBuiltInPanel::kJoinWaitList);
            secondPrompt = programtest::waitUntil([&] { return prompt() != nullptr; }, roomtest::kLimit);
            if (!secondPrompt)
                return 0;
            Poker::forms::CPasswordDialog* dialog = prompt();
            Poker::scl::WIN(dialog->passwordEdit())->setText(tablePassword);
            if (auto* ok = qobject_cast<QAbstractButton*>(widgetOf(Poker::scl::WIN(dialog->okButton()))))
                ok->click();
            // The room's answer to the join: "Result" 0.
            joined = programtest::waitUntil(
                [&]
                {
                    conversation = program.room().conversation();
                    const size_t join = conversation.find("\"type\":\"JoinWaitList\"");
                    // The message's own number follows its type. A search from npos finds nothing
                    // either, so both results can be tested together on the next line.
                    const size_t id = conversation.find("\"msgId\":", join);
                    if (join == std::string::npos || id == std::string::npos)
                        return false;
                    // The text "msgId": with its quotes and colon is 8 characters long. Found at
                    // 100 with the next comma at 110, the number starts at 108 and has 110 - 100 -
                    // 8 = 2 digits, say 42.
                    const std::string msgId =
                        conversation.substr(id + 8, conversation.find_first_of(",}", id) - id - 8);
                    // The comma after the number keeps 42 from matching an answer to 420.
                    const size_t answer = conversation.find("\"srcMsgId\":" + msgId + ",", join);
                    // The 0 has to stand on the answer's own line, before its line end. If the
                    // code is not found, find gives npos, the largest value, and the comparison
                    // fails instead of accepting the result of a later message.
                    return answer != std::string::npos &&
                           conversation.find("resultCode=[i] 0", answer) < conversation.find('\n', answer);
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(listed);
    EXPECT_TRUE(firstPrompt);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(sentAfterCancel);
    EXPECT_TRUE(secondPrompt);
    // Only the last 3000 characters are printed, where the join and its answer would be. A shorter
    // record is printed whole, since the subtraction is made only when it cannot wrap below zero.
    EXPECT_TRUE(joined) << conversation.substr(conversation.size() > 3000 ? conversation.size() - 3000 : 0);
}

// A logged-in player presses the lobby's wallet button: the wallet opens over the lobby with the
// account's balances and active tickets ("flow-wallet.png"); pressed again, it closes.
TEST(LobbyFlow, TheWalletButtonShowsTheBalancesAndClosesAgain)
{
    roomtest::registerCatalogueOnce();
    CLobbyProgram program({{kPlayer, kPassword, "", ""}});
    bool loggedIn = false;
    bool opened = false;
    std::string dollars;
    uint64_t tickets = 0;
    bool ticketsListed = false;
    bool shot = false;
    bool closed = false;
    int code = program.run(
        [&](CLobbyWindows& windows)
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* widget = qobject_cast<QWidget*>(lobby.qObject());
            CLoginTyper typer(kPlayer, kPassword);
            loggedIn = programtest::waitUntil(
                [&] { return windows.m_window->isLoggedIn() && !loginOpen() && widget->isVisible(); },
                roomtest::kLimit);
            // The button is not there from the start, so the click waits until it is visible.
            programtest::waitUntil([&] { return shown(lobby, 12865); }, roomtest::kLimit);
            click(lobby, 12865);
            // Read straight after the click, without a wait, so the press has to open the wallet
            // at once. The pointer only observes the panel and must not be used after the second
            // press, which takes the panel away.
            auto* wallet = dynamic_cast<Poker::forms::CWalletPanel*>(lobby.walletPanel());
            opened = wallet != nullptr;
            if (!opened)
                return 0;
            // The balances come with the room's reply.
            programtest::waitUntil(
                [&]
                {
                    return !wallet->moneyRows().empty() &&
                           !Poker::scl::WIN(wallet->moneyRows().front()->value.get())->text().empty();
                },
                roomtest::kLimit);
            // Checked again because the wait may have run out with no rows, and front() on an
            // empty list is undefined.
            if (!wallet->moneyRows().empty())
                dollars = Poker::scl::WIN(wallet->moneyRows().front()->value.get())->text().toStdString();
            // The account's active tickets, with the room's list.
            programtest::waitUntil([&] { return wallet->ticketCount() >= 2; }, roomtest::kLimit);
            // The wait before this accepts 2 or more, while the expectation wants exactly 2. A
            // surplus ticket thus fails at once with its real number, without waiting out the
            // limit.
            tickets = wallet->ticketCount();
            {
                Poker::scl::IWindow* list = Poker::scl::WIN(&wallet->ticketsList());
                ticketsListed = list->isWindow() && !list->isHidden();
            }
            programtest::waitForPagesDrawn([&] { return widget; }, "the lobby with the wallet");
            shot = widget->grab().save(programtest::screenshotPath("flow-wallet"));
            click(lobby, 12865);
            // The lobby gives up its panel once the wallet is closed, so a null pointer is the
            // sign to wait for, not a hidden widget.
            closed = programtest::waitUntil([&] { return lobby.walletPanel() == nullptr; }, roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(opened);
    EXPECT_FALSE(dollars.empty());
    EXPECT_EQ(tickets, 2u) << "the room's two active tickets of the account";
    EXPECT_TRUE(ticketsListed);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(closed);
}

} // namespace screenlobbytest
