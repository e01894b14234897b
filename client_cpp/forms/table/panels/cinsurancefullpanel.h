#pragma once
// The full insurance panel: the board, the out cards each with a check box, one row per seat in
// the pot (highest winning chance first), and a slider over the amounts that may be insured. The
// ticked outs give the odds, pot / odds and the offer's max bound the amount; the buy button sends
// the chosen amount with the ticked out cards.

#include "forms/table/panels/cinsuranceminipanel.h"

#include "scl/base/sclimage.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/itrackbar.h"

#include <memory>
#include <optional>
#include <vector>

namespace Poker::forms
{

// A label whose picture is composed of card faces on the label's own image, in a grid of cells.
struct CInsuranceCardsView
{
    std::unique_ptr<scl::IStatic> label;
    scl::CImage baseImage;
    int cardWidth = 0;
    int cardHeight = 0;
    uint64_t rows = 1;
    uint64_t cols = 1;
    std::vector<int> cards;
    std::vector<std::unique_ptr<scl::ICheckBox>> checkBoxes;
    lum::base::CStringUtf8 path;

    // Where card i goes within the label.
    scl::CPoint cellOffset(size_t i) const;
};

// One seat's row: background, name, outs and winning chance, and its cards.
struct CInsurancePlayerRow
{
    std::unique_ptr<scl::IStatic> background, name, outs;
    CInsuranceCardsView cards;
};

class CInsuranceFullPanel : public CInsuranceMiniPanel,
                            public scl::ITrackBarEvents,
                            public scl::ICheckBoxEvents
{
public:
    static constexpr int kSliderId = 1005;
    static constexpr int kFirstOutId = 1100;

    CInsuranceFullPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                        CTableDialogCommon* table, const Poker::CInsuranceOffer& offer);
    ~CInsuranceFullPanel() override;

    lum::base::CStringUtf8 panelKind() const override { return "full"; }
    void InitDialog() override;
    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    void trackBarValueChanged(scl::ITrackBar* sender, int value) override;
    void checkBoxStateChanged(scl::ICheckBox* sender) override;

    // The amount at the slider's position (none: outside the list).
    std::optional<int64_t> selectedAmount() const;
    const std::vector<int64_t>& amounts() const { return m_amounts; }
    scl::ITrackBar& slider() const { return *m_slider; }
    const CInsuranceCardsView& deskView() const { return m_deskView; }
    const CInsuranceCardsView& outsView() const { return m_outsView; }
    const std::vector<std::unique_ptr<CInsurancePlayerRow>>& playerRows() const { return m_playerRows; }
    scl::IStatic& insuranceValue() const { return *m_lblInsuranceVal; }
    scl::IStatic& oddsValue() const { return *m_lblOddsVal; }
    scl::IStatic& payoutValue() const { return *m_lblPayoutVal; }

private:
    void loadCardsView(CInsuranceCardsView& view, const lum::base::CStringUtf8& path);
    void createCheckBoxes(CInsuranceCardsView& view, size_t count);
    void drawCardsView(CInsuranceCardsView& view);
    void updateCardViews();
    void rebuildAmounts();
    void updateAmountTexts();
    uint32_t tickedOuts() const;
    std::vector<uint32_t> tickedOutCards() const;

    std::unique_ptr<scl::IStatic> m_lblDeskTitle, m_lblInsuranceCap, m_lblInsuranceVal, m_lblMul,
        m_lblOddsCap, m_lblOddsVal, m_lblEqual, m_lblPayoutCap, m_lblPayoutVal, m_lblMandatory;
    std::unique_ptr<scl::ITrackBar> m_slider;
    CInsuranceCardsView m_deskView;
    CInsuranceCardsView m_outsView;
    std::vector<std::unique_ptr<CInsurancePlayerRow>> m_playerRows;
    std::vector<int64_t> m_amounts;
};

// The slider's amounts for a bound in minor units: 0 and then steps of a twentieth of the bound
// (0.1 or 1 major unit for small bounds, else whole major units), ending with the bound itself;
// a bound of 0 or less gives the single position 0.
std::vector<int64_t> insuranceAmounts(int64_t bound, int64_t multiplier);

} // namespace Poker::forms
