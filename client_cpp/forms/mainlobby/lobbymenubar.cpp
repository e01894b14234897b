/*
 * Builds a lobby's menu bar from a table of numeric ids, switches its items on and off, and
 * carries out the commands the lobbies share. The id is the link throughout: it becomes the item's
 * command id and later selects the shortcut, the settings key or the form to open.
 * CModalEndWatcher reports once that a watched window has hidden or gone, and runAfterLogin parks
 * an action on a dialog until the player has logged in. Options, avatar rights, table arrangement
 * and login state go through the shared manager, which may be null.
 */
#include "forms/mainlobby/lobbymenubar.h"

#include <QEvent>
#include <QTimer>

#include "clientcore/settings/cappsettings.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/imenu.h"
#include "scl/ui/imenuitem.h"

#include <QAction>

namespace Poker::forms
{

using lum::base::CStringUtf8;

bool isLobbyMenuStart(unsigned id)
{
    // 40005 is not in the set, so fillLobbyMenuBar treats it as an ordinary item.
    return id == 40001 || id == 40002 || id == 40003 || id == 40004 || id == 40006;
}

const char* lobbyMenuShortcut(unsigned id)
{
    switch (id)
    {
    case 40119:
        return "Ctrl+F";
    case 40120:
        return "Ctrl+T";
    case 40148:
        return "Ctrl+R";
    case 40150:
        return "Ctrl+9";
    case 40151:
        return "Ctrl+0";
    default:
        return nullptr;
    }
}

void fillLobbyMenuBar(scl::IMenu& bar, int subsystem, const unsigned* layout, size_t count,
                      const std::function<CStringUtf8(unsigned)>& text,
                      const std::function<bool(unsigned)>& makesItem, scl::IMenuEvents* listener,
                      const CStringUtf8& fastRegistrationTip)
{
    // The menu that receives the entries, the last one started; entries ahead of the first start
    // are dropped.
    scl::IMenu* current = nullptr;
    for (size_t i = 0; i < count; ++i)
    {
        const unsigned id = layout[i];
        if (isLobbyMenuStart(id))
        {
            scl::IMenu* menu = scl::IMenu::createInstance(subsystem, text(id));
            if (!menu)
                continue;
            menu->setEventProcessor(listener);
            menu->setToolTipsVisible(false);
            // The menu joins the bar while still empty; its items follow through current.
            bar.appendItem(scl::IMenuItem::createInstance(subsystem, menu, CStringUtf8(), false));
            current = menu;
            continue;
        }
        if (current == nullptr)
            continue;
        // The test looks at what was really added, so an item, a separator, a rejected item and
        // another separator leave just one separator.
        if (id == kLobbyMenuSeparator)
        {
            // A separator never starts a menu and never doubles.
            if (!current->isEmpty() && !current->items().back()->isSeparator())
                current->addSeparator();
            continue;
        }
        if (!makesItem(id))
            continue;
        const char* shortcut = lobbyMenuShortcut(id);
        scl::IMenuItem* item = scl::IMenuItem::createInstance(
            subsystem, text(id), int(id), shortcut ? CStringUtf8(shortcut) : CStringUtf8(),
            shortcut != nullptr);
        if (!item)
            continue;
        // Null when the item is not backed by a QAction; the item is then added without role or
        // tip.
        if (auto* action = qobject_cast<QAction*>(item->qObject()))
        {
            // The roles matter on macOS, where Qt moves such items into the application menu.
            if (id == 0)
                action->setMenuRole(QAction::QuitRole);
            else if (id == 40149)
                action->setMenuRole(QAction::AboutRole);
            else if (id == 40172)
                action->setToolTip(QString::fromStdString(fastRegistrationTip.toStdString()));
        }
        current->appendItem(item);
    }
}

void setLobbyMenuBarEnabled(scl::IMenu& bar, bool enabled, const std::function<std::optional<bool>(int)>& own)
{
    // A disabled bar turns everything off without asking own. In an enabled one an item own does
    // not name stays on, and the bar's top entries are asked about too.
    const auto state = [&](const scl::IMenuItem& item)
    {
        if (!enabled || !own)
            return enabled;
        return own(item.commandId()).value_or(true);
    };
    for (scl::IMenuItem* top : bar.items())
    {
        top->setEnabled(state(*top));
        // Goes one level down: an entry that opens a further menu is set itself, but not the items
        // inside it.
        if (scl::IMenu* sub = top->subMenu())
            for (scl::IMenuItem* item : sub->items())
                if (!item->isSeparator())
                    item->setEnabled(state(*item));
    }
}

CModalEndWatcher::~CModalEndWatcher()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
    QObject::disconnect(m_destroyed);
}

void CModalEndWatcher::watch(QWidget* window, std::function<void()> ended)
{
    // Replaced before the early return, so a call with a null or already watched window still
    // changes the action of the running watch.
    m_ended = std::move(ended);
    // Watching the same window again would add a second destroyed connection, so the existing
    // watch is kept.
    if (window == nullptr || window == m_watched)
        return;
    if (m_watched)
        m_watched->removeEventFilter(this);
    QObject::disconnect(m_destroyed);
    m_watched = window;
    window->installEventFilter(this);
    // Covers a window deleted without a Hide event reaching the filter. With this as the context,
    // the connection ends with the watcher.
    m_destroyed = QObject::connect(window, &QObject::destroyed, this, [this] { end(); });
}

