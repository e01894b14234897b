// The element readers of the table-graphics description: game variants, relative sources, card
// matrices, faces and back, chip amount styles, text placement, bar fonts and the hand-points
// entries, over descriptions and pictures the tests write.
#include "descriptionfixture.h"
#include "drawingfixture.h"

#include "table/ctablegraphicsdata.h"
#include "table/tablegraphicsreaders.h"

#include "lum/base/eexception.h"

namespace descriptionreaders_test
{

using namespace tabletest;
using lum::base::CStringUtf8;
using Poker::gui::CCardContext;
using Poker::gui::CDescriptionContext;
using Poker::gui::CGameDataHelper;
using Poker::gui::CTableGraphicsData;
using Poker::scl::CImageMatrix;
using Poker::scl::CPosition;
using Poker::testsupport::pixelsOf;

// Reads the centre pixel, which stands for the whole picture since the tests paint solid areas,
// and stays clear of edges blended by scaling. A picture without pixels gives an invalid QColor,
// which equals none of the expected colours.
QColor colourOf(const Poker::scl::CImage& image)
{
    const QImage pixels = pixelsOf(image);
    return pixels.isNull() ? QColor() : pixels.pixelColor(pixels.width() / 2, pixels.height() / 2);
}

// %1 stands for the element's name and %2 for the game code.
TEST(GameVariant, FormatsTheNameAndTheCode)
{
    using Poker::gui::formatGameVariant;
    EXPECT_EQ(str(formatGameVariant("%1[game=%2]", "cards", 'N')), "cards[game=N]");
    // A code of 0 is written as a backslash and the digit 0, because a real zero character would
    // end the string early.
    EXPECT_EQ(str(formatGameVariant("%1[game=%2]", "cards", 0)), "cards[game=\\0]");
    // Traced: %x gives x, %% gives a single %, the 1 after it is then plain text and not the name,
    // %2 gives H, and the lone % at the end disappears.
    EXPECT_EQ(str(formatGameVariant("%x%%1-%2%", "a", 'H')), "x%1-H")
        << "other characters kept, the % dropped";
}

TEST(GameVariant, TheVariantOfTheTablesGameWhenPresent)
{
    CDescriptionSkin skin;
    // "cards[game=N]" selects the "cards" element whose "game" is N.
    skin.load("<skin><t><cards/><cards game='N'/><chips/></t></skin>");
    const CDescriptionContext chinese(skin.loader(), 'N');
    const CDescriptionContext holdem(skin.loader(), 'H');
    EXPECT_EQ(str(Poker::gui::gameVariantName(chinese, "/t", "cards")), "cards[game=N]");
    // The description has no "cards" for H, so the plain name comes back. The same happens below
    // for "chips", which has no variants even though the game is N.
    EXPECT_EQ(str(Poker::gui::gameVariantName(holdem, "/t", "cards")), "cards");
    EXPECT_EQ(str(Poker::gui::gameVariantName(chinese, "/t", "chips")), "chips");
}

TEST(RelativeSource, InnermostRpathFirstUntilAnAbsolutePrefix)
{
    CDescriptionSkin skin;
    // For the first card "x/" is put in front, then "/skins/" from the level above. The path is
    // now absolute, so "outer/" at the root isn't added.
    skin.load("<skin><rpath src='outer/'/><t><rpath src='/skins/'/><cards><rpath src='x/'/><card/>"
              "</cards><over><rpath src='x/' src-override='y/'/><card/></over></t></skin>");
    using Poker::gui::resolveRelativeSource;
    const auto card = skin.loader().getNode("/t/cards/card");
    EXPECT_EQ(str(resolveRelativeSource(card, "a.png")), "/skins/x/a.png");
    // Where an rpath has both attributes, src-override replaces src: "y/" is used and "x/" isn't.
    EXPECT_EQ(str(resolveRelativeSource(skin.loader().getNode("/t/over/card"), "a.png")), "/skins/y/a.png");
    // A source that already starts with a slash or, as in the next check, a backslash is returned
    // untouched, with no rpath applied.
    EXPECT_EQ(str(resolveRelativeSource(card, "/abs/a.png")), "/abs/a.png");
    EXPECT_EQ(str(resolveRelativeSource(card, "\\abs\\a.png")), "\\abs\\a.png");
}

// Shared ground for the card tests: a deck and two backs written as files, while each test loads
// its own description that refers to them.
class CardReaders : public TableModelTest
{
protected:
    void SetUp() override
    {
        // The base class sets up first, since the tests of this class also use its table fixtures.
        TableModelTest::SetUp();
        // The deck has 14 columns and 4 rows of cells 6 wide and 8 high, each in the colour that
        // cellColour gives for its place, so a wrongly cut or swapped cell shows.
        m_skin.writeDeck("cards/face/classic/deck.png", 14, 4, 6, 8);
        // The two backs differ in colour and size, so a test can tell which file was read.
        m_skin.writeSolid("cards/back/blue/back.png", 6, 8, QColor(255, 0, 255));
        m_skin.writeSolid("cards/back/blue/mini.png", 4, 5, QColor(0, 255, 255));
    }
    // The last two names choose the face set and the back set; they must match the directories
    // "classic" and "blue" written in SetUp, or the pictures aren't found.
    CCardContext context() { return CCardContext{m_skin.loader(), "/t/cards", "cards", "classic", "blue"}; }

