/*
 * Runs a prizes tab made of summary labels and a two-sided list of places and prizes. On opening
 * it shows the table already in the tournaments store, then requests a new one; the answer comes
 * back as a notification, which makes it read the store again. Both paths end in
 * setDistributionTable(), which filters the rows, refreshes the list, fills the labels and chooses
 * between list and note. Labels are optional, so the code reaches most of them through label(),
 * which gives null for one without a window.
 */
#include "forms/tournamentlobby/itournamentlobbyprizestabpanel.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/tournamentlobby/itournamentlobbyservices.h"
#include "forms/tournamentlobby/tournamentlobbytabs.h"
#include "gui/base/cresloader.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "gui/ui/ipokerdialog.h"
#include "gui/ui/ipokerpanel.h"
#include "lum/base/conversions.h"
#include "records/tournament/ctournamentinfoex.h"
#include "scl/ui/icontrol.h"
#include "scl/ui/istatic.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentprizelines.h"

#include <QPointer>

#include <exception>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;
using lum::base::formatPlaceholders;

namespace
{

template <typename T>
class CTournamentLobbyPrizesTabPanelImpl : public T, public ITournamentLobbyPrizesTabPanel
{
public:
    CTournamentLobbyPrizesTabPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       uint32_t tournamentId)
        : T(dataModel, pump, nullptr, false), ITournamentLobbyPrizesTabPanel(T::subsystem(), tournamentId)
    {
    }
    // Closes the list and label windows while the window base T is still whole; the bases are
    // destroyed only after this body.
    ~CTournamentLobbyPrizesTabPanelImpl() override { destroyPrizesControls(); }

    gui::CResLoader& resLoader() const override { return clientResLoader(); }
    CLocalizedStringBundle& stringBundle() const override { return clientStrings(); }
    CStringUtf8 skinPath() const override { return kSkinPath; }
    CStringUtf8 placementKey() const override { return kSkinPath; }
    // Stored data goes in before the request, so the tab has content while the answer is on its
    // way. A standard exception from any of the steps is shown to the user and closes the form.
    void InitDialog() override
    {
        try
        {
            T::InitDialog();
            // What the store already holds shows until the room answers.
            const cdm::CTournamentsStore* store = lobbytabs::tournamentsStore();
            // Without a store an empty table still takes the full path, so the labels get their
            // texts and the note is decided.
            setDistributionTable(store ? store->getPrizeDistribution(tournamentId())
                                       : std::vector<Poker::CTournamentPrizeDistribution>());
            requestDistribution();
        }
        catch (const std::exception& e)
        {
            T::showError(T::errorText(e), "Kav Poker");
            T::closeForm(0);
        }
    }
    void LoadSkin() override
    {
        // The base runs first because loadPrizesSkin() uses the dialog window as the parent of its
        // controls.
        T::LoadSkin();
        loadPrizesSkin();
    }
    // Handling a notification may close the window. The QPointer turns null when its QObject is
    // destroyed, so a window that was closed, or closed and replaced by another, is noticed and
    // the base does not get the notification.
    void queueNotification(const cdm::CNotification* notification) override
    {
        const bool hadWindow = T::isWindow();
        QPointer<QObject> guard(hadWindow ? T::qObject() : nullptr);
        handlePrizesNotification(notification);
        if (!T::isWindow() || (hadWindow && guard.isNull()))
            return;
        T::queueNotification(notification);
    }
    void destroyWindow() override
    {
        // The child windows go before the window that holds them.
        destroyPrizesControls();
        T::destroyWindow();
    }

    gui::IPokerPanel* panel() override { return this; }

protected:
    gui::IPokerDialog& prizesDialog() override { return *this; }
};

// A range with this value in m_placeTo has no upper end; placeText() then prints a localized text
// in place of a number.
constexpr uint32_t kPrizesTabOpenEnd = 0xFFFFFFFFu;

CStringUtf8 prizesTabDecimal(uint64_t value)
{
    return CStringUtf8::fromUInt64(value);
}

