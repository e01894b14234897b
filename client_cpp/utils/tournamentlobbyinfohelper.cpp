/*
 * Builds and refreshes the caption and value labels of a tournament lobby, with one set of rows
 * for each of six tournament states. loadLabels creates the controls from the skin, and it has to
 * run before updates have any visible effect. updateLabels then reads the current record, hides
 * the rows of the other states, and fills and shows those of the current one, while
 * updateCountdowns rewrites just the time-left rows. The load lists, the row numbers in the write
 * methods and the rebuy row tables all describe the same positions, so inserting or moving a row
 * means changing them together. Writing to a row without a live window does nothing, which lets a
 * skin leave labels out.
 */
#include "utils/tournamentlobbyinfohelper.h"

#include "cdm/stores/ctournamentsstore.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/istatic.h"
#include "scl/ui/iwindow.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentlobbyinfocommon.h"

#include <QLocale>

#include <algorithm>

namespace Poker::utils
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;
using namespace tournamentinfo;

namespace
{

lum::base::logging::CLogger s_lobbyInfoLogger("Utils.TournamentInfo");

constexpr unsigned kLoadHidden = 64;

const char* const kPrefix = "dlg.tournament-lobby.";

// Rebuy rows (number, price, allowed at, period, add-on price, double rebuy), 1-based.
const size_t kAnnouncedRebuyRows[] = {8, 9, 10, 11, 12, 13};
// Shared by states 'G' and 'S', whose rebuy rows sit at the same places. Both have eight rows
// ahead of them, so the rebuy number is row 9.
const size_t kStateRebuyRows[] = {9, 10, 11, 12, 13, 14};
// Nine rows come first in the running state, so the rebuy number is row 10.
const size_t kRunningRebuyRows[] = {10, 11, 12, 13, 14, 15};
const size_t kCompletedRebuyRows[] = {8, 9, 10, 11, 12, 13};

// Looked up anew on each call and null when there are no data sources, so callers test the result
// before using it.
const cdm::CTournamentsStore* store()
{
    const ILobbyDataSources* sources = lobbyDataSources();
    return sources != nullptr ? sources->tournamentsStore() : nullptr;
}

CStringUtf8 decimal(int64_t value)
{
    return CStringUtf8::fromInt64(value);
}

// Clamping before the cast keeps a value outside the 32-bit range from wrapping: 3000000000
// becomes 2147483647 rather than a negative number.
CStringUtf8 minutesSeconds(int64_t seconds)
{
    return lum::base::secondsToMinutesText(
        static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX)));
}

// Uses the tournament's own money type, unlike chipsOf, which formats with the fixed type 'T'.
// Prices and fees go through here, stacks and blinds through chipsOf.
CStringUtf8 moneyOf(const CTournamentInfoEx& u, int64_t amount)
{
    return formatFunds(amount, u.m_moneyType, true, true, false);
}

CStringUtf8 chipsOf(int64_t amount)
{
    return formatFunds(amount, 'T', true, true, false);
}

// The row's label when it has one whose window exists.
scl::IWindow* liveWindow(const CInfoLabelRow& row)
{
    if (!row.control)
        return nullptr;
    scl::IWindow* window = scl::WIN(row.control.get());
    return window != nullptr && window->isWindow() ? window : nullptr;
}

} // namespace

// Sizes the row vectors for all six states up front, without creating any control. The write
// methods index these vectors directly, so their sizes must hold even if labels are never loaded.
// The dialog pointer is kept as given and has to stay valid while labels are loaded or updated.
TournamentLobbyInfoHelper::TournamentLobbyInfoHelper(gui::IPokerDialog* dialog, uint32_t tournamentId)
    : m_dialog(dialog), m_tournamentId(tournamentId)
{
    // Each size must equal the number of entries in that state's load list, or loadState refuses
    // to create the labels.
    const std::pair<int32_t, size_t> sizes[] = {{'A', 17}, {'G', 18}, {'S', 18},
                                                {'R', 22}, {'D', 16}, {'C', 8}};
    // Skin letters in the same order as the sizes above. They differ from the state letters: 'G'
    // uses "r", 'R' uses "u", 'D' uses "c" and 'C' uses "n".
    const char* const letters[] = {"a", "r", "s", "u", "c", "n"};
    // First control id of the captions, then of the values. For state 'A' the 17 captions take
    // 11722 to 11738 and the values start at 11739.
    const int bases[][2] = {{11722, 11739},   {11756, 11774},   {11792, 117110},
                            {117128, 117148}, {117168, 117183}, {117198, 117206}};
    for (size_t i = 0; i < 6; ++i)
    {
        CStateRows rows{sizes[i].first,        letters[i],           bases[i][0], bases[i][1],
                        Rows(sizes[i].second), Rows(sizes[i].second)};
        m_states.push_back(std::move(rows));
    }
}

