/*
 * Renders the time left to act as a picture in table coordinates plus an optional text. Both draw
 * paths build a canvas the size of the bounding rectangle with the background on it, paint the bar
 * picture over it through a clip, then set the text. The straight bar clips to a width in
 * proportion to the time left, the rounded one cuts out the sector of the time used up. Times,
 * pictures and positions are plain fields that the caller fills before drawing.
 */
#include "table/ctimebar.h"

#include "gui/base/cskinls.h"

#include "lum/base/conversions.h"
#include "lum/base/datetime.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <cmath>
#include <vector>

namespace Poker::gui
{

using lum::base::CStringUtf8;
using scl::CImage;
using scl::CImageWithPoint;
using scl::CPoint;
using scl::CPosition;

CTimeBar::CTimeBar() = default;
CTimeBar::~CTimeBar() = default;

void CTimeBar::draw(CSkinsManagerBase* skins, CImageWithPoint& picture, scl::CGraphicsText& text)
{
    // The call ends in the virtual overload, so a rounded bar reached through the base class still
    // draws its own shape.
    const CSkinLSImpl skin(skins);
    draw(skin, picture, text);
}

void CTimeBar::fitPositions()
{
    if (!m_backgroundPos.fixedWidth && !m_background.isEmpty())
        m_backgroundPos.width = m_background.width();
    if (!m_barPos.fixedWidth && !m_barImages.isEmpty())
        m_barPos.width = m_barImages.cellWidth();
}

// The bar counts only while time is left. Without a background the rectangle starts from the bar
// itself, since a minimum with the initial 0 would stretch it to the table's origin. A background
// at (10, 20) of 100x12 with a bar at (14, 22) of 92x8 gives (10, 20, 100, 12). With neither the
// size is 0.
CPosition CTimeBar::boundingRect() const
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    if (!m_background.isEmpty())
    {
        const CPoint p = m_backgroundPos.topLeft();
        left = p.x;
        top = p.y;
        right = p.x + m_background.width();
        bottom = p.y + m_background.height();
    }
    if (!m_barImages.isEmpty() && m_remainingMs > 0 && m_totalMs > 0)
    {
        const CPoint p = m_barPos.topLeft();
        const bool none = m_background.isEmpty();
        left = none ? p.x : std::min(left, p.x);
        top = none ? p.y : std::min(top, p.y);
        right = none ? p.x + m_barImages.cellWidth() : std::max(right, p.x + m_barImages.cellWidth());
        bottom = none ? p.y + m_barImages.cellHeight() : std::max(bottom, p.y + m_barImages.cellHeight());
    }
    return CPosition(left, top, right - left, bottom - top);
}

CStringUtf8 CTimeBar::timeText(const CSkinLS& skin) const
{
    // Whole seconds, rounded down: 59999 ms reads as 59, and 60000 ms is the first value in
    // minutes.
    const int seconds = m_remainingMs / 1000;
    if (m_remainingMs < 60000)
        return lum::base::formatPlaceholders(skin.getText("dlg.table.tablegraphics.player.turn-seconds"),
                                             seconds);
    return lum::base::secondsToMinutesText(seconds);
}

CImageWithPoint CTimeBar::backgroundPicture() const
{
    const CPosition r = boundingRect();
    CImageWithPoint out(r.x, r.y, r.width, r.height);
    if (!m_background.isEmpty() && !out.isEmpty())
    {
        QPainter painter(&out.qPixmap());
        // Positions are table coordinates while the painter works from the canvas corner, so the
        // corner is subtracted.
        const CPoint p = m_backgroundPos.topLeft();
        CImage(m_background).draw(&painter, CPoint(p.x - r.x, p.y - r.y));
    }
    return out;
}

void CTimeBar::setTimeText(const CSkinLS& skin, scl::CGraphicsText& text) const
{
    if (!m_showTime)
    {
        text = scl::CGraphicsText();
        return;
    }
    scl::CGraphicsText shown;
    shown.setFont(m_timeFont);
    shown.setPosition(m_timePos);
    shown.setText(timeText(skin));
    text = shown;
}

void CTimeBar::draw(const CSkinLS& skin, CImageWithPoint& picture, scl::CGraphicsText& text)
{
    fitPositions();
    CImageWithPoint out = backgroundPicture();
    if (!m_barImages.isEmpty() && m_remainingMs > 0 && m_totalMs > 0 && !out.isEmpty())
    {
        const CImage& bar = m_barImages.cell(0, 0);
        int width = bar.width();
        // 7500 of 30000 ms on a 200 pixel bar leaves 50 pixels. With more time left than the total
        // the bar keeps its full width.
        if (m_remainingMs < m_totalMs)
            width = static_cast<int>(std::lround(double(bar.width()) * m_remainingMs / m_totalMs));
        const CPoint p = m_barPos.topLeft();
        const CPoint at(p.x - out.x, p.y - out.y);
        QPainter painter(&out.qPixmap());
        // Clipping instead of scaling keeps the picture undistorted; its left part stays and the
        // right end disappears.
        painter.setClipRect(QRect(at.x, at.y, width, bar.height()));
        CImage(bar).draw(&painter, at);
    }
    picture = out;
    setTimeText(skin, text);
}

