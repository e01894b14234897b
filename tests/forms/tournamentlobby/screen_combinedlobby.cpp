// The combined tournament lobby in real windows: an announced tournament with its comment at the
// top ("combined-lobby-A-comment.png"), a running one with its stacks and level
// ("combined-lobby-R.png") and a cancelled one with its tabs hidden ("combined-lobby-C.png"); the
// tabs: a finished tournament's results ("tab-players-results.png"), a running one's tables
// ("tab-tables.png"), its prizes ("tab-prizes.png"), its levels ("tab-levels-structure.png")
// and a ticket tournament's satellites ("tab-satellites.png").

#include "combinedlobbyfixture.h"

#include "../windowshot.h"

#include "records/table/ctableinfo.h"
#include "records/table/ctableplayerinfo.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "utils/imodelservices.h"

#include <QImage>

namespace combinedlobbytest
{

namespace
{

// Saves the dialog's window as a picture and checks its size, so a layout that changes the
// window's dimensions fails even when nobody looks at the image. The ASSERT leaves only this
// helper: when no file was written, the size checks are skipped but the calling test runs on.
void expectShot(Poker::gui::IPokerDialog& dialog, const char* name)
{
    const QString path = formstest::saveWindowShot(dialog.dialogWindow(), name);
    ASSERT_FALSE(path.isEmpty()) << name;
    const QImage image(path);
    EXPECT_EQ(image.width(), 1000);
    EXPECT_EQ(image.height(), 780);
}

// Switches tabs by handing the panel its own button, found by id, instead of sending mouse events.
// settle() has to follow before a picture is taken, so that work queued by the switch is done. A
// missing button ends only this helper, and the caller would then picture whichever tab was
// showing.
void clickTab(ITournamentLobbyCombinedPanel& panel, int tabId)
{
    Poker::scl::IButton* button = panel.tabs().findButton(tabId);
    ASSERT_NE(button, nullptr);
    panel.tabs().buttonClicked(button);
    registrationtest::RegistrationFixture::settle();
}

// Places count from zero and both ends are included: (0, 0) is the winner's line and (3, 5) covers
// the fourth to the sixth place.
Poker::CTournamentPrizeDistribution prizeLine(uint32_t from, uint32_t to, long long amount,
                                              const char* percent)
{
    Poker::CTournamentPrizeDistribution row;
    row.m_placeFrom = from;
    row.m_placeTo = to;
    row.m_mainPrizeAmount = amount;
    row.m_mainPrizePercent = percent;
    return row;
}

} // namespace

TEST_F(CombinedLobbyFixture, ScreenshotOfTheResultsOfAFinishedTournament)
{
    Poker::CTournamentInfoEx t = tournament('D');
    t.m_numPlayersRegistered = 6;
    t.m_numPlayersLeft = 0;
    setTournament(t);
    const char* names[] = {"Vega", "Orion", "Lyra", "Deneb", "Mira", "Altair"};
    const char* countries[] = {"Germany", "France", "Austria", "Atlantis", "Italy", "Spain"};
    // Only the first element names the pair type, because the braced ones after it give the
    // compiler nothing to deduce from. "Atlantis", Deneb's country, is deliberately absent from
    // this list, so one of the six rows has a country name without a registered code.
    for (const auto& [code, name] : {std::pair<const char*, const char*>{"DE", "Germany"},
                                     {"FR", "France"},
                                     {"AT", "Austria"},
                                     {"IT", "Italy"},
                                     {"ES", "Spain"}})
        m_lobbyServices.addCountry(code, name);
    std::vector<Poker::CPlayerInTournamentInfo> players;
    for (uint32_t i = 0; i < 6; ++i)
    {
        Poker::CPlayerInTournamentInfo p = player(77 + i, names[i], 0, 1, int32_t(10 - i), 0);
        // The winner has place 0, in line with the prize lines: Vega gets place 0 and Altair, the
        // last, place 5.
        p.m_place = int32_t(i);
        // Gives 6000, 4000 and 2000 to the first three and nothing to the rest. The condition
        // matters because the sum is unsigned: for i = 4, 6000 - 8000 would wrap to a huge prize.
        p.m_mainPrizeAmount = i < 3 ? 6000 - 2000 * i : 0;
        p.m_playerCountry = countries[i];
        players.push_back(p);
    }
    m_model.m_tournaments.setPlayers(kTournament, players);
    open();
    clickTab(panel(), ITournamentLobbyCombinedPanel::idPlayersTab);
    expectShot(m_dialog->dialog(), "tab-players-results");
}

TEST_F(CombinedLobbyFixture, ScreenshotOfTheTablesOfARunningTournament)
{
    Poker::CTournamentInfoEx t = tournament('R');
    setTournament(t);
    m_model.m_tournaments.setTableIds(kTournament, {31, 32, 33});
    std::vector<Poker::CPlayerInTournamentInfo> entries;
    const char* names[] = {"Vega", "Orion", "Lyra", "Deneb", "Mira", "Altair", "Rigel", "Spica", "Naos"};
    for (uint32_t i = 0; i < 9; ++i)
    {
        // Stacks rise by 350 from 1500 (Vega) to 4300 (Naos). The table cash below is worked out
        // from the same step, so change both together.
        entries.push_back(player(77 + i, names[i], 0, 1, -1, 1500 + 350 * i));
        // Integer division seats three in a row at each table: i = 0 to 2 at 31, 3 to 5 at 32, 6
        // to 8 at 33.
        entries.back().m_tableId = 31 + i / 3;
    }
    m_model.m_tournaments.setPlayers(kTournament, entries);
    for (uint32_t id : {31u, 32u, 33u})
    {
        Poker::CTableInfo table;
        table.m_tableId = id;
        table.m_tour = kTournament;
        table.m_seats = 6;
        table.m_plrs = 3;
        m_model.m_tables.applyTableInfo(table);
        // The first two amounts are the smallest and largest stack at the table. Three players at
        // 350 apart move both by 1050 per table: 31 has 1500 to 2200, 32 has 2550 to 3250, 33 has
        // 3600 to 4300.
        m_model.m_tables.setTableCash(id, 1500 + 1050 * (id - 31), 2200 + 1050 * (id - 31), 1800);
        std::vector<Poker::CTablePlayerInfo> seatedPlayers;
        for (uint32_t i = 0; i < 3; ++i)
        {
            Poker::CTablePlayerInfo p;
            // Reverses the i / 3 seating above, so that seats and entries name the same people: at
            // table 32 the second seat (i = 1) is id 81, names[4], Mira.
            p.m_playerId = 77 + (id - 31) * 3 + i;
            p.m_playerNick = names[(id - 31) * 3 + i];
            seatedPlayers.push_back(p);
        }
        m_model.m_tables.setSeatedPlayers(id, seatedPlayers);
    }
    // Makes the middle table the open one, so its row can be compared with a row that is not open
    // on either side.
    m_lobbyServices.m_openTables.insert(32);
    open();
    clickTab(panel(), ITournamentLobbyCombinedPanel::idTablesTab);
    expectShot(m_dialog->dialog(), "tab-tables");
}

TEST_F(CombinedLobbyFixture, ScreenshotOfThePrizesOfARunningTournament)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_numPlayersRegistered = 40;
    t.m_prizeDistribution = 'T';
    setTournament(t);
    // Amounts and percentages agree on a pool of 40000: 12000 is 30% of it, 2400 is 6% and 1000 is
    // 2.5%. Keep them in step when editing a line.
    m_model.m_tournaments.setPrizeDistribution(kTournament,
                                               {prizeLine(0, 0, 12000, "30"), prizeLine(1, 1, 8000, "20"),
                                                prizeLine(2, 2, 6000, "15"), prizeLine(3, 5, 2400, "6"),
                                                prizeLine(6, 9, 1000, "2.5")},
                                               {});
    open();
    clickTab(panel(), ITournamentLobbyCombinedPanel::idPrizesTab);
    expectShot(m_dialog->dialog(), "tab-prizes");
}

