#pragma once
// What the parts of the classic tournament lobby (CTournamentLobby) share: the request codes it
// sends, the information grid's rows with tips, the grids' fallback colours, the stores it reads
// and the small texts and tests of its records.

#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "utils/lobbydatasources.h"

#include "lum/base/cstringutf8.h"

#include <QString>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Poker::forms::tournamentlobby
{

inline constexpr unsigned kButtonFlags = 0xb;
inline constexpr int kRegisterInTournament = 67;
inline constexpr int kUnregisterInTournament = 69;
inline constexpr int kTournamentConfirm = 77;
inline constexpr int kSelectTable = 23;
inline constexpr int kPrizeDistributionRequest = 195;
inline constexpr int kTicketListRequest = 341;
inline constexpr int kSatellitesRequest = 343;
// Rows of the information grid that carry tips.
inline constexpr int kPropertyRebuyAddon = 16;
inline constexpr int kPropertyStacks = 22;
inline constexpr int kPropertyBountyPool = 39;
inline constexpr int kPropertyProgressiveKnockout = 40;
// Colours when the skin gives the grid none (0xAABBGGRR).
inline constexpr uint32_t kOpenTableColour = 0xFFFF0000u;
inline constexpr uint32_t kOwnColour = 0xFFFF6A36u;
inline constexpr uint32_t kOutColour = 0xFFAAA6A3u;

inline const cdm::CTournamentsStore* tournaments()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources ? sources->tournamentsStore() : nullptr;
}

inline const cdm::CTablesStore* tablesStore()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources ? sources->tablesStore() : nullptr;
}

inline lum::base::CStringUtf8 decimal(uint64_t value)
{
    return lum::base::CStringUtf8::fromUInt64(value);
}

// A text from the room shown in a static: '&' would mark a mnemonic there.
inline lum::base::CStringUtf8 literal(const lum::base::CStringUtf8& text)
{
    return lum::base::CStringUtf8(QString::fromUtf8(text.c_str(), static_cast<int>(text.size()))
                                      .replace(QLatin1Char('&'), QLatin1String("&&"))
                                      .toStdString());
}

inline bool isState(int32_t state, const char* states)
{
    for (const char* s = states; *s; ++s)
        if (state == *s)
            return true;
    return false;
}

inline bool anyPrize(const std::vector<Poker::CPlayerInTournamentInfo>& players)
{
    return std::any_of(players.begin(), players.end(),
                       [](const Poker::CPlayerInTournamentInfo& p)
                       { return p.m_mainPrizeAmount != 0 || p.m_secondPrizeAmount != 0; });
}

} // namespace Poker::forms::tournamentlobby