// Strips blanks, tabs and line breaks from both ends. For " a b\n" the first kept index is 1 and
// the last is 3, so three characters from index 1 give "a b". A text of nothing but blanks becomes
// empty, which lets callers test it with empty().
CStringUtf8 prizesTabTrimmed(const CStringUtf8& text)
{
    std::string s(text.c_str(), text.size());
    const size_t first = s.find_first_not_of(" \t\r\n");
    if (first == std::string::npos)
        return CStringUtf8();
    const size_t last = s.find_last_not_of(" \t\r\n");
    return CStringUtf8(s.substr(first, last - first + 1));
}

} // namespace

const char* const ITournamentLobbyPrizesTabPanel::kSkinPath = "/tournamentlobbyprizestab";

ITournamentLobbyPrizesTabPanel* ITournamentLobbyPrizesTabPanel::create(int subsystem,
                                                                       cdm::IClientSessionState* dataModel,
                                                                       cc::CNotificationPump* pump,
                                                                       uint32_t tournamentId)
{
    if (subsystem == 0)
        return new CTournamentLobbyPrizesTabPanelImpl<gui::CWidgetPokerPanel>(dataModel, pump, tournamentId);
    if (subsystem == 1)
        return new CTournamentLobbyPrizesTabPanelImpl<gui::CQuickPokerPanel>(dataModel, pump, tournamentId);
    return nullptr;
}

ITournamentLobbyPrizesTabPanel::ITournamentLobbyPrizesTabPanel(int subsystem, uint32_t tournamentId)
    : m_tournamentId(tournamentId), m_list(scl::ITouchedListView::createInstance(subsystem, this, false))
{
    // Every slot gets a label object at once, whether or not the skin will have a node for it.
    // label() and the skin loader rely on this and use the slots without a null check.
    for (auto& label : m_labels)
        label.reset(scl::IStatic::createInstance(subsystem, nullptr));
}

ITournamentLobbyPrizesTabPanel::~ITournamentLobbyPrizesTabPanel() = default;

void ITournamentLobbyPrizesTabPanel::destroyPrizesControls()
{
    if (m_list && scl::WIN(m_list.get())->isWindow())
        scl::WIN(m_list.get())->destroyWindow();
    // Only windows are destroyed, from the last label back to the first. The objects remain for
    // another skin load.
    for (int i = labelCount - 1; i >= 0; --i)
        if (m_labels[i] && scl::WIN(m_labels[i].get())->isWindow())
            scl::WIN(m_labels[i].get())->destroyWindow();
}

scl::IStatic* ITournamentLobbyPrizesTabPanel::label(Label which) const
{
    // An index outside the enum and a label without a window both give null, so callers can treat
    // a node the skin lacks as nothing to do.
    if (which < 0 || which >= labelCount || !scl::WIN(m_labels[which].get())->isWindow())
        return nullptr;
    return m_labels[which].get();
}

scl::ITouchedListView* ITournamentLobbyPrizesTabPanel::list() const
{
    return m_list && scl::WIN(m_list.get())->isWindow() ? m_list.get() : nullptr;
}

// --- skin ------------------------------------------------------------------------------------

