#pragma once

#include "records/tournament/cplayerintournamentinfo.h"
#include "scl/base/sclcolor.h"
#include "scl/ui/widgets/cgrid.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker
{
class CTournamentInfoEx;
}
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::gui
{
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui
namespace Poker::scl
{
class IStatic;
class IWindow;
} // namespace Poker::scl

namespace Poker::forms
{

// The players tab of the combined tournament lobby: the tournament's entries in the players
// grid while it registers or seats, in the prize grid (or the bounty grid of a knockout or
// bounty tournament) once it runs or is done, with ranks, stacks or prizes, bounties, country
// flags and label colours. A selected entry's tables are looked up after a short pause; a
// double click opens the table that entry plays at.
class ITournamentLobbyPlayersPanel : public scl::IGridEvents
{
public:
    enum ControlId
    {
        idPlayers = 11701,
        idPrize = 11702,
        idBounty = 11703
    };
    static constexpr int kPlayerTablesTimer = 1002;
    static const char* const kDefaultSkinPath; // "/tournamentplayerspanel"

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyPlayersPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                cc::CNotificationPump* pump, uint32_t tournamentId,
                                                const lum::base::CStringUtf8& skinPath);
    virtual ~ITournamentLobbyPlayersPanel();
    virtual gui::IPokerPanel* panel() = 0;

    void setTournamentId(uint32_t tournamentId);
    void refreshAll();
    void loadGridEntries();
    void refresh();
    void updateGridsVisibility();
    // The grid in view's selected entry; false without one.
    bool selectedPlayer(uint32_t& playerId, uint64_t& entryIdx);
    bool showsPrizes() const;
    bool showsBounties() const;
    bool isCancelledWithPrizes() const;
    void requestPlayerTables(uint32_t playerId, uint64_t entryIdx, bool openTable);
    void onPlayerTablesFound(const cdm::CNotification* notification);

    scl::CGrid* grid(int controlId);
    // The shown grid; null in state 'A'.
    scl::CGrid* gridInView();
    scl::IStatic* captionLabel() const;
    const std::vector<Poker::CPlayerInTournamentInfo>& players() const { return m_players; }
    uint32_t selectedPlayerId() const { return m_selectedPlayerId; }
    uint64_t selectedEntryIdx() const { return m_selectedEntryIdx; }
    uint32_t playerTablesRequestId() const { return m_playerTablesRequestId; }

    // --- grid events
    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    scl::CColor gridRowColTextColor(scl::CGrid* grid, int row, int col, scl::CColor def) override;
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;
    void gridRowDblClicked(scl::CGrid* grid, int row, int col) override;
    std::vector<scl::CGridIconInfo> gridRowColIcons(scl::CGrid* grid, int row,
                                                    const lum::base::CStringUtf8& columnId) override;
    lum::base::CStringUtf8 gridRowColToolTip(scl::CGrid* grid, int row,
                                             const lum::base::CStringUtf8& columnId) override;

protected:
    ITournamentLobbyPlayersPanel(int subsystem, uint32_t tournamentId,
                                 const lum::base::CStringUtf8& skinPath);

    virtual gui::IPokerDialog& playersDialog() = 0;
    lum::base::CStringUtf8 playersSkinPath() const;
    void loadPlayersSkin();
    void onPlayersTimer(int timerId);
    void handlePlayersNotification(const cdm::CNotification* notification);
    void destroyPlayersControls();

private:
    bool isOurGrid(const scl::CGrid* grid) const;
    int idOf(const scl::CGrid* grid) const;
    bool bountyGridLoaded() const;
    void fillGrid(scl::CGrid& grid);
    lum::base::CStringUtf8 cellText(int gridId, const Poker::CPlayerInTournamentInfo& p,
                                    const lum::base::CStringUtf8& column,
                                    const Poker::CTournamentInfoEx& info);
    int64_t bountyValue(const Poker::CTournamentInfoEx& info, const Poker::CPlayerInTournamentInfo& p) const;
    scl::IWindow* window();

    uint32_t m_tournamentId;
    lum::base::CStringUtf8 m_skinPath;
    std::vector<Poker::CPlayerInTournamentInfo> m_players;
    bool m_openTableOnAnswer = false;
    uint32_t m_playerTablesRequestId = 0;
    uint64_t m_requestedEntryIdx = 0;
    uint32_t m_selectedPlayerId = 0;
    uint64_t m_selectedEntryIdx = 0;
    std::unique_ptr<scl::IStatic> m_captionLabel;
    scl::CGrid m_playersGrid{this};
    scl::CGrid m_prizeGrid{this};
    scl::CGrid m_bountyGrid{this};
    std::unordered_map<int, scl::CColor> m_userItemColors;
    std::unordered_map<int, scl::CColor> m_inactiveItemColors;
};

} // namespace Poker::forms
