// Hand-history settings, the clean-up of old hand histories, and the rules configuration.
#include "cdm/cclientdatamodel.h"
#include "cdm/handhistorycleanup.h"
#include "cdmtestmessages.h"

#include "catalogue/catalogue.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace handhistorytest
{

using lum::base::CStringUtf8;
namespace fs = std::filesystem;

Poker::cdm::CDataModelSeams noThread()
{
    Poker::cdm::CDataModelSeams s;
    s.startThread = false;
    return s;
}

TEST(HandHistoryFolder, IsTheBaseFolderAndTheLogin)
{
    Poker::cdm::CClientDataModel model(CStringUtf8(), CStringUtf8(), noThread());
    model.credentials().setCredentials("bob", "pw");
    EXPECT_EQ(model.getHandHistoryFolder(), "");
    model.setHandHistorySettings(true, "/hh", 3);
    EXPECT_EQ(model.getHandHistoryFolder(), "/hh/bob/");
    model.setHandHistorySettings(true, "/hh/", 3);
    EXPECT_EQ(model.getHandHistoryFolder(), "/hh/bob/");
    EXPECT_EQ(model.getHandHistoryBaseFolder(), "/hh/");
}

class OldHandHistories : public ::testing::Test
{
protected:
    OldHandHistories()
        : root(fs::temp_directory_path() /
               ("kav-hh-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<uintptr_t>(this))))
    {
        fs::create_directories(root / "HH" / "table");
        fs::create_directories(root / "outside");
    }
    ~OldHandHistories() override { fs::remove_all(root); }

    fs::path file(const fs::path& path, int ageDays)
    {
        std::ofstream(path) << "hand";
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(24 * ageDays + 1));
        return path;
    }

    fs::path root;
};

// Only old ".txt" files under HH go; a link to a file outside stays, and so does its target.
TEST_F(OldHandHistories, DeletesOnlyOldTextFilesUnderHH)
{
    const fs::path old = file(root / "HH" / "table" / "old.txt", 10);
    const fs::path fresh = file(root / "HH" / "fresh.txt", 1);
    const fs::path notText = file(root / "HH" / "old.log", 10);
    const fs::path outside = file(root / "outside" / "old.txt", 10);
    const fs::path beside = file(root / "old.txt", 10);
    fs::create_symlink(outside, root / "HH" / "link.txt");

    EXPECT_EQ(Poker::cdm::deleteOldHandHistories(CStringUtf8(root.string()), -1), 0);
    EXPECT_TRUE(fs::exists(old));
    EXPECT_EQ(Poker::cdm::deleteOldHandHistories(CStringUtf8(root.string()), 5), 1);
    EXPECT_FALSE(fs::exists(old));
    for (const fs::path& kept : {fresh, notText, outside, beside})
        EXPECT_TRUE(fs::exists(kept)) << kept;
    EXPECT_TRUE(fs::is_symlink(root / "HH" / "link.txt"));
    EXPECT_EQ(Poker::cdm::deleteOldHandHistories(CStringUtf8((root / "missing").string()), 5), 0);
}

// The rules come only from the lobby or the application server.
TEST(RulesConfig, TakenFromTheLobbyOnly)
{
    std::unique_ptr<Poker::CMessage> message = cdmtest::newMessage(154);
    Poker::cdm::CClientDataModel model(CStringUtf8(), CStringUtf8(), noThread());
    Poker::CLevelsConfig levels;
    Poker::CLevelTable table;
    table.m_name = "turbo";
    table.m_levels.push_back(Poker::CLevelStakes{10, 1});
    levels.m_levelTables.push_back(table);
    message->set("levelsConfig", levels);

    auto game = model.gameServers().findOrCreateByAddress({"127.0.0.1", 9}, 0, false, false);
    const Poker::CLevelsConfig before = model.miniConfig().levelsConfig();
    ASSERT_FALSE(before == levels);
    model.gameDispatcher().dispatch(*game, *message);
    EXPECT_EQ(model.miniConfig().levelsConfig(), before);
    model.lobbyDispatcher().dispatch(model.lobbyServer(), *message);
    EXPECT_EQ(model.miniConfig().levelsConfig(), levels);
    bool updated = false;
    while (auto n = model.notificationQueue().takeFront())
        updated = updated || n->kind() == Poker::cdm::CNotification::ntConfigUpdated;
    EXPECT_TRUE(updated);
}

} // namespace handhistorytest
