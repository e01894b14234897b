// The main lobby in a real window under Xvfb: "lobby.png" as it starts, "lobby-de.png" in German,
// "lobby-tournaments.png" (special tournaments), "lobby-rummy.png" and "lobby-rummy-de.png" (the rummy tab,
// no poker side panel, none either when a dialog over it goes), the filter panels open, the Chinese tab's
// panel ("lobby-chinese-filters*.png"), "mainlobby-casino-tabs.png" (category tabs) and "lobby-covered.png",
// the screen with a dialog over the banner, which then shows its still image; the banner stays still while a
// second covering dialog is shown; "mainlobby-more-menu.png", the more menu open for a logged-out player.
#include "hostwindow.h"
#include "mainlobbyfixture.h"
#include "mainlobbymodel.h"
#include "recordingbannerview.h"

#include "forms/view_filters_extended/filterpanel.h"
#include "forms/view_filters_extended/plainfilterpanels.h"
#include "gui/base/cskinsmanagers.h"
#include "scl/ui/istatic.h"

#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QTest>
#include <QWidget>

using namespace lobbytest;
using Poker::forms::CMainLobby;
using Poker::scl::WIN;

namespace
{

QString path(const char* name)
{
    return kavtest::screenshotDir() + "/" + name + qEnvironmentVariable("KAV_SCREENSHOT_SUFFIX") + ".png";
}

QString saveLobby(CMainLobby& lobby, const char* name)
{
    auto* widget = qobject_cast<QWidget*>(lobby.qObject());
    if (!widget)
        return QString();
    widget->show();
    widget->raise();
    if (!QTest::qWaitForWindowExposed(widget))
        return QString();
    QTest::qWait(100);
    return widget->grab().save(path(name)) ? path(name) : QString();
}

// The live page gives way to its still image: the banner's own window is hidden (the still image,
// when the page could be grabbed, lies in its place).
bool stillImageShown(Poker::scl::IBanner* banner)
{
    return WIN(banner)->isHidden();
}

} // namespace

class MainLobbyScreen : public MainLobby
{
protected:
    kavtest::CRecordingBannerViews m_views;
};

TEST_F(MainLobbyScreen, TheLobbyAsItStarts)
{
    CMainLobby& lobby = start();
    lobby.setStatusText("Ready");
    EXPECT_FALSE(saveLobby(lobby, "lobby").isEmpty());
}

TEST_F(MainLobbyScreen, TheLobbyInGerman)
{
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    skin.setSuffix("de");
    Poker::CLocalizedStringBundle::instance().setSuffix("de");
    CMainLobby& lobby = start();
    lobby.setStatusText("Bereit");
    const QString shot = saveLobby(lobby, "lobby-de");
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
    EXPECT_FALSE(shot.isEmpty());
}

// The rummy tab: its tables and its own banner, no poker jackpot plate and no poker tiles on the
// right ("lobby-rummy.png", "lobby-rummy-de.png").
TEST_F(MainLobbyScreen, TheRummyTabWithoutThePokerSidePanel)
{
    m_factory.withJackpot = true;
    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
        skin.setSuffix(language);
        Poker::CLocalizedStringBundle::instance().setSuffix(language);
        CMainLobby& lobby = start();
        lobby.setStatusText(*language ? "Bereit" : "Ready");
        lobby.buttonClicked(lobby.button(10857));
        const QString shot = saveLobby(lobby, *language ? "lobby-rummy-de" : "lobby-rummy");
        skin.setSuffix("");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        EXPECT_EQ(lobby.activeTabIndex(), 29);
        for (Poker::scl::IWindow* w :
             {WIN(lobby.jackpotPanel()), WIN(lobby.bannerAt(0)), WIN(lobby.bannerAt(1))})
            EXPECT_TRUE(w->isHidden());
        EXPECT_FALSE(shot.isEmpty());

        // A dialog over the tiles' place comes and goes: no tile and no still image of one shows.
        Poker::scl::IBanner* tile = lobby.bannerAt(1);
        const Poker::scl::CPoint tileTopLeft = WIN(tile)->parentWindow(false)->mapToGlobal(
            Poker::scl::CPoint(WIN(tile)->windowRect().x, WIN(tile)->windowRect().y));
        const auto stillShown = [tile]
        {
            Poker::scl::IStatic* still = tile->snapshot();
            return still != nullptr && WIN(still)->isWindow() && !WIN(still)->isHidden();
        };
        kavtest::CHostWindow over(0, &m_session, &m_pump);
        over.window().setWindowRect(Poker::scl::CPosition(tileTopLeft.x - 40, tileTopLeft.y + 10, 240, 160));
        over.show();
        lobby.WillShowHide(true, false, &lobby, &over.dialog());
        EXPECT_FALSE(stillShown());
        WIN(&over.dialog())->showWindowImmediately(false);
        lobby.WillShowHide(false, false, &lobby, &over.dialog());
        EXPECT_FALSE(stillShown());
        for (Poker::scl::IBanner* b : {lobby.bannerAt(0), lobby.bannerAt(1)})
            EXPECT_TRUE(WIN(b)->isHidden()) << "a tile back on the rummy tab when the dialog went";

        // All games: the plate and the tiles are back.
        lobby.buttonClicked(lobby.button(10844));
        for (Poker::scl::IWindow* w :
             {WIN(lobby.jackpotPanel()), WIN(lobby.bannerAt(0)), WIN(lobby.bannerAt(1))})
            EXPECT_FALSE(w->isHidden());
    }
}

