#pragma once

#include "forms/options/coptionsdialogpage.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"
#include "scl/ui/istatic.h"

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace Poker::forms
{

// The chat settings page (tab 10002): pop-up and dealer messages, time and emoticons, hiding
// other players' messages, the size and weight of the player's own text with an example, and
// the player's chat colour. Size, weight and colour are stored when chosen; the boxes on OK.
class CChatSettingsPanel : public COptionsDialogPage,
                           public scl::ICheckBoxEvents,
                           public scl::IButtonEvents,
                           public scl::IComboBoxEvents,
                           public scl::IEditEvents
{
public:
    static constexpr int kSizeComboId = 11006;
    static constexpr int kWeightComboId = 11011;
    static constexpr int kExampleId = 11016;
    static constexpr int kColorComboId = 11021;
    static constexpr int kColorLabelBase = 12200;
    static constexpr const char* kExampleText = "AaBbCc";

    CChatSettingsPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                       const lum::base::CStringUtf8& skinPath);
    ~CChatSettingsPanel() override;

    lum::base::CStringUtf8 captionText() const override;
    // The dealer messages box also stands on the table page.
    void checkBoxStateChanged(scl::ICheckBox* box) override;
    void showShared(ESharedOption option, bool on) override;
    void buttonClicked(scl::IButton*) override {}
    void comboBoxSelectionChanged(scl::IComboBox* combo, int index) override;
    void readValues() override;
    void LoadSkin() override;
    void EnableControls() override;
    bool saveOptions() override;
    void destroyWindow() override;

    // The tables the combos show: (key, text) in key order.
    const std::vector<std::pair<int, const char*>>& sizes() const { return m_sizes; }
    const std::vector<std::pair<int, const char*>>& weights() const { return m_weights; }
    const std::vector<std::pair<uint32_t, const char*>>& colors() const { return m_colors; }

    scl::ICheckBox* popUpBox() const { return m_popUp.get(); }
    scl::ICheckBox* dealerBox() const { return m_dealer.get(); }
    scl::ICheckBox* showTimeBox() const { return m_showTime.get(); }
    scl::ICheckBox* emoticonsBox() const { return m_emoticons.get(); }
    scl::ICheckBox* hidePlayersBox() const { return m_hidePlayers.get(); }
    scl::IComboBox* sizeCombo() const { return live(m_size) ? m_size.get() : nullptr; }
    scl::IComboBox* weightCombo() const { return live(m_weight) ? m_weight.get() : nullptr; }
    scl::IComboBox* colorCombo() const { return live(m_color) ? m_color.get() : nullptr; }
    scl::IEdit* example() const { return live(m_example) ? m_example.get() : nullptr; }
    scl::IStatic* colorLabel() const { return live(m_colorLabel) ? m_colorLabel.get() : nullptr; }
    const std::vector<std::unique_ptr<scl::ICheckBox>>& colorLabels() const { return m_colorLabels; }

private:
    // The example's font from the stored size and weight and the manager's chat colour.
    void setUpExample();
    void setUpColors();
    void showExample(double size, const lum::base::CStringUtf8& weight, uint32_t color);
    void setChatColor(uint32_t color);
    uint32_t currentChatColor() const;
    static int weightOf(const lum::base::CStringUtf8& name);

    std::vector<std::pair<int, const char*>> m_sizes;
    std::vector<std::pair<int, const char*>> m_weights;
    std::vector<std::pair<uint32_t, const char*>> m_colors;
    std::unique_ptr<scl::ICheckBox> m_popUp;
    std::unique_ptr<scl::ICheckBox> m_dealer;
    std::unique_ptr<scl::ICheckBox> m_showTime;
    std::unique_ptr<scl::ICheckBox> m_emoticons;
    std::unique_ptr<scl::ICheckBox> m_hidePlayers;
    std::unique_ptr<scl::IComboBox> m_size;
    std::unique_ptr<scl::IComboBox> m_weight;
    std::unique_ptr<scl::IEdit> m_example;
    std::unique_ptr<scl::IStatic> m_playerLabel;
    std::unique_ptr<scl::IComboBox> m_color;
    std::unique_ptr<scl::IStatic> m_colorLabel;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_colorLabels;
    double m_exampleSize = 12;
    lum::base::CStringUtf8 m_exampleWeight{"Normal"};
};

} // namespace Poker::forms
