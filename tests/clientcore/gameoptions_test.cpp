// The player's game options: the start-up reading of the global keys, the player-id lists, and
// the setters (what they keep, store, send and tell the dialogs).
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/settings/cappsettings.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace gameoptions_test
{

using lum::base::CStringUtf8;
using Poker::cc::CAppGameOptions;
using Poker::cc::CAppSettings;
using Poker::cc::CGameOptionValues;
using Poker::cc::IGameOptionsListener;
using Poker::cc::IGameOptionsModel;
using Log = std::vector<std::string>;

// Drives CAppGameOptions with a fake model and fake dialogs that append one text line per call to
// a shared log, so a test can compare what was sent, told and switched, and in which order, as
// plain strings. The settings go through QSettings, which each fixture and each table row points
// at a temporary directory of its own before the options are exercised. The single tests use the
// fixture's members, while the two big tables build a new directory, log, model and options per
// row, so no state passes from one row to the next.
std::string onOff(bool value)
{
    return value ? "1" : "0";
}

// Login state, player id and level flags are plain fields that a test sets, and the two
// custom-option calls only append to the log, so a test sees a send as a line of text.
class CFakeModel : public IGameOptionsModel
{
public:
    explicit CFakeModel(Log& log) : m_log(log) {}
    bool isAuthorized() override { return m_authorized; }
    // Gives 0 while logged out, so a per-player key built at that moment would carry the id 0; the
    // row HiddenListLoggedOutKeptNotStored checks that no such key appears.
    uint32_t playerId() override { return m_authorized ? m_playerId : 0; }
    bool configBool(const char* property) override
    {
        // A property missing from the map reads as false, so a flag that has to be on by default
        // must be listed in m_config.
        const auto it = m_config.find(property);
        return it != m_config.end() ? it->second : false;
    }
    uint32_t playerLevelFlags() override { return m_levelFlags; }
    // Key and value are joined by an equals sign, the form the expected logs spell out:
    // setRunItTwice(true) gives "send RunItTwice=1".
    void sendCustomOption(const CStringUtf8& key, const CStringUtf8& value) override
    {
        m_log.push_back("send " + key.toStdString() + "=" + value.toStdString());
    }
    void removeCustomOption(const CStringUtf8& key) override
    {
        m_log.push_back("remove " + key.toStdString());
    }

    // A reference, so the model's lines fall in order between those of the dialogs and callbacks;
    // the log must outlive the model. It is public because table rows clear it through the model
    // they are handed.
    Log& m_log;
    // Logged out unless a test says otherwise, so a test of a setter that needs a login has to set
    // this first.
    bool m_authorized = false;
    // This number is part of the expected keys, such as
    // PlayerSpecificOptions/4821/HidePlayerAvatar, so those literals must change with it.
    uint32_t m_playerId = 4821;
    // With 0 the chat colour is refused even when logged in; ChatColourLevelAllows sets 2 to get
    // it accepted.
    uint32_t m_levelFlags = 0;
    // The built-in values of the configuration flags the reading falls back to.
    std::map<std::string, bool> m_config = {{"Animation", true},           {"Sounds", true},
                                            {"ShowTableOnYourTurn", true}, {"BetRaiseUsingEnterKey", true},
                                            {"DisplayBetAmounts", true},   {"AutoMuckCards", false},
                                            {"AutoStradle", false}};
};

// A dialog with options: logs what it is told, prefixed with its id.
class CFakeDialog : public IGameOptionsListener
{
public:
    // The id only prefixes the log lines. The name a dialog is registered under goes to
    // addListener separately, so the two have to be kept equal for the logs to make sense.
    CFakeDialog(Log& log, std::string id) : m_log(log), m_id(std::move(id)) {}
    void setAnimation(bool v) override { add("Animation", onOff(v)); }
    void setSound(bool v) override { add("Sound", onOff(v)); }
    void setDisplayBetAmounts(bool v) override { add("DisplayBetAmounts", onOff(v)); }
    void setRunItTwice(bool v) override { add("RunItTwice", onOff(v)); }
    void setConvertTableFundsToBB(bool v) override { add("ConvertTableFundsToBB", onOff(v)); }
    void setDisableDealerChatMessages(bool v) override { add("DisableDealerChatMessages", onOff(v)); }
    // The log label is shorter than the option's stored key; expected logs have to use
    // "ChineseLeaved".
    void setChineseLeavedCardsDisplayOption(int v) override { add("ChineseLeaved", std::to_string(v)); }
    void setDontOpenTournLobbyOnStart(bool v) override { add("DontOpenTournLobbyOnStart", onOff(v)); }
    void setAutoStraddle(bool v) override { add("AutoStraddle", onOff(v)); }
    void setNoStraddle(bool v) override { add("NoStraddle", onOff(v)); }
    // Id and flag share one value field with a comma between them: hiding off for 2045 is logged
    // as "table HidePlayerAvatar 2045,0".
    void setHidePlayerAvatar(uint32_t id, bool v) override
    {
        add("HidePlayerAvatar", std::to_string(id) + "," + onOff(v));
    }
    // The colour is logged as the decimal of its packed number, so 0x800000FF appears as
    // 2147483903.
    void setPlayerAvatarBacklight(uint32_t id, uint32_t c) override
    {
        add("Backlight", std::to_string(id) + "," + std::to_string(c));
    }
    void removePlayerAvatarBacklight(uint32_t id) override { add("RemoveBacklight", std::to_string(id)); }

private:
    // Id, option and value are separated by single spaces, so the dialog "table" told
    // setSound(false) logs "table Sound 0".
    void add(const char* what, const std::string& value) { m_log.push_back(m_id + " " + what + " " + value); }
    Log& m_log;
    std::string m_id;
};

// Each test gets a new instance, and with it an empty settings directory and log. The dialog
// exists from the start but hears nothing until a test registers it.
class GameOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Ends the test at once if the directory could not be made, since the keys are to be
        // stored below it.
        ASSERT_TRUE(m_dir.isValid());
        // The path does not affect QSettings objects that already exist, so it is set before a
        // test stores or loads a key.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        // The callback carries the muted state, the inverse of the sound option: sound off is
        // logged as "muted 1".
        m_options.m_setSoundsMuted = [this](bool muted) { m_log.push_back("muted " + onOff(muted)); };
        // Follows the AutoOpenTable option in the same sense: a stored false gives "queue 0".
        m_options.m_setForegroundQueueEnabled = [this](bool on) { m_log.push_back("queue " + onOff(on)); };
        m_options.m_setCustomColor = [this](int slot, const QColor& c)
        {
            // QColor::name() gives "#000000" for an invalid colour, which would look like black in
            // the log, so that case is written as a word.
            m_log.push_back("colour " + std::to_string(slot) + " " +
                            (c.isValid() ? c.name().toStdString() : std::string("invalid")));
        };
        // The style sheet goes to a field of its own and not to the log, so the expected logs need
        // not repeat its long text.
        m_options.m_setStyleSheet = [this](const QString& text) { m_styleSheet = text; };
    }

    // Has to run before loadGameOptions, which is where the stored values are picked up. QVariant
    // lets one map mix booleans, numbers and texts, such as a real false beside the text "false".
    void store(const std::map<std::string, QVariant>& keys)
    {
        CAppSettings settings;
        for (const auto& [key, value] : keys)
            settings.setValue(CStringUtf8(key), value);
    }
    // Asks for presence and not for the value, which tells a key that was never written from one
    // written as false or empty.
    bool stored(const char* key) { return CAppSettings().contains(key); }
    std::string storedText(const CStringUtf8& key) { return CAppSettings().getString(key).toStdString(); }
    // Uses the same id that m_dialog puts into its log lines. Without this call a test sees only
    // the lines of the model and the callbacks.
    void addDialog() { m_options.addListener("table", &m_dialog); }

    QTemporaryDir m_dir;
    // Declared ahead of the model and the dialog, which hold references to it, and of the options,
    // which are built on the model. Members are constructed in this order, so moving one can hand
    // out a reference to an object that is not yet constructed.
    Log m_log;
    CFakeModel m_model{m_log};
    CAppGameOptions m_options{m_model};
    CFakeDialog m_dialog{m_log, "table"};
    QString m_styleSheet;
};

