/*
 * Runs the registration form for a new player account. Slots copy what the user enters into
 * members, and check() and send() work on those members rather than on the widgets. The create
 * button runs check(), which reports the first unmet rule, or else send(), which hands the account
 * data and password to the account services. The answer comes back through queueNotification() and
 * the router to handleReply(), which accepts the dialog on result code 0 and otherwise leaves it
 * open for another try. The chosen country steers both the list of states and the minimum age.
 */
#include "forms/account/cnewaccountdialog.h"

#include "ui_cnewaccountdialog.h"

#include "cdm/cnotification.h"
#include "cdm/cplayeraccount.h"
#include "config/clocalizedstringbundle.h"
#include "forms/account/agerule.h"
#include "forms/account/iaccountservices.h"
#include "forms/designer/cdesignerdialogframe.h"
#include "forms/designer/cdesignernotificationrouter.h"
#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "lum/base/datetime.h"
#include "scl/base/sclqstring.h"
#include "scl/private/qtdatekeyfilter.h"
#include "serializer/cmessage.h"
#include "utils/widgetutils.h"

#include <QKeyEvent>
#include <QMessageBox>
#include <QRegExp>
#include <QRegExpValidator>
#include <QRegularExpression>
#include <QSignalBlocker>
#include <QUrl>

#include <sstream>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int32_t kRegistrationTfaType = 95;
constexpr int32_t kRegistrationProColor = 0xFF0000;
constexpr int kHowHearCount = 6;

// Reads the shared string bundle. The texts that belong to the client skin are read through
// clientStrings() instead, so an id must be looked up in the right one of the two.
QString registrationText(const CStringUtf8& id)
{
    return scl::toQString(CLocalizedStringBundle::instance().getText(id));
}

bool registrationHas(const CStringUtf8& id)
{
    return CLocalizedStringBundle::instance().hasKey(id);
}

// Characters, not bytes.
int registrationLength(const CStringUtf8& text)
{
    // UCS-4 has one element per code point. An emoji of four UTF-8 bytes, which fills two QString
    // units, counts as 1 here, so the length rules treat it as one character.
    return static_cast<int>(scl::toQString(text).toUcs4().size());
}

// exactMatch() needs the pattern to cover the whole text; a match somewhere inside it is not
// enough.
bool registrationMatches(const char* pattern, const CStringUtf8& text)
{
    return QRegExp(QString::fromLatin1(pattern)).exactMatch(scl::toQString(text));
}

} // namespace

