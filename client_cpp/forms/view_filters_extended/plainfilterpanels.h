#pragma once

#include "forms/view_filters_extended/filterpanel.h"
#include "gui/cpokerdialogsholder.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/iedit.h"

#include <functional>
#include <memory>
#include <vector>

class QObject;

namespace Poker::forms
{

// A plain lobby filter panel: option buttons that open one pop-up at a time in the lobby window,
// hide boxes written into the filter at once, labels, and a currency choice (the embedded
// currency row, or a currencies button that opens the currency list). A pop-up edits the filter;
// when it leaves the panel's holder the panel applies the filter (active flag, save, the lobby's
// callback, captions).
class CPlainFilterPanelBase : public IFilterPanel,
                              public gui::CWidgetPokerPanel,
                              public scl::ICheckBoxEvents,
                              public gui::CPokerDialogsHolder
{
public:
    ~CPlainFilterPanelBase() override;

    using gui::IPokerDialog::getString;
    using gui::IPokerDialog::getText;
    using gui::IPokerDialog::hasText;

    // --- IButtonEvents: an option button opens its pop-up (or closes the open one).
    void buttonClicked(scl::IButton* button) override;
    // --- IFilterPanel
    bool hasMoneyTypeFilter() const override;
    void filterChanged() override;
    // --- the dialog
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void InitDialog() override;
    void LoadSkin() override;
    void EnableControls() override;
    void formClosed(int result) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;
    // --- ICheckBoxEvents: a hide box writes its flag, commits and (per panel) posts its kind.
    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    // --- the holder: the open pop-up leaving applies the filter.
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const lum::base::CStringUtf8& id,
                               int result) override;

    // Shows the pop-up as the only one (the panel owns it until it closes), or, when one is
    // open, deletes it unshown and closes the open one.
    void openPanel(gui::IPokerPanel* panel);
    // Embeds the currency row (or closes the existing one and deletes the given one).
    void openPanelCurrency(gui::IPokerPanel* panel);
    // The skin has the currency list and the panel's currencies label and button.
    bool hasAlternateCurrencyFilter() const;
    // Losing activation to another window of the client (no modal up) closes the pop-up.
    void activationLost();

    // A skin with "/btn-expand" and "/btn-collapse" folds the controls below them away (down to
    // "/lbl-bottom-anchor"); the collapse button unfolds them, the expand button folds them.
    bool isFoldable() const;
    bool isFolded() const;
    // The stored folded flag of this panel kind (true when never stored).
    bool loadFolded() const;
    // Called after the panel folded or unfolded (its height changed).
    void setLayoutChanged(std::function<void(IFilterPanel*)> onLayoutChanged)
    {
        m_onLayoutChanged = std::move(onLayoutChanged);
    }
    void StretchBackground(bool folded) override;
    scl::IButton* expandButton() const { return m_btnExpand.get(); }
    scl::IButton* collapseButton() const { return m_btnCollapse.get(); }

    gui::IPokerPanel* openedPanel() const { return m_openPanel; }
    // Whether a closed pop-up still waits for its deletion.
    bool hasClosedPopups();
    gui::IPokerPanel* currencyPanel() const { return m_currencyPanel; }
    // The option button of a node ("/btn_blinds"); null when the panel has none.
    scl::IButton* optionButton(const char* path) const;
    scl::ICheckBox* hideBox(const char* path) const;
    scl::IStatic* label(const char* path) const;
    // The caption an option button shows now.
    lum::base::CStringUtf8 buttonText(const char* path) const;
    lum::base::CStringUtf8 currenciesButtonText() const;

protected:
    struct COptionButton
    {
        std::unique_ptr<scl::IButton> button;
        const char* path;
        bool required;
        std::function<lum::base::CStringUtf8()> text;
        // The pop-up with the caption; null for none.
        std::function<gui::IPokerPanel*(const lum::base::CStringUtf8&)> popup;
    };
    struct CHideBox
    {
        std::unique_ptr<scl::ICheckBox> box;
        const char* path;
        const char* textId;
        bool textWhenKnown;
        // The flag of the filter the box shows.
        std::function<bool*(utils::TTFilter&)> flag;
    };
    struct CLabel
    {
        std::unique_ptr<scl::IStatic> label;
        const char* path;
        const char* textId;
    };

    CPlainFilterPanelBase(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                          FilterChanged onFilterChanged, int currencyListKind);

    void addOptionButton(const char* path, bool required, std::function<lum::base::CStringUtf8()> text,
                         std::function<gui::IPokerPanel*(const lum::base::CStringUtf8&)> popup);
    void addHideBox(const char* path, const char* textId, bool textWhenKnown,
                    std::function<bool*(utils::TTFilter&)> flag);
    void addLabel(const char* path, const char* textId);

    // The panel's own controls after the currency part: labels, hide boxes, option buttons.
    virtual void loadControls();
    // The notification kind a hide box posts (0: none).
    virtual int postedKind() const { return 0; }
    // Whether the panel refreshes on kind 63 and renews the currencies caption on kind 78.
    virtual bool handlesFilterKinds() const { return true; }
    // Whether the refresh sets the box (a panel may leave one alone).
    virtual bool refreshesBox(const CHideBox& /*box*/) const { return true; }
    // The embedded currency row takes the filter.
    virtual void bindCurrencyRow();
    // Active flag, save, the lobby's callback, the captions.
    void applyFilter();
    void updateButtonTexts();
    void destroyControls();
    // The fold buttons and the anchor, and the band of the controls below the buttons.
    void loadFoldControls();
    // The button of the other state shows.
    void updateFoldButtons();
    // Joins the texts of the values with ", " into the format's "%1".
    lum::base::CStringUtf8 formatCaption(const char* formatId, const lum::base::CStringUtf8& values) const;

