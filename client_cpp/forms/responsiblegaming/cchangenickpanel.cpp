/*
 * Lets the logged-in player change the nickname, checking availability while the name is typed. An
 * edit that passes the local rules starts a delay timer; when it fires, the panel uses a
 * remembered answer or asks the web service. Replies arrive through the listener methods and are
 * matched by type and, for checks and changes, by request id. The check state, the remembered
 * answers and m_info together decide which label shows and whether the change button is enabled.
 * Listening begins in InitDialog and must end before the panel goes away, as must the timer.
 */
#include "forms/responsiblegaming/cchangenickpanel.h"

#include "cdm/cnotification.h"
#include "cdm/iclientsessionstate.h"
#include "clientcore/web/cwebservicesdataitem.h"
#include "clientcore/web/cwebservicesrequestor.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/responsiblegaming/iresponsiblegamingservices.h"
#include "gui/base/cresloader.h"
#include "lum/base/conversions.h"
#include "scl/ui/cviewstackcontroller.h"
#include "utils/inputvalidators.h"
#include "utils/pokerformatter.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr int32_t kPoints = 'A';
constexpr unsigned kHidden = 64;
constexpr unsigned kChangeStyle = 41;
constexpr unsigned kCloseStyle = 9;

CStringUtf8 nickPoints(int points)
{
    return utils::formatFunds(points, kPoints, true, true, false);
}

} // namespace

CChangeNickPanel::CChangeNickPanel(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                   const cc::CCanChangeNickInfo& info,
                                   std::unique_ptr<cc::ITimerDriver> timer)
    : gui::CWidgetPokerPanel(session, pump, nullptr, false), m_session(session),
      m_nick(session ? session->loggedInNick() : CStringUtf8()), m_info(info),
      m_timer(cc::timerDriverOr(std::move(timer))), m_stCaption(scl::IStatic::createInstance(0, nullptr)),
      m_stPointsCaption(scl::IStatic::createInstance(0, nullptr)),
      m_stPointsVal(scl::IStatic::createInstance(0, nullptr)),
      m_stEditCaption(scl::IStatic::createInstance(0, nullptr)),
      m_edNick(scl::IEdit::createInstance(0, this)), m_stHint(scl::IStatic::createInstance(0, nullptr)),
      m_stChecking(scl::IStatic::createInstance(0, nullptr)),
      m_stAvailable(scl::IStatic::createInstance(0, nullptr)),
      m_stUnavailable(scl::IStatic::createInstance(0, nullptr)),
      m_btnChange(scl::IButton::createInstance(0, this)), m_btnClose(scl::IButton::createInstance(0, this))
{
    // The host form owns the panel.
    m_deleteOnClose = false;
}

CChangeNickPanel::~CChangeNickPanel()
{
    // Listener and timer both lead back to this object, so they are detached before anything is
    // torn down.
    listen(false);
    m_timer->stop();
    destroyWindow();
}

gui::CResLoader& CChangeNickPanel::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CChangeNickPanel::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CChangeNickPanel::captionText() const
{
    return gui::CSkinLS::getText("dlg.change-nick.caption");
}

cc::CWebServicesRequestor* CChangeNickPanel::requestor() const
{
    return responsibleGamingServices().webServicesRequestor();
}

// Detaches from the remembered requestor first, so repeated calls with true never register the
// panel twice. Keeping the pointer also means removal goes to the object that was registered with,
// even if the services now return a different one.
void CChangeNickPanel::listen(bool on)
{
    if (m_listenedRequestor)
        m_listenedRequestor->removeListener(this);
    m_listenedRequestor = on ? requestor() : nullptr;
    if (m_listenedRequestor)
        m_listenedRequestor->addListener(this);
}

void CChangeNickPanel::InitDialog()
{
    // If the start fails, nothing below runs and the panel is never registered as a listener.
    if (!startOrClose(*this, [this] { gui::CWidgetPokerPanel::InitDialog(); }))
        return;
    // The edit gets the current nick before the points, controls and labels are refreshed. A text
    // change reported for this is ignored by editTextChanged, since the text read back equals
    // m_nick.
    updateData(false);
    setNickChangeInfo(m_info);
    listen(true);
    updateCheckLabels();
}

void CChangeNickPanel::LoadSkin()
{
    gui::CWidgetPokerPanel::LoadSkin();
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/caption", 0, gui::CSkinLS::getText("dlg.change-nick.caption"),
                      *m_stCaption);
    loader.loadStatic(this, -1, path + "/points-caption", 0,
                      gui::CSkinLS::getText("dlg.change-nick.lbl-points-caption"), *m_stPointsCaption);
    loader.loadStatic(this, -1, path + "/points-val", 0, CStringUtf8(), *m_stPointsVal);
    loader.loadStatic(this, -1, path + "/points-edit-caption", 0,
                      gui::CSkinLS::getText("dlg.change-nick.lbl-points-edit-caption"), *m_stEditCaption);
    loader.loadEdit(this, kEditId, path + "/points-edit", 0, CStringUtf8(), *m_edNick);
    // Stays disabled until EnableControls runs with information that permits a change.
    scl::WIN(m_edNick.get())->setEnabled(false);
    loader.loadStatic(this, -1, path + "/hint", 0, CStringUtf8(), *m_stHint);
    // Needs the edit and the hint to be loaded already, as it sets the maximum length of one and
    // the text of the other.
    updateLengthLimit();
    // The check labels are optional, in order: a missing one ends them.
    const std::pair<const char*, scl::IStatic*> checkLabels[] = {
        {"/nick-checking", m_stChecking.get()},
        {"/nick-available", m_stAvailable.get()},
        {"/nick-unavailable", m_stUnavailable.get()}};
    for (const auto& [name, label] : checkLabels)
    {
        if (!loader.hasNode(path + name))
            break;
        // Loaded hidden; updateCheckLabels shows the right one later. name + 1 skips the slash, so
        // "/nick-checking" takes its text from "dlg.change-nick.nick-checking".
        loader.loadStatic(this, -1, path + name, kHidden,
                          gui::CSkinLS::getText(CStringUtf8("dlg.change-nick.") + (name + 1)), *label);
    }
    loader.loadButton(this, kChangeId, path + "/btn-change", kChangeStyle,
                      gui::CSkinLS::getText("dlg.change-nick.btn-change"), *m_btnChange);
    loader.loadButton(this, kCloseId, path + "/btn-close", kCloseStyle,
                      gui::CSkinLS::getText("common-string.button.close"), *m_btnClose);
}

// Called from LoadSkin and again on the ready notification, so the limit and the hint follow the
// services' current value. Each control is tested on its own because the panel may have no window
// yet.
void CChangeNickPanel::updateLengthLimit()
{
    const uint32_t maxLength = responsibleGamingServices().maxNicknameLength();
    if (scl::WIN(m_edNick.get())->isWindow())
        m_edNick->setMaxLength(int(maxLength));
    if (!scl::WIN(m_stHint.get())->isWindow())
        return;
    scl::WIN(m_stHint.get())
        ->setText(lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.change-nick.hint"),
                                                CStringUtf8::fromUInt32(maxLength)));
    m_stHint->setWordWrap(true);
}

// Moves the nick between m_nick and the edit: true reads the edit, false fills it. Returns false
// only when the panel has no window; a missing edit leaves m_nick as it was and still returns
// true.
bool CChangeNickPanel::updateData(bool save)
{
    if (!isWindow())
        return false;
    if (!scl::WIN(m_edNick.get())->isWindow())
        return true;
    if (save)
        scl::WIN(m_edNick.get())->getText(m_nick);
    else
        scl::WIN(m_edNick.get())->setText(m_nick);
    return true;
}

void CChangeNickPanel::setNickChangeInfo(const cc::CCanChangeNickInfo& info)
{
    // Stored even without a window; InitDialog then passes m_info in again to show it.
    m_info = info;
    if (!isWindow())
        return;
    scl::WIN(m_stPointsVal.get())
        ->setText(lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.change-nick.lbl-points-val"),
                                                nickPoints(m_info.remainingPoints)));
    EnableControls();
}

// Checks m_nick, not the edit, so callers run updateData(true) first. The rules go from length to
// permitted characters to equality with the current nick, and the first one broken supplies the
// message: with a minimum of 4, "abc" reports only its length. With showErrors false the check is
// silent, which suits typing.
bool CChangeNickPanel::validateNick(bool showErrors)
{
    IResponsibleGamingServices& services = responsibleGamingServices();
    CStringUtf8 error;
    const uint32_t minLength = services.minNicknameLength();
    if (m_nick.length() < minLength)
        error = lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.new-account.msg-nolong-userid"),
                                              CStringUtf8::fromUInt32(minLength));
    else if (!utils::isValidPlayerName(m_nick))
        error = gui::CSkinLS::getText("dlg.new-account.msg-novalid-userid");
    else if (m_session && m_nick == m_session->loggedInNick())
        error = gui::CSkinLS::getText("dlg.change-nick.err.nick-is-the-same");
    if (error.empty())
        return true;
    if (showErrors)
    {
        if (scl::WIN(m_edNick.get())->isWindow())
            scl::WIN(m_edNick.get())->setFocus();
        showWarning(error, captionText());
    }
    return false;
}

void CChangeNickPanel::editTextChanged(scl::IEdit* sender)
{
    if (!sender || scl::WIN(sender)->ctrlID() != kEditId || !m_info.canChange)
        return;
    const CStringUtf8 old = m_nick;
    updateData(true);
    // Notifications that leave the text unchanged must not discard a finished check or restart the
    // delay.
    if (m_nick == old)
        return;
    // The earlier check no longer applies to the new text. Zeroing the request id makes a late
    // reply for the old name fail the id test in webServiceRequestComplete. Restarting the timer
    // on each edit means only a pause of kCheckDelayMs leads to a request.
    m_timer->stop();
    m_checkedNick = CStringUtf8();
    m_checkState = kIdle;
    m_availabilityRequestId = 0;
    if (validateNick(false))
        m_timer->start(kCheckDelayMs, [this] { onCheckTimer(); });
    updateCheckLabels();
    EnableControls();
}

void CChangeNickPanel::onCheckTimer()
{
    // Single shot.
    m_timer->stop();
    // Remembers which name the check is for, since the reply is filed under it. A name already
    // answered goes straight to kChecked without a request: typing "anna1", then "anna2", then
    // "anna1" again asks only twice if both answers arrived.
    m_checkedNick = m_nick;
    if (m_availability.find(m_checkedNick) == m_availability.end())
    {
        m_checkState = kChecking;
        requestNickAvailability();
    }
    else
    {
        m_checkState = kChecked;
        m_availabilityRequestId = 0;
    }
    updateCheckLabels();
    EnableControls();
}

void CChangeNickPanel::showRequestError(const CStringUtf8& text)
{
    showNativeMessageBox(scl::IForm::Critical, text, captionText(), false, false, CStringUtf8(), false,
                         [](int, bool) {});
}

void CChangeNickPanel::requestNickAvailability()
{
    cc::CWebServicesRequestor* web = requestor();
    cc::CWebServicesRequestParams params;
    params.text = m_nick;
    const cc::CWebServicesRequestResult sent =
        web ? web->executeRequest(kAvailabilityType, params, 0, 0) : cc::CWebServicesRequestResult();
    // A request id of 0 means nothing was sent, so the error text is shown at once instead of
    // waiting for a reply.
    if (sent.requestId != 0)
        m_availabilityRequestId = sent.requestId;
    else
        showRequestError(sent.error);
}