// Destroys the windows while their control objects still exist. Rows never loaded, or whose window
// is already gone, are skipped by liveWindow.
TournamentLobbyInfoHelper::~TournamentLobbyInfoHelper()
{
    for (CStateRows& state : m_states)
        for (Rows* rows : {&state.captions, &state.values})
            for (CInfoLabelRow& row : *rows)
                if (scl::IWindow* window = liveWindow(row))
                    window->destroyWindow();
}

// Returns null for a state letter outside the six. The constructor adds all six and nothing here
// changes m_states later, so the fixed letters used by the loaders can be dereferenced without a
// test.
TournamentLobbyInfoHelper::CStateRows* TournamentLobbyInfoHelper::stateRows(int32_t state)
{
    for (CStateRows& rows : m_states)
        if (rows.state == state)
            return &rows;
    return nullptr;
}

const TournamentLobbyInfoHelper::Rows& TournamentLobbyInfoHelper::captionRows(int32_t state) const
{
    // Gives an unknown state something to refer to, since the method returns a reference. It is
    // static so that the reference outlives the call.
    static const Rows none;
    const auto it = std::find_if(m_states.begin(), m_states.end(),
                                 [state](const CStateRows& r) { return r.state == state; });
    return it != m_states.end() ? it->captions : none;
}

const TournamentLobbyInfoHelper::Rows& TournamentLobbyInfoHelper::valueRows(int32_t state) const
{
    static const Rows none;
    const auto it = std::find_if(m_states.begin(), m_states.end(),
                                 [state](const CStateRows& r) { return r.state == state; });
    return it != m_states.end() ? it->values : none;
}

// Returns a copy, so one refresh works on a consistent record even if the store changes meanwhile.
// Without a store the result is a default-constructed record.
CTournamentInfoEx TournamentLobbyInfoHelper::record() const
{
    const cdm::CTournamentsStore* s = store();
    return s != nullptr ? s->getTournamentInfo(m_tournamentId) : CTournamentInfoEx();
}

void TournamentLobbyInfoHelper::loadLabels()
{
    loadAnnouncedLabels();
    loadRegisteringLabels();
    loadSeatingLabels();
    loadRunningLabels();
    loadCompletedLabels();
    loadCancelledLabels();
}

// Resolves the caption keys to dialog texts and hands them to createLabels with the state's ids
// and rows. The number beside each key is the row's kind, which decides in updateLabels whether
// the row is shown: 0 for every tournament, 1 with rebuys, 2 with add-ons, 3 for tournament type
// 'S', 4 for a cancelled tournament that has prize winners.
void TournamentLobbyInfoHelper::loadState(CStateRows& rows,
                                          const std::vector<std::pair<int32_t, const char*>>& keys)
{
    RowTable arrCapText;
    for (const auto& [kind, key] : keys)
        arrCapText.emplace_back(kind, m_dialog->getText(CStringUtf8(kPrefix) + key));
    // createLabels indexes captions and values by position in this list, so a longer list would
    // run past the vectors. On a mismatch the state gets no new labels, and later writes to rows
    // without a window are ignored.
    if (arrCapText.size() != rows.values.size())
    {
        LUM_LOG_ERROR(s_lobbyInfoLogger,
                      "ARRAY_SIZE( arrCapText ) == m_vtxt.size() fails for the state letter " +
                          CStringUtf8(rows.letter));
        return;
    }
    createLabels(arrCapText, rows.letter, rows.captionBase, rows.valueBase, rows.captions, rows.values);
}

// Rows 8 to 13 and 17 are filled by writeRebuyValues and writeLateRegistration, rows 14 and 15 by
// updateCountdowns, and the rest by writeValues.
void TournamentLobbyInfoHelper::loadAnnouncedLabels()
{
    loadState(*stateRows('A'), {{0, "lbl-tournament-start"},
                                {0, "lbl-registration-at"},
                                {0, "lbl-max-players"},
                                {0, "lbl-speed"},
                                {0, "lbl-level-time"},
                                {0, "lbl-break-period"},
                                {0, "lbl-break-time"},
                                {1, "lbl-rebuy-number"},
                                {1, "lbl-rebuy-price"},
                                {1, "lbl-rebuy-allowed-at"},
                                {1, "lbl-rebuy-period"},
                                {2, "lbl-addon-price"},
                                {1, "lbl-rebuy2x"},
                                {0, "lbl-waiting-time-for-registration"},
                                {0, "lbl-time-till-start-of-tournament"},
                                {0, "lbl-prize-pool"},
                                {3, "lbl-late-registration"}});
}

