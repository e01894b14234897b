// The game data helper's loader steps: the spin-and-go background of the table-background skin
// and the prize-pool picture drawn from the skin's character pictures.
#include "drawingfixture.h"

#include "table/ctablegraphicsdata.h"

namespace tableinfoloading_test
{

using namespace tabletest;
using Poker::CTableInfoPermanent;
using Poker::gui::CGameDataHelper;
using Poker::gui::CTableGraphicsData;
using Poker::scl::CPoint;
using Poker::testsupport::CTableFixtures;

// The background stands under the name that ends in 2, so index 0 finds nothing and index 1 finds
// it. The character set has '$', '1' to '6' and '.', all 3 wide but for the point's 1; it has no
// letters and no space, which the width sum below relies on.
const char* const kSpinLayout =
    "<skin><table><tablegraphics>"
    "<spin_and_go_table_bg2><img w='30' h='20' color='#FF0000'/></spin_and_go_table_bg2>"
    "<table_info><img w='50' h='10' color='#00FF00'/><pos x='100' y='40' w='50' h='10' align='center'/>"
    "<characters><img char='$' w='3' h='8' color='#FFFFFF'/><img char='1' w='3' h='8' color='#FFFFFF'/>"
    "<img char='2' w='3' h='8' color='#FFFFFF'/><img char='3' w='3' h='8' color='#FFFFFF'/>"
    "<img char='4' w='3' h='8' color='#FFFFFF'/><img char='5' w='3' h='8' color='#FFFFFF'/>"
    "<img char='6' w='3' h='8' color='#FFFFFF'/><img char='.' w='1' h='8' color='#FFFFFF'/></characters>"
    "</table_info></tablegraphics></table></skin>";

class TableInfoLoadingTest : public TableModelTest
{
};

TEST_F(TableInfoLoadingTest, SpinAndGoBackgroundOfTheBackgroundSkin)
{
    const CLayout layout(kSpinLayout);
    CGameDataHelper helper(m_fixtures.addTournamentTable(), 0, false);
    CTableGraphicsData data(helper, false);
    helper.loadSpinAndGoBackground("/table", data, layout.loader(), 0);
    EXPECT_TRUE(data.m_tableBackground.isEmpty()) << "the first background skin has none";
    helper.loadSpinAndGoBackground("/table", data, layout.loader(), 1);
    EXPECT_EQ(data.m_tableBackground.width(), 30);
}

TEST_F(TableInfoLoadingTest, PrizePoolPictureOfASpinAndGo)
{
    const CLayout layout(kSpinLayout);
    const CTableInfoPermanent table = m_fixtures.addTournamentTable();
    // %1 marks where the amount goes; the word before it is made of letters without pictures, so
    // it adds nothing to the width.
    CTestSkinTexts skin({"dlg.table.tablegraphics.prize-pool:=Pool %1"});
    CGameDataHelper helper(table, 0, false);
    {
        CTableGraphicsData data(helper, false);
        helper.loadTableInfo("/table", data, layout.loader(), skin);
        EXPECT_EQ(data.m_tableInfoImage.width(), 50) << "no spin-and-go: the plain picture";
        // The layout centres the picture on x = 100: 100 - 50 / 2 = 75.
        EXPECT_EQ(data.m_tableInfoImage.point(), CPoint(75, 40));
    }
    // This is a copy of the model's record, so the changes below count once setTournamentInfo puts
    // it back.
    Poker::CTournamentInfoEx tournament =
        m_model.m_tournaments.getTournamentInfo(CTableFixtures::kTournamentId);
    tournament.m_prizeDistribution = 'P';
    // The last two digits are the part after the point: 123456 is drawn as 1234.56.
    tournament.m_spinTotalPrizeAmount = 123456;
    tournament.m_moneyType = 'R';
    m_model.m_tournaments.setTournamentInfo(tournament);
    // A new data object starts without a picture, so the first block's result can't pass for this
    // one.
    CTableGraphicsData data(helper, false);
    helper.loadTableInfo("/table", data, layout.loader(), skin);
    // "Pool $ 1234.56": seven pictured characters of 3 and the point of 1; the rest has none.
    EXPECT_EQ(data.m_tableInfoImage.width(), 7 * 3 + 1);
    EXPECT_EQ(data.m_tableInfoImage.height(), 8);
    // The drawn picture is 22 wide and centred on the same x: 22 / 2 = 11, so it starts at 89.
    EXPECT_EQ(data.m_tableInfoImage.point(), CPoint(100 - 11, 40));

    // Without characters the step does nothing.
    const CLayout plain("<skin><table><tablegraphics><table_info><img w='50' h='10' color='#00FF00'/>"
                        "<pos x='0' y='0' w='50' h='10'/></table_info></tablegraphics></table></skin>");
    CTableGraphicsData untouched(helper, false);
    helper.loadTableInfo("/table", untouched, plain.loader(), skin);
    EXPECT_TRUE(untouched.m_tableInfoImage.isEmpty());
}

} // namespace tableinfoloading_test
