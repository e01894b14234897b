/*
 * Lets the player pick one activity from those the skin lists and asks the room to set it. OK does
 * not close the dialog: formMayClose refuses the result 1, sends the choice and waits. The
 * response arrives through queueNotification; a success sets m_done and shows a message, and
 * dismissing that message closes with 1, which formMayClose now lets through. A refusal leaves the
 * dialog open for another try, and the end of the player's authorization closes it with 0. A
 * file-wide pointer to the open dialog lets exec turn down a second one.
 */
#include "forms/responsiblegaming/cplayergroupactivityselectiondialog.h"

#include "cdm/cnotification.h"
#include "cdm/iclientsessionstate.h"
#include "forms/formskin.h"
#include "forms/formstartup.h"
#include "forms/responsiblegaming/iresponsiblegamingservices.h"
#include "gui/base/cresloader.h"
#include "lum/xml/cxmlelem.h"
#include "serializer/cmessage.h"
#include "serializer/cmessagetype.h"
#include "utils/qtpokerutils.h"

#include <QPointer>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

constexpr unsigned kActivityRadio = 256;
constexpr unsigned kActivityButtonStyle = 11;
// Set by the constructor and cleared by the destructor; it does not own the dialog.
CPlayerGroupActivitySelectionDialog* s_groupActivityDialog = nullptr;

} // namespace

CPlayerGroupActivitySelectionDialog::CPlayerGroupActivitySelectionDialog(cdm::IClientSessionState* session,
                                                                         cc::CNotificationPump* pump)
    : gui::CWidgetPokerDialog(session, pump, nullptr, false),
      m_lblInfo(scl::IStatic::createInstance(0, nullptr)),
      m_lblGroupCaption(scl::IStatic::createInstance(0, nullptr)),
      m_lblNotes(scl::IStatic::createInstance(0, nullptr)), m_btnOk(scl::IButton::createInstance(0, this)),
      m_btnCancel(scl::IButton::createInstance(0, this))
{
    // exec keeps the dialog on its stack, so closing must not delete it.
    m_deleteOnClose = false;
    s_groupActivityDialog = this;
}

CPlayerGroupActivitySelectionDialog::~CPlayerGroupActivitySelectionDialog()
{
    destroyWindow();
    // Another dialog constructed in the meantime would have put itself here, and its entry must
    // stay.
    if (s_groupActivityDialog == this)
        s_groupActivityDialog = nullptr;
}

CPlayerGroupActivitySelectionDialog* CPlayerGroupActivitySelectionDialog::instance()
{
    return s_groupActivityDialog;
}

bool CPlayerGroupActivitySelectionDialog::exec(cdm::IClientSessionState* session, cc::CNotificationPump* pump,
                                               gui::IPokerDialog* owner)
{
    if (s_groupActivityDialog)
    {
        if (s_groupActivityDialog->isWindow())
            s_groupActivityDialog->bringToFront();
        return false;
    }
    // The constructor registers the dialog at once, so a call to exec made while doModal runs ends
    // in the branch above.
    CPlayerGroupActivitySelectionDialog dialog(session, pump);
    return dialog.doModal(owner ? owner->dialogForm() : nullptr) == 1;
}

gui::CResLoader& CPlayerGroupActivitySelectionDialog::resLoader() const
{
    return clientResLoader();
}

CLocalizedStringBundle& CPlayerGroupActivitySelectionDialog::stringBundle() const
{
    return clientStrings();
}

CStringUtf8 CPlayerGroupActivitySelectionDialog::captionText() const
{
    return gui::CSkinLS::getText("dlg.group-activity.caption");
}

void CPlayerGroupActivitySelectionDialog::InitDialog()
{
    if (startOrClose(*this, [this] { gui::CWidgetPokerDialog::InitDialog(); }))
        EnableControls();
}

