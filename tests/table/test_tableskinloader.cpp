// The base table skin of the content folder read by the table-graphics loader: poker tables of 2
// to 10 seats, Chinese-poker tables of 2 to 4 and rummy tables of 2 to 6, each background name and
// the game variants load without error; every seat has its player description and its balloon
// places, the chip strip has its 14 columns, the cards their faces and back, and the seats as
// loaded keep clear of each other inside the scene with the client at the bottom middle; a Chinese
// table's logo keeps clear of its row frames.
#include "tablefixture.h"
#include "tableskin.h"

#include "config/valueconverters.h"
#include "gui/base/cresfsdataprovider.h"
#include "gui/base/cskinsmanagerbase.h"
#include "table/cgamedatahelper.h"
#include "table/cgamedatahelperrummy.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsdatarummy.h"
#include "table/tablegraphicsloader.h"

#include "scl/base/sclscaling.h"

#include <gtest/gtest.h>

#include <exception>
#include <memory>

using namespace Poker::gui;
using lum::base::CStringUtf8;

namespace
{

CStringUtf8 utf8(const QString& text)
{
    return CStringUtf8(text.toUtf8().toStdString());
}

QRect rectOfPosition(const Poker::scl::CPosition& p)
{
    return QRect(p.left(), p.top(), p.width, p.height);
}

class SkinLoaderTest : public tabletest::TableModelTest
{
protected:
    void SetUp() override
    {
        TableModelTest::SetUp();
        Poker::setDefaultConverters();
        CResFSDataProvider::setContentFolder(utf8(tableskin::contentDir() + "/"));
        m_table.loadSkin(utf8(tableskin::skinDir() + "/"));
        m_background.loadSkin(utf8(tableskin::contentDir() + "/skins/table_background/base/"));
        m_felt.loadSkin(utf8(tableskin::contentDir() + "/skins/felt/base/"));
        m_cards.loadSkin(utf8(tableskin::contentDir() + "/skins/cards/base/"));
        m_back.loadSkin(utf8(tableskin::contentDir() + "/skins/card_back/base/"));
    }

    CGameDataHelperBase& helper(int32_t gameType, uint64_t seats, bool rummy = false)
    {
        const Poker::CTableInfoPermanent table = m_fixtures.addCashTable(
            Poker::testsupport::CTableFixtures::kCashTableId, gameType, 'U', 5, 10, seats);
        if (rummy)
            m_helpers.push_back(std::make_unique<CGameDataHelperRummy>(table, 0, false));
        else
            m_helpers.push_back(std::make_unique<CGameDataHelper>(table, 0, false));
        return *m_helpers.back();
    }

    // The text of the error that ends the load; empty when it loads.
    std::string load(CTableGraphicsDataBase& data, const char* tablePath,
                     const char* background = "background")
    {
        try
        {
            loadTableGraphics(m_table, m_background, m_felt, m_cards, m_back, data, tablePath,
                              data.maxPlayers(), background, m_rule);
        }
        catch (const std::exception& e)
        {
            return e.what();
        }
        return std::string();
    }

    // What every loaded table shares: seats with player descriptions and balloon places, the
    // client at the bottom middle, plates apart inside the scene, the chips and cards complete.
    void expectTable(const CTableGraphicsDataBase& data, int seats)
    {
        ASSERT_EQ(data.m_seats.size(), static_cast<size_t>(seats));
        EXPECT_EQ(data.m_clientSeatIndex, 0);
        EXPECT_EQ(data.m_chipsInfo.chipsImg.cols(), 14);
        EXPECT_FALSE(data.m_chipsInfo.chipShadowImg.isEmpty());
        EXPECT_EQ(data.m_infoBalloons.size(), 37u);
        EXPECT_FALSE(data.m_cardBack.isEmpty());
        EXPECT_EQ(data.m_secondSetImage.cols(), 14);
        EXPECT_FALSE(data.m_feltImage.isEmpty());
        EXPECT_FALSE(data.m_tableBackground.isEmpty());
        EXPECT_FALSE(data.m_tableImage.isEmpty());
        EXPECT_FALSE(data.m_chairsImage.isEmpty());
        ASSERT_TRUE(data.m_timeBar);
        const QRect scene(0, 0, tableskin::kSceneW, tableskin::kSceneH);
        const QRect client = rectOfPosition(data.m_seats[0].m_look.m_infoImgPos);
        for (size_t i = 0; i < data.m_seats.size(); ++i)
        {
            const CSeatGraphicsData& seat = data.m_seats[i];
            SCOPED_TRACE(seat.m_id);
            EXPECT_TRUE(data.m_playerSeats.count(seat.m_playerId));
            for (const auto& entry : data.m_infoBalloons)
                EXPECT_TRUE(seat.m_look.m_infoBalloonPositions.count(entry.first)) << entry.first;
            const QRect plate = rectOfPosition(seat.m_look.m_infoImgPos);
            EXPECT_TRUE(scene.contains(plate));
            EXPECT_TRUE(scene.contains(rectOfPosition(seat.m_look.m_chipsPos)));
            EXPECT_TRUE(scene.contains(rectOfPosition(seat.m_look.m_shownCardsPos)));
            for (size_t j = i + 1; j < data.m_seats.size(); ++j)
                EXPECT_FALSE(plate.intersects(rectOfPosition(data.m_seats[j].m_look.m_infoImgPos)))
                    << data.m_seats[j].m_id;
            if (i > 0)
            {
                EXPECT_GT(client.top(), plate.top());
            }
        }
        EXPECT_EQ(client.center().x(), tableskin::kSceneW / 2 - 1);
    }

