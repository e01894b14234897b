// The tiled lobby's base from the skin: its controls, the tab rows with the saved choices, the
// start, the skin reload and the state of the account and filter controls.

#include "forms/mainlobby/cmainlobbybase.h"

#include "clientcore/settings/cappsettings.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "utils/ttfiltertournaments.h"

#include <QCursor>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::EXmlException;

namespace
{
namespace tiledskin
{

lum::base::logging::CLogger s_logger("Forms.TiledLobby");

constexpr unsigned kHiddenFlag = 0x40;
constexpr unsigned kButtonFlags = 0x0B;
// Types passed to hasPendingRequest in EnableControls, which keeps the login and logout buttons
// disabled while their request is under way.
constexpr int kLoginRequest = 4;
constexpr int kLogoutRequest = 5;
constexpr const char* kProductTitle = "Kav Poker";

// A control object lives on even if the skin gave it no window, so a pointer check alone is not
// enough before using it.
bool exists(const scl::IWindow* window)
{
    return window && window->isWindow();
}

template <class T> bool exists(const std::unique_ptr<T>& control)
{
    return exists(scl::WIN(control.get()));
}

// True only if the whole row has windows. A row the skin left out fails the test, so InitDialog
// pushes no default in it.
template <size_t N> bool allExist(const std::array<std::unique_ptr<scl::IButton>, N>& row)
{
    return std::all_of(row.begin(), row.end(), [](const auto& b) { return exists(b); });
}

// A tab row of the skin: its node, its buttons' nodes, ids and texts, and its saved choice.
struct CRowDef
{
    const char* node;
    const char* const* buttons;
    int firstId;
    const char* const* texts;
    const char* key;
};

// The position in the list sets the button's id, from 10929 for fixed to 10932 for all. The saved
// choice is compared with that id, so a new order would change what a saved value selects. Here
// "all" comes last, which is why InitDialog pushes index 3.
const char* const kPotNodes[] = {"/fixed", "/pot_limit", "/unlimited", "/all"};
const char* const kPotTexts[] = {"dlg.mainlobby.btn-pot-type-fixed", "dlg.mainlobby.btn-pot-type-pot-limit",
                                 "dlg.mainlobby.btn-pot-type-unlimited", "dlg.mainlobby.btn-pot-type-all"};
// Must keep the order of kScheduledTexts, as both are read with one index. The ids run from 10967
// to 10971, directly below the sit and go row, so a sixth entry would take an id of that row.
const char* const kScheduledNodes[] = {"/all", "/regular", "/freeroll", "/satellite", "/special"};
const char* const kScheduledTexts[] = {
    "dlg.mainlobby.btn-scheduled-type-all", "dlg.mainlobby.btn-scheduled-type-regular",
    "dlg.mainlobby.btn-scheduled-type-freeroll", "dlg.mainlobby.btn-scheduled-type-satellite",
    "dlg.mainlobby.btn-scheduled-type-special"};
// Six entries with ids 10972 to 10977. The special tournament row starts at 10978, so there is no
// free id for one more.
const char* const kSngNodes[] = {"/all",      "/single_table", "/multiple_tables",
                                 "/heads_up", "/satellite",    "/special"};
const char* const kSngTexts[] = {"dlg.mainlobby.btn-sng-type-all",
                                 "dlg.mainlobby.btn-sng-type-single-table",
                                 "dlg.mainlobby.btn-sng-type-multiple-tables",
                                 "dlg.mainlobby.btn-sng-type-heads-up",
                                 "dlg.mainlobby.btn-sng-type-satellite",
                                 "dlg.mainlobby.btn-sng-type-special"};
// Three entries with ids 10978 to 10980; index 0 is the one InitDialog pushes if nothing was
// saved.
const char* const kSpecialNodes[] = {"/all", "/pro_duel", "/super_pro_battle"};
const char* const kSpecialTexts[] = {"dlg.mainlobby.btn-special-tourn-type.all",
                                     "dlg.mainlobby.btn-special-tourn-type.pro-duel",
                                     "dlg.mainlobby.btn-special-tourn-type.super-pro-battle"};
// The ids run from 10958 to 10962 in this order, so medium, at index 2, is 10960.
const char* const kStakesNodes[] = {"/all", "/high", "/medium", "/low", "/micro"};
const char* const kStakesTexts[] = {"dlg.mainlobby.btn-stakes-all", "dlg.mainlobby.btn-stakes-high",
                                    "dlg.mainlobby.btn-stakes-medium", "dlg.mainlobby.btn-stakes-low",
                                    "dlg.mainlobby.btn-stakes-micro"};
// These take the ids 10990 to 10994, and the money row begins at 10995, so the row cannot grow
// without moving one of the two.
const char* const kGroupNodes[] = {"/group_activity_all", "/group_activity_1", "/group_activity_2",
                                   "/group_activity_3", "/group_activity_4"};
const char* const kGroupTexts[] = {"dlg.mainlobby.btn-group-activity-all",
                                   "dlg.mainlobby.btn-group-activity-1", "dlg.mainlobby.btn-group-activity-2",
                                   "dlg.mainlobby.btn-group-activity-3",
                                   "dlg.mainlobby.btn-group-activity-4"};
// chooseDefaultMoneyType picks these buttons by index: 0 for play money, 1 for real money, 2 for
// cash game points and 3 for all. A new order has to be carried over there as well.
const char* const kMoneyNodes[] = {"/play_money", "/real_money", "/cash_game_points", "/all"};
const char* const kMoneyTexts[] = {"dlg.mainlobby.btn-mt-play", "dlg.mainlobby.btn-mt-real",
                                   "dlg.mainlobby.btn-mt-cgp", "dlg.mainlobby.btn-mt-all"};

// Runs one guarded step of the skin loading: a skin error leaves that control without window.
template <class F> void guarded(const char* what, F step)
{
    // Only skin errors end here; other exceptions go on to the caller. What the step did before
    // the error is not undone, so a step that builds several controls must clean up after itself.
    try
    {
        step();
    }
    catch (const EXmlException&)
    {
        LUM_LOG_INFO(s_logger, CStringUtf8("The skin has no ") + what + ": the lobby goes on without it");
    }
}

// Keeps a choice that was restored from the settings, and does nothing for an empty group or for a
// button without a window.
void pushIfNone(scl::CButtonsGroup& group, scl::IButton* button)
{
    if (!group.isEmpty() && group.getPushedIdx() < 0 && exists(scl::WIN(button)))
        group.push(button);
}

} // namespace tiledskin
} // namespace

// --- loading

void CMainLobbyBase::loadFilterControls()
{
    using tiledskin::guarded;
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // Each of these boxes is loaded in a guarded step of its own, so one missing from the skin
    // does not stop the others. The text is set after the load because the window must exist by
    // then.
    const struct
    {
        scl::ICheckBox* box;
        int id;
        const char* node;
        const char* text;
    } checks[] = {{m_chkHideFull.get(), 10820, "/chkhidefull", "dlg.mainlobby.chkhidefull"},
                  {m_chkHideEmpty.get(), 10821, "/chk-hide-empty", "dlg.mainlobby.chk-hide-empty"},
                  {m_chkShowReg.get(), 10822, "/chkshowreg", "dlg.mainlobby.chkshowreg"},
                  {m_chkHidePlayMoney.get(), 10986, "/chkhideplaymoney", "dlg.mainlobby.chkhideplaymoney"}};
    for (const auto& c : checks)
        guarded(c.node,
                [&]
                {
                    loader.loadCheckBox(this, c.id, path + c.node, tiledskin::kHiddenFlag, CStringUtf8(),
                                        *c.box);
                    scl::WIN(c.box)->setText(gui::CSkinLS::getText(c.text));
                });
    guarded("/st-filter-background",
            [&] {
                loader.loadStatic(this, -1, path + "/st-filter-background", 0, CStringUtf8(),
                                  *m_stFilterBackground);
            });
    // The use-filter box and the filter button stand or fall together.
    guarded("/chkusefilter",
            [&]
            {
                loader.loadCheckBox(this, 10948, path + "/chkusefilter", 0, CStringUtf8(), *m_chkUseFilter);
                scl::WIN(m_chkUseFilter.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.chkusefilter"));
                scl::CTRL(m_chkUseFilter.get())
                    ->setToolTip(gui::CSkinLS::getText("dlg.mainlobby.chkusefilter.tooltip"));
                // The inner try exists for the box loaded just above: if the button fails, the box
                // already has a window and would stay behind alone.
                try
                {
                    loader.loadButton(this, 10949, path + "/btn_filter", tiledskin::kButtonFlags,
                                      CStringUtf8(), *m_btnFilter);
                    scl::WIN(m_btnFilter.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-filter"));
                    scl::CTRL(m_btnFilter.get())
                        ->setToolTip(gui::CSkinLS::getText("dlg.mainlobby.btn-filter.tooltip"));
                }
                catch (const EXmlException&)
                {
                    scl::WIN(m_chkUseFilter.get())->destroyWindow();
                    // Passed on so that the outer guarded step logs the failure; the message names
                    // /chkusefilter even when the button was the missing node.
                    throw;
                }
            });
    guarded("/edt_name_filter",
            [&]
            {
                loader.loadEdit(this, 10982, path + "/edt_name_filter", 0, CStringUtf8(), *m_edtNameFilter);
                m_edtNameFilter->setPlaceholderText(gui::CSkinLS::getText("dlg.mainlobby.edt-name-filter"));
            });
    guarded("/lbltableslist", [&]
            { loader.loadStatic(this, -1, path + "/lbltableslist", 0, CStringUtf8(), *m_lblTablesList); });
    // Entries without a text are the values, which are filled in while the lobby runs; the
    // captions get their fixed text here.
    const struct
    {
        scl::IStatic* label;
        int id;
        const char* node;
        const char* text;
    } counters[] = {{m_lblTables.get(), 10816, "/lbltables", nullptr},
                    {m_lblCapTables.get(), 10812, "/lblcaptables", "dlg.mainlobby.lblcaptables"},
                    {m_lblOnline.get(), 10817, "/lblonline", nullptr},
                    {m_lblCapOnline.get(), 10813, "/lblcaponline", "dlg.mainlobby.lblcaponline"},
                    {m_lblSeated.get(), 10818, "/lblseated", nullptr},
                    {m_lblCapSeated.get(), 10814, "/lblcapseated", "dlg.mainlobby.lblcapseated"},
                    {m_lblTime.get(), 10819, "/lbltime", nullptr},
                    {m_lblCapTime.get(), 10815, "/lblcaptime", "dlg.mainlobby.lblcaptime"}};
    for (const auto& c : counters)
    {
        // Required: a missing node ends the loading here.
        if (!loader.hasNode(path + c.node))
            throw lum::base::xml::EXmlNullNode();
        loader.loadStatic(this, c.id, path + c.node, 0, CStringUtf8(), *c.label);
        if (c.text)
            scl::WIN(c.label)->setText(gui::CSkinLS::getText(c.text));
    }
}

void CMainLobbyBase::loadTabRows()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // Loads one row and, on the first load only, fills its group. The row as a whole is optional,
    // but once its node exists each of its buttons is required.
    const auto loadRow = [&](const char* node, const char* const* nodes, const char* const* texts,
                             int firstId, auto& row, scl::CButtonsGroup& group, const char* key)
    {
        if (loader.hasNode(path + node))
            for (size_t i = 0; i < row.size(); ++i)
            {
                const CStringUtf8 full = path + node + nodes[i];
                // This is thrown outside a guarded step, so an incomplete row ends loadTabRows and
                // the rows after it are not loaded.
                if (!loader.hasNode(full))
                    throw lum::base::xml::EXmlNullNode();
                // The id follows from the index: the third stakes button gets 10958 + 2 = 10960.
                // Saved choices are compared with these ids.
                loader.loadButton(this, firstId + static_cast<int>(i), full, tiledskin::kButtonFlags,
                                  CStringUtf8(), *row[i]);
                scl::WIN(row[i].get())->setText(gui::CSkinLS::getText(texts[i]));
            }
        // On a skin reload the group already holds the buttons. Adding them again or pushing the
        // saved choice would disturb the current selection, which ReloadSkin restores by itself.
        if (!group.isEmpty())
            return;
        // The first load: the row's buttons join their group and the saved choice is pushed.
        for (auto& b : row)
            group.add({b.get()});
        // 0 stands for no saved choice. The group then stays without a pushed button, and
        // InitDialog pushes the default later.
        const int saved = cc::CAppSettings().getInt(key, 0);
        if (saved > 0)
            for (auto& b : row)
                if (tiledskin::exists(b) && scl::WIN(b.get())->ctrlID() == saved)
                    group.push(b.get());
    };
    loadRow("/pot_type_tabs", tiledskin::kPotNodes, tiledskin::kPotTexts, 10929, m_potTypeTabs,
            m_potTypeGroup, "Lobby/PotType");
    loadRow("/scheduled_type_tabs", tiledskin::kScheduledNodes, tiledskin::kScheduledTexts, 10967,
            m_scheduledTypeTabs, m_scheduledTypeGroup, "Lobby/ScheduledType");
    loadRow("/sng_type_tabs", tiledskin::kSngNodes, tiledskin::kSngTexts, 10972, m_sngTypeTabs,
            m_sngTypeGroup, "Lobby/SnGType");
    loadRow("/special_tourn_type_tabs", tiledskin::kSpecialNodes, tiledskin::kSpecialTexts, 10978,
            m_specialTournTypeTabs, m_specialTournTypeGroup, "Lobby/SpecialTournType");
    loadRow("/stakes_tabs", tiledskin::kStakesNodes, tiledskin::kStakesTexts, 10958, m_stakesTabs,
            m_stakesGroup, "Lobby/Stakes");
    loadRow("/group_activity_tabs", tiledskin::kGroupNodes, tiledskin::kGroupTexts, 10990,
            m_groupActivityTabs, m_groupActivityGroup, "Lobby/GroupActivity");
    tiledskin::guarded(
        "/btn_play_money",
        [&]
        {
            loader.loadButton(this, 10957, path + "/btn_play_money", tiledskin::kButtonFlags, CStringUtf8(),
                              *m_btnPlayMoney);
            scl::WIN(m_btnPlayMoney.get())->setText(gui::CSkinLS::getText("dlg.mainlobby.btn-play-money"));
            // Read from the button just loaded, so a reload takes over the colour of the new skin.
            m_playMoneyTextColor = scl::WIN(m_btnPlayMoney.get())->font().color();
        });
    loadRow("/money_type_tabs", tiledskin::kMoneyNodes, tiledskin::kMoneyTexts, 10995, m_moneyTypeTabs,
            m_moneyTypeGroup, "Lobby/MoneyType");
}

void CMainLobbyBase::loadAccountArea()
{
    using tiledskin::guarded;
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // Checks the node and returns its full path, so it can stand directly in a load call. A
    // missing node throws, and unlike the guarded steps below this ends the whole loading.
    const auto required = [&](const char* node)
    {
        if (!loader.hasNode(path + node))
            throw lum::base::xml::EXmlNullNode();
        return path + node;
    };
    const struct
    {
        scl::IButton* button;
        int id;
        const char* node;
        const char* text;
    } buttons[] = {{m_btnCashier.get(), 40105, "/btn_cashier", "dlg.mainlobby.btn-cashier"},
                   {m_btnLogin.get(), 40101, "/btn_login", "dlg.mainlobby.btn-login"},
                   {m_btnLogout.get(), 40111, "/btn_logout", "dlg.mainlobby.btn-logout"}};
    // All three buttons are required. EnableControls decides later which of login and logout is
    // shown.
    for (const auto& b : buttons)
    {
        loader.loadButton(this, b.id, required(b.node), tiledskin::kButtonFlags, CStringUtf8(), *b.button);
        scl::WIN(b.button)->setText(gui::CSkinLS::getText(b.text));
    }
    const QCursor hand(Qt::PointingHandCursor);
    // Bits that can be combined: the rating text has cursor | rating, 1 + 4 = 5, and each bit is
    // tested on its own below.
    enum
    {
        none = 0,
        cursor = 1,
        hiddenTag = 2,
        rating = 4
    };
    // The table's order is the loading order. An id of -1 is used for the pictures that carry no
    // control id of their own here.
    const struct
    {
        scl::IStatic* label;
        int id;
        const char* node;
        const char* text;
        int extra;
    } statics[] = {{m_stPlayerAvatar.get(), 40128, "/player-avatar", nullptr, cursor},
                   {m_stPlayerInfoImage.get(), -1, "/st-player-info-image", nullptr, cursor},
                   {m_stAvatarMask.get(), -1, "/st-avatar-mask", nullptr, none},
                   {m_stPlayerNick.get(), 40132, "/player-nick", nullptr, none},
                   {m_stPlayerRatingImageLabel.get(), 40131, "/player-rating-img-label", nullptr, cursor},
                   {m_stPlayerRatingLabel.get(), 40129, "/player-rating-label",
                    "dlg.mainlobby.player-rating-label", cursor},
                   {m_stPlayerRatingText.get(), 40130, "/player-rating-txt", nullptr, cursor | rating},
                   {m_stPlayerLevelLabel.get(), 40133, "/player-level-label",
                    "dlg.mainlobby.player-level-label", cursor},
                   {m_stPlayerLevelText.get(), 40134, "/player-level-txt", nullptr, cursor},
                   {m_stPlayerPlayMoneyLabel.get(), 40135, "/player-play-money-label",
                    "dlg.mainlobby.player-play-money-label", hiddenTag},
                   {m_stPlayerPlayMoney.get(), 40136, "/player-play-money", nullptr, none},
                   {m_stPlayerRealMoneyLabel.get(), 40137, "/player-real-money-label",
                    "dlg.mainlobby.player-real-money-label", hiddenTag},
                   {m_stPlayerRealMoney.get(), 40138, "/player-real-money", nullptr, none},
                   {m_stPlayerCustomMoney1Label.get(), 40139, "/player-custom-money1-label",
                    "dlg.mainlobby.player-custom-money1-label", hiddenTag},
                   {m_stPlayerCustomMoney1.get(), 40140, "/player-custom-money1", nullptr, none},
                   {m_stPlayerCustomMoney2Label.get(), 40141, "/player-custom-money2-label",
                    "dlg.mainlobby.player-custom-money2-label", hiddenTag},
                   {m_stPlayerCustomMoney2.get(), 40142, "/player-custom-money2", nullptr, none}};
    for (const auto& s : statics)
    {
        loader.loadStatic(this, s.id, required(s.node), 0, CStringUtf8(), *s.label);
        scl::IWindow* window = scl::WIN(s.label);
        if (s.text)
            window->setText(gui::CSkinLS::getText(s.text));
        if (s.extra & cursor)
            window->setCursor(hand);
        // Records that the skin itself hides this label. The state is taken right after the load,
        // before other code can show or hide the window.
        if ((s.extra & hiddenTag) && window->isHidden())
            window->setCtrlTag("H");
        if (s.extra & rating)
        {
            // The rating strip follows the rating text.
            m_playerRating.load(loader, required("/player-rating-img"));
            m_playerRating.loadTexts(*this);
        }
    }
    createBanner(this, 10941, path + "/banner_one");
    createSecondBanner(this, 10942, path + "/banner_two");
    IMainLobbyManager* manager = mainLobbyManager();
    // Loads a banner and then its page. A banner missing from the skin throws in loadBanner, so no
    // page is asked for it. Without a manager the banner stays without a page until onNTReady
    // tries again.
    const auto loadBannerAt = [&](scl::IBanner& banner, int id, const char* node)
    {
        guarded(node,
                [&]
                {
                    loader.loadBanner(this, id, path + node, 0, banner);
                    if (manager)
                        manager->loadBannerPage(&banner);
                });
    };
    loadBannerAt(*m_bannerInfo, 10943, "/banner_info");
    const char* const bannerNodes[] = {"/banner1", "/banner2", "/banner3", "/banner4"};
    // The ids are 10944 to 10947, and 10948 already belongs to the use-filter box. bannerNodes
    // also has just four entries, so m_banners cannot grow without changes to both.
    for (size_t i = 0; i < m_banners.size(); ++i)
        loadBannerAt(*m_banners[i], 10944 + static_cast<int>(i), bannerNodes[i]);
    // The jackpot controls are required again, while the chat window after them may be missing.
    loader.loadStatic(this, 10952, required("/jackpot-background"), 0, CStringUtf8(), *m_stJackpotBackground);
    loader.loadStatic(this, 10953, required("/jackpot-label"), 0, CStringUtf8(), *m_stJackpotLabel);
    guarded("/chatwindow",
            [&]
            {
                loader.loadRichEdit(this, 10807, path + "/chatwindow", 0, *m_chatWindow);
                m_chatWindow->setReadOnly(true);
                m_chatWindow->setVerticalScrollBarPolicy(0);
            });
}

// Runs for the first load and for reloads. The controls are loaded first, then the tab bars and
// the base class's part, and the layout is computed at the end, when the windows are in place.
void CMainLobbyBase::LoadSkin()
{
    loadFilterControls();
    loadTabRows();
    // Filled while the panels are loaded and then handed to the tab bars, so the two calls must
    // stay in this order.
    std::map<int, bool> showMainControls;
    loadGameTypeTabBarPanels(showMainControls);
    // Has to be read before registerTabBarLayoutGroups, because an empty layout is the sign of a
    // first load. The value is used again further down.
    const bool firstLoad = m_layout.isEmpty();
    if (firstLoad)
        registerTabBarLayoutGroups();
    else
        placeTabRowGroups(true);
    const std::map<int, GameTypeTabButton*> topRow = loadGameTypeTabBars(!firstLoad, showMainControls);
    // The buttons are added only to an empty group, so a reload does not add them twice.
    if (m_gameTypeButtonsGroup.isEmpty())
        for (CButtonPtr& b : m_gameTypeTabs)
            m_gameTypeButtonsGroup.add({b.get()});
    loadAccountArea();
    // The panel is optional and is loaded with the current skin each time it is present.
    if (m_customTextMessagePanel)
        resLoader().loadControl(this, -1, 0, m_customTextMessagePanel);
    gui::CWidgetPokerDialog::LoadSkin();
    if (firstLoad && !topRow.empty())
    {
        // The map is sorted by its key, so begin() is the button with the lowest key in the top
        // row. Its id is the default when no tab was saved.
        const int first = scl::WIN(topRow.begin()->second->button)->ctrlID();
        int saved = cc::CAppSettings().getInt("Lobby/GameType", first);
        // A saved tab this lobby lacks (another lobby's, or gone from the skin) opens the first tab.
        const bool known = std::any_of(m_gameTypeTabButtons.begin(), m_gameTypeTabButtons.end(),
                                       [saved](const GameTypeTabButton* t) {
                                           return tiledskin::exists(scl::WIN(t->button)) &&
                                                  scl::WIN(t->button)->ctrlID() == saved;
                                       });
        if (!known)
            saved = first;
        // The tab is selected before the type rows are looked at, since the checks below ask which
        // tab is pushed now.
        selectGameType(saved);
        scl::IButton* pushed = m_gameTypeButtonsGroup.getPushedButton();
        const auto isPushed = [pushed](const CButtonPtr& b)
        { return tiledskin::exists(b) && pushed == b.get(); };
        // A type restored from the settings was only pushed in its group; calling the click
        // handler makes it take effect for the opened tab. Other tabs leave it until they are
        // selected.
        if (isPushed(m_gameTypeTabs[kTournamentsTab]) && m_scheduledTypeGroup.getPushedIdx() >= 0)
            scheduledTypeTabClicked(m_scheduledTypeGroup.getPushedID());
        if (isPushed(m_gameTypeTabs[kSitAndGoTab]) && m_sngTypeGroup.getPushedIdx() >= 0)
            sitAndGoTypeTabClicked(m_sngTypeGroup.getPushedID());
    }
    else if (!firstLoad)
    {
        // A reload keeps the registered layout groups and refreshes them instead of registering
        // them again.
        m_layout.refresh();
    }
    m_layout.layout();
    loadRatingColors();
}

// --- start and reload

void CMainLobbyBase::InitDialog()
{
    // An exception thrown during the start and derived from std::exception ends in the handler
    // below, which logs it, tells the user and closes the form.
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
        // Comes after the base class's start and before the first list request below, so the money
        // choice is already set when that request is made.
        chooseDefaultMoneyType();
        for (const CButtonPtr& b : m_moneyTypeTabs)
            if (tiledskin::exists(b))
                scl::WIN(b.get())->showWindow(false);
        if (tiledskin::exists(m_btnPlayMoney))
            scl::WIN(m_btnPlayMoney.get())->showWindow(false);
        // The pot row has "all" at index 3, while the other rows have it at index 0. A choice from
        // the settings stays, as pushIfNone acts only on a group without a pushed button.
        if (tiledskin::allExist(m_potTypeTabs))
            tiledskin::pushIfNone(m_potTypeGroup, m_potTypeTabs[3].get());
        if (tiledskin::allExist(m_scheduledTypeTabs))
            tiledskin::pushIfNone(m_scheduledTypeGroup, m_scheduledTypeTabs[0].get());
        if (tiledskin::allExist(m_sngTypeTabs))
            tiledskin::pushIfNone(m_sngTypeGroup, m_sngTypeTabs[0].get());
        if (tiledskin::allExist(m_specialTournTypeTabs))
            tiledskin::pushIfNone(m_specialTournTypeGroup, m_specialTournTypeTabs[0].get());
        // These two rows are not tested as a whole; pushIfNone checks the one button it would
        // push.
        tiledskin::pushIfNone(m_stakesGroup, m_stakesTabs[0].get());
        tiledskin::pushIfNone(m_groupActivityGroup, m_groupActivityTabs[0].get());
        updatePlayerInfo();
        updateTimerIntervals();
        // The handler is called once by hand, so its work is done at once and not only after the
        // first 1000 milliseconds.
        if (scl::CTimer* clock = setTimer(m_clockTimerId, 1000, true))
            onTimerFired(clock);
        if (tiledskin::exists(m_edtNameFilter))
        {
            scl::WIN(m_edtNameFilter.get())->showWindow(false);
            m_edtNameFilter->setMaxLength(30);
        }
        // Null stands for the start: if the connections are already up, no notice will come for
        // them, so the lists are requested from here.
        onNTConnectionStateChanged(nullptr);
        EnableControls();
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(tiledskin::s_logger, "The tiled lobby cannot start: " + CStringUtf8(e.what()));
        // The skin's own text: the loader's message (skin nodes, file paths) goes to the log only.
        showError(errorText(e) + "\n" + gui::CSkinLS::getText("common-string.app-will-terminate"),
                  tiledskin::kProductTitle);
        // The error text is shown before the form closes with -1, so the user learns the reason
        // first.
        closeForm(-1);
    }
}

