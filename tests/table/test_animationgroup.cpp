// The animation group of a table scene: the start reported once when it first runs, the finish
// once, a scene that deletes the group inside the finish report, and a group destroyed early.
#include "gui/table/cgamedatahelper.h"
#include "gui/table/cqtcustomanimationgroup.h"
#include "gui/table/ctablegraphicsdata.h"
#include "gui/table/ctablegraphicsscenebase.h"

#include <QMetaMethod>
#include <QPauseAnimation>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace animationgroup_test
{

using Poker::gui::CQtCustomAnimationGroup;

// What a scene is made over: a helper without stores, its drawing data and a listener.
struct CSceneInputs : Poker::gui::ITableGraphicsSceneEvents
{
    void onAnimationFinished(Poker::gui::CTableGraphicsSceneBase* /*scene*/) override {}
    Poker::CTableInfoPermanent table;
    Poker::gui::CGameDataHelper helper{table, 0, false, nullptr, nullptr};
    Poker::gui::CTableGraphicsData data{helper, false};
};

// A scene that acts only on its current group, as the table scene does, and deletes it when it
// finishes.
class CRecordingScene : private CSceneInputs, public Poker::gui::CTableGraphicsSceneBase
{
public:
    CRecordingScene() : CTableGraphicsSceneBase(data, nullptr, this) {}
    void onAnimationGroupStarted(CQtCustomAnimationGroup* group) override
    {
        started.push_back(group);
        if (group == current)
            ++startedCurrent;
    }
    void onAnimationGroupFinished(CQtCustomAnimationGroup* group) override
    {
        finished.push_back(group);
        if (group != current)
            return;
        current = nullptr;
        delete group;
        ++deleted;
    }

    CQtCustomAnimationGroup* current = nullptr;
    std::vector<CQtCustomAnimationGroup*> started;
    std::vector<CQtCustomAnimationGroup*> finished;
    int startedCurrent = 0;
    int deleted = 0;
};

CQtCustomAnimationGroup* newGroup(CRecordingScene& scene, int ms = 200)
{
    auto* group = new CQtCustomAnimationGroup(&scene);
    group->addAnimation(new QPauseAnimation(ms));
    return group;
}

TEST(AnimationGroup, MetaObjectAndItsTwoSlots)
{
    CRecordingScene scene;
    CQtCustomAnimationGroup group(&scene);
    const QMetaObject* meta = group.metaObject();
    EXPECT_STREQ(meta->className(), "Poker::gui::CQtCustomAnimationGroup");
    ASSERT_EQ(meta->methodCount() - meta->methodOffset(), 2);
    EXPECT_EQ(meta->method(meta->methodOffset()).methodSignature(),
              QByteArray("onStateChanged(QAbstractAnimation::State,QAbstractAnimation::State)"));
    EXPECT_EQ(meta->method(meta->methodOffset() + 1).methodSignature(), QByteArray("onFinished()"));
    EXPECT_EQ(group.parent(), nullptr);
    EXPECT_EQ(group.scene(), &scene);
}

TEST(AnimationGroup, StartOnceFinishOnceDeletedInTheReport)
{
    CRecordingScene scene;
    CQtCustomAnimationGroup* group = newGroup(scene);
    QPointer<CQtCustomAnimationGroup> watch(group);
    scene.current = group;
    group->start();
    group->pause();
    group->resume();
    group->pause();
    group->resume();
    EXPECT_EQ(scene.started, std::vector<CQtCustomAnimationGroup*>{group}) << "pause and resume add none";
    EXPECT_EQ(scene.startedCurrent, 1);
    EXPECT_TRUE(scene.finished.empty());
    // Driven to its end: the scene deletes the group inside the report; nothing of it is used after.
    group->setCurrentTime(group->duration());
    EXPECT_EQ(scene.finished.size(), 1u);
    EXPECT_EQ(scene.deleted, 1);
    EXPECT_TRUE(watch.isNull());
}

TEST(AnimationGroup, RunByTheAnimationTimerToItsEnd)
{
    CRecordingScene scene;
    CQtCustomAnimationGroup* group = newGroup(scene, 20);
    scene.current = group;
    group->start();
    EXPECT_TRUE(QTest::qWaitFor([&scene] { return scene.deleted == 1; }, 10000));
    EXPECT_EQ(scene.started.size(), 1u);
    EXPECT_EQ(scene.finished.size(), 1u);
}

TEST(AnimationGroup, StoppedBeforeItsEndReportsNoFinish)
{
    CRecordingScene scene;
    std::unique_ptr<CQtCustomAnimationGroup> group(newGroup(scene));
    group->start();
    group->stop();
    EXPECT_EQ(scene.started.size(), 1u);
    EXPECT_TRUE(scene.finished.empty());
    group->start();
    EXPECT_EQ(scene.started.size(), 2u) << "started again from stopped";
}

TEST(AnimationGroup, AGroupNotCurrentHasNoEffect)
{
    CRecordingScene scene;
    std::unique_ptr<CQtCustomAnimationGroup> stale(newGroup(scene));
    CQtCustomAnimationGroup* current = newGroup(scene);
    scene.current = current;
    stale->start();
    stale->setCurrentTime(stale->duration());
    EXPECT_EQ(scene.started.size(), 1u);
    EXPECT_EQ(scene.finished.size(), 1u);
    EXPECT_EQ(scene.startedCurrent, 0);
    EXPECT_EQ(scene.deleted, 0) << "the scene leaves a group that is not its current one";
    EXPECT_EQ(scene.current, current);
    delete current;
}

TEST(AnimationGroup, DestroyedEarlyReportsNothing)
{
    CRecordingScene scene;
    CQtCustomAnimationGroup* group = newGroup(scene);
    group->start();
    ASSERT_EQ(scene.started.size(), 1u);
    delete group;
    EXPECT_EQ(scene.started.size(), 1u);
    EXPECT_TRUE(scene.finished.empty()) << "its connections were removed before the base stopped it";
}

} // namespace animationgroup_test
