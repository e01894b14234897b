// The server's answers on the player's options: a read answer applied key by key (sets, session
// limit, notes, backlights, seats, unknown keys), a write answer deleting the local copies the
// server now holds.
#include "catalogue/catalogue.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappserveroptions.h"
#include "clientcore/appmanager/cfavoriteseats.h"
#include "clientcore/appmanager/cplayernotes.h"
#include "clientcore/appmanager/csessiondurationmanager.h"
#include "clientcore/appmanager/iplayeroptionsrequests.h"
#include "clientcore/settings/cappsettings.h"
#include "records/player/cplayeroptioninfo.h"
#include "scl/base/sclcolor.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"

#include "lum/logging/cbufferappender.h"
#include "lum/logging/cloggingmanager.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace serveroptions_test
{

using lum::base::CStringUtf8;
using Poker::CPlayerOptionInfo;
using Poker::cc::CAppGameOptions;
using Poker::cc::CAppServerOptions;
using Poker::cc::CAppSettings;
using Poker::cc::CChangeCashButtons;
using Poker::cc::CTableHotKeys;
using Log = std::vector<std::string>;
using Options = std::vector<std::pair<const char*, const char*>>;

std::string hex(uint32_t color)
{
    // The tests expect eight digits with alpha first: 0xFFFF0000 becomes "#FFFF0000".
    return Poker::scl::CColor::toHexString(Poker::scl::CColor(color), true).toStdString();
}

// Model that writes outgoing options to the shared log instead of sending them. Since the tests
// compare the whole log, an option that is applied but wrongly echoed to the server shows up as an
// extra "send" line.
class CModel : public Poker::cc::IGameOptionsModel
{
public:
    explicit CModel(Log& log) : m_log(log) {}
    bool isAuthorized() override { return true; }
    // The write cases build their per-player settings keys from this id, such as
    // "PlayerSpecificOptions/4821/AutoRebuyEnabled", so changing it means changing those keys too.
    uint32_t playerId() override { return 4821; }
    bool configBool(const char*) override { return false; }
    uint32_t playerLevelFlags() override { return 2; }
    void sendCustomOption(const CStringUtf8& key, const CStringUtf8& value) override
    {
        m_log.push_back("send " + key.toStdString() + "=" + value.toStdString());
    }
    void removeCustomOption(const CStringUtf8& key) override
    {
        m_log.push_back("remove " + key.toStdString());
    }

private:
    Log& m_log;
};

// Listener that turns each call into a log line, which lets a case check both that the dialogs
// were told and in what order relative to the other effects.
class CDialog : public Poker::cc::IGameOptionsListener
{
public:
    explicit CDialog(Log& log) : m_log(log) {}
    // Called only when the value changes: with the default false, an answer of "0" leaves no line,
    // while "1" logs "dialog runItTwice 1".
    void setRunItTwice(bool v) override { note("runItTwice", v); }
    void setShowRatesSliderButtons(bool v) override { note("sliderButtons", v); }
    // Turning this on clears noStraddle without a separate setNoStraddle call. For NoStraddle=1
    // followed by AutoStraddle=1 the log holds "noStraddle 1" and "autoStraddle 1", yet the values
    // end as auto=1 no=0.
    void setAutoStraddle(bool v) override { note("autoStraddle", v); }
    void setNoStraddle(bool v) override { note("noStraddle", v); }
    void setPlayerAvatarBacklight(uint32_t id, uint32_t color) override
    {
        m_log.push_back("dialog backlight " + std::to_string(id) + " " + hex(color));
    }
    // Logs just the first pre-flop type and the second percent, enough to tell a reset set from a
    // kept one: ChangeCashPercent2=75 alone gives "cbt.min 75", where the type is back at its
    // default.
    void setChangeCashButtons(const CChangeCashButtons& b) override
    {
        m_log.push_back("dialog cash " + b.preFlopTypes[0].toStdString() + " " +
                        std::to_string(b.percents[1]));
    }
    // The whole key set arrives in one call however many of its keys the answer held; the "frames"
    // line follows it.
    void setTableHotKeys(const CTableHotKeys& k) override
    {
        m_log.push_back("dialog keys " + k.fold.toStdString());
    }

private:
    void note(const char* what, bool v)
    {
        m_log.push_back(std::string("dialog ") + what + (v ? " 1" : " 0"));
    }
    Log& m_log;
};

// Session requests that do nothing. The "send SessionStartingTime" line the cases expect therefore
// comes through CModel, not through this interface.
class CSessionRequests : public Poker::cc::IPlayerOptionsRequests
{
public:
    void setPlayerOptions(const Poker::cc::IPlayerOptionsRequests::Options&, const void*) override {}
    void setPlayerOption(const CStringUtf8&, const CStringUtf8&, const void*) override {}
    void removePlayerOptions(const std::vector<CStringUtf8>&, const void*) override {}
    void logout(const void*) override {}
};

// Session interface without a window: there is no main dialog, and messages are dropped so that
// nothing waits for a user.
class CSessionUi : public Poker::cc::ISessionDurationUi
{
public:
    const void* mainDialog() override { return nullptr; }
    CStringUtf8 playerName() override { return "Ann"; }
    CStringUtf8 formatTimePeriod(int32_t) override { return ""; }
    void showInformation(const CStringUtf8&) override {}
};

class CFixedClock : public lum::base::IClock
{
public:
    // 2021-03-04 05:06:07 UTC.
    int64_t nowMicroseconds() const override { return 1614834367LL * 1000000; }
};

// Timer that only remembers whether it was started. The callback is dropped, so no tick arrives
// and the session seconds stay at what the answer set, however slowly a test runs.
class CIdleTimer : public Poker::cc::ITimerDriver
{
public:
    void start(int, std::function<void()>) override { m_active = true; }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

private:
    bool m_active = false;
};

// Returns the buffered log text and empties the buffer. The buffer belongs to a process-wide
// logging manager, so without the clear a warning from one test would be found by the next. The
// text is taken out before the clear.
std::string takeWarnings()
{
    auto& buffer = lum::base::logging::CLoggingManager::instance().startupBuffer();
    std::string text = buffer.text().toStdString();
    buffer.clear();
    return text;
}

// Wires the options, notes, seats and server object together around one log. Cases compare that
// log as a whole, so whatever SetUp causes to be logged has to be cleared before the test body
// runs.
class ServerOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dir.isValid());
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        m_options.addListener("d1", &m_dialog);
        // Frame colour updates and the final notice are callbacks rather than listener calls;
        // logging them as "frames" and "posted 75" shows their place after the dialog lines.
        m_options.m_updateTableFrameColors = [this](const CTableHotKeys&) { m_log.push_back("frames"); };
        m_server.m_postOptionsChanged = [this] { m_log.push_back("posted 75"); };
        // Sets that differ from the defaults, so that a partial answer shows the reset.
        CChangeCashButtons cash;
        // The default for this slot is "cbt.min" and the default percent is 60, so any "cbt.allin"
        // in the first slot or 10 in the percents means that the old set survived.
        cash.preFlopTypes[0] = "cbt.allin";
        cash.percents = {10, 10, 10, 10};
        m_options.setChangeCashButtons(cash);
        CTableHotKeys keys;
        keys.useHotKeys = true;
        // The defaults are hot keys off and fold on "F". An answer naming only the frame colours
        // must therefore bring back "F" instead of "X".
        keys.fold = "X";
        m_options.setTableHotKeys(keys);
        // The two setters above report to the dialog and the frame callback, so their lines and
        // any warnings are dropped here, last.
        m_log.clear();
        takeWarnings();
    }

    // Adds a session manager for the cases that need one; without it the session keys are still
    // recognised but have no effect. The server gets a plain pointer and the fixture keeps
    // ownership.
    void withSession()
    {
        m_session = std::make_unique<Poker::cc::CSessionDurationManager>(
            m_sessionRequests, m_sessionUi, m_clock, std::make_unique<CIdleTimer>());
        m_server.setSessionDurationManager(m_session.get());
    }

    // Keeps order and duplicates. Several cases repeat a key on purpose to see what a later value
    // does to an earlier one: HideLoginMessage "1" followed by "true" ends as shown.
    static std::vector<CPlayerOptionInfo> list(const Options& options)
    {
        std::vector<CPlayerOptionInfo> result;
        for (const auto& [key, value] : options)
            result.emplace_back(key, value);
        return result;
    }

    QTemporaryDir m_dir;
    // Declared before the model and the dialog, which hold references to it, so it is built first
    // and destroyed last of the three.
    Log m_log;
    CModel m_model{m_log};
    CDialog m_dialog{m_log};
    // Declared after the dialog, whose address it receives in SetUp, so it is destroyed while that
    // dialog still exists.
    CAppGameOptions m_options{m_model};
    Poker::cc::CPlayerNotes m_notes;
    Poker::cc::CFavoriteSeats m_seats;
    CFixedClock m_clock;
    CAppServerOptions m_server{m_options, m_notes, m_seats, m_model, m_clock};
    CSessionRequests m_sessionRequests;
    CSessionUi m_sessionUi;
    // Null until withSession runs, so only cases with session set may use the "session" probe.
    std::unique_ptr<Poker::cc::CSessionDurationManager> m_session;
};

