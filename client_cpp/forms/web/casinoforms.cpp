/*
 * Hosts the casino's web pages: a games list panel, a window for one game and a mini games window
 * that sits beside a table. The pages talk back through text commands; a picked game is parsed
 * from its command, posted as a later call and opened through the web services once the player is
 * authorized. Windows made by openThroughManager() get appCasinoHolder(), which passes their
 * registration on to the manager's table-window registry. Page addresses are built by adding query
 * items to the banner's m_url, and loadBannerPage() follows each such change.
 */
#include "forms/web/casinoforms.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "gui/base/cskinsmanagermaps.h"
#include "gui/base/cskinsmanagers.h"
#include "lum/logging/clogger.h"
#include "scl/base/sclqstring.h"

#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>
#include <QUrl>
#include <QVariant>

#include <cmath>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Compared with startsWith(), since the command's query items come after the name.
const char* const kGameSelected = "on-casino-game-selected";
const char* const kCategoriesChanged = "on-casino-categories-changed";

gui::CSkinsManagerBase* tableSkin()
{
    // May be null, which both callers below test for before falling back to the client skin.
    return gui::CClientTableSkinsManager::instance().getManager(0);
}

// The table skin's loader and texts (the client skin's while no table skin is loaded).
gui::CResLoader& tableResLoader()
{
    gui::CSkinsManagerBase* skin = tableSkin();
    return skin ? skin->m_resLoader : clientResLoader();
}
CLocalizedStringBundle& tableStrings()
{
    gui::CSkinsManagerBase* skin = tableSkin();
    return skin ? skin->m_strings : clientStrings();
}

// The game an "on-casino-game-selected" command picks: its id, its title and whether it is the
// demo (a command without "isDemo" asks for the demo).
struct CGameSelection
{
    // The strings are owned copies, so a selection can be captured by a posted call and outlive
    // the command it came from.
    CStringUtf8 id;
    CStringUtf8 title;
    bool demo = true;
};

CGameSelection gameSelection(const CStringUtf8& command)
{
    CGameSelection game;
    bool hasDemo = false;
    game.id = IBanneredFormBase::commandQueryItem(command, "id");
    game.title = IBanneredFormBase::commandQueryItem(command, "title");
    const CStringUtf8 demoText = IBanneredFormBase::commandQueryItem(command, "isDemo", &hasDemo);
    // Without "isDemo" the result is the demo, and so it is with "isDemo=true". Another value,
    // such as "isDemo=1", selects the real game.
    game.demo = !hasDemo || demoText == "true";
    return game;
}

// A money type code as the pages read it: its decimal value ('R' is 82).
CStringUtf8 moneyTypeText(int32_t moneyType)
{
    return CStringUtf8::fromInt32(moneyType);
}

// The casino game window as the manager's table-window registry sees it.
class CCasinoAppDialog : public cc::IAppPokerDialog
{
public:
    // The dialog creates and owns this adapter, so the reference lasts as long as the adapter
    // does. The dialog is still under construction at this point, so only the reference may be
    // stored.
    explicit CCasinoAppDialog(CCasinoGameHTMLDialog& dialog) : m_dialog(dialog) {}
    Kind dialogKind() const override { return kindCasinoGame; }
    QRect windowRect() const override { return rectOf(m_dialog.windowRect()); }
    QSize clientSize() const override
    {
        // Only the size is taken; the position of the client area is left out.
        const scl::CPosition r = m_dialog.clientRect();
        return QSize(r.width, r.height);
    }
    QSize minSize() const override
    {
        const scl::CSize s = m_dialog.effectiveMinSize();
        return QSize(s.width, s.height);
    }
    QSize minClientSize() const override { return minSize(); }
    void showNormal() override { m_dialog.showNormal(); }
    void showMaximized() override { m_dialog.setMaximized(); }
    void setWindowRect(const QRect& rect) override
    {
        m_dialog.setWindowRect(scl::CPosition(rect.x(), rect.y(), rect.width(), rect.height()));
    }
    void bringToFront() override { m_dialog.bringToFront(); }
    // The wish to open behind the lobby is ignored: the window is simply shown.
    void show(bool /*behindLobby*/) override { m_dialog.showWindow(true); }
    void closeDialog(int result) override { m_dialog.closeDialog(result); }

private:
    static QRect rectOf(const scl::CPosition& p) { return QRect(p.left(), p.top(), p.width, p.height); }
    CCasinoGameHTMLDialog& m_dialog;
};

