/*
 * Forwards the lobby utilities' questions to the client data model, its stores and its
 * configuration, reading afresh on each call; only the entry countdown is adjusted on the way.
 */
#include "utils/cdatamodelservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/config/cminiconfig.h"
#include "cdm/stores/ccurrencies.h"
#include "cdm/stores/ctournamentsstore.h"

#include <algorithm>

namespace Poker::utils
{

CDataModelServices::CDataModelServices(cdm::CClientDataModel& model) : m_model(model) {}

int32_t CDataModelServices::defaultMoneyType() const
{
    return m_model.currencies().getDefaultMoneyType();
}

Poker::CTableCashTableConfig CDataModelServices::tableCashTable() const
{
    return m_model.miniConfig().tableCashTable();
}

int64_t CDataModelServices::clockDifference() const
{
    return m_model.serverClockOffset();
}

int64_t CDataModelServices::entryCountdown(uint32_t tournamentId) const
{
    const cdm::CTournamentEntryStatus status = m_model.tournamentsStore()->getEntryStatus(tournamentId, 0);
    // The countdown never goes below zero: 90 seconds left stay 90, while -15 becomes 0. Naming
    // int64_t explicitly gives std::max one type for both arguments, as the literal 0 is an int.
    return std::max<int64_t>(status.lateRegistrationSecondsLeft(clock()), 0);
}

bool CDataModelServices::useDisplayName() const
{
    return m_model.miniConfig().useDisplayNameInsteadOfNickInClient();
}

Poker::CMixedGamesConfig CDataModelServices::mixedGamesConfig() const
{
    return m_model.miniConfig().mixedGamesConfig();
}

} // namespace Poker::utils
