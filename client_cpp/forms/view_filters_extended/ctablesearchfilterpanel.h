#pragma once

#include "gui/ui/cwidgetpokerpanel.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iedit.h"

#include <functional>
#include <memory>

namespace Poker::utils
{
class TTFilter;
class TTFilterTables;
} // namespace Poker::utils

namespace Poker::forms
{

// A one-line search of the cash tables by part of their name ("/table_search_panel"): each text
// change goes into the bound tables filter at once (not saved) and calls the host's callback.
class CTableSearchFilterPanel : public gui::CWidgetPokerPanel,
                                public scl::IEditEvents,
                                public scl::IButtonEvents
{
public:
    using FilterChanged = std::function<void(utils::TTFilter*)>;

    CTableSearchFilterPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                            FilterChanged onFilterChanged);
    ~CTableSearchFilterPanel() override;

    lum::base::CStringUtf8 skinPath() const override { return "/table_search_panel"; }
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    // Other dialogs' showing and hiding do not concern the panel.
    void WillShowHide(bool /*show*/, bool /*announcerIsTopLevel*/, gui::IPokerDialog* /*root*/,
                      gui::IPokerDialog* /*announcer*/) override
    {
    }
    void editTextChanged(scl::IEdit* edit) override;
    void buttonClicked(scl::IButton* /*button*/) override {}
    void destroyWindow() override;

    // The host binds the tables filter of the list it shows (null: none).
    void setFilter(utils::TTFilterTables* filter) { m_filter = filter; }
    utils::TTFilterTables* filter() const { return m_filter; }
    scl::IEdit* tableNameEdit() const { return m_edTableName.get(); }

private:
    utils::TTFilterTables* m_filter = nullptr;
    FilterChanged m_onFilterChanged;
    std::unique_ptr<scl::IEdit> m_edTableName;
};

} // namespace Poker::forms
