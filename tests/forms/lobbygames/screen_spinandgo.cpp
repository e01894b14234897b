// The spin-and-go panels in real windows under Xvfb: "spin-panel.png" (three buy-in levels in
// the lobby's place), "spin-slot-mid.png" (the draw spinning over a table) and "spin-slot-end.png"
// (the reel come to rest on the won pool), "spin-won.png" (the winner's plate and the dealer's line),
// "spin-page-play.png" and "spin-watch.png" (the spin-and-go page's two tabs).
#include "spinandgofixture.h"
#include "windowshot.h"

#include "forms/lobbygames/cspinandgomainpanel.h"
#include "forms/lobbygames/cspinandgopanel.h"
#include "forms/lobbygames/cspinandgoslotmachinepanel.h"
#include "forms/lobbygames/spinandgotablepanels.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "forms/tablehost.h"

namespace spintest
{

using Poker::forms::CSpinAndGoPanel;
using Poker::forms::CSpinAndGoSlotMachinePanel;

// Adds nothing to the fixture; its own class name only gives these pictures a separate test suite
// that can be selected by filter.
class SpinAndGoScreen : public SpinAndGoFixture
{
};

TEST_F(SpinAndGoScreen, ThreeBuyInLevels)
{
    // The levels go in before the panel is created, because its rows are expected right after
    // addPanel, with no ntReady notification in between.
    services.levels = {CSpinServices::level(100, 7, 1000), CSpinServices::level(500, 35, 1000),
                       CSpinServices::level(1000, 70, 2000)};
    auto* panel = dynamic_cast<CSpinAndGoPanel*>(
        host->addPanel([this] { return new CSpinAndGoPanel(&session, &pump, nullptr); }));
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->rows().size(), 3u);
    host->show();
    // A non-empty result is all that is asserted; no pixels are compared, so a wrong-looking
    // picture still passes and has to be looked at.
    EXPECT_FALSE(host->saveScreenshot("spin-panel").isEmpty());
}

TEST_F(SpinAndGoScreen, TheWatchTabOfThePage)
{
    services.levels = {CSpinServices::level(100, 7, 1000), CSpinServices::level(500, 35, 1000),
                       CSpinServices::level(1000, 70, 2000), CSpinServices::level(5000, 350, 5000)};
    auto* page = dynamic_cast<Poker::forms::CSpinAndGoMainPanel*>(
        host->addPanel([this] { return new Poker::forms::CSpinAndGoMainPanel(&session, &pump); }));
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(page->watchPanel().rows().size(), 4u);
    host->show();
    // Events queued by show are handled first, so the rectangles read below are those of the
    // settled window.
    settle();
    // Both tabs show their rows right under the tab buttons.
    const int tabsBottom = Poker::scl::WIN(&page->playButton())->windowRect().bottom();
    // Only an upper bound: a panel may begin up to 12 below the tab buttons. The watch panel is
    // measured too, although the play tab is the one in front at this point.
    EXPECT_LE(Poker::scl::WIN(&page->buyInPanel())->windowRect().top(), tabsBottom + 12);
    EXPECT_LE(Poker::scl::WIN(&page->watchPanel())->windowRect().top(), tabsBottom + 12);
    EXPECT_FALSE(host->saveScreenshot("spin-page-play").isEmpty());
    // The handler is called directly, without a mouse event, and must run before the second
    // picture, which would otherwise show the play tab again.
    page->buttonClicked(&page->watchButton());
    settle();
    EXPECT_FALSE(host->saveScreenshot("spin-watch").isEmpty());
}

class SpinSlotScreen : public ::testing::Test
{
protected:
    // The factory is shared by the whole process, so what is registered here has to be taken out
    // again in TearDown or later tests would find it.
    void SetUp() override { Poker::forms::registerSpinAndGoTablePanels(Poker::forms::tableWindowFactory()); }
    void TearDown() override
    {
        // The windows close before their panel types are unregistered. m_host itself is destroyed
        // only after TearDown, which would be too late for that order.
        m_host.closeAll();
        Poker::forms::unregisterSpinAndGoTablePanels(Poker::forms::tableWindowFactory());
    }
    static void settle()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    kavtest::CTableHost m_host;
};

TEST_F(SpinSlotScreen, TheDrawSpinsAndRestsOnTheWonPool)
{
    const Poker::CTableInfoPermanent table = m_host.tournamentTable(88, 3);
    Poker::CTournamentInfoEx spin;
    // The same 88 is given to tournamentTable above; the information is stored in the model before
    // the window opens, so the window can find it from the start.
    spin.m_id = 88;
    spin.m_name = "Spin & Go";
    spin.m_moneyType = 'R';
    spin.m_prizeDistribution = 'P';
    spin.m_spinTotalPrizeAmount = 5000;
    m_host.m_model.m_tournaments.setTournamentInfo(spin);
    Poker::forms::CTableDialog* window = m_host.open(table);
    ASSERT_NE(window, nullptr);
    // The won pool, 5000, is one of the five amounts on the reel and equals
    // m_spinTotalPrizeAmount, so the reel and the model agree about the result.
    window->showSpinAndGoSlotMachinePanel(5000, {3000, 5000, 10000, 50000, 1000000});
    CSpinAndGoSlotMachinePanel* machine = nullptr;
    for (Poker::gui::IPokerPanel* panel : window->panels())
        if (auto* found = dynamic_cast<CSpinAndGoSlotMachinePanel*>(panel))
            machine = found;
    ASSERT_NE(machine, nullptr);
    ASSERT_NE(machine->animationGroup(), nullptr);
    // Paused before it is moved, or the running clock would carry the reel on during settle and
    // the picture would differ from run to run.
    machine->animationGroup()->pause();
    machine->animationGroup()->setCurrentTime(1500);
    settle();
    EXPECT_FALSE(formstest::saveWindowShot(window, "spin-slot-mid").isEmpty());
    // One millisecond short of the end: a Qt animation that is set to its full duration stops,
    // while here it stays paused on practically the last frame.
    machine->animationGroup()->setCurrentTime(CSpinAndGoSlotMachinePanel::kDurationMs - 1);
    settle();
    EXPECT_FALSE(formstest::saveWindowShot(window, "spin-slot-end").isEmpty());
}

// The spin's winner told his prize: the congratulation plate and the prize above the logo plate,
// the dealer's line below it ("spin-won.png").
TEST_F(SpinSlotScreen, TheWinnersPlateStandsAboveTheLogoAndThePrize)
{
    const Poker::CTableInfoPermanent table = m_host.tournamentTable(88, 3);
    Poker::CTournamentInfoEx spin;
    spin.m_id = 88;
    spin.m_name = "Spin & Go";
    spin.m_moneyType = 'R';
    spin.m_prizeDistribution = 'P';
    spin.m_spinTotalPrizeAmount = 5000;
    m_host.m_model.m_tournaments.setTournamentInfo(spin);
    Poker::forms::CTableDialog* window = m_host.open(table);
    ASSERT_NE(window, nullptr);
    window->showAnnouncement("Blinds 15/30 have been raised");
    // The text is finished by the caller; its $50.00 is the 5000 set above, counted in cents.
    window->showTournamentResult("Spin & Go: you finished in place 1 of 3. Your prize: $50.00", true);
    settle();
    EXPECT_FALSE(formstest::saveWindowShot(window, "spin-won").isEmpty());
}

} // namespace spintest
