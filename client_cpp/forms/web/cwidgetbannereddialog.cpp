/*
 * Builds the web-view forms: it instantiates the shared templates for widget and quick bases and
 * defines the concrete widget dialogs and panel. The create functions choose the class, by the
 * holder for dialogs and by the subsystem for panels. What they return comes from a plain new,
 * without a window made here, so the caller has to go on with it or delete it. CPageWebDialog adds
 * a skinned close button to the dialog that has no holder.
 */
#include "forms/web/cwidgetbannereddialog.h"

namespace Poker::forms
{

// The logger is made at the first call, so code that runs during static initialization in another
// source file still gets a finished one.
lum::base::logging::CLogger& banneredFormsLogger()
{
    static lum::base::logging::CLogger logger("Forms.Web");
    return logger;
}

// The four forms the base is made for.
template class CBanneredFormBaseImpl<gui::CWidgetPokerDialog>;
// An explicit instantiation compiles all the template's members for that base, so a member that
// does not fit the base fails here even if nobody calls it.
template class CBanneredFormBaseImpl<gui::CWidgetPokerPanel>;
template class CBanneredFormBaseImpl<gui::CQuickPokerDialog>;
template class CBanneredFormBaseImpl<gui::CQuickPokerPanel>;
// Dialog templates are paired with the dialog bases and panel templates with the panel bases, each
// once for widgets and once for quick.
template class CBanneredDialogImpl<gui::CWidgetPokerDialog>;
template class CBanneredDialogImpl<gui::CQuickPokerDialog>;
template class CBanneredPanelImpl<gui::CWidgetPokerPanel>;
template class CBanneredPanelImpl<gui::CQuickPokerPanel>;

// The holder comes last here but third in the base's constructor; the arguments are reordered on
// the way.
CWidgetBanneredDialog::CWidgetBanneredDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                             const lum::base::CStringUtf8& skinPath,
                                             const lum::base::CStringUtf8& pageUrl,
                                             scl::IBannerEvents* callback,
                                             const lum::base::CStringUtf8& widgetType,
                                             gui::CPokerDialogsHolder* holder)
    : CBanneredDialogImpl<gui::CWidgetPokerDialog>(dataModel, pump, holder, skinPath, pageUrl, callback,
                                                   widgetType)
{
}

CWidgetBanneredDialog::~CWidgetBanneredDialog() = default;

CWidgetBanneredDialog*
CWidgetBanneredDialog::create(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                              const lum::base::CStringUtf8& skinPath, const lum::base::CStringUtf8& pageUrl,
                              scl::IBannerEvents* callback, const lum::base::CStringUtf8& widgetType,
                              gui::CPokerDialogsHolder* holder)
{
    // A dialog with a holder is the plain kind. Without one it is a CPageWebDialog, which brings
    // its own close button.
    if (holder != nullptr)
        return new CWidgetBanneredDialog(dataModel, pump, skinPath, pageUrl, callback, widgetType, holder);
    return new CPageWebDialog(dataModel, pump, skinPath, pageUrl, callback, widgetType);
}

CPageWebDialog::CPageWebDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                               const lum::base::CStringUtf8& skinPath, const lum::base::CStringUtf8& pageUrl,
                               scl::IBannerEvents* callback, const lum::base::CStringUtf8& widgetType)
    : CWidgetBanneredDialog(dataModel, pump, skinPath, pageUrl, callback, widgetType, nullptr),
      m_btnClose(scl::IButton::createInstance(0, this))
{
}

CPageWebDialog::~CPageWebDialog() = default;

void CPageWebDialog::LoadSkin()
{
    CWidgetBanneredDialog::LoadSkin();
    // For the skin path "/web-page" the node is "/web-page/btn-close". A skin without it leaves
    // the button unloaded.
    const lum::base::CStringUtf8 path = skinPath() + "/btn-close";
    if (resLoader().hasNode(path))
        resLoader().loadButton(this, kCloseButtonId, path, kWebButtonStyle,
                               skinText("common-string.button.close"), *m_btnClose);
}

void CPageWebDialog::buttonClicked(scl::IButton* button)
{
    // Takes the same way as CWebPagesUi::closeBanneredForm, so the button and the page's close
    // command end the dialog alike.
    if (button == m_btnClose.get())
        webViewCloseRequested(m_banner);
}

// As with the dialog, the holder changes its place: fifth here, third in the base.
CWidgetBanneredPanel::CWidgetBanneredPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                           const lum::base::CStringUtf8& skinPath, bool closeOnPageRequest,
                                           gui::CPokerDialogsHolder* holder,
                                           const lum::base::CStringUtf8& pageUrl,
                                           scl::IBannerEvents* callback,
                                           const lum::base::CStringUtf8& widgetType)
    : CBanneredPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, holder, skinPath, closeOnPageRequest,
                                                 pageUrl, callback, widgetType)
{
}

CWidgetBanneredPanel::~CWidgetBanneredPanel() = default;

IBanneredFormBase*
CWidgetBanneredPanel::create(int subsystem, cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                             const lum::base::CStringUtf8& skinPath, bool closeOnPageRequest,
                             gui::CPokerDialogsHolder* holder, const lum::base::CStringUtf8& pageUrl,
                             scl::IBannerEvents* callback, const lum::base::CStringUtf8& widgetType)
{
    // 0 makes the widget panel and 1 the quick one, whose constructor takes the holder earlier.
    // Other values give null, so the result must be checked. The return type is the interface both
    // kinds share.
    if (subsystem == 0)
        return new CWidgetBanneredPanel(dataModel, pump, skinPath, closeOnPageRequest, holder, pageUrl,
                                        callback, widgetType);
    if (subsystem == 1)
        return new CQuickBanneredPanel(dataModel, pump, holder, skinPath, closeOnPageRequest, pageUrl,
                                       callback, widgetType);
    return nullptr;
}

} // namespace Poker::forms
