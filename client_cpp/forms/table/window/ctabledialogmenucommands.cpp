// The common table window: the commands of its context and player menus (options of one other
// player, backlight colours, notes, seat position and favourite seat, statistics, the chat
// report, the lobby options) and its reactions to changed options.
#include "forms/support/iavatarmanagerhtmldialog.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "forms/table/window/itablecommandservices.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/media/csoundprovider.h"
#include "clientcore/net/cnetworkrequest.h"
#include "clientcore/settings/cappsettings.h"
#include "gamestate/cclientgamestatebase.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/imenuitem.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"
#include "table/cgamedatahelperbase.h"
#include "table/chat/avatarbacklightcolors.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctablegraphicsscenebase.h"

#include <QColorDialog>
#include <QCursor>

namespace Poker::forms
{

using lum::base::CStringUtf8;

// Declared outside the unnamed namespace below, because inside it the name would get internal
// linkage and no longer refer to the shared logger.
extern lum::base::logging::CLogger s_tableCommonLogger;

namespace
{

// The chat report's HTTP answer goes back to its window.
class CChatReportListener : public cc::INetworkClientEvents
{
public:
    // Keeps a plain reference to the window. reportPlayerChat creates one listener on the first
    // report and uses it again for later ones.
    explicit CChatReportListener(CTableDialogCommon& window) : m_window(window) {}
    ~CChatReportListener() override = default;
    void networkRequestComplete(cc::CNetworkClient* /*client*/, const cc::CNetworkRequest* /*request*/,
                                bool success, const CStringUtf8& /*text*/) override
    {
        m_window.chatReportComplete(success);
    }

private:
    CTableDialogCommon& m_window;
};

// A player without an entry reads as false, so the first toggle of an option switches it on. The
// lookup uses find, which adds nothing to the map.
bool playerFlagOf(const std::map<uint32_t, bool>& flags, uint32_t playerId)
{
    const auto it = flags.find(playerId);
    return it != flags.end() && it->second;
}

// Colours are kept with red in the lowest byte.
uint32_t backlightOfQColor(const QColor& c)
{
    // Red 255, green 128 and blue 0 give 0xFF0080FF. The top byte is set to 0xFF whatever alpha
    // the colour has.
    return 0xFF000000u | (uint32_t(c.blue()) << 16) | (uint32_t(c.green()) << 8) | uint32_t(c.red());
}

// The reverse of backlightOfQColor: 0xFF0080FF gives red 255, green 128 and blue 0. The top byte
// is ignored.
QColor qcolorOfBacklight(uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

} // namespace

// --- reactions to option changes ---------------------------------------------------------------

void CTableDialogCommon::setSound(bool value)
{
    gui::CTableDialogBase::setSound(value);
    // This is a static call on the sound provider, so the mute is not bound to this window's
    // object.
    cc::CTableSoundProvider::setMuted(!value);
    if (hasWindowOf(scl::WIN(m_chkSound.get())))
        m_chkSound->setCheckState(value, false);
}

void CTableDialogCommon::setDisableStatistics(bool value)
{
    gui::CTableDialogBase::setDisableStatistics(value);
    if (!value)
    {
        startStatisticsTimer();
        return;
    }
    killTimer(kStatisticsTimer);
    // The flag is reset together with the timer, so it does not claim a running timer after the
    // kill.
    m_statisticsTimerStarted = false;
}

void CTableDialogCommon::setDisableDealerChatMessages(bool value)
{
    gui::CTableDialogBase::setDisableDealerChatMessages(value);
    // The box says "show the dealer's messages" while the option says "disable" them, hence the
    // negation.
    if (hasWindowOf(scl::WIN(m_chkDealerChat.get())))
        m_chkDealerChat->setCheckState(!value, false);
    // Runs after the base class has taken the new value, so the chat is filled again under the new
    // option.
    refillChatWindow();
}

uint64_t CTableDialogCommon::seatOfPlayer(uint32_t playerId) const
{
    // Id 0 stands for nobody, as in playerAtSeat. Without this check the search could return a
    // seat that merely holds no player.
    if (!m_dataHelper || playerId == 0)
        return kNoSeat;
    const auto& seats = drawingState().m_seats;
    for (size_t i = 0; i < seats.size(); ++i)
        if (seats[i].m_playerId == playerId)
            return i;
    return kNoSeat;
}

// The counterpart of seatOfPlayer: a missing helper, kNoSeat or a seat beyond the list gives 0,
// which callers treat as "no player".
uint32_t CTableDialogCommon::playerAtSeat(uint64_t seat) const
{
    if (!m_dataHelper || seat == kNoSeat || seat >= drawingState().m_seats.size())
        return 0;
    return drawingState().m_seats[seat].m_playerId;
}

void CTableDialogCommon::transferMenuItemClicked(uint64_t seat)
{
    if (!m_dataHelper || seat >= drawingState().m_seats.size())
        return;
    const auto& cashier = tableWindowFactory().cashier;
    if (!cashier)
    {
        LUM_LOG_WARN(s_tableCommonLogger, "No cashier to open the transfer page in");
        return;
    }
    // 4: the cashier's transfer page.
    cashier(4, drawingState().m_seats[seat].m_nick);
}

void CTableDialogCommon::redrawSeatAvatar(uint64_t seat, uint32_t color)
{
    if (!m_graphicsData || seat >= m_graphicsData->m_seats.size())
        return;
    // The colour is stored even when nothing can be drawn yet; only the redraw needs the scene and
    // the window.
    m_graphicsData->setAvatarFrameColor(seat, scl::CColor(color));
    if (m_graphicsScene && isWindow())
        m_graphicsScene->updateSeatAvatar(seat, false);
}

void CTableDialogCommon::clearPlayerSeatBalloon(uint64_t seat)
{
    if (!m_graphicsData || seat >= m_graphicsData->m_seats.size())
        return;
    // clearSeatBalloon gets the index mapSeatIndex returns, not the game's seat number, so callers
    // pass the seat as the game state counts it.
    clearSeatBalloon(m_graphicsData->mapSeatIndex(int(seat)));
}

void CTableDialogCommon::setHidePlayerAvatar(uint32_t playerId, bool hide)
{
    gui::CTableDialogBase::setHidePlayerAvatar(playerId, hide);
    const uint64_t seat = seatOfPlayer(playerId);
    // The avatar is loaded again after the base class has stored the flag, so the load can take
    // the new value into account.
    if (seat != kNoSeat && m_graphicsData && isWindow())
        loadSeatAvatar(seat, true);
}

void CTableDialogCommon::setPlayerAvatarBacklight(uint32_t playerId, uint32_t color)
{
    gui::CTableDialogBase::setPlayerAvatarBacklight(playerId, color);
    // At an anonymous table the colour is kept but not drawn, since it would mark a player who is
    // not to be recognised there.
    if (m_tableInfo.hasFlag(CTableInfoPermanent::flagAnonymous))
        return;
    const uint64_t seat = seatOfPlayer(playerId);
    if (seat != kNoSeat)
        redrawSeatAvatar(seat, color);
}

void CTableDialogCommon::removePlayerAvatarBacklight(uint32_t playerId)
{
    gui::CTableDialogBase::removePlayerAvatarBacklight(playerId);
    const uint64_t seat = seatOfPlayer(playerId);
    // Colour 0 replaces the frame colour. This also runs at anonymous tables, where it does no
    // harm to what is drawn.
    if (seat != kNoSeat)
        redrawSeatAvatar(seat, 0);
}

void CTableDialogCommon::setHidePlayerPopupChatMessages(uint32_t playerId, bool hide)
{
    gui::CTableDialogBase::setHidePlayerPopupChatMessages(playerId, hide);
    // Allowing the pop-ups again changes nothing on screen; it matters from the next message on.
    if (!hide)
        return;
    if (playerId != 0)
    {
        const uint64_t seat = seatOfPlayer(playerId);
        if (seat != kNoSeat)
        {
            // The balloon's timer goes with the balloon, so it cannot fire later for one that has
            // already been cleared.
            killTimer(kFirstSeatBalloonTimer + int(seat));
            clearPlayerSeatBalloon(seat);
        }
    }
    killTimer(kDealerBalloonTimer);
    if (m_graphicsData)
    {
        m_graphicsData->setDealerChatPopupText(CStringUtf8());
        if (m_graphicsScene && isWindow())
            m_graphicsScene->updateDealerChatPopup();
    }
}

void CTableDialogCommon::setBlockPlayerChatMessages(uint32_t playerId, bool block)
{
    gui::CTableDialogBase::setBlockPlayerChatMessages(playerId, block);
    // Only a new block on a real player has a balloon to take away; unblocking just changes the
    // stored option.
    if (playerId == 0 || !block)
        return;
    const uint64_t seat = seatOfPlayer(playerId);
    if (seat == kNoSeat)
        return;
    killTimer(kFirstSeatBalloonTimer + int(seat));
    clearPlayerSeatBalloon(seat);
}

// --- menu commands -------------------------------------------------------------------------------

void CTableDialogCommon::menuItemTriggered(scl::IMenu* /*menu*/, scl::IMenuItem* item, int commandId)
{
    // The item's data carries the seat the menu was opened for. Without an item the command runs
    // with kNoSeat, so only commands that need no seat have an effect.
    runMenuCommand(commandId, item != nullptr ? item->data() : int64_t(kNoSeat));
}

uint32_t CTableDialogCommon::backlightColor(int commandId) const
{
    // The colours come through this window's resource loader and skin path, so the same command is
    // looked up anew under the current skin.
    return utils::CAvatarBacklightColors(0, &resLoader(), skinPath()).colorOf(commandId);
}

void CTableDialogCommon::runMenuCommand(int commandId, int64_t datum)
{
    // Negative data and data above kNoSeat both become kNoSeat, which the check between the two
    // switches below turns away.
    const uint64_t seat = datum < 0 || datum > int64_t(kNoSeat) ? kNoSeat : uint64_t(datum);
    ITableCommandServices& services = tableCommandServices();
    cc::CAppGameOptions* options = services.gameOptions();
    // The application's options tell every listening window; one not listening follows here.
    const bool followHere = options == nullptr || !isAttached();
    const uint32_t player = playerAtSeat(seat);

    // The colour commands form a range rather than single codes, so they are tested before the
    // switches.
    if (commandId >= utils::CAvatarBacklightColors::kFirstCommand &&
        commandId <= utils::CAvatarBacklightColors::kLastCommand)
    {
        runPlayerMenuCommand(commandId, player);
        return;
    }
    // Commands that work without a seat are handled here; those that need one wait for the second
    // switch. The transfer command is the exception and checks its seat itself.
    switch (commandId)
    {
    case 40103:
    case 40104:
    case 40112:
    case 40117:
        optionMenuItemClicked(commandId);
        return;
    case 40174:
        setDisableDealerChatMessages(!disableDealerChatMessages());
        return;
    case 40211:
        if (seat != kNoSeat)
            transferMenuItemClicked(seat);
        return;
    case 41673:
        addMoneyButtonClicked();
        return;
    case 41713:
        returnSeatCashClicked();
        return;
    case 41674:
        confirmRebuy();
        return;
    case 41720:
        confirmDoubleRebuy();
        return;
    case 41677:
        replayButtonClicked();
        return;
    case 41675:
        // The room's avatar page, modal over this window, when the player's level allows it.
        if (services.allowChangeAvatar())
            IAvatarManagerHTMLDialog::runForPlayer(this);
        return;
    case 41682:
        services.sitOutOnAllTables();
        return;
    case 41683:
        services.sitInOnAllTables();
        return;
    case 41684:
        services.openWebPage(services.endpointUrl("AboutStatisticsURL"));
        return;
    case 41685:
        // Unlike the toggles, this command only switches the statistics off. The setting is
        // stored, then the shared options are told, then this window if it does not listen to
        // them.
        cc::CAppSettings().setBool("DisableStatistics", true);
        if (options != nullptr)
            options->setDisableStatistics(true);
        if (followHere)
            setDisableStatistics(true);
        // Forgets the seat under the mouse, so no seat counts as hovered once the statistics are
        // off.
        m_hoveredSeat = kNoSeat;
        return;
    default:
        break;
    }
    // From here on each command refers to a seat, so a menu without one ends here.
    if (seat == kNoSeat)
        return;
    switch (commandId)
    {
    case 41695:
    case 41697:
    case 41708:
    case 41709:
        runPlayerMenuCommand(commandId, player);
        return;
    case 41707:
        chooseBacklightColor(seat);
        return;
    case 41676:
        playerMenuButtonClicked(seat);
        // An open player menu shows the note itself.
        if (roadPanel(ETableRoadPanel::playerMenu) == nullptr)
            showPlayerNote(player);
        return;
    case 41678:
        if (m_dataHelper && drawingState().m_clientIdx != kNoSeat)
        {
            // The shift is the chosen seat minus the player's own: sitting at 2 and choosing 5
            // gives 3, choosing the own seat gives 0. Without an own seat there is nothing to
            // shift.
            setSeatShift(int(seat) - int(drawingState().m_clientIdx));
            updateSeatOptionControls();
        }
        return;
    case 41679:
        toggleFavoriteSeat(seat);
        return;
    case 41710:
        reportPlayerChat(seat);
        return;
    default:
        return;
    }
}

// Returns whether the command belongs to this group, not whether anything changed: a known command
// for player 0 also gives true.
bool CTableDialogCommon::runPlayerMenuCommand(int commandId, uint32_t player)
{
    const bool backlight = commandId >= utils::CAvatarBacklightColors::kFirstCommand &&
                           commandId <= utils::CAvatarBacklightColors::kLastCommand;
    if (!backlight && commandId != 41695 && commandId != 41697 && commandId != 41708 && commandId != 41709)
        return false;
    if (player == 0)
        return true;
    cc::CAppGameOptions* options = tableCommandServices().gameOptions();
    // The application's options tell every listening window; one not listening follows here.
    const bool followHere = options == nullptr || !isAttached();
    // Toggles start from the application's values when there are any, since a window that does not
    // listen may hold older ones.
    const cc::CGameOptionValues& v = options != nullptr ? options->values() : values();
    if (backlight)
    {
        const uint32_t color = backlightColor(commandId);
        if (options != nullptr)
            options->setPlayerAvatarBacklight(player, color);
        if (followHere)
            setPlayerAvatarBacklight(player, color);
    }
    else if (commandId == 41697)
    {
        if (options != nullptr)
            options->removePlayerAvatarBacklight(player);
        if (followHere)
            removePlayerAvatarBacklight(player);
    }
    else if (commandId == 41695)
    {
        // The new value is worked out once, before any setter runs. Reading the flag again after
        // the shared options changed would turn it back for this window.
        const bool hide = !playerFlagOf(v.hiddenAvatars, player);
        if (options != nullptr)
            options->setHidePlayerAvatar(player, hide);
        if (followHere)
            setHidePlayerAvatar(player, hide);
    }
    else if (commandId == 41708)
    {
        const bool hide = !playerFlagOf(v.hiddenPopupChat, player);
        if (options != nullptr)
            options->setHidePlayerPopupChatMessages(player, hide);
        if (followHere)
            setHidePlayerPopupChatMessages(player, hide);
    }
    else
    {
        const bool block = !playerFlagOf(v.blockedChat, player);
        if (options != nullptr)
            options->setBlockPlayerChatMessages(player, block);
        if (followHere)
            setBlockPlayerChatMessages(player, block);
    }
    return true;
}

void CTableDialogCommon::optionMenuItemClicked(int commandId)
{
    switch (commandId)
    {
    case 40117:
    {
        // Taken once, so the stored setting, the shared options and this window get the same value
        // even though the setters change what autoOpenTable returns.
        const bool open = !autoOpenTable();
        cc::CAppSettings().setBool("AutoOpenTable", open);
        cc::CAppGameOptions* options = tableCommandServices().gameOptions();
        if (options != nullptr)
            options->setAutoOpenTable(open);
        if (options == nullptr || !isAttached())
            setAutoOpenTable(open);
        return;
    }
    case 40104:
        storeTableOption("Sound", !sound(), &cc::CAppGameOptions::setSound,
                         &gui::CGameOptionsHolder::setSound);
        return;
    case 40103:
        storeTableOption("Animation", !isAnimationEnabled(), &cc::CAppGameOptions::setAnimation,
                         &gui::CGameOptionsHolder::setAnimation);
        return;
    default:
        return;
    }
}

// Writes one on/off option to its places in turn: the stored settings, the application's options
// if they exist, and this window directly when those options are missing or do not reach it. The
// two member pointers name the same option on either side, so they must be passed as a matching
// pair.
void CTableDialogCommon::storeTableOption(const char* key, bool value,
                                          void (cc::CAppGameOptions::*shared)(bool),
                                          void (gui::CGameOptionsHolder::*own)(bool))
{
    cc::CAppSettings().setBool(key, value);
    cc::CAppGameOptions* options = tableCommandServices().gameOptions();
    if (options != nullptr)
        (options->*shared)(value);
    if (options == nullptr || !isAttached())
        (this->*own)(value);
}

void CTableDialogCommon::chooseBacklightColor(uint64_t seat)
{
    // The player is looked up before the dialog opens. If the seat changes hands while it is open,
    // the colour still goes to the player it was chosen for.
    const uint32_t player = playerAtSeat(seat);
    if (player == 0)
        return;
    uint32_t current = 0;
    // Starts from the player's present colour, or from a mid green when there is none.
    const QColor initial =
        getPlayerAvatarBacklight(player, current) ? qcolorOfBacklight(current) : QColor(0, 128, 0);
    QColor chosen;
    ITableCommandServices& services = tableCommandServices();
    // A default QColor is invalid, so a dialog that confirms without setting a colour changes
    // nothing.
    if (services.pickColor(initial, qobject_cast<QWidget*>(qObject()), chosen) && chosen.isValid())
    {
        cc::CAppGameOptions* options = services.gameOptions();
        if (options != nullptr)
            options->setPlayerAvatarBacklight(player, backlightOfQColor(chosen));
        if (options == nullptr || !isAttached())
            setPlayerAvatarBacklight(player, backlightOfQColor(chosen));
    }
    // The dialog's custom colours are kept whether it was confirmed or not.
    cc::CAppSettings settings;
    // Each custom colour gets its own key: a first colour of red 0, green 128, blue 0 is stored
    // under "CustomColors/Color0" as "#008000".
    for (int i = 0; i < QColorDialog::customCount(); ++i)
        settings.setString("CustomColors/Color" + CStringUtf8::fromInt32(i),
                           CStringUtf8(QColorDialog::customColor(i).name().toUtf8().constData()));
}

void CTableDialogCommon::toggleFavoriteSeat(uint64_t seat)
{
    if (!m_dataHelper || drawingState().m_clientIdx == kNoSeat)
        return;
    const int32_t seats = int32_t(m_tableInfo.m_seats);
    const int own = int(drawingState().m_clientIdx);
    ITableCommandServices& services = tableCommandServices();
    // Choosing the seat that is already the favourite clears it; any other seat replaces it. The
    // favourite is kept per table size, so a choice at six seats leaves the one for nine alone.
    const uint32_t favourite =
        services.favoriteSeat(seats) == uint32_t(seat) ? ITableCommandServices::kNoSeat : uint32_t(seat);
    services.setFavoriteSeat(seats, favourite);
    int shift = 0;
    // With a favourite the shift is favourite minus own seat: favourite 4 and own seat 1 give 3.
    // After clearing, tournament tables of six and nine seats use 2 and 4 as the target, so own
    // seat 5 of six gives -3; other tables go back to 0.
    if (favourite != ITableCommandServices::kNoSeat)
        shift = int(favourite) - own;
    else if (isTournament() && seats == 6)
        shift = 2 - own;
    else if (isTournament() && seats == 9)
        shift = 4 - own;
    setSeatShift(shift);
    updateSeatOptionControls();
}

void CTableDialogCommon::reportPlayerChat(uint64_t seat)
{
    // The seat's timer works as a lock: while it exists, a further report about this seat is
    // ignored. The range check comes first and also turns away kNoSeat.
    if (!m_dataHelper || seat >= drawingState().m_seats.size() ||
        findTimer(kFirstChatReportTimer + int(seat)))
        return;
    ITableCommandServices& services = tableCommandServices();
    const CStringUtf8 nick = drawingState().m_seats[seat].m_nick;
    CStringUtf8 chat;
    try
    {
        // Only the last part of the chat, as long as the services say, goes into the report. If it
        // cannot be read, the failure is logged and the report is sent with an empty chat.
        chat = m_chatHistory.text(int(services.chatHistoryLastSeconds()), CStringUtf8());
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_tableCommonLogger, CStringUtf8("Chat report without the chat: ") + e.what());
    }
    const CStringUtf8 subject =
        lum::base::formatPlaceholders(getText("dlg.table.report-player-chat-messages.subject"), nick);
    // The placeholders are filled in this order: the reporting player, the reported player, the
    // chat.
    const CStringUtf8 body = lum::base::formatPlaceholders(
        getText("dlg.table.report-player-chat-messages.body"), services.playerNick(), nick, chat);
    const CStringUtf8 url = services.endpointUrl("SupportMessageURL");
    auto* request = new cc::CNetworkRequest(cc::CNetworkRequest::Post, url);
    request->addFormDataPart("message", subject + "\n" + body);
    // The session token goes only to the room's own hosts.
    if (services.isRoomAddress(url))
        request->addFormDataPart("auth", services.authText());
    request->addFormDataPart("channel", "clients");
    // Started before the request is sent, so the lock also holds when sending fails.
    setTimer(kFirstChatReportTimer + int(seat), kChatReportMs, true);
    if (!m_chatReportListener)
        m_chatReportListener = std::make_shared<CChatReportListener>(*this);
    // Stays busy until chatReportComplete resets it, which is why the failing paths below call
    // that method too.
    setCursor(QCursor(Qt::BusyCursor));
    if (url.empty())
    {
        // The request has not been handed to executeRequest on this path, so it has to be deleted
        // here.
        delete request;
        chatReportComplete(false);
        return;
    }
    // If the request could not be started, the failure is reported directly instead of through the
    // listener.
    if (!services.executeRequest(request, m_chatReportListener.get()))
        chatReportComplete(false);
}

void CTableDialogCommon::chatReportComplete(bool success)
{
    // The answer comes later and the window may have closed by then; in that case there is neither
    // a cursor to reset nor a place for the box.
    if (!isWindow())
        return;
    unsetCursor();
    const CStringUtf8 caption = getText("dlg.table.report-player-chat-messages.msgbox-caption");
    if (success)
        showInformation(getText("dlg.table.report-player-chat-messages.msgbox-message"), caption,
                        scl::IForm::emptyCallback);
    else
        showNativeMessageBox(scl::IForm::Critical,
                             getText("dlg.table.report-player-chat-messages.msgbox-failed"), caption, false,
                             false, CStringUtf8(), false, scl::IForm::emptyCallback);
}

} // namespace Poker::forms
