// Responsible gaming in the program against the local room: logged in, the account menu's item
// opens the limits dialog over the lobby ("flow-responsible-gaming.png"); a session limit chosen on
// its session page reaches the program's session-duration manager, which stores "MaxSessionSeconds"
// with the room. The nickname panel of the same logged-in session asks the room's web API whether
// a name is free.

#include "lobbyflowsupport.h"
#include "realclicksupport.h"
#include "tableflowsupport.h"

#include "hostwindow.h"

#include "clientcore/appmanager/ccanchangenickinfo.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/responsiblegaming/ccashtablelimitpanel.h"
#include "forms/responsiblegaming/cchangenickpanel.h"
#include "forms/responsiblegaming/cresponsiblegamingdialog.h"
#include "forms/responsiblegaming/csessiondurationlimitpanel.h"
#include "forms/table/seat/cseatcashdialog.h"
#include "gui/ui/cmessageboxdialog.h"
#include "records/player/cplayerlimitsinfo.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/imenuitem.h"

#include <QAbstractItemView>
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPainter>

#include <gtest/gtest.h>

#include <chrono>
#include <string>

namespace screenresponsiblegamingtest
{

namespace
{

using Poker::forms::CResponsibleGamingDialog;
using Poker::forms::CSessionDurationLimitPanel;
using programtest::clickMenuBarItem;
using programtest::CTableWindows;

const roomtest::AccountSpec kPlayer{"player", "pa55word", "", ""};
constexpr int kResponsibleGamingCommand = 40193;
constexpr int kOneHour = 3600;

// Plays the player in the modal limits dialog: the picture of its first page, then the session
// page with one hour ticked and sent; the message box that answers gets OK. Clicks that may open a
// modal window are posted, so the next step runs inside it.
class CLimitsPlayer
{
public:
    CLimitsPlayer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start();
    }

    bool opened = false;
    bool shot = false;
    bool sent = false;
    std::string boxText;

private:
    void step()
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        if (auto* native = qobject_cast<QMessageBox*>(modal))
        {
            boxText = native->text().toStdString();
            native->accept();
            return;
        }
        Poker::scl::IWindow* window = Poker::scl::IWindow::windowFromQObject(modal);
        if (auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(window))
        {
            if (box->m_yesNo == 0 && programtest::click(Poker::scl::WIN(&box->okButton())))
                boxText = box->m_text.toStdString();
            return;
        }
        auto* dialog = dynamic_cast<CResponsibleGamingDialog*>(window);
        if (dialog == nullptr || sent)
            return;
        if (!opened)
        {
            // Pictured on the next tick, once drawn.
            opened = true;
            return;
        }
        if (!m_pictured)
        {
            m_pictured = true;
            shot = programtest::saveShot(dialog->dialogWindow(), "flow-responsible-gaming");
            programtest::click(
                Poker::scl::WIN(dialog->tabButton(CResponsibleGamingDialog::kTabSessionLimit)));
            return;
        }
        auto* session = dynamic_cast<CSessionDurationLimitPanel*>(
            dialog->page(CResponsibleGamingDialog::kTabSessionLimit));
        if (session == nullptr || !programtest::shown(Poker::scl::WIN(session->limitBox())))
            return;
        if (!session->limitBox()->checkState())
        {
            // On the box's mark at its left end.
            if (QWidget* box = programtest::widgetOf(Poker::scl::WIN(session->limitBox())))
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
            return;
        }
        auto* list = qobject_cast<QComboBox*>(programtest::widgetOf(Poker::scl::WIN(session->limitList())));
        if (list == nullptr || !list->isEnabled())
            return;
        if (session->limit() != kOneHour)
        {
            // The second item, one hour, chosen with the keyboard.
            list->setFocus();
            QTest::keyClick(list, list->currentIndex() < 1 ? Qt::Key_Down : Qt::Key_Up);
            return;
        }
        sent = true;
        // The dialog is found again when the click is made.
        programtest::postClick(
            []() -> Poker::scl::IWindow*
            {
                auto* shown = dynamic_cast<CResponsibleGamingDialog*>(
                    Poker::scl::IWindow::windowFromQObject(QApplication::activeModalWidget()));
                return shown != nullptr ? Poker::scl::WIN(shown->sendButton()) : nullptr;
            });
    }

