#pragma once
// Where a poker table window keeps its stake controls: inline (the controls on the table window,
// this object only holds them) or as a pop-up panel with its own skin node, a text background,
// OK and Cancel, which Bet or Raise opens. OK, Return or Enter perform the pending action through
// the window's callback; Cancel, a click outside the text background or a logout close it.
// GUI thread only.

#include "forms/table/play/ctablestakecontrolscontainer.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <QRect>

#include <cstdint>
#include <functional>
#include <memory>

namespace Poker::gui
{
class CGameDataHelper;
}

namespace Poker::forms
{

class CTableDialog;

class CTableStakeControlsPanel : public gui::CWidgetPokerPanel,
                                 public scl::IButtonEvents,
                                 public ITableStakeControls
{
public:
    static constexpr int kBet = 8;
    static constexpr int kRaise = 9;

    // The action performed when OK is pressed; true when it was carried out.
    using PerformAction = std::function<bool(int action)>;

    CTableStakeControlsPanel(bool popup, CTableDialog& window, const gui::CGameDataHelper& helper,
                             PerformAction performAction);
    ~CTableStakeControlsPanel() override;

    // The node for the layout (1 vertical): "/stake_controls", "_vertical" when the skin has it.
    static lum::base::CStringUtf8 panelSkinPath(const gui::CResLoader& loader, int formTag);
    // The kind for the window's layout: separate when the skin has the node of that layout
    // ("_vertical" for a vertical window), else embedded.
    static Kind kindFor(const gui::CResLoader& loader, bool verticalWindow);

    void closePanel();
    int pendingAction() const { return m_pendingAction; }
    bool isPopup() const { return m_popup; }
    CTableStakeControlsContainer& stakeControls() { return m_stakeControls; }
    scl::IStatic& textBackground() const { return *m_textBackground; }
    scl::IButton& okButton() const { return *m_okButton; }
    scl::IButton& cancelButton() const { return *m_cancelButton; }

    // --- the framework ---
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 captionText() const override;
    void LoadSkin() override;
    bool keyPressed(int key, int modifiers) override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    void buttonClicked(scl::IButton* button) override;
    void queueNotification(const cdm::CNotification* notification) override;
    // Closing hides the pop-up; the window destroys it.
    bool formMayClose() override { return hideUnlessForcedClose(); }

    // --- ITableStakeControls ---
    Kind kind() const override { return m_popup ? kindSeparate : kindEmbedded; }
    gui::IPokerPanel* panel() const override;
    bool controlsVisible() const override;
    bool betControlsWanted() const override { return m_stakeControls.isStakeActive(); }
    int64_t typedAmount() const override;
    void sliderRange(int64_t& minimum, int64_t& maximum) const override;
    void load() override;
    void preparePresets() override;
    void restoreAmount(int64_t amount, int64_t minimum, int64_t maximum) override;
    void closeUntilAsked() override;
    CTableStakeControlsContainer* container() override { return &m_stakeControls; }
    void openForAction(int action) override;
    void setAmount(int64_t added, int64_t roundBet) override;
    QWidget* amountEditWidget() const override;
    void focusAmountField() override;
    void rememberAmount() override;
    void refreshAmounts() override;

private:
    void performPending();
    bool isPanelShown() const;
    QWidget* panelWidget() const;
    // Closed by the program (the turn passed, a logout): no action pending, and the presses on
    // its place reach nothing beneath while it goes.
    void closeUnasked();

    bool m_popup;
    CTableDialog& m_window;
    int m_formTag;
    int m_pendingAction = 0;
    PerformAction m_performAction;
    mutable CTableStakeControlsContainer m_stakeControls;
    std::unique_ptr<scl::IStatic> m_textBackground;
    std::unique_ptr<scl::IButton> m_okButton;
    std::unique_ptr<scl::IButton> m_cancelButton;
    // Where the pop-up last stood at rest in the table window (a press aimed at it lands there).
    QRect m_restingPlace;
};

// Puts the stake controls into the table-window factory, so every poker table window has them.
void registerStakeControls(CTableWindowFactory& factory);

} // namespace Poker::forms
