// The lobby's side panels in a real window under Xvfb: "nav-controller.png" (three views deep),
// "jackpots-lobby.png" (a jackpot sliding in), "jackpots-quick.png" (the Quick back end),
// "jackpots-table.png" (a table's carousel on the table skin),
// "cashier-corner.png" (collapsed and expanded), "info-panel.png" and "more-less-bar.png" (collapsed,
// sliding, expanded), "user-info.png" (both money layouts; "user-info-quick.png" on Qt Quick) and
// "user-info-logged-out.png".

#include "lobbypanelsfixture.h"
#include "userinfofixture.h"

#include "forms/formskin.h"
#include "forms/lobbypanels/cinfopanel.h"
#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "gui/base/cskinsholder.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/cviewstackcontroller.h"

#include <QPainter>
#include <QTest>
#include <QWidget>

namespace formstest
{
namespace
{

using Poker::cdm::CNotification;

// Crosses from the panel interface to its window. The result is null for a null panel, a panel
// that is no window, a window not yet created, or one whose object is not a QWidget. grabPanel()
// turns that into a null image.
QWidget* widgetOf(Poker::gui::IPokerPanel* panel)
{
    Poker::scl::IWindow* window = dynamic_cast<Poker::scl::IWindow*>(panel);
    return window && window->isWindow() ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
}

QImage grabPanel(Poker::gui::IPokerPanel* panel)
{
    QWidget* widget = widgetOf(panel);
    return widget ? widget->grab().toImage() : QImage();
}

// A Quick panel has no widget: its part of the host window's picture.
QImage grabPanelIn(const kavtest::CHostWindow& host, Poker::gui::IPokerPanel* panel)
{
    // The widget is tried first, so a test can make the same call on both back ends.
    if (widgetOf(panel) != nullptr)
        return grabPanel(panel);
    Poker::scl::IWindow* window = dynamic_cast<Poker::scl::IWindow*>(panel);
    if (window == nullptr || !window->isWindow())
        return QImage();
    const Poker::scl::CPosition place = window->windowGeometry();
    // The panel's geometry is used as a rectangle in the host's picture. QImage::copy() does not
    // fail for parts outside the image but fills them with zero pixels, so the panel must lie
    // inside the host to be seen.
    return host.grab().copy(place.x, place.y, place.width, place.height);
}

// A null image counts as a failure, so a panel that could not be grabbed fails the expectation.
// The folder is not created here and must exist.
bool save(const QImage& image, const char* name)
{
    return !image.isNull() && image.save(kavtest::screenshotDir() + "/" + name + ".png");
}

// Pictures side by side with a gap, on the lobby's ground colour.
QImage beside(const std::vector<QImage>& images)
{
    int width = 8;
    int height = 0;
    for (const QImage& image : images)
    {
        width += image.width() + 8;
        height = std::max(height, image.height());
    }
    QImage sheet(width, height + 16, QImage::Format_ARGB32);
    sheet.fill(QColor(0x1a, 0x26, 0x33));
    QPainter painter(&sheet);
    int x = 8;
    for (const QImage& image : images)
    {
        painter.drawImage(x, 8, image);
        x += image.width() + 8;
    }
    return sheet;
}

class LobbyPanelsScreen : public LobbyPanelsTest
{
protected:
    // The host is shown before a test adds its panels. The jackpot amounts are set here too,
    // before any test sends its lobby state notification.
    void SetUp() override
    {
        LobbyPanelsTest::SetUp();
        host->show();
        panels.state.badBeatJackpot = 2500000;
        panels.state.monteCarloBoardJackpot = 120000;
        panels.state.smartJackpot = 45000;
    }
};

TEST_P(LobbyPanelsScreen, TheJackpotCarouselSlidingToTheNextJackpot)
{
    Poker::forms::IJackPotContainerPanel* carousel = addCarousel({0, 1, 2, 3, 4, 5});
    ASSERT_NE(carousel, nullptr);
    // The lobby's place lies beyond the host's 800 pixels: a Quick panel is taken from the host's
    // picture, so it moves inside.
    if (subsystem() == 1)
    {
        Poker::scl::IWindow* window = Poker::scl::WIN(carousel->containerPanel());
        Poker::scl::CPosition place = window->windowRect();
        place.x = 8;
        window->setWindowRect(place);
    }
    notify(carousel->containerPanel(), CNotification::ntLobbyStateUpdated);
    QTest::qWait(200);
    const QImage still = grabPanelIn(*host, carousel->containerPanel());
    // The handler is called directly with the button, so the step does not depend on mouse events
    // or window focus.
    carousel->navigation()->buttonClicked(carousel->m_forwardButton.get());
    // Half way through the slide.
    QTest::qWait(150);
    const QImage sliding = grabPanelIn(*host, carousel->containerPanel());
    // The last picture is taken only when the slide has ended. One step forward from type 0 must
    // leave type 1, the second in the list, on top.
    ASSERT_TRUE(settle([&] { return !animating(carousel); }));
    EXPECT_EQ(topType(carousel), 1);
    const QImage moved = grabPanelIn(*host, carousel->containerPanel());
    // Both back ends run this test, so each saves under a name of its own and does not overwrite
    // the other's picture.
    EXPECT_TRUE(
        save(beside({still, sliding, moved}), subsystem() == 1 ? "jackpots-quick" : "jackpots-lobby"));
}

// A table's carousel ("jackpots-table.png"): the table skin's layout through the manager of its
// key, placed as the table window places it; still, then sliding to the next jackpot.
TEST_P(LobbyPanelsScreen, TheTablesJackpotCarousel)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "shown on the widgets back end";
    auto& tables = Poker::gui::CClientTableSkinsManager::instance();
    // Manager 7 has to be added before it is fetched and before the carousel is created with the
    // same key.
    tables.addManager(7);
    // Removes the manager when the test's scope ends, also when a failed ASSERT returns early.
    struct CDrop
    {
        ~CDrop() { Poker::gui::CClientTableSkinsManager::instance().removeManager(7); }
    } drop;
    Poker::gui::CTableSkinsManager* table = tables.getManager(7);
    ASSERT_NE(table, nullptr);
    // The skin is loaded before loadControl() below asks this manager's loader for the panel's
    // layout.
    table->loadSelectedSkin(KAV_CONTENT_DIR, Poker::gui::CSkinsHolder::tableSkins().defaultSkinPath());
    Poker::forms::IJackPotContainerPanel* carousel = Poker::forms::IJackPotContainerPanel::createInstance(
        0, &session, &pump, "/table/jackpot-container-panel", {0, 1, 2}, 7);
    ASSERT_NE(carousel, nullptr);
    Poker::gui::IPokerPanel* panel = carousel->containerPanel();
    // The table manager's own loader places the panel in the host window, so the layout comes from
    // the table skin and not from the lobby's.
    table->m_resLoader.loadControl(&host->window(), -1, 0, panel);
    Poker::scl::WIN(panel)->showWindowImmediately(true);
    notify(panel, CNotification::ntLobbyStateUpdated);
    QTest::qWait(200);
    const QImage still = grabPanel(panel);
    carousel->navigation()->buttonClicked(carousel->m_forwardButton.get());
    QTest::qWait(150);
    const QImage sliding = grabPanel(panel);
    ASSERT_TRUE(settle([&] { return !animating(carousel); }));
    EXPECT_EQ(topType(carousel), 1);
    EXPECT_TRUE(save(beside({still, sliding, grabPanel(panel)}), "jackpots-table"));
    // This panel was not made through host->addPanel(), so the test destroys it itself. That
    // happens before the guard above removes the manager the panel was created with.
    Poker::gui::IPokerDialog::destroyPanel(panel);
}

TEST_P(LobbyPanelsScreen, TheCashierCornerCollapsedAndExpanded)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "the cashier corner is a widgets panel";
    // The state is logged out before the corner is built, so the first picture shows it without a
    // login.
    panels.loggedIn = false;
    Poker::forms::CCashierButtonPanel* corner = nullptr;
    host->addPanel(
        [&]
        {
            // The pointer is also kept with its concrete type, because isExpanded() is needed
            // later.
            corner = new Poker::forms::CCashierButtonPanel(&session, &pump);
            return corner;
        });
    ASSERT_NE(corner, nullptr);
    QTest::qWait(200);
    const QImage collapsed = grabPanel(corner);
    panels.loggedIn = true;
    panels.realMoney = 250000;
    // The login state and balance are changed first and announced second, so the corner finds the
    // new values when it is notified. It must count as expanded as soon as the call returns; the
    // wait after the check is for the picture.
    notify(corner, CNotification::ntAuthorizationStateUpdated);
    ASSERT_TRUE(corner->isExpanded());
    QTest::qWait(200);
    EXPECT_TRUE(save(beside({collapsed, grabPanel(corner)}), "cashier-corner"));
}