CNewAccountDialog::CNewAccountDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                     QWidget* parent, const CStringUtf8& nick, const CStringUtf8& password)
    : QDialog(parent), m_nick(nick), m_password(password),
      m_nickValidator(std::make_unique<QRegExpValidator>(QRegExp(QString::fromLatin1(kNickPattern)))),
      m_emailValidator(std::make_unique<QRegExpValidator>(QRegExp(QString::fromLatin1(kEmailPattern)))),
      m_ui(std::make_unique<Ui::CNewAccountDialog>()), m_dataModel(dataModel),
      m_notificationSink(std::make_unique<cc::CNotificationSink>(dataModel, pump, true))
{
    // The router passes on only replies to this dialog's "Register" request. The handler captures
    // this, which holds because the router is a member and ends with the dialog.
    m_router = std::make_unique<CDesignerNotificationRouter>(
        CDesignerNotificationRouter::replyTo(this, {"Register"}),
        [this](const cdm::CNotification& notification) { handleReply(notification); });
    // Besides making the widgets, setupUi() connects the on_<widget>_<signal> slots by name. From
    // here on, setting a text in the constructor also updates the matching member.
    m_ui->setupUi(this);
    CDesignerDialogFrame::fixWindow(this);
    applyTexts();
    hideHowHear();
    setLicenseLink();
    CDesignerDialogFrame::applyTexts(this, nullptr,
                                     {{m_ui->m_lblRequired, "dlg.new-account.lbl-mark"},
                                      {m_ui->m_btnCreate, "dlg.new-account.btn-create"},
                                      {m_ui->m_btnClose, "dlg.new-account.btn-close"}});
    // The state is picked from the list; the free-text edit stays hidden.
    m_ui->m_edState->hide();
    m_ui->m_cmbState->show();
    // setChecked() does not emit clicked(), so the slots stay silent and the boxes are set from
    // the members to make both agree at the start.
    m_ui->m_rbMale->setChecked(m_isMale);
    m_ui->m_chkAge->setChecked(m_ageConfirmed);
    // Only the upper limits can be built into the edits. The minimum lengths are tested in
    // check(), since a text being typed has to pass through shorter ones.
    const CAccountRules rules = accountServices().rules();
    m_ui->m_edNick->setMaxLength(static_cast<int>(rules.maxNicknameLength));
    m_ui->m_edNick->setValidator(m_nickValidator.get());
    for (QLineEdit* edit : {m_ui->m_edPassword, m_ui->m_edPasswordConfirm})
    {
        edit->setMaxLength(static_cast<int>(rules.maxPasswordLength));
        edit->setEchoMode(QLineEdit::Password);
    }
    for (QLineEdit* edit :
         {m_ui->m_edFirstName, m_ui->m_edLastName, m_ui->m_edStreetAdress, m_ui->m_edEmail, m_ui->m_edPhone})
        edit->setMaxLength(kLongFieldLength);
    m_ui->m_edEmail->setValidator(m_emailValidator.get());
    m_ui->m_edCity->setMaxLength(kCityLength);
    m_ui->m_edZip->setMaxLength(kZipLength);
    m_ui->m_edBonusCode->setMaxLength(static_cast<int>(rules.maxBonusCodeLength));
    {
        // Unpicked (m_birthDate empty) the edit shows its not-set text: the day before the first
        // date the date texts take.
        const QSignalBlocker blocker(m_ui->m_dtDob);
        // A two-digit year cannot tell 1950 from 2050, so a format such as dd.MM.yy becomes
        // dd.MM.yyyy. A format that already has four y is left alone.
        QString format = m_ui->m_dtDob->displayFormat();
        if (format.count(QLatin1Char('y')) == 2)
            m_ui->m_dtDob->setDisplayFormat(format.replace(QStringLiteral("yy"), QStringLiteral("yyyy")));
        m_ui->m_dtDob->setDateRange(QDate(1900, 12, 31), QDate(2200, 12, 31));
        // Qt shows the special text in place of the minimum date. 31 December 1900 therefore means
        // "not set", and 1 January 1901 is the earliest birth date that counts as an entry. The
        // slot for dateChanged relies on the same minimum.
        m_ui->m_dtDob->setSpecialValueText(registrationText("dlg.new-account.dob-not-set"));
        m_ui->m_dtDob->setDate(m_ui->m_dtDob->minimumDate());
        m_ui->m_dtDob->setCalendarPopup(true);
        new scl::QtDateKeyFilter(m_ui->m_dtDob);
    }
    // These follow the length limits on purpose: an edit cuts a longer text to its maximum, and
    // the textChanged slot then stores the cut text in the member.
    m_ui->m_edNick->setText(scl::toQString(m_nick));
    m_ui->m_edPassword->setText(scl::toQString(m_password));
    fillCountries();
    fillHowHear();
    // The star marks the zip code as required under the same rule that check() applies. It is
    // added after applyTexts() has set the label, and a label that already has a star gets no
    // second one.
    if (!rules.requireMinimumFields && !m_ui->m_lblZip->text().contains(QLatin1Char('*')))
        m_ui->m_lblZip->setText(m_ui->m_lblZip->text() + QStringLiteral(" *"));
    // This changes the size of the dialog and moves its widgets, so it has to come before
    // scaleAndCenter().
    if (CDesignerDialogFrame::isLongTextLanguage())
        widenForLongTexts();
    CDesignerDialogFrame::scaleAndCenter(this);
    // Attached last, so that no notification reaches a dialog that is still being built.
    m_notificationSink->attachNotifications(this);
}

CNewAccountDialog::~CNewAccountDialog()
{
    // Detached first, so that no reply comes in while the members are being torn down.
    m_notificationSink->detachNotifications();
    // The edits go with the dialog; they must not keep the validators' pointers meanwhile.
    m_ui->m_edNick->setValidator(nullptr);
    m_ui->m_edEmail->setValidator(nullptr);
}

