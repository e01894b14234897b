// The program against the local room, a player seated at a cash table logs out with the lobby's
// menu and answers the question Yes, in English and in German: the question's buttons read the
// session's words ("logout-question.png", "logout-question-de.png"), the table window goes, and
// after a new login through the login form he sits nowhere and his balance is what it was before
// he sat down. Dealt in at a table with bots, he logs out in the hand and in again at once: the
// hands after it are dealt without him and his chips come back.

#include "lobbyflowsupport.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "config/clocalizedstringbundle.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/table/window/ctabledialog.h"
#include "gamestate/cclientgamestate.h"
#include "gui/ui/cmessageboxdialog.h"
#include "records/table/ctableplayerinfo.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/imenuitem.h"
#include "table/cgamedatahelperbase.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screenlogoutseatedtest
{

namespace
{

using programtest::widgetOf;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
const roomtest::AccountSpec kWatcher{"watcher", "wa7ching", "", ""};

// A table where nobody else sits: no hand is dealt, so the chips on the seat stay as bought.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Quiet Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="0"/>
</room>
)";
constexpr uint32_t kTableId = 1;

// A table where bots play hands that last a few seconds each.
const char* const kBusyRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="2" name="Busy Holdem" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="3"/>
</room>
)";
constexpr uint32_t kBusyTableId = 2;
constexpr int64_t kBigBlind = 10;

QMenuBar* barOf(Poker::forms::CMainLobby& lobby)
{
    auto* window = qobject_cast<QMainWindow*>(lobby.qObject());
    return window ? window->menuBar() : nullptr;
}

// The item with the command id clicked in its menu of the lobby's bar, the menu opened with a click
// on its title; false when the item is not there or disabled.
bool clickBarItem(Poker::forms::CMainLobby& lobby, int commandId)
{
    const auto& menus = lobby.mainMenu()->items();
    QMenuBar* bar = barOf(lobby);
    for (size_t i = 0; bar != nullptr && i < menus.size() && int(i) < bar->actions().size(); ++i)
    {
        if (!menus[i]->subMenu() || !menus[i]->subMenu()->findItem(commandId))
            continue;
        QAction* title = bar->actions().at(int(i));
        if (!programtest::openBarMenu(*bar, *title))
            return false;
        return programtest::clickMenuItem(lobby, title->menu(), commandId);
    }
    return false;
}

// The question boxes as they show: their text and button texts noted, a picture of the first one
// saved, then Yes clicked with the mouse.
class CQuestionAnswerer
{
public:
    explicit CQuestionAnswerer(const char* shot) : m_shot(shot)
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { look(); });
        m_timer.start();
    }
    std::vector<std::string> texts;
    std::vector<std::string> buttons;
    bool shotSaved = false;

private:
    void look()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible() || qobject_cast<QMenu*>(modal) != nullptr)
            return;
        QAbstractButton* yes = nullptr;
        QAbstractButton* no = nullptr;
        std::string text;
        if (auto* box = qobject_cast<QMessageBox*>(modal))
        {
            yes = box->button(QMessageBox::Yes);
            no = box->button(QMessageBox::No);
            text = box->text().toStdString();
        }
        else if (auto* skinned = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                     Poker::scl::IWindow::windowFromQObject(modal)))
        {
            if (skinned->m_yesNo == 0)
                return;
            yes = qobject_cast<QAbstractButton*>(widgetOf(Poker::scl::WIN(&skinned->yesButton())));
            no = qobject_cast<QAbstractButton*>(widgetOf(Poker::scl::WIN(&skinned->noButton())));
            text = skinned->m_text.c_str();
        }
        if (yes == nullptr || no == nullptr || !yes->isVisible() || !modal->isActiveWindow())
            return;
        texts.push_back(text);
        buttons.push_back(yes->text().toStdString() + "/" + no->text().toStdString());
        if (!shotSaved)
            shotSaved = modal->grab().save(programtest::screenshotPath(m_shot));
        QTest::mouseClick(yes, Qt::LeftButton, Qt::NoModifier, yes->rect().center());
    }

    const char* m_shot;
    QTimer m_timer;
};

