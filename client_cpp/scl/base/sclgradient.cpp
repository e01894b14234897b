/*
 * Collects the colour stops of a gradient in a QGradient and hands it out as Qt style-sheet text
 * or as the window brush of a widget's palette. Stops have to be added before applyTo has any
 * effect.
 */
#include "scl/base/sclgradient.h"

#include <QBrush>
#include <QLinearGradient>
#include <QObject>
#include <QPalette>
#include <QVariant>

#include <cstdio>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CGradient::CGradient(std::unique_ptr<QGradient> gradient, int kind)
    : m_gradient(std::move(gradient)), m_kind(kind)
{
}

// Defined here because the header only forward-declares QGradient, and deleting it needs the
// complete type.
CGradient::~CGradient() = default;

void CGradient::addStop(CColor color, double position)
{
    m_gradient->setColorAt(position, color.toQColor());
    // A QGradient without stops reports a default black and white pair, so its stop list cannot
    // tell whether one was added; this flag can.
    m_noStops = false;
}

bool CGradient::applyTo(QObject* widget) const
{
    if (m_noStops || !widget || !widget->isWidgetType())
        return false;
    QPalette palette;
    palette.setBrush(QPalette::All, QPalette::Window, QBrush(*m_gradient));
    // Setting the palette by property name works on a plain QObject pointer, without the QWidget
    // class.
    widget->setProperty("palette", QVariant::fromValue(palette));
    return true;
}

CStringUtf8 CGradient::stopsText() const
{
    CStringUtf8 out;
    bool first = true;
    for (const auto& stop : m_gradient->stops())
    {
        if (!first)
            out += ", ";
        first = false;
        out += "stop: ";
        out += CStringUtf8::fromDouble(stop.first);
        out += " ";
        out += CColor::toStyleSheetText(CColor::fromQColor(stop.second));
    }
    return out;
}

CLinearGradient::CLinearGradient(const CPoint& start, const CPoint& finalStop)
    : CGradient(std::make_unique<QLinearGradient>(start.x, start.y, finalStop.x, finalStop.y), Linear),
      m_start(start), m_finalStop(finalStop)
{
}

CStringUtf8 CLinearGradient::styleSheetText() const
{
    char head[128];
    std::snprintf(head, sizeof head, "qlineargradient(x1:%d, y1:%d, x2:%d, y2:%d, ", m_start.x, m_start.y,
                  m_finalStop.x, m_finalStop.y);
    CStringUtf8 out(head);
    out += stopsText();
    out += ")";
    return out;
}

} // namespace Poker::scl
