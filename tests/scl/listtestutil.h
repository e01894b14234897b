/*
 * Makes boxes with both sizes marked fixed and images of one plain colour, so a test can recognise
 * a drawn image by its pixels.
 */
#pragma once

#include "scl/base/sclimage.h"
#include "scl/base/sclposition.h"

#include <QColor>
#include <QPixmap>

namespace scltest
{

inline Poker::scl::CPosition fixedBox(int x, int y, int w, int h)
{
    Poker::scl::CPosition p(x, y, w, h);
    p.fixedWidth = p.fixedHeight = true;
    return p;
}

inline Poker::scl::CImage solidImage(int w, int h, const QColor& colour)
{
    QPixmap pixmap(w, h);
    pixmap.fill(colour);
    Poker::scl::CImage image;
    image.setPixmap(pixmap);
    return image;
}

} // namespace scltest
