// The manager's opening of a game replay the server sent.
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/iappsession.h"

#include "cdm/cnotification.h"
#include "records/table/ctableinfopermanent.h"

#include "lum/logging/clogger.h"

#include <cstdlib>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_replayLogger("Client.AppManager.Replay");
}

void CAppManager::onNTGameReplay(const cdm::CNotification* notification)
{
    const uint32_t gameId = notification->getObjectId();
    const uint32_t tableId = uint32_t(std::strtoul(notification->getTag().c_str(), nullptr, 10));
    Poker::CTableInfoPermanent table;
    IAppSessionModel* model = sessionModel();
    if (model == nullptr || !model->tableInfo(tableId, table))
        LUM_LOG_WARN(s_replayLogger, "The replayed game " + CStringUtf8::fromUInt32(gameId) +
                                         " names an unknown table " + notification->getTag());
    // An unknown table gives an empty record, which the replay opening refuses with its box.
    tableDialogs().showTableReplayDialog(table, 0, gameId);
}

} // namespace Poker::cc
