#pragma once

#include "gui/ui/cwidgetpokerdialog.h"
#include "lum/base/cstringutf8.h"
#include "scl/ui/ibutton.h"

#include <memory>

namespace Poker::gui
{
class IPokerPanel;
}
namespace Poker::utils
{
class TTFilterTables;
class TTFilterTournaments;
class TTFilterSitAngGoTournaments;
} // namespace Poker::utils

namespace Poker::forms
{

class CTablesViewFilterPanel;
class CTablesViewPotFilterPanel;
class CTournamentsViewFilterPanel;
class CSitAndGoViewFilterPanel;

// A modal filter dialog with OK and Cancel hosting the filter panel of one lobby list. Closing
// with OK closes the panel with 1, which writes the filter; the caller saves it.
class CViewFilterSkinnableDialogBase : public gui::CWidgetPokerDialog, public scl::IButtonEvents
{
public:
    ~CViewFilterSkinnableDialogBase() override;

    virtual lum::base::CStringUtf8 captionTextId() const = 0;

    lum::base::CStringUtf8 captionText() const override;
    lum::base::CStringUtf8 placementKey() const override { return skinPath(); }
    gui::CResLoader& resLoader() const override;
    CLocalizedStringBundle& stringBundle() const override;
    void InitDialog() override;
    void LoadSkin() override;
    void formClosed(int result) override;
    void destroyWindow() override;
    // OK and Cancel end the dialog through their control ids.
    void buttonClicked(scl::IButton* /*button*/) override {}

    scl::IButton* okButton() const { return m_btnOk.get(); }
    scl::IButton* cancelButton() const { return m_btnCancel.get(); }
    gui::IPokerPanel* hostedPanel() const { return m_filtersPanel.get(); }

protected:
    CViewFilterSkinnableDialogBase(cdm::IClientSessionState* session, cc::CNotificationPump* pump);
    // Embeds the panel into the dialog and shows it.
    void embedPanel(gui::IPokerPanel* panel);
    // Whether the base start succeeded.
    bool started() const { return m_started; }

    std::unique_ptr<gui::IPokerPanel> m_filtersPanel;

private:
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    bool m_started = false;
};

// The cash tables' dialog ("/tables_view_filters"): the general panel and the pot panel, which
// is folded away for the game types whose tables offer no pot-type choice here.
class CTablesViewFilterSkinnableDialog : public CViewFilterSkinnableDialogBase
{
public:
    CTablesViewFilterSkinnableDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                     utils::TTFilterTables* filter, int gameType);
    ~CTablesViewFilterSkinnableDialog() override;

    static bool collapsesPotPanel(int gameType);

    lum::base::CStringUtf8 captionTextId() const override { return "dlg.tables-view-filter.caption"; }
    lum::base::CStringUtf8 skinPath() const override { return "/tables_view_filters"; }
    void InitDialog() override;
    void LoadSkin() override;
    void formClosed(int result) override;
    void destroyWindow() override;
    // Folded, the window shows the top of its ground picture as it is.
    void StretchBackground(bool folded) override;

    CTablesViewFilterPanel* filtersPanel() const;
    CTablesViewPotFilterPanel* potFiltersPanel() const { return m_potFiltersPanel.get(); }

private:
    std::unique_ptr<CTablesViewPotFilterPanel> m_potFiltersPanel;
    bool m_collapsePotPanel;
};

// The scheduled tournaments' dialog ("/tournaments_view_filters").
class CTournamentsViewFilterSkinnableDialog : public CViewFilterSkinnableDialogBase
{
public:
    CTournamentsViewFilterSkinnableDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                          utils::TTFilterTournaments* filter);

    lum::base::CStringUtf8 captionTextId() const override { return "dlg.tournaments-view-filter.caption"; }
    lum::base::CStringUtf8 skinPath() const override { return "/tournaments_view_filters"; }
    CTournamentsViewFilterPanel* filtersPanel() const;
};

// The sit-and-go dialog ("/sit-and-go_view_filters"); the my-tournaments flag changes only
// the panel's caption.
class CSitAndGoViewFilterSkinnableDialog : public CViewFilterSkinnableDialogBase
{
public:
    CSitAndGoViewFilterSkinnableDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                       bool myTournaments, utils::TTFilterSitAngGoTournaments* filter);

    lum::base::CStringUtf8 captionTextId() const override { return "dlg.sit-and-go-view-filter.caption"; }
    lum::base::CStringUtf8 skinPath() const override { return "/sit-and-go_view_filters"; }
    CSitAndGoViewFilterPanel* filtersPanel() const;
};

} // namespace Poker::forms
