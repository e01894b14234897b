/*
 * Runs the main menu as a stack of list pages. Each page is a panel whose m_page selects a set of
 * row handlers; the list asks those handlers for cell contents and forwards clicks to them. Clicks
 * open further pages on the shared view stack, show a child panel beside the menu, or start modal
 * dialogs, mostly through posted calls so that the list finishes its click first. Handlers must be
 * rebuilt before the rows are refreshed, because the row count comes from them. Notifications
 * refresh, rebuild or leave the page they concern.
 */
#include "forms_mobile/imainmenupanel.h"

#include "forms_mobile/cmainmenupanelimpl.h"
#include "forms_mobile/imainmenufiltersources.h"
#include "forms_mobile/imainmenuservices.h"

#include "cdm/cnotification.h"
#include "cdm/iclientsessionstate.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/account/cchangeemaildialog.h"
#include "forms/account/iaboutdialog.h"
#include "forms/account/ichangepassworddialog.h"
#include "forms/formsappservices.h"
#include "forms/support/iavatarmanagerhtmldialog.h"
#include "forms/web/cwidgetbannereddialog.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "scl/ui/cviewstackcontroller.h"
#include "scl/ui/ibanner.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "table/cgameoptionsholder.h"
#include "utils/qtpokerutils.h"

#include <QPointer>

#include <cassert>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_mainMenuLogger("Forms.MainMenu");

// A function-local static is constructed on first use, so a factory can be installed even during
// static initialisation. It is empty until then, and the settings page omits its skins row while
// it is.
SkinSelectionPanelFactory& menuSkinSelectionFactory()
{
    static SkinSelectionPanelFactory s_factory;
    return s_factory;
}

bool mainMenuHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// The settings page's option rows: command id, text id, settings key written without a table.
enum class EMenuOption
{
    animation,
    sound,
    dealerChat,
    autoOpenTable,
    autoMuck,
    dontConfirmFold
};

// The row handlers capture textId as a bare pointer, so it has to point to a string literal or
// something else that lives as long as the program.
struct CMenuOptionRow
{
    int commandId;
    const char* textId;
    EMenuOption option;
};

// The order here is the order of the rows on the settings page. Entries whose command id the
// application manager does not accept are left out there.
const CMenuOptionRow kMenuOptionRows[] = {
    {40103, "dlg.mainlobby.menu.options.animation", EMenuOption::animation},
    {40104, "dlg.mainlobby.menu.options.sound", EMenuOption::sound},
    {40174, "dlg.mainlobby.menu.options.disable-dealer-chat-messages", EMenuOption::dealerChat},
    {40117, "dlg.mainlobby.menu.options.auto-open-table", EMenuOption::autoOpenTable},
    {40113, "dlg.mainlobby.menu.options.auto-muck", EMenuOption::autoMuck},
    {40179, "dlg.mainlobby.menu.options.dont-confirm-fold", EMenuOption::dontConfirmFold}};

bool globalMenuOption(const cc::CAppGameOptions* options, EMenuOption option)
{
    // Without application options the settings page shows the option as off.
    if (options == nullptr)
        return false;
    const cc::CGameOptionValues& v = options->values();
    switch (option)
    {
    case EMenuOption::animation:
        return v.animation;
    case EMenuOption::sound:
        return v.sound;
    case EMenuOption::dealerChat:
        return v.disableDealerChatMessages;
    case EMenuOption::autoOpenTable:
        return v.autoOpenTable;
    case EMenuOption::autoMuck:
        return v.muckLosingHand;
    case EMenuOption::dontConfirmFold:
        return v.dontConfirmFold;
    }
    return false;
}

// Counterpart of globalMenuOption for a single table, used when the panel was given a game options
// holder as its context. A new EMenuOption value needs a case in both functions, or its row reads
// as off.
bool tableMenuOption(const gui::CGameOptionsHolder& holder, EMenuOption option)
{
    switch (option)
    {
    case EMenuOption::animation:
        return holder.isAnimationEnabled();
    case EMenuOption::sound:
        return holder.isSoundEnabled();
    case EMenuOption::dealerChat:
        return holder.disableDealerChatMessages();
    case EMenuOption::autoOpenTable:
        return holder.autoOpenTable();
    case EMenuOption::autoMuck:
        return holder.muckLosingHand();
    case EMenuOption::dontConfirmFold:
        return holder.dontConfirmFold();
    }
    return false;
}

} // namespace

CStringUtf8 menuItemText(const CStringUtf8& text)
{
    CStringUtf8 trimmed = utils::removeTrailingEllipsis(text);
    // The ellipsis character takes three bytes in UTF-8, hence the 3. It is cut only if the helper
    // removed nothing, which keeps a text from being shortened twice. "&About" followed by that
    // character becomes "&About" here and "About" after the last step.
    if (trimmed.size() == text.size() && text.endsWith("\xE2\x80\xA6"))
        trimmed = CStringUtf8(text.c_str(), text.c_str() + text.size() - 3);
    return utils::removeFirstAmpersand(trimmed);
}

void setSkinSelectionPanelFactory(SkinSelectionPanelFactory factory)
{
    // Installing an empty factory switches the skins row off for pages built afterwards. A row
    // that already exists checks the factory again when it is clicked.
    menuSkinSelectionFactory() = std::move(factory);
}

// Kinds count from 1, so kind 3 gives "cashout" and kind 7 "redeem-codes". Kinds outside 1 to 7
// give an empty name.
CStringUtf8 cashierPageName(int kind)
{
    static const char* const kPages[] = {"status",   "deposit", "cashout",     "transfer",
                                         "exchange", "history", "redeem-codes"};
    return kind >= 1 && kind <= 7 ? CStringUtf8(kPages[kind - 1]) : CStringUtf8();
}

CStringUtf8 cashierNickAction(int kind, bool flag)
{
    // Kind 4 is "transfer" in cashierPageName, the one page that has a nick action.
    if (kind != 4)
        return {};
    return flag ? "transferNick" : "change-transfer-nick";
}

// --- the panel ------------------------------------------------------------------------------

