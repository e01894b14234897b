/*
 * Creates the Qt scene and view of one table and keeps their items in step with the drawing data
 * and game state. initialize() flattens the background into one item and calls refresh(), which
 * reloads the seated players and runs updateSeats(); its steps end in the item helpers, which
 * reuse an item found by key or slot and create one otherwise. The Qt scene owns the items, while
 * members and maps hold plain pointers to them. initializeItems() drops both sides together and
 * must run before initialize() can be called again.
 */
#include "table/ctablegraphicsscenebase.h"

#include "table/cchipgraphicsdata.h"
#include "table/cgamedatahelperbase.h"
#include "table/cqtcustomanimationgroup.h"
#include "table/cqtgraphicscustompixmapitem.h"
#include "table/cqtgraphicscustomsvgitem.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsdatabase.h"
#include "table/qtcustomgraphicsview.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cplayernotes.h"
#include "gamestate/cclientgamestatebase.h"
#include "scl/ui/iwindow.h"
#include "utils/lobbydatasources.h"

#include <QGraphicsScene>
#include <QPainter>
#include <QScrollBar>
#include <QVariant>

#include <cstdlib>

namespace Poker::gui
{

namespace
{

// qFatal() ends the process in release builds as well, so code after a failed check may rely on
// the condition.
[[noreturn]] void sceneAssertFailed(const char* operation, const char* expression)
{
    qFatal("%s: TableGraphicsSceneBase: %s", operation, expression);
}

} // namespace

CTableGraphicsSceneBase::CTableGraphicsSceneBase(CTableGraphicsDataBase& graphicsData, CSkinLS* skinStrings,
                                                 ITableGraphicsSceneEvents* eventProcessor)
    : m_graphicsData(graphicsData), m_skinStrings(skinStrings), m_eventProcessor(eventProcessor)
{
    if (m_eventProcessor == nullptr)
        sceneAssertFailed("CTableGraphicsSceneBase", "m_eventProcessor != NULL");
}

// Animations stop first because they work on items deleted further down. The retired groups are
// held by QPointer: one that Qt has already destroyed reads as null, and deleting null does
// nothing.
CTableGraphicsSceneBase::~CTableGraphicsSceneBase()
{
    stopAnimation();
    for (const QPointer<CQtCustomAnimationGroup>& group : m_retiredGroups)
        delete group.data();
    m_retiredGroups.clear();
    // Members of derived classes are gone by now, so just the base part can run here; the
    // qualified name makes that plain.
    CTableGraphicsSceneBase::initializeItems();
    m_eventProcessor = nullptr;
}

void CTableGraphicsSceneBase::onTimerDestroyed(scl::CTimer* /*timer*/) {}

CGameDataHelperBase& CTableGraphicsSceneBase::gameDataHelper() const
{
    return m_graphicsData.dataHelper();
}

const CClientGameStateBase& CTableGraphicsSceneBase::drawingState() const
{
    return gameDataHelper().drawingStateBase();
}

// Drops the pointers without deleting anything. It is meant for the moment the scene goes away:
// with a live scene the items would stay visible and nobody could update or remove them.
void CTableGraphicsSceneBase::forgetItems()
{
    for (QGraphicsItem** item : {&m_backgroundItem,  &m_tableInfoItem,      &m_tableInfoTournamentItem,
                                 &m_tableNameItem,   &m_gameTypeItem,       &m_gameTypeTournamentItem,
                                 &m_stakesItem,      &m_restrictionItem,    &m_potBackgroundItem,
                                 &m_potLabelItem,    &m_potValueItem,       &m_rakeInfoItem,
                                 &m_rakeLabelItem,   &m_rakeValueItem,      &m_rakeChipsItem,
                                 &m_sharePrizeItem,  &m_timeBarItem,        &m_timeBarTextItem,
                                 &m_widowItem,       &m_dealerButtonItem,   &m_congratulationItem,
                                 &m_dealerPopupItem, &m_dealerPopupTextItem})
        *item = nullptr;
    m_boardCards.clear();
    m_secondBoardCards.clear();
    m_coloredFrames.clear();
    for (ItemMap* map : seatMaps())
        map->clear();
    m_hiddenCards.clear();
    m_shownCards.clear();
    m_allCards.clear();
    m_temporaryItems.clear();
}

// The keyed maps that forgetItems() clears. A new map of this kind has to be listed here, or it
// would keep pointers to items deleted with the scene. The list includes m_potChips, whose keys
// are pot indexes rather than seats.
std::vector<CTableGraphicsSceneBase::ItemMap*> CTableGraphicsSceneBase::seatMaps()
{
    return {&m_potChips,          &m_statePictures,  &m_combinationTexts,  &m_combinationBars,
            &m_avatarBackgrounds, &m_avatarFrames,   &m_turnMarks,         &m_ratings,
            &m_actionBalloons,    &m_seatTimeBars,   &m_notesIcons,        &m_sharePrizeMarks,
            &m_proPlayerMarks,    &m_bountyPictures, &m_bountyBackgrounds, &m_bountyRewardTexts,
            &m_betChips,          &m_anteChips,      &m_avatarPictures,    &m_chatPopupTexts,
            &m_chatPopupPictures, &m_emptySeatTexts, &m_disconnectedTexts, &m_nickTexts,
            &m_stackTexts,        &m_statusTexts,    &m_actionTexts,       &m_timeBarTexts,
            &m_winnerPopups};
}

void CTableGraphicsSceneBase::initializeItems()
{
    forgetItems();
    m_cardPictures.clear();
    m_timeBarTimes.clear();
    m_shownTimeBars.clear();
    m_potBackgroundKey = {0, -1};
    // The view is deleted before the scene it displays, and the scene then deletes its items. Both
    // pointers may be null, so repeated calls do no harm.
    delete m_view;
    m_view = nullptr;
    delete m_scene;
    m_scene = nullptr;
}

void CTableGraphicsSceneBase::initialize(scl::IWindow& parent)
{
    // A window whose object is not a widget gives a null parent; initialize() accepts that but
    // does not show the view itself.
    initialize(qobject_cast<QWidget*>(parent.qObject()));
}

void CTableGraphicsSceneBase::initialize(QWidget* parentWidget)
{
    // A second call without initializeItems() in between would lose the old scene and view, so it
    // ends the process.
    if (m_scene != nullptr || m_view != nullptr)
        sceneAssertFailed("initialize", "m_scene == NULL && m_view == NULL");
    const int w = m_graphicsData.width();
    const int h = m_graphicsData.height();
    m_scene = new QGraphicsScene(0, 0, w, h);
    // Without an index Qt has no search tree to maintain when items move or come and go, which
    // suits a small scene with many animations.
    m_scene->setItemIndexMethod(QGraphicsScene::NoIndex);
    m_scene->setBackgroundBrush(Qt::NoBrush);

    m_view = new QtCustomGraphicsView(m_scene, parentWidget);
    // The view redraws the areas of the items that changed or moved (with a margin for their
    // smoothed edges), not the whole table and every control over it for each animation frame.
    m_view->setViewportUpdateMode(QGraphicsView::SmartViewportUpdate);
    m_view->setBackgroundBrush(Qt::NoBrush);
    // Qt no longer saves the painter around each item, so an item's paint() must restore whatever
    // state it changes.
    m_view->setOptimizationFlags(QGraphicsView::DontSavePainterState);
    m_view->setInteractive(false);
    m_view->setFrameStyle(0);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    // Mouse events pass through the view to the widgets under it.
    m_view->setAttribute(Qt::WA_TransparentForMouseEvents);
    if (QWidget* viewport = m_view->viewport())
    {
        m_view->resetViewportMargins();
        viewport->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
        // The view has no frame or scroll bars, so its viewport is made to cover it exactly;
        // otherwise scene and widget coordinates would be shifted.
        if (viewport->size() != m_view->size())
            viewport->resize(m_view->size());
        if (viewport->pos() != QPoint(0, 0))
            viewport->move(0, 0);
    }
    buildBackground();
    // Puts the view below its sibling widgets, so that the table's controls stay visible over it.
    m_view->lower();
    m_view->resize(w, h);
    refresh(false);
    // Qt does not show a child added to an already visible parent. If the parent is still hidden,
    // the view appears along with it.
    if (m_view->isHidden() && parentWidget != nullptr && parentWidget->isVisible())
        m_view->show();
}

QWidget* CTableGraphicsSceneBase::view() const
{
    return m_view;
}

// Fits the table picture to the current widget size. The old scale is undone first, so repeated
// calls do not multiply; width and height are scaled separately and the proportions may change.
void CTableGraphicsSceneBase::resizeToView()
{
    if (m_scene == nullptr || m_view == nullptr)
        sceneAssertFailed("resizeToView", "m_scene != NULL && m_view != NULL");
    // Mapping a unit square reveals the current scale. At 0.5 it comes out 0.5 wide, and scaling
    // by 1 / 0.5 = 2 returns to 1:1. An empty result is turned away, as it would divide by zero.
    const QRectF unit = m_view->transform().mapRect(QRectF(0, 0, 1, 1));
    if (unit.width() <= 0 || unit.height() <= 0)
        return;
    m_view->scale(1 / unit.width(), 1 / unit.height());
    m_view->resetViewportMargins();
    QWidget* viewport = m_view->viewport();
    if (viewport->size() != m_view->size())
        viewport->resize(m_view->size());
    if (viewport->pos() != QPoint(0, 0))
        viewport->move(0, 0);
    const QSize picture(m_graphicsData.width(), m_graphicsData.height());
    // With equal sizes the 1:1 scale restored above is already right.
    if (picture != m_view->size())
    {
        const QRectF rect(0, 0, picture.width(), picture.height());
        m_scene->setSceneRect(rect);
        if (viewport->width() <= 0 || viewport->height() <= 0)
            return;
        const QRectF mapped = m_view->transform().mapRect(rect);
        if (mapped.width() <= 0 || mapped.height() <= 0)
            return;
        // For a picture 800 wide in a viewport 400 wide the factor is 400 / 800 = 0.5.
        m_view->scale(viewport->width() / mapped.width(), viewport->height() / mapped.height());
    }
    // Paints at once instead of waiting for the event loop.
    if (m_view->isVisible())
        viewport->repaint();
}

// Paints the fixed layers into one pixmap, so that a redraw of the table handles a single
// background item rather than up to nine pictures.
void CTableGraphicsSceneBase::buildBackground()
{
    removeItem(m_backgroundItem);
    if (m_scene == nullptr)
        return;
    CTableGraphicsDataBase& d = m_graphicsData;
    // The pixmap is made in device pixels while painting stays in table units: a table 800 wide at
    // ratio 2 gets 1600 pixels. The ratio follows the main picture, or the general one if there is
    // none.
    const double ratio =
        d.qPixmap().isNull() ? scl::CImage::devicePixelRatio() : d.qPixmap().devicePixelRatio();
    QPixmap composed(qRound(d.width() * ratio), qRound(d.height() * ratio));
    composed.setDevicePixelRatio(ratio);
    // A new pixmap has undefined content, and the layers may leave parts uncovered.
    composed.fill(Qt::transparent);
    // Either bit of the mask is enough. reloadImages() tests the same mask, so the two must change
    // together.
    const bool jackpot = (gameDataHelper().tableInfo().m_flags & 0x1808u) != 0 && !d.m_jackpotLogo.isEmpty();
    {
        // The inner block ends the painter before the pixmap is handed to the item.
        QPainter painter(&composed);
        const auto paint = [&painter](scl::CImageWithPoint& image)
        {
            if (!image.isEmpty())
                image.draw(&painter, static_cast<const scl::CPoint&>(image));
        };
        // Layers are painted from bottom to top; changing the order changes what covers what.
        paint(d.m_tableBackground);
        paint(d.m_feltImage);
        if (!d.isEmpty())
            d.draw(&painter, scl::CPoint(0, 0));
        paint(d.m_chairsImage);
        paint(d.m_tableImage);
        paint(d.m_tableLogo);
        paint(d.m_logImage);
        if (jackpot)
            paint(d.m_jackpotLogo);
        paint(d.m_tableInfoImage);
    }
    // The composed pixmap now holds everything, so the sources are released. They have to be
    // loaded again before another background can be built, which reloadImages() does.
    d.unload();
    for (scl::CImageWithPoint* image :
         {&d.m_tableBackground, &d.m_feltImage, &d.m_chairsImage, &d.m_tableImage, &d.m_tableLogo,
          &d.m_logImage, &d.m_jackpotLogo, &d.m_tableInfoImage})
        image->unload();
    auto* item = new CQtGraphicsCustomPixmapItem(composed);
    // Data slot 0 records the cache key of the pixmap shown, as in createImageItem().
    item->setData(0, composed.cacheKey());
    item->setPos(0, 0);
    item->setZValue(kBackgroundZ);
    m_scene->addItem(item);
    m_backgroundItem = item;
}

void CTableGraphicsSceneBase::reloadImages()
{
    CTableGraphicsDataBase& d = m_graphicsData;
    // buildBackground() unloaded these pictures, so they must be loaded before it runs again.
    d.reload();
    for (scl::CImageWithPoint* image : {&d.m_tableBackground, &d.m_feltImage, &d.m_chairsImage,
                                        &d.m_tableImage, &d.m_tableLogo, &d.m_logImage, &d.m_tableInfoImage})
        image->reload();
    if ((gameDataHelper().tableInfo().m_flags & 0x1808u) != 0 && !d.m_jackpotLogo.isEmpty())
        d.m_jackpotLogo.reload();
    buildBackground();
}

std::vector<CTablePlayerInfo> CTableGraphicsSceneBase::loadTablePlayers() const
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTablesStore* store = sources != nullptr ? sources->tablesStore() : nullptr;
    // Without data sources or a tables store the list is empty, and the table is drawn without it.
    if (store == nullptr)
        return {};
    return store->getSeatedPlayers(gameDataHelper().tableInfo().m_tableId);
}