void ITournamentLobbyPrizesTabPanel::loadPrizesSkin()
{
    gui::IPokerDialog& self = prizesDialog();
    gui::CResLoader& loader = self.resLoader();
    scl::IWindow* own = self.dialogWindow();
    const CStringUtf8 path = kSkinPath;
    // A null textId loads the label empty; the value labels get their text later from
    // setDistributionTable().
    struct CNode
    {
        const char* node;
        Label label;
        const char* textId;
    };
    // Six groups; a node the skin lacks ends its group.
    const std::vector<std::vector<CNode>> groups = {
        {{"/lblprizepool", lblPrizePool, nullptr},
         {"/lblprizepoolcap", lblPrizePoolCap, "dlg.tournament-lobby.lbl-prize-pool"},
         {"/lblprizepoolimg", lblPrizePoolImg, nullptr}},
        {{"/lblprizeplacesnum", lblPlaces, nullptr},
         {"/lblprizeplacesnumcap", lblPlacesCap, "dlg.tournament-lobby.lbl-prize-places-num"}},
        {{"/lblregprizepool", lblRegPrizePool, nullptr},
         {"/lblregprizepoolcap", lblRegPrizePoolCap, "dlg.tournament-lobby.lbl-reg-prize-pool"}},
        {{"/lblbountyprizepool", lblBountyPrizePool, nullptr},
         {"/lblbountyprizepoolcap", lblBountyPrizePoolCap, "dlg.tournament-lobby.lbl-bounty-prize-pool"}},
        {{"/lblbountyawards", lblBountyAwards, nullptr},
         {"/lblbountyawardscap", lblBountyAwardsCap,
          "dlg.tournament-lobby.info-tourn-knockout-reward-common"}},
        {{"/lblcapplace", lblCapPlace, "dlg.tournament-lobby.lst-prize-distribution.hdr.place"},
         {"/lblcapprize", lblCapPrize, "dlg.tournament-lobby.lst-prize-distribution.hdr.prize"}},
    };
    // In each group the value comes before its caption, and order matters: without
    // "/lblprizeplacesnum" its caption is not even looked up, while a missing caption leaves the
    // value already loaded in place.
    for (size_t g = 0; g < groups.size(); ++g)
    {
        bool complete = true;
        for (const CNode& n : groups[g])
        {
            if (!loader.hasNode(path + n.node))
            {
                complete = false;
                break;
            }
            loader.loadStatic(own, -1, path + n.node, 0, n.textId ? self.getText(n.textId) : CStringUtf8(),
                              *m_labels[n.label]);
        }
        // Decides once per skin load whether the image must move with the text. It does when
        // either box contains the other's top left corner: with a value box from x 10 to 210, an
        // image starting at 150 on the same line follows the text, and one at 220 keeps its place.
        if (g == 0)
        {
            m_imageFollowsText = false;
            if (scl::IStatic* value = label(lblPrizePool))
                if (scl::IStatic* image = label(lblPrizePoolImg))
                {
                    const scl::CPosition& a = scl::CTRL(value)->position();
                    const scl::CPosition& b = scl::CTRL(image)->position();
                    m_imageFollowsText = a.contains(b.topLeft()) || b.contains(a.topLeft());
                }
        }
        // The two column headings are kept as a pair. If one node is missing, the other heading is
        // removed too, including one left from an earlier load.
        if (g == 5 && !complete)
            for (Label l : {lblCapPlace, lblCapPrize})
                if (scl::WIN(m_labels[l].get())->isWindow())
                    scl::WIN(m_labels[l].get())->destroyWindow();
    }
    if (loader.hasNode(path + "/lblprizedistributioninfo"))
        loader.loadStatic(own, -1, path + "/lblprizedistributioninfo", 0, CStringUtf8(),
                          *m_labels[lblDistributionInfo]);
    else if (scl::WIN(m_labels[lblDistributionInfo].get())->isWindow())
        scl::WIN(m_labels[lblDistributionInfo].get())->destroyWindow();
    loader.loadTouchedListView(own, kListId, path + "/list", 0, *m_list);
}

// --- the tournament --------------------------------------------------------------------------

void ITournamentLobbyPrizesTabPanel::setTournamentId(uint32_t tournamentId)
{
    if (tournamentId == m_tournamentId)
        return;
    m_tournamentId = tournamentId;
    // Without a window the id is only stored, and InitDialog() makes the request when the tab
    // opens.
    if (scl::IWindow* own = prizesDialog().dialogWindow(); own && own->isWindow())
        requestDistribution();
}

// Nothing is returned here. The answer arrives as a prize distribution notification and is picked
// up in handlePrizesNotification().
void ITournamentLobbyPrizesTabPanel::requestDistribution()
{
    tournamentLobbyServices().requestTournamentPrizeDistribution(m_tournamentId, &prizesDialog());
}

void ITournamentLobbyPrizesTabPanel::handlePrizesNotification(const cdm::CNotification* notification)
{
    if (notification->getObjectId() != m_tournamentId)
        return;
    // An update does not touch the labels directly; they are rewritten when the requested table
    // arrives.
    if (notification->kind() == cdm::CNotification::ntTournamentUpdated)
        requestDistribution();
    else if (notification->kind() == cdm::CNotification::ntTournamentPrizeDistribution)
    {
        // The data model keeps the answer and names the tournament it came for.
        const cdm::CTournamentsStore* store = lobbytabs::tournamentsStore();
        // Without a store the rows and labels stay as they are.
        if (store)
            setDistributionTable(store->getPrizeDistribution(m_tournamentId));
    }
}

