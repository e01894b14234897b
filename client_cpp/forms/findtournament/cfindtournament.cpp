/*
 * Lets the player type a tournament id, asks for that tournament's lobby information and waits
 * with the dialog open. editTextChanged keeps m_tournamentId in step with the text, buttonClicked
 * sends the request under this object's address, and queueNotification ends the wait: an update of
 * that id opens the lobby and closes the dialog, while a refusal leaves it open for another try.
 * runFindTournament chooses between this dialog and the designer search.
 */
#include "forms/findtournament/cfindtournament.h"

#include "cdm/cnotification.h"
#include "forms/findtournament/ctournamentsearchdialog.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/mytournaments/imytournamentsservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "scl/ui/istatic.h"
#include "serializer/cmessage.h"

#include <QPointer>

#include <exception>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kFindButtonStyle = 3;
// A reply to request type 48 counts as a refusal when its own type is not 57.
constexpr int kFindLobbyInfoRequest = 48;
constexpr int kFindLobbyInfo = 57;

} // namespace

CFindTournament::CFindTournament(cdm::IClientSessionState* session, cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_info(scl::IStatic::createInstance(0, nullptr)),
      m_edit(scl::IEdit::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this)),
      m_btnOk(scl::IButton::createInstance(0, this))
{
    // runFindTournament keeps the dialog on the stack, so it must not delete itself on closing.
    m_deleteOnClose = false;
    m_closeOnEscape = true;
}

CFindTournament::~CFindTournament()
{
    // The control windows are destroyed here while the unique_ptr members that own the controls
    // still exist; the members themselves go after this body.
    CFindTournament::destroyWindow();
}

void CFindTournament::destroyWindow()
{
    // The controls go before the dialog's own window. The isWindow test skips controls that the
    // skin did not provide or that an earlier call already destroyed.
    for (scl::IWindow* w : {scl::WIN(m_info.get()), scl::WIN(m_edit.get()), scl::WIN(m_btnCancel.get()),
                            scl::WIN(m_btnOk.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CFindTournament::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CFindTournament::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CFindTournament::captionText() const
{
    return gui::CSkinLS::getText("dlg.find-tournament.lbl-caption");
}

void CFindTournament::InitDialog()
{
    if (!startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        return;
    // The edit has no window when its skin group failed to load.
    if (scl::WIN(m_edit.get())->isWindow())
        scl::WIN(m_edit.get())->setFocus();
}

void CFindTournament::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(gui::CSkinLS::getText("dlg.find-tournament.caption"));
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    // A group the skin lacks is left out; the dialog still opens.
    const auto load = [](const auto& step)
    {
        try
        {
            step();
        }
        catch (const std::exception&)
        {
        }
    };
    load(
        [&]
        {
            loader.loadButton(this, kOkId, path + "/button-ok", kFindButtonStyle,
                              gui::CSkinLS::getText("common-string.button.ok"), *m_btnOk);
        });
    load(
        [&]
        {
            loader.loadButton(this, kCancelId, path + "/button-cancel", kFindButtonStyle,
                              gui::CSkinLS::getText("common-string.button.cancel"), *m_btnCancel);
        });
    load(
        [&]
        {
            loader.loadEdit(this, kEditId, path + "/edit-id-tournament", 0, CStringUtf8(), *m_edit);
            // The lower bound is written as a subtraction because 2147483648 does not fit an int
            // before the minus sign is applied. The validator admits the whole int32 range, so
            // zero and negative ids are turned away later, when OK is pressed.
            m_edit->setIntValidator(true, "en", -2147483647 - 1, 2147483647);
        });
    load(
        [&]
        {
            loader.loadStatic(this, -1, path + "/lbl-info", 0,
                              gui::CSkinLS::getText("dlg.find-tournament.lblinfo"), *m_info);
        });
}

void CFindTournament::editTextChanged(scl::IEdit* sender)
{
    if (sender != m_edit.get())
        return;
    // An empty or unreadable text is no id: OK then does nothing.
    try
    {
        // The text "123" gives 123. The same field is compared with incoming updates, so editing
        // the text after OK also changes which tournament is awaited.
        m_tournamentId = scl::WIN(m_edit.get())->text().toInt32(10);
    }
    catch (const std::exception&)
    {
        m_tournamentId = 0;
    }
}

void CFindTournament::buttonClicked(scl::IButton* button)
{
    // A null button maps to -1, which matches no control id and falls to the default case.
    switch (button != nullptr ? scl::WIN(button)->ctrlID() : -1)
    {
    case kCancelId:
        closeForm(0);
        return;
    case kOkId:
        if (m_tournamentId > 0)
            myTournamentsServices().requestLobbyTournamentInfo(static_cast<uint32_t>(m_tournamentId),
                                                               static_cast<const void*>(this));
        return;
    default:
        return;
    }
}

bool CFindTournament::keyPressed(int key, int modifiers)
{
    // Qt reports the Enter key of the numeric pad with KeypadModifier, so that combination is
    // accepted too. Return or Enter with Shift, Ctrl or Alt goes on to the base class.
    const bool enter = ((key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) ||
                       (key == Qt::Key_Enter && modifiers == Qt::KeypadModifier);
    if (!enter || !scl::WIN(m_btnOk.get())->isWindow())
        return gui::CWidgetPokerDialog::keyPressed(key, modifiers);
    buttonClicked(m_btnOk.get());
    return true;
}

void CFindTournament::queueNotification(const cdm::CNotification* notification)
{
    // Closing the form or showing a warning below can destroy the window, and the guard then
    // becomes null. Without a window it is null from the start, so hadWindow tells the two cases
    // apart.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    // The requester is not checked here: any update of the typed id will do. The test for a
    // positive id keeps the initial 0 from matching an object id of 0.
    if (notification->kind() == cdm::CNotification::ntTournamentUpdated && m_tournamentId > 0 &&
        notification->getObjectId() == static_cast<uint32_t>(m_tournamentId))
    {
        IMyTournamentsServices& services = myTournamentsServices();
        // The record is read first because its registered flag is passed on to the lobby.
        const Poker::CTournamentInfoEx record =
            services.tournamentInfo(static_cast<uint32_t>(m_tournamentId));
        services.showTournamentLobby(static_cast<uint32_t>(m_tournamentId), record.m_playerRegistered);
        closeForm(1);
    }
    else if (notification->kind() == cdm::CNotification::ntResponse &&
             notification->requester() == static_cast<const void*>(this) && request != nullptr &&
             request->typeId() == kFindLobbyInfoRequest && reply != nullptr &&
             reply->typeId() != kFindLobbyInfo)
    {
        // A refusal (an unknown id) says why; another id may be typed.
        showWarning(gui::CSkinLS::getText(reply->get<CStringUtf8>("text")),
                    gui::CSkinLS::getText("dlg.find-tournament.caption"));
        if (scl::WIN(m_edit.get())->isWindow())
        {
            scl::WIN(m_edit.get())->setFocus();
            m_edit->selectAll();
        }
    }
    // The window went away during the handling, so no member may be touched from here on.
    if (hadWindow && guard.isNull())
        return;
    if (isWindow())
        gui::CWidgetPokerDialog::queueNotification(notification);
}

void runFindTournament(scl::IForm* parent, QWidget* parentWidget)
{
    IMyTournamentsServices& services = myTournamentsServices();
    if (clientResLoader().hasNode("/find-tournament"))
    {
        // The dialog lives only for this modal call; its result is not used.
        CFindTournament dialog(services.session(), services.pump());
        dialog.doModal(parent);
        return;
    }
    runTournamentSearch(parentWidget);
}

} // namespace Poker::forms
