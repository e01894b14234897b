#pragma once

#include "scl/base/sclgraphicstext.h"
#include "scl/ui/istatic.h"

#include <QColor>
#include <QPoint>

#include <cstdint>
#include <functional>
#include <vector>

namespace Poker::scl
{

// A graphics text shown as a picture in a static, optionally sprinkled with dots so
// that machines read it badly (the anti-bot code).
class INoisyGraphicsText : public CGraphicsText
{
public:
    ~INoisyGraphicsText() override;

    // Draws the dots onto the picture.
    virtual void addNoise(CImage& image) = 0;

    static INoisyGraphicsText* createInstance(int subsystem);

    // When set, rendering adds the dots.
    bool m_noise = false;
    // When not empty, the text is drawn over a copy of it.
    CImage m_background;
};

// One dot of the noise.
struct CNoisePoint
{
    QPoint point;
    QColor colour;
};

// The seed of the noise; by default the current time in whole seconds, so two
// pictures made within one second get the same dots.
using NoiseSeedSource = std::function<uint32_t()>;
void setNoiseSeedSource(NoiseSeedSource source);
uint32_t noiseSeed();

// The dots for an image: one per third column and second row, each at a random place in
// a shade (63 % to 99.6 %) of the colour.
std::vector<CNoisePoint> makeNoise(int width, int height, const QColor& colour, uint32_t seed);

// The noisy text's behaviour over one back end's static.
template <typename B> class CNoisyGraphicsTextImpl : public INoisyGraphicsText, public B
{
public:
    CNoisyGraphicsTextImpl() : B(nullptr) {}

    void setPosition(const CPosition& pos) override
    {
        CControlPosition<CGraphicsText>::setPosition(pos);
        CControlPosition<IControl>::setPosition(pos);
    }
    void setScaling(const CScaling& s) override
    {
        CControlPosition<CGraphicsText>::setScaling(s);
        CControlPosition<IControl>::setScaling(s);
    }
    void setAltScaling(const CScaling& s) override
    {
        CControlPosition<CGraphicsText>::setAltScaling(s);
        CControlPosition<IControl>::setAltScaling(s);
    }

    // Font and text belong to the graphics text; the static's own text stays empty.
    CFont& font() override { return INoisyGraphicsText::font(); }
    const CFont& font() const override { return INoisyGraphicsText::font(); }
    void setFont(const CFont& f) override { INoisyGraphicsText::setFont(f); }
    void getText(lum::base::CStringUtf8& out) const override { INoisyGraphicsText::getText(out); }
    void setText(const lum::base::CStringUtf8& text) override { INoisyGraphicsText::setText(text); }
    lum::base::CStringUtf8 text() const { return INoisyGraphicsText::text(); }

    // Draws the text into a picture of the client size (or over the background) and
    // shows it; with the noise flag the dots are added.
    void render()
    {
        B::m_images.clear();
        const CPosition client = B::isWindow() ? B::clientRect() : CPosition();
        CImage canvas = m_background.isEmpty() ? CImage(client.width, client.height) : m_background;
        drawTextAt(canvas, CPosition(0, 0, canvas.width(), canvas.height()));
        B::m_images.loadImage(canvas, 1, 1);
        B::setStateImage(0, 0);
        if (m_noise)
        {
            addNoise(canvas);
            B::m_images.loadImage(canvas, 1, 1);
            B::setStateImage(0, 0);
        }
    }
};

} // namespace Poker::scl
