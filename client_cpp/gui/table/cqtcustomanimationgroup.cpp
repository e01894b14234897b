/*
 * Relays this group's own Qt signals to its scene as start and finish reports. The constructor
 * makes both connections and the destructor cuts them before the base class goes.
 */
#include "gui/table/cqtcustomanimationgroup.h"

#include "gui/table/ctablegraphicsscenebase.h"

#include <QtGlobal>

namespace Poker::gui
{

CQtCustomAnimationGroup::CQtCustomAnimationGroup(CTableGraphicsSceneBase* scene)
    : QParallelAnimationGroup(nullptr), m_scene(scene)
{
    Q_ASSERT_X(m_scene != nullptr, "CQtCustomAnimationGroup", "m_scene != NULL");
    // The assert disappears in release builds; this check still stops the program there.
    if (m_scene == nullptr)
        qFatal("m_scene != NULL");
    connect(this, &QAbstractAnimation::stateChanged, this, &CQtCustomAnimationGroup::onStateChanged);
    connect(this, &QAbstractAnimation::finished, this, &CQtCustomAnimationGroup::onFinished);
}

CQtCustomAnimationGroup::~CQtCustomAnimationGroup()
{
    // The base destructor can still emit stateChanged for a running group, so the connections go
    // first.
    disconnect(this, nullptr, this, nullptr);
    m_scene = nullptr;
}

void CQtCustomAnimationGroup::onStateChanged(QAbstractAnimation::State newState,
                                             QAbstractAnimation::State oldState)
{
    // Resuming goes from Paused to Running and is not reported as another start.
    if (newState == QAbstractAnimation::Running && oldState == QAbstractAnimation::Stopped &&
        m_scene != nullptr)
        m_scene->onAnimationGroupStarted(this);
}

void CQtCustomAnimationGroup::onFinished()
{
    // The group may be gone when this call returns, so nothing here may touch members afterwards.
    if (m_scene != nullptr)
        m_scene->onAnimationGroupFinished(this);
}

} // namespace Poker::gui
