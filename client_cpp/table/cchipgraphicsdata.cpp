/*
 * Turns an amount into a picture of chip columns, its text, or both. The constructor does all the
 * work in a fixed order: measure the text, split the amount into chips, compute width and height,
 * then draw. The size methods also store the chip area's width and height, which the drawing
 * methods read, so they must run first and agree with them on spacing and placement. Helpers in
 * the chips namespace do the splitting and the stretching of the text background. Text placement 1
 * puts the text under the chips, 2 to their right, and other values to their left.
 */
#include "table/cchipgraphicsdata.h"

#include "scl/base/sclcontroltext.h"
#include "scl/base/sclgraphicstext.h"

#include "lum/logging/clogger.h"

#include <QPainter>

#include <algorithm>
#include <cassert>
#include <cmath>
#include <set>
#include <stdexcept>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using scl::CImage;
using scl::CPoint;
using scl::CPosition;

namespace
{

lum::base::logging::CLogger s_chipsLogger("Client.TableScene");

// Columns joined only while more than this many remain, and only up to this many chips.
constexpr size_t kChipsJoinMinColumns = 2;
constexpr size_t kChipsJoinMaxChips = 5;

scl::CSize measuredChipsText(const CStringUtf8& text, const scl::CFont& font)
{
    int lines = 0;
    return scl::CControlText::measureText(text, 0, lines, font);
}

// Paints part of a picture (logical coordinates) into a rectangle of the painter.
void paintChipsSlice(QPainter& painter, const CImage& source, const QRect& from, const QRect& to)
{
    if (from.width() <= 0 || from.height() <= 0 || to.width() <= 0 || to.height() <= 0)
        return;
    const QPixmap& pixmap = source.qPixmap();
    // Also keeps the two divisions below from dividing by zero.
    if (pixmap.isNull() || source.width() <= 0 || source.height() <= 0)
        return;
    // A pixmap can hold more pixels than its logical size. With 150 pixels for a logical width of
    // 100 the ratio is 1.5, so a slice at 40, 20 wide, is read from pixel 60, 30 wide.
    const double rx = double(pixmap.width()) / source.width();
    const double ry = double(pixmap.height()) / source.height();
    const QRectF pixels(from.x() * rx, from.y() * ry, from.width() * rx, from.height() * ry);
    painter.drawPixmap(QRectF(to), pixmap, pixels);
}

} // namespace

