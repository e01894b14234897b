#pragma once

#include "cassetlist.h"
#include "paintkit.h"

#include <QChar>
#include <QColor>
#include <QPainter>
#include <QRectF>
#include <QSizeF>
#include <QString>

// The table's pictures: cards, chips, the felt and its layered previews, seats, avatars, discs,
// balloons and the round time bar.
namespace Poker::tools::art
{

// Suit rows of the card matrices in the order of the card code's suit (code % 4: clubs,
// diamonds, hearts, spades).
inline const char* const kMatrixSuits = "cdhs";
// The colours of a chip strip's drawn chips, by denomination.
extern const QColor kChipColours[14];

// The ranks in card-name order, "2" to "A".
QString cardNames();
// Suit glyphs of the card font; red for hearts and diamonds.
QString suitGlyph(QChar suit);
QColor suitColour(QChar suit);

// A card face on its paper in the font family of its rank and suit.
void cardFace(QPainter& p, const QSizeF& s, QChar rank, QChar suit, const QColor& paper = kPaper,
              const char* family = kFamily);
void cardBack(QPainter& p, const QSizeF& s, const QColor& base);
void chip(QPainter& p, const QSizeF& s, const QColor& c, const QString& value);
void felt(QPainter& p, const QSizeF& s, const QColor& base);
// A layer of a table's layered preview: "background" fills the frame, "felt" is the table's oval,
// "table" its rail, "back" a card back and "faces" two card faces (on the paper `colour`) below
// the middle band (where the skins' logos go).
// No layer carries a name: the page shows the skins' names in the player's language.
void previewLayer(QPainter& p, const QSizeF& s, const QString& layer, const QColor& colour);
void avatar(QPainter& p, const QSizeF& s);
// A table seen from above with its seats: one row per seat count from 2 to 10.
void tableThumb(QPainter& p, const QRectF& cell, int seats);
// A filled ellipse with an optional ring; `soft` fades the fill out towards the edge (shadows).
void disc(QPainter& p, const QSizeF& s, const QColor& fill, const QColor& ink, double border, bool soft);
// A speech balloon with a tail at the bottom middle and its text.
void balloon(QPainter& p, const QSizeF& s, const QColor& fill, const QColor& ink, const QString& text);
// Chairs on an ellipse around the table, the first at the bottom middle, then clockwise.
void chairs(QPainter& p, const CAssetEntry& e, const QColor& colour);
// A ring of the round time bar: row 0 the running bar, row 1 the one of the last seconds.
void ring(QPainter& p, const QRectF& cell, const QColor& colour, double thickness);

} // namespace Poker::tools::art
