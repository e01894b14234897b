/*
 * Supplies the tabs of a tournament lobby with store reads, cell texts for the prize and level
 * grids, icon entries for those grids and embedded information panels. The reads go through
 * utils::lobbyDataSources(), and a missing source or store gives null, an empty list or a default
 * record, so tabs can ask before data exists. Icons work in two steps: the add...Entries functions
 * register images with a grid under a string id, and playerIcons and countryIcon later return
 * cells that name the same ids. The functions hold no state of their own; showInfoBlock keeps its
 * block pointer and error flag in variables of the calling tab.
 */
#include "forms/tournamentlobby/tournamentlobbytabs.h"

#include "clientcore/media/ccountrieslist.h"
#include "clientcore/media/ccountryflags.h"
#include "clientcore/media/iskinlookups.h"
#include "forms/tournamentlobby/itournamentcommoninfopanel.h"
#include "forms/tournamentlobby/itournamentlobbyinfopanelbase.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "logic/fundsformat.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "records/tournament/cplayerintournamentinfo.h"
#include "records/tournament/ctournamentprizedistribution.h"
#include "scl/base/sclimage.h"
#include "scl/ui/iform.h"
#include "scl/ui/iwindow.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"
#include "utils/qtpokerutils.h"
#include "utils/tournamentlobbyinfocommon.h"

#include <exception>
#include <memory>

namespace Poker::forms::lobbytabs
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

lum::base::logging::CLogger s_tabsLogger("Forms.TournamentLobby.Tabs");

// Value of m_placeTo for a row with no last place. prizeRowText tests for it before adding 1,
// since otherwise the row would end in 4294967296.
constexpr uint32_t kOpenEndPlace = 0xFFFFFFFFu;

// The skin look-ups of the country flags over a resource loader.
class CTabSkinLookups : public cc::ISkinLookups
{
public:
    // Keeps only a reference, so the loader has to outlive this object. addCountryFlagEntries
    // meets this by using it as a local.
    explicit CTabSkinLookups(gui::CResLoader& loader) : m_loader(loader) {}
    bool loadImageMatrix(const CStringUtf8& name, const CStringUtf8& skinPath,
                         scl::CImageMatrix& matrix) override
    {
        // The node is tested first, so a path that the skin lacks gives false without a load being
        // tried.
        return m_loader.hasNode(skinPath) && m_loader.loadImageMatrix(skinPath, matrix, name, CStringUtf8());
    }
    lum::base::xml::CXmlElem getNode(const CStringUtf8& path) override
    {
        // A missing path gives an empty element instead of a request to the loader.
        return m_loader.hasNode(path) ? m_loader.getNode(path) : lum::base::xml::CXmlElem();
    }
    void loadTextList(const CStringUtf8& path, std::vector<CStringUtf8>& texts, CStringUtf8& mainKey) override
    {
        m_loader.loadTextList(path, texts, mainKey);
    }

private:
    gui::CResLoader& m_loader;
};

} // namespace

const cdm::CTournamentsStore* tournamentsStore()
{
    // The sources themselves may be absent, so callers must test the result for null, as the three
    // readers below do.
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources ? sources->tournamentsStore() : nullptr;
}

const cdm::CTablesStore* tablesStore()
{
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    return sources ? sources->tablesStore() : nullptr;
}

Poker::CTournamentInfoEx tournamentRecord(uint32_t tournamentId)
{
    const cdm::CTournamentsStore* store = tournamentsStore();
    // Without a store this gives a default-constructed record, so callers get a value and need no
    // null check.
    return store ? store->getTournamentInfo(tournamentId) : Poker::CTournamentInfoEx();
}

std::vector<Poker::CPlayerInTournamentInfo> tournamentPlayers(uint32_t tournamentId)
{
    const cdm::CTournamentsStore* store = tournamentsStore();
    return store ? store->getList(tournamentId) : std::vector<Poker::CPlayerInTournamentInfo>();
}

cdm::CTournamentLevelInfo tournamentLevel(uint32_t tournamentId)
{
    const cdm::CTournamentsStore* store = tournamentsStore();
    return store ? store->getLevel(tournamentId) : cdm::CTournamentLevelInfo();
}

CStringUtf8 funds(int64_t amount, int32_t moneyType)
{
    return utils::formatFunds(amount, moneyType, true, true, false);
}

CStringUtf8 decimal(uint64_t value)
{
    return CStringUtf8::fromUInt64(value);
}

