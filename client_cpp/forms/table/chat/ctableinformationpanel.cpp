/*
 * Shows table information through m_infoText, which writes into the rich edit the panel owns.
 * InitDialog fills the text once, and EnableControls fills it again at a tournament table and
 * decides whether the refresh timer runs. Each tick of that timer then rewrites the text. The
 * skin, the strings and the loader come from the owner dialog, which must outlive the panel.
 */
#include "forms/table/chat/ctableinformationpanel.h"

#include "forms/table/chat/tablechatcontext.h"

#include "cdm/stores/ctournamentsstore.h"
#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"
#include "utils/lobbydatasources.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CTableInformationPanel::CTableInformationPanel(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, gui::IPokerDialog* owner,
                                               gui::CGameDataHelperBase* gameData,
                                               const CStringUtf8& skinPath, int formTag)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, false), m_owner(owner), m_gameData(gameData),
      m_formTag(formTag), m_infoWindow(scl::IRichEdit::createInstance(subsystem(), this)),
      m_infoText(gameData, &owner->resLoader(), this, m_infoWindow.get())
{
    setPanelPath(skinPath);
}

CTableInformationPanel::~CTableInformationPanel()
{
    // The window is destroyed here, in the body, while m_infoWindow and m_infoText still exist;
    // members are destroyed only after it.
    destroyWindow();
}

// An explicit path wins and clears the Chinese flag; an empty one makes skinPath() build the path
// from the form tag and that flag. Only stored values change here, so a panel already loaded keeps
// its look until the next LoadSkin.
void CTableInformationPanel::setPanelPath(const CStringUtf8& path)
{
    m_panelPath = path;
    m_isChinese =
        path.empty() && hasChineseVariant(m_gameData, resLoader(), "/tableinformationpanel", m_formTag);
}

CStringUtf8 CTableInformationPanel::skinPath() const
{
    if (!m_panelPath.empty())
        return m_panelPath;
    return tableSidePanelPath(resLoader(), "/tableinformationpanel", m_formTag, m_isChinese);
}

gui::CResLoader& CTableInformationPanel::resLoader() const
{
    return m_owner->resLoader();
}

CLocalizedStringBundle& CTableInformationPanel::stringBundle() const
{
    return m_owner->stringBundle();
}

void CTableInformationPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    m_infoText.refresh();
}

void CTableInformationPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    resLoader().loadRichEdit(this, kInfoWindowId, skinPath() + "/infowindow", 0, *m_infoWindow);
    m_infoWindow->setReadOnly(true);
}

void CTableInformationPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    // A cash table has m_tour 0 and leaves here, so it neither rewrites its text nor touches the
    // timer.
    if (m_gameData == nullptr || m_gameData->tableInfo().m_tour == 0 || !WIN(m_infoWindow.get())->isWindow())
        return;
    m_infoText.refresh();
    const uint32_t tournamentId = m_gameData->tableInfo().m_tour;
    const utils::ILobbyDataSources* sources = utils::lobbyDataSources();
    const cdm::CTournamentsStore* store = sources != nullptr ? sources->tournamentsStore() : nullptr;
    bool run = false;
    if (store != nullptr)
    {
        const int32_t state = store->getTournamentInfo(tournamentId).m_state;
        const cdm::CTournamentLevelInfo level = store->getSubRecord(tournamentId);
        // Without a store, run stays false and the timer is stopped. Otherwise all three must
        // hold: a known level, pause type 'N' and state 'R' or 'S'. State 'R' with level -1, for
        // example, stops the timer.
        run = level.level != -1 && m_gameData->drawingStateBase().m_tablePauseType == 'N' &&
              (state == 'R' || state == 'S');
    }
    // The timer is set only when absent, so frequent EnableControls calls do not keep restarting
    // the second that is under way.
    if (run && findTimer(kRefreshTimerId) == nullptr)
        setTimer(kRefreshTimerId, 1000, true);
    else if (!run)
        killTimer(kRefreshTimerId);
}

void CTableInformationPanel::onTimerFired(scl::CTimer* timer)
{
    if (timer != nullptr && timer->id() == kRefreshTimerId)
        m_infoText.refresh();
    gui::CWidgetPokerPanel::onTimerFired(timer);
}

} // namespace Poker::forms
