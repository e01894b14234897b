// The combined tournament lobby in real windows: an announced tournament with its comment at the
// top ("combined-lobby-A-comment.png"), a running one with its stacks and level
// ("combined-lobby-R.png") and a cancelled one with its tabs hidden ("combined-lobby-C.png").

#include "combinedlobbyfixture.h"

#include "../windowshot.h"

#include "records/ctableinfo.h"
#include "records/ctournamentprizedistribution.h"
#include "utils/imodelservices.h"

#include <QImage>

namespace combinedlobbytest
{

namespace
{

void expectShot(Poker::gui::IPokerDialog& dialog, const char* name)
{
    const QString path = formstest::saveWindowShot(dialog.dialogWindow(), name);
    ASSERT_FALSE(path.isEmpty()) << name;
    const QImage image(path);
    EXPECT_EQ(image.width(), 1000);
    EXPECT_EQ(image.height(), 780);
}

} // namespace

TEST_F(CombinedLobbyFixture, ScreenshotOfAnAnnouncedTournamentWithItsComment)
{
    Poker::CTournamentInfoEx t = tournament('A');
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
    level.receivedAt = Poker::utils::clock().nowMicroseconds() / 1000000 - 100;
    m_model.m_tournaments.setLevel(kTournament, level);
    open();
    expectShot(m_dialog->dialog(), "combined-lobby-R");
}

TEST_F(CombinedLobbyFixture, ScreenshotOfACancelledTournament)
{
    setTournament(tournament('C'));
    open();
    expectShot(m_dialog->dialog(), "combined-lobby-C");
}

} // namespace combinedlobbytest
