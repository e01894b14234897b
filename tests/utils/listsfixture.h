/*
 * Puts real lobby stores and settable player data behind the lobby data source interface. A test
 * fills the public stores and fields, and the code under test reads them through the pointer that
 * SetUp installs and TearDown removes. The fixture owns the sources, so they last as long as the
 * test object.
 */
#pragma once
// The lobby stores behind the list cells and the tournament information: real stores
// filled by the tests, the logged-in player and the mini configuration's values.

#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "config/valueconverters.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "utils/lobbydatasources.h"
#include "utilsfixture.h"

#include <set>

namespace utilstest
{

class CTestLobbySources : public Poker::utils::ILobbyDataSources
{
public:
    explicit CTestLobbySources(const lum::base::IClock& clock) : tournaments(nullptr, clock) {}

    const Poker::cdm::CTablesStore* tablesStore() const override { return &tables; }
    const Poker::cdm::CTournamentsStore* tournamentsStore() const override { return &tournaments; }
    uint32_t playerId() const override { return m_playerId; }
    bool isRegisteredInTournament(uint32_t tournamentId) const override
    {
        return m_registered.count(tournamentId) != 0;
    }
    uint32_t countMyTournamentEntries(uint32_t tournamentId) const override
    {
        // Entries count only for a registered tournament, and the same m_entries holds for each of
        // them.
        return m_registered.count(tournamentId) != 0 ? m_entries : 0;
    }
    int64_t synchronizedBreakInSeconds() const override
    {
        ++m_configReads;
        return m_synchronizedBreak;
    }
    Poker::CLevelsConfig levelsConfig() const override
    {
        ++m_configReads;
        return m_levels;
    }

    Poker::cdm::CTablesStore tables{nullptr};
    Poker::cdm::CTournamentsStore tournaments;
    uint32_t m_playerId = 0;
    std::set<uint32_t> m_registered;
    uint32_t m_entries = 1;
    int64_t m_synchronizedBreak = 0;
    Poker::CLevelsConfig m_levels;
    // Counts the reads of both configuration values together, so a test can tell whether a value
    // was read again. It is mutable because the readers are const.
    mutable int m_configReads = 0;
};

class ListsTest : public UtilsTest
{
protected:
    void SetUp() override
    {
        UtilsTest::SetUp();
        Poker::setDefaultConverters();
        Poker::utils::setLobbyDataSources(&sources);
    }
    void TearDown() override
    {
        // The pointer is cleared before the base tears down and before sources is destroyed, so it
        // cannot dangle into the next test.
        Poker::utils::setLobbyDataSources(nullptr);
        UtilsTest::TearDown();
    }

    CTestLobbySources sources{clock};
};

} // namespace utilstest