void CChangeNickPanel::requestChangeNick()
{
    cc::CWebServicesRequestor* web = requestor();
    cc::CWebServicesRequestParams params;
    params.text = m_nick;
    const cc::CWebServicesRequestResult sent =
        web ? web->executeRequest(kChangeType, params, 0, 0) : cc::CWebServicesRequestResult();
    if (sent.requestId != 0)
        m_changeRequestId = sent.requestId;
    else
        showRequestError(sent.error);
    // A pending change id disables the change button, which keeps a second change from being sent
    // before the first is answered.
    EnableControls();
}

void CChangeNickPanel::webServiceRequestStarted(cc::CWebServicesRequestor*, int type, int requestId)
{
    if (!isWindow() || requestId == 0)
        return;
    // The requestor also reports requests that are not this panel's, so type and id must both
    // match before the busy cursor is set.
    if ((type == kAvailabilityType && requestId == m_availabilityRequestId) ||
        (type == kChangeType && requestId == m_changeRequestId))
        setCursor(Qt::BusyCursor);
}

void CChangeNickPanel::webServiceRequestComplete(cc::CWebServicesRequestor*, int type, int requestId,
                                                 bool succeeded, const cc::CWebServicesDataItem& result)
{
    // Taken without an id test, because this panel does not send this type itself. A failed reply
    // leaves the present m_info in force.
    if (type == kCanChangeType)
    {
        if (succeeded)
        {
            cc::CCanChangeNickInfo info;
            info.readFrom(result);
            info.loaded = true;
            setNickChangeInfo(info);
        }
        return;
    }
    if (type == kAvailabilityType)
    {
        // Drops replies for names edited since, and those arriving when no check is running. What
        // passes belongs to m_checkedNick, because an edit clears the name, the id and the state
        // together.
        if (requestId == 0 || requestId != m_availabilityRequestId || m_checkState != kChecking)
            return;
        if (isWindow())
            unsetCursor();
        m_checkState = kChecked;
        m_availabilityRequestId = 0;
        // A failed check counts as a name that is taken.
        m_availability[m_checkedNick] = succeeded && result.item("data").itemValue("available") == "true";
        updateCheckLabels();
        EnableControls();
        return;
    }
    if (type != kChangeType || requestId == 0 || requestId != m_changeRequestId)
        return;
    // Cleared before success is examined, so that after a failure the EnableControls call at the
    // end can enable the button again.
    m_changeRequestId = 0;
    if (isWindow())
        unsetCursor();
    if (succeeded)
    {
        cc::CCanChangeNickInfo info;
        info.readFrom(result);
        info.loaded = true;
        // Replaces m_info first, so the points named in the message below come from this reply.
        setNickChangeInfo(info);
        // The panel may be destroyed while the message is on display. The guard becomes null in
        // that case, and it has to be tested before isWindow(), which would otherwise touch a
        // deleted object.
        QPointer<QObject> guard(isWindow() ? qObject() : nullptr);
        showInformation(
            lum::base::formatPlaceholders(gui::CSkinLS::getText("dlg.change-nick.msg.changed-successfully"),
                                          nickPoints(m_info.requiredPoints)),
            "Kav Poker");
        if (!guard.isNull() && isWindow())
            leave(1);
        return;
    }
    showRequestError(result.itemValue("error"));
    EnableControls();
}

bool CChangeNickPanel::isAvailable(const CStringUtf8& nick) const
{
    const auto it = m_availability.find(nick);
    // A name with no recorded answer counts as not available.
    return it != m_availability.end() && it->second;
}

