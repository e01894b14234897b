#pragma once

#include "../game/crandomsource.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace localroom
{

// One casino round as the room drew it. Amounts are minor units: `stake` is what the player put
// in, `returned` what goes back to him (stake and winnings; 0 when the bet lost).
struct CCasinoRound
{
    bool ok = false;
    std::string error; // "unknown-game", "bad-bet", "round-open", "no-round", "bad-move" when not ok
    std::string game;
    std::string bet;
    std::uint32_t roundId = 0;
    bool finished = true;
    long long stake = 0;
    long long returned = 0;
    // What was drawn: the roulette's number, the two dice, the hands' cards ("AS", "10H", ...).
    std::vector<int> numbers;
    std::vector<std::string> playerCards;
    std::vector<std::string> bankerCards; // the dealer's in blackjack, the banker's in baccarat
    int playerTotal = 0;
    int bankerTotal = 0;
    // The bet's outcome: "win", "lose", "push", "blackjack"; empty while a round is open.
    std::string outcome;
};

// The room's casino: European roulette, under-over-seven dice, punto banco baccarat and blackjack,
// every result drawn from the room's random source. Cards come from a continuously shuffled shoe
// (each card drawn from a full deck). Blackjack rounds stay open between the player's moves; the
// rest are settled in one draw. Runs on the room's thread.
class CCasinoGames
{
public:
    explicit CCasinoGames(IRandomSource& random) : m_random(random) {}

    static bool knownGame(const std::string& game);
    // The bets a game takes ("red", "17", "banker", ...), for the pages and the checks.
    static bool validBet(const std::string& game, const std::string& bet);

    // Roulette, dice and baccarat: the bet is settled. Blackjack: the hands are dealt; the round
    // stays open unless a natural settles it ("round-open" while the player has an open hand).
    CCasinoRound play(std::uint32_t playerId, const std::string& game, const std::string& bet,
                      long long stake);
    // A blackjack move ("hit", "stand", "double") in the player's open round. A double adds the
    // stake once more (round.stake is then the doubled stake).
    CCasinoRound move(std::uint32_t playerId, std::uint32_t roundId, const std::string& move);
    // The player's open blackjack round, if any (0: none).
    std::uint32_t openRound(std::uint32_t playerId) const;
    // The stake of the player's open blackjack hand (0: none).
    long long openStake(std::uint32_t playerId) const;

    // Hand values: blackjack counts an ace as 11 unless that busts; baccarat counts the last digit.
    static int blackjackTotal(const std::vector<int>& cards, bool* soft = nullptr);
    static int baccaratTotal(const std::vector<int>& cards);
    static std::string cardName(int card);

private:
    struct CBlackjack
    {
        std::uint32_t roundId = 0;
        long long stake = 0;
        std::vector<int> player;
        std::vector<int> dealer;
    };

    int drawCard();
    CCasinoRound roulette(const std::string& bet, long long stake);
    CCasinoRound dice(const std::string& bet, long long stake);
    CCasinoRound baccarat(const std::string& bet, long long stake);
    CCasinoRound blackjackView(const CBlackjack& hand, bool showDealer) const;
    CCasinoRound settleBlackjack(std::uint32_t playerId, CBlackjack hand);

    IRandomSource& m_random;
    std::uint32_t m_nextRound = 1;
    std::map<std::uint32_t, CBlackjack> m_blackjack; // by player
};

} // namespace localroom