namespace chips
{

// Ascending, and parallel to the columns of the chips picture: an index here is the picture's cell
// index. parseChips() walks it backwards, and the 1 at the front makes sure nothing is left over.
const int64_t coins[kCoinCount] = {1,     5,     25,     50,     100,     500,      2500,
                                   10000, 50000, 100000, 500000, 2500000, 10000000, 100000000};

// Returns -1 for a value that is no denomination.
int chipIndexByFunds(int64_t denomination)
{
    for (size_t i = 0; i < kCoinCount; ++i)
    {
        if (coins[i] == denomination)
            return static_cast<int>(i);
    }
    return -1;
}

void joinFromTo(CColumns& columns, size_t from, size_t to)
{
    // from must lie left of to, so that erasing it moves the joined column to index to - 1 and
    // leaves everything left of from in place.
    if (from >= to || to >= columns.size())
        throw std::logic_error("internal error in chips::joinFromTo");
    // The chips of from land on top of those of to. Columns start out from high to low, so higher
    // values end up above lower ones.
    columns[to].insert(columns[to].end(), columns[from].begin(), columns[from].end());
    columns.erase(columns.begin() + static_cast<std::ptrdiff_t>(from));
}

// Takes the largest denominations first, then joins short neighbouring columns. 3130 gives one
// chip each of 2500, 500, 100, 25 and 5. Joining turns these five columns into two, listed bottom
// to top: 500, 2500 and 5, 25, 100. Zero or negative funds give no columns.
CColumns parseChips(int64_t funds, int32_t moneyType)
{
    CColumns columns;
    // Whole units are brought to the unit of the coins table: 5 becomes 500, a single 500 chip.
    int64_t c = moneyType == CChipGraphicsData::kWholeUnitsMoneyType ? funds * 100 : funds;
    for (size_t i = kCoinCount; i-- > 0;)
    {
        const int64_t d = coins[i];
        if (c >= d)
        {
            const int64_t n = c / d;
            columns.emplace_back(static_cast<size_t>(n), d);
            c -= n * d;
        }
    }
    while (columns.size() > kChipsJoinMinColumns)
    {
        size_t lowest = 0;
        for (size_t i = 1; i < columns.size(); ++i)
        {
            // Strictly less, so among equally short columns the leftmost is taken.
            if (columns[i].size() < columns[lowest].size())
                lowest = i;
        }
        // Only direct neighbours are joined, which keeps the order of the columns. Between two
        // equally tall neighbours the left one is taken.
        size_t partner = 0;
        if (lowest == 0)
            partner = 1;
        else if (lowest == columns.size() - 1)
            partner = lowest - 1;
        else
            partner = columns[lowest + 1].size() < columns[lowest - 1].size() ? lowest + 1 : lowest - 1;
        // One pair that does not fit ends the joining. Heights 4, 2, 4 pick the 2 and its left
        // neighbour; 6 chips exceed the limit, so three columns stay.
        if (columns[lowest].size() + columns[partner].size() > kChipsJoinMaxChips)
            break;
        // joinFromTo() needs the smaller index first, whichever of the two was the shorter column.
        joinFromTo(columns, std::min(lowest, partner), std::max(lowest, partner));
    }
    return columns;
}

// Enlarges a picture along one axis by stretching only a narrow middle strip, so the ends keep
// their shape. A source already long enough on that axis is not shrunk, so the result can exceed
// the target there; its other side is scaled up if too small.
void stretchThreeSlice(int targetWidth, int targetHeight, const CImage& source, CImage& destination,
                       bool horizontal)
{
    const int sw = source.width();
    const int sh = source.height();
    if (horizontal && sw >= targetWidth)
    {
        CImage copy(source);
        if (sh < targetHeight)
            copy.scaled(sw, targetHeight, destination);
        else
            destination = copy;
        return;
    }
    if (!horizontal && sh >= targetHeight)
    {
        CImage copy(source);
        if (sw < targetWidth)
            copy.scaled(targetWidth, sh, destination);
        else
            destination = copy;
        return;
    }
    CImage out(targetWidth, targetHeight);
    if (out.isEmpty())
    {
        destination = out;
        return;
    }
    {
        // The block ends the painter before the pixmap is copied to the destination.
        QPainter painter(&out.qPixmap());
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        if (horizontal)
        {
            // The strip is one unit of at least 2, which also keeps the modulus from being 0, plus
            // the remainder. A source 41 wide at scale 1 gives a centre of 3 and ends of 19 each;
            // for a target of 100 the centre grows to 62.
            const int g = std::max(2, static_cast<int>(std::lround(2 * source.scaleFactorX())));
            const int centre = g + sw % g;
            const int left = (sw - centre) / 2;
            const int right = sw - centre - left;
            int centreWidth = targetWidth - left - right;
            if (centreWidth < 0)
                centreWidth = centre;
            paintChipsSlice(painter, source, QRect(0, 0, left, sh), QRect(0, 0, left, targetHeight));
            paintChipsSlice(painter, source, QRect(left, 0, centre, sh),
                            QRect(left, 0, centreWidth, targetHeight));
            paintChipsSlice(painter, source, QRect(left + centre, 0, right, sh),
                            QRect(targetWidth - right, 0, right, targetHeight));
        }
        else
        {
            // A unit of at least 2, as horizontally: below scale 0.25 it would be 0.
            const int g = std::max(2, static_cast<int>(std::lround(2 * source.scaleFactorY())));
            const int middle = g - sh % g;
            const int top = (sh - middle) / 2;
            const int bottom = sh - middle - top;
            int middleHeight = targetHeight - top - bottom;
            if (middleHeight < 0)
                middleHeight = middle;
            paintChipsSlice(painter, source, QRect(0, 0, sw, top), QRect(0, 0, targetWidth, top));
            paintChipsSlice(painter, source, QRect(0, top, sw, middle),
                            QRect(0, top, targetWidth, middleHeight));
            paintChipsSlice(painter, source, QRect(0, top + middle, sw, bottom),
                            QRect(0, targetHeight - bottom, targetWidth, bottom));
        }
    }
    destination = out;
}

} // namespace chips

