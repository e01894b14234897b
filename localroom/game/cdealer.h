#pragma once

#include "cchinesescoring.h"
#include "crandomsource.h"

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestate.h"

#include <cstdint>
#include <set>
#include <string>
#include <vector>

namespace localroom
{

// Player action codes the dealer takes and reports.
enum EPlayerAction : int
{
    paNone = 0,
    paFold = 1,
    paCheck = 2,
    paCall = 3,
    paAnte = 4,
    paBringIn = 5,
    paSmallBlind = 6,
    paBigBlind = 7,
    paBet = 8,
    paRaise = 9,
    paShowCards = 10,
    paDrawCards = 18,
    paStandPat = 19,
    paChinesePlay = 21, // places the open-face cards dealt: positions of the seat's cards, -1 between rows
    paAllIn = 28,
};

// Table phases as the game states carry them.
enum ETablePhase : int
{
    tpWaiting = 0,
    tpPlaying = 1,
    tpFinished = 3,
};

struct CDealerRules
{
    // 'H' Hold'em, '6' six-plus Hold'em, 'O' Omaha, 'P' Omaha high-low, 'X' Omaha 5; 'S' stud and
    // 'R' razz (antes, bring-in, up cards); 'D' 2-7 triple draw and 'B' badugi (blinds, three draws);
    // The Chinese family (no blinds; the small blind is a point's value): 'N' classic, all thirteen
    // cards at once; 'F' open face, five cards, then one a turn; 'U' five, then four and four;
    // 'I' Pineapple, 'L' its 2-7 kind with a low middle row and 'M' its progressive kind, five,
    // then four turns of three cards of which one is discarded
    int gameType = 'H';
    int potType = 'U'; // 'U' no limit, 'P' pot limit, 'F' fixed limit
    long long smallBlind = 1;
    long long bigBlind = 2;
    long long ante = 0;
    int rakePerMille = 0;  // of every pot that saw a flop
    long long rakeCap = 0; // 0: no cap
};

// What the seat to act may do; amounts are added from its stack.
struct CActionOptions
{
    std::set<int> actions;
    long long call = 0;      // to call (all-in when it is the whole stack)
    long long minRaise = 0;  // smallest bet or raise
    long long maxRaise = 0;  // largest bet or raise
    long long step = 0;      // smallest bet when nobody has bet
    std::size_t maxDraw = 0; // a draw: the most cards the seat may change
};

// One hand after another at one table: button and blinds, shuffling from the random source,
// betting rounds within the limits of the pot type, all-ins and side pots, showdown by the
// hand evaluator, rake, uncalled bets returned. Every step appends the animation events that
// lead from the last state handed out to the next; the states are built from the dealer's own
// model, never by applying those events, so replaying them is a real check.
class CDealer
{
public:
    CDealer(const CDealerRules& rules, std::size_t seatCount, IRandomSource& random);

    // Seats. A seat taken during a hand plays from the next hand on.
    void seatPlayer(std::size_t seat, std::uint32_t playerId, const std::string& nick, long long cash);
    // Folds a player who is in the hand first; the stack leaves with the player.
    long long removePlayer(std::size_t seat);
    // The player leaves at once, also from a hand that goes on without him: he folds, his stack
    // (what he has not put in) leaves with him, and the seat, empty, keeps what he put in for the
    // pot until freeLeftSeats() after the hand. The stack returned; -1 when the player stays
    // seated until the hand is over, as removePlayer() has it (a Chinese hand scores his rows).
    long long leaveNow(std::size_t seat);
    // The player who left the running or last hand from the seat (0: none), and that seat.
    std::uint32_t leaverAt(std::size_t seat) const { return m_seats.at(seat).leftBy; }
    std::size_t leftSeatOf(std::uint32_t playerId) const;
    bool hasLeftSeats() const;
    // A seat a leaver's hand still holds: not free, not occupied.
    bool isHeld(std::size_t seat) const { return m_seats.at(seat).leftBy != 0; }
    // Frees the seats left in a hand that is over.
    void freeLeftSeats();
    void setSittingOut(std::size_t seat, bool out);
    // A tournament deals the seats that sit out too: they post their blinds and antes and have
    // their turns taken for them. Elsewhere a seat that sits out is left out of the deal.
    void setDealsSittingOut(bool deals) { m_dealsSittingOut = deals; }
    void setReserved(std::size_t seat, bool reserved);
    // A seat without automatic blinds is offered its blind as a move (small blind 6, big blind 7);
    // folding or timing out then declines it and sits the seat out. Seats post automatically
    // unless told otherwise.
    void setAutoBlinds(std::size_t seat, bool automatic) { m_seats.at(seat).autoBlinds = automatic; }
    bool autoBlinds(std::size_t seat) const { return m_seats.at(seat).autoBlinds; }
    // The blind the active seat is asked to post (paSmallBlind, paBigBlind), 0 when none.
    int awaitingBlind() const { return m_awaitingBlind; }
    void addCash(std::size_t seat, long long amount);
    // Takes chips off the seat's cash (not its bets); false when the seat holds fewer.
    bool takeCash(std::size_t seat, long long amount);
    bool isOccupied(std::size_t seat) const { return m_seats.at(seat).playerId != 0; }
    bool isReserved(std::size_t seat) const { return m_seats.at(seat).reserved; }
    std::uint32_t playerAt(std::size_t seat) const { return m_seats.at(seat).playerId; }
    long long cashAt(std::size_t seat) const { return m_seats.at(seat).cash; }
    long long betAt(std::size_t seat) const { return m_seats.at(seat).bet; }
    // What the seat put into the running hand (antes, blinds, bets); 0 between hands.
    long long committedAt(std::size_t seat) const
    {
        return m_phase == tpPlaying ? m_seats.at(seat).committed : 0;
    }
    bool sittingOut(std::size_t seat) const { return m_seats.at(seat).sittingOut; }
    bool inHand(std::size_t seat) const { return m_seats.at(seat).inHand && m_phase == tpPlaying; }
    std::size_t seatCount() const { return m_seats.size(); }
    std::size_t seatOf(std::uint32_t playerId) const; // kNoSeat when not seated
    std::size_t freeSeat() const;                     // kNoSeat when full

