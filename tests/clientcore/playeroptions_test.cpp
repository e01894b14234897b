// The player's options at login and logout: the per-player keys, the older local copies handed to
// the server, the change-cash and hot-key sets, key-sequence texts and the resets at logout.
#include "cdm/config/cminiconfig.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappgameoptionsmodel.h"
#include "clientcore/settings/cappsettings.h"
#include "scl/base/sclcolor.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace playeroptions_test
{

using lum::base::CStringUtf8;
using Poker::cc::CAppGameOptions;
using Poker::cc::CAppSettings;
using Poker::cc::CChangeCashButtons;
using Poker::cc::CTableHotKeys;
using Poker::cc::IGameOptionsListener;
using Poker::cc::IGameOptionsModel;
using Log = std::vector<std::string>;

// Stands in for the server side of the options. Each option sent or removed becomes one text line
// in a log that the tests compare as a whole. The dialog double writes to the same log, so the
// order between requests and dialog calls can be checked too.
class CRequestsDouble : public IGameOptionsModel
{
public:
    explicit CRequestsDouble(Log& log) : m_log(log) {}
    bool isAuthorized() override { return m_authorized; }
    // While logged out the id is 0 whatever m_playerId holds, so a per-player key built at that
    // moment would not be the player's own.
    uint32_t playerId() override { return m_authorized ? m_playerId : 0; }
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

    // A reference: the log must be built before the double and outlive it.
    Log& m_log;
    // Tests change this field and m_playerId directly to play a logout or another account. The
    // options get no call about it and see the change when they next ask.
    bool m_authorized = true;
    uint32_t m_playerId = 4821;
};

// Logs one field of each set: the first pre-flop type or the fold key. A line "dialog cash
// cbt.min" thus shows that a set was given, not that its other values are right; the tests read
// those through values().
class CSetsDialog : public IGameOptionsListener
{
public:
    explicit CSetsDialog(Log& log) : m_log(log) {}
    void setChangeCashButtons(const CChangeCashButtons& b) override
    {
        m_log.push_back("dialog cash " + b.preFlopTypes[0].toStdString());
    }
    void setTableHotKeys(const CTableHotKeys& k) override
    {
        m_log.push_back("dialog keys " + k.fold.toStdString());
    }
    void setHidePlayerAvatar(uint32_t id, bool v) override
    {
        m_log.push_back("dialog avatar " + std::to_string(id) + (v ? " 1" : " 0"));
    }

private:
    Log& m_log;
};

// Gives each test its own settings directory, log, options and doubles. The member order matters:
// the model and the dialog hold a reference to m_log, and the options are built on the model. The
// dialog is not registered here, so a test gets dialog lines only from the moment it adds the
// listener.
class PlayerOptionsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // A fatal failure here keeps the test body from running, so no test works on settings
        // outside the temporary directory.
        ASSERT_TRUE(m_dir.isValid());
        // The path holds for the whole process, but only for QSettings objects made after this
        // call. The members are already built by now, so none of them may keep an older QSettings
        // object open.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, m_dir.path());
        // Logs the active frame colour alone, as a decimal number: 0xFFD3D3D3 appears as "frames
        // 4292072403".
        m_options.m_updateTableFrameColors = [this](const CTableHotKeys& k)
        { m_log.push_back("frames " + std::to_string(k.activeFrameColor)); };
    }
    // The map is sorted by key, so the order in which a test lists its keys has no effect on the
    // store or on the order of the sends.
    void store(const std::map<std::string, QVariant>& keys)
    {
        CAppSettings settings;
        for (const auto& [key, value] : keys)
            settings.setValue(CStringUtf8(key), value);
    }
    std::vector<std::string> storedKeys() const
    {
        std::vector<std::string> keys;
        for (const auto& key : CAppSettings().allKeys())
            keys.push_back(key.toStdString());
        return keys;
    }
    // rfind with position 0 can match only at the start of the line, which makes it a prefix test.
    // Dialog, frame and remove lines are left out.
    Log sends() const
    {
        Log out;
        for (const auto& line : m_log)
            if (line.rfind("send ", 0) == 0)
                out.push_back(line);
        return out;
    }

    QTemporaryDir m_dir;
    Log m_log;
    CRequestsDouble m_model{m_log};
    CAppGameOptions m_options{m_model};
    CSetsDialog m_dialog{m_log};
};

