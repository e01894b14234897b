#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcontroltext.h"
#include "scl/base/sclfont.h"

#include <QFont>
#include <QRect>
#include <QString>

class QImage;
class QPainter;

namespace Poker::scl
{

// Measures a UTF-8 text at a width limit (0: none) in a font; every caller passes
// CControlText::calcTextSize.
using TextSizeFunction = CSize (CControlText::*)(const lum::base::CStringUtf8&, int, const CFont*) const;

// How a control text will be drawn: what the painter decides before it paints.
struct CControlTextLayout
{
    bool empty = true;    // nothing to draw
    bool rich = false;    // drawn as a text document
    bool wrapped = false; // plain text broken into lines
    QString text;         // the text handed to the drawing call (HTML for rich text)
    int flags = 0;        // Qt text flags of a plain drawing
    QFont font;           // the font after shrink-to-fit
    QRect rect;           // where the text goes (inclusive edges)
};

// Decides lines, elision, wrapping and shrink-to-fit for a control text.
CControlTextLayout layoutControlText(const QString& text, const CFont& font, const QRect& rect, int hAlign,
                                     int vAlign, const CControlText* sizeSource,
                                     TextSizeFunction sizeFunction, bool adjustFont);

// Draws a control text into the rectangle (inclusive edges): rich or plain, aligned
// (0 left/top, 1 centre, 2 right/bottom), elided or wrapped, shrunk to fit when
// adjustFont is set, over its font's blurred shadow, at 95 % of the painter's opacity.
void paintControlText(const QString& text, const CFont& font, const QRect& rect, int hAlign, int vAlign,
                      const CControlText* sizeSource, TextSizeFunction sizeFunction, QPainter* painter,
                      bool adjustFont);

// Blurs an image's alpha with a box of the radius (twice, once per direction) and
// fills what remains with the colour: the shadow of whatever was drawn into it.
void tintBlurredAlpha(QImage& image, int radius, const QColor& colour);

} // namespace Poker::scl
