#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Poker::forms
{

// The replay button of one hand row of the hand history lists. A click posts the replay
// callback with the row's id to a later turn of the GUI thread.
class CHandHistoryCashTablesListItemBuiltInPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents
{
public:
    static constexpr int kReplayId = 10801;

    CHandHistoryCashTablesListItemBuiltInPanel(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, gui::CPokerDialogsHolder* owner,
                                               const lum::base::CStringUtf8& skinPath, uint32_t rowId,
                                               std::function<void(uint32_t)> replay);
    ~CHandHistoryCashTablesListItemBuiltInPanel() override;

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override;
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void formClosed(int result) override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton* button) override;

    uint32_t rowId() const { return m_rowId; }
    scl::IButton* replayButton() const { return m_btnReplay.get(); }

private:
    // Runs a step of the framework with the owner's flag cleared, set again afterwards.
    template <typename Step> void withOwnerFlagCleared(Step&& step);

    lum::base::CStringUtf8 m_skinPath;
    uint32_t m_rowId;
    std::function<void(uint32_t)> m_replay;
    std::unique_ptr<scl::IButton> m_btnReplay;
};

} // namespace Poker::forms
