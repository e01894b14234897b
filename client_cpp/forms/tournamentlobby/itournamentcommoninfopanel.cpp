/*
 * Fills the labels that describe one tournament and keeps them up to date. The constructor creates
 * the controls from a fixed table, and loadInfoLabels then gives a window to those the skin has; a
 * label with no window is passed over when values are written. refresh starts a repeating timer,
 * and both its ticks and the store's notifications for this tournament end in updateInfo. That
 * method reads the record from the tournaments store again on each run and rewrites the labels
 * from it, so no tournament data is kept here apart from the id and the display state letter.
 */
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctournamentsstore.h"
#include "config/clocalizedstringbundle.h"
#include "config/cvaluetextconverter.h"
#include "config/valueconverters.h"
#include "forms/tournamentlobby/ctournamentcommoninfopanelimpl.h"
#include "gui/base/cresloader.h"
#include "gui/base/resloaderelements.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/base/conversions.h"
#include "lum/base/datetime.h"
#include "lum/logging/clogger.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "utils/crecordstyle.h"
#include "utils/imodelservices.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentslistpresentationmanager.h"

#include <QDateTime>
#include <QString>

#include <cstring>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

const char* const ITournamentCommonInfoPanel::kDefaultSkinPath = "/tournamentinfopanel";

namespace
{

lum::base::logging::CLogger s_commonInfoLogger("Forms.TournamentInfo");

// Value node, caption node (or null) and the caption's string id.
struct CLabelRow
{
    // Serves twice: it is appended to the dialog's skin path when loading, and label() compares
    // against it to find the control.
    const char* value;
    const char* caption;
    // Read only for rows that have a caption node.
    const char* captionId;
};

// A node must be listed here before the update code can write to it: for an unlisted node label()
// returns null and setValue drops the text silently. loadInfoLabels walks the same table as the
// constructor, which is why it can dereference the result of label() without a check.
const CLabelRow kLabelRows[] = {
    {"/lblinfotournid", nullptr, nullptr},
    {"/lblinfotourngame", nullptr, nullptr},
    {"/lblinfotournbuyin", nullptr, nullptr},
    {"/lblinfotournname", nullptr, nullptr},
    {"/lblinfotournstate", nullptr, nullptr},
    {"/lblinfotourntag", nullptr, nullptr},
    {"/lblinfotournstylelabel", nullptr, nullptr},
    {"/lblinfotournstartleft", nullptr, nullptr},
    {"/lblinfotournlateregleft", nullptr, nullptr},
    {"/lbltables", "/lblcaptables", "dlg.tournament-lobby.lbl-tables"},
    {"/lblonline", "/lblcaponline", "dlg.tournament-lobby.lbl-online"},
    {"/lblseated", "/lblcapseated", "dlg.tournament-lobby.lbl-seated"},
    {"/lbltime", "/lblcaptime", "dlg.tournament-lobby.lbl-time"},
    {"/lblchips", "/lblcapchips", "dlg.tournament-lobby.lbl-chips"},
    {"/lblstatus", "/lblcapstatus", "dlg.tournament-lobby.lbl-status"},
    {"/lblcomment", nullptr, nullptr},
    {"/lblregstart", "/lblcapregstart", "dlg.tournament-lobby.lbl-registration-at"},
    {"/lblstart", "/lblcapstart", "dlg.tournament-lobby.lbl-tournament-start-at"},
    {"/lblstarted", "/lblcapstarted", "dlg.tournament-lobby.lbl-tournament-started-at"},
    {"/lblrunningtime", "/lblcaprunningtime", "dlg.tournament-lobby.lbl-running-time"},
    {"/lblended", "/lblcapended", "dlg.tournament-lobby.lbl-finished-at"},
    {"/lbltotaltime", "/lblcaptotaltime", "dlg.tournament-lobby.lbl-total-time"},
    {"/lblgametype", "/lblcapgametype", "dlg.tournament-lobby.lbl-game-type"},
    {"/lblbuyin", "/lblcapbuyin", "dlg.tournament-lobby.lbl-buy-in"},
    {"/lblprizepool", "/lblcapprizepool", "dlg.tournament-lobby.lbl-prize-pool"},
    {"/lbllatereg", "/lblcaplatereg", "dlg.tournament-lobby.lbl-late-reg"},
    {"/lblbounty", "/lblcapbounty", "dlg.tournament-lobby.info-tourn-knockout-reward-common"},
};

// A date can be missing in two ways, as an empty text or as the value of emptyDateTime(); both
// count as not set.
bool isSet(const CStringUtf8& dateTime)
{
    return !dateTime.empty() && dateTime != lum::base::emptyDateTime();
}

// Seconds a - b; false (logged) when either text is not a date-time.
bool secondsBetween(const CStringUtf8& a, const CStringUtf8& b, int64_t& seconds)
{
    // timeDiff reports bad text by throwing. Catching it here lets one bad date blank a single
    // label while the rest of the update goes on; seconds then keeps the caller's initial value.
    try
    {
        seconds = lum::base::timeDiff(a, b);
        return true;
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_commonInfoLogger, CStringUtf8("Tournament information: ") + e.what());
        return false;
    }
}

