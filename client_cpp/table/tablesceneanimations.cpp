// The table scene's animations: one game event becomes one animation group of moves, card flips
// and pauses, started after a short delay; its temporary items go when it ends, and the listener
// hears of each end once.
#include "table/cchipgraphicsdata.h"
#include "table/cgamedatahelperbase.h"
#include "table/cqtcustomanimationgroup.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/ctablegraphicsscenebase.h"

#include "gamestate/canimationevent.h"
#include "gamestate/cclientgamestatebase.h"
#include "gamestate/cclientseat.h"
#include "gui/base/cskinls.h"
#include "logic/cardsset.h"
#include "logic/cgameparameters.h"
#include "scl/base/sclqstring.h"

#include "lum/logging/clogger.h"

#include <QGraphicsItem>
#include <QGraphicsRotation>
#include <QGraphicsScene>
#include <QGraphicsSvgItem>
#include <QParallelAnimationGroup>
#include <QPauseAnimation>
#include <QPropertyAnimation>
#include <QSequentialAnimationGroup>
#include <QVector3D>

#include <algorithm>
#include <cmath>
#include <memory>

namespace Poker::gui
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_sceneAnimationsLogger("Client.TableScene");

// Cross-casts from the item to its QObject side, which QPropertyAnimation needs as a target. An
// item class that does not also derive from QObject gives null, and animateItemMove then refuses
// to move it.
QObject* objectOf(QGraphicsItem* item)
{
    return dynamic_cast<QObject*>(item);
}

scl::CPosition positionAt(const scl::CPoint& at, const scl::CSize& size, int hAlign, int vAlign)
{
    return scl::CPosition(at, size, hAlign, vAlign);
}

// Fills in the picture's size where the layout has not fixed one. With a 40x30 picture, a position
// whose width is fixed at 60 and whose height is free becomes 60x30. The position is taken by
// value, so the layout's own entry stays as it was.
scl::CPosition sizedBy(scl::CPosition pos, const scl::CSize& size)
{
    if (!pos.fixedWidth)
        pos.width = size.width;
    if (!pos.fixedHeight)
        pos.height = size.height;
    return pos;
}

} // namespace

// The group takes ownership of what is added. Without a current group, or with a null animation,
// nothing happens.
void CTableGraphicsSceneBase::addAnimation(QAbstractAnimation* animation)
{
    if (m_animationGroup != nullptr && animation != nullptr)
        m_animationGroup->addAnimation(animation);
}

// Builds the group for one event: the case for the event type refreshes the scene, then adds its
// moves or pauses through m_animationGroup. An empty group is dropped at once; otherwise the group
// is arranged and started, and its end comes back through onAnimationGroupFinished.
void CTableGraphicsSceneBase::animateEvent(const CAnimationEvent& event)
{
    // The group must exist before the switch, since addAnimation drops whatever it is given while
    // m_animationGroup is null.
    m_animationGroup = new CQtCustomAnimationGroup(this);
    const bool replay = gameDataHelper().isReplay();
    switch (event.m_type)
    {
    case 1:
        refresh(replay);
        animateDealCards(event);
        break;
    case 2:
        refresh(replay);
        animateCards(event);
        break;
    case 3:
        refresh(replay);
        animateBetsToPot(event);
        break;
    case 5:
        refresh(replay);
        animateDealerButton(event);
        break;
    case 6:
        refresh(replay);
        animateTurnMark(event);
        break;
    case 7:
        refresh(replay);
        animatePotsToWinners(event);
        break;
    case 10:
        refresh(replay);
        break;
    case 11:
        refresh(replay);
        // The event's own fields give the seat, the amount and the pot index, so one seat's chips
        // move here, unlike case 3, which walks all seats.
        animateBetChips(event.m_seatIdx, event.m_funds, event.m_action, 550, QEasingCurve::OutSine);
        break;
    case 12:
        refresh(replay);
        // When step pauses are suppressed this case adds no pause, and a group left empty is
        // discarded below without being started.
        if (!isStepPauseSuppressed())
            addAnimation(new QPauseAnimation(250));
        break;
    case 16:
        refresh(replay);
        animateDiscards(event);
        break;
    case 18:
    {
        refresh(replay);
        // The length is the low 32 bits of m_funds read as a signed number: 0x1000001F4 gives 500
        // ms, and 0xFFFFFFFF gives -1, which is then raised to 0. The clamp matters because
        // QPauseAnimation does not accept a negative duration.
        int ms = static_cast<int>(static_cast<int32_t>(static_cast<uint32_t>(event.m_funds & 0xFFFFFFFF)));
        if (ms < 0 || ms > kMaxPauseMs)
        {
            LUM_LOG_WARN(s_sceneAnimationsLogger,
                         "animateEvent: a pause of " + CStringUtf8::fromInt32(ms) + " ms is cut to " +
                             CStringUtf8::fromInt32(std::clamp(ms, 0, kMaxPauseMs)) + " ms");
            ms = std::clamp(ms, 0, kMaxPauseMs);
        }
        addAnimation(new QPauseAnimation(ms));
        break;
    }
    case 19:
        refresh(replay);
        animateTransfers(event);
        break;
    case 23:
        refresh(replay);
        animateAntesToPot(event);
        break;
    default:
        break;
    }
    // An empty group is not started and m_isAnimating is not set for it, so no end is reported to
    // the listener from here. A pause of 0 ms still counts as a member and takes the normal path.
    if (m_animationGroup->animationCount() == 0)
    {
        delete m_animationGroup;
        m_animationGroup = nullptr;
        removeTemporaryItems();
        return;
    }
    m_isAnimating = true;

    // Must come after the switch: animateItemMove looks for an earlier move among the group's
    // direct members, and arrangePauses may nest them where that search does not reach.
    arrangePauses(*m_animationGroup);

    // The timer object is made even for an immediate start, where it is never set running;
    // onAnimationGroupFinished deletes it. KeepWhenStopped stops Qt from deleting the group at its
    // end, since retireGroup does that.
    m_startTimer = new scl::CTimer(this, kStartTimerId);
    if (m_startAnimationAtOnce)
        m_animationGroup->start(QAbstractAnimation::KeepWhenStopped);
    else
        m_startTimer->start(kStartDelayMs, false);
}