    void setRules(const CDealerRules& rules)
    {
        m_rules = rules;
        applyRules();
    }
    const CDealerRules& rules() const { return m_rules; }
    void setTableIds(std::uint32_t tableId, std::uint32_t tournId)
    {
        m_tableId = tableId, m_tournId = tournId;
    }
    void setTournamentLevel(std::uint32_t level) { m_level = level; }
    void setMoveTimer(std::uint32_t secPerMove, std::uint32_t secRemains)
    {
        m_secPerMove = secPerMove;
        m_secRemains = secRemains;
    }
    // How many times the move seconds the seat's turn gets: one for every three cards, begun,
    // that a Chinese turn deals (thirteen at once get five), else one.
    std::uint32_t moveTimeFactor(std::size_t seat) const;

    // Two or more seats with chips that are dealt in (not sitting out, unless those are dealt).
    bool canStartHand() const;
    // Resets the seats for hand gameId (the state then carries no events: it opens a new game),
    // then posts, deals and gives the turn; those steps are the events of the following state.
    void beginHand(std::uint32_t gameId);
    void dealHand();
    bool handRunning() const { return m_phase == tpPlaying; }
    int phase() const { return m_phase; }
    std::uint32_t gameId() const { return m_gameId; }
    // The game id the states carry before the first hand (0: none yet): a player seated alone at
    // a new table is a game the client keeps and draws. The first hand takes an id of its own.
    std::uint32_t waitingGameId() const { return m_waitingGameId; }
    void setWaitingGameId(std::uint32_t gameId) { m_waitingGameId = gameId; }
    std::size_t activeSeat() const { return m_active; }

    CActionOptions options() const;
    // amount: the chips a bet or raise adds to the seat's bet this round (0: the smallest);
    // clamped into range. A draw (paDrawCards) names the positions of the cards it changes.
    // False, with the reason, when the move is not allowed.
    bool act(std::size_t seat, int action, long long amount, std::string& reason,
             const std::vector<int>& cardIndexes = {});
    // The timer ran out: check when free, stand pat in a draw, else fold.
    void timeOut(std::size_t seat);

    // The state as a seat sees it (kNoSeat: a watcher): other hands hidden until shown.
    Poker::CClientGameState stateFor(std::size_t viewer) const;
    // Every event since the last take.
    std::vector<Poker::CAnimationEvent> takeEvents();

    // The last or current hand, for the hand store: who was dealt in, their cards and whether
    // they were shown, whether they put chips in before the flop voluntarily or raised there.
    bool dealtIn(std::size_t seat) const { return m_seats.at(seat).inHand; }
    const std::vector<int>& cardsAt(std::size_t seat) const { return m_seats.at(seat).cards; }
    bool shownAt(std::size_t seat) const { return m_seats.at(seat).shown; }
    bool voluntaryAt(std::size_t seat) const { return m_seats.at(seat).voluntary; }
    bool raisedPreflopAt(std::size_t seat) const { return m_seats.at(seat).raisedPreflop; }
    const std::vector<int>& board() const { return m_board; }
    // Every chip that went into the last hand's pots, rake included.
    long long lastHandPot() const { return m_lastHandPot; }
    long long lastHandRake() const { return m_lastHandRake; }

