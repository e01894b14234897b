/*
 * Puts a QProgressBar behind the progress bar interface. Orientation and format go to the base
 * class first and can be set before a Qt bar exists. Range, value and text visibility are read and
 * written straight on the bar, so they need create to have run.
 */
#include "scl/ui/widgets/cwidgetprogressbar.h"

#include "scl/base/sclqstring.h"
#include "scl/private/qtcustomprogressbar.h"

namespace Poker::scl
{

using lum::base::CStringUtf8;

CWidgetProgressBar::CWidgetProgressBar(int orientation) : CProgressBarImpl<CWidgetControl>(orientation) {}

CWidgetProgressBar::~CWidgetProgressBar()
{
    // The window goes here because virtual calls made from a base destructor no longer reach this
    // class.
    if (isWindow())
        destroyWindow();
}

QProgressBar* CWidgetProgressBar::progressBar() const
{
    return qobject_cast<QProgressBar*>(qWidget());
}

void CWidgetProgressBar::setOrientation(int orientation)
{
    IProgressBar::setOrientation(orientation);
    // 1 means horizontal; any other value gives a vertical bar.
    if (QProgressBar* bar = progressBar())
        bar->setOrientation(orientation == 1 ? Qt::Horizontal : Qt::Vertical);
}

void CWidgetProgressBar::setFormat(const CStringUtf8& format)
{
    IProgressBar::setFormat(format);
    // Qt gets m_format, the text the base class holds, not the argument.
    if (QProgressBar* bar = progressBar())
        bar->setFormat(toQString(m_format));
}

void CWidgetProgressBar::create(IWindow* parent, const CPosition& pos, const CFont& font, unsigned style,
                                int ctrlId)
{
    m_defaultDrawing = m_images.isEmpty();
    // This is read before the new bar is attached, because afterwards isWindow is true for a first
    // creation too.
    const bool firstCreation = !isWindow();
    CSavedParams saved = saveParams(style);
    auto* parentWindow = dynamic_cast<CWidgetWindow*>(parent);
    auto* bar = new QtCustomProgressBar(this, parentWindow ? parentWindow->qWidget() : nullptr);
    postCreateControlAndRestoreParams(bar, ctrlId, saved);
    if (!isWindow())
        return;
    bar->setAlignment(IControl::alignment(pos.hAlign, pos.vAlign));
    bar->setSizePolicy(QSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed));
    createShared(pos, font, firstCreation);
}

int CWidgetProgressBar::minimum() const
{
    return progressBar()->minimum();
}

void CWidgetProgressBar::setMinimum(int v)
{
    // Qt raises the maximum as well when it would otherwise lie below the new minimum.
    progressBar()->setMinimum(v);
    invalidateRect();
}

int CWidgetProgressBar::maximum() const
{
    return progressBar()->maximum();
}

void CWidgetProgressBar::setMaximum(int v)
{
    progressBar()->setMaximum(v);
    invalidateRect();
}

int CWidgetProgressBar::value() const
{
    return progressBar()->value();
}

void CWidgetProgressBar::setValue(int v)
{
    // Qt ignores a value outside the range, so set the range first: with 0 to 100, a value of 150
    // changes nothing.
    progressBar()->setValue(v);
    invalidateRect();
}

bool CWidgetProgressBar::isTextVisible() const
{
    return progressBar()->isTextVisible();
}

void CWidgetProgressBar::setTextVisible(bool on)
{
    progressBar()->setTextVisible(on);
}

} // namespace Poker::scl