CStringUtf8 nameWithEntry(const gui::CSkinLS& skin, const CStringUtf8& nick, const CStringUtf8& display,
                          uint64_t entryIdx, uint64_t entryCnt)
{
    const CStringUtf8 name = utils::pickTranslatedName(nick, display);
    // A count of 0 or 1 shows the bare name. entryIdx counts from 0: index 1 of 3 entries passes 2
    // and 3 to the skin's text.
    if (entryCnt <= 1)
        return name;
    return formatPlaceholders(skin.getText("dlg.tournament-lobby.players.nick-with-entry"), name,
                              decimal(entryIdx + 1), decimal(entryCnt));
}

// --- prize rows

bool carriesPrize(const Poker::CTournamentPrizeDistribution& row)
{
    // One of these is enough. prizeRows drops a row that has none of them, so grid row numbers
    // follow the filtered list and not the store's list.
    return row.m_mainPrizeAmount > 0 || row.m_secondPrizeAmount > 0 || row.m_satteliteTicket ||
           row.m_fiftyFiftyPrizePer100Chips != 0 || row.m_specialPrize;
}

std::vector<Poker::CTournamentPrizeDistribution> prizeRows(uint32_t tournamentId)
{
    std::vector<Poker::CTournamentPrizeDistribution> rows;
    if (const cdm::CTournamentsStore* store = tournamentsStore())
        for (const Poker::CTournamentPrizeDistribution& row : store->getPrizeDistribution(tournamentId))
            if (carriesPrize(row))
                rows.push_back(row);
    return rows;
}

CStringUtf8 prizeRowText(const gui::CSkinLS& skin, const Poker::CTournamentPrizeDistribution& row,
                         const CStringUtf8& column, const Poker::CTournamentInfoEx& info)
{
    if (column == "place")
    {
        // Places are stored from 0: 0 to 0 shows "1", and 3 to 5 shows "4 - 6". The value is
        // widened to 64 bits before the addition so that the largest 32-bit place cannot wrap to
        // 0.
        const CStringUtf8 first = decimal(uint64_t(row.m_placeFrom) + 1);
        if (row.m_placeFrom == row.m_placeTo)
            return first;
        return formatPlaceholders("%1 - %2", first,
                                  row.m_placeTo == kOpenEndPlace
                                      ? skin.getText("dlg.tournament-info.lst-prize.max")
                                      : decimal(uint64_t(row.m_placeTo) + 1));
    }
    // The place cell returned above, so the code from here on deals with the prize cell alone.
    if (column != "prize")
        return CStringUtf8();
    const int32_t mt = info.m_moneyType;
    // A ticket without a name to show names its price.
    const CStringUtf8 ticket =
        !info.m_grantTicketTName.empty()
            ? info.m_grantTicketTName
            : formatPlaceholders(skin.getText("pokerformatter.ticket"), funds(info.m_ticketPrice, mt));
    // A row with nothing but a ticket ends here. Further down the main amount is appended without
    // a test for zero, so the ticket would be followed by a zero amount.
    if (row.m_satteliteTicket && row.m_mainPrizeAmount == 0 && row.m_secondPrizeAmount == 0 &&
        row.m_fiftyFiftyPrizePer100Chips == 0 && !row.m_specialPrize)
        return ticket;
    CStringUtf8 text;
    if (row.m_satteliteTicket)
        text += formatPlaceholders("%1 + ", ticket);
    // The percentage is shown for distribution 'T' only. A non-zero amount whose percentage text
    // is exactly "0.0" is shown without it, so that a real prize does not read as zero percent.
    if (info.m_prizeDistribution == 'T' && !(row.m_mainPrizeAmount != 0 && row.m_mainPrizePercent == "0.0"))
        text += formatPlaceholders("%1 (%2%%)", funds(row.m_mainPrizeAmount, mt), row.m_mainPrizePercent);
    else
        text += funds(row.m_mainPrizeAmount, mt);
    // The second prize is formatted with its own money type, which may differ from the type used
    // for the main amount.
    if (row.m_secondPrizeAmount > 0)
        text +=
            formatPlaceholders(" + %1 (%2%%)", funds(row.m_secondPrizeAmount, info.m_secondPrizeMoneyType),
                               row.m_secondPrizePercent);
    if (row.m_fiftyFiftyPrizePer100Chips > 0)
        text += formatPlaceholders(" + %1", formatPlaceholders(skin.getText("pokerformatter.fifty-fifty"),
                                                               funds(row.m_fiftyFiftyPrizePer100Chips, mt)));
    if (row.m_specialPrize)
        text += formatPlaceholders(" + %1", skin.getText("pokerformatter.special-prize"));
    return text;
}