// One row longer than the announced list before the rebuy block, which moves that block to rows 9
// to 14. The countdowns are rows 15 and 16.
void TournamentLobbyInfoHelper::loadRegisteringLabels()
{
    loadState(*stateRows('G'), {{0, "lbl-tournament-start"},
                                {0, "lbl-seating-time"},
                                {0, "lbl-max-players"},
                                {0, "lbl-registered-players"},
                                {0, "lbl-speed"},
                                {0, "lbl-level-time"},
                                {0, "lbl-break-period"},
                                {0, "lbl-break-time"},
                                {1, "lbl-rebuy-number"},
                                {1, "lbl-rebuy-price"},
                                {1, "lbl-rebuy-allowed-at"},
                                {1, "lbl-rebuy-period"},
                                {2, "lbl-addon-price"},
                                {1, "lbl-rebuy2x"},
                                {0, "lbl-time-till-end-of-registration"},
                                {0, "lbl-time-till-start-of-tournament"},
                                {0, "lbl-prize-pool"},
                                {3, "lbl-late-registration"}});
}

// The two countdown rows are not adjacent here: time to the start is row 15 and time to the end of
// registration is row 18. updateCountdowns relies on these positions.
void TournamentLobbyInfoHelper::loadSeatingLabels()
{
    loadState(*stateRows('S'), {{0, "lbl-started-at"},
                                {0, "lbl-seats-avail"},
                                {0, "lbl-max-players"},
                                {0, "lbl-entrants"},
                                {0, "lbl-speed"},
                                {0, "lbl-level-time"},
                                {0, "lbl-break-period"},
                                {0, "lbl-break-time"},
                                {1, "lbl-rebuy-number"},
                                {1, "lbl-rebuy-price"},
                                {1, "lbl-rebuy-allowed-at"},
                                {1, "lbl-rebuy-period"},
                                {2, "lbl-addon-price"},
                                {1, "lbl-rebuy2x"},
                                {0, "lbl-time-till-start-of-tournament"},
                                {0, "lbl-prize-pool"},
                                {3, "lbl-late-registration"},
                                {0, "lbl-time-till-end-of-registration"}});
}

void TournamentLobbyInfoHelper::loadRunningLabels()
{
    // The wording of rows 6 and 7 is chosen from the record held at load time, whereas stakesText
    // looks at the game type again on each update.
    const bool chinese = isChinesePokerGame(record().m_gameType);
    loadState(*stateRows('R'), {{0, "lbl-started-at"},
                                {0, "lbl-level"},
                                {0, "lbl-level-time"},
                                {0, "lbl-entrants"},
                                {0, "lbl-players-left"},
                                {0, chinese ? "lbl-curr-unit-cost" : "lbl-curr-blinds"},
                                {0, chinese ? "lbl-next-unit-cost" : "lbl-next-blinds"},
                                {0, "lbl-largest-stack"},
                                {0, "lbl-smallest-stack"},
                                {1, "lbl-rebuy-number"},
                                {1, "lbl-rebuy-price"},
                                {1, "lbl-rebuy-allowed-at"},
                                {1, "lbl-rebuy-period"},
                                {2, "lbl-addon-price"},
                                {1, "lbl-rebuy2x"},
                                {1, "lbl-rebuy-time-left"},
                                {0, "lbl-prize-pool"},
                                {1, "lbl-rebuy-made"},
                                {2, "lbl-addon-made"},
                                {3, "lbl-late-registration"},
                                {0, "lbl-player-position-info"},
                                {0, "lbl-average-stack"}});
}

// The three place rows are 5 to 7 and have kind 0, so they show for every completed tournament. In
// the cancelled list the same captions have kind 4.
void TournamentLobbyInfoHelper::loadCompletedLabels()
{
    loadState(*stateRows('D'), {{0, "lbl-started-at"},
                                {0, "lbl-finished-at"},
                                {0, "lbl-entrants"},
                                {0, "lbl-prize-pool"},
                                {0, "lbl-place-first"},
                                {0, "lbl-place-second"},
                                {0, "lbl-place-third"},
                                {1, "lbl-rebuy-number"},
                                {1, "lbl-rebuy-price"},
                                {1, "lbl-rebuy-allowed-at"},
                                {1, "lbl-rebuy-period"},
                                {2, "lbl-addon-price"},
                                {1, "lbl-rebuy2x"},
                                {1, "lbl-rebuy-made"},
                                {2, "lbl-addon-made"},
                                {0, "lbl-player-position-info"}});
}