void CTableGraphicsSceneBase::refresh(bool invalidateAll)
{
    // The list is fetched once for the whole pass. Updates that run on their own take a reload
    // flag to renew it.
    m_tablePlayers = loadTablePlayers();
    const CClientGameStateBase& state = drawingState();
    // Winner popups belong to table states 2 and 3; in other states those left from the last hand
    // are taken away.
    if (!m_graphicsData.m_winnerPopupImage.isEmpty() && state.m_tableState != 2 && state.m_tableState != 3)
    {
        for (uint64_t seat = 0; seat < state.m_seats.size(); ++seat)
            if (state.m_seats[seat].isOccupied())
                removeImageItem(m_winnerPopups, seat);
    }
    updateSeats();
    if (invalidateAll && m_scene != nullptr)
        m_scene->invalidate(m_scene->sceneRect(), QGraphicsScene::AllLayers);
}

// Yields the first half upwards and then the rest from the end down: 5 seats give 0, 1, 4, 3, 2.
// Qt draws the later added of two items with equal z on top, so this order decides which neighbour
// covers which when seat items are first created.
std::vector<uint64_t> CTableGraphicsSceneBase::splitOrder(size_t n)
{
    std::vector<uint64_t> order;
    order.reserve(n);
    for (size_t i = 0; i < n / 2; ++i)
        order.push_back(i);
    for (size_t i = n; i > n / 2; --i)
        order.push_back(i - 1);
    return order;
}

