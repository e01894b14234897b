#pragma once

#include "forms/responsiblegaming/cresponsiblegamingdialogpage.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/ibutton.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

namespace Poker::scl
{
class IForm;
class IStatic;
} // namespace Poker::scl

namespace Poker::forms
{

// The responsible-gaming limits: a bar of five tab buttons (cash-table stake, tournament buy-in,
// deposit, self-restriction, session length), one page per tab made on its first choice, Cancel
// and Send. Send asks every changed page to apply its change, waits for the room's replies and
// closes with 7 once every request succeeded.
class CResponsibleGamingDialog : public gui::CWidgetPokerDialog, public scl::IButtonEvents
{
public:
    static constexpr int kTabCashTableLimit = 28001;
    static constexpr int kTabTournamentBuyInLimit = 28002;
    static constexpr int kTabDepositLimit = 28003;
    static constexpr int kTabFreezeGaming = 28004;
    static constexpr int kTabSessionLimit = 28005;
    static constexpr int kSendId = 28006;
    static constexpr int kTabCount = 5;
    static constexpr int kSentResult = 7;

    CResponsibleGamingDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CResponsibleGamingDialog() override;

    // A lobby's command: the dialog run modally over the owner; its close result.
    static int run(scl::IForm* owner);

    void selectTab(int tabId);
    CResponsibleGamingDialogPage* page(int tabId) const;
    const std::vector<std::pair<int, std::unique_ptr<CResponsibleGamingDialogPage>>>& pages() const
    {
        return m_pages;
    }
    scl::IButton* tabButton(int tabId) const;
    int currentTab() const { return m_tabs.getPushedID(); }
    scl::IButton* sendButton() const { return m_btnSend.get(); }
    scl::IButton* cancelButton() const { return m_btnCancel.get(); }
    int pendingRequests() const { return m_pendingRequests; }
    // The result the dialog closed with; -1 while open.
    int closedResult() const { return m_closedResult; }
    // What the room confirmed after a Send that closed the dialog: a heading and one line per
    // limit set; empty when no limit was sent.
    lum::base::CStringUtf8 confirmationText() const;

    // --- the dialog framework
    lum::base::CStringUtf8 skinPath() const override { return "/responsible_gaming"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override;
    void InitDialog() override;
    void ReloadSkin(bool updateScale) override;
    void LoadSkin() override;
    void EnableControls() override;
    using gui::CWidgetPokerDialog::formMayClose;
    bool formMayClose() override { return formMayClose(modalResult()); }
    bool formMayClose(int result);
    void formClosed(int result) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    // --- IButtonEvents
    void buttonClicked(scl::IButton* button) override;

private:
    struct CTab
    {
        int id;
        const char* buttonPath;
        const char* textId;
        const char* pagePath;
    };
    static const std::array<CTab, kTabCount> s_tabs;

    void addPage(int tabId);
    void send();
    void showRefusal();
    void destroyPages();

    std::unique_ptr<scl::IStatic> m_tabBarBackground;
    std::array<std::unique_ptr<scl::IButton>, kTabCount> m_tabButtons;
    std::unique_ptr<scl::IButton> m_btnSend;
    std::unique_ptr<scl::IButton> m_btnCancel;
    scl::CButtonsGroup m_tabs;
    std::vector<std::pair<int, std::unique_ptr<CResponsibleGamingDialogPage>>> m_pages;
    int m_pendingRequests = 0;
    bool m_requestFailed = false;
    bool m_sending = false;
    // The room's text of the first refusal of the last Send, shown once every reply is in.
    lum::base::CStringUtf8 m_refusalText;
    bool m_refusalPending = false;
    int m_closedResult = -1;
    std::vector<lum::base::CStringUtf8> m_sentLimits;
};

} // namespace Poker::forms
