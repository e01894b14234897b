/*
 * Connects the lobby's filters to the application manager: an adapter forwards the money-type
 * calls to one filter, and the registration loads the filters, wraps them and hands the manager
 * two lists of raw pointers. The registration owns the adapters and must not outlive the manager.
 */
#include "utils/clobbyfilteradapter.h"

#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

#include "clientcore/appmanager/cappmanager.h"

namespace Poker::utils
{

int32_t CLobbyFilterAdapter::moneyType() const
{
    return m_filter.m_moneyType;
}

void CLobbyFilterAdapter::setMoneyType(int32_t moneyType)
{
    m_filter.m_moneyType = moneyType;
}

bool CLobbyFilterAdapter::usesMoneyType() const
{
    return m_filter.m_useMoneyType;
}

void CLobbyFilterAdapter::setUsesMoneyType(bool on)
{
    m_filter.m_useMoneyType = on;
}

void CLobbyFilterAdapter::save()
{
    m_filter.save();
}

CLobbyFilterRegistration::CLobbyFilterRegistration(cc::CAppManager& manager) : m_manager(manager)
{
    std::vector<cc::IAppLobbyFilter*> tables;
    // The casts give the differently typed filters one common pointer type, which the braced list
    // needs.
    for (TTFilter* filter :
         {static_cast<TTFilter*>(&tablesFilter()), static_cast<TTFilter*>(&chineseTablesFilter()),
          static_cast<TTFilter*>(&chineseOFTablesFilter())})
    {
        filter->load();
        m_tables.push_back(std::make_unique<CLobbyFilterAdapter>(*filter));
        // The pointer stays good when m_tables grows, because the vector moves the unique_ptr and
        // not the adapter.
        tables.push_back(m_tables.back().get());
    }
    std::vector<cc::IAppLobbyFilter*> tournaments;
    for (TTFilter* filter :
         {static_cast<TTFilter*>(&tournamentsFilter()), static_cast<TTFilter*>(&sitAndGoTournamentsFilter()),
          static_cast<TTFilter*>(&spinAndGoTournamentsFilter()),
          static_cast<TTFilter*>(&playerTournamentsFilter())})
    {
        filter->load();
        m_tournaments.push_back(std::make_unique<CLobbyFilterAdapter>(*filter));
        tournaments.push_back(m_tournaments.back().get());
    }
    m_manager.setLobbyFilters(std::move(tables), std::move(tournaments));
}

CLobbyFilterRegistration::~CLobbyFilterRegistration()
{
    // Runs before the members are destroyed, so the manager's lists are emptied while the adapters
    // still exist.
    m_manager.setLobbyFilters({}, {});
}

} // namespace Poker::utils