const char* prizeNoteTextId(const Poker::CTournamentInfoEx& info)
{
    // A duration of 0 means no note, whatever the prize type holds; a type other than 'E' or 'S'
    // gives none either. Callers must handle null.
    if (info.m_timedTournamentDuration == 0)
        return nullptr;
    if (info.m_playingTimeoutPrizeType == 'E')
        return "dlg.tournament-lobby.lbl-equal-prizes-distribution-info";
    if (info.m_playingTimeoutPrizeType == 'S')
        return "dlg.tournament-lobby.lbl-stack-based-prizes-distribution-info";
    return nullptr;
}

// --- level rows

std::vector<utils::TournamentLevelRow> levelRows(const Poker::CTournamentInfoEx& info)
{
    std::vector<utils::TournamentLevelRow> rows;
    try
    {
        const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
        // Without sources the count comes from a default configuration, so the loop below needs no
        // separate case.
        const Poker::CLevelsConfig config = sources ? sources->levelsConfig() : Poker::CLevelsConfig();
        const uint64_t count = config.numberOfLevels(info);
        for (uint64_t i = 0; i < count; ++i)
        {
            const Poker::CLevelStakes stakes =
                config.levelStakesForTournament(static_cast<uint32_t>(i), info);
            // The small blind becomes the row's bets, and the level index is kept counting from 0.
            // levelCellText adds 1 for display, while isCurrentLevel compares the raw index.
            rows.push_back({stakes.m_smallBlind, stakes.m_ante, static_cast<int32_t>(i)});
        }
    }
    catch (const std::exception& e)
    {
        // A levels table that cannot be read leaves the list empty.
        rows.clear();
        LUM_LOG_ERROR(s_tabsLogger, CStringUtf8("The tournament's levels could not be read: ") + e.what());
    }
    return rows;
}

CStringUtf8 levelCellText(const utils::TournamentLevelRow& row, const CStringUtf8& column,
                          const Poker::CTournamentInfoEx& info)
{
    // The index is widened before 1 is added, so the addition cannot overflow the 32-bit level.
    if (column == "level")
        return CStringUtf8::fromInt64(int64_t(row.level) + 1);
    if (column == "bets")
    {
        // The listed game types show the stored bet alone. Any other type shows it together with
        // its double, so bets of 50 give the formatted amounts for 50 and 100.
        switch (info.m_gameType)
        {
        case 'F':
        case 'I':
        case 'L':
        case 'M':
        case 'N':
        case 'U':
            return funds(row.bets, 'T');
        default:
            return formatPlaceholders("%1 / %2", funds(row.bets, 'T'), funds(row.bets * 2, 'T'));
        }
    }
    if (column == "ante")
        return funds(row.ante, 'T');
    if (column == "min")
    {
        // The level time is read as signed seconds; minutes round toward zero.
        const int64_t seconds = static_cast<int32_t>(info.m_lvlTime);
        // The sign is taken off before the division and put back as text: 90 seconds give "1" and
        // -150 give "-2". Negating in 64 bits also works for the lowest 32-bit value.
        const uint64_t minutes = uint64_t(seconds < 0 ? -seconds : seconds) / 60;
        return (seconds < 0 ? CStringUtf8("-") : CStringUtf8()) + decimal(minutes);
    }
    return CStringUtf8();
}

bool isCurrentLevel(const utils::TournamentLevelRow& row, const Poker::CTournamentInfoEx& info,
                    const cdm::CTournamentLevelInfo& level)
{
    // Both sides are level indexes. In state 'S' the passed level is not consulted at all, and row
    // 0 is marked.
    if (info.m_state == 'R')
        return row.level == level.level;
    if (info.m_state == 'S')
        return row.level == 0;
    return false;
}

// --- grids

bool readItemColor(gui::IPokerDialog& dialog, const CStringUtf8& node, scl::CColor& color)
{
    CStringUtf8 value;
    // The order matters, as the attribute is read only from a node that exists. On false, color is
    // left untouched, so a caller can preset its default.
    if (!dialog.resLoader().hasNode(node) || !dialog.resLoader().getAttribute(node, "color", value) ||
        value.empty())
        return false;
    color = gui::parseColorValue(value);
    return true;
}