// The application manager as the holder of the casino game windows: what registers here joins
// its table-window registry.
class CAppCasinoHolder : public gui::CPokerDialogsHolder
{
public:
    void registerPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id) override
    {
        // The base holder records the dialog first and the manager's registry second;
        // unregistering below goes the other way round. Dialogs of other classes, or a call
        // without a manager, reach the base holder only.
        gui::CPokerDialogsHolder::registerPokerDialog(dialog, id);
        cc::CAppManager* manager = cc::CAppManager::instance();
        if (auto* game = dynamic_cast<CCasinoGameHTMLDialog*>(dialog); game && manager)
            manager->tableDialogs().registerPokerDialog(game->appDialog(), id);
    }
    void unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        // The cast succeeds only while the object is still a CCasinoGameHTMLDialog. From a base
        // class destructor it would give null and the manager would keep a dead entry; the
        // destroyWindow() call in ~CCasinoGameHTMLDialog comes early enough for it.
        if (auto* game = dynamic_cast<CCasinoGameHTMLDialog*>(dialog); game && manager)
            manager->tableDialogs().unregisterPokerDialog(game->appDialog(), id);
        gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
    }
};

CAppCasinoHolder& appCasinoHolder()
{
    // Built on first use and kept until the program ends, so game windows can hold a pointer to
    // it.
    static CAppCasinoHolder holder;
    return holder;
}

} // namespace

// --- the games list -----------------------------------------------------------------------------

CCasinoGamesListHTMLPanel::CCasinoGamesListHTMLPanel(cdm::IClientSessionState* dataModel,
                                                     cc::CNotificationPump* pump, const CStringUtf8& skinPath,
                                                     CategoriesCallback categories)
    : CWidgetBanneredPanel(dataModel, pump,
                           skinPath.empty() ? CStringUtf8("/casino_game_list_panel") : skinPath, true,
                           nullptr, CStringUtf8(), nullptr, "casino-game-list"),
      m_categoriesCallback(std::move(categories))
{
}

bool CCasinoGamesListHTMLPanel::hasBanner()
{
    // An "/img" node in the skin section means the panel is shown without a web banner.
    return !resLoader().hasNode(skinPath() + "/img");
}

void CCasinoGamesListHTMLPanel::showWindowImmediately(bool show)
{
    PostWillShowHide(show);
    CWidgetBanneredPanel::showWindowImmediately(show);
    // The page is loaded on the first show, when no banner window exists yet; later shows keep the
    // page that is there.
    if (show && !bannerWindowExists())
        loadBanner();
}

void CCasinoGamesListHTMLPanel::loadBanner()
{
    CWidgetBanneredPanel::loadBanner();
    // The category can only be added once the base has given the banner an address.
    if (bannerHasAddress())
        applyCategory();
}

void CCasinoGamesListHTMLPanel::applyCategory()
{
    IWebFormsServices& services = webFormsServices();
    // The key "all" goes out as casinoCategories=-1; another key goes out as itself, encoded for
    // the query.
    m_banner->m_url = services.appendUrlQuery(m_banner->m_url, "casinoCategories",
                                              encodeQueryValue(m_category == "all" ? "-1" : m_category));
    services.loadBannerPage(m_banner);
}