QDate localDay(const CStringUtf8& utc)
{
    // fromString reads the text as local time, so the next step relabels the same clock reading as
    // UTC before converting. For a player at UTC+2, 23:30:00 on the 1st becomes 01:30:00 on the
    // 2nd, and the 2nd is returned. Text in another format gives a null QDate.
    QDateTime value = QDateTime::fromString(QString::fromUtf8(utc.c_str(), int(utc.size())),
                                            QStringLiteral("yyyy-MM-dd HH:mm:ss"));
    value.setTimeSpec(Qt::UTC);
    return value.isValid() ? value.toLocalTime().date() : QDate();
}

// The start lies on the player's local calendar day of now: the times are shown in local time.
bool isToday(const CStringUtf8& start, const CStringUtf8& now)
{
    if (!isSet(start))
        return false;
    // The validity test is needed because two null dates compare equal: without it, an unreadable
    // start and an unreadable now would count as today.
    const QDate day = localDay(start);
    return day.isValid() && day == localDay(now);
}

bool isPotlessGame(int gameType)
{
    // Both bounds protect the strchr call. A zero would match the string's terminator, and a
    // larger value is cut down to a char first, so 326 (256 + 70) could pass for 'F'.
    return gameType > 0 && gameType < 128 && std::strchr("#FILMU", gameType) != nullptr;
}

} // namespace

ITournamentCommonInfoPanel::ITournamentCommonInfoPanel(int subsystem, uint32_t tournamentId,
                                                       const CStringUtf8& skinNodePath)
    : m_tournamentId(tournamentId), m_skinNodePath(skinNodePath)
{
    // Controls are made for every row, whatever the skin contains, and have no skin data yet. A
    // captioned row adds two entries to m_labels, its value first.
    for (const CLabelRow& row : kLabelRows)
    {
        m_labels.push_back(
            {row.value, std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(subsystem, nullptr))});
        if (row.caption)
            m_labels.push_back({row.caption, std::unique_ptr<scl::IStatic>(
                                                 scl::IStatic::createInstance(subsystem, nullptr))});
    }
}

// Defined here because unique_ptr needs the complete scl::IStatic type to delete the controls, and
// istatic.h is included above.
ITournamentCommonInfoPanel::~ITournamentCommonInfoPanel() = default;

// The subsystem picks the panel base class: 0 gives the widget panel, 1 the quick panel. Any other
// number gives null, so the result has to be checked.
ITournamentCommonInfoPanel* ITournamentCommonInfoPanel::create(int subsystem,
                                                               cdm::IClientSessionState* dataModel,
                                                               cc::CNotificationPump* pump,
                                                               uint32_t tournamentId,
                                                               const CStringUtf8& skinNodePath)
{
    if (subsystem == 0)
        return new CTournamentCommonInfoPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId,
                                                                          skinNodePath);
    if (subsystem == 1)
        return new CTournamentCommonInfoPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId,
                                                                         skinNodePath);
    return nullptr;
}

