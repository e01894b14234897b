// The common controls of the table skin: top bar, chat and tabs, action buttons, rebuy and
// tournament clock, club, prize pool and mini-game controls.
#include "forms/table/window/ctabledialogcommon.h"

#include "clientcore/settings/cappsettings.h"
#include "config/valueconverters.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "lum/xml/exmlexception.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "table/cgamedatahelperbase.h"
#include "table/chat/lobbychatprocessor.h"
#include "table/chat/tablestatisticswriter.h"
#include "table/ctablegraphicsdatabase.h"
#include "utils/pokerformatter.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::xml::EXmlException;

extern lum::base::logging::CLogger s_tableCommonLogger;

namespace
{

constexpr unsigned kHidden = 64;

} // namespace

CStringUtf8 CTableDialogCommon::textIfAny(const char* id) const
{
    return hasText(id) ? getText(id) : CStringUtf8();
}

void CTableDialogCommon::setInfoTip(scl::IWindow* control, const CStringUtf8& id)
{
    const CStringUtf8 tip = id + ".info-tip";
    if (hasWindowOf(control) && hasText(tip))
        if (auto* c = dynamic_cast<scl::IControl*>(control))
            c->setToolTip(getText(tip));
}

scl::IWindow* CTableDialogCommon::controlAt(const CStringUtf8& relativePath) const
{
    for (scl::IWindow* child : const_cast<CTableDialogCommon*>(this)->childWindows())
        if (child->ctrlTag() == relativePath)
            return child;
    return nullptr;
}

bool CTableDialogCommon::mayConfirmBuyIns() const
{
    if (!m_dataHelper)
        return false;
    const bool manager = m_dataHelper->isClientClubManager();
    if (m_tableInfo.m_flags & 0x10000)
        return manager;
    return manager || m_dataHelper->isClientTableCreator();
}

void CTableDialogCommon::LoadSkin()
{
    int pushedTab = -1;
    if (!m_tabButtons.isEmpty() && m_tabButtons.isWindow())
        pushedTab = m_tabButtons.getPushedIdx();

    gui::CTableDialogBase::LoadSkin();
    buildAvatarContextMenu();

    try
    {
        std::map<CStringUtf8, scl::CImage> characters;
        if (resLoader().loadImageCharMap(skinPath() + "/bank_up_characters", characters))
            m_bankUpCharacters = std::move(characters);
    }
    catch (const EXmlException&)
    {
    }

    loadTopBar();
    loadChatAndTabsContent();
    loadActionButtons();
    loadRebuyAndClock();
    loadTabs();
    readSkinAttributes();
    loadClubControls(true);
    if (pushedTab >= 0)
        m_tabButtons.pushByIdx(unsigned(pushedTab));
    else
        m_tabButtons.push(kChatTabId);
    loadClubControls(false);
    loadPrizePoolAndMiniGames();

    m_hasChatSelectorPanel = false;
    for (const char* suffix : {"", "_vertical", "_chinese"})
        if (resLoader().hasNode(CStringUtf8("/tablechatselectorpanel") + suffix))
            m_hasChatSelectorPanel = true;

    if (resLoader().hasNode(skinPath() + "/btn-rebuy-threashold"))
    {
        resLoader().loadButton(this, 41674, skinPath() + "/btn-rebuy-threashold", kHidden,
                               getText("dlg.table.btn-rebuy"), *m_btnRebuyThreshold);
        scl::WIN(m_btnRebuyThreshold.get())->setCtrlTag("/btn-rebuy-threashold");
    }

    afterLoadSkin();
    updateSeatOptionControls();
    SetActionControls(false);

    const std::list<gui::IPokerPanel*> copy = m_panels;
    for (gui::IPokerPanel* panel : copy)
        if (!reloadPanel(panel))
        {
            m_panels.remove(panel);
            if (auto* form = dynamic_cast<scl::IForm*>(panel);
                form && hasWindowOf(dynamic_cast<scl::IWindow*>(panel)))
                form->closeForm(-1);
        }
}

// The row helpers: "always" loads (a node the skin lacks leaves the control without a window),
// "has node" loads only when the node exists (an earlier window stays), "loads" destroys an earlier
// window when the node is missing.
namespace
{

enum class ERow
{
    always,
    hasNode,
    loads
};

} // namespace

