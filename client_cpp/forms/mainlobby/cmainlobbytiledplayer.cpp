// The tiled lobby's player area, lobby chat, the server's custom texts, registration with granted
// tickets, and the commands it forwards: logout, arranging, notification flags and game options.

#include "forms/mainlobby/cmainlobbytiled.h"

#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "forms/mainlobby/lobbyplayerarea.h"
#include "forms/messages/ccustomtextmessagepanel.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentregistration/itournamentregistrationservices.h"
#include "gui/base/avatars.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/logging/clogger.h"
#include "records/room/cchatmessageinfo.h"
#include "serializer/cmessage.h"
#include "utils/grantticketorder.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
namespace tiledplayer
{
lum::base::logging::CLogger s_logger("Forms.TiledLobby");

// The typeId() a reply must have before onGrantTicketsResponse() acts on it.
constexpr int kGrantTicketListResponse = 342;

bool exists(scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// Calls showWindow() only for a change: isHidden() equals shown when a hidden control is to appear
// or a visible one is to go. A control without a window is skipped.
void show(const std::unique_ptr<scl::IStatic>& control, bool shown)
{
    scl::IWindow* window = scl::WIN(control.get());
    if (exists(window) && window->isHidden() == shown)
        window->showWindow(shown);
}

// Skips a control without a window, so callers can set each text without asking what the skin
// provides.
void text(const std::unique_ptr<scl::IStatic>& control, const CStringUtf8& value)
{
    if (scl::IWindow* window = scl::WIN(control.get()); exists(window))
        window->setText(value);
}

// The option commands and their settings keys (null: the lobby stores nothing).
struct COption
{
    unsigned id;
    const char* key;
};

// Doubles as the list of accepted commands: setGameOption() ignores an id that is not here. The
// search takes the first match, so ids must be unique, while their order does not matter.
const COption kOptions[] = {{40103, "Animation"},
                            {40104, "Sound"},
                            {40112, "DisplayBetAmounts"},
                            {40113, "MuckLosingHand"},
                            {40116, "AutoPostBlinds"},
                            {40117, "AutoOpenTable"},
                            {40145, "BetOnEnterPressed"},
                            {40146, "DisableStatistics"},
                            {40152, nullptr},
                            {40153, "BankUp"},
                            {40154, "HideOtherPlayersBankUp"},
                            {40171, "DontOpenTournLobbyOnStart"},
                            {40172, nullptr},
                            {40173, "DisablePopUpChatMessages"},
                            {40174, nullptr},
                            {40175, nullptr},
                            {40176, nullptr},
                            {40178, nullptr},
                            {40179, "DontConfirmFold"},
                            {40194, nullptr},
                            {40209, "AutoPostAnte"}};

// The pointer leads into the constant table and stays valid for the life of the program. Null
// means an unknown command, which differs from a known one whose key is null.
const COption* option(unsigned id)
{
    for (const COption& o : kOptions)
        if (o.id == id)
            return &o;
    return nullptr;
}
} // namespace tiledplayer
} // namespace

// --- player area