TEST_F(CombinedLobbyFixture, ScreenshotOfTheLevelsOfARunningTournament)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_levelGrowthBase = 100;
    t.m_levelGrowthFactor = 2;
    t.m_startFunds = 5000;
    t.m_lvlTime = 600;
    // The bits are or-ed in so that flags already set by tournament() survive.
    t.m_flags |= 0x4000 | 0x1000;
    t.m_addonChipsAmount = 5000;
    t.m_addonChipsCost = 1000;
    t.m_rebuyTimeLimit = 3600;
    t.m_numRebuyAllowed = 2;
    t.m_bnty_useKnockout = true;
    t.m_bnty_knockoutValue = 250;
    t.m_bnty_MoneyType = 'R';
    setTournament(t);
    Poker::cdm::CTournamentLevelInfo level;
    level.level = 2;
    level.breakTime = 1200;
    m_model.m_tournaments.setLevel(kTournament, level);
    // These three lines add up to a full pool of 12000: 50%, 30% and 20%.
    m_model.m_tournaments.setPrizeDistribution(
        kTournament, {prizeLine(0, 0, 6000, "50"), prizeLine(1, 1, 3600, "30"), prizeLine(2, 2, 2400, "20")},
        {});
    open();
    clickTab(panel(), ITournamentLobbyCombinedPanel::idLevelsTab);
    expectShot(m_dialog->dialog(), "tab-levels-structure");
}

