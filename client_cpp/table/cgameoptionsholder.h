#pragma once

#include "clientcore/appmanager/cappgameoptions.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Poker::gui
{

// A dialog's copy of the player's table options: switches, Chinese-poker display choices, chat
// colour, hot keys, bet presets and the per-player sets. The application's options keep the
// master copy; a dialog attaches its holder there, starts from the master values and is told
// every later change. The holder itself only stores.
class CGameOptionsHolder : public cc::IGameOptionsListener
{
public:
    CGameOptionsHolder() = default;
    // Starts from the given values (the master copy of a dialog that edits a copy).
    explicit CGameOptionsHolder(const cc::CGameOptionValues& values) : m_values(values) {}
    ~CGameOptionsHolder() override;
    CGameOptionsHolder(const CGameOptionsHolder&) = delete;
    CGameOptionsHolder& operator=(const CGameOptionsHolder&) = delete;

    // Copies the master values and registers under the dialog id; a holder attached elsewhere
    // is detached first. Detached again when the holder goes.
    void attachTo(cc::CAppGameOptions& options, const std::string& dialogId);
    void detach();
    bool isAttached() const { return m_options != nullptr; }

    const cc::CGameOptionValues& values() const { return m_values; }

    virtual bool isAnimationEnabled() const { return m_values.animation; }
    virtual bool isSoundEnabled() const { return m_values.sound; }
    virtual bool isTableOrientationLocked() const { return m_values.lockTableOrientation; }

    // Plain accessors, one per option.
    bool animation() const { return m_values.animation; }
    bool sound() const { return m_values.sound; }
    bool displayBetAmounts() const { return m_values.displayBetAmounts; }
    bool autoOpenTable() const { return m_values.autoOpenTable; }
    bool betOnEnterPressed() const { return m_values.betOnEnterPressed; }
    bool disableStatistics() const { return m_values.disableStatistics; }
    bool dontOpenTournLobbyOnStart() const { return m_values.dontOpenTournLobbyOnStart; }
    bool muckLosingHand() const { return m_values.muckLosingHand; }
    bool autoPostBlinds() const { return m_values.autoPostBlinds; }
    bool autoPostAnte() const { return m_values.autoPostAnte; }
    bool runItTwice() const { return m_values.runItTwice; }
    bool bankUp() const { return m_values.bankUp; }
    bool hideOtherPlayersBankUp() const { return m_values.hideOtherPlayersBankUp; }
    bool activateWheelEventForRatesSlider() const { return m_values.activateWheelEventForRatesSlider; }
    bool ratesSliderWheelStepEqualBB() const { return m_values.ratesSliderWheelStepEqualBB; }
    bool showRatesSliderButtons() const { return m_values.showRatesSliderButtons; }
    bool disablePopUpChatMessages() const { return m_values.disablePopUpChatMessages; }
    bool disableDealerChatMessages() const { return m_values.disableDealerChatMessages; }
    bool convertTableFundsToBB() const { return m_values.convertTableFundsToBB; }
    bool useFoldAsFastFold() const { return m_values.useFoldAsFastFold; }
    bool dontConfirmFold() const { return m_values.dontConfirmFold; }
    bool autoStraddle() const { return m_values.autoStraddle; }
    bool noStraddle() const { return m_values.noStraddle; }
    bool lockTableOrientation() const { return m_values.lockTableOrientation; }
    int chineseLeavedCardsDisplayOption() const { return m_values.chineseLeavedCardsDisplayOption; }
    int chinesePocketCardsSortOrder() const { return m_values.chinesePocketCardsSortOrder; }
    uint32_t playerChatColor() const { return m_values.playerChatColor; }
    const cc::CChangeCashButtons& changeCashButtons() const { return m_values.changeCashButtons; }
    const cc::CTableHotKeys& tableHotKeys() const { return m_values.tableHotKeys; }

    // The per-player sets: a player without an entry is neither hidden nor blocked.
    bool isPlayerAvatarHidden(uint32_t playerId) const;
    bool isPlayerPopupChatHidden(uint32_t playerId) const;
    bool isPlayerChatBlocked(uint32_t playerId) const;
    // True and the colour when the player has a backlight; else false, colour unchanged.
    bool getPlayerAvatarBacklight(uint32_t playerId, uint32_t& color) const;
    // The players whose flag is true, ascending.
    std::vector<uint32_t> hiddenAvatarPlayers() const;
    std::vector<uint32_t> hiddenPopupChatPlayers() const;
    std::vector<uint32_t> blockedChatPlayers() const;

    // IGameOptionsListener: each stores its value.
    void setAnimation(bool value) override { m_values.animation = value; }
    void setSound(bool value) override { m_values.sound = value; }
    void setDisplayBetAmounts(bool value) override { m_values.displayBetAmounts = value; }
    void setAutoOpenTable(bool value) override { m_values.autoOpenTable = value; }
    void setBetOnEnterPressed(bool value) override { m_values.betOnEnterPressed = value; }
    void setDisableStatistics(bool value) override { m_values.disableStatistics = value; }
    void setDontOpenTournLobbyOnStart(bool value) override { m_values.dontOpenTournLobbyOnStart = value; }
    void setMuckLosingHand(bool value) override { m_values.muckLosingHand = value; }
    void setAutoPostBlinds(bool value) override { m_values.autoPostBlinds = value; }
    void setAutoPostAnte(bool value) override { m_values.autoPostAnte = value; }
    void setRunItTwice(bool value) override { m_values.runItTwice = value; }
    void setBankUp(bool value) override { m_values.bankUp = value; }
    void setHideOtherPlayersBankUp(bool value) override { m_values.hideOtherPlayersBankUp = value; }
    void setActivateWheelEventForRatesSlider(bool value) override
    {
        m_values.activateWheelEventForRatesSlider = value;
    }
    void setRatesSliderWheelStepEqualBB(bool value) override { m_values.ratesSliderWheelStepEqualBB = value; }
    void setShowRatesSliderButtons(bool value) override { m_values.showRatesSliderButtons = value; }
    void setChangeCashButtons(const cc::CChangeCashButtons& buttons) override
    {
        m_values.changeCashButtons = buttons;
    }
    void setHidePlayerAvatar(uint32_t playerId, bool hide) override
    {
        m_values.hiddenAvatars[playerId] = hide;
    }
    void setDisablePopUpChatMessages(bool value) override { m_values.disablePopUpChatMessages = value; }
    void setDisableDealerChatMessages(bool value) override { m_values.disableDealerChatMessages = value; }
    void setHidePlayerPopupChatMessages(uint32_t playerId, bool hide) override
    {
        m_values.hiddenPopupChat[playerId] = hide;
    }
    void setBlockPlayerChatMessages(uint32_t playerId, bool block) override
    {
        m_values.blockedChat[playerId] = block;
    }
    void setPlayerAvatarBacklight(uint32_t playerId, uint32_t color) override
    {
        m_values.avatarBacklights[playerId] = color;
    }
    void removePlayerAvatarBacklight(uint32_t playerId) override
    {
        m_values.avatarBacklights.erase(playerId);
    }
    void setConvertTableFundsToBB(bool value) override { m_values.convertTableFundsToBB = value; }
    void setTableHotKeys(const cc::CTableHotKeys& hotKeys) override { m_values.tableHotKeys = hotKeys; }
    void setChineseLeavedCardsDisplayOption(int value) override
    {
        m_values.chineseLeavedCardsDisplayOption = value;
    }
    void setChinesePocketCardsSortOrder(int value) override { m_values.chinesePocketCardsSortOrder = value; }
    void setUseFoldAsFastFold(bool value) override { m_values.useFoldAsFastFold = value; }
    void setDontConfirmFold(bool value) override { m_values.dontConfirmFold = value; }
    // Turning one straddle option on turns the other off.
    void setAutoStraddle(bool value) override;
    void setNoStraddle(bool value) override;
    void setLockTableOrientation(bool value) override { m_values.lockTableOrientation = value; }
    void setPlayerChatColor(uint32_t color) override { m_values.playerChatColor = color; }

private:
    cc::CGameOptionValues m_values;
    cc::CAppGameOptions* m_options = nullptr;
    std::string m_dialogId;
};

} // namespace Poker::gui
