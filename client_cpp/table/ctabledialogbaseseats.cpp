// The seats of the table window base: names, actions and their clock, status and stack lines,
// Chinese points, avatars, the avatar and rebuy notifications and the seat hit tests.
#include "table/ctabledialogbase.h"

#include "table/cgamedatahelperbase.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctablegraphicsscenebase.h"

#include "cdm/cnotification.h"
#include "cdm/cnotificationqueue.h"
#include "cdm/iclientsessionstate.h"
#include "cdm/iexternalworker.h"
#include "clientcore/settings/cappsettings.h"
#include "config/valueconverters.h"
#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/avatars.h"
#include "gui/base/cresloader.h"
#include "logic/cgameparameters.h"
#include "scl/base/sclimage.h"
#include "utils/qtpokerutils.h"

#include <QGraphicsView>
#include <QGuiApplication>
#include <QWidget>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

// Replaces byte by byte, which UTF-8 allows because no multi-byte character contains the bytes of
// '\n' or '\r'. The length stays the same, so "\r\n" becomes two spaces.
CStringUtf8 withoutLineBreaks(CStringUtf8 text)
{
    std::string s = text.toStdString();
    for (char& c : s)
        if (c == '\n' || c == '\r')
            c = ' ';
    return CStringUtf8(s);
}

} // namespace

CStringUtf8 CTableDialogBase::seatName(const CClientSeat& seat) const
{
    return withoutLineBreaks(utils::pickTranslatedName(seat.m_nick, seat.m_displayName));
}

// Rewrites one seat's drawing data from the drawn state and leaves the scene alone, so the caller
// has to refresh it. The helper and the drawing data must exist, and the seat must have both a
// record and an entry in m_seatActions, since neither index is checked here.
void CTableDialogBase::parseSeat(uint64_t i)
{
    CGameDataHelperBase& h = *m_dataHelper;
    CTableGraphicsDataBase& data = *m_graphicsData;
    const CClientGameStateBase& s = drawingState();
    const CClientSeat& seat = s.m_seats[i];
    CGameDataHelperBase::CSeatAction& entry = h.m_seatActions[i];
    const bool occupied = seat.isOccupied();
    // The name stays on the plate while an action shows: the bubble has a line of its own.
    data.setNickText(i, occupied ? seatName(seat) : CStringUtf8());

    const bool own = h.isClientSeat(i);
    // On an anonymous table the frame colour isn't touched at all. Elsewhere only another player's
    // occupied seat can get a backlight colour; the own seat, an empty seat and a player without a
    // backlight get 0.
    if (!h.tableInfo().hasFlag(CTableInfoPermanent::flagAnonymous))
    {
        uint32_t colour = 0;
        if (occupied && !own && !getPlayerAvatarBacklight(seat.m_playerId, colour))
            colour = 0;
        data.setAvatarFrameColor(i, scl::CColor(occupied && !own ? colour : 0u));
    }
    // The drawing data keeps its seats by screen position, so the game's seat index has to go
    // through mapSeatIndex first. The texts set through `data` take the game's index.
    CSeatGraphicsData& where = data.m_seats.at(size_t(data.mapSeatIndex(int(i))));
    updateSeatStack(i, seat, own, where, data.playerSeatDesc(where.m_playerId));

    // The first matching test decides the status, so flags 0x20000101 end in the first branch
    // although 0x1 is set too. The first two branches blank the action's text but keep its entry
    // in m_seatActions, which then runs out by the action clock.
    const uint32_t w = seat.m_stateFlags;
    if ((w & 0x100) != 0 && (w & 0x20000000) != 0)
    {
        data.setActionText(i, 0, CStringUtf8());
        data.setNickText(i, seatName(seat));
        data.setStatusText(i, getText(h.isTournamentTable()
                                          ? "dlg.table.tablegraphics.player.sitting-out-text"
                                          : "dlg.table.tablegraphics.player.disconnected-text"));
    }
    else if ((w & 0x1) != 0)
    {
        data.setActionText(i, 0, CStringUtf8());
        data.setStatusText(i, getText("dlg.table.tablegraphics.player.sitting-out-text"));
        data.setNickText(i, seatName(seat));
    }
    else if ((w & 0x2000000) != 0)
        data.setStatusText(i, getText((w & 0x4000000) != 0
                                          ? "dlg.table.tablegraphics.player.ready-to-play"
                                          : "dlg.table.tablegraphics.player.not-ready-to-play"));
    else
    {
        data.setStatusText(i, CStringUtf8());
        // An action stays only while the action clock runs and the seat isn't the one to act. Once
        // the turn reaches a seat that still shows its last action, the entry is reset and the
        // text goes at once, without waiting for the clock.
        if (!(m_actionTextsShown && entry.action != 0 && i != s.m_activeIdx))
        {
            entry = {};
            updateSeatActionText(i, 0);
            data.setNickText(i, occupied ? seatName(seat) : CStringUtf8());
        }
    }
}

