#pragma once
// The listener of a table scene: told when an animation the scene ran has ended.

namespace Poker::gui
{

class CTableGraphicsSceneBase;

class ITableGraphicsSceneEvents
{
public:
    virtual ~ITableGraphicsSceneEvents() = default;
    // Once per animation that ran to its end; never for a stopped one.
    virtual void onAnimationFinished(CTableGraphicsSceneBase* scene) = 0;
};

} // namespace Poker::gui