void CChangeNickPanel::updateCheckLabels()
{
    scl::IWindow* checking = scl::WIN(m_stChecking.get());
    scl::IWindow* available = scl::WIN(m_stAvailable.get());
    scl::IWindow* unavailable = scl::WIN(m_stUnavailable.get());
    // Works only with all three labels present; a skin that lacks one shows no check state at all.
    if (!checking->isWindow() || !available->isWindow() || !unavailable->isWindow())
        return;
    if (m_info.canChange && m_checkState == kChecked)
    {
        // The labels are exclusive: a finished check shows either available or unavailable, a
        // running one shows only checking, and the idle state hides all three.
        const bool free = isAvailable(m_nick);
        checking->showWindow(false);
        available->showWindow(free);
        unavailable->showWindow(!free);
        return;
    }
    checking->showWindow(m_info.canChange && m_checkState == kChecking);
    available->showWindow(false);
    unavailable->showWindow(false);
}

void CChangeNickPanel::EnableControls()
{
    gui::CWidgetPokerPanel::EnableControls();
    if (scl::WIN(m_edNick.get())->isWindow())
        scl::WIN(m_edNick.get())->setEnabled(m_info.canChange);
    // The button needs permission to change, no change in progress, and a finished check that
    // found the present name available. The state test matters because an old answer may be
    // remembered for a name whose delay is still running.
    if (scl::WIN(m_btnChange.get())->isWindow())
        scl::WIN(m_btnChange.get())
            ->setEnabled(m_info.canChange && m_changeRequestId == 0 && m_checkState == kChecked &&
                         isAvailable(m_nick));
}

// Inside a view stack the panel pops itself only while it is the top view, so it never removes a
// view opened above it, and the result is not used. Without a stack it closes as a form with the
// result.
void CChangeNickPanel::leave(int result)
{
    if (m_viewStackController)
    {
        const std::vector<scl::IWindow*> views = m_viewStackController->views();
        if (!views.empty() && views.back() == static_cast<scl::IWindow*>(this))
            m_viewStackController->popView(true);
        return;
    }
    closeForm(result);
}

void CChangeNickPanel::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    if (id == kCloseId)
        leave(kCloseId);
    else if (id == kChangeId)
    {
        // Reads the edit once more so that the rules and the request use the text now on display;
        // here a broken rule is shown to the user.
        updateData(true);
        if (validateNick(true))
            requestChangeNick();
    }
}

void CChangeNickPanel::queueNotification(const cdm::CNotification* notification)
{
    const bool hadWindow = isWindow();
    // leave() can close or destroy the panel. If a window existed before and is gone now, the
    // method returns without calling the base class; the guard is tested first because isWindow()
    // needs a living object.
    QPointer<QObject> guard(hadWindow ? qObject() : nullptr);
    const int kind = notification->kind();
    if (kind == cdm::CNotification::ntAuthorizationStateUpdated && !(m_session && m_session->isAuthorized()))
        leave(kCloseId);
    else if (kind == cdm::CNotification::ntReady)
        updateLengthLimit();
    if (hadWindow && (guard.isNull() || !isWindow()))
        return;
    gui::CWidgetPokerPanel::queueNotification(notification);
}

void CChangeNickPanel::formClosed(int result)
{
    m_closedResult = result;
    // Ends replies and the pending check at closing time, as the panel object may outlive its
    // window.
    listen(false);
    m_timer->stop();
    gui::CWidgetPokerPanel::formClosed(result);
}

void CChangeNickPanel::destroyWindow()
{
    // Children are destroyed before the panel's own window. Optional labels may never have been
    // created, and the destructor calls this again after a normal close, hence the isWindow test.
    for (scl::IWindow* w :
         {scl::WIN(m_stCaption.get()), scl::WIN(m_stPointsCaption.get()), scl::WIN(m_stPointsVal.get()),
          scl::WIN(m_stEditCaption.get()), scl::WIN(m_edNick.get()), scl::WIN(m_stHint.get()),
          scl::WIN(m_stChecking.get()), scl::WIN(m_stAvailable.get()), scl::WIN(m_stUnavailable.get()),
          scl::WIN(m_btnChange.get()), scl::WIN(m_btnClose.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerPanel::destroyWindow();
}

} // namespace Poker::forms
