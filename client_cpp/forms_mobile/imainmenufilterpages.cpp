// The main menu's filter pages: the ring-table filter and its value pages, the tournament and
// sit-and-go summaries and their value pages. Every row reads the process-wide filter when it is
// drawn and every click changes that filter at once.

#include "forms_mobile/imainmenufiltersources.h"
#include "forms_mobile/imainmenupanel.h"

#include "cdm/cnotification.h"
#include "config/valueconverters.h"
#include "gui/ui/ipokerdialog.h"
#include "lum/base/conversions.h"
#include "records/table/ctableinfo.h"
#include "scl/ui/iwindow.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"
#include "utils/ttfilter.h"
#include "utils/ttfiltertournaments.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Bit tested in the template's m_flags by the stakes page; when it is set, the rows use the
// ante-only text instead of the ordinary pair of blinds.
constexpr uint32_t kTableFlagAnteOnly = 0x2000;

// Asked before the list is touched, because a click can arrive when the list is gone or its window
// is no longer there. The null test has to come first, since WIN(list) is dereferenced right after
// it.
bool filterPagesListAlive(scl::ITouchedListView* list)
{
    return list != nullptr && scl::WIN(list)->isWindow();
}

// Scoring games: the Chinese-poker family, whose limits are scoring methods.
bool isScoringGame(int32_t gameType)
{
    // Game types are character codes held in an int32_t, so 'F' here is the same value as the 70
    // in the ring-table page's test below. A type of 0, meaning no single game, matches none of
    // them.
    return gameType == 'F' || gameType == 'I' || gameType == 'L' || gameType == 'M' || gameType == 'N' ||
           gameType == 'U';
}

bool currentIsChinese()
{
    // tablesGameType() is 0 while no game or more than one game is chosen. That case is answered
    // with false here and is not handed on to isChineseGameType.
    const int32_t gameType = utils::tablesGameType();
    return gameType != 0 && IMainMenuPanel::isChineseGameType(gameType);
}

// Flips membership: with {2, 6}, the value 6 leaves {2}, while 9 gives {2, 6, 9}. Removing the
// last value leaves an empty set, which the filter pages read as no restriction.
template <typename T> void toggleInSet(std::set<T>& values, T value)
{
    if (values.count(value) != 0)
        values.erase(value);
    else
        values.insert(value);
}

// 0 empties the set (false when it is empty already), another value goes out or in.
template <typename T> bool changeSet(std::set<T>& values, T value)
{
    // Value 0 is the row for any value and is never stored in the set by this function. The result
    // tells the caller whether there is anything to save and announce.
    if (value == T(0))
    {
        // Clicking the any-value row when nothing is restricted changes nothing, so the callers
        // skip their announcement.
        if (values.empty())
            return false;
        values.clear();
        return true;
    }
    // A toggle alters the set in both directions, so true is right without comparing before and
    // after.
    toggleInSet(values, value);
    return true;
}

} // namespace

// --- shared row helpers ---------------------------------------------------------------------

void IMainMenuPanel::openFilterPage(MenuPage page, const CStringUtf8& title)
{
    if (filterPagesListAlive(m_list.get()))
        m_list->clearSelectionDelayed();
    // The page is opened through a posted call instead of directly in the click handler. The page
    // and the title are captured by copy, because the title parameter is only a reference to a
    // string the caller may have built on the spot.
    menuDialog().postCall([this, page, title] { openPanel(page, title, CStringUtf8(), true); }, true);
}

// Common tail of the ring-table clicks that edit the filter object themselves, such as stakes and
// group activity. Call it after the change has been made; the tournament pages call announce
// directly with their own notification.
void IMainMenuPanel::ringTablesChanged(utils::TTFilter& filter)
{
    announce(filter, cdm::CNotification::ntTablesFilterChanged);
}

void IMainMenuPanel::refreshFilterRows()
{
    if (filterPagesListAlive(m_list.get()))
    {
        // One click can move check marks in several rows, for instance when the any-value row
        // clears a whole set, so the whole list is redrawn. The handlers stay as they are, since
        // they read the filter again on each draw.
        m_list->clearSelectionAnimated();
        m_list->updateAllRows();
    }
}

// Picks the builder for the current page. Builders start by emptying m_panelItemHandlers and then
// push one handler per row in display order, so the position in that vector is the row number. A
// new page needs a case here, otherwise it comes out without rows.
void IMainMenuPanel::reinitFilterPagePanelItemHandlers()
{
    switch (m_page)
    {
    // Both page values show the same summary, built from the same rows.
    case mpRingTables:
    case mpRingTables10:
        reinitRingTablesPanelItemHandlers();
        break;
    case mpSitAndGo:
        // Sit-and-go and tournament pages share their builders and differ only in the filter
        // passed in. The summary builder takes a pointer because it finds out with a dynamic_cast
        // which of the two it was given.
        reinitTournamentsPanelItemHandlersCommon(&utils::sitAndGoTournamentsFilter());
        break;
    case mpTournaments:
        reinitTournamentsPanelItemHandlersCommon(&utils::tournamentsFilter());
        break;
    case mpRingTablesGT:
        reinitRingTablesGTPanelItemHandlers();
        break;
    case mpRingTablesPT:
        reinitRingTablesPTPanelItemHandlers();
        break;
    case mpRingTablesGTPT:
        reinitRingTablesGTPTPanelItemHandlers();
        break;
    case mpRingTablesBets:
        reinitRingTablesBetsPanelItemHandlers();
        break;
    case mpRingTablesStakes:
        reinitRingTablesStakesPanelItemHandlers();
        break;
    case mpRingTablesNumPlayers:
        reinitRingTablesNumPlayersPanelItemHandlers();
        break;
    case mpRingTablesBetsNumPlayers:
        reinitRingTablesBetsNumPlayersPanelItemHandlers();
        break;
    case mpRingTablesGroupActivity:
        reinitRingTablesGroupActivityPanelItemHandlers();
        break;
    case mpRingTablesMT:
        reinitRingTablesMTPanelItemHandlers();
        break;
    case mpRingTablesTableSpeed:
        reinitRingTablesTableSpeedPanelItemHandlers();
        break;
    case mpRingTablesGameDuration:
        reinitRingTablesGameDurationPanelItemHandlers();
        break;
    case mpRingTablesMinBuyIn:
        reinitRingTablesMinBuyInPanelItemHandlers();
        break;
    case mpRingTablesMaxBuyIn:
        reinitRingTablesMaxBuyInPanelItemHandlers();
        break;
    case mpRingTablesMixedGameType:
        reinitRingTablesMixedGameTypePanelItemHandlers();
        break;
    case mpRingTablesRunItTwiceMode:
        reinitRingTablesRunItTwiceModePanelItemHandlers();
        break;
    case mpSitAndGoGT:
        reinitTournamentGTPanelItemHandlers(utils::sitAndGoTournamentsFilter());
        break;
    case mpSitAndGoNumPlayers:
        reinitTournamentNumPlayersPanelItemHandlers(utils::sitAndGoTournamentsFilter());
        break;
    case mpSitAndGoPT:
        reinitTournamentPTPanelItemHandlers(utils::sitAndGoTournamentsFilter());
        break;
    case mpSitAndGoBuyIn:
        reinitTournamentBuyInPanelItemHandlers(utils::sitAndGoTournamentsFilter());
        break;
    case mpSitAndGoMT:
        reinitTournamentMTPanelItemHandlers(utils::sitAndGoTournamentsFilter());
        break;
    case mpSitAndGoSpeed:
        reinitTournamentSpeedPanelItemHandlers(utils::sitAndGoTournamentsFilter());
        break;
    case mpTournamentsGT:
        reinitTournamentGTPanelItemHandlers(utils::tournamentsFilter());
        break;
    case mpTournamentsPT:
        reinitTournamentPTPanelItemHandlers(utils::tournamentsFilter());
        break;
    case mpTournamentsBuyIn:
        reinitTournamentBuyInPanelItemHandlers(utils::tournamentsFilter());
        break;
    case mpTournamentsMT:
        reinitTournamentMTPanelItemHandlers(utils::tournamentsFilter());
        break;
    case mpTournamentsSpeed:
        reinitTournamentSpeedPanelItemHandlers(utils::tournamentsFilter());
        break;
    default:
        // A page without a builder must not keep the rows of the page shown before it, whose
        // clicks would still edit the filter.
        m_panelItemHandlers.clear();
        break;
    }
}

// --- the ring-table filter page -------------------------------------------------------------

void IMainMenuPanel::reinitRingTablesPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // Read once while the page is built: these two values settle whether the limits row exists and
    // which titles are used. The values on the right are read again at each draw, but a change of
    // game needs a rebuild before rows appear, vanish or change title.
    const int32_t gameType = utils::tablesGameType();
    const bool chinese = currentIsChinese();

    PanelItemHandler games;
    // The right-hand text has three cases: the single chosen game, the names of several chosen
    // games, or the text for all games when neither is set. The single game is tested first, so it
    // wins even if the set is filled too.
    games.cellDataHandler = [this](int, bool, scl::CTouchedListViewCellData& data)
    {
        data.leftText = menuText("dlg.main-menu-panel.home-games-cashgames.game-type");
        const int32_t current = utils::tablesGameType();
        const utils::TTFilterTables& filter = utils::currentTablesFilter();
        if (current != 0)
            data.rightText = gameTypeTitle(current);
        else if (!filter.m_gameTypes.empty())
        {
            CStringUtf8 names;
            // Walks the offered games and not the set, so the names appear in the order of the
            // game type page and a code that is not offered is left out.
            for (int code : ringTablesGameTypes())
                if (filter.m_gameTypes.count(code) != 0)
                    names += gameTypeTitle(code) + "\n";
            data.rightText = names;
        }
        else
            data.rightText = menuText("dlg.mainlobby.btn-gt-all");
        data.rightImage = m_disclosureImage;
    };
    games.clickHandler = [this](int)
    { openFilterPage(mpRingTablesGT, menuText("dlg.main-menu-panel.home-games-cashgames.game-type")); };
    m_panelItemHandlers.push_back(std::move(games));

    // These game types get no limits row. Apart from 35 they are codes that isScoringGame writes
    // as letters: 70 is 'F', 73 'I', 76 'L', 77 'M' and 85 'U'. Its sixth code, 'N' or 78, keeps
    // the row, as does 0 when no single game is chosen.
    if (gameType != 35 && gameType != 70 && gameType != 73 && gameType != 76 && gameType != 77 &&
        gameType != 85)
    {
        PanelItemHandler limits;
        // Only the pointer is captured by the handler below. That works because both candidates
        // are string literals, which exist as long as the program runs.
        const char* titleId = chinese ? "dlg.main-menu-panel.home-games-cashgames.scoring-method"
                                      : "dlg.main-menu-panel.home-games-cashgames.limits";
        limits.cellDataHandler = [this, titleId](int, bool, scl::CTouchedListViewCellData& data)
        {
            data.leftText = menuText(titleId);
            const utils::TTFilterTables& filter = utils::currentTablesFilter();
            // An empty set means any limit. Otherwise the stored codes are turned into names by
            // the converter and joined, so two chosen limits read as one line with a comma between
            // them.
            data.rightText = filter.m_potTypes.empty()
                                 ? anyValueText()
                                 : utils::joinValues(filter.m_potTypes, ", ", Poker::potTypeConverter());
            data.rightImage = m_disclosureImage;
        };
        limits.clickHandler = [this](int)
        { openFilterPage(mpRingTablesPT, menuText("dlg.main-menu-panel.home-games-cashgames.limits")); };
        m_panelItemHandlers.push_back(std::move(limits));
    }

    PanelItemHandler bets;
    const char* betsId = chinese ? "dlg.main-menu-panel.home-games-cashgames.unit-cost"
                                 : "dlg.main-menu-panel.home-games-cashgames.bets";
    bets.cellDataHandler = [this, betsId](int, bool, scl::CTouchedListViewCellData& data)
    {
        data.leftText = menuText(betsId);
        const utils::TTFilterTables& filter = utils::currentTablesFilter();
        // With no stake type chosen the row shows the text of type 0, the same value that empties
        // the set when it is clicked on the stakes page.
        data.rightText = filter.m_stakeTypes.empty()
                             ? stakesTypeText(0)
                             : utils::joinValues(filter.m_stakeTypes, ", ",
                                                 [this](int32_t type) { return stakesTypeText(type); });
        data.rightImage = m_disclosureImage;
    };
    bets.clickHandler = [this, betsId](int) { openFilterPage(mpRingTablesStakes, menuText(betsId)); };
    m_panelItemHandlers.push_back(std::move(bets));

    PanelItemHandler players;
    players.cellDataHandler = [this](int, bool, scl::CTouchedListViewCellData& data)
    {
        data.leftText = menuText("dlg.main-menu-panel.home-games-cashgames.players");
        const utils::TTFilterTables& filter = utils::currentTablesFilter();
        // The seat counts are plain numbers and need no converter: a set of 6 and 9 is shown as
        // "6, 9", an empty one as the any-value text.
        data.rightText =
            filter.m_maxPlayers.empty() ? anyValueText() : utils::joinValues(filter.m_maxPlayers, ", ");
        data.rightImage = m_disclosureImage;
    };
    players.clickHandler = [this](int)
    { openFilterPage(mpRingTablesNumPlayers, menuText("dlg.main-menu-panel.home-games-cashgames.players")); };
    m_panelItemHandlers.push_back(std::move(players));

    // Builds a check row for one bool of the filter, named by a pointer to member, so both hide
    // rows share the same drawing and click code. The inner handlers copy titleId and flag, as
    // they are called long after this lambda has returned.
    const auto checkRow = [this](const char* titleId, bool utils::TTFilterTables::*flag)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this, titleId, flag](int, bool, scl::CTouchedListViewCellData& data)
        {
            data.leftText = menuText(titleId);
            setCheck(data, utils::currentTablesFilter().*flag);
        };
        row.clickHandler = [this, flag](int)
        {
            // The filter is fetched at click time, not when the row is built, so the click edits
            // whichever filter is current by then.
            utils::TTFilterTables& filter = utils::currentTablesFilter();
            filter.*flag = !(filter.*flag);
            // Derived from the options, so it is worked out after the flip and before save. In
            // another order the stored filter would carry a mark that does not match its options.
            filter.m_useAdvancedOptions = filter.hasActiveOptions();
            filter.save();
            if (filterPagesListAlive(m_list.get()))
            {
                m_list->updateAllRows();
                m_list->clearSelectionAnimated();
            }
            // Sent last, so that whoever reacts to it reads a filter that is already changed and
            // saved.
            postFilterChanged(cdm::CNotification::ntTablesFilterChanged);
        };
        return row;
    };
    m_panelItemHandlers.push_back(checkRow("dlg.main-menu-panel.home-games-cashgames.hide-full-tables",
                                           &utils::TTFilterTables::m_hideFull));
    m_panelItemHandlers.push_back(checkRow("dlg.main-menu-panel.home-games-cashgames.hide-empty-tables",
                                           &utils::TTFilterTables::m_hideEmpty));
}

// --- ring-table game type and limit pages ---------------------------------------------------

void IMainMenuPanel::reinitRingTablesGTPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // Row 0 stands for all games, so there is one row more than there are games, and row r shows
    // game r - 1. With 12 games there are 13 rows, and row 3 shows the game at index 2.
    const size_t count = ringTablesGameTypes().size() + 1;
    for (size_t i = 0; i < count; ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this](int r, bool, scl::CTouchedListViewCellData& data)
        {
            const int32_t current = utils::tablesGameType();
            const utils::TTFilterTables& filter = utils::currentTablesFilter();
            if (r <= 0)
            {
                data.leftText = menuText("dlg.mainlobby.btn-gt-all");
                // The all-games row is checked only if there is neither a single game nor a set of
                // games; either one alone is a restriction.
                setCheck(data, current == 0 && filter.m_gameTypes.empty());
                return;
            }
            // at() throws when the index is past the end, so the offered list may not become
            // shorter between building the rows and drawing them.
            const int32_t code = ringTablesGameTypes().at(size_t(r - 1));
            data.leftText = gameTypeTitle(code);
            // A game counts as chosen if it is the process-wide single game or if it is in the
            // set, because the click handler below records a lone choice in both places.
            setCheck(data, code == current || filter.m_gameTypes.count(code) != 0);
        };
        // Game types are kept in two places, the process-wide single game and the current filter's
        // set. The click works out the new set, clears the old ones everywhere, stores both places
        // and only then notifies.
        row.clickHandler = [this](int r)
        {
            // The notifications sent below may lead to the list being destroyed. A QPointer
            // becomes null when its object is deleted, which is how the end of this handler can
            // tell.
            QPointer<QObject> guard(scl::WIN(m_list.get())->qObject());
            const int32_t code = r <= 0 ? 0 : ringTablesGameTypes().at(size_t(r - 1));
            // This has to be a copy taken before the loop, because the loop empties the sets and
            // the current filter may be among those it visits. A reference would lose the earlier
            // choice.
            std::set<int32_t> chosen = utils::currentTablesFilter().m_gameTypes;
            for (utils::TTFilterTables* filter : utils::allTablesFilters())
            {
                // Filters that hold no game types need no change, so they are not saved again.
                if (filter->m_gameTypes.empty())
                    continue;
                filter->m_gameTypes.clear();
                filter->m_useAdvancedOptions = filter->hasActiveOptions();
                filter->save();
            }
            if (code == 0)
                chosen.clear();
            else
                toggleInSet(chosen, code);
            // One game left in the set also becomes the process-wide game; none or several give 0.
            // Starting from {70}, a click on 73 gives {70, 73} and 0, and a further click on 70
            // leaves {73} and sets 73.
            utils::tablesGameType() = chosen.size() == 1 ? *chosen.begin() : 0;
            utils::saveTablesGameType();
            // The current filter is asked for again after the game type has been stored, so the
            // new set goes into the filter that is current now, not into one looked up before the
            // change.
            utils::TTFilterTables& target = utils::currentTablesFilter();
            target.m_gameTypes = chosen;
            target.m_useAdvancedOptions = target.hasActiveOptions();
            target.save();
            postFilterChanged(cdm::CNotification::ntListFiltersChanged);
            postFilterChanged(cdm::CNotification::ntTablesFilterChanged);
            // If the list did not survive the notifications, there are no rows to refresh and the
            // panel is left alone.
            if (!guard.isNull())
                refreshFilterRows();
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitRingTablesPTPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // There are four rows whatever the game, but what a row stands for depends on the game. Both
    // handlers therefore pass the row and the current game type to potTypeForRow, so the row drawn
    // and the row clicked mean the same code.
    for (int i = 0; i < 4; ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this](int r, bool, scl::CTouchedListViewCellData& data)
        {
            const int32_t gameType = utils::tablesGameType();
            const int32_t code = potTypeForRow(r, gameType);
            data.leftText = potTypeRowText(r, gameType);
            // Several limits can be checked at once, as the selection is a set and not a single
            // value.
            setCheck(data, utils::criteria::isSelected(utils::currentTablesFilter().m_potTypes, code));
        };
        row.clickHandler = [this](int r)
        { toggleRingTablesPotType(potTypeForRow(r, utils::tablesGameType())); };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitRingTablesGTPTPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // The pairs are kept in a member because the handlers find their pair by row number when they
    // are drawn or clicked. The vector and the rows must be renewed together, or a row would show
    // another pair.
    m_gameTypePotTypePairs = gameTypePotTypePairs();
    for (size_t i = 0; i < m_gameTypePotTypePairs.size(); ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this](int r, bool, scl::CTouchedListViewCellData& data)
        {
            // Guards the lookup in case the vector has become shorter than the list's rows; such a
            // row is then left blank.
            if (r < 0 || size_t(r) >= m_gameTypePotTypePairs.size())
                return;
            const auto [game, pot] = m_gameTypePotTypePairs[size_t(r)];
            // The text id is put together from the keys of both converters, in the form panel
            // prefix, game key, dot, limit key. A new game or limit therefore also needs a text
            // under the combined id.
            data.leftText =
                menuText(("dlg.cash-games-filters-panel." + Poker::gameTypeConverter().findByValue(game).key +
                          "." + Poker::potTypeConverter().findByValue(pot).key)
                             .c_str());
            // A row stands for exactly one game with one limit, so both halves must match. The
            // limit is compared with the first value in the set only.
            setCheck(data, game == utils::tablesGameType() &&
                               pot == utils::criteria::first(utils::currentTablesFilter().m_potTypes));
        };
        row.clickHandler = [this](int r)
        {
            if (r < 0 || size_t(r) >= m_gameTypePotTypePairs.size())
                return;
            const auto [game, pot] = m_gameTypePotTypePairs[size_t(r)];
            // The two halves are tracked separately so that only the matching notification is
            // sent. Going to another limit of the same game leaves this false and announces the
            // tables filter alone.
            bool gameChanged = false;
            if (game != utils::tablesGameType())
            {
                utils::tablesGameType() = game;
                utils::saveTablesGameType();
                gameChanged = true;
            }
            // Fetched after the game type has been stored, so the limit is written to the filter
            // that is current for the new choice.
            utils::TTFilterTables& filter = utils::currentTablesFilter();
            bool potChanged = false;
            if (pot != utils::criteria::first(filter.m_potTypes))
            {
                utils::criteria::set(filter.m_potTypes, pot);
                filter.m_useAdvancedOptions = filter.hasActiveOptions();
                filter.save();
                potChanged = true;
            }
            // Notifications wait until both the game and the limit are stored; sent any earlier, a
            // listener could see the new game with the old limit.
            if (gameChanged)
                postFilterChanged(cdm::CNotification::ntListFiltersChanged);
            if (potChanged)
                postFilterChanged(cdm::CNotification::ntTablesFilterChanged);
            // Runs even when the pair was chosen already, since the click still has to clear the
            // row's selection.
            refreshFilterRows();
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitRingTablesMixedGameTypePanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // The any-value row is optional here, so it adds one row only when it is shown. The handlers
    // must use the same showAnyValueRow test to turn a row into an index.
    const size_t count =
        mainMenuFilterSources().mixedGames().mixedGames().size() + (showAnyValueRow() ? 1 : 0);
    for (size_t i = 0; i < count; ++i)
    {
        PanelItemHandler row;
        // The any-value row stands for no mixed game: checked while the template names none.
        row.cellDataHandler = [this](int r, bool, scl::CTouchedListViewCellData& data)
        {
            const CStringUtf8 chosen = ringTablesFilterTemplate().m_mixedGameTypeName;
            // With the any-value row, row 0 gives -1 and row 1 gives the first game; without it,
            // row 0 is the first game. A negative index is therefore the mark of the any-value
            // row.
            const int index = showAnyValueRow() ? r - 1 : r;
            if (index < 0)
            {
                data.leftText = anyValueText();
                setCheck(data, chosen.empty());
                return;
            }
            const Poker::CMixedGamesConfig games = mainMenuFilterSources().mixedGames();
            // The configuration is read afresh at each draw and may be shorter than when the rows
            // were counted, so the index is checked again.
            if (size_t(index) >= games.mixedGames().size())
                return;
            data.leftText = games.mixedGames()[size_t(index)].name;
            setCheck(data, chosen == games.mixedGames()[size_t(index)].name);
        };
        row.clickHandler = [this](int r)
        {
            const CStringUtf8 chosen = ringTablesFilterTemplate().m_mixedGameTypeName;
            const int index = showAnyValueRow() ? r - 1 : r;
            // Stays as constructed for the any-value row, and is replaced by the configured game
            // for other rows.
            Poker::CMixedGamesConfig::MixedGame game;
            if (index >= 0)
            {
                const Poker::CMixedGamesConfig games = mainMenuFilterSources().mixedGames();
                if (size_t(index) >= games.mixedGames().size())
                    return;
                game = games.mixedGames()[size_t(index)];
            }
            // The second argument tells the setter whether the choice differs from the template's
            // game. The old name was read at the top of the handler, before anything is changed.
            setRingTablesMixedGame(game, game.name != chosen);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitRingTablesRunItTwiceModePanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // One row per entry of the mode table, in table order. Exactly one mode applies at a time, so
    // the check is an equality test and not a lookup in a set.
    for (size_t i = 0; i < utils::runItTwiceModes().size(); ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this](int r, bool, scl::CTouchedListViewCellData& data)
        {
            const utils::RunItTwiceModeEntry& entry = utils::runItTwiceModes().at(size_t(r));
            data.leftText = menuText(entry.textId.c_str());
            setCheck(data, ringTablesFilterTemplate().m_runItTwiceMode == entry.mode);
        };
        row.clickHandler = [this](int r)
        {
            const utils::RunItTwiceModeEntry& entry = utils::runItTwiceModes().at(size_t(r));
            // The comparison with the template's mode tells the setter if this click changes
            // anything; clicking the checked row passes false.
            setRingTablesRunItTwiceMode(entry.mode, entry.mode != ringTablesFilterTemplate().m_runItTwiceMode,
                                        utils::runItTwiceModes());
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

// --- ring-table stakes and seats pages ------------------------------------------------------

void IMainMenuPanel::reinitRingTablesStakesPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // The argument false asks for the ring-table choices; the tournament buy-in page passes true.
    // The count and both handlers must pass the same value, or the rows would not match their
    // types.
    for (size_t i = 0; i < utils::stakesTypeChoices(false).size(); ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this](int r, bool, scl::CTouchedListViewCellData& data)
        {
            const int32_t type = utils::stakesTypeChoices(false).at(size_t(r));
            data.leftText = stakesTypeText(type);
            setCheck(data, utils::criteria::isSelected(utils::currentTablesFilter().m_stakeTypes, type));
        };
        row.clickHandler = [this](int r)
        {
            // Done before the change, so the highlight goes away even if changeSet reports that
            // nothing changed and no announcement follows.
            if (filterPagesListAlive(m_list.get()))
                m_list->clearSelectionAnimated();
            utils::TTFilterTables& filter = utils::currentTablesFilter();
            // With {1, 2} chosen, a click on type 2 leaves {1} and is announced. A click on type 0
            // empties the set, and a second click on it announces nothing.
            if (changeSet(filter.m_stakeTypes, utils::stakesTypeChoices(false).at(size_t(r))))
                ringTablesChanged(filter);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitRingTablesNumPlayersPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    const size_t count = ringTablesSeatCounts().size() + (showAnyValueRow() ? 1 : 0);
    for (size_t i = 0; i < count; ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this](int r, bool, scl::CTouchedListViewCellData& data)
        {
            const int index = showAnyValueRow() ? r - 1 : r;
            const utils::TTFilterTables& filter = utils::currentTablesFilter();
            if (index < 0)
            {
                data.leftText = anyValueText();
                // No stored seat count means any number of players, so the any-value row is
                // checked for the empty set only.
                setCheck(data, filter.m_maxPlayers.empty());
                return;
            }
            const std::vector<uint32_t> seats = ringTablesSeatCounts();
            if (size_t(index) >= seats.size())
                return;
            data.leftText = CStringUtf8::fromUInt64(seats[size_t(index)]);
            setCheck(data, filter.m_maxPlayers.count(seats[size_t(index)]) != 0);
        };
        row.clickHandler = [this](int r)
        {
            const int index = showAnyValueRow() ? r - 1 : r;
            const std::vector<uint32_t> seats = ringTablesSeatCounts();
            // Only real rows are checked against the size. The any-value row has index -1, which
            // would turn into a huge number in the cast and be rejected without the first test.
            if (index >= 0 && size_t(index) >= seats.size())
                return;
            // The any-value row is passed on as 0, which is not looked up in the seat list.
            toggleRingTablesFilterValue(index < 0 ? 0 : seats[size_t(index)]);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitRingTablesBetsPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    const size_t count = mainMenuFilterSources().tableAllowedLowBets().size() + (showAnyValueRow() ? 1 : 0);
    for (size_t i = 0; i < count; ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this](int r, bool, scl::CTouchedListViewCellData& data)
        {
            const Poker::CTableInfo pattern = ringTablesFilterTemplate();
            const int index = showAnyValueRow() ? r - 1 : r;
            if (index < 0)
            {
                data.leftText = anyValueText();
                // Any small blind below 1 counts as not set, and the click handler below uses the
                // matching test of 1 or more.
                setCheck(data, pattern.m_smallBlind < 1);
                return;
            }
            const std::vector<int64_t> bets = mainMenuFilterSources().tableAllowedLowBets();
            if (size_t(index) >= bets.size())
                return;
            // The allowed bets are small blinds, and the big blind shown is twice that: an entry
            // of 50 is formatted as the pair 50 and 100.
            const int64_t amount = bets[size_t(index)];
            const char* format = "common-string.table-stakes-fmt";
            // The Chinese family is tested first, so its text is used even if the ante-only flag
            // is set as well. Games outside both cases keep the ordinary blinds format.
            if (isChineseGameType(pattern.m_gameType))
                format = "common-string.table-stakes-chinese-fmt-ext";
            else if (pattern.m_gameType == 75 || (pattern.m_flags & kTableFlagAnteOnly) != 0)
                format = "common-string.table-stakes-ante-only-fmt";
            data.leftText = lum::base::formatPlaceholders(
                menuText(format), utils::formatFunds(amount, pattern.m_moneyType, true, true, false),
                utils::formatFunds(amount * 2, pattern.m_moneyType, true, true, false));
            setCheck(data, pattern.m_smallBlind == amount);
        };
        row.clickHandler = [this](int r)
        {
            const Poker::CTableInfo pattern = ringTablesFilterTemplate();
            const int index = showAnyValueRow() ? r - 1 : r;
            if (index < 0)
            {
                // Passing 0 removes the stake. The flag is true only if a stake was set before, so
                // clicking the any-value row twice reports no change the second time.
                setRingTablesStakes(0, pattern.m_smallBlind >= 1);
                return;
            }
            const std::vector<int64_t> bets = mainMenuFilterSources().tableAllowedLowBets();
            if (size_t(index) >= bets.size())
                return;
            setRingTablesStakes(bets[size_t(index)], bets[size_t(index)] != pattern.m_smallBlind);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitRingTablesBetsNumPlayersPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // Has to run before the rows are counted. The handlers read stakes, seats and player numbers
    // from m_stakesStatistics by row, so redrawing a row does not by itself collect new figures.
    collectStakesStatistics();
    for (size_t i = 0; i < m_stakesStatistics.size(); ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this](int r, bool, scl::CTouchedListViewCellData& data)
        {
            if (r < 0 || size_t(r) >= m_stakesStatistics.size())
                return;
            const StakesStatistics entry = m_stakesStatistics[size_t(r)];
            const utils::TTFilterTables& filter = utils::currentTablesFilter();
            const CStringUtf8 stakes = lum::base::formatPlaceholders(
                menuText(currentIsChinese() ? "common-string.table-stakes-chinese-fmt"
                                            : "common-string.table-stakes-fmt"),
                utils::formatFunds(entry.stake, filter.m_moneyType, true, true, false),
                utils::formatFunds(entry.stake * 2, filter.m_moneyType, true, true, false));
            // An entry without a seat count uses the shorter text with stakes and players only;
            // the other text also names the number of seats.
            if (entry.seats != 0)
                data.leftText = lum::base::formatPlaceholders(
                    menuText("dlg.cash-games-filters-panel.limits-number-of-seats-format"), stakes,
                    CStringUtf8::fromInt32(entry.seats), CStringUtf8::fromInt32(entry.players));
            else
                data.leftText = lum::base::formatPlaceholders(
                    menuText("dlg.cash-games-filters-panel.limits-action-table-format"), stakes,
                    CStringUtf8::fromInt32(entry.players));
            // The row joins two criteria, and both the base stake and the seat count must match
            // for a check. The cast is needed because m_maxPlayers holds 64-bit values.
            setCheck(data, entry.stake == filter.m_baseStake &&
                               utils::criteria::isSelected(filter.m_maxPlayers, uint64_t(entry.seats)));
        };
        row.clickHandler = [this](int r)
        {
            if (r < 0 || size_t(r) >= m_stakesStatistics.size())
                return;
            // A copy of the entry, so the values used below stay the same even if the statistics
            // are collected again while the change is being announced.
            const StakesStatistics entry = m_stakesStatistics[size_t(r)];
            if (filterPagesListAlive(m_list.get()))
                m_list->clearSelectionAnimated();
            utils::TTFilterTables& filter = utils::currentTablesFilter();
            // The pair is already in force, so the filter is neither written nor announced again.
            // The selection was cleared above, which is all that such a click needs.
            if (entry.stake == filter.m_baseStake &&
                uint64_t(entry.seats) == utils::criteria::first(filter.m_maxPlayers))
                return;
            filter.m_baseStake = entry.stake;
            utils::criteria::set(filter.m_maxPlayers, uint64_t(entry.seats));
            ringTablesChanged(filter);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

// --- ring-table option pages ----------------------------------------------------------------

void IMainMenuPanel::reinitRingTablesGroupActivityPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // Value 0 is the row for all activity and 1 to 4 are the levels. Each handler captures its own
    // b, so the row number passed in is ignored.
    for (uint32_t b = 0; b <= 4; ++b)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this, b](int, bool, scl::CTouchedListViewCellData& data)
        {
            // Level 0 has a text id of its own, and the others append their number, so level 3
            // looks up "dlg.mainlobby.btn-group-activity-3".
            data.leftText =
                b == 0 ? menuText("dlg.mainlobby.btn-group-activity-all")
                       : menuText(("dlg.mainlobby.btn-group-activity-" + CStringUtf8::fromUInt64(b)).c_str());
            setCheck(data, utils::currentTablesFilter().m_groupActivity == b);
        };
        row.clickHandler = [this, b](int)
        {
            if (filterPagesListAlive(m_list.get()))
                m_list->clearSelectionAnimated();
            utils::TTFilterTables& filter = utils::currentTablesFilter();
            // Unlike the set pages, this is a single value: clicking the checked level again
            // leaves it chosen and announces nothing.
            if (filter.m_groupActivity == b)
                return;
            filter.m_groupActivity = b;
            ringTablesChanged(filter);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitRingTablesMTPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // Refreshes m_currencies before the rows are counted. The handlers use the same member by row,
    // so count and content come from one list.
    reinitCurrencies();
    const size_t count = m_currencies.size() + (showAnyValueRow() ? 1 : 0);
    for (size_t i = 0; i < count; ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this](int r, bool, scl::CTouchedListViewCellData& data)
        {
            const utils::TTFilterTables& filter = utils::currentTablesFilter();
            fillCurrencyCell(r, data, filter.m_moneyType, filter.m_useMoneyType);
        };
        row.clickHandler = [this](int r)
        {
            const int index = showAnyValueRow() ? r - 1 : r;
            if (index >= 0 && size_t(index) >= m_currencies.size())
                return;
            // The any-value row is passed on as the character code of '_', as on the tournament
            // currency page, and does not touch m_currencies.
            setRingTablesMoneyType(index < 0 ? int32_t('_') : m_currencies[size_t(index)]);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitRingTablesTableSpeedPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    // The any-value row is always present here, so the offset is a fixed 1 and showAnyValueRow is
    // not asked, unlike on the seats page.
    const size_t count = mainMenuFilterSources().tableAllowedSpeeds().size() + 1;
    for (size_t i = 0; i < count; ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this](int r, bool, scl::CTouchedListViewCellData& data)
        { fillSpeedCell(r, data, utils::currentTablesFilter()); };
        row.clickHandler = [this](int r)
        {
            const std::vector<uint32_t> speeds = mainMenuFilterSources().tableAllowedSpeeds();
            // The speeds are read again at the click and may have become fewer. Row 0 skips the
            // test because it uses no entry of the list; for it r - 1 would be negative.
            if (r > 0 && size_t(r - 1) >= speeds.size())
                return;
            toggleRingTablesBaseTimeout(r <= 0 ? 0 : speeds[size_t(r - 1)]);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitRingTablesGameDurationPanelItemHandlers()
{
    m_panelItemHandlers.clear();
    const std::vector<uint32_t> durations = ringTablesGameDurations();
    // Each row carries its own duration, so its handlers need neither the row number nor a bounds
    // check. There is no separate any-value row: what is offered is exactly this list.
    for (uint32_t seconds : durations)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this, seconds](int, bool, scl::CTouchedListViewCellData& data)
        {
            data.leftText = utils::formatSeconds(static_cast<int>(seconds), menuDialog());
            setCheck(data, seconds == ringTablesFilterTemplate().m_playTimeLimit);
        };
        row.clickHandler = [this, seconds](int)
        { setRingTablesGameDuration(seconds, seconds != ringTablesFilterTemplate().m_playTimeLimit); };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitRingTablesMinBuyInPanelItemHandlers()
{
    reinitRingTablesBuyInPanelItemHandlers(true);
}

void IMainMenuPanel::reinitRingTablesMaxBuyInPanelItemHandlers()
{
    reinitRingTablesBuyInPanelItemHandlers(false);
}

// Shared builder for the minimum and the maximum buy-in page. The rows are the same multiples of
// the big blind on both; the flag decides which amount of the template is compared and which
// setter is called.
void IMainMenuPanel::reinitRingTablesBuyInPanelItemHandlers(bool minimum)
{
    m_panelItemHandlers.clear();
    const std::vector<uint32_t> multiples = mainMenuFilterSources().tableAllowedBuyInsInBB();
    for (size_t i = 0; i < multiples.size(); ++i)
    {
        PanelItemHandler row;
        // The multiples are copied into each handler, so a row number always matches the list the
        // rows were counted from, even if the allowed values change later.
        row.cellDataHandler = [this, multiples, minimum](int r, bool, scl::CTouchedListViewCellData& data)
        {
            const Poker::CTableInfo pattern = ringTablesFilterTemplate();
            const int64_t k = multiples.at(size_t(r));
            data.leftText = lum::base::formatPlaceholders(
                menuText("dlg.main-menu-panel.home-games-cashgames.buy-in-bb"), CStringUtf8::fromInt64(k));
            const int64_t current = minimum ? pattern.m_minBuyinAmount : pattern.m_maxBuyinAmount;
            // The template stores an amount and not a multiple, so the check moves with the big
            // blind: an amount of 20000 checks the row for 100 at a big blind of 200, and the row
            // for 50 at 400.
            setCheck(data, current == k * pattern.m_bigBlind);
        };
        row.clickHandler = [this, multiples, minimum](int r)
        {
            const Poker::CTableInfo pattern = ringTablesFilterTemplate();
            // Widened to 64 bits before multiplying, so that large multiples and blinds do not
            // overflow 32 bits. A multiple of 100 at a big blind of 200 stores 20000.
            const int64_t amount = static_cast<int64_t>(multiples.at(size_t(r))) * pattern.m_bigBlind;
            if (minimum)
                setRingTablesMinBuyIn(amount, amount != pattern.m_minBuyinAmount);
            else
                setRingTablesMaxBuyIn(amount, amount != pattern.m_maxBuyinAmount);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

// --- tournament and sit-and-go pages --------------------------------------------------------

void IMainMenuPanel::reinitTournamentsPanelItemHandlersCommon(utils::TTFilterTournaments* filter)
{
    m_panelItemHandlers.clear();
    // The concrete type of the filter decides which set of value pages the rows open and which
    // buy-in title they show. The cast gives null for an ordinary tournament filter.
    const bool sitAndGo = dynamic_cast<utils::TTFilterSitAngGoTournaments*>(filter) != nullptr;

    PanelItemHandler games;
    games.cellDataHandler = [this, filter](int, bool, scl::CTouchedListViewCellData& data)
    {
        data.leftText = menuText("dlg.main-menu-panel.home-games-cashgames.game-type");
        // One name per line here, while limits and buy-ins are joined by commas on a single line.
        data.rightText = filter->m_gameTypes.empty()
                             ? anyValueText()
                             : utils::joinValues(filter->m_gameTypes, "\n",
                                                 [this](int32_t code) { return gameTypeTitle(code); });
        data.rightImage = m_disclosureImage;
    };
    games.clickHandler = [this, sitAndGo](int)
    {
        openFilterPage(sitAndGo ? mpSitAndGoGT : mpTournamentsGT,
                       menuText("dlg.main-menu-panel.home-games-cashgames.game-type"));
    };
    m_panelItemHandlers.push_back(std::move(games));

    PanelItemHandler limits;
    limits.cellDataHandler = [this, filter](int, bool, scl::CTouchedListViewCellData& data)
    {
        // The title follows the first chosen game and is worked out at each draw. Choosing a
        // scoring game therefore changes it without a rebuild, unlike on the ring-table page,
        // where the title is fixed when the rows are built.
        data.leftText = menuText(isScoringGame(utils::criteria::first(filter->m_gameTypes))
                                     ? "dlg.main-menu-panel.home-games-cashgames.scoring-method"
                                     : "dlg.main-menu-panel.home-games-cashgames.limits");
        data.rightText = filter->m_potTypes.empty()
                             ? anyValueText()
                             : utils::joinValues(filter->m_potTypes, ", ", Poker::potTypeConverter());
        data.rightImage = m_disclosureImage;
    };
    limits.clickHandler = [this, sitAndGo](int)
    {
        openFilterPage(sitAndGo ? mpSitAndGoPT : mpTournamentsPT,
                       menuText("dlg.main-menu-panel.home-games-cashgames.limits"));
    };
    m_panelItemHandlers.push_back(std::move(limits));

    const char* buyInId =
        sitAndGo ? "dlg.mainlobby.sitandgo-grid.hdr.buy-in" : "dlg.mainlobby.tournaments-grid.hdr.buy-in";
    PanelItemHandler buyIn;
    buyIn.cellDataHandler = [this, filter, buyInId](int, bool, scl::CTouchedListViewCellData& data)
    {
        data.leftText = menuText(buyInId);
        // As on the ring-table page, an empty set is shown with the text of type 0.
        data.rightText = filter->m_stakeTypes.empty()
                             ? stakesTypeText(0)
                             : utils::joinValues(filter->m_stakeTypes, ", ",
                                                 [this](int32_t type) { return stakesTypeText(type); });
        data.rightImage = m_disclosureImage;
    };
    buyIn.clickHandler = [this, sitAndGo, buyInId](int)
    { openFilterPage(sitAndGo ? mpSitAndGoBuyIn : mpTournamentsBuyIn, menuText(buyInId)); };
    m_panelItemHandlers.push_back(std::move(buyIn));

    PanelItemHandler registering;
    registering.cellDataHandler = [this, filter](int, bool, scl::CTouchedListViewCellData& data)
    {
        data.leftText = menuText("dlg.main-menu-panel.home-games-tournaments.show-only-registering");
        setCheck(data, filter->m_showReg);
    };
    registering.clickHandler = [this, filter](int)
    {
        // Follows the same order as the hide rows of the ring-table page: flip, work out the
        // advanced mark, save, redraw, then notify. Listeners thus find the stored state complete.
        filter->m_showReg = !filter->m_showReg;
        filter->m_useAdvancedOptions = filter->hasActiveOptions();
        filter->save();
        if (filterPagesListAlive(m_list.get()))
        {
            m_list->updateAllRows();
            m_list->clearSelectionAnimated();
        }
        postFilterChanged(cdm::CNotification::ntTournamentsFilterChanged);
    };
    m_panelItemHandlers.push_back(std::move(registering));
}

void IMainMenuPanel::reinitTournamentGTPanelItemHandlers(utils::TTFilterTournaments& filter)
{
    m_panelItemHandlers.clear();
    // The handlers capture this pointer by value and so work on the caller's filter, not on a
    // copy. The base type is enough, as the shared cell and toggle helpers take a TTFilter.
    utils::TTFilter* edited = &filter;
    for (size_t i = 0; i < ringTablesGameTypes().size() + 1; ++i)
    {
        PanelItemHandler row;
        // Row 0 is the extra row of the count above. Drawing and clicking both pass the raw row
        // number on, so the helpers have to agree on how a row maps to a game.
        row.cellDataHandler = [this, edited](int r, bool, scl::CTouchedListViewCellData& data)
        { fillGameTypeCell(r, data, *edited); };
        row.clickHandler = [this, edited](int r) { toggleFilterGameType(r, *edited); };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitTournamentNumPlayersPanelItemHandlers(utils::TTFilterTournaments& filter)
{
    m_panelItemHandlers.clear();
    utils::TTFilter* edited = &filter;
    // One row is added for any size. It is always there, so row r shows the size at index r - 1.
    const size_t count = mainMenuFilterSources().tournamentAllowedMaxPlayers().size() + 1;
    for (size_t i = 0; i < count; ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this, edited](int r, bool, scl::CTouchedListViewCellData& data)
        {
            if (r <= 0)
            {
                data.leftText = anyValueText();
                setCheck(data, edited->m_maxPlayers.empty());
                return;
            }
            const std::vector<uint32_t> sizes = mainMenuFilterSources().tournamentAllowedMaxPlayers();
            if (size_t(r - 1) >= sizes.size())
                return;
            data.leftText = CStringUtf8::fromUInt64(sizes[size_t(r - 1)]);
            setCheck(data, edited->m_maxPlayers.count(sizes[size_t(r - 1)]) != 0);
        };
        row.clickHandler = [this, edited](int r)
        {
            const std::vector<uint32_t> sizes = mainMenuFilterSources().tournamentAllowedMaxPlayers();
            // Row 0 needs no entry of the list and passes even if the list is empty; other rows
            // are dropped when the list has become too short.
            if (r > 0 && size_t(r - 1) >= sizes.size())
                return;
            if (filterPagesListAlive(m_list.get()))
                m_list->clearSelectionAnimated();
            // changeSet deduces its type from both arguments, so the value must be exactly
            // uint64_t like the set's elements; without the casts the call would not compile. Row
            // 0 passes 0 and empties the set.
            if (changeSet(edited->m_maxPlayers, r <= 0 ? uint64_t(0) : uint64_t(sizes[size_t(r - 1)])))
                announce(*edited, cdm::CNotification::ntTournamentsFilterChanged);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitTournamentPTPanelItemHandlers(utils::TTFilterTournaments& filter)
{
    m_panelItemHandlers.clear();
    utils::TTFilter* edited = &filter;
    for (int i = 0; i < 4; ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this, edited](int r, bool, scl::CTouchedListViewCellData& data)
        {
            // The first chosen game decides what the four rows mean, even if several games are
            // chosen. The click handler reads it again in the same way, so a click stores the code
            // its row stands for at that moment.
            const int32_t first = utils::criteria::first(edited->m_gameTypes);
            data.leftText = potTypeRowText(r, first);
            setCheck(data, utils::criteria::isSelected(edited->m_potTypes, potTypeForRow(r, first)));
        };
        row.clickHandler = [this, edited](int r)
        {
            toggleFilterPotType(*edited, potTypeForRow(r, utils::criteria::first(edited->m_gameTypes)),
                                cdm::CNotification::ntTournamentsFilterChanged);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitTournamentBuyInPanelItemHandlers(utils::TTFilterTournaments& filter)
{
    m_panelItemHandlers.clear();
    utils::TTFilter* edited = &filter;
    // The argument true asks for the tournament choices, where the ring-table stakes page passes
    // false. The value has to be the same in the count, the cell and the click.
    for (size_t i = 0; i < utils::stakesTypeChoices(true).size(); ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this, edited](int r, bool, scl::CTouchedListViewCellData& data)
        {
            const int32_t type = utils::stakesTypeChoices(true).at(size_t(r));
            data.leftText = stakesTypeText(type);
            setCheck(data, utils::criteria::isSelected(edited->m_stakeTypes, type));
        };
        row.clickHandler = [this, edited](int r)
        {
            if (filterPagesListAlive(m_list.get()))
                m_list->clearSelectionAnimated();
            // Type 0 empties the set and other types go in or out. Nothing is announced if the set
            // was empty already.
            if (changeSet(edited->m_stakeTypes, utils::stakesTypeChoices(true).at(size_t(r))))
                announce(*edited, cdm::CNotification::ntTournamentsFilterChanged);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitTournamentMTPanelItemHandlers(utils::TTFilterTournaments& filter)
{
    m_panelItemHandlers.clear();
    // Must come before the count below, which sizes the page from m_currencies plus one row for
    // any currency.
    reinitCurrencies();
    utils::TTFilter* edited = &filter;
    for (size_t i = 0; i < m_currencies.size() + 1; ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this, edited](int r, bool, scl::CTouchedListViewCellData& data)
        { fillCurrencyCell(r, data, edited->m_moneyType, edited->m_useMoneyType); };
        row.clickHandler = [this, edited](int r)
        {
            // Row 0 never reads m_currencies, so it is accepted even when there are no currencies;
            // the test keeps the lookup below within the vector.
            if (r > 0 && size_t(r - 1) >= m_currencies.size())
                return;
            setFilterMoneyType(*edited, r <= 0 ? int32_t('_') : m_currencies[size_t(r - 1)],
                               cdm::CNotification::ntTournamentsFilterChanged);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

void IMainMenuPanel::reinitTournamentSpeedPanelItemHandlers(utils::TTFilterTournaments& filter)
{
    m_panelItemHandlers.clear();
    utils::TTFilter* edited = &filter;
    // Tournaments use the same list of allowed speeds as the ring tables, with one row more for
    // any speed.
    const size_t count = mainMenuFilterSources().tableAllowedSpeeds().size() + 1;
    for (size_t i = 0; i < count; ++i)
    {
        PanelItemHandler row;
        row.cellDataHandler = [this, edited](int r, bool, scl::CTouchedListViewCellData& data)
        { fillSpeedCell(r, data, *edited); };
        row.clickHandler = [this, edited](int r)
        {
            const std::vector<uint32_t> speeds = mainMenuFilterSources().tableAllowedSpeeds();
            if (r > 0 && size_t(r - 1) >= speeds.size())
                return;
            // Row 0 passes 0 and a real row passes the speed at index r - 1, so with speeds of 10
            // and 20, row 2 toggles 20. The notification is given here because the helper serves
            // more than one kind of filter.
            toggleFilterBaseTimeout(*edited, r <= 0 ? 0u : speeds[size_t(r - 1)],
                                    cdm::CNotification::ntTournamentsFilterChanged);
        };
        m_panelItemHandlers.push_back(std::move(row));
    }
}

} // namespace Poker::forms
