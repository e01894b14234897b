// The manager's login handling: the lobby's login failures it takes over, the two-factor flow,
// the configuration's arrival, login and logout, and replies without a handler of their own.

#include "clientcore/appmanager/cappmanager.h"

#include "clientcore/appmanager/cappsessionmodel.h"
#include "clientcore/appmanager/iappwindows.h"
#include "clientcore/media/cavatardownloader.h"
#include "clientcore/platform/platformhelpers.h"
#include "clientcore/settings/cappsettings.h"
#include "clientcore/settings/csavedcredentials.h"
#include "clientcore/settings/csettingscipher.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "serializer/cmessage.h"

#include "lum/logging/clogger.h"

#include <QFile>
#include <QStringList>
#include <QTimer>

#include <algorithm>
#include <climits>

namespace Poker::cc
{

using cdm::CNotification;
using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_loginLogger("CC.AppManager");

enum LoginMessageType
{
    mtResult = 1,
    mtLogin = 4,
    mtSelectTable = 9,
    mtRegister = 36,
    mtChangePassword = 39,
    mtChangeMailingAddress = 40,
    mtChangeEMail = 41,
    mtRegisterInTournament = 45,
    mtUnregisterInTournament = 46,
    mtClientChangePlayerLimits = 412,
    mtPlayerLimits = 414
};

enum ResultCode
{
    rcActivationRequired = 7,
    rcTfaRequired = 10,
    rcPasswordResetRequired = 14
};

constexpr int kWebApiReleaseNotes = 28;
constexpr int kWebApiMoneyTooltipRates = 29;

CStringUtf8 loginText(const char* id)
{
    return CLocalizedStringBundle::instance().getText(id);
}

// A "Result" from the lobby with the code, whoever sent the request.
bool isLobbyResult(const CNotification* n, int code)
{
    return n != nullptr && n->kind() == CNotification::ntResponse && n->message() != nullptr &&
           n->message()->typeId() == mtResult && n->message()->get<int>("resultCode") == code &&
           n->getTag() == "lobby";
}

// The update addresses for the loader, ciphered under "InfoData"; none removes the key.
void storeUpdateAddresses(const CStringUtf8& addresses)
{
    CAppSettings settings;
    if (addresses.empty())
    {
        settings.remove("InfoData");
        return;
    }
    CSettingsCipher cipher;
    std::optional<QByteArray> bytes;
    if (cipher.deriveKey())
        bytes = cipher.encrypt(addresses.c_str());
    if (!bytes)
    {
        LUM_LOG_ERROR(s_loginLogger, "The update addresses could not be ciphered and are not stored");
        return;
    }
    settings.setBytes("InfoData", bytes->constData(), bytes->size());
}

} // namespace

IAppSessionModel* CAppManager::sessionModel()
{
    if (m_sessionModelDouble != nullptr)
        return m_sessionModelDouble;
    if (!m_dataModel)
        return nullptr;
    if (!m_ownSessionModel)
        m_ownSessionModel = std::make_unique<CAppSessionModel>(*m_dataModel);
    return m_ownSessionModel.get();
}

int CAppManager::openTableLimit() const
{
    return std::min(m_maxTableDialogs[0], m_maxTableDialogs[1]);
}

void CAppManager::showSessionBox(IAppSessionUi::BoxKind kind, const CStringUtf8& caption,
                                 const CStringUtf8& body, std::function<void(int)> done, bool skinned)
{
    LUM_LOG_INFO(s_loginLogger, caption + ": " + body);
    if (m_sessionUi == nullptr)
    {
        if (done)
            done(IAppWindows::answerOk);
    }
    else if (skinned)
        m_sessionUi->showSkinnedBox(kind, caption, body, std::move(done));
    else
        m_sessionUi->showBox(kind, caption, body, std::move(done));
}