// Changes only the text in the drawing data: the entry in m_seatActions and the redraw are the
// caller's job. Action 0 gives an empty text, which is how an action is cleared.
void CTableDialogBase::updateSeatActionText(uint64_t seat, int32_t action)
{
    if (!m_graphicsData || seat >= uint64_t(m_graphicsData->maxPlayers()))
        return;
    const CStringUtf8 text = action != 0 ? playerActionConverter().findByValue(action).text : CStringUtf8();
    m_graphicsData->setActionText(seat, action, text);
}

// Records and shows the actions an event carries: the one of its own seat, then those of further
// seats packed in its arguments. The clock, the flag and the sound depend on the event's own
// action alone.
void CTableDialogBase::onPlayerActionEvent(const CClientGameStateBase& /*state*/,
                                           const CAnimationEvent& event)
{
    if (event.m_seatIdx == kNoSeat)
        return;
    // Must come before the first apply, which drops the action of a seat that has no entry.
    ensureSeatActions();
    auto apply = [&](uint64_t seat, int32_t action)
    {
        if (seat >= m_dataHelper->m_seatActions.size())
            return;
        // Replacing the whole entry also sets the shown time back to 0, so a new action gets its
        // full time even if the seat's previous one was about to expire.
        m_dataHelper->m_seatActions[seat] = {action, 0};
        // Action 26 is remembered for the seat but doesn't change its text.
        if (action == 26)
            return;
        updateSeatActionText(seat, action);
    };
    apply(event.m_seatIdx, event.m_action);
    // The arguments come in groups of four, of which the first is an action (its low 32 bits) and
    // the second a seat; the other two aren't read here. Six arguments give the pairs (0, 1) and
    // (4, 5), while with five the second group has no seat and is skipped. Writing k + 1 < size()
    // also keeps an empty list from wrapping around.
    for (size_t k = 0; k + 1 < event.m_args.size(); k += 4)
        apply(event.m_args[k + 1], int32_t(event.m_args[k] & 0xFFFFFFFFu));
    if (event.m_action == 26)
        return;
    // The interval must match the 500 that onActionTextTimer adds on each tick, because the shown
    // time is counted in ticks and not measured.
    setTimer(kActionTextTimer, 500, true);
    m_actionTextsShown = true;
    // Action sounds follow the action's number at an offset of 12, so action 4 plays sound 16.
    if (isSoundEnabled())
        playSound(event.m_action + 12);
}

