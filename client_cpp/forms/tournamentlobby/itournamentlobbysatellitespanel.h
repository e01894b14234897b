#pragma once

#include "records/tournament/ctournamentinfo.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/ttcontainer.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>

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
}

namespace Poker::forms
{

// The satellites tab of the combined tournament lobby: the tournaments whose tickets enter this
// one, as the main lobby lists tournaments; a double click opens a satellite's own lobby. The
// list is asked for while a ticket tournament is announced or registering.
class ITournamentLobbySatellitesPanel : public scl::IGridEvents
{
public:
    enum ControlId
    {
        idSatellites = 12001
    };
    // "GrantTicketTournamentSatteliteRequest"
    static constexpr int kSatellitesRequest = 361;
    static const char* const kDefaultSkinPath; // "/tournamentsatellitespanel"

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbySatellitesPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump, uint32_t tournamentId,
                                                   const lum::base::CStringUtf8& skinPath);
    virtual ~ITournamentLobbySatellitesPanel();
    virtual gui::IPokerPanel* panel() = 0;

    void setTournamentId(uint32_t tournamentId);
    void refreshAll();
    void refreshSatellites();
    void requestSatellitesIfNeeded();

    scl::CGrid& satellitesGrid() { return m_lstSatellites; }
    scl::IStatic* captionLabel() const;
    const utils::TTContainer<Poker::CTournamentInfo>& satellites() const { return m_satellites; }

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    void gridRowDblClicked(scl::CGrid* grid, int row, int col) override;

protected:
    ITournamentLobbySatellitesPanel(int subsystem, uint32_t tournamentId,
                                    const lum::base::CStringUtf8& skinPath);

    virtual gui::IPokerDialog& satellitesDialog() = 0;
    lum::base::CStringUtf8 satellitesSkinPath() const;
    void loadSatellitesSkin();
    void handleSatellitesNotification(const cdm::CNotification* notification);
    void destroySatellitesControls();

private:
    uint32_t m_tournamentId;
    lum::base::CStringUtf8 m_skinPath;
    utils::TTContainer<Poker::CTournamentInfo> m_satellites;
    std::unique_ptr<scl::IStatic> m_lstSatellitesBg, m_lblCapSatellitesList;
    scl::CGrid m_lstSatellites{this};
};

} // namespace Poker::forms
