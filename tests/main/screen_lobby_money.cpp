// The program against the local room, in the lobby as a player logs in through the login form:
// the play-money button and the lists it governs, the footer's count after a tab change
// ("lobby-footer-count.png"), the header's table count against the rows before and after the login
// ("lobby-tables-count.png"), and the balance the lobby shows after leaving a table.

#include "lobbyflowsupport.h"

#include "clientcore/appmanager/csimpleappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/mainlobby/cmainlobby.h"
#include "gui/ui/cmessageboxdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QHeaderView>
#include <QTableView>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace screenlobbymoneytest
{

namespace
{

using programtest::CTableWindows;
using programtest::loginOpen;
using programtest::widgetOf;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

// The login form, each time it opens: the player types the account and logs in.
class CLoginTyper
{
public:
    CLoginTyper(const char* player, const char* password)
    {
        m_driver.setInterval(20);
        QObject::connect(&m_driver, &QTimer::timeout,
                         [this, player, password]
                         {
                             Poker::forms::CLoginDialog* dialog = Poker::forms::CLoginDialog::openDialog();
                             if (!loginOpen())
                             {
                                 m_typed = false;
                                 return;
                             }
                             if (m_typed || !Poker::scl::WIN(dialog->loginButton())->isEnabled())
                                 return;
                             m_typed = true;
                             Poker::scl::WIN(dialog->loginEdit())->setText(player);
                             Poker::scl::WIN(dialog->passwordEdit())->setText(password);
                             dialog->buttonClicked(dialog->loginButton());
                         });
        m_driver.start();
    }

private:
    QTimer m_driver;
    bool m_typed = false;
};

std::string listed(Poker::forms::CMainLobby& lobby)
{
    std::string text;
    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
        text += lobby.tables().FltAt(i).m_name.toStdString() + "(" +
                std::string(1, char(lobby.tables().FltAt(i).m_moneyType)) + ") ";
    return text;
}

size_t playMoneyTournaments(Poker::forms::CMainLobby& lobby)
{
    size_t count = 0;
    for (size_t i = 0; i < lobby.tournaments().FltCount(); ++i)
        count += lobby.tournaments().FltAt(i).m_moneyType == 'P' ? 1 : 0;
    return count;
}

// A player's click on the lobby's button with that control id; false when it is not on screen.
bool clickLobby(Poker::forms::CMainLobby& lobby, int ctrlId)
{
    Poker::scl::IButton* button = lobby.button(ctrlId);
    return button != nullptr && programtest::click(Poker::scl::WIN(button));
}

// A player's click on the lobby's shown button with that caption; false when there is none.
using programtest::clickLobbyCaption;
using programtest::lobbyStaticText;

} // namespace

TEST(LobbyMoneyFlow, ThePlayMoneyButtonBringsThePlayMoneyTournamentsBackAndTakesThemAway)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool loggedIn = false;
    bool pressed = false;
    bool back = false;
    bool away = false;
    bool tournamentsBack = false;
    bool counted = false;
    bool shot = false;
    std::string atLogin;
    std::string afterPress;
    std::string afterSecond;
    std::string caption;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            CLoginTyper typer(kPlayer, kPassword);
            loggedIn = programtest::waitUntil([&] { return windows.m_window->isLoggedIn() && !loginOpen(); },
                                              roomtest::kLimit);
            programtest::waitUntil([&] { return lobby.tables().FltCount() > 0; }, roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); },
                                           "the lobby after the login");
            atLogin = listed(lobby);
            qobject_cast<QWidget*>(lobby.qObject())
                ->grab()
                .save(programtest::screenshotPath("lobby-money-login"));
            // The tournaments list after login holds real-money tournaments only; the play-money
            // button on screen brings the play-chip freeroll and the play-money sit-and-go back.
            clickLobbyCaption(lobby, "Tournaments");
            programtest::waitUntil([&] { return lobby.tournaments().FltCount() > 0; }, roomtest::kLimit);
            atLogin += "| tournaments: " + std::to_string(playMoneyTournaments(lobby)) + " of " +
                       std::to_string(lobby.tournaments().FltCount());
            pressed = clickLobby(lobby, 10957);
            back = programtest::waitUntil([&] { return playMoneyTournaments(lobby) > 0; }, roomtest::kLimit);
            afterPress = std::to_string(playMoneyTournaments(lobby));
            // Pressed again, they go.
            clickLobby(lobby, 10957);
            away = programtest::waitUntil(
                [&] { return playMoneyTournaments(lobby) == 0 && lobby.tournaments().FltCount() > 0; },
                roomtest::kLimit);
            afterSecond = std::to_string(playMoneyTournaments(lobby));
            // The sit-and-go list follows the same choice.
            clickLobby(lobby, 10957);
            clickLobbyCaption(lobby, "Sit & Go");
            tournamentsBack =
                programtest::waitUntil([&] { return playMoneyTournaments(lobby) > 0; }, roomtest::kLimit);
            // Back to the cash tables: the footer counts the rows listed.
            clickLobbyCaption(lobby, "Cash games");
            counted = programtest::waitUntil(
                [&]
                {
                    caption = lobbyStaticText(lobby, "/lbltableslist");
                    return lobby.tables().FltCount() > 0 &&
                           caption == "Tables: " + std::to_string(lobby.tables().FltCount());
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); },
                                           "the lobby's cash tables");
            shot = qobject_cast<QWidget*>(lobby.qObject())
                       ->grab()
                       .save(programtest::screenshotPath("lobby-footer-count"));
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(pressed) << "the play-money button is on screen";
    EXPECT_TRUE(back) << "at login: " << atLogin << "| after the press: " << afterPress;
    EXPECT_TRUE(away) << afterSecond;
    EXPECT_TRUE(tournamentsBack);
    EXPECT_TRUE(counted) << caption;
    EXPECT_TRUE(shot);
}