TEST_F(MainLobbyScreen, TheTournamentsView)
{
    CMainLobby& lobby = start();
    lobby.setStatusText("Ready");
    lobby.buttonClicked(lobby.button(10854));
    lobby.buttonClicked(lobby.button(10071));
    EXPECT_EQ(lobby.activeTabIndex(), 32);
    EXPECT_FALSE(saveLobby(lobby, "lobby-tournaments").isEmpty());
}

// A filter panel opened stands between the filter bar and the list, which gets shorter:
// "lobby-filters-open.png" (cash tables), "lobby-tournament-filters-open.png" and
// "lobby-sitandgo-filters.png" (the classic panel, always open).
TEST_F(MainLobbyScreen, TheFilterPanelsOpenAboveAShorterList)
{
    CMainLobby& lobby = start();
    lobby.setStatusText("Ready");
    const auto open = [&lobby](int slot)
    {
        auto* panel = dynamic_cast<Poker::forms::CFilterCombinedPanelBase*>(lobby.filterPanel(slot));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isCollapsed());
        panel->buttonClicked(panel->collapseButton());
        EXPECT_FALSE(panel->isCollapsed());
    };
    open(0);
    EXPECT_FALSE(saveLobby(lobby, "lobby-filters-open").isEmpty());
    lobby.buttonClicked(lobby.button(10854));
    EXPECT_EQ(lobby.activeTabIndex(), 32);
    open(1);
    EXPECT_FALSE(saveLobby(lobby, "lobby-tournament-filters-open").isEmpty());
    lobby.buttonClicked(lobby.button(10855));
    EXPECT_EQ(lobby.activeTabIndex(), 33);
    EXPECT_FALSE(saveLobby(lobby, "lobby-sitandgo-filters").isEmpty());
}

// The Chinese tab's "More filters" panel spans the list below it, folded and open:
// "lobby-chinese-filters.png", "lobby-chinese-filters-open.png" and their "-de" twins.
TEST_F(MainLobbyScreen, TheChineseTabsFilterPanelSpansTheList)
{
    for (const char* language : {"", "de"})
    {
        SCOPED_TRACE(language);
        Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
        skin.setSuffix(language);
        Poker::CLocalizedStringBundle::instance().setSuffix(language);
        CMainLobby& lobby = start();
        lobby.setStatusText(*language ? "Bereit" : "Ready");
        lobby.buttonClicked(lobby.button(10834));
        EXPECT_EQ(lobby.activeTabIndex(), 13);
        const std::string suffix = *language ? "-de" : "";
        auto* panel = dynamic_cast<Poker::forms::CPlainFilterPanelBase*>(lobby.filterPanel(2));
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->isFoldable());
        // The fold button on screen, whichever of the two it is.
        const auto toggle = [panel]
        {
            for (Poker::scl::IButton* b : {panel->collapseButton(), panel->expandButton()})
                if (b && WIN(b)->isWindow() && !WIN(b)->isHidden())
                {
                    panel->buttonClicked(b);
                    return;
                }
        };
        // The panel keeps the player's last choice: the shot starts from the folded panel.
        if (!panel->isFolded())
            toggle();
        ASSERT_TRUE(panel->isFolded());
        const QString folded = saveLobby(lobby, ("lobby-chinese-filters" + suffix).c_str());
        toggle();
        EXPECT_FALSE(panel->isFolded());
        const QString open = saveLobby(lobby, ("lobby-chinese-filters-open" + suffix).c_str());
        skin.setSuffix("");
        Poker::CLocalizedStringBundle::instance().setSuffix("");
        EXPECT_EQ(WIN(panel)->windowRect().width, WIN(lobby.visibleGrid(13))->windowRect().width);
        EXPECT_FALSE(folded.isEmpty());
        EXPECT_FALSE(open.isEmpty());
    }
}

TEST_F(MainLobbyScreen, TheCasinoLobbyWithItsCategoryTabs)
{
    m_factory.withCasino = true;
    CMainLobby& lobby = start();
    lobby.setStatusText("Ready");
    lobby.buttonClicked(lobby.button(11999));
    lobby.buildCasinoTabs({{"all", "All"}, {"slots", "Slots"}, {"table", "Table"}, {"live", "Live"}}, true);
    lobby.buttonClicked(lobby.button(12801));
    EXPECT_EQ(lobby.activeTabIndex(), -1);
    EXPECT_FALSE(saveLobby(lobby, "mainlobby-casino-tabs").isEmpty());
}