TEST_F(PlayerOptionsTest, EmptyStoreSendsNothingAndKeepsEveryValue)
{
    m_options.addListener("options", &m_dialog);
    // Declared without a reference, so this is a copy that the login cannot change; the checks
    // below need the values as they were.
    const auto before = m_options.values();
    m_options.loadPlayerOptions();
    EXPECT_EQ(m_log, Log{});
    EXPECT_TRUE(storedKeys().empty());
    const auto& after = m_options.values();
    EXPECT_EQ(after.changeCashButtons.preFlopTypes, before.changeCashButtons.preFlopTypes);
    EXPECT_EQ(after.tableHotKeys.fold, before.tableHotKeys.fold);
    EXPECT_EQ(after.tableHotKeys.activeFrameColor, 0xFFD3D3D3u);
    EXPECT_FALSE(m_options.isAutoRebuyEnabled());
    EXPECT_FALSE(m_options.isQuickSeatingEnabled());
}

// The older global keys read at login, and what they make the login send.
TEST_F(PlayerOptionsTest, OlderKeysAtLoginTable)
{
    // One row: the keys put in the store and the exact requests, in order, that the login must
    // make of them. The name is shown when a check of that row fails.
    struct Case
    {
        const char* name;
        std::map<std::string, QVariant> keys;
        Log sent;
    };
    // Buttons count from 1 in the keys. The type decides which value is read: cbt.bb reads
    // ChangeCashBBValue, cbt.percent reads ChangeCashPercent, and with cbt.12 the stored 75 is
    // passed over. A big-blind value with no type key beside it sends nothing. The order of the
    // sends is the options' own: of the three keys in ExtraEntryAfterColours the extra entry goes
    // last, though it sorts before the insistent colour.
    const std::vector<Case> cases = {
        {"BigBlindButtonSendsItsTypeAndValue",
         {{"ChangeCashBtn2PreKey", "cbt.bb"}, {"ChangeCashBBValue2", 3}},
         {"send ChangeCashBtn2PreKey=cbt.bb", "send ChangeCashBBValue2=3"}},
        {"BigBlindValueWithoutTypeUnread", {{"ChangeCashBBValue1", 7}}, {}},
        {"PercentOfNonPercentTypeUnread",
         {{"ChangeCashBtn3PostKey", "cbt.12"}, {"ChangeCashPercent3", 75}},
         // The kept 60 goes out because its older key is still there.
         {"send ChangeCashBtn3PostKey=cbt.12", "send ChangeCashPercent3=60"}},
        {"PercentOfPercentTypeRead",
         {{"ChangeCashBtn1PostKey", "cbt.percent"}, {"ChangeCashPercent1", 75}},
         {"send ChangeCashBtn1PostKey=cbt.percent", "send ChangeCashPercent1=75"}},
        {"PercentNoNumberIsZero",
         {{"ChangeCashBtn4PostKey", "cbt.percent"}, {"ChangeCashPercent4", "abc"}},
         {"send ChangeCashBtn4PostKey=cbt.percent", "send ChangeCashPercent4=0"}},
        {"UnknownTypeSentUnchanged",
         {{"ChangeCashBtn1PreKey", "cbt.huge"}},
         {"send ChangeCashBtn1PreKey=cbt.huge"}},
        {"FractionalBigBlinds",
         {{"ChangeCashBtn4PreKey", "cbt.bb"}, {"ChangeCashBBValue4", 0.1}},
         {"send ChangeCashBtn4PreKey=cbt.bb", "send ChangeCashBBValue4=0.1"}},
        {"MacGlyphsSentPortably",
         {{"TableHotKeys_FoldHotKeySequence", "⇧⌘F"}},
         {"send TableHotKeys_FoldHotKeySequence=Ctrl+Shift+F"}},
        {"OpaqueRedFrame",
         {{"TableHotKeys_ActiveFrameColor", 0xFF0000FFu}},
         {"send TableHotKeys_ActiveFrameColor=#FF0000"}},
        {"UnchangedBoolWithOlderKeySent",
         {{"TableHotKeys_UseHotKeys", false}},
         {"send TableHotKeys_UseHotKeys=0"}},
        {"ExtraEntryAfterColours",
         {{"TableHotKeys_ExtraEntryHotKeySequence", "E"},
          {"TableHotKeys_InsistentFrameColor", 0xFF00FF00u},
          {"TableHotKeys_CheckHotKeySequence", "Space"}},
         {"send TableHotKeys_CheckHotKeySequence=Space", "send TableHotKeys_InsistentFrameColor=#00FF00",
          "send TableHotKeys_ExtraEntryHotKeySequence=E"}},
        {"RatesSliderAndFundsKeysSent",
         {{"ShowRatesSliderButtons", true}, {"ConvertTableFundsToBB", true}},
         {"send ShowRatesSliderButtons=1", "send ConvertTableFundsToBB=1"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        // Each row has its own directory, model and options, because values kept from an earlier
        // row would change what the login reads and sends. store() belongs to the fixture but
        // writes here, since the path is process-wide; it must therefore run after this line.
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
        Log log;
        CRequestsDouble model(log);
        CAppGameOptions options(model);
        store(c.keys);
        options.loadPlayerOptions();
        // No listener is added in this loop, so the log can hold only send and remove lines.
        // Comparing all of it also proves that the login removes nothing.
        EXPECT_EQ(log, c.sent);
        // The older keys stay until the server has taken them.
        for (const auto& entry : c.keys)
            EXPECT_TRUE(CAppSettings().contains(CStringUtf8(entry.first))) << entry.first;
    }
}

// Follows the older keys into the values the options keep, where the table above looks only at the
// requests. Here a dialog listens as well.
TEST_F(PlayerOptionsTest, OlderKeysReachTheMasterCopy)
{
    store({{"ChangeCashBtn2PreKey", "cbt.bb"},
           {"ChangeCashBBValue2", 3},
           {"ChangeCashBtn3PostKey", "cbt.12"},
           {"ChangeCashPercent3", 75},
           {"ChangeCashBBValue1", 9},
           {"TableHotKeys_FoldHotKeySequence", "⇧⌘F"},
           {"TableHotKeys_UseColoredFrames", true},
           {"TableHotKeys_NextFrameColor", 0xFF0000FFu}});
    m_options.addListener("options", &m_dialog);
    m_options.loadPlayerOptions();
    const auto& cash = m_options.values().changeCashButtons;
    // Key number 2 is index 1. The stored 9 for button 1 has no type key with it, so index 0 keeps
    // its 2.5.
    EXPECT_EQ(cash.bbValues[1], 3.0);
    EXPECT_EQ(cash.bbValues[0], 2.5);
    EXPECT_EQ(cash.postFlopTypes[2], "cbt.12");
    // The type cbt.12 is not a percentage, so the stored 75 is not read and 60 stays.
    EXPECT_EQ(cash.percents[2], 60u);
    const auto& keys = m_options.values().tableHotKeys;
    // The glyphs are turned into portable text on reading, so the kept value, the dialogs and the
    // server all get the same form.
    EXPECT_EQ(keys.fold, "Ctrl+Shift+F");
    EXPECT_TRUE(keys.useColoredFrames);
    EXPECT_EQ(keys.nextFrameColor, 0xFF0000FFu);
    // Each set tells the dialogs once; the frames are given again from the new set.
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "dialog cash cbt.min"), 1);
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "dialog keys Ctrl+Shift+F"), 1);
    // The logged number is the active colour. Only the next-frame colour was stored, so the
    // default grey is expected even though the set has changed.
    EXPECT_EQ(std::count(m_log.begin(), m_log.end(), "frames " + std::to_string(0xFFD3D3D3u)), 1);
}