#define KAV_TABLE_ROW(CONDITION, RELATIVE, CONTROL, LOAD)                                                    \
    do                                                                                                       \
    {                                                                                                        \
        const CStringUtf8 rel_(RELATIVE);                                                                    \
        scl::IWindow* window_ = scl::WIN(CONTROL);                                                           \
        const CStringUtf8 path_ = skinPath() + rel_;                                                         \
        bool go_ = true;                                                                                     \
        if ((CONDITION) == ERow::loads)                                                                      \
            go_ = checkControlNode(rel_, window_);                                                           \
        else if ((CONDITION) == ERow::hasNode)                                                               \
            go_ = resLoader().hasNode(path_);                                                                \
        if (go_)                                                                                             \
        {                                                                                                    \
            try                                                                                              \
            {                                                                                                \
                LOAD;                                                                                        \
                window_->setCtrlTag(rel_);                                                                   \
            }                                                                                                \
            catch (const lum::base::xml::EElementNotFound&)                                                  \
            {                                                                                                \
                if ((CONDITION) != ERow::always)                                                             \
                    throw;                                                                                   \
            }                                                                                                \
        }                                                                                                    \
    } while (0)

void CTableDialogCommon::loadTopBar()
{
    gui::CResLoader& l = resLoader();
    const bool tournament = isTournament();
    const bool chinese = isChineseGame();

    KAV_TABLE_ROW(ERow::always, "/btngoto", m_btnGoto.get(),
                  l.loadButton(this, 11612, path_, 0, CStringUtf8(), *m_btnGoto));
    if (hasWindowOf(scl::WIN(m_btnGoto.get())))
        scl::WIN(m_btnGoto.get())->setText(getText("dlg.table.btn-view-lobby"));
    if (tournament)
    {
        KAV_TABLE_ROW(ERow::hasNode, "/btnhome", m_btnHome.get(),
                      l.loadButton(this, 11614, path_, 0, CStringUtf8(), *m_btnHome));
        if (hasWindowOf(scl::WIN(m_btnHome.get())))
            scl::WIN(m_btnHome.get())->setText(getText("dlg.table.btn-home"));
    }
    KAV_TABLE_ROW(
        ERow::hasNode, "/btnmenu", m_btnMenu.get(),
        l.loadButton(this, 11707, path_, 0, CStringUtf8(), *m_btnMenu, getText("dlg.table.btn-menu")));
    setInfoTip(scl::WIN(m_btnMenu.get()), "dlg.table.btn-menu");
    KAV_TABLE_ROW(ERow::hasNode, "/btnaccount", m_btnAccount.get(),
                  l.loadButton(this, 11754, path_, 0, CStringUtf8(), *m_btnAccount));
    KAV_TABLE_ROW(ERow::hasNode, "/btnwallet", m_btnWallet.get(),
                  l.loadButton(this, 11755, path_, 0, CStringUtf8(), *m_btnWallet));
    if (!tournament)
    {
        KAV_TABLE_ROW(ERow::loads, "/btn-request-action", m_btnRequestAction.get(),
                      l.loadButton(this, 41672, path_, kHidden, CStringUtf8(), *m_btnRequestAction,
                                   textIfAny("dlg.table.btn-request-action")));
        KAV_TABLE_ROW(ERow::loads, "/btn-add-money", m_btnAddMoney.get(),
                      l.loadButton(this, 41673, path_, kHidden, CStringUtf8(), *m_btnAddMoney,
                                   textIfAny("dlg.table.btn-add-money")));
    }
    if (tournament)
        KAV_TABLE_ROW(ERow::hasNode, "/btn-tournament-info", m_btnTournamentInfo.get(),
                      l.loadButton(this, 11757, path_, 0, CStringUtf8(), *m_btnTournamentInfo,
                                   getText("dlg.table.btn-tournament-info")));
    if (!tournament)
        KAV_TABLE_ROW(ERow::loads, "/btn-table-info", m_btnTableInfo.get(),
                      l.loadButton(this, 11774, path_, 0, CStringUtf8(), *m_btnTableInfo,
                                   getText("dlg.table.btn-table-info")));
    if (l.hasNode(skinPath() + "/st_connection_state"))
    {
        KAV_TABLE_ROW(ERow::hasNode, "/st_connection_state", m_stConnectionState.get(),
                      l.loadStatic(this, -1, path_, 0, CStringUtf8(), *m_stConnectionState));
        if (m_stConnectionState->images().rows() != 5)
            throw EXmlException("Node " + skinPath() +
                                "/st_connection_state must contain 5-rows Image Matrix!");
        // A loaded icon shows no level yet; its box holds the picture alone, the level is its tip.
        m_connectionQualityShown = -1;
    }
    KAV_TABLE_ROW(ERow::always, "/btnreplay", m_btnReplay.get(),
                  l.loadButton(this, 11652, path_, 0, CStringUtf8(), *m_btnReplay));
    if (hasWindowOf(scl::WIN(m_btnReplay.get())))
        scl::WIN(m_btnReplay.get())
            ->setText(chinese && hasText("dlg.table.btn-replay-chinese")
                          ? getText("dlg.table.btn-replay-chinese")
                          : getText("dlg.table.btn-replay"));
    setInfoTip(scl::WIN(m_btnReplay.get()), "dlg.table.btn-replay");
    KAV_TABLE_ROW(ERow::always, "/btnback", m_btnBack.get(),
                  l.loadButton(this, 11613, path_, kHidden, getText("dlg.table.btnback"), *m_btnBack));
    KAV_TABLE_ROW(
        ERow::hasNode, "/btnbackanywhere", m_btnBackAnywhere.get(),
        l.loadButton(this, 11724, path_, kHidden, getText("dlg.table.btnback-anywhere"), *m_btnBackAnywhere));
    if (hasWindowOf(scl::WIN(m_btnBackAnywhere.get())))
        if (auto* c = dynamic_cast<scl::IControl*>(m_btnBackAnywhere.get()))
            c->setToolTip(getText("dlg.table.btnback-anywhere-tip"));
    const bool commonStandUp = !chinese && hasText("dlg.table.btn-stand-up.common");
    KAV_TABLE_ROW(
        ERow::always, "/btn-standup", m_btnStandUp.get(),
        l.loadButton(this, 11680, path_, kHidden, CStringUtf8(), *m_btnStandUp,
                     getText(commonStandUp ? "dlg.table.btn-stand-up.common" : "dlg.table.btn-stand-up")));
    KAV_TABLE_ROW(ERow::always, "/btn-confirm-playing", m_btnConfirmPlaying.get(),
                  l.loadButton(this, 11705, path_, kHidden, getText("dlg.table.btn-confirm-playing"),
                               *m_btnConfirmPlaying));
    const bool randomSeat = chinese && m_graphicsData && m_graphicsData->m_clientSeatIndex >= 0 &&
                            !tournament && l.hasNode(skinPath() + "/btn-take-random-seat");
    if (randomSeat)
    {
        KAV_TABLE_ROW(ERow::hasNode, "/btn-take-random-seat", m_btnTakeRandomSeat.get(),
                      l.loadButton(this, 11729, path_, kHidden, getText("dlg.table.btn-take-random-seat"),
                                   *m_btnTakeRandomSeat));
        m_graphicsData->m_hasTakeRandomSeatButton = true;
    }
    else if (hasWindowOf(scl::WIN(m_btnTakeRandomSeat.get())))
        scl::WIN(m_btnTakeRandomSeat.get())->destroyWindow();
    KAV_TABLE_ROW(ERow::always, "/btn-sit-out", m_btnSitOut.get(),
                  l.loadButton(this, 11706, path_, kHidden, getText("dlg.table.btn-sit-out"), *m_btnSitOut));
}

