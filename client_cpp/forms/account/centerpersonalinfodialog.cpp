#include "forms/account/centerpersonalinfodialog.h"

#include "cdm/cnotification.h"
#include "forms/account/agerule.h"
#include "forms/account/iaccountservices.h"
#include "forms/login/logincontrols.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"

#include <QDateTime>
#include <QSignalBlocker>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The kit's push buttons: three state rows.
constexpr unsigned kPersonalInfoButtonStyle = 3;
// Check boxes, not radio buttons: with no gender stored neither is ticked.
constexpr unsigned kGenderBoxStyle = 0;

bool isGiven(int32_t gender)
{
    return gender == 'M' || gender == 'F';
}

CEnterPersonalInfoDialog* s_personalInfo = nullptr;

} // namespace

CEnterPersonalInfoDialog* CEnterPersonalInfoDialog::open(cdm::IClientSessionState* dataModel,
                                                         cc::CNotificationPump* pump, scl::IForm* parent)
{
    if (s_personalInfo == nullptr)
        s_personalInfo = new CEnterPersonalInfoDialog(dataModel, pump);
    // Each opening shows the stored entries; a closed dialog keeps its window hidden.
    if (!s_personalInfo->isWindow() || !s_personalInfo->isVisible())
        s_personalInfo->restoreEntries();
    if (!s_personalInfo->isWindow())
        s_personalInfo->createDialog(parent);
    if (s_personalInfo->isWindow() && !s_personalInfo->isVisible())
        s_personalInfo->showWindow(true);
    return s_personalInfo;
}

CEnterPersonalInfoDialog* CEnterPersonalInfoDialog::instance()
{
    return s_personalInfo;
}

void CEnterPersonalInfoDialog::release()
{
    delete s_personalInfo;
    s_personalInfo = nullptr;
}

CEnterPersonalInfoDialog::CEnterPersonalInfoDialog(cdm::IClientSessionState* dataModel,
                                                   cc::CNotificationPump* pump)
    : CAccountDialog(dataModel, pump), m_cbCountry(scl::IComboBox::createInstance(0, this)),
      m_edCity(scl::IEdit::createInstance(0, this)),
      m_dob(scl::IDateTimePicker::createInstance(0, this, scl::IDateTimePicker::kDate)),
      m_edFirstName(scl::IEdit::createInstance(0, this)), m_edLastName(scl::IEdit::createInstance(0, this)),
      m_chkMale(scl::ICheckBox::createInstance(0, this)),
      m_chkFemale(scl::ICheckBox::createInstance(0, this)),
      m_stInfo(scl::IStatic::createInstance(0, nullptr)), m_btnOk(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this))
{
    const cdm::CAccountInfo info = accountServices().accountInfo();
    m_country = info.country;
    m_city = info.city;
    // The room's null date means no date given.
    if (!lum::base::isNullDateTime(info.dob))
        m_dateOfBirth = info.dob;
    m_gender = info.gender;
    m_firstName = info.firstName;
    m_lastName = info.familyName;
    m_dob->setClock(&accountServices().clock());
    m_stored = entries();
    const auto label = [](const char* node, const char* textId) {
        return CLabel{node, textId, std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(0, nullptr))};
    };
    m_labels.push_back(label("/label_country", "dlg.enter-personal-info.lbl-country"));
    m_labels.push_back(label("/label_city", "dlg.enter-personal-info.lbl-city"));
    m_labels.push_back(label("/label_dob", "dlg.enter-personal-info.lbl-dob"));
    m_labels.push_back(label("/label_gender", "dlg.enter-personal-info.lbl-gender"));
    m_labels.push_back(label("/label_first_name", "dlg.enter-personal-info.lbl-first-name"));
    m_labels.push_back(label("/label_last_name", "dlg.enter-personal-info.lbl-last-name"));
}

CEnterPersonalInfoDialog::~CEnterPersonalInfoDialog()
{
    if (s_personalInfo == this)
        s_personalInfo = nullptr;
    destroyWindow();
}

scl::IWindow* CEnterPersonalInfoDialog::control(int id) const
{
    return isWindow() ? findChildWindow(id) : nullptr;
}