void CMainLobbyTiled::updatePlayerInfo()
{
    // The base sets the offers, wallet and account buttons; the rest of this method fills the
    // player area.
    CMainLobbyTiledBase::updatePlayerInfo();
    IMainLobbyModel* model = lobbyModel();
    if (!model || !model->isLoggedIn())
    {
        clearPlayerArea();
        return;
    }
    tiledplayer::show(m_stPlayerInfoImage, true);
    // A label the skin tagged stays hidden.
    for (const CStaticPtr* label : {&m_stPlayerPlayMoneyLabel, &m_stPlayerRealMoneyLabel,
                                    &m_stPlayerCustomMoney1Label, &m_stPlayerCustomMoney2Label})
        if (tiledplayer::exists(scl::WIN(label->get())) && scl::WIN(label->get())->ctrlTag().empty())
            tiledplayer::show(*label, true);
    CStringUtf8 name = model->playerName();
    // The skin's text is an optional frame around the name: "Hi %1" with the name Ann gives "Hi
    // Ann", and without the entry the bare name is shown.
    if (gui::CSkinLS::hasText("dlg.mainlobby.player-nick-label"))
    {
        CStringUtf8 format = gui::CSkinLS::getText("dlg.mainlobby.player-nick-label");
        utils::replaceAll(format, "%1", name);
        name = format;
    }
    tiledplayer::text(m_stPlayerNick, name);
    tiledplayer::show(m_stPlayerLevelLabel, true);
    tiledplayer::text(m_stPlayerLevelText, model->playerLevelText());
    const int32_t rating = model->vipStatus();
    // Ratings count from 1 and colours from 0, so rating 3 takes m_ratingColors[2]. The lower
    // bound matters: 0 would pass the size test and then index before the first element. A rating
    // beyond the list leaves the font as it is.
    if (scl::IWindow* ratingText = scl::WIN(m_stPlayerRatingText.get());
        rating >= 1 && static_cast<size_t>(rating) <= m_ratingColors.size() &&
        tiledplayer::exists(ratingText))
    {
        // A copy of the control's font is recoloured and set back, so its face and size stay as
        // they were.
        scl::CFont font = ratingText->font();
        font.setColor(m_ratingColors[static_cast<size_t>(rating - 1)]);
        ratingText->setFont(font);
    }
    const CStringUtf8 ratingName = m_playerRating.ratingText(rating, -1, this);
    // The rating's label and picture need a rating of at least 1, while the text below is set for
    // any value.
    tiledplayer::show(m_stPlayerRatingLabel, rating >= 1);
    tiledplayer::text(m_stPlayerRatingText, ratingName);
    tiledplayer::show(m_stPlayerRatingImageLabel, rating >= 1);
    if (rating >= 1 && m_playerRating.isValid() &&
        tiledplayer::exists(scl::WIN(m_stPlayerRatingImageLabel.get())))
    {
        m_stPlayerRatingImageLabel->images().loadImage(m_playerRating.getImage(rating, -1), 1, 1);
        // Follows the load so that the control takes up the new picture.
        m_stPlayerRatingImageLabel->updateStateImage();
        scl::CTRL(m_stPlayerRatingImageLabel.get())->setToolTip(ratingName);
    }
    // The letter is passed twice: once to pick the amount, once to format it. Real money comes
    // from the model as finished text instead.
    tiledplayer::text(m_stPlayerPlayMoney, utils::formatFunds(model->money('P'), 'P', true, true, false));
    tiledplayer::text(m_stPlayerRealMoney, model->realMoneyText());
    tiledplayer::text(m_stPlayerCustomMoney1, utils::formatFunds(model->money('A'), 'A', true, true, false));
    tiledplayer::text(m_stPlayerCustomMoney2, utils::formatFunds(model->money('B'), 'B', true, true, false));
    // True also requests the avatar's download; the answer comes back through
    // onNTAvatarDownloaded(), which redraws with false.
    redrawAvatar(true);
}

void CMainLobbyTiled::clearPlayerArea()
{
    // These controls are emptied but not hidden, because updatePlayerInfo() only sets their text
    // again and would not show them.
    for (const CStaticPtr* s :
         {&m_stPlayerNick, &m_stPlayerLevelText, &m_stPlayerRatingText, &m_stPlayerPlayMoney,
          &m_stPlayerRealMoney, &m_stPlayerCustomMoney1, &m_stPlayerCustomMoney2})
        tiledplayer::text(*s, CStringUtf8());
    // These carry no player value of their own, so they are hidden; updatePlayerInfo() shows them
    // again after a login, the rating ones from rating 1.
    for (const CStaticPtr* s : {&m_stPlayerRatingImageLabel, &m_stPlayerLevelLabel, &m_stPlayerRatingLabel,
                                &m_stPlayerInfoImage, &m_stPlayerPlayMoneyLabel, &m_stPlayerRealMoneyLabel,
                                &m_stPlayerCustomMoney1Label, &m_stPlayerCustomMoney2Label})
        tiledplayer::show(*s, false);
    if (tiledplayer::exists(scl::WIN(m_stPlayerAvatar.get())))
    {
        // The picture list is emptied first and the control refreshed after it, so the last
        // player's avatar does not stay on screen.
        m_stPlayerAvatar->images().clear();
        m_stPlayerAvatar->updateStateImage();
    }
}

