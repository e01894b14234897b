/*
 * Declares a slider in two layers. ITrackBar holds the images, the orientation and the listener,
 * and leaves range, steps and value to pure virtual methods of the back end. CTrackBarImpl joins
 * it to a back end's control class and adds the draw state, the size and the carrying over of
 * settings when the Qt object is made anew. For that, saveParams puts the settings in front of the
 * base class's entries and postCreateControlAndRestoreParams takes them off again, so the two must
 * change together.
 */
#pragma once

#include "scl/ui/ccontrolbitmap.h"
#include "scl/ui/icontrol.h"

namespace Poker::scl
{

class ITrackBar;

// Hears every value the player sets.
class ITrackBarEvents
{
public:
    virtual ~ITrackBarEvents() = default;
    virtual void trackBarValueChanged(ITrackBar* sender, int value) = 0;
};

// The slider: an integer range with single and page steps. Drawn from a groove (the
// control's own image), a progress and a thumb image, or by the Qt style without groove.
// Setters from code never reach the listener.
class ITrackBar : public CControlBitmap
{
public:
    explicit ITrackBar(ITrackBarEvents* events);
    ~ITrackBar() override;

    virtual void create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId);
    virtual int minimum() const = 0;
    virtual void setMinimum(int v) = 0;
    virtual int maximum() const = 0;
    virtual void setMaximum(int v) = 0;
    virtual int singleStep() const = 0;
    virtual void setSingleStep(int v) = 0;
    virtual int pageStep() const = 0;
    virtual void setPageStep(int v) = 0;
    virtual int value() const = 0;
    virtual void setValue(int v) = 0;
    virtual bool isSliderDown() const = 0;
    virtual void setSliderDown(bool down) = 0;

    static ITrackBar* createInstance(int subsystem, ITrackBarEvents* events);
    static int grooveColumnCount() { return 1; }
    // The style decides how the thumb image is cut: into 2 columns with kStyleHotImage set, else
    // 1. Loading and drawing must go by the same style, or the cell width comes out wrong.
    static int thumbColumnCount(unsigned style) { return (style & kStyleHotImage) ? 2 : 1; }
    static int progressColumnCount() { return 1; }

    void create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId, const CImage& groove,
                const CImage& thumb);
    void setProgressImage(const CImage& image);
    CImageMatrix& thumbImages() { return m_thumbImages; }
    const CImageMatrix& thumbImages() const { return m_thumbImages; }
    const CImageMatrix& progressImages() const { return m_progressImages; }
    bool isVertical() const { return m_vertical; }
    void setVertical(bool on) { m_vertical = on; }
    // Meant for changes made by the player; a call from a setter would break the rule that changes
    // from code stay silent.
    void fireValueChanged(int value);
    ITrackBarEvents* eventProcessor() const { return m_eventProcessor; }

protected:
    CImageMatrix m_thumbImages;
    CImageMatrix m_progressImages;
    bool m_vertical = false;
    // The slider does not delete the listener, which must stay alive as long as values can be
    // reported.
    ITrackBarEvents* m_eventProcessor = nullptr;
};

// The track bar's behaviour over one back end's control class.
template <typename B> class CTrackBarImpl : public ITrackBar, public B
{
public:
    explicit CTrackBarImpl(ITrackBarEvents* events) : ITrackBar(events) {}

    unsigned getDrawState() const override
    {
        unsigned state = B::getDrawState();
        // A held thumb counts as pressed whatever the base class reports.
        if (isSliderDown())
            state |= kDrawPressed;
        return state;
    }
    CSavedParams saveParams(unsigned style) override
    {
        const bool had = B::isWindow();
        int values[5] = {0, 0, 0, 0, 0};
        if (had)
        {
            // The getters are asked only while a window exists; without one the zeros stay.
            values[0] = minimum();
            values[1] = maximum();
            values[2] = singleStep();
            values[3] = pageStep();
            values[4] = value();
        }
        CSavedParams saved = B::saveParams(style);
        // An empty list is passed on as it is, since the restoring side takes an empty list to
        // mean that there is nothing to read.
        if (!saved.empty())
        {
            // Each entry goes to the front, so the last one pushed is read first. For a range of 0
            // to 100, steps 1 and 10 and value 40, the list begins true, 40, 10, 1, 100, 0, and
            // the base class's entries follow.
            saved.emplace_front(values[0]);
            saved.emplace_front(values[1]);
            saved.emplace_front(values[2]);
            saved.emplace_front(values[3]);
            saved.emplace_front(values[4]);
            saved.emplace_front(true);
        }
        return saved;
    }
    void postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& saved) override
    {
        if (saved.empty())
        {
            B::postCreateControlAndRestoreParams(object, ctrlId, saved);
            return;
        }
        // Read in the reverse order of the pushes in saveParams. All six entries must be gone
        // before the base class is called, because it expects its own at the front.
        const bool flag = IControl::takeFrontSavedParam<bool>(saved);
        const int v = IControl::takeFrontSavedParam<int>(saved);
        const int page = IControl::takeFrontSavedParam<int>(saved);
        const int single = IControl::takeFrontSavedParam<int>(saved);
        const int max = IControl::takeFrontSavedParam<int>(saved);
        const int min = IControl::takeFrontSavedParam<int>(saved);
        B::postCreateControlAndRestoreParams(object, ctrlId, saved);
        if (!flag)
            return;
        // The range first, so the value is not clamped to the new slider's default range.
        if (min != minimum())
            setMinimum(min);
        if (max != maximum())
            setMaximum(max);
        if (single != singleStep())
            setSingleStep(single);
        if (page != pageStep())
            setPageStep(page);
        if (v != value())
            setValue(v);
    }
    bool getControlSize(CSize& size) override
    {
        // Drawing by the Qt style and having a groove image exclude each other; a mismatch stops
        // the program.
        SCL_ASSERT(m_images.isEmpty() == B::isDefaultDrawing());
        if (B::isDefaultDrawing())
        {
            size = B::position().size();
            return true;
        }
        // With a groove, the size is that of one groove cell, scaled if scaling is active, and the
        // width and height of the set position are not used.
        size = CSize(m_images.cellWidth(), m_images.cellHeight());
        if (B::hasActiveScaling())
            size = CSize(B::scalingContext().scaleX(size.width), B::scalingContext().scaleY(size.height));
        return true;
    }
};

} // namespace Poker::scl
