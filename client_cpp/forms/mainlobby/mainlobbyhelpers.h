/*
 * Gives the main lobby's code its constant tables and a few inline helpers, and holds no changing
 * state. The grid enumerators double as indexes into the grid table, so the two have to keep the
 * same order. Each grid row joins a skin path and control id with creation flags, a guard value
 * and the prefix of its header texts. The window helpers turn an owned control into a plain window
 * pointer that can be tested before use.
 */
#pragma once
// What the parts of the classic main lobby (CMainLobby) share: control flags, the caption, the
// grids it loads and the server-state statics, and the tab rows' description.

#include "forms/mainlobby/cmainlobby.h"

#include "scl/ui/iwindow.h"

#include <memory>

namespace Poker::forms::mainlobby
{

inline constexpr unsigned kLobbyHidden = 0x40;
inline constexpr unsigned kLobbyButton = 0x0B;
// The two flags above combined: 0x40 | 0x0B = 0x4B. A change to either has to be repeated here.
inline constexpr unsigned kLobbyHiddenButton = 0x4B;
inline constexpr const char* kLobbyCaption = "Kav Poker";

// Grid order of m_grids.
enum ELobbyGrid
{
    // Counting starts at 0, so gridRummy is 6 and kLobbyGrids[6] is the rummy row. A new grid
    // needs its enumerator and its row at the same position, and the array size raised.
    gridGameTables,
    gridChinese,
    gridChineseOpenface,
    gridTableInfo,
    gridAll,
    gridMixed,
    gridRummy,
    gridTournaments,
    gridSitAndGo,
    gridSpinAndGo,
    gridMyTournaments
};

enum ELobbyGuard
{
    lobbyGuardNone,
    lobbyGuardWindow,
    lobbyGuardNode
};

struct CLobbyGridDef
{
    const char* path;
    int id;
    unsigned flags;
    ELobbyGuard guard;
    const char* prefix;
};

// The ids have gaps and do not follow the index, so neither can be worked out from the other. Some
// rows share a header prefix: the all and mixed grids use that of the game tables, and
// my-tournaments that of the tournaments, so changing those texts changes several grids.
inline const CLobbyGridDef kLobbyGrids[11] = {
    {"/game-tables-grid", 10933, 0, lobbyGuardNone, "dlg.mainlobby.game-tables-grid.hdr."},
    {"/game-tables-chinese-grid", 10934, 0, lobbyGuardNone, "dlg.mainlobby.game-tables-chinese-grid.hdr."},
    {"/game-tables-chinese-openface-grid", 10935, 0, lobbyGuardNone,
     "dlg.mainlobby.game-tables-chinese-grid.hdr."},
    {"/game-table-info-grid", 10936, kLobbyHidden, lobbyGuardNone, "dlg.mainlobby.game-table-info-grid.hdr."},
    {"/game-tables-all-grid", 10989, 0, lobbyGuardWindow, "dlg.mainlobby.game-tables-grid.hdr."},
    {"/game-tables-mixed-grid", 10990, 0, lobbyGuardWindow, "dlg.mainlobby.game-tables-grid.hdr."},
    {"/game-tables-rummy-grid", 10992, 0, lobbyGuardNode, "dlg.mainlobby.game-tables-rummy-grid.hdr."},
    {"/tournaments-grid", 10937, kLobbyHidden, lobbyGuardNone, "dlg.mainlobby.tournaments-grid.hdr."},
    {"/sitandgo-grid", 10939, kLobbyHidden, lobbyGuardNone, "dlg.mainlobby.sitandgo-grid.hdr."},
    {"/spin-and-go-grid", 10940, kLobbyHidden, lobbyGuardNone, "dlg.mainlobby.spin-and-go-grid.hdr."},
    {"/my-tournaments-grid", 10954, kLobbyHidden, lobbyGuardNone, "dlg.mainlobby.tournaments-grid.hdr."},
};

// The two texts come first, then good, bad and unknown for the lobby server, then the same three
// for the game server. The game server's bad image is therefore at 2 + 3 + 1 = 6.
inline const char* const kLobbyServerStatePaths[8] = {
    "/st_lobby_server_state_text",          "/st_game_server_state_text",
    "/st_lobby_server_good_state_image",    "/st_lobby_server_bad_state_image",
    "/st_lobby_server_unknown_state_image", "/st_game_server_good_state_image",
    "/st_game_server_bad_state_image",      "/st_game_server_unknown_state_image"};

// The unique_ptr keeps ownership; the returned pointer must not outlive the control.
template <typename T> scl::IWindow* lobbyWin(const std::unique_ptr<T>& control)
{
    return scl::WIN(control.get());
}

inline bool lobbyHasWindow(scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace Poker::forms::mainlobby

namespace Poker::forms
{

// One row of tab buttons: the member, its id, its path below the lobby's and its text.
struct CMainLobby::CTabRow
{
    // A pointer to member names the button without a lobby object, so one constant table of rows
    // can serve whichever lobby it is applied to.
    CButtonPtr CMainLobby::*member;
    int id;
    const char* path;
    const char* text;
};

} // namespace Poker::forms
