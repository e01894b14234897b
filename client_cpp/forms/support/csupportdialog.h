#pragma once

#include "clientcore/net/cnetworkrequest.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::forms
{

// The room's contacts and a text message to its support team, posted to "SupportMessageURL".
class CSupportDialog : public gui::CWidgetPokerDialog,
                       public scl::IButtonEvents,
                       public scl::IRichEditEvents,
                       public scl::IHyperLinkEvents,
                       public cc::INetworkClientEvents
{
public:
    static constexpr int kMessageId = 10001;
    static constexpr int kCancelId = 10002;
    static constexpr int kSendId = 10003;
    static constexpr int kMaxMessageLength = 500;

    CSupportDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CSupportDialog() override;

    // Runs the dialog modally over the owner (the lobby, a page's form).
    static int runModal(scl::IForm* owner);
    // Shows a heap dialog without a modal loop (null when its window could not be made); it
    // deletes itself when closed.
    static CSupportDialog* showModelessOver(scl::IForm* owner);

    lum::base::CStringUtf8 skinPath() const override { return "/support"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    using gui::CWidgetPokerDialog::formMayClose;
    bool formMayClose() override;
    void buttonClicked(scl::IButton* button) override;
    // The e-mail links open the mail program, or show the address to copy (on the clipboard).
    bool hyperLinkClicked(scl::IHyperLink* link) override;
    void networkRequestComplete(cc::CNetworkClient* client, const cc::CNetworkRequest* request, bool success,
                                const lum::base::CStringUtf8& text) override;

    bool isSending() const { return m_sending; }
    scl::IRichEdit& messageField() const { return *m_message; }
    scl::IButton& sendButton() const { return *m_btnSend; }
    scl::IButton& cancelButton() const { return *m_btnCancel; }
    scl::IButton& closeButton() const { return *m_btnClose; }

private:
    void send();
    lum::base::CStringUtf8 text(const char* id) const;

    std::unique_ptr<scl::IRichEdit> m_message;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::unique_ptr<scl::IButton> m_btnSend;
    std::unique_ptr<scl::IButton> m_btnClose;
    std::unique_ptr<scl::IStatic> m_stSupport;
    std::unique_ptr<scl::IStatic> m_stContactUs;
    std::unique_ptr<scl::IStatic> m_stContactInfo;
    std::unique_ptr<scl::IStatic> m_stEmailCaption;
    std::unique_ptr<scl::IHyperLink> m_hlEmail;
    std::unique_ptr<scl::IHyperLink> m_hlEmail2;
    std::unique_ptr<scl::IStatic> m_stContactsCaption;
    std::unique_ptr<scl::IHyperLink> m_hlContact1;
    std::unique_ptr<scl::IHyperLink> m_hlContact2;
    std::unique_ptr<scl::IHyperLink> m_hlContact3;
    std::unique_ptr<scl::IStatic> m_stLegalInfoCaption;
    std::unique_ptr<scl::IStatic> m_stLegalInfo;
    std::unique_ptr<scl::IHyperLink> m_hlLegalInfo;
    std::unique_ptr<scl::IStatic> m_stMessage;
    bool m_sending = false;
};

} // namespace Poker::forms
