/*
 * Opens three web dialogs and keeps one shared instance of each in a file-level pointer. Each open
 * call goes through openSingle(), which makes the object on first use, gives it a window when it
 * has none and returns the same object on later calls. The destructors reset the pointers, so the
 * next open call starts with a new object. The special offers dialog also handles a page command
 * of its own and may end the application when it closes.
 */
#include "forms/web/singlewebdialogs.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// These stay null until the first open call, and the instance() functions return them without
// making anything. No lock guards them, so opening and deleting belong on one thread.
CLuckySpinDialog* s_luckySpin = nullptr;
CLuckySpinLightDialog* s_luckySpinLight = nullptr;
CSpecialOffersManagementDialog* s_specialOffers = nullptr;

// Runs while the constructor's arguments are built, so the address is worked out once per object;
// a second window of the same dialog does not ask for the endpoint again.
CStringUtf8 pageOf(const char* endpoint)
{
    IWebFormsServices& services = webFormsServices();
    return services.getWebUrl(services.endpointUrl(endpoint));
}

// The single instance made on first use; its window made and shown window-modal over the owner
// unless it exists. Single dialogs stay when their windows close.
template <typename D> D* openSingle(D*& slot, gui::IPokerDialog* owner)
{
    if (!slot)
    {
        IWebFormsServices& services = webFormsServices();
        slot = new D(services.session(), services.pump());
        // Set before there is a window, so that even the first close leaves an object for the slot
        // to hand out again.
        slot->m_deleteOnClose = false;
    }
    // A dialog that is already open is returned as it is, and the owner passed this time is
    // ignored.
    if (slot->isWindow())
        return slot;
    slot->createTopLevelForm(owner ? owner->dialogForm() : nullptr);
    // The window may not have come into being. The caller still gets the object, not null, and has
    // to ask isWindow() to learn whether anything is shown.
    if (slot->isWindow())
        slot->showWindowModal();
    return slot;
}

} // namespace

CLuckySpinDialog::CLuckySpinDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(dataModel, pump, "/lucky-spin", pageOf("LuckySpinLotteryURL"), nullptr,
                            CStringUtf8(), nullptr)
{
}

CLuckySpinDialog::~CLuckySpinDialog()
{
    // The constructor is public, so an object may exist that is not the shared one; the comparison
    // keeps its end from clearing the pointer to the other.
    if (s_luckySpin == this)
        s_luckySpin = nullptr;
}

CLuckySpinDialog* CLuckySpinDialog::openLuckySpin(gui::IPokerDialog* owner)
{
    return openSingle(s_luckySpin, owner);
}

CLuckySpinDialog* CLuckySpinDialog::instance()
{
    return s_luckySpin;
}

CLuckySpinLightDialog::CLuckySpinLightDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(dataModel, pump, "/lucky-spin-light", pageOf("LuckySpinLiteURL"), nullptr,
                            CStringUtf8(), nullptr)
{
}

CLuckySpinLightDialog::~CLuckySpinLightDialog()
{
    if (s_luckySpinLight == this)
        s_luckySpinLight = nullptr;
}

CLuckySpinLightDialog* CLuckySpinLightDialog::openLuckySpinLight(gui::IPokerDialog* owner)
{
    return openSingle(s_luckySpinLight, owner);
}

CLuckySpinLightDialog* CLuckySpinLightDialog::instance()
{
    return s_luckySpinLight;
}

CSpecialOffersManagementDialog::CSpecialOffersManagementDialog(cdm::IClientSessionState* dataModel,
                                                               cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(dataModel, pump, "/special-offers-management",
                            pageOf("SpecialOffersManagementURL"), nullptr, CStringUtf8(), nullptr)
{
}

CSpecialOffersManagementDialog::~CSpecialOffersManagementDialog()
{
    if (s_specialOffers == this)
        s_specialOffers = nullptr;
}

CSpecialOffersManagementDialog*
CSpecialOffersManagementDialog::openSpecialOffersManagement(gui::IPokerDialog* owner)
{
    return openSingle(s_specialOffers, owner);
}

CSpecialOffersManagementDialog* CSpecialOffersManagementDialog::instance()
{
    return s_specialOffers;
}

bool CSpecialOffersManagementDialog::webViewCustomCommandIssued(scl::IBanner* banner,
                                                                const CStringUtf8& command)
{
    if (command == "close-ok" || command == "close/ok")
    {
        // The nonzero result marks this close as a proper ending, which formClosed() does not
        // answer by quitting.
        closeDialog(1);
        return true;
    }
    return CWidgetBanneredDialog::webViewCustomCommandIssued(banner, command);
}

void CSpecialOffersManagementDialog::formClosed(int result)
{
    IWebFormsServices& services = webFormsServices();
    // All three conditions must hold. A close with result 0 by a logged-in player whose shop is
    // blocked quits; the same close after a logout does not, and a result of 1 ends the test
    // before the services are asked.
    if (result == 0 && services.isAuthorized() && services.lobbyShopActionBlocked())
        services.quitApplication();
    // Still reached after a quit request: QCoreApplication::quit() tells the event loop to end and
    // returns, so the base finishes its part of the close.
    CWidgetBanneredDialog::formClosed(result);
}

} // namespace Poker::forms
