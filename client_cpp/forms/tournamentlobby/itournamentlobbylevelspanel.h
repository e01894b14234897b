/*
 * Declares the part of a levels and prizes tab that doesn't depend on the window toolkit; the
 * derived class supplies the window through panel() and levelsDialog(). The panel holds its rows
 * in two vectors and hands itself to both grids as their event sink. Grid callbacks therefore
 * arrive here for either grid, with the grid pointer telling them apart. The controls belong to
 * this object, while the model and the structure block are held as plain pointers.
 */
#pragma once

#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/base/sclcolor.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/ctournamentlevelscomparator.h"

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

// The levels tab of the combined tournament lobby: the blind structure with the current level
// in the skin's colour, the prize list (or the note that replaces it), and the structure block.
class ITournamentLobbyLevelsPanel : public scl::IGridEvents
{
public:
    enum ControlId
    {
        idLevels = 12001,
        idPrizes = 12002
    };
    static const char* const kDefaultSkinPath; // "/tournamentlevelspanel"

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyLevelsPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, uint32_t tournamentId,
                                               const lum::base::CStringUtf8& skinPath);
    // Defined out of line because the unique_ptr members hold scl::IStatic, which is only forward
    // declared here. A destructor generated in the header would need the complete type.
    virtual ~ITournamentLobbyLevelsPanel();
    virtual gui::IPokerPanel* panel() = 0;

    void setTournamentId(uint32_t tournamentId);
    void refreshAll();
    void refreshLevels();
    void refreshPrizes();
    void createStructureInfoPanel(bool fitToOwner);
    bool isCurrentLevel(int row) const;

    scl::CGrid& levelsGrid() { return m_lstLevel; }
    scl::CGrid& prizesGrid() { return m_lstPrizeDistribution; }
    scl::IStatic* infoLabel() const;
    const std::vector<utils::TournamentLevelRow>& levels() const { return m_levels; }
    const std::vector<Poker::CTournamentPrizeDistribution>& prizes() const { return m_prizes; }
    gui::IPokerPanel* structureBlock() const { return m_structureInfoPanel; }
    scl::CColor activatedItemColor() const { return m_activatedItemColor; }

    // Shared by both grids, so the answer depends on which grid asks: compare the pointer with the
    // addresses of levelsGrid() and prizesGrid().
    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    scl::CColor gridRowColTextColor(scl::CGrid* grid, int row, int col, scl::CColor def) override;
    // The grid argument is ignored, so the levels and the prizes are both sortable; the new order
    // arrives through gridSortChanged.
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;

protected:
    ITournamentLobbyLevelsPanel(int subsystem, cdm::IClientSessionState* dataModel, uint32_t tournamentId,
                                const lum::base::CStringUtf8& skinPath);

    virtual gui::IPokerDialog& levelsDialog() = 0;
    lum::base::CStringUtf8 levelsSkinPath() const;
    void loadLevelsSkin();
    void handleLevelsNotification(const cdm::CNotification* notification);
    void destroyStructureBlock();
    void destroyLevelsControls();

private:
    int m_subsystem;
    cdm::IClientSessionState* m_model;
    uint32_t m_tournamentId;
    lum::base::CStringUtf8 m_skinPath;
    std::vector<utils::TournamentLevelRow> m_levels;
    std::vector<Poker::CTournamentPrizeDistribution> m_prizes;
    std::unique_ptr<scl::IStatic> m_lblCapLevels;
    // The grid gets this pointer while the panel is still being constructed, when calls to the
    // derived class's overrides can't work yet.
    scl::CGrid m_lstLevel{this};
    std::unique_ptr<scl::IStatic> m_lblCapPrize, m_lblPrizeDistributionInfo;
    scl::CGrid m_lstPrizeDistribution{this};
    // Stays null until a block is created, so users of structureBlock() have to test it.
    gui::IPokerPanel* m_structureInfoPanel = nullptr;
    scl::CColor m_activatedItemColor;
    bool m_loadErrorShown = false;
};

} // namespace Poker::forms
