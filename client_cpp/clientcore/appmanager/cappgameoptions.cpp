/*
 * Holds the player's game options, keeps the open dialogs in step with them and passes them to
 * local settings or the server. loadGameOptions fills the general options from settings or the
 * configuration, loadPlayerOptions adds those of the logged-in player, and resetAtLogout returns
 * the player's own ones to defaults. The setters fall into groups: some only change the copy in
 * m_values and tell the dialogs, some also write local settings, and others send the value as a
 * custom option. Server options found in local settings are older copies, sent again even when
 * their value is unchanged.
 */
#include "clientcore/appmanager/cappgameoptions.h"

#include "clientcore/settings/cappsettings.h"
#include "scl/base/sclcolor.h"

#include <QKeySequence>
#include <QStringList>

#include <cstdio>
#include <string>
#include <utility>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

CStringUtf8 decimal(int64_t value)
{
    return CStringUtf8(std::to_string(value));
}

CStringUtf8 boolText(bool value)
{
    return value ? CStringUtf8("1") : CStringUtf8("0");
}

// One option per player: id 42 gives "player_avatar_backlight_42". Setting and removing a
// backlight must build the same key, so both go through here.
CStringUtf8 backlightKey(uint32_t playerId)
{
    CStringUtf8 key("player_avatar_backlight_");
    key += decimal(playerId);
    return key;
}

// Buttons count from 0 in the code and from 1 in the keys: ("Pre", 0) gives "ChangeCashBtn1PreKey"
// and ("Percent", 3) gives "ChangeCashPercent4".
CStringUtf8 changeCashKey(const char* what, size_t button)
{
    // "ChangeCashBtn<n>PreKey", "ChangeCashBtn<n>PostKey", "ChangeCashPercent<n>", "ChangeCashBBValue<n>".
    const std::string n = std::to_string(button + 1);
    const std::string name(what);
    if (name == "Pre" || name == "Post")
        return CStringUtf8("ChangeCashBtn" + n + name + "Key");
    return CStringUtf8("ChangeCash" + name + n);
}

// Up to 13 significant digits without trailing zeros, so 2.5 becomes "2.5" and 0.1 + 0.2 becomes
// "0.3". Sign, point and exponent included, that stays far below the 64 bytes of the buffer.
CStringUtf8 doubleText(double value)
{
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%0.13g", value);
    return CStringUtf8(buffer);
}

// One value of the hot-key set: its key and the member it lives in.
struct CHotKeyField
{
    const char* key;
    // Exactly one of the three member pointers is set in each row. The loops test flag, then
    // sequence, and otherwise use color without a test, so a row with none of them would go
    // through a null member pointer.
    bool CTableHotKeys::*flag;
    CStringUtf8 CTableHotKeys::*sequence;
    uint32_t CTableHotKeys::*color;
};

// In the order the values are sent and the older keys read.
const CHotKeyField kHotKeyFields[] = {
    {"TableHotKeys_UseHotKeys", &CTableHotKeys::useHotKeys, nullptr, nullptr},
    {"TableHotKeys_UseAutoBet", &CTableHotKeys::useAutoBet, nullptr, nullptr},
    {"TableHotKeys_UseMoveCursorOnActiveTable", &CTableHotKeys::useMoveCursorOnActiveTable, nullptr, nullptr},
    {"TableHotKeys_UseColoredFrames", &CTableHotKeys::useColoredFrames, nullptr, nullptr},
    {"TableHotKeys_ActivateTableOnMouseMove", &CTableHotKeys::activateTableOnMouseMove, nullptr, nullptr},
    {"TableHotKeys_CheckHotKeySequence", nullptr, &CTableHotKeys::check, nullptr},
    {"TableHotKeys_FoldHotKeySequence", nullptr, &CTableHotKeys::fold, nullptr},
    {"TableHotKeys_BetHotKeySequence", nullptr, &CTableHotKeys::bet, nullptr},
    {"TableHotKeys_CallHotKeySequence", nullptr, &CTableHotKeys::call, nullptr},
    {"TableHotKeys_AllInHotKeySequence", nullptr, &CTableHotKeys::allIn, nullptr},
    {"TableHotKeys_IncrementBetAmountHotKeySequence", nullptr, &CTableHotKeys::incrementBetAmount, nullptr},
    {"TableHotKeys_DecrementBetAmountHotKeySequence", nullptr, &CTableHotKeys::decrementBetAmount, nullptr},
    {"TableHotKeys_TableTileHotKeySequence", nullptr, &CTableHotKeys::tableTile, nullptr},
    {"TableHotKeys_TableCascadeHotKeySequence", nullptr, &CTableHotKeys::tableCascade, nullptr},
    {"TableHotKeys_ActiveFrameColor", nullptr, nullptr, &CTableHotKeys::activeFrameColor},
    {"TableHotKeys_NextFrameColor", nullptr, nullptr, &CTableHotKeys::nextFrameColor},
    {"TableHotKeys_InsistentFrameColor", nullptr, nullptr, &CTableHotKeys::insistentFrameColor},
    {"TableHotKeys_ExtraEntryHotKeySequence", nullptr, &CTableHotKeys::extraEntry, nullptr},
};

} // namespace

const char* const CAppGameOptions::kToolTipStyleSheet =
    "QToolTip { color: black; padding: 5px; font-size: 14px; background-color: white; }";

CAppGameOptions::CAppGameOptions(IGameOptionsModel& model) : m_model(model) {}

