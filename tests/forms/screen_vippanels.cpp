// The VIP panels on a host window under Xvfb: "vip-status-panel.png" and "vip-suit-panel.png".
#include "vippanelsfixture.h"

#include <QDir>
#include <QImage>

using namespace viptest;

// Saves one picture each of the status panel and the suit panel, using the same host window in
// turn. The cashier's status is set before the first panel is made, and that panel is removed
// before the second is added and has a suit clicked and confirmed.
TEST_P(VipPanels, Screenshots)
{
    cashier.status = 2;
    auto* status = statusPanel();
    ASSERT_NE(status, nullptr);
    m_host->show();
    EXPECT_TRUE(m_host->grab().save(QDir(kavtest::screenshotDir()).filePath("vip-status-panel.png")));
    m_host->removePanel(status);
    auto* suit = suitPanel();
    ASSERT_NE(suit, nullptr);
    suit->staticClicked(suit->suitImage(2));
    suit->confirmBox()->click();
    m_host->show();
    EXPECT_TRUE(m_host->grab().save(QDir(kavtest::screenshotDir()).filePath("vip-suit-panel.png")));
}

INSTANTIATE_TEST_SUITE_P(Widgets, VipPanels, ::testing::Values(0), formstest::backEndName);
