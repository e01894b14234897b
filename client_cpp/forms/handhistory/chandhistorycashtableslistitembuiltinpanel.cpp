/*
 * Puts a replay button into a row of a hand history list and reports a click with the row's id.
 * The base panel's start and close steps run with the owner holder's flag cleared, which
 * withOwnerFlagCleared restores whatever happens. A click does not call back directly: it posts
 * copies of the callback and the id, so the call needs nothing from the panel when it runs.
 */
#include "forms/handhistory/chandhistorycashtableslistitembuiltinpanel.h"

#include "forms/formskin.h"
#include "gui/base/cresloader.h"
#include "gui/cpokerdialogsholder.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{
constexpr unsigned kRowReplayButtonFlags = 0x0B;
} // namespace

CHandHistoryCashTablesListItemBuiltInPanel::CHandHistoryCashTablesListItemBuiltInPanel(
    cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, gui::CPokerDialogsHolder* owner,
    const CStringUtf8& skinPath, uint32_t rowId, std::function<void(uint32_t)> replay)
    : gui::CWidgetPokerPanel(dataModel, pump, owner, false), m_skinPath(skinPath), m_rowId(rowId),
      m_replay(std::move(replay)), m_btnReplay(scl::IButton::createInstance(0, this))
{
    // The hand history dialog deletes its row panels; closing one never does.
    m_deleteOnClose = false;
}

CHandHistoryCashTablesListItemBuiltInPanel::~CHandHistoryCashTablesListItemBuiltInPanel()
{
    // The windows are closed here, while m_btnReplay still exists.
    CHandHistoryCashTablesListItemBuiltInPanel::destroyWindow();
}

CStringUtf8 CHandHistoryCashTablesListItemBuiltInPanel::skinPath() const
{
    // An empty path selects the default skin node; the button is looked up below whichever path
    // results.
    return m_skinPath.empty() ? CStringUtf8("/hand_history_cash_tables_list_builtin_panel") : m_skinPath;
}

CStringUtf8 CHandHistoryCashTablesListItemBuiltInPanel::placementKey() const
{
    // Rows can share a skin path, so the row id keeps their keys apart: path "/row" and row 7 give
    // "/row_7".
    return skinPath() + "_" + CStringUtf8::fromUInt32(m_rowId, 10);
}

gui::CResLoader& CHandHistoryCashTablesListItemBuiltInPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CHandHistoryCashTablesListItemBuiltInPanel::stringBundle() const
{
    return clientStrings();
}

template <typename Step> void CHandHistoryCashTablesListItemBuiltInPanel::withOwnerFlagCleared(Step&& step)
{
    // Without an owner there is no flag to guard, and the step simply runs.
    if (m_ownerHolder == nullptr)
    {
        step();
        return;
    }
    // Afterwards the flag is set to true rather than to its earlier value, so it should be set on
    // entry, and a nested use would set it again before the outer step has ended.
    m_ownerHolder->setHolderFlag(false);
    try
    {
        step();
    }
    catch (...)
    {
        // A step that throws must not leave the owner's flag cleared; the exception still goes on
        // to the caller.
        m_ownerHolder->setHolderFlag(true);
        throw;
    }
    m_ownerHolder->setHolderFlag(true);
}

void CHandHistoryCashTablesListItemBuiltInPanel::InitDialog()
{
    withOwnerFlagCleared([this] { gui::CWidgetPokerPanel::InitDialog(); });
}

void CHandHistoryCashTablesListItemBuiltInPanel::formClosed(int result)
{
    withOwnerFlagCleared([this, result] { gui::CWidgetPokerPanel::formClosed(result); });
}

void CHandHistoryCashTablesListItemBuiltInPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    // The text shows only when the skin's button has "useText".
    const CStringUtf8 text = gui::CSkinLS::getText("dlg.hands-history.button.replay");
    resLoader().loadButton(this, kReplayId, skinPath() + "/btn-replay", kRowReplayButtonFlags, CStringUtf8(),
                           *m_btnReplay, text);
    // The tooltip names the action even when the skin shows the button without text.
    scl::CTRL(m_btnReplay.get())->setToolTip(text);
}

void CHandHistoryCashTablesListItemBuiltInPanel::destroyWindow()
{
    // The button's window goes before the panel's own, and only if it was ever created.
    if (m_btnReplay && scl::WIN(m_btnReplay.get())->isWindow())
        scl::WIN(m_btnReplay.get())->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

void CHandHistoryCashTablesListItemBuiltInPanel::buttonClicked(scl::IButton* button)
{
    if (button == nullptr)
        return;
    if (scl::WIN(button)->ctrlID() != kReplayId)
    {
        showInformation("Not implemented yet!", scl::WIN(button)->text());
        return;
    }
    // Local copies keep this out of the posted lambda. The callback may lead to this very row
    // being deleted, which is harmless once the click handler has returned.
    const std::function<void(uint32_t)> replay = m_replay;
    const uint32_t rowId = m_rowId;
    postCall(
        [replay, rowId]
        {
            // Calling an empty std::function throws, so a row built without a callback ignores the
            // click.
            if (replay)
                replay(rowId);
        },
        false);
}

} // namespace Poker::forms