// Reduces the record's state to the letter used for display. 'G' and 'S' both become 'G', while
// 'R' splits on the late registration flag: a running tournament that still takes entries gives
// 'L', otherwise 'R'. An unknown state gives 'U', which updateInfo also uses to mean not
// determined yet.
int ITournamentCommonInfoPanel::displayState(const Poker::CTournamentInfo& tournament)
{
    switch (tournament.m_state)
    {
    case 'A':
    case 'C':
    case 'D':
        return tournament.m_state;
    case 'G':
    case 'S':
        return 'G';
    case 'R':
        return tournament.hasFlag(Poker::CTournamentInfo::flagLateRegistration) ? 'L' : 'R';
    default:
        return 'U';
    }
}

// Wraps a display letter as a tag, for example 'L' as "[state=L]". 'U' gives an empty text, and so
// does a raw 'S', so pass the result of displayState rather than the record's own state.
CStringUtf8 ITournamentCommonInfoPanel::stateTag(int state)
{
    switch (state)
    {
    case 'A':
    case 'C':
    case 'D':
    case 'G':
    case 'L':
    case 'R':
        return CStringUtf8("[state=") + CStringUtf8(std::string(1, static_cast<char>(state))) + "]";
    default:
        return CStringUtf8();
    }
}

// The letters displayState can return, without 'U'. A new display state has to be added here, in
// displayState and in stateTag together.
std::vector<int> ITournamentCommonInfoPanel::displayStates()
{
    return {'A', 'G', 'L', 'R', 'C', 'D'};
}

CStringUtf8 ITournamentCommonInfoPanel::infoSkinPath() const
{
    return m_skinNodePath.empty() ? CStringUtf8(kDefaultSkinPath) : m_skinNodePath;
}

scl::IStatic* ITournamentCommonInfoPanel::label(const CStringUtf8& node) const
{
    for (const CLabel& entry : m_labels)
        if (node == entry.node)
            return entry.control.get();
    return nullptr;
}

// Returns the control only while it has a window, so null covers an unknown node, a node the skin
// lacks and a label already destroyed. The update code also uses it to avoid building texts nobody
// would see.
scl::IStatic* ITournamentCommonInfoPanel::shown(const char* node) const
{
    scl::IStatic* control = label(node);
    return control && scl::WIN(control)->isWindow() ? control : nullptr;
}

namespace
{

// A label shows '&' as a mnemonic mark: texts of the room and the skin keep theirs.
CStringUtf8 infoLabelText(const CStringUtf8& text)
{
    // Doubling the sign makes the label draw it once: "Sit & Go" is stored as "Sit && Go" and
    // appears as "Sit & Go".
    return CStringUtf8(QString::fromUtf8(text.c_str(), static_cast<int>(text.size()))
                           .replace(QLatin1Char('&'), QLatin1String("&&"))
                           .toStdString());
}

} // namespace

void ITournamentCommonInfoPanel::setValue(const char* node, const CStringUtf8& text)
{
    if (scl::IStatic* control = shown(node))
        scl::WIN(control)->setText(infoLabelText(text));
}

// An empty text hides the value and its caption together, so that no caption is left standing
// alone; a later non-empty text shows both again. If the value has no window, the method returns
// early and leaves the caption as it is.
void ITournamentCommonInfoPanel::setValueWithCaption(const char* node, const char* caption,
                                                     const CStringUtf8& text)
{
    scl::IStatic* value = shown(node);
    if (!value)
        return;
    scl::WIN(value)->setText(infoLabelText(text));
    scl::WIN(value)->showWindow(!text.empty());
    if (scl::IStatic* title = shown(caption))
        scl::WIN(title)->showWindow(!text.empty());
}