void CCasinoGamesListHTMLPanel::setCategory(const CStringUtf8& key)
{
    // Choosing the current category again does not reload the page.
    if (key == m_category)
        return;
    // Stored even when there is no banner window yet: loadBanner() applies it when the page is
    // first loaded.
    m_category = key;
    if (bannerWindowExists())
        applyCategory();
}

bool CCasinoGamesListHTMLPanel::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    if (banner == m_banner && command.startsWith(kGameSelected))
    {
        const CGameSelection game = gameSelection(command);
        // A command without an id opens nothing but still counts as handled, so the base class
        // does not see it.
        if (!game.id.empty())
            postCall([this, game] { onGameSelected(game.id, game.title, game.demo); }, true);
        return true;
    }
    if (banner == m_banner && command.startsWith(kCategoriesChanged))
    {
        // The command is captured by value because the caller's string need not exist any more
        // when the posted call runs.
        postCall([this, command] { onCategoriesChanged(command); }, true);
        return true;
    }
    return CWidgetBanneredPanel::webViewCustomCommandIssued(banner, command);
}

// Opens the game at once for an authorized player. Otherwise it asks for a login and stores itself
// as the deferred action with copies of the arguments, so the choice survives the login.
void CCasinoGamesListHTMLPanel::onGameSelected(const CStringUtf8& id, const CStringUtf8& title, bool demo)
{
    IWebFormsServices& services = webFormsServices();
    if (services.isAuthorized())
    {
        services.openCasinoGame(id, title, demo);
        return;
    }
    // Without a login dialog there is nothing to wait for, and the choice is dropped.
    if (!services.showLoginDialog(this))
        return;
    // The repeated call checks the authorization again, so running the action does not by itself
    // open the game.
    setDeferredAction([this, id, title, demo] { onGameSelected(id, title, demo); });
}

// Reads the JSON after the first "=" of the decoded command. For example
// x=[{"key":"slots","name":"Slots"}] is wrapped as {"a":[...]} and gives "all" followed by
// "slots". Returns false, with the list empty, when the text does not parse or "a" is not an
// array.
bool CCasinoGamesListHTMLPanel::parseCategories(const CStringUtf8& command, CCasinoCategories& categories)
{
    categories.clear();
    const QString decoded =
        QUrl::fromPercentEncoding(QByteArray(command.c_str(), static_cast<int>(command.size())));
    // Searched after percent-decoding, so an encoded "=" counts as well. With no "=" at all the
    // data is empty, the wrapped text is invalid JSON and the parse below fails.
    const int equals = decoded.indexOf(QLatin1Char('='));
    QString data = equals < 0 ? QString() : decoded.mid(equals + 1);
    data = data.trimmed();
    if (!data.startsWith(QLatin1Char('{')))
        data = QStringLiteral("{\"a\":%1}").arg(data);
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(data.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || !document.isObject() ||
        !document.object().value("a").isArray())
        return false;
    bool hasAll = false;
    for (const QJsonValue& entry : document.object().value("a").toArray())
    {
        // Entries that are not objects are skipped. One without a text "key" or "name" is still
        // added, with an empty string in that place.
        if (!entry.isObject())
            continue;
        const QJsonObject object = entry.toObject();
        const CStringUtf8 key = scl::fromQString(object.value("key").toString());
        hasAll = hasAll || key == "all";
        categories.emplace_back(key, scl::fromQString(object.value("name").toString()));
    }
    // Added at the front only when the page sent no "all" itself; a page's own entry keeps its
    // place and name. An empty array therefore gives the single entry "all" and counts as success.
    if (!hasAll)
        categories.insert(categories.begin(), {"all", "All"});
    return true;
}

void CCasinoGamesListHTMLPanel::onCategoriesChanged(const CStringUtf8& command)
{
    // Without a receiver the command is not even parsed.
    if (!m_categoriesCallback)
        return;
    CCasinoCategories categories;
    // When the parse fails the callback is not called, so the receiver keeps the categories it
    // had.
    if (parseCategories(command, categories))
        m_categoriesCallback(categories, true);
}

// --- the game window ----------------------------------------------------------------------------

CCasinoGameHTMLDialog::CCasinoGameHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                             gui::CPokerDialogsHolder* holder, const CStringUtf8& gameId,
                                             const CStringUtf8& title, bool demo)
    : CWidgetBanneredDialog(dataModel, pump, "/casino-game", CStringUtf8(), nullptr, "casino-game", holder),
      m_gameId(gameId), m_title(title), m_isDemo(demo), m_btnGoToLobby(scl::IButton::createInstance(0, this)),
      m_btnLeave(scl::IButton::createInstance(0, this)),
      m_appDialog(std::make_unique<CCasinoAppDialog>(*this))
{
}

CCasinoGameHTMLDialog::~CCasinoGameHTMLDialog()
{
    // Out of the holder while the dialog is still whole.
    destroyWindow();
}

// Game "42" gives "casino_42_t". The demo flag is not part of the id, so the demo and the real
// game share one id and one placement.
CStringUtf8 CCasinoGameHTMLDialog::dialogId(const CStringUtf8& gameId)
{
    return "casino_" + gameId + "_t";
}

CCasinoGameHTMLDialog* CCasinoGameHTMLDialog::open(cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump,
                                                   gui::CPokerDialogsHolder& holder,
                                                   const CStringUtf8& gameId, const CStringUtf8& title,
                                                   bool demo)
{
    // A window already open for this game is returned as it is; the title and demo flag of this
    // call are not applied to it.
    if (auto* open = dynamic_cast<CCasinoGameHTMLDialog*>(holder.findPokerDialog(dialogId(gameId), true)))
        return open;
    auto* dialog = new CCasinoGameHTMLDialog(dataModel, pump, &holder, gameId, title, demo);
    dialog->createTopLevelForm(nullptr);
    // Creating the form can fail, and the object is then deleted here so the caller gets null
    // instead of a dialog without a window.
    if (!dialog->isWindow())
    {
        delete dialog;
        return nullptr;
    }
    dialog->showWindow(true);
    return dialog;
}

void CCasinoGameHTMLDialog::openThroughManager(const CStringUtf8& gameId, const CStringUtf8& title, bool demo)
{
    cc::CAppManager* manager = cc::CAppManager::instance();
    if (!manager)
        return;
    // The manager receives the id and a factory. The factory copies its strings, returns null when
    // the window cannot be created and, unlike open(), does not show the window it made.
    manager->tableDialogs().openCasinoGame(dialogId(gameId),
                                           [manager, gameId, title, demo]() -> cc::IAppPokerDialog*
                                           {
                                               auto* dialog = new CCasinoGameHTMLDialog(
                                                   manager->dataModel(), manager->notificationPump(),
                                                   &appCasinoHolder(), gameId, title, demo);
                                               dialog->createTopLevelForm(nullptr);
                                               if (!dialog->isWindow())
                                               {
                                                   delete dialog;
                                                   return nullptr;
                                               }
                                               return dialog->appDialog();
                                           });
}

CStringUtf8 CCasinoGameHTMLDialog::placementKey() const
{
    return dialogId(m_gameId);
}

gui::CResLoader& CCasinoGameHTMLDialog::resLoader() const
{
    return tableResLoader();
}

CLocalizedStringBundle& CCasinoGameHTMLDialog::stringBundle() const
{
    return tableStrings();
}