// One timer serves all seats, each with its own count. An entry passes 500, 1000, 1500 and 2000
// and is cleared on its fifth tick, when it reaches 2500.
void CTableDialogBase::onActionTextTimer()
{
    if (!m_dataHelper)
        return;
    const CClientGameStateBase& s = drawingState();
    bool anyLeft = false;
    for (uint64_t i = 0; i < m_dataHelper->m_seatActions.size(); ++i)
    {
        CGameDataHelperBase::CSeatAction& entry = m_dataHelper->m_seatActions[i];
        if (entry.action == 0)
            continue;
        entry.shownMs += 500;
        if (entry.shownMs < 2500)
        {
            anyLeft = true;
            continue;
        }
        entry.action = 0;
        updateSeatActionText(i, 0);
        if (m_graphicsData && i < s.m_seats.size())
            m_graphicsData->setNickText(i,
                                        s.m_seats[i].isOccupied() ? seatName(s.m_seats[i]) : CStringUtf8());
        // While the scene animates only the drawing data changes; the scene is redrawn here only
        // when it rests.
        if (m_graphicsScene && !sceneAnimates())
            m_graphicsScene->updateSeatTexts(i, true);
    }
    // The timer and the flag end together, and only when no seat has an action left. parseSeat
    // reads the flag, so dropping it earlier would wipe actions that still have time to run.
    if (!anyLeft)
    {
        killTimer(kActionTextTimer);
        m_actionTextsShown = false;
    }
    if (m_graphicsScene && !sceneAnimates())
        m_graphicsScene->updateAllSeatActions(true);
}

// Returns true only if the seat had an action and it was cleared, which tells the caller whether a
// redraw is needed.
bool CTableDialogBase::clearSeatAction(const CClientGameStateBase& state, uint64_t seat, bool force)
{
    if (!m_dataHelper || seat >= m_dataHelper->m_seatActions.size())
        return false;
    CGameDataHelperBase::CSeatAction& entry = m_dataHelper->m_seatActions[seat];
    const int32_t a = entry.action;
    if (a == 0)
        return false;
    // Without force these actions outlast the call unless the table state is 0. Action 5 stays in
    // state 1 but goes in state 0, whereas action 2 goes in both.
    if (!force && state.m_tableState != 0 &&
        (a == 1 || a == 4 || a == 5 || a == 6 || a == 7 || a == 14 || a == 17 || a == 25))
        return false;
    entry = {};
    updateSeatActionText(seat, 0);
    // The name is taken from the drawn state and not from `state`, which clearSeatActions may have
    // filled with a newer one than the window shows.
    const CClientGameStateBase& s = drawingState();
    if (m_graphicsData && seat < s.m_seats.size())
        m_graphicsData->setNickText(seat,
                                    s.m_seats[seat].isOccupied() ? seatName(s.m_seats[seat]) : CStringUtf8());
    if (m_graphicsScene && !sceneAnimates())
        m_graphicsScene->updateSeatTexts(seat, true);
    return true;
}

// Decides by the newest state the helper can give, not by the drawn one, except in a replay, where
// the drawn state counts.
void CTableDialogBase::clearSeatActions(bool force)
{
    if (!m_dataHelper)
        return;
    // The state is filled into a clone so that the drawn one stays untouched. When no newer state
    // is given, a second clone replaces whatever the failed call left in the first.
    std::unique_ptr<CClientGameStateBase> copy = drawingState().clone();
    if (!m_dataHelper->isReplay() && !m_dataHelper->latestGameState(*copy))
        copy = drawingState().clone();
    // From table state 2 on, an unforced call clears nothing, not even the actions that
    // clearSeatAction would let go.
    if (!force && copy->m_tableState >= 2)
        return;
    bool any = false;
    // The call stands left of || on purpose: with `any` first, the loop would stop clearing after
    // the first seat that returned true.
    for (uint64_t i = 0; i < m_dataHelper->m_seatActions.size(); ++i)
        any = clearSeatAction(*copy, i, force) || any;
    if (any && m_graphicsScene && !sceneAnimates())
        m_graphicsScene->updateAllSeatActions(true);
}

namespace
{

// The table's state while its hand is played: the deal and the betting rounds up to the showdown.
bool handInPlay(int32_t tableState)
{
    return tableState == 1 || tableState == 2;
}

} // namespace

