#pragma once

#include <QPainter>
#include <QRectF>
#include <QString>

// Country flags and the named icons of the skin.
namespace Poker::tools::art
{

// The flag of a country code, drawn from stripes and marks; an unknown code gets a grey one.
void flag(QPainter& p, const QRectF& r, const QString& code);
// Named icons, each drawn on a round badge; the chat's card images ("clubs" .. "spades",
// "back") are a suit glyph and a small card back instead, its emoticons faces, and the main
// menu's row glyphs ("row-...") are drawn bare.
void icon(QPainter& p, const QRectF& r, const QString& name);

} // namespace Poker::tools::art
