// The common table window: construction, set-up for a table, the window's start-up, skin reloads,
// child panels and destruction.
#include "forms/table/window/ctabledialogcommon.h"
#include "forms/table/play/tablecontrols.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "cdm/cplayeraccount.h"
#include "clientcore/appmanager/cappgameoptions.h"
#include "clientcore/appmanager/cappgameoptionsmodel.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappplayerlimits.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/cfavoriteseats.h"
#include "clientcore/settings/cappsettings.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cwidgetactionbutton.h"
#include "gui/ui/ipokerpanel.h"
#include "logic/cgameparameters.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/base/eexception.h"
#include "lum/logging/clogger.h"
#include "scl/ui/ibutton.h"
#include "scl/ui/iform.h"
#include "scl/ui/istatic.h"
#include "table/cforegroundqueue.h"
#include "table/cgamedatahelperbase.h"
#include "table/chat/lobbychatprocessor.h"
#include "table/chat/tableinformationwriter.h"
#include "table/chat/tablestatisticswriter.h"
#include "table/ctablegraphicsscenebase.h"
#include "utils/ichatservices.h"
#include "utils/qtpokerutils.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

lum::base::logging::CLogger s_tableCommonLogger("Client.TableCommon");

namespace
{

// The function object lives inside the function, so it is built on the first call and can be set
// at any point of start-up, whatever the order in which other statics are built. It stays empty
// until setGameOptionsSource() fills it, and calling an empty std::function throws, so callers
// test it first.
std::function<const cc::CGameOptionValues*()>& gameOptionsSource()
{
    static std::function<const cc::CGameOptionValues*()> source;
    return source;
}

// Same holder pattern as gameOptionsSource(). The session is an argument of the stored function,
// not captured here, so one replacement can answer for windows of different sessions.
std::function<ITableWindowServices*(cdm::IClientSessionState*)>& servicesSource()
{
    static std::function<ITableWindowServices*(cdm::IClientSessionState*)> source;
    return source;
}

// The window's requests through the client data model.
class CDataModelTableServices : public ITableWindowServices
{
public:
    // Keeps a reference to the model and no copy, so the model has to outlive this object.
    explicit CDataModelTableServices(cdm::CClientDataModel& model) : m_model(model) {}
    bool isLoggedIn() override { return m_model.isAuthorized(); }
    // Writes limits only on success. Without an application manager, without known limits or with
    // nobody logged in it returns false and the caller's structure keeps what it held.
    bool playerLimits(Poker::CPlayerLimitsInfo& limits) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        const cc::CAppPlayerLimits* known = manager != nullptr ? manager->playerLimits() : nullptr;
        if (known == nullptr || !m_model.isAuthorized())
            return false;
        limits = known->playerLimits();
        return true;
    }
    CStringUtf8 playerName() override
    {
        const cdm::CAccountInfo account = m_model.account().info();
        return utils::pickTranslatedName(account.nickName, account.displayName);
    }
    // The kind tells which sort of id is passed: initTable() sends 1 with a tournament id and 0
    // with a table id.
    cdm::CServerRef gameServer(uint32_t objectId, int kind) override
    {
        return m_model.gameServers().referenceFor(objectId, kind);
    }
    void subscribeTournament(uint32_t tournamentId, const void* requester) override
    {
        m_model.requestSubscribeTournament(tournamentId, requester, false);
    }
    void playerInTournamentStatus(uint32_t tournamentId, uint32_t entryIdx, const void* requester) override
    {
        m_model.requestPlayerInTournamentStatus(tournamentId, entryIdx, requester);
    }
    void clubTableParticipationRequests(uint32_t clubId, uint32_t tableId, const void* requester) override
    {
        m_model.requestClubTableParticipationRequestList(clubId, tableId, requester);
    }
    void handsHistory(uint32_t tableId, const void* requester) override
    {
        m_model.requestHandsHistory(tableId, requester);
    }
    void sitDownBuyInRange(uint32_t tableId, const void* requester) override
    {
        m_model.requestTableSitDownBuyInRange(tableId, requester);
    }
    void tableState(uint32_t tableId, const void* requester) override
    {
        m_model.requestTableState(tableId, requester);
    }
    void subscribeTable(uint32_t tableId, uint32_t entryIdx, const CStringUtf8& password,
                        const void* requester) override
    {
        m_model.requestSubscribeTable(tableId, entryIdx, password, requester);
    }
    CStringUtf8 tablePassword(uint32_t tableId) override { return m_model.tablesStore()->getText(tableId); }
    void setPendingExtraEntry(uint32_t tableId, uint32_t entryIdx) override
    {
        m_model.setPendingExtraEntry(tableId, entryIdx);
    }
    bool takePendingExtraEntry(uint32_t tableId, uint32_t entryIdx) override
    {
        return m_model.takePendingExtraEntry(tableId, entryIdx);
    }
    // Takes no requester from the caller: both requests go out under the application manager's
    // requester, or under null when there is no manager. The two lists are asked for together, the
    // general one and the one of the logged-in player.
    void refreshTournamentLists() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        const void* requester = manager != nullptr ? manager->requester() : nullptr;
        m_model.requestTournamentsList(-1, requester);
        m_model.requestPlayerTournaments(m_model.playerId(), requester);
    }
    // Goes through the application manager when there is one and straight to the model otherwise,
    // with the same arguments, so the request is made in both cases.
    void lobbyTournamentInfo(uint32_t tournamentId, const void* requester) override
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->requestLobbyTournamentInfo(tournamentId, requester);
        else
            m_model.requestLobbyTournamentInfo(tournamentId, requester);
    }
    void balanceWithTableStacks(int32_t moneyType, const void* requester) override
    {
        m_model.requestBalanceWithTableStacks(moneyType, requester);
    }
    // Has no fallback to the model: without an application manager nothing is sent, and the caller
    // gets no sign of it.
    void registerAgain(uint32_t tournamentId, const void* requester) override
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->registerInTournamentById(tournamentId, m_model.playerId(), requester);
    }
    void addSeatCash(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx, int64_t amount,
                     const void* requester) override
    {
        m_model.requestAddSeatCash(tableId, entryIdx, seatIdx, amount, requester);
    }
    // A null field2 selects the search by one field, and value2 is then ignored. The model takes
    // each value before its field name, the reverse of the order here, so take care when changing
    // the arguments. The selector is 2 for game server requests and 1 for the others.
    bool hasPendingRequest(int typeId, const char* field1, int64_t value1, const char* field2, int64_t value2,
                           bool gameServer) override
    {
        const int selector = gameServer ? 2 : 1;
        if (field2 == nullptr)
            return m_model.hasPendingRequestWithField(typeId, value1, field1, selector);
        return m_model.hasPendingRequestWithFields(typeId, value1, field1, value2, field2, selector);
    }
    int64_t balance(int32_t moneyType) override { return m_model.account().money(moneyType); }
    bool antiBotSwitchOn() override { return m_model.miniConfig().antibotEnabled(); }
    // A missing manager counts as an answered check, so a window running without one is not held
    // up by it.
    bool antiBotPassed() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager == nullptr || manager->antiBotAnswered();
    }
    int64_t antiBotWaitSeconds() override { return m_model.miniConfig().antibotPromptSeconds(); }
    // A cap of 0 means no limit. Otherwise the count must still be below the cap: with a cap of 3,
    // two prompts shown give true and three give false. The count is kept by the application
    // manager, so the tables share it and do not each have their own.
    bool antiBotPromptLeft() override
    {
        const uint32_t cap = m_model.miniConfig().antibotPromptsPerSession();
        cc::CAppManager* manager = cc::CAppManager::instance();
        return cap == 0 || manager == nullptr || manager->antiBotPromptsShown() < int(cap);
    }
    // To be called for each prompt that is really shown, since antiBotPromptLeft() relies on the
    // manager's count.
    void antiBotPromptShown() override
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->countAntiBotPrompt();
    }
    int64_t jackpotAmount() override { return m_model.credentials().lobbyState().badBeatJackpot; }
    int32_t jackpotMoneyType() override { return m_model.miniConfig().jackpotMoneyType(); }
    // The object id is set before the push because the queue takes ownership: after std::move the
    // local pointer is null.
    void postNotification(int kind, uint32_t objectId) override
    {
        auto notification = std::make_unique<cdm::CNotification>(kind);
        notification->setObjectId(objectId);
        m_model.notificationQueue().push(std::move(notification));
    }
    // Turns the store's kNoSeat marker into -1. The comparison is made on the unsigned value
    // before the cast to int, so callers need to know only the one marker. A missing manager or a
    // missing seat store gives -1 as well.
    int favouriteSeatPosition(uint64_t seats) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        if (manager == nullptr || manager->favoriteSeats() == nullptr)
            return -1;
        const uint32_t seat = manager->favoriteSeats()->seatFor(int32_t(seats));
        return seat == cc::CFavoriteSeats::kNoSeat ? -1 : int(seat);
    }
    // --- player actions and seat options ---
    void playAction(uint32_t tableId, uint32_t entryIdx, int32_t action, int64_t funds,
                    const std::vector<int32_t>& cardIndexes, const void* requester) override
    {
        m_model.requestPlayAction(tableId, entryIdx, action, funds, cardIndexes, requester);
    }
    void playerCommand(uint32_t tableId, uint32_t entryIdx, int32_t command,
                       const std::vector<int32_t>& cardIndexes, const void* requester) override
    {
        m_model.requestPlayerGameCommand(tableId, entryIdx, command, cardIndexes, requester);
    }
    bool configFlag(const char* key) override
    {
        return cc::CAppGameOptionsModel::configFlag(m_model.miniConfig(), key);
    }
    void sitOutNextBigBlindAtAllTables() override
    {
        if (cc::CAppManager* manager = cc::CAppManager::instance())
            manager->tableDialogs().sitOutNextBigBlindAtAllTables();
    }
    bool hasTableWithSitOutNextBigBlind() override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        return manager != nullptr && manager->tableDialogs().hasTableWithSitOutNextBigBlind();
    }

    // --- taking a seat ---
    void reserveSeat(uint32_t tableId, int32_t seatIdx, const void* requester) override
    {
        m_model.requestReserveSeat(tableId, seatIdx, requester);
    }
    void unreserveSeat(uint32_t tableId, const void* requester) override
    {
        m_model.requestUnreserve(tableId, requester);
    }
    void sitDown(uint32_t tableId, uint32_t entryCount, int32_t seatIdx, int64_t cash,
                 const CStringUtf8& password, const cdm::CSitDownConversion& conversion,
                 uint32_t paymentClubId, const void* requester) override
    {
        m_model.requestSitDown(tableId, entryCount, seatIdx, cash, password, requester, conversion,
                               paymentClubId);
    }
    // withConversion only chooses between two model requests; the table, entry, seat and password
    // go to both unchanged.
    void seatReconnect(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx, const CStringUtf8& password,
                       bool withConversion, const void* requester) override
    {
        if (withConversion)
            m_model.requestSeatReconnect(tableId, entryIdx, seatIdx, password, requester);
        else
            m_model.requestSeatReconnectWithoutConversion(tableId, entryIdx, seatIdx, password, requester);
    }
    void addSeatCashConverted(uint32_t tableId, uint32_t entryIdx, int32_t seatIdx, int64_t amount,
                              const cdm::CSitDownConversion& conversion, const void* requester) override
    {
        m_model.requestAddSeatCash(tableId, entryIdx, seatIdx, amount, requester, conversion);
    }
    // False means that no conversion is needed, and the structure is then left as the caller
    // prepared it. On true the rate and its precision are stored together as accepted values, and
    // they must stay a pair, because the rate is read with that precision.
    bool sitDownConversion(int32_t moneyType, int64_t amount, cdm::CSitDownConversion& conversion) override
    {
        cdm::CCurrencyExchangeRateInfoEx rate;
        if (!m_model.needsCurrencyConversionForAmount(moneyType, amount, rate))
            return false;
        conversion.useCurrencyConversion = true;
        conversion.srcCurrencyId = rate.m_cf;
        conversion.acceptedExchangeRate = rate.m_er;
        conversion.acceptedPrecision = rate.m_prec;
        return true;
    }
    // The store answers with a signed number, and anything not above zero becomes 0, meaning no
    // club. Without the test a -1 would be cast to 4294967295 and pass for a real club id.
    uint32_t tablePaymentClub(uint32_t tableId) override
    {
        const int32_t club = m_model.clubsStore().getTablePaymentClub(tableId);
        return club > 0 ? uint32_t(club) : 0;
    }
    // The amount is written whenever options exist, even if quick seating is switched off, so
    // callers have to go by the return value and not by a changed amount. Without options the
    // amount is left alone.
    bool quickSeating(int64_t& amountInBb) override
    {
        cc::CAppManager* manager = cc::CAppManager::instance();
        const cc::CAppGameOptions* options = manager != nullptr ? manager->gameOptions() : nullptr;
        if (options == nullptr)
            return false;
        amountInBb = options->quickSeatingAmountInBb();
        return options->isQuickSeatingEnabled();
    }
    bool hasPendingRequestOfType(int typeId) override { return m_model.hasPendingRequest(typeId, 0); }