CChipGraphicsData::CChipGraphicsData(int64_t funds, int32_t moneyType, uint64_t tag, const CStringUtf8& text,
                                     const CChipsCreationInfo* pCreationInfo, bool showText,
                                     int textPlacement, bool showChips)
    : m_funds(funds), m_moneyType(moneyType), m_tag(tag), m_text(text), m_showText(showText),
      m_textPlacement(textPlacement), m_showChips(showChips), m_creationInfo(pCreationInfo)
{
    assert(pCreationInfo != 0 && "pCreationInfo != 0");
    // A stack asked to show neither part shows its text.
    if (!m_showText && !m_showChips)
        m_showText = true;
    // Set before the early returns below, so image() has an empty picture to return after any of
    // them.
    m_imagePtr = std::make_shared<CImage>();
    if (m_creationInfo == nullptr || m_creationInfo->creationChipsInfo == nullptr)
    {
        LUM_LOG_ERROR(s_chipsLogger, "CChipGraphicsData: no chip look; nothing drawn");
        return;
    }
    // Each denomination needs its own cell, as drawChips() uses the coin index as the column.
    if (m_showChips &&
        m_creationInfo->creationChipsInfo->chipsImg.cols() != static_cast<int>(chips::kCoinCount))
    {
        // The loader refuses such a strip; a stack that meets one anyway shows its amount only.
        LUM_LOG_ERROR(s_chipsLogger,
                      "CChipGraphicsData: the chips picture has " +
                          CStringUtf8::fromInt32(m_creationInfo->creationChipsInfo->chipsImg.cols()) +
                          " columns instead of 14; the amount is drawn as text only");
        m_showChips = false;
        m_showText = true;
    }
    // Must come before calcImgWidth() and calcImgHeight(), which use the measured size.
    if (m_showText)
        calcTextSize();
    // Without a positive amount the picture stays empty, and the text is not drawn either.
    if (m_funds <= 0)
        return;
    m_parsedChips = chips::parseChips(m_funds, m_moneyType);
    // Needs the parsed chips. Both size calls also store the chip area's size for drawChips().
    const int width = calcImgWidth();
    const int height = calcImgHeight();
    m_imagePtr = std::make_shared<CImage>(width, height);
    drawChips();
}

CChipGraphicsData::~CChipGraphicsData() = default;

const CImage& CChipGraphicsData::image() const
{
    assert(m_imagePtr && "m_imagePtr");
    return *m_imagePtr;
}

CPoint CChipGraphicsData::imagePosition(const CPosition& anchor) const
{
    // Takes position and alignment from the anchor, but the size from this picture.
    return CPosition(anchor.x, anchor.y, width(), height(), anchor.hAlign, anchor.vAlign).topLeft();
}

void CChipGraphicsData::clear()
{
    assert(m_imagePtr && "m_imagePtr");
    // Drops this object's hold on the picture; image() must not be called afterwards.
    m_imagePtr.reset();
}

void CChipGraphicsData::calcTextSize()
{
    const scl::CSize measured = measuredChipsText(m_text, m_creationInfo->textFont);
    m_textWidth = measured.width + 1;
    m_textHeight = measured.height + 1;
    const CImage& background = m_creationInfo->textBackground;
    if (!background.isEmpty())
    {
        const int zero = measuredChipsText("0", m_creationInfo->textFont).width;
        // Leaves the width of a zero on each side of the text. Text measuring 40x14 with a zero of
        // 8 over a 50x20 background gives 57x20, and drawAmountText() then stretches the
        // background.
        m_textWidth = std::max(background.width(), m_textWidth + 2 * zero);
        m_textHeight = std::max(m_textHeight, background.height());
    }
}

int CChipGraphicsData::calcChipsWidth() const
{
    assert(!m_parsedChips.empty() && "m_parsedChips.size() > 0");
    const CChipsInfo& info = *m_creationInfo->creationChipsInfo;
    const int n = static_cast<int>(m_parsedChips.size());
    const int cellW = info.chipsImg.cellWidth();
    int cols = n;
    int half = 0;
    // From three columns on they stand in two rows, the front one shifted by half a pitch. With an
    // even count the front row sticks out by that half. With cells of 20, spacing 4 and a shadow
    // of 24, four columns need 60; five need 72, as the front two fit between the back three.
    if (n >= 3)
    {
        cols = (n + 1) / 2;
        half = n % 2 == 0 ? (info.chipHSpacing + cellW) / 2 : 0;
    }
    return cols * cellW + (cols - 1) * info.chipHSpacing + half +
           std::max(0, info.chipShadowImg.width() - cellW);
}

int CChipGraphicsData::calcImgWidth()
{
    m_chipsWidth = m_showChips ? calcChipsWidth() : 0;
    if (!m_showText)
        return m_chipsWidth;
    // Text under the chips shares their width, so the wider part decides; side by side the widths
    // add up.
    if (m_textPlacement == 1)
        return std::max(m_chipsWidth, m_textWidth);
    return m_textWidth + m_chipsWidth + (m_showChips ? m_creationInfo->textSpacing : 0);
}