// A null listener is ignored, and a second one under the same id replaces the first. The pointer
// is kept as given, so a dialog has to be removed under its id before it is destroyed.
void CAppGameOptions::addListener(const std::string& dialogId, IGameOptionsListener* listener)
{
    if (listener)
        m_listeners[dialogId] = listener;
}

void CAppGameOptions::removeListener(const std::string& dialogId)
{
    m_listeners.erase(dialogId);
}

template <typename F> void CAppGameOptions::tellDialogs(F&& call)
{
    // A dialog may go away while it is told; walk a copy.
    const auto listeners = m_listeners;
    for (const auto& entry : listeners)
        call(*entry.second);
}

// Gives code outside this file the same walk over the dialogs, as the tellDialogs template has its
// body here.
void CAppGameOptions::forEachDialog(const std::function<void(IGameOptionsListener&)>& call)
{
    tellDialogs(call);
}

// Player 42 and "QuickSeatingEnabled" give "PlayerSpecificOptions/42/QuickSeatingEnabled", so
// players who share a computer keep separate values.
CStringUtf8 CAppGameOptions::playerKey(uint32_t playerId, const char* name)
{
    CStringUtf8 key("PlayerSpecificOptions/");
    key += decimal(playerId);
    key += "/";
    key += name;
    return key;
}

// Only ids whose flag is true are written, in ascending order because the map is sorted: {5: true,
// 7: false, 9: true} becomes "5,9". With no true flag the text is empty.
CStringUtf8 CAppGameOptions::encodePlayerIdList(const std::map<uint32_t, bool>& flags)
{
    std::string text;
    for (const auto& [id, flag] : flags)
    {
        if (!flag)
            continue;
        if (!text.empty())
            text += ',';
        text += std::to_string(id);
    }
    return CStringUtf8(text);
}

// The reverse of encodePlayerIdList: "5,9" gives 5 and 9, both true. Ids stored as false are not
// in the text and so don't come back.
std::map<uint32_t, bool> CAppGameOptions::decodePlayerIdList(const CStringUtf8& text)
{
    std::map<uint32_t, bool> flags;
    const QString all = QString::fromUtf8(text.c_str());
    // Splitting an empty text with KeepEmptyParts would yield one empty part and so an entry for
    // id 0; an empty list has to stop here.
    if (all.isEmpty())
        return flags;
    for (const QString& part : all.split(QLatin1Char(','), Qt::KeepEmptyParts))
    {
        bool ok = false;
        const uint id = part.toUInt(&ok, 10);
        flags[ok ? id : 0u] = true;
    }
    return flags;
}

void CAppGameOptions::loadGameOptions()
{
    CAppSettings settings;
    // A value in local settings wins; without one the configuration decides. The two names can
    // differ: with no "Sound" key stored, the configuration's "Sounds" is read. The false given to
    // getBool is only a formal default, as the key is known to exist.
    const auto readBool = [&](const char* key, const char* fallback)
    { return settings.contains(key) ? settings.getBool(key, false) : m_model.configBool(fallback); };

    setAnimation(readBool("Animation", "Animation"));
    setSound(readBool("Sound", "Sounds"));
    // The table menu, the lobby's Options menu and the options dialog store this key.
    setDisplayBetAmounts(readBool("DisplayBetAmounts", "DisplayBetAmounts"));
    setMuckLosingHand(readBool("MuckLosingHand", "AutoMuckCards"));
    setAutoPostBlinds(readBool("AutoPostBlinds", "AutoPostBlinds"));
    setAutoPostAnte(readBool("AutoPostAnte", "AutoPostAnte"));

    // Straight into the copies: reading must send nothing to the server.
    const bool runItTwice = readBool("RunItTwice", "RunItTwice");
    m_values.runItTwice = runItTwice;
    tellDialogs([&](IGameOptionsListener& l) { l.setRunItTwice(runItTwice); });

    setBankUp(readBool("BankUp", "BankUp"));
    setHideOtherPlayersBankUp(readBool("HideOtherPlayersBankUp", "HideOtherPlayersBankUp"));
    setDisablePopUpChatMessages(readBool("DisablePopUpChatMessages", "DisablePopUpChatMessages"));
    // Asked for only when stored, because this setter writes its value back to the settings;
    // calling it without the check would create the key with a value nobody chose.
    if (settings.contains("DisableDealerChatMessages"))
        setDisableDealerChatMessages(settings.getBool("DisableDealerChatMessages", false));
    setAutoOpenTable(readBool("AutoOpenTable", "ShowTableOnYourTurn"));
    setBetOnEnterPressed(readBool("BetOnEnterPressed", "BetRaiseUsingEnterKey"));
    setDisableStatistics(readBool("DisableStatistics", "DisableStatistics"));
    setDontOpenTournLobbyOnStart(readBool("DontOpenTournLobbyOnStart", "DontOpenTournLobbyOnStart"));

    // Slots are stored under "CustomColors/Color0", "CustomColors/Color1" and so on. A slot
    // without a key keeps its present color and the hook is not called for it.
    for (int i = 0; i < kCustomColorCount; ++i)
    {
        CStringUtf8 key("CustomColors/Color");
        key += decimal(i);
        if (!settings.contains(key))
            continue;
        const QColor color(QString::fromUtf8(settings.getString(key).c_str()));
        m_customColors[size_t(i)] = color;
        if (m_setCustomColor)
            m_setCustomColor(i, color);
    }

    if (settings.contains("UseFoldAsFastFold"))
        setUseFoldAsFastFold(settings.getBool("UseFoldAsFastFold", true));
    m_tooltipCurrency = settings.contains("Settings/System/TooltipCurrency")
                            ? settings.getString("Settings/System/TooltipCurrency")
                            : CStringUtf8("BTC");
    // The two Chinese poker options go straight into m_values: their setters would write the value
    // just read back to the settings and tell the dialogs.
    if (settings.contains("ChineseLeavedCardsDisplayOption"))
        m_values.chineseLeavedCardsDisplayOption =
            settings.getInt("ChineseLeavedCardsDisplayOption", m_values.chineseLeavedCardsDisplayOption);
    if (settings.contains("ChinesePocketCardsSortOrder"))
        m_values.chinesePocketCardsSortOrder =
            settings.getInt("ChinesePocketCardsSortOrder", m_values.chinesePocketCardsSortOrder);
    if (settings.contains("DontConfirmFold"))
        setDontConfirmFold(settings.getBool("DontConfirmFold", false));
    setAutoStraddle(m_model.configBool("AutoStradle"));
    if (settings.contains("LockTableOrientation"))
        setLockTableOrientation(settings.getBool("LockTableOrientation", false));
    if (m_setStyleSheet)
        m_setStyleSheet(QString::fromLatin1(kToolTipStyleSheet));
}