private:
    cdm::CClientDataModel& m_model;
};

using tablecontrols::control;
using tablecontrols::label;

} // namespace

// Gives null for a null session and for a session that is not a CClientDataModel, since
// dynamic_cast yields null in both cases. The returned object belongs to the map below, so callers
// must not delete it.
ITableWindowServices* ITableWindowServices::forSession(cdm::IClientSessionState* session)
{
    auto* model = dynamic_cast<cdm::CClientDataModel*>(session);
    if (model == nullptr)
        return nullptr;
    // One adapter is kept per model and handed out again on later calls. The map holds it through
    // a unique_ptr, so the address given to callers does not change when other models are added.
    static std::map<cdm::CClientDataModel*, std::unique_ptr<CDataModelTableServices>> services;
    auto& entry = services[model];
    if (!entry)
        entry = std::make_unique<CDataModelTableServices>(*model);
    return entry.get();
}

// Replaces the application's options for the windows that ask afterwards. Passing an empty
// function brings the application's own options back, because the readers test the source before
// using it. While a source is set, InitDialog() does not attach the window to the application's
// options.
void CTableDialogCommon::setGameOptionsSource(std::function<const cc::CGameOptionValues*()> source)
{
    gameOptionsSource() = std::move(source);
}

// Takes effect at once for open windows too, because services() consults the source on each call
// and does not keep its answer. An empty function restores the lookup by session.
void CTableDialogCommon::setServicesSource(
    std::function<ITableWindowServices*(cdm::IClientSessionState*)> source)
{
    servicesSource() = std::move(source);
}

