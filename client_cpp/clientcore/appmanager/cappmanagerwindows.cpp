// The manager's table windows and the room's pages over the real data model.
#include "clientcore/appmanager/cappmanager.h"

#include "clientcore/notify/cnotificationpump.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "config/clocalizedstringbundle.h"
#include "records/table/ctableinfopermanent.h"

#include <algorithm>

using lum::base::CStringUtf8;

namespace Poker::cc
{

// Adapter through which the table windows reach the data model. It asks the manager for the model
// again on every call and keeps none itself, so it can be built before a model exists. Without a
// model the reads give neutral values (false, 0, an empty tag) and the requests are dropped
// without notice to the caller.
class CAppManager::CTableRequests : public IAppTableRequests
{
public:
    // The manager owns this adapter through m_tableRequests, so the plain reference to it stays
    // valid.
    explicit CTableRequests(CAppManager& manager) : m_manager(manager) {}
    bool isLoggedIn() const override
    {
        return m_manager.modelRequests() != nullptr && m_manager.modelRequests()->isAuthorized();
    }
    uint32_t playerId() const override
    {
        // 0 stands for no player, so callers need not check for a login first.
        return m_manager.modelRequests() != nullptr ? m_manager.modelRequests()->playerId() : 0;
    }
    CStringUtf8 playerTag() const override
    {
        cdm::CClientDataModel* model = m_manager.dataModel();
        return model != nullptr ? model->account().info().tag : CStringUtf8();
    }
    int64_t playerBalance(int32_t moneyType) const override
    {
        cdm::CClientDataModel* model = m_manager.dataModel();
        return model != nullptr ? model->account().money(moneyType) : 0;
    }
    void subscribeTable(const Poker::CTableInfoPermanent& table, uint32_t entryIndex,
                        const CStringUtf8& password, const void* requester) override
    {
        if (cdm::CClientDataModel* model = m_manager.dataModel())
            model->requestSubscribeTable(table.m_tableId, entryIndex, password, requester);
    }
    void playNow(int32_t gameType, int32_t moneyType, const CStringUtf8& strategy, bool withSitdown,
                 const void* requester) override
    {
        if (cdm::CClientDataModel* model = m_manager.dataModel())
            model->requestPlayNow(gameType, moneyType, strategy, withSitdown, requester);
    }
    void playerGameCommand(uint32_t tableId, uint32_t entryIndex, int32_t command) override
    {
        // The interface passes no requester for a game command, so the manager's own one is sent,
        // unlike in the two requests above.
        if (cdm::CClientDataModel* model = m_manager.dataModel())
            model->requestPlayerGameCommand(tableId, entryIndex, command, m_manager.requester());
    }
    void postNotification(std::unique_ptr<cdm::CNotification> notification) override
    {
        // Without a model the notification is destroyed on return, because the parameter owns it.
        if (m_manager.modelRequests() != nullptr)
            m_manager.modelRequests()->postNotification(std::move(notification));
    }

private:
    CAppManager& m_manager;
};

// Answers the web pages' questions about session, hosts, language and currency. Like the table
// adapter it looks the model up on each call, so pages built before the login see its values
// later.
class CAppManager::CWebContext : public IAppWebContext
{
public:
    explicit CWebContext(CAppManager& manager) : m_manager(manager) {}
    CStringUtf8 sessionAuth() const override
    {
        cdm::CClientDataModel* model = m_manager.dataModel();
        return model != nullptr ? model->miniConfig().getSessionAuth() : CStringUtf8();
    }
    CStringUtf8 endpointUrl(const CStringUtf8& key) const override
    {
        cdm::CClientDataModel* model = m_manager.dataModel();
        return model != nullptr ? model->miniConfig().getEndpointUrl(key) : CStringUtf8();
    }
    std::vector<CStringUtf8> roomHosts() const override
    {
        cdm::CClientDataModel* model = m_manager.dataModel();
        const CStringUtf8 lobby = m_manager.getLobbyAddress().host;
        // Without a model only the lobby's host can be given. An empty host yields an empty list,
        // not a list with one empty name in it.
        if (model == nullptr)
            return lobby.empty() ? std::vector<CStringUtf8>() : std::vector<CStringUtf8>{lobby};
        return roomHostsOf(model->miniConfig(), lobby);
    }
    int utcOffsetMinutes() const override { return getUtcOffsetMinutes(); }
    CStringUtf8 language() const override { return CLocalizedStringBundle::instance().suffix(); }
    CStringUtf8 platformKind() const override { return "desktop"; }
    CStringUtf8 tooltipCurrency() const override
    {
        // The currency hook is optional; an unset one must be tested before the call and reads as
        // no currency.
        return m_manager.m_tooltipCurrency ? m_manager.m_tooltipCurrency() : CStringUtf8();
    }

private:
    CAppManager& m_manager;
};

namespace
{

// A registry table window for the logout's seated check and closing.
class CTableWindowBridge : public IAppTableWindow
{
public:
    // The dialog is not owned, so the bridge may be used only while the dialog lives.
    explicit CTableWindowBridge(IAppPokerDialog* dialog) : m_dialog(dialog) {}
    bool isPlayerSeated() const override { return m_dialog->isSeated(); }
    void closeDialog(int result) override { m_dialog->closeDialog(result); }

private:
    IAppPokerDialog* m_dialog;
};

} // namespace

CAppTableWindows& CAppManager::tableDialogs()
{
    // Built on first use, and the same object is returned afterwards. The adapter comes first
    // because the windows get a bare pointer to it.
    if (!m_tableDialogs)
    {
        m_tableRequests = std::make_unique<CTableRequests>(*this);
        m_tableDialogs =
            std::make_unique<CAppTableWindows>(m_tableDialogsUi, m_tableRequests.get(), requester());
        m_tableDialogs->bindLimits(m_maxTableDialogs);
        m_tableDialogs->m_goToTable = [this](uint32_t tableId, uint32_t entryIndex)
        {
            // Takes the same path as a table-goto notification from elsewhere: one is built on the
            // stack and handed to onNTGoToTable, so the handler must not keep its address.
            cdm::CNotification notification(cdm::CNotification::ntTableGoto);
            notification.setObjectId(tableId);
            notification.setIntParam(-666);
            notification.setUIntParam(entryIndex);
            onNTGoToTable(&notification);
        };
        m_tableDialogs->m_tableWindowRegistration = [this](IAppPokerDialog* dialog, bool registered)
        {
            // Bridges are found by dialog pointer, which makes the callback idempotent:
            // registering a known dialog or unregistering an unknown one does nothing.
            auto it = std::find_if(m_tableWindowBridges.begin(), m_tableWindowBridges.end(),
                                   [dialog](const auto& bridge) { return bridge.first == dialog; });
            if (registered && it == m_tableWindowBridges.end())
            {
                // Bridges of closed tables are freed here, at the next new registration, and not
                // at the moment of closing.
                m_retiredTableWindowBridges.clear();
                // The bridge is held by unique_ptr because the registry gets its raw address,
                // which must not change when this vector grows.
                m_tableWindowBridges.emplace_back(dialog, std::make_unique<CTableWindowBridge>(dialog));
                registerTableWindow(m_tableWindowBridges.back().second.get());
            }
            else if (!registered && it != m_tableWindowBridges.end())
            {
                // Must come before the move below, which leaves the entry's pointer null.
                unregisterTableWindow(it->second.get());
                // The logout may still hold it in its copy of the list.
                m_retiredTableWindowBridges.push_back(std::move(it->second));
                // Comes last, since the iterator is used up to this point.
                m_tableWindowBridges.erase(it);
            }
        };
        m_tableDialogs->m_tableWindowOpened = [this](const CStringUtf8& id)
        {
            if (m_pump)
                m_pump->tableWindowOpened(id);
        };
        m_tableDialogs->m_lobbyMenuBar = [this] {
            // Without an open main window an empty rectangle is given.
            return m_mainDialog != nullptr && m_mainDialog->isWindow() ? m_mainDialog->menuBarArea()
                                                                       : QRect();
        };
    }
    return *m_tableDialogs;
}

CAppWebPages& CAppManager::webPages()
{
    // Also built on first use, with the context before the pages, which hold a bare pointer to it.
    if (!m_webPages)
    {
        m_webContext = std::make_unique<CWebContext>(*this);
        m_webPages = std::make_unique<CAppWebPages>(m_webContext.get(), m_webPagesUi);
        m_webPages->m_reportException = [this](const CStringUtf8& text, bool fatal)
        {
            if (m_reportAnalyticsException)
                m_reportAnalyticsException(text, fatal);
        };
        // Banner events reach these pages only after this first call, so something has to ask for
        // webPages() before banners can rely on it.
        scl::IBanner::setDefaultEventProcessor(m_webPages.get());
        m_webPages->updateTrustedHosts();
    }
    return *m_webPages;
}

CStringUtf8 CAppManager::buildWebUrl(const CStringUtf8& address, const CUrlParams& params)
{
    // Going through webPages() means that building the first address also creates the pages and
    // sets the banner processor.
    return webPages().buildWebUrl(address, params);
}

CStringUtf8 CAppManager::getWebUrl(const CStringUtf8& address)
{
    return webPages().getWebUrl(address);
}

} // namespace Poker::cc
