/*
 * Runs the form that creates a table. The constructor fills the controls from the table creation
 * services, and the slots copy names, passwords and radio choices into members. The OK handler
 * checks them, builds m_table and sends the request with the dialog itself as the notification
 * sink. The answer comes back through queueNotification and m_router to handleReply, which reports
 * a refusal and leaves the form open, or reports success and accepts. The OK button is disabled
 * between request and reply.
 */
#include "forms/ccreatetabledialog.h"

#include "ui_ccreatetabledialog.h"

#include "cdm/cnotification.h"
#include "clientcore/notify/cnotificationsink.h"
#include "config/clocalizedstringbundle.h"
#include "forms/designer/cdesignerdialogframe.h"
#include "forms/designer/cdesignernotificationrouter.h"
#include "forms/tablecreation/tablecreationservices.h"
#include "lum/base/conversions.h"
#include "scl/base/sclqstring.h"
#include "serializer/cmessage.h"
#include "utils/combolists.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

namespace Poker::forms
{

using lum::base::CStringUtf8;

namespace
{

// Indexed by m_scoringIndex in the same order as the scoring radio buttons: index 1 is 'T' and
// m_rbScoring24. Reordering one list without the other would send a different method from the one
// shown.
constexpr int32_t kCreateTableScoringMethods[] = {'O', 'T', 'W'};

// For these types the pot type sent is a scoring method instead of a limit. Of them, only 'N' lets
// the player choose it on the form.
bool isCreateTableChinese(int32_t gameType)
{
    return gameType == 'F' || gameType == 'I' || gameType == 'L' || gameType == 'M' || gameType == 'N' ||
           gameType == 'U';
}

QString createTableText(const char* id)
{
    return scl::toQString(CLocalizedStringBundle::instance().getText(id));
}

CStringUtf8 createTableUtf8(const QString& text)
{
    return CStringUtf8(text.toUtf8().toStdString());
}

} // namespace

// The order of the steps matters: setupUi creates the widgets that the rest uses, the game type
// has to be selected before the radio buttons and seats that depend on it, and the layout changes
// come before the final scaling.
CCreateTableDialog::CCreateTableDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump,
                                       int32_t gameType, QWidget* parent)
    : QDialog(parent), m_gameType(gameType), m_listGameType(gameType),
      m_ui(std::make_unique<Ui::CCreateTableDialog>()),
      m_notificationSink(std::make_unique<cc::CNotificationSink>(dataModel, pump, true))
{
    m_router = std::make_unique<CDesignerNotificationRouter>(
        CDesignerNotificationRouter::replyTo(this, {"CreateTable"}),
        [this](const cdm::CNotification& notification) { handleReply(notification); });
    m_ui->setupUi(this);
    // setupUi connects slots named on_<object>_<signal> by itself; this one has a different name
    // and needs an explicit connection.
    connect(m_ui->m_edTag, &QLineEdit::textChanged, this, &CCreateTableDialog::tagTextChanged);
    ITableCreationServices& services = tableCreationServices();
    const CTableCreationConfig config = services.config();
    // Takes the first allowed method in button order; the last one is the fallback when neither
    // 'O' nor 'T' is allowed.
    m_scoringIndex = config.allowsScoringMethod('O') ? 0 : (config.allowsScoringMethod('T') ? 1 : 2);
    CDesignerDialogFrame::fixWindow(this);
    applyTexts();
    {
        // Filling and selecting would otherwise fire currentIndexChanged and run its slot before
        // the other combos are filled. The two updates are called by hand further down instead.
        const QSignalBlocker blocker(m_ui->m_cmbGameType);
        utils::fillComboWithEnumValues(m_ui->m_cmbGameType, false);
        utils::selectComboItemByData(m_ui->m_cmbGameType, m_gameType);
    }
    utils::fillGameSpeedCombo(m_ui->m_cmbSpeed, false, config.speeds);
    m_ui->m_cmbSpeed->setCurrentIndex(0);
    utils::fillStakesCombo(m_ui->m_cmbLowBet, false, config.lowBets);
    m_ui->m_cmbLowBet->setCurrentIndex(0);
    utils::fillMoneyTypeCombo(m_ui->m_cmbMoneyType, false, services.moneyTypes(), true);
    utils::selectComboItemByData(m_ui->m_cmbMoneyType, services.defaultMoneyType());
    // The money type is shown but fixed to the default; the OK handler still reads it from the
    // combo.
    m_ui->m_cmbMoneyType->setEnabled(false);
    updateGameTypeControls();
    fillSeats();
    m_ui->m_edTableName->setMaxLength(static_cast<int>(config.maxNameLength));
    for (QLineEdit* edit : {m_ui->m_edPassword, m_ui->m_edPasswordConfirm})
    {
        edit->setMaxLength(static_cast<int>(config.maxPasswordLength));
        edit->setEchoMode(QLineEdit::Password);
    }
    // Hidden controls keep their checked state, and the OK handler still reads the permanent,
    // jackpot and balance boxes.
    for (QWidget* widget :
         std::initializer_list<QWidget*>{m_ui->m_chkPermanent, m_ui->m_chkBalance, m_ui->m_chkJackpot,
                                         m_ui->m_chkRequirePlayerTag, m_ui->m_edTag})
        widget->hide();
    // The buttons move up into the row the hidden check boxes leave free, and the height is then
    // cut to 6 pixels below OK.
    const int top = m_ui->m_chkPermanent->y();
    for (QPushButton* button : {m_ui->m_btnOk, m_ui->m_btnCancel})
        button->move(button->x(), top);
    setFixedHeight(m_ui->m_btnOk->y() + m_ui->m_btnOk->height() + 6);
    if (CDesignerDialogFrame::isLongTextLanguage())
        widenForLongTexts();
    CDesignerDialogFrame::scaleAndCenter(this);
    // Attached last, since a notification may only arrive once m_router and the widgets exist.
    m_notificationSink->attachNotifications(this);
}

