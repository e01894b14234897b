// The poker window's prize messages: the server's gold-hand scenario opens the gold-hand page over
// the table, its win text is shown in a box unless the page tells it itself; a jackpot won at the
// table is told in a box.
#include "forms/table/panels/cgoldhandtablepanel.h"
#include "forms/table/window/ctabledialog.h"

#include "cdm/cnotification.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "utils/pokerformatter.h"

#include <QString>
#include <QStringList>

#include <exception>
#include <list>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// The two notification codes this window handles itself in onNTCustomTextMessage; a notification
// with another code goes on to the common window.
constexpr int kGoldHandScenarioText = 1601;
constexpr int kGoldHandWonText = 1610;

lum::base::logging::CLogger s_goldHandLogger("Client.Table.GoldHand");

} // namespace

// Asks m_panels rather than m_goldHandPanel, so a panel that has left the list no longer counts as
// open.
bool CTableDialog::hasGoldHandPanel() const
{
    for (gui::IPokerPanel* panel : m_panels)
        if (panelKind(panel) == ETablePanelKind::goldHand)
            return true;
    return false;
}

void CTableDialog::destroyGoldHandPanels()
{
    // The loop walks a copy because removing a panel from m_panels erases the node the iteration
    // would be standing on.
    const std::list<gui::IPokerPanel*> copy = m_panels;
    for (gui::IPokerPanel* panel : copy)
        if (panelKind(panel) == ETablePanelKind::goldHand)
        {
            m_panels.remove(panel);
            gui::IPokerDialog::destroyPanel(panel);
        }
}

void CTableDialog::showGoldHandPanel(const CStringUtf8& text)
{
    // A new text replaces the panel of the previous one, so two gold-hand pages do not lie over
    // the table together.
    destroyGoldHandPanels();
    auto* panel = new CGoldHandTablePanel(*this, text);
    gui::CResLoader& loader = panel->resLoader();
    // Both sizes are read before UpdateResLoaderScale, so that setScaling can put them back after
    // the load and the window's scale serves this load alone.
    const scl::CSize designSize = loader.designSize();
    const scl::CSize targetSize = loader.targetSize();
    UpdateResLoaderScale(loader);
    try
    {
        loader.loadControl(this, -1, 0, panel);
    }
    catch (const std::exception& e)
    {
        LUM_LOG_ERROR(s_goldHandLogger, CStringUtf8("The gold hand panel did not load: ") + e.what());
        showError(errorText(e), "Kav Poker");
        if (panel->isWindow())
            panel->closeForm(-1);
    }
    loader.setScaling(designSize, targetSize);
    if (!panel->isWindow())
    {
        gui::IPokerPanel* unplaced = panel;
        gui::IPokerDialog::destroyPanel(unplaced);
        return;
    }
    m_panels.push_back(panel);
    m_goldHandPanel = panel;
    m_goldHandWidget = panel->qObject();
    // Remembers the game the panel was opened in, or 0 when there is no data helper to ask.
    m_goldHandGameId = m_dataHelper ? drawingState().m_gameId : 0;
    panel->PanelShown();
}

void CTableDialog::releaseGoldHandPanel()
{
    // A panel that closed has deleted itself with its widget.
    gui::IPokerPanel* panel = m_goldHandPanel;
    // Cleared before the checks, so a second call finds null and returns at once.
    m_goldHandPanel = nullptr;
    if (panel == nullptr || m_goldHandWidget.isNull())
        return;
    m_panels.remove(panel);
    gui::IPokerDialog::destroyPanel(panel);
}

void CTableDialog::showGoldHandWonMessage(const CStringUtf8& text)
{
    if (hasGoldHandPanel())
        return;
    // The amount is the last field and the winner stands before it: "Bob|2500" gives the winner
    // Bob and the amount 2500. A text without a separator yields one field and is dropped without
    // a box.
    QStringList fields = QString::fromUtf8(text.c_str()).split(QLatin1Char('|'));
    if (fields.size() < 2)
        return;
    bool number = false;
    // A last field that is not a whole decimal number, or is zero or negative, shows nothing.
    const qlonglong amount = fields.takeLast().toLongLong(&number, 10);
    if (!number || amount <= 0)
        return;
    const CStringUtf8 winner(fields.join(QString()).toUtf8().constData());
    const CStringUtf8 message =
        lum::base::formatPlaceholders(getString("info-message.player-won-gold-hand"), winner,
                                      utils::formatFunds(amount, 'R', true, true, false));
    showInformation(message, getText("dlg.win-game.label-message"), scl::IForm::emptyCallback);
}

void CTableDialog::onNTCustomTextMessage(const cdm::CNotification* notification)
{
    const uint32_t objectId = notification->getObjectId();
    switch (notification->getIntParam())
    {
    case kGoldHandWonText:
        // A win text with object id 0 is taken by a window whatever its table; the scenario text
        // below must name this very table.
        if (objectId == 0 || objectId == m_tableInfo.m_tableId)
            showGoldHandWonMessage(notification->getTag());
        return;
    case kGoldHandScenarioText:
        if (objectId == m_tableInfo.m_tableId)
            showGoldHandPanel(notification->getTag());
        return;
    default:
        CTableDialogCommon::onNTCustomTextMessage(notification);
    }
}

void CTableDialog::onNTJackpotAwarded(const cdm::CNotification* notification)
{
    showInformation(notification->getTag(), getText("dlg.table.jackpot-awarded-caption"),
                    scl::IForm::emptyCallback);
}

} // namespace Poker::forms