// The money tab and play-money mode of the room's default money. Before the room's currencies are in
// the default is unknown: the "all" tab stands in until they arrive (a saved tab stays).
void CMainLobbyBase::chooseDefaultMoneyType()
{
    IMainLobbyManager* manager = mainLobbyManager();
    // '_' stands for a default that is not known, and a missing manager is treated the same way. A
    // value of 0 also counts as unknown.
    const int32_t moneyType = manager ? manager->defaultMoneyType() : '_';
    const bool known = moneyType != '_' && moneyType != 0;
    if (tiledskin::allExist(m_moneyTypeTabs) &&
        (m_moneyTypeGroup.getPushedIdx() < 0 || m_moneyTypeAwaitsDefault))
    {
        // A known money type without a tab of its own also gets the "all" tab, but then nothing is
        // awaited any more. With '_' the same tab is pushed and the flag stays set for the next
        // currencies notice.
        m_moneyTypeGroup.push(moneyType == 'P'   ? m_moneyTypeTabs[0].get()
                              : moneyType == 'R' ? m_moneyTypeTabs[1].get()
                              : moneyType == 'A' ? m_moneyTypeTabs[2].get()
                                                 : m_moneyTypeTabs[3].get());
        m_moneyTypeAwaitsDefault = !known;
    }
    // The click handler does the switch, so leaving play-money mode at the start takes the same
    // path as a click on the button.
    if (moneyType == 'R' && m_playMoneyMode)
        playMoneyButtonClicked();
}

