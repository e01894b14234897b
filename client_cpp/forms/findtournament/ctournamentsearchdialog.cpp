/*
 * Lets the player type a tournament id and waits for the room to confirm it. OK only sends the
 * request; the dialog is accepted later, when an update for the typed id arrives through the sink
 * and the router, while a refusal is shown and leaves it open. The id in m_tournamentId follows
 * the edit's text and serves the request, the match and the opener alike. runTournamentSearch runs
 * the dialog modally and opens the lobby afterwards.
 */
#include "forms/findtournament/ctournamentsearchdialog.h"

#include "ui_ctournamentsearchdialog.h"

#include "cdm/cnotification.h"
#include "clientcore/notify/cnotificationsink.h"
#include "config/clocalizedstringbundle.h"
#include "forms/designer/cdesignerdialogframe.h"
#include "forms/designer/cdesignernotificationrouter.h"
#include "forms/mytournaments/imytournamentsservices.h"
#include "scl/base/sclqstring.h"
#include "serializer/cmessage.h"

#include <QIntValidator>
#include <QKeyEvent>
#include <QMessageBox>

namespace Poker::forms
{

namespace
{

constexpr int kSearchLobbyInfo = 57;

} // namespace

CTournamentSearchDialog::CTournamentSearchDialog(cdm::IClientSessionState* dataModel,
                                                 cc::CNotificationPump* pump, QWidget* parent)
    : QDialog(parent), m_ui(std::make_unique<Ui::CTournamentSearchDialog>()),
      m_validator(std::make_unique<QIntValidator>()),
      m_notificationSink(std::make_unique<cc::CNotificationSink>(dataModel, pump, true))
{
    const CDesignerNotificationRouter::CFilter reply =
        CDesignerNotificationRouter::replyTo(this, {"GetLobbyTournamentInfo"});
    // Updates of any tournament pass this filter, besides the replies that the reply filter
    // accepts; handle then narrows the updates to the typed id.
    m_router = std::make_unique<CDesignerNotificationRouter>(
        [reply](const cdm::CNotification& n)
        { return n.kind() == cdm::CNotification::ntTournamentUpdated || reply(n); },
        [this](const cdm::CNotification& n) { handle(n); });
    m_ui->setupUi(this);
    CDesignerDialogFrame::fixWindow(this);
    CDesignerDialogFrame::applyTexts(this, "dlg.tournament-search.caption",
                                     {{m_ui->m_stTournamentId, "dlg.tournament-search.caption.tournament-id"},
                                      {m_ui->m_btnOk, "common-string.button.ok"},
                                      {m_ui->m_btnCancel, "common-string.button.cancel"}});
    m_ui->m_edTournamentId->setMaxLength(kMaxIdLength);
    m_ui->m_edTournamentId->setValidator(m_validator.get());
    // The edit starts with "0", the initial id, and selectId marks it so that typing replaces it.
    m_ui->m_edTournamentId->setText(QString::number(m_tournamentId));
    selectId();
    CDesignerDialogFrame::widenForLanguage(this);
    CDesignerDialogFrame::scaleAndCenter(this);
    // Attaching comes last because handle uses the router and the controls set up above.
    m_notificationSink->attachNotifications(this);
}

CTournamentSearchDialog::~CTournamentSearchDialog()
{
    // Detaching comes first, so no notification is delivered to a dialog whose router and controls
    // are going away.
    m_notificationSink->detachNotifications();
    // The edit does not own its validator and, as a child widget, lives until the base destructor,
    // after m_validator is gone; the pointer is therefore taken back here.
    m_ui->m_edTournamentId->setValidator(nullptr);
}

int CTournamentSearchDialog::getSinkCode()
{
    return CDesignerDialogFrame::kSinkCode;
}

void CTournamentSearchDialog::queueNotification(const cdm::CNotification* notification)
{
    if (notification != nullptr)
        m_router->route(notification);
}

void CTournamentSearchDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
        reject();
    QDialog::keyPressEvent(event);
}

void CTournamentSearchDialog::selectId()
{
    m_ui->m_edTournamentId->setFocus();
    m_ui->m_edTournamentId->selectAll();
}

void CTournamentSearchDialog::on_m_btnOk_clicked()
{
    // The dialog stays open after sending; handle closes it when the tournament's update arrives.
    myTournamentsServices().requestLobbyTournamentInfo(m_tournamentId,
                                                       static_cast<const cc::IQueuedNotificationSink*>(this));
}

void CTournamentSearchDialog::on_m_btnCancel_clicked()
{
    reject();
}

void CTournamentSearchDialog::on_m_edTournamentId_textChanged(const QString& text)
{
    bool ok = false;
    // The conversion fails on empty text, a minus sign or a number above 4294967295. The id is
    // then 0, which handle never accepts; "123" gives 123.
    const uint value = text.toUInt(&ok, 10);
    m_tournamentId = ok ? value : 0;
}

void CTournamentSearchDialog::handle(const cdm::CNotification& notification)
{
    if (notification.kind() == cdm::CNotification::ntResponse)
    {
        // A refusal (an unknown id) says why; the player may type another id.
        const Poker::CMessage* reply = notification.message();
        // A reply without a message or of this type changes nothing, since acceptance comes from
        // the tournament update alone. A reply of any other type is treated as a refusal.
        if (reply == nullptr || reply->typeId() == kSearchLobbyInfo)
            return;
        const CLocalizedStringBundle& strings = CLocalizedStringBundle::instance();
        // The box is modal, so the id is selected for retyping only after the player has dismissed
        // it.
        QMessageBox::warning(this, windowTitle(),
                             scl::toQString(strings.getText(reply->get<lum::base::CStringUtf8>("text"))),
                             QMessageBox::Ok);
        selectId();
        return;
    }
    // The id now in the edit decides, even if it was changed after the request. With 42 typed, an
    // update for 42 accepts the dialog, while one for 43 only selects the text again.
    if (notification.getObjectId() == m_tournamentId && m_tournamentId != 0)
        accept();
    selectId();
}

void runTournamentSearch(QWidget* parent)
{
    IMyTournamentsServices& services = myTournamentsServices();
    CTournamentSearchDialog dialog(services.session(), services.pump(), parent);
    // The dialog object outlives exec, so its id can still be read here; after Cancel or Escape no
    // lobby opens.
    if (dialog.exec() == QDialog::Accepted)
        services.showTournamentLobby(dialog.tournamentId(), false);
}

} // namespace Poker::forms
