// The desktop's answers to the manager in the program against the local room, in real windows:
// the room's refused version asks to update ("flow-protocol-update.png"), Yes opens the product's
// site and the program ends with the box's code; a login the room answers with "reset required" opens
// the password recovery page modeless with the nick and the mode ("flow-restore-password.png"); the
// room's server-down message shows its box; a
// server certificate the program does not trust shows its box and OK ends the program with -1;
// outside links reach the opener only as web pages; the player whom the room's knob enters in a
// sit-and-go is seated and its window shows the table ("flow-sitandgo-seated.png"); with the room
// killed and a table open, one Yes to the quit question ends the program with 0. Analytics reach
// the manager's client.

#include "tableflowsupport.h"

#include "main/cprogram.h"

#include "cdm/stores/ctournamentsstore.h"
#include "clientcore/appmanager/cappservices.h"
#include "clientcore/web/canalyticsclient.h"
#include "clientcore/web/productsite.h"
#include "config/clocalizedstringbundle.h"
#include "forms/login/accountwebdialogs.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "gamestate/cclientseat.h"
#include "gui/ui/cmessageboxdialog.h"
#include "records/table/ctableinfo.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>
#include <QUrlQuery>

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace screendesktopanswerstest
{

namespace
{

using programtest::CTableWindows;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSitAndGo = 201; // heads-up, one bot registered

// The program's windows without the loader: the content stays as installed.
class CNoLoaderWindows : public CTableWindows
{
public:
    // A null loader window means no loader is put up. The rest of the window set comes from
    // CTableWindows unchanged, so the bodies find the same manager and main window there as in
    // other flows.
    std::unique_ptr<Poker::cc::IAppLoaderWindow> createLoaderWindow() override { return nullptr; }
};

// Runs the program over the setup's home with a recording opener; the body runs once the lobby
// window is up and gives the exit code.
int runProgram(programtest::CRoomWithContent& setup, std::vector<QString>& opened, bool offerLogin,
               const std::function<int(CTableWindows&)>& body)
{
    // Plain pointer to the window set, which the program owns: the factory below hands over the
    // unique_ptr and keeps this copy for the exec seam. It stays null until the program asks for
    // its windows, so it must not be used before that or after the run has returned.
    CTableWindows* windows = nullptr;
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows]
    {
        auto made = std::make_unique<CNoLoaderWindows>();
        windows = made.get();
        return made;
    };
    seams.prepare = programtest::prepareOnHome(setup.home(), true);
    // False suits the flows that handle login themselves: the reset flow calls the model's login
    // directly, and the server-down flow needs no login at all.
    seams.loginAtFirstReady = offerLogin;
    // Recording in place of opening keeps a browser out of the test and gives it an exact list to
    // compare. Returning true tells the program that the link was opened.
    seams.openUrl = [&opened](const QUrl& url)
    {
        opened.push_back(url.toString());
        return true;
    };
    // Stands in for the event loop, so no exec() is running while the body works unless the body
    // starts one. Code 3 means that there was no window set or no main window; the bodies use 4
    // and up for their own failures, which keeps the two apart.
    seams.exec = [&]() -> int { return windows && windows->m_window ? body(*windows) : 3; };
    programtest::checkWindowsLeft(seams);
    // Qt keeps references to argc and argv, so the name is a writable local array that lives until
    // run() returns. The closing null is not counted in the argument count of 1.
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    return Poker::main::run(1, argv, seams);
}

// The manager's box on screen (null: none).
QMessageBox* sessionBox()
{
    // Searches all top-level widgets by object name, whether or not the box is modal. The
    // visibility test leaves out a box that is closed but not yet deleted. Callers look the box up
    // again after events have run, since an earlier pointer may be stale by then.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(top);
            box != nullptr && box->isVisible() && box->objectName() == "sessionBox")
            return box;
    return nullptr;
}

std::string text(const char* id)
{
    // Expected texts come from the string bundle by id, so the tests check which message is shown
    // and do not depend on its wording.
    return Poker::CLocalizedStringBundle::instance().getText(id).toStdString();
}

// Ends the event loop with the code when the test's wait runs out.
void guardLoop(QTimer& guard, int code)
{
    // The caller owns the timer and must keep it alive until exec() returns; as a local of the
    // body it is then destroyed and cannot end a later loop. The code should differ from the
    // body's other codes: both callers pass 5, next to 4 for no box and 6 for a box that has gone.
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [code] { QCoreApplication::exit(code); });
    guard.start(int(roomtest::kLimit.count()));
}

} // namespace