void CAppManager::showAccountChangedBox(const CStringUtf8& text)
{
    const CStringUtf8 caption = loginText("common-string.server");
    LUM_LOG_INFO(s_loginLogger, caption + ": " + text);
    if (m_sessionUi != nullptr)
        m_sessionUi->showSkinnedBox(IAppSessionUi::boxInformation, caption, text, {});
}

CStringUtf8 CAppManager::featureLabelText(char letter)
{
    switch (letter)
    {
    case 'R':
        return loginText("dlg.account.label-features-rabbit-hunting");
    case 'B':
        return loginText("dlg.account.label-features-number-of-timebanks");
    case 'E':
        return loginText("dlg.account.label-features-number-of-emojies");
    case 'N':
        return loginText("dlg.account.label-features-number-of-change-user-name");
    case 'C':
        return loginText("dlg.account.label-features-number-of-extra-clubs");
    case 'O':
        return loginText("dlg.account.label-features-show-opponent-statistics");
    case 'V':
        return loginText("dlg.account.label-features-vip-card");
    default:
        return CStringUtf8();
    }
}

// --- analytics of the forms ---

void CAppManager::trackEvent(const char* category, const char* action)
{
    IAppSessionModel* model = sessionModel();
    if (model != nullptr && model->isAuthorized() && m_sessionUi != nullptr)
        m_sessionUi->sendAnalyticsEvent(category, action);
}

void CAppManager::trackScreenView(const CStringUtf8& screen)
{
    IAppSessionModel* model = sessionModel();
    if (model != nullptr && model->isAuthorized() && m_sessionUi != nullptr)
        m_sessionUi->sendAnalyticsScreenView(screen);
}

void CAppManager::trackChatMessageSent()
{
    trackEvent("chat", "sent");
}

void CAppManager::trackCashierClick()
{
    trackEvent("cashier", "click");
}

void CAppManager::trackOpenAccountClick()
{
    trackEvent("openaccount", "click");
}

void CAppManager::trackSitToTableClick()
{
    trackEvent("sit2table", "click");
}

// --- login failures the manager takes from the lobby ---

bool CAppManager::isLoginFailedActivationRequired(const CNotification* n)
{
    return isLobbyResult(n, rcActivationRequired);
}

bool CAppManager::isLoginFailedTfaRequired(const CNotification* n)
{
    return isLobbyResult(n, rcTfaRequired);
}

bool CAppManager::isLoginFailedPasswordResetRequired(const CNotification* n)
{
    return isLobbyResult(n, rcPasswordResetRequired);
}

void CAppManager::onLoginFailedActivationRequired(const CNotification*)
{
    if (m_sessionUi != nullptr)
        m_sessionUi->showActivateAccountDialog();
}

void CAppManager::onLoginFailedPasswordResetRequired(const CNotification* n)
{
    CStringUtf8 nick;
    if (n->secondMessage() != nullptr && n->secondMessage()->typeId() == mtLogin)
        nick = n->secondMessage()->get<CStringUtf8>("login");
    if (nick.empty() && sessionModel() != nullptr)
        nick = sessionModel()->lastLogin();
    if (m_sessionUi != nullptr)
        m_sessionUi->showRestorePasswordDialog(nick, true);
}

void CAppManager::onLoginFailedTfaRequired(const CNotification* n)
{
    auto openCodeDialog = [this](int)
    {
        IAppSessionModel* model = sessionModel();
        if (model != nullptr && model->isAuthorized())
            return;
        if (m_sessionUi != nullptr)
            m_sessionUi->showLoginTfaCodeDialog();
    };
    if (m_tfaInfoText.empty())
    {
        CStringUtf8 replyText = n->message()->get<CStringUtf8>("text");
        // A code went with the login and the room still asks for one: the code was wrong.
        const Poker::CMessage* request = n->secondMessage();
        if (request != nullptr && request->typeId() == mtLogin && request->isSet("tfaAuth") &&
            !request->get<CStringUtf8>("tfaAuth").empty() &&
            CLocalizedStringBundle::instance().hasKey("dlg.login.tfa-wrong-code"))
            replyText = loginText("dlg.login.tfa-wrong-code");
        if (replyText.empty())
            openCodeDialog(IAppWindows::answerOk);
        else
            showSessionBox(IAppSessionUi::boxError, loginText("dlg.login.caption"), replyText, openCodeDialog,
                           true);
        return;
    }
    if (m_sessionUi != nullptr && m_sessionUi->lacksLoginTfaCodeDialog())
    {
        const CStringUtf8 info = m_tfaInfoText;
        m_tfaInfoText.clear();
        showSessionBox(IAppSessionUi::boxInformation, loginText("dlg.login.caption"), info, openCodeDialog);
        return;
    }
    openCodeDialog(IAppWindows::answerOk);
}

void CAppManager::onTfaLoginDetails(const Poker::CMessage& message)
{
    m_tfaType = message.get<int>("tfaType");
    switch (m_tfaType)
    {
    case 'E':
        m_tfaInfoText =
            replacePercentOne(loginText("info-message.tfa.email-sent"), message.get<CStringUtf8>("email"));
        break;
    case 'G':
        m_tfaInfoText = loginText("info-message.tfa.gauth-sent");
        break;
    case 'S':
        m_tfaInfoText =
            replacePercentOne(loginText("info-message.tfa.sms-sent"), message.get<CStringUtf8>("phone"));
        break;
    default:
        m_tfaInfoText.clear();
        break;
    }
}

// --- configuration, login and logout ---

void CAppManager::onNTReady(const CNotification*)
{
    if (m_loadGameOptions)
        m_loadGameOptions();
    if (m_createAnalytics)
        m_createAnalytics();
    IAppSessionModel* model = sessionModel();
    if (model != nullptr)
    {
        const uint32_t limit = model->configUInt("MaxTableDialogsNumber", 2147483647u);
        m_maxTableDialogs[1] = static_cast<int>(std::min<uint32_t>(limit, INT_MAX));
        storeUpdateAddresses(model->updateAddresses());
    }
    CStringUtf8 error;
    if (m_sendWebApiRequest && !m_sendWebApiRequest(kWebApiMoneyTooltipRates, {}, error))
        LUM_LOG_ERROR(s_loginLogger, "Error sending Web API request. Web API error: " + error);
}

void CAppManager::onNTAuthorizationStateUpdated(const CNotification* n)
{
    if (n->getTag() == "fake")
        return;
    IAppSessionModel* model = sessionModel();
    if (model == nullptr)
        return;
    if (!model->isAuthorized())
    {
        if (m_accountLoggedOut)
            m_accountLoggedOut();
        if (m_stopSessionDuration)
            m_stopSessionDuration();
        m_playerTablesRequestId = 0;
        m_storedSessionAuth.reset();
        m_foundTournaments.clear();
        m_seatsToTake.clear();
        if (m_forgetTablesArrangement)
            m_forgetTablesArrangement();
        if (m_resetPlayerOptionsAtLogout)
            m_resetPlayerOptionsAtLogout();
        if (!m_accountLoggedOut && !m_resetPlayerOptionsAtLogout)
            onPlayerLoggedOutOptions();
        m_signUpPending = false;
        return;
    }
    const uint32_t playerId = model->playerId();
    const CStringUtf8 id = CStringUtf8::fromUInt32(playerId);
    m_storedSessionAuth = model->sessionAuth();
    setLastSessionAuth(*m_storedSessionAuth);
    model->requestLobbyState(m_mainDialog);
    if (m_uploadPlayerNotes)
        m_uploadPlayerNotes();
    if (m_loadPlayerOptions)
        m_loadPlayerOptions();
    // Without replacements the manager's own options take the login, the older local keys
    // included (sent once, kept by the options, deleted when the server accepts them).
    if (!m_uploadPlayerNotes && !m_loadPlayerOptions)
        onPlayerLoggedInOptions(true);
    model->requestFullPlayerOptionsList(requester());
    model->requestPlayerLimits(requester());
    model->requestBalance(requester());
    m_playerTablesRequestId = model->requestPlayerTablesByPlayerId(playerId, true, requester());
    model->requestPlayerTournaments(playerId, requester());
    const CStringUtf8 layout =
        CAppSettings().getString("PlayerSpecificOptions/" + id + "/TablesLayouts/CurrentLayout");
    if (!layout.empty() && m_applyTablesLayout)
        m_applyTablesLayout(layout);
    // Once per run, and only until the notes of this version have been shown.
    if (!m_releaseNotesRequested && CAppSettings().getString(kReleaseNotesShownKey) != getClientVersion())
    {
        m_releaseNotesRequested = true;
        CStringUtf8 error;
        if (m_sendWebApiRequest &&
            !m_sendWebApiRequest(kWebApiReleaseNotes,
                                 {{"client", "desktop"}, {"version", getClientVersion()}}, error))
            LUM_LOG_ERROR(s_loginLogger, "Error sending Web API request. Web API error: " + error);
    }
}

