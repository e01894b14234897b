#pragma once
// The spin-and-go prize draw at the table ("/spin_and_go_slot_machine_panel", "_vertical" for a
// vertical window): a strip of the possible prize pools, the won one on top, spins up three strip
// heights in eight seconds behind "/view_area" (elastic ease, a fading blur) and rests on the won
// pool; once every amount stopped the panel closes itself with 7. Its skin and texts are the
// table skin's.

#include "forms/table/window/itablewindowservices.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/base/sclimage.h"
#include "scl/ui/istatic.h"

#include <QParallelAnimationGroup>
#include <QPointer>

#include <cstdint>
#include <memory>
#include <vector>

namespace Poker::gui
{
class CGameDataHelperBase;
}

namespace Poker::forms
{

class CSpinAndGoSlotMachinePanel : public gui::CWidgetPokerPanel, public ITablePanelKind
{
public:
    static constexpr int kFinishedResult = 7;
    static constexpr int kDurationMs = 8000;

    CSpinAndGoSlotMachinePanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                               gui::CPokerDialogsHolder* holder, gui::CGameDataHelperBase* helper,
                               int64_t wonPrizePool, const std::vector<int64_t>& possiblePrizePools);
    ~CSpinAndGoSlotMachinePanel() override;

    // The reel: the won pool first, then the others in descending order (each occurrence).
    static std::vector<int64_t> makeReel(int64_t wonPrizePool,
                                         const std::vector<int64_t>& possiblePrizePools);

    // 1 for a vertical table window.
    void setFormTag(int tag) { m_formTag = tag; }
    int formTag() const { return m_formTag; }

    lum::base::CStringUtf8 skinPath() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void LoadSkin() override;
    void formClosed(int result) override;
    void destroyWindow() override;
    ETablePanelKind tablePanelKind() const override { return ETablePanelKind::slotMachine; }

    void startAnimation();
    // Stops a running spin (every amount's animation stops, so the panel closes with 7).
    void stopAnimation();

    const std::vector<int64_t>& reel() const { return m_reel; }
    int stripHeight() const { return m_stripHeight; }
    unsigned finishedCount() const { return m_finishedCount; }
    QParallelAnimationGroup* animationGroup() const { return m_group.data(); }
    const std::vector<std::unique_ptr<scl::IStatic>>& prizeStatics() const { return m_prizes; }
    scl::IStatic& viewArea() const { return *m_viewArea; }
    bool hasCharacterImages() const { return m_characters.size() != 0; }

private:
    void destroyPrizes();
    void onAnimationFinished();

    std::vector<int64_t> m_reel;
    int m_stripHeight = 0;
    unsigned m_finishedCount = 0;
    gui::CGameDataHelperBase* m_helper;
    scl::CCharacterImageMap m_characters;
    QPointer<QParallelAnimationGroup> m_group;
    std::unique_ptr<scl::IStatic> m_viewArea;
    std::vector<std::unique_ptr<scl::IStatic>> m_prizes;
    int m_formTag = 0;
    bool m_closing = false;
};

} // namespace Poker::forms
