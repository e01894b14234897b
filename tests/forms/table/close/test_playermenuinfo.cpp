// A seat's player menu beyond the note and the labels: the avatar in its frame (coloured by the
// player's backlight, its shadow over it), the seat's level and rating, and the statistics of the
// table's game type, or the VIP-card teaser without the opponents' statistics feature.
#include "tablelooksfixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "forms/table/panels/playermenuinfo.h"
#include "records/player/cplayerstatisticinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QImage>
#include <QTest>

namespace closetest
{

using Poker::forms::CTablePlayerMenuPanel;

namespace
{

// Opens the player menu of one seat and checks what it makes of three inputs: the seat's state,
// the answers of the m_info double and a statistics reply. The double has to be set up before the
// menu opens, while the reply is built by hand and queued to the open menu, as a notification from
// the room would be. Pictures are checked by sampling pixels of the avatar, the rest by reading
// the texts and the visibility of the menu's controls.
constexpr uint64_t kMenuSeat = 1;

// An empty matrix gives a null image, which the caller can assert on instead of reading a cell
// that is not there.
QImage avatarOf(CTablePlayerMenuPanel& menu)
{
    const Poker::scl::CImageMatrix& images = menu.avatarStatic().images();
    return images.isEmpty() ? QImage() : images.cell(0, 0).qPixmap().toImage();
}

} // namespace

class PlayerMenuInfoTest : public MenuPanelsTest
{
protected:
    PlayerMenuInfoTest() { Poker::forms::setPlayerMenuInfo(&m_info); }
    // The menus reach m_info through a plain pointer, so it is taken back before the member is
    // destroyed.
    ~PlayerMenuInfoTest() override { Poker::forms::setPlayerMenuInfo(nullptr); }

