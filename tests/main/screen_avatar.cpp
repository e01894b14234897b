// The player's avatar in the program against the local room: a picture uploaded through the
// avatar page opened from the lobby's Account menu becomes the lobby's player-area picture without
// a restart ("flow-avatar-uploaded.png"); the page shows the player's picture and the room's
// gallery ("flow-avatar-page.png"), and a picture picked there becomes the lobby's
// ("flow-avatar-gallery-picked.png"); Change avatar in a seated player's table menu opens the page
// ("flow-avatar-from-table.png"), and a picture picked there shows at his own seat
// ("flow-avatar-table-seat.png"); a right click on the own plate opens the table's menu
// ("flow-avatar-plate-menu.png") whose Change avatar opens the page.

#include "cashierflowsupport.h"
#include "lobbyflowsupport.h"
#include "realclicksupport.h"

#include "../support/recordingfiledialog.h"

#include "forms/mainlobby/cmainlobby.h"
#include "forms/table/panels/ctablemenupanel.h"
#include "forms/table/window/ctabledialog.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <QColor>
#include <QImage>
#include <QMenu>
#include <QPointer>
#include <QTimer>
#include <QWebEngineView>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace screenavatartest
{

namespace
{

using programtest::CTableWindows;

// Each test hands this one record to the room's setup and to runInLobby, so the account the room
// knows and the one that logs in cannot drift apart.
const roomtest::AccountSpec kPlayer{"player", "pa55word-4411", "", ""};
// The two lobby tests open the page through this menu command; the table's menus use a different
// number, 41675, for their own entry.
constexpr int kAvatarManagerCommand = 40121;
constexpr int kPlayerAvatarStatic = 40128;

// The picture's four quarters, top left, top right, bottom left, bottom right: no skin picture
// has them, and a picture turned or mirrored shows them elsewhere.
const QColor kQuarters[4] = {QColor(230, 20, 200), QColor(20, 200, 230), QColor(240, 220, 20),
                             QColor(30, 30, 220)};

QImage quartersPicture(int size)
{
    // QImage leaves the pixels of a new picture uninitialised, so the loops below have to set
    // every one of them.
    QImage picture(size, size, QImage::Format_RGB32);
    // The index adds 2 for the lower half and 1 for the right half. With size 96, the pixel x =
    // 10, y = 60 gives 2 + 0, the bottom left colour, and x = 60, y = 10 gives 0 + 1, the top
    // right one. An odd size puts the extra row and column into the lower and right quarters.
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
            picture.setPixelColor(x, y, kQuarters[(y < size / 2 ? 0 : 2) + (x < size / 2 ? 0 : 1)]);
    return picture;
}

// A null banner gives an empty string, the same answer the scripts here give for an element that
// is not there. Callers can therefore test one value for both cases. Answers are text, so ids are
// compared through std::to_string.
std::string run(Poker::scl::IBanner* banner, const std::string& script)
{
    return banner != nullptr
               ? banner->evaluateJavaScript(lum::base::CStringUtf8(script.c_str())).toStdString()
               : std::string();
}

// The player's mouse click on the page's element, at its middle, on the view's input widget.
bool clickOnPage(QWidget* host, Poker::scl::IBanner* banner, const std::string& id)
{
    // The id is pasted between single quotes and must not contain one. A missing or hidden element
    // answers with an empty string. Scrolling comes before measuring, because
    // getBoundingClientRect counts from the visible part of the page and a later scroll would make
    // the point stale. An element with left 100, width 40, top 200 and height 30 answers
    // "120,215".
    const std::string at =
        run(banner, "(function () { var e = document.getElementById('" + id +
                        "'); if (!e || e.hidden) return ''; e.scrollIntoView({ block: 'center' }); "
                        "var r = e.getBoundingClientRect(); return Math.round(r.left + r.width / 2) + ',' + "
                        "Math.round(r.top + r.height / 2); })()");
    // The host may be the web view itself or a widget around it: the cast covers the first case
    // and the child search the second. The click goes to the focus proxy because that inner
    // widget, not the view, takes the input in Qt WebEngine.
    auto* view = qobject_cast<QWebEngineView*>(host);
    if (view == nullptr && host != nullptr)
        view = host->findChild<QWebEngineView*>();
    return programtest::clickPagePoint(view != nullptr ? view->focusProxy() : nullptr, at);
}

// What the avatar page holds, for a failure's message.
const char* const kPageState =
    "(function () { var e = document.getElementById('current'); var s = document.getElementById('status'); "
    "return 'picture ' + (e ? (e.src || 'without source') + (e.complete && e.naturalWidth > 0 ? ' loaded' : "
    "' "
    "not loaded') : 'missing') + ', status \\'' + (s ? s.textContent : '') + '\\''; })()";

// A null window counts as a failed shot, just like a picture that could not be written, so callers
// can pass the result of a window lookup straight in.
bool saveShot(QWidget* window, const char* name)
{
    return window != nullptr && window->grab().save(programtest::screenshotPath(name));
}

// Whether the window's picture shows the page's image element drawn: its middle is not the
// element's empty background.
bool pictureDrawn(QWidget* window, QWidget* view, Poker::scl::IBanner* banner, const std::string& id)
{
    // Unlike the click helper, this script neither scrolls nor looks at the hidden flag: it
    // measures the element where it stands, so that the check leaves the page as it is.
    const std::string at = run(banner, "(function () { var e = document.getElementById('" + id +
                                           "'); if (!e) return ''; var r = e.getBoundingClientRect(); "
                                           "return Math.round(r.left + r.width / 2) + ',' + "
                                           "Math.round(r.top + r.height / 2); })()");
    // The empty answer for an absent element has no comma and ends here. std::stoi below would
    // throw on it.
    const auto comma = at.find(',');
    if (window == nullptr || view == nullptr || comma == std::string::npos)
        return false;
    // The whole window is grabbed, not just the view, so the check looks at the same picture that
    // saveShot writes. The page's point is therefore mapped from the view into the window first.
    const QImage image = window->grab().toImage();
    const QPoint point =
        view->mapTo(window, QPoint(std::stoi(at.substr(0, comma)), std::stoi(at.substr(comma + 1))));
    // An element scrolled out of sight can map to a point outside the picture, which counts as not
    // drawn; the timers that call this try again on their next tick.
    if (!image.rect().contains(point))
        return false;
    const QColor seen = image.pixelColor(point);
    const QColor empty(0x13, 0x4a, 0x35);
    // The three channel differences are added and must exceed 60. The background is (19, 74, 53),
    // so a pixel (39, 94, 73) sums to exactly 60 and still counts as empty, while (230, 20, 200)
    // sums to 211 + 54 + 147 = 412 and counts as drawn.
    return std::abs(seen.red() - empty.red()) + std::abs(seen.green() - empty.green()) +
               std::abs(seen.blue() - empty.blue()) >
           60;
}

// Finds the first panel of the wanted type that is not closing. Skipping closing panels matters
// because a panel on its way out is still in the window's list and would otherwise pass for an
// open one. Null means that there is none.
template <class TPanel> TPanel* panelOf(const Poker::forms::CTableDialog& window)
{
    for (Poker::gui::IPokerPanel* panel : window.panels())
        if (auto* found = dynamic_cast<TPanel*>(panel); found != nullptr && !found->isClosing())
            return found;
    return nullptr;
}

// The lobby's player-area avatar as it is on screen.
QImage shownLobbyAvatar(Poker::forms::CMainLobby& lobby)
{
    // An absent or hidden widget gives a null QImage, which callers pass on to the comparison
    // without a check of their own.
    QWidget* avatar = programtest::widgetOf(Poker::scl::WIN(lobby.playerStatic(kPlayerAvatarStatic)));
    return avatar != nullptr && avatar->isVisible() ? avatar->grab().toImage() : QImage();
}

} // namespace

// The body passed to runInLobby plays the player and only records what it saw in the locals
// captured by reference; the expectations come after it has returned. A step that fails therefore
// does not cut the session short, and the flags show how far it got.
TEST(AvatarFlow, APictureUploadedThroughTheAvatarPageBecomesTheLobbysPlayerPicture)
{
    // Set ahead of the program's start, because Qt WebEngine reads this variable when it starts
    // its processes; a later change would have no effect on them.
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    // Declared before the room and the chooser, so it is destroyed after them and the picture file
    // stays in place for the whole upload.
    nettest::TempDir files;
    const std::string pictureFile = files.file("me.png");
    ASSERT_TRUE(quartersPicture(96).save(QString::fromStdString(pictureFile), "PNG"));
    programtest::CRoomWithContent setup({}, {kPlayer});
    programtest::copyRoomSite(setup);
    // The chooser stands in for the file dialog and has to hold its answer before the page's file
    // button is clicked. The calls it records prove later that the button asked for a file exactly
    // once.
    kavtest::CRecordingFileDialog chooser;
    chooser.answer = QString::fromStdString(pictureFile);
    bool loggedIn = false, menuClicked = false, fileClicked = false, closed = false;
    bool defaultFirst = false, shown = false, shot = false;
    std::string status, mismatch;
    uint32_t avatarBefore = 0, avatarAfter = 0;
    // The exit code of the session. The trailing underscore keeps it apart from status, which
    // holds the page's own words.
    const int status_ = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](CTableWindows& windows, Poker::forms::CMainLobby& lobby) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            avatarBefore = model->account().info().avatar;
            // Taken before the upload: without this check the final match could also come from a
            // lobby that showed the picture from the beginning.
            defaultFirst =
                !programtest::pictureMismatch(shownLobbyAvatar(lobby), quartersPicture(96)).empty();
            // The page runs in a modal dialog inside the menu's click: a timer plays the player,
            // who picks the file and, once the page says the picture was saved, closes the page.
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 QWidget* view = nullptr;
                                 Poker::scl::IBanner* page =
                                     programtest::shownPage("/change-avatar", nullptr, &view);
                                 // The page is null until the dialog is up. Once the closing click
                                 // was made, further ticks do nothing, so a page that is still
                                 // going away is not clicked again.
                                 if (page == nullptr || closed)
                                     return;
                                 // One step per tick, so the page can react in between. The flag
                                 // stays false when the element is absent or hidden, and the next
                                 // tick tries again.
                                 if (!fileClicked)
                                 {
                                     fileClicked = clickOnPage(view, page, "select-file");
                                     return;
                                 }
                                 // Overwritten on each tick, so that after a failed upload the
                                 // expectation below prints the last words the page showed.
                                 // Closing needs just the word "saved"; the full sentence is
                                 // compared at the end.
                                 status = run(page, "document.getElementById('status').innerText");
                                 if (status.find("saved") != std::string::npos)
                                     closed = clickOnPage(view, page, "on-close");
                             });
            // Has to run before the menu click, which does not return while the dialog is open.
            // Started afterwards, nothing would pick the file or close the page.
            driver.start();
            menuClicked = programtest::clickMenuBarItem(lobby, kAvatarManagerCommand);
            // Both conditions are needed: the closing click was made, and the page is really gone.
            // If the page did not open at all, closed stays false and the wait runs to its limit.
            programtest::waitUntil([&]
                                   { return closed && programtest::shownPage("/change-avatar") == nullptr; },
                                   roomtest::kLimit);
            driver.stop();
            // The room's details name the new picture; the lobby shows it without a restart.
            shown = programtest::waitUntil(
                [&]
                {
                    // Both values are refreshed on every poll, so after a timeout the failure
                    // message tells the last id and the last difference. The pixels decide; the id
                    // is compared separately below.
                    avatarAfter = model->account().info().avatar;
                    mismatch = programtest::pictureMismatch(shownLobbyAvatar(lobby), quartersPicture(96));
                    return mismatch.empty();
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); }, "the lobby");
            shot = qobject_cast<QWidget*>(lobby.qObject())
                       ->grab()
                       .save(programtest::screenshotPath("flow-avatar-uploaded"));
            return 0;
        });
    EXPECT_EQ(status_, 0);
    ASSERT_TRUE(loggedIn);
    EXPECT_TRUE(menuClicked);
    EXPECT_TRUE(defaultFirst) << "the lobby showed the picture before its upload";
    EXPECT_TRUE(fileClicked);
    EXPECT_EQ(chooser.calls.size(), 1u);
    EXPECT_EQ(status, "Your picture was saved.");
    EXPECT_TRUE(closed);
    // The room picks the id of an uploaded picture, so the test can only ask for a different one.
    // The gallery test knows its id and compares it exactly.
    EXPECT_NE(avatarAfter, avatarBefore);
    EXPECT_TRUE(shown) << mismatch << " avatar " << avatarBefore << " -> " << avatarAfter;
    EXPECT_TRUE(shot);
}

