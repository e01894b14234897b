#pragma once

#include "forms/view_filters_extended/filterpanel.h"
#include "lum/base/cstringutf8.h"
#include "scl/base/sclposition.h"
#include "scl/ui/cbuttonsgroup.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"

#include <memory>
#include <set>
#include <vector>

namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::cc
{
class CNotificationPump;
}
namespace Poker::gui
{
class CPokerDialogsHolder;
}

namespace Poker::forms
{

// The row of currency buttons embedded in a filter panel: one button per money type whose
// node the skin has under the row's node, one of them pushed. A click writes the money type
// into the tables filter (else the tournaments filter), saves it and calls the opener back.
class CCurrencyFilterPanel : public scl::IButtonEvents
{
public:
    static constexpr int kFirstButtonId = 77801;
    static constexpr int kButtonIdRange = 100;

    ~CCurrencyFilterPanel() override;

    void buttonClicked(scl::IButton* button) override;

    // The filters the row writes and follows; each applies its money type's button at once
    // (the first button when none has it).
    void setTablesFilter(utils::TTFilter* filter);
    void setTournamentsFilter(utils::TTFilter* filter);
    utils::TTFilter* tablesFilter() const { return m_tablesFilter; }
    utils::TTFilter* tournamentsFilter() const { return m_tournamentsFilter; }

    // The buttons made again (rebuild: on a new currency list, with the loader scaled for the row).
    void createCurrencyButtons(bool rebuild);
    // Pushes the button and writes its money type; the pushed one again changes nothing.
    void applyCurrencyButton(scl::IButton* button);

    lum::base::CStringUtf8 rowSkinPath() const;
    const std::vector<std::unique_ptr<scl::IButton>>& buttons() const { return m_currencyButtons; }
    const scl::CButtonsGroup& buttonsGroup() const { return m_buttonsGroup; }
    // The money type of a button (its tag's first character); '_' without one.
    static int moneyTypeOf(const scl::IButton* button);

protected:
    CCurrencyFilterPanel(int subsystem, IFilterPanel::FilterChanged onFilterChanged,
                         lum::base::CStringUtf8 parentSkinPath);

    virtual gui::IPokerDialog& panelDialog() = 0;
    // Kinds 78 (rebuild), 63 and 64 (push the filter's button, writing nothing).
    void handleCurrencyNotification(const cdm::CNotification* notification);
    void destroyButtons();
    // Pushes the first button of the filter's money type; false when none has it.
    bool pushButtonOf(const utils::TTFilter* filter);

    utils::TTFilter* m_tablesFilter = nullptr;
    utils::TTFilter* m_tournamentsFilter = nullptr;
    IFilterPanel::FilterChanged m_onFilterChanged;
    lum::base::CStringUtf8 m_parentSkinPath;
    std::vector<std::unique_ptr<scl::IButton>> m_currencyButtons;
    scl::CButtonsGroup m_buttonsGroup;
    int m_subsystem;
};

// The pop-up list of the currencies that the lobby's tables (list kinds 0, 1) or tournaments
// (2, 3) use: one radio row per active, named currency in money-type order. A choice writes
// the row's money type into the filter and closes the list; so do the close button and a press
// outside the background. The opener applies the filter when the list leaves its holder.
class CCurrencyFilterAlternatePanel : public scl::ICheckBoxEvents, public scl::IButtonEvents
{
public:
    ~CCurrencyFilterAlternatePanel() override;

    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    void buttonClicked(scl::IButton* button) override;
    // A press outside the background closes the list; true when the press was inside.
    bool pressedAt(const scl::CPoint& point);

    // The money types of the listed tables or tournaments.
    void collectMoneyTypes();

    utils::TTFilter* filter() const { return m_filter; }
    const std::set<int>& moneyTypes() const { return m_moneyTypes; }
    const std::vector<std::unique_ptr<scl::ICheckBox>>& rows() const { return m_checkBoxes; }
    // The money type of each row, in row order.
    const std::vector<int>& rowMoneyTypes() const { return m_rowMoneyTypes; }
    int listKind() const { return m_listKind; }
    scl::IStatic* background() const { return m_stCheckboxesBg.get(); }
    scl::IStatic* slidingFillet() const { return m_stSlidingFillet.get(); }
    scl::IButton* closeButton() const { return m_btnClose.get(); }

protected:
    CCurrencyFilterAlternatePanel(int subsystem, utils::TTFilter* filter, lum::base::CStringUtf8 caption,
                                  int listKind);

    virtual gui::IPokerDialog& panelDialog() = 0;
    virtual void closeList() = 0;
    void loadListSkin();
    void destroyListControls();

private:
    void addCurrencyRow(int number, int moneyType, const lum::base::CStringUtf8& name);
    void growBackground(int rows);

    utils::TTFilter* m_filter;
    lum::base::CStringUtf8 m_caption;
    std::vector<std::unique_ptr<scl::ICheckBox>> m_checkBoxes;
    std::vector<int> m_rowMoneyTypes;
    std::unique_ptr<scl::IStatic> m_stCheckboxesBg;
    std::unique_ptr<scl::IStatic> m_stSlidingFillet;
    std::unique_ptr<scl::IStatic> m_stNotSlidingFillet;
    std::unique_ptr<scl::IStatic> m_stRow;
    std::unique_ptr<scl::IButton> m_btnClose;
    std::set<int> m_moneyTypes;
    int m_listKind;
    int m_subsystem;
};

// The name of a money type's currency: the currency list's name, else the converter's text.
lum::base::CStringUtf8 currencyNameOf(int moneyType);

// The row (under parentSkinPath + "/currency_filter_panel") and the pop-up list
// ("/currency_filter_alternate_panel") over a back end (0 widgets, 1 Quick), not yet loaded. The
// row is owned by its opener; the list deletes itself when it closes.
gui::IPokerPanel* createCurrencyFilterPanel(int subsystem, cdm::IClientSessionState* session,
                                            cc::CNotificationPump* pump,
                                            IFilterPanel::FilterChanged onFilterChanged,
                                            const lum::base::CStringUtf8& parentSkinPath);
gui::IPokerPanel* createCurrencyFilterAlternatePanel(int subsystem, cdm::IClientSessionState* session,
                                                     cc::CNotificationPump* pump,
                                                     gui::CPokerDialogsHolder* holder,
                                                     utils::TTFilter* filter,
                                                     const lum::base::CStringUtf8& caption, int listKind);
// The row and the list of a panel made by these factories; null for others.
CCurrencyFilterPanel* currencyRowOf(gui::IPokerPanel* panel);
CCurrencyFilterAlternatePanel* currencyListOf(gui::IPokerPanel* panel);

} // namespace Poker::forms