CCreateTableDialog::~CCreateTableDialog()
{
    // Detached before the members are destroyed, so that the sink no longer refers to a dialog
    // whose router is gone.
    m_notificationSink->detachNotifications();
}

void CCreateTableDialog::applyTexts()
{
    CDesignerDialogFrame::applyTexts(this, "dlg.modify-table.caption",
                                     {{m_ui->m_stTableName, "dlg.modify-table.table-name"},
                                      {m_ui->m_stMoneyType, "dlg.modify-table.money-type"},
                                      {m_ui->m_stGameType, "dlg.modify-table.game-type"},
                                      {m_ui->m_stLowBet, "dlg.modify-table.low-bet"},
                                      {m_ui->m_stMaxPlayers, "dlg.modify-table.num-plrs"},
                                      {m_ui->m_stSpeed, "dlg.modify-table.table-speed"},
                                      {m_ui->m_stPassword, "dlg.modify-table.password"},
                                      {m_ui->m_stPasswordConfirm, "dlg.modify-table.confirm"},
                                      {m_ui->m_rbFixedLimit, "dlg.modify-table.btn-fixed"},
                                      {m_ui->m_rbUnlimited, "dlg.modify-table.btn-unlimited"},
                                      {m_ui->m_rbPotLimit, "dlg.modify-table.btn-potlimit"},
                                      {m_ui->m_rbScoring16, "dlg.modify-table.btn-scoring16"},
                                      {m_ui->m_rbScoring24, "dlg.modify-table.btn-scoring24"},
                                      {m_ui->m_rbScoring26, "dlg.modify-table.btn-scoring26"},
                                      {m_ui->m_btnOk, "dlg.modify-table.btn-create"},
                                      {m_ui->m_btnCancel, "dlg.modify-table.btn-close"}});
}

