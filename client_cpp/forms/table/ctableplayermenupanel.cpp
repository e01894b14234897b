/*
 * Shows a panel about one player at the table, with his name and stack, a private note, colour
 * labels, and options to hide his avatar or block and report his chat. LoadSkin gives windows to
 * the controls the skin has, InitDialog then fills them from the table's state, and clicks run the
 * table's own menu commands, after which the panel reads the state back. The note is different: it
 * is stored only when the panel closes. The player is held by id and his seat is looked up again
 * at each use, since he may leave while the panel is open. Controls whose skin node is optional
 * are tested for a window before use.
 */
#include "forms/table/ctableplayermenupanel.h"

#include "forms/table/chat/playernotesservice.h"
#include "forms/table/ctabledialogcommon.h"
#include "forms/table/ctableexitpanel.h"
#include "forms/table/itableroadservices.h"
#include "forms/table/itablewindowservices.h"

#include "gamestate/cclientgamestatebase.h"
#include "gui/base/cresloader.h"
#include "gui/table/cgamedatahelperbase.h"
#include "lum/base/conversions.h"
#include "utils/ichatservices.h"
#include "utils/qtpokerutils.h"

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Returned by seat() when the player has no seat; callers compare with it before indexing the
// seats.
constexpr uint64_t kPlayerMenuNoSeat = 255;
constexpr int kPlayerMenuNoteChanged = 61;
// The table window's menu commands the panel's options run.
constexpr int kPlayerMenuHideAvatarCommand = 41695;
constexpr int kPlayerMenuHidePopupCommand = 41708;
constexpr int kPlayerMenuBlockChatCommand = 41709;
constexpr int kPlayerMenuRemoveBacklightCommand = 41697;
// A seat whose player has cash at the table.
constexpr uint32_t kPlayerMenuSeatHasCash = 0x2;

// The control objects exist from the constructor on, so a non-null pointer does not show that the
// skin supplied the control; isWindow does.
bool hasPlayerMenuWindow(const scl::IWindow* window)
{
    return window != nullptr && window->isWindow();
}

} // namespace

