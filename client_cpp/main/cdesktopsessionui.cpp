/*
 * Carries out the session's requests on the desktop: message boxes, dialogs, table windows,
 * tournament lobbies, the main window and analytics reports. Windows and models are looked up
 * through m_manager at each call, so calls cope with a main window that is not there. Boxes report
 * their answer later through a callback, while the account activation dialog and the tournament
 * password prompt hold the caller until they close. Open boxes, lobbies and the password restore
 * page are tracked in members, and the destructor takes them down in that order.
 */
#include "main/cdesktopsessionui.h"

#include "main/idesktopmainwindow.h"

#include "cdm/cclientdatamodel.h"
#include "clientcore/appmanager/cappaccountstate.h"
#include "clientcore/appmanager/cappmanager.h"
#include "clientcore/appmanager/cappservices.h"
#include "clientcore/appmanager/capptablewindows.h"
#include "clientcore/appmanager/iappwindows.h"
#include "clientcore/web/canalyticsclient.h"
#include "config/clocalizedstringbundle.h"
#include "forms/account/cpassworddialog.h"
#include "forms/formskin.h"
#include "forms/handhistory/creportskinnabledialog.h"
#include "forms/login/accountwebdialogs.h"
#include "forms/login/cactivateaccountdialog.h"
#include "forms/messages/cskinnablemessageboxdialog.h"
#include "forms/messages/cwaitlistconfirmationdialog.h"
#include "forms/table/window/ctablewindowsui.h"
#include "forms/tournamentlobby/ctournamentlobby.h"
#include "forms/tournamentlobby/itournamentlobbycombineddialog.h"
#include "gui/base/cresloader.h"
#include "gui/ui/ipokerdialog.h"
#include "records/table/ctableinfopermanent.h"
#include "scl/base/sclqstring.h"
#include "scl/ui/boxbuttontexts.h"
#include "scl/ui/iform.h"
#include "utils/loginlaunch.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace Poker::main
{

using lum::base::CStringUtf8;

namespace
{

QMessageBox::Icon iconOf(cc::IAppSessionUi::BoxKind kind)
{
    switch (kind)
    {
    case cc::IAppSessionUi::boxError:
        return QMessageBox::Critical;
    case cc::IAppSessionUi::boxWarning:
        return QMessageBox::Warning;
    case cc::IAppSessionUi::boxQuestion:
        return QMessageBox::Question;
    default:
        return QMessageBox::Information;
    }
}

// Keeps a box in front of the player when the dialog it was opened over closes (a dialog that
// closes on the answer the box reports): the box moves to the window beneath and shows again,
// instead of going with the dialog.
class CBoxOverClosingDialog : public QObject
{
public:
    // The box is the QObject parent, so the filter is deleted with it and needs no other owner.
    CBoxOverClosingDialog(QMessageBox* box, QWidget* dialog) : QObject(box), m_box(box), m_dialog(dialog)
    {
        dialog->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Acts only while the box is still visible, so a box that was already answered is not
        // brought back.
        if (watched == m_dialog && event->type() == QEvent::Hide && m_box && m_box->isVisible())
        {
            // Removed first, so that a later hide of the same dialog does not move the box again.
            m_dialog->removeEventFilter(this);
            QWidget* beneath =
                m_dialog->parentWidget() != nullptr ? m_dialog->parentWidget()->window() : nullptr;
            // The flags are passed because setParent without them would turn the box into an
            // embedded child widget. Changing the parent also hides the box, which is why it is
            // opened again. With no window beneath, it becomes a top-level window without a
            // parent.
            m_box->setParent(beneath, m_box->windowFlags());
            m_box->open();
            m_box->activateWindow();
        }
        // The event is only observed; the dialog still handles its own hiding.
        return false;
    }

private:
    // Both pointers turn null when their widget is destroyed, so neither object has to outlive the
    // other.
    QPointer<QMessageBox> m_box;
    QPointer<QWidget> m_dialog;
};

} // namespace

// Shows the box without blocking and reports through done, which may be empty. A box that is not a
// question reports answerOk however it was closed.
void CDesktopSessionUi::showBox(BoxKind kind, const CStringUtf8& caption, const CStringUtf8& text,
                                std::function<void(int)> done)
{
    const bool question = kind == boxQuestion;
    // Over the active window; a window that has just closed passes it to the one beneath.
    QWidget* over = QApplication::activeWindow();
    // Climbs from a hidden window to the window of its parent until a visible one is found. If
    // there is none, over ends as null and the box has no parent.
    while (over != nullptr && !over->isVisible())
        over = over->parentWidget() != nullptr ? over->parentWidget()->window() : nullptr;
    auto* box = new QMessageBox(iconOf(kind), scl::toQString(caption), scl::toQString(text),
                                question ? QMessageBox::Yes | QMessageBox::No : QMessageBox::Ok, over);
    // The box deletes itself when closed. m_boxes therefore holds guarded pointers, and entries
    // that have turned null are swept out before each new box is added.
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setObjectName(QStringLiteral("sessionBox"));
    scl::applyBoxButtonTexts(*box);
    m_boxes.erase(std::remove(m_boxes.begin(), m_boxes.end(), nullptr), m_boxes.end());
    m_boxes.emplace_back(box);
    QObject::connect(box, &QMessageBox::finished, box,
                     [box, done, question](int)
                     {
                         if (!done)
                             return;
                         // Judged by the button itself: a question gives answerYes only for the
                         // Yes button, and closing the box in another way counts as answerNo.
                         const QAbstractButton* clicked = box->clickedButton();
                         if (!question)
                             done(cc::IAppWindows::answerOk);
                         else
                             done(clicked == box->button(QMessageBox::Yes) ? cc::IAppWindows::answerYes
                                                                           : cc::IAppWindows::answerNo);
                     });
    box->open();
    // Only a modal window gets the filter. It is created after the box has opened and belongs to
    // the box, so the bare new does not leak.
    if (over != nullptr && over->isModal())
        new CBoxOverClosingDialog(box, over);
}

// Shows the box in the skin's style over the main window's chosen owner. With skinned boxes
// switched off, or without an owner that has a QObject, it hands over to showBox, so callers get
// the same answers through done either way.
void CDesktopSessionUi::showSkinnedBox(BoxKind kind, const CStringUtf8& caption, const CStringUtf8& text,
                                       std::function<void(int)> done)
{
    scl::IForm* owner = hasMainWindow() ? mainWindow()->boxOwner() : nullptr;
    QObject* ownerObject = owner != nullptr ? scl::WIN(owner)->qObject() : nullptr;
    if (!scl::IForm::s_skinnedMessageBoxes || ownerObject == nullptr)
    {
        showBox(kind, caption, text, std::move(done));
        return;
    }
    const bool question = kind == boxQuestion;
    const int formKind = kind == boxError     ? scl::IForm::Critical
                         : kind == boxWarning ? scl::IForm::Warning
                         : question           ? scl::IForm::Question
                                              : scl::IForm::Information;
    // On the next turn: a dialog that closes on the same answer (the password change) is gone
    // by then, and the box does not go with it.
    QTimer::singleShot(0, ownerObject,
                       [owner, formKind, caption, text, question, done = std::move(done)]
                       {
                           // The owner's QObject is the timer's context. If the owner is destroyed
                           // before the next turn, Qt drops the call, so the raw pointer captured
                           // here is not used after its object has gone; done is not called in
                           // that case.
                           owner->showNativeMessageBox(formKind, text, caption, question, false,
                                                       CStringUtf8(), false,
                                                       [done, question](int result, bool)
                                                       {
                                                           if (!done)
                                                               return;
                                                           // Translates the form's result into the answers
                                                           // showBox gives. For a question, 5 means yes and
                                                           // every other result means no.
                                                           if (!question)
                                                               done(cc::IAppWindows::answerOk);
                                                           else
                                                               done(result == 5 ? cc::IAppWindows::answerYes
                                                                                : cc::IAppWindows::answerNo);
                                                       });
                       });
}

void CDesktopSessionUi::showGameReport(const Poker::CMessage& report)
{
    forms::CReportSkinnableDialog::show(m_manager.dataModel(), m_manager.notificationPump(), report);
}

// Looks for an owner in order: a table window of the tournament, its lobby, then the main dialog.
// If none of them gives a form, the box is shown with a null owner.
void CDesktopSessionUi::showTournamentMessageBox(uint32_t tournamentId, const CStringUtf8& caption,
                                                 const CStringUtf8& text)
{
    // Over the tournament's table window, brought forward.
    scl::IForm* owner = nullptr;
    for (cc::IAppPokerDialog* dialog : m_manager.tableDialogs().dialogs())
        if (dialog->isCommonWindow() && dialog->tournamentId() == tournamentId)
        {
            dialog->bringToFront();
            // A dialog may offer its form through IPokerDialog or be a form itself, so both ways
            // are tried.
            if (auto* poker = dynamic_cast<gui::IPokerDialog*>(dialog))
                owner = poker->dialogForm();
            else
                owner = dynamic_cast<scl::IForm*>(dialog);
            // The search ends at the first window with a form. A window without one has already
            // been brought to the front when the loop moves on.
            if (owner != nullptr)
                break;
        }
    if (owner == nullptr)
        if (gui::IPokerDialog* lobby = m_tournamentLobbies.findPokerDialog(
                gui::CPokerDialogsHolder::makeDialogId(tournamentId), true))
            owner = lobby->dialogForm();
    if (owner == nullptr)
        if (auto* main = dynamic_cast<gui::IPokerDialog*>(m_manager.mainDialog()))
            owner = main->dialogForm();
    forms::CSkinnableMessageBoxDialog::showAsync(owner, m_manager.dataModel(), m_manager.notificationPump(),
                                                 "/tourskinmsgbox", text, caption, {}, false);
}

void CDesktopSessionUi::showWaitListConfirmation(uint32_t tableId, int32_t seatIdx, int32_t timeout)
{
    forms::CWaitListConfirmationDialog::open(m_manager.dataModel(), m_manager.notificationPump(), timeout,
                                             tableId, seatIdx);
}

void CDesktopSessionUi::showActivateAccountDialog()
{
    cdm::CClientDataModel* model = m_manager.dataModel();
    if (!model)
        return;
    forms::CActivateAccountDialog dialog(model, m_manager.notificationPump(), model->getLogin(),
                                         model->getPassword(), QApplication::activeWindow());
    // Runs a nested event loop, so the caller continues only after the dialog has closed. Until
    // then the dialog lives on this stack frame.
    dialog.exec();
}

// Opens the password restore page without waiting for it. The nick and the mode become query items
// of the page only when they are set, so an empty nick is left out altogether.
void CDesktopSessionUi::showRestorePasswordDialog(const CStringUtf8& nick, bool mode)
{
    // Over the dialog the player is in (the login, which is modal) or the main window.
    gui::IPokerDialog* owner = nullptr;
    // A modal widget that does not belong to an IPokerDialog gives null here, and the main dialog
    // is tried next.
    if (QWidget* modal = QApplication::activeModalWidget())
        owner = dynamic_cast<gui::IPokerDialog*>(scl::IWindow::windowFromQObject(modal));
    if (owner == nullptr)
        owner = dynamic_cast<gui::IPokerDialog*>(m_manager.mainDialog());
    // The language suffix comes from the owner's string bundle, so the page matches the dialog it
    // opens over; the global bundle serves when there is no owner.
    forms::IBanneredFormBase::QueryItems items{
        {"lang", owner ? owner->stringBundle().suffix() : CLocalizedStringBundle::instance().suffix()},
        {"aff", CStringUtf8()}};
    if (!nick.empty())
        items.emplace_back("widget-forgot-password[nick]", nick);
    if (mode)
        items.emplace_back("widget-forgot-password[mode]", "1");
    // At most one restore page is kept. The earlier one has its window destroyed before the object
    // is released.
    if (m_restorePassword)
    {
        m_restorePassword->destroyWindow();
        m_restorePassword.reset();
    }
    auto page = std::make_unique<forms::CRestorePasswordHTMLDialog>(m_manager.dataModel(),
                                                                    m_manager.notificationPump());
    page->setBannerQueryItems(items);
    page->createTopLevelForm(owner ? owner->dialogForm() : nullptr);
    // If no window came up, the local unique_ptr deletes the page and m_restorePassword stays
    // empty.
    if (!page->isWindow())
        return;
    scl::WIN(page.get())->showWindow(true);
    // Ownership moves to the member only now, which keeps the page alive after this method
    // returns.
    m_restorePassword = std::move(page);
}

// Turns the prompt's callback into a blocking call. It returns true with the typed text, or false
// with password untouched when the prompt closes without an answer.
bool CDesktopSessionUi::askTournamentPassword(const Poker::CTournamentInfoEx& tournament,
                                              CStringUtf8& password)
{
    // The separate flag tells an empty password that was confirmed from a prompt that was closed.
    struct Answer
    {
        bool given = false;
        CStringUtf8 password;
    };
    // Shared with the callback, so the storage stays valid even if the callback outlives this
    // call.
    auto answer = std::make_shared<Answer>();
    forms::CPasswordDialog::askTournamentPassword(m_manager.dataModel(), m_manager.notificationPump(),
                                                  tournament, nullptr,
                                                  [answer](CStringUtf8 typed, Poker::CTournamentInfoEx)
                                                  {
                                                      answer->given = true;
                                                      answer->password = std::move(typed);
                                                  });
    // The prompt deletes itself when it closes; its end ends the wait.
    forms::CPasswordDialog* prompt = forms::CPasswordDialog::openDialog();
    // If the prompt did not open or has already gone, the pointer is null and no wait starts.
    // Otherwise the loop would wait for a destroyed signal that never comes.
    QPointer<QObject> window(prompt ? prompt->qObject() : nullptr);
    if (window)
    {
        // Events are still handled while waiting, so other code of this class can run before the
        // method returns.
        QEventLoop loop;
        QObject::connect(window.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
        loop.exec();
    }
    if (!answer->given)
        return false;
    password = answer->password;
    return true;
}

void CDesktopSessionUi::showLoginTfaCodeDialog()
{
    utils::runLoginTfaCodeDialog(m_manager.dataModel(), m_manager.notificationPump(), nullptr);
}

// Asks the skin only: true when it has no "/login_tfacode" node.
bool CDesktopSessionUi::lacksLoginTfaCodeDialog()
{
    return !forms::clientResLoader().hasNode("/login_tfacode");
}

// The owner must have been turned into a void pointer from an IQueuedNotificationSink pointer,
// since the static_cast restores exactly that type before the dynamic_cast finds the dialog.
// Passing the dialog's address under another base could give a wrong pointer. A null owner, or a
// sink that is no dialog, opens the page without an owner. The result is true whatever happens in
// the page.
bool CDesktopSessionUi::showNewAccountDialog(const void* owner, const CStringUtf8& a, const CStringUtf8& b)
{
    // The owner is the asking dialog's sink.
    auto* dialog = const_cast<gui::IPokerDialog*>(
        dynamic_cast<const gui::IPokerDialog*>(static_cast<const cc::IQueuedNotificationSink*>(owner)));
    forms::CNewAccountHTMLDialog page(m_manager.dataModel(), m_manager.notificationPump(), a, b);
    page.doModal(dialog ? dialog->dialogForm() : nullptr);
    return true;
}

// --- table windows ---------------------------------------------------------------------------

namespace
{

// Returns the session side of the first common window of the table. A null entry accepts any
// player entry, while otherwise the entry index must match too. The two public lookups below
// differ only in this argument.
cc::IAppSessionTableWindow* findWindow(cc::CAppManager& manager, uint32_t tableId, const uint32_t* entry,
                                       bool activate)
{
    for (cc::IAppPokerDialog* dialog : manager.tableDialogs().dialogs())
    {
        if (!dialog->isCommonWindow() || dialog->tableId() != tableId ||
            (entry != nullptr && dialog->entryIndex() != *entry))
            continue;
        if (activate)
            dialog->bringToFront();
        // The search stops at the first match, so the result can be null even though a dialog was
        // found and brought forward.
        return forms::CTableWindowsUi::sessionWindowOf(dialog);
    }
    return nullptr;
}

} // namespace

cc::IAppSessionTableWindow* CDesktopSessionUi::findTableWindow(uint32_t tableId, uint32_t playerEntryIdx,
                                                               bool activate)
{
    return findWindow(m_manager, tableId, &playerEntryIdx, activate);
}

cc::IAppSessionTableWindow* CDesktopSessionUi::findAnyTableWindow(uint32_t tableId, bool activate)
{
    return findWindow(m_manager, tableId, nullptr, activate);
}

cc::IAppSessionTableWindow* CDesktopSessionUi::openTableDialog(const Poker::CTableInfoPermanent& table,
                                                               const cc::CTableWindowOpening& opening)
{
    // The opening gives edges, while QRect takes a corner and a size: left 10 and right 110 give x
    // 10 and width 100. The rectangle is passed on only when hasRect is set, and is a local that
    // lives until this method returns.
    const QRect place(opening.rect.left, opening.rect.top, opening.rect.right - opening.rect.left,
                      opening.rect.bottom - opening.rect.top);
    cc::IAppPokerDialog* dialog =
        m_manager.tableDialogs().openTableDialog(table, opening.playerEntryIdx, opening.activate,
                                                 opening.seatIdx, opening.hasRect ? &place : nullptr, false);
    cc::IAppSessionTableWindow* window =
        dialog != nullptr ? forms::CTableWindowsUi::sessionWindowOf(dialog) : nullptr;
    // Empty options are not passed on, so they do not overwrite what the window already has.
    if (window != nullptr && !opening.autoActionOptions.empty())
        window->setAutoActionOptions(opening.autoActionOptions);
    return window;
}

int CDesktopSessionUi::countCashTableDialogs()
{
    return int(m_manager.tableDialogs().countCashTableDialogs());
}

std::vector<cc::IAppSessionTableWindow*> CDesktopSessionUi::tournamentTableWindows(uint32_t tournamentId)
{
    std::vector<cc::IAppSessionTableWindow*> windows;
    // Dialogs without a session window are left out, so callers get no null entries.
    for (cc::IAppPokerDialog* dialog : m_manager.tableDialogs().dialogs())
        if (dialog->isCommonWindow() && dialog->tournamentId() == tournamentId)
            if (cc::IAppSessionTableWindow* window = forms::CTableWindowsUi::sessionWindowOf(dialog))
                windows.push_back(window);
    return windows;
}

bool CDesktopSessionUi::requestTableDlgShow(uint32_t tableId, uint32_t playerEntryIdx, bool /*withMainOwner*/,
                                            bool activate)
{
    Poker::CTableInfoPermanent table;
    cc::IAppSessionModel* model = m_manager.sessionModel();
    // The table's record must be known to the session model. Without a model or a record nothing
    // is requested and the result is false.
    if (model == nullptr || !model->tableInfo(tableId, table))
        return false;
    return m_manager.tableDialogs().requestTableDlgShow(table, playerEntryIdx, nullptr, activate);
}

void CDesktopSessionUi::rekeyTableWindow(cc::IAppSessionTableWindow* window, uint32_t playerEntryIdx)
{
    // Does nothing until the table windows object has been set, or when the window is null.
    if (window != nullptr && m_tableWindows != nullptr)
        m_tableWindows->rekeyWindow(window, playerEntryIdx);
}

void CDesktopSessionUi::bringTournamentDialogForward(uint32_t tournamentId)
{
    // Every table window of the tournament is brought forward, not just the first as in the search
    // for a box owner.
    for (cc::IAppPokerDialog* dialog : m_manager.tableDialogs().dialogs())
        if (dialog->isCommonWindow() && dialog->tournamentId() == tournamentId)
            dialog->bringToFront();
    m_tournamentLobbies.findPokerDialog(gui::CPokerDialogsHolder::makeDialogId(tournamentId), true);
}

CDesktopSessionUi::CDesktopSessionUi(cc::CAppManager& manager, CUrlOpener opener)
    : m_manager(manager), m_opener(std::move(opener))
{
}

// Boxes go first, so that none of their answers arrives while the lobbies and the restore page are
// being taken down.
CDesktopSessionUi::~CDesktopSessionUi()
{
    closeBoxes();
    closeTournamentLobbies();
    if (m_restorePassword)
        m_restorePassword->destroyWindow();
}

void CDesktopSessionUi::closeBoxes()
{
    // The list is emptied before any box is deleted, so code that runs during a deletion finds
    // m_boxes empty and cannot disturb this loop.
    std::vector<QPointer<QMessageBox>> boxes;
    boxes.swap(m_boxes);
    for (const QPointer<QMessageBox>& box : boxes)
        if (box != nullptr)
        {
            // Cut off before the deletion, so that done is not called for a box that the player
            // never answered.
            QObject::disconnect(box, &QMessageBox::finished, nullptr, nullptr);
            delete box.data();
        }
}

void CDesktopSessionUi::closeTournamentLobbies()
{
    // A copy of the map, so a lobby that leaves the holder while it is being deleted does not
    // invalidate the iteration.
    const std::map<CStringUtf8, gui::IPokerDialog*> lobbies = m_tournamentLobbies.pokerDialogs();
    for (const auto& entry : lobbies)
    {
        // The holder knows only the IPokerDialog base, so the lobby is deleted through its
        // concrete type. If neither cast fits, the delete acts on null and does nothing.
        if (auto* combined = dynamic_cast<forms::ITournamentLobbyCombinedDialog*>(entry.second))
            delete combined;
        else
            delete dynamic_cast<forms::CTournamentLobby*>(entry.second);
    }
}

bool CDesktopSessionUi::createTournamentLobby(uint32_t tournamentId, bool /*playerRegistered*/)
{
    // The combined lobby, or the classic window when the skin lacks the combined one.
    return forms::ITournamentLobbyCombinedDialog::open(tournamentId, m_tournamentLobbies) != nullptr;
}

bool CDesktopSessionUi::hasTournamentLobby(uint32_t tournamentId)
{
    return m_tournamentLobbies.findPokerDialog(gui::CPokerDialogsHolder::makeDialogId(tournamentId), false) !=
           nullptr;
}

// --- main window -----------------------------------------------------------------------------

IDesktopMainWindow* CDesktopSessionUi::mainWindow() const
{
    // Null both when there is no main dialog and when it does not implement IDesktopMainWindow.
    return dynamic_cast<IDesktopMainWindow*>(m_manager.mainDialog());
}

bool CDesktopSessionUi::hasMainWindow()
{
    // The first test also proves that mainDialog() is not null before it is used. The methods
    // below call this before they use mainWindow().
    return mainWindow() != nullptr && m_manager.mainDialog()->isWindow();
}

bool CDesktopSessionUi::isMainWindowVisible()
{
    return hasMainWindow() && mainWindow()->isShown();
}

bool CDesktopSessionUi::isMainWindowActive()
{
    return hasMainWindow() && mainWindow()->isActive();
}

void CDesktopSessionUi::requestUserAttention()
{
    if (hasMainWindow())
        mainWindow()->alert();
}

void CDesktopSessionUi::closeMainWindow(int result)
{
    // The same result is passed for both arguments, unlike in quitApplication, which passes -1 and
    // 0.
    if (hasMainWindow())
        mainWindow()->closeWithExitCode(result, result);
}

void CDesktopSessionUi::quitApplication()
{
    // With a main window, the end goes through its closing. Otherwise the Qt event loop is told to
    // exit with code 0.
    if (hasMainWindow())
        mainWindow()->closeWithExitCode(-1, 0);
    else
        QCoreApplication::exit(0);
}

void CDesktopSessionUi::openExternalUrl(const CStringUtf8& url)
{
    openWebAddress(url, m_opener);
}

// --- analytics -------------------------------------------------------------------------------

namespace
{

// Null when the manager has no services or the services have no analytics client; the callers test
// for it.
cc::CAnalyticsClient* analyticsOf(const cc::CAppManager& manager)
{
    cc::CAppServices* services = cc::CAppServices::of(manager);
    return services != nullptr ? services->analytics() : nullptr;
}

} // namespace

// Gives the user name for reports, and an empty string is the signal to send nothing. That happens
// without an account state, without an analytics client, or when the name contains "@". The three
// senders below check for it, so a new one must do so too.
CStringUtf8 CDesktopSessionUi::analyticsName()
{
    const cc::CAppAccountState* state = m_manager.accountState();
    if (state == nullptr || analyticsOf(m_manager) == nullptr)
        return CStringUtf8();
    // A name that is an e-mail address never leaves in a report.
    const CStringUtf8& name = state->analyticsUserName();
    return name.toStdString().find('@') == std::string::npos ? name : CStringUtf8();
}

void CDesktopSessionUi::sendAnalyticsException(const CStringUtf8& text)
{
    const CStringUtf8 name = analyticsName();
    if (cc::CAnalyticsClient* analytics = analyticsOf(m_manager); analytics != nullptr && !name.empty())
        analytics->reportException(name, text, false);
}

void CDesktopSessionUi::sendAnalyticsEvent(const CStringUtf8& category, const CStringUtf8& action)
{
    const CStringUtf8 name = analyticsName();
    cc::CAnalyticsClient* analytics = analyticsOf(m_manager);
    // Checked before the choice below, so the once-a-session chat report is not used up by an
    // event that has no name to go with.
    if (analytics == nullptr || name.empty())
        return;
    // The chat's event goes once a session; the others as they come.
    if (category == "chat" && action == "sent")
        analytics->reportChatSent(name);
    else
        analytics->addHit(name, "event", {{"ec", category}, {"ea", action}});
}

void CDesktopSessionUi::sendAnalyticsScreenView(const CStringUtf8& screen)
{
    const CStringUtf8 name = analyticsName();
    if (cc::CAnalyticsClient* analytics = analyticsOf(m_manager); analytics != nullptr && !name.empty())
        analytics->reportScreenView(name, screen);
}

} // namespace Poker::main