// Draws the player's avatar, or the default one when the id has no picture or it cannot be loaded.
// Handlers of download answers must pass false: with true, each answer could ask for another
// download.
void CMainLobbyTiled::redrawAvatar(bool askDownloader)
{
    IMainLobbyModel* model = lobbyModel();
    if (!model)
        return;
    scl::CImage avatar;
    if (const uint32_t avatarId = model->avatarId(); gui::hasAvatar(avatarId))
    {
        // The default picture fills the place when the player's own cannot be loaded, for example
        // before its download has arrived.
        if (!gui::loadAvatarImage(avatarId, avatar, resLoader()))
            gui::loadDefaultAvatar(avatar, resLoader());
        if (askDownloader)
            requestAvatarDownload(*model, avatarId);
    }
    else
    {
        gui::loadDefaultAvatar(avatar, resLoader());
    }
    if (m_stPlayerAvatar)
        showMaskedAvatar(*m_stPlayerAvatar, m_stAvatarMask.get(), avatar);
}

// Element 0 must be the colour of rating 1, as updatePlayerInfo() indexes the list with the rating
// less one.
void CMainLobbyTiled::loadRatingColors()
{
    m_ratingColors.clear();
    m_ratingColors = readRatingColors(resLoader(), skinPath() + "/rating_colors");
}

void CMainLobbyTiled::onNTAccountUpdated(const cdm::CNotification* notification)
{
    CMainLobbyTiledBase::onNTAccountUpdated(notification);
    // Done before the login check below, so that an update received while logged out still clears
    // the player area.
    updatePlayerInfo();
    IMainLobbyModel* model = lobbyModel();
    if (!model || !model->isLoggedIn())
        return;
    // The commands this family leaves empty, posted as the account's answer asks.
    postCall([this] { unnamedCommand3(); }, true);
    postCall([this] { unnamedCommand4(); }, true);
}

void CMainLobbyTiled::onNTPlayerInfoChanged(const cdm::CNotification* notification)
{
    CMainLobbyTiledBase::onNTPlayerInfoChanged(notification);
    // Unlike the account handler, this one posts unnamedCommand3() without checking the login and
    // does not post unnamedCommand4().
    updatePlayerInfo();
    postCall([this] { unnamedCommand3(); }, true);
}

void CMainLobbyTiled::onNTAvatarDownloaded(const cdm::CNotification* notification)
{
    CMainLobbyTiledBase::onNTAvatarDownloaded(notification);
    IMainLobbyModel* model = lobbyModel();
    // The notification names the avatar it is about; one with a different id than the player's
    // changes nothing here.
    if (model && model->isLoggedIn() && notification && notification->getObjectId() == model->avatarId())
        redrawAvatar(false);
}

void CMainLobbyTiled::onNTAvatarDownloadFailed(const cdm::CNotification* notification)
{
    // A failure is handled like an answer: the redraw tries the picture once more and falls back
    // to the default one.
    onNTAvatarDownloaded(notification);
}

// --- chat, custom texts, tickets

void CMainLobbyTiled::appendChatLine(const CChatMessageInfo& line)
{
    if (!m_chatWindow || !tiledplayer::exists(scl::WIN(m_chatWindow.get())))
        return;
    CStringUtf8 prefix = "[%1] ";
    // Only the prefix is searched for the marker, so a "%1" typed in a chat message is left as it
    // is. A time of 12:30 gives "[12:30] ".
    utils::replaceAll(prefix, "%1", formatTime(line.m_creationTime, CStringUtf8()));
    appendLobbyChatText(*m_chatWindow, prefix, line.m_message);
}

void CMainLobbyTiled::onLobbyChatMessage(const cdm::CNotification* notification)
{
    const CMessage* message = notification ? notification->message() : nullptr;
    // Only messages with table id 0 are taken for the lobby's chat; those for a table are left
    // alone.
    if (!message || message->get<unsigned int>("tableId") != 0)
        return;
    const auto& lines = message->elements<CChatMessageInfo>("chatMessage");
    for (size_t i = 0; i < lines.count(); ++i)
        appendChatLine(lines.at(i));
}

void CMainLobbyTiled::onNTLobbyCustomTextMessage(const cdm::CNotification* notification)
{
    if (!notification)
        return;
    // The helper gets the panel's slot and a maker function, so this lobby decides just which
    // panel is built, for which session and with which parent.
    showLobbyCustomText(*this, m_customTextMessagePanel, *notification,
                        [this](const CStringUtf8& text, int flags)
                        {
                            return CCustomTextMessagePanelBase::create(0, lobbySession(), notificationPump(),
                                                                       this, 0, text, flags, false);
                        });
}

