#pragma once
// The table window's menu popup: table options as check boxes and table actions as buttons.
// Each item carries the command id of the window's context menu or the id of one of the window's
// own controls; a click goes there and the check marks and enabled states are copied back, so the
// window stays the single owner of every option and action.

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

#include <memory>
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

    CTableMenuPanel(CTableDialogCommon* table, scl::IMenu* menu);
    ~CTableMenuPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return kSkinPath; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void EnableControls() override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void buttonClicked(scl::IButton* button) override;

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

    CTableDialogCommon* m_table;
    scl::IMenu* m_menu;
    std::vector<SItem> m_items;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_boxes;
    std::vector<std::unique_ptr<scl::IButton>> m_buttons;
};

} // namespace Poker::forms
