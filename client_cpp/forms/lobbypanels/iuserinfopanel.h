#pragma once
// Who is logged in: the avatar, the shown name, the level, the VIP status, one money row per
// currency the skin gives a row, a key icon opening the key information note and a cashier
// button. Read-only: refreshed from the data model on notifications. Logged out, the texts and
// the avatar are emptied and the rows hidden. Hosted by the account panels; one instance per
// back end (CUserInfoPanelImpl). GUI thread only.

#include "gui/base/cplayerrating.h"
#include "gui/cpokerdialogsholder.h"
#include "scl/base/sclcolor.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/istatic.h"

#include <memory>
#include <vector>

namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class IPokerDialog;
class IPokerPanel;
} // namespace Poker::gui

namespace Poker::forms
{

class IUserInfoModel;

class IUserInfoPanel : public gui::CPokerDialogsHolder, public scl::IStaticEvents, public scl::IButtonEvents
{
public:
    // One shown currency: its money-type letter, caption and value.
    struct CMoneyRow
    {
        int32_t moneyType = '_';
        std::unique_ptr<scl::IStatic> caption;
        std::unique_ptr<scl::IStatic> value;
    };

    // 0 builds the widgets panel, 1 the Quick panel; any other subsystem gives null. An empty
    // skin path means "/user-info-panel".
    static IUserInfoPanel* create(int subsystem, cdm::IClientSessionState* dataModel,
                                  cc::CNotificationPump* pump, bool flag,
                                  const lum::base::CStringUtf8& skinPath);

    ~IUserInfoPanel() override;

    // The panel's own poker-panel part.
    virtual gui::IPokerPanel* userInfoPanel() = 0;
    virtual void queueNotification(const cdm::CNotification* notification) = 0;
    // Escape or Back without modifiers closes the key note while the focus is inside it.
    virtual bool keyPressed(int key, int modifiers) = 0;

    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;
    void staticClicked(scl::IStatic* sender) override;
    bool staticToolTip(scl::IStatic* sender, const scl::CPoint& pos, lum::base::CStringUtf8& text) override;
    void buttonClicked(scl::IButton* button) override;

    void updateUserInfo();
    // Replaces an open key information note by a new one.
    void showChestOfMoneyKeyInfoPanel();

    bool hasCustomMoneyNodes() const { return m_hasCustomMoney; }
    const std::vector<std::unique_ptr<CMoneyRow>>& moneyRows() const { return m_moneyRows; }
    gui::IPokerPanel* keyInfoPanel() const { return m_keyInfoPanel; }
    scl::IStatic& avatar() const { return *m_avatar; }
    scl::IStatic& infoImage() const { return *m_infoImage; }
    scl::IStatic& nick() const { return *m_nick; }
    scl::IStatic& levelText() const { return *m_levelText; }
    scl::IStatic& levelLabel() const { return *m_levelLabel; }
    scl::IStatic& ratingText() const { return *m_ratingText; }
    scl::IStatic& ratingLabel() const { return *m_ratingLabel; }
    scl::IStatic& ratingImageLabel() const { return *m_ratingImageLabel; }
    scl::IStatic& keyImageLabel() const { return *m_keyImageLabel; }
    scl::IStatic& vipBackground() const { return *m_vipBackground; }
    scl::IProgressBar& vipProgressBar() const { return *m_vipProgressBar; }
    scl::IStatic& vipProgressText() const { return *m_vipProgressText; }
    scl::IButton& cashierButton() const { return *m_cashierButton; }
    const std::vector<scl::CColor>& ratingColors() const { return m_ratingColors; }

protected:
    IUserInfoPanel(int subsystem, const lum::base::CStringUtf8& skinPath);

    virtual gui::IPokerDialog& userInfoDialog() = 0;
    lum::base::CStringUtf8 userInfoSkinPath() const;
    // The controls loaded from the skin (after the panel base's own).
    void loadUserInfoControls();
    void enableUserInfoControls();
    void handleUserInfoNotification(const cdm::CNotification* notification);
    bool handleUserInfoKey(int key, int modifiers);
    void closeKeyInfoPanel();

private:
    IUserInfoModel* model();
    void loadMoneyRows();
    void addMoneyRow(int32_t moneyType, const lum::base::CStringUtf8& captionPath,
                     const lum::base::CStringUtf8& valuePath);
    void loadRatingColors();
    void clearUserInfo();
    void updateAvatar(bool requestDownload);

    lum::base::CStringUtf8 m_skinPath;
    int m_subsystem = 0;
    bool m_hasCustomMoney = false;
    std::unique_ptr<scl::IStatic> m_avatar;
    std::unique_ptr<scl::IStatic> m_infoImage;
    std::unique_ptr<scl::IStatic> m_avatarMask;
    std::unique_ptr<scl::IStatic> m_ratingText;
    std::unique_ptr<scl::IStatic> m_ratingImageLabel;
    gui::CPlayerRating m_rating;
    std::unique_ptr<scl::IStatic> m_nick;
    std::unique_ptr<scl::IStatic> m_levelText;
    std::unique_ptr<scl::IStatic> m_ratingLabel;
    std::unique_ptr<scl::IStatic> m_levelLabel;
    std::unique_ptr<scl::IStatic> m_keyImageLabel;
    std::vector<std::unique_ptr<CMoneyRow>> m_moneyRows;
    std::unique_ptr<scl::IStatic> m_vipBackground;
    std::unique_ptr<scl::IProgressBar> m_vipProgressBar;
    std::unique_ptr<scl::IStatic> m_vipProgressText;
    std::unique_ptr<scl::IButton> m_cashierButton;
    std::vector<scl::CColor> m_ratingColors;
    gui::IPokerPanel* m_keyInfoPanel = nullptr;
};

} // namespace Poker::forms
