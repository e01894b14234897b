#pragma once

#include "records/game/cgamereplayinfo.h"
#include "records/game/chandhistoryrec.h"
#include "records/player/cplayerstatisticinfo.h"

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <vector>

namespace localroom
{

// One finished hand as the room keeps it.
struct CHandRecord
{
    struct CPlayer
    {
        std::uint32_t playerId = 0;
        std::string nick;
        std::size_t seat = 0;
        std::vector<int> cards;
        bool shown = false; // the hand showed the cards to everyone
        long long net = 0;  // won minus put in
        bool voluntary = false;
        bool raisedPreflop = false;
    };

    std::uint32_t gameId = 0;
    std::uint32_t tableId = 0;
    std::uint32_t tournamentId = 0;
    std::int32_t moneyType = 'R'; // of the table (a tournament's counts chips)
    std::string tableName;
    int gameType = 'H';
    std::string start;
    std::string end;
    long long pot = 0;
    long long rake = 0;
    std::vector<int> board;
    std::vector<CPlayer> players;
    // The betting rounds: each move in order, with its round's index into roundNames.
    struct CMove
    {
        int round = 0;
        std::string nick;
        int action = 0;
        long long amount = 0;
    };
    std::vector<std::string> roundNames;
    std::vector<CMove> moves;
    // What each pot paid to whom, pot 0 the main pot; a shared pot has one award per player.
    struct CAward
    {
        std::size_t pot = 0;
        std::string nick;
        long long amount = 0;
    };
    std::vector<CAward> awards;
    // What each person dealt in saw, state by state (their own cards, the others' once shown).
    std::map<std::uint32_t, Poker::CGameReplayInfo> replays;
};

// The hands the room dealt, for the players' histories, replays and reports, and the running
// statistics of every player (bots included) per game type. Only the latest hands are kept.
class CHandStore
{
public:
    static constexpr std::size_t kKeptHands = 5000;
    static constexpr std::size_t kHistoryLength = 100;

    void add(CHandRecord record);

    // The latest hands the player played at the table (every table for 0), newest first.
    // The result column in the asking connection's language ("de" German, else English).
    std::vector<Poker::CHandHistoryRec> history(std::uint32_t playerId, std::uint32_t tableId,
                                                const std::string& locale = std::string()) const;
    // The player's row of the hand in the list (the result in the locale's language).
    static Poker::CHandHistoryRec historyRow(const CHandRecord& hand, const CHandRecord::CPlayer& player,
                                             bool replayReady, const std::string& locale);
    // The hand, when the player played it; null otherwise.
    const CHandRecord* handOf(std::uint32_t gameId, std::uint32_t playerId) const;
    // The hand as the player saw it; false when the player did not play it or it is gone.
    bool replay(std::uint32_t gameId, std::uint32_t playerId, Poker::CGameReplayInfo& out) const;
    // A small HTML page of the hand: players, the cards the player may see, the betting rounds,
    // board, winners; in the language of the locale ("de" German, else English).
    bool report(std::uint32_t gameId, std::uint32_t playerId, std::string& html,
                const std::string& locale = std::string()) const;
    // One record per game type the player was dealt in; asker goes into plr1.
    std::vector<Poker::CPlayerStatisticInfo> statistics(std::uint32_t asker, std::uint32_t playerId) const;
    std::size_t size() const { return m_hands.size(); }

private:
    struct CCounts
    {
        std::uint32_t hands = 0;
        std::uint32_t voluntary = 0;
        std::uint32_t raisedPreflop = 0;
        std::uint32_t showdowns = 0;
        std::uint32_t showdownsWon = 0;
    };

    std::deque<CHandRecord> m_hands;
    std::map<std::uint32_t, std::map<int, CCounts>> m_counts; // player, game type
};

} // namespace localroom
