// The classic tournament lobby's grids: row colours with the skin's and the built-in colours, bold
// columns, the player label squares, country flags and bounty badges, the information grid's row
// heights and tip pictures, and the satellites' registering-only box and row buttons.
#include "tournamentlobbyfixture.h"

#include "cdm/cnotification.h"
#include "gui/base/cresloader.h"
#include "logic/textutils.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"

#include <QWidget>

namespace tournamentlobbytest
{

namespace
{

using Poker::CTournamentInfo;
using Poker::scl::CColor;

// The own player's id, given to the model in SetUp, so the lobby services report it as the
// logged-in player and the row with this id counts as the user's.
constexpr uint32_t kOwn = 77;

CColor skinColour(const char* text)
{
    return Poker::gui::parseColorValue(text);
}

// Keeps the order in which the window returned the icons, so a comparison with an expected list
// checks the sequence as well as the set.
std::vector<std::string> iconIds(const std::vector<Poker::scl::CGridIconInfo>& icons)
{
    std::vector<std::string> ids;
    for (const auto& icon : icons)
        ids.push_back(icon.id.toStdString());
    return ids;
}

} // namespace

// A running tournament at two tables: the own player, a pro, a bounty, one out, flags.
class TournamentLobbyGrids : public TournamentLobbyFixture
{
protected:
    // Seeds the stores and the lobby services but does not open the window, so a test can still
    // change the data before its own open(). The base SetUp runs first because it installs the
    // services this data is added to.
    void SetUp() override
    {
        TournamentLobbyFixture::SetUp();
        m_model.m_playerId = kOwn;
        Poker::CTournamentInfoEx t = tournament('R');
        t.m_bnty_useBounty = true;
        t.m_bnty_bountyValue = 500;
        t.m_bnty_MoneyType = 'R';
        setTournament(t);
        m_model.m_tournaments.setTableIds(kTournament, {31, 32});
        for (uint32_t id : {31u, 32u})
        {
            Poker::CTableInfo table;
            table.m_tableId = id;
            table.m_seats = 6;
            table.m_plrs = 2;
            m_model.m_tables.applyTableInfo(table);
        }
        // An outLevel of -1 marks a player still in play; Mira below gets 3 and no cash and so
        // counts as out. The four rows differ in one respect each test needs: own, pro, bounty
        // with a label colour, and out.
        Poker::CPlayerInTournamentInfo own = player(kOwn, "Vega", 0, 1, -1, 4000);
        own.m_bounty = true;
        own.m_playerCountry = "Germany";
        Poker::CPlayerInTournamentInfo pro = player(102, "Rigel", 0, 1, -1, 3000);
        pro.m_pro = true;
        pro.m_proColor = 0x3366FF; // blue 0xFF in the lowest byte
        Poker::CPlayerInTournamentInfo hunted = player(103, "Deneb", 0, 1, -1, 2000);
        hunted.m_bounty = true;
        hunted.m_playerCountry = "Atlantis";
        Poker::CPlayerInTournamentInfo out = player(104, "Mira", 0, 1, 3, 0);
        m_model.m_tournaments.setPlayers(kTournament, {own, pro, hunted, out});
        // Only table 31 gets seated players. It is also the table the first fill selects, which is
        // why the details grid has exactly these two rows after open().
        Poker::CTablePlayerInfo seated;
        seated.m_playerId = kOwn;
        seated.m_playerNick = "Vega";
        seated.m_playerCountry = "Germany";
        Poker::CTablePlayerInfo seatedPro;
        seatedPro.m_playerId = 102;
        seatedPro.m_playerNick = "Rigel";
        seatedPro.m_pro = true;
        seatedPro.m_proColor = 0x3366FF;
        m_model.m_tables.setSeatedPlayers(31, {seated, seatedPro});
        // Germany is the only country in the list, so Deneb's "Atlantis" is a country name without
        // a code, while Rigel and Mira have no country set.
        m_lobbyServices.addCountry("DE", "Germany");
        m_lobbyServices.m_labelColors[103] = 0xFF20C040;
        // With table 32 in this set both isTableWindowOpen and activateTableWindow answer true for
        // it, and false for table 31. The row colour tests rely on that difference.
        m_lobbyServices.m_openTables.insert(32);
    }

