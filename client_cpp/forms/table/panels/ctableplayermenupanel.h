#pragma once
// The popup a table window shows for another player's seat: the player's nick and stack, the
// note on the player, the avatar colour labels, hiding the avatar, blocking chat and popup chat,
// and the chat report. Every option goes through the table window's menu commands, so the
// application's options and every open window follow; the note is saved when the panel closes.

#include "gui/base/cplayerrating.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace Poker
{
class CMessage;
}

namespace Poker::forms
{

class CTableDialogCommon;

class CTablePlayerMenuPanel : public gui::CWidgetPokerPanel,
                              public scl::IButtonEvents,
                              public scl::ICheckBoxEvents,
                              public scl::IRichEditEvents
{
public:
    using gui::CSkinLS::getText;
    using gui::CSkinLS::hasText;

    static constexpr int kCloseId = 7;
    static constexpr int kClearLabelId = 10001;
    static constexpr int kHideAvatarId = 10002;
    static constexpr int kBlockButtonId = 10003;
    static constexpr int kReportId = 10004;
    static constexpr int kBlockChatId = 10005;
    static constexpr int kBlockPopupId = 10006;
    static constexpr int kNoteId = 11759;
    static constexpr int kFirstLabelId = 42101;
    static constexpr int kLabelCount = 12;
    static constexpr const char* kSkinPath = "/tableplayermenupanel";

    // report: runs the chat report for the player's seat; reportAllowed: no report is running.
    CTablePlayerMenuPanel(CTableDialogCommon* table, uint32_t playerId, bool reportAllowed,
                          std::function<void(uint64_t seat)> report);
    ~CTablePlayerMenuPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return kSkinPath; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void formClosed(int result) override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void queueNotification(const cdm::CNotification* notification) override;

    uint32_t playerId() const { return m_playerId; }
    // The seat of the player at the table; 255 when the player left.
    uint64_t seat() const;
    // The label whose colour is the player's backlight (42101..42112), -1 for none.
    int selectedLabelId() const;
    scl::IWindow* control(int id) const;
    scl::IStatic& nickStatic() const { return *m_nick; }
    scl::IStatic& stackStatic() const { return *m_stack; }
    scl::IRichEdit& noteEdit() const { return *m_note; }
    scl::IButton& blockButton() const { return *m_blockButton; }
    const std::vector<std::unique_ptr<scl::ICheckBox>>& labelBoxes() const { return m_labels; }
    scl::IStatic& avatarStatic() const { return *m_avatar; }
    scl::IStatic& levelText() const { return *m_levelText; }
    scl::IStatic& ratingText() const { return *m_ratingText; }
    scl::IStatic& ratingImageLabel() const { return *m_ratingImageLabel; }
    const std::vector<uint32_t>& ratingColors() const { return m_ratingColors; }
    // The statistic's value static ("hands", "vpip", "wtsd", "cbet", "pfr", "wsd", "3bet"); null when
    // the layout or the feature leaves it out.
    scl::IStatic* statisticValue(const char* name) const;
    scl::IStatic& vipCardMessage() const { return *m_vipMessage; }
    scl::IStatic& vipCard() const { return *m_vipCard; }
    scl::IStatic& lockImage() const { return *m_lock; }
    // The image of the VIP-card matrix at the index, its cell clamped to the matrix.
    scl::CImage getVipCardImage(int index) const;

private:
    struct CStatistic
    {
        const char* name;
        std::unique_ptr<scl::IStatic> label;
        std::unique_ptr<scl::IStatic> value;
    };
    void loadUserInfo();
    void loadStatistics();
    void composeAvatar();
    void fillStatistics(const Poker::CMessage& reply);
    void refreshUserInfo();
    void updateBlockCaption();
    void uncheckLabelsExcept(int id);
    // The table window's toggling command, run only when the option is not yet at the value.
    void setPlayerFlag(int commandId, bool current, bool wanted);
    lum::base::CStringUtf8 placeholder() const;

    CTableDialogCommon* m_table;
    uint32_t m_playerId;
    bool m_reportAllowed;
    std::function<void(uint64_t)> m_report;
    lum::base::CStringUtf8 m_displayName;
    // The note as the panel opened with it: an unchanged note is not stored again.
    lum::base::CStringUtf8 m_openedNote;
    std::unique_ptr<scl::IStatic> m_textBackground, m_nick, m_stack, m_noteCaption, m_labelsCaption;
    std::unique_ptr<scl::IRichEdit> m_note;
    std::unique_ptr<scl::IButton> m_clearLabel, m_blockButton, m_reportButton, m_closeButton;
    std::unique_ptr<scl::ICheckBox> m_hideAvatar, m_blockChat, m_blockPopup;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_labels;
    std::unique_ptr<scl::IStatic> m_avatar, m_infoImage, m_ratingLabel, m_ratingText, m_ratingImageLabel;
    std::unique_ptr<scl::IStatic> m_levelLabel, m_levelText;
    scl::CImage m_mask, m_frame, m_coloredFrame, m_frameShadow;
    gui::CPlayerRating m_rating;
    std::vector<uint32_t> m_ratingColors;
    std::vector<CStatistic> m_statistics;
    std::unique_ptr<scl::IStatic> m_vipMessage, m_vipCard, m_lock;
    scl::CImageMatrix m_vipCardImages;
};

} // namespace Poker::forms