TEST(DesktopAnswersFlow, ANewerProtocolAsksToUpdateAndYesOpensTheSite)
{
    programtest::CRoomWithContent setup({"--fault", "refuse-version"});
    std::vector<QString> opened;
    std::string question;
    bool shot = false;
    const int code =
        runProgram(setup, opened, true,
                   [&](CTableWindows&)
                   {
                       if (!programtest::waitUntil([] { return sessionBox() != nullptr; }, roomtest::kLimit))
                           return 4;
                       QMessageBox* box = sessionBox();
                       // The box is fetched again after the wait, which has run events in between.
                       // Code 6 tells a box that vanished from one that never came, which gives 4.
                       if (box == nullptr)
                           return 6;
                       question = box->text().toStdString();
                       shot = box->grab().save(programtest::screenshotPath("flow-protocol-update"));
                       // Answered on the next turn, on the box found then.
                       QTimer::singleShot(0,
                                          []
                                          {
                                              // The click has to happen inside the exec() below.
                                              // An exit requested before that loop runs would be
                                              // lost, and the body would then sit there until the
                                              // guard ends it with 5.
                                              if (QMessageBox* shown = sessionBox())
                                                  shown->button(QMessageBox::Yes)->click();
                                          });
                       QTimer guard;
                       guardLoop(guard, 5);
                       return QApplication::exec();
                   });
    // The main window closes with the handler's result.
    EXPECT_EQ(code, -1);
    // rfind with position 0 can match only at index 0, so this is a test that the text starts with
    // "protocol ". A match further in gives npos and fails.
    EXPECT_EQ(question.rfind("protocol ", 0), 0u) << question;
    EXPECT_NE(question.find("Kav Poker"), std::string::npos) << question;
    EXPECT_TRUE(shot);
    // Comparing the whole list also proves that the site was opened exactly once. The constant
    // goes through QUrl::toString() because the recorder stores links in that form; comparing the
    // raw text could fail on a mere difference in spelling.
    EXPECT_EQ(opened, (std::vector<QString>{QUrl(QString::fromUtf8(Poker::cc::kProductSite)).toString()}));
}

TEST(DesktopAnswersFlow, AResetRequiredLoginOpensTheRecoveryPageModelessWithTheNickAndTheMode)
{
    // The account is set up with "reset" in its third field, which is what makes the room answer
    // this login with the demand for a new password. The accounts of the other flows leave that
    // field empty.
    programtest::CRoomWithContent setup({}, {{"resetter", kPassword, "reset", ""}});
    std::vector<QString> opened;
    QString address;
    bool modeless = false;
    bool lobbyUsable = false;
    bool pageShown = false;
    bool shot = false;
    const int code = runProgram(
        setup, opened, false,
        [&](CTableWindows& windows)
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            programtest::waitUntil([&] { return windows.m_window->statusText() == "Ready"; },
                                   roomtest::kLimit);
            manager.dataModel()->login("resetter", kPassword, lum::base::CStringUtf8(), '_',
                                       manager.requester());
            Poker::forms::CRestorePasswordHTMLDialog* page = nullptr;
            // The condition also assigns page, so past this block it points to the recovery
            // window. If the status never reached "Ready" or the login went unanswered, the
            // failure shows up here as code 4.
            if (!programtest::waitUntil(
                    [&] {
                        return (page = programtest::topWindow<Poker::forms::CRestorePasswordHTMLDialog>(
                                    true)) != nullptr;
                    },
                    roomtest::kLimit))
                return 4;
            QWidget* widget = programtest::widgetOf(Poker::scl::WIN(page));
            modeless = widget != nullptr && !widget->isModal() && widget->windowModality() == Qt::NonModal &&
                       QApplication::activeModalWidget() != widget;
            // The lobby under it still takes the player's input.
            auto* lobbyWidget = programtest::widgetOf(Poker::scl::WIN(&windows.m_window->lobby()));
            // isEnabled() stays true for a window that a modal dialog blocks, so it proves nothing
            // alone. The lobby counts as usable only if no modal widget is active at all,
            // whichever window it might belong to.
            lobbyUsable =
                lobbyWidget != nullptr && !QApplication::activeModalWidget() && lobbyWidget->isEnabled();
            // Copied while the page is open, because the address is taken apart after the program
            // has ended and its windows are gone.
            address = page->banner() ? QString::fromUtf8(page->banner()->m_currentUrl.c_str()) : QString();
            // The room's page shown in it before the picture.
            pageShown = programtest::waitUntil(
                [&]
                {
                    // In JavaScript && yields its last operand when the first is true. On the
                    // recovery page the result is therefore the readyState, such as "loading" and
                    // later "complete"; on any other page it is false, which never equals
                    // "complete". One comparison thus checks both the place and the end of
                    // loading.
                    return page->banner() &&
                           page->banner()->evaluateJavaScript("document.location.pathname.indexOf("
                                                              "'restore-password') >= 0 && "
                                                              "document.readyState") == "complete";
                },
                roomtest::kLimit);
            // The web view draws on the screen, not into a widget's grab.
            const QRect frame = widget->frameGeometry();
            // This copies the screen area under the window's frame, so whatever lies on top of it
            // would be in the picture too. It comes after the wait for "complete" so that the
            // page's content has been loaded.
            shot = QGuiApplication::primaryScreen()
                       ->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height())
                       .save(programtest::screenshotPath("flow-restore-password"));
            page->closeForm(0);
            return 0;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(modeless);
    EXPECT_TRUE(lobbyUsable);
    EXPECT_TRUE(pageShown);
    EXPECT_TRUE(shot);
    const QUrl url(address);
    EXPECT_TRUE(url.path().contains("account/restore-password")) << address.toStdString();
    std::map<std::string, std::string> items;
    // Full decoding turns a key sent as "widget-forgot-password%5Bnick%5D" back into the form with
    // brackets used below. A repeated key keeps its last value, and a missing one reads as an
    // empty string, so the comparison fails and prints the address.
    for (const auto& [key, value] : QUrlQuery(url).queryItems(QUrl::FullyDecoded))
        items[key.toStdString()] = value.toStdString();
    EXPECT_EQ(items["widget-forgot-password[nick]"], "resetter") << address.toStdString();
    EXPECT_EQ(items["widget-forgot-password[mode]"], "1") << address.toStdString();
    // The recovery page belongs in the program's own window, so nothing may have gone to the
    // outside opener.
    EXPECT_TRUE(opened.empty());
}

