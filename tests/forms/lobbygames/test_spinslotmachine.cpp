// The spin-and-go prize draw: the reel's order, the wrap of an amount round the strip, the panel
// over a table window (its strip, the spin stepped by time, the close with 7 when every amount
// stopped or when stopped early, the blur gone, a press outside, the table's prize-pool label
// afterwards), the vertical node and plain text without the character pictures.
#include "editedskin.h"
#include "forms/tablehost.h"

#include "forms/lobbygames/ccustompropertyanimation.h"
#include "forms/lobbygames/cspinandgoslotmachinepanel.h"
#include "forms/lobbygames/spinandgotablepanels.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctablegraphicsscenebase.h"
#include "utils/pokerformatter.h"

#include <QCoreApplication>
#include <QGraphicsEffect>
#include <QGraphicsItem>
#include <QTest>
#include <QWidget>

#include <gtest/gtest.h>

namespace spintest
{

using Poker::forms::CCustomPropertyAnimation;
using Poker::forms::CSpinAndGoSlotMachinePanel;

namespace
{

// The real panel, its close results recorded.
class CRecordedSlotMachine : public CSpinAndGoSlotMachinePanel
{
public:
    // The pump and the data model come from the table itself, as does the data helper. The results
    // vector belongs to the test, because the panel is already gone when the test reads what it
    // was closed with.
    CRecordedSlotMachine(Poker::forms::CTableDialogCommon& table, int64_t won,
                         const std::vector<int64_t>& pools, std::vector<int>& results)
        : CSpinAndGoSlotMachinePanel(table.notificationSink().dataModelPtr(), table.notificationPump(),
                                     &table, table.dataHelper(), won, pools),
          m_results(results)
    {
    }
    void formClosed(int result) override
    {
        // Recorded before the base class handles the close, so the result is kept whatever the
        // base then does to the panel.
        m_results.push_back(result);
        CSpinAndGoSlotMachinePanel::formClosed(result);
    }

private:
    // A reference, so the vector must outlive the panel. The fixture sees to it by closing its
    // windows in TearDown, before its members are destroyed.
    std::vector<int>& m_results;
};

void settle()
{
    // The close completes through the event loop, so the tests call this before they look at the
    // results or at the table's panels. Several passes let events posted while handling earlier
    // ones be delivered too. It does not wait for time to pass: a spin has to be moved or stopped
    // by the test first.
    for (int i = 0; i < 6; ++i)
        QCoreApplication::processEvents();
}

QWidget* widgetOf(Poker::scl::IWindow* window)
{
    // Gives null when the window's object is not a QWidget; the callers use the result unchecked.
    return qobject_cast<QWidget*>(window->qObject());
}

std::string textOf(const Poker::scl::IWindow* window)
{
    // Kept in a named variable so that the pointer from c_str() stays valid while the string is
    // built.
    const lum::base::CStringUtf8 text = window->text();
    return std::string(text.c_str(), text.size());
}

} // namespace

TEST(SpinSlotMachineReel, TheWonPoolLeadsTheOthersInDescendingOrder)
{
    // The won 500 leads although it is neither the largest nor the first given, and it does not
    // come a second time among the rest.
    EXPECT_EQ(CSpinAndGoSlotMachinePanel::makeReel(500, {1000, 500, 2500, 200}),
              (std::vector<int64_t>{500, 2500, 1000, 200}));
    // Every copy of the won pool is dropped from the others: 500, 1000, 500 leaves just 1000
    // behind the leading 500.
    EXPECT_EQ(CSpinAndGoSlotMachinePanel::makeReel(500, {500, 1000, 500}), (std::vector<int64_t>{500, 1000}));
    // Equal pools other than the won one are kept, and a won pool missing from the list is still
    // put in front.
    EXPECT_EQ(CSpinAndGoSlotMachinePanel::makeReel(500, {1000, 1000}),
              (std::vector<int64_t>{500, 1000, 1000}));
    EXPECT_EQ(CSpinAndGoSlotMachinePanel::makeReel(500, {}), (std::vector<int64_t>{500}));
}

TEST(SpinSlotMachineReel, AnAmountWrapsRoundTheStrip)
{
    // Three amounts of 40 (strip 120) behind a view of 40.
    const struct
    {
        // An expected place differs from its input by whole strips of 120. 100 would reach to 140,
        // past the strip's end, so it is drawn at 100 - 120 = -20; 50 ends at 90 and stays. -40
        // stays with its lower edge on the view's top, while -41 goes to 79. -400 lands on 80,
        // four strips on, and not on -40, so adding strips just until the amount is no longer
        // above the view would fail here.
        int y;
        int drawn;
    } cases[] = {{100, -20}, {50, 50}, {-60, 60}, {0, 0}, {40, 40}, {-40, -40}, {-41, 79}, {-400, 80}};
    for (const auto& c : cases)
        EXPECT_EQ(CCustomPropertyAnimation::wrap(c.y, 40, 120, 40), c.drawn) << c.y;
    // An empty strip leaves the point as it is.
    EXPECT_EQ(CCustomPropertyAnimation::wrap(-500, 40, 0, 40), -500);
}

class SpinSlotMachineTest : public ::testing::Test
{
protected:
    // Shared by the table and the tournament's record, which is how the two are matched.
    static constexpr uint32_t kSpinId = 88;