// The timer walks through four steps, at most one per tick: the page's pictures are loaded, the
// shot is taken, a gallery picture is picked, the page is closed. Each flag turns true only when
// its step succeeded and the next step waits for it, so the first false flag names the step that
// got stuck.
TEST(AvatarFlow, TheAvatarPageShowsThePlayersPictureAndAGalleryPickBecomesTheLobbysPicture)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({}, {kPlayer});
    programtest::copyRoomSite(setup);
    bool loggedIn = false, menuClicked = false, currentShown = false, picked = false, closed = false;
    bool shown = false, shot = false, pageShot = false;
    std::string current, gallery, status, mismatch;
    uint32_t avatarBefore = 0, chosen = 0, avatarAfter = 0;
    const int result = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](CTableWindows& windows, Poker::forms::CMainLobby& lobby) -> int
        {
            Poker::cdm::CClientDataModel* model = windows.m_manager->dataModel();
            // The lambda assigns the id and then tests it: zero means that the account's details
            // have not named a picture yet. Going on with zero would make the comparison with the
            // page's picture below fail for good.
            programtest::waitUntil([&] { return (avatarBefore = model->account().info().avatar) != 0; },
                                   roomtest::kLimit);
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(
                &driver, &QTimer::timeout,
                [&]
                {
                    QWidget* window = nullptr;
                    QWidget* view = nullptr;
                    Poker::scl::IBanner* page = programtest::shownPage("/change-avatar", &window, &view);
                    if (page == nullptr || closed)
                        return;
                    if (!currentShown)
                    {
                        // The player's picture, loaded, and the gallery's pictures, each loaded.
                        current = run(page, "(function () { var c = document.getElementById('current'); "
                                            "return c && c.complete && c.naturalWidth > 0 ? "
                                            "c.dataset.avatar : ''; })()");
                        // Builds one word per gallery button, separated by blanks: the id, "(not
                        // loaded)" if its image is not there yet, and "*" if the button carries a
                        // class. Three buttons could give "1001 1002* 1003(not loaded)", which
                        // does not pass the check below until the third image has loaded.
                        gallery = run(page, "Array.prototype.map.call(document.querySelectorAll('#gallery "
                                            "button'), function (b) { var i = b.querySelector('img'); return "
                                            "b.dataset.avatar + (i.complete && i.naturalWidth > 0 ? '' : "
                                            "'(not loaded)') + (b.className ? '*' : ''); }).join(' ')");
                        // The script leaves current empty until the image has loaded, so the
                        // equality covers both the right id and a finished picture. At least one
                        // button must also be starred. Otherwise the next tick reads everything
                        // again.
                        currentShown = current == std::to_string(avatarBefore) &&
                                       gallery.find("not loaded") == std::string::npos &&
                                       gallery.find('*') != std::string::npos;
                        return;
                    }
                    // The picture is taken once the page's picture of the player is drawn in it.
                    if (!pageShot)
                    {
                        // The order matters: the shot is saved only after the drawn check has
                        // passed, since a loaded image may not have been painted into the window
                        // yet.
                        pageShot = pictureDrawn(window, view, page, "current") &&
                                   saveShot(window, "flow-avatar-page");
                        return;
                    }
                    if (!picked)
                    {
                        // The pick must differ from the present picture, or the wait for the
                        // change would be satisfied at once. An account at 1003 gets 1002; any
                        // other one, such as 1001, gets 1003.
                        chosen = avatarBefore == 1003 ? 1002 : 1003;
                        picked = clickOnPage(view, page, "gallery-" + std::to_string(chosen));
                        return;
                    }
                    // The page shows the answer's picture and its words in one step: the words are
                    // read once the picture is there, so an answer between two reads is not missed.
                    if (model->account().info().avatar == chosen &&
                        run(page, "document.getElementById('current').dataset.avatar") ==
                            std::to_string(chosen))
                    {
                        status = run(page, "document.getElementById('status').innerText");
                        closed = clickOnPage(view, page, "on-close");
                    }
                });
            driver.start();
            menuClicked = programtest::clickMenuBarItem(lobby, kAvatarManagerCommand);
            programtest::waitUntil([&]
                                   { return closed && programtest::shownPage("/change-avatar") == nullptr; },
                                   roomtest::kLimit);
            driver.stop();
            // The expected picture is read from the room's own document folder, where the
            // subfolder is the id modulo 1000: 1003 lies at avatars/3/1003.png.
            const QImage picture(QString::fromStdString(setup.docs()) + "/avatars/" +
                                 QString::number(chosen % 1000) + "/" + QString::number(chosen) + ".png");
            shown = programtest::waitUntil(
                [&]
                {
                    avatarAfter = model->account().info().avatar;
                    mismatch = programtest::pictureMismatch(shownLobbyAvatar(lobby), picture);
                    return mismatch.empty();
                },
                roomtest::kLimit);
            programtest::waitForPagesDrawn([&] { return programtest::widgetOf(&lobby); }, "the lobby");
            shot = qobject_cast<QWidget*>(lobby.qObject())
                       ->grab()
                       .save(programtest::screenshotPath("flow-avatar-gallery-picked"));
            return 0;
        });
    EXPECT_EQ(result, 0);
    ASSERT_TRUE(loggedIn);
    EXPECT_TRUE(menuClicked);
    EXPECT_TRUE(currentShown) << "current " << current << " of " << avatarBefore << "; gallery " << gallery;
    // The first four characters are the first button's id. An empty gallery text gives an empty
    // substring, so this fails with a message instead of throwing.
    EXPECT_EQ(gallery.substr(0, 4), "1001") << gallery;
    EXPECT_TRUE(pageShot);
    EXPECT_TRUE(picked);
    EXPECT_EQ(status, "This picture is yours now.");
    EXPECT_TRUE(closed);
    EXPECT_EQ(avatarAfter, chosen);
    EXPECT_TRUE(shown) << mismatch;
    EXPECT_TRUE(shot);
}