void CAppGameOptions::send(const char* key, const CStringUtf8& value)
{
    m_model.sendCustomOption(key, value);
}

void CAppGameOptions::sendBool(const char* key, bool value)
{
    send(key, boolText(value));
}

// Setters for options whose change is only kept in memory and shown: they neither write settings
// nor send anything, which lets loadGameOptions call them while reading. The listener's method
// must have the same name as the setter, since the macro uses one name for both.
#define KAV_LOCAL_BOOL_SETTER(name, field)                                                                   \
    void CAppGameOptions::name(bool value)                                                                   \
    {                                                                                                        \
        m_values.field = value;                                                                              \
        tellDialogs([&](IGameOptionsListener& l) { l.name(value); });                                        \
    }

KAV_LOCAL_BOOL_SETTER(setAnimation, animation)
KAV_LOCAL_BOOL_SETTER(setDisplayBetAmounts, displayBetAmounts)
KAV_LOCAL_BOOL_SETTER(setBetOnEnterPressed, betOnEnterPressed)
KAV_LOCAL_BOOL_SETTER(setDisableStatistics, disableStatistics)
KAV_LOCAL_BOOL_SETTER(setMuckLosingHand, muckLosingHand)
KAV_LOCAL_BOOL_SETTER(setAutoPostBlinds, autoPostBlinds)
KAV_LOCAL_BOOL_SETTER(setAutoPostAnte, autoPostAnte)
KAV_LOCAL_BOOL_SETTER(setBankUp, bankUp)
KAV_LOCAL_BOOL_SETTER(setHideOtherPlayersBankUp, hideOtherPlayersBankUp)
KAV_LOCAL_BOOL_SETTER(setUseFoldAsFastFold, useFoldAsFastFold)
KAV_LOCAL_BOOL_SETTER(setDisablePopUpChatMessages, disablePopUpChatMessages)
KAV_LOCAL_BOOL_SETTER(setDontConfirmFold, dontConfirmFold)
KAV_LOCAL_BOOL_SETTER(setDontOpenTournLobbyOnStart, dontOpenTournLobbyOnStart)
KAV_LOCAL_BOOL_SETTER(setLockTableOrientation, lockTableOrientation)

#undef KAV_LOCAL_BOOL_SETTER

void CAppGameOptions::setSound(bool value)
{
    m_values.sound = value;
    // The hook takes the opposite sense: sound on means muted false.
    if (m_setSoundsMuted)
        m_setSoundsMuted(!value);
    tellDialogs([&](IGameOptionsListener& l) { l.setSound(value); });
}

void CAppGameOptions::setAutoOpenTable(bool value)
{
    m_values.autoOpenTable = value;
    tellDialogs([&](IGameOptionsListener& l) { l.setAutoOpenTable(value); });
    if (m_setForegroundQueueEnabled)
        m_setForegroundQueueEnabled(value);
}

// Shared path of the yes/no options kept on the server; the member pointers pick the field and the
// listener method. With nobody logged in the call has no effect at all, not even on the copy. A
// changed value is sent, kept and then told to the dialogs, so a dialog that reads the options
// while it is told finds the new value.
void CAppGameOptions::setServerBool(const char* key, bool CGameOptionValues::*field, bool value,
                                    void (IGameOptionsListener::*tell)(bool))
{
    if (!m_model.isAuthorized())
        return;
    // An equal value is normally not sent. loadPlayerOptions relies on the exception below: a
    // stored "ShowRatesSliderButtons" that equals the current value still goes out, while the
    // dialogs, having nothing new to show, are not told.
    if (m_values.*field == value)
    {
        // An older local copy of the option is still to reach the server.
        if (CAppSettings().contains(key))
            sendBool(key, value);
        return;
    }
    sendBool(key, value);
    m_values.*field = value;
    tellDialogs([&](IGameOptionsListener& l) { (l.*tell)(value); });
}

void CAppGameOptions::setRunItTwice(bool value)
{
    setServerBool("RunItTwice", &CGameOptionValues::runItTwice, value, &IGameOptionsListener::setRunItTwice);
}

