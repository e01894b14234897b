#pragma once

#include "table/cgamedatahelperbase.h"

#include "gamestate/cclientgamestate.h"
#include "logic/ccombination.h"

#include <array>
#include <vector>

namespace Poker::gui
{

// The game data helper of poker, Chinese-poker and hand-replay tables: the drawing state as a
// poker state, the hand combinations of the client and of every seat on one or two boards
// (rebuilt with every drawing state), the poker texts and the small poker queries.
class CGameDataHelper : public CGameDataHelperBase
{
public:
    using CCombinations = std::vector<CCombination>;

    CGameDataHelper(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay,
                    const utils::ILobbyDataSources* sources, const utils::IModelServices* services);
    CGameDataHelper(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay);

    bool isPostFlop() const override;
    bool isClientInHand(bool strict) const override { return CGameDataHelperBase::isClientInHand(strict); }
    bool isClientInHandOf(const CClientGameStateBase& state, bool strict) const override;
    void combinationText(lum::base::CStringUtf8& first, lum::base::CStringUtf8& second) const override;
    lum::base::CStringUtf8 stakesText(const CSkinLS& skin) const override;
    lum::base::CStringUtf8 windowCaption(const CSkinLS& skin,
                                         const lum::base::CStringUtf8& caption) const override;
    // The window caption without the next game.
    lum::base::CStringUtf8 feltCaption(const CSkinLS& skin,
                                       const lum::base::CStringUtf8& caption) const override;
    lum::base::CStringUtf8 tableGraphicsPath(const CResLoader& loader, int orientation,
                                             bool* vertical = nullptr) const override;
    lum::base::CStringUtf8 handValueText(const CSkinLS& skin) const override;
    // The state must be a poker state; the combinations follow it.
    void setDrawingState(cdm::CGameStatePtr state) override;

    const CClientGameState& drawingState() const;
    const CClientGameState& animationFromGameState() const;
    const CClientGameState& animationToGameState() const;
    const CClientGameState& animationResultGameState() const;
    CClientGameState* detachAnimationFromGameState();
    CClientGameState* detachAnimationToGameState();
    CClientGameState* detachAnimationResultGameState();
    bool latestGameState(CClientGameState& out) const;
    bool gameStateOf(CClientGameState& out, uint32_t gameId) const;

    int remainingDraws() const;
    int64_t potAfterCall() const;
    bool hasHiddenOwnCards(uint64_t seat) const;
    bool canShowOwnCards(uint64_t seat) const;
    bool usesChineseCombinationsPanel() const;
    // Kind 1 the vertical, kind 2 the horizontal Chinese layout below the base path.
    bool hasChineseLayoutNode(int kind, const CResLoader& loader,
                              const lum::base::CStringUtf8& basePath) const;
    // At the last hand of a mixed table's run, the name of the game dealt next (its pot type too
    // when only that changes); empty at any other hand, for a mix of one game or an unknown game.
    lum::base::CStringUtf8 nextMixedGameText() const;
    // A mixed table follows the game of the step being shown; true when the parameters changed.
    bool syncGameTypeFromState();

    // Board 0 is the first board, board 1 the second of a hand run twice. Seat 255: any of the
    // board's best combinations; else that seat's.
    bool isCardInHighCombination(int board, int card, uint64_t seat) const;
    bool isCardInLowCombination(int board, int card, uint64_t seat) const;

    const CCombination& ownHighCombination() const { return m_ownHighCombination; }
    const CCombination& ownLowCombination() const { return m_ownLowCombination; }
    const CCombinations& bestHighCombinations(int board) const
    {
        return m_bestHighCombinations[boardIndex(board)];
    }
    const CCombinations& bestLowCombinations(int board) const
    {
        return m_bestLowCombinations[boardIndex(board)];
    }
    const CCombinations& seatHighCombinations(int board) const
    {
        return m_seatHighCombinations[boardIndex(board)];
    }
    const CCombinations& seatLowCombinations(int board) const
    {
        return m_seatLowCombinations[boardIndex(board)];
    }

    // The line ids of the client's combination texts for a game type; empty where none.
    static void combinationLineIds(int32_t gameType, const char*& first, const char*& second);

    bool m_isChineseLayout = false;

private:
    static size_t boardIndex(int board) { return board == 1 ? 1 : 0; }
    void updateCombinations();
    CCombination emptyCombination(bool low) const;
    // The seat's best high and low with the board; false (both empty, logged) when the cards
    // cannot be evaluated.
    bool evaluateSeat(const CClientSeat& seat, const std::vector<int32_t>& board, CCombination& high,
                      CCombination& low) const;
    void collectBestCombinations(size_t board);
    void collectSeatCombinations(size_t board);
    static bool inList(const CCombinations& list, int card, uint64_t seat, bool anySeat);

    // The record names a mix of games (or the game type '#'): the parameters follow the game shown.
    bool m_mixedTable = false;
    CCombination m_ownHighCombination;
    CCombination m_ownLowCombination;
    std::array<CCombinations, 2> m_bestHighCombinations;
    std::array<CCombinations, 2> m_bestLowCombinations;
    std::array<CCombinations, 2> m_seatHighCombinations;
    std::array<CCombinations, 2> m_seatLowCombinations;
};

} // namespace Poker::gui