// What a case looks at after the answer.
using Probe = std::function<std::string(ServerOptionsTest&)>;

// One read answer and its outcome: the exact log, then one chosen part of the state rendered as
// text.
struct ReadCase
{
    const char* name;
    Options options;
    bool session;
    Log expectedLog;
    // Must name an entry of the probe map in the test body; the empty name is for cases where the
    // log alone tells the result.
    const char* probe;
    std::string expected;
    const char* warning; // a text the log must hold, or null for none
};

class ReadAnswerTest : public ServerOptionsTest, public ::testing::WithParamInterface<ReadCase>
{
};

std::string describeCash(const CChangeCashButtons& b)
{
    // Writes each of the four buttons as pre-flop type, post-flop type, percent and big blinds,
    // followed by a blank. The expected texts need that blank at the end too.
    std::string s;
    for (size_t i = 0; i < 4; ++i)
        s += b.preFlopTypes[i].toStdString() + "/" + b.postFlopTypes[i].toStdString() + "/" +
             std::to_string(b.percents[i]) + "/" + CStringUtf8::fromDouble(b.bbValues[i]).toStdString() + " ";
    return s;
}

TEST_P(ReadAnswerTest, AppliesEachKey)
{
    const ReadCase& c = GetParam();
    // The session has to be attached before the answer is applied, because the end of the answer
    // starts the count and sends a start time if none was received.
    if (c.session)
        withSession();
    m_server.applyReadAnswer(list(c.options));
    // Compares the complete log, so an extra call, a missing one or a changed order fails. "posted
    // 75" comes last, once per answer, even when the list is empty or a key is bad.
    EXPECT_EQ(m_log, c.expectedLog);

    const CAppGameOptions& o = m_options;
    const auto& v = o.values();
    // The entries are functions, so only the probe a case names is run. That matters for
    // "session", which dereferences a pointer that is null in cases without a session.
    const std::map<std::string, std::function<std::string()>> probes = {
        {"", [] { return std::string(); }},
        {"loginShown", [&] { return std::string(o.isLoginMessageShown() ? "shown" : "hidden"); }},
        {"cash", [&] { return describeCash(v.changeCashButtons); }},
        {"keys",
         [&]
         {
             // The fold text is the portable form: the glyph sequence for Shift, Command and F
             // comes out as "Ctrl+Shift+F", because Qt writes the Command key as Ctrl.
             const CTableHotKeys& k = v.tableHotKeys;
             return std::string(k.useHotKeys ? "use " : "off ") + k.fold.toStdString() + " " +
                    k.check.toStdString() + " " + hex(k.activeFrameColor) + " " + hex(k.nextFrameColor);
         }},
        {"session",
         [&]
         {
             // A maximum of -1 means no limit, and "0" or letters give it. 120 is raised to the
             // minimum of 300. For the seconds, letters reset an earlier 40 to 0, but "-5" is
             // ignored and leaves 40.
             return "max=" + std::to_string(m_session->maxSessionSeconds()) +
                    " secs=" + std::to_string(m_session->sessionSeconds()) +
                    " start=" + m_session->sessionStartingTime().toStdString() +
                    " change=" + m_session->maxSessionSecondsChangeTime().toStdString() +
                    (m_session->isCounting() ? " counting" : "");
         }},
        {"manager",
         [&]
         {
             // The rebuy limit is tested with 5000000000, which doesn't fit in 32 bits, so
             // narrowing the type along the way would change the text. The unreadable amount "x"
             // gives 0.
             return "spin=" + std::to_string(o.isConsiderReRegisterInSpin()) +
                    " daily=" + std::to_string(o.isDailyResetStatistics()) +
                    " sub=" + std::to_string(o.getPlayerCustomSubRate()) +
                    " rebuy=" + std::to_string(o.isAutoRebuyEnabled()) + "/" +
                    std::to_string(o.autoRebuyMinLimitInBb()) + "/" + std::to_string(o.autoRebuyAmountInBb());
         }},
        {"straddle",
         [&] { return "auto=" + std::to_string(v.autoStraddle) + " no=" + std::to_string(v.noStraddle); }},
        {"backlights",
         [&]
         {
             // Bare "#FF0000" gets full alpha, so player 12 shows as "12:#FFFF0000 ". A key whose
             // suffix is no number adds nothing and is logged.
             std::string s;
             for (const auto& [id, color] : v.avatarBacklights)
                 s += std::to_string(id) + ":" + hex(color) + " ";
             return s;
         }},
        {"chat", [&] { return hex(v.playerChatColor); }},
        {"seats", [&] { return m_seats.toString().toStdString(); }},
        {"notes",
         [&]
         {
             // The ":dirty" mark would reveal a note waiting to be saved. A note received from the
             // server must not carry it, or it would look like a local edit.
             std::string s;
             for (const Poker::cc::CPlayerNote* n : m_notes.notes())
                 s += std::to_string(n->playerId()) + ":" + n->nick().toStdString() + ":" +
                      n->text().toStdString() + (n->isDirty() ? ":dirty " : " ");
             return s;
         }},
    };
    // Stops on a misspelt probe name with a readable message, before at() would throw.
    ASSERT_TRUE(probes.count(c.probe)) << c.probe;
    EXPECT_EQ(probes.at(c.probe)(), c.expected);
    const std::string warnings = takeWarnings();
    // A named warning only has to appear somewhere in the text. With null the log must hold no
    // warning at all, so an unexpected one fails the case.
    if (c.warning != nullptr)
        EXPECT_NE(warnings.find(c.warning), std::string::npos) << warnings;
    else
        EXPECT_EQ(warnings.find("WARN"), std::string::npos) << warnings;
}

