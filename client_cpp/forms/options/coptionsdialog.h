#pragma once

#include "forms/options/coptionsdialogpage.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/ibutton.h"
#include "table/cgameoptionsholder.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The one options window of the client: a bar of tab buttons, one page per tab made on its
// first choice, Cancel, reset to defaults and OK. OK asks every open page to save, in the order
// the pages were made; the first page that refuses keeps the dialog open.
class COptionsDialog : public gui::CWidgetPokerDialog,
                       public scl::IButtonEvents,
                       public gui::CGameOptionsHolder
{
public:
    static constexpr int kTabTableSettings = 10001;
    static constexpr int kTabChatSettings = 10002;
    static constexpr int kTabSystemSettings = 10003;
    static constexpr int kTabSpecialCapabilities = 10005;
    static constexpr int kTabTournamentSettings = 10006;
    static constexpr int kTabTableThemes = 10007;
    static constexpr int kTabHotKeys = 10008;
    static constexpr int kTabRatesSlider = 10009;
    static constexpr int kTabSeatingAndAutoRebuy = 10010;
    static constexpr int kTabSoundSettings = 10011;
    static constexpr int kResetToDefaults = 10012;
    static constexpr int kTabCount = 10;

    // Makes a tab's page (owned by the caller) with the dialog, its table id and the page's skin
    // path; null for none.
    using CPageFactory = std::function<COptionsDialogPage*(COptionsDialog& dialog, uint32_t tableId,
                                                           const lum::base::CStringUtf8& path)>;

    ~COptionsDialog() override;

    // The single dialog, its window made when it has none, prepared for the table (0: a lobby):
    // its pages dropped and the table settings tab (lobby) or the table themes tab chosen. The
    // caller brings it to the front.
    static COptionsDialog* openOptions(uint32_t tableId);
    // The single dialog, or null before the first openOptions.
    static COptionsDialog* instance();
    // Ends the single dialog (the program's end and tests).
    static void destroyInstance();
    // The page maker of a tab; the built-in pages are registered from the start.
    static void registerPageFactory(int tabId, CPageFactory factory);

    // Handles a click on the tab button of the id; nothing when no tab has it.
    void selectTab(int tabId);
    void resetToDefaults();

    uint32_t tableId() const { return m_tableId; }
    cc::CNotificationPump* pump() const { return m_notificationPump; }
    bool refreshOnChange() const { return m_refreshOnChange; }
    // The open pages in the order they were made.
    const std::vector<std::pair<int, std::unique_ptr<COptionsDialogPage>>>& pages() const { return m_pages; }
    COptionsDialogPage* page(int tabId) const;
    // The tab button of the id (null when the dialog has no such tab), and the pushed tab's id
    // (-1 for none).
    scl::IButton* tabButton(int tabId) const;
    int currentTab() const;
    scl::IButton* okButton() const { return m_btnOk.get(); }
    scl::IButton* cancelButton() const { return m_btnCancel.get(); }
    scl::IButton* resetButton() const { return m_btnResetToDefaults.get(); }

    // "Sound" is one stored value for every box that shows it: a box's change is stored at once
    // (the settings key and the application's option), and every open page's box shows it.
    void soundChosen(bool on);
    // The open pages' Sound boxes show the value, raising no click.
    void showSound(bool on);
    // A page's choice for an option that other pages show too, kept until OK stores it: every
    // other open page shows it, and a page made later opens with it. Nothing for a page that is
    // not one of the dialog's.
    void shareChoice(const COptionsDialogPage& from, ESharedOption option, bool on);
    void shareFrames(const COptionsDialogPage& from, const cc::CTableHotKeys& frames);

    // --- the dialog framework
    lum::base::CStringUtf8 skinPath() const override { return "/options"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override;
    void InitDialog() override;
    void ReloadSkin(bool updateScale) override;
    void LoadSkin() override;
    void EnableControls() override;
    using gui::CWidgetPokerDialog::formMayClose;
    // Asks every page in order; false at the first page that says no.
    bool formMayClose(int result);
    void formClosed(int result) override;
    bool handleKey(int key, int modifiers, const lum::base::CStringUtf8& text) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    // --- IButtonEvents
    void buttonClicked(scl::IButton* button) override;

    // --- the holder's setters: stored, then (after the first OK) the current page made again.
    void setAnimation(bool value) override;
    void setSound(bool value) override;
    void setMuckLosingHand(bool value) override;
    void setAutoPostBlinds(bool value) override;
    void setAutoPostAnte(bool value) override;
    void setBetOnEnterPressed(bool value) override;
    void setAutoOpenTable(bool value) override;
    void setDisplayBetAmounts(bool value) override;
    void setChineseLeavedCardsDisplayOption(int value) override;
    void setDisablePopUpChatMessages(bool value) override;
    void setDisableDealerChatMessages(bool value) override;
    void setBankUp(bool value) override;
    void setHideOtherPlayersBankUp(bool value) override;
    void setRunItTwice(bool value) override;
    void setDontConfirmFold(bool value) override;
    void setDontOpenTournLobbyOnStart(bool value) override;

private:
    COptionsDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);

    struct CTab
    {
        int id;
        const char* buttonPath;
        const char* textId;
        const char* pagePath;
    };
    static const std::array<CTab, kTabCount> s_tabs;

    void clickTab(int tabId);
    void addPage(int tabId);
    void showPage(int tabId);
    void destroyPages();
    void refreshCurrentPage();
    void refreshIfWanted();
    void moveTab(bool down);
    void saveAll();
    bool hasPage(const COptionsDialogPage& candidate) const;
    void showChoices(COptionsDialogPage& made) const;

    // Told of "Sound" set elsewhere (the lobby and table menus) while the window is open.
    class CSoundFollower : public cc::IGameOptionsListener
    {
    public:
        explicit CSoundFollower(COptionsDialog& dialog) : m_dialog(dialog) {}
        void setSound(bool on) override { m_dialog.showSound(on); }

    private:
        COptionsDialog& m_dialog;
    };
    void followSound(bool follow);

    uint32_t m_tableId = 0;
    bool m_refreshOnChange = false;
    CSoundFollower m_soundFollower{*this};
    std::unique_ptr<scl::IStatic> m_tabBarBackground;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::unique_ptr<scl::IButton> m_btnResetToDefaults;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::array<std::unique_ptr<scl::IButton>, kTabCount> m_tabButtons;
    scl::CButtonsGroup m_tabs;
    std::vector<std::pair<int, std::unique_ptr<COptionsDialogPage>>> m_pages;
    // The choices the open pages share, until the pages go.
    std::array<std::optional<bool>, size_t(ESharedOption::kCount)> m_choices;
    std::optional<cc::CTableHotKeys> m_frames;
};

} // namespace Poker::forms
