/*
 * Supplies the lobby windows with common helpers: list requests, the login offer, state texts,
 * grid cells and rows, and the tracking of dialogs that lie over a lobby. Most are free functions
 * working on what they are passed; the login offer also consults the shared manager.
 * CLobbyCoverings keeps state between calls, one screen rectangle per shown dialog. Its turn has
 * to run before switches, because on a hide switches judges by the rectangles still held.
 */
#include "forms/mainlobby/lobbydispatch.h"

#include "clientcore/media/ccountrieslist.h"
#include "clientcore/media/ccountryflags.h"
#include "clientcore/media/iskinlookups.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "records/room/ccountryinfo.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"
#include "scl/ui/widgets/cgrid.h"
#include "scl/ui/widgets/cstatusbar.h"
#include "utils/ctableplayerinfoex.h"

#include <algorithm>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_cellsLogger("Forms.LobbyCells");

// The skin look-ups of the country flags over a resource loader.
class CFlagLookups : public cc::ISkinLookups
{
public:
    explicit CFlagLookups(gui::CResLoader& loader) : m_loader(loader) {}
    bool loadImageMatrix(const CStringUtf8& name, const CStringUtf8& skinPath,
                         scl::CImageMatrix& matrix) override
    {
        // The node is checked first, so an absent path gives false and leaves the matrix
        // untouched.
        return m_loader.hasNode(skinPath) && m_loader.loadImageMatrix(skinPath, matrix, name, CStringUtf8());
    }
    lum::base::xml::CXmlElem getNode(const CStringUtf8& path) override
    {
        return m_loader.hasNode(path) ? m_loader.getNode(path) : lum::base::xml::CXmlElem();
    }
    void loadTextList(const CStringUtf8& path, std::vector<CStringUtf8>& texts, CStringUtf8& mainKey) override
    {
        m_loader.loadTextList(path, texts, mainKey);
    }

private:
    gui::CResLoader& m_loader;
};

} // namespace

// Without a window at the start m_hadWindow stays false, so windowDestroyed cannot take that for a
// destruction. The QPointer turns null by itself when the QObject dies, so the later test never
// touches the window.
CLobbyDispatchGuard::CLobbyDispatchGuard(const gui::IPokerDialog& dialog)
{
    scl::IWindow* window = dialog.dialogWindow();
    QObject* object = window && window->isWindow() ? window->qObject() : nullptr;
    m_hadWindow = object != nullptr;
    m_alive = object;
}

// The two requests are judged apart: a periodic call on a client that is not ready skips the full
// list but still asks for a logged-in player's own tournaments.
void requestLobbyTournaments(IMainLobbyModel& model, const void* requester, bool periodic, bool playerView)
{
    if (!periodic || model.isReady())
        model.requestTournamentsList(-1, requester);
    if (playerView && model.isLoggedIn())
        model.requestPlayerTournaments(model.playerId(), requester);
}

bool mayRequestTables(const IMainLobbyModel& model, bool periodic)
{
    return model.hasAppServer() && (!periodic || model.isAppServerConnected());
}

void offerLoginOnce(gui::IPokerDialog& dialog, const std::function<void()>& pressLogin)
{
    IMainLobbyManager* manager = mainLobbyManager();
    if (!manager || manager->isLoginOffered())
        return;
    // Set before the press is posted, so that a second call arriving before the press runs does
    // not post another.
    manager->setLoginOffered();
    dialog.postCall(pressLogin, true);
}

CStringUtf8 lobbyConnectionStateTextId(int32_t state)
{
    switch (state)
    {
    case 0:
        return "common-string.connection-state.inactive";
    case 3:
        return "common-string.connection-state.connecting";
    case 4:
        return "common-string.connection-state.connected";
    default:
        return "common-string.connection-state.disconnected";
    }
}

const char* lobbyConnectionStateMark(int32_t state)
{
    // Has to agree with the cases of lobbyConnectionStateTextId: 4 is connected, 0 and 3 are
    // undecided, and other values, 1 and 2 among them, count as disconnected.
    return state == 4 ? "good" : (state == 0 || state == 3) ? "unknown" : "bad";
}

