/*
 * Shows one selected tournament inside the main lobby: labels for its data and buttons for
 * registering, taking a seat, re-entering or opening its lobby. Two tables of skin paths drive
 * creation, loading and lookup of the controls. Changes of tournament, a timer and notifications
 * lead to updateTournamentInfo, which reads the record from the tournaments store, redraws the
 * labels and then sets the buttons. Control objects live as long as the panel, while their windows
 * come and go with the skin, so lookups check for a window first. Clicks are handled here for
 * seating and re-entry and otherwise passed to the owner.
 */
#include "forms/mainlobby/cmainlobbytournamentdetailspanel.h"

#include "cdm/cnotification.h"
#include "cdm/messagehelpers.h"
#include "cdm/stores/ctablesstore.h"
#include "cdm/stores/ctournamentsstore.h"
#include "forms/formskin.h"
#include "forms/mainlobby/tournamentdetailstexts.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/lobbylistkeys.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentslistpresentationmanager.h"

#include <exception>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_detailsPanelLogger("Forms.MainLobby.TournamentDetails");

// The first two are message types, matched against the request and the reply in a notification.
// The last two go to hasPendingRequest, so a button stays disabled while its own request is under
// way.
constexpr int kDetailsPrizeDistributionRequest = 195;
constexpr int kDetailsPrizeDistributionResponse = 196;
constexpr int kDetailsRegisterRequest = 45;
constexpr int kDetailsUnregisterRequest = 46;
constexpr unsigned kDetailsButtonStyle = 11;

// One row per label. The order of the rows is the order in which LoadSkin creates the windows.
struct CDetailsStatic
{
    // Relative to the panel's skin path, and also the key into m_statics, so it must be unique in
    // the table and match the strings used in redraw.
    const char* path;
    // Null marks a value label, which is loaded empty and filled by redraw. Captions get their
    // text only when the skin is loaded.
    const char* textId;
    unsigned flags;
    // When true, a skin may leave the node out; LoadSkin then makes no window and the setters skip
    // the label.
    bool optional;
};

// The 33 statics: captions show their text, values start empty.
const CDetailsStatic kDetailsStatics[] = {
    {"/lbltournamentdetails", "dlg.mainlobby.lbltournamentdetails", 0, true},
    {"/lbltournamentannouncements", "dlg.mainlobby.lbltournamentannouncements", 0, true},
    {"/lbltournamentname", nullptr, 0, false},
    {"/lbltournamentname_reg_date", nullptr, 0, true},
    {"/lbltournamentinfo", nullptr, 0, true},
    {"/st_prize_pool_caption", "dlg.mainlobby.selected-tournament-info.prize-pool", 0, false},
    {"/st_prize_pool", nullptr, 0, false},
    {"/st_players_registered_caption", "dlg.mainlobby.selected-tournament-info.players-registered", 0, false},
    {"/st_players_registered", nullptr, 0, false},
    {"/st_prize_positions_caption", "dlg.mainlobby.selected-tournament-info.prize-positions", 0, false},
    {"/st_prize_positions", nullptr, 0, false},
    {"/st_registration_start_caption", "dlg.mainlobby.selected-tournament-info.registration-start", 64,
     false},
    {"/st_registration_start", nullptr, 64, false},
    {"/st_registration_start_utc", nullptr, 64, false},
    {"/st_start_caption", "dlg.mainlobby.selected-tournament-info.start", 64, false},
    {"/st_start", nullptr, 64, false},
    {"/st_start_utc", nullptr, 64, false},
    {"/st_running_caption", "dlg.mainlobby.selected-tournament-info.running", 64, false},
    {"/st_running", nullptr, 64, false},
    {"/st_finished_caption", "dlg.mainlobby.selected-tournament-info.finished", 64, false},
    {"/st_finished_utc", nullptr, 64, false},
    {"/st_game_type_caption", "dlg.mainlobby.selected-tournament-info.game-type", 0, false},
    {"/st_game_type", nullptr, 0, false},
    {"/st_speed_caption", "dlg.mainlobby.selected-tournament-info.speed", 0, false},
    {"/st_speed", nullptr, 0, false},
    {"/st_state_caption", "dlg.mainlobby.selected-tournament-info.state", 0, false},
    {"/st_state", nullptr, 0, false},
    {"/st_buy_in_caption", "dlg.mainlobby.selected-tournament-info.buy-in", 0, false},
    {"/st_buy_in", nullptr, 0, false},
    {"/st_bounty_caption", "dlg.mainlobby.selected-tournament-info.bounty", 0, false},
    {"/st_bounty", nullptr, 0, false},
    {"/st_late_reg_caption", "dlg.mainlobby.selected-tournament-info.late-reg", 0, false},
    {"/st_late_reg", nullptr, 0, false},
};

// The same scheme as for the labels, except that textId must not be null here: LoadSkin passes it
// to getText without a check.
struct CDetailsButton
{
    const char* path;
    const char* textId;
    // Control id given to loadButton; buttonClicked tells the buttons apart by the id it reads
    // back from the window.
    int id;
    bool optional;
};

// Both lobby buttons carry the id 12869, so a click handler treats them alike; updateButtons
// decides which of the two is visible.
const CDetailsButton kDetailsButtons[] = {
    {"/btn_register_for_tournament", "dlg.mainlobby.btn-register-for-tournament", 10963, false},
    {"/btn_unregister_from_tournament", "dlg.mainlobby.btn-unregister-from-tournament", 10964, false},
    {"/btn_take_seat", "dlg.mainlobby.btn-take-seat", 10808, false},
    {"/btn_reentry", "dlg.mainlobby.btn-reentry-for-tournament", 12870, false},
    {"/btn_goto_tournament_lobby", "dlg.mainlobby.btn-goto-tournament-lobby", 12869, false},
    {"/btn_goto_tournament_lobby_alt", "dlg.mainlobby.btn-goto-tournament-lobby-alt", 12869, true},
};

// A name as a label shows it: an '&' is no mnemonic.
CStringUtf8 detailsLabelText(const CStringUtf8& text)
{
    // Going byte by byte is fine for UTF-8, because the byte of '&' never occurs inside a
    // multi-byte character. "Sit & Go" becomes "Sit && Go".
    std::string out;
    for (char c : text.toStdString())
        out += c == '&' ? std::string("&&") : std::string(1, c);
    return CStringUtf8(out);
}

// Accepts null, and also rejects a control object that exists but has no window yet or no longer.
bool detailsHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// Tests a state letter against a set such as "RSG". The loop ends at the terminating zero, so a
// state of 0 matches nothing.
bool detailsStateIn(int32_t state, const char* states)
{
    for (const char* s = states; *s; ++s)
        if (state == *s)
            return true;
    return false;
}

// Looked up anew at each use and null while no data sources are set, so callers must check the
// result.
const cdm::CTournamentsStore* detailsTournamentsStore()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources ? sources->tournamentsStore() : nullptr;
}

const cdm::CTablesStore* detailsTablesStore()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources ? sources->tablesStore() : nullptr;
}

// Seconds from b to a; false (logged) when either text is no date-time.
bool detailsSecondsBetween(const CStringUtf8& a, const CStringUtf8& b, int64_t& seconds)
{
    try
    {
        // If this throws, seconds keeps its former value. Callers reuse one variable for several
        // rows and must therefore test the result before reading it.
        seconds = lum::base::timeDiff(a, b);
        return true;
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_detailsPanelLogger, CStringUtf8("A tournament time is no date-time: ") + e.what());
        return false;
    }
}

// Returns an empty text when dateTime can't be parsed; callers check for empty before they format
// or compare the result.
CStringUtf8 detailsPlusSeconds(const CStringUtf8& dateTime, int64_t seconds)
{
    try
    {
        return lum::base::addSecondsToDateTime(dateTime, seconds);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_detailsPanelLogger, CStringUtf8("A tournament time is no date-time: ") + e.what());
        return CStringUtf8();
    }
}

} // namespace

// An empty skinPath selects the default skin node. Buttons report their clicks to this panel,
// which forwards those it doesn't handle to ownerButtonEvents; that pointer may be null.
CMainLobbyTournamentDetailsPanel::CMainLobbyTournamentDetailsPanel(cdm::IClientSessionState* dataModel,
                                                                   cc::CNotificationPump* pump,
                                                                   scl::IButtonEvents* ownerButtonEvents,
                                                                   const CStringUtf8& skinPath)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, true), m_ownerButtonEvents(ownerButtonEvents),
      m_skinPath(skinPath.empty() ? CStringUtf8("/mainlobby_tournament_details") : skinPath)
{
    // Every row gets an object, optional ones too, so LoadSkin can dereference the map entry
    // without a null check.
    for (const CDetailsStatic& s : kDetailsStatics)
        m_statics[s.path] = std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(subsystem(), nullptr));
    for (const CDetailsButton& b : kDetailsButtons)
        m_buttons[b.path] = std::unique_ptr<scl::IButton>(scl::IButton::createInstance(subsystem(), this));
}

CMainLobbyTournamentDetailsPanel::~CMainLobbyTournamentDetailsPanel()
{
    // The child windows go while the maps that own the control objects still exist. The qualified
    // name states that this class's version runs, as virtual dispatch in a destructor reaches no
    // further anyway.
    CMainLobbyTournamentDetailsPanel::destroyWindow();
}

gui::CResLoader& CMainLobbyTournamentDetailsPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CMainLobbyTournamentDetailsPanel::stringBundle() const
{
    return clientStrings();
}

// Stops the timer first, then removes the child windows and last the panel's own. The control
// objects stay in their maps, so a later LoadSkin can give them new windows, and the window checks
// make a second call skip children that are already gone.
void CMainLobbyTournamentDetailsPanel::destroyWindow()
{
    killTimer(kTimerId);
    for (auto& b : m_buttons)
        if (detailsHasWindow(scl::WIN(b.second.get())))
            scl::WIN(b.second.get())->destroyWindow();
    for (auto& s : m_statics)
        if (detailsHasWindow(scl::WIN(s.second.get())))
            scl::WIN(s.second.get())->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

// Can run again on a live panel: each control loses its old window before a new one is loaded from
// the current skin path.
void CMainLobbyTournamentDetailsPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    for (const CDetailsStatic& s : kDetailsStatics)
    {
        scl::IStatic& control = *m_statics[s.path];
        // Must come before the test for optional nodes. Otherwise a label that the new skin lacks
        // would keep its window from the old one, and label() would still find it.
        if (detailsHasWindow(scl::WIN(&control)))
            scl::WIN(&control)->destroyWindow();
        if (s.optional && !loader.hasNode(path + s.path))
            continue;
        loader.loadStatic(this, -1, path + s.path, s.flags, s.textId ? getText(s.textId) : CStringUtf8(),
                          control);
    }
    for (const CDetailsButton& b : kDetailsButtons)
    {
        scl::IButton& control = *m_buttons[b.path];
        if (detailsHasWindow(scl::WIN(&control)))
            scl::WIN(&control)->destroyWindow();
        if (b.optional && !loader.hasNode(path + b.path))
            continue;
        CStringUtf8 text = getText(b.textId);
        // Only the alternative lobby button is optional, so when its own text is missing it
        // borrows the caption of the normal lobby button.
        if (b.optional && !hasText(b.textId))
            text = getText("dlg.mainlobby.btn-goto-tournament-lobby");
        loader.loadButton(this, b.id, path + b.path, kDetailsButtonStyle, text, control);
    }
}

// setTournamentId may have stored an id before there was a window; the first drawing and the start
// of the timer for that id happen here.
void CMainLobbyTournamentDetailsPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    updateTournamentInfo();
    if (m_tournamentId != 0)
        setTimer(kTimerId, 1000, true);
}

// Null covers both an unknown path and a label that the skin left out, so callers need just one
// check.
scl::IStatic* CMainLobbyTournamentDetailsPanel::label(const CStringUtf8& relativePath) const
{
    const auto it = m_statics.find(relativePath.toStdString());
    return it != m_statics.end() && detailsHasWindow(scl::WIN(it->second.get())) ? it->second.get() : nullptr;
}

scl::IButton* CMainLobbyTournamentDetailsPanel::button(const CStringUtf8& relativePath) const
{
    const auto it = m_buttons.find(relativePath.toStdString());
    return it != m_buttons.end() && detailsHasWindow(scl::WIN(it->second.get())) ? it->second.get() : nullptr;
}

// Does nothing for a label without a window, which lets redraw set optional labels without asking
// whether the skin has them.
void CMainLobbyTournamentDetailsPanel::setLabelText(const char* relativePath, const CStringUtf8& text) const
{
    if (scl::IStatic* s = label(relativePath))
        scl::WIN(s)->setText(text);
}

void CMainLobbyTournamentDetailsPanel::showLabel(const char* relativePath, bool shown) const
{
    if (scl::IStatic* s = label(relativePath))
        scl::WIN(s)->showWindow(shown);
}

// Can be called before the window exists: the id is kept and InitDialog draws it later. Zero means
// no tournament; it drops the prize list, stops the timer and blanks the panel.
void CMainLobbyTournamentDetailsPanel::setTournamentId(uint32_t tournamentId)
{
    // Stored first, because updateTournamentInfo and updateButtons read the member rather than
    // take an argument.
    m_tournamentId = tournamentId;
    if (tournamentId == 0)
    {
        m_prizeDistribution.clear();
        if (isWindow())
            killTimer(kTimerId);
    }
    if (!isWindow())
        return;
    updateTournamentInfo();
    if (tournamentId != 0)
        setTimer(kTimerId, 1000, true);
}

void CMainLobbyTournamentDetailsPanel::onTimerFired(scl::CTimer* timer)
{
    // The periodic redraw keeps the remaining and running times moving even when no notification
    // arrives. The base class still receives every timer, this one included.
    if (timer && timer->id() == kTimerId)
        updateTournamentInfo();
    gui::CWidgetPokerPanel::onTimerFired(timer);
}

// Common refresh path for timer, notifications and a change of tournament. Without a store or an
// id it hands redraw a default record, and redraw blanks the labels when the record's m_id is 0.
void CMainLobbyTournamentDetailsPanel::updateTournamentInfo()
{
    if (!isWindow())
        return;
    const cdm::CTournamentsStore* store = detailsTournamentsStore();
    const Poker::CTournamentInfoEx t =
        store && m_tournamentId != 0 ? store->getTournamentInfo(m_tournamentId) : Poker::CTournamentInfoEx();
    // A failure in redraw is logged and leaves the remaining labels as they were, but
    // updateButtons still runs, so the buttons follow the current state.
    try
    {
        redraw(t);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_detailsPanelLogger,
                      CStringUtf8("The tournament details were not drawn: ") + e.what());
    }
    updateButtons();
}

// Fills the labels row by row from the record. The order matters: the registration row decides
// which name label is used, and sameDay from the start row is needed again for late registration.
void CMainLobbyTournamentDetailsPanel::redraw(const Poker::CTournamentInfoEx& t)
{
    // Rows that depend on the state. With no tournament they are hidden altogether, captions
    // included.
    static const char* const kRows[] = {"/st_registration_start_caption",
                                        "/st_registration_start",
                                        "/st_registration_start_utc",
                                        "/st_start_caption",
                                        "/st_start",
                                        "/st_start_utc",
                                        "/st_running_caption",
                                        "/st_running",
                                        "/st_finished_caption",
                                        "/st_finished_utc"};
    // Rows that stay in place with no tournament; only their values are emptied.
    static const char* const kValues[] = {"/st_prize_pool",      "/st_players_registered",
                                          "/st_prize_positions", "/st_game_type",
                                          "/st_speed",           "/st_state",
                                          "/st_buy_in",          "/st_bounty",
                                          "/st_late_reg"};
    if (t.m_id == 0)
    {
        for (const char* p : {"/lbltournamentname", "/lbltournamentname_reg_date", "/lbltournamentinfo"})
            setLabelText(p, CStringUtf8());
        for (const char* p : kRows)
        {
            showLabel(p, false);
            // A caption keeps its text while hidden, since nothing but LoadSkin would set it
            // again.
            if (CStringUtf8(p).toStdString().find("_caption") == std::string::npos)
                setLabelText(p, CStringUtf8());
        }
        for (const char* p : kValues)
            setLabelText(p, CStringUtf8());
        return;
    }
    const gui::CSkinLS& skin = *this;
    const CStringUtf8 none = utils::lobbylist::noneValue(skin);
    // Read once, so that all rows of one drawing measure against the same moment.
    const CStringUtf8 now = lum::base::utcNowAsString(utils::clock());
    const int32_t state = t.m_state;
    const auto fmt = [this](const char* id, const CStringUtf8& a)
    { return lum::base::formatPlaceholders(getText(id), a); };

    // Summary.
    setLabelText("/lbltournamentinfo", tournamentSummaryText(t, skin));

    // Registration start row.
    const bool regRow = t.m_tournamentType != 'G' && t.m_tournamentType != 'M' &&
                        isTournamentTimeSet(t.m_regDate) && state == 'A';
    // The row needs state 'A', a set registration date and a type other than 'G' or 'M'. The time
    // left stays empty when the date has passed or can't be parsed, while the date itself is still
    // written to the _utc label.
    CStringUtf8 regLeft;
    int64_t s = 0;
    if (regRow && detailsSecondsBetween(t.m_regDate, now, s) && s >= 0)
        regLeft = utils::formatTimePeriod(skin, static_cast<int>(s), false);
    setLabelText("/st_registration_start_utc", regRow ? formatDateTimeSpecial(t.m_regDate) : CStringUtf8());
    setLabelText("/st_registration_start", regLeft);
    for (const char* p :
         {"/st_registration_start_caption", "/st_registration_start", "/st_registration_start_utc"})
        showLabel(p, regRow);

    // Name.
    if (label("/lbltournamentname_reg_date"))
    {
        // When the skin has both name labels, the name goes into the one that fits beside the
        // registration row or without it; the other is emptied and hidden so the name never shows
        // twice.
        setLabelText(regRow ? "/lbltournamentname_reg_date" : "/lbltournamentname",
                     detailsLabelText(t.m_name));
        setLabelText(regRow ? "/lbltournamentname" : "/lbltournamentname_reg_date", CStringUtf8());
        showLabel("/lbltournamentname_reg_date", regRow);
        showLabel("/lbltournamentname", !regRow);
    }
    else
        setLabelText("/lbltournamentname", detailsLabelText(t.m_name));

    // Start row.
    const bool startRow = state == 'A' || state == 'G';
    // Types 'M' and 'G' have no start time to show; they get the manual or sit-and-go text
    // instead.
    const bool startGiven =
        t.m_tournamentType != 'G' && t.m_tournamentType != 'M' && isTournamentTimeSet(t.m_start);
    bool sameDay = false;
    CStringUtf8 startText, startUtcText;
    if (startRow && startGiven)
    {
        // Compares the first ten characters, which works only while both texts begin with a date
        // in the same fixed-width form.
        sameDay = t.m_start.toStdString().substr(0, 10) == now.toStdString().substr(0, 10);
        if (detailsSecondsBetween(t.m_start, now, s) && s >= 0)
        {
            // On the same day, 3600 seconds or less give a countdown, so 1800 shows as half an
            // hour, while 3601 gives the clock time. At 23:55 a start at 00:05 is only 600 seconds
            // away but falls on another day, so it gets the full date and time.
            if (sameDay && s <= 3600)
                startText = fmt("dlg.mainlobby.selected-tournament-info.start-time.in-hour",
                                utils::formatTimePeriod(skin, static_cast<int>(s), false));
            else if (sameDay)
                startText = fmt("dlg.mainlobby.selected-tournament-info.start-time.today",
                                formatTimeSpecial(t.m_start));
            else
                startUtcText = formatDateTimeSpecial(t.m_start);
        }
    }
    else if (startRow)
        startUtcText =
            getText(t.m_tournamentType == 'M'   ? "dlg.mainlobby.selected-tournament-info.manual"
                    : t.m_tournamentType == 'G' ? "dlg.mainlobby.selected-tournament-info.sit-and-go"
                                                : "common-string.none-value");
    setLabelText("/st_start", startText);
    setLabelText("/st_start_utc", startUtcText);
    showLabel("/st_start_caption", startRow);
    // At most one of the two value labels is visible. Once a same-day start has passed, startText
    // is empty and the caption stands alone.
    showLabel("/st_start_utc", startRow && (!startGiven || !sameDay));
    showLabel("/st_start", startRow && startGiven && sameDay && !startText.empty());

    // Running row.
    const bool runningRow = state == 'R' || state == 'S';
    CStringUtf8 running;
    if (runningRow && isTournamentTimeSet(t.m_start))
    {
        // The arguments are the other way round than in the start row: here the time since the
        // start is wanted. A start still ahead gives a negative value and leaves the text empty.
        if (detailsSecondsBetween(now, t.m_start, s) && s >= 0)
            running = fmt("dlg.mainlobby.selected-tournament-info.running-period",
                          utils::formatTimePeriod(skin, static_cast<int>(s), false));
    }
    else if (runningRow)
        running = none;
    setLabelText("/st_running", running);
    showLabel("/st_running_caption", runningRow);
    showLabel("/st_running", runningRow);

    // Finished row.
    const bool finishedRow = state == 'C' || state == 'D';
    setLabelText("/st_finished_utc", !finishedRow                  ? CStringUtf8()
                                     : isTournamentTimeSet(t.m_le) ? formatDateTimeSpecial(t.m_le)
                                                                   : none);
    showLabel("/st_finished_caption", finishedRow);
    showLabel("/st_finished_utc", finishedRow);

    // Prize pool, paid places, players.
    setLabelText("/st_prize_pool", utils::spinAndGoPrizePoolText(t));
    // Comes from the list stored by the prize distribution reply, not from the tournament record,
    // so it changes when that reply arrives.
    setLabelText("/st_prize_positions", CStringUtf8::fromUInt32(tournamentPaidPlaces(m_prizeDistribution)));
    const CStringUtf8 registered = CStringUtf8::fromUInt32(t.m_numPlayersRegistered);
    // States 'R' and 'S' show players left and registered, such as 40 and 120 in that order; 'D'
    // and 'G' show just the registered count, and other states the none text.
    if (state == 'R' || state == 'S')
        setLabelText("/st_players_registered",
                     lum::base::formatPlaceholders(
                         getText("dlg.mainlobby.selected-tournament-info.players-registered.active"),
                         CStringUtf8::fromUInt32(t.m_numPlayersLeft), registered));
    else if (state == 'D' || state == 'G')
        setLabelText("/st_players_registered",
                     fmt("dlg.mainlobby.selected-tournament-info.players-registered.registered", registered));
    else
        setLabelText("/st_players_registered", none);

    // Game type, speed, state, buy-in.
    // One line: the row is one line high.
    setLabelText("/st_game_type", tournamentGameTypeText(t, skin));
    setLabelText("/st_speed", none);
    setLabelText("/st_state", utils::TournamentsListPresentationManager::stateText(
                                  t, skin, "dlg.mainlobby.selected-tournament-info.state."));
    setLabelText("/st_buy_in", utils::buyInText(t, skin, "dlg.mainlobby.selected-tournament-info.buy-in."));

    // Bounty.
    setLabelText("/st_bounty", t.m_bnty_useKnockout
                                   ? fmt("dlg.mainlobby.selected-tournament-info.bounty.bounty",
                                         utils::formatFunds(t.m_bnty_knockoutValue, t.m_bnty_MoneyType))
                                   : CStringUtf8());
    // Caption and value are hidden together when no knockout bounty is used.
    showLabel("/st_bounty_caption", t.m_bnty_useKnockout);
    showLabel("/st_bounty", t.m_bnty_useKnockout);

    // Late registration: the period, then the seating time after it.
    CStringUtf8 late = none;
    const int64_t period = t.m_lateRegistrationTimeLimit;
    if (t.m_tournamentType == 'S' && period != 0)
    {
        const bool open = t.hasFlag(Poker::CTournamentInfo::flagLateRegistration);
        // End of late registration: start plus period plus seating time. With a start at 18:00:00,
        // a period of 3600 and a seating time of 60 it is 19:01:00. Being a lambda, it parses the
        // start time only in the branches that need it.
        const auto end = [&t, period]
        { return detailsPlusSeconds(t.m_start, period + int64_t(t.m_seatTime)); };
        // The order of the tests matters: finished states and a running tournament with the flag
        // off count as ended before any time is worked out.
        if (state == 'C' || state == 'D' || (state == 'R' && !open))
            late = getText("dlg.mainlobby.selected-tournament-info.late-reg.ended");
        else if (state == 'R')
        {
            const CStringUtf8 e = end();
            // A negative rest is shown as zero: if the end passed 5 seconds ago while the flag is
            // still set, s is -5 and the period is formatted from 0.
            late = !e.empty() && detailsSecondsBetween(e, now, s)
                       ? fmt("dlg.mainlobby.selected-tournament-info.late-reg.ends",
                             utils::formatTimePeriod(skin, static_cast<int>(s > 0 ? s : 0), false))
                       : none;
        }
        else if (sameDay)
        {
            const CStringUtf8 e = end();
            late = e.empty()
                       ? none
                       : fmt("dlg.mainlobby.selected-tournament-info.late-reg.till", formatTimeSpecial(e));
        }
        else
            late = fmt("dlg.mainlobby.selected-tournament-info.late-reg.period",
                       utils::formatTimePeriod(skin, static_cast<int>(period), false));
    }
    setLabelText("/st_late_reg", late);
}

// Works out visibility and enabling separately: a button can be visible yet disabled, for example
// Register while its request is pending or the connection is down. It reads the record itself, so
// it doesn't depend on redraw having succeeded.
void CMainLobbyTournamentDetailsPanel::updateButtons()
{
    if (!isWindow())
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const cdm::CTournamentsStore* store = detailsTournamentsStore();
    const Poker::CTournamentInfoEx t =
        store && m_tournamentId != 0 ? store->getTournamentInfo(m_tournamentId) : Poker::CTournamentInfoEx();
    const bool ready = services.isConnected();
    // False when the store returned a record with another id; all the buttons handled below are
    // then hidden.
    const bool known = m_tournamentId != 0 && t.m_id == m_tournamentId;
    const bool registered = ready && services.isLoggedIn() && m_tournamentId != 0 &&
                            services.isRegisteredInTournament(m_tournamentId);
    const int32_t state = t.m_state;
    bool reEntry = false;
    if (registered && t.hasFlag(Poker::CTournamentInfo::flagReEntry) && state == 'R')
    {
        const uint32_t n = services.countMyTournamentEntries(m_tournamentId);
        // Entries are counted from 0, so with n = 2 the latest one is index 1. Testing n > 0 first
        // keeps the unsigned n - 1 from wrapping round.
        reEntry = n > 0 && store && store->getEntryRecord(m_tournamentId, n - 1).reEntryAllowedPersonal;
    }
    // The flag alone isn't enough: the type must be 'S' and a period must be set, the same
    // conditions under which redraw shows a late registration time.
    const bool lateOpen = t.m_tournamentType == 'S' && t.m_lateRegistrationTimeLimit != 0 &&
                          t.hasFlag(Poker::CTournamentInfo::flagLateRegistration);
    const bool registerEnabled =
        !reEntry && known && !registered && ready && !services.hasPendingRequest(kDetailsRegisterRequest) &&
        (state == 'G' || (state == 'S' && t.m_tournamentType == 'S') || (state == 'R' && lateOpen));
    // Unregistering is possible in state 'G' only; once the tournament is in 'S' or 'R', a
    // registered player is offered the seat instead.
    const bool unregisterEnabled = !reEntry && known && registered && ready &&
                                   !services.hasPendingRequest(kDetailsUnregisterRequest) && state == 'G';

    // main records whether an action button is on show; it selects between the two lobby buttons
    // further down.
    bool showRegister = false, showUnregister = false, showTakeSeat = false, showReentry = false,
         main = false;
    // For a registered player a possible re-entry displaces the seat and unregister buttons, so at
    // most one of the three is visible.
    if (registered)
    {
        showReentry = reEntry;
        showTakeSeat = !reEntry && (state == 'R' || state == 'S');
        showUnregister = !reEntry && state == 'G';
        main = reEntry || detailsStateIn(state, "RSG");
    }
    else
    {
        showRegister = state == 'G' || state == 'S' || (state == 'R' && lateOpen);
        main = showRegister;
    }
    // Overrides the choices above, which looked at the state without asking whether the record
    // belongs to the selected tournament.
    if (!known)
        showRegister = showUnregister = showTakeSeat = showReentry = main = false;

    const auto set = [this](const char* path, bool shown, bool enabled)
    {
        if (scl::IButton* b = button(path))
        {
            scl::WIN(b)->showWindow(shown);
            scl::WIN(b)->setEnabled(enabled);
        }
    };
    set("/btn_register_for_tournament", showRegister, registerEnabled);
    set("/btn_unregister_from_tournament", showUnregister, unregisterEnabled);
    set("/btn_take_seat", showTakeSeat, true);
    set("/btn_reentry", showReentry, reEntry);
    // When the skin has the alternative button, exactly one lobby button shows for a known
    // tournament: the normal one beside an action button, the alternative one otherwise. Without
    // it, the normal button's visibility is left alone.
    if (scl::IButton* alt = button("/btn_goto_tournament_lobby_alt"))
    {
        scl::WIN(alt)->showWindow(!main && known);
        if (scl::IButton* lobby = button("/btn_goto_tournament_lobby"))
            scl::WIN(lobby)->showWindow(main);
    }
}

// Seat and re-entry clicks end here; other ids go on to the owner, if there is one.
void CMainLobbyTournamentDetailsPanel::buttonClicked(scl::IButton* clicked)
{
    const int id = clicked ? scl::WIN(clicked)->ctrlID() : -1;
    if (id == idTakeSeat)
    {
        takeSeat();
        return;
    }
    if (id == idReentry)
    {
        ITournamentLobbyServices& services = tournamentLobbyServices();
        // Re-entry goes through the same call as a registration. With no tournament selected the
        // click is used up without effect.
        if (m_tournamentId != 0)
            services.registerInTournamentById(m_tournamentId, services.playerId(),
                                              static_cast<const gui::IPokerDialog*>(this));
        return;
    }
    if (m_ownerButtonEvents)
        m_ownerButtonEvents->buttonClicked(clicked);
}

// Opens or raises a table for each of the player's entries that is still in play, so a player with
// several entries may get several windows.
void CMainLobbyTournamentDetailsPanel::takeSeat()
{
    const cdm::CTournamentsStore* store = detailsTournamentsStore();
    if (!store || m_tournamentId == 0)
        return;
    const Poker::CTournamentInfoEx t = store->getTournamentInfo(m_tournamentId);
    // Checked again at the time of the click, because the tournament may have changed state since
    // the buttons were last drawn.
    if (t.m_id != m_tournamentId || !(t.m_state == 'R' || t.m_state == 'S'))
        return;
    ITournamentLobbyServices& services = tournamentLobbyServices();
    const uint32_t player = services.playerId();
    if (player == 0)
        return;
    const cdm::CTablesStore* tables = detailsTablesStore();
    for (const Poker::CPlayerInTournamentInfo& entry : store->getPlayerRecords(m_tournamentId, player))
    {
        // Only entries with an m_outLevel of -1 are followed up; other values mark entries that
        // are skipped.
        if (entry.m_outLevel != -1)
            continue;
        const uint32_t entryIdx = static_cast<uint32_t>(entry.m_plEntryIdx);
        const Poker::CTableInfo table =
            tables && entry.m_tableId != 0 ? tables->getTableInfo(entry.m_tableId) : Poker::CTableInfo();
        // A table window that is already open is just activated. The loop goes on rather than
        // returns, so the remaining entries get their turn.
        if (entry.m_tableId != 0 && services.activateTableWindow(entry.m_tableId))
            continue;
        // Comparing the ids shows whether the tables store really knew the table. If not, or if
        // the entry has no table yet, the tournament confirmation is requested for that entry
        // instead.
        if (entry.m_tableId != 0 && table.m_tableId == entry.m_tableId)
            services.requestTableDlgShow(table, entryIdx, this);
        else
            services.requestTournamentConfirm(m_tournamentId, entryIdx,
                                              static_cast<const gui::IPokerDialog*>(this));
    }
}

