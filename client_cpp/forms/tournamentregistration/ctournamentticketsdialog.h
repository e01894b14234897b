/*
 * Declares the tickets dialog, which is at once the form and the event receiver for its buttons,
 * radio boxes and grid. Its callbacks share one ticket vector, whose order is the row order of the
 * grid, and a map from ticket id to the tournament chosen for it. The row controls are kept apart
 * from the fixed ones because they are rebuilt with the rows.
 */
#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "records/tournament/cgrantticketinfo.h"
#include "records/tournament/ctournamentinfo.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/widgets/cgrid.h"

#include <QPointer>

#include <functional>
#include <memory>
#include <unordered_map>
#include <vector>

class QWidget;

namespace Poker::scl
{
// The forward declaration suffices for the unique_ptr members, since the destructor is defined
// where IStatic is complete.
class IStatic;
}

namespace Poker::forms
{

class CSelectTicketTournamentDialog;
class CTicketRedemptionResultDialog;

// The player's active tournament tickets in a grid: redeem one into money (a result dialog tells
// the amount), or use one, through the ticket's tournament choice or, with a skin that lists each
// ticket's tournament, by opening that tournament's lobby.
class CTournamentTicketsDialog : public gui::CWidgetPokerDialog,
                                 public scl::IButtonEvents,
                                 public scl::ICheckBoxEvents,
                                 public scl::IGridEvents
{
public:
    // buttonClicked tells the buttons apart by these ids, so they must differ from each other and
    // from 0 and 1, which close the dialog.
    static constexpr int kGridId = 11501;
    static constexpr int kRedeemId = 11502;
    static constexpr int kRefreshId = 11503;
    // The radio boxes of all rows share this id, and the use buttons share the next one, so a
    // handler finds the row by the control's address or tag and not by its id.
    static constexpr int kRadioId = 11504;
    static constexpr int kUseTicketId = 11505;

    CTournamentTicketsDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CTournamentTicketsDialog() override;

    // In grid row order, so index i is the ticket shown in row i.
    const std::vector<Poker::CGrantTicketInfo>& tickets() const { return m_tickets; }
    // Keyed by ticket id; a ticket has no entry until an answer yields a tournament for it.
    const std::unordered_map<uint32_t, Poker::CTournamentInfo>& ticketTournaments() const
    {
        return m_ticketTournaments;
    }
    bool hasTournamentColumn() const { return m_hasTournamentColumn; }
    scl::CGrid* grid() const { return m_grid.get(); }
    scl::IButton* button(int controlId) const;
    scl::IWindow* listText() const;
    const std::vector<std::unique_ptr<scl::ICheckBox>>& radioButtons() const { return m_radioButtons; }
    // Can be shorter than the ticket list, so an index here is not a row number.
    const std::vector<std::unique_ptr<scl::IButton>>& useTicketButtons() const { return m_useTicketButtons; }
    // The dialogs this one runs modally; the tests may answer them instead.
    std::function<int(CTicketRedemptionResultDialog&)> m_runResultDialog;
    std::function<int(CSelectTicketTournamentDialog&)> m_runSelectDialog;

    lum::base::CStringUtf8 captionControlPath() const override;
    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 skinPath() const override { return "/tournament-tickets"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* checkBox) override;

    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    // Accepts sorting for the whole grid; a column that gridSortChanged does not know is ordered
    // by ticket id.
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;
    // This and gridEndUpdate form a pair around a change of rows: the first frees the row
    // controls, the second builds new ones.
    void gridBeginUpdate(scl::CGrid* grid) override;
    void gridEndUpdate(scl::CGrid* grid) override;

    // Empties the list at once and asks for a new one; the tickets appear when the answer arrives.
    void refreshTickets();

private:
    void freeRowWidgets();
    void rebuildRowWidgets();
    void placeInCell(int row, const char* columnId, scl::IWindow* control);
    void setRadios(int row);
    void refreshGrid();
    bool isExpired(const Poker::CGrantTicketInfo& ticket) const;
    bool isUsable(const Poker::CGrantTicketInfo& ticket) const;
    void onTicketList(const cdm::CNotification* notification);
    void onTicketTournaments(const cdm::CNotification* notification);
    void onConvertResult(const cdm::CNotification* notification);
    void redeemSelectedTicket();
    void useTicketClicked(scl::IButton* button);
    void openTicketTournament(const Poker::CGrantTicketInfo& ticket);
    int selectedRow() const;

    // Sorting reorders this vector in place and a refresh clears it, so references and row numbers
    // must not be kept across either.
    std::vector<Poker::CGrantTicketInfo> m_tickets;
    std::unordered_map<uint32_t, Poker::CTournamentInfo> m_ticketTournaments;
    // Set by LoadSkin from the loaded grid's columns.
    bool m_hasTournamentColumn = false;
    // One box per ticket in row order, which setRadios and checkBoxStateChanged rely on.
    std::vector<std::unique_ptr<scl::ICheckBox>> m_radioButtons;
    std::vector<std::unique_ptr<scl::IButton>> m_useTicketButtons;
    // QPointer, because Qt may delete these widgets along with their parent before freeRowWidgets
    // gets to them.
    std::vector<QPointer<QWidget>> m_cellContainers;
    // Holds the ticket between sending the conversion request and handling its reply, then goes
    // back to an empty value.
    Poker::CGrantTicketInfo m_redeemedTicket;
    std::unique_ptr<scl::CGrid> m_grid;
    std::unique_ptr<scl::IStatic> m_stTournamentTickets;
    std::unique_ptr<scl::IStatic> m_stListOfTournamentTickets;
    std::unique_ptr<scl::IButton> m_btnRedeemTicket;
    std::unique_ptr<scl::IButton> m_btnRefresh;
    std::unique_ptr<scl::IButton> m_btnCancel;
    // True only while rebuildRowWidgets is creating controls; grid update events leave the row
    // controls alone during that time.
    bool m_rebuildingRows = false;
};

} // namespace Poker::forms
