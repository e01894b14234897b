// The table's context menu: whether it shows, and the menu popped up at the pointer.
#include "forms/table/window/ctabledialogcommon.h"

#include "scl/ui/imenu.h"

#include <QWidget>

namespace Poker::forms
{

bool CTableDialogCommon::contextMenuShown() const
{
    const auto* widget = m_contextMenu ? qobject_cast<const QWidget*>(m_contextMenu->qObject()) : nullptr;
    return widget != nullptr && widget->isVisible();
}

void CTableDialogCommon::popupContextMenu(const scl::CPoint& globalPoint)
{
    if (m_contextMenu && !m_contextMenu->isEmpty())
        m_contextMenu->popup(globalPoint);
}

} // namespace Poker::forms
