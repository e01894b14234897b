// The desktop's answers to the manager over a recording lobby window: the main window's state,
// closing and quitting with their exit codes, the taskbar alert, outside links through a recording
// opener, the tournament's windows brought forward, re-keyed registrations and analytics without
// a configured address.

#include "../clientcore/appmanagertestsupport.h"

#include "main/cdesktopsessionui.h"
#include "main/cwidgetappwindows.h"
#include "main/idesktopmainwindow.h"

#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "config/clocalizedstringbundle.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace desktopsessionuitest
{

namespace
{

using Poker::cc::CAppManager;
using Poker::main::CDesktopSessionUi;

// The lobby window as the desktop sees it, recording what is asked of it.
class CRecordingLobbyWindow : public Poker::cc::IAppMainWindow, public Poker::main::IDesktopMainWindow
{
public:
    // These three flags are set by a test before it asks the session object, and are handed back
    // unchanged by isWindow, isShown and isActive. The defaults describe a lobby that exists and
    // is shown but is not in front.
    bool exists = true;
    bool shown = true;
    bool active = false;
    // Calls in the order they arrive, one string each. Tests compare the whole vector, so an
    // extra, missing or reordered call fails them.
    std::vector<std::string> log;

    bool isWindow() const override { return exists; }
    void showWindow(bool show) override { shown = show; }
    void setStatusText(const lum::base::CStringUtf8&) override {}
    lum::base::CStringUtf8 statusText() const override { return lum::base::CStringUtf8(); }
    // Logged under a different word than closeWithExitCode, so a session object that took the
    // plain close would fail the exact comparisons of the closing tests.
    void closeWindow() override { log.push_back("closeWindow"); }
    bool isShown() const override { return shown; }
    bool isActive() const override { return active; }
    // Both numbers go into one entry, for example result -1 with exit code 0 becomes "close -1
    // exit 0", which lets a test tell the two apart.
    void closeWithExitCode(int result, int exitCode) override
    {
        log.push_back("close " + std::to_string(result) + " exit " + std::to_string(exitCode));
    }
    void alert() override { log.push_back("alert"); }
    // The null owner is what puts the skinned box test on its plain path.
    Poker::scl::IForm* boxOwner() const override { return nullptr; }
};

// A table window in the manager's registry.
class CFakeTableDialog : public Poker::cc::IAppPokerDialog
{
public:
    CFakeTableDialog(uint32_t table, uint32_t tournament) : m_table(table), m_tournament(tournament) {}
    Kind dialogKind() const override { return kindPokerTable; }
    uint32_t tableId() const override { return m_table; }
    uint32_t tournamentId() const override { return m_tournament; }
    QRect windowRect() const override { return QRect(); }
    QSize clientSize() const override { return QSize(); }
    QSize minSize() const override { return QSize(); }
    QSize minClientSize() const override { return QSize(); }
    void showNormal() override {}
    void showMaximized() override {}
    void setWindowRect(const QRect&) override {}
    void bringToFront() override { ++fronts; }
    void show(bool) override {}
    void closeDialog(int) override {}
    int fronts = 0;

private:
    uint32_t m_table;
    uint32_t m_tournament;
};

// Builds a manager, a recording lobby and the session object under test for each case. The lobby
// is not made the main dialog here, so a test starts without one and registers it when it needs
// it. The member order matters: the application is declared first and so is destroyed last, after
// everything that may use Qt.
class DesktopSessionUi : public ::testing::Test
{
protected:
    DesktopSessionUi()
    {
        // The platform plugin is chosen while QApplication is constructed, so the variable has to
        // be set before that. A value already in the environment wins, which allows a run on a
        // real display.
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        // QApplication keeps a reference to argc and uses argv for its whole life, so these are
        // static and not locals of the constructor.
        static int argc = 1;
        static char name[] = "desktopsessionui_test";
        static char* argv[] = {name, nullptr};
        m_application = std::make_unique<QApplication>(argc, argv);
    }
    // The lobby is declared after the manager and is therefore destroyed before it. Clearing the
    // main dialog in the destructor body, while both still live, keeps the manager from holding a
    // pointer to a lobby that is gone.
    ~DesktopSessionUi() override { m_manager.setMainDialog(nullptr); }

    std::unique_ptr<QApplication> m_application;
    CAppManager m_manager{nullptr};
    CRecordingLobbyWindow m_lobby;
    std::vector<QString> m_opened;
    // The opener stands in for the system's browser: it records the address and reports success.
    // It writes to m_opened, which is declared earlier and so exists before the session object and
    // outlives it.
    CDesktopSessionUi m_ui{m_manager, [this](const QUrl& url)
                           {
                               m_opened.push_back(url.toString());
                               return true;
                           }};
};

// One row of the table: mainDialog, exists, shown and active are the inputs, the last three fields
// the expected answers.
struct StateCase
{
    // Becomes the suffix of the GoogleTest case name, so it must be unique in the table and free
    // of spaces and punctuation.
    const char* name;
    int mainDialog; // 0: none, 1: the lobby, 2: a main window that is not the desktop's
    bool exists;
    bool shown;
    bool active;
    bool hasMain;
    bool visible;
    bool isActive;
};

class MainWindowState : public DesktopSessionUi, public ::testing::WithParamInterface<StateCase>
{
};

} // namespace

TEST_P(MainWindowState, TheAnswersComeFromTheLobbyWindow)
{
    const StateCase& c = GetParam();
    // A main window that lacks the desktop's own interface; with it registered the session object
    // must answer as if there were no main window.
    appmanagertest::CFakeMainWindow other;
    m_lobby.exists = c.exists;
    m_lobby.shown = c.shown;
    m_lobby.active = c.active;
    if (c.mainDialog == 1)
        m_manager.setMainDialog(&m_lobby);
    else if (c.mainDialog == 2)
        m_manager.setMainDialog(&other);
    EXPECT_EQ(m_ui.hasMainWindow(), c.hasMain);
    EXPECT_EQ(m_ui.isMainWindowVisible(), c.visible);
    EXPECT_EQ(m_ui.isMainWindowActive(), c.isActive);
    // The fake above is a local and dies before the fixture's destructor runs, so the manager has
    // to let go of it here.
    m_manager.setMainDialog(nullptr);
}

// The rows show which condition outranks which. In LobbyWithoutItsWindow shown and active are both
// true, yet all three answers are false because the window itself does not exist. In
// LobbyShownNotActive the window exists and is visible, and only the active answer is false.
INSTANTIATE_TEST_SUITE_P(
    Cases, MainWindowState,
    ::testing::Values(StateCase{"NoMainDialog", 0, true, true, true, false, false, false},
                      StateCase{"AnotherKindOfMainWindow", 2, true, true, true, false, false, false},
                      StateCase{"LobbyWithoutItsWindow", 1, false, true, true, false, false, false},
                      StateCase{"LobbyHidden", 1, true, false, false, true, false, false},
                      StateCase{"LobbyShownNotActive", 1, true, true, false, true, true, false},
                      StateCase{"LobbyShownAndActive", 1, true, true, true, true, true, true}),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

// Without a lobby form to draw it over, the skinned box is the plain one.
TEST_F(DesktopSessionUi, ASkinnedBoxWithoutALobbyFormIsThePlainBox)
{
    m_manager.setMainDialog(&m_lobby);
    // The call returns while the box is still open, so the test can look it up among the top-level
    // widgets by its object name.
    m_ui.showSkinnedBox(Poker::cc::IAppSessionUi::boxInformation, "Server", "Your password has been changed.",
                        {});
    QMessageBox* shown = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == QStringLiteral("sessionBox"))
            shown = qobject_cast<QMessageBox*>(top);
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->text().toStdString(), "Your password has been changed.");
    EXPECT_EQ(shown->windowTitle().toStdString(), "Server");
    m_ui.closeBoxes();
}

