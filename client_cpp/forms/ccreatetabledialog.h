#pragma once

#include "clientcore/notify/iqueuednotificationsink.h"
#include "lum/base/cstringutf8.h"
#include "records/table/ctableinfo.h"

#include <QDialog>

#include <memory>

class QKeyEvent;

namespace Ui
{
class CCreateTableDialog;
}
namespace Poker::cdm
{
class CNotification;
class IClientSessionState;
} // namespace Poker::cdm
namespace Poker::cc
{
class CNotificationPump;
class CNotificationSink;
} // namespace Poker::cc

namespace Poker::forms
{

class CDesignerNotificationRouter;

// The designer-made dialog in which a player creates a private cash table: name, game, money
// type, stakes, seats, speed, password and the limit or Chinese scoring method. It sends one
// "CreateTable" and closes when the room confirms.
class CCreateTableDialog : public QDialog, public cc::IQueuedNotificationSink
{
    Q_OBJECT

public:
    // The extra width of the long-text language and what each kind of widget takes of it.
    static constexpr int kLongTextWidth = 110;
    static constexpr int kLongTextLabel = 45;
    static constexpr int kLongTextEdit = 65;
    static constexpr int kLongTextCombo = 30;
    static constexpr int kLongTextRadio = 35;
    static constexpr int kLongTextGroupMove = 75;

    CCreateTableDialog(cdm::IClientSessionState* dataModel, cc::CNotificationPump* pump, int32_t gameType,
                       QWidget* parent);
    ~CCreateTableDialog() override;

    void queueNotification(const cdm::CNotification* notification) override;
    int getSinkCode() override;
    void handleReply(const cdm::CNotification& notification);

    Ui::CCreateTableDialog& ui() const { return *m_ui; }
    const Poker::CTableInfo& table() const { return m_table; }

protected:
    void keyPressEvent(QKeyEvent* event) override;

private slots:
    void on_m_edTableName_textChanged(const QString& text);
    void on_m_edPassword_textChanged(const QString& text);
    void on_m_edPasswordConfirm_textChanged(const QString& text);
    void on_m_cmbGameType_currentIndexChanged(int index);
    void on_m_rbFixedLimit_clicked(bool checked);
    void on_m_rbPotLimit_clicked(bool checked);
    void on_m_rbUnlimited_clicked(bool checked);
    void on_m_rbScoring16_clicked(bool checked);
    void on_m_rbScoring24_clicked(bool checked);
    void on_m_rbScoring26_clicked(bool checked);
    void on_m_chkPermanent_clicked(bool checked);
    void on_m_chkBalance_clicked(bool checked);
    void on_m_chkRequirePlayerTag_clicked(bool checked);
    void on_m_btnOk_clicked();
    void on_m_btnCancel_clicked();
    // Connected to m_edTag explicitly.
    void tagTextChanged(const QString& text);

private:
    void applyTexts();
    void updateGameTypeControls();
    void fillSeats();
    void widenForLongTexts();

    int32_t m_gameType;
    int32_t m_listGameType;
    lum::base::CStringUtf8 m_tableName;
    int m_seats = 6;
    int32_t m_limit = 'U';
    int m_scoringIndex = 0;
    lum::base::CStringUtf8 m_password;
    lum::base::CStringUtf8 m_passwordConfirm;
    bool m_requireTag = false;
    lum::base::CStringUtf8 m_tag;
    Poker::CTableInfo m_table;
    std::unique_ptr<Ui::CCreateTableDialog> m_ui;
    std::unique_ptr<cc::CNotificationSink> m_notificationSink;
    std::unique_ptr<CDesignerNotificationRouter> m_router;
};

} // namespace Poker::forms
