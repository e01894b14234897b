#include "forms/login/accountwebdialogs.h"

#include "forms/formskin.h"
#include "forms/login/iloginservices.h"
#include "gui/base/cresloader.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/ibanner.h"

#include <QUrlQuery>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int32_t kPlainTfaType = 95;

bool startsWith(const CStringUtf8& text, const char* prefix)
{
    return text.toStdString().rfind(prefix, 0) == 0;
}

// The query after the first '?', read as Latin-1.
QUrlQuery queryOf(const CStringUtf8& command)
{
    const std::string text = command.toStdString();
    const size_t mark = text.find('?');
    if (mark == std::string::npos)
        return QUrlQuery();
    return QUrlQuery(QString::fromLatin1(text.c_str() + mark + 1, static_cast<int>(text.size() - mark - 1)));
}

bool take(const QUrlQuery& query, const char* item, CStringUtf8& value)
{
    const QString key = QString::fromLatin1(item);
    if (!query.hasQueryItem(key))
        return false;
    // Fully decoded: a "+", "&" or "#" the page encoded comes back as itself.
    value = scl::fromQString(query.queryItemValue(key, QUrl::FullyDecoded));
    return true;
}

} // namespace

// ---- registration

CNewAccountHTMLDialog::CNewAccountHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                             const CStringUtf8& login, const CStringUtf8& password)
    : CWidgetBanneredDialog(dataModel, pump, "/create-new-account", CStringUtf8(), nullptr, "registration",
                            nullptr),
      m_login(login), m_password(password)
{
    m_deleteOnClose = false;
}

CNewAccountHTMLDialog::~CNewAccountHTMLDialog() = default;

CStringUtf8 CNewAccountHTMLDialog::chooseLoginName(const CStringUtf8& login, const CStringUtf8& email,
                                                   const CStringUtf8& phone)
{
    const CLoginKinds kinds = loginServices().loginKinds();
    if (!login.empty() && kinds.nick)
        return login;
    if (!email.empty() && kinds.email)
        return email;
    if (!phone.empty() && kinds.phone)
        return phone;
    return CStringUtf8();
}

bool CNewAccountHTMLDialog::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    const std::string text = command.toStdString();
    // "on-register" alone or before its query; a longer word is another command.
    const bool registered = text == "on-register" || startsWith(command, "on-register?");
    if (!registered)
        return CWidgetBanneredDialog::webViewCustomCommandIssued(banner, command);
    if (text.find('?') == std::string::npos)
    {
        closeDialog(1);
        return true;
    }
    const QUrlQuery query = queryOf(command);
    if (!take(query, "login", m_login))
        take(query, "nick", m_login);
    CStringUtf8 email;
    CStringUtf8 phone;
    take(query, "email", email);
    take(query, "phone", phone);
    take(query, "password", m_password);
    const CStringUtf8 name = chooseLoginName(m_login, email, phone);
    if (!name.empty())
    {
        ILoginServices& services = loginServices();
        auto* parent = dynamic_cast<gui::IPokerDialog*>(parentWindow(false));
        services.saveLoginSettings(name, m_password);
        // A player already in keeps the session: the new account is only remembered.
        if (!services.isLoggedIn())
            services.login(name, m_password, CStringUtf8(), kPlainTfaType,
                           parent ? static_cast<const cc::IQueuedNotificationSink*>(parent) : nullptr);
    }
    showInformation(skinText("dlg.new-account.sucess-added"), skinText("dlg.new-account.caption"),
                    [this](int, bool) { closeDialog(1); });
    return true;
}

// ---- password recovery