    QTimer m_timer;
    bool m_pictured = false;
};

// Answers OK in a message box on the screen (a skinned or a native one, modal or not); its text,
// empty when none shows. With a picture name, the box is pictured first.
std::string answerShownBox(const char* picture = nullptr)
{
    QWidgetList shown = QApplication::topLevelWidgets();
    shown.prepend(QApplication::activeModalWidget());
    for (QWidget* top : shown)
    {
        if (top == nullptr || !top->isVisible())
            continue;
        auto* native = qobject_cast<QMessageBox*>(top);
        auto* box = dynamic_cast<Poker::gui::CMessageBoxDialog*>(Poker::scl::IWindow::windowFromQObject(top));
        if (native == nullptr && (box == nullptr || box->m_yesNo != 0))
            continue;
        if (picture != nullptr)
            top->grab().save(programtest::screenshotPath(picture));
        if (native != nullptr)
        {
            const std::string text = native->text().toStdString();
            native->accept();
            return text;
        }
        if (programtest::click(Poker::scl::WIN(&box->okButton())))
            return box->m_text.toStdString();
    }
    return std::string();
}

// Sets a cash table limit in the modal limits dialog as a player does: its cash table tab, the
// box ticked, the drop-down opened (pictured open: "limits-dropdown.png"), the lowest stake chosen
// and sent; a box that answers gets OK.
class CStakeLimitPlayer
{
public:
    CStakeLimitPlayer()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout, [this] { step(); });
        m_timer.start();
    }

    bool shot = false;
    bool sent = false;
    int64_t limit = 0;
    // The box that answered the Send ("limits-confirmation.png"), and the stakes chosen as the list
    // names them.
    std::string confirmation;
    std::string stake;

private:
    void step()
    {
        if (const std::string text = answerShownBox(sent ? "limits-confirmation" : nullptr); !text.empty())
        {
            if (sent)
                confirmation += text;
            return;
        }
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible())
            return;
        auto* dialog = dynamic_cast<CResponsibleGamingDialog*>(Poker::scl::IWindow::windowFromQObject(modal));
        if (dialog == nullptr)
            return;
        if (sent)
        {
            // A click on Send that a busy machine lost: the dialog is still there a second later.
            if (++m_waited > kPatience)
            {
                m_waited = 0;
                clickSend();
            }
            return;
        }
        auto* page = dynamic_cast<Poker::forms::CCashTableLimitPanel*>(
            dialog->page(CResponsibleGamingDialog::kTabCashTableLimit));
        if (page == nullptr || !programtest::shown(Poker::scl::WIN(page->limitBox())))
        {
            programtest::click(
                Poker::scl::WIN(dialog->tabButton(CResponsibleGamingDialog::kTabCashTableLimit)));
            return;
        }
        if (!page->limitBox()->checkState())
        {
            if (QWidget* box = programtest::widgetOf(Poker::scl::WIN(page->limitBox())))
                QTest::mouseClick(box, Qt::LeftButton, Qt::NoModifier, QPoint(8, box->height() / 2));
            return;
        }
        auto* list = qobject_cast<QComboBox*>(programtest::widgetOf(Poker::scl::WIN(page->limitList())));
        if (list == nullptr || !list->isEnabled() || list->count() < 2)
            return;
        if (!m_opened)
        {
            // Opened with a click on its arrow; pictured on the next tick, once drawn.
            m_opened = true;
            m_waited = 0;
            QTest::mouseClick(list, Qt::LeftButton, Qt::NoModifier,
                              QPoint(list->width() - 12, list->height() / 2));
            return;
        }
        QWidget* popup = list->view() != nullptr ? list->view()->window() : nullptr;
        if (!m_pictured)
        {
            if (popup == nullptr || !popup->isVisible())
            {
                // The click that opens the list was lost: opened again.
                if (++m_waited > kPatience)
                    m_opened = false;
                return;
            }
            m_pictured = true;
            // The dialog with the open list drawn over it where it shows.
            QWidget* form = programtest::widgetOf(dialog->dialogWindow());
            if (form != nullptr)
            {
                QPixmap picture = form->grab();
                QPainter painter(&picture);
                painter.drawPixmap(form->mapFromGlobal(popup->mapToGlobal(QPoint(0, 0))), popup->grab());
                painter.end();
                shot = picture.save(programtest::screenshotPath("limits-dropdown"));
            }
            // The lowest stake, the list's second item, chosen in the open list.
            stake = list->itemText(1).section(" (", 0, 0).toStdString();
            list->view()->setCurrentIndex(list->model()->index(1, list->modelColumn()));
            QTest::keyClick(list->view(), Qt::Key_Return);
            m_waited = 0;
            return;
        }
        if (page->limit() <= 0)
        {
            // The choice did not take: the list is opened and chosen in again.
            if (++m_waited > kPatience)
                m_opened = m_pictured = false;
            return;
        }
        limit = page->limit();
        sent = true;
        m_waited = 0;
        clickSend();
    }

    static void clickSend()
    {
        programtest::postClick(
            []() -> Poker::scl::IWindow*
            {
                auto* shown = dynamic_cast<CResponsibleGamingDialog*>(
                    Poker::scl::IWindow::windowFromQObject(QApplication::activeModalWidget()));
                return shown != nullptr ? Poker::scl::WIN(shown->sendButton()) : nullptr;
            });
    }

    // Ticks of 20 ms that a step waits for its effect before it is made again.
    static constexpr int kPatience = 100;

    QTimer m_timer;
    bool m_opened = false;
    bool m_pictured = false;
    int m_waited = 0;
};

