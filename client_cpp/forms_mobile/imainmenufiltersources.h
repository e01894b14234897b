#pragma once
// What the main menu's filter pages read of the data model: the configuration's value lists, the
// currency list, the lobby's cash tables and the table-cash rates. Every answer is a copy taken
// under its store's lock. The running data model answers unless a test installs its own.

#include "cdm/config/cmixedgamesconfig.h"
#include "cdm/config/ctablecashtableconfig.h"
#include "records/money/ccurrencyinfo.h"
#include "records/table/ctableinfo.h"

#include <cstdint>
#include <vector>

namespace Poker::forms
{

class IMainMenuFilterSources
{
public:
    virtual ~IMainMenuFilterSources() = default;

    // "TableAllowedSeats" open to the game type (0: all of them).
    virtual std::vector<uint32_t> allowedSeats(int32_t gameType) = 0;
    virtual std::vector<uint32_t> tableAllowedSpeeds() = 0;
    virtual std::vector<uint32_t> tableAllowedPlayTimeSeconds() = 0;
    virtual std::vector<uint32_t> tableAllowedBuyInsInBB() = 0;
    virtual std::vector<uint32_t> tournamentAllowedMaxPlayers() = 0;
    // Small blinds in minor units.
    virtual std::vector<int64_t> tableAllowedLowBets() = 0;
    // The currency records in ascending money type.
    virtual std::vector<Poker::CCurrencyInfo> currencies() = 0;
    // The lobby's live cash tables of the game type (0: every game).
    virtual std::vector<Poker::CTableInfo> cashTables(int32_t gameType) = 0;
    virtual bool tablesListRequestPending() = 0;
    virtual Poker::CTableCashTableConfig tableCashTable() = 0;
    virtual Poker::CChineseTableCashTableConfig chineseTableCashTable() = 0;
    virtual Poker::CMixedGamesConfig mixedGames() = 0;
};

// Null puts the running data model's answers back.
void setMainMenuFilterSources(IMainMenuFilterSources* sources);
IMainMenuFilterSources& mainMenuFilterSources();

} // namespace Poker::forms
