#pragma once

#include "scl/ui/itrackbar.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

class QSlider;

namespace Poker::scl
{

// The Qt Widgets track bar: a slider painting groove, progress and thumb images, whose
// groove clicks move one page and never jump.
class CWidgetTrackBar : public CTrackBarImpl<CWidgetControl>
{
public:
    explicit CWidgetTrackBar(ITrackBarEvents* events);
    ~CWidgetTrackBar() override;

    using ITrackBar::create;
    void create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId) override;
    int minimum() const override;
    void setMinimum(int v) override;
    int maximum() const override;
    void setMaximum(int v) override;
    int singleStep() const override;
    void setSingleStep(int v) override;
    int pageStep() const override;
    void setPageStep(int v) override;
    int value() const override;
    void setValue(int v) override;
    bool isSliderDown() const override;
    void setSliderDown(bool down) override;
    void detachWindow() override;
    lum::base::CStringUtf8 buildStyleSheet() const override;

    QSlider* slider() const;
};

} // namespace Poker::scl