// Labels grow by kLongTextLabel, and edits and combos shift right by the same amount, which keeps
// the gap between them. Push buttons move by the full added width and so keep their distance from
// the right edge.
void CCreateTableDialog::widenForLongTexts()
{
    setFixedWidth(width() + kLongTextWidth);
    // Only direct children are moved: the radio buttons have positions relative to their group box
    // and are widened separately at the end.
    for (QWidget* child : findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly))
    {
        QRect rect = child->geometry();
        if (qobject_cast<QLabel*>(child))
            rect.setWidth(rect.width() + kLongTextLabel);
        else if (qobject_cast<QLineEdit*>(child))
            rect = QRect(rect.x() + kLongTextLabel, rect.y(), rect.width() + kLongTextEdit, rect.height());
        else if (qobject_cast<QComboBox*>(child))
            rect = QRect(rect.x() + kLongTextLabel, rect.y(), rect.width() + kLongTextCombo, rect.height());
        else if (qobject_cast<QPushButton*>(child))
            rect.moveLeft(rect.x() + kLongTextWidth);
        else if (qobject_cast<QGroupBox*>(child))
            rect =
                QRect(rect.x() + kLongTextGroupMove, rect.y(), rect.width() + kLongTextRadio, rect.height());
        else
            rect.moveLeft(rect.x() + kLongTextLabel);
        child->setGeometry(rect);
    }
    for (QRadioButton* radio : m_ui->m_gr->findChildren<QRadioButton*>())
        radio->resize(radio->width() + kLongTextRadio, radio->height());
}

// Shows the scoring buttons, the limit buttons or neither, depending on the selected game type.
// The choices live in m_scoringIndex and m_limit, so switching to another type and back brings the
// earlier choice back.
void CCreateTableDialog::updateGameTypeControls()
{
    if (m_ui->m_cmbGameType->currentIndex() < 0)
        return;
    const int32_t type = static_cast<int32_t>(utils::comboCurrentData(m_ui->m_cmbGameType));
    QRadioButton* scoring[] = {m_ui->m_rbScoring16, m_ui->m_rbScoring24, m_ui->m_rbScoring26};
    QRadioButton* limits[] = {m_ui->m_rbFixedLimit, m_ui->m_rbUnlimited, m_ui->m_rbPotLimit};
    // Has to be tested before isCreateTableChinese, which is also true for 'N' and would hide the
    // group.
    if (type == 'N')
    {
        m_ui->m_gr->show();
        const CTableCreationConfig config = tableCreationServices().config();
        for (int i = 0; i < 3; ++i)
            scoring[i]->setVisible(config.allowsScoringMethod(kCreateTableScoringMethods[i]));
        for (QRadioButton* radio : limits)
            radio->hide();
        scoring[m_scoringIndex]->setChecked(true);
        return;
    }
    if (isCreateTableChinese(type))
    {
        m_ui->m_gr->hide();
        return;
    }
    m_ui->m_gr->show();
    for (QRadioButton* radio : limits)
        radio->show();
    for (QRadioButton* radio : scoring)
        radio->hide();
    (m_limit == 'P' ? m_ui->m_rbPotLimit : (m_limit == 'F' ? m_ui->m_rbFixedLimit : m_ui->m_rbUnlimited))
        ->setChecked(true);
}

// Refills the seat counts for the selected game and keeps the position in the list, not the number
// of seats: with index 5 selected and 4 entries after the refill, index 3 is chosen. An empty
// combo starts at 0.
void CCreateTableDialog::fillSeats()
{
    if (m_ui->m_cmbGameType->currentIndex() < 0)
        return;
    // Read before the refill, which may change the current index.
    const int before = m_ui->m_cmbMaxPlayers->currentIndex();
    const CTableCreationConfig config = tableCreationServices().config();
    utils::fillSeatsCombo(m_ui->m_cmbMaxPlayers, false, config.seats,
                          static_cast<int32_t>(utils::comboCurrentData(m_ui->m_cmbGameType)));
    const int count = m_ui->m_cmbMaxPlayers->count();
    if (count > 0)
        m_ui->m_cmbMaxPlayers->setCurrentIndex(before < 0 ? 0 : std::min(before, count - 1));
}

