// The player's server-held options against the local room: options written at one login come
// back at the next, and the older local copies are deleted only once the room accepted them.
#include "../cdm/datamodelharness.h"
#include "roomtestsupport.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappgameoptionsmodel.h"
#include "clientcore/appmanager/cappserveroptions.h"
#include "clientcore/appmanager/cfavoriteseats.h"
#include "clientcore/appmanager/cplayernotes.h"
#include "clientcore/settings/cappsettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace roomoptions_test
{

using cdmtest::CNotification;
using cdmtest::Harness;
using lum::base::CStringUtf8;
using Poker::cc::CAppGameOptions;
using Poker::cc::CAppSettings;

const char* const kPassword = "pw-Options-52";

// One client run's options: the game options over the data model and the answer handling.
struct CClientOptions
{
    explicit CClientOptions(Poker::cdm::CClientDataModel& model) : modelAdapter(model, this) {}

    Poker::cc::CAppGameOptionsModel modelAdapter;
    CAppGameOptions options{modelAdapter};
    Poker::cc::CPlayerNotes notes;
    Poker::cc::CFavoriteSeats seats;
    Poker::cc::CAppServerOptions server{options, notes, seats, modelAdapter};
    int optionsChanged = 0;
};

class RoomOptions : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_settingsDir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_settingsDir.path());
    }

    void start(const std::vector<std::string>& roomArgs)
    {
        m_room = std::make_unique<roomtest::Room>(
            roomArgs, std::vector<roomtest::AccountSpec>{{"alice", kPassword, "", ""}});
        m_h.onNotification = [this](const CNotification& n)
        {
            if (m_client && n.kind() == CNotification::ntResponse && n.requester() == m_client.get() &&
                n.message() != nullptr && n.secondMessage() != nullptr)
                m_client->server.onResponse(*n.secondMessage(), *n.message());
        };
        m_h.create(m_room->lobbyPort(), m_room->caPem());
        ASSERT_TRUE(m_h.until([&] { return cdmtest::startedUp(m_h); }));
    }

    // Logs in with a new client run's options, reads the player's keys and asks for the full list.
    void logIn()
    {
        m_client = std::make_unique<CClientOptions>(m_h.model());
        m_client->server.m_postOptionsChanged = [this] { ++m_client->optionsChanged; };
        m_h.model().login("alice", kPassword, CStringUtf8(), '_', nullptr);
        ASSERT_TRUE(
            m_h.until([&] { return m_h.model().isAuthorized() && !m_h.model().hasPendingRequests(0); }));
        m_playerId = m_h.model().account().playerId();
        m_client->options.loadPlayerOptions();
        m_h.model().requestFullPlayerOptionsList(m_client.get());
        settle();
    }

    void logOut()
    {
        m_h.model().logout(nullptr);
        ASSERT_TRUE(
            m_h.until([&] { return !m_h.model().isAuthorized() && !m_h.model().hasPendingRequests(0); }));
        m_client->options.resetAtLogout();
    }

    void settle()
    {
        ASSERT_TRUE(m_h.until([&] { return !m_h.model().hasPendingRequests(0); }));
    }

    CStringUtf8 rebuyKey() const { return CAppGameOptions::playerKey(m_playerId, "AutoRebuyEnabled"); }

    QTemporaryDir m_settingsDir;
    std::unique_ptr<roomtest::Room> m_room;
    Harness m_h;
    std::unique_ptr<CClientOptions> m_client;
    uint32_t m_playerId = 0;
};

TEST_F(RoomOptions, AnOptionSetComesBackAtTheNextLoginAndItsOlderKeyIsGone)
{
    start({});
    ASSERT_NO_FATAL_FAILURE(logIn());
    ASSERT_NE(m_playerId, 0u);
    EXPECT_FALSE(m_client->options.values().runItTwice);

    // The older local copy of a server-held option is handed over at login.
    CAppSettings().setBool(rebuyKey(), false);
    m_client->options.loadPlayerOptions();
    m_client->options.setRunItTwice(true);
    settle();
    EXPECT_FALSE(CAppSettings().contains(rebuyKey()));
    ASSERT_NO_FATAL_FAILURE(logOut());

    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_TRUE(m_client->options.values().runItTwice);
    EXPECT_FALSE(m_client->options.isAutoRebuyEnabled());
    EXPECT_EQ(m_client->optionsChanged, 1);
    EXPECT_NE(m_room->conversation().find("CustomOptionsQuery"), std::string::npos);
}

TEST_F(RoomOptions, RefusedWritesKeepTheOlderKeyForTheNextLogin)
{
    start({"--fault", "refuse-options"});
    ASSERT_NO_FATAL_FAILURE(logIn());
    CAppSettings().setBool(rebuyKey(), false);
    m_client->options.loadPlayerOptions();
    m_client->options.setRunItTwice(true);
    settle();
    EXPECT_TRUE(CAppSettings().contains(rebuyKey()));
    ASSERT_NO_FATAL_FAILURE(logOut());

    // Nothing was stored: the next login reads none of it back and sends the older key again.
    ASSERT_NO_FATAL_FAILURE(logIn());
    EXPECT_FALSE(m_client->options.values().runItTwice);
    EXPECT_TRUE(CAppSettings().contains(rebuyKey()));
}

} // namespace roomoptions_test