    // The row of the player in the visible players grid.
    int playerRow(uint32_t id) const
    {
        // The window decides the order of its rows, so tests look a player up by id instead of
        // assuming the seeding order. The index in players() is used as the grid row; -1 means the
        // player is not listed.
        const auto& players = m_window->players();
        for (size_t i = 0; i < players.size(); ++i)
            if (players[i].m_id == id)
                return static_cast<int>(i);
        return -1;
    }
    int tableRow(uint32_t id) const
    {
        const auto& tables = m_window->tables();
        for (size_t i = 0; i < tables.size(); ++i)
            if (tables[i].m_tableId == id)
                return static_cast<int>(i);
        return -1;
    }
    // The default passed in, 0xFF010203, is an odd colour that no rule is expected to produce.
    // Getting it back therefore means that the window left the row's colour alone.
    CColor colour(int gridId, int row)
    {
        return m_window->gridRowColTextColor(m_window->grid(gridId), row, 0, CColor(0xFF010203u));
    }
};

// Checks which rule colours which row when the skin supplies the item colours. The own player and
// a table with an open window share the user-item colour, an eliminated player gets the inactive
// one, and a pro in play keeps the personal colour converted by bgrToArgb.
TEST_F(TournamentLobbyGrids, RowColoursComeFromTheSkinsItemNodes)
{
    open();
    // A bounty tournament running: the bounty players grid.
    const int prizes = m_window->visiblePlayersGrid()->ctrlID();
    // The seeded tournament has m_bnty_useBounty set, which is what selects this grid. The
    // assertion stops the test here, since the colours below are asked for by this grid's id.
    ASSERT_EQ(prizes, CTournamentLobby::idPrizeBounty);
    EXPECT_EQ(colour(prizes, playerRow(kOwn)), skinColour("#E0B040")) << "own: the user-item colour";
    EXPECT_EQ(colour(prizes, playerRow(104)), skinColour("#7A8794")) << "out: the inactive-item colour";
    EXPECT_EQ(colour(prizes, playerRow(102)), CColor(Poker::bgrToArgb(0x3366FF))) << "pro in play";
    EXPECT_EQ(colour(prizes, playerRow(103)), CColor(0xFF010203u)) << "others keep the default";
    EXPECT_EQ(colour(CTournamentLobby::idTables, tableRow(32)), skinColour("#E0B040")) << "open table";
    EXPECT_EQ(colour(CTournamentLobby::idTables, tableRow(31)), CColor(0xFF010203u));
    ASSERT_EQ(m_window->tablePlayers().size(), 2u);
    // The order of the two seated players is not fixed by the test, so each row's expected colour
    // is chosen from the id found in that row: the user colour for 77, the pro colour for 102.
    for (int row = 0; row < 2; ++row)
        EXPECT_EQ(colour(CTournamentLobby::idDetails, row),
                  m_window->tablePlayers()[size_t(row)].m_playerId == kOwn
                      ? skinColour("#E0B040")
                      : CColor(Poker::bgrToArgb(0x3366FF)));
}

// The same skin without its item colour nodes: the built-in colours.
class TournamentLobbyPlainGrids : public TournamentLobbyGrids
{
protected:
    // Renames the two item colour nodes, and also the opening and closing tags of the combined
    // lobby's node, so this skin too leads to the classic window. As a member of the derived class
    // it is built after the base's m_classicSkin and destroyed before it, and it is in place
    // before SetUp and open() run.
    CEditedSkin m_plainSkin{{{"<tournamentlobbydialog>", "<tournamentlobbydialog-gone>"},
                             {"</tournamentlobbydialog>", "</tournamentlobbydialog-gone>"},
                             {"<user-item color=", "<user-item-gone color="},
                             {"<inactive-item color=", "<inactive-item-gone color="}}};
};

// Unlike the skin's single user-item colour, the built-in set tells the own player (0xFFFF6A36)
// from a table with an open window (0xFFFF0000), so the two cannot be checked against one shared
// value.
TEST_F(TournamentLobbyPlainGrids, WithoutSkinColoursTheBuiltInOnesShow)
{
    open();
    const int prizes = CTournamentLobby::idPrize;
    EXPECT_EQ(colour(prizes, playerRow(kOwn)), CColor(0xFFFF6A36u));
    EXPECT_EQ(colour(prizes, playerRow(104)), CColor(0xFFAAA6A3u));
    EXPECT_EQ(colour(CTournamentLobby::idTables, tableRow(32)), CColor(0xFFFF0000u));
}

// Bold is decided by grid and column together: "player" stays plain while "prize" beside it is
// bold, and "prize" is bold in the prize distribution as well. The grids need not be the visible
// ones, since the window is asked for the font directly.
TEST_F(TournamentLobbyGrids, BoldColumnsAndTheInformationGridsFonts)
{
    open();
    Poker::scl::CFont plain;
    plain.setSize(10);
    struct CCase
    {
        int grid;
        const char* column;
        bool bold;
    } cases[] = {{CTournamentLobby::idTables, "players", true},
                 {CTournamentLobby::idTables, "id", false},
                 {CTournamentLobby::idDetails, "cash", true},
                 {CTournamentLobby::idDetails, "player", false},
                 {CTournamentLobby::idPrize, "prize", true},
                 {CTournamentLobby::idPrize, "player", false},
                 {CTournamentLobby::idPrizeDistribution, "prize", true},
                 {CTournamentLobby::idPlayers, "rank", false},
                 {CTournamentLobby::idInfo, "property", true}};
    // Both assertions guard the call below them: a missing grid or a renamed column ends the test
    // with its name, and no font is asked for a negative column.
    for (const CCase& c : cases)
    {
        Poker::scl::CGrid* grid = m_window->grid(c.grid);
        ASSERT_NE(grid, nullptr) << c.grid;
        const int column = grid->findColumn(c.column);
        ASSERT_GE(column, 0) << c.column;
        EXPECT_EQ(m_window->gridRowColFont(grid, 0, column, plain).isBold(), c.bold)
            << c.grid << " " << c.column;
    }
    Poker::scl::CGrid* info = m_window->grid(CTournamentLobby::idInfo);
    // The value column of the information grid also changes the size: the plain font goes in with
    // 10 and comes back with 10.75.
    EXPECT_DOUBLE_EQ(m_window->gridRowColFont(info, 0, info->findColumn("value"), plain).size(), 10.75);
}

// The icons a cell returns are only keys; the pictures and tooltips are held by each grid under
// those keys. The test therefore checks the keys first and then looks them up with findIcon.
TEST_F(TournamentLobbyGrids, PlayerCellsCarryLabelsBadgesAndFlags)
{
    open();
    Poker::scl::CGrid* prizes = m_window->grid(CTournamentLobby::idPrize);
    // The rows are found through players(), although the grid asked here is idPrize and the
    // visible one of this bounty tournament is idPrizeBounty.
    auto icons = [&](uint32_t id, const char* column)
    { return iconIds(m_window->gridRowColIcons(prizes, playerRow(id), column)); };
    // The bounty badge on others only; the label square where the player has a label colour.
    EXPECT_EQ(icons(kOwn, "player"), std::vector<std::string>{});
    // Deneb has both a bounty and a label colour, and the badge comes before the square. The own
    // player has a bounty too but gets no badge, and Rigel has neither.
    EXPECT_EQ(icons(103, "player"), (std::vector<std::string>{"knockout", "player-103"}));
    EXPECT_EQ(icons(102, "player"), std::vector<std::string>{});
    // The order checked above makes the first icon the badge. The bounty value is 500, and only
    // the digit 5 is looked for in its tooltip, so the test does not depend on how money is
    // formatted.
    const auto badge = m_window->gridRowColIcons(prizes, playerRow(103), "player");
    EXPECT_NE(badge.front().toolTip.toStdString().find("5"), std::string::npos) << badge.front().toolTip;
    // Flags by the country's code; a country the list lacks, or none, gets "??".
    EXPECT_EQ(icons(kOwn, "country-flag"), std::vector<std::string>{"DE"});
    EXPECT_EQ(icons(103, "country-flag"), std::vector<std::string>{"??"});
    EXPECT_EQ(icons(104, "country-flag"), std::vector<std::string>{"??"});
    EXPECT_EQ(m_window->gridRowColToolTip(prizes, playerRow(kOwn), "country-flag"), "Germany");
    // The images behind the keys: the label square and the flags with the country's name.
    const Poker::scl::CGridIconInfo square = prizes->findIcon("player-103");
    // An assertion and not an expectation, because the image is dereferenced on the next line.
    ASSERT_TRUE(square.image);
    EXPECT_EQ(square.image->width(), 16);
    EXPECT_EQ(prizes->findIcon("DE").toolTip, "Germany");
    EXPECT_TRUE(prizes->findIcon("??").image);
    // The details grid keeps its own icons, so the label square has to be found there under the
    // same key as well.
    EXPECT_TRUE(m_window->grid(CTournamentLobby::idDetails)->findIcon("player-103").image);
    // The labelled name leaves room for its square; others do not.
    EXPECT_NE(cell(CTournamentLobby::idPrize, playerRow(103), "player"), "Deneb");
    // Together with the line above this says that the text is the name plus something else,
    // without fixing how much room is left for the square.
    EXPECT_NE(cell(CTournamentLobby::idPrize, playerRow(103), "player").find("Deneb"), std::string::npos);
    EXPECT_EQ(cell(CTournamentLobby::idPrize, playerRow(102), "player"), "Rigel");
}

// One satellite for each money type: 'R' leads to money-01, 'f' to money-02, and 'P' to no icon,
// which is written as "-" in the expected list.
TEST_F(TournamentLobbyGrids, SatelliteMoneyIcons)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_entryMethod = 'T';
    setTournament(t);
    std::vector<uint32_t> ids;
    for (const auto& [id, money] : {std::pair<uint32_t, int32_t>{601, 'R'}, {602, 'f'}, {603, 'P'}})
    {
        Poker::CTournamentInfoEx s = tournament('G');
        // The factory gives each tournament the id 500, so the id must be replaced before storing;
        // otherwise the satellite would be stored under the id of the tournament being shown.
        s.m_id = id;
        s.m_moneyType = money;
        m_model.m_tournaments.setTournamentInfo(s);
        ids.push_back(id);
    }
    m_model.m_tournaments.setSatelliteIds(kTournament, ids);
    open();
    // The ids are in the store before this notification arrives for the shown tournament, so the
    // window can list them when it handles it.
    notify(*m_window, Poker::cdm::CNotification::ntTournamentTicketGranted, kTournament);
    Poker::scl::CGrid* satellites = m_window->grid(CTournamentLobby::idSatellites);
    std::vector<std::string> shown;
    for (size_t row = 0; row < m_window->listedSatellites().size(); ++row)
    {
        const auto icons = iconIds(m_window->gridRowColIcons(satellites, static_cast<int>(row), "money"));
        shown.push_back(std::to_string(m_window->listedSatellites()[row].m_id) + ":" +
                        (icons.empty() ? "-" : icons.front()));
    }
    // The order of the satellites is not under test. All ids have three digits, so sorting the
    // texts puts them in the order of their ids.
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(shown, (std::vector<std::string>{"601:money-01", "602:money-02", "603:-"}));
}