TEST_F(GameOptionsTest, EmptyStoreGivesTheFallbacksAndWritesNothing)
{
    m_options.loadGameOptions();
    const CGameOptionValues& v = m_options.values();
    // Animation, sound, bet amounts and bet on Enter agree with the model's flags that are on;
    // autoOpenTable is on although the model has no flag of that name.
    EXPECT_TRUE(v.animation);
    EXPECT_TRUE(v.sound);
    EXPECT_TRUE(v.displayBetAmounts);
    EXPECT_TRUE(v.autoOpenTable);
    EXPECT_TRUE(v.betOnEnterPressed);
    // All of these must be off. A failure here does not tell which one it was, because the loop
    // copies the bare values.
    for (bool off : {v.muckLosingHand, v.autoPostBlinds, v.autoPostAnte, v.runItTwice, v.bankUp,
                     v.hideOtherPlayersBankUp, v.disablePopUpChatMessages, v.disableStatistics,
                     v.dontOpenTournLobbyOnStart, v.disableDealerChatMessages, v.autoStraddle})
        EXPECT_FALSE(off);
    // Options without a fallback keep their initial values.
    const CGameOptionValues initial;
    // Compared with a default-constructed set of values and not with a literal, so the check
    // follows a changed default.
    EXPECT_EQ(v.useFoldAsFastFold, initial.useFoldAsFastFold);
    EXPECT_EQ(v.chineseLeavedCardsDisplayOption, 1);
    EXPECT_EQ(v.chinesePocketCardsSortOrder, 0);
    EXPECT_EQ(m_options.tooltipCurrency(), "BTC");
    // Both callbacks run even when nothing is stored, the mute before the queue, so sound and
    // queue agree with the options right after loading.
    EXPECT_EQ(m_log, (Log{"muted 0", "queue 1"}));
    // The text is compared whole, so a change of the tooltip's colour, padding or font size has to
    // be made here as well.
    EXPECT_EQ(m_styleSheet.toStdString(),
              "QToolTip { color: black; padding: 5px; font-size: 14px; background-color: white; }");
    // Reading creates no key.
    EXPECT_FALSE(stored("Animation"));
    // The setter of this option does store its key, so this catches a load that goes through the
    // setter when nothing was stored.
    EXPECT_FALSE(stored("DisableDealerChatMessages"));
}

