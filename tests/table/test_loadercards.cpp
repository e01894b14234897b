// The cards section of the table-graphics description: second sets, faces and back with their
// errors, the card layout, the no-overlap mode, card-space widths and the leaved cards.
#include "loaderfixture.h"

#include "clientcore/settings/cappsettings.h"

#include <climits>

namespace loadercards_test
{

using namespace tabletest;
using Poker::gui::CCardsLayoutParams;

// Every card of the four suits from the deck picture, the ten of diamonds from its own.
std::string allCards(const char* skipped = nullptr)
{
    std::string cards;
    for (const char suit : {'C', 'D', 'P', 'T'})
        for (int value = 2; value <= 14; ++value)
        {
            const std::string type = suit + std::to_string(value);
            if (skipped != nullptr && type == skipped)
                cards += "<card type='" + type + "'/>";
            else
                cards += "<card type='" + type + "' src='" + (type == "D10" ? "d10.png" : "deck.png") + "'/>";
        }
    return cards;
}

std::string withCards(const std::string& cards)
{
    return cards + chipsSection() + kPlayer;
}

TEST_F(LoaderTest, CardSetsFacesAndBack)
{
    m_tree.writePng("content/cards/face/classic/d10.png", 5, 5);
    m_tree.writePng("content/cards/face/classic/small.png", 3 * 14, 3 * 4);
    // Card elements take the back from the "S" card.
    const std::string back = "<card type='S' src='back.png'/><params/>";
    struct Case
    {
        std::string cards;
        std::string error;
        int secondCell;
        int ownCell;
    };
    const Case cases[] = {
        {cardsSection(), "", 6, 6},
        {"<cards><second_set cols='14' rows='4'><img src='deck.png'/></second_set>"
         "<second_set game='H' cols='14' rows='4'><img src='small.png'/></second_set>"
         "<own_second_set cols='14' rows='4'><img src='deck.png'/></own_second_set>" +
             allCards() + back + "</cards>",
         "", 3, 6},
        {"<cards><own_second_set cols='14' rows='4'><img src='deck.png'/></own_second_set>" + back +
             "</cards>",
         "Cannot load 'second_set' cards image matrix!", 0, 0},
        {"<cards><second_set cols='14' rows='4'><img src='deck.png'/></second_set>" + allCards() +
             "<card type='X5' src='deck.png'/>" + back + "</cards>",
         "Invalid card 'X5'.", 0, 0},
        {"<cards><second_set cols='14' rows='4'><img src='deck.png'/></second_set><card type='C15' "
         "src='deck.png'/>" +
             back + "</cards>",
         "Invalid card 'C15'.", 0, 0},
        {"<cards><second_set cols='14' rows='4'><img src='deck.png'/></second_set>" + allCards("P7") + back +
             "</cards>",
         "Card images have not been configured properly:\ncard image for suit 2, value 5 was not loaded.", 0,
         0},
        {"<cards><second_set cols='14' rows='4'><img src='deck.png'/></second_set>" + allCards() +
             "<params/></cards>",
         "Card back image has not been configured properly.", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.error);
        writeSkin(withCards(c.cards));
        auto data = newData();
        const std::string error = loadError(*data);
        if (!c.error.empty())
        {
            EXPECT_EQ(error, loaderError(c.error));
            continue;
        }
        ASSERT_EQ(error, "");
        EXPECT_EQ(data->m_secondSetImage.cellWidth(), c.secondCell);
        EXPECT_EQ(data->m_ownSecondSetImage.cellWidth(), c.ownCell) << "without its own set, a copy";
        EXPECT_EQ(data->m_cardBack.width(), 6);
    }

    // A set matrix skips the card elements; faces from the elements otherwise.
    writeSkin(
        withCards("<cards><second_set cols='14' rows='4'><img src='deck.png'/></second_set>"
                  "<set cols='14' rows='4'><img src='deck.png'/></set><card type='X1' src='deck.png'/>" +
                  back + "</cards>"));
    auto set = newData();
    ASSERT_EQ(loadError(*set), "");
    EXPECT_EQ(set->m_cardSetImage.cols(), 14);
    writeSkin(withCards("<cards><second_set cols='14' rows='4'><img src='deck.png'/></second_set>" +
                        allCards() + back + "</cards>"));
    auto faces = newData();
    ASSERT_EQ(loadError(*faces), "");
    EXPECT_EQ(faces->m_cardFaces[1][8].width(), 5) << "D10: suit 1, value 8";
    EXPECT_EQ(faces->m_cardFaces[3][12].width(), 14 * 6) << "T14: suit 3, value 12";
}

TEST_F(LoaderTest, CardLayoutParameters)
{
    writeSkin(withCards(cardsSection()));
    auto plain = newData();
    load(*plain);
    const CCardsLayoutParams& p = plain->m_cardsParams;
    const int expected[] = {3, 3, 8, 0, 0, 10, 10, 0, 23, 23, 0, 0, 0, 0, INT_MAX, INT_MAX, 1, 1};
    const int read[] = {p.tableCardSpace,        p.tableCardSpaceV,
                        p.downCardSpace,         p.downCardSpaceV,
                        p.downCardAngleBetween,  p.cardsLedge,
                        p.selectedCardsLedge,    p.winningCombinationCardsLedge,
                        p.upCardSpace,           p.ownUpCardSpace,
                        p.upCardSpaceV,          p.ownUpCardSpaceV,
                        p.upCardAngleBetween,    p.ownUpCardAngleBetween,
                        p.upCardsMaxForRotation, p.ownUpCardsMaxForRotation,
                        p.cardsAngleAlignment,   p.ownCardsAngleAlignment};
    for (size_t i = 0; i < sizeof(expected) / sizeof(expected[0]); ++i)
        EXPECT_EQ(read[i], expected[i]) << "field " << i;
    EXPECT_EQ(p.combinationAlpha, 95);

    // No "params" at all ends the load.
    writeSkin(withCards("<cards><second_set cols='14' rows='4'><img src='deck.png'/></second_set>"
                        "<minicard src='back.png'/></cards>"));
    auto missing = newData();
    EXPECT_EQ(loadError(*missing), "Access to Null Xml Node");
}

TEST_F(LoaderTest, NoOverlapModeOnlyForHoldem)
{
    Poker::cc::CAppSettings().setBool("CardsWithoutOverlapping", true);
    writeSkin(
        withCards(cardsSection().substr(0, cardsSection().find("<params/>")) +
                  "<params downcardspace='1' downcardspace-no-overlap='2' upcardspace='3' "
                  "upcardspace-no-overlap='4' downcardspace-v='5' upcardspace-v='6' own-upcardspace-v='7' "
                  "cards-angle-alignment='right'/></cards>"));
    struct Case
    {
        int32_t game;
        int down, up, ownUp, downV, upV, ownUpV;
    };
    // Hold'em adds the cell and back widths (6) to the no-overlap spaces and drops the V spaces.
    for (const Case& c : {Case{'H', 8, 10, 10, 0, 0, 7}, Case{'O', 1, 3, 3, 5, 6, 7}})
    {
        auto data = newData(c.game);
        load(*data);
        const CCardsLayoutParams& p = data->m_cardsParams;
        EXPECT_EQ(p.downCardSpace, c.down) << char(c.game);
        EXPECT_EQ(p.upCardSpace, c.up) << char(c.game);
        EXPECT_EQ(p.ownUpCardSpace, c.ownUp) << char(c.game);
        EXPECT_EQ(p.downCardSpaceV, c.downV) << char(c.game);
        EXPECT_EQ(p.upCardSpaceV, c.upV) << char(c.game);
        EXPECT_EQ(p.ownUpCardSpaceV, c.ownUpV) << char(c.game);
        EXPECT_EQ(p.ownCardsAngleAlignment, 2);
    }
    Poker::cc::CAppSettings().remove("CardsWithoutOverlapping");
}

TEST_F(LoaderTest, UpCardSpaceFromTheWidth)
{
    m_tree.writePng("content/cards/face/classic/wide.png", 14 * 70, 4 * 10);
    writeSkin(withCards("<cards><second_set cols='14' rows='4'><img src='wide.png'/></second_set>"
                        "<set cols='14' rows='4'><img src='deck.png'/></set><minicard src='back.png'/>"
                        "<params use-card-space-width='true' upcard-space-width='200'/></cards>"));
    auto omaha = newData('O');
    load(*omaha);
    EXPECT_EQ(omaha->m_cardsParams.upCardSpace, 32) << "(200 - 70) / 4";
    EXPECT_EQ(omaha->m_cardsParams.ownUpCardSpace, 32);
}

TEST_F(LoaderTest, LeavedCardsOfTheLeavedCardGames)
{
    const std::string chinese =
        "<cards><second_set_chinese cols='14' rows='4'><img src='deck.png'/></second_set_chinese>"
        "<chinese-leaved-cards cols='14' rows='4' hideOnFourSeatsTable='false'><img src='deck.png'/>"
        "<pos x='3' y='4'/></chinese-leaved-cards><minicard src='back.png'/><params/>"
        "<cards-expand-chinese x='1' y='2' w='300' max-w='2'/></cards>";
    writeSkin(withCards(chinese));
    struct Case
    {
        int32_t game;
        bool replay;
        bool leaved;
    };
    for (const Case& c : {Case{'F', false, true}, Case{'N', false, false}, Case{'F', true, false}})
    {
        auto data = newData(c.game, 6, 0, c.replay);
        load(*data);
        EXPECT_EQ(!data->m_leavedCardsImage.isEmpty(), c.leaved) << char(c.game) << c.replay;
        EXPECT_EQ(!data->m_hideLeavedCardsOnFourSeats, c.leaved);
        EXPECT_EQ(data->m_leavedCardsPos.x, c.leaved ? 3 : 0);
        EXPECT_EQ(data->m_cardsExpandChinesePos.width, 300);
        EXPECT_EQ(data->m_cardsExpandChineseMaxWidth, 0) << "below one card: ignored";
    }
    EXPECT_NE(takeLog().find("max-w"), std::string::npos);
}

} // namespace loadercards_test

namespace loadercards_test
{

TEST_F(LoaderTest, CardSkinNamesOutsideTheirFoldersReadAsBase)
{
    // The base deck has cells of 5 x 7, the "classic" one of 6 x 8.
    QImage base(14 * 5, 4 * 7, QImage::Format_ARGB32);
    base.fill(Qt::gray);
    ASSERT_TRUE(QDir().mkpath(m_tree.path("content/cards/face/base")));
    ASSERT_TRUE(base.save(m_tree.path("content/cards/face/base/deck.png"), "PNG"));
    m_tree.makeSkin("cards", "plain");
    writeSkin(cardsSection() + chipsSection() + kPlayer);
    struct Case
    {
        const char* kind;
        const char* name;
        int cell;
    };
    // A skin outside "skins/cards/", and one without a face folder, take the base faces.
    for (const Case& c : {Case{"cards", "classic", 6}, Case{"felt", "velvet", 5}, Case{"cards", "plain", 5}})
    {
        m_cards.loadSkin(m_tree.skin(c.kind, c.name));
        auto data = newData();
        load(*data);
        EXPECT_EQ(data->m_secondSetImage.cellWidth(), c.cell) << c.kind << "/" << c.name;
    }
}

} // namespace loadercards_test
