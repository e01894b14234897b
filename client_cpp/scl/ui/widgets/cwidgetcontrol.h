#pragma once

#include "scl/ui/icontrol.h"
#include "scl/ui/widgets/cwidgetwindow.h"

namespace Poker::scl
{

// The generic Qt Widgets control: the control part joined to a widget window.
class CWidgetControl : public CControlImpl<CWidgetWindow>
{
public:
    CWidgetControl() = default;
    CWidgetControl(QObject* object, bool owns) : CControlImpl<CWidgetWindow>(object, owns) {}
    ~CWidgetControl() override;

    lum::base::CStringUtf8 toolTip() const override;
    void setToolTip(const lum::base::CStringUtf8& text) override;
    // A plain widget has no natural size: the skin's size stays.
    bool getControlSize(CSize& /*size*/) override { return false; }
};

} // namespace Poker::scl
