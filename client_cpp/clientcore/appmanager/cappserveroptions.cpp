/*
 * Applies the server's answers about stored player options to the kept options, notes, seats and
 * session, and clears local copies once the server has confirmed them. A read answer goes option
 * by option through applyOne, which tries the note and backlight prefixes, then single keys, then
 * the grouped handlers. Change-cash and hot-key values are gathered first and applied as whole
 * sets at the end. A write answer is matched with the options in its request. Reads, and writes
 * that succeed, end in postOptionsChanged.
 */
#include "clientcore/appmanager/cappserveroptions.h"

#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cfavoriteseats.h"
#include "clientcore/appmanager/cplayernotes.h"
#include "clientcore/appmanager/csessiondurationmanager.h"
#include "clientcore/settings/cappsettings.h"
#include "records/player/cplayeroptioninfo.h"
#include "scl/base/sclcolor.h"
#include "serializer/cmessage.h"

#include "lum/base/conversions.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <array>
#include <string>

using lum::base::CStringUtf8;
using Poker::CPlayerOptionInfo;

namespace Poker::cc
{

namespace
{

lum::base::logging::CLogger s_appServerOptionsLogger("CC.AppManager");

// Values of the "operation" field in a custom options query. onResponse uses 0 for other requests,
// which matches neither.
constexpr int kOptionsRead = 'G';
constexpr int kOptionsWrite = 'I';
const char* const kBacklightPrefix = "player_avatar_backlight_";

void warn(const CStringUtf8& text)
{
    if (s_appServerOptionsLogger.isEnabled(lum::base::logging::LevelWarn))
        s_appServerOptionsLogger.log(lum::base::logging::LevelWarn, text.c_str());
}

// Only "1" counts as true, with spaces around it allowed; "true" or "yes" read as false.
bool isTrue(const CStringUtf8& value)
{
    return value.trimmed() == "1";
}

// "#RRGGBB"/"#AARRGGBB" after trimming, else the untrimmed text as a hexadecimal number.
bool readColor(const CStringUtf8& value, uint32_t& color)
{
    const CStringUtf8 text = value.trimmed();
    if (text.startsWith("#"))
    {
        color = scl::CColor::fromHexString(text).value;
        return true;
    }
    try
    {
        // The base is 16, so "FF8800" without the hash gives 0xFF8800. On a failure the caller's
        // colour keeps its value, because the throw comes before the assignment.
        color = value.toUInt32(16);
        return true;
    }
    catch (const lum::base::EException&)
    {
        return false;
    }
}

// Runs a throwing conversion and reports failure as false. The output is assigned only on success,
// so callers can pass a kept option directly and an unreadable text leaves its old value in place.
template <typename T, typename F> bool readNumber(const CStringUtf8& value, F convert, T& out)
{
    try
    {
        out = convert(value);
        return true;
    }
    catch (const lum::base::EException&)
    {
        return false;
    }
}

bool readInt32(const CStringUtf8& v, int32_t& out)
{
    return readNumber(
        v, [](const CStringUtf8& t) { return t.toInt32(); }, out);
}

bool readInt64(const CStringUtf8& v, int64_t& out)
{
    return readNumber(
        v, [](const CStringUtf8& t) { return t.toInt64(); }, out);
}

bool isValidDateTime(const CStringUtf8& text)
{
    // The parsed value is not needed; parseDateTime is called only to see whether it throws.
    try
    {
        lum::base::parseDateTime(text);
        return true;
    }
    catch (const lum::base::EException&)
    {
        return false;
    }
}

// The keys whose global settings key is the local copy.
bool hasGlobalCopy(const CStringUtf8& key)
{
    static const char* const kKeys[] = {"ActivateWheelEventForRatesSlider", "RatesSliderWheelStepEqualBB",
                                        "ShowRatesSliderButtons", "ConvertTableFundsToBB", "RunItTwice"};
    for (const char* k : kKeys)
        if (key == k)
            return true;
    // The two prefixes take in whole families of keys, so a new hot-key or change-cash option
    // needs no entry in the list above.
    return key.startsWith("ChangeCash") || key.startsWith("TableHotKeys_");
}

// Ties an option key to the kept value and to the listener call that announces it. applyDialogBool
// works from this table alone, so a further yes/no option for the dialogs needs just one more row.
struct CDialogBool
{
    const char* key;
    bool CGameOptionValues::*field;
    void (IGameOptionsListener::*tell)(bool);
};

const CDialogBool kDialogBools[] = {
    {"ActivateWheelEventForRatesSlider", &CGameOptionValues::activateWheelEventForRatesSlider,
     &IGameOptionsListener::setActivateWheelEventForRatesSlider},
    {"RatesSliderWheelStepEqualBB", &CGameOptionValues::ratesSliderWheelStepEqualBB,
     &IGameOptionsListener::setRatesSliderWheelStepEqualBB},
    {"ShowRatesSliderButtons", &CGameOptionValues::showRatesSliderButtons,
     &IGameOptionsListener::setShowRatesSliderButtons},
    {"ConvertTableFundsToBB", &CGameOptionValues::convertTableFundsToBB,
     &IGameOptionsListener::setConvertTableFundsToBB},
    {"RunItTwice", &CGameOptionValues::runItTwice, &IGameOptionsListener::setRunItTwice},
    {"AutoStraddle", &CGameOptionValues::autoStraddle, &IGameOptionsListener::setAutoStraddle},
    {"NoStraddle", &CGameOptionValues::noStraddle, &IGameOptionsListener::setNoStraddle},
};

// The three hot-key tables differ in the type of the field they point to, and with it in how
// applyHotKey reads the text: as a flag, a key sequence or a colour.
struct CHotKeyBool
{
    const char* key;
    bool CTableHotKeys::*field;
};

const CHotKeyBool kHotKeyBools[] = {
    {"TableHotKeys_UseHotKeys", &CTableHotKeys::useHotKeys},
    {"TableHotKeys_UseAutoBet", &CTableHotKeys::useAutoBet},
    {"TableHotKeys_UseMoveCursorOnActiveTable", &CTableHotKeys::useMoveCursorOnActiveTable},
    {"TableHotKeys_UseColoredFrames", &CTableHotKeys::useColoredFrames},
    {"TableHotKeys_ActivateTableOnMouseMove", &CTableHotKeys::activateTableOnMouseMove},
};

struct CHotKeyText
{
    const char* key;
    CStringUtf8 CTableHotKeys::*field;
};

const CHotKeyText kHotKeyTexts[] = {
    {"TableHotKeys_CheckHotKeySequence", &CTableHotKeys::check},
    {"TableHotKeys_FoldHotKeySequence", &CTableHotKeys::fold},
    {"TableHotKeys_BetHotKeySequence", &CTableHotKeys::bet},
    {"TableHotKeys_CallHotKeySequence", &CTableHotKeys::call},
    {"TableHotKeys_AllInHotKeySequence", &CTableHotKeys::allIn},
    {"TableHotKeys_IncrementBetAmountHotKeySequence", &CTableHotKeys::incrementBetAmount},
    {"TableHotKeys_DecrementBetAmountHotKeySequence", &CTableHotKeys::decrementBetAmount},
    {"TableHotKeys_TableTileHotKeySequence", &CTableHotKeys::tableTile},
    {"TableHotKeys_TableCascadeHotKeySequence", &CTableHotKeys::tableCascade},
    {"TableHotKeys_ExtraEntryHotKeySequence", &CTableHotKeys::extraEntry},
};

struct CHotKeyColor
{
    const char* key;
    uint32_t CTableHotKeys::*field;
};

const CHotKeyColor kHotKeyColors[] = {
    {"TableHotKeys_ActiveFrameColor", &CTableHotKeys::activeFrameColor},
    {"TableHotKeys_NextFrameColor", &CTableHotKeys::nextFrameColor},
    {"TableHotKeys_InsistentFrameColor", &CTableHotKeys::insistentFrameColor},
};

// "ChangeCash<what><n>" or "ChangeCashBtn<n><what>Key": the button index 0..3, or -1.
int changeCashButton(const CStringUtf8& key, const char* prefix, const char* suffix)
{
    const std::string k = key.toStdString();
    const std::string p(prefix);
    const std::string s(suffix);
    // The length must fit exactly, which allows one digit only. "ChangeCashBtn2PreKey" has 13 + 1
    // + 6 = 20 characters and gives index 1, while "ChangeCashPercent12" is one too long and gives
    // -1. Checking the length first also keeps the later accesses within the text.
    if (k.size() != p.size() + 1 + s.size() || k.compare(0, p.size(), p) != 0 ||
        k.compare(p.size() + 1, s.size(), s) != 0)
        return -1;
    const char digit = k[p.size()];
    // Digits other than 1 to 4 are refused, so the result can index the four buttons without a
    // further check.
    return digit >= '1' && digit <= '4' ? digit - '1' : -1;
}

} // namespace

// Values gathered during one read answer. The received flags tell a set that arrived from one that
// merely holds its defaults, so an answer without such keys leaves the kept set untouched.
struct CAppServerOptions::CReadState
{
    CChangeCashButtons changeCash;
    bool changeCashReceived = false;
    CTableHotKeys hotKeys;
    bool hotKeysReceived = false;
    // The null date means that no usable starting time came; applyReadAnswer then picks one.
    CStringUtf8 startingTime = lum::base::nullDateTime();
};

CAppServerOptions::CAppServerOptions(CAppGameOptions& options, CPlayerNotes& notes, CFavoriteSeats& seats,
                                     IGameOptionsModel& model, const lum::base::IClock& clock)
    : m_options(options), m_notes(notes), m_seats(seats), m_model(model), m_clock(clock)
{
}

void CAppServerOptions::onResponse(const Poker::CMessage& request, const Poker::CMessage& answer)
{
    const int requestType = static_cast<int>(request.typeId());
    const int answerType = static_cast<int>(answer.typeId());
    // The "operation" field is read only from the request type known to be a custom options query.
    const int operation =
        requestType == kCustomOptionsQuery ? static_cast<int>(request.get<unsigned int>("operation")) : 0;
    if ((requestType == kGetFullPlayerOptionsList || operation == kOptionsRead) &&
        answerType == kCustomOptionsList)
        applyReadAnswer(answer.elements<CPlayerOptionInfo>("optionsList").values());
    else if (operation == kOptionsWrite && answerType == kResult)
        applyWriteAnswer(request.elements<CPlayerOptionInfo>("optionsList").values(),
                         answer.get<int>("resultCode"));
}

void CAppServerOptions::applyReadAnswer(const std::vector<CPlayerOptionInfo>& options)
{
    CReadState state;
    // m_read points to a local object, so the handlers that write through it may run only inside
    // this loop. It is cleared right afterwards.
    m_read = &state;
    for (const CPlayerOptionInfo& option : options)
        applyOne(option.m_key, option.m_value);
    m_read = nullptr;

    // The set is replaced as a whole, and the dialogs are told once, not once for each key. Fields
    // whose keys did not come in this answer take the defaults of a new set.
    if (state.changeCashReceived)
    {
        m_options.m_values.changeCashButtons = state.changeCash;
        m_options.forEachDialog([&](IGameOptionsListener& l) { l.setChangeCashButtons(state.changeCash); });
    }
    if (state.hotKeysReceived)
    {
        m_options.m_values.tableHotKeys = state.hotKeys;
        m_options.forEachDialog([&](IGameOptionsListener& l) { l.setTableHotKeys(state.hotKeys); });
        // The frame colours are refreshed after the kept hot keys have been replaced; the hook is
        // optional.
        if (m_options.m_updateTableFrameColors)
            m_options.m_updateTableFrameColors(state.hotKeys);
    }
    if (m_session != nullptr)
    {
        // Without a starting time from the server the session's own one is used, or the current
        // UTC time if it has none. Either is sent back, so that a later read can find it.
        if (lum::base::isNullDateTime(state.startingTime))
        {
            CStringUtf8 time = m_session->sessionStartingTime();
            if (lum::base::isNullDateTime(time) || time.empty())
            {
                time = lum::base::utcNowString(m_clock);
                m_session->setSessionStartingTime(time);
            }
            m_model.sendCustomOption("SessionStartingTime", time);
        }
        // Starts only after all options are applied, so the limits and the elapsed seconds from
        // this answer are already set.
        m_session->start();
    }
    postOptionsChanged();
}

void CAppServerOptions::applyOne(const CStringUtf8& key, const CStringUtf8& value)
{
    // The prefixes are tested first because these keys end in a variable part and cannot be
    // matched as a whole.
    if (key.startsWith(playerNoteOptionPrefix()))
        return applyNote(value);
    if (key.startsWith(kBacklightPrefix))
        return applyBacklight(key, value);

    const bool flag = isTrue(value);
    if (key == "ConsiderReRegisterInSpin")
        m_options.m_considerReRegisterInSpin = flag;
    else if (key == "DailyResetStatistics")
        m_options.m_dailyResetStatistics = flag;
    else if (key == "PlayerCustomSubRate")
        readInt32(value, m_options.m_playerCustomSubRate);
    else if (key == "HideLoginMessage")
        m_options.m_loginMessageShown = !flag;
    else if (key == "AutoRebuyEnabled")
        m_options.m_autoRebuyEnabled = flag;
    else if (key == "AutoRebuyMinLimitInBb")
        readInt64(value, m_options.m_autoRebuyMinLimitInBb);
    else if (key == "AutoRebuyAmountInBb")
        readInt64(value, m_options.m_autoRebuyAmountInBb);
    else if (key == "FavoriteSeat")
        m_seats.load(value);
    else if (key == "PlayerChatColor")
    {
        // An unreadable number leaves this at 0, which is then treated like any other colour.
        uint32_t color = 0;
        readColor(value, color);
        // The dialogs are told only about a real change, so repeated reads do not make them
        // redraw.
        if (color != m_options.m_values.playerChatColor)
        {
            m_options.m_values.playerChatColor = color;
            m_options.forEachDialog([&](IGameOptionsListener& l) { l.setPlayerChatColor(color); });
        }
    }
    else if (!applyDialogBool(key, flag) && !applyChangeCash(key, value) && !applyHotKey(key, value) &&
             !applySession(key, value))
        warn("Unknown user options key received: " + key);
}

// Returns whether the key is in the table, not whether the value changed, so a known key with an
// unchanged value is not reported as unknown.
bool CAppServerOptions::applyDialogBool(const CStringUtf8& key, bool value)
{
    for (const CDialogBool& entry : kDialogBools)
    {
        if (key != entry.key)
            continue;
        // An unchanged value neither touches the other straddle option nor reaches the dialogs.
        if (m_options.m_values.*entry.field != value)
        {
            m_options.m_values.*entry.field = value;
            // The two straddle options exclude each other.
            if (value && entry.field == &CGameOptionValues::autoStraddle)
                m_options.m_values.noStraddle = false;
            if (value && entry.field == &CGameOptionValues::noStraddle)
                m_options.m_values.autoStraddle = false;
            m_options.forEachDialog([&](IGameOptionsListener& l) { (l.*entry.tell)(value); });
        }
        return true;
    }
    return false;
}

// Tries the four key shapes in turn. A key with the right prefix that fits none of them returns
// false and ends in the warning.
bool CAppServerOptions::applyChangeCash(const CStringUtf8& key, const CStringUtf8& value)
{
    if (!key.startsWith("ChangeCash"))
        return false;
    CChangeCashButtons& set = m_read->changeCash;
    int i = changeCashButton(key, "ChangeCashBtn", "PreKey");
    if (i >= 0)
    {
        // The index is already known to be 0 to 3 here: "ChangeCashBtn1PreKey" fills entry 0.
        set.preFlopTypes[static_cast<size_t>(i)] = value;
        m_read->changeCashReceived = true;
        return true;
    }
    if ((i = changeCashButton(key, "ChangeCashBtn", "PostKey")) >= 0)
    {
        set.postFlopTypes[static_cast<size_t>(i)] = value;
        m_read->changeCashReceived = true;
        return true;
    }
    if ((i = changeCashButton(key, "ChangeCashPercent", "")) >= 0)
    {
        // An unreadable number keeps the entry's default and does not mark the set as received,
        // yet the key still counts as known. If nothing else of the set came, the kept buttons
        // stay as they are.
        if (readNumber(
                value, [](const CStringUtf8& t) { return t.toUInt32(); },
                set.percents[static_cast<size_t>(i)]))
            m_read->changeCashReceived = true;
        return true;
    }
    if ((i = changeCashButton(key, "ChangeCashBBValue", "")) >= 0)
    {
        if (readNumber(
                value, [](const CStringUtf8& t) { return t.toDouble(); },
                set.bbValues[static_cast<size_t>(i)]))
            m_read->changeCashReceived = true;
        return true;
    }
    return false;
}

bool CAppServerOptions::applyHotKey(const CStringUtf8& key, const CStringUtf8& value)
{
    if (!key.startsWith("TableHotKeys_"))
        return false;
    CTableHotKeys& set = m_read->hotKeys;
    for (const CHotKeyBool& entry : kHotKeyBools)
        if (key == entry.key)
        {
            set.*entry.field = isTrue(value);
            m_read->hotKeysReceived = true;
            return true;
        }
    for (const CHotKeyText& entry : kHotKeyTexts)
        if (key == entry.key)
        {
            // The sequence is converted before it is stored, so the kept hot keys hold what
            // portableKeySequence returns and not the raw text.
            set.*entry.field = CAppGameOptions::portableKeySequence(value);
            m_read->hotKeysReceived = true;
            return true;
        }
    for (const CHotKeyColor& entry : kHotKeyColors)
        if (key == entry.key)
        {
            // An unreadable number leaves the default colour in the set, which still counts as
            // received.
            readColor(value, set.*entry.field);
            m_read->hotKeysReceived = true;
            return true;
        }
    return false;
}

bool CAppServerOptions::applySession(const CStringUtf8& key, const CStringUtf8& value)
{
    const bool known = key == "MaxSessionSeconds" || key == "ScheduledMaxSessionSeconds" ||
                       key == "ScheduledMaxSessionSecondsChangeTime" ||
                       key == "MaxSessionSecondsChangeTime" || key == "SessionSeconds" ||
                       key == "SessionStartingTime";
    // Without a session manager the session keys are still claimed as known, so they are ignored
    // without a warning.
    if (!known || m_session == nullptr)
        return known;
    const CStringUtf8 trimmed = value.trimmed();
    int32_t seconds = 0;
    if (key == "MaxSessionSeconds")
    {
        // Zero, negative and unreadable values are skipped, so they cannot remove a limit the
        // session manager already has.
        if (readInt32(value, seconds) && seconds >= 1)
            m_session->setMaxSessionSeconds(seconds);
    }
    else if (key == "ScheduledMaxSessionSeconds")
    {
        if (readInt32(value, seconds) && seconds >= 1)
            m_session->setScheduledMaxSessionSeconds(seconds);
    }
    else if (key == "ScheduledMaxSessionSecondsChangeTime")
    {
        if (isValidDateTime(trimmed))
            m_session->setScheduledMaxSessionSecondsChangeTime(trimmed);
    }
    else if (key == "MaxSessionSecondsChangeTime")
    {
        // The trimmed text is both checked and passed on; a bad date leaves the session's earlier
        // change time in place.
        if (isValidDateTime(trimmed))
            m_session->setMaxSessionSecondsChangeTime(trimmed);
    }
    else if (key == "SessionSeconds")
    {
        // Unlike for the limits, unreadable text counts as 0 elapsed seconds and is set; only
        // negative numbers are skipped.
        if (!readInt32(value, seconds))
            seconds = 0;
        if (seconds >= 0)
            m_session->setSessionSeconds(seconds);
    }
    else if (value.empty())
        m_read->startingTime = value;
    else if (isValidDateTime(trimmed))
    {
        // Noted in both places: the read state tells applyReadAnswer that no replacement is
        // needed, and the session gets the time itself.
        m_read->startingTime = trimmed;
        m_session->setSessionStartingTime(trimmed);
    }
    else
        m_read->startingTime = lum::base::nullDateTime();
    return true;
}

void CAppServerOptions::applyNote(const CStringUtf8& value)
{
    auto note = std::make_unique<CPlayerNote>();
    try
    {
        // The note is parsed before it is inserted, so broken XML costs just this one note and the
        // rest of the answer is still applied.
        note->fromXmlText(value);
    }
    catch (const std::exception& e)
    {
        warn(CStringUtf8("Unable to load received player note from XML: ") + e.what());
        return;
    }
    // The ownership of the note passes to the collection here.
    m_notes.insert(std::move(note));
}

void CAppServerOptions::applyBacklight(const CStringUtf8& key, const CStringUtf8& value)
{
    try
    {
        // The text after the prefix is the player id: "player_avatar_backlight_1207" gives 1207.
        const CStringUtf8 idText =
            CStringUtf8(key.c_str() + std::char_traits<char>::length(kBacklightPrefix));
        const uint32_t playerId = idText.trimmed().toUInt32();
        const uint32_t color = scl::CColor::fromHexString(value.trimmed()).value;
        // Reached only when both the id and the colour could be read, so a bad value changes
        // neither the map nor the dialogs.
        m_options.m_values.avatarBacklights[playerId] = color;
        m_options.forEachDialog([&](IGameOptionsListener& l)
                                { l.setPlayerAvatarBacklight(playerId, color); });
    }
    catch (const std::exception& e)
    {
        warn(CStringUtf8("Unable to load received player avatar backlight color: ") + e.what());
    }
}

// Finds the settings key that holds an option's local copy; an empty result means there is none to
// remove. For player 42, "PlayerCustomSubRate" is kept under "PlayerSubRate_42".
CStringUtf8 CAppServerOptions::localCopyKey(const CStringUtf8& key, uint32_t playerId)
{
    if (key == "PlayerCustomSubRate")
        return lum::base::formatPlaceholders(CStringUtf8("%1_%2"), CStringUtf8("PlayerSubRate"), playerId);
    if (key == "AutoRebuyEnabled" || key == "AutoRebuyMinLimitInBb" || key == "AutoRebuyAmountInBb")
        return CAppGameOptions::playerKey(playerId, key.c_str());
    // The older "FavoriteSeat" key would bring cleared seats back at the next login.
    if (hasGlobalCopy(key) || key == "FavoriteSeat")
        return key;
    return CStringUtf8();
}

// Settles the local side of a write. After a success the local copies go, since the server now
// holds the values; after a failure they stay, and only the save count of the sent notes is ended.
void CAppServerOptions::applyWriteAnswer(const std::vector<CPlayerOptionInfo>& sent, int resultCode)
{
    bool notesConfirmed = false;
    bool backlightsSent = false;
    const uint32_t playerId = m_model.playerId();
    CAppSettings settings;
    for (const CPlayerOptionInfo& option : sent)
    {
        if (option.m_key.startsWith(playerNoteOptionPrefix()))
        {
            CPlayerNote sentNote;
            try
            {
                // The sent text is parsed again only to learn which player the note is about. If
                // that fails, the note does not count as confirmed.
                sentNote.fromXmlText(option.m_value);
            }
            catch (const std::exception& e)
            {
                warn(CStringUtf8("Unable to load saved player note from XML: ") + e.what());
                continue;
            }
            // The note may have been removed since it was sent; there is then nothing to mark, but
            // it still counts as confirmed.
            if (CPlayerNote* held = m_notes.find(sentNote.playerId()))
            {
                // endSave stands to the left of the && so that it also runs for a failed write.
                // The note becomes clean only if endSave gives 0 and the write succeeded;
                // otherwise it stays dirty.
                if (held->endSave() == 0 && resultCode == 0)
                    held->clearDirty();
            }
            notesConfirmed = true;
        }
        else if (option.m_key.startsWith(kBacklightPrefix))
            backlightsSent = true;
        else if (resultCode == 0)
        {
            const CStringUtf8 local = localCopyKey(option.m_key, playerId);
            // Most options sent have no old local copy, so the store is changed only where one is
            // found.
            if (!local.empty() && settings.contains(local))
                settings.remove(local);
        }
    }
    // One note that is still dirty keeps the file, as its text may not have reached the server
    // yet.
    if (notesConfirmed && resultCode == 0 && m_notes.hasFile() && !m_notes.hasDirtyNotes())
        m_notes.deleteFile();
    if (backlightsSent && resultCode == 0)
    {
        // The older key holds the player id as one character.
        try
        {
            CStringUtf8 key("PlayerSpecificOptions/");
            // For player id 65 the key is "PlayerSpecificOptions/A/AvatarsBacklight". An id that
            // cannot be written as one character throws, and the empty catch then leaves the
            // settings as they are.
            key.appendCodePoint(playerId);
            key += "/AvatarsBacklight";
            settings.remove(key);
        }
        catch (const lum::base::EException&)
        {
        }
    }
    // A refused write changed no option, so nobody is told.
    if (resultCode == 0)
        postOptionsChanged();
}

void CAppServerOptions::postOptionsChanged()
{
    // The hook is optional, so these answers can be handled with nobody listening.
    if (m_postOptionsChanged)
        m_postOptionsChanged();
}

} // namespace Poker::cc