// The full pass: table-wide items, then the seats layer by layer, then the popups. Cards of all
// seats come before the first avatar, so creation order follows the layers and not the seats.
void CTableGraphicsSceneBase::updateSeats()
{
    updateWidowImage();
    updatePotBackground();
    updateSharePrizeBackground();
    updateRake();
    updateBoardCards();
    updatePot();
    updateTimeBar();
    updateBets();
    updateAnte();
    // The order is made from the seats in the drawing data, while the state may have fewer; the
    // check in each loop skips those it lacks.
    const std::vector<uint64_t> order = splitOrder(m_graphicsData.m_seats.size());
    const size_t seats = drawingState().m_seats.size();
    for (const uint64_t seat : order)
        if (seat < seats)
            updateSeatCards(seat, false);
    for (const uint64_t seat : order)
        if (seat < seats)
            updateSeatAvatar(seat, false);
    for (uint64_t seat = 0; seat < seats; ++seat)
        updateSeatPlayer(seat, false);
    for (const uint64_t seat : order)
        if (seat < seats)
            updateSeat(seat, false);
    updateDealerButton();
    updateDealerChatPopup();
    updateCongratulation();
    // The calls above are told to leave tooltips alone. They are set here once, after the seats
    // are up to date.
    for (uint64_t seat = 0; seat < seats; ++seat)
        updateSeatTooltip(seat);
}

