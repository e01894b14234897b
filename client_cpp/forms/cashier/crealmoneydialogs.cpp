#include "forms/cashier/crealmoneydialogs.h"

#include "forms/cashier/cashierformsservices.h"
#include "gui/base/cresloader.h"
#include "logic/fundsformat.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/istatic.h"

#include <QLocale>

#include <cmath>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The kit's buttons: normal, pressed, hover, disabled and pressed-hover rows.
constexpr unsigned kAmountButtonStyle = 9;

} // namespace

CRealMoneyAmountDialog::CRealMoneyAmountDialog(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, const char* captionId,
                                               const char* textPrefix, int amountId, int commentId)
    : CCashierDialog(dataModel, pump), m_captionId(captionId), m_textPrefix(textPrefix), m_amountId(amountId),
      m_commentId(commentId), m_stAmount(scl::IStatic::createInstance(0, nullptr)),
      m_edAmount(scl::IEdit::createInstance(0, this)), m_stComment(scl::IStatic::createInstance(0, nullptr)),
      m_btnOk(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this))
{
}

CRealMoneyAmountDialog::~CRealMoneyAmountDialog()
{
    destroyWindow();
}

void CRealMoneyAmountDialog::LoadSkin()
{
    CCashierDialog::LoadSkin();
    setText(getText(m_captionId));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    const CStringUtf8 prefix = m_textPrefix;
    loader.loadStatic(this, 12000, path + "/label_amount", 0, getText(prefix + ".lbl-amount"), *m_stAmount);
    loader.loadEdit(this, m_amountId, path + "/ed_amount", 0, CStringUtf8(), *m_edAmount);
    loader.loadStatic(this, m_commentId, path + "/label_comment", 0, getText(prefix + ".lbl-comment"),
                      *m_stComment);
    loadExtraControls();
    loader.loadButton(this, 1, path + "/btn_ok", kAmountButtonStyle, getText("common-string.button.ok"),
                      *m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", kAmountButtonStyle,
                      getText("common-string.button.cancel"), *m_btnCancel);
    m_edAmount->setDoubleValidator(true, "en", 2);
}

void CRealMoneyAmountDialog::InitDialog()
{
    if (!initGuarded())
        return;
    scl::WIN(m_edAmount.get())->setFocus();
    m_edAmount->selectAll();
}

bool CRealMoneyAmountDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    // The edit itself, not the control the id finds: the deposit's combo box shares its id.
    scl::IWindow* edit = scl::WIN(m_edAmount.get());
    if (!edit->isWindow())
        return true;
    if (!save)
    {
        edit->setText(scl::fromQString(QLocale::c().toString(m_amount, 'f', 2)));
        return true;
    }
    bool ok = false;
    const double value = QLocale::c().toDouble(scl::toQString(edit->text()).trimmed(), &ok);
    if (!ok || !std::isfinite(value))
    {
        edit->setFocus();
        showWarning(getText("error-message.dialog-data.incorrect-value-entered"), getText(m_captionId));
        return false;
    }
    m_amount = value;
    return true;
}

bool CRealMoneyAmountDialog::formMayClose()
{
    if (modalResult() != 1)
        return true;
    if (updateData(true) && m_amount > 0.0)
        return true;
    showInformation(getText("error-message.table.negative-cash"), getText(m_captionId));
    scl::WIN(m_edAmount.get())->setFocus();
    m_edAmount->selectAll();
    return false;
}

CBuyRealMoneyDialog::CBuyRealMoneyDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CRealMoneyAmountDialog(dataModel, pump, "dlg.buy-real-money.caption", "dlg.buy-real-money", 12002,
                             12000),
      m_stSystem(scl::IStatic::createInstance(0, nullptr)),
      m_cmbSystems(scl::IComboBox::createInstance(0, this))
{
}

CBuyRealMoneyDialog::~CBuyRealMoneyDialog()
{
    destroyWindow();
}

void CBuyRealMoneyDialog::loadExtraControls()
{
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, 12001, path + "/label_payment_system", 0,
                      getText("dlg.buy-real-money.lbl-payment-system"), *m_stSystem);
    loader.loadComboBox(this, 12002, path + "/cmb_payment_system", 0, *m_cmbSystems);
    m_systemIds.clear();
    std::vector<CStringUtf8> entries;
    CStringUtf8 main;
    try
    {
        loader.loadTextList("/texts/text[type=paymentsystems]", entries, main);
    }
    catch (const std::exception&)
    {
        entries.clear();
    }
    for (const CStringUtf8& entry : entries)
    {
        const std::string text(entry.c_str(), entry.size());
        const size_t colon = text.find(':');
        if (colon == std::string::npos)
            continue;
        m_systemIds.emplace_back(text.substr(0, colon).c_str());
        m_cmbSystems->addItem(CStringUtf8(text.substr(colon + 1).c_str()));
    }
}

void CBuyRealMoneyDialog::InitDialog()
{
    if (!initGuarded())
        return;
    if (m_cmbSystems->count() > 0)
        m_cmbSystems->setCurrentIndex(0);
    scl::WIN(m_edAmount.get())->setFocus();
    m_edAmount->selectAll();
}

std::vector<std::pair<CStringUtf8, CStringUtf8>> CBuyRealMoneyDialog::pageParams() const
{
    const int index = scl::WIN(m_cmbSystems.get())->isWindow() ? m_cmbSystems->currentIndex() : -1;
    const CStringUtf8 system =
        index >= 0 && size_t(index) < m_systemIds.size() ? m_systemIds[size_t(index)] : CStringUtf8("1");
    // Minor units of 'R', rounded half up like the withdrawal's (a cut would send 0.29 as 28).
    const int64_t minor = Poker::roundHalfUp(static_cast<long double>(Poker::toMinorUnits('R', m_amount)));
    return {{"system", system}, {"amount", CStringUtf8(std::to_string(minor).c_str())}};
}

void CBuyRealMoneyDialog::formClosed(int result)
{
    if (result == 1)
        cashierFormsServices().openEndpointPage("DepositURL", pageParams());
    CRealMoneyAmountDialog::formClosed(result);
}

COutRealMoneyDialog::COutRealMoneyDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CRealMoneyAmountDialog(dataModel, pump, "dlg.out-real-money.caption", "dlg.out-real-money", 12001,
                             12002)
{
}

CStringUtf8 COutRealMoneyDialog::amountParam() const
{
    const int64_t minor = Poker::roundHalfUp(static_cast<long double>(Poker::toMinorUnits('R', m_amount)));
    return CStringUtf8(std::to_string(minor).c_str());
}

void COutRealMoneyDialog::formClosed(int result)
{
    if (result == 1)
        cashierFormsServices().openEndpointPage("WithdrawalURL", {{"amount", amountParam()}});
    CRealMoneyAmountDialog::formClosed(result);
}

} // namespace Poker::forms