void CAppGameOptions::setActivateWheelEventForRatesSlider(bool value)
{
    setServerBool("ActivateWheelEventForRatesSlider", &CGameOptionValues::activateWheelEventForRatesSlider,
                  value, &IGameOptionsListener::setActivateWheelEventForRatesSlider);
}

void CAppGameOptions::setRatesSliderWheelStepEqualBB(bool value)
{
    setServerBool("RatesSliderWheelStepEqualBB", &CGameOptionValues::ratesSliderWheelStepEqualBB, value,
                  &IGameOptionsListener::setRatesSliderWheelStepEqualBB);
}

void CAppGameOptions::setShowRatesSliderButtons(bool value)
{
    setServerBool("ShowRatesSliderButtons", &CGameOptionValues::showRatesSliderButtons, value,
                  &IGameOptionsListener::setShowRatesSliderButtons);
}

void CAppGameOptions::setConvertTableFundsToBB(bool value)
{
    setServerBool("ConvertTableFundsToBB", &CGameOptionValues::convertTableFundsToBB, value,
                  &IGameOptionsListener::setConvertTableFundsToBB);
}

// Shared by the three per-player lists. The copy and the dialogs change even with nobody logged
// in; only the write needs a player. Each change rewrites the whole list, so clearing a flag is
// saved by its id missing from the text: from "5,9", clearing 5 leaves "9".
void CAppGameOptions::setPlayerList(const char* name, std::map<uint32_t, bool> CGameOptionValues::*field,
                                    uint32_t playerId, bool flag,
                                    void (IGameOptionsListener::*tell)(uint32_t, bool))
{
    auto& flags = m_values.*field;
    flags[playerId] = flag;
    // The list lives in the logged-in player's folder; with nobody logged in there is none.
    if (m_model.isAuthorized())
        CAppSettings().setString(playerKey(m_model.playerId(), name), encodePlayerIdList(flags));
    tellDialogs([&](IGameOptionsListener& l) { (l.*tell)(playerId, flag); });
}

void CAppGameOptions::setHidePlayerAvatar(uint32_t playerId, bool hide)
{
    setPlayerList("HidePlayerAvatar", &CGameOptionValues::hiddenAvatars, playerId, hide,
                  &IGameOptionsListener::setHidePlayerAvatar);
}

void CAppGameOptions::setHidePlayerPopupChatMessages(uint32_t playerId, bool hide)
{
    setPlayerList("HidePlayerPopupChatMessages", &CGameOptionValues::hiddenPopupChat, playerId, hide,
                  &IGameOptionsListener::setHidePlayerPopupChatMessages);
}

void CAppGameOptions::setBlockPlayerChatMessages(uint32_t playerId, bool block)
{
    setPlayerList("BlockPlayerChatMessages", &CGameOptionValues::blockedChat, playerId, block,
                  &IGameOptionsListener::setBlockPlayerChatMessages);
}

void CAppGameOptions::setPlayerAvatarBacklight(uint32_t playerId, uint32_t color)
{
    m_values.avatarBacklights[playerId] = color;
    tellDialogs([&](IGameOptionsListener& l) { l.setPlayerAvatarBacklight(playerId, color); });
    // The key is a temporary that lives until the end of this full expression, long enough for
    // send to read its characters.
    send(backlightKey(playerId).c_str(), scl::CColor::toHexString(scl::CColor(color), true));
}

void CAppGameOptions::removePlayerAvatarBacklight(uint32_t playerId)
{
    m_values.avatarBacklights.erase(playerId);
    tellDialogs([&](IGameOptionsListener& l) { l.removePlayerAvatarBacklight(playerId); });
    // The option is removed rather than sent with an empty value, so the key itself is meant to
    // go.
    m_model.removeCustomOption(backlightKey(playerId));
}

// Kept in local settings only: nothing is sent to the server, and no login is needed.
void CAppGameOptions::setDisableDealerChatMessages(bool value)
{
    m_values.disableDealerChatMessages = value;
    CAppSettings().setBool("DisableDealerChatMessages", value);
    tellDialogs([&](IGameOptionsListener& l) { l.setDisableDealerChatMessages(value); });
}

void CAppGameOptions::setChineseLeavedCardsDisplayOption(int value)
{
    m_values.chineseLeavedCardsDisplayOption = value;
    CAppSettings().setInt("ChineseLeavedCardsDisplayOption", value);
    tellDialogs([&](IGameOptionsListener& l) { l.setChineseLeavedCardsDisplayOption(value); });
}

void CAppGameOptions::setChinesePocketCardsSortOrder(int value)
{
    m_values.chinesePocketCardsSortOrder = value;
    CAppSettings().setInt("ChinesePocketCardsSortOrder", value);
    tellDialogs([&](IGameOptionsListener& l) { l.setChinesePocketCardsSortOrder(value); });
}

// The two straddle options exclude each other, so one routine serves both and autoStraddle tells
// which one is meant. With noStraddle on, setAutoStraddle(true) sends "AutoStraddle" as "1", sets
// that field and clears noStraddle. Turning an option off leaves the other as it is, so both can
// be off together.
void CAppGameOptions::applyStraddle(bool autoStraddle, bool value)
{
    bool& field = autoStraddle ? m_values.autoStraddle : m_values.noStraddle;
    bool& other = autoStraddle ? m_values.noStraddle : m_values.autoStraddle;
    // A repeated value stops here, so nothing is sent and no dialog is told twice.
    if (!m_model.isAuthorized() || field == value)
        return;
    sendBool(autoStraddle ? "AutoStraddle" : "NoStraddle", value);
    field = value;
    if (value)
        other = false;
    tellDialogs(
        [&](IGameOptionsListener& l)
        {
            if (autoStraddle)
                l.setAutoStraddle(value);
            else
                l.setNoStraddle(value);
        });
}

