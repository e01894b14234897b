/*
 * Tests set the model's public fields, drive the lobby, then compare the vectors of recorded calls
 * with what they expect. The model answers queries from those fields and only writes requests
 * down, so a request never brings a reply by itself: the test fills the stores with the builders
 * below and makes the reply notification with tablesReply. MainLobbyLists holds the model,
 * installs it through a process-wide setter and withdraws it only after the lobby is destroyed.
 * The lobby filters are process-wide too, so its constructor puts them in one known state.
 */
#pragma once
// The lobby's lists against a recording model over real stores: the requests with their fields,
// the posted notifications, the flags the lists test; messages of the protocol for the replies.

#include "mainlobbyfixture.h"

#include "catalogue/catalogue.h"
#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/mainlobby/imainlobbymodel.h"
#include "serializer/cmessage.h"
#include "serializer/cprotocol.h"
#include "utils/ttfiltertournaments.h"

#include <QLineEdit>
#include <QTest>

#include <algorithm>
#include <map>
#include <mutex>
#include <set>
#include <string>

namespace lobbytest
{

class CListModel : public Poker::forms::IMainLobbyModel
{
public:
    // The requester is kept as a bare address, to be compared and never dereferenced here.
    struct CTablesRequest
    {
        int32_t gameType;
        bool force;
        const void* requester;
    };

    bool isReady() const override { return ready; }
    bool isLoggedIn() const override { return loggedIn; }
    uint32_t playerId() const override { return player; }
    bool isLobbyConnected() const override { return lobbyConnected; }
    bool hasAppServer() const override { return appServer; }
    // Both flags count: with appServer cleared the answer is false even though appConnected starts
    // out true.
    bool isAppServerConnected() const override { return appServer && appConnected; }
    // Recording a request does not mark it as pending. A test that wants the lobby to see a
    // request under way inserts the type id into the set itself.
    bool hasPendingRequest(int typeId) const override { return pending.count(typeId) != 0; }
    void requestTablesList(int32_t gameType, bool force, const void* requester) override
    {
        tablesRequests.push_back({gameType, force, requester});
    }
    // The requester is dropped here and in the requests below, so tests can check what was asked
    // for but not by whom; only the tables list request keeps it.
    void requestTournamentsList(int32_t tournamentType, const void*) override
    {
        tournamentsRequests.push_back(tournamentType);
    }
    void requestPlayerTournaments(uint32_t playerId, const void*) override
    {
        playerTournamentsRequests.push_back(playerId);
    }
    // The pointer leads to the model's own member, so a change a test makes to the store is there
    // at the next read without another call.
    const Poker::cdm::CTablesStore* tablesStore() const override { return &tables; }
    const Poker::cdm::CTournamentsStore* tournamentsStore() const override { return &tournaments; }
    int32_t defaultMoneyType() const override { return 'P'; }
    // The notification is owned here and destroyed on return. Only its kind and object id outlive
    // the call, at the same index of two vectors, so any further field a test needs has to be
    // copied out at this point.
    void postNotification(std::unique_ptr<Poker::cdm::CNotification> notification) override
    {
        posted.push_back(notification->kind());
        postedObjects.push_back(notification->getObjectId());
    }
    void requestTableState(uint32_t tableId, const void*) override { tableStateRequests.push_back(tableId); }
    void requestLobbyState(const void*) override { ++lobbyStateRequests; }
    Poker::cdm::CLobbyStateInfo lobbyState() const override { return figures; }
    // The field for the lobby has a trailing underscore because lobbyState is already a method,
    // and a class cannot have a method and a field of one name.
    int32_t connectionState(bool lobby) const override { return lobby ? lobbyState_ : appState; }
    int64_t serverClockOffset() const override { return clockOffset; }
    lum::base::CStringUtf8 playerName() const override { return name; }
    int32_t vipStatus() const override { return vip; }
    uint32_t avatarId() const override { return avatar; }
    // A money type without an entry reads as 0. The lookup goes through find, since operator[]
    // would insert the entry and cannot be used in a const method.
    int64_t money(int32_t moneyType) const override
    {
        const auto found = balances.find(moneyType);
        return found == balances.end() ? 0 : found->second;
    }
    // Joins and leaves go into one vector, which keeps their order relative to each other. The
    // join flag tells them apart, as a join without a password has the same empty text as a leave.
    void requestJoinWaitList(uint32_t tableId, const lum::base::CStringUtf8& password, const void*) override
    {
        waitListRequests.push_back({tableId, true, password.c_str()});
    }
    void requestLeaveWaitList(uint32_t tableId, const void*) override
    {
        waitListRequests.push_back({tableId, false, ""});
    }