void CPlayerGroupActivitySelectionDialog::LoadSkin()
{
    gui::CWidgetPokerDialog::LoadSkin();
    setText(captionText());
    gui::CResLoader& loader = resLoader();
    const CStringUtf8 path = skinPath();
    loader.loadStatic(this, -1, path + "/lbl-info", 0, gui::CSkinLS::getText("dlg.group-activity.info-label"),
                      *m_lblInfo);
    m_lblInfo->setWordWrap(true);
    loader.loadStatic(this, -1, path + "/lbl-group-caption", 0,
                      gui::CSkinLS::getText("dlg.group-activity.group-caption"), *m_lblGroupCaption);
    loader.loadStatic(this, -1, path + "/lbl-notes", 0, gui::CSkinLS::getText("dlg.group-activity.notes"),
                      *m_lblNotes);
    m_lblNotes->setWordWrap(true);
    loader.loadButton(this, 1, path + "/btn-ok", kActivityButtonStyle,
                      gui::CSkinLS::getText("common-string.button.ok"), *m_btnOk);
    loader.loadButton(this, 0, path + "/btn-cancel", kActivityButtonStyle,
                      gui::CSkinLS::getText("common-string.button.cancel"), *m_btnCancel);
    // One radio box per activity of the skin, its name as the box's tag; a reload keeps the choice.
    CStringUtf8 chosen;
    // The choice has to be read before the old boxes are destroyed, since only they hold it. It is
    // matched by name and not by position, so it survives a new order of activities; if its name
    // is gone from the skin, no box is ticked.
    for (const auto& box : m_activityBoxes)
        if (scl::WIN(box.get())->isWindow() && box->checkState())
            chosen = scl::WIN(box.get())->ctrlTag();
    for (auto& box : m_activityBoxes)
        if (scl::WIN(box.get())->isWindow())
            scl::WIN(box.get())->destroyWindow();
    m_activityBoxes.clear();
    // Without this node the list stays empty, and sendChoice finds nothing to send.
    if (!loader.hasNode(path + "/activities"))
        return;
    lum::base::xml::CXmlElemList activities;
    loader.getNode(path + "/activities").children("activity", activities);
    for (const auto& activity : activities)
    {
        const auto nameAttribute = activity.findAttribute("name");
        // The name finds the box's node in the skin, becomes its tag and is later sent to the
        // room, so an activity without one gets no box.
        if (nameAttribute.isNull() || nameAttribute.value().empty())
            continue;
        const CStringUtf8 name = nameAttribute.value();
        const auto textAttribute = activity.findAttribute("text");
        const CStringUtf8 text = textAttribute.isNull() ? name : gui::CSkinLS::getText(textAttribute.value());
        std::unique_ptr<scl::ICheckBox> box(scl::ICheckBox::createInstance(0, this));
        loader.loadCheckBox(this, -1, path + "/activities/activity[name=" + name + "]",
                            m_activityBoxes.empty() ? 8192u : kActivityRadio, text, *box);
        scl::WIN(box.get())->setCtrlTag(name);
        box->setCheckState(name == chosen, false);
        m_activityBoxes.push_back(std::move(box));
    }
}

void CPlayerGroupActivitySelectionDialog::EnableControls()
{
    gui::CWidgetPokerDialog::EnableControls();
    // Follows the base call so that this rule has the last word on OK. The service is asked again
    // on each call, so the button is only as fresh as the last EnableControls.
    if (scl::WIN(m_btnOk.get())->isWindow())
        scl::WIN(m_btnOk.get())->setEnabled(responsibleGamingServices().mayChooseGroupActivity());
}

void CPlayerGroupActivitySelectionDialog::buttonClicked(scl::IButton* button)
{
    const int id = scl::WIN(button)->ctrlID();
    if (id == 0 || id == 1)
        closeForm(id);
}

// Decides whether a result may end the dialog. Any result but 1 passes at once. For 1 the answer
// is no until m_done is set, and the attempt serves as the order to send: OK gives 1, the choice
// goes out, false comes back, and the later closeForm(1) after the confirmation passes.
bool CPlayerGroupActivitySelectionDialog::formMayClose(int result)
{
    if (result != 1 || m_done)
        return true;
    // Refreshes OK first, because the permission may have changed since the button was last set.
    EnableControls();
    if (scl::WIN(m_btnOk.get())->isWindow() && scl::WIN(m_btnOk.get())->isEnabled())
        sendChoice();
    return false;
}