// Apart from the first row, everything here depends on prizes having been paid, so a plain
// cancellation shows only who cancelled it.
void TournamentLobbyInfoHelper::loadCancelledLabels()
{
    loadState(*stateRows('C'), {{0, "lbl-canceled-by"},
                                {4, "lbl-started-at"},
                                {4, "lbl-finished-at"},
                                {4, "lbl-entrants"},
                                {4, "lbl-prize-pool"},
                                {4, "lbl-place-first"},
                                {4, "lbl-place-second"},
                                {4, "lbl-place-third"}});
}

// Row n gets its control id from base + n - 1 and its skin node from the number and letter. Row 3
// of state 'G' has the value id 11774 + 2 = 11776 and the node "/lblinfo3r". Captions and values
// are looked up separately, so a skin may define one without the other.
void TournamentLobbyInfoHelper::createLabels(const RowTable& arrCapText, const char* letter, int captionBase,
                                             int valueBase, Rows& captions, Rows& values)
{
    scl::IWindow* parent = m_dialog->dialogWindow();
    gui::CResLoader& loader = m_dialog->resLoader();
    const int subsystem = parent != nullptr ? parent->subsystem() : 0;
    for (size_t i = 0; i < arrCapText.size(); ++i)
    {
        const int n = static_cast<int>(i) + 1;
        CInfoLabelRow& caption = captions[i];
        CInfoLabelRow& value = values[i];
        // Controls are created once and reused, so a repeated load does not replace objects that
        // already exist.
        if (!caption.control)
            caption.control.reset(scl::IStatic::createInstance(subsystem, nullptr));
        if (!value.control)
            value.control.reset(scl::IStatic::createInstance(subsystem, nullptr));
        const CStringUtf8 number = CStringUtf8::fromInt32(n);
        const CStringUtf8 captionPath = m_dialog->skinPath() + "/lblcap" + number + letter;
        // With no node in the current skin, a window left from an earlier load is destroyed. The
        // control object stays, but liveWindow then returns null for it and later writes skip the
        // row.
        if (loader.hasNode(captionPath))
        {
            loader.loadStatic(parent, captionBase + n - 1, captionPath, kLoadHidden, CStringUtf8(),
                              *caption.control);
            scl::WIN(caption.control.get())->setText(arrCapText[i].second);
            caption.kind = arrCapText[i].first;
        }
        else if (scl::IWindow* window = liveWindow(caption))
            window->destroyWindow();
        const CStringUtf8 valuePath = m_dialog->skinPath() + "/lblinfo" + number + letter;
        if (loader.hasNode(valuePath))
        {
            loader.loadStatic(parent, valueBase + n - 1, valuePath, kLoadHidden, CStringUtf8(),
                              *value.control);
            // Captions and values carry their own copy of the kind because showRows handles the
            // two vectors separately.
            value.kind = arrCapText[i].first;
        }
        else if (scl::IWindow* window = liveWindow(value))
            window->destroyWindow();
    }
}

// Callers pass plain text; ampersands are escaped here. Loading and visibility do not matter to
// the caller, since a row without a live window is skipped.
void TournamentLobbyInfoHelper::setValueText(CInfoLabelRow& row, const CStringUtf8& text)
{
    if (scl::IWindow* window = liveWindow(row))
        window->setText(scl::IStatic::escapeAmpersands(text));
}

void TournamentLobbyInfoHelper::showRows(bool show, Rows& rows, const std::vector<int32_t>& kinds)
{
    for (CInfoLabelRow& row : rows)
    {
        scl::IWindow* window = liveWindow(row);
        // Skips windows already in the wanted state, so repeated updates make no needless
        // showWindow calls. When showing, only a hidden window passes; when hiding, only a visible
        // one.
        if (window == nullptr || window->isHidden() != show)
            continue;
        if (std::find(kinds.begin(), kinds.end(), row.kind) != kinds.end())
            window->showWindow(show);
    }
}

// True only in state 'C', and then as soon as one player has a main or second prize amount.
// Completed tournaments need no such test because their place rows have kind 0.
bool TournamentLobbyInfoHelper::hasPrizeWinners() const
{
    const cdm::CTournamentsStore* s = store();
    if (s == nullptr || record().m_state != 'C')
        return false;
    for (const CPlayerInTournamentInfo& player : s->getList(m_tournamentId))
        if (player.m_mainPrizeAmount != 0 || player.m_secondPrizeAmount != 0)
            return true;
    return false;
}

