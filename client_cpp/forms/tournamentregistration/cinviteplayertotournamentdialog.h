/*
 * Declares a dialog that acts as its own listener: button, grid, edit, timer and network callbacks
 * all arrive at one object. The fetched tournaments, the chosen tournament's extended record and
 * the progress flags live beside the controls, so callbacks share state through members. Public
 * accessors expose that state and the controls without handing over ownership.
 */
#pragma once

#include "clientcore/net/cnetworkrequest.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "records/tournament/ctournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/widgets/cgrid.h"
#include "utils/ttcontainer.h"

#include <memory>

namespace Poker::scl
{
// A forward declaration is enough here because IStatic is only held through std::unique_ptr. Code
// that destroys or dereferences one needs the full type.
class IStatic;
}

namespace Poker::forms
{

// Invites a found player to one of the lobby's open tournaments: the player picks it, confirms,
// and the invitation is posted as a multipart form to the room's "TournamentInvitationURL".
class CInvitePlayerToTournamentDialog : public gui::CWidgetPokerDialog,
                                        public scl::IButtonEvents,
                                        public scl::IGridEvents,
                                        public scl::IEditEvents,
                                        public cc::INetworkClientEvents
{
public:
    static constexpr int kInfoId = 11501;
    static constexpr int kGridId = 11502;
    static constexpr int kCommentCaptionId = 11503;
    static constexpr int kCommentId = 11504;
    static constexpr int kInviteId = 11505;
    static constexpr int kRefreshId = 11506;
    static constexpr int kInfoTimer = 7392;
    static constexpr int kInfoDelayMs = 500;

    CInvitePlayerToTournamentDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                    uint32_t playerId, const lum::base::CStringUtf8& playerNick);
    // Declared here and defined out of line, because destroying the std::unique_ptr<scl::IStatic>
    // members needs IStatic to be a complete type.
    ~CInvitePlayerToTournamentDialog() override;

    // Returns a reference to the member itself, so it must not be kept beyond the dialog's
    // lifetime, and later changes to the list show through it.
    const utils::TTContainer<Poker::CTournamentInfo>& tournaments() const { return m_tournaments; }
    bool inProgress() const { return m_inProgress; }
    // The dialog keeps ownership: callers must not delete the grid, and the pointer is null if no
    // grid is held.
    scl::CGrid* grid() const { return m_grid.get(); }
    scl::IButton* button(int controlId) const;
    scl::IWindow* commentText() const;
    scl::IWindow* infoText() const;
    // Whether the session's "auth" may be posted to the address: https to a room host, or plain
    // http to this machine.
    static bool mayCarryAuth(const lum::base::CStringUtf8& url,
                             const std::vector<lum::base::CStringUtf8>& roomHosts);

    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 skinPath() const override { return "/invite-player-to-tournament"; }
    // Follows skinPath(), so changing the skin path also changes the placement key.
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    bool formMayClose() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;
    void onTimerFired(scl::CTimer* timer) override;

    void buttonClicked(scl::IButton* button) override;
    int gridRowCount(scl::CGrid* grid) override;
    lum::base::CStringUtf8 gridRowColData(scl::CGrid* grid, int row,
                                          const lum::base::CStringUtf8& columnId) override;
    // Accepts sorting for whichever grid asks; the chosen column and direction then come in
    // through gridSortChanged().
    bool gridIsSortable(scl::CGrid*) override { return true; }
    void gridSortChanged(scl::CGrid* grid, const lum::base::CStringUtf8& columnId, bool ascending) override;
    void gridSelChanged(scl::CGrid* grid, int row, int previousRow) override;
    void gridRowDblClicked(scl::CGrid* grid, int row, int column) override;

    void networkRequestComplete(cc::CNetworkClient* client, const cc::CNetworkRequest* request, bool success,
                                const lum::base::CStringUtf8& text) override;

    void refreshTournaments();
    void inviteSelected();

private:
    int selectedRow() const;
    const Poker::CTournamentInfo* selectedTournament() const;
    void refreshGrid();
    void fillRows();
    void askLobbyInfo(uint32_t tournamentId);
    void onLobbyTournamentInfo(const Poker::CMessage& message);
    lum::base::CStringUtf8 caption() const;

    // Has no default value, unlike the flags below, so each constructor must set it.
    uint32_t m_playerId;
    lum::base::CStringUtf8 m_playerNick;
    Poker::CTournamentInfoEx m_tournamentInfo;
    utils::TTContainer<Poker::CTournamentInfo> m_tournaments;
    bool m_inProgress = false;
    bool m_cancelled = false;
    uint32_t m_pendingTournamentId = 0;
    // Members are destroyed in reverse order of declaration, so the grid and the other controls go
    // before m_tournaments and m_tournamentInfo. Keep the controls declared after the data.
    std::unique_ptr<scl::CGrid> m_grid;
    std::unique_ptr<scl::IStatic> m_lblInfo;
    std::unique_ptr<scl::IStatic> m_lblCommentCaption;
    std::unique_ptr<scl::IStatic> m_stComment;
    std::unique_ptr<scl::IButton> m_btnInvite;
    std::unique_ptr<scl::IButton> m_btnRefresh;
    std::unique_ptr<scl::IButton> m_btnCancel;
};

} // namespace Poker::forms
