#pragma once

#include "lum/base/cstringutf8.h"

#include <QRect>
#include <QSize>

#include <cstdint>
#include <utility>
#include <vector>

namespace Poker::cc
{

// The measures of a table window that sizing needs: the skin's minimum window and client
// sizes, the frame (window minus client), the background's horizontal offset and the menu bar.
struct CTableWindowMetrics
{
    QSize minSize;
    QSize minClientSize;
    int frameWidth = 0;
    int frameHeight = 0;
    int backgroundOffset = 0;
    int menuHeight = 0;
};

// Where the windows of a tile or cascade go, in registry order.
struct CTablesArrangement
{
    int columns = 1;
    int rows = 1;
    // One window on a 1 x 1 grid is maximised rather than moved.
    bool maximise = false;
    QSize size;
    std::vector<QRect> places;
};

// Step of the cascade to the right and down.
constexpr int kCascadeStep = 40;

// The tile grid: columns and rows are added, following the screen's aspect, until every
// window has a cell.
std::pair<int, int> tileGrid(int count, const QRect& screen);
CTablesArrangement tileArrangement(int count, const QRect& screen, const CTableWindowMetrics& metrics);
// designSize: the skin's original size; defaultSize: a fresh table window's default size.
CTablesArrangement cascadeArrangement(int count, const QRect& screen, const CTableWindowMetrics& metrics,
                                      const QSize& designSize, const QSize& defaultSize);

// A window stands on a place when x and y differ by at most 1 and width and height by less than 2.
bool standsOnPlace(const QRect& window, const QRect& place);
// True when every window stands on one of the places.
bool windowsOnPlaces(const std::vector<QRect>& windows, const std::vector<QRect>& places);
// The first place (in order) on which none of the windows stands; -1 when all are taken.
int firstFreePlace(const std::vector<QRect>& places, const std::vector<QRect>& windows);
// Where a window opening at `window` goes so that it lies exactly over none of the open windows:
// stepped by the cascade step right and down past each window whose corner it would cover,
// back to the screen's corner when it would leave the screen; unchanged when nothing is there.
QRect nextFreeCascadeRect(const QRect& window, const std::vector<QRect>& open, const QRect& screen);
// As nextFreeCascadeRect, and the window meets none of the guarded areas (the action buttons of the
// tables where the player is seated): the first such place of the cascade walk; else the place on
// the screen, row by row on the cascade's step and flush with its right and bottom edges, that
// covers the least of them (the first clear one); else, when the window is larger than the screen,
// the plain cascade place. Without guarded areas: nextFreeCascadeRect.
QRect nextClearCascadeRect(const QRect& window, const std::vector<QRect>& open,
                           const std::vector<QRect>& guarded, const QRect& screen);

// The colours of the table frames.
struct CFrameColors
{
    bool useColoredFrames = false;
    uint32_t active = 0;
    uint32_t next = 0;
    uint32_t insistent = 0;
};

// The attention list: {table id, count} in insertion order.
using CTableAttention = std::vector<std::pair<uint32_t, int32_t>>;

// The first listed table that is not the active one; 0 when there is none.
uint32_t nextAttentionTable(const CTableAttention& attention, uint32_t activeTableId);
uint32_t tableFrameColor(uint32_t tableId, uint32_t activeTableId, const CTableAttention& attention,
                         const CFrameColors& colors);
// A listed table takes the count, or leaves the list below 1; an unlisted one joins above 0.
void updateTableAttention(CTableAttention& attention, uint32_t tableId, int32_t count);

// The id of a table window in the dialog registry: "<table>_e" ("_fake" for a replay),
// with "_<entry>" for a fast-fold table.
lum::base::CStringUtf8 tableDialogId(bool fastFold, uint32_t tableId, bool replay, uint32_t entryIndex);

// "PlayerSpecificOptions/<player>/TablesLayouts/<name>", the player id as a signed number.
lum::base::CStringUtf8 tablesLayoutKey(uint32_t playerId, const lum::base::CStringUtf8& name);
// The layout key + "/Table<i>/<field>", field one of "x", "y", "w", "h".
lum::base::CStringUtf8 tablesLayoutTableKey(uint32_t playerId, const lum::base::CStringUtf8& name,
                                            unsigned index, const char* field);

} // namespace Poker::cc