void CCreateTableDialog::on_m_edTableName_textChanged(const QString& text)
{
    m_tableName = createTableUtf8(text);
}

void CCreateTableDialog::on_m_edPassword_textChanged(const QString& text)
{
    m_password = createTableUtf8(text);
}

void CCreateTableDialog::on_m_edPasswordConfirm_textChanged(const QString& text)
{
    m_passwordConfirm = createTableUtf8(text);
}

void CCreateTableDialog::tagTextChanged(const QString& text)
{
    m_tag = createTableUtf8(text);
}

void CCreateTableDialog::on_m_cmbGameType_currentIndexChanged(int /*index*/)
{
    updateGameTypeControls();
    fillSeats();
}

// The radio slots listen to clicked, which setChecked does not emit. updateGameTypeControls can
// therefore check a button without overwriting the stored choice.
void CCreateTableDialog::on_m_rbFixedLimit_clicked(bool checked)
{
    if (checked)
        m_limit = 'F';
}

void CCreateTableDialog::on_m_rbPotLimit_clicked(bool checked)
{
    if (checked)
        m_limit = 'P';
}

void CCreateTableDialog::on_m_rbUnlimited_clicked(bool checked)
{
    if (checked)
        m_limit = 'U';
}

void CCreateTableDialog::on_m_rbScoring16_clicked(bool checked)
{
    if (checked)
        m_scoringIndex = 0;
}

void CCreateTableDialog::on_m_rbScoring24_clicked(bool checked)
{
    if (checked)
        m_scoringIndex = 1;
}

void CCreateTableDialog::on_m_rbScoring26_clicked(bool checked)
{
    if (checked)
        m_scoringIndex = 2;
}

// Keeps the two boxes opposite: checking one clears the other, and clearing one checks the other.
// As setChecked does not emit clicked, the two slots do not call each other.
void CCreateTableDialog::on_m_chkPermanent_clicked(bool checked)
{
    m_ui->m_chkBalance->setChecked(!checked);
}

void CCreateTableDialog::on_m_chkBalance_clicked(bool checked)
{
    m_ui->m_chkPermanent->setChecked(!checked);
}

void CCreateTableDialog::on_m_chkRequirePlayerTag_clicked(bool checked)
{
    m_requireTag = checked;
}