// The date part follows the short format of the default Qt locale, while the time part follows the
// dialog's own text resource.
CStringUtf8 TournamentLobbyInfoHelper::dateTimeText(const CStringUtf8& dateTime) const
{
    const QByteArray localFormat = QLocale().dateFormat(QLocale::ShortFormat).toUtf8();
    return m_dialog->formatDateTime(dateTime, CStringUtf8(localFormat.constData()),
                                    m_dialog->getText("dlg.tournament-lobby.time-format"));
}

// The level is zero-based, as in the record. A missing configuration or an exception from the
// level lookup yields the none-value text, so one unknown level does not stop the rest of the
// refresh.
CStringUtf8 TournamentLobbyInfoHelper::stakesText(const CTournamentInfoEx& u, uint32_t level) const
{
    const ILobbyDataSources* sources = lobbyDataSources();
    if (sources == nullptr)
        return m_dialog->getText("common-string.none-value");
    try
    {
        const int64_t stakes = sources->levelsConfig().levelStakesForTournament(level, u).m_smallBlind;
        // Chinese poker has one unit cost and so shows a single figure. Other games show a pair
        // with the second value twice the first: a small blind of 50 gives 50 and 100.
        if (isChinesePokerGame(u.m_gameType))
            return formatPlaceholders(m_dialog->getText("common-string.table-stakes-chinese-fmt-ext"),
                                      chipsOf(stakes));
        return formatPlaceholders("%1/%2", chipsOf(stakes), chipsOf(2 * stakes));
    }
    catch (const std::exception& e)
    {
        LUM_LOG_WARN(s_lobbyInfoLogger,
                     "No level stakes for tournament " + CStringUtf8::fromUInt32(u.m_id) + ": " + e.what());
        return m_dialog->getText("common-string.none-value");
    }
}

// Works from one copy of the record for the whole refresh. Time-left rows are not touched here
// except those for rebuys and late registration; the others belong to updateCountdowns.
void TournamentLobbyInfoHelper::updateLabels()
{
    const CTournamentInfoEx u = record();
    const std::vector<int32_t> hideKinds{0, 1, 2, 3};
    // Row kinds that apply to this tournament. Kind 0 always does, and the record's flags, type
    // and prizes add the others.
    std::vector<int32_t> showKinds{0};
    if (u.hasFlag(kFlagRebuy))
        showKinds.push_back(1);
    if (u.hasFlag(kFlagAddon))
        showKinds.push_back(2);
    if (u.m_tournamentType == 'S')
        showKinds.push_back(3);
    if (hasPrizeWinners())
        showKinds.push_back(4);
    // A state outside the six leaves the visibility of all rows as it was.
    if (CStateRows* current = stateRows(u.m_state))
    {
        for (CStateRows& other : m_states)
            if (&other != current)
            {
                showRows(false, other.captions, hideKinds);
                showRows(false, other.values, hideKinds);
            }
        // Texts are set before the rows are shown, so a newly revealed row does not first appear
        // with an old value.
        writeValues(u, *current);
        showRows(true, current->captions, showKinds);
        showRows(true, current->values, showKinds);
    }
    writeRebuyValues(u);
    writeLateRegistration(u);
}

