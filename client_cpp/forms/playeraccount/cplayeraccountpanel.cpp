/*
 * Builds the account page in two layers: a base with the player's information panel and the
 * table-settings button, and the lobby's page with the version, web links, logout and hand
 * history. Controls are created as objects in the constructors and get their windows in LoadSkin,
 * so code that touches a window first asks whether it exists. Clicks reach the lobby's handler
 * first and pass to the base when no button matches. The base opens the settings page by pushing
 * it on the stack of the navigation panel, which must offer both a view area and a stack.
 */
#include "forms/playeraccount/cplayeraccountpanel.h"

#include "forms/formskin.h"
#include "forms/lobbypanels/cuserinfopanel.h"
#include "forms/playeraccount/iplayeraccountservices.h"
#include "forms/playersearch/iplayersearchservices.h"
#include "forms/navigation/inavigationcontrollerpanel.h"
#include "gui/base/cresloader.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/istatic.h"

#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_playerAccountLogger("Forms.PlayerAccount");

constexpr unsigned kAccountButtonStyle = 11;

} // namespace

// --- the base ------------------------------------------------------------------------------------

CPlayerAccountPanelBase::CPlayerAccountPanelBase(cdm::IClientSessionState* dataModel,
                                                 cc::CNotificationPump* pump,
                                                 INavigationControllerPanel* navigation)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, true), m_dataModel(dataModel),
      m_navigation(navigation), m_btnTableSettings(scl::IButton::createInstance(0, this))
{
    // The navigation panel's stack owns the root view.
    m_deleteOnClose = false;
}

// The information panel is a child of this page and goes first. The qualified call names the
// version that runs here, since the derived part is already gone in a base destructor.
CPlayerAccountPanelBase::~CPlayerAccountPanelBase()
{
    gui::IPokerDialog::destroyPanel(m_userInfoPanel);
    CPlayerAccountPanelBase::destroyWindow();
}

void CPlayerAccountPanelBase::destroyWindow()
{
    if (scl::WIN(m_btnTableSettings.get())->isWindow())
        scl::WIN(m_btnTableSettings.get())->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

gui::CResLoader& CPlayerAccountPanelBase::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CPlayerAccountPanelBase::stringBundle() const
{
    return clientStrings();
}

void CPlayerAccountPanelBase::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    // A reload would otherwise leave the previous information panel beside the new one.
    gui::IPokerDialog::destroyPanel(m_userInfoPanel);
    const CStringUtf8 infoPath = nodePath("/user-info-panel");
    // The factory gives null when the skin has no node for the panel, so m_userInfoPanel may stay
    // null after loading; the cast below passes that null on and the show step is skipped.
    m_userInfoPanel = createPanel(
        this,
        [this, infoPath]() -> gui::IPokerPanel*
        {
            if (!resLoader().hasNode(infoPath))
                return nullptr;
            return CUserInfoPanel::create(subsystem(), m_dataModel, notificationPump(), false, infoPath);
        },
        false, false);
    if (auto* info = dynamic_cast<scl::IWindow*>(m_userInfoPanel); info && info->isWindow())
        info->showWindowImmediately(true);
    // With the default empty controlsPath the node is "/player_account_panel/btn_table_settings".
    // A derived page that returns "/controls" would move this button to
    // "/player_account_panel/controls/btn_table_settings" and leave the information panel's path
    // unchanged.
    resLoader().loadButton(this, -1, nodePath(controlsPath() + "/btn_table_settings"), kAccountButtonStyle,
                           getText("dlg.account-panel.btn-table-settings"), *m_btnTableSettings);
}

void CPlayerAccountPanelBase::buttonClicked(scl::IButton* button)
{
    if (button == m_btnTableSettings.get())
    {
        // After the click's handler has returned: the page's loading may reload this panel's parent.
        postCall([this] { openTableSettings(nullptr); }, true);
        return;
    }
    // A button that no handler recognises shows its own caption in a message; a null sender is
    // ignored.
    if (button != nullptr)
        showInformation(scl::WIN(button)->text(), "Kav Poker");
}

void CPlayerAccountPanelBase::openTableSettings(gui::CGameOptionsHolder* options)
{
    // A page without a navigation panel, or whose panel lacks the view area or the stack, has
    // nowhere to show the settings, so the call does nothing.
    if (m_navigation == nullptr || m_navigation->viewArea() == nullptr || !m_navigation->stackController())
        return;
    scl::IWindow* area = scl::WIN(m_navigation->viewArea());
    CSettingsPageRequest request;
    request.subsystem = subsystem();
    request.page = kSettingsPage;
    request.dataModel = m_dataModel;
    request.pump = notificationPump();
    request.options = options;
    request.skinPath = settingsPageSkinPath();
    request.stack = m_navigation->stackController();
    request.viewArea = m_navigation->viewArea();
    // The page is created with the view area as its parent, not this panel, because it takes this
    // page's place there. The factory holds the local request by reference, so it must run before
    // createPanel returns.
    gui::IPokerPanel* page = createPanel(
        area, [&request] { return playerAccountServices().makeSettingsPage(request); }, false, true);
    if (page == nullptr)
        return;
    // Allocated only after the page is known to exist, so a failed creation leaves no item behind.
    // The title is escaped because it is used as a caption.
    auto* info = new scl::CViewStackItemInfo(EscapeCaption(getText("dlg.main-menu-panel.home.settings")),
                                             getText("common-string.button.back"), CStringUtf8());
    m_navigation->stackController()->pushView(dynamic_cast<scl::IWindow*>(page), info, true);
}

