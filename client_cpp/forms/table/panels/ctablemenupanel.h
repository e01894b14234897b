#pragma once
// The table window's menu popup: table options as check boxes and table actions as buttons.
// Each item carries the command id of the window's context menu or the id of one of the window's
// own controls; a click goes there and the check marks and enabled states are copied back, so the
// window stays the single owner of every option and action.

#include "forms/options/cselectskinpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

#include <memory>
#include <unordered_map>
#include <vector>

namespace Poker::scl
{
class IMenu;
}

namespace Poker::forms
{

class CTableDialogCommon;

class CTableMenuPanel : public gui::CWidgetPokerPanel, public scl::ICheckBoxEvents, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;
    using gui::CSkinLS::hasText;

    static constexpr const char* kSkinPath = "/popupmenu";
    static constexpr int kLockOrientationId = 41719;
    static constexpr int kBetAmountsId = 40112;

    CTableMenuPanel(CTableDialogCommon* table, scl::IMenu* menu);
    ~CTableMenuPanel() override;

    // The skin node of the layout: "/popupmenu", "_vertical" after it for a portrait table window
    // whose skin has that variant, then "_chinese" for a Chinese layout.
    static lum::base::CStringUtf8 skinPathFor(const gui::CResLoader& loader, bool vertical, bool chinese);
    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void EnableControls() override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    // Escape closes the menu.
    bool keyPressed(int key, int modifiers) override;
    // The card-face chooser leaves the screen as the menu starts to close; it goes with the form.
    void ClosePanel(int result) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void buttonClicked(scl::IButton* button) override;
    void formClosed(int result) override;
    void viewStackDidHideView(scl::CViewStackController* controller, scl::IWindow* view,
                              bool animated) override;

    // The card-face chooser's choice: kept until the panel's view has left, then applied.
    void onSkinSelected(CSelectSkinPanel::SkinType kind, unsigned long index);
    // The embedded card-face chooser; null when the layout has none.
    CSelectSkinPanel* cardFacePanel() const { return m_cardFacePanel; }
    bool isChineseLayout() const { return m_chineseLayout; }

    // The loaded item of the id; null when the skin or the table has none.
    scl::IWindow* item(int id) const;

private:
    struct SItem
    {
        int row;
        int id;
        const char* path;
        const char* text;
        bool check;
    };
    bool isLoaded(const SItem& item) const;
    bool mirroredCheck(int id) const;
    bool mirroredEnabled(int id) const;
    scl::IWindow* tableControl(int id) const;
    void destroyCardFacePanel();
    void applyPendingSkin();

protected:
    // The table window shows its portrait layout.
    virtual bool verticalLayout() const;

private:
    CTableDialogCommon* m_table;
    scl::IMenu* m_menu;
    std::vector<SItem> m_items;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_boxes;
    std::vector<std::unique_ptr<scl::IButton>> m_buttons;
    bool m_chineseLayout = false;
    int m_pendingSkinType = -1;
    int m_pendingSkinIndex = -1;
    CSelectSkinPanel* m_cardFacePanel = nullptr;
    // While EnableControls runs: the table's controls by id, read in one walk over them (a walk
    // reads every control's id; each row would walk them again at every state of the game).
    const std::unordered_map<int, scl::IWindow*>* m_tableControls = nullptr;
};

} // namespace Poker::forms