void CCasinoGameHTMLDialog::LoadSkin()
{
    CWidgetBanneredDialog::LoadSkin();
    gui::CResLoader& loader = resLoader();
    // The buttons are optional: each is loaded only when the skin has its node.
    if (loader.hasNode(skinPath() + "/btngoto"))
        loader.loadButton(this, kGoToLobbyId, skinPath() + "/btngoto", kWebButtonStyle,
                          skinText("dlg.table.btn-view-lobby"), *m_btnGoToLobby);
    if (loader.hasNode(skinPath() + "/btnleave"))
        loader.loadButton(this, kLeaveId, skinPath() + "/btnleave", kWebButtonStyle,
                          skinText("dlg.table.btn-leave-table"), *m_btnLeave);
    // Without an address there is nothing to add the game's query to.
    if (!bannerHasAddress())
        return;
    IWebFormsServices& services = webFormsServices();
    // An account type of '_' or 0 names no usable currency for the page, so 'R' is sent in its
    // place.
    int32_t moneyType = services.accountMoneyType();
    if (moneyType == '_' || moneyType == 0)
        moneyType = 'R';
    // Game "42" as a real game with account type 0 adds casinoGameId=42, casinoMoneyType=82 and
    // casinoIsDemoGame=false.
    CStringUtf8 url = services.appendUrlQuery(m_banner->m_url, "casinoGameId", encodeQueryValue(m_gameId));
    url = services.appendUrlQuery(url, "casinoMoneyType", moneyTypeText(moneyType));
    url = services.appendUrlQuery(url, "casinoIsDemoGame", m_isDemo ? "true" : "false");
    m_banner->m_url = url;
    services.loadBannerPage(m_banner);
}

// Sets the caption from the skin's pattern. "%1" is first swapped for a marker character and the
// title goes in last: with "%1 - %2", site "S" and title "Win %2", the result is "Win %2 - S".
// Filling in the title first would have its "%2" replaced by the site.
void CCasinoGameHTMLDialog::EnableControls()
{
    CWidgetBanneredDialog::EnableControls();
    CStringUtf8 site = webFormsServices().siteTitle();
    if (site.empty())
        site = "Kav Poker";
    // One pass: a "%" in the title stays as it is.
    const QString caption = scl::toQString(skinText("dlg.table.window-caption.base"))
                                .replace(QLatin1String("%1"), QStringLiteral("\x01"))
                                .replace(QLatin1String("%2"), scl::toQString(site))
                                .replace(QStringLiteral("\x01"), scl::toQString(m_title));
    const CStringUtf8 text = scl::fromQString(caption);
    CStringUtf8 current;
    // The cast picks the window's own getText(), which reads the caption now shown; setText() is
    // then called only for a change.
    static_cast<scl::IWindow*>(this)->getText(current);
    if (current != text)
        setText(text);
}

void CCasinoGameHTMLDialog::formClosed(int result)
{
    IWebFormsServices& services = webFormsServices();
    // A count of 0 or 1 brings the lobby forward, while 2 or more leaves the other tables alone.
    // Tested before the base call, while the window can still be asked whether it is active.
    if (isWindow() && isActive() && services.countTableDialogs() < 2)
        services.bringMainDialogToFront();
    CWidgetBanneredDialog::formClosed(result);
}

void CCasinoGameHTMLDialog::buttonClicked(scl::IButton* button)
{
    // Leave closes this window; the lobby button leaves it open and only changes what is in front.
    if (button == m_btnLeave.get())
        closeDialog(0);
    else if (button == m_btnGoToLobby.get())
        webFormsServices().bringMainDialogToFront();
}

// --- the mini games -----------------------------------------------------------------------------

CCasinoMiniGamesDialog::CCasinoMiniGamesDialog(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, gui::IPokerDialog* owner,
                                               int32_t moneyType)
    : CWidgetBanneredDialog(dataModel, pump, "/casino-mini-games", CStringUtf8(), nullptr, "mini-games",
                            dynamic_cast<gui::CPokerDialogsHolder*>(owner)),
      m_owner(owner), m_moneyType(moneyType)
{
}

CCasinoMiniGamesDialog::~CCasinoMiniGamesDialog()
{
    // Repeats what formClosed() does, for a dialog destroyed without passing through it. Doing it
    // twice is harmless.
    clearOwnerProperty();
}

