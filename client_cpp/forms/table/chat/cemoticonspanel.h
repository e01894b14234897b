#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace Poker::gui
{
class CGameDataHelperBase;
class CTableSkinsManager;
} // namespace Poker::gui
namespace Poker::scl
{
class IRichEdit;
}

namespace Poker::forms
{

// The pop-up from which the player picks an emoticon: one picture button per emoticon of the
// skin's "emoticons" description (ids 1000 on, dense) and a close button (7). A pick puts the
// emoticon's image at the caret of the target edit; every button closes the pop-up.
class CEmoticonsPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    static constexpr int kFirstEmoticonId = 1000;
    static constexpr int kCloseId = 7;

    // skinOwner: the dialog whose skin (the table's) the pop-up loads from; null for the table
    // skin of the helper's table.
    CEmoticonsPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                    gui::CPokerDialogsHolder* ownerHolder, gui::CGameDataHelperBase* gameData,
                    const lum::base::CStringUtf8& ownerPath, scl::IRichEdit* targetEdit,
                    gui::IPokerDialog* skinOwner);
    ~CEmoticonsPanel() override;

    const std::map<int32_t, lum::base::CStringUtf8>& emoticonIds() const { return m_emoticonIds; }
    const std::vector<std::unique_ptr<scl::IButton>>& emoticonButtons() const { return m_emoticonButtons; }
    scl::IButton& closeButton() const { return *m_btnClose; }

    lum::base::CStringUtf8 skinPath() const override { return m_ownerPath + "/emoticons_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    void formClosed(int result) override;

private:
    void loadEmoticons();
    gui::CTableSkinsManager* tableSkins() const;

    gui::CGameDataHelperBase* m_gameData;
    lum::base::CStringUtf8 m_ownerPath;
    std::map<int32_t, lum::base::CStringUtf8> m_emoticonIds;
    scl::IRichEdit* m_targetEdit;
    gui::IPokerDialog* m_skinOwner;
    std::unique_ptr<scl::IButton> m_btnClose;
    std::vector<std::unique_ptr<scl::IButton>> m_emoticonButtons;
};

} // namespace Poker::forms