// A German session's plain question box says Ja and Nein, its information box the bundle's OK.
TEST_F(DesktopSessionUi, APlainBoxsButtonsReadTheSessionsLanguage)
{
    // The bundle is one object shared by the whole process, so what is loaded here would reach
    // later tests unless it is put back.
    Poker::CLocalizedStringBundle& bundle = Poker::CLocalizedStringBundle::instance();
    // Each text has a plain key and one ending in the language suffix. "Gut" is chosen to differ
    // from the usual "OK", so a button that ignored the bundle would be noticed.
    bundle.loadLines({"common-button.yes:=Yes", "common-button.yes.de:=Ja", "common-button.no:=No",
                      "common-button.no.de:=Nein", "common-button.ok:=OK", "common-button.ok.de:=Gut"});
    bundle.setSuffix("de");
    std::vector<std::string> texts;
    for (const auto kind : {Poker::cc::IAppSessionUi::boxQuestion, Poker::cc::IAppSessionUi::boxInformation})
    {
        m_ui.showBox(kind, "Kav Poker", "Text", {});
        for (QWidget* top : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(top);
                box != nullptr && top->objectName() == QStringLiteral("sessionBox"))
            {
                std::string shown;
                for (QAbstractButton* button : box->buttons())
                    shown += (shown.empty() ? "" : "/") + button->text().toStdString();
                texts.push_back(shown);
            }
        // The box has to be gone before the next round. If the question box were still listed, its
        // "Ja/Nein" would be collected a second time and the comparison would fail.
        m_ui.closeBoxes();
        QApplication::processEvents();
    }
    // Restored before the check, so the shared bundle is reset whatever the result.
    bundle.setSuffix("");
    bundle.loadLines({});
    EXPECT_EQ(texts, (std::vector<std::string>{"Ja/Nein", "Gut"}));
}

