/*
 * Lets the player choose one of the suits, by radio box or by its picture, and stores the choice
 * when the panel closes with 1. The same index runs through the pictures, the radios, their
 * control ids and kSuitNames, and formClosed turns it into the stored number. OK depends on the
 * confirmation box, a ticked suit and a logged-in player, which EnableControls puts together.
 * Unlike a request with a response, the choice is written in formClosed, so a panel closed with
 * another result stores nothing. Losing authorization closes it with 0.
 */
#include "forms/responsiblegaming/cplayervipstatussuitselectionpanel.h"

#include "cdm/cnotification.h"
#include "cdm/iclientsessionstate.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "forms/cashier/vipstatuslogic.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/responsiblegaming/iresponsiblegamingservices.h"
#include "gui/base/cresloader.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kSuitRadio = 256;
constexpr unsigned kSuitButtonStyle = 11;
// The order matters: the position picks the skin nodes and text ids, and position plus one is the
// number stored, so clubs gives 1 and spades 4.
const char* const kSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};

} // namespace

CPlayerVipStatusSuitSelectionPanel::CPlayerVipStatusSuitSelectionPanel(cdm::IClientSessionState* session,
                                                                       cc::CNotificationPump* pump)
    : gui::CWidgetPokerPanel(session, pump, nullptr, false),
      m_lblInfo(scl::IStatic::createInstance(0, nullptr)),
      m_chkConfirm(scl::ICheckBox::createInstance(0, this)), m_btnOk(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this)), m_btnClose(scl::IButton::createInstance(0, this))
{
    for (int i = 0; i < CVipSuitChoice::kSuits; ++i)
    {
        m_images[i].reset(scl::IStatic::createInstance(0, nullptr));
        // The pictures are created without a listener; this is what brings their clicks to
        // staticClicked.
        m_images[i]->setEventProcessor(this);
        m_radios[i].reset(scl::ICheckBox::createInstance(0, this));
    }
    // The host form owns the panel.
    m_deleteOnClose = false;
}

CPlayerVipStatusSuitSelectionPanel::~CPlayerVipStatusSuitSelectionPanel()
{
    destroyWindow();
}

gui::CResLoader& CPlayerVipStatusSuitSelectionPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CPlayerVipStatusSuitSelectionPanel::stringBundle() const
{
    return clientStrings();
}

// Asks the session afresh on each call, and a null session counts as logged out.
bool CPlayerVipStatusSuitSelectionPanel::loggedIn()
{
    cdm::IClientSessionState* session = notificationSink().dataModelPtr();
    return session && session->isAuthorized();
}

void CPlayerVipStatusSuitSelectionPanel::InitDialog()
{
    if (!startOrClose(*this, [this] { gui::CWidgetPokerPanel::InitDialog(); }))
        return;
    // The controls are filled before EnableControls, which reads the boxes to decide on OK.
    updateData(false);
    EnableControls();
}

void CPlayerVipStatusSuitSelectionPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/lbl-info", 0,
                      gui::CSkinLS::getText("dlg.vip-status-suit.info-label"), *m_lblInfo);
    m_lblInfo->setWordWrap(true);
    for (int i = 0; i < CVipSuitChoice::kSuits; ++i)
        loader.loadStatic(this, CVipSuitChoice::kFirstImageId + i, path + "/img-" + kSuitNames[i], 0,
                          CStringUtf8(), *m_images[i]);
    for (int i = 0; i < CVipSuitChoice::kSuits; ++i)
        loader.loadCheckBox(
            this, CVipSuitChoice::kFirstRadioId + i, path + "/rb-" + kSuitNames[i], kSuitRadio,
            gui::CSkinLS::getText(CStringUtf8("dlg.vip-status-suit.rb-") + kSuitNames[i]), *m_radios[i]);
    loader.loadCheckBox(this, CVipSuitChoice::kConfirmId, path + "/chk-confirm", 0,
                        gui::CSkinLS::getText("dlg.vip-status-suit.chk-confirm"), *m_chkConfirm);
    loader.loadButton(this, 1, path + "/btn-ok", kSuitButtonStyle,
                      gui::CSkinLS::getText("common-string.button.ok"), *m_btnOk);
    loader.loadButton(this, 0, path + "/btn-cancel", kSuitButtonStyle,
                      gui::CSkinLS::getText("common-string.button.cancel"), *m_btnCancel);
    // The close button is optional in a skin; without its node it never gets a window, which
    // destroyWindow allows for.
    if (loader.hasNode(path + "/btn_close"))
        loader.loadButton(this, kCloseId, path + "/btn_close", kSuitButtonStyle, CStringUtf8(), *m_btnClose);
}

void CPlayerVipStatusSuitSelectionPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    if (!scl::WIN(m_btnOk.get())->isWindow())
        return;
    // Radios without a window count as not ticked, so OK stays off until a loaded one is chosen.
    bool chosen = false;
    for (const auto& radio : m_radios)
        chosen = chosen || (scl::WIN(radio.get())->isWindow() && radio->checkState());
    scl::WIN(m_btnOk.get())
        ->setEnabled(CVipSuitChoice::okEnabled(m_chkConfirm->checkState(), chosen, loggedIn()));
}

void CPlayerVipStatusSuitSelectionPanel::staticClicked(scl::IStatic* sender)
{
    // Turns the picture's id into its radio's id, with 0 for a static that is no suit picture. The
    // third picture, kFirstImageId + 2, belongs to the radio kFirstRadioId + 2, and the
    // subtraction below gives index 2, hearts.
    const int radio = CVipSuitChoice::radioForImage(scl::WIN(sender)->ctrlID());
    if (radio == 0)
        return;
    scl::ICheckBox* box = m_radios[radio - CVipSuitChoice::kFirstRadioId].get();
    // A click, not a bare change of state, makes the radio act as if the player had pressed it;
    // one already ticked is left alone.
    if (!box->checkState())
        box->click();
}

void CPlayerVipStatusSuitSelectionPanel::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    if (id == 0 || id == 1 || id == kCloseId)
        closeForm(id);
}

void CPlayerVipStatusSuitSelectionPanel::formClosed(int result)
{
    m_closedResult = result;
    // The login is tested again because it may have ended since OK was enabled. The first ticked
    // radio wins, and its index plus one is stored: hearts at index 2 gives 3. Without game
    // options nothing is stored, yet the panel still closes.
    if (result == 1 && loggedIn())
        for (int i = 0; i < CVipSuitChoice::kSuits; ++i)
            if (scl::WIN(m_radios[i].get())->isWindow() && m_radios[i]->checkState())
            {
                if (cc::CAppGameOptions* options = responsibleGamingServices().gameOptions())
                    options->setPlayerCustomSubRate(i + 1);
                break;
            }
    gui::CWidgetPokerPanel::formClosed(result);
}

void CPlayerVipStatusSuitSelectionPanel::queueNotification(const cdm::CNotification* notification)
{
    // closeForm can take the window or the Qt object away, so both are checked before the base
    // class is given the notification.
    const bool hadWindow = isWindow();
    QPointer<QObject> guard(hadWindow ? qObject() : nullptr);
    if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated && !loggedIn())
        closeForm(0);
    if (hadWindow && (guard.isNull() || !isWindow()))
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

void CPlayerVipStatusSuitSelectionPanel::destroyWindow()
{
    // Runs on closing and again from the destructor, so controls already destroyed, or never
    // loaded, are passed over. The base window goes last, after its children.
    for (int i = 0; i < CVipSuitChoice::kSuits; ++i)
        for (scl::IWindow* w : {scl::WIN(m_images[i].get()), scl::WIN(m_radios[i].get())})
            if (w->isWindow())
                w->destroyWindow();
    for (scl::IWindow* w : {scl::WIN(m_lblInfo.get()), scl::WIN(m_chkConfirm.get()), scl::WIN(m_btnOk.get()),
                            scl::WIN(m_btnCancel.get()), scl::WIN(m_btnClose.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

} // namespace Poker::forms
