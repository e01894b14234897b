#pragma once

#include "cdm/stores/ctournamententrystatus.h"
#include "lum/base/cstringutf8.h"
#include "records/tournament/ctournamentinfoex.h"

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker::gui
{
class CSkinLS;
}

namespace Poker::utils
{

// The rows of a tournament's information grid: per visual state (phase) a list of rows of
// one or two properties, with their captions and value texts. Reads the lobby stores.
class CTournamentLobbyInfoTableHelper
{
public:
    // The skin is the owning dialog's (not owned).
    CTournamentLobbyInfoTableHelper(const gui::CSkinLS* skin, uint32_t tournamentId);

    // Refreshes the record, level and entries; rebuilds the rows when the visual state or
    // the record changed.
    void prepareData();
    // 1..9 for the record copy; 0 for a state none of 'A', 'G', 'S', 'R', 'D', 'C'.
    int currentVisualState() const;

    int rowCount() const;
    int rowProperty(int row) const;
    lum::base::CStringUtf8 rowName(int row) const;
    std::pair<lum::base::CStringUtf8, lum::base::CStringUtf8> rowValues(int row) const;
    int findRow(int property) const;

    lum::base::CStringUtf8 propertyName(int property) const;
    lum::base::CStringUtf8 propertyValue(int property) const;

    lum::base::CStringUtf8 timePeriodText(int64_t seconds, bool withLabel, bool wholeMinutes) const;
    lum::base::CStringUtf8 dateTimeText(const lum::base::CStringUtf8& dateTime) const;
    // Empty for an unset date; the none text for one that does not parse (logged).
    lum::base::CStringUtf8 timeFromNowText(const lum::base::CStringUtf8& dateTime, bool withLabel,
                                           bool wholeMinutes) const;

    const Poker::CTournamentInfoEx& record() const { return m_info; }
    int lastVisualState() const { return m_lastVisualState; }

private:
    void buildRows(int visualState);
    lum::base::CStringUtf8 noneText() const;
    lum::base::CStringUtf8 tr(const char* key) const;
    lum::base::CStringUtf8 levelText(bool next) const;
    int64_t liveLevelSeconds(int32_t stored) const;
    lum::base::CStringUtf8 money(int64_t value) const;
    lum::base::CStringUtf8 chips(int64_t value) const;

    const gui::CSkinLS* m_skin;
    uint32_t m_tournamentId;
    int m_lastVisualState = 0;
    Poker::CTournamentInfoEx m_info;
    cdm::CTournamentLevelInfo m_level;
    std::vector<cdm::CTournamentEntryStatus> m_entries;
    std::vector<std::pair<int, int>> m_rows;
};

} // namespace Poker::utils
