// The main lobby's own details block of the selected tournament, for skins without the details
// panel: a background, caption and value statics and the tournament buttons below the lobby node.

#include "forms/mainlobby/cmainlobby.h"

#include "forms/mainlobby/tournamentdetailstexts.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "utils/imodelservices.h"
#include "utils/lobbylistkeys.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

lum::base::logging::CLogger s_ownDetailsLogger("Forms.MainLobby.Tournaments");

constexpr unsigned kOwnDetailsLabelFlags = 64;
constexpr unsigned kOwnDetailsButtonStyle = 0x0B;

// One static of the block. A row's index in the table below is also its index in
// m_ownDetailsStatics, so the two must agree in order and length.
struct COwnDetailsStatic
{
    const char* path;
    const char* text; // caption text id, null for a value
    unsigned flags;
    bool optional;
};

// In load order; the first seventeen are shown and hidden with the selection.
const COwnDetailsStatic kOwnDetailsStatics[] = {
    {"/st_selected_tournament_info_background", nullptr, 0, false},
    {"/st_prize_pool_caption", "dlg.mainlobby.selected-tournament-info.prize-pool", 0, false},
    {"/st_prize_pool", nullptr, 0, false},
    {"/st_players_registered_caption", "dlg.mainlobby.selected-tournament-info.players-registered", 0, false},
    {"/st_players_registered", nullptr, 0, false},
    {"/st_prize_positions_caption", "dlg.mainlobby.selected-tournament-info.prize-positions", 0, false},
    {"/st_prize_positions", nullptr, 0, false},
    {"/st_start_caption", "dlg.mainlobby.selected-tournament-info.start", 0, false},
    {"/st_start", nullptr, 0, false},
    {"/st_start_utc", nullptr, 0, false},
    {"/st_registration_start_caption", "dlg.mainlobby.selected-tournament-info.registration-start", 0, false},
    {"/st_registration_start", nullptr, 0, false},
    {"/st_registration_start_utc", nullptr, 0, false},
    {"/st_game_type_caption", "dlg.mainlobby.selected-tournament-info.game-type", 0, false},
    {"/st_game_type", nullptr, 0, false},
    {"/st_speed_caption", "dlg.mainlobby.selected-tournament-info.speed", 0, false},
    {"/st_speed", nullptr, 0, false},
    {"/lbltournamentdetails", "dlg.mainlobby.lbltournamentdetails", kOwnDetailsLabelFlags, true},
    {"/lbltournamentannouncements", "dlg.mainlobby.lbltournamentannouncements", kOwnDetailsLabelFlags, true},
    {"/lbltournamentname", nullptr, kOwnDetailsLabelFlags, true},
    {"/lbltournamentinfo", nullptr, kOwnDetailsLabelFlags, true},
    {"/st_progressive_knockout_caption", "dlg.mainlobby.selected-tournament-info.progressive-knockout",
     kOwnDetailsLabelFlags, true},
    {"/st_progressive_knockout", nullptr, kOwnDetailsLabelFlags, true},
};
// Covers indices 0 to 16, from the background to "/st_speed". A row inserted among them needs this
// number raised, or "/st_speed" falls out of the group; rows after them are not shown or hidden
// with it.
constexpr size_t kOwnDetailsBlock = 17;

// One button of the block, tied by its index to m_ownDetailsButtons. The command is the id its
// control is loaded with.
struct COwnDetailsButton
{
    const char* path;
    const char* text;
    int command;
    bool optional;
};

// Registering and unregistering are required of the skin; the tournament lobby and re-entry
// buttons may be missing.
const COwnDetailsButton kOwnDetailsButtons[] = {
    {"/btn_goto_tournament_lobby", "dlg.mainlobby.btn-goto-tournament-lobby", 12869, true},
    {"/btn_register_for_tournament", "dlg.mainlobby.btn-register-for-tournament", 10963, false},
    {"/btn_unregister_from_tournament", "dlg.mainlobby.btn-unregister-from-tournament", 10964, false},
    {"/btn_reentry_for_tournament", "dlg.mainlobby.btn-reentry-for-tournament", 12870, true},
};

bool ownDetailsHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// The countdown to a date-time: the started text once it has passed, empty when the text is no
// date-time (logged).
CStringUtf8 ownDetailsCountdown(const CStringUtf8& dateTime, const CStringUtf8& now,
                                const CStringUtf8& started)
{
    try
    {
        // Positive while the date lies ahead. Only a negative difference counts as started, so at
        // exactly 0 the countdown is still shown. The sign is tested before the cast, because -1
        // as uint32_t would be 4294967295 seconds.
        const int64_t s = lum::base::timeDiff(dateTime, now);
        return s < 0 ? started : utils::secondsToString(static_cast<uint32_t>(s), 2);
    }
    catch (const std::exception& e)
    {
        // A malformed date costs only its own field: the empty result lets the caller go on
        // filling the others.
        LUM_LOG_WARN(s_ownDetailsLogger, CStringUtf8("A tournament time is no date-time: ") + e.what());
        return CStringUtf8();
    }
}

} // namespace

