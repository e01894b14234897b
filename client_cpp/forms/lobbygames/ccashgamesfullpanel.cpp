/*
 * Lets the player choose a game, stake, buy-in, minimum players and number of tables, and sends a
 * play-now request built from them. The choices cascade: the cash games type fills the game list,
 * the selected game and money type fill the limits, and the selected limit sets the buy-in range,
 * so a change must refresh what follows it in that order. A combo box index is also the index into
 * m_gameTypes or m_limits. Edits are corrected first, then read into fields by updateData, then
 * used.
 */
#include "forms/lobbygames/ccashgamesfullpanel.h"

#include "cdm/cnotification.h"
#include "config/valueconverters.h"
#include "forms/formsappservices.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/lobbygames/icashgamesservices.h"
#include "gui/base/cresloader.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "scl/ui/iform.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"

#include <QPointer>

#include <cmath>
#include <exception>
#include <map>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kFullButtonStyle = 11;
constexpr int kTableWindowOpened = 66;
constexpr int kTableWindowsChanged = 67;
constexpr int kGetTablesList = 15;
// Upper end of the minimum-players count, shared by the edit's validator and the step buttons.
constexpr int kMaxMinPlayers = 9;
// A table whose buy-in goes up to five times its stake plays all-in-or-fold.
constexpr double kActionTableMaxRate = 5.0;

// The controls exist as objects from the constructor on but get windows only in LoadSkin, so code
// that may run earlier tests them with this.
bool fullHasWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

// An empty result stands for an empty field and for a field without a window, and callers treat
// both alike.
CStringUtf8 editText(scl::IEdit& edit)
{
    scl::IWindow* w = scl::WIN(&edit);
    return fullHasWindow(w) ? w->text() : CStringUtf8();
}

// Equal text is not written again, so putting back the value already shown sets off no new round
// of text-change handling.
void setEditText(scl::IEdit& edit, const CStringUtf8& text)
{
    scl::IWindow* w = scl::WIN(&edit);
    if (fullHasWindow(w) && w->text() != text)
        w->setText(text);
}

void enable(scl::IWindow* window, bool on)
{
    if (fullHasWindow(window))
        window->setEnabled(on);
}

} // namespace

// Makes the control objects only; LoadSkin gives them windows. Combo boxes, edits and buttons
// report to this panel, while the statics get no event receiver.
CCashGamesFullPanel::CCashGamesFullPanel(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                         std::function<void()> toggleSettings)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, true), m_toggleSettings(std::move(toggleSettings)),
      m_cmbLimits(scl::IComboBox::createInstance(0, this)),
      m_cmbGameType(scl::IComboBox::createInstance(0, this)), m_edtBuyIn(scl::IEdit::createInstance(0, this)),
      m_edtMinPlayers(scl::IEdit::createInstance(0, this)), m_edtTables(scl::IEdit::createInstance(0, this))
{
    // Made in id order, so the index in m_buttons is id - kPlayId. button() and LoadSkin rely on
    // this, and the ids must stay without gaps.
    for (int id = kPlayId; id <= kIncrementTablesId; ++id)
        m_buttons.emplace_back(scl::IButton::createInstance(0, this));
    for (auto* s : {&m_stLimits, &m_stGameType, &m_stBuyInLeft, &m_stBuyInRight, &m_stPlayersLeft,
                    &m_stPlayersRight, &m_stTablesLeft, &m_stTablesRight})
        s->reset(scl::IStatic::createInstance(0, nullptr));
}

CCashGamesFullPanel::~CCashGamesFullPanel()
{
    CCashGamesFullPanel::destroyWindow();
}

// Pairs each game with each pot type, games in the outer loop: 'H' gives (H,U), (H,F), and 'O'
// gives 4 x 2 = 8 pairs starting with (O,P), (O,F), (P,P). This is also the order of the game
// list. An unknown type gives an empty result.
std::vector<std::pair<int32_t, int32_t>> CCashGamesFullPanel::gameTypesOf(int cashGamesType)
{
    std::vector<int32_t> games;
    std::vector<int32_t> pots;
    switch (cashGamesType)
    {
    case 'H':
        games = {'H'};
        pots = {'U', 'F'};
        break;
    case 'O':
        games = {'O', 'P', 'X', 'Y'};
        pots = {'P', 'F'};
        break;
    case 'I':
        games = {'N', 'F', 'I', 'M', 'L'};
        // Pot type 0 switches off the pot comparison in fillLimits, so tables of any pot type
        // match.
        pots = {0};
        break;
    default:
        break;
    }
    std::vector<std::pair<int32_t, int32_t>> pairs;
    for (int32_t game : games)
        for (int32_t pot : pots)
            pairs.emplace_back(game, pot);
    return pairs;
}

gui::CResLoader& CCashGamesFullPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CCashGamesFullPanel::stringBundle() const
{
    return clientStrings();
}

// An id outside the button range makes at() throw std::out_of_range; an id below kPlayId becomes a
// huge index through the cast and throws too.
scl::IButton& CCashGamesFullPanel::button(int id) const
{
    return *m_buttons.at(static_cast<size_t>(id - kPlayId));
}

void CCashGamesFullPanel::destroyWindow()
{
    // The controls' windows go before the panel's own. Each one is tested, so the destructor can
    // repeat this after an earlier teardown.
    std::vector<scl::IWindow*> controls{
        scl::WIN(m_cmbLimits.get()),     scl::WIN(m_cmbGameType.get()),    scl::WIN(m_edtBuyIn.get()),
        scl::WIN(m_edtMinPlayers.get()), scl::WIN(m_edtTables.get()),      scl::WIN(m_stLimits.get()),
        scl::WIN(m_stGameType.get()),    scl::WIN(m_stBuyInLeft.get()),    scl::WIN(m_stBuyInRight.get()),
        scl::WIN(m_stPlayersLeft.get()), scl::WIN(m_stPlayersRight.get()), scl::WIN(m_stTablesLeft.get()),
        scl::WIN(m_stTablesRight.get())};
    for (const auto& b : m_buttons)
        controls.push_back(scl::WIN(b.get()));
    for (scl::IWindow* w : controls)
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CCashGamesFullPanel::InitDialog()
{
    // On false the set-up ends here, so nothing is written to the controls of a panel that did not
    // start.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerPanel::InitDialog(); }))
        return;
    // updateSteps works from the text in the edits, so they must be filled first.
    updateData(false);
    updateSteps();
}

void CCashGamesFullPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // Both arrays follow the order of the button ids. Only the first three buttons have a caption;
    // the four step buttons get an empty one.
    const char* const buttons[] = {"/btn_play",
                                   "/btn_watch",
                                   "/btn_hide_settings",
                                   "/btn_decrement_min_number_of_players",
                                   "/btn_increment_min_number_of_players",
                                   "/btn_decrement_number_of_tables",
                                   "/btn_increment_number_of_tables"};
    const char* const texts[] = {"dlg.cash-games-full-panel.btn-play", "dlg.cash-games-full-panel.btn-watch",
                                 "dlg.cash-games-full-panel.btn-hide-settings"};
    for (int i = 0; i < 7; ++i)
        loader.loadButton(this, kPlayId + i, path + buttons[i], kFullButtonStyle,
                          i < 3 ? getText(texts[i]) : CStringUtf8(), *m_buttons[static_cast<size_t>(i)]);
    loader.loadComboBox(this, kLimitsId, path + "/cmb_limits", 0, *m_cmbLimits);
    loader.loadComboBox(this, kGameTypeId, path + "/cmb_game_type", 0, *m_cmbGameType);
    const CStringUtf8 language =
        stringBundle().suffix().empty() ? CStringUtf8("en") : stringBundle().suffix();
    loader.loadEdit(this, kBuyInId, path + "/ed_buy_in", 0, CStringUtf8(), *m_edtBuyIn);
    m_edtBuyIn->setDoubleValidator(true, language, 2);
    loader.loadEdit(this, kMinPlayersId, path + "/ed_min_number_of_players", 0, CStringUtf8(),
                    *m_edtMinPlayers);
    m_edtMinPlayers->setIntValidator(true, language, 0, kMaxMinPlayers);
    loader.loadEdit(this, kTablesId, path + "/ed_number_of_tables", 0, CStringUtf8(), *m_edtTables);
    // Only a starting range: tableWindowsChanged replaces it with tablesLowest() to
    // tablesAllowed().
    m_edtTables->setIntValidator(true, language, 1, 4);
    loader.loadStatic(this, -1, path + "/st_limits", 0, CStringUtf8(), *m_stLimits);
    loader.loadStatic(this, -1, path + "/st_game_type", 0, getText("dlg.cash-games-full-panel.st-game-type"),
                      *m_stGameType);
    loader.loadStatic(this, -1, path + "/st_buy_in_left", 0,
                      getText("dlg.cash-games-full-panel.st-buy-in-left"), *m_stBuyInLeft);
    loader.loadStatic(this, -1, path + "/st_buy_in_right", 0, CStringUtf8(), *m_stBuyInRight);
    loader.loadStatic(this, -1, path + "/st_min_number_of_players_left", 0,
                      getText("dlg.cash-games-full-panel.st-min-number-of-players-left"), *m_stPlayersLeft);
    loader.loadStatic(this, -1, path + "/st_min_number_of_players_right", 0, CStringUtf8(),
                      *m_stPlayersRight);
    loader.loadStatic(this, -1, path + "/st_number_of_tables_left", 0,
                      getText("dlg.cash-games-full-panel.st-number-of-tables-left"), *m_stTablesLeft);
    loader.loadStatic(this, -1, path + "/st_number_of_tables_right", 0, CStringUtf8(), *m_stTablesRight);
    // The type may have been set before this label had a window, when setCashGamesType could not
    // write the text.
    if (m_cashGamesType != 0)
        scl::WIN(m_stLimits.get())
            ->setText(getText(isChinese() ? "dlg.cash-games-full-panel.st-units"
                                          : "dlg.cash-games-full-panel.st-limits"));
    // The order matters: fillLimits reads the selected game, and updateBuyIn reads the selected
    // limit.
    fillGameTypes();
    fillLimits();
    updateBuyIn();
    m_minPlayers = 0;
    m_numberOfTables = 1;
}

void CCashGamesFullPanel::setCashGamesType(int type)
{
    m_cashGamesType = type;
    if (fullHasWindow(scl::WIN(m_stLimits.get())))
        scl::WIN(m_stLimits.get())
            ->setText(getText(isChinese() ? "dlg.cash-games-full-panel.st-units"
                                          : "dlg.cash-games-full-panel.st-limits"));
    // With the selection cleared, fillLimits has nothing to remember, so a limit chosen for the
    // old type is not carried over to the new one.
    if (fullHasWindow(scl::WIN(m_cmbLimits.get())))
        m_cmbLimits->setCurrentIndex(-1);
    fillGameTypes();
    fillLimits();
    updateBuyIn();
    EnableControls();
}

// The game list does not depend on the money type and stays as it is. A limit with the same stake
// and seats stays selected if it is still on offer.
void CCashGamesFullPanel::setMoneyType(int type)
{
    m_moneyType = type;
    fillLimits();
    updateBuyIn();
}

// (0, 0) stands for no choice. The range check also covers a moment during a refill when the list
// and m_gameTypes differ in length.
std::pair<int32_t, int32_t> CCashGamesFullPanel::selectedGameType() const
{
    if (!fullHasWindow(scl::WIN(m_cmbGameType.get())))
        return {0, 0};
    const int index = m_cmbGameType->currentIndex();
    if (index < 0 || static_cast<size_t>(index) >= m_gameTypes.size())
        return {0, 0};
    return m_gameTypes[static_cast<size_t>(index)];
}

// Gives a default CLimit when nothing is selected, as after a refill that had no earlier choice to
// restore.
CCashGamesFullPanel::CLimit CCashGamesFullPanel::selectedLimit() const
{
    if (!fullHasWindow(scl::WIN(m_cmbLimits.get())))
        return {};
    const int index = m_cmbLimits->currentIndex();
    if (index < 0 || static_cast<size_t>(index) >= m_limits.size())
        return {};
    return m_limits[static_cast<size_t>(index)];
}

