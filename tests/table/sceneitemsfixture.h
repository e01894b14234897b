#pragma once
// What the scene item tests share: graphics texts in DejaVu Sans and an SVG card drawn by the test.

#include "scl/base/sclfont.h"
#include "scl/base/sclgraphicstext.h"
#include "scl/base/sclimage.h"
#include "scl/base/sclposition.h"

#include <QByteArray>

namespace tabletest
{

// A font of the pixel size (the control layer keeps points).
inline Poker::scl::CFont pixelFont(int pixels, Poker::scl::CColor colour = Poker::scl::CColor(240, 240, 240),
                                   bool bold = false)
{
    return Poker::scl::CFont("DejaVu Sans", Poker::scl::CFont::pixelsToPoints(pixels), bold, false, false,
                             Poker::scl::CFont::Antialiased, colour);
}

inline Poker::scl::CGraphicsText graphicsText(const char* text, const Poker::scl::CPosition& position,
                                              int pixels, bool adjustFont = false,
                                              Poker::scl::CColor colour = Poker::scl::CColor(240, 240, 240))
{
    Poker::scl::CGraphicsText item;
    item.setRawText(text);
    item.setFont(pixelFont(pixels, colour));
    item.setAdjustFont(adjustFont);
    Poker::scl::CPosition fixed = position;
    fixed.fixedWidth = fixed.fixedHeight = true;
    item.resetAndSetPosition(fixed);
    return item;
}

// A 60 x 84 playing card, the ace of spades, as SVG.
inline Poker::scl::CImage svgCard()
{
    static const char* const kCard =
        "<?xml version='1.0' encoding='UTF-8'?>"
        "<svg xmlns='http://www.w3.org/2000/svg' width='60' height='84' viewBox='0 0 60 84'>"
        "<rect x='1' y='1' width='58' height='82' rx='6' fill='#fdfdf8' stroke='#303030' stroke-width='1.5'/>"
        "<text x='7' y='19' font-family='DejaVu Sans' font-size='15' font-weight='bold' fill='#111'>A</text>"
        "<path d='M30 26 C 22 36, 14 42, 14 50 C 14 57, 22 60, 28 55 L 25 66 L 35 66 L 32 55 "
        "C 38 60, 46 57, 46 50 C 46 42, 38 36, 30 26 Z' fill='#111'/>"
        "</svg>";
    Poker::scl::CImage image;
    const QByteArray bytes(kCard);
    image.loadFromData(bytes.constData(), unsigned(bytes.size()));
    return image;
}

} // namespace tabletest
