#pragma once

#include "cdm/stores/cgameposition.h"

#include "config/cvaluetextconverter.h"
#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"
#include "logic/cgameparameters.h"
#include "records/table/ctableinfopermanent.h"
#include "records/tournament/ctournamentinfoex.h"

#include "lum/base/cstringutf8.h"
#include "lum/base/datetime.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace Poker::cdm
{

class CClientDataModel;

// Writes the text hand histories of the board games the logged-in player takes part in: an
// opening block when the hole cards are dealt, a closing block when the hand is over or the
// player leaves the seat, each made by replaying the stored game from its first event. One object
// per call; everything per game lives in the games store.
class CHandHistoryWriter
{
public:
    using CText = lum::base::CStringUtf8;
    using CLines = std::vector<CText>;

    CHandHistoryWriter(CClientDataModel& model, const Poker::CTableInfoPermanent& table,
                       const Poker::CTournamentInfoEx& tournament, uint32_t gameId,
                       const lum::base::IClock& clock = lum::base::systemClock());

    // Opens or closes the hand's file when the newest stored state calls for it. Logs and
    // swallows every error.
    void processGameState(const CText& folder);
    // The player leaves the table (entry playerEntryIdx) while its newest hand's file is open:
    // the room sends no more of that hand, so its closing block is written now, the moves seen
    // and then his leave. Logs and swallows every error.
    static void tableLeft(CClientDataModel& model, uint32_t tableId, uint32_t playerEntryIdx,
                          const lum::base::IClock& clock = lum::base::systemClock());
    // Replays the game and writes the opening (start) or the closing block into folder. The
    // opening block is written only at the deal; false when the pass wrote nothing.
    bool writeHand(const CText& folder, bool start);
    // The hand's file name for the current UTC day.
    CText fileName() const;

    // Appends lines to folder/name; a new file starts with the UTF-8 byte-order mark, an existing
    // one gets two empty lines first when separate is set.
    static void writeLines(const CText& folder, const CText& name, const CLines& lines, bool separate);
    // Throws lum::base::EOSError "Cannot create path: <folder>".
    static void createPath(const CText& folder);
    // Characters file systems refuse and control characters become "_"; cut to 255 bytes.
    static CText safeFileName(const CText& text);
    // Deletes the hand-history files of the folder whose name's date lies more than days back.
    // Links are neither followed nor deleted. Returns how many went.
    static int removeOldFiles(const CText& folder, int days,
                              const lum::base::IClock& clock = lum::base::systemClock());
    // Whether the game type is one whose hands are written.
    static bool isWrittenGameType(int32_t gameType);

    // Name tables and number words.
    static CText rankText(int rank);
    static CText suitText(int suit);
    static CText cardText(int card);
    static CText cardsText(const std::vector<int>& cards);
    static CText romanNumeral(int32_t number);
    static CText ordinal(int32_t number);

    CText moneyTypeText(int32_t code) const;
    CText playerActionText(int32_t code) const;
    CText gameTypeText(int32_t code) const;
    CText potTypeText(int32_t code) const;

private:
    struct SeatSummary
    {
        CText m_text;
        bool m_bet = false;
        // Put in during the current betting round, counted action by action.
        long long m_roundBet = 0;
        int m_showdown = 0;
        CText m_handName;
        int64_t m_collected = 0;
    };
    using CSummaries = std::vector<SeatSummary>;

    // One action or pot award of an event, the event's own first.
    struct CEventItem
    {
        int32_t m_code = 0;
        uint64_t m_seat = CAnimationEvent::kNoSeat;
        long long m_amount = 0;
        bool m_mark = false;
    };

    void initNameTables();
    // A fresh position at the game's first event, posting no notification.
    CGamePosition startPosition() const;
    // Steps pos once; false when that fails. state: the state reached; before: the state the
    // event started from, when asked for.
    bool step(CGamePosition& pos, CGameStatePtr& state, CAnimationEvent& event,
              CGameStatePtr* before = nullptr) const;
    const CClientGameState* pokerState(const CGameStatePtr& state) const;

    void writeHeader(CLines& header, const CClientGameState& state);
    // Steps a copy of the position through the hand (table state 1), each step to visit, until
    // visit returns true.
    void
    walkAhead(const std::function<bool(const CClientGameStateBase&, const CAnimationEvent&)>& visit) const;
    // The first small and big blind posted in the hand ahead of the position; unchanged when the
    // hand has not both.
    void postedBlinds(long long& small, long long& big) const;
    // The antes of an ante event (its own and those merged into it) as one player-action event.
    static CAnimationEvent antesPosted(const CAnimationEvent& event);
    // The actions of a player-action event, its own first.
    static std::vector<CEventItem> actionItems(const CAnimationEvent& event);
    uint64_t writeSeatChanges(CLines& lines, CSummaries& summaries, const CClientGameState& current,
                              const CClientGameState& previous, bool start, bool beforeHoleCards);
    // A seat's chips before an action are those of base, the state before the stored state that
    // carries the action, less what the seat's earlier actions of that state put in (spent): the
    // chips an event moves may come before or after it.
    bool writeActions(CLines& lines, CLines& seatLines, CSummaries& summaries,
                      const CClientGameState& current, const CClientGameState& base,
                      std::vector<long long>& spent, const CAnimationEvent& event, const CText& street,
                      bool start, bool beforeHoleCards);
    void writePotAwards(CLines& lines, CSummaries& summaries, const CClientGameState& current,
                        const CClientGameState& previous, const CAnimationEvent& event, bool start,
                        bool beforeHoleCards);
    // The collection lines held back by writePotAwards.
    void writeCollections(CLines& lines);
    void writeStreet(CLines& lines, CText& street, const CClientGameState& current,
                     const CClientGameState& previous);
    void writeTournamentFinish(CLines& lines, const CSummaries& summaries, const CClientGameState& current);
    // pots: what was collected from each pot, main pot first.
    void writeSummary(CLines& lines, const CSummaries& summaries, const CClientGameState& current,
                      const std::vector<long long>& pots, long long totalPot);

    // An amount of the game: tournament chips at a tournament's table, else the table's money.
    CText amountText(long long amount) const;
    // Money paid or won (a tournament's buy-in, fee and prizes) in the table's money.
    CText moneyText(long long amount) const;
    CText playerName(const CClientSeat& seat) const;
    CText handName(const CClientSeat& seat, const CClientGameState& state) const;
    int holeCardCount() const;
    bool isDeal(const CClientGameState& current, const CClientGameState& previous) const;
    static size_t cardCount(const CClientGameStateBase& state);
    // A blank seat for an index the state lacks.
    static const CClientSeat& seatAt(const CClientGameStateBase& state, uint64_t index);

    CClientDataModel& m_model;
    Poker::CTableInfoPermanent m_table;
    Poker::CTournamentInfoEx m_tournament;
    const lum::base::IClock& m_clock;
    CGamePosition m_position;
    Poker::CGameParameters m_parameters;
    // The last state a step reached (the hand's state for the file name).
    CClientGameState m_holder;

    // The closing block ends with the player's leave, the hand's end unseen.
    bool m_leaving = false;

    // Per pass: what was collected from each pot and how many pots the awards name; the board
    // cards the street lines showed; where the lines of streets dealt but not yet shown go.
    static constexpr size_t kNoLine = static_cast<size_t>(-1);
    std::vector<long long> m_potsCollected;
    struct CCollection
    {
        CText m_name;
        long long m_amount = 0;
        size_t m_pot = 0;
    };
    std::vector<CCollection> m_collections;
    size_t m_boardWritten = 0;
    size_t m_streetAt = kNoLine;

    Poker::CValueTextConverter m_moneyTypes{"MoneyType", "unknown MT"};
    Poker::CValueTextConverter m_playerActions{"PlayerAction", "unknown PA"};
    Poker::CValueTextConverter m_gameTypes{"GameType", "unknown GT"};
    Poker::CValueTextConverter m_potTypes{"PotType", "unknown PT"};
};

} // namespace Poker::cdm
