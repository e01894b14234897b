// The program against the local room: the player opens a Hold'em table where bots play,
// clicks a free seat with the mouse, buys in through the seat-cash dialog and sits at the table
// ("table-seated.png").

#include "../net/nettestsupport.h"
#include "../room/roomtestsupport.h"
#include "programtestsupport.h"
#include "tablewindowstest.h"

#include "main/cprogram.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/stores/ctablesstore.h"
#include "clientcore/cappmanager.h"
#include "clientcore/capptablewindows.h"
#include "forms/login/clogindialog.h"
#include "forms/table/cseatcashdialog.h"
#include "forms/table/ctabledialog.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/table/cgamedatahelperbase.h"
#include "gui/table/ctablegraphicsdatabase.h"
#include "gui/ui/ipokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

#include <string>

namespace screentableseattest
{

namespace
{

using programtest::CTableWindows;
using programtest::loginOpen;

const char* const kPlayer = "player";
const char* const kPassword = "pa55word";

template <class T> T* topLevel()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (auto* form = dynamic_cast<T*>(Poker::scl::IWindow::windowFromQObject(top));
            form && form->isWindow())
            return form;
    return nullptr;
}

// The point lies on a shown panel over the table (the jackpot, the chat), which keeps its clicks.
bool overPanel(const Poker::forms::CTableDialog& window, const Poker::scl::CPoint& point)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* w = dynamic_cast<Poker::scl::IWindow*>(panel);
            w != nullptr && w->isWindow() && !w->isHidden() && w->windowRect().contains(point))
            return true;
    return false;
}

// A point of the window over the drawn free seat, off the panels (none: -1, -1).
Poker::scl::CPoint freeSeatPoint(Poker::forms::CTableDialog& window, uint64_t& seat)
{
    const Poker::CClientGameStateBase& s = window.dataHelper()->drawingStateBase();
    QWidget* widget = qobject_cast<QWidget*>(window.qObject());
    for (int y = 0; y < widget->height(); y += 4)
        for (int x = 0; x < widget->width(); x += 4)
        {
            const Poker::scl::CPoint point(x, y);
            const uint64_t position = window.seatAtPoint(point);
            if (position == 255 || overPanel(window, point))
                continue;
            const int at = window.graphicsData()->unmapSeatIndex(int(position));
            if (at >= 0 && size_t(at) < s.m_seats.size() && !s.m_seats[size_t(at)].isOccupied())
            {
                seat = uint64_t(at);
                return Poker::scl::CPoint(x, y);
            }
        }
    return Poker::scl::CPoint(-1, -1);
}

// A mouse click where the user would make it: on the widget under the point.
std::string clickAt(QWidget* form, const QPoint& point)
{
    QWidget* target = form->childAt(point);
    if (target == nullptr)
        target = form;
    QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(form, point));
    return target->metaObject()->className();
}

} // namespace

