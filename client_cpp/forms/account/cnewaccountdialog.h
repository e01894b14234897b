/*
 * Declares the registration dialog, whose entries are kept twice: in the designer widgets and in
 * plain string and flag fields beside them. Qt ties each widget signal to a slot by name, and the
 * private helpers fill lists and texts, look for the first broken rule and send the request. The
 * answer comes back through the sink side of the class, as a notification for handleReply. QDialog
 * has to stay the first base, because moc expects the QObject branch first.
 */
#pragma once

#include "clientcore/notify/cnotificationsink.h"
#include "clientcore/notify/iqueuednotificationsink.h"
#include "lum/base/cstringutf8.h"

#include <QDialog>

#include <memory>

class QDate;
class QRegExpValidator;
class QWidget;

namespace Ui
{
// A different class from the dialog below despite the shared name: this one holds the designer's
// widget pointers.
class CNewAccountDialog;
}
namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::cc
{
class CNotificationPump;
}

namespace Poker::forms
{

class CDesignerNotificationRouter;

// The form-based registration: nick, password, personal and postal data, e-mail, phone,
// gender, bonus code and the age confirmation, checked against the room's rules and sent as
// one "Register". A designer dialog: its English texts give way to the string bundle's.
// Accepted after a successful registration, rejected when the player closes it.
class CNewAccountDialog : public QDialog, public cc::IQueuedNotificationSink
{
    Q_OBJECT

public:
    // The star lets an empty nick match, so the pattern restricts characters but does not demand
    // any. Spaces, apostrophes and backslashes are outside the set; the closing hyphen is literal
    // because it stands last.
    static constexpr const char* kNickPattern = "^[a-zA-Z0-9~!@#$%^&*()_+|`=\";%:?*/,.-]*$";
    static constexpr const char* kEmailPattern = "\\b[a-zA-Z0-9+._-]+@[a-zA-Z0-9._-]+\\.[a-zA-Z]{2,4}\\b";
    static constexpr unsigned kDefaultMinAge = 18;
    static constexpr int kLongFieldLength = 128;
    static constexpr int kCityLength = 33;
    static constexpr int kZipLength = 7;
    // The long-text language's extra room, in pixels of the designer layout.
    static constexpr int kLongTextWidth = 40;
    static constexpr int kLongTextHeight = 15;

    CNewAccountDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, QWidget* parent,
                      const lum::base::CStringUtf8& nick, const lum::base::CStringUtf8& password);
    // Must be defined where the forward-declared types are complete, since the unique_ptr members
    // delete them there.
    ~CNewAccountDialog() override;

    void queueNotification(const cdm::CNotification* notification) override;
    int getSinkCode() override;
    // The reply to this dialog's "Register".
    void handleReply(const cdm::CNotification& notification);

    Ui::CNewAccountDialog& ui() const { return *m_ui; }
    const lum::base::CStringUtf8& nick() const { return m_nick; }
    const lum::base::CStringUtf8& birthDate() const { return m_birthDate; }
    const lum::base::CStringUtf8& country() const { return m_country; }
    const lum::base::CStringUtf8& state() const { return m_state; }
    unsigned minAge() const { return m_minAge; }

protected:
    // QDialog's own handler turns Enter into the default button and Escape into reject, so a key
    // not passed on to it loses that behaviour.
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    // Slots named on_object_signal are connected by name at run time. Renaming a widget in the
    // designer without its slot still compiles but drops the connection, so odd spellings have to
    // match on both sides.
    void on_m_edNick_textChanged(const QString& text);
    void on_m_edPassword_textChanged(const QString& text);
    void on_m_edPasswordConfirm_textChanged(const QString& text);
    void on_m_edFirstName_textChanged(const QString& text);
    void on_m_edLastName_textChanged(const QString& text);
    void on_m_dtDob_dateChanged(const QDate& date);
    void on_m_edStreetAdress_textChanged(const QString& text);
    void on_m_cmbState_currentIndexChanged(int index);
    void on_m_edState_textChanged(const QString& text);
    void on_m_edZip_textChanged(const QString& text);
    void on_m_edCity_textChanged(const QString& text);
    void on_m_edEmail_textChanged(const QString& text);
    void on_m_edPhone_textChanged(const QString& text);
    void on_m_edBonusCode_textChanged(const QString& text);
    void on_m_cmbHowHear_currentIndexChanged(int index);
    // clicked comes from the user's action only; setChecked does not emit it, so setting the
    // button in code leaves the fields untouched.
    void on_m_rbMale_clicked(bool checked);
    void on_m_rbFemale_clicked(bool checked);
    void on_m_chkAge_clicked(bool checked);
    // Unlike clicked, this signal also fires when code changes the index, for example while the
    // list is being filled.
    void on_m_cmbCountry_currentIndexChanged(int index);
    void on_m_btnCreate_clicked();
    void on_m_btnClose_clicked();

private:
    void applyTexts();
    void hideHowHear();
    void setLicenseLink();
    void setAgeText();
    void fillCountries();
    void fillHowHear();
    void widenForLongTexts();
    // The first rule the entries break: its message and the widget to focus; empty when none.
    QString check(QWidget*& focus) const;
    QString requiredText(const char* fieldId) const;
    void send();

    lum::base::CStringUtf8 m_nick;
    lum::base::CStringUtf8 m_password;
    lum::base::CStringUtf8 m_email;
    lum::base::CStringUtf8 m_phone;
    bool m_isMale = true;
    bool m_isFemale = false;
    bool m_ageConfirmed = false;
    lum::base::CStringUtf8 m_passwordConfirm;
    lum::base::CStringUtf8 m_firstName;
    lum::base::CStringUtf8 m_lastName;
    lum::base::CStringUtf8 m_birthDate;
    lum::base::CStringUtf8 m_streetAddress;
    lum::base::CStringUtf8 m_city;
    lum::base::CStringUtf8 m_zipCode;
    lum::base::CStringUtf8 m_country;
    lum::base::CStringUtf8 m_state;
    lum::base::CStringUtf8 m_bonusCode;
    lum::base::CStringUtf8 m_referredBy;
    lum::base::CStringUtf8 m_displayName;
    std::unique_ptr<QRegExpValidator> m_nickValidator;
    std::unique_ptr<QRegExpValidator> m_emailValidator;
    std::unique_ptr<Ui::CNewAccountDialog> m_ui;
    // Borrowed: a raw pointer that must outlive its use here.
    cdm::IClientSessionState* m_dataModel;
    std::unique_ptr<cc::CNotificationSink> m_notificationSink;
    // Declared after the sink, and therefore destroyed before it.
    std::unique_ptr<CDesignerNotificationRouter> m_router;
    unsigned m_minAge = kDefaultMinAge;
};

} // namespace Poker::forms
