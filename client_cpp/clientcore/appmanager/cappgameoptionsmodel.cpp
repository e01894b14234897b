/*
 * Answers the game options' questions straight from the client data model, keeping no copy of
 * anything it reads, so each call sees the model's current state. Configuration flags are found by
 * text key, while option writes and removals carry the requester given at construction.
 */
#include "clientcore/appmanager/cappgameoptionsmodel.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/config/cminiconfig.h"
#include "lum/logging/clogger.h"

#include <cstring>

namespace Poker::cc
{

namespace
{
lum::base::logging::CLogger s_appGameOptionsModelLogger("CC.GameOptions");
}

// The model is held by reference and must outlive this object; the requester is only passed on.
CAppGameOptionsModel::CAppGameOptionsModel(cdm::CClientDataModel& model, const void* requester)
    : m_model(model), m_requester(requester)
{
}

bool CAppGameOptionsModel::isAuthorized()
{
    return m_model.isAuthorized();
}

uint32_t CAppGameOptionsModel::playerId()
{
    return m_model.account().playerId();
}

bool CAppGameOptionsModel::configBool(const char* property)
{
    return configFlag(m_model.miniConfig(), property);
}

bool CAppGameOptionsModel::configFlag(const CMiniConfig& config, const char* property)
{
// Each listed flag becomes one comparison that returns on a match, so the code after the two lists
// runs only for a key found in neither.
#define KAV_CONFIG_FLAG(key, name, def)                                                                      \
    if (std::strcmp(property, key) == 0)                                                                     \
        return config.name();
    KAV_MINI_CONFIG_RULE_FLAGS(KAV_CONFIG_FLAG)
    KAV_MINI_CONFIG_PLAY_FLAGS(KAV_CONFIG_FLAG)
#undef KAV_CONFIG_FLAG
    lum::base::CStringUtf8 line("Unknown configuration flag: ");
    line += property;
    s_appGameOptionsModelLogger.log(lum::base::logging::LevelError, line);
    return false;
}

uint32_t CAppGameOptionsModel::playerLevelFlags()
{
    return static_cast<uint32_t>(m_model.account().info().playerLevel);
}

void CAppGameOptionsModel::sendCustomOption(const lum::base::CStringUtf8& key,
                                            const lum::base::CStringUtf8& value)
{
    m_model.setPlayerOption(key, value, m_requester);
}

void CAppGameOptionsModel::removeCustomOption(const lum::base::CStringUtf8& key)
{
    m_model.removePlayerOption(key, m_requester);
}

} // namespace Poker::cc