// Members of a parallel group all start together, so a pause there would delay nothing. This
// regroups them in their order of adding into a sequence of runs: move, move, pause, move becomes
// (move and move together), then the pause, then the last move. It has to run before the group
// starts.
void CTableGraphicsSceneBase::arrangePauses(QParallelAnimationGroup& group)
{
    int pauses = 0;
    for (int i = 0; i < group.animationCount(); ++i)
        if (qobject_cast<QPauseAnimation*>(group.animationAt(i)) != nullptr)
            ++pauses;
    // Without a pause, or with a single member, there is no order to enforce and the group stays
    // flat.
    if (pauses == 0 || group.animationCount() < 2)
        return;
    // takeAnimation hands ownership to this function, and every taken animation is added to a new
    // group below. Taking index 0 repeatedly keeps the original order.
    std::vector<QAbstractAnimation*> all;
    while (group.animationCount() > 0)
        all.push_back(group.takeAnimation(0));
    auto* sequence = new QSequentialAnimationGroup;
    group.addAnimation(sequence);
    size_t i = 0;
    while (i < all.size())
    {
        // A run is a stretch of neighbours that are all pauses or all non-pauses. Pauses next to
        // each other share a parallel group too, so 250 ms and 400 ms in a row last 400 ms, not
        // 650 ms.
        const bool pause = qobject_cast<QPauseAnimation*>(all[i]) != nullptr;
        size_t end = i;
        while (end < all.size() && (qobject_cast<QPauseAnimation*>(all[end]) != nullptr) == pause)
            ++end;
        if (end - i == 1)
            sequence->addAnimation(all[i]);
        else
        {
            auto* parallel = new QParallelAnimationGroup;
            for (size_t k = i; k < end; ++k)
                parallel->addAnimation(all[k]);
            sequence->addAnimation(parallel);
        }
        i = end;
    }
}

// Does two jobs. With the start timer it launches the waiting group; with null, as called by
// onAnimationGroupFinished, it winds the finished event up and tells the listener. A timer that is
// no longer m_startTimer is ignored, so a late tick cannot start or end anything.
void CTableGraphicsSceneBase::onTimerFired(scl::CTimer* timer)
{
    if (timer != m_startTimer)
        return;
    if (timer != nullptr)
    {
        // The id is read and the member cleared before the delete, so nothing reads the timer
        // afterwards.
        const int id = timer->id();
        m_startTimer = nullptr;
        delete timer;
        if (id == kStartTimerId)
        {
            // A local guarded pointer is needed because start() can run to the end and call back
            // into this class: m_animationGroup may then be null or already belong to the next
            // event.
            const QPointer<CQtCustomAnimationGroup> group = m_animationGroup;
            if (group != nullptr)
                group->start(QAbstractAnimation::KeepWhenStopped);
            // A group stopped while starting has ended; Qt may still have started the members
            // after it as animations of their own.
            if (group != nullptr && group != m_animationGroup)
                for (int i = 0; i < group->animationCount(); ++i)
                    group->animationAt(i)->stop();
            return;
        }
    }
    // The listener is told last. It may begin the next event from inside the call, so the old
    // group, the flags and the temporary items have to be cleared first; clearing them afterwards
    // would wipe the new event's state.
    CQtCustomAnimationGroup* group = m_animationGroup;
    m_animationGroup = nullptr;
    retireGroup(group);
    m_isAnimating = false;
    m_startAnimationAtOnce = false;
    removeTemporaryItems();
    if (m_eventProcessor != nullptr)
        m_eventProcessor->onAnimationFinished(this);
}

// Reveals the items that were created hidden, such as dealt cards, so that they do not lie at
// their starting point during the start delay. A group that is no longer the current one is
// ignored.
void CTableGraphicsSceneBase::onAnimationGroupStarted(CQtCustomAnimationGroup* group)
{
    if (group != m_animationGroup || group == nullptr)
        return;
    for (auto& entry : m_temporaryItems)
        if (!entry.first->isVisible())
            entry.first->setVisible(true);
}

void CTableGraphicsSceneBase::onAnimationGroupFinished(CQtCustomAnimationGroup* group)
{
    // stopAnimation clears m_animationGroup before it stops the group, so the finish reported by
    // that stop fails this test and the listener is not called for a cancelled event.
    if (group != m_animationGroup || group == nullptr)
        return;
    // The start timer may still exist here, after an immediate start. It must be gone and null
    // before the next call, because onTimerFired(nullptr) passes its first check only when
    // m_startTimer is null.
    delete m_startTimer;
    m_startTimer = nullptr;
    onTimerFired(nullptr);
}