// Fills the rows that depend directly on the record and the stores. Row numbers are 1-based and
// follow the order of the state's load list.
void TournamentLobbyInfoHelper::writeValues(const CTournamentInfoEx& u, CStateRows& rows)
{
    Rows& v = rows.values;
    // Turns the 1-based row number into a vector index, so set(1, ...) writes v[0].
    auto set = [this, &v](size_t row, const CStringUtf8& text) { setValueText(v[row - 1], text); };
    const CStringUtf8 none = m_dialog->getText("common-string.none-value");
    const CStringUtf8 syncBreak = m_dialog->getText("dlg.tournament-lobby.lbl-synchronized-break-start");
    // An empty text means there is no prize pool to show. States 'A', 'G', 'S' and 'R' then write
    // the none value, while 'D' and 'C' leave the row as it is.
    CStringUtf8 prizePool = spinAndGoPrizePoolText(u);
    auto startText = [&]() -> CStringUtf8
    {
        switch (u.m_tournamentType)
        {
        case 'S':
            return dateTimeText(u.m_start);
        case 'M':
            return m_dialog->getText("dlg.tournament-lobby.manual-start");
        case 'G':
            return m_dialog->getText("dlg.tournament-lobby.sitandgo-tournament");
        default:
            return CStringUtf8();
        }
    };
    // This looks at the tournament type, not the state, although both use the letters 'S' and 'G'.
    // For another type the start row keeps its present text instead of being blanked.
    const bool knownType =
        u.m_tournamentType == 'S' || u.m_tournamentType == 'M' || u.m_tournamentType == 'G';
    switch (rows.state)
    {
    case 'A':
        if (knownType)
            set(1, startText());
        set(2, dateTimeText(u.m_regDate));
        set(3, decimal(u.m_maxPl));
        set(4, noneValueDefaultText());
        set(5, minutesSeconds(u.m_lvlTime));
        set(6, minutesSeconds(u.m_brTime));
        set(7, syncBreak);
        set(16, prizePool.empty() ? none : prizePool);
        break;
    case 'G':
        if (knownType)
            set(1, startText());
        set(2, minutesSeconds(u.m_seatTime));
        set(3, decimal(u.m_maxPl));
        set(4, decimal(u.m_numPlayersRegistered));
        set(5, noneValueDefaultText());
        set(6, minutesSeconds(u.m_lvlTime));
        set(7, minutesSeconds(u.m_brTime));
        set(8, syncBreak);
        set(17, prizePool.empty() ? none : prizePool);
        break;
    case 'S':
        set(1, dateTimeText(u.m_start));
        set(3, decimal(u.m_maxPl));
        set(4, decimal(u.m_numPlayersLeft));
        set(5, noneValueDefaultText());
        set(6, minutesSeconds(u.m_lvlTime));
        set(7, minutesSeconds(u.m_brTime));
        set(8, syncBreak);
        set(16, prizePool.empty() ? none : prizePool);
        break;
    // The stored level counts from zero, so level 0 is displayed as 1, while stakesText takes the
    // stored number. With m_lvl 4, row 2 shows 5, row 6 the stakes for level 4 and row 7 those for
    // level 5.
    case 'R':
    {
        set(1, dateTimeText(u.m_start));
        set(2, decimal(static_cast<int64_t>(u.m_lvl) + 1));
        set(3, minutesSeconds(u.m_lvlTime));
        set(4, decimal(u.m_numPlayersRegistered));
        set(5, decimal(u.m_numPlayersLeft));
        set(6, stakesText(u, u.m_lvl));
        set(7, stakesText(u, u.m_lvl + 1));
        CStacks stacks;
        // If no table of the tournament is held, the largest stack is shown as zero chips, while
        // the smallest and average are left blank.
        const bool known = tournamentStacks(m_tournamentId, stacks);
        set(8, chipsOf(known ? stacks.largest : 0));
        set(9, known ? chipsOf(stacks.smallest) : CStringUtf8());
        set(17, prizePool.empty() ? none : prizePool);
        // The place is shown only to a registered player, as place/players left. Everyone else
        // gets an empty text, which also clears a value written earlier.
        const ILobbyDataSources* sources = lobbyDataSources();
        set(21, sources != nullptr && sources->isRegisteredInTournament(m_tournamentId)
                    ? formatPlaceholders("%1/%2", decimal(playerPosition(m_tournamentId)),
                                         decimal(u.m_numPlayersLeft))
                    : CStringUtf8());
        set(22, known ? chipsOf(stacks.average) : CStringUtf8());
        break;
    }
    // The last row sets the place against the entrants minus those kicked: fifth place with 120
    // registered and 3 kicked reads 5/117. The cast widens the count to signed 64 bits before the
    // subtraction.
    case 'D':
        set(1, dateTimeText(u.m_start));
        set(2, dateTimeText(u.m_le));
        set(3, decimal(u.m_numPlayersRegistered));
        if (!prizePool.empty())
            set(4, prizePool);
        writePlacePrizes(u, v, 5);
        set(16, formatPlaceholders(
                    "%1/%2", decimal(playerPosition(m_tournamentId)),
                    decimal(static_cast<int64_t>(u.m_numPlayersRegistered) - u.m_numPlayersKicked)));
        break;
    case 'C':
        set(1, m_dialog->getText(u.hasFlag(kFlagCancelledByAdmin) ? "dlg.tournament-lobby.admin"
                                                                  : "dlg.tournament-lobby.system"));
        set(2, dateTimeText(u.m_start));
        set(3, dateTimeText(u.m_le));
        set(4, decimal(u.m_numPlayersRegistered));
        if (!prizePool.empty())
            set(5, prizePool);
        // Place rows start at 6 here, not 5, because the cancelled list begins with the row
        // telling who cancelled.
        writePlacePrizes(u, v, 6);
        break;
    default:
        break;
    }
}