void CEnterPersonalInfoDialog::LoadSkin()
{
    // A load again (a change of language or skin) keeps the form started once it is.
    const bool started = m_started;
    m_started = false;
    CAccountDialog::LoadSkin();
    setText(getText("dlg.enter-personal-info.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    for (CLabel& label : m_labels)
        loader.loadStatic(this, -1, path + label.node, 0, getText(label.textId), *label.control);
    loader.loadComboBox(this, kCountryId, path + "/country", 0, *m_cbCountry);
    loader.loadEdit(this, kCityId, path + "/city", 0, CStringUtf8(), *m_edCity);
    loader.loadDateTimePicker(this, kDobId, path + "/dob", 0, *m_dob);
    m_dob->setDisplayFormat(true, getText("dlg.enter-personal-info.date-format"));
    // No date held shows as not set, never as today's date.
    m_dob->setEmptyText(getText("dlg.enter-personal-info.dob-not-set"));
    showDateOfBirth();
    loader.loadEdit(this, kFirstNameId, path + "/first_name", 0, CStringUtf8(), *m_edFirstName);
    loader.loadEdit(this, kLastNameId, path + "/last_name", 0, CStringUtf8(), *m_edLastName);
    loader.loadCheckBox(this, kMaleId, path + "/chk_male", kGenderBoxStyle,
                        getText("dlg.enter-personal-info.lbl-gender-male"), *m_chkMale);
    loader.loadCheckBox(this, kFemaleId, path + "/chk_female", kGenderBoxStyle,
                        getText("dlg.enter-personal-info.lbl-gender-female"), *m_chkFemale);
    loader.loadStatic(this, -1, path + "/label-info", 0, getText("dlg.enter-personal-info.lbl-info"),
                      *m_stInfo);
    loader.loadButton(this, 1, path + "/btn_ok", kPersonalInfoButtonStyle, getText("common-string.button.ok"),
                      *m_btnOk);
    loader.loadButton(this, 0, path + "/btn_cancel", kPersonalInfoButtonStyle,
                      getText("common-string.button.cancel"), *m_btnCancel);
    m_started = started;
}

void CEnterPersonalInfoDialog::showDateOfBirth()
{
    const QDateTime dob =
        QDateTime::fromString(scl::toQString(m_dateOfBirth), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    if (dob.isValid())
        m_dob->setDateTime(dob);
    else
        m_dob->clear();
}

CEnterPersonalInfoDialog::CEntries CEnterPersonalInfoDialog::entries() const
{
    return CEntries{m_country, m_countryCode, m_city,     m_dateOfBirth,
                    m_gender,  m_firstName,   m_lastName, m_minimumAge};
}

void CEnterPersonalInfoDialog::restoreEntries()
{
    m_country = m_stored.country;
    m_countryCode = m_stored.countryCode;
    m_city = m_stored.city;
    m_dateOfBirth = m_stored.dateOfBirth;
    m_gender = m_stored.gender;
    m_firstName = m_stored.firstName;
    m_lastName = m_stored.lastName;
    m_minimumAge = m_stored.minimumAge;
    if (!isWindow())
        return;
    const bool started = m_started;
    m_started = false;
    if (controlExists(scl::WIN(m_dob.get())))
        showDateOfBirth();
    m_started = started;
    // The list again from the room's countries, named in the language of this opening; the
    // stored country's minimum counts on top of the stored one.
    if (controlExists(scl::WIN(m_cbCountry.get())))
    {
        if (accountServices().countries().empty())
            selectStoredCountry();
        else
            fillCountries();
    }
    updateData(false);
}

void CEnterPersonalInfoDialog::selectStoredCountry()
{
    int selected = -1;
    if (!m_countryCode.empty())
    {
        for (size_t i = 0; i < m_countryCodes.size() && selected < 0; ++i)
            if (m_countryCodes[i] == m_countryCode)
                selected = static_cast<int>(i);
    }
    else
    {
        const std::vector<CAccountCountry> countries = accountServices().countries();
        for (size_t i = 0; i < countries.size() && i < m_countryCodes.size() && selected < 0; ++i)
            if (countries[i].isStoredAs(m_country))
                selected = static_cast<int>(i);
    }
    {
        const QSignalBlocker blocker(scl::WIN(m_cbCountry.get())->qObject());
        m_cbCountry->setCurrentIndex(selected);
    }
    if (selected >= 0)
        comboBoxSelectionChanged(m_cbCountry.get(), selected);
}

void CEnterPersonalInfoDialog::fillCountries()
{
    const std::vector<CAccountCountry> countries = accountServices().countries();
    if (countries.empty())
        return;
    int selected = -1;
    {
        const QSignalBlocker blocker(scl::WIN(m_cbCountry.get())->qObject());
        m_cbCountry->clear();
        m_minAges.clear();
        m_countryCodes.clear();
        for (const CAccountCountry& country : countries)
        {
            m_cbCountry->addItem(country.name, static_cast<int64_t>(m_minAges.size()));
            m_minAges.push_back(country.minAgeToPlay);
            m_countryCodes.push_back(country.isoCode);
            const bool chosenBefore = !m_countryCode.empty() && country.isoCode == m_countryCode;
            if (chosenBefore || (selected < 0 && country.isStoredAs(m_country)))
                selected = static_cast<int>(m_minAges.size()) - 1;
        }
        m_cbCountry->setCurrentIndex(selected);
    }
    comboBoxSelectionChanged(m_cbCountry.get(), selected);
}

void CEnterPersonalInfoDialog::InitDialog()
{
    if (!initGuarded())
        return;
    fillCountries();
    m_edCity->setMaxLength(kCityLength);
    m_edFirstName->setMaxLength(kNameLength);
    m_edLastName->setMaxLength(kNameLength);
    m_started = true;
}

void CEnterPersonalInfoDialog::comboBoxSelectionChanged(scl::IComboBox* sender, int index)
{
    if (sender != m_cbCountry.get())
        return;
    m_country = index >= 0 ? m_cbCountry->itemText(index) : CStringUtf8();
    const size_t at = static_cast<size_t>(index);
    m_countryCode = index >= 0 && at < m_countryCodes.size() ? m_countryCodes[at] : CStringUtf8();
    if (index >= 0 && at < m_minAges.size() && m_minAges[at] != 0)
        m_minimumAge = static_cast<int>(m_minAges[at]);
}

void CEnterPersonalInfoDialog::dateChanged(scl::IDateTimePicker* picker)
{
    if (picker != m_dob.get() || !m_started)
        return;
    if (m_dob->isEmpty())
    {
        m_dateOfBirth.clear();
        return;
    }
    m_dob->replaceHour(0);
    m_dob->replaceMinute(0);
    m_dob->replaceSecond(0);
    m_dateOfBirth = m_dob->dateTimeIso();
}

bool CEnterPersonalInfoDialog::updateData(bool save)
{
    if (!isWindow())
        return false;
    const std::pair<scl::IEdit*, CStringUtf8*> edits[] = {
        {m_edCity.get(), &m_city}, {m_edFirstName.get(), &m_firstName}, {m_edLastName.get(), &m_lastName}};
    for (const auto& edit : edits)
    {
        scl::IWindow* window = scl::WIN(edit.first);
        if (!controlExists(window))
            continue;
        if (save)
            *edit.second = window->text();
        else
            window->setText(*edit.second);
    }
    if (controlExists(scl::WIN(m_chkMale.get())) && controlExists(scl::WIN(m_chkFemale.get())))
    {
        if (!save)
        {
            m_chkMale->setCheckState(m_gender == 'M', false);
            m_chkFemale->setCheckState(m_gender == 'F', false);
        }
        else if (m_chkMale->checkState())
            m_gender = 'M';
        else if (m_chkFemale->checkState())
            m_gender = 'F';
        else if (isGiven(m_gender))
            // Both taken away: the stored mark of none, or the client's own.
            m_gender = isGiven(m_stored.gender) ? ' ' : m_stored.gender;
    }
    return true;
}

void CEnterPersonalInfoDialog::checkBoxStateChanged(scl::ICheckBox* sender)
{
    if (sender == nullptr || !sender->checkState())
        return;
    if (sender == m_chkMale.get())
        m_chkFemale->setCheckState(false, false);
    else if (sender == m_chkFemale.get())
        m_chkMale->setCheckState(false, false);
}

CStringUtf8 CEnterPersonalInfoDialog::requiredText(const char* field) const
{
    return lum::base::formatPlaceholders(getText("dlg.enter-personal-info.msg-required-field"),
                                         getText(field));
}

CStringUtf8 CEnterPersonalInfoDialog::checkFields(scl::IWindow*& focus) const
{
    scl::IWindow* country = scl::WIN(m_cbCountry.get());
    if (m_country.empty() && controlExists(country) && !country->isHidden())
    {
        focus = country;
        return requiredText("dlg.enter-personal-info.msg-country");
    }
    if (m_city.empty())
    {
        focus = control(kCityId);
        return requiredText("dlg.enter-personal-info.msg-city");
    }
    focus = control(kDobId);
    if (m_dateOfBirth.empty())
        return requiredText("dlg.enter-personal-info.msg-dob");
    switch (checkMinimumAge(lum::base::utcNowAsString(accountServices().clock()), m_dateOfBirth,
                            static_cast<unsigned>(m_minimumAge)))
    {
    case EAgeCheck::TooYoung:
        return lum::base::formatPlaceholders(getText("dlg.enter-personal-info.msg-invalid-years-old"),
                                             CStringUtf8::fromInt32(m_minimumAge));
    case EAgeCheck::Unreadable:
    case EAgeCheck::Impossible:
        return getText("dlg.enter-personal-info.msg-incorrect-dob");
    case EAgeCheck::OldEnough:
        break;
    }
    if (m_firstName.empty())
    {
        focus = control(kFirstNameId);
        return requiredText("dlg.enter-personal-info.msg-first-name");
    }
    if (m_lastName.empty())
    {
        focus = control(kLastNameId);
        return requiredText("dlg.enter-personal-info.msg-last-name");
    }
    focus = nullptr;
    return CStringUtf8();
}

bool CEnterPersonalInfoDialog::formMayClose()
{
    if (modalResult() != 1)
        return true;
    scl::IWindow* focus = nullptr;
    const CStringUtf8 message = checkFields(focus);
    if (!message.empty())
    {
        showWarning(message, getText("dlg.enter-personal-info.caption"));
        if (focus)
            focus->setFocus();
        return false;
    }
    // Open until the room answers.
    m_sent = entries();
    accountServices().requestUpdateRegistrationInfo(m_country, m_city, m_dateOfBirth, m_gender, m_firstName,
                                                    m_lastName,
                                                    static_cast<const cc::IQueuedNotificationSink*>(this));
    return false;
}

void CEnterPersonalInfoDialog::queueNotification(const cdm::CNotification* notification)
{
    if (notification == nullptr)
        return;
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    if (notification->kind() == cdm::CNotification::ntResponse &&
        notification->requester() == static_cast<const cc::IQueuedNotificationSink*>(this) && reply &&
        request && request->type().name() == "UpdateRegistrationInfo" && reply->type().name() == "Result" &&
        reply->get<int>("resultCode") == 0)
    {
        m_stored = m_sent;
        closeDialog(kUpdatedResult);
    }
    if (isWindow())
        CAccountDialog::queueNotification(notification);
}

void CEnterPersonalInfoDialog::destroyWindow()
{
    m_started = false;
    for (CLabel& label : m_labels)
        destroyControl(scl::WIN(label.control.get()));
    for (scl::IWindow* control :
         {scl::WIN(m_cbCountry.get()), scl::WIN(m_edCity.get()), scl::WIN(m_dob.get()),
          scl::WIN(m_edFirstName.get()), scl::WIN(m_edLastName.get()), scl::WIN(m_chkMale.get()),
          scl::WIN(m_chkFemale.get()), scl::WIN(m_stInfo.get()), scl::WIN(m_btnOk.get()),
          scl::WIN(m_btnCancel.get())})
        destroyControl(control);
    CAccountDialog::destroyWindow();
}

} // namespace Poker::forms