// The rows of the lobby's list on screen.
int rowsOnScreen(Poker::forms::CMainLobby& lobby)
{
    Poker::scl::CGrid* grid = lobby.visibleGrid(lobby.activeTabIndex());
    auto* view = grid ? qobject_cast<QTableView*>(widgetOf(grid)) : nullptr;
    return view && view->isVisible() && view->model() ? view->model()->rowCount() : 0;
}

// Whenever the header's table figure or the list is drawn while the list shows rows, notes the
// figure against the rows (and the count under the list), once for each state.
class CTableFigureWatch : public QObject
{
public:
    explicit CTableFigureWatch(Poker::forms::CMainLobby& lobby) : m_lobby(lobby)
    {
        auto* form = qobject_cast<QWidget*>(lobby.qObject());
        for (QTableView* view : form->findChildren<QTableView*>())
            view->viewport()->installEventFilter(this);
        if (QWidget* figure = widgetOf(Poker::scl::WIN(lobby.staticAt("/lbltables"))))
            figure->installEventFilter(this);
    }
    // What the player read each time the figure and the rows disagreed.
    const std::vector<std::string>& disagreements() const { return m_disagreements; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
        {
            const int rows = rowsOnScreen(m_lobby);
            const std::string figure = lobbyStaticText(m_lobby, "/lbltables");
            const std::string seen = "\"Tables: " + figure + "\" over " + std::to_string(rows) +
                                     " rows, under them \"" + lobbyStaticText(m_lobby, "/lbltableslist") +
                                     "\" (login " + (loginOpen() ? "open" : "closed") + ")";
            if (rows > 0 && figure != std::to_string(rows) &&
                std::find(m_disagreements.begin(), m_disagreements.end(), seen) == m_disagreements.end())
                m_disagreements.push_back(seen);
        }
        return QObject::eventFilter(watched, event);
    }

private:
    Poker::forms::CMainLobby& m_lobby;
    std::vector<std::string> m_disagreements;
};