// Each case is opened twice as high or low through heights(). Eight rows in 100 pixels give 12
// each with 4 left over, so the first four get 13: 4 * 13 + 4 * 12 = 100. Six rows give 16 with 4
// left over: 4 * 17 + 2 * 16 = 100.
TEST_F(TournamentLobbyGrids, InformationRowsShareAShortGridAndKeepTheirHeightInATallOne)
{
    // Running: eight rows; registering: six.
    struct CCase
    {
        int32_t state;
        std::vector<int> in100;
    } cases[] = {{'R', {13, 13, 13, 13, 12, 12, 12, 12}}, {'G', {17, 17, 17, 17, 16, 16}}};
    for (const CCase& c : cases)
    {
        setTournament(tournament(c.state));
        open();
        Poker::scl::CGrid* info = m_window->grid(CTournamentLobby::idInfo);
        const int rows = m_window->gridRowCount(info);
        ASSERT_EQ(rows, static_cast<int>(c.in100.size())) << char(c.state);
        auto heights = [&](int gridHeight)
        {
            QWidget* widget = qobject_cast<QWidget*>(info->qObject());
            // The wanted height is that of the client area, so the part of the widget outside it
            // is added. If the widget were 104 high with a client area of 100, asking for 300
            // would resize it to 304.
            widget->resize(widget->width(), gridHeight + (widget->height() - info->clientRect().height));
            std::vector<int> out;
            for (int row = 0; row < rows; ++row)
                out.push_back(m_window->gridRowHeight(info, row, 20));
            return out;
        };
        // Rows that do not fit share the height exactly, the first ones a pixel taller.
        EXPECT_EQ(heights(100), c.in100) << char(c.state);
        // Eight rows of the default 20 need 160 pixels and six need 120, so both fit into 300 and
        // are not stretched to fill it.
        EXPECT_EQ(heights(300), std::vector<int>(size_t(rows), 20)) << char(c.state);
        // Any negative answer would not do: -1 is what the window returns for a grid whose row
        // heights it does not set, here the tables grid.
        EXPECT_EQ(m_window->gridRowHeight(m_window->grid(CTournamentLobby::idTables), 0, 20), -1);
        // open() overwrites m_window, so the window of this case has to be deleted before the next
        // one is created.
        closeWindow();
    }
}