void CMainLobbyTiled::onGrantTicketsResponse(const cdm::CNotification* notification)
{
    const CMessage* reply = notification ? notification->message() : nullptr;
    // The second message is the request being answered. The tournament id is read from it, not
    // from the reply.
    const CMessage* request = notification ? notification->secondMessage() : nullptr;
    if (!reply || !request || reply->typeId() != tiledplayer::kGrantTicketListResponse)
        return;
    const uint32_t id = request->get<unsigned int>("tournamentId");
    if (id == 0)
        return;
    IMainLobbyModel* model = lobbyModel();
    CTournamentInfoEx tournament;
    // Without a model or store the record keeps its default id, and the comparison further down
    // then stops the registration.
    if (model && model->tournamentsStore())
        tournament = model->tournamentsStore()->getTournamentInfo(id);
    std::vector<CGrantTicketInfo> tickets = cdm::recordsOf<CGrantTicketInfo>(*reply, "items");
    // Must precede the registration, which hands out tickets by position: the first in this order
    // is used first.
    utils::sortGrantTicketsForUse(tickets);
    uint32_t source = 0, precision = 0;
    int64_t rate = 0;
    // Conversion is asked about only when there is no ticket. The test stops early otherwise, so
    // source, rate and precision stay 0 when a ticket is used.
    const bool convert =
        tickets.empty() && tournamentLobbyServices().needsCurrencyConversion(id, source, rate, precision);
    if (tournament.m_id != id)
    {
        LUM_LOG_WARN(tiledplayer::s_logger,
                     "No registration: the tournament is not known, ID = " + CStringUtf8::fromUInt32(id));
        return;
    }
    // A single entry is requested, so of several tickets just the first after sorting is used.
    registerInTournament(tournament, tickets, 1, convert, source, rate, precision);
}

// Sends one request per entry and pairs entries with tickets by index. With 3 entries and 2
// tickets, entries 0 and 1 carry their ticket's id and entry 2 carries 0, meaning no ticket.
void CMainLobbyTiled::registerInTournament(const CTournamentInfoEx& tournament,
                                           const std::vector<CGrantTicketInfo>& tickets, unsigned entries,
                                           bool convert, uint32_t sourceCurrency, int64_t rate,
                                           uint32_t precision)
{
    ITournamentRegistrationServices& services = tournamentRegistrationServices();
    // A void pointer keeps no type, so it is first fixed to the IPokerDialog part. In a class with
    // several bases that address may differ from this, and comparing the two would fail.
    const void* requester = static_cast<const gui::IPokerDialog*>(this);
    for (unsigned i = 0; i < entries; ++i)
        services.registerInTournament(tournament, i, i < tickets.size() ? tickets[i].m_id : 0, requester,
                                      convert, sourceCurrency, rate, precision);
}

// --- logout, arranging, notification flags, game options

void CMainLobbyTiled::logoutButtonClicked()
{
    IMainLobbyManager* manager = mainLobbyManager();
    // The manager is tested first, so the player is not asked to confirm a logout that could not
    // be carried out.
    if (manager && confirmApplicationClose(false, true))
        manager->logout(*this);
}

void CMainLobbyTiled::arrangeTablesTile()
{
    // True asks for tiling and false, in the method below, for a cascade.
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->arrangeTables(true);
}

void CMainLobbyTiled::arrangeTablesCascade()
{
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->arrangeTables(false);
}

void CMainLobbyTiled::setSendSystemNotifications(bool send)
{
    // The manager sends the account's other flag unchanged.
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->setNotificationSubscription(true, send);
}

void CMainLobbyTiled::setSendInfoNotifications(bool send)
{
    // The first argument chooses the flag, true for system and false for information
    // notifications; the second is its new value.
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->setNotificationSubscription(false, send);
}

// Null covers two cases: an unknown command and a known one without a stored setting. 40104 gives
// "Sound", while 40152 gives null.
const char* CMainLobbyTiled::optionSettingsKey(unsigned commandId)
{
    const tiledplayer::COption* o = tiledplayer::option(commandId);
    return o ? o->key : nullptr;
}

void CMainLobbyTiled::setGameOption(unsigned commandId, bool value)
{
    const tiledplayer::COption* o = tiledplayer::option(commandId);
    // Unknown commands stop here, before a setting is written or the manager is called.
    if (!o)
        return;
    // Stored before the manager applies it to the options and the open tables.
    if (o->key)
        cc::CAppSettings().setBool(o->key, value);
    // Options without a key still reach the manager: 40152 writes no setting but is applied all
    // the same.
    if (IMainLobbyManager* manager = mainLobbyManager())
        manager->setGameOption(commandId, value);
}

} // namespace Poker::forms