// The text of each message box that shows, answered with OK.
class CBoxReader
{
public:
    CBoxReader()
    {
        m_timer.setInterval(20);
        QObject::connect(&m_timer, &QTimer::timeout,
                         [this]
                         {
                             if (const std::string text = answerShownBox(); !text.empty())
                                 texts += text + " | ";
                         });
        m_timer.start();
    }
    std::string texts;

private:
    QTimer m_timer;
};

// Clicks a free seat of the table as a player does (again should a busy machine lose the click)
// until a box shows the text; the boxes' texts in refusal. A buy-in dialog that shows first is
// noted in buyInShown and confirmed, so that the room's own refusal still comes.
bool seatRefusedBeforeBuyIn(const CBoxReader& boxes, uint32_t tableId, const std::string& text,
                            std::string& refusal, bool& buyInShown)
{
    QElapsedTimer sinceClick;
    return programtest::waitUntil(
        [&]
        {
            refusal = boxes.texts;
            if (refusal.find(text) != std::string::npos)
                return true;
            if (auto* dialog = programtest::topWindow<Poker::forms::CSeatCashDialog>(true))
            {
                buyInShown = true;
                Poker::scl::IWindow* ok = Poker::scl::WIN(dialog->button(1));
                if (ok != nullptr && ok->isEnabled() &&
                    (!sinceClick.isValid() || sinceClick.elapsed() > 2000))
                {
                    sinceClick.start();
                    programtest::click(ok);
                }
                return false;
            }
            Poker::forms::CTableDialog* open = programtest::tableWindow(tableId);
            if (open == nullptr || (sinceClick.isValid() && sinceClick.elapsed() < 3000))
                return false;
            uint64_t seat = 255;
            const Poker::scl::CPoint at = programtest::freeSeatPoint(*open, seat);
            if (at.x >= 0 && !open->buyInForNewSeat() && !open->seatCashDialogOpen())
            {
                sinceClick.start();
                // Through the X server, as the player's hand clicks.
                QWidget* table = qobject_cast<QWidget*>(open->qObject());
                programtest::realClickAt(table->mapToGlobal(QPoint(at.x, at.y)));
            }
            return false;
        },
        roomtest::kLimit);
}

// Types into the line edit as a player would.
void typeInto(Poker::scl::IEdit* edit, const char* text)
{
    auto* line = qobject_cast<QLineEdit*>(programtest::widgetOf(Poker::scl::WIN(edit)));
    if (line == nullptr)
        return;
    line->setFocus();
    QTest::keyClicks(line, QString::fromLatin1(text));
}

} // namespace