void ITournamentCommonInfoPanel::loadInfoLabels()
{
    gui::IPokerDialog& dialog = infoDialog();
    gui::CResLoader& loader = dialog.resLoader();
    scl::IWindow* self = dialog.dialogWindow();
    const CStringUtf8 path = dialog.skinPath();
    for (const CLabelRow& row : kLabelRows)
    {
        // The bounty pair is loaded hidden and stays so until updateInfo finds a knockout or
        // bounty switched on in the record.
        const bool bounty = std::strcmp(row.value, "/lblbounty") == 0;
        scl::IStatic* value = label(row.value);
        if (dialog.checkControlNode(row.value, scl::WIN(value)))
            loader.loadStatic(self, -1, path + row.value, bounty ? gui::resloader::kHidden : 0, CStringUtf8(),
                              *value);
        // Value and caption are checked separately, so a skin may supply either one without the
        // other.
        if (!row.caption)
            continue;
        scl::IStatic* caption = label(row.caption);
        if (dialog.checkControlNode(row.caption, scl::WIN(caption)))
            loader.loadStatic(self, -1, path + row.caption, bounty ? gui::resloader::kHidden : 0,
                              dialog.getText(row.captionId), *caption);
    }
}

void ITournamentCommonInfoPanel::destroyInfoLabels()
{
    // Only the windows go; the control objects stay in m_labels until the panel is destroyed, so
    // shown() can still be called afterwards and finds nothing to write to.
    for (CLabel& entry : m_labels)
        if (entry.control && scl::WIN(entry.control.get())->isWindow())
            scl::WIN(entry.control.get())->destroyWindow();
}

// Without a window only the id is stored, and the next refresh picks it up. Setting the same id
// again does nothing, so it can't be used to force an update.
void ITournamentCommonInfoPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    m_tournamentId = tournamentId;
    scl::IWindow* window = infoDialog().dialogWindow();
    if (window && window->isWindow())
        refresh();
}

void ITournamentCommonInfoPanel::refresh()
{
    // Drops the letter kept for the previous tournament. updateInfo computes a new one only while
    // this is 'U', so without the reset the old state would remain after a change of id.
    m_displayState = 'U';
    if (scl::IWindow* window = infoDialog().dialogWindow())
        window->setTimer(kTimerId, 1000, true);
    // Fills the labels at once instead of leaving them stale until the first tick.
    onInfoTimer();
}

void ITournamentCommonInfoPanel::onInfoTimer()
{
    // The clock shows the server's time, the same source the countdowns in updateInfo are measured
    // against.
    if (scl::IStatic* time = shown("/lbltime"))
        scl::WIN(time)->setText(infoDialog().formatTime(utils::serverNowAsString(), "HH:mm:ss"));
    updateInfo();
}

void ITournamentCommonInfoPanel::handleInfoNotification(const cdm::CNotification* notification)
{
    // The kind is tested along with the id because an object id belonging to another kind of
    // notification could happen to equal the tournament's number.
    const int kind = notification->kind();
    if ((kind == cdm::CNotification::ntTournamentUpdated || kind == cdm::CNotification::ntTournamentClosed) &&
        notification->getObjectId() == m_tournamentId)
        updateInfo();
}

// Reads the record itself instead of taking it from updateInfo, so it can run alone. With no store
// it works on a default record and shows 0 tables.
void ITournamentCommonInfoPanel::updateCounters()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTournamentsStore* store = sources ? sources->tournamentsStore() : nullptr;
    const Poker::CTournamentInfoEx record =
        store ? store->getTournamentInfo(m_tournamentId) : Poker::CTournamentInfoEx();
    // The check is made before the value is built, so the table list is not fetched for a skin
    // without this label.
    if (shown("/lbltables"))
        setValue("/lbltables", CStringUtf8::fromUInt64(store ? store->getIntList(m_tournamentId).size() : 0));
    // A finished tournament has nobody playing in it, whoever the room still counts as left.
    if (record.m_state == 'D')
        setValue("/lblseated", infoDialog().getText("dlg.tournament-lobby.lbl-seated-finished"));
    else
        setValue("/lblseated", CStringUtf8::fromUInt32(record.m_numPlayersLeft));
    // This label gets the number of registered players; those still in play go to the seated label
    // above.
    setValue("/lblonline", CStringUtf8::fromUInt32(record.m_numPlayersRegistered));
}

