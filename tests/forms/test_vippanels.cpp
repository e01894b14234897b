// The VIP status and suit panels on a host window (offscreen): the level lines, level 0 without
// a picture, the suit confirmed before OK and sent as "PlayerCustomSubRate".
#include "vippanelsfixture.h"

#include "scl/ui/iwindow.h"

using namespace viptest;
using lum::base::CStringUtf8;
using Poker::scl::WIN;

namespace
{

// getText() fills a string passed to it; returning that string lets the checks use it inside one
// expression.
CStringUtf8 textOf(Poker::scl::IWindow* w)
{
    CStringUtf8 t;
    w->getText(t);
    return t;
}

} // namespace

TEST_P(VipPanels, LevelLinesForThePlayersStatus)
{
    cashier.status = 2;
    auto* panel = statusPanel();
    ASSERT_NE(panel, nullptr);
    // This stops the test before rows 2 and 3 are asked for.
    ASSERT_EQ(panel->rowCount(), 4u);
    EXPECT_EQ(textOf(WIN(panel->currentStatus())), "Regular") << "the skin's name of level 2";
    EXPECT_EQ(textOf(WIN(panel->rowInfo(0))), "The level every player starts at.");
    // With status 2, row 2 already reads as reached, while row 3 is still ahead and names the
    // month's end.
    EXPECT_TRUE(textOf(WIN(panel->rowInfo(2))).contains("Reached: ")) << textOf(WIN(panel->rowInfo(2)));
    const CStringUtf8 gold = textOf(WIN(panel->rowInfo(3)));
    // On a month's last day the end is today.
    EXPECT_TRUE(gold.contains("31")) << gold.toStdString();
    EXPECT_TRUE(gold.contains("rate Gold")) << gold;
    EXPECT_FALSE(panel->currentImage()->images().isEmpty());
}

TEST_P(VipPanels, LevelZeroHasNoNameAndNoPicture)
{
    cashier.status = 0;
    auto* panel = statusPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(textOf(WIN(panel->currentStatus())), "");
    const Poker::scl::CImageMatrix& images = panel->currentImage()->images();
    // An empty matrix and one of a single cell both count as no picture.
    EXPECT_TRUE(images.isEmpty() || images.cols() * images.rows() <= 1);
}

TEST_P(VipPanels, SuitNeedsConfirmationAndGoesOutAsPlayerOption)
{
    auto* panel = suitPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_FALSE(WIN(panel->okButton())->isEnabled());
    // The confirmation comes first here, and the suit alone is then missing; OK needs both.
    panel->confirmBox()->click();
    EXPECT_FALSE(WIN(panel->okButton())->isEnabled()) << "no suit yet";
    panel->staticClicked(panel->suitImage(2));
    EXPECT_TRUE(panel->suitRadio(2)->checkState());
    EXPECT_TRUE(WIN(panel->okButton())->isEnabled());
    // Going to suit 0 and back checks that a new choice clears the old one. Radio index 2 is sent
    // as 3.
    panel->suitRadio(0)->click();
    EXPECT_FALSE(panel->suitRadio(2)->checkState()) << "one suit at a time";
    panel->suitRadio(2)->click();
    panel->okButton()->fireClicked();
    // Pending events are handled before the result and the sent option are read.
    QApplication::processEvents();
    EXPECT_EQ(panel->closedResult(), 1);
    // One entry in all: the earlier clicks on radios sent nothing.
    EXPECT_EQ(m_optionsModel.m_sent, (std::vector<std::string>{"send PlayerCustomSubRate=3"}));
}
INSTANTIATE_TEST_SUITE_P(Widgets, VipPanels, ::testing::Values(0), formstest::backEndName);
