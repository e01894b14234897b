#pragma once

#include <cstdint>
#include <vector>

namespace Poker
{
class CMiniConfig;
}

namespace Poker::forms
{

// The server configuration's lists that the filter dialogs offer, copied under its lock.
class IFilterDialogLists
{
public:
    virtual ~IFilterDialogLists() = default;
    // "TableAllowedSeats" for every game type.
    virtual std::vector<uint32_t> tableSeats() const = 0;
    virtual std::vector<uint32_t> tableSpeeds() const = 0;
    virtual std::vector<uint32_t> tournamentMaxPlayers() const = 0;
};

// The lists of one configuration.
class CMiniConfigLists : public IFilterDialogLists
{
public:
    explicit CMiniConfigLists(const CMiniConfig& config) : m_config(config) {}
    std::vector<uint32_t> tableSeats() const override;
    std::vector<uint32_t> tableSpeeds() const override;
    std::vector<uint32_t> tournamentMaxPlayers() const override;

private:
    const CMiniConfig& m_config;
};

// The installed lists (tests), else those of the running application's data model, else the
// configuration's defaults. Null restores the default.
void setFilterDialogLists(const IFilterDialogLists* lists);
const IFilterDialogLists& filterDialogLists();

inline std::vector<uint32_t> configuredTableSeats()
{
    return filterDialogLists().tableSeats();
}
inline std::vector<uint32_t> configuredTableSpeeds()
{
    return filterDialogLists().tableSpeeds();
}
inline std::vector<uint32_t> configuredTournamentMaxPlayers()
{
    return filterDialogLists().tournamentMaxPlayers();
}

} // namespace Poker::forms