void CTableDialogCommon::loadChatAndTabsContent()
{
    gui::CResLoader& l = resLoader();
    // The loader reads the emoticon pictures of the named set beside each rich edit.
    for (scl::IRichEdit* edit : {m_chatWindow.get(), m_lobbyChatWindow.get(), m_chatEdit.get()})
        edit->setIconSetName("emoticons");
    KAV_TABLE_ROW(ERow::loads, "/chatwindow", m_chatWindow.get(),
                  l.loadRichEdit(this, 11634, path_, 0, *m_chatWindow,
                                 {"player", "dealer", "action", "author", "admin"}));
    KAV_TABLE_ROW(
        ERow::loads, "/lobbychatwindow", m_lobbyChatWindow.get(),
        l.loadRichEdit(this, 11769, path_, kHidden, *m_lobbyChatWindow, {"player", "admin", "system"}));
    for (scl::IRichEdit* chat : {m_chatWindow.get(), m_lobbyChatWindow.get()})
        if (hasWindowOf(scl::WIN(chat)))
        {
            chat->setReadOnly(true);
            chat->setVerticalScrollBarPolicy(1);
            chat->setDocumentMargin(0);
        }
    if (hasWindowOf(scl::WIN(m_lobbyChatWindow.get())))
    {
        try
        {
            m_lobbyChatProcessor->loadColumns(l, skinPath() + "/lobbychatwindow/columns");
        }
        catch (const std::exception&)
        {
        }
    }
    KAV_TABLE_ROW(ERow::loads, "/chatedit", m_chatEdit.get(),
                  l.loadRichEdit(this, 11604, path_, 0, *m_chatEdit));
    const bool chatEdit = hasWindowOf(scl::WIN(m_chatEdit.get()));
    if (chatEdit)
    {
        m_chatEdit->setMaxTextLength(127);
        // One line that scrolls with the caret, without a bar.
        m_chatEdit->setVerticalScrollBarPolicy(0);
        // The keyboard comes into the field only by the player's click: not by Tab, and not when
        // the window is activated or its focus owner goes away, so keys meant for the table (the
        // hot keys) are never typed into a line he did not start.
        scl::WIN(m_chatEdit.get())->setTabStop(false);
    }
    KAV_TABLE_ROW(
        ERow::loads, "/chkdealerchat", m_chkDealerChat.get(),
        l.loadCheckBox(this, 11631, path_, 0, getText("dlg.table.chkdealerchat"), *m_chkDealerChat));
    if (chatEdit)
    {
        KAV_TABLE_ROW(ERow::always, "/btn_emoticons", m_btnEmoticons.get(),
                      l.loadButton(this, 11719, path_, 0, CStringUtf8(), *m_btnEmoticons));
        const cc::CAppSettings settings;
        if (hasWindowOf(scl::WIN(m_btnEmoticons.get())) &&
            !settings.getBool("Settings/Chat/UseEmoticons", true))
            scl::WIN(m_btnEmoticons.get())->showWindow(false);
    }
    else if (hasWindowOf(scl::WIN(m_btnEmoticons.get())))
        scl::WIN(m_btnEmoticons.get())->destroyWindow();

    KAV_TABLE_ROW(ERow::loads, "/note_window", m_noteWindow.get(),
                  l.loadRichEdit(this, 11759, path_, 0, *m_noteWindow, {"text"}));
    if (hasWindowOf(scl::WIN(m_noteWindow.get())))
    {
        m_noteWindow->setTextColorIndex(0);
        m_noteWindow->setVerticalScrollBarPolicy(1);
        KAV_TABLE_ROW(ERow::always, "/cmb_players", m_cmbPlayers.get(),
                      l.loadComboBox(this, 11758, path_, 0, *m_cmbPlayers));
    }
    else if (hasWindowOf(scl::WIN(m_cmbPlayers.get())))
        scl::WIN(m_cmbPlayers.get())->destroyWindow();

    const bool statistics = utils::CTableStatisticsWriter::hasStatistics(gameType());
    if (statistics)
    {
        KAV_TABLE_ROW(ERow::loads, "/statwindow", m_statWindow.get(),
                      l.loadRichEdit(this, 11650, path_, 0, *m_statWindow, {"caption", "flop", "pot"}));
    }
    if (statistics && hasWindowOf(scl::WIN(m_statWindow.get())))
    {
        m_statWindow->setReadOnly(true);
        m_statWindow->setVerticalScrollBarPolicy(1);
        if (l.hasNode(skinPath() + "/btnresetstat"))
            KAV_TABLE_ROW(
                ERow::always, "/btnresetstat", m_btnResetStat.get(),
                l.loadButton(this, 11651, path_, 0, getText("dlg.table.btn-reset"), *m_btnResetStat));
        else if (hasWindowOf(scl::WIN(m_btnResetStat.get())))
            scl::WIN(m_btnResetStat.get())->destroyWindow();
    }
    else
    {
        for (scl::IWindow* w : {scl::WIN(m_statWindow.get()), scl::WIN(m_btnResetStat.get())})
            if (hasWindowOf(w))
                w->destroyWindow();
    }
    KAV_TABLE_ROW(ERow::loads, "/infowindow", m_infoWindow.get(),
                  l.loadRichEdit(this, 11655, path_, 0, *m_infoWindow));
    if (hasWindowOf(scl::WIN(m_infoWindow.get())))
    {
        m_infoWindow->setReadOnly(true);
        m_infoWindow->setVerticalScrollBarPolicy(1);
    }

    KAV_TABLE_ROW(ERow::loads, "/btnexpandchat", m_btnExpandChat.get(),
                  l.loadButton(this, 11710, path_, 0, CStringUtf8(), *m_btnExpandChat,
                               getText("dlg.table.btn-expand-chat")));
    if (hasWindowOf(scl::WIN(m_btnExpandChat.get())))
        KAV_TABLE_ROW(ERow::loads, "/btnexpandchat-with-indicator", m_btnExpandChatWithIndicator.get(),
                      l.loadButton(this, 11710, path_, kHidden, CStringUtf8(), *m_btnExpandChatWithIndicator,
                                   getText("dlg.table.btn-expand-chat")));
    else if (hasWindowOf(scl::WIN(m_btnExpandChatWithIndicator.get())))
        scl::WIN(m_btnExpandChatWithIndicator.get())->destroyWindow();

    m_chatSourceButtons.clear();
    KAV_TABLE_ROW(ERow::loads, "/btnexpandlobbychat", m_btnExpandLobbyChat.get(),
                  l.loadButton(this, kLobbyChatSourceId, path_, 0, CStringUtf8(), *m_btnExpandLobbyChat,
                               getText("dlg.table.btn-expand-lobby-chat")));
    KAV_TABLE_ROW(ERow::loads, "/btnexpandtablechat", m_btnExpandTableChat.get(),
                  l.loadButton(this, kTableChatSourceId, path_, 0, CStringUtf8(), *m_btnExpandTableChat,
                               getText("dlg.table.btn-expand-table-chat")));
    for (scl::IButton* source : {m_btnExpandLobbyChat.get(), m_btnExpandTableChat.get()})
        if (hasWindowOf(scl::WIN(source)))
            m_chatSourceButtons.add({source});
    KAV_TABLE_ROW(ERow::loads, "/lbl-lobbychat-unread", m_lblLobbyChatUnread.get(),
                  l.loadStatic(this, -1, path_, kHidden, CStringUtf8(), *m_lblLobbyChatUnread));
    KAV_TABLE_ROW(ERow::loads, "/lbl-tablechat-unread", m_lblTableChatUnread.get(),
                  l.loadStatic(this, -1, path_, kHidden, CStringUtf8(), *m_lblTableChatUnread));
}

void CTableDialogCommon::loadActionButtons()
{
    // The time bank button and the bet panel's linked button point at the old buttons.
    m_timeBankButton = nullptr;
    killTimer(kTimeBankTimer);
    m_actionButtons.clear();
    for (int n = 1; n <= kMaxActionButtons; ++n)
    {
        const CStringUtf8 path = skinPath() + lum::base::formatPlaceholders(CStringUtf8("/btnaction%1"),
                                                                            CStringUtf8::fromInt32(n));
        if (!resLoader().hasNode(path))
            break;
        auto button = std::make_unique<gui::CWidgetActionButton>(this);
        resLoader().loadActionButton(this, kFirstActionButtonId + n, path, kHidden, *button);
        button->setCtrlTag(
            lum::base::formatPlaceholders(CStringUtf8("/btnaction%1"), CStringUtf8::fromInt32(n)));
        const std::vector<CStringUtf8> names = button->actionNames();
        for (const CStringUtf8& name : names)
        {
            if (!playerActionConverter().hasKey(name))
                throw lum::base::EInvalidArgument(lum::base::formatPlaceholders(
                    CStringUtf8("An invalid player action key: %1. Please check "
                                "action button nodes in the resource file!"),
                    name));
            button->addAction(playerActionConverter().findByKey(name).value);
        }
        m_actionButtons.push_back(std::move(button));
    }
    if (m_actionButtons.empty())
        throw lum::base::ELogicError("Table: action buttons not configured!");
}

