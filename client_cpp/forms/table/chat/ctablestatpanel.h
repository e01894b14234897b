#pragma once

#include "table/chat/tablestatisticswriter.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/irichedit.h"

#include <functional>
#include <memory>

namespace Poker::gui
{
class CGameDataHelperBase;
}

namespace Poker::forms
{

// The player's own statistics at the table in a read-only rich edit, with a reset button. The
// text is written by the statistics writer when the panel opens, every second while the skin
// has the next-level countdown text, and when this table's game starts, waits or shows its
// results. A reset also reaches the table window, found by its dialog id.
class CTableStatPanel : public gui::CWidgetPokerPanel, public scl::IRichEditEvents, public scl::IButtonEvents
{
public:
    static constexpr int kRefreshTimerId = 5001;
    static constexpr int kStatWindowId = 11650;
    static constexpr int kResetId = 11651;
    // The table window's dialog under an id; null when there is none (tests set their own).
    using TableWindowFinder = std::function<gui::IPokerDialog*(const lum::base::CStringUtf8& id)>;
    static void setTableWindowFinder(TableWindowFinder finder);

    CTableStatPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                    gui::IPokerDialog* owner, gui::CGameDataHelperBase* gameData,
                    const lum::base::CStringUtf8& skinPath);
    ~CTableStatPanel() override;

    void setSkinPath(const lum::base::CStringUtf8& path) { m_skinPath = path; }
    // An owner that deletes the panel itself (the side panel's tabs) turns the deletion off.
    void setDeleteOnClose(bool on) { m_deleteOnClose = on; }
    scl::IRichEdit& statWindow() const { return *m_statWindow; }
    scl::IButton& resetButton() const { return *m_resetButton; }
    const utils::CTableStatisticsWriter& statistics() const { return m_statistics; }

    lum::base::CStringUtf8 skinPath() const override { return m_skinPath; }
    lum::base::CStringUtf8 placementKey() const override { return m_skinPath; }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void onTimerFired(scl::CTimer* timer) override;
    void buttonClicked(scl::IButton* button) override;
    void queueNotification(const cdm::CNotification* notification) override;

private:
    gui::IPokerDialog* m_owner;
    gui::CGameDataHelperBase* m_gameData;
    lum::base::CStringUtf8 m_skinPath;
    std::unique_ptr<scl::IRichEdit> m_statWindow;
    std::unique_ptr<scl::IButton> m_resetButton;
    utils::CTableStatisticsWriter m_statistics;
};

} // namespace Poker::forms