    // Chips on the table: stacks, bets, the pot and the rake taken so far.
    long long chipsInPlay() const;
    long long rakeTaken() const { return m_rakeTotal; }
    // Per hand: what each seat won (net of its own contribution), for tests and tournaments.
    const std::vector<long long>& lastWinnings() const { return m_lastWinnings; }
    // Per hand: the showdown's winners of each pot, high and low halves, for tests.
    struct CPotResult
    {
        long long amount = 0;
        std::vector<std::size_t> eligible;
        std::vector<std::size_t> highWinners;
        std::vector<std::size_t> lowWinners;
    };
    const std::vector<CPotResult>& lastPots() const { return m_lastPots; }
    // What each pot of the last hand paid to each seat, in paying order.
    struct CAward
    {
        std::size_t pot = 0;
        std::size_t seat = 0;
        long long amount = 0;
    };
    const std::vector<CAward>& lastAwards() const { return m_lastAwards; }
    // Per hand: the players' moves in order (blinds, bring-in, bets, folds), each with its betting
    // round and the chips it put in.
    struct CMove
    {
        int round = 0;
        std::string nick;
        int action = 0;
        long long amount = 0;
    };
    const std::vector<CMove>& handMoves() const { return m_handMoves; }
    // The name of a betting round of this game ("Preflop", "Flop", ... for board games).
    std::string roundName(int round) const;
    // All-in insurance: a board game's run-out between two players stops after the flop and after
    // the turn (the state shows pause 'I' for the seconds given) until continueRunOut().
    void setHoldRunOut(bool hold, std::uint32_t seconds)
    {
        m_holdRunOut = hold;
        m_holdSeconds = seconds;
    }
    bool runOutHeld() const { return m_runOutHeld && m_phase == tpPlaying; }
    // Deals the next street of a held run-out (and holds again or ends the hand).
    void continueRunOut();
    // The seats still contending for the pot.
    std::vector<std::size_t> contenders() const;
    // Open-face Chinese: the rows a seat placed, and the placement a bot or the timer makes for
    // the cards it holds unplaced (in the form the seat sends: positions, -1 between rows).
    const CChineseRows& chineseRowsAt(std::size_t seat) const { return m_seats.at(seat).rows; }
    std::vector<int> chinesePlacementFor(std::size_t seat) const;
    // The arrangement a seat made so far of the cards it is to place (positions as above, any
    // number up to the turn's count): the timer's placement keeps it and places the rest.
    bool holdChinesePlacement(std::size_t seat, const std::vector<int>& positions, std::string& reason);
    // Per hand: the points each seat scored against each other (player first), and in all.
    const std::vector<Poker::CChineseP2PResult>& chineseResults() const { return m_chineseP2P; }
    const std::vector<int>& chinesePoints() const { return m_chinesePoints; }
    // The cards a seat dealt in a Pineapple kind discarded this hand.
    const std::vector<int>& chineseDiscardsAt(std::size_t seat) const { return m_seats.at(seat).discards; }
    // The cards of the seat's fantasy hand: this hand's while it runs, else the one it earned
    // for the next hand (0 for none).
    std::size_t fantasyCardsAt(std::size_t seat) const;
    // Test seam: the next hand deals these cards from the top of the deck first.
    void stackDeck(const std::vector<int>& topCards) { m_stacked = topCards; }

    static constexpr std::size_t kNoSeat = 255;

private:
    enum class EFamily
    {
        Board,   // blinds and a board
        Stud,    // antes, bring-in, up cards, no board
        Draw,    // blinds, draws between the betting rounds
        Chinese, // open-face rows, scored pairwise
    };

    struct CSeat
    {
        std::uint32_t playerId = 0;
        std::uint32_t leftBy = 0; // the player who left the hand from this seat, now empty
        std::string nick;
        long long cash = 0;
        long long bet = 0;       // this round
        long long ante = 0;      // posted, not yet gathered
        long long committed = 0; // this hand
        std::vector<int> cards;
        bool inHand = false;
        bool folded = false;
        bool acted = false;
        bool shown = false;
        bool sittingOut = false;
        bool reserved = false;
        bool autoBlinds = true;
        bool voluntary = false;
        bool raisedPreflop = false;
        bool drawn = false;            // in the running draw
        CChineseRows rows;             // open-face rows placed
        std::vector<int> pending;      // open-face cards dealt, not yet placed
        std::vector<int> discards;     // Pineapple cards dealt and not placed
        std::size_t chineseTurn = 0;   // turns placed this hand
        CChineseRows heldPositions;    // this turn's arrangement so far, positions per row
        std::size_t fantasyCards = 0;  // this hand is a fantasy hand of so many cards
        std::size_t fantasyEarned = 0; // the next hand's fantasy cards
    };

