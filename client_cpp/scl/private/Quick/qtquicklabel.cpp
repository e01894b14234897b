/*
 * Shows a static's current state image behind its label and passes the label's mouse and link
 * events to the static or hyperlink that owns it. Whether the owner is a hyperlink is found once,
 * in the constructor, and decides if the mouse area stays and if hovering has an effect.
 */
#include "scl/private/Quick/qtquicklabel.h"

#include "scl/base/sclqstring.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/istatic.h"

#include <QQuickItem>

namespace Poker::scl
{

QtQuickLabel::QtQuickLabel(IStatic* owner)
    : QtQuickControl(sclCast<IControl>(owner)), m_static(owner),
      m_isHyperLink(dynamic_cast<IHyperLink*>(owner) != nullptr)
{
}

QtQuickLabel::~QtQuickLabel() = default;

bool QtQuickLabel::prepareItem()
{
    m_item->setClip(true);
    if (!m_isHyperLink)
        delete findNamed(m_item, "mouseArea");
    return true;
}

void QtQuickLabel::updateItem()
{
    QQuickItem* background = backgroundItem();
    if (!background)
        return;
    // The source is cleared first, so each early return below leaves the label with no background.
    background->setProperty("source", QUrl());
    if (m_static->images().isEmpty())
        return;
    const CImage* cell = m_static->currentStateImage();
    if (!cell)
        return;
    const CImage fitted = fitImageToClient(*cell);
    if (!fitted.isEmpty())
        publishImage(background, "bg", fitted);
}

void QtQuickLabel::onLinkClicked(const QString& link)
{
    if (!m_item)
        return;
    // A hyperlink handles its own click and ignores the link text; for a plain static the text
    // goes to the listener, and to the browser if the listener is absent or returns false.
    if (auto* hyperLink = dynamic_cast<IHyperLink*>(m_static))
    {
        hyperLink->linkClicked();
        return;
    }
    IStaticEvents* events = m_static->eventProcessor();
    if (!events || !events->linkActivated(m_static, fromQString(link)))
        openUrlInBrowser(fromQString(link));
}

void QtQuickLabel::onMouseEnter()
{
    if (!m_item || !m_isHyperLink)
        return;
    // The cast is not checked because m_isHyperLink was set by the same cast on the same object.
    dynamic_cast<IHyperLink*>(m_static)->updateLinkFont();
    if (QObject* area = findNamed(m_item, "mouseArea"))
        area->setProperty("cursorShape", static_cast<int>(Qt::PointingHandCursor));
}

void QtQuickLabel::onMouseLeave()
{
    if (!m_item || !m_isHyperLink)
        return;
    dynamic_cast<IHyperLink*>(m_static)->updateLinkFont();
    if (QObject* area = findNamed(m_item, "mouseArea"))
        area->setProperty("cursorShape", static_cast<int>(Qt::ArrowCursor));
}

void QtQuickLabel::onMousePress()
{
    if (m_item && m_static->eventProcessor())
        m_static->fireStaticClicked();
}

} // namespace Poker::scl