void CNewAccountDialog::applyTexts()
{
    CDesignerDialogFrame::applyTexts(this, "dlg.new-account.caption",
                                     {{m_ui->m_gbLoginInf, "dlg.new-account.lbl-group-login"},
                                      {m_ui->m_lblNick, "dlg.new-account.lbl-user-id"},
                                      {m_ui->m_lblNickComment, "dlg.new-account.lbl-user-id-comment"},
                                      {m_ui->m_lblPassword, "dlg.new-account.lbl-password1"},
                                      {m_ui->m_lblConfirm, "dlg.new-account.lbl-password2"},
                                      {m_ui->m_lblFirstName, "dlg.new-account.lbl-fullname"},
                                      {m_ui->m_lblLastName, "dlg.new-account.lbl-lastname"},
                                      {m_ui->m_lblStreetAdress, "dlg.new-account.lbl-street"},
                                      {m_ui->m_lblCountry, "dlg.new-account.lbl-country"},
                                      {m_ui->m_lblState, "dlg.new-account.lbl-state"},
                                      {m_ui->m_lblZip, "dlg.new-account.lbl-zip"},
                                      {m_ui->m_lblCity, "dlg.new-account.lbl-city"},
                                      {m_ui->m_lblEmail, "dlg.new-account.lbl-email"},
                                      {m_ui->m_lblEmailComment, "dlg.new-account.lbl-email-comment"},
                                      {m_ui->m_lblPhone, "dlg.new-account.lbl-phone"},
                                      {m_ui->m_lblPhoneComment, "dlg.new-account.lbl-phone-comment"},
                                      {m_ui->m_lblGender, "dlg.new-account.lbl-gender"},
                                      {m_ui->m_rbMale, "dlg.new-account.lbl-gender-male"},
                                      {m_ui->m_rbFemale, "dlg.new-account.lbl-gender-female"},
                                      {m_ui->m_lblBonusCode, "dlg.new-account.lbl-bonus-comment"}});
    // These two come from the client skin's strings.
    const CLocalizedStringBundle& skin = clientStrings();
    // A skin without one of these ids leaves the label with the text from the form.
    if (skin.hasKey("dlg.new-account.lbl-dob"))
        m_ui->m_lblDob->setText(scl::toQString(skin.getText("dlg.new-account.lbl-dob")));
    if (skin.hasKey("dlg.new-account.lbl-name-comment"))
        m_ui->m_lblNameComment->setText(scl::toQString(skin.getText("dlg.new-account.lbl-name-comment")));
    setAgeText();
}

void CNewAccountDialog::setAgeText()
{
    // The text is fetched anew each time because the label no longer holds the %1 mark after the
    // first replacement. With m_minAge at 21 the mark becomes "21"; a later country with 18 starts
    // again from the mark.
    if (registrationHas("dlg.new-account.lbl-chk-age"))
        m_ui->m_chkAge->setText(registrationText("dlg.new-account.lbl-chk-age")
                                    .replace(QStringLiteral("%1"), QString::number(m_minAge)));
}

void CNewAccountDialog::hideHowHear()
{
    m_ui->m_lblHowHear->hide();
    m_ui->m_cmbHowHear->hide();
    // The gap left by the hidden row is the distance from its label to the age box. With the label
    // at y 470 and the box at 500, the widgets listed below move up by 30 and the dialog gets 30
    // lower. A distance of zero or less means the row is not above the box, and nothing moves.
    const int shift = m_ui->m_chkAge->y() - m_ui->m_lblHowHear->y();
    if (shift <= 0)
        return;
    for (QWidget* widget : {static_cast<QWidget*>(m_ui->m_chkAge), static_cast<QWidget*>(m_ui->m_lblRequired),
                            static_cast<QWidget*>(m_ui->m_btnCreate), static_cast<QWidget*>(m_ui->m_btnClose),
                            static_cast<QWidget*>(m_ui->m_lblLicenseAgreement)})
        widget->move(widget->x(), widget->y() - shift);
    setFixedHeight(height() - shift);
}