// The escaped "&lt;" checks that the note text is decoded: the probe expects "a<b".
const char* const kNoteXml = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<player-note id=\"7\" nick=\"Ann\" "
                             "note=\"a&lt;b\" modified=\"2020-01-02 03:04:05\"/>";
// Buttons two to four at their defaults, for cases that change only the first.
const std::string kDefaultCashTail =
    "cbt.bb/cbt.12/60/2.5 cbt.bank/cbt.bank/60/2.5 cbt.allin/cbt.allin/60/2.5 ";

// A group of keys is applied as a set. One readable member rebuilds the set from the defaults, so
// ChangeCashPercent2=75 also turns the prepared percents of 10 back into 60; if the only member is
// unreadable, as with "abc", the prepared set stays. A start time that can't be read counts as
// none and a new one is sent, whereas an empty one suppresses the sending. An unknown key is
// logged and doesn't stop the keys after it.
INSTANTIATE_TEST_SUITE_P(
    Keys, ReadAnswerTest,
    ::testing::Values(
        ReadCase{"EmptyListStartsTheSession",
                 {},
                 true,
                 {"send SessionStartingTime=2021-03-04 05:06:07", "posted 75"},
                 "session",
                 "max=-1 secs=0 start=2021-03-04 05:06:07 change=0000-00-00 00:00:00 counting",
                 nullptr},
        ReadCase{"EmptyListWithoutSession", {}, false, {"posted 75"}, "", "", nullptr},
        ReadCase{"ReceivedStartIsKeptAndNotSent",
                 {{"SessionStartingTime", " 2021-03-04 01:00:00 "}},
                 true,
                 {"posted 75"},
                 "session",
                 "max=-1 secs=0 start=2021-03-04 01:00:00 change=0000-00-00 00:00:00 counting",
                 nullptr},
        ReadCase{"InvalidStartCountsAsNone",
                 {{"SessionStartingTime", "yesterday"}},
                 true,
                 {"send SessionStartingTime=2021-03-04 05:06:07", "posted 75"},
                 "session",
                 "max=-1 secs=0 start=2021-03-04 05:06:07 change=0000-00-00 00:00:00 counting",
                 nullptr},
        ReadCase{"HideLoginMessageOneWithBlanks",
                 {{"HideLoginMessage", " 1 "}},
                 false,
                 {"posted 75"},
                 "loginShown",
                 "hidden",
                 nullptr},
        ReadCase{"HideLoginMessageTrueIsNotOne",
                 {{"HideLoginMessage", "1"}, {"HideLoginMessage", "true"}},
                 false,
                 {"posted 75"},
                 "loginShown",
                 "shown",
                 nullptr},
        ReadCase{"PercentAloneResetsTheRestOfTheSet",
                 {{"ChangeCashPercent2", "75"}},
                 false,
                 {"dialog cash cbt.min 75", "posted 75"},
                 "cash",
                 "cbt.min/cbt.min/60/2.5 cbt.bb/cbt.12/75/2.5 cbt.bank/cbt.bank/60/2.5 "
                 "cbt.allin/cbt.allin/60/2.5 ",
                 nullptr},
        ReadCase{"BadPercentLeavesTheSetAlone",
                 {{"ChangeCashPercent2", "abc"}},
                 false,
                 {"posted 75"},
                 "cash",
                 "cbt.allin/cbt.min/10/2.5 cbt.bb/cbt.12/10/2.5 cbt.bank/cbt.bank/10/2.5 "
                 "cbt.allin/cbt.allin/10/2.5 ",
                 nullptr},
        ReadCase{"TypesAndBigBlinds",
                 {{"ChangeCashBtn1PreKey", "cbt.bb"},
                  {"ChangeCashBtn1PostKey", "cbt.percent"},
                  {"ChangeCashBBValue1", "3"},
                  {"ChangeCashBBValue2", "x"}},
                 false,
                 {"dialog cash cbt.bb 60", "posted 75"},
                 "cash",
                 "cbt.bb/cbt.percent/60/3 " + kDefaultCashTail,
                 nullptr},
        ReadCase{"GlyphKeySequenceReadPortably",
                 {{"TableHotKeys_FoldHotKeySequence", "⇧⌘F"}},
                 false,
                 {"dialog keys Ctrl+Shift+F", "frames", "posted 75"},
                 "keys",
                 "off Ctrl+Shift+F C #FFD3D3D3 #FFD3D3D3",
                 nullptr},
        ReadCase{"FrameColoursBothForms",
                 {{"TableHotKeys_ActiveFrameColor", " #FF0000 "},
                  {"TableHotKeys_NextFrameColor", "ff00ff00"},
                  {"TableHotKeys_UseHotKeys", "1"}},
                 false,
                 {"dialog keys F", "frames", "posted 75"},
                 "keys",
                 "use F C #FFFF0000 #FF00FF00",
                 nullptr},
        // An empty start is not sent; the counting start becomes the start.
        ReadCase{"MaxSessionZeroLettersAndEmptyStart",
                 {{"MaxSessionSeconds", "0"}, {"MaxSessionSeconds", "abc"}, {"SessionStartingTime", ""}},
                 true,
                 {"posted 75"},
                 "session",
                 "max=-1 secs=0 start=2021-03-04 05:06:07 change=0000-00-00 00:00:00 counting",
                 nullptr},
        ReadCase{"MaxSessionBelowTheMinimum",
                 {{"MaxSessionSeconds", "120"},
                  {"MaxSessionSecondsChangeTime", "2021-03-01 00:00:00"},
                  {"SessionStartingTime", "2021-03-04 01:00:00"}},
                 true,
                 {"posted 75"},
                 "session",
                 "max=300 secs=0 start=2021-03-04 01:00:00 change=2021-03-01 00:00:00 counting",
                 nullptr},
        ReadCase{"SessionSecondsLettersGiveZero",
                 {{"SessionSeconds", "40"},
                  {"SessionSeconds", "abc"},
                  {"MaxSessionSecondsChangeTime", "soon"},
                  {"SessionStartingTime", "2021-03-04 01:00:00"}},
                 true,
                 {"posted 75"},
                 "session",
                 "max=-1 secs=0 start=2021-03-04 01:00:00 change=0000-00-00 00:00:00 counting",
                 nullptr},
        ReadCase{"SessionSecondsNegativeIgnored",
                 {{"SessionSeconds", "40"},
                  {"SessionSeconds", "-5"},
                  {"SessionStartingTime", "2021-03-04 01:00:00"}},
                 true,
                 {"posted 75"},
                 "session",
                 "max=-1 secs=40 start=2021-03-04 01:00:00 change=0000-00-00 00:00:00 counting",
                 nullptr},
        ReadCase{"SessionKeysWithoutSessionAreKnown",
                 {{"MaxSessionSeconds", "600"}, {"SessionSeconds", "5"}},
                 false,
                 {"posted 75"},
                 "",
                 "",
                 nullptr},
        ReadCase{"BacklightOfPlayer12",
                 {{"player_avatar_backlight_12", "#FF0000"}},
                 false,
                 {"dialog backlight 12 #FFFF0000", "posted 75"},
                 "backlights",
                 "12:#FFFF0000 ",
                 nullptr},
        ReadCase{"BacklightOfNoNumber",
                 {{"player_avatar_backlight_x", "#FF0000"}},
                 false,
                 {"posted 75"},
                 "backlights",
                 "",
                 "Unable to load received player avatar backlight color: "},
        ReadCase{
            "RunItTwiceSameValueTellsNobody", {{"RunItTwice", "0"}}, false, {"posted 75"}, "", "", nullptr},
        ReadCase{"RunItTwiceNewValueTellsTheDialogs",
                 {{"RunItTwice", "1"}, {"ShowRatesSliderButtons", "0"}},
                 false,
                 {"dialog runItTwice 1", "dialog sliderButtons 0", "posted 75"},
                 "",
                 "",
                 nullptr},
        ReadCase{"StraddlesExcludeEachOther",
                 {{"NoStraddle", "1"}, {"AutoStraddle", "1"}},
                 false,
                 {"dialog noStraddle 1", "dialog autoStraddle 1", "posted 75"},
                 "straddle",
                 "auto=1 no=0",
                 nullptr},
        ReadCase{"ManagerValuesKeptNotSent",
                 {{"ConsiderReRegisterInSpin", "0"},
                  {"DailyResetStatistics", "1"},
                  {"PlayerCustomSubRate", "35"},
                  {"AutoRebuyEnabled", "1"},
                  {"AutoRebuyMinLimitInBb", "5000000000"},
                  {"AutoRebuyAmountInBb", "x"}},
                 false,
                 {"posted 75"},
                 "manager",
                 "spin=0 daily=1 sub=35 rebuy=1/5000000000/0",
                 nullptr},
        ReadCase{"FavoriteSeats",
                 {{"FavoriteSeat", "9:4 6:2"}},
                 false,
                 {"posted 75"},
                 "seats",
                 "6:2 9:4",
                 nullptr},
        ReadCase{"ChatColourKeptNotSent",
                 {{"PlayerChatColor", "#6B8CFF"}},
                 false,
                 {"posted 75"},
                 "chat",
                 "#FF6B8CFF",
                 nullptr},
        ReadCase{"NoteReplacesTheHeldOne",
                 {{"player_note_7", kNoteXml}},
                 false,
                 {"posted 75"},
                 "notes",
                 "7:Ann:a<b ",
                 nullptr},
        ReadCase{"UnreadableNoteIsLogged",
                 {{"player_note_7", "<player-note id=\"7\""}},
                 false,
                 {"posted 75"},
                 "notes",
                 "",
                 "Unable to load received player note from XML: "},
        ReadCase{"UnknownKeyIsLogged",
                 {{"Foo", "1"}, {"RunItTwice", "1"}},
                 false,
                 {"dialog runItTwice 1", "posted 75"},
                 "",
                 "",
                 "Unknown user options key received: Foo"}),
    [](const ::testing::TestParamInfo<ReadCase>& info) { return std::string(info.param.name); });

