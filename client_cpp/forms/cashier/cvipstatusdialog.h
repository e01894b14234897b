/*
 * Declares a cashier dialog that owns its labels, link and button through unique_ptr members and
 * fills them from the player's VIP data. updateStatus refreshes the texts, and the const accessors
 * hand out raw pointers for reading them. Those pointers stay owned by the dialog and must not be
 * deleted or kept beyond it.
 */
#pragma once

#include "forms/cashier/ccashierdialog.h"
#include "forms/cashier/vipstatuslogic.h"
#include "gui/base/cplayerrating.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/ihyperlink.h"

#include <memory>
#include <utility>
#include <vector>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The player's VIP status, this month's points and one line per level of the room's table.
class CVipStatusDialog : public CCashierDialog, public scl::IButtonEvents, public scl::IHyperLinkEvents
{
public:
    static constexpr int kInfoLinkId = 12010;
    static constexpr int32_t kPointsMoneyType = 'A';

    CVipStatusDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CVipStatusDialog() override;

    lum::base::CStringUtf8 captionText() const override { return getText("dlg.vip-status.st-caption"); }
    lum::base::CStringUtf8 skinPath() const override { return "/vip_status"; }
    // Shares the skin's path, so changing skinPath also changes the key the placement goes by.
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    void InitDialog() override;
    void LoadSkin() override;
    // IButtonEvents requires this handler; a click that arrives here has no effect.
    void buttonClicked(scl::IButton*) override {}
    bool hyperLinkClicked(scl::IHyperLink* sender) override;
    void queueNotification(const cdm::CNotification* notification) override;

    // The status, points and level lines read again.
    void updateStatus();

    scl::IStatic* currentStatus() const { return m_stCurrentStatus.get(); }
    scl::IStatic* thisMonth() const { return m_stThisMonth.get(); }
    size_t rowCount() const { return m_rows.size(); }
    // The index is not checked: row must be below rowCount(), otherwise m_rows[row] is undefined
    // behaviour.
    scl::IStatic* rowInfo(size_t row) const { return m_rows[row].second.get(); }

private:
    gui::CPlayerRating m_rating;
    std::unique_ptr<scl::IStatic> m_stCurrentCaption;
    std::unique_ptr<scl::IStatic> m_stCurrentStatus;
    std::unique_ptr<scl::IStatic> m_stCurrentImage;
    std::unique_ptr<scl::IStatic> m_stThisMonthCaption;
    std::unique_ptr<scl::IStatic> m_stThisMonth;
    // One pair per level line; rowInfo exposes the second label of the pair.
    std::vector<std::pair<std::unique_ptr<scl::IStatic>, std::unique_ptr<scl::IStatic>>> m_rows;
    std::unique_ptr<scl::IHyperLink> m_lnkInfo;
    std::unique_ptr<scl::IButton> m_btnClose;
};

} // namespace Poker::forms
