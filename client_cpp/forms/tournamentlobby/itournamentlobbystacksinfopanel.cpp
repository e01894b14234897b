/*
 * Shows a tournament's largest, smallest and average stack, an announcement text, or both,
 * depending on its state. The constructor adds the rows to the info panel base, and updateInfo
 * fills them from the tournament's record and the stack figures, passing empty texts for what does
 * not apply. Table notifications lead to updateInfo before the base gets them.
 */
#include "forms/tournamentlobby/itournamentlobbystacksinfopanel.h"

#include "cdm/cnotification.h"
#include "cdm/stores/ctablesstore.h"
#include "forms/tournamentlobby/ctournamentlobbyinfopanelbaseimpl.h"
#include "gui/ui/cquickpokerpanel.h"
#include "gui/ui/cwidgetpokerpanel.h"
#include "records/table/ctableinfo.h"
#include "records/tournament/ctournamentinfoex.h"
#include "utils/lobbydatasources.h"
#include "utils/pokerformatter.h"
#include "utils/tournamentlobbyinfocommon.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// TBase is an info panel base already bound to a widget or Quick panel. Because it depends on the
// template argument, its members need this-> or TBase:: to be found.
template <typename TBase>
class CTournamentLobbyStacksInfoPanelImpl : public TBase, public ITournamentLobbyStacksInfoPanel
{
public:
    CTournamentLobbyStacksInfoPanelImpl(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                        uint32_t tournamentId, const CStringUtf8& skinPath)
        : TBase(dataModel, pump, tournamentId, skinPath)
    {
        // updateInfo addresses the rows by these same ids, so a renamed row has to change in both
        // places.
        this->addRows({"st-announce", "st-cap-largest", "st-largest", "st-cap-smallest", "st-smallest",
                       "st-cap-average", "st-average"});
    }

    CStringUtf8 stringIdPrefix() const override { return "dlg.tournament-lobby.stacks-info-panel."; }
    void queueNotification(const cdm::CNotification* notification) override
    {
        // A list update is not tied to one table here, so the figures are recomputed without a
        // check.
        if (notification->kind() == cdm::CNotification::ntTablesListUpdated)
            updateInfo();
        else if (notification->kind() == cdm::CNotification::ntTableUpdated)
        {
            // The object id is used as a table id, and the table's m_tour decides: for tournament
            // 7, a table with m_tour 9 changes nothing. Without data sources or a tables store the
            // update is skipped.
            const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
            const cdm::CTablesStore* tables = sources ? sources->tablesStore() : nullptr;
            if (tables && tables->getTableInfo(notification->getObjectId()).m_tour == this->m_tournamentId)
                updateInfo();
        }
        // The rows are refreshed above even without a window, but the base gets the notification
        // just while one exists.
        if (TBase::isWindow())
            TBase::queueNotification(notification);
    }
    void updateInfo() override
    {
        const Poker::CTournamentInfoEx info = this->record();
        const bool playing = info.m_state == 'R' || info.m_state == 'S';
        // When not playing, the figures are not looked up, and chips below turns them into empty
        // texts.
        utils::tournamentinfo::CStacks stacks;
        // No table known: all three figures are 0.
        if (playing && !utils::tournamentinfo::tournamentStacks(this->m_tournamentId, stacks))
            stacks = utils::tournamentinfo::CStacks();
        // 'S' counts as both playing and announced. So 'A' and 'G' give the announcement alone,
        // 'R' the figures alone, 'S' both, and any other state neither.
        const bool announced = info.m_state == 'A' || info.m_state == 'G' || info.m_state == 'S';
        this->setShownRow("st-announce", nullptr, announced ? this->nlsText("st-announce") : CStringUtf8());
        // An amount of 0 while playing is still formatted, so having no known table differs from
        // not playing, which gives an empty text.
        auto chips = [playing](int64_t amount)
        { return playing ? utils::formatFunds(amount, 'T', true, true, false) : CStringUtf8(); };
        this->setShownRow("st-largest", "st-cap-largest", chips(stacks.largest));
        this->setShownRow("st-smallest", "st-cap-smallest", chips(stacks.smallest));
        this->setShownRow("st-average", "st-cap-average", chips(stacks.average));
    }

    gui::IPokerPanel* panel() override { return this; }
    ITournamentLobbyInfoPanelBase& block() override { return *this; }

protected:
    CStringUtf8 defaultSkinPath() const override { return "/tournamentstacksinfopanel"; }
};

} // namespace

ITournamentLobbyStacksInfoPanel::~ITournamentLobbyStacksInfoPanel() = default;

ITournamentLobbyStacksInfoPanel* ITournamentLobbyStacksInfoPanel::create(int subsystem,
                                                                         cdm::IClientSessionState* dataModel,
                                                                         cc::CNotificationPump* pump,
                                                                         uint32_t tournamentId,
                                                                         const CStringUtf8& skinPath)
{
    // Any value other than 0 and 1 yields null, which the caller has to expect. Nothing here keeps
    // the new object.
    if (subsystem == 0)
        return new CTournamentLobbyStacksInfoPanelImpl<
            CTournamentLobbyInfoPanelBaseImpl<gui::CWidgetPokerPanel>>(dataModel, pump, tournamentId,
                                                                       skinPath);
    if (subsystem == 1)
        return new CTournamentLobbyStacksInfoPanelImpl<
            CTournamentLobbyInfoPanelBaseImpl<gui::CQuickPokerPanel>>(dataModel, pump, tournamentId,
                                                                      skinPath);
    return nullptr;
}

} // namespace Poker::forms