int CChipGraphicsData::calcImgHeight()
{
    m_chipsHeight = 0;
    if (m_showChips)
    {
        const CChipsInfo& info = *m_creationInfo->creationChipsInfo;
        const int cellH = info.chipsImg.cellHeight();
        const int shadowH = info.chipShadowImg.height();
        // Only the tallest column matters: 5 chips with a spacing of 3 and a cell height of 16
        // reach 4 * 3 + 16 = 28.
        int tallest = 0;
        for (const auto& column : m_parsedChips)
            tallest = std::max(tallest, static_cast<int>(column.size()));
        // With two rows the back one stands colVSpacing higher, which is added both to the chips
        // and to their shadow.
        if (m_parsedChips.size() < 3)
            m_chipsHeight =
                std::max((tallest - 1) * info.chipVSpacing + cellH, shadowH) + info.shadowVSpacing;
        else
            m_chipsHeight = std::max((tallest - 1) * info.chipVSpacing + info.colVSpacing + cellH,
                                     shadowH + info.colVSpacing) +
                            info.shadowVSpacing;
    }
    if (!m_showText)
        return m_chipsHeight;
    if (!m_showChips)
        return m_textHeight;
    const int spacing = m_creationInfo->textSpacing;
    if (m_textPlacement == 1)
    {
        // A negative spacing lets the text overlap the chips. Chips of 40, spacing -10 and text of
        // 16 give 40 + 6 = 46, with the text from 30 to 46.
        if (spacing >= 0)
            return m_chipsHeight + spacing + m_textHeight;
        // An overlap larger than the chips would put the text above the top edge. The chip area is
        // raised to the overlap, so the text starts at 0.
        if (m_chipsHeight < -spacing)
        {
            m_chipsHeight = -spacing;
            return std::max(m_textHeight, -spacing);
        }
        return m_chipsHeight + std::max(0, spacing + m_textHeight);
    }
    // The stored height grows with the text, and drawChips() measures from the bottom of that
    // area, so beside taller text the chips stand at its lower edge.
    m_chipsHeight = std::max(m_chipsHeight, m_textHeight);
    return m_chipsHeight;
}

void CChipGraphicsData::drawChips()
{
    if (m_showChips && m_chipsWidth > 0 && m_chipsHeight > 0)
    {
        const CChipsInfo& info = *m_creationInfo->creationChipsInfo;
        // The chips are painted into a picture of their own, which is then placed as a whole
        // beside or above the text.
        CImage work(m_chipsWidth, m_chipsHeight);
        const int n = static_cast<int>(m_parsedChips.size());
        const int cellW = info.chipsImg.cellWidth();
        const int cellH = info.chipsImg.cellHeight();
        const int shadowW = info.chipShadowImg.width();
        const int shadowH = info.chipShadowImg.height();
        const int pitch = info.chipHSpacing + cellW;
        // The narrower of chip and shadow is centred on the wider one. With a shadow of 24 and a
        // cell of 20 the chip moves by 2 and the shadow by 0.
        const int chipX = std::max(0, (shadowW - cellW) / 2);
        const int shadowX = std::max(0, (cellW - shadowW) / 2);
        {
            QPainter painter(&work.qPixmap());
            CImage shadow(info.chipShadowImg);
            // All shadows are painted before the first chip, so none falls over a neighbouring
            // column.
            if (!shadow.isEmpty())
            {
                if (n >= 3)
                {
                    for (int k = 0; k < (n + 1) / 2; ++k)
                        shadow.draw(&painter,
                                    CPoint(shadowX + k * pitch, m_chipsHeight - info.colVSpacing - shadowH));
                    for (int k = 0; k < n / 2; ++k)
                        shadow.draw(&painter,
                                    CPoint(shadowX + pitch / 2 + k * pitch, m_chipsHeight - shadowH));
                }
                else
                {
                    for (int k = 0; k < n; ++k)
                        shadow.draw(&painter, CPoint(shadowX + k * pitch, m_chipsHeight - shadowH));
                }
            }
            // Tallest columns first, the lowest index among equals.
            std::set<size_t> placed;
            // Returns each column index once, so it may be called only as often as there are
            // columns. Heights 2, 5, 5, 1 give the order 1, 2, 0, 3.
            auto nextTallestColumn = [this, &placed]()
            {
                size_t best = m_parsedChips.size();
                for (size_t i = 0; i < m_parsedChips.size(); ++i)
                {
                    if (placed.count(i) == 0 && (best == m_parsedChips.size() ||
                                                 m_parsedChips[i].size() > m_parsedChips[best].size()))
                        best = i;
                }
                placed.insert(best);
                return best;
            };
            const int backRow = n >= 3 ? (n + 1) / 2 : 0;
            const int frontY = m_chipsHeight - cellH - info.shadowVSpacing;
            const int backY = m_chipsHeight - info.colVSpacing - cellH - info.shadowVSpacing;
            // The first slots fill the back row, so the tallest columns stand behind, and the
            // front row is painted later and covers their lower parts. Below three columns there
            // is no back row and no half-pitch shift.
            for (int slot = 0; slot < n; ++slot)
            {
                const auto& column = m_parsedChips[nextTallestColumn()];
                const bool back = slot < backRow;
                const int x =
                    back ? chipX + slot * pitch : chipX + (n >= 3 ? pitch / 2 : 0) + (slot - backRow) * pitch;
                const int y = back ? backY : frontY;
                // From the bottom up, so each chip overlaps the one beneath it.
                for (size_t i = 0; i < column.size(); ++i)
                {
                    // parseChips() takes its values from the coins table, so the lookup finds
                    // them.
                    const int index = chips::chipIndexByFunds(column[i]);
                    assert(index >= 0 && "false");
                    CImage chip(info.chipsImg.cell(index, 0));
                    chip.draw(&painter, CPoint(x, y - static_cast<int>(i) * info.chipVSpacing));
                }
            }
        }
        if (!m_showText)
        {
            *m_imagePtr = work;
        }
        else
        {
            int x = 0;
            int y = 0;
            if (m_textPlacement == 1)
            {
                x = (m_imagePtr->width() - work.width()) / 2;
            }
            else
            {
                // The chips take the side opposite to the text: left for placement 2, right
                // otherwise.
                x = m_textPlacement == 2 ? 0 : m_imagePtr->width() - work.width();
                y = m_textHeight > work.height() ? (m_textHeight - work.height()) / 2 : 0;
            }
            // Ends with this block, before drawAmountText() opens its own painter; a pixmap takes
            // one painter at a time.
            QPainter painter(&m_imagePtr->qPixmap());
            work.draw(&painter, CPoint(x, y));
        }
    }
    if (m_showText)
        drawAmountText();
}