// The session's return value tells where an early end happened: 4 for no table or no table window,
// 5 for no seat, 6 for no menu button. Zero means that all steps were reached, not that they
// succeeded; the flags tell that.
TEST(AvatarFlow, ChangeAvatarInTheTableMenuOpensTheAvatarPageAndThePickShowsAtTheOwnSeat)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"}, {kPlayer});
    programtest::copyRoomSite(setup);
    bool loggedIn = false, seated = false, menuShown = false, itemClicked = false, pageShown = false;
    bool closed = false, shot = false, picked = false, seatShows = false, seatShot = false;
    uint32_t chosen = 0, seatAvatar = 0;
    std::string why, seatMismatch;
    const int result = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](CTableWindows& windows, Poker::forms::CMainLobby&) -> int
        {
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(windows, 'H', programtest::isOpenTableWithBots);
            // A table id of zero means that the wait found no fitting table, so it is tested
            // before a window is opened.
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 4;
            const uint32_t tableId = table.m_tableId;
            const programtest::SSeatBuyIn buyIn = programtest::buyInAtFreeSeat(tableId);
            why = buyIn.seen;
            seated = buyIn.okPressed && programtest::waitUntil(
                                            [&]
                                            {
                                                return programtest::withTableWindow(
                                                    tableId,
                                                    [](Poker::forms::CTableDialog& w)
                                                    {
                                                        const auto& drawn =
                                                            w.dataHelper()->drawingStateBase();
                                                        // The client index counts as a seat only while it
                                                        // lies inside the seat list. With six seats, 0 to 5
                                                        // is the player's own seat and 6 or more means that
                                                        // he has none.
                                                        return drawn.m_clientIdx < drawn.m_seats.size();
                                                    });
                                            },
                                            roomtest::kLimit);
            if (!seated)
                return 5;
            // The window is looked up again by its id, not kept from the opening, because the
            // waits in between run the event loop and the window may have changed or closed
            // meanwhile.
            Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
            auto* menuButton = window != nullptr
                                   ? dynamic_cast<Poker::scl::IButton*>(window->controlAt("/btnmenu"))
                                   : nullptr;
            if (menuButton == nullptr)
                return 6;
            window->activate();
            programtest::click(Poker::scl::WIN(menuButton));
            menuShown = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        tableId, [](Poker::forms::CTableDialog& w)
                        { return panelOf<Poker::forms::CTableMenuPanel>(w) != nullptr; });
                },
                roomtest::kLimit);
            // The panel exists before it has finished coming in; waiting for the drawn table lets
            // the item settle before it is clicked.
            programtest::waitForTableDrawn(tableId, "the table menu come in");
            // The page runs modally inside the item's click: a timer looks at it and closes it.
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 QWidget* pageWindow = nullptr;
                                 QWidget* view = nullptr;
                                 Poker::scl::IBanner* page =
                                     programtest::shownPage("/change-avatar", &pageWindow, &view);
                                 if (page == nullptr || closed)
                                     return;
                                 if (!pageShown)
                                 {
                                     // The page counts as shown only when its picture is drawn.
                                     // The shot belongs to the same tick and is not repeated: if
                                     // saving fails, pageShown is already true and shot stays
                                     // false.
                                     pageShown = pictureDrawn(pageWindow, view, page, "current");
                                     shot = pageShown && saveShot(pageWindow, "flow-avatar-from-table");
                                     return;
                                 }
                                 // A gallery picture, then the page closed once it is the player's.
                                 if (!picked)
                                 {
                                     // Here the present id comes from the page itself. A page at
                                     // "1004" gets 1001, any other answer 1004, so the pick is
                                     // always a change. After a click that failed, the choice is
                                     // worked out afresh.
                                     const std::string now =
                                         run(page, "document.getElementById('current').dataset.avatar");
                                     chosen = now == "1004" ? 1001 : 1004;
                                     picked = clickOnPage(view, page, "gallery-" + std::to_string(chosen));
                                     return;
                                 }
                                 if (run(page, "document.getElementById('current').dataset.avatar") ==
                                     std::to_string(chosen))
                                     closed = clickOnPage(view, page, "on-close");
                             });
            driver.start();
            itemClicked = programtest::withTableWindow(
                tableId,
                [](Poker::forms::CTableDialog& w)
                {
                    Poker::forms::CTableMenuPanel* menu = panelOf<Poker::forms::CTableMenuPanel>(w);
                    // The panel is looked up inside the call and used at once, so no pointer to it
                    // outlives the table's event handling. A menu that has closed since gives
                    // false.
                    return menu != nullptr && programtest::click(menu->item(41675));
                });
            // On the old road nothing opens: the wait ends at its limit.
            programtest::waitUntil([&]
                                   { return closed && programtest::shownPage("/change-avatar") == nullptr; },
                                   roomtest::kLimit);
            driver.stop();
            // The player's own seat shows the picture he chose, without a new seat or a restart.
            const QImage picture(QString::fromStdString(setup.docs()) + "/avatars/" +
                                 QString::number(chosen % 1000) + "/" + QString::number(chosen) + ".png");
            seatShows = programtest::waitUntil(
                [&]
                {
                    return programtest::withTableWindow(
                        tableId,
                        [&](Poker::forms::CTableDialog& w)
                        {
                            const auto& drawn = w.dataHelper()->drawingStateBase();
                            // Both guards come before the seat is indexed: the player may have
                            // lost his seat, and the window may have no graphics yet. Either case
                            // counts as not shown, and the poll goes on.
                            if (drawn.m_clientIdx >= drawn.m_seats.size() || w.graphicsData() == nullptr)
                                return false;
                            seatAvatar = drawn.m_seats[drawn.m_clientIdx].m_avatarId;
                            // The state lists seats by the server's index, the graphics by drawn
                            // position, so the index is mapped before the picture is fetched. The
                            // id comes from the first list and the pixels from the second; both
                            // must match, since the id can change before the new picture is there.
                            const int position = w.graphicsData()->mapSeatIndex(int(drawn.m_clientIdx));
                            const QImage shown = w.graphicsData()
                                                     ->m_seats.at(size_t(position))
                                                     .m_ownLook.m_avatarImage.qPixmap()
                                                     .toImage();
                            seatMismatch = programtest::pictureMismatch(shown, picture);
                            return seatAvatar == chosen && seatMismatch.empty();
                        });
                },
                roomtest::kLimit);
            programtest::waitForTableDrawn(tableId, "the own seat with the chosen picture");
            seatShot = programtest::saveShot(programtest::tableWindow(tableId), "flow-avatar-table-seat");
            return 0;
        });
    EXPECT_EQ(result, 0) << why;
    ASSERT_TRUE(loggedIn);
    EXPECT_TRUE(seated) << why;
    EXPECT_TRUE(menuShown);
    EXPECT_TRUE(itemClicked);
    EXPECT_TRUE(pageShown) << "Change avatar opened no avatar page";
    EXPECT_TRUE(shot);
    EXPECT_TRUE(picked);
    EXPECT_TRUE(closed);
    EXPECT_TRUE(seatShows) << "seat avatar " << seatAvatar << " of " << chosen << "; " << seatMismatch;
    EXPECT_TRUE(seatShot);
}

