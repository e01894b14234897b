#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclposition.h"

#include <utility>
#include <vector>

namespace Poker::scl
{

// Resize rules of a positioned thing: per coordinate, 0 keeps the value, 1 shifts it
// by the change of the form's size, 2 scales it in proportion. A factor table bends
// proportional results.
class CScaling
{
public:
    enum Mode
    {
        Keep = 0,
        Shift = 1,
        Proportional = 2
    };

    int xMode = 0;
    int yMode = 0;
    int widthMode = 0;
    int heightMode = 0;
    bool applyToScaled = false;
    bool saveProportions = false;
    bool scalePosOnProportionalResizing = false;
    lum::base::CStringUtf8 templateName;
    bool round = false;
    bool isForceAspectRatio = true;
    // (from, factor), sorted by `from` ascending.
    std::vector<std::pair<float, float>> factors;

    CScaling() = default;
    CScaling(int x, int y, int w, int h) : xMode(x), yMode(y), widthMode(w), heightMode(h) {}

    // Replaces the entry with the same `from`, else appends; keeps the table sorted.
    void addFactor(float from, float factor);
    void clearFactors() { factors.clear(); }
    // The factor for a ratio: for r > 1 the entry with the largest `from` not above r,
    // for r < 1 the one with the smallest `from` not below r; 1 otherwise.
    float factorFor(float ratio) const;
    bool isEmpty() const { return xMode == 0 && yMode == 0 && widthMode == 0 && heightMode == 0; }

    // Skin boolean attributes are true exactly for the text "true".
    static bool parseBool(const lum::base::CStringUtf8& text) { return text == "true"; }
};

// One rule applied to a form's base size and current size.
class CScalingContext
{
public:
    CScalingContext(const CSize& baseSize, const CSize& currentSize);
    CScalingContext(const CSize& baseSize, const CSize& currentSize, const CScaling& rule);

    void setRule(const CScaling& rule) { m_rule = rule; }
    void setSizes(const CSize& baseSize, const CSize& currentSize);
    const CScaling& rule() const { return m_rule; }
    const CSize& baseSize() const { return m_baseSize; }
    const CSize& currentSize() const { return m_currentSize; }

    float ratioX() const;
    float ratioY() const;

    int scaleX(int v) const;
    int scaleY(int v) const;
    int scalePosX(int v) const;
    int scalePosY(int v) const;
    CPoint scalePoint(const CPoint& p) const;
    CSize scaleSize(const CSize& s) const;
    CPosition scalePosition(const CPosition& p) const;
    // A rectangle with inclusive right and bottom edges.
    CPosition scaleRect(const CPosition& r) const;
    // Font sizes and the like: by the height ratio, no factor table.
    int scaleValue(float v) const;

private:
    int apply(int mode, int v, float ratio, int diff) const;
    int toInt(float t) const;

    CSize m_baseSize;
    CSize m_currentSize;
    CScaling m_rule;
};

} // namespace Poker::scl
