#pragma once
// The table themes page: the table skin, felt, table background, card faces and card back over a
// layered preview, two common table settings, the client skins with their state, and whether the
// choice applies to every table or only to the table the page was opened for. Nothing changes
// before the save; the save loads the chosen skins into the skins managers and tells the table
// windows to reload their look.

#include "forms/options/coptionsdialogpage.h"
#include "forms/options/cselectskinpanel.h"
#include "gui/cpokerdialogsholder.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iprogressbar.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/clistbox.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <utility>
#include <vector>

class QObject;

namespace Poker::forms
{

class CSkinsManagerDialog : public COptionsDialogPage,
                            public scl::IButtonEvents,
                            public scl::IListBoxEvents,
                            public scl::ICheckBoxEvents,
                            public gui::CPokerDialogsHolder
{
public:
    static constexpr int kListId = 46091;
    static constexpr int kSaveId = 46093;
    static constexpr int kFirstTableSkinId = 46201;
    static constexpr int kFirstFeltId = 46301;
    static constexpr int kFirstBackgroundId = 46401;
    static constexpr int kFirstCardFaceId = 46501;
    static constexpr int kFirstCardBackId = 46601;
    static constexpr int kThisTableId = 46108;
    static constexpr int kAllTablesId = 46109;
    static constexpr int kCardsWithoutOverlappingId = 46110;
    static constexpr int kHideAvatarsId = 46111;
    // The page run alone (an empty skin path): the top-level twin of the options page's node,
    // with its own save and close.
    static constexpr const char* kAlonePath = "/skins-manager-panel";
    // The preview layers, drawn in this order.
    enum ELayer
    {
        layerBackground,
        layerFelt,
        layerTable,
        layerCardBack,
        layerCardFaces,
        layerCount
    };

    // The live page of the table key, made with the application's data model when there is none.
    static CSkinsManagerDialog* instance(void* parent, uint32_t tableKey,
                                         const lum::base::CStringUtf8& skinPath);
    // The live page of the key, or null.
    static CSkinsManagerDialog* find(uint32_t tableKey);
    // The page of all tables run alone as a window of its own, brought to the front; a live page
    // of all tables (in the options dialog) is brought to the front instead.
    static CSkinsManagerDialog* showAlone();

    CSkinsManagerDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump, uint32_t tableKey,
                        const lum::base::CStringUtf8& skinPath);
    ~CSkinsManagerDialog() override;

    bool saveOptions() override;
    void LoadSkin() override;
    void formClosed(int result) override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    lum::base::CStringUtf8 captionText() const override;
    void destroyWindow() override;
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;

    void buttonClicked(scl::IButton* button) override;
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void listBoxSelChanged(scl::CListBox* list, int row) override;

    // The chooser of the kind, placed on the page (popup: closing after a choice); null when the
    // client skin has no node for it.
    CSelectSkinPanel* createSkinSelectionPanel(CSelectSkinPanel::SkinType kind, unsigned long selected,
                                               bool show, bool popup);
    void onSkinSelected(CSelectSkinPanel::SkinType kind, unsigned long index);
    // The page's window lost the activation: another window of the application (not a modal
    // one) took it, so the popup closes.
    void windowDeactivated();

    uint32_t tableKey() const { return m_tableId; }
    // The chosen index of each kind; -1 for none.
    int selectedTableSkin() const;
    int selectedFelt() const;
    int selectedIndex(CSelectSkinPanel::SkinType kind) const;

    const std::vector<std::unique_ptr<scl::ICheckBox>>& tableSkinBoxes() const { return m_tableSkinBoxes; }
    const std::vector<std::unique_ptr<scl::ICheckBox>>& feltBoxes() const { return m_feltSkinBoxes; }
    const std::vector<std::unique_ptr<scl::IButton>>& kindButtons(CSelectSkinPanel::SkinType kind) const;
    CSelectSkinPanel* embeddedPanel(CSelectSkinPanel::SkinType kind) const;
    CSelectSkinPanel* popupPanel() const { return m_popupPanel; }
    scl::IStatic& previewLayer(ELayer layer) const { return *m_previewLayers[layer]; }
    scl::CListBox& skinsList() { return m_skinsList; }
    scl::ICheckBox& thisTableBox() const { return *m_chkApplyToThisTable; }
    scl::ICheckBox& allTablesBox() const { return *m_chkApplyToAllTables; }
    scl::ICheckBox& cardsWithoutOverlappingBox() const { return *m_chkCardsWithoutOverlapping; }
    scl::ICheckBox& hideAvatarsBox() const { return *m_chkHideAvatars; }
    // Run alone: the page's own save (46093) and close (0), when the layout has them.
    scl::IButton& saveButton() const { return *m_btnSave; }
    scl::IButton& closeButton() const { return *m_btnClose; }
    // Created hidden from the layout; nothing on the page shows them.
    scl::IStatic& statusLabel() const { return *m_status; }
    scl::IStatic& progressBackground() const { return *m_progressBackground; }
    scl::IProgressBar& progressBar() const { return *m_progressBar; }
    // The list row's state icon: 0 a skin, 1 the skin in use, 2 a folder that is no skin.
    int listState(int row) const;

private:
    void loadKindButtons(CSelectSkinPanel::SkinType kind, const char* node, int firstId, int current);
    void showKindButton(CSelectSkinPanel::SkinType kind, int index);
    void toggleChooser(CSelectSkinPanel::SkinType kind);
    void closePopup();
    void uncheckKindButtons();
    void fillSkinsList();
    void updateListStates();
    void drawPreview();
    void drawLayer(ELayer layer, const lum::base::CStringUtf8& folder);
    void saveSkins();

    static std::map<uint32_t, CSkinsManagerDialog*>& instances();

    uint32_t m_tableId;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_tableSkinBoxes;
    std::vector<std::pair<int, int>> m_tableSkinDefaults;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_feltSkinBoxes;
    std::array<std::vector<std::unique_ptr<scl::IButton>>, 3> m_kindButtons;
    std::array<CSelectSkinPanel*, 3> m_kindPanels{{nullptr, nullptr, nullptr}};
    CSelectSkinPanel* m_popupPanel = nullptr;
    std::array<std::unique_ptr<scl::IStatic>, layerCount> m_previewLayers;
    scl::CListBox m_skinsList;
    int m_lastListRow = -1;
    std::unique_ptr<scl::ICheckBox> m_chkApplyToThisTable, m_chkApplyToAllTables;
    std::unique_ptr<scl::ICheckBox> m_chkCardsWithoutOverlapping, m_chkHideAvatars;
    std::unique_ptr<scl::IStatic> m_comment, m_status, m_progressBackground;
    std::unique_ptr<scl::IProgressBar> m_progressBar;
    std::vector<std::unique_ptr<scl::IStatic>> m_captions;
    std::unique_ptr<scl::IButton> m_btnSave, m_btnClose;
    // Watches the top-level window the page sits in for its deactivation.
    std::unique_ptr<QObject> m_activationWatch;
};

} // namespace Poker::forms
