// The text of a hand: the replay of a stored game from its first event, each step turned into
// lines. The start pass ends at the deal with the header and seat list; the finish pass writes
// what follows the deal, up to the summary.
#include "cdm/cclientdatamodel.h"
#include "cdm/chandhistorywriter.h"

#include "logic/chandevaluator.h"
#include "logic/combinationtexts.h"

#include "lum/base/conversions.h"

#include <algorithm>
#include <array>
#include <functional>

namespace Poker::cdm
{

using lum::base::formatPlaceholders;

namespace
{

// Stands for "no seat" in two places: a client index equal to it means the player of this client
// isn't seated, and writeSeatChanges returns it when no seat has to be taken out of the hand.
constexpr uint64_t kNoSeat = CClientGameStateBase::kNoSeat;
// The all-in move: the rest of the stack, as a call, bet or raise.
constexpr int32_t kAllIn = 28;
const char* const kSiteName = "ZudUzivo";

bool inHand(const CClientSeat& seat)
{
    return (seat.m_stateFlags & CBaseSeat::kDealt) != 0;
}

bool folded(const CClientSeat& seat)
{
    return (seat.m_stateFlags & CBaseSeat::kFolded) != 0;
}

bool sitsOut(const CClientSeat& seat)
{
    return (seat.m_stateFlags & CBaseSeat::kSittingOut) != 0;
}

bool disconnected(const CClientSeat& seat)
{
    return (seat.m_stateFlags & CBaseSeat::kDisconnected) != 0;
}

bool reserved(const CClientSeat& seat)
{
    return (seat.m_stateFlags & CBaseSeat::kReserved) != 0;
}

// A reserved seat counts as empty here, so a reservation turning into a player reads as joining,
// and one that lapses writes no line about leaving.
bool holdsPlayer(const CClientSeat& seat)
{
    return !seat.isBlank() && !reserved(seat);
}

// The value -1 stands for a card whose face isn't known. Only the last card is looked at, and an
// empty set counts as not shown.
bool lastCardShown(const CCardsSet& cards)
{
    return cards.cardsCount() != 0 && cards[cards.cardsCount() - 1] != -1;
}

bool lastCardShown(const std::vector<int32_t>& cards)
{
    return !cards.empty() && cards.back() != -1;
}

// The poker state a stored state started from; fallback when there is none.
const CClientGameState& beforeState(const CGameStatePtr& before, const CClientGameState& fallback)
{
    // The cast gives null both for an empty pointer and for a state of another type, so the
    // fallback covers the two cases alike.
    const auto* poker = dynamic_cast<const CClientGameState*>(before.get());
    return poker != nullptr ? *poker : fallback;
}

std::vector<int> boardOf(const CClientGameStateBase& state)
{
    return std::vector<int>(state.m_desk.m_board.begin(), state.m_desk.m_board.end());
}

// Splits an event into its own item and the items merged into it (four values each).
std::vector<std::array<uint64_t, 4>> mergedItems(const CAnimationEvent& event)
{
    std::vector<std::array<uint64_t, 4>> items;
    // The bound is tested as i + 4 so that an incomplete group at the end is dropped without
    // reading past the arguments: six values give one item, three give none.
    for (size_t i = 0; i + 4 <= event.m_args.size(); i += 4)
        items.push_back({event.m_args[i], event.m_args[i + 1], event.m_args[i + 2], event.m_args[i + 3]});
    return items;
}

} // namespace

size_t CHandHistoryWriter::cardCount(const CClientGameStateBase& state)
{
    return state.minCardsInHand();
}

int CHandHistoryWriter::holeCardCount() const
{
    // Pineapple Hold'em deals three and keeps two: its deal is the three.
    return static_cast<int>(std::max(m_parameters.m_handCards, m_parameters.m_initialCards));
}

bool CHandHistoryWriter::isDeal(const CClientGameState& current, const CClientGameState& previous) const
{
    // Both tests are needed. The count must have grown, so that later states with the same cards
    // aren't taken for a second deal, and it must equal the full deal, so that a hand growing card
    // by card counts once: with two hole cards, 1 to 2 is the deal, 0 to 1 and 2 to 2 are not.
    const size_t count = cardCount(current);
    return count > cardCount(previous) && static_cast<int>(count) == holeCardCount();
}

CHandHistoryWriter::CText CHandHistoryWriter::playerName(const CClientSeat& seat) const
{
    if (m_model.useDisplayNames() && !seat.m_displayName.empty())
        return seat.m_displayName;
    return seat.m_nick;
}

CHandHistoryWriter::CText CHandHistoryWriter::handName(const CClientSeat& seat,
                                                       const CClientGameState& state) const
{
    // The hand is named from the known cards and the board of the given state, so the same seat
    // can get another name on a later street. Pass the state the action belongs to, not the last
    // one.
    CHandEvaluator evaluator(m_table.m_gameType, seat.m_cards.knownCards(), boardOf(state),
                             m_parameters.m_maxPocketCardsUsed, m_parameters.m_maxBoardCardsUsed);
    return Poker::combinationName(evaluator.bestHighCombination());
}

bool CHandHistoryWriter::writeHand(const CText& folder, bool start)
{
    // The parameters have to be set before the replay starts: holeCardCount, the first value of
    // m_boardWritten and the street arithmetic in writeStreet read them.
    m_parameters.initBy(m_table.m_gameType, m_table.m_potType, m_table.m_smallBlind, m_table.m_bigBlind,
                        m_table.m_ante);
    // The position is a member, and the local name only refers to it, so each step of the loop
    // also moves the point from which walkAhead looks forward.
    m_position = startPosition();
    CGamePosition& position = m_position;
    CClientGameState previous;
    CLines lines;
    CLines header;
    CLines seatLines;
    CSummaries summaries;
    CText street;
    long long totalPot = 0;
    bool showdownSeen = false;
    bool showdownByState = false;
    m_potsCollected.clear();
    m_collections.clear();
    // Board cards that lie there before the flop count as written from the outset, so they get no
    // street line.
    m_boardWritten = m_parameters.m_preflopBoardCards;
    m_streetAt = kNoLine;
    bool holeCardsSeen = false;
    bool begun = false;
    CGameStatePtr recordBase;
    std::vector<long long> spent;

    // Each pass handles one event. Both the start and the finish pass replay from the first event,
    // as the finish pass needs the bets, pots and summary texts built up before the deal; the keep
    // flags in the helpers decide which pass writes a line.
    for (;;)
    {
        CGameStatePtr pointer;
        CGameStatePtr beforePointer;
        CAnimationEvent event;
        if (!step(position, pointer, event, &beforePointer) || event.m_type == atEndData)
            break;
        // The first event of a stored state: what it starts from is the state before.
        if (position.m_eventIndex == 1)
        {
            // The base and spent belong together: chips before an action are the base's cash less
            // what the seat has spent since. A new record brings a new base, so the spent amounts
            // start again from zero.
            recordBase = beforePointer;
            spent.clear();
        }
        const CClientGameState* reached = pokerState(pointer);
        if (reached == nullptr)
            continue;
        const CClientGameState& current = *reached;
        // States without a running hand are passed over until one has been taken as previous.
        // Later ones do go through, since by then previous carries a game id.
        if (current.m_tableState <= 0 && previous.m_gameId == 0)
            continue;
        if (!begun)
        {
            if (start)
            {
                writeHeader(header, current);
                seatLines.assign(current.m_seats.size(), CText());
            }
            summaries.assign(current.m_seats.size(), SeatSummary());
            begun = true;
        }
        // A state with more seats than the first keeps every index valid.
        if (summaries.size() < current.m_seats.size())
        {
            // The lists only grow. Entries of seats beyond a smaller later state are kept, which
            // is why the helpers check an index against both the state and the summaries.
            summaries.resize(current.m_seats.size());
            if (start)
                seatLines.resize(current.m_seats.size());
        }

        // holeCardsSeen tells how things stood before this event, dealtNow how they stand after
        // it. The event that completes the deal is still handled as "before hole cards", so its
        // lines go to the start pass.
        bool dealtNow = holeCardsSeen;
        // On the first state taken, previous is still a blank one. Comparing the two would report
        // each seated player as joining, so changes are only looked for within one game id.
        const bool sameGame = previous.m_gameId == current.m_gameId;
        if (sameGame)
        {
            if (isDeal(current, previous))
                dealtNow = true;
            const uint64_t seat =
                writeSeatChanges(lines, summaries, current, previous, start, !holeCardsSeen);
            if (seat != kNoSeat)
            {
                // A returned seat sat out before putting anything in, so it leaves the hand's
                // text. If it is the client's own seat, the hand isn't written at all.
                if (seat == previous.m_clientIdx)
                    return false;
                summaries[seat].m_text.clear();
                if (start)
                    seatLines[seat].clear();
            }
            // The client's player is no longer seated. Breaking here leaves previous at the last
            // state with a client seat, which the closing "leaves the table" line reads after the
            // loop.
            if (current.m_clientIdx == kNoSeat)
                break;
        }

        // A room without a showdown state of its own reveals the hands with show-card events: the
        // first of them starts the showdown, and each is written as the seat's show.
        const bool stateShowdown = current.m_tableState == 2 && previous.m_tableState != 2;
        const bool cardsShown = event.m_type == atPlayerShowCards && !showdownByState;
        // Board cards dealt but not shown yet (a run-out in one record): their street lines go
        // before what follows them.
        if (m_streetAt == kNoLine && boardOf(current).size() > m_boardWritten)
            m_streetAt = lines.size();
        if (stateShowdown || (cardsShown && !showdownSeen))
        {
            showdownSeen = true;
            // Once a showdown state has been met, later show-card events are no longer turned into
            // shows; otherwise a hand could be written twice, by that event and by the seat's own
            // action.
            showdownByState = showdownByState || stateShowdown;
            lines.push_back("*** SHOW DOWN ***");
        }

        // The bets of the round have gone to the pot, so the next bet or raise is measured from
        // zero.
        if (event.m_type == atBetsToPot)
            for (SeatSummary& summary : summaries)
                summary.m_roundBet = 0;
        // The calls in these conditions do the writing. A false result means that the client's own
        // seat dropped out of the hand, and the whole pass ends without writing a file.
        if (event.m_type == atPotToPlayer)
            writePotAwards(lines, summaries, current, previous, event, start, !holeCardsSeen);
        else if (cardsShown &&
                 !writeActions(lines, seatLines, summaries, current, beforeState(recordBase, previous), spent,
                               CAnimationEvent::playerAction(event.m_seatIdx, 10, 0), street, start,
                               !holeCardsSeen))
            return false;
        else if (event.m_type == atChangeAnte &&
                 !writeActions(lines, seatLines, summaries, current, beforeState(recordBase, previous), spent,
                               antesPosted(event), street, start, !holeCardsSeen))
            return false;
        else if (event.m_type == atPlayerAction &&
                 !writeActions(lines, seatLines, summaries, current, beforeState(recordBase, previous), spent,
                               event, street, start, !holeCardsSeen))
            return false;

        if (start && !holeCardsSeen && current.m_clientIdx != kNoSeat)
        {
            const CClientSeat& own = seatAt(current, current.m_clientIdx);
            const CClientSeat& before = seatAt(previous, previous.m_clientIdx);
            // The player's own cards count as dealt when the hand is complete and its last card is
            // known; a full hand of hidden cards isn't enough.
            const bool dealt =
                static_cast<int>(own.m_cards.cardsCount()) == holeCardCount() && lastCardShown(own.m_cards);
            // Limits the hole card lines to the step in which the cards appear: the hand was
            // shorter, its last card was hidden, or there was no client seat. Two hidden cards
            // turning into two known ones pass, and the next event with the same cards doesn't.
            const bool wasHidden = before.m_cards.cardsCount() < own.m_cards.cardsCount() ||
                                   !lastCardShown(before.m_cards) || previous.m_clientIdx == kNoSeat;
            if (dealt && wasHidden)
            {
                lines.push_back("*** HOLE CARDS ***");
                lines.push_back(
                    formatPlaceholders("Dealt to %1 %2", playerName(own), cardsText(own.m_cards.cards())));
            }
        }

        if (sameGame)
        {
            // The start pass ends here. Seats that have acted got their line in writeActions, with
            // the chips held before that action. The rest have put nothing in through an action,
            // so their present cash is the starting stack.
            if (start && dealtNow)
            {
                for (size_t i = 0; i < current.m_seats.size(); ++i)
                {
                    const CClientSeat& seat = current.m_seats[i];
                    if (seatLines[i].empty() && inHand(seat) && !folded(seat))
                        seatLines[i] = formatPlaceholders("Seat %1: %2 (%3 in chips)", i + 1,
                                                          playerName(seat), amountText(seat.m_cash));
                }
                for (const CText& line : seatLines)
                    if (!line.empty())
                        header.push_back(line);
                // The gathered lines go in after the seat list, although blinds and antes were met
                // first: seat lines can only be completed once the deal is reached.
                header.insert(header.end(), lines.begin(), lines.end());
                writeLines(folder, fileName(), header, true);
                return true;
            }
            // The street is updated after the event's actions, so a fold handled in the same pass
            // is still told with the street it was made on. A new street also clears the round's
            // bets, in case no bets-to-pot event came before it.
            const CText streetBefore = street;
            writeStreet(lines, street, current, previous);
            if (street != streetBefore)
                for (SeatSummary& summary : summaries)
                    summary.m_roundBet = 0;
        }

        // Table state 3 closes the hand. Only the change into it leads on to the summary; any
        // other state becomes previous for the next event.
        if (current.m_tableState != 3 || previous.m_tableState == 3)
        {
            previous = current;
            holeCardsSeen = dealtNow;
            continue;
        }
        // The pot is what was collected from it plus the rake.
        totalPot = current.m_desk.m_rake;
        for (const SeatSummary& summary : summaries)
            totalPot += summary.m_collected;
        // The collected lines have to wait until here, as their wording depends on how many pots
        // were paid out in all.
        writeCollections(lines);
        if (m_table.m_tour != 0)
            writeTournamentFinish(lines, summaries, current);
        writeSummary(lines, summaries, current, m_potsCollected, totalPot);
        break;
    }
    // Without the deal there is no opening block: lines without a header would break the file.
    if (start)
        return false;
    // Serves a replay that ended before the closing state. After a regular end it adds nothing,
    // because the first call emptied the list.
    writeCollections(lines);
    if (m_leaving && previous.m_tableState != 3 && previous.m_clientIdx != kNoSeat)
        lines.push_back(
            formatPlaceholders("%1 leaves the table", playerName(seatAt(previous, previous.m_clientIdx))));
    writeLines(folder, fileName(), lines, false);
    return true;
}

void CHandHistoryWriter::writeHeader(CLines& header, const CClientGameState& state)
{
    CText hand;
    if (m_table.m_tour == 0)
    {
        hand = formatPlaceholders("%1 Hand #%2: %3 %4", kSiteName, state.m_gameId,
                                  gameTypeText(m_table.m_gameType), potTypeText(m_table.m_potType));
    }
    else
    {
        hand = formatPlaceholders("%1 Hand #%2: Tournament (%3)#%4", kSiteName, state.m_gameId,
                                  m_tournament.m_name, m_table.m_tour);
        // The stored level counts from zero: a stored 2 is printed as level III.
        hand = formatPlaceholders("%1, %2+%3 %4 %5 - Level %6", hand, moneyText(m_tournament.m_buyIn),
                                  moneyText(m_tournament.m_fee), gameTypeText(m_table.m_gameType),
                                  potTypeText(m_table.m_potType),
                                  romanNumeral(static_cast<int32_t>(state.m_tournLevel) + 1));
    }
    std::string seen = m_model.games().getSummary(state.m_gameId).m_firstSeen.c_str();
    std::replace(seen.begin(), seen.end(), '-', '/');
    // Drops the leading zero of the hour and keeps the space before it: " 09:15" becomes " 9:15",
    // and " 00:15" becomes " 0:15". Only the first match is changed.
    const size_t zero = seen.find(" 0");
    if (zero != std::string::npos)
        seen.erase(zero + 1, 1);
    // A room that fills the step only for the seat to act leaves it 0 here: the table's stakes
    // then stand in, at a tournament table (whose record keeps the first level's) the hand's blinds.
    long long low = m_table.m_smallBlind;
    long long high = m_table.m_bigBlind;
    // The step is taken as the small stake and its double as the big one: a step of 10 gives
    // 10/20.
    if (state.m_stepFunds >= 1)
    {
        low = state.m_stepFunds;
        high = state.m_stepFunds * 2;
    }
    else if (m_table.m_tour != 0)
        postedBlinds(low, high);
    hand = formatPlaceholders("%1 (%2/%3) - %4 UTC", hand, amountText(low), amountText(high), CText(seen));
    header.push_back(hand);

    // In table state 1 the dealer may still be about to change, so the first such event ahead
    // decides. Without one, the dealer of the state given stands. The index counts from zero,
    // hence the + 1 in the printed seat number.
    uint64_t button = state.m_dealerIdx;
    if (state.m_tableState == 1)
        walkAhead(
            [&button](const CClientGameStateBase& reached, const CAnimationEvent& event)
            {
                if (event.m_type != atChangeDealer)
                    return false;
                button = reached.m_dealerIdx;
                return true;
            });
    if (m_table.m_tour == 0)
    {
        header.push_back(formatPlaceholders("Table '%1'(%2) %3-max (%4) Seat #%5 is the button",
                                            m_table.m_name, m_table.m_tableId, m_table.m_seats,
                                            moneyTypeText(m_table.m_moneyType), button + 1));
    }
    else
    {
        // A tournament table is numbered by its place in the tournament's table list, counted from
        // one. If it isn't in the list, its id is printed instead.
        const std::vector<uint32_t> tables = m_model.tournamentsStore()->getIntList(m_table.m_tour);
        const auto found = std::find(tables.begin(), tables.end(), m_table.m_tableId);
        const uint64_t number =
            found == tables.end() ? m_table.m_tableId : static_cast<uint64_t>(found - tables.begin()) + 1;
        header.push_back(formatPlaceholders("Table '%1 %2'(%3) %4-max Seat #%5 is the button", m_table.m_tour,
                                            number, m_table.m_tableId, m_table.m_seats, button + 1));
    }
}

// Looks at coming events without disturbing the replay. The visitor returns true to stop; the walk
// also ends with the data or as soon as the table leaves state 1.
void CHandHistoryWriter::walkAhead(
    const std::function<bool(const CClientGameStateBase&, const CAnimationEvent&)>& visit) const
{
    // Works on a copy, since stepping m_position itself would make writeHand skip the events
    // looked at.
    CGamePosition ahead = m_position;
    for (;;)
    {
        CGameStatePtr pointer;
        CAnimationEvent event;
        // The order of the tests matters: the pointer is checked before it is read, and the
        // visitor is called only for an event that passed the rest.
        if (!step(ahead, pointer, event) || !pointer || pointer->m_tableState != 1 ||
            event.m_type == atEndData || visit(*pointer, event))
            return;
    }
}

// Both values are in and out: they keep what the caller put in unless a small and a big blind are
// both found.
void CHandHistoryWriter::postedBlinds(long long& small, long long& big) const
{
    long long posted[2] = {0, 0};
    walkAhead(
        [&posted](const CClientGameStateBase&, const CAnimationEvent& event)
        {
            if (event.m_type != atPlayerAction)
                return false;
            // Codes 6 and 7 are the small and big blind, mapped to slots 0 and 1. Only the first
            // amount of each is kept, so a further blind posted by another seat doesn't replace
            // it.
            for (const CEventItem& item : actionItems(event))
                if ((item.m_code == 6 || item.m_code == 7) && posted[item.m_code - 6] == 0)
                    posted[item.m_code - 6] = item.m_amount;
            // The big blind ends the search. Blinds merged into one event are all read before this
            // test, whatever their order.
            return posted[1] != 0;
        });
    if (posted[0] < 1 || posted[1] < 1)
        return;
    // A blind put all-in short says less than the level's.
    small = std::max(posted[0], posted[1] / 2);
    // Each blind is checked against the other. Posts of 20 and 100 give 50/100, because the small
    // one was short; posts of 50 and 60 give 50/100, because the big one was.
    big = std::max(posted[1], posted[0] * 2);
}

// Compares two states of one game seat by seat and writes at most one line for a seat. The result
// is a seat to be taken out of the hand, or kNoSeat.
uint64_t CHandHistoryWriter::writeSeatChanges(CLines& lines, CSummaries& summaries,
                                              const CClientGameState& current,
                                              const CClientGameState& previous, bool start,
                                              bool beforeHoleCards)
{
    // The start pass keeps lines from before the hole cards, the finish pass those from after
    // them, so a line goes into one of the two and not both. Only the writing depends on this; the
    // return values don't.
    const bool keep = start == beforeHoleCards;
    for (size_t i = 0; i < current.m_seats.size(); ++i)
    {
        const CClientSeat& c = current.m_seats[i];
        const CClientSeat& p = seatAt(previous, i);
        // A changed player id counts as leaving even if the seat is filled again at once.
        if (holdsPlayer(p) && (c.isBlank() || c.m_playerId != p.m_playerId))
        {
            if (keep)
                lines.push_back(formatPlaceholders("%1 leaves the table", playerName(p)));
            // With the client gone the remaining seats don't matter: the caller finds the missing
            // client index and ends the replay.
            if (current.m_clientIdx == kNoSeat)
                return kNoSeat;
        }
        else if (holdsPlayer(c) && (p.isBlank() || reserved(p)))
        {
            if (keep)
                lines.push_back(formatPlaceholders("%1 joins the table at seat #%2", playerName(c), i + 1));
        }
        else if (!c.isBlank() && !p.isBlank())
        {
            if (sitsOut(c) && !sitsOut(p))
            {
                // A seat that sits out without having put chips in hasn't taken part. It is handed
                // back so that the caller can clear its texts, and no line is written for it.
                if (!summaries[i].m_bet)
                    return i;
                if (keep)
                {
                    CText line = formatPlaceholders("%1: sits out ", playerName(c));
                    if (disconnected(c))
                        line += "while being disconnected";
                    lines.push_back(line);
                }
            }
            else if (!disconnected(c) && disconnected(p))
            {
                // The connection lines are reached only when the seat didn't start to sit out in
                // the same step; that case names the lost connection in its own line.
                if (keep)
                    lines.push_back(formatPlaceholders("%1 is connected ", playerName(c)));
            }
            else if (disconnected(c) && !disconnected(p))
            {
                if (keep)
                    lines.push_back(formatPlaceholders("%1 is disconnected ", playerName(c)));
            }
        }
    }
    return kNoSeat;
}

CAnimationEvent CHandHistoryWriter::antesPosted(const CAnimationEvent& event)
{
    // The antes of one record come as one event, the later ones merged into it as pairs of
    // amount and seat; as actions they are the ante move of each seat.
    CAnimationEvent posted =
        CAnimationEvent::playerAction(event.m_seatIdx, event.m_funds >= 1 ? 4 : 0, event.m_funds);
    // Puts each pair into the four-value form that actionItems reads: code, seat, amount, time-out
    // mark. A pair of 5 and 3 becomes 4, 3, 5, 0, the ante of 5 at index 3. An ante below one gets
    // code 0, which writeActions skips.
    for (size_t i = 0; i + 2 <= event.m_args.size(); i += 2)
    {
        const auto funds = static_cast<long long>(event.m_args[i]);
        posted.m_args.insert(posted.m_args.end(), {static_cast<uint64_t>(funds >= 1 ? 4 : 0),
                                                   event.m_args[i + 1], event.m_args[i], 0});
    }
    return posted;
}

std::vector<CHandHistoryWriter::CEventItem> CHandHistoryWriter::actionItems(const CAnimationEvent& event)
{
    std::vector<CEventItem> items;
    items.push_back({event.m_action, event.m_seatIdx, event.m_funds, event.isTimeOut()});
    // Merged actions come as code, seat, amount and time-out mark. The code goes through a signed
    // 64-bit value, so that a negative one stored as unsigned keeps its sign.
    for (const auto& merged : mergedItems(event))
        items.push_back({static_cast<int32_t>(static_cast<int64_t>(merged[0])), merged[1],
                         static_cast<long long>(merged[2]), merged[3] != 0});
    return items;
}

// Turns an event's actions into lines and keeps the bets and summary texts up to date. The
// bookkeeping runs in both passes, also where the line itself isn't kept. False means that the
// client's own seat is out of the hand.
bool CHandHistoryWriter::writeActions(CLines& lines, CLines& seatLines, CSummaries& summaries,
                                      const CClientGameState& current, const CClientGameState& base,
                                      std::vector<long long>& spent, const CAnimationEvent& event,
                                      const CText& street, bool start, bool beforeHoleCards)
{
    if (spent.size() < current.m_seats.size())
        spent.resize(current.m_seats.size(), 0);
    const bool keep = start == beforeHoleCards;
    const std::vector<CEventItem> items = actionItems(event);

    for (const CEventItem& item : items)
    {
        // Codes 0 and 38 leave no trace, neither a line nor a change to the seat's amounts. The
        // seat comes from the event, so it is checked against both lists before use.
        if (item.m_code == 0 || item.m_code == 38 || item.m_seat >= current.m_seats.size() ||
            item.m_seat >= summaries.size())
            continue;
        const CClientSeat& seat = current.m_seats[item.m_seat];
        SeatSummary& summary = summaries[item.m_seat];
        const CText name = playerName(seat);
        // The state may already hold the outcome of several actions, so the stack is worked out
        // from the record's base: with 1000 at the start and actions of 50 and 100, the second
        // begins with 950. Antes count as spent too.
        const long long chipsBefore = seatAt(base, item.m_seat).m_cash - spent[item.m_seat];
        spent[item.m_seat] += item.m_amount;
        // An empty text means that the seat has no action yet in this hand. Its first one opens
        // the summary line and, in the start pass, fixes the seat line with the chips held before
        // it.
        if (summary.m_text.empty())
        {
            summary.m_text = formatPlaceholders("Seat %1: %2 ", item.m_seat + 1, name);
            if (item.m_seat == current.m_dealerIdx)
                summary.m_text += "(button) ";
            if (start && item.m_seat < seatLines.size())
                seatLines[item.m_seat] = formatPlaceholders("Seat %1: %2 (%3 in chips)", item.m_seat + 1,
                                                            name, amountText(chipsBefore));
        }
        if (item.m_mark)
        {
            CText line = formatPlaceholders("%1 has timed out", name);
            if (disconnected(seat))
                line += " while being disconnected";
            if (keep)
                lines.push_back(line);
        }
        // The round's highest bet before this action: an all-in reads as the call, bet or raise
        // it is.
        long long highest = 0;
        // Has to run before the item's amount is added below, or the seat's own bet would hide
        // what it was facing.
        for (const SeatSummary& other : summaries)
            highest = std::max(highest, other.m_roundBet);
        const long long betBefore = summary.m_roundBet;
        // Only these moves raise the round's bet. The ante, code 4, is left out: after an ante of
        // 10, a call of 100 makes a round bet of 100, not 110.
        switch (item.m_code)
        {
        case 3:
        case 5:
        case 6:
        case 7:
        case 8:
        case 9:
        case kAllIn:
            // Counted per action: one state may carry several actions of the seat, or already
            // hold the round's bets in the pot.
            summary.m_roundBet += item.m_amount;
            break;
        default:
            break;
        }
        const CText prefix = name + ":";
        const CText amount = amountText(item.m_amount);
        // Amounts are whole units, so less than one left means that the stack is gone. The seat
        // must also have been dealt in.
        const bool allIn = inHand(seat) && chipsBefore - item.m_amount < 1;
        const auto withAllIn = [allIn](CText line)
        {
            if (allIn)
                line += " and is all-in";
            return line;
        };
        const auto streetText = [&street]() -> CText
        { return street.empty() ? CText("before Flop ") : formatPlaceholders("on the %1 ", street); };
        // The showdown mark is set only when more than one seat is counted here. Without it
        // writeSummary uses its plain form, which tells at most what was collected.
        const bool severalInHand = current.countSeatsWithFlag() > 1;
        CText line;
        switch (item.m_code)
        {
        case 1:
            line = formatPlaceholders("%1 folds", prefix);
            summary.m_text += "folded ";
            summary.m_text += streetText();
            if (!summary.m_bet)
                summary.m_text += "(didn't bet)";
            break;
        case 2:
            // A seat with no chips left can't act, so its check is passed over in silence.
            if (!(inHand(seat) && chipsBefore < 1))
                line = formatPlaceholders("%1 checks", prefix);
            break;
        case 3:
            // A call of nothing writes no line, yet the seat still counts as having bet.
            if (item.m_amount >= 1)
                line = withAllIn(formatPlaceholders("%1 calls %2", prefix, amount));
            summary.m_bet = true;
            break;
        case 4:
            line = withAllIn(formatPlaceholders("%1 posts the ante %2", prefix, amount));
            summary.m_bet = true;
            break;
        case 5:
            line = withAllIn(formatPlaceholders("%1 brings in %2", prefix, amount));
            summary.m_bet = true;
            break;
        case 6:
            line = withAllIn(formatPlaceholders("%1 posts small blind %2", prefix, amount));
            summary.m_text += "(small blind) ";
            summary.m_bet = true;
            break;
        case 7:
            line = withAllIn(formatPlaceholders("%1 posts big blind %2", prefix, amount));
            summary.m_text += "(big blind) ";
            summary.m_bet = true;
            break;
        case 8:
            line = withAllIn(formatPlaceholders("%1 bets %2", prefix, amount));
            summary.m_bet = true;
            break;
        // With a highest bet of 60 and 20 already in, adding 160 makes the round bet 180: it reads
        // "raises 120 to 180".
        case 9:
            // By how much the bet went up, and to what.
            line = withAllIn(formatPlaceholders("%1 raises %2 to %3", prefix,
                                                amountText(summary.m_roundBet - highest),
                                                amountText(summary.m_roundBet)));
            summary.m_bet = true;
            break;
        case 10:
            summary.m_handName = handName(seat, current);
            line = formatPlaceholders("%1 shows %2 (%3)", prefix, cardsText(seat.m_cards.cards()),
                                      summary.m_handName);
            if (severalInHand)
                summary.m_showdown = 10;
            break;
        case 11:
            line = formatPlaceholders("%1 mucks hand", prefix);
            if (severalInHand)
                summary.m_showdown = 11;
            break;
        // These codes take the seat out of the hand. Clearing its text also keeps it out of the
        // summary, which skips empty ones. For the client's own seat the whole hand is given up.
        case 12:
        case 13:
        case 14:
            summary.m_text.clear();
            if (start && item.m_seat < seatLines.size())
                seatLines[item.m_seat].clear();
            if (item.m_seat == current.m_clientIdx)
                return false;
            break;
        case 15:
            line = formatPlaceholders("%1 takes additional time", prefix);
            break;
        // The line depends on the highest bet before the move. With 100 to match and 20 already
        // in, 60 more makes 80 and is a call; 200 more makes 220 and reads "raises 120 to 220".
        // With no bet yet in the round it is a bet.
        case kAllIn:
            if (item.m_amount < 1)
                break;
            if (betBefore + item.m_amount <= highest)
                line = formatPlaceholders("%1 calls %2 and is all-in", prefix, amount);
            else if (highest < 1)
                line = formatPlaceholders("%1 bets %2 and is all-in", prefix, amount);
            else
                line = formatPlaceholders("%1 raises %2 to %3 and is all-in", prefix,
                                          amountText(summary.m_roundBet - highest),
                                          amountText(summary.m_roundBet));
            summary.m_bet = true;
            break;
        case 16:
            line = formatPlaceholders("%1 doesn't show hand", prefix);
            if (severalInHand)
                summary.m_showdown = 16;
            break;
        // Unlike a plain show, this leaves the showdown mark alone: the cards go into the summary
        // text as part of the fold.
        case 17:
        {
            summary.m_handName = handName(seat, current);
            const CText cards = cardsText(seat.m_cards.cards());
            line = formatPlaceholders("%1 folds and shows %2 (%3)", prefix, cards, summary.m_handName);
            summary.m_text += formatPlaceholders("folded and showed %1 (%2) ", cards, summary.m_handName);
            summary.m_text += streetText();
            if (!summary.m_bet)
                summary.m_text += "(didn't bet)";
            break;
        }
        default:
            line = formatPlaceholders("%1 %2 %3", prefix, playerActionText(item.m_code), amount);
            break;
        }
        // The line stays empty for moves that are passed over, and those must not leave a blank
        // line in the text.
        if (keep && !line.empty())
            lines.push_back(line);
    }
    return true;
}

void CHandHistoryWriter::writePotAwards(CLines& lines, CSummaries& summaries, const CClientGameState& current,
                                        const CClientGameState& /*previous*/, const CAnimationEvent& event,
                                        bool start, bool beforeHoleCards)
{
    const bool keep = start == beforeHoleCards;
    std::vector<CEventItem> items;
    items.push_back({event.m_action, event.m_seatIdx, event.m_funds, event.isUncalledBetReturn()});
    // The order of the values differs from that of merged actions: here it is seat, amount, pot
    // and the mark for an uncalled bet. In these items the code field carries the pot's index.
    for (const auto& merged : mergedItems(event))
        items.push_back({static_cast<int32_t>(static_cast<int64_t>(merged[2])), merged[0],
                         static_cast<long long>(merged[1]), merged[3] != 0});
    for (const CEventItem& item : items)
    {
        if (item.m_seat >= current.m_seats.size() || item.m_seat >= summaries.size())
            continue;
        const CText name = playerName(current.m_seats[item.m_seat]);
        // A returned bet was never won, so it is written at once and left out of the seat's
        // winnings and the pots. Counting it would also swell the total, which is the sum of the
        // winnings and the rake.
        if (item.m_mark)
        {
            if (keep)
                lines.push_back(
                    formatPlaceholders("Uncalled bet (%2) returned to %1", name, amountText(item.m_amount)));
            continue;
        }
        summaries[item.m_seat].m_collected += item.m_amount;
        // Zero and negative indexes both mean the main pot. The list grows to the highest index
        // met and fills gaps with zero: a first award from pot 2 gives three entries.
        const size_t pot = item.m_code > 0 ? static_cast<size_t>(item.m_code) : 0;
        if (m_potsCollected.size() <= pot)
            m_potsCollected.resize(pot + 1, 0);
        m_potsCollected[pot] += item.m_amount;
        // The animation merges later awards into an earlier one (an uncalled bet's): what was
        // collected is told where the hand ends, after the streets and the showdown.
        if (keep)
            m_collections.push_back({name, item.m_amount, pot});
    }
}

void CHandHistoryWriter::writeCollections(CLines& lines)
{
    // The pots are named after those collected from, as the summary names them.
    const size_t pots = m_potsCollected.size();
    for (const CCollection& item : m_collections)
    {
        const CText amount = amountText(item.m_amount);
        // One pot is just "pot", two are "main pot" and "side pot", and from three on the side
        // pots are numbered, starting with side pot-1.
        if (pots < 2)
            lines.push_back(formatPlaceholders("%1 collected %2 from pot", item.m_name, amount));
        else if (item.m_pot == 0)
            lines.push_back(formatPlaceholders("%1 collected %2 from main pot", item.m_name, amount));
        else if (pots == 2)
            lines.push_back(formatPlaceholders("%1 collected %2 from side pot", item.m_name, amount));
        else
            lines.push_back(
                formatPlaceholders("%1 collected %2 from side pot-%3", item.m_name, amount, item.m_pot));
    }
    // Emptying the list lets writeHand call this again after its loop without repeating lines.
    m_collections.clear();
}

void CHandHistoryWriter::writeStreet(CLines& lines, CText& street, const CClientGameState& current,
                                     const CClientGameState& /*previous*/)
{
    const std::vector<int> board = boardOf(current);
    const size_t n = board.size();
    // Waits until the newest card is face up. The place marked in m_streetAt is kept meanwhile, so
    // lines added during the wait end up after the street.
    if (n <= m_boardWritten || !lastCardShown(current.m_desk.m_board))
        return;
    // Each street dealt since the last line gets its own, also when a run-out deals several at once.
    const size_t full = m_parameters.m_boardCards;
    CLines streets;
    // Starts at the first count that ends a street and isn't written yet. With a board of five and
    // nothing written, a run-out to five goes through 3, 4 and 5 and gives flop, turn and river;
    // with three written, a fourth card gives only the turn.
    for (size_t cards = std::max(m_boardWritten + 1, full - 2); cards <= n; ++cards)
    {
        const std::vector<int> shown(board.begin(), board.begin() + static_cast<std::ptrdiff_t>(cards));
        if (cards + 2 == full)
        {
            street = "Flop";
            // Formatted twice: the inner call puts in the street's name and leaves %1 for the
            // outer call, which fills in the cards.
            streets.push_back(
                formatPlaceholders(formatPlaceholders("*** %1 *** %%1", street.toUpper()), cardsText(shown)));
            continue;
        }
        if (cards + 2 < full)
            continue;
        street = cards + 1 == full ? "Turn" : "River";
        // Turn and river show the earlier cards as one group and the new card as another.
        const std::vector<int> first(shown.begin(), shown.end() - 1);
        streets.push_back(formatPlaceholders(formatPlaceholders("*** %1 *** %%1 %%2", street.toUpper()),
                                             cardsText(first), cardsText({shown.back()})));
    }
    m_boardWritten = n;
    // The lines go in where the cards were first noticed, not at the end, so a showdown heading
    // pushed since then follows them. The mark is cleared for the next street.
    const size_t at = std::min(m_streetAt, lines.size());
    m_streetAt = kNoLine;
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(at), streets.begin(), streets.end());
}

