// The table windows' command services over the application manager.
#include "forms/table/window/itablecommandservices.h"

#include "forms/mainlobby/imainlobbyservices.h"
#include "forms/options/ioptionsservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cplayeraccount.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/cfavoriteseats.h"
#include "clientcore/net/cnetworkclient.h"
#include "clientcore/web/cappweburls.h"
#include "gui/ui/ipokerdialog.h"
#include "scl/ui/iform.h"

#include <QCursor>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Forwards the table windows' requests to the main lobby's manager, the application manager or its
// data model. The target is looked up again on each call and may be missing, for example in a test
// or during shutdown, so every lookup is tested for null and has a fallback: false, zero, null, an
// empty string or simply no action. Callers therefore need no check of their own before asking.
class CManagerTableCommandServices : public ITableCommandServices
{
public:
    bool isExitPending() override
    {
        // The lobby manager's flag wins whenever there is one, and the local field answers only
        // without it. The two are not synchronised: a flag set locally is not handed over to a
        // lobby manager that appears later.
        IMainLobbyManager* lobby = mainLobbyManager();
        return lobby != nullptr ? lobby->isQuitRequested() : m_exitPending;
    }
    void setExitPending(bool pending) override
    {
        if (IMainLobbyManager* lobby = mainLobbyManager())
            lobby->setQuitRequested(pending);
        else
            m_exitPending = pending;
    }
    int openLeaveQuestions() override
    {
        IMainLobbyManager* lobby = mainLobbyManager();
        return lobby != nullptr ? lobby->tableQuestionCount() : m_questions;
    }
    void changeOpenLeaveQuestions(int delta) override
    {
        // The delta is added to the current count, so a +1 and its matching -1 cancel out only
        // when both reach the same counter, the manager's or the local one.
        if (IMainLobbyManager* lobby = mainLobbyManager())
            lobby->changeTableQuestionCount(delta);
        else
            m_questions += delta;
    }

