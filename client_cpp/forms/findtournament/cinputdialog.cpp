/*
 * Shows a skinned dialog around an input panel, and builds on it a tournament search that holds OK
 * back until the room has answered. The first OK passes the panel's check, locks the input and
 * sends the request, but formMayClose refuses the close. A matching update then closes the dialog
 * with 1 through the same check, while a refusal unlocks the input. The disabled OK button is
 * itself the searching state, shared by formMayClose and queueNotification.
 */
#include "forms/findtournament/cinputdialog.h"

#include "cdm/cnotification.h"
#include "forms/formskin.h"
#include "forms/mytournaments/imytournamentsservices.h"
#include "gui/base/cresloader.h"
#include "gui/base/cskinls.h"
#include "serializer/cmessage.h"

#include <QPointer>

#include <cerrno>
#include <cstdlib>
#include <exception>
#include <limits>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kInputDialogButtonFlags = 9;
// A reply to request type 48 whose own type is not 57 is handled as a refusal.
constexpr int kInputLobbyInfoRequest = 48;
constexpr int kInputLobbyInfo = 57;

CInputParams findTournamentParams()
{
    CInputParams p;
    p.captionId = "dlg.tournament-search.caption";
    p.okTextId = "common-string.button.ok";
    p.cancelTextId = "common-string.button.cancel";
    p.emptyValueMessageId = "error-message.dialog-data.empty-value";
    CInputField field;
    field.labelId = "dlg.tournament-search.caption.tournament-id";
    field.maxLength = 10;
    field.validator = 2;
    // Ids run from 1 to 2147483647, whose 10 digits are just what maxLength allows.
    field.minimum = 1;
    field.maximum = std::numeric_limits<int32_t>::max();
    field.decimals = -1;
    field.allowEmpty = false;
    p.fields.push_back(field);
    return p;
}

} // namespace

// --- the input dialog ----------------------------------------------------------------------------

CInputDialog::CInputDialog(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                           const CStringUtf8& skinPath, const CInputParams& params)
    : gui::CWidgetPokerDialog(session, pump, nullptr, true), m_skinPath(skinPath), m_params(params),
      m_btnOk(scl::IButton::createInstance(0, this)), m_btnCancel(scl::IButton::createInstance(0, this))
{
    m_deleteOnClose = false;
    m_closeOnEscape = true;
}

CInputDialog::~CInputDialog()
{
    CInputDialog::destroyWindow();
}

void CInputDialog::destroyWindow()
{
    for (scl::IWindow* w : {scl::WIN(m_btnOk.get()), scl::WIN(m_btnCancel.get())})
        if (w->isWindow())
            w->destroyWindow();
    // The panel is created only in LoadSkin, so unlike the buttons it can still be null here.
    if (m_panel && m_panel->isWindow())
        m_panel->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

gui::CResLoader& CInputDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CInputDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CInputDialog::captionText() const
{
    return gui::CSkinLS::getText(params().captionId);
}

const CInputParams& CInputDialog::params() const
{
    // Once the panel exists its parameters are the ones to read, as tournamentId does for the
    // typed value; before that the constructor's set is returned.
    return m_panel ? m_panel->params() : m_params;
}

void CInputDialog::createInputPanel()
{
    m_panel = std::make_unique<CInputPanelBase>(notificationSink().dataModelPtr(), m_notificationPump,
                                                m_params, false, nullptr);
}

void CInputDialog::InitDialog()
{
    // This must be set before createInputPanel hands m_params to the panel. A path given by the
    // caller is kept; otherwise "/find_tournament" gives "/find_tournament/input_panel".
    if (m_params.skinPath.empty())
        m_params.skinPath = skinPath() + "/input_panel";
    try
    {
        gui::CWidgetPokerDialog::InitDialog();
    }
    catch (const std::exception& e)
    {
        // The exception's text is used as a string id for the message, and the dialog then closes
        // with 0, the same result as Cancel.
        showError(gui::CSkinLS::getText(e.what()), "Kav Poker");
        closeForm(0);
    }
}

void CInputDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(gui::CSkinLS::getText(m_params.captionId));
    // Loading the skin again keeps the existing panel instead of replacing it.
    if (!m_panel)
    {
        createInputPanel();
        resLoader().loadControl(this, -1, 0, m_panel.get());
    }
    // Without a panel window there is nothing to fill in, so the dialog closes with -1, a result
    // neither button gives, and the buttons are not loaded.
    if (!m_panel->isWindow())
    {
        closeDialog(-1);
        return;
    }
    m_panel->showWindow(true);
    gui::CResLoader& loader = resLoader();
    // The control ids 1 and 0 double as the dialog results that buttonClicked passes to
    // closeDialog.
    loader.loadButton(this, 1, skinPath() + "/btn-ok", kInputDialogButtonFlags,
                      gui::CSkinLS::getText(m_params.okTextId), *m_btnOk);
    loader.loadButton(this, 0, skinPath() + "/btn-cancel", kInputDialogButtonFlags,
                      gui::CSkinLS::getText(m_params.cancelTextId), *m_btnCancel);
}