    cdm::IClientSessionState* m_session;
    cc::CNotificationPump* m_pump;
    int m_currencyListKind;
    std::vector<COptionButton> m_buttons;
    std::unique_ptr<scl::IButton> m_btnCurrencies;
    std::vector<CHideBox> m_hideBoxes;
    gui::IPokerPanel* m_openPanel = nullptr;
    gui::IPokerPanel* m_currencyPanel = nullptr;
    std::vector<CLabel> m_labels;
    std::unique_ptr<scl::IStatic> m_lblCurrencies;
    std::unique_ptr<scl::IButton> m_btnExpand;
    std::unique_ptr<scl::IButton> m_btnCollapse;
    std::unique_ptr<scl::IStatic> m_bottomAnchor;
    std::function<void(IFilterPanel*)> m_onLayoutChanged;
    QObject* m_activationWatch = nullptr;
    // Closed pop-ups delete themselves on a later turn; the panel's end deletes those left.
    std::vector<gui::IPokerDialog*> m_closedPopups;
};

// The cash tables' panel ("/tables_filter_panel"): blinds, buy-in and players pop-ups, hide
// empty, full and play-money boxes; a box posts kind 63.
class CTablesFilterPanel : public CPlainFilterPanelBase
{
public:
    CTablesFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                       FilterChanged onFilterChanged);
    lum::base::CStringUtf8 skinPath() const override { return "/tables_filter_panel"; }

    lum::base::CStringUtf8 blindsButtonText() const;
    virtual lum::base::CStringUtf8 buyInButtonText() const;
    lum::base::CStringUtf8 playersButtonText() const;

protected:
    CTablesFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                       FilterChanged onFilterChanged, int currencyListKind, bool optionsRequired);
    int postedKind() const override;
    void addTableControls(bool optionsRequired, bool playersButton);
};

// The Chinese-poker tables' panel ("/chinese_tables_filter_panel"): the three option buttons
// are required, the buy-in caption has its own format, no kind of its own is posted or handled.
class CChineseTablesFilterPanel : public CTablesFilterPanel
{
public:
    CChineseTablesFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                              FilterChanged onFilterChanged);
    lum::base::CStringUtf8 skinPath() const override { return "/chinese_tables_filter_panel"; }
    lum::base::CStringUtf8 buyInButtonText() const override;

protected:
    int postedKind() const override { return 0; }
    bool handlesFilterKinds() const override { return false; }
};

// The rapid tables' panel ("/rapid_tables_filter_panel"): game type in place of players, no
// play-money box, the currency list of kind 1.
class CRapidTableFilterPanel : public CTablesFilterPanel
{
public:
    CRapidTableFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                           FilterChanged onFilterChanged);
    lum::base::CStringUtf8 skinPath() const override { return "/rapid_tables_filter_panel"; }
    lum::base::CStringUtf8 gameTypeButtonText() const;

protected:
    int postedKind() const override { return 0; }
    bool handlesFilterKinds() const override { return false; }
};

// Captions of the tournament panels.
lum::base::CStringUtf8 tournamentGameTypeText(const gui::IPokerDialog& dialog, const utils::TTFilter* filter);

// The scheduled tournaments' panel ("/tournaments_filter_panel"): state, buy-in, buy-in type,
// satellite and game-type pop-ups, the play-money box (posts kind 64) and the name edit.
class CTournamentsFilterPanel : public CPlainFilterPanelBase, public scl::IEditEvents
{
public:
    static constexpr int kNameEditId = 99000;

    CTournamentsFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                            FilterChanged onFilterChanged);
    ~CTournamentsFilterPanel() override;
    lum::base::CStringUtf8 skinPath() const override { return "/tournaments_filter_panel"; }

    bool hasStakesFilter() const override;
    bool hasNameFilter() const override;
    // The name edit: the text goes into the filter and the lobby is called, nothing saved.
    void editTextChanged(scl::IEdit* sender) override;
    void destroyWindow() override;

    scl::IEdit* nameEdit() const { return m_edtNameFilter.get(); }
    lum::base::CStringUtf8 stateButtonText() const;
    lum::base::CStringUtf8 buyInButtonText() const;
    lum::base::CStringUtf8 buyInTypeButtonText() const;
    lum::base::CStringUtf8 satelliteButtonText() const;
    lum::base::CStringUtf8 gameTypeButtonText() const;

protected:
    int postedKind() const override;
    void loadControls() override;

private:
    std::unique_ptr<scl::IEdit> m_edtNameFilter;
    bool m_settingName = false;
};

// The sit-and-go panel ("/sit_and_go_tournaments_filter_panel"): state, players, game type and
// buy-in pop-ups and the play-money box (posts kind 64); no name edit.
class CSitAndGoTournamentsFilterPanel : public CPlainFilterPanelBase
{
public:
    CSitAndGoTournamentsFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                    FilterChanged onFilterChanged);
    lum::base::CStringUtf8 skinPath() const override { return "/sit_and_go_tournaments_filter_panel"; }

    lum::base::CStringUtf8 stateButtonText() const;
    lum::base::CStringUtf8 playersButtonText() const;
    lum::base::CStringUtf8 buyInButtonText() const;

protected:
    int postedKind() const override;
};

} // namespace Poker::forms