void CCashGamesFullPanel::fillGameTypes()
{
    if (m_cashGamesType == 0 || !fullHasWindow(scl::WIN(m_cmbGameType.get())))
        return;
    m_cmbGameType->clear();
    m_gameTypes.clear();
    for (const auto& [game, pot] : gameTypesOf(m_cashGamesType))
    {
        // The text id joins the config keys of the game and the pot type, so a pair added to
        // gameTypesOf needs a string of its own.
        const CStringUtf8 id = "dlg.cash-games-full-panel." + gameTypeConverter().findByValue(game).key +
                               "." + potTypeConverter().findByValue(pot).key;
        m_cmbGameType->addItem(getText(id), static_cast<int64_t>(m_gameTypes.size()));
        m_gameTypes.emplace_back(game, pot);
    }
    // The first game is preselected so that fillLimits has a game type to ask tables for.
    if (!m_gameTypes.empty())
        m_cmbGameType->setCurrentIndex(0);
}

// Makes one entry for each stake and table size on offer, plus one action entry per stake where
// such tables exist. For example, at stake 50 two ordinary 6-seat tables with 3 and 4 players and
// a 9-seat table with 5 give two entries: 6 seats with 7 players, and 9 seats with 5 players.
void CCashGamesFullPanel::fillLimits()
{
    if (m_cashGamesType == 0 || !fullHasWindow(scl::WIN(m_cmbLimits.get())))
        return;
    ICashGamesServices& services = cashGamesServices();
    const auto [gameType, potType] = selectedGameType();
    const std::vector<Poker::CTableInfo> tables = services.cashTables(gameType);
    // Must be read before the lists are cleared, as the selection exists only as an index into
    // them.
    const CLimit remembered = selectedLimit();
    const bool hadSelection = m_cmbLimits->currentIndex() >= 0;
    m_cmbLimits->clear();
    m_limits.clear();
    int reselect = -1;
    // The allowed bets decide which stakes appear and in what order; a table with another small
    // blind is not listed.
    for (int64_t stake : services.tableAllowedLowBets())
    {
        // A std::map keeps its keys sorted, so the sizes of one stake are listed from small to
        // large.
        std::map<uint64_t, uint64_t> playersBySize;
        uint64_t actionPlayers = 0;
        bool counted = false;
        bool action = false;
        for (const Poker::CTableInfo& table : tables)
        {
            if (table.m_moneyType != m_moneyType || table.m_smallBlind != stake ||
                (potType != 0 && table.m_potType != potType))
                continue;
            // Marks that a table exists, not that someone sits there, so a stake with only empty
            // tables is still listed with 0 players.
            counted = true;
            const std::pair<double, double> rate = isChinese() ? services.chineseCashRate(table.m_smallBlind)
                                                               : services.cashRate(potType, table.m_bigBlind);
            // Action tables of one stake share a single player total, whatever their number of
            // seats.
            if (rate.second == kActionTableMaxRate)
            {
                action = true;
                actionPlayers += table.m_plrs;
            }
            else
                playersBySize[table.m_seats] += table.m_plrs;
        }
        if (!counted)
            continue;
        // The second amount is twice the stake, so stake 50 is formatted as 50 and 100 minor
        // units.
        const CStringUtf8 stakeText = lum::base::formatPlaceholders(
            getString(isChinese() ? "common-string.table-stakes-chinese-fmt"
                                  : "common-string.table-stakes-fmt"),
            utils::formatFunds(stake, m_moneyType, false), utils::formatFunds(2 * stake, m_moneyType, false));
        // Adds to the combo box and to m_limits together, which keeps their indexes equal. The
        // item just added is at count() - 1, and that index is kept if it matches the remembered
        // limit.
        const auto add = [&](const CStringUtf8& text, uint64_t seats)
        {
            m_cmbLimits->addItem(text, stake);
            m_limits.push_back({stake, seats});
            if (hadSelection && remembered.stake == stake && remembered.seats == seats)
                reselect = m_cmbLimits->count() - 1;
        };
        for (const auto& [seats, players] : playersBySize)
            add(lum::base::formatPlaceholders(
                    getString("dlg.cash-games-full-panel.limits-number-of-seats-format"), stakeText,
                    CStringUtf8::fromUInt64(seats), CStringUtf8::fromUInt64(players)),
                seats);
        // Seats 0 marks the action entry, both when a selection is restored and when it goes to
        // makePlayNowStrategy.
        if (action)
            add(lum::base::formatPlaceholders(
                    getString("dlg.cash-games-full-panel.limits-action-table-format"), stakeText,
                    CStringUtf8::fromUInt64(actionPlayers)),
                0);
    }
    // Still -1 if nothing was selected or the remembered limit is gone; the list then shows no
    // selection rather than a different stake.
    m_cmbLimits->setCurrentIndex(reselect);
}

