/*
 * Creates and runs the web-view dialog with the avatar page, and for a club extends the page
 * address with the club's id once the base class has set up the banner.
 */
#include "forms/support/iavatarmanagerhtmldialog.h"

#include "forms/web/webformsservices.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

IAvatarManagerHTMLDialog* IAvatarManagerHTMLDialog::create(cdm::IClientSessionState* dataModel,
                                                           cc::CNotificationPump* pump, int32_t clubId)
{
    return new CAvatarManagerHTMLDialogImpl(dataModel, pump, clubId);
}

int IAvatarManagerHTMLDialog::runForPlayer(gui::IPokerDialog* owner)
{
    IWebFormsServices& services = webFormsServices();
    // Owns the dialog, so it is deleted after doModal has returned and its result was taken.
    std::unique_ptr<IAvatarManagerHTMLDialog> dialog(create(services.session(), services.pump(), 0));
    // The interface is not derived from IForm; the cast crosses over to the form side of the same
    // object.
    auto* form = dynamic_cast<scl::IForm*>(dialog.get());
    return form ? form->doModal(owner ? owner->dialogForm() : nullptr) : 0;
}

CAvatarManagerHTMLDialogImpl::CAvatarManagerHTMLDialogImpl(cdm::IClientSessionState* dataModel,
                                                           cc::CNotificationPump* pump, int32_t clubId)
    : CWidgetBanneredDialog(dataModel, pump, "/avatar_mngr", CStringUtf8(), nullptr, "change-avatar",
                            nullptr),
      IAvatarManagerHTMLDialog(clubId)
{
    // Run modally on the opener's stack and deleted by it.
    m_deleteOnClose = false;
}

void CAvatarManagerHTMLDialogImpl::loadBanner()
{
    // Must run first, as the checks and the address below rely on the banner it prepares.
    CWidgetBanneredDialog::loadBanner();
    if (m_clubId == 0 || !m_banner || !bannerHasAddress())
        return;
    IWebFormsServices& services = webFormsServices();
    // For club 42 the query gains clubId with the value 42; the page is then loaded again from the
    // changed address.
    m_banner->m_url = services.appendUrlQuery(m_banner->m_url, "clubId", CStringUtf8::fromInt32(m_clubId));
    services.loadBannerPage(m_banner);
}

} // namespace Poker::forms