// Sets the stack line and, in Chinese-family games, the points line. With no cash and flag 0x2
// set, table state 2 gives the all-in text and state 3 the no-cash text; a Chinese-family game
// gives the no-cash text in both.
void CTableDialogBase::updateSeatStack(uint64_t seat, const CClientSeat& record, bool isOwnSeat,
                                       CSeatGraphicsData& seatGraphics, const CPlayerSeatDesc& playerSeatDesc)
{
    CTableGraphicsDataBase& data = *m_graphicsData;
    const bool chinese = CGameParameters::isChineseFamilyGame(m_dataHelper->tableInfo().m_gameType);
    if (record.isOccupied())
    {
        if (record.m_cash > 0)
        {
            data.setStackText(seat, m_dataHelper->formatFunds(record.m_cash));
            data.setStackTextColor(
                seat, (isOwnSeat ? playerSeatDesc.m_ownLook : playerSeatDesc.m_look).m_moneyFont.color());
        }
        // Without chips a seat is all in only while a hand is played with it dealt in; once the
        // hand is decided (its results, or between hands) its player is out of chips, a busted
        // tournament player among them.
        else if (chinese || (record.m_stateFlags & 0x2) == 0 || !handInPlay(drawingState().m_tableState))
        {
            data.setStackText(seat, data.noCashText(*this));
            data.setStackTextColor(seat, data.m_noCashTextColor);
        }
        else
        {
            data.setStackText(seat, data.allInText(*this));
            data.setStackTextColor(seat, data.m_allInTextColor);
        }
    }
    else
    {
        data.setStackText(seat, CStringUtf8());
        // An action left by a player who has gone is dropped with its entry, so it can't appear on
        // the next player to take the seat.
        if (seat < m_dataHelper->m_seatActions.size() && m_dataHelper->m_seatActions[seat].action != 0)
        {
            m_dataHelper->m_seatActions[seat] = {};
            updateSeatActionText(seat, 0);
        }
    }
    // The points line exists only in CTableGraphicsData, so a window with other drawing data ends
    // here even in a Chinese-family game.
    auto* poker = dynamic_cast<CTableGraphicsData*>(&data);
    if (!chinese || poker == nullptr)
        return;
    if (!record.isOccupied())
    {
        poker->setChinesePointsText(seat, CStringUtf8());
        return;
    }
    const int32_t p = record.m_points;
    const CChinesePlayerSeatDesc& desc = poker->playerChineseSeatDesc(seatGraphics.m_playerId);
    const CChinesePlayerInfo& info = isOwnSeat ? desc.m_ownInfo : desc.m_info;
    poker->setChinesePointsText(seat, CStringUtf8::fromInt32(p));
    // Zero is neither won nor lost: 3 takes the positive colour, -3 the negative one and 0 the
    // plain colour of the points font.
    poker->setChinesePointsTextColor(seat, p >= 1  ? info.m_positivePointsColor
                                           : p < 0 ? info.m_negativePointsColor
                                                   : info.m_pointsFont.color());
}

// --- avatars ---------------------------------------------------------------------------------

void CTableDialogBase::updateAvatars(bool newScale)
{
    if (!m_dataHelper)
        return;
    // The loader's scale is set once for all seats and reset after the loop. The calls belong
    // together, since loadSeatAvatar uses the loader with whatever scale it finds.
    if (newScale)
        updateResLoaderScale();
    const CClientGameStateBase& s = drawingState();
    for (uint64_t i = 0; i < s.m_seats.size(); ++i)
        if (s.m_seats[i].isOccupied())
            loadSeatAvatar(i, false);
    if (newScale)
        resLoader().resetScaling();
}

// Cuts the picture to the mask of the look the seat is drawn with, own or other. If the skin has
// no mask or the picture is empty, the picture stays as it is.
void CTableDialogBase::applyAvatarMask(scl::CImage& image, bool isOwnSeat, uint64_t seat) const
{
    if (!m_graphicsData)
        return;
    const CSeatGraphicsData& where =
        m_graphicsData->m_seats.at(size_t(m_graphicsData->mapSeatIndex(int(seat))));
    const CPlayerSeatDesc& desc = m_graphicsData->playerSeatDesc(where.m_playerId);
    scl::CImage mask = (isOwnSeat ? desc.m_ownLook : desc.m_look).m_avatarMaskImage;
    if (mask.isEmpty() || image.isEmpty())
        return;
    scl::CImage out;
    image.applyMask(mask, out);
    image = out;
}

