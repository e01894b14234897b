/*
 * Shows the finished games of one player entry as a touched list and opens the replay of the one
 * clicked. The rows live in m_data; this code sorts them, turns a row into four texts and
 * refreshes the list when notifications change the data. Opening the panel draws what is already
 * stored and then asks for the table's hands history, whose answer comes back through
 * queueNotification and causes a second refresh. A click, the close button and a press outside the
 * text background end in ClosePanel followed by closeForm, with 1 for a chosen game and 0
 * otherwise.
 */
#include "forms/table/replay/ctablegameselectorpanel.h"

#include "forms/formskin.h"
#include "forms/table/replay/igamereplayservices.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelper.h"
#include "lum/base/conversions.h"
#include "serializer/cmessage.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

constexpr int kGetHandsHistoryType = 138;

// The Chinese skin is used only when the table's helper asks for it and the skin has the node; a
// helper of another type also gives the plain layout.
bool chineseLayoutOf(const gui::CGameDataHelperBase& gameData)
{
    const auto* poker = dynamic_cast<const gui::CGameDataHelper*>(&gameData);
    return poker != nullptr && poker->m_isChineseLayout &&
           clientResLoader().hasNode("/tablegameselector_chinese");
}

} // namespace

CTableGameSelectorPanel::CTableGameSelectorPanel(cdm::IClientSessionState* dataModel,
                                                 cc::CNotificationPump* pump, gui::CPokerDialogsHolder* host,
                                                 int32_t drawingStep,
                                                 const gui::CGameDataHelperBase& gameData)
    : gui::CWidgetPokerPanel(dataModel, pump, host, false),
      m_data(gameData.tableInfo().m_tableId, gameData.playerEntryIdx(), drawingStep),
      m_chineseLayout(chineseLayoutOf(gameData)), m_textBackground(scl::IStatic::createInstance(0, nullptr)),
      m_list(scl::ITouchedListView::createInstance(0, this, true)),
      m_closeButton(scl::IButton::createInstance(0, this))
{
    // Closing must not delete the object: ClosePanel is followed by closeForm on the same panel.
    m_deleteOnClose = false;
}

CTableGameSelectorPanel::~CTableGameSelectorPanel()
{
    // Runs here because the controls and m_data, which the list callbacks read, are still alive in
    // the destructor body.
    destroyWindow();
}

CStringUtf8 CTableGameSelectorPanel::skinPath() const
{
    return m_chineseLayout ? CStringUtf8("/tablegameselector_chinese") : CStringUtf8("/tablegameselector");
}

CStringUtf8 CTableGameSelectorPanel::captionText() const
{
    return getText("dlg.table-game-selector.caption");
}

gui::CResLoader& CTableGameSelectorPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTableGameSelectorPanel::stringBundle() const
{
    return clientStrings();
}

void CTableGameSelectorPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    // Rows already stored appear at once; the request below may add more later. It names this
    // panel's sink as requester, the same pointer queueNotification compares against.
    resort();
    if (IGameReplayServices* services = gameReplayServices(notificationSink().dataModelPtr()))
        services->requestHandsHistory(m_data.m_tableId, static_cast<cc::IQueuedNotificationSink*>(this));
}

void CTableGameSelectorPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // The background is optional. It is lowered so that it lies behind the list, and without it
    // mousePressed has no outside area to close on.
    if (loader.hasNode(path + "/st_text_bg"))
    {
        loader.loadStatic(this, -1, path + "/st_text_bg", 0, CStringUtf8(), *m_textBackground);
        scl::WIN(m_textBackground.get())->lower();
    }
    loader.loadTouchedListView(this, -1, path + "/list-view", 0, *m_list);
    loader.loadButton(this, kCloseId, path + "/btn-close", 11, getText("common-string.button.close"),
                      *m_closeButton);
}

void CTableGameSelectorPanel::resort()
{
    // Descending by game id. The rows are sorted even without a window, as notifications can
    // arrive before there is one; only the redraw needs the list's window.
    m_data.sort("game_id", false);
    if (scl::WIN(m_list.get())->isWindow())
        m_list->updateAllRows();
}

CStringUtf8 CTableGameSelectorPanel::format(const char* id, const char* suffix) const
{
    // For example "Game" with the suffix "\n%1" becomes "Game\n%1", and id 512 then gives "Game"
    // with 512 below it. A text that already holds "%1" keeps its own layout and the suffix is
    // dropped.
    const CStringUtf8 text = getText(id);
    return text.contains("%1") ? text : text + suffix;
}

