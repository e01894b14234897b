/*
 * Declares a panel that owns its controls through unique pointers and listens to its own link and
 * button. The fixed controls live as long as the panel, while their windows come with LoadSkin and
 * go with destroyWindow. The level rows are the part that varies, and refresh brings what is shown
 * up to date at any time between.
 */
#pragma once

#include "gui/base/cplayerrating.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/ihyperlink.h"
#include "scl/ui/istatic.h"

#include <memory>
#include <utility>
#include <vector>

namespace Poker::forms
{

// The player's VIP level, this month's points and one line per level of the room's rate table,
// as a panel of a host form; the cashier's VIP lines.
class CVipStatusPanel : public gui::CWidgetPokerPanel, public scl::IButtonEvents, public scl::IHyperLinkEvents
{
public:
    static constexpr int kInfoLinkId = 12001;
    static constexpr int kCloseId = 12003;

    CVipStatusPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    ~CVipStatusPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return "/vip_status_panel"; }
    // Placement is stored under the skin path, so changing that path changes this key as well.
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    lum::base::CStringUtf8 captionText() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    bool hyperLinkClicked(scl::IHyperLink* sender) override;
    void queueNotification(const cdm::CNotification* notification) override;
    void destroyWindow() override;

    void refresh();
    scl::IStatic* currentStatus() const { return m_stCurrentStatus.get(); }
    scl::IStatic* currentImage() const { return m_stCurrentImage.get(); }
    scl::IStatic* thisMonth() const { return m_stThisMonth.get(); }
    size_t rowCount() const { return m_levelLabels.size(); }
    // The row is not checked: it has to be below rowCount(), which is 0 until LoadSkin has made
    // the rows.
    scl::IStatic* rowInfo(size_t row) const { return m_levelLabels[row].second.get(); }

private:
    // Filled by LoadSkin; refresh reads the level names and the picture cells from it.
    gui::CPlayerRating m_rating;
    // One pair for each level of the table: first the picture, second the line of text. Index 0
    // belongs to the skin's level number 1.
    std::vector<std::pair<std::unique_ptr<scl::IStatic>, std::unique_ptr<scl::IStatic>>> m_levelLabels;
    std::unique_ptr<scl::IStatic> m_stCurrentCaption;
    std::unique_ptr<scl::IStatic> m_stCurrentStatus;
    std::unique_ptr<scl::IStatic> m_stCurrentImage;
    std::unique_ptr<scl::IStatic> m_stThisMonthCaption;
    std::unique_ptr<scl::IStatic> m_stThisMonth;
    std::unique_ptr<scl::IStatic> m_stStatusesCaption;
    std::unique_ptr<scl::IStatic> m_stStatusesInfo;
    std::unique_ptr<scl::IHyperLink> m_lnkInfo;
    std::unique_ptr<scl::IButton> m_btnClose;
};

} // namespace Poker::forms