namespace
{

// The order matters: the picture is fitted to its size first, then masked, and the nick comes last
// so that the mask doesn't cut it.
void finishAvatar(CTableDialogBase& dialog, scl::CImage& picture, bool own, uint64_t seat, bool missing,
                  const CStringUtf8& nick)
{
    const CResLoader& loader = dialog.resLoader();
    fitAvatarImage(picture, own, dialog.skinPath() + "/tablegraphics", loader);
    dialog.applyAvatarMask(picture, own, seat);
    if (missing)
        drawNickAvatar(picture, nick,
                       dialog.skinPath() + "/tablegraphics/avatars/" +
                           (own ? "own-avatar-min-size" : "avatar-min-size"),
                       loader);
}

} // namespace

// Takes the resource loader's scale as it finds it, so callers that need the table's scale set it
// before and reset it after. An index outside the state or the drawing data is ignored.
void CTableDialogBase::loadSeatAvatar(uint64_t seat, bool refreshScene)
{
    if (!m_dataHelper || !m_graphicsData)
        return;
    const CClientGameStateBase& s = drawingState();
    if (seat >= s.m_seats.size() || seat >= uint64_t(m_graphicsData->maxPlayers()))
        return;
    const CClientSeat& record = s.m_seats[seat];
    const int position = m_graphicsData->mapSeatIndex(int(seat));
    if (!record.isOccupied())
    {
        m_graphicsData->clearSeatAvatars(position);
        if (refreshScene && m_graphicsScene)
            m_graphicsScene->updateAllSeatAvatars(true);
        return;
    }
    const bool own = m_dataHelper->isClientSeat(seat);
    CSeatGraphicsData& where = m_graphicsData->m_seats.at(size_t(position));
    // A seat has two looks, and only the one in use gets a picture. The other is emptied so that
    // no old avatar remains there when the seat passes between the client and another player.
    CSeatLook& side = own ? where.m_ownLook : where.m_look;
    (own ? where.m_look : where.m_ownLook).m_avatarImage = scl::CImage();
    scl::CImage picture;
    const bool anonymous = m_dataHelper->tableInfo().hasFlag(CTableInfoPermanent::flagAnonymous);
    uint32_t avatarId = record.m_avatarId;
    // Avatar id 0 leads to the default picture. The HideAvatars setting covers the client's own
    // seat too, while an anonymous table hides only the others.
    if (cc::CAppSettings().getBool("HideAvatars", false) || (anonymous && !own) ||
        isPlayerAvatarHidden(record.m_playerId))
        avatarId = 0;
    // Only a picture that was really loaded turns this off. A default picture therefore counts as
    // missing as well and gets the nick drawn on it.
    bool missing = true;
    if (hasAvatar(avatarId))
        missing = !loadAvatarImage(avatarId, picture, resLoader());
    else
        loadDefaultAvatar(picture, resLoader());
    finishAvatar(*this, picture, own, seat, missing, record.m_nick);
    // A position already set is kept, and (0, 0) counts as not set. With the avatar background at
    // (40, 12), a picture at (0, 0) moves to (40, 12), but one at (0, 5) stays.
    const scl::CPoint at = static_cast<const scl::CPoint&>(side.m_avatarImage);
    side.m_avatarImage =
        scl::CImageWithPoint(at.x != 0 || at.y != 0 ? at : side.m_avatarBgPos.topLeft(), picture);
    if (refreshScene && m_graphicsScene)
        m_graphicsScene->updateAllSeatAvatars(true);
}