void CCasinoMiniGamesDialog::clearOwnerProperty()
{
    // m_owner is a plain pointer and the owner may be destroyed first, so isPokerDialog() is asked
    // before the pointer is dereferenced.
    scl::IWindow* ownerWindow =
        m_owner && gui::IPokerDialog::isPokerDialog(m_owner) ? m_owner->dialogWindow() : nullptr;
    // The table's window may be gone already: a Leave closes it before these games.
    if (ownerWindow != nullptr && ownerWindow->isWindow())
        ownerWindow->qObject()->setProperty("AttachedChildWindow", QVariant());
}

// The owner's skin (a table window's) when it has the window's section, else the table skin.
bool CCasinoMiniGamesDialog::ownerSkinHasSection() const
{
    // The section is looked up by this window's own skin path.
    return m_owner && m_owner->resLoader().hasNode(m_skinPath);
}

gui::CResLoader& CCasinoMiniGamesDialog::resLoader() const
{
    // The loader and the texts below depend on the same test, so both come from one skin.
    return ownerSkinHasSection() ? m_owner->resLoader() : tableResLoader();
}

CLocalizedStringBundle& CCasinoMiniGamesDialog::stringBundle() const
{
    return ownerSkinHasSection() ? m_owner->stringBundle() : tableStrings();
}

CStringUtf8 CCasinoMiniGamesDialog::captionText() const
{
    return skinText("dlg.casino-mini-games.title");
}

void CCasinoMiniGamesDialog::InitDialog()
{
    CWidgetBanneredDialog::InitDialog();
    // The base may end without a window, and the flags and properties below need one.
    if (!isWindow())
        return;
    // No system menu, minimise, maximise or help buttons.
    setWindowFlags(windowFlags() & ~0x2000u & ~0x4000u & ~0x8000u & ~0x10000u);
    qObject()->setProperty("IsAttachedWindow", true);
    // The owner's property holds a bare QObject pointer to this window, so it has to be cleared
    // before this object goes; clearOwnerProperty() does that on close and on destruction.
    if (m_owner && m_owner->dialogWindow() && m_owner->dialogWindow()->isWindow())
        m_owner->dialogWindow()->qObject()->setProperty("AttachedChildWindow",
                                                        QVariant::fromValue<QObject*>(qObject()));
}

void CCasinoMiniGamesDialog::LoadSkin()
{
    CWidgetBanneredDialog::LoadSkin();
    // Set after the base has loaded the skin, since the caption is one of the skin's texts.
    setText(captionText());
}

void CCasinoMiniGamesDialog::loadBanner()
{
    CWidgetBanneredDialog::loadBanner();
    // With '_' no money type is sent and the page stays as the base loaded it.
    if (m_moneyType == '_' || !bannerWindowExists())
        return;
    IWebFormsServices& services = webFormsServices();
    // The name is already percent-encoded and reads widget-mini-games[moneyType]; for 'R' its
    // value is 82.
    m_banner->m_url = services.appendUrlQuery(m_banner->m_url, "widget-mini-games%5BmoneyType%5D",
                                              moneyTypeText(m_moneyType));
    services.loadBannerPage(m_banner);
}

bool CCasinoMiniGamesDialog::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    // A game picked beside the table opens in its own window, as one picked in the lobby does (these
    // games close with a logout, so the player is logged in).
    if (banner == m_banner && command.startsWith(kGameSelected))
    {
        const CGameSelection game = gameSelection(command);
        // The call captures only the game, not this window, so it can still run after the window
        // closes. Authorization is checked at that later moment, and without it the choice is
        // dropped: no login is offered here, unlike in the games list.
        if (!game.id.empty())
            postCall(
                [game]
                {
                    IWebFormsServices& services = webFormsServices();
                    if (services.isAuthorized())
                        services.openCasinoGame(game.id, game.title, game.demo);
                },
                true);
        return true;
    }
    return CWidgetBanneredDialog::webViewCustomCommandIssued(banner, command);
}

