#include "clientcore/media/clocaleobserver.h"

#include <QCoreApplication>
#include <QEvent>

namespace Poker::cc
{

CLocaleObserver::CLocaleObserver(ILocaleTarget* target, QObject* watched)
    : m_target(target), m_watched(watched != nullptr ? watched : QCoreApplication::instance())
{
    if (m_watched != nullptr)
        m_watched->installEventFilter(this);
}

CLocaleObserver::~CLocaleObserver()
{
    if (m_watched != nullptr)
        m_watched->removeEventFilter(this);
}

bool CLocaleObserver::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::LocaleChange && watched == m_watched && m_target != nullptr)
    {
        m_target->getLocale();
        m_target->setLocale();
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Poker::cc
