/*
 * Shows the lobby's cashier button in one of two layouts: expanded, with the balance and a
 * collapse button, or plain, with an expand button. The controls of both are loaded together and
 * m_expanded decides which set is visible, so a switch needs no reload. Login and logout
 * notifications change the layout too, but a login leaves it alone once the user has toggled it.
 * Clicks pass through handleClick, which asks for a login first.
 */
#include "forms/lobbypanels/ccashierbuttonpanel.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/lobbypanels/ilobbypanelsmodel.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "utils/pokerformatter.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

CCashierButtonPanel::CCashierButtonPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, true),
      m_btnCashierEx(scl::IButton::createInstance(0, this)),
      m_btnCashier(scl::IButton::createInstance(0, this)),
      m_balanceBgEx(scl::IStatic::createInstance(0, nullptr)),
      m_balanceBg(scl::IStatic::createInstance(0, nullptr)),
      m_lblBalance(scl::IStatic::createInstance(0, nullptr)),
      m_btnCollapse(scl::IButton::createInstance(0, this)), m_btnExpand(scl::IButton::createInstance(0, this))
{
    m_deleteOnClose = false;
}

CCashierButtonPanel::~CCashierButtonPanel()
{
    destroyWindow();
}

gui::CResLoader& CCashierButtonPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CCashierButtonPanel::stringBundle() const
{
    return clientStrings();
}

// Only stores the two flags; the controls follow at the next LoadSkin or applyLayout.
void CCashierButtonPanel::takeState(bool expanded, bool userToggled)
{
    m_expanded = expanded;
    m_userToggled = userToggled;
}

void CCashierButtonPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    updateBalance();
    EnableControls();
}

void CCashierButtonPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // The set to be shown gets 11 for its buttons and 0 for its statics, the other set 75 and 64.
    // Expanded, that makes ex 11 and plain 75; applyLayout must show the same sets, or a toggle
    // and a reload would disagree.
    const unsigned ex = m_expanded ? 11 : 75;
    const unsigned plain = m_expanded ? 75 : 11;
    const CStringUtf8 cashier = getText("dlg.mainlobby.btn-cashier");
    loader.loadButton(this, kCashierExId, path + "/btn-cashier-ex", ex, cashier, *m_btnCashierEx);
    loader.loadButton(this, kCashierId, path + "/btn-cashier", plain, cashier, *m_btnCashier);
    loader.loadStatic(this, -1, path + "/balance-bg-ex", m_expanded ? 0 : 64, CStringUtf8(), *m_balanceBgEx);
    loader.loadStatic(this, -1, path + "/balance-bg", m_expanded ? 64 : 0, CStringUtf8(), *m_balanceBg);
    loader.loadStatic(this, -1, path + "/lbl-balance", m_expanded ? 0 : 64, CStringUtf8(), *m_lblBalance);
    loader.loadButton(this, kCollapseId, path + "/btn-collapse", ex, CStringUtf8(), *m_btnCollapse);
    loader.loadButton(this, kExpandId, path + "/btn-expand", plain, CStringUtf8(), *m_btnExpand);
    // The grounds lie under the buttons and the balance.
    for (scl::IStatic* ground : {m_balanceBg.get(), m_balanceBgEx.get()})
        if (scl::WIN(ground)->isWindow())
            scl::WIN(ground)->lower();
    // A skin loaded again (another language) words the balance anew.
    updateBalance();
}

// Flips visibility only. A control whose window has not been created is skipped, so this may run
// before the skin is loaded.
void CCashierButtonPanel::applyLayout()
{
    const auto show = [](scl::IWindow* window, bool on)
    {
        if (window->isWindow())
            window->showWindow(on);
    };
    for (scl::IWindow* window : {scl::WIN(m_btnCashierEx.get()), scl::WIN(m_balanceBgEx.get()),
                                 scl::WIN(m_lblBalance.get()), scl::WIN(m_btnCollapse.get())})
        show(window, m_expanded);
    for (scl::IWindow* window :
         {scl::WIN(m_btnCashier.get()), scl::WIN(m_balanceBg.get()), scl::WIN(m_btnExpand.get())})
        show(window, !m_expanded);
}

