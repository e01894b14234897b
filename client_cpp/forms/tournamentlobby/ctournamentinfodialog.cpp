/*
 * Fills and runs the window that shows one tournament's rules. The constructor copies the
 * tournament record and creates the controls, LoadSkin places them, and InitDialog writes the
 * labels, fills the blind levels and requests the prize data. Replies and later updates arrive
 * through queueNotification, which renews the record or passes the prize tables on. The three
 * grids read their row counts, texts and fonts through the grid callbacks, which answer from three
 * vectors that sorting reorders in place.
 */
#include "forms/tournamentlobby/ctournamentinfodialog.h"

#include "cdm/cnotification.h"
#include "cdm/customtext.h"
#include "cdm/messagehelpers.h"
#include "cdm/stores/ctournamentsstore.h"
#include "config/valueconverters.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "records/tournament/clevelsconfig.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentprizelines.h"

#include <QPointer>

#include <algorithm>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

lum::base::logging::CLogger s_infoDialogLogger("Forms.TournamentInfo");

// Message type ids of the prize request and its reply. queueNotification checks the first on the
// request and onPrizeDistributionResponse checks the second on the reply, so both must match
// before rows change.
constexpr int kInfoPrizeRequest = 195;
constexpr int kInfoPrizeResponse = 196;
// Marks a range with no upper limit in the prize tables. The cell methods show a localized word
// for it instead of the number.
constexpr uint32_t kInfoOpenEnd = 0xFFFFFFFFu;

struct CInfoStaticEntry
{
    // The path is relative to skinPath() and is also the key by which label() and setLabel() find
    // the control.
    const char* path;
    int id;
    // Null means the label is loaded empty and gets its text from updateInfoTexts.
    const char* textId;
    // When true, LoadSkin passes over the label if the skin has no such node, and label() then
    // returns null for it.
    bool optional;
};

// The order of the rows matters. LoadSkin walks them by index and loads the grids right after the
// row at index 2, so a row inserted above that point would shift where the grids come in. A new
// row with a null text id also needs a setLabel call in updateInfoTexts, or it stays blank.
const CInfoStaticEntry kInfoStatics[] = {
    {"/st_tournament_info", -1, "dlg.tournament-info.st-tournament-info", false},
    {"/lblinfotournname", -1, nullptr, false},
    {"/lblinfotourncomment", -1, nullptr, false},
    {"/label_betting_structure", 10204, "dlg.tournament-info.lbl-betting-structure", false},
    {"/label_prize_schedule", 10205, "dlg.tournament-info.lbl-prize-schedule", false},
    {"/label_future_prize_schedule", -1, "dlg.tournament-info.lbl-future-prize-schedule", false},
    {"/label_starting_chips", 10206, "dlg.tournament-info.lbl-starting-chips", false},
    {"/label_starting_chips_value", 10207, nullptr, false},
    {"/label_gametype_value", 10208, nullptr, false},
    {"/label_buyin", 10209, nullptr, false},
    {"/label_buyin_value", 10210, nullptr, false},
    {"/label_minplayers", 10211, "dlg.tournament-info.lbl-min-players", false},
    {"/label_minplayers_value", 10212, nullptr, false},
    {"/label_maxplayers", 10213, "dlg.tournament-info.lbl-max-players", false},
    {"/label_maxplayers_value", 10214, nullptr, false},
    {"/label_table_size", 10216, "dlg.tournament-info.lbl-table-size", false},
    {"/label_table_size_value", 10217, nullptr, false},
    {"/label_prize_pool", -1, nullptr, false},
    {"/label_prize_pool_val", 10215, nullptr, false},
    {"/label_playing_time", -1, nullptr, true},
    {"/label_playing_time_value", -1, nullptr, true},
    {"/label_tournament_info", 10218, nullptr, false},
    {"/label_late_registration", 10219, nullptr, false},
    {"/label_rebuy", 10220, nullptr, false},
    {"/label_addon", 10221, nullptr, false},
};

// Tells whether a level of this game is shown with one amount instead of a small and big pair. The
// game type is a character code held in an integer, so 70 is 'F' and gives true.
bool infoOneAmountGame(int32_t gameType)
{
    return std::string("FIKLMNU").find(static_cast<char>(gameType)) != std::string::npos;
}

// '&' in a static marks a mnemonic: a room's text shows it doubled.
CStringUtf8 infoLiteral(const CStringUtf8& text)
{
    // Working byte by byte is enough for UTF-8, because the byte for '&' does not occur inside a
    // multibyte character. "A&B" becomes "A&&B".
    std::string out;
    for (char c : text.toStdString())
        out += c == '&' ? std::string("&&") : std::string(1, c);
    return CStringUtf8(out);
}

CStringUtf8 infoDecimal(uint64_t value)
{
    return CStringUtf8::fromUInt64(value);
}

} // namespace

CTournamentInfoDialog::CTournamentInfoDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                             const Poker::CTournamentInfoEx& tournament)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_tournament(tournament),
      m_lstLevel(std::make_unique<scl::CGrid>(this)), m_lstPrize(std::make_unique<scl::CGrid>(this)),
      m_lstFuturePrize(std::make_unique<scl::CGrid>(this)), m_btnClose(scl::IButton::createInstance(0, this))
{
    // One static is made for each table row, in table order, because LoadSkin pairs m_statics[i]
    // with kInfoStatics[i]. The stored paths point to string literals, so they outlive the dialog.
    for (const CInfoStaticEntry& entry : kInfoStatics)
        m_statics.emplace_back(entry.path,
                               std::unique_ptr<scl::IStatic>(scl::IStatic::createInstance(0, nullptr)));
}

CTournamentInfoDialog::~CTournamentInfoDialog()
{
    // Called here while the controls are still alive, since the base destructor runs only after
    // this class's members are gone. During destruction the call resolves to this class's own
    // destroyWindow.
    destroyWindow();
}

void CTournamentInfoDialog::destroyWindow()
{
    // The isWindow checks pass over controls that have no window, such as optional labels the skin
    // lacks, or all of them when the destructor repeats an earlier teardown. Child windows go
    // before the dialog's own window.
    for (scl::CGrid* g : {m_lstLevel.get(), m_lstPrize.get(), m_lstFuturePrize.get()})
        if (g->isWindow())
            g->destroyWindow();
    if (scl::WIN(m_btnClose.get())->isWindow())
        scl::WIN(m_btnClose.get())->destroyWindow();
    for (auto& entry : m_statics)
        if (scl::WIN(entry.second.get())->isWindow())
            scl::WIN(entry.second.get())->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

CStringUtf8 CTournamentInfoDialog::captionText() const
{
    return gui::CSkinLS::getText("dlg.tournament-info.caption");
}

gui::CResLoader& CTournamentInfoDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CTournamentInfoDialog::stringBundle() const
{
    return clientStrings();
}

// Finds a grid by control id. A grid without a window is not considered, so the result is null
// before LoadSkin and after destroyWindow.
scl::CGrid* CTournamentInfoDialog::grid(int controlId) const
{
    for (scl::CGrid* g : {m_lstLevel.get(), m_lstPrize.get(), m_lstFuturePrize.get()})
        if (g->isWindow() && g->ctrlID() == controlId)
            return g;
    return nullptr;
}

scl::IStatic* CTournamentInfoDialog::label(const char* path) const
{
    // Paths are compared as text, not as pointers, so a caller may pass its own literal. A known
    // path whose control has no window gives null, just like an unknown path.
    for (const auto& entry : m_statics)
        if (std::string(entry.first) == path)
            return scl::WIN(entry.second.get())->isWindow() ? entry.second.get() : nullptr;
    return nullptr;
}

void CTournamentInfoDialog::setLabel(const char* path, const CStringUtf8& text)
{
    // A label that the skin did not provide is silently passed over, which lets updateInfoTexts
    // set the optional labels without checking for them.
    if (scl::IStatic* l = label(path))
        scl::WIN(l)->setText(text);
}

void CTournamentInfoDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    // The caption is set after the base has loaded its skin.
    setText(captionText());
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    for (size_t i = 0; i < m_statics.size(); ++i)
    {
        const CInfoStaticEntry& entry = kInfoStatics[i];
        // The skin is asked before loading, so a missing optional node is not an error. The
        // m_statics entry stays in place without a window, which keeps the two indexes in step.
        if (entry.optional && !loader.hasNode(path + entry.path))
            continue;
        loader.loadStatic(this, entry.id, path + entry.path, 0,
                          entry.textId ? gui::CSkinLS::getText(entry.textId) : CStringUtf8(),
                          *m_statics[i].second);
        if (i == 2)
        {
            // The grids come after the name and comment, as the skin lists them.
            loader.loadGrid(this, idLevels, path + "/lst_level", 0, *m_lstLevel);
            // The last argument is the prefix of the column title texts. The column ids used by
            // the cell and sort methods, such as "bets" or "prize-places", have to match the
            // skin's columns.
            setGridColumnTitles(*m_lstLevel, "dlg.tournament-info.lst-level.hdr.");
            loader.loadGrid(this, idPrizes, path + "/lst_prize", 0, *m_lstPrize);
            setGridColumnTitles(*m_lstPrize, "dlg.tournament-info.lst-prize.hdr.");
            loader.loadGrid(this, idFuturePrizes, path + "/lst_future_prize", 0, *m_lstFuturePrize);
            setGridColumnTitles(*m_lstFuturePrize, "dlg.tournament-info.lst-future-prize.hdr.");
        }
    }
    loader.loadButton(this, 0, path + "/btn_close", 0xb, gui::CSkinLS::getText("common-string.button.close"),
                      *m_btnClose);
}

void CTournamentInfoDialog::InitDialog()
{
    // If starting fails, nothing below may run: no labels are written and no requests go out for a
    // dialog that did not open.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    updateInfoTexts();
    fillLevels();
    m_lstLevel->setFocus();
    ITournamentLobbyServices& services = tournamentLobbyServices();
    // Both requests name this dialog as the requester. queueNotification compares that pointer to
    // tell its own prize reply from replies meant for others.
    services.requestLobbyTournamentInfo(m_tournament.m_id, this);
    services.requestTournamentPrizeDistribution(m_tournament.m_id, this);
}

// Gives the amounts in this window one common format. Callers pass the tournament's money type for
// prices and prizes, and 'T' for starting chips, blinds and antes.
CStringUtf8 CTournamentInfoDialog::money(int64_t amount, int32_t moneyType) const
{
    return utils::formatFunds(amount, moneyType, true, true, false);
}

// Builds the rebuy line when rebuy is true and the add-on line otherwise. Either of the two rebuy
// flags is enough for the rebuy line; without the matching flag the result is the text saying
// there is none.
CStringUtf8 CTournamentInfoDialog::feeText(bool rebuy) const
{
    const Poker::CTournamentInfoEx& t = m_tournament;
    const bool has = rebuy ? (t.hasFlag(Poker::CTournamentInfo::flagRebuy) ||
                              t.hasFlag(Poker::CTournamentInfo::flagRebuy2))
                           : t.hasFlag(Poker::CTournamentInfo::flagAddon);
    if (!has)
        return gui::CSkinLS::getText(rebuy ? "dlg.tournament-info.no-rebuy" : "dlg.tournament-info.no-addon");
    const CStringUtf8 name =
        gui::CSkinLS::getText(rebuy ? "dlg.tournament-info.rebuy" : "dlg.tournament-info.addon");
    const int64_t fee = rebuy ? t.m_rebuyFee : t.m_addonFee;
    // The price is what the player pays in total: a chips cost of 1000 with a fee of 100 is shown
    // as 1100.
    const CStringUtf8 price = money((rebuy ? t.m_rebuyChipsCost : t.m_addonChipsCost) + fee, t.m_moneyType);
    const char* feeId = rebuy ? "dlg.tournament-info.rebuy-fee" : "dlg.tournament-info.addon-fee";
    // The special fee text is used only when there is a fee and the language file has that text.
    // Otherwise the plain name is used, as a pattern if it contains a placeholder, or else as the
    // part before a colon and the price.
    if (fee != 0 && hasText(feeId))
        return formatPlaceholders(gui::CSkinLS::getText(feeId), name, price);
    if (name.toStdString().find("%1") != std::string::npos)
        return formatPlaceholders(name, price);
    return formatPlaceholders("%1: %2", name, price);
}