// One table over the stored keys: what the reading makes of each, and what it sends and tells.
TEST_F(GameOptionsTest, StoredKeysTable)
{
    // One row names the keys stored before the load, the login state, the checks on the loaded
    // values and the log. The log is compared whole and in order, so each row has to list the
    // "muted" and "queue" lines that a load produces.
    struct Case
    {
        const char* name;
        std::map<std::string, QVariant> keys;
        bool loggedIn;
        std::function<void(const CAppGameOptions&)> check;
        Log log; // besides the dialog's lines
    };
    const std::vector<Case> cases = {
        {"StoredOverridesFallback",
         {{"Animation", false}, {"Sound", false}, {"AutoOpenTable", false}, {"MuckLosingHand", true}},
         false,
         [](const CAppGameOptions& o)
         {
             // All four expected values are the opposite of what an empty store gives, so a
             // fallback that won over a stored key would show.
             EXPECT_FALSE(o.values().animation);
             EXPECT_FALSE(o.values().sound);
             EXPECT_FALSE(o.values().autoOpenTable);
             EXPECT_TRUE(o.values().muckLosingHand);
         },
         {"muted 1", "queue 0"}},
        {"TextTrueReadsTrue",
         {{"BankUp", "true"}, {"AutoPostAnte", "false"}},
         false,
         [](const CAppGameOptions& o)
         {
             // The words are read for their meaning: a reading that took any non-empty text as
             // true would fail on the second check.
             EXPECT_TRUE(o.values().bankUp);
             EXPECT_FALSE(o.values().autoPostAnte);
         },
         {"muted 0", "queue 1"}},
        {"BetAmountsStoredOffStayOff",
         {{"DisplayBetAmounts", false}},
         false,
         [](const CAppGameOptions& o) { EXPECT_FALSE(o.values().displayBetAmounts); },
         {"muted 0", "queue 1"}},
        {"RunItTwiceSendsNothing",
         {{"RunItTwice", true}},
         true,
         [](const CAppGameOptions& o) { EXPECT_TRUE(o.values().runItTwice); },
         {"muted 0", "queue 1"}},
        {"ColoursSlot3InvalidSlot40Unread",
         {{"CustomColors/Color0", "red"},
          {"CustomColors/Color3", "no colour"},
          {"CustomColors/Color40", "blue"}},
         false,
         [](const CAppGameOptions& o)
         {
             // Slot 3 holds a text that is no colour, and it is still passed on, as an invalid
             // QColor. Slot 40 holds a good colour but leaves no line in the log.
             EXPECT_EQ(o.customColors()[0], QColor(Qt::red));
             EXPECT_FALSE(o.customColors()[3].isValid());
         },
         {"muted 0", "queue 1", "colour 0 #ff0000", "colour 3 invalid"}},
        {"CurrencyEur",
         {{"Settings/System/TooltipCurrency", "EUR"}},
         false,
         [](const CAppGameOptions& o) { EXPECT_EQ(o.tooltipCurrency(), "EUR"); },
         {"muted 0", "queue 1"}},
        {"ChineseIntsStraightIn",
         {{"ChineseLeavedCardsDisplayOption", 3}, {"ChinesePocketCardsSortOrder", 2}},
         false,
         [](const CAppGameOptions& o)
         {
             // 3 and 2 differ from the empty-store values 1 and 0, so they can only have come from
             // the stored keys.
             EXPECT_EQ(o.values().chineseLeavedCardsDisplayOption, 3);
             EXPECT_EQ(o.values().chinesePocketCardsSortOrder, 2);
         },
         {"muted 0", "queue 1"}},
        {"PresentOnlyKeys",
         {{"UseFoldAsFastFold", false}, {"DontConfirmFold", true}, {"LockTableOrientation", true}},
         false,
         [](const CAppGameOptions& o)
         {
             // These keys are taken because they are present; the empty-store test shows for
             // useFoldAsFastFold that an absent key leaves the initial value.
             EXPECT_FALSE(o.values().useFoldAsFastFold);
             EXPECT_TRUE(o.values().dontConfirmFold);
             EXPECT_TRUE(o.values().lockTableOrientation);
         },
         {"muted 0", "queue 1"}},
    };
    for (const Case& c : cases)
    {
        // Adds the row's name to a failure message, as the checks below report the same line
        // numbers for all rows.
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        // Replaces the path set by SetUp or by the row before, so it must come ahead of store()
        // and the load, which work on whichever path was set last.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        Log log;
        CFakeModel model(log);
        // Set before the load, so the whole load sees one login state. RunItTwiceSendsNothing
        // relies on it: it is logged in, where the setter would send, and the load still sends
        // nothing.
        model.m_authorized = c.loggedIn;
        CAppGameOptions options(model);
        // The callbacks hold references to the row's locals. The log is declared before the
        // options and so outlives them.
        options.m_setSoundsMuted = [&](bool muted) { log.push_back("muted " + onOff(muted)); };
        options.m_setForegroundQueueEnabled = [&](bool on) { log.push_back("queue " + onOff(on)); };
        options.m_setCustomColor = [&](int slot, const QColor& col)
        {
            log.push_back("colour " + std::to_string(slot) + " " +
                          (col.isValid() ? col.name().toStdString() : std::string("invalid")));
        };
        store(c.keys);
        options.loadGameOptions();
        c.check(options);
        // An exact comparison: one extra send, or the same lines in another order, fails the row.
        EXPECT_EQ(log, c.log);
    }
}

// Loads while logged in and with a dialog registered, so both sends and told options could appear.
// Single lines are looked for, because the full log also holds the other options that are told.
TEST_F(GameOptionsTest, ReadingTellsTheDialogsAndWritesBackOnlyTheDealerChatKey)
{
    store(
        {{"RunItTwice", true}, {"DisableDealerChatMessages", true}, {"ChineseLeavedCardsDisplayOption", 4}});
    m_model.m_authorized = true;
    // Must come before the load, or the told options would leave no line in the log.
    addDialog();
    m_options.loadGameOptions();
    // Run-it-twice reaches the dialog without a send; the Chinese option is not told.
    const auto has = [&](const std::string& line)
    { return std::find(m_log.begin(), m_log.end(), line) != m_log.end(); };
    EXPECT_TRUE(has("table RunItTwice 1"));
    EXPECT_TRUE(has("table DisableDealerChatMessages 1"));
    // No key is stored for this option, so a value that comes from a fallback is told to the
    // dialogs too.
    EXPECT_TRUE(has("table DisplayBetAmounts 1"));
    for (const auto& line : m_log)
    {
        // With a start position of 0, rfind can match only at the beginning of the line, so this
        // rejects lines that start with "send" and ignores the word elsewhere.
        EXPECT_NE(line.rfind("send", 0), 0u) << line;
        // The names of both Chinese options and the dialog's short label contain this word, so one
        // search covers them.
        EXPECT_EQ(line.find("Chinese"), std::string::npos) << line;
    }
    EXPECT_TRUE(m_options.values().runItTwice);
    EXPECT_EQ(m_options.values().chineseLeavedCardsDisplayOption, 4);
    // The key was stored as true before the load and has to read as true after it as well.
    EXPECT_TRUE(CAppSettings().getBool("DisableDealerChatMessages", false));
}

