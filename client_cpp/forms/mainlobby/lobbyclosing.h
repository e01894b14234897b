#pragma once

#include "scl/base/sclposition.h"

#include <functional>
#include <map>
#include <set>
#include <vector>

namespace Poker::gui
{
class CWidgetPokerDialog;
class IPokerDialog;
} // namespace Poker::gui

namespace Poker::scl
{
class IBanner;
class IWindow;
} // namespace Poker::scl

namespace Poker::forms
{

// The lobby windows' close rules. A negative reason closes at once; while a table window's leave
// question is open the quit flag is set and the lobby stays (the question's answer closes it or
// clears the flag); with the flag already set the confirmation runs unasked; otherwise the flag is set
// for the confirmation (asked) and the closing of every table window (beforeTables runs first), then
// cleared again.
bool lobbyMayClose(int reason, const std::function<bool(bool ask)>& confirm,
                   const std::function<void()>& beforeTables = {});

// Whether the lobby may close (or log out): a logged-in player registered in a tournament that still
// registers answers the unregister dialog; without that dialog (no skin node, none made, or it failed,
// which is logged) and otherwise the close question is asked when ask is set, else the answer is yes.
bool confirmLobbyClose(gui::CWidgetPokerDialog& lobby, bool ask, bool logout);

// The lobby's web banners stilled under the dialogs shown over it (their rectangles as
// CLobbyCoverings takes them): a dialog that comes into the set of
// shown dialogs turns the banners it overlaps into still images; one that leaves it livens the banners
// that no other shown dialog still overlaps.
class CLobbyBannerStills
{
public:
    // The membership of the dialog in the shown set before and after the framework's handling.
    void announce(bool show, bool before, bool after, gui::IPokerDialog* dialog,
                  const std::vector<scl::IBanner*>& banners);
    // A shown dialog come to rest: its covering rectangle becomes its window's real one on screen
    // (a panel's stored position may still be where its slide began); the banners it now overlaps
    // are stilled, stilled ones that no shown dialog overlaps any more are livened. False when the
    // dialog is not among the shown ones or has no window.
    bool settle(gui::IPokerDialog* dialog, const std::vector<scl::IBanner*>& banners);
    // The rectangle the dialog covers for the banners (false: not among the shown ones).
    bool coveringRect(gui::IPokerDialog* dialog, scl::CPosition& rect) const;
    // Some shown dialog overlaps the window.
    bool stillCovered(scl::IWindow* window) const;
    size_t coveringCount() const { return m_covering.size(); }
    void clear()
    {
        m_covering.clear();
        m_stilled.clear();
    }

private:
    void still(scl::IBanner* banner, bool on);

    std::map<gui::IPokerDialog*, scl::CPosition> m_covering;
    // The banners these stills turned into still images.
    std::set<scl::IBanner*> m_stilled;
};

} // namespace Poker::forms
