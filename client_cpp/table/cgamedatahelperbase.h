#pragma once

#include "cdm/stores/cgameposition.h"
#include "cdm/stores/cstoredgame.h"
#include "cdm/stores/ctournamententrystatus.h"
#include "gamestate/cclientgamestatebase.h"
#include "logic/cgameparameters.h"
#include "records/club/cclubinfo.h"
#include "records/club/cclubunioninfo.h"
#include "records/table/ctableinfopermanent.h"
#include "records/table/ctableplayerinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "utils/qtpokerutils.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <set>
#include <vector>

namespace Poker
{
class CCardsSet;
class CCurrencyInfo;
} // namespace Poker

namespace Poker::cc
{
class CAppGameOptions;
}

namespace Poker::cdm
{
class CGames;
class CTablesStore;
class CTournamentsStore;
} // namespace Poker::cdm

namespace Poker::utils
{
class ILobbyDataSources;
class IModelServices;
} // namespace Poker::utils

namespace Poker::gui
{

class CResLoader;
class CSkinLS;
class CSkinsManagerBase;
class CTableGraphicsDataBase;

// A table window's single access to the game it shows: a copy of the table's record, its club
// and game parameters, the drawing state and the animation frame the window walks through, the
// clocks of the turn and the pause, stakes, bounties, rebuy waits and clubs, the texts that
// depend on the game kind and the skin path of the table's layout. Reads the stores through
// the lobby data sources and the model services the application installs; the clocks through
// the lobby utilities' clock. GUI thread only.
class CGameDataHelperBase : public utils::ITableAmounts
{
public:
    static constexpr uint64_t kNoSeat = CClientGameStateBase::kNoSeat;
    static constexpr int kSitDownRequest = 11;

    // Without sources or services every store query gives a neutral answer.
    CGameDataHelperBase(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay,
                        const utils::ILobbyDataSources* sources, const utils::IModelServices* services);
    // Over the installed sources and services.
    CGameDataHelperBase(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay);
    ~CGameDataHelperBase() override;
    CGameDataHelperBase(const CGameDataHelperBase&) = delete;
    CGameDataHelperBase& operator=(const CGameDataHelperBase&) = delete;

    // The options whose "ConvertTableFundsToBB" the money texts follow; nullptr: the
    // application manager's.
    static void setOptionsSource(const cc::CAppGameOptions* options);

    // --- the game kind's operations ---
    virtual bool isPostFlop() const { return false; }
    virtual bool isClientInHand(bool strict) const;
    virtual bool isClientInHandOf(const CClientGameStateBase& state, bool strict) const;
    virtual void combinationText(lum::base::CStringUtf8& first, lum::base::CStringUtf8& second) const;
    virtual lum::base::CStringUtf8 stakesText(const CSkinLS& skin) const;
    virtual lum::base::CStringUtf8 windowCaption(const CSkinLS& skin,
                                                 const lum::base::CStringUtf8& caption) const;
    // The caption's line on the felt, which has no room for the window caption's additions.
    virtual lum::base::CStringUtf8 feltCaption(const CSkinLS& skin,
                                               const lum::base::CStringUtf8& caption) const
    {
        return windowCaption(skin, caption);
    }
    // "/table", "_vertical" for orientation 1 when the skin has that layout for the seat count;
    // `vertical` (when given) receives whether it has.
    virtual lum::base::CStringUtf8 tableGraphicsPath(const CResLoader& loader, int orientation,
                                                     bool* vertical = nullptr) const;
    virtual lum::base::CStringUtf8 handValueText(const CSkinLS& skin) const;
    virtual void setDrawingState(cdm::CGameStatePtr state);

    // --- drawing state and animation ---
    const CClientGameStateBase& drawingStateBase() const { return *m_drawingState; }
    cdm::CGameStatePtr drawingStatePtr() const { return m_drawingState; }
    // A private copy of the drawing state to change in place.
    CClientGameStateBase* detachDrawingState();
    const CClientGameStateBase& animationFromState() const { return *m_animationFrame.m_before; }
    const CClientGameStateBase& animationToState() const { return *m_animationFrame.m_during; }
    const CClientGameStateBase& animationResultState() const { return *m_animationFrame.m_after; }
    CClientGameStateBase* detachAnimationFromState() { return detachState(m_animationFrame.m_before); }
    CClientGameStateBase* detachAnimationToState() { return detachState(m_animationFrame.m_during); }
    CClientGameStateBase* detachAnimationResultState() { return detachState(m_animationFrame.m_after); }
    const cdm::CAnimationFrame& animationFrame() const { return m_animationFrame; }
    const cdm::CGamePosition& position() const { return m_position; }
    bool isAnimating() const { return m_isAnimating; }
    bool isReplay() const { return m_isReplay; }

