#pragma once

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <vector>

namespace Poker
{

// The rules of one game: card counts, stakes, draws and round names of a game
// type played with a pot type and the table's stakes. Amounts are in minor units.
//
// The constructors never throw: when the arguments are refused they log the
// error, leave every member not yet computed at zero and isValid() false.
class CGameParameters
{
public:
    explicit CGameParameters(int32_t gameType);
    CGameParameters(int32_t gameType, int32_t potType);
    CGameParameters(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind, int64_t ante);

    // (Re)computes every member; throws lum::base::ELogicError on bad input.
    // After a refused stake nothing is changed; after an unknown game type the
    // object holds the two codes and zeros.
    void initBy(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind, int64_t ante);
    // Adjusts the stakes for the current game of a mixed-game table, then initBy (may throw).
    void initByMixedGame(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind,
                         int64_t ante, bool mixHasFixedLimit, bool isTournamentTable);

    // False after a constructor caught an error of initBy; lastError() then holds its text.
    bool isValid() const { return m_valid; }
    const lum::base::CStringUtf8& lastError() const { return m_lastError; }

    // Predicates on bare codes.
    static bool isValidGameType(int32_t gameType);
    static bool isChineseFamilyGame(int32_t gameType);
    static bool isHoldemGameType(int32_t gameType);
    static bool isBlindsFamilyGame(int32_t gameType);
    static bool isDrawGameType(int32_t gameType);
    static bool isStudFamilyGame(int32_t gameType);
    static bool isRummyFamilyGame(int32_t gameType);
    static bool isMixedGame(int32_t gameType) { return gameType == '#'; }

    bool isChineseFamilyGame() const { return isChineseFamilyGame(m_gameType); }
    bool isSixPlusHoldem() const { return m_gameType == '6'; }
    uint64_t maxPlayers() const;
    uint32_t drawRoundsCount() const;
    uint64_t maxDrawCards() const;
    uint32_t drawsLeft(int round) const;
    bool isDrawRound(int round) const;
    bool canDraw(int round, uint64_t cardCount) const;
    int flopRound() const;
    int32_t partGameType(int part) const;
    bool isDeuceToSevenLow(bool secondPart) const;
    bool isLowEvaluation(bool lowPart) const;
    // Order of two card codes for this game type: negative, 0 or positive.
    // Codes below 0 (unknown cards) order below every known card.
    int compareCards(int a, int b) const;
    int shortDeckKind() const;

    int32_t m_gameType = 0;
    int32_t m_potType = 0;
    uint64_t m_minPlayers = 0;
    int64_t m_smallBet = 0;
    int64_t m_bigBet = 0;
    int64_t m_smallBlind = 0;
    int64_t m_bigBlind = 0;
    int64_t m_ante = 0;
    int64_t m_bringIn = 0;
    uint64_t m_boardCards = 0;
    uint64_t m_flopCards = 0;
    uint64_t m_preflopBoardCards = 0;
    uint64_t m_maxBoardCardsUsed = 0;
    uint64_t m_handCards = 0;
    uint64_t m_initialCards = 0;
    uint64_t m_discardCards = 0;
    uint64_t m_topRowCards = 0;
    uint64_t m_middleRowCards = 0;
    uint64_t m_bottomRowCards = 0;
    uint64_t m_maxPocketCardsUsed = 0;
    std::vector<bool> m_openCards;
    bool m_hasButton = false;
    std::vector<lum::base::CStringUtf8> m_roundNames;
    uint64_t m_showdownRound = 0;

private:
    void construct(int32_t gameType, int32_t potType, int64_t smallBlind, int64_t bigBlind, int64_t ante);
    void resetRules();

    bool m_valid = true;
    lum::base::CStringUtf8 m_lastError;
};

} // namespace Poker
