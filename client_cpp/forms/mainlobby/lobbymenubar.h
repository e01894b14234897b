#pragma once

#include "forms/mainlobby/imainlobbyservices.h"
#include "lum/base/cstringutf8.h"

#include <QObject>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

namespace Poker::scl
{
class IMenu;
class IMenuEvents;
} // namespace Poker::scl

namespace Poker::gui
{
class IPokerDialog;
}

namespace Poker::forms
{

// The separator entry of a lobby menu layout.
constexpr unsigned kLobbyMenuSeparator = 40000;

// Whether the entry of a lobby menu layout starts a menu (40001 to 40004, 40006).
bool isLobbyMenuStart(unsigned id);

// The shortcut of a lobby menu command (null: none): find player, find tournament, my
// tournaments, tile and cascade tables.
const char* lobbyMenuShortcut(unsigned id);

// Fills the cleared menu bar from a lobby menu layout: a menu per start entry titled with the text
// of its id, a separator where the current menu has items and does not end with one, an item per
// other entry that makesItem accepts (with its shortcut, the Quit role for 0, the About role for
// 40149, fastRegistrationTip for 40172). text gives the skin text of an id.
void fillLobbyMenuBar(scl::IMenu& bar, int subsystem, const unsigned* layout, size_t count,
                      const std::function<lum::base::CStringUtf8(unsigned)>& text,
                      const std::function<bool(unsigned)>& makesItem, scl::IMenuEvents* listener,
                      const lum::base::CStringUtf8& fastRegistrationTip);

// Every menu of the bar and every item but the separators enabled or disabled. An enabled bar gives
// the items that `own` names (by command id) their own state instead, so that each item is set once:
// an item turned on for the bar and off again for itself makes the bar draw itself anew.
void setLobbyMenuBarEnabled(scl::IMenu& bar, bool enabled,
                            const std::function<std::optional<bool>(int)>& own = {});

// The `own` states of setLobbyMenuBarEnabled from a table of (command id, enabled).
template <typename Id, size_t N>
std::function<std::optional<bool>(int)> lobbyMenuItemStates(const std::pair<Id, bool> (&states)[N])
{
    return [&states](int commandId) -> std::optional<bool>
    {
        for (const auto& [id, on] : states)
            if (static_cast<int>(id) == commandId)
                return on;
        return std::nullopt;
    };
}

// Runs an action once the watched window hides or goes, posted after that has been handled: a lobby
// whose menu bar a modal dialog locked unlocks it as the dialog closes, not at its next pass over
// its controls (seen as a greyed bar for up to half a minute after the login form was closed).
class CModalEndWatcher : public QObject
{
public:
    CModalEndWatcher() = default;
    ~CModalEndWatcher() override;
    // Watches the window (the last one given; a window already watched keeps its watch).
    void watch(QWidget* window, std::function<void()> ended);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void end();

    QPointer<QWidget> m_watched;
    std::function<void()> m_ended;
    QMetaObject::Connection m_destroyed;
};

// The settings key of a lobby option item (null: the option has none, or the id is no option).
const char* lobbyOptionSettingsKey(unsigned commandId);

// An option item of a lobby's bar: its settings key (null: none) takes the value, then the manager
// hands it to the game options.
void applyLobbyOption(unsigned commandId, const char* settingsKey, bool checked);

// The commands every lobby window runs alike: the forms they open through openForm (the avatar
// manager only for a level that allows it; the account windows of the logged-in player, change of
// address, personal information, verification and personal statistics, once loginFirst runs the
// action) and tiling or cascading the table windows. False for any other command.
bool runSharedLobbyCommand(unsigned commandId,
                           const std::function<void(IMainLobbyFactory::ELobbyForm)>& openForm,
                           const std::function<void(const std::function<void()>&)>& loginFirst);

// The action now for a logged-in player; else it waits on the dialog for the login, which askLogin
// offers (true: the player confirmed it); a declined login drops it.
void runAfterLogin(gui::IPokerDialog& dialog, const std::function<void()>& action,
                   const std::function<bool()>& askLogin);

} // namespace Poker::forms