// One write answer, with the settings keys present before it and those that must remain. A result
// of 0 means accepted; any other value used here is a refusal.
struct WriteCase
{
    const char* name;
    Options sent;
    int result;
    std::vector<std::string> storedKeys; // present before the answer
    // Compared with a sorted list, so the names have to be given in byte order.
    std::vector<std::string> keptKeys;   // present after it
    Log expectedLog;
};

class WriteAnswerTest : public ServerOptionsTest, public ::testing::WithParamInterface<WriteCase>
{
};

TEST_P(WriteAnswerTest, DeletesTheLocalCopiesOnceAccepted)
{
    const WriteCase& c = GetParam();
    {
        // The inner block ends this settings object before the answer is applied, so the test
        // holds none open while keys are being deleted.
        CAppSettings settings;
        for (const std::string& key : c.storedKeys)
            settings.setString(CStringUtf8(key), "1");
    }
    m_server.applyWriteAnswer(list(c.sent), c.result);
    EXPECT_EQ(m_log, c.expectedLog);
    std::vector<std::string> kept;
    // Reads every key in the store, so a key wrongly added by the answer fails the case just as a
    // key wrongly deleted does.
    for (const QString& key : CAppSettings().allKeys())
        kept.push_back(key.toStdString());
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept, c.keptKeys);
}