// The two pictures are independent: the rebuy one appears with a rebuy or an add-on flag, the
// knockout one with progressive knockouts. The last case has only the latter, so it shows that
// neither picture brings the other along.
TEST_F(TournamentLobbyGrids, TipPicturesFollowRebuysAddOnsStacksAndProgressiveKnockouts)
{
    struct CCase
    {
        const char* name;
        uint32_t flags;
        // Zero together with flagRebuy means no limit, as the second case expects with
        // "unlimited"; without the flag the number plays no part.
        uint32_t rebuys;
        bool progressive;
        bool rebuyTip;
        // The search is case sensitive, so "Add-on" is not satisfied by a tip that says "No
        // add-on". The empty texts of the last case are not searched for, because its rebuy
        // picture is hidden.
        const char* inRebuyTip;
        const char* notInRebuyTip;
    } cases[] = {
        {"rebuy and add-on", CTournamentInfo::flagRebuy | CTournamentInfo::flagAddon, 3, false, true,
         "Add-on", "No add-on"},
        {"unlimited rebuys", CTournamentInfo::flagRebuy, 0, false, true, "unlimited", "Add-on:"},
        {"add-on only", CTournamentInfo::flagAddon, 0, false, true, "Starting stack", "Rebuys for"},
        {"neither", 0, 0, true, false, "", ""},
    };
    for (const CCase& c : cases)
    {
        Poker::CTournamentInfoEx t = tournament('R');
        t.m_flags = c.flags;
        t.m_numRebuyAllowed = c.rebuys;
        // The start funds and the rebuy chips have the same amount, so one search for "1500"
        // serves the rebuy cases and the add-on-only case alike.
        t.m_startFunds = 1500;
        t.m_rebuyChipsAmount = 1500;
        t.m_rebuyChipsCost = 1000;
        t.m_addonChipsAmount = 3000;
        t.m_bnty_useKnockout = c.progressive;
        t.m_bnty_useProgressiveKnockout = c.progressive;
        t.m_bnty_knockoutValue = 200;
        // The part is a fraction, and the tip shows it as a percentage: 0.5 is looked for as "50"
        // below.
        t.m_bnty_progressiveKnockoutPart = 0.5;
        setTournament(t);
        open();
        Poker::scl::CGrid* info = m_window->grid(CTournamentLobby::idInfo);
        info->applySortIndicator();
        Poker::scl::IStatic* rebuyTip = m_window->label("/lblrebuystipimg");
        ASSERT_NE(rebuyTip, nullptr);
        EXPECT_EQ(!Poker::scl::WIN(rebuyTip)->isHidden(), c.rebuyTip) << c.name;
        const std::string tip = Poker::scl::CTRL(rebuyTip)->toolTip().toStdString();
        if (c.rebuyTip)
        {
            EXPECT_NE(tip.find("1500"), std::string::npos) << c.name << ": " << tip;
            EXPECT_NE(tip.find(c.inRebuyTip), std::string::npos) << c.name << ": " << tip;
            EXPECT_EQ(tip.find(c.notInRebuyTip), std::string::npos) << c.name << ": " << tip;
            // Beside its row: vertically within the row of the rebuy and add-on property.
            int row = -1;
            // The number and order of the rows depend on the tournament, so the row is found by
            // its caption, taken from the same language text the window uses.
            for (int r = 0; r < m_window->gridRowCount(info); ++r)
                if (m_window->gridRowColData(info, r, "property") ==
                    m_window->Poker::gui::CSkinLS::getText("dlg.tournament-lobby.lbl-rebuy-addon"))
                    row = r;
            ASSERT_GE(row, 0) << c.name;
            const Poker::scl::CPosition cellRect = info->cellTextRect(row, "value");
            const Poker::scl::CPosition tipRect = Poker::scl::WIN(rebuyTip)->windowRect();
            EXPECT_GE(tipRect.top(), cellRect.top()) << c.name;
            // One pixel of tolerance is allowed at the bottom edge, none at the top.
            EXPECT_LE(tipRect.bottom(), cellRect.bottom() + 1) << c.name;
            EXPECT_GE(tipRect.left(), cellRect.right()) << c.name;
        }
        Poker::scl::IStatic* knockoutTip = m_window->label("/lblprogressknockimg");
        ASSERT_NE(knockoutTip, nullptr);
        EXPECT_EQ(!Poker::scl::WIN(knockoutTip)->isHidden(), c.progressive) << c.name;
        if (c.progressive)
        {
            EXPECT_NE(Poker::scl::CTRL(knockoutTip)->toolTip().toStdString().find("50"), std::string::npos);
        }
        closeWindow();
    }
}