IMainMenuPanel* IMainMenuPanel::create(int subsystem, cdm::IClientSessionState* dataModel,
                                       cc::CNotificationPump* pump, MenuPage page, void* context,
                                       const CStringUtf8& skinPathOverride)
{
    // Both branches build the same implementation over a different panel base. The result is a
    // bare pointer, and it is null for an unknown subsystem. openPanel passes its own subsystem
    // on, so the pages of one menu share a toolkit.
    if (subsystem == 0)
        return new CMainMenuPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, page, context,
                                                              skinPathOverride);
    if (subsystem == 1)
        return new CMainMenuPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, page, context,
                                                             skinPathOverride);
    return nullptr;
}

// The context is stored untyped. The settings page casts it to gui::CGameOptionsHolder without a
// check, so for that page it must be such a holder or null; null means the application-wide
// options.
IMainMenuPanel::IMainMenuPanel(cdm::IClientSessionState* dataModel, MenuPage page, void* context,
                               const CStringUtf8& skinPathOverride)
    : m_session(dataModel), m_page(page), m_context(context), m_skinPathOverride(skinPathOverride)
{
}

IMainMenuPanel::~IMainMenuPanel() = default;

// This test and the ones that follow compare pages by number, so they depend on the order of the
// MenuPage values. A value inserted within a range joins that range.
bool IMainMenuPanel::isBannerPage(MenuPage page)
{
    return page == mpGames || (page >= mpRingTables && page <= mpTournaments);
}

bool IMainMenuPanel::hasInfoLabel(MenuPage page)
{
    return page == mpGames || page >= mpOpenTables7;
}

bool IMainMenuPanel::usesTournamentsInfoBar(MenuPage page)
{
    return (page >= mpSitAndGo && page <= mpGames14) || (page >= mpSitAndGoGT && page <= mpTournamentsSpeed);
}

// These pages list currencies, so they are the ones rebuilt when the currency list changes.
bool IMainMenuPanel::isCurrencyPage(MenuPage page)
{
    return page == mpRingTablesMT || page == mpSitAndGoMT || page == mpTournamentsMT;
}

// A banner page prefers the "_bannered" variant of its skin node but works without it. Page
// mpGames without an override uses "/mainmenu_bannered" if the skin has that node and "/mainmenu"
// otherwise.
CStringUtf8 IMainMenuPanel::menuSkinPath() const
{
    const CStringUtf8 node = m_skinPathOverride.empty() ? CStringUtf8("/mainmenu") : m_skinPathOverride;
    if (isBannerPage(m_page))
    {
        const CStringUtf8 bannered = node + "_bannered";
        if (const_cast<IMainMenuPanel*>(this)->menuDialog().resLoader().hasNode(bannered))
            return bannered;
    }
    return node;
}

bool IMainMenuPanel::listHasWindow() const
{
    return m_list && mainMenuHasWindow(scl::WIN(m_list.get()));
}

// A missing session counts as logged out.
bool IMainMenuPanel::isLoggedIn() const
{
    return m_session != nullptr && m_session->isAuthorized();
}

CStringUtf8 IMainMenuPanel::menuText(const char* id) const
{
    return const_cast<IMainMenuPanel*>(this)->menuDialog().getText(id);
}

int IMainMenuPanel::listViewRowCount(scl::ITouchedListView* view)
{
    // Rows and handlers correspond one to one. After m_panelItemHandlers changes the list must be
    // told to update, or it keeps asking with the old row numbers.
    return view == m_list.get() ? static_cast<int>(m_panelItemHandlers.size()) : 0;
}

void IMainMenuPanel::listViewCellData(scl::ITouchedListView* view, int row, int, bool selected,
                                      scl::CTouchedListViewCellData& data)
{
    if (view != m_list.get())
        return;
    // The assertion reports a stale row in debug builds; the check after it also covers release
    // builds and negative rows.
    assert(row < (int)m_panelItemHandlers.size() && "row < (int)m_panelItemHandlers.size()");
    if (row < 0 || row >= static_cast<int>(m_panelItemHandlers.size()))
        return;
    if (m_panelItemHandlers[size_t(row)].cellDataHandler)
        m_panelItemHandlers[size_t(row)].cellDataHandler(row, selected, data);
}

// Runs the handler of the clicked row, then hides the child panel if no row is selected any more.
// Handlers that want to keep their panel on screen therefore have to leave a row selected.
void IMainMenuPanel::listViewCellClicked(scl::ITouchedListView* view, int row, int, const scl::CPoint&)
{
    if (view != m_list.get())
        return;
    assert(row < (int)m_panelItemHandlers.size() && "row < (int)m_panelItemHandlers.size()");
    if (row < 0 || row >= static_cast<int>(m_panelItemHandlers.size()))
        return;
    // The click may close the menu and destroy the list. QPointer turns null when its QObject
    // dies, so it is tested below before any member is touched again.
    QPointer<QObject> guard(scl::WIN(m_list.get())->qObject());
    // A copy: the handler may rebuild the rows.
    const std::function<void(int)> click = m_panelItemHandlers[size_t(row)].clickHandler;
    if (click)
        click(row);
    if (!guard.isNull() && listHasWindow() && m_list->selectedIndex() < 0)
        hideCurrentPanel();
}

// --- pages and panels -----------------------------------------------------------------------

