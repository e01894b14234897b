#pragma once

#include "scl/ui/iinfotip.h"
#include "scl/ui/widgets/cwidgetstatic.h"

namespace Poker::scl
{

// The Qt Widgets info tip: a label painted as the system tool tip, with its colours.
class CWidgetInfoTip : public CInfoTipImpl<CWidgetStatic>
{
public:
    CWidgetInfoTip();
    ~CWidgetInfoTip() override;

    using IStatic::create;
    void create(IWindow* parent, const CPosition& pos, const lum::base::CStringUtf8& text, const CFont& font,
                unsigned style, int ctrlId) override;
};

} // namespace Poker::scl