// The yes/no question outlives the window that was active when it opened (a table's prompt that
// closes at the turn): it stays open and takes the answer.
TEST_F(DesktopSessionUi, AQuestionOutlivesTheWindowActiveWhenItOpened)
{
    QPointer<QWidget> active = new QWidget;
    active->show();
    QApplication::setActiveWindow(active);
    bool openAfterClose = false;
    // askYesNo below blocks in its own event loop, so the steps that act on the open question are
    // queued beforehand and run inside that loop.
    QTimer::singleShot(0,
                       [&]
                       {
                           // If the question were a child of this window, deleting the window
                           // would destroy it too.
                           delete active.data();
                           // A second timer gives the event loop another turn, so the effects of
                           // the deletion have been handled before the box is looked for.
                           QTimer::singleShot(0,
                                              [&]
                                              {
                                                  for (QWidget* top : QApplication::topLevelWidgets())
                                                      if (auto* box = qobject_cast<QMessageBox*>(top);
                                                          box != nullptr && box->isVisible())
                                                      {
                                                          openAfterClose = true;
                                                          // The click ends the nested loop and lets askYesNo
                                                          // return.
                                                          box->button(QMessageBox::Yes)->click();
                                                      }
                                              });
                       });
    Poker::main::CWidgetAppWindows windows;
    const int answer = windows.askYesNo("Kav Poker", "Leave the tables and log out?", true);
    EXPECT_TRUE(openAfterClose);
    EXPECT_EQ(answer, Poker::cc::IAppWindows::answerYes);
}

TEST_F(DesktopSessionUi, CloseMainWindowClosesTheLobbyWithTheCodeAsExitCode)
{
    // Without a main dialog the call must do nothing, neither crash nor reach the unregistered
    // lobby.
    m_ui.closeMainWindow(-1);
    EXPECT_TRUE(m_lobby.log.empty()) << "no main dialog yet";
    m_manager.setMainDialog(&m_lobby);
    m_ui.closeMainWindow(-1);
    m_ui.closeMainWindow(3);
    EXPECT_EQ(m_lobby.log, (std::vector<std::string>{"close -1 exit -1", "close 3 exit 3"}));
}

// Here the result and the exit code differ: quitting passes result -1 with exit code 0, where
// closeMainWindow(-1) passes -1 for both.
TEST_F(DesktopSessionUi, QuitClosesTheLobbyWithoutAQuestionAndExitCodeZero)
{
    m_manager.setMainDialog(&m_lobby);
    m_ui.quitApplication();
    EXPECT_EQ(m_lobby.log, (std::vector<std::string>{"close -1 exit 0"}));
}

TEST_F(DesktopSessionUi, QuitWithoutALobbyEndsTheEventLoopWithZero)
{
    // Queued rather than called directly, because a quit issued before exec starts has no effect
    // on the loop.
    QTimer::singleShot(0, [this] { m_ui.quitApplication(); });
    // A loop that nothing else ends: only the quit returns from it.
    QTimer::singleShot(20000, [] { QCoreApplication::exit(9); });
    // The fallback timer exits with 9, so a quit that did nothing shows up as a wrong value
    // instead of a hang.
    EXPECT_EQ(QApplication::exec(), 0);
}

TEST_F(DesktopSessionUi, AttentionAlertsTheLobbyOnly)
{
    m_ui.requestUserAttention();
    EXPECT_TRUE(m_lobby.log.empty());
    m_manager.setMainDialog(&m_lobby);
    m_ui.requestUserAttention();
    EXPECT_EQ(m_lobby.log, (std::vector<std::string>{"alert"}));
}