gui::IPokerPanel* IMainMenuPanel::openPanel(MenuPage page, const CStringUtf8& title,
                                            const CStringUtf8& rightText, bool animated)
{
    // Creates a page next to this one and pushes it on the shared stack. The result is null if
    // there is no stack, no window of its own, or the page could not be loaded or started.
    assert(m_stackController != nullptr && "m_stackController != nullptr");
    if (m_stackController == nullptr)
        return nullptr;
    // If the requested page is already on top, its panel is returned, so a repeated click does not
    // stack the same page twice.
    const std::vector<scl::IWindow*> views = m_stackController->views();
    if (!views.empty())
        if (auto* top = dynamic_cast<IMainMenuPanel*>(views.back()); top != nullptr && top->m_page == page)
            return top->menuPanel();

    gui::IPokerDialog& dialog = menuDialog();
    gui::CResLoader& loader = dialog.resLoader();
    scl::IWindow* own = dialog.dialogWindow();
    if (own == nullptr || !own->isWindow())
        return nullptr;
    // The loader is shared, so scaling is switched on only if nobody has done so yet, and reset
    // only by the call that switched it on. Each way out after this point has to keep that
    // pairing.
    const bool scaledHere = !loader.isScaled();
    if (scaledHere)
        dialog.UpdateResLoaderScale(loader);
    IMainMenuPanel* panel =
        create(menuSubsystem(), m_session, dialog.notificationPump(), page, nullptr, CStringUtf8());
    // The new page gets the same stack and panel parent before it is loaded, so it can push pages
    // and show child panels itself.
    panel->m_stackController = m_stackController;
    panel->m_panelsParent = m_panelsParent;
    // The page becomes a child of this window's parent and thus a sibling of this page, not nested
    // in it.
    scl::IWindow* parent = own->parentWindow(false);
    try
    {
        loader.loadControl(parent, -1, 0, panel->menuPanel());
    }
    catch (const lum::base::xml::EXmlException& e)
    {
        // Scaling is reset before the message is shown, so the loader is back in its previous
        // state while the error is on screen. The half-made panel is then destroyed, and the
        // caller gets null.
        if (scaledHere)
            loader.resetScaling();
        LUM_LOG_ERROR(s_mainMenuLogger, CStringUtf8("A menu page could not be loaded: ") + e.what());
        menuForm().showError(dialog.errorText(e), "Kav Poker");
        gui::IPokerPanel* failed = panel->menuPanel();
        gui::IPokerDialog::destroyPanel(failed);
        return nullptr;
    }
    if (scaledHere)
        loader.resetScaling();
    auto* view = dynamic_cast<scl::IWindow*>(panel->menuPanel());
    if (view == nullptr || !view->isWindow())
    {
        // Its start-up failed and showed why.
        gui::IPokerPanel* failed = panel->menuPanel();
        gui::IPokerDialog::destroyPanel(failed);
        return nullptr;
    }
    // Pages from mpRingTables to mpGames13 carry the common "back" text, and the others hand over
    // their own title instead.
    const CStringUtf8 back =
        page >= mpRingTables && page <= mpGames13 ? dialog.getText("common-string.button.back") : title;
    m_stackController->pushView(view, new scl::CViewStackItemInfo(title, back, rightText), animated);
    return panel->menuPanel();
}

// Turns this view into another page without pushing anything. The stack is told that the view was
// hidden and shown again, so whoever follows it sees an ordinary page change.
void IMainMenuPanel::changeCurrentMenuPage(MenuPage page)
{
    if (page == m_page)
        return;
    assert(m_stackController != nullptr && "m_stackController != nullptr");
    if (m_stackController == nullptr)
    {
        m_page = page;
        return;
    }
    scl::IWindow* own = menuDialog().dialogWindow();
    // Both hide notifications go out while m_page still names the old page, and both show
    // notifications after it names the new one. Moving the assignment would make listeners see the
    // wrong page.
    m_stackController->notifyWillHide(own, false);
    m_stackController->notifyDidHide(own, false);
    m_page = page;
    const scl::CViewStackItemInfo* top = m_stackController->topInfo();
    m_stackController->notifyWillShow(own, top, false);
    m_stackController->notifyDidShow(own, top, false);
}

void IMainMenuPanel::showChildPanel(gui::IPokerPanel* panel, const CStringUtf8&, bool)
{
    assert(m_panelsParent != nullptr && panel != nullptr &&
           "m_panelsParent != nullptr && panelPtr != nullptr");
    if (m_panelsParent == nullptr || panel == nullptr)
        return;
    // The panel already exists, so the factory passed to createPanel merely hands it over. On
    // failure m_childPanel keeps its former value.
    gui::IPokerPanel* made = menuDialog().createPanel(
        m_panelsParent, [panel] { return panel; }, false, true);
    if (made == nullptr)
        return;
    m_childPanel = made;
    // A panel created hidden is shown at once, since nothing later in this method would do it.
    if (auto* window = dynamic_cast<scl::IWindow*>(made); mainMenuHasWindow(window) && window->isHidden())
        window->showWindowImmediately(true);
}

// Hides the child panel without destroying it yet. It stays on screen on the settings page, and
// also when the root of the stack is a page from mpRingTables to mpGames14.
void IMainMenuPanel::hideCurrentPanel()
{
    if (m_childPanel == nullptr || m_page == mpSettings)
        return;
    if (m_stackController != nullptr)
    {
        const std::vector<scl::IWindow*> views = m_stackController->views();
        if (!views.empty())
            if (auto* root = dynamic_cast<IMainMenuPanel*>(views.front());
                root != nullptr && root->m_page >= mpRingTables && root->m_page <= mpGames14)
                return;
    }
    auto* window = dynamic_cast<scl::IWindow*>(m_childPanel);
    if (!mainMenuHasWindow(window) || window->isHidden())
        return;
    // The hidden panel is parked in m_closingPanel and lives until the next one is hidden or the
    // form closes, so code still running inside it is not cut off. At most one panel is parked,
    // hence the earlier one is destroyed here.
    if (m_closingPanel != nullptr && m_closingPanel != m_childPanel)
        gui::IPokerDialog::destroyPanel(m_closingPanel);
    m_closingPanel = m_childPanel;
    // Cleared before the stack is notified, so a nested call to this method finds no child panel
    // and returns at once.
    m_childPanel = nullptr;
    if (m_stackController != nullptr)
        m_stackController->notifyWillHide(window, false);
    window->showWindowImmediately(false);
    if (m_stackController != nullptr)
        m_stackController->notifyDidHide(window, false);
}

void IMainMenuPanel::openAccountVerificationPage()
{
    assert(m_stackController != nullptr && "m_stackController != nullptr");
    if (m_stackController == nullptr)
        return;
    // Going back to the root first keeps the account page directly above it, however deep the user
    // was. Neither step is animated, so the change looks like a single one.
    m_stackController->popToRootView(false);
    openPanel(mpAccount, menuDialog().getText("dlg.main-menu-panel.home.account"), CStringUtf8(), false);
}