// In minor units: 100 times the stake for Chinese games, otherwise 40 big blinds of twice the
// stake. Stake 50 gives 5000 or 40 * 2 * 50 = 4000.
int64_t CCashGamesFullPanel::defaultBuyIn(int64_t stake) const
{
    return isChinese() ? 100 * stake : 40 * 2 * stake;
}

void CCashGamesFullPanel::updateBuyIn()
{
    if (m_cashGamesType == 0)
        return;
    ICashGamesServices& services = cashGamesServices();
    const int64_t stake = selectedLimit().stake;
    // A limit keeps only the small blind, so the big blind is taken as twice the stake.
    const std::pair<double, double> rate = isChinese()
                                               ? services.chineseCashRate(stake)
                                               : services.cashRate(selectedGameType().second, 2 * stake);
    const CStringUtf8 format = getString(isChinese() ? "dlg.cash-games-full-panel.buy-in-chinese"
                                                     : "dlg.cash-games-full-panel.buy-in");
    const CStringUtf8 minText = lum::base::formatPlaceholders(format, CStringUtf8::fromDouble(rate.first));
    // A negative maximum means no upper limit; the text says so here, and m_maxBuyIn becomes
    // kUnlimited below.
    const CStringUtf8 maxText =
        rate.second >= 0 ? lum::base::formatPlaceholders(format, CStringUtf8::fromDouble(rate.second))
                         : getText("dlg.cash-games-full-panel.buy-in-unlimited");
    if (fullHasWindow(scl::WIN(m_stBuyInRight.get())))
        scl::WIN(m_stBuyInRight.get())
            ->setText(lum::base::formatPlaceholders(getString("dlg.cash-games-full-panel.st-buy-in-right"),
                                                    minText, maxText));
    // The rates are multiples of this base. With stake 50 in a game that is not Chinese the base
    // is 100, so rates of 20 and 100 give a range of 2000 to 10000 minor units. The casts drop any
    // fraction.
    const int64_t base = isChinese() ? stake : 2 * stake;
    m_minBuyIn = static_cast<int64_t>(rate.first * static_cast<double>(base));
    m_maxBuyIn = rate.second < 0 ? kUnlimited : static_cast<int64_t>(rate.second * static_cast<double>(base));
    // Each call puts the default for the selected stake in the edit, in place of the amount that
    // was there.
    setEditText(*m_edtBuyIn, utils::formatDecimal(defaultBuyIn(stake), m_moneyType));
}

// Brings the entered amount into the range from m_minBuyIn to m_maxBuyIn. False means only that
// the field was empty and received the default; an amount that had to be corrected still gives
// true.
bool CCashGamesFullPanel::normaliseBuyIn()
{
    const CStringUtf8 text = editText(*m_edtBuyIn);
    if (text.empty())
    {
        setEditText(*m_edtBuyIn, utils::formatDecimal(defaultBuyIn(selectedLimit().stake), m_moneyType));
        return false;
    }
    double amount = 0;
    try
    {
        amount = scl::stringToDouble(text);
    }
    catch (const std::exception&)
    {
        // Text that is not a number counts as 0, so it is replaced by the minimum whenever that is
        // above 0.
        amount = 0;
    }
    const int64_t minor = static_cast<int64_t>(toMinorUnits(m_moneyType, amount));
    if (minor < m_minBuyIn)
        setEditText(*m_edtBuyIn, utils::formatDecimal(m_minBuyIn, m_moneyType));
    else if (minor > m_maxBuyIn)
        setEditText(*m_edtBuyIn, utils::formatDecimal(m_maxBuyIn, m_moneyType));
    return true;
}

// Puts the given text in an empty field and returns false, which lets step() tell a field it has
// just filled from one that had a value. The range is not checked here.
bool CCashGamesFullPanel::normaliseCount(scl::IEdit& edit, const char* empty)
{
    if (!editText(edit).empty())
        return true;
    setEditText(edit, empty);
    return false;
}

// With save false the fields are written to the edits; with save true the edits are read into the
// fields. Reading stops at the first text that does not convert, reports that control and returns
// false, and fields read before it keep their new values.
bool CCashGamesFullPanel::updateData(bool save)
{
    if (!isWindow())
        return false;
    const struct
    {
        int id;
        scl::IEdit* edit;
    } edits[] = {
        {kBuyInId, m_edtBuyIn.get()}, {kMinPlayersId, m_edtMinPlayers.get()}, {kTablesId, m_edtTables.get()}};
    for (const auto& e : edits)
    {
        // An edit that is not among the panel's child windows is passed over, and its field keeps
        // its value.
        if (scl::WIN(this)->findChildWindow(e.id) == nullptr)
            continue;
        if (!save)
        {
            setEditText(*e.edit, e.id == kBuyInId        ? scl::doubleToString(m_buyIn)
                                 : e.id == kMinPlayersId ? CStringUtf8::fromInt64(m_minPlayers)
                                                         : CStringUtf8::fromInt64(m_numberOfTables));
            continue;
        }
        try
        {
            const CStringUtf8 text = editText(*e.edit);
            if (e.id == kBuyInId)
                m_buyIn = scl::stringToDouble(text);
            else if (e.id == kMinPlayersId)
                m_minPlayers = text.toInt32(10);
            else
                m_numberOfTables = text.toInt32(10);
        }
        catch (const std::exception&)
        {
            reportIncorrectValue(e.id);
            return false;
        }
    }
    return true;
}

// The number of further tables that may be opened: a limit of 4 with 3 open gives 1, and a limit
// of 4 with 5 open gives 0, not -1.
int CCashGamesFullPanel::tablesAllowed() const
{
    ICashGamesServices& services = cashGamesServices();
    return std::max(0, services.maxTableDialogs() - services.countOpenTableDialogs());
}

// Reads the edits rather than the fields, because it also runs on each text change, before
// updateData has taken the new value over.
void CCashGamesFullPanel::updateSteps()
{
    const CStringUtf8 language =
        stringBundle().suffix().empty() ? CStringUtf8("en") : stringBundle().suffix();
    const CStringUtf8 players = editText(*m_edtMinPlayers);
    const CStringUtf8 tables = editText(*m_edtTables);
    const int lowest = tablesLowest();
    const int allowed = tablesAllowed();
    int p = 0;
    int t = 0;
    try
    {
        p = players.empty() ? 0 : players.toInt32(10);
        t = tables.empty() ? 0 : tables.toInt32(10);
    }
    catch (const std::exception&)
    {
        // While the text is not a number, the buttons and labels keep their last state.
        return;
    }
    // An empty field leaves its two buttons as they were; only the label below treats it as 0.
    if (!players.empty())
    {
        enable(scl::WIN(&button(kDecrementPlayersId)), p != 0);
        enable(scl::WIN(&button(kIncrementPlayersId)), p < kMaxMinPlayers);
    }
    if (!tables.empty())
    {
        enable(scl::WIN(&button(kDecrementTablesId)), t > lowest);
        enable(scl::WIN(&button(kIncrementTablesId)), t < allowed);
    }
    // The word after the number depends on the count and the language, so the text id is chosen
    // anew for p.
    if (fullHasWindow(scl::WIN(m_stPlayersRight.get())))
        scl::WIN(m_stPlayersRight.get())
            ->setText(getText(utils::languageEnding(
                "dlg.cash-games-full-panel.st-min-number-of-players-right", language, p)));
    if (fullHasWindow(scl::WIN(m_stTablesRight.get())))
        scl::WIN(m_stTablesRight.get())
            ->setText(getText(
                utils::languageEnding("dlg.cash-games-full-panel.st-number-of-tables-right", language, t)));
}