// The chat colour is not carried from one login to the next: red set in between is blue again
// after the second login, and the server is not told.
TEST_F(PlayerOptionsTest, EveryLoginResetsTheChatColourWithoutSending)
{
    const uint32_t blue = Poker::scl::CColor::fromHexString("#6b8cff");
    m_options.loadPlayerOptions();
    EXPECT_EQ(m_options.values().playerChatColor, blue);
    m_options.setPlayerChatColor(0xFF0000FFu);
    ASSERT_EQ(m_options.values().playerChatColor, 0xFF0000FFu);
    // Drops whatever the setter logged, so that the last check speaks of the second login alone.
    m_log.clear();
    m_options.loadPlayerOptions();
    EXPECT_EQ(m_options.values().playerChatColor, blue);
    EXPECT_EQ(m_log, Log{});
}

// Both sets differ from the kept values (cbt.allin against cbt.min, X against F), so a set that
// got through would show in the values, and in the log as a dialog line or a send.
TEST_F(PlayerOptionsTest, SetsWhileLoggedOutChangeNothing)
{
    m_options.addListener("options", &m_dialog);
    m_model.m_authorized = false;
    CChangeCashButtons cash;
    cash.preFlopTypes[0] = "cbt.allin";
    CTableHotKeys keys;
    keys.fold = "X";
    m_options.setChangeCashButtons(cash);
    m_options.setTableHotKeys(keys);
    EXPECT_EQ(m_log, Log{});
    EXPECT_EQ(m_options.values().changeCashButtons.preFlopTypes[0], "cbt.min");
    EXPECT_EQ(m_options.values().tableHotKeys.fold, "F");
}

