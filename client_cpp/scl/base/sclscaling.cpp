/*
 * Converts lengths and positions laid out for a base size to a current size. CScaling holds the
 * rule: a mode for each kind of value, rounding, proportion keeping and a table of correction
 * factors. CScalingContext derives the ratios from its two sizes, and its scale methods choose a
 * ratio and pass it to apply(), which computes by mode and finishes in toInt(). Sizes are kept
 * from vanishing, positions are not.
 */
#include "scl/base/sclscaling.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Poker::scl
{

// An entry with exactly the same threshold is overwritten. The table must stay in ascending order,
// because factorFor() takes the first match.
void CScaling::addFactor(float from, float factor)
{
    auto it = std::find_if(factors.begin(), factors.end(), [from](const auto& e) { return e.first == from; });
    if (it != factors.end())
        it->second = factor;
    else
        factors.emplace_back(from, factor);
    std::stable_sort(factors.begin(), factors.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
}

// Growth searches from the largest threshold down, shrinking from the smallest up. With entries at
// 1.5 and 2, a ratio of 1.7 takes the one at 1.5. A ratio of exactly 1 gets no correction.
float CScaling::factorFor(float r) const
{
    if (r > 1.0f)
    {
        for (auto it = factors.rbegin(); it != factors.rend(); ++it)
        {
            if (r >= it->first)
                return it->second;
        }
    }
    else if (r < 1.0f)
    {
        for (const auto& e : factors)
        {
            if (r <= e.first)
                return e.second;
        }
    }
    return 1.0f;
}

CScalingContext::CScalingContext(const CSize& baseSize, const CSize& currentSize)
    : m_baseSize(baseSize), m_currentSize(currentSize)
{
}

CScalingContext::CScalingContext(const CSize& baseSize, const CSize& currentSize, const CScaling& rule)
    : m_baseSize(baseSize), m_currentSize(currentSize), m_rule(rule)
{
}

void CScalingContext::setSizes(const CSize& baseSize, const CSize& currentSize)
{
    m_baseSize = baseSize;
    m_currentSize = currentSize;
}

// A base of 0 (or less) gives no usable ratio: such a context keeps values as they are.
float CScalingContext::ratioX() const
{
    return m_baseSize.width > 0 ? float(m_currentSize.width) / float(m_baseSize.width) : 1.0f;
}

float CScalingContext::ratioY() const
{
    return m_baseSize.height > 0 ? float(m_currentSize.height) / float(m_baseSize.height) : 1.0f;
}

int CScalingContext::toInt(float t) const
{
    // 2.5 becomes 3 when rounding and 2 when truncating; -2.5 becomes -3 or -2.
    const double d = m_rule.round ? std::round(double(t)) : std::trunc(double(t));
    if (!(d == d)) // NaN
        return 0;
    // Limits are applied before the cast, since converting an out-of-range double to int is
    // undefined.
    if (d >= double(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (d <= double(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return int(d);
}

int CScalingContext::apply(int mode, int v, float ratio, int diff) const
{
    switch (mode)
    {
    case CScaling::Proportional:
    {
        // For example, 100 at ratio 1.5 with a table factor of 0.5 gives 75.
        float t = float(v) * ratio;
        t *= m_rule.factorFor(ratio);
        return toInt(t);
    }
    case CScaling::Shift:
    {
        // Adds the growth in pixels. The table is then looked up by the value's own change, not by
        // the ratio passed in: 100 with a difference of 50 looks up 1.5.
        float t = float(v) + float(diff);
        // A zero value has no ratio of change: no table factor applies.
        if (v != 0)
            t *= m_rule.factorFor(t / float(v));
        return toInt(t);
    }
    default:
        // Any other mode leaves the value unscaled.
        return v;
    }
}

namespace
{
// Keeps a positive size visible: 1 at ratio 0.3 would otherwise become 0. Zero and negative inputs
// pass through.
int atLeastOne(int in, int out)
{
    return (in > 0 && out <= 0) ? 1 : out;
}
} // namespace

int CScalingContext::scaleX(int v) const
{
    // Keeping proportions means the smaller ratio for both axes: from 100 x 100 to 200 x 150 both
    // use 1.5. Shift mode still adds the difference of its own axis.
    const float r = m_rule.saveProportions ? std::min(ratioX(), ratioY()) : ratioX();
    return atLeastOne(v, apply(m_rule.widthMode, v, r, m_currentSize.width - m_baseSize.width));
}

int CScalingContext::scaleY(int v) const
{
    const float r = m_rule.saveProportions ? std::min(ratioY(), ratioX()) : ratioY();
    return atLeastOne(v, apply(m_rule.heightMode, v, r, m_currentSize.height - m_baseSize.height));
}

int CScalingContext::scalePosX(int v) const
{
    // Positions follow the common ratio only if both flags are set; otherwise each axis uses its
    // own, so items can spread out while their sizes keep proportion.
    const bool keepAspect = m_rule.saveProportions && m_rule.scalePosOnProportionalResizing;
    const float r = keepAspect ? std::min(ratioX(), ratioY()) : ratioX();
    return apply(m_rule.xMode, v, r, m_currentSize.width - m_baseSize.width);
}

int CScalingContext::scalePosY(int v) const
{
    const bool keepAspect = m_rule.saveProportions && m_rule.scalePosOnProportionalResizing;
    const float r = keepAspect ? std::min(ratioY(), ratioX()) : ratioY();
    return apply(m_rule.yMode, v, r, m_currentSize.height - m_baseSize.height);
}

CPoint CScalingContext::scalePoint(const CPoint& p) const
{
    return CPoint(scalePosX(p.x), scalePosY(p.y));
}

CSize CScalingContext::scaleSize(const CSize& s) const
{
    return CSize(scaleX(s.width), scaleY(s.height));
}

CPosition CScalingContext::scalePosition(const CPosition& p) const
{
    // Starting from a copy carries over the alignment and the fixed flags.
    CPosition out(p);
    out.x = scalePosX(p.x);
    out.y = scalePosY(p.y);
    out.width = scaleX(p.width);
    out.height = scaleY(p.height);
    return out;
}

CPosition CScalingContext::scaleRect(const CPosition& r) const
{
    CPosition out(r);
    const int e = scaleX(r.width + 1);
    const int right = r.x + e - 1;
    const int f = scaleY(r.height + 1);
    const int bottom = r.y + f - 1;
    out.x = scalePosX(r.x);
    out.y = scalePosY(r.y);
    out.width = right - out.x;
    out.height = bottom - out.y;
    return out;
}

// Scales a single number by the vertical ratio, or the smaller one when proportions are kept,
// without mode or table. At ratio 1.5, 13 gives 19.5, so 20 rounded or 19 truncated.
int CScalingContext::scaleValue(float v) const
{
    const float r = m_rule.saveProportions ? std::min(ratioY(), ratioX()) : ratioY();
    const int out = toInt(v * r);
    return (v > 0 && out <= 0) ? 1 : out;
}

} // namespace Poker::scl