void CTableGraphicsSceneBase::updateAllSeatCards(bool withTooltip)
{
    const size_t seats = drawingState().m_seats.size();
    // The same order as in the full pass, so that items created here stack the same way.
    for (const uint64_t seat : splitOrder(m_graphicsData.m_seats.size()))
        if (seat < seats)
            updateSeatCards(seat, withTooltip);
}

void CTableGraphicsSceneBase::updateAllSeatAvatars(bool withTooltip)
{
    const size_t seats = drawingState().m_seats.size();
    for (const uint64_t seat : splitOrder(m_graphicsData.m_seats.size()))
        if (seat < seats)
            updateSeatAvatar(seat, withTooltip);
}

void CTableGraphicsSceneBase::updateAllSeats()
{
    const size_t seats = drawingState().m_seats.size();
    for (const uint64_t seat : splitOrder(m_graphicsData.m_seats.size()))
        if (seat < seats)
            updateSeat(seat, false);
}

void CTableGraphicsSceneBase::updateAllSeatPlayers(bool reload)
{
    // Without reload the list from the last fetch is used again.
    if (reload)
        m_tablePlayers = loadTablePlayers();
    for (uint64_t seat = 0; seat < drawingState().m_seats.size(); ++seat)
        updateSeatPlayer(seat, false);
}

