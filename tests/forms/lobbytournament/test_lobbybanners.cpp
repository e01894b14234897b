// The lobby's web banners over recording web views (offscreen): the game-type banner's panel type and
// jackpot pushed into its page (at once, a second after loading, only once the page defines the
// function, again while the page answers with nothing, the newest text by a pending push, never the same text
// twice), the promotions view that loads its page at its first showing, and the page loaded again when the
// room is ready.
#include "webformsfixture.h"

#include "timerdriver.h"

#include "cdm/cnotification.h"
#include "forms/mainlobby/clobbybannerpanels.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/base/qtcustomtimer.h"
#include "scl/base/scltimer.h"

namespace lobbybannerstest
{

namespace
{

using lum::base::CStringUtf8;
using Poker::forms::CGameTypeBannerPanel;
using Poker::forms::CPromotionsBannerPanel;

// The path names the element of the skin by its type attribute, so banners made from it are the
// common one rather than a page of some single game type.
const char* const kCommonBanner = "/mainlobby/gametype_banner[type=common]";

// Panels of both kinds share one session, pump and set of recorded page loads; the game-type
// banners live in the host window's panel list, the promotions views are owned by the fixture
// itself.
class LobbyBanners : public webtest::WebFormsTest
{
protected:
    void SetUp() override
    {
        WebFormsTest::SetUp();
        // The addresses must stand in the services before a panel is made, because a banner asks
        // for its page while its window is loaded; the tests then compare services.loaded with
        // these same strings.
        services.endpoints["GameTypeBannerURL"] = "https://127.0.0.1/site/banners/game-type.html";
        services.endpoints["PromotionsBannerURL"] = "https://127.0.0.1/site/banners/promotions.html";
        services.endpoints["RewardsBannerURL"] = "https://127.0.0.1/site/banners/rewards.html";
    }
    void TearDown() override
    {
        // The fixture keeps plain pointers here and hands the panels back through the host, so it
        // never deletes them itself.
        for (Poker::gui::IPokerPanel* panel : m_panels)
            host->removePanel(panel);
        // These panels have their windows inside the host's window, so they go before the base
        // class takes the host down.
        m_promotions.clear();
        WebFormsTest::TearDown();
    }
    // A game-type banner; the action runs on it before its window exists.
    CGameTypeBannerPanel& banner(const std::function<void(CGameTypeBannerPanel&)>& beforeLoad = nullptr)
    {
        auto* panel = new CGameTypeBannerPanel(&session, &pump, kCommonBanner);
        // Running the action before addPanel is what separates the two ways a value can travel:
        // set here it has no page to go to yet and has to wait for the load timer, set after
        // banner() returns it is pushed directly.
        if (beforeLoad)
            beforeLoad(*panel);
        // The factory hands over the panel built above instead of making one, which is why the
        // returned pointer must be the same.
        EXPECT_EQ(host->addPanel([panel] { return panel; }), panel);
        m_panels.push_back(panel);
        // The view made last belongs to this banner. A second call of banner() would point m_view
        // at the newer one, while promotions() leaves it alone.
        m_view = views.last();
        EXPECT_NE(m_view, nullptr);
        return *panel;
    }
    // A promotions view loaded hidden into the window, as the lobby loads it.
    CPromotionsBannerPanel& promotions(const char* path)
    {
        auto panel = std::make_unique<CPromotionsBannerPanel>(&session, &pump, path);
        // Loaded straight through the resource loader and not with addPanel, so ownership stays
        // with the unique_ptr and the view can be hidden before its first showing.
        host->dialog().resLoader().loadControl(&host->window(), -1, 0, panel.get());
        EXPECT_TRUE(panel->isWindow());
        panel->showWindow(false);
        m_promotions.push_back(std::move(panel));
        return *m_promotions.back();
    }
    // The interval of the panel's timer; 0 when it does not run.
    static int interval(CGameTypeBannerPanel& panel, int id)
    {
        // Both a missing timer and one without a Qt timer count as not running, so a test can
        // compare with 0 and needs no null check.
        Poker::scl::CTimer* timer = panel.findTimer(id);
        return timer != nullptr && timer->qtTimer() != nullptr ? timer->qtTimer()->interval() : 0;
    }
    std::vector<std::string> scripts() const
    {
        // Copied into std::string so that a failed comparison prints readable text.
        std::vector<std::string> out;
        for (const QString& s : m_view->scripts)
            out.push_back(s.toStdString());
        return out;
    }

