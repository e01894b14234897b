#pragma once

#include "records/table/ctableinfo.h"
#include "scl/base/sclcolor.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/ctableplayerinfoex.h"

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
class IWindow;
} // namespace Poker::scl

namespace Poker::forms
{

// The tables tab of the combined tournament lobby: the tournament's tables and, below them, the
// players still in the tournament at the selected table with their tournament stacks. The
// selected table's state is asked for half a second after the selection settles; go to (or a
// double click) opens the table's window for each of the player's entries there.
class ITournamentLobbyTablesPanel : public scl::IGridEvents, public scl::IButtonEvents
{
public:
    enum ControlId
    {
        idTables = 11701,
        idPlayers = 11702,
        idGoTo = 11703
    };
    static constexpr int kTableStateTimer = 1002;
    // "SelectTable": while one is pending the table cannot be opened.
    static constexpr int kSelectTableRequest = 9;
    static const char* const kDefaultSkinPath; // "/tournamenttablespanel"

    // Subsystem 0 widgets, 1 Quick; any other: null.
    static ITournamentLobbyTablesPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, uint32_t tournamentId,
                                               const lum::base::CStringUtf8& skinPath);
    ~ITournamentLobbyTablesPanel() override;
    virtual gui::IPokerPanel* panel() = 0;

    void setTournamentId(uint32_t tournamentId);
    void refreshAll();
    void refreshLists();
    void loadGridEntries();
    // Refills the tables; the selection stays on its table (the first table at the first fill).
    void updateTables();
    void updatePlayers();
    void requestSelectedTableState();
    // Selects the table as the player's own selection would; 0 clears the selection.
    void selectTable(uint32_t tableId);
    void goTo();
    bool canGoTo() const;

    scl::CGrid& tablesGrid() { return m_tablesGrid; }
    scl::CGrid& playersGrid() { return m_playersGrid; }
    scl::IButton* goToButton() const;
    const std::vector<Poker::CTableInfo>& tables() const { return m_tables; }
    const std::vector<utils::CTablePlayerInfoEx>& players() const { return m_players; }
    uint32_t selectedTableId() const { return m_selectedTableId; }

    // --- grid and button events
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
    void buttonClicked(scl::IButton* button) override;

protected:
    ITournamentLobbyTablesPanel(int subsystem, uint32_t tournamentId, const lum::base::CStringUtf8& skinPath);

    virtual gui::IPokerDialog& tablesDialog() = 0;
    lum::base::CStringUtf8 tablesSkinPath() const;
    void loadTablesSkin();
    void initTables();
    void enableTablesControls();
    void onTablesTimer(int timerId);
    void handleTablesNotification(const cdm::CNotification* notification);
    void destroyTablesControls();

private:
    int rowOfTable(uint32_t tableId) const;
    void onPlayerFound(const cdm::CNotification* notification);
    scl::IWindow* window();

    uint32_t m_tournamentId;
    lum::base::CStringUtf8 m_skinPath;
    std::vector<Poker::CTableInfo> m_tables;
    std::vector<utils::CTablePlayerInfoEx> m_players;
    uint32_t m_selectedTableId = 0;
    bool m_refilling = false;
    std::unique_ptr<scl::IStatic> m_tablesBg, m_tablesCaption;
    scl::CGrid m_tablesGrid{this};
    std::unique_ptr<scl::IStatic> m_playersBg, m_playersCaption;
    scl::CGrid m_playersGrid{this};
    std::unique_ptr<scl::IButton> m_btnGoTo;
    scl::CColor m_activatedItemColor{0xFFFF0000u};
    scl::CColor m_userItemColor{0xFFFF6A36u};
};

} // namespace Poker::forms
