// The records of a table's look: seat places, player descriptions with their looks, the
// Chinese part and the card layout, with their defaults and whole copies.
#include "drawingfixture.h"

#include "table/cplayerseatdesc.h"
#include "table/cseatgraphicsdata.h"

namespace drawingrecords_test
{

using namespace tabletest;
using Poker::gui::CCardsLayoutParams;
using Poker::gui::CChinesePlayerInfo;
using Poker::gui::CChipTextStyle;
using Poker::gui::CPlayerLookInfo;
using Poker::gui::CPlayerSeatDesc;
using Poker::gui::CSeatGraphicsData;
using Poker::scl::CColor;
using Poker::scl::CPosition;

// The list has three places, so index 2 is the last valid one and index 3 the first past the end.
// A seat asked for a place it does not have answers with a fixed position instead of reading
// beyond the list.
TEST(SeatGraphicsData, ChatPopupPlacesBeyondTheListAreOffTheTable)
{
    CSeatGraphicsData seat;
    seat.m_chatPopupTextPositions = {CPosition(1, 2, 3, 4), CPosition(5, 6, 7, 8), CPosition(9, 10, 11, 12)};
    EXPECT_EQ(seat.chatPopupTextPos(2), CPosition(9, 10, 11, 12));
    EXPECT_EQ(seat.chatPopupTextPos(3), CPosition(-1000, -1000, 0, 0));
    // The image places are a list of their own and were not filled, so here index 0 is already
    // past the end, although the text list has an entry at 0.
    EXPECT_EQ(seat.chatPopupImagePos(0), CPosition(-1000, -1000, 0, 0));
    seat.setPosition(CPosition(10, 20, 30, 40, 1, 2));
    EXPECT_EQ(static_cast<const CPosition&>(seat), CPosition(10, 20, 30, 40, 1, 2));
}

TEST(SeatGraphicsData, DefaultsCentreCardsAndChipsWithTextBelow)
{
    const CSeatGraphicsData seat;
    // Both looks go through the same checks, so a default set in one and forgotten in the other
    // fails here.
    for (const auto* look : {&seat.m_look, &seat.m_ownLook})
    {
        for (const CPosition* p :
             {&look->m_hiddenCardsPos, &look->m_shownCardsPos, &look->m_chipsPos, &look->m_anteChipsPos})
        {
            EXPECT_EQ(p->hAlign, 1);
            EXPECT_EQ(p->vAlign, 1);
        }
        EXPECT_EQ(look->m_nickTextPos.hAlign, 0);
        EXPECT_EQ(look->m_chipsTextPlacement, 1);
        EXPECT_EQ(look->m_anteChipsTextPlacement, 1);
        EXPECT_EQ(look->m_upCardAngle, -90);
        // A look has no time bar until one is given to it, so null is an ordinary value of this
        // pointer.
        EXPECT_EQ(look->m_playerTimeBar, nullptr);
    }
    // This angle belongs to the seat, not to a look, so the two looks cannot differ in it; the up
    // card angle above is kept per look.
    EXPECT_EQ(seat.m_downCardAngle, 0);
    EXPECT_EQ(seat.m_cardsOpenFacePos.hAlign, 1);
    EXPECT_EQ(seat.m_statTextPositions.size(), 6u);
    EXPECT_FALSE(seat.m_firstMark || seat.m_secondMark);
}

TEST(PlayerSeatDesc, DefaultsHaveOnlyTheSeatTextAndTimeBarFlagsSet)
{
    const CPlayerSeatDesc desc;
    EXPECT_TRUE(desc.m_emptySeatTextAtSeatPos);
    EXPECT_TRUE(desc.m_emptySeatAltTextAtSeatPos);
    EXPECT_FALSE(desc.m_chatPopupAdjustFont || desc.m_statisticsReversed);
    // The six styles exist from construction, so indexes 0 to 5 can be written without resizing;
    // the copy test below relies on this when it sets number 5.
    EXPECT_EQ(desc.m_statTextStyles.size(), 6u);
    for (const CPlayerLookInfo* look : {&desc.m_look, &desc.m_ownLook})
    {
        EXPECT_FALSE(look->m_avatarTopOnSeat);
        EXPECT_TRUE(look->m_timeBarTopOnSeat);
        EXPECT_FALSE(look->m_nickAdjustFont || look->m_actionCapitalize || look->m_ownActionCapitalize ||
                     look->m_sittingOutCapitalize || look->m_ownSittingOutCapitalize ||
                     look->m_emptySeatTextCapitalize || look->m_emptySeatAltTextCapitalize ||
                     look->m_nickCapitalize);
    }
    const CChinesePlayerInfo chinese;
    EXPECT_EQ(chinese.m_positivePointsColor, CColor(0, 255, 0, 255));
    EXPECT_EQ(chinese.m_negativePointsColor, CColor(255, 0, 0, 255));
    EXPECT_EQ(chinese.m_positiveHandPoints.m_pos, CPosition());
    const CChipTextStyle style;
    EXPECT_EQ(style.creationChipsInfo, nullptr);
    EXPECT_EQ(style.textSpacing, 0);
}

TEST(PlayerSeatDesc, ACopyOrSelfAssignmentKeepsEveryMember)
{
    CPlayerSeatDesc desc;
    // Values are chosen to differ from the defaults, or a member that the copy leaves out would
    // pass unnoticed: the avatar flag, for example, starts false and is set to true.
    desc.m_id = 7;
    desc.m_frameColoredImage = Poker::testsupport::solidImage(5, 5, CColor(1, 2, 3));
    desc.m_chatPopupImages = {Poker::testsupport::solidImage(3, 3, CColor(9, 9, 9))};
    // Number 5 is the last of the six styles, so a copy that stops early would lose exactly this
    // one.
    desc.m_statTextStyles[5].m_adjustFont = true;
    desc.m_statTextStyles[5].m_font.setSize(21);
    desc.m_emptySeatText.setRawText("Sit here");
    desc.m_ownLook.m_avatarTopOnSeat = true;
    desc.m_ownLook.m_nickFont.setBold(true);
    desc.m_look.m_loadBarImages = Poker::testsupport::barStrip(10, 4);

    CPlayerSeatDesc copy(desc);
    // The copy is changed while the source is checked: with shared storage, emptying this list
    // would leave the source with 0 images instead of 1.
    copy.m_chatPopupImages.clear();
    copy.m_statTextStyles[5].m_adjustFont = false;
    EXPECT_EQ(desc.m_chatPopupImages.size(), 1u) << "the copy's list is its own";
    EXPECT_TRUE(desc.m_statTextStyles[5].m_adjustFont);

    // Built with defaults first, so that the next line runs the assignment operator and not the
    // copy constructor.
    CPlayerSeatDesc assigned;
    assigned = desc;
    // The reference lets the object be assigned to itself without writing the same name on both
    // sides, which compilers may warn about. An operator that dropped its old contents before
    // reading the source would leave the members empty here.
    CPlayerSeatDesc& self = assigned;
    assigned = self;
    // The source is checked along with the target, since being copied and assigned from must not
    // alter it.
    for (const CPlayerSeatDesc* d : {&desc, &assigned})
    {
        EXPECT_EQ(d->m_id, 7);
        EXPECT_EQ(d->m_frameColoredImage.width(), 5);
        EXPECT_EQ(d->m_chatPopupImages.size(), 1u);
        EXPECT_TRUE(d->m_statTextStyles[5].m_adjustFont);
        EXPECT_EQ(d->m_statTextStyles[5].m_font.size(), 21);
        EXPECT_EQ(str(d->m_emptySeatText.rawText()), "Sit here");
        EXPECT_TRUE(d->m_ownLook.m_avatarTopOnSeat);
        EXPECT_TRUE(d->m_ownLook.m_nickFont.isBold());
        EXPECT_EQ(d->m_look.m_loadBarImages.rows(), 2);
        // This flag was not touched above; it starts true, so a copy has to carry the defaults
        // too.
        EXPECT_TRUE(d->m_emptySeatTextAtSeatPos);
    }
}

TEST(CardsLayoutParams, DefaultsBeforeTheDescriptionIsRead)
{
    const CCardsLayoutParams p;
    // Values are matched to the expected list by place, so a field added here needs its number at
    // the same place there. The third entry, downCardSpace, is 8, and the sixth and seventh, the
    // first two ledges, are 10.
    const std::vector<int> numbers = {p.tableCardSpace,        p.tableCardSpaceV,
                                      p.downCardSpace,         p.downCardSpaceV,
                                      p.downCardAngleBetween,  p.cardsLedge,
                                      p.selectedCardsLedge,    p.winningCombinationCardsLedge,
                                      p.upCardSpace,           p.ownUpCardSpace,
                                      p.upCardSpaceV,          p.ownUpCardSpaceV,
                                      p.upCardAngleBetween,    p.ownUpCardAngleBetween,
                                      p.upCardsMaxForRotation, p.ownUpCardsMaxForRotation,
                                      p.cardsAngleAlignment,   p.ownCardsAngleAlignment};
    // 2147483647 is the largest 32-bit int, so no card count can exceed the two rotation maximums
    // by default.
    EXPECT_EQ(numbers,
              (std::vector<int>{3, 3, 8, 0, 0, 10, 10, 0, 23, 23, 0, 0, 0, 0, 2147483647, 2147483647, 1, 1}));
    EXPECT_EQ(p.combinationAlpha, 95);
    EXPECT_TRUE(p.divideHidden && p.useTableHiddenCard);
    EXPECT_FALSE(p.markCombination || p.studCardsAtShownPos || p.topOnSeat || p.shownTopOnSeat ||
                 p.drawFullHeight);
    // Each own value starts equal to its general counterpart, so a changed default has to be
    // changed in both fields.
    EXPECT_EQ(p.ownUpCardSpace, p.upCardSpace);
    EXPECT_EQ(p.ownUpCardSpaceV, p.upCardSpaceV);
    EXPECT_EQ(p.ownUpCardAngleBetween, p.upCardAngleBetween);
    EXPECT_EQ(p.ownUpCardsMaxForRotation, p.upCardsMaxForRotation);
    EXPECT_EQ(p.ownCardsAngleAlignment, p.cardsAngleAlignment);
}

} // namespace drawingrecords_test