void IMainMenuPanel::reinitPanelItemHandlers()
{
    // Fills the rows for the current page. It is called again whenever their contents may have
    // changed, so the page builders start by clearing the old handlers.
    switch (m_page)
    {
    case mpMain:
    case mpMain1:
    case mpMain2:
    case mpMain3:
        reinitMainPanelItemHandlers();
        break;
    case mpGames:
    case mpGames13:
    case mpGames14:
        reinitGamesPanelItemHandlers();
        break;
    case mpSettings:
        reinitSettingsPanelItemHandlers();
        break;
    case mpAccount:
        reinitAccountPanelItemHandlers();
        break;
    case mpOpenTables7:
    case mpOpenTables8:
        m_panelItemHandlers.clear();
        break;
    // The hands history page leaves the handlers as they are.
    case mpHandsHistory:
        break;
    default:
        // The remaining filter pages form one numeric range. Pages named in a case above are taken
        // there first, even if they lie within it.
        if (m_page >= mpRingTables && m_page <= mpTournamentsSpeed)
            reinitFilterPagePanelItemHandlers();
        else
            menuForm().showInformation("Unknown menu page!", "Kav Poker");
        break;
    }
}

// --- actions --------------------------------------------------------------------------------

void IMainMenuPanel::changePassword()
{
    gui::IPokerDialog& own = menuDialog();
    std::unique_ptr<IChangePasswordDialog> dialog(
        IChangePasswordDialog::create(menuSubsystem(), m_session, own.notificationPump()));
    // The interface is cross-cast to a form, which is what runModal needs. If the dialog was not
    // created or is not a form, nothing is shown and the unique_ptr frees whatever there is.
    auto* form = dialog ? dynamic_cast<scl::IForm*>(&dialog->dialog()) : nullptr;
    if (form == nullptr)
        return;
    // The dialog sends the change and closes once the room took it.
    mainMenuServices().runModal(*form, &menuForm());
}

void IMainMenuPanel::changeEmail()
{
    gui::IPokerDialog& own = menuDialog();
    CChangeEmailDialog dialog(m_session, own.notificationPump());
    // The change is requested only on result 1. The dialog lives on the stack until the end of the
    // method, so the address typed into it can still be read after it has closed.
    if (mainMenuServices().runModal(dialog, &menuForm()) == 1)
        mainMenuServices().requestChangeEMail(dialog.m_email, &own);
}

void IMainMenuPanel::openAvatarManager()
{
    // The row exists only while changing the avatar is allowed, but the click is carried out
    // later, so the permission is asked again.
    if (!mainMenuServices().allowChangeAvatar())
        return;
    std::unique_ptr<IAvatarManagerHTMLDialog> dialog(
        IAvatarManagerHTMLDialog::create(m_session, menuDialog().notificationPump(), 0));
    if (auto* form = dynamic_cast<scl::IForm*>(dialog.get()))
        mainMenuServices().runModal(*form, &menuForm());
}

void IMainMenuPanel::openAboutDialog()
{
    IAboutDialog* dialog = IAboutDialog::create(m_session, menuDialog().notificationPump());
    auto* form = dialog ? dynamic_cast<scl::IForm*>(&dialog->dialog()) : nullptr;
    if (form == nullptr)
    {
        delete dialog;
        return;
    }
    // The about box runs over the menu and deletes itself when closed.
    mainMenuServices().runModal(*form, &menuForm());
    delete dialog;
}

void IMainMenuPanel::openTwoFactorSettings()
{
    IBanneredFormBase* web =
        CWidgetBanneredPanel::create(menuSubsystem(), m_session, menuDialog().notificationPump(),
                                     "/tfa_settings", false, nullptr, CStringUtf8(), nullptr, CStringUtf8());
    // The web panel comes back as a form interface and is cross-cast to a panel. If that fails it
    // is deleted here, since nobody else holds it; a null pointer takes the same path without
    // harm.
    auto* panel = dynamic_cast<gui::IPokerPanel*>(web);
    if (panel == nullptr)
    {
        delete web;
        return;
    }
    showChildPanel(panel, CStringUtf8(), true);
}

// --- skin and life --------------------------------------------------------------------------

void IMainMenuPanel::loadMenuSkin(bool reload)
{
    // Loads the page from its skin node, for the first time or again after a skin change. Controls
    // and images come first and the list geometry is adjusted at the end, because that needs the
    // windows of both the info bar and the list.
    gui::IPokerDialog& dialog = menuDialog();
    gui::CResLoader& loader = dialog.resLoader();
    scl::IWindow* own = dialog.dialogWindow();
    const CStringUtf8 node = menuSkinPath();

    const CStringUtf8 barNode =
        node + "/" + (usesTournamentsInfoBar(m_page) ? "info-bar-tournaments" : "info-bar-tables");
    // On a reload the new skin may lack a part the old one had. Its window is then destroyed so
    // that it does not stay on screen; the info label and the banner are treated the same way.
    if (loader.hasNode(barNode))
        loader.loadStatic(own, -1, barNode, 0, CStringUtf8(), *m_infoBar);
    else if (mainMenuHasWindow(scl::WIN(m_infoBar.get())))
        scl::WIN(m_infoBar.get())->destroyWindow();
    if (hasInfoLabel(m_page))
    {
        if (loader.hasNode(node + "/lbl-info"))
            loader.loadStatic(own, -1, node + "/lbl-info", 0, CStringUtf8(), *m_infoLabel);
        else if (mainMenuHasWindow(scl::WIN(m_infoLabel.get())))
            scl::WIN(m_infoLabel.get())->destroyWindow();
    }

    // Both images are reset before loading, so a skin without them does not keep showing those of
    // the skin before.
    m_disclosureImage = scl::CImage();
    loader.loadImage(node, m_disclosureImage, "item-disclosure-indicator", CStringUtf8());
    m_checkImages.clear();
    loader.loadImageMatrix(node, m_checkImages, "item-checkbox", CStringUtf8());

    loader.loadTouchedListView(own, kListId, node + "/list", 0, *m_list);

    // Loads into a temporary and assigns only on success, so a missing optional image leaves the
    // present one in place. Row handlers test these images for emptiness before using them.
    const auto optionalImage = [&](const char* name, scl::CImage& image)
    {
        scl::CImage loaded;
        if (loader.loadImage(node, loaded, name, CStringUtf8()))
            image = loaded;
    };
    optionalImage("item-ellipses", m_ellipsesImage);
    optionalImage("item-separator", m_separatorImage);
    optionalImage("item-bg-marked", m_markedBackground);

    // Stopped in any case and started again below only if a banner was loaded, so no timer is left
    // running for a page without one.
    setMenuTimer(false);

    if (m_banner)
    {
        CStringUtf8 bannerNode;
        // A skin with a "banners" node holds one banner per page, picked by the number of the
        // page; otherwise a single "banner" node serves. Renumbering MenuPage values would
        // therefore break the match with the skins. Other pages leave the node empty and get no
        // banner.
        if (isBannerPage(m_page))
            bannerNode =
                loader.hasNode(node + "/banners")
                    ? node + "/banners/banner[type=" + CStringUtf8::fromUInt32(uint32_t(m_page)) + "]"
                    : node + "/banner";
        if (!bannerNode.empty() && loader.hasNode(bannerNode))
        {
            loader.loadBanner(own, -1, bannerNode, 64, *m_banner);
            mainMenuServices().loadBannerPage(m_banner.get());
            setMenuTimer(true);
        }
        else if (mainMenuHasWindow(scl::WIN(m_banner.get())))
            scl::WIN(m_banner.get())->destroyWindow();
    }

    // On a reload the open child panel is loaded again as well, so that it follows the new skin
    // together with the menu.
    if (reload && m_childPanel != nullptr && mainMenuHasWindow(dynamic_cast<scl::IWindow*>(m_childPanel)))
    {
        assert(m_panelsParent != nullptr && "m_panelsParent != nullptr");
        if (m_panelsParent != nullptr)
            loader.loadControl(m_panelsParent, -1, 0, m_childPanel);
    }

    scl::CImageMatrix& background = m_list->images();
    // Of a background with several rows only the first cell is kept, as a 1 by 1 matrix. The cell
    // is copied out first because clear() empties the matrix it comes from.
    if (background.rows() > 1)
    {
        const scl::CImage first = background.cell(0, 0);
        background.clear();
        background.loadImage(first, 1, 1);
    }

    if (mainMenuHasWindow(scl::WIN(m_infoBar.get())) && listHasWindow())
    {
        scl::IWindow* bar = scl::WIN(m_infoBar.get());
        scl::IWindow* list = scl::WIN(m_list.get());
        const scl::CPosition barRect = bar->windowRect();
        scl::CPosition listRect = list->windowRect();
        // The distance from the top of the info bar to the top of the list. With the bar at 0 and
        // the list at 40 it is 40, and the two branches below use it in opposite ways.
        const int delta = listRect.top() - barRect.top();
        if (hasInfoLabel(m_page))
        {
            // Pages with an info label keep the bar, and the list gives up height: with a distance
            // of 40, a list of 400 shrinks to 360.
            listRect.height -= delta;
            // The background loses the same amount, so a cell 100 high keeps 60. The limits make
            // sure that something is cut and something remains; otherwise the background stays
            // whole.
            if (!background.isEmpty() && delta > 0 && delta < background.cellHeight())
            {
                scl::CImage part;
                background.cell(0, 0).extended(0, background.cellWidth(), delta,
                                               background.cellHeight() - delta, part);
                if (!part.isEmpty())
                {
                    background.clear();
                    background.loadImage(part, 1, 1);
                }
            }
            list->setWindowRect(listRect);
        }
        else
        {
            // Without an info label the bar goes away and the list moves up by the distance into
            // its place, with its height unchanged.
            bar->destroyWindow();
            listRect.y -= delta;
            list->setWindowRect(listRect);
        }
    }
    if (listHasWindow())
        m_list->scrollToTop();
}

void IMainMenuPanel::menuEnableControls()
{
    if (!mainMenuHasWindow(scl::WIN(m_infoLabel.get())))
        return;
    gui::IPokerDialog& dialog = menuDialog();
    // The filter wording is used only on pages other than mpGames, and only if the language file
    // has it; otherwise the general text appears.
    const bool plain = m_page == mpGames || !dialog.hasText("dlg.main-menu-panel.info-filter");
    scl::WIN(m_infoLabel.get())
        ->setText(dialog.getText(plain ? "dlg.main-menu-panel.info" : "dlg.main-menu-panel.info-filter"));
}

void IMainMenuPanel::menuShown()
{
    // The handlers are rebuilt before the list updates, because listViewRowCount and the cell
    // contents are read from them. Notifications that change a page's rows call this method too.
    reinitPanelItemHandlers();
    if (listHasWindow())
        m_list->updateAllRows();
}

void IMainMenuPanel::menuTimerFired(int timerId)
{
    // The banner is brought on screen by the timer that loadMenuSkin starts, not by the loading
    // itself. Other timers, and a banner destroyed in the meantime, are ignored.
    if (timerId == m_timerId && m_banner && mainMenuHasWindow(scl::WIN(m_banner.get())))
        scl::WIN(m_banner.get())->showWindowImmediately(true);
}

// Stops the timer and destroys both the visible child panel and the one hideCurrentPanel has
// parked, which would otherwise have no later occasion to be freed.
void IMainMenuPanel::menuFormClosed()
{
    setMenuTimer(false);
    gui::IPokerDialog::destroyPanel(m_childPanel);
    gui::IPokerDialog::destroyPanel(m_closingPanel);
}

void IMainMenuPanel::handleMenuNotification(const cdm::CNotification* notification)
{
    switch (notification->kind())
    {
    case cdm::CNotification::ntAuthorizationStateUpdated:
        // The account page makes no sense after a logout, so it leaves the stack. Pages above it
        // are removed first, because popView takes only the topmost one. The main page just
        // repaints its rows.
        if (m_page == mpAccount && !isLoggedIn() && m_stackController != nullptr)
        {
            scl::IWindow* own = menuDialog().dialogWindow();
            const std::vector<scl::IWindow*> views = m_stackController->views();
            if (!views.empty() && views.back() != own)
                m_stackController->popToView(own);
            m_stackController->popView(true);
        }
        else if (m_page == mpMain && listHasWindow())
            m_list->updateAllRows();
        break;
    case cdm::CNotification::ntAccountUpdated:
        if (m_page == mpMain && listHasWindow())
            m_list->updateAllRows();
        break;
    case cdm::CNotification::ntTableDialogClosed:
        // The open tables pages close themselves when the last table window is gone.
        if ((m_page == mpOpenTables7 || m_page == mpOpenTables8) && m_stackController != nullptr &&
            mainMenuServices().tableWindowCount() == 0)
            m_stackController->popView(true);
        break;
    case cdm::CNotification::ntTablesFilterChanged:
    case cdm::CNotification::ntListFiltersChanged:
        // Filter changes made anywhere arrive here, so the ring tables pages follow them even if
        // another view changed the filter.
        if (m_page == mpRingTables || m_page == mpRingTables10)
            menuShown();
        break;
    case cdm::CNotification::ntTablesListUpdated:
        // The stakes page waits until no list request is pending, so it is not rebuilt from a
        // table list that is still on its way.
        if (m_page == mpRingTablesBetsNumPlayers && !mainMenuFilterSources().tablesListRequestPending())
            menuShown();
        break;
    case cdm::CNotification::ntCurrenciesUpdate:
        if (isCurrencyPage(m_page))
            menuShown();
        break;
    default:
        break;
    }
}

// --- the pages ------------------------------------------------------------------------------

void IMainMenuPanel::restoreSelection(bool animated)
{
    if (!listHasWindow())
        return;
    // An active row belongs to the page or panel now showing and keeps its highlight, even after a
    // click on another row. With none active the highlight is removed, faded or at once as asked.
    if (m_activeRow >= 0)
        m_list->setSelectedIndex(m_activeRow);
    else if (animated)
        m_list->clearSelectionAnimated();
    else
        m_list->clearSelection();
}

// Opens a page from a row click. The active row is dropped and m_page goes back to ownPage, since
// the same view may have been showing another page through changeCurrentMenuPage.
void IMainMenuPanel::openPageDeferred(MenuPage ownPage, MenuPage page, const CStringUtf8& title)
{
    m_activeRow = -1;
    m_page = ownPage;
    if (listHasWindow())
        m_list->clearSelectionDelayed();
    gui::IPokerDialog& dialog = menuDialog();
    // Posted so that the list completes its click before the views change. The title is captured
    // by value because the caller's text is gone by then. Hiding the old child panel is queued
    // second, behind the opening of the new page.
    dialog.postCall([this, page, title] { openPanel(page, title, CStringUtf8(), true); }, true);
    dialog.postCall([this] { hideCurrentPanel(); }, true);
}

// Sends a user who is not logged in through the login and then repeats the click on the same row.
// The menu first returns to the plain games page, so the repeat starts from a known state.
void IMainMenuPanel::loginFirst(int row)
{
    if (listHasWindow())
        m_list->clearSelectionAnimated();
    hideCurrentPanel();
    m_activeRow = -1;
    changeCurrentMenuPage(mpGames);
    IFormsAppServices* services = formsAppServices();
    // If the login dialog cannot be shown or reports failure, the click is dropped.
    if (services == nullptr || !services->showLoginDialog(nullptr))
        return;
    menuDialog().setDeferredAction(
        [this, row]
        {
            // Page and rows may have changed before the deferred action runs, so both are checked
            // again. The handler is copied before the call because it may rebuild the list of rows
            // that holds it.
            if (m_page != mpGames || row >= static_cast<int>(m_panelItemHandlers.size()))
                return;
            const std::function<void(int)> click = m_panelItemHandlers[size_t(row)].clickHandler;
            if (click)
                click(row);
        });
}

void IMainMenuPanel::reinitMainPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // Both handlers capture textId as a pointer and look the text up when they run, so a change of
    // language shows without rebuilding the rows. The caller has to pass a literal.
    const auto pageRow = [this](const char* textId, MenuPage page)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this, textId](int, bool, scl::CTouchedListViewCellData& data)
        {
            data.leftText = menuText(textId);
            data.rightImage = m_disclosureImage;
        };
        row.clickHandler = [this, textId, page](int) { openPageDeferred(mpMain, page, menuText(textId)); };
        return row;
    };
    m_panelItemHandlers.push_back(pageRow("dlg.main-menu-panel.home.games", mpGames));
    m_panelItemHandlers.push_back(pageRow("dlg.main-menu-panel.home.settings", mpSettings));
    PanelItemHandler about;
    about.cellDataHandler = [this](int, bool, scl::CTouchedListViewCellData& data)
    {
        data.leftText = menuItemText(menuText("dlg.mainlobby.menu.help.about"));
        if (!m_ellipsesImage.isEmpty())
            data.rightImage = m_ellipsesImage;
    };
    about.clickHandler = [this](int)
    {
        restoreSelection(true);
        // The about box is modal, so it is posted rather than run from within the click handler.
        // The highlight is restored beforehand, as the handler ends long before the box closes.
        menuDialog().postCall([this] { openAboutDialog(); }, true);
    };
    m_panelItemHandlers.push_back(std::move(about));
}

void IMainMenuPanel::reinitGamesPanelItemHandlers()
{
    // The first three rows open pages of their own. "My tournaments" instead stays in this view
    // and shows its contents beside the list, so it keeps its highlight and has no disclosure
    // arrow. The page number goes into value to identify the row.
    m_panelItemHandlers.clear();
    struct CGamesRow
    {
        const char* textId;
        MenuPage page;
    };
    const CGamesRow pages[] = {{"dlg.main-menu-panel.home-games.cash-games", mpRingTables},
                               {"dlg.main-menu-panel.home-games.tournaments", mpTournaments},
                               {"dlg.main-menu-panel.home-games.sit-n-go", mpSitAndGo}};
    for (const CGamesRow& entry : pages)
    {
        PanelItemHandler row;
        row.value = entry.page;
        const char* textId = entry.textId;
        const MenuPage page = entry.page;
        row.cellDataHandler = [this, textId](int, bool, scl::CTouchedListViewCellData& data)
        {
            data.leftText = menuText(textId);
            data.rightImage = m_disclosureImage;
        };
        row.clickHandler = [this, textId, page](int) { openPageDeferred(mpGames, page, menuText(textId)); };
        m_panelItemHandlers.push_back(std::move(row));
    }

    PanelItemHandler mine;
    mine.value = mpGames13;
    mine.cellDataHandler = [this](int, bool selected, scl::CTouchedListViewCellData& data)
    {
        data.leftText = menuText("dlg.main-menu-panel.home-games.my-tournaments");
        // The marked background appears only for a logged-in user, since without a login the click
        // leads to the login dialog instead of the tournaments.
        if (selected && !m_markedBackground.isEmpty() && isLoggedIn())
            data.backgroundImage = m_markedBackground;
    };
    mine.clickHandler = [this](int row)
    {
        if (!isLoggedIn())
        {
            loginFirst(row);
            return;
        }
        // The contents of this row are already showing, so a second click must not hide and
        // rebuild them.
        if (row == m_activeRow)
            return;
        hideCurrentPanel();
        // Selecting the row also keeps listViewCellClicked from hiding the new panel, which it
        // does when no row is selected after the click.
        if (listHasWindow())
            m_list->setSelectedIndex(row);
        // Set before the page change, so that code reacting to the change already finds the right
        // active row.
        m_activeRow = row;
        changeCurrentMenuPage(mpGames13);
    };
    m_panelItemHandlers.push_back(std::move(mine));

    // Whether the hands history is offered depends on its text: a language file without it has no
    // such row.
    if (menuDialog().hasText("dlg.main-menu-panel.home-games.hands-history"))
    {
        PanelItemHandler history;
        history.value = mpHandsHistory;
        history.cellDataHandler = [this](int, bool, scl::CTouchedListViewCellData& data)
        {
            data.leftText = menuText("dlg.main-menu-panel.home-games.hands-history");
            data.rightImage = m_disclosureImage;
        };
        history.clickHandler = [this](int row)
        {
            if (!isLoggedIn())
            {
                loginFirst(row);
                return;
            }
            openPageDeferred(mpGames, mpHandsHistory,
                             menuText("dlg.main-menu-panel.home-games.hands-history"));
        };
        m_panelItemHandlers.push_back(std::move(history));
    }
}