// Loads twice with the configuration flag on and no key stored. Logged out, the option stays off
// despite the flag; logged in, the same load switches it on and sends it.
TEST_F(GameOptionsTest, ConfiguredStraddleIsSentOnlyWhenLoggedIn)
{
    // The flag is looked up under this exact spelling, while the option that gets sent is called
    // AutoStraddle.
    m_model.m_config["AutoStradle"] = true;
    m_options.loadGameOptions();
    EXPECT_FALSE(m_options.values().autoStraddle);
    m_model.m_authorized = true;
    // Drops the lines of the first load, so the count below covers the second one alone.
    m_log.clear();
    m_options.loadGameOptions();
    EXPECT_TRUE(m_options.values().autoStraddle);
    // Counted and not just searched for, so that a doubled send fails too.
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "send AutoStraddle=1"), 1);
}

// Covers the comma-separated id lists kept under the per-player keys. The functions are called
// without an object, so no store, model or fixture is needed.
TEST(GameOptionsPlayerIds, ListsBothWays)
{
    using Ids = std::map<uint32_t, bool>;
    struct Read
    {
        const char* text;
        Ids ids;
    };
    // An entry that is not an unsigned 32-bit number becomes id 0 and is not dropped: the gap in
    // "5,,9", the x, -1, and 4294967296, which is one above the largest value. 4294967295 still
    // reads as itself. Several bad entries share the one map key 0, and a wholly empty text gives
    // no ids at all.
    for (const Read& r : std::vector<Read>{{"", {}},
                                           {"17,2045,99102", {{17, true}, {2045, true}, {99102, true}}},
                                           {"5,,9", {{0, true}, {5, true}, {9, true}}},
                                           {"5,x", {{0, true}, {5, true}}},
                                           {"-1,4294967296,4294967295", {{0, true}, {4294967295u, true}}}})
    {
        SCOPED_TRACE(r.text);
        EXPECT_EQ(CAppGameOptions::decodePlayerIdList(r.text), r.ids);
    }
    struct Write
    {
        Ids ids;
        const char* text;
    };
    // Ids mapped to false are left out, so a map with only 17 set to false gives an empty text.
    // The others come out ascending, because std::map is sorted by key: 99102, 17 and 2045 are
    // written as "17,2045,99102".
    for (const Write& w :
         std::vector<Write>{{{}, ""},
                            {{{17, false}}, ""},
                            {{{99102, true}, {17, true}, {2045, true}, {3, false}}, "17,2045,99102"}})
    {
        SCOPED_TRACE(w.text);
        EXPECT_EQ(CAppGameOptions::encodePlayerIdList(w.ids), w.text);
    }
    // Group, player id and option name are joined by slashes; the key literals in the setters
    // table depend on this form.
    EXPECT_EQ(CAppGameOptions::playerKey(4821, "QuickSeatingEnabled"),
              "PlayerSpecificOptions/4821/QuickSeatingEnabled");
}