// A set is compared field by field with the kept one. Newly built sets equal the kept values here,
// so only the fields changed below can be sent: percents[3] goes out as ChangeCashPercent4.
TEST_F(PlayerOptionsTest, SetsSendOnlyChangedValues)
{
    m_options.addListener("options", &m_dialog);
    CChangeCashButtons cash;
    cash.percents[3] = 80;
    cash.bbValues[0] = 2.5; // unchanged
    m_options.setChangeCashButtons(cash);
    CTableHotKeys keys;
    keys.fold = "⌥⌫";
    // Opaque red: the top byte is alpha and red is the lowest byte, so 0xFF0000FF is sent as
    // #FF0000.
    keys.activeFrameColor = 0xFF0000FFu;
    m_options.setTableHotKeys(keys);
    // The order is part of the check: for each set the dialogs come first and the server last,
    // with the frames between them for the hot keys.
    EXPECT_EQ(m_log, (Log{"dialog cash cbt.min", "send ChangeCashPercent4=80", "dialog keys Alt+Backspace",
                          "frames " + std::to_string(0xFF0000FFu),
                          "send TableHotKeys_FoldHotKeySequence=Alt+Backspace",
                          "send TableHotKeys_ActiveFrameColor=#FF0000"}));
    m_log.clear();
    // Giving back the kept set changes no field, so nothing may be sent. Only the sends are looked
    // at; dialogs may be told again.
    m_options.setTableHotKeys(m_options.values().tableHotKeys);
    EXPECT_EQ(sends(), Log{});
}

TEST_F(PlayerOptionsTest, KeySequenceTexts)
{
    // Command becomes Ctrl and Control becomes Meta, as Qt names them on macOS. The order of the
    // modifiers is fixed, not taken from the text: Shift comes first in the glyphs but after Ctrl
    // in the result. Each part of a comma-separated sequence is converted, and text that is
    // already portable stays as it is, so a second conversion does no harm.
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"⇧⌘F", "Ctrl+Shift+F"},
        {"⌃⌥A", "Meta+Alt+A"},
        {"↑", "Up"},
        {"↓", "Down"},
        {"←", "Left"},
        {"→", "Right"},
        {"⌦", "Del"},
        {"⎋", "Esc"},
        {"↩", "Enter"},
        {"⌤", "Enter"},
        {"⇞", "PgUp"},
        {"⇟", "PgDown"},
        {"↖", "Home"},
        {"↘", "End"},
        {"⌘K, ⌘L", "Ctrl+K, Ctrl+L"},
        {"C", "C"},
        {"Ctrl+Shift+F", "Ctrl+Shift+F"},
        {"", ""},
        {"⌘", "⌘"}, // a modifier alone is no key: kept as it came
    };
    for (const auto& [text, portable] : cases)
        EXPECT_EQ(CAppGameOptions::portableKeySequence(text).toStdString(), portable) << text;
}