// Places the state label directly after the tournament's name, one underscore's width away. If the
// name ends at 130 and the underscore is 8 wide, a state label at 200 moves by 130 + 8 - 200 = -62
// and starts at 138.
void ITournamentCommonInfoPanel::alignStateLabel()
{
    scl::IStatic* name = shown("/lblinfotournname");
    scl::IStatic* state = shown("/lblinfotournstate");
    if (!name || !state)
        return;
    scl::IControl* nameControl = scl::CTRL(name);
    scl::IControl* stateControl = scl::CTRL(state);
    const scl::CPosition statePosition = stateControl->position();
    scl::CPosition box = nameControl->position();
    // The label is moved only if its centre lies inside the name's box, meaning the skin put both
    // in the same place. Any other layout is left alone.
    if (!box.contains(statePosition.center()))
        return;
    // A plain name counts with the width of its text, not of its whole box. A name label with
    // images keeps its full box width.
    if (name->images().isEmpty())
    {
        CStringUtf8 text;
        scl::WIN(name)->getText(text);
        box.width = scl::WIN(name)->calcTextSize(text, box.width).width;
    }
    const int right = box.right();
    const int gap = scl::WIN(name)->calcTextSize("_", 0).width;
    const int left = statePosition.left();
    // updateInfo comes here on each timer tick, so an unchanged position returns early and the
    // label is not laid out again every time.
    if (right + gap == left)
        return;
    scl::CPosition moved = statePosition;
    moved.x += right + gap - left;
    // The current and the original position are set to the same box so that the two agree after
    // the move.
    stateControl->setPosition(moved);
    stateControl->setOriginalPosition(moved);
}