void CNewAccountDialog::setLicenseLink()
{
    const CLocalizedStringBundle& skin = clientStrings();
    if (!skin.hasKey("dlg.new-account.lnk-license-agreement"))
        return;
    // Only a web address goes into the link; the texts are escaped.
    const QString address = scl::toQString(accountServices().rules().licenseAgreementUrl);
    const QUrl url(address, QUrl::StrictMode);
    const QString linkText =
        scl::toQString(skin.getText("dlg.new-account.lnk-license-agreement")).toHtmlEscaped();
    // An address that is not valid or has another scheme gives plain text without a link.
    const bool web =
        url.isValid() && (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"));
    // Both values go in through one arg() call, which replaces the marks in a single pass. With
    // two chained calls, a %20 inside the address would itself be taken for a mark.
    const QString link =
        web ? QStringLiteral("<a href=\"%1\">%2</a>").arg(address.toHtmlEscaped(), linkText) : linkText;
    QString full = registrationText("dlg.new-account.lnk-license-agreement-full");
    full.replace(QStringLiteral("%1"), link);
    m_ui->m_lblLicenseAgreement->setText(full);
}

void CNewAccountDialog::fillCountries()
{
    {
        // Each item gets its data before the slot reads it.
        const QSignalBlocker blocker(m_ui->m_cmbCountry);
        for (const CAccountCountry& country : accountServices().countries())
        {
            m_ui->m_cmbCountry->addItem(scl::toQString(country.name));
            const int at = m_ui->m_cmbCountry->count() - 1;
            // Each item carries its list of states under UserRole and its minimum age under
            // UserRole + 1; the slot for the country reads both by index.
            m_ui->m_cmbCountry->setItemData(at, scl::toQString(country.stateList()), Qt::UserRole);
            m_ui->m_cmbCountry->setItemData(at, country.minAgeToPlay, Qt::UserRole + 1);
        }
    }
    // As a filling would run it: for the first country, then for none chosen.
    if (m_ui->m_cmbCountry->count() > 0)
        on_m_cmbCountry_currentIndexChanged(0);
    // Going from the first item to none emits the change, so the slot empties the country and the
    // state. Index -1 has no item data and reads as age 0, so the minimum age taken from the first
    // country stays until another is chosen.
    m_ui->m_cmbCountry->setCurrentIndex(-1);
}

void CNewAccountDialog::fillHowHear()
{
    for (int i = 1; i <= kHowHearCount; ++i)
    {
        // The ids run from how-hear1 to how-hear6. One without a text is listed under the id
        // itself.
        const CStringUtf8 id = "dlg.new-account.how-hear" + CStringUtf8::fromInt32(i);
        m_ui->m_cmbHowHear->addItem(registrationHas(id) ? registrationText(id) : scl::toQString(id));
    }
    // Adding the first item selects it and the slot stores its text; going back to no selection
    // empties m_referredBy again.
    m_ui->m_cmbHowHear->setCurrentIndex(-1);
}

void CNewAccountDialog::widenForLongTexts()
{
    // The dialog grows by a fixed amount to the right and downwards, and the lists below say how
    // each widget uses the room. Those in the "in place" lists keep their position and grow; the
    // others move. So m_lblNick only gets wider, m_edNick only moves right, and an edit in no list
    // moves both right and down.
    setFixedSize(width() + kLongTextWidth, height() + kLongTextHeight);
    const QWidget* widerInPlace[] = {m_ui->m_gbLoginInf, m_ui->m_lblNick, m_ui->m_lblStreetAdress,
                                     m_ui->m_lblZip, m_ui->m_lblPhone};
    const QWidget* tallerInPlace[] = {m_ui->m_gbLoginInf, m_ui->m_lblNickComment};
    const QWidget* stayingUp[] = {m_ui->m_lblNick, m_ui->m_edNick};
    const auto among = [](const QWidget* widget, const auto& list)
    { return std::find(std::begin(list), std::end(list), widget) != std::end(list); };
    // The form's own widgets, not the parts of its combo boxes and date edit.
    for (QWidget* widget : findChildren<QWidget*>(QRegularExpression(QStringLiteral("^m_"))))
    {
        QRect rect = widget->geometry();
        if (among(widget, widerInPlace))
            rect.setWidth(rect.width() + kLongTextWidth);
        else
            rect.moveLeft(rect.x() + kLongTextWidth);
        if (among(widget, tallerInPlace))
            rect.setHeight(rect.height() + kLongTextHeight);
        else if (!among(widget, stayingUp))
            rect.moveTop(rect.y() + kLongTextHeight);
        widget->setGeometry(rect);
    }
}

int CNewAccountDialog::getSinkCode()
{
    return CDesignerDialogFrame::kSinkCode;
}

void CNewAccountDialog::queueNotification(const cdm::CNotification* notification)
{
    // A null notification is dropped here because the router's handler takes a reference.
    if (notification != nullptr)
        m_router->route(notification);
}

void CNewAccountDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        reject();
    QDialog::keyPressEvent(event);
}

// Qt ties this slot and the similar ones below to their widgets by name alone. Renaming a widget
// or a slot breaks the link without a compile error, and the member then keeps its old value.
void CNewAccountDialog::on_m_edNick_textChanged(const QString& text)
{
    m_nick = scl::fromQString(text);
}

void CNewAccountDialog::on_m_edPassword_textChanged(const QString& text)
{
    m_password = scl::fromQString(text);
}

void CNewAccountDialog::on_m_edPasswordConfirm_textChanged(const QString& text)
{
    m_passwordConfirm = scl::fromQString(text);
}

void CNewAccountDialog::on_m_edFirstName_textChanged(const QString& text)
{
    m_firstName = scl::fromQString(text);
}

void CNewAccountDialog::on_m_edLastName_textChanged(const QString& text)
{
    m_lastName = scl::fromQString(text);
}

void CNewAccountDialog::on_m_dtDob_dateChanged(const QDate& date)
{
    // The minimum date stands for "not set" and gives an empty text, which check() reports as a
    // missing entry. Any other date is stored with a midnight time and a blank instead of the T:
    // 17 May 1990 becomes "1990-05-17 00:00:00".
    m_birthDate = date.isValid() && date != m_ui->m_dtDob->minimumDate()
                      ? scl::fromQString(QDateTime(date, QTime(0, 0))
                                             .toString(Qt::ISODate)
                                             .replace(QLatin1Char('T'), QLatin1Char(' ')))
                      : CStringUtf8();
}

void CNewAccountDialog::on_m_edStreetAdress_textChanged(const QString& text)
{
    m_streetAddress = scl::fromQString(text);
}

void CNewAccountDialog::on_m_cmbState_currentIndexChanged(int)
{
    m_state = scl::fromQString(m_ui->m_cmbState->currentText());
}

void CNewAccountDialog::on_m_edState_textChanged(const QString& text)
{
    m_state = scl::fromQString(text);
}

void CNewAccountDialog::on_m_edZip_textChanged(const QString& text)
{
    m_zipCode = scl::fromQString(text);
}

void CNewAccountDialog::on_m_edCity_textChanged(const QString& text)
{
    m_city = scl::fromQString(text);
}

void CNewAccountDialog::on_m_edEmail_textChanged(const QString& text)
{
    m_email = scl::fromQString(text);
}

void CNewAccountDialog::on_m_edPhone_textChanged(const QString& text)
{
    m_phone = scl::fromQString(text);
}

void CNewAccountDialog::on_m_edBonusCode_textChanged(const QString& text)
{
    m_bonusCode = scl::fromQString(text);
}

void CNewAccountDialog::on_m_cmbHowHear_currentIndexChanged(int)
{
    m_referredBy = scl::fromQString(m_ui->m_cmbHowHear->currentText());
}

void CNewAccountDialog::on_m_rbMale_clicked(bool checked)
{
    // Both flags are written on a click in either box, so that they stay opposite.
    m_isMale = checked;
    m_isFemale = !checked;
}

void CNewAccountDialog::on_m_rbFemale_clicked(bool checked)
{
    m_isFemale = checked;
    m_isMale = !checked;
}

void CNewAccountDialog::on_m_chkAge_clicked(bool checked)
{
    m_ageConfirmed = checked;
}