// Looks the path up in the definition table and returns the control at the same index. An unknown
// path gives null, which the setText and show helpers of updateOwnTournamentDetails accept.
scl::IStatic* CMainLobby::ownDetailsStatic(const CStringUtf8& path) const
{
    for (size_t i = 0; i < std::size(kOwnDetailsStatics); ++i)
        if (path == kOwnDetailsStatics[i].path)
            return m_ownDetailsStatics[i].get();
    return nullptr;
}

scl::IButton* CMainLobby::ownDetailsButton(const CStringUtf8& path) const
{
    for (size_t i = 0; i < std::size(kOwnDetailsButtons); ++i)
        if (path == kOwnDetailsButtons[i].path)
            return m_ownDetailsButtons[i].get();
    return nullptr;
}

// The background at index 0 stands for the whole block: it is not optional, so it is loaded
// whenever the block is.
bool CMainLobby::hasOwnDetailsControls() const
{
    return ownDetailsHasWindow(scl::WIN(m_ownDetailsStatics[0].get()));
}

// Makes the objects only; their windows come with loadOwnDetailsControls, which dereferences every
// pointer and so needs this call first. The buttons report clicks to the lobby, the statics have
// no receiver.
void CMainLobby::createOwnDetailsControls()
{
    for (CStaticPtr& s : m_ownDetailsStatics)
        s.reset(scl::IStatic::createInstance(0, nullptr));
    for (CButtonPtr& b : m_ownDetailsButtons)
        b.reset(scl::IButton::createInstance(0, this));
}

// Ends the windows but keeps the objects, so the block can be loaded again without being created
// anew. Until then hasOwnDetailsControls is false and updates return at once.
void CMainLobby::destroyOwnDetailsControls()
{
    for (CStaticPtr& s : m_ownDetailsStatics)
        if (ownDetailsHasWindow(scl::WIN(s.get())))
            scl::WIN(s.get())->destroyWindow();
    for (CButtonPtr& b : m_ownDetailsButtons)
        if (ownDetailsHasWindow(scl::WIN(b.get())))
            scl::WIN(b.get())->destroyWindow();
}

void CMainLobby::loadOwnDetailsControls()
{
    for (size_t i = 0; i < std::size(kOwnDetailsStatics); ++i)
    {
        const COwnDetailsStatic& def = kOwnDetailsStatics[i];
        scl::IStatic& control = *m_ownDetailsStatics[i];
        // An optional control that the skin lacks must also lose the window an earlier skin gave
        // it. For a required node there is no such test, and its absence is left to the loader.
        if (def.optional && !hasNode(def.path))
        {
            if (ownDetailsHasWindow(scl::WIN(&control)))
                scl::WIN(&control)->destroyWindow();
            continue;
        }
        loadStatic(-1, def.path, def.flags, CStringUtf8(), control);
        // Captions get their text once, here. Values start empty and are filled by
        // updateOwnTournamentDetails.
        scl::WIN(&control)->setText(def.text ? gui::CSkinLS::getText(def.text) : CStringUtf8());
        loadAutoAdjustTag(def.path, scl::WIN(&control));
    }
    for (size_t i = 0; i < std::size(kOwnDetailsButtons); ++i)
    {
        const COwnDetailsButton& def = kOwnDetailsButtons[i];
        scl::IButton& control = *m_ownDetailsButtons[i];
        // The same rule as for the statics: no node means no window, even after a change of skin.
        if (def.optional && !hasNode(def.path))
        {
            if (ownDetailsHasWindow(scl::WIN(&control)))
                scl::WIN(&control)->destroyWindow();
            continue;
        }
        loadButton(def.command, def.path, kOwnDetailsButtonStyle, gui::CSkinLS::getText(def.text), control);
        loadAutoAdjustTag(def.path, scl::WIN(&control));
    }
}