void CTableDialogCommon::loadRebuyAndClock()
{
    gui::CResLoader& l = resLoader();
    const bool tournament = isTournament();
    const bool chinese = isChineseGame();
    KAV_TABLE_ROW(ERow::always, "/btn_rebuy_addon_1", m_btnRebuyAddon1.get(),
                  l.loadButton(this, 11721, path_, 75, CStringUtf8(), *m_btnRebuyAddon1));
    KAV_TABLE_ROW(ERow::always, "/btn_rebuy_addon_2", m_btnRebuyAddon2.get(),
                  l.loadButton(this, 11722, path_, 75, CStringUtf8(), *m_btnRebuyAddon2));
    KAV_TABLE_ROW(ERow::always, "/btn_rebuy_addon_3", m_btnRebuyAddon3.get(),
                  l.loadButton(this, 11723, path_, 75, CStringUtf8(), *m_btnRebuyAddon3));
    KAV_TABLE_ROW(ERow::always, "/chksitout", m_chkSitOut.get(),
                  l.loadCheckBox(this, 11602, path_, kHidden, getText("dlg.table.chksitout"), *m_chkSitOut));
    bool sharePrize = false;
    try
    {
        KAV_TABLE_ROW(ERow::always, "/chk-share-prize", m_chkSharePrize.get(),
                      l.loadCheckBox(this, 11711, path_, kHidden, getText("dlg.table.chk-share-prize"),
                                     *m_chkSharePrize));
        sharePrize = hasWindowOf(scl::WIN(m_chkSharePrize.get()));
        if (sharePrize && m_dataHelper)
        {
            const CClientGameStateBase& state = drawingState();
            const uint64_t own = state.m_clientIdx;
            if (own < state.m_seats.size())
                m_chkSharePrize->setCheckState((state.m_seats[own].m_stateFlags & (1u << 27)) != 0, false);
        }
    }
    catch (const EXmlException&)
    {
    }
    if (sharePrize)
    {
        KAV_TABLE_ROW(ERow::always, "/lbl-share-prize-comment", m_lblSharePrizeComment.get(),
                      l.loadStatic(this, 11712, path_, kHidden, getText("dlg.table.stat-share-prize-comment"),
                                   *m_lblSharePrizeComment));
        KAV_TABLE_ROW(ERow::always, "/lbl-share-prize", m_lblSharePrize.get(),
                      l.loadStatic(this, 11713, path_, kHidden, CStringUtf8(), *m_lblSharePrize));
        KAV_TABLE_ROW(ERow::always, "/lbl-ready-to-share-prize-comment", m_lblReadyToSharePrizeComment.get(),
                      l.loadStatic(this, 11714, path_, kHidden,
                                   getText("dlg.table.stat-ready-to-share-prize-comment"),
                                   *m_lblReadyToSharePrizeComment));
        KAV_TABLE_ROW(ERow::always, "/lbl-ready-to-share-prize", m_lblReadyToSharePrize.get(),
                      l.loadStatic(this, 11715, path_, kHidden, CStringUtf8(), *m_lblReadyToSharePrize));
    }
    KAV_TABLE_ROW(ERow::always, "/btn_table_skins", m_btnTableSkins.get(),
                  l.loadButton(this, 11716, path_, 10, CStringUtf8(), *m_btnTableSkins));
    if (chinese && hasText("dlg.table.btn-table-skins-chinese") &&
        hasWindowOf(scl::WIN(m_btnTableSkins.get())))
        scl::WIN(m_btnTableSkins.get())->setText(getText("dlg.table.btn-table-skins-chinese"));
    setInfoTip(scl::WIN(m_btnTableSkins.get()), "dlg.table.btn-table-skins");
    if (!tournament)
        KAV_TABLE_ROW(ERow::always, "/hint_sitdown", m_hintSitDown.get(),
                      l.loadStatic(this, 11628, path_, 0, getText("dlg.table.hint_sitdown"), *m_hintSitDown));

    const bool stakes = (m_tableInfo.m_flags & 0x2000) != 0 || m_tableInfo.m_gameType == 'K' ||
                        m_tableInfo.m_gameType == 'R' || m_tableInfo.m_gameType == 'S' ||
                        m_tableInfo.m_gameType == 'T';
    const char* current = chinese  ? "dlg.table.cur-unit-cost-title"
                          : stakes ? "dlg.table.cur-blind-title-stakes"
                                   : "dlg.table.cur-blind-title";
    const char* next = chinese  ? "dlg.table.next-unit-cost-title"
                       : stakes ? "dlg.table.next-blind-title-stakes"
                                : "dlg.table.next-blind-title";
    const struct
    {
        const char* path;
        int id;
        scl::IStatic* control;
        const char* text;
    } clock[] = {
        {"/level_title", 11636, m_lblLevelTitle.get(), "dlg.table.level-title"},
        {"/level", 11637, m_lblLevel.get(), nullptr},
        {"/cur_blind_title", 11638, m_lblCurBlindTitle.get(), current},
        {"/cur_blind", 11639, m_lblCurBlind.get(), nullptr},
        {"/next_blind_title", 11640, m_lblNextBlindTitle.get(), next},
        {"/next_blind", 11641, m_lblNextBlind.get(), nullptr},
        {"/level_time_title", 11642, m_lblLevelTimeTitle.get(), "dlg.table.level-time-title"},
        {"/level_time", 11643, m_lblLevelTime.get(), nullptr},
        {"/break_time_title", 11644, m_lblBreakTimeTitle.get(), "dlg.table.break-time-title"},
        {"/break_time", 11645, m_lblBreakTime.get(), nullptr},
    };
    for (const auto& c : clock)
        KAV_TABLE_ROW(
            ERow::always, c.path, c.control,
            l.loadStatic(this, c.id, path_, kHidden, c.text ? getText(c.text) : CStringUtf8(), *c.control));
    if (tournament)
    {
        KAV_TABLE_ROW(ERow::loads, "/play_time", m_lblPlayTime.get(),
                      l.loadStatic(this, -1, path_, kHidden, CStringUtf8(), *m_lblPlayTime));
        KAV_TABLE_ROW(ERow::loads, "/late_registration_time", m_lblLateRegistrationTime.get(),
                      l.loadStatic(this, -1, path_, kHidden, CStringUtf8(), *m_lblLateRegistrationTime));
    }
    KAV_TABLE_ROW(
        ERow::always, "/btn-join-wait-list", m_btnJoinWaitList.get(),
        l.loadButton(this, 11657, path_, 75, getText("dlg.table.btn-join-wait-list"), *m_btnJoinWaitList));
    KAV_TABLE_ROW(
        ERow::always, "/btn-leave-wait-list", m_btnLeaveWaitList.get(),
        l.loadButton(this, 11658, path_, 75, getText("dlg.table.btn-leave-wait-list"), *m_btnLeaveWaitList));
    KAV_TABLE_ROW(ERow::always, "/label-wait-list-state", m_lblWaitListState.get(),
                  l.loadStatic(this, 11659, path_, kHidden, CStringUtf8(), *m_lblWaitListState));
    try
    {
        KAV_TABLE_ROW(ERow::always, "/popup-info", m_popupInfo.get(),
                      l.loadStatic(this, 11656, path_, kHidden, CStringUtf8(), *m_popupInfo));
    }
    catch (const EXmlException&)
    {
    }
    KAV_TABLE_ROW(
        ERow::always, "/chk-auto-rebuy", m_chkAutoRebuy.get(),
        l.loadCheckBox(this, 11660, path_, kHidden, getText("dlg.table.chk-auto-rebuy"), *m_chkAutoRebuy));
    KAV_TABLE_ROW(ERow::always, "/chk-auto-rebuy2x", m_chkAutoRebuy2x.get(),
                  l.loadCheckBox(this, 11661, path_, kHidden, getText("dlg.table.chk-auto-rebuy2x"),
                                 *m_chkAutoRebuy2x));
    KAV_TABLE_ROW(
        ERow::always, "/chk-auto-addon", m_chkAutoAddon.get(),
        l.loadCheckBox(this, 11662, path_, kHidden, getText("dlg.table.chk-auto-addon"), *m_chkAutoAddon));
    KAV_TABLE_ROW(ERow::always, "/lbl-rebuy-timer-title", m_lblRebuyTimerTitle.get(),
                  l.loadStatic(this, 11663, path_, kHidden, getText("dlg.table.lbl-rebuy-time-left"),
                               *m_lblRebuyTimerTitle));
    KAV_TABLE_ROW(ERow::always, "/lbl-rebuy-timer", m_lblRebuyTimer.get(),
                  l.loadStatic(this, 11664, path_, kHidden, "Timer", *m_lblRebuyTimer));
    KAV_TABLE_ROW(ERow::always, "/lbl-rebuy-number-title", m_lblRebuyNumberTitle.get(),
                  l.loadStatic(this, 11665, path_, kHidden, getText("dlg.tournament-lobby.lbl-rebuy-number"),
                               *m_lblRebuyNumberTitle));
    KAV_TABLE_ROW(ERow::always, "/lbl-rebuy-number", m_lblRebuyNumber.get(),
                  l.loadStatic(this, 11666, path_, kHidden, CStringUtf8(), *m_lblRebuyNumber));
    KAV_TABLE_ROW(ERow::always, "/chk-sound", m_chkSound.get(),
                  l.loadCheckBox(this, 11681, path_, 0, CStringUtf8(), *m_chkSound));
    if (hasWindowOf(scl::WIN(m_chkSound.get())))
        m_chkSound->setCheckState(values().sound, false);
}

