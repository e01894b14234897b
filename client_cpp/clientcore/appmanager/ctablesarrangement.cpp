/*
 * Works out where table windows go and how they are marked. The tile and cascade functions turn a
 * window count, a screen and a window's measures into one size and a list of places. Other
 * functions then match existing windows against such places, or find a spot for one more window by
 * walking the cascade and, if need be, scanning the screen. The rest orders the tables waiting for
 * attention, picks frame colours from that order, and builds the ids and settings keys. The
 * geometry works on the rectangles passed in and moves no window itself.
 */
#include "clientcore/appmanager/ctablesarrangement.h"

#include "clientcore/notify/cnotificationpump.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>

using lum::base::CStringUtf8;

namespace Poker::cc
{

namespace
{

// Halves round away from zero, so 2.5 gives 3, where a plain cast would cut it to 2.
int roundToInt(float value)
{
    return static_cast<int>(std::lround(value));
}

// An open window's corner lies on the place's corner.
bool overOpenWindow(const QRect& place, const std::vector<QRect>& open)
{
    // Only corners count, with one pixel of tolerance; a window of another size at the same corner
    // still blocks the place, while a mere overlap does not.
    return std::any_of(open.begin(), open.end(),
                       [&place](const QRect& other) {
                           return std::abs(other.x() - place.x()) <= 1 &&
                                  std::abs(other.y() - place.y()) <= 1;
                       });
}

// The next place of the cascade walk: one step right and down, back to the screen's corner when
// the window would leave the screen.
QRect nextCascadePlace(QRect place, const QRect& screen)
{
    place.translate(kCascadeStep, kCascadeStep);
    // QRect's right and bottom are the last pixels inside, so a window flush with the screen's
    // edge still fits. An empty screen switches the return to the corner off and the walk runs on
    // without limit.
    if (!screen.isEmpty() && (place.right() > screen.right() || place.bottom() > screen.bottom()))
        place.moveTopLeft(screen.topLeft());
    return place;
}

// The area of the guarded rectangles the place covers.
qint64 coveredArea(const QRect& place, const std::vector<QRect>& guarded)
{
    // Guarded rectangles that overlap each other are counted once each, so their shared part
    // weighs double. The sum is 64-bit, and the width is widened before multiplying so the product
    // cannot overflow an int.
    qint64 area = 0;
    for (const QRect& rect : guarded)
    {
        const QRect common = place.intersected(rect);
        if (!common.isEmpty())
            area += qint64(common.width()) * common.height();
    }
    return area;
}

// The start of each step of [from, to] with the cascade's step, and `to` itself.
std::vector<int> stepsUpTo(int from, int to)
{
    // From 0 to 100 this gives 0, 40, 80, 100. The loop stops short of the end value so that it is
    // not listed twice, and a range that ends before it starts gives an empty list.
    std::vector<int> out;
    for (int at = from; at < to; at += kCascadeStep)
        out.push_back(at);
    if (to >= from)
        out.push_back(to);
    return out;
}

} // namespace

std::pair<int, int> tileGrid(int count, const QRect& screen)
{
    int columns = 1;
    int rows = 1;
    const float screenAspect =
        screen.height() > 0 ? static_cast<float>(screen.width()) / static_cast<float>(screen.height()) : 1.0f;
    // Each round widens the grid while the screen is wider in proportion than the grid, and
    // otherwise adds a row. Five windows on 1920 x 1080 (aspect 1.78) go 1x1, 2x1, 2x2, 3x2. A
    // count of 0 or 1 keeps 1x1.
    while (columns * rows < count)
    {
        if (screenAspect > static_cast<float>(columns) / static_cast<float>(rows))
            ++columns;
        else
            ++rows;
    }
    return {columns, rows};
}

CTablesArrangement tileArrangement(int count, const QRect& screen, const CTableWindowMetrics& metrics)
{
    CTablesArrangement out;
    if (count <= 0)
        return out;
    const auto grid = tileGrid(count, screen);
    out.columns = grid.first;
    out.rows = grid.second;
    const int fw = metrics.frameWidth;
    const int fh = metrics.frameHeight;
    const int bw = metrics.backgroundOffset;
    const int mh = metrics.menuHeight;
    const float aspect = metrics.minSize.height() > 0 ? static_cast<float>(metrics.minSize.width()) /
                                                            static_cast<float>(metrics.minSize.height())
                                                      : 1.0f;
    const int W = screen.width();
    const int H = screen.height();
    int width = 0;
    int height = 0;
    const int cellW = W / out.columns;
    // One row takes its width from the cell and derives the height; several rows take the height
    // from the cell and derive the width. Frame, menu bar and background offset come off before
    // the aspect is applied and go back on after it, so only the table area keeps the ratio. With
    // a 960 cell, frame 16 x 39, menu 20, offset 0 and aspect 1.6: 944 / 1.6 + 39 + 20 = 649 high.
    if (out.rows == 1)
    {
        width = cellW;
        height = roundToInt(static_cast<float>(cellW - fw - bw) / aspect) + fh + mh;
    }
    else
    {
        const int cellH = H / out.rows;
        height = cellH;
        width = roundToInt(aspect * static_cast<float>(cellH - fh - mh)) + fw + bw;
    }
    // If either side is too small, both are replaced, and the windows may then be larger than
    // their cells. The steps below make up for that by overlapping them.
    if (width < metrics.minClientSize.width() + fw || height < metrics.minClientSize.height() + fh)
    {
        width = metrics.minClientSize.width() + fw;
        height = metrics.minClientSize.height() + fh;
    }
    out.size = QSize(width, height);
    out.maximise = out.columns == 1 && out.rows == 1;

    int y = screen.y();
    for (int row = 0; row < out.rows; ++row)
    {
        int x = screen.x();
        // The last row may hold fewer windows and is spaced by its own number.
        const int inRow = std::min(out.columns, count - row * out.columns);
        for (int column = 0; column < out.columns; ++column)
        {
            if (row * out.columns + column >= count)
                break;
            out.places.emplace_back(x, y, width, height);
            // Windows stand side by side if they fit, otherwise they overlap just enough for the
            // last to end at the screen's edge. Three windows 800 wide on 1920 step by min(800,
            // 1120 / 2) = 560 and start at 0, 560 and 1120. The check on inRow prevents a division
            // by zero, as the one on rows does for y.
            if (inRow > 1)
                x += std::min(width, (W - width) / (inRow - 1));
        }
        if (out.rows != 1)
            y += std::min(height, (H - height) / (out.rows - 1));
    }
    return out;
}

CTablesArrangement cascadeArrangement(int count, const QRect& screen, const CTableWindowMetrics& metrics,
                                      const QSize& designSize, const QSize& defaultSize)
{
    CTablesArrangement out;
    if (count <= 0)
        return out;
    const int fw = metrics.frameWidth;
    const int fh = metrics.frameHeight;
    const int bw = metrics.backgroundOffset;
    const int mh = metrics.menuHeight;
    const int ow = designSize.width();
    const int oh = designSize.height();
    // The height left for each window once all the steps down are taken: five windows on a 1080
    // high screen leave 1080 - 4 * 40 = 920. It is held between the design size and the default
    // size below.
    const int h = screen.height() - (count - 1) * kCascadeStep;
    int width = 0;
    int height = 0;
    if (h < oh + fh)
    {
        height = oh + fh;
        width = ow + fw;
    }
    else if (h > defaultSize.height() + fh)
    {
        height = defaultSize.height() + fh;
        width = defaultSize.width() + fw;
    }
    else
    {
        height = h;
        width = (oh > 0 ? roundToInt(static_cast<float>(h - fh - mh) * static_cast<float>(ow) /
                                     static_cast<float>(oh))
                        : 0) +
                fw + bw;
    }
    out.size = QSize(width, height);
    int x = screen.x();
    int y = screen.y();
    for (int i = 0; i < count; ++i)
    {
        out.places.emplace_back(x, y, width, height);
        // Moving right stops when fewer than 40 pixels of the next window's left side would remain
        // on the screen; the remaining windows then share the last place. Until then y returns to
        // the top whenever the window would pass the bottom, while x keeps growing, so the columns
        // stay distinct.
        if (x + kCascadeStep <= screen.x() + screen.width() - kCascadeStep)
        {
            y = y + kCascadeStep > screen.y() + screen.height() - height ? screen.y() : y + kCascadeStep;
            x += kCascadeStep;
        }
    }
    return out;
}

bool standsOnPlace(const QRect& window, const QRect& place)
{
    return std::abs(window.x() - place.x()) <= 1 && std::abs(window.y() - place.y()) <= 1 &&
           std::abs(window.width() - place.width()) < 2 && std::abs(window.height() - place.height()) < 2;
}

bool windowsOnPlaces(const std::vector<QRect>& windows, const std::vector<QRect>& places)
{
    // Places are not used up: two windows on the same place both pass, and an empty window list
    // gives true.
    return std::all_of(windows.begin(), windows.end(),
                       [&places](const QRect& window)
                       {
                           return std::any_of(places.begin(), places.end(),
                                              [&window](const QRect& place)
                                              { return standsOnPlace(window, place); });
                       });
}

int firstFreePlace(const std::vector<QRect>& places, const std::vector<QRect>& windows)
{
    for (size_t i = 0; i < places.size(); ++i)
    {
        const bool taken = std::any_of(windows.begin(), windows.end(),
                                       [&](const QRect& window) { return standsOnPlace(window, places[i]); });
        if (!taken)
            return static_cast<int>(i);
    }
    // An empty list of places ends here too.
    return -1;
}

QRect nextFreeCascadeRect(const QRect& window, const std::vector<QRect>& open, const QRect& screen)
{
    QRect place = window;
    // Every step passes one open window at most: one more step than windows ends the walk.
    for (size_t step = 0; step <= open.size() && overOpenWindow(place, open); ++step)
        place = nextCascadePlace(place, screen);
    return place;
}

QRect nextClearCascadeRect(const QRect& window, const std::vector<QRect>& open,
                           const std::vector<QRect>& guarded, const QRect& screen)
{
    std::vector<QRect> areas;
    std::copy_if(guarded.begin(), guarded.end(), std::back_inserter(areas),
                 [](const QRect& rect) { return !rect.isEmpty(); });
    // Computed up front because it is both the answer without guarded areas and the fallback when
    // the scan finds nothing.
    const QRect plain = nextFreeCascadeRect(window, open, screen);
    if (areas.empty())
        return plain;
    const auto clear = [&](const QRect& place)
    { return !overOpenWindow(place, open) && coveredArea(place, areas) == 0; };
    // The walk comes back to the screen's corner at the latest after one diagonal of the screen,
    // and then repeats: two diagonals see every place it has.
    const size_t steps = screen.isEmpty()
                             ? open.size() + 1
                             : size_t(2 * (std::min(screen.width(), screen.height()) / kCascadeStep + 1));
    QRect place = window;
    for (size_t step = 0; step <= steps; ++step)
    {
        if (clear(place))
            return place;
        place = nextCascadePlace(place, screen);
    }
    // Without a screen there are no bounds to scan.
    if (screen.isEmpty())
        return plain;
    QRect best;
    qint64 bestCovered = 0;
    // The + 1 turns the inclusive edge into the position where the window sits flush. A window
    // larger than the screen in either direction makes a list empty, so no candidate is tried.
    for (const int y : stepsUpTo(screen.top(), screen.bottom() + 1 - window.height()))
        for (const int x : stepsUpTo(screen.left(), screen.right() + 1 - window.width()))
        {
            const QRect candidate(QPoint(x, y), window.size());
            if (overOpenWindow(candidate, open))
                continue;
            const qint64 covered = coveredArea(candidate, areas);
            // The strict comparison keeps the earlier candidate on a tie, so the topmost and then
            // leftmost place wins.
            if (best.isNull() || covered < bestCovered)
            {
                best = candidate;
                bestCovered = covered;
                if (covered == 0)
                    return best;
            }
        }
    return best.isNull() ? plain : best;
}

uint32_t nextAttentionTable(const CTableAttention& attention, uint32_t activeTableId)
{
    for (const auto& entry : attention)
        if (entry.first != activeTableId)
            return entry.first;
    return 0;
}

uint32_t tableFrameColor(uint32_t tableId, uint32_t activeTableId, const CTableAttention& attention,
                         const CFrameColors& colors)
{
    // Table id 0 must leave here, because nextAttentionTable returns 0 for "none" and the
    // comparison below would otherwise match it.
    if (!colors.useColoredFrames || tableId == 0)
        return 0;
    // The order of the tests sets the priority. With 7, 9 and 12 listed and 7 active, 7 gets the
    // active colour, 9 the next one and 12 the insistent one; an unlisted table gets 0.
    if (tableId == activeTableId)
        return colors.active;
    if (tableId == nextAttentionTable(attention, activeTableId))
        return colors.next;
    const bool listed = std::any_of(attention.begin(), attention.end(),
                                    [tableId](const auto& entry) { return entry.first == tableId; });
    return listed ? colors.insistent : 0;
}

void updateTableAttention(CTableAttention& attention, uint32_t tableId, int32_t count)
{
    if (tableId == 0)
        return;
    auto it = std::find_if(attention.begin(), attention.end(),
                           [tableId](const auto& entry) { return entry.first == tableId; });
    // A new count leaves the table's position alone, so it does not change which table is next. A
    // table that is removed and listed again joins at the end.
    if (it != attention.end())
    {
        if (count < 1)
            attention.erase(it);
        else
            it->second = count;
    }
    else if (count > 0)
        attention.emplace_back(tableId, count);
}

CStringUtf8 tableDialogId(bool fastFold, uint32_t tableId, bool replay, uint32_t entryIndex)
{
    if (!replay)
        return tableWindowId(fastFold, tableId, entryIndex);
    // Table 15 gives "15_fake_e", and "15_fake_e_2" for entry 2 of a fast-fold table. Without fast
    // fold the entry is left out, so replays of one table share an id.
    CStringUtf8 id = CStringUtf8::fromUInt32(tableId) + "_fake_e";
    if (fastFold)
        id += "_" + CStringUtf8::fromUInt32(entryIndex);
    return id;
}

CStringUtf8 tablesLayoutKey(uint32_t playerId, const CStringUtf8& name)
{
    // The signed cast is part of the key: player 3000000000 is written as -1294967296. Dropping it
    // would give ids above 2147483647 a different key from the one their layouts are stored under.
    return "PlayerSpecificOptions/" + CStringUtf8::fromInt32(static_cast<int32_t>(playerId)) +
           "/TablesLayouts/" + name;
}

CStringUtf8 tablesLayoutTableKey(uint32_t playerId, const CStringUtf8& name, unsigned index,
                                 const char* field)
{
    return tablesLayoutKey(playerId, name) + "/Table" + CStringUtf8::fromUInt32(index) + "/" + field;
}

} // namespace Poker::cc