TEST_F(PlayerOptionsTest, FormatTemplate)
{
    struct Case
    {
        const char* templ;
        const char* text;
        uint32_t number;
        const char* result;
    };
    // %1 gives the text and %2 the number. Any other percent sign is dropped and the character
    // after it is copied as plain text: "a%3b%" gives "a3b", and in "%%1" the second sign is that
    // plain character, which leaves "%1" with nothing filled in. The accented rows show that
    // multi-byte characters stay whole, and 4294967295 that the number is printed unsigned.
    const Case cases[] = {
        {"%1_%2", "PlayerSubRate", 77, "PlayerSubRate_77"},
        {"a%3b%", "anything", 5, "a3b"},
        {"%2", "", 0, "0"},
        {"%2", "", 4294967295u, "4294967295"},
        {"%%1", "x", 1, "%1"},
        {"é%é%1", "ü", 1, "ééü"},
        {"", "x", 1, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CAppGameOptions::formatTemplate(c.templ, c.text, c.number).toStdString(), c.result)
            << c.templ;
}

TEST_F(PlayerOptionsTest, PerPlayerKeysAtLogin)
{
    // The id must equal the model's m_playerId, or the login would look for other keys. Using
    // playerKey() here leaves the exact form of the key open.
    const auto key = [](const char* name) { return CAppGameOptions::playerKey(4821, name).toStdString(); };
    store({{key("QuickSeatingEnabled"), true},
           {key("QuickSeatingAmountInBb"), qlonglong(5000000000LL)},
           {key("AutoRebuyEnabled"), false},
           {key("AutoRebuyMinLimitInBb"), qlonglong(6000000000LL)},
           {key("FastTournamentRegistration"), true},
           {key("HidePlayerAvatar"), "12,40"},
           {key("BlockPlayerChatMessages"), ""},
           {CAppGameOptions::playerKey(77, "HidePlayerPopupChatMessages").toStdString(), "3"}});
    m_options.addListener("options", &m_dialog);
    // Taken before the login, to show at the end that it neither adds nor removes a key.
    const auto keysBefore = storedKeys();
    m_options.loadPlayerOptions();
    EXPECT_TRUE(m_options.isQuickSeatingEnabled());
    // Above 4294967295, so a value cut to 32 bits anywhere on the way would fail here.
    EXPECT_EQ(m_options.quickSeatingAmountInBb(), 5000000000LL);
    EXPECT_TRUE(m_options.isFastTournamentRegistration());
    EXPECT_EQ(m_options.autoRebuyMinLimitInBb(), 6000000000LL);
    // The auto-rebuy flag goes out even though it did not change; no dialog hears of the lists.
    EXPECT_EQ(m_log, (Log{"send AutoRebuyEnabled=0", "send AutoRebuyMinLimitInBb=6000000000"}));
    // Each id in the comma-separated text becomes an entry set to true. The empty text gives no
    // entry at all, not one for id 0, and the list stored for player 77 is not read for 4821.
    EXPECT_EQ(m_options.values().hiddenAvatars, (std::map<uint32_t, bool>{{12, true}, {40, true}}));
    EXPECT_TRUE(m_options.values().blockedChat.empty());
    EXPECT_TRUE(m_options.values().hiddenPopupChat.empty());
    EXPECT_EQ(storedKeys(), keysBefore);

    // Until the server takes it, every login sends it again.
    m_log.clear();
    m_options.loadPlayerOptions();
    EXPECT_EQ(m_log, (Log{"send AutoRebuyEnabled=0", "send AutoRebuyMinLimitInBb=6000000000"}));
}

// Player 5 is hidden in memory only and stays hidden although the stored list names just 12. Since
// a login does not clear the lists, the logout has to, or the next account would inherit them.
TEST_F(PlayerOptionsTest, ReadingOnlyAddsToTheLists)
{
    m_options.setHidePlayerAvatar(5, true);
    store({{CAppGameOptions::playerKey(4821, "HidePlayerAvatar").toStdString(), "12"}});
    m_options.loadPlayerOptions();
    EXPECT_EQ(m_options.values().hiddenAvatars, (std::map<uint32_t, bool>{{5, true}, {12, true}}));
}

TEST_F(PlayerOptionsTest, LogoutResetsWhatWasKeptForThePlayer)
{
    const auto key = [](uint32_t id, const char* name)
    { return CAppGameOptions::playerKey(id, name).toStdString(); };
    store({{key(4821, "HidePlayerAvatar"), "12,40"},
           {key(4821, "QuickSeatingEnabled"), true},
           {key(4821, "AutoRebuyEnabled"), true},
           {key(4821, "FastTournamentRegistration"), true},
           {key(77, "HidePlayerAvatar"), "9"},
           {"ChangeCashBtn1PreKey", "cbt.allin"},
           {"TableHotKeys_FoldHotKeySequence", "X"}});
    m_options.loadPlayerOptions();
    // These four are set after the login, each to the opposite of what the reset must leave, so a
    // value the reset skips is noticed below.
    m_options.setDailyResetStatistics(true);
    m_options.setPlayerCustomSubRate(30);
    m_options.setLoginMessageShown(false);
    m_options.setConsiderReRegisterInSpin(false);
    ASSERT_EQ(m_options.values().changeCashButtons.preFlopTypes[0], "cbt.allin");

    // Added after the login and followed by a clear, so the log holds only what the reset itself
    // causes.
    m_options.addListener("options", &m_dialog);
    m_log.clear();
    // The player is already logged out when the reset runs. The setters for the two sets do
    // nothing in that state, yet the dialogs must still be given the defaults.
    m_model.m_authorized = false;
    m_options.resetAtLogout();
    EXPECT_EQ(sends(), Log{});
    // Hidden avatars are shown again one by one in id order, then the two sets follow. Dialogs
    // that hide a player thus learn of each id before the list is gone.
    EXPECT_EQ(m_log, (Log{"dialog avatar 12 0", "dialog avatar 40 0", "dialog cash cbt.min", "dialog keys F",
                          "frames " + std::to_string(0xFFD3D3D3u)}));
    EXPECT_TRUE(m_options.isConsiderReRegisterInSpin());
    EXPECT_FALSE(m_options.isDailyResetStatistics());
    EXPECT_EQ(m_options.getPlayerCustomSubRate(), 0);
    EXPECT_TRUE(m_options.isLoginMessageShown());
    EXPECT_FALSE(m_options.isQuickSeatingEnabled());
    EXPECT_FALSE(m_options.isAutoRebuyEnabled());
    EXPECT_FALSE(m_options.isFastTournamentRegistration());
    EXPECT_TRUE(m_options.values().hiddenAvatars.empty());
    EXPECT_EQ(m_options.values().tableHotKeys.fold, "F");

    // The next account starts from its own keys only; nothing was written for the first one.
    m_model.m_authorized = true;
    m_model.m_playerId = 77;
    m_options.loadPlayerOptions();
    EXPECT_EQ(m_options.values().hiddenAvatars, (std::map<uint32_t, bool>{{9, true}}));
    // The lists are emptied in memory without being saved, so the first player's list is still
    // there for a later login.
    EXPECT_EQ(CAppSettings().getString(CStringUtf8(key(4821, "HidePlayerAvatar"))).toStdString(), "12,40");
    // After the reset, a kept value sent again is a change, so the setters send it.
    m_log.clear();
    // The reset put the kept value back to true, so false counts as a change. The server's option
    // has the opposite sense: shown = false is sent as HideLoginMessage=1.
    m_options.setLoginMessageShown(false);
    EXPECT_EQ(sends(), Log{"send HideLoginMessage=1"});
}

// The reading falls back to the configuration's flags by their keys; before the server's
// configuration arrives they hold their built-in values.
TEST(PlayerOptionsConfigFlags, FlagsByKey)
{
    // Default-built, so it holds the built-in values. A key that names no flag gives false instead
    // of failing.
    const Poker::CMiniConfig config;
    const std::vector<std::pair<const char*, bool>> cases = {
        {"Animation", true},           {"Sounds", true},
        {"ShowTableOnYourTurn", true}, {"BetRaiseUsingEnterKey", true},
        {"AutoMuckCards", false},      {"AutoStradle", false},
        {"RunItTwice", false},         {"NoSuchFlag", false},
    };
    for (const auto& [key, value] : cases)
        EXPECT_EQ(Poker::cc::CAppGameOptionsModel::configFlag(config, key), value) << key;
}

} // namespace playeroptions_test