// Writes prize texts for the first three players by rank into three consecutive rows, firstRow
// being 1-based. With firstRow 5 they land in values[4] to values[6].
void TournamentLobbyInfoHelper::writePlacePrizes(const CTournamentInfoEx& u, Rows& values, size_t firstRow)
{
    const cdm::CTournamentsStore* s = store();
    if (s == nullptr)
        return;
    std::vector<CPlayerInTournamentInfo> players = s->getList(m_tournamentId);
    // The stable sort keeps players with equal rank in store order, the same ordering
    // playerPosition uses.
    std::stable_sort(players.begin(), players.end(), CTournamentPlayersComparator(u, "rank", true));
    // Index of the last place that had a prize text, or -1 for none. It separates places beyond
    // the prizes from a list with no prize information at all.
    int lastWritten = -1;
    for (size_t i = 0; i < 3 && i < players.size(); ++i)
    {
        const CStringUtf8 text = playerPrizeText(u, players[i]);
        if (text.empty())
            continue;
        setValueText(values[firstRow - 1 + i], text);
        lastWritten = static_cast<int>(i);
    }
    // With no prize text for any of the three, the rows keep what they had.
    if (lastWritten < 0)
        return;
    // Fills the places after the last prize. If only the winner has a prize text, lastWritten is 0
    // and the second and third rows get the none value.
    for (size_t i = static_cast<size_t>(lastWritten) + 1; i < 3; ++i)
        setValueText(values[firstRow - 1 + i], m_dialog->getText("common-string.none-value"));
}

// Writes the rebuy and add-on values into the rows of the record's own state, wherever that
// state's list puts them. Six texts are built once in a fixed order, and a row table maps each to
// its 1-based row.
void TournamentLobbyInfoHelper::writeRebuyValues(const CTournamentInfoEx& u)
{
    if (!u.hasFlag(kFlagRebuy))
        return;
    auto text = [this](const char* key) { return m_dialog->getText(CStringUtf8(kPrefix) + key); };
    // Adds the fee as a separate amount only if there is one and the dialog has a text for the
    // combined form; otherwise just the cost is shown.
    auto cost = [&](int64_t chipsCost, int64_t fee)
    {
        const CStringUtf8 amount = moneyOf(u, chipsCost);
        if (fee != 0 && m_dialog->hasText("dlg.tournament-lobby.lbl-rebuy-addon-fee-tip-row"))
            return formatPlaceholders(text("lbl-rebuy-addon-fee-tip-row"), amount, moneyOf(u, fee));
        return amount;
    };
    // The order must match the row tables: number, price, allowed at, period, add-on price, double
    // rebuy. A rebuy limit of zero is shown as a text instead of the digit 0.
    const CStringUtf8 texts[] = {
        u.m_numRebuyAllowed == 0 ? text("lbl-rebuy-number-value") : decimal(u.m_numRebuyAllowed),
        formatPlaceholders(text("lbl-rebuy-price-value"), chipsOf(u.m_rebuyChipsAmount),
                           cost(u.m_rebuyChipsCost, u.m_rebuyFee)),
        formatPlaceholders(text("lbl-rebuy-allowed-at-value"), chipsOf(u.m_rebuyHiChipsAmountThreshold)),
        minutesSeconds(u.m_rebuyTimeLimit),
        formatPlaceholders(text("lbl-rebuy-price-value"), chipsOf(u.m_addonChipsAmount),
                           cost(u.m_addonChipsCost, u.m_addonFee)),
        text(u.hasFlag(kFlagRebuy2) ? "lbl-rebuy2x-available-value" : "lbl-rebuy2x-unavailable-value"),
    };
    const size_t* rebuyRows = nullptr;
    switch (u.m_state)
    {
    case 'A':
        rebuyRows = kAnnouncedRebuyRows;
        break;
    case 'G':
    case 'S':
        rebuyRows = kStateRebuyRows;
        break;
    case 'R':
        rebuyRows = kRunningRebuyRows;
        break;
    case 'D':
        rebuyRows = kCompletedRebuyRows;
        break;
    // Other states, 'C' among them, have no rebuy rows. Returning here also guarantees that
    // stateRows below finds its entry.
    default:
        return;
    }
    Rows& values = stateRows(u.m_state)->values;
    // Index 4 is the add-on price, which is written only if the tournament has add-ons.
    for (size_t i = 0; i < 6; ++i)
        if (i != 4 || u.hasFlag(kFlagAddon))
            setValueText(values[rebuyRows[i] - 1], texts[i]);
    const cdm::CTournamentsStore* s = store();
    if (u.m_state == 'R' && s != nullptr)
    {
        // During a break the stored number of seconds is shown as it stands. Outside a break the
        // time left is worked out against the clock, so it shrinks from one update to the next.
        const cdm::CTournamentEntryStatus entry = s->getEntryStatus(m_tournamentId, 0);
        setValueText(values[15], minutesSeconds(u.hasFlag(kFlagBreak) ? entry.secondsToRebuyPeriodEnd
                                                                      : entry.rebuySecondsLeft(clock())));
    }
    // Rows 18 and 19 hold the rebuys and add-ons made while running; after completion the same
    // counts are in rows 14 and 15.
    if (u.m_state == 'R')
    {
        setValueText(values[17], decimal(u.m_numberOfRebuyMade));
        setValueText(values[18], decimal(u.m_numberOfAddonMade));
    }
    else if (u.m_state == 'D')
    {
        setValueText(values[13], decimal(u.m_numberOfRebuyMade));
        setValueText(values[14], decimal(u.m_numberOfAddonMade));
    }
}