// Both checks return before anything is disabled or sent, so the player can correct the field and
// press OK again. Focus is set before the message opens, so the cursor is in the field concerned
// once it closes.
void CCreateTableDialog::on_m_btnOk_clicked()
{
    const CTableCreationConfig config = tableCreationServices().config();
    if (m_tableName.length() < config.minNameLength)
    {
        m_ui->m_edTableName->setFocus();
        QMessageBox::warning(
            this, windowTitle(),
            scl::toQString(lum::base::formatPlaceholders(
                CLocalizedStringBundle::instance().getText("dlg.modify-table.msg-nolong-name"),
                CStringUtf8::fromUInt32(config.minNameLength))),
            QMessageBox::Ok);
        return;
    }
    // A mistyped password would lock the creator out of the table.
    if (m_password != m_passwordConfirm)
    {
        m_ui->m_edPasswordConfirm->setFocus();
        QMessageBox::warning(this, windowTitle(), createTableText("dlg.modify-table.msg-password-mismatch"),
                             QMessageBox::Ok);
        return;
    }
    // Kept in a member because handleReply needs the type that was actually requested, and the
    // combo may have been changed by then.
    m_gameType = static_cast<int32_t>(utils::comboCurrentData(m_ui->m_cmbGameType));
    m_seats = static_cast<int>(utils::comboCurrentData(m_ui->m_cmbMaxPlayers));
    // Prevents a second request while one is pending; handleReply enables the button again.
    m_ui->m_btnOk->setEnabled(false);
    m_table.m_tableId = 0;
    m_table.m_gameType = m_gameType;
    m_table.m_moneyType = static_cast<int32_t>(utils::comboCurrentData(m_ui->m_cmbMoneyType));
    m_table.m_smallBlind = utils::comboCurrentData(m_ui->m_cmbLowBet);
    // The stakes combo holds small blinds, so an entry of 50 gives blinds of 50 and 100.
    m_table.m_bigBlind = 2 * m_table.m_smallBlind;
    m_table.m_seats = static_cast<uint64_t>(m_seats);
    m_table.m_name = m_tableName;
    m_table.m_speed = static_cast<int32_t>(utils::comboCurrentData(m_ui->m_cmbSpeed));
    // Clears the bit as well as setting it: m_table survives a refused attempt, and a flag from
    // that attempt would otherwise stay on in the next one.
    const auto flag = [this](bool on, uint32_t bit)
    {
        if (on)
            m_table.m_flags |= bit;
        else
            m_table.m_flags &= ~bit;
    };
    flag(m_ui->m_chkPermanent->isChecked(), Poker::CTableInfoPermanent::flagM);
    flag(m_ui->m_chkJackpot->isChecked(), Poker::CTableInfoPermanent::flagJackpot);
    m_table.m_balancedMode = m_ui->m_chkBalance->isChecked() ? 'N' : '_';
    m_table.m_tag = m_tag;
    m_table.m_requirePlayerTag = m_requireTag;
    // Sends either a scoring letter or the limit letter 'F', 'P' or 'U'. For a game type with the
    // radio group hidden, the scoring letter is the one m_scoringIndex last held.
    m_table.m_potType =
        isCreateTableChinese(m_gameType) ? kCreateTableScoringMethods[m_scoringIndex] : m_limit;
    // The password travels beside m_table, not in it. The cast selects the sink base of the
    // dialog, whose address may differ from that of the QDialog part.
    tableCreationServices().requestCreateTable(m_table, m_password,
                                               static_cast<const cc::IQueuedNotificationSink*>(this));
}

void CCreateTableDialog::on_m_btnCancel_clicked()
{
    reject();
}

int CCreateTableDialog::getSinkCode()
{
    return CDesignerDialogFrame::kSinkCode;
}

void CCreateTableDialog::queueNotification(const cdm::CNotification* notification)
{
    if (notification != nullptr)
        m_router->route(notification);
}

void CCreateTableDialog::handleReply(const cdm::CNotification& notification)
{
    // Done before the reply is examined, so OK becomes usable again whatever the reply holds.
    m_ui->m_btnOk->setEnabled(true);
    m_ui->m_btnOk->setDefault(true);
    const Poker::CMessage* reply = notification.message();
    // A notification without a message, or with one of another type, closes nothing and shows
    // nothing.
    if (reply == nullptr || reply->type().name() != "Result")
        return;
    const int code = reply->get<int>("resultCode");
    if (code != 0)
    {
        // The room refused: the player learns it rather than waiting for nothing.
        QMessageBox::warning(this, windowTitle(),
                             scl::toQString(lum::base::formatPlaceholders(
                                 CLocalizedStringBundle::instance().getText("dlg.modify-table.msg-failure"),
                                 CStringUtf8::fromInt32(code))),
                             QMessageBox::Ok);
        return;
    }
    // m_listGameType stays at the type the dialog was opened with. Opened for 'F' and used to
    // create an 'N' table, it requests no new list, since the new table would not belong in it.
    if (m_gameType == m_listGameType)
        tableCreationServices().requestTablesList(m_listGameType, false,
                                                  static_cast<const cc::IQueuedNotificationSink*>(this));
    // The message box blocks until it is dismissed, so the list request is sent first and accept()
    // follows last.
    QMessageBox::information(this, windowTitle(), createTableText("dlg.modify-table.msg-success"),
                             QMessageBox::Ok);
    accept();
}

void CCreateTableDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape)
    {
        reject();
        return;
    }
    // Other keys keep QDialog's handling, including Enter, which presses the default button.
    QDialog::keyPressEvent(event);
}

} // namespace Poker::forms
