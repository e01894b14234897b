#pragma once
// Games and tables for the table windows' tests, over the real stores of a recording data model:
// a 6-max no-limit Hold'em hand dealt by the local room's dealer and bots from a fixed seed and
// recorded message by message as the client at seat 0 receives it, and built states of other
// games (Omaha high-low on two boards, stud, Chinese pineapple, a mixed table) and of a
// tournament table with a pause, bounties and a rebuy wait.

#include "recordingdatamodel.h"

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "records/table/ctableinfopermanent.h"

#include <cstdint>
#include <vector>

namespace Poker::testsupport
{

// One "GameState" message: the events that lead to the state, and the state.
struct CRecordedMessage
{
    std::vector<CAnimationEvent> events;
    CClientGameState state;
};

class CTableFixtures
{
public:
    static constexpr uint32_t kClientPlayerId = 500;
    static constexpr uint32_t kCashTableId = 31;
    static constexpr uint32_t kHoldemGameId = 9001;
    static constexpr uint32_t kTournamentId = 77;
    static constexpr uint32_t kTournamentTableId = 41;
    static constexpr uint64_t kSeed = 20261215;

    // The model's player becomes the client (kClientPlayerId).
    explicit CTableFixtures(CRecordingDataModel& model);

    // A cash table's record, kept in the tables store.
    CTableInfoPermanent addCashTable(uint32_t tableId, int32_t gameType, int32_t potType, int64_t smallBlind,
                                     int64_t bigBlind, uint64_t seats, int32_t moneyType = 'R');

    // The Hold'em hand at table kCashTableId (blinds 5/10, 'R'): every message into the games
    // store and the game into the table's list for entry 0. Returns the messages.
    std::vector<CRecordedMessage> recordHoldemHand();
    // The same hand's messages without any store.
    static std::vector<CRecordedMessage> dealHoldemHand(uint32_t tableId, uint32_t gameId,
                                                        uint32_t clientPlayerId);

    // Omaha high-low ('P'), every seat in the hand with open cards, two full boards.
    static CClientGameState omahaHighLowTwoBoards(size_t seats);
    // Seven-card stud ('S') on fourth street, the client at seat 0.
    static CClientGameState studState();
    // Chinese pineapple ('I'): the client at seat 0 with its rows set, batch 2 of 4.
    static CClientGameState chinesePineappleState();
    // A mixed table's record ('#', "Mix") and a state of its Omaha game (pot limit), batch 3 of 6.
    CTableInfoPermanent addMixedTable(uint32_t tableId);
    static CClientGameState mixedTableState(uint32_t tableId);

    // The tournament kTournamentId (chips 'T', bounty 500 and progressive knock-outs paid in 'R')
    // with table kTournamentTableId: the client at seat 0, a bounty player at seat 1 (rebuy wait
    // of 30 s for entry 0), seat 2 without bounty; the table paused for 120 s.
    CTableInfoPermanent addTournamentTable();
    CClientGameState tournamentState() const;

    // --- the poker scene's hands ---
    // Classic Chinese poker ('N', three seats): thirteen cards dealt at once, the client (seat 0)
    // sees its own and arranges them, the other seats hold backs; seat 1 acts first.
    static CClientGameState classicChineseDeal();
    // Classic Chinese at a table of the given seats, every seat dealt: at state 1 the client
    // acts with its thirteen cards unplaced and the others hold thirteen backs; at 3 every seat's
    // rows are shown and scored (row points, bonuses, extra points and the pairwise results).
    static CClientGameState classicChineseHand(size_t seats, int32_t state);
    // Pineapple ('I', three seats) after the showdown: every seat's three rows with names,
    // row, bonus and extra points and the pairwise results; the client discarded two cards.
    static CClientGameState pineappleShowdown();
    // The two cards the client discarded in pineappleShowdown().
    static std::vector<int> pineappleDiscards();
    // pineappleShowdown() at a 2-7 table, the third seat folded: the client's middle is ace-high,
    // the opponent's holds a pair of sixes, so both hands foul and score 0.
    static CClientGameState lowPineappleBothFouled();
    // An open-face table ('F') of four seats in its third deal: seat 2 acts, every seat shows
    // placed rows and the client holds unplaced cards.
    static CClientGameState fourSeatOpenFace();
    // A Hold'em hand run twice ('H', six seats): common flop, two turns and rivers, seat 1
    // marked for running it twice, two side pots.
    static CClientGameState holdemRunTwice();
    // An all-in on the turn with an insurance offer of two amounts and three side pots.
    static CClientGameState insuranceOffer();

    CRecordingDataModel& m_model;
};

} // namespace Poker::testsupport