TEST_P(LobbyPanelsScreen, TheInfoNote)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "the info note is a widgets panel";
    Poker::forms::CInfoPanel* note = nullptr;
    host->addPanel(
        [&]
        {
            // The caption and the text are passed as string keys, not as the words to show.
            note = new Poker::forms::CInfoPanel(&session, &pump, nullptr, "/chest_of_money_key_info_panel",
                                                "dlg.chest-of-money-key-info-panel.caption",
                                                "dlg.chest-of-money-key-info-panel.info", nullptr, true);
            return note;
        });
    ASSERT_NE(note, nullptr);
    QTest::qWait(200);
    EXPECT_TRUE(save(grabPanel(note), "info-panel"));
}

// A stacked page of the navigation controller: a text in the middle of the view area.
class CPage : public Poker::gui::CWidgetPokerPanel
{
public:
    // The page takes no title of its own: what tells the pages apart is the item info handed to
    // the stack with each. The flag is cleared in the constructor, so it is set before the page
    // reaches any other object.
    CPage(Poker::cdm::IClientSessionState* session, Poker::cc::CNotificationPump* pump)
        : Poker::gui::CWidgetPokerPanel(session, pump, nullptr, true)
    {
        m_deleteOnClose = false;
    }
    Poker::gui::CResLoader& resLoader() const override { return Poker::forms::clientResLoader(); }
    Poker::CLocalizedStringBundle& stringBundle() const override { return Poker::forms::clientStrings(); }
    lum::base::CStringUtf8 skinPath() const override { return "/navigationcontroller/view-area"; }
    lum::base::CStringUtf8 placementKey() const override { return "page"; }
};