// Takes the event's temporary items away and empties the list, so later loops do not touch removed
// items and the stacking numbers in animateNewItem begin again at 0.
void CTableGraphicsSceneBase::removeTemporaryItems()
{
    for (auto& entry : m_temporaryItems)
        removeItem(entry.first);
    m_temporaryItems.clear();
}

// Cancels the event without telling the listener. It works during the start delay as well:
// deleting the timer keeps the waiting group from being started. When no animation is active it
// does nothing, so a second call is harmless.
void CTableGraphicsSceneBase::stopAnimation()
{
    if (!m_isAnimating)
        return;
    m_isAnimating = false;
    m_startAnimationAtOnce = false;
    delete m_startTimer;
    m_startTimer = nullptr;
    if (CQtCustomAnimationGroup* group = m_animationGroup)
    {
        // Detached before stop(), because stopping emits signals that lead back into this class;
        // with the member already null they are taken as belonging to an old group.
        m_animationGroup = nullptr;
        group->stop();
        retireGroup(group);
    }
    removeTemporaryItems();
}

// Deletion is left to the event loop, since this can run inside a signal of the very group being
// retired. The QPointer entries turn null once their groups are destroyed, and those are pruned
// here so that the list does not grow with each event.
void CTableGraphicsSceneBase::retireGroup(CQtCustomAnimationGroup* group)
{
    if (group == nullptr)
        return;
    m_retiredGroups.erase(std::remove_if(m_retiredGroups.begin(), m_retiredGroups.end(),
                                         [](const QPointer<CQtCustomAnimationGroup>& g)
                                         { return g.isNull(); }),
                          m_retiredGroups.end());
    m_retiredGroups.emplace_back(group);
    group->deleteLater();
}

// Puts a new temporary picture at the start position and sends it to the target. The result is
// null for an empty image or without a scene, and then no item was added. After a non-null result
// the new item is the last entry of m_temporaryItems, which callers rely on to reach it.
QPropertyAnimation* CTableGraphicsSceneBase::animateNewItem(const scl::CImage& image,
                                                            const scl::CPosition& from,
                                                            const scl::CPosition& to, int duration,
                                                            QEasingCurve::Type easing, qreal offset)
{
    if (image.isEmpty() || m_scene == nullptr)
        return nullptr;
    const scl::CPoint at = from.topLeft();
    QGraphicsItem* item = createImageItem(image);
    item->setPos(at.x, at.y);
    m_scene->addItem(item);
    // The running number stacks later items above earlier ones of equal offset: with offset 2, the
    // first item lies at kTemporaryZ + 2 and the third at kTemporaryZ + 4.
    const int n = static_cast<int>(m_temporaryItems.size());
    item->setZValue(kTemporaryZ + offset + n);
    m_temporaryItems.emplace_back(item, n);
    return animateItemMove(item, to, duration, easing);
}

// Moves an item from where it stands now, so the caller has to place it first. If the item already
// has a move in this event, that earlier animation is returned and the new target, duration and
// easing are dropped.
QPropertyAnimation* CTableGraphicsSceneBase::animateItemMove(QGraphicsItem* item, const scl::CPosition& to,
                                                             int duration, QEasingCurve::Type easing)
{
    QObject* object = objectOf(item);
    if (object == nullptr)
        return nullptr;
    // One motion per item and event: Qt stops the whole group when a second animation of the
    // same property starts (a seat that wins two pots gets its pop-up moved once).
    if (m_animationGroup != nullptr)
        for (int i = 0; i < m_animationGroup->animationCount(); ++i)
        {
            auto* other = qobject_cast<QPropertyAnimation*>(m_animationGroup->animationAt(i));
            if (other != nullptr && other->targetObject() == object && other->propertyName() == "pos")
                return other;
        }
    auto* animation = new QPropertyAnimation(object, "pos");
    animation->setDuration(duration);
    animation->setStartValue(item->pos());
    const scl::CPoint end = to.topLeft();
    animation->setEndValue(QPointF(end.x, end.y));
    animation->setEasingCurve(QEasingCurve(easing));
    addAnimation(animation);
    return animation;
}

// Sends out one card back per entry: the event's own seat first, then the seats in m_args, with a
// seat repeated for each further card.
void CTableGraphicsSceneBase::animateDealCards(const CAnimationEvent& event)
{
    std::vector<uint64_t> entries{event.m_seatIdx};
    entries.insert(entries.end(), event.m_args.begin(), event.m_args.end());
    const scl::CImage& back = m_graphicsData.cardBackImage();
    const qreal offset = static_cast<qreal>(gameDataHelper().gameParams().m_handCards);
    for (size_t i = 0; i < entries.size(); ++i)
    {
        const uint64_t s = entries[i];
        // Counts earlier entries for the same seat, which gives the card's place in that hand. For
        // seats 3, 5, 3 the last entry has k = 1, so it goes to seat 3's second card place.
        const uint64_t k = static_cast<uint64_t>(std::count(entries.begin(), entries.begin() + i, s));
        const scl::CPoint origin = m_graphicsData.seatCardsOrigin(s, k);
        const scl::CPosition to = positionAt(origin, back.size(), 0, 0);
        scl::CPosition from = positionAt(dealOrigin(), back.size(), 1, 0);
        // Shifts the start by the same distance as the landing place, so the cards of one hand fly
        // side by side. With card places at x = 100 and x = 120, the second card starts 20 further
        // right.
        if (k > 0)
            from.x += origin.x - m_graphicsData.seatCardsOrigin(s, 0).x;
        int duration = 300;
        QEasingCurve::Type easing = QEasingCurve::OutSine;
        if (isQuickDeal())
        {
            duration = 100;
            easing = QEasingCurve::Linear;
            // A quick deal also skips the start delay: animateEvent reads this flag after the
            // switch, and it is reset when the event ends or is stopped.
            m_startAnimationAtOnce = true;
        }
        // Hidden until onAnimationGroupStarted, otherwise the backs would be seen waiting at the
        // deal point during the delay.
        if (animateNewItem(back, from, to, duration, easing, offset) != nullptr)
            m_temporaryItems.back().first->setVisible(false);
    }
}