// The header's "Tables" counts the rows the player sees in the list, before the login (every money
// type) and after it (the real-money room hides play money), and at every moment drawn in between:
// the count under the list says the same ("lobby-tables-count.png").
TEST(LobbyMoneyFlow, TheHeadersTablesCountIsTheListsRowsBeforeAndAfterTheLogin)
{
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    bool loggedIn = false;
    bool shot = false;
    int rowsBefore = 0;
    int rowsAfter = 0;
    std::string figureBefore;
    std::string figureAfter;
    std::vector<std::string> disagreements;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            CTableFigureWatch watch(lobby);
            // The login form opens by itself over the lobby; the player reads the list behind it,
            // then logs in.
            std::unique_ptr<CLoginTyper> typer;
            QTimer reader;
            reader.setInterval(20);
            QObject::connect(&reader, &QTimer::timeout,
                             [&]
                             {
                                 if (typer || !loginOpen() || lobby.tables().FltCount() == 0 ||
                                     rowsOnScreen(lobby) == 0)
                                     return;
                                 rowsBefore = rowsOnScreen(lobby);
                                 figureBefore = lobbyStaticText(lobby, "/lbltables");
                                 typer = std::make_unique<CLoginTyper>(kPlayer, kPassword);
                             });
            reader.start();
            loggedIn = programtest::waitUntil(
                [&] { return typer && windows.m_window->isLoggedIn() && !loginOpen(); }, roomtest::kLimit);
            reader.stop();
            // The list after the login: real-money rows only.
            programtest::waitUntil(
                [&]
                {
                    for (size_t i = 0; i < lobby.tables().FltCount(); ++i)
                        if (lobby.tables().FltAt(i).m_moneyType == 'P')
                            return false;
                    return lobby.tables().FltCount() > 0 &&
                           rowsOnScreen(lobby) == static_cast<int>(lobby.tables().FltCount());
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); },
                                           "the lobby after the login");
            rowsAfter = rowsOnScreen(lobby);
            figureAfter = lobbyStaticText(lobby, "/lbltables");
            shot = qobject_cast<QWidget*>(lobby.qObject())
                       ->grab()
                       .save(programtest::screenshotPath("lobby-tables-count"));
            disagreements = watch.disagreements();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_GT(rowsBefore, 0);
    EXPECT_EQ(figureBefore, std::to_string(rowsBefore)) << "before the login";
    EXPECT_GT(rowsAfter, 0);
    EXPECT_EQ(figureAfter, std::to_string(rowsAfter)) << "after the login";
    EXPECT_EQ(disagreements, std::vector<std::string>()) << "the figure against the rows drawn";
    EXPECT_TRUE(shot);
}

// The room's own figure of the player's money of the type, asked over a second session (no answer:
// -1).
long long roomBalance(roomtest::Client& session, int32_t moneyType)
{
    auto ask = session.make("GetPlayerBalanceWithTableStacks");
    ask->set<int>("moneyType", moneyType);
    const roomtest::Message reply = session.waitForReply(session.send(ask));
    return reply ? reply->get<long long>("balance") : -1;
}