void loadLobbyCountryFlags(scl::CGrid& grid, gui::CResLoader& loader, const CStringUtf8& skinPath,
                           const cc::CCountriesList* countries)
{
    // Leaves before clearIcons, so a grid without the column keeps the icons it has.
    if (grid.findColumn("country-flag") < 0)
        return;
    const CStringUtf8 own = skinPath + "/country-flags";
    const CStringUtf8 node = loader.hasNode(own) ? own : CStringUtf8("/country-flags");
    // Stands in for a null list, so the flags still load and merely lack names. It is declared at
    // function level because countries may point to it until the end.
    const cc::CCountriesList empty;
    if (!countries)
        countries = &empty;
    CFlagLookups lookups(loader);
    cc::CCountryFlags flags;
    flags.load(lookups, node, *countries);
    grid.clearIcons();
    for (const auto& [code, flag] : flags.flagsMap())
    {
        const cc::CCountryPtr country = countries->findCountry(code);
        // Each entry gets an image object of its own, since flags goes away when the function
        // returns. A code the list does not know keeps its flag with an empty name.
        grid.addEntry(
            {code, std::make_shared<scl::CImage>(*flag), country ? country->m_name : CStringUtf8()});
    }
    if (flags.unknownFlag())
        grid.addEntry({"??", std::make_shared<scl::CImage>(*flags.unknownFlag()), CStringUtf8()});
}

scl::CColor colorMarkColor(const CStringUtf8& mark, scl::CColor def)
{
    const std::string text = mark.c_str();
    const size_t hash = text.find('#');
    if (hash == std::string::npos)
        return def;
    const std::string colour = text.substr(hash);
    // The length includes the '#': "1#FF0000" leaves "#FF0000", 7 characters, which is parsed,
    // while "1#FFF" leaves 4 and gives def.
    return colour.size() == 7 || colour.size() == 9 ? gui::parseColorValue(colour.c_str()) : def;
}

scl::CFont colorMarkFont(const CStringUtf8& mark, const scl::CFont& base)
{
    const std::string text = mark.c_str();
    const size_t hash = text.find('#');
    if (hash == std::string::npos || hash == 0)
        return base;
    const std::string number = text.substr(0, hash);
    // Nine digits at most keep std::stoul from throwing: 999999999 still fits a 32-bit unsigned
    // long. The text cannot be empty here, as a '#' in first place has already returned.
    if (number.find_first_not_of("0123456789") != std::string::npos || number.size() > 9)
    {
        LUM_LOG_WARN(s_cellsLogger, "A colour mark without a number before '#': " + mark);
        return base;
    }
    const unsigned long flags = std::stoul(number);
    scl::CFont font = base;
    // Both styles are set either way, so the mark overrides those of the base font: "3#00FF00"
    // gives bold italic, "2#00FF00" italic only, and "0#00FF00" takes both off.
    font.setBold((flags & 1) != 0);
    font.setItalic((flags & 2) != 0);
    return font;
}

void loadLobbyStatusBar(gui::CResLoader& loader, scl::IWindow* window, const gui::CSkinLS& texts,
                        const CStringUtf8& skinPath, scl::CStatusBar& bar, const CStringUtf8& stateText)
{
    loader.loadStatusBar(window, -1, skinPath + "/statusbar", 0, bar);
    bar.setItemText("lobbyserver", texts.getText("dlg.mainlobby.status.lobbyserver"));
    bar.setItemText("gameserver", texts.getText("dlg.mainlobby.status.gameserver"));
    bar.setItemText("state", lobbyStateText(texts, stateText));
}

CStringUtf8 lobbyStateText(const gui::CSkinLS& texts, const CStringUtf8& state)
{
    static const std::pair<const char*, const char*> kStates[] = {
        {"Connecting", "dlg.mainlobby.status.connecting"},
        {"Connected", "dlg.mainlobby.status.connected"},
        {"Disconnected", "dlg.mainlobby.status.disconnected"},
        {"Ready", "dlg.mainlobby.status.ready"}};
    // Whole-text matches come first; a skin without the text leaves the state as the manager
    // worded it.
    for (const auto& [english, id] : kStates)
        if (state == english)
            return texts.hasText(id) ? texts.getText(id) : state;
    const CStringUtf8 loggedIn("Logged in as ");
    // The prefix has 13 characters, so "Logged in as Player1" passes "Player1" on to fill the
    // placeholder.
    if (state.startsWith(loggedIn) && texts.hasText("dlg.mainlobby.status.logged-in-as"))
        return lum::base::formatPlaceholders(texts.getText("dlg.mainlobby.status.logged-in-as"),
                                             CStringUtf8(state.c_str() + loggedIn.size()));
    return state;
}

bool CLobbyCoverings::covers(const scl::IWindow* window, const scl::CPosition& rect)
{
    scl::IWindow* parent = window->parentWindow(false);
    if (!parent)
        return true;
    scl::CPosition own = window->windowRect();
    // The window's place is relative to its parent while rect is on the screen, so only the corner
    // is mapped: a control at (10, 20) in a parent whose origin is at (100, 200) is compared at
    // (110, 220), its size unchanged.
    const scl::CPoint topLeft = parent->mapToGlobal(scl::CPoint(own.x, own.y));
    own.x = topLeft.x;
    own.y = topLeft.y;
    return own.toQRect().intersects(rect.toQRect());
}

bool CLobbyCoverings::turn(bool show, bool before, bool after, gui::IPokerDialog* other, scl::CPosition& rect)
{
    // Only a change between hidden and shown counts.
    if (show ? (before || !after) : (!before || after))
        return false;
    if (!show)
    {
        // A hide returns true without writing rect, which callers may read only after a show.
        m_rects.erase(other);
        return true;
    }
    if (!dialogRect(other, rect))
        return false;
    m_rects[other] = rect;
    return true;
}

bool CLobbyCoverings::dialogRect(gui::IPokerDialog* dialog, scl::CPosition& rect, bool stored)
{
    scl::IWindow* window = dialog ? dialog->dialogWindow() : nullptr;
    if (!window || !window->isWindow())
        return false;
    // A panel inside a window covers its own place in that window.
    auto* panel = dynamic_cast<gui::IPokerPanel*>(dialog);
    // The stored place is taken only when the dialog is a panel and its form is one too; otherwise
    // the window's present rectangle counts. Both are relative to the parent, hence the one
    // mapping below.
    rect = stored && panel && dialog->dialogForm() && dialog->dialogForm()->isPanel() ? panel->position()
                                                                                      : window->windowRect();
    if (scl::IWindow* parent = window->parentWindow(false))
    {
        const scl::CPoint topLeft = parent->mapToGlobal(scl::CPoint(rect.x, rect.y));
        rect.x = topLeft.x;
        rect.y = topLeft.y;
    }
    return true;
}

// On a hide rect is ignored and the rectangles still held decide, so turn must already have erased
// the hiding dialog or its own rectangle would keep the control still. With none left the answer
// is true.
bool CLobbyCoverings::switches(bool show, const scl::IWindow* window, const scl::CPosition& rect) const
{
    if (show)
        return !window->isHidden() && covers(window, rect);
    for (const auto& [dialog, covering] : m_rects)
        if (covers(window, covering))
            return false;
    return true;
}

uint64_t lobbyPlayerRowId(const utils::CTablePlayerInfoEx& row)
{
    // Waiting players are kinds 3, 4, ...: one kind for them all.
    const uint64_t kind = static_cast<uint64_t>(std::min<int32_t>(std::max<int32_t>(row.rowKind, 0), 3));
    return kind << 32 | row.m_playerId;
}

bool selectClosedTablesPlace(scl::CGrid* grid, int selected, int rows, bool selectedClosed, int& row)
{
    // With row 4 selected and 4 rows left this gives 3, the new last row; with no rows left it
    // gives -1. The value is written even when the function then returns false.
    row = std::min(selected, rows - 1);
    if (!selectedClosed && row == selected)
        return false;
    // A row the grid already has selected is not selected again; the caller still learns of it
    // through row and the result.
    if (grid != nullptr && row >= 0 && grid->selectedRow() != row)
        grid->selectRow(row);
    return true;
}

} // namespace Poker::forms