// The deal in reverse: card backs travel from the seats' card places to the discard point. Unlike
// dealt cards they are not hidden first, because they start where the hand lies.
void CTableGraphicsSceneBase::animateDiscards(const CAnimationEvent& event)
{
    std::vector<uint64_t> seats{event.m_seatIdx};
    // m_args is read in pairs and the first value of each is a seat, so seat 2 with {2, x, 4, y}
    // gives seats 2, 2, 4. The i + 1 form ignores an odd last value and cannot wrap around for an
    // empty list, as size() - 1 would.
    for (size_t i = 0; i + 1 < event.m_args.size(); i += 2)
        seats.push_back(event.m_args[i]);
    const scl::CImage& back = m_graphicsData.cardBackImage();
    const qreal offset = static_cast<qreal>(gameDataHelper().gameParams().m_handCards);
    for (size_t i = 0; i < seats.size(); ++i)
    {
        const uint64_t s = seats[i];
        const uint64_t k = static_cast<uint64_t>(std::count(seats.begin(), seats.begin() + i, s));
        const scl::CPoint origin = m_graphicsData.seatCardsOrigin(s, k);
        const scl::CPosition from = positionAt(origin, back.size(), 0, 0);
        scl::CPosition to = positionAt(discardTarget(), back.size(), 1, 0);
        if (k > 0)
            to.x += origin.x - m_graphicsData.seatCardsOrigin(s, 0).x;
        animateNewItem(back, from, to, 300, QEasingCurve::OutSine, offset);
    }
}

scl::CPoint CTableGraphicsSceneBase::dealOrigin() const
{
    return m_graphicsData.m_widowPos;
}

scl::CPoint CTableGraphicsSceneBase::discardTarget() const
{
    return m_graphicsData.m_widowPos;
}

// Slides the button to the dealer of the result state. An existing button starts from where it
// stands; a missing one is first created at the previous dealer's place. It is not a temporary
// item, so it remains when the animation ends.
void CTableGraphicsSceneBase::animateDealerButton(const CAnimationEvent& event)
{
    const scl::CImage& button = m_graphicsData.m_dealerButtonImage;
    if (button.isEmpty())
        return;
    CGameDataHelperBase& helper = gameDataHelper();
    const CClientGameStateBase& result = helper.animationResultState();
    // Finds the button's place for a seat. kAnySeat means no particular seat and maps to the widow
    // position; it must be caught before the seat is used as an index. The old seat's place is
    // also judged by the result state, where a blank seat uses a different spot.
    const auto placeOf = [&](uint64_t seat)
    {
        if (seat == kAnySeat)
            return positionAt(m_graphicsData.m_widowPos, button.size(), 1, 0);
        const CSeatGraphicsData& data = m_graphicsData.m_seats.at(
            static_cast<size_t>(m_graphicsData.mapSeatIndex(static_cast<int>(seat))));
        const CSeatLook& side = seat == result.m_clientIdx ? data.m_ownLook : data.m_look;
        return result.m_seats.at(seat).isBlank() ? side.m_dealerButtonPos : side.m_activeDealerButtonPos;
    };
    const scl::CPosition target = placeOf(result.m_dealerIdx);
    if (m_dealerButtonItem == nullptr)
    {
        // The first argument names the previous dealer; without arguments the state before the
        // event supplies it.
        const uint64_t s =
            event.m_args.empty() ? helper.animationFromState().m_dealerIdx : event.m_args.front();
        addImageItem(m_dealerButtonItem, scl::CImageWithPoint(placeOf(s).topLeft(), button));
        if (m_dealerButtonItem == nullptr)
            return;
        m_dealerButtonItem->setZValue(kDealerButtonZ);
    }
    animateItemMove(m_dealerButtonItem, target, 600, QEasingCurve::OutSine);
}