void CTableGameSelectorPanel::cellTexts(int row, CStringUtf8 (&texts)[4]) const
{
    // Cleared first, so a row outside the list yields four empty texts and never the previous
    // contents of the caller's array.
    for (CStringUtf8& text : texts)
        text = CStringUtf8();
    if (row < 0 || size_t(row) >= m_data.games().size())
        return;
    const cdm::CStoredGameSummary& game = m_data.games()[size_t(row)];
    texts[0] = formatPlaceholders(format("dlg.table-game-selector.list-view.hdr.game_id", "\n%1"),
                                  CStringUtf8::fromUInt32(game.m_gameId));
    texts[1] = formatPlaceholders(
        format("dlg.table-game-selector.list-view.hdr.begin_end_stamp", "\n%1 - %2"),
        formatTime(game.m_gameStart, CStringUtf8()), formatTime(game.m_gameEnd, CStringUtf8()));
    // This tests the flag of the data, not m_chineseLayout, which is also false when the skin
    // merely lacks the Chinese node.
    if (m_data.m_isChinese)
        texts[2] = formatPlaceholders(format("dlg.table-game-selector.list-view.hdr.units", "\n%1"),
                                      CTableGameSelectorData::unitsText(game, *this));
    else
    {
        const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
        const cdm::CTablesStore* tables = sources != nullptr ? sources->tablesStore() : nullptr;
        // Without a tables store the pot is formatted with money type 0.
        const int32_t currency =
            tables != nullptr ? tables->getTableInfoPermanent(m_data.m_tableId).m_moneyType : 0;
        texts[2] = formatPlaceholders(format("dlg.table-game-selector.list-view.hdr.pot", "\n%1"),
                                      utils::formatFunds(game.m_gamePot, currency, true, true, false));
    }
    if (hasText("dlg.table-game-selector.list-view.hdr.hand_cards"))
        texts[3] = formatPlaceholders(format("dlg.table-game-selector.list-view.hdr.hand_cards", "\n%1"),
                                      utils::cardsSetText(game.m_handCards));
}

int CTableGameSelectorPanel::listViewRowCount(scl::ITouchedListView* view)
{
    return view == m_list.get() ? int(m_data.games().size()) : 0;
}

void CTableGameSelectorPanel::listViewCellData(scl::ITouchedListView*, int row, int /*col*/,
                                               bool /*selected*/, scl::CTouchedListViewCellData& data)
{
    CStringUtf8 texts[4];
    cellTexts(row, texts);
    data.leftText = texts[0];
    data.leftSubText = texts[1];
    data.rightText = texts[2];
    data.rightSubText = texts[3];
}

void CTableGameSelectorPanel::listViewCellClicked(scl::ITouchedListView* view, int row, int,
                                                  const scl::CPoint&)
{
    view->clearSelectionAnimated();
    if (row < 0 || size_t(row) >= m_data.games().size())
        return;
    // The id is taken now and the opening is posted: openReplay closes the panel, which must not
    // happen inside the list's own click callback, and a re-sort before the posted call runs could
    // put another game in this row.
    const uint32_t gameId = m_data.games()[size_t(row)].m_gameId;
    postCall([this, gameId] { openReplay(gameId); }, true);
}

void CTableGameSelectorPanel::openReplay(uint32_t gameId)
{
    m_data.openReplay(gameId, notificationSink().dataModelPtr(),
                      static_cast<cc::IQueuedNotificationSink*>(this));
    ClosePanel(1);
    closeForm(1);
}

void CTableGameSelectorPanel::buttonClicked(scl::IButton* button)
{
    if (scl::WIN(button)->ctrlID() != kCloseId)
        return;
    ClosePanel(0);
    closeForm(0);
}

void CTableGameSelectorPanel::mousePressed(const scl::CPoint& pos, bool left, bool right)
{
    // Only a background with a window defines an outside. An outside press is used up by closing
    // and does not reach the base.
    scl::IWindow* background = scl::WIN(m_textBackground.get());
    if (background->isWindow() && !background->windowRect().contains(pos))
    {
        ClosePanel(0);
        closeForm(0);
        return;
    }
    gui::CWidgetPokerPanel::mousePressed(pos, left, right);
}

void CTableGameSelectorPanel::queueNotification(const cdm::CNotification* notification)
{
    // Handling a notification may take the window down. The guard turns null in that case and the
    // base call is skipped; hadWindow tells this apart from a panel that had no window to begin
    // with, whose guard is null from the start.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    const int kind = notification->kind();
    // Three things refresh the list: a notification the data takes, a change of the authorization
    // state, and the answer to this panel's own history request. For the last one the data is read
    // again before sorting.
    if (m_data.takeNotification(notification) || kind == cdm::CNotification::ntAuthorizationStateUpdated)
        resort();
    else if (kind == cdm::CNotification::ntResponse &&
             notification->requester() == static_cast<cc::IQueuedNotificationSink*>(this) &&
             notification->secondMessage() != nullptr &&
             notification->secondMessage()->typeId() == kGetHandsHistoryType)
    {
        m_data.refresh();
        resort();
    }
    if (hadWindow && guard.isNull())
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms
