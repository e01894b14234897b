// The chips section of the table-graphics description: amount texts with their fallbacks, pots,
// rake, the multi-pot display and the chip picture's columns.
#include "loaderfixture.h"

namespace loaderchips_test
{

using namespace tabletest;

// The chips text goes between the cards section and the player, so a case controls the whole chips
// element and can leave out parts that the fixture's chipsSection would supply.
std::string withChips(const std::string& chips)
{
    return cardsSection() + chips + kPlayer;
}

TEST_F(LoaderTest, ChipTextsPotsAndRake)
{
    writeSkin(withChips(
        chipsSection("<params chip_v_spacing='2' chip_h_spacing='3' animate-with-amounts='TRUE'/>"
                     "<bet-chips><text vSpace='4'/></bet-chips><pot-chips><text vSpace='5'/></pot-chips>"
                     "<pots><pot x='1' y='1' text-placement='left'/><pot x='2' y='2' text-placement='Right'/>"
                     "<side x='3' y='3' text-placement='right'/></pots>")));
    auto data = newData();
    load(*data);
    EXPECT_EQ(data->m_chipsInfo.chipVSpacing, 2);
    EXPECT_EQ(data->m_chipsInfo.chipHSpacing, 3);
    // The upper-case 'TRUE' has to count as true for this attribute.
    EXPECT_TRUE(data->m_animateChipsWithAmounts);
    struct Case
    {
        const Poker::gui::CChipsCreationInfo* info;
        int spacing;
    };
    // Only bet-chips and pot-chips are described, so win and ante must take over the bet spacing
    // of 4, while rake borrows from neither and stays at 0.
    for (const Case& c : {Case{&data->m_betChipsCreationInfo, 4}, Case{&data->m_winChipsCreationInfo, 4},
                          Case{&data->m_anteChipsCreationInfo, 4}, Case{&data->m_potChipsCreationInfo, 5},
                          Case{&data->m_rakeChipsCreationInfo, 0}})
    {
        EXPECT_EQ(c.info->textSpacing, c.spacing);
        // An address comparison: each description points into the chips info of the same data
        // object, so it is valid only as long as that object lives.
        EXPECT_EQ(c.info->creationChipsInfo, &data->m_chipsInfo);
    }
    // The size is asserted first because the indexed reads below would run past a shorter vector.
    // The side pot follows the two main pots, which makes it index 2.
    ASSERT_EQ(data->m_potPositions.size(), 3u);
    EXPECT_EQ(data->m_potPositions[0].x, 1);
    EXPECT_EQ(data->m_potPositions[2].x, 3);
    EXPECT_EQ(data->m_potTextPlacements, (std::vector<int>{0, 1, 2})) << "\"Right\" is not \"right\"";
    EXPECT_EQ(data->m_rakeChipsPos.x, 5);
    EXPECT_EQ(data->m_rakeTextPlacement, 1);
    EXPECT_FALSE(data->m_hasMultiPot);
}

TEST_F(LoaderTest, MultiPotDefaultsAndSettings)
{
    struct Case
    {
        const char* multiPot;
        bool vertical, drawChips;
        const char* divider;
        int spacing, align, valign;
    };
    // The second case changes each default it can: 'yes' turns draw-chips off although it is on
    // when absent, 'right' gives 2 and 'top' gives 0, against 1 for both alignments by default.
    const Case cases[] = {
        {"<multi-pot/>", false, true, "|", 5, 1, 1},
        {"<multi-pot vertical='true' draw-chips='yes' divider='/' spacing='9' align='right' valign='top'/>",
         true, false, "/", 9, 2, 0},
    };
    for (const Case& c : cases)
    {
        writeSkin(withChips(chipsSection(c.multiPot)));
        auto data = newData();
        load(*data);
        const Poker::gui::CMultiPotInfo& m = data->m_multiPotChips;
        EXPECT_TRUE(data->m_hasMultiPot);
        EXPECT_EQ(m.vertical, c.vertical) << c.multiPot;
        EXPECT_FALSE(m.useChipBackgrounds);
        EXPECT_EQ(m.drawChips, c.drawChips) << c.multiPot;
        EXPECT_EQ(str(m.divider), c.divider);
        EXPECT_EQ(m.spacing, c.spacing);
        EXPECT_EQ(m.align, c.align);
        EXPECT_EQ(m.valign, c.valign);
    }
}

TEST_F(LoaderTest, ChipSectionErrors)
{
    // Both pictures have columns 4 pixels wide, so the 13-column case fails for its column count
    // and not because the picture divides unevenly.
    m_tree.writePng("content/skins/table/t1/chips14.png", 14 * 4, 4);
    m_tree.writePng("content/skins/table/t1/chips13.png", 13 * 4, 4);
    struct Case
    {
        std::string chips;
        std::string error;
    };
    // A matrix is optional, but one that is given must have 14 columns. An empty chips element and
    // a rake without pos fail with different messages.
    const Case cases[] = {
        {"<chips><imgm cols='14' rows='1'><img src='chips14.png'/></imgm><rake><pos/></rake></chips>", ""},
        {"<chips><rake><pos/></rake></chips>", ""},
        {"<chips><imgm cols='13' rows='1'><img src='chips13.png'/></imgm><rake><pos/></rake></chips>",
         "Chips image matrix must have 14 columns, not 13."},
        {"<chips/>", "Access to Null Xml Node"},
        {"<chips><rake/></chips>", "CXmlElem: Child node pos not found in"},
    };
    for (const Case& c : cases)
    {
        writeSkin(withChips(c.chips));
        auto data = newData();
        const std::string error = loadError(*data);
        if (c.error.empty())
        {
            EXPECT_EQ(error, "") << c.chips;
        }
        else if (c.error.back() == '.')
        {
            EXPECT_EQ(error, loaderError(c.error)) << c.chips;
        }
        else
        {
            EXPECT_EQ(error.substr(0, c.error.size()), c.error) << c.chips;
        }
    }
}

} // namespace loaderchips_test