bool CModalEndWatcher::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_watched && event->type() == QEvent::Hide)
        end();
    // The event is only observed; false lets the window handle it as usual.
    return false;
}

// The watch is released before the action is posted, so a window that hides and is then deleted
// triggers it once. The same window can be watched again afterwards.
void CModalEndWatcher::end()
{
    if (m_watched)
        m_watched->removeEventFilter(this);
    QObject::disconnect(m_destroyed);
    m_watched = nullptr;
    // After the hide: the application's modal window is the next one by then.
    QTimer::singleShot(0, this,
                       [this]
                       {
                           // Read when the timer fires, so a watch call made in between decides
                           // which action runs. The timer is bound to this, so nothing runs once
                           // the watcher is destroyed.
                           if (m_ended)
                               m_ended();
                       });
}

const char* lobbyOptionSettingsKey(unsigned commandId)
{
    static const std::pair<unsigned, const char*> kKeys[] = {{40103, "Animation"},
                                                             {40104, "Sound"},
                                                             {40112, "DisplayBetAmounts"},
                                                             {40113, "MuckLosingHand"},
                                                             {40116, "AutoPostBlinds"},
                                                             {40117, "AutoOpenTable"},
                                                             {40145, "BetOnEnterPressed"},
                                                             {40146, "DisableStatistics"},
                                                             {40153, "BankUp"},
                                                             {40154, "HideOtherPlayersBankUp"},
                                                             {40171, "DontOpenTournLobbyOnStart"},
                                                             {40173, "DisablePopUpChatMessages"},
                                                             {40179, "DontConfirmFold"},
                                                             {40209, "AutoPostAnte"}};
    for (const auto& [id, key] : kKeys)
        if (id == commandId)
            return key;
    return nullptr;
}

void applyLobbyOption(unsigned commandId, const char* settingsKey, bool checked)
{
    if (settingsKey)
        cc::CAppSettings().setBool(settingsKey, checked);
    // Without a manager the value is still stored under its key; with a null key only the manager
    // receives it.
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->setGameOption(commandId, checked);
}

// Looks in the forms opened at once, then in those behind loginFirst, then in the commands for the
// manager. True means the command belongs here, even if nothing was opened.
bool runSharedLobbyCommand(unsigned commandId,
                           const std::function<void(IMainLobbyFactory::ELobbyForm)>& openForm,
                           const std::function<void(const std::function<void()>&)>& loginFirst)
{
    using F = IMainLobbyFactory;
    static const std::pair<unsigned, F::ELobbyForm> kForms[] = {
        {40102, F::formCreateAccount},       {40108, F::formChangePassword}, {40110, F::formChangeEmail},
        {40147, F::formHandsHistoryOptions}, {40149, F::formAbout},          {40155, F::formSupport},
        {40156, F::formConnectionState},     {40196, F::formOptions}};
    for (const auto& [id, form] : kForms)
        if (id == commandId)
        {
            openForm(form);
            return true;
        }
    static const std::pair<unsigned, F::ELobbyForm> kAccountForms[] = {{40109, F::formChangeAddress},
                                                                       {40124, F::formPersonalInfo},
                                                                       {40169, F::formVerification},
                                                                       {40122, F::formPersonalStatistics}};
    for (const auto& [id, form] : kAccountForms)
        if (id == commandId)
        {
            // The deferred action outlives this call: it holds its own opener.
            loginFirst([openForm, form = form] { openForm(form); });
            return true;
        }
    // May be null, so each case below checks it before use.
    IMainLobbyManager* manager = mainLobbyManager();
    switch (commandId)
    {
    case 40121:
        // Only a level that allows it changes the avatar, whatever the item's state.
        if (manager && manager->allowChangeAvatar())
            openForm(F::formAvatarManager);
        // Also true when the level refuses, so the caller does not take the command for an unknown
        // one.
        return true;
    case 40150:
    case 40151:
        if (manager)
            manager->arrangeTables(commandId == 40150);
        return true;
    default:
        return false;
    }
}

void runAfterLogin(gui::IPokerDialog& dialog, const std::function<void()>& action,
                   const std::function<bool()>& askLogin)
{
    IMainLobbyManager* manager = mainLobbyManager();
    // With no manager the login state cannot be told, so the action is neither run nor stored.
    if (!manager)
        return;
    if (manager->isLoggedIn())
    {
        action();
        return;
    }
    // Stored before the dialog runs: the login may complete while it is open.
    dialog.setDeferredAction(action);
    // After a confirmed login the action stays on the dialog; dropping it on a refusal keeps it
    // from running at some later, unrelated login.
    if (!askLogin())
        dialog.dropDeferredAction();
}

} // namespace Poker::forms
