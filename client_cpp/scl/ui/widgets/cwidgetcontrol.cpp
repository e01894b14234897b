/*
 * Passes the tool tip between the library's UTF-8 strings and the Qt widget; with no widget,
 * reading gives an empty string and writing does nothing.
 */
#include "scl/ui/widgets/cwidgetcontrol.h"

#include "scl/base/sclqstring.h"

#include <QWidget>

namespace Poker::scl
{

CWidgetControl::~CWidgetControl() = default;

lum::base::CStringUtf8 CWidgetControl::toolTip() const
{
    const QWidget* w = qWidget();
    return w ? fromQString(w->toolTip()) : lum::base::CStringUtf8();
}

void CWidgetControl::setToolTip(const lum::base::CStringUtf8& text)
{
    if (QWidget* w = qWidget())
        w->setToolTip(toQString(text));
}

} // namespace Poker::scl
