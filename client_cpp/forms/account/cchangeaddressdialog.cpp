#include "forms/account/cchangeaddressdialog.h"

#include "forms/formskin.h"
#include "forms/login/logincontrols.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/ui/istatic.h"
#include "scl/ui/widgets/cwidgetstatic.h"
#include "utils/widgetutils.h"

#include <QSignalBlocker>

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The kit's push buttons: three state rows.
constexpr unsigned kAddressButtonStyle = 9;

} // namespace

CChangeAddressDialog::CChangeAddressDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump)
    : CAccountDialog(dataModel, pump), m_cbState(scl::IComboBox::createInstance(0, this)),
      m_cbCountry(scl::IComboBox::createInstance(0, this)), m_btnOk(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this))
{
    const cdm::CAccountInfo info = accountServices().accountInfo();
    m_firstName = info.firstName;
    m_lastName = info.familyName;
    m_address = info.address;
    m_city = info.city;
    m_zipCode = info.zipCode;
    m_country = info.country;
    m_state = info.state;
    m_phone = info.phoneNumber;
    const auto label = [](const char* node, int id, const char* textId) {
        return CLabel{node, id, textId,
                      std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(0, nullptr))};
    };
    m_labels.push_back(label("/label_first_name", 10506, "dlg.change-address.lbl-first-name"));
    m_labels.push_back(label("/label_last_name", 10507, "dlg.change-address.lbl-last-name"));
    m_labels.push_back(label("/label-street", 10507, "dlg.change-address.lbl-street"));
    m_labels.push_back(label("/label_city", 10508, "dlg.change-address.lbl-city"));
    m_labels.push_back(label("/label_state", 10509, "dlg.change-address.lbl-state"));
    m_labels.push_back(label("/label_zip", 10510, "dlg.change-address.lbl-zip"));
    m_labels.push_back(label("/label_country", 10511, "dlg.change-address.lbl-country"));
    m_labels.push_back(label("/label_phone", 10512, "dlg.change-address.lbl-phone"));
    const auto edit = [this](const char* node, int id, CStringUtf8 CChangeAddressDialog::*member, int length)
    {
        return CEdit{node, id, member, length,
                     std::unique_ptr<scl::IEdit>(scl::IEdit::createInstance(0, this))};
    };
    m_edits.push_back(
        edit("/first_name", kFirstNameId, &CChangeAddressDialog::m_firstName, kLongFieldLength));
    m_edits.push_back(edit("/last_name", kLastNameId, &CChangeAddressDialog::m_lastName, kLongFieldLength));
    m_edits.push_back(edit("/street", kStreetId, &CChangeAddressDialog::m_address, kLongFieldLength));
    m_edits.push_back(edit("/city", kCityId, &CChangeAddressDialog::m_city, kCityLength));
    m_edits.push_back(edit("/zip", kZipId, &CChangeAddressDialog::m_zipCode, kZipLength));
    m_edits.push_back(edit("/phone", kPhoneId, &CChangeAddressDialog::m_phone, kLongFieldLength));
}

CChangeAddressDialog::~CChangeAddressDialog()
{
    destroyWindow();
}

scl::IWindow* CChangeAddressDialog::control(int id) const
{
    return isWindow() ? findChildWindow(id) : nullptr;
}

scl::IStatic* CChangeAddressDialog::label(const char* node) const
{
    for (const CLabel& label : m_labels)
        if (CStringUtf8(label.node) == node)
            return label.control.get();
    return nullptr;
}