// Rewrites every label from one record and one reading of the clock, so that the texts of a single
// pass agree with each other. With no store a default record is used and the labels are still
// written, which clears old values. The order matters in one place: the name must be set before
// alignStateLabel measures it.
void ITournamentCommonInfoPanel::updateInfo()
{
    gui::IPokerDialog& skin = infoDialog();
    const auto S = [&skin](const char* id) { return skin.getText(id); };
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTournamentsStore* store = sources ? sources->tournamentsStore() : nullptr;
    const Poker::CTournamentInfoEx u =
        store ? store->getTournamentInfo(m_tournamentId) : Poker::CTournamentInfoEx();
    // The room's clock: the tournament's times are the room's.
    const CStringUtf8 now = utils::serverNowAsString();
    const auto period = [&skin](int64_t seconds)
    { return utils::formatTimePeriod(skin, static_cast<int>(seconds), false); };
    const auto money = [](int64_t amount, int32_t moneyType)
    { return utils::formatFunds(amount, moneyType, true, true, false); };
    const bool startSet = isSet(u.m_start);
    const bool today = isToday(u.m_start, now);
    const bool lateRegOpen = u.hasFlag(Poker::CTournamentInfo::flagLateRegistration);
    const CStringUtf8 gameText = Poker::gameTypeConverter().findByValue(u.m_gameType).text;
    // Left empty for games without a pot type; the game type label further down then shows the
    // game alone, with no leading space.
    const CStringUtf8 potText =
        isPotlessGame(u.m_gameType) ? CStringUtf8() : Poker::potTypeConverter().findByValue(u.m_potType).text;

    // 1.
    if (m_displayState == 'U')
        m_displayState = displayState(u);

    // 2. Id.
    setValue("/lblinfotournid", formatPlaceholders(S("dlg.tournament-lobby.info-tourn-id"), u.m_id));

    // 3. Game.
    if (shown("/lblinfotourngame"))
    {
        CStringUtf8 text =
            formatPlaceholders(S(u.hasFlag(Poker::CTournamentInfo::flagRebuy)
                                     ? "dlg.tournament-lobby.info-tourn-game-no-money-type"
                                     : "dlg.tournament-lobby.info-tourn-game-no-money-type-no-rebuy"),
                               gameText, potText);
        if (u.hasFlag(Poker::CTournamentInfo::flagShootout))
            text += S("dlg.tournament-lobby.info-tourn-game-shootout");
        // An optional skin text: where it exists, it wraps the finished game text, shootout suffix
        // included, together with the tournament's name.
        if (skin.hasText("dlg.tournament-lobby.info-tourn-game-with-name"))
            text = formatPlaceholders(S("dlg.tournament-lobby.info-tourn-game-with-name"), u.m_name, text);
        setValue("/lblinfotourngame", text);
    }

    // 4. Buy-in with fee and knockout.
    if (shown("/lblinfotournbuyin"))
    {
        CStringUtf8 knockout;
        // The reward needs both the switch and a positive value. It is formatted in its own money
        // type, which may differ from that of the buy-in.
        if (u.m_bnty_useKnockout && u.m_bnty_knockoutValue > 0)
            knockout = formatPlaceholders(
                CLocalizedStringBundle::instance().getText("dlg.tournament-lobby.info-tourn-knockout"),
                money(u.m_bnty_knockoutValue, u.m_bnty_MoneyType));
        CStringUtf8 text;
        // Entry by ticket shows neither price nor fee, and the knockout part is not appended
        // either.
        if (u.m_entryMethod == 'T')
            text = S("dlg.tournament-lobby.info-tourn-buy-in-ticket");
        else
        {
            const CStringUtf8 buyIn = money(u.m_buyIn, u.m_moneyType);
            // A fee of 0 or less selects the patterns that take the buy-in alone.
            if (u.m_fee < 1)
                text =
                    skin.hasText("dlg.tournament-lobby.info-tourn-buy-in-no-entry-fee-special")
                        ? formatPlaceholders(S("dlg.tournament-lobby.info-tourn-buy-in-no-entry-fee-special"),
                                             buyIn)
                        : formatPlaceholders(S("dlg.tournament-lobby.info-tourn-buy-in-no-entry-fee"), buyIn);
            else
            {
                const CStringUtf8 fee = money(u.m_fee, u.m_moneyType);
                if (skin.hasText("dlg.tournament-lobby.info-tourn-buy-in-entry-fee-special"))
                    text = formatPlaceholders(S("dlg.tournament-lobby.info-tourn-buy-in-entry-fee-special"),
                                              buyIn, fee);
                else
                {
                    const CStringUtf8 pattern = S("dlg.tournament-lobby.info-tourn-buy-in-entry-fee");
                    // The pattern itself decides how many amounts it gets. With a plus sign or a
                    // line feed in it, a buy-in of 1000 and a fee of 100 are passed separately;
                    // without either, the single amount 1100 is passed.
                    text = !pattern.contains("+") && !pattern.contains("\n")
                               ? formatPlaceholders(pattern, money(u.m_buyIn + u.m_fee, u.m_moneyType))
                               : formatPlaceholders(pattern, buyIn, fee);
                }
            }
            text += knockout;
        }
        setValue("/lblinfotournbuyin", text);
    }

    // 5-7. Status line, comment, name.
    if (shown("/lblstatus"))
        setValue("/lblstatus", utils::tournamentTimeStatusText(u, skin));
    setValue("/lblcomment", u.m_extraText.empty() ? CStringUtf8() : u.m_extraText + "\n");
    setValue("/lblinfotournname", u.m_name);

    // 8-10. State, tag, style label.
    if (shown("/lblinfotournstate"))
    {
        setValue("/lblinfotournstate", utils::TournamentsListPresentationManager::stateText(
                                           u, skin, "dlg.tournament-lobby.state."));
        // Has to follow the update of the name label above, because the new place is worked out
        // from the name's current text.
        alignStateLabel();
    }
    setValue("/lblinfotourntag", u.m_tag);
    if (shown("/lblinfotournstylelabel"))
    {
        const utils::CRecordStyle style(u.m_style);
        setValue("/lblinfotournstylelabel", style.valid ? style.label : CStringUtf8());
    }

    // 11. Registration start.
    setValueWithCaption("/lblregstart", "/lblcapregstart",
                        u.m_tournamentType != 'G' && u.m_tournamentType != 'M' && isSet(u.m_regDate) &&
                                u.m_state == 'A'
                            ? skin.formatDateTimeSpecial(u.m_regDate)
                            : CStringUtf8());

    // 12. Start.
    {
        // Stays empty, and so hides the label and its caption, when no case below applies: for
        // example once an announced start has passed, or while the tournament is running.
        CStringUtf8 text;
        int64_t s = 0;
        if (startSet && (u.m_state == 'A' || u.m_state == 'G'))
        {
            if (secondsBetween(u.m_start, now, s) && s >= 0)
            {
                // Both tests are needed. A start 2400 seconds away on the same day is shown as a
                // period and one five hours away as a time only. At 23:50 a start at 00:10 is just
                // 1200 seconds off but falls on the next local day, so it gets the full date.
                if (today && s <= 3600)
                    text = formatPlaceholders(S("dlg.tournament-lobby.start-time.in-hour"), period(s));
                else if (today)
                    text = formatPlaceholders(S("dlg.tournament-lobby.start-time.today"),
                                              skin.formatTimeSpecial(u.m_start));
                else
                    text = skin.formatDateTimeSpecial(u.m_start);
            }
        }
        else if (startSet && u.m_state == 'C')
            text = skin.formatDateTimeSpecial(u.m_start);
        else if (!startSet)
        {
            // With no start time the tournament type explains why: 'M' and 'G' have texts of their
            // own, other types leave the label hidden.
            if (u.m_tournamentType == 'M')
                text = S("dlg.tournament-lobby.manual-start");
            else if (u.m_tournamentType == 'G')
                text = S("dlg.tournament-lobby.sitandgo-tournament");
        }
        setValueWithCaption("/lblstart", "/lblcapstart", text);
    }

    // 13. Countdown to the start.
    if (scl::IStatic* left = shown("/lblinfotournstartleft"))
    {
        CStringUtf8 text;
        int64_t s = 0;
        // Narrower than the start label above: it needs state 'G' and a start on the player's
        // current day, so an 'A' tournament shows no countdown.
        if (today && u.m_state == 'G' && secondsBetween(u.m_start, now, s))
            text = formatPlaceholders(S("dlg.tournament-lobby.start-time-left"), period(s));
        scl::WIN(left)->setText(text);
        scl::WIN(left)->showWindow(!text.empty());
    }

    // 14. Countdown to the end of late registration.
    // The end of late registration; empty (logged) for a start that is no date-time.
    const auto lateRegEnd = [&u]()
    {
        try
        {
            // The end is the start plus the time limit plus the seat time: a start at 18:00:00
            // with 1800 and 60 seconds ends at 18:31:00. Both terms are widened first so that
            // their sum can't overflow a narrower type.
            return lum::base::addSecondsToDateTime(u.m_start, int64_t(u.m_lateRegistrationTimeLimit) +
                                                                  int64_t(u.m_seatTime));
        }
        catch (const std::exception& e)
        {
            LUM_LOG_ERROR(s_commonInfoLogger, CStringUtf8("Tournament information: ") + e.what());
            return CStringUtf8();
        }
    };
    if (scl::IStatic* left = shown("/lblinfotournlateregleft"))
    {
        CStringUtf8 text;
        int64_t s = 0;
        // The end is computed last in the chain, after startSet has passed. Tried earlier, a
        // tournament without a start could log an error on every tick.
        if (u.m_state == 'R' && u.m_tournamentType == 'S' && u.m_lateRegistrationTimeLimit != 0 &&
            lateRegOpen && startSet && secondsBetween(lateRegEnd(), now, s))
            text = formatPlaceholders(S("dlg.tournament-lobby.late-reg-left"), period(s));
        scl::WIN(left)->setText(text);
        scl::WIN(left)->showWindow(!text.empty());
    }

    // 15-18. Started, running, ended, total.
    setValueWithCaption("/lblstarted", "/lblcapstarted",
                        startSet && u.m_state == 'D' ? skin.formatDateTimeSpecial(u.m_start) : CStringUtf8());
    {
        CStringUtf8 text;
        int64_t r = 0;
        // The arguments are swapped compared with the countdowns, since this measures time already
        // past. 'S' counts as running here although displayState shows it as 'G'. A negative
        // result, with the start still ahead, hides the label.
        if (startSet && (u.m_state == 'R' || u.m_state == 'S') && secondsBetween(now, u.m_start, r) && r >= 0)
            text = formatPlaceholders(S("dlg.tournament-lobby.running-time"), period(r));
        setValueWithCaption("/lblrunningtime", "/lblcaprunningtime", text);
    }
    const bool endSet = isSet(u.m_le);
    setValueWithCaption("/lblended", "/lblcapended",
                        endSet && u.m_state == 'D' ? skin.formatDateTimeSpecial(u.m_le) : CStringUtf8());
    {
        CStringUtf8 text;
        int64_t t = 0;
        // Needs both ends and a finished tournament. A length of 0 is hidden here, whereas a
        // running time of 0 is shown.
        if (endSet && startSet && u.m_state == 'D' && secondsBetween(u.m_le, u.m_start, t) && t > 0)
            text = formatPlaceholders(S("dlg.tournament-lobby.total-time"), period(t));
        setValueWithCaption("/lbltotaltime", "/lblcaptotaltime", text);
    }

    // 19-22. Chips, game type, buy-in, prize pool.
    // Grouped as the level panel writes chips.
    setValue("/lblchips", utils::formatFunds(static_cast<int64_t>(u.m_startFunds), 'T', true, true, false));
    setValue("/lblgametype", potText.empty() ? gameText : potText + " " + gameText);
    if (shown("/lblbuyin"))
        setValue("/lblbuyin", utils::buyInText(u, skin, "dlg.tournament-lobby."));
    if (shown("/lblprizepool"))
        setValue("/lblprizepool", utils::spinAndGoPrizePoolText(u));

    // 23. Late registration.
    {
        // Empty, and so hidden, unless the type is 'S' and a limit is set. A running tournament
        // shows either that late registration has ended or the time left.
        CStringUtf8 text;
        if (u.m_tournamentType == 'S' && u.m_lateRegistrationTimeLimit != 0)
        {
            int64_t s = 0;
            if (u.m_state == 'R' && !lateRegOpen)
                text = S("dlg.tournament-lobby.late-reg.ended");
            else if (u.m_state == 'R' && startSet)
            {
                if (secondsBetween(lateRegEnd(), now, s))
                    text = formatPlaceholders(S("dlg.tournament-lobby.late-reg.ends"), period(s));
            }
            else
                text = formatPlaceholders(S("dlg.tournament-lobby.late-reg.period"),
                                          period(u.m_lateRegistrationTimeLimit));
        }
        setValueWithCaption("/lbllatereg", "/lblcaplatereg", text);
    }

    // 24. Bounty.
    const bool anyBounty = u.m_bnty_useKnockout || u.m_bnty_useBounty || u.m_bnty_useBountyPro;
    // Visibility follows the three switches and not the text, which is why setValueWithCaption is
    // not used for this pair.
    if (scl::IStatic* caption = shown("/lblcapbounty"))
        scl::WIN(caption)->showWindow(anyBounty);
    if (scl::IStatic* bounty = shown("/lblbounty"))
    {
        // The rewards line starts with a separator and ends with a line feed; the value label
        // shows it alone in its column.
        scl::WIN(bounty)->setText(
            utils::knockoutRewardsText(u, shown("/lblcapbounty") == nullptr, skin).trimmed());
        scl::WIN(bounty)->showWindow(anyBounty);
    }

    // 25.
    updateCounters();
}

} // namespace Poker::forms
