/*
 * Turns a table's poker state into what its window shows: captions, stakes, combination lines,
 * layout paths, and whether a card belongs to a winning or a seat's own hand. A new state enters
 * through setDrawingState, which checks its type, stores it through the base class and then
 * rebuilds the combination lists; the card queries later only search those lists. Most text and
 * seat queries read the drawing state, while latestGameState and gameStateOf copy a state out of
 * the games store under its mutex. syncGameTypeFromState follows the animation frame instead and
 * updates the table info and game parameters that the other methods branch on.
 */
#include "table/cgamedatahelper.h"

#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "logic/combinationtexts.h"
#include "table/private/handevaluation.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "lum/system/cmutexguard.h"

#include <algorithm>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

lum::base::logging::CLogger s_gameDataHelperLogger("Client.TableBase");

// A seat that was dealt in and then folded carries both flags and is left out, as is one that was
// never dealt in.
bool takesPart(const CClientSeat& seat)
{
    return (seat.m_stateFlags & CBaseSeat::kDealt) != 0 && (seat.m_stateFlags & CBaseSeat::kFolded) == 0;
}

// Names the line for one part of a two-part game; a kind without a text of its own falls back to
// the general low line.
const char* lowLineOfKind(int32_t kind)
{
    switch (kind)
    {
    case 'B':
        return "dlg.table.tablegraphics.low-combination-badugi";
    case 'R':
        return "dlg.table.tablegraphics.low-combination-razz";
    case 'D':
        return "dlg.table.tablegraphics.low-combination-27tripledraw";
    default:
        return "dlg.table.tablegraphics.low-combination";
    }
}

// Casting to a reference makes a state of another type throw std::bad_cast instead of giving null,
// which setDrawingState uses as its type check.
const CClientGameState& pokerState(const CClientGameStateBase& state)
{
    return dynamic_cast<const CClientGameState&>(state);
}

} // namespace

CGameDataHelper::CGameDataHelper(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay,
                                 const utils::ILobbyDataSources* sources,
                                 const utils::IModelServices* services)
    : CGameDataHelperBase(table, playerEntryIdx, isReplay, sources, services),
      m_ownHighCombination(emptyCombination(false)), m_ownLowCombination(emptyCombination(true))
{
    // Either sign marks a mixed table. The answer is kept in a flag because syncGameTypeFromState
    // later overwrites m_gameType with the game being played, after which '#' could no longer be
    // tested for.
    m_mixedTable = m_tableInfo.m_gameType == '#' || !m_tableInfo.m_mixedGameTypeName.empty();
    m_bestHighCombinations[0] = {emptyCombination(false)};
    m_bestLowCombinations[0] = {emptyCombination(true)};
    m_seatHighCombinations[0] = {emptyCombination(false)};
    m_seatLowCombinations[0] = {emptyCombination(true)};
    const size_t seats = static_cast<size_t>(m_tableInfo.m_seats);
    // Both starting states must be of the poker type, because the accessors below cast and would
    // throw on a plain base state.
    resetStates(std::make_shared<CClientGameState>(seats), std::make_shared<CClientGameState>(seats));
}

CGameDataHelper::CGameDataHelper(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay)
    : CGameDataHelper(table, playerEntryIdx, isReplay, utils::lobbyDataSources(), utils::modelServices())
{
}

// The reference points into the held state, so do not keep it across a call that replaces that
// state.
const CClientGameState& CGameDataHelper::drawingState() const
{
    return pokerState(*m_drawingState);
}

const CClientGameState& CGameDataHelper::animationFromGameState() const
{
    return pokerState(*m_animationFrame.m_before);
}

const CClientGameState& CGameDataHelper::animationToGameState() const
{
    return pokerState(*m_animationFrame.m_during);
}

const CClientGameState& CGameDataHelper::animationResultGameState() const
{
    return pokerState(*m_animationFrame.m_after);
}

// The cast goes through a reference, so a state of the wrong type throws rather than coming back
// as null; the two methods below work the same way.
CClientGameState* CGameDataHelper::detachAnimationFromGameState()
{
    return &dynamic_cast<CClientGameState&>(*detachAnimationFromState());
}

CClientGameState* CGameDataHelper::detachAnimationToGameState()
{
    return &dynamic_cast<CClientGameState&>(*detachAnimationToState());
}

CClientGameState* CGameDataHelper::detachAnimationResultGameState()
{
    return &dynamic_cast<CClientGameState&>(*detachAnimationResultState());
}

// Gives the newest stored state of this entry's game, which can be ahead of the one being drawn.
// Without a tables store the lookup runs with game id 0.
bool CGameDataHelper::latestGameState(CClientGameState& out) const
{
    const cdm::CTablesStore* store = tables();
    return gameStateOf(out, store != nullptr
                                ? store->getGameIdForEntry(m_tableInfo.m_tableId, uint32_t(m_playerEntryIdx))
                                : 0);
}

// Returns false, with the output untouched, when there is no games store or the id is not found.
bool CGameDataHelper::gameStateOf(CClientGameState& out, uint32_t gameId) const
{
    cdm::CGames* store = games();
    if (store == nullptr)
        return false;
    // The guard must cover both the lookup and the copy: the found pointer refers to the store's
    // own data, which may change once the mutex is released.
    lum::base::system::CMutexGuard guard(store->mutex());
    const cdm::CStoredGame* game = store->find(gameId);
    if (game == nullptr)
        return false;
    // A known game without states resets the output and still returns true, so true does not
    // promise any seats or cards in it.
    if (game->m_states.empty())
        out = CClientGameState();
    else
        cdm::copyGameState(*game->m_states.back(), out, m_isReplay);
    return true;
}

// --- the game kind's operations ------------------------------------------------------------

bool CGameDataHelper::isPostFlop() const
{
    const CClientGameStateBase& s = *m_drawingState;
    // This test comes before the game kind, so table state 1 or 4 gives false even for the kinds
    // listed below, while state 2 goes on to the switch.
    if (s.m_tableState > 3 || s.m_tableState == 1)
        return false;
    switch (m_gameParameters.m_gameType)
    {
    // These kinds count as post-flop without a look at the board; any other kind needs at least
    // one board card.
    case 'R':
    case 'S':
    case 'T':
    case '1':
    case '4':
    case 'B':
    case 'C':
    case 'D':
    case 'E':
    case 'K':
    case 'Q':
        return true;
    default:
        return !s.m_desk.m_board.empty();
    }
}

bool CGameDataHelper::isClientInHandOf(const CClientGameStateBase& state, bool strict) const
{
    if (!CGameDataHelperBase::isClientInHandOf(state, strict))
        return false;
    // Strict adds one condition to the base class's answer: a client who has folded no longer
    // counts as in the hand. Without strict, the base answer stands.
    return !strict || (state.m_seats[state.m_clientIdx].m_stateFlags & CBaseSeat::kFolded) == 0;
}

// The first id is set for every game type, while the second stays null when the game has a single
// line, so callers must test it. For example, 'R' gives one low line, 'P' a high and a low line,
// and an unlisted type just the high line.
void CGameDataHelper::combinationLineIds(int32_t gameType, const char*& first, const char*& second)
{
    first = "dlg.table.tablegraphics.high-combination";
    second = nullptr;
    switch (gameType)
    {
    case 'C':
    case 'E':
    {
        // Both halves are named after their own kind, so a part of kind 'B' gets the badugi line
        // and one of kind 'R' the razz line.
        const CGameParameters parameters(gameType);
        first = lowLineOfKind(parameters.partGameType(0));
        second = lowLineOfKind(parameters.partGameType(1));
        break;
    }
    case '1':
    case 'B':
    case 'D':
    case 'R':
        first = "dlg.table.tablegraphics.low-combination";
        break;
    case '3':
    case '4':
    case 'G':
    case 'P':
    case 'T':
        second = "dlg.table.tablegraphics.low-combination";
        break;
    default:
        break;
    }
}

