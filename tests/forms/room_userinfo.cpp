// The user information panel over a started application manager against the local room, on both
// back ends: the logged-in account's nick, level and balances from the room, its avatar picture
// downloaded from the room by the manager's downloader, and the empty panel after the logout
// ("user-info-room.png", "user-info-room-quick.png").
#include "../clientcore/appmanagertestsupport.h"
#include "../room/roomtestsupport.h"
#include "hostwindow.h"
#include "roomappstart.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "clientcore/appmanager/cappaccountstate.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/notify/cnotificationpump.h"
#include "clientcore/updates/ccachefolder.h"
#include "forms/lobbypanels/iuserinfopanel.h"
#include "gui/base/avatars.h"
#include "scl/base/sclimage.h"
#include "utils/pokerformatter.h"

#include <QColor>
#include <QFile>
#include <QImage>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

namespace roomuserinfotest
{

using lum::base::CStringUtf8;
using Poker::scl::WIN;

std::string textOf(Poker::scl::IStatic& control)
{
    CStringUtf8 value;
    if (WIN(&control)->isWindow())
        WIN(&control)->getText(value);
    return std::string(value.c_str(), value.size());
}

bool shown(Poker::scl::IStatic& control)
{
    return WIN(&control)->isWindow() && !WIN(&control)->isHidden();
}

class RoomUserInfo : public ::testing::TestWithParam<int>
{
protected:
    RoomUserInfo() : m_room({"--http-root", roomWww()}, {{"alice", "pw-Secret-91", "", ""}}) {}
    // The room's own web files, beside its program.
    static std::string roomWww()
    {
        return (std::filesystem::path(LOCALROOM_EXECUTABLE).parent_path() / "data" / "www").string();
    }
    void SetUp() override
    {
        ASSERT_TRUE(roomapptest::startApp(m_room, m_home, m_manager, m_windows, m_mainWindow));
        ASSERT_TRUE(roomapptest::logIn(m_room, m_manager, "alice", "pw-Secret-91",
                                       [&]
                                       {
                                           const Poker::cc::CAppAccountState* state =
                                               m_manager.accountState();
                                           return state != nullptr && state->isAccountSeen() &&
                                                  model().account().money('R') > 0;
                                       }));
        // The pictures are read from the manager's avatar cache, where its downloader puts them.
        ASSERT_NE(m_manager.avatarCacheFolder(), nullptr);
        Poker::gui::setAvatarCacheFolder(m_manager.avatarCacheFolder()->path());
    }
    void TearDown() override
    {
        m_host.reset();
        Poker::gui::setAvatarCacheFolder(CStringUtf8());
        Poker::cc::CAppManager::setInstance(nullptr);
        m_manager.stopApp();
    }
    Poker::cdm::CClientDataModel& model() { return *m_manager.dataModel(); }

    roomtest::Room m_room;
    appmanagertest::CManagerHome m_home;
    appmanagertest::CFakeWindows m_windows;
    appmanagertest::CFakeMainWindow m_mainWindow;
    Poker::cc::CAppManager m_manager{nullptr};
    std::unique_ptr<kavtest::CHostWindow> m_host;
};

TEST_P(RoomUserInfo, ShowsTheAccountsNickLevelBalancesAndAvatarAndEmptiesAtLogout)
{
    m_host = std::make_unique<kavtest::CHostWindow>(GetParam(), &model(), m_manager.notificationPump());
    Poker::forms::IUserInfoPanel* panel = nullptr;
    ASSERT_NE(m_host->addPanel(
                  [&]
                  {
                      panel = Poker::forms::IUserInfoPanel::create(GetParam(), &model(),
                                                                   m_manager.notificationPump(), false, "");
                      return panel ? panel->userInfoPanel() : nullptr;
                  }),
              nullptr);
    const Poker::cdm::CAccountInfo account = model().account().info();
    EXPECT_NE(textOf(panel->nick()).find(std::string(account.nickName.c_str())), std::string::npos)
        << textOf(panel->nick());
    const auto levels = model().playerLevels();
    const auto level = levels.find(static_cast<uint32_t>(account.playerLevel));
    EXPECT_EQ(textOf(panel->levelText()),
              level == levels.end() ? std::string() : std::string(level->second.m_name.c_str()));
    EXPECT_TRUE(shown(panel->levelLabel()));
    // One row per currency the layout has: the room's balances, formatted.
    ASSERT_FALSE(panel->moneyRows().empty());
    bool real = false;
    for (const auto& row : panel->moneyRows())
    {
        EXPECT_TRUE(shown(*row->value)) << char(row->moneyType);
        const CStringUtf8 expected = Poker::utils::formatFunds(model().account().money(row->moneyType),
                                                               row->moneyType, true, true, false);
        EXPECT_EQ(textOf(*row->value), std::string(expected.c_str())) << char(row->moneyType);
        real = real || row->moneyType == 'R';
    }
    EXPECT_TRUE(real);
    // The account's avatar is one of the room's pictures, which its web side serves: the panel asks
    // the manager's downloader for it, then shows the downloaded file instead of the nick's letter.
    const uint32_t avatarId = account.avatar;
    EXPECT_GE(avatarId, 1001u);
    EXPECT_LE(avatarId, 1004u);
    const std::string served =
        roomWww() + "/avatars/" + std::to_string(avatarId % 1000) + "/" + std::to_string(avatarId) + ".png";
    const QImage room(QString::fromStdString(served));
    ASSERT_FALSE(room.isNull()) << served;
    // Two points of the picture as the panel shows it (the round mask keeps both): the centre and
    // the middle of the left half; the nick's letter on the skin's disc matches neither.
    const auto at = [](const QImage& image, int point)
    { return image.pixelColor(image.width() / (point == 0 ? 2 : 4), image.height() / 2); };
    const auto near = [](const QColor& a, const QColor& b)
    {
        return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) < 24 &&
               std::abs(a.green() - b.green()) < 24 && std::abs(a.blue() - b.blue()) < 24;
    };
    const auto showsTheRoomsPicture = [&]
    {
        const Poker::scl::CImage* avatar = panel->avatar().currentStateImage();
        if (avatar == nullptr || avatar->isEmpty())
            return false;
        const QImage image = avatar->qPixmap().toImage();
        return near(at(image, 0), at(room, 0)) && near(at(image, 1), at(room, 1));
    };
    EXPECT_TRUE(roomapptest::until(showsTheRoomsPicture));
    const std::string cached(Poker::gui::avatarFilePath(Poker::gui::avatarCacheFolder(), avatarId).c_str());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(cached))) << cached;
    m_host->show();
    EXPECT_FALSE(
        m_host->saveScreenshot(GetParam() == 0 ? "user-info-room" : "user-info-room-quick").isEmpty());

    model().logout(m_manager.requester());
    EXPECT_TRUE(roomapptest::until([&] { return textOf(panel->nick()).empty(); }));
    for (const auto& row : panel->moneyRows())
        EXPECT_FALSE(shown(*row->value)) << char(row->moneyType);
}

INSTANTIATE_TEST_SUITE_P(BackEnds, RoomUserInfo, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info)
                         { return std::string(info.param == 0 ? "Widgets" : "Quick"); });

} // namespace roomuserinfotest
