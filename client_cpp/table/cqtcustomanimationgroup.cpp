/*
 * Turns the state changes of a parallel animation group into start and end reports to its scene.
 * updateState opens a run by clearing m_endReported, then onStateChanged and onFinished both lead
 * to reportEnd, where the flag lets only the first of them through.
 */
#include "table/cqtcustomanimationgroup.h"

#include "table/ctablegraphicsscenebase.h"

#include <QPropertyAnimation>
#include <QtGlobal>

namespace Poker::gui
{

CQtCustomAnimationGroup::CQtCustomAnimationGroup(CTableGraphicsSceneBase* scene)
    : QParallelAnimationGroup(nullptr), m_scene(scene)
{
    // The assertion can be compiled out; qFatal below remains and ends the program.
    Q_ASSERT_X(m_scene != nullptr, "CQtCustomAnimationGroup", "m_scene != NULL");
    if (m_scene == nullptr)
        qFatal("m_scene != NULL");
    connect(this, &QAbstractAnimation::stateChanged, this, &CQtCustomAnimationGroup::onStateChanged);
    connect(this, &QAbstractAnimation::finished, this, &CQtCustomAnimationGroup::onFinished);
}

CQtCustomAnimationGroup::~CQtCustomAnimationGroup()
{
    // The base destructors may still signal a state change of a running group, which must not
    // reach this class's slots any more.
    disconnect(this, nullptr, this, nullptr);
    m_scene = nullptr;
}

void CQtCustomAnimationGroup::onStateChanged(QAbstractAnimation::State newState,
                                             QAbstractAnimation::State oldState)
{
    // Pausing and resuming match neither branch, so they report nothing.
    if (oldState == QAbstractAnimation::Stopped)
    {
        if (newState == QAbstractAnimation::Running && m_scene != nullptr)
            m_scene->onAnimationGroupStarted(this);
    }
    else if (newState == QAbstractAnimation::Stopped)
        reportEnd();
}

void CQtCustomAnimationGroup::updateState(QAbstractAnimation::State newState,
                                          QAbstractAnimation::State oldState)
{
    // Resuming from a pause is not a new run and keeps the flag. The loop counts down because
    // deleting a motion takes it out of the group and shifts the later indexes.
    if (oldState == QAbstractAnimation::Stopped)
    {
        m_endReported = false;
        // A motion whose item went before the run began has nothing to move: it goes, stopped,
        // rather than being started without its target.
        if (newState != QAbstractAnimation::Stopped)
            for (int i = animationCount() - 1; i >= 0; --i)
                if (auto* motion = qobject_cast<QPropertyAnimation*>(animationAt(i));
                    motion != nullptr && motion->targetObject() == nullptr)
                    delete motion;
    }
    // Comes last because the base class starts the child animations here.
    QParallelAnimationGroup::updateState(newState, oldState);
}

// Qt emits finished after the stop, which has reported the end already.
void CQtCustomAnimationGroup::onFinished()
{
    reportEnd();
}

void CQtCustomAnimationGroup::reportEnd()
{
    if (m_endReported || m_scene == nullptr)
        return;
    // Set before the call, so a stop caused by the scene's handler cannot report again.
    m_endReported = true;
    m_scene->onAnimationGroupFinished(this);
}

} // namespace Poker::gui
