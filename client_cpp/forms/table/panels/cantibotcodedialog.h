#pragma once
// The anti-bot prompt: a four-digit code drawn as a noisy picture, to be typed within 15 seconds.
// Result 5 when the code was typed right, 0 on time out, cancel or a failed start. The third failed
// prompt at a table closes that table's window (result -1).

#include "gui/ui/cwidgetpokerdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetnoisygraphicstext.h"

#include <memory>

class QObject;

namespace Poker::forms
{

class CAntiBotCodeDialog : public gui::CWidgetPokerDialog, public scl::IButtonEvents, public scl::IEditEvents
{
public:
    using gui::CSkinLS::getText;
    using gui::CSkinLS::hasText;

    static constexpr int kPassed = 5;
    static constexpr int kCountdownTimer = 8392;
    static constexpr int kCheckTimer = 8393;
    static constexpr int kCheckDelayMs = 200;
    static constexpr int kTimeLimitMs = 15000;
    static constexpr int kInfoId = 11501;
    static constexpr int kEditId = 11502;
    static constexpr int kRefreshId = 11503;
    static constexpr int kCodeId = 11504;

    // attemptIdx: this prompt's number at the table (0 to 2); entryIdx: the player's entry there.
    CAntiBotCodeDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, uint32_t tableId,
                       int attemptIdx, int entryIdx);
    ~CAntiBotCodeDialog() override;

    // Set while a prompt exists anywhere in the client.
    static bool isShown() { return sm_shown != nullptr; }

    lum::base::CStringUtf8 skinPath() const override { return "/anti-bot-code"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    bool formMayClose() override;
    void formClosed(int result) override;
    void buttonClicked(scl::IButton* button) override;
    void onTimerFired(scl::CTimer* timer) override;

    int code() const { return m_code; }
    // The result the dialog closed with (-2 while open).
    int closedWith() const { return m_closedWith; }
    int elapsedMs() const { return m_elapsedMs; }
    scl::IEdit& codeEdit() const { return *m_edtCode; }
    scl::IStatic& infoLabel() const { return *m_lblInfo; }
    scl::CWidgetNoisyGraphicsText& codePicture() const { return *m_lblCode; }
    // Draws a new code.
    void generateCode();

private:
    void countdown();
    void checkCode();
    void drawCode();
    // Brings the prompt in front with the keyboard on the code's field.
    void takeKeyboard();

    static CAntiBotCodeDialog* sm_shown;

    uint32_t m_tableId;
    int m_code = 0;
    int m_elapsedMs = 0;
    int m_attemptIdx;
    int m_entryIdx;
    int64_t m_startTime = 0;
    int m_closedWith = -2;
    std::unique_ptr<scl::IStatic> m_lblInfo;
    std::unique_ptr<scl::IEdit> m_edtCode;
    std::unique_ptr<scl::IButton> m_btnOk, m_btnCancel, m_btnRefresh;
    std::unique_ptr<scl::CWidgetNoisyGraphicsText> m_lblCode;
    // Takes the keyboard back when another window of the program took it without the player's press.
    std::unique_ptr<QObject> m_keyboardKeeper;
};

} // namespace Poker::forms
