// The animation group of a table scene: the start reported once when it first runs, the end once
// per run (at its end, or at a stop before it, also one Qt makes when a member is overtaken), a
// scene that deletes the group after the report, and a group destroyed early.
#include "table/cgamedatahelper.h"
#include "table/cqtcustomanimationgroup.h"
#include "table/ctablegraphicsdata.h"
#include "table/ctablegraphicsscenebase.h"

#include <QCoreApplication>
#include <QMetaMethod>
#include <QPauseAnimation>
#include <QPointer>
#include <QPropertyAnimation>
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

// A scene that acts only on its current group, as the table scene does, and deletes it later when
// it ends.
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
        group->deleteLater();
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
    // Driven to its end: one report though Qt emits both the stop and finished.
    group->setCurrentTime(group->duration());
    EXPECT_EQ(scene.finished, std::vector<CQtCustomAnimationGroup*>{group});
    EXPECT_EQ(scene.deleted, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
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

// Qt emits no finished signal for a stop before the end; the group still reports its end, once
// per run, so that the scene never waits for a group that will not run again.
TEST(AnimationGroup, StoppedBeforeItsEndReportsItsEnd)
{
    CRecordingScene scene;
    std::unique_ptr<CQtCustomAnimationGroup> group(newGroup(scene));
    group->start();
    group->setCurrentTime(50);
    group->stop();
    EXPECT_EQ(scene.started.size(), 1u);
    EXPECT_EQ(scene.finished, std::vector<CQtCustomAnimationGroup*>{group.get()});
    group->stop();
    EXPECT_EQ(scene.finished.size(), 1u) << "a stopped group stops no more";
    group->start();
    EXPECT_EQ(scene.started.size(), 2u) << "started again from stopped";
    group->pause();
    group->stop();
    EXPECT_EQ(scene.finished.size(), 2u) << "a paused group stopped ends its second run";
}

// Two members moving the same property of one object: when the second starts, Qt stops the whole
// group from inside the group's own start. The end is reported there, and the scene's deleteLater
// leaves the group whole until Qt's calls are done.
TEST(AnimationGroup, AGroupStoppedByQtWhileStartingReportsItsEnd)
{
    CRecordingScene scene;
    QObject target;
    target.setProperty("level", 0);
    auto* group = new CQtCustomAnimationGroup(&scene);
    QPointer<CQtCustomAnimationGroup> watch(group);
    for (int i = 0; i < 2; ++i)
    {
        auto* move = new QPropertyAnimation(&target, "level");
        move->setStartValue(0);
        move->setEndValue(10);
        move->setDuration(200);
        group->addAnimation(move);
    }
    group->start();
    EXPECT_EQ(group->state(), QAbstractAnimation::Stopped);
    EXPECT_TRUE(scene.started.empty()) << "stopped before Qt reports it running";
    EXPECT_EQ(scene.finished, std::vector<CQtCustomAnimationGroup*>{group});
    // Every run ends so, and each is reported.
    scene.current = group;
    group->start();
    EXPECT_EQ(scene.finished, (std::vector<CQtCustomAnimationGroup*>{group, group}));
    EXPECT_EQ(scene.deleted, 1);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(watch.isNull());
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