void addPlayerLabelEntries(const gui::CSkinLS& skin, const std::vector<scl::CGrid*>& grids)
{
    ITournamentLobbyServices& services = tournamentLobbyServices();
    for (const auto& [playerId, colour] : services.playerLabelColors())
    {
        // These are declared inside the loop so that a player without a note gets an empty tooltip
        // and not the one of the player before.
        CStringUtf8 tooltip, note, modified;
        if (services.playerNote(playerId, note, modified))
        {
            tooltip = formatPlaceholders(
                skin.getText("dlg.tournament-lobby.player-note-tooltip"), note,
                skin.formatDate(modified, skin.getText("dlg.tournament-lobby.date-format")));
        }
        // One image object is shared by all the grids through the shared_ptr. The id built below
        // must stay equal to the one in playerIcons, or the label would have no image. Null grids
        // are skipped.
        const auto image = std::make_shared<scl::CImage>(16, 16, scl::CColor(colour));
        for (scl::CGrid* grid : grids)
            if (grid)
                grid->addEntry({"player-" + decimal(playerId), image, tooltip});
    }
}

void addCountryFlagEntries(gui::IPokerDialog& dialog, const CStringUtf8& skinPath,
                           const std::vector<scl::CGrid*>& grids)
{
    // Loading the flags is worth doing only for grids that have the column, so null grids and
    // those without it are sorted out first, and an empty result ends the call.
    std::vector<scl::CGrid*> withFlags;
    for (scl::CGrid* grid : grids)
        if (grid && grid->findColumn("country-flag") >= 0)
            withFlags.push_back(grid);
    if (withFlags.empty())
        return;
    gui::CResLoader& loader = dialog.resLoader();
    // A flag node under the tab's own skin path takes precedence over the common one.
    const CStringUtf8 own = skinPath + "/country-flags";
    const CStringUtf8 node = loader.hasNode(own) ? own : CStringUtf8("/country-flags");
    // Stands in when the service has no list, because load takes a reference. It is declared at
    // function level since the pointer below may refer to it until the end.
    const cc::CCountriesList empty;
    const cc::CCountriesList* countries = tournamentLobbyServices().countries();
    if (!countries)
        countries = &empty;
    CTabSkinLookups lookups(loader);
    cc::CCountryFlags flags;
    try
    {
        flags.load(lookups, node, *countries);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_tabsLogger, CStringUtf8("The country flags could not be read: ") + e.what());
        return;
    }
    for (const auto& [code, flag] : flags.flagsMap())
    {
        const cc::CCountryPtr country = countries->findCountry(code);
        // A separate image object is made because flags is a local that ends with this call, while
        // the grid entries live on.
        const auto image = std::make_shared<scl::CImage>(*flag);
        for (scl::CGrid* grid : withFlags)
            grid->addEntry({code, image, country ? country->m_name : CStringUtf8()});
    }
    if (flags.unknownFlag())
    {
        const auto image = std::make_shared<scl::CImage>(*flags.unknownFlag());
        for (scl::CGrid* grid : withFlags)
            grid->addEntry({"??", image, CStringUtf8()});
    }
}

bool hasLabelColor(uint32_t playerId)
{
    return tournamentLobbyServices().playerLabelColors().count(playerId) != 0;
}

CStringUtf8 withLabelOffset(const gui::CSkinLS& skin, uint32_t playerId, const CStringUtf8& text)
{
    const char* id = "dlg.tournament-lobby.player-label-icon-offset";
    // Text comes back unchanged for a player without a label, and also when the skin defines no
    // offset.
    if (!hasLabelColor(playerId) || !skin.hasText(id))
        return text;
    return skin.getText(id) + text;
}

bool isOwnPlayer(uint32_t playerId)
{
    const uint32_t own = tournamentLobbyServices().playerId();
    // An own id of 0 matches nobody. Without this test a record with player id 0 would count as
    // the user.
    return own != 0 && own == playerId;
}

std::vector<scl::CGridIconInfo> playerIcons(const gui::CSkinLS& skin, const Poker::CTournamentInfoEx& info,
                                            uint32_t playerId, bool bounty, bool pro)
{
    std::vector<scl::CGridIconInfo> icons;
    int64_t value = 0;
    // The plain bounty wins when both kinds apply. If the tournament uses it but the caller passes
    // bounty as false, the pro value can still be chosen.
    if (info.m_bnty_useBounty && bounty)
        value = info.m_bnty_bountyValue;
    else if (info.m_bnty_useBountyPro && pro)
        value = info.m_bnty_bountyProValue;
    // The user's own row carries no knockout icon, and a value of 0 gives none either.
    if (value > 0 && !isOwnPlayer(playerId))
    {
        scl::CGridIconInfo icon;
        icon.id = "knockout";
        icon.toolTip =
            formatPlaceholders(skin.getText("dlg.tournament-lobby.bounty-player-info"),
                               utils::formatFunds(value, info.m_bnty_MoneyType, true, true, false));
        icons.push_back(icon);
    }
    if (hasLabelColor(playerId))
    {
        scl::CGridIconInfo icon;
        icon.id = "player-" + decimal(playerId);
        icons.push_back(icon);
    }
    return icons;
}