// The older key holds the player id as a single character: 0x12D5 is 4821, and its UTF-8 bytes are
// E1 8B 95. The slash after the last escape also ends it; a hex digit there would be read as part
// of the escape.
const std::string kOldBacklights =
    std::string("PlayerSpecificOptions/\xE1\x8B\x95/AvatarsBacklight"); // U+12D5 = 4821

// Only copies of keys that were sent are deleted: sending ChangeCashPercent2 leaves
// ChangeCashPercent3, and another player's "PlayerSubRate_77" stays. HideLoginMessage is kept
// although it was sent. One accepted backlight removes the whole older list. A refusal such as 5
// or 3 deletes nothing and posts nothing, so the log stays empty.
INSTANTIATE_TEST_SUITE_P(
    Answers, WriteAnswerTest,
    ::testing::Values(WriteCase{"RefusedKeepsTheRebuyKey",
                                {{"AutoRebuyEnabled", "0"}},
                                5,
                                {"PlayerSpecificOptions/4821/AutoRebuyEnabled"},
                                {"PlayerSpecificOptions/4821/AutoRebuyEnabled"},
                                {}},
                      WriteCase{"AcceptedDeletesTheRebuyKey",
                                {{"AutoRebuyEnabled", "0"}, {"AutoRebuyAmountInBb", "5"}},
                                0,
                                {"PlayerSpecificOptions/4821/AutoRebuyEnabled",
                                 "PlayerSpecificOptions/4821/AutoRebuyAmountInBb",
                                 "PlayerSpecificOptions/4821/AutoRebuyMinLimitInBb"},
                                {"PlayerSpecificOptions/4821/AutoRebuyMinLimitInBb"},
                                {"posted 75"}},
                      WriteCase{"SubRateUnderTheRootKey",
                                {{"PlayerCustomSubRate", "35"}},
                                0,
                                {"PlayerSubRate_4821", "PlayerSubRate_77"},
                                {"PlayerSubRate_77"},
                                {"posted 75"}},
                      WriteCase{"GlobalCopies",
                                {{"ChangeCashPercent2", "75"},
                                 {"TableHotKeys_FoldHotKeySequence", "F"},
                                 {"RunItTwice", "1"},
                                 {"FavoriteSeat", "6:2"},
                                 {"HideLoginMessage", "1"}},
                                0,
                                {"ChangeCashPercent2", "ChangeCashPercent3",
                                 "TableHotKeys_FoldHotKeySequence", "RunItTwice", "FavoriteSeat",
                                 "HideLoginMessage"},
                                {"ChangeCashPercent3", "HideLoginMessage"},
                                {"posted 75"}},
                      WriteCase{"BacklightsAcceptedDeleteTheOlderList",
                                {{"player_avatar_backlight_12", "#FFFF0000"}},
                                0,
                                {kOldBacklights, "PlayerSpecificOptions/4821/HidePlayerAvatar"},
                                {"PlayerSpecificOptions/4821/HidePlayerAvatar"},
                                {"posted 75"}},
                      WriteCase{"BacklightsRefusedKeepIt",
                                {{"player_avatar_backlight_12", "#FFFF0000"}},
                                3,
                                {kOldBacklights},
                                {kOldBacklights},
                                {}}),
    [](const ::testing::TestParamInfo<WriteCase>& info) { return std::string(info.param.name); });

