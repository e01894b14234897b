/*
 * Builds the lobby's controls from the skin and puts them at their places under the menu bar.
 * LoadSkin drives it: it resets the cached styles and places, runs loadSkinControls, rebuilds the
 * menu and then shifts what was loaded by the bar's height. loadSkinControls calls the group
 * loaders in a fixed order, because later steps use controls made by earlier ones. loadStatic and
 * loadButton throw when their node is absent, so a control is optional only where the caller tests
 * for the node or catches the exception. Places recorded during the load are corrected for the bar
 * at the end.
 */
#include "forms/mainlobby/clobbybannerpanels.h"
#include "forms/mainlobby/cmainlobby.h"
#include "forms/mainlobby/lobbyplayerarea.h"
#include "forms/mainlobby/mainlobbyhelpers.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/login/ilanguagebuttonpanel.h"
#include "gui/base/cresloader.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QPointer>
#include <QTableView>
#include <QTime>

#include <map>
#include <utility>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::EXmlException;
using lum::base::xml::EXmlNullNode;
using namespace mainlobby;

// --- skin

bool CMainLobby::hasNode(const CStringUtf8& relativePath) const
{
    // The path is simply appended to the skin's, so it must begin with a slash.
    return resLoader().hasNode(skinPath() + relativePath);
}

void CMainLobby::throwNullNode() const
{
    throw EXmlNullNode();
}

// The node is tested before the loader is called, so a missing one throws with the control
// untouched. With no guard or handler at the caller, that ends the whole skin load.
void CMainLobby::loadStatic(int id, const CStringUtf8& path, unsigned flags, const CStringUtf8& text,
                            scl::IStatic& control)
{
    if (!hasNode(path))
        throwNullNode();
    resLoader().loadStatic(this, id, skinPath() + path, flags, text, control);
}

void CMainLobby::loadButton(int id, const CStringUtf8& path, unsigned flags, const CStringUtf8& text,
                            scl::IButton& control, const CStringUtf8& altText)
{
    if (!hasNode(path))
        throwNullNode();
    resLoader().loadButton(this, id, skinPath() + path, flags, text, control, altText);
}

// Reads a control's "auto-adjust" attribute into its tag and records its place. Call it after the
// control is loaded, as it works on the existing window. The node is required even when the window
// is null.
void CMainLobby::loadAutoAdjustTag(const CStringUtf8& path, scl::IWindow* window)
{
    gui::CResLoader* loader = &resLoader();
    CStringUtf8 base = skinPath();
    // A window that is itself a dialog has its own skin, so the path is looked up with that
    // dialog's loader and base instead of the lobby's.
    if (auto* dialog = dynamic_cast<gui::IPokerDialog*>(window))
    {
        loader = &dialog->resLoader();
        base = dialog->skinPath();
    }
    // Both full and relative paths are accepted. With the base "/a", "/a/b" is used as it is and
    // "/b" becomes "/a/b".
    const CStringUtf8 full = path.toStdString().rfind(base.toStdString(), 0) == 0 ? path : base + path;
    if (!loader->hasNode(full))
        throwNullNode();
    const CStringUtf8 tag = loader->getAttributeValue(full, "auto-adjust");
    if (window)
    {
        window->setCtrlTag(tag);
        rememberSkinRect(window);
    }
}

// Here the slash is added, so the relative path comes without one, as in "table-label/img". A
// missing node or an empty attribute leaves the colour at its previous value, which lets callers
// set a default beforehand.
void CMainLobby::loadColorAttribute(const CStringUtf8& relativePath, const CStringUtf8& attribute,
                                    scl::CColor* color)
{
    const CStringUtf8 path = skinPath() + "/" + relativePath;
    if (!resLoader().hasNode(path))
        return;
    const CStringUtf8 text = resLoader().getAttributeValue(path, attribute);
    if (!text.empty() && color)
        *color = gui::parseColorValue(text);
}

// Runs for the first load and for later ones. The first time there is no bar yet, so the two moves
// by barHeight are skipped. Later, with a bar of 24, the controls go up 24, are loaded at their
// skin places and come down 24 again.
void CMainLobby::LoadSkin()
{
    // 2, 3: the caches and the label styles start afresh.
    m_tableLabelStyle = CLabelStyle();
    m_tournamentLabelStyle = CLabelStyle();
    resetSections();
    // The map is keyed by window and filled again by rememberSkinRect during the load. Entries
    // kept from before would be shifted by the bar a second time below.
    m_skinRects.clear();
    // The controls load at their skin places: those already below the bar step up for the load.
    const int barHeight = scl::CWidgetForm::menuBarHeight();
    if (barHeight != 0)
        moveChildControls(-barHeight);
    // The panels the load makes are no controls: the bar's move passes them by. A panel loaded
    // again gets a new window at its skin place, as a new panel does; one the load leaves alone
    // keeps its window and its place.
    std::map<scl::IWindow*, QPointer<QObject>> panelsBefore;
    // A QPointer turns null when its object is destroyed. This shows that a panel's window was
    // replaced even though the panel itself is still at the same address.
    for (scl::IWindow* child : childWindows())
        if (!dynamic_cast<scl::IControl*>(child))
            panelsBefore.emplace(child, child->qObject());
    const auto placedByLoad = [&panelsBefore](scl::IWindow* child)
    {
        // True for a child that was not there before, one whose old window is gone, and one that
        // now has a different window. Only these stand at bare skin places and still need the
        // bar's height added.
        const auto before = panelsBefore.find(child);
        return before == panelsBefore.end() || before->second.isNull() || before->second != child->qObject();
    };
    loadSkinControls();
    // 35: the menu bar anew with the skin's texts; its first setting moves the controls below it.
    buildMainMenu();
    if (barHeight != 0)
        moveChildControls(barHeight);
    // The height is read again because buildMainMenu may just have created the bar: on the first
    // load barHeight is 0 while shown is not.
    if (const int shown = scl::CWidgetForm::menuBarHeight(); shown != 0)
    {
        // The remembered skin places are where the controls stand below the bar.
        for (auto& [window, rect] : m_skinRects)
            rect.y += shown;
        for (scl::IWindow* child : childWindows())
            if (!dynamic_cast<scl::IControl*>(child) && placedByLoad(child))
            {
                // With a bar of 24, a panel loaded at y 100 ends at y 124. Controls are left out,
                // since moveChildControls has dealt with them.
                scl::CPosition rect = child->windowRect();
                rect.y += shown;
                child->setWindowRect(rect);
            }
    }
    // 36: the stored game type, on the first load.
    applyStoredGameType();
    // These two run last, when the controls, the panels and the remembered places already include
    // the bar's height.
    applyPokerSidePanel();
    placeLobbyBackground();
}

// Runs the loaders in order. Steps behind hasNode are skipped when the skin lacks the node.
// Unguarded ones, such as the login button and the comment labels, throw and end the load, so
// every skin must have those nodes.
void CMainLobby::loadSkinControls()
{
    // 4 to 7: the filter bar.
    loadFilterControls();
    // 8: my tournaments and support.
    if (hasNode("/btn_my_tournaments"))
        loadButton(40148, "/btn_my_tournaments", kLobbyHiddenButton,
                   gui::CSkinLS::getText("dlg.mainlobby.btn-gt-my-tourn"), *m_btnMyTournaments);
    if (hasNode("/btn_support"))
        loadButton(40155, "/btn_support", kLobbyButton, gui::CSkinLS::getText("dlg.mainlobby.btn-support"),
                   *m_btnSupport);
    // 9, 10: label styles and grids.
    loadLabelStyles();
    // The grids come early because later steps, such as applyDefaultSorts, work on their windows.
    loadGrids();
    // 11: counters, connection state, clock.
    loadCounters();
    // 12: the tab rows with a bar, then the stakes and group-activity buttons.
    loadTabRows();
    // 13 to 15: the money buttons and the top buttons.
    loadMoneyAndTopButtons();
    // 16, 17: lobby type, casino categories, money type.
    loadLobbyTypeTabs();
    loadMoneyTypeTabs();
    // 18: the language panel the factory makes (its place comes from its own node).
    if (!m_languageButtonPanel && mainLobbyFactory())
    {
        // The panel is created once and kept; on a reload the pointer is already set and only its
        // button is updated. Without a factory there is no panel, and neither branch does
        // anything.
        m_languageButtonPanel = createPanel(
            this, [this] { return mainLobbyFactory()->createLanguagePanel(*this); }, true, false);
        // A panel is made hidden; the lobby shows its language button at once.
        if (auto* window = dynamic_cast<scl::IWindow*>(m_languageButtonPanel))
            window->showWindowImmediately(true);
    }
    // A panel keeps its controls over a reload: a language chosen elsewhere (the login form) is
    // shown in its row too.
    else if (auto* row = dynamic_cast<ILanguageButtonPanel*>(m_languageButtonPanel))
        row->updateLanguageButton();
    loadEmbeddedPanels();
    // 19: the groups that wait for all their buttons.
    fillLateGroups();
    // 20: the game-type tab bars, the layout sections and the game-type tabs.
    {
        // The map is handed to each tab bar and then to the entries, so the bars have to be loaded
        // before loadGameTypeEntries.
        std::map<int, bool> collapsed;
        const std::pair<int, const char*> bars[] = {
            {-1, "/gtype-tab-bar-root"}, {1, "/gtype-tab-bar-cash-tables"}, {4, "/gtype-tab-bar-omaha"},
            {13, "/gtype-tab-bar-stud"}, {17, "/gtype-tab-bar-chinese"},    {24, "/gtype-tab-bar-lowball"}};
        // The key goes to the loader together with the bar's node; -1 stands with the root bar.
        for (const auto& [key, node] : bars)
            loadGameTypeTabBar(collapsed, node, key);
        loadSections();
        loadGameTypeEntries(collapsed);
    }
    // 21: go-to, wait list, my spin tournament, spin-and-go rules.
    loadTableButtons();
    // 22: the cashier.
    loadCashier();
    // 23: login and logout.
    loadButton(40101, "/btn_login", kLobbyButton, CStringUtf8(), *m_btnLogin);
    scl::WIN(m_btnLogin.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-login"));
    if (hasNode("/btn_logout"))
    {
        loadButton(40111, "/btn_logout", kLobbyButton, CStringUtf8(), *m_btnLogout);
        scl::WIN(m_btnLogout.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-logout"));
    }
    // 24: the player area.
    loadPlayerArea();
    // 25: the comment.
    loadStatic(10950, "/label-comment", kLobbyHidden, CStringUtf8(), *m_stLabelComment);
    scl::WIN(m_stLabelComment.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcomment"));
    loadStatic(10951, "/comment", kLobbyHidden, CStringUtf8(), *m_stComment);
    // 26: the banners and the jackpot.
    loadBanners();
    loadJackpot();
    // 27: grid highlight colours.
    loadGridColors();
    // 28: the lobby chat window.
    loadChatWindow();
    // 29: the tournament details panel.
    loadTournamentsDetailsControls();
    // 30: the list captions.
    loadListCaptions();
    // 31: the server-state statics, all or none; the status bar with its panes.
    loadServerStateControls();
    loadStatusBar();
    // 33: the web-link buttons.
    loadWebButtons();
    // 34: the framework's own part (background, caption).
    gui::CWidgetPokerDialog::LoadSkin();
    // 38, 39: rating colours and default sorts.
    loadRatingColors();
    // Runs after loadGrids because grids without a window are passed over. Each skin load
    // therefore puts these grids back to their default sort.
    applyDefaultSorts();
}

// The filter bar: its ground, the filter panels, the check boxes, the filter button and the name filter.
void CMainLobby::loadFilterControls()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // 4: the filter bar's ground.
    if (hasNode("/st-filter-background"))
        loader.loadStatic(this, -1, path + "/st-filter-background", 0, CStringUtf8(), *m_stFilterBackground);
    // 5: the filter panels.
    loadFilterPanels();
    // 6: the filter check boxes and the filter button, each on its own.
    const struct
    {
        scl::ICheckBox* box;
        int id;
        const char* node;
        unsigned flags;
        const char* text;
    } checks[] = {
        {m_chkHideFull.get(), 10820, "/chkhidefull", kLobbyHidden, "dlg.mainlobby.chkhidefull"},
        {m_chkHideEmpty.get(), 10821, "/chk-hide-empty", kLobbyHidden, "dlg.mainlobby.chk-hide-empty"},
        {m_chkShowReg.get(), 10822, "/chkshowreg", kLobbyHidden, "dlg.mainlobby.chkshowreg"},
        {m_chkHidePlayMoney.get(), 10986, "/chkhideplaymoney", kLobbyHidden,
         "dlg.mainlobby.chkhideplaymoney"}};
    // Each box has its own try block, so one that is missing or fails to load does not keep the
    // others from loading.
    for (const auto& c : checks)
    {
        try
        {
            // The throw is a jump to the empty handler below: the box is simply left out.
            if (!hasNode(c.node))
                throwNullNode();
            loader.loadCheckBox(this, c.id, path + c.node, c.flags, CStringUtf8(), *c.box);
            scl::WIN(c.box)->setText(gui::CSkinLS::getText(c.text));
        }
        catch (...)
        {
        }
    }
    // The filter button is nested in the check box's block. A skin without "/chkusefilter"
    // therefore gets no filter button, even if it has a node for one.
    try
    {
        if (!hasNode("/chkusefilter"))
            throwNullNode();
        loader.loadCheckBox(this, 10948, path + "/chkusefilter", 0, CStringUtf8(), *m_chkUseFilter);
        scl::WIN(m_chkUseFilter.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.chkusefilter"));
        scl::CTRL(m_chkUseFilter.get())
            ->setToolTip(gui::CSkinLS::getText("dlg.mainlobby.chkusefilter.tooltip"));
        try
        {
            loadButton(10949, "/btn_filter", kLobbyButton, CStringUtf8(), *m_btnFilter);
            scl::WIN(m_btnFilter.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-filter"));
            scl::CTRL(m_btnFilter.get())
                ->setToolTip(gui::CSkinLS::getText("dlg.mainlobby.btn-filter.tooltip"));
        }
        catch (...)
        {
            // The button may fail after its window exists, for instance while its text or tip is
            // set. The half-made window is destroyed, while the check box, already complete,
            // stays.
            if (lobbyHasWindow(lobbyWin(m_btnFilter)))
                lobbyWin(m_btnFilter)->destroyWindow();
        }
    }
    catch (...)
    {
    }
    // 7: the name filter.
    if (checkControlNode("/edt_name_filter", lobbyWin(m_edtNameFilter)))
    {
        loader.loadEdit(this, 10982, path + "/edt_name_filter", kLobbyHidden, CStringUtf8(),
                        *m_edtNameFilter);
        m_edtNameFilter->setPlaceholderText(gui::CSkinLS::getText("dlg.mainlobby.edt-name-filter"));
        m_edtNameFilter->setMaxLength(30);
        // Follows loadEdit because it needs the finished window to tag it and record its place.
        loadAutoAdjustTag("/edt_name_filter", lobbyWin(m_edtNameFilter));
    }
}

// The counters of tables, players and seated players, the connection state and the clock.
void CMainLobby::loadCounters()
{
    const CStringUtf8 path = skinPath();
    // 11: counters, connection state, clock.
    loadStatic(10816, "/lbltables", 0, CStringUtf8(), *m_lblTables);
    loadStatic(10812, "/lblcaptables", 0, CStringUtf8(), *m_lblCapTables);
    scl::WIN(m_lblCapTables.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcaptables"));
    loadStatic(10817, "/lblonline", 0, CStringUtf8(), *m_lblOnline);
    loadStatic(10813, "/lblcaponline", 0, CStringUtf8(), *m_lblCapOnline);
    scl::WIN(m_lblCapOnline.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcaponline"));
    // The number and its caption are loaded only as a pair. If either node is missing both are
    // left out, and setLabel later skips the label that has no window.
    if (hasNode("/lbltablesnonempty") && hasNode("/lblcaptablesnonempty"))
    {
        loadStatic(-1, "/lbltablesnonempty", 0, CStringUtf8(), *m_lblTablesNonEmpty);
        loadStatic(-1, "/lblcaptablesnonempty", 0, CStringUtf8(), *m_lblCapTablesNonEmpty);
        scl::WIN(m_lblCapTablesNonEmpty.get())
            ->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcaptablesnonempty"));
    }
    loadStatic(10818, "/lblseated", 0, CStringUtf8(), *m_lblSeated);
    loadStatic(10814, "/lblcapseated", 0, CStringUtf8(), *m_lblCapSeated);
    scl::WIN(m_lblCapSeated.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcapseated"));
    if (hasNode("/st_connection_state"))
    {
        // The icon's box holds its picture alone: its word is the icon's tip.
        loadStatic(-1, "/st_connection_state", 0, CStringUtf8(), *m_stConnectionState);
        // The node is optional, but once present its picture must have exactly five rows. Nothing
        // here catches the exception, so another number of rows ends the skin load with this
        // message.
        if (m_stConnectionState->images().rows() != 5)
            throw EXmlException("Node " + path + "/st_connection_state must contain 5-rows Image Matrix!");
        if (auto* icon = dynamic_cast<scl::IControl*>(m_stConnectionState.get());
            icon != nullptr && gui::CSkinLS::hasText("dlg.mainlobby.lblconnection"))
            icon->setToolTip(gui::CSkinLS::getText("dlg.mainlobby.lblconnection"));
    }
    loadStatic(10819, "/lbltime", 0, CStringUtf8(), *m_lblTime);
    loadStatic(10815, "/lblcaptime", 0, CStringUtf8(), *m_lblCapTime);
    scl::WIN(m_lblCapTime.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.lblcaptime"));
}

// The play-money and custom-money buttons and the top buttons.
void CMainLobby::loadMoneyAndTopButtons()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // 13: the play-money button and its colour.
    if (hasNode("/btn_play_money"))
    {
        loadButton(10957, "/btn_play_money", kLobbyButton, CStringUtf8(), *m_btnPlayMoney);
        scl::WIN(m_btnPlayMoney.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-play-money"));
        // Read straight after the load, so it is the colour the skin gives the button's font.
        m_playMoneyButtonColor = scl::WIN(m_btnPlayMoney.get())->font().color();
    }
    // 14: the custom-money button.
    try
    {
        // loadButton throws when the node is missing, and the handler drops EXmlException alone.
        // Unlike the catch-all blocks for the filter boxes, it lets other exceptions through.
        loadButton(10991, "/btn_cust_money1", kLobbyButton,
                   gui::CSkinLS::getText("dlg.mainlobby.btn-cust-money1"), *m_btnCustMoney1);
    }
    catch (const EXmlException&)
    {
    }
    // 15: the top buttons.
    const struct
    {
        scl::IButton* button;
        int id;
        const char* node;
        const char* text;
        const char* altText;
    } tops[] = {
        {m_btnChat.get(), 12863, "/btn_chat", "dlg.mainlobby.btn-chat", nullptr},
        {m_btnOffers.get(), 12864, "/btn_offers", nullptr, "dlg.mainlobby.btn-offers"},
        {m_btnWallet.get(), 12865, "/btn_wallet", nullptr, "dlg.mainlobby.btn-wallet"},
        {m_btnSettings.get(), 12866, "/btn_settings", nullptr, "dlg.mainlobby.btn-settings"},
        {m_btnNotifications.get(), 12867, "/btn_notifications", nullptr, "dlg.mainlobby.btn-notifications"},
        {m_btnMore.get(), 12868, "/btn_more", nullptr, "dlg.mainlobby.btn-more"}};
    for (const auto& t : tops)
    {
        // A button that fails this check is passed over and the loop goes on, so a skin may have
        // any subset of the six.
        if (!checkControlNode(t.node, scl::WIN(t.button)))
            continue;
        // Only the chat button has a caption. The others pass an empty text and give their wording
        // as the alternative text.
        loader.loadButton(this, t.id, path + t.node, kLobbyButton,
                          t.text ? gui::CSkinLS::getText(t.text) : CStringUtf8(), *t.button,
                          t.altText ? gui::CSkinLS::getText(t.altText) : CStringUtf8());
        if (t.button == m_btnChat.get())
            lobbyWin(m_btnChat)->showWindow(true);
    }
}

// Go-to, wait list, my spin tournament and the spin-and-go rules.
void CMainLobby::loadTableButtons()
{
    // 21: go-to, wait list, my spin tournament, spin-and-go rules.
    loadButton(10808, "/btn_goto", kLobbyButton, gui::CSkinLS::getText("dlg.mainlobby.btn-goto"), *m_btnGoto);
    // Comes after the load, since the tag is set on the button's window and its place is recorded
    // from it.
    loadAutoAdjustTag("/btn_goto", lobbyWin(m_btnGoto));
    // The wait-list button is required, like the go-to button above: a missing node throws. The
    // two buttons after it are optional and are tested with hasNode first.
    loadButton(10810, "/btn_waitlist", kLobbyButton,
               gui::CSkinLS::getText("dlg.mainlobby.btn-join-wait-list"), *m_btnWaitList);
    loadAutoAdjustTag("/btn_waitlist", lobbyWin(m_btnWaitList));
    if (hasNode("/btn_my_spin_tournament"))
    {
        loadButton(12862, "/btn_my_spin_tournament", kLobbyButton,
                   gui::CSkinLS::getText("dlg.mainlobby.btn-my-spin-tournament"), *m_btnMySpinTournament);
        loadAutoAdjustTag("/btn_my_spin_tournament", lobbyWin(m_btnMySpinTournament));
    }
    if (hasNode("/btn_spin_and_go_rules"))
    {
        loadButton(10985, "/btn_spin_and_go_rules", kLobbyButton,
                   gui::CSkinLS::getText("dlg.mainlobby.btn-spin-and-go-rules"), *m_btnSpinAndGoRules);
        loadAutoAdjustTag("/btn_spin_and_go_rules", lobbyWin(m_btnSpinAndGoRules));
    }
}

// The lobby chat window, when the skin has one.
void CMainLobby::loadChatWindow()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // 28: the lobby chat window.
    try
    {
        if (!hasNode("/chatwindow"))
            throwNullNode();
        // An EXmlException raised here or in the settings after it ends only this step, and the
        // rest of the skin goes on loading.
        loader.loadRichEdit(this, 10807, path + "/chatwindow", 0, *m_chatWindow);
        m_chatWindow->setReadOnly(true);
        m_chatWindow->setVerticalScrollBarPolicy(1);
    }
    catch (const EXmlException&)
    {
    }
}

// The list captions.
void CMainLobby::loadListCaptions()
{
    // 30: the list captions.
    const struct
    {
        scl::IStatic* label;
        const char* node;
        // True makes the caption optional: it is skipped when checkControlNode refuses it. The
        // table name and table info have false, so loadStatic throws if their nodes are absent.
        bool windowGuard;
        // Null loads the label empty. The table name and info, for example, get their text from
        // gridSelChanged when a row is selected.
        const char* text;
    } captions[] = {{m_lblTablesList.get(), "/lbltableslist", true, nullptr},
                    {m_lblTableDetails.get(), "/lbltabledetails", true, "dlg.mainlobby.lbltabledetails"},
                    {m_lblAnnouncements.get(), "/lblannouncements", true, "dlg.mainlobby.lblannouncements"},
                    {m_lblTableName.get(), "/lbltablename", false, nullptr},
                    {m_lblTableInfo.get(), "/lbltableinfo", false, nullptr},
                    {m_lblTournamentsList.get(), "/lbltournamentslist", true, nullptr}};
    for (const auto& c : captions)
    {
        if (c.windowGuard && !checkControlNode(c.node, scl::WIN(c.label)))
            continue;
        loadStatic(-1, c.node, kLobbyHidden, c.text ? gui::CSkinLS::getText(c.text) : CStringUtf8(),
                   *c.label);
        loadAutoAdjustTag(c.node, scl::WIN(c.label));
    }
}

// Loads the table style first, because the tournament style may be copied from it. LoadSkin has
// reset both, so a skin with neither node leaves both at their defaults.
void CMainLobby::loadLabelStyles()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 table = skinPath() + "/table-label";
    if (loader.hasNode(table))
    {
        loader.loadImage(table, m_tableLabelStyle.image, "img", CStringUtf8());
        loadColorAttribute("table-label/img", "base-color", &m_tableLabelStyle.baseColor);
        loader.loadFont(table, m_tableLabelStyle.font, "font");
        loader.getPosition(table, m_tableLabelStyle.position, "pos");
    }
    const CStringUtf8 tournament = skinPath() + "/tournament-label";
    // The image decides as well as the node: if it cannot be loaded, the tournament style falls
    // back just as if the node were missing.
    if (loader.hasNode(tournament) &&
        loader.loadImage(tournament, m_tournamentLabelStyle.image, "img", CStringUtf8()))
    {
        loadColorAttribute("tournament-label/img", "base-color", &m_tournamentLabelStyle.baseColor);
        loader.loadFont(tournament, m_tournamentLabelStyle.font, "font");
        loader.getPosition(tournament, m_tournamentLabelStyle.position, "pos");
    }
    else
    {
        // Copies the whole style, so image, colour, font and position always come from the same
        // node and are not mixed.
        m_tournamentLabelStyle = m_tableLabelStyle;
    }
}

void CMainLobby::loadGrids()
{
    gui::CResLoader& loader = resLoader();
    for (size_t i = 0; i < m_grids.size(); ++i)
    {
        // Definitions and grids are matched by index, so kLobbyGrids must keep the order of
        // m_grids and have an entry for each of its slots.
        const CLobbyGridDef& def = kLobbyGrids[i];
        scl::CGrid& grid = *m_grids[i];
        // The guard decides what a missing grid means. With the window guard or the node guard the
        // grid is skipped; with neither, a missing node throws and ends the load.
        if (def.guard == lobbyGuardWindow && !checkControlNode(def.path, scl::WIN(&grid)))
            continue;
        if (def.guard == lobbyGuardNode && !hasNode(def.path))
            continue;
        if (!hasNode(def.path))
            throwNullNode();
        loader.loadGrid(this, def.id, skinPath() + def.path, def.flags, grid);
        // Records the grid's bare skin place; LoadSkin adds the menu bar's height to it
        // afterwards.
        rememberSkinRect(scl::WIN(&grid));
        gui::CSkinLS::setGridColumnTitles(grid, def.prefix);
        if (i == gridTableInfo)
            loadAutoAdjustTag(def.path, scl::WIN(&grid));
    }
    for (int i : {gridGameTables, gridChinese, gridChineseOpenface, gridAll, gridMixed})
    {
        scl::CGrid& grid = *m_grids[i];
        // Guarded grids may have been skipped above, so the window and its view are tested before
        // use.
        if (!grid.isWindow() || !grid.tableView())
            continue;
        const int control = grid.findColumn("control");
        // A Qt header with this property on widens its last column to fill the spare width. It is
        // turned off only when "control" is the last column: at index 7 of 8, 7 + 1 >= 8 holds; at
        // index 6 it does not, and the header stays as it was.
        if (control >= 0 && control + 1 >= static_cast<int>(grid.columns().size()))
            grid.tableView()->horizontalHeader()->setStretchLastSection(false);
    }
}

void CMainLobby::pushStored(scl::CButtonsGroup& group, const char* key)
{
    // A missing setting reads as 0, and 0 or a negative value pushes nothing, so the group keeps
    // its current button.
    const int stored = cc::CAppSettings().getInt(key, 0);
    if (stored > 0)
        group.push(stored);
}

// A single button without a window makes the answer false. An empty list gives true.
bool CMainLobby::allWindows(std::initializer_list<scl::IButton*> buttons) const
{
    for (scl::IButton* b : buttons)
        if (!lobbyHasWindow(scl::WIN(b)))
            return false;
    return true;
}

void CMainLobby::loadServerStateControls()
{
    try
    {
        for (size_t i = 0; i < m_serverState.size(); ++i)
            loadStatic(-1, kLobbyServerStatePaths[i], 0, CStringUtf8(), *m_serverState[i]);
        // Set only after the last slot has loaded. An exception on the way skips this line, and
        // showServerState writes to the statics only when the flag is set. The paths must follow
        // the slots' order: 0 and 1 for the texts, 2 to 4 for the lobby server's pictures, 5 to 7
        // for the game server's.
        m_serverStateControlsLoaded = true;
    }
    catch (...)
    {
    }
}

void CMainLobby::loadStatusBar()
{
    if (!hasNode("/statusbar"))
        return;
    // The remembered status text is passed along, so a text set before the bar existed is not
    // lost.
    loadLobbyStatusBar(resLoader(), this, *this, skinPath(), m_statusBar, m_statusText);
    // LoadSkin calls this again at its end, once the menu bar's height has been added.
    placeLobbyBackground();
}

void CMainLobby::setStatusText(const CStringUtf8& text)
{
    // Stored before the window test, so the text is kept even without a bar and loadStatusBar can
    // hand it over later.
    m_statusText = text;
    if (m_statusBar.isWindow())
        m_statusBar.setItemText("state", lobbyStateText(*this, text));
}

void CMainLobby::loadGridColors()
{
    const std::pair<const char*, scl::CColor*> colors[] = {
        {"/game-tables-grid/activated-item", &m_gridColors[0]},
        {"/tournaments-grid/activated-item", &m_gridColors[1]},
        {"/sitandgo-grid/activated-item", &m_gridColors[2]},
        {"/my-tournaments-grid/activated-item", &m_gridColors[3]},
        {"/user-tournament-item", &m_userTournamentItemColor}};
    // Each colour is read in its own try block. A missing node or an empty attribute keeps that
    // field's previous colour and does not affect the others.
    for (const auto& [node, color] : colors)
    {
        try
        {
            if (!hasNode(node))
                throwNullNode();
            const CStringUtf8 text = resLoader().getAttributeValue(skinPath() + node, "color");
            if (!text.empty())
                *color = gui::parseColorValue(text);
        }
        catch (const EXmlException&)
        {
        }
    }
}

void CMainLobby::loadRatingColors()
{
    // Cleared before the node is tested, so a throw leaves no colours from the previous skin
    // behind.
    m_ratingColors.clear();
    const CStringUtf8 path = skinPath() + "/rating_colors";
    // The node is required. Nothing in loadSkinControls catches this, so without it the default
    // sorts and the menu rebuild that follow are not reached.
    if (!resLoader().hasNode(path))
        throwNullNode();
    m_ratingColors = readRatingColors(resLoader(), path);
}

// Sorts the table grids and sit-and-go by players, and tournaments by start with the opposite
// flag. Grids the skin left out have no window and are skipped.
void CMainLobby::applyDefaultSorts()
{
    for (int i :
         {gridGameTables, gridAll, gridMixed, gridRummy, gridChinese, gridChineseOpenface, gridSitAndGo})
        if (m_grids[i]->isWindow())
            m_grids[i]->setSortColumn("players", false);
    if (m_grids[gridTournaments]->isWindow())
        m_grids[gridTournaments]->setSortColumn("start", true);
}

} // namespace Poker::forms