// The table must not be null, as the base class initialiser already uses it, and it must outlive
// the panel, which keeps the bare pointer. The controls are only created here; LoadSkin loads them
// from the skin.
CTablePlayerMenuPanel::CTablePlayerMenuPanel(CTableDialogCommon* table, uint32_t playerId, bool reportAllowed,
                                             std::function<void(uint64_t)> report)
    : gui::CWidgetPokerPanel(table->notificationSink().dataModelPtr(), table->notificationPump(), table,
                             true),
      m_table(table), m_playerId(playerId), m_reportAllowed(reportAllowed), m_report(std::move(report)),
      m_textBackground(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_nick(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_stack(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_noteCaption(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_labelsCaption(scl::IStatic::createInstance(subsystem(), nullptr)),
      m_note(scl::IRichEdit::createInstance(subsystem(), this)),
      m_clearLabel(scl::IButton::createInstance(subsystem(), this)),
      m_blockButton(scl::IButton::createInstance(subsystem(), this)),
      m_reportButton(scl::IButton::createInstance(subsystem(), this)),
      m_closeButton(scl::IButton::createInstance(subsystem(), this)),
      m_hideAvatar(scl::ICheckBox::createInstance(subsystem(), this)),
      m_blockChat(scl::ICheckBox::createInstance(subsystem(), this)),
      m_blockPopup(scl::ICheckBox::createInstance(subsystem(), this))
{
    // The name is taken now because formClosed needs it to store the note even if the player has
    // left by then. If he has no seat at this point the name stays empty and no note is stored.
    const uint64_t at = seat();
    if (at != kPlayerMenuNoSeat)
    {
        const CClientSeat& s = m_table->dataHelper()->drawingStateBase().m_seats[at];
        m_displayName = utils::pickTranslatedName(s.m_nick, s.m_displayName);
    }
}

CTablePlayerMenuPanel::~CTablePlayerMenuPanel()
{
    // The window goes while the control members still exist; they are destroyed only after this
    // body ends.
    destroyWindow();
}

CStringUtf8 CTablePlayerMenuPanel::captionText() const
{
    return getText("dlg.table.context-menu.player-menu-caption");
}

gui::CResLoader& CTablePlayerMenuPanel::resLoader() const
{
    return m_table->resLoader();
}

CLocalizedStringBundle& CTablePlayerMenuPanel::stringBundle() const
{
    return m_table->stringBundle();
}

// A result other than kPlayerMenuNoSeat also proves that the table has a data helper and that the
// index is in range. The constructor and refreshUserInfo rely on this and test neither again.
uint64_t CTablePlayerMenuPanel::seat() const
{
    const gui::CGameDataHelperBase* helper = m_table->dataHelper();
    if (helper == nullptr || m_playerId == 0)
        return kPlayerMenuNoSeat;
    const CClientGameStateBase& state = helper->drawingStateBase();
    const uint64_t at = state.findSeatByPlayerId(m_playerId);
    // Any index at or past the seat count becomes kPlayerMenuNoSeat, so with 6 seats only 0 to 5
    // pass.
    return at < state.m_seats.size() ? at : kPlayerMenuNoSeat;
}

// Finds the label by comparing the player's backlight colour with the colour of each label
// command, and the first match wins. The result -1 covers both no backlight and a colour that no
// label has; EnableControls tells the two apart.
int CTablePlayerMenuPanel::selectedLabelId() const
{
    uint32_t color = 0;
    if (!m_table->getPlayerAvatarBacklight(m_playerId, color))
        return -1;
    for (int id = kFirstLabelId; id < kFirstLabelId + kLabelCount; ++id)
        if (m_table->backlightColor(id) == color)
            return id;
    return -1;
}

scl::IWindow* CTablePlayerMenuPanel::control(int id) const
{
    for (scl::IWindow* child : childWindows())
        if (child->ctrlID() == id)
            return child;
    return nullptr;
}

// InitDialog puts this into the note as ordinary text, so formClosed has to compare against it to
// avoid storing it as a note.
CStringUtf8 CTablePlayerMenuPanel::placeholder() const
{
    return hasText("dlg.table.seat-menu.player-note-placeholder")
               ? getText("dlg.table.seat-menu.player-note-placeholder")
               : CStringUtf8();
}

void CTablePlayerMenuPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    loadPanelTextBackground(*this, this, *m_textBackground);
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    if (loader.hasNode(path + "/user-info-panel"))
    {
        loader.loadStatic(this, 40132, path + "/user-info-panel/player-nick", 0, CStringUtf8(), *m_nick);
        if (loader.hasNode(path + "/user-info-panel/player-stack"))
            loader.loadStatic(this, -1, path + "/user-info-panel/player-stack", 0, CStringUtf8(), *m_stack);
    }
    if (loader.hasNode(path + "/note_window"))
    {
        if (loader.hasNode(path + "/note-caption"))
            loader.loadStatic(this, -1, path + "/note-caption", 0,
                              getText("dlg.table.context-menu.player-note"), *m_noteCaption);
        loader.loadRichEdit(this, kNoteId, path + "/note_window", 0, *m_note, {"text"});
        m_note->setTextColorIndex(0);
    }
    loader.loadStatic(this, -1, path + "/color-labels-caption", 0,
                      getText("dlg.table.context-menu.backlight-avatar"), *m_labelsCaption);
    loader.loadButton(this, kClearLabelId, path + "/btn-clear-color-label", 0,
                      getText("dlg.table.context-menu.backlight-avatar.disable"), *m_clearLabel);
    scl::CTRL(m_clearLabel.get())->setToolTip(getText("dlg.table.context-menu.backlight-avatar.disable"));
    // Loading the skin again rebuilds the labels instead of adding a second set.
    m_labels.clear();
    for (int n = 1; n <= kLabelCount; ++n)
    {
        const CStringUtf8 node = path + "/chk-color-label-" + CStringUtf8::fromInt32(n);
        // The first gap ends the labels: with nodes 1, 2 and 4 only two are made. This keeps the
        // ids consecutive from kFirstLabelId.
        if (!loader.hasNode(node))
            break;
        const CStringUtf8 text =
            getText("dlg.table.context-menu.backlight-avatar.color-" + CStringUtf8::fromInt32(n));
        m_labels.emplace_back(scl::ICheckBox::createInstance(subsystem(), this));
        // Node numbers start at 1 and ids at kFirstLabelId, so node 3 gets kFirstLabelId + 2. The
        // same id is later run as the table's command for that colour.
        loader.loadCheckBox(this, kFirstLabelId + n - 1, node, 0, text, *m_labels.back());
        scl::CTRL(m_labels.back().get())->setToolTip(text);
    }
    loader.loadCheckBox(this, kHideAvatarId, path + "/chk-hide-avatar", 0,
                        getText("dlg.table.context-menu.hide-avatar"), *m_hideAvatar);
    if (loader.hasNode(path + "/chk-block-messages"))
        loader.loadCheckBox(this, kBlockChatId, path + "/chk-block-messages", 0,
                            getText("dlg.table.context-menu.block-player-chat-messages"), *m_blockChat);
    if (loader.hasNode(path + "/chk-block-popup-messages"))
        loader.loadCheckBox(this, kBlockPopupId, path + "/chk-block-popup-messages", 0,
                            getText("dlg.table.context-menu.block-player-popup-chat-messages"),
                            *m_blockPopup);
    // Loaded without a text because the caption depends on whether the player is blocked;
    // updateBlockCaption sets it next and needs the button loaded.
    loader.loadButton(this, kBlockButtonId, path + "/btn-block-messages", 0, CStringUtf8(), *m_blockButton);
    updateBlockCaption();
    loader.loadButton(this, kReportId, path + "/btn-report-messages", 0,
                      getText("dlg.table.context-menu.report-player-chat-messages"), *m_reportButton);
    scl::CTRL(m_reportButton.get())
        ->setToolTip(getText("dlg.table.context-menu.report-player-chat-messages"));
    loader.loadButton(this, kCloseId, path + "/btn-close", 0, getText("common-string.button.close"),
                      *m_closeButton);
    scl::CTRL(m_closeButton.get())->setToolTip(getText("common-string.button.close"));
    refreshUserInfo();
}

void CTablePlayerMenuPanel::InitDialog()
{
    gui::CWidgetPokerPanel::InitDialog();
    if (hasPlayerMenuWindow(scl::WIN(m_note.get())))
    {
        CStringUtf8 note;
        if (playerNotesService().findPlayerNote(m_playerId, note))
            m_note->appendFormattedText(note);
        // Read back from the control, not copied from the stored note, so that formClosed compares
        // two texts obtained the same way. It must be taken before the placeholder goes in below.
        m_openedNote = m_note->textWithImageNames();
    }
    const int selected = selectedLabelId();
    // With no matching label selected is -1, which leaves each box unchecked.
    for (const auto& box : m_labels)
        box->setCheckState(scl::WIN(box.get())->ctrlID() == selected, false);
    m_hideAvatar->setCheckState(m_table->isPlayerAvatarHidden(m_playerId), false);
    if (hasPlayerMenuWindow(scl::WIN(m_blockChat.get())))
        m_blockChat->setCheckState(m_table->isPlayerChatBlocked(m_playerId), false);
    if (hasPlayerMenuWindow(scl::WIN(m_blockPopup.get())))
        m_blockPopup->setCheckState(m_table->isPlayerPopupChatHidden(m_playerId), false);
    // Only an empty note gets the placeholder. The recorded opening text stays that of the empty
    // note, so typing a first note counts as a change.
    if (hasPlayerMenuWindow(scl::WIN(m_note.get())) && m_note->textLength() == 0 && !placeholder().empty())
    {
        m_note->appendFormattedText(placeholder());
    }
}

// If the player has left, the texts keep what they last showed.
void CTablePlayerMenuPanel::refreshUserInfo()
{
    const uint64_t at = seat();
    if (at == kPlayerMenuNoSeat)
        return;
    const gui::CGameDataHelperBase& helper = *m_table->dataHelper();
    const CClientSeat& s = helper.drawingStateBase().m_seats[at];
    if (hasPlayerMenuWindow(scl::WIN(m_nick.get())))
        scl::WIN(m_nick.get())
            ->setText(
                lum::base::formatPlaceholders(getText("dlg.mainlobby.player-nick-label"), m_displayName));
    // The stack is written only while the seat's cash flag is set; otherwise the previous text
    // stays.
    if (hasPlayerMenuWindow(scl::WIN(m_stack.get())) && (s.m_stateFlags & kPlayerMenuSeatHasCash) != 0)
        scl::WIN(m_stack.get())
            ->setText(lum::base::formatPlaceholders(getText("dlg.table.player-menu.stack"),
                                                    helper.formatFunds(s.m_cash)));
}

// The caption names what a click will do, not the current state: a blocked player gives the
// unblock text. Call it after each command that may change the block.
void CTablePlayerMenuPanel::updateBlockCaption()
{
    scl::WIN(m_blockButton.get())
        ->setText(getText(m_table->isPlayerChatBlocked(m_playerId)
                              ? "dlg.table.context-menu.unblock-player-chat-messages"
                              : "dlg.table.context-menu.block-player-chat-messages"));
}

void CTablePlayerMenuPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    // The controls below are used without a test of their own, so nothing is done before the panel
    // has a window.
    if (!isWindow())
        return;
    const bool loggedIn = m_table->isPlayerLoggedIn();
    if (hasPlayerMenuWindow(scl::WIN(m_note.get())))
    {
        scl::WIN(m_note.get())->setEnabled(loggedIn);
        if (hasPlayerMenuWindow(scl::WIN(m_noteCaption.get())))
            scl::WIN(m_noteCaption.get())->setEnabled(loggedIn);
    }
    uint32_t color = 0;
    const bool anyBacklight = m_table->getPlayerAvatarBacklight(m_playerId, color);
    // A backlight in a colour that no label offers gives -1 here but can still be cleared, hence
    // the second test.
    scl::WIN(m_clearLabel.get())->setEnabled(loggedIn && (selectedLabelId() != -1 || anyBacklight));
    for (const auto& box : m_labels)
        scl::WIN(box.get())->setEnabled(loggedIn);
    // Reporting passes a seat, so it needs the player still seated as well as a report still
    // allowed.
    scl::WIN(m_reportButton.get())->setEnabled(seat() != kPlayerMenuNoSeat && m_reportAllowed);
}

// The handlers pass 0, which is not a label id, to clear all of them.
void CTablePlayerMenuPanel::uncheckLabelsExcept(int id)
{
    for (const auto& box : m_labels)
        if (scl::WIN(box.get())->ctrlID() != id)
            box->setCheckState(false, false);
}

// The command receives only the player and no wanted value, so it runs just when the table's state
// differs from the wanted one. A box that already agrees with the table causes no command.
void CTablePlayerMenuPanel::setPlayerFlag(int commandId, bool current, bool wanted)
{
    if (current != wanted)
        m_table->runPlayerMenuCommand(commandId, m_playerId);
}

void CTablePlayerMenuPanel::checkBoxStateChanged(scl::ICheckBox* box)
{
    scl::IWindow* window = scl::WIN(box);
    if (window == nullptr)
        return;
    const int id = window->ctrlID();
    const bool checked = box->checkState();
    if (id >= kFirstLabelId && id < kFirstLabelId + kLabelCount)
    {
        // The labels act as a single choice that can be switched off. With label 2 active,
        // clicking it again removes the backlight and unchecks all; clicking label 3 runs that
        // label's command and unchecks the rest. The selection comes from the table, so it has to
        // be read before the command changes it.
        if (id == selectedLabelId())
        {
            m_table->runPlayerMenuCommand(kPlayerMenuRemoveBacklightCommand, m_playerId);
            uncheckLabelsExcept(0);
        }
        else
        {
            m_table->runPlayerMenuCommand(id, m_playerId);
            uncheckLabelsExcept(id);
        }
    }
    else if (id == kHideAvatarId)
        setPlayerFlag(kPlayerMenuHideAvatarCommand, m_table->isPlayerAvatarHidden(m_playerId), checked);
    else if (id == kBlockChatId)
    {
        setPlayerFlag(kPlayerMenuBlockChatCommand, m_table->isPlayerChatBlocked(m_playerId), checked);
        // Has to follow the command, since the caption is read from the table's state.
        updateBlockCaption();
    }
    else if (id == kBlockPopupId)
        setPlayerFlag(kPlayerMenuHidePopupCommand, m_table->isPlayerPopupChatHidden(m_playerId), checked);
    refreshUserInfo();
    EnableControls();
}

void CTablePlayerMenuPanel::buttonClicked(scl::IButton* button)
{
    scl::IWindow* window = scl::WIN(button);
    if (window == nullptr)
        return;
    // The seat is looked up at the click, so a report gets the player's present seat, or
    // kPlayerMenuNoSeat if he has left.
    const uint64_t at = seat();
    switch (window->ctrlID())
    {
    case kCloseId:
        ClosePanel(1);
        // Returns past the EnableControls call at the end, so the controls are not updated after
        // the panel has been told to close.
        return;
    case kClearLabelId:
        m_table->runPlayerMenuCommand(kPlayerMenuRemoveBacklightCommand, m_playerId);
        uncheckLabelsExcept(0);
        refreshUserInfo();
        break;
    case kBlockButtonId:
    {
        const bool block = !m_table->isPlayerChatBlocked(m_playerId);
        // The current state is by definition the opposite of the wanted one, so the command runs
        // on each click. For a blocked player block is false and the call passes true, false.
        setPlayerFlag(kPlayerMenuBlockChatCommand, !block, block);
        // The check box shows the same setting as the button and is set from the table's answer
        // after the command, not from the value asked for.
        if (hasPlayerMenuWindow(scl::WIN(m_blockChat.get())))
            m_blockChat->setCheckState(m_table->isPlayerChatBlocked(m_playerId), false);
        updateBlockCaption();
        break;
    }
    case kReportId:
        if (m_report)
            m_report(at);
        // One report per panel: EnableControls below then disables the button. For a panel opened
        // later, makeTablePlayerMenuPanel decides again from the seat's timer.
        m_reportAllowed = false;
        break;
    default:
        showError("Not implemented yet!", scl::WIN(button)->text());
        break;
    }
    EnableControls();
}

// A press outside the text background closes the panel with result 0, where the close button gives
// 1. If the skin supplied no background, presses close nothing.
void CTablePlayerMenuPanel::mousePressed(const scl::CPoint& pos, bool /*left*/, bool /*right*/)
{
    if (hasPlayerMenuWindow(scl::WIN(m_textBackground.get())) &&
        !scl::WIN(m_textBackground.get())->windowRect().contains(pos))
        ClosePanel(0);
}

// The result is not looked at, so the note is stored however the panel was closed, by the button
// or by a press outside.
void CTablePlayerMenuPanel::formClosed(int result)
{
    if (hasPlayerMenuWindow(scl::WIN(m_note.get())) && !m_displayName.empty())
    {
        const CStringUtf8 text = m_note->textWithImageNames();
        // The tests run in order: an untouched placeholder or unchanged text never reaches
        // setPlayerNote, and the chat is notified only after the note was stored. Deleting an
        // existing note's text is a change too and is stored as such.
        if (text != placeholder() && text != m_openedNote &&
            playerNotesService().setPlayerNote(m_playerId, m_displayName, text))
            if (utils::IChatServices* chat = utils::chatServices())
                chat->pushNotification(kPlayerMenuNoteChanged, m_playerId);
    }
    gui::CWidgetPokerPanel::formClosed(result);
}

bool CTableDialogCommon::isPlayerLoggedIn() const
{
    // Without window services the player counts as not logged in, which disables the note and the
    // labels.
    ITableWindowServices* s = services();
    return s != nullptr && s->isLoggedIn();
}

// Gives null when the table has no data helper, the skin has no node for the panel, or the seat is
// out of range or empty, so callers must be ready for no panel. The seat serves only to find the
// player id and the report timer; the panel itself follows the player.
gui::IPokerPanel* makeTablePlayerMenuPanel(CTableDialogCommon& window, uint64_t seat)
{
    const gui::CGameDataHelperBase* helper = window.dataHelper();
    if (helper == nullptr || !window.resLoader().hasNode(CTablePlayerMenuPanel::kSkinPath))
        return nullptr;
    const CClientGameStateBase& state = helper->drawingStateBase();
    if (seat >= state.m_seats.size() || !state.m_seats[seat].isOccupied())
        return nullptr;
    // Each seat has its own timer id, for seat 3 kFirstChatReportTimer + 3. While that timer
    // exists, the panel opens with reporting disabled.
    const bool reportAllowed =
        window.findTimer(CTableDialogCommon::kFirstChatReportTimer + int(seat)) == nullptr;
    CTableDialogCommon* table = &window;
    // The callback holds the bare window pointer, so the window must outlive the panel. Its seat
    // argument comes from the panel at the click and may differ from the seat given here.
    return new CTablePlayerMenuPanel(&window, state.m_seats[seat].m_playerId, reportAllowed,
                                     [table](uint64_t at) { table->reportPlayerChat(at); });
}

} // namespace Poker::forms