CRoundedTimeBar::CRoundedTimeBar(double range, double angleStart, double angleProgress)
    : m_range(range <= 0.0 || range > 360.0 ? 360.0 : range), m_angleStart(angleStart),
      m_angleProgress(angleProgress)
{
}

CRoundedTimeBar::~CRoundedTimeBar() = default;

namespace
{

constexpr double kTimeBarPi = 3.14159265358979323846;

double normalisedTimeBarAngle(double angle)
{
    while (angle < 0.0)
        angle += 360.0;
    while (angle >= 360.0)
        angle -= 360.0;
    return angle;
}

} // namespace

// The larger reach is cut to the rectangle's side: half sizes 50 and 30 at 45 degrees give dx = 30
// and dy = 30, a point on the bottom edge. The sizes are computed without sign, and the quadrant
// then sets the signs, with y growing downwards.
CPoint CRoundedTimeBar::pointOnRect(double angle, const CPoint& centre, double a, double b)
{
    angle = normalisedTimeBarAngle(angle);
    double t = std::tan(angle * kTimeBarPi / 180.0);
    if (angle == 90.0)
        t = 32767.0;
    else if (angle == 270.0)
        t = -32768.0;
    double dx = t == 0.0 ? a : std::min(a, std::fabs(b / t));
    if (angle > 90.0 && angle < 270.0)
        dx = -dx;
    double dy = std::min(b, std::fabs(t * a));
    if (angle > 180.0)
        dy = -dy;
    return CPoint(centre.x + static_cast<int>(std::lround(dx)), centre.y + static_cast<int>(std::lround(dy)));
}

void CRoundedTimeBar::draw(const CSkinLS& skin, CImageWithPoint& picture, scl::CGraphicsText& text)
{
    // Cleared first, so the early return leaves nothing to show. A remaining time of exactly 0
    // goes on: background and text appear without a bar.
    picture = CImageWithPoint();
    text = scl::CGraphicsText();
    if (m_barImages.isEmpty() || m_totalMs < 1 || m_remainingMs < 0)
        return;
    const bool low =
        m_lowTimeDivisor >= 1 && m_barImages.rows() > 1 && m_remainingMs <= m_totalMs / m_lowTimeDivisor;
    const CImage& bar = m_barImages.cell(0, low ? 1 : 0);
    CImageWithPoint out = backgroundPicture();
    double v = double(m_totalMs - m_remainingMs) / m_totalMs * m_range;
    // The sweep moves in whole steps: with a step of 6 degrees, 87 becomes 84.
    if (m_angleProgress > 0.0)
        v = std::trunc(v / m_angleProgress) * m_angleProgress;
    if (v >= 0.0 && v < m_range && !out.isEmpty())
    {
        const CPoint p = m_barPos.topLeft();
        const CPoint offset(p.x - out.x, p.y - out.y);
        QPainter painter(&out.qPixmap());
        painter.setRenderHint(QPainter::Antialiasing);
        if (v > 0.0)
        {
            const int w = m_barImages.cellWidth();
            const int h = m_barImages.cellHeight();
            const CPoint c(static_cast<int>(w * 0.5) + offset.x, static_cast<int>(h * 0.5) + offset.y);
            const double a = w * 0.5;
            const double b = h * 0.5;
            const double theta = std::atan(double(h) / w) * 180.0 / kTimeBarPi;
            const double s = normalisedTimeBarAngle(m_angleStart);
            // The end is not brought back below 360, so a sweep across the zero angle keeps its
            // end above its start.
            const double e = s + v;
            QPolygonF cut;
            auto add = [&cut](const CPoint& q) { cut << QPointF(q.x, q.y); };
            add(c);
            add(pointOnRect(s, c, a, b));
            std::vector<double> corners;
            // Corners inside the sweep must be vertices, or the polygon would cut straight across
            // them. On a square with s = 270 and e = 450, 45 is taken as 405 and 315 as it is;
            // they are found in the order 405, 315, hence the sort.
            for (double corner : {theta, 180.0 - theta, 180.0 + theta, 360.0 - theta})
            {
                if (corner > s && corner < e)
                    corners.push_back(corner);
                else if (corner + 360.0 > s && corner + 360.0 < e)
                    corners.push_back(corner + 360.0);
            }
            std::sort(corners.begin(), corners.end());
            for (double corner : corners)
                add(pointOnRect(corner, c, a, b));
            add(pointOnRect(e, c, a, b));
            add(c);
            QPainterPath clip;
            // The sector lies in both the rectangle and the polygon, so the odd-even rule leaves
            // it out of the clip and the rest of the bar is painted.
            clip.setFillRule(Qt::OddEvenFill);
            clip.addRect(0, 0, out.width(), out.height());
            clip.addPolygon(cut);
            painter.setClipPath(clip);
        }
        CImage(bar).draw(&painter, offset);
    }
    picture = out;
    setTimeText(skin, text);
}

} // namespace Poker::gui