TEST_P(LobbyPanelsScreen, TheNavigationControllerThreeDeep)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "shown on the widgets back end";
    Poker::forms::INavigationControllerPanel* nav = nullptr;
    host->addPanel(
        [&]
        {
            // The controller starts with the "Account" page as its root; the two pages pushed
            // below make the stack three deep. A null controller is passed on as a null panel, and
            // the assertion after the call reports it.
            nav = Poker::forms::INavigationControllerPanel::createInstance(
                0, &session, &pump, new CPage(&session, &pump),
                new Poker::scl::CViewStackItemInfo("Account", "Account", ""), nullptr);
            return nav ? nav->navigationPanel() : nullptr;
        });
    ASSERT_NE(nav, nullptr);
    auto* dialog = dynamic_cast<Poker::gui::IPokerDialog*>(nav->navigationPanel());
    for (const char* title : {"Options", "Sounds"})
    {
        auto* page = new CPage(&session, &pump);
        // The page is first created as a panel in the view area and only then pushed. The lambda
        // hands back the page made above, because pushView() needs the same pointer.
        ASSERT_NE(dialog->createPanel(
                      Poker::scl::WIN(nav->viewArea()), [page] { return page; }, false, true),
                  nullptr);
        nav->stackController()->pushView(page, new Poker::scl::CViewStackItemInfo(title, title, "Done"),
                                         true);
        // Each push has to finish its animation before the next begins, and before the picture is
        // taken.
        ASSERT_TRUE(settle([&] { return !nav->stackController()->isAnimating(); }));
    }
    QTest::qWait(200);
    EXPECT_TRUE(save(grabPanel(nav->navigationPanel()), "nav-controller"));
}

