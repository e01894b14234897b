#pragma once
// The welcome panel a cash table shows when the player takes a seat: the player's name for a few
// seconds (the skin node's "timeout" in milliseconds, 3000 without it); closed also by its close
// button or a press outside its text background. It stands inside its table window at every size:
// its skin place follows the window's size and the box is kept within the window.

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::forms
{

class CTableDialogCommon;

class CTableWelcomePanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;
    using gui::CSkinLS::hasText;

    static constexpr int kCloseTimer = 6398;
    static constexpr int kDefaultTimeoutMs = 3000;

    explicit CTableWelcomePanel(CTableDialogCommon* table);
    ~CTableWelcomePanel() override;

    // The open-face tables' own place ("_chinese") when the skin has one.
    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void onTimerFired(scl::CTimer* timer) override;
    void mousePressed(const scl::CPoint& pos, bool left, bool right) override;
    void buttonClicked(scl::IButton* button) override;
    void recalcPosition() override;

    int timeoutMs() const { return m_timeout; }
    scl::IStatic& message() const { return *m_message; }

private:
    // The box's window moved (and cut, when larger) into the table window's area.
    void placeInsideTable();

    CTableDialogCommon* m_table;
    lum::base::CStringUtf8 m_skinPath;
    int m_timeout = kDefaultTimeoutMs;
    std::unique_ptr<scl::IStatic> m_textBackground, m_message;
    std::unique_ptr<scl::IButton> m_closeButton;
};

} // namespace Poker::forms
