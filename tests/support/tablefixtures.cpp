/*
 * Builds the tables, tournament and hands that table tests show. The add methods write into the
 * recording model's stores, while the methods returning a game state only build it and leave
 * storing to the caller. Most states start from one common table state and then set their own
 * cards, boards and results. One hold'em hand is different: a dealer and bots really play it from
 * a fixed seed, and recordHoldemHand feeds it to the model message by message.
 */
#include "tablefixtures.h"

#include "cbot.h"
#include "cdealer.h"
#include "crandomsource.h"

#include "logic/cardutils.h"
#include "records/table/ctableplayerinfo.h"
#include "records/tournament/ctournamentinfoex.h"

#include <stdexcept>
#include <string>

namespace Poker::testsupport
{

namespace
{

// Ranks run from 0 for a two to 12 for an ace: card(12, s) is an ace and card(3, s) a five. Suits
// run from 0 to 3.
int card(int rank, int suit)
{
    return Poker::makeCard(rank, suit);
}

// The common start of the built states: every seat taken, with ids counting up from
// kClientPlayerId and 1000 in cash. The client sits in seat 0 and the dealer in the last seat, so
// 6 seats give dealer 5. At least one seat is needed, as seats - 1 would wrap at zero. Cards,
// boards and pots are left for the caller to fill.
CClientGameState tableState(int32_t gameType, int32_t potType, size_t seats, uint32_t tableId,
                            uint32_t gameId)
{
    CClientGameState s(seats);
    s.m_gameType = gameType;
    s.m_potType = potType;
    s.m_tableId = tableId;
    s.m_gameId = gameId;
    s.m_tableState = 2;
    s.m_secPerMove = 15;
    for (size_t i = 0; i < seats; ++i)
    {
        CClientSeat& seat = s.m_seats[i];
        seat.m_playerId = uint32_t(CTableFixtures::kClientPlayerId + i);
        seat.m_nick = lum::base::CStringUtf8(("player" + std::to_string(i)).c_str());
        seat.m_cash = 1000;
        // Callers that fold a seat add kFolded with |=, which keeps these two flags.
        seat.m_stateFlags = CBaseSeat::kChanged | CBaseSeat::kDealt;
    }
    s.m_clientIdx = 0;
    s.m_dealerIdx = seats - 1;
    return s;
}

} // namespace

CTableFixtures::CTableFixtures(CRecordingDataModel& model) : m_model(model)
{
    // Makes the model's player the one in seat 0 of the states built here.
    m_model.m_playerId = kClientPlayerId;
}

// Stores the table and also returns it. A caller that needs further fields sets them on the
// returned value and must store it again, as addMixedTable and addTournamentTable do.
CTableInfoPermanent CTableFixtures::addCashTable(uint32_t tableId, int32_t gameType, int32_t potType,
                                                 int64_t smallBlind, int64_t bigBlind, uint64_t seats,
                                                 int32_t moneyType)
{
    CTableInfoPermanent table;
    table.m_tableId = tableId;
    table.m_name = "Fixture table";
    table.m_gameType = gameType;
    table.m_potType = potType;
    table.m_smallBlind = smallBlind;
    table.m_bigBlind = bigBlind;
    table.m_seats = seats;
    table.m_moneyType = moneyType;
    table.m_flags = 0;
    m_model.m_tables.setTableInfoPermanent(table);
    return table;
}

// Plays whole six-handed hands until one fits and returns its messages: one after beginHand, one
// after dealHand and one after each move. The states are those of seat 0, where clientPlayerId
// sits. It stores nothing, and throws when a bot move is refused or when none of the 100 seeds
// fits.
std::vector<CRecordedMessage> CTableFixtures::dealHoldemHand(uint32_t tableId, uint32_t gameId,
                                                             uint32_t clientPlayerId)
{
    // The first seed from kSeed on whose hand sees the flop with two players or more: the same
    // hand on every run.
    for (uint64_t seed = kSeed; seed < kSeed + 100; ++seed)
    {
        // The dealer and the bots draw from this one source, so the seed fixes both the cards and
        // the moves. A change in how either of them draws can make another seed the first that
        // fits.
        localroom::CSeededRandom random(seed);
        localroom::CDealerRules rules;
        rules.gameType = 'H';
        rules.potType = 'U';
        rules.smallBlind = 5;
        rules.bigBlind = 10;
        localroom::CDealer dealer(rules, 6, random);
        dealer.setTableIds(tableId, 0);
        dealer.setMoveTimer(15, 15);
        for (size_t i = 0; i < 6; ++i)
            dealer.seatPlayer(i, clientPlayerId + uint32_t(i), "player" + std::to_string(i), 1000);
        // Drops the events that seating the players raised, so that the first message holds only
        // those of beginHand.
        dealer.takeEvents();
        std::vector<CRecordedMessage> messages;
        // Pairs the events since the last message with the state they led to. Taking the events
        // empties the dealer's list, so no event lands in two messages.
        const auto publish = [&]
        {
            CRecordedMessage message;
            message.events = dealer.takeEvents();
            message.state = dealer.stateFor(0);
            messages.push_back(std::move(message));
        };
        dealer.beginHand(gameId);
        publish();
        dealer.dealHand();
        publish();
        size_t mostBoardCards = 0;
        // The limit of 200 moves ends a hand that would not finish; the check after the loop then
        // rejects its seed.
        for (int moves = 0; dealer.handRunning() && moves < 200; ++moves)
        {
            const size_t seat = dealer.activeSeat();
            const localroom::CBotMove move =
                localroom::chooseBotMove(dealer.options(), dealer.betAt(seat), dealer.cashAt(seat), random);
            std::string reason;
            if (!dealer.act(seat, move.action, move.amount, reason))
                throw std::runtime_error("the dealer refused a bot move: " + reason);
            publish();
            size_t inHand = 0;
            for (size_t i = 0; i < 6; ++i)
                inHand += dealer.inHand(i) ? 1 : 0;
            // The board counts only while two players are still in. Once three cards were seen
            // that way the hand qualifies, even if a later fold leaves one player; a hand won
            // before the flop stays at 0.
            if (inHand >= 2)
                mostBoardCards = std::max(mostBoardCards, messages.back().state.m_desk.m_board.size());
        }
        if (!dealer.handRunning() && mostBoardCards >= 3)
            return messages;
    }
    throw std::runtime_error("no seed dealt a hand that sees the flop");
}

std::vector<CRecordedMessage> CTableFixtures::recordHoldemHand()
{
    // Game type, pot type, blinds and seat count repeat the rules set in dealHoldemHand, so change
    // both together. The table is stored before the games store receives its states.
    addCashTable(kCashTableId, 'H', 'U', 5, 10, 6);
    std::vector<CRecordedMessage> messages = dealHoldemHand(kCashTableId, kHoldemGameId, kClientPlayerId);
    // Fed in the order of play, each state with the events that led to it.
    for (const CRecordedMessage& message : messages)
        m_model.m_games.addGameState(message.events, message.state);
    m_model.m_tables.addTableGame(kCashTableId, 0, kHoldemGameId);
    return messages;
}

// Works for up to 10 seats. The hands take card codes from 0 upwards, and 10 seats use 0 to 39;
// the boards take 51 down to 47 and 46 down to 42. An eleventh seat would reach 42 and 43 and
// repeat cards of the second board.
CClientGameState CTableFixtures::omahaHighLowTwoBoards(size_t seats)
{
    CClientGameState s = tableState('P', 'P', seats, kCashTableId, 9101);
    s.m_flags |= CClientGameStateBase::kTwoBoards;
    s.m_tableState = 3;
    // Four cards a seat from a fresh deck, then two boards of five.
    int next = 0;
    const auto draw = [&next] { return next++; };
    // Braced lists are evaluated from left to right, so seat 0 gets codes 0 to 3 and seat 1 gets 4
    // to 7.
    for (CClientSeat& seat : s.m_seats)
        seat.m_cards = CCardsSet(std::vector<int>{draw(), draw(), draw(), draw()});
    for (int i = 0; i < 5; ++i)
        s.m_desk.m_board.push_back(51 - i);
    for (int i = 0; i < 5; ++i)
        s.m_desk.m_secondBoard.push_back(46 - i);
    return s;
}

// The client's four cards are all given; the other seats have -1 twice and then two given cards.
// Seat 1 has ranks 3 and 9, seat 4 has ranks 6 and 12. Rank 12 is the highest there is, so the
// formula 8 + r allows no sixth seat.
CClientGameState CTableFixtures::studState()
{
    CClientGameState s = tableState('S', 'F', 5, kCashTableId, 9201);
    s.m_roundN = 3;
    for (size_t i = 0; i < s.m_seats.size(); ++i)
    {
        const int r = int(i);
        s.m_seats[i].m_cards =
            i == 0 ? CCardsSet(std::vector<int>{card(12, 0), card(12, 1), card(3, 2), card(7, 3)})
                   : CCardsSet(std::vector<int>{-1, -1, card(2 + r, 1), card(8 + r, 2)});
    }
    return s;
}

CClientGameState CTableFixtures::chinesePineappleState()
{
    CClientGameState s = tableState('I', 'F', 3, kCashTableId, 9301);
    s.m_chineseBatchIdx = 2;
    s.m_chineseBatchSize = 4;
    CCardsSet rows(std::vector<int>{card(12, 0), card(12, 1), card(0, 2), card(5, 0), card(6, 0), card(7, 0),
                                    card(8, 0), card(9, 0), card(1, 1), card(1, 2), card(1, 3), card(4, 1),
                                    card(4, 2)});
    // The group sizes cut the list in order and add up to its 13 cards: 3, 5 and 5. Only seat 0
    // gets cards here.
    rows.setGroups({3, 5, 5});
    s.m_seats[0].m_cards = rows;
    return s;
}

CTableInfoPermanent CTableFixtures::addMixedTable(uint32_t tableId)
{
    CTableInfoPermanent table = addCashTable(tableId, '#', 'F', 10, 20, 6);
    table.m_mixedGameTypeName = "Mix";
    // addCashTable stored the table before it had its mixed game name, so it is stored once more.
    m_model.m_tables.setTableInfoPermanent(table);
    return table;
}

// The hand of one moment at a mixed table: the table itself has type '#', while the state carries
// the type of the game being played, here 'O'. Pass the id given to addMixedTable so that the two
// belong together.
CClientGameState CTableFixtures::mixedTableState(uint32_t tableId)
{
    CClientGameState s = tableState('O', 'P', 6, tableId, 9401);
    s.m_mixedBatchIdx = 3;
    s.m_mixedBatchSize = 6;
    return s;
}

// Fills everything a bounty tournament's table is looked up by: the table, the tournament, three
// seated players and one awaited rebuy. Play is in money type 'T' but bounties are in 'R', so code
// mixing up the two shows. Players 0 and 1 have a bounty, only player 1 has a knockout reward, and
// player 2 has neither.
CTableInfoPermanent CTableFixtures::addTournamentTable()
{
    CTableInfoPermanent table = addCashTable(kTournamentTableId, 'H', 'U', 50, 100, 6, 'T');
    table.m_tour = kTournamentId;
    m_model.m_tables.setTableInfoPermanent(table);

    CTournamentInfoEx tournament;
    tournament.m_id = kTournamentId;
    tournament.m_moneyType = 'T';
    tournament.m_bnty_useBounty = true;
    tournament.m_bnty_bountyValue = 500;
    tournament.m_bnty_useProgressiveKnockout = true;
    tournament.m_bnty_progressiveKnockoutPart = 0.5;
    tournament.m_bnty_useKnockout = true;
    tournament.m_bnty_MoneyType = 'R';
    m_model.m_tournaments.setTournamentInfo(tournament);

    std::vector<CTablePlayerInfo> players(3);
    for (size_t i = 0; i < players.size(); ++i)
    {
        players[i].m_playerId = kClientPlayerId + uint32_t(i);
        players[i].m_playerEntryIdx = 0;
        players[i].m_entryCnt = 1;
        players[i].m_seatIdx = i;
    }
    players[0].m_bounty = true;
    players[1].m_bounty = true;
    players[1].m_bntyKnockoutReward = 1000;
    m_model.m_tables.setSeatedPlayers(kTournamentTableId, players);

    cdm::CAwaitingRebuyInfo rebuy;
    rebuy.tableId = kTournamentTableId;
    rebuy.secondsLeft = 30;
    // The player in seat 1 is the one waiting, not the client.
    rebuy.players[kClientPlayerId + 1] = {0};
    m_model.m_tournaments.setAwaitingRebuy(kTournamentId, rebuy);
    return table;
}

CClientGameState CTableFixtures::tournamentState() const
{
    CClientGameState s = tableState('H', 'U', 6, kTournamentTableId, 9501);
    s.m_tournId = kTournamentId;
    s.m_seats.resize(6);
    // Empties seats 3 to 5, to agree with the three players that addTournamentTable seats.
    for (size_t i = 3; i < 6; ++i)
        s.m_seats[i] = CClientSeat();
    s.m_tableState = 0;
    s.m_tablePauseType = 'B';
    s.m_pausedSec = 120;
    return s;
}

// --- the poker scene's hands ---

namespace
{

// Joins the rows into one list and marks where each ends by its size, so the order front, middle,
// back must stay. Cards in rest come last and belong to no row: sizes 1, 2 and 2 with two more
// cards make seven codes, of which the last two are not placed.
CCardsSet chineseRows(const std::vector<int>& front, const std::vector<int>& middle,
                      const std::vector<int>& back, const std::vector<int>& rest = {})
{
    std::vector<int> codes = front;
    codes.insert(codes.end(), middle.begin(), middle.end());
    codes.insert(codes.end(), back.begin(), back.end());
    codes.insert(codes.end(), rest.begin(), rest.end());
    CCardsSet set(codes);
    set.setGroupsKind(CCardsSet::GroupsChineseHands);
    set.setChineseHandSize(0, front.size());
    set.setChineseHandSize(1, middle.size());
    set.setChineseHandSize(2, back.size());
    return set;
}

} // namespace

// The client's 13 cards are in mixed order and not yet split into rows; every other seat has 13
// times -1. The active seat is 1, not the client's.
CClientGameState CTableFixtures::classicChineseDeal()
{
    CClientGameState s = tableState('N', 'F', 3, kCashTableId, 9501);
    s.m_tableState = 1;
    s.m_activeIdx = 1;
    s.m_seats[0].m_cards = CCardsSet(
        std::vector<int>{card(12, 3), card(3, 0), card(11, 2), card(0, 1), card(7, 3), card(9, 0), card(5, 2),
                         card(12, 1), card(2, 3), card(10, 0), card(6, 1), card(8, 2), card(4, 3)});
    for (size_t i = 1; i < s.m_seats.size(); ++i)
        s.m_seats[i].m_cards = CCardsSet(std::vector<int>(13, -1));
    return s;
}

// State 1 gives the client's cards as one ungrouped list, makes the client active and sets no
// results. Any other state gives every seat its rows, names and points. Each seat gets a whole
// suit, numbered like the seat, so at most four seats are possible.
CClientGameState CTableFixtures::classicChineseHand(size_t seats, int32_t state)
{
    CClientGameState s = tableState('N', 'F', seats, kCashTableId, 9510);
    s.m_tableState = state;
    s.m_activeIdx = state == 1 ? 0 : 255;
    std::string names;
    for (size_t i = 0; i < seats; ++i)
    {
        const int suit = int(i);
        std::vector<int> cards;
        for (int rank = 0; rank < 13; ++rank)
            cards.push_back(card(rank, suit));
        if (state == 1)
        {
            s.m_seats[i].m_cards = i == 0 ? CCardsSet(cards) : CCardsSet(std::vector<int>(13, -1));
            continue;
        }
        s.m_seats[i].m_cards =
            chineseRows({cards[0], cards[1], cards[2]}, {cards[3], cards[4], cards[5], cards[6], cards[7]},
                        {cards[8], cards[9], cards[10], cards[11], cards[12]});
        // A tab parts the rows of a hand and a line break parts the seats, with none after the
        // last.
        names += std::string(i == 0 ? "" : "\n") + "Four High\tNine High\tStraight Flush";
        CChinesePlayerHandResults results(uint32_t(kClientPlayerId + i));
        results.m_extraPoints = int(i) - 1;
        for (size_t row = 0; row < 3; ++row)
        {
            // The points are a fixed pattern, not worked out from the cards: seat 0 gets 1, -1, 1
            // and seat 1 gets -1, 1, -1, with bonuses 0, 1 and 2 by row.
            results.m_handResults.at(row).m_points = int(i + row) % 2 == 0 ? 1 : -1;
            results.m_handResults.at(row).m_bonusPoints = int(row);
        }
        s.m_chinesePlayerHandResults.push_back(results);
        // Starting at i + 1 lists each pair once: four seats give six results, and seats 0 and 3
        // get the value 3.
        for (size_t j = i + 1; j < seats; ++j)
            s.m_chineseP2PResults.push_back(CChineseP2PResult(
                uint32_t(kClientPlayerId + i), uint32_t(kClientPlayerId + j), int(j) - int(i)));
    }
    s.m_highCName = names.c_str();
    return s;
}

// The names, points and pair results are fixed texts and figures; changing a card changes none of
// them. lowPineappleBothFouled starts from this state, so a change here reaches it too.
CClientGameState CTableFixtures::pineappleShowdown()
{
    CClientGameState s = tableState('I', 'F', 3, kCashTableId, 9502);
    s.m_tableState = 3;
    // The client's hand stands in order: the full house in the middle, the straight flush behind.
    s.m_seats[0].m_cards = chineseRows({card(12, 0), card(12, 1), card(0, 2)},
                                       {card(10, 1), card(10, 2), card(10, 3), card(4, 1), card(4, 2)},
                                       {card(9, 0), card(8, 0), card(7, 0), card(6, 0), card(5, 0)});
    s.m_seats[1].m_cards = chineseRows({card(11, 3), card(3, 1), card(2, 0)},
                                       {card(9, 1), card(9, 2), card(6, 3), card(6, 2), card(1, 0)},
                                       {card(11, 0), card(11, 1), card(3, 3), card(3, 2), card(0, 0)});
    s.m_seats[2].m_cards = chineseRows({card(8, 3), card(7, 3), card(2, 2)},
                                       {card(10, 0), card(9, 3), card(8, 1), card(7, 1), card(5, 1)},
                                       {card(12, 2), card(12, 3), card(5, 3), card(5, 2), card(1, 1)});
    s.m_highCName = "Pair of Aces\tFull House\tStraight Flush\n"
                    "King High\tTwo Pair\tTwo Pair\n"
                    "Ten High\tStraight\tTwo Pair";
    const uint32_t a = kClientPlayerId;
    s.m_chineseP2PResults = {CChineseP2PResult(a, a + 1, 9), CChineseP2PResult(a, a + 2, -2),
                             CChineseP2PResult(a + 1, a + 2, 0)};
    // Indexed by player, then by row from front to back. The client's middle row, the full house,
    // has 1 point and a bonus of 10.
    const int points[3][3] = {{1, 1, 1}, {-1, 1, -1}, {-1, -1, 1}};
    const int bonus[3][3] = {{2, 10, 0}, {0, 0, 0}, {0, 0, 0}};
    for (uint32_t p = 0; p < 3; ++p)
    {
        CChinesePlayerHandResults results(a + p);
        results.m_extraPoints = p == 0 ? 3 : 0;
        for (size_t row = 0; row < 3; ++row)
        {
            results.m_handResults.at(row).m_points = points[p][row];
            results.m_handResults.at(row).m_bonusPoints = bonus[p][row];
        }
        s.m_chinesePlayerHandResults.push_back(results);
    }
    return s;
}

// Replaces the cards of seats 0 and 1, the names and all results of pineappleShowdown. Seat 2 is
// only marked as folded and keeps its cards from there; its line of names has just the two tabs,
// so there are still three lines of three columns.
CClientGameState CTableFixtures::lowPineappleBothFouled()
{
    CClientGameState s = pineappleShowdown();
    s.m_gameType = 'L';
    s.m_seats[0].m_cards = chineseRows({card(3, 1), card(2, 2), card(0, 3)},
                                       {card(12, 0), card(11, 1), card(10, 0), card(8, 2), card(5, 0)},
                                       {card(7, 0), card(7, 1), card(7, 2), card(9, 3), card(1, 0)});
    s.m_seats[1].m_cards = chineseRows({card(9, 0), card(6, 1), card(1, 2)},
                                       {card(4, 0), card(4, 1), card(7, 3), card(5, 2), card(0, 0)},
                                       {card(11, 0), card(11, 2), card(10, 1), card(8, 0), card(3, 3)});
    s.m_seats[2].m_stateFlags |= CBaseSeat::kFolded;
    s.m_highCName = "Five High\tAce High\tThree of a Kind\n"
                    "Jack High\tPair of Sixes\tPair of Kings\n"
                    "\t\t";
    const uint32_t a = kClientPlayerId;
    s.m_chineseP2PResults = {CChineseP2PResult(a, a + 1, 0), CChineseP2PResult(a, a + 2, 0),
                             CChineseP2PResult(a + 1, a + 2, 0)};
    // Fouled hands win no row and earn no royalty.
    for (CChinesePlayerHandResults& results : s.m_chinesePlayerHandResults)
    {
        results.m_extraPoints = 0;
        for (auto& row : results.m_handResults)
            row.m_points = row.m_bonusPoints = 0;
    }
    return s;
}

// Neither card is in a hand of pineappleShowdown or lowPineappleBothFouled, so both can be shown
// beside them without a repeat. chinesePineappleState does use card(1, 3).
std::vector<int> CTableFixtures::pineappleDiscards()
{
    return {card(1, 3), card(3, 0)};
}

// Hands in mid-deal: every seat has five cards in its rows, spread differently. Seat 0 also has
// two known cards outside the rows, and the active seat 2 has two entries of -1 there.
CClientGameState CTableFixtures::fourSeatOpenFace()
{
    CClientGameState s = tableState('F', 'F', 4, kCashTableId, 9503);
    s.m_tableState = 1;
    s.m_activeIdx = 2;
    s.m_seats[0].m_cards = chineseRows({card(12, 0)}, {card(9, 0), card(9, 1)}, {card(4, 1), card(4, 2)},
                                       {card(7, 2), card(2, 3)});
    s.m_seats[1].m_cards = chineseRows({card(11, 3)}, {card(8, 1), card(6, 2)}, {card(10, 0), card(10, 1)});
    s.m_seats[2].m_cards =
        chineseRows({card(3, 1)}, {card(5, 3), card(5, 1)}, {card(12, 2), card(11, 2)}, {-1, -1});
    s.m_seats[3].m_cards = chineseRows({card(0, 0), card(1, 0)}, {card(7, 3)}, {card(2, 1), card(3, 2)});
    return s;
}

// The hole cards use suits 0 and 1 and the boards suits 2 and 3, so no hole card repeats on a
// board. Seat 5, for example, has card(5, 0) and card(11, 1).
CClientGameState CTableFixtures::holdemRunTwice()
{
    CClientGameState s = tableState('H', 'U', 6, kCashTableId, 9504);
    s.m_flags |= CClientGameStateBase::kTwoBoards;
    s.m_tableState = 3;
    for (size_t i = 0; i < s.m_seats.size(); ++i)
        s.m_seats[i].m_cards = CCardsSet(std::vector<int>{card(int(i), 0), card(int(i) + 6, 1)});
    s.m_seats[4].m_stateFlags |= CBaseSeat::kFolded;
    s.m_seats[5].m_stateFlags |= CBaseSeat::kFolded;
    s.m_seats[1].m_extraFlags |= CBaseSeat::kExtraRunItTwice;
    // Both boards share the first three cards and part at the fourth, as when a hand is run twice
    // after the flop.
    s.m_desk.m_board = {card(12, 2), card(11, 2), card(10, 3), card(2, 2), card(3, 3)};
    s.m_desk.m_secondBoard = {card(12, 2), card(11, 2), card(10, 3), card(9, 2), card(8, 3)};
    s.m_pots = {600, 240};
    return s;
}

CClientGameState CTableFixtures::insuranceOffer()
{
    CClientGameState s = tableState('H', 'U', 6, kCashTableId, 9505);
    s.m_tableState = 2;
    s.m_activeIdx = 0;
    for (size_t i = 0; i < s.m_seats.size(); ++i)
        s.m_seats[i].m_cards = CCardsSet(std::vector<int>{card(int(i) + 1, 2), card(int(i) + 7, 3)});
    // Four board cards, so one is still to come. The three pots and two insurance amounts make
    // lists of different length.
    s.m_desk.m_board = {card(12, 0), card(12, 1), card(5, 2), card(9, 1)};
    s.m_pots = {900, 450, 120};
    s.m_insurances = {150, 75};
    return s;
}

} // namespace Poker::testsupport