void ITournamentLobbyPrizesTabPanel::setDistributionTable(
    const std::vector<Poker::CTournamentPrizeDistribution>& table)
{
    // The table is read after m_rows is cleared, so it must not be m_rows itself. Rows that carry
    // no prize are dropped, and the list and the paid place count both work from what is left.
    m_rows.clear();
    for (const Poker::CTournamentPrizeDistribution& row : table)
        if (lobbytabs::carriesPrize(row))
            m_rows.push_back(row);
    // Comes after the rows are rebuilt, because the list reads them back through
    // listViewRowCount() and listViewCellData().
    if (scl::ITouchedListView* l = list())
        l->updateAllRows();

    gui::IPokerDialog& self = prizesDialog();
    const Poker::CTournamentInfoEx info = lobbytabs::tournamentRecord(m_tournamentId);
    const CStringUtf8 none = self.getText("common-string.none-value");
    // This helper and the next skip labels without a window, so the code below need not know which
    // nodes the skin has.
    const auto setText = [this](Label which, const CStringUtf8& text)
    {
        if (scl::IStatic* l = label(which))
            scl::WIN(l)->setText(text);
    };
    const auto show = [this](std::initializer_list<Label> which, bool shown)
    {
        for (Label w : which)
            if (scl::IStatic* l = label(w))
                scl::WIN(l)->showWindow(shown);
    };

    setText(lblPrizePool, utils::spinAndGoPrizePoolText(info));
    // The split into regular and bounty pool is visible only when the bounty pool is above 0. At 0
    // both pairs are hidden and the total stands alone; their texts are still set, so they are
    // right if shown later.
    const bool bountyPool = info.m_bountyPrizePool > 0;
    const CStringUtf8 regular = utils::spinAndGoPrizeText(info);
    setText(lblRegPrizePool, regular.empty() ? none : regular);
    show({lblRegPrizePool, lblRegPrizePoolCap}, bountyPool);
    const CStringUtf8 bounty =
        utils::formatFunds(info.m_bountyPrizePool, info.m_bnty_MoneyType, true, true, false);
    setText(lblBountyPrizePool, bounty.empty() ? none : bounty);
    show({lblBountyPrizePool, lblBountyPrizePoolCap}, bountyPool);
    // The text without its caption starts with a blank; a tournament without bounties gives a line break.
    const CStringUtf8 awards = prizesTabTrimmed(utils::knockoutRewardsText(info, false, self));
    setText(lblBountyAwards, awards.empty() ? none : awards);
    // Unlike the pool pairs, this one stays visible without bounties and then shows the none text.
    show({lblBountyAwards, lblBountyAwardsCap}, true);

    if (scl::IStatic* image = label(lblPrizePoolImg))
    {
        scl::CTRL(image)->setToolTip(prizePoolTip(self, info));
        // Must follow the change of the prize pool text above, since the new image position is
        // measured from that text.
        if (m_imageFollowsText && label(lblPrizePool))
            placePrizePoolImage();
    }

    // Places of the merged ranges; an open end reaches the entrants.
    const uint64_t paid = utils::paidPlaceCount(m_rows, info.entrants());
    setText(lblPlaces, paid == 0 ? none : prizesTabDecimal(paid));

    const char* note = lobbytabs::prizeNoteTextId(info);
    scl::IStatic* infoLabel = label(lblDistributionInfo);
    // List and note replace each other, but only if the skin has a label for the note; otherwise
    // the list stays. With the note, the place count and the column headings disappear too, as
    // they describe the list.
    const bool noteShown = note && infoLabel;
    if (scl::ITouchedListView* l = list())
        scl::WIN(l)->showWindow(!noteShown);
    show({lblPlacesCap, lblPlaces, lblCapPlace, lblCapPrize}, !noteShown);
    if (noteShown)
    {
        scl::WIN(infoLabel)->setText(self.getText(note));
        scl::WIN(infoLabel)->showWindow(true);
    }
    else if (infoLabel)
    {
        scl::WIN(infoLabel)->showWindow(false);
        scl::WIN(infoLabel)->setText(CStringUtf8());
    }
}

// Both labels must have windows. The caller checks this, and the lookups here are used without a
// further test.
void ITournamentLobbyPrizesTabPanel::placePrizePoolImage()
{
    scl::IWindow* value = scl::WIN(label(lblPrizePool));
    scl::IControl* image = scl::CTRL(label(lblPrizePoolImg));
    scl::CPosition rect = scl::CTRL(label(lblPrizePool))->position();
    // A fixed-width label may be wider than its text, so the measured text width replaces the box
    // width; otherwise the image would stand at the edge of the box.
    if (rect.fixedWidth)
        rect.width = value->calcTextSize(value->text(), rect.width).width;
    // Despite its name the result is in pixels: a font size of 12 gives 12 * 96 / 72 = 16. The gap
    // below is two thirds of that, 10 after integer division.
    const int points = static_cast<int>(value->font().size() * 96 / 72);
    scl::CPosition moved = image->position();
    // With the text starting at 100, 80 wide and a gap of 10, x is 190. An image 20 wide then gets
    // 210 for alignment 2 and 200 for alignment 1, which puts its left edge at 190 in each case.
    int x = rect.left() + rect.width + (2 * points) / 3;
    if (moved.hAlign == 2)
        x += moved.width;
    else if (moved.hAlign == 1)
        x += moved.width / 2;
    moved.x = x;
    image->setPosition(moved);
}

CStringUtf8 ITournamentLobbyPrizesTabPanel::prizePoolTip(const gui::CSkinLS& skin,
                                                         const Poker::CTournamentInfoEx& info)
{
    const uint32_t entrants = info.entrants();
    const auto line = [&skin](const char* id, uint64_t value)
    { return formatPlaceholders(skin.getText(id), prizesTabDecimal(value)); };
    CStringUtf8 tip;
    // The entrant count depends on the state. In 'D' those who did not take part are subtracted:
    // 100 entrants with 4 absent give 96. The std::min matters because the numbers are unsigned: 5
    // entrants with 7 absent give 0 instead of wrapping to a huge value.
    if (info.m_state == 'D')
        tip = line("dlg.tournament-lobby.prize-tip-entrants",
                   entrants - std::min(entrants, info.m_numPlayersNotParticipated));
    else if (info.m_state == 'R')
        tip = line("dlg.tournament-lobby.prize-tip-entrants", info.m_numPlayersLeft);
    else
        tip = line("dlg.tournament-lobby.prize-tip-entrants", entrants);
    // Buy-ins, rebuys and add-ons appear in these two states only. Players with tickets are left
    // out of the buy-ins as well: 100 entrants, 4 absent and 10 with tickets give 86.
    if (info.m_state == 'D' || info.m_state == 'R')
    {
        // Counts never go below 0.
        tip += line("dlg.tournament-lobby.prize-tip-num-buyins-made",
                    entrants -
                        std::min(entrants, info.m_numPlayersNotParticipated + info.m_numPlayersWithTickets));
        if (info.hasFlag(Poker::CTournamentInfo::flagRebuy))
            tip += line("dlg.tournament-lobby.prize-tip-num-rebuy-made", info.m_numberOfRebuyMade);
        if (info.hasFlag(Poker::CTournamentInfo::flagAddon))
            tip += line("dlg.tournament-lobby.prize-tip-num-addon-made", info.m_numberOfAddonMade);
    }
    // The lines were joined without a separator, so any break between them has to come from the
    // localized patterns.
    return formatPlaceholders(skin.getText("dlg.tournament-lobby.lbl-tip-val"), tip);
}

// --- rows ------------------------------------------------------------------------------------

CStringUtf8 ITournamentLobbyPrizesTabPanel::placeText(const gui::CSkinLS& skin,
                                                      const Poker::CTournamentPrizeDistribution& row)
{
    // Places are stored from 0 and shown from 1: a range of 3 to 5 reads "4 - 6", and 0 to 0 reads
    // just "1". Widening to 64 bits before adding 1 keeps the largest 32-bit value from wrapping
    // to 0.
    const CStringUtf8 first = prizesTabDecimal(uint64_t(row.m_placeFrom) + 1);
    if (row.m_placeFrom == row.m_placeTo)
        return first;
    return formatPlaceholders("%1 - %2", first,
                              row.m_placeTo == kPrizesTabOpenEnd
                                  ? skin.getText("dlg.tournament-info.lst-prize.max")
                                  : prizesTabDecimal(uint64_t(row.m_placeTo) + 1));
}

