#pragma once

#include "forms/account/caccountdialog.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icheckbox.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/idatetimepicker.h"
#include "scl/ui/iedit.h"

#include <memory>
#include <vector>

namespace Poker::scl
{
class IForm;
class IStatic;
} // namespace Poker::scl

namespace Poker::forms
{

// The registration data the room needs before real-money play: country, city, date of birth,
// gender and names. Checked (the age against the country's minimum), sent as
// "UpdateRegistrationInfo"; the dialog stays open until the room's "Result" and closes with 7
// when the room took the entries (code 0). One instance, kept once made.
class CEnterPersonalInfoDialog : public CAccountDialog,
                                 public scl::IButtonEvents,
                                 public scl::IEditEvents,
                                 public scl::IComboBoxEvents,
                                 public scl::ICheckBoxEvents,
                                 public scl::IDateTimePickerEvents
{
public:
    static constexpr int kCountryId = 10501;
    static constexpr int kCityId = 10503;
    static constexpr int kDobId = 10504;
    static constexpr int kMaleId = 10505;
    static constexpr int kFemaleId = 10506;
    static constexpr int kFirstNameId = 10507;
    static constexpr int kLastNameId = 10508;
    static constexpr int kCityLength = 33;
    static constexpr int kNameLength = 128;
    static constexpr int kDefaultMinimumAge = 18;
    // The result the dialog closes with once the room took the entries.
    static constexpr int kUpdatedResult = 7;

    // The instance, made on first use with the data model and pump; its window made over the
    // parent's form and shown when it has none.
    static CEnterPersonalInfoDialog* open(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                          scl::IForm* parent);
    // The kept instance (null when none) and its end.
    static CEnterPersonalInfoDialog* instance();
    static void release();

    CEnterPersonalInfoDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CEnterPersonalInfoDialog() override;

    scl::IWindow* control(int id) const;
    scl::IDateTimePicker& dobPicker() const { return *m_dob; }
    int minimumAge() const { return m_minimumAge; }

    lum::base::CStringUtf8 skinPath() const override { return "/enter_personal_info"; }
    lum::base::CStringUtf8 placementKey() const override { return "/enter_personal_info"; }
    void InitDialog() override;
    void LoadSkin() override;
    bool updateData(bool save) override;
    bool formMayClose() override;
    void destroyWindow() override;
    void queueNotification(const cdm::CNotification* notification) override;
    void buttonClicked(scl::IButton*) override {}
    // The gender boxes tick one at a time.
    void checkBoxStateChanged(scl::ICheckBox* sender) override;
    void comboBoxSelectionChanged(scl::IComboBox* sender, int index) override;
    void dateChanged(scl::IDateTimePicker* picker) override;

    lum::base::CStringUtf8 m_country;
    // The ISO code of the country chosen in the list: its name changes with the list's language.
    lum::base::CStringUtf8 m_countryCode;
    lum::base::CStringUtf8 m_city;
    lum::base::CStringUtf8 m_dateOfBirth;
    // 'M', 'F', or the room's mark of no gender given (any other value).
    int32_t m_gender = ' ';
    lum::base::CStringUtf8 m_firstName;
    lum::base::CStringUtf8 m_lastName;

private:
    // The entries as stored: those read at the start or the last ones the room took.
    struct CEntries
    {
        lum::base::CStringUtf8 country;
        lum::base::CStringUtf8 countryCode;
        lum::base::CStringUtf8 city;
        lum::base::CStringUtf8 dateOfBirth;
        int32_t gender = ' ';
        lum::base::CStringUtf8 firstName;
        lum::base::CStringUtf8 lastName;
        int minimumAge = kDefaultMinimumAge;
    };

    struct CLabel
    {
        const char* node;
        const char* textId;
        std::unique_ptr<scl::IStatic> control;
    };

    void fillCountries();
    void selectStoredCountry();
    void showDateOfBirth();
    CEntries entries() const;
    // The form shows the stored entries again (a reopening after a cancel or a change).
    void restoreEntries();
    // The first unmet rule's message and the control that gets the focus; empty when all hold.
    lum::base::CStringUtf8 checkFields(scl::IWindow*& focus) const;
    lum::base::CStringUtf8 requiredText(const char* field) const;

    int m_minimumAge = kDefaultMinimumAge;
    std::vector<CLabel> m_labels;
    std::unique_ptr<scl::IComboBox> m_cbCountry;
    std::unique_ptr<scl::IEdit> m_edCity;
    std::unique_ptr<scl::IDateTimePicker> m_dob;
    std::unique_ptr<scl::IEdit> m_edFirstName;
    std::unique_ptr<scl::IEdit> m_edLastName;
    std::unique_ptr<scl::ICheckBox> m_chkMale;
    std::unique_ptr<scl::ICheckBox> m_chkFemale;
    std::unique_ptr<scl::IStatic> m_stInfo;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    std::vector<uint32_t> m_minAges;
    std::vector<lum::base::CStringUtf8> m_countryCodes;
    // Picker changes count only once the form is up: its first value is no choice.
    bool m_started = false;
    CEntries m_stored;
    // The entries last sent, stored once the room takes them.
    CEntries m_sent;
};

} // namespace Poker::forms
