#pragma once

#include "lum/base/cstringutf8.h"
#include "scl/base/sclcontroltext.h"
#include "scl/base/sclfont.h"

#include <QRect>

class QPainter;

namespace Poker::scl
{

// Paints a plain or rich (HTML) text into a rectangle with a font's colour and
// shadow, honouring a control's text settings (margins, shrink-to-fit).
class CRichTextPainter
{
public:
    // The smallest pixel size shrink-to-fit goes down to.
    static constexpr int kMinAdjustedPixelSize = 6;

    static void draw(const lum::base::CStringUtf8& text, const CFont& font, const QRect& rect, int hAlign,
                     int vAlign, const CControlText* settings, QPainter* painter);
    // The font shrunk (down to the minimum pixel size) until the text fits the rectangle.
    static QFont fittedFont(const QString& text, const QFont& font, const QRect& rect, int flags);

private:
    static void drawLayer(const QString& text, bool rich, const QFont& font, const QColor& colour,
                          const QRect& rect, Qt::Alignment alignment, QPainter* painter);
};

} // namespace Poker::scl