    bool isTableServerConnected(uint32_t tableId) const override
    {
        return connectedTables.count(tableId) != 0;
    }
    int connectionQuality() const override { return quality; }
    lum::base::CStringUtf8 productTitle() const override { return title; }
    bool hasEndpoint(const lum::base::CStringUtf8& key) const override
    {
        return endpoints.count(key.c_str()) != 0;
    }

    // By default the model is ready and both connections are up, but nobody is logged in and the
    // player id is 0. A test about a logged-in player sets both loggedIn and player, because
    // neither follows from the other.
    bool ready = true;
    bool loggedIn = false;
    std::set<uint32_t> connectedTables;
    int quality = 0;
    lum::base::CStringUtf8 title;
    std::set<std::string> endpoints;
    uint32_t player = 0;
    bool lobbyConnected = true;
    bool appServer = true;
    bool appConnected = true;
    std::set<int> pending;
    std::vector<CTablesRequest> tablesRequests;
    std::vector<int32_t> tournamentsRequests;
    std::vector<uint32_t> playerTournamentsRequests;
    std::vector<int> posted;
    std::vector<uint32_t> postedObjects;
    int32_t vip = 0;
    uint32_t avatar = 0;
    struct CWaitListRequest
    {
        uint32_t tableId;
        bool join;
        std::string password;
    };
    std::vector<uint32_t> tableStateRequests;
    int lobbyStateRequests = 0;
    Poker::cdm::CLobbyStateInfo figures;
    int32_t lobbyState_ = 0;
    int32_t appState = 0;
    int64_t clockOffset = 0;
    lum::base::CStringUtf8 name;
    std::map<int32_t, int64_t> balances;
    std::vector<CWaitListRequest> waitListRequests;
    Poker::cdm::CTablesStore tables{nullptr};
    Poker::cdm::CTournamentsStore tournaments{nullptr};
};

// Makes a message of the named protocol type with no field set here. The name has to be a
// registered one, because the type found is dereferenced at once for its id.
inline std::unique_ptr<Poker::CMessage> message(const char* type)
{
    // The flag is shared by all callers of this inline function in the program, so the check below
    // runs once per process, and a second thread waits until it is done.
    static std::once_flag once;
    std::call_once(once,
                   []
                   {
                       // Finding "Result" is taken as the sign that other code in the process has
                       // registered the catalogue already; it is then not registered a second
                       // time.
                       if (CProtocol::instance().messageType("Result") == nullptr)
                           Poker::catalogue::registerCatalogue(CProtocol::instance());
                   });
    return CProtocol::instance().createMessage(nullptr, CProtocol::instance().messageType(type)->id());
}

// For example, table(7, 2) is "Table 7" of game type 2 with 6 seats, no players and no flags. Its
// money type 'P' is the one the model gives as the default.
inline Poker::CTableInfo table(uint32_t id, int32_t gameType, uint32_t flags = 0, uint64_t players = 0)
{
    Poker::CTableInfo t;
    t.m_tableId = id;
    t.m_gameType = gameType;
    t.m_flags = flags;
    t.m_moneyType = 'P';
    t.m_seats = 6;
    t.m_plrs = players;
    t.m_name = "Table " + lum::base::CStringUtf8::fromUInt32(id, 10);
    return t;
}

inline Poker::CTournamentInfo tournament(uint32_t id, int32_t type, const char* name, int32_t prizes = 'T',
                                         uint32_t flags = 0)
{
    Poker::CTournamentInfo t;
    t.m_id = id;
    t.m_tournamentType = type;
    t.m_name = name;
    t.m_prizeDistribution = prizes;
    t.m_flags = flags;
    t.m_moneyType = 'P';
    // The id becomes the second digit of the hour: id 3 starts at 13:00:00. Ids 0 to 9 give the
    // hours 10 to 19, so the order of starts is the order of ids; an id of two digits would make
    // an hour of three.
    t.m_start = "2026-12-20 1" + lum::base::CStringUtf8::fromUInt32(id, 10) + ":00:00";
    return t;
}

// A "TablesList" reply; to a "GetTablesList" of the game type unless it is below 0.
inline std::unique_ptr<Poker::cdm::CNotification> tablesReply(int gameType, uint32_t objectId = 0)
{
    auto n = std::make_unique<Poker::cdm::CNotification>(Poker::cdm::CNotification::ntResponse);
    n->setObjectId(objectId);
    n->setMessage(message("TablesList"));
    // Game type 0 still gets a request, so tablesReply(0) and tablesReply(-1) differ: the latter
    // has no second message at all.
    if (gameType >= 0)
    {
        auto request = message("GetTablesList");
        request->set<int>("gameType", gameType);
        n->setSecondMessage(std::move(request));
    }
    return n;
}

// The ids are sorted so that a comparison does not depend on the order in which the lobby holds
// its tables.
inline std::vector<uint32_t> takenIds(Poker::forms::CMainLobby& lobby)
{
    std::vector<uint32_t> ids;
    for (const auto& t : lobby.tables().m_vInfo)
        ids.push_back(t.m_tableId);
    std::sort(ids.begin(), ids.end());
    return ids;
}

// Unlike takenIds this keeps the order of the filtered list, so a test can check the sorting along
// with the filtering.
inline std::vector<uint32_t> shownTournaments(Poker::forms::CMainLobby& lobby)
{
    std::vector<uint32_t> ids;
    for (size_t i = 0; i < lobby.tournaments().FltCount(); ++i)
        ids.push_back(lobby.tournaments().FltAt(i).m_id);
    return ids;
}

// The name filter's line edit, and keystrokes into it as a player types them.
inline QLineEdit* nameEdit(Poker::forms::CMainLobby& lobby)
{
    // The control's Qt object may be the line edit itself or a parent of it, so the cast is tried
    // before the search among the children. The result is null when neither finds one.
    QObject* object = Poker::scl::WIN(&lobby.nameFilter())->qObject();
    auto* edit = qobject_cast<QLineEdit*>(object);
    return edit ? edit : object->findChild<QLineEdit*>();
}

inline void typeName(Poker::forms::CMainLobby& lobby, const char* text)
{
    QLineEdit* edit = nameEdit(lobby);
    // A failed assertion returns from this helper alone, which is why it returns void; the calling
    // test is marked as failed but runs on.
    ASSERT_NE(edit, nullptr);
    QTest::keyClicks(edit, text);
}

class MainLobbyLists : public MainLobby
{
protected:
    MainLobbyLists()
    {
        Poker::forms::setMainLobbyModel(&m_model);
        // The element type is spelled out because the filters are of different classes, and a
        // braced list of mixed pointers has no common type to deduce.
        for (Poker::utils::TTFilter* f : std::initializer_list<Poker::utils::TTFilter*>{
                 &Poker::utils::tablesFilter(), &Poker::utils::chineseTablesFilter(),
                 &Poker::utils::chineseOFTablesFilter(), &Poker::utils::tournamentsFilter(),
                 &Poker::utils::sitAndGoTournamentsFilter(), &Poker::utils::spinAndGoTournamentsFilter(),
                 &Poker::utils::playerTournamentsFilter()})
        {
            f->reset();
            f->m_useAdvancedOptions = false;
            f->m_useMoneyType = false;
            f->m_moneyType = '_';
        }
    }
    ~MainLobbyLists() override
    {
        // The lobby has to go here and not with the base class: m_model is destroyed before the
        // base's members, so a lobby left to the base would outlive the model it works with.
        m_lobby.reset();
        Poker::forms::setMainLobbyModel(nullptr);
    }
    // The tab index made current as the lobby's navigation makes it.
    static void showTab(Poker::forms::CMainLobby& lobby, int index) { lobby.showTabIndex(index); }
    // Handlers may post further events, so several passes are made. Each is limited to about 10
    // ms, which bounds the whole call at roughly 50 ms plus whatever the last handler takes.
    static void runPosted()
    {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }

    CListModel m_model;
};

} // namespace lobbytest