TEST(DesktopAnswersFlow, TheServerDownMessageShowsItsBoxAndOnlyWebLinksOpen)
{
    // Declared before the room so that it is destroyed after it: the control file's directory
    // exists as long as the room may read it.
    nettest::TempDir control;
    const std::string controlFile = control.file("faults");
    std::ofstream(controlFile) << "";
    programtest::CRoomWithContent setup({"--control", controlFile});
    std::vector<QString> opened;
    std::string shown;
    std::string caption;
    const int code = runProgram(
        setup, opened, false,
        [&](CTableWindows& windows)
        {
            programtest::waitUntil([&] { return windows.m_window->statusText() == "Ready"; },
                                   roomtest::kLimit);
            Poker::cc::IAppSessionUi* ui = windows.m_manager->sessionUi();
            // All three links go through the same call, and the list checked at the end holds just
            // this first one, unchanged. The file and javascript links must therefore be dropped
            // before the opener sees them.
            ui->openExternalUrl("https://127.0.0.1/news.html");
            ui->openExternalUrl("file:///etc/passwd");
            ui->openExternalUrl("javascript:alert(1)");
            // The stream is a temporary, so the line is flushed and the file closed when this
            // statement ends, before the wait for the box begins.
            std::ofstream(controlFile) << "server-down\n";
            if (!programtest::waitUntil([] { return sessionBox() != nullptr; }, roomtest::kLimit))
                return 4;
            QMessageBox* box = sessionBox();
            // Text and caption are copied before OK is clicked, since the box may be deleted once
            // it closes.
            shown = box->text().toStdString();
            caption = box->windowTitle().toStdString();
            box->button(QMessageBox::Ok)->click();
            // No exec() is needed here: this message does not end the program. The flow succeeds
            // once the box is gone, and 5 means that it stayed up after OK.
            return programtest::waitUntil([] { return sessionBox() == nullptr; }, roomtest::kLimit) ? 0 : 5;
        });
    EXPECT_EQ(code, 0);
    EXPECT_EQ(shown, text("info-message.lobby-server.stopped"));
    EXPECT_EQ(caption, text("common-string.server"));
    EXPECT_EQ(opened, (std::vector<QString>{"https://127.0.0.1/news.html"}));
}