// Rewrites the labels from m_tournament. It runs at the start and again on each update of this
// tournament, so it builds its texts in local copies and changes nothing in the record.
void CTournamentInfoDialog::updateInfoTexts()
{
    const Poker::CTournamentInfoEx& t = m_tournament;
    const bool knockout = t.m_bnty_useKnockout && t.m_bnty_knockoutValue > 0;
    // Stays empty unless knockouts are on and the value is above zero, so it can be appended to
    // the buy-in without a further check.
    const CStringUtf8 k =
        knockout ? formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-knockout"),
                                      money(t.m_bnty_knockoutValue, t.m_bnty_MoneyType))
                 : CStringUtf8();
    CStringUtf8 buyIn;
    // Entry by ticket takes precedence over the amounts, and its text carries no knockout part.
    if (t.m_entryMethod == 'T')
        buyIn = gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-buy-in-ticket");
    else if (t.m_fee <= 0)
        buyIn =
            formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-buy-in-no-entry-fee"),
                               money(t.m_buyIn, t.m_moneyType)) +
            k;
    else
    {
        // The translated pattern decides how the price is split. If it contains a '+', a buy-in of
        // 1000 and a fee of 100 fill two placeholders; without one, their sum 1100 fills a single
        // placeholder.
        const CStringUtf8 format = gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-buy-in-entry-fee");
        buyIn =
            (format.toStdString().find('+') != std::string::npos
                 ? formatPlaceholders(format, money(t.m_buyIn, t.m_moneyType), money(t.m_fee, t.m_moneyType))
                 : formatPlaceholders(format, money(t.m_buyIn + t.m_fee, t.m_moneyType))) +
            k;
    }
    // The play money suffix goes on a copy. Appending it to m_tournament.m_name would add it again
    // at each refresh.
    CStringUtf8 name = t.m_name;
    if (t.m_moneyType == 'P')
        name += gui::CSkinLS::getText("common-string.play-money-shortcut");
    // An open late registration replaces the text of the tournament's own state.
    const CStringUtf8 state = t.hasFlag(Poker::CTournamentInfo::flagLateRegistration)
                                  ? gui::CSkinLS::getText("dlg.tournament-lobby.tournament-state")
                                  : tournamentStateConverter().findByValue(t.m_state).text;
    setLabel("/lblinfotournname",
             infoLiteral(formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-caption"),
                                            name, buyIn, state)));

    CStringUtf8 game = gameTypeConverter().findByValue(t.m_gameType).text;
    if (t.hasFlag(Poker::CTournamentInfo::flagRapid))
        game += gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game.rapid");
    // The two notes exclude each other: the re-entry flag suppresses the multi-entry note. Two
    // entries is the lowest count worth mentioning.
    if (t.m_maxEntries >= 2 && !t.hasFlag(Poker::CTournamentInfo::flagReEntry))
        game += formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game.multi-entry"),
                                   infoDecimal(t.m_maxEntries));
    if (t.hasFlag(Poker::CTournamentInfo::flagReEntry))
        game += formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-lobby.info-tourn-game.re-entry"),
                                   infoDecimal(t.m_maxEntries > 0 ? t.m_maxEntries - 1 : 0));
    // For re-entry the first entry is not counted, so a limit of 3 entries gives 2 re-entries. A
    // limit of 0 gives 0, because subtracting one would go below zero.
    setLabel("/label_gametype_value", game);
    // The line names what the hidden value labels would show.
    auto hidden = [this](const char* path)
    {
        // A label the skin does not have counts as hidden.
        scl::IStatic* l = label(path);
        return !l || scl::WIN(l)->isHidden();
    };
    // With both value labels hidden, the line gives game and buy-in together. With only the game
    // label hidden it gives the game, and with the game label visible it gives the buy-in,
    // whatever the state of the buy-in label.
    const CStringUtf8 info = hidden("/label_gametype_value")
                                 ? (hidden("/label_buyin_value") ? utils::tournamentGameAndBuyInText(t)
                                                                 : utils::tournamentGameText(t, *this))
                                 : buyIn;
    setLabel("/label_tournament_info",
             formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-info.lbl-tourn-info"), info));

    const CStringUtf8 comment = t.m_extraText;
    if (scl::IStatic* l = label("/lblinfotourncomment"))
    {
        scl::WIN(l)->setText(comment + "\n");
        // The tooltip is markup, so the comment is escaped first; otherwise a '<' in it could be
        // read as a tag. An empty comment clears the tooltip, so none is left over from earlier
        // data.
        scl::CTRL(l)->setToolTip(comment.empty() ? CStringUtf8() : "<p>" + cdm::escapeHtml(comment) + "</p>");
    }
    setLabel("/label_buyin",
             formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-info.lbl-buy-in"), buyIn));
    setLabel("/label_buyin_value", buyIn);
    setLabel("/label_starting_chips_value", money(t.m_startFunds, 'T'));

    const CStringUtf8 none = gui::CSkinLS::getText("common-string.none-value");
    // An empty result means there is no pool text to show, and both pool labels then fall back to
    // the common "none" text.
    const CStringUtf8 pool = utils::spinAndGoPrizePoolText(t);
    setLabel("/label_prize_pool",
             formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-info.lbl-prize-pool"),
                                pool.empty() ? none : pool));
    setLabel("/label_prize_pool_val",
             pool.empty()
                 ? none
                 : formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-info.lbl-prize-pool-val"), pool));
    // A duration of zero means the tournament is not timed. The first label then puts "none" into
    // its pattern, while the value label shows "none" alone.
    const CStringUtf8 playing =
        t.m_timedTournamentDuration != 0
            ? utils::formatTimePeriod(*this, static_cast<int>(t.m_timedTournamentDuration), false)
            : none;
    setLabel("/label_playing_time",
             formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-info.lbl-playing-time"), playing));
    setLabel(
        "/label_playing_time_value",
        t.m_timedTournamentDuration != 0
            ? formatPlaceholders(gui::CSkinLS::getText("dlg.tournament-info.lbl-playing-time-val"), playing)
            : none);
    const CStringUtf8 players = gui::CSkinLS::getText("dlg.tournament-info.lbl-num-players-val");
    setLabel("/label_minplayers_value", formatPlaceholders(players, infoDecimal(t.m_minPlrs)));
    setLabel("/label_maxplayers_value", formatPlaceholders(players, infoDecimal(t.m_maxPl)));
    setLabel("/label_table_size_value", formatPlaceholders(players, infoDecimal(t.m_tblSize)));
    // The limit is shown only for type 'S' with a limit other than zero. Other types get the "no
    // late registration" text even if a limit is set.
    setLabel("/label_late_registration",
             t.m_tournamentType == 'S' && t.m_lateRegistrationTimeLimit != 0
                 ? formatPlaceholders(
                       gui::CSkinLS::getText("dlg.tournament-info.late-registration"),
                       utils::formatTimePeriod(*this, static_cast<int>(t.m_lateRegistrationTimeLimit), false))
                 : gui::CSkinLS::getText("dlg.tournament-info.no-late-registration"));
    setLabel("/label_rebuy", feeText(true));
    setLabel("/label_addon", feeText(false));
}

// Rebuilds the blind level rows from the levels configuration and the current tournament. Without
// a data source a default configuration is used in its place.
void CTournamentInfoDialog::fillLevels()
{
    m_levels.clear();
    try
    {
        const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
        const Poker::CLevelsConfig config = sources ? sources->levelsConfig() : Poker::CLevelsConfig();
        const uint64_t count = config.numberOfLevels(m_tournament);
        for (uint64_t i = 0; i < count; ++i)
        {
            const Poker::CLevelStakes stakes =
                config.levelStakesForTournament(static_cast<uint32_t>(i), m_tournament);
            // The index is stored with the row because sorting moves rows, so a row's position no
            // longer tells its level. It counts from 0, and levelCellText adds one for display.
            m_levels.push_back({stakes.m_smallBlind, stakes.m_ante, static_cast<int32_t>(i)});
        }
    }
    catch (const std::exception& e)
    {
        // A levels table that cannot be read leaves the grid empty.
        m_levels.clear();
        LUM_LOG_ERROR(s_infoDialogLogger,
                      CStringUtf8("The tournament's levels could not be read: ") + e.what());
    }
    // Reached after success and failure alike, once the rows are in their final number.
    m_lstLevel->applySortIndicator();
}

// Takes over the two prize tables from the reply. A reply of another type is ignored and leaves
// the present rows as they are.
void CTournamentInfoDialog::onPrizeDistributionResponse(const Poker::CMessage& response)
{
    if (response.typeId() != kInfoPrizeResponse)
        return;
    // In states 'S' and 'R' the prize rows are left untouched, while the future schedule below is
    // replaced in each state.
    if (m_tournament.m_state != 'S' && m_tournament.m_state != 'R')
    {
        m_prizes.clear();
        for (const Poker::CTournamentPrizeDistribution& line :
             cdm::recordsOf<Poker::CTournamentPrizeDistribution>(response, "distributionTable"))
            if (line.m_mainPrizeAmount > 0 || line.m_secondPrizeAmount > 0 || line.m_satteliteTicket ||
                line.m_fiftyFiftyPrizePer100Chips != 0 || line.m_specialPrize)
                m_prizes.push_back(line);
        m_lstPrize->applySortIndicator();
    }
    m_futurePrizes =
        cdm::recordsOf<Poker::CTournamentFuturePrizeDistribution>(response, "futurePrizeDistributionTable");
    m_lstFuturePrize->applySortIndicator();
}

void CTournamentInfoDialog::queueNotification(const cdm::CNotification* notification)
{
    // Tracks the dialog's Qt object, because handling the notification may end with the dialog
    // destroyed. The base is called only if the object still exists.
    QPointer<QObject> alive(qObject());
    if (notification->kind() == cdm::CNotification::ntTournamentUpdated &&
        notification->getObjectId() == m_tournament.m_id)
    {
        const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
        // With no store at hand the old copy stays and the labels are simply written again.
        if (sources && sources->tournamentsStore())
            m_tournament = sources->tournamentsStore()->getTournamentInfo(m_tournament.m_id);
        updateInfoTexts();
    }
    else if (notification->kind() == cdm::CNotification::ntResponse &&
             notification->requester() == static_cast<const void*>(this) && notification->secondMessage() &&
             notification->secondMessage()->typeId() == kInfoPrizeRequest && notification->message())
        onPrizeDistributionResponse(*notification->message());
    if (alive)
        gui::CWidgetPokerDialog::queueNotification(notification);
}

// These counts are the limits for gridRowColData, so each must come from the same vector that the
// matching cell method reads.
int CTournamentInfoDialog::gridRowCount(scl::CGrid* grid)
{
    if (grid == m_lstLevel.get())
        return static_cast<int>(m_levels.size());
    if (grid == m_lstPrize.get())
        return static_cast<int>(m_prizes.size());
    if (grid == m_lstFuturePrize.get())
        return static_cast<int>(m_futurePrizes.size());
    return 0;
}

CStringUtf8 CTournamentInfoDialog::gridRowColData(scl::CGrid* grid, int row, const CStringUtf8& columnId)
{
    // This check is what lets the cell methods index their vectors directly. An unknown grid has a
    // row count of 0 and so ends here as well.
    if (row < 0 || row >= gridRowCount(grid))
        return CStringUtf8();
    if (grid == m_lstLevel.get())
        return levelCellText(row, columnId);
    if (grid == m_lstPrize.get())
        return prizeCellText(row, columnId);
    if (grid == m_lstFuturePrize.get())
        return futurePrizeCellText(row, columnId);
    return CStringUtf8();
}

// Makes one column bold in each grid. The column is looked up by id and compared by index, so the
// choice holds if the skin orders its columns differently.
scl::CFont CTournamentInfoDialog::gridRowColFont(scl::CGrid* grid, int, int col, const scl::CFont& def)
{
    const char* bold = grid == m_lstLevel.get()         ? "bets"
                       : grid == m_lstPrize.get()       ? "prize"
                       : grid == m_lstFuturePrize.get() ? "prize-places"
                                                        : nullptr;
    if (!bold || grid->findColumn(bold) != col)
        return def;
    scl::CFont font = def;
    font.setBold(true);
    return font;
}

CStringUtf8 CTournamentInfoDialog::levelCellText(int row, const CStringUtf8& column) const
{
    const utils::TournamentLevelRow& level = m_levels[size_t(row)];
    if (column == "level")
        return infoDecimal(uint64_t(level.level) + 1);
    // The row holds the small blind, and the big blind is taken as twice that: 50 is shown as "50
    // / 100". Games with one amount show just the 50.
    if (column == "bets")
        return infoOneAmountGame(m_tournament.m_gameType)
                   ? money(level.bets, 'T')
                   : formatPlaceholders("%1 / %2", money(level.bets, 'T'), money(level.bets * 2, 'T'));
    if (column == "ante")
        return money(level.ante, 'T');
    // The level time belongs to the tournament, so the column has the same value in each row. The
    // division drops the remainder: 600 gives 10 and 90 gives 1.
    if (column == "min")
        return CStringUtf8::fromInt64(static_cast<int64_t>(m_tournament.m_lvlTime) / 60);
    return CStringUtf8();
}

CStringUtf8 CTournamentInfoDialog::prizeCellText(int row, const CStringUtf8& column) const
{
    const Poker::CTournamentPrizeDistribution& line = m_prizes[size_t(row)];
    const Poker::CTournamentInfoEx& t = m_tournament;
    if (column == "place")
    {
        // Places count from 0 in the data and from 1 on screen, so 0 to 0 is shown as "1" and 3 to
        // 5 as "4 - 6". Widening to 64 bits before adding one keeps the largest 32-bit place from
        // wrapping to 0.
        if (line.m_placeFrom == line.m_placeTo)
            return infoDecimal(uint64_t(line.m_placeFrom) + 1);
        return formatPlaceholders("%1 - %2", infoDecimal(uint64_t(line.m_placeFrom) + 1),
                                  line.m_placeTo == kInfoOpenEnd
                                      ? gui::CSkinLS::getText("dlg.tournament-info.lst-prize.max")
                                      : infoDecimal(uint64_t(line.m_placeTo) + 1));
    }
    if (column != "prize")
        return CStringUtf8();
    // When a ticket is the only prize its name stands alone, without a zero amount beside it.
    if (line.m_satteliteTicket && line.m_mainPrizeAmount == 0 && line.m_secondPrizeAmount == 0 &&
        line.m_fiftyFiftyPrizePer100Chips == 0 && !line.m_specialPrize)
        return t.m_grantTicketTName;
    CStringUtf8 text;
    if (line.m_satteliteTicket)
        text +=
            (t.m_grantTicketTName.empty() ? formatPlaceholders(gui::CSkinLS::getText("pokerformatter.ticket"),
                                                               money(t.m_ticketPrice, t.m_moneyType))
                                          : t.m_grantTicketTName) +
            " + ";
    // The percentage is added only for distribution type 'T'. It is left out when the amount is
    // not zero but its percent text is "0.0", since the two would contradict each other. The
    // percent is compared as text, so the match must be exact.
    if (t.m_prizeDistribution == 'T' && !(line.m_mainPrizeAmount != 0 && line.m_mainPrizePercent == "0.0"))
        text += formatPlaceholders("%1 (%2%%)", money(line.m_mainPrizeAmount, t.m_moneyType),
                                   line.m_mainPrizePercent);
    else
        text += money(line.m_mainPrizeAmount, t.m_moneyType);
    // The second prize has its own money type, which may differ from that of the main prize.
    if (line.m_secondPrizeAmount > 0)
        text += formatPlaceholders(" + %1 (%2%%)", money(line.m_secondPrizeAmount, t.m_secondPrizeMoneyType),
                                   line.m_secondPrizePercent);
    if (line.m_fiftyFiftyPrizePer100Chips > 0)
        text += " + " + formatPlaceholders(gui::CSkinLS::getText("pokerformatter.fifty-fifty"),
                                           money(line.m_fiftyFiftyPrizePer100Chips, t.m_moneyType));
    if (line.m_specialPrize)
        text += " + " + (t.m_specialPrizeDescription.empty()
                             ? gui::CSkinLS::getText("pokerformatter.special-prize")
                             : t.m_specialPrizeDescription);
    return text;
}

CStringUtf8 CTournamentInfoDialog::futurePrizeCellText(int row, const CStringUtf8& column) const
{
    const Poker::CTournamentFuturePrizeDistribution& line = m_futurePrizes[size_t(row)];
    if (column == "entrants")
    {
        // A lower bound of 0 is shown as 2 entrants, and the upper bound is raised to the lower
        // one if it is smaller. So 0 to 0 gives "2", 0 to 9 gives "2 - 9", and 10 with an open end
        // gives "10 - " and the localized word. Unlike places, these counts are not shifted by
        // one.
        const uint32_t from = line.m_playersFrom == 0 ? 2 : line.m_playersFrom;
        const uint32_t to = std::max(line.m_playersTo, from);
        if (from == to)
            return infoDecimal(from);
        return formatPlaceholders("%1 - %2", infoDecimal(from),
                                  to == kInfoOpenEnd
                                      ? gui::CSkinLS::getText("dlg.tournament-info.lst-future-prize.max")
                                      : infoDecimal(to));
    }
    if (column == "prize-places")
        return infoDecimal(line.m_numPrizePlaces);
    return CStringUtf8();
}

// Sorts the vector behind the grid, so later row numbers refer to the new order. Each comparison
// must be a strict ordering, as std::sort requires, and so gives false for equal rows.
void CTournamentInfoDialog::gridSortChanged(scl::CGrid* grid, const CStringUtf8& columnId, bool ascending)
{
    if (grid == m_lstLevel.get())
        std::sort(m_levels.begin(), m_levels.end(),
                  utils::CTournamentLevelsComparator(columnId, ascending, m_tournament.m_gameType));
    else if (grid == m_lstPrize.get())
        std::sort(
            m_prizes.begin(), m_prizes.end(),
            [&](const Poker::CTournamentPrizeDistribution& a, const Poker::CTournamentPrizeDistribution& b)
            { return utils::comparePrizeLines(a, b, columnId, ascending); });
    else if (grid == m_lstFuturePrize.get())
        std::sort(m_futurePrizes.begin(), m_futurePrizes.end(),
                  [&](const Poker::CTournamentFuturePrizeDistribution& a,
                      const Poker::CTournamentFuturePrizeDistribution& b)
                  {
                      // Decides at once when the place counts differ; equal counts go on to the
                      // tie rule below.
                      if (columnId == "prize-places" && a.m_numPrizePlaces != b.m_numPrizePlaces)
                          return ascending ? a.m_numPrizePlaces < b.m_numPrizePlaces
                                           : b.m_numPrizePlaces < a.m_numPrizePlaces;
                      // Equal place counts fall to the entrants, the other way round.
                      const bool byEntrants = columnId == "entrants";
                      // For other columns the rows count as equal.
                      if (!byEntrants && columnId != "prize-places")
                          return false;
                      // With ascending place counts, two rows that both pay 3 places and start at
                      // 10 and 20 entrants come out with the 20 first.
                      const bool up = byEntrants ? ascending : !ascending;
                      return up ? a.m_playersFrom < b.m_playersFrom : b.m_playersFrom < a.m_playersFrom;
                  });
}

} // namespace Poker::forms