void CTableDialogCommon::loadTabs()
{
    gui::CResLoader& l = resLoader();
    const struct
    {
        const char* path;
        int id;
        scl::IButton* button;
        const char* text;
    } tabs[] = {
        {"/btntabchat", kChatTabId, m_btnTabChat.get(), "dlg.table.btn-chat"},
        {"/btntabnotes", 11718, m_btnTabNotes.get(), "dlg.table.btn-notes"},
        {"/btntabstat", 11649, m_btnTabStat.get(), "dlg.table.btn-stat"},
        {"/btntabinfo", 11654, m_btnTabInfo.get(), "dlg.table.btn-info"},
    };
    for (const auto& t : tabs)
    {
        KAV_TABLE_ROW(ERow::loads, t.path, t.button,
                      l.loadButton(this, t.id, path_, 0, CStringUtf8(), *t.button));
        if (hasWindowOf(scl::WIN(t.button)))
        {
            scl::WIN(t.button)->setText(getText(t.text));
            setInfoTip(scl::WIN(t.button), t.text);
        }
    }
    if (m_tabButtons.isEmpty())
        m_tabButtons.add({m_btnTabChat.get(), m_btnTabNotes.get(), m_btnTabStat.get(), m_btnTabInfo.get()});

    scl::IWindow* stat = scl::WIN(m_btnTabStat.get());
    m_statisticsTabRemoved = false;
    if (utils::CTableStatisticsWriter::hasStatistics(gameType()) || !hasWindowOf(stat))
        return;
    // The tabs after the statistics tab move one place back, in their row or column.
    std::vector<scl::IWindow*> row;
    for (size_t i = 0; i < m_tabButtons.size(); ++i)
        row.push_back(scl::WIN(m_tabButtons.buttonAt(i)));
    std::vector<scl::CPosition> places;
    for (scl::IWindow* w : row)
        places.push_back(hasWindowOf(w) ? w->windowRect() : scl::CPosition());
    bool after = false;
    for (size_t i = 0; i < row.size(); ++i)
    {
        if (row[i] == stat)
        {
            after = true;
            continue;
        }
        if (!after || i == 0 || !hasWindowOf(row[i]))
            continue;
        const scl::CPosition& previous = places[i - 1];
        const scl::CPosition& current = places[i];
        if (current.y == previous.y && current.x > previous.x)
            row[i]->move(previous.x, current.y);
        else if (current.x == previous.x && current.y > previous.y)
            row[i]->move(current.x, previous.y);
    }
    stat->destroyWindow();
    m_statisticsTabRemoved = true;
}

void CTableDialogCommon::readSkinAttributes()
{
    gui::CResLoader& l = resLoader();
    const CStringUtf8 path = skinPath();
    CStringUtf8 value;
    try
    {
        if (l.getAttribute(path, "hide-checkboxes-on-action", value))
            m_hideCheckBoxesOnAction = value == "true";
    }
    catch (const EXmlException&)
    {
    }
    try
    {
        if (l.getAttribute(path, "hide-tabs-on-action", value))
            m_hideTabsOnAction = value == "true";
    }
    catch (const EXmlException&)
    {
    }
    try
    {
        if (l.getAttribute(path, "action-buttons-alignment", value))
        {
            if (value == "right")
                m_actionButtonsAlignment = 2;
            else if (value == "left")
                m_actionButtonsAlignment = 0;
        }
    }
    catch (const EXmlException&)
    {
    }
}

void CTableDialogCommon::loadClubControls(bool first)
{
    gui::CResLoader& l = resLoader();
    const bool club = m_tableInfo.m_club != 0;
    if (first)
    {
        if (m_tableInfo.m_isClubTable && m_tableInfo.m_clubIsAutoResumedByNumPlayers)
            KAV_TABLE_ROW(ERow::hasNode, "/club_auto_resume_title", m_lblClubAutoResumeTitle.get(),
                          l.loadStatic(this, 11668, path_, 0,
                                       lum::base::formatPlaceholders(
                                           getText("dlg.table.club-auto-resume-title"),
                                           CStringUtf8::fromInt32(m_tableInfo.m_clubAutoResumedNumPlayers)),
                                       *m_lblClubAutoResumeTitle));
        return;
    }
    if (!club || (m_dataHelper && m_dataHelper->isReplay()))
        return;
    KAV_TABLE_ROW(
        ERow::always, "/btn-resume-club", m_btnResumeClub.get(),
        l.loadButton(this, 11760, path_, kHidden, getText("dlg.table.btn-resume-club"), *m_btnResumeClub));
    if (m_tableInfo.m_needClubOwnerConfirm && mayConfirmBuyIns())
    {
        KAV_TABLE_ROW(ERow::hasNode, "/btn-authorized-to-buyin", m_btnAuthorizedToBuyIn.get(),
                      l.loadButton(this, 11767, path_, 1, CStringUtf8(), *m_btnAuthorizedToBuyIn));
        if (l.hasNode(skinPath() + "/btn-authorized-to-buyin"))
            KAV_TABLE_ROW(
                ERow::always, "/lbl-authorized-to-buyin-notice", m_lblAuthorizedToBuyInNotice.get(),
                l.loadStatic(this, -1, path_, kHidden, CStringUtf8(), *m_lblAuthorizedToBuyInNotice));
    }
    KAV_TABLE_ROW(ERow::hasNode, "/btn-game-results", m_btnGameResults.get(),
                  l.loadButton(this, 11768, path_, 1, CStringUtf8(), *m_btnGameResults));
}