    CSkinsManagerBase m_table{"TableSkin"};
    CSkinsManagerBase m_background{"TableBackgroundSkin"};
    CSkinsManagerBase m_felt{"FeltSkin"};
    CSkinsManagerBase m_cards{"CardsSkin"};
    CSkinsManagerBase m_back{"CardBackSkin"};
    std::vector<std::unique_ptr<CGameDataHelperBase>> m_helpers;
    Poker::scl::CScaling m_rule;
};

} // namespace

TEST_F(SkinLoaderTest, PokerTablesOfTwoToTenSeats)
{
    for (int seats = 2; seats <= 10; ++seats)
    {
        SCOPED_TRACE(seats);
        CTableGraphicsData data(helper('H', seats), false);
        ASSERT_EQ(load(data, "/table"), "");
        expectTable(data, seats);
        // The board's set and the client's larger one, cut from their matrices.
        EXPECT_EQ(data.m_cardSetImage.cols(), 14);
        EXPECT_GT(data.m_ownSecondSetImage.cellWidth(), data.m_secondSetImage.cellWidth());
        EXPECT_EQ(data.m_potPositions.size(), 9u);
        EXPECT_FALSE(data.m_hasMultiPot);
    }
}

TEST_F(SkinLoaderTest, EachBackgroundNameGivesTheScenesPicture)
{
    for (const char* background :
         {"background", "background_tournament", "background_final_tournament", "background_spin_and_go"})
    {
        SCOPED_TRACE(background);
        CTableGraphicsData data(helper('H', 6), false);
        ASSERT_EQ(load(data, "/table", background), "");
        EXPECT_EQ(data.width(), tableskin::kSceneW);
        EXPECT_EQ(data.height(), tableskin::kSceneH);
        EXPECT_FALSE(data.m_tableLogo.isEmpty());
    }
}

TEST_F(SkinLoaderTest, GameVariantsOfTheCardsAndChips)
{
    // Stud reads its 52 faces one by one; Omaha shows its side pots in one row.
    CTableGraphicsData stud(helper('S', 7), false);
    ASSERT_EQ(load(stud, "/table"), "");
    expectTable(stud, 7);
    for (const auto& suit : stud.m_cardFaces)
        for (const auto& face : suit)
            EXPECT_FALSE(face.isEmpty());
    CTableGraphicsData omaha(helper('O', 6), false);
    ASSERT_EQ(load(omaha, "/table"), "");
    EXPECT_TRUE(omaha.m_hasMultiPot);
}

TEST_F(SkinLoaderTest, ChineseTablesOfTwoToFourSeats)
{
    for (const int32_t game : {'F', 'N'})
        for (int seats = 2; seats <= 4; ++seats)
        {
            SCOPED_TRACE(std::string(1, static_cast<char>(game)) + " " + std::to_string(seats));
            CTableGraphicsData data(helper(game, seats), false);
            ASSERT_EQ(load(data, "/table_chinese"), "");
            expectTable(data, seats);
            EXPECT_TRUE(data.m_playerChineseSeats.count(1));
        }
}

// The felt's logo plate, as loaded for each Chinese game, seat count and background, lies clear of
// every seat's row frame, rows, row points, extra points and plate and of the cards still to come.
TEST_F(SkinLoaderTest, TheChineseTablesLogoLiesClearOfEveryRowFrame)
{
    for (const int32_t game : {'F', 'I', 'N'})
        for (int seats = 2; seats <= 4; ++seats)
            for (const char* background : {"background", "background_tournament"})
            {
                const std::string at =
                    std::string(1, char(game)) + " " + std::to_string(seats) + " seats " + background;
                CTableGraphicsData data(helper(game, seats), false);
                ASSERT_EQ(load(data, "/table_chinese", background), "") << at;
                const Poker::scl::CImageWithPoint& logo = data.m_tableLogo;
                if (logo.isEmpty())
                    continue;
                const QRect plate(logo.x, logo.y, logo.width(), logo.height());
                const auto& cards = data.m_leavedCardsBackground;
                if (!cards.isEmpty() && !(seats == 4 && data.m_hideLeavedCardsOnFourSeats))
                {
                    EXPECT_FALSE(plate.intersects(QRect(cards.x, cards.y, cards.width(), cards.height())))
                        << at << ": the logo on the cards still to come";
                }
                for (size_t i = 0; i < data.m_seats.size(); ++i)
                {
                    const CSeatGraphicsData& seat = data.m_seats[i];
                    const CSeatLook& look =
                        i == size_t(data.m_clientSeatIndex) ? seat.m_ownLook : seat.m_look;
                    std::vector<std::pair<std::string, QRect>> places = {
                        {"row frame", rectOfPosition(look.m_gridPos)},
                        {"rows", rectOfPosition(look.m_shownCardsPos)},
                        {"extra points", rectOfPosition(look.m_chineseHandExtraPointsPos)},
                        {"plate", rectOfPosition(look.m_infoImgPos)}};
                    for (const Poker::scl::CPosition& points : look.m_chineseHandPointsPos)
                        places.emplace_back("row points", rectOfPosition(points));
                    for (const auto& [what, place] : places)
                        EXPECT_FALSE(plate.intersects(place))
                            << at << ": the logo (" << plate.x() << "," << plate.y() << " " << plate.width()
                            << "x" << plate.height() << ") on the " << what << " of seat " << seat.m_id;
                }
            }
}

TEST_F(SkinLoaderTest, RummyTablesOfTwoToSixSeats)
{
    for (int seats = 2; seats <= 6; ++seats)
    {
        SCOPED_TRACE(seats);
        CTableGraphicsDataRummy data(helper('H', seats, true), false);
        ASSERT_EQ(load(data, "/table_rummy"), "");
        expectTable(data, seats);
        EXPECT_FALSE(data.m_finishSlotImage.isEmpty());
        EXPECT_FALSE(data.m_jokerCardImage.isEmpty());
    }
}
