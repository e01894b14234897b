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

CCasinoGames::CCasinoGames(IRandomSource& random)
    : m_random(random), m_blackjackShoe(random, kBlackjackDecks), m_baccaratShoe(random, kBaccaratDecks)
{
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
        m_blackjackShoe.prepareRound();
        CBlackjack hand;
        hand.roundId = m_nextRound++;
        hand.stake = stake;
        hand.hands.resize(1);
        hand.hands[0].stake = stake;
        hand.hands[0].cards = {m_blackjackShoe.draw()};
        hand.dealer = {m_blackjackShoe.draw()};
        hand.hands[0].cards.push_back(m_blackjackShoe.draw());
        hand.dealer.push_back(m_blackjackShoe.draw());
        // An ace up: insurance first (half the stake, when that is at least one unit).
        hand.insuranceOffered = hand.dealer[0] % 13 == 0 && stake / 2 > 0;
        if (hand.insuranceOffered)
        {
            m_blackjack[playerId] = hand;
            return blackjackView(hand, false);
        }
        return afterInsurance(playerId, hand);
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
    m_baccaratShoe.prepareRound();
    std::vector<int> player = {m_baccaratShoe.draw()};
    std::vector<int> banker = {m_baccaratShoe.draw()};
    player.push_back(m_baccaratShoe.draw());
    banker.push_back(m_baccaratShoe.draw());
    const int playerTwo = baccaratTotal(player);
    const int bankerTwo = baccaratTotal(banker);
    if (playerTwo < 8 && bankerTwo < 8)
    {
        int playerThird = -1;
        if (playerTwo <= 5)
        {
            player.push_back(m_baccaratShoe.draw());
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
            banker.push_back(m_baccaratShoe.draw());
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

namespace casino_detail
{

int blackjackValue(int card)
{
    return std::min(card % 13 + 1, 10);
}

} // namespace casino_detail

std::vector<std::string> CCasinoGames::movesOf(const CBlackjack& round) const
{
    if (round.insuranceOffered)
        return {"insurance", "no-insurance"};
    const CHand& hand = round.hands[round.active];
    std::vector<std::string> moves = {"hit", "stand"};
    // A split ace takes its one card and is done, so an open hand of two cards may double.
    if (hand.cards.size() == 2)
        moves.push_back("double");
    if (round.hands.size() == 1 && hand.cards.size() == 2 &&
        casino_detail::blackjackValue(hand.cards[0]) == casino_detail::blackjackValue(hand.cards[1]))
        moves.push_back("split");
    return moves;
}

CCasinoRound CCasinoGames::afterInsurance(std::uint32_t playerId, CBlackjack& round)
{
    round.insuranceOffered = false;
    const bool dealerNatural = blackjackTotal(round.dealer) == 21;
    const bool playerNatural = blackjackTotal(round.hands[0].cards) == 21;
    // The dealer peeks under an ace or a ten: his natural ends the round, and so does the player's.
    if (dealerNatural || playerNatural)
    {
        round.hands[0].done = true;
        return settleBlackjack(playerId, round);
    }
    m_blackjack[playerId] = round;
    return blackjackView(round, false);
}

CCasinoRound CCasinoGames::nextHand(std::uint32_t playerId, CBlackjack& round)
{
    for (std::size_t i = 0; i < round.hands.size(); ++i)
    {
        CHand& hand = round.hands[i];
        // A hand of 21 stands by itself.
        if (!hand.done && blackjackTotal(hand.cards) >= 21)
            hand.done = true;
        if (!hand.done)
        {
            round.active = i;
            m_blackjack[playerId] = round;
            return blackjackView(round, false);
        }
    }
    return settleBlackjack(playerId, round);
}

CCasinoRound CCasinoGames::blackjackView(const CBlackjack& round, bool showDealer) const
{
    CCasinoRound view;
    view.ok = true;
    view.game = "blackjack";
    view.bet = "hand";
    view.roundId = round.roundId;
    view.finished = false;
    view.insurance = round.insurance;
    view.activeHand = round.active;
    for (const CHand& hand : round.hands)
    {
        CCasinoHand shown;
        for (int card : hand.cards)
            shown.cards.push_back(cardName(card));
        shown.total = blackjackTotal(hand.cards);
        shown.stake = hand.stake;
        shown.done = hand.done;
        view.stake += hand.stake;
        view.hands.push_back(shown);
    }
    view.stake += round.insurance;
    view.playerCards = view.hands[round.active].cards;
    view.playerTotal = view.hands[round.active].total;
    for (std::size_t i = 0; i < round.dealer.size(); ++i)
        view.bankerCards.push_back(showDealer || i == 0 ? cardName(round.dealer[i]) : std::string("?"));
    view.bankerTotal = showDealer ? blackjackTotal(round.dealer) : blackjackTotal({round.dealer[0]});
    if (!showDealer)
        view.moves = movesOf(round);
    return view;
}

CCasinoRound CCasinoGames::settleBlackjack(std::uint32_t playerId, CBlackjack round)
{
    m_blackjack.erase(playerId);
    const bool dealerNatural = blackjackTotal(round.dealer) == 21 && round.dealer.size() == 2;
    // Only the first hand of an unsplit round can be a natural.
    const bool playerNatural = round.hands.size() == 1 && round.hands[0].cards.size() == 2 &&
                               blackjackTotal(round.hands[0].cards) == 21;
    // The dealer draws to 16 and stands on every 17 (a soft one too), unless every hand bust or
    // either side has a natural.
    bool standing = false;
    for (const CHand& hand : round.hands)
        standing = standing || blackjackTotal(hand.cards) <= 21;
    if (standing && !playerNatural && !dealerNatural)
        while (blackjackTotal(round.dealer) < 17)
            round.dealer.push_back(m_blackjackShoe.draw());
    const int dealer = blackjackTotal(round.dealer);
    CCasinoRound view = blackjackView(round, true);
    view.finished = true;
    view.playerCards = view.hands[0].cards;
    view.playerTotal = view.hands[0].total;
    // Insurance pays 2 to 1 on the dealer's natural.
    view.insuranceReturned = dealerNatural ? round.insurance * 3 : 0;
    view.returned = view.insuranceReturned;
    for (CCasinoHand& hand : view.hands)
    {
        const int player = hand.total;
        if (playerNatural && dealerNatural)
            hand.outcome = "push";
        else if (playerNatural)
            hand.outcome = "blackjack";
        else if (dealerNatural || player > 21)
            hand.outcome = "lose";
        else if (dealer > 21 || player > dealer)
            hand.outcome = "win";
        else
            hand.outcome = player == dealer ? "push" : "lose";
        hand.returned = hand.outcome == "blackjack" ? hand.stake * 5 / 2
                        : hand.outcome == "win"     ? hand.stake * 2
                        : hand.outcome == "push"    ? hand.stake
                                                    : 0;
        hand.done = true;
        view.returned += hand.returned;
    }
    const long long net = view.returned - view.stake;
    view.outcome = view.hands.size() == 1 && round.insurance == 0 ? view.hands[0].outcome
                   : net > 0                                      ? "win"
                   : net == 0                                     ? "push"
                                                                  : "lose";
    return view;
}

CCasinoRound CCasinoGames::move(std::uint32_t playerId, std::uint32_t roundId, const std::string& move)
{
    CCasinoRound refused;
    refused.game = "blackjack";
    const auto it = m_blackjack.find(playerId);
    if (it == m_blackjack.end() || it->second.roundId != roundId)
    {
        refused.error = "no-round";
        return refused;
    }
    const std::vector<std::string> moves = movesOf(it->second);
    if (std::find(moves.begin(), moves.end(), move) == moves.end())
    {
        refused.error = "bad-move";
        return refused;
    }
    CBlackjack round = it->second;
    if (move == "insurance" || move == "no-insurance")
    {
        if (move == "insurance")
            round.insurance = round.stake / 2;
        return afterInsurance(playerId, round);
    }
    CHand& hand = round.hands[round.active];
    if (move == "hit")
        hand.cards.push_back(m_blackjackShoe.draw());
    else if (move == "stand")
        hand.done = true;
    else if (move == "double")
    {
        hand.stake *= 2;
        hand.cards.push_back(m_blackjackShoe.draw());
        hand.done = true;
    }
    else
    {
        // One split: each card of the pair starts a hand of the first stake; a split ace takes
        // one card and stands.
        CHand second;
        second.stake = round.stake;
        second.cards = {hand.cards[1]};
        hand.cards.pop_back();
        const bool aces = hand.cards[0] % 13 == 0;
        hand.cards.push_back(m_blackjackShoe.draw());
        second.cards.push_back(m_blackjackShoe.draw());
        hand.done = second.done = aces;
        round.hands.push_back(second);
    }
    return nextHand(playerId, round);
}

CCasinoRound CCasinoGames::standAll(std::uint32_t playerId)
{
    const auto it = m_blackjack.find(playerId);
    if (it == m_blackjack.end())
    {
        CCasinoRound none;
        none.error = "no-round";
        return none;
    }
    CBlackjack round = it->second;
    if (round.insuranceOffered)
    {
        CCasinoRound peeked = afterInsurance(playerId, round);
        if (peeked.finished)
            return peeked;
        round = m_blackjack[playerId];
    }
    for (CHand& hand : round.hands)
        hand.done = true;
    return settleBlackjack(playerId, round);
}

std::uint32_t CCasinoGames::openRound(std::uint32_t playerId) const
{
    const auto it = m_blackjack.find(playerId);
    return it == m_blackjack.end() ? 0 : it->second.roundId;
}

long long CCasinoGames::moveCost(std::uint32_t playerId, const std::string& move) const
{
    const auto it = m_blackjack.find(playerId);
    if (it == m_blackjack.end())
        return 0;
    const CBlackjack& round = it->second;
    if (move == "insurance")
        return round.insuranceOffered ? round.stake / 2 : 0;
    if (round.insuranceOffered)
        return 0;
    if (move == "double")
        return round.hands[round.active].stake;
    return move == "split" ? round.stake : 0;
}

CCasinoGames::CSavedRound CCasinoGames::saveRound(std::uint32_t playerId) const
{
    const auto it = m_blackjack.find(playerId);
    return it == m_blackjack.end() ? CSavedRound() : CSavedRound(it->second);
}

void CCasinoGames::restoreRound(std::uint32_t playerId, const CSavedRound& saved)
{
    if (saved)
        m_blackjack[playerId] = *saved;
    else
        m_blackjack.erase(playerId);
}

long long CCasinoGames::openStake(std::uint32_t playerId) const
{
    const auto it = m_blackjack.find(playerId);
    if (it == m_blackjack.end())
        return 0;
    long long stake = it->second.insurance;
    for (const CHand& hand : it->second.hands)
        stake += hand.stake;
    return stake;
}

} // namespace localroom