void CChipGraphicsData::drawAmountText()
{
    CImage& image = *m_imagePtr;
    if (image.isEmpty())
        return;
    const CImage& background = m_creationInfo->textBackground;
    const int boxW = background.isEmpty() ? m_textWidth : std::max(m_textWidth, background.width());
    const int boxH = background.isEmpty() ? m_textHeight : background.height();
    int x = 0;
    int y = 0;
    if (m_textPlacement == 1)
    {
        x = static_cast<int>(std::lround(image.width() * 0.5));
        // Matches the height from calcImgHeight(); a negative spacing moves the text up over the
        // chips.
        y = m_chipsHeight + (m_showChips ? m_creationInfo->textSpacing : 0);
    }
    else
    {
        // x is the edge the text is aligned to, so for placement 2 it is the picture's right edge,
        // used together with right alignment.
        x = m_textPlacement == 2 ? image.width() : 0;
        // Centres the box on the chip area: a height of 40 and a box of 20 give 10. Without chips
        // the area is 0 high and the text starts at the top.
        y = std::max(0, (m_chipsHeight - boxH) / 2);
    }
    const int hAlign = m_textPlacement == 1 ? 1 : m_textPlacement == 2 ? 2 : 0;
    if (!background.isEmpty())
    {
        if (m_textPlacement == 1)
            x += (image.width() - boxW) / 2;
        const CPosition box(x, y, boxW, boxH, hAlign, 0);
        CImage label;
        // calcTextSize() made the text width at least that of the background, so equal widths mean
        // the text fits and the background is drawn unstretched.
        if (m_textWidth > background.width())
            chips::stretchThreeSlice(boxW, boxH, background, label, true);
        else
            label = background;
        {
            // This painter too must end before the text is drawn into the same picture.
            QPainter painter(&image.qPixmap());
            label.draw(&painter, CPoint(box.left(), box.top()));
        }
        // Centres the text on the background: 20 high with text of 14 moves it down by 3.
        y += (background.height() - measuredChipsText(m_text, m_creationInfo->textFont).height) / 2;
    }
    CPosition rect(x, y, boxW, boxH, hAlign, 0);
    rect.fixedWidth = true;
    rect.fixedHeight = true;
    scl::CGraphicsText text;
    text.setFont(m_creationInfo->textFont);
    text.setPosition(rect);
    text.setRawText(m_text);
    text.drawText(image);
}

} // namespace Poker::gui