void CTableGraphicsSceneBase::updateAllSeatTooltips()
{
    for (uint64_t seat = 0; seat < drawingState().m_seats.size(); ++seat)
        updateSeatTooltip(seat);
}

void CTableGraphicsSceneBase::updateAllSeatActions(bool reload)
{
    if (reload)
        m_tablePlayers = loadTablePlayers();
    for (uint64_t seat = 0; seat < drawingState().m_seats.size(); ++seat)
        updateSeatAction(seat, false);
}

void CTableGraphicsSceneBase::updateAllSeatTimeBars()
{
    updateTimeBar();
    for (uint64_t seat = 0; seat < drawingState().m_seats.size(); ++seat)
        updateSeatTimeBar(seat);
}

void CTableGraphicsSceneBase::setColoredFrameColor(scl::CColor color)
{
    // An unchanged colour costs nothing; the frames on screen already have it.
    if (color == m_graphicsData.m_coloredFrameColor)
        return;
    m_graphicsData.setColoredFrameColor(color);
    if (m_graphicsData.m_coloredFrameImages.empty())
        return;
    for (auto& frame : m_coloredFrames)
        removeItem(frame.first);
    m_coloredFrames.clear();
    // The default colour means no frame: the old ones are gone by now and no new ones are made.
    if (color == scl::CColor() || m_scene == nullptr)
        return;
    int index = 0;
    for (scl::CImageWithPoint& image : m_graphicsData.m_coloredFrameImages)
    {
        // The tint is painted on a copy, so the next colour starts again from the untouched frame
        // picture.
        QPixmap tinted = image.qPixmap().copy();
        {
            QPainter painter(&tinted);
            painter.setRenderHint(QPainter::Antialiasing);
            // SourceIn replaces the colour but keeps the transparency of the frame, so its shape
            // and soft edges survive.
            painter.setCompositionMode(QPainter::CompositionMode_SourceIn);
            painter.setPen(Qt::NoPen);
            // The rectangle is in logical units: a pixmap 200 pixels wide at ratio 2 is filled
            // over 100.
            painter.fillRect(QRectF(QPointF(0, 0), tinted.size() / tinted.devicePixelRatio()),
                             color.toQColor());
        }
        auto* item = new CQtGraphicsCustomPixmapItem(tinted);
        item->setData(0, tinted.cacheKey());
        item->setPos(image.x, image.y);
        item->setZValue(kColoredFrameZ);
        m_scene->addItem(item);
        m_coloredFrames.emplace_back(item, index++);
    }
}

// --- item operations ---

QGraphicsItem* CTableGraphicsSceneBase::createImageItem(const scl::CImage& image)
{
    // A vector picture gets an item type of its own; all others are shown as pixmaps.
    if (image.isSvg())
        return new CQtGraphicsCustomSvgItem(image);
    const QPixmap& pixmap = image.qPixmap();
    auto* item = new CQtGraphicsCustomPixmapItem(pixmap);
    item->setData(0, pixmap.cacheKey());
    return item;
}

