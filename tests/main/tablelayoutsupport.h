/*
 * Renders each shown piece of a table window into an image of its own, groups the images by kind
 * and reports where two kinds that must stay apart paint the same scene pixels. overlaps() drives
 * the work: drawnKinds() gathers CInk records through addItem() and its list helpers, kApart
 * selects which kinds to compare, and sharedPixels() counts the common pixels of two records.
 * Rectangles are kept in scene coordinates, so scene items and ordinary widgets can be compared
 * directly. The records are a snapshot and must be gathered again after the window changes.
 */
#pragma once
// What the flows that look at a table share: the pixels each drawn thing of the table window paints
// (scene items as the scene paints them, the window's own controls as they paint themselves) and
// the pairs of kinds that must not share a painted pixel.

#include "tableflowsupport.h"

#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/window/ctabledialogrummy.h"
#include "gui/ui/ipokerpanel.h"
#include "table/cqtgraphicscustomtextitem.h"
#include "table/ctablegraphicsscenebase.h"
#include "table/ctablegraphicsscenerummy.h"

#include <QGraphicsItem>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QPainter>
#include <QStyleOptionGraphicsItem>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace tablelayout
{

using Poker::gui::CTableGraphicsSceneBase;

// Something drawn, where it is in the scene and the pixels it paints.
struct CInk
{
    // Label for the report only; it plays no part in the comparison.
    std::string what;
    // In scene coordinates. The mask is stretched over this rectangle, so the two may differ in
    // size.
    QRectF rect;
    QImage mask;
    // Identity of the drawn thing, compared but never dereferenced. Two records with the same
    // owner are not checked against each other.
    const void* owner = nullptr;
};

// Maps the scene point linearly onto the mask: with a mask 200 wide over a rectangle 100 wide, a
// point 25.5 from the left reads column 51. An empty rectangle contains no point, so the divisions
// never meet a zero width or height.
inline bool paints(const CInk& ink, const QPointF& scenePoint)
{
    if (!ink.rect.contains(scenePoint))
        return false;
    const int x = int((scenePoint.x() - ink.rect.left()) * ink.mask.width() / ink.rect.width());
    const int y = int((scenePoint.y() - ink.rect.top()) * ink.mask.height() / ink.rect.height());
    // A point on the right or bottom edge still counts as inside the rectangle but maps one past
    // the last pixel. A null mask is refused here too.
    if (x < 0 || y < 0 || x >= ink.mask.width() || y >= ink.mask.height())
        return false;
    // Pixels with alpha below 96 of 255 count as unpainted, so faint shadows and soft edges do not
    // cause an overlap.
    return qAlpha(ink.mask.pixel(x, y)) >= 96;
}

// The scene pixels both paint.
inline int sharedPixels(const CInk& a, const CInk& b)
{
    const QRectF both = a.rect.intersected(b.rect);
    if (both.isEmpty())
        return 0;
    int shared = 0;
    // Adding 0.5 takes in a last row only when its centre can lie in the common box: from 10.0 to
    // 12.4 the rows are 10 and 11, up to 12.6 row 12 joins them.
    for (int y = int(both.top()); y < int(both.bottom() + 0.5); ++y)
        for (int x = int(both.left()); x < int(both.right() + 0.5); ++x)
        {
            const QPointF at(x + 0.5, y + 0.5);
            shared += paints(a, at) && paints(b, at) ? 1 : 0;
        }
    return shared;
}

// Adds the shown text to the label so that a report tells one text from another. The type() check
// is what makes the static_cast valid.
inline std::string itemName(QGraphicsItem* item, const std::string& what)
{
    if (item->type() == Poker::gui::CQtGraphicsCustomTextItem::kType)
        return what + " \"" +
               static_cast<Poker::gui::CQtGraphicsCustomTextItem*>(item)->graphicsText().rawText().c_str() +
               "\"";
    return what;
}

// The pixels the shown item paints, as the scene paints them.
inline void addItem(std::vector<CInk>& out, QGraphicsItem* item, const std::string& what)
{
    // Opacity matters only for this cut-off. The mask below is painted at full strength, so a half
    // transparent item counts like a solid one.
    if (item == nullptr || item->scene() == nullptr || !item->isVisible() || item->effectiveOpacity() < 0.05)
        return;
    const QRectF box = item->boundingRect();
    if (box.isEmpty())
        return;
    // One mask pixel per unit of the item's own coordinates. A box of 0.3 by 20 is not empty but
    // would round to zero width, hence the minimum of one pixel.
    QImage mask(box.size().toSize().expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, which paints() could take for ink.
    mask.fill(Qt::transparent);
    QPainter painter(&mask);
    // Items paint in their own coordinates, and the box may start left of or above the origin. A
    // box starting at (-5, -5) is moved so that its corner lands on mask pixel (0, 0).
    painter.translate(-box.topLeft());
    QStyleOptionGraphicsItem option;
    // An item may limit its drawing to the exposed area, so the whole box is declared exposed.
    option.exposedRect = box;
    item->paint(&painter, &option, nullptr);
    painter.end();
    // mapRect carries the item's position and scale into the scene; paints() makes up for the
    // difference in size between this rectangle and the mask.
    out.push_back({itemName(item, what), item->sceneTransform().mapRect(box), mask, item});
}

// The map key ends the label, as in "badge 3". Null entries need no check here because addItem()
// drops them.
inline void addItems(std::vector<CInk>& out, const CTableGraphicsSceneBase::ItemMap& items, const char* what)
{
    for (const auto& [key, item] : items)
        addItem(out, item, std::string(what) + " " + std::to_string(key));
}

inline void addCards(std::vector<CInk>& out, const CTableGraphicsSceneBase::CardList& cards,
                     const std::string& what)
{
    for (const CTableGraphicsSceneBase::CCardItem& card : cards)
        addItem(out, card.item, what + " card " + std::to_string(card.slot));
}

// Labels are built in two steps: seat 2 gives "seat 2", and the list overload extends it to "seat
// 2 card 0" for slot 0.
inline void addCards(std::vector<CInk>& out, const CTableGraphicsSceneBase::CardMap& cards, const char* what)
{
    for (const auto& [seat, list] : cards)
        addCards(out, list, std::string(what) + " " + std::to_string(seat));
}

// What a player reads and looks at on the table, by kind.
inline std::map<std::string, std::vector<CInk>> drawnKinds(Poker::forms::CTableDialogCommon& window)
{
    std::map<std::string, std::vector<CInk>> kinds;
    CTableGraphicsSceneBase* scene = window.graphicsScene();
    // With no scene the map stays empty, and overlaps() then returns the same empty string as for
    // a layout without overlaps.
    if (scene == nullptr || scene->scene() == nullptr)
        return kinds;
    const CTableGraphicsSceneBase& s = *scene;
    addItem(kinds["dealer button"], s.m_dealerButtonItem, "dealer button");
    // Hidden, shown and board cards can share one kind because kApart has no pair of cards with
    // cards: cards lying on each other are not reported.
    addCards(kinds["cards"], s.m_hiddenCards, "seat");
    addCards(kinds["cards"], s.m_shownCards, "seat");
    addCards(kinds["cards"], s.m_allCards, "seat");
    addCards(kinds["cards"], s.m_boardCards, "board");
    addCards(kinds["cards"], s.m_secondBoardCards, "second board");
    addItems(kinds["badges"], s.m_actionBalloons, "badge");
    addItems(kinds["badges"], s.m_actionTexts, "badge text");
    addItems(kinds["pot chips"], s.m_potChips, "pot chips");
    addItems(kinds["bet chips"], s.m_betChips, "bet chips");
    addItems(kinds["bet chips"], s.m_anteChips, "ante chips");
    addItem(kinds["pot plate"], s.m_potBackgroundItem, "pot plate");
    addItem(kinds["banner"], s.m_congratulationItem, "congratulation banner");
    addItem(kinds["rake chips"], s.m_rakeChipsItem, "rake chips");
    // The table's logo plate is part of the background picture: its box, all painted.
    if (const Poker::scl::CImageWithPoint& logo = window.graphicsData()->m_tableLogo; !logo.isEmpty())
    {
        // Only alpha is read from a mask, so filling with opaque black makes the whole box count
        // as painted.
        QImage plate(logo.width(), logo.height(), QImage::Format_ARGB32_Premultiplied);
        plate.fill(Qt::black);
        kinds["logo plate"].push_back({"logo plate", QRectF(logo.x, logo.y, logo.width(), logo.height()),
                                       plate, &window.graphicsData()->m_tableLogo});
    }
    // A rummy table's decks and slots lie on the felt as cards do.
    if (const auto* rummy = dynamic_cast<const Poker::gui::CTableGraphicsSceneRummy*>(scene))
        for (const auto& [item, what] : {std::pair{rummy->m_openedDeckItem, "open deck"},
                                         std::pair{rummy->m_closedDeckItem, "closed deck"},
                                         std::pair{rummy->m_wildJokerItem, "wild joker"},
                                         std::pair{rummy->m_finishSlotItem, "finish slot"}})
            addItem(kinds["cards"], item, what);
    addItems(kinds["avatars"], s.m_avatarPictures, "avatar");
    addItems(kinds["marks"], s.m_notesIcons, "notes icon");
    addItems(kinds["marks"], s.m_proPlayerMarks, "pro mark");
    addItems(kinds["marks"], s.m_sharePrizeMarks, "share-prize mark");
    addItems(kinds["marks"], s.m_turnMarks, "turn mark");
    // Every text the scene shows.
    for (QGraphicsItem* item : s.scene()->items())
        if (item->type() == Poker::gui::CQtGraphicsCustomTextItem::kType)
            addItem(kinds["texts"], item, "text");
    // The window's own controls over the table (its shown leaves: a panel holding others is left
    // to its children), in scene pixels.
    auto* view = qobject_cast<QGraphicsView*>(scene->view());
    // Common reference for the controls' positions; if it or the view is missing, no controls are
    // gathered.
    QWidget* form = programtest::widgetOf(&window);
    // The panels that open over the table (a welcome, a menu) are pop-ups, not its layout.
    std::vector<QWidget*> popUps;
    std::vector<Poker::gui::IPokerPanel*> overTable(window.panels().begin(), window.panels().end());
    if (const auto* rummy = dynamic_cast<const Poker::forms::CTableDialogRummy*>(&window))
        overTable.insert(overTable.end(), {rummy->resultsPanel(), rummy->scoreBoardPanel()});
    for (Poker::gui::IPokerPanel* panel : overTable)
        if (QWidget* over = programtest::widgetOf(dynamic_cast<Poker::scl::IWindow*>(panel)))
            popUps.push_back(over);
    // isAncestorOf() is false for the widget itself, so the panel is compared directly as well.
    const auto inPopUp = [&](QWidget* w)
    {
        return std::any_of(popUps.begin(), popUps.end(),
                           [&](QWidget* p) { return p == w || p->isAncestorOf(w); });
    };
    if (view != nullptr && form != nullptr)
        for (QWidget* child : form->findChildren<QWidget*>())
        {
            if (inPopUp(child))
                continue;
            Poker::scl::IWindow* control = Poker::scl::IWindow::windowFromQObject(child);
            // Separate top-level windows do not lie on the table, and whatever sits inside the
            // view is left to the scene items gathered above. Controls of one pixel or less in
            // either direction have nothing to compare.
            if (control == nullptr || !child->isVisible() || child->isWindow() || child == view ||
                view->isAncestorOf(child) || child->width() <= 1 || child->height() <= 1)
                continue;
            // A control stacked under the table's view is the window's background.
            if (QWidget* parent = child->parentWidget();
                parent != nullptr && parent == view->parentWidget() &&
                parent->children().indexOf(child) < parent->children().indexOf(view))
                continue;
            // findChildren() searches at every depth, so a visible control nested in plain widgets
            // still marks this one as a holder. Keeping holders would make them collide with their
            // own children in the pair of controls with controls.
            bool holdsControls = false;
            for (QWidget* inner : child->findChildren<QWidget*>())
                holdsControls = holdsControls || (inner->isVisible() &&
                                                  Poker::scl::IWindow::windowFromQObject(inner) != nullptr);
            if (holdsControls)
                continue;
            // mapToScene() expects viewport pixels, so the position goes from the control to the
            // form and on to the viewport; the form must be an ancestor of both. In a view scaled
            // to one half, a control 100 pixels wide covers 200 scene units.
            const QPoint topLeft = view->viewport()->mapFrom(form, child->mapTo(form, QPoint(0, 0)));
            const QRectF rect = view->mapToScene(QRect(topLeft, child->size())).boundingRect();
            // The label takes the first of text, tag, or number with position and size, so that
            // even a control without text can be found from the report.
            std::string name = child->metaObject()->className();
            if (const std::string text = control->text().c_str(); !text.empty())
                name += " \"" + text + "\"";
            else if (!control->ctrlTag().empty())
                name += " " + std::string(control->ctrlTag().c_str());
            else
                name += " " + std::to_string(control->ctrlID()) + " at " + std::to_string(child->x()) + "," +
                        std::to_string(child->y()) + " " + std::to_string(child->width()) + "x" +
                        std::to_string(child->height());
            // What the control paints: a label without text paints nothing.
            const QImage painted = child->grab().toImage();
            // On a high-density screen the grabbed image has more pixels than the control has
            // units. paints() scales by the mask's real size, so no correction is needed.
            kinds["controls"].push_back({"control " + name, rect, painted, child});
        }
    return kinds;
}

// The pairs of kinds that must not share a painted pixel; every text and control among its kind too.
inline const std::vector<std::pair<const char*, const char*>> kApart = {
    {"dealer button", "cards"},  {"dealer button", "texts"},   {"dealer button", "bet chips"},
    {"dealer button", "badges"}, {"dealer button", "avatars"}, {"badges", "texts"},
    {"pot chips", "pot plate"},  {"pot chips", "texts"},       {"pot chips", "cards"},
    {"bet chips", "pot plate"},  {"bet chips", "texts"},       {"texts", "texts"},
    {"controls", "controls"},    {"controls", "texts"},        {"controls", "avatars"},
    {"controls", "cards"},       {"controls", "badges"},       {"controls", "dealer button"},
    {"controls", "pot chips"},   {"controls", "bet chips"},    {"controls", "pot plate"},
    {"marks", "texts"},          {"marks", "cards"},           {"marks", "badges"},
    {"controls", "marks"},       {"dealer button", "marks"},   {"banner", "texts"},
    {"banner", "pot chips"},     {"banner", "bet chips"},      {"banner", "pot plate"},
    {"banner", "cards"},         {"banner", "avatars"},        {"banner", "badges"},
    {"pot chips", "logo plate"}, {"bet chips", "logo plate"},  {"rake chips", "controls"},
    {"rake chips", "texts"},     {"rake chips", "cards"},      {"rake chips", "pot plate"},
    {"rake chips", "pot chips"}, {"rake chips", "avatars"},    {"rake chips", "dealer button"}};

// The overlaps of the window as drawn now, one line each ("" for none).
inline std::string overlaps(Poker::forms::CTableDialogCommon& window)
{
    // A few pixels of two antialiased edges may touch.
    constexpr int kTouch = 4;
    const std::map<std::string, std::vector<CInk>> kinds = drawnKinds(window);
    const std::vector<CInk> none;
    // Looks up without inserting, since the map is const. A kind that was not gathered yields the
    // shared empty list, which must outlive the returned reference.
    auto of = [&](const char* kind) -> const std::vector<CInk>&
    {
        const auto found = kinds.find(kind);
        return found != kinds.end() ? found->second : none;
    };
    std::string found;
    // Owner pairs already reported, in the order in which they were met.
    std::set<std::pair<const void*, const void*>> told;
    for (const auto& [first, second] : kApart)
        for (const CInk& a : of(first))
            for (const CInk& b : of(second))
            {
                // A pair such as texts with texts visits both (a, b) and (b, a); the reversed
                // lookup drops the second report. The owner test stops a thing from meeting
                // itself, also when it was gathered under two kinds.
                if (a.owner == b.owner || told.count({b.owner, a.owner}) != 0)
                    continue;
                const int shared = sharedPixels(a, b);
                // Four shared pixels pass, five are reported.
                if (shared <= kTouch)
                    continue;
                told.insert({a.owner, b.owner});
                // The position is the corner of the common box, not the first shared pixel. A line
                // reads like "dealer button meets seat 2 card 0 (37 px near 410,220)".
                found += a.what + " meets " + b.what + " (" + std::to_string(shared) + " px near " +
                         std::to_string(int(a.rect.intersected(b.rect).left())) + "," +
                         std::to_string(int(a.rect.intersected(b.rect).top())) + ")\n";
            }
    return found;
}

} // namespace tablelayout
