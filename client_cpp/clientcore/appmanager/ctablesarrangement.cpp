#include "clientcore/appmanager/ctablesarrangement.h"

#include "clientcore/notify/cnotificationpump.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

using lum::base::CStringUtf8;

namespace Poker::cc
{

namespace
{

int roundToInt(float value)
{
    return static_cast<int>(std::lround(value));
}

} // namespace

std::pair<int, int> tileGrid(int count, const QRect& screen)
{
    int columns = 1;
    int rows = 1;
    const float screenAspect =
        screen.height() > 0 ? static_cast<float>(screen.width()) / static_cast<float>(screen.height()) : 1.0f;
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
        const int inRow = std::min(out.columns, count - row * out.columns);
        for (int column = 0; column < out.columns; ++column)
        {
            if (row * out.columns + column >= count)
                break;
            out.places.emplace_back(x, y, width, height);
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
    return -1;
}

QRect nextFreeCascadeRect(const QRect& window, const std::vector<QRect>& open, const QRect& screen)
{
    const auto covers = [&open](const QRect& place)
    {
        return std::any_of(open.begin(), open.end(),
                           [&place](const QRect& other) {
                               return std::abs(other.x() - place.x()) <= 1 &&
                                      std::abs(other.y() - place.y()) <= 1;
                           });
    };
    QRect place = window;
    // Every step passes one open window at most: one more step than windows ends the walk.
    for (size_t step = 0; step <= open.size() && covers(place); ++step)
    {
        place.translate(kCascadeStep, kCascadeStep);
        if (!screen.isEmpty() && (place.right() > screen.right() || place.bottom() > screen.bottom()))
            place.moveTopLeft(screen.topLeft());
    }
    return place;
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
    if (!colors.useColoredFrames || tableId == 0)
        return 0;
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
    CStringUtf8 id = CStringUtf8::fromUInt32(tableId) + "_fake_e";
    if (fastFold)
        id += "_" + CStringUtf8::fromUInt32(entryIndex);
    return id;
}

CStringUtf8 tablesLayoutKey(uint32_t playerId, const CStringUtf8& name)
{
    return "PlayerSpecificOptions/" + CStringUtf8::fromInt32(static_cast<int32_t>(playerId)) +
           "/TablesLayouts/" + name;
}

CStringUtf8 tablesLayoutTableKey(uint32_t playerId, const CStringUtf8& name, unsigned index,
                                 const char* field)
{
    return tablesLayoutKey(playerId, name) + "/Table" + CStringUtf8::fromUInt32(index) + "/" + field;
}

} // namespace Poker::cc
