/*
 * Runs the stake controls in one of two modes fixed at construction: embedded, where the controls
 * are loaded onto the table window, or as a pop-up that carries them itself. The amount logic sits
 * in the container member, and most of the interface methods forward to it. In the pop-up,
 * openForAction stores the pending action, and OK or Enter hands it to the callback, which decides
 * whether the panel may close. The other ways of closing clear that action first, so a later
 * confirm cannot perform a stale one. The factory hook at the end creates the object for a table
 * window.
 */
#include "forms/table/play/ctablestakecontrolspanel.h"

#include "forms/table/window/ctabledialog.h"

#include "cdm/cnotification.h"
#include "cdm/iclientsessionstate.h"
#include "gui/base/cresloader.h"
#include "scl/ui/cpressshield.h"
#include "scl/ui/cviewstackcontroller.h"
#include "table/cgamedatahelper.h"

#include <QRect>
#include <QWidget>
#include <Qt>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
const char* const kStakeControlsNode = "/stake_controls";
} // namespace

// The container's owner depends on the mode: this panel for a pop-up, otherwise the table window.
// The casts give both branches of the conditional one common type. The window also serves as
// options holder and slider listener, so it must outlive this object. The form tag is read once
// here, 1 for vertical and 2 otherwise.
CTableStakeControlsPanel::CTableStakeControlsPanel(bool popup, CTableDialog& window,
                                                   const gui::CGameDataHelper& helper,
                                                   PerformAction performAction)
    : gui::CWidgetPokerPanel(window.notificationSink().dataModelPtr(), window.notificationPump(), nullptr,
                             false),
      m_popup(popup), m_window(window), m_formTag(window.isVerticalWindow() ? 1 : 2),
      m_performAction(std::move(performAction)),
      m_stakeControls(
          popup, popup ? static_cast<gui::IPokerDialog&>(*this) : static_cast<gui::IPokerDialog&>(window),
          window, helper, nullptr, &window),
      m_textBackground(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_okButton(scl::IButton::createInstance(subsystem(), this)),
      m_cancelButton(scl::IButton::createInstance(subsystem(), this))
{
    // A factory-made panel is held by a unique_ptr and is reopened after closing, so a close must
    // not delete it.
    m_deleteOnClose = false;
}

CTableStakeControlsPanel::~CTableStakeControlsPanel()
{
    // Runs while the member controls still exist, since members are destroyed only after this
    // body.
    destroyWindow();
}

CStringUtf8 CTableStakeControlsPanel::panelSkinPath(const gui::CResLoader& loader, int formTag)
{
    const CStringUtf8 vertical = CStringUtf8(kStakeControlsNode) + "_vertical";
    return formTag == 1 && loader.hasNode(vertical) ? vertical : CStringUtf8(kStakeControlsNode);
}

// Unlike panelSkinPath, this does not fall back to the plain node: a vertical window whose skin
// has only "/stake_controls" gets embedded controls.
ITableStakeControls::Kind CTableStakeControlsPanel::kindFor(const gui::CResLoader& loader,
                                                            bool verticalWindow)
{
    const CStringUtf8 node =
        verticalWindow ? CStringUtf8(kStakeControlsNode) + "_vertical" : CStringUtf8(kStakeControlsNode);
    return loader.hasNode(node) ? kindSeparate : kindEmbedded;
}

gui::CResLoader& CTableStakeControlsPanel::resLoader() const
{
    return m_window.resLoader();
}

CLocalizedStringBundle& CTableStakeControlsPanel::stringBundle() const
{
    return m_window.stringBundle();
}

CStringUtf8 CTableStakeControlsPanel::skinPath() const
{
    return panelSkinPath(resLoader(), m_formTag);
}

CStringUtf8 CTableStakeControlsPanel::captionText() const
{
    return gui::IPokerDialog::getText("dlg.stake-controls.caption");
}

void CTableStakeControlsPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // The background is optional. On a reload with a skin that lacks it, the earlier window is
    // destroyed, so mousePressed stops testing clicks against it.
    if (loader.hasNode(path + "/st_text_bg"))
    {
        loader.loadStatic(this, -1, path + "/st_text_bg", 0, CStringUtf8(), *m_textBackground);
        if (scl::IStatic* logo = logoStatic(); logo != nullptr && scl::WIN(logo)->isWindow())
            scl::WIN(m_textBackground.get())->stackUnder(scl::WIN(logo));
    }
    else if (scl::WIN(m_textBackground.get())->isWindow())
        scl::WIN(m_textBackground.get())->destroyWindow();
    m_stakeControls.loadControls(loader, path);
    // The caption stays empty here because openForAction sets it to the bet or raise text.
    loader.loadButton(this, -1, path + "/btn_ok", 0, CStringUtf8(), *m_okButton);
    loader.loadButton(this, -1, path + "/btn_cancel", 0,
                      gui::IPokerDialog::getText("common-string.button.cancel"), *m_cancelButton);
}