TEST(DesktopAnswersFlow, ARefusedCertificateShowsItsBoxAndOkEndsTheProgram)
{
    programtest::CRoomWithContent setup;
    // The program trusts another authority than the room's.
    programtest::writeRoomContent(setup.home().bundle(), setup.room().lobbyPort(),
                                  nettest::TestPki::instance().rogueCa.certPem);
    std::vector<QString> opened;
    std::string shown;
    const int code =
        runProgram(setup, opened, true,
                   [&](CTableWindows&)
                   {
                       if (!programtest::waitUntil([] { return sessionBox() != nullptr; }, roomtest::kLimit))
                           return 4;
                       QMessageBox* box = sessionBox();
                       if (box == nullptr)
                           return 6;
                       shown = box->text().toStdString();
                       QTimer::singleShot(0,
                                          []
                                          {
                                              if (QMessageBox* box = sessionBox())
                                                  box->button(QMessageBox::Ok)->click();
                                          });
                       QTimer guard;
                       guardLoop(guard, 5);
                       return QApplication::exec();
                   });
    // -1 can't be mistaken for the body's own codes: 4 for no box, 6 for a box gone before it was
    // read, 5 for a loop the guard had to end.
    EXPECT_EQ(code, -1);
    EXPECT_EQ(shown, text("common-string.connection-state.disconnected-on-bad-sert"));
    EXPECT_TRUE(opened.empty());
}

TEST(DesktopAnswersFlow, OneYesToTheQuitQuestionEndsTheProgramWhileTheRoomIsGone)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    std::vector<QString> opened;
    bool tableOpened = false;
    bool disconnected = false;
    std::vector<std::string> questions;
    std::vector<std::string> left;
    std::string hits;
    const int code = runProgram(
        setup, opened, true,
        [&](CTableWindows& windows)
        {
            {
                // The inner block ends the closer's life right after the login, so it plays no
                // part in the dialogs that the quit brings up later.
                programtest::CLoginFormCloser closer;
                if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                    return 4;
            }
            // The desktop's analytics reach the manager's client the room's configuration names.
            Poker::cc::IAppSessionUi* ui = windows.m_manager->sessionUi();
            Poker::cc::CAnalyticsClient* analytics = nullptr;
            // The client is looked up anew on each pass because it may not exist yet. The wait's
            // result is not checked: with no client, hits stays empty and the searches for the
            // hits fail at the end.
            programtest::waitUntil(
                [&]
                {
                    Poker::cc::CAppServices* services = Poker::cc::CAppServices::of(*windows.m_manager);
                    analytics = services != nullptr ? services->analytics() : nullptr;
                    return analytics != nullptr && !ui->analyticsName().empty();
                },
                roomtest::kLimit);
            if (analytics != nullptr)
            {
                ui->sendAnalyticsScreenView("Lobby");
                ui->sendAnalyticsEvent("cashier", "click");
                // Hits are read from the queue straight after they are added and copied into a
                // string, as the client does not outlive the run. The flow does not depend on
                // their delivery.
                for (const lum::base::CStringUtf8& hit : analytics->queuedHits())
                    hits += hit.toStdString() + "\n";
            }
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return programtest::isOpenTableWithBots(t); });
            // A table id of 0 means that no fitting table was found, and the && then skips opening
            // a window for it.
            tableOpened = table.m_tableId != 0 && programtest::openTableWindow(windows, table) != nullptr;
            if (!tableOpened)
                return 5;
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            setup.room().process().killNow();
            // The close must begin with the connection already lost, so the flow waits until the
            // model is no longer authorized. A timeout is only noted here and fails the check
            // after the run.
            disconnected = programtest::waitUntil([&] { return !model->isAuthorized(); }, roomtest::kLimit);
            // The player closes the lobby and answers every question with Yes.
            QTimer answer;
            // Polling is needed because the questions appear while the lobby closes, when the body
            // can't act itself. The timer also fires in the nested loop of a modal box. Without a
            // visible modal box of the skin's class, a tick does nothing and the next one tries
            // again.
            answer.setInterval(20);
            QObject::connect(&answer, &QTimer::timeout,
                             [&]
                             {
                                 QWidget* modal = QApplication::activeModalWidget();
                                 auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                                     modal ? Poker::scl::IWindow::windowFromQObject(modal) : nullptr);
                                 if (box == nullptr || !modal->isVisible())
                                     return;
                                 // A refusal of a request the room did not answer is read and closed.
                                 if (box->m_yesNo == 0)
                                 {
                                     // A box without a Yes/No choice is closed without being added
                                     // to questions, so it does not disturb the count of one
                                     // checked at the end.
                                     programtest::click(Poker::scl::WIN(&box->okButton()));
                                     return;
                                 }
                                 auto* yes = qobject_cast<QAbstractButton*>(
                                     programtest::widgetOf(Poker::scl::WIN(&box->yesButton())));
                                 if (yes == nullptr || !yes->isVisible())
                                     return;
                                 // The text is saved before the click, which may close the box.
                                 // One entry is added for each Yes given, so a program that asked
                                 // twice would leave two entries and fail the size check.
                                 questions.push_back(box->m_text.toStdString());
                                 yes->click();
                             });
            answer.start();
            // Queued so that closing starts inside the exec() below, with the answering timer and
            // the guard already running.
            QTimer::singleShot(0, [&] { windows.m_window->closeWindow(); });
            QTimer guard;
            // Set up by hand instead of with guardLoop because it has to list the visible windows
            // before it ends the loop.
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout,
                             [&]
                             {
                                 // What stays on screen tells why the program did not end.
                                 for (QWidget* top : QApplication::topLevelWidgets())
                                     if (top->isVisible())
                                         left.push_back(std::string(top->metaObject()->className()) + " " +
                                                        top->windowTitle().toStdString());
                                 QCoreApplication::exit(6);
                             });
            guard.start(int(roomtest::kLimit.count()));
            return QApplication::exec();
        });
    // The room comes back for its own clean stop.
    setup.room().killAndRestart();
    std::string shown;
    for (const std::string& q : questions)
        shown += "question: " + q + "\n";
    for (const std::string& w : left)
        shown += "left: " + w + "\n";
    EXPECT_NE(hits.find("t=screenview"), std::string::npos) << hits;
    EXPECT_NE(hits.find("cd=Lobby"), std::string::npos) << hits;
    EXPECT_NE(hits.find("ec=cashier&ea=click"), std::string::npos) << hits;
    // The analytics hits must not carry the password typed at login.
    EXPECT_EQ(hits.find(kPassword), std::string::npos) << hits;
    EXPECT_TRUE(tableOpened);
    EXPECT_TRUE(disconnected);
    EXPECT_EQ(code, 0) << shown;
    EXPECT_EQ(questions.size(), 1u) << shown;
}

