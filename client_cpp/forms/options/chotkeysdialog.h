#pragma once

#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/options/coptionsdialogpage.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <array>
#include <memory>
#include <vector>

namespace Poker::forms
{

// The hot keys page (tab 10008): keyboard commands at the tables on or off, the automatic bet,
// and one key for each of ten actions, each caught by pressing it in its edit. At most one page
// lives in the process; two actions never share a key.
class CHotKeysDialog : public COptionsDialogPage,
                       public scl::IButtonEvents,
                       public scl::ICheckBoxEvents,
                       public scl::IEditEvents
{
public:
    static constexpr int kUseHotKeysId = 13001;
    static constexpr int kUseAutoBetId = 13002;
    static constexpr int kCheckKeyId = 13003;
    static constexpr int kFoldKeyId = 13004;
    static constexpr int kBetKeyId = 13005;
    static constexpr int kCallKeyId = 13006;
    static constexpr int kAllInKeyId = 13007;
    static constexpr int kIncrementKeyId = 13008;
    static constexpr int kDecrementKeyId = 13009;
    static constexpr int kTileKeyId = 13010;
    static constexpr int kCascadeKeyId = 13011;
    static constexpr int kApplyId = 13012;
    static constexpr int kExtraEntryKeyId = 13013;
    static constexpr int kKeyCount = 10;
    // Capture masks: letters, plus and minus; the bet amount keys also take arrow keys.
    static constexpr int kActionKeyMask = scl::IEdit::kHotKeyLetters | scl::IEdit::kHotKeyPlusMinus;
    static constexpr int kAmountKeyMask = kActionKeyMask | scl::IEdit::kHotKeyArrows;

    // The single page, made with the skin path when there is none (an existing page keeps its
    // own path).
    static CHotKeysDialog* instance(const lum::base::CStringUtf8& skinPath);
    // The single page without making one.
    static CHotKeysDialog* existing();
    // The lobby's hot-keys command: the options dialog on this page, in front.
    static void showFromLobby();

    ~CHotKeysDialog() override;

    void formClosed(int result) override;
    using COptionsDialogPage::formMayClose;
    // OK saves no page while two keys clash.
    bool formMayClose(int result) override;
    bool saveOptions() override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    bool updateData(bool save) override;
    lum::base::CStringUtf8 captionText() const override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void editTextChanged(scl::IEdit* edit) override;
    void destroyWindow() override;

    // The duplicate check: false (after an error box, the focus on the later edit) when two
    // edits hold the same key. An empty edit is no key and clashes with nothing.
    bool validateHotKeys();

    const cc::CTableHotKeys& hotKeys() const { return m_hotKeys; }
    // The edit of a key's control id (null when it has no window).
    scl::IEdit* keyEdit(int controlId) const;
    scl::ICheckBox* useHotKeysBox() const { return live(m_useHotKeys) ? m_useHotKeys.get() : nullptr; }
    scl::ICheckBox* useAutoBetBox() const { return live(m_useAutoBet) ? m_useAutoBet.get() : nullptr; }
    const std::vector<scl::IEdit*>& keyEdits() const { return m_keyEdits; }
    // The labels and dividers that exist, in load order.
    std::vector<scl::IStatic*> statics() const;

private:
    CHotKeysDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                   const lum::base::CStringUtf8& skinPath);

    lum::base::CStringUtf8* keyField(cc::CTableHotKeys& keys, int controlId) const;
    // This page's fields (the two flags and the ten keys) over the manager's current record.
    void handOver();

    cc::CTableHotKeys m_hotKeys;
    std::unique_ptr<scl::ICheckBox> m_useHotKeys;
    std::unique_ptr<scl::ICheckBox> m_useAutoBet;
    std::vector<std::unique_ptr<scl::IStatic>> m_statics;
    std::unique_ptr<scl::IStatic> m_extraEntryLabel;
    std::array<std::unique_ptr<scl::IEdit>, kKeyCount> m_edits;
    std::vector<scl::IEdit*> m_keyEdits;
};

} // namespace Poker::forms
