#pragma once

#include "scl/ui/inoisygraphicstext.h"
#include "scl/ui/widgets/cwidgetstatic.h"

namespace Poker::scl
{

// The Qt Widgets noisy graphics text.
class CWidgetNoisyGraphicsText : public CNoisyGraphicsTextImpl<CWidgetStatic>
{
public:
    CWidgetNoisyGraphicsText();
    ~CWidgetNoisyGraphicsText() override;

    void addNoise(CImage& image) override;
};

} // namespace Poker::scl