    void SetUp() override { Poker::forms::registerSpinAndGoTablePanels(Poker::forms::tableWindowFactory()); }
    void TearDown() override
    {
        // The windows go first, while the panel factory is still registered and m_results is still
        // alive: a panel closed here may yet record its result.
        m_host.closeAll();
        Poker::forms::unregisterSpinAndGoTablePanels(Poker::forms::tableWindowFactory());
    }

    Poker::forms::CTableDialog* openSpinTable()
    {
        const Poker::CTableInfoPermanent table = m_host.tournamentTable(kSpinId, 3);
        Poker::CTournamentInfoEx spin;
        spin.m_id = kSpinId;
        spin.m_name = "Spin & Go";
        spin.m_moneyType = 'R';
        spin.m_prizeDistribution = 'P';
        spin.m_spinTotalPrizeAmount = 500;
        // The tournament has to be in the model before the table opens, so that the window finds
        // it as a spin with its total prize from the start.
        m_host.m_model.m_tournaments.setTournamentInfo(spin);
        m_window = m_host.open(table);
        return m_window;
    }
    CSpinAndGoSlotMachinePanel* slotMachine() const
    {
        // Null when the table has no draw, which is how the tests see that it closed. The panels
        // are searched afresh on each call, so no pointer to a closed panel is kept. More than one
        // draw fails the test.
        CSpinAndGoSlotMachinePanel* found = nullptr;
        int count = 0;
        for (Poker::gui::IPokerPanel* panel : m_window->panels())
            if (auto* machine = dynamic_cast<CSpinAndGoSlotMachinePanel*>(panel))
            {
                found = machine;
                ++count;
            }
        EXPECT_LE(count, 1);
        return found;
    }
    // The recording panel in place of the factory's.
    void recordResults()
    {
        // Call this before the draw is shown, since the replacement acts on panels made
        // afterwards. The function holds this fixture's pointer and must not be called once the
        // fixture is gone.
        Poker::forms::tableWindowFactory().spinSlotMachine =
            [this](Poker::forms::CTableDialogCommon& window, int64_t won, const std::vector<int64_t>& pools)
        {
            Poker::forms::CTableDialogCommon* table = &window;
            // The inner function refers to the amounts by reference, so it is usable just until
            // the outer one returns. The table is copied as a pointer.
            return window.createPanel(
                &window, [&, table]() { return new CRecordedSlotMachine(*table, won, pools, m_results); },
                true, false);
        };
    }

