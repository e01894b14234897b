#pragma once

#include "forms/account/caccountdialog.h"
#include "forms/account/iaccountservices.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/icombobox.h"
#include "scl/ui/iedit.h"

#include <memory>
#include <vector>

namespace Poker::scl
{
class IStatic;
}

namespace Poker::forms
{

// The player's postal address: names, street, city, state, zip code, country and phone, checked
// against the room's registration rules. The opener runs it modally and, on 1, sends the eight
// texts.
class CChangeAddressDialog : public CAccountDialog,
                             public scl::IButtonEvents,
                             public scl::IEditEvents,
                             public scl::IComboBoxEvents
{
public:
    static constexpr int kStreetId = 10501;
    static constexpr int kCityId = 10502;
    static constexpr int kStateId = 10503;
    static constexpr int kZipId = 10504;
    static constexpr int kCountryId = 10505;
    static constexpr int kFirstNameId = 10513;
    static constexpr int kLastNameId = 10514;
    static constexpr int kPhoneId = 10515;
    static constexpr int kLongFieldLength = 128;
    static constexpr int kCityLength = 33;
    static constexpr int kZipLength = 7;

    CChangeAddressDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump);
    ~CChangeAddressDialog() override;

    // The edit or combo box of the id; null when the form has none.
    scl::IWindow* control(int id) const;
    scl::IStatic* label(const char* node) const;

    lum::base::CStringUtf8 skinPath() const override { return "/change_address"; }
    lum::base::CStringUtf8 placementKey() const override { return "/change_address"; }
    void InitDialog() override;
    void LoadSkin() override;
    bool updateData(bool save) override;
    bool formMayClose() override;
    void destroyWindow() override;
    void buttonClicked(scl::IButton*) override {}
    void comboBoxSelectionChanged(scl::IComboBox* sender, int index) override;

    lum::base::CStringUtf8 m_firstName;
    lum::base::CStringUtf8 m_lastName;
    lum::base::CStringUtf8 m_address;
    lum::base::CStringUtf8 m_city;
    lum::base::CStringUtf8 m_zipCode;
    lum::base::CStringUtf8 m_country;
    lum::base::CStringUtf8 m_state;
    lum::base::CStringUtf8 m_phone;

private:
    struct CLabel
    {
        const char* node;
        int id;
        const char* textId;
        std::unique_ptr<scl::IStatic> control;
    };
    struct CEdit
    {
        const char* node;
        int id;
        lum::base::CStringUtf8 CChangeAddressDialog::*member;
        int maxLength;
        std::unique_ptr<scl::IEdit> control;
    };

    void fillCountries();
    void loadStates(const lum::base::CStringUtf8& key);
    // The first unmet rule's message and the control that gets the focus; empty when all hold.
    lum::base::CStringUtf8 checkFields(scl::IWindow*& focus) const;
    lum::base::CStringUtf8 requiredText(const char* field) const;

    std::vector<CLabel> m_labels;
    std::vector<CEdit> m_edits;
    std::unique_ptr<scl::IComboBox> m_cbState;
    std::unique_ptr<scl::IComboBox> m_cbCountry;
    std::unique_ptr<scl::IButton> m_btnOk;
    std::unique_ptr<scl::IButton> m_btnCancel;
    // The state-list keys of the country items, by index.
    std::vector<lum::base::CStringUtf8> m_stateKeys;
};

} // namespace Poker::forms