// --- replies ---

void CAppManager::onResponse(const CNotification* n)
{
    const Poker::CMessage* request = n->secondMessage();
    const Poker::CMessage* reply = n->message();
    if (request == nullptr || reply == nullptr)
        return;
    if (reply->typeId() != mtResult)
        return;
    const int code = reply->get<int>("resultCode");
    if (request->typeId() == mtSelectTable && code != 0)
    {
        const uint32_t tableId = request->get<unsigned int>("tableId");
        if (m_sessionUi != nullptr)
        {
            if (IAppSessionTableWindow* window = m_sessionUi->findTableWindow(
                    tableId, request->get<unsigned int>("playerEntryIdx"), false))
                window->closeDialog(-1);
            // The window kept under the table's own id.
            if (IAppSessionTableWindow* window = m_sessionUi->findTableWindow(tableId, 0, false))
                window->closeDialog(7);
        }
        return;
    }
    if (code != 0)
        return;
    switch (request->typeId())
    {
    case mtRegister:
        m_signUpPending = true;
        break;
    case mtChangePassword:
    {
        CSavedCredentials credentials;
        credentials.load();
        if (credentials.savePassword)
        {
            credentials.password = request->get<CStringUtf8>("newPassword");
            credentials.save();
        }
        showAccountChangedBox(loginText("info-message.pwd-changed"));
        break;
    }
    case mtChangeMailingAddress:
        showAccountChangedBox(loginText("info-message.mailing-address-changed"));
        break;
    case mtChangeEMail:
        showAccountChangedBox(loginText("info-message.email-address-changed"));
        break;
    case mtRegisterInTournament:
    case mtUnregisterInTournament:
    {
        const uint32_t tournamentId = request->get<unsigned int>("tournamentId");
        if (m_sessionUi != nullptr)
            m_sessionUi->bringTournamentDialogForward(tournamentId);
        requestLobbyTournamentInfo(tournamentId, requester());
        break;
    }
    case mtClientChangePlayerLimits:
        if (m_applyPlayerLimitChange)
            m_applyPlayerLimitChange(*request);
        else
            applyPlayerLimitChange(*request);
        break;
    default:
        break;
    }
}

void CAppManager::onNTAvatarFailed(const CNotification* n)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr || !model->isAuthorized() || n->getObjectId() != model->playerId())
        return;
    const CStringUtf8 path = getCacheFilePath(getCachesDir() + "avatars/",
                                              CAvatarDownloader::avatarFileName(n->getObjectId()), true);
    if (!path.empty() && !QFile::remove(QString::fromUtf8(path.c_str())))
        LUM_LOG_WARN(s_loginLogger, "Cannot delete the avatar file " + path);
}

} // namespace Poker::cc
