#pragma once
// A chooser of the skins of one kind (table background, card faces, card back): a column of
// radio boxes with a label under each, the choice reported through a callback. Embedded it stays
// open; as a popup it closes after a choice or a press on it.

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/istatic.h"

#include <functional>
#include <memory>
#include <vector>

namespace Poker::gui
{
class CSkinsHolder;
}

namespace Poker::forms
{

class CSelectSkinPanel : public gui::CWidgetPokerPanel, public scl::ICheckBoxEvents
{
public:
    enum SkinType : int32_t
    {
        stBackground = 0,
        stCardFace = 1,
        stCardBack = 2
    };
    using CCallback = std::function<void(SkinType kind, unsigned long index)>;

    static constexpr int kFirstBoxId = 10001;
    static constexpr int kFirstLabelId = 10101;
    static constexpr int kMaxSkins = 99;

    // owner: registered with only for a popup. loader, strings: null for the client skin's;
    // skinPath: empty for the kind's own node.
    CSelectSkinPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                     gui::CPokerDialogsHolder* owner, CCallback callback, SkinType kind,
                     unsigned long selected, bool popup, gui::CResLoader* loader = nullptr,
                     CLocalizedStringBundle* strings = nullptr,
                     const lum::base::CStringUtf8& skinPath = lum::base::CStringUtf8());
    ~CSelectSkinPanel() override;

    // The kind's own node of the client skin; empty for another kind.
    static lum::base::CStringUtf8 defaultSkinPath(SkinType kind);
    // The installed skins of the kind (the client background skins for backgrounds).
    static gui::CSkinsHolder* holderOf(SkinType kind);

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override;
    void LoadSkin() override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    // A popup is a transient chooser of its host: shown over the host's controls with the
    // keyboard focus, and Escape closes it without a choice.
    void PanelShown() override;
    bool keyPressed(int key, int modifiers) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void destroyWindow() override;

    // Checks the box of the index alone, without notifications; an index out of range is ignored.
    void selectIndex(int index);
    unsigned long selectedIndex() const { return m_selected; }
    SkinType kind() const { return m_kind; }
    bool isPopup() const { return m_popup; }
    const std::vector<std::unique_ptr<scl::ICheckBox>>& boxes() const { return m_boxes; }
    const std::vector<std::unique_ptr<scl::IStatic>>& labels() const { return m_labels; }

private:
    CCallback m_callback;
    SkinType m_kind;
    unsigned long m_selected;
    bool m_popup;
    gui::CResLoader* m_resLoader;
    CLocalizedStringBundle* m_strings;
    lum::base::CStringUtf8 m_skinPathOverride;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_boxes;
    std::vector<std::unique_ptr<scl::IStatic>> m_labels;
};

} // namespace Poker::forms
