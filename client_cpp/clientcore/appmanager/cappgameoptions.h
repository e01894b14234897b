#pragma once

#include "lum/base/cstringutf8.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <string>

namespace Poker::cc
{

class CAppSettings;
class CAppServerOptions;

// The four preset bet-amount buttons of the table window: a pre-flop and a post-flop type each,
// the percent of a "cbt.percent" type and the big-blind value of a "cbt.bb" type.
struct CChangeCashButtons
{
    std::array<lum::base::CStringUtf8, 4> preFlopTypes{"cbt.min", "cbt.bb", "cbt.bank", "cbt.allin"};
    std::array<lum::base::CStringUtf8, 4> postFlopTypes{"cbt.min", "cbt.12", "cbt.bank", "cbt.allin"};
    std::array<uint32_t, 4> percents{60, 60, 60, 60};
    std::array<double, 4> bbValues{2.5, 2.5, 2.5, 2.5};
};

// The keyboard commands of the table windows and the frame colours that mark tables. Key
// sequences are in Qt's portable text; colours have red in the lowest byte.
struct CTableHotKeys
{
    static constexpr uint32_t kLightGrey = 0xFFD3D3D3u;

    bool useHotKeys = false;
    bool useAutoBet = false;
    bool useMoveCursorOnActiveTable = false;
    bool useColoredFrames = false;
    bool activateTableOnMouseMove = false;
    lum::base::CStringUtf8 check{"C"};
    lum::base::CStringUtf8 fold{"F"};
    lum::base::CStringUtf8 bet{"R"};
    lum::base::CStringUtf8 call{"K"};
    lum::base::CStringUtf8 allIn{"A"};
    lum::base::CStringUtf8 incrementBetAmount{"Up"};
    lum::base::CStringUtf8 decrementBetAmount{"Down"};
    lum::base::CStringUtf8 tableTile{"T"};
    lum::base::CStringUtf8 tableCascade{"Q"};
    lum::base::CStringUtf8 extraEntry{"S"};
    uint32_t activeFrameColor = kLightGrey;
    uint32_t nextFrameColor = kLightGrey;
    uint32_t insistentFrameColor = kLightGrey;
};

// The game options a dialog holds. The defaults are the values a holder starts with.
struct CGameOptionValues
{
    bool animation = true;
    bool sound = true;
    bool displayBetAmounts = true;
    bool autoOpenTable = false;
    bool betOnEnterPressed = false;
    bool disableStatistics = false;
    bool dontOpenTournLobbyOnStart = false;
    bool muckLosingHand = false;
    bool autoPostBlinds = false;
    bool autoPostAnte = false;
    bool runItTwice = false;
    bool bankUp = false;
    bool hideOtherPlayersBankUp = false;
    bool activateWheelEventForRatesSlider = true;
    bool ratesSliderWheelStepEqualBB = true;
    bool showRatesSliderButtons = true;
    bool disablePopUpChatMessages = false;
    bool disableDealerChatMessages = false;
    bool convertTableFundsToBB = false;
    bool useFoldAsFastFold = true;
    bool dontConfirmFold = false;
    bool autoStraddle = false;
    bool noStraddle = false;
    bool lockTableOrientation = false;
    std::map<uint32_t, bool> hiddenAvatars;
    std::map<uint32_t, bool> hiddenPopupChat;
    std::map<uint32_t, bool> blockedChat;
    std::map<uint32_t, uint32_t> avatarBacklights;
    int chineseLeavedCardsDisplayOption = 1;
    int chinesePocketCardsSortOrder = 0;
    uint32_t playerChatColor = 0;
    CChangeCashButtons changeCashButtons;
    CTableHotKeys tableHotKeys;
};

// A dialog that keeps a copy of the game options; told every change of the master copy.
class IGameOptionsListener
{
public:
    virtual ~IGameOptionsListener() = default;
    virtual void setAnimation(bool) {}
    virtual void setSound(bool) {}
    virtual void setDisplayBetAmounts(bool) {}
    virtual void setAutoOpenTable(bool) {}
    virtual void setBetOnEnterPressed(bool) {}
    virtual void setDisableStatistics(bool) {}
    virtual void setMuckLosingHand(bool) {}
    virtual void setAutoPostBlinds(bool) {}
    virtual void setAutoPostAnte(bool) {}
    virtual void setRunItTwice(bool) {}
    virtual void setBankUp(bool) {}
    virtual void setHideOtherPlayersBankUp(bool) {}
    virtual void setActivateWheelEventForRatesSlider(bool) {}
    virtual void setRatesSliderWheelStepEqualBB(bool) {}
    virtual void setShowRatesSliderButtons(bool) {}
    virtual void setHidePlayerAvatar(uint32_t, bool) {}
    virtual void setPlayerAvatarBacklight(uint32_t, uint32_t) {}
    virtual void removePlayerAvatarBacklight(uint32_t) {}
    virtual void setDisableDealerChatMessages(bool) {}
    virtual void setHidePlayerPopupChatMessages(uint32_t, bool) {}
    virtual void setBlockPlayerChatMessages(uint32_t, bool) {}
    virtual void setConvertTableFundsToBB(bool) {}
    virtual void setChineseLeavedCardsDisplayOption(int) {}
    virtual void setChinesePocketCardsSortOrder(int) {}
    virtual void setUseFoldAsFastFold(bool) {}
    virtual void setDisablePopUpChatMessages(bool) {}
    virtual void setDontConfirmFold(bool) {}
    virtual void setDontOpenTournLobbyOnStart(bool) {}
    // Setting one straddle option on clears the other.
    virtual void setAutoStraddle(bool) {}
    virtual void setNoStraddle(bool) {}
    virtual void setLockTableOrientation(bool) {}
    virtual void setPlayerChatColor(uint32_t) {}
    virtual void setChangeCashButtons(const CChangeCashButtons&) {}
    virtual void setTableHotKeys(const CTableHotKeys&) {}
};

// What the options need of the data model.
class IGameOptionsModel
{
public:
    virtual ~IGameOptionsModel() = default;
    virtual bool isAuthorized() = 0;
    virtual uint32_t playerId() = 0;
    // A flag of the server-sent configuration (its built-in value until it arrives).
    virtual bool configBool(const char* property) = 0;
    // The logged-in player's level flags.
    virtual uint32_t playerLevelFlags() = 0;
    // "CustomOptionsQuery" 'I' and 'R' for the logged-in player.
    virtual void sendCustomOption(const lum::base::CStringUtf8& key, const lum::base::CStringUtf8& value) = 0;
    virtual void removeCustomOption(const lum::base::CStringUtf8& key) = 0;
};

// The player's options kept for the whole run: the master copy of the game options, the player
// options only the manager keeps, the settings keys and the server-held options.
class CAppGameOptions
{
public:
    static constexpr int kCustomColorCount = 16;
    static const char* const kToolTipStyleSheet;

