// The players, prizes and tables tabs of the tabbed tournament lobby on both back ends: their rows,
// search and sort, the texts a skin without captions gets, and what they ask the room for.

#include "tabbedlobbyfixture.h"

#include "cdm/cnotification.h"
#include "forms/tournamentlobby/iitemslistheaderpanel.h"
#include "forms/tournamentlobby/itableslistpanelbase.h"
#include "forms/tournamentlobby/itournamentlobbyplayerstabpanel.h"
#include "forms/tournamentlobby/itournamentlobbyprizestabpanel.h"
#include "forms/tournamentlobby/itournamentlobbytablestabpanel.h"
#include "lum/base/conversions.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"

namespace tabbedlobbytest
{

namespace
{

using Panel = ITournamentLobbyPanel;
using Poker::forms::ITournamentLobbyPlayersTabPanel;
using Poker::forms::ITournamentLobbyPrizesTabPanel;
using Poker::forms::ITournamentLobbyTablesTabPanel;
using Poker::scl::CTouchedListViewCellData;

// This has to match the font tag in the skin's layout character for character, because dropLine()
// builds the text of a whole layout line around it.
const std::string kCaptionFont = "<font face=\"DejaVu Sans\" size=\"9\" bold=\"true\" color=\"#9AA7B4\"/>";

// Drops one caption line of the layout.
std::pair<std::string, std::string> dropLine(const std::string& open, const std::string& pos,
                                             const std::string& close)
{
    // The indent and the line break belong to the text being replaced, so the caption's whole line
    // goes and no blank line stays behind.
    return {"    " + open + pos + kCaptionFont + close + "\n", ""};
}

// Places count from zero and both ends are included: prizeRow(3, 8, 100) is expected to read "4 -
// 9". The percent is the bare number as text, without its sign.
Poker::CTournamentPrizeDistribution prizeRow(uint32_t from, uint32_t to, long long main,
                                             const char* percent = "")
{
    Poker::CTournamentPrizeDistribution row;
    row.m_placeFrom = from;
    row.m_placeTo = to;
    row.m_mainPrizeAmount = main;
    row.m_mainPrizePercent = percent;
    return row;
}

// A null label gives a fixed text, so a comparison fails with a readable message instead of
// dereferencing null. This is not the translated text that none() returns.
std::string labelText(Poker::scl::IStatic* label)
{
    return label ? std::string(Poker::scl::WIN(label)->text().c_str()) : std::string("(none)");
}

// A label the skin lacks counts as not shown. A false result therefore means either absent or
// hidden, and a test that needs the label to exist must check the pointer itself.
bool labelShown(Poker::scl::IStatic* label)
{
    return label && !Poker::scl::WIN(label)->isHidden();
}

} // namespace

// Gives each test typed access to one tab of the open panel, plus helpers that read rows the way
// the list view would ask for them. The int parameter picks the back end, so each test runs once
// for each.
class TabbedLobbyTabsFixture : public TabbedLobbyFixture
{
protected:
    // Call open() first. The click goes through the panel's own tab switch and settle() lets it
    // finish before the tab is looked up. The reference is for use while this panel is open; after
    // closePanel() and another open(), fetch it again.
    ITournamentLobbyPlayersTabPanel& playersTab()
    {
        click(Panel::idPlayersTab);
        settle();
        auto* tab = dynamic_cast<ITournamentLobbyPlayersTabPanel*>(panel().tabPanel(Panel::idPlayersTab));
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    ITournamentLobbyPrizesTabPanel& prizesTab()
    {
        click(Panel::idPrizesTab);
        settle();
        auto* tab = dynamic_cast<ITournamentLobbyPrizesTabPanel*>(panel().tabPanel(Panel::idPrizesTab));
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    ITournamentLobbyTablesTabPanel& tablesTab()
    {
        click(Panel::idTablesTab);
        settle();
        auto* tab = dynamic_cast<ITournamentLobbyTablesTabPanel*>(panel().tabPanel(Panel::idTablesTab));
        EXPECT_NE(tab, nullptr);
        return *tab;
    }
    // Asks the tab for the cell directly, in the role of its list view, so texts and colours can
    // be checked without reading anything drawn. The row counts in the order shown, after search
    // and sort.
    static CTouchedListViewCellData playerRow(ITournamentLobbyPlayersTabPanel& tab, int row)
    {
        CTouchedListViewCellData cell;
        tab.listViewCellData(tab.list(), row, 0, false, cell);
        return cell;
    }
    // Names come in the order shown, so comparing the result checks the filter and the sort at
    // once.
    static std::vector<std::string> names(ITournamentLobbyPlayersTabPanel& tab)
    {
        std::vector<std::string> out;
        for (int i = 0; i < tab.rowCount(); ++i)
            out.push_back(playerRow(tab, i).leftText.c_str());
        return out;
    }
    static CTouchedListViewCellData prizeCell(ITournamentLobbyPrizesTabPanel& tab, int row)
    {
        CTouchedListViewCellData cell;
        tab.listViewCellData(tab.list(), row, 0, false, cell);
        return cell;
    }
    // Puts a table in the model with its smallest and largest stack, and passes the midpoint as
    // the average: 1000 and 3000 give 2000. It sends no notification, so the tests call it before
    // open(). Another tournamentId makes a table that is known but belongs elsewhere.
    void addTable(uint32_t id, const char* name, long long minCash, long long maxCash,
                  uint32_t tournamentId = kTournament)
    {
        Poker::CTableInfo table;
        table.m_tableId = id;
        table.m_tour = tournamentId;
        table.m_name = name;
        table.m_seats = 6;
        table.m_plrs = 4;
        m_model.m_tables.applyTableInfo(table);
        m_model.m_tables.setTableCash(id, minCash, maxCash, (minCash + maxCash) / 2);
    }
    // Reads through the filtered view (FltCount and FltAt), so tables hidden by the search are
    // left out and the ids follow the current sort.
    static std::vector<uint32_t> tableIds(ITournamentLobbyTablesTabPanel& tab)
    {
        std::vector<uint32_t> ids;
        auto& tables = tab.tablesList().tables();
        for (size_t i = 0; i < tables.FltCount(); ++i)
            ids.push_back(tables.FltAt(i).m_tableId);
        return ids;
    }
    std::string none() { return dialog().getText("common-string.none-value").c_str(); }
};

// --- players -------------------------------------------------------------------------------------

TEST_P(TabbedLobbyTabsFixture, ThePlayersSearchKeepsNamesHoldingTheTextInAnyCase)
{
    setTournament(tournament('G'));
    // "Bax" holds both letters but in the wrong order, so it proves that the search wants "ab" as
    // one run. "été" is there for letters outside ASCII.
    m_model.m_tournaments.setPlayers(kTournament, {player(1, "xAby"), player(2, "Bax"), player(3, "été")});
    open();
    ITournamentLobbyPlayersTabPanel& tab = playersTab();
    ASSERT_NE(tab.header(), nullptr);
    EXPECT_EQ(tab.rowCount(), 3);
    tab.header()->setSearchText("ab");
    EXPECT_EQ(names(tab), std::vector<std::string>{"xAby"});
    // Folding only the ASCII letters would leave É and é different and find nothing here.
    tab.header()->setSearchText("ÉTÉ");
    EXPECT_EQ(names(tab), std::vector<std::string>{"été"});
    // A new players list keeps the search.
    m_model.m_tournaments.setPlayers(kTournament, {player(1, "xAby"), player(4, "Abe")});
    // The model already holds the new list at this point; the notification is what tells the open
    // panel. Both new names hold "ab" in some case, so two rows are expected below.
    notify(Poker::cdm::CNotification::ntTournamentPlayersUpdated);
    tab.header()->setSearchText("ab");
    EXPECT_EQ(tab.rowCount(), 2);
}

// Goes through the tournament states to see when the prize column appears. In state 'C' it depends
// on the entries: one second prize among them is enough to turn it on. In 'R' and 'D' it is
// expected on, in 'A' and 'G' off.
TEST_P(TabbedLobbyTabsFixture, ThePlayersRowsShowEntriesPlacesAndPrizesByState)
{
    struct
    {
        int32_t state;
        bool secondPrize;
        bool prizes;
    } const cases[] = {{'A', false, false}, {'G', false, false}, {'C', false, false},
                       {'C', true, true},   {'R', false, true},  {'D', false, true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(1, char(c.state)) + (c.secondPrize ? " with a second prize" : ""));
        setTournament(tournament(c.state));
        // One player with three entries. The entry number counts from zero and the text from one,
        // so entry 0 of 3 reads "Lyra (1 of 3)".
        std::vector<Poker::CPlayerInTournamentInfo> entries = {
            player(7, "Lyra", 0, 3, 2), player(7, "Lyra", 1, 3, 3), player(7, "Lyra", 2, 3, 4)};
        // Places rise with the entry number, so the rows are expected in the order of the entries.
        for (uint32_t i = 0; i < 3; ++i)
            entries[i].m_place = entries[i].m_placeTo = static_cast<int32_t>(i);
        // Each case that expects prizes gets an amount on its first entry, so that row has
        // something to show in place of the none text.
        if (c.secondPrize)
            entries[0].m_secondPrizeAmount = 500;
        else if (c.state == 'R' || c.state == 'D')
            entries[0].m_mainPrizeAmount = 700;
        m_model.m_tournaments.setPlayers(kTournament, entries);
        open();
        ITournamentLobbyPlayersTabPanel& tab = playersTab();
        EXPECT_EQ(tab.showsPrizes(), c.prizes);
        std::vector<CStringUtf8> columns;
        tab.sortableColumns(columns);
        // The prize column can be sorted by only while it is shown, which makes the third column.
        EXPECT_EQ(columns.size(), c.prizes ? 3u : 2u);
        EXPECT_EQ(names(tab), (std::vector<std::string>{"Lyra (1 of 3)", "Lyra (2 of 3)", "Lyra (3 of 3)"}));
        if (!c.prizes)
            EXPECT_EQ(std::string(playerRow(tab, 0).rightText.c_str()), none());
        else
            EXPECT_NE(std::string(playerRow(tab, 0).rightText.c_str()), none());
        // Each state starts from a newly opened panel, so nothing the tab kept from the last state
        // can affect the next.
        closePanel();
    }
}

TEST_P(TabbedLobbyTabsFixture, PlacesShowRangesAndExpectedPlaces)
{
    // Places count from zero and -1 means not set. Each end of the range falls back on its
    // expected value by itself: in the last case place is -1, so expected 3 gives "4", while
    // placeTo 5 is set and gives "6". When both ends are equal a single number is shown.
    struct
    {
        int32_t place, placeTo, expected, expectedTo;
        const char* text;
    } const cases[] = {
        {0, 0, -1, -1, "1"}, {0, 2, -1, -1, "1 - 3"}, {-1, -1, 4, 4, "5"}, {-1, 5, 3, -1, "4 - 6"}};
    std::vector<Poker::CPlayerInTournamentInfo> entries;
    for (uint32_t i = 0; i < 4; ++i)
    {
        entries.push_back(player(10 + i, ("P" + std::to_string(i)).c_str()));
        entries.back().m_place = cases[i].place;
        entries.back().m_placeTo = cases[i].placeTo;
        entries.back().m_expectedPlace = cases[i].expected;
        entries.back().m_expectedPlaceTo = cases[i].expectedTo;
    }
    setTournament(tournament('G'));
    m_model.m_tournaments.setPlayers(kTournament, entries);
    open();
    ITournamentLobbyPlayersTabPanel& tab = playersTab();
    for (int row = 0; row < tab.rowCount(); ++row)
    {
        const CTouchedListViewCellData cell = playerRow(tab, row);
        // The tab sorts its rows, so the row number does not tell the case. The digit in the name
        // does: "P2" leads back to cases[2].
        const int i = std::stoi(std::string(cell.leftText.c_str()).substr(1));
        EXPECT_EQ(std::string(cell.leftSubText.c_str()), cases[i].text) << i;
    }
}

TEST_P(TabbedLobbyTabsFixture, TheOwnRowKeepsItsColourWhileInPlayOthersInPlayTakeTheActiveColour)
{
    // Matches the id of "Vega" below, which makes that row the user's own.
    m_model.m_playerId = 77;
    setTournament(tournament('R'));
    Poker::CPlayerInTournamentInfo out = player(12, "Orion", 0, 1, 3);
    // A final place takes this player out of play, so the row must not get the active colour.
    out.m_place = out.m_placeTo = 2;
    m_model.m_tournaments.setPlayers(kTournament,
                                     {player(77, "Vega", 0, 1, -1, 18400), player(5, "Mira"), out});
    open();
    ITournamentLobbyPlayersTabPanel& tab = playersTab();
    ASSERT_EQ(tab.rowCount(), 3);
    // Keyed by name, because the order of the rows is not what is tested here.
    std::map<std::string, CTouchedListViewCellData> rows;
    for (int i = 0; i < 3; ++i)
        rows[playerRow(tab, i).leftText.c_str()] = playerRow(tab, i);
    EXPECT_EQ(rows["Vega"].leftTextColor, tab.userItemColor());
    EXPECT_EQ(rows["Vega"].rightTextColor, tab.userItemColor());
    EXPECT_EQ(rows["Vega"].rightText, Poker::utils::formatFunds(18400, 'T', true, true, false));
    EXPECT_EQ(rows["Mira"].leftTextColor, tab.activePlayerColor());
    EXPECT_NE(rows["Orion"].leftTextColor, tab.activePlayerColor());
    // If the tab's colour were equal to the built-in default, the checks above could not tell a
    // colour that was read from one that was merely fallen back on.
    EXPECT_NE(tab.userItemColor(),
              Poker::scl::CColor(ITournamentLobbyPlayersTabPanel::kDefaultUserItemColor));
}

TEST_P(TabbedLobbyTabsFixture, WithoutCaptionsThePlayersRowsLabelTheirValues)
{
    setTournament(tournament('R'));
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_bnty_useKnockout = true;
    t.m_bnty_MoneyType = 'R';
    setTournament(t);
    Poker::CPlayerInTournamentInfo p = player(5, "Mira", 0, 1, -1, 2000);
    p.m_place = p.m_placeTo = 0;
    p.m_bntyKnockoutReward = 300;
    p.m_tableId = 31;
    m_model.m_tournaments.setPlayers(kTournament, {p});
    {
        // The comma operator opens the panel before the tab is fetched. The block keeps this
        // pointer from being used after closePanel(). This first pass, with captions in place,
        // shows bare values and is the baseline for the labelled ones below.
        ITournamentLobbyPlayersTabPanel* tab = &(open(), playersTab());
        const CTouchedListViewCellData cell = playerRow(*tab, 0);
        EXPECT_EQ(cell.leftSubText, CStringUtf8("1"));
        EXPECT_EQ(cell.rightText, Poker::utils::formatFunds(2000, 'T', true, true, false));
        EXPECT_EQ(cell.rightSubText, CStringUtf8("31"));
        closePanel();
    }
    // The edit must be in place before the next open(), and the object stays alive until the test
    // ends so that the panel works with the edited skin throughout.
    CEditedSkin edited(
        SkinEdits{dropLine("<lblcapplace>", "<pos abs=\"true\" x=\"332\" y=\"50\" w=\"110\" h=\"20\"/>",
                           "</lblcapplace>"),
                  dropLine("<lblcaptableid>", "<pos abs=\"true\" x=\"662\" y=\"50\" w=\"100\" h=\"20\"/>",
                           "</lblcaptableid>")});
    open();
    ITournamentLobbyPlayersTabPanel& tab = playersTab();
    // Only two caption lines were dropped, yet all four captions must be null: the tab uses its
    // captions all together or not at all, so rows never mix bare and labelled values.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tab.caption(i), nullptr) << i;
    const CTouchedListViewCellData cell = playerRow(tab, 0);
    const auto get = [this](const char* id) { return std::string(dialog().getText(id).c_str()); };
    EXPECT_EQ(std::string(cell.leftSubText.c_str()), get("dlg.tournament-lobby.lstprize.hdr.rank") + ": 1");
    // Without captions the right text carries both amounts, each after its label, joined by a
    // comma. With captions the same cell held the first amount alone.
    EXPECT_EQ(std::string(cell.rightText.c_str()),
              get("dlg.tournament-lobby.lstprize.hdr.prize") + ": " +
                  Poker::utils::formatFunds(2000, 'T', true, true, false).c_str() + ", " +
                  get("dlg.tournament-lobby.lstprize.hdr.bounty") + ": " +
                  Poker::utils::formatFunds(300, 'R', true, true, false).c_str());
    // The table id, shown here as "31" while there were captions, is left out of the labelled row.
    EXPECT_TRUE(cell.rightSubText.empty());
}

TEST_P(TabbedLobbyTabsFixture, ATapOpensTheEntrysTableAndClearsTheSelection)
{
    setTournament(tournament('R'));
    addTable(31, "Owl 1", 1000, 3000);
    Poker::CPlayerInTournamentInfo seated = player(5, "Mira", 1, 2);
    seated.m_tableId = 31;
    m_model.m_tournaments.setPlayers(kTournament, {seated, player(6, "Rigel")});
    open();
    ITournamentLobbyPlayersTabPanel& tab = playersTab();
    ASSERT_EQ(tab.rowCount(), 2);
    // The sort decides which row is the seated player's, so it is looked up. With two rows, 1 -
    // seatedRow is the other one.
    const int seatedRow = tab.players()[0].m_id == 5 ? 0 : 1;
    // The row without a table is tapped first. The single request expected after the loop shows
    // that this tap asked for nothing, while the selection is cleared after both taps.
    for (int row : {1 - seatedRow, seatedRow})
    {
        tab.list()->setSelectedIndex(row);
        tab.listViewCellClicked(tab.list(), row, 0, Poker::scl::CPoint(4, 4));
        EXPECT_LT(tab.list()->selectedIndex(), 0);
    }
    EXPECT_EQ(sent("OpenTable"), std::vector<std::string>{"OpenTable 31 1"});
}

// --- prizes --------------------------------------------------------------------------------------

TEST_P(TabbedLobbyTabsFixture, ThePrizesTabKeepsPayingRowsWithTheirPlacesAndPrizes)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_prizeDistribution = 'F';
    t.m_ticketPrice = 2500;
    t.m_grantTicketTName = "Sunday ticket";
    setTournament(t);
    open();
    ITournamentLobbyPrizesTabPanel& tab = prizesTab();
    // Showing the tab is enough to ask the room for the distribution, and it asks exactly once.
    EXPECT_EQ(sent("PrizeDistribution"), std::vector<std::string>{"PrizeDistribution 500"});

    // A row that pays nothing is dropped, and with no paying rows left the places label falls back
    // to the none text.
    tab.setDistributionTable({prizeRow(5, 9, 0)});
    EXPECT_EQ(tab.rows().size(), 0u);
    EXPECT_EQ(labelText(tab.label(ITournamentLobbyPrizesTabPanel::lblPlaces)), none());

    Poker::CTournamentPrizeDistribution ticket = prizeRow(1, 1, 0);
    // The ticket counts as a prize, so this row is kept although its main amount is zero.
    ticket.m_satteliteTicket = true;
    // The largest uint32_t as the last place marks an open end, which is shown as the translated
    // word for the maximum instead of a number.
    tab.setDistributionTable(
        {prizeRow(0, 0, 5000), ticket, prizeRow(3, 8, 100), prizeRow(9, 0xFFFFFFFFu, 10)});
    ASSERT_EQ(tab.rows().size(), 4u);
    const std::string max = dialog().getText("dlg.tournament-info.lst-prize.max").c_str();
    // The last entry is only a filler: that row's text holds a translated word and is compared
    // separately.
    const char* places[] = {"1", "2", "4 - 9", nullptr};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(std::string(prizeCell(tab, i).leftText.c_str()), places[i]);
    EXPECT_EQ(std::string(prizeCell(tab, 3).leftText.c_str()), "10 - " + max);
    EXPECT_EQ(prizeCell(tab, 0).rightText, Poker::utils::formatFunds(5000, 'R', true, true, false));
    // A ticket with no main amount shows the ticket alone.
    EXPECT_EQ(prizeCell(tab, 1).rightText,
              lum::base::formatPlaceholders(dialog().getText("pokerformatter.ticket"),
                                            Poker::utils::formatFunds(2500, 'R', true, true, false),
                                            "Sunday ticket"));
    // 1, 2, 4-9 and 10 up to the 12 entrants.
    EXPECT_EQ(labelText(tab.label(ITournamentLobbyPrizesTabPanel::lblPlaces)), "11");

    // prizeText() is called directly, because the tab would drop a row with no prize. Even so it
    // must give a formatted zero, not an empty text.
    Poker::CTournamentPrizeDistribution zero = prizeRow(0, 0, 0);
    zero.m_specialPrize = false;
    EXPECT_EQ(ITournamentLobbyPrizesTabPanel::prizeText(dialog(), zero, t),
              Poker::utils::formatFunds(0, 'R', true, true, false));
    // With this distribution type the row's percent follows the amount in brackets.
    t.m_prizeDistribution = 'T';
    EXPECT_EQ(ITournamentLobbyPrizesTabPanel::prizeText(dialog(), prizeRow(0, 0, 5000, "50"), t),
              Poker::utils::formatFunds(5000, 'R', true, true, false) + " (50%)");
}

TEST_P(TabbedLobbyTabsFixture, ThePrizePoolRowsTipAndNoteFollowTheRecord)
{
    Poker::CTournamentInfoEx t = tournament('A');
    setTournament(t);
    open();
    ITournamentLobbyPrizesTabPanel& tab = prizesTab();
    using L = ITournamentLobbyPrizesTabPanel;
    // Rows are handed straight to the tab, so the test needs no answer from the room. The same
    // call is repeated after each change of the record, before the labels are checked again.
    tab.setDistributionTable({prizeRow(0, 0, 5000)});
    EXPECT_FALSE(labelShown(tab.label(L::lblRegPrizePool)));
    EXPECT_FALSE(labelShown(tab.label(L::lblBountyPrizePoolCap)));
    ASSERT_NE(tab.label(L::lblPrizePoolImg), nullptr);
    EXPECT_EQ(std::string(L::prizePoolTip(dialog(), t).c_str()), "Entrants: 12");
    // The tip set on the control is read back on the widgets back end only; the text itself is
    // checked on both through prizePoolTip().
    if (GetParam() == 0)
    {
        EXPECT_EQ(Poker::scl::CTRL(tab.label(L::lblPrizePoolImg))->toolTip(), CStringUtf8("Entrants: 12"));
    }
    EXPECT_TRUE(tab.imageFollowsText());
    // The picture stands right after the pool's text, inside the value's width.
    const Poker::scl::CPosition value = Poker::scl::CTRL(tab.label(L::lblPrizePool))->position();
    const Poker::scl::CPosition image = Poker::scl::CTRL(tab.label(L::lblPrizePoolImg))->position();
    Poker::scl::IWindow* pool = Poker::scl::WIN(tab.label(L::lblPrizePool));
    // With a value at left 100, 200 wide, and a text 60 wide, the picture must start at 160 or
    // later, and the next check keeps it before 300.
    EXPECT_GE(image.left(), value.left() + pool->calcTextSize(pool->text(), value.width).width);
    EXPECT_LT(image.left(), value.left() + value.width);

    t.m_state = 'R';
    t.m_bountyPrizePool = 4000;
    t.m_bnty_MoneyType = 'R';
    // A timed tournament with this prize type pays equal prizes, so a note replaces the list and
    // the places label is hidden, even though the tab was given a paying row.
    t.m_timedTournamentDuration = 3600;
    t.m_playingTimeoutPrizeType = 'E';
    setTournament(t);
    tab.setDistributionTable({prizeRow(0, 0, 5000)});
    EXPECT_TRUE(labelShown(tab.label(L::lblRegPrizePool)));
    EXPECT_EQ(labelText(tab.label(L::lblBountyPrizePool)),
              Poker::utils::formatFunds(4000, 'R', true, true, false).c_str());
    EXPECT_EQ(std::string(L::prizePoolTip(dialog(), t).c_str()), "Entrants: 9, buy-ins: 12");
    EXPECT_TRUE(Poker::scl::WIN(tab.list())->isHidden());
    EXPECT_EQ(labelText(tab.label(L::lblDistributionInfo)),
              dialog().getText("dlg.tournament-lobby.lbl-equal-prizes-distribution-info").c_str());
    EXPECT_FALSE(labelShown(tab.label(L::lblPlaces)));

    // Only the duration is cleared and the prize type stays 'E'. The list must come back, which
    // shows that the prize type alone does not bring up the note.
    t.m_timedTournamentDuration = 0;
    setTournament(t);
    tab.setDistributionTable({prizeRow(0, 0, 5000)});
    EXPECT_FALSE(Poker::scl::WIN(tab.list())->isHidden());
    EXPECT_FALSE(labelShown(tab.label(L::lblDistributionInfo)));
    EXPECT_TRUE(labelShown(tab.label(L::lblPlaces)));
}

TEST_P(TabbedLobbyTabsFixture, ThePrizesTabAsksOnlyForANewTournamentAndFillsFromTheAnswer)
{
    setTournament(tournament('R'));
    open();
    ITournamentLobbyPrizesTabPanel& tab = prizesTab();
    // Forgets the request made when the tab was opened, so the checks below see only what
    // setTournamentId() causes.
    m_lobbyServices.m_requests.clear();
    tab.setTournamentId(kTournament);
    EXPECT_TRUE(sent("PrizeDistribution").empty());
    // The model is filled before the notification goes out, because the notification carries only
    // the tournament's id and the tab has to take the rows from the model.
    m_model.m_tournaments.setPrizeDistribution(kTournament, {prizeRow(0, 0, 700), prizeRow(1, 1, 300)}, {});
    Poker::cdm::CNotification answer(Poker::cdm::CNotification::ntTournamentPrizeDistribution);
    answer.setObjectId(kTournament);
    // Handed to the tab itself through its dialog interface. The rows are checked right after, so
    // the tab must handle the notification within the call.
    dynamic_cast<Poker::gui::IPokerDialog*>(panel().tabPanel(Panel::idPrizesTab))->queueNotification(&answer);
    EXPECT_EQ(tab.rows().size(), 2u);
    tab.setTournamentId(kTournament + 1);
    EXPECT_EQ(sent("PrizeDistribution"), std::vector<std::string>{"PrizeDistribution 501"});
}

// --- tables --------------------------------------------------------------------------------------

TEST_P(TabbedLobbyTabsFixture, TheTablesTabListsKnownTablesByLargestStackAndSearchesIdsAndNames)
{
    setTournament(tournament('R'));
    // Id 99 gets no table below, so it must be missing from the list instead of showing as an
    // empty row.
    m_model.m_tournaments.setTableIds(kTournament, {31, 32, 99, 133});
    addTable(31, "Owl North", 1000, 3000);
    addTable(32, "Owl South", 800, 5200);
    addTable(133, "Lark", 1200, 4100);
    open();
    ITournamentLobbyTablesTabPanel& tab = tablesTab();
    Poker::forms::IItemsListHeaderPanel* header = tab.tablesList().header();
    ASSERT_NE(header, nullptr);
    // The header may name the default sort column or leave it empty; either way the order below
    // must be by largest stack: 5200, 4100, 3000.
    EXPECT_TRUE(header->sortColumn() == CStringUtf8("max_cash") || header->sortColumn().empty());
    EXPECT_EQ(tableIds(tab), (std::vector<uint32_t>{32, 133, 31}));
    // No table name holds "33", so the match can only come from inside the id 133.
    header->setSearchText("33");
    EXPECT_EQ(tableIds(tab), std::vector<uint32_t>{133});
    // Matches the names in any case and keeps the order by stack, so 32 still stands before 31.
    header->setSearchText("owl");
    EXPECT_EQ(tableIds(tab), (std::vector<uint32_t>{32, 31}));
    // An empty search brings back the full list, so row 0 is table 32 again, with its largest
    // stack on the right and its smallest below.
    header->setSearchText("");
    CTouchedListViewCellData cell;
    tab.tablesList().fillRow(tab.tablesList().list(), 0, 0, false, cell);
    EXPECT_EQ(cell.leftText, CStringUtf8("32"));
    EXPECT_EQ(cell.rightText, Poker::utils::formatFunds(5200, 'T', true, true, false));
    EXPECT_EQ(cell.rightSubText, Poker::utils::formatFunds(800, 'T', true, true, false));
}

TEST_P(TabbedLobbyTabsFixture, WithoutTheIdCaptionTheTableRowsLabelTheirValues)
{
    setTournament(tournament('R'));
    m_model.m_tournaments.setTableIds(kTournament, {31});
    addTable(31, "Owl North", 1000, 3000);
    // Dropping the id caption alone must make all four captions null, the same all or nothing rule
    // as on the players tab.
    CEditedSkin edited(SkinEdits{
        dropLine("<lblcaptableid>", "<pos x=\"22\" y=\"50\" w=\"110\" h=\"20\"/>", "</lblcaptableid>")});
    open();
    ITournamentLobbyTablesTabPanel& tab = tablesTab();
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tab.caption(i), nullptr) << i;
    CTouchedListViewCellData cell;
    tab.tablesList().fillRow(tab.tablesList().list(), 0, 0, false, cell);
    EXPECT_EQ(std::string(cell.leftText.c_str()),
              std::string(dialog().getText("dlg.tournament-lobby.lsttables.hdr.id").c_str()) + ": 31");
    EXPECT_EQ(std::string(cell.rightSubText.c_str()),
              std::string(dialog().getText("dlg.tournament-lobby.lsttables.hdr.min_cash").c_str()) + ": " +
                  Poker::utils::formatFunds(1000, 'T', true, true, false).c_str());
}

TEST_P(TabbedLobbyTabsFixture, TheTablesTabReloadsOnlyForItsTournamentAndItsTables)
{
    setTournament(tournament('R'));
    m_model.m_tournaments.setTableIds(kTournament, {31});
    addTable(31, "Owl North", 1000, 3000);
    // This table is in the model, so its notification is ignored because it belongs to another
    // tournament, not because its id is unknown.
    addTable(41, "Elsewhere", 1000, 3000, kTournament + 1);
    open();
    ITournamentLobbyTablesTabPanel& tab = tablesTab();
    auto& window = *dynamic_cast<Poker::gui::IPokerDialog*>(panel().tabPanel(Panel::idTablesTab));
    // Opening the tab may already have loaded the list, so the checks compare against this count
    // instead of a fixed number.
    const int reloads = tab.reloadCount();
    // Setting the same tournament again must not reload.
    tab.setTournamentId(kTournament);
    Poker::cdm::CNotification other(Poker::cdm::CNotification::ntTableUpdated);
    other.setObjectId(41);
    window.queueNotification(&other);
    EXPECT_EQ(tab.reloadCount(), reloads);
    Poker::cdm::CNotification own(Poker::cdm::CNotification::ntTableUpdated);
    own.setObjectId(31);
    window.queueNotification(&own);
    EXPECT_EQ(tab.reloadCount(), reloads + 1);
    // A different tournament reloads once. Its list is empty although table 41 belongs to it,
    // because the tab goes by the ids set with setTableIds() and none were set for this
    // tournament.
    tab.setTournamentId(kTournament + 1);
    EXPECT_EQ(tab.reloadCount(), reloads + 2);
    EXPECT_TRUE(tableIds(tab).empty());
}

// The value is what GetParam() returns: 0 for Widgets and 1 for Quick. The tip check in the prize
// pool test relies on this numbering, so the values and the names must change together.
INSTANTIATE_TEST_SUITE_P(BackEnds, TabbedLobbyTabsFixture, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return info.param == 0 ? std::string("Widgets") : std::string("Quick"); });

} // namespace tabbedlobbytest