TEST(TableSeatFlow, AClickOnAFreeSeatBuysInAndSeatsThePlayer)
{
    roomtest::registerCatalogueOnce();
    nettest::TempDir docs;
    roomtest::Room room({"--http-root", docs.path()}, {{kPlayer, kPassword, "", ""}});
    appmanagertest::CManagerHome home;
    const int httpsPort = programtest::httpsPortOf(room.output());
    programtest::installContentOverRoom(KAV_CONTENT_DIR "/", home.bundle(), room.lobbyPort(), room.caPem(),
                                        httpsPort, QString::fromStdString(docs.path()));
    CTableWindows* windows = nullptr;
    bool opened = false;
    bool watched = false;
    bool clicked = false;
    bool dialogShown = false;
    bool seated = false;
    bool seatedShot = false;
    uint64_t seat = 255;
    uint64_t ownSeat = 255;
    std::string conversation;
    std::string target;
    std::string pressedAt;
    Poker::main::CProgramSeams seams;
    seams.windows = [&windows]
    {
        auto made = std::make_unique<CTableWindows>();
        windows = made.get();
        return made;
    };
    seams.prepare = programtest::prepareOnHome(home, true);
    seams.exec = [&]() -> int
    {
        if (!windows || !windows->m_window)
            return 3;
        Poker::cc::CAppManager& manager = *windows->m_manager;
        Poker::cdm::CClientDataModel* model = manager.dataModel();
        QTimer driver;
        driver.setInterval(20);
        QObject::connect(&driver, &QTimer::timeout,
                         []
                         {
                             if (loginOpen())
                                 Poker::forms::CLoginDialog::openDialog()->closeForm(2);
                         });
        driver.start();
        programtest::waitUntil([&] { return windows->m_window->statusText() == "Ready" && !loginOpen(); },
                               roomtest::kLimit);
        model->login(kPlayer, kPassword, lum::base::CStringUtf8(), '_', manager.requester());
        programtest::waitUntil([&] { return model->isAuthorized(); }, roomtest::kLimit);
        model->requestTablesList('H', true, manager.requester());
        if (!programtest::waitUntil([&] { return !model->tablesStore()->getTables('H').empty(); },
                                    roomtest::kLimit))
            return 4;
        // A table where bots play and a seat is free.
        Poker::CTableInfoPermanent table;
        for (const Poker::CTableInfo& t : model->tablesStore()->getTables('H'))
            if (!t.hasFlag(Poker::CTableInfoPermanent::flagFastFold) &&
                !t.hasFlag(Poker::CTableInfoPermanent::flagPrivate) && t.m_plrs >= 2 && t.m_plrs < t.m_seats)
            {
                table = t;
                break;
            }
        if (table.m_tableId == 0)
            return 4;
        manager.tableDialogs().requestTableDlgShow(table, 0, nullptr, true);
        opened = programtest::waitUntil([&] { return topLevel<Poker::forms::CTableDialog>() != nullptr; },
                                        roomtest::kLimit);
        Poker::forms::CTableDialog* window = topLevel<Poker::forms::CTableDialog>();
        if (window == nullptr)
            return 5;
        QWidget* widget = qobject_cast<QWidget*>(window->qObject());
        watched = programtest::waitUntil(
            [&] { return window->dataHelper()->drawingStateBase().m_gameId != 0; }, std::chrono::seconds(60));

        // The player clicks a free seat; the seat-cash dialog asks for the buy-in.
        dialogShown = programtest::waitUntil(
            [&]
            {
                if (topLevel<Poker::forms::CSeatCashDialog>() != nullptr)
                    return true;
                const Poker::scl::CPoint at = freeSeatPoint(*window, seat);
                if (at.x >= 0 && !window->buyInForNewSeat() && !window->seatCashDialogOpen())
                {
                    target = clickAt(widget, QPoint(at.x, at.y));
                    pressedAt = std::to_string(window->leftPressPoint().x) + "," +
                                std::to_string(window->leftPressPoint().y) + " for " + std::to_string(at.x) +
                                "," + std::to_string(at.y);
                    clicked = true;
                }
                return programtest::waitUntil(
                    [] { return topLevel<Poker::forms::CSeatCashDialog>() != nullptr; },
                    std::chrono::seconds(3));
            },
            roomtest::kLimit);
        if (Poker::forms::CSeatCashDialog* dialog = topLevel<Poker::forms::CSeatCashDialog>())
        {
            QTest::qWait(300);
            if (auto* ok = qobject_cast<QAbstractButton*>(Poker::scl::WIN(dialog->button(1))->qObject()))
                ok->click();
        }
        seated = programtest::waitUntil([&] { return window->isPlayerSeated(); }, roomtest::kLimit);
        if (seated)
        {
            ownSeat = window->dataHelper()->drawingStateBase().m_clientIdx;
            QTest::qWait(1500);
            seatedShot = widget->grab().save(programtest::screenshotPath("table-seated"));
        }
        conversation = room.conversation();
        driver.stop();
        return 0;
    };
    char name[] = "kavpoker";
    char* argv[] = {name, nullptr};
    EXPECT_EQ(Poker::main::run(1, argv, seams), 0);
    EXPECT_TRUE(opened);
    EXPECT_TRUE(watched) << "bot hands at the table";
    EXPECT_TRUE(clicked) << "a free seat under the mouse";
    EXPECT_TRUE(dialogShown) << "clicked " << target << ", press seen at " << pressedAt;
    EXPECT_NE(conversation.find("ReserveSeat"), std::string::npos);
    EXPECT_NE(conversation.find("SitDown"), std::string::npos);
    EXPECT_TRUE(seated);
    EXPECT_EQ(ownSeat, seat) << "the clicked seat";
    EXPECT_TRUE(seatedShot);
}

} // namespace screentableseattest