    std::vector<Poker::gui::IPokerPanel*> m_panels;
    // Held by pointer, so the references promotions() has returned stay valid when the vector
    // grows.
    std::vector<std::unique_ptr<CPromotionsBannerPanel>> m_promotions;
    kavtest::CRecordingBannerView* m_view = nullptr;
};

using Strings = std::vector<std::string>;

} // namespace

TEST_P(LobbyBanners, AValueSetBeforeTheWindowGoesToThePageASecondAfterLoading)
{
    // The type is set while there is no window, so nothing can be called in the page and the text
    // waits for the panel type timer.
    CGameTypeBannerPanel& panel = banner([](CGameTypeBannerPanel& p) { p.setPanelType("mtt"); });
    EXPECT_EQ(services.loaded, Strings{"https://127.0.0.1/site/banners/game-type.html"})
        << "the page loads with the skin";
    EXPECT_TRUE(scripts().empty());
    EXPECT_EQ(interval(panel, CGameTypeBannerPanel::kPanelTypeTimerId), 1000);
    // Each value has a timer of its own, and an unset jackpot starts none.
    EXPECT_EQ(interval(panel, CGameTypeBannerPanel::kJackPotTimerId), 0) << "no jackpot to tell";

    // Firing the timer by hand replaces the wait of one second. The page gives a non-empty answer,
    // so this single call also ends the timer.
    ASSERT_TRUE(Poker::testsupport::fireTimer(panel, CGameTypeBannerPanel::kPanelTypeTimerId));
    EXPECT_EQ(scripts(), Strings{"SetPanelType(\"mtt\")"});
    EXPECT_EQ(interval(panel, CGameTypeBannerPanel::kPanelTypeTimerId), 0) << "the page answered";
}

TEST_P(LobbyBanners, APageThatAnswersNothingIsAskedAgainEveryHalfSecond)
{
    CGameTypeBannerPanel& panel = banner([](CGameTypeBannerPanel& p) { p.setJackPot("250000"); });
    EXPECT_EQ(interval(panel, CGameTypeBannerPanel::kJackPotTimerId), 1000);
    // An empty answer counts as not delivered: the call is made, but the timer stays and its
    // interval drops from 1000 to 500 ms.
    m_view->answer = "";
    // Every firing makes exactly one more call, so after firing i the list holds i scripts.
    for (int i = 1; i <= 3; ++i)
    {
        ASSERT_TRUE(Poker::testsupport::fireTimer(panel, CGameTypeBannerPanel::kJackPotTimerId));
        EXPECT_EQ(m_view->scripts.size(), size_t(i));
        EXPECT_EQ(interval(panel, CGameTypeBannerPanel::kJackPotTimerId), 500);
    }
    m_view->answer = "done";
    ASSERT_TRUE(Poker::testsupport::fireTimer(panel, CGameTypeBannerPanel::kJackPotTimerId));
    // Three calls with an empty answer and the one answered with "done" make four, all with the
    // same text.
    EXPECT_EQ(scripts(), Strings(4, "SetJackPot(\"250000\")"));
    // fireTimer reports false when the timer is not there, which shows that the push has ended.
    EXPECT_FALSE(Poker::testsupport::fireTimer(panel, CGameTypeBannerPanel::kJackPotTimerId));
}

TEST_P(LobbyBanners, APageThatDoesNotDefineTheFunctionYetIsNotCalledButAskedAgain)
{
    // The banner's default page, or the room's page still loading: calling would throw in the page.
    CGameTypeBannerPanel& panel = banner();
    // From here the probe finds no function, so the panel must stop after asking and must not run
    // the setter's script.
    m_view->definesFunctions = false;
    panel.setPanelType("cash");
    panel.setJackPot("100");
    EXPECT_TRUE(scripts().empty());
    // Each setter probes for its own function by name, in the order the values were set, and a
    // failed probe starts the same 500 ms retry as an empty answer.
    EXPECT_EQ(m_view->probes, (std::vector<QString>{"typeof SetPanelType", "typeof SetJackPot"}));
    EXPECT_EQ(interval(panel, CGameTypeBannerPanel::kPanelTypeTimerId), 500);
    EXPECT_EQ(interval(panel, CGameTypeBannerPanel::kJackPotTimerId), 500);
    m_view->definesFunctions = true;
    // The functions now exist, so one firing of each timer delivers the waiting value; neither
    // value was lost while the page was not ready.
    ASSERT_TRUE(Poker::testsupport::fireTimer(panel, CGameTypeBannerPanel::kPanelTypeTimerId));
    ASSERT_TRUE(Poker::testsupport::fireTimer(panel, CGameTypeBannerPanel::kJackPotTimerId));
    EXPECT_EQ(scripts(), (Strings{"SetPanelType(\"cash\")", "SetJackPot(\"100\")"}));
    EXPECT_EQ(interval(panel, CGameTypeBannerPanel::kPanelTypeTimerId), 0);
}

TEST_P(LobbyBanners, OnAShownBannerAValueGoesAtOnceAndTheSameTextStartsNothing)
{
    CGameTypeBannerPanel& panel = banner();
    EXPECT_EQ(interval(panel, CGameTypeBannerPanel::kPanelTypeTimerId), 0) << "nothing to tell yet";
    // The first call is answered and recorded as sent; the second brings the same text and so
    // makes neither a script nor a timer.
    panel.setPanelType("sng");
    panel.setPanelType("sng");
    EXPECT_EQ(scripts(), Strings{"SetPanelType(\"sng\")"});
    EXPECT_EQ(interval(panel, CGameTypeBannerPanel::kPanelTypeTimerId), 0);
    // The two values go their own ways.
    panel.setJackPot("-5");
    // A jackpot sent in between does not disturb the memory of the panel type: "cash" differs from
    // "sng" and goes out.
    panel.setPanelType("cash");
    EXPECT_EQ(scripts(), (Strings{"SetPanelType(\"sng\")", "SetJackPot(\"-5\")", "SetPanelType(\"cash\")"}));
}

TEST_P(LobbyBanners, WhileAPushWaitsTheNewestTextGoesWithItsNextFiring)
{
    CGameTypeBannerPanel& panel = banner();
    m_view->answer = "";
    panel.setPanelType("mtt");
    EXPECT_EQ(scripts(), Strings{"SetPanelType(\"mtt\")"});
    // The push of "mtt" went unanswered, so its timer is now pending and the next texts have to
    // wait for it.
    ASSERT_EQ(interval(panel, CGameTypeBannerPanel::kPanelTypeTimerId), 500);
    // "spins" is replaced by "chinese" before the timer fires, so the page never hears of it; the
    // firing reads the current text, not the one that started the wait.
    panel.setPanelType("spins");
    panel.setPanelType("chinese");
    EXPECT_EQ(m_view->scripts.size(), 1u) << "no call while the push waits";
    m_view->answer = "ok";
    ASSERT_TRUE(Poker::testsupport::fireTimer(panel, CGameTypeBannerPanel::kPanelTypeTimerId));
    EXPECT_EQ(scripts(), (Strings{"SetPanelType(\"mtt\")", "SetPanelType(\"chinese\")"}));
}

TEST_P(LobbyBanners, TheTextStaysOneStringOfThePagesScript)
{
    CGameTypeBannerPanel& panel = banner();
    // The quote turns into \x22 and "</" into "<\/". Left as they are, the first would end the
    // string literal and the second could end the script element around it.
    panel.setPanelType("a\"b</script>");
    EXPECT_EQ(scripts(), Strings{"SetPanelType(\"a\\x22b<\\/script>\")"});
}

TEST_P(LobbyBanners, APromotionsViewWithItsOwnImageLoadsItsPageAtTheFirstShowingOnly)
{
    CPromotionsBannerPanel& lazy = promotions("/mainlobby/promotions_panel");
    EXPECT_FALSE(lazy.hasBanner());
    EXPECT_TRUE(services.loaded.empty()) << "no page while the view was never shown";
    // Hiding an already hidden view must not count as its first showing.
    lazy.showWindowImmediately(false);
    EXPECT_TRUE(services.loaded.empty());
    lazy.showWindowImmediately(true);
    EXPECT_EQ(services.loaded, Strings{"https://127.0.0.1/site/banners/promotions.html"});
    // Hiding and showing again keeps the count at 1, so the load hangs on the first showing and
    // not on every change of visibility.
    lazy.showWindowImmediately(false);
    lazy.showWindowImmediately(true);
    EXPECT_EQ(services.loaded.size(), 1u) << "shown again: the page is there";

    // Emptied so that the next comparison sees the load of the second view alone.
    services.loaded.clear();
    CPromotionsBannerPanel& eager = promotions("/mainlobby/rewards_panel");
    EXPECT_TRUE(eager.hasBanner());
    EXPECT_EQ(services.loaded, Strings{"https://127.0.0.1/site/banners/rewards.html"})
        << "without an image the page loads with the skin";
}

TEST_P(LobbyBanners, TheRoomBeingReadyLoadsThePageAgain)
{
    CGameTypeBannerPanel& panel = banner();
    CPromotionsBannerPanel& lazy = promotions("/mainlobby/promotions_panel");
    // Drops the banner's first load; whatever is recorded after this line comes from the
    // notification.
    services.loaded.clear();
    Poker::cdm::CNotification ready(Poker::cdm::CNotification::ntReady);
    panel.queueNotification(&ready);
    // The lazy view gets the same notification but has no page to load again, so a single address
    // is expected for the two panels.
    lazy.queueNotification(&ready);
    EXPECT_EQ(services.loaded, Strings{"https://127.0.0.1/site/banners/game-type.html"})
        << "a view whose page never loaded stays without one";
}

// A single parameter value, so each test runs once, under the name backEndName gives it.
INSTANTIATE_TEST_SUITE_P(Widgets, LobbyBanners, ::testing::Values(0), formstest::backEndName);

} // namespace lobbybannerstest