bool CInputDialog::formMayClose()
{
    // The panel judges the pending result; without a panel window nothing holds the dialog open.
    if (m_panel && m_panel->isWindow())
        return m_panel->mayCloseWith(modalResult());
    return true;
}

void CInputDialog::formClosed(int result)
{
    if (m_panel && m_panel->isWindow())
        m_panel->ClosePanel(result);
    gui::CWidgetPokerDialog::formClosed(result);
}

void CInputDialog::buttonClicked(scl::IButton* button)
{
    // OK and Cancel close with their id: OK through the panel's check.
    const int id = button != nullptr ? scl::WIN(button)->ctrlID() : -1;
    if (id == 0 || id == 1)
        closeDialog(id);
}

// --- finding a tournament ------------------------------------------------------------------------

CFindTournamentInputDialog::CFindTournamentInputDialog(cdm::IClientSessionState* session,
                                                       cc::CNotificationPump* pump)
    : CInputDialog(session, pump, "/find_tournament", findTournamentParams())
{
}

uint32_t CFindTournamentInputDialog::tournamentId() const
{
    if (!m_panel || m_panel->params().fields.empty())
        return 0;
    const std::string text = m_panel->params().fields.front().value.c_str();
    // strtoull would skip leading spaces and accept a sign, turning "-1" into a huge number, so
    // the first character must be a digit.
    if (text.empty() || text[0] < '0' || text[0] > '9')
        return 0;
    char* end = nullptr;
    // strtoull sets errno on overflow but never clears it, so an old value would look like a
    // failure.
    errno = 0;
    const unsigned long long value = std::strtoull(text.c_str(), &end, 10);
    // The whole text must be digits and fit 32 bits: "12a" stops at the letter and gives 0, and so
    // does 4294967296, one above the largest value. 0 stands for no usable id.
    if (errno != 0 || end == nullptr || *end != '\0' || value > std::numeric_limits<uint32_t>::max())
        return 0;
    return static_cast<uint32_t>(value);
}

bool CFindTournamentInputDialog::isSearching() const
{
    // Any other code that disabled OK would make the dialog look as if it were searching.
    return scl::WIN(m_btnOk.get())->isWindow() && !scl::WIN(m_btnOk.get())->isEnabled();
}

void CFindTournamentInputDialog::setSearching(bool searching)
{
    if (scl::WIN(m_btnOk.get())->isWindow())
        scl::WIN(m_btnOk.get())->setEnabled(!searching);
    if (m_panel && scl::WIN(m_panel->edit())->isWindow())
    {
        scl::WIN(m_panel->edit())->setEnabled(!searching);
        // The edit is enabled first, because a disabled widget cannot take the focus.
        if (!searching)
        {
            scl::WIN(m_panel->edit())->setFocus();
            m_panel->edit()->selectAll();
        }
    }
}

bool CFindTournamentInputDialog::formMayClose()
{
    // The panel's check comes first, so no request is sent for input it rejects. Cancel and other
    // results follow its answer alone and never start a search.
    const bool may = CInputDialog::formMayClose();
    if (modalResult() != 1 || !may)
        return may;
    // This is the second pass, when queueNotification closes with 1 while OK is still disabled.
    if (isSearching())
        return true;
    // The state is set before the request goes out, so an answer arriving during the call would
    // already find the search running and its unlocking would not be undone.
    setSearching(true);
    myTournamentsServices().requestLobbyTournamentInfo(tournamentId(), static_cast<const void*>(this));
    return false;
}

void CFindTournamentInputDialog::queueNotification(const cdm::CNotification* notification)
{
    // The guard notices when the window is destroyed by the warning or the close below; hadWindow
    // separates that from having had no window at all.
    QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
    const bool hadWindow = isWindow();
    const Poker::CMessage* reply = notification->message();
    const Poker::CMessage* request = notification->secondMessage();
    if (notification->kind() == cdm::CNotification::ntResponse &&
        notification->requester() == static_cast<const void*>(this) && request != nullptr &&
        request->typeId() == kInputLobbyInfoRequest && reply != nullptr && reply->typeId() != kInputLobbyInfo)
    {
        // A refusal (an unknown id) says why and frees the input for another id.
        setSearching(false);
        // The input is already unlocked when the warning appears. The reply's text is looked up as
        // a string id.
        showWarning(gui::CSkinLS::getText(reply->get<CStringUtf8>("text")),
                    gui::CSkinLS::getText(m_params.captionId));
    }
    else if (notification->kind() == cdm::CNotification::ntTournamentUpdated && isSearching() &&
             notification->getObjectId() == tournamentId())
    {
        // OK stays disabled here, which is what lets formMayClose accept the result 1.
        closeDialog(1);
    }
    // After the window is destroyed the base class must not be given the notification.
    if (hadWindow && guard.isNull())
        return;
    if (isWindow())
        CInputDialog::queueNotification(notification);
}

} // namespace Poker::forms
