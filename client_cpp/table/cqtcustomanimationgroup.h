#pragma once
// One step of a table animation: a parallel group that tells the scene which made it when it
// really starts running and when it ends, once per run. Any stop ends it: at its end, or before
// it (Qt stops a whole group when one of its property animations is overtaken by another on the
// same object and property), where Qt emits no finished signal. A stop may come from inside Qt's
// own calls on the group, so the scene must not delete the group inside the end report (it uses
// deleteLater); a group destroyed earlier reports nothing.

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

protected:
    // A run begins here, before any signal: Qt may stop the group inside its own start, and then
    // emits no change to Running.
    void updateState(QAbstractAnimation::State newState, QAbstractAnimation::State oldState) override;

private:
    void reportEnd();

    CTableGraphicsSceneBase* m_scene;
    bool m_endReported = false;
};

} // namespace Poker::gui