// Moves the turn mark from the seat that was active to the one that is active in the result state.
// If either is kAnySeat there is no start or no goal, and nothing moves.
void CTableGraphicsSceneBase::animateTurnMark(const CAnimationEvent& event)
{
    CGameDataHelperBase& helper = gameDataHelper();
    const CClientGameStateBase& from = helper.animationFromState();
    const CClientGameStateBase& result = helper.animationResultState();
    const uint64_t g = event.m_args.empty() ? from.m_activeIdx : event.m_args.front();
    const uint64_t h = result.m_activeIdx;
    if (g == kAnySeat || h == kAnySeat)
        return;
    const auto seatData = [this](uint64_t seat) -> const CSeatGraphicsData&
    {
        return m_graphicsData.m_seats.at(
            static_cast<size_t>(m_graphicsData.mapSeatIndex(static_cast<int>(seat))));
    };
    const CSeatGraphicsData& hData = seatData(h);
    scl::CPosition target =
        h == result.m_clientIdx ? hData.m_ownLook.m_turnMarkPos : hData.m_look.m_turnMarkPos;
    QGraphicsItem* item = nullptr;
    // The mark already shown at the old seat is reused. Otherwise one is made with the look of the
    // old seat's player, so the mark that travels is the old seat's, not the new one's.
    const auto it = m_turnMarks.find(g);
    if (it != m_turnMarks.end())
        item = it->second;
    else
    {
        const bool gOwn = g == from.m_clientIdx;
        const CSeatGraphicsData& gData = seatData(g);
        const CPlayerSeatDesc& desc = m_graphicsData.playerSeatDesc(gData.m_playerId);
        const CPlayerLookInfo& look = gOwn ? desc.m_ownLook : desc.m_look;
        if (look.m_turnMarkImage.isEmpty())
            return;
        const scl::CPosition pos = sizedBy(gOwn ? gData.m_ownLook.m_turnMarkPos : gData.m_look.m_turnMarkPos,
                                           look.m_turnMarkImage.size());
        item = setImageItem(m_turnMarks, g, pos.topLeft(), look.m_turnMarkImage, lookZ(look, 7099, -110));
        if (item == nullptr)
            return;
    }
    // Centres a mark whose size differs from the target box by shifting it half the difference: a
    // mark 80 wide going to a box 100 wide is moved 10 to the right, and one 120 wide is moved 10
    // to the left.
    const QRectF bounds = item->boundingRect();
    if (!(qFuzzyCompare(static_cast<double>(target.width), bounds.width()) &&
          qFuzzyCompare(static_cast<double>(target.height), bounds.height())))
    {
        target.x += static_cast<int>(std::lround((target.width - bounds.width()) / 2));
        target.y += static_cast<int>(std::lround((target.height - bounds.height()) / 2));
    }
    animateItemMove(item, target, 400, QEasingCurve::OutSine);
}

// Sends the bets of all occupied seats to the pot given by m_action. Amounts come from the state
// before the event, which must have at least as many seats as the later one, because at() throws
// otherwise.
void CTableGraphicsSceneBase::animateBetsToPot(const CAnimationEvent& event)
{
    CGameDataHelperBase& helper = gameDataHelper();
    const CClientGameStateBase& to = helper.animationToState();
    const CClientGameStateBase& from = helper.animationFromState();
    for (uint64_t i = 0; i < to.m_seats.size(); ++i)
    {
        const CClientSeat& seat = from.m_seats.at(i);
        if (!seat.isOccupied())
            continue;
        int64_t amount = seat.m_bet;
        if (seat.m_ante > 0 && m_graphicsData.hasSeparateAntes())
        {
            const CSeatGraphicsData& data = m_graphicsData.m_seats.at(
                static_cast<size_t>(m_graphicsData.mapSeatIndex(static_cast<int>(i))));
            const CSeatLook& side = i == to.m_clientIdx ? data.m_ownLook : data.m_look;
            // Both coordinates equal to kMergedAntePoint mark a layout without a separate place
            // for ante chips. The ante then travels with the bet: bet 50 and ante 10 move as 60,
            // and an ante alone still moves when the bet is 0.
            const scl::CPoint at = side.m_anteChipsPos.topLeft();
            if (at.x == CTableGraphicsDataBase::kMergedAntePoint &&
                at.y == CTableGraphicsDataBase::kMergedAntePoint)
                amount += seat.m_ante;
        }
        if (amount > 0)
            animateBetChips(i, amount, event.m_action, 550, QEasingCurve::OutSine);
    }
}

// Moves just the antes. A seat whose ante place is merged uses the bet chips' route, since the
// marker coordinates are not a real spot on the table to start from.
void CTableGraphicsSceneBase::animateAntesToPot(const CAnimationEvent& event)
{
    CGameDataHelperBase& helper = gameDataHelper();
    const CClientGameStateBase& to = helper.animationToState();
    const CClientGameStateBase& from = helper.animationFromState();
    for (uint64_t i = 0; i < to.m_seats.size(); ++i)
    {
        const CClientSeat& seat = from.m_seats.at(i);
        if (!seat.isOccupied() || seat.m_ante <= 0)
            continue;
        const CSeatGraphicsData& data =
            m_graphicsData.m_seats.at(static_cast<size_t>(m_graphicsData.mapSeatIndex(static_cast<int>(i))));
        const CSeatLook& side = i == to.m_clientIdx ? data.m_ownLook : data.m_look;
        const scl::CPoint at = side.m_anteChipsPos.topLeft();
        if (at.x == CTableGraphicsDataBase::kMergedAntePoint &&
            at.y == CTableGraphicsDataBase::kMergedAntePoint)
            animateBetChips(i, seat.m_ante, event.m_action, 550, QEasingCurve::OutSine);
        else
            animateAnteChips(i, seat.m_ante, event.m_action, 550, QEasingCurve::OutSine);
    }
}

void CTableGraphicsSceneBase::animateBetChips(uint64_t seat, int64_t amount, int pot, int duration,
                                              QEasingCurve::Type easing)
{
    animateChipsToPot(false, seat, amount, pot, duration, easing);
}

void CTableGraphicsSceneBase::animateAnteChips(uint64_t seat, int64_t amount, int pot, int duration,
                                               QEasingCurve::Type easing)
{
    animateChipsToPot(true, seat, amount, pot, duration, easing);
}