// Only makes the control objects and the lobby chat processor; the writers for statistics and
// table information come later, in initTable(). The processor is given the raw pointer of
// m_lobbyChatWindow, and members are initialised in the order of their declaration, not of this
// list, so m_lobbyChatWindow has to be declared before m_lobbyChatProcessor in the class.
CTableDialogCommon::CTableDialogCommon(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       gui::CPokerDialogsHolder* ownerHolder,
                                       const CTableInfoPermanent& table)
    : gui::CTableDialogBase(dataModel, pump, ownerHolder, table),
      m_antiBotStartTime(lum::base::systemClock().nowMicroseconds()), m_chatHistory(table.m_tableId),
      m_btnGoto(control<scl::IButton>(this)), m_btnHome(control<scl::IButton>(this)),
      m_btnBack(control<scl::IButton>(this)), m_btnBackAnywhere(control<scl::IButton>(this)),
      m_btnStandUp(control<scl::IButton>(this)), m_btnConfirmPlaying(control<scl::IButton>(this)),
      m_btnTakeRandomSeat(control<scl::IButton>(this)), m_btnSitOut(control<scl::IButton>(this)),
      m_btnMenu(control<scl::IButton>(this)), m_btnAccount(control<scl::IButton>(this)),
      m_btnWallet(control<scl::IButton>(this)), m_btnTournamentInfo(control<scl::IButton>(this)),
      m_btnTableInfo(control<scl::IButton>(this)), m_btnExpandChat(control<scl::IButton>(this)),
      m_btnExpandChatWithIndicator(control<scl::IButton>(this)),
      m_btnExpandLobbyChat(control<scl::IButton>(this)), m_btnExpandTableChat(control<scl::IButton>(this)),
      m_btnRabbitHunting(control<scl::IButton>(this)), m_btnRequestAction(control<scl::IButton>(this)),
      m_btnAddMoney(control<scl::IButton>(this)), m_btnReplay(control<scl::IButton>(this)),
      m_btnResumeClub(control<scl::IButton>(this)), m_lblLobbyChatUnread(label()),
      m_lblTableChatUnread(label()), m_chatWindow(control<scl::IRichEdit>(this)),
      m_lobbyChatWindow(control<scl::IRichEdit>(this)), m_chatEdit(control<scl::IRichEdit>(this)),
      m_btnEmoticons(control<scl::IButton>(this)), m_chkDealerChat(control<scl::ICheckBox>(this)),
      m_noteWindow(control<scl::IRichEdit>(this)), m_cmbPlayers(control<scl::IComboBox>(this)),
      m_statWindow(control<scl::IRichEdit>(this)), m_btnResetStat(control<scl::IButton>(this)),
      m_infoWindow(control<scl::IRichEdit>(this)), m_btnRebuyAddon1(control<scl::IButton>(this)),
      m_btnRebuyAddon2(control<scl::IButton>(this)), m_btnRebuyAddon3(control<scl::IButton>(this)),
      m_chkSitOut(control<scl::ICheckBox>(this)), m_hintSitDown(label()), m_lblLevelTitle(label()),
      m_lblLevel(label()), m_lblCurBlindTitle(label()), m_lblCurBlind(label()), m_lblNextBlindTitle(label()),
      m_lblNextBlind(label()), m_lblLevelTimeTitle(label()), m_lblLevelTime(label()),
      m_lblBreakTimeTitle(label()), m_lblBreakTime(label()), m_lblPlayTime(label()),
      m_lblLateRegistrationTime(label()), m_popupInfo(label()), m_btnTabChat(control<scl::IButton>(this)),
      m_btnTabNotes(control<scl::IButton>(this)), m_btnTabStat(control<scl::IButton>(this)),
      m_btnTabInfo(control<scl::IButton>(this)), m_btnJoinWaitList(control<scl::IButton>(this)),
      m_btnLeaveWaitList(control<scl::IButton>(this)), m_lblWaitListState(label()),
      m_chkAutoRebuy(control<scl::ICheckBox>(this)), m_chkAutoRebuy2x(control<scl::ICheckBox>(this)),
      m_chkAutoAddon(control<scl::ICheckBox>(this)), m_lblRebuyTimerTitle(label()), m_lblRebuyTimer(label()),
      m_lblRebuyNumberTitle(label()), m_lblRebuyNumber(label()), m_chkSound(control<scl::ICheckBox>(this)),
      m_chkSharePrize(control<scl::ICheckBox>(this)), m_lblSharePrizeComment(label()),
      m_lblSharePrize(label()), m_lblReadyToSharePrizeComment(label()), m_lblReadyToSharePrize(label()),
      m_btnTableSkins(control<scl::IButton>(this)), m_lblClubAutoResumeTitle(label()),
      m_stConnectionState(label()), m_btnAuthorizedToBuyIn(control<scl::IButton>(this)),
      m_lblAuthorizedToBuyInNotice(label()), m_lblPrizePool(label()),
      m_btnGameResults(control<scl::IButton>(this)), m_chkInsurance(control<scl::ICheckBox>(this)),
      m_lobbyChatProcessor(std::make_unique<utils::CLobbyChatProcessor>(this, m_lobbyChatWindow.get())),
      m_btnRebuyThreshold(control<scl::IButton>(this)), m_btnShowMiniGames(control<scl::IButton>(this)),
      m_btnHideMiniGames(control<scl::IButton>(this))
{
}