TEST(LobbyMoneyFlow, AfterLeavingATableTheLobbyShowsTheRoomsBalance)
{
    // Bots at a quick but bounded pace: bots without any pause play as fast as the room's process
    // runs and flood the window with states faster than a busy machine draws them.
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"},
                                        {{kPlayer, kPassword, "", ""}});
    roomtest::Room& room = setup.room();
    bool seated = false;
    bool left = false;
    bool shown = false;
    long long before = -1;
    long long after = -1;
    std::string expected;
    std::string label;
    std::string boxes;
    std::string question;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::cc::CAppManager& manager = *windows.m_manager;
            Poker::cdm::CClientDataModel* model = manager.dataModel();
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            programtest::CLoginFormCloser closer;
            if (!programtest::loginThroughModel(windows, kPlayer, kPassword))
                return 4;
            // The window draws the room's states as they come: the bots play without pauses.
            manager.gameOptions()->setAnimation(false);
            auto session =
                roomtest::loggedInClient(room, room.lobbyPort(), true, {kPlayer, kPassword, "", ""});
            before = roomBalance(*session, 'R');
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(windows, 'H',
                                          [](const Poker::CTableInfo& t) {
                                              return programtest::isOpenTableWithBots(t) &&
                                                     t.m_moneyType == 'R' && t.m_plrs < t.m_seats;
                                          });
            programtest::traceStep("lobby money: table found");
            if (programtest::openTableWindow(windows, table) == nullptr)
                return 5;
            programtest::traceStep("lobby money: table open");
            // The window is looked up whenever the player acts on it, never kept across a turn.
            model->requestSitDown(table.m_tableId, 1, -1, table.m_minBuyinAmount, lum::base::CStringUtf8(),
                                  manager.requester());
            seated = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(table.m_tableId,
                                                        [](Poker::forms::CTableDialog& window)
                                                        { return window.isPlayerSeated(); });
                },
                roomtest::kLimit);
            if (!seated)
                return 6;
            // The player leaves with the window's Leave button and answers its question with Yes
            // (the question's loop runs inside the click); other dialogs are confirmed.
            QStringList answered;
            QTimer answer;
            answer.setInterval(20);
            QObject::connect(
                &answer, &QTimer::timeout,
                [&answered]
                {
                    QWidget* modal = QApplication::activeModalWidget();
                    if (modal == nullptr || !modal->isVisible())
                        return;
                    auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(
                        Poker::scl::IWindow::windowFromQObject(modal));
                    auto* yes =
                        box != nullptr && box->m_yesNo != 0
                            ? qobject_cast<QAbstractButton*>(widgetOf(Poker::scl::WIN(&box->yesButton())))
                            : nullptr;
                    auto* ok =
                        box != nullptr && yes == nullptr
                            ? qobject_cast<QAbstractButton*>(widgetOf(Poker::scl::WIN(&box->okButton())))
                            : nullptr;
                    if (yes != nullptr && yes->isVisible())
                    {
                        answered << QString::fromUtf8(box->m_text.c_str()).trimmed();
                        yes->click();
                    }
                    else if (ok != nullptr && ok->isVisible())
                    {
                        // Any other box of the program is confirmed and named in a failure: its
                        // loop would hold the flow's click.
                        answered << QString::fromUtf8(box->m_text.c_str()).trimmed();
                        ok->click();
                    }
                    else if (auto* dialog = qobject_cast<QDialog*>(modal); box == nullptr && dialog)
                    {
                        answered << dialog->windowTitle();
                        dialog->accept();
                    }
                });
            answer.start();
            Poker::forms::CTableDialog* window = programtest::tableWindow(table.m_tableId);
            if (window == nullptr)
                return 6;
            question = QString::fromUtf8(window->getText("confirmation-message.table.leave").c_str())
                           .trimmed()
                           .toStdString();
            programtest::traceStep("lobby money: seated, leaving");
            left = programtest::click(Poker::scl::WIN(window->leaveButton()));
            programtest::traceStep("lobby money: left");
            window = nullptr; // closed by the leave
            // The room has the chips back: it tells the player's sessions (a "UserDetails" of its
            // own), and the lobby shows the room's figure.
            programtest::waitUntil(
                [&]
                {
                    session->pumpAndFlush();
                    std::vector<roomtest::Message>& told = session->unclaimed();
                    const bool news = std::any_of(told.begin(), told.end(),
                                                  [](const roomtest::Message& m)
                                                  { return m->type().name() == "UserDetails"; });
                    told.clear();
                    if (news)
                        after = roomBalance(*session, 'R');
                    return after != -1 && after != before - table.m_minBuyinAmount;
                },
                roomtest::kLimit);
            answer.stop();
            programtest::traceStep("lobby money: the room's balance read");
            boxes = answered.join(" | ").toStdString();
            expected = Poker::utils::formatFunds(after, 'R', true, true).toStdString();
            if (expected.size() > 3 && expected.compare(expected.size() - 3, 3, ".00") == 0)
                expected.resize(expected.size() - 3);
            shown = programtest::waitUntil(
                [&]
                {
                    lum::base::CStringUtf8 text;
                    if (Poker::scl::IStatic* real = lobby.playerStatic(40138))
                        Poker::scl::WIN(real)->getText(text);
                    label = text.toStdString();
                    return model->account().money('R') == after && label.rfind(expected, 0) == 0;
                },
                roomtest::kLimit);
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(seated);
    EXPECT_TRUE(left) << "the Leave button is on screen";
    EXPECT_FALSE(question.empty());
    EXPECT_NE(boxes.find(question), std::string::npos) << "the leave question was answered: " << boxes;
    EXPECT_GT(after, 0);
    EXPECT_TRUE(shown) << "the lobby shows " << label << ", the room holds " << expected << " (before "
                       << before << "; boxes: " << boxes << ")";
}

