#pragma once
// One step of a table animation: a parallel group that tells the scene which made it when it
// really starts running and when it finishes. The scene may delete the group inside the finish
// report; a group destroyed earlier reports nothing.

#include <QAbstractAnimation>
#include <QParallelAnimationGroup>

namespace Poker::gui
{

class CTableGraphicsSceneBase;

class CQtCustomAnimationGroup : public QParallelAnimationGroup
{
    Q_OBJECT

public:
    // The scene must not be null.
    explicit CQtCustomAnimationGroup(CTableGraphicsSceneBase* scene);
    ~CQtCustomAnimationGroup() override;

    CTableGraphicsSceneBase* scene() const { return m_scene; }

public Q_SLOTS:
    void onStateChanged(QAbstractAnimation::State newState, QAbstractAnimation::State oldState);
    void onFinished();

private:
    CTableGraphicsSceneBase* m_scene;
};

} // namespace Poker::gui