void CGameDataHelper::combinationText(CStringUtf8& first, CStringUtf8& second) const
{
    // Both outputs are cleared first, so each early exit leaves them empty instead of holding the
    // previous hand's text.
    first.clear();
    second.clear();
    const CClientGameState& s = drawingState();
    if (isChineseGame() || s.m_clientIdx >= s.m_seats.size() || s.m_seats[s.m_clientIdx].m_cards.empty())
        return;
    const char* firstId = nullptr;
    const char* secondId = nullptr;
    combinationLineIds(m_gameParameters.m_gameType, firstId, secondId);
    // A line without its combination name stays empty (no bare "High:" under the window).
    if (!s.m_highCName.empty())
        first = formatPlaceholders(CLocalizedStringBundle::instanceGetText(firstId), s.m_highCName);
    if (secondId != nullptr && !s.m_lowCName.empty())
        second = formatPlaceholders(CLocalizedStringBundle::instanceGetText(secondId), s.m_lowCName);
}

CStringUtf8 CGameDataHelper::stakesText(const CSkinLS& skin) const
{
    if (!isChineseGame())
        return CGameDataHelperBase::stakesText(skin);
    // In a Chinese game the small blind field holds the value of one point, which is also the
    // divisor below.
    const int64_t point = m_tableInfo.m_smallBlind;
    CStringUtf8 text =
        formatPlaceholders(skin.getText("common-string.table-stakes-chinese-fmt-ext"),
                           utils::formatFunds(point, amountMoneyType(m_tableInfo), true, true, false));
    if (point == 0)
    {
        // Nothing to divide the buy-in by: the limit in points is left out.
        LUM_LOG_WARN(s_gameDataHelperLogger, "stakesText: table " +
                                                 CStringUtf8::fromUInt32(m_tableInfo.m_tableId) +
                                                 " has a point value of 0; no unit limit shown");
        return text;
    }
    const cdm::CTablesStore* store = tables();
    const int64_t minimum = store != nullptr ? store->getBuyInRange(m_tableInfo.m_tableId).min : 0;
    // The division drops the remainder: a minimum buy-in of 1050 with a point of 100 shows 10.
    // Without a tables store the minimum is 0 and so is the limit shown.
    text += formatPlaceholders(skin.getText("dlg.table.window-caption.chinese-unit-limit"), minimum / point);
    return text;
}

CStringUtf8 CGameDataHelper::windowCaption(const CSkinLS& skin, const CStringUtf8& caption) const
{
    const CStringUtf8 next = nextMixedGameText();
    const CStringUtf8 lastId = "dlg.table.window-caption.base.mixed-table.last";
    // A skin that lacks the longer text falls back to the felt caption, as does any hand with no
    // next game to announce.
    if (next.empty() || !skin.hasText(lastId))
        return feltCaption(skin, caption);
    const CClientGameState& s = drawingState();
    return formatPlaceholders(skin.getText(lastId), caption, stakesText(skin), s.m_mixedBatchIdx,
                              s.m_mixedBatchSize, next);
}

// A table not marked as mixed still gets the batch caption when its state carries a batch size;
// the caption comes back unchanged only when both signs are missing.
CStringUtf8 CGameDataHelper::feltCaption(const CSkinLS& skin, const CStringUtf8& caption) const
{
    const CClientGameState& s = drawingState();
    // Only a table that mixes games counts its batch.
    if (!m_mixedTable && s.m_mixedBatchSize == 0)
        return caption;
    return formatPlaceholders(skin.getText("dlg.table.window-caption.base.mixed-table"), caption,
                              stakesText(skin), s.m_mixedBatchIdx, s.m_mixedBatchSize);
}