// Shared by bets and antes; the flag picks the item map, the chip settings and the places in the
// seat's look. The pot index is checked before it is used, and a pot without a place is logged and
// skipped.
void CTableGraphicsSceneBase::animateChipsToPot(bool ante, uint64_t seat, int64_t amount, int pot,
                                                int duration, QEasingCurve::Type easing)
{
    if (amount <= 0)
        return;
    if (pot < 0 || static_cast<size_t>(pot) >= m_graphicsData.m_potPositions.size())
    {
        LUM_LOG_WARN(s_sceneAnimationsLogger, CStringUtf8(ante ? "animateAnteChips" : "animateBetChips") +
                                                  ": no place for pot " + CStringUtf8::fromInt32(pot) +
                                                  "; skipped");
        return;
    }
    const CTableGraphicsDataBase& d = m_graphicsData;
    const scl::CPosition& potPos = d.m_potPositions[static_cast<size_t>(pot)];
    const ItemMap& items = ante ? m_anteChips : m_betChips;
    const auto it = items.find(seat);
    // The chips lying at the seat can fly themselves when their amount label may travel or no
    // labels are shown. If labels are shown but must not travel, a separate picture without the
    // label is built below and flown instead.
    if (it != items.end() && (d.m_animateChipsWithAmounts || !d.m_showChipsAmounts))
    {
        animateItemMove(it->second, sizedBy(potPos, itemPixmapSize(it->second)), duration, easing);
        return;
    }
    const bool own = gameDataHelper().isClientSeat(seat);
    const CSeatGraphicsData& data = seatDataOf(seat);
    const CSeatLook& side = own ? data.m_ownLook : data.m_look;
    CChipGraphicsData chips(amount, gameDataHelper().tableInfo().m_moneyType,
                            static_cast<uint64_t>(gameDataHelper().tableInfo().m_smallBlind),
                            moneyText(amount), ante ? &d.m_anteChipsCreationInfo : &d.m_betChipsCreationInfo,
                            d.m_showChipsAmounts && d.m_animateChipsWithAmounts,
                            ante ? side.m_anteChipsTextPlacement : side.m_chipsTextPlacement, true);
    if (chips.isEmpty())
        return;
    // The seat number serves as stacking offset, which gives the chips of different seats
    // different heights.
    animateNewItem(chips.image(), sizedBy(ante ? side.m_anteChipsPos : side.m_chipsPos, chips.image().size()),
                   sizedBy(potPos, chips.image().size()), duration, easing, static_cast<qreal>(seat));
}

// Sends chips from each pot to its winner and, where wanted, moves a labelled pop-up to the seat.
// An entry with no positive amount is skipped entirely, pop-up included.
void CTableGraphicsSceneBase::animatePotsToWinners(const CAnimationEvent& event)
{
    struct CRecord
    {
        uint64_t seat;
        int64_t amount;
        int pot;
        bool noPopup;
    };
    std::vector<CRecord> records{
        {event.m_seatIdx, event.m_funds, event.m_action, event.isUncalledBetReturn()}};
    // After the first record from the event's own fields, m_args holds groups of four: seat,
    // amount, pot, and a non-zero value for no pop-up. Five values give one more record and the
    // leftover is ignored. Adding 3 to i avoids the unsigned wrap that size() - 3 would have on an
    // empty list.
    for (size_t i = 0; i + 3 < event.m_args.size(); i += 4)
        records.push_back({event.m_args[i], static_cast<int64_t>(event.m_args[i + 1]),
                           static_cast<int>(event.m_args[i + 2]), event.m_args[i + 3] != 0});
    const CTableGraphicsDataBase& d = m_graphicsData;
    for (const CRecord& r : records)
    {
        if (r.amount <= 0)
            continue;
        if (r.pot < 0 || static_cast<size_t>(r.pot) >= d.m_potPositions.size())
        {
            LUM_LOG_WARN(s_sceneAnimationsLogger, "animatePotsToWinners: no place for pot " +
                                                      CStringUtf8::fromInt32(r.pot) + "; skipped");
            continue;
        }
        // The list of text placements may be shorter than the list of pot positions; pots beyond
        // its end use placement 0.
        const int placement = static_cast<size_t>(r.pot) < d.m_potTextPlacements.size()
                                  ? d.m_potTextPlacements[static_cast<size_t>(r.pot)]
                                  : 0;
        CChipGraphicsData chips(r.amount, gameDataHelper().tableInfo().m_moneyType,
                                static_cast<uint64_t>(gameDataHelper().tableInfo().m_smallBlind),
                                moneyText(r.amount), &d.m_betChipsCreationInfo,
                                d.m_showChipsAmounts && d.m_animateChipsWithAmounts, placement, true);
        const bool own = gameDataHelper().isClientSeat(r.seat);
        const CSeatGraphicsData& data = seatDataOf(r.seat);
        const CSeatLook& side = own ? data.m_ownLook : data.m_look;
        if (!chips.isEmpty())
            animateNewItem(chips.image(),
                           sizedBy(d.m_potPositions[static_cast<size_t>(r.pot)], chips.image().size()),
                           sizedBy(side.m_chipsPos, chips.image().size()), 550, QEasingCurve::OutSine, 0);
        if (r.noPopup || d.m_winnerPopupImage.isEmpty())
            continue;
        // The label is drawn on a transparent copy, so the shared pop-up picture is not written on
        // and can be used again for the next winner.
        scl::CImage popup(d.m_winnerPopupImage.width(), d.m_winnerPopupImage.height(),
                          scl::CColor(0, 0, 0, 0));
        const_cast<scl::CImageWithPoint&>(d.m_winnerPopupImage).drawTo(d.m_winnerPopupImage.rect(), popup);
        const char* key = r.pot == 0 ? "dlg.table.tablegraphics.main-pot-winner"
                                     : "dlg.table.tablegraphics.side-pot-winner";
        // The built-in English label is used unless the skin strings have the key. Pot 0 is the
        // main pot; pot 1 and up are side pots.
        CStringUtf8 label = r.pot == 0 ? CStringUtf8("Winner") : CStringUtf8("Side Pot");
        if (m_skinStrings != nullptr && m_skinStrings->hasText(key))
            label = m_skinStrings->getText(key);
        scl::CPosition centre(popup.width() / 2, popup.height() / 2, popup.width(), popup.height(), 1, 1);
        centre.fixedWidth = true;
        centre.fixedHeight = true;
        scl::CGraphicsText text(label, centre);
        text.setFont(d.m_winnerPopupFont);
        text.drawText(popup);
        QGraphicsItem* item = setImageItem(m_winnerPopups, r.seat, d.m_winnerPopupImage, popup, kTemporaryZ);
        if (item != nullptr)
        {
            // Has to come before animateItemMove, which takes the current position as the start.
            // Pop-ups are kept per seat in m_winnerPopups, not among the temporary items, so the
            // end of the event does not remove them.
            item->setPos(d.m_winnerPopupImage.x, d.m_winnerPopupImage.y);
            animateItemMove(item, sizedBy(side.m_winnerPopupPos, popup.size()), 550, QEasingCurve::OutSine);
        }
    }
}

