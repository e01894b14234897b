#include "croompagehooks.h"

#include "croom.h"

#include "records/ctranshistoryrec.h"

#include <algorithm>
#include <iostream>
#include <map>

namespace localroom
{

namespace page_hooks_detail
{

// The money-transaction types of a casino round's rows ("mtt.custom" and "mtt.custom-rev").
constexpr std::int32_t kCasinoIn = CRoom::mvCasinoWin;
constexpr std::int32_t kCasinoOut = CRoom::mvCasinoStake;
constexpr long long kRefillBelow = 1000;
constexpr long long kRefillTo = 10000;
constexpr std::size_t kHistoryRows = 10;

std::string text(const lum::base::CStringUtf8& value)
{
    return std::string(value.c_str(), value.size());
}

void addLimits(const Poker::CPlayerLimitsInfo& l, std::vector<CPageLimit>& limits)
{
    limits.push_back({"deposit-week", l.m_weeklyDepositLimitActive, l.m_weeklyDepositLimitAmount, ""});
    limits.push_back({"low-bet-fl", l.m_lowBetLimitFLActive, l.m_lowBetLimitFLAmount, ""});
    limits.push_back({"low-bet-nlpl", l.m_lowBetLimitNLPLActive, l.m_lowBetLimitNLPLAmount, ""});
    limits.push_back({"mtt-buyin", l.m_mttBuyinLimitActive, l.m_mttBuyinLimitAmount, ""});
    limits.push_back({"sng-buyin", l.m_sngBuyinLimitActive, l.m_sngBuyinLimitAmount, ""});
    limits.push_back({"self-exclusion", l.m_selfExcludeActive, 0, text(l.m_selfExcludeEndDate)});
}

// The money type the configuration's "JackpotMoneyType" names by its key ("mt.money-17").
std::int32_t jackpotMoneyType(const std::string& miniConfig)
{
    const std::string head = "name=\"JackpotMoneyType\" value=\"";
    const auto at = miniConfig.find(head);
    const std::string key = at == std::string::npos ? std::string() : miniConfig.substr(at + head.size(), 11);
    static const std::pair<const char*, std::int32_t> kKeys[] = {{"mt.money-01", 'R'}, {"mt.money-02", 'f'},
                                                                 {"mt.money-17", 'P'}, {"mt.money-18", 'A'},
                                                                 {"mt.money-19", 'B'}, {"mt.money-20", 'C'}};
    for (const auto& [name, type] : kKeys)
        if (key == name)
            return type;
    return 'R';
}

// The game as its page names it: what a history row refers to.
std::string gameTitle(const std::string& game)
{
    std::string title = game;
    if (!title.empty() && title[0] >= 'a' && title[0] <= 'z')
        title[0] = static_cast<char>(title[0] - 'a' + 'A');
    return title;
}

std::string roundNotes(const CCasinoRound& round)
{
    std::string drawn;
    for (int n : round.numbers)
        drawn += (drawn.empty() ? "" : " ") + std::to_string(n);
    for (const std::string& card : round.playerCards)
        drawn += (drawn.empty() ? "" : " ") + card;
    if (!round.bankerCards.empty())
        drawn += " /";
    for (const std::string& card : round.bankerCards)
        drawn += " " + card;
    return gameTitle(round.game) + " #" + std::to_string(round.roundId) + ": " + round.bet + ", " + drawn;
}

} // namespace page_hooks_detail

using namespace page_hooks_detail;

CPageHooks roomPageHooks(CRoom& room, IRandomSource& random)
{
    auto casino = std::make_shared<CCasinoGames>(random);
    // The money of each player's open blackjack hand.
    auto handMoney = std::make_shared<std::map<std::uint32_t, std::int32_t>>();
    CPageHooks hooks;
    hooks.facts = [&room](std::uint32_t playerId)
    {
        CPageFacts facts;
        facts.gameTypes = room.description().gameTypes();
        const auto state = room.lobbyState();
        facts.badBeatJackpot = state->get<long long>("badBeatJackpot");
        facts.monteCarloJackpot = state->get<long long>("monteCarloBoardJackpot");
        facts.smartJackpot = state->get<long long>("smartJackpot");
        facts.jackpotMoneyType = jackpotMoneyType(room.miniConfigXml());
        for (const Poker::CTournamentInfo& t : room.description().tournaments())
        {
            CPageTournament page;
            page.id = t.m_id;
            page.name = text(t.m_name);
            page.start = t.m_tournamentType == 'S' ? text(t.m_start) : std::string();
            page.type = t.m_tournamentType;
            page.gameType = t.m_gameType;
            page.moneyType = t.m_moneyType;
            page.buyIn = t.m_buyIn;
            page.fee = std::max(0LL, t.m_fee);
            page.guaranteed = t.m_guaranteedPrizePool;
            facts.tournaments.push_back(page);
        }
        facts.hasSpin = room.description().spin().m_id != 0;
        const CAccount* account = playerId != 0 ? room.accounts().findByPlayerId(playerId) : nullptr;
        if (account == nullptr)
            return facts;
        facts.hasPlayer = true;
        facts.nick = account->login;
        facts.level = account->chatColour ? 2 : 0;
        facts.euro = account->euro;
        for (const auto& [moneyType, amount] : room.purse(playerId))
            facts.balances.emplace_back(moneyType, amount);
        addLimits(room.limits(playerId), facts.limits);
        const std::vector<Poker::CTransHistoryRec>& ledger = room.ledger(playerId);
        for (auto it = ledger.rbegin(); it != ledger.rend() && facts.history.size() < kHistoryRows; ++it)
            facts.history.push_back(
                {text(it->m_stamp), it->m_type, it->m_moneyType, it->m_amount, it->m_ba, text(it->m_notes)});
        return facts;
    };
    const auto play = [&room, casino, handMoney](const CCasinoRequest& incoming)
    {
        CCasinoAnswer answer;
        CCasinoRequest request = incoming;
        // A move plays on in the money the hand was dealt in.
        const auto dealtIn = handMoney->find(request.playerId);
        if (!request.move.empty() && dealtIn != handMoney->end())
            request.moneyType = dealtIn->second;
        if (room.accounts().findByPlayerId(request.playerId) == nullptr)
        {
            answer.refused = "no-player";
            return answer;
        }
        auto& purse = room.purse(request.playerId);
        const auto balance = [&]
        {
            const auto it = purse.find(request.moneyType);
            return it == purse.end() ? -1LL : it->second;
        };
        answer.balance = balance();
        if (answer.balance < 0)
        {
            answer.refused = "no-money";
            return answer;
        }
        // Only the balance.
        if (request.move.empty() && request.stake == 0)
            return answer;
        if (request.moneyType == 'R' &&
            !room.limitRefusal(request.playerId, CRoom::ELimitedMove::CashSeat, 0).empty())
        {
            answer.refused = "limit";
            return answer;
        }
        const auto settle = [&](const CCasinoRound& round, std::int32_t moneyType)
        {
            if (round.game == "blackjack")
            {
                handMoney->erase(request.playerId);
                if (round.returned > 0)
                    room.book(request.playerId, moneyType, round.returned, kCasinoIn, roundNotes(round));
                return;
            }
            const long long net = round.returned - round.stake;
            room.book(request.playerId, moneyType, net, net >= 0 ? kCasinoIn : kCasinoOut, roundNotes(round));
        };
        if (!request.move.empty())
        {
            // A double's second stake must be there before the card.
            if (request.move == "double" && casino->openRound(request.playerId) == request.roundId &&
                casino->openStake(request.playerId) > balance())
            {
                answer.refused = "no-money";
                return answer;
            }
            CCasinoRound round = casino->move(request.playerId, request.roundId, request.move);
            if (!round.ok)
            {
                answer.round = round;
                return answer;
            }
            if (request.move == "double")
                room.book(request.playerId, request.moneyType, -round.stake / 2, kCasinoOut,
                          "Blackjack #" + std::to_string(round.roundId) + ": double");
            if (round.finished)
                settle(round, request.moneyType);
            answer.round = round;
            answer.balance = balance();
            return answer;
        }
        if (request.stake > answer.balance)
        {
            answer.refused = "no-money";
            return answer;
        }
        // A hand left open is stood first.
        if (request.game == "blackjack")
            if (const std::uint32_t open = casino->openRound(request.playerId))
            {
                settle(casino->move(request.playerId, open, "stand"),
                       dealtIn != handMoney->end() ? dealtIn->second : request.moneyType);
            }
        CCasinoRound round = casino->play(request.playerId, request.game, request.bet, request.stake);
        if (!round.ok)
        {
            answer.round = round;
            return answer;
        }
        if (round.game == "blackjack")
        {
            room.book(request.playerId, request.moneyType, -round.stake, kCasinoOut,
                      "Blackjack #" + std::to_string(round.roundId) + ": stake");
            (*handMoney)[request.playerId] = request.moneyType;
        }
        if (round.finished)
            settle(round, request.moneyType);
        answer.round = round;
        answer.balance = balance();
        std::cout << "localroom: casino " << round.game << " round " << round.roundId << " "
                  << (round.finished ? round.outcome : std::string("dealt")) << std::endl;
        return answer;
    };
    // The page shows a round only once its bookings are committed; a failed commit undid them.
    hooks.casino = [&room, play](const CCasinoRequest& request)
    {
        CCasinoAnswer answer = play(request);
        if (answer.refused.empty() && !room.commitMoney("casino round"))
        {
            answer = CCasinoAnswer();
            answer.refused = "not-saved";
        }
        return answer;
    };
    hooks.refill = [&room](std::uint32_t playerId, long long& balance)
    {
        if (room.accounts().findByPlayerId(playerId) == nullptr)
            return std::string("no-player");
        auto& purse = room.purse(playerId);
        const auto it = purse.find('P');
        if (it == purse.end())
            return std::string("no-money-type");
        balance = it->second;
        if (balance >= kRefillBelow)
            return std::string("not-needed");
        balance = room.book(playerId, 'P', kRefillTo - balance, CRoom::mvRefill, "play-money refill offer");
        if (!room.commitMoney("refill offer"))
            return std::string("not-saved");
        return std::string();
    };
    return hooks;
}

} // namespace localroom