TEST_F(MainLobbyScreen, ADialogOverTheBannerTurnsItIntoAStillImage)
{
    CMainLobby& lobby = start();
    ASSERT_FALSE(saveLobby(lobby, "lobby").isEmpty());
    Poker::scl::IBanner* banner = lobby.bannerAt(1);
    ASSERT_TRUE(WIN(banner)->isWindow());
    // The information banner and banner 1 got their pages.
    EXPECT_EQ(m_manager.bannerPages, 2);
    const Poker::scl::CPosition lobbyRect = WIN(&lobby)->windowRect();
    const Poker::scl::CPoint bannerTopLeft = WIN(banner)->parentWindow(false)->mapToGlobal(
        Poker::scl::CPoint(WIN(banner)->windowRect().x, WIN(banner)->windowRect().y));

    kavtest::CHostWindow first(0, &m_session, &m_pump);
    kavtest::CHostWindow second(0, &m_session, &m_pump);
    kavtest::CHostWindow elsewhere(0, &m_session, &m_pump);
    first.window().setWindowRect(
        Poker::scl::CPosition(bannerTopLeft.x - 200, bannerTopLeft.y + 40, 320, 220));
    second.window().setWindowRect(
        Poker::scl::CPosition(bannerTopLeft.x + 100, bannerTopLeft.y + 60, 300, 200));
    elsewhere.window().setWindowRect(Poker::scl::CPosition(lobbyRect.x + 16, lobbyRect.y + 400, 200, 120));

    elsewhere.show();
    lobby.WillShowHide(true, false, &lobby, &elsewhere.dialog());
    EXPECT_FALSE(stillImageShown(banner));

    first.show();
    lobby.WillShowHide(true, false, &lobby, &first.dialog());
    EXPECT_TRUE(stillImageShown(banner));
    second.show();
    lobby.WillShowHide(true, false, &lobby, &second.dialog());
    QTest::qWait(200);
    const QPixmap screen = QGuiApplication::primaryScreen()->grabWindow(0);
    EXPECT_TRUE(screen.save(path("lobby-covered")));

    WIN(&second.dialog())->showWindowImmediately(false);
    lobby.WillShowHide(false, false, &lobby, &second.dialog());
    EXPECT_TRUE(stillImageShown(banner));
    WIN(&first.dialog())->showWindowImmediately(false);
    lobby.WillShowHide(false, false, &lobby, &first.dialog());
    EXPECT_FALSE(stillImageShown(banner));
}

class MainLobbyMoreMenuScreen : public MainLobbyScreen, public ::testing::WithParamInterface<const char*>
{
};

// "mainlobby-more-menu.png" logged out in English, "mainlobby-more-menu-de.png" logged in in German
// (its longest rows, "Bestätigung in zwei Schritten…", shown whole).
TEST_P(MainLobbyMoreMenuScreen, TheMoreMenuOverTheLobby)
{
    const std::string language = GetParam();
    Poker::CLocalizedStringBundle& skin = Poker::gui::CClientSkinsManager::instance().m_strings;
    skin.setSuffix(language.c_str());
    Poker::CLocalizedStringBundle::instance().setSuffix(language.c_str());
    CListModel model;
    model.ready = true;
    model.loggedIn = !language.empty();
    Poker::forms::setMainLobbyModel(&model);
    CMainLobby& lobby = start();
    lobby.setStatusText("Ready");
    lobby.buttonClicked(lobby.button(12868));
    for (int i = 0; i < 5; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_NE(lobby.moreMenuPanel(), nullptr);
    auto* panel = qobject_cast<QWidget*>(WIN(lobby.moreMenuPanel())->qObject());
    ASSERT_NE(panel, nullptr);
    qobject_cast<QWidget*>(lobby.qObject())->show();
    // The menu has slid in once it stands still where its skin puts it.
    QRect last;
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            const QRect now = panel->geometry();
            const bool still = panel->isVisible() && now == last && now.top() >= 0;
            last = now;
            return still;
        },
        5000));
    EXPECT_FALSE(
        saveLobby(lobby, language.empty() ? "mainlobby-more-menu" : "mainlobby-more-menu-de").isEmpty());
    m_lobby.reset();
    Poker::forms::setMainLobbyModel(nullptr);
    skin.setSuffix("");
    Poker::CLocalizedStringBundle::instance().setSuffix("");
}

INSTANTIATE_TEST_SUITE_P(Languages, MainLobbyMoreMenuScreen, ::testing::Values("", "de"),
                         [](const ::testing::TestParamInfo<const char*>& info) {
                             return std::string(info.param).empty() ? std::string("English")
                                                                    : std::string("German");
                         });
