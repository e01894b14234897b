/*
 * Declares the dialog that spends one ticket on a tournament chosen from a list. It listens to its
 * own buttons, marks and grid, so the controls it owns call back into it, while server answers
 * enter through queueNotification. m_tournaments supplies the grid's rows, and m_tournamentInfo
 * holds the full record of the selected one once it has been fetched. m_pendingTournamentId tells
 * a new selection from a repeated one.
 */
#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/ctournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/ttcontainer.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <vector>

class QWidget;

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

class CRegisterForTournamentDialog;

// The tournaments one ticket can be used for: the player picks one, its lobby information is
// fetched after a 500 ms pause on the selection, and Register confirms the entry with the ticket in
// the registration dialog before the room is asked. A successful entry closes it with 0.
class CSelectTicketTournamentDialog : public gui::CWidgetPokerDialog,
                                      public scl::IButtonEvents,
                                      public scl::ICheckBoxEvents,
                                      public scl::IGridEvents
{
public:
    // Control ids for the skin loader and buttonClicked. None is 0, which belongs to Cancel.
    static constexpr int kGridId = 11501;
    static constexpr int kRegisterId = 11502;
    static constexpr int kRefreshId = 11503;
    static constexpr int kInfoId = 11504;
    // Shared by all the marks, so checkBoxStateChanged finds the clicked one by its pointer and
    // not by its id.
    static constexpr int kRadioId = 11505;
    static constexpr int kInfoTimer = 7393;
    static constexpr int kInfoDelayMs = 500;

    CSelectTicketTournamentDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                  const Poker::CGrantTicketInfo& ticket);
    ~CSelectTicketTournamentDialog() override;

    const Poker::CGrantTicketInfo& ticket() const { return m_ticket; }
    const utils::TTContainer<Poker::CTournamentInfo>& tournaments() const { return m_tournaments; }
    // Its m_id is 0 while no lobby information is loaded for the selection.
    const Poker::CTournamentInfoEx& loadedTournament() const { return m_tournamentInfo; }
    // The tournament last selected, also after its information has arrived; 0 before the first
    // selection and after the selection is cleared.
    uint32_t pendingTournamentId() const { return m_pendingTournamentId; }
    scl::CGrid* grid() const { return m_grid.get(); }
    // Takes one of the ids above or 0 for Cancel; the dialog keeps ownership of the button.
    scl::IButton* button(int controlId) const;
    scl::IWindow* descriptionText() const;
    const std::vector<std::unique_ptr<scl::ICheckBox>>& radioButtons() const { return m_radioButtons; }
    // The registration dialog, run modally; the tests may answer it instead.
    std::function<int(CRegisterForTournamentDialog&)> m_runRegisterDialog;

    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 skinPath() const override { return "/select-ticket-tournament"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;
    void onTimerFired(scl::CTimer* timer) override;

    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* checkBox) override;

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    // Holds for the radio column too; gridSortChanged deals with that one by leaving the order
    // alone.
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;
    void gridRowDblClicked(scl::CGrid* grid, int row, int column) override;
    void gridBeginUpdate(scl::CGrid* grid) override;
    void gridEndUpdate(scl::CGrid* grid) override;

    // Empties the list at once and returns before the new rows are there; they come with a later
    // notification.
    void refreshTournaments();

private:
    int selectedRow() const;
    const Poker::CTournamentInfo* selectedTournament() const;
    void setRadios(int row);
    void freeRadios();
    void rebuildRadios();
    void refreshGrid();
    void askLobbyInfo(uint32_t tournamentId);
    void onTicketTournamentsList(const cdm::CNotification* notification);
    void onLobbyTournamentInfo(const Poker::CMessage& message);
    void onTournamentUpdated(uint32_t tournamentId);
    void registerSelected();

    Poker::CTournamentInfoEx m_tournamentInfo;
    utils::TTContainer<Poker::CTournamentInfo> m_tournaments;
    // Indexed by grid row, so an entry must not be skipped or reordered on its own.
    std::vector<std::unique_ptr<scl::ICheckBox>> m_radioButtons;
    // The cell widgets that hold the marks. They are weak pointers because Qt may delete the
    // widgets along with the grid.
    std::vector<QPointer<QWidget>> m_cellContainers;
    // A copy, so the caller's ticket need not outlive the constructor call.
    Poker::CGrantTicketInfo m_ticket;
    // Compared in gridSelChanged to ignore repeated reports of the same tournament.
    uint32_t m_pendingTournamentId = 0;
    std::unique_ptr<scl::CGrid> m_grid;
    std::unique_ptr<scl::IStatic> m_stSelectTournament;
    std::unique_ptr<scl::IStatic> m_stListOfTournaments;
    std::unique_ptr<scl::IStatic> m_stTournamentDescription;
    std::unique_ptr<scl::IButton> m_btnRegister;
    std::unique_ptr<scl::IButton> m_btnRefresh;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::unique_ptr<scl::IButton> m_btnInfo;
};

} // namespace Poker::forms
