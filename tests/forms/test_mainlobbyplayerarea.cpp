// The lobby's player area pictures (the avatar from the cache or the skin, the rating image) and the
// go-to of a tournament list (offscreen, over the recording model and manager with real stores).
#include "mainlobbymodel.h"

#include "gui/base/avatars.h"
#include "scl/ui/widgets/cgrid.h"

#include <QColor>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

using namespace lobbytest;
using Poker::forms::CMainLobby;
using Poker::scl::WIN;

namespace
{

// Null stands for a missing label as well as for a label without a picture, so tests that need the
// difference check the label first.
const Poker::scl::CImage* shownImage(Poker::scl::IStatic* label)
{
    return label != nullptr ? label->currentStateImage() : nullptr;
}

class MainLobbyPlayerArea : public MainLobbyLists
{
protected:
    void TearDown() override
    {
        // The folder is set through a free function and would outlast the fixture. It is emptied
        // so that a later test does not look into a temporary directory that is already gone.
        Poker::gui::setAvatarCacheFolder(lum::base::CStringUtf8());
        MainLobbyLists::TearDown();
    }
    // Only the model is told of the login, after the lobby has started. Nothing is refreshed here,
    // so a test calls updatePlayerInfo to bring the player's data onto the controls.
    CMainLobby& loggedInLobby()
    {
        CMainLobby& lobby = start();
        m_model.loggedIn = true;
        m_model.name = "ann";
        return lobby;
    }
    static constexpr int kAvatar = 40128;
    static constexpr int kRatingImage = 40131;
};

} // namespace

TEST_F(MainLobbyPlayerArea, TheAvatarComesFromTheCacheOrTheSkinAndANewerFileIsAskedFor)
{
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    const lum::base::CStringUtf8 folder(cache.path().toUtf8().constData());
    Poker::gui::setAvatarCacheFolder(folder);
    const uint32_t cached = 1234;
    // The path comes from avatarFilePath rather than from a layout assumed here. Its directory has
    // to be made first, because QImage::save creates none.
    const QString file = QString::fromUtf8(Poker::gui::avatarFilePath(folder, cached).c_str());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    // One solid colour, so the middle pixel stays pure red when the picture is scaled from 40 by
    // 40 to the label's size.
    QImage red(40, 40, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(file));

    struct
    {
        const char* what;
        uint32_t avatar;
        // The file's red in the middle (else the skin's picture with the initial drawn).
        bool fromCache;
    } const cases[] = {
        {"no avatar", 0, false},
        {"an avatar not cached yet", 777, false},
        {"a cached avatar", cached, true},
    };
    CMainLobby& lobby = loggedInLobby();
    Poker::scl::IStatic* avatar = lobby.playerStatic(kAvatar);
    ASSERT_NE(avatar, nullptr);
    const Poker::scl::CPosition area = WIN(avatar)->clientRect();
    for (const auto& c : cases)
    {
        // The model adds to these lists, so they are emptied to leave just this round's requests
        // for the checks below.
        m_model.posted.clear();
        m_model.postedObjects.clear();
        m_model.avatar = c.avatar;
        lobby.updatePlayerInfo();
        const Poker::scl::CImage* image = shownImage(avatar);
        ASSERT_NE(image, nullptr) << c.what;
        EXPECT_EQ(image->width(), area.width) << c.what;
        EXPECT_EQ(image->height(), area.height) << c.what;
        const QColor middle = image->qPixmap().toImage().pixelColor(area.width / 2, area.height / 2);
        EXPECT_EQ(middle == QColor(255, 0, 0), c.fromCache) << c.what;
        // Avatar 0 means there is nothing to ask for. Any other id posts exactly one request
        // carrying that id, and this includes the cached 1234: its file is shown at once and a
        // newer one is still asked for.
        if (c.avatar == 0)
        {
            EXPECT_TRUE(m_model.posted.empty()) << c.what;
        }
        else
        {
            ASSERT_EQ(m_model.posted, std::vector<int>{Poker::cdm::CNotification::ntAvatarRequested})
                << c.what;
            EXPECT_EQ(m_model.postedObjects, std::vector<uint32_t>{c.avatar}) << c.what;
        }
    }
    // Logged out the picture goes with the avatar.
    m_model.loggedIn = false;
    lobby.updatePlayerInfo();
    EXPECT_EQ(shownImage(avatar), nullptr);
    EXPECT_TRUE(WIN(avatar)->isHidden());
}