void CCasinoMiniGamesDialog::ApplyBorderless(bool /*borderless*/)
{
    // The requested state is ignored, so this window keeps its frame whatever is asked.
    CWidgetBanneredDialog::ApplyBorderless(false);
}

void CCasinoMiniGamesDialog::formActivated()
{
    CWidgetBanneredDialog::formActivated();
    // Raises the table along with this window, so that the pair comes forward together.
    if (isActive() && m_owner && m_owner->dialogWindow() && m_owner->dialogWindow()->isWindow())
        m_owner->dialogWindow()->raise();
}

// A visible window refuses the first request: it hides itself and posts a closeDialog() for later.
// When that close asks again the window is hidden, and the answer is true.
bool CCasinoMiniGamesDialog::formMayClose()
{
    if (!isWindow() || !isVisible())
        return true;
    showWindow(false);
    postCall([this] { closeDialog(0); }, true);
    return false;
}

void CCasinoMiniGamesDialog::formClosed(int result)
{
    // The owner's link is removed before the base finishes the close.
    clearOwnerProperty();
    CWidgetBanneredDialog::formClosed(result);
}

void CCasinoMiniGamesDialog::queueNotification(const cdm::CNotification* notification)
{
    // Losing authorization closes the games only when no login is stored. With a stored login the
    // window stays open.
    if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated &&
        !webFormsServices().isAuthorized() && webFormsServices().storedLogin().empty() && isWindow())
    {
        showWindow(false);
        closeDialog(0);
    }
    // The close above may have ended this dialog, so isPokerDialog() is asked before the base
    // class touches it.
    if (gui::IPokerDialog::isPokerDialog(this))
        CWidgetBanneredDialog::queueNotification(notification);
}

void CCasinoMiniGamesDialog::showAttached()
{
    // Placed before showing so the window does not appear elsewhere first, and once more from a
    // posted call, because frame sizes can change when a window is really shown.
    placeAttached(false);
    showWindow(true);
    postCall([this] { placeAttached(false); }, true);
}

void CCasinoMiniGamesDialog::placeAttached(bool /*rescale*/)
{
    // A detached window no longer follows its owner.
    if (m_detached || !m_owner || !isWindow())
        return;
    scl::IWindow* ownerWindow = m_owner->dialogWindow();
    if (!ownerWindow || !ownerWindow->isWindow())
        return;
    const scl::CPosition owner = ownerWindow->windowRect();
    const scl::CPosition own = windowRect();
    // The height difference may be negative, which narrows the window. At 300 by 600 beside an
    // owner 800 high, dh is 200 and a scaling page gives 300 + 200 * 300 / 600 = 400. The test for
    // a height above 0 keeps the division valid.
    const int dh = owner.height - own.height;
    int width = own.width;
    // A web view that scales with the form keeps the window's proportions.
    if (own.height > 0 && bannerWindowExists() && resLoader().hasNode(skinPath() + "/banner/resize"))
        width = own.width + int(std::lround(double(dh) * own.width / own.height));
    // This window's frame starts where the owner's ends.
    const scl::CPosition target(owner.right(), owner.top(), width, owner.height);
    // Nothing is moved when the window is already in place, so repeated calls cause no needless
    // resizing.
    if (!(target == own))
    {
        // The window follows its owner's height, whatever its own minimum.
        setMinimumSize(scl::CSize(0, 0));
        setWindowRect(target);
    }
    // The page fills the window at the owner's height.
    if (bannerWindowExists())
    {
        // Read after the move, so the banner gets the new client size and not the old one.
        const scl::CPosition client = clientRect();
        WIN(m_banner)->resize(client.width, client.height);
    }
}

void CCasinoMiniGamesDialog::closeAttached()
{
    // Hidden first, because formMayClose() lets a hidden window close at once instead of putting
    // the close off.
    if (isWindow())
        showWindow(false);
    closeDialog(0);
}

} // namespace Poker::forms