// This tournament has rebuys but no bounty or knockout, so the rebuy row is the only one whose
// value may have a tooltip. The property column repeats its own text as the tooltip in each row.
TEST_F(TournamentLobbyGrids, OnlyTheRebuyBountyAndKnockoutValuesHaveTooltips)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_flags = CTournamentInfo::flagRebuy;
    setTournament(t);
    open();
    Poker::scl::CGrid* info = m_window->grid(CTournamentLobby::idInfo);
    int withTip = 0;
    for (int row = 0; row < m_window->gridRowCount(info); ++row)
    {
        const bool rebuyRow = m_window->gridRowColData(info, row, "property") ==
                              m_window->Poker::gui::CSkinLS::getText("dlg.tournament-lobby.lbl-rebuy-addon");
        const CStringUtf8 tip = m_window->gridRowColToolTip(info, row, "value");
        EXPECT_EQ(tip.empty(), !rebuyRow) << row;
        withTip += tip.empty() ? 0 : 1;
        EXPECT_EQ(m_window->gridRowColToolTip(info, row, "property"),
                  m_window->gridRowColData(info, row, "property"));
    }
    // Without this count the loop would also pass if the rebuy caption were never found and no row
    // had a tooltip.
    EXPECT_EQ(withTip, 1);
}

// Uses the plain fixture, since none of the seeded players or tables matter. The five satellites
// cover registering, late registration, running, seating and the state 'A', and the box must keep
// only the first, second and fourth.
TEST_F(TournamentLobbyFixture, TheRegisteringOnlyBoxKeepsSatellitesTakingEntriesAndButtonsFollow)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_entryMethod = 'B';
    setTournament(t);
    std::vector<uint32_t> ids;
    auto satellite = [&](uint32_t id, int32_t state, uint32_t flags, int32_t type)
    {
        Poker::CTournamentInfoEx s = tournament(state, type);
        s.m_id = id;
        s.m_flags = flags;
        m_model.m_tournaments.setTournamentInfo(s);
        ids.push_back(id);
    };
    satellite(601, 'G', 0, 'S');
    satellite(602, 'R', CTournamentInfo::flagLateRegistration, 'S');
    satellite(603, 'R', 0, 'S');
    satellite(604, 'S', 0, 'S');
    satellite(605, 'A', 0, 'S');
    m_model.m_tournaments.setSatelliteIds(kTournament, ids);
    // One entry makes isRegisteredInTournament true for 602, which turns that satellite's button
    // into Unregister.
    m_lobbyServices.m_entries[602] = 1;
    open();
    notify(*m_window, Poker::cdm::CNotification::ntTournamentTicketGranted, kTournament);
    auto listed = [&]
    {
        std::vector<uint32_t> out;
        for (const Poker::CTournamentInfo& s : m_window->listedSatellites())
            out.push_back(s.m_id);
        std::sort(out.begin(), out.end());
        return out;
    };
    EXPECT_EQ(listed(), (std::vector<uint32_t>{601, 602, 603, 604, 605}));
    // Buttons where an entry can be taken now; the registered satellite's says Unregister.
    std::vector<std::string> buttons;
    for (const auto& b : m_window->satelliteButtons())
        buttons.push_back(Poker::scl::WIN(b.get())->text().toStdString());
    // Sorting drops the link between button and satellite: the check covers how many buttons there
    // are and what they say. Satellites 603 and 605 get none.
    std::sort(buttons.begin(), buttons.end());
    EXPECT_EQ(buttons, (std::vector<std::string>{"Register", "Register", "Unregister"}));
    // The box keeps registering, seating and late-registering satellites.
    Poker::scl::ICheckBox* box = nullptr;
    // Walks the Qt children of the window and maps each back to its own window object. The cast
    // gives null for anything that is not a check box, and the control id then picks the right
    // one.
    for (QObject* child : qobject_cast<QWidget*>(m_window->qObject())->findChildren<QObject*>())
        if (auto* candidate =
                dynamic_cast<Poker::scl::ICheckBox*>(Poker::scl::IWindow::windowFromQObject(child));
            candidate && Poker::scl::WIN(candidate)->ctrlID() == CTournamentLobby::idSatellitesInReg)
            box = candidate;
    ASSERT_NE(box, nullptr);
    // The state is set before the handler is called by hand, so the handler finds the box already
    // checked when it filters the list.
    box->setCheckState(true, false);
    EXPECT_TRUE(box->checkState());
    m_window->checkBoxStateChanged(box);
    EXPECT_EQ(listed(), (std::vector<uint32_t>{601, 602, 604}));
    // The caption counts the satellites left after filtering, three of the five.
    EXPECT_EQ(label("/lblcapsatelliteslist"), "Satellites (3)");
}

} // namespace tournamentlobbytest

namespace tournamentlobbytest
{

// Follows the whole path: a double click sends a request, the answer arrives later as a
// notification with the request's id, and only then is the table selected and opened. Both ends
// are played by the recording services.
TEST_F(TournamentLobbyGrids, ADoubleClickedPlayerFindsSelectsAndOpensTheTable)
{
    Poker::CTableInfo second;
    second.m_tableId = 32;
    // The table is stored again under the same id, this time with its tournament set, which the
    // version from SetUp leaves out.
    second.m_tour = kTournament;
    second.m_seats = 6;
    m_model.m_tables.applyTableInfo(second);
    open();
    ASSERT_EQ(m_window->selectedTableId(), 31u) << "the first fill selects the first table";
    Poker::scl::CGrid* players = m_window->visiblePlayersGrid();
    // Drops what opening the window requested, so that the counts checked at the end cover only
    // the double clicks.
    m_lobbyServices.m_requests.clear();
    m_window->gridRowDblClicked(players, playerRow(103), 0);
    ASSERT_EQ(m_lobbyServices.sent("PlayerTables"), (std::vector<std::string>{"PlayerTables 500 103"}));
    // The room's answer names the entry's table: it is selected and its window opened.
    m_lobbyServices.m_playerTables = {{32, {0}}};
    // The id of the request just made is 101, as the counter starts at 100 and is raised before it
    // is returned. The call above has already set the result the window will fetch.
    notify(*m_window, Poker::cdm::CNotification::ntPlayerFoundTablesUpdated, m_lobbyServices.m_lastRequestId);
    EXPECT_EQ(m_window->selectedTableId(), 32u);
    EXPECT_EQ(m_window->grid(CTournamentLobby::idTables)->selectedRow(), tableRow(32));
    // The second number is the entry index 0 from the answer. Table 32 is still in m_openTables
    // here, and the request to show it is expected all the same.
    EXPECT_EQ(m_lobbyServices.sent("OpenTable"), (std::vector<std::string>{"OpenTable 32 0"}));
    // An answer to an older request, or while the game server is away, does nothing.
    notify(*m_window, Poker::cdm::CNotification::ntPlayerFoundTablesUpdated,
           m_lobbyServices.m_lastRequestId - 1);
    m_lobbyServices.m_serverConnected = false;
    m_window->gridRowDblClicked(players, playerRow(102), 0);
    // Both counts run from the clearing above, so 1 means that neither the outdated answer nor the
    // second double click added anything.
    EXPECT_EQ(m_lobbyServices.sent("PlayerTables").size(), 1u);
    EXPECT_EQ(m_lobbyServices.sent("OpenTable").size(), 1u);
}

} // namespace tournamentlobbytest