scl::CGridIconInfo countryIcon(const CStringUtf8& country)
{
    const cc::CCountriesList* countries = tournamentLobbyServices().countries();
    scl::CGridIconInfo icon;
    icon.id = countries ? countries->lookupText(country) : CStringUtf8();
    // Covers both a missing country list and a country that the list does not resolve.
    if (icon.id.empty())
        icon.id = "??";
    return icon;
}

// --- information blocks

void showInfoBlock(gui::IPokerDialog& tab, int subsystem, cdm::IClientSessionState* model,
                   uint32_t tournamentId, gui::IPokerPanel*& block, const char* node, BlockFactory factory,
                   bool fitToOwner, const CStringUtf8& positionKey, bool& errorShown)
{
    const int state = ITournamentCommonInfoPanel::displayState(tournamentRecord(tournamentId));
    // A null block, or one of a class without the info panel interface, casts to null and is
    // therefore rebuilt below.
    auto* base = dynamic_cast<ITournamentLobbyInfoPanelBase*>(block);
    if (!block || !base || base->displayState() != state)
    {
        gui::IPokerDialog::destroyPanel(block);
        scl::IWindow* own = tab.dialogWindow();
        gui::IPokerDialog* owner = nullptr;
        // When the tab is a child window, the dialog at its root becomes the owner; a tab without
        // a parent, or whose root is no poker dialog, owns the block itself. The tab's window is
        // passed as the first argument in both cases.
        if (own && own->isWindow() && own->parentWindow(true))
            owner = dynamic_cast<gui::IPokerDialog*>(own->rootWindow(false));
        if (!owner)
            owner = &tab;
        const CStringUtf8 path = ITournamentLobbyInfoPanelBase::findSkinNode(tab, node, state);
        cc::CNotificationPump* pump = tab.notificationPump();
        // A node that fails to load is reported once; later refreshes try again quietly.
        block = owner->createPanel(
            own, [=] { return factory(subsystem, model, pump, tournamentId, path); }, fitToOwner,
            !errorShown);
        // With block null, the next call enters this branch again and retries. The flag belongs to
        // the caller and is not cleared here, so it silences later failures as well.
        if (!block)
        {
            errorShown = true;
            return;
        }
    }
    auto* window = dynamic_cast<scl::IWindow*>(block);
    if (!window || !window->isWindow())
        return;
    if (!positionKey.empty())
    {
        gui::CResLoader& loader = tab.resLoader();
        CStringUtf8 position = tab.skinPath() + "/" + positionKey;
        const auto* built = dynamic_cast<ITournamentLobbyInfoPanelBase*>(block);
        // A position node that carries the state's tag is preferred over the plain one. The tag
        // comes from the block that was really built, with the computed state as fallback.
        const CStringUtf8 withState =
            position + ITournamentCommonInfoPanel::stateTag(built ? built->displayState() : state);
        if (loader.hasNode(withState))
            position = withState;
        if (loader.hasNode(position))
        {
            // An unscaled loader gets the tab's scale just for this read and is reset afterwards,
            // so other users of the loader find it as it was. One that is already scaled is left
            // alone.
            const bool scaleHere = !loader.isScaled();
            if (scaleHere)
                tab.updateResLoaderScale();
            scl::CPosition pos;
            const bool found = loader.getPosition(position, pos, "pos");
            if (scaleHere)
                loader.resetScaling();
            // Only the corner comes from this node; size and alignment stay the block's own.
            const scl::CPosition current = window->windowRect();
            // A block already at the right corner is not moved, as this runs on every refresh.
            if (found && (current.left() != pos.left() || current.top() != pos.top()))
                window->move(pos.left(), pos.top());
        }
    }
    // Comes after the move, so a new block does not appear at its first place and then jump. A
    // kept block is shown again too.
    window->showWindowImmediately(true);
}

} // namespace Poker::forms::lobbytabs