// Moves chips directly between seats, without a pot. The first transfer comes from the event's
// fields, with m_action as the receiving seat; m_args adds triples of sender, amount and receiver,
// and an incomplete last triple is ignored.
void CTableGraphicsSceneBase::animateTransfers(const CAnimationEvent& event)
{
    struct CTransfer
    {
        uint64_t from;
        int64_t amount;
        uint64_t to;
    };
    std::vector<CTransfer> transfers{{event.m_seatIdx, event.m_funds, static_cast<uint64_t>(event.m_action)}};
    for (size_t i = 0; i + 2 < event.m_args.size(); i += 3)
        transfers.push_back(
            {event.m_args[i], static_cast<int64_t>(event.m_args[i + 1]), event.m_args[i + 2]});
    const CTableGraphicsDataBase& d = m_graphicsData;
    for (const CTransfer& t : transfers)
    {
        if (t.amount <= 0)
            continue;
        const bool fromOwn = gameDataHelper().isClientSeat(t.from);
        const bool toOwn = gameDataHelper().isClientSeat(t.to);
        const CSeatGraphicsData& fromData = seatDataOf(t.from);
        const CSeatGraphicsData& toData = seatDataOf(t.to);
        const CSeatLook& fromSide = fromOwn ? fromData.m_ownLook : fromData.m_look;
        const CSeatLook& toSide = toOwn ? toData.m_ownLook : toData.m_look;
        CChipGraphicsData chips(t.amount, gameDataHelper().tableInfo().m_moneyType,
                                static_cast<uint64_t>(gameDataHelper().tableInfo().m_smallBlind),
                                moneyText(t.amount), &d.m_betChipsCreationInfo,
                                d.m_showChipsAmounts && d.m_animateChipsWithAmounts,
                                fromSide.m_chipsTextPlacement, true);
        if (chips.isEmpty())
            continue;
        animateNewItem(chips.image(), sizedBy(fromSide.m_chipsPos, chips.image().size()),
                       sizedBy(toSide.m_chipsPos, chips.image().size()), 550, QEasingCurve::OutSine, 0);
    }
}

void CTableGraphicsSceneBase::animateCards(const CAnimationEvent& event)
{
    CGameDataHelperBase& helper = gameDataHelper();
    animateBoardDeal(event, helper.animationToState(), helper.animationResultState(), false);
}

// Deals one card more than m_args has values: m_action picks the board of the first card and each
// argument that of a later one, non-zero meaning the second board.
void CTableGraphicsSceneBase::animateBoardDeal(const CAnimationEvent& event, const CClientGameStateBase& to,
                                               const CClientGameStateBase& result, bool twoBoards)
{
    CGameDataHelperBase& helper = gameDataHelper();
    // Index of the next card on each board, starting after those the earlier state already has.
    // With an empty board, m_action 0 and m_args {0, 0}, the indices dealt are 0, 1 and 2.
    // animateBoardCard receives it by reference and advances it.
    uint64_t cursor[2] = {to.m_desk.m_board.size(), to.m_desk.m_secondBoard.size()};
    uint64_t handled[2] = {0, 0};
    for (size_t i = 0; i <= event.m_args.size(); ++i)
    {
        const bool second = i == 0 ? event.m_action != 0 : event.m_args[i - 1] != 0;
        const int b = second ? 1 : 0;
        const auto& resultBoard = second ? result.m_desk.m_secondBoard : result.m_desk.m_board;
        CCardsSet cards;
        cards.setCards(std::vector<int>(resultBoard.begin(), resultBoard.end()));
        // If the result state has no card at this index, or has it as -1 (not known), the newest
        // game state is asked. It is read into a clone so that the earlier state stays unchanged,
        // and used only if its board reaches this index.
        if (cursor[b] >= cards.cardsCount() || cards[cursor[b]] == -1)
        {
            std::unique_ptr<CClientGameStateBase> newest = to.clone();
            if (helper.gameStateOf(*newest, to.m_gameId))
            {
                const auto& board = second ? newest->m_desk.m_secondBoard : newest->m_desk.m_board;
                if (board.size() > cursor[b])
                    cards.setCards(std::vector<int>(board.begin(), board.end()));
            }
        }
        animateBoardCard(handled[0] + handled[1], handled[b], cards, cursor[b], twoBoards, second);
        ++handled[b];
    }
}

