#pragma once

#include "scl/ui/iprogressbar.h"
#include "scl/ui/widgets/cwidgetcontrol.h"

class QProgressBar;

namespace Poker::scl
{

// The Qt Widgets progress bar: a QProgressBar that paints the skin images when it has them.
class CWidgetProgressBar : public CProgressBarImpl<CWidgetControl>
{
public:
    explicit CWidgetProgressBar(int orientation);
    ~CWidgetProgressBar() override;

    void setOrientation(int orientation) override;
    void setFormat(const lum::base::CStringUtf8& format) override;
    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                int ctrlId) override;
    int minimum() const override;
    void setMinimum(int v) override;
    int maximum() const override;
    void setMaximum(int v) override;
    int value() const override;
    void setValue(int v) override;
    bool isTextVisible() const override;
    void setTextVisible(bool on) override;

    QProgressBar* progressBar() const;
};

} // namespace Poker::scl