// Applies to tournament type 'S' only, the same condition under which updateLabels shows rows of
// kind 3.
void TournamentLobbyInfoHelper::writeLateRegistration(const CTournamentInfoEx& u)
{
    if (u.m_tournamentType != 'S')
        return;
    // The limit goes into the rows of three states whatever the current one is, so hidden rows
    // already hold it when the tournament moves on.
    const CStringUtf8 limit = minutesSeconds(u.m_lateRegistrationTimeLimit);
    setValueText(stateRows('A')->values[16], limit);
    setValueText(stateRows('G')->values[17], limit);
    setValueText(stateRows('S')->values[16], limit);
    const cdm::CTournamentsStore* s = store();
    const int32_t left =
        s != nullptr ? s->getEntryStatus(m_tournamentId, 0).lateRegistrationSecondsLeft(clock()) : 0;
    // The running state shows the time left rather than the limit. Negative values are raised to
    // zero, so the row stops at zero once the period is over.
    setValueText(stateRows('R')->values[19], minutesSeconds(std::max(left, 0)));
}

// Shows the time from the server's now to the target, or the none value if the target is unset or
// cannot be parsed. A target already past gives a zero countdown, since countdownText does not go
// below zero.
void TournamentLobbyInfoHelper::writeCountdown(CInfoLabelRow& row, const CStringUtf8& target)
{
    scl::IWindow* window = liveWindow(row);
    if (window == nullptr)
        return;
    if (!isSetDateTime(target))
    {
        window->setText(m_dialog->getText("common-string.none-value"));
        return;
    }
    int64_t seconds = 0;
    if (!secondsUntil(target, serverNowAsString(), seconds))
    {
        window->setText(m_dialog->getText("common-string.none-value"));
        return;
    }
    window->setText(countdownText(*m_dialog, seconds));
}

// Refreshes only the time-left rows of the states before play, so it can run far more often than
// updateLabels. It creates and shows nothing, so the rows need to have been loaded.
void TournamentLobbyInfoHelper::updateCountdowns()
{
    const CTournamentInfoEx u = record();
    if (u.m_state != 'A' && u.m_state != 'G' && u.m_state != 'S')
        return;
    // The countdown target is the start plus the seating time: a start at 18:00:00 with 300
    // seconds gives 18:05:00. An unset start is passed on unchanged, and writeCountdown turns it
    // into the none value.
    CStringUtf8 seatTime = u.m_start;
    if (isSetDateTime(u.m_start))
    {
        try
        {
            seatTime = lum::base::addSecondsToDateTime(u.m_start, u.m_seatTime);
        }
        catch (const std::exception&)
        {
            // seatTime still holds the plain start text here, because the assignment did not take
            // place.
            LUM_LOG_WARN(s_lobbyInfoLogger, "Unreadable tournament start: " + u.m_start);
        }
    }
    Rows& values = stateRows(u.m_state)->values;
    switch (u.m_state)
    {
    case 'A':
        // Without a registration date neither countdown row is written, not even the one for the
        // start.
        if (u.m_regDate.empty())
            return;
        writeCountdown(values[13], u.m_regDate);
        writeCountdown(values[14], seatTime);
        break;
    // Registration end and tournament start count down to the same moment in this state, so rows
    // 15 and 16 show the same time.
    case 'G':
        writeCountdown(values[14], seatTime);
        writeCountdown(values[15], seatTime);
        break;
    // Only 'S' reaches this branch, because other states returned at the top. Its registration row
    // is the last one, row 18.
    default:
        writeCountdown(values[17], seatTime);
        writeCountdown(values[14], seatTime);
        break;
    }
}

} // namespace Poker::utils
