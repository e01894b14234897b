#include "ccasinogames.h"

#include <algorithm>
#include <cstdlib>

namespace localroom
{

namespace casino_detail
{

const int kRedNumbers[] = {1, 3, 5, 7, 9, 12, 14, 16, 18, 19, 21, 23, 25, 27, 30, 32, 34, 36};

bool isRed(int number)
{
    return std::find(std::begin(kRedNumbers), std::end(kRedNumbers), number) != std::end(kRedNumbers);
}

// A straight-up roulette bet: "0" .. "36"; -1 otherwise.
int straightNumber(const std::string& bet)
{
    if (bet.empty() || bet.size() > 2 ||
        !std::all_of(bet.begin(), bet.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return -1;
    const int number = std::atoi(bet.c_str());
    return number <= 36 && (bet.size() == 1 || bet[0] != '0') ? number : -1;
}

// What a winning roulette bet returns per unit staked (0: the bet lost).
int rouletteReturn(const std::string& bet, int number)
{
    const int straight = straightNumber(bet);
    if (straight >= 0)
        return straight == number ? 36 : 0;
    if (number == 0)
        return 0;
    if (bet == "red")
        return isRed(number) ? 2 : 0;
    if (bet == "black")
        return isRed(number) ? 0 : 2;
    if (bet == "odd")
        return number % 2 == 1 ? 2 : 0;
    if (bet == "even")
        return number % 2 == 0 ? 2 : 0;
    if (bet == "low")
        return number <= 18 ? 2 : 0;
    if (bet == "high")
        return number >= 19 ? 2 : 0;
    if (bet == "dozen1" || bet == "dozen2" || bet == "dozen3")
        return (number - 1) / 12 == bet.back() - '1' ? 3 : 0;
    return 0;
}

int baccaratValue(int card)
{
    const int rank = card % 13;
    return rank >= 9 ? 0 : rank + 1;
}

} // namespace casino_detail

bool CCasinoGames::knownGame(const std::string& game)
{
    return game == "roulette" || game == "dice" || game == "baccarat" || game == "blackjack";
}

bool CCasinoGames::validBet(const std::string& game, const std::string& bet)
{
    if (game == "roulette")
        return casino_detail::straightNumber(bet) >= 0 || bet == "red" || bet == "black" || bet == "odd" ||
               bet == "even" || bet == "low" || bet == "high" || bet == "dozen1" || bet == "dozen2" ||
               bet == "dozen3";
    if (game == "dice")
        return bet == "under" || bet == "seven" || bet == "over";
    if (game == "baccarat")
        return bet == "player" || bet == "banker" || bet == "tie";
    if (game == "blackjack")
        return bet.empty() || bet == "hand";
    return false;
}

std::string CCasinoGames::cardName(int card)
{
    static const char* const kRanks[] = {"A", "2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K"};
    static const char kSuits[] = {'S', 'H', 'D', 'C'};
    return std::string(kRanks[card % 13]) + kSuits[(card / 13) % 4];
}

int CCasinoGames::blackjackTotal(const std::vector<int>& cards, bool* soft)
{
    int total = 0;
    int aces = 0;
    for (int card : cards)
    {
        const int rank = card % 13;
        if (rank == 0)
        {
            ++aces;
            total += 11;
        }
        else
            total += std::min(rank + 1, 10);
    }
    while (total > 21 && aces > 0)
    {
        total -= 10;
        --aces;
    }
    if (soft != nullptr)
        *soft = aces > 0;
    return total;
}

int CCasinoGames::baccaratTotal(const std::vector<int>& cards)
{
    int total = 0;
    for (int card : cards)
        total += casino_detail::baccaratValue(card);
    return total % 10;
}

int CCasinoGames::drawCard()
{
    return static_cast<int>(m_random.below(52));
}

CCasinoRound CCasinoGames::play(std::uint32_t playerId, const std::string& game, const std::string& bet,
                                long long stake)
{
    CCasinoRound round;
    round.game = game;
    round.bet = bet;
    if (!knownGame(game))
    {
        round.error = "unknown-game";
        return round;
    }
    if (!validBet(game, bet) || stake <= 0)
    {
        round.error = "bad-bet";
        return round;
    }
    if (game == "roulette")
        round = roulette(bet, stake);
    else if (game == "dice")
        round = dice(bet, stake);
    else if (game == "baccarat")
        round = baccarat(bet, stake);
    else
    {
        // The open hand is played out first (its caller stands it and books its return).
        if (m_blackjack.count(playerId) != 0)
        {
            round.error = "round-open";
            return round;
        }
        CBlackjack hand;
        hand.roundId = m_nextRound++;
        hand.stake = stake;
        hand.player = {drawCard()};
        hand.dealer = {drawCard()};
        hand.player.push_back(drawCard());
        hand.dealer.push_back(drawCard());
        // A natural on either side ends the round at once (the dealer peeks).
        if (blackjackTotal(hand.player) == 21 || blackjackTotal(hand.dealer) == 21)
            return settleBlackjack(playerId, hand);
        m_blackjack[playerId] = hand;
        round = blackjackView(hand, false);
        round.game = game;
        round.bet = "hand";
        return round;
    }
    round.roundId = m_nextRound++;
    round.game = game;
    round.bet = bet;
    round.ok = true;
    return round;
}

CCasinoRound CCasinoGames::roulette(const std::string& bet, long long stake)
{
    CCasinoRound round;
    const int number = static_cast<int>(m_random.below(37));
    round.numbers = {number};
    round.stake = stake;
    round.returned = stake * casino_detail::rouletteReturn(bet, number);
    round.outcome = round.returned > 0 ? "win" : "lose";
    return round;
}

CCasinoRound CCasinoGames::dice(const std::string& bet, long long stake)
{
    CCasinoRound round;
    const int first = static_cast<int>(m_random.below(6)) + 1;
    const int second = static_cast<int>(m_random.below(6)) + 1;
    const int sum = first + second;
    round.numbers = {first, second};
    round.playerTotal = sum;
    round.stake = stake;
    const bool won =
        (bet == "under" && sum < 7) || (bet == "over" && sum > 7) || (bet == "seven" && sum == 7);
    round.returned = won ? stake * (bet == "seven" ? 5 : 2) : 0;
    round.outcome = won ? "win" : "lose";
    return round;
}

CCasinoRound CCasinoGames::baccarat(const std::string& bet, long long stake)
{
    CCasinoRound round;
    std::vector<int> player = {drawCard()};
    std::vector<int> banker = {drawCard()};
    player.push_back(drawCard());
    banker.push_back(drawCard());
    const int playerTwo = baccaratTotal(player);
    const int bankerTwo = baccaratTotal(banker);
    if (playerTwo < 8 && bankerTwo < 8)
    {
        int playerThird = -1;
        if (playerTwo <= 5)
        {
            player.push_back(drawCard());
            playerThird = casino_detail::baccaratValue(player.back());
        }
        bool bankerDraws = false;
        if (playerThird < 0)
            bankerDraws = bankerTwo <= 5;
        else
            bankerDraws = bankerTwo <= 2 || (bankerTwo == 3 && playerThird != 8) ||
                          (bankerTwo == 4 && playerThird >= 2 && playerThird <= 7) ||
                          (bankerTwo == 5 && playerThird >= 4 && playerThird <= 7) ||
                          (bankerTwo == 6 && playerThird >= 6 && playerThird <= 7);
        if (bankerDraws)
            banker.push_back(drawCard());
    }
    round.playerTotal = baccaratTotal(player);
    round.bankerTotal = baccaratTotal(banker);
    for (int card : player)
        round.playerCards.push_back(cardName(card));
    for (int card : banker)
        round.bankerCards.push_back(cardName(card));
    round.stake = stake;
    const bool tie = round.playerTotal == round.bankerTotal;
    const bool playerWins = round.playerTotal > round.bankerTotal;
    if (bet == "tie")
        round.returned = tie ? stake * 9 : 0;
    else if (tie)
        round.returned = stake;
    else if (bet == "player")
        round.returned = playerWins ? stake * 2 : 0;
    else
        // The banker's win pays 19 to 20 (a five per cent commission), rounded down.
        round.returned = playerWins ? 0 : stake + stake * 95 / 100;
    round.outcome = round.returned > stake ? "win" : round.returned == stake ? "push" : "lose";
    return round;
}

CCasinoRound CCasinoGames::blackjackView(const CBlackjack& hand, bool showDealer) const
{
    CCasinoRound round;
    round.ok = true;
    round.game = "blackjack";
    round.bet = "hand";
    round.roundId = hand.roundId;
    round.stake = hand.stake;
    round.finished = false;
    for (int card : hand.player)
        round.playerCards.push_back(cardName(card));
    for (std::size_t i = 0; i < hand.dealer.size(); ++i)
        round.bankerCards.push_back(showDealer || i == 0 ? cardName(hand.dealer[i]) : std::string("?"));
    round.playerTotal = blackjackTotal(hand.player);
    round.bankerTotal = showDealer ? blackjackTotal(hand.dealer) : blackjackTotal({hand.dealer[0]});
    return round;
}

CCasinoRound CCasinoGames::settleBlackjack(std::uint32_t playerId, CBlackjack hand)
{
    m_blackjack.erase(playerId);
    const int player = blackjackTotal(hand.player);
    const bool playerNatural = player == 21 && hand.player.size() == 2;
    const bool dealerNatural = blackjackTotal(hand.dealer) == 21 && hand.dealer.size() == 2;
    // The dealer draws to 17 and stands on every 17, unless the player bust or either has a natural.
    if (player <= 21 && !playerNatural && !dealerNatural)
        while (blackjackTotal(hand.dealer) < 17)
            hand.dealer.push_back(drawCard());
    const int dealer = blackjackTotal(hand.dealer);
    CCasinoRound round = blackjackView(hand, true);
    round.finished = true;
    if (playerNatural && dealerNatural)
        round.outcome = "push";
    else if (playerNatural)
        round.outcome = "blackjack";
    else if (dealerNatural || player > 21)
        round.outcome = "lose";
    else if (dealer > 21 || player > dealer)
        round.outcome = "win";
    else
        round.outcome = player == dealer ? "push" : "lose";
    round.returned = round.outcome == "blackjack" ? hand.stake * 5 / 2
                     : round.outcome == "win"     ? hand.stake * 2
                     : round.outcome == "push"    ? hand.stake
                                                  : 0;
    return round;
}

CCasinoRound CCasinoGames::move(std::uint32_t playerId, std::uint32_t roundId, const std::string& move)
{
    CCasinoRound round;
    round.game = "blackjack";
    const auto it = m_blackjack.find(playerId);
    if (it == m_blackjack.end() || it->second.roundId != roundId)
    {
        round.error = "no-round";
        return round;
    }
    CBlackjack& hand = it->second;
    if (move == "hit")
    {
        hand.player.push_back(drawCard());
        if (blackjackTotal(hand.player) >= 21)
            return settleBlackjack(playerId, hand);
        return blackjackView(hand, false);
    }
    if (move == "double" && hand.player.size() == 2)
    {
        hand.stake *= 2;
        hand.player.push_back(drawCard());
        return settleBlackjack(playerId, hand);
    }
    if (move == "stand")
        return settleBlackjack(playerId, hand);
    round.error = "bad-move";
    return round;
}

std::uint32_t CCasinoGames::openRound(std::uint32_t playerId) const
{
    const auto it = m_blackjack.find(playerId);
    return it == m_blackjack.end() ? 0 : it->second.roundId;
}

long long CCasinoGames::openStake(std::uint32_t playerId) const
{
    const auto it = m_blackjack.find(playerId);
    return it == m_blackjack.end() ? 0 : it->second.stake;
}

} // namespace localroom