void CHandHistoryWriter::writeTournamentFinish(CLines& lines, const CSummaries& summaries,
                                               const CClientGameState& current)
{
    const std::vector<Poker::CPlayerInTournamentInfo> players =
        m_model.tournamentsStore()->getList(m_table.m_tour);
    for (size_t i = 0; i < summaries.size() && i < current.m_seats.size(); ++i)
    {
        // A seat that put no chips in took no part in this hand, so its result isn't told here.
        if (!summaries[i].m_bet)
            continue;
        const CClientSeat& seat = current.m_seats[i];
        // The player id alone isn't enough; the entry index has to match as well, so the place
        // belongs to the entry seated here.
        const auto found = std::find_if(players.begin(), players.end(),
                                        [&seat](const Poker::CPlayerInTournamentInfo& player) {
                                            return player.m_recordId == seat.m_playerId &&
                                                   player.m_plEntryIdx == seat.m_playerEntryIdx;
                                        });
        // A place of -1 means that the player has no final place, so no line is written.
        if (found == players.end() || found->m_place == -1)
            continue;
        CText line = formatPlaceholders("%1 finished the tournament in %2 place", playerName(seat),
                                        ordinal(found->m_place));
        // Both parts of the prize are added up, and the amount is named only if the sum is above
        // zero.
        const long long prize = found->m_mainPrizeAmount + found->m_secondPrizeAmount;
        if (prize > 0)
            line += formatPlaceholders(" and received %1.", moneyText(prize));
        lines.push_back(line);
    }
}