CTableDialogCommon::~CTableDialogCommon()
{
    // No option change may reach a window being taken apart.
    detach();
    // A destructor is noexcept by default, so an exception leaving it would end the whole program.
    // Both handlers therefore log the failure and let the destruction go on; the second one
    // catches what is not a std::exception.
    try
    {
        if (isWindow())
        {
            // Leaves the foreground queue before the window is destroyed, so that the queue holds
            // no pointer to a window that is gone.
            gui::CForegroundQueue::instance().remove(this);
            destroyWindow();
        }
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_tableCommonLogger, CStringUtf8("Closing the table window: ") + e.what());
    }
    catch (...)
    {
        LUM_LOG_ERROR(s_tableCommonLogger, "Closing the table window failed");
    }
    m_timeBankButton = nullptr;
    m_actionButtons.clear();
}

// May return null, for instance for a session of another type, so callers test the result before
// each use. It is looked up anew each time, which keeps it in step with the session and with a
// source set later.
ITableWindowServices* CTableDialogCommon::services() const
{
    cdm::IClientSessionState* session = m_notificationSink.dataModelPtr();
    if (servicesSource())
        return servicesSource()(session);
    return ITableWindowServices::forSession(session);
}

// The running game's parameters win over the table description; the description answers only while
// there is no data helper.
int32_t CTableDialogCommon::gameType() const
{
    return m_dataHelper ? m_dataHelper->gameParams().m_gameType : m_tableInfo.m_gameType;
}

