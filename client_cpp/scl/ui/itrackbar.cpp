/*
 * Implements the part of the slider that both back ends share: choosing the back end, loading the
 * images and passing a value on to the listener. The constructor stops the program on a null
 * listener, so fireValueChanged calls it without a test.
 */
#include "scl/ui/itrackbar.h"

#include "scl/ui/quick/cquicktrackbar.h"
#include "scl/ui/widgets/cwidgettrackbar.h"

namespace Poker::scl
{

ITrackBar::ITrackBar(ITrackBarEvents* events) : m_eventProcessor(events)
{
    SCL_ASSERT(m_eventProcessor != nullptr);
}

ITrackBar::~ITrackBar() = default;

ITrackBar* ITrackBar::createInstance(int subsystem, ITrackBarEvents* events)
{
    if (subsystem == 0)
        return new CWidgetTrackBar(events);
    if (subsystem == 1)
        return new CQuickTrackBar(events);
    return nullptr;
}

void ITrackBar::create(IWindow* /*parent*/, const CPosition& pos, unsigned /*style*/, int /*ctrlId*/)
{
    if (WIN(this)->isWindow())
        CTRL(this)->setPosition(pos);
}

void ITrackBar::create(IWindow* parent, const CPosition& pos, unsigned style, int ctrlId,
                       const CImage& groove, const CImage& thumb)
{
    // The images are loaded before the virtual create runs, so a back end's create already finds
    // them. An empty image leaves what was loaded earlier in place.
    if (!groove.isEmpty())
        m_images.loadImage(groove, 1, grooveColumnCount());
    if (!thumb.isEmpty())
        m_thumbImages.loadImage(thumb, 1, thumbColumnCount(style));
    create(parent, pos, style, ctrlId);
}

void ITrackBar::setProgressImage(const CImage& image)
{
    // Cleared first, so that an empty image takes the progress picture away.
    m_progressImages.clear();
    if (!image.isEmpty())
        m_progressImages.loadImage(image, 1, progressColumnCount());
    if (WIN(this)->isWindow())
        WIN(this)->invalidateRect();
}

void ITrackBar::fireValueChanged(int value)
{
    m_eventProcessor->trackBarValueChanged(this, value);
}

} // namespace Poker::scl