TEST(ResponsibleGamingFlow, TheAccountMenuOpensTheLimitsAndASessionLimitReachesTheRoom)
{
    programtest::CRoomWithContent setup({}, {kPlayer});
    bool loggedIn = false, itemClicked = false, limitStored = false, nickChecked = false, nickAsked = false;
    bool opened = false, shot = false, sent = false;
    std::string boxText;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            auto* lobbyWidget = qobject_cast<QWidget*>(lobby.qObject());
            loggedIn = programtest::logInWithFormClosed(windows, kPlayer);
            if (!loggedIn)
                return 3;
            programtest::waitUntil([] { return QApplication::activeModalWidget() == nullptr; },
                                   roomtest::kLimit);
            lobby.activate();
            (void)QTest::qWaitForWindowActive(lobbyWidget);
            // The item enables with the login on the lobby's next pass.
            programtest::waitUntil(
                [&]
                {
                    Poker::scl::IMenuItem* item = lobby.mainMenu()->findItem(kResponsibleGamingCommand);
                    return item != nullptr && item->isEnabled();
                },
                roomtest::kLimit);

            // The account menu's item runs the dialog modally; the player acts in it.
            {
                CLimitsPlayer player;
                QTimer::singleShot(0,
                                   [&] { itemClicked = clickMenuBarItem(lobby, kResponsibleGamingCommand); });
                programtest::waitUntil(
                    [&] { return player.sent && QApplication::activeModalWidget() == nullptr; },
                    roomtest::kLimit);
                opened = player.opened;
                shot = player.shot;
                sent = player.sent;
                boxText = player.boxText;
            }
            limitStored = programtest::waitUntil(
                [&]
                {
                    const std::string talk = setup.room().conversation();
                    return talk.find("MaxSessionSeconds") != std::string::npos &&
                           talk.find(std::to_string(kOneHour)) != std::string::npos;
                },
                roomtest::kLimit);

            // The nickname panel of this session asks the room's web API once the typing stops.
            Poker::cc::CCanChangeNickInfo info;
            info.loaded = true;
            info.canChange = true;
            {
                kavtest::CHostWindow host(0, windows.m_manager->dataModel(),
                                          windows.m_manager->notificationPump(), "/demo");
                auto* nick = dynamic_cast<Poker::forms::CChangeNickPanel*>(host.addPanel(
                    [&]
                    {
                        return new Poker::forms::CChangeNickPanel(
                            windows.m_manager->dataModel(), windows.m_manager->notificationPump(), info);
                    }));
                if (nick != nullptr)
                {
                    typeInto(nick->edit(), "Orion7");
                    nickChecked = programtest::waitUntil(
                        [&] { return nick->checkState() == Poker::forms::CChangeNickPanel::kChecked; },
                        roomtest::kLimit);
                    nickAsked = setup.room().process().waitForOutput(
                        "webapi POST clientapi/users/nickname-availability-check", std::chrono::seconds(5));
                }
            }
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(loggedIn);
    EXPECT_TRUE(itemClicked);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(shot);
    EXPECT_TRUE(sent);
    // A first limit applies at once.
    EXPECT_NE(boxText.find("processed"), std::string::npos) << boxText;
    EXPECT_TRUE(limitStored) << setup.room().conversation();
    EXPECT_TRUE(nickChecked);
    EXPECT_TRUE(nickAsked);
}

// A cash table limit set in the limits dialog holds: a seat at higher stakes is refused with the
// room's text as it is clicked, before the buy-in dialog asks for money.
// The stake limit holds at a no-limit and at a fixed-limit table alike (the room keeps one limit
// for both kinds).
class StakeLimitFlow : public ::testing::TestWithParam<char>
{
};