void CPlayerGroupActivitySelectionDialog::sendChoice()
{
    for (const auto& box : m_activityBoxes)
    {
        // The first ticked box decides and ends the loop; with none ticked nothing is sent and the
        // dialog stays open.
        if (!scl::WIN(box.get())->isWindow() || !box->checkState())
            continue;
        const CStringUtf8 name = scl::WIN(box.get())->ctrlTag();
        if (!name.empty())
        {
            // This sink is passed as the requester, and queueNotification compares the response
            // against the same cast, so responses to other requesters are not taken for this one.
            responsibleGamingServices().requestSetPersonalGroupActivity(
                name, static_cast<const cc::IQueuedNotificationSink*>(this));
            // Sets OK anew, as the service may answer differently once a request is under way.
            EnableControls();
        }
        return;
    }
}

void CPlayerGroupActivitySelectionDialog::queueNotification(const cdm::CNotification* notification)
{
    // Handling the notification may close the dialog and take its window or Qt object away. The
    // state is noted beforehand, and the base class gets the notification only if a window that
    // was there still is. A dialog that had no window to begin with passes it on regardless.
    const bool hadWindow = isWindow();
    QPointer<QObject> guard(hadWindow ? qObject() : nullptr);
    const Poker::CMessage* request = notification->secondMessage();
    if (notification->kind() == cdm::CNotification::ntResponse && request &&
        request->type().name() == "SetPersonalGroupActivity" &&
        notification->requester() == static_cast<const cc::IQueuedNotificationSink*>(this))
        onSetPersonalGroupActivityResponse(notification);
    else if (notification->kind() == cdm::CNotification::ntAuthorizationStateUpdated &&
             notificationSink().dataModelPtr() && !notificationSink().dataModelPtr()->isAuthorized())
        closeForm(0);
    if (hadWindow && (guard.isNull() || !isWindow()))
        return;
    gui::CWidgetPokerDialog::queueNotification(notification);
}

void CPlayerGroupActivitySelectionDialog::onSetPersonalGroupActivityResponse(
    const cdm::CNotification* notification)
{
    const Poker::CMessage* reply = notification->message();
    // After a success further responses are ignored, so the confirmation is not shown twice.
    if (m_done || !reply)
        return;
    if (reply->get<int>("resultCode") != 0)
    {
        // The refusal is the room's to explain.
        const CStringUtf8 text = reply->get<CStringUtf8>("text");
        // The text may be a string id or plain words: an id known to the skin is looked up, other
        // text is shown as it came. An empty text shows no warning.
        if (!text.empty())
            showWarning(gui::CSkinLS::hasText(text) ? gui::CSkinLS::getText(text) : text, captionText());
        return;
    }
    // Must be set before closeForm(1) below, or formMayClose would send the choice again instead
    // of closing.
    m_done = true;
    CStringUtf8 message = gui::CSkinLS::getText("dlg.group-activity.msg-ok");
    // The name comes from the request carried in the notification, so the message names what was
    // sent even if another box has been ticked since.
    utils::replaceAll(message, "%1", notification->secondMessage()->get<CStringUtf8>("name"));
    QPointer<QObject> guard(qObject());
    showInformation(message, captionText(),
                    [this, guard](int, bool)
                    {
                        // The message can outlive the dialog, so the callback touches this only
                        // while the Qt object still exists.
                        if (!guard.isNull())
                            closeForm(1);
                    });
}

void CPlayerGroupActivitySelectionDialog::formClosed(int result)
{
    m_closedResult = result;
    gui::CWidgetPokerDialog::formClosed(result);
}

void CPlayerGroupActivitySelectionDialog::destroyWindow()
{
    // The boxes are destroyed here as well as in LoadSkin, and the isWindow tests let the
    // destructor call this again after a close.
    for (auto& box : m_activityBoxes)
        if (scl::WIN(box.get())->isWindow())
            scl::WIN(box.get())->destroyWindow();
    for (scl::IWindow* w : {scl::WIN(m_lblInfo.get()), scl::WIN(m_lblGroupCaption.get()),
                            scl::WIN(m_lblNotes.get()), scl::WIN(m_btnOk.get()), scl::WIN(m_btnCancel.get())})
        if (w->isWindow())
            w->destroyWindow();
    gui::CWidgetPokerDialog::destroyWindow();
}

} // namespace Poker::forms