TEST_F(CombinedLobbyFixture, ScreenshotOfTheSatellitesOfATicketTournament)
{
    Poker::CTournamentInfoEx t = tournament('G');
    t.m_entryMethod = 'B';
    setTournament(t);
    std::vector<uint32_t> ids;
    for (uint32_t i = 0; i < 3; ++i)
    {
        // The middle satellite is running while the two around it are registering, so both states
        // appear in one list.
        Poker::CTournamentInfoEx s = tournament(i == 1 ? 'R' : 'G');
        s.m_id = 601 + i;
        s.m_name = CStringUtf8("Night Owl Satellite ") + CStringUtf8::fromUInt32(i + 1);
        s.m_buyIn = 100 + 50 * i;
        s.m_fee = 10;
        // The day is a single digit after a literal "0", giving 02 to 04. More than eight
        // satellites would make an invalid date here.
        s.m_start = "2031-05-0" + CStringUtf8::fromUInt32(i + 2) + " 18:00:00";
        m_model.m_tournaments.setTournamentInfo(s);
        ids.push_back(s.m_id);
    }
    // The satellites are stored as tournaments of their own first; this call is what ties their
    // ids to the tournament the lobby shows.
    m_model.m_tournaments.setSatelliteIds(kTournament, ids);
    open();
    clickTab(panel(), ITournamentLobbyCombinedPanel::idSatellitesTab);
    expectShot(m_dialog->dialog(), "tab-satellites");
}

TEST_F(CombinedLobbyFixture, ScreenshotOfAnAnnouncedTournamentWithItsComment)
{
    Poker::CTournamentInfoEx t = tournament('A');
    // The '&' is useful here: Qt widgets may read a single one as a shortcut mark and swallow it,
    // which the picture would reveal.
    t.m_extraText = "Sunday special: deep stacks & 20 minute levels. Late registration for an hour.";
    t.m_regDate = "2031-05-04 18:00:00";
    t.m_start = "2031-05-04 20:00:00";
    t.m_bnty_useKnockout = true;
    t.m_bnty_knockoutValue = 500;
    t.m_bnty_MoneyType = 'R';
    t.m_bountyPrizePool = 6000;
    setTournament(t);
    open();
    expectShot(m_dialog->dialog(), "combined-lobby-A-comment");
}

TEST_F(CombinedLobbyFixture, ScreenshotOfARunningTournament)
{
    Poker::CTournamentInfoEx t = tournament('R');
    t.m_numPlayersRegistered = 40;
    t.m_numPlayersLeft = 17;
    t.m_playerRegistered = true;
    t.m_flags |= Poker::CTournamentInfo::flagRebuy;
    t.m_numberOfRebuyMade = 6;
    t.m_startFunds = 3000;
    t.m_lvlTime = 900;
    setTournament(t);
    m_lobbyServices.m_entries[kTournament] = 1;
    // Only three of the 40 entries are listed. Two hold chips and carry -1, while Lyra has an
    // empty stack and carries 2 instead.
    m_model.m_tournaments.setPlayers(kTournament,
                                     {player(77, "Vega", 0, 1, -1, 4100), player(78, "Orion", 0, 1, -1, 5200),
                                      player(79, "Lyra", 0, 1, 2, 0)});
    m_model.m_tournaments.setTableIds(kTournament, {31, 32});
    for (uint32_t id : {31u, 32u})
    {
        Poker::CTableInfo table;
        table.m_tableId = id;
        table.m_tour = kTournament;
        m_model.m_tables.applyTableInfo(table);
        // Table 31 has both the smallest stack (1000) and the largest (5000), and table 32 lies
        // between them with 2000 to 4000. Figures for the whole tournament therefore cannot be
        // mistaken for those of the last table added.
        m_model.m_tables.setTableCash(id, id == 31 ? 1000 : 2000, id == 31 ? 5000 : 4000,
                                      id == 31 ? 3000 : 2500);
    }
    Poker::cdm::CTournamentLevelInfo level;
    level.level = 3;
    level.currentBlind = 50;
    level.currentBigBlind = 100;
    level.currentAnte = 10;
    level.nextBlind = 75;
    level.nextBigBlind = 150;
    level.nextAnte = 15;
    level.levelTime = 600;
    level.breakTime = 1500;
    // Dates the level data 100 seconds back, after turning the clock's microseconds into seconds.
    // Being relative to the clock, the age is the same on each run, and it stays well under the
    // 600 of levelTime, so the level is still going on.
    level.receivedAt = Poker::utils::clock().nowMicroseconds() / 1000000 - 100;
    m_model.m_tournaments.setLevel(kTournament, level);
    open();
    expectShot(m_dialog->dialog(), "combined-lobby-R");
}

TEST_F(CombinedLobbyFixture, ScreenshotOfACancelledTournament)
{
    // The state alone is enough here. No tab is clicked, since a cancelled tournament's lobby
    // hides them.
    setTournament(tournament('C'));
    open();
    expectShot(m_dialog->dialog(), "combined-lobby-C");
}

} // namespace combinedlobbytest
