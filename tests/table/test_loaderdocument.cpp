// The table-level elements of the table-graphics description: pictures, themed background and
// felt, logos, balloons, texts, pop-ups, the time bar and the poker extras.
#include "loaderfixture.h"

#include "config/valueconverters.h"

namespace loaderdocument_test
{

using namespace tabletest;
using Poker::gui::CRoundedTimeBar;
using Poker::gui::CTableGraphicsData;
using Poker::scl::CPosition;
using Poker::scl::CSize;

// Balloon pictures are keyed by the converter's number for an action, so the expectations look the
// number up instead of repeating it.
int action(const char* key)
{
    return Poker::playerActionConverter().findByKey(key).value;
}

// The elements under test come first, followed by the cards, chips and player sections, so that a
// load can fail or differ only through those elements.
std::string minimal(const std::string& elements)
{
    return elements + cardsSection() + chipsSection() + kPlayer;
}

TEST_F(LoaderTest, BackgroundPictureAndResizeRule)
{
    struct Case
    {
        const char* tableExtra;
        int width;
        int xMode;
    };
    // The tournament picture is not the one a default load asks for, so the width stays 0, yet the
    // resize element beside it is still read and 'K' gives mode 2. Without a resize element both
    // modes must be 0.
    const Case cases[] = {
        {"", 0, 0},
        {"<img name='background_tournament' w='30' h='20' color='#FF0000'/><resize x='K' y='K' w='K' h='K'/>",
         0, 2},
        {"<img name='background' w='30' h='20' color='#FF0000'/>", 30, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.tableExtra);
        writeSkin(minimal(""), c.tableExtra);
        auto data = newData();
        // The 7 is a value no case expects, so a load that left the rule untouched would be
        // noticed. It must be set before load.
        m_rule.xMode = 7;
        load(*data);
        EXPECT_EQ(data->width(), c.width);
        EXPECT_EQ(data->isEmpty(), c.width == 0);
        EXPECT_EQ(m_rule.xMode, c.xMode);
        EXPECT_EQ(m_rule.widthMode, c.xMode);
    }
}

// Each of the four pictures has its own width, so the width alone tells which folder was read: 30
// and 31 for base, 40 for green, 41 for velvet.
TEST_F(LoaderTest, ThemedBackgroundAndFeltFallBackToBase)
{
    m_tree.writePng("content/table_backgrounds/base/bg.png", 30, 10);
    m_tree.writePng("content/table_backgrounds/green/bg.png", 40, 10);
    m_tree.writePng("content/skins/table/t1/Felt/base/felt.png", 31, 10);
    m_tree.writePng("content/skins/table/t1/Felt/velvet/felt.png", 41, 10);
    struct Case
    {
        const char* src;
        const char* removed;
        int background;
        int felt;
    };
    // The order matters, because a removed folder stays removed for the later cases. The last case
    // takes away only the velvet felt, yet expects the base background of 30 as well, since green
    // went in the case before it.
    const Case cases[] = {
        {"bg.png", nullptr, 40, 41},
        {"/bg.png", nullptr, 40, 41},
        {"bg.png", "content/table_backgrounds/green", 30, 41},
        {"bg.png", "content/skins/table/t1/Felt/velvet", 30, 31},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.src);
        if (c.removed != nullptr)
            QDir(m_tree.path(c.removed)).removeRecursively();
        const std::string src = c.src;
        // The felt name follows the background name in having a leading slash or not, so both
        // lookups are tried with either form.
        const std::string felt = src == "bg.png" ? "felt.png" : "/felt.png";
        writeSkin(
            minimal("<table_bg><img src='" + src + "'/></table_bg><felt><img src='" + felt + "'/></felt>"));
        auto data = newData();
        load(*data);
        EXPECT_EQ(data->m_tableBackground.width(), c.background);
        EXPECT_EQ(data->m_feltImage.width(), c.felt);
    }
}