void CCashierButtonPanel::updateBalance()
{
    scl::IWindow* label = scl::WIN(m_lblBalance.get());
    if (!label->isWindow())
        return;
    const ILobbyPanelsModel* model = lobbyPanelsModel(notificationSink().dataModelPtr());
    CStringUtf8 amount;
    // Without a model or a login the amount stays empty, and the caption is formatted around an
    // empty value.
    if (model != nullptr && model->isLoggedIn())
        amount = utils::formatFunds(model->money('R'), 'R', true, true, false);
    const CStringUtf8 full =
        lum::base::formatPlaceholders(getText("dlg.cashier.button.panel.balance"), amount);
    // Where the caption and the amount do not fit the corner shows the amount, the whole line in
    // its tooltip: never a cut figure.
    const int width = label->windowRect().width;
    // An empty amount or a label without width counts as fitting, since there is nothing shorter
    // to show or nothing to measure against. With a label 120 wide and a line of 150, the text
    // becomes the bare amount and the line moves to the tooltip.
    const bool fits = amount.empty() || width <= 0 || label->calcTextSize(full, 0).width <= width;
    label->setText(fits ? full : amount);
    scl::CTRL(m_lblBalance.get())->setToolTip(fits ? CStringUtf8() : full);
}

void CCashierButtonPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    const ILobbyPanelsModel* model = lobbyPanelsModel(notificationSink().dataModelPtr());
    // The cashier buttons stay disabled until the lobby state has arrived; expand and collapse are
    // not touched here.
    const bool enabled = model != nullptr && model->isLobbyStateReceived();
    for (scl::IButton* button : {m_btnCashier.get(), m_btnCashierEx.get()})
        if (scl::WIN(button)->isWindow())
            scl::WIN(button)->setEnabled(enabled);
}

void CCashierButtonPanel::buttonClicked(scl::IButton* button)
{
    int id = 0;
    if (button == m_btnCashier.get())
        id = kCashierId;
    else if (button == m_btnCashierEx.get())
        id = kCashierExId;
    else if (button == m_btnExpand.get())
        id = kExpandId;
    else if (button == m_btnCollapse.get())
        id = kCollapseId;
    // A button that is none of the four leaves the id at 0 and is ignored.
    if (id != 0)
        handleClick(id);
}

void CCashierButtonPanel::handleClick(int id)
{
    ILobbyPanelsModel* model = lobbyPanelsModel(notificationSink().dataModelPtr());
    if (model == nullptr)
        return;
    if (!model->isLoggedIn())
    {
        // After a successful dialog the same click is handed on as a deferred action, which enters
        // handleClick again and looks the model up anew; otherwise the click is dropped. This
        // holds for expand and collapse as well as for the cashier.
        if (model->showLoginDialog(*this))
            setDeferredAction([this, id] { handleClick(id); });
        return;
    }
    if (id == kCashierId || id == kCashierExId)
    {
        model->openCashier();
        return;
    }
    // Remembers the user's choice, so that a later login does not expand the panel against it.
    m_userToggled = true;
    m_expanded = !m_expanded;
    applyLayout();
}

void CCashierButtonPanel::queueNotification(const cdm::CNotification* notification)
{
    if (notification != nullptr)
    {
        if (notification->kind() == cdm::CNotification::ntAccountUpdated)
            updateBalance();
        else if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated)
        {
            const ILobbyPanelsModel* model = lobbyPanelsModel(notificationSink().dataModelPtr());
            const bool loggedIn = model != nullptr && model->isLoggedIn();
            // The layout is meant to match the login state. A login expands a plain panel unless
            // the user has toggled it; a logout collapses an expanded one even then. The toggle
            // flag itself is not reset here.
            if (loggedIn != m_expanded && !(loggedIn && m_userToggled))
            {
                m_expanded = !m_expanded;
                applyLayout();
            }
            // Needed even when the layout stays, because the amount appears or vanishes with the
            // login.
            updateBalance();
        }
    }
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    if (isWindow() && guard.isNull())
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms
