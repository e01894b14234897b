// Taking a seat at the table: from a seat click to "SitDown" through the buy-in range, the
// seat-cash dialog or quick seating and the table password; taking a held seat back, the
// seat-related predicates and the club check after a buy-in.
#include "forms/table/window/ctabledialogcommon.h"

#include "forms/account/cpassworddialog.h"
#include "forms/formsappservices.h"
#include "forms/table/window/ctabledialog.h"
#include "forms/table/window/ctablewindowfactory.h"
#include "forms/wallet/cseatreturncashdialog.h"
#include "forms/wallet/walletformsservices.h"

#include "cdm/cclientdatamodel.h"
#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "gamestate/cclientgamestatebase.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableinfo.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"
#include "table/cgamedatahelperbase.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"

#include <QDateTime>
#include <QPointer>

#include <algorithm>
#include <limits>

namespace Poker::forms
{

extern lum::base::logging::CLogger s_tableCommonLogger;

using lum::base::CStringUtf8;

namespace
{

// Type numbers passed to hasPendingRequest() to find a seat request that the room has not answered
// yet.
constexpr int kSeatSitDownRequest = 11;
constexpr int kSeatReserveRequest = 162;
constexpr int kSeatBuyInRangeRequest = 191;
// Seat state flags: the seat must buy in again; the seat is held for a player who went away.
constexpr uint32_t kSeatMustBuyIn = 0x80;
constexpr uint32_t kSeatHeld = 0x100;
// Table flags: seat cash may be returned; only the union's owners and managers run the table.
constexpr uint32_t kSeatReturnCashTable = 0x400;
constexpr uint32_t kSeatUnionRunTable = 0x10000;

// The room's result codes of a "SitDown": taken, refused, put off for an answer to come.
constexpr int kSitDownAccepted = 0;
constexpr int kSitDownFailed = 1;
constexpr int kSitDownPending = 8;

// A null message simply does not match, so callers may pass whatever the notification holds
// without checking it first.
bool isSeatMessage(const Poker::CMessage* message, const char* name)
{
    return message != nullptr && message->type().name() == name;
}

// Callers compare this count with m_tableInfo.m_seats, the table's seat number, to tell whether a
// seat is left.
size_t occupiedSeats(const CClientGameStateBase& state)
{
    return size_t(std::count_if(state.m_seats.begin(), state.m_seats.end(),
                                [](const CClientSeat& seat) { return seat.isOccupied(); }));
}

cdm::CSitDownConversion conversionOf(bool use, uint32_t currency, int64_t rate, uint32_t precision)
{
    cdm::CSitDownConversion conversion;
    conversion.useCurrencyConversion = use;
    conversion.srcCurrencyId = currency;
    conversion.acceptedExchangeRate = rate;
    conversion.acceptedPrecision = precision;
    return conversion;
}

} // namespace

// Prefers the newest state and falls back to the drawn one when the helper has none. Without a
// helper the result is a default-constructed state, so test m_dataHelper first if that matters.
CClientGameStateBase CTableDialogCommon::currentGameState() const
{
    CClientGameStateBase state;
    if (m_dataHelper && !m_dataHelper->latestGameState(state))
        state = drawingState();
    return state;
}

// Matches on both table and entry, so a sit-down for another entry at the same table does not
// count. The last argument picks the game server connection, the only one searched here.
bool CTableDialogCommon::pendingSitDown(uint64_t entryIdx) const
{
    ITableWindowServices* s = services();
    return s != nullptr && s->hasPendingRequest(kSeatSitDownRequest, "tableId", m_tableInfo.m_tableId,
                                                "playerEntryIdx", int64_t(entryIdx), true);
}

bool CTableDialogCommon::seatRequestPending() const
{
    ITableWindowServices* s = services();
    if (s == nullptr)
        return false;
    // Reservations and range requests are matched by table alone, on both connections, which makes
    // four lookups. Any hit means that the seat road is already in use.
    const uint32_t tableId = m_tableInfo.m_tableId;
    for (const int type : {kSeatReserveRequest, kSeatBuyInRangeRequest})
        for (const bool gameServer : {true, false})
            if (s->hasPendingRequest(type, "tableId", tableId, nullptr, 0, gameServer))
                return true;
    return pendingSitDown(uint64_t(playerEntryIdx()));
}

// --- the seat road -----------------------------------------------------------------------------

void CTableDialogCommon::takeSeat(uint64_t seat, bool knownSeat)
{
    // The road has several asynchronous legs: reserveSeat() for a free seat, sitDownBuyInRange()
    // for the limits, showSitDownDialog() for the amount, then sitDown(). Only the first legs
    // start here; the window's members carry the state between them.
    ITableWindowServices* s = services();
    if (!m_dataHelper || s == nullptr)
        return;
    const uint32_t tableId = m_tableInfo.m_tableId;
    // kNoSeat asks for any seat. The quick checks use the drawn state and drop the request when
    // the player already sits, the table is full or a reservation is still unanswered.
    if (seat == kNoSeat)
    {
        const CClientGameStateBase& drawn = drawingState();
        const bool reserving =
            s->hasPendingRequest(kSeatReserveRequest, "tableId", tableId, nullptr, 0, true) ||
            s->hasPendingRequest(kSeatReserveRequest, "tableId", tableId, nullptr, 0, false);
        if (drawn.m_clientIdx != kNoSeat || occupiedSeats(drawn) >= m_tableInfo.m_seats || reserving)
            return;
        // The search is posted rather than called, so it starts outside this call, with the
        // attempt count at 0.
        postCall([this] { takeRandomSeat(0); }, true);
        return;
    }
    // A click is checked against the newest state first. With knownSeat set, the range, ownership
    // and pending-request checks are all skipped and the caller answers for the index.
    if (!knownSeat)
    {
        const CClientGameStateBase state = currentGameState();
        // The index is used on m_seats just below, so it has to be checked against this same state
        // and not against the drawn one.
        if (seat >= state.m_seats.size())
        {
            LUM_LOG_ERROR(s_tableCommonLogger, "takeSeat(): incorrect seat index " +
                                                   CStringUtf8::fromUInt64(seat) +
                                                   ", max: " + CStringUtf8::fromUInt64(state.m_seats.size()));
            return;
        }
        const CClientSeat& record = state.m_seats[seat];
        const uint32_t me = m_dataHelper->ownPlayerId();
        // With an own id of 0 no seat counts as the player's own, even if a record also holds 0.
        const bool freeSeat = me == 0 || record.m_playerId != me;
        // A second click while the room answers the first would open a second buy-in once the
        // player sits, or sit him at the seat of the second click.
        if (freeSeat && seatRequestPending())
        {
            LUM_LOG_INFO(s_tableCommonLogger,
                         "A seat click while the room answers an earlier one, table ID = " +
                             CStringUtf8::fromUInt32(tableId));
            return;
        }
        // sitDown() and sitDownAutomatically() read this index much later, after the range and the
        // dialog. It is stored only past the pending check above, so an ignored click cannot move
        // the player to another seat.
        m_takingSeatIndex = seat;
        if (freeSeat)
        {
            // Only entry 0 reserves a free seat; a window for another entry ignores the click. The
            // entry test comes first, so the limits message is not shown to a window that would
            // not reserve anyway.
            if (playerEntryIdx() == 0 && !seatRefusedByLimits())
                s->reserveSeat(tableId, int32_t(seat), this);
            return;
        }
        // A click on the player's own seat matters only while that seat has to buy in again.
        if ((record.m_stateFlags & kSeatMustBuyIn) == 0)
            return;
    }
    else
        m_takingSeatIndex = seat;
    // The first seat and an extra entry just opened buy in; an extra entry that already bought in
    // takes its seat back.
    if (playerEntryIdx() == 0 || s->takePendingExtraEntry(tableId, uint32_t(playerEntryIdx())))
    {
        // For entry 0 the test above short-circuits, so takePendingExtraEntry() is asked only
        // about extra entries.
        s->sitDownBuyInRange(tableId, this);
        return;
    }
    // Set only for fast-fold tables outside a tour; seatReconnect() is told so explicitly.
    const bool fastFoldCash =
        m_tableInfo.hasFlag(CTableInfoPermanent::flagFastFold) && m_tableInfo.m_tour == 0;
    s->seatReconnect(tableId, uint32_t(playerEntryIdx()), int32_t(m_takingSeatIndex),
                     s->tablePassword(tableId), fastFoldCash, this);
}

// Returns true after it has shown the reason itself, so the caller just stops. Tournaments, tables
// whose money type is not 'R' and missing limits data are not refused here.
bool CTableDialogCommon::seatRefusedByLimits()
{
    ITableWindowServices* s = services();
    Poker::CPlayerLimitsInfo limits;
    if (s == nullptr || isTournament() || m_tableInfo.m_moneyType != 'R' || !s->playerLimits(limits))
        return false;
    // The localized text must hold a %1 mark, which arg() replaces with the value.
    const auto filled = [this](const char* id, const CStringUtf8& value)
    {
        const QString text = QString::fromUtf8(getText(id).c_str()).arg(QString::fromUtf8(value.c_str()));
        return CStringUtf8(text.toUtf8().constData());
    };
    CStringUtf8 text;
    // The clock gives microseconds, hence the division to milliseconds. The fields have fixed
    // widths and run from year to second, so comparing texts compares times, provided the end date
    // uses the same layout and UTC.
    const CStringUtf8 now(QDateTime::fromMSecsSinceEpoch(wallClockMicroseconds() / 1000, Qt::UTC)
                              .toString("yyyy-MM-dd hh:mm:ss")
                              .toUtf8()
                              .constData());
    // Pot type 'F' has its own limit; every other pot type shares the NLPL pair.
    const bool fixed = m_tableInfo.m_potType == 'F';
    const bool stakeLimited = fixed ? limits.m_lowBetLimitFLActive : limits.m_lowBetLimitNLPLActive;
    const int64_t most = fixed ? limits.m_lowBetLimitFLAmount : limits.m_lowBetLimitNLPLAmount;
    // Self-exclusion is tested first and hides a stake refusal, so one message appears at most. A
    // small blind equal to the limit still passes: with a limit of 100, a blind of 100 is accepted
    // and 101 is refused.
    if (limits.m_selfExcludeActive && limits.m_selfExcludeEndDate > now)
        text = filled("error-message.table.self-excluded", limits.m_selfExcludeEndDate);
    else if (stakeLimited && m_tableInfo.m_smallBlind > most)
        text = filled("error-message.table.stake-limit",
                      utils::formatFunds(most, m_tableInfo.m_moneyType, true, true));
    if (text.empty())
        return false;
    LUM_LOG_INFO(s_tableCommonLogger, "A seat refused by the player's limits, table ID = " +
                                          CStringUtf8::fromUInt32(m_tableInfo.m_tableId));
    showNativeMessageBox(scl::IForm::Critical, text, getText("common-string.server"), false, false,
                         CStringUtf8(), false, emptyCallback);
    return true;
}

void CTableDialogCommon::seatClicked(uint64_t seat)
{
    if (m_seatCursorState != 0)
        setSeatCursorState(0);
    // The wish is taken and cleared before any early return, so a click that leads nowhere cannot
    // pass it on to a later one.
    const bool askDialog = m_askBuyInOnce;
    m_askBuyInOnce = false;
    if (seat == kNoSeat || !m_dataHelper || !m_dataHelper->canTakeSeat(seat))
        return;
    ITableWindowServices* s = services();
    if (s != nullptr && s->isLoggedIn())
    {
        // A right click's wish for the dialog lasts until the buy-in range arrives.
        m_showBuyInDialogOnce = askDialog;
        takeSeat(seat, false);
        return;
    }
    // The flag is raised only while the login dialog is up. After a login the click is run again
    // from the top as a deferred action, so canTakeSeat() judges the seat anew.
    m_buyInForNewSeat = true;
    IFormsAppServices* app = formsAppServices();
    if (app != nullptr && app->showLoginDialog(this))
        setDeferredAction([this, seat] { seatClicked(seat); });
    m_buyInForNewSeat = false;
}

// Takes the player's own seat if there is one, otherwise the free seat with the lowest index, and
// hands it to seatClicked() so that the usual checks apply. The attempt number counts the waits
// for a table state.
void CTableDialogCommon::takeRandomSeat(int attempt)
{
    if (!m_dataHelper)
        return;
    const CClientGameStateBase& drawn = drawingState();
    if (drawn.m_gameId == 0)
    {
        // The table's state has not come yet: another try on a timer, never a wait on this thread.
        if (attempt + 1 <= kRandomSeatTries)
        {
            // The next attempt number is kept in a member because the timer carries no argument.
            // Once kRandomSeatTries is passed, the search ends without a message.
            m_randomSeatAttempt = attempt + 1;
            setTimer(kRandomSeatTimer, kRandomSeatRetryMs, false);
        }
        return;
    }
    if (drawn.m_clientIdx != kNoSeat)
        return;
    ITableWindowServices* s = services();
    if (s == nullptr || !s->isLoggedIn())
    {
        // The same attempt number is resumed after the login, so the login does not use up a try.
        IFormsAppServices* app = formsAppServices();
        if (app != nullptr && app->showLoginDialog(this))
            setDeferredAction([this, attempt] { takeRandomSeat(attempt); });
        return;
    }
    const uint32_t me = m_dataHelper->ownPlayerId();
    // The own seat goes first: a player whose seat is held or must buy in again should not be sent
    // to a second one.
    for (uint64_t i = 0; i < drawn.m_seats.size(); ++i)
        if (me != 0 && drawn.m_seats[i].m_playerId == me)
        {
            seatClicked(i);
            return;
        }
    for (uint64_t i = 0; i < drawn.m_seats.size(); ++i)
        if (!drawn.m_seats[i].isOccupied())
        {
            seatClicked(i);
            return;
        }
    // No seat was free, so no request went out and no answer will come to refresh the controls; it
    // is done here.
    enableControlsNow();
}

// Turns a stake in big-blind units into an amount inside the range. With a unit of 200 and 100
// units the product is 20000; a range of 4000 to 15000 cuts it to 15000, while 10 units give 2000
// and are raised to 4000.
int64_t CTableDialogCommon::quickSeatingAmount(int64_t stakeUnit, int64_t amountInBb,
                                               const CTableBuyInRange& range)
{
    int64_t amount = 0;
    // An overflowing product is replaced by the limit of its sign, so the clamping below still
    // ends at the right edge of the range instead of working on a wrapped number.
    if (__builtin_mul_overflow(stakeUnit, amountInBb, &amount))
        amount = (stakeUnit < 0) != (amountInBb < 0) ? std::numeric_limits<int64_t>::min()
                                                     : std::numeric_limits<int64_t>::max();
    if (amount < range.minAmount)
        amount = range.minAmount;
    // A negative maximum means no upper bound, whereas 0 is a real cap. The maximum is applied
    // last and therefore wins if the range is inverted.
    if (range.maxAmount >= 0 && amount > range.maxAmount)
        amount = range.maxAmount;
    return amount;
}

void CTableDialogCommon::showSitDownDialog(const CTableBuyInRange& range)
{
    // The flag stays up through the dialog, or through the password prompt of quick seating, so a
    // second range answer cannot open another buy-in.
    if (m_seatCashDialogOpen)
        return;
    m_seatCashDialogOpen = true;
    // This flag decides what the answer means in seatCashDialogClosed(): a sit-down on the
    // reserved seat when true, a top-up when false.
    m_buyInForNewSeat = true;
    if (m_tableInfo.hasFlag(CTableInfoPermanent::flagFastFold) && m_dataHelper)
    {
        const CClientGameStateBase& drawn = drawingState();
        // At a fast-fold table a seated player is topping up, except when entry 0 sits on a seat
        // that must buy in again. The index comparison also guards the access to m_seats.
        if (drawn.m_clientIdx < drawn.m_seats.size() &&
            !((drawn.m_seats[drawn.m_clientIdx].m_stateFlags & kSeatMustBuyIn) != 0 && playerEntryIdx() == 0))
            m_buyInForNewSeat = false;
    }
    ITableWindowServices* s = services();
    int64_t amountInBb = 0;
    const bool quick = s != nullptr && s->quickSeating(amountInBb);
    // Both wishes hold for one buy-in. They are read together and cleared at once, whichever
    // branch follows.
    const bool askOnce = m_askBuyInOnce || m_showBuyInDialogOnce;
    m_askBuyInOnce = false;
    m_showBuyInDialogOnce = false;
    // Quick seating skips the dialog unless a refused sit-down forced it or the player asked for
    // it. The forced flag is dropped once it has been honoured.
    if (!quick || m_forceBuyInDialog || askOnce)
    {
        m_forceBuyInDialog = false;
        CSeatCashRequest request;
        request.pump = notificationPump();
        request.tableId = m_tableInfo.m_tableId;
        request.entryIdx = uint32_t(playerEntryIdx());
        request.range = range;
        request.tableAutoRebuyEnabled = m_autoRebuyEnabled;
        request.autoRebuyMinLimitInBb = m_autoRebuyMinLimit;
        request.autoRebuyAmountInBb = m_autoRebuyAmount;
        const CTableWindowFactory& factory = tableWindowFactory();
        // The dialog may answer after this window is gone. The weak token expires with the window,
        // and the callback then leaves its members alone.
        const std::weak_ptr<int> alive = m_lifeToken;
        // The factory hook may be unset; that counts as a dialog that could not be shown.
        const bool shown = factory.seatCash && factory.seatCash(*this, request,
                                                                [this, alive](const CSeatCashResult& result)
                                                                {
                                                                    if (!alive.expired())
                                                                        seatCashDialogClosed(result);
                                                                });
        if (!shown)
        {
            // Without a dialog the buy-in ends as a cancelled one: the reservation goes.
            LUM_LOG_ERROR(s_tableCommonLogger, "The seat-cash dialog could not be shown, table ID = " +
                                                   CStringUtf8::fromUInt32(m_tableInfo.m_tableId));
            seatCashDialogClosed(CSeatCashResult());
        }
        return;
    }
    // Without a helper the stake unit is 0, so the product is 0 and the range's minimum applies if
    // it is positive.
    const int64_t amount =
        quickSeatingAmount(m_dataHelper ? m_dataHelper->stakeUnit() : 0, amountInBb, range);
    if (!m_tableInfo.hasFlag(CTableInfoPermanent::flagPrivate))
    {
        sitDownAutomatically(amount, CStringUtf8());
        return;
    }
    // On a private table nothing is sent until the password is there. A refusal gives the
    // reservation back; either way the buy-in flags end cleared.
    askTablePasswordThen(
        [this, amount](bool accepted, const CStringUtf8& password)
        {
            if (accepted)
                sitDownAutomatically(amount, password);
            else if (ITableWindowServices* services = this->services())
                services->unreserveSeat(m_tableInfo.m_tableId, this);
            m_seatCashDialogOpen = false;
            m_buyInForNewSeat = false;
            enableControlsNow();
        });
}

void CTableDialogCommon::askTablePasswordThen(std::function<void(bool, const CStringUtf8&)> done)
{
    // The answer comes once: from the prompt, or as a refusal when no prompt could be shown.
    const std::weak_ptr<int> alive = m_lifeToken;
    // Shared because the prompt may answer before askTablePassword() returns or long after this
    // function has ended.
    auto answered = std::make_shared<bool>(false);
    const CPasswordDialog* prompt = CPasswordDialog::askTablePassword(
        m_notificationSink.dataModelPtr(), notificationPump(), m_tableInfo, this,
        [alive, answered, done](bool accepted, const CStringUtf8& password, const CTableInfoPermanent&)
        {
            *answered = true;
            if (!alive.expired())
                done(accepted, password);
        });
    // A null prompt alone does not prove failure, since it may have answered already; testing the
    // flag as well keeps done() from running twice.
    if (prompt == nullptr && !*answered)
    {
        LUM_LOG_ERROR(s_tableCommonLogger, "The table password prompt could not be shown, table ID = " +
                                               CStringUtf8::fromUInt32(m_tableInfo.m_tableId));
        done(false, CStringUtf8());
    }
}

// Sends the quick buy-in without the dialog, for one entry and with club 0. It also closes the
// buy-in by clearing both flags, even when no services are there to send it.
void CTableDialogCommon::sitDownAutomatically(int64_t amount, const CStringUtf8& password)
{
    if (ITableWindowServices* s = services())
    {
        cdm::CSitDownConversion conversion;
        // If no conversion is available, the struct is reset so that nothing half-filled goes out
        // with the request.
        if (!s->sitDownConversion(m_tableInfo.m_moneyType, amount, conversion))
            conversion = cdm::CSitDownConversion();
        s->sitDown(m_tableInfo.m_tableId, 1, int32_t(m_takingSeatIndex), amount, password, conversion, 0,
                   sitDownRequester());
    }
    m_seatCashDialogOpen = false;
    m_buyInForNewSeat = false;
}

void CTableDialogCommon::sitDown(bool useConversion, const cdm::CCurrencyExchangeRateInfoEx& rate,
                                 uint32_t entryCount, int64_t amount, const CStringUtf8& password)
{
    if (ITableWindowServices* s = services())
    {
        // The paying club is looked up only for club tables; 0 stands for none.
        const uint32_t club = m_tableInfo.m_club != 0 ? s->tablePaymentClub(m_tableInfo.m_tableId) : 0;
        s->sitDown(m_tableInfo.m_tableId, entryCount, int32_t(m_takingSeatIndex), amount, password,
                   conversionOf(useConversion, rate.m_cf, rate.m_er, rate.m_prec), club, sitDownRequester());
    }
    m_buyInForNewSeat = false;
}

void CTableDialogCommon::sitDownAfterPassword(const CSeatCashResult& result)
{
    // The rate struct only carries the dialog's three conversion values into sitDown(), which
    // unpacks them again.
    cdm::CCurrencyExchangeRateInfoEx rate;
    rate.m_cf = result.srcCurrencyId;
    rate.m_er = result.acceptedExchangeRate;
    rate.m_prec = result.acceptedPrecision;
    if (!m_tableInfo.hasFlag(CTableInfoPermanent::flagPrivate))
    {
        sitDown(result.useCurrencyConversion, rate, 1, result.amount, CStringUtf8());
        return;
    }
    // Result and rate are captured by value, because the prompt can answer after this function's
    // arguments are gone.
    askTablePasswordThen(
        [this, result, rate](bool accepted, const CStringUtf8& password)
        {
            if (accepted)
                sitDown(result.useCurrencyConversion, rate, 1, result.amount, password);
            else
            {
                // No seat stays reserved behind a refused password.
                if (ITableWindowServices* services = this->services())
                    services->unreserveSeat(m_tableInfo.m_tableId, this);
                m_buyInForNewSeat = false;
            }
            enableControlsNow();
        });
}

void CTableDialogCommon::seatCashDialogClosed(const CSeatCashResult& result)
{
    // Must be cleared before canAddChips() is asked below: that test fails while the flag is set,
    // and every top-up would then be turned down.
    m_seatCashDialogOpen = false;
    const bool ok = result.result == 1;
    if (ok && m_tableInfo.m_club != 0)
        checkClubResume();
    ITableWindowServices* s = services();
    // A new seat either sits down or gives its reservation back. Otherwise the player already
    // sits, and only a confirmed result needs work.
    if (m_buyInForNewSeat)
    {
        if (!ok)
        {
            if (s != nullptr)
                s->unreserveSeat(m_tableInfo.m_tableId, this);
            // On a fast-fold table a cancelled buy-in also closes the window.
            if (m_tableInfo.hasFlag(CTableInfoPermanent::flagFastFold))
                closeDialog(7);
            m_buyInForNewSeat = false;
        }
        else
            sitDownAfterPassword(result);
    }
    else if (ok)
    {
        if (canAddChips() && s != nullptr && m_dataHelper)
        {
            // The amount is noted before the request leaves, since the reply is later recognised
            // as a top-up by that amount alone.
            noteTopUpAsked(result.amount);
            s->addSeatCashConverted(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()),
                                    int32_t(drawingState().m_clientIdx), result.amount,
                                    conversionOf(result.useCurrencyConversion, result.srcCurrencyId,
                                                 result.acceptedExchangeRate, result.acceptedPrecision),
                                    sitDownRequester());
        }
        else
            showNativeMessageBox(scl::IForm::Warning, getText("error-message.table.maynot-get-money-out"),
                                 captionText(), false, false, CStringUtf8(), false, emptyCallback);
    }
    // The auto-rebuy settings are kept after any confirmed dialog, even if the top-up itself was
    // turned down above; a cancelled dialog leaves them as they were.
    if (ok)
    {
        m_autoRebuyEnabled = result.autoRebuyEnabled;
        m_autoRebuyMinLimit = result.autoRebuyMinLimitInBb;
        m_autoRebuyAmount = result.autoRebuyAmountInBb;
    }
    enableControlsNow();
}

const void* CTableDialogCommon::sitDownRequester() const
{
    // The window's notification sink knows the window by its dialog interface: a refusal sent to
    // that pointer reaches onRequestFailed, which shows the room's text.
    return static_cast<const gui::IPokerDialog*>(this);
}

// Returns true only when the refusal was this window's and has been shown. On false the
// notification is still open for other handling.
bool CTableDialogCommon::handleSitDownRefused(const cdm::CNotification* notification)
{
    if (notification == nullptr)
        return false;
    const void* owner = notification->requester();
    // With several base classes the interface pointer can differ in address from this, and a
    // requester may have been given as either, so both are compared.
    if (owner != static_cast<const void*>(this) &&
        owner != static_cast<const void*>(static_cast<const gui::IPokerDialog*>(this)))
        return false;
    // The notification pairs the two messages: message() is the room's reply, secondMessage() the
    // request it answers.
    const Poker::CMessage* request = notification->secondMessage();
    const Poker::CMessage* reply = notification->message();
    if (!isSeatMessage(request, "SitDown") || !isSeatMessage(reply, "Result"))
        return false;
    const int code = reply->get<int>("resultCode");
    if (code == kSitDownAccepted || code == kSitDownPending)
        return false;
    // A refused top-up leaves the player seated, so it gets its own text and no new buy-in is
    // started.
    if (isOwnSeatTopUp(request))
    {
        forgetTopUpAsked(request->get<long long>("cash"));
        showNativeMessageBox(
            scl::IForm::Warning,
            addChipsRefusalText(request->get<long long>("cash"), reply->get<CStringUtf8>("text")),
            captionText(), false, false, CStringUtf8(), false, emptyCallback);
        enableControlsNow();
        return true;
    }
    // Only these two codes restart the buy-in; the caller learns from false that any other was not
    // dealt with.
    if (code != 6 && code != 1)
        return false;
    // Without this, quick seating would answer the new range by itself, probably with the amount
    // just refused. The next showSitDownDialog() opens the dialog instead.
    m_forceBuyInDialog = true;
    showNativeMessageBox(scl::IForm::Critical, reply->get<CStringUtf8>("text"),
                         getText("common-string.server"), false, false, CStringUtf8(), false, emptyCallback);
    // Only cash games ask for the range again; a tournament refusal ends with the message.
    if (!isTournament())
        if (ITableWindowServices* s = services())
            s->sitDownBuyInRange(m_tableInfo.m_tableId, this);
    return true;
}

void CTableDialogCommon::onSitDownResponse(const cdm::CNotification* notification)
{
    const Poker::CMessage* request = notification != nullptr ? notification->secondMessage() : nullptr;
    const Poker::CMessage* reply = notification != nullptr ? notification->message() : nullptr;
    if (!isSeatMessage(request, "SitDown") || !isSeatMessage(reply, "Result"))
        return;
    const int code = reply->get<int>("resultCode");
    if (code == kSitDownAccepted)
    {
        // An accepted first buy-in needs nothing here; only top-ups are counted as chips on the
        // way.
        if (!isOwnSeatTopUp(request) || !m_dataHelper)
            return;
        forgetTopUpAsked(request->get<long long>("cash"));
        CClientGameStateBase state;
        const uint32_t game = m_dataHelper->latestGameState(state) ? state.m_gameId : 0;
        // The sum belongs to one hand. Top-ups of 500 and 300 accepted in game 7 make 800; another
        // 200 accepted in game 8 starts again and leaves 200.
        if (game != m_chipsOnTheWayGame)
            m_chipsOnTheWay = 0;
        m_chipsOnTheWayGame = game;
        m_chipsOnTheWay += request->get<long long>("cash");
        return;
    }
    // Code 1 reaches onRequestFailed; the others come only here.
    if (code != kSitDownFailed)
        handleSitDownRefused(notification);
}

// A top-up and a first buy-in use the same message name, so a top-up is told by its amount being
// in m_topUpsAsked. Zero or negative cash never qualifies.
bool CTableDialogCommon::isOwnSeatTopUp(const Poker::CMessage* request) const
{
    if (!isSeatMessage(request, "SitDown") || request->get<long long>("cash") <= 0)
        return false;
    return std::find(m_topUpsAsked.begin(), m_topUpsAsked.end(), request->get<long long>("cash")) !=
           m_topUpsAsked.end();
}

void CTableDialogCommon::forgetTopUpAsked(int64_t amount)
{
    // Only one match is erased, so two open top-ups of the same amount are still answered one by
    // one.
    const auto it = std::find(m_topUpsAsked.begin(), m_topUpsAsked.end(), amount);
    if (it != m_topUpsAsked.end())
        m_topUpsAsked.erase(it);
}

// Looks for the most specific reason first: the balance, then the table's maximum, and only then
// the room's own text.
CStringUtf8 CTableDialogCommon::addChipsRefusalText(int64_t amount, const CStringUtf8& roomText) const
{
    const auto money = [this](int64_t value)
    { return utils::formatFunds(value, m_tableInfo.m_moneyType, true, true); };
    ITableWindowServices* s = services();
    // Without services the balance is taken as equal to the amount, which makes the balance check
    // pass.
    const int64_t balance = s != nullptr ? s->balance(m_tableInfo.m_moneyType) : amount;
    if (amount > balance)
        return lum::base::formatPlaceholders(getText("error-message.table.add-chips-over-balance"),
                                             money(amount), money(balance));
    CClientGameStateBase state;
    // A maximum of 0 or less means there is nothing to compare with, and the general text is used.
    const int64_t maximum = m_tableInfo.m_maxBuyinAmount;
    if (maximum > 0 && m_dataHelper && m_dataHelper->latestGameState(state) &&
        state.m_clientIdx < state.m_seats.size())
    {
        const CClientSeat& own = state.m_seats[state.m_clientIdx];
        // Chips taken in an earlier hand are on the seat by now.
        const int64_t onTheWay = state.m_gameId == m_chipsOnTheWayGame ? m_chipsOnTheWay : 0;
        // The player's bet and the accepted top-ups count towards the maximum along with the cash.
        // Cash 7000, bet 1000 and 2000 on the way make 10000.
        const int64_t held = own.m_cash + own.m_bet + onTheWay;
        // Chips on the way already fill the maximum here: with 10000 held and a maximum of 10000,
        // adding 500 gets this text, as the visible stack alone would not explain the refusal.
        if (held + amount > maximum && onTheWay > 0 && held >= maximum)
            return lum::base::formatPlaceholders(getText("error-message.table.add-chips-at-maximum"),
                                                 money(amount), money(maximum));
        // Names what still fits: 8000 held, 3000 asked and a maximum of 10000 leave 2000. A stack
        // of 12000 is beyond the maximum, and the result is held at 0 rather than shown as
        // negative.
        if (held + amount > maximum)
            return lum::base::formatPlaceholders(getText("error-message.table.add-chips-over-maximum"),
                                                 money(amount), money(maximum),
                                                 money(std::max<int64_t>(maximum - held, 0)));
    }
    return lum::base::formatPlaceholders(getText("error-message.table.add-chips-refused"), roomText);
}

void CTableDialogCommon::reclaimSeat()
{
    ITableWindowServices* s = services();
    const std::shared_ptr<cdm::CServerCB> server = m_serverRef.server();
    // Sent only over a live connection with a logged-in player.
    if (!m_dataHelper || s == nullptr || !server || !server->isConnected() || !s->isLoggedIn())
        return;
    CClientGameStateBase state;
    // If the newest state already gives the player a seat, there is nothing to take back.
    if (!m_dataHelper->latestGameState(state) || state.m_clientIdx != kNoSeat)
        return;
    const uint32_t me = m_dataHelper->ownPlayerId();
    for (uint64_t i = 0; i < state.m_seats.size(); ++i)
    {
        const CClientSeat& seat = state.m_seats[i];
        // The entry must match too, because one player may hold several seats through different
        // entries.
        if (me == 0 || seat.m_playerId != me || seat.m_playerEntryIdx != uint64_t(playerEntryIdx()))
            continue;
        // A held seat is left alone while a refused buy-in is waiting for its dialog or a sit-down
        // for this entry is unanswered, so the reconnect does not cross them.
        if ((seat.m_stateFlags & kSeatHeld) != 0 && !m_forceBuyInDialog &&
            !pendingSitDown(seat.m_playerEntryIdx))
            s->seatReconnect(m_tableInfo.m_tableId, uint32_t(playerEntryIdx()), int32_t(i),
                             s->tablePassword(m_tableInfo.m_tableId), false, this);
        // The first seat of this player and entry settles the matter, whether or not a request was
        // sent.
        return;
    }
}

// --- what the seat controls may offer ----------------------------------------------------------

bool CTableDialogCommon::ownCashSeatReady() const
{
    if (!m_dataHelper || isTournament())
        return false;
    CClientGameStateBase state;
    // The bounds test covers an unseated player as well as an index outside the current seats.
    if (!m_dataHelper->latestGameState(state) || state.m_clientIdx >= state.m_seats.size())
        return false;
    const CClientSeat& own = state.m_seats[state.m_clientIdx];
    const bool mustBuyIn = (own.m_stateFlags & kSeatMustBuyIn) != 0;
    // A seat that must buy in is not ready, except for an extra entry at a fast-fold table.
    if (mustBuyIn && !(m_tableInfo.hasFlag(CTableInfoPermanent::flagFastFold) && own.m_playerEntryIdx != 0))
        return false;
    return !pendingSitDown(own.m_playerEntryIdx);
}

bool CTableDialogCommon::canAddChips() const
{
    return !m_seatCashDialogOpen && ownCashSeatReady();
}

// Needs a free seat besides the player's own: with 9 seats, 8 occupied passes and 9 does not.
bool CTableDialogCommon::canRequestAction() const
{
    return ownCashSeatReady() && occupiedSeats(drawingState()) < m_tableInfo.m_seats;
}

bool CTableDialogCommon::canReturnSeatCash() const
{
    // m_returnCashDialogShown keeps a second return dialog from opening while one is up.
    if (!m_dataHelper || m_returnCashDialogShown || !m_tableInfo.hasFlag(kSeatReturnCashTable))
        return false;
    CClientGameStateBase state;
    if (!m_dataHelper->latestGameState(state) || state.m_clientIdx >= state.m_seats.size())
        return false;
    // A seat that must buy in again cannot return cash, nor can one in a tournament.
    return (state.m_seats[state.m_clientIdx].m_stateFlags & kSeatMustBuyIn) == 0 && state.m_tournId == 0;
}

void CTableDialogCommon::returnSeatCashClicked()
{
    if (!canReturnSeatCash())
        return;
    m_returnCashDialogShown = true;
    cdm::IClientSessionState* session = notificationSink().dataModelPtr();
    auto* dialog = new CSeatReturnCashDialog(session, notificationPump(), nullptr, m_tableInfo.m_tableId);
    // Becomes null when this window is destroyed, which tells the callback not to touch it.
    QPointer<QObject> alive(qObject());
    dialog->setOnClosed(
        [this, alive, session](int result, int64_t amount)
        {
            if (!alive)
                return;
            // Cleared before canReturnSeatCash() is asked again below, because that test fails
            // while the flag is set.
            m_returnCashDialogShown = false;
            if (result != 1 || amount <= 0)
                return;
            // The seat may have changed while the dialog was open, so the right to return cash is
            // checked again before sending.
            if (!canReturnSeatCash())
            {
                showInformation(getText("error-message.table.maynot-return-money"), baseWindowCaption(),
                                emptyCallback);
                return;
            }
            IWalletFormsServices::of(session).sendTableMoneyReturn(m_tableInfo.m_tableId, amount);
        });
    // With no form created the dialog is still owned here, so it is deleted by hand and the flag
    // released for another click.
    if (dialog->createTopLevelForm(this) == nullptr)
    {
        m_returnCashDialogShown = false;
        delete dialog;
        return;
    }
    // A failed start closed the dialog at once (the callback has run then).
    if (!dialog->isWindow())
        return;
    dialog->centerOnScreen();
    dialog->showWindowModal();
}

void CTableDialogCommon::checkClubResume()
{
    if (!m_dataHelper)
        return;
    // A table that needs no owner's confirmation allows everyone. Otherwise the table's creator is
    // allowed unless the union runs the table, and a union manager is allowed wherever the club
    // belongs to a union.
    bool allowed = !m_tableInfo.m_needClubOwnerConfirm;
    const bool inUnion = m_dataHelper->clubInfo().m_unionId != 0;
    if (!allowed && !m_tableInfo.hasFlag(kSeatUnionRunTable))
        allowed = m_dataHelper->isClientTableCreator();
    if (!allowed && inUnion)
        allowed = m_dataHelper->isClientUnionManager(true);
    m_clubResumeNotAllowed = !allowed;
    m_clubCheckDone = true;
    // Starts as true so that missing table data alone does not bring up the pause notice.
    bool resumed = true;
    const utils::ILobbyDataSources* data = utils::lobbyDataSources();
    if (data != nullptr && data->tablesStore() != nullptr)
    {
        const CTableInfo record = data->tablesStore()->getTableInfo(m_tableInfo.m_tableId);
        resumed = record.m_clubDoneAutoResumeByNumPlayers || record.m_clubDoneManualResume;
    }
    // The notice appears when the player may not resume the table or when the table has not been
    // resumed yet, either by player count or by hand.
    if (m_clubResumeNotAllowed || !resumed)
        showPauseInfo(drawingState());
}

} // namespace Poker::forms
