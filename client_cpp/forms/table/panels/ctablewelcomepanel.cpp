/*
 * Greets a player by name in a box over the table and closes it again by itself. The constructor
 * picks the skin node, LoadSkin creates the controls and reads the display time, and InitDialog
 * writes the greeting, starts the closing timer and places the box. The timer, the close button
 * and a press outside the text background all end in ClosePanel. Placement is worked out again on
 * every recalcPosition, because it depends on the current size of the parent widget.
 */
#include "forms/table/panels/ctablewelcomepanel.h"

#include "forms/table/panels/ctableexitpanel.h"
#include "forms/table/window/ctabledialogcommon.h"

#include "cdm/iclientsessionstate.h"
#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "lum/logging/clogger.h"
#include "table/cgamedatahelper.h"
#include "utils/qtpokerutils.h"

#include <QWidget>

#include <algorithm>
#include <string>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
lum::base::logging::CLogger s_welcomeLogger("Client.TableWelcomePanel");
}

// The controls are only created here; their windows come from LoadSkin. The table is borrowed and
// has to outlive the panel, since the loader, the texts and the base size are all read through it.
CTableWelcomePanel::CTableWelcomePanel(CTableDialogCommon* table)
    : gui::CWidgetPokerPanel(table->notificationSink().dataModelPtr(), table->notificationPump(), table,
                             true),
      m_table(table), m_textBackground(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_message(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_closeButton(scl::IButton::createInstance(subsystem(), this))
{
    const CStringUtf8 base = "/table_welcome_panel";
    const auto* helper = dynamic_cast<const gui::CGameDataHelper*>(table->dataHelper());
    // The variant node is taken only when the helper is a CGameDataHelper with the Chinese layout
    // on and the skin really has the node. A null helper or one of another type makes the cast
    // null and leaves the plain path.
    m_skinPath =
        helper != nullptr && helper->m_isChineseLayout && table->resLoader().hasNode(base + "_chinese")
            ? base + "_chinese"
            : base;
}

CTableWelcomePanel::~CTableWelcomePanel()
{
    // Done in this destructor's body, while the control members still exist; they are destroyed
    // right after it.
    destroyWindow();
}

CStringUtf8 CTableWelcomePanel::captionText() const
{
    return getText("dlg.table-welcome-panel.caption");
}

gui::CResLoader& CTableWelcomePanel::resLoader() const
{
    return m_table->resLoader();
}

CLocalizedStringBundle& CTableWelcomePanel::stringBundle() const
{
    return m_table->stringBundle();
}

void CTableWelcomePanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    loadPanelTextBackground(*this, this, *m_textBackground);
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/st_message", 0, CStringUtf8(), *m_message);
    loader.loadButton(this, -1, path + "/btn_close", 11, CStringUtf8(), *m_closeButton,
                      getText("common-string.button.close"));
    CStringUtf8 timeout;
    // Without the attribute m_timeout keeps the value it had.
    if (!loader.getAttribute(path, "timeout", timeout))
        return;
    // Decimal milliseconds; anything else (a skin fault) keeps the default.
    const std::string digits = timeout.toStdString();
    // At most nine digits, so the largest value, 999999999, fits a 32-bit int and std::stoi cannot
    // throw. "2500" gives 2500 ms, while "2.5", "-1" and an empty text go to the warning.
    if (!digits.empty() && digits.size() <= 9 &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; }))
        m_timeout = std::stoi(digits);
    else
        LUM_LOG_WARN(s_welcomeLogger, CStringUtf8("The welcome panel's timeout \"") + timeout +
                                          "\" is not a number; " + CStringUtf8::fromInt64(m_timeout) +
                                          " ms kept");
}

void CTableWelcomePanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    const gui::CGameDataHelperBase* helper = m_table->dataHelper();
    if (helper != nullptr && WIN(m_message.get())->isWindow())
    {
        // The clone gives an object of the right derived type for latestGameState to fill. When
        // that call fails, a fresh clone replaces it, so nothing a failed call may have written is
        // used.
        std::unique_ptr<CClientGameStateBase> state = helper->drawingStateBase().clone();
        if (!helper->latestGameState(*state))
            state = helper->drawingStateBase().clone();
        CStringUtf8 name;
        // The index is checked against the seats because a client without a seat has no valid one.
        if (state->m_clientIdx < state->m_seats.size())
        {
            const CClientSeat& seat = state->m_seats[size_t(state->m_clientIdx)];
            name = utils::pickTranslatedName(seat.m_nick, seat.m_displayName);
        }
        // The seating notice can come before the state that shows the player's seat: the panel
        // then greets the logged-in player by nickname rather than showing no text.
        else if (cdm::IClientSessionState* session = m_table->notificationSink().dataModelPtr())
            name = session->loggedInNick();
        // With no name from either source the message is left as the skin made it.
        if (!name.empty())
            WIN(m_message.get())
                ->setText(lum::base::formatPlaceholders(getText("dlg.table-welcome-panel.message"), name));
    }
    setTimer(kCloseTimer, m_timeout, false);
    placeInsideTable();
}

void CTableWelcomePanel::recalcPosition()
{
    gui::CWidgetPokerPanel::recalcPosition();
    placeInsideTable();
}

void CTableWelcomePanel::placeInsideTable()
{
    // recalcPosition can come before the window exists, and there is nothing to move then.
    if (!isWindow())
        return;
    auto* self = qobject_cast<QWidget*>(WIN(this)->qObject());
    QWidget* area = self != nullptr ? self->parentWidget() : nullptr;
    if (area == nullptr || area->width() <= 0 || area->height() <= 0)
        return;
    // The skin's place is in the table's base size: its centre follows the window's size.
    const scl::CPosition& p = position();
    const scl::CSize base = m_table->baseSize();
    int centreX = p.left() + p.width / 2;
    int centreY = p.top() + p.height / 2;
    if (base.width > 0 && base.height > 0)
    {
        // Only the centre is scaled, not the box. With a base width of 800, an area of 1600 and a
        // box at left 300 of width 200, the centre 400 becomes 800 and the left edge 700. The
        // 64-bit product cannot overflow an int on the way.
        centreX = int(int64_t(centreX) * area->width() / base.width);
        centreY = int(int64_t(centreY) * area->height() / base.height);
    }
    // Cutting the size first keeps the upper bounds below from going negative, which std::clamp
    // needs: its low bound may not exceed its high one.
    const int width = std::min(p.width, area->width());
    const int height = std::min(p.height, area->height());
    const int left = std::clamp(centreX - width / 2, 0, area->width() - width);
    const int top = std::clamp(centreY - height / 2, 0, area->height() - height);
    self->setGeometry(left, top, width, height);
}

void CTableWelcomePanel::onTimerFired(scl::CTimer* timer)
{
    if (timer != nullptr && timer->id() == kCloseTimer)
    {
        // Stopped before closing, so the timer cannot ask for a second close.
        killTimer(kCloseTimer);
        ClosePanel(0);
        return;
    }
    gui::CWidgetPokerPanel::onTimerFired(timer);
}

void CTableWelcomePanel::mousePressed(const scl::CPoint& pos, bool /*left*/, bool /*right*/)
{
    // A press on the text leaves the panel open. If the skin gave no background window, a press
    // anywhere closes it.
    if (WIN(m_textBackground.get())->isWindow() && WIN(m_textBackground.get())->windowRect().contains(pos))
        return;
    ClosePanel(0);
}

void CTableWelcomePanel::buttonClicked(scl::IButton* button)
{
    // The button's control id is passed on as the closing code; the timer and the outside press
    // pass 0.
    if (button != nullptr)
        ClosePanel(WIN(button)->ctrlID());
}

} // namespace Poker::forms