// Expects a non-null notification, which queueNotification has checked.
void CMainLobbyTournamentDetailsPanel::onTournamentPrizeDistributionResponse(
    const cdm::CNotification* notification)
{
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    // The request tells which tournament the reply is for. If the selection moved from 10 to 12 in
    // the meantime, the late reply for 10 is dropped instead of giving 12 the wrong number of paid
    // places.
    if (!reply || !request || reply->typeId() != kDetailsPrizeDistributionResponse || m_tournamentId == 0 ||
        request->get<unsigned int>("tournamentId") != m_tournamentId)
        return;
    // Replaces the whole list, and does so before the refresh because redraw counts the paid
    // places from it.
    m_prizeDistribution = cdm::recordsOf<Poker::CTournamentPrizeDistribution>(*reply, "distributionTable");
    updateTournamentInfo();
}

// Acts only while there is a window; notifications that arrive earlier are not kept, and
// InitDialog reads the current state from the store.
void CMainLobbyTournamentDetailsPanel::queueNotification(const cdm::CNotification* notification)
{
    if (notification && isWindow())
    {
        using N = cdm::CNotification;
        switch (notification->kind())
        {
        case N::ntTournamentUpdated:
            // Updates of other tournaments are ignored here, which saves needless redraws.
            if (m_tournamentId != 0 && notification->getObjectId() == m_tournamentId)
                updateTournamentInfo();
            break;
        case N::ntResponse:
            // Filtered by the type of the request, so replies to other requests reach only the
            // base class.
            if (const Poker::CMessage* request = notification->secondMessage();
                request && request->typeId() == kDetailsPrizeDistributionRequest)
                onTournamentPrizeDistributionResponse(notification);
            break;
        // These change who is logged in or what the account holds, so the buttons are worked out
        // again whichever tournament is selected.
        case N::ntAuthorizationStateUpdated:
        case N::ntAccountUpdated:
            updateTournamentInfo();
            break;
        default:
            break;
        }
    }
    // Asked again, because the handling above may have changed the window's state. The base class
    // also gets the notifications already handled here.
    if (isWindow())
        gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms
