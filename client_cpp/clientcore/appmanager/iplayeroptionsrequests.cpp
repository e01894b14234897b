/*
 * Passes option and logout requests straight on to the client data model, adding no checks, stored
 * state or return values of its own.
 */
#include "clientcore/appmanager/iplayeroptionsrequests.h"

#include "cdm/cclientdatamodel.h"

namespace Poker::cc
{

void CDataModelPlayerOptions::setPlayerOptions(const Options& options, const void* requester)
{
    // Each pair becomes one CPlayerOptionInfo in the same order. Duplicate keys are kept, and an
    // empty list still makes the call, with an empty vector.
    std::vector<Poker::CPlayerOptionInfo> infos;
    for (const auto& option : options)
        infos.emplace_back(option.first, option.second);
    m_dataModel.setPlayerOptions(infos, requester);
}

void CDataModelPlayerOptions::setPlayerOption(const lum::base::CStringUtf8& key,
                                              const lum::base::CStringUtf8& value, const void* requester)
{
    m_dataModel.setPlayerOption(key, value, requester);
}

void CDataModelPlayerOptions::removePlayerOptions(const std::vector<lum::base::CStringUtf8>& keys,
                                                  const void* requester)
{
    m_dataModel.removePlayerOptions(keys, requester);
}

void CDataModelPlayerOptions::logout(const void* requester)
{
    m_dataModel.logout(requester);
}

} // namespace Poker::cc
