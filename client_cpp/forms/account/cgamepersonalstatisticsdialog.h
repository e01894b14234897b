#pragma once

#include "forms/account/caccountdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/irichedit.h"
#include "scl/ui/istatic.h"

#include <memory>

namespace Poker::cdm
{
struct CGameStatistics;
}

namespace Poker::forms
{

// The player's own statistics over the recorded hands: flops seen in the Hold'em family,
// streets reached in the Stud family and pots won, printed again while games go on. A local
// object of its opener, run modally.
class CGamePersonalStatisticsDialog : public CAccountDialog,
                                      public scl::IButtonEvents,
                                      public scl::IRichEditEvents
{
public:
    static constexpr int kStatWindowId = 1501;

    CGamePersonalStatisticsDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CGamePersonalStatisticsDialog() override;

    scl::IRichEdit& statWindow() const { return *m_statWindow; }
    // The text rebuilt from the data model's counters; the scroll position kept.
    void refresh();
    // Whether the game type counts in the Hold'em or the Stud family.
    static bool isHoldemFamily(int32_t gameType);
    static bool isStudFamily(int32_t gameType);

    lum::base::CStringUtf8 skinPath() const override { return "/game-personal-statistic"; }
    lum::base::CStringUtf8 placementKey() const override { return "/game-personal-statistic"; }
    void InitDialog() override;
    void LoadSkin() override;
    void destroyWindow() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void buttonClicked(scl::IButton*) override {}

private:
    void writeLine(int colour, bool bold, const lum::base::CStringUtf8& text);
    void writeFamily(const cdm::CGameStatistics& statistics, bool holdem);

    std::unique_ptr<scl::IStatic> m_stCaption;
    std::unique_ptr<scl::IButton> m_btnClose;
    std::unique_ptr<scl::IRichEdit> m_statWindow;
};

} // namespace Poker::forms
