// The multi-pot picture: the cache, one stack without divider, backgrounds stretched with
// margins or placed by the alignments, and stacks without their own label backgrounds.
#include "drawingfixture.h"

#include "table/cmultipotinfo.h"

namespace multipot_test
{

using namespace tabletest;
using Poker::gui::CMultiPotInfo;
using Poker::scl::CColor;
using Poker::scl::CImage;

// An empty picture does not count as composed. That is why each call tries again and a later
// amount shows up without the cache having to be emptied first.
TEST(MultiPot, NoStacksGiveAnEmptyPictureBuiltAgainNextTime)
{
    CChipLook look;
    CMultiPotInfo pots;
    EXPECT_TRUE(pots.composedImage().isEmpty());
    pots.addChips(0, 'R', 0, "", &look.creation, false, 1);
    EXPECT_TRUE(pots.composedImage().isEmpty()) << "an amount of 0 draws nothing";
    EXPECT_FALSE(pots.isComposed());
    pots.replaceChips(0, 150, 'R', 0, "", &look.creation, false, 1);
    EXPECT_FALSE(pots.composedImage().isEmpty());
    EXPECT_TRUE(pots.isComposed());
}

// Each change of the stacks is followed by a check that the cache is empty, and a picture is
// composed before each of these changes so that there is something to empty.
TEST(MultiPot, OneStackIsTheStackItselfAndEveryChangeEmptiesTheCache)
{
    CChipLook look;
    CMultiPotInfo pots;
    pots.addChips(150, 'R', 0, "", &look.creation, false, 1);
    const CImage& one = pots.composedImage();
    EXPECT_EQ(one.width(), pots.chipsAt(0)->width()) << "no divider, no spacing";
    EXPECT_EQ(one.height(), pots.chipsAt(0)->height());

    pots.addChips(99, 'R', 0, "", &look.creation, false, 1);
    EXPECT_FALSE(pots.isComposed());
    const CImage& two = pots.composedImage();
    // Side by side the widths add up with 5 pixels between the stacks, and the taller stack sets
    // the height. With vertical set, the heights add up in the same way.
    EXPECT_EQ(two.width(), pots.chipsAt(0)->width() + 5 + pots.chipsAt(1)->width());
    EXPECT_EQ(two.height(), std::max(pots.chipsAt(0)->height(), pots.chipsAt(1)->height()));

    // The direction is a plain field. Taking the last stack off and adding it again makes sure
    // that the next picture is built anew with the new direction.
    pots.vertical = true;
    pots.removeLastChips();
    pots.addChips(99, 'R', 0, "", &look.creation, false, 1);
    EXPECT_EQ(pots.composedImage().height(), pots.chipsAt(0)->height() + 5 + pots.chipsAt(1)->height());
    pots.replaceChips(1, 150, 'R', 0, "", &look.creation, false, 1);
    EXPECT_FALSE(pots.isComposed());
    // The replacement has just emptied the cache. Without composing again here, the check after
    // clearChips() would pass whatever that call does.
    pots.composedImage();
    pots.clearChips();
    EXPECT_FALSE(pots.isComposed());
    EXPECT_EQ(pots.size(), 0u);
    EXPECT_EQ(pots.chipsAt(0), nullptr);
}

// The background of 10 by 10 is smaller than the content and grows with it. Margins are added at
// the left and right alone; the height is the larger of 10 and the taller stack.
TEST(MultiPot, ASmallBackgroundStretchesToTheContentWithMargins)
{
    CChipLook look;
    CMultiPotInfo pots;
    pots.img = Poker::testsupport::solidImage(10, 10, CColor(0, 0, 255));
    pots.addChips(150, 'R', 0, "", &look.creation, false, 1);
    pots.addChips(355, 'R', 0, "", &look.creation, false, 1);
    int lines = 0;
    // The margin on each side is as wide as the digit 0 in the font of the pots. It is measured
    // because the number depends on that font.
    const int zero = Poker::scl::CControlText::measureText("0", 0, lines, pots.font).width;
    const int content = pots.chipsAt(0)->width() + 5 + pots.chipsAt(1)->width();
    const CImage& picture = pots.composedImage();
    EXPECT_EQ(picture.width(), content + 2 * zero);
    EXPECT_EQ(picture.height(), std::max(10, std::max(pots.chipsAt(0)->height(), pots.chipsAt(1)->height())));
    // The margin is background.
    EXPECT_EQ(QColor(Poker::testsupport::pixelsOf(picture).pixel(0, picture.height() / 2)),
              QColor(0, 0, 255));
}

TEST(MultiPot, ALargeBackgroundKeepsItsSizeAndPlacesTheContentByAlignment)
{
    CChipLook look;
    struct CCase
    {
        int align;
        int valign;
        int x;
        int y;
    };
    // With content of 29 by 10 on 100 by 60, alignment 0 starts at the left and top, 2 ends at the
    // right and bottom (71, 50), and 1 centres with whole-number division: 71 / 2 gives 35 and 50
    // / 2 gives 25.
    for (const CCase& c :
         std::vector<CCase>{{0, 0, 0, 0}, {2, 2, 100 - 29, 60 - 10}, {1, 1, (100 - 29) / 2, 25}})
    {
        CMultiPotInfo pots;
        pots.img = Poker::testsupport::solidImage(100, 60, CColor(0, 0, 255));
        pots.align = c.align;
        pots.valign = c.valign;
        pots.addChips(150, 'R', 0, "", &look.creation, false, 1);
        // The places in the cases are worked out from a stack of 29 by 10. If the chip pictures
        // change, the test stops here and not at a puzzling pixel.
        ASSERT_EQ(pots.chipsAt(0)->width(), 29);
        ASSERT_EQ(pots.chipsAt(0)->height(), 10);
        const CImage& picture = pots.composedImage();
        ASSERT_EQ(picture.width(), 100);
        ASSERT_EQ(picture.height(), 60);
        // The shadow's bottom-left corner is the content's: no longer blue.
        const QImage px = Poker::testsupport::pixelsOf(picture);
        EXPECT_NE(QColor(px.pixel(c.x + 1, c.y + 9)), QColor(0, 0, 255)) << c.align << c.valign;
        // The pixel just left of the content must still be background. Content that starts at 0
        // has no such pixel.
        if (c.x > 0)
        {
            EXPECT_EQ(QColor(px.pixel(c.x - 1, c.y + 9)), QColor(0, 0, 255)) << c.align << c.valign;
        }
    }
}

// createChips() hands over a new object that the caller has to delete, which is why each result
// goes straight into a unique_ptr.
TEST(MultiPot, StacksDropTheirLabelBackgroundUnlessAskedToKeepIt)
{
    CChipLook look;
    // The label background is 40 wide, more than the plain stack is meant to need. The width
    // therefore shows whether the background was used.
    look.creation.textBackground = Poker::testsupport::solidImage(40, 14, CColor(255, 0, 0));
    CMultiPotInfo pots;
    std::unique_ptr<Poker::gui::CChipGraphicsData> plain(
        pots.createChips(150, 'R', 0, "$1.50", &look.creation, true, 1));
    pots.useChipBackgrounds = true;
    std::unique_ptr<Poker::gui::CChipGraphicsData> labelled(
        pots.createChips(150, 'R', 0, "$1.50", &look.creation, true, 1));
    EXPECT_LT(plain->width(), labelled->width());
    EXPECT_GE(labelled->width(), 40);
    pots.drawChips = false;
    std::unique_ptr<Poker::gui::CChipGraphicsData> textOnly(
        pots.createChips(150, 'R', 0, "$1.50", &look.creation, true, 1));
    EXPECT_FALSE(textOnly->showChips());
}

} // namespace multipot_test
