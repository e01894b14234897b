#pragma once
// What the lobbies share in their notification dispatch, list requests and list cells.

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclposition.h"

#include <QPointer>

#include <cstdint>
#include <functional>
#include <map>

class QObject;

namespace Poker::gui
{
class CResLoader;
class CSkinLS;
class IPokerDialog;
} // namespace Poker::gui

namespace Poker::cc
{
class CCountriesList;
}

namespace Poker::utils
{
class CTablePlayerInfoEx;
}

namespace Poker::scl
{
class CGrid;
class CStatusBar;
class IWindow;
} // namespace Poker::scl

namespace Poker::forms
{

class IMainLobbyModel;

// Taken before a lobby's handlers run: tells afterwards whether one of them destroyed the lobby's
// window, in which case the framework's handling of the notification is left out.
class CLobbyDispatchGuard
{
public:
    explicit CLobbyDispatchGuard(const gui::IPokerDialog& dialog);
    bool windowDestroyed() const { return m_hadWindow && m_alive.isNull(); }

private:
    bool m_hadWindow = false;
    QPointer<QObject> m_alive;
};

// The tournaments list (unless a periodic request finds the client not ready) and, for the player's
// tournaments view of a logged-in player, the player's tournaments.
void requestLobbyTournaments(IMainLobbyModel& model, const void* requester, bool periodic, bool playerView);

// Whether a tables list may be asked for: an application server is known and, for a periodic
// request, connected.
bool mayRequestTables(const IMainLobbyModel& model, bool periodic);

// Once per run the first ready client behaves as if the player pressed the login button: the
// manager's login-offered flag is set and the press is posted to the dialog.
void offerLoginOnce(gui::IPokerDialog& dialog, const std::function<void()>& pressLogin);

// A server connection's state on a status-bar pane: the text id and the mark ("good", "bad",
// "unknown").
lum::base::CStringUtf8 lobbyConnectionStateTextId(int32_t state);
const char* lobbyConnectionStateMark(int32_t state);

// The players grid's flag entries (when it has a "country-flag" column): the countries' flags in
// ascending code order from "<skinPath>/country-flags" (else the skin's "/country-flags"), then the
// unknown country's "??".
void loadLobbyCountryFlags(scl::CGrid& grid, gui::CResLoader& loader, const lum::base::CStringUtf8& skinPath,
                           const cc::CCountriesList* countries);

// A tournament's colour mark "<n>#<colour>": the colour of its name cell (def unless the colour has
// six or eight hexadecimal digits), and its font (bit 0 of n bold, bit 1 italic; the base font when
// nothing stands before the '#' or it is no number, which is logged).
scl::CColor colorMarkColor(const lum::base::CStringUtf8& mark, scl::CColor def);
scl::CFont colorMarkFont(const lum::base::CStringUtf8& mark, const scl::CFont& base);

// A players list row's lasting id in a grid by id: its kind (seated, separator, title, waiting) over
// the player's id, so that one player seated and waiting has two rows.
uint64_t lobbyPlayerRowId(const utils::CTablePlayerInfoEx& row);

// A table left a lobby grid that keeps its selection by id (selected: the row selected before,
// rows: the rows left; grid null when not shown). When the closed table was the selected one, or
// the selected row's place is past the new end, the row now in that place is selected (the last
// one; none in an empty list), as a list that lost its selected row does: true then, with that row
// in `row` (-1: none).
bool selectClosedTablesPlace(scl::CGrid* grid, int selected, int rows, bool selectedClosed, int& row);

// The status bar of "<skinPath>/statusbar" under the window, its connection panes captioned from the
// window's skin texts and the state pane showing stateText.
// The state pane's text in the skin's language: the manager's states ("Ready", "Connecting",
// "Logged in as <name>"...) by their skin texts; any other text as it is.
lum::base::CStringUtf8 lobbyStateText(const gui::CSkinLS& texts, const lum::base::CStringUtf8& state);
void loadLobbyStatusBar(gui::CResLoader& loader, scl::IWindow* window, const gui::CSkinLS& texts,
                        const lum::base::CStringUtf8& skinPath, scl::CStatusBar& bar,
                        const lum::base::CStringUtf8& stateText);

// The dialogs shown over a lobby window and the screen rectangles they cover: a lobby's banners under
// any of them stand as still images.
class CLobbyCoverings
{
public:
    // Whether the window (placed in its parent) meets the screen rectangle; one without parent does.
    static bool covers(const scl::IWindow* window, const scl::CPosition& rect);
    // The screen rectangle the dialog covers: with stored set, a panel's stored place in its window
    // (where a sliding panel comes to rest), else its window's own rectangle; false without a window.
    static bool dialogRect(gui::IPokerDialog* dialog, scl::CPosition& rect, bool stored = true);
    // The announcer turned between hidden and shown (its shown panels before and after the lobby's
    // WillShowHide counted them): false when nothing turned or a shown one has no window; else the
    // dialog is noted or forgotten, and rect is the screen rectangle a shown one covers.
    bool turn(bool show, bool before, bool after, gui::IPokerDialog* other, scl::CPosition& rect);
    // Whether a control's still image turns: on a show, a visible control the new rectangle covers;
    // on a hide, a control no shown dialog covers any more.
    bool switches(bool show, const scl::IWindow* window, const scl::CPosition& rect) const;

private:
    std::map<gui::IPokerDialog*, scl::CPosition> m_rects;
};

} // namespace Poker::forms