void CChangeAddressDialog::LoadSkin()
{
    CAccountDialog::LoadSkin();
    setText(getText("dlg.change-address.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    for (CLabel& label : m_labels)
        loader.loadStatic(this, label.id, path + label.node, 0, getText(label.textId), *label.control);
    loader.loadComboBox(this, kStateId, path + "/state", 0, *m_cbState);
    loader.loadComboBox(this, kCountryId, path + "/country", 0, *m_cbCountry);
    for (CEdit& edit : m_edits)
        loader.loadEdit(this, edit.id, path + edit.node, 0, CStringUtf8(), *edit.control);
    loader.loadButton(this, 1, path + "/btn_ok", kAddressButtonStyle, getText("common-string.button.ok"),
                      *m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", kAddressButtonStyle,
                      getText("common-string.button.cancel"), *m_btnCancel);
}

void CChangeAddressDialog::fillCountries()
{
    const std::vector<CAccountCountry> countries = accountServices().countries();
    if (countries.empty())
        return;
    int selected = -1;
    {
        const QSignalBlocker blocker(scl::WIN(m_cbCountry.get())->qObject());
        m_stateKeys.clear();
        for (const CAccountCountry& country : countries)
        {
            m_cbCountry->addItem(country.name, static_cast<int64_t>(m_stateKeys.size()));
            m_stateKeys.push_back(country.stateList());
            if (country.isStoredAs(m_country))
                selected = static_cast<int>(m_stateKeys.size()) - 1;
        }
        m_cbCountry->setCurrentIndex(selected);
    }
    comboBoxSelectionChanged(m_cbCountry.get(), selected);
}

void CChangeAddressDialog::InitDialog()
{
    if (!initGuarded())
        return;
    fillCountries();
    for (CEdit& edit : m_edits)
        edit.control->setMaxLength(edit.maxLength);
    if (!accountServices().rules().requireMinimumFields)
        for (const char* node : {"/label-street", "/label_city", "/label_country", "/label_zip"})
            if (auto* marked = dynamic_cast<scl::CWidgetStatic*>(label(node)))
                utils::markRequiredLabel(*marked);
    scl::IWindow* street = control(kStreetId);
    if (street && street->isEnabled())
    {
        street->setFocus();
        if (auto* edit = dynamic_cast<scl::IEdit*>(street))
            edit->selectAll();
    }
}

void CChangeAddressDialog::loadStates(const CStringUtf8& key)
{
    std::vector<CStringUtf8> states;
    if (!key.empty())
    {
        try
        {
            CStringUtf8 main;
            resLoader().loadTextList("/texts/text[type=states_" + key + "]", states, main);
        }
        catch (const std::exception&)
        {
            states.clear();
        }
    }
    scl::IWindow* stateLabel = scl::WIN(label("/label_state"));
    if (states.empty())
    {
        // Off, and saying why rather than empty.
        {
            const QSignalBlocker blocker(scl::WIN(m_cbState.get())->qObject());
            m_cbState->addItem(getText("dlg.change-address.no-state"));
            m_cbState->setCurrentIndex(0);
        }
        scl::WIN(m_cbState.get())->setEnabled(false);
        if (controlExists(stateLabel))
            stateLabel->setEnabled(false);
        m_state = CStringUtf8();
        return;
    }
    int selected = -1;
    {
        const QSignalBlocker blocker(scl::WIN(m_cbState.get())->qObject());
        for (const CStringUtf8& state : states)
        {
            m_cbState->addItem(state);
            if (state == m_state)
                selected = m_cbState->count() - 1;
        }
        m_cbState->setCurrentIndex(selected);
    }
    scl::WIN(m_cbState.get())->setEnabled(true);
    if (controlExists(stateLabel))
        stateLabel->setEnabled(true);
}

void CChangeAddressDialog::comboBoxSelectionChanged(scl::IComboBox* sender, int index)
{
    if (sender == m_cbCountry.get())
    {
        m_country = index >= 0 ? m_cbCountry->itemText(index) : CStringUtf8();
        {
            const QSignalBlocker blocker(scl::WIN(m_cbState.get())->qObject());
            m_cbState->clear();
        }
        const size_t at = static_cast<size_t>(index);
        loadStates(index >= 0 && at < m_stateKeys.size() ? m_stateKeys[at] : CStringUtf8());
        return;
    }
    if (sender == m_cbState.get())
        m_state = index >= 0 ? m_cbState->itemText(index) : CStringUtf8();
}

bool CChangeAddressDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    for (CEdit& edit : m_edits)
        if (scl::IWindow* window = findChildWindow(edit.id))
        {
            if (save)
                this->*edit.member = window->text();
            else
                window->setText(this->*edit.member);
        }
    return true;
}

CStringUtf8 CChangeAddressDialog::requiredText(const char* field) const
{
    return lum::base::formatPlaceholders(getText("dlg.new-account.msg-required-field"),
                                         getText(CStringUtf8("dlg.new-account.") + field));
}

CStringUtf8 CChangeAddressDialog::checkFields(scl::IWindow*& focus) const
{
    CStringUtf8 zipMessage;
    scl::IWindow* zipFocus = nullptr;
    if (!accountServices().rules().requireMinimumFields && m_zipCode.empty())
    {
        zipMessage = requiredText("msg-zip");
        zipFocus = control(kZipId);
    }
    if (m_address.empty())
    {
        focus = control(kStreetId);
        return requiredText("msg-street-address");
    }
    if (!zipMessage.empty())
    {
        focus = zipFocus;
        return zipMessage;
    }
    if (m_city.empty())
    {
        focus = control(kCityId);
        return requiredText("msg-city");
    }
    if (m_country.empty())
    {
        focus = control(kCountryId);
        return requiredText("msg-country");
    }
    return CStringUtf8();
}

bool CChangeAddressDialog::formMayClose()
{
    if (modalResult() != 1)
        return true;
    scl::IWindow* focus = nullptr;
    const CStringUtf8 message = checkFields(focus);
    if (message.empty())
        return true;
    showWarning(message, getText("dlg.change-address.caption"));
    if (focus)
        focus->setFocus();
    return false;
}

void CChangeAddressDialog::destroyWindow()
{
    for (CLabel& label : m_labels)
        destroyControl(scl::WIN(label.control.get()));
    for (CEdit& edit : m_edits)
        destroyControl(scl::WIN(edit.control.get()));
    for (scl::IWindow* control : {scl::WIN(m_cbState.get()), scl::WIN(m_cbCountry.get()),
                                  scl::WIN(m_btnOk.get()), scl::WIN(m_btnCancel.get())})
        destroyControl(control);
    CAccountDialog::destroyWindow();
}

} // namespace Poker::forms