// Moves one of the two counts by delta. The buy-in and the other count are corrected first because
// updateData(true) reads all three edits, not only the one being stepped.
void CCashGamesFullPanel::step(scl::IEdit& own, int delta)
{
    scl::IEdit& other = &own == m_edtMinPlayers.get() ? *m_edtTables : *m_edtMinPlayers;
    normaliseBuyIn();
    normaliseCount(other, &other == m_edtTables.get() ? "1" : "0");
    // A click on an empty field only fills in its default, 0 players or 1 table; the next click
    // steps from there.
    if (!normaliseCount(own, &own == m_edtTables.get() ? "1" : "0") || !updateData(true))
    {
        updateSteps();
        return;
    }
    if (&own == m_edtMinPlayers.get())
    {
        // Going up, 8 becomes 9 and 9 stays; going down, 1 becomes 0 and 0 stays.
        if (delta < 0 ? m_minPlayers > 0 : m_minPlayers <= kMaxMinPlayers - 1)
            m_minPlayers += delta;
        setEditText(own, CStringUtf8::fromInt64(m_minPlayers));
    }
    else
    {
        // The limit is asked for at the click, so it counts the table windows open now. With 3
        // allowed, 2 becomes 3 and a further click changes nothing.
        if (delta < 0 ? m_numberOfTables > tablesLowest() : m_numberOfTables < tablesAllowed())
            m_numberOfTables += delta;
        setEditText(own, CStringUtf8::fromInt64(m_numberOfTables));
    }
    updateSteps();
}

// Opening or closing a table window changes tablesAllowed(), so the play button, the validator's
// range, the entered number and the step buttons all have to follow.
void CCashGamesFullPanel::tableWindowsChanged()
{
    EnableControls();
    const int lowest = tablesLowest();
    const int allowed = tablesAllowed();
    const CStringUtf8 language =
        stringBundle().suffix().empty() ? CStringUtf8("en") : stringBundle().suffix();
    if (fullHasWindow(scl::WIN(m_edtTables.get())))
        m_edtTables->setIntValidator(true, language, lowest, allowed);
    const CStringUtf8 text = editText(*m_edtTables);
    if (!text.empty())
    {
        try
        {
            const int value = text.toInt32(10);
            // With 2 tables allowed, an entered 4 becomes 2. The upper limit is applied last, so
            // it wins if it is lower than the lowest value.
            setEditText(*m_edtTables, CStringUtf8::fromInt64(std::min(allowed, std::max(lowest, value))));
        }
        catch (const std::exception&)
        {
            setEditText(*m_edtTables, CStringUtf8::fromInt64(lowest));
        }
    }
    updateSteps();
}

void CCashGamesFullPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    ICashGamesServices& services = cashGamesServices();
    const bool app = services.isAppServerConnected();
    const bool loggedIn = services.isLoggedIn();
    // Play needs the server, a login, room for at least one more table and no play-now request
    // under way; the last test stops a second click from sending another request.
    enable(scl::WIN(&button(kPlayId)),
           app && loggedIn && !services.hasPendingRequest(kPlayNowRequest) && tablesAllowed() > 0);
    enable(scl::WIN(&button(kWatchId)), app);
    enable(scl::WIN(&button(kHideSettingsId)), loggedIn);
}

// Without a login the click leads to the login dialog, and the request is put off. Otherwise the
// edits are corrected, read into the fields and sent as a strategy text.
void CCashGamesFullPanel::playButtonClicked()
{
    ICashGamesServices& services = cashGamesServices();
    if (!services.isLoggedIn())
    {
        IFormsAppServices* app = formsAppServices();
        if (app != nullptr && app->showLoginDialog(this))
        {
            // Becomes null when the window's QObject is destroyed, so the deferred action then
            // does nothing instead of using a panel that is gone. It is null from the start if the
            // panel has no window.
            QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
            // The action repeats the whole click, including the login test, and so reads the edits
            // as they are at that time.
            setDeferredAction(
                [this, guard]
                {
                    if (!guard.isNull())
                        playButtonClicked();
                });
        }
        return;
    }
    // These calls fill empty fields and bring the buy-in into range. A count that is not a number
    // can still make updateData fail, and then no request is sent.
    normaliseBuyIn();
    normaliseCount(*m_edtMinPlayers, "0");
    normaliseCount(*m_edtTables, "1");
    if (!updateData(true))
        return;
    const auto [gameType, potType] = selectedGameType();
    const CLimit limit = selectedLimit();
    // The entered amount in the minor units of the panel's money type, rounded half up.
    const int64_t fixedBuyIn = static_cast<int64_t>(std::floor(toMinorUnits(m_moneyType, m_buyIn) + 0.5));
    const CStringUtf8 strategy = services.makePlayNowStrategy(m_moneyType, fixedBuyIn, limit.stake, potType,
                                                              static_cast<int32_t>(limit.seats), m_minPlayers,
                                                              m_numberOfTables, 0, {}, "seated4-bankroll");
    services.requestPlayNow(gameType, '_', strategy);
    // Refreshes the play button at once, so that it is disabled while the new request is pending.
    EnableControls();
}

void CCashGamesFullPanel::buttonClicked(scl::IButton* sender)
{
    // A null sender becomes -1 and, like an unknown id, ends in the default case without any
    // effect.
    switch (sender != nullptr ? scl::WIN(sender)->ctrlID() : -1)
    {
    case kPlayId:
        playButtonClicked();
        return;
    case kWatchId:
        showInformation(getText("dlg.cash-games-full-panel.coming-soon"), "Kav Poker");
        return;
    case kHideSettingsId:
        if (m_toggleSettings)
            m_toggleSettings();
        return;
    case kDecrementPlayersId:
        step(*m_edtMinPlayers, -1);
        return;
    case kIncrementPlayersId:
        step(*m_edtMinPlayers, 1);
        return;
    case kDecrementTablesId:
        step(*m_edtTables, -1);
        return;
    case kIncrementTablesId:
        step(*m_edtTables, 1);
        return;
    default:
        return;
    }
}

// A new game changes the limits and with them the buy-in; a new limit changes only the buy-in.
void CCashGamesFullPanel::comboBoxSelectionChanged(scl::IComboBox* sender, int)
{
    if (sender == m_cmbGameType.get())
        fillLimits();
    if (sender == m_cmbGameType.get() || sender == m_cmbLimits.get())
        updateBuyIn();
}

// The buy-in edit is left out because it has no step buttons; its amount is corrected at a step or
// play click, not during typing.
void CCashGamesFullPanel::editTextChanged(scl::IEdit* sender)
{
    if (sender == m_edtMinPlayers.get() || sender == m_edtTables.get())
        updateSteps();
}

void CCashGamesFullPanel::queueNotification(const cdm::CNotification* notification)
{
    // Remembers the window so that the end of this method can tell whether it outlived the
    // handling.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    switch (notification->kind())
    {
    case cdm::CNotification::ntReady:
        fillLimits();
        updateBuyIn();
        break;
    case cdm::CNotification::ntTablesListUpdated:
        // While a tables request is still pending, the refill is left to a later update.
        if (!cashGamesServices().hasPendingRequest(kGetTablesList))
        {
            fillLimits();
            updateBuyIn();
        }
        break;
    case kTableWindowOpened:
    case kTableWindowsChanged:
        tableWindowsChanged();
        break;
    default:
        break;
    }
    // The base class gets the notification only if the panel had a window at the start and still
    // has it after the handling above.
    if (!guard.isNull() && isWindow())
        gui::CWidgetPokerPanel::queueNotification(notification);
}

} // namespace Poker::forms
