/*
 * Scatters random dots in darker shades of the font's colour over an image. addNoise gets a seed
 * from noiseSeed, lets makeNoise compute the dots and paints them one by one. The dots depend only
 * on size, colour and seed, so a fixed seed source gives a repeatable picture.
 */
#include "scl/ui/widgets/cwidgetnoisygraphicstext.h"

#include "lum/base/datetime.h"

#include <QPainter>

#include <random>

namespace Poker::scl
{

namespace
{
// A function-local static is built on first use, so the order in which static objects start up
// does not matter.
NoiseSeedSource& seedSource()
{
    static NoiseSeedSource source;
    return source;
}
} // namespace

INoisyGraphicsText::~INoisyGraphicsText() = default;

INoisyGraphicsText* INoisyGraphicsText::createInstance(int subsystem)
{
    if (subsystem == 0)
        return new CWidgetNoisyGraphicsText();
    return nullptr;
}

void setNoiseSeedSource(NoiseSeedSource source)
{
    seedSource() = std::move(source);
}

uint32_t noiseSeed()
{
    if (seedSource())
        return seedSource()();
    // The fallback seed is the clock in whole seconds, so two images made within the same second
    // share a seed.
    const lum::base::CSystemClock clock;
    return static_cast<uint32_t>(clock.nowMicroseconds() / 1000000);
}

std::vector<CNoisePoint> makeNoise(int width, int height, const QColor& colour, uint32_t seed)
{
    std::vector<CNoisePoint> points;
    if (width <= 0 || height <= 0)
        return points;
    // Both divisions round up to match the loops: 10 by 5 gives 4 * 3 = 12 dots, for x = 0, 3, 6,
    // 9 and y = 0, 2, 4.
    points.reserve(static_cast<size_t>((width + 2) / 3) * static_cast<size_t>((height + 1) / 2));
    std::mt19937 random(seed);
    for (int x = 0; x < width; x += 3)
    {
        for (int y = 0; y < height; y += 2)
        {
            // The loops fix only the number of dots; the places are random and may coincide. The
            // order of the three draws is part of the result for a given seed.
            const int px = static_cast<int>(random() % static_cast<uint32_t>(width));
            const int py = static_cast<int>(random() % static_cast<uint32_t>(height));
            // f runs from 160 to 254. A channel of 100 with f = 160 becomes 62 once the fraction
            // is cut.
            const int f = static_cast<int>(random() % 95u) + 160;
            const QColor c(static_cast<int>(colour.red() / 255.0 * f),
                           static_cast<int>(colour.green() / 255.0 * f),
                           static_cast<int>(colour.blue() / 255.0 * f), 255);
            points.push_back({QPoint(px, py), c});
        }
    }
    return points;
}

CWidgetNoisyGraphicsText::CWidgetNoisyGraphicsText() = default;

CWidgetNoisyGraphicsText::~CWidgetNoisyGraphicsText() = default;

void CWidgetNoisyGraphicsText::addNoise(CImage& image)
{
    const std::vector<CNoisePoint> points =
        makeNoise(image.width(), image.height(), INoisyGraphicsText::font().color().toQColor(), noiseSeed());
    if (points.empty())
        return;
    QPixmap& pixmap = image.qPixmap();
    if (pixmap.isNull())
        return;
    QPainter painter(&pixmap);
    for (const CNoisePoint& p : points)
    {
        painter.setPen(p.colour);
        painter.drawPoint(p.point);
    }
}

} // namespace Poker::scl
