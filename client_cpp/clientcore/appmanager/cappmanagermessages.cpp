// Connection events and server-pushed texts: version and certificate rejections, stopped
// servers, server texts, a wrong clock, disconnect reports, the address resolver and the money
// type of the lobby filters.

#include "clientcore/appmanager/cappmanager.h"

#include "clientcore/appmanager/iappmanagerhelper.h"
#include "clientcore/web/productsite.h"

#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "serializer/cmessage.h"

#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <QTimer>

namespace Poker::cc
{

using cdm::CNotification;
using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_messagesLogger("CC.AppManager");

const char* const kMessagesProductTitle = "Kav Poker";
constexpr int kAuthorizationRequired = 4;
constexpr int64_t kClockTolerance = 900;
constexpr uint32_t kRingFlag = 0x2;
constexpr uint32_t kTournamentFlag = 0x4;
constexpr int32_t kNoMoneyType = '_';
constexpr int kFiltersChanged[] = {63, 64, 65};

CStringUtf8 messagesText(const char* id)
{
    return CLocalizedStringBundle::instance().getText(id);
}

} // namespace

CStringUtf8 replacePercentOne(const CStringUtf8& source, const CStringUtf8& replacement)
{
    const std::string in = source.toStdString();
    std::string out;
    out.reserve(in.size() + replacement.size());
    for (size_t i = 0; i < in.size(); ++i)
    {
        if (in[i] != '%')
        {
            out += in[i];
            continue;
        }
        if (i + 1 >= in.size())
            break;
        ++i;
        if (in[i] == '1')
            out += replacement.toStdString();
        else
            out += in[i];
    }
    return CStringUtf8(out);
}

void CAppManager::onNTDisconnected(const CNotification* n)
{
    if (n->getParamAsInt("firstDisconnect") == 0 || m_sessionUi == nullptr)
        return;
    if (m_sessionUi->analyticsName().empty())
        return;
    if (n->getTag() == "lobby")
        m_sessionUi->sendAnalyticsException("Lobby server disconnected");
    else if (n->getParamAsInt("referenceCount") > 0)
        m_sessionUi->sendAnalyticsException("Game server disconnected");
}

void CAppManager::onNTServerProtocolInconsistence(const CNotification* n)
{
    const CStringUtf8 message =
        n->getTag() + "\n" +
        replacePercentOne(messagesText("common-string.ask-install-new-version"), kMessagesProductTitle);
    if (m_sessionUi == nullptr || !m_sessionUi->hasMainWindow() || !m_sessionUi->isMainWindowVisible())
        throw lum::base::EIncorrectVersionError(message);
    IAppSessionUi* ui = m_sessionUi;
    ui->showBox(IAppSessionUi::boxQuestion, kMessagesProductTitle, message,
                [ui](int answer)
                {
                    if (answer == 5)
                        ui->openExternalUrl(kProductSite);
                    if (ui->hasMainWindow())
                        ui->closeMainWindow(-1);
                    else
                        ui->quitApplication();
                });
}

void CAppManager::onNTBadCertificate(const CNotification*)
{
    const CStringUtf8 message = messagesText("common-string.connection-state.disconnected-on-bad-sert");
    LUM_LOG_ERROR(s_messagesLogger, message);
    if (m_sessionUi == nullptr)
        return;
    // The program ends once the player has answered the box.
    IAppSessionUi* ui = m_sessionUi;
    ui->showBox(IAppSessionUi::boxError, kMessagesProductTitle, message,
                [ui](int)
                {
                    if (ui->hasMainWindow())
                        ui->closeMainWindow(-1);
                    else
                        ui->quitApplication();
                });
}

void CAppManager::showGameReport(const Poker::CMessage& message)
{
    if (m_sessionUi != nullptr)
        m_sessionUi->showGameReport(message);
}

void CAppManager::onGameReportRefused(const CStringUtf8& text)
{
    if (!text.empty())
        showSessionBox(IAppSessionUi::boxWarning, messagesText("dlg.game-history.refused.caption"), text,
                       nullptr, true);
}