    // One step forward or back in the games store; false for an unknown game or one without states.
    bool advanceAnimation();
    bool stepBackAnimation();
    void beginAnimationStep();
    void endAnimationStep();
    void positionAtGame(uint32_t gameId);
    void positionAtLatest();
    void skipStates(uint64_t count);
    // How many stored states of the drawn game lie ahead of the position: the room's lead over
    // what the window shows.
    uint64_t statesAhead() const;
    // The last stored state of the entry's current game, or of the given game; false when the
    // store does not know the game.
    bool latestGameState(CClientGameStateBase& out) const;
    bool gameStateOf(CClientGameStateBase& out, uint32_t gameId) const;
    // The drawing state's game while its hand is over, else the entry's game after it (0: none).
    uint32_t nextGameIdToShow() const;
    // The client's cards of the remembered game, from the latest step that shows them.
    CCardsSet lastKnownClientCards() const;

    // --- seats and turns ---
    bool isClientSeat(uint64_t seat) const;
    bool isClientToAct() const { return isClientToActIn(*m_drawingState); }
    // The room has the client to act in the drawn state or in its newest one, which the window
    // may not have drawn yet (its animation lags behind on a busy machine), whatever time the
    // turn has left on this machine's clock.
    bool isClientToActNow() const;
    bool isClientToActIn(const CClientGameStateBase& state) const;
    // The state has the client to act, whatever time his turn has left.
    bool hasClientTurnIn(const CClientGameStateBase& state) const;
    bool canTakeSeat(uint64_t seat) const;
    // The active seat's whole turn time in ms.
    int turnTimeMs() const;
    int turnTimeLeftMs(uint64_t seat) const { return turnTimeLeftMsIn(*m_drawingState, seat); }
    int turnTimeLeftMsIn(const CClientGameStateBase& state, uint64_t seat) const;
    // Whole seconds since the state came from the room, in ms (0 without a readable stamp).
    int msSinceReceived(const CClientGameStateBase& state) const;
    void restartTurnClock();
    int turnElapsedMs() const;
    void updateTurnTimeLeft();
    void notePauseStart();
    void clearPauseStart() { m_pauseNotedAt = 0; }
    int pauseSecondsLeft() const;

    // --- stakes and money ---
    int64_t smallStakeUnit() const;
    int64_t stakeUnit() const;
    // The amount in big blinds (" BB") when the player asked for it and the table allows it,
    // else in the table's money.
    // The money type the table's amounts are in: tournament chips at a tournament's table, else
    // the table's money.
    static int32_t amountMoneyType(const CTableInfoPermanent& table)
    {
        return table.m_tour != 0 ? int32_t('T') : table.m_moneyType;
    }
    static lum::base::CStringUtf8 formatFunds(int64_t amount, const CTableInfoPermanent& table,
                                              int64_t bigBlind, bool currencyFormat);
    lum::base::CStringUtf8 formatFunds(int64_t amount, bool currencyFormat = true) const
    {
        return formatFunds(amount, m_tableInfo, stakeUnit(), currencyFormat);
    }
    static bool shouldConvertToBB(const CTableInfoPermanent& table);
    // The amount divided by the big blind with two decimals, in the currency's separators.
    static lum::base::CStringUtf8 amountInBBText(int64_t amount, int64_t bigBlind,
                                                 const CCurrencyInfo& currency);
    // A mixed table keeps its current game and pot type.
    void updateTableInfo(const CTableInfoPermanent& table);
    const CTableInfoPermanent& tableInfo() const { return m_tableInfo; }
    const CGameParameters& gameParams() const { return m_gameParameters; }
    const CClubInfo& clubInfo() const { return m_clubInfo; }
    const CClubUnionInfo& clubUnionInfo() const { return m_clubUnionInfo; }
    CTournamentInfoEx tournamentInfo() const;
    bool isTournamentTable() const { return m_tableInfo.m_tour != 0; }

    // utils::ITableAmounts
    bool showsAmountsInBigBlinds() const override { return shouldConvertToBB(m_tableInfo); }
    int64_t tableBigBlind() const override { return m_tableInfo.m_bigBlind; }
    int32_t currencyId() const override { return m_tableInfo.m_moneyType; }
    lum::base::CStringUtf8 formatInBigBlinds(int64_t amount, int64_t bigBlind,
                                             const CCurrencyInfo& currency) const override;

