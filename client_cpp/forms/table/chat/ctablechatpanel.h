#pragma once

#include "forms/table/chat/tablechatcontext.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/irichedit.h"

#include <cstdint>
#include <memory>

namespace Poker::forms
{

// The chat of one table: the read-only chat window with the table's history and new lines, the
// edit the player writes in (with emoticons), send, the dealer-lines check box, the emoticons
// pop-up and close. The chat processor formats, escapes and sends; closing only hides the panel
// (result -1 closes it for good) and keeps unsent text over a reload of the skin.
class CTableChatPanel : public gui::CWidgetPokerPanel,
                        public scl::IEditEvents,
                        public scl::IButtonEvents,
                        public scl::IRichEditEvents,
                        public scl::ICheckBoxEvents,
                        public gui::CPokerDialogsHolder
{
public:
    static constexpr int kEditId = 11604;
    static constexpr int kSendId = 11605;
    static constexpr int kChatWindowId = 11634;
    static constexpr int kDealerChatId = 11631;
    static constexpr int kEmoticonsId = 11719;
    static constexpr int kCloseId = 7;
    // The chat window is rebuilt from the history after this many appended lines.
    static constexpr uint32_t kRebuildCount = 150;

    // An empty skin path takes the default node "/tablechatpanel" (with its variants).
    CTableChatPanel(const CTableChatContext& context, const lum::base::CStringUtf8& skinPath);
    ~CTableChatPanel() override;

    void setSkinPath(const lum::base::CStringUtf8& path);
    // Rebuilds the chat window from the history.
    void refreshChat();
    // The dealer-lines option changed anywhere: the check box follows, the chat is rebuilt.
    void onDealerChatOptionChanged(bool disabled);
    void emoticonsButtonClicked();
    // Keeps the unsent content of an enabled edit for the next opening (a reload of the skin).
    void keepUnsentText();

    bool m_hideParentExpandButton = false;
    bool m_embedded = false;

    scl::IRichEdit& chatEdit() const { return *m_chatEdit; }
    scl::IRichEdit& chatWindow() const { return *m_chatWindow; }
    scl::IButton& sendButton() const { return *m_btnSend; }
    scl::IButton& closeButton() const { return *m_btnClose; }
    scl::IButton& emoticonsButton() const { return *m_btnEmoticons; }
    scl::ICheckBox& dealerChatCheckBox() const { return *m_chkDealerChat; }
    gui::IPokerPanel* emoticonsPanel() const { return m_emoticonsPanel; }
    uint32_t appendedCount() const { return m_appendedCount; }
    const lum::base::CStringUtf8& pendingHtml() const { return m_pendingHtml; }

    // gui::IPokerDialog
    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void queueNotification(const cdm::CNotification* notification) override;

    // scl events
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    bool handleKey(int key, int modifiers, const lum::base::CStringUtf8& text) override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    bool formMayClose() override;
    void formClosed(int result) override;
    void formResized(const scl::CSize& oldSize, const scl::CSize& newSize) override;

    // gui::CPokerDialogsHolder: the emoticons pop-up leaves.
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;

private:
    void send();
    void onChatMessage(const Poker::CMessage& message);
    void onChatResponse(const cdm::CNotification& notification);
    bool showDealerMessages() const;
    void closeEmoticons();

    CTableChatContext m_context;
    lum::base::CStringUtf8 m_skinPath;
    lum::base::CStringUtf8 m_pendingHtml;
    bool m_isChinese = false;
    uint32_t m_appendedCount = 0;
    std::unique_ptr<scl::IButton> m_btnSend;
    std::unique_ptr<scl::IRichEdit> m_chatWindow;
    std::unique_ptr<scl::ICheckBox> m_chkDealerChat;
    std::unique_ptr<scl::IButton> m_btnClose;
    std::unique_ptr<scl::IRichEdit> m_chatEdit;
    std::unique_ptr<scl::IButton> m_btnEmoticons;
    gui::IPokerPanel* m_emoticonsPanel = nullptr;
    gui::IPokerPanel* m_closingEmoticons = nullptr;
};

} // namespace Poker::forms
