#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcolor.h"
#include "scl/base/sclposition.h"

#include <memory>

class QGradient;
class QObject;

namespace Poker::scl
{

// A colour gradient from a skin, written as style-sheet text or given to a widget's
// palette.
class CGradient
{
public:
    enum Kind
    {
        Linear = 0
    };

    virtual ~CGradient();
    CGradient(const CGradient&) = delete;
    CGradient& operator=(const CGradient&) = delete;

    virtual lum::base::CStringUtf8 styleSheetText() const = 0;

    void addStop(CColor color, double position);
    bool hasStops() const { return !m_noStops; }
    int kind() const { return m_kind; }
    const QGradient& qGradient() const { return *m_gradient; }
    // Gives a widget a palette whose window brush is the gradient; false when there
    // are no stops or the object is not a widget.
    bool applyTo(QObject* widget) const;
    // "stop: <position> <rgba colour>" items joined by ", ".
    lum::base::CStringUtf8 stopsText() const;

protected:
    CGradient(std::unique_ptr<QGradient> gradient, int kind);

private:
    std::unique_ptr<QGradient> m_gradient;
    int m_kind;
    bool m_noStops = true;
};

class CLinearGradient : public CGradient
{
public:
    CLinearGradient(const CPoint& start, const CPoint& finalStop);

    lum::base::CStringUtf8 styleSheetText() const override;
    const CPoint& start() const { return m_start; }
    const CPoint& finalStop() const { return m_finalStop; }

private:
    CPoint m_start;
    CPoint m_finalStop;
};

} // namespace Poker::scl