// Redraws the seat's avatar at once from what can be loaded now, then asks for the avatar's file
// through the notification queue. The data helper must exist, as it is used without a test.
void CTableDialogBase::onAvatarChanged(const cdm::CNotification* notification)
{
    const int32_t seat = notification->getIntParam();
    if (seat < 0 || uint64_t(seat) >= drawingState().m_seats.size())
        return;
    updateResLoaderScale();
    loadSeatAvatar(uint64_t(seat), true);
    resLoader().resetScaling();
    // A replay shows what can be loaded and requests nothing.
    if (m_dataHelper->isReplay())
        return;
    const CClientSeat& record = drawingState().m_seats[size_t(seat)];
    uint32_t avatarId = record.m_avatarId;
    // The avatar of another player at an anonymous table isn't requested, since loadSeatAvatar
    // wouldn't show it.
    if (m_dataHelper->tableInfo().hasFlag(CTableInfoPermanent::flagAnonymous) &&
        !m_dataHelper->isClientSeat(uint64_t(seat)))
        avatarId = 0;
    if (!record.isOccupied() || avatarId == 0)
        return;
    // The queue is reached through the data model; a model that isn't a notification source means
    // no request, and the avatar drawn above stays.
    auto* source = dynamic_cast<cdm::INotificationSource*>(notificationSink().dataModelPtr());
    if (source == nullptr)
        return;
    auto request = std::make_unique<cdm::CNotification>(cdm::CNotification::ntAvatarRequested);
    request->setObjectId(avatarId);
    // The request carries 1 if the incoming notification had a tag and 0 if it had none.
    request->setIntParam(notification->getTag().empty() ? 0 : 1);
    source->notificationQueue().push(std::move(request));
}

// Kind 58 loads the seats' avatars by the usual rules; kind 59 applies the same rules (a hidden or
// anonymous avatar stays hidden) and draws what the skin gives for a missing file.
void CTableDialogBase::onAvatarFile(const cdm::CNotification* notification, bool /*failed*/)
{
    if (!m_dataHelper)
        return;
    const uint32_t avatarId = notification->getObjectId();
    const CClientGameStateBase& s = drawingState();
    // The loop goes on after a match because several players may use the same avatar.
    for (uint64_t i = 0; i < s.m_seats.size(); ++i)
    {
        if (!s.m_seats[i].isOccupied() || s.m_seats[i].m_avatarId != avatarId)
            continue;
        updateResLoaderScale();
        loadSeatAvatar(i, true);
        resLoader().resetScaling();
    }
}

// Runs the rebuy timer as long as a player the helper lists as awaiting a rebuy sits in the drawn
// state, and stops it otherwise, also when the list is empty.
void CTableDialogBase::onAwaitingRebuy()
{
    if (!m_dataHelper)
        return;
    const cdm::CAwaitingRebuyInfo info = m_dataHelper->awaitingRebuy();
    bool waiting = false;
    const CClientGameStateBase& s = drawingState();
    if (!info.players.empty())
        for (const CClientSeat& seat : s.m_seats)
        {
            if (!seat.isOccupied())
                continue;
            // Seats are matched by entry index, not by player, so another entry of the same player
            // doesn't count as waiting here.
            for (const auto& [player, entries] : info.players)
                for (uint32_t entry : entries)
                    waiting = waiting || entry == seat.m_playerEntryIdx;
        }
    if (waiting)
        setTimer(kRebuyTimer, 500, true);
    else
        killTimer(kRebuyTimer);
}

// --- hit tests -------------------------------------------------------------------------------

namespace
{

scl::CPoint toScene(const CTableGraphicsSceneBase* scene, const scl::IWindow& window,
                    const scl::CPoint& point)
{
    auto* view = scene != nullptr ? qobject_cast<QGraphicsView*>(scene->view()) : nullptr;
    auto* widget = qobject_cast<QWidget*>(window.qObject());
    if (view == nullptr || widget == nullptr)
        return point;
    const QPoint inView = view->mapFrom(widget, QPoint(point.x, point.y));
    const QPointF inScene = view->mapToScene(inView);
    return scl::CPoint(int(inScene.x()), int(inScene.y()));
}

} // namespace

// The result is a screen position, not the game's seat index; callers convert it with
// unmapSeatIndex, as formMouseMoved does.
uint64_t CTableDialogBase::seatAtPoint(const scl::CPoint& windowPoint) const
{
    if (!m_graphicsData || !m_dataHelper)
        return kNoSeat;
    const scl::CPoint p = toScene(m_graphicsScene.get(), *this, windowPoint);
    const CClientGameStateBase& s = drawingState();
    // Empty seats have a second set of rectangles that applies once the client sits at the table,
    // so the hit test has to switch with it.
    const bool seated = s.m_clientIdx != kNoSeat;
    for (int i = 0; i < m_graphicsData->maxPlayers(); ++i)
    {
        const CSeatGraphicsData& where = m_graphicsData->m_seats.at(size_t(i));
        const uint64_t seat = uint64_t(m_graphicsData->unmapSeatIndex(i));
        // The size test comes first, so a position without a record in the state is treated as an
        // empty seat.
        const bool occupied = seat < s.m_seats.size() && s.m_seats[seat].isOccupied();
        bool hit = false;
        if (occupied)
        {
            const CSeatLook& look = m_dataHelper->isClientSeat(seat) ? where.m_ownLook : where.m_look;
            hit = where.contains(p) || look.m_infoImgPos.contains(p) || look.m_avatarBgPos.contains(p);
        }
        else if (seated)
            hit = where.m_emptySeatAltPos.contains(p) || where.m_emptySeatAvatarBgAltPos.contains(p);
        else
            hit = where.m_emptySeatPos.contains(p) || where.m_emptySeatAvatarBgPos.contains(p);
        // Where areas overlap, the lowest screen position wins.
        if (hit)
            return uint64_t(i);
    }
    return kNoSeat;
}

scl::CPoint CTableDialogBase::scenePoint(const scl::CPoint& windowPoint) const
{
    return toScene(m_graphicsScene.get(), *this, windowPoint);
}

// Also returns a screen position, and doesn't ask whether anyone sits there.
uint64_t CTableDialogBase::statisticsAreaAt(const scl::CPoint& windowPoint) const
{
    if (!m_graphicsData)
        return kNoSeat;
    const scl::CPoint p = toScene(m_graphicsScene.get(), *this, windowPoint);
    for (int i = 0; i < m_graphicsData->maxPlayers(); ++i)
        if (m_graphicsData->m_seats.at(size_t(i)).m_statisticsShortPos.contains(p))
            return uint64_t(i);
    return kNoSeat;
}

bool CTableDialogBase::isOnRakeInfo(const scl::CPoint& windowPoint) const
{
    if (!m_graphicsData)
        return false;
    const scl::CPoint p = toScene(m_graphicsScene.get(), *this, windowPoint);
    const scl::CImageWithPoint& rake = m_graphicsData->m_rakeInfoImage;
    // The image is itself a point, its top left corner on the table, and together with its size
    // this gives the area to test.
    const scl::CPoint& at = rake;
    return scl::CPosition(at.x, at.y, rake.width(), rake.height()).contains(p);
}

void CTableDialogBase::mouseMoved(const scl::CPoint& pos, bool leftHeld, bool rightHeld)
{
    CWidgetPokerDialog::mouseMoved(pos, leftHeld, rightHeld);
    // The modifiers are read from the application because the mouse event brings only the buttons.
    formMouseMoved(pos, leftHeld || rightHeld, int(QGuiApplication::keyboardModifiers()));
}

void CTableDialogBase::formMouseMoved(const scl::CPoint& point, bool anyButton, int modifiers)
{
    // A move with a button or a modifier key held doesn't count as hovering and leaves the hovered
    // seat as it was.
    if (anyButton || modifiers != 0 || !m_graphicsData || !m_dataHelper)
        return;
    const uint64_t position = seatAtPoint(point);
    if (position != kNoSeat)
    {
        onSeatHover(uint64_t(m_graphicsData->unmapSeatIndex(int(position))), point);
        return;
    }
    // Off the seats there is work only if one was still marked as hovered. Further moves over the
    // empty felt return here and don't redraw the scene each time.
    if (m_dataHelper->m_seatHovered == kNoSeat)
        return;
    m_dataHelper->m_seatHovered = kNoSeat;
    if (m_graphicsScene && !sceneAnimates())
        m_graphicsScene->refresh(false);
}

} // namespace Poker::gui
