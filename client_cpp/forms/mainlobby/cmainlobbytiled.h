#pragma once

#include "forms/mainlobby/cmainlobbytiledbase.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/mainlobby/lobbyclosing.h"
#include "records/tournament/cgrantticketinfo.h"

#include <set>
#include <vector>

namespace Poker
{
class CChatMessageInfo;
}

namespace Poker::forms
{

// The tiled lobby as the program opens it: the base's desktop commands filled with the lobby
// factory's forms and the manager's actions (a logged-in player first where the form needs one),
// closing with its questions, banners stilled under dialogs, the player area, the lobby chat, the
// server's custom texts, registration with granted tickets and the game options.
class CMainLobbyTiled : public CMainLobbyTiledBase
{
public:
    CMainLobbyTiled(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    // A window still open is closed first: its child panels go while the lobby is whole.
    ~CMainLobbyTiled() override;

    // --- the 33 desktop commands (the five unnamed ones stay empty)
    void showViewFilterDialog() override;
    void showLuckySpin() override;
    void showCashier() override;
    void showChangeEmailDialog() override;
    void showChangePasswordDialog() override;
    void showChangeAddressDialog() override;
    void showHandByNumberDialog() override;
    void showHandHistoryDialog() override;
    void showConnectionStateDialog() override;
    void showSupportDialog() override;
    void showAboutDialog() override;
    void showTournamentSearchDialog() override;
    void showMyTournamentsDialog() override;
    void showHotKeysDialog() override;
    void showActivateAccountDialog() override;
    void showNewAccountDialog() override;
    void showAvatarDialog() override;
    void showVerificationDialog() override;
    void showPlayerSearchDialog() override;
    void showQuickSeatingDialog() override;
    // Closes the window through its close rules.
    void confirmApplicationClose() override;
    void showVipStatusDialog() override;
    void showOptionsDialog() override;
    void showHandsHistoryOptionsDialog() override;
    void showPersonalStatisticsDialog() override;
    void showTableThemesDialog() override;
    void showRatesSliderDialog() override;
    void showResponsibleGamingDialog() override;
    // Whether the application may close: the unregister dialog for a player in a registering
    // tournament, else (with ask) the close question.
    bool confirmApplicationClose(bool ask, bool logout);

    // --- login, logout, arranging, options
    void logoutButtonClicked() override;
    void arrangeTablesTile() override;
    void arrangeTablesCascade() override;
    void setSendSystemNotifications(bool send) override;
    void setSendInfoNotifications(bool send) override;
    void setGameOption(unsigned commandId, bool value) override;
    // The settings key of an option command (null: the option is not stored by the lobby).
    static const char* optionSettingsKey(unsigned commandId);
    // One registration per entry, the i-th with the i-th ticket (0 when there are fewer tickets).
    void registerInTournament(const CTournamentInfoEx& tournament,
                              const std::vector<CGrantTicketInfo>& tickets, unsigned entries, bool convert,
                              uint32_t sourceCurrency, int64_t rate, uint32_t precision);
    using CMainLobbyTiledBase::registerInTournament;

    // --- closing and window events
    bool formMayClose() override;
    void formClosed(int result) override;
    void formActivated() override;
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override;
    void WillShowHide(bool show, bool announcerIsTopLevel, gui::IPokerDialog* root,
                      gui::IPokerDialog* other) override;
    // A child panel's slide has ended: it covers the banners where it stands.
    void viewStackDidShowView(scl::CViewStackController* controller, scl::IWindow* view,
                              const scl::CViewStackItemInfo* info, bool animated) override;

    // --- child panels: announced to the lobby's own banner stills as they open and close
    void walletButtonClicked() override;
    void accountButtonClicked() override;
    gui::IPokerDialog* goToTournamentLobby(unsigned tournamentId, bool flag) override;
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;

    // --- player area
    void updatePlayerInfo() override;
    void loadRatingColors() override;
    void onNTAccountUpdated(const cdm::CNotification* notification) override;
    void onNTPlayerInfoChanged(const cdm::CNotification* notification) override;
    void onNTAvatarDownloaded(const cdm::CNotification* notification) override;
    void onNTAvatarDownloadFailed(const cdm::CNotification* notification) override;

    // --- chat, custom texts, tickets
    void appendChatLine(const CChatMessageInfo& line);
    using CMainLobbyTiledBase::appendChatLine;
    void onLobbyChatMessage(const cdm::CNotification* notification) override;
    void onNTLobbyCustomTextMessage(const cdm::CNotification* notification) override;
    void onGrantTicketsResponse(const cdm::CNotification* notification) override;

    // --- what tests read
    const std::vector<scl::CColor>& ratingColors() const { return m_ratingColors; }
    gui::IPokerPanel* customTextMessagePanel() const { return m_customTextMessagePanel; }
    const CLobbyBannerStills& bannerStills() const { return m_bannerStills; }
    // The banners a dialog over them stills: the container's two, the information banner, then
    // banners one to four.
    std::vector<scl::IBanner*> stillableBanners();

protected:
    // The view filter dialog over the lobby on the filter: its result (1: accepted).
    virtual int runViewFilterDialog(IMainLobbyFactory::EFilterDialog kind, utils::TTFilter* filter,
                                    int gameType, bool myTournaments);

private:
    // Opens the factory's form; the log says so when the factory has none.
    void openForm(IMainLobbyFactory::ELobbyForm form);
    // The action at once for a logged-in player; else the login first and the action after it.
    void loginFirstThen(const std::function<void()>& action);
    // The player's avatar redrawn from the cache (or the skin's default).
    void redrawAvatar(bool askDownloader);
    void clearPlayerArea();
    // Shows and hides of the open child panels told to the lobby's dialog handling.
    void announceChildPanels();

    std::set<gui::IPokerDialog*> m_announcedPanels;
    // Announced child panels still sliding to their place (the lobby listens to their slides).
    std::set<gui::IPokerDialog*> m_settlingPanels;
    // Stops listening to the slides of the settling panels.
    void forgetSettlingPanels();

    CLobbyBannerStills m_bannerStills;
};

} // namespace Poker::forms
