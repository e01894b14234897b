/*
 * Gives the table layout dialogs their data from the application manager: login state and player
 * id from the data model, layout names from the player limits, and applying through a callback the
 * manager holds. Each call tolerates a missing manager and then answers with false, 0, an empty
 * list or no action. An installed replacement takes precedence over this standard object until
 * null is set.
 */
#include "forms/options/itableslayoutservices.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappplayerlimits.h"

namespace Poker::forms
{

namespace
{

class CManagerTablesLayoutServices : public ITablesLayoutServices
{
public:
    bool isLoggedIn() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m && m->dataModel() && m->dataModel()->isAuthorized();
    }
    uint32_t playerId() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        // The condition covers both pointers, so 0 stands for a missing manager as well as a
        // missing model.
        return m && m->dataModel() ? m->dataModel()->playerId() : 0u;
    }
    std::vector<lum::base::CStringUtf8> tablesLayoutNames() override
    {
        std::vector<lum::base::CStringUtf8> names;
        cc::CAppManager* m = cc::CAppManager::instance();
        cc::CAppPlayerLimits* limits = m ? m->playerLimits() : nullptr;
        if (!limits)
            return names;
        // The temporary UTF-8 buffer lives until the end of the statement, long enough for the new
        // string to be built from it.
        for (const QString& name : limits->getTablesLayoutNames())
            names.emplace_back(name.toUtf8().constData());
        return names;
    }
    void applyTablesLayout(const lum::base::CStringUtf8& name) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        // The callback may be unset, and the request is then dropped.
        if (m && m->m_applyTablesLayout)
            m->m_applyTablesLayout(name);
    }
};

ITablesLayoutServices* s_installedLayoutServices = nullptr;

} // namespace

void setTablesLayoutServices(ITablesLayoutServices* services)
{
    s_installedLayoutServices = services;
}

ITablesLayoutServices& tablesLayoutServices()
{
    static CManagerTablesLayoutServices managerServices;
    return s_installedLayoutServices ? *s_installedLayoutServices : managerServices;
}

// Player 42 gives "PlayerSpecificOptions/42/TablesLayouts". The id passes through a signed type,
// so 4294967295 is written as -1; a change here would make existing layouts unreachable.
lum::base::CStringUtf8 tablesLayoutsGroup(uint32_t playerId)
{
    // As the application manager writes its layouts.
    return lum::base::CStringUtf8("PlayerSpecificOptions/") +
           lum::base::CStringUtf8::fromInt32(static_cast<int32_t>(playerId)) + "/TablesLayouts";
}

} // namespace Poker::forms