// Whether the account sits at the table, as the room tells a watcher.
bool seatedInRoom(roomtest::Client& watcher, const roomtest::AccountSpec& account,
                  uint32_t tableId = kTableId)
{
    auto ask = watcher.make("GetTableState");
    ask->set<unsigned int>("tableId", tableId);
    const roomtest::Message state = watcher.waitForReply(watcher.send(ask));
    if (!state || state->type().name() != lum::base::CStringUtf8("TableState"))
        return true;
    const auto& seats = state->elements<Poker::CTablePlayerInfo>("seats");
    for (size_t i = 0; i < seats.count(); ++i)
        if (std::string(seats.at(i).m_playerNick.c_str()) == account.login)
            return true;
    return false;
}

struct SLanguageCase
{
    const char* name;
    const char* locale;
    const char* shot;
    const char* buttons;
};

void PrintTo(const SLanguageCase& c, std::ostream* os)
{
    *os << c.name;
}

class LogoutSeatedFlow : public ::testing::TestWithParam<SLanguageCase>
{
protected:
    void TearDown() override { Poker::CLocalizedStringBundle::instance().setSuffix(""); }
};

} // namespace

TEST_P(LogoutSeatedFlow, ALogoutFromTheMenuStandsThePlayerUpAndGivesHisChipsBack)
{
    const SLanguageCase& language = GetParam();
    programtest::CRoomWithContent setup({"--bot-delay-ms", "0", "--hand-pause-ms", "0"}, {kPlayer, kWatcher},
                                        kRoomXml);
    QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
    QCoreApplication::setOrganizationDomain(
        QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
    Poker::cc::CAppSettings().setString("Settings/locale", language.locale);
    auto watcher = roomtest::loggedInClient(setup.room(), setup.room().gamePort(), false, kWatcher);
    bool loggedIn = false;
    int64_t balanceBefore = -1;
    programtest::SSeatBuyIn buyIn;
    bool seated = false;
    int64_t balanceSeated = -1;
    bool menuClicked = false;
    bool loggedOut = false;
    bool windowClosed = false;
    bool loggedInAgain = false;
    bool seatedAfter = true;
    int64_t balanceAfter = -1;
    std::vector<std::string> questions;
    std::vector<std::string> buttons;
    bool shot = false;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            // The player clicks Log in once the lobby shows it (right after the logout it may not yet).
            const auto loginShown = [&]
            {
                bool clicked = false;
                return programtest::waitUntil(
                    [&]
                    {
                        if (!clicked && !model->isAuthorized() && !programtest::loginOpen())
                            clicked = programtest::click(Poker::scl::WIN(lobby.button(40101)));
                        return model->isAuthorized() && !programtest::loginOpen();
                    },
                    roomtest::kLimit);
            };
            loggedIn = programtest::waitUntil(
                [&] { return model->isAuthorized() && !programtest::loginOpen(); }, roomtest::kLimit);
            if (!loggedIn)
                return 3;
            const auto balance = [model] { return int64_t(model->account().money('R')); };
            model->requestBalance(nullptr);
            programtest::waitUntil([&] { return balance() > 0; }, roomtest::kLimit);
            balanceBefore = balance();

            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kTableId; });
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 4;
            buyIn = programtest::buyInAtFreeSeat(kTableId);
            seated =
                programtest::waitUntil([&] { return seatedInRoom(*watcher, kPlayer); }, roomtest::kLimit);
            if (!seated)
                return 5;
            model->requestBalance(nullptr);
            programtest::waitUntil([&] { return balance() < balanceBefore; }, roomtest::kLimit);
            balanceSeated = balance();

            // File/Account, Log out; the question answered Yes.
            CQuestionAnswerer answerer(language.shot);
            lobby.activate();
            (void)QTest::qWaitForWindowActive(qobject_cast<QWidget*>(lobby.qObject()));
            menuClicked = clickBarItem(lobby, 40111);
            loggedOut = programtest::waitUntil([&] { return !model->isAuthorized(); }, roomtest::kLimit);
            windowClosed = programtest::waitUntil(
                [] { return programtest::tableWindow(kTableId) == nullptr; }, roomtest::kLimit);
            questions = answerer.texts;
            buttons = answerer.buttons;
            shot = answerer.shotSaved;

            // A new login through the login form.
            loggedInAgain = loginShown();
            seatedAfter = seatedInRoom(*watcher, kPlayer);
            model->requestBalance(nullptr);
            programtest::waitUntil([&] { return balance() == balanceBefore; }, roomtest::kLimit);
            balanceAfter = balance();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(seated) << buyIn.seen;
    EXPECT_LT(balanceSeated, balanceBefore);
    EXPECT_TRUE(menuClicked);
    EXPECT_TRUE(loggedOut);
    EXPECT_TRUE(windowClosed);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(buttons.front(), language.buttons);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(loggedInAgain);
    EXPECT_FALSE(seatedAfter);
    EXPECT_EQ(balanceAfter, balanceBefore);
}

