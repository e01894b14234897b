#pragma once

#include "cdm/cplayertablesrequests.h"
#include "cdm/stores/cserverref.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/widgets/cgrid.h"

#include <memory>
#include <vector>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// Finds a player by nickname ("/player-search"): Find asks the room at which tables the player
// sits and the grid lists them (one placeholder row when none, or nobody, was found). Open table
// opens a listed cash table's window, Invite invites the found player to a tournament, and the
// profile button opens the player's page of the room.
class CPlayerSearchDialog : public gui::CWidgetPokerDialog,
                            public scl::IButtonEvents,
                            public scl::IGridEvents,
                            public scl::IEditEvents
{
public:
    static constexpr int kFindId = 1;
    static constexpr int kCloseId = 0;
    static constexpr int kNickLabelId = 11501;
    static constexpr int kNickEditId = 11502;
    static constexpr int kResultLabelId = 11504;
    static constexpr int kGridId = 11505;
    static constexpr int kInviteId = 11506;
    static constexpr int kViewProfileId = 11507;
    static constexpr int kOpenTableId = 11508;
    static constexpr int kMaxNickLength = 128;

    CPlayerSearchDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                        const lum::base::CStringUtf8& nick);
    ~CPlayerSearchDialog() override;

    // Runs the dialog modally over the owner with the nickname (empty: none); its result.
    static int run(scl::IForm* owner, const lum::base::CStringUtf8& nick);

    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 skinPath() const override { return "/player-search"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void queueNotification(const cdm::CNotification* notification) override;
    bool formMayClose() override;
    void formClosed(int result) override;
    void destroyWindow() override;

    void buttonClicked(scl::IButton* button) override;
    void editTextChanged(scl::IEdit*) override {}
    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;
    void gridRowDblClicked(scl::CGrid* grid, int row, int column) override;

    // The search of the typed nickname (a warning and nothing else when it is empty); queued, it runs
    // once on the next turn however often Find was asked for before.
    void findTyped();
    void queueFind();
    void search(const lum::base::CStringUtf8& nick);
    void openSelectedTable();
    void invite();
    void viewProfile();

    uint32_t requestId() const { return m_requestId; }
    uint32_t foundPlayerId() const { return m_foundPlayerId; }
    const std::vector<Poker::CTableInfo>& rows() const { return m_tables; }
    bool holdsServer() const { return m_holdsServer; }
    scl::CGrid* grid() const { return m_grid.get(); }
    scl::IEdit* nickEdit() const { return m_edNick.get(); }
    scl::IButton* button(int controlId) const;

private:
    // The selected row's store record when it may be opened (a row of the answer, a cash table).
    bool selectedCashTable(Poker::CTableInfo& table) const;
    void takeAnswer();

    lum::base::CStringUtf8 m_initialNick;
    uint32_t m_requestId = 0;
    uint32_t m_foundPlayerId = 0;
    std::vector<cdm::CPlayerTableEntries> m_foundTables;
    std::vector<Poker::CTableInfo> m_tables;
    cdm::CServerRef m_serverRef;
    bool m_holdsServer = false;
    bool m_findQueued = false;
    std::unique_ptr<scl::IStatic> m_stFindPlayer;
    std::unique_ptr<scl::IStatic> m_lblNick;
    std::unique_ptr<scl::IEdit> m_edNick;
    std::unique_ptr<scl::IStatic> m_lblResult;
    std::unique_ptr<scl::CGrid> m_grid;
    std::unique_ptr<scl::IButton> m_btnFind;
    std::unique_ptr<scl::IButton> m_btnInvite;
    std::unique_ptr<scl::IButton> m_btnView;
    std::unique_ptr<scl::IButton> m_btnOpenTable;
    std::unique_ptr<scl::IButton> m_btnClose;
};

} // namespace Poker::forms
