// The table's looks over a real table window under Xvfb: "table-menu-cardfaces.png" (the menu with
// its card-face chooser), "table-menu-vertical.png" (the portrait menu) and "player-menu-full.png"
// (a rated player's avatar in a coloured frame, level and statistics).
#include "tablelooksfixture.h"
#include "windowshot.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "records/player/cplayerstatisticinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

namespace closetest
{

namespace
{

// Each test opens a real table window, brings up a menu panel, waits for it to stop moving and
// saves the window as a picture. The panels take their content from the fixture's two doubles,
// which the fixture's constructor installs through free setter functions before a test body runs.
// The tests assert little about looks: the panel exists, it comes to rest within five seconds and
// the save returns a non-empty result.
void waitUntilStill(Poker::scl::IWindow* panel)
{
    // Counts looks in a row, 40 ms apart, with the same left and top; a move puts it back to 0, so
    // 3 means about 120 ms at rest.
    int still = 0;
    Poker::scl::CPosition last = panel->windowRect();
    EXPECT_TRUE(QTest::qWaitFor(
        [&]
        {
            QTest::qWait(40);
            const Poker::scl::CPosition now = panel->windowRect();
            still = now.left() == last.left() && now.top() == last.top() ? still + 1 : 0;
            last = now;
            return still >= 3;
        },
        5000));
}

} // namespace

class TableLooksScreen : public MenuPanelsTest
{
protected:
    TableLooksScreen()
    {
        // The source hands out the address of m_layouts, so a later change of m_portrait decides
        // the next menu made.
        Poker::forms::setTableRoadServicesSource([this](Poker::cdm::IClientSessionState*)
                                                 { return &m_layouts; });
        Poker::forms::setPlayerMenuInfo(&m_info);
    }
    // m_info dies with the fixture, so the pointer to it is withdrawn first.
    ~TableLooksScreen() override { Poker::forms::setPlayerMenuInfo(nullptr); }

    CLayoutRoadServices m_layouts;
    CPlayerMenuInfo m_info;
};

TEST_F(TableLooksScreen, TheMenusCardFaceChooserAndThePortraitMenu)
{
    for (bool portrait : {false, true})
    {
        ASSERT_NE(open(true), nullptr);
        // Has to precede the button click, because makePanel reads the flag when the menu is
        // created.
        m_layouts.m_portrait = portrait;
        m_window->menuButtonClicked();
        auto* menu = findPanel<Poker::forms::CTableMenuPanel>();
        ASSERT_NE(menu, nullptr);
        ASSERT_NE(menu->cardFacePanel(), nullptr);
        waitUntilStill(menu);
        EXPECT_FALSE(
            formstest::saveWindowShot(m_window, portrait ? "table-menu-vertical" : "table-menu-cardfaces")
                .isEmpty());
        m_host.closeAll();
    }
}

TEST_F(TableLooksScreen, AFullPlayerMenu)
{
    ASSERT_NE(open(true), nullptr);
    const_cast<Poker::CClientGameStateBase&>(state()).m_seats.at(1).m_playerRate = 3;
    Poker::forms::CTablePlayerMenuPanel* menu = openPlayerMenu(1);
    ASSERT_NE(menu, nullptr);
    clickBox(*menu, 42107);
    ::CProtocol& protocol = ::CProtocol::instance();
    // The protocol instance is shared by the whole process, so the catalogue is registered only
    // when type 7 is not there yet.
    if (protocol.messageType(7) == nullptr)
        Poker::catalogue::registerCatalogue(protocol);
    auto reply = protocol.createMessage(nullptr, protocol.messageType("PlayerStatisticResponse")->id());
    Poker::CPlayerStatisticInfo record;
    // The menu shows only a record of the table's own game type.
    record.m_GT = m_window->dataHelper()->tableInfo().m_gameType;
    record.m_numHands = 1284;
    // Rates are tenths of a percent: 253 shows as 25.3%.
    record.m_vpip = 253;
    record.m_wtsd = 281;
    record.m_cbet = 612;
    record.m_pfr = 187;
    record.m_wsd = 534;
    record.m_bet3 = 74;
    reply->append("playerStatisticsByGameTypes", record);
    Poker::cdm::CNotification n(Poker::cdm::CNotification::ntMessage);
    n.setMessage(std::move(reply));
    menu->queueNotification(&n);
    waitUntilStill(menu);
    EXPECT_FALSE(formstest::saveWindowShot(m_window, "player-menu-full").isEmpty());
    m_host.closeAll();
}

} // namespace closetest
