#pragma once

#include "scl/ui/iprogressbar.h"
#include "scl/ui/itrackbar.h"
#include "scl/ui/quick/cquickcontrol.h"

namespace Poker::scl
{

// The Quick track bar over a QML Slider. The slider has one step size; the page step is
// kept by the control.
class CQuickTrackBar : public CTrackBarImpl<CQuickControl>
{
public:
    explicit CQuickTrackBar(ITrackBarEvents* events);
    ~CQuickTrackBar() override;

    using ITrackBar::create;
    void create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId) override;
    // Values read back rounded to the nearest integer, halves away from zero.
    int minimum() const override;
    void setMinimum(int v) override;
    int maximum() const override;
    void setMaximum(int v) override;
    int singleStep() const override;
    void setSingleStep(int v) override;
    int pageStep() const override { return m_pageStep; }
    void setPageStep(int v) override { m_pageStep = v; }
    int value() const override;
    void setValue(int v) override;
    bool isSliderDown() const override;
    void setSliderDown(bool down) override;
    void applyStyleSheet() override;

private:
    int readRounded(const char* name) const;
    void writeReal(const char* name, int v);

    int m_pageStep = 10;
};

// The Quick progress bar over a QML ProgressBar with a text label.
class CQuickProgressBar : public CProgressBarImpl<CQuickControl>
{
public:
    explicit CQuickProgressBar(int orientation);
    ~CQuickProgressBar() override;

    void setFormat(const lum::base::CStringUtf8& format) override;
    void create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                int ctrlId) override;
    // Values read back truncated toward zero.
    int minimum() const override;
    void setMinimum(int v) override;
    int maximum() const override;
    void setMaximum(int v) override;
    int value() const override;
    void setValue(int v) override;
    bool isTextVisible() const override;
    void setTextVisible(bool on) override;
    void applyStyleSheet() override;

private:
    int readTruncated(const char* name) const;
    void writeReal(const char* name, int v);
    void updateText();
};

} // namespace Poker::scl
