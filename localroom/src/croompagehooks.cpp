#include "croompagehooks.h"

#include "cledgernotes.h"
#include "croom.h"

#include "records/money/ctranshistoryrec.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>

namespace localroom
{

namespace page_hooks_detail
{

// The money-transaction types of a casino round's rows: every stake as it is staked, what the
// round pays back (only when it pays something), and a stake given back at a restart.
constexpr std::int32_t kCasinoPaid = CRoom::mvCasinoWin;
constexpr std::int32_t kCasinoStaked = CRoom::mvCasinoStake;
constexpr std::int32_t kCasinoReturned = CRoom::mvCasinoStakeReturned;
constexpr long long kRefillBelow = 1000;
constexpr long long kRefillTo = 10000;
constexpr std::size_t kHistoryRows = 10;
// The player's open blackjack round (0: none), kept with the round's rows: a settled round that
// paid nothing has no row of its own to say it is over.
std::string openRoundCounter(std::uint32_t playerId)
{
    return "casino_open_round_" + std::to_string(playerId);
}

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

// What a round drew, for its payout row: the roulette's number, the dice, the hands' cards
// ("+" between split hands) and the dealer's or banker's after "/".
std::string drawnNotes(const CCasinoRound& round)
{
    std::string drawn;
    for (int n : round.numbers)
        drawn += (drawn.empty() ? "" : " ") + std::to_string(n);
    if (round.hands.empty())
        for (const std::string& card : round.playerCards)
            drawn += (drawn.empty() ? "" : " ") + card;
    for (const CCasinoHand& hand : round.hands)
    {
        if (!drawn.empty())
            drawn += " +";
        for (const std::string& card : hand.cards)
            drawn += (drawn.empty() ? "" : " ") + card;
    }
    if (!round.bankerCards.empty())
        drawn += " /";
    for (const std::string& card : round.bankerCards)
        drawn += " " + card;
    return drawn;
}

// The first stake of a round: what it is on, for the games with bets.
std::string stakeNotes(const CCasinoRound& round)
{
    return round.game == "blackjack" || round.bet.empty() ? std::string("stake")
                                                          : "stake on " + casinoBetWords(round.bet);
}

// A blackjack row of an earlier run, before the open round was kept beside the rows: the round's
// id and whether the row is a stake ("stake", "double", "split", "insurance"); its one settlement
// row ("settled, ...") or a return ends the round. 0 for other rows.
std::uint32_t earlierBlackjackRow(const std::string& notes, bool& stake)
{
    std::string game, what;
    const std::uint32_t id = casinoRowRound(notes, game, what);
    if (game != "blackjack")
        return 0;
    stake = what == "stake" || what == "double" || what == "split" || what == "insurance";
    return id;
}

// Rounds of an earlier run that the room left open (it stopped between the deal and the
// settlement) give their stakes back, each with a history row of its own type; later rounds take
// ids above every round the rows name.
void settleLeftRounds(CRoom& room, CCasinoGames& casino)
{
    struct COpen
    {
        std::uint32_t playerId;
        std::int32_t moneyType;
        long long staked;
    };
    std::uint32_t lastId = 0;
    bool changed = false;
    std::vector<std::pair<std::uint32_t, COpen>> left;
    // Only the casino's rows are read, never a whole history.
    CRoomDatabase::CHistoryQuery casinoRows;
    casinoRows.types = {kCasinoPaid, kCasinoStaked, kCasinoReturned};
    for (const auto& entry : room.accounts().accounts())
    {
        const std::uint32_t playerId = entry.second.playerId;
        // -1: the records never kept the player's open round (rows of earlier runs only).
        const long long kept = room.database().counter(openRoundCounter(playerId), -1);
        std::map<std::uint32_t, COpen> open;
        for (const Poker::CTransHistoryRec& row : room.history(playerId, casinoRows))
        {
            std::string game, what;
            const std::uint32_t id = casinoRowRound(text(row.m_notes), game, what);
            lastId = std::max(lastId, id);
            bool stake = false;
            if (kept >= 0)
            {
                if (game == "blackjack" && id == kept && row.m_type == kCasinoStaked)
                    open.emplace(id, COpen{playerId, row.m_moneyType, 0}).first->second.staked -=
                        row.m_amount;
                continue;
            }
            if (earlierBlackjackRow(text(row.m_notes), stake) == 0)
                continue;
            if (!stake)
                open.erase(id);
            else
            {
                COpen& round = open.emplace(id, COpen{playerId, row.m_moneyType, 0}).first->second;
                round.staked -= row.m_amount;
            }
        }
        if (kept > 0)
            room.database().setCounter(openRoundCounter(playerId), 0);
        changed = changed || kept > 0 || !open.empty();
        left.insert(left.end(), open.begin(), open.end());
    }
    casino.setNextRound(lastId + 1);
    for (const auto& [id, round] : left)
    {
        room.book(round.playerId, round.moneyType, round.staked, kCasinoReturned,
                  casinoRowNotes("blackjack", id, "stake returned, the room restarted"));
        std::cout << "localroom: casino blackjack round " << id << " left open: its stake returned"
                  << std::endl;
    }
    if (changed)
        room.commitRecords("casino rounds left open");
}

// What the room's pages show of the room and of the player (0: none).
CPageFacts pageFacts(CRoom& room, std::uint32_t playerId)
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
    facts.twoStepType = account->twoFactorHash.empty() ? '_' : account->twoFactorType;
    facts.maskedEMail = maskedEMail(room.profile(playerId).eMail);
    facts.avatar = room.profile(playerId).avatar;
    for (const auto& [moneyType, amount] : room.purse(playerId))
        facts.balances.emplace_back(moneyType, amount);
    addLimits(room.limits(playerId), facts.limits);
    CRoomDatabase::CHistoryQuery latest;
    latest.latest = kHistoryRows;
    const std::vector<Poker::CTransHistoryRec> ledger = room.history(playerId, latest);
    for (auto it = ledger.rbegin(); it != ledger.rend() && facts.history.size() < kHistoryRows; ++it)
        facts.history.push_back(
            {text(it->m_stamp), it->m_type, it->m_moneyType, it->m_amount, it->m_ba, text(it->m_notes)});
    return facts;
}

} // namespace page_hooks_detail