// Builds one card as a sequence: the back slides in for 200 ms, turns edge-on in 50 ms, then the
// face unfolds while sliding to its place, also within 50 ms. The sequences of several cards run
// side by side. With an unknown card the back still slides and turns, but no face follows.
void CTableGraphicsSceneBase::animateBoardCard(uint64_t a, uint64_t j, const CCardsSet& cards, uint64_t& c,
                                               bool twoBoards, bool secondBoard)
{
    const CTableGraphicsDataBase& d = m_graphicsData;
    const CCardsLayoutParams& p = d.m_cardsParams;
    const int s = p.downCardSpace > 0 ? p.downCardSpace : p.tableCardSpace > 0 ? p.tableCardSpace : 8;
    // Fans the backs out by half a card gap per card already handled. Multiplying before halving
    // keeps the odd pixel: a = 3 and s = 5 give 7, not 6.
    const int f = static_cast<int>(static_cast<int64_t>(a) * s / 2);
    const qreal offset = static_cast<qreal>(gameDataHelper().gameParams().m_boardCards);
    scl::CPosition start = positionAt(d.m_widowPos, d.m_cardBack.size(), 1, 0);
    start.x += f;
    scl::CPosition flip = positionAt(d.boardCardOrigin(0, secondBoard), d.m_cardBack.size(), 0, 0);
    flip.x += f;
    const int e = d.faceCardHeight() + p.tableCardSpaceV;
    // Puts two boards above and below the usual line, exactly one row height e apart: for e = 100
    // the first is moved by -50 and the second by +50.
    if (twoBoards)
        flip.y += -e / 2 + (secondBoard ? e : 0);
    QPropertyAnimation* backMove =
        animateNewItem(d.m_cardBack, start, flip, 200, QEasingCurve::OutSine, offset);
    if (backMove == nullptr)
        return;
    QGraphicsItem* backItem = m_temporaryItems.back().first;
    // animateNewItem has already put the move straight into the group, where it would run beside
    // the turn. It is taken out, which hands over its ownership, and becomes the first step of the
    // sequence.
    m_animationGroup->removeAnimation(backMove);
    auto* sequence = new QSequentialAnimationGroup;
    m_animationGroup->addAnimation(sequence);
    sequence->addAnimation(backMove);
    backItem->setVisible(false);
    // The item's QObject is the parent, so the rotation goes when the item is destroyed. The
    // origin is set to the centre because the card would otherwise swing around its left edge.
    auto* backTurn = new QGraphicsRotation(objectOf(backItem));
    backTurn->setAxis(Qt::YAxis);
    backTurn->setOrigin(QVector3D(backItem->boundingRect().center()));
    // setTransformations replaces the whole list, so the present entries are read and kept.
    QList<QGraphicsTransform*> transforms = backItem->transformations();
    transforms.append(backTurn);
    backItem->setTransformations(transforms);
    auto* turn = new QPropertyAnimation(backTurn, "angle");
    turn->setDuration(50);
    turn->setStartValue(0.0);
    turn->setEndValue(90.0);
    turn->setEasingCurve(QEasingCurve::OutSine);
    sequence->addAnimation(turn);
    // Past the end of the known cards there is no face to show, and c stays where it is.
    if (c >= cards.cardsCount())
        return;
    if (cards[c] != -1)
    {
        const scl::CImage& face = faceImage(cards[c]);
        scl::CPosition final = positionAt(d.boardCardOrigin(j, secondBoard), face.size(), 0, 0);
        if (twoBoards)
            final.y += -e / 2 + (secondBoard ? e : 0);
        QPropertyAnimation* faceMove = animateNewItem(face, flip, final, 37, QEasingCurve::OutSine, offset);
        if (faceMove != nullptr)
        {
            QGraphicsItem* faceItem = m_temporaryItems.back().first;
            m_animationGroup->removeAnimation(faceMove);
            auto* parallel = new QParallelAnimationGroup;
            parallel->addAnimation(faceMove);
            auto* faceTurn = new QGraphicsRotation(objectOf(faceItem));
            faceTurn->setAxis(Qt::YAxis);
            faceTurn->setOrigin(QVector3D(faceItem->boundingRect().center()));
            // At 270 degrees the face is edge-on and cannot be seen, just as the back is at 90.
            // Turning it on to 360 therefore continues the back's turn and looks like one flip.
            // The angle is set now so that the face is not visible while the back is still moving.
            faceTurn->setAngle(270);
            QList<QGraphicsTransform*> faceTransforms = faceItem->transformations();
            faceTransforms.append(faceTurn);
            faceItem->setTransformations(faceTransforms);
            auto* faceFlat = new QPropertyAnimation(faceTurn, "angle");
            faceFlat->setDuration(50);
            faceFlat->setStartValue(270.0);
            faceFlat->setEndValue(360.0);
            faceFlat->setEasingCurve(QEasingCurve::OutSine);
            parallel->addAnimation(faceFlat);
            sequence->addAnimation(parallel);
        }
    }
    // Also reached for a card of value -1, so the next card for this board is read from the
    // following index.
    ++c;
}

} // namespace Poker::gui