    kavtest::CTableHost m_host;
    Poker::forms::CTableDialog* m_window = nullptr;
    std::vector<int> m_results;
};

TEST_F(SpinSlotMachineTest, TheTableOpensTheDrawOnceWithTheStripOfAmounts)
{
    ASSERT_NE(openSpinTable(), nullptr);
    m_window->showSpinAndGoSlotMachinePanel(500, {1000, 500, 2500, 200});
    CSpinAndGoSlotMachinePanel* machine = slotMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(m_window->dataHelper()->m_spinAndGoDrawShown);
    EXPECT_FALSE(Poker::scl::WIN(machine)->isHidden());
    EXPECT_EQ(machine->skinPath(), lum::base::CStringUtf8("/spin_and_go_slot_machine_panel"));
    EXPECT_TRUE(machine->hasCharacterImages());
    ASSERT_EQ(machine->prizeStatics().size(), 4u);
    ASSERT_NE(machine->animationGroup(), nullptr);
    EXPECT_EQ(machine->animationGroup()->state(), QAbstractAnimation::Running);
    // The running group would move the amounts with real time. Paused and set to 0, it holds them
    // at their starting places for the checks below.
    machine->animationGroup()->pause();
    machine->animationGroup()->setCurrentTime(0);
    // The won pool on top at the skin's place, the others below it in the reel's order.
    Poker::scl::CPosition skinPlace;
    ASSERT_TRUE(machine->resLoader().getPosition(machine->skinPath() + "/st_prize", skinPlace, "pos"));
    EXPECT_EQ(Poker::scl::WIN(machine->prizeStatics()[0].get())->windowRect().y, skinPlace.top());
    const std::vector<int64_t> reel{500, 2500, 1000, 200};
    int strip = 0;
    for (size_t i = 0; i < reel.size(); ++i)
    {
        Poker::scl::IWindow* prize = Poker::scl::WIN(machine->prizeStatics()[i].get());
        const lum::base::CStringUtf8 amount = Poker::utils::formatFunds(reel[i], 'R', true, true, false);
        EXPECT_EQ(textOf(prize), std::string(amount.c_str(), amount.size())) << i;
        // The amounts' heights are added up to compare with stripHeight(), the length round which
        // they wrap.
        strip += prize->windowRect().height;
        // Every amount spins blurred.
        EXPECT_NE(widgetOf(prize)->graphicsEffect(), nullptr) << i;
    }
    EXPECT_EQ(machine->stripHeight(), strip);
}

TEST_F(SpinSlotMachineTest, TheReelRestsOnTheWonPoolAndClosesWithSeven)
{
    recordResults();
    ASSERT_NE(openSpinTable(), nullptr);
    m_window->showSpinAndGoSlotMachinePanel(500, {1000, 500, 2500, 200});
    CSpinAndGoSlotMachinePanel* machine = slotMachine();
    ASSERT_NE(machine, nullptr);
    QParallelAnimationGroup* group = machine->animationGroup();
    ASSERT_NE(group, nullptr);
    QWidget* won = widgetOf(Poker::scl::WIN(machine->prizeStatics()[0].get()));
    group->setCurrentTime(0);
    // The won pool's place at time 0 is kept, because the spin has to bring it back to exactly
    // this point.
    const QPoint rest = won->pos();
    // While the draw shows, the table must not give the prize away: its pool text is empty. The
    // size of its info picture is kept to see it change after the close.
    EXPECT_TRUE(m_window->dataHelper()->prizePoolText().empty());
    const auto poolHidden = m_window->graphicsData()->m_tableInfoImage.size();
    // Half way the amounts are elsewhere, each inside the strip's wrap.
    group->setCurrentTime(4000);
    EXPECT_EQ(machine->finishedCount(), 0u);
    for (const auto& prize : machine->prizeStatics())
    {
        // A wide bound of one strip either way: it catches an amount that runs off without
        // wrapping, not a wrong place within the strip.
        const int y = widgetOf(Poker::scl::WIN(prize.get()))->pos().y();
        EXPECT_GE(y, -machine->stripHeight()) << y;
        EXPECT_LE(y, machine->stripHeight()) << y;
    }
    // Setting the time to the end finishes the amounts at once, without the event loop. The panel
    // still exists then, so the counts, places and effects are read before settle(); afterwards
    // machine, group and won must not be used.
    group->setCurrentTime(CSpinAndGoSlotMachinePanel::kDurationMs);
    EXPECT_EQ(machine->finishedCount(), 4u);
    EXPECT_EQ(won->pos(), rest);
    for (const auto& prize : machine->prizeStatics())
        EXPECT_EQ(widgetOf(Poker::scl::WIN(prize.get()))->graphicsEffect(), nullptr);
    settle();
    // Comparing the whole vector also proves that the panel closed once and not once per amount.
    EXPECT_EQ(m_results, (std::vector<int>{7}));
    EXPECT_EQ(slotMachine(), nullptr);
    EXPECT_FALSE(m_window->dataHelper()->m_spinAndGoDrawShown);
    // The table draws its own prize pool again (hidden while the draw showed).
    EXPECT_NE(m_window->graphicsData()->m_tableInfoImage.size(), poolHidden);
    EXPECT_FALSE(m_window->dataHelper()->prizePoolText().empty());
}

TEST_F(SpinSlotMachineTest, StoppedEarlyItClosesWithSevenWithoutBlur)
{
    recordResults();
    ASSERT_NE(openSpinTable(), nullptr);
    // The won 900 is also in the pools and is not repeated, so the reel has two amounts, 900 and
    // 300, and two finish below.
    m_window->showSpinAndGoSlotMachinePanel(900, {900, 300});
    CSpinAndGoSlotMachinePanel* machine = slotMachine();
    ASSERT_NE(machine, nullptr);
    machine->animationGroup()->setCurrentTime(1000);
    // Stopping counts the unfinished amounts as finished and takes their blur off, as a full spin
    // does.
    machine->stopAnimation();
    EXPECT_EQ(machine->finishedCount(), 2u);
    for (const auto& prize : machine->prizeStatics())
        EXPECT_EQ(widgetOf(Poker::scl::WIN(prize.get()))->graphicsEffect(), nullptr);
    // The group is asked for again and may be null, as the stop is free to drop it or leave it
    // stopped.
    EXPECT_TRUE(machine->animationGroup() == nullptr ||
                machine->animationGroup()->state() == QAbstractAnimation::Stopped);
    // A second stop does nothing more.
    machine->stopAnimation();
    settle();
    EXPECT_EQ(m_results, (std::vector<int>{7}));
    EXPECT_EQ(slotMachine(), nullptr);
}

TEST_F(SpinSlotMachineTest, APressOnTheTableOutsideStopsAndClosesIt)
{
    recordResults();
    ASSERT_NE(openSpinTable(), nullptr);
    m_window->showSpinAndGoSlotMachinePanel(500, {1000, 500, 2500, 200});
    CSpinAndGoSlotMachinePanel* machine = slotMachine();
    ASSERT_NE(machine, nullptr);
    QWidget* table = widgetOf(m_window);
    // Eight pixels in from the table's lower left corner, a point that the draw does not cover.
    QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(8, table->height() - 8));
    settle();
    // One close is required, whatever its result.
    ASSERT_EQ(m_results.size(), 1u);
    EXPECT_EQ(slotMachine(), nullptr);
    EXPECT_FALSE(m_window->dataHelper()->m_spinAndGoDrawShown);
}

TEST_F(SpinSlotMachineTest, AVerticalWindowTakesTheVerticalNode)
{
    ASSERT_NE(openSpinTable(), nullptr);
    // Built directly, with no data model, pump or parent window: just the skin path and the skin's
    // nodes are read, and the panel is never shown. Without pools the reel is the won 500 alone.
    CSpinAndGoSlotMachinePanel panel(nullptr, nullptr, nullptr, m_window->dataHelper(), 500, {});
    // The form tag selects the node; 1 gives the vertical one.
    panel.setFormTag(1);
    EXPECT_EQ(panel.skinPath(), lum::base::CStringUtf8("/spin_and_go_slot_machine_panel_vertical"));
    EXPECT_EQ(panel.placementKey(), panel.skinPath());
    EXPECT_TRUE(panel.resLoader().hasNode(panel.skinPath() + "/view_area"));
}

TEST_F(SpinSlotMachineTest, WithoutCharacterPicturesTheAmountsArePlainText)
{
    // Renames the characters node so that the panel does not find it. The opening and closing tags
    // are changed together to keep the skin well formed, and the searched text must match the
    // skin's line breaks and indents exactly. The edit is made before the table opens and lasts to
    // the end of the test.
    const CEditedTableSkin skin({{"</st_prize>\n    <characters>", "</st_prize>\n    <no-characters>"},
                                 {"    </characters>\n  </spin_and_go_slot_machine_panel",
                                  "    </no-characters>\n  </spin_and_go_slot_machine_panel"}});
    ASSERT_NE(openSpinTable(), nullptr);
    m_window->showSpinAndGoSlotMachinePanel(500, {1000});
    CSpinAndGoSlotMachinePanel* machine = slotMachine();
    ASSERT_NE(machine, nullptr);
    EXPECT_FALSE(machine->hasCharacterImages());
    EXPECT_EQ(machine->prizeStatics()[0]->characterImages(), nullptr);
    // Ends the spin so that the draw closes here and not in TearDown.
    machine->stopAnimation();
    settle();
}

// The spin's winner hears of his prize: the congratulation plate shows then, at the spin's own place,
// and stays; before it the table shows none.
TEST_F(SpinSlotMachineTest, TheWinnersPrizeBringsTheCongratulationPlateAtTheSpinsPlace)
{
    ASSERT_NE(openSpinTable(), nullptr);
    Poker::gui::CTableGraphicsSceneBase* scene = m_window->graphicsScene();
    ASSERT_NE(scene, nullptr);
    EXPECT_EQ(scene->m_congratulationItem, nullptr);
    // The picture and its place are ready as soon as the table is open; what is missing until the
    // result arrives is the scene's item.
    const Poker::scl::CImageWithPoint& plate = m_window->graphicsData()->m_congratulationImage;
    ASSERT_FALSE(plate.isEmpty());
    Poker::scl::CPosition spinPlace;
    ASSERT_TRUE(m_window->resLoader().getPosition(
        m_window->skinPath() + "/tablegraphics/congratulation-background_spin_and_go", spinPlace, "pos"));
    EXPECT_EQ(plate.y, spinPlace.top());

    m_window->showTournamentResult("Spin & Go: you finished in place 1 of 3. Your prize: $2.00", true);
    ASSERT_NE(scene->m_congratulationItem, nullptr);
    EXPECT_TRUE(scene->m_congratulationItem->isVisible());
    EXPECT_TRUE(m_window->dataHelper()->m_seatEventFlag);
    // Pending events must not take the plate away again.
    settle();
    EXPECT_NE(scene->m_congratulationItem, nullptr);
}

} // namespace spintest
