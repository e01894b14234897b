/*
 * Builds the list of replayable games by joining the table's game references with the summaries in
 * the games store, and keeps copies of them in m_games. Refreshing leaves the games in the order
 * of the table's references, so the owner sorts again afterwards. A row number is simply an index
 * into m_games and changes its meaning with each refresh or sort. Opening a game either shows the
 * replay window or only sends a request, depending on what the store holds.
 */
#include "forms/table/replay/ctablegameselectordata.h"

#include "forms/table/replay/ctablereplaydialog.h"
#include "forms/table/replay/igamereplayservices.h"

#include "cdm/cnotification.h"
#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "gui/base/cskinls.h"
#include "logic/cgameparameters.h"
#include "utils/lobbydatasources.h"

#include <algorithm>
#include <cstring>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

bool textLess(const CStringUtf8& a, const CStringUtf8& b)
{
    // Compares byte by byte, without regard to language or case; time stamps are ordered as text
    // too.
    return std::strcmp(a.c_str(), b.c_str()) < 0;
}

// a before b by the column's key, ascending.
bool keyLess(const CStringUtf8& column, const cdm::CStoredGameSummary& a, const cdm::CStoredGameSummary& b)
{
    if (column == "begin_stamp")
        return textLess(a.m_gameStart, b.m_gameStart);
    if (column == "end_stamp")
        return textLess(a.m_gameEnd, b.m_gameEnd);
    if (column == "pot")
        return a.m_gamePot < b.m_gamePot;
    if (column == "units")
        return a.m_chinesePoints < b.m_chinesePoints;
    // Winner lists are compared name by name. A list that is the beginning of another sorts first,
    // so games without winners lead in ascending order.
    if (column == "winner")
        return std::lexicographical_compare(a.m_winners.begin(), a.m_winners.end(), b.m_winners.begin(),
                                            b.m_winners.end(), textLess);
    return a.m_gameId < b.m_gameId;
}

} // namespace

CTableGameSelectorData::CTableGameSelectorData(uint32_t tableId, int32_t playerEntryIdx, int32_t drawingStep)
    : m_tableId(tableId), m_playerEntryIdx(playerEntryIdx), m_drawingStep(drawingStep),
      m_isChinese(isChineseTable(tableId))
{
    refresh();
}

bool CTableGameSelectorData::isChineseTable(uint32_t tableId)
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTablesStore* tables = sources != nullptr ? sources->tablesStore() : nullptr;
    // Without the data sources or the tables store the table counts as not Chinese, which selects
    // the plain list.
    if (tables == nullptr)
        return false;
    const CTableInfoPermanent table = tables->getTableInfoPermanent(tableId);
    // The record is accepted only if it carries the requested id, so a record of some other table
    // cannot decide the type. Id 0 is refused even when it matches.
    if (table.m_tableId != tableId || tableId == 0)
        return false;
    const CGameParameters parameters(table.m_gameType);
    return CGameParameters::isChineseFamilyGame(parameters.m_gameType);
}

void CTableGameSelectorData::refresh()
{
    // Cleared before the stores are checked, so a missing store leaves an empty list rather than
    // the games of the previous table.
    m_games.clear();
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTablesStore* tables = sources != nullptr ? sources->tablesStore() : nullptr;
    const cdm::CGames* games = sources != nullptr ? sources->gamesStore() : nullptr;
    if (tables == nullptr || games == nullptr)
        return;
    for (const cdm::CTableGameRef& ref : tables->getTableGames(m_tableId))
    {
        if (int32_t(ref.playerEntryIdx) != m_playerEntryIdx)
            continue;
        cdm::CStoredGameSummary summary = games->getSummary(ref.gameId);
        // A game is listed only if the store returned the summary asked for, it was played, its
        // replay is ready and its start sorts strictly before its end. Equal or missing stamps
        // therefore drop it.
        if (summary.m_gameId != ref.gameId || !summary.m_played || !summary.m_replayReady ||
            !textLess(summary.m_gameStart, summary.m_gameEnd))
            continue;
        m_games.push_back(std::move(summary));
    }
}

void CTableGameSelectorData::sort(const CStringUtf8& columnId, bool ascending)
{
    std::sort(m_games.begin(), m_games.end(),
              [&](const cdm::CStoredGameSummary& a, const cdm::CStoredGameSummary& b)
              { return ascending ? keyLess(columnId, a, b) : keyLess(columnId, b, a); });
}

CStringUtf8 CTableGameSelectorData::unitsText(const cdm::CStoredGameSummary& game, const gui::CSkinLS& skin)
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const uint32_t player = sources != nullptr ? sources->playerId() : 0;
    // Units belong to one player, so they are shown only if the summary is that of the player
    // logged in now. Player id 0 means that nobody is.
    if (player == 0 || player != game.m_playerId || !game.m_replayReady)
        return skin.getText("common-string.none-value");
    const CStringUtf8 number = CStringUtf8::fromInt32(game.m_chinesePoints);
    // A negative number brings its own sign; zero gets the plus and reads "+0".
    return game.m_chinesePoints < 0 ? number : CStringUtf8("+") + number;
}

void CTableGameSelectorData::openReplay(uint32_t gameId, cdm::IClientSessionState* session,
                                        const void* requester) const
{
    IGameReplayServices* services = gameReplayServices(session);
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    if (services == nullptr || sources == nullptr)
        return;
    const cdm::CGames* games = sources->gamesStore();
    // Without a usable state the game is only requested and no window opens in this call. The
    // requester goes along so that the reply can be matched to it.
    if (games == nullptr || games->hasNoDealtState(gameId))
    {
        services->requestGameReplay(gameId, requester);
        return;
    }
    const cdm::CTablesStore* tables = sources->tablesStore();
    const CTableInfoPermanent table =
        tables != nullptr ? tables->getTableInfoPermanent(m_tableId) : CTableInfoPermanent();
    // The drawing step is set only when a dialog comes back; null means there is no window to
    // position.
    if (CTableReplayDialog* replay =
            services->showTableReplayDialog(table, uint32_t(m_playerEntryIdx), gameId))
        replay->setDrawingStep(m_drawingStep);
}

bool CTableGameSelectorData::takeNotification(const cdm::CNotification* notification)
{
    // The notification must not be null. Other kinds and other tables return false before the list
    // is touched, so the owner knows its rows still match.
    const int kind = notification->kind();
    if ((kind != cdm::CNotification::ntGameShowResultsStarted && kind != cdm::CNotification::ntGameNew) ||
        notification->getObjectId() != m_tableId)
        return false;
    refresh();
    return true;
}

} // namespace Poker::forms