bool CTableStakeControlsPanel::isPanelShown() const
{
    return isWindow() && !isHidden();
}

gui::IPokerPanel* CTableStakeControlsPanel::panel() const
{
    return m_popup ? const_cast<CTableStakeControlsPanel*>(this) : nullptr;
}

void CTableStakeControlsPanel::openForAction(int action)
{
    // Recorded in both modes, while everything after the next check needs an existing pop-up
    // window.
    m_pendingAction = action;
    if (!m_popup || !isWindow())
        return;
    scl::WIN(m_okButton.get())
        ->setText(gui::IPokerDialog::getText(action == kRaise ? "dlg.stake-controls.button.raise"
                                                              : "dlg.stake-controls.button.bet"));
    raise();
    // Takes off the cover that closeUnasked may have put over the panel, so that it receives
    // presses again.
    scl::CPressShield::lift(panelWidget());
    // A panel still sliding out is not hidden yet, so the closing state is tested too and the
    // panel is brought back at once.
    if (isHidden() || isClosing())
    {
        showWindowImmediately(true);
        PanelShown();
    }
    m_stakeControls.focusAmountField();
    m_stakeControls.selectAmountText();
}

void CTableStakeControlsPanel::closePanel()
{
    if (m_popup)
        closeUnasked();
    // Needed for the embedded mode, where closeUnasked is not called.
    m_pendingAction = 0;
}

QWidget* CTableStakeControlsPanel::panelWidget() const
{
    return isWindow() ? qobject_cast<QWidget*>(qObject()) : nullptr;
}

void CTableStakeControlsPanel::closeUnasked()
{
    m_pendingAction = 0;
    if (!isPanelShown())
        return;
    // The player may be reaching for it: a press there while it goes reaches nothing beneath.
    // Its place of rest: where it stands, unless it is still sliding in (then where it last stood).
    QWidget* widget = panelWidget();
    // While the panel slides, its geometry is a passing position, so the previous resting place is
    // kept for the cover.
    const scl::CViewStackController* slide = panelAnimation();
    if (widget != nullptr && (slide == nullptr || !slide->isAnimating()))
        m_restingPlace = widget->geometry();
    scl::CPressShield::cover(widget, m_restingPlace);
    ClosePanel(0);
}

void CTableStakeControlsPanel::performPending()
{
    if (m_pendingAction == 0 || !m_performAction)
        return;
    // On refusal the action stays pending and the panel stays open, so the player can correct the
    // amount and confirm again.
    if (!m_performAction(m_pendingAction))
        return;
    m_pendingAction = 0;
    ClosePanel(0);
}

bool CTableStakeControlsPanel::keyPressed(int key, int modifiers)
{
    // The keypad modifier is left out of the mask, because Qt sets it for the keypad's Enter,
    // which has to confirm as well.
    const int held = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && (modifiers & held) == 0)
    {
        performPending();
        return true;
    }
    return gui::CWidgetPokerPanel::keyPressed(key, modifiers);
}

void CTableStakeControlsPanel::mousePressed(const scl::CPoint& pos, bool left, bool right)
{
    scl::IWindow* background = scl::WIN(m_textBackground.get());
    // Without a background window there is no outside to test, and the press goes to the base
    // class.
    if (background->isWindow() && !background->windowRect().contains(pos))
    {
        m_pendingAction = 0;
        ClosePanel(0);
        return;
    }
    gui::CWidgetPokerPanel::mousePressed(pos, left, right);
}