    explicit CAppGameOptions(IGameOptionsModel& model);

    // Reads the global keys (at start and once the server's configuration has arrived).
    void loadGameOptions();

    // Dialogs are told in ascending order of their id, byte by byte.
    void addListener(const std::string& dialogId, IGameOptionsListener* listener);
    void removeListener(const std::string& dialogId);
    void forEachDialog(const std::function<void(IGameOptionsListener&)>& call);

    const CGameOptionValues& values() const { return m_values; }
    const lum::base::CStringUtf8& tooltipCurrency() const { return m_tooltipCurrency; }
    const std::array<QColor, kCustomColorCount>& customColors() const { return m_customColors; }

    // Hooks of the layers above: the sound providers' mute flag, the foreground queue's flag, the
    // colour dialog's custom colours and the application's style sheet.
    std::function<void(bool muted)> m_setSoundsMuted;
    std::function<void(bool enabled)> m_setForegroundQueueEnabled;
    std::function<void(int slot, const QColor& color)> m_setCustomColor;
    std::function<void(const QString& styleSheet)> m_setStyleSheet;
    // The table windows take their frame colours again from the hot-key set.
    std::function<void(const CTableHotKeys& hotKeys)> m_updateTableFrameColors;

    // At login: the logged-in player's keys, and the older local copies of the options the
    // server now holds, which are handed to the server.
    void loadPlayerOptions();
    // At login after loadPlayerOptions: the older root sub-rate key "PlayerSubRate_<id>" (sent
    // when it differs) and the older backlight list, each entry sent as its own option.
    void sendOlderLoginKeys();
    // At logout: the player's server-held options and everything kept for that player go back
    // to their initial values, so nothing reaches the next account.
    void resetAtLogout();

    // Game options.
    void setAnimation(bool value);
    void setSound(bool value);
    void setDisplayBetAmounts(bool value);
    void setAutoOpenTable(bool value);
    void setBetOnEnterPressed(bool value);
    void setDisableStatistics(bool value);
    void setMuckLosingHand(bool value);
    void setAutoPostBlinds(bool value);
    void setAutoPostAnte(bool value);
    void setRunItTwice(bool value);
    void setBankUp(bool value);
    void setHideOtherPlayersBankUp(bool value);
    void setActivateWheelEventForRatesSlider(bool value);
    void setRatesSliderWheelStepEqualBB(bool value);
    void setShowRatesSliderButtons(bool value);
    void setHidePlayerAvatar(uint32_t playerId, bool hide);
    void setPlayerAvatarBacklight(uint32_t playerId, uint32_t color);
    void removePlayerAvatarBacklight(uint32_t playerId);
    void setDisableDealerChatMessages(bool value);
    void setHidePlayerPopupChatMessages(uint32_t playerId, bool hide);
    void setBlockPlayerChatMessages(uint32_t playerId, bool block);
    void setConvertTableFundsToBB(bool value);
    void setChineseLeavedCardsDisplayOption(int value);
    void setChinesePocketCardsSortOrder(int value);
    void setUseFoldAsFastFold(bool value);
    void setDisablePopUpChatMessages(bool value);
    void setDontConfirmFold(bool value);
    void setDontOpenTournLobbyOnStart(bool value);
    void setAutoStraddle(bool value);
    void setNoStraddle(bool value);
    void setLockTableOrientation(bool value);
    void setPlayerChatColor(uint32_t color);
    // The reset to defaults: the Chinese-poker leaved-cards display back to 1, kept here only
    // (no dialog is told, no key written).
    void resetChineseLeavedCardsDisplayOption() { m_values.chineseLeavedCardsDisplayOption = 1; }
    // The currency of the room's page tooltips ("tooltipCurrency" of the page URLs).
    void setTooltipCurrency(const lum::base::CStringUtf8& code) { m_tooltipCurrency = code; }
    // Logged in only: keeps and tells the set, then sends each value that changed or whose
    // older global key is still in the store.
    void setChangeCashButtons(const CChangeCashButtons& buttons);
    void setTableHotKeys(const CTableHotKeys& hotKeys);

