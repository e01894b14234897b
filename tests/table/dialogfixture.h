/*
 * Opens table windows in a running Qt application and captures what they report. SetUp puts two
 * hooks on the window base, a sound player factory and an orientation source; both capture the
 * fixture, so TearDown destroys the windows before it clears the hooks. open() builds, loads and
 * shows a window and keeps it in m_dialogs. The test then drives it and reads the counters and
 * lists filled by the overrides. Sounds go another way: the player adds file paths to the
 * fixture's m_played, and playedIds() turns them back into ids.
 */
#pragma once
// What the table window base's tests share: a window derived from the base with the poker helper,
// drawing data and a test scene, over the content's table skin and the recording data model's
// stores; a recording media player behind the table sounds, a fixed screen orientation, and the
// Hold'em hand of the table fixtures fed into the games store message by message.
#include "messageboxresponder.h"
#include "scenefixture.h"
#include "sessiondouble.h"
#include "timerdriver.h"

#include "cdm/cnotification.h"
#include "gui/base/cskinsmanagermaps.h"
#include "table/ctabledialogbase.h"
#include "logic/cgameparameters.h"

#include "lum/base/conversions.h"
#include "scl/base/scltimer.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QTest>
#include <QWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace dialogtest
{

using lum::base::CStringUtf8;
using Poker::CAnimationEvent;
using Poker::CClientGameState;
using Poker::gui::CTableDialogBase;
using Poker::testsupport::CTableFixtures;

// The sound files the table played, by the provider's file of each id.
class CRecordingPlayer : public Poker::cc::ISoundPlayer
{
public:
    // Keeps a reference, so the list must outlive the player; the fixture passes its own m_played.
    explicit CRecordingPlayer(std::vector<std::string>& played) : m_played(played) {}
    bool play(const CStringUtf8& path, int /*volume*/) override
    {
        m_played.push_back(path.toStdString());
        return true;
    }
    // Nothing is really played, so a sound counts as over as soon as it is asked for.
    bool isFinished() const override { return true; }

private:
    std::vector<std::string>& m_played;
};

// A scene whose animations the test runs to their end.
class CWindowScene : public scenetest::CTestScene
{
public:
    using scenetest::CTestScene::CTestScene;
};

class CTestTableDialog : public CTableDialogBase
{
public:
    CTestTableDialog(Poker::cdm::IClientSessionState* session, const Poker::CTableInfoPermanent& table)
        : CTableDialogBase(session, nullptr, nullptr, table)
    {
        // The fixture holds each window in a unique_ptr; a window that deleted itself on closing
        // would be destroyed a second time there.
        m_deleteOnClose = false;
    }

    uint64_t catchUpStates() const override { return catchUp; }

    std::unique_ptr<Poker::gui::CGameDataHelperBase>
    createDataHelper(const Poker::CTableInfoPermanent& tableInfo, int playerEntryIdx, bool isReplay) override
    {
        auto helper = std::make_unique<Poker::gui::CGameDataHelper>(tableInfo, playerEntryIdx, isReplay);
        // Set before the helper is handed over, so whatever is later built from the helper already
        // finds the layout chosen for the game type.
        helper->m_isChineseLayout = Poker::CGameParameters::isChineseFamilyGame(tableInfo.m_gameType);
        return helper;
    }
    std::unique_ptr<Poker::gui::CTableGraphicsDataBase> createGraphicsData() override
    {
        // Dereferences m_dataHelper, so the helper has to exist first; the scene below needs this
        // drawing data in the same way.
        return std::make_unique<Poker::gui::CTableGraphicsData>(*m_dataHelper, m_dataHelper->isReplay());
    }
    std::unique_ptr<Poker::gui::CTableGraphicsSceneBase> createGraphicsScene() override
    {
        return std::make_unique<CWindowScene>(*m_graphicsData, this, this);
    }
    void LoadSkin() override
    {
        // Counted before the possible throw, so failed attempts are included; with failSkin set
        // the base never starts loading.
        ++skinLoads;
        if (failSkin)
            throw lum::base::ELogicError("table-graphics-loader.error");
        CTableDialogBase::LoadSkin();
    }
    void beforeNextStep() override { ++steps; }
    void prepareAnimation(const CAnimationEvent& event) override
    {
        prepared.push_back(event.m_type);
        CTableDialogBase::prepareAnimation(event);
    }
    bool stopAtStoredState() override { return stopAtStored; }
    bool canJumpToNewGame() override { return jumpToNewGame; }
    void onTurnTimeExpired() override { ++expiries; }
    void onSeatHover(uint64_t seat, const Poker::scl::CPoint& /*point*/) override
    {
        hovered.push_back(seat);
        // The base handler is not called: the seat is logged and stored in the helper directly,
        // and the point is ignored.
        m_dataHelper->m_seatHovered = seat;
    }
    CStringUtf8 tournamentBlindsText(const CStringUtf8& format, const CStringUtf8& current,
                                     const CStringUtf8& next) const override
    {
        // The blinds are fixed, so the expected text depends only on the format and the two names:
        // for "A" and "B" the arguments are A, 10/20, B, 20/40.
        return lum::base::formatPlaceholders(format, current, CStringUtf8("10/20"), next,
                                             CStringUtf8("20/40"));
    }
    void reportTableInPlay(bool active) override { inPlay.push_back(active); }
    void reportTurnTime(int ms) override { turnTimes.push_back(ms); }

    // The casts here and in the two accessors below are unchecked. They hold because the create
    // methods above make exactly these types, and they need a window whose parts have been
    // created.
    CWindowScene* scene() const { return static_cast<CWindowScene*>(m_graphicsScene.get()); }
    Poker::gui::CGameDataHelper& helper() const
    {
        return static_cast<Poker::gui::CGameDataHelper&>(*m_dataHelper);
    }
    Poker::gui::CTableGraphicsData& data() const
    {
        return static_cast<Poker::gui::CTableGraphicsData&>(*m_graphicsData);
    }
    CStringUtf8 windowCaption() const { return m_windowCaption; }
    const Poker::CTableInfoPermanent& helperTable() const { return m_tableInfo; }

    using CTableDialogBase::handleEventWithoutAnimation;
    using CTableDialogBase::updateSeatShiftFromPreferred;

    int skinLoads = 0;
    bool failSkin = false;
    int steps = 0;
    std::vector<int> prepared;
    uint64_t catchUp = 0;
    bool stopAtStored = false;
    bool jumpToNewGame = true;
    int expiries = 0;
    std::vector<uint64_t> hovered;
    std::vector<bool> inPlay;
    std::vector<int> turnTimes;
};

class DialogTest : public scenetest::SceneTest
{
protected:
    void SetUp() override
    {
        SceneTest::SetUp();
        m_played.clear();
        CTableDialogBase::setSoundPlayerFactory([this]
                                                { return std::make_unique<CRecordingPlayer>(m_played); });
        // The member is read at each call, so a test can change m_screenOrientation while a window
        // is open.
        CTableDialogBase::setScreenOrientationSource([this] { return m_screenOrientation; });
        // These texts belong to a manager shared by the whole process, so a change would leak into
        // later tests unless restored.
        m_skinStrings = &Poker::gui::CClientTableSkinsManager::instance().getManager(0)->m_strings;
    }
    void TearDown() override
    {
        m_dialogs.clear();
        // No event loop runs at this point, so objects queued with deleteLater() would stay alive;
        // this deletes them while the hooks and the session still exist.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        restoreSkinTexts();
        CTableDialogBase::setSoundPlayerFactory({});
        CTableDialogBase::setScreenOrientationSource({});
        SceneTest::TearDown();
    }

    // The table skin's texts with these lines added (restored at the end of the test).
    void addSkinTexts(const std::vector<CStringUtf8>& extra)
    {
        std::vector<CStringUtf8> lines;
        QFile file(tableskin::skinDir() + "/strings.txt");
        if (file.open(QIODevice::ReadOnly))
            for (const QByteArray& line : file.readAll().split('\n'))
                lines.emplace_back(line.toStdString());
        // The added lines follow the file's own. If the file can't be opened, the added lines are
        // all that gets loaded.
        lines.insert(lines.end(), extra.begin(), extra.end());
        m_skinStrings->loadLines(lines);
        m_skinTextsChanged = true;
    }
    void restoreSkinTexts()
    {
        if (m_skinTextsChanged)
            m_skinStrings->load(utf8(tableskin::skinDir() + "/strings.txt"));
        // Cleared so that a second call, such as TearDown's after a test restored the texts
        // itself, does not read the file again.
        m_skinTextsChanged = false;
    }

    // A window of the table (entry 0), made and loaded as the program opens one; animation and
    // sound as asked, the window shown and active.
    CTestTableDialog& open(const Poker::CTableInfoPermanent& table, bool animation = false, bool sound = true,
                           bool replay = false)
    {
        auto dialog = std::make_unique<CTestTableDialog>(&m_session, table);
        // Animation, sound and game data are set before the form is created, so they are in place
        // while it loads.
        dialog->setAnimation(animation);
        dialog->setSound(sound);
        dialog->setupGameData(table, 0, replay);
        dialog->createTopLevelForm(nullptr);
        // Taken before the move: the pointer changes owner but the window stays at its address, so
        // the reference remains valid until TearDown.
        CTestTableDialog& d = *dialog;
        m_dialogs.push_back(std::move(dialog));
        if (!d.isWindow())
        {
            // The method returns a reference, so a fatal assertion can't be used here. The failure
            // is recorded with the texts of the boxes shown, and the test goes on with the
            // unloaded window.
            ADD_FAILURE() << "the window did not load: " << m_boxes.texts().join(" | ").toStdString();
            return d;
        }
        if (auto* widget = qobject_cast<QWidget*>(d.qObject()))
        {
            widget->show();
            widget->activateWindow();
            QApplication::setActiveWindow(widget);
            // Activation arrives through the event loop, so wait for it, at most two seconds; a
            // timeout fails the test but still returns the window.
            EXPECT_TRUE(QTest::qWaitForWindowActive(widget, 2000));
        }
        return d;
    }

    CTestTableDialog& openHoldem(bool animation = false, bool sound = true)
    {
        return open(m_fixtures.addCashTable(CTableFixtures::kCashTableId, 'H', 'U', 5, 10, 6), animation,
                    sound);
    }

    // Sound ids played, from the provider's files.
    std::vector<int> playedIds(const CTestTableDialog& dialog) const
    {
        // Keeps the playing order and repeats. A path that matches no file is dropped, and for a
        // file shared by several ids the first one met is reported. With 3 = a.wav, playing a.wav,
        // x.wav, a.wav gives 3, 3.
        std::vector<int> ids;
        for (const std::string& path : m_played)
            for (const auto& [id, file] : dialog.soundFiles())
                if (file.toStdString() == path)
                {
                    ids.push_back(id);
                    break;
                }
        return ids;
    }

    // Runs the event loop for about 20 ms, so timers that fall due in that time fire as well as
    // posted events.
    static void runPosted() { QTest::qWait(20); }

    // Any box a window opens is answered, so that no test waits for a click.
    Poker::testsupport::CMessageBoxResponder m_boxes;
    Poker::testsupport::CSessionDouble m_session;
    std::vector<std::string> m_played;
    int m_screenOrientation = CTableDialogBase::kLandscape;
    Poker::CLocalizedStringBundle* m_skinStrings = nullptr;
    bool m_skinTextsChanged = false;
    // Declared last and so destroyed first, before the session and the sound list that the windows
    // refer to.
    std::vector<std::unique_ptr<CTestTableDialog>> m_dialogs;
};

} // namespace dialogtest
