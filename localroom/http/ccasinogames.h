#pragma once

#include "../game/crandomsource.h"
#include "ccardshoe.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace localroom
{

// One blackjack hand of the player (two after a split). Cards are named as cardName gives them.
struct CCasinoHand
{
    std::vector<std::string> cards;
    int total = 0;
    long long stake = 0; // doubled when the hand was doubled
    bool done = false;
    std::string outcome; // "win", "lose", "push", "blackjack"; empty while the round is open
    long long returned = 0;
};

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
    // Blackjack: the player's hands (playerCards and playerTotal are the one he plays, or the
    // first), the one he plays now, the insurance he took and what it returned, and the moves he
    // may make now ("insurance", "no-insurance", "hit", "stand", "double", "split").
    std::vector<CCasinoHand> hands;
    std::size_t activeHand = 0;
    long long insurance = 0;
    long long insuranceReturned = 0;
    std::vector<std::string> moves;
};

// The room's casino: European roulette, under-over-seven dice, punto banco baccarat from an
// eight-deck shoe and blackjack from a six-deck shoe (each shuffled anew once a quarter is left),
// every result drawn from the room's random source. Blackjack rounds stay open between the
// player's moves: insurance when the dealer shows an ace, hit, stand, double on two cards, one
// split of a pair (a split ace takes one card); the dealer peeks on an ace or a ten, draws to 16
// and stands on every 17. The rest are settled in one draw. Runs on the room's thread.
class CCasinoGames
{
public:
    static constexpr std::size_t kBlackjackDecks = 6;
    static constexpr std::size_t kBaccaratDecks = 8;

    // A blackjack round in play: the player's hands and the dealer's cards.
    struct CHand
    {
        std::vector<int> cards;
        long long stake = 0;
        bool done = false;
    };
    struct CBlackjack
    {
        std::uint32_t roundId = 0;
        long long stake = 0; // the first hand's, before any double
        std::vector<CHand> hands;
        std::size_t active = 0;
        std::vector<int> dealer;
        bool insuranceOffered = false; // waiting for the player's answer
        long long insurance = 0;
    };
    using CSavedRound = std::optional<CBlackjack>;

    explicit CCasinoGames(IRandomSource& random);

    static bool knownGame(const std::string& game);
    // The bets a game takes ("red", "17", "banker", ...), for the pages and the checks.
    static bool validBet(const std::string& game, const std::string& bet);

    // Roulette, dice and baccarat: the bet is settled. Blackjack: the hands are dealt; the round
    // stays open unless a natural settles it ("round-open" while the player has an open hand).
    CCasinoRound play(std::uint32_t playerId, const std::string& game, const std::string& bet,
                      long long stake);
    // A blackjack move in the player's open round (one of the round's moves; "bad-move" else).
    // round.stake is then all the round staked (hands and insurance).
    CCasinoRound move(std::uint32_t playerId, std::uint32_t roundId, const std::string& move);
    // Ends the player's open round as it stands (insurance declined, every hand stood).
    CCasinoRound standAll(std::uint32_t playerId);
    // The player's open blackjack round, if any (0: none).
    std::uint32_t openRound(std::uint32_t playerId) const;
    // What the move would add to the stakes of the player's open round (0: nothing or no round).
    long long moveCost(std::uint32_t playerId, const std::string& move) const;
    // The stakes of the player's open round so far (0: none).
    long long openStake(std::uint32_t playerId) const;
    // The player's open round as it is, and the same put back (none: the round is dropped): a
    // round whose bookings could not be kept goes back to where it was.
    CSavedRound saveRound(std::uint32_t playerId) const;
    void restoreRound(std::uint32_t playerId, const CSavedRound& saved);
    // Round ids go on from here (ids of earlier runs stay apart).
    void setNextRound(std::uint32_t roundId) { m_nextRound = std::max(m_nextRound, roundId); }

    CCardShoe& blackjackShoe() { return m_blackjackShoe; }
    CCardShoe& baccaratShoe() { return m_baccaratShoe; }

    // Hand values: blackjack counts an ace as 11 unless that busts; baccarat counts the last digit.
    static int blackjackTotal(const std::vector<int>& cards, bool* soft = nullptr);
    static int baccaratTotal(const std::vector<int>& cards);
    static std::string cardName(int card);

private:
    CCasinoRound roulette(const std::string& bet, long long stake);
    CCasinoRound dice(const std::string& bet, long long stake);
    CCasinoRound baccarat(const std::string& bet, long long stake);
    std::vector<std::string> movesOf(const CBlackjack& round) const;
    // After the insurance: the dealer's peek, a natural, or the player's turn.
    CCasinoRound afterInsurance(std::uint32_t playerId, CBlackjack& round);
    // The next hand to play, or the dealer's turn and the settlement once every hand is done.
    CCasinoRound nextHand(std::uint32_t playerId, CBlackjack& round);
    CCasinoRound blackjackView(const CBlackjack& round, bool showDealer) const;
    CCasinoRound settleBlackjack(std::uint32_t playerId, CBlackjack round);

    IRandomSource& m_random;
    CCardShoe m_blackjackShoe;
    CCardShoe m_baccaratShoe;
    std::uint32_t m_nextRound = 1;
    std::map<std::uint32_t, CBlackjack> m_blackjack; // by player
};

} // namespace localroom