// The child panel is destroyed before the base handles the result, while this page is still whole.
void CPlayerAccountPanelBase::formClosed(int result)
{
    gui::IPokerDialog::destroyPanel(m_userInfoPanel);
    gui::CWidgetPokerPanel::formClosed(result);
}

// --- the lobby's page ----------------------------------------------------------------------------

CPlayerAccountPanel::CPlayerAccountPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                         INavigationControllerPanel* navigation)
    : CPlayerAccountPanelBase(dataModel, pump, navigation),
      m_stVersion(scl::IStatic::createInstance(0, nullptr)),
      m_btnSettings(scl::IButton::createInstance(0, this)), m_btnRefer(scl::IButton::createInstance(0, this)),
      m_btnStatistics(scl::IButton::createInstance(0, this)),
      m_btnLogout(scl::IButton::createInstance(0, this)),
      m_btnHandHistory(scl::IButton::createInstance(0, this))
{
}

CPlayerAccountPanel::~CPlayerAccountPanel()
{
    CPlayerAccountPanel::destroyWindow();
}

// Covers the six controls this class adds; the base call then handles the table-settings button
// and the page itself. During destruction the base destructor makes its own pass, which finds the
// windows already gone. A control whose node was missing from the skin has no window and is
// skipped.
void CPlayerAccountPanel::destroyWindow()
{
    for (scl::IWindow* w :
         {scl::WIN(m_stVersion.get()), scl::WIN(m_btnSettings.get()), scl::WIN(m_btnRefer.get()),
          scl::WIN(m_btnStatistics.get()), scl::WIN(m_btnLogout.get()), scl::WIN(m_btnHandHistory.get())})
        if (w->isWindow())
            w->destroyWindow();
    CPlayerAccountPanelBase::destroyWindow();
}

void CPlayerAccountPanel::LoadSkin()
{
    CPlayerAccountPanelBase::LoadSkin();
    IPlayerAccountServices& services = playerAccountServices();
    gui::CResLoader& loader = resLoader();
    // The two version strings fill the placeholders of the localized text, in the order given
    // here.
    loader.loadStatic(this, -1, nodePath("/st_version"), 0,
                      lum::base::formatPlaceholders(getText("dlg.account-panel.lbl-version"),
                                                    services.clientVersion(), services.shortVersion()),
                      *m_stVersion);
    // One row per button: skin node, text key and target. The hand-history row has no key because
    // its caption depends on a setting and is set in EnableControls; the loop must test for null
    // before it asks for a text.
    const struct
    {
        const char* node;
        const char* text;
        scl::IButton* button;
    } buttons[] = {{"/btn_settings", "dlg.account-panel.btn-settings", m_btnSettings.get()},
                   {"/btn_refer", "dlg.account-panel.btn-refer", m_btnRefer.get()},
                   {"/btn_statistics", "dlg.account-panel.btn-statistics", m_btnStatistics.get()},
                   {"/btn_logout", "dlg.account-panel.btn-logout", m_btnLogout.get()},
                   {"/btn_hand_history", nullptr, m_btnHandHistory.get()}};
    for (const auto& b : buttons)
        loader.loadButton(this, -1, nodePath(b.node), kAccountButtonStyle,
                          b.text ? getText(b.text) : CStringUtf8(), *b.button);
}

// Picks the hand-history caption by whether histories are being saved at this moment, so it has to
// run again after that option changes for the button to show the new state. The window test covers
// a skin without the button.
void CPlayerAccountPanel::EnableControls()
{
    CPlayerAccountPanelBase::EnableControls();
    if (scl::WIN(m_btnHandHistory.get())->isWindow())
        scl::WIN(m_btnHandHistory.get())
            ->setText(getText(playerAccountServices().savesHandHistories()
                                  ? "dlg.account-panel.btn-hand-history"
                                  : "dlg.account-panel.btn-save-hand-history"));
}

// Takes the name of an endpoint, not an address; the address is looked up at each click, so a
// changed configuration applies without reloading the page.
void CPlayerAccountPanel::openEndpoint(const char* key)
{
    IPlayerAccountServices& services = playerAccountServices();
    const CStringUtf8 url = services.endpointUrl(key);
    // Only the room's web pages open; any other address is refused.
    if (!isWebPageAddress(url))
    {
        // The log entry carries the endpoint's key and leaves out the refused address.
        LUM_LOG_WARN(s_playerAccountLogger,
                     CStringUtf8("No page opened: the endpoint is not a web address: ") + key);
        return;
    }
    services.openWebPage(url);
}

// Buttons are told apart by pointer, so captions can change freely. The hand-history options are
// posted, as the table settings are in the base, and start after this handler has returned; the
// web pages and the logout are called directly. The last branch must stay, since it is how the
// table-settings button reaches the base.
void CPlayerAccountPanel::buttonClicked(scl::IButton* button)
{
    if (button == m_btnSettings.get())
        openEndpoint("AccountSettingsURL");
    else if (button == m_btnRefer.get())
        openEndpoint("AccountReferURL");
    else if (button == m_btnStatistics.get())
        openEndpoint("PersonalStatisticsURL");
    else if (button == m_btnLogout.get())
        playerAccountServices().logout();
    else if (button == m_btnHandHistory.get())
        postCall([this] { playerAccountServices().runHandsHistoryOptions(this); }, true);
    else
        CPlayerAccountPanelBase::buttonClicked(button);
}

} // namespace Poker::forms
