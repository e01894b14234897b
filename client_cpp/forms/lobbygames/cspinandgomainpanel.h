/*
 * Declares two panels that share one life cycle: LoadSkin fills them with controls, destroyWindow
 * closes those controls' windows, and the destructor calls destroyWindow. The main panel owns the
 * buy-in and watch panels and switches their visibility, so both stay loaded while one is hidden.
 * The watch panel owns a row of controls per level.
 */
#pragma once
// A spin-and-go page with two tabs ("/spin_and_go_main_panel"): play (the buy-in panel) and
// watch (the buy-in levels with a watch button each; watching is not offered yet). The play tab
// shows after every skin load.

#include "forms/lobbygames/cspinandgopanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/istatic.h"

#include <memory>
#include <vector>

namespace Poker::forms
{

class CSpinAndGoWatchPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    // Level i, counted from 0, gets kFirstWatchId + i, so the third button has 10003.
    static constexpr int kFirstWatchId = 10001;

    // The pointers own the controls but do not see to the closing of their windows; destroyRows
    // does that before it frees a row.
    struct CRow
    {
        std::unique_ptr<scl::IStatic> background, buyInCaption, buyIn, prizeCaption, prize;
        std::unique_ptr<scl::IButton> watch;
    };

    CSpinAndGoWatchPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CSpinAndGoWatchPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return "/spin_and_go_watch_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;

    const std::vector<std::unique_ptr<CRow>>& rows() const { return m_rows; }
    const std::vector<int64_t>& maxPrizes() const { return m_maxPrizes; }

private:
    void buildRows();
    void destroyRows();

    // These four run in parallel: index i is the same level in each, in the order of the prize
    // table.
    std::vector<std::unique_ptr<CRow>> m_rows;
    std::vector<int64_t> m_buyIns;
    std::vector<int64_t> m_entryFees;
    std::vector<int64_t> m_maxPrizes;
};

class CSpinAndGoMainPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    using gui::CSkinLS::getText;

    // Equal to the first watch button's id without a clash, because the two buttons belong to
    // different parent panels.
    static constexpr int kPlayId = 10001;
    static constexpr int kWatchId = 10002;

    CSpinAndGoMainPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CSpinAndGoMainPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return "/spin_and_go_main_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;

    scl::IButton& playButton() const { return *m_btnPlay; }
    scl::IButton& watchButton() const { return *m_btnWatch; }
    CSpinAndGoPanel& buyInPanel() const { return *m_buyInPanel; }
    CSpinAndGoWatchPanel& watchPanel() const { return *m_watchPanel; }
    // The node whose position places the page in its host (empty: the page's own position).
    void setPlacePath(const lum::base::CStringUtf8& path) { m_placePath = path; }
    void setPosition(const scl::CPosition& pos) override;

private:
    lum::base::CStringUtf8 m_placePath;
    // Set by each LoadSkin and cleared by the next setPosition, whatever the path is.
    bool m_placeOnce = false;
    std::unique_ptr<scl::IButton> m_btnPlay;
    std::unique_ptr<scl::IButton> m_btnWatch;
    // Created with the page itself, so buyInPanel() and watchPanel() can be called before the skin
    // is loaded.
    std::unique_ptr<CSpinAndGoPanel> m_buyInPanel;
    std::unique_ptr<CSpinAndGoWatchPanel> m_watchPanel;
};

} // namespace Poker::forms
