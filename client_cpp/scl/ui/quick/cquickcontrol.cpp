#include "scl/ui/quick/cquickcontrol.h"

#include "scl/base/sclqstring.h"
#include "scl/private/Quick/qtquickcontrol.h"

#include <QQuickItem>
#include <QVariant>

namespace Poker::scl
{

using lum::base::CStringUtf8;

CQuickControl::~CQuickControl()
{
    m_qtControl.reset();
}

CStringUtf8 CQuickControl::toolTip() const
{
    QObject* tip = isWindow() ? QtQuickControl::findNamed(qObject(), "toolTip") : nullptr;
    return tip ? fromQString(tip->property("text").toString()) : CStringUtf8();
}

void CQuickControl::setToolTip(const CStringUtf8& text)
{
    if (QObject* tip = isWindow() ? QtQuickControl::findNamed(qObject(), "toolTip") : nullptr)
        tip->setProperty("text", toQString(text));
}

void CQuickControl::postCreateControlAndRestoreParams(QObject* object, int ctrlId, CSavedParams& savedParams)
{
    CControlImpl<CQuickWindow>::postCreateControlAndRestoreParams(object, ctrlId, savedParams);
    if (auto* item = qobject_cast<QQuickItem*>(object))
        item->setZ(0);
}

void CQuickControl::destroyWindow()
{
    IWindow::destroyWindow();
    m_qtControl.reset();
}

void CQuickControl::repaint()
{
    if (isWindow() && m_qtControl)
        m_qtControl->updateItem();
}

bool CQuickControl::createQuickItem(std::unique_ptr<QtQuickControl> qtControl, IWindow* parent,
                                    unsigned style, int ctrlId)
{
    CSavedParams saved = saveParams(style);
    m_qtControl = std::move(qtControl);
    QObject* parentObject = parent && parent->isWindow() ? parent->qObject() : nullptr;
    if (m_qtControl->createItem(parentObject))
        postCreateControlAndRestoreParams(m_qtControl->item(), ctrlId, saved);
    else
        m_qtControl.reset();
    return isWindow();
}

int CQuickControl::quickHAlign(int align)
{
    return align == 0 ? Qt::AlignLeft : align == 2 ? Qt::AlignRight : Qt::AlignHCenter;
}

int CQuickControl::quickVAlign(int align)
{
    return align == 0 ? Qt::AlignTop : align == 2 ? Qt::AlignBottom : Qt::AlignVCenter;
}

} // namespace Poker::scl