using namespace page_hooks_detail;

CPageHooks roomPageHooks(CRoom& room, IRandomSource& random)
{
    auto casino = std::make_shared<CCasinoGames>(random);
    settleLeftRounds(room, *casino);
    // The money of each player's open blackjack round and what its stakes booked so far.
    struct CHandMoney
    {
        std::int32_t moneyType = 'P';
        long long booked = 0;
    };
    auto handMoney = std::make_shared<std::map<std::uint32_t, CHandMoney>>();
    CPageHooks hooks;
    hooks.facts = [&room](std::uint32_t playerId) { return pageFacts(room, playerId); };
    const auto play = [&room, casino, handMoney](const CCasinoRequest& incoming)
    {
        CCasinoAnswer answer;
        CCasinoRequest request = incoming;
        // A move plays on in the money the hand was dealt in.
        const auto dealtIn = handMoney->find(request.playerId);
        if (!request.move.empty() && dealtIn != handMoney->end())
            request.moneyType = dealtIn->second.moneyType;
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
        // What the request adds to the stakes: a new round's stake, or a move's.
        const long long adds =
            request.move.empty() ? request.stake : casino->moveCost(request.playerId, request.move);
        if (adds > answer.balance)
        {
            answer.refused = "no-money";
            return answer;
        }
        if (request.moneyType == 'R' && adds > 0)
        {
            const std::string refusal = room.limitRefusal(request.playerId, CRoom::ELimitedMove::CasinoStake,
                                                          adds, 'N', request.lang);
            if (!refusal.empty())
            {
                answer.refused = "limit";
                answer.refusedText = refusal;
                return answer;
            }
        }
        // Every stake is booked as it is staked, what a round pays back when it ends (a round that
        // pays nothing books nothing more); the open blackjack round is kept beside its rows.
        const auto bookBlackjack =
            [&](const CCasinoRound& round, std::int32_t moneyType, const std::string& what)
        {
            CHandMoney& money = (*handMoney)[request.playerId];
            money.moneyType = moneyType;
            if (round.stake > money.booked)
                room.book(request.playerId, moneyType, money.booked - round.stake, kCasinoStaked,
                          casinoRowNotes(round.game, round.roundId, what));
            money.booked = round.stake;
            room.database().setCounter(openRoundCounter(request.playerId),
                                       round.finished ? 0 : round.roundId);
            if (!round.finished)
                return;
            handMoney->erase(request.playerId);
            if (round.returned > 0)
                room.book(request.playerId, moneyType, round.returned, kCasinoPaid,
                          casinoRowNotes(round.game, round.roundId, "paid, " + drawnNotes(round)));
        };
        if (!request.move.empty())
        {
            CCasinoRound round = casino->move(request.playerId, request.roundId, request.move);
            if (!round.ok)
            {
                answer.round = round;
                return answer;
            }
            bookBlackjack(round, request.moneyType, request.move);
            answer.round = round;
            answer.balance = balance();
            return answer;
        }
        // A hand left open is stood first.
        if (request.game == "blackjack" && casino->openRound(request.playerId) != 0)
            bookBlackjack(casino->standAll(request.playerId),
                          dealtIn != handMoney->end() ? dealtIn->second.moneyType : request.moneyType,
                          "stake");
        CCasinoRound round = casino->play(request.playerId, request.game, request.bet, request.stake);
        if (!round.ok)
        {
            answer.round = round;
            return answer;
        }
        if (round.game == "blackjack")
            bookBlackjack(round, request.moneyType, "stake");
        else
        {
            room.book(request.playerId, request.moneyType, -round.stake, kCasinoStaked,
                      casinoRowNotes(round.game, round.roundId, stakeNotes(round)));
            if (round.returned > 0)
                room.book(request.playerId, request.moneyType, round.returned, kCasinoPaid,
                          casinoRowNotes(round.game, round.roundId, "paid, " + drawnNotes(round)));
        }
        answer.round = round;
        answer.balance = balance();
        std::cout << "localroom: casino " << round.game << " round " << round.roundId << " "
                  << (round.finished ? round.outcome : std::string("dealt")) << std::endl;
        return answer;
    };
    // The page shows a round only once its bookings are committed; a failed commit undid them, and
    // the player's blackjack round goes back to where it was before the request.
    hooks.casino = [&room, play, casino, handMoney](const CCasinoRequest& request)
    {
        const CCasinoGames::CSavedRound saved = casino->saveRound(request.playerId);
        const auto money = handMoney->find(request.playerId);
        const std::optional<CHandMoney> savedMoney =
            money == handMoney->end() ? std::nullopt : std::optional<CHandMoney>(money->second);
        CCasinoAnswer answer = play(request);
        if (answer.refused.empty() && !room.commitMoney("casino round"))
        {
            casino->restoreRound(request.playerId, saved);
            if (savedMoney)
                (*handMoney)[request.playerId] = *savedMoney;
            else
                handMoney->erase(request.playerId);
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
    hooks.chooseAvatar = [&room](std::uint32_t playerId, std::uint32_t avatarId)
    {
        if (room.accounts().findByPlayerId(playerId) == nullptr)
            return std::string("no-player");
        CPlayerProfile& profile = room.profile(playerId);
        const std::uint32_t before = profile.avatar;
        profile.avatar = avatarId;
        if (!room.commitRecords("avatar"))
        {
            room.profile(playerId).avatar = before;
            return std::string("not-saved");
        }
        sendUserDetailsToLobbies(room, playerId);
        room.gameServer().avatarChanged(playerId);
        return std::string();
    };
    hooks.switchOnTwoStep = [&room](std::uint32_t playerId, const std::string& code,
                                    const std::string& codeHash, std::string& sentTo)
    {
        const CAccount* account = room.accounts().findByPlayerId(playerId);
        if (account == nullptr)
            return std::string("no-player");
        const std::string login = account->login;
        // The code goes by mail.
        if (!room.accounts().switchOnTwoFactor(login, codeHash, 'E'))
            return std::string("already-on");
        if (!room.commitRecords("two-step on"))
            return std::string("not-saved");
        // The room's mail box: its owner-only code file.
        CAccountStore::noteActivationCode(room.dir() + "/activation-codes.txt", "two-step:" + login, code);
        sentTo = maskedEMail(room.profile(playerId).eMail);
        return std::string();
    };
    hooks.twoStepHashes = [&room](std::uint32_t playerId, std::string& passwordHash, std::string& codeHash)
    {
        const CAccount* account = room.accounts().findByPlayerId(playerId);
        if (account == nullptr || account->twoFactorHash.empty())
            return false;
        passwordHash = account->passwordHash;
        codeHash = account->twoFactorHash;
        return true;
    };
    hooks.switchOffTwoStep =
        [&room](std::uint32_t playerId, const std::string& passwordHash, const std::string& codeHash)
    {
        const CAccount* account = room.accounts().findByPlayerId(playerId);
        if (account == nullptr)
            return std::string("no-player");
        if (!room.accounts().switchOffTwoFactor(account->login, passwordHash, codeHash))
            return std::string("changed");
        if (!room.commitRecords("two-step off"))
            return std::string("not-saved");
        return std::string();
    };
    hooks.secretMatches = [](const std::string& stored, const std::string& secret)
    { return CAccountStore::secretMatches(stored, secret); };
    return hooks;
}

} // namespace localroom