TEST(DesktopAnswersFlow, ARequestTheRoomRefusesShowsTheSkinsBoxWithoutHoldingTheProgram)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    std::vector<QString> opened;
    bool sawWhileShown = false;
    std::string boxText;
    std::vector<std::string> plain;
    const int code = runProgram(
        setup, opened, true,
        [&](CTableWindows& windows)
        {
            if (!programtest::logInWithFormClosed(windows, {kPlayer, kPassword, "", ""}))
                return 4;
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            // A plain box runs its own loop: it is noted and closed, so the flow goes on.
            QTimer watch;
            // Closing a plain box with done() ends its nested loop, so a wrong kind of box becomes
            // an entry in plain and a failed check, not a hang.
            watch.setInterval(20);
            QObject::connect(&watch, &QTimer::timeout,
                             [&]
                             {
                                 for (QWidget* top : QApplication::topLevelWidgets())
                                     if (auto* box = qobject_cast<QMessageBox*>(top); box && box->isVisible())
                                     {
                                         plain.push_back(box->text().toStdString());
                                         box->done(QMessageBox::Ok);
                                     }
                             });
            watch.start();
            // An entry in a tournament the room does not have: it refuses in its own words.
            model->requestRegisterInTournament(987654, 0, "", 0, manager.requester());
            // Returns null unless the active modal widget is visible and belongs to the skin's box
            // class; dynamic_cast gives null for null input and for other windows alike.
            const auto skinnedBox = []() -> Poker::gui::CMessageBoxDialog*
            {
                QWidget* modal = QApplication::activeModalWidget();
                return dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                    modal != nullptr && modal->isVisible() ? Poker::scl::IWindow::windowFromQObject(modal)
                                                           : nullptr);
            };
            // Either kind of box ends the wait, so a plain one is reported at once without using
            // up the limit. In that case sawWhileShown stays false and the body still returns 0,
            // leaving the verdict to the checks below.
            if (!programtest::waitUntil([&] { return skinnedBox() != nullptr || !plain.empty(); },
                                        roomtest::kLimit))
                return 5;
            // The flow's own wait still turns while the box is up.
            sawWhileShown = skinnedBox() != nullptr;
            if (Poker::gui::CMessageBoxDialog* box = skinnedBox())
            {
                boxText = box->m_text.toStdString();
                if (auto* ok = qobject_cast<QAbstractButton*>(
                        programtest::widgetOf(Poker::scl::WIN(&box->okButton()))))
                    ok->click();
            }
            return 0;
        });
    EXPECT_EQ(code, 0);
    // The message part of a gtest check is evaluated only when the check fails, which here means
    // that plain has an entry, so front() is never called on an empty list.
    EXPECT_TRUE(plain.empty()) << plain.front();
    EXPECT_TRUE(sawWhileShown);
    EXPECT_NE(boxText.find("no such tournament"), std::string::npos) << boxText;
}