// Overwrites the pointer without deleting what it pointed to, so the caller must pass one that is
// null or already removed.
void CTableGraphicsSceneBase::addImageItem(QGraphicsItem*& item, const scl::CImageWithPoint& image)
{
    if (image.isEmpty() || m_scene == nullptr)
    {
        item = nullptr;
        return;
    }
    item = createImageItem(image);
    item->setPos(image.x, image.y);
    m_scene->addItem(item);
}

// The item keeps its kind: a pixmap item takes the picture's pixmap, an SVG item the picture
// itself. Null or an item of another type is left alone.
void CTableGraphicsSceneBase::updateItemPixmap(QGraphicsItem* item, const scl::CImage& image)
{
    if (auto* pixmapItem = dynamic_cast<CQtGraphicsCustomPixmapItem*>(item))
        setPixmapIfChanged(*pixmapItem, image.qPixmap());
    else if (auto* svgItem = dynamic_cast<CQtGraphicsCustomSvgItem*>(item))
        svgItem->setImage(image);
}

// Creates or updates the item under a key. The stacking value is applied at creation alone, and an
// existing item is kept even if the picture is empty; callers that want it gone use
// removeImageItem().
QGraphicsItem* CTableGraphicsSceneBase::setImageItem(ItemMap& map, uint64_t key, const scl::CPoint& point,
                                                     const scl::CImage& image, qreal z)
{
    const auto it = map.find(key);
    if (it != map.end())
    {
        it->second->setPos(point.x, point.y);
        updateItemPixmap(it->second, image);
        return it->second;
    }
    if (image.isEmpty() || m_scene == nullptr)
        return nullptr;
    QGraphicsItem* item = createImageItem(image);
    item->setPos(point.x, point.y);
    m_scene->addItem(item);
    item->setZValue(z);
    map[key] = item;
    return item;
}

// Takes the pointer by reference and nulls it, so the caller's variable cannot be used after the
// delete. For an item in a map or list the entry itself must be erased as well.
void CTableGraphicsSceneBase::removeItem(QGraphicsItem*& item)
{
    if (item == nullptr)
        return;
    if (item->scene() != nullptr)
        item->scene()->removeItem(item);
    delete item;
    item = nullptr;
}

void CTableGraphicsSceneBase::removeImageItem(ItemMap& map, uint64_t key)
{
    const auto it = map.find(key);
    if (it == map.end())
        return;
    // The pointer is copied out first, since erasing the entry ends the iterator's life.
    QGraphicsItem* item = it->second;
    map.erase(it);
    removeItem(item);
}

void CTableGraphicsSceneBase::removeTextItem(ItemMap& map, uint64_t key)
{
    removeImageItem(map, key);
}

QGraphicsItem* CTableGraphicsSceneBase::setTextItem(ItemMap& map, uint64_t key, const scl::CPoint& offset,
                                                    scl::CGraphicsText text, qreal z)
{
    // An empty text removes the item, so callers need no separate branch to clear one.
    if (text.rawText().empty())
    {
        removeTextItem(map, key);
        return nullptr;
    }
    // The text is a by-value parameter, so shifting it leaves the description untouched: place
    // 10,20 with offset 100,50 becomes 110,70.
    scl::CPosition pos = text.position();
    pos.x += offset.x;
    pos.y += offset.y;
    text.setPosition(pos);
    const auto it = map.find(key);
    if (it != map.end())
    {
        if (auto* textItem = dynamic_cast<CQtGraphicsCustomTextItem*>(it->second))
            textItem->setGraphicsText(text);
        return it->second;
    }
    if (m_scene == nullptr)
        return nullptr;
    auto* item = new CQtGraphicsCustomTextItem;
    item->setGraphicsText(text);
    m_scene->addItem(item);
    item->setZValue(z);
    map[key] = item;
    return item;
}

