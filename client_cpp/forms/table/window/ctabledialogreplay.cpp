// The poker table window's replay command.
#include "forms/table/replay/ctablegameselectordialog.h"
#include "forms/table/replay/ctablereplaydialog.h"
#include "forms/table/replay/igamereplayservices.h"
#include "forms/table/window/ctabledialog.h"

#include "cdm/stores/cgames.h"
#include "cdm/stores/ctablesstore.h"
#include "gamestate/cclientgamestate.h"
#include "table/cgamedatahelper.h"
#include "table/ctablegraphicsdatabase.h"
#include "utils/lobbydatasources.h"

namespace Poker::forms
{

uint32_t CTableDialog::replayGameId() const
{
    if (!m_dataHelper)
        return 0;
    const uint32_t current = m_dataHelper->listedGameId();
    CClientGameState last;
    if (current != 0 && m_dataHelper->gameStateOf(last, current) && last.m_tableState == 3)
        return current;
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTablesStore* tables = sources != nullptr ? sources->tablesStore() : nullptr;
    if (tables == nullptr || current == 0)
        return 0;
    const uint32_t previous =
        tables->getPreviousGameIdForEntry(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()), current, false);
    return previous == current ? 0 : previous;
}

void CTableDialog::replayButtonClicked()
{
    if (!m_dataHelper)
        return;
    const int step = m_graphicsData ? m_graphicsData->m_seatShift : 0;
    const uint32_t gameId = replayGameId();
    if (gameId == 0)
    {
        if (CTableGameSelectorDialog* selector = CTableGameSelectorDialog::showGameSelector(
                notificationSink().dataModelPtr(), m_notificationPump, m_tableInfo.m_tableId,
                playerEntryIdx(), step))
            selector->bringToFront();
        return;
    }
    IGameReplayServices* services = gameReplayServices(notificationSink().dataModelPtr());
    if (services == nullptr)
        return;
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CGames* games = sources != nullptr ? sources->gamesStore() : nullptr;
    if (games == nullptr || games->hasNoDealtState(gameId))
    {
        services->requestGameReplay(gameId, this);
        return;
    }
    if (CTableReplayDialog* replay =
            services->showTableReplayDialog(m_dataHelper->tableInfo(), uint32_t(playerEntryIdx()), gameId))
        replay->setDrawingStep(step);
}

} // namespace Poker::forms