// A request and answer pair and the log it must cause. An empty log means that the pair is
// ignored.
struct PathCase
{
    const char* name;
    int requestType;
    int operation; // for "CustomOptionsQuery"
    int answerType;
    Log expectedLog;
};

class PathTest : public ServerOptionsTest, public ::testing::WithParamInterface<PathCase>
{
};

TEST_P(PathTest, RequestAndAnswerTypesChooseThePath)
{
    const PathCase& c = GetParam();
    // The protocol is a process-wide singleton, so the catalogue is registered only if no earlier
    // test has done it. Without it the messages below couldn't be created by type.
    if (::CProtocol::instance().messageType(CAppServerOptions::kCustomOptionsQuery) == nullptr)
        Poker::catalogue::registerCatalogue(::CProtocol::instance());
    auto request = ::CProtocol::instance().createMessage(nullptr, c.requestType);
    auto answer = ::CProtocol::instance().createMessage(nullptr, c.answerType);
    if (c.requestType == CAppServerOptions::kCustomOptionsQuery)
    {
        // Only this request type gets an operation and options; the full-list request is sent as
        // created.
        request->set<unsigned int>("operation", static_cast<unsigned int>(c.operation));
        request->append("optionsList", CPlayerOptionInfo("RunItTwice", "1"));
    }
    // The answer is filled according to its own type, not the request's, so mismatched pairs still
    // carry valid content and are ignored because of the pairing alone.
    if (c.answerType == CAppServerOptions::kCustomOptionsList)
        answer->append("optionsList", CPlayerOptionInfo("RunItTwice", "1"));
    if (c.answerType == CAppServerOptions::kResult)
        answer->set<int>("resultCode", 0);
    // Gives an accepted write a local copy to delete. This test looks only at the log; the
    // deletion itself is checked by the write tests.
    CAppSettings().setBool("RunItTwice", true);
    m_server.onResponse(*request, *answer);
    EXPECT_EQ(m_log, c.expectedLog);
}