// Works in three steps: empty the values, show or hide the controls by the selection, then fill
// the values in. Each early return therefore leaves a consistent block, with no figures from the
// former selection.
void CMainLobby::updateOwnTournamentDetails()
{
    if (!hasOwnDetailsControls())
        return;
    const auto setText = [](scl::IStatic* s, const CStringUtf8& text)
    {
        if (s && ownDetailsHasWindow(scl::WIN(s)))
            scl::WIN(s)->setText(text);
    };
    const auto show = [](scl::IStatic* s, bool on)
    {
        if (s && ownDetailsHasWindow(scl::WIN(s)))
            scl::WIN(s)->showWindow(on);
    };
    // The captions are left out of this list because their texts do not depend on the tournament.
    for (const char* value : {"/st_prize_pool", "/st_players_registered", "/st_prize_positions", "/st_start",
                              "/st_start_utc", "/st_registration_start", "/st_registration_start_utc",
                              "/st_game_type", "/st_speed", "/st_progressive_knockout"})
        setText(ownDetailsStatic(value), CStringUtf8());
    // Only a selected row in the visible grid of a tournaments tab counts; the content of
    // m_selectedTournament alone does not show the block.
    bool selected = false;
    if (isTournamentsTab(m_activeTabIndex) && isGridVisible())
    {
        scl::CGrid* grid = visibleGrid(m_activeTabIndex);
        selected = grid && grid->isWindow() && grid->selectedRow() >= 0;
    }
    const CTournamentInfoEx& t = m_selectedTournament;
    for (size_t i = 0; i < kOwnDetailsBlock; ++i)
        show(m_ownDetailsStatics[i].get(), selected);
    // The knockout pair lies beyond the first seventeen statics and needs the tournament's flag as
    // well as a selection.
    const bool knockout = selected && t.m_bnty_useProgressiveKnockout;
    show(ownDetailsStatic("/st_progressive_knockout_caption"), knockout);
    show(ownDetailsStatic("/st_progressive_knockout"), knockout);
    // With a row selected but a tournament id of 0, the block stays visible with its captions and
    // empty values.
    if (!selected || t.m_id == 0)
        return;

    // On tabs above 32 the start gets no countdown, and both date lines show the sit-and-go text
    // in place of a date.
    const bool sitAndGoList = m_activeTabIndex > 32;
    // Taken once, so that both countdowns are measured from the same moment.
    const CStringUtf8 now = lum::base::utcNowAsString(utils::clock());
    const int32_t state = t.m_state;
    // Stays empty on those tabs, in states C and D, and when no start time is set.
    CStringUtf8 start;
    if (!sitAndGoList && state != 'C' && state != 'D' && isTournamentTimeSet(t.m_start))
        start = ownDetailsCountdown(
            t.m_start, now, gui::CSkinLS::getText("dlg.mainlobby.selected-tournament-info.already-started"));
    CStringUtf8 registration;
    // In states A, G and S the registration date counts as it is, in R only with the late
    // registration flag. A tournament in R without the flag leaves the field empty even if its
    // date is set.
    const bool registering = state == 'A' || state == 'G' || state == 'S' ||
                             (state == 'R' && t.hasFlag(CTournamentInfo::flagLateRegistration));
    if (registering && isTournamentTimeSet(t.m_regDate))
        registration = ownDetailsCountdown(
            t.m_regDate, now,
            gui::CSkinLS::getText("dlg.mainlobby.selected-tournament-info.registration-already-started"));
    const CStringUtf8 sitAndGo = gui::CSkinLS::getText("dlg.mainlobby.selected-tournament-info.sit-and-go");

    setText(ownDetailsStatic("/st_prize_pool"), utils::spinAndGoPrizePoolText(t));
    setText(ownDetailsStatic("/st_players_registered"), CStringUtf8::fromUInt32(t.m_numPlayersRegistered));
    // Counted from m_prizeDistribution and not read from the tournament record, so the number is
    // only as current as that member.
    setText(ownDetailsStatic("/st_prize_positions"),
            CStringUtf8::fromUInt32(tournamentPaidPlaces(m_prizeDistribution)));
    setText(ownDetailsStatic("/st_start"), start);
    // The date itself goes here, next to the countdown in "/st_start". A time that is not set
    // gives an empty text, not a formatted blank date.
    setText(ownDetailsStatic("/st_start_utc"), sitAndGoList ? sitAndGo
                                               : isTournamentTimeSet(t.m_start)
                                                   ? formatDateTimeSpecial(t.m_start)
                                                   : CStringUtf8());
    setText(ownDetailsStatic("/st_registration_start"), registration);
    setText(ownDetailsStatic("/st_registration_start_utc"), sitAndGoList ? sitAndGo
                                                            : isTournamentTimeSet(t.m_regDate)
                                                                ? formatDateTimeSpecial(t.m_regDate)
                                                                : CStringUtf8());
    setText(ownDetailsStatic("/st_game_type"), tournamentGameTypeText(t, *this));
    setText(ownDetailsStatic("/st_speed"), utils::lobbylist::noneValue(*this));
    // Without a knockout the value stays as emptied above, and its static is hidden.
    if (knockout)
        setText(
            ownDetailsStatic("/st_progressive_knockout"),
            lum::base::formatPlaceholders(
                gui::CSkinLS::getText("dlg.mainlobby.selected-tournament-info.progressive-knockout.value"),
                utils::formatFunds(t.m_bnty_knockoutValue, t.m_bnty_MoneyType, true, true, false)));
}

} // namespace Poker::forms