    // Player options only the manager keeps.
    void setQuickSeatingEnabled(bool value);
    void setQuickSeatingAmountInBb(int64_t value);
    void setFastTournamentRegistration(bool value);
    void setAutoRebuyEnabled(bool value);
    void setAutoRebuyMinLimitInBb(int64_t value);
    void setAutoRebuyAmountInBb(int64_t value);
    void setConsiderReRegisterInSpin(bool value);
    void setDailyResetStatistics(bool value);
    void setPlayerCustomSubRate(int32_t value);
    // The kept sub-rate; a negative one reads as 0.
    int32_t getPlayerCustomSubRate() const;
    void setLoginMessageShown(bool value);
    bool isLoginMessageShown() const { return m_loginMessageShown; }

    bool isQuickSeatingEnabled() const { return m_quickSeatingEnabled; }
    int64_t quickSeatingAmountInBb() const { return m_quickSeatingAmountInBb; }
    bool isFastTournamentRegistration() const { return m_fastTournamentRegistration; }
    bool isAutoRebuyEnabled() const { return m_autoRebuyEnabled; }
    int64_t autoRebuyMinLimitInBb() const { return m_autoRebuyMinLimitInBb; }
    int64_t autoRebuyAmountInBb() const { return m_autoRebuyAmountInBb; }
    bool isConsiderReRegisterInSpin() const { return m_considerReRegisterInSpin; }
    bool isDailyResetStatistics() const { return m_dailyResetStatistics; }

    // "PlayerSpecificOptions/<player id>/<name>".
    static lum::base::CStringUtf8 playerKey(uint32_t playerId, const char* name);
    // The ids flagged true, ascending, joined by ","; empty when none.
    static lum::base::CStringUtf8 encodePlayerIdList(const std::map<uint32_t, bool>& flags);
    // Splits at "," keeping empty parts; a part that is no unsigned decimal number is id 0.
    static std::map<uint32_t, bool> decodePlayerIdList(const lum::base::CStringUtf8& text);
    // A key sequence in Qt's portable text. Glyph texts of macOS clients ("⇧⌘F") are read
    // through; any other text is returned as it is.
    static lum::base::CStringUtf8 portableKeySequence(const lum::base::CStringUtf8& text);
    // "%1" becomes the text, "%2" the number in decimal; "%" and any other character gives that
    // character; a trailing "%" is dropped.
    static lum::base::CStringUtf8 formatTemplate(const lum::base::CStringUtf8& templ,
                                                 const lum::base::CStringUtf8& text, uint32_t number);

private:
    // Applies what the server holds without sending it back.
    friend class CAppServerOptions;

    template <typename F> void tellDialogs(F&& call);
    void send(const char* key, const lum::base::CStringUtf8& value);
    void sendBool(const char* key, bool value);
    // The server-held bool options: logged in only, sent by the local rule, kept when changed.
    void setServerBool(const char* key, bool CGameOptionValues::*field, bool value,
                       void (IGameOptionsListener::*tell)(bool));
    void setPlayerList(const char* name, std::map<uint32_t, bool> CGameOptionValues::*field,
                       uint32_t playerId, bool flag, void (IGameOptionsListener::*tell)(uint32_t, bool));
    void applyStraddle(bool autoStraddle, bool value);
    void readOlderChangeCashKeys(CAppSettings& settings);
    void readOlderHotKeys(CAppSettings& settings);

    IGameOptionsModel& m_model;
    CGameOptionValues m_values;
    std::map<std::string, IGameOptionsListener*> m_listeners;
    std::array<QColor, kCustomColorCount> m_customColors;
    lum::base::CStringUtf8 m_tooltipCurrency;

    bool m_quickSeatingEnabled = false;
    int64_t m_quickSeatingAmountInBb = 0;
    bool m_autoRebuyEnabled = false;
    int64_t m_autoRebuyMinLimitInBb = 0;
    int64_t m_autoRebuyAmountInBb = 0;
    bool m_fastTournamentRegistration = false;
    bool m_considerReRegisterInSpin = true;
    bool m_dailyResetStatistics = false;
    int32_t m_playerCustomSubRate = -1;
    bool m_loginMessageShown = true;
};

} // namespace Poker::cc
