#pragma once

#include "clientcore/appmanager/iapplobbychatwindow.h"
#include "table/cgameoptionsholder.h"
#include "table/chat/lobbychatprocessor.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/imenu.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/widgets/cwidgetbutton.h"
#include "scl/ui/widgets/cwidgetrichedit.h"
#include "scl/ui/widgets/cwidgetstatic.h"

#include <memory>

namespace Poker::forms
{

// The room-wide chat of the lobby: the lobby chat log as a table, an input line with its send
// button, the chat options and a close button, a menu on each message (copy, block the author,
// search for them, transfer to them) and links to tables and tournaments in the room's lines.
// One per run: open() makes it and hands it to the application manager, which keeps it and makes
// its window again when it has none. Sending pauses while the data model's flood pause runs.
class CLobbyChatDialog : public gui::CWidgetPokerDialog,
                         public scl::IButtonEvents,
                         public scl::IRichEditEvents,
                         public gui::CGameOptionsHolder,
                         public cc::IAppLobbyChatWindow
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kEnableTimerId = 777;
    static constexpr int kSendId = 10301;
    static constexpr int kOptionsId = 10302;
    static constexpr int kInputId = 10303;
    static constexpr int kViewId = 10304;
    static constexpr int kCloseId = 10305;
    static constexpr int kCloseResult = 7;
    static constexpr int kCopyCommand = 43001;
    static constexpr int kBlockCommand = 43002;
    static constexpr int kSearchCommand = 43003;
    static constexpr int kTransferCommand = 40211;

    // formTag 1 with a "/lobbychat_vertical" node takes that node; an empty skin path is computed.
    CLobbyChatDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump, int formTag,
                     const lum::base::CStringUtf8& skinPath);
    ~CLobbyChatDialog() override;

    // The one dialog (made on first use with the lobby's services), shown through the application
    // manager when it runs, else made and brought to the front here.
    static CLobbyChatDialog* open(int formTag = 0);
    static CLobbyChatDialog* instance();
    // Deletes the one dialog (end of the run, tests).
    static void destroyInstance();

    // --- the dialog framework
    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionControlPath() const override { return "/lblcaption"; }
    lum::base::CStringUtf8 captionText() const override;
    void InitDialog() override;
    void ReloadSkin(bool updateScale) override;
    void LoadSkin() override;
    void EnableControls() override;
    bool handleKey(int key, int modifiers, const lum::base::CStringUtf8& text) override;
    void onTimerFired(scl::CTimer* timer) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    // --- controls
    void buttonClicked(scl::IButton* button) override;
    void richEditContextMenuRequested(scl::IRichEdit* sender, const scl::CPoint& global,
                                      const scl::CPoint& local) override;
    bool richEditAnchorClicked(scl::IRichEdit* sender, const lum::base::CStringUtf8& link) override;
    void menuItemTriggered(scl::IMenu* menu, scl::IMenuItem* item, int commandId) override;

    // The chat options were saved: the text style again, the scroll position kept.
    void setDisableDealerChatMessages(bool value) override;

    // --- cc::IAppLobbyChatWindow
    bool hasWindow() const override { return isWindow(); }
    void createWindow() override;
    void bringToFront() override { gui::CWidgetPokerDialog::bringToFront(); }
    bool isShown() const override;
    // Closes the shown chat as its close button does.
    void closeChat() { closeDialog(kCloseResult); }

    // The menu of a message at a view position (global for the pop-up): false outside any row.
    bool openMessageMenu(const scl::CPoint& global, int row);
    scl::IMenu* contextMenu() const { return m_contextMenu.get(); }
    int selectedMessage() const { return m_selectedMessage; }
    int formTag() const { return m_formTag; }
    scl::CWidgetStatic& captionStatic() { return m_lblCaption; }
    scl::CWidgetButton& sendButton() { return m_btnSend; }
    scl::CWidgetButton& optionsButton() { return m_btnOptions; }
    scl::CWidgetButton& closeButton() { return m_btnClose; }
    scl::CWidgetRichEdit& chatWindow() { return m_chatWindow; }
    scl::CWidgetRichEdit& chatEdit() { return m_chatEdit; }
    utils::CLobbyChatProcessor& processor() { return m_chatProcessor; }

private:
    void sendClicked();
    void startEnableTimerIfPaused();
    void applyTextStyle();
    bool readSelected(Poker::CChatMessageInfo& message) const;

    int m_formTag;
    lum::base::CStringUtf8 m_skinPath;
    scl::CWidgetStatic m_lblCaption;
    scl::CWidgetButton m_btnSend;
    scl::CWidgetButton m_btnOptions;
    scl::CWidgetButton m_btnClose;
    scl::CWidgetRichEdit m_chatWindow;
    scl::CWidgetRichEdit m_chatEdit;
    std::unique_ptr<scl::IMenu> m_contextMenu;
    utils::CLobbyChatProcessor m_chatProcessor;
    int m_selectedMessage = -1;
    lum::base::CStringUtf8 m_closeButtonText;
};

} // namespace Poker::forms