void CMainLobbyBase::onNTCurrenciesUpdated()
{
    if (!m_moneyTypeAwaitsDefault)
        return;
    chooseDefaultMoneyType();
    if (!m_moneyTypeAwaitsDefault)
        applyFilter();
}

// Remembers the pushed button of each group, lets the base class reload, and then restores the
// selection and the states that depend on it.
void CMainLobbyBase::ReloadSkin(bool reloadResources)
{
    scl::CButtonsGroup* groups[] = {&m_gameTypeButtonsGroup, &m_moneyTypeGroup,    &m_potTypeGroup,
                                    &m_scheduledTypeGroup,   &m_sngTypeGroup,      &m_specialTournTypeGroup,
                                    &m_stakesGroup,          &m_groupActivityGroup};
    // One entry for each of the eight groups; a ninth group needs a larger array. The value -1
    // means that there is nothing to restore.
    std::array<int, 8> pushed{};
    for (size_t i = 0; i < std::size(groups); ++i)
        pushed[i] = groups[i]->isEmpty() ? -1 : groups[i]->getPushedIdx();
    gui::CWidgetPokerDialog::ReloadSkin(reloadResources);
    // The size is checked again after the reload. A remembered index 3, for example, is pushed
    // only if the group has at least four buttons.
    for (size_t i = 0; i < std::size(groups); ++i)
        if (pushed[i] >= 0 && static_cast<size_t>(pushed[i]) < groups[i]->size())
            groups[i]->pushByIdx(static_cast<unsigned>(pushed[i]));
    // The flag is set first because the click handler switches the mode. Running it from
    // play-money mode leads back to the current mode and brings the reloaded controls in line with
    // it.
    if (!m_playMoneyMode)
    {
        m_playMoneyMode = true;
        playMoneyButtonClicked();
    }
    updatePlayerInfo();
    // Runs after the groups are restored, so that it works with the selected buttons and not with
    // the state the reload left.
    applyGameTypeSelection();
    selectGameType(m_gameTypeButtonsGroup.isEmpty() ? -1 : m_gameTypeButtonsGroup.getPushedID());
    // A visible message panel is brought to the front again, as the reloaded controls may lie
    // above it.
    if (m_customTextMessagePanel)
        if (scl::IWindow* panel = scl::WIN(m_customTextMessagePanel);
            tiledskin::exists(panel) && !panel->isHidden())
            panel->raise();
}