void CAppGameOptions::setAutoStraddle(bool value)
{
    applyStraddle(true, value);
}

void CAppGameOptions::setNoStraddle(bool value)
{
    applyStraddle(false, value);
}

void CAppGameOptions::setPlayerChatColor(uint32_t color)
{
    if (color == m_values.playerChatColor || !m_model.isAuthorized())
        return;
    // Bit 1 of the level flags grants the chat color: levels with flags 2 or 3 may change it, one
    // with flags 1 may not. The check comes before the send, so a refused color changes neither
    // the server's option nor the copy.
    if ((m_model.playerLevelFlags() & 2u) == 0)
        return;
    send("PlayerChatColor", scl::CColor::toHexString(scl::CColor(color), false));
    m_values.playerChatColor = color;
    tellDialogs([&](IGameOptionsListener& l) { l.setPlayerChatColor(color); });
}

// Needs a logged-in player because the key contains the player's id. The value stays on this
// computer; no custom option is sent and no dialog is told.
void CAppGameOptions::setQuickSeatingEnabled(bool value)
{
    if (!m_model.isAuthorized())
        return;
    CAppSettings().setBool(playerKey(m_model.playerId(), "QuickSeatingEnabled"), value);
    m_quickSeatingEnabled = value;
}

void CAppGameOptions::setQuickSeatingAmountInBb(int64_t value)
{
    if (!m_model.isAuthorized())
        return;
    // Kept 64-bit both in memory and in the store, so a large amount reads back whole.
    CAppSettings().setInt64(playerKey(m_model.playerId(), "QuickSeatingAmountInBb"), value);
    m_quickSeatingAmountInBb = value;
}

void CAppGameOptions::setFastTournamentRegistration(bool value)
{
    if (!m_model.isAuthorized())
        return;
    CAppSettings().setBool(playerKey(m_model.playerId(), "FastTournamentRegistration"), value);
    m_fastTournamentRegistration = value;
    tellDialogs([&](IGameOptionsListener& l) { l.setDontOpenTournLobbyOnStart(value); });
}

// A repeat of the kept value is not sent. loadPlayerOptions therefore doesn't use this setter, but
// fills the member and sends by itself.
void CAppGameOptions::setAutoRebuyEnabled(bool value)
{
    if (!m_model.isAuthorized() || value == m_autoRebuyEnabled)
        return;
    m_autoRebuyEnabled = value;
    sendBool("AutoRebuyEnabled", value);
}

void CAppGameOptions::setAutoRebuyMinLimitInBb(int64_t value)
{
    if (!m_model.isAuthorized() || value == m_autoRebuyMinLimitInBb)
        return;
    m_autoRebuyMinLimitInBb = value;
    send("AutoRebuyMinLimitInBb", decimal(value));
}

void CAppGameOptions::setAutoRebuyAmountInBb(int64_t value)
{
    if (!m_model.isAuthorized() || value == m_autoRebuyAmountInBb)
        return;
    m_autoRebuyAmountInBb = value;
    send("AutoRebuyAmountInBb", decimal(value));
}

void CAppGameOptions::setConsiderReRegisterInSpin(bool value)
{
    if (value == m_considerReRegisterInSpin)
        return;
    m_considerReRegisterInSpin = value;
    sendBool("ConsiderReRegisterInSpin", value);
}

void CAppGameOptions::setDailyResetStatistics(bool value)
{
    if (value == m_dailyResetStatistics)
        return;
    m_dailyResetStatistics = value;
    sendBool("DailyResetStatistics", value);
}

// Compares the raw member, which is -1 after resetAtLogout. Setting 0 after that still counts as a
// change and is sent, even though getPlayerCustomSubRate already returned 0.
void CAppGameOptions::setPlayerCustomSubRate(int32_t value)
{
    if (value == m_playerCustomSubRate)
        return;
    m_playerCustomSubRate = value;
    send("PlayerCustomSubRate", decimal(value));
}

// Negative values, among them the -1 that resetAtLogout stores, read as 0, so callers need no
// check for an unset rate.
int32_t CAppGameOptions::getPlayerCustomSubRate() const
{
    return m_playerCustomSubRate < 0 ? 0 : m_playerCustomSubRate;
}

// The server's option has the opposite sense: setting shown to false sends "HideLoginMessage" as
// "1".
void CAppGameOptions::setLoginMessageShown(bool value)
{
    if (value == m_loginMessageShown)
        return;
    m_loginMessageShown = value;
    sendBool("HideLoginMessage", !value);
}

