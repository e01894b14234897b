// The main lobby's player area (offscreen): currency rows by the skin's money nodes, labels the skin
// hides, balances, the jackpot stand-ins, the cashier button and the web-link buttons.
#include "editedskin.h"
#include "mainlobbyfixture.h"

using namespace lobbytest;
using Poker::forms::CMainLobby;
using Poker::scl::WIN;

namespace
{

// The skin's web-button block replaced by buttons with these numbers.
std::vector<std::pair<std::string, std::string>> webButtons(const std::vector<int>& numbers)
{
    std::string block = "<web-buttons>";
    for (int num : numbers)
        block +=
            "<button num=\"" + std::to_string(num) +
            "\" url-key=\"K\" text=\"dlg.mainlobby.web-button.help\"><pos x=\"812\" y=\"600\" w=\"64\" "
            "h=\"28\"/><img src=\"lobby-web.png\"><pos x=\"0\" y=\"0\" w=\"64\" h=\"112\"/></img></button>";
    // The two edits work as a pair. The first puts the new block in front and opens
    // web-buttons-gone right behind it, and the second renames the skin's own closing tag to
    // match, so the old buttons end up inside an element of another name. The newline in the
    // second search text keeps it off the closing tag just inserted, which is followed directly by
    // the next tag.
    return {{"<web-buttons>", block + "</web-buttons><web-buttons-gone>"},
            {"</web-buttons>\n", "</web-buttons-gone>\n"}};
}

} // namespace

TEST_F(MainLobby, CurrencyRowsComeForTheSkinsMoneyTypesButNotForTournamentMoney)
{
    // A node of type T is put in front of the R node. If it produced a row, the count below would
    // be three and R would no longer be at index 1.
    CEditedSkin skin(
        SkinEdits{{"<money type=\"R\">", "<money type=\"T\"><caption/><value/></money><money type=\"R\">"}});
    CMainLobby& lobby = start();
    // An assertion rather than an expectation, because the loop below indexes the rows.
    ASSERT_EQ(lobby.currencyRows().size(), 2u);
    EXPECT_FALSE(lobby.noMoneyControls());
    const std::pair<int32_t, const char*> expected[] = {{'P', "Play chips"}, {'R', "Euro"}};
    for (size_t i = 0; i < 2; ++i)
    {
        const auto& row = *lobby.currencyRows()[i];
        EXPECT_EQ(row.moneyType, expected[i].first);
        EXPECT_EQ(Poker::scl::CTRL(row.caption.get())->toolTip().toStdString(), expected[i].second);
        EXPECT_EQ(Poker::scl::CTRL(row.value.get())->toolTip().toStdString(), expected[i].second);
    }
}

TEST_F(MainLobby, WithoutMoneyControlsTheRowsOfTheLastSkinStay)
{
    // The lobby starts on the full skin first, so there are two rows to keep. The edited skin
    // comes into force only with the reload.
    CMainLobby& lobby = start();
    CEditedSkin skin = CEditedSkin::withoutNode("player-money-controls");
    lobby.ReloadSkin(false);
    EXPECT_TRUE(lobby.noMoneyControls());
    EXPECT_EQ(lobby.currencyRows().size(), 2u);
}

TEST_F(MainLobby, ALabelTheSkinHidesIsTaggedH)
{
    struct Case
    {
        bool visible;
        const char* tag;
    };
    for (const Case& c : {Case{false, "H"}, Case{true, ""}})
    {
        // The skin as it stands hides this label. The visible case edits the attribute away, while
        // the hidden case replaces a text by itself and so leaves the skin unchanged.
        std::vector<std::pair<std::string, std::string>> edits;
        if (c.visible)
            edits.push_back({"<player-play-money-label visible=\"false\">", "<player-play-money-label>"});
        else
            edits.push_back({"<player-play-money-label", "<player-play-money-label"});
        CEditedSkin skin(edits);
        CMainLobby& lobby = start();
        Poker::scl::IStatic* label = lobby.playerStatic(40135);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(WIN(label)->ctrlTag().toStdString(), c.tag);
        EXPECT_EQ(WIN(lobby.playerStatic(40129))->text().toStdString(), "Rating");
        // The lobby goes while this round's edited skin is still in scope, and the next round
        // starts a new one.
        m_lobby.reset();
    }
}

TEST_F(MainLobby, BalancesNeedTheirGuardNodes)
{
    CMainLobby& lobby = start();
    // The skin has the in-game label but not its value: neither static loads.
    EXPECT_EQ(lobby.playerStatic(40205), nullptr);
    EXPECT_EQ(lobby.playerStatic(40206), nullptr);
    EXPECT_NE(lobby.playerStatic(40204), nullptr);
    EXPECT_NE(lobby.playerStatic(40208), nullptr);
}

TEST_F(MainLobby, AJackpotPanelReplacesTheJackpotStatics)
{
    for (bool panel : {false, true})
    {
        // The factory's switch is set before the start, since the lobby has its panel or its
        // statics by the time start returns.
        m_factory.withJackpot = panel;
        CMainLobby& lobby = start();
        EXPECT_EQ(lobby.jackpotPanel() != nullptr, panel);
        // The two are exclusive: with a panel the label and background objects can still be
        // reached, but no window is created for them.
        EXPECT_EQ(WIN(&lobby.jackpotLabel())->isWindow(), !panel);
        EXPECT_EQ(WIN(&lobby.jackpotBackground())->isWindow(), !panel);
        // Without a cashier panel the plain button stands in.
        EXPECT_EQ(WIN(&lobby.cashierButton())->ctrlID(), 40105);
        EXPECT_EQ(WIN(&lobby.cashierButton())->text().toStdString(), "Cashier");
        m_lobby.reset();
    }
}

TEST_F(MainLobby, WebButtonsRunFromZeroUntilTheFirstGapAndStopAfterEleven)
{
    struct Case
    {
        std::vector<int> numbers;
        std::vector<int> ids;
    };
    std::vector<int> thirteen;
    std::vector<int> eleven;
    for (int i = 0; i <= 12; ++i)
        thirteen.push_back(i);
    for (int i = 0; i <= 10; ++i)
        eleven.push_back(12851 + i);
    // A button's control id is 12851 plus its number. With 0, 1 and 3 the missing 2 ends the run,
    // so 3 gets no button although the skin has it. With 0 to 12 the run ends at number 10, id
    // 12861.
    for (const Case& c : {Case{{0, 1, 3}, {12851, 12852}}, Case{thirteen, eleven}})
    {
        CEditedSkin skin(webButtons(c.numbers));
        CMainLobby& lobby = start();
        std::vector<int> ids;
        for (const auto& web : lobby.webButtons())
        {
            ids.push_back(WIN(web->button.get())->ctrlID());
            EXPECT_EQ(web->urlKey.toStdString(), "K");
            EXPECT_EQ(WIN(web->button.get())->text().toStdString(), "Help");
        }
        EXPECT_EQ(ids, c.ids);
        m_lobby.reset();
    }
}