// With play money hidden (a real-money room's default) the Rummy tab lists the room's three rummy
// tables, which are play-money tables, as it opens: the caption counts them
// ("lobby-rummy-play-money-hidden.png"), and the tab shows no play-money button, which would have
// nothing to choose there; back on the cash games the button is there and play money still hidden.
// In English and in German.
class LobbyRummyMoneyFlow : public ::testing::TestWithParam<bool>
{
protected:
    void TearDown() override { presetLanguage("en"); }
    static void presetLanguage(const char* locale)
    {
        QCoreApplication::setApplicationName(QString::fromUtf8(Poker::cc::CSimpleAppManager::kProductName));
        QCoreApplication::setOrganizationDomain(
            QString::fromUtf8(Poker::cc::CSimpleAppManager::kOrganisationDomain));
        Poker::cc::CAppSettings().setString("Settings/locale", locale);
    }
};

TEST_P(LobbyRummyMoneyFlow, TheRummyTabListsItsPlayMoneyTablesAsItOpensWithPlayMoneyHidden)
{
    const bool german = GetParam();
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    presetLanguage(german ? "de" : "en");
    const std::string three = german ? "Tische: 3" : "Tables: 3";
    bool loggedIn = false, hidden = false, tabClicked = false, listedAll = false, toggleAway = false;
    bool cashClicked = false, toggleBack = false, stillHidden = false, shot = false;
    std::string caption, rows, cut;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            CLoginTyper typer(kPlayer, kPassword);
            loggedIn = programtest::waitUntil([&] { return windows.m_window->isLoggedIn() && !loginOpen(); },
                                              roomtest::kLimit);
            programtest::waitUntil([&] { return lobby.tables().FltCount() > 0; }, roomtest::kLimit);
            // Play money hidden (a real-money room hides it unless the player chose otherwise).
            if (lobby.playMoneyShown())
                clickLobby(lobby, 10957);
            hidden = !lobby.playMoneyShown();
            QWidget* toggle = widgetOf(Poker::scl::WIN(&lobby.playMoneyButton()));
            tabClicked = clickLobbyCaption(lobby, german ? QString::fromUtf8("Rommé") : QString("Rummy"));
            if (!tabClicked)
                return 3;
            // The list shows its three tables as it opens, and the caption counts them.
            listedAll = programtest::waitUntil(
                [&]
                {
                    caption = lobbyStaticText(lobby, "/lbltableslist");
                    return lobby.tables().AllCount() == 3 && lobby.tables().FltCount() == 3 &&
                           caption == three;
                },
                roomtest::kLimit);
            rows = std::to_string(lobby.tables().AllCount()) + " taken, shown: " + listed(lobby);
            toggleAway = toggle == nullptr || !toggle->isVisible();
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); }, "the rummy tab");
            cut = programtest::cutLobbyWords(qobject_cast<QWidget*>(lobby.qObject()));
            shot = programtest::saveShot(&lobby, german ? "lobby-rummy-play-money-hidden-de"
                                                        : "lobby-rummy-play-money-hidden");
            cashClicked =
                clickLobbyCaption(lobby, german ? QString::fromUtf8("Cash-Games") : QString("Cash games"));
            toggleBack = programtest::waitUntil([&] { return toggle != nullptr && toggle->isVisible(); },
                                                roomtest::kLimit);
            stillHidden = !lobby.playMoneyShown();
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(hidden);
    EXPECT_TRUE(tabClicked);
    EXPECT_TRUE(listedAll) << "the caption: " << caption << "; the rows: " << rows;
    EXPECT_TRUE(toggleAway) << "the play-money button on the Rummy tab";
    EXPECT_EQ(cut, "");
    EXPECT_TRUE(shot);
    EXPECT_TRUE(cashClicked);
    EXPECT_TRUE(toggleBack) << "the play-money button back on the cash games";
    EXPECT_TRUE(stillHidden) << "the Rummy tab changed the player's play-money choice";
}