CStringUtf8 CGameDataHelper::nextMixedGameText() const
{
    const CClientGameState& s = drawingState();
    // There is a next game to name only on the last hand of a batch: 8 of 8 passes, 7 of 8 does
    // not. Size 0 is ruled out separately because index 0 of 0 would otherwise look like a last
    // hand.
    if (!m_mixedTable || s.m_mixedBatchSize == 0 || s.m_mixedBatchIdx != s.m_mixedBatchSize ||
        m_tableInfo.m_mixedGameTypeName.empty())
        return CStringUtf8();
    const CMixedGamesConfig config =
        m_services != nullptr ? m_services->mixedGamesConfig() : CMixedGamesConfig();
    const std::vector<CMixedGamesConfig::Game> games = config.getGames(m_tableInfo.m_mixedGameTypeName);
    const CMixedGamesConfig::Game current{s.m_gameType, s.m_potType};
    // The game together with its pot type is tried first, so a mix that lists one game at two
    // limits advances from the right entry. Matching by game type alone is the fallback.
    auto at = std::find(games.begin(), games.end(), current);
    if (at == games.end())
        at = std::find_if(games.begin(), games.end(),
                          [&](const CMixedGamesConfig::Game& g) { return g.gameType == s.m_gameType; });
    if (at == games.end())
        return CStringUtf8();
    // The mix is a cycle: after the last of three games the first follows. The list cannot be
    // empty here, since an entry was found in it.
    const CMixedGamesConfig::Game next = std::next(at) != games.end() ? *std::next(at) : games.front();
    // A mix with a single entry wraps round to itself, and then there is no change to announce.
    if (next == *at)
        return CStringUtf8();
    const CStringUtf8 game = gameTypeConverter().findByValue(next.gameType).text;
    // The same game at another limit is told apart by its pot type.
    if (next.gameType != at->gameType)
        return game;
    return formatPlaceholders(CStringUtf8("%1 %2"), game, potTypeConverter().findByValue(next.potType).text);
}

CStringUtf8 CGameDataHelper::tableGraphicsPath(const CResLoader& loader, int orientation,
                                               bool* vertical) const
{
    // The order of the suffixes is part of the node name: a Chinese layout on a phone gives
    // "_chinese_xphone". The suffix follows the layout flags, while the element name below follows
    // the game.
    CStringUtf8 suffix;
    if (m_isChineseLayout)
        suffix += "_chinese";
    if (m_isPhoneLayout)
        suffix += "_xphone";
    const char* element = isChineseGame() ? "table_chinese" : "table";
    const CStringUtf8 node = CStringUtf8("/table_vertical") + suffix;
    // The vertical layout is available only if it also has a table drawing for this seat count;
    // the root node alone is not enough.
    const bool available =
        loader.hasNode(node) &&
        loader.hasNode(node + formatPlaceholders("/tablegraphics/tables/%1[seats=%2]", CStringUtf8(element),
                                                 m_tableInfo.m_seats));
    // Reports that a vertical layout exists, not that it was chosen: it can be true while the
    // returned path is the horizontal one.
    if (vertical != nullptr)
        *vertical = available;
    CStringUtf8 path("/table");
    // With both suffixes and orientation 1 the result is "/table_vertical_chinese_xphone"; if that
    // layout is not available it is "/table_chinese_xphone".
    if (orientation == 1 && available)
        path += "_vertical";
    return path + suffix;
}

CStringUtf8 CGameDataHelper::handValueText(const CSkinLS& skin) const
{
    const CStringUtf8 text = CGameDataHelperBase::handValueText(skin);
    if (!isChineseGame())
        return text;
    // The batch count comes from the newest stored state, with the drawn state as fallback, so it
    // can move on before the drawing does.
    CClientGameState last;
    if (!latestGameState(last))
        last = drawingState();
    if (last.m_chineseBatchIdx == 0)
        return text;
    return formatPlaceholders("%1 (%2/%3)", text, last.m_chineseBatchIdx, last.m_chineseBatchSize);
}

void CGameDataHelper::setDrawingState(cdm::CGameStatePtr state)
{
    // A null state is ignored and the previous one stays in place.
    if (!state)
        return;
    // Only poker states are drawn here; the cast fails before anything changes.
    (void)pokerState(*state);
    // The base class must store the state before the update, because updateCombinations reads it
    // back through drawingState().
    CGameDataHelperBase::setDrawingState(std::move(state));
    updateCombinations();
}

// --- combinations --------------------------------------------------------------------------

CCombination CGameDataHelper::emptyCombination(bool low) const
{
    // Takes the game type from the current parameters, so combinations made earlier keep the
    // former type after a switch of game.
    CCombination combination(m_gameParameters.m_gameType);
    combination.setLowPart(low);
    return combination;
}

// Both outputs are set on every path. False means only that the evaluator threw; a seat with no
// visible cards gives true with two empty combinations.
bool CGameDataHelper::evaluateSeat(const CClientSeat& seat, const std::vector<int32_t>& board,
                                   CCombination& high, CCombination& low) const
{
    high = emptyCombination(false);
    low = emptyCombination(true);
    std::vector<int> pocket;
    // In a Chinese game only the third card group (index 2) is evaluated; until that group exists
    // the seat counts as having no cards.
    if (isChineseGame())
        pocket = seat.m_cards.groupsCount() > 2 ? seat.m_cards.groupCards(2) : std::vector<int>();
    else
        pocket = seat.m_cards.cards();
    // Cards shown face down cannot take part in a hand.
    pocket.erase(std::remove(pocket.begin(), pocket.end(), -1), pocket.end());
    if (pocket.empty())
        return true;
    try
    {
        detail::evaluateBestHand(m_gameParameters.m_gameType, pocket, board.data(), board.size(),
                                 m_gameParameters.m_maxPocketCardsUsed, m_gameParameters.m_maxBoardCardsUsed,
                                 drawingState().m_lowerCard, high, low);
        return true;
    }
    catch (const std::exception& e)
    {
        // The evaluator may have filled one output before it threw, so both are reset to keep a
        // half-finished result out of the lists.
        high = emptyCombination(false);
        low = emptyCombination(true);
        LUM_LOG_WARN(s_gameDataHelperLogger,
                     CStringUtf8("updateCombinations: a seat's cards were not evaluated: ") + e.what());
        return false;
    }
}

void CGameDataHelper::collectBestCombinations(size_t board)
{
    CCombinations& bestHigh = m_bestHighCombinations[board];
    CCombinations& bestLow = m_bestLowCombinations[board];
    // Each list starts with one empty combination so that front() is valid for the first
    // comparison. It stays valid because every clear below is followed by a push in the same pass.
    bestHigh.assign(1, emptyCombination(false));
    bestLow.assign(1, emptyCombination(true));
    const CClientGameState& s = drawingState();
    const std::vector<int32_t>& cards = board == 0 ? s.m_desk.m_board : s.m_desk.m_secondBoard;
    // An empty second board leaves just the empty entry. The first board is evaluated even when
    // empty, so hands can be ranked on pocket cards alone.
    if (board == 1 && cards.empty())
        return;
    for (const CClientSeat& seat : s.m_seats)
    {
        if (!takesPart(seat))
            continue;
        CCombination high;
        CCombination low;
        if (!evaluateSeat(seat, cards, high, low))
            continue;
        // The try block is inside the loop, so a seat that cannot be compared is logged and the
        // rest still count. A high hand already recorded stays if only the low comparison throws.
        try
        {
            // A better hand replaces the list and an equal one joins it. If A leads, a tying B
            // gives {A, B}, and a C that beats them leaves {C}.
            const int highOrder = CCombination::compare(high, bestHigh.front());
            if (highOrder > 0)
                bestHigh.clear();
            if (highOrder >= 0)
                bestHigh.push_back(high);
            // The sign is reversed for low hands: the smaller one wins, and ties are again kept
            // together.
            const int lowOrder = CCombination::compare(low, bestLow.front());
            if (lowOrder < 0)
                bestLow.clear();
            if (lowOrder <= 0)
                bestLow.push_back(low);
        }
        catch (const std::exception& e)
        {
            LUM_LOG_WARN(s_gameDataHelperLogger,
                         CStringUtf8("updateCombinations: combinations not compared: ") + e.what());
        }
    }
}

// Adds exactly one entry per seat, empty or not, because inList uses the seat number as the index;
// skipping a seat would shift all those after it.
void CGameDataHelper::collectSeatCombinations(size_t board)
{
    CCombinations& highs = m_seatHighCombinations[board];
    CCombinations& lows = m_seatLowCombinations[board];
    highs.clear();
    lows.clear();
    const CClientGameState& s = drawingState();
    const std::vector<int32_t>& cards = board == 0 ? s.m_desk.m_board : s.m_desk.m_secondBoard;
    for (const CClientSeat& seat : s.m_seats)
    {
        CCombination high = emptyCombination(false);
        CCombination low = emptyCombination(true);
        // Unlike the best lists, these stay empty while the board has no cards. The result of
        // evaluateSeat can be ignored because a failure leaves both combinations empty.
        if (!cards.empty() && takesPart(seat))
            evaluateSeat(seat, cards, high, low);
        highs.push_back(high);
        lows.push_back(low);
    }
}

void CGameDataHelper::updateCombinations()
{
    const CClientGameState& s = drawingState();
    // Resetting first means that a client without a seat or without cards ends up with empty
    // combinations, not those of an earlier state.
    m_ownHighCombination = emptyCombination(false);
    m_ownLowCombination = emptyCombination(true);
    if (s.m_clientIdx < s.m_seats.size() && !s.m_seats[s.m_clientIdx].m_cards.empty())
    {
        try
        {
            m_ownHighCombination = combinationFromText(s.m_highCMnemo);
            m_ownLowCombination = combinationFromText(s.m_lowCMnemo);
        }
        catch (const std::exception& e)
        {
            // The high text may have been read before the low one failed, so both are reset and
            // the pair always comes from the same outcome.
            m_ownHighCombination = emptyCombination(false);
            m_ownLowCombination = emptyCombination(true);
            LUM_LOG_WARN(s_gameDataHelperLogger,
                         CStringUtf8("updateCombinations: unreadable own combination: ") + e.what());
        }
    }
    for (size_t board : {size_t(0), size_t(1)})
        collectBestCombinations(board);
    for (size_t board : {size_t(0), size_t(1)})
        collectSeatCombinations(board);
}

// With anySeat the whole list is searched, so a card of any tied winner matches. Otherwise just
// the entry at the seat's index counts, and a seat past the end gives false.
bool CGameDataHelper::inList(const CCombinations& list, int card, uint64_t seat, bool anySeat)
{
    // A face-down card is -1 and belongs to no combination.
    if (card == -1)
        return false;
    if (anySeat)
        return std::any_of(list.begin(), list.end(),
                           [card](const CCombination& c) { return c.containsCard(card); });
    return seat < list.size() && list[seat].containsCard(card);
}

bool CGameDataHelper::isCardInHighCombination(int board, int card, uint64_t seat) const
{
    const size_t b = boardIndex(board);
    // kNoSeat asks about the best hands at the table; a real seat number asks about that seat's
    // own hand, whether or not it wins.
    return seat == kNoSeat ? inList(m_bestHighCombinations[b], card, seat, true)
                           : inList(m_seatHighCombinations[b], card, seat, false);
}

bool CGameDataHelper::isCardInLowCombination(int board, int card, uint64_t seat) const
{
    const size_t b = boardIndex(board);
    return seat == kNoSeat ? inList(m_bestLowCombinations[b], card, seat, true)
                           : inList(m_seatLowCombinations[b], card, seat, false);
}

// --- poker queries -------------------------------------------------------------------------

int CGameDataHelper::remainingDraws() const
{
    const CClientGameState& s = drawingState();
    const int round = int(s.m_roundN);
    const int left = int(m_gameParameters.drawsLeft(round));
    // Leaving here at 0 keeps the subtraction below from going negative.
    if (left == 0)
        return 0;
    // During a draw round the client's bet flag means this round's draw is already used: with 3
    // left, the answer becomes 2. Without a valid client seat the plain count is returned.
    if (m_gameParameters.isDrawRound(round) && s.m_clientIdx < s.m_seats.size() &&
        (s.m_seats[s.m_clientIdx].m_stateFlags & CBaseSeat::kHasBet) != 0)
        return left - 1;
    return left;
}

int64_t CGameDataHelper::potAfterCall() const
{
    const CClientGameState& s = drawingState();
    // Bets still in front of the seats are not yet in the pot, so they are added as well: pot 100,
    // bets 20 and 10 and a call of 10 make 140.
    int64_t pot = s.m_desk.m_pot + s.m_callFunds;
    for (const CClientSeat& seat : s.m_seats)
        pot += seat.m_bet;
    return pot;
}

// True only for the client's own seat, when the drawn state no longer has its cards but the base
// class still remembers them.
bool CGameDataHelper::hasHiddenOwnCards(uint64_t seat) const
{
    const CClientGameState& s = drawingState();
    if (s.m_clientIdx == kNoSeat || seat != s.m_clientIdx || seat >= s.m_seats.size())
        return false;
    if (!s.m_seats[seat].m_cards.empty())
        return false;
    return !lastKnownClientCards().empty();
}