void CMainLobbyBase::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    IMainLobbyModel* model = lobbyModel();
    // Both flags start from a ready model. Because loggedIn includes configured, the title code
    // below can use the model without another null check.
    const bool configured = model && model->isReady();
    const bool loggedIn = configured && model->isLoggedIn();
    const bool mayLogIn = configured && !loggedIn;
    const auto pending = [model](int type) { return model && model->hasPendingRequest(type); };
    using tiledskin::exists;
    if (exists(m_btnLogin))
    {
        scl::WIN(m_btnLogin.get())->showWindow(mayLogIn);
        // While a login request is pending the button stays visible but disabled, so a second
        // click cannot send another one.
        scl::WIN(m_btnLogin.get())->setEnabled(mayLogIn && !pending(tiledskin::kLoginRequest));
    }
    if (exists(m_btnLogout))
    {
        scl::WIN(m_btnLogout.get())->showWindow(!mayLogIn);
        scl::WIN(m_btnLogout.get())->setEnabled(!mayLogIn && !pending(tiledskin::kLogoutRequest));
    }
    // These two need only a ready model, not a logged-in player.
    for (const CButtonPtr* b : {&m_btnCashier, &m_btnAccountExtra})
        if (exists(*b))
            scl::WIN(b->get())->setEnabled(configured);
    if (exists(m_chkUseFilter))
    {
        // Picks the filter that belongs to the shown view. The cast gives the branches a common
        // type, since the filters are objects of different classes behind TTFilter.
        const utils::TTFilter* filter = nullptr;
        if (isTournamentsView())
            filter = isMyTournamentsView()
                         ? static_cast<const utils::TTFilter*>(&utils::playerTournamentsFilter())
                     : isSitAndGoView() ? &utils::sitAndGoTournamentsFilter()
                                        : &utils::tournamentsFilter();
        else
            filter = isChineseTablesView()     ? &utils::chineseTablesFilter()
                     : isChineseOFTablesView() ? &utils::chineseOFTablesFilter()
                                               : &utils::tablesFilter();
        // With no active option in that filter the box would have no effect, so it is disabled.
        // The test is repeated at each call because the view may have changed.
        scl::WIN(m_chkUseFilter.get())->setEnabled(filter->hasActiveOptions());
    }
    if (scl::IWindow* window = dialogWindow(); exists(window))
    {
        CStringUtf8 title = model ? model->productTitle() : CStringUtf8();
        if (title.empty())
            title = tiledskin::kProductTitle;
        // The logged-in title is built from a skin text with the product title and the player's
        // name, so the fallback title has to be settled first.
        if (loggedIn)
            title = lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.mainlobby.fullwindowtitle"),
                                                  title, model->playerName());
        // EnableControls can run often, so the window's title is set only when it really differs.
        if (window->text() != title)
            window->setText(title);
    }
    if (exists(m_lblTablesList))
    {
        // Counts the rows left after filtering, from the tournaments or the tables list depending
        // on the view.
        const size_t rows = isTournamentsView() ? m_tournaments.FltCount() : m_tables.FltCount();
        scl::WIN(m_lblTablesList.get())
            ->setText(
                lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.mainlobby.lbltableslist"),
                                              CStringUtf8::fromUInt32(static_cast<uint32_t>(rows), 10)));
    }
}

} // namespace Poker::forms