// The Rummy tab's rows, play money shown, say what each table plays for as its buy-in dialog does:
// the points table Orkney its point value (its big stake, 2), the pool table Papa Stour and the
// deals table Quarff their entry (the least buy-in, 4,000), under a title that names no poker
// stakes, every word whole ("lobby-rummy-rows[-de].png").
TEST_P(LobbyRummyMoneyFlow, TheRummyRowsSayWhatEachTablePlaysFor)
{
    const bool german = GetParam();
    programtest::CRoomWithContent setup({}, {{kPlayer, kPassword, "", ""}});
    presetLanguage(german ? "de" : "en");
    const std::string title = german ? "Spielt um" : "Plays for";
    const std::vector<std::string> expected =
        german ? std::vector<std::string>{"Orkney: Punktwert 2", "Papa Stour: Einsatz 4.000",
                                          "Quarff: Einsatz 4.000"}
               : std::vector<std::string>{"Orkney: Point value 2", "Papa Stour: Entry 4,000",
                                          "Quarff: Entry 4,000"};
    bool loggedIn = false, tabClicked = false, shot = false;
    std::string header, cut = "no list";
    std::vector<std::string> rows;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            CLoginTyper typer(kPlayer, kPassword);
            loggedIn = programtest::waitUntil([&] { return windows.m_window->isLoggedIn() && !loginOpen(); },
                                              roomtest::kLimit);
            programtest::waitUntil([&] { return lobby.tables().FltCount() > 0; }, roomtest::kLimit);
            tabClicked = clickLobbyCaption(lobby, german ? QString::fromUtf8("Rommé") : QString("Rummy"));
            if (!tabClicked)
                return 3;
            programtest::waitUntil([&] { return lobby.tables().AllCount() == 3; }, roomtest::kLimit);
            // The rummy tables are play-money tables: the player shows play money.
            if (lobby.tables().FltCount() == 0)
                clickLobby(lobby, 10957);
            auto* view = qobject_cast<QTableView*>(widgetOf(Poker::scl::WIN(lobby.grid(10992))));
            const auto read = [&]
            {
                rows.clear();
                header.clear();
                if (view == nullptr || !view->isVisible() || view->model() == nullptr)
                    return false;
                QAbstractItemModel* model = view->model();
                int name = -1, stakes = -1;
                for (int column = 0; column < model->columnCount(); ++column)
                {
                    const std::string id = lobby.grid(10992)->columns()[size_t(column)].id.toStdString();
                    if (id == "name")
                        name = column;
                    else if (id == "stakes")
                        stakes = column;
                }
                if (name < 0 || stakes < 0)
                    return false;
                header = model->headerData(stakes, Qt::Horizontal).toString().toStdString();
                for (int row = 0; row < model->rowCount(); ++row)
                    rows.push_back(model->index(row, name).data().toString().toStdString() + ": " +
                                   model->index(row, stakes).data().toString().toStdString());
                std::sort(rows.begin(), rows.end());
                return rows == expected;
            };
            programtest::waitUntil(read, roomtest::kLimit);
            if (view == nullptr)
                return 4;
            cut = programtest::cutCellWords(view);
            // The sorted column's title shares its room with the sort arrow.
            const int sorted = view->horizontalHeader()->sortIndicatorSection();
            if (view->horizontalHeader()->isSortIndicatorShown() && sorted >= 0 &&
                lobby.grid(10992)->headerWidthFor(sorted) > view->horizontalHeader()->sectionSize(sorted))
                cut += "sorted title " +
                       view->model()->headerData(sorted, Qt::Horizontal).toString().toStdString();
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); }, "the rummy rows");
            shot = programtest::saveShot(&lobby, german ? "lobby-rummy-rows-de" : "lobby-rummy-rows");
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(tabClicked);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(header, title);
    EXPECT_EQ(cut, "");
    EXPECT_TRUE(shot);
}

INSTANTIATE_TEST_SUITE_P(Languages, LobbyRummyMoneyFlow, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info)
                         { return info.param ? "German" : "English"; });

} // namespace screenlobbymoneytest