bool CGameDataHelper::canShowOwnCards(uint64_t seat) const
{
    const CClientGameState& s = drawingState();
    if (isChineseGame() || !m_showOwnCards || s.m_clientIdx == kNoSeat || seat != s.m_clientIdx ||
        seat >= s.m_seats.size())
        return false;
    const CClientSeat& client = s.m_seats[seat];
    // Applies only once the client is out of the deal: a seat that still has the dealt flag gives
    // false even if its cards are missing from the state. Whether any cards are remembered is not
    // checked here.
    return client.m_cards.empty() && (client.m_stateFlags & CBaseSeat::kDealt) == 0;
}

bool CGameDataHelper::usesChineseCombinationsPanel() const
{
    const CClientGameState& s = drawingState();
    switch (m_gameParameters.m_gameType)
    {
    // These kinds need a seated client with at least one level bit set, whereas 'N' uses the panel
    // even without a client seat.
    case 'F':
    case 'I':
    case 'L':
    case 'M':
    case 'U':
        return s.m_clientIdx < s.m_seats.size() &&
               (s.m_seats[s.m_clientIdx].m_stateFlags & CBaseSeat::kLevelMask) != 0;
    case 'N':
        return true;
    default:
        return false;
    }
}

bool CGameDataHelper::hasChineseLayoutNode(int kind, const CResLoader& loader,
                                           const CStringUtf8& basePath) const
{
    // Builds the same node names as tableGraphicsPath, but without the Chinese layout the answer
    // is false before the loader is asked. With "/table" on a phone, kind 1 looks for
    // "/table_vertical_chinese_xphone" and kind 2 for "/table_chinese_xphone".
    if (!m_isChineseLayout)
        return false;
    const CStringUtf8 phone = m_isPhoneLayout ? CStringUtf8("_xphone") : CStringUtf8();
    if (kind == 1)
        return loader.hasNode(basePath + "_vertical_chinese" + phone);
    if (kind == 2)
        return loader.hasNode(basePath + "_chinese" + phone);
    return false;
}

bool CGameDataHelper::syncGameTypeFromState()
{
    const CClientGameStateBase& during = *m_animationFrame.m_during;
    const int32_t gameType = during.m_gameType;
    // A state that names no game changes nothing.
    if (gameType == 0)
        return false;
    // Only a mixed table takes its game from the state; for other tables the comparison below uses
    // the table info as it stands.
    if (m_mixedTable)
    {
        m_tableInfo.m_gameType = gameType;
        m_tableInfo.m_potType = during.m_potType;
        // '#' names no single game to set parameters for, so the parameters keep the last real
        // game although the table info has already changed.
        if (gameType == '#')
            return false;
    }
    // Returning early when nothing differs avoids setting up the parameters again for every frame.
    if (m_tableInfo.m_gameType == m_gameParameters.m_gameType &&
        m_tableInfo.m_potType == m_gameParameters.m_potType)
        return false;
    try
    {
        if (m_tableInfo.m_mixedGameTypeName.empty())
        {
            m_gameParameters.initBy(m_tableInfo.m_gameType, m_tableInfo.m_potType, m_tableInfo.m_smallBlind,
                                    m_tableInfo.m_bigBlind, m_tableInfo.m_ante);
        }
        else
        {
            const CMixedGamesConfig config =
                m_services != nullptr ? m_services->mixedGamesConfig() : CMixedGamesConfig();
            const auto mix = config.getGames(m_tableInfo.m_mixedGameTypeName);
            // One game with pot type 'F' anywhere in the mix sets this flag, even when the game
            // being played now has another pot type.
            const bool fixedLimit = std::any_of(
                mix.begin(), mix.end(), [](const CMixedGamesConfig::Game& g) { return g.potType == 'F'; });
            m_gameParameters.initByMixedGame(m_tableInfo.m_gameType, m_tableInfo.m_potType,
                                             m_tableInfo.m_smallBlind, m_tableInfo.m_bigBlind,
                                             m_tableInfo.m_ante, fixedLimit, isTournamentTable());
        }
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_gameDataHelperLogger,
                      CStringUtf8("Exception caught in CGameParameters::initBy(): ") + e.what());
    }
    // True means the game or pot type differed and new parameters were requested; it is also
    // returned after an exception that was only logged.
    return true;
}

} // namespace Poker::gui