// Rewrites key sequences written with macOS glyphs into Qt's portable text. Shift glyph, command
// glyph and up arrow (U+21E7, U+2318, U+2191) become "Ctrl+Shift+Up". It is all or nothing: if one
// chord can't be read, the whole text comes back as given.
CStringUtf8 CAppGameOptions::portableKeySequence(const CStringUtf8& text)
{
    static const std::map<QChar, const char*> kKeys = {
        {QChar(0x2191), "Up"},    {QChar(0x2193), "Down"},      {QChar(0x2190), "Left"},
        {QChar(0x2192), "Right"}, {QChar(0x232B), "Backspace"}, {QChar(0x2326), "Del"},
        {QChar(0x238B), "Esc"},   {QChar(0x21A9), "Enter"},     {QChar(0x2324), "Enter"},
        {QChar(0x21DE), "PgUp"},  {QChar(0x21DF), "PgDown"},    {QChar(0x2196), "Home"},
        {QChar(0x2198), "End"}};
    // Qt's mapping of the macOS modifier glyphs.
    static const std::map<QChar, int> kModifiers = {{QChar(0x21E7), Qt::SHIFT},
                                                    {QChar(0x2303), Qt::META},
                                                    {QChar(0x2325), Qt::ALT},
                                                    {QChar(0x2318), Qt::CTRL}};
    const QString all = QString::fromUtf8(text.c_str());
    bool glyphs = false;
    for (const QChar c : all)
        glyphs = glyphs || kKeys.count(c) != 0 || kModifiers.count(c) != 0;
    // Text without glyphs, such as "Ctrl+A", is returned as it is. Converting a sequence twice is
    // therefore harmless, which happens when readOlderHotKeys passes its result to
    // setTableHotKeys.
    if (!glyphs)
        return text;

    QStringList chords;
    // A sequence may hold several chords parted by a comma and a space. Each is converted alone
    // and they are joined again with the same separator.
    for (const QString& chord : all.split(QStringLiteral(", ")))
    {
        int modifiers = 0;
        QString key;
        // Modifier glyphs are gathered as bits and taken out of the text, named glyphs are
        // replaced by their Qt name, and other characters pass through. The order of the modifiers
        // in the text thus doesn't matter.
        for (const QChar c : chord)
        {
            const auto modifier = kModifiers.find(c);
            const auto named = kKeys.find(c);
            if (modifier != kModifiers.end())
                modifiers |= modifier->second;
            else if (named != kKeys.end())
                key += QLatin1String(named->second);
            else
                key += c;
        }
        const QKeySequence parsed = QKeySequence::fromString(key, QKeySequence::PortableText);
        // A chord of modifiers alone leaves an empty key text, which parses to a count of 0 and
        // ends here too.
        if (parsed.count() != 1 || parsed[0] == Qt::Key_unknown)
            return text; // not a key we know: kept as it came
        // The modifier bits are joined to the key code, and toString then writes them in Qt's own
        // order, so equal chords give equal text and compare as unchanged.
        chords << QKeySequence(parsed[0] | modifiers).toString(QKeySequence::PortableText);
    }
    return CStringUtf8(chords.join(QStringLiteral(", ")).toStdString());
}

// Replaces %1 by the text and %2 by the number; a percent sign before another character yields
// that character. "%1: 50%% of %2" with "Ann" and 7 gives "Ann: 50% of 7". Inserted text is not
// scanned again, so a "%2" inside it stays as it is.
CStringUtf8 CAppGameOptions::formatTemplate(const CStringUtf8& templ, const CStringUtf8& text,
                                            uint32_t number)
{
    // Works on whole code points, so a character that takes two UTF-16 units is never cut in half.
    const QVector<uint> chars = QString::fromUtf8(templ.c_str()).toUcs4();
    QString out;
    for (int i = 0; i < chars.size(); ++i)
    {
        if (chars[i] != '%')
        {
            out += QString::fromUcs4(&chars[i], 1);
            continue;
        }
        // A percent sign at the very end has nothing after it and is dropped; the check also keeps
        // the index inside the vector.
        if (++i == chars.size())
            break;
        if (chars[i] == '1')
            out += QString::fromUtf8(text.c_str());
        else if (chars[i] == '2')
            out += QString::number(number);
        else
            out += QString::fromUcs4(&chars[i], 1);
    }
    return CStringUtf8(out.toStdString());
}

void CAppGameOptions::setChangeCashButtons(const CChangeCashButtons& buttons)
{
    if (!m_model.isAuthorized())
        return;
    // The old set is copied before it is overwritten, because the comparisons below decide what is
    // sent.
    const CChangeCashButtons old = m_values.changeCashButtons;
    m_values.changeCashButtons = buttons;
    tellDialogs([&](IGameOptionsListener& l) { l.setChangeCashButtons(buttons); });

    CAppSettings settings;
    const auto sendIf = [&](const CStringUtf8& key, bool same, const CStringUtf8& value)
    {
        // Sends a value when it changed or when an older local copy still exists. If just the
        // third percentage changed and no local keys are left, "ChangeCashPercent3" is the one
        // option sent.
        if (!same || settings.contains(key))
            send(key.c_str(), value);
    };
    for (size_t i = 0; i < 4; ++i)
        sendIf(changeCashKey("Pre", i), buttons.preFlopTypes[i] == old.preFlopTypes[i],
               buttons.preFlopTypes[i]);
    for (size_t i = 0; i < 4; ++i)
        sendIf(changeCashKey("Post", i), buttons.postFlopTypes[i] == old.postFlopTypes[i],
               buttons.postFlopTypes[i]);
    for (size_t i = 0; i < 4; ++i)
        sendIf(changeCashKey("Percent", i), buttons.percents[i] == old.percents[i],
               decimal(buttons.percents[i]));
    for (size_t i = 0; i < 4; ++i)
        sendIf(changeCashKey("BBValue", i), buttons.bbValues[i] == old.bbValues[i],
               doubleText(buttons.bbValues[i]));
}

void CAppGameOptions::setTableHotKeys(const CTableHotKeys& given)
{
    if (!m_model.isAuthorized())
        return;
    // Kept and sent in the portable form only, so every client reads the same keys.
    CTableHotKeys hotKeys = given;
    // Sequences are converted before the comparison with the old set, which is already portable.
    // Comparing the raw glyph text would make an unchanged key look changed and send it again.
    for (const CHotKeyField& field : kHotKeyFields)
        if (field.sequence)
            hotKeys.*field.sequence = portableKeySequence(hotKeys.*field.sequence);

    const CTableHotKeys old = m_values.tableHotKeys;
    m_values.tableHotKeys = hotKeys;
    tellDialogs([&](IGameOptionsListener& l) { l.setTableHotKeys(hotKeys); });
    // The frame colors are handed over on each call, whether or not a color changed.
    if (m_updateTableFrameColors)
        m_updateTableFrameColors(hotKeys);

    CAppSettings settings;
    for (const CHotKeyField& field : kHotKeyFields)
    {
        // Each row yields its option text and whether it equals the old value; the table's row
        // kind decides which member is read and how it is written.
        bool same = false;
        CStringUtf8 value;
        if (field.flag)
        {
            same = hotKeys.*field.flag == old.*field.flag;
            value = boolText(hotKeys.*field.flag);
        }
        else if (field.sequence)
        {
            same = hotKeys.*field.sequence == old.*field.sequence;
            value = hotKeys.*field.sequence;
        }
        else
        {
            same = hotKeys.*field.color == old.*field.color;
            value = scl::CColor::toHexString(scl::CColor(hotKeys.*field.color), false);
        }
        // The same rule as for the change-cash buttons: unchanged values are skipped unless an
        // older local copy remains.
        if (!same || settings.contains(field.key))
            send(field.key, value);
    }
}

// Overlays the locally stored button settings on the current ones, so buttons without a key keep
// their values. The set is handed over once at the end, which tells the dialogs a single time
// instead of once per key.
void CAppGameOptions::readOlderChangeCashKeys(CAppSettings& settings)
{
    CChangeCashButtons buttons = m_values.changeCashButtons;
    bool found = false;
    for (size_t i = 0; i < 4; ++i)
    {
        const CStringUtf8 key = changeCashKey("Pre", i);
        if (!settings.contains(key))
            continue;
        buttons.preFlopTypes[i] = settings.getString(key);
        found = true;
        const CStringUtf8 valueKey = changeCashKey("BBValue", i);
        // The number is read only for a button whose stored type uses it. With
        // "ChangeCashBtn2PreKey" as "cbt.bb" and "ChangeCashBBValue2" as 3.5, the second button
        // gets 3.5; with another type the stored number is not taken over.
        if (buttons.preFlopTypes[i] == "cbt.bb" && settings.contains(valueKey))
            buttons.bbValues[i] = settings.getDouble(valueKey, buttons.bbValues[i]);
    }
    for (size_t i = 0; i < 4; ++i)
    {
        const CStringUtf8 key = changeCashKey("Post", i);
        if (!settings.contains(key))
            continue;
        buttons.postFlopTypes[i] = settings.getString(key);
        found = true;
        const CStringUtf8 valueKey = changeCashKey("Percent", i);
        // After the flop it is the percentage that counts, so "ChangeCashPercent" is read here and
        // the BB value before the flop.
        if (buttons.postFlopTypes[i] == "cbt.percent" && settings.contains(valueKey))
            buttons.percents[i] = settings.getUInt(valueKey, buttons.percents[i]);
    }
    if (found)
        setChangeCashButtons(buttons);
}

// Starts from the current set and replaces only what is stored, then passes the result on in one
// call. With no stored key setTableHotKeys is not called, so nothing is sent and the dialogs are
// not told.
void CAppGameOptions::readOlderHotKeys(CAppSettings& settings)
{
    CTableHotKeys hotKeys = m_values.tableHotKeys;
    bool found = false;
    for (const CHotKeyField& field : kHotKeyFields)
    {
        if (!settings.contains(field.key))
            continue;
        found = true;
        if (field.flag)
            hotKeys.*field.flag = settings.getBool(field.key, hotKeys.*field.flag);
        else if (field.sequence)
            hotKeys.*field.sequence = portableKeySequence(settings.getString(field.key));
        else
            hotKeys.*field.color = settings.getUInt(field.key, hotKeys.*field.color);
    }
    // Until the server's own colour arrives; set without sending or telling.
    m_values.playerChatColor = scl::CColor::fromHexString("#6b8cff");
    if (found)
        setTableHotKeys(hotKeys);
}

