/*
 * Asks for confirmation before a table is left, offering the lobby, leaving or cancelling. The
 * lobby and leave buttons do no work of their own: buttonClicked() posts a call that presses the
 * table window's button with the same control id, then closes the panel. Cancel, or a press
 * outside the text background, just closes it.
 */
#include "forms/table/panels/ctableexitpanel.h"

#include "forms/table/window/ctabledialogcommon.h"

#include "gui/base/cresloader.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

// Without the node the background gets no window, so callers must check isWindow() before using
// it. When there is a logo window, the background is placed beneath it so that the logo stays
// visible.
void loadPanelTextBackground(gui::IPokerDialog& panel, scl::IWindow* parent, scl::IStatic& background)
{
    gui::CResLoader& loader = panel.resLoader();
    const CStringUtf8 path = panel.skinPath() + "/st_text_bg";
    if (!loader.hasNode(path))
        return;
    loader.loadStatic(parent, -1, path, 0, CStringUtf8(), background);
    if (panel.logoStatic() != nullptr && WIN(panel.logoStatic())->isWindow())
        WIN(&background)->stackUnder(WIN(panel.logoStatic()));
}

CTableExitPanel::CTableExitPanel(CTableDialogCommon* table)
    : gui::CWidgetPokerPanel(table->notificationSink().dataModelPtr(), table->notificationPump(), table,
                             true),
      m_table(table), m_textBackground(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_message(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_lobbyButton(scl::IButton::createInstance(subsystem(), this)),
      m_leaveButton(scl::IButton::createInstance(subsystem(), this)),
      m_cancelButton(scl::IButton::createInstance(subsystem(), this))
{
}

// Destroys the window while the label and button members still exist; they go after this body.
CTableExitPanel::~CTableExitPanel()
{
    destroyWindow();
}

CStringUtf8 CTableExitPanel::captionText() const
{
    return getText("dlg.table-exit-panel.caption");
}

gui::CResLoader& CTableExitPanel::resLoader() const
{
    return m_table->resLoader();
}

CLocalizedStringBundle& CTableExitPanel::stringBundle() const
{
    return m_table->stringBundle();
}

void CTableExitPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    loadPanelTextBackground(*this, this, *m_textBackground);
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // The message is optional in the skin, and word wrap is set only once the label has been
    // loaded.
    if (loader.hasNode(path + "/st_text"))
    {
        loader.loadStatic(this, -1, path + "/st_text", 0, m_table->leaveConfirmationText(), *m_message);
        m_message->setWordWrap(true);
    }
    loader.loadButton(this, kLobbyId, path + "/btn_lobby", 11, getText("dlg.table-exit-panel.btn-view-lobby"),
                      *m_lobbyButton);
    loader.loadButton(this, kLeaveId, path + "/btn_leave", 11,
                      getText("dlg.table-exit-panel.btn-leave-table"), *m_leaveButton);
    loader.loadButton(this, kCancelId, path + "/btn_cancel", 11, getText("common-string.button.cancel"),
                      *m_cancelButton);
}

void CTableExitPanel::mousePressed(const scl::CPoint& pos, bool /*left*/, bool /*right*/)
{
    // In a skin without the text background there is no rectangle to test, so a press closes
    // nothing.
    if (WIN(m_textBackground.get())->isWindow() && !WIN(m_textBackground.get())->windowRect().contains(pos))
        ClosePanel(0);
}

void CTableExitPanel::buttonClicked(scl::IButton* button)
{
    if (button == nullptr)
        return;
    scl::IButton* forwarded = nullptr;
    if (button == m_lobbyButton.get() || button == m_leaveButton.get())
        forwarded = button;
    else if (button != m_cancelButton.get())
        return;
    if (forwarded != nullptr)
    {
        // The table window hears the button after the panel has closed.
        CTableDialogCommon* table = m_table;
        // The id is read now and captured by value with the table pointer, so the posted call
        // needs neither the panel nor its button, which may be gone when it runs.
        const int id = WIN(forwarded)->ctrlID();
        table->postCall(
            [table, id]
            {
                // The first child button of the table with the same id is used; if there is none,
                // nothing happens. The leave answer is set before the click so that the table's
                // handler already finds it.
                for (scl::IWindow* child : table->childWindows())
                    if (auto* own = dynamic_cast<scl::IButton*>(child);
                        own != nullptr && child->ctrlID() == id)
                    {
                        // The panel asked the leave question: its Leave table is the Yes.
                        if (id == kLeaveId)
                            table->setLeaveAnswered();
                        table->buttonClicked(own);
                        return;
                    }
            },
            true);
    }
    ClosePanel(0);
}

} // namespace Poker::forms