void CTableStakeControlsPanel::buttonClicked(scl::IButton* button)
{
    if (button == m_okButton.get())
        performPending();
    else if (button == m_cancelButton.get())
    {
        m_pendingAction = 0;
        ClosePanel(0);
    }
}

void CTableStakeControlsPanel::queueNotification(const cdm::CNotification* notification)
{
    if (notification != nullptr && notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated)
    {
        cdm::IClientSessionState* session = notificationSink().dataModelPtr();
        // A missing session counts as logged out.
        if ((session == nullptr || !session->isAuthorized()) && isPanelShown())
            closeUnasked();
    }
    // The logout check above runs regardless, but the base class gets notifications only while the
    // window exists.
    if (isWindow())
        gui::CWidgetPokerPanel::queueNotification(notification);
}

// --- ITableStakeControls -------------------------------------------------------------------------

bool CTableStakeControlsPanel::controlsVisible() const
{
    // A pop-up sliding out is on its way to hidden: its amount was used, a Bet opens it again.
    if (m_popup && isClosing())
        return false;
    return m_stakeControls.isShown();
}

int64_t CTableStakeControlsPanel::typedAmount() const
{
    return m_stakeControls.enteredAmount();
}

void CTableStakeControlsPanel::sliderRange(int64_t& minimum, int64_t& maximum) const
{
    // The container reports the range as int references, hence the locals before widening.
    int low = 0;
    int high = 0;
    m_stakeControls.sliderRange(low, high);
    minimum = low;
    maximum = high;
}

void CTableStakeControlsPanel::load()
{
    if (m_popup)
        m_window.resLoader().loadControl(&m_window, -1, 0x40, this);
    else
        m_stakeControls.loadControls(m_window.resLoader(), m_window.skinPath());
}

void CTableStakeControlsPanel::preparePresets()
{
    m_stakeControls.reloadPresetSettings();
}

void CTableStakeControlsPanel::restoreAmount(int64_t amount, int64_t minimum, int64_t maximum)
{
    // The amount is already the total, so the round bet is 0: restoring 500 shows the total 500,
    // not 500 plus an earlier bet.
    m_stakeControls.setAmount(amount, 0);
    // Set before the sync so that the slider is positioned within the restored range. The slider
    // works in int, so both bounds must fit one.
    m_stakeControls.setSliderRange(static_cast<int>(minimum), static_cast<int>(maximum));
    m_stakeControls.syncSliderToAmount();
    m_stakeControls.setStakeActive(true);
    m_stakeControls.show(true);
    if (m_popup && isWindow())
        showWindowImmediately(true);
}

void CTableStakeControlsPanel::closeUntilAsked()
{
    closeUnasked();
}

void CTableStakeControlsPanel::setAmount(int64_t added, int64_t roundBet)
{
    m_stakeControls.setAmount(added, roundBet);
    m_stakeControls.syncSliderToAmount();
}

QWidget* CTableStakeControlsPanel::amountEditWidget() const
{
    scl::IWindow* edit = scl::WIN(&m_stakeControls.cashEdit());
    return edit != nullptr && edit->isWindow() ? qobject_cast<QWidget*>(edit->qObject()) : nullptr;
}

void CTableStakeControlsPanel::focusAmountField()
{
    m_stakeControls.focusAmountField();
}

void CTableStakeControlsPanel::rememberAmount()
{
    m_stakeControls.rememberAmount();
}

void CTableStakeControlsPanel::refreshAmounts()
{
    m_stakeControls.updateCurrencyLabel();
    m_stakeControls.setupAmountValidator();
    m_stakeControls.presets().update();
}

void registerStakeControls(CTableWindowFactory& factory)
{
    factory.stakeControls = [](CTableDialog& window, ITableStakeControls::Kind kind,
                               std::function<bool(int)> performAction) -> std::unique_ptr<ITableStakeControls>
    {
        // The controls need this concrete helper type; with any other, or none, the window gets no
        // stake controls. The container keeps a reference to the helper, which therefore must
        // outlive the panel.
        const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(window.dataHelper());
        if (helper == nullptr)
            return nullptr;
        return std::make_unique<CTableStakeControlsPanel>(kind == ITableStakeControls::kindSeparate, window,
                                                          *helper, std::move(performAction));
    };
}

} // namespace Poker::forms
