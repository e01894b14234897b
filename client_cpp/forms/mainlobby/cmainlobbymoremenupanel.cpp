/*
 * Builds the rows of a popup command list from the model's login state and answers the list's
 * callbacks for row count, cell and click from that one vector. Each row carries its own closures:
 * one fills its cell, the other closes the panel and passes the command on. The rows are first
 * built by a call posted from InitDialog and built again on authorization and account
 * notifications, while LoadSkin makes the windows and the icon map the cells read. The control
 * objects exist from construction on, but their windows only between LoadSkin and destroyWindow,
 * so window calls are guarded.
 */
#include "forms/mainlobby/cmainlobbymoremenupanel.h"

#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/formskin.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "scl/ui/imenuitem.h"

#include <QTimer>

#include <cassert>
#include <memory>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Request types looked up among the model's pending requests, so that a login, logout or hands
// history row stays disabled while its own request is under way.
constexpr int kMoreLoginRequest = 4;
constexpr int kMoreLogoutRequest = 5;
constexpr int kMoreHandsHistoryRequest = 138;
// The ids for which LoadSkin looks for a row icon, the same six as the candidates in
// initMenuItemHandlers. An id added only there gets a row without an icon.
constexpr unsigned kMoreCommands[] = {40199, 40118, 40148, 40155, 40101, 40111};

bool moreHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

// Makes the control objects without windows. The list and the cancel button report to this panel,
// the two statics to nobody. The event receiver is kept as a plain pointer and not owned, so it
// must live as long as a chosen row may still use it.
CMainLobbyMoreMenuPanel::CMainLobbyMoreMenuPanel(cdm::IClientSessionState* dataModel,
                                                 cc::CNotificationPump* pump,
                                                 gui::CPokerDialogsHolder* holder,
                                                 scl::IMenuEvents* menuEvents, const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(dataModel, pump, holder, true), m_menuEvents(menuEvents),
      m_skinPath(skinPath.empty() ? CStringUtf8("/mainlobby_more_menu") : skinPath),
      m_ownModel(makeMainLobbyModel(dataModel)),
      m_stTextBg(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lstMenu(scl::ITouchedListView::createInstance(subsystem(), this, true)),
      m_stVersion(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_btnCancel(scl::IButton::createInstance(subsystem(), this))
{
    m_lstMenu->setDisplayFlag(true);
    m_lstMenu->setBoundsMode(0);
}

CMainLobbyMoreMenuPanel::~CMainLobbyMoreMenuPanel()
{
    // The qualified call names the version that runs, since a destructor does not dispatch to
    // derived classes. It comes here because the control members still exist at this point.
    CMainLobbyMoreMenuPanel::destroyWindow();
}

gui::CResLoader& CMainLobbyMoreMenuPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CMainLobbyMoreMenuPanel::stringBundle() const
{
    return clientStrings();
}

// Prefers the installed lobby model, so the menu sees the same state as the lobby, and falls back
// on its own. The choice is made anew on each call, so a model installed later is picked up.
IMainLobbyModel* CMainLobbyMoreMenuPanel::model() const
{
    if (IMainLobbyModel* installed = installedMainLobbyModel())
        return installed;
    return m_ownModel.get();
}

// Child windows go before the panel's own. A second call, such as the destructor's, finds no child
// windows and only reaches the base class.
void CMainLobbyMoreMenuPanel::destroyWindow()
{
    for (scl::IWindow* w : {scl::WIN(m_stTextBg.get()), scl::WIN(m_lstMenu.get()),
                            scl::WIN(m_stVersion.get()), scl::WIN(m_btnCancel.get())})
        if (moreHasWindow(w))
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CMainLobbyMoreMenuPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    // Until this posted call runs, or a notification builds the rows earlier, the vector is empty
    // and the list is told 0 rows.
    postCall([this] { initMenuItemHandlers(); }, true);
}

void CMainLobbyMoreMenuPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // On a reload the windows of the former skin go first; otherwise a control whose node the new
    // skin lacks would stay on screen.
    for (scl::IWindow* w : {scl::WIN(m_stTextBg.get()), scl::WIN(m_lstMenu.get()),
                            scl::WIN(m_stVersion.get()), scl::WIN(m_btnCancel.get())})
        if (moreHasWindow(w))
            w->destroyWindow();
    if (loader.hasNode(path + "/st_text_bg"))
    {
        loader.loadStatic(this, -1, path + "/st_text_bg", 0, CStringUtf8(), *m_stTextBg);
        if (scl::IWindow* background = backgroundControl(); moreHasWindow(background))
            background->stackUnder(scl::WIN(m_stTextBg.get()));
    }
    if (loader.hasNode(path + "/st_version"))
        loader.loadStatic(this, -1, path + "/st_version", 0,
                          lum::base::formatPlaceholders(getString("dlg.account-panel.lbl-version"),
                                                        cc::getClientVersion(), cc::getShortVersion()),
                          *m_stVersion);
    // The list is the menu: a skin without it fails as the loader fails.
    loader.loadTouchedListView(this, -1, path + "/lst-menu", 0, *m_lstMenu);
    if (loader.hasNode(path + "/btn-cancel"))
        loader.loadButton(this, 0, path + "/btn-cancel", 0, getText("common-string.button.cancel"),
                          *m_btnCancel);
    // Emptied so that no icon of a former skin survives. Pointers handed out by rowIcon aim into
    // this map and end here.
    m_rowIcons.clear();
    if (loader.hasNode(path + "/row-icons"))
        for (const unsigned id : kMoreCommands)
        {
            // For the login command the image is named icon-40101. An icon that does not load gets
            // no entry, and its row shows text alone.
            scl::CImage icon;
            if (loader.loadImage(path + "/row-icons", icon, "icon-" + CStringUtf8::fromUInt32(id, 10),
                                 CStringUtf8()))
                m_rowIcons[id] = icon;
        }
}

const scl::CImage* CMainLobbyMoreMenuPanel::rowIcon(unsigned commandId) const
{
    const auto found = m_rowIcons.find(commandId);
    return found != m_rowIcons.end() ? &found->second : nullptr;
}

// Without a text background window there is no rectangle to test, so a press anywhere on the panel
// closes it, whichever button was used.
void CMainLobbyMoreMenuPanel::mousePressed(const scl::CPoint& pos, bool, bool)
{
    if (moreHasWindow(scl::WIN(m_stTextBg.get())) && scl::WIN(m_stTextBg.get())->windowRect().contains(pos))
        return;
    ClosePanel(0);
}

// Builds the rows from scratch. With no model, or one not ready, loggedIn and mayLogIn are both
// false and only support is enabled. Logged in with just a hands history request pending, 40199,
// 40148, 40155 and 40111 are enabled, 40118 and 40101 are not.
void CMainLobbyMoreMenuPanel::initMenuItemHandlers()
{
    m_menuItemHandlers.clear();
    IMainLobbyModel* m = model();
    const bool ready = m && m->isReady();
    const bool loggedIn = ready && m->isLoggedIn();
    const bool mayLogIn = ready && !m->isLoggedIn();
    const auto pending = [m](int type) { return m && m->hasPendingRequest(type); };
    struct CCandidate
    {
        unsigned id;
        const char* textId;
        bool enabled;
    };
    const CCandidate candidates[] = {
        {40199, "dlg.mainlobby.menu.account.tfa-settings", loggedIn},
        {40118, "dlg.mainlobby.menu.game.hands-history", loggedIn && !pending(kMoreHandsHistoryRequest)},
        {40148, "dlg.mainlobby.menu.game.my-tournaments", loggedIn},
        {40155, "dlg.mainlobby.menu.help.support", true},
        {40101, "dlg.mainlobby.menu.lobby.login", mayLogIn && !pending(kMoreLoginRequest)},
        {40111, "dlg.mainlobby.menu.lobby.logout", loggedIn && !pending(kMoreLogoutRequest)}};
    for (const CCandidate& c : candidates)
    {
        // An id the app manager does not take for a menu command gets no row, so a row number need
        // not match the place in the table above.
        if (!cc::CAppManager::isMenuCommandId(int(c.id)))
            continue;
        MenuItemHandler handler;
        handler.commandId = c.id;
        handler.textId = c.textId;
        handler.enabled = c.enabled;
        // Both closures receive the row as an argument and capture only the panel, so a row copied
        // out of the vector works on its own data.
        handler.cellData = [this](const MenuItemHandler& item, scl::CTouchedListViewCellData& data)
        {
            data.leftText = getText(item.textId);
            if (const scl::CImage* icon = rowIcon(item.commandId))
                data.leftImage = *icon;
            if (!item.enabled && m_lstMenu->cellDescCount() != 0)
            {
                // The dimmed colour keeps the low 24 bits of the list's own text colour and sets
                // the top byte to 0x90: 0xFF336699 becomes 0x90336699.
                const uint32_t color = m_lstMenu->cellDesc(CStringUtf8()).leftText.font.color().value;
                data.leftTextColor = scl::CColor((color & 0xFFFFFFu) | 0x90000000u);
            }
        };
        handler.action = [this](const MenuItemHandler& item)
        {
            if (!item.enabled)
            {
                if (moreHasWindow(scl::WIN(m_lstMenu.get())))
                    m_lstMenu->clearSelection();
                return;
            }
            // Closing deletes the panel, perhaps inside a dialog the command runs: the command goes
            // to the receiver after this call, on the receiver's own window.
            scl::IMenuEvents* receiver = m_menuEvents;
            // Copied to locals before ClosePanel, because nothing after that call may read the
            // panel's members.
            const unsigned id = item.commandId;
            const int kind = subsystem();
            ClosePanel(0);
            if (receiver == nullptr)
                return;
            const auto forward = [receiver, id, kind]
            {
                std::unique_ptr<scl::IMenuItem> menuItem(
                    scl::IMenuItem::createInstance(kind, CStringUtf8(), int(id), CStringUtf8(), false));
                receiver->menuItemTriggered(nullptr, menuItem.get(), int(id));
            };
            auto* window = dynamic_cast<scl::IWindow*>(receiver);
            // With the receiver's Qt object as context, the zero timer fires from the event loop
            // and is dropped if that object dies first. A receiver without a window is called at
            // once.
            if (window != nullptr && window->isWindow() && window->qObject() != nullptr)
                QTimer::singleShot(0, window->qObject(), forward);
            else
                forward();
        };
        m_menuItemHandlers.push_back(std::move(handler));
    }
    if (moreHasWindow(scl::WIN(m_lstMenu.get())))
        m_lstMenu->updateAllRows();
}

int CMainLobbyMoreMenuPanel::listViewRowCount(scl::ITouchedListView* view)
{
    return view == m_lstMenu.get() ? int(m_menuItemHandlers.size()) : 0;
}

void CMainLobbyMoreMenuPanel::listViewCellData(scl::ITouchedListView* view, int row, int, bool,
                                               scl::CTouchedListViewCellData& data)
{
    if (view != m_lstMenu.get())
        return;
    // The assertion stops a debug build on a row past the end; the test after it also keeps
    // release builds inside the vector and covers negative rows.
    assert(row < (int)m_menuItemHandlers.size());
    if (row < 0 || size_t(row) >= m_menuItemHandlers.size())
        return;
    const MenuItemHandler& item = m_menuItemHandlers[size_t(row)];
    if (item.cellData)
        item.cellData(item, data);
}

void CMainLobbyMoreMenuPanel::listViewCellClicked(scl::ITouchedListView* view, int row, int,
                                                  const scl::CPoint&)
{
    if (view != m_lstMenu.get())
        return;
    assert(row < (int)m_menuItemHandlers.size());
    if (row < 0 || size_t(row) >= m_menuItemHandlers.size())
        return;
    // The rows may be rebuilt before the call runs: it keeps its own copy of the clicked one.
    const MenuItemHandler item = m_menuItemHandlers[size_t(row)];
    // Posted so that the panel is not closed while the list is still inside its click callback.
    postCall(
        [item]
        {
            if (item.action)
                item.action(item);
        },
        true);
}

void CMainLobbyMoreMenuPanel::buttonClicked(scl::IButton* button)
{
    if (button == m_btnCancel.get())
        ClosePanel(0);
}

void CMainLobbyMoreMenuPanel::queueNotification(const cdm::CNotification* notification)
{
    if (notification && (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated ||
                         notification->kind() == cdm::CNotification::ntAccountUpdated))
        initMenuItemHandlers();
    // The rows above are rebuilt even while the panel has no window; the base class is told only
    // when there is one.
    if (isWindow())
        gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms
