// The manager's player options: created at the start, the login and logout entry points, notes and
// favourite seats, the options answers reaching their handling, and the start-up steps' hooks.
#include "appmanagertestsupport.h"

#include "clientcore/appmanager/cappaccountstate.h"
#include "clientcore/appmanager/cappaccountstatemodel.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappplayerlimits.h"
#include "clientcore/appmanager/cappservices.h"
#include "clientcore/appmanager/cfavoriteseats.h"
#include "clientcore/appmanager/cplayernotes.h"
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/web/cwebservicesrequestor.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "config/valueconverters.h"
#include "records/player/cplayerlimitsinfo.h"
#include "records/player/cplayeroptioninfo.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include <QDir>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace appmanageroptions_test
{

using appmanagertest::CFakeWindows;
using appmanagertest::CManagerHome;
using appmanagertest::CRecordingRequests;
using lum::base::CStringUtf8;
using Poker::cc::CAppManager;
using Poker::cc::CAppSettings;
using Log = std::vector<std::string>;

// Stands in for the logged-in player's option storage and logs what would be sent. Values are cut
// to 20 characters, so a note's XML shows up as just its opening, <?xml version="1.0" with the
// trailing space, and the tests don't depend on the rest of the document.
class COptionsModel : public Poker::cc::IGameOptionsModel
{
public:
    bool isAuthorized() override { return authorized; }
    // The id matches the keys that the login test writes into the settings; it is 0 while nobody
    // is logged in.
    uint32_t playerId() override { return authorized ? 4821 : 0; }
    bool configBool(const char*) override { return false; }
    uint32_t playerLevelFlags() override { return 0; }
    void sendCustomOption(const CStringUtf8& key, const CStringUtf8& value) override
    {
        log.push_back("send " + key.toStdString() + "=" + value.toStdString().substr(0, 20));
    }
    void removeCustomOption(const CStringUtf8& key) override { log.push_back("remove " + key.toStdString()); }

    bool authorized = false;
    Log log;
};

// Account double whose player is authorized from the start. It writes into a log owned by the
// test, and CFilter can be given the same one, so a single list shows the order of calls across
// both.
class CAccountModel : public Poker::cc::IAccountStateModel
{
public:
    explicit CAccountModel(Log& log) : m_log(log) {}
    bool isAuthorized() override { return true; }
    CStringUtf8 shownName() override { return "Ann"; }
    uint32_t preferredCurrencyId() override { return 2; }
    bool currency(uint32_t, CCurrency& currency) override
    {
        // The character 'f' has the value 102, which is the number that CFilter logs when the
        // manager saves it with this money type.
        currency.moneyType = 'f';
        currency.flags = 1 | 2;
        return true;
    }
    bool isMoneyTypeAccepted(int32_t) override { return true; }
    void reportSignUp(const CStringUtf8& name) override { m_log.push_back("signUp " + name.toStdString()); }
    void reportLogin(const CStringUtf8& name) override { m_log.push_back("login " + name.toStdString()); }
    void postNotification(int kind) override { m_log.push_back("post " + std::to_string(kind)); }

private:
    Log& m_log;
};

// Lobby filter double that starts with no money type in use. save() logs the type held at that
// moment, so setMoneyType has to come first for the new value to appear in the log.
class CFilter : public Poker::cc::IAppLobbyFilter
{
public:
    explicit CFilter(Log& log) : m_log(log) {}
    bool usesMoneyType() const override { return m_uses; }
    int32_t moneyType() const override { return m_moneyType; }
    void setMoneyType(int32_t moneyType) override { m_moneyType = moneyType; }
    void setUsesMoneyType(bool on) override { m_uses = on; }
    void save() override { m_log.push_back("filter " + std::to_string(m_moneyType)); }

private:
    Log& m_log;
    bool m_uses = false;
    int32_t m_moneyType = 0;
};

// Runs a real manager against doubles in a temporary home. Tests set up hooks, settings and older
// files before calling start(), because startApp reads or calls them.
class ManagerOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The protocol is one instance for the whole process, so the catalogue is registered only
        // when message type 7 is not known yet; later tests find it in place.
        if (CProtocol::instance().messageType(7) == nullptr)
            Poker::catalogue::registerCatalogue(CProtocol::instance());
        m_home.writeMinimalBundle();
    }

    // Hands the doubles to the manager before startApp, so that the start-up steps already work
    // with them.
    void start()
    {
        m_manager.setInstanceFolder(m_home.instances());
        m_manager.setModelRequests(&m_requests);
        m_manager.setWindows(&m_windows);
        m_manager.setClosePause(0);
        m_manager.setGameOptionsModel(&m_model);
        ASSERT_TRUE(m_manager.startApp(true, false));
    }

    // The order of these members matters. The manager comes last, so it is destroyed first, while
    // the doubles it was given still exist; the home comes first, so the folders are redirected
    // before the manager is built and restored after it is gone.
    CManagerHome m_home;
    CRecordingRequests m_requests;
    CFakeWindows m_windows;
    COptionsModel m_model;
    CAppManager m_manager{nullptr};
};

TEST_F(ManagerOptionsTest, OptionsLiveFromStartToStopAndAreReadAtTheStart)
{
    EXPECT_EQ(m_manager.gameOptions(), nullptr);
    // Without options a note is refused with false, so callers may try before the start.
    EXPECT_FALSE(m_manager.setPlayerNote(7, "Ann", "x"));
    // Written through a separate settings object before the start; the check on values().sound
    // shows that startApp picked it up.
    CAppSettings().setBool("Sound", false);
    int pendingUpdates = 0;
    std::vector<std::string> skinKinds;
    int configurationTexts = 0;
    // The three hooks must be set before start(), which has to call each of them exactly once.
    // They capture locals by reference, so they may run only while this test is.
    m_manager.m_finishPendingUpdate = [&] { ++pendingUpdates; };
    m_manager.m_loadTableSkinKinds = [&](const CStringUtf8& dir, const CStringUtf8&)
    { skinKinds.push_back(dir.toStdString()); };
    m_manager.m_refreshConfigurationTexts = [&] { ++configurationTexts; };
    start();
    ASSERT_NE(m_manager.gameOptions(), nullptr);
    EXPECT_FALSE(m_manager.gameOptions()->values().sound);
    EXPECT_EQ(pendingUpdates, 1);
    EXPECT_EQ(skinKinds, std::vector<std::string>{Poker::cc::getContentDir().toStdString()});
    EXPECT_EQ(configurationTexts, 1);
    m_manager.stopApp();
    EXPECT_EQ(m_manager.gameOptions(), nullptr);
    EXPECT_EQ(m_manager.playerNotes(), nullptr);
}

TEST_F(ManagerOptionsTest, NotesAreSentOnlyWhileLoggedIn)
{
    start();
    // A refused note is neither kept nor sent: the lookup finds nothing and the model's log stays
    // empty.
    EXPECT_FALSE(m_manager.setPlayerNote(7, "Ann", "a<b"));
    EXPECT_EQ(m_manager.findPlayerNote(7), nullptr);
    EXPECT_TRUE(m_model.log.empty());

    m_model.authorized = true;
    EXPECT_TRUE(m_manager.setPlayerNote(7, "Ann", "a<b"));
    // Setting the same text again returns false and sends nothing, which is why the log below has
    // a single "send".
    EXPECT_FALSE(m_manager.setPlayerNote(7, "Ann", "a<b"));
    ASSERT_NE(m_manager.findPlayerNote(7), nullptr);
    // The text holds a character that is special in XML, and it must come back as it was typed.
    EXPECT_EQ(m_manager.findPlayerNote(7)->text(), "a<b");
    EXPECT_TRUE(m_manager.removePlayerNote(7));
    // Nothing is left to remove, so the result is false and no second "remove" reaches the model.
    EXPECT_FALSE(m_manager.removePlayerNote(7));
    EXPECT_EQ(m_model.log, (Log{"send player_note_7=<?xml version=\"1.0\" ", "remove player_note_7"}));
}

TEST_F(ManagerOptionsTest, LoginSendsNotesAndOlderKeysLogoutResets)
{
    // An older notes file and older keys of player 4821.
    ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(Poker::cc::getAppSupportDir().c_str())));
    // The file has to exist before start(), since hasFile() is checked right after it. Its one
    // note, for player 9, is sent at login as player_note_9.
    appmanagertest::writeFile(QString::fromUtf8((Poker::cc::getAppSupportDir() + "PlayerNotes.xml").c_str()),
                              "<notes><n id=\"9\" nick=\"Bo\" note=\"b\"/></notes>");
    {
        CAppSettings settings;
        // This key ends in the player id as decimal digits; at login its value is sent as
        // PlayerCustomSubRate=35.
        settings.setInt("PlayerSubRate_4821", 35);
        CStringUtf8 backlights("PlayerSpecificOptions/");
        // Here the id is not written as digits: the path holds one character whose code point is
        // 4821. Building the key with a number to text conversion would name another setting.
        backlights.appendCodePoint(4821);
        backlights += "/AvatarsBacklight";
        // Only the first of the four entries is valid. 4278190335 is 0xFF0000FF, with red in the
        // lowest byte, and goes out as #FFFF0000, alpha first and then red. The others are
        // skipped: "bad" has no comma, "13,x" has no number for the colour, and "14,255,1" has a
        // field too many.
        settings.setString(backlights, "12,4278190335;bad;13,x;14,255,1");
    }
    start();
    ASSERT_TRUE(m_manager.playerNotes()->hasFile());

    // The login entry point needs the player id to find the older keys, and the model gives 0
    // until it is authorized.
    m_model.authorized = true;
    m_manager.onPlayerLoggedInOptions();
    // The comparison also fixes the order: notes first, then the sub rate, then the backlights.
    EXPECT_EQ(m_model.log, (Log{"send player_note_9=<?xml version=\"1.0\" ", "send PlayerCustomSubRate=35",
                                "send player_avatar_backlight_12=#FFFF0000"}));
    EXPECT_EQ(m_manager.playerNotes()->ownerPlayerId(), 4821);
    EXPECT_EQ(m_manager.gameOptions()->getPlayerCustomSubRate(), 35);

    m_manager.setFavoriteSeat(6, 2);
    // The two arguments are joined by a colon, so setFavoriteSeat(6, 2) is sent at once as 6:2.
    EXPECT_EQ(m_model.log.back(), "send FavoriteSeat=6:2");
    // The model is logged out before the manager is told, and the player's values must then be
    // dropped: the rate falls back to 0 and the seats to an empty list.
    m_model.authorized = false;
    m_manager.onPlayerLoggedOutOptions();
    EXPECT_EQ(m_manager.gameOptions()->getPlayerCustomSubRate(), 0);
    EXPECT_EQ(m_manager.favoriteSeats()->toString(), "");
}

TEST_F(ManagerOptionsTest, TheOptionsAnswerReachesItsHandling)
{
    start();
    m_model.authorized = true;
    auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
    auto answer = CProtocol::instance().createMessage(nullptr, 386);
    answer->append("optionsList", Poker::CPlayerOptionInfo("FavoriteSeat", "9:4 6:2"));
    n->setMessage(std::move(answer));
    // A response carries the answer as its message and the request it belongs to as its second
    // message. With the manager's own requester set, the pair 386 and 387 finds its way to the
    // options handling.
    n->setSecondMessage(CProtocol::instance().createMessage(nullptr, 387));
    n->setRequester(m_manager.requester());
    // The manager gets a plain pointer and the test keeps ownership. The results are checked
    // straight after the call, so the handling must be done by the time it returns.
    m_manager.queueNotification(n.get());
    // The seats were sent as "9:4 6:2" and are listed in the other order, with 6 before 9.
    EXPECT_EQ(m_manager.favoriteSeats()->toString(), "6:2 9:4");
    ASSERT_FALSE(m_requests.posted.empty());
    EXPECT_EQ(m_requests.posted.back().first, Poker::cdm::CNotification::ntPlayerOptionsUpdated);
}

TEST_F(ManagerOptionsTest, AccountUpdatesReportOncePerLogin)
{
    Log log;
    CAccountModel account(log);
    CFilter tables(log);
    // Set before start(), so the manager uses this double and makes no account model of its own;
    // accountStateModel() then stays null.
    m_manager.setAccountStateModel(&account);
    m_manager.setLobbyFilters({&tables}, {});
    start();
    EXPECT_EQ(m_manager.accountStateModel(), nullptr); // a double is in use
    // The account update reaches the account state through the manager's dispatch.
    auto update = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntAccountUpdated);
    m_manager.queueNotification(update.get());
    // The second update must add nothing. The log below holds one login, one filter save with 102
    // and one round of posts, although two updates were handled.
    m_manager.queueNotification(update.get());
    EXPECT_EQ(log, (Log{"login Ann", "filter 102", "post 63", "post 64", "post 65"}));
    m_manager.accountState()->setSignUpPending(true);
    // Logging out clears the pending sign-up and also allows the next account update to report a
    // login again.
    m_manager.onPlayerLoggedOutOptions();
    EXPECT_FALSE(m_manager.accountState()->isSignUpPending());
    log.clear();
    m_manager.onAccountUpdatedOptions();
    // Only the login is reported anew; the filter save and the three posts are not repeated.
    EXPECT_EQ(log, Log{"login Ann"});
}

// No double is set here, so the manager builds its own account model during the start. With nobody
// logged in it answers false for currency 0 as well as for the unknown id 77, and callers have to
// check that result before using the currency.
TEST_F(ManagerOptionsTest, TheDataModelsAccountModelIsMadeWithoutADouble)
{
    start();
    ASSERT_NE(m_manager.accountStateModel(), nullptr);
    EXPECT_FALSE(m_manager.accountStateModel()->isAuthorized());
    Poker::cc::IAccountStateModel::CCurrency currency;
    EXPECT_FALSE(m_manager.accountStateModel()->currency(0, currency));
    EXPECT_FALSE(m_manager.accountStateModel()->currency(77, currency));
}

TEST_F(ManagerOptionsTest, LimitsFollowTheServersAnswersAndConfirmedChanges)
{
    start();
    ASSERT_NE(m_manager.playerLimits(), nullptr);
    Poker::CPlayerLimitsInfo record;
    record.m_mttBuyinLimitActive = true;
    record.m_mttBuyinLimitAmount = 700;
    // The order matters: type 1 comes first, while the limit is still 0, and must leave it there.
    // Type 414 follows and brings the 700.
    for (const int answerType : {1, 414}) // a "Result" is not a limits record
    {
        auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
        auto answer = CProtocol::instance().createMessage(nullptr, answerType);
        if (answerType == 414)
            answer->set<Poker::CPlayerLimitsInfo>("playerLimits", record);
        n->setMessage(std::move(answer));
        // Both answers are paired with the same request, 413, so only the type of the answer
        // decides whether a limits record is read.
        n->setSecondMessage(CProtocol::instance().createMessage(nullptr, 413));
        n->setRequester(m_manager.requester());
        m_manager.queueNotification(n.get());
        EXPECT_EQ(m_manager.playerLimits()->playerLimits().m_mttBuyinLimitAmount,
                  answerType == 414 ? 700 : 0);
    }

    // A confirmed change is applied on top of the limits already held: operation 5 sets the
    // m_sngBuyinLimit pair to active and 30, while the 700 from the answer stays.
    auto change = CProtocol::instance().createMessage(nullptr, 412);
    change->set<int>("operation", 5);
    change->set<bool>("active", true);
    change->set<long long>("value", 30);
    m_manager.applyPlayerLimitChange(*change);
    EXPECT_TRUE(m_manager.playerLimits()->playerLimits().m_sngBuyinLimitActive);
    EXPECT_EQ(m_manager.playerLimits()->playerLimits().m_sngBuyinLimitAmount, 30);
    EXPECT_EQ(m_manager.playerLimits()->playerLimits().m_mttBuyinLimitAmount, 700);
}

} // namespace appmanageroptions_test

namespace appmanageroptions_test
{

// The program's services: made at the start and owned by the manager until the stop, the
// requestors made once on first use, every hook the program connects set, and the hooks safe
// once the services are gone.
TEST_F(ManagerOptionsTest, InstalledServicesLiveFromStartToStop)
{
    // Installing only prepares the services; they are made by start(), so the requestor is still
    // null on the next line.
    Poker::cc::CAppServices::install(m_manager);
    EXPECT_EQ(m_manager.getWebServicesRequestor(), nullptr);
    start();
    Poker::cc::CAppServices* services = Poker::cc::CAppServices::of(m_manager);
    ASSERT_NE(services, nullptr);
    EXPECT_NE(services->sessionDuration(), nullptr);
    EXPECT_NE(m_manager.avatarDownloader(), nullptr);
    EXPECT_NE(m_manager.avatarCacheFolder(), nullptr);
    ASSERT_NE(m_manager.getCountriesList(), nullptr);
    EXPECT_TRUE(m_manager.getCountriesList()->isEmpty());

    Poker::cc::IAppWebService* web = m_manager.getWebApiRequestor();
    ASSERT_NE(Poker::cc::CAppServices::requestor(web), nullptr);
    // The second call must return the same object, as callers may hold on to the pointer between
    // calls. The two kinds of requestor are told apart by their endpoint type.
    EXPECT_EQ(m_manager.getWebApiRequestor(), web);
    EXPECT_EQ(Poker::cc::CAppServices::requestor(web)->endpointType(), "webApiUrl");
    ASSERT_NE(Poker::cc::CAppServices::requestor(m_manager.getWebServicesRequestor()), nullptr);
    EXPECT_EQ(Poker::cc::CAppServices::requestor(m_manager.getWebServicesRequestor())->endpointType(),
              "ServicesURL");
    EXPECT_NE(services->clubPurchasingService(), nullptr);
    EXPECT_EQ(services->clubPurchasingService(), services->clubPurchasingService());
    EXPECT_NE(services->inAppPurchasingService(1), nullptr);
    // Kind 1 has a purchasing service and kind 2 gives null, so callers have to check the result.
    EXPECT_EQ(services->inAppPurchasingService(2), nullptr);

    EXPECT_TRUE(m_manager.m_sendWebApiRequest && m_manager.m_createAnalytics &&
                m_manager.m_reportAnalyticsException && m_manager.m_stopSessionDuration &&
                m_manager.m_postAddressResolve && m_manager.m_dontOpenTournamentLobby &&
                m_manager.m_refreshConfigurationTexts && m_manager.m_loadSoundSettings);
    // The tournament-money text follows the language.
    Poker::setMoneyTypesFromCurrencies({});
    // Loading the line fills only the bundle; the hook is then run to bring the text to the
    // converter, where it is looked up by 'T'.
    Poker::CLocalizedStringBundle::instance().loadLines({"enum.mt.tour:=Turnierchips"});
    m_manager.m_refreshConfigurationTexts();
    EXPECT_EQ(Poker::moneyTypeConverter().findByValue('T').text, "Turnierchips");
    Poker::CLocalizedStringBundle::instance().loadLines({});
    // Without a configured analytics address there is no analytics client.
    m_manager.m_createAnalytics();
    EXPECT_EQ(services->analytics(), nullptr);
    EXPECT_FALSE(m_manager.m_dontOpenTournamentLobby());
    m_manager.m_stopSessionDuration();

    // The hooks outlive the services, so they are called again below. A web request must then fail
    // with false and an error text, and the other two must simply return.
    m_manager.stopApp();
    EXPECT_EQ(m_manager.services(), nullptr);
    EXPECT_EQ(m_manager.avatarDownloader(), nullptr);
    CStringUtf8 error;
    EXPECT_FALSE(m_manager.m_sendWebApiRequest(29, {}, error));
    EXPECT_FALSE(error.empty());
    m_manager.m_stopSessionDuration();
    m_manager.m_reportAnalyticsException("late", false);
}

} // namespace appmanageroptions_test