// Expects a logged-in player: the keys are built from the player's id, and the server setters
// called here return at once without a login. Options in the player's folder are read first, then
// the older copies stored without an id.
void CAppGameOptions::loadPlayerOptions()
{
    const uint32_t playerId = m_model.playerId();
    CAppSettings settings;
    const auto key = [playerId](const char* name) { return playerKey(playerId, name); };

    if (settings.contains(key("QuickSeatingEnabled")))
        m_quickSeatingEnabled = settings.getBool(key("QuickSeatingEnabled"), m_quickSeatingEnabled);
    // A missing key leaves the member alone, so the value set by resetAtLogout, here 0, stays in
    // force.
    if (settings.contains(key("QuickSeatingAmountInBb")))
        m_quickSeatingAmountInBb = settings.getInt64(key("QuickSeatingAmountInBb"), m_quickSeatingAmountInBb);
    if (settings.contains(key("AutoRebuyEnabled")))
    {
        // Sent at every login until the server has taken it and the key is gone.
        m_autoRebuyEnabled = settings.getBool(key("AutoRebuyEnabled"), m_autoRebuyEnabled);
        sendBool("AutoRebuyEnabled", m_autoRebuyEnabled);
    }
    if (settings.contains(key("AutoRebuyMinLimitInBb")))
    {
        // Sent directly, not through the setter, which drops a value equal to the kept one: a
        // stored 0 over the 0 left by resetAtLogout would never reach the server.
        m_autoRebuyMinLimitInBb = settings.getInt64(key("AutoRebuyMinLimitInBb"), m_autoRebuyMinLimitInBb);
        send("AutoRebuyMinLimitInBb", decimal(m_autoRebuyMinLimitInBb));
    }
    if (settings.contains(key("AutoRebuyAmountInBb")))
    {
        m_autoRebuyAmountInBb = settings.getInt64(key("AutoRebuyAmountInBb"), m_autoRebuyAmountInBb);
        send("AutoRebuyAmountInBb", decimal(m_autoRebuyAmountInBb));
    }
    if (settings.contains(key("FastTournamentRegistration")))
        m_fastTournamentRegistration =
            settings.getBool(key("FastTournamentRegistration"), m_fastTournamentRegistration);

    // Only adds ids: the master copy's entries stay, no dialog is told and nothing is written.
    const std::pair<const char*, std::map<uint32_t, bool> CGameOptionValues::*> lists[] = {
        {"HidePlayerAvatar", &CGameOptionValues::hiddenAvatars},
        {"HidePlayerPopupChatMessages", &CGameOptionValues::hiddenPopupChat},
        {"BlockPlayerChatMessages", &CGameOptionValues::blockedChat}};
    for (const auto& [name, field] : lists)
    {
        const CStringUtf8 text = settings.getString(key(name));
        for (const auto& entry : decodePlayerIdList(text))
            (m_values.*field)[entry.first] = true;
    }

    // These go through the server setters, which send a locally stored value even if it equals the
    // current one. The true given to getBool is not a default for the option, since the key was
    // found just before.
    if (settings.contains("ActivateWheelEventForRatesSlider"))
        setActivateWheelEventForRatesSlider(settings.getBool("ActivateWheelEventForRatesSlider", true));
    if (settings.contains("RatesSliderWheelStepEqualBB"))
        setRatesSliderWheelStepEqualBB(settings.getBool("RatesSliderWheelStepEqualBB", true));
    if (settings.contains("ShowRatesSliderButtons"))
        setShowRatesSliderButtons(settings.getBool("ShowRatesSliderButtons", true));

    readOlderChangeCashKeys(settings);
    readOlderHotKeys(settings);

    if (settings.contains("ConvertTableFundsToBB"))
        setConvertTableFundsToBB(settings.getBool("ConvertTableFundsToBB", false));
}

// Puts the player's options back to their defaults so the next login doesn't start with them. The
// members are assigned directly: the setters would send these defaults as the player's choice or
// write them into the settings. The stored values therefore stay, and loadPlayerOptions finds them
// again at the next login.
void CAppGameOptions::resetAtLogout()
{
    m_considerReRegisterInSpin = true;
    m_dailyResetStatistics = false;
    // -1 marks a rate that was not set; getPlayerCustomSubRate turns it into 0.
    m_playerCustomSubRate = -1;
    m_loginMessageShown = true;

    // What was kept for the player who left.
    m_quickSeatingEnabled = false;
    m_quickSeatingAmountInBb = 0;
    m_autoRebuyEnabled = false;
    m_autoRebuyMinLimitInBb = 0;
    m_autoRebuyAmountInBb = 0;
    m_fastTournamentRegistration = false;

    const std::pair<std::map<uint32_t, bool> CGameOptionValues::*,
                    void (IGameOptionsListener::*)(uint32_t, bool)>
        lists[] = {
            {&CGameOptionValues::hiddenAvatars, &IGameOptionsListener::setHidePlayerAvatar},
            {&CGameOptionValues::hiddenPopupChat, &IGameOptionsListener::setHidePlayerPopupChatMessages},
            {&CGameOptionValues::blockedChat, &IGameOptionsListener::setBlockPlayerChatMessages}};
    for (const auto& list : lists)
    {
        const auto tell = list.second;
        // The list is emptied before any dialog is told, so one that reads the options during the
        // call no longer finds the old ids.
        const std::map<uint32_t, bool> cleared = std::exchange(m_values.*list.first, {});
        // Dialogs hear only about ids that were on; for {5: true, 7: false} there is one call, for
        // 5. The id is captured by a copy of its own because C++17 lambdas can't capture a
        // structured binding directly.
        for (const auto& [id, flag] : cleared)
            if (flag)
                tellDialogs([tell, id = id](IGameOptionsListener& l) { (l.*tell)(id, false); });
    }

    m_values.changeCashButtons = CChangeCashButtons();
    m_values.tableHotKeys = CTableHotKeys();
    // Both defaults are in place before the first dialog is told, so a dialog that reads either
    // one sees the reset state.
    tellDialogs(
        [&](IGameOptionsListener& l)
        {
            l.setChangeCashButtons(m_values.changeCashButtons);
            l.setTableHotKeys(m_values.tableHotKeys);
        });
    // The open tables take their frame colors through this hook, not as listeners, so they need
    // the defaults separately.
    if (m_updateTableFrameColors)
        m_updateTableFrameColors(m_values.tableHotKeys);
}

} // namespace Poker::cc