TEST_P(StakeLimitFlow, AStakeLimitSetInTheDialogBarsASeatAtHigherStakes)
{
    // One table at $1/$2 with a bot in it.
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "300"}, {kPlayer},
        std::string("<room><table id=\"7\" name=\"High\" game=\"H\" pot=\"") + GetParam() +
            "\" money=\"R\" sb=\"100\" bb=\"200\" seats=\"6\" players=\"1\"/></room>");
    bool loggedIn = false, shot = false, sent = false, buyInShown = false, refused = false;
    bool refusedAgain = false;
    int64_t limit = 0;
    int64_t roomLimit = -1;
    std::string refusal, confirmation, stake;
    const int status = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            loggedIn = programtest::logInWithFormClosed(windows, kPlayer);
            if (!loggedIn)
                return 3;
            programtest::waitUntil([] { return QApplication::activeModalWidget() == nullptr; },
                                   roomtest::kLimit);
            programtest::waitUntil(
                [&]
                {
                    Poker::scl::IMenuItem* item = lobby.mainMenu()->findItem(kResponsibleGamingCommand);
                    return item != nullptr && item->isEnabled();
                },
                roomtest::kLimit);
            {
                CStakeLimitPlayer player;
                QTimer::singleShot(0, [&] { clickMenuBarItem(lobby, kResponsibleGamingCommand); });
                programtest::waitUntil(
                    [&] { return player.sent && QApplication::activeModalWidget() == nullptr; },
                    roomtest::kLimit);
                shot = player.shot;
                sent = player.sent;
                limit = player.limit;
                confirmation = player.confirmation;
                stake = player.stake;
            }
            if (!sent)
                return 4;
            // The room confirmed the limit: its own figure, asked over a second session.
            {
                auto session =
                    roomtest::loggedInClient(setup.room(), setup.room().lobbyPort(), true, kPlayer);
                programtest::waitUntil(
                    [&]
                    {
                        auto ask = session->make("GetPlayerLimits");
                        ask->set<int>("moneyType", 'R');
                        const roomtest::Message reply = session->waitForReply(session->send(ask));
                        if (reply && reply->type().hasField("playerLimits"))
                            roomLimit =
                                reply->get<Poker::CPlayerLimitsInfo>("playerLimits").m_lowBetLimitNLPLAmount;
                        return roomLimit == limit;
                    },
                    roomtest::kLimit);
            }
            // The $1/$2 table: a free seat clicked, the buy-in dialog's OK.
            windows.m_manager->gameOptions()->setAnimation(false);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == 7 && t.m_plrs > 0; });
            Poker::forms::CTableDialog* window = programtest::openTableWindow(windows, table);
            if (window == nullptr)
                return 5;
            programtest::waitUntil([&] { return window->dataHelper()->drawingStateBase().m_gameId != 0; },
                                   roomtest::kLimit);
            // A free seat clicked: the limit refuses it before the buy-in dialog asks for money.
            CBoxReader boxes;
            refused = seatRefusedBeforeBuyIn(boxes, 7, "small blind", refusal, buyInShown);
            // The seat still answers: a second click is refused the same way.
            if (refused)
            {
                boxes.texts.clear();
                refusedAgain = seatRefusedBeforeBuyIn(boxes, 7, "small blind", refusal, buyInShown);
            }
            programtest::waitUntil(
                [&]
                {
                    if (auto* dialog = programtest::topWindow<Poker::forms::CSeatCashDialog>(true))
                        dialog->closeForm(0);
                    return programtest::topWindow<Poker::forms::CSeatCashDialog>(true) == nullptr;
                },
                std::chrono::seconds(5));
            return 0;
        });
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(shot) << "limits-dropdown.png";
    EXPECT_TRUE(sent);
    EXPECT_GT(limit, 0);
    EXPECT_LT(limit, 100) << "the lowest stake is below the table's small blind";
    EXPECT_EQ(roomLimit, limit) << "the limit the room holds";
    // The dialog's Send is answered with what was set: the stake chosen.
    EXPECT_FALSE(stake.empty());
    EXPECT_NE(confirmation.find("These limits are now in force:"), std::string::npos) << confirmation;
    EXPECT_NE(confirmation.find("Cash tables: stakes up to " + stake), std::string::npos) << confirmation;
    EXPECT_FALSE(buyInShown) << "the buy-in dialog asked for money before the limit's refusal";
    EXPECT_TRUE(refused) << "the boxes shown: " << refusal;
    EXPECT_TRUE(refusedAgain) << "a second click on a free seat; the boxes shown: " << refusal;
}

INSTANTIATE_TEST_SUITE_P(ResponsibleGamingFlow, StakeLimitFlow, ::testing::Values('U', 'F'),
                         [](const ::testing::TestParamInfo<char>& info)
                         { return info.param == 'F' ? std::string("FixedLimit") : std::string("NoLimit"); });

