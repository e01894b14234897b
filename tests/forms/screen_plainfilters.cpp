// The plain filter panels with their pop-ups in real windows: screenshots, and activation
// moving to another window of the client.
#include "plainfiltersfixture.h"

#include <QDialog>
#include <QTest>

namespace screentest
{

using Poker::forms::CPlainFilterPanelBase;

// Each picture test fills the filters and the offered seats first, places the panel, opens a
// pop-up, waits for it to settle and then saves. The host is already shown by then, as the slide
// and the activation need a real window.
class PlainFilterScreens : public formstest::PlainFiltersTest
{
protected:
    void SetUp() override
    {
        PlainFiltersTest::SetUp();
        host->show();
    }
    // Waits until the open pop-up has slid into its place (the window's top left).
    static void waitPlaced(CPlainFilterPanelBase& panel)
    {
        // Polls for up to five seconds while events keep running, so the slide can go on. The
        // pop-up is looked up anew each time, and one that isn't there yet counts as not placed.
        const bool placed = QTest::qWaitFor(
            [&panel]
            {
                auto* window = dynamic_cast<Poker::scl::IWindow*>(panel.openedPanel());
                auto* widget = window ? qobject_cast<QWidget*>(window->qObject()) : nullptr;
                // A child widget's position is relative to its parent, so (0, 0) is the end of the
                // slide.
                return widget && widget->pos() == QPoint(0, 0);
            },
            5000);
        EXPECT_TRUE(placed);
    }
    void expectSaved(const char* name)
    {
        // Lets events run for another 200 ms, so that pending repaints get in before the picture.
        QTest::qWait(200);
        const QString path = host->saveScreenshot(name);
        EXPECT_FALSE(path.isEmpty()) << name;
        EXPECT_GE(host->grab().width(), 640);
    }
};

TEST_P(PlainFilterScreens, CashPanelWithTheBlindsPopup)
{
    tables.m_stakeTypes = {3};
    tables.m_hideEmpty = true;
    tables.m_moneyType = 'R';
    tables.m_useMoneyType = true;
    formServices.seats = {2, 6, 9};
    auto* panel = placeCash();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(open(*panel, "/btn_blinds"), nullptr);
    waitPlaced(*panel);
    expectSaved("filters-plain-popup");
}

TEST_P(PlainFilterScreens, SitAndGoSizePopup)
{
    sng.m_maxPlayers = {6, 9};
    formServices.tournamentSeats = {2, 6, 9, 18};
    auto* panel = placeSng();
    ASSERT_NE(panel, nullptr);
    auto* popup = open<Poker::forms::CSizeFilterPanelBase>(*panel, "/btn_players");
    ASSERT_NE(popup, nullptr);
    // Four sizes are offered (2, 6, 9 and 18) and five boxes are expected, so the pop-up has one
    // box beyond the sizes.
    EXPECT_EQ(popup->boxes().size(), 5u);
    waitPlaced(*panel);
    expectSaved("filters-sng-size-popup");
}

TEST_P(PlainFilterScreens, TournamentsPanelWithTheStatePopup)
{
    tournaments.m_tournamentStates = {'R', 'l'};
    tournaments.m_buyInTypes = {2};
    auto* panel = placeTournamentsPlain();
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(open(*panel, "/btn_state"), nullptr);
    waitPlaced(*panel);
    expectSaved("filters-plain-tournaments");
}

TEST_P(PlainFilterScreens, LosingActivationClosesThePopupUnlessAModalIsUp)
{
    auto* panel = placeCash();
    ASSERT_NE(panel, nullptr);
    QWidget* lobbyWindow = qobject_cast<QWidget*>(host->window().qObject())->window();
    // The lobby must hold the activation first, or there would be nothing to lose in the steps
    // below.
    QApplication::setActiveWindow(lobbyWindow);
    ASSERT_NE(open(*panel, "/btn_blinds"), nullptr);

    // A modal dialog takes the activation: the pop-up stays.
    {
        QDialog modal(lobbyWindow);
        modal.setWindowModality(Qt::ApplicationModal);
        modal.show();
        QApplication::setActiveWindow(&modal);
        // Waits until Qt really treats the dialog as the active modal. Otherwise the pop-up might
        // still be open just because nothing had happened yet.
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == &modal; }, 5000));
        // Gives a wrong, delayed close the time to happen before the pop-up is checked.
        settle();
        EXPECT_NE(panel->openedPanel(), nullptr);
        modal.close();
    }
    QApplication::setActiveWindow(lobbyWindow);
    settle();
    // Coming back from the modal mustn't close the pop-up either. This one is fatal, because the
    // second half needs it open.
    ASSERT_NE(panel->openedPanel(), nullptr);

    // Another window of the client: the pop-up closes and the filter is applied.
    changedFilters().clear();
    // It has no parent and isn't modal, so it is a separate top-level window, unlike the dialog
    // above.
    QWidget other;
    other.resize(200, 100);
    other.show();
    QApplication::setActiveWindow(&other);
    EXPECT_TRUE(waitClosed(*panel));
    // The list was emptied just before, so the one entry comes from this closing: the filter is
    // reported once, not twice and not silently dropped.
    EXPECT_EQ(changedFilters().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, PlainFilterScreens, ::testing::Values(0), formstest::backEndName);

} // namespace screentest
