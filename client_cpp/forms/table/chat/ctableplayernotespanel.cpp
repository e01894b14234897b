/*
 * Edits the note on one player and keeps it in step with the notes service. selectPlayer stores
 * the pending edit, loads the other note and updates the controls; a user edit starts the save
 * timer, and that active timer is also the mark that something is unsaved. Showing the panel opens
 * a player selection panel, whose result function calls back into selectPlayer. That panel is held
 * by a raw pointer, which has to be cleared when it unregisters.
 */
#include "forms/table/chat/ctableplayernotespanel.h"

#include "forms/table/chat/ctableplayerselectionpanel.h"
#include "forms/table/chat/playernotesservice.h"

#include "gui/base/cresloader.h"
#include "table/cgamedatahelperbase.h"
#include "utils/ichatservices.h"
#include "utils/qtpokerutils.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

CTablePlayerNotesPanel::CTablePlayerNotesPanel(cdm::IClientSessionState* dataModel,
                                               cc::CNotificationPump* pump, gui::IPokerDialog* owner,
                                               gui::CGameDataHelperBase* gameData,
                                               const CStringUtf8& skinPath, int formTag)
    : gui::CWidgetPokerPanel(dataModel, pump, nullptr, false), m_dataModel(dataModel), m_owner(owner),
      m_gameData(gameData), m_skinPath(skinPath), m_formTag(formTag),
      m_noteEdit(scl::IRichEdit::createInstance(subsystem(), this)),
      m_deleteButton(scl::IButton::createInstance(subsystem(), this)),
      m_notesLabel(scl::IStatic::createInstance(subsystem(), nullptr))
{
}

CTablePlayerNotesPanel::~CTablePlayerNotesPanel()
{
    // The selection panel goes first, because its result function captures this object.
    destroyPanel(m_playerSelection);
    destroyWindow();
}

gui::CResLoader& CTablePlayerNotesPanel::resLoader() const
{
    return m_owner->resLoader();
}

CLocalizedStringBundle& CTablePlayerNotesPanel::stringBundle() const
{
    return m_owner->stringBundle();
}

bool CTablePlayerNotesPanel::isAnonymousTable() const
{
    // Without game data the table counts as not anonymous.
    return m_gameData != nullptr && (m_gameData->tableInfo().m_flags & kAnonymousTable) != 0;
}

void CTablePlayerNotesPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    // The label is optional in the skin and is loaded only if its node is there.
    if (checkControlNode("/lbl_notes", WIN(m_notesLabel.get())))
        loader.loadStatic(this, -1, m_skinPath + "/lbl_notes", 0,
                          gui::IPokerDialog::getText("dlg.tables-note-panel.lbl-note"), *m_notesLabel);
    loader.loadRichEdit(this, kNoteEditId, m_skinPath + "/note_window", 0, *m_noteEdit, {"text"});
    const CStringUtf8 deleteText = gui::IPokerDialog::hasText("dlg.table.btn-delete-note")
                                       ? gui::IPokerDialog::getText("dlg.table.btn-delete-note")
                                       : gui::IPokerDialog::getText("common-string.button.reset");
    loader.loadButton(this, kDeleteId, m_skinPath + "/btnreset", 3, CStringUtf8(), *m_deleteButton,
                      deleteText);
    m_noteEdit->setTextSelectable(false);
    // A selection panel opened under the previous skin is dropped; the next show creates one from
    // the current m_skinPath.
    destroyPanel(m_playerSelection);
}

void CTablePlayerNotesPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    // Player id 0 means nobody is selected, so there is no one to attach a note to and both
    // controls are disabled.
    const bool enabled = m_playerId != 0 && !isAnonymousTable();
    if (WIN(m_noteEdit.get())->isWindow())
        WIN(m_noteEdit.get())->setEnabled(enabled);
    if (WIN(m_deleteButton.get())->isWindow())
        WIN(m_deleteButton.get())->setEnabled(enabled);
}

void CTablePlayerNotesPanel::setNoteText(const CStringUtf8& text)
{
    // The flag makes richEditTextChanged ignore changes made by the program. Without it, loading a
    // stored note would start the save timer and count as a user edit.
    m_settingText = true;
    m_noteEdit->clear();
    if (!text.empty())
        m_noteEdit->insertText(0, text);
    m_settingText = false;
}

void CTablePlayerNotesPanel::selectPlayer(uint32_t playerId)
{
    // Picking the same player again must not reload the stored note over text that is still being
    // typed.
    if (playerId == m_playerId)
        return;
    // Must run before m_playerId changes, since saveNote files the text under the current id. With
    // 12 selected and 15 picked, the edit is stored for 12, and only then is the note on 15
    // loaded.
    saveNote();
    m_playerId = playerId;
    CStringUtf8 text;
    playerNotesService().findPlayerNote(playerId, text);
    setNoteText(text);
    EnableControls();
}

void CTablePlayerNotesPanel::notifyNoteChanged()
{
    if (utils::IChatServices* services = utils::chatServices())
        services->pushNotification(kNoteChanged, m_playerId);
}