void CTableGraphicsSceneBase::setTableTextItem(const scl::CGraphicsText& text, QGraphicsItem*& item)
{
    const scl::CPosition& pos = text.position();
    // A place without width or height switches the text off in the layout, and is treated like an
    // empty text.
    if (text.rawText().empty() || pos.width <= 0 || pos.height <= 0 || m_scene == nullptr)
    {
        removeItem(item);
        return;
    }
    if (auto* textItem = dynamic_cast<CQtGraphicsCustomTextItem*>(item))
    {
        textItem->setGraphicsText(text);
        return;
    }
    auto* created = new CQtGraphicsCustomTextItem;
    created->setGraphicsText(text);
    m_scene->addItem(created);
    created->setZValue(kTableTextZ);
    item = created;
}

// Finds the item by its slot number, not by its position in the list, so slots may be filled in
// any order and with gaps.
QGraphicsItem* CTableGraphicsSceneBase::placeCardItem(CardList& list, int slot,
                                                      const scl::CImageWithPoint& image, qreal z)
{
    QGraphicsItem* item = nullptr;
    for (CCardItem& entry : list)
    {
        if (entry.slot == slot)
        {
            item = entry.item;
            item->setPos(image.x, image.y);
            updateItemPixmap(item, image);
            break;
        }
    }
    if (item == nullptr)
    {
        if (image.isEmpty() || m_scene == nullptr)
            return nullptr;
        item = createImageItem(image);
        item->setPos(image.x, image.y);
        m_scene->addItem(item);
        list.push_back({item, slot});
    }
    // Set on each call, for existing items too: slot 3 lies at z + 3, so higher slots cover lower
    // ones. The base values of neighbouring layers must leave room for the slots in use.
    item->setZValue(z + slot);
    return item;
}

QGraphicsItem* CTableGraphicsSceneBase::placeCardImage(CardList& list, int slot, const scl::CPoint& point,
                                                       const scl::CImage& image, uint8_t alpha, qreal z)
{
    if (alpha != 255 && !image.isEmpty())
    {
        // The dimming is drawn into a transparent picture of the same size, which leaves the
        // item's own opacity free for fading a whole seat. Alpha 95 of 255 is about 37 percent.
        scl::CImageWithPoint faded(point,
                                   scl::CImage(image.width(), image.height(), scl::CColor(0, 0, 0, 0)));
        const_cast<scl::CImage&>(image).drawWithOpacity(0, 0, faded, alpha);
        return placeCardItem(list, slot, faded, z);
    }
    return placeCardItem(list, slot, scl::CImageWithPoint(point, image), z);
}

// Keeps the first n entries in the order they were added. That equals slots 0 to n - 1 only if the
// list was filled in slot order.
void CTableGraphicsSceneBase::trimCardItems(CardList& list, size_t n)
{
    while (list.size() > n)
    {
        QGraphicsItem* item = list.back().item;
        list.pop_back();
        removeItem(item);
    }
}

void CTableGraphicsSceneBase::removeCardItems(CardMap& map, uint64_t key, int slot)
{
    const auto it = map.find(key);
    if (it == map.end())
        return;
    CardList& list = it->second;
    // Walking from the end means an erase moves only entries already visited. Slot -1 matches all
    // of them.
    for (size_t i = list.size(); i > 0; --i)
    {
        if (slot == -1 || list[i - 1].slot == slot)
        {
            QGraphicsItem* item = list[i - 1].item;
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i - 1));
            removeItem(item);
        }
    }
    // No empty list stays behind in the map. The reference to it is dead after this line.
    if (list.empty())
        map.erase(it);
}

void CTableGraphicsSceneBase::setItemOpacity(ItemMap& map, uint64_t key, double opacity)
{
    const auto it = map.find(key);
    if (it != map.end())
        it->second->setOpacity(opacity);
}

void CTableGraphicsSceneBase::setTextItemOpacity(ItemMap& map, uint64_t key, double opacity)
{
    setItemOpacity(map, key, opacity);
}

