/*
 * Declares the toolkit-neutral half of a prizes tab, which holds the prize rows and serves them to
 * its grid as the grid's event handler. A toolkit-specific subclass supplies the window through
 * prizesDialog() and calls the protected methods when its skin loads, a notification arrives or it
 * is torn down.
 */
#pragma once

#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/ui/widgets/cgrid.h"

#include "lum/base/cstringutf8.h"

#include <cstdint>
#include <memory>
#include <vector>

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

// The prizes tab of the combined tournament lobby: the prize distribution, one row per range of
// places (or the note that replaces it when the prizes are shared at the end of the playing
// time), under the prize pool and entries blocks.
class ITournamentLobbyPrizesPanel : public scl::IGridEvents
{
public:
    enum ControlId
    {
        // The control id given to the grid when the skin is loaded.
        idPrizes = 12001
    };
    static const char* const kDefaultSkinPath; // "/tournamentprizespanel"

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyPrizesPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, uint32_t tournamentId,
                                               const lum::base::CStringUtf8& skinPath);
    virtual ~ITournamentLobbyPrizesPanel();
    virtual gui::IPokerPanel* panel() = 0;

    void setTournamentId(uint32_t tournamentId);
    void refreshAll() { updatePrizeDistribution(); }
    void updatePrizeDistribution();
    void createPrizePoolInfoPanel(bool fitToOwner);
    void createEntriesInfoPanel(bool fitToOwner);

    scl::CGrid& prizesGrid() { return m_grid; }
    // Null while the label has no window.
    scl::IStatic* infoLabel() const;
    // The reference stays good as long as the panel lives, but a reload replaces the rows and a
    // sort reorders them in place.
    const std::vector<Poker::CTournamentPrizeDistribution>& rows() const { return m_rows; }
    gui::IPokerPanel* prizePoolBlock() const { return m_prizePool; }
    gui::IPokerPanel* entriesBlock() const { return m_entries; }

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;

protected:
    ITournamentLobbyPrizesPanel(int subsystem, cdm::IClientSessionState* dataModel, uint32_t tournamentId,
                                const lum::base::CStringUtf8& skinPath);

    // Pure virtual here, so it must not be reached from this class's constructor or destructor.
    virtual gui::IPokerDialog& prizesDialog() = 0;
    lum::base::CStringUtf8 prizesSkinPath() const;
    void loadPrizesSkin();
    void handlePrizesNotification(const cdm::CNotification* notification);
    // The subclass has to call this and destroyPrizesControls() before it goes, because the
    // destructor of this class does neither.
    void destroyBlocks();
    void destroyPrizesControls();

private:
    int m_subsystem;
    cdm::IClientSessionState* m_model;
    uint32_t m_tournamentId;
    lum::base::CStringUtf8 m_skinPath;
    std::vector<Poker::CTournamentPrizeDistribution> m_rows;
    std::unique_ptr<scl::IStatic> m_prizeCaption, m_infoLabel;
    // Takes this object as its event handler. Being declared after m_rows, it is built after the
    // rows and destroyed before them.
    scl::CGrid m_grid{this};
    // Plain pointers, null until a block is created and given up through destroyBlocks().
    gui::IPokerPanel* m_prizePool = nullptr;
    gui::IPokerPanel* m_entries = nullptr;
    bool m_loadErrorShown = false;
};

} // namespace Poker::forms
