/*
 * Holds the game options in memory and carries changes on to the registered dialogs, the local
 * settings store and the server, the last through the model. Which of these a setter reaches
 * depends on the option: the macro-made setters touch only memory and dialogs, setServerBool also
 * sends, and the per-player lists are saved under a key that contains the logged-in player's id.
 * loadGameOptions fills the values from the store, with the model's configuration as the fallback
 * for many of them. Several setters return silently when nobody is logged in, so a call made
 * before login can leave everything unchanged.
 */
#include "clientcore/cappgameoptions.h"

#include "clientcore/cappsettings.h"
#include "scl/base/sclcolor.h"

#include <string>

namespace Poker::cc
{

using lum::base::CStringUtf8;

namespace
{

// Takes 64 bits so that unsigned player ids, signed rates and big-blind amounts all convert
// without loss.
CStringUtf8 decimal(int64_t value)
{
    return CStringUtf8(std::to_string(value));
}

// The text form in which sendBool sends a flag.
CStringUtf8 boolText(bool value)
{
    return value ? CStringUtf8("1") : CStringUtf8("0");
}

// Gives each player a separate option, e.g. player 42 gets "player_avatar_backlight_42". Setting
// and removing a backlight both build the key here, so they address the same option.
CStringUtf8 backlightKey(uint32_t playerId)
{
    CStringUtf8 key("player_avatar_backlight_");
    key += decimal(playerId);
    return key;
}

} // namespace

// Must stay within Latin-1, because loadGameOptions converts it with fromLatin1.
const char* const CAppGameOptions::kToolTipStyleSheet =
    "QToolTip { color: black; padding: 5px; font-size: 14px; background-color: white; }";

CAppGameOptions::CAppGameOptions(IGameOptionsModel& model) : m_model(model) {}

// A second listener under the same id replaces the first. Null is ignored and leaves an existing
// entry in place; use removeListener to drop one.
void CAppGameOptions::addListener(const std::string& dialogId, IGameOptionsListener* listener)
{
    if (listener)
        m_listeners[dialogId] = listener;
}

// An unknown id is harmless: nothing is erased.
void CAppGameOptions::removeListener(const std::string& dialogId)
{
    m_listeners.erase(dialogId);
}

// The one route by which setters reach the dialogs. Listeners added during a round are first told
// in the next one, as the loop walks the earlier copy.
template <typename F> void CAppGameOptions::tellDialogs(F&& call)
{
    // A dialog may go away while it is told; walk a copy.
    const auto listeners = m_listeners;
    // No null test is needed, since addListener never stores a null pointer.
    for (const auto& entry : listeners)
        call(*entry.second);
}

// Builds the settings path of a per-player value, e.g. player 42 and "QuickSeatingEnabled" give
// "PlayerSpecificOptions/42/QuickSeatingEnabled". Accounts sharing one computer thus keep separate
// values.
CStringUtf8 CAppGameOptions::playerKey(uint32_t playerId, const char* name)
{
    CStringUtf8 key("PlayerSpecificOptions/");
    key += decimal(playerId);
    key += "/";
    key += name;
    return key;
}

// Writes only the ids whose flag is true, in ascending order because the map is sorted: {3: true,
// 5: false, 9: true} becomes "3,9". With no flag set the text is empty, which decodePlayerIdList
// reads back as an empty map.
CStringUtf8 CAppGameOptions::encodePlayerIdList(const std::map<uint32_t, bool>& flags)
{
    std::string text;
    for (const auto& [id, flag] : flags)
    {
        if (!flag)
            continue;
        // The comma goes before every id but the first written one, so skipped entries leave no
        // stray separators.
        if (!text.empty())
            text += ',';
        text += std::to_string(id);
    }
    return CStringUtf8(text);
}

// Reverses encodePlayerIdList for the true flags; false ones were not written and come back as
// absent entries.
std::map<uint32_t, bool> CAppGameOptions::decodePlayerIdList(const CStringUtf8& text)
{
    std::map<uint32_t, bool> flags;
    const QString all = QString::fromUtf8(text.c_str());
    // Splitting an empty text with KeepEmptyParts would yield one empty part, and so an entry for
    // id 0.
    if (all.isEmpty())
        return flags;
    for (const QString& part : all.split(QLatin1Char(','), Qt::KeepEmptyParts))
    {
        bool ok = false;
        const uint id = part.toUInt(&ok, 10);
        // A part that is no unsigned decimal number counts as id 0 rather than being skipped:
        // "12,x,7" gives the ids 0, 7 and 12. Repeated ids collapse into one entry.
        flags[ok ? id : 0u] = true;
    }
    return flags;
}

// Brings the memory copies, the dialogs and the optional hooks in line with the stored options.
// Most values go through their setters so that listeners hear them; a few are assigned directly to
// avoid a setter's side effects.
void CAppGameOptions::loadGameOptions()
{
    CAppSettings settings;
    // A value in the local store wins over the model's configuration, whose key may be spelled
    // differently: without a stored "Sound", configBool("Sounds") decides.
    const auto readBool = [&](const char* key, const char* fallback)
    { return settings.contains(key) ? settings.getBool(key, false) : m_model.configBool(fallback); };

    setAnimation(readBool("Animation", "Animation"));
    setSound(readBool("Sound", "Sounds"));
    // The bet amounts are always shown: no command turns them off.
    setDisplayBetAmounts(true);
    setMuckLosingHand(readBool("MuckLosingHand", "AutoMuckCards"));
    setAutoPostBlinds(readBool("AutoPostBlinds", "AutoPostBlinds"));
    setAutoPostAnte(readBool("AutoPostAnte", "AutoPostAnte"));

    // Straight into the copies: reading must send nothing to the server.
    const bool runItTwice = readBool("RunItTwice", "RunItTwice");
    // Calling setRunItTwice here would go through setServerBool, which can send; so the field is
    // set and the dialogs are told by hand.
    m_values.runItTwice = runItTwice;
    tellDialogs([&](IGameOptionsListener& l) { l.setRunItTwice(runItTwice); });

    setBankUp(readBool("BankUp", "BankUp"));
    setHideOtherPlayersBankUp(readBool("HideOtherPlayersBankUp", "HideOtherPlayersBankUp"));
    setDisablePopUpChatMessages(readBool("DisablePopUpChatMessages", "DisablePopUpChatMessages"));
    // There is no configuration fallback: without a stored key the present value stays. The setter
    // writes to the store itself, so calling it regardless would create the key.
    if (settings.contains("DisableDealerChatMessages"))
        setDisableDealerChatMessages(settings.getBool("DisableDealerChatMessages", false));
    setAutoOpenTable(readBool("AutoOpenTable", "ShowTableOnYourTurn"));
    setBetOnEnterPressed(readBool("BetOnEnterPressed", "BetRaiseUsingEnterKey"));
    setDisableStatistics(readBool("DisableStatistics", "DisableStatistics"));
    setDontOpenTournLobbyOnStart(readBool("DontOpenTournLobbyOnStart", "DontOpenTournLobbyOnStart"));

    // The colors are stored one by one as "CustomColors/Color0", "CustomColors/Color1" and so on.
    // An index without a key keeps its present color, and the hook is not called for it.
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
    // Both card options bypass their setters, which would write the value just read back to the
    // store. The present value doubles as the default for getInt.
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

// Every option value sent from this class passes through here; removals go directly to the model.
void CAppGameOptions::send(const char* key, const CStringUtf8& value)
{
    m_model.sendCustomOption(key, value);
}

void CAppGameOptions::sendBool(const char* key, bool value)
{
    send(key, boolText(value));
}

// Makes a setter that stores the value and calls the listener method of the same name, so each
// name used below must exist in IGameOptionsListener too. These setters neither save nor send the
// value, and they repeat the notification even when it is unchanged.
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
    // The hook takes the opposite sense: sound on means muted false. It is optional and is skipped
    // when unset.
    m_values.sound = value;
    if (m_setSoundsMuted)
        m_setSoundsMuted(!value);
    tellDialogs([&](IGameOptionsListener& l) { l.setSound(value); });
}

void CAppGameOptions::setAutoOpenTable(bool value)
{
    // The dialogs hear of the change before the foreground queue is switched.
    m_values.autoOpenTable = value;
    tellDialogs([&](IGameOptionsListener& l) { l.setAutoOpenTable(value); });
    if (m_setForegroundQueueEnabled)
        m_setForegroundQueueEnabled(value);
}

// Shared body of the server-held flags. The member pointers pick the field and the listener
// method, so the key, field and method passed together must belong to the same option.
void CAppGameOptions::setServerBool(const char* key, bool CGameOptionValues::*field, bool value,
                                    void (IGameOptionsListener::*tell)(bool))
{
    // Without a login not even the memory copy changes, so it cannot drift from what was sent.
    if (!m_model.isAuthorized())
        return;
    // An unchanged value is normally not sent again and the dialogs are not told. If loading took
    // true from a stored "RunItTwice", though, setRunItTwice(true) still sends "1".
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

// Shared body of the per-player flags. The memory copy and the dialogs change even without a
// login; only saving needs one. The whole list is rewritten each time, so clearing a flag drops
// its id from the saved text while the map keeps a false entry.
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

// Needs no login check of its own and repeats the sending even for an unchanged color. The dialogs
// are updated first, without waiting for the request.
void CAppGameOptions::setPlayerAvatarBacklight(uint32_t playerId, uint32_t color)
{
    m_values.avatarBacklights[playerId] = color;
    tellDialogs([&](IGameOptionsListener& l) { l.setPlayerAvatarBacklight(playerId, color); });
    // The temporary key lives until the end of this full expression, so its c_str() stays valid
    // during the call.
    send(backlightKey(playerId).c_str(), scl::CColor::toHexString(scl::CColor(color), true));
}

// Erasing an id that has no backlight changes nothing in memory, but the dialogs are still told
// and the removal is still requested.
void CAppGameOptions::removePlayerAvatarBacklight(uint32_t playerId)
{
    m_values.avatarBacklights.erase(playerId);
    tellDialogs([&](IGameOptionsListener& l) { l.removePlayerAvatarBacklight(playerId); });
    m_model.removeCustomOption(backlightKey(playerId));
}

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
    // The open tables keep their own order.
    m_values.chinesePocketCardsSortOrder = value;
    CAppSettings().setInt("ChinesePocketCardsSortOrder", value);
}

// Keeps the two straddle options from both being on in memory. With noStraddle set,
// setAutoStraddle(true) sends "AutoStraddle" as "1", sets autoStraddle and clears noStraddle; the
// dialogs get only setAutoStraddle(true). Turning an option off leaves the other as it is.
void CAppGameOptions::applyStraddle(bool autoStraddle, bool value)
{
    // References, so that the assignments below change m_values itself.
    bool& field = autoStraddle ? m_values.autoStraddle : m_values.noStraddle;
    bool& other = autoStraddle ? m_values.noStraddle : m_values.autoStraddle;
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
    // The color is accepted only when bit value 2 is set in the level flags: flags of 6 pass,
    // flags of 5 do not.
    if ((m_model.playerLevelFlags() & 2u) == 0)
        return;
    send("PlayerChatColor", scl::CColor::toHexString(scl::CColor(color), false));
    m_values.playerChatColor = color;
}

// The login check comes first because the settings key is built from the player's id. The value
// stays local: it is neither sent nor told to the dialogs.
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

// The auto-rebuy setters share one pattern: they act only when logged in and when the value
// changes, then update memory and send. The dialogs are not told.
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

// Unlike the auto-rebuy setters, this one tests only for a change, not for a login; the next two
// behave the same.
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

void CAppGameOptions::setPlayerCustomSubRate(int32_t value)
{
    if (value == m_playerCustomSubRate)
        return;
    m_playerCustomSubRate = value;
    send("PlayerCustomSubRate", decimal(value));
}

// Negative rates read as 0, while the setter compares with the raw value. With -1 held this
// returns 0, yet setPlayerCustomSubRate(0) still counts as a change and sends "0".
int32_t CAppGameOptions::getPlayerCustomSubRate() const
{
    return m_playerCustomSubRate < 0 ? 0 : m_playerCustomSubRate;
}

void CAppGameOptions::setLoginMessageShown(bool value)
{
    if (value == m_loginMessageShown)
        return;
    m_loginMessageShown = value;
    // The server option has the opposite sense of the field: shown = true is sent as
    // "HideLoginMessage" with "0".
    sendBool("HideLoginMessage", !value);
}

} // namespace Poker::cc
