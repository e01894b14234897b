#pragma once
// A small pop-up note: an optional icon, a text (links allowed) and a close button. Unpinned it
// closes itself one second after the mouse has left it; pinned it stays until its close button
// (a checked toggle) is clicked. The callback runs after each close by the button. GUI thread only.

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <functional>
#include <memory>

namespace Poker::forms
{

class CInfoPanel : public gui::CWidgetPokerPanel, public scl::IStaticEvents, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    static constexpr int kAutoCloseTimerId = 7701;
    static constexpr int kAutoCloseMs = 1000;
    static constexpr int kCloseId = 7;

    CInfoPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
               gui::CPokerDialogsHolder* owner, const lum::base::CStringUtf8& skinPath,
               const lum::base::CStringUtf8& captionId, const lum::base::CStringUtf8& textId,
               std::function<void()> onClose, bool pinned);
    ~CInfoPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    lum::base::CStringUtf8 captionText() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    bool linkActivated(scl::IStatic* sender, const lum::base::CStringUtf8& link) override;
    void mouseEntered(const scl::CPoint& pos) override;
    void mouseLeft() override;
    void onTimerFired(scl::CTimer* timer) override;

    bool isPinned() const { return m_pinned; }
    scl::IButton& closeButton() const { return *m_closeButton; }
    scl::IStatic& infoLabel() const { return *m_info; }

private:
    lum::base::CStringUtf8 m_skinPath;
    lum::base::CStringUtf8 m_captionId;
    lum::base::CStringUtf8 m_textId;
    std::function<void()> m_onClose;
    bool m_pinned;
    bool m_closed = false;
    std::unique_ptr<scl::IStatic> m_icon;
    std::unique_ptr<scl::IStatic> m_info;
    std::unique_ptr<scl::IButton> m_closeButton;
};

} // namespace Poker::forms