// Shows stack i at place i under key i. Surplus items go first: with three items on the table and
// two stacks, key 2 is removed.
void CTableGraphicsSceneBase::placeChipStacks(ItemMap& map, const std::vector<CChipGraphicsData*>& stacks,
                                              const std::vector<scl::CPosition>& positions, qreal z)
{
    for (auto it = map.begin(); it != map.end();)
    {
        if (it->first >= stacks.size())
        {
            QGraphicsItem* item = it->second;
            it = map.erase(it);
            removeItem(item);
        }
        else
            ++it;
    }
    for (size_t i = 0; i < stacks.size(); ++i)
    {
        const CChipGraphicsData* chips = stacks[i];
        // A null stack means no chips at that place. A stack whose picture was never made is a
        // programming error and ends the process.
        if (chips == nullptr || !chips->imagePtr())
        {
            if (chips != nullptr)
                sceneAssertFailed("placeChipStacks", "m_imagePtr");
            removeImageItem(map, i);
            continue;
        }
        // A stack without chips, or one beyond the known places, loses its item.
        if (chips->isEmpty() || i >= positions.size())
        {
            removeImageItem(map, i);
            continue;
        }
        scl::CPosition pos = positions[i];
        // The picture's size is used where the layout fixes none, so topLeft() is asked with the
        // final size.
        if (!pos.fixedWidth)
            pos.width = chips->width();
        if (!pos.fixedHeight)
            pos.height = chips->height();
        setImageItem(map, i, pos.topLeft(), chips->image(), z);
    }
}

scl::CSize CTableGraphicsSceneBase::itemPixmapSize(const QGraphicsItem* item)
{
    if (const auto* pixmapItem = dynamic_cast<const CQtGraphicsCustomPixmapItem*>(item))
    {
        const QPixmap& p = pixmapItem->pixmap();
        // Gives the size in table units: 200x100 pixels at ratio 2 are 100x50. A ratio of zero or
        // less counts as 1 to avoid a bad division.
        const double ratio = p.devicePixelRatio() > 0 ? p.devicePixelRatio() : 1.0;
        return scl::CSize(qRound(p.width() / ratio), qRound(p.height() / ratio));
    }
    if (const auto* svgItem = dynamic_cast<const CQtGraphicsCustomSvgItem*>(item))
        return svgItem->image().size();
    // Null and items of other kinds, such as texts, end up here.
    return scl::CSize();
}

// --- what the scene reads outside the drawing data ---

lum::base::CStringUtf8 CTableGraphicsSceneBase::playerNoteText(uint32_t playerId) const
{
    const cc::CAppManager* app = cc::CAppManager::instance();
    // Without an application manager, or without a note for this player, the text is empty.
    const cc::CPlayerNote* note = app != nullptr ? app->findPlayerNote(playerId) : nullptr;
    return note != nullptr ? note->text() : lum::base::CStringUtf8();
}

lum::base::CStringUtf8 CTableGraphicsSceneBase::playerLevelName(uint32_t level) const
{
    const cc::CAppManager* app = cc::CAppManager::instance();
    cdm::CClientDataModel* model = app != nullptr ? app->dataModel() : nullptr;
    if (model == nullptr)
        return {};
    // The first entry with this level wins; an unknown level gives an empty name.
    for (const auto& item : model->miniConfig().rateTable())
        if (item.level == level)
            return item.name;
    return {};
}

bool CTableGraphicsSceneBase::isStepPauseSuppressed() const
{
    const cc::CAppManager* app = cc::CAppManager::instance();
    const cdm::CClientDataModel* model = app != nullptr ? app->dataModel() : nullptr;
    // The answer is the data model's setting for hiding rake at the table; without a model it is
    // false.
    return model != nullptr && model->hideRakeAtTable();
}

bool CTableGraphicsSceneBase::arePopupChatsDisabled() const
{
    const cc::CAppManager* app = cc::CAppManager::instance();
    const cc::CAppGameOptions* options = app != nullptr ? app->gameOptions() : nullptr;
    // Without loaded options popups stay enabled.
    return options != nullptr && options->values().disablePopUpChatMessages;
}

bool CTableGraphicsSceneBase::isPlayerPopupChatHidden(uint32_t playerId) const
{
    const cc::CAppManager* app = cc::CAppManager::instance();
    const cc::CAppGameOptions* options = app != nullptr ? app->gameOptions() : nullptr;
    if (options == nullptr)
        return false;
    const auto& values = options->values();
    const auto hidden = values.hiddenPopupChat.find(playerId);
    const auto blocked = values.blockedChat.find(playerId);
    // Either map alone is enough to hide the popup. An entry counts by its value, so a player
    // stored with false is still shown.
    return (hidden != values.hiddenPopupChat.end() && hidden->second) ||
           (blocked != values.blockedChat.end() && blocked->second);
}

} // namespace Poker::gui