// A cash table limit set in the limits dialog outlives the room: the room is restarted between two
// runs of the program, and the second run is refused the seat at the higher table with the room's text,
// before the buy-in dialog asks for money.
TEST(ResponsibleGamingFlow, AStakeLimitHoldsAfterTheRoomRestartsBetweenTwoRuns)
{
    programtest::CRoomWithContent setup(
        {"--bot-delay-ms", "300"}, {kPlayer},
        "<room><table id=\"7\" name=\"High\" game=\"H\" pot=\"U\" money=\"R\" sb=\"100\" bb=\"200\" "
        "seats=\"6\" players=\"1\"/></room>");
    bool sent = false;
    int64_t limit = 0;
    const int first = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            Poker::forms::CMainLobby& lobby = windows.m_window->lobby();
            if (!programtest::logInWithFormClosed(windows, kPlayer))
                return 3;
            programtest::waitUntil([] { return QApplication::activeModalWidget() == nullptr; },
                                   roomtest::kLimit);
            programtest::waitUntil(
                [&]
                {
                    Poker::scl::IMenuItem* item = lobby.mainMenu()->findItem(kResponsibleGamingCommand);
                    return item != nullptr && item->isEnabled();
                },
                roomtest::kLimit);
            CStakeLimitPlayer player;
            QTimer::singleShot(0, [&] { clickMenuBarItem(lobby, kResponsibleGamingCommand); });
            programtest::waitUntil([&]
                                   { return player.sent && QApplication::activeModalWidget() == nullptr; },
                                   roomtest::kLimit);
            sent = player.sent;
            limit = player.limit;
            return sent ? 0 : 4;
        });
    ASSERT_EQ(first, 0);
    ASSERT_TRUE(sent);
    // The room stops at once and starts again on its folder; the program's content gets its new
    // addresses, as the run script gives them.
    setup.room().killAndRestart();
    programtest::installContentOverRoom(KAV_CONTENT_DIR "/", setup.home().bundle(), setup.room().lobbyPort(),
                                        setup.room().caPem(), programtest::httpsPortOf(setup.room().output()),
                                        QString::fromStdString(setup.docs()));
    int64_t roomLimit = -1;
    bool buyInShown = false, refused = false;
    std::string refusal;
    const int second = programtest::runProgram(
        setup,
        [&](CTableWindows& windows) -> int
        {
            if (!programtest::logInWithFormClosed(windows, kPlayer))
                return 3;
            {
                auto session =
                    roomtest::loggedInClient(setup.room(), setup.room().lobbyPort(), true, kPlayer);
                auto ask = session->make("GetPlayerLimits");
                ask->set<int>("moneyType", 'R');
                const roomtest::Message reply = session->waitForReply(session->send(ask));
                if (reply && reply->type().hasField("playerLimits"))
                    roomLimit = reply->get<Poker::CPlayerLimitsInfo>("playerLimits").m_lowBetLimitNLPLAmount;
            }
            windows.m_manager->gameOptions()->setAnimation(false);
            const Poker::CTableInfoPermanent table = programtest::waitForTable(
                windows, 'H', [](const Poker::CTableInfo& t) { return t.m_tableId == 7 && t.m_plrs > 0; });
            Poker::forms::CTableDialog* window = programtest::openTableWindow(windows, table);
            if (window == nullptr)
                return 5;
            programtest::waitUntil([&] { return window->dataHelper()->drawingStateBase().m_gameId != 0; },
                                   roomtest::kLimit);
            CBoxReader boxes;
            refused = seatRefusedBeforeBuyIn(boxes, 7, "small blind", refusal, buyInShown);
            programtest::waitUntil(
                [&]
                {
                    if (auto* dialog = programtest::topWindow<Poker::forms::CSeatCashDialog>(true))
                        dialog->closeForm(0);
                    return programtest::topWindow<Poker::forms::CSeatCashDialog>(true) == nullptr;
                },
                std::chrono::seconds(5));
            return 0;
        });
    EXPECT_EQ(second, 0);
    EXPECT_GT(limit, 0);
    EXPECT_EQ(roomLimit, limit) << "the limit the restarted room holds";
    EXPECT_FALSE(buyInShown) << "the buy-in dialog asked for money before the limit's refusal";
    EXPECT_TRUE(refused) << "the boxes shown: " << refusal;
}

} // namespace screenresponsiblegamingtest