// A list is applied for a full-list request or operation 'G', and tells the dialog because
// RunItTwice turns from false to true. A result is applied only for operation 'I' and merely
// posts. Operation 'R', a read answered by a result and a write answered by a list all leave the
// log empty.
INSTANTIATE_TEST_SUITE_P(
    Paths, PathTest,
    ::testing::Values(
        PathCase{"FullList",
                 CAppServerOptions::kGetFullPlayerOptionsList,
                 0,
                 CAppServerOptions::kCustomOptionsList,
                 {"dialog runItTwice 1", "posted 75"}},
        PathCase{"NamedRead",
                 CAppServerOptions::kCustomOptionsQuery,
                 'G',
                 CAppServerOptions::kCustomOptionsList,
                 {"dialog runItTwice 1", "posted 75"}},
        PathCase{
            "Write", CAppServerOptions::kCustomOptionsQuery, 'I', CAppServerOptions::kResult, {"posted 75"}},
        PathCase{
            "RemoveIgnored", CAppServerOptions::kCustomOptionsQuery, 'R', CAppServerOptions::kResult, {}},
        PathCase{"ReadWithResultIgnored",
                 CAppServerOptions::kGetFullPlayerOptionsList,
                 0,
                 CAppServerOptions::kResult,
                 {}},
        PathCase{"WriteWithListIgnored",
                 CAppServerOptions::kCustomOptionsQuery,
                 'I',
                 CAppServerOptions::kCustomOptionsList,
                 {}}),
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// Covers the accepted side with a key stored as a bool, where the table above stores texts; the
// refused results are among that table's cases.
TEST_F(ServerOptionsTest, WriteAnswerDeletesTheKeyOnlyOnSuccess)
{
    CAppSettings().setBool("RunItTwice", true);
    m_server.applyWriteAnswer({CPlayerOptionInfo("RunItTwice", "1")}, 0);
    EXPECT_FALSE(CAppSettings().contains("RunItTwice"));
}

} // namespace serveroptions_test
