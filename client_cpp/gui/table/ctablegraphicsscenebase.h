#pragma once
// The Qt scene a table is drawn in. Here only what its animation groups report to it; the scene
// that creates, places and animates the items derives from it.

#include <QGraphicsScene>

namespace Poker::gui
{

class CQtCustomAnimationGroup;

class CTableGraphicsSceneBase : public QGraphicsScene
{
public:
    explicit CTableGraphicsSceneBase(QObject* parent = nullptr);
    ~CTableGraphicsSceneBase() override;

    // The group went from stopped to running.
    virtual void onAnimationGroupStarted(CQtCustomAnimationGroup* group);
    // The group finished; the scene may delete it here.
    virtual void onAnimationGroupFinished(CQtCustomAnimationGroup* group);
};

} // namespace Poker::gui
