#pragma once

#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QString>

// The faces of the skin's controls: buttons, check boxes and radios, and a choice's sample.
namespace Poker::tools::art
{

// Button rows: normal, pressed, hover, disabled, pressed while hovered.
void buttonFace(QPainter& p, const QRectF& r, const QColor& base, int row);
// Check-box and radio rows: off, on, off hovered, on hovered, off disabled, on disabled.
void toggle(QPainter& p, const QRectF& cell, int row, bool round);
// The sample of a choice on its picture button: "swatch" a patch of a background in the colour,
// "cards" two small faces on paper of that colour.
void choiceSample(QPainter& p, const QRectF& r, const QString& art, const QColor& colour);

} // namespace Poker::tools::art