INSTANTIATE_TEST_SUITE_P(Languages, LogoutSeatedFlow,
                         ::testing::Values(SLanguageCase{"English", "en", "logout-question", "Yes/No"},
                                           SLanguageCase{"German", "de", "logout-question-de", "Ja/Nein"}),
                         [](const ::testing::TestParamInfo<SLanguageCase>& info) { return info.param.name; });

// Logged out while dealt in and logged in again before that hand is over: the room stands him up
// as the hand ends, and nothing of the new session takes the seat again.
// How the player comes back: the login alone, or the login and the table opened again at once.
struct SReloginCase
{
    const char* name;
    bool opensTheTable;
};

void PrintTo(const SReloginCase& c, std::ostream* os)
{
    *os << c.name;
}

class LoginAfterLogoutInAHandFlow : public ::testing::TestWithParam<SReloginCase>
{
};

TEST_P(LoginAfterLogoutInAHandFlow, ALoginRightAfterALogoutInAHandDoesNotSeatThePlayerAgain)
{
    programtest::CRoomWithContent setup({"--bot-delay-ms", "400", "--hand-pause-ms", "200"},
                                        {kPlayer, kWatcher}, kBusyRoomXml);
    auto watcher = roomtest::loggedInClient(setup.room(), setup.room().gamePort(), false, kWatcher);
    bool loggedIn = false, seated = false, dealtIn = false, loggedOut = false, loggedInAgain = false;
    programtest::SSeatBuyIn buyIn;
    int64_t balanceBefore = -1, balanceSeated = -1, balanceAfter = -1;
    bool reopened = false;
    uint32_t playerId = 0, handOfLogout = 0, lastHandSeen = 0;
    std::vector<uint32_t> handsWithHim;
    bool seatedAfter = true;
    const int status = programtest::runProgram(
        setup,
        [&](programtest::CTableWindows& windows) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormTyper typer(kPlayer.login.c_str(), kPlayer.password.c_str());
            loggedIn = programtest::waitUntil(
                [&] { return model->isAuthorized() && !programtest::loginOpen(); }, roomtest::kLimit);
            if (!loggedIn)
                return 3;
            playerId = model->playerId();
            const auto balance = [model] { return int64_t(model->account().money('R')); };
            model->requestBalance(nullptr);
            programtest::waitUntil([&] { return balance() > 0; }, roomtest::kLimit);
            balanceBefore = balance();
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == kBusyTableId; });
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 4;
            buyIn = programtest::buyInAtFreeSeat(kBusyTableId);
            seated = programtest::waitUntil([&] { return seatedInRoom(*watcher, kPlayer, kBusyTableId); },
                                            roomtest::kLimit);
            if (!seated)
                return 5;
            model->requestBalance(nullptr);
            programtest::waitUntil([&] { return balance() < balanceBefore; }, roomtest::kLimit);
            balanceSeated = balance();
            // Dealt in: his seat holds cards of a hand being played.
            dealtIn = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        kBusyTableId,
                        [&](Poker::forms::CTableDialog& window)
                        {
                            const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
                            if (s.m_gameId == 0 || s.m_clientIdx >= s.m_seats.size() ||
                                !s.m_seats[s.m_clientIdx].isDealt())
                                return false;
                            handOfLogout = s.m_gameId;
                            return true;
                        });
                },
                std::chrono::seconds(60));
            if (!dealtIn)
                return 6;

            // Log out from the menu, Yes; at once log in again through the login form.
            CQuestionAnswerer answerer("logout-question-in-hand");
            lobby.activate();
            (void)QTest::qWaitForWindowActive(qobject_cast<QWidget*>(lobby.qObject()));
            clickBarItem(lobby, 40111);
            loggedOut = programtest::waitUntil([&] { return !model->isAuthorized(); }, roomtest::kLimit);
            bool clicked = false;
            loggedInAgain = programtest::waitUntil(
                [&]
                {
                    if (!clicked && !model->isAuthorized() && !programtest::loginOpen())
                        clicked = programtest::click(Poker::scl::WIN(lobby.button(40101)));
                    return model->isAuthorized() && !programtest::loginOpen();
                },
                roomtest::kLimit);
            // The player opens the table again while that hand still runs.
            if (GetParam().opensTheTable)
                reopened = programtest::openTableWindow(windows, table) != nullptr;
            // The hands the room deals after the logout's hand, seen by the watcher: two of them.
            auto select = watcher->make("SelectTable");
            select->set<unsigned int>("tableId", kBusyTableId);
            watcher->send(select);
            while (lastHandSeen < handOfLogout + 2)
            {
                roomtest::Message m = watcher->waitFor(
                    [](const Poker::CMessage& x)
                    {
                        return x.type().name() == "GameState" &&
                               x.get<Poker::CClientGameState>("gameState").m_tableId == kBusyTableId;
                    });
                if (!m)
                    return 7;
                const auto& s = m->get<Poker::CClientGameState>("gameState");
                lastHandSeen = std::max(lastHandSeen, s.m_gameId);
                if (s.m_gameId <= handOfLogout)
                    continue;
                for (const Poker::CClientSeat& seat : s.m_seats)
                    if (seat.m_playerId == playerId &&
                        (handsWithHim.empty() || handsWithHim.back() != s.m_gameId))
                        handsWithHim.push_back(s.m_gameId);
            }
            seatedAfter = seatedInRoom(*watcher, kPlayer, kBusyTableId);
            // His stack comes back, less what he had put into that hand (a blind at most).
            programtest::waitUntil(
                [&]
                {
                    model->requestBalance(nullptr);
                    return programtest::waitUntil([&] { return balance() > balanceSeated; },
                                                  std::chrono::seconds(1));
                },
                roomtest::kLimit);
            balanceAfter = balance();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(seated) << buyIn.seen;
    EXPECT_TRUE(dealtIn);
    EXPECT_TRUE(loggedOut);
    EXPECT_TRUE(loggedInAgain);
    EXPECT_TRUE(handsWithHim.empty())
        << "seated again in hand " << handsWithHim.front() << " after the logout in hand " << handOfLogout;
    EXPECT_EQ(reopened, GetParam().opensTheTable);
    EXPECT_FALSE(seatedAfter);
    EXPECT_LT(balanceSeated, balanceBefore);
    EXPECT_LE(balanceAfter, balanceBefore);
    EXPECT_GE(balanceAfter, balanceBefore - kBigBlind) << "his stack did not come back";
}

INSTANTIATE_TEST_SUITE_P(Relogins, LoginAfterLogoutInAHandFlow,
                         ::testing::Values(SReloginCase{"LoginOnly", false},
                                           SReloginCase{"TableOpenedAgain", true}),
                         [](const ::testing::TestParamInfo<SReloginCase>& info) { return info.param.name; });

} // namespace screenlogoutseatedtest
