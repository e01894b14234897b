#include "forms/cashier/cplayervipstatussuitselectiondialog.h"

#include "forms/cashier/cashierformsservices.h"
#include "forms/cashier/vipstatuslogic.h"
#include "gui/base/cresloader.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kSuitButtonStyle = 9;
const char* const kSuitNames[] = {"clubs", "diamonds", "hearts", "spades"};

} // namespace

CPlayerVipStatusSuitSelectionDialog::CPlayerVipStatusSuitSelectionDialog(cdm::IClientSessionState* dataModel,
                                                                         cc::CNotificationPump* pump)
    : CCashierDialog(dataModel, pump), m_stInfo(scl::IStatic::createInstance(0, nullptr)),
      m_chkConfirm(scl::ICheckBox::createInstance(0, this)), m_btnOk(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this))
{
    for (int i = 0; i < CVipSuitChoice::kSuits; ++i)
    {
        m_images[i].reset(scl::IStatic::createInstance(0, nullptr));
        m_images[i]->setEventProcessor(this);
        m_radios[i].reset(scl::ICheckBox::createInstance(0, this));
    }
}

CPlayerVipStatusSuitSelectionDialog::~CPlayerVipStatusSuitSelectionDialog()
{
    destroyWindow();
}

void CPlayerVipStatusSuitSelectionDialog::LoadSkin()
{
    CCashierDialog::LoadSkin();
    setText(getText("dlg.vip-status-suit.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/lbl-info", 0, getText("dlg.vip-status-suit.info-label"), *m_stInfo);
    for (int i = 0; i < CVipSuitChoice::kSuits; ++i)
        loader.loadStatic(this, CVipSuitChoice::kFirstImageId + i, path + "/img-" + kSuitNames[i], 0,
                          CStringUtf8(), *m_images[i]);
    for (int i = 0; i < CVipSuitChoice::kSuits; ++i)
        loader.loadCheckBox(this, CVipSuitChoice::kFirstRadioId + i, path + "/rb-" + kSuitNames[i],
                            scl::kCheckBoxRadio | (i == 0 ? scl::kCheckBoxRadioStartsGroup : 0u),
                            CStringUtf8(), *m_radios[i]);
    loader.loadCheckBox(this, CVipSuitChoice::kConfirmId, path + "/chk-confirm", 0,
                        getText("dlg.vip-status-suit.chk-confirm"), *m_chkConfirm);
    loader.loadButton(this, 1, path + "/btn-ok", kSuitButtonStyle, getText("common-string.button.ok"),
                      *m_btnOk);
    loader.loadButton(this, 0, path + "/btn-cancel", kSuitButtonStyle, getText("common-string.button.cancel"),
                      *m_btnCancel);
}

void CPlayerVipStatusSuitSelectionDialog::InitDialog()
{
    if (!initGuarded())
        return;
    EnableControls();
}

int CPlayerVipStatusSuitSelectionDialog::chosenSuit() const
{
    for (int i = 0; i < CVipSuitChoice::kSuits; ++i)
        if (scl::WIN(m_radios[i].get())->isWindow() && m_radios[i]->checkState())
            return i;
    return -1;
}

void CPlayerVipStatusSuitSelectionDialog::EnableControls()
{
    CCashierDialog::EnableControls();
    scl::IWindow* ok = scl::WIN(m_btnOk.get());
    if (!ok->isWindow())
        return;
    const bool confirmed = scl::WIN(m_chkConfirm.get())->isWindow() && m_chkConfirm->checkState();
    ok->setEnabled(
        CVipSuitChoice::okEnabled(confirmed, chosenSuit() >= 0, cashierFormsServices().isLoggedIn()));
}

void CPlayerVipStatusSuitSelectionDialog::staticClicked(scl::IStatic* sender)
{
    const int radio = sender ? CVipSuitChoice::radioForImage(scl::WIN(sender)->ctrlID()) : 0;
    if (radio != 0)
        m_radios[radio - CVipSuitChoice::kFirstRadioId]->click();
}

} // namespace Poker::forms
