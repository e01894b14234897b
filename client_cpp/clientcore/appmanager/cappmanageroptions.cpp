// The manager's player options: created with the data model, read at login, reset at logout,
// notes and favourite seats, and the server's answers on the options.
#include "clientcore/appmanager/cappaccountstatemodel.h"
#include "clientcore/appmanager/cappgameoptionsmodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappoptionsservices.h"
#include "clientcore/appmanager/cappplayerlimitsmodel.h"
#include "clientcore/appmanager/csessiondurationlimit.h"
#include "clientcore/media/csoundprovider.h"
#include "clientcore/platform/platformhelpers.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "records/player/cplayerlimitsinfo.h"
#include "serializer/cmessage.h"

#include "lum/base/datetime.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"

#include <QFileInfo>

using lum::base::CStringUtf8;

namespace Poker::cc
{

namespace
{
lum::base::logging::CLogger s_optionsLogger("CC.AppManager");
} // namespace

void CAppManager::createOptionsServices()
{
    std::unique_ptr<IGameOptionsModel> own;
    IGameOptionsModel* model = m_gameOptionsModelDouble;
    if (model == nullptr)
    {
        own = std::make_unique<CAppGameOptionsModel>(*m_dataModel, requester());
        model = own.get();
    }
    std::unique_ptr<IAccountStateModel> ownAccount;
    IAccountStateModel* accountModel = m_accountStateModelDouble;
    if (accountModel == nullptr)
    {
        auto created = std::make_unique<CAppAccountStateModel>(*m_dataModel);
        created->m_postNotification = [this](int kind)
        {
            if (m_requests != nullptr)
                m_requests->postNotification(std::make_unique<cdm::CNotification>(kind));
        };
        ownAccount = std::move(created);
        accountModel = ownAccount.get();
    }
    m_optionsServices =
        std::make_unique<CAppOptionsServices>(std::move(own), *model, std::move(ownAccount), *accountModel,
                                              m_ringFilters, m_tournamentFilters, lum::base::systemClock());
    m_optionsServices->limitsModel = std::make_unique<CAppPlayerLimitsModel>(*m_dataModel);
    m_optionsServices->limits =
        std::make_unique<CAppPlayerLimits>(*m_optionsServices->limitsModel, requester());
    setSessionDurationManager(m_sessionDuration);
    m_optionsServices->serverOptions.m_postOptionsChanged = [this]
    {
        if (m_requests != nullptr)
            m_requests->postNotification(
                std::make_unique<cdm::CNotification>(cdm::CNotification::ntPlayerOptionsUpdated));
    };
    if (!m_optionsServices->gameOptions.m_updateTableFrameColors)
        m_optionsServices->gameOptions.m_updateTableFrameColors = [this](const CTableHotKeys& hotKeys)
        {
            tableDialogs().setFrameColors(hotKeys);
            tableDialogs().updateTableFrameColors();
        };
    if (!m_optionsServices->gameOptions.m_setSoundsMuted)
        m_optionsServices->gameOptions.m_setSoundsMuted = [](bool muted)
        { CSoundProviderBase::setMuted(muted); };
    if (!m_tooltipCurrency)
        m_tooltipCurrency = [this]
        { return m_optionsServices ? m_optionsServices->gameOptions.tooltipCurrency() : CStringUtf8(); };
    if (!m_loadGameOptions)
        m_loadGameOptions = [this]
        {
            if (m_optionsServices)
                m_optionsServices->gameOptions.loadGameOptions();
        };

    // The older local notes file, read once and deleted when the server holds every note.
    const CStringUtf8 notesFile = getAppSupportDir() + "PlayerNotes.xml";
    if (QFileInfo::exists(QString::fromUtf8(notesFile.c_str())))
    {
        try
        {
            m_optionsServices->notes.load(notesFile);
        }
        catch (const lum::base::EException& e)
        {
            LUM_LOG_WARN(s_optionsLogger, CStringUtf8("Unable to load player notes: ") + e.what());
        }
    }
}

CAppGameOptions* CAppManager::gameOptions() const
{
    return m_optionsServices ? &m_optionsServices->gameOptions : nullptr;
}

CPlayerNotes* CAppManager::playerNotes() const
{
    return m_optionsServices ? &m_optionsServices->notes : nullptr;
}

CFavoriteSeats* CAppManager::favoriteSeats() const
{
    return m_optionsServices ? &m_optionsServices->seats : nullptr;
}

void CAppManager::onPlayerLoggedInOptions(bool olderKeys)
{
    if (!m_optionsServices)
        return;
    IGameOptionsModel& model = m_optionsServices->serverOptions.model();
    m_optionsServices->notes.uploadAtLogin(static_cast<int32_t>(model.playerId()),
                                           [&model](const CStringUtf8& key, const CStringUtf8& value)
                                           { model.sendCustomOption(key, value); });
    m_optionsServices->gameOptions.loadPlayerOptions();
    if (olderKeys)
        m_optionsServices->gameOptions.sendOlderLoginKeys();
}

void CAppManager::onPlayerLoggedOutOptions()
{
    if (!m_optionsServices)
        return;
    m_optionsServices->gameOptions.resetAtLogout();
    m_optionsServices->accountState.onLoggedOut();
    // The next account reads its own seats from its options.
    m_optionsServices->seats = CFavoriteSeats();
}

void CAppManager::onAccountUpdatedOptions()
{
    if (m_optionsServices)
        m_optionsServices->accountState.onAccountUpdated();
}

CAppAccountState* CAppManager::accountState() const
{
    return m_optionsServices ? &m_optionsServices->accountState : nullptr;
}

CAppAccountStateModel* CAppManager::accountStateModel() const
{
    return m_optionsServices ? dynamic_cast<CAppAccountStateModel*>(m_optionsServices->ownAccountModel.get())
                             : nullptr;
}

const CPlayerNote* CAppManager::findPlayerNote(uint32_t playerId) const
{
    return m_optionsServices ? m_optionsServices->notes.find(playerId) : nullptr;
}

bool CAppManager::setPlayerNote(uint32_t playerId, const CStringUtf8& nick, const CStringUtf8& text)
{
    if (!m_optionsServices)
        return false;
    IGameOptionsModel& model = m_optionsServices->serverOptions.model();
    // Logged out there is no owner to keep the note for and nothing could be sent.
    if (!model.isAuthorized())
        return false;
    return m_optionsServices->notes.setNote(playerId, nick, text, lum::base::utcNowAsString(),
                                            [&model](const CStringUtf8& key, const CStringUtf8& value)
                                            { model.sendCustomOption(key, value); });
}

bool CAppManager::removePlayerNote(uint32_t playerId)
{
    if (!m_optionsServices || !m_optionsServices->notes.remove(playerId))
        return false;
    m_optionsServices->serverOptions.model().removeCustomOption(playerNoteOptionKey(playerId));
    return true;
}

void CAppManager::setFavoriteSeat(int32_t seatCount, uint32_t seat)
{
    if (!m_optionsServices)
        return;
    m_optionsServices->seats.setSeat(seatCount, seat);
    m_optionsServices->serverOptions.model().sendCustomOption("FavoriteSeat",
                                                              m_optionsServices->seats.toString());
}

void CAppManager::setSessionDurationManager(CSessionDurationManager* session)
{
    m_sessionDuration = session;
    if (!m_optionsServices)
        return;
    m_optionsServices->serverOptions.setSessionDurationManager(session);
    if (m_optionsServices->limits)
    {
        m_optionsServices->sessionLimit.reset(session ? new CSessionDurationLimit(*session) : nullptr);
        m_optionsServices->limits->setSessionDuration(m_optionsServices->sessionLimit.get());
    }
}

void CAppManager::reloadCustomSounds()
{
    CSoundProvider::instance().reloadCustomSettings();
}

CAppPlayerLimits* CAppManager::playerLimits() const
{
    return m_optionsServices ? m_optionsServices->limits.get() : nullptr;
}

void CAppManager::applyPlayerLimitChange(const Poker::CMessage& request)
{
    if (CAppPlayerLimits* limits = playerLimits())
        limits->applyPlayerLimitChange(request.get<int>("operation"), request.get<bool>("active"),
                                       request.get<long long>("value"), lum::base::utcNowAsString());
}

void CAppManager::onPlayerLimitsResponse(const cdm::CNotification* notification)
{
    constexpr int kPlayerLimits = 414;
    const Poker::CMessage* answer = notification->message();
    if (answer == nullptr || static_cast<int>(answer->typeId()) != kPlayerLimits)
        return;
    if (m_keepPlayerLimits)
        m_keepPlayerLimits(*answer);
    if (CAppPlayerLimits* limits = playerLimits())
        limits->setPlayerLimits(answer->get<Poker::CPlayerLimitsInfo>("playerLimits"));
}

void CAppManager::onNTCustomOptionsResponse(const cdm::CNotification* notification)
{
    if (!m_optionsServices || notification->message() == nullptr || notification->secondMessage() == nullptr)
        return;
    m_optionsServices->serverOptions.onResponse(*notification->secondMessage(), *notification->message());
}

} // namespace Poker::cc