    bool closeMainLobby(int result) override
    {
        gui::IPokerDialog* lobby = mainLobbyDialog();
        if (lobby == nullptr)
            return false;
        lobby->closeDialog(result);
        return true;
    }
    bool bringMainLobbyToFront() override
    {
        // dynamic_cast of a null pointer gives null, so this one test covers both a missing lobby
        // and a lobby dialog that is not a form.
        auto* form = dynamic_cast<scl::IForm*>(mainLobbyDialog());
        if (form == nullptr)
            return false;
        form->bringToFront();
        return true;
    }
    bool bringDialogToFront(const CStringUtf8& dialogId) override
    {
        cc::IAppPokerDialog* dialog = registered(dialogId);
        if (dialog == nullptr)
            return false;
        dialog->bringToFront();
        return true;
    }
    bool closeDialog(const CStringUtf8& dialogId, int result) override
    {
        cc::IAppPokerDialog* dialog = registered(dialogId);
        if (dialog == nullptr)
            return false;
        dialog->closeDialog(result);
        return true;
    }
    unsigned countTableDialogs() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m != nullptr ? m->tableDialogs().countTableDialogs(false) : 0;
    }
    unsigned countTournamentTableDialogs(uint32_t tournamentId) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m != nullptr ? m->tableDialogs().countTournamentTableDialogs(tournamentId) : 0;
    }

    void unsubscribeTable(uint32_t tableId, uint32_t playerEntryIdx, const void* requester) override
    {
        // Without a data model the request is dropped and the caller is not told, so no reply may
        // be counted on.
        if (cdm::CClientDataModel* model = dataModel())
            model->requestUnsubscribeTable(tableId, playerEntryIdx, requester);
    }
    void unsubscribeTournament(uint32_t tournamentId, const void* requester) override
    {
        if (cdm::CClientDataModel* model = dataModel())
            model->requestUnsubscribeTournament(tournamentId, requester);
    }
    void reportException(const CStringUtf8& text) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        // The analytics hook may be unset and has to be tested before the call. The false marks
        // the report as not fatal.
        if (m != nullptr && m->m_reportAnalyticsException)
            m->m_reportAnalyticsException(text, false);
    }

    cc::CAppGameOptions* gameOptions() override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        // Hands out the manager's own pointer and not a copy, so what a caller changes through it
        // changes the master copy.
        return m != nullptr ? m->gameOptions() : nullptr;
    }
    uint32_t favoriteSeat(int32_t seatCount) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        // Either the manager or its favourite seats can be missing. Both cases answer kNoSeat
        // (255), because a zero could be taken for a seat position.
        if (m == nullptr || m->favoriteSeats() == nullptr)
            return kNoSeat;
        return m->favoriteSeats()->seatFor(seatCount);
    }
    void setFavoriteSeat(int32_t seatCount, uint32_t seat) override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->setFavoriteSeat(seatCount, seat);
    }
    void sitOutOnAllTables() override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->tableDialogs().sitOutAtAllTables();
    }
    void sitInOnAllTables() override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->tableDialogs().clearSitOutAtAllTables();
    }
    void arrangeTablesTile() override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->tableDialogs().arrangeTablesTile();
    }
    void arrangeTablesCascade() override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->tableDialogs().arrangeTablesCascade();
    }

    CStringUtf8 endpointUrl(const CStringUtf8& key) override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().getEndpointUrl(key) : CStringUtf8();
    }
    void openWebPage(const CStringUtf8& url) override
    {
        if (cc::CAppManager* m = cc::CAppManager::instance())
            m->webPages().openWebPage(url);
    }
    CStringUtf8 authText() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->miniConfig().authText() : CStringUtf8();
    }
    bool isRoomAddress(const CStringUtf8& url) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        cdm::CClientDataModel* model = dataModel();
        // The host list is built from the configuration and the lobby address together, so both
        // sources are needed. If either is missing, the address counts as foreign.
        if (m == nullptr || model == nullptr)
            return false;
        return cc::isRoomAddress(url, cc::roomHostsOf(model->miniConfig(), m->getLobbyAddress().host));
    }
    bool executeRequest(cc::CNetworkRequest* request, cc::INetworkClientEvents* listener) override
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        cc::CNetworkClient* client = m != nullptr ? m->getNetworkClient() : nullptr;
        // The request leaves the caller's hands on both paths: it is deleted here when there is no
        // client and passed to the client otherwise. The caller must not use or delete it after
        // the call, whatever the result. On false nothing is started, so the listener hears
        // nothing.
        if (client == nullptr)
        {
            delete request;
            return false;
        }
        client->executeRequest(request, listener, true);
        return true;
    }
    uint32_t chatHistoryLastSeconds() override
    {
        cdm::CClientDataModel* model = dataModel();
        // Without a data model the history covers 1800 seconds, that is half an hour.
        return model != nullptr ? model->miniConfig().tableChatHistoryLastSeconds() : 1800;
    }
    CStringUtf8 playerNick() override
    {
        cdm::CClientDataModel* model = dataModel();
        return model != nullptr ? model->account().info().nickName : CStringUtf8();
    }
    bool allowChangeAvatar() override
    {
        IMainLobbyManager* lobby = mainLobbyManager();
        return lobby != nullptr && lobby->allowChangeAvatar();
    }

    // Qt's cursor position is in global screen coordinates, here and in setCursorPos, so a
    // position inside a widget must be mapped to the screen first.
    QPoint cursorPos() override { return QCursor::pos(); }
    void setCursorPos(const QPoint& pos) override { QCursor::setPos(pos); }
    bool pickColor(const QColor& initial, QWidget* parent, QColor& chosen) override
    {
        return colorPicker().pickColor(initial, parent, chosen);
    }

private:
    // Null both when there is no manager and when the manager has no model, so callers need a
    // single test.
    static cdm::CClientDataModel* dataModel()
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m != nullptr ? m->dataModel() : nullptr;
    }
    static cc::IAppPokerDialog* registered(const CStringUtf8& dialogId)
    {
        cc::CAppManager* m = cc::CAppManager::instance();
        return m != nullptr ? m->tableDialogs().findPokerDialog(dialogId, false) : nullptr;
    }

    // Used only while there is no lobby manager. The object is a function static, so both fields
    // outlive the table windows and keep their values from one window to the next.
    bool m_exitPending = false;
    int m_questions = 0;
};

// Not owned. Whoever installs an object must install null before destroying it, or the next
// tableCommandServices() returns a reference to a dead object.
ITableCommandServices* s_tableCommandServices = nullptr;

} // namespace

void setTableCommandServices(ITableCommandServices* services)
{
    s_tableCommandServices = services;
}

ITableCommandServices& tableCommandServices()
{
    // Built on the first call, even when other services are installed, and kept until the program
    // ends. A caller that stores the returned reference does not notice a later
    // setTableCommandServices, so ask again for each use.
    static CManagerTableCommandServices manager;
    return s_tableCommandServices != nullptr ? *s_tableCommandServices : manager;
}

} // namespace Poker::forms