// Does nothing unless the save timer is active, so callers may call it at any time without writing
// an unchanged note.
void CTablePlayerNotesPanel::saveNote()
{
    scl::CTimer* timer = findTimer(kSaveTimerId);
    if (timer == nullptr || !timer->isActive())
        return;
    // Stopping the timer clears the unsaved mark, so a following selectPlayer or formClosed does
    // not write the same text twice.
    killTimer(kSaveTimerId);
    if (m_playerId == 0)
        return;
    // The nick comes from the player's current seat and stays empty if the player no longer sits
    // at the table; the note is passed on either way.
    CStringUtf8 nick;
    if (m_gameData != nullptr)
        for (const Poker::CClientSeat& seat : m_gameData->drawingStateBase().m_seats)
            if (seat.m_playerId == m_playerId)
            {
                nick = utils::pickTranslatedName(seat.m_nick, seat.m_displayName);
                break;
            }
    if (playerNotesService().setPlayerNote(m_playerId, nick, m_noteEdit->textWithImageNames()))
        notifyNoteChanged();
}

void CTablePlayerNotesPanel::deleteNote()
{
    setNoteText(CStringUtf8());
    CStringUtf8 text;
    // Windows are told only if a note was found and its removal succeeded. With no player
    // selected, just the text is cleared.
    if (m_playerId != 0 && playerNotesService().findPlayerNote(m_playerId, text) &&
        playerNotesService().removePlayerNote(m_playerId))
        notifyNoteChanged();
    // Drops an edit still waiting to be saved; otherwise the timer would later call saveNote for
    // the player whose note was just deleted.
    killTimer(kSaveTimerId);
}

void CTablePlayerNotesPanel::richEditTextChanged(scl::IRichEdit* sender)
{
    if (sender == m_noteEdit.get() && !m_settingText)
        setTimer(kSaveTimerId, kSaveDelayMs, false);
}

void CTablePlayerNotesPanel::onTimerFired(scl::CTimer* timer)
{
    if (timer != nullptr && timer->id() == kSaveTimerId)
    {
        // The save timer is handled entirely here, and other timers go to the base class.
        saveNote();
        return;
    }
    gui::CWidgetPokerPanel::onTimerFired(timer);
}

void CTablePlayerNotesPanel::buttonClicked(scl::IButton* button)
{
    if (button == m_deleteButton.get())
        deleteNote();
}

void CTablePlayerNotesPanel::formClosed(int result)
{
    // Saving needs the text and the player id, so it comes before the base class closes the form;
    // no member is used after that call.
    saveNote();
    destroyPanel(m_playerSelection);
    gui::CWidgetPokerPanel::formClosed(result);
}

// Only asks the panel to close. The pointer is cleared in unregisterPokerDialog, not here.
void CTablePlayerNotesPanel::closePlayerSelection()
{
    if (m_playerSelection != nullptr)
        m_playerSelection->ClosePanel(0);
}

void CTablePlayerNotesPanel::unregisterPokerDialog(gui::IPokerDialog* dialog, const CStringUtf8& id,
                                                   int result)
{
    // The cast is needed to compare a panel pointer with a dialog pointer. Clearing the member
    // keeps later calls from using a closed panel and lets the next show create a new one.
    if (m_playerSelection != nullptr && dialog == dynamic_cast<gui::IPokerDialog*>(m_playerSelection))
        m_playerSelection = nullptr;
    gui::CPokerDialogsHolder::unregisterPokerDialog(dialog, id, result);
}

// Ties the selection panel to this one's visibility: hiding closes it, and showing reuses the open
// one or creates it. The base call comes first, as the rest needs the window to exist.
void CTablePlayerNotesPanel::showWindowImmediately(bool show)
{
    gui::CWidgetPokerPanel::showWindowImmediately(show);
    if (!isWindow())
        return;
    if (!show)
    {
        closePlayerSelection();
        return;
    }
    if (m_playerSelection != nullptr)
    {
        m_playerSelection->PanelShown();
        return;
    }
    if (isAnonymousTable())
        return;
    scl::IWindow* root = rootWindow(false);
    const CStringUtf8 path = m_skinPath + "/players-list";
    // Copied so that the new panel starts with its check mark on the player whose note is being
    // shown.
    const uint32_t preselected = m_playerId;
    m_playerSelection = createPanel(
        root != nullptr ? root : this,
        [this, path, preselected]() -> gui::IPokerPanel*
        {
            return new CTablePlayerSelectionPanel(
                m_dataModel, m_notificationPump, this, m_owner, m_gameData, preselected,
                [this](uint32_t id) { selectPlayer(id); }, path, m_formTag);
        },
        true, true);
    if (m_playerSelection == nullptr)
        return;
    // Places the list beneath this panel's parent window in the stacking order, if both are
    // windows.
    if (scl::IWindow* parent = parentWindow(false))
        if (auto* window = dynamic_cast<scl::IWindow*>(m_playerSelection))
            window->stackUnder(parent);
    m_playerSelection->PanelShown();
}

} // namespace Poker::forms
