// The tiled lobby's base: its members, the operations the later parts fill and the notification
// dispatch.

#include "forms/mainlobby/cmainlobbybase.h"

#include "cdm/cnotification.h"
#include "cdm/config/randomsource.h"
#include "config/clocalizedstringbundle.h"
#include "forms/formskin.h"
#include "forms/mainlobby/ctoggledcontrolsbarpanel.h"
#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/mainlobby/lobbydispatch.h"
#include "lum/base/datetime.h"
#include "serializer/cmessage.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
namespace tiledbase
{
// The first four ids are compared with the type of an arriving message, the last with the type of
// the request that a response answers. Zero is a real type here (chat), so a missing message has
// to be detected by its null pointer and not by an id of 0.
constexpr int kMsgChat = 0;
constexpr int kMsgLobbyTournamentInfo = 57;
constexpr int kMsgTableClosed = 62;
constexpr int kMsgServerDown = 89;
constexpr int kGrantTicketListRequest = 341;
} // namespace tiledbase
} // namespace

// Creates the control objects once and stores them in owning pointers. A control object can exist
// without a window, so the methods below test isWindow() before they read an id or set a text. The
// library random source is only the starting value; setRandomSource can replace it.
CMainLobbyBase::CMainLobbyBase(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(dataModel, pump, nullptr, true), m_randomSource(&cdm::cLibraryRandomSource())
{
    const auto check = [this] { return CCheckPtr(scl::ICheckBox::createInstance(0, this)); };
    const auto plain = [this] { return CButtonPtr(scl::IButton::createInstance(0, this)); };
    const auto tab = [this] { return CButtonPtr(scl::IButton::createInstance(0, this, true)); };
    // Statics are created without the lobby as their second argument, unlike the buttons and check
    // boxes. The few that must report clicks get their event processor separately further down.
    const auto label = [] { return CStaticPtr(scl::IStatic::createInstance(0, nullptr)); };
    for (CCheckPtr* c :
         {&m_chkHideFull, &m_chkHideEmpty, &m_chkShowReg, &m_chkHidePlayMoney, &m_chkUseFilter})
        *c = check();
    m_btnFilter = plain();
    m_edtNameFilter.reset(scl::IEdit::createInstance(0, this));
    m_stFilterBackground = label();
    m_btnPlayMoney = plain();
    for (CStaticPtr* s : {&m_lblTables, &m_lblCapTables, &m_lblOnline, &m_lblCapOnline, &m_lblSeated,
                          &m_lblCapSeated, &m_lblCapTime, &m_lblTime, &m_lblTablesList})
        *s = label();
    for (CButtonPtr& b : m_gameTypeTabs)
        b = tab();
    // The five keys are entered with null bars, so the loops in formClosed and the destructor also
    // visit keys whose bar was never loaded.
    for (int key : {-1, 4, 13, 17, 24})
        m_gameTypeTabBars[key] = nullptr;
    // The parameter is generic because the rows are std::array types of different lengths, from 3
    // to 6 buttons, and each length is a distinct type.
    const auto tabs = [&tab](auto& row)
    {
        for (CButtonPtr& b : row)
            b = tab();
    };
    tabs(m_moneyTypeTabs);
    tabs(m_potTypeTabs);
    tabs(m_scheduledTypeTabs);
    tabs(m_sngTypeTabs);
    tabs(m_specialTournTypeTabs);
    tabs(m_stakesTabs);
    tabs(m_groupActivityTabs);
    for (CButtonPtr* b : {&m_btnCashier, &m_btnLogin, &m_btnLogout, &m_btnAccountExtra, &m_btnLuckySpin})
        *b = plain();
    m_bannerInfo.reset(scl::IBanner::createInstance(0));
    m_bannerInfo->setEventProcessor(this);
    for (auto& banner : m_banners)
    {
        banner.reset(scl::IBanner::createInstance(0));
        banner->setEventProcessor(this);
    }
    for (CStaticPtr* s :
         {&m_stJackpotBackground, &m_stJackpotLabel, &m_stPlayerAvatar, &m_stPlayerInfoImage, &m_stAvatarMask,
          &m_stPlayerRatingText, &m_stPlayerRatingImageLabel, &m_stPlayerNick, &m_stPlayerLevelText,
          &m_stPlayerPlayMoney, &m_stPlayerRealMoney, &m_stPlayerCustomMoney1, &m_stPlayerCustomMoney2,
          &m_stPlayerRatingLabel, &m_stPlayerLevelLabel, &m_stPlayerPlayMoneyLabel, &m_stPlayerRealMoneyLabel,
          &m_stPlayerCustomMoney1Label, &m_stPlayerCustomMoney2Label})
        *s = label();
    // Seven of the player statics report their clicks to the lobby.
    for (CStaticPtr* s :
         {&m_stPlayerAvatar, &m_stPlayerInfoImage, &m_stPlayerLevelText, &m_stPlayerLevelLabel,
          &m_stPlayerRatingText, &m_stPlayerRatingImageLabel, &m_stPlayerRatingLabel})
        (*s)->setEventProcessor(this);
    m_chatWindow.reset(scl::IRichEdit::createInstance(0, this));
    // The lobby makes its own model even if a shared one is installed; lobbyModel() decides at
    // each call which of the two is used.
    m_ownModel = makeMainLobbyModel(dataModel);
    m_lobbySession = dataModel;
}

// The teardown order matters: first the panels, then the tab buttons held by raw pointer, and
// last, after this body, the controls in the unique_ptr members. After a normal formClosed the bar
// entries are already null, so no bar is destroyed a second time.
CMainLobbyBase::~CMainLobbyBase()
{
    // A lobby whose form never closed still holds its bars (their buttons die with the lobby).
    destroyPanel(m_customTextMessagePanel);
    for (auto& [key, bar] : m_gameTypeTabBars)
    {
        gui::IPokerPanel* panel = bar;
        // The map entry is cleared before the panel goes, so code reached during the destruction
        // reads null instead of a pointer to a dying bar.
        bar = nullptr;
        destroyPanel(panel);
    }
    // The vector holds plain pointers that the lobby owns, so they must be deleted by hand;
    // clearing the vector alone would leak the buttons.
    for (GameTypeTabButton* tab : m_gameTypeTabButtons)
        delete tab;
    m_gameTypeTabButtons.clear();
}

// An installed model takes precedence over the lobby's own. The lookup is repeated on each call,
// so a model installed or removed later takes effect at once; callers should not keep the pointer.
// They also test the result for null.
IMainLobbyModel* CMainLobbyBase::lobbyModel() const
{
    if (IMainLobbyModel* installed = installedMainLobbyModel())
        return installed;
    return m_ownModel.get();
}

gui::CResLoader& CMainLobbyBase::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CMainLobbyBase::stringBundle() const
{
    return clientStrings();
}

// --- operations the skin loading, the events and the player area fill

void CMainLobbyBase::appendChatLine(const CStringUtf8& /*line*/) {}
// These bodies are empty but not pure, so a derived lobby overrides just the operations it
// supports and the calls made from this base stay valid.
void CMainLobbyBase::updatePlayerInfo() {}
void CMainLobbyBase::drawAvatarImage() {}
void CMainLobbyBase::loadAvatar() {}
void CMainLobbyBase::loadRatingColors() {}
void CMainLobbyBase::registerInTournament(uint32_t /*tournamentId*/) {}

void CMainLobbyBase::WillShowHide(bool show, bool announcerIsTopLevel, gui::IPokerDialog* root,
                                  gui::IPokerDialog* other)
{
    gui::CWidgetPokerDialog::WillShowHide(show, announcerIsTopLevel, root, other);
}

bool CMainLobbyBase::formMayClose()
{
    return gui::CWidgetPokerDialog::formMayClose();
}

// Timers stop before the panels are destroyed, so no further tick is requested for a lobby being
// taken apart. The framework's own closing comes last, once the lobby has let go of its panels.
void CMainLobbyBase::formClosed(int result)
{
    killTimer(m_listTimerId);
    killTimer(m_clockTimerId);
    killTimer(m_statsTimerId);
    destroyPanel(m_customTextMessagePanel);
    for (auto& [key, bar] : m_gameTypeTabBars)
    {
        gui::IPokerPanel* panel = bar;
        // As in the destructor, the entry is nulled first; this also tells the destructor that the
        // bar is already gone.
        bar = nullptr;
        destroyPanel(panel);
    }
    gui::CWidgetPokerDialog::formClosed(result);
}

void CMainLobbyBase::formActivated()
{
    gui::CWidgetPokerDialog::formActivated();
}

void CMainLobbyBase::formResized(const scl::CSize& oldSize, const scl::CSize& newSize)
{
    gui::CWidgetPokerDialog::formResized(oldSize, newSize);
}

// Runs the lobby's reaction to its own three timers, then passes the timer to the framework in
// every case, including when the id was one of the lobby's.
void CMainLobbyBase::onTimerFired(scl::CTimer* timer)
{
    // A null timer gives id 0, which matches none of the default ids 2001 to 2003, so only the
    // framework's handling runs.
    const int id = timer ? timer->id() : 0;
    if (id == m_clockTimerId)
        showServerTime();
    else if (id == m_listTimerId)
        requestLists(true);
    else if (id == m_statsTimerId)
    {
        // Without a model this tick is skipped, but the timer keeps running and the next tick
        // tries again. The cast passes the lobby's IPokerDialog base as the identity of the
        // requester.
        if (IMainLobbyModel* model = lobbyModel())
            model->requestLobbyState(static_cast<const gui::IPokerDialog*>(this));
    }
    gui::CWidgetPokerDialog::onTimerFired(timer);
}

void CMainLobbyBase::showServerTime()
{
    scl::IWindow* label = scl::WIN(m_lblTime.get());
    // The clock timer can tick while the label has no window; there is then nothing to write to.
    if (!label || !label->isWindow())
        return;
    IMainLobbyModel* model = lobbyModel();
    // The offset is subtracted from the local UTC time: with an offset of 5, 12:00:10 here is
    // shown as 12:00:05. A negative offset moves the clock forward, and without a model the local
    // UTC time is used unchanged.
    const CStringUtf8 server =
        lum::base::addSecondsToDateTime(lum::base::utcNowAsString(), model ? -model->serverClockOffset() : 0);
    const CStringUtf8 key = "dlg.mainlobby.time-format";
    CStringUtf8 format = CLocalizedStringBundle::instanceGetText(key);
    // A result equal to the key is taken to mean that the string bundle has no such text. The
    // skin's strings are asked next, and if they have none the format becomes empty.
    if (format == key)
        format = gui::CSkinLS::hasText(key) ? gui::CSkinLS::getText(key) : CStringUtf8();
    // Catches both an absent format and one that is present but empty, so formatTime is never
    // given an empty format.
    if (format.empty())
        format = "HH:mm:ss";
    label->setText(gui::CSkinLS::formatTime(server, format));
}

void CMainLobbyBase::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id, int result)
{
    // A panel that closes by itself must be forgotten here, or formClosed and the destructor would
    // later destroy it through a stale pointer. The dynamic_cast converts the panel to the dialog
    // interface, so that both sides of the comparison are pointers to the same base.
    if (m_customTextMessagePanel && dynamic_cast<gui::IPokerDialog*>(m_customTextMessagePanel) == dialog)
        m_customTextMessagePanel = nullptr;
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

void CMainLobbyBase::loadBanner(scl::IForm* form, int controlId, const CStringUtf8& path,
                                scl::IBanner* banner)
{
    gui::CBannerContainer::loadBanner(form, controlId, path, banner);
}

// --- control events: each a call of the lobby's operation by the control's id

void CMainLobbyBase::buttonClicked(scl::IButton* button)
{
    scl::IWindow* window = scl::WIN(button);
    // A button without a live window gets -1, which lies outside all the tab ranges and equals
    // none of the command ids tested below.
    const int id = window && window->isWindow() ? window->ctrlID() : -1;
    // Both ends are included: 10850 still counts as a game-type tab, 10851 does not. The ranges
    // and single ids below do not overlap, so the order of the tests does not change the result.
    const auto in = [id](int first, int last) { return id >= first && id <= last; };
    if (in(10823, 10850))
        gameTypeTabClicked(id);
    else if (in(10995, 10998))
        moneyTypeTabClicked(id);
    else if (in(10929, 10932))
        potTypeTabClicked(id);
    else if (in(10967, 10971))
        scheduledTypeTabClicked(id);
    else if (in(10972, 10977))
        sitAndGoTypeTabClicked(id);
    else if (in(10978, 10981))
        specialTournTypeTabClicked(id);
    else if (in(10958, 10962))
        stakesTabClicked(id);
    else if (in(10990, 10994))
        groupActivityTabClicked(id);
    else if (id == 10440)
        unnamedCommand2();
    else if (id == 10949)
        showViewFilterDialog();
    else if (id == 10957)
        playMoneyButtonClicked();
    else if (id == 10966)
        showLuckySpin();
    else if (id == 40101)
        loginButtonClicked();
    else if (id == 40105)
        showCashier();
    else if (id == 40111)
        logoutButtonClicked();
    else if (id != 10806)
        showInformation(window ? window->text() : CStringUtf8(), "Kav Poker");
}

void CMainLobbyBase::checkBoxStateChanged(scl::ICheckBox* box)
{
    scl::IWindow* window = scl::WIN(box);
    const int id = window && window->isWindow() ? window->ctrlID() : -1;
    // These four boxes share one handler, which receives the id to tell them apart. The box that
    // switches the whole filter on or off has its own handler, and other ids, including -1 for no
    // window, are ignored.
    if (id == 10820 || id == 10821 || id == 10822 || id == 10986)
        filterCheckBoxClicked(id);
    else if (id == 10948)
        useFilterCheckBoxClicked();
}

void CMainLobbyBase::editTextChanged(scl::IEdit* edit)
{
    scl::IWindow* window = scl::WIN(edit);
    // The filter is applied again at each change of the text, without waiting for a button; other
    // edits are ignored.
    if (window && window->isWindow() && window->ctrlID() == 10982)
        applyFilter();
}
void CMainLobbyBase::staticClicked(scl::IStatic* control)
{
    // The null test comes first so that a null control cannot match a label pointer that is itself
    // null. Of the seven statics that report clicks, only these two open the avatar dialog.
    if (control && (control == m_stPlayerAvatar.get() || control == m_stPlayerInfoImage.get()))
        showAvatarDialog();
}

void CMainLobbyBase::loginButtonClicked()
{
    // With no manager the click has no effect. The manager receives the lobby itself, so it knows
    // which window asked.
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->askLogin(*this);
}

void CMainLobbyBase::logoutButtonClicked()
{
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->logout(*this);
}
void CMainLobbyBase::arrangeTablesTile() {}
void CMainLobbyBase::arrangeTablesCascade() {}
void CMainLobbyBase::setSendSystemNotifications(bool /*send*/) {}
void CMainLobbyBase::setSendInfoNotifications(bool /*send*/) {}
void CMainLobbyBase::setGameOption(unsigned /*commandId*/, bool /*value*/) {}

// The dispatch below calls these empty handlers like the others, and the framework still gets the
// notification afterwards. A derived lobby overrides them to react.
void CMainLobbyBase::onNTAccountUpdated(const cdm::CNotification* /*notification*/) {}
void CMainLobbyBase::onNTPlayerInfoChanged(const cdm::CNotification* /*notification*/) {}
void CMainLobbyBase::onNTAvatarDownloaded(const cdm::CNotification* /*notification*/) {}
void CMainLobbyBase::onNTAvatarDownloadFailed(const cdm::CNotification* /*notification*/) {}
void CMainLobbyBase::onNTLobbyCustomTextMessage(const cdm::CNotification* /*notification*/) {}
void CMainLobbyBase::onLobbyChatMessage(const cdm::CNotification* /*notification*/) {}
void CMainLobbyBase::onGrantTicketsResponse(const cdm::CNotification* /*notification*/) {}

// --- notification dispatch

void CMainLobbyBase::queueNotification(const cdm::CNotification* notification)
{
    // This is the only null test on the way in; handleNotification reads the kind at once, so a
    // direct caller must pass a valid notification.
    if (notification)
        handleNotification(notification);
}

void CMainLobbyBase::handleNotification(const cdm::CNotification* notification)
{
    // Must be created before any handler runs, because a handler may close the lobby and destroy
    // its window. The guard is a local object, so it can still be asked about that after the
    // switch.
    const CLobbyDispatchGuard guard(*this);
    using N = cdm::CNotification;
    switch (notification->kind())
    {
    case N::ntConnecting:
    case N::ntConnected:
    case N::ntGameServerReceived:
        onNTConnectionStateChanged(notification);
        break;
    // ntDisconnected: the framework's handling below calls onNTDisconnected, which this lobby overrides.
    case N::ntReady:
        onNTReady(notification);
        break;
    case N::ntGameServerProblem:
        onNTGameServerProblem(notification);
        break;
    case N::ntMessage:
        // A message notification without a message, or with a type not listed, calls no lobby
        // handler but still goes on to the framework.
        if (const CMessage* message = notification->message())
        {
            switch (message->typeId())
            {
            case tiledbase::kMsgChat:
                onLobbyChatMessage(notification);
                break;
            case tiledbase::kMsgServerDown:
                onServerDownMessage(notification);
                break;
            case tiledbase::kMsgLobbyTournamentInfo:
                onLobbyTournamentInfo(notification);
                break;
            case tiledbase::kMsgTableClosed:
                onTableClosedMessage(notification);
                break;
            default:
                break;
            }
        }
        break;
    case N::ntResponse:
    {
        // For a response the second message is the request being answered; its type, not that of
        // the reply, selects the handler.
        const CMessage* request = notification->secondMessage();
        if (request && request->typeId() == tiledbase::kGrantTicketListRequest)
        {
            // Only the reply to this lobby's own request.
            if (notification->requester() == static_cast<const gui::IPokerDialog*>(this))
                onGrantTicketsResponse(notification);
        }
        else
        {
            // Also reached when the request is null, so this handler cannot assume that
            // secondMessage() is set.
            onNTResponse(notification);
        }
        break;
    }
    case N::ntConfigUpdated:
        onNTConfigUpdated(notification);
        break;
    case N::ntLobbyStateUpdated:
        onNTLobbyStateUpdated(notification);
        break;
    case N::ntAuthorizationStateUpdated:
        onNTAuthorizationStateUpdated(notification);
        break;
    case N::ntAccountUpdated:
        onNTAccountUpdated(notification);
        break;
    case N::ntTableUpdated:
        onNTTableUpdated(notification);
        break;
    case N::ntTournamentUpdated:
        onNTTournamentUpdated(notification);
        break;
    case N::ntTournamentsListUpdated:
        onNTTournamentsListUpdated(notification);
        break;
    // Taking a seat and closing a table dialog both change the player's open tables, so one
    // handler serves both.
    case N::ntPlayerSeated:
    case N::ntTableDialogClosed:
        onNTPlayerTablesChanged(notification);
        break;
    case N::ntAvatarDownloaded:
        onNTAvatarDownloaded(notification);
        break;
    case N::ntAvatarDownloadFailed:
        onNTAvatarDownloadFailed(notification);
        break;
    case N::ntPlayerTournamentsUpdated:
        onNTPlayerTournamentsChanged(notification);
        break;
    case N::ntTablesFilterChanged:
        onNTTablesFilterChanged(notification);
        break;
    case N::ntTournamentsFilterChanged:
        onNTTournamentsFilterChanged(notification);
        break;
    case N::ntLobbyCustomTextMessage:
        onNTLobbyCustomTextMessage(notification);
        break;
    case N::ntPlayerOptionsUpdated:
        onNTPlayerInfoChanged(notification);
        break;
    case N::ntCurrenciesUpdate:
        onNTCurrenciesUpdated();
        break;
    default:
        break;
    }
    // Once the window is destroyed no member may be touched any more, so the method returns
    // without calling the framework.
    if (guard.windowDestroyed())
        return;
    // The qualified name is essential: an unqualified call would reach this class's override,
    // which calls handleNotification again, and the recursion would not end. Kinds without a case
    // above also arrive here.
    gui::CWidgetPokerDialog::queueNotification(notification);
}

} // namespace Poker::forms
