// The room's hand store through scripted clients: the hands a player played are listed, replay
// state by state to their end, have a report that names the winner and shows no card the hand did
// not show, and count in the players' statistics.
#include "roomtestsupport.h"

#include "creplaycheck.h"

#include "gamestate/cclientgamestate.h"
#include "records/game/cgamereplayinfo.h"
#include "records/game/chandhistoryrec.h"
#include "records/player/cplayerstatisticinfo.h"

#include <fstream>
#include <gtest/gtest.h>
#include <set>

using namespace roomtest;

namespace histories
{

// This account sits down and plays. The other one never joins the table, so it can stand for a
// stranger to the hands at the end.
const AccountSpec kPlayer{"player", "pa55word", "", ""};
const AccountSpec kOther{"other", "an0ther", "", ""};
// Must match the table's id in the XML below.
constexpr std::uint32_t kTable = 1;

// Six seats and five players leave one seat free for the test. The escaped name is read as "Holdem
// <1>": the history must give it in that form, while the HTML report has to escape it again.
const char* const kRoomXml = R"(<?xml version="1.0" encoding="UTF-8"?>
<room>
  <table id="1" name="Holdem &lt;1&gt;" game="H" pot="U" money="R" sb="5" bb="10" seats="6" players="5"/>
</room>
)";

// Mostly used for failure output, so it accepts a null message and types without a text, and gives
// an empty string for both.
std::string text(const Message& m)
{
    return m && m->type().hasField("text") ? m->get<lum::base::CStringUtf8>("text").c_str() : std::string();
}

// The index may lie outside the seats when the client has none, so the bound is tested before the
// seat is read.
bool dealtToMe(const Poker::CClientGameState& s)
{
    return s.m_clientIdx < s.m_seats.size() && s.m_seats[s.m_clientIdx].isDealt();
}

TEST(Histories, FiveHandsAreListedReplayedReportedAndCounted)
{
    nettest::TempDir dir;
    const std::string file = dir.file("room.xml");
    std::ofstream(file) << kRoomXml;
    // No bot delay and no pause between hands keep the run short. The 600 seconds for a move keep
    // the clock from acting for the player while the test is busy.
    Room room({"--room", file, "--seed", "3", "--bot-delay-ms", "0", "--hand-pause-ms", "0", "--move-seconds",
               "600"},
              {kPlayer, kOther});
    auto game = loggedInClient(room, room.gamePort(), false, kPlayer);
    // The same account is logged in twice: the game connection plays, the lobby connection asks
    // for the histories.
    auto lobby = loggedInClient(room, room.lobbyPort(), true, kPlayer);

    // The table is selected, and the reply awaited, before the seat is asked for.
    auto select = game->make("SelectTable");
    select->set<unsigned int>("tableId", kTable);
    ASSERT_TRUE(game->waitForReply(game->send(select)));
    auto sit = game->make("SitDown");
    sit->set<unsigned int>("tableId", kTable);
    // No particular seat is asked for; the loop learns which one it got from m_clientIdx.
    sit->set<int>("seatIdx", -1);
    // 1000 cents, a hundred big blinds, so calling and checking through a handful of hands is
    // unlikely to use it up.
    sit->set<long long>("cash", 1000);
    const Message sat = game->waitForReply(game->send(sit));
    ASSERT_TRUE(sat);
    ASSERT_EQ(sat->get<int>("resultCode"), 0) << text(sat);

    // Plays (calls and checks) until five hands dealt to the player are over, then steps away
    // and follows the table until a hand runs without the player: every hand of the player is
    // over by then.
    std::set<std::uint32_t> finished;
    // Collected from the seats on the way, since the test cannot know the ids beforehand; one of
    // them is needed for the statistics.
    std::set<std::uint32_t> bots;
    bool away = false;
    while (true)
    {
        Message m = game->waitFor([](const Poker::CMessage& x) { return x.type().name() == "GameState"; });
        // Apart from the break below, this is the way out of the loop: a table that sends no more
        // states fails the test instead of hanging it.
        ASSERT_TRUE(m) << "the table went quiet after " << finished.size() << " hands";
        const auto& s = m->get<Poker::CClientGameState>("gameState");
        for (const auto& seat : s.m_seats)
        {
            if (seat.isOccupied() && seat.m_playerId >= 900000000)
                bots.insert(seat.m_playerId);
        }
        // State 3 is a hand that is over. Several states may report the same one, which the set
        // reduces to a single id.
        if (s.m_tableState == 3 && dealtToMe(s))
            finished.insert(s.m_gameId);
        // State 1 is a running hand. Being dealt out of it proves that the player's last hand has
        // ended, so the finished set can grow no further.
        if (away && s.m_tableState == 1 && !dealtToMe(s))
            break;
        if (!away && finished.size() >= 5)
        {
            // Stepping away need not take effect at once, so more hands may still be finished;
            // they are added as well. The flag makes sure the request is sent only once.
            auto goAway = game->make("GoToAway");
            goAway->set<unsigned int>("tableId", kTable);
            game->send(goAway);
            away = true;
        }
        const std::size_t me = s.m_clientIdx;
        // The player answers only when it is their turn and the room offers something to do; other
        // states are just watched.
        if (me < s.m_seats.size() && s.m_activeIdx == me && !s.m_availableActions.empty())
        {
            const auto& can = s.m_availableActions;
            auto play = game->make("PlayEx");
            play->set<unsigned int>("tableId", kTable);
            // The first action on offer wins, in the order small blind (6), big blind (7), 2, 3,
            // and folding (1) only as the last resort. If 1 and 3 are offered, 3 is sent. The
            // player thus stays in the hands, which gives the replays later rounds to show.
            play->set<int>("action", can.count(6)   ? 6
                                     : can.count(7) ? 7
                                     : can.count(2) ? 2
                                     : can.count(3) ? 3
                                                    : 1);
            play->set<long long>("funds", 0);
            game->send(play);
        }
    }
    ASSERT_GE(finished.size(), 5u);

    auto history = lobby->make("GetHandsHistory");
    history->set<unsigned int>("tableId", kTable);
    const Message hands = lobby->waitForReply(lobby->send(history));
    ASSERT_TRUE(hands);
    ASSERT_EQ(std::string(hands->type().name().c_str()), "HandsHistory");
    const auto& recs = hands->elements<Poker::CHandHistoryRec>("recs");
    std::set<std::uint32_t> listed;
    for (std::size_t i = 0; i < recs.count(); ++i)
    {
        // Comparing the ids as sets after the loop catches a finished hand that is missing as well
        // as a listed one the player was not dealt into.
        listed.insert(recs.at(i).m_gameId);
        EXPECT_EQ(recs.at(i).m_tableId, kTable);
        EXPECT_EQ(std::string(recs.at(i).m_tableName.c_str()), "Holdem <1>");
        EXPECT_TRUE(recs.at(i).m_replayReady);
        EXPECT_EQ(recs.at(i).m_handCards.cards().size(), 2u);
        EXPECT_GT(recs.at(i).m_gamePot, 0);
        // The result reads as money, as the lobby writes it ("lost $0.10").
        const std::string result = recs.at(i).m_result.c_str();
        EXPECT_TRUE(result == "even" || result.rfind("won $", 0) == 0 || result.rfind("lost $", 0) == 0)
            << result;
        // Every result but "even" needs a decimal point. For "won $1.50" both sides are false, for
        // "even" both are true.
        EXPECT_EQ(result.find('.') == std::string::npos, result == "even") << result;
    }
    EXPECT_EQ(listed, finished);

    for (std::uint32_t gameId : finished)
    {
        auto ask = lobby->make("GetGameReplay");
        ask->set<unsigned int>("gameId", gameId);
        const Message reply = lobby->waitForReply(lobby->send(ask));
        ASSERT_TRUE(reply);
        ASSERT_EQ(std::string(reply->type().name().c_str()), "GameReplay") << text(reply);
        const auto replay = reply->get<Poker::CGameReplayInfo>("replay");
        EXPECT_EQ(replay.m_gameId, gameId);
        // The first and last snapshots are compared below, so there must be at least two of them.
        ASSERT_GE(replay.m_snapshots.size(), 2u);
        // Null for the first snapshot, which has no predecessor. Later it points into the replay's
        // own list, which stays unchanged while the loop runs.
        const Poker::CClientGameState* previous = nullptr;
        for (const auto& snapshot : replay.m_snapshots)
        {
            // The check takes the state before, the events and the state after, and returns an
            // empty string when they fit together; otherwise the text says what does not.
            EXPECT_EQ(localroom::replayMismatch(previous, snapshot.m_state, snapshot.m_events), "")
                << "game " << gameId;
            // While the hand runs only the player's own cards are known.
            const auto& s = snapshot.m_state;
            // The state is part of the loop's condition, so a snapshot of a finished hand is
            // skipped: there other players may have shown their cards.
            for (std::size_t i = 0; i < s.m_seats.size() && s.m_tableState == 1; ++i)
            {
                for (int c : s.m_seats[i].m_cards.cards())
                {
                    if (i != s.m_clientIdx)
                    {
                        // -1 stands for a card that is there but not known to the viewer.
                        EXPECT_EQ(c, -1) << "game " << gameId << " seat " << i;
                    }
                }
            }
            previous = &snapshot.m_state;
        }
        const Poker::CClientGameState& first = replay.m_snapshots.front().m_state;
        const Poker::CClientGameState& last = replay.m_snapshots.back().m_state;
        EXPECT_EQ(last.m_tableState, 3) << "the replay ends with the hand over";

        auto report = lobby->make("GetGameReport");
        report->set<unsigned int>("gameId", gameId);
        const Message page = lobby->waitForReply(lobby->send(report));
        ASSERT_TRUE(page);
        ASSERT_EQ(std::string(page->type().name().c_str()), "GameReport") << text(page);
        const std::string html = page->get<lum::base::CStringUtf8>("html").c_str();
        // The seat that gained most is named as a winner.
        std::size_t best = 0;
        // Starts below zero so that a seat that broke even can still be taken; the check after the
        // loop then demands a real gain. On a tie the earlier seat stays: gains of -10, 15 and 15
        // pick the second seat.
        long long gain = -1;
        std::size_t hiddenSeats = 0;
        for (std::size_t i = 0; i < last.m_seats.size(); ++i)
        {
            // Seats that were empty or not dealt in at the start have no result and no cards to
            // count.
            if (!first.m_seats[i].isOccupied() || !first.m_seats[i].isDealt())
                continue;
            // What the stack gained from the first snapshot to the last, worked out from the
            // replay alone, so the report is checked against a second source.
            const long long g = last.m_seats[i].m_cash - first.m_seats[i].m_cash;
            if (g > gain)
            {
                gain = g;
                best = i;
            }
            const auto& cards = last.m_seats[i].m_cards.cards();
            // Looking at the first card is enough to count the hand as hidden. The test for empty
            // comes first, as a seat may hold no cards at the end.
            if (!cards.empty() && cards[0] == -1)
                ++hiddenSeats;
        }
        ASSERT_GT(gain, 0);
        EXPECT_NE(html.find("Winner: " + std::string(last.m_seats[best].m_nick.c_str())), std::string::npos)
            << html;
        // The same name came unescaped in the history list; inside HTML its brackets must be
        // escaped.
        EXPECT_NE(html.find("Holdem &lt;1&gt;"), std::string::npos) << html;
        EXPECT_NE(html.find("Pot: $"), std::string::npos) << html;
        // The betting rounds: every move the replay shows, by its player, in the report's lines.
        EXPECT_NE(html.find("<b>Preflop:</b> "), std::string::npos) << html;
        for (const auto& snapshot : replay.m_snapshots)
            for (const auto& event : snapshot.m_events)
                if (event.m_type == Poker::atPlayerAction && event.m_action >= 1 && event.m_action <= 9 &&
                    event.m_seatIdx < last.m_seats.size())
                {
                    const std::string nick = last.m_seats[event.m_seatIdx].m_nick.c_str();
                    // Only folds and the two blinds are checked with their full wording. For the
                    // other actions it is enough that the nick is followed by a space.
                    const std::string move = event.m_action == 7   ? " posts the big blind $"
                                             : event.m_action == 6 ? " posts the small blind $"
                                             : event.m_action == 1 ? " folds"
                                                                   : " ";
                    EXPECT_NE(html.find(nick + move), std::string::npos) << nick << move << "\n" << html;
                }
        // Every hand the replay keeps hidden is hidden in the report too.
        std::size_t hiddenCells = 0;
        for (auto at = html.find(">hidden<"); at != std::string::npos; at = html.find(">hidden<", at + 1))
            ++hiddenCells;
        // Equality works both ways: fewer cells would mean that the report shows a hand the replay
        // hides, more that it hides one that was shown.
        EXPECT_EQ(hiddenCells, hiddenSeats) << html;
    }

    // Another player gets none of these hands; an unknown id gets a text.
    auto other = loggedInClient(room, room.lobbyPort(), true, kOther);
    for (const char* type : {"GetGameReplay", "GetGameReport"})
    {
        // One id is a real hand of the first player, the other fits 32 bits but belongs to no
        // hand. Both must get the same refusal, code 2, for the replay and for the report.
        for (std::uint32_t gameId : {*finished.begin(), 4000000000u})
        {
            auto ask = other->make(type);
            ask->set<unsigned int>("gameId", gameId);
            const Message reply = other->waitForReply(other->send(ask));
            ASSERT_TRUE(reply);
            EXPECT_EQ(std::string(reply->type().name().c_str()), "Result") << type;
            // Told apart from other refusals: the client names the number in its own words.
            EXPECT_EQ(reply->get<int>("resultCode"), 2) << type;
            EXPECT_FALSE(text(reply).empty());
        }
    }
    auto otherHistory = other->make("GetHandsHistory");
    otherHistory->set<unsigned int>("tableId", kTable);
    const Message none = other->waitForReply(other->send(otherHistory));
    ASSERT_TRUE(none);
    // Unlike the requests for a single hand, the list is answered normally and is just empty.
    EXPECT_EQ(none->elements<Poker::CHandHistoryRec>("recs").count(), 0u);

    // The bots' hands count in their statistics.
    ASSERT_FALSE(bots.empty());
    auto stats = lobby->make("PlayerStatisticRequest");
    // The set is ordered, so this is the lowest bot id; the check above makes sure there is one.
    stats->set<unsigned int>("playerId", *bots.begin());
    const Message figures = lobby->waitForReply(lobby->send(stats));
    ASSERT_TRUE(figures);
    ASSERT_EQ(std::string(figures->type().name().c_str()), "PlayerStatisticResponse");
    const auto& list = figures->elements<Poker::CPlayerStatisticInfo>("playerStatisticsByGameTypes");
    // The room has a single table with game "H", so one row of figures is all there can be.
    ASSERT_EQ(list.count(), 1u);
    EXPECT_EQ(list.at(0).m_GT, 'H');
    EXPECT_EQ(list.at(0).m_plr2, *bots.begin());
    // At least the five hands the player waited for; the bots may have played more, as the table
    // went on without the player.
    EXPECT_GE(list.at(0).m_numHands, 5u);
    EXPECT_LE(list.at(0).m_vpip, 100u);
    // Raising before the flop also puts money in by choice, so this percentage cannot exceed the
    // other.
    EXPECT_LE(list.at(0).m_pfr, list.at(0).m_vpip);
}

} // namespace histories