// Falls back to the table description also when the data helper exists but still reports type 0, a
// case that gameType() alone passes on as 0.
bool CTableDialogCommon::isChineseGame() const
{
    const int32_t g = gameType() != 0 ? gameType() : m_tableInfo.m_gameType;
    return CGameParameters::isChineseFamilyGame(g);
}

// Accepts null, so results of scl::WIN() and of dynamic_cast can be passed in directly. False
// covers both a control that does not exist and one whose window has not been created, which
// depends on the skin in use.
bool CTableDialogCommon::hasWindowOf(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// --- set-up ------------------------------------------------------------------------------------

void CTableDialogCommon::initTable(const CTableInfoPermanent& table, int playerEntryIdx, bool isReplay)
{
    // Has to come first: both writers below are built from the raw m_dataHelper pointer. If the
    // helper is ever replaced, the writers must be rebuilt with it, or they would go on using the
    // old one.
    setupGameData(table, playerEntryIdx, isReplay);
    m_statisticsPresenter =
        std::make_unique<utils::CTableStatisticsWriter>(m_dataHelper.get(), this, m_statWindow.get());
    m_tableInfoPresenter = std::make_unique<utils::CTableInformationWriter>(m_dataHelper.get(), &resLoader(),
                                                                            this, m_infoWindow.get());
    // A nonzero tournament id decides the server, otherwise the table id does. With m_tour 500 the
    // call is gameServer(500, 1); with m_tour 0 and table 42 it is gameServer(42, 0). Without
    // services m_serverRef keeps its earlier value.
    if (ITableWindowServices* s = services())
        m_serverRef = table.m_tour != 0 ? s->gameServer(table.m_tour, 1) : s->gameServer(table.m_tableId, 0);
    // Replaces the creation time stored by the constructor. updateAccountButton() puts the same 0
    // here when nobody is logged in.
    m_antiBotStartTime = 0;
    m_chatHistory.setMessageFormat(getText("dlg.table.chat-history-one-message-format"));
}

// A set source has the last word: if it returns null, the application's options are not tried. The
// pointer leads to the live values and not to a copy, and InitDialog() relies on that when it
// compares addresses.
const cc::CGameOptionValues* CTableDialogCommon::appGameOptionValues()
{
    if (gameOptionsSource())
        return gameOptionsSource()();
    if (cc::CAppManager* manager = cc::CAppManager::instance(); manager && manager->gameOptions())
        return &manager->gameOptions()->values();
    return nullptr;
}

void CTableDialogCommon::InitDialog()
{
    // The window listens to the player's options while it is open, so a change made meanwhile (the
    // hot keys ticked in the options, the server's copy arriving) reaches it, not only the values
    // it was opened with.
    if (!gameOptionsSource())
        if (cc::CAppManager* manager = cc::CAppManager::instance(); manager && manager->gameOptions())
            attachTo(*manager->gameOptions(),
                     "table@" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    const cc::CGameOptionValues* options = appGameOptionValues();
    // The hot keys are handed over before the base class starts the window up; the other options
    // follow only once the window is known to exist.
    if (options != nullptr)
        setTableHotKeys(options->tableHotKeys);

    // The window may not exist after the base start-up. Everything below works on its controls, so
    // the method ends here in that case, and then no requests are sent and no timer is started.
    gui::CTableDialogBase::InitDialog();
    if (!isWindow())
        return;

    if (options != nullptr)
    {
        const cc::CGameOptionValues& v = *options;
        setAnimation(v.animation);
        setSound(v.sound);
        setAutoOpenTable(v.autoOpenTable);
        setDisplayBetAmounts(v.displayBetAmounts);
        setBetOnEnterPressed(v.betOnEnterPressed);
        setDisableStatistics(v.disableStatistics);
        setMuckLosingHand(v.muckLosingHand);
        setAutoPostAnte(v.autoPostAnte);
        setRunItTwice(v.runItTwice);
        setBankUp(v.bankUp);
        setHideOtherPlayersBankUp(v.hideOtherPlayersBankUp);
        setDisablePopUpChatMessages(v.disablePopUpChatMessages);
        setDisableDealerChatMessages(v.disableDealerChatMessages);
        setAutoStraddle(v.autoStraddle);
        setLockTableOrientation(v.lockTableOrientation);
        setActivateWheelEventForRatesSlider(v.activateWheelEventForRatesSlider);
        setRatesSliderWheelStepEqualBB(v.ratesSliderWheelStepEqualBB);
        setShowRatesSliderButtons(v.showRatesSliderButtons);
        setChangeCashButtons(v.changeCashButtons);
        // Compares addresses, not contents. If v is the very object behind values(), the
        // per-player setters could change the containers that these loops are walking, and there
        // would be nothing to carry over. The lists are copied only from a different object.
        if (&v != &values())
        {
            for (const auto& [player, hide] : v.hiddenAvatars)
                setHidePlayerAvatar(player, hide);
            for (const auto& [player, colour] : v.avatarBacklights)
                setPlayerAvatarBacklight(player, colour);
            for (const auto& [player, block] : v.blockedChat)
                setBlockPlayerChatMessages(player, block);
            for (const auto& [player, hide] : v.hiddenPopupChat)
                setHidePlayerPopupChatMessages(player, hide);
        }
        setUseFoldAsFastFold(v.useFoldAsFastFold);
        // A stored 0 means that no order was chosen and becomes 2; other values pass unchanged, so
        // 1 stays 1.
        setChinesePocketCardsSortOrder(v.chinesePocketCardsSortOrder == 0 ? 2
                                                                          : v.chinesePocketCardsSortOrder);
    }

    selectSideTab(m_tabButtons.getPushedID());
    ITableWindowServices* s = services();
    if (isTournament())
    {
        updateTournamentLevelTexts();
        updateWindowCaption();
        if (s != nullptr)
        {
            // The window passes itself as the requester, which is how isOwnRequestResult() later
            // recognises the answers meant for it.
            s->subscribeTournament(m_tableInfo.m_tour, this);
            s->playerInTournamentStatus(m_tableInfo.m_tour, uint32_t(playerEntryIdx()), this);
        }
    }
    else if (m_tableInfoPresenter)
        m_tableInfoPresenter->refresh();

    onLobbyStateUpdated();
    // Drawing the first state can end with the window closed, hence the second isWindow() test
    // right after it.
    applyCurrentDrawingState();
    if (!isWindow())
        return;
    // Hand labels need a hand: game id 0 means that none has been drawn yet.
    if (m_dataHelper && drawingState().m_gameId != 0)
        updateHandLabels();

    updateAccountButton();
    // Table chat becomes the chosen chat source before the unread counters are worked out.
    m_chatSourceButtons.push(kTableChatSourceId);
    updateUnreadChatCounters();
    if (hasWindowOf(scl::WIN(m_lobbyChatWindow.get())))
    {
        m_lobbyChatProcessor->init();
        m_lobbyChatProcessor->refreshView();
    }
    // True marks a call made by the window itself, here and after a skin reload; a click by the
    // player passes false.
    if (hasWindowOf(scl::WIN(m_btnExpandChat.get())))
        expandChatButtonClicked(true);

    if (s != nullptr && m_dataHelper && m_dataHelper->isReplay() && s->isLoggedIn())
        s->handsHistory(m_tableInfo.m_tableId, this);
    // Asked only at a club table, and only for a player who may confirm buy-ins.
    if (s != nullptr && m_tableInfo.m_club != 0 && mayConfirmBuyIns())
        s->clubTableParticipationRequests(m_tableInfo.m_club, m_tableInfo.m_tableId, this);
    // Started last, so the watchdog does not tick while the window is being set up, and it does
    // not run at all if one of the early returns was taken.
    setTimer(kWatchdogTimer, kWatchdogMs, true);
}

void CTableDialogCommon::applyCurrentDrawingState()
{
    // Held while the first state is drawn, so that no buy-in prompt opens meanwhile; the
    // player's animation option comes back also when a step throws.
    struct CRestore
    {
        CTableDialogCommon& window;
        bool animation;
        // Runs on each way out, including the early return when there is no data helper, so the
        // flag that holds back buy-in prompts cannot stay set.
        ~CRestore()
        {
            window.setAnimation(animation);
            window.m_seatCashDialogOpen = false;
        }
    } restore{*this, isAnimationEnabled()};
    // The animation option was read into restore just before this. Reading it after
    // setAnimation(false) would save false, and the player's choice would be lost.
    m_seatCashDialogOpen = true;
    if (!m_dataHelper)
        return;
    // Jumps to the newest known state and then draws it with animation off, so a player opening a
    // table in the middle of a hand sees the present position and not a replay of the steps that
    // led to it.
    m_dataHelper->positionAtLatest();
    setAnimation(false);
    moveToNextStep(false);
}

// Brings the window in line with the login state. Logged in, it tries to get the player's seat
// back and shows the name; logged out, it resets the anti-bot check to 3 attempts and drops the
// collected player statistics. Missing services count as logged out.
void CTableDialogCommon::updateAccountButton()
{
    ITableWindowServices* s = services();
    const bool loggedIn = s != nullptr && s->isLoggedIn();
    scl::IWindow* account = scl::WIN(m_btnAccount.get());
    if (loggedIn)
    {
        reclaimSeat();
        if (hasWindowOf(account))
            account->setText(
                lum::base::formatPlaceholders(getText("dlg.mainlobby.btn-account"), s->playerName()));
    }
    else
    {
        m_antiBotStartTime = 0;
        m_antiBotAttemptsLeft = 3;
        while (!m_playersStatistic.empty())
            m_playersStatistic.pop_back();
        if (hasWindowOf(account))
            account->setText(getText("dlg.mainlobby.btn-login"));
    }
    // Comes after both branches, so the controls are enabled from the login state just applied.
    enableControlsNow();
}

void CTableDialogCommon::updateUnreadChatCounters()
{
    const auto update = [](scl::IStatic* label, scl::IButton* source, uint32_t count)
    {
        scl::IWindow* window = scl::WIN(label);
        if (!hasWindowOf(window))
            return;
        // At zero the old text may stay, because the label is hidden a few lines below.
        if (count != 0)
            window->setText(CStringUtf8::fromUInt32(count));
        scl::IWindow* button = scl::WIN(source);
        // The label is shown only beside a visible button. With 3 unread messages and a hidden
        // button the text becomes "3" but the label stays hidden.
        window->showWindow(count != 0 && hasWindowOf(button) && !button->isHidden());
    };
    const utils::IChatServices* chat = utils::chatServices();
    update(m_lblLobbyChatUnread.get(), m_btnExpandLobbyChat.get(),
           chat != nullptr ? chat->unreadLobbyChatCount() : 0);
    // A negative count is raised to 0 before the cast; -1 would otherwise turn into 4294967295 and
    // be shown as the number of unread messages.
    update(m_lblTableChatUnread.get(), m_btnExpandTableChat.get(),
           uint32_t(std::max(m_unreadTableChatCount, 0)));
}

void CTableDialogCommon::ReloadSkin(bool reloadResources)
{
    // The base class reloads the controls first; the rest of the method puts the contents back
    // into them. It may leave no window behind, hence the test that follows.
    gui::CTableDialogBase::ReloadSkin(reloadResources);
    if (!isWindow())
        return;
    // A running animation is left to finish, since redrawing the state now would cut into it.
    if (!sceneAnimates())
        updateWithDrawingGameState(false, false);
    if (m_statisticsPresenter && m_statisticsPresenter->isAvailable() &&
        hasWindowOf(scl::WIN(m_statWindow.get())))
        m_statisticsPresenter->refresh();
    if (m_tableInfoPresenter && hasWindowOf(scl::WIN(m_infoWindow.get())))
        m_tableInfoPresenter->refresh();
    onGameActionsChanged();
    if (hasWindowOf(scl::WIN(m_btnExpandChat.get())))
        expandChatButtonClicked(true);
    if (hasWindowOf(scl::WIN(m_lobbyChatWindow.get())))
        m_lobbyChatProcessor->refreshView();
    // Open panels are raised above the reloaded controls, which could otherwise cover them. Hidden
    // panels are skipped.
    for (gui::IPokerPanel* panel : m_panels)
        if (auto* window = dynamic_cast<scl::IWindow*>(panel); hasWindowOf(window) && !window->isHidden())
            window->raise();
    refillChatWindow();
    updateTournamentLevelTexts();
    // When the player has to act and the tabs are set to hide meanwhile, -1 is passed in place of
    // a tab id. Otherwise the tab that was pushed before the reload is selected again.
    const bool awaited = m_dataHelper && m_dataHelper->isClientToAct() && m_hideTabsOnAction;
    selectSideTab(awaited ? -1 : m_tabButtons.getPushedID());
}

// --- child panels ------------------------------------------------------------------------------

void CTableDialogCommon::addPanel(gui::IPokerPanel* panel)
{
    // Null and panels already listed are ignored, so adding twice does no harm. The list holds
    // plain pointers and does not own the panels: a panel has to be removed before it is
    // destroyed, because moving, resizing and skin reloads call into each entry.
    if (panel != nullptr && std::find(m_panels.begin(), m_panels.end(), panel) == m_panels.end())
        m_panels.push_back(panel);
}

void CTableDialogCommon::removePanel(gui::IPokerPanel* panel)
{
    // Removing a panel that is not in the list has no effect, so callers need not check first.
    m_panels.remove(panel);
}

ETablePanelKind CTableDialogCommon::panelKind(gui::IPokerPanel* panel)
{
    // The cast goes sideways, from the panel interface to a separate one that a panel may also
    // implement. Null and panels without that interface both come out as "other".
    const auto* kind = dynamic_cast<const ITablePanelKind*>(panel);
    return kind != nullptr ? kind->tablePanelKind() : ETablePanelKind::other;
}

// The result tells whether the panel is of the kind handled here, not whether loading worked: true
// is returned even if no window was created. In that case the panel is just not added to the list.
bool CTableDialogCommon::reloadPanel(gui::IPokerPanel* panel)
{
    auto* custom = dynamic_cast<ICustomTextMessagePanel*>(panel);
    if (custom == nullptr || custom->tablePanelKind() != ETablePanelKind::customTextMessage)
        return false;
    resLoader().loadControl(this, -1, 0, panel);
    if (hasWindowOf(dynamic_cast<scl::IWindow*>(panel)))
        addPanel(panel);
    return true;
}

void CTableDialogCommon::closePanelsExcept(const std::function<bool(gui::IPokerPanel*)>& keep)
{
    // Walks a copy, because m_panels is changed inside the loop and a closing form may also call
    // removePanel(). Walking the list itself would leave the iterator on an erased element.
    const std::list<gui::IPokerPanel*> copy = m_panels;
    for (gui::IPokerPanel* panel : copy)
    {
        if (keep(panel))
            continue;
        // Taken out of the list before closing, so that nothing triggered by the close still finds
        // the panel there. A panel without a window, or one that is not a form, is only removed
        // from the list.
        m_panels.remove(panel);
        if (auto* form = dynamic_cast<scl::IForm*>(panel);
            form && hasWindowOf(dynamic_cast<scl::IWindow*>(panel)))
            form->closeForm(-1);
    }
}

void CTableDialogCommon::placeChildPanels()
{
    for (gui::IPokerPanel* panel : m_panels)
        if (hasWindowOf(dynamic_cast<scl::IWindow*>(panel)))
            panel->recalcPosition();
}

void CTableDialogCommon::formResized(const scl::CSize& oldSize, const scl::CSize& newSize)
{
    // The base class handles the new size first, so the panels and the mini games dialog are
    // placed against the finished layout.
    gui::CTableDialogBase::formResized(oldSize, newSize);
    placeChildPanels();
    placeCasinoMiniGamesDialog();
}

void CTableDialogCommon::formMoved(const scl::CPoint& oldPos, const scl::CPoint& newPos)
{
    // Child panels do not follow by themselves, so they are placed anew after a move just as after
    // a resize.
    gui::CTableDialogBase::formMoved(oldPos, newPos);
    placeChildPanels();
    placeCasinoMiniGamesDialog();
}

// --- small operations --------------------------------------------------------------------------

CStringUtf8 CTableDialogCommon::leaveConfirmationText() const
{
    return getText("confirmation-message.table.leave");
}

bool CTableDialogCommon::isOwnRequestResult(const cdm::CNotification* notification) const
{
    // The requester is only compared by address, so notifications meant for other windows drop out
    // before the result code is read.
    return notification != nullptr && notification->requester() == this &&
           notification->getParamAsInt("resultCode") == 4;
}

void CTableDialogCommon::tabButtonClicked(scl::IButton* button)
{
    // A tab is identified by the control id of its button. Pushing the button first keeps
    // getPushedID() in step with the tab shown, and ReloadSkin() uses that id to bring the same
    // tab back.
    m_tabButtons.push(button);
    selectSideTab(scl::WIN(button)->ctrlID());
}

void CTableDialogCommon::checkBoxStateChanged(scl::ICheckBox* box)
{
    // The game's own check boxes get the first chance; the common handler sees only what they did
    // not take.
    if (!gameCheckBoxClicked(box))
        commonCheckBoxClicked(box);
}

void CTableDialogCommon::buttonClicked(scl::IButton* button)
{
    // Any click closes the table menu and the emoticons pop-up.
    closeRoadPanel(ETableRoadPanel::menu);
    closeRoadPanel(ETableRoadPanel::emoticons);
    const int id = scl::WIN(button)->ctrlID();
    // The lower bound is excluded and the upper one included: if the first id were 100 and the
    // maximum 10, ids 101 to 110 would match. An id in this range ends here even when the button
    // is not an action button, so the switch below must not use such ids.
    if (id > kFirstActionButtonId && id <= kFirstActionButtonId + kMaxActionButtons)
    {
        if (auto* action = dynamic_cast<gui::IActionButton*>(button))
            actionButtonClicked(action->action());
        return;
    }
    switch (id)
    {
    case 11648:
    case 11718:
    case 11649:
    case 11654:
        tabButtonClicked(button);
        return;
    case 11651: // the window's statistics and the side panel's reset button
        if (m_statisticsPresenter)
            m_statisticsPresenter->restartFromCurrentGame();
        return;
    case 11710:
        expandChatButtonClicked(false);
        return;
    case kTableChatSourceId:
    case kLobbyChatSourceId:
        // The control ids of these two buttons serve as the chat source ids as well, so the id is
        // passed on as it is.
        selectChatSource(id);
        return;
    case 11652:
        replayButtonClicked();
        return;
    case 11757:
        tournamentInfoButtonClicked();
        return;
    case 11774:
        tableInfoButtonClicked();
        return;
    case 11605:
        sendChatButtonClicked();
        return;
    case 11612:
        lobbyButtonClicked(false);
        return;
    case 11614:
        lobbyButtonClicked(true);
        return;
    case 11613:
    case 11724:
        returnFromAway(id);
        return;
    case 11657:
        joinWaitListButtonClicked();
        return;
    case 11658:
        leaveWaitListButtonClicked();
        return;
    case 11680:
        standUpButtonClicked();
        return;
    case 11706:
        goToAway();
        return;
    case 11707:
        menuButtonClicked();
        return;
    case 11716:
        tableSkinsButtonClicked();
        return;
    case 11719:
        // The setting is read at each click and counts as on when it is absent, so a change works
        // without reopening the window.
        if (cc::CAppSettings().getBool("Settings/Chat/UseEmoticons", true))
            emoticonsButtonClicked();
        return;
    case 11721:
    case 11722:
    case 11723:
        // Three buttons share this handler, and the button itself is passed so that the handler
        // can tell them apart.
        rebuyAddonButtonClicked(button);
        return;
    case 11729:
        takeRandomSeat(0);
        return;
    case 11754:
        accountButtonClicked();
        return;
    case 11755:
        walletButtonClicked();
        return;
    case 11760:
        resumeClubButtonClicked();
        return;
    case 11764:
        rabbitHuntingButtonClicked();
        return;
    case 11767:
    case 11768:
        return;
    case 11771:
    case 11772:
        toggleCasinoMiniGames(id);
        return;
    case 41672:
        requestActionButtonClicked();
        return;
    case 41673:
        addMoney();
        return;
    case 41674:
        confirmRebuy();
        return;
    case 41720:
        confirmDoubleRebuy();
        return;
    default:
        // Order of last resort: first the handler for the game in play, then the base class, which
        // is called only if the former did not take the click.
        if (!gameButtonClicked(button))
            gui::CTableDialogBase::buttonClicked(button);
    }
}

// The side panels' creators take a poker window; they toggle the list and give null where it does
// not apply (no tournament, no skin node).
void CTableDialogCommon::tournamentInfoButtonClicked()
{
    const CTableWindowFactory& factory = tableWindowFactory();
    // Does nothing unless this window really is a CTableDialog and a creator has been registered
    // with the factory. The creator is an optional function, so it is tested before the call.
    if (auto* window = dynamic_cast<CTableDialog*>(this); window != nullptr && factory.tournamentInfoPanel)
        factory.tournamentInfoPanel(*window);
}

void CTableDialogCommon::tableInfoButtonClicked()
{
    const CTableWindowFactory& factory = tableWindowFactory();
    if (auto* window = dynamic_cast<CTableDialog*>(this); window != nullptr && factory.tableInfoPanel)
        factory.tableInfoPanel(*window);
}

} // namespace Poker::forms