// The setters: one row per edge; each starts from fresh options with one dialog registered.
TEST_F(GameOptionsTest, SettersTable)
{
    // The action gets the model besides the options, so a row can log in, change the level or
    // clear the log halfway. The expected log holds what was recorded since the row started or
    // last cleared it.
    struct Case
    {
        const char* name;
        bool loggedIn;
        std::function<void(CAppGameOptions&, CFakeModel&)> act;
        Log log;
        std::function<void(const CAppGameOptions&)> check;
    };
    // For rows whose log already shows the whole effect.
    const auto none = [](const CAppGameOptions&) {};
    const std::vector<Case> cases = {
        {"RunItTwiceLoggedOut",
         false,
         [](CAppGameOptions& o, CFakeModel&) { o.setRunItTwice(true); },
         {},
         [](const CAppGameOptions& o) { EXPECT_FALSE(o.values().runItTwice); }},
        {"RunItTwiceSameNoOlderKey",
         true,
         [](CAppGameOptions& o, CFakeModel&) { o.setRunItTwice(false); },
         {},
         none},
        {"RunItTwiceSameOlderKeySends",
         true,
         [](CAppGameOptions& o, CFakeModel&)
         {
             // The presence of the key is all that differs from the row above. The value stays
             // false, yet the setter now sends it; the dialog is not told, because nothing
             // changed.
             CAppSettings().setBool("RunItTwice", false);
             o.setRunItTwice(false);
         },
         {"send RunItTwice=0"},
         none},
        {"RunItTwiceChanged",
         true,
         [](CAppGameOptions& o, CFakeModel&) { o.setRunItTwice(true); },
         {"send RunItTwice=1", "table RunItTwice 1"},
         [](const CAppGameOptions& o) { EXPECT_TRUE(o.values().runItTwice); }},
        {"FundsInBbChanged",
         true,
         [](CAppGameOptions& o, CFakeModel&) { o.setConvertTableFundsToBB(true); },
         {"send ConvertTableFundsToBB=1", "table ConvertTableFundsToBB 1"},
         none},
        {"AutoStraddleClearsNoStraddle",
         true,
         [](CAppGameOptions& o, CFakeModel& m)
         {
             // The first switch only prepares the state, and its lines are dropped, so the log
             // shows the second call alone.
             o.setNoStraddle(true);
             m.m_log.clear();
             // This also turns the opposite option off, but silently: the expected log has no line
             // about NoStraddle.
             o.setAutoStraddle(true);
         },
         {"send AutoStraddle=1", "table AutoStraddle 1"},
         [](const CAppGameOptions& o)
         {
             EXPECT_TRUE(o.values().autoStraddle);
             EXPECT_FALSE(o.values().noStraddle);
         }},
        {"StraddleLoggedOut",
         false,
         [](CAppGameOptions& o, CFakeModel&) { o.setNoStraddle(true); },
         {},
         [](const CAppGameOptions& o) { EXPECT_FALSE(o.values().noStraddle); }},
        {"HiddenListShrinksToEmpty",
         true,
         [](CAppGameOptions& o, CFakeModel& m)
         {
             // The list is rewritten on each change, so the stored text is checked between the
             // steps: "17,2045" after both are hidden and "2045" once 17 is shown again.
             o.setHidePlayerAvatar(17, true);
             o.setHidePlayerAvatar(2045, true);
             EXPECT_EQ(CAppSettings().getString("PlayerSpecificOptions/4821/HidePlayerAvatar"), "17,2045");
             o.setHidePlayerAvatar(17, false);
             EXPECT_EQ(CAppSettings().getString("PlayerSpecificOptions/4821/HidePlayerAvatar"), "2045");
             m.m_log.clear();
             o.setHidePlayerAvatar(2045, false);
         },
         {"table HidePlayerAvatar 2045,0"},
         [](const CAppGameOptions&)
         {
             CAppSettings s;
             // Taking out the last id leaves the key in place with an empty text. The default "x"
             // in the next check sets that apart from an absent key.
             EXPECT_TRUE(s.contains("PlayerSpecificOptions/4821/HidePlayerAvatar"));
             EXPECT_EQ(s.getString("PlayerSpecificOptions/4821/HidePlayerAvatar", "x"), "");
         }},
        {"OtherListsOwnKeys",
         true,
         [](CAppGameOptions& o, CFakeModel&)
         {
             // Each list has its own key. The expected log is empty, so these changes are stored
             // without telling the dialogs or sending anything, and 3 followed by 1 is stored in
             // ascending order.
             o.setHidePlayerPopupChatMessages(9, true);
             o.setBlockPlayerChatMessages(3, true);
             o.setBlockPlayerChatMessages(1, true);
         },
         {},
         [](const CAppGameOptions&)
         {
             CAppSettings s;
             EXPECT_EQ(s.getString("PlayerSpecificOptions/4821/HidePlayerPopupChatMessages"), "9");
             EXPECT_EQ(s.getString("PlayerSpecificOptions/4821/BlockPlayerChatMessages"), "1,3");
         }},
        {"HiddenListLoggedOutKeptNotStored",
         false,
         [](CAppGameOptions& o, CFakeModel&) { o.setHidePlayerAvatar(17, true); },
         {"table HidePlayerAvatar 17,1"},
         [](const CAppGameOptions& o)
         {
             // Logged out, the id is still kept in memory and the dialog is told, but nothing is
             // stored, as the player id is 0 then and the list would belong to no player.
             EXPECT_TRUE(o.values().hiddenAvatars.at(17));
             EXPECT_FALSE(CAppSettings().contains("PlayerSpecificOptions/0/HidePlayerAvatar"));
         }},
        {"MuteTellsDialogs",
         false,
         [](CAppGameOptions& o, CFakeModel&) { o.setSound(false); },
         {"muted 1", "table Sound 0"},
         none},
        {"ChatColourLevelDenies",
         true,
         [](CAppGameOptions& o, CFakeModel&) { o.setPlayerChatColor(0xFF0000FFu); },
         {},
         [](const CAppGameOptions& o) { EXPECT_EQ(o.values().playerChatColor, 0u); }},
        {"ChatColourLevelAllows",
         true,
         [](CAppGameOptions& o, CFakeModel& m)
         {
             // Needed because the model starts with 0, which the row above shows to be refused
             // even when logged in.
             m.m_levelFlags = 2;
             // Red sits in the lowest byte and alpha in the highest. The text that is sent puts
             // red first and leaves alpha out, so 0xFF0000FF goes out as #FF0000.
             o.setPlayerChatColor(0xFF0000FFu); // opaque red
             // The same colour again must send nothing: two calls, one line in the log.
             o.setPlayerChatColor(0xFF0000FFu);
         },
         {"send PlayerChatColor=#FF0000"},
         [](const CAppGameOptions& o) { EXPECT_EQ(o.values().playerChatColor, 0xFF0000FFu); }},
        {"ChatColourLoggedOut",
         false,
         [](CAppGameOptions& o, CFakeModel& m)
         {
             // This level would allow the colour, so the refusal can only come from being logged
             // out.
             m.m_levelFlags = 2;
             o.setPlayerChatColor(0xFF0000FFu);
         },
         {},
         [](const CAppGameOptions& o) { EXPECT_EQ(o.values().playerChatColor, 0u); }},
        {"ChineseSortNotTold",
         false,
         [](CAppGameOptions& o, CFakeModel&)
         {
             // Both options are stored without a login, but only the second one is told to the
             // dialogs.
             o.setChinesePocketCardsSortOrder(2);
             o.setChineseLeavedCardsDisplayOption(0);
         },
         {"table ChineseLeaved 0"},
         [](const CAppGameOptions& o)
         {
             EXPECT_EQ(o.values().chinesePocketCardsSortOrder, 2);
             // Neither call sets -1, so with this default a missing key cannot pass for a stored
             // one.
             EXPECT_EQ(CAppSettings().getInt("ChinesePocketCardsSortOrder", -1), 2);
             EXPECT_EQ(CAppSettings().getInt("ChineseLeavedCardsDisplayOption", -1), 0);
         }},
        {"HideLoginMessageOnce",
         false,
         [](CAppGameOptions& o, CFakeModel&)
         {
             // The option is sent inverted: shown false goes out as HideLoginMessage=1. The
             // repeated call changes nothing and sends nothing.
             o.setLoginMessageShown(false);
             o.setLoginMessageShown(false);
         },
         {"send HideLoginMessage=1"},
         [](const CAppGameOptions& o) { EXPECT_FALSE(o.isLoginMessageShown()); }},
        {"SubRateUnchangedSilent",
         false,
         [](CAppGameOptions& o, CFakeModel&)
         {
             // Before a rate is set the getter gives 0, and passing -1 at that point counts as no
             // change. Of the two calls with 7 only the first one sends.
             EXPECT_EQ(o.getPlayerCustomSubRate(), 0);
             o.setPlayerCustomSubRate(-1);
             o.setPlayerCustomSubRate(7);
             o.setPlayerCustomSubRate(7);
         },
         {"send PlayerCustomSubRate=7"},
         [](const CAppGameOptions& o) { EXPECT_EQ(o.getPlayerCustomSubRate(), 7); }},
        {"FastRegistrationTellsOnly",
         true,
         [](CAppGameOptions& o, CFakeModel&) { o.setFastTournamentRegistration(true); },
         {"table DontOpenTournLobbyOnStart 1"},
         [](const CAppGameOptions& o)
         {
             // The choice is kept under the player's own key, while the dialogs hear of it as
             // DontOpenTournLobbyOnStart. That option's own value and key stay untouched, so the
             // dialog has been told 1 although values() still says false.
             EXPECT_TRUE(o.isFastTournamentRegistration());
             EXPECT_FALSE(o.values().dontOpenTournLobbyOnStart);
             CAppSettings s;
             EXPECT_FALSE(s.contains("DontOpenTournLobbyOnStart"));
             EXPECT_TRUE(s.getBool("PlayerSpecificOptions/4821/FastTournamentRegistration", false));
         }},
        {"FastRegistrationLoggedOut",
         false,
         [](CAppGameOptions& o, CFakeModel&) { o.setFastTournamentRegistration(true); },
         {},
         [](const CAppGameOptions& o) { EXPECT_FALSE(o.isFastTournamentRegistration()); }},
        {"QuickSeatingAmountWhole",
         true,
         [](CAppGameOptions& o, CFakeModel&)
         {
             o.setQuickSeatingEnabled(true);
             // 5000000000 does not fit into 32 bits, so a narrowing on the way to the value or the
             // store would show. The empty log means that these options are stored but not sent.
             o.setQuickSeatingAmountInBb(5000000000LL);
         },
         {},
         [](const CAppGameOptions& o)
         {
             EXPECT_EQ(o.quickSeatingAmountInBb(), 5000000000LL);
             CAppSettings s;
             EXPECT_EQ(s.getInt64("PlayerSpecificOptions/4821/QuickSeatingAmountInBb", 0), 5000000000LL);
             EXPECT_TRUE(s.getBool("PlayerSpecificOptions/4821/QuickSeatingEnabled", false));
         }},
        {"AutoRebuyNeedsLoginAndChange",
         false,
         [](CAppGameOptions& o, CFakeModel& m)
         {
             // Must be refused without keeping the value: had it been kept, the first call after
             // the login would count as no change and send nothing.
             o.setAutoRebuyEnabled(true);
             m.m_authorized = true;
             o.setAutoRebuyEnabled(true);
             o.setAutoRebuyEnabled(true);
             // A negative limit is sent as it is, and the amount on the next line exceeds 32 bits
             // and is sent in full.
             o.setAutoRebuyMinLimitInBb(-3);
             o.setAutoRebuyAmountInBb(9000000000LL);
         },
         {"send AutoRebuyEnabled=1", "send AutoRebuyMinLimitInBb=-3", "send AutoRebuyAmountInBb=9000000000"},
         none},
        {"SpinAndDailyOnChange",
         false,
         [](CAppGameOptions& o, CFakeModel&)
         {
             // Switching this on sends nothing, so it is on from the start and the first real
             // change is to off. The daily reset starts off, as a single true is enough to send
             // it.
             o.setConsiderReRegisterInSpin(true);
             o.setConsiderReRegisterInSpin(false);
             o.setDailyResetStatistics(true);
         },
         {"send ConsiderReRegisterInSpin=0", "send DailyResetStatistics=1"},
         none},
        {"BacklightSetAndRemove",
         false,
         [](CAppGameOptions& o, CFakeModel&)
         {
             // The dialog gets the packed number, 2147483903, while the text that is sent keeps
             // alpha and puts it first: alpha 80 and red FF become #80FF0000. Setting and removing
             // both tell the dialog before they send.
             o.setPlayerAvatarBacklight(17, 0x800000FFu); // red at half alpha
             o.removePlayerAvatarBacklight(17);
         },
         {"table Backlight 17,2147483903", "send player_avatar_backlight_17=#80FF0000",
          "table RemoveBacklight 17", "remove player_avatar_backlight_17"},
         [](const CAppGameOptions& o) { EXPECT_TRUE(o.values().avatarBacklights.empty()); }},
        {"DealerChatWritesKey",
         false,
         [](CAppGameOptions& o, CFakeModel&) { o.setDisableDealerChatMessages(true); },
         {"table DisableDealerChatMessages 1"},
         [](const CAppGameOptions&)
         { EXPECT_TRUE(CAppSettings().getBool("DisableDealerChatMessages", false)); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        Log log;
        CFakeModel model(log);
        model.m_authorized = c.loggedIn;
        CAppGameOptions options(model);
        // The rows call setters and do not load, so the mute callback is the only one they need.
        options.m_setSoundsMuted = [&](bool muted) { log.push_back("muted " + onOff(muted)); };
        CFakeDialog dialog(log, "table");
        // Registered before the action runs, so that told options are logged with the "table"
        // prefix the rows expect.
        options.addListener("table", &dialog);
        c.act(options, model);
        EXPECT_EQ(log, c.log);
        c.check(options);
    }
}

// Dialogs are told in alphabetical order of their ids, not in the order of registration: table,
// lobby and chat are added, and chat, lobby and table are told.
TEST_F(GameOptionsTest, DialogsAreToldInIdOrderUntilRemoved)
{
    CFakeDialog lobby(m_log, "lobby");
    CFakeDialog chat(m_log, "chat");
    m_options.addListener("table", &m_dialog);
    m_options.addListener("lobby", &lobby);
    m_options.addListener("chat", &chat);
    m_options.setAnimation(false);
    // The lobby object is still alive, so only this removal keeps it out of the second round.
    m_options.removeListener("lobby");
    m_options.setDisplayBetAmounts(false);
    EXPECT_EQ(m_log, (Log{"chat Animation 0", "lobby Animation 0", "table Animation 0",
                          "chat DisplayBetAmounts 0", "table DisplayBetAmounts 0"}));
}

} // namespace gameoptions_test
