// The player's tournaments in the program against the local room, in real windows: entered in the
// room's six-seat sit-and-go (running at once with bots) beside the account's scheduled entry, the
// my-tournaments item of the lobby's menu bar, clicked in its open menu, lists them with their
// unregister buttons and the running sit-and-go's details with its paid places
// ("flow-my-tournaments.png"); closing the lobby then asks with the unregister
// question for the registering one ("flow-unregister-on-close.png"), whose Yes with the
// unregister-all box checked unregisters it before the program ends.

#include "lobbyflowsupport.h"
#include "tableflowsupport.h"

#include "main/cmainlobbywindow.h"
#include "main/cprogram.h"

#include "cdm/stores/ctournamentsstore.h"
#include "config/clocalizedstringbundle.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/cmainlobbytournamentdetailspanel.h"
#include "forms/mytournaments/cmytournamentsdialog.h"
#include "forms/mytournaments/cunregisterfromtournamentsdialog.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iform.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/istatic.h"

#include <QAbstractButton>
#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <typeinfo>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace screenmytournamentstest
{

namespace
{

using programtest::clickMenuBarItem;
using programtest::CTableWindows;

// The same pair is used three ways: the room's account is created from it, the login types it, and
// the name ends the control line "register@202:player", so the uses must stay in step.
const char* const kPlayer = "player";
const char* const kPassword = "pa55word";
constexpr uint32_t kSitAndGo = 202; // six seats, filled with bots once the player enters
constexpr int kMyTournamentsCommand = 40148;

// The room's own description with every account entered in the Sunday Starter from the start.
std::string roomWithScheduledEntry()
{
    // The room description is read from data/room.xml beside the room's executable. If it can't be
    // opened, the text stays empty, no closing tag is found below and an empty string is returned.
    std::ifstream in(std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "room.xml");
    // The extra parentheres around the first iterator keep the statement from being parsed as a
    // function declaration.
    std::string xml((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The last closing tag is the insertion point, so the entry becomes the final child of the
    // root element. A description without that tag is returned unchanged.
    const size_t end = xml.rfind("</room>");
    if (end != std::string::npos)
        xml.insert(end, "  <entry tournament=\"101\"/>\n");
    return xml;
}

// Gives the program no loader window at all; everything else about the windows comes from
// CTableWindows.
class CNoLoaderWindows : public CTableWindows
{
public:
    std::unique_ptr<Poker::cc::IAppLoaderWindow> createLoaderWindow() override { return nullptr; }
};

// Runs the whole program with the body standing in for its event loop. The body therefore starts
// with the program's objects built, and has to call QApplication::exec() itself if it wants a
// loop. Its return value is the loop's exit code.
int runMyTournamentsProgram(programtest::CRoomWithContent& setup,
                            const std::function<int(CTableWindows&)>& body)
{
    // An observing pointer, filled when the program asks for its windows and read later in the
    // exec seam. Both lambdas capture it by reference because it is still null when they are made.
    CTableWindows* windows = nullptr;
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows]
    {
        // The raw pointer is taken before the unique_ptr goes to the program, which owns the
        // object from then on.
        auto made = std::make_unique<CNoLoaderWindows>();
        windows = made.get();
        return made;
    };
    seams.prepare = programtest::prepareOnHome(setup.home(), true);
    seams.loginAtFirstReady = true;
    seams.openUrl = [](const QUrl&) { return true; };
    // Without windows or a main window the body is not run and 3 is returned. The body's own codes
    // are different numbers, so the code alone tells where a run stopped: 4 login, 5 tournament
    // list, 6 entry, 7 menu, 8 time limit, 9 and 10 the tournaments window.
    seams.exec = [&]() -> int { return windows && windows->m_window ? body(*windows) : 3; };
    programtest::checkWindowsLeft(seams);
    // argv needs writable characters, which a string literal doesn't offer, and a closing null
    // pointer that isn't counted in argc.
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    return Poker::main::run(1, argv, seams);
}

// Looks only at what the model's store holds now and sends no request, so the caller has to
// refresh the store. The sit-and-go counts only with its registered flag set; a mere row with its
// id is not enough.
bool registeredInSitAndGo(Poker::cdm::CClientDataModel& model)
{
    for (const Poker::CTournamentInfo& t : model.tournamentsStore()->getPlayerTournaments(model.playerId()))
        if (t.m_id == kSitAndGo && t.m_playerRegistered)
            return true;
    return false;
}

} // namespace

// The flags below are filled while the program runs and checked after it has ended, so a failed
// step still lets the program shut down before the expectations report it.
TEST(MyTournamentsFlow, TheListShowsTheEntryAndClosingTheLobbyUnregistersIt)
{
    nettest::TempDir control;
    const std::string controlFile = control.file("faults");
    // The control file is created empty before the room starts with its path, so that the entry is
    // made only when the test writes its line later.
    std::ofstream(controlFile) << "";
    programtest::CRoomWithContent setup({"--control", controlFile}, {{kPlayer, kPassword, "", ""}},
                                        roomWithScheduledEntry());
    bool listed = false;
    bool rowButton = false;
    bool listShot = false;
    std::string paidPlaces;
    bool asked = false;
    bool questionShot = false;
    std::string seen;
    const int code = runMyTournamentsProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            {
                // The inner block ends the closer's life as soon as the login is done, before the
                // other windows of the test open.
                programtest::CLoginFormCloser closer;
                if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                    return 4;
            }
            // The request is answered later, so the wait polls the store until looking up 202
            // gives back an entry whose own id is 202.
            model->requestTournamentsList(-1, manager.requester());
            if (!programtest::waitUntil(
                    [&] { return model->tournamentsStore()->getTournamentInfo(kSitAndGo).m_id == kSitAndGo; },
                    roomtest::kLimit))
                return 5;
            // The room enters the player in the sit-and-go.
            std::ofstream(controlFile) << "register@" << kSitAndGo << ":" << kPlayer << "\n";
            // The temporary stream above closes at the end of its statement, so the line is
            // already in the file when this wait begins.
            setup.room().waitForConversation("register@" + std::to_string(kSitAndGo));
            programtest::waitUntil(
                [&]
                {
                    // The condition is polled many times. The pending check holds back a new
                    // request while one is open, and asking again matters because an answer formed
                    // before the entry would not contain it.
                    if (!model->hasPendingRequest(246, 0))
                        model->requestPlayerTournaments(model->playerId(), manager.requester());
                    return registeredInSitAndGo(*model);
                },
                roomtest::kLimit);
            if (!registeredInSitAndGo(*model))
                return 6;

            // The lobby's menu bar: the my-tournaments item.
            if (!clickMenuBarItem(windows.m_window->lobby(), kMyTournamentsCommand))
                return 7;
            // Set inside the polled condition and kept after it. A window that exists but never
            // lists the sit-and-go leaves listed false with a usable pointer, so the run goes on;
            // only a null pointer stops it with 9.
            Poker::forms::CMyTournamentsDialog* list = nullptr;
            listed = programtest::waitUntil(
                [&]
                {
                    list = Poker::forms::CMyTournamentsDialog::instance();
                    return list != nullptr && list->isWindow() && list->isVisible() &&
                           list->tournaments().GetIdxById(kSitAndGo) >= 0;
                },
                roomtest::kLimit);
            if (list == nullptr)
                return 9;
            // The emptiness test comes first because the last operand reads element 0. Equal sizes
            // mean as many unregister buttons as rows passing the list's filter.
            rowButton = !list->rowUnregisterButtons().empty() &&
                        list->rowUnregisterButtons().size() == list->tournaments().FltCount() &&
                        programtest::shown(Poker::scl::WIN(list->rowUnregisterButtons()[0].get()));
            // The selected running sit-and-go's details: the prize table the window asks the room for
            // gives its paid places (65/35 at six seats).
            // The window and its details panel are looked up at each look (the panel follows the
            // selection).
            const auto shownList = []() -> Poker::forms::CMyTournamentsDialog*
            {
                Poker::forms::CMyTournamentsDialog* open = Poker::forms::CMyTournamentsDialog::instance();
                return open != nullptr && open->isWindow() && open->isVisible() ? open : nullptr;
            };
            // Null in two cases: the window is not shown, or its panel is of another type and the
            // cast fails. Callers test the result before using it.
            const auto details = [&]() -> Poker::forms::CMainLobbyTournamentDetailsPanel*
            {
                return shownList() != nullptr ? dynamic_cast<Poker::forms::CMainLobbyTournamentDetailsPanel*>(
                                                    shownList()->detailsPanel())
                                              : nullptr;
            };
            // The id is compared before the prizes are read, so the details of another selected
            // tournament, such as the scheduled one, can't satisfy the wait. If it times out,
            // paidPlaces stays empty and the expectation of "2" fails.
            if (programtest::waitUntil(
                    [&]
                    {
                        return details() != nullptr && details()->tournamentId() == kSitAndGo &&
                               !details()->prizeDistribution().empty();
                    },
                    roomtest::kLimit))
                if (Poker::scl::IStatic* label =
                        details() != nullptr ? details()->label("/st_prize_positions") : nullptr)
                    paidPlaces = Poker::scl::WIN(label)->text().toStdString();
            if (shownList() == nullptr)
                return 10;
            // Fetched afresh, since the pointer from the first wait may be out of date after the
            // waiting in between.
            list = shownList();
            listShot = programtest::saveShot(list->dialogWindow(), "flow-my-tournaments");
            programtest::click(Poker::scl::WIN(list->closeButton()));
            programtest::waitUntil([&] { return shownList() == nullptr; }, roomtest::kLimit);
            // A hidden window may still exist as an object, so instance() is asked again. If it is
            // already gone the pointer is null and delete does nothing.
            list = Poker::forms::CMyTournamentsDialog::instance();
            // The window goes while the program's data model and pump still exist.
            delete list;

            // Closing the lobby asks first; Yes with the box checked unregisters, then the program ends.
            QTimer answer;
            // Remembers the last modal window logged, so that a window staying open over many
            // ticks adds one line to seen.
            std::string lastModal;
            answer.setInterval(20);
            // A modal question holds up the code that opened it, so the answers come from a timer
            // that goes on firing meanwhile. A tick gives at most one answer and returns; the next
            // question is left to a later tick.
            QObject::connect(
                &answer, &QTimer::timeout,
                [&]
                {
                    QWidget* modal = QApplication::activeModalWidget();
                    Poker::scl::IWindow* window =
                        modal ? Poker::scl::IWindow::windowFromQObject(modal) : nullptr;
                    const std::string modalName = modal == nullptr
                                                      ? std::string()
                                                      : std::string(modal->metaObject()->className()) + " " +
                                                            (window ? typeid(*window).name() : "-");
                    if (modal != nullptr && lastModal != modalName)
                    {
                        lastModal = modalName;
                        seen += "modal: " + lastModal + "\n";
                    }
                    // A question box over the form gets Yes.
                    if (auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(window);
                        box != nullptr && modal->isVisible() && box->m_yesNo != 0)
                    {
                        auto* yes = qobject_cast<QAbstractButton*>(
                            programtest::widgetOf(Poker::scl::WIN(&box->yesButton())));
                        if (yes != nullptr && yes->isVisible())
                        {
                            seen += "question: " + box->m_text.toStdString() + "\n";
                            yes->click();
                            return;
                        }
                    }
                    // Handles yes-no boxes that are not CMessageBoxDialog, by button caption. The
                    // unregister question is excluded because its box must be checked and its
                    // picture taken before Yes is pressed.
                    if (modal != nullptr && modal->isVisible() &&
                        dynamic_cast<Poker::forms::CUnregisterFromTournamentsDialog*>(window) == nullptr)
                    {
                        const QString yesText =
                            QString::fromStdString(Poker::CLocalizedStringBundle::instance()
                                                       .getText("common-string.button.yes")
                                                       .toStdString());
                        for (QAbstractButton* button : modal->findChildren<QAbstractButton*>())
                            if (button->isVisible() && button->isEnabled() &&
                                (button->text() == yesText || button->text() == "&Yes"))
                            {
                                auto* data = dynamic_cast<Poker::scl::CMessageBoxFormData*>(window);
                                seen +=
                                    "question: " + (data ? data->m_text.toStdString() : std::string("?")) +
                                    "\n";
                                button->click();
                                return;
                            }
                    }
                    if (auto* question =
                            dynamic_cast<Poker::forms::CUnregisterFromTournamentsDialog*>(window))
                    {
                        Poker::scl::IWindow* yes = Poker::scl::WIN(question->yesButton());
                        // Waits for a later tick until the question is visible, its Yes enabled
                        // and its list filled.
                        if (asked || !modal->isVisible() || !yes->isEnabled() ||
                            question->tournaments().FltCount() == 0)
                            return;
                        // Set before processEvents() below, which can deliver another tick of this
                        // timer. That nested tick then returns at the check above instead of
                        // clicking the box a second time and clearing it.
                        asked = true;
                        programtest::click(Poker::scl::WIN(question->unregisterAllCheckBox()));
                        QCoreApplication::processEvents();
                        questionShot =
                            programtest::saveShot(question->dialogWindow(), "flow-unregister-on-close");
                        programtest::click(yes);
                        return;
                    }
                });
            answer.start();
            // Queued so that the close runs once exec() below is going; an exit request made
            // before the loop starts would have no effect.
            QTimer::singleShot(0, [&] { windows.m_window->closeWindow(); });
            // Ends the loop with 8 if the close hasn't finished within the limit, for instance
            // when a question goes unanswered.
            QTimer guard;
            guard.setSingleShot(true);
            QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(8); });
            guard.start(int(roomtest::kLimit.count()));
            return QApplication::exec();
        });
    EXPECT_EQ(code, 0) << seen;
    EXPECT_TRUE(listed);
    EXPECT_TRUE(rowButton);
    // The 65/35 split pays two places, hence "2".
    EXPECT_EQ(paidPlaces, "2");
    EXPECT_TRUE(listShot);
    EXPECT_TRUE(asked) << seen;
    EXPECT_TRUE(questionShot);
    // Checks the room's side: the unregister request has to appear in its recorded conversation,
    // not just be clicked in the dialog.
    EXPECT_NE(setup.room().conversation().find("UnregisterInTournament"), std::string::npos);
}

} // namespace screenmytournamentstest