    // GoogleTest builds a new fixture object for each test, so descriptions and scaling set here
    // don't carry over to another test.
    CDescriptionSkin m_skin;
};

TEST_F(CardReaders, MatrixWithTheBackFromCardBackImg)
{
    m_skin.load("<skin><t><cards>"
                "<set cols='14' rows='4'><img src='deck.png'/><card_back_img src='back.png'/></set>"
                "<plain cols='14' rows='4'><img src='deck.png'/><card_back_img/></plain>"
                "<broken cols='14' rows='4'><img src='nosuch.png'/></broken>"
                "</cards></t></skin>");
    CImageMatrix matrix;
    ASSERT_TRUE(Poker::gui::loadCardMatrix(context(), matrix, "set"));
    EXPECT_EQ(matrix.cols(), 14);
    EXPECT_EQ(matrix.rows(), 4);
    // Column 13 is the last of the 14 and holds the back in row 0. The other cells must keep their
    // cut pictures, which the next check samples.
    EXPECT_EQ(colourOf(matrix.cell(13, 0)), QColor(255, 0, 255)) << "the back replaces column 13 of row 0";
    EXPECT_EQ(colourOf(matrix.cell(2, 1)), CDescriptionSkin::cellColour(2, 1));

    // The same matrix is read again on purpose: the back placed by "set" must be gone, replaced by
    // the cell cut from the deck.
    ASSERT_TRUE(Poker::gui::loadCardMatrix(context(), matrix, "plain"));
    EXPECT_EQ(colourOf(matrix.cell(13, 0)), CDescriptionSkin::cellColour(13, 0))
        << "no src: the cut cell stays";

    // Two ways to fail: no such element, and an element whose picture file doesn't exist. Both
    // return false, and the matrix still holds what "plain" loaded.
    EXPECT_FALSE(Poker::gui::loadCardMatrix(context(), matrix, "missing"));
    EXPECT_FALSE(Poker::gui::loadCardMatrix(context(), matrix, "broken"));
    EXPECT_EQ(matrix.cols(), 14) << "a failed read leaves the matrix";
    EXPECT_EQ(colourOf(matrix.cell(13, 0)), CDescriptionSkin::cellColour(13, 0));
}

TEST_F(CardReaders, AScaledSkinScalesTheBackByItsRule)
{
    m_skin.load("<skin><t><cards><set cols='14' rows='4'><img src='deck.png'/>"
                "<card_back_img src='back.png'><resize w='K' h='K' apply-to-scaled='true'/></card_back_img>"
                "</set></cards></t></skin>");
    // From 100 to 200 is a factor of 2. The rule w='K' h='K' with apply-to-scaled takes the back
    // from 6 x 8 to 12 x 16.
    m_skin.loader().setScaling(Poker::scl::CSize(100, 100), Poker::scl::CSize(200, 200));
    CImageMatrix matrix;
    ASSERT_TRUE(Poker::gui::loadCardMatrix(context(), matrix, "set"));
    // Scaling is a state of the loader. The matrix is already read, so resetting it here doesn't
    // alter the sizes checked next.
    m_skin.loader().resetScaling();
    EXPECT_EQ(matrix.cell(13, 0).size(), Poker::scl::CSize(12, 16)) << "the back doubled";
    EXPECT_EQ(colourOf(matrix.cell(13, 0)), QColor(255, 0, 255));
}

TEST_F(CardReaders, FaceSourcesUnderTheFaceSet)
{
    m_skin.load("<skin><t><cards><rpath src='sub/'/><a><img src='a.png'/></a><b><img src='/x/b.png'/></b>"
                "<c><img/></c><d/></cards></t></skin>");
    EXPECT_EQ(str(Poker::gui::faceImageSource(context(), "a")), "cards/face/classic/sub/a.png");
    // A leading slash skips the rpath "sub/" but doesn't leave the face set: the path is still
    // placed under cards/face/classic.
    EXPECT_EQ(str(Poker::gui::faceImageSource(context(), "b")), "cards/face/classic/x/b.png");
    // An img without src, an element without img and a missing element all give an empty source
    // and no error.
    EXPECT_EQ(str(Poker::gui::faceImageSource(context(), "c")), "");
    EXPECT_EQ(str(Poker::gui::faceImageSource(context(), "d")), "");
    EXPECT_EQ(str(Poker::gui::faceImageSource(context(), "e")), "");
}

// The back comes from the first source present: the minicard, then the card of type S, then cell
// (13, 0) of the loaded matrix. The cases take away one source at a time.
TEST_F(CardReaders, BackFromMinicardThenStudCardThenMatrix)
{
    CGameDataHelper helper(m_fixtures.addCashTable(31, 'H', 'U', 5, 10, 6), 0, false);
    const char* const deck = "<set cols='14' rows='4'><img src='deck.png'/></set>";
    struct Case
    {
        const char* extra;
        QColor colour;
    };
    const Case cases[] = {
        {"<minicard src='mini.png'/><card type='S' src='back.png'/>", QColor(0, 255, 255)},
        {"<card type='S' src='back.png'/>", QColor(255, 0, 255)},
        {"", CDescriptionSkin::cellColour(13, 0)},
    };
    for (const Case& c : cases)
    {
        m_skin.load((std::string("<skin><t><cards>") + deck + c.extra + "</cards></t></skin>").c_str());
        // New data for each case, so a back left from the case before can't satisfy the check.
        CTableGraphicsData data(helper, false);
        // The matrix must be loaded before the back, because loadCardBack takes its last fallback
        // from m_cardSetImage in the same data.
        ASSERT_TRUE(Poker::gui::loadCardMatrix(context(), data.m_cardSetImage, "set"));
        Poker::gui::loadCardBack(context(), data);
        EXPECT_EQ(colourOf(data.m_cardBack), c.colour) << c.extra;
    }
    // Neither element nor matrix: nothing changes.
    m_skin.load("<skin><t><cards/></t></skin>");
    // This data never had a matrix loaded, so there is nothing to fall back on and the back stays
    // empty.
    CTableGraphicsData data(helper, false);
    Poker::gui::loadCardBack(context(), data);
    EXPECT_TRUE(data.m_cardBack.isEmpty());
    // A back element without "src" is the XML layer's error.
    m_skin.load("<skin><t><cards><minicard/></cards></t></skin>");
    // A missing element is tolerated but one without its required attribute isn't: the exception
    // passes through loadCardBack to the caller.
    EXPECT_THROW(Poker::gui::loadCardBack(context(), data), lum::base::EException);
}

TEST_F(CardReaders, TheTablesGameTypeChoosesTheVariant)
{
    m_skin.load("<skin><t><cards/><cards game='N'/></t></skin>");
    const struct
    {
        int32_t type;
        const char* name;
    } cases[] = {{'N', "cards[game=N]"}, {'H', "cards"}};
    for (const auto& c : cases)
    {
        // The first argument differs for each case, 118 for N and 112 for H, so the two tables
        // don't share it.
        CGameDataHelper helper(m_fixtures.addCashTable(uint32_t(40 + c.type), c.type, 'U', 5, 10, 6), 0,
                               false);
        CTableGraphicsData data(helper, false);
        // Here the context takes the game from the table's data, while the GameVariant test passes
        // the code directly; both must lead to the same names.
        const CDescriptionContext description(m_skin.loader(), data);
        EXPECT_EQ(str(Poker::gui::gameVariantName(description, "/t", "cards")), c.name);
    }
}

TEST(ChipTextStyle, SpacingFontAndBackground)
{
    CDescriptionSkin skin;
    skin.writeSolid("bg.png", 20, 6, Qt::black);
    skin.load("<skin><chips>"
              "<bet><text vSpace='4'><resize h='K'/><font face='DejaVu Sans' size='9' color='#ffffff'/>"
              "<img src='bg.png'/></text></bet>"
              "<pot><text><font face='DejaVu Sans' size='8'/></text></pot>"
              "<win><text vSpace='3'><font face='DejaVu Sans' size='7'/><img src='nosuch.png'/></text></win>"
              "</chips></skin>");
    const CDescriptionContext context(skin.loader(), 'H');
    Poker::gui::CChipTextStyle style;
    // A value other than 0 beforehand shows that a missing vSpace sets the spacing to 0 instead of
    // leaving the old one.
    style.textSpacing = 9;
    Poker::gui::loadChipTextStyle(context, style, "/chips/pot/text");
    EXPECT_EQ(style.textSpacing, 0) << "no vSpace";

    Poker::gui::loadChipTextStyle(context, style, "/chips/bet/text");
    EXPECT_EQ(style.textSpacing, 4);
    EXPECT_EQ(style.textBackground.width(), 20);
    EXPECT_DOUBLE_EQ(style.textFont.size(), 9.0);

    // From 100 to 150 is a factor of 1.5, and the vSpace of 4 becomes 6. The same style is read
    // again, so the spacing is computed from the description and not from the 4 stored before.
    skin.loader().setScaling(Poker::scl::CSize(100, 100), Poker::scl::CSize(150, 150));
    Poker::gui::loadChipTextStyle(context, style, "/chips/bet/text");
    EXPECT_EQ(style.textSpacing, 6) << "scaled by 1.5";
    skin.loader().resetScaling();

    Poker::gui::CChipTextStyle broken;
    // A label picture that can't be read isn't fatal to the style: the call doesn't throw, and
    // amounts can still be drawn without a background.
    EXPECT_NO_THROW(Poker::gui::loadChipTextStyle(context, broken, "/chips/win/text"));
    EXPECT_EQ(broken.textSpacing, 3);
    EXPECT_DOUBLE_EQ(broken.textFont.size(), 7.0) << "a broken picture keeps font and spacing";
    EXPECT_TRUE(broken.textBackground.isEmpty());
}

TEST(TextPlacement, RightLeftInAnyCaseOthersUnchanged)
{
    CDescriptionSkin skin;
    skin.load("<skin><seat><a x='5' y='6' w='7' h='8' text-placement='RIGHT'/><b text-placement='left'/>"
              "<c text-placement='Right'/><d text-placement='above'/><e/></seat></skin>");
    const CDescriptionContext context(skin.loader(), 'H');
    const struct
    {
        const char* name;
        int32_t placement;
    } cases[] = {{"a", 2}, {"b", 0}, {"c", 2}, {"d", 1}, {"e", 1}};
    for (const auto& c : cases)
    {
        CPosition position(1, 1, 1, 1);
        // Starts at 1, neither left (0) nor right (2), so the rows "d" and "e" prove that an
        // unknown word and a missing attribute leave the value alone.
        int32_t placement = 1;
        Poker::gui::readTextPlacement(context, "/seat", position, placement, c.name);
        EXPECT_EQ(placement, c.placement) << c.name;
    }
    CPosition position(1, 2, 3, 4);
    int32_t placement = 1;
    Poker::gui::readTextPlacement(context, "/seat", position, placement, "a");
    EXPECT_EQ(position, CPosition(5, 6, 7, 8));
    position = CPosition(1, 2, 3, 4);
    Poker::gui::readTextPlacement(context, "/seat", position, placement, "missing");
    EXPECT_EQ(position, CPosition(1, 2, 3, 4)) << "a missing element changes nothing";
    // The 2 comes from reading "a" just before; the missing element resets neither the placement
    // nor the position.
    EXPECT_EQ(placement, 2);
}

TEST(BarWithTextFont, BothFontsOrNeither)
{
    CDescriptionSkin skin;
    skin.load("<skin><player><bar w='30' h='6' color='#ff0000'/>"
              "<text><font face='DejaVu Sans' size='12'/></text><plain/></player></skin>");
    const CDescriptionContext context(skin.loader(), 'H');
    Poker::scl::CImage image;
    // Both fonts start at size 5, which the description doesn't use, so a changed size can only
    // come from the text element's 12.
    Poker::scl::CFont first("DejaVu Sans", 5, false, false, false, 0, Poker::scl::CColor());
    Poker::scl::CFont second = first;
    Poker::gui::loadBarWithTextFont(context, "/player", image, "bar", "plain", first, second);
    // The bar is built from its size and colour even though the text element has no font; the two
    // parts are read independently.
    EXPECT_EQ(image.width(), 30);
    EXPECT_DOUBLE_EQ(first.size(), 5.0);
    EXPECT_DOUBLE_EQ(second.size(), 5.0) << "a text element without font leaves both";
    Poker::gui::loadBarWithTextFont(context, "/player", image, "bar", "missing", first, second);
    EXPECT_DOUBLE_EQ(first.size(), 5.0);
    // One font element fills both fonts, so the two can't end up with different sizes after a
    // successful read.
    Poker::gui::loadBarWithTextFont(context, "/player", image, "bar", "text", first, second);
    EXPECT_DOUBLE_EQ(first.size(), 12.0);
    EXPECT_DOUBLE_EQ(second.size(), 12.0);
}

TEST(HandPoints, SixEntriesInOrderEachPartOptional)
{
    CDescriptionSkin skin;
    std::string xml = "<skin><info>";
    const char* const groups[] = {"positive", "negative"};
    for (const char* group : groups)
    {
        xml += std::string("<") + group + ">";
        // Positive entries get 0, 2, 4 and negative ones 1, 3, 5, because the entry list
        // alternates between the two signs within each kind.
        int i = group[0] == 'p' ? 0 : 1;
        for (const char* kind : {"hand", "bonus", "extra"})
        {
            // The number serves as both the x position and the font size above 6, so an entry read
            // into the wrong place shows in both values.
            xml += std::string("<") + kind + "><pos x='" + std::to_string(i) + "' y='0' w='10' h='10'/>" +
                   "<font face='DejaVu Sans' size='" + std::to_string(6 + i) + "'/></" + kind + ">";
            i += 2;
        }
        xml += std::string("</") + group + ">";
    }
    xml += "</info></skin>";
    skin.load(xml.c_str());
    const CDescriptionContext context(skin.loader(), 'H');
    Poker::gui::CHandPointsInfoStyle style;
    Poker::scl::CImage kept = Poker::testsupport::solidImage(3, 3, Poker::scl::CColor(1, 2, 3));
    // Set before the read, since none of the entries in the description has a picture; the read
    // must not clear it.
    style.m_negativeExtraPoints.m_image = kept;
    Poker::gui::loadHandPointsEntries(context, "/info", style);
    const auto entries = Poker::gui::handPointsEntries(style);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        // The list index must equal the number written in the description: entry 5 has x = 5 and
        // size 11. A change in the order of the names or of the entries breaks this.
        EXPECT_EQ(entries[i]->m_pos.x, int(i)) << Poker::gui::kHandPointsEntryNames[i];
        EXPECT_DOUBLE_EQ(entries[i]->m_font.size(), 6.0 + double(i)) << Poker::gui::kHandPointsEntryNames[i];
    }
    EXPECT_EQ(style.m_negativeExtraPoints.m_image.width(), 3) << "no img: the picture stays";
    EXPECT_EQ(style.m_positiveHandPoints.m_pos, CPosition(0, 0, 10, 10));
}

TEST(LoaderError, TheSkinsFrameAroundTheMessage)
{
    CDescriptionSkin skin;
    skin.load("<skin/>");
    CDescriptionContext context(skin.loader(), 'H');
    context.skinName = "kit";
    // In the frame text %1 takes the skin's name and %2 the finished message.
    CTestSkinTexts texts({"table-graphics-loader.error:=Skin %1: %2"});
    // The context keeps a pointer, so the texts must live until the error has been thrown.
    context.skinStrings = &texts;
    try
    {
        // The message has a %1 of its own, filled with "oval" before the frame is applied; the %1
        // of the frame is separate and becomes "kit".
        Poker::gui::throwLoaderError(context, "Unknown time bar type: '%1'", "oval");
        FAIL() << "no throw";
    }
    catch (const lum::base::ELogicError& e)
    {
        EXPECT_STREQ(e.what(), "Skin kit: Unknown time bar type: 'oval'");
    }
}

} // namespace descriptionreaders_test
