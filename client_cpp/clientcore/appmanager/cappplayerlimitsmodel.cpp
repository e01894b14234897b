/*
 * Passes the limit calls straight on to the data model; the money type is dropped, since that
 * model's request takes no such parameter.
 */
#include "clientcore/appmanager/cappplayerlimitsmodel.h"

#include "cdm/cclientdatamodel.h"

namespace Poker::cc
{

bool CAppPlayerLimitsModel::isAuthorized()
{
    return m_model.isAuthorized();
}

uint32_t CAppPlayerLimitsModel::playerId()
{
    return m_model.account().playerId();
}

void CAppPlayerLimitsModel::requestChangePlayerLimit(int operation, bool active, int64_t value,
                                                     int /*moneyType*/, const void* requester)
{
    m_model.requestChangePlayerLimits(operation, active, value, requester);
}

} // namespace Poker::cc