void CNewAccountDialog::on_m_cmbCountry_currentIndexChanged(int index)
{
    m_country = scl::fromQString(m_ui->m_cmbCountry->currentText());
    // The states of the previous country go first. If one was selected, the clearing also empties
    // m_state through its slot.
    m_ui->m_cmbState->clear();
    const CStringUtf8 key = scl::fromQString(m_ui->m_cmbCountry->itemData(index, Qt::UserRole).toString());
    const unsigned minAge = m_ui->m_cmbCountry->itemData(index, Qt::UserRole + 1).toUInt();
    // Zero means that no age is known for the item, or that no item is chosen; the age in force
    // then stays.
    if (minAge != 0)
    {
        m_minAge = minAge;
        setAgeText();
    }
    std::vector<CStringUtf8> states;
    if (!key.empty())
    {
        // A list that cannot be loaded is no error for the user: the exception is caught, entries
        // read so far are dropped, and the country counts as one without states.
        try
        {
            CStringUtf8 main;
            clientResLoader().loadTextList("/texts/text[type=states_" + key + "]", states, main);
        }
        catch (const std::exception&)
        {
            states.clear();
        }
    }
    if (!states.empty())
    {
        for (const CStringUtf8& state : states)
            m_ui->m_cmbState->addItem(scl::toQString(state));
        // The first addItem() selected the first state by itself. Undoing that makes the user
        // choose, and m_state is empty until then.
        m_ui->m_cmbState->setCurrentIndex(-1);
        m_ui->m_cmbState->setEnabled(true);
        m_ui->m_lblState->setEnabled(true);
        return;
    }
    m_ui->m_cmbState->setEnabled(false);
    m_ui->m_lblState->setEnabled(false);
    m_ui->m_cmbState->setCurrentIndex(-1);
    // Set by hand because setCurrentIndex(-1) emits nothing when no item was selected, and the
    // slot would not run.
    m_state = CStringUtf8();
}

QString CNewAccountDialog::requiredText(const char* fieldId) const
{
    // The field's name is a text id too: it is looked up and put in place of the %1 in the common
    // message.
    return registrationText("dlg.new-account.msg-required-field")
        .replace(QStringLiteral("%1"), registrationText(fieldId));
}

// The rules are tested one by one, and the first unmet one gives the message and the widget to
// focus. An empty message with a null focus means that all hold. The order decides which message a
// user with several gaps sees first.
QString CNewAccountDialog::check(QWidget*& focus) const
{
    const CAccountRules rules = accountServices().rules();
    const auto fail = [&focus](QWidget* widget, const QString& message)
    {
        focus = widget;
        return message;
    };
    const auto withNumber = [](const char* id, unsigned number)
    { return registrationText(id).replace(QStringLiteral("%1"), QString::number(number)); };
    // With a minimum of 4, the nick "abc" has length 3 and fails, and the message names the 4.
    if (registrationLength(m_nick) < static_cast<int>(rules.minNicknameLength))
        return fail(m_ui->m_edNick, withNumber("dlg.new-account.msg-nolong-userid", rules.minNicknameLength));
    if (rules.onlyAlphanumericNick && !registrationMatches(kNickPattern, m_nick))
        return fail(m_ui->m_edNick, registrationText("dlg.new-account.msg-novalid-userid"));
    if (registrationLength(m_password) < static_cast<int>(rules.minPasswordLength))
        return fail(m_ui->m_edPassword,
                    withNumber("dlg.new-account.msg-nolong-pwd", rules.minPasswordLength));
    if (m_password == m_nick)
        return fail(m_ui->m_edPassword, registrationText("dlg.new-account.msg-pwd-no-as-id"));
    if (m_password != m_passwordConfirm)
        return fail(m_ui->m_edPasswordConfirm, registrationText("dlg.new-account.msg-pwd-dont-match"));
    if (!rules.requireMinimumFields && m_zipCode.empty())
        return fail(m_ui->m_edZip, requiredText("dlg.new-account.msg-zip"));
    if (m_firstName.empty())
        return fail(m_ui->m_edFirstName, requiredText("dlg.new-account.msg-full-name"));
    if (m_lastName.empty())
        return fail(m_ui->m_edLastName, requiredText("dlg.new-account.msg-last-name"));
    if (m_birthDate.empty())
        return fail(m_ui->m_dtDob, requiredText("dlg.new-account.msg-dob"));
    // The age is measured from the account services' clock against m_minAge, which follows the
    // chosen country. The country itself is tested further down, so without a choice the age in
    // force is used. An unreadable and an impossible date share one message.
    switch (checkMinimumAge(lum::base::utcNowAsString(accountServices().clock()), m_birthDate, m_minAge))
    {
    case EAgeCheck::TooYoung:
        return fail(m_ui->m_dtDob, withNumber("dlg.new-account.msg-invalid-years-old", m_minAge));
    case EAgeCheck::Unreadable:
    case EAgeCheck::Impossible:
        return fail(m_ui->m_dtDob, registrationText("dlg.new-account.msg-incorrect-dob"));
    case EAgeCheck::OldEnough:
        break;
    }
    if (m_streetAddress.empty())
        return fail(m_ui->m_edStreetAdress, requiredText("dlg.new-account.msg-street-address"));
    if (m_country.empty())
        return fail(m_ui->m_cmbCountry, requiredText("dlg.new-account.msg-country"));
    if (m_city.empty())
        return fail(m_ui->m_edCity, requiredText("dlg.new-account.msg-city"));
    // Without the minimum-fields rule the email is always required; with it, only when
    // requireEmail is set. An optional email may stay empty.
    const bool emailRequired = !rules.requireMinimumFields || rules.requireEmail;
    if (emailRequired && m_email.empty())
        return fail(m_ui->m_edEmail, requiredText("dlg.new-account.msg-email"));
    // The edit's validator lets a half-typed address stand, so the complete text is matched again.
    // This also applies to an optional email once something is entered.
    if (!m_email.empty() && !registrationMatches(kEmailPattern, m_email))
        return fail(m_ui->m_edEmail, registrationText("dlg.new-account.msg-incorrect-email"));
    // Asked for in addition to the birth date: a date that is old enough does not replace the
    // tick.
    if (!m_ageConfirmed)
        return fail(m_ui->m_chkAge, withNumber("dlg.new-account.msg-years-old", m_minAge));
    focus = nullptr;
    return QString();
}