void CHandHistoryWriter::writeSummary(CLines& lines, const CSummaries& summaries,
                                      const CClientGameState& current, const std::vector<long long>& pots,
                                      long long totalPot)
{
    lines.push_back("*** SUMMARY ***");
    // The pots as collected from, the rake on top: they add up to the total.
    CText pot = formatPlaceholders("Total pot %1 ", amountText(totalPot));
    // Pots of 300 and 100 with a rake of 20 read "Total pot 420 Main pot 300. Side pot 100. | Rake
    // 20". A single pot isn't listed apart from the total.
    if (pots.size() > 1)
    {
        pot += formatPlaceholders("Main pot %1. ", amountText(pots[0]));
        if (pots.size() == 2)
            pot += formatPlaceholders("Side pot %1. ", amountText(pots[1]));
        else
            for (size_t k = 1; k < pots.size(); ++k)
                pot += formatPlaceholders("Side pot-%1 %2. ", k, amountText(pots[k]));
    }
    pot += formatPlaceholders("| Rake %1 ", amountText(current.m_desk.m_rake));
    lines.push_back(pot);
    if (!current.m_desk.m_board.empty())
        lines.push_back(formatPlaceholders("Board %1", cardsText(boardOf(current))));
    for (size_t i = 0; i < summaries.size(); ++i)
    {
        const SeatSummary& summary = summaries[i];
        // Seats that never acted, or were taken out of the hand, have an empty text and get no
        // line.
        if (summary.m_text.empty())
            continue;
        const CClientSeat& seat = seatAt(current, i);
        // Cards are added only if the last one is known. The leading space belongs to them, so
        // that "mucked" or "showed" stands without a gap when there are none.
        const CText cards = lastCardShown(seat.m_cards)
                                ? formatPlaceholders(" %1", cardsText(seat.m_cards.cards()))
                                : CText();
        CText line = summary.m_text;
        // The mark set in writeActions picks the ending. A seat that showed and collected 250
        // reads "showed", its cards, "and won (250) with" and the hand's name; with nothing
        // collected it reads "lost" instead.
        switch (summary.m_showdown)
        {
        case 16:
            line += formatPlaceholders("collected (%1)", amountText(summary.m_collected));
            break;
        case 11:
            line += formatPlaceholders("mucked%1", cards);
            break;
        case 10:
            line += formatPlaceholders("showed%1 and ", cards);
            line += summary.m_collected < 1
                        ? CText("lost ")
                        : formatPlaceholders("won (%1) ", amountText(summary.m_collected));
            line += formatPlaceholders("with %1", summary.m_handName);
            break;
        default:
            // Covers seats without a showdown mark: a folded seat keeps its text as it is, and one
            // that won without a showdown gets the amount added.
            if (summary.m_collected > 0)
                line += formatPlaceholders("collected (%1)", amountText(summary.m_collected));
            break;
        }
        lines.push_back(line);
    }
}

} // namespace Poker::cdm
