// The poker window at an open-face Chinese table under Xvfb: "table-chinese.png" (four seats of
// the recorded open-face state; the client arranges its third deal: earlier rows placed, a card
// placed in the middle this round, one left in the hand, the sort boxes and toggle, the row clear
// buttons at its rows and the placement button).
#include "chinesecontrolsfixture.h"
#include "windowshot.h"

#include "gui/ui/cwidgetactionbutton.h"

namespace chinesecontrolstest
{

class ChineseTableScreen : public ChineseControlsTest
{
};

TEST_F(ChineseTableScreen, AnOpenFaceTableWithTheClientsRows)
{
    Poker::CTableInfoPermanent table = m_host.cashTable(4, 'F', 'F');
    table.m_chineseContinuousPlay = 'D';
    m_window = m_host.openAs<CRecordingChineseTable>(table);
    ASSERT_NE(m_window, nullptr) << m_host.m_boxes.texts().join(" | ").toStdString();

    CClientGameState s = Poker::testsupport::CTableFixtures::fourSeatOpenFace();
    s.m_activeIdx = 0;
    s.m_availableActions = {21};
    s.m_chineseBatchIdx = 1;
    s.m_chineseBatchSize = 4;
    show(s);
    // One of the two dealt cards goes to the middle row by a release there.
    m_window->formMouseReleased(rowPoint(1), true, false);
    ASSERT_EQ(data().m_chineseRows[1].size(), 3u);
    m_window->SetActionControls(true);
    m_window->parseGraphicData(true);
    m_window->enableControlsNow();
    EXPECT_TRUE(shown(Poker::scl::WIN(m_window->chineseTurnButtons()[1])));
    // A dealt card is left: the placement button waits.
    bool found = false;
    for (const auto& button : m_window->actionButtons())
        if (button->isWindow() && !button->isHidden() && button->action() == 21)
        {
            found = true;
            EXPECT_FALSE(button->isEnabled());
        }
    EXPECT_TRUE(found);
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "table-chinese").isEmpty());
}

} // namespace chinesecontrolstest
