#pragma once
// The application manager's side of the game options without a data model: the login state, the
// configuration's flags and the server-held options it would send, recorded as "send key=value"
// and "remove key".

#include "clientcore/appmanager/cappgameoptions.h"

#include <map>
#include <string>
#include <vector>

namespace Poker::testsupport
{

class CRecordingOptionsModel : public cc::IGameOptionsModel
{
public:
    bool isAuthorized() override { return m_authorized; }
    uint32_t playerId() override { return m_authorized ? m_playerId : 0; }
    bool configBool(const char* property) override
    {
        const auto it = m_config.find(property);
        return it != m_config.end() && it->second;
    }
    uint32_t playerLevelFlags() override { return m_levelFlags; }
    void sendCustomOption(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value) override
    {
        m_sent.push_back("send " + key.toStdString() + "=" + value.toStdString());
    }
    void removeCustomOption(const lum::base::CStringUtf8& key) override
    {
        m_sent.push_back("remove " + key.toStdString());
    }

    bool m_authorized = true;
    uint32_t m_playerId = 4821;
    // May choose a chat colour.
    uint32_t m_levelFlags = 2;
    std::map<std::string, bool> m_config;
    std::vector<std::string> m_sent;
};

} // namespace Poker::testsupport