TEST_P(LobbyPanelsScreen, TheMoreLessBarSlidingItsTabs)
{
    if (subsystem() == 1)
        GTEST_SKIP() << "the bar is a widgets panel";
    Poker::forms::CToggledControlsBarPanel* bar = nullptr;
    host->addPanel(
        [&]
        {
            bar =
                new Poker::forms::CToggledControlsBarPanel(&session, &pump, "/mainlobby/gtype-tab-bar-omaha");
            return bar;
        });
    ASSERT_NE(bar, nullptr);
    // The test owns the buttons, and the bar is given plain pointers to them. They must therefore
    // outlive their use in the bar; see clearControls() at the end.
    std::vector<std::unique_ptr<Poker::scl::IButton>> tabs;
    const Poker::scl::CPosition barRect = Poker::scl::WIN(bar)->windowRect();
    const char* const names[] = {"Omaha", "Omaha H/L", "5 Cards", "Courchevel", "6 Cards", "Big O"};
    for (int i = 0; i < 6; ++i)
    {
        tabs.emplace_back(Poker::scl::IButton::createInstance(0, bar));
        Poker::forms::clientResLoader().loadButton(&host->window(), -1, "/navigationcontroller/btn-right", 0,
                                                   names[i], *tabs.back());
        // The tabs stand in three columns 96 pixels apart, 88 wide with a gap of 8. Tab 4 falls in
        // column 1, at barRect.x + 104. Tabs 0 and 3 get the same rectangle, as do 1 and 4, and 2
        // and 5: the second group takes the place of the first.
        Poker::scl::WIN(tabs.back().get())
            ->setWindowRect(Poker::scl::CPosition(barRect.x + 8 + (i % 3) * 96, barRect.y + 2, 88, 26));
        // The second argument is true for the first three tabs and false for the last three, which
        // separates the two groups that share their places.
        bar->addControl(tabs.back().get(), i < 3);
    }
    QTest::qWait(200);
    const QImage collapsed = grabPanel(bar);
    bar->buttonClicked(&bar->moreButton());
    // Long enough for the slide to be under way, short enough to catch it before it ends. The
    // expanded picture waits for isSliding() to turn false instead of relying on a fixed time.
    QTest::qWait(120);
    const QImage sliding = grabPanel(bar);
    ASSERT_TRUE(settle([&] { return !bar->isSliding(); }));
    QTest::qWait(100);
    const QImage expanded = grabPanel(bar);
    // Three rows, all sized by the collapsed bar. For a bar of 300x30 the sheet is 316x122 with
    // rows at y = 8, 46 and 84. A bar that grew when expanded would be cut off or overlapped here.
    QImage sheet(collapsed.width() + 16, collapsed.height() * 3 + 32, QImage::Format_ARGB32);
    sheet.fill(QColor(0x1a, 0x26, 0x33));
    QPainter painter(&sheet);
    painter.drawImage(8, 8, collapsed);
    painter.drawImage(8, 16 + collapsed.height(), sliding);
    painter.drawImage(8, 24 + 2 * collapsed.height(), expanded);
    // Painting is ended before the sheet is saved.
    painter.end();
    EXPECT_TRUE(save(sheet, "more-less-bar"));
    // The buttons are destroyed when the test returns, while the bar belongs to the host's panels.
    // The bar must let go of its pointers first, or it would be left with dangling ones.
    bar->clearControls();
}

// Every test of the suite runs with 0 and with 1, where 1 is the Quick back end; tests of
// widgets-only panels skip themselves there.
INSTANTIATE_TEST_SUITE_P(BackEnds, LobbyPanelsScreen, ::testing::Values(0, 1), backEndName);

// The user information panel: logged in on both money layouts, then logged out.
class UserInfoScreen : public UserInfoTest
{
protected:
    void SetUp() override
    {
        UserInfoTest::SetUp();
        host->show();
    }
};

TEST_P(UserInfoScreen, LoggedInOnBothLayoutsAndLoggedOut)
{
    // Set before either panel is added, so both layouts are built with the same value.
    info.vip = 3;
    // Both layouts take the same place: each is taken alone.
    Poker::forms::IUserInfoPanel* custom = addUserInfo("/user-info-panel-custom");
    ASSERT_NE(custom, nullptr);
    QTest::qWait(200);
    const QImage customShot = grabPanelIn(*host, custom->userInfoPanel());
    // The picture taken above is an independent image and stays valid after its panel is removed.
    host->removePanel(custom->userInfoPanel());
    Poker::forms::IUserInfoPanel* generic = addUserInfo();
    ASSERT_NE(generic, nullptr);
    QTest::qWait(200);
    // The generic layout stands on the left, although it was grabbed second.
    EXPECT_TRUE(save(beside({grabPanelIn(*host, generic->userInfoPanel()), customShot}),
                     subsystem() == 1 ? "user-info-quick" : "user-info"));
    info.loggedIn = false;
    notify(generic->userInfoPanel(), CNotification::ntAuthorizationStateUpdated);
    QTest::qWait(200);
    // The logged-out picture is saved for the widgets back end only. On Quick the notification is
    // still delivered and given time to be handled.
    if (subsystem() == 0)
    {
        // A sheet of one picture gives it the same ground and 8-pixel margin as the others.
        EXPECT_TRUE(save(beside({grabPanelIn(*host, generic->userInfoPanel())}), "user-info-logged-out"));
    }
}

INSTANTIATE_TEST_SUITE_P(BackEnds, UserInfoScreen, ::testing::Values(0, 1), backEndName);

} // namespace
} // namespace formstest