void IMainMenuPanel::reinitSettingsPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    gui::IPokerDialog& dialog = menuDialog();
    // Whether the menu belongs to a table is read from its skin path. A path containing
    // "mainmenutable" leads to "/skin_selection_table_panel", another one to
    // "/skin_selection_panel".
    const bool forTable = menuSkinPath().contains("mainmenutable");
    const CStringUtf8 selectionNode = CStringUtf8("/skin_selection") + (forTable ? "_table" : "") + "_panel";
    // The row appears only if the command is available, a factory is installed and the skin has
    // the panel's node, so it is not offered when the panel could not be built.
    if (cc::CAppManager::isMenuCommandId(40125) && menuSkinSelectionFactory() &&
        dialog.resLoader().hasNode(selectionNode))
    {
        PanelItemHandler skins;
        skins.cellDataHandler = [this](int, bool, scl::CTouchedListViewCellData& data)
        {
            data.leftText = utils::removeFirstAmpersand(menuText("dlg.mainlobby.menu.options.skins-table"));
            data.rightImage = m_disclosureImage;
        };
        skins.clickHandler = [this, forTable](int)
        {
            menuDialog().postCall(
                [this, forTable]
                {
                    gui::IPokerDialog& own = menuDialog();
                    const SkinSelectionPanelFactory& factory = menuSkinSelectionFactory();
                    // Checked again because the call was posted and the factory may have been
                    // removed since the row was built.
                    if (!factory || m_stackController == nullptr || m_panelsParent == nullptr)
                        return;
                    const int kind = menuSubsystem();
                    cdm::IClientSessionState* session = m_session;
                    cc::CNotificationPump* pump = own.notificationPump();
                    scl::CViewStackController* stack = m_stackController;
                    gui::IPokerPanel* panel = own.createPanel(
                        m_panelsParent, [&] { return factory(kind, session, pump, forTable, stack); }, false,
                        true);
                    if (panel == nullptr)
                        return;
                    // The stack gets the panel's window together with a new item record for its
                    // title and back button.
                    m_stackController->pushView(
                        dynamic_cast<scl::IWindow*>(panel),
                        new scl::CViewStackItemInfo(own.getText("dlg.mainlobby.menu.options.skins-table"),
                                                    own.getText("common-string.button.back"), CStringUtf8()),
                        true);
                },
                true);
            if (listHasWindow())
                m_list->clearSelectionDelayed();
        };
        m_panelItemHandlers.push_back(std::move(skins));
    }

    for (const CMenuOptionRow& option : kMenuOptionRows)
    {
        if (!cc::CAppManager::isMenuCommandId(option.commandId))
            continue;
        PanelItemHandler row;
        const EMenuOption kind = option.option;
        const char* textId = option.textId;
        row.cellDataHandler = [this, kind, textId](int, bool, scl::CTouchedListViewCellData& data)
        {
            data.leftText = utils::removeFirstAmpersand(menuText(textId));
            if (m_checkImages.isEmpty() || m_checkImages.rows() < 2)
                return;
            // The same row serves two scopes. With a table's holder it shows that table's setting,
            // otherwise the application-wide one, and the click handler makes the same
            // distinction.
            const auto* holder = static_cast<const gui::CGameOptionsHolder*>(m_context);
            const bool on = holder != nullptr ? tableMenuOption(*holder, kind)
                                              : globalMenuOption(mainMenuServices().gameOptions(), kind);
            data.rightImage = m_checkImages.cell(0, on ? 1 : 0);
        };
        row.clickHandler = [this, kind](int)
        {
            auto* holder = static_cast<gui::CGameOptionsHolder*>(m_context);
            cc::CAppGameOptions* options = mainMenuServices().gameOptions();
            // Writes the new value to the application settings so that it outlasts this run. The
            // branches that use it also pass the value to the options object, which the rows read
            // from.
            const auto store = [](const char* key, bool value) { cc::CAppSettings().setBool(key, value); };
            switch (kind)
            {
            // With a holder the click switches the table's own setting and leaves the application
            // settings alone. Otherwise the new value is computed once and both stored and
            // applied, so the two cannot differ.
            case EMenuOption::animation:
                if (holder != nullptr)
                    holder->setAnimation(!holder->isAnimationEnabled());
                else if (options != nullptr)
                {
                    const bool value = !options->values().animation;
                    store("Animation", value);
                    options->setAnimation(value);
                }
                break;
            case EMenuOption::sound:
                if (holder != nullptr)
                    holder->setSound(!holder->isSoundEnabled());
                else if (options != nullptr)
                {
                    const bool value = !options->values().sound;
                    store("Sound", value);
                    options->setSound(value);
                }
                break;
            case EMenuOption::dealerChat:
                if (holder != nullptr)
                    holder->setDisableDealerChatMessages(!holder->disableDealerChatMessages());
                else if (options != nullptr)
                    options->setDisableDealerChatMessages(!options->values().disableDealerChatMessages);
                break;
            case EMenuOption::autoOpenTable:
            {
                // The state shown is the table's if there is a holder, but the negated value is
                // stored for the whole application in either case.
                const bool value =
                    !(holder != nullptr ? holder->autoOpenTable()
                                        : globalMenuOption(options, EMenuOption::autoOpenTable));
                store("AutoOpenTable", value);
                if (options != nullptr)
                    options->setAutoOpenTable(value);
                break;
            }
            case EMenuOption::autoMuck:
                if (holder != nullptr)
                    holder->setMuckLosingHand(!holder->muckLosingHand());
                else if (options != nullptr)
                {
                    const bool value = !options->values().muckLosingHand;
                    store("MuckLosingHand", value);
                    options->setMuckLosingHand(value);
                }
                break;
            case EMenuOption::dontConfirmFold:
            {
                // The state shown is negated, for every table.
                const bool value =
                    !(holder != nullptr ? holder->dontConfirmFold()
                                        : globalMenuOption(options, EMenuOption::dontConfirmFold));
                store("DontConfirmFold", value);
                if (options != nullptr)
                    options->setDontConfirmFold(value);
                break;
            }
            }
            if (listHasWindow())
            {
                // The repaint makes the check image follow the new value, since the cell handlers
                // read the options each time they run.
                m_list->clearSelectionAnimated();
                m_list->updateAllRows();
            }
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitAccountPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // Separator rows exist only if the skin brings an image for them, so row numbers on this page
    // vary with the skin. Handlers therefore use the row they are given instead of a fixed number.
    const bool separators = !m_separatorImage.isEmpty();
    const auto separator = [this]
    {
        PanelItemHandler row;
        row.cellDataHandler = [this](int, bool, scl::CTouchedListViewCellData& data)
        { data.backgroundImage = m_separatorImage; };
        // A separator cannot be chosen, so a click on it gives the highlight back to the active
        // row or removes it.
        row.clickHandler = [this](int) { restoreSelection(false); };
        return row;
    };
    // Makes a row that stays highlighted while its contents are shown. The click behaviour comes
    // from the caller and is moved into the row.
    const auto selectable = [this](const char* textId, std::function<void(int)> click)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this, textId](int, bool selected, scl::CTouchedListViewCellData& data)
        {
            data.leftText = menuItemText(menuText(textId));
            if (selected && !m_markedBackground.isEmpty())
                data.backgroundImage = m_markedBackground;
        };
        row.clickHandler = std::move(click);
        return row;
    };
    // Makes a row that opens a modal dialog through a member function. The highlight is restored
    // first and the action posted, so the dialog does not run inside the list's click handling.
    const auto dialogRow = [this](const char* textId, void (IMainMenuPanel::*action)())
    {
        PanelItemHandler row;
        row.cellDataHandler = [this, textId](int, bool, scl::CTouchedListViewCellData& data)
        {
            data.leftText = menuItemText(menuText(textId));
            if (!m_ellipsesImage.isEmpty())
                data.rightImage = m_ellipsesImage;
        };
        row.clickHandler = [this, action](int)
        {
            restoreSelection(true);
            menuDialog().postCall([this, action] { (this->*action)(); }, true);
        };
        return row;
    };

    m_panelItemHandlers.push_back(selectable("dlg.cashier.label-account-info",
                                             [this](int row)
                                             {
                                                 if (row != m_activeRow)
                                                     hideCurrentPanel();
                                             }));
    if (separators)
        m_panelItemHandlers.push_back(separator());
    m_panelItemHandlers.push_back(
        dialogRow("dlg.mainlobby.menu.account.change-password", &IMainMenuPanel::changePassword));
    m_panelItemHandlers.push_back(
        dialogRow("dlg.mainlobby.menu.account.change-email", &IMainMenuPanel::changeEmail));
    // Asked while the rows are built, so a change of this permission shows the next time the page
    // is rebuilt.
    if (mainMenuServices().allowChangeAvatar())
        m_panelItemHandlers.push_back(
            dialogRow("dlg.mainlobby.menu.account.avatarmngr", &IMainMenuPanel::openAvatarManager));
    if (separators)
        m_panelItemHandlers.push_back(separator());
    if (cc::CAppManager::isMenuCommandId(40199))
    {
        if (separators)
            m_panelItemHandlers.push_back(separator());
        m_panelItemHandlers.push_back(selectable("dlg.mainlobby.menu.account.tfa-settings",
                                                 [this](int row)
                                                 {
                                                     // The two-factor panel is already open, and loading
                                                     // it again would discard what the user has entered
                                                     // there.
                                                     if (row == m_activeRow)
                                                         return;
                                                     hideCurrentPanel();
                                                     // Set after the old panel is hidden and before the
                                                     // new one is created by the posted call. A click on
                                                     // the same row in between is therefore ignored and
                                                     // does not open a second panel.
                                                     m_activeRow = row;
                                                     menuDialog().postCall(
                                                         [this] { openTwoFactorSettings(); }, true);
                                                 }));
    }
    if (separators)
        m_panelItemHandlers.push_back(separator());
    PanelItemHandler logout;
    logout.cellDataHandler = [this](int, bool, scl::CTouchedListViewCellData& data)
    { data.leftText = utils::removeFirstAmpersand(menuText("dlg.mainlobby.menu.lobby.logout")); };
    logout.clickHandler = [this](int)
    {
        // Logging out may take this page off the stack and destroy it with its list. The guard
        // turns null in that case, and the selection is then left alone.
        QPointer<QObject> guard(scl::WIN(m_list.get())->qObject());
        mainMenuServices().logout(true);
        if (!guard.isNull())
            restoreSelection(true);
    };
    m_panelItemHandlers.push_back(std::move(logout));
}

} // namespace Poker::forms