    // --- tournaments, players, clubs ---
    bool isEntryAtThisTable() const;
    bool isPrizeSharingOffered() const;
    int rebuyWaitMs() const;
    int rebuyWaitLeftMs(uint64_t seat) const;
    CTablePlayerInfo tablePlayerInfo(uint32_t playerId) const;
    bool hasBounty(uint32_t playerId) const;
    int64_t bountyAmount(uint32_t playerId) const;
    lum::base::CStringUtf8 bountyText(uint32_t playerId) const;
    uint32_t ownPlayerId() const;
    bool isClientTableCreator() const;
    bool isClientClubManager() const;
    bool isClientUnionManager(bool clubRole) const;
    // The spin-and-go prize pool as the table-info picture writes it ("$" followed by a space);
    // empty unless the table's tournament is a spin-and-go whose draw is not on screen.
    lum::base::CStringUtf8 prizePoolText() const;
    // Steps of the table-graphics description loader: the spin-and-go table background of the
    // current table-background skin, and the prize-pool picture drawn from the skin's character
    // pictures (errors are logged and leave the picture as far as it got).
    void loadSpinAndGoBackground(const lum::base::CStringUtf8& basePath, CTableGraphicsDataBase& data,
                                 const CResLoader& loader) const;
    void loadSpinAndGoBackground(const lum::base::CStringUtf8& basePath, CTableGraphicsDataBase& data,
                                 const CResLoader& loader, int backgroundSkinIndex) const;
    void loadTableInfo(const lum::base::CStringUtf8& basePath, CTableGraphicsDataBase& data,
                       CSkinsManagerBase& tableSkins) const;
    void loadTableInfo(const lum::base::CStringUtf8& basePath, CTableGraphicsDataBase& data,
                       const CResLoader& loader, const CSkinLS& skin) const;

    // Fields the table window writes and reads.
    int m_levelSeen = -1;
    cdm::CTournamentLevelInfo m_tournamentLevel;
    int m_turnTimeLeftMs = 0;
    int m_turnTimeTotalMs = 0;
    bool m_seatEventFlag = false;
    // The hand whose win the congratulation plate shows; 0 keeps it over the next hands.
    uint32_t m_seatEventGameId = 0;
    bool m_showOwnCards = false;
    uint32_t m_ownCardsGameId = 0;
    bool m_spinAndGoDrawShown = false;
    // The seats of a tournament table a player has held (kept over a new scene): left empty, they
    // read as out of chips.
    std::set<uint64_t> m_tournamentSeatsPlayed;
    bool m_isPhoneLayout = false;
    uint64_t m_seatHovered = kNoSeat;

    // The table window's per-seat actions: the code shown (0: none) and how long it has shown.
    struct CSeatAction
    {
        int32_t action = 0;
        int32_t shownMs = 0;
    };
    std::vector<CSeatAction> m_seatActions;
    // The game the tables store lists for the table and entry (0: none).
    uint32_t listedGameId() const { return currentGameId(); }
    // The tables store's record of the table; false when the store does not know it.
    bool findTableRecord(uint32_t tableId, CTableInfoPermanent& out) const;
    // A "PlayEx" request of this table is pending.
    bool isPlayRequestPending() const;
    // The players of this table waiting for a rebuy.
    cdm::CAwaitingRebuyInfo awaitingRebuy() const;

    int playerEntryIdx() const { return m_playerEntryIdx; }
    // The entry the window plays from now on (a re-entry at the same table).
    void setPlayerEntryIdx(int playerEntryIdx) { m_playerEntryIdx = playerEntryIdx; }
    int64_t previousRoundNumber() const { return m_previousRoundNumber; }

protected:
    // Replaces the three frame states and the drawing state by fresh states of the kind.
    void resetStates(const std::shared_ptr<CClientGameStateBase>& drawing,
                     const std::shared_ptr<CClientGameStateBase>& frameState);
    CClientGameStateBase* detachState(cdm::CGameStatePtr& state);
    uint32_t currentGameId() const;
    bool isChineseGame() const { return CGameParameters::isChineseFamilyGame(m_gameParameters.m_gameType); }
    // Fills m_gameParameters from the record; errors are logged and leave the parameters invalid.
    void initGameParameters();
    cdm::CGames* games() const;
    const cdm::CTablesStore* tables() const;
    const cdm::CTournamentsStore* tournaments() const;

    const utils::ILobbyDataSources* m_sources;
    const utils::IModelServices* m_services;
    CTableInfoPermanent m_tableInfo;
    CClubInfo m_clubInfo;
    CClubUnionInfo m_clubUnionInfo;
    CGameParameters m_gameParameters{'H'};
    cdm::CGameStatePtr m_drawingState;
    int m_playerEntryIdx = 0;
    cdm::CGamePosition m_position;
    cdm::CAnimationFrame m_animationFrame;
    bool m_isAnimating = false;
    bool m_isReplay = false;
    int64_t m_previousRoundNumber = -1;
    int64_t m_turnClockStart = 0;
    int64_t m_pauseNotedAt = 0;
};

} // namespace Poker::gui