CRestorePasswordHTMLDialog::CRestorePasswordHTMLDialog(cdm::IClientSessionState* dataModel,
                                                       cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(dataModel, pump, "/restore-password", CStringUtf8(), nullptr, "restore-password",
                            nullptr)
{
    m_deleteOnClose = false;
}

CRestorePasswordHTMLDialog::~CRestorePasswordHTMLDialog() = default;

// ---- phone number, verification, activation

CChangePhoneNumberHTMLDialog::CChangePhoneNumberHTMLDialog(cdm::IClientSessionState* dataModel,
                                                           cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(dataModel, pump, "/change-phone", CStringUtf8(), nullptr, "change-phone", nullptr)
{
    m_deleteOnClose = false;
}

CChangePhoneNumberHTMLDialog::~CChangePhoneNumberHTMLDialog() = default;

bool CChangePhoneNumberHTMLDialog::webViewCustomCommandIssued(scl::IBanner* banner,
                                                              const CStringUtf8& command)
{
    static const char* const kCommand = "on-phone-number-changed/?";
    if (!startsWith(command, kCommand))
        return CWidgetBanneredDialog::webViewCustomCommandIssued(banner, command);
    QString rest = scl::toQString(command);
    rest.remove(QString::fromLatin1(kCommand));
    const QUrlQuery query(rest);
    if (query.hasQueryItem(QStringLiteral("phoneNumber")))
    {
        const QByteArray latin =
            query.queryItemValue(QStringLiteral("phoneNumber"), QUrl::FullyDecoded).toLatin1();
        m_phoneNumber = CStringUtf8(latin.constData(), static_cast<size_t>(latin.size()));
    }
    webViewCloseRequested(banner);
    return true;
}

CVerificationHTMLDialog::CVerificationHTMLDialog(cdm::IClientSessionState* dataModel,
                                                 cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(dataModel, pump, "/user-verification", CStringUtf8(), nullptr,
                            "user-verification", nullptr)
{
    m_deleteOnClose = false;
}

CVerificationHTMLDialog::~CVerificationHTMLDialog() = default;

bool CVerificationHTMLDialog::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    if (!startsWith(command, "on-user-verified/?"))
        return CWidgetBanneredDialog::webViewCustomCommandIssued(banner, command);
    webViewCloseRequested(banner);
    return true;
}

CActivateAccountHTMLDialog::CActivateAccountHTMLDialog(cdm::IClientSessionState* dataModel,
                                                       cc::CNotificationPump* pump)
    : CWidgetBanneredDialog(dataModel, pump, "/activate-account", CStringUtf8(), nullptr, "user-activation",
                            nullptr)
{
    m_deleteOnClose = false;
}

CActivateAccountHTMLDialog::~CActivateAccountHTMLDialog() = default;

bool CActivateAccountHTMLDialog::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    m_activated = false;
    if (!startsWith(command, "on-user-activated"))
        return CWidgetBanneredDialog::webViewCustomCommandIssued(banner, command);
    webViewCloseRequested(banner);
    m_activated = true;
    return true;
}

// ---- web-page login

CLoginHTMLDialog* CLoginHTMLDialog::sm_open = nullptr;

namespace
{

CStringUtf8 loginNode(bool tableVariant)
{
    return tableVariant && clientResLoader().hasNode("/login_table") ? "/login_table" : "/login";
}

} // namespace

CLoginHTMLDialog::CLoginHTMLDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                   bool tableVariant)
    : CWidgetBanneredDialog(dataModel, pump, loginNode(tableVariant), CStringUtf8(), nullptr, "login",
                            nullptr)
{
    m_deleteOnClose = false;
    sm_open = this;
}

CLoginHTMLDialog::~CLoginHTMLDialog()
{
    if (sm_open == this)
        sm_open = nullptr;
}

bool CLoginHTMLDialog::bringOpenDialogToFront()
{
    if (!sm_open)
        return false;
    if (sm_open->isWindow())
        sm_open->bringToFront();
    return true;
}

void CLoginHTMLDialog::LoadSkin()
{
    CWidgetBanneredDialog::LoadSkin();
    setText(skinText("dlg.login.caption"));
}

void CLoginHTMLDialog::formClosed(int result)
{
    if (sm_open == this)
        sm_open = nullptr;
    CWidgetBanneredDialog::formClosed(result);
}

bool CLoginHTMLDialog::webViewCustomCommandIssued(scl::IBanner* banner, const CStringUtf8& command)
{
    if (!startsWith(command, "on-login") && !startsWith(command, "local"))
        return CWidgetBanneredDialog::webViewCustomCommandIssued(banner, command);
    const QUrlQuery query = queryOf(command);
    take(query, "login", m_login);
    take(query, "password", m_password);
    take(query, "auth", m_auth);
    take(query, "email", m_email);
    take(query, "phone", m_phone);
    closeDialog(1);
    return true;
}

CStringUtf8 CLoginHTMLDialog::loginToUse() const
{
    if (!m_auth.empty())
        return CStringUtf8();
    return CNewAccountHTMLDialog::chooseLoginName(m_login, m_email, m_phone);
}

CStringUtf8 CLoginHTMLDialog::passwordToUse() const
{
    return m_auth.empty() ? m_password : m_auth;
}

} // namespace Poker::forms