    Poker::CClientSeat& seat()
    {
        // The state is handed out as const; the cast lets a test plant a rating without a message
        // from the room.
        return const_cast<Poker::CClientGameStateBase&>(state()).m_seats.at(kMenuSeat);
    }
    // The room's statistics answer with one record per game type: (game type, hands, base value).
    void answerStatistics(CTablePlayerMenuPanel& menu,
                          const std::vector<std::tuple<int32_t, uint32_t, uint32_t>>& rows)
    {
        ::CProtocol& protocol = ::CProtocol::instance();
        // The process-wide protocol may already hold the catalogue from an earlier test, so it is
        // registered only when type 7 is missing.
        if (protocol.messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(protocol);
        auto reply = protocol.createMessage(nullptr, protocol.messageType("PlayerStatisticResponse")->id());
        for (const auto& [gameType, hands, base] : rows)
        {
            Poker::CPlayerStatisticInfo record;
            record.m_GT = gameType;
            record.m_numHands = hands;
            record.m_vpip = base;
            // Each rate gets its own value, so a mix-up of two rows shows: base 253 gives wtsd
            // 254, read as 25.4%, and 3bet 258, read as 25.8%.
            record.m_wtsd = base + 1;
            record.m_cbet = base + 2;
            record.m_pfr = base + 3;
            record.m_wsd = base + 4;
            record.m_bet3 = base + 5;
            reply->append("playerStatisticsByGameTypes", record);
        }
        Poker::cdm::CNotification n(Poker::cdm::CNotification::ntMessage);
        n.setMessage(std::move(reply));
        menu.queueNotification(&n);
    }
    static std::string valueOf(CTablePlayerMenuPanel& menu, const char* name)
    {
        Poker::scl::IStatic* value = menu.statisticValue(name);
        return value != nullptr ? Poker::scl::WIN(value)->text().toStdString() : std::string("<none>");
    }

    CPlayerMenuInfo m_info;
};

TEST_F(PlayerMenuInfoTest, TheFrameTakesTheBacklightColourWithItsShadowOverIt)
{
    ASSERT_NE(open(true), nullptr);
    CTablePlayerMenuPanel* menu = openPlayerMenu(kMenuSeat);
    ASSERT_NE(menu, nullptr);
    QImage plain = avatarOf(*menu);
    ASSERT_FALSE(plain.isNull());
    const int w = plain.width();
    const int h = plain.height();
    // The plain frame at the top of the ring.
    const QColor framed = plain.pixelColor(w / 2, 2 * h / 64);
    // The tolerance of 24 allows for scaling and smoothing: red may lie between 48 and 96 here,
    // blue between 86 and 134.
    EXPECT_NEAR(framed.red(), 0x48, 24);
    EXPECT_NEAR(framed.blue(), 0x6e, 24);

    clickBox(*menu, 42107); // red
    // Taken anew after the click, since avatarOf returned a copy of the earlier picture.
    const QImage coloured = avatarOf(*menu);
    ASSERT_EQ(coloured.size(), plain.size());
    const QColor top = coloured.pixelColor(w / 2, 2 * h / 64);
    EXPECT_GT(top.red(), 200);
    EXPECT_LT(top.green(), 40);
    EXPECT_LT(top.blue(), 40);
    // The lower half lies under the shadow: still red, darker.
    const QColor bottom = coloured.pixelColor(w / 2, h - 1 - 2 * h / 64);
    // The sample mirrors the top one: for a height of 64 the rows are 2 and 61. Red must drop by
    // more than 40 and still lead green by more than 40.
    EXPECT_LT(bottom.red(), top.red() - 40);
    EXPECT_GT(bottom.red(), bottom.green() + 40);
    // The mask keeps the corners clear.
    EXPECT_EQ(qAlpha(coloured.pixel(0, 0)), 0);
}

TEST_F(PlayerMenuInfoTest, TheSeatsLevelNameAndRatingShow)
{
    ASSERT_NE(open(true), nullptr);
    const struct
    {
        uint32_t rating;
        // Rating 0 comes between two shown ones, so both hiding and showing again are covered.
        bool shown;
    } cases[] = {{1, true}, {0, false}, {4, true}};
    for (const auto& c : cases)
    {
        // Written before the menu opens, so that the new panel finds it in the seat.
        seat().m_playerRate = c.rating;
        CTablePlayerMenuPanel* menu = openPlayerMenu(kMenuSeat);
        ASSERT_NE(menu, nullptr);
        // The double answers "Gold Star"; the menu shows it in lower case.
        EXPECT_EQ(Poker::scl::WIN(&menu->levelText())->text(), "gold star");
        // m_asked grows over the passes, so only its last entry belongs to this menu.
        EXPECT_EQ(m_info.m_asked.back(), std::to_string(m_window->dataHelper()->tableInfo().m_tableId) + "/" +
                                             std::to_string(menu->playerId()));
        EXPECT_EQ(!Poker::scl::WIN(&menu->ratingImageLabel())->isHidden(), c.shown) << c.rating;
        if (c.shown)
        {
            // Ratings count from 1 and colours from 0: rating 4 takes entry 3, so at least four
            // colours are needed.
            ASSERT_GE(menu->ratingColors().size(), c.rating);
            EXPECT_EQ(Poker::scl::WIN(&menu->ratingText())->font().color().value,
                      menu->ratingColors()[c.rating - 1])
                << c.rating;
            EXPECT_FALSE(Poker::scl::WIN(&menu->ratingText())->text().empty());
        }
        // A second click on the same seat's button closes the menu; the wait makes sure the next
        // pass does not find the old panel.
        m_window->playerMenuButtonClicked(kMenuSeat);
        EXPECT_TRUE(QTest::qWaitFor([&] { return findPanel<CTablePlayerMenuPanel>() == nullptr; }, 5000));
    }
}

TEST_F(PlayerMenuInfoTest, StatisticsOfTheTablesGameTypeAreShownInTenthsOfAPercent)
{
    ASSERT_NE(open(true), nullptr);
    CTablePlayerMenuPanel* menu = openPlayerMenu(kMenuSeat);
    ASSERT_NE(menu, nullptr);
    // Opening the menu sends exactly one request, for the player shown.
    EXPECT_EQ(m_info.m_requested, std::vector<uint32_t>{menu->playerId()});
    // Until the reply arrives the rows stand at zero instead of being empty.
    EXPECT_EQ(valueOf(*menu, "hands"), "0");
    EXPECT_EQ(valueOf(*menu, "vpip"), "0%");
    const int32_t game = m_window->dataHelper()->tableInfo().m_gameType;
    // Another game type first, then two of the table's: the first of those counts.
    answerStatistics(*menu, {{game + 1, 9, 900}, {game, 120, 253}, {game, 7, 10}});
    // 9 would mean the wrong game type was taken, 7 that the later record replaced the first
    // match.
    EXPECT_EQ(valueOf(*menu, "hands"), "120");
    EXPECT_EQ(valueOf(*menu, "vpip"), "25.3%");
    EXPECT_EQ(valueOf(*menu, "wtsd"), "25.4%");
    EXPECT_EQ(valueOf(*menu, "3bet"), "25.8%");
    // A reply without the table's game type changes nothing.
    answerStatistics(*menu, {{game + 1, 1, 1}});
    EXPECT_EQ(valueOf(*menu, "hands"), "120");
    // Passes for a teaser that is hidden as well as for one that was never created.
    EXPECT_TRUE(Poker::scl::WIN(&menu->vipCardMessage())->isHidden() ||
                !Poker::scl::WIN(&menu->vipCardMessage())->isWindow());
}

TEST_F(PlayerMenuInfoTest, WithoutTheStatisticsFeatureTheVipCardTeaserShows)
{
    // The switch must be off before the menu opens, because it decides which controls exist.
    m_info.m_statistics = false;
    ASSERT_NE(open(true), nullptr);
    CTablePlayerMenuPanel* menu = openPlayerMenu(kMenuSeat);
    ASSERT_NE(menu, nullptr);
    EXPECT_NE(menu->statisticValue("hands"), nullptr);
    EXPECT_NE(menu->statisticValue("vpip"), nullptr);
    // These rows are not created at all, so the lookup gives null; only hands and vpip remain.
    for (const char* name : {"wtsd", "cbet", "pfr", "wsd", "3bet"})
        EXPECT_EQ(menu->statisticValue(name), nullptr) << name;
    EXPECT_TRUE(Poker::scl::WIN(&menu->vipCardMessage())->isWindow());
    EXPECT_FALSE(Poker::scl::WIN(&menu->vipCardMessage())->text().empty());
    EXPECT_TRUE(Poker::scl::WIN(&menu->lockImage())->isWindow());
    ASSERT_TRUE(Poker::scl::WIN(&menu->vipCard())->isWindow());
    EXPECT_FALSE(menu->vipCard().images().isEmpty());
    // The card image's index is clamped to the matrix.
    EXPECT_EQ(menu->getVipCardImage(99).width(), menu->getVipCardImage(3).width());
}

} // namespace closetest
