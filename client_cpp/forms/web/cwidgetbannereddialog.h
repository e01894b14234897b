/*
 * Declares the web forms of the widget back end: a dialog base and a panel base, each a banner
 * template put over a gui form class, and a page window that adds a button to the dialog. Callers
 * may use the static create functions, whose return types name only the base, so they need not
 * know which class was made. The Quick panel adds nothing to the template and is therefore a plain
 * alias.
 */
#pragma once

#include "forms/web/cbanneredformbaseimpl.h"
#include "gui/ui/cquickpokerdialog.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerdialog.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "scl/ui/ibutton.h"

#include <memory>

namespace Poker::forms
{

// The base of every web dialog of the client.
class CWidgetBanneredDialog : public CBanneredDialogImpl<gui::CWidgetPokerDialog>
{
public:
    CWidgetBanneredDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                          const lum::base::CStringUtf8& skinPath, const lum::base::CStringUtf8& pageUrl,
                          scl::IBannerEvents* callback, const lum::base::CStringUtf8& widgetType,
                          gui::CPokerDialogsHolder* holder);
    ~CWidgetBanneredDialog() override;

    // A page window (CPageWebDialog).
    static CWidgetBanneredDialog* create(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                         const lum::base::CStringUtf8& skinPath,
                                         const lum::base::CStringUtf8& pageUrl, scl::IBannerEvents* callback,
                                         const lum::base::CStringUtf8& widgetType,
                                         gui::CPokerDialogsHolder* holder);
};

// A page window: the page, and the Close button its skin node gives ("/btn-close").
class CPageWebDialog : public CWidgetBanneredDialog, public scl::IButtonEvents
{
public:
    static constexpr int kCloseButtonId = 7;

    // Unlike the base and create(), this constructor takes no dialogs holder. The callback may be
    // null and the widget type may be left out, so a page window can be made from the model, the
    // pump, the skin path and the address alone.
    CPageWebDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                   const lum::base::CStringUtf8& skinPath, const lum::base::CStringUtf8& pageUrl,
                   scl::IBannerEvents* callback = nullptr,
                   const lum::base::CStringUtf8& widgetType = lum::base::CStringUtf8());
    ~CPageWebDialog() override;

    void LoadSkin() override;
    void buttonClicked(scl::IButton* button) override;
    // Lends the button without giving up ownership. The result is null while no button has been
    // made, and it must not be kept beyond the life of the dialog.
    scl::IButton* closeButton() const { return m_btnClose.get(); }

protected:
    // As a member it is destroyed before the base parts of the dialog, so the button is gone
    // before the IButtonEvents part that takes its clicks.
    std::unique_ptr<scl::IButton> m_btnClose;
};

// The base of the web panels.
class CWidgetBanneredPanel : public CBanneredPanelImpl<gui::CWidgetPokerPanel>
{
public:
    // The order differs from the dialog's: closeOnPageRequest and the holder come before the page
    // address here, while the dialog takes its holder last.
    CWidgetBanneredPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                         const lum::base::CStringUtf8& skinPath, bool closeOnPageRequest,
                         gui::CPokerDialogsHolder* holder, const lum::base::CStringUtf8& pageUrl,
                         scl::IBannerEvents* callback, const lum::base::CStringUtf8& widgetType);
    ~CWidgetBanneredPanel() override;

    // A web panel of the windowing subsystem: 0 widgets, 1 Quick; null for any other.
    static IBanneredFormBase* create(int subsystem, cdm::IClientSessionState* dataModel,
                                     cc::CNotificationPump* pump, const lum::base::CStringUtf8& skinPath,
                                     bool closeOnPageRequest, gui::CPokerDialogsHolder* holder,
                                     const lum::base::CStringUtf8& pageUrl, scl::IBannerEvents* callback,
                                     const lum::base::CStringUtf8& widgetType);
};

// The Quick web panel (made only through the panel factory).
using CQuickBanneredPanel = CBanneredPanelImpl<gui::CQuickPokerPanel>;

} // namespace Poker::forms