void CAppManager::onNotifyFromServer(const Poker::CMessage& message)
{
    const CStringUtf8 body = message.get<CStringUtf8>("message");
    if (body.empty())
        return;
    auto show = [this, body]
    { showSessionBox(IAppSessionUi::boxInformation, messagesText("common-string.server"), body); };
    if (message.get<int>("resultCode") != kAuthorizationRequired)
    {
        show();
        return;
    }
    if (IAppSessionModel* model = sessionModel())
        model->markAuthorizationRequired();
    if (m_singleShot)
        m_singleShot(1000, show);
    else
        QTimer::singleShot(1000, show);
}

void CAppManager::onServerDown(const Poker::CMessage&)
{
    if (m_sessionUi == nullptr || !m_sessionUi->hasMainWindow())
        return;
    if (m_messageTag == "lobby")
        showSessionBox(IAppSessionUi::boxWarning, messagesText("common-string.server"),
                       messagesText("info-message.lobby-server.stopped"));
    else
        showSessionBox(IAppSessionUi::boxWarning, messagesText("common-string.gameserver"),
                       messagesText("info-message.game-server.stopped"));
}

void CAppManager::onConfigureClient(const Poker::CMessage&)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr || m_sessionUi == nullptr || !m_sessionUi->hasMainWindow())
        return;
    const int64_t offset = model->serverClockOffset();
    if (offset > kClockTolerance || offset < -kClockTolerance)
        showSessionBox(IAppSessionUi::boxWarning, messagesText("common-string.server"),
                       messagesText("error-message.wrong-system-time"));
}

void CAppManager::onNTAddressResolve(const CNotification* n)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr || !m_postAddressResolve)
        return;
    const CStringUtf8 url = model->endpointUrl("AddressResolverURL");
    if (url.empty())
        return;
    m_postAddressResolve(
        url,
        {{"auth", n->getTag()}, {"channel", "clients"}, {"server", n->getIntParam() != 0 ? "LS" : "GS"}});
}

bool CAppManager::applyFilterMoneyType(IAppLobbyFilter& filter, const std::map<int32_t, uint32_t>& currencies,
                                       uint32_t familyFlag, int32_t choice)
{
    const auto current = currencies.find(filter.moneyType());
    if (current != currencies.end() && (current->second & familyFlag) != 0)
        return false;
    const bool wasOn = filter.usesMoneyType();
    filter.setMoneyType(choice);
    if (choice == kNoMoneyType && wasOn)
        filter.setUsesMoneyType(false);
    filter.save();
    return wasOn;
}

void CAppManager::onNTCurrenciesUpdate(const CNotification*)
{
    IAppSessionModel* model = sessionModel();
    if (model == nullptr)
        return;
    const std::map<int32_t, uint32_t> currencies = model->currencyFlags();
    if (currencies.empty())
        return;
    auto choose = [&](uint32_t familyFlag)
    {
        auto usable = [&](int32_t moneyType)
        {
            const auto it = currencies.find(moneyType);
            return it != currencies.end() && (it->second & familyFlag) != 0 &&
                   (m_helper == nullptr || m_helper->canOpenTableWindow(m_dataModel.get(), moneyType));
        };
        const int32_t preferred = model->defaultMoneyType(familyFlag);
        if (usable(preferred))
            return preferred;
        for (const auto& entry : currencies)
            if (usable(entry.first))
                return entry.first;
        return kNoMoneyType;
    };
    const int32_t ring = choose(kRingFlag);
    const int32_t tournament = choose(kTournamentFlag);
    bool changed = false;
    for (IAppLobbyFilter* filter : m_ringFilters)
        changed = applyFilterMoneyType(*filter, currencies, kRingFlag, ring) || changed;
    for (IAppLobbyFilter* filter : m_tournamentFilters)
        changed = applyFilterMoneyType(*filter, currencies, kTournamentFlag, tournament) || changed;
    if (!changed)
        return;
    for (int kind : kFiltersChanged)
        model->postNotification(kind);
}

} // namespace Poker::cc
