#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclfont.h"
#include "scl/base/sclgraphicstext.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclimagematrix.h"
#include "scl/base/sclposition.h"

namespace Poker::gui
{

class CSkinLS;
class CSkinsManagerBase;

// The acting player's time to act: a bar picture that shrinks with the time left, on an
// optional background, with an optional text of the time left. Row 0 of the bar pictures is
// the normal picture, row 1 (when present) the low-time one. Rendered anew on every draw.
class CTimeBar
{
public:
    CTimeBar();
    virtual ~CTimeBar();
    CTimeBar(const CTimeBar&) = default;
    CTimeBar& operator=(const CTimeBar&) = default;

    // Renders for the current times into a picture that carries its top-left point in table
    // coordinates; an empty picture or text means nothing to show.
    virtual void draw(const CSkinLS& skin, scl::CImageWithPoint& picture, scl::CGraphicsText& text);
    // The same with the texts of a skins manager's skin.
    void draw(CSkinsManagerBase* skins, scl::CImageWithPoint& picture, scl::CGraphicsText& text);
    // The rectangle the picture covers.
    scl::CPosition boundingRect() const;
    // Seconds below a minute through "dlg.table.tablegraphics.player.turn-seconds", else "m:ss".
    lum::base::CStringUtf8 timeText(const CSkinLS& skin) const;

    scl::CImageMatrix m_barImages;
    scl::CImage m_background;
    scl::CPosition m_barPos;
    scl::CPosition m_backgroundPos;
    bool m_showTime = false;
    scl::CPosition m_timePos;
    scl::CFont m_timeFont;
    int m_remainingMs = 0;
    int m_totalMs = 0;
    // The low-time picture shows from total / divisor left on; 0 or less: never.
    int m_lowTimeDivisor = 0;

protected:
    void fitPositions();
    // A transparent picture of the bounding rectangle with the background drawn.
    scl::CImageWithPoint backgroundPicture() const;
    void setTimeText(const CSkinLS& skin, scl::CGraphicsText& text) const;
};

// A time bar whose picture is eaten by a sector sweeping clockwise around its centre from
// m_angleStart; angles in degrees, clockwise on screen from the positive x axis.
class CRoundedTimeBar : public CTimeBar
{
public:
    // A range not above 0 or above 360 is 360.
    CRoundedTimeBar(double range, double angleStart, double angleProgress);
    ~CRoundedTimeBar() override;

    using CTimeBar::draw;
    void draw(const CSkinLS& skin, scl::CImageWithPoint& picture, scl::CGraphicsText& text) override;

    // The point where a ray from the centre at the angle leaves the rectangle of half sizes a, b.
    static scl::CPoint pointOnRect(double angle, const scl::CPoint& centre, double a, double b);

    double m_range;
    double m_angleStart;
    double m_angleProgress;
};

} // namespace Poker::gui