// A click on the own plate with the right button opens the table's menu for the seat; its Change
// avatar opens the avatar page ("flow-avatar-plate-menu.png").
TEST(AvatarFlow, ARightClickOnTheOwnPlateOpensTheMenuWhoseChangeAvatarOpensTheAvatarPage)
{
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", "1");
    programtest::CRoomWithContent setup({"--bot-delay-ms", "50", "--hand-pause-ms", "200"}, {kPlayer});
    programtest::copyRoomSite(setup);
    bool loggedIn = false, seated = false, menuShown = false, itemEnabled = false, itemClicked = false;
    bool pageShown = false, closed = false, menuShot = false;
    std::string why, pageState;
    const int result = programtest::runInLobby(
        setup, kPlayer, loggedIn,
        [&](CTableWindows& windows, Poker::forms::CMainLobby&) -> int
        {
            const Poker::CTableInfoPermanent table =
                programtest::waitForTable(windows, 'H', programtest::isOpenTableWithBots);
            if (table.m_tableId == 0 || programtest::openTableWindow(windows, table) == nullptr)
                return 4;
            const uint32_t tableId = table.m_tableId;
            const programtest::SSeatBuyIn buyIn = programtest::buyInAtFreeSeat(tableId);
            why = buyIn.seen;
            // Being seated is judged by the plate on screen: a negative x from ownPlatePoint means
            // that there is no own plate to click.
            seated = buyIn.okPressed && programtest::waitUntil(
                                            [&]
                                            {
                                                return programtest::withTableWindow(
                                                    tableId, [](Poker::forms::CTableDialog& w)
                                                    { return programtest::ownPlatePoint(w).x() >= 0; });
                                            },
                                            roomtest::kLimit);
            if (!seated)
                return 5;
            programtest::waitForTableDrawn(tableId, "the own seat taken");
            // Two waits are nested: the inner one gives a single right click three seconds to
            // bring up the menu, the outer one repeats the whole attempt until the limit. One
            // click that has no effect therefore does not fail the test.
            menuShown = programtest::waitUntil(
                [&]
                {
                    Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
                    QWidget* widget = programtest::widgetOf(window);
                    if (widget == nullptr)
                        return false;
                    // The click goes to a point on the screen, so the table window has to be in
                    // front or another window could receive it. The plate's point is worked out
                    // anew for each attempt.
                    window->activate();
                    const QPoint at = programtest::ownPlatePoint(*window);
                    if (at.x() < 0 || !programtest::realRightClickAt(widget->mapToGlobal(at)))
                        return false;
                    return programtest::waitUntil(
                        [&]
                        {
                            return programtest::withTableWindow(tableId, [](Poker::forms::CTableDialog& w)
                                                                { return w.contextMenuShown(); });
                        },
                        std::chrono::seconds(3));
                },
                roomtest::kLimit);
            // Every link from the window to the action may be null, so each one is tested before
            // the next is taken, and a gap anywhere ends the session with 6.
            Poker::forms::CTableDialog* window = programtest::tableWindow(tableId);
            Poker::scl::IMenu* menu = window != nullptr ? window->contextMenu() : nullptr;
            auto* qmenu = menu != nullptr ? qobject_cast<QMenu*>(menu->qObject()) : nullptr;
            Poker::scl::IMenuItem* item = menu != nullptr ? menu->findItem(41675) : nullptr;
            auto* action = item != nullptr ? qobject_cast<QAction*>(item->qObject()) : nullptr;
            if (!menuShown || qmenu == nullptr || action == nullptr)
                return 6;
            // State and picture of the menu are recorded before the click, because a popup menu
            // closes when its item is chosen.
            itemEnabled = action->isEnabled() && action->isVisible();
            menuShot = qmenu->grab().save(programtest::screenshotPath("flow-avatar-plate-menu"));
            // The page runs modally inside the item's click: a timer looks at it and closes it.
            QTimer driver;
            driver.setInterval(50);
            QObject::connect(&driver, &QTimer::timeout,
                             [&]
                             {
                                 QWidget* pageWindow = nullptr;
                                 QWidget* view = nullptr;
                                 Poker::scl::IBanner* page =
                                     programtest::shownPage("/change-avatar", &pageWindow, &view);
                                 if (page == nullptr || closed)
                                     return;
                                 if (!pageShown)
                                 {
                                     pageShown = pictureDrawn(pageWindow, view, page, "current");
                                     // The page's state is kept only while its picture is not
                                     // drawn, so the failure message below tells what the page
                                     // held at the last unsuccessful look.
                                     if (!pageShown)
                                         pageState = run(page, kPageState);
                                     return;
                                 }
                                 // Nothing is picked here: a tick after the picture was seen, the
                                 // page is closed and the account keeps its avatar.
                                 closed = clickOnPage(view, page, "on-close");
                             });
            driver.start();
            // The action's rectangle is in the menu's coordinates and is mapped to the screen for
            // a real click at its middle, so the entry has to be reachable by mouse and not merely
            // triggerable in code.
            itemClicked =
                programtest::realClickAt(qmenu->mapToGlobal(qmenu->actionGeometry(action).center()));
            programtest::waitUntil([&]
                                   { return closed && programtest::shownPage("/change-avatar") == nullptr; },
                                   roomtest::kLimit);
            driver.stop();
            return 0;
        });
    EXPECT_EQ(result, 0) << why;
    ASSERT_TRUE(loggedIn);
    EXPECT_TRUE(seated) << why;
    EXPECT_TRUE(menuShown) << "a right click on the own plate opened no menu";
    EXPECT_TRUE(itemEnabled) << "Change avatar is not offered on the own plate";
    EXPECT_TRUE(menuShot);
    EXPECT_TRUE(itemClicked);
    EXPECT_TRUE(pageShown) << "Change avatar opened no avatar page with the picture drawn; the page: "
                           << pageState;
    EXPECT_TRUE(closed);
}

} // namespace screenavatartest