    struct CStakes
    {
        long long smallBlind;
        long long bigBlind;
        long long ante;
        long long smallBet; // bet size of the first two rounds
        long long bigBet;   // of the last two
        long long bringIn;  // stud
    };

    void applyRules();
    // Posts or asks for the blinds still due, then deals the cards.
    void continueBlinds();
    void postBlind(std::size_t seat, bool small);
    // The seat declines its blind or leaves before the cards: it is out of this hand.
    void dropBeforeCards(std::size_t seat);
    // The active seat loses its turn without a move of its own (another seat's leave ended the
    // hand): an action of none by it takes the turn away in the clients' states too.
    void takeTurnAway();
    void dealCards();
    bool contender(std::size_t seat) const;
    bool canAct(std::size_t seat) const;
    std::size_t nextSeat(std::size_t from, bool (CDealer::*test)(std::size_t) const) const;
    bool eligibleForHand(std::size_t seat) const;
    int handCards() const;
    long long betUnit() const;
    void putChips(std::size_t seat, long long amount);
    void advance();
    bool roundComplete() const;
    void endRound();
    // After a betting round: the next street, draw or the showdown; `resumed` deals the street a
    // held run-out stopped before.
    void nextStage(bool resumed = false);
    void startBetting(std::size_t firstToAct);
    void dealBoard(std::size_t count);
    void dealStreet();
    void postBringIn();
    // The stud seat whose up cards show the best hand (acts first from fourth street on).
    std::size_t bestShowing() const;
    bool cardOpen(std::size_t position) const;
    bool cardOpenFace(std::size_t position) const;
    void startDraw();
    void nextDrawer(std::size_t after);
    bool draw(std::size_t seat, const std::vector<int>& positions, std::string& reason);
    int lastRound() const { return m_family == EFamily::Stud ? 4 : 3; }
    int reportedRound() const;
    void finishHand();
    void awardPots();
    // Open-face Chinese: the turn passes seat by seat, each round dealing the seat to act its cards.
    void nextChineseTurn();
    bool placeChinese(std::size_t seat, const std::vector<int>& positions, std::string& reason,
                      bool byClock = false);
    void scoreChinese();
    void syncChineseCards(CSeat& s) const;
    // The cards dealt and placed in each of the seat's turns this hand.
    std::vector<CChineseTurn> chineseTurnsOf(const CSeat& s) const;
    // Classic Chinese and fantasy hands are placed face down until the showdown.
    bool chineseHandHidden(const CSeat& s) const;
    void emit(const Poker::CAnimationEvent& event);
    int drawCard();
    std::vector<long long> potAmounts() const;

    CDealerRules m_rules;
    CStakes m_stakes{};
    IRandomSource& m_random;
    std::vector<CSeat> m_seats;
    std::vector<int> m_deck;
    std::vector<int> m_stacked;
    std::vector<int> m_board;
    std::vector<int> m_muck; // discarded in draws, shuffled in when the deck runs out
    std::vector<bool> m_openCards;
    EFamily m_family = EFamily::Board;
    bool m_drawing = false;
    std::vector<long long> m_pots; // as last gathered: main pot first
    std::vector<Poker::CAnimationEvent> m_events;
    std::vector<CMove> m_handMoves;
    std::vector<long long> m_lastWinnings;
    std::vector<CPotResult> m_lastPots;
    std::vector<CAward> m_lastAwards;
    std::vector<Poker::CChineseP2PResult> m_chineseP2P;
    std::vector<Poker::CChinesePlayerHandResults> m_chinesePlayerResults;
    std::vector<int> m_chinesePoints;
    long long m_deskPot = 0;
    long long m_deskRake = 0;
    long long m_rakeTotal = 0;
    long long m_lastHandPot = 0;
    long long m_lastHandRake = 0;
    long long m_currentBet = 0;
    long long m_lastRaise = 0;
    int m_raises = 0;
    int m_round = 0;
    int m_awaitingBlind = 0;
    int m_blindStage = 2; // 0: the small blind is due, 1: the big blind, 2: both done
    int m_phase = tpWaiting;
    bool m_flopSeen = false;
    bool m_holdRunOut = false;
    bool m_runOutHeld = false;
    bool m_dealsSittingOut = false;
    std::uint32_t m_holdSeconds = 0;
    std::size_t m_button = kNoSeat;
    std::size_t m_sb = kNoSeat;
    std::size_t m_bb = kNoSeat;
    std::size_t m_active = kNoSeat;
    std::size_t m_lastActor = kNoSeat;
    std::uint32_t m_gameId = 0;
    std::uint32_t m_waitingGameId = 0;
    std::uint32_t m_tableId = 0;
    std::uint32_t m_tournId = 0;
    std::uint32_t m_level = 0;
    std::uint32_t m_secPerMove = 0;
    std::uint32_t m_secRemains = 0;
};

} // namespace localroom