TEST(DesktopAnswersFlow, ASitAndGoSeatsThePlayerAndItsWindowShowsTheTable)
{
    nettest::TempDir control;
    const std::string controlFile = control.file("faults");
    std::ofstream(controlFile) << "";
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "300", "--hand-pause-ms", "500", "--control", controlFile},
        {{kPlayer, kPassword, "", ""}});
    std::vector<QString> opened;
    bool seated = false;
    bool shot = false;
    std::string blinds;
    const int code = runProgram(
        setup, opened, true,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            model->requestTournamentsList(-1, manager.requester());
            // The flow goes on once the store has a record with the sit-and-go's own id, so the
            // client knows the tournament before the room enters the player in it.
            if (!programtest::waitUntil(
                    [&] { return model->tournamentsStore()->getTournamentInfo(kSitAndGo).m_id == kSitAndGo; },
                    roomtest::kLimit))
                return 5;
            // The room enters the player in the sit-and-go; it starts with a bot in the other seat.
            std::ofstream(controlFile) << "register@" << kSitAndGo << ":" << kPlayer << "\n";
            // The sit-and-go's table window, looked up at each use.
            const auto window = []() -> Poker::forms::CTableDialog*
            {
                // Table windows are told apart by the tournament id in their table data; a cash
                // table or another tournament does not match 201. The data helper is checked for
                // null before it is read.
                for (QWidget* top : QApplication::topLevelWidgets())
                    if (auto* poker = dynamic_cast<Poker::forms::CTableDialog*>(
                            Poker::scl::IWindow::windowFromQObject(top));
                        poker && poker->isWindow() && poker->dataHelper() != nullptr &&
                        poker->dataHelper()->tableInfo().m_tour == kSitAndGo)
                        return poker;
                return nullptr;
            };
            if (!programtest::waitUntil([&] { return window() != nullptr; }, std::chrono::seconds(60)))
                return 6;
            // Both players sit with their stacks, the player in his own seat, in the tournament's game.
            seated = programtest::waitUntil(
                [&]
                {
                    // The window can be gone at any pass, hence the fresh test. The variable
                    // blinds carries the last state seen, which is printed if seated ends up
                    // false.
                    if (window() == nullptr)
                    {
                        blinds = "no table window of the sit-and-go";
                        return false;
                    }
                    const Poker::CClientGameStateBase& state = window()->dataHelper()->drawingStateBase();
                    // Counts the seats that are occupied and hold chips. With "seats with stacks
                    // 1, tournament 201, game 0" one stack is still absent and no game has begun,
                    // so the wait goes on; it ends at 2 stacks with a nonzero game id.
                    size_t withStacks = 0;
                    for (const Poker::CClientSeat& seat : state.m_seats)
                        withStacks += seat.isOccupied() && seat.m_cash > 0 ? 1 : 0;
                    blinds = "seats with stacks " + std::to_string(withStacks) + ", tournament " +
                             std::to_string(state.m_tournId) + ", game " + std::to_string(state.m_gameId);
                    // The test against kNoSeat rules out a player who merely watches the table
                    // while two others sit at it.
                    return withStacks == 2 && state.m_clientIdx != Poker::CClientGameStateBase::kNoSeat &&
                           state.m_tournId == kSitAndGo && state.m_gameId != 0;
                },
                roomtest::kLimit);
            // The picture is attempted even if seated is false, so a failed run can still show
            // what the table looked like.
            shot = window() != nullptr && programtest::saveWithPanels(*window(), "flow-sitandgo-seated");
            return 0;
        });
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(seated) << blinds;
    EXPECT_TRUE(shot);
}

} // namespace screendesktopanswerstest
