#pragma once

#include "clientcore/appmanager/iapplobbyfilter.h"

#include <memory>
#include <vector>

namespace Poker::cc
{
class CAppManager;
}

namespace Poker::utils
{

class TTFilter;

// One lobby list filter as the manager sets its money type.
class CLobbyFilterAdapter : public cc::IAppLobbyFilter
{
public:
    explicit CLobbyFilterAdapter(TTFilter& filter) : m_filter(filter) {}

    int32_t moneyType() const override;
    void setMoneyType(int32_t moneyType) override;
    bool usesMoneyType() const override;
    void setUsesMoneyType(bool on) override;
    void save() override;

    TTFilter& filter() const { return m_filter; }

private:
    TTFilter& m_filter;
};

// The lobby's process-wide filters registered with the manager: the table filters "Tables",
// "ChineseTables" and "ChineseOFTables" and the tournament filters "Tournaments",
// "SitAndGoTournaments", "SpinAndGoTournaments" and "PlayerTournaments". Each filter reads its
// saved choices first, so that a money-type change never saves the defaults over them. The
// registration ends with the object.
class CLobbyFilterRegistration
{
public:
    explicit CLobbyFilterRegistration(cc::CAppManager& manager);
    ~CLobbyFilterRegistration();
    CLobbyFilterRegistration(const CLobbyFilterRegistration&) = delete;
    CLobbyFilterRegistration& operator=(const CLobbyFilterRegistration&) = delete;

    const std::vector<std::unique_ptr<CLobbyFilterAdapter>>& tableFilters() const { return m_tables; }
    const std::vector<std::unique_ptr<CLobbyFilterAdapter>>& tournamentFilters() const
    {
        return m_tournaments;
    }

private:
    cc::CAppManager& m_manager;
    std::vector<std::unique_ptr<CLobbyFilterAdapter>> m_tables;
    std::vector<std::unique_ptr<CLobbyFilterAdapter>> m_tournaments;
};

} // namespace Poker::utils