TEST_F(MainLobbyPlayerArea, TheOwnAvatarDownloadedLaterReplacesThePictureWithoutAnotherRequest)
{
    QTemporaryDir cache;
    ASSERT_TRUE(cache.isValid());
    const lum::base::CStringUtf8 folder(cache.path().toUtf8().constData());
    Poker::gui::setAvatarCacheFolder(folder);
    const uint32_t own = 4321;
    CMainLobby& lobby = loggedInLobby();
    Poker::scl::IStatic* avatar = lobby.playerStatic(kAvatar);
    ASSERT_NE(avatar, nullptr);
    const Poker::scl::CPosition area = WIN(avatar)->clientRect();
    // Without a picture this gives an invalid QColor, which does not equal red. The size is taken
    // once, so the sampled point is the same before and after the download.
    const auto middle = [&]
    {
        const Poker::scl::CImage* image = shownImage(avatar);
        return image != nullptr ? image->qPixmap().toImage().pixelColor(area.width / 2, area.height / 2)
                                : QColor();
    };
    m_model.avatar = own;
    lobby.updatePlayerInfo();
    EXPECT_NE(middle(), QColor(255, 0, 0)) << "not cached yet: the skin's picture";

    // The downloader stores the file and tells of it.
    const QString file = QString::fromUtf8(Poker::gui::avatarFilePath(folder, own).c_str());
    ASSERT_TRUE(QDir().mkpath(QFileInfo(file).path()));
    QImage red(40, 40, QImage::Format_ARGB32);
    red.fill(QColor(255, 0, 0));
    ASSERT_TRUE(red.save(file));
    // Drops the request that the first updatePlayerInfo made for the uncached avatar, so the last
    // check sees only what the download notifications cause.
    m_model.posted.clear();
    const auto downloaded = [](uint32_t id)
    {
        auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntAvatarDownloaded);
        n->setObjectId(id);
        return n;
    };
    // The file of the own avatar is already on disk here, so only the id in the notification can
    // keep the old picture in place.
    lobby.queueNotification(downloaded(own + 1).get());
    EXPECT_NE(middle(), QColor(255, 0, 0)) << "another player's avatar";
    lobby.queueNotification(downloaded(own).get());
    EXPECT_EQ(middle(), QColor(255, 0, 0));
    EXPECT_TRUE(m_model.posted.empty()) << "a download asks for nothing again";
}

TEST_F(MainLobbyPlayerArea, TheRatingImageShowsTheLevelWithItsNameAsTooltip)
{
    CMainLobby& lobby = loggedInLobby();
    Poker::scl::IStatic* rating = lobby.playerStatic(kRatingImage);
    ASSERT_NE(rating, nullptr);
    // Level 0 has no image and hides the control. It comes first so that the loop also proves the
    // control is shown again.
    m_model.vip = 0;
    lobby.updatePlayerInfo();
    EXPECT_TRUE(WIN(rating)->isHidden());
    std::vector<QImage> levels;
    for (int vip : {1, 2})
    {
        m_model.vip = vip;
        lobby.updatePlayerInfo();
        EXPECT_FALSE(WIN(rating)->isHidden()) << vip;
        const Poker::scl::CImage* image = shownImage(rating);
        ASSERT_NE(image, nullptr) << vip;
        levels.push_back(image->qPixmap().toImage());
    }
    // Each level its own cell of the skin's strip.
    EXPECT_NE(levels[0], levels[1]);
}

TEST_F(MainLobbyPlayerArea, OnATournamentListGoToAndADoubleClickOpenTheTournamentsLobby)
{
    CMainLobby& lobby = start();
    m_manager.loggedIn = true;
    m_model.tournaments.applyTournamentsList({tournament(11, 'M', "First"), tournament(12, 'M', "Second")});
    showTab(lobby, 32);
    lobby.queueNotification(
        std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntTournamentsListUpdated)
            .get());
    Poker::scl::CGrid& grid = *lobby.visibleGrid(32);
    ASSERT_EQ(lobby.tournaments().FltCount(), 2u);
    // The id is read from the filtered list at row 1, so the test does not depend on the order in
    // which the list sorts the two tournaments.
    const uint32_t second = lobby.tournaments().FltAt(1).m_id;

    // Nothing selected: nothing opens.
    lobby.buttonClicked(lobby.button(10808));
    EXPECT_TRUE(m_manager.openedTournaments.empty());

    // Selecting a row from code does not report the change, so the selection handler is called by
    // hand as a click would cause it.
    grid.selectRow(1);
    lobby.gridSelChanged(&grid, 1, -1);
    lobby.gridRowDblClicked(&grid, 1, 0);
    // Posted calls are run before the check, so an opening that the double click puts off has
    // happened by then.
    runPosted();
    EXPECT_EQ(m_manager.openedTournaments, std::vector<uint32_t>{second});
    lobby.buttonClicked(lobby.button(10808));
    // The button opens the same tournament a second time: the lobby passes on each request and
    // does not drop a repeated one.
    EXPECT_EQ(m_manager.openedTournaments, (std::vector<uint32_t>{second, second}));
    EXPECT_TRUE(m_manager.openedTables.empty());
}