TEST_F(LoaderTest, TheBackgroundsLogoBeforeThePlainOne)
{
    const std::string logos = "<table-logo><img " + solid(10, 5) +
                              "/><pos x='1' y='2'/></table-logo>"
                              "<table-logo-background_tournament><img " +
                              solid(20, 5) + "/><pos x='3' y='4'/></table-logo-background_tournament>";
    writeSkin(minimal(logos));
    struct Case
    {
        const char* background;
        int width;
        int x;
    };
    // One skin serves both loads and only the requested background name differs. No logo element
    // exists for 'background', so that load must fall back to the plain logo, and the position has
    // to come from the same element as the picture.
    for (const Case& c : {Case{"background_tournament", 20, 3}, Case{"background", 10, 1}})
    {
        auto data = newData();
        load(*data, c.background);
        EXPECT_EQ(data->m_tableLogo.width(), c.width) << c.background;
        EXPECT_EQ(data->m_tableLogo.point().x, c.x) << c.background;
    }
}

TEST_F(LoaderTest, InfoBalloonsByPlayerAction)
{
    struct Case
    {
        std::string balloons;
        std::vector<std::pair<int, int>> widths; // action, picture width
    };
    // With a repeated type the last picture wins: pa.check appears with widths 5 and 7 and keeps
    // 7. An unknown type ends under key 0, as does the single infoballoon element without a type.
    // In the second case the untyped balloon of width 8 leaves no entry of its own.
    const Case cases[] = {
        {"<infoballoons><balloon type='pa.check' " + solid(5, 5) + "/><balloon type='pa.fold' " +
             solid(6, 5) + "/><balloon type='pa.check' " + solid(7, 5) + "/></infoballoons>",
         {{action("pa.check"), 7}, {action("pa.fold"), 6}}},
        {"<infoballoons><balloon " + solid(8, 5) + "/><balloon type='pa.nonsense' " + solid(9, 5) +
             "/></infoballoons>",
         {{0, 9}}},
        {"<infoballoon " + solid(4, 5) + "/>", {{0, 4}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.balloons);
        // Every balloon has a place for each player.
        writeSkin(c.balloons + cardsSection() + chipsSection() +
                  "<player id='0'><infoballoon x='1' y='1'/></player>");
        auto data = newData();
        load(*data);
        // The count shows that no extra entries exist, which the lookups below could not reveal
        // because they visit only the expected keys.
        EXPECT_EQ(data->m_infoBalloons.size(), c.widths.size());
        for (const auto& entry : c.widths)
            EXPECT_EQ(data->m_infoBalloons[entry.first].width(), entry.second) << entry.first;
    }
}

TEST_F(LoaderTest, DealerChatPopUpsUntilTheFirstGap)
{
    // The width is 5 plus the number, so popup-1 is 6 wide, popup-2 is 7 and popup-4 is 9, and a
    // width identifies its pop-up.
    const auto popup = [](int n, bool withPos)
    {
        const std::string name = "popup-" + std::to_string(n);
        return "<" + name + "><img " + solid(5 + n, 5) + "/>" + (withPos ? "<pos x='1' y='2'/>" : "") + "</" +
               name + ">";
    };
    struct Case
    {
        std::string popups;
        std::vector<int> widths;
    };
    // In the first case popup-3 is absent, so reading stops and the 9 of popup-4 never appears. In
    // the second, popup-1 exists without a pos: it is left out, but it does not end the numbering,
    // so popup-2 is still read.
    const Case cases[] = {
        {popup(1, true) + popup(2, true) + popup(4, true), {6, 7}},
        {popup(1, false) + popup(2, true), {7}},
    };
    for (const Case& c : cases)
    {
        writeSkin(minimal("<dealer-chat-msg-popup>" + c.popups +
                          "<text-1 x='3' y='4'/><text-2 x='5' y='6'/></dealer-chat-msg-popup>"));
        auto data = newData();
        load(*data);
        ASSERT_EQ(data->m_dealerChatPopupImages.size(), c.widths.size()) << c.popups;
        for (size_t i = 0; i < c.widths.size(); ++i)
            EXPECT_EQ(data->m_dealerChatPopupImages[i].width(), c.widths[i]);
        ASSERT_EQ(data->m_dealerChatPopupTextPositions.size(), 2u);
        // The text positions are numbered from 1 in the description and from 0 in the vector, so
        // index 1 is text-2 with x 5.
        EXPECT_EQ(data->m_dealerChatPopupTextPositions[1].x, 5);
    }
}

TEST_F(LoaderTest, TimeBarByItsType)
{
    const std::string bar = "<common_loadbar><img " + solid(20, 10) + "/><pos x='1' y='2'/></common_loadbar>";
    struct Case
    {
        std::string props;
        bool round;
        int rows;
        std::string error;
    };
    // The number of picture rows tells the outcomes apart: 1 for a described plain bar, 2 for a
    // round one, and 0 when the round type falls back and no bar pictures are kept. The type is
    // case-sensitive, so 'Bar' ends the load.
    const Case cases[] = {
        {"", false, 1, ""},
        {"<common_loadbar-props type='bar'/>", false, 1, ""},
        {"<common_loadbar-props type='round' range='300' angleStart='10' angleProgress='1'/>", true, 2, ""},
        // A round bar without its angles gets a plain bar.
        {"<common_loadbar-props type='round' range='300'/>", false, 0, ""},
        {"<common_loadbar-props type='Bar'/>", false, 0, "Unknown time bar type: 'Bar'"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.props);
        writeSkin(minimal(c.props + bar));
        auto data = newData();
        const std::string error = loadError(*data);
        if (!c.error.empty())
        {
            EXPECT_EQ(error, loaderError(c.error));
            // After a failed load the bar may not have been created, so none of the checks below
            // apply.
            continue;
        }
        ASSERT_EQ(error, "");
        ASSERT_NE(data->m_timeBar, nullptr);
        // The cast yields null for a plain bar, so the pointer serves both as the type check and
        // as access to the round bar's own fields.
        const auto* round = dynamic_cast<const CRoundedTimeBar*>(data->m_timeBar.get());
        EXPECT_EQ(round != nullptr, c.round);
        EXPECT_EQ(data->m_loadBarImages.rows(), c.rows);
        if (round != nullptr)
        {
            EXPECT_EQ(round->m_lowTimeDivisor, 6);
            EXPECT_DOUBLE_EQ(round->m_range, 300.0);
            EXPECT_EQ(round->m_barImages.rows(), 2);
        }
        else if (c.rows == 1)
        {
            EXPECT_EQ(data->m_timeBar->m_barPos.x, 1);
        }
    }
    // The log is read once after all cases. The round bar without angles must have reported its
    // fallback there, since its load returns no error.
    EXPECT_NE(takeLog().find("a plain bar"), std::string::npos);
}

TEST_F(LoaderTest, PokerExtrasAndTextFallbacks)
{
    writeSkin(minimal("<grid><img " + solid(10, 5) + "/></grid><opponent_grid><img " + solid(11, 5) +
                      "/></opponent_grid><combination><img " + solid(12, 5) +
                      "/></combination>"
                      "<pot-value><pos x='7' y='8'/><font face='DejaVu Sans' size='8'/></pot-value>"));
    auto data = newData();
    load(*data);
    EXPECT_EQ(data->m_chineseResultsMargin, CSize(100, 20));
    // One plain grid picture has to fill several slots: the inactive grid and both 27 variants of
    // the own grid are all 10 wide. The opponent's 27 grid takes the opponent picture of 11
    // instead.
    EXPECT_EQ(data->m_gridInactiveImage.width(), 10);
    EXPECT_EQ(data->m_grid27Image.width(), 10);
    EXPECT_EQ(data->m_opponentGrid27Image.width(), 11);
    EXPECT_EQ(data->m_gridInactive27Image.width(), 10);
    EXPECT_EQ(data->m_ownCombinationImage.width(), 12);

    // A missing rake label or insurance text lies just outside the top-left corner.
    for (const auto* text : {&data->m_rakeLabelText, &data->m_rakeValueText, &data->m_insuranceLabelText,
                             &data->m_insuranceValueText})
    {
        // The position as first given is compared, not the one returned by position(), which the
        // table name check below uses.
        const CPosition& p = text->originalPosition();
        EXPECT_EQ(p.x, -1);
        EXPECT_EQ(p.y, -1);
        EXPECT_EQ(p.hAlign, 2);
        EXPECT_EQ(p.vAlign, 2);
        EXPECT_FALSE(p.fixedWidth);
    }
    // A missing pot label stays as constructed; a missing table text hidden.
    EXPECT_EQ(data->m_potLabelText.originalPosition().x, 0);
    // The pot value is the one text described here, so its 7 shows that a given position is kept
    // while its neighbours fall back.
    EXPECT_EQ(data->m_potValueText.originalPosition().x, 7);
    EXPECT_EQ(data->m_tableNameText.position().width, -1);
}

} // namespace loaderdocument_test