void CNewAccountDialog::on_m_btnCreate_clicked()
{
    QWidget* focus = nullptr;
    const QString message = check(focus);
    if (message.isEmpty())
    {
        send();
        return;
    }
    QMessageBox::warning(this, registrationText("dlg.new-account.caption"), message, QMessageBox::Ok);
    // Set after the message box has closed, since the box takes the focus while it is open.
    if (focus)
        focus->setFocus();
}

void CNewAccountDialog::send()
{
    // Stays disabled until handleReply() enables it, so a second click cannot send the same
    // registration twice.
    m_ui->m_btnCreate->setEnabled(false);
    cdm::CAccountInfo account;
    account.nickName = m_nick;
    account.firstName = m_firstName;
    account.familyName = m_lastName;
    account.country = m_country;
    account.state = m_state;
    account.zipCode = m_zipCode;
    account.city = m_city;
    account.phoneNumber = m_phone;
    account.eMail = m_email;
    account.address = m_streetAddress;
    // A blank is sent when neither flag is set.
    account.gender = m_isMale ? 'M' : (m_isFemale ? 'F' : ' ');
    account.bonusCode = m_bonusCode;
    account.referredBy = m_referredBy;
    account.dob = m_birthDate;
    account.pro = false;
    account.proColor = kRegistrationProColor;
    account.displayName = m_displayName;
    account.notificationLang = CLocalizedStringBundle::instance().suffix();
    account.sendInfoNotifications = true;
    account.sendSystemNotifications = true;
    account.tfaFlags = 0;
    account.tfaType = kRegistrationTfaType;
    // The password travels beside the account data, not in it. The dialog passes itself as the
    // sink, and the router made in the constructor picks out the reply.
    accountServices().requestRegister(account, m_password,
                                      static_cast<const cc::IQueuedNotificationSink*>(this));
}

void CNewAccountDialog::handleReply(const cdm::CNotification& notification)
{
    // Enabled before the result is looked at, so that a refused registration can be corrected and
    // sent again.
    m_ui->m_btnCreate->setEnabled(true);
    const Poker::CMessage* reply = notification.message();
    // The order of the tests matters: the message must exist before its type is read, and be a
    // "Result" before its code is.
    if (reply == nullptr || reply->type().name() != "Result" || reply->get<int>("resultCode") != 0)
        return;
    // "<player id> <nick>"
    std::istringstream text(reply->get<CStringUtf8>("text").c_str());
    long long id = 0;
    std::string word;
    // The text "1234 Bob" gives the id 1234 and the nick "Bob". The nick is replaced only when
    // both parts could be read; otherwise the typed one stays.
    if (text >> id >> word)
        m_nick = CStringUtf8(word.c_str());
    QMessageBox::information(this, registrationText("common-string.server"),
                             registrationText("dlg.new-account.sucess-added"), QMessageBox::Ok);
    // Runs only after the user has closed the message box.
    accept();
}

void CNewAccountDialog::on_m_btnClose_clicked()
{
    reject();
}

} // namespace Poker::forms