TEST_F(DesktopSessionUi, OnlyWebPagesReachTheOpener)
{
    for (const char* url : {"https://kavpoker.example/download", "http://127.0.0.1:8080/news.html",
                            "HTTPS://KAVPOKER.EXAMPLE/UPPER", "file:///etc/passwd", "javascript:alert(1)",
                            "poker://table/1/0/0", "ftp://kavpoker.example/file", "https://", "", "  ",
                            "data:text/html,<b>x</b>", "/etc/passwd"})
        m_ui.openExternalUrl(url);
    // QUrl lowercases the scheme and host but leaves the path alone, so the third address arrives
    // with "/UPPER" intact.
    EXPECT_EQ(m_opened,
              (std::vector<QString>{"https://kavpoker.example/download", "http://127.0.0.1:8080/news.html",
                                    "https://kavpoker.example/UPPER"}));
}

TEST_F(DesktopSessionUi, ATournamentsTableWindowsComeForward)
{
    CFakeTableDialog first(11, 7);
    CFakeTableDialog second(12, 7);
    CFakeTableDialog other(13, 8);
    // A table outside any tournament carries tournament id 0 and must stay where it is.
    CFakeTableDialog cash(14, 0);
    Poker::cc::CAppTableWindows& windows = m_manager.tableDialogs();
    windows.registerPokerDialog(&first, "11");
    windows.registerPokerDialog(&second, "12");
    windows.registerPokerDialog(&other, "13");
    windows.registerPokerDialog(&cash, "14");
    m_ui.bringTournamentDialogForward(7);
    EXPECT_EQ(first.fronts, 1);
    EXPECT_EQ(second.fronts, 1);
    EXPECT_EQ(other.fronts, 0);
    EXPECT_EQ(cash.fronts, 0);
    // The registry holds plain pointers to these locals, so they are taken out before they go out
    // of scope.
    for (auto [dialog, id] : {std::pair<CFakeTableDialog*, const char*>{&first, "11"},
                              {&second, "12"},
                              {&other, "13"},
                              {&cash, "14"}})
        windows.unregisterPokerDialog(dialog, id);
}

TEST_F(DesktopSessionUi, AReKeyedWindowKeepsItsRegistrationAndLeavesUnderItsFirstId)
{
    CFakeTableDialog window(21, 7);
    CFakeTableDialog taken(22, 7);
    Poker::cc::CAppTableWindows& windows = m_manager.tableDialogs();
    windows.registerPokerDialog(&window, "21_0");
    windows.registerPokerDialog(&taken, "22");
    lum::base::CStringUtf8 oldId;
    // A refused change must leave the registration as it was; the next call still reports "21_0"
    // as the old id.
    EXPECT_FALSE(windows.changePokerDialogId(&window, "22", oldId)) << "another window has the id";
    ASSERT_TRUE(windows.changePokerDialogId(&window, "21_1", oldId));
    EXPECT_EQ(oldId, "21_0");
    EXPECT_EQ(windows.findPokerDialog("21_1", false), &window);
    EXPECT_EQ(windows.findPokerDialog("21_0", false), nullptr);
    // The window itself still names its first id when it closes: the registry lets it go.
    windows.unregisterPokerDialog(&window, "21_0");
    // The entry was held under "21_1" when it was removed by "21_0", so the registry must still
    // match the window by its first id.
    EXPECT_EQ(windows.findPokerDialog("21_1", false), nullptr);
    EXPECT_EQ(windows.dialogs(), (std::vector<Poker::cc::IAppPokerDialog*>{&taken}));
    windows.unregisterPokerDialog(&taken, "22");
    // Without the table windows' registries a re-key changes nothing.
    m_ui.rekeyTableWindow(nullptr, 1);
}

TEST_F(DesktopSessionUi, WithoutAnAnalyticsAddressNothingIsReported)
{
    // With the lobby registered, a report that wrongly touched it would show in its log.
    m_manager.setMainDialog(&m_lobby);
    EXPECT_TRUE(m_ui.analyticsName().empty());
    m_ui.sendAnalyticsException("Lobby server disconnected");
    m_ui.sendAnalyticsEvent("chat", "sent");
    m_ui.sendAnalyticsScreenView("lobby");
    EXPECT_TRUE(m_lobby.log.empty());
}

} // namespace desktopsessionuitest