CStringUtf8 ITournamentLobbyPrizesTabPanel::prizeText(const gui::CSkinLS& skin,
                                                      const Poker::CTournamentPrizeDistribution& row,
                                                      const Poker::CTournamentInfoEx& info)
{
    const auto funds = [](int64_t amount, int32_t moneyType)
    { return utils::formatFunds(amount, moneyType, true, true, false); };
    std::vector<CStringUtf8> parts;
    // The main prize goes in first even when it is zero; the check further down may take it out
    // again. The percentage is added only for distribution 'T', while the second prize below shows
    // its own whenever it is above 0.
    parts.push_back(info.m_prizeDistribution == 'T'
                        ? formatPlaceholders("%1 (%2%%)", funds(row.m_mainPrizeAmount, info.m_moneyType),
                                             row.m_mainPrizePercent)
                        : funds(row.m_mainPrizeAmount, info.m_moneyType));
    // The second prize has its own money type, so it must not be formatted with the main one.
    if (row.m_secondPrizeAmount > 0)
        parts.push_back(formatPlaceholders("%1 (%2%%)",
                                           funds(row.m_secondPrizeAmount, info.m_secondPrizeMoneyType),
                                           row.m_secondPrizePercent));
    if (row.m_fiftyFiftyPrizePer100Chips > 0)
        parts.push_back(formatPlaceholders(skin.getText("pokerformatter.fifty-fifty"),
                                           funds(row.m_fiftyFiftyPrizePer100Chips, info.m_moneyType)));
    // The ticket's price and name come from the tournament record, not from the row; a record
    // without a name gives the localized default.
    if (row.m_satteliteTicket)
        parts.push_back(formatPlaceholders(
            skin.getText("pokerformatter.ticket"), funds(info.m_ticketPrice, info.m_moneyType),
            info.m_grantTicketTName.empty() ? skin.getText("pokerformatter.ticket.default-name")
                                            : info.m_grantTicketTName));
    if (row.m_specialPrize)
        parts.push_back(skin.getText("pokerformatter.special-prize"));
    // A zero main prize is dropped when something else is listed, so a place that wins just a
    // ticket shows the ticket alone. If it is the only part it stays, and the cell is not left
    // empty.
    if (parts.size() >= 2 && row.m_mainPrizeAmount == 0)
        parts.erase(parts.begin());
    CStringUtf8 text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i ? CStringUtf8(" + ") : CStringUtf8()) + parts[i];
    return text;
}

int ITournamentLobbyPrizesTabPanel::listViewRowCount(scl::ITouchedListView* view)
{
    return view == m_list.get() ? static_cast<int>(m_rows.size()) : 0;
}

void ITournamentLobbyPrizesTabPanel::listViewCellData(scl::ITouchedListView* view, int row, int, bool,
                                                      scl::CTouchedListViewCellData& data)
{
    // For another list or a row out of range, data is left as the caller passed it.
    if (view != m_list.get() || row < 0 || row >= static_cast<int>(m_rows.size()))
        return;
    gui::IPokerDialog& self = prizesDialog();
    const Poker::CTournamentPrizeDistribution& r = m_rows[static_cast<size_t>(row)];
    data.leftText = placeText(self, r);
    const Poker::CTournamentInfoEx info = lobbytabs::tournamentRecord(m_tournamentId);
    // The prize text needs money types and ticket data from the record. If the lookup gives a
    // record with a different id, the cell shows the place and leaves the right side unset.
    if (info.m_id == m_tournamentId)
        data.rightText = prizeText(self, r, info);
}

void ITournamentLobbyPrizesTabPanel::listViewCellClicked(scl::ITouchedListView* view, int, int,
                                                         const scl::CPoint&)
{
    // A click has no action of its own here, so the selection it made is removed again.
    if (view == m_list.get())
        view->clearSelection();
}

} // namespace Poker::forms