void CTableDialogCommon::loadPrizePoolAndMiniGames()
{
    gui::CResLoader& l = resLoader();
    if (m_dataHelper && isTournament() && m_graphicsData && m_graphicsData->m_tableInfoImage.isEmpty())
    {
        const CTournamentInfoEx tournament = m_dataHelper->tournamentInfo();
        if (tournament.m_prizeDistribution == 'P' && l.hasNode(skinPath() + "/lbl-prize-pool"))
        {
            CStringUtf8 pool = utils::formatFunds(tournament.m_spinTotalPrizeAmount, tournament.m_moneyType,
                                                  true, true, false);
            if (pool.startsWith("$"))
                pool = CStringUtf8("$ ") + pool.mid(1);
            KAV_TABLE_ROW(ERow::hasNode, "/lbl-prize-pool", m_lblPrizePool.get(),
                          l.loadStatic(this, -1, path_, kHidden,
                                       lum::base::formatPlaceholders(
                                           getText("dlg.table.tablegraphics.prize-pool"), pool),
                                       *m_lblPrizePool));
            if (!m_dataHelper->m_spinAndGoDrawShown)
                scl::WIN(m_lblPrizePool.get())->showWindow(true);
        }
    }
    KAV_TABLE_ROW(ERow::loads, "/btn-show-mini-games", m_btnShowMiniGames.get(),
                  l.loadButton(this, 11771, path_, 73, CStringUtf8(), *m_btnShowMiniGames,
                               getText("dlg.casino-mini-games.btn-show")));
    if (hasWindowOf(scl::WIN(m_btnShowMiniGames.get())))
        KAV_TABLE_ROW(ERow::always, "/btn-hide-mini-games", m_btnHideMiniGames.get(),
                      l.loadButton(this, 11772, path_, 73, CStringUtf8(), *m_btnHideMiniGames,
                                   getText("dlg.casino-mini-games.btn-hide")));
    else if (hasWindowOf(scl::WIN(m_btnHideMiniGames.get())))
        scl::WIN(m_btnHideMiniGames.get())->destroyWindow();
}

#undef KAV_TABLE_ROW

} // namespace Poker::forms
